/*
 * Builds simple data objects from a text table instead of writing out the fields of each class. A
 * constructor finds its table row by class name, and initVars() splits the row's strings to
 * declare child links and variables, which amount() and setAmount() then reach by name.
 * registerAll() hands a builder for each class to the host registry and runs while the library is
 * being loaded. Vv0001_ goes beyond the table with a list of entries that it creates, sums and
 * deletes itself.
 */
#include "hoststub.h"

#include "arraydlist.h"
#include "registry.h"
#include "varlist.h"

#include <QStringList>

// One row of the table. The strings are parsed anew for each object whose variables are declared,
// so a row has to keep to the separators shown below.
struct HostStubEintrag {
    const char* className;
    unsigned short id;
    /// "name:kind,…" with the kind letters of the variable tables.
    const char* vars;
    /// "linkVariable:ChildClass:Instanznummer,…"
    const char* links;
};

namespace {
// The four quantities of a profit module that the declaration takes over.
#define PROFIT_QUANTITIES(p)                                                                   \
    p "_Ueberentnahme:e," p "_SchuldzinsenFinanzierung:e," p "_Par7g1:e," p "_Par7g2:e"

// The order of links in a row matters: the n-th one is reached by link(n), counted from 0.
// HausZentrale() relies on this when it takes link 0 of Fw0001_ as the central object. Names with
// an index such as "Eue0001_Ptr[1]" are plain names here; each element needs an entry of its own.
const HostStubEintrag kEintraege[] = {
    {"Ad0040_", 40, "", ""},
    {"Ge_", 0, "", "Ge0001_Ptr:Ge0001_:0,Ge0002_Ptr:Ge0002_:0"},
    {"Fb_", 0, "", "Fb0001_Ptr:Fb0001_:0"},
    {"Lf_", 0, "", "Lf0001_Ptr:Lf0001_:0"},
    {"Kv_", 0, "", "Kv10u11_Ptr:Kv10u11_:0"},
    {"Ge0001_", 0, "", "Eue0001_Ptr[0]:Eue0001_:0,Eue0001_Ptr[1]:Eue0001_:1,Ge0002_Ptr:Ge0002_:0"},
    {"Ge0002_", 0, PROFIT_QUANTITIES("ge2"), ""},
    {"Fb0001_", 0, "", "Eue0001_Ptr[0]:Eue0001_:0,Eue0001_Ptr[1]:Eue0001_:1,Eue0001_Ptr[2]:Eue0001_:2"},
    {"Lf0001_", 0, PROFIT_QUANTITIES("lf1"), ""},
    {"Eue0001_", 0, PROFIT_QUANTITIES("eue1"), ""},
    {"Kv10u11_", 0, "", ""},
    // The agriculture module's children of the agriculture details.
    {"Lf0002_", 0, "", ""},
    {"Lf0009_", 0, "lf9_Par34bBisNutzungssatz:e,lf9_Par34bUeberNutzungssatz:e,lf9_Par34bBesondererSchaden:e", ""},
    {"Lf0011_", 0, "", ""},
    {"Lf0020_", 0, "", ""},
    {"Lf0030_", 0, "lf30_Durchschnittsgewinn:e", ""},
    // Other income: the private sales transactions (a pair of results, the
    // first one taken) and the other services.
    {"Spe0000_", 0, "spe0_Ergebnis[0]:e,spe0_Ergebnis[1]:e", ""},
    {"Le0001_", 0, "le1_Ergebnis:e", ""},
    // A donation form of the case: two amounts of the kind's total and its
    // transmitted part.
    {"Sa0016_", 0, "sa16_Betrag:e,sa16_BetragWeitere:e,sa16_Uebermittelt:e", ""},
    // The income shares from participations of the rental module: three
    // income amounts, the four creditable taxes and the donations.
    {"Kv0055_", 0,
     "kv55_Einkuenfte[0]:e,kv55_Einkuenfte[1]:e,kv55_Einkuenfte[2]:e,kv55_Kapitalertragsteuer:e,"
     "kv55_Kirchensteuer:e,kv55_ZIVQuellensteuer:e,kv55_Solidaritaetszuschlag:e,"
     "kv55_Spenden_Steuerbeguenstigt:e,kv55_Spenden_Steuerbeguenstigt_EUAusland:e,kv55_Spenden_Politisch:e,"
     "kv55_Spenden_Waehlerv:e",
     ""},
    // The rental module's undeveloped land and subletting.
    {"Vv0070_", 0, "vv70_EinkuenfteUnbebaut:e,vv70_EinkuenfteUntervermietung:e", ""},
    // The built-on properties (the list holder) and one property.
    {"Vv0001_", 0, "", ""},
    {"Vv0001a_", 0, "vv1a_Bezeichnung:S,vv1a_Einkuenfte:e,vv1a_Vorjahr:b", ""},
    // The owner-occupied home and its central object.
    {"Fw0001_", 0, "", "SelbstgenutztesHausPtr:SelbstgenutztesHaus:0"},
    {"SelbstgenutztesHaus", 0, "sh_EK_fuer_VV[0]:e,sh_EK_fuer_VV[1]:e,sh_Abzugsbetrag_Par10f:e", ""},
};
#undef PROFIT_QUANTITIES

// Compares the exact name and returns null for a class without a row. The row is static, so
// objects may keep the pointer.
const HostStubEintrag* eintragZu(const char* className)
{
    for (const HostStubEintrag& s : kEintraege)
        if (qstrcmp(s.className, className) == 0)
            return &s;
    return nullptr;
}

} // namespace

// Sets only the row and the class name. The derived constructors call init() and Clear(0)
// themselves, at a point where their own overrides are already in effect.
HostStub::HostStub(const char* className) : m_eintrag(eintragZu(className)) { setClassName(QString::fromLatin1(className)); }

HostStub::~HostStub()
{
    // Cleans up only without a dialog attached. A virtual call in a destructor runs the version of
    // the class being destroyed, so an override of Kill() in a derived class is not reached from
    // here; Vv0001_ repeats the sequence in its own destructor for that reason.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Ad0040_ is the one row with an id other than 0; a class without a row answers 0 as well.
unsigned short HostStub::ID() const { return m_eintrag ? m_eintrag->id : 0; }

int HostStub::initVars()
{
    // A repeated call finds the variables in place and must not declare them a second time.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    if (!m_eintrag)
        return varCount();
    // Skipping empty parts makes an empty string yield no entries at all.
    const QStringList links = QString::fromLatin1(m_eintrag->links).split(QLatin1Char(','), Qt::SkipEmptyParts);
    int li = 0;
    for (const QString& l : links) {
        const QStringList parts = l.split(QLatin1Char(':'));
        // Ignores an entry without exactly three parts and stops at eight links, the size of
        // m_links.
        if (parts.size() != 3 || li >= 8)
            continue;
        // For Ge0001_ the entry "Eue0001_Ptr[1]:Eue0001_:1" is the second one: it takes slot 1,
        // child class Eue0001_ and instance number 1. The slot index advances only for accepted
        // entries.
        declare(parts.at(0), DatenTyp(m_links[li++], parts.at(1)), 0, 0, 0, quint16(parts.at(2).toUInt()));
    }
    const QStringList vars = QString::fromLatin1(m_eintrag->vars).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& v : vars) {
        const QStringList parts = v.split(QLatin1Char(':'));
        if (parts.size() != 2 || parts.at(1).isEmpty())
            continue;
        // Only the first letter of the kind counts. Unlike a link, such a variable has no member
        // of this class behind it and is reached by name alone.
        declare(parts.at(0), DatenTyp::owned(parts.at(1).at(0).toLatin1()));
    }
    return varCount();
}

int HostStub::Formular(FormularType&)
{
    // Counts the call and answers 0 without touching the form.
    ++m_formularCalls;
    return 0;
}

int HostStub::postEditDB(const QString& name, const int&)
{
    // Names are kept in call order, repeats included.
    m_postEdits.append(name);
    return 1;
}

EuroType HostStub::amount(const QString& varName)
{
    // A name that is not declared reads as 0, so a caller cannot tell it from a stored zero.
    Variable* v = getVar(varName);
    return v ? v->value().toEuro() : EuroType();
}

void HostStub::setAmount(const QString& varName, const EuroType& e)
{
    // An unknown name changes nothing.
    if (Variable* v = getVar(varName))
        v->value().setEuro(e);
}

// Each name has to match the table's className letter for letter, because the constructor looks up
// its row by the same text. A further class needs a row in kEintraege, a class definition and a
// line here; a row alone does not make it buildable by name.
void HostStub::registerAll()
{
    HostRegistry::addHostClass(QStringLiteral("Ad0040_"), &rsDatenBaseBuild<Ad0040_>);
    HostRegistry::addHostClass(QStringLiteral("Ge_"), &rsDatenBaseBuild<Ge_>);
    HostRegistry::addHostClass(QStringLiteral("Fb_"), &rsDatenBaseBuild<Fb_>);
    HostRegistry::addHostClass(QStringLiteral("Lf_"), &rsDatenBaseBuild<Lf_>);
    HostRegistry::addHostClass(QStringLiteral("Kv_"), &rsDatenBaseBuild<Kv_>);
    HostRegistry::addHostClass(QStringLiteral("Ge0001_"), &rsDatenBaseBuild<Ge0001_>);
    HostRegistry::addHostClass(QStringLiteral("Ge0002_"), &rsDatenBaseBuild<Ge0002_>);
    HostRegistry::addHostClass(QStringLiteral("Fb0001_"), &rsDatenBaseBuild<Fb0001_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0001_"), &rsDatenBaseBuild<Lf0001_>);
    HostRegistry::addHostClass(QStringLiteral("Eue0001_"), &rsDatenBaseBuild<Eue0001_>);
    HostRegistry::addHostClass(QStringLiteral("Kv10u11_"), &rsDatenBaseBuild<Kv10u11_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0002_"), &rsDatenBaseBuild<Lf0002_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0009_"), &rsDatenBaseBuild<Lf0009_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0011_"), &rsDatenBaseBuild<Lf0011_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0020_"), &rsDatenBaseBuild<Lf0020_>);
    HostRegistry::addHostClass(QStringLiteral("Lf0030_"), &rsDatenBaseBuild<Lf0030_>);
    HostRegistry::addHostClass(QStringLiteral("Spe0000_"), &rsDatenBaseBuild<Spe0000_>);
    HostRegistry::addHostClass(QStringLiteral("Le0001_"), &rsDatenBaseBuild<Le0001_>);
    HostRegistry::addHostClass(QStringLiteral("Sa0016_"), &rsDatenBaseBuild<Sa0016_>);
    HostRegistry::addHostClass(QStringLiteral("Kv0055_"), &rsDatenBaseBuild<Kv0055_>);
    HostRegistry::addHostClass(QStringLiteral("Vv0070_"), &rsDatenBaseBuild<Vv0070_>);
    HostRegistry::addHostClass(QStringLiteral("Vv0001_"), &rsDatenBaseBuild<Vv0001_>);
    HostRegistry::addHostClass(QStringLiteral("Vv0001a_"), &rsDatenBaseBuild<Vv0001a_>);
    HostRegistry::addHostClass(QStringLiteral("Fw0001_"), &rsDatenBaseBuild<Fw0001_>);
    HostRegistry::addHostClass(QStringLiteral("SelbstgenutztesHaus"), &rsDatenBaseBuild<SelbstgenutztesHaus>);
}

// ---- the built-on properties -------------------------------------------------

Vv0001_::Vv0001_() : HostStub("Vv0001_")
{
    init();
    // A list holder: the entries in their list order.
    setFlag(0x400, 0);
    Clear(0);
}

// Needed besides the base destructor, because only here does Kill() still mean the version that
// deletes the list.
Vv0001_::~Vv0001_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Vv0001_::initVars()
{
    // Has to be tested before the base call, which may itself declare variables and so make the
    // count useless as a sign of a repeated call.
    if (varCount() > 0)
        return varCount();
    HostStub::initVars();
    // The list is declared by hand, since a table link can only point to a slot in m_links and not
    // to this member.
    declare(QStringLiteral("Vv0001a_Arr"), DatenTyp(Vv0001a_Arr, QStringLiteral("Vv0001a_")));
    return varCount();
}

void Vv0001_::Creat()
{
    // An existing list is kept, so a repeated call neither leaks it nor loses its entries.
    if (!Vv0001a_Arr)
        Vv0001a_Arr = new ArrayDlist_U(QStringLiteral("Vv0001a_"), this);
}

void Vv0001_::Kill()
{
    // A temporary object does not own the list and only drops its pointer.
    if (!isGenTemp())
        delete Vv0001a_Arr;
    // Makes a second Kill() harmless and lets Creat() build a new list.
    Vv0001a_Arr = nullptr;
}

// Adds up the entries, so surpluses of 1200 and -300 give 900. The result is 0 without a list, and
// a null entry or one that is no HostStub is passed over.
EuroType Vv0001_::einkuenfteBebaut() const
{
    EuroType summe;
    if (!Vv0001a_Arr)
        return summe;
    for (int i = 0; i < Vv0001a_Arr->Dim(); ++i)
        if (auto* e = dynamic_cast<HostStub*>(Vv0001a_Arr->Get(i)))
            summe += e->amount(QStringLiteral("vv1a_Einkuenfte"));
    return summe;
}

bool Vv0001_::ausVorjahr(DatenBase* eintrag)
{
    // A null entry or one without this variable counts as not taken over.
    Variable* v = eintrag ? eintrag->getVar(QStringLiteral("vv1a_Vorjahr")) : nullptr;
    return v && v->value().toBool();
}

// ---- the owner-occupied home -------------------------------------------------

SelbstgenutztesHaus* HausBase::HausZentrale() const { return dynamic_cast<SelbstgenutztesHaus*>(link(0)); }

EuroType SelbstgenutztesHaus::Get_EK_fuer_VV(int teil)
{
    // Part 1 reads the variable "sh_EK_fuer_VV[1]"; the index is part of the name, not an array
    // access.
    return teil == 0 || teil == 1 ? amount(QStringLiteral("sh_EK_fuer_VV[%1]").arg(teil)) : EuroType();
}

EuroType SelbstgenutztesHaus::Get_Abzugsbetrag_Par10f() { return amount(QStringLiteral("sh_Abzugsbetrag_Par10f")); }

namespace {
// The host's classes are known from the moment the host library is loaded.
struct RegisterHostStubs {
    // Runs during static initialization. Only names and builder functions are registered at that
    // point; no data object is built.
    RegisterHostStubs() { HostStub::registerAll(); }
} g_registerHostStubs;
} // namespace

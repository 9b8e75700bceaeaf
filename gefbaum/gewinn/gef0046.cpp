/*
 * Splits sale gains and partial income into a whole, a manual part and a rest, derives the
 * tax-free share and adds up the taxable and tax-free totals. The form hangs under a `Gef0040_`
 * (the node) or a `Gef0044_` (the sale gains), and the parent's type decides which of the paired
 * tables count. Get_U fetches the totals of the child tables, Rechnung computes from them and from
 * the entered amounts, and Set_U hands the children Variante numbers derived from `vari`. So
 * `vari` and the parent must be in place before Set_U, and Get_U must have run before Rechnung for
 * its totals to be current.
 */
#include "gef0046.h"

#include "archive.h"
#include "form.h"
#include "form_seiten.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gefunterform.h"
#include "geftabelle.h"
#include "logging.h"
#include "varlist.h"
#include "varread.h"

// The link arrays are nulled by hand because Clear leaves links untouched and would not do it.
Gef0046_U::Gef0046_U()
{
    for (DatenBase*& p : Gef0090_Ptr)
        p = nullptr;
    for (DatenBase*& p : Gef0024_Ptr)
        p = nullptr;
}

// With a dialog attached nothing is taken down here; otherwise the children go first, then the
// object itself.
Gef0046_U::~Gef0046_U()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// The four arguments are ignored. Clear gives the values their starting state, while the links
// keep the null set by the base constructor.
Gef0046_::Gef0046_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0046_"));
    init();
    Clear(0);
}

int Gef0046_::initVars()
{
    // A repeated call returns the existing count, so no name is declared twice by it.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // `link` holds the member's address, so the loop below declares the link itself and not its
    // momentary null. The id is the control number; the four entries with 0 have no control.
    const struct {
        const char* name;
        DatenBase** link;
        const char* klasse;
        quint16 id;
    } links[] = {
        {"Gef0191_Ptr", &Gef0191_Ptr, "Gef0191_", 800},       {"Gef0193_Ptr", &Gef0193_Ptr, "Gef0193_", 807},
        {"Gef0192_Ptr", &Gef0192_Ptr, "Gef0192_", 801},       {"Gef0194_Ptr", &Gef0194_Ptr, "Gef0194_", 808},
        {"Gef0090_Ptr[2]", &Gef0090_Ptr[2], "Gef0090_", 804}, {"Gef0134_Ptr", &Gef0134_Ptr, "Gef0134_", 802},
        {"Gef0144_Ptr", &Gef0144_Ptr, "Gef0144_", 805},       {"Gef0135_Ptr", &Gef0135_Ptr, "Gef0135_", 803},
        {"Gef0145_Ptr", &Gef0145_Ptr, "Gef0145_", 806},       {"Gef0090_Ptr[0]", &Gef0090_Ptr[0], "Gef0090_", 0},
        {"Gef0090_Ptr[1]", &Gef0090_Ptr[1], "Gef0090_", 0},   {"Gef0024_Ptr[0]", &Gef0024_Ptr[0], "Gef0024_", 0},
        {"Gef0024_Ptr[1]", &Gef0024_Ptr[1], "Gef0024_", 0},
    };
    for (const auto& l : links)
        declare(QLatin1String(l.name), DatenTyp(*l.link, QLatin1String(l.klasse)), l.id);
    // The four arrays element by element, then each element once more with
    // its control.
    for (unsigned i = 0; i < 3; ++i) {
        declare(QStringLiteral("gef46_VAGewinneHEV[%1]").arg(i), DatenTyp(gef46_VAGewinneHEV[i]));
        declare(QStringLiteral("gef46_VAGewinne50P[%1]").arg(i), DatenTyp(gef46_VAGewinne50P[i]));
        declare(QStringLiteral("gef46_VAGewinneP8b[%1]").arg(i), DatenTyp(gef46_VAGewinneP8b[i]));
        declare(QStringLiteral("gef46_VAGewinneP8bBA[%1]").arg(i), DatenTyp(gef46_VAGewinneP8bBA[i]));
    }
    constexpr quint32 f = 0x80720000;
    declare(QStringLiteral("gef46_VAGewinneHEV[0]"), DatenTyp(gef46_VAGewinneHEV[0]), 100, f);
    declare(QStringLiteral("gef46_VAGewinneHEV[1]"), DatenTyp(gef46_VAGewinneHEV[1]), 101, f);
    // The switch is declared just before element [2], the amount that Rechnung keeps only while
    // this switch is set. The other two switches follow the same pattern.
    declare(QStringLiteral("gef46_manHEV"), DatenTyp(gef46_manHEV), 120);
    declare(QStringLiteral("gef46_VAGewinneHEV[2]"), DatenTyp(gef46_VAGewinneHEV[2]), 102, f);
    for (unsigned i = 0; i < 3; ++i)
        declare(QStringLiteral("gef46_VAGewinne50P[%1]").arg(i), DatenTyp(gef46_VAGewinne50P[i]), quint16(103 + i), f);
    declare(QStringLiteral("gef46_VAGewinneP8b[0]"), DatenTyp(gef46_VAGewinneP8b[0]), 106, f);
    declare(QStringLiteral("gef46_VAGewinneP8b[1]"), DatenTyp(gef46_VAGewinneP8b[1]), 107, f);
    declare(QStringLiteral("gef46_manP8b"), DatenTyp(gef46_manP8b), 121);
    declare(QStringLiteral("gef46_VAGewinneP8b[2]"), DatenTyp(gef46_VAGewinneP8b[2]), 108, f);
    declare(QStringLiteral("gef46_VAGewinneP8bBA[0]"), DatenTyp(gef46_VAGewinneP8bBA[0]), 113, f);
    declare(QStringLiteral("gef46_VAGewinneP8bBA[1]"), DatenTyp(gef46_VAGewinneP8bBA[1]), 114, f);
    declare(QStringLiteral("gef46_manP8bBA"), DatenTyp(gef46_manP8bBA), 122);
    declare(QStringLiteral("gef46_VAGewinneP8bBA[2]"), DatenTyp(gef46_VAGewinneP8bBA[2]), 115, f);
    declare(QStringLiteral("gef46_Buchwertabgaenge"), DatenTyp(gef46_Buchwertabgaenge), 109, f);
    declare(QStringLiteral("gef46_Sonderbilanzen"), DatenTyp(gef46_Sonderbilanzen), 110, f);
    declare(QStringLiteral("gef46_InsgesamtEinkunft"), DatenTyp(gef46_InsgesamtEinkunft), 111, 0x80820000);
    declare(QStringLiteral("gef46_InsgesamtSteuerfrei"), DatenTyp(gef46_InsgesamtSteuerfrei), 112, 0x80820000);
    declare(QStringLiteral("gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften"),
            DatenTyp(gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften), 130, f);
    // These two have no control: Get_U fills them and Rechnung adds them to the tax-free total.
    declare(QStringLiteral("gef46_BuchwertabgaengeSteuerfrei"), DatenTyp(gef46_BuchwertabgaengeSteuerfrei));
    declare(QStringLiteral("gef46_SonderbilanzenSteuerfrei"), DatenTyp(gef46_SonderbilanzenSteuerfrei));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("static1Text"), DatenTyp(static1Text));
    declare(QStringLiteral("static9Text"), DatenTyp(static9Text));
    return varCount();
}

// The mode is ignored. `vari` becomes 0 too, so after a Clear the form belongs to no income kind
// until it gets a new Variante.
int Gef0046_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// The one list behind Clear, IstGleich and copy: a new member must be entered here or all three
// pass over it. It is built on the first call and shared by all objects, so it must not depend on
// a single object's state.
const gefmitglieder::Tabelle<Gef0046_>& Gef0046_::mitglieder()
{
    using K = Gef0046_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich leaves
    // out the links, the Variante and the two texts of the static lines.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0191_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0192_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0193_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0194_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0134_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0135_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0144_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0145_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0090_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0024_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef46_VAGewinneHEV, Alle, sarray<EuroType, 3>()),
        GEF_MITGLIED_LEER(gef46_VAGewinne50P, Alle, sarray<EuroType, 3>()),
        GEF_MITGLIED_LEER(gef46_VAGewinneP8b, Alle, sarray<EuroType, 3>()),
        GEF_MITGLIED_LEER(gef46_VAGewinneP8bBA, Alle, sarray<EuroType, 3>()),
        GEF_MITGLIED_LEER(gef46_Buchwertabgaenge, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_Sonderbilanzen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_BuchwertabgaengeSteuerfrei, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_SonderbilanzenSteuerfrei, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_InsgesamtEinkunft, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_InsgesamtSteuerfrei, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef46_manHEV, Alle, false),
        GEF_MITGLIED_LEER(gef46_manP8b, Alle, false),
        GEF_MITGLIED_LEER(gef46_manP8bBA, Alle, false),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(static1Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static9Text, Kopiert, QString()),
    };
    return t;
}

// Also false without a parent, so callers then take the sale gains' branch.
bool Gef0046_::unterKnoten() { return dynamic_cast<Gef0040_*>(GetParentPtr(0)) != nullptr; }

// Not simply the opposite of unterKnoten: without a parent the text stays empty, and "VA" needs a
// parent of another type.
QString Gef0046_::textArt() const
{
    return parentObject() && !dynamic_cast<Gef0040_*>(parentObject()) ? QStringLiteral("VA") : QString();
}

int Gef0046_::Rechnung(int)
{
    const struct {
        bool man;
        sarray<EuroType, 3>* reihe;
    } teile[] = {{gef46_manHEV, &gef46_VAGewinneHEV},
                 {gef46_manP8b, &gef46_VAGewinneP8b},
                 {gef46_manP8bBA, &gef46_VAGewinneP8bBA}};
    // In each row [0] is the whole, [2] the manual part and [1] the rest. With 1000 in [0] and 300
    // in [2], [1] becomes 700; with the switch off [2] is emptied and [1] is the full 1000. This
    // must come before the 40 % step, which reads all three elements.
    for (const auto& t : teile) {
        if (!t.man)
            (*t.reihe)[2] = EuroType();
        (*t.reihe)[1] = (*t.reihe)[0] - (*t.reihe)[2];
    }
    // 40 % of the partial income is tax-free, rounded down to whole euros.
    for (unsigned i = 0; i < 3; ++i)
        gef46_VAGewinne50P[i] = gef46_VAGewinneHEV[i] * 4.0 / 10.0;
    // Each element is rounded by itself, so the parts need not add up to the whole: 104 split into
    // 52 and 52 gives 41.60, 20.80 and 20.80, hence 41 against 20 + 20.
    for (unsigned i = 0; i < 3; ++i)
        gef46_VAGewinne50P[i] = gef46_VAGewinne50P[i].RundenAb(0, 0);
    // Only the [0] elements enter the totals, so the manual split does not change them. With 1000
    // partial income, 500 in P8b, 25 in P8bBA, table totals of 200 and 100 and their tax-free
    // parts of 80 and 40, the income is 1800 and the tax-free total 400 + 500 - 25 + 80 + 40 =
    // 995.
    gef46_InsgesamtEinkunft =
        gef46_VAGewinneHEV[0] + gef46_VAGewinneP8b[0] + gef46_Buchwertabgaenge + gef46_Sonderbilanzen;
    gef46_InsgesamtSteuerfrei = gef46_VAGewinne50P[0] + gef46_VAGewinneP8b[0] - gef46_VAGewinneP8bBA[0] +
                                gef46_BuchwertabgaengeSteuerfrei + gef46_SonderbilanzenSteuerfrei;
    return 0;
}

// A missing table yields zero, so the amount of a removed table does not linger. The totals are
// read by variable name, so renaming "Insgesamt" or "Insgesamt2" in a child table must be followed
// here.
void Gef0046_::Get_U(int)
{
    const bool knoten = unterKnoten();
    DatenBase* erste = knoten ? Gef0134_Ptr : Gef0144_Ptr;
    DatenBase* zweite = knoten ? Gef0135_Ptr : Gef0145_Ptr;
    const QString s1 = QStringLiteral("Insgesamt"), s2 = QStringLiteral("Insgesamt2");
    gef46_Buchwertabgaenge = erste ? getVarEuro(erste, s1) : EuroType();
    gef46_BuchwertabgaengeSteuerfrei = erste ? getVarEuro(erste, s2) : EuroType();
    gef46_Sonderbilanzen = zweite ? getVarEuro(zweite, s1) : EuroType();
    gef46_SonderbilanzenSteuerfrei = zweite ? getVarEuro(zweite, s2) : EuroType();
}

// `code` is a set of bits, with 4 and 8 tested before 1 and 2. For 4 and 8 the result is a
// complete Variante: `vari` 4001 gives 40011 and 40013 under the node, 40017 and 40019 under the
// sale gains. For 1 and 2 it is only an offset that Set_U adds to `vari / 10`. Code 0 or another
// parent is logged and gives 0.
unsigned short Gef0046_::getGef40Variante(int code)
{
    DatenBase* eltern = GetParentPtr(0);
    const unsigned v16 = unsigned(vari) & 0xffffu;
    const int k = vari / 10;
    // The last digit of `vari` is dropped, so 5000 to 5009 all count as 500. -1 marks an unknown
    // kind, for which kindCode returns 0.
    const int kind = k == 400 ? 0 : k == 500 ? 10 : k == 600 ? 20 : -1;
    auto kindCode = [&](int bei1, int bei2) -> unsigned short {
        if (kind < 0)
            return 0;
        if (code & 1)
            return static_cast<unsigned short>(bei1 + kind);
        if (code & 2)
            return static_cast<unsigned short>(bei2 + kind);
        return 0;
    };
    if (code != 0 && dynamic_cast<Gef0040_*>(eltern)) {
        if (code & 4)
            return static_cast<unsigned short>((10 * v16 + 1) & 0xffffu);
        if (code & 8)
            return static_cast<unsigned short>((10 * v16 + 3) & 0xffffu);
        return kindCode(2, 3);
    }
    if (code != 0 && dynamic_cast<Gef0044_*>(eltern)) {
        if (code & 4)
            return static_cast<unsigned short>((10 * v16 + 7) & 0xffffu);
        if (code & 8)
            return static_cast<unsigned short>((10 * v16 + 9) & 0xffffu);
        return kindCode(4, 5);
    }
    rs_logAssert("gefbaum/gef0046", 148, "%s", "done \"Gef0046_::getGef40Variante\"");
    return 0;
}

void Gef0046_::Set_U()
{
    const int basis = vari / 10;
    const struct {
        DatenBase* tabelle;
        int code;
    } abweichend[] = {{Gef0191_Ptr, 1}, {Gef0192_Ptr, 2}, {Gef0193_Ptr, 1}, {Gef0194_Ptr, 2}};
    // With `vari` 5001 the base is 500 and the kind adds 10: 512 and 513 under the node, 514 and
    // 515 under the sale gains.
    for (const auto& t : abweichend)
        if (t.tabelle)
            gefSetzeVariante(t.tabelle, basis + getGef40Variante(t.code));
    const struct {
        DatenBase* tabelle;
        int code;
    } teileinkuenfte[] = {{Gef0134_Ptr, 4}, {Gef0135_Ptr, 8}, {Gef0144_Ptr, 4}, {Gef0145_Ptr, 8}};
    // No base is added here, because codes 4 and 8 already return the full number.
    for (const auto& t : teileinkuenfte)
        if (t.tabelle)
            gefSetzeVariante(t.tabelle, getGef40Variante(t.code));
    // The per-partner breakdowns: the profits (kind × 100 + 61 and + 63)
    // under the node, the tax-free book-value disposals and sale gains
    // (+ 57 and + 59) under the sale gains. A breakdown without a Variante
    // would compute nothing and write nothing to the partners.
    const int art = vari / 10;
    // With `vari` 5001 the breakdowns get 50061 and 50063 under the node, otherwise 50057 and
    // 50059. For other kinds their Variante is left alone.
    if (art == 400 || art == 500 || art == 600) {
        const bool knoten = unterKnoten();
        gefSetzeVariante(Gef0024_Ptr[0], art * 100 + (knoten ? 61 : 57));
        gefSetzeVariante(Gef0024_Ptr[1], art * 100 + (knoten ? 63 : 59));
    }
}

// Ties each switch and its name to the tables it governs. Each switch has two rows because its
// table has one link for the node and another for the sale gains. `gef46_manP8bBA` has no row, as
// it governs only an amount in Rechnung.
const GefSchaltteil<Gef0046_> Gef0046_::SCHALTTEILE[4] = {
    {&Gef0046_::gef46_manHEV, "gef46_manHEV", &Gef0046_::Gef0191_Ptr},
    {&Gef0046_::gef46_manHEV, "gef46_manHEV", &Gef0046_::Gef0193_Ptr},
    {&Gef0046_::gef46_manP8b, "gef46_manP8b", &Gef0046_::Gef0192_Ptr},
    {&Gef0046_::gef46_manP8b, "gef46_manP8b", &Gef0046_::Gef0194_Ptr},
};

// The reverse direction of postEditDB: here the removed child leads to its switch, there the
// edited switch leads to its tables.
void Gef0046_::kindEntfernt(DatenBase* kind) { gefSchalteTeilAus(*this, kind, SCHALTTEILE); }

int Gef0046_::postEditDB(const QString& name, const int&)
{
    gefEntferneAbgeschalteteTeile(*this, name, SCHALTTEILE);
    return 1;
}

// The tables are reset before the base class clears. The cast skips null links and children that
// are not table frames; the `Gef0090_` and `Gef0024_` links are not reset here.
void Gef0046_::ClearAll(int mode)
{
    for (DatenBase* t : {Gef0191_Ptr, Gef0192_Ptr, Gef0193_Ptr, Gef0194_Ptr, Gef0134_Ptr, Gef0135_Ptr, Gef0144_Ptr,
                         Gef0145_Ptr})
        if (auto* tab = dynamic_cast<GefTabellenRahmen*>(t))
            tab->resetTabelle();
    DatenBase::ClearAll(mode);
}

// Null or an object of another type compares as unequal.
bool Gef0046_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0046_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0046_::copy(DatenBase* target, DatenBase* source)
{
    // Runs even when the check below ends the copy because of a wrong type or a copy onto itself.
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0046_*>(target);
    auto* s = dynamic_cast<Gef0046_*>(source);
    if (!t || !s || t == s)
        return;
    // The member list covers only this class's own members, so the inherited state has to be
    // assigned separately.
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

int Gef0046_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    return 0;
}

namespace {
/// The tables that belong to one place of the form: the node's current
/// profit (`amKnoten`) or the sale gains. A table at the other place gets no
/// rows from the node's row builder and no variant of its own class.
const struct {
    // Must match the name declared in initVars, since bietetKindAn compares the text.
    const char* link;
    bool amKnoten;
} kOrtstabellen[] = {
    {"Gef0191_Ptr", true},  {"Gef0192_Ptr", true},  {"Gef0134_Ptr", true},  {"Gef0135_Ptr", true},
    {"Gef0193_Ptr", false}, {"Gef0194_Ptr", false}, {"Gef0144_Ptr", false}, {"Gef0145_Ptr", false},
};
} // namespace

// Under a known parent a table is offered only at its own place: below a `Gef0044_`, "Gef0193_Ptr"
// is offered and "Gef0191_Ptr" is not. Links outside the list, and forms with another parent or
// none, are left to the base class.
bool Gef0046_::bietetKindAn(const QString& link) const
{
    const DatenBase* eltern = GetParentPtr(0);
    const bool amKnoten = dynamic_cast<const Gef0040_*>(eltern) != nullptr;
    if (amKnoten || dynamic_cast<const Gef0044_*>(eltern))
        for (const auto& t : kOrtstabellen)
            if (link == QLatin1String(t.link))
                return t.amKnoten == amKnoten;
    return Gef0046_U::bietetKindAn(link);
}

void Gef0046_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase* parent)
{
    const int vorjahr = ar.GetDatenVorjahr();
    // Data taken over in these two prior-year modes loses its Variante, so Set_U finds no kind
    // until a new one is set.
    if (vorjahr == 1 || vorjahr == 2)
        SetVariante(0);
    // The parent passed in takes precedence; the form's own link is only the fallback.
    DatenBase* eltern = parent ? parent : GetParentPtr(0);
    // In older data the amount survives only under a parent with ID 15075. Without a parent, or
    // under a `Gef0044_` with its 15091, it is emptied.
    if (IstDatenVersionAelter(60156) && (!eltern || eltern->ID() != 15075))
        gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften = EuroType();
}

int Gef0046_::Formular(FormularType& form)
{
    // In this mode the form adds no page and reports 1 instead of 0.
    if (form.isFlag(FormularType::kEST1D))
        return 1;
    // L 1 is a page of the agriculture supplement and the partnership's
    // (owner 1): the other kinds' partial income has no place on it.
    if (vari / 10 == 600)
        form.L1(1)->setQuellDatenBase(this);
    return 0;
}

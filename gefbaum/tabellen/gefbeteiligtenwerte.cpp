/*
 * Moves amounts between the arrays stored at the partners and tables that show one partner's row
 * at a time. The variant is decoded into a kind and an index, which select the array; ladeWerte
 * fills a working copy keyed by partner number, zeigeZeile and merkeZeile exchange single rows
 * with it, and schreibeWerte puts it back. Rechnung condenses the working copy into a fill mark. A
 * holder gives its three tables their variants and adds up their marks, so the tables must be
 * calculated before the holder. The differences between the tables lie mostly in constant
 * descriptors.
 */
#include "gefbeteiligtenwerte.h"

#include "archive.h"
#include "arraydlist.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "gefunterform.h"
#include "logging.h"
#include "varlist.h"

namespace {

// Message text for the variant check; it names the same comparison that pruefeVariante makes.
constexpr const char* kIdIndex = "id==m_ID&&index==m_Index";

// Ten columns. The indexes 0, 1 and 2 lead to the partner families 3, 4 and 5; the list of kinds
// is filled up with a 0 that partnerzeile ignores.
const GefWerteArt kGef0018 = {"Gef0018_", "gef18", Gef0018_::FORMULARNUMMER, 10,
                              "gefbaum/gef0018", "gefbaum/gef0018Dlg", {3, 4, 5},
                              {100, 200, 300, 400, 500, 600, 0}, false, true, true, false};
// The same layout on the families 0 to 2. Kind 300 is absent, so partnerzeile finds no row for it.
const GefWerteArt kGef0028 = {"Gef0028_", "gef28", Gef0028_::FORMULARNUMMER, 10,
                              "gefbaum/gef0028", "gefbaum/gef0028Dlg", {0, 1, 2},
                              {100, 200, 400, 500, 600, 0, 0}, false, true, false, true};
// Twelve columns. A family of -1 sends partnerzeile to the fevm4 array, which exists once per
// kind.
const GefWerteArt kGef0029 = {"Gef0029_", "gef29", Gef0029_::FORMULARNUMMER, 12,
                              "gefbaum/gef0029", "gefbaum/gef0029Dlg", {-1, -1, -1},
                              {400, 500, 600, 0, 0, 0, 0}, true, false, false, false};

// The third string is the class of the three tables; initVars builds the link names from it.
const GefWerteHalterArt kGef0027 = {"Gef0027_", "gef27", "Gef0028_", Gef0027_::FORMULARNUMMER};
const GefWerteHalterArt kGef0017 = {"Gef0017_", "gef17", "Gef0018_", Gef0017_::FORMULARNUMMER};

} // namespace

// ---- the table ---------------------------------------------------------------------------

GefBeteiligtenwerte::GefBeteiligtenwerte(const GefWerteArt& art) : m_art(art)
{
    setClassName(QLatin1String(art.klasse));
    init();
    Clear(0);
}

GefBeteiligtenwerte::~GefBeteiligtenwerte()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefBeteiligtenwerte::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // The prefix gives names such as gef18_Betrag[0] to gef18_Betrag[9]. In the twelve-column
    // table the amounts take the field numbers 100 to 111, and the reason follows with 112.
    const QString p = QLatin1String(m_art.praefix);
    for (int j = 0; j < m_art.spalten; ++j)
        declare(p + QStringLiteral("_Betrag[%1]").arg(j), DatenTyp(betrag[unsigned(j)]));
    // The twelve-column table names its amounts a second time, bound to
    // their dialog fields.
    if (m_art.feldSteuerung)
        for (int j = 0; j < m_art.spalten; ++j)
            declare(p + QStringLiteral("_Betrag[%1]").arg(j), DatenTyp(betrag[unsigned(j)]), quint16(100 + j),
                    0x80820000u);
    deklariereZusatz();
    declare(p + QStringLiteral("_gefuellt"), DatenTyp(gefuellt));
    declare(QStringLiteral("staticBText"), DatenTyp(staticBText));
    for (int j = 0; j < m_art.spalten; ++j)
        declare(QStringLiteral("static%1Text").arg(j), DatenTyp(staticText[unsigned(j)]));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    return varCount();
}

template <class K>
gefmitglieder::Tabelle<K> GefBeteiligtenwerte::mitgliederVon()
{
    using namespace gefmitglieder;
    // Clear empties every member itself (the host's Clear does not run).
    // Two tables are equal when their fill marks are: the amounts shown,
    // the texts, the Variante and the working copy do not count.
    return {
        GEF_MITGLIED_LEER(betrag, Kopiert, sarray<EuroType, MAX_SPALTEN>()),
        GEF_MITGLIED_LEER(gefuellt, Alle, EuroType()),
        GEF_MITGLIED_LEER(staticBText, Kopiert, QString()),
        GEF_MITGLIED_LEER(staticText, Kopiert, sarray<QString, MAX_SPALTEN>()),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(titeltyp, Kopiert, 0),
        GEF_MITGLIED_LEER(m_ID, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Index, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_werte, Kopiert, sarray<QMap<unsigned int, EuroType>, MAX_SPALTEN>()),
    };
}

const gefmitglieder::Tabelle<GefBeteiligtenwerte>& GefBeteiligtenwerte::mitglieder()
{
    // Built once, on first use. The list comes from a template so that Gef0029_ can create the
    // same one for its own type and extend it.
    static const gefmitglieder::Tabelle<GefBeteiligtenwerte> t = mitgliederVon<GefBeteiligtenwerte>();
    return t;
}

int GefBeteiligtenwerte::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// Splits a variant into kind and index: 1002 gives 1002 / 10 = 100 and 1002 - 1000 - 1 = 1. A
// value of 0 or less means the table's own variant. If that is unset too, the result is 0 and the
// old kind and index stay.
int GefBeteiligtenwerte::calcIDundIndex(int v)
{
    if (v <= 0)
        v = vari;
    if (v < 1)
        return 0;
    m_ID = unsigned(v / 10);
    m_Index = unsigned(v - 10 * (v / 10) - 1);
    return 1;
}

// Not a pure query: the call also refreshes m_ID and m_Index.
int GefBeteiligtenwerte::getTitelTyp() { return calcIDundIndex(vari) ? int(m_Index) : 0; }

bool GefBeteiligtenwerte::pruefeVariante(const char* quelle, const char* text) const
{
    // Decodes the variant in the same way as calcIDundIndex but changes nothing, so a stale kind
    // or index is reported and not repaired.
    const bool gleich = unsigned(vari / 10) == m_ID && unsigned(vari - 10 * (vari / 10) - 1) == m_Index;
    if (!gleich)
        rs_logAssert(quelle, __LINE__, "%s", text);
    return gleich;
}

EuroType* GefBeteiligtenwerte::partnerzeile(Gef0004a_& b, unsigned art, unsigned index) const
{
    bool bekannt = false;
    // The test against 0 keeps the padding of the list from counting as a kind.
    for (unsigned a : m_art.arten)
        bekannt = bekannt || (a != 0 && a == art);
    const int k = Gef0004a_::blockDerArt(art);
    // The index is unsigned, so a variant ending in 0, whose index would be -1, wraps to a huge
    // number and is refused here as well.
    if (!bekannt || k < 0 || index > 2)
        return nullptr;
    const int f = m_art.familie[index];
    // The result points into the partner's own storage: writing through it changes the partner at
    // once.
    return f < 0 ? b.fevm4(k).begin() : b.zehnerFamilie(f, k).begin();
}

void GefBeteiligtenwerte::ladeWerte()
{
    // Emptied before the partner list is looked up, so without one the table holds no values
    // instead of old ones.
    for (auto& m : m_werte)
        m.clear();
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    if (!arr)
        return;
    if (m_art.variPruefen)
        pruefeVariante(m_art.quelle, kIdIndex);
    gefFuerBeteiligte(this, [this](Gef0004a_& b) {
        // A kind or index without partner arrays loads zeros.
        static const EuroType null[MAX_SPALTEN];
        // Null for an unsupported kind or index. The partner still gets an entry of zeros, but
        // nachLaden is skipped because there is no real row to read.
        const EuroType* zeile = partnerzeile(b, ladeArt(), m_Index);
        if (zeile)
            nachLaden(zeile);
        else
            zeile = null;
        for (int j = 0; j < m_art.spalten; ++j)
            m_werte[unsigned(j)].insert(b.gef4a_laufendeNummer, zeile[j]);
    });
}

void GefBeteiligtenwerte::schreibeWerte()
{
    gefFuerBeteiligte(this, [this](Gef0004a_& b) {
        // Partners without a matching row are left alone. The same lookup as in ladeWerte makes
        // sure that values return to where they came from.
        if (EuroType* zeile = partnerzeile(b, ladeArt(), m_Index))
            for (int j = 0; j < m_art.spalten; ++j)
                zeile[j] = wert(j, b.gef4a_laufendeNummer);
    });
}

int GefBeteiligtenwerte::Rechnung(int)
{
    calcIDundIndex(0);
    gefuellt = EuroType();
    for (int j = 0; j < m_art.spalten; ++j) {
        EuroType summe;
        for (const EuroType& e : m_werte[unsigned(j)])
            summe += e;
        // Absolute values keep columns from cancelling out: column totals of 150 and -150 give a
        // mark of 300, not 0. Within a column the partners are added with their signs.
        gefuellt += summe.abs();
    }
    titeltyp = getTitelTyp();
    return 0;
}

// Affects this object alone; the partners' arrays are emptied separately by leerePartner. The
// variant, kind and index stay, because the callers still need them to find those arrays.
void GefBeteiligtenwerte::leereTabelle()
{
    for (EuroType& e : betrag)
        e = EuroType();
    gefuellt = EuroType();
    leereZusatz();
    for (auto& m : m_werte)
        m.clear();
}

void GefBeteiligtenwerte::leerePartner(unsigned art, unsigned index)
{
    gefFuerBeteiligte(this, [&](Gef0004a_& b) {
        if (EuroType* zeile = partnerzeile(b, art, index))
            for (int j = 0; j < m_art.spalten; ++j)
                zeile[j] = EuroType();
    });
}

void GefBeteiligtenwerte::loescheWerte(int art)
{
    if (art < 1)
        return;
    // Both places have to be emptied, otherwise the next ladeWerte would bring the amounts back
    // from the partners.
    leereTabelle();
    // The twelve-column table has one array per kind: no index.
    leerePartner(unsigned(art), 0);
}

void GefBeteiligtenwerte::nimmWerteZurueck()
{
    // The kind is the Variante's: kind × 10 + index + 1.
    if (calcIDundIndex(0) == 1)
        loescheWerte(vari / 10);
}

void GefBeteiligtenwerte::merkeZeile(unsigned nr)
{
    // An earlier value under the same partner number is replaced. The partner himself is unchanged
    // until schreibeWerte runs.
    for (int j = 0; j < m_art.spalten; ++j)
        m_werte[unsigned(j)].insert(nr, betrag[unsigned(j)]);
}

void GefBeteiligtenwerte::zeigeZeile(unsigned nr)
{
    // Overwrites the row shown, so edits in it have to be saved with merkeZeile before another
    // partner is displayed.
    for (int j = 0; j < m_art.spalten; ++j)
        betrag[unsigned(j)] = wert(j, nr);
}

bool GefBeteiligtenwerte::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefBeteiligtenwerte*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void GefBeteiligtenwerte::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefBeteiligtenwerte*>(target);
    auto* s = dynamic_cast<GefBeteiligtenwerte*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    // The descriptor is not among the members, so the target keeps its own.
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

int GefBeteiligtenwerte::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    titeltyp = getTitelTyp();
    return titeltyp;
}

void GefBeteiligtenwerte::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    if (ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2)
        SetVariante(0);
    // Without a variant it is unknown which partner array belongs to the table, so nothing is
    // loaded.
    if (vari == 0) {
        if (m_art.variPruefen)
            rs_logAssert(m_art.quelle, __LINE__, "%s", "vari!=0");
        return;
    }
    // The order matters: ladeWerte needs the decoded index, and Rechnung sums what ladeWerte has
    // put into the working copy.
    calcIDundIndex(vari);
    ladeWerte();
    Rechnung();
}

// ---- the three tables --------------------------------------------------------------------

Gef0018_::Gef0018_(int, int, int, int) : GefBeteiligtenwerte(kGef0018) {}

void Gef0018_::loescheWerte(int dlg_id)
{
    if (dlg_id <= 0)
        return;
    leereTabelle();
    // Compares the kind passed in with the decoded state. For kind 300 and variant 3002 the
    // expected index is 3002 - 3000 - 1 = 1. A difference is logged; the partner array is still
    // chosen by the decoded values.
    if (m_ID != unsigned(dlg_id) || unsigned(vari - dlg_id * 10 - 1) != m_Index)
        rs_logAssert(art().quelle, __LINE__, "%s", "m_ID==dlg_id&&index==m_Index");
    // The group's own array: its kind and index as decoded.
    leerePartner(m_ID, m_Index);
}

Gef0028_::Gef0028_(int, int, int, int) : GefBeteiligtenwerte(kGef0028) {}

void Gef0028_::loescheWerte(int art)
{
    if (art < 1)
        return;
    leereTabelle();
    // With the node's kind the index is the table's own: exactly this
    // table's values leave the partners.
    const int t = vari - art * 10 - 1;
    // Variant 4003 with kind 400 gives 2 and clears that array. With kind 500 the result is
    // negative: the table is already empty by then, but no partner is touched.
    if (t >= 0 && t <= 2)
        leerePartner(unsigned(art), unsigned(t));
}

Gef0029_::Gef0029_(int, int, int, int) : GefBeteiligtenwerte(kGef0029) {}

const gefmitglieder::Tabelle<Gef0029_>& Gef0029_::mitglieder()
{
    using K = Gef0029_;
    using namespace gefmitglieder;
    // The reason is not compared: the fill mark holds column 10.
    static const Tabelle<K> t = mitEigenen(mitgliederVon<K>(), {
        GEF_MITGLIED_LEER(gef29_GrundNachversteuerung, Kopiert, 0),
    });
    return t;
}

int Gef0029_::Clear(int)
{
    // The name resolves to the table of Gef0029_, which includes the reason. The base version
    // would use the shorter table and leave the reason standing.
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

void Gef0029_::deklariereZusatz()
{
    declare(QStringLiteral("gef29_GrundNachversteuerung"), DatenTyp(gef29_GrundNachversteuerung), 112);
}

namespace {
/// A column-10 amount read as the reason: the number cut toward zero.
int alsGrund(const EuroType& e) { return int(e.Get(8)); }
} // namespace

// The reason has no storage of its own at the partner; it travels as the number in column 10.
void Gef0029_::nachLaden(const EuroType* zeile) { gef29_GrundNachversteuerung = alsGrund(zeile[10]); }

void Gef0029_::merkeZeile(unsigned nr)
{
    // Must come before the base call, which copies the amounts into the working copy. A reason of
    // 3 is thus kept as the amount 3.
    betrag[10].Set(double(gef29_GrundNachversteuerung), 8);
    GefBeteiligtenwerte::merkeZeile(nr);
}

void Gef0029_::zeigeZeile(unsigned nr)
{
    // The reverse order of merkeZeile: column 10 has to be filled before the reason can be read
    // from it.
    GefBeteiligtenwerte::zeigeZeile(nr);
    gef29_GrundNachversteuerung = alsGrund(betrag[10]);
}

void Gef0029_::copy(DatenBase* target, DatenBase* source)
{
    auto* t = dynamic_cast<Gef0029_*>(target);
    auto* s = dynamic_cast<Gef0029_*>(source);
    if (!t || !s || t == s) {
        // Not two subsequent-taxation tables: what every table copies.
        GefBeteiligtenwerte::copy(target, source);
        return;
    }
    // Called after the type check, because the fallback above reaches the base copy, which makes
    // this call itself.
    beforeCopy(target, source);
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// ---- the holders -------------------------------------------------------------------------

GefWerteHalter::GefWerteHalter(const GefWerteHalterArt& art) : CEinkunftBasis(4, 7, 1, 1), m_art(art)
{
    setClassName(QLatin1String(art.klasse));
    // Clear leaves the links as they are, so they are set to null here, before init declares them.
    for (DatenBase*& t : tabellen)
        t = nullptr;
    CEinkunftBasis::init();
    Clear(0);
}

GefWerteHalter::~GefWerteHalter()
{
    if (!GetDialog()) {
        KillChilds();
        CEinkunftBasis::Kill();
    }
}

int GefWerteHalter::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // With the class name Gef0028_ the links are called Gef0028_Ptr[0] to Gef0028_Ptr[2].
    const QString t = QLatin1String(m_art.tabelle);
    declare(t + QStringLiteral("Ptr[0]"), DatenTyp(tabellen[0], t), 800);
    declare(t + QStringLiteral("Ptr[1]"), DatenTyp(tabellen[1], t), 801);
    declare(t + QStringLiteral("Ptr[2]"), DatenTyp(tabellen[2], t), 802);
    declare(QLatin1String(m_art.praefix) + QStringLiteral("_gefuellt"), DatenTyp(gefuellt));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

const gefmitglieder::Tabelle<GefWerteHalter>& GefWerteHalter::mitglieder()
{
    using K = GefWerteHalter;
    using namespace gefmitglieder;
    // Clear keeps the links to the tables and empties the rest itself (the
    // host's Clear does not run). Two holders are equal when their fill
    // marks are.
    static const Tabelle<K> t = {
        GEF_MITGLIED(tabellen, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gefuellt, Alle, EuroType()),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
    };
    return t;
}

int GefWerteHalter::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

GefBeteiligtenwerte* GefWerteHalter::tabelle(int i) const
{
    // The index must be 0 to 2 and is not checked here. A missing table and an object of another
    // class both give null.
    return dynamic_cast<GefBeteiligtenwerte*>(tabellen[unsigned(i)]);
}

void GefWerteHalter::Set_U()
{
    // The holder's variant is the bare kind: 100 becomes 1001, 1002 and 1003, which calcIDundIndex
    // splits back into kind 100 and the indexes 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        gefSetzeVariante(tabellen[unsigned(i)], vari * 10 + i + 1);
}

void GefWerteHalter::Get_U(int)
{
    gefuellt = EuroType();
    // The marks are sums of absolute values, so tables cannot cancel each other out. They are read
    // as they stand; a table whose Rechnung is outdated contributes its old mark.
    for (int i = 0; i < 3; ++i)
        if (GefBeteiligtenwerte* t = tabelle(i))
            gefuellt += t->gefuellt;
}

void GefWerteHalter::loescheTabellen(int)
{
    for (int i = 0; i < 3; ++i)
        if (GefBeteiligtenwerte* t = tabelle(i))
            t->loescheWerte(vari);
}

void GefWerteHalter::ClearAll(int mode)
{
    // Done before the base class clears, while the links and the variant needed to find the
    // partners' arrays are still in place.
    loescheTabellen(vari);
    DatenBase::ClearAll(mode);
}

bool GefWerteHalter::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefWerteHalter*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void GefWerteHalter::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefWerteHalter*>(target);
    auto* s = dynamic_cast<GefWerteHalter*>(source);
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    // The links are copied as pointers, so both holders then refer to the same three tables.
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// The four arguments are ignored; GefWerteHalter passes 4, 7, 1, 1 to its base in all cases. The
// two holders differ in their descriptor alone.
Gef0027_::Gef0027_(int, int, int, int) : GefWerteHalter(kGef0027) {}

Gef0017_::Gef0017_(int, int, int, int) : GefWerteHalter(kGef0017) {}

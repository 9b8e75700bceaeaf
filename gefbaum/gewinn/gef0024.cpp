/*
 * Keeps a breakdown of amounts per partner in maps keyed by running number and totals it. The
 * Variante is decoded into the places that hold these amounts in a partner record; werteVon reads
 * them and schreibeWerte writes them, both by the decoded members, so calcIDundIndex has to come
 * first. After loading, or when the record enters the tree, the maps are filled from the partners
 * and Rechnung sums them. loescheWerte empties the maps and the partners' places, and may also
 * remove a dependent breakdown.
 */
#include "gef0024.h"

#include "archive.h"
#include "arraydlist.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "geflf01.h"
#include "gefunterform.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

namespace {
/// The partner's per-kind block of a kind (0 VV, 1 KV, 2 GE, 3 FB, 4 LF,
/// 5 SO), -1 for none.
int block(unsigned int art)
{
    switch (art) {
    case 100: return 0;
    case 200: return 1;
    case 300: return 5;
    case 400: return 2;
    case 500: return 3;
    case 600: return 4;
    default: return -1;
    }
}
} // namespace

// The last two digits carry the place, the digits before them the kind. 40045 gives id 400, index2
// 4, index3 14 and index (45 - 4) / 10 - 1 = 3. A value below 1 leaves the fields untouched.
bool Gef0024Slots::dekodiere(int v)
{
    if (v < 1)
        return false;
    const unsigned u = unsigned(v);
    id = u / 100;
    index2 = u % 10 - 1;
    index3 = index2 + 10;
    index = (u - id * 100 - index2) / 10 - 1;
    // The endings 61 and 63 both have index 5, with index2 0 and 2; the view number closes that
    // gap, so 63 becomes view 1.
    view = index == 5 && index2 == 2 ? 1 : index2;
    switch (u % 100) {
    case 33: titeltyp = 1; break;
    case 45: titeltyp = 2; break;
    case 57: titeltyp = 3; break;
    case 59: titeltyp = 4; break;
    case 61: titeltyp = 5; break;
    case 63: titeltyp = 6; break;
    default: titeltyp = 0; break;
    }
    return true;
}

Gef0024_::Gef0024_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0024_"));
    init();
    Clear(0);
}

Gef0024_::~Gef0024_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0024_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef24_Anteil"), DatenTyp(gef24_Anteil));
    declare(QStringLiteral("gef24_BetragHEV"), DatenTyp(gef24_BetragHEV));
    declare(QStringLiteral("gef24_Betrag50P"), DatenTyp(gef24_Betrag50P));
    declare(QStringLiteral("gef24_BetragP8B"), DatenTyp(gef24_BetragP8B));
    declare(QStringLiteral("gef24_BetragPauschBA"), DatenTyp(gef24_BetragPauschBA));
    declare(QStringLiteral("gef24_Insgesamt"), DatenTyp(gef24_Insgesamt));
    declare(QStringLiteral("gef24_Insgesamt2"), DatenTyp(gef24_Insgesamt2));
    declare(QStringLiteral("gef24_Zeitanteil"), DatenTyp(gef24_Zeitanteil));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    const struct {
        const char* name;
        QString Gef0024_::*text;
    } texte[] = {{"static0Text", &Gef0024_::static0Text},   {"static1Text", &Gef0024_::static1Text},
                 {"static2Text", &Gef0024_::static2Text},   {"static2aText", &Gef0024_::static2aText},
                 {"static3Text", &Gef0024_::static3Text},   {"static4Text", &Gef0024_::static4Text},
                 {"static5Text", &Gef0024_::static5Text},   {"static6Text", &Gef0024_::static6Text}};
    for (const auto& t : texte)
        declare(QLatin1String(t.name), DatenTyp(this->*t.text));
    // The maps are not declared; UpdateAfterLoading fills them again from the partners.
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    declare(QStringLiteral("m_Index2"), DatenTyp(m_Index2));
    declare(QStringLiteral("m_Index3"), DatenTyp(m_Index3));
    declare(QStringLiteral("m_IndexView"), DatenTyp(m_IndexView));
    return varCount();
}

int Gef0024_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0024_>& Gef0024_::mitglieder()
{
    using K = Gef0024_;
    using namespace gefmitglieder;
    // Clear sets every member itself (the host's Clear does not run).
    // IstGleich compares only the two totals.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef24_Anteil, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef24_BetragHEV, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef24_Betrag50P, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef24_BetragP8B, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef24_BetragPauschBA, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef24_Insgesamt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef24_Insgesamt2, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef24_Zeitanteil, Kopiert, 0.0),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(titeltyp, Kopiert, 0),
        GEF_MITGLIED_LEER(static0Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static1Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static2Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static2aText, Kopiert, QString()),
        GEF_MITGLIED_LEER(static3Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static4Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static5Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(static6Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(m_mapAnteil, Kopiert, QMap<unsigned int, EuroType>()),
        GEF_MITGLIED_LEER(m_mapBetragHEV, Kopiert, QMap<unsigned int, EuroType>()),
        GEF_MITGLIED_LEER(m_mapBetragP8B, Kopiert, QMap<unsigned int, EuroType>()),
        GEF_MITGLIED_LEER(m_mapBetragPauschBA, Kopiert, QMap<unsigned int, EuroType>()),
        GEF_MITGLIED_LEER(m_ID, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Index, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Index2, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_Index3, Kopiert, 0u),
        GEF_MITGLIED_LEER(m_IndexView, Kopiert, 0u),
    };
    return t;
}

QString Gef0024_::textArt() const
{
    Gef0024Slots s;
    return s.dekodiere(vari) && s.landwirtschaft() ? QStringLiteral("LF") : QString();
}

int Gef0024_::calcIDundIndex(int v)
{
    Gef0024Slots s;
    // With nothing to decode the members keep their earlier values, and the result 0 tells the
    // caller so.
    if (!s.dekodiere(v < 1 ? vari : v))
        return 0;
    m_ID = s.id;
    m_Index = s.index;
    m_Index2 = s.index2;
    m_Index3 = s.index3;
    m_IndexView = s.view;
    return 1;
}

int Gef0024_::getTitelTyp() const
{
    // Decodes into a local copy, so asking for the title type leaves the stored members alone.
    Gef0024Slots s;
    return s.dekodiere(vari) ? s.titeltyp : 0;
}

// Built from the stored members, not from vari, so it is current only after calcIDundIndex; the
// title type alone is read off vari.
Gef0024Slots Gef0024_::belegung() const
{
    Gef0024Slots s;
    s.id = m_ID;
    s.index = m_Index;
    s.index2 = m_Index2;
    s.index3 = m_Index3;
    s.view = m_IndexView;
    s.titeltyp = getTitelTyp();
    return s;
}

void Gef0024_::pruefeDekodierung(const char* quelle, const char* text) const
{
    Gef0024Slots s;
    // Without a Variante the fresh slots are compared as they are. A difference is only logged,
    // and the callers carry on.
    s.dekodiere(vari);
    if (s.id != m_ID || s.index != m_Index || s.index2 != m_Index2 || s.index3 != m_Index3)
        rs_logAssert(quelle, __LINE__, "%s", text);
}

Gef0024Werte Gef0024_::werteVon(Gef0004a_& b) const
{
    Gef0024Werte w;
    const Gef0024Slots s = belegung();
    const int k = block(s.id);
    if (k < 0)
        return w;
    sarray<EuroType, 10>& wk = b.werbungskosten(k);
    if (s.landwirtschaft()) {
        // Agriculture keeps two amounts side by side: places 6 and 7 for index 2, otherwise 8 and
        // 9. Gef0022_ goes no higher than place 5, so the two tables do not meet.
        const unsigned erstes = s.index == 2 ? 6 : 8;
        w.anteil = wk[erstes];
        w.p8b = wk[erstes + 1];
        return w;
    }
    sarray<EuroType, 20>& h = b.anteilHEVP8b(k);
    // Outside agriculture only the kinds 400 and 500 with index 2 or 3 have a place for anteil,
    // the one numbered like the index: 40045 reads wk[3].
    if ((s.id == 400 || s.id == 500) && (s.index == 2 || s.index == 3))
        w.anteil = wk[s.index];
    // hev and p8b lie next to each other, pauschBA ten places above hev: index2 4 uses h[4], h[5]
    // and, through index3, h[14].
    w.hev = h[s.index2];
    w.p8b = h[s.index2 + 1];
    w.pauschBA = h[s.index3];
    return w;
}

// The mirror of werteVon: both must name the same places, or a value written here would not be
// found on the next load. Where the table has no place for it, w.anteil is dropped.
void Gef0024_::schreibeWerte(Gef0004a_& b, const Gef0024Werte& w) const
{
    const Gef0024Slots s = belegung();
    const int k = block(s.id);
    if (k < 0)
        return;
    sarray<EuroType, 10>& wk = b.werbungskosten(k);
    if (s.landwirtschaft()) {
        const unsigned erstes = s.index == 2 ? 6 : 8;
        wk[erstes] = w.anteil;
        wk[erstes + 1] = w.p8b;
        return;
    }
    if ((s.id == 400 || s.id == 500) && (s.index == 2 || s.index == 3))
        wk[s.index] = w.anteil;
    sarray<EuroType, 20>& h = b.anteilHEVP8b(k);
    h[s.index2] = w.hev;
    h[s.index2 + 1] = w.p8b;
    h[s.index3] = w.pauschBA;
}

namespace {
constexpr const char* kPruefung = "m_ID==_id&&m_Index==_index&&m_Index2==_index2&&m_Index3==_index3";

template <class F>
void fuerBeteiligte(ArrayDlist_U* arr, F f)
{
    // A null array gives no pass, which loescheWerte relies on; entries that are not Gef0004a_ are
    // passed over.
    for (int i = 0; arr && i < arr->Dim(); ++i)
        if (auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i)))
            f(*b);
}
} // namespace

void Gef0024_::ladeBeteiligtenWerte()
{
    // Emptied even when no partner array is found, so nothing of an earlier load remains.
    m_mapAnteil.clear();
    m_mapBetragHEV.clear();
    m_mapBetragP8B.clear();
    m_mapBetragPauschBA.clear();
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    if (!arr)
        return;
    pruefeDekodierung("gefbaum/gef0024", kPruefung);
    const bool lf = belegung().landwirtschaft();
    fuerBeteiligte(arr, [&](Gef0004a_& b) {
        const Gef0024Werte w = werteVon(b);
        const unsigned nr = b.gef4a_laufendeNummer;
        m_mapAnteil.insert(nr, w.anteil);
        m_mapBetragP8B.insert(nr, w.p8b);
        // For agriculture these two maps stay empty, since werteVon fills only anteil and p8b
        // there.
        if (!lf) {
            m_mapBetragHEV.insert(nr, w.hev);
            m_mapBetragPauschBA.insert(nr, w.pauschBA);
        }
    });
}

void Gef0024_::loescheWerte(int kaskade)
{
    for (EuroType* e :
         {&gef24_Anteil, &gef24_BetragHEV, &gef24_Betrag50P, &gef24_BetragP8B, &gef24_BetragPauschBA, &gef24_Insgesamt})
        *e = EuroType();
    gef24_Zeitanteil = 0.0;
    m_mapAnteil.clear();
    m_mapBetragHEV.clear();
    m_mapBetragP8B.clear();
    m_mapBetragPauschBA.clear();
    pruefeDekodierung("gefbaum/gef0024", kPruefung);
    // Empty values go into this table's places of each partner, so the amounts do not return with
    // the next load.
    fuerBeteiligte(gefPartnerArrayVon(this), [this](Gef0004a_& b) { schreibeWerte(b, Gef0024Werte()); });
    // Gef0022_ passes 1 because it deletes the record and refreshes the owner itself. Otherwise
    // only index 2 and 3 go on to the dependent breakdown.
    if (kaskade != 0 || (m_Index != 2 && m_Index != 3))
        return;
    const int n = m_ID == 400 ? 0 : m_ID == 600 ? 1 : m_ID == 500 ? 2 : -1;
    if (n < 0) {
        rs_logAssert("gefbaum/gef0024", __LINE__, "%s", "arr!=-1");
        return;
    }
    Steuer* st = GetSteuerPtr(-1);
    if (!st)
        return;
    const QString knoten = QStringLiteral("Gef_[M]\\Gef0040_[%1]").arg(n);
    DatenBase* a = st->GetDB(knoten + QStringLiteral("\\Gef0046_\\Gef0024_[1]"), false);
    DatenBase* b = st->GetDB(knoten + QStringLiteral("\\Gef0024_[0]"), false);
    DatenBase* c = st->GetDB(knoten + QStringLiteral("\\Gef0024_[1]"), false);
    // The breakdown under Gef0046_ goes only when the node's own table for this index is missing:
    // Gef0024_[0] for index 2, Gef0024_[1] for index 3.
    if (a && ((m_Index == 2 && !b) || (m_Index == 3 && !c))) {
        delete a; // the deletion clears the owner's link
        if (DatenBase* e46 = st->GetDB(knoten + QStringLiteral("\\Gef0046_"), false)) {
            e46->Get_U();
            e46->Rechnung();
        }
    }
}

int Gef0024_::berechneZeitanteil(double& prozent)
{
    Steuer* st = GetSteuerPtr(-1);
    auto* lf = st ? dynamic_cast<GefLf01_*>(st->GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1]\\GefLf01_"), false))
                  : nullptr;
    // The member is left alone and its present value handed out; when Rechnung calls, that is the
    // 0 it has just set.
    if (!lf) {
        prozent = gef24_Zeitanteil;
        return -1;
    }
    double p = 0.0;
    if (!lf->getWJAnteilProzent(p)) {
        gef24_Zeitanteil = 0.0;
        prozent = 0.0;
        return 0;
    }
    gef24_Zeitanteil = p;
    prozent = p;
    return 1;
}

int Gef0024_::Rechnung(int)
{
    EuroType s1, s2;
    gef24_Zeitanteil = 0.0;
    // Comes before belegung(), which copies the decoded members and so decides the branch taken
    // below.
    calcIDundIndex(0);
    const Gef0024Slots s = belegung();
    if (s.landwirtschaft()) {
        double z = 0.0;
        berechneZeitanteil(z);
        z = gef24_Zeitanteil;
        // The receipts rounded down, the expenses up, each partner's part
        // on its own.
        const int r = m_Index == 2 ? 0 : 1;
        // Both maps add to s2 alone, the first through t1 and the second through t2, each with the
        // other input empty. s1 is not stored for agriculture, so gef24_Insgesamt keeps its value.
        EuroType t1, t2;
        for (const EuroType& a : qAsConst(m_mapAnteil)) {
            gefProzentAnteil(a, t1, EuroType(), t2, z, r);
            s2 += t1;
        }
        for (const EuroType& b : qAsConst(m_mapBetragP8B)) {
            gefProzentAnteil(EuroType(), t1, b, t2, z, r);
            s2 += t2;
        }
    } else if (s.einzelbetrag()) {
        for (const EuroType& a : qAsConst(m_mapAnteil))
            s1 += a;
    } else {
        // Here s2 is a balance: p8b amounts of 300 and 200 less a pauschBA amount of 25 give 475.
        // It can fall below 0.
        for (const EuroType& h : qAsConst(m_mapBetragHEV))
            s1 += h;
        for (const EuroType& p : qAsConst(m_mapBetragP8B))
            s2 += p;
        for (const EuroType& f : qAsConst(m_mapBetragPauschBA))
            s2 -= f;
    }
    titeltyp = getTitelTyp();
    if (!s.landwirtschaft()) {
        // The factor is four tenths, whatever the name suggests: 1000 gives 400. It is taken from
        // gef24_BetragHEV, not from the sum over the partners.
        gef24_Betrag50P = (gef24_BetragHEV * 4.0 / 10.0).RundenAuf2(0);
        gef24_Insgesamt = s1;
    }
    gef24_Insgesamt2 = s2;
    return 0;
}

bool Gef0024_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0024_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0024_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0024_*>(target);
    auto* s = dynamic_cast<Gef0024_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

int Gef0024_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    // An item built while the case is open (added, or laid by the load
    // where the partners hold values for it) starts from what the partners
    // hold, not from an empty copy that its dialog would write back.
    if (calcIDundIndex(0)) {
        ladeBeteiligtenWerte();
        Rechnung();
    }
    // Needed for a record without a Variante, where Rechnung has not run; the type is then 0.
    titeltyp = getTitelTyp();
    return titeltyp;
}

int Gef0024_::UpdateAfterLoading(unsigned long)
{
    if (vari == 0)
        return 0;
    calcIDundIndex(0);
    // Rechnung sums the maps alone, so they have to be filled from the partners first.
    ladeBeteiligtenWerte();
    Rechnung();
    return 0;
}

void Gef0024_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    // For these two values of GetDatenVorjahr the Variante is taken back to 0. UpdateAfterLoading
    // passes over a record whose vari is 0, so no partner amounts are loaded for it.
    if (vorjahr == 1 || vorjahr == 2)
        SetVariante(0);
}

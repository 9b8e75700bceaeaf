// The root's recalculation: the kind of declaration and the objects of the
// other kind, the profit period and the amounts taken over from the host's
// profit modules, the financial year of agriculture and forestry, the
// partners' shares, the distribution of every income item among the
// partners, the partners' totals by income kind and the per-partner
// result tables.

#include "gefbaum.h"

#include "arraydlist.h"
#include "einkbase.h"
#include "einkunftscodes.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gef0060.h"
#include "gefergebnis.h"
#include "gefverteilung.h"
#include "geflf01.h"
#include "global.h"
#include "hoststub.h"
#include "varread.h"

#include <cmath>
#include <QHash>
#include <QSet>

#include <limits>
#include <list>
#include <vector>

namespace {

// ===== kinds of declaration ==================================================

/// GesellschaftsTyp: a partnership or community with partners.
constexpr int MIT_BETEILIGTEN = 1;
/// GesellschaftsTyp: the separate determination of a single proprietor.
constexpr int EINZELUNTERNEHMER = 2;

/// Whether an object found for deletion is of the class the deletion names.
using Klassenpruefung = bool (*)(const DatenBase*);

template <class T>
bool istKlasse(const DatenBase* d)
{
    return dynamic_cast<const T*>(d) != nullptr;
}

/// A form of the tree that the kind of declaration decides about. Forms
/// whose data classes the library does not (yet) hold are recognised by
/// their registered class name.
struct Loeschziel {
    DatenBase** link;
    const char* klasse;
    Klassenpruefung pruefung;
};

bool istVonKlasse(const DatenBase* d, const char* klasse, Klassenpruefung pruefung)
{
    if (!d)
        return false;
    return pruefung ? pruefung(d) : d->className() == QLatin1String(klasse);
}

/// Deletes a child of the root through its virtual destructor and clears
/// the link at once, also when the child was linked without a connection.
void loescheKind(const Loeschziel& z)
{
    DatenBase* d = *z.link;
    if (!istVonKlasse(d, z.klasse, z.pruefung))
        return;
    delete d;
    *z.link = nullptr;
}

/// Deletes an object of the host's other modules found by its path.
void loescheModulobjekt(Gef_& w, const char* pfad, const char* klasse, Klassenpruefung pruefung)
{
    DatenBase* d = w.GetDB(QString::fromLatin1(pfad), false, true, false, false);
    if (istVonKlasse(d, klasse, pruefung))
        delete d;
}

void uebernehmeVerlustbeschraenkung(Gef_& w, const Gef0001_& allg)
{
    w.hatP15a = allg.gef1_Par15a;
    w.hatP15b = allg.gef1_Par15b;
}

/// The host-wide setting can force either kind of declaration; the objects
/// of the other kind go with the switch.
void setzeErklaerungsart(Gef_& w)
{
    // A temporary copy shares the original's children: it never deletes them.
    const bool darfLoeschen = !w.isGenTemp();
    bool geloescht = false;

    if (GetGlobal()->WelcherFreibetrag() == 2 && w.GesellschaftsTyp == EINZELUNTERNEHMER) {
        w.GesellschaftsTyp = MIT_BETEILIGTEN;
        if (auto* allg = dynamic_cast<Gef0001_*>(w.Gef0001_Ptr)) {
            allg->gef1_Gesellschaftsform = Gef0001_::GESELLSCHAFT;
            allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_SCHLUESSEL;
            uebernehmeVerlustbeschraenkung(w, *allg);
        }
        if (darfLoeschen) {
            // The single proprietor's profit modules of the host, then the
            // foreign income.
            loescheModulobjekt(w, "Fb_[M]\\Fb0001_", "Fb0001_", &istKlasse<Fb0001_>);
            loescheModulobjekt(w, "Ge_[M]\\Ge0001_", "Ge0001_", &istKlasse<Ge0001_>);
            loescheModulobjekt(w, "Lf_[M]\\Lf0001_", "Lf0001_", &istKlasse<Lf0001_>);
            loescheKind({&w.Gef0080_Ptr, "Gef0080_", nullptr});
            geloescht = true;
        }
    }

    if (GetGlobal()->WelcherFreibetrag() == 3 && w.GesellschaftsTyp == MIT_BETEILIGTEN) {
        w.GesellschaftsTyp = EINZELUNTERNEHMER;
        w.VerteilungsArt = false;
        if (auto* allg = dynamic_cast<Gef0001_*>(w.Gef0001_Ptr)) {
            allg->gef1_Gesellschaftsform = Gef0001_::EINZELUNTERNEHMEN;
            allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_SCHLUESSEL;
            uebernehmeVerlustbeschraenkung(w, *allg);
        }
        if (darfLoeschen) {
            // Everything that only a partnership has. The general data, the
            // authorised recipient, the second donations form, the deviating
            // distribution and the host objects stay.
            const Loeschziel ziele[] = {
                {&w.Gef0004_Ptr, "Gef0004_", &istKlasse<Gef0004_>},
                {&w.Gef0040_Ptr[0], "Gef0040_", nullptr},
                {&w.Gef0040_Ptr[1], "Gef0040_", nullptr},
                {&w.Gef0040_Ptr[2], "Gef0040_", nullptr},
                {&w.Gef0019_Ptr, "Gef0019_", nullptr},
                {&w.Gef0071_Ptr, "Gef0071_", nullptr},
                {&w.Gef0080_Ptr, "Gef0080_", nullptr},
                {&w.Gef0005_Ptr, "Gef0005_", nullptr},
                {&w.Gef0006_Ptr, "Gef0006_", nullptr},
                {&w.Gef0008_Ptr, "Gef0008_", &istKlasse<Gef0008_>},
                {&w.Gef0060_Ptr, "Gef0060_", &istKlasse<Gef0060_>},
                {&w.Gef0009b_Ptr, "Gef0009b_", nullptr},
                {&w.GefKv03_Ptr, "GefKv03_", nullptr},
                {&w.GefSa04_Ptr, "GefSa04_", nullptr},
            };
            for (const Loeschziel& z : ziele)
                loescheKind(z);
            geloescht = true;
        }
    }

    // The caches may point to forms that are gone, and to their items.
    if (geloescht)
        w.setUpdateAlleEinkuenfte();
}

// ===== profit period and the amounts of the single proprietor ===============

/// The four amounts a profit module of the host hands over, by the name of
/// the quantity after the module's prefix.
const char* const kGewinngroessen[4] = {"_Ueberentnahme", "_SchuldzinsenFinanzierung", "_Par7g1", "_Par7g2"};

struct Gewinnquelle {
    const char* pfad;
    const char* praefix;
};

/// The host's profit modules of a single proprietor, in the order they are
/// added.
const Gewinnquelle kGewinnquellen[] = {
    {"Ge_[M]\\Ge0001_\\Eue0001_[0]", "eue1"}, {"Ge_[M]\\Ge0001_\\Eue0001_[1]", "eue1"},
    {"Ge_[M]\\Ge0001_\\Ge0002_", "ge2"},      {"Fb_[M]\\Fb0001_\\Eue0001_[0]", "eue1"},
    {"Fb_[M]\\Fb0001_\\Eue0001_[1]", "eue1"}, {"Fb_[M]\\Fb0001_\\Eue0001_[2]", "eue1"},
    {"Lf_[M]\\Lf0001_", "lf1"},
};

void uebernehmeAllgemeineDaten(Gef_& w)
{
    auto* allg = dynamic_cast<Gef0001_*>(w.Gef0001_Ptr);
    if (!allg) {
        w.VerteilungsArt = false;
        return;
    }
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    const zDate jahresEnde = DateHelper::fromDMYtoDate(31, 12, jahr);

    if (w.GesellschaftsTyp == MIT_BETEILIGTEN) {
        w.GewinnermittlungsZeitraum = allg->gef1_GewinnermittlungsZeitraum;
        // A financial year of agriculture that ends with the calendar year
        // is no deviating one.
        w.EndeGewinnermittlungszeitraumLF =
            allg->gef1_endeGewinnermittlungszeitraumLF != jahresEnde ? allg->gef1_endeGewinnermittlungszeitraumLF
                                                                     : zDate();
    } else {
        w.GewinnermittlungsZeitraum = rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), jahresEnde);
        w.EndeGewinnermittlungszeitraumLF = zDate();
    }

    if (w.GesellschaftsTyp != EINZELUNTERNEHMER) {
        allg->gef1_Gesellschaftsform = Gef0001_::GESELLSCHAFT;
        return;
    }
    allg->gef1_Gesellschaftsform = Gef0001_::EINZELUNTERNEHMEN;
    EuroType* const ziel[4] = {&allg->gef13_SaldoNachP4Abs4a, &allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter,
                               &allg->gef13_InvestAbzugP7gA1, &allg->gef13_InvestAbzugP7gA2};
    for (EuroType* z : ziel)
        *z = EuroType(0, 8);
    allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_SCHLUESSEL;
    w.VerteilungsArt = false;
    for (const Gewinnquelle& q : kGewinnquellen) {
        DatenBase* d = w.GetDB(QString::fromLatin1(q.pfad), false, true, false, false);
        if (!d)
            continue;
        // Whole euros only, each amount cut before it is added.
        for (int r = 0; r < 4; ++r)
            *ziel[r] += getVarEuro(d, QLatin1String(q.praefix) + QLatin1String(kGewinngroessen[r])).RundenAb(0, 0);
    }
}

/// The financial year that the agriculture form's time shares refer to.
void setzeWirtschaftsjahrLF(Gef_& w)
{
    w.istSonderfall_LundF = 0;
    DatenBase* lf = w.Gef0040_Ptr[1];
    DatenBase* unterformular = lf ? lf->GetDB(QStringLiteral("GefLf01_"), false, true, false, false) : nullptr;
    if (!unterformular)
        return;
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    const zDate ende = w.EndeGewinnermittlungszeitraumLF;
    rsPeriod wirtschaftsjahr;
    if (ende.isValid() && ende != DateHelper::fromDMYtoDate(31, 12, jahr)) {
        wirtschaftsjahr = GefLf01_::wirtschaftsjahrNach(ende);
        if (w.Gef0004_Ptr)
            w.istSonderfall_LundF = 1;
    } else {
        wirtschaftsjahr = GefLf01_::wirtschaftsjahrFuerSteuerjahr(w.GewinnermittlungsZeitraum, jahr);
    }
    if (Variable* v = unterformular->getVar(QStringLiteral("geflf1_Wirtschaftsjahrperiod")))
        v->value().setPeriod(wirtschaftsjahr);
}

// ===== shares ===============================================================

/// Brings the partners' share periods and overall shares up to date when a
/// request is pending. Returns the number of partner positions.
int aktualisiereAnteile(Gef_& w)
{
    auto* liste = dynamic_cast<Gef0004_*>(w.Gef0004_Ptr);
    if (!liste)
        return 0;
    // A profit period not known yet (the general data not updated yet on
    // a load) says nothing about the share periods.
    const bool zeitraumBekannt =
        w.GewinnermittlungsZeitraum.getVon().isValid() && w.GewinnermittlungsZeitraum.getBis().isValid();
    // Every partner's presence is taken from the list's profit period: one
    // that becomes known or changes leaves the presence of every share
    // period to be taken anew, and the shares with it.
    const bool zeitraumNeu = zeitraumBekannt && liste->gef4_GewinnermittlungsZeitraum != w.GewinnermittlungsZeitraum;
    liste->gef4_GewinnermittlungsZeitraum = w.GewinnermittlungsZeitraum;
    if (!liste->Gef0004a_Arr)
        return 0;
    // Share periods made for another profit period (one changed without the
    // general data's dialog, or in a case saved so) would weight the shares
    // by days outside it: they are brought in line as a change of the
    // profit period is, and the shares are computed anew. A temporary copy
    // leaves the partners to the original.
    if (!w.isGenTemp() && zeitraumBekannt && !liste->deckenAnteilszeitraeume(w.GewinnermittlungsZeitraum)) {
        w.folgeGewinnermittlungszeitraum(w.GewinnermittlungsZeitraum);
    }

    auto* zeitraeume = dynamic_cast<Gef0060_*>(w.Gef0060_Ptr);
    if (zeitraeume) {
        zeitraeume->gef60_manuelleEingabe = w.VerteilungsArt;
        liste->gef4_manuelleAnteile = zeitraeume->gef60_manuelleEingabe;
    } else {
        liste->gef4_manuelleAnteile = false;
    }
    const int n = liste->Gef0004a_Arr->Dim();
    if (w.AnteilsNeuberechnung == 0) {
        if (n != w.anzBetOld || liste->anzFehlerhafteAnteile > 0)
            w.AnteilsNeuberechnung = 4;
        else if (zeitraumNeu)
            w.AnteilsNeuberechnung = 1;
        if (zeitraeume && zeitraeume->gef60_BeteiligterAnteilNeedRecalc == 1) {
            w.AnteilsNeuberechnung = 8;
            zeitraeume->gef60_BeteiligterAnteilNeedRecalc = 0;
        }
    }
    w.anzBetOld = n;
    // A temporary copy keeps the request for a later run.
    if (w.isGenTemp() || w.AnteilsNeuberechnung == 0)
        return n;
    // The shares are taken with every partner's presence as the entry and
    // exit records give it now, also when the edit that asked for the new
    // shares was made after the partners' own recalculation.
    liste->aktualisiereAnwesenheiten();
    if (w.AnteilsNeuberechnung == 4 &&
        ((!liste->hatEinOderAustritt(zDate()) && !zeitraeume) || liste->anzFehlerhafteAnteile > 0)) {
        // A changed number of partners without any dates, or shares that
        // could not be read: every partner gets an equal share.
        liste->setzeGleicheAnteile();
        liste->anzFehlerhafteAnteile = 0;
    }
    liste->berechneGesamtanteile();
    w.AnteilsNeuberechnung = 0;
    return n;
}

// ===== distribution =========================================================

void leere(CEinkunftDynList& l)
{
    qDeleteAll(*l.liste());
    l.liste()->clear();
}

/// a + b in units of 10^-8, with the clamping (and the log) of the sum of
/// two amounts where it leaves the range: the loops over partners and items
/// add up plain units this way.
inline qint64 einheitenSumme(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_add_overflow(a, b, &r) || r == std::numeric_limits<qint64>::min())
        return (EuroType::fromUnits(a) + EuroType::fromUnits(b)).units();
    return r;
}

__extension__ typedef unsigned __int128 quint128;

/// The exact amount of a share: the amount times the factor to 10^-16 euro.
/// A product outside the range of an amount is the product to 10^-8, with
/// its clamping (and its log).
inline EuroFein exakterAnteil(const EuroType& betrag, const EuroFaktor& faktor)
{
    EuroFein x;
    if (betrag.fineProduct(faktor, &x))
        return x;
    return EuroFein((betrag * faktor).units()) * EuroType::kFinePerUnit;
}

/// The exact amount of an equal share per head: the amount divided by the
/// number of heads to 10^-16 euro, half away from zero there.
inline EuroFein exakterAnteil(const EuroType& betrag, int koepfe)
{
    const EuroFein zaehler = EuroFein(betrag.units()) * EuroType::kFinePerUnit;
    const EuroFein betragZaehler = zaehler < 0 ? -zaehler : zaehler;
    EuroFein q = betragZaehler / koepfe;
    if (betragZaehler % koepfe * 2 >= koepfe)
        ++q;
    return zaehler < 0 ? -q : q;
}

/// The rounding of one item's shares: each share is rounded commercially to
/// cents (whole euros for items with 0x1000), and the rounding differences
/// are carried over the partners in the order of the walk; whenever the
/// carry comes within 10^-8 of one unit, that unit goes to the partner at
/// hand. The shares are carried as their exact products (to 10^-16), so
/// when the shares add up to 1 the rounded shares add up to the item's
/// amount, and each unit goes to the partner at which the carry reaches it.
///
/// The shares themselves are binary numbers: a share that takes the rest
/// to 1 (1 minus the sum of the others) may lie beside its decimal value
/// by the rounding of that sum, at most one binary digit of the 53 per
/// share added. The unit also moves when the carry falls short of it by no
/// more than that, taken on the amounts walked; for cents and amounts of
/// ordinary size this is far below 10^-16.
class Rundung {
public:
    explicit Rundung(int flag)
        : m_ganzeEuro((flag & EinkunftGanzeEuro) != 0), m_einheit(m_ganzeEuro ? kEuro : kCent),
          m_einheitFein(m_einheit * EuroType::kFinePerUnit)
    {
    }

    /// The rounded share, in units of 10^-8, of an exact share in units of
    /// 10^-16.
    qint64 naechster(EuroFein x)
    {
        const bool negativ = x < 0;
        qint64 gerundet;
        // What the exact share holds beyond the rounded one, in 10^-16: at
        // most half a unit (near the limit of the range, a unit), so the
        // carry fits 64 bits.
        qint64 rest;
        double betrag;
        if (x > -kGrenzeFein && x < kGrenzeFein) {
            // Half away from zero to whole multiples of the unit. A unit is
            // a whole number of 10^-8, so the half is reached exactly when
            // the magnitude cut to 10^-8 reaches it.
            const quint128 m = quint128(negativ ? -x : x);
            const qint64 abgeschnitten = durchZehnHochAcht(m);
            const qint64 r =
                m_ganzeEuro ? kaufmaennisch<kEuro>(abgeschnitten) : kaufmaennisch<kCent>(abgeschnitten);
            // The part below 10^-8, taken modulo 2^64, where it is exact.
            const qint64 darunter = qint64(quint64(m) - quint64(abgeschnitten) * quint64(EuroType::kFinePerUnit));
            rest = (abgeschnitten - r) * EuroType::kFinePerUnit + darunter;
            if (negativ)
                rest = -rest;
            gerundet = negativ ? -r : r;
            betrag = double(abgeschnitten);
        } else {
            // Within one euro of the limit of the range the amount's own
            // rounding clamps.
            const qint64 einheiten = qint64(x / EuroType::kFinePerUnit);
            gerundet = EuroType::fromUnits(einheiten).Runden(m_ganzeEuro ? 0 : 2, 0).units();
            rest = qint64(x - EuroFein(gerundet) * EuroType::kFinePerUnit);
            betrag = std::fabs(double(einheiten));
        }
        m_uebertrag += rest;
        m_summeBetraege += betrag;
        ++m_anzahl;
        // The allowance is at most a quarter of a unit: a carry within half
        // a unit of zero moves nothing.
        if (m_uebertrag < m_einheitFein / 2 && m_uebertrag > -m_einheitFein / 2)
            return gerundet;
        const qint64 spielraum = spielraumFein();
        if (m_uebertrag >= m_einheitFein - spielraum) {
            m_uebertrag -= m_einheitFein;
            return einheitenSumme(gerundet, m_einheit);
        }
        if (m_uebertrag <= -m_einheitFein + spielraum) {
            m_uebertrag += m_einheitFein;
            return einheitenSumme(gerundet, -m_einheit);
        }
        return gerundet;
    }

private:
    static constexpr qint64 kEuro = EuroType::kUnitsPerEuro;
    static constexpr qint64 kCent = EuroType::kUnitsPerEuro / 100;
    static constexpr EuroFein kGrenzeFein =
        EuroFein(EuroType::kMaxUnits - EuroType::kUnitsPerEuro) * EuroType::kFinePerUnit;

    /// The carry that falls short of a unit by no more than this moves the
    /// unit: 10^-8 euro, and one binary digit in 2^52 of the amounts walked
    /// for each share walked; at most a quarter of the unit. In 10^-16 euro.
    qint64 spielraumFein() const
    {
        const double s = double(EuroType::kFinePerUnit) * (1.0 + m_summeBetraege * double(m_anzahl) * 0x1p-52);
        const double viertel = double(m_einheitFein / 4);
        return qint64(s < viertel ? s : viertel);
    }

    /// Half away from zero to whole multiples of the unit; the unit is a
    /// constant, so the division is a multiplication.
    template <qint64 E>
    static qint64 kaufmaennisch(qint64 x)
    {
        const qint64 betrag = x < 0 ? -x : x;
        qint64 q = betrag / E;
        const qint64 rest = betrag % E;
        if (rest >= E - rest)
            ++q;
        return (x < 0 ? -q : q) * E;
    }

    /// n / 10^8, cut, for n below 2^90 (the magnitude of any amount in
    /// 10^-16): by 2^8, then by 5^8 in steps of 32 bits, each a 64-bit
    /// division by a constant instead of a 128-bit one.
    static qint64 durchZehnHochAcht(quint128 n)
    {
        constexpr quint64 kFuenfHochAcht = 390625;
        const quint128 m = n >> 8;
        const quint64 oben = quint64(m >> 64); // below 2^18, so below 5^8
        const quint64 mitte = (oben << 32) | quint64((m >> 32) & 0xffffffffu);
        const quint64 unten = ((mitte % kFuenfHochAcht) << 32) | quint64(m & 0xffffffffu);
        return qint64(((mitte / kFuenfHochAcht) << 32) + unten / kFuenfHochAcht);
    }

    bool m_ganzeEuro;
    qint64 m_einheit;
    qint64 m_einheitFein;
    qint64 m_uebertrag = 0;
    /// The amounts of the shares walked in 10^-8, without their signs, and
    /// their number.
    double m_summeBetraege = 0.0;
    qint64 m_anzahl = 0;
};

bool wirdVerteilt(const Einkunft& e) { return !e.betrag.isZero() || (e.flag & EinkunftAuchBeiNull); }

/// A stored item list while the deviating distribution works on it: the
/// same removals and replacements as the list's own, with the same order
/// as result, each in constant time.
///
/// Removing an item makes the items after it come first and those before
/// it last, and an added item goes last. Read as a ring, an item therefore
/// only leaves or joins the ring, the others keep their neighbours, and the
/// start of the ring moves to the item after a removed one. The ring is a
/// linked list with its start marked, and its items are found by code. The
/// items go back into the stored list, in order, when the work is done.
class Arbeitsliste {
public:
    explicit Arbeitsliste(CEinkunftDynList& liste) : m_liste(&liste)
    {
        QVector<Einkunft*>& v = *liste.liste();
        m_nachCode.reserve(v.size());
        for (Einkunft* e : qAsConst(v)) {
            const Knoten k = m_ring.insert(m_ring.end(), e);
            if (e)
                merke(e->id, k);
        }
        v.clear();
        m_start = m_ring.begin();
    }
    ~Arbeitsliste()
    {
        QVector<Einkunft*>& v = *m_liste->liste();
        v.reserve(v.size() + int(m_ring.size()));
        if (!m_ring.empty()) {
            Knoten k = m_start;
            do {
                v.append(*k);
                k = weiter(k);
            } while (k != m_start);
        }
    }
    Arbeitsliste(const Arbeitsliste&) = delete;
    Arbeitsliste& operator=(const Arbeitsliste&) = delete;

    /// Removes (and destroys) the first item with the code, if any.
    void entferne(quint32 code)
    {
        const auto it = m_nachCode.find(code);
        if (it == m_nachCode.end())
            return;
        const Knoten k = it->anzahl == 1 ? it->knoten : ersterAbStart(code);
        const bool einzig = m_ring.size() == 1;
        const Knoten danach = weiter(k);
        delete *k;
        m_ring.erase(k);
        m_start = einzig ? m_ring.end() : danach;
        if (--it->anzahl == 0)
            m_nachCode.erase(it);
        else if (it->anzahl == 1)
            it->knoten = ersterAbStart(code);
    }

    /// Adds a copy of the item last, replacing the first item of its code;
    /// an item with code 0 is not added.
    void fuegeHinzu(const Einkunft& e)
    {
        if (e.id == 0)
            return;
        auto* neu = new Einkunft(e);
        entferne(neu->id);
        Knoten k;
        if (m_ring.empty()) {
            k = m_ring.insert(m_ring.end(), neu);
            m_start = k;
        } else {
            k = m_ring.insert(m_start, neu); // just before the start: last
        }
        merke(neu->id, k);
    }

private:
    using Knoten = std::list<Einkunft*>::iterator;
    /// The items of one code: how many, and the item itself while it is
    /// the only one.
    struct ProCode {
        Knoten knoten;
        int anzahl = 0;
    };

    void merke(quint32 code, Knoten k)
    {
        ProCode& p = m_nachCode[code];
        if (++p.anzahl == 1)
            p.knoten = k;
    }

    Knoten weiter(Knoten k)
    {
        ++k;
        return k == m_ring.end() ? m_ring.begin() : k;
    }

    /// The first item with the code from the start of the ring; the code
    /// must be in the ring.
    Knoten ersterAbStart(quint32 code)
    {
        Knoten k = m_start;
        while (!*k || (*k)->id != code)
            k = weiter(k);
        return k;
    }

    CEinkunftDynList* m_liste;
    std::list<Einkunft*> m_ring;
    Knoten m_start;
    QHash<quint32, ProCode> m_nachCode;
};

/// Gives a partner's copy of a caption the item's caption. `bekannt` is a
/// caption found equal before: a copy that shares its text, or the item's,
/// is left as it is without comparing the characters.
inline void uebernehmeText(QString& kopie, const QString& text, QString& bekannt)
{
    if (kopie.isSharedWith(text) || (!bekannt.isNull() && kopie.isSharedWith(bekannt)))
        return;
    if (kopie == text)
        bekannt = kopie;
    else
        kopie = text;
}

/// Whether a list holds exactly the items' codes, in their order.
bool gleicheCodefolge(const QVector<Einkunft*>& liste, const QVector<const Einkunft*>& posten)
{
    if (liste.size() != posten.size())
        return false;
    for (int j = 0; j < liste.size(); ++j)
        if (!liste.at(j) || liste.at(j)->id != posten.at(j)->id)
            return false;
    return true;
}

/// A partner's totals by income kind (1 to 12 by the kind number of the
/// code) and overall, added up item by item in the order of the items, in
/// units of 10^-8.
class Artsummen {
public:
    /// Adds the partner's amount of the item as the item's flags say.
    void zu(const Einkunft& e, qint64 betrag)
    {
        const unsigned k = einkunftsartziffer(e.id);
        // A code without a kind of its own counts in the overall total only.
        qint64* summeArt = (k >= 1 && k <= 12) ? &m_art[k] : nullptr;
        auto plus = [&](qint64 x) {
            m_gesamt = einheitenSumme(m_gesamt, x);
            if (summeArt)
                *summeArt = einheitenSumme(*summeArt, x);
        };
        if (!(e.flag & EinkunftNichtInSumme))
            plus(betrag);
        if (e.flag == EinkunftTeileinkuenfte)
            plus(-(EuroType::fromUnits(betrag) * 4.0 / 10.0).units());
        else if (e.flag == EinkunftAbzugVonSummen)
            plus(-betrag);
    }

    /// The partner's totals: rental, capital with foreign income and
    /// creditable taxes, self-employment, trade, agriculture, other, overall.
    void schreibe(Gef0004a_& b) const
    {
        auto euro = [](qint64 u) { return EuroType::fromUnits(u); };
        b.gef4a_LaufendeEinkuenfte_VV = euro(m_art[1]);
        b.gef4a_LaufendeEinkuenfte_KV = euro(m_art[2]) + euro(m_art[6]) + euro(m_art[8]);
        b.gef4a_LaufendeEinkuenfte_SE = euro(m_art[3]);
        b.gef4a_LaufendeEinkuenfte_GE = euro(m_art[4]);
        b.gef4a_LaufendeEinkuenfte_FW = euro(m_art[5]);
        b.gef4a_LaufendeEinkuenfte_SONST = euro(m_art[7]);
        b.LaufendeEinkuenfte = euro(m_gesamt);
    }

private:
    qint64 m_art[13] = {};
    qint64 m_gesamt = 0;
};

/// The parts of the items that per-partner distribution tables split: for
/// each such item code the amount the tables split and each partner's part
/// of it (by the partner's position), in units of 10^-8. A row of a partner
/// who is not in the list counts for nobody: its part stays with the key.
class Tabellenteile {
public:
    Tabellenteile(Gef_& w, const QVector<Gef0004a_*>& beteiligte)
    {
        QVector<EinkunftAufteilung> aufteilungen;
        for (CEinkunftBasis* f : *w.getEinkuenfteListe())
            f->tabellenAufteilungen(aufteilungen);
        if (aufteilungen.isEmpty())
            return;
        QHash<unsigned, int> position;
        position.reserve(beteiligte.size());
        for (int i = 0; i < beteiligte.size(); ++i)
            if (const Gef0004a_* b = beteiligte.at(i))
                position.insert(b->gef4a_laufendeNummer, i);
        for (const EinkunftAufteilung& a : qAsConst(aufteilungen)) {
            const auto* t = dynamic_cast<const GefVerteilungstabelle*>(a.tabelle);
            if (!t || a.id == 0)
                continue;
            auto it = m_nachCode.constFind(a.id);
            const int k = it != m_nachCode.constEnd() ? *it : int(m_summe.size());
            if (k == int(m_summe.size())) {
                m_nachCode.insert(a.id, k);
                m_summe.push_back(0);
                m_teil.emplace_back(size_t(beteiligte.size()), 0);
            }
            const TabListeSum& zeilen = t->tabellenDaten;
            for (int r = 0; r < zeilen.getNumRows(); ++r) {
                const int i = position.value(zeilen.data(r, Anteilstabelle::NUMMER).toUInt(), -1);
                if (i < 0)
                    continue;
                const qint64 x = t->partnerteil(r).units();
                m_teil[size_t(k)][size_t(i)] = einheitenSumme(m_teil[size_t(k)][size_t(i)], x);
                m_summe[size_t(k)] = einheitenSumme(m_summe[size_t(k)], x);
            }
        }
    }

    /// The index of the code's parts, -1 where no table splits the item.
    int index(quint32 code) const { return m_nachCode.value(code, -1); }
    /// What the tables of index k split, and partner i's part of it.
    qint64 summe(int k) const { return m_summe[size_t(k)]; }
    qint64 teil(int k, int i) const { return m_teil[size_t(k)][size_t(i)]; }
    /// Whether a table gives any partner a part of index k.
    bool hatTeile(int k) const
    {
        for (qint64 x : m_teil[size_t(k)])
            if (x != 0)
                return true;
        return false;
    }

private:
    QHash<quint32, int> m_nachCode;
    std::vector<qint64> m_summe;
    std::vector<std::vector<qint64>> m_teil;
};

/// The index of the table parts of each item to distribute (-1: none); an
/// item whose code came before takes none, so that the parts count once.
std::vector<int> tabellenIndizes(const QVector<const Einkunft*>& verteilt, const Tabellenteile& tabellen)
{
    std::vector<int> index(size_t(verteilt.size()), -1);
    QSet<quint32> gesehen;
    for (int j = 0; j < verteilt.size(); ++j) {
        const quint32 code = verteilt.at(j)->id;
        if (!gesehen.contains(code)) {
            index[size_t(j)] = tabellen.index(code);
            gesehen.insert(code);
        }
    }
    return index;
}

/// Whether the item goes to the partners: an amount, the mark to
/// distribute it even at zero, or a table that gives a partner a part.
bool wirdVerteilt(const Einkunft& e, const Tabellenteile& tabellen)
{
    if (wirdVerteilt(e))
        return true;
    const int k = tabellen.index(e.id);
    return k >= 0 && tabellen.hatTeile(k);
}

/// Every partner gets its share of every item in its computed-share list;
/// amounts entered by hand are discarded. Partner by partner, with one
/// carry per item: each item's carry still runs over the partners in list
/// order, and each partner's record and lists are visited once.
///
/// With `summen`, each partner's totals by kind are added up on the way,
/// at position i for partner i: for items of unique codes they are the
/// totals that a search of the partner's lists would give afterwards (an
/// item that is not distributed has no share and adds nothing).
void verteileNormal(const QVector<Gef0004a_*>& beteiligte, const QVector<Einkunft*>& posten, bool gleicheAnteile,
                    const Tabellenteile& tabellen, std::vector<Artsummen>* summen = nullptr)
{
    if (summen)
        summen->assign(size_t(beteiligte.size()), Artsummen());
    int aktive = 0;
    for (const Gef0004a_* b : beteiligte)
        aktive += (b && b->gef4a_isAktiv) ? 1 : 0;
    QVector<const Einkunft*> verteilt;
    std::vector<Rundung> rundung;
    verteilt.reserve(posten.size());
    rundung.reserve(size_t(posten.size()));
    for (const Einkunft* e : posten) {
        if (!wirdVerteilt(*e, tabellen))
            continue;
        verteilt.append(e);
        rundung.emplace_back(e->flag);
    }
    // Of an item that tables split, what they leave goes by the key.
    const std::vector<int> tabelle = tabellenIndizes(verteilt, tabellen);
    std::vector<EuroType> nachSchluessel(size_t(verteilt.size()));
    for (int j = 0; j < verteilt.size(); ++j) {
        const int k = tabelle[size_t(j)];
        nachSchluessel[size_t(j)] =
            k < 0 ? verteilt.at(j)->betrag : verteilt.at(j)->betrag - EuroType::fromUnits(tabellen.summe(k));
    }
    // Per item a caption known to equal the item's: the partners' copies
    // mostly share it, which a pointer comparison finds.
    QVector<QString> texte(verteilt.size());
    for (int i = 0; i < beteiligte.size(); ++i) {
        Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        Artsummen* summe = summen ? &(*summen)[size_t(i)] : nullptr;
        for (int l = 0; l < 2; ++l)
            leere(b->einkunftsListe(l));
        // The list of the last run holds the same codes in the same order as
        // a rule: its items then take the new amounts in place.
        QVector<Einkunft*>& ziel = *b->Berechnete_Anteil_Liste.liste();
        const bool gleicheCodes = gleicheCodefolge(ziel, verteilt);
        if (!gleicheCodes) {
            leere(b->Berechnete_Anteil_Liste);
            ziel.reserve(verteilt.size());
        }
        // The share read once into its decimal form for all items.
        const EuroFaktor anteil(b->Berechneter_Anteil);
        const bool aktiv = b->gef4a_isAktiv;
        for (int j = 0; j < verteilt.size(); ++j) {
            const Einkunft* e = verteilt.at(j);
            const EuroType& betrag = nachSchluessel[size_t(j)];
            EuroFein exakt = 0;
            if (!gleicheAnteile)
                exakt = exakterAnteil(betrag, anteil);
            else if (aktiv)
                // Equal shares per head go to the active partners only.
                exakt = exakterAnteil(betrag, aktive);
            qint64 gerundet = rundung[size_t(j)].naechster(exakt);
            if (const int k = tabelle[size_t(j)]; k >= 0)
                gerundet = einheitenSumme(gerundet, tabellen.teil(k, i));
            if (summe)
                summe->zu(*e, gerundet);
            if (!gleicheCodes) {
                ziel.append(new Einkunft(e->id, EuroType::fromUnits(gerundet), e->text, 0));
                continue;
            }
            Einkunft* z = ziel.at(j);
            z->betrag = EuroType::fromUnits(gerundet);
            uebernehmeText(z->text, e->text, texte[j]);
            z->flag = 0;
        }
    }
}

/// Amounts entered by hand per partner and code stay; what remains of an
/// item goes to the partners without a hand amount by their shares. An
/// item nobody entered by hand is distributed by the shares alone. A
/// partner without a hand amount of an item that tables split gets his
/// parts of the tables beside his share of what they leave.
///
/// Partner by partner: a first walk sums the hand amounts and the shares
/// of the others per item, a second one writes each partner's lists, with
/// one carry per item that runs over the partners in list order. Each
/// partner's lists see the same steps in the same order as item by item.
void verteileAbweichend(Gef_& w, const QVector<Gef0004a_*>& beteiligte, const QVector<Einkunft*>& posten,
                        const Tabellenteile& tabellen)
{
    QVector<const Einkunft*> verteilt;
    verteilt.reserve(posten.size());
    for (const Einkunft* e : posten)
        if (wirdVerteilt(*e, tabellen))
            verteilt.append(e);
    const int m = verteilt.size();
    w.Zeilenreferenzliste.clear();
    const std::vector<int> tabelle = tabellenIndizes(verteilt, tabellen);

    // Per item what the hand amounts and the table parts of the partners
    // without one take: the rest goes by the shares.
    std::vector<EuroType> vorweg(static_cast<size_t>(m));
    std::vector<double> restAnteil(size_t(m), 0.0);
    std::vector<char> handbetraege(size_t(m), 0);
    for (int i = 0; i < beteiligte.size(); ++i) {
        const Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        for (int j = 0; j < m; ++j) {
            EuroType hand;
            if (b->getBetragZuSchluessel(verteilt.at(j)->id, hand) == 1) {
                vorweg[size_t(j)] += hand;
                handbetraege[size_t(j)] = 1;
            } else {
                restAnteil[size_t(j)] += b->Berechneter_Anteil;
                if (const int k = tabelle[size_t(j)]; k >= 0)
                    vorweg[size_t(j)] += EuroType::fromUnits(tabellen.teil(k, i));
            }
        }
    }

    std::vector<Rundung> rundung;
    rundung.reserve(size_t(m));
    for (const Einkunft* e : qAsConst(verteilt))
        rundung.emplace_back(e->flag);
    for (int i = 0; i < beteiligte.size(); ++i) {
        Gef0004a_* b = beteiligte.at(i);
        if (!b)
            continue;
        leere(b->Berechnete_Anteil_Liste);
        Arbeitsliste rest(b->Einkuenfte_Anteil_Liste);
        Arbeitsliste berechnet(b->Berechnete_Anteil_Liste);
        for (int j = 0; j < m; ++j) {
            const Einkunft* e = verteilt.at(j);
            const size_t jj = size_t(j);
            const int k = tabelle[jj];
            const qint64 teil = k >= 0 ? tabellen.teil(k, i) : 0;
            EuroType hand;
            if (b->getBetragZuSchluessel(e->id, hand) == 1) {
                // The hand amount alone stands for the partner.
                rest.entferne(e->id);
            } else if (handbetraege[jj]) {
                const double r = restAnteil[jj];
                const EuroFein exakt = (r > 0.0000001 || r < -0.0000001)
                                           ? exakterAnteil(e->betrag - vorweg[jj],
                                                           EuroFaktor(b->Berechneter_Anteil / r))
                                           : EuroFein(0);
                const qint64 anteil = einheitenSumme(rundung[jj].naechster(exakt), teil);
                rest.fuegeHinzu(Einkunft(e->id, EuroType::fromUnits(anteil), e->text, e->flag));
            } else {
                const EuroFein exakt = exakterAnteil(e->betrag - vorweg[jj], EuroFaktor(b->Berechneter_Anteil));
                const qint64 anteil = einheitenSumme(rundung[jj].naechster(exakt), teil);
                berechnet.fuegeHinzu(Einkunft(e->id, EuroType::fromUnits(anteil), e->text, e->flag));
                rest.entferne(e->id);
                // No partner holds a hand amount of this code: the list of
                // hand amounts has nothing to give up.
            }
        }
    }
}

/// Drops the items whose code no income form publishes any more; partners
/// whose lists hold only current codes are left as they are.
void entferneVeraltete(const QVector<Gef0004a_*>& beteiligte, const QVector<Einkunft*>& posten)
{
    QSet<quint32> aktuell;
    aktuell.reserve(posten.size());
    for (const Einkunft* e : posten)
        aktuell.insert(e->id);
    for (Gef0004a_* b : beteiligte) {
        if (!b)
            continue;
        bool veraltet = false;
        for (int l = 0; l < 3 && !veraltet; ++l) {
            for (const Einkunft* e : qAsConst(*b->einkunftsListe(l).liste())) {
                if (!e)
                    break;
                if (!aktuell.contains(e->id)) {
                    veraltet = true;
                    break;
                }
            }
        }
        if (veraltet)
            b->sammleEinkunftsEintraege(posten);
    }
}

/// The agriculture profit of the two financial years that touch the tax
/// year, each year's amount split by the key of its share period and
/// rounded down to cents partner by partner (no carry).
///
/// Whether the partners' lists were touched.
bool teileZweiJahreLF(Gef_& w, Gef0004_& liste, Gef0004a_* erster)
{
    DatenBase* lf = w.Gef0040_Ptr[1];
    if (!lf || w.istSonderfall_LundF != 1 || !erster || erster->BeteiligterAnteil.size() != 2)
        return false;
    const QList<rsPeriod> perioden = erster->BeteiligterAnteil.keys();
    // A denominator read from a damaged case may be no number or out of
    // range; such a key splits nothing.
    const auto ganzerNenner = [](double n) { return std::isfinite(n) && n >= 1.0 && n <= 1.0e9 ? int(n) : 0; };
    const int nenner[2] = {ganzerNenner(erster->BeteiligterAnteil.value(perioden.at(0)).Nenner),
                           ganzerNenner(erster->BeteiligterAnteil.value(perioden.at(1)).Nenner)};
    const int art[2] = {erster->BeteiligterAnteil.value(perioden.at(0)).Aufteilungsart,
                        erster->BeteiligterAnteil.value(perioden.at(1)).Aufteilungsart};
    if (nenner[0] <= 0 || nenner[1] <= 0)
        return false;
    struct Jahr {
        const char* gewinn;
        const char* verguetungen;
        quint32 code;
        const char* text;
    };
    static const Jahr kJahre[2] = {
        {"gef40_gewinn_aus_STJAHRMINUS1", "InsgesamtVorjahr", Einkunftscode::LandForst_LfdGewinnVorjahr,
         "Lfd. Gewinn / Verlust aus Vorjahr"},
        {"gef40_gewinn_aus_STJAHR", "InsgesamtAktJahr", Einkunftscode::LandForst_LfdGewinnSteuerjahr,
         "Lfd. Gewinn / Verlust aus Steuerjahr"},
    };
    DatenBase* verguetungen = getVarLink(lf, QStringLiteral("Gef0122_Ptr"));
    EuroType gewinn[2];
    for (int k = 0; k < 2; ++k) {
        gewinn[k] = getVarEuro(lf, QLatin1String(kJahre[k].gewinn));
        if (verguetungen)
            gewinn[k] -= getVarEuro(verguetungen, QLatin1String(kJahre[k].verguetungen));
    }
    DatenBaseListe sortiert;
    liste.Gef0004a_Arr->fillSort(sortiert);
    for (DatenBase* d : qAsConst(sortiert)) {
        auto* b = dynamic_cast<Gef0004a_*>(d);
        if (!b)
            continue;
        for (int k = 0; k < 2; ++k) {
            if (getVarEuro(lf, QLatin1String(kJahre[k].gewinn)).isZero())
                continue;
            const AnteilDaten a = b->BeteiligterAnteil.value(perioden.at(k));
            EuroType betrag = a.Anwesend ? gewinn[k] : EuroType();
            switch (art[k]) {
            case AUFTEILUNG_KOEPFE: betrag = betrag / double(nenner[k]); break;
            case 101: betrag = a.Nenner != 0.0 ? betrag * a.Schluesselwert / a.Nenner : EuroType(); break;
            case 102: betrag = betrag * a.Schluesselwert / 100.0; break;
            case 103:
            case 104:
                betrag = a.Gesamtkapital.isZero() ? EuroType() : betrag * a.Schluesselwert / a.Gesamtkapital.Get(8);
                break;
            default: break;
            }
            b->einkunftsListe(Gef0004a_::LISTE_BERECHNET)
                .fuegeHinzu(Einkunft(kJahre[k].code, betrag.RundenAb(2, 0), QLatin1String(kJahre[k].text), 0x201));
        }
    }
    return true;
}

/// The creditable taxes of the rental side's participations go into the
/// creditable-taxes form, in the host object's order.
void uebernehmeMietsteuern(Gef_& w)
{
    DatenBase* teile = w.Gef0005_Ptr && w.Gef0019_Ptr ? getVarLink(w.Gef0019_Ptr, QStringLiteral("Gef0020_Ptr")) : nullptr;
    DatenBase* kv = teile ? getVarLink(teile, QStringLiteral("Kv0055_Ptr")) : nullptr;
    if (!kv)
        return;
    kv->Get_U();
    static const char* const kQuelle[4] = {"kv55_Kapitalertragsteuer", "kv55_Kirchensteuer", "kv55_ZIVQuellensteuer",
                                           "kv55_Solidaritaetszuschlag"};
    static const char* const kZiel[4] = {"gef5_Kapi", "gef5_Kir2Kap", "gef5_ZIVQSt", "gef5_Soli"};
    for (int k = 0; k < 4; ++k)
        if (Variable* v = w.Gef0005_Ptr->getVar(QLatin1String(kZiel[k])))
            v->value().setEuro(getVarEuro(kv, QLatin1String(kQuelle[k])));
}

/// The partners let go of their copies of tables, records and categories
/// that are gone, before the distribution and the result tables read them.
void entferneVerwaisteKopienDerBeteiligten(Gef_& w)
{
    auto* liste = dynamic_cast<Gef0004_*>(w.Gef0004_Ptr);
    ArrayDlist_U* partner = liste ? liste->Gef0004a_Arr : nullptr;
    for (int i = 0; partner && i < partner->Dim(); ++i)
        if (DatenBase* b = partner->Get(i))
            b->entferneVerwaisteKopien();
}

/// The partner's mode of equal shares: one share period, with equal shares
/// per head for the profit period.
bool gleicheAnteileProKopf(const Gef_& w, const Gef0004a_* erster)
{
    return erster && erster->BeteiligterAnteil.size() == 1 &&
           erster->BeteiligterAnteil.value(w.GewinnermittlungsZeitraum).Aufteilungsart == AUFTEILUNG_KOEPFE;
}

} // namespace

// ===== the recalculation ====================================================

void Gef_::folgeGewinnermittlungszeitraum(const rsPeriod& zeitraum)
{
    if (auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr))
        liste->setGewinnermittlungszeitraum(zeitraum);
    // The shares per share period belong to the periods that are gone.
    if (Gef0060_Ptr)
        KillAppendingDialog(&Gef0060_Ptr);
    AnteilsNeuberechnung = 4;
}

void Gef_::Set_U()
{
    setzeErklaerungsart(*this);
    entferneVerwaisteKopienDerBeteiligten(*this);
    uebernehmeAllgemeineDaten(*this);
    setzeWirtschaftsjahrLF(*this);

    const int n = aktualisiereAnteile(*this);
    auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr);
    QVector<Gef0004a_*> beteiligte(n, nullptr);
    for (int i = 0; i < n; ++i)
        beteiligte[i] = liste->beteiligter(i);

    uebernehmeMietsteuern(*this);

    isEKDialog = (Gef0005_Ptr || Gef0006_Ptr || Gef0006EU_Ptr || GefSa04_Ptr || Gef0019_Ptr || Gef0071_Ptr ||
                  GefKv03_Ptr || Gef0080_Ptr || Gef0040_Ptr[0] || Gef0040_Ptr[1] || Gef0040_Ptr[2])
                     ? 1
                     : 0;

    // The profit forms and the rental form know their kind by the variant.
    const int varianten[3] = {400, 600, 500};
    for (int k = 0; k < 3; ++k)
        if (Gef0040_Ptr[k])
            Gef0040_Ptr[k]->SetVariante(quint16(varianten[k]));
    if (Gef0019_Ptr)
        Gef0019_Ptr->SetVariante(100);

    gefergebnis::Ergebnislauf ergebnis(*this);

    if (isEKDialog == 0) {
        // No income form at all: the partners hold no income.
        for (Gef0004a_* b : qAsConst(beteiligte)) {
            if (!b)
                continue;
            for (int l = 0; l < 3; ++l)
                leere(b->einkunftsListe(l));
            b->LaufendeEinkuenfte = EuroType();
            b->ZuzurechnendeEinkuenfte = EuroType();
            b->Sondereinnahmen = EuroType();
            b->Sonderwerbungskosten = EuroType();
        }
        ergebnis.schliesseAb(n);
        return;
    }

    setUpdateAlleEinkuenfte();
    if (n > 0)
        updateAlleEinkuenfte();
    else
        erstelleEinkuenfte();
    if (n == 0) {
        ergebnis.schliesseAb(n);
        return;
    }

    // The items in list order, up to the first empty entry.
    QVector<Einkunft*> posten;
    if (const QVector<Einkunft*>* alle = getEinkuenfte()) {
        posten.reserve(alle->size());
        for (Einkunft* e : *alle) {
            if (!e)
                break;
            posten.append(e);
        }
    }

    QSet<quint32> codes;
    codes.reserve(posten.size());
    for (const Einkunft* e : qAsConst(posten))
        codes.insert(e->id);
    const bool codesEindeutig = codes.size() == posten.size();

    // The normal distribution adds up the partners' totals on the way when
    // each item has a code of its own.
    std::vector<Artsummen> summen;
    if (!posten.isEmpty()) {
        // The parts of the items that per-partner tables split, as the
        // tables hold them now.
        const Tabellenteile tabellen(*this, beteiligte);
        // The normal distribution rebuilds all three lists from the current
        // items: only the deviating one can leave outdated items behind.
        if (istAbweichendeAufteilung == 0) {
            verteileNormal(beteiligte, posten, gleicheAnteileProKopf(*this, beteiligte.value(0)), tabellen,
                           codesEindeutig && !codes.contains(0) ? &summen : nullptr);
        } else {
            verteileAbweichend(*this, beteiligte, posten, tabellen);
            entferneVeraltete(beteiligte, posten);
        }
    }

    // Items added for the agriculture years change the lists once more.
    if (teileZweiJahreLF(*this, *liste, beteiligte.value(0)))
        summen.clear();

    // The partners' totals and their rows of the result tables, in the
    // sort order of the partner list.
    QVector<Gef0004a_*> sortiert;
    const bool zeilen = !posten.isEmpty() || istSonderfall_LundF == 1;
    if (zeilen) {
        sortiert = gefergebnis::sortierteBeteiligte(*this);
        QHash<const Gef0004a_*, int> position;
        position.reserve(summen.empty() ? 0 : n);
        for (int i = 0; i < int(summen.size()); ++i)
            position.insert(beteiligte.at(i), i);
        int zeile = 0;
        for (Gef0004a_* b : qAsConst(sortiert)) {
            const int i = position.value(b, -1);
            if (i >= 0)
                summen[size_t(i)].schreibe(*b);
            else
                berechneSummenNachArten(*b, posten, codesEindeutig);
            ergebnis.schreibeZeilen(*b, zeile++, n);
        }
        ergebnis.rechneSummen();
    }
    ergebnis.schliesseAb(n, zeilen ? &sortiert : nullptr);
}

void Gef_::berechneSummenNachArten(Gef0004a_& b, const QVector<Einkunft*>& einkuenfte, bool codesEindeutig)
{
    // After the normal distribution the computed-share list holds the items'
    // codes in order and the other lists are empty: with unique codes the
    // amount of item j is then the list's item j, as a search would find.
    const QVector<Einkunft*>& berechnet = *b.einkunftsListe(Gef0004a_::LISTE_BERECHNET).liste();
    bool nachPosition = codesEindeutig && b.einkunftsListe(Gef0004a_::LISTE_ABWEICHEND).liste()->isEmpty() &&
                        b.einkunftsListe(Gef0004a_::LISTE_REST).liste()->isEmpty() &&
                        berechnet.size() >= einkuenfte.size();
    for (int j = 0; nachPosition && j < einkuenfte.size(); ++j) {
        if (!einkuenfte.at(j))
            break;
        nachPosition = berechnet.at(j) && berechnet.at(j)->id == einkuenfte.at(j)->id;
    }

    Artsummen summe;
    for (int j = 0; j < einkuenfte.size(); ++j) {
        const Einkunft* e = einkuenfte.at(j);
        if (!e)
            break;
        if (nachPosition) {
            summe.zu(*e, berechnet.at(j)->betrag.units());
        } else {
            EuroType betrag;
            b.sucheBetragZuSchluessel(e->id, betrag);
            summe.zu(*e, betrag.units());
        }
    }
    summe.schreibe(b);
}

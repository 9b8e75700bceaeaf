/*
 * Keeps a table with one row per partner and one column per period of the profit period, and
 * derives each partner's time-weighted share from it. A period is stored as a start date only, and
 * its data is spread over parallel arrays, the participation flags and a table column, which have
 * to move together. Partner records are loaded into the table, the period and key operations
 * change it, the weighting fills the result column, and the result is written back to the records.
 * The weighting divides by the key sums, so these must be current before it runs.
 */
#include "gef0060.h"

#include "arraydlist.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "gefconst.h"
#include "global.h"
#include "logging.h"

#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace {
const char* const QUELLE = "gefbaum/gef0060";
const char* const KEINE_ZEITRAEUME = "Es gibt keine Anteils-Zeitraeume, irgend etwas stimmt nicht";
const char* const KEINE_BETEILIGTEN = "Es gibt keine Beteiligten oder Anteils-Zeitraeume, irgend etwas stimmt nicht";

/// Column format of the share table: twelve periods and the result column.
QString spaltenformat() { return QStringLiteral("ddddddddddddd"); }

QString tagMonat(const zDate& d) { return DateHelper::getString(d, "dd.mm."); }

/// A key sum of exactly 0 is kept as 1.0, so that it can always divide.
double teilerVon(double summe) { return summe == 0.0 ? 1.0 : summe; }

// The keys whose divisor is the sum of the entered column values. Key 100 divides by the number of
// participants and key 102 by a fixed 100, so edits in the table do not change their sums.
bool istWertschluessel(int art) { return art == 101 || art == 103 || art == 104; }

/// The date at index n moved into order; returns the index it ends at.
int ordneDatumEin(sarray<zDate, 13>& a, int n, int anzahl)
{
    // An index outside the array is returned unchanged, which the callers read as not moved.
    if (n < 0 || n >= int(a.size()))
        return n;
    // The date is swapped downwards past later ones; the other dates must already be in order.
    // With 1.1., 1.4., 1.7. and a new 1.3. at index 3, it changes places with 1.7. and 1.4. and
    // ends at index 1.
    int p = n;
    for (int k = n - 1; k >= 0; --k) {
        if (a[p] < a[k]) {
            std::swap(a[k], a[p]);
            p = k;
        }
    }
    // A date that moved down is in place. Only one that stayed may be too early in the list and is
    // tried upwards.
    if (p != n)
        return p;
    // Upwards the search stops at the periods in use, so the filler dates of unused slots take no
    // part.
    const int bis = std::min(anzahl, int(a.size()));
    for (int k = p + 1; k < bis; ++k) {
        if (a[p] > a[k]) {
            std::swap(a[k], a[p]);
            p = k;
        }
    }
    return p;
}
} // namespace

bool sortiereDatumEin(sarray<zDate, 13>& a, int n, int anzahl) { return ordneDatumEin(a, n, anzahl) != n; }

// ===== construction =========================================================

Gef0060_::Gef0060_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0060_"));
    init();
    Clear(0);
}

Gef0060_::~Gef0060_()
{
    // The own children are taken down here only when no dialog is attached to the object.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

Gef_* Gef0060_::wurzel() const { return gefWurzelVon(this); }

Gef0004_* Gef0060_::partnerliste() const { return dynamic_cast<Gef0004_*>(gefPartnerliste(wurzel())); }

Gef0004a_* Gef0060_::beteiligter(int r) const
{
    // Null when there is no partner array or the element is of another type. The loops over the
    // rows test for it and skip such a row.
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    return arr ? dynamic_cast<Gef0004a_*>(arr->Get(r)) : nullptr;
}

rsPeriod Gef0060_::gewinnermittlungsZeitraum() const
{
    // Without a root the calendar year of the tax year serves as the profit period, so Clear can
    // set valid dates on an object that stands alone.
    if (const Gef_* g = wurzel())
        return g->GewinnermittlungsZeitraum;
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    return rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
}

int Gef0060_::anzahlZeilen() const { return std::max(gef60_anzBeteiligter, 0); }

// Held between 0 and MAX_ZEITRAEUME because the result indexes the period arrays and table
// columns. A larger count would reach the result column.
int Gef0060_::anzahlZeitraeume() const { return std::min(std::max(gef60_anzZeitraum, 0), MAX_ZEITRAEUME); }

QString Gef0060_::schluesselText(int art)
{
    switch (art) {
    case 100:
        return QStringLiteral("Gleichverteilung");
    case 101:
        return QStringLiteral("Bruchteile (Summe ergibt den Nenner)");
    case 102:
        return QStringLiteral("Prozentanteile (Summe muss 100% ergeben)");
    case 103:
        return QStringLiteral("nach gezeichnetem Kapital");
    case 104:
        return QStringLiteral("nach eingezahltem Kapital");
    default:
        return QString();
    }
}

rsPeriod Gef0060_::zeitraum(int i) const
{
    const int n = anzahlZeitraeume();
    // A period ends the day before the next one starts, and the last one with the profit period.
    // Starts of 1.1. and 1.7. in a calendar year give 1.1. to 30.6. and 1.7. to 31.12. Moving a
    // start therefore changes the end of the period before it. The index itself is not checked, so
    // it must name an existing period.
    const zDate bis =
        i + 1 >= n || i + 1 >= MAX_ZEITRAEUME ? gef60_GZEnde : DateHelper::incDate(gef60_start[unsigned(i + 1)], -1, 0, 0);
    return rsPeriod(gef60_start[unsigned(i)], bis);
}

bool Gef0060_::nimmtTeil(int zeile, int i) const
{
    // Rows or columns without a flag count as not taking part, so callers need no check of their
    // own.
    if (zeile < 0 || zeile >= Teilnahmeflags.size() || i < 0 || i >= SPALTEN)
        return false;
    return Teilnahmeflags.at(zeile)[unsigned(i)];
}

void Gef0060_::setzeTeilnahme(int zeile, int i, bool wert)
{
    if (zeile < 0 || i < 0 || i >= SPALTEN)
        return;
    // Missing rows are appended first, which allows flags to be set before the table has been
    // loaded.
    while (Teilnahmeflags.size() <= zeile)
        Teilnahmeflags.append(sarray<bool, 13>());
    Teilnahmeflags[zeile][unsigned(i)] = wert;
}

double Gef0060_::spaltenSumme(int c) const
{
    double summe = 0.0;
    // Limited to the partner rows, since the table may hold additional default rows, and to the
    // rows that exist, since the partner count may already be ahead of the table.
    const int zeilen = std::min(anzahlZeilen(), gef60_tabellenDaten.getNumRows());
    for (int r = 0; r < zeilen; ++r)
        summe += gef60_tabellenDaten.get(r, c);
    return summe;
}

// ===== data-object interface ================================================

int Gef0060_::Clear(int mode)
{
    // These members keep their values through Clear: the partner count, the
    // split marker, the redistribution request and the accepted keys.
    const int anzBeteiligter = gef60_anzBeteiligter;
    const bool abweichendLF = gef60_istAbweichenderGewinnermittlungszeitraumLF;
    const int needRecalc = gef60_BeteiligterAnteilNeedRecalc;
    const sarray<int, 13> oldArt = gef60_oldArt;

    // The base class resets the members, so the ones to be kept are saved before this call and put
    // back after it.
    const int ergebnis = DatenBase::Clear(mode);

    gef60_anzBeteiligter = anzBeteiligter;
    gef60_istAbweichenderGewinnermittlungszeitraumLF = abweichendLF;
    gef60_BeteiligterAnteilNeedRecalc = needRecalc;
    gef60_oldArt = oldArt;

    gef60_exist = 0;
    // One period starting with the profit period: together with the end date set below it covers
    // the whole time.
    gef60_anzZeitraum = 1;
    gef60_anzZeitraumOld = 1;
    gef60_manuell = 0;
    gef60_manuelleEingabe = false;
    gef60_ZeitanteilBerechnungsArt = 1;
    const rsPeriod gz = gewinnermittlungsZeitraum();
    gef60_GZStart = gz.getVon();
    gef60_GZEnde = gz.getBis();
    // Element 12 too, so that the check of the result column never meets an
    // undefined key.
    for (unsigned i = 0; i < unsigned(SPALTEN); ++i) {
        // Unused slots get the start of the profit period as well, so every slot holds the same
        // defaults that leereZeitraum restores later.
        gef60_start[i] = gef60_GZStart;
        gef60_oldStart[i] = gef60_start[i];
        gef60_art[i] = 100;
        gef60_artText[i] = schluesselText(100);
        gef60_ModifyTyp[i] = ZEITRAUM_NORMAL;
        gef60_AnteilsSumme[i] = 1.0;
    }
    Teilnahmeflags.clear();
    Zeitraumliste.clear();
    ZeitpunktNutzung.clear();
    Zeilentexte.clear();
    Spaltentexte.clear();
    AnteileAktuell.clear();
    AnteileVorher.clear();
    gef60_tabellenDaten.create(spaltenformat(), 2);
    gef60_tabellenDaten.setOption(QStringLiteral("overwrite"), QStringLiteral("*"));
    return ergebnis;
}

int Gef0060_::Rechnung(int)
{
    TabListeSum& t = gef60_tabellenDaten;
    const int n = anzahlZeilen();
    // Brings the table to the number of partners. Surplus rows go from the end, but not below the
    // table's default rows; those that have to stay are emptied. With two default rows and one
    // partner, row 1 remains and is cleared.
    if (t.getNumRows() < n) {
        t.appendZeilen(n - t.getNumRows());
    } else {
        while (t.getNumRows() > std::max(n, t.getDefaultRows()))
            t.removeZeile(t.getNumRows() - 1);
        for (int r = n; r < t.getNumRows(); ++r)
            t.zeile(r).Clear(-1);
    }
    // The time weighting and the profit period belong to the root and are fetched again on each
    // call. This is why operations that depend on them call Rechnung first. Without a root the
    // last values stay.
    if (const Gef_* g = wurzel()) {
        gef60_ZeitanteilBerechnungsArt = g->ZeitanteilBerechnungsArt;
        gef60_GZStart = g->GewinnermittlungsZeitraum.getVon();
        gef60_GZEnde = g->GewinnermittlungsZeitraum.getBis();
    }
    return 1;
}

bool Gef0060_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0060_*>(other);
    if (!o)
        return false;
    // Table values, keys and the two markers decide. Start dates, key sums and participation flags
    // are not compared.
    if (!(gef60_tabellenDaten == o->gef60_tabellenDaten) || gef60_exist != o->gef60_exist)
        return false;
    if (gef60_art != o->gef60_art)
        return false;
    // A changed period type makes the result false even if the other object holds the same type.
    // The loop starts at 1 because the type of the first period does not count.
    for (unsigned i = 1; i < unsigned(MAX_ZEITRAEUME); ++i)
        if (gef60_ModifyTyp[i] != ZEITRAUM_NORMAL)
            return false;
    return gef60_istAbweichenderGewinnermittlungszeitraumLF == o->gef60_istAbweichenderGewinnermittlungszeitraumLF;
}

Gef0060_& Gef0060_::operator=(const Gef0060_& o)
{
    if (this == &o)
        return *this;
    // The base part is assigned first, then the members one by one. A new member has to be added
    // here too, since copy relies on this operator.
    SteuerDatenBase::operator=(o);
    gef60_exist = o.gef60_exist;
    gef60_oldStart = o.gef60_oldStart;
    gef60_start = o.gef60_start;
    gef60_oldArt = o.gef60_oldArt;
    gef60_art = o.gef60_art;
    gef60_artText = o.gef60_artText;
    gef60_ModifyTyp = o.gef60_ModifyTyp;
    gef60_AnteilsSumme = o.gef60_AnteilsSumme;
    gef60_manuelleEingabe = o.gef60_manuelleEingabe;
    gef60_tabellenDaten = o.gef60_tabellenDaten;
    gef60_anzZeitraum = o.gef60_anzZeitraum;
    gef60_anzZeitraumOld = o.gef60_anzZeitraumOld;
    gef60_anzBeteiligter = o.gef60_anzBeteiligter;
    gef60_manuell = o.gef60_manuell;
    gef60_ZeitanteilBerechnungsArt = o.gef60_ZeitanteilBerechnungsArt;
    gef60_GZStart = o.gef60_GZStart;
    gef60_GZEnde = o.gef60_GZEnde;
    gef60_istAbweichenderGewinnermittlungszeitraumLF = o.gef60_istAbweichenderGewinnermittlungszeitraumLF;
    gef60_BeteiligterAnteilNeedRecalc = o.gef60_BeteiligterAnteilNeedRecalc;
    Teilnahmeflags = o.Teilnahmeflags;
    Zeitraumliste = o.Zeitraumliste;
    ZeitpunktNutzung = o.ZeitpunktNutzung;
    Zeilentexte = o.Zeilentexte;
    Spaltentexte = o.Spaltentexte;
    AnteileAktuell = o.AnteileAktuell;
    AnteileVorher = o.AnteileVorher;
    return *this;
}

void Gef0060_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    // Nothing is assigned unless both objects are of this class; beforeCopy has run by then in
    // either case.
    auto* t = dynamic_cast<Gef0060_*>(target);
    auto* s = dynamic_cast<Gef0060_*>(source);
    if (t && s)
        *t = *s;
}

// ===== conversion after loading =============================================

void Gef0060_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    if (!arr)
        return;
    // The partner count comes from the partner array rather than from the loaded object, so it
    // matches the records the rows refer to.
    gef60_anzBeteiligter = arr->Dim();
    if (gef60_anzBeteiligter <= 0)
        return;
    const rsPeriod gz = gewinnermittlungsZeitraum();
    gef60_GZStart = gz.getVon();
    gef60_GZEnde = gz.getBis();

    // Periods, keys and types are taken from the first partner alone. The later code likewise
    // applies one list of periods to every row.
    if (auto* erster = dynamic_cast<Gef0004a_*>(arr->Get(0))) {
        Zeitraumliste = erster->BeteiligterAnteil.keys();
        if (Zeitraumliste.size() > MAX_ZEITRAEUME) {
            // More periods than the form holds: the later ones are left out
            // here rather than written over the first.
            rs_logAssert(QUELLE, __LINE__, "%s", "anzZeitraum <= 12");
            Zeitraumliste = Zeitraumliste.mid(0, MAX_ZEITRAEUME);
        }
        gef60_anzZeitraum = Zeitraumliste.isEmpty() ? 1 : Zeitraumliste.size();
        if (Zeitraumliste.isEmpty()) {
            rs_logAssert(QUELLE, __LINE__, "%s", KEINE_ZEITRAEUME);
        } else {
            for (int i = 0; i < Zeitraumliste.size(); ++i) {
                const rsPeriod& p = Zeitraumliste.at(i);
                const AnteilDaten d = erster->BeteiligterAnteil.value(p);
                const unsigned u = unsigned(i);
                gef60_start[u] = gef60_oldStart[u] = p.getVon();
                gef60_art[u] = d.Aufteilungsart;
                const QString text = schluesselText(d.Aufteilungsart);
                // An unknown key has no text; the slot then keeps the one it had.
                if (!text.isEmpty())
                    gef60_artText[u] = text;
                gef60_ModifyTyp[u] = d.ModifyTyp;
            }
            // Slots behind the loaded periods get their defaults, so no dates or sums of an
            // earlier state survive there.
            for (int i = Zeitraumliste.size(); i < MAX_ZEITRAEUME; ++i) {
                const unsigned u = unsigned(i);
                gef60_start[u] = gef60_oldStart[u] = gef60_GZStart;
                gef60_art[u] = 100;
                gef60_artText[u] = schluesselText(100);
                gef60_ModifyTyp[u] = ZEITRAUM_NORMAL;
                gef60_AnteilsSumme[u] = 1.0;
            }
        }
    }
    // A table with too few columns cannot take the result column, so it is created anew with one
    // row per partner. Its values come back when the records are loaded in mode 1.
    if (gef60_tabellenDaten.getNumCols() < SPALTEN) {
        gef60_tabellenDaten.clear();
        gef60_tabellenDaten.create(spaltenformat(), gef60_anzBeteiligter);
    }
}

// ===== checks ===============================================================

int Gef0060_::pruefeStartDatum(int n)
{
    // Codes: 0 accepted, 1 no such period or no valid date, 2 outside the profit period, 3 same
    // date as another period, 4 less than two days from another, 5 not at a month boundary, 6 and
    // 7 equal to the first or last day of the profit period. The first test that applies decides,
    // so the order matters.
    if (n < 1 || n > 11 || !gef60_start[unsigned(n)].isValid())
        return 1;
    const zDate start = gef60_start[unsigned(n)];
    if (start < gef60_GZStart || start > gef60_GZEnde)
        return 2;
    if (start == gef60_GZStart)
        return 6;
    if (start == gef60_GZEnde)
        return 7;
    // When time is counted in months, a period may start on the first or the last day of a month:
    // 1.3. and 31.3. are accepted, 15.3. is not. gewichte treats the last day as the start of the
    // next month.
    if (gef60_ZeitanteilBerechnungsArt == 2 && start.day() != 1 && start.day() != DateHelper::daysInMonth(start))
        return 5;

    // The order is tried on a copy, so the check leaves the period dates untouched. p is the place
    // where the new date would end up.
    sarray<zDate, 13> kopie = gef60_start;
    const int anzahl = anzahlZeitraeume();
    const int p = ordneDatumEin(kopie, n, anzahl);
    for (int k = 0; k < anzahl; ++k) {
        if (k == p)
            continue;
        // Equality is tested first, because a distance of 0 would also meet the next condition and
        // give code 4. Of the distances, 1.5. and 2.5. are too close, 1.5. and 3.5. are allowed.
        if (kopie[unsigned(k)] == kopie[unsigned(p)])
            return 3;
        if (std::abs(kopie[unsigned(p)].daysTo(kopie[unsigned(k)])) < 2)
            return 4;
    }
    return 0;
}

int Gef0060_::pruefeZeitraum(unsigned int n)
{
    if (n > 12)
        return 1;
    const double summe = gef60_tabellenDaten.getSumDT(int(n));
    // The result column has to add up to 1 within 0.0000001. If it does, the key test below runs
    // with element 12, which Clear sets to 100 and which therefore finds nothing wrong.
    if (n == 12 && (summe < 0.9999999 || summe > 1.0000001))
        return 4;
    return pruefeSumme(gef60_art[n], summe);
}

int Gef0060_::pruefeSumme(int art, double summe)
{
    // A column without entries is told apart from one that is merely short: 0 gives 5, 99.99 gives
    // 2, 100.01 gives 3, and 99.9995 passes. Key 100 is accepted with any sum, as its values
    // follow from participation.
    if (art == 102) {
        if (summe == 0.0)
            return 5;
        if (summe < 99.999)
            return 2;
        if (summe > 100.001)
            return 3;
    } else if (istWertschluessel(art) && summe == 0.0) {
        return 5;
    }
    return 0;
}

QString Gef0060_::zeitraumHinweis(int i, const rsPeriod& zeitraum, int code)
{
    // Periods are counted from 0 in the code and from 1 in the message. The code must be a valid
    // index into the error texts.
    return QStringLiteral("Die Eingaben im %1. Zeitraum (").arg(i + 1) + zeitraum.getString(nullptr) +
           QStringLiteral(")\nsind nicht erlaubt:\n") + ZeitraumFehlertexte().at(unsigned(code)) +
           QStringLiteral("\nBitte korrigieren Sie die Eingabe.");
}

double Gef0060_::tabellenwert(int art, const AnteilDaten& d)
{
    // Converts a record into the number shown in the table. Percentages change their scale: a
    // stored share of 0.25 appears as 25, and erzeugeAnteilDaten divides it again on the way back.
    // For fractions only the numerator is shown, because the column sum serves as the denominator.
    if (!d.Anwesend)
        return 0.0;
    switch (art) {
    case 100:
    case 101: return d.Zaehler;
    case 102: return d.Anteil * 100.0;
    case 103: return d.Gezeichnet.Get(8);
    case 104: return d.Eingezahlt.Get(8);
    default: return 0.0;
    }
}

int Gef0060_::getStartDatumTyp(const int&)
{
    // Stays 1 as long as the valid start dates lie on the first of a month and becomes 8 at the
    // first one that does not. All period slots are looked at, including unused ones, which hold
    // the start of the profit period; the argument has no influence.
    int r = 1;
    for (unsigned i = 0; i < unsigned(MAX_ZEITRAEUME) && r == 1; ++i)
        if (gef60_start[i].isValid() && gef60_start[i].day() != 1)
            r = 8;
    return r;
}

// ===== period operations ====================================================

void Gef0060_::leereZeitraum(int i)
{
    // Resets one slot in the arrays, the flags and the table. The number of periods is left to the
    // caller.
    if (i < 0 || i >= MAX_ZEITRAEUME)
        return;
    const unsigned u = unsigned(i);
    gef60_start[u] = gef60_oldStart[u] = gef60_GZStart;
    gef60_art[u] = gef60_oldArt[u] = 100;
    gef60_artText[u] = schluesselText(100);
    gef60_ModifyTyp[u] = ZEITRAUM_NORMAL;
    gef60_AnteilsSumme[u] = 1.0;
    for (int r = 0; r < Teilnahmeflags.size(); ++r)
        Teilnahmeflags[r][u] = false;
    for (int r = 0; r < gef60_tabellenDaten.getNumRows(); ++r)
        gef60_tabellenDaten.set(r, i, 0.0);
}

void Gef0060_::kopiereZeitraum(int von, int nach)
{
    // Only period columns: the result column never takes part.
    if (von < 0 || von >= MAX_ZEITRAEUME || nach < 0 || nach >= MAX_ZEITRAEUME || von == nach)
        return;
    const unsigned v = unsigned(von);
    const unsigned z = unsigned(nach);
    gef60_start[z] = gef60_start[v];
    // The old start is set to the new position's current start, not copied from the old one, so a
    // period shifted this way counts as unchanged when ordneZeitraumEin later compares the two.
    gef60_oldStart[z] = gef60_start[v];
    gef60_art[z] = gef60_art[v];
    gef60_oldArt[z] = gef60_oldArt[v];
    gef60_artText[z] = gef60_artText[v];
    gef60_AnteilsSumme[z] = gef60_AnteilsSumme[v];
    gef60_ModifyTyp[z] = gef60_ModifyTyp[v];
    for (int r = 0; r < Teilnahmeflags.size(); ++r)
        Teilnahmeflags[r][z] = Teilnahmeflags[r][v];
    for (int r = 0; r < gef60_tabellenDaten.getNumRows(); ++r)
        gef60_tabellenDaten.set(r, nach, gef60_tabellenDaten.get(r, von));
}

// Splits the last period that is long enough and inserts the new one directly behind it. Returns
// the new number of periods, or the unchanged number when nothing was added; daten is filled only
// when a period was added.
int Gef0060_::neuerZeitraum(int modifyTyp, AnteilDaten& daten)
{
    const int anzahl = anzahlZeitraeume();
    // The form holds twelve periods; a thirteenth would take the result
    // column.
    if (anzahl >= MAX_ZEITRAEUME || anzahl < 1)
        return anzahl;

    // The smallest step is one month when time is counted in months, otherwise two days. The two
    // days match the minimum distance that pruefeStartDatum demands.
    const bool nachMonaten = gef60_ZeitanteilBerechnungsArt == 2;
    auto plusSchritt = [nachMonaten](const zDate& d) {
        return nachMonaten ? DateHelper::incDate(d, 0, 1, 0) : DateHelper::incDate(d, 2, 0, 0);
    };
    auto minusSchritt = [nachMonaten](const zDate& d) {
        return nachMonaten ? DateHelper::incDate(d, 0, -1, 0) : DateHelper::incDate(d, -2, 0, 0);
    };

    // The last period long enough to be split.
    int k = anzahl - 1;
    zDate grenze = gef60_GZEnde;
    zDate neuerStart = plusSchritt(gef60_start[unsigned(k)]);
    // Both halves need at least one step. By days, with starts 1.1. and 30.12. and an end of
    // 31.12., the last period would have to start on 1.1. of the next year, later than 29.12.; so
    // period 0 is tried, where 3.1. lies before 28.12. and is taken.
    while (k > 0 && neuerStart > minusSchritt(grenze)) {
        --k;
        neuerStart = plusSchritt(gef60_start[unsigned(k)]);
        grenze = gef60_start[unsigned(k + 1)];
    }
    // No period is long enough: nothing is added.
    if (!neuerStart.isValid() || !grenze.isValid() || neuerStart > minusSchritt(grenze))
        return anzahl;

    const int pos = k + 1;
    // Shifted from the end, so that no period is overwritten before it has been copied. There is
    // room, since fewer than MAX_ZEITRAEUME periods exist at this point.
    for (int i = anzahl; i > pos; --i)
        kopiereZeitraum(i - 1, i);
    const unsigned u = unsigned(pos);
    const unsigned vorher = unsigned(pos - 1);
    gef60_start[u] = neuerStart;
    gef60_oldStart[u] = neuerStart;
    gef60_art[u] = gef60_art[vorher];
    // The key of the preceding period also counts as the accepted one, so the new period starts
    // without a pending key change.
    gef60_oldArt[u] = gef60_art[vorher];
    gef60_artText[u] = gef60_artText[vorher];
    gef60_AnteilsSumme[u] = gef60_AnteilsSumme[vorher];
    gef60_ModifyTyp[u] = modifyTyp;
    for (int r = 0; r < Teilnahmeflags.size(); ++r)
        Teilnahmeflags[r][u] = Teilnahmeflags[r][vorher];
    gef60_anzZeitraum = anzahl + 1;

    const double beteiligte = double(gef60_anzBeteiligter);
    // Numerator 1 over the number of partners: under key 100 with 4 partners a share of 0.25.
    // Under the capital keys the amounts start at zero and have to be entered.
    daten = erzeugeAnteilDaten(gef60_art[u], 1.0, beteiligte, EuroType(), EuroType(), modifyTyp);
    AnteilDaten null = daten;
    null.Anteil = 0.0;
    null.Zaehler = 0.0;
    null.Nenner = beteiligte;
    null.Gezeichnet = EuroType();
    null.Eingezahlt = EuroType();
    for (int r = 0; r < anzahlZeilen(); ++r) {
        // In a period without a partner change, partners who do not take part get zero. This reads
        // the flags of the new column, which is why they were copied from the preceding period
        // beforehand. For other types each row gets the same start value.
        const bool ohne = modifyTyp == ZEITRAUM_OHNE_WECHSEL && !nimmtTeil(r, pos);
        setzeTabellenwert(r, pos, ohne ? null : daten);
    }
    // A date not yet in the map starts at 0 and becomes 1. loescheZeitraum takes the count down
    // again.
    ZeitpunktNutzung[neuerStart] += 1;
    return gef60_anzZeitraum;
}

int Gef0060_::teileEinzigenZeitraum(const zDate& datum)
{
    // Applies only while the whole profit period is undivided; the result is 2 after a split and 0
    // otherwise.
    if (gef60_anzZeitraum != 1)
        return 0;
    // The given date is the last day of the first part: 30.6. makes the second part start on 1.7.
    // The last day of the profit period itself is refused, since the second part would begin after
    // the end.
    const zDate start = DateHelper::incDate(datum, 1, 0, 0);
    // Both parts must lie inside the profit period.
    if (!start.isValid() || start <= gef60_GZStart || start > gef60_GZEnde)
        return 0;
    gef60_start[1] = start;
    gef60_oldStart[1] = start;
    gef60_art[1] = gef60_art[0];
    gef60_oldArt[1] = gef60_art[0];
    gef60_artText[1] = gef60_artText[0];
    gef60_AnteilsSumme[1] = gef60_AnteilsSumme[0];
    gef60_ModifyTyp[1] = ZEITRAUM_NORMAL;
    for (int r = 0; r < Teilnahmeflags.size(); ++r)
        Teilnahmeflags[r][1] = Teilnahmeflags[r][0];
    gef60_anzZeitraum = 2;
    // The second part carries every partner's value of the first, so the
    // entered fractions, percentages and capital stay as they were.
    for (int r = 0; r < gef60_tabellenDaten.getNumRows(); ++r)
        gef60_tabellenDaten.set(r, 1, gef60_tabellenDaten.get(r, 0));
    ZeitpunktNutzung[start] += 1;
    return 2;
}

int Gef0060_::loescheZeitraum(int n)
{
    const int anzahl = anzahlZeitraeume();
    // The first period cannot be deleted, because it carries the start of the profit period. The
    // result is 0 on every path, so success shows in the number of periods.
    if (n < 1 || n >= anzahl || n >= MAX_ZEITRAEUME)
        return 0;
    // Only a period without a partner change can go; a refused deletion
    // changes nothing.
    if (gef60_ModifyTyp[unsigned(n)] != ZEITRAUM_OHNE_WECHSEL)
        return 0;
    // Read before the shift below, which puts the next period's date into this slot. The entry
    // goes once its last use is gone.
    const zDate start = gef60_start[unsigned(n)];
    auto it = ZeitpunktNutzung.find(start);
    if (it != ZeitpunktNutzung.end()) {
        if (--it.value() <= 0)
            ZeitpunktNutzung.erase(it);
    }
    // The later periods move one place forward and the freed last slot is reset. Deleting period 1
    // of 4 copies 2 to 1 and 3 to 2, clears 3 and leaves three periods.
    for (int k = n; k < anzahl - 1; ++k)
        kopiereZeitraum(k + 1, k);
    leereZeitraum(anzahl - 1);
    gef60_anzZeitraum = anzahl - 1;
    return 0;
}

void Gef0060_::tauscheZeitraeume(int a, int b)
{
    if (a < 0 || a >= MAX_ZEITRAEUME || b < 0 || b >= MAX_ZEITRAEUME || a == b)
        return;
    const unsigned x = unsigned(a);
    const unsigned y = unsigned(b);
    // Everything stored per period changes places. Unlike in kopiereZeitraum, the old start
    // travels with its period, so a changed date is still recognised after the swap.
    std::swap(gef60_start[x], gef60_start[y]);
    std::swap(gef60_oldStart[x], gef60_oldStart[y]);
    std::swap(gef60_art[x], gef60_art[y]);
    std::swap(gef60_oldArt[x], gef60_oldArt[y]);
    std::swap(gef60_artText[x], gef60_artText[y]);
    std::swap(gef60_ModifyTyp[x], gef60_ModifyTyp[y]);
    std::swap(gef60_AnteilsSumme[x], gef60_AnteilsSumme[y]);
    for (int r = 0; r < Teilnahmeflags.size(); ++r)
        std::swap(Teilnahmeflags[r][x], Teilnahmeflags[r][y]);
    TabListeSum& t = gef60_tabellenDaten;
    for (int r = 0; r < t.getNumRows(); ++r) {
        const double wa = t.get(r, a);
        t.set(r, a, t.get(r, b));
        t.set(r, b, wa);
    }
}

int Gef0060_::ordneZeitraumEin(int n)
{
    // Brings the table to its size first, because the rows are swapped and copied below.
    Rechnung();
    const int anzahl = anzahlZeitraeume();
    // Period 0 always begins with the profit period and never moves.
    if (n < 1 || n >= anzahl)
        return 0;
    int p = n;
    bool verschoben = false;
    if (p > 1) {
        // Neighbours are swapped one step at a time, which keeps the other periods in their order.
        // The loop stops before index 0, so the first period stays where it is.
        for (int k = p - 1; k > 0; --k) {
            if (!(gef60_start[unsigned(p)] < gef60_start[unsigned(k)]))
                break;
            tauscheZeitraeume(k, p);
            --p;
            verschoben = true;
        }
    }
    // Tried only when the period did not move forward. With starts 1.1., 1.4. and 1.7., changing
    // period 1 to 1.9. swaps it with period 2, and the result is 2.
    if (!verschoben && p < anzahl - 1) {
        for (int k = p + 1; k < anzahl; ++k) {
            if (!(gef60_start[unsigned(p)] > gef60_start[unsigned(k)]))
                break;
            tauscheZeitraeume(k, p);
            ++p;
            verschoben = true;
        }
    }
    bool geaendert = false;
    if (verschoben) {
        // The moved period now lies in the time of the period before it and
        // takes over its participation and values.
        for (int r = 0; r < Teilnahmeflags.size(); ++r)
            Teilnahmeflags[r][unsigned(p)] = Teilnahmeflags[r][unsigned(p - 1)];
        for (int r = 0; r < gef60_tabellenDaten.getNumRows(); ++r)
            gef60_tabellenDaten.set(r, p, gef60_tabellenDaten.get(r, p - 1));
        // The key sums follow the values they divide.
        berechneAnteilsSummen(2);
    } else {
        // A period that kept its place still counts as changed when its date differs from the old
        // one; the caller then gets its index instead of 0.
        geaendert = gef60_oldStart[unsigned(p)] != gef60_start[unsigned(p)];
    }
    // Needed even without a move: a new start date alters the length of two periods, and with it
    // the headings and the time weights.
    erzeugeAnteilsTabelle(2);
    return verschoben || geaendert ? p : 0;
}

// ===== key sums =============================================================

int Gef0060_::berechneAnteilsSummen(int mode)
{
    // Mode 0 means mode 1, which adds up the partner records and returns how many partners were
    // found. Mode 2 uses the table and the participation flags and returns 0. Other modes do
    // nothing.
    if (mode == 0)
        mode = 1;
    if (mode == 2) {
        const int anzahl = anzahlZeitraeume();
        for (int i = 0; i < anzahl; ++i) {
            const unsigned u = unsigned(i);
            switch (gef60_art[u]) {
            case 100: {
                // Heads are counted from the flags, not from the table: three participants give
                // 3.0, none gives 1.0.
                int teilnehmer = 0;
                for (int r = 0; r < anzahlZeilen(); ++r)
                    if (nimmtTeil(r, i))
                        ++teilnehmer;
                gef60_AnteilsSumme[u] = teilerVon(double(teilnehmer));
                break;
            }
            case 102:
                gef60_AnteilsSumme[u] = 100.0;
                break;
            case 101:
            case 103:
            case 104:
                gef60_AnteilsSumme[u] = teilerVon(spaltenSumme(i));
                break;
            default:
                break;
            }
        }
        return 0;
    }
    if (mode != 1)
        return 0;

    int gefunden = 0;
    for (int r = 0; r < anzahlZeilen(); ++r) {
        Gef0004a_* b = beteiligter(r);
        if (!b)
            continue;
        // The first partner supplies the list of periods, and the sums start at zero before his
        // values are added. The other partners are read with the same list.
        if (r == 0) {
            Zeitraumliste = b->BeteiligterAnteil.keys();
            for (double& s : gef60_AnteilsSumme)
                s = 0.0;
        }
        if (Zeitraumliste.isEmpty()) {
            rs_logAssert(QUELLE, __LINE__, "%s", KEINE_ZEITRAEUME);
            continue;
        }
        const int anzahl = std::min(int(Zeitraumliste.size()), MAX_ZEITRAEUME);
        for (int i = 0; i < anzahl; ++i) {
            const AnteilDaten& d = b->BeteiligterAnteil[Zeitraumliste.at(i)];
            if (!d.Anwesend)
                continue;
            double& s = gef60_AnteilsSumme[unsigned(i)];
            // The key comes from the partner's own record here, not from gef60_art, so this mode
            // works before the table has been loaded.
            switch (d.Aufteilungsart) {
            case 100:
                s += 1.0;
                break;
            case 101:
                s += d.Zaehler;
                break;
            case 102:
                // Assigned rather than added, so the divisor stays 100 however many partners there
                // are.
                s = 100.0;
                break;
            case 103:
                s += d.Gezeichnet.Get(8);
                break;
            case 104:
                s += d.Eingezahlt.Get(8);
                break;
            default:
                break;
            }
        }
        ++gefunden;
    }
    const int anzahl = std::min(int(Zeitraumliste.size()), MAX_ZEITRAEUME);
    // Done after the last partner, since an empty sum replaced by 1.0 earlier would be carried
    // into the addition.
    for (int i = 0; i < anzahl; ++i)
        gef60_AnteilsSumme[unsigned(i)] = teilerVon(gef60_AnteilsSumme[unsigned(i)]);
    return anzahl > 0 ? gefunden : 0;
}

int Gef0060_::berechneSummeAusTabelle(int, int spalte)
{
    Rechnung();
    const int anzahl = anzahlZeitraeume();
    // Only the columns from the edited one on are recomputed, and of these the ones whose sum
    // depends on entered values.
    for (int i = std::max(spalte, 0); i < anzahl; ++i)
        if (istWertschluessel(gef60_art[unsigned(i)]))
            gef60_AnteilsSumme[unsigned(i)] = teilerVon(spaltenSumme(i));
    erzeugeAnteilsTabelle(2);
    return 1;
}

int Gef0060_::berechneAnteilsSumme(int n)
{
    Rechnung();
    // Recomputes one column after its key has changed. A negative index means the first period;
    // one beyond the periods changes no sum but still leads to a new weighting.
    n = std::max(n, 0);
    if (n < MAX_ZEITRAEUME) {
        const unsigned u = unsigned(n);
        TabListeSum& t = gef60_tabellenDaten;
        switch (gef60_art[u]) {
        case 100: {
            double summe = 0.0;
            for (int r = 0; r < std::min(anzahlZeilen(), t.getNumRows()); ++r) {
                // Equal shares do not use what was in the column: it is overwritten with 1 for
                // participants and 0 for the others.
                const double wert = nimmtTeil(r, n) ? 1.0 : 0.0;
                t.set(r, n, wert);
                summe += wert;
            }
            gef60_AnteilsSumme[u] = teilerVon(summe);
            break;
        }
        case 102:
            // Percentages are entered anew.
            gef60_AnteilsSumme[u] = 100.0;
            for (int r = 0; r < t.getNumRows(); ++r)
                t.set(r, n, 0.0);
            break;
        case 101:
        case 103:
        case 104:
            // Values already in the column stay and are now read under the new key, so numerators
            // become amounts until the user changes them.
            gef60_AnteilsSumme[u] = teilerVon(spaltenSumme(n));
            break;
        default:
            break;
        }
    }
    erzeugeAnteilsTabelle(2);
    return 1;
}

// ===== share table ==========================================================

AnteilDaten Gef0060_::erzeugeAnteilDaten(int art, const double& zaehler, const double& nenner,
                                         const EuroType& betrag, const EuroType& gesamt, int modifyTyp)
{
    AnteilDaten d;
    d.Aufteilungsart = art;
    d.ModifyTyp = modifyTyp;
    switch (art) {
    case 100:
        d.Schluesselwert = 1.0;
        // Without partners the share is 0. With 4 partners it is 0.25, while numerator and
        // denominator keep the exact 1 and 4.
        d.Anteil = nenner > 0.0 ? 1.0 / nenner : 0.0;
        d.Zaehler = 1.0;
        d.Nenner = nenner;
        break;
    case 101:
        d.Schluesselwert = zaehler;
        // A zero denominator gives no share rather than an infinite one.
        d.Anteil = nenner != 0.0 ? zaehler / nenner : 0.0;
        d.Zaehler = zaehler;
        d.Nenner = nenner;
        break;
    case 102:
        d.Schluesselwert = zaehler;
        // The input is a percentage over 100 when it comes from the table: 33.3333 over 100
        // becomes 0.3333 after rounding to four places.
        d.Anteil = RundenKfm(nenner > 0.0 ? zaehler / nenner : 0.0, 4, 1);
        d.Zaehler = 0.0;
        d.Nenner = 1.0;
        break;
    case 103:
    case 104:
        d.Schluesselwert = betrag.Get(8);
        // A total of zero gives no share. Of the two capital fields only the one belonging to the
        // key is filled below.
        d.Anteil = gesamt != EuroType() ? betrag / gesamt : 0.0;
        d.Zaehler = 0.0;
        d.Nenner = 1.0;
        if (art == 103)
            d.Gezeichnet = betrag;
        else
            d.Eingezahlt = betrag;
        d.Gesamtkapital = gesamt;
        break;
    default:
        break;
    }
    return d;
}

int Gef0060_::setzeTabellenwert(const int& zeile, const int& spalte, const AnteilDaten& d)
{
    // Period columns only; the result column is written by the weighting.
    if (spalte < 0 || spalte >= MAX_ZEITRAEUME) {
        rs_logAssert(QUELLE, __LINE__, "%s", "spalte < 12");
        return 0;
    }
    // A record of an absent partner writes 0.0 under any key; one of a
    // present partner under an unknown key writes nothing.
    const int art = gef60_art[unsigned(spalte)];
    if (!d.Anwesend || (art >= 100 && art <= 104))
        gef60_tabellenDaten.set(zeile, spalte, tabellenwert(art, d));
    return 0;
}

int Gef0060_::erzeugeAnteilsTabelle(int mode)
{
    // Mode 1 loads the partner records and returns the number of partners found, mode 2 renews
    // headings and results from the present values, mode 4 writes back to the records. Loading or
    // writing back does not trigger the weighting.
    switch (mode) {
    case 1: {
        int anzahl = 0;
        ladeTabelle(anzahl);
        return anzahl;
    }
    case 2:
        if (anzahlZeilen() > 0)
            baueSpaltentexte();
        gewichte();
        return 0;
    case 4:
        schreibeZurueck();
        return 0;
    default:
        return 0;
    }
}

void Gef0060_::ladeTabelle(int& anzahl)
{
    Gef0004_* liste = partnerliste();
    TabListeSum& t = gef60_tabellenDaten;
    if (t.getNumRows() < anzahlZeilen())
        t.appendZeilen(anzahlZeilen() - t.getNumRows());
    for (int r = 0; r < anzahlZeilen(); ++r) {
        // Labels and flags are cleared with the first row, so they are rebuilt together and their
        // index equals the partner's position. Without partners they stay as they were.
        if (r == 0) {
            Zeilentexte.clear();
            Spaltentexte.clear();
            Teilnahmeflags.clear();
        }
        if (liste)
            gef60_manuelleEingabe = liste->gef4_manuelleAnteile;
        Gef0004a_* b = beteiligter(r);
        if (!b) {
            // The row keeps its place in the labels and flags.
            Zeilentexte.append(QString());
            Teilnahmeflags.append(sarray<bool, 13>());
            continue;
        }
        if (r == 0) {
            // The periods of the first partner hold for the whole table; every further row is read
            // with these same keys.
            Zeitraumliste = b->BeteiligterAnteil.keys();
            ZeitpunktNutzung = liste ? liste->gef4_ZeitPunktNutzungMap : QMap<zDate, int>();
        }

        Zeilentexte.append(beteiligtenName(*b));

        sarray<bool, 13> flags;
        if (Zeitraumliste.isEmpty()) {
            rs_logAssert(QUELLE, __LINE__, "%s", KEINE_ZEITRAEUME);
        } else {
            if (r == 0 && Zeitraumliste.size() > MAX_ZEITRAEUME)
                rs_logAssert(QUELLE, __LINE__, "%s", "anzZeitraum <= 12");
            const int perioden = std::min(int(Zeitraumliste.size()), MAX_ZEITRAEUME);
            for (int i = 0; i < perioden; ++i) {
                const rsPeriod& p = Zeitraumliste.at(i);
                const AnteilDaten& d = b->BeteiligterAnteil[p];
                const unsigned u = unsigned(i);
                flags[u] = d.Anwesend;
                // Headings, start dates, keys and types exist once per period and are therefore
                // taken from the first row only.
                if (r == 0) {
                    Spaltentexte.append(QStringLiteral("  ") + tagMonat(p.getVon()) + QStringLiteral("  \nbis\n  ") +
                                        tagMonat(p.getBis()) + QStringLiteral("  "));
                    gef60_oldStart[u] = gef60_start[u] = p.getVon();
                    gef60_oldArt[u] = gef60_art[u] = d.Aufteilungsart;
                    gef60_ModifyTyp[u] = d.ModifyTyp;
                    // The partner list has the final say: a period it knows as free of partner
                    // changes gets this type whatever the record holds, and so becomes deletable.
                    if (liste && liste->istZeitraumOhneBeteiligtenwechsel(p))
                        gef60_ModifyTyp[u] = ZEITRAUM_OHNE_WECHSEL;
                }
                // Must follow the assignment of gef60_art above, because setzeTabellenwert chooses
                // the value by the key of the column.
                setzeTabellenwert(r, i, d);
            }
            if (r == 0) {
                // Fills up to the last period column so that the result heading lands above the
                // result column. With 13 columns and 3 periods nine fillers follow, for columns 3
                // to 11.
                for (int c = perioden; c <= t.getNumCols() - 2; ++c)
                    Spaltentexte.append(QStringLiteral("leer"));
                Spaltentexte.append(QStringLiteral("Anzusetzen"));
            }
        }
        // The stored result is shown as it is; it is not recomputed while loading.
        t.set(r, ERGEBNISSPALTE, b->Berechneter_Anteil);
        Teilnahmeflags.append(flags);
        ++anzahl;
    }
}

void Gef0060_::baueSpaltentexte()
{
    const int anzahl = anzahlZeitraeume();
    if (anzahl == 0) {
        rs_logAssert(QUELLE, __LINE__, "%s", KEINE_ZEITRAEUME);
        return;
    }
    Spaltentexte.clear();
    for (int i = 0; i < anzahl; ++i) {
        const rsPeriod p = zeitraum(i);
        // Up to four periods leave room for the dates on one line; from five on they are broken
        // into three lines to keep the columns narrow.
        if (anzahl < 5)
            Spaltentexte.append(QStringLiteral(" ") + tagMonat(p.getVon()) + QStringLiteral(" bis ") +
                                tagMonat(p.getBis()) + QStringLiteral(" "));
        else
            Spaltentexte.append(QStringLiteral("   ") + tagMonat(p.getVon()) + QStringLiteral("   \nbis\n   ") +
                                tagMonat(p.getBis()) + QStringLiteral("   "));
    }
    for (int c = anzahl; c <= gef60_tabellenDaten.getNumCols() - 2; ++c)
        Spaltentexte.append(QStringLiteral("leer"));
    Spaltentexte.append(QStringLiteral("Anzusetzen"));
}

void Gef0060_::gewichte()
{
    const rsPeriod gz(gef60_GZStart, gef60_GZEnde);
    const int tage = gz.getTage(1);
    const int monate = gz.getMonate();
    const int anzahl = anzahlZeitraeume();
    const bool nachMonaten = gef60_ZeitanteilBerechnungsArt == 2;
    TabListeSum& t = gef60_tabellenDaten;
    // A partner's result is the sum over his periods of time share times key share. With two
    // periods of 6 out of 12 months and equal shares among 2 and then 4 partners, this is 0.5 *
    // 0.5 + 0.5 * 0.25 = 0.375.
    QVector<double> ergebnis(anzahlZeilen(), 0.0);
    QVector<bool> aktiv(anzahlZeilen(), false);
    int zeilen = 0;

    for (int r = anzahlZeilen() - 1; r >= 0; --r) {
        Gef0004a_* b = beteiligter(r);
        if (anzahl == 0 || !b) {
            rs_logAssert(QUELLE, __LINE__, "%s", KEINE_BETEILIGTEN);
            continue;
        }
        aktiv[r] = b->gef4a_isAktiv;
        // Counts the partners actually found; ergibtGanzes gets this number below to judge the
        // sum.
        ++zeilen;
        double summe = 0.0;
        for (int i = 0; i < anzahl; ++i) {
            if (!nimmtTeil(r, i))
                continue;
            rsPeriod p = zeitraum(i);
            // The share of time; an empty profit period gives none.
            double q;
            if (nachMonaten) {
                // A start on the last day of a month counts from the first of the next: 31.3. is
                // weighted as 1.4. Only this local copy changes, not the stored date.
                if (p.getVon().day() == DateHelper::daysInMonth(p.getVon()))
                    p.setVon(DateHelper::incDate(p.getVon(), 1, 0, 0));
                q = rsQZahl(double(p.getMonate()), double(monate)).toDouble();
            } else {
                q = rsQZahl(double(p.getTage(1)), double(tage)).toDouble();
            }
            const unsigned u = unsigned(i);
            // The sums are taken as they stand. Whoever changes a value, key or participation has
            // to renew them before calling mode 2.
            const double teiler = gef60_AnteilsSumme[u];
            const double wert = t.get(r, i);
            double s = 0.0;
            switch (gef60_art[u]) {
            case 100:
                s = rsQZahl(1.0, teiler).toDouble();
                break;
            case 101:
                s = rsQZahl(wert, teiler).toDouble();
                break;
            case 102:
            case 103:
            case 104:
                s = teiler != 0.0 ? wert / teiler : 0.0;
                break;
            default:
                break;
            }
            // The product is formed in long double and narrowed once per step, which keeps
            // rounding errors small over many periods.
            summe = double(static_cast<long double>(q) * s + summe);
        }
        ergebnis[r] = RundenKfm(summe, 8, 1);
        // Results entered by hand stay in the table; the calculated ones are then discarded.
        if (!gef60_manuelleEingabe)
            t.set(r, ERGEBNISSPALTE, ergebnis.at(r));
    }
    if (gef60_manuelleEingabe || anzahl == 0)
        return;
    // The rounding remainder to 1 goes to the last active partner who takes
    // part in the last period (or, without one, who has a share at all); a
    // result that does not make up the whole but for rounding stays as it is.
    int rest = -1;
    // Both searches run from the last row upwards, and the second starts only if the first found
    // nobody. Without an active partner who qualifies, the results stay as rounded.
    for (int r = anzahlZeilen() - 1; r >= 0 && rest < 0; --r)
        if (aktiv.at(r) && nimmtTeil(r, anzahl - 1))
            rest = r;
    for (int r = anzahlZeilen() - 1; r >= 0 && rest < 0; --r)
        if (aktiv.at(r) && ergebnis.at(r) > 0.0)
            rest = r;
    if (rest < 0)
        return;
    // The remainder is taken from the others' sum rather than added to the partner's own result.
    // Three equal partners get 0.33333333 each; the others hold 0.66666666, so the chosen one gets
    // 0.33333334.
    double andere = 0.0;
    for (int r = anzahlZeilen() - 1; r >= 0; --r)
        if (r != rest && beteiligter(r))
            andere += ergebnis.at(r);
    if (Gef0004_::ergibtGanzes(andere + ergebnis.at(rest), zeilen))
        // held to eight places, as the partner list holds the remainder
        t.set(rest, ERGEBNISSPALTE, RundenKfm(1.0 - andere, 8, 1));
}

void Gef0060_::schreibeZurueck()
{
    Gef0004_* liste = partnerliste();
    const int anzahl = anzahlZeitraeume();
    const TabListeSum& t = gef60_tabellenDaten;
    for (int r = 0; r < anzahlZeilen(); ++r) {
        Gef0004a_* b = beteiligter(r);
        if (!b)
            continue;
        if (liste)
            liste->gef4_manuelleAnteile = gef60_manuelleEingabe;
        // Tested before the records are cleared below, so without periods the partners keep their
        // stored values.
        if (anzahl == 0) {
            rs_logAssert(QUELLE, __LINE__, "%s", KEINE_ZEITRAEUME);
            continue;
        }
        if (r == 0 && liste)
            liste->gef4_ZeitPunktNutzungMap = ZeitpunktNutzung;
        // The partner's periods are rebuilt completely; otherwise periods that were deleted or
        // given new dates would remain under their old keys.
        b->BeteiligterAnteil.clear();
        for (int i = 0; i < anzahl; ++i) {
            const unsigned u = unsigned(i);
            const int art = gef60_art[u];
            const double wert = t.get(r, i);
            double zaehler = 0.0;
            double nenner = 0.0;
            EuroType betrag;
            EuroType gesamt;
            switch (art) {
            case 100:
                zaehler = 1.0;
                // The column sum becomes the denominator: numerators 1, 2 and 3 are stored as 1/6,
                // 2/6 and 3/6. It has to match the table at this point.
                nenner = gef60_AnteilsSumme[u];
                break;
            case 101:
                zaehler = wert;
                nenner = gef60_AnteilsSumme[u];
                break;
            case 102:
                zaehler = wert;
                nenner = 100.0;
                break;
            case 103:
            case 104:
                // Amounts are turned back with the same 8 that tabellenwert passes when reading
                // them, so loading and writing back use one precision.
                betrag = EuroType(wert, 8);
                gesamt = EuroType(gef60_AnteilsSumme[u], 8);
                break;
            default:
                break;
            }
            AnteilDaten d = erzeugeAnteilDaten(art, zaehler, nenner, betrag, gesamt, gef60_ModifyTyp[u]);
            // The participation flags are not passed on here; the partner object receives the
            // dates of the period together with the new record.
            b->pruefeAnteilImZeitraum(zeitraum(i), d);
        }
        // Stored as shown, whether calculated or entered by hand; ladeTabelle reads this value
        // back into the result column.
        b->Berechneter_Anteil = t.get(r, ERGEBNISSPALTE);
    }
}

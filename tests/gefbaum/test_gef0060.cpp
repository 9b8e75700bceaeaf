// The shares per share period: defaults and variable table, the checks of
// starts and columns, the key sums, loading the partners' shares into the
// share table, the time-share weighting, the write-back into the partners,
// the period operations (add, split, delete, reorder) and the conversion
// after loading. After every period operation the periods, the table and
// the partners' share maps must still fit together.

#include "archive.h"
#include "arraydlist.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace {
// The year defaults to 2015, which has 365 days. The expected shares further down depend on that:
// 273/365, for instance, is the part of the year from 1 January to 30 September.
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
rsPeriod p(const zDate& von, const zDate& bis) { return rsPeriod(von, bis); }
const rsPeriod kJahr = p(d(1, 1), d(31, 12));

// The text by which the tests count index errors in the log. It must stay in step with the logged
// text, because the tests expect a count of 0 and a text that matches nothing also counts 0.
const QString kArraygrenze = QStringLiteral("false && \"Arraygrenze überschritten!\"");

// Builds a partner's share record for one period by hand. `anteil` is a fraction, not a
// percentage: 0.35 under key 102 later shows as 35 in the table. No capital amounts are set here,
// so a test that needs them fills them in itself.
AnteilDaten ad(int art, double zaehler = 1.0, double nenner = 1.0, double anteil = 0.0, bool anwesend = true,
               int kind = 4)
{
    AnteilDaten a;
    a.Aufteilungsart = art;
    a.Zaehler = zaehler;
    a.Nenner = nenner;
    a.Anteil = anteil;
    a.Anwesend = anwesend;
    a.ModifyTyp = kind;
    return a;
}

// Each test gets its own tax case with one partner list and one period form hanging on the same
// root. The helpers fill both sides, the partners and the form, because the operations under test
// carry data from one to the other.
class Zeitraeume : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With capturing on, failed checks of the code land in a log that the tests can count. It
        // is cleared at once so that the counts start at zero.
        AssertLog::setCapturing(true);
        AssertLog::clear();
        // This is global state that outlives the fixture, so TearDown sets it back to true.
        GetGlobal()->setModiActive(8, false);
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        // A fatal failure in SetUp keeps gtest from running the test body, so no test works with a
        // null root.
        ASSERT_NE(wurzel, nullptr);
        // The profit period has to be in the root before the form is connected below. Connecting
        // clears the form, and clearing takes the start of each slot and the form's period bounds
        // from here; the first test relies on it without calling Clear itself.
        wurzel->GewinnermittlungsZeitraum = kJahr;
        liste = new Gef0004_(4, 7, 1, 1);
        liste->SetConnectionWithClear(wurzel, &wurzel->Gef0004_Ptr, 0, 3);
        liste->Creat();
        form = new Gef0060_(4, 7, 1, 1);
        form->SetConnectionWithClear(wurzel, &wurzel->Gef0060_Ptr, 0, 3);
    }
    void TearDown() override
    {
        // Emptied while capturing is still on, so no entry of this test is left for the next one
        // to count.
        AssertLog::clear();
        AssertLog::setCapturing(false);
        GetGlobal()->setModiActive(8, true);
    }

    /// n active partners present all year, rows of the form and all flags set.
    void beteiligte(int n)
    {
        // This appends to what is there. A second call in the same test needs the old partners
        // removed from the list and from `partner` first, as the weighting test does; otherwise
        // there would be more partners than the `n` the form is told, and the rows would no longer
        // match the indexes.
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = Gef0004a_::New();
            b->AnwesenheitsZeitraum = kJahr;
            b->gef4a_isAktiv = true;
            liste->Gef0004a_Arr->append(b);
            partner.push_back(b);
        }
        // The count must be set before Rechnung, which sizes the table by it: five partners give
        // five rows, while a single partner still leaves two.
        form->gef60_anzBeteiligter = n;
        form->Rechnung();
        form->Teilnahmeflags.clear();
        for (int i = 0; i < n; ++i) {
            // One row of flags per partner with 13 elements, one for each table column. They are
            // set one by one so that a test only has to switch off what it wants absent.
            sarray<bool, 13> f;
            for (bool& x : f)
                x = true;
            form->Teilnahmeflags.append(f);
        }
    }

    /// The form's periods by start and key (kind 4, key sums 1).
    void perioden(const std::vector<zDate>& starts, const std::vector<int>& arten)
    {
        // `arten` must be at least as long as `starts`, and neither may exceed the 13 slots. Slots
        // behind the given periods keep what an earlier call left there, and neither table cells
        // nor participation flags are touched, so a test that reuses the form has to set those
        // again.
        form->gef60_anzZeitraum = int(starts.size());
        for (size_t i = 0; i < starts.size(); ++i) {
            const unsigned u = unsigned(i);
            // Start and old start are made equal, which means "not edited": ordneZeitraumEin
            // returns 0 for such a period and moves nothing.
            form->gef60_start[u] = form->gef60_oldStart[u] = starts[i];
            form->gef60_art[u] = form->gef60_oldArt[u] = arten[i];
            form->gef60_artText[u] = Gef0060_::schluesselText(arten[i]);
            form->gef60_ModifyTyp[u] = 4;
            // A placeholder, not a computed sum. Tests that weight shares afterwards overwrite it
            // or call one of the sum methods, since two equal partners divided by 1 would each get
            // the whole.
            form->gef60_AnteilsSumme[u] = 1.0;
        }
    }

    // Rows are partners and columns are periods 0 to 11; column 12 holds the resulting overall
    // share.
    double zelle(int r, int c) const { return form->gef60_tabellenDaten.get(r, c); }
    void setze(int r, int c, double w) { form->gef60_tabellenDaten.set(r, c, w); }

    /// The periods lie in order inside the profit period, and after a
    /// weighting and a write-back every partner holds exactly these periods
    /// and the overall shares add up to 1 (`ganz`: the values of every
    /// period make up the whole), or else to what the values give, never
    /// to more than 1: only a rounding remainder is ever moved.
    void erwarteStimmig(const char* was, bool ganz = true)
    {
        // The fatal checks leave only this helper, not the calling test. Twelve is the upper limit
        // because the thirteenth column is taken by the result.
        const int n = form->gef60_anzZeitraum;
        ASSERT_GE(n, 1) << was;
        ASSERT_LE(n, 12) << was;
        EXPECT_EQ(form->gef60_start[0], form->gef60_GZStart) << was;
        for (int i = 1; i < n; ++i)
            EXPECT_LT(form->gef60_start[unsigned(i - 1)], form->gef60_start[unsigned(i)]) << was << " period " << i;
        // Mode 2 weights the periods into column 12 and mode 4 then writes periods and column 12
        // into the partners. The order matters, as mode 4 takes over the column as it stands. The
        // helper therefore changes the form and the partners and is more than a check.
        form->erzeugeAnteilsTabelle(2);
        form->erzeugeAnteilsTabelle(4);
        double summe = 0.0;
        for (Gef0004a_* b : partner) {
            // The map keeps its periods in order, so its first and last key show whether the
            // partner's periods cover the profit period from end to end.
            const QList<rsPeriod> keys = b->BeteiligterAnteil.keys();
            ASSERT_EQ(keys.size(), n) << was;
            EXPECT_EQ(keys.first().getVon(), form->gef60_GZStart) << was;
            EXPECT_EQ(keys.last().getBis(), form->gef60_GZEnde) << was;
            // No gap and no overlap: the day after one period's end must be the next one's start,
            // for example 30 June and 1 July.
            for (int i = 1; i < n; ++i)
                EXPECT_EQ(DateHelper::incDate(keys.at(i - 1).getBis(), 1, 0, 0), keys.at(i).getVon()) << was;
            EXPECT_TRUE(std::isfinite(b->Berechneter_Anteil)) << was;
            summe += b->Berechneter_Anteil;
        }
        if (ganz) {
            EXPECT_NEAR(summe, 1.0, 1e-12) << was;
        } else {
            EXPECT_LT(summe, 1.0) << was;
        }
        // The count covers the whole test so far, so an index error in the operation before this
        // call shows up here as well.
        EXPECT_EQ(AssertLog::count(kArraygrenze), 0) << was;
    }

    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
    Gef0060_* form = nullptr;
    std::vector<Gef0004a_*> partner;
};
} // namespace

// ---- defaults and variable table ---------------------------------------------------

TEST_F(Zeitraeume, ClearGivesOnePeriodAndEveryElementTheSameDefaults)
{
    // Nothing is called first: these are the values that connecting the form in SetUp has left.
    EXPECT_EQ(form->ID(), 15100);
    EXPECT_EQ(form->gef60_anzZeitraum, 1);
    EXPECT_EQ(form->gef60_exist, 0);
    EXPECT_EQ(form->gef60_GZStart, d(1, 1));
    EXPECT_EQ(form->gef60_GZEnde, d(31, 12));
    for (unsigned i = 0; i < 13; ++i) {
        // Element 12 too: the check of the result column reads its key.
        EXPECT_EQ(form->gef60_start[i], d(1, 1)) << i;
        EXPECT_EQ(form->gef60_oldStart[i], d(1, 1)) << i;
        EXPECT_EQ(form->gef60_art[i], 100) << i;
        EXPECT_EQ(form->gef60_artText[i], QStringLiteral("Gleichverteilung")) << i;
        EXPECT_EQ(form->gef60_ModifyTyp[i], 4) << i;
        EXPECT_EQ(form->gef60_AnteilsSumme[i], 1.0) << i;
    }
    EXPECT_EQ(form->zeitraum(0), kJahr);
    // Thirteen number columns, twelve for the periods and one for the result.
    EXPECT_EQ(form->gef60_tabellenDaten.columnTypes(), QStringLiteral("ddddddddddddd"));
    // Two rows although there is no partner yet; the table does not shrink below that.
    EXPECT_EQ(form->gef60_tabellenDaten.getNumRows(), 2);
    EXPECT_EQ(form->gef60_tabellenDaten.option(QStringLiteral("overwrite")), QStringLiteral("*"));

    // Clear keeps the partner count, the split marker and the request.
    form->gef60_anzBeteiligter = 3;
    form->gef60_istAbweichenderGewinnermittlungszeitraumLF = true;
    form->gef60_BeteiligterAnteilNeedRecalc = 1;
    // Set away from its default as a counterpart to the three members above: the period count must
    // fall back to 1 while those survive.
    form->gef60_anzZeitraum = 4;
    form->Clear(0);
    EXPECT_EQ(form->gef60_anzBeteiligter, 3);
    EXPECT_TRUE(form->gef60_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_EQ(form->gef60_BeteiligterAnteilNeedRecalc, 1);
    EXPECT_EQ(form->gef60_anzZeitraum, 1);
}

TEST_F(Zeitraeume, VariableTable)
{
    const QList<Variable*> vars = form->getVars();
    // The first 91 entries are seven variables for each of the 13 slots, grouped by slot. Index 0
    // is therefore the old start of slot 0, index 6 its key sum, index 90 the key sum of slot 12,
    // and index 91 the first variable outside the arrays.
    ASSERT_EQ(vars.size(), 13 * 7 + 1 + 24 + 11);
    EXPECT_EQ(vars.at(0)->name(), QStringLiteral("gef60_oldStart[0]"));
    EXPECT_EQ(vars.at(6)->name(), QStringLiteral("gef60_AnteilsSumme[0]"));
    EXPECT_EQ(vars.at(13 * 7 - 1)->name(), QStringLiteral("gef60_AnteilsSumme[12]"));
    EXPECT_EQ(vars.at(13 * 7)->name(), QStringLiteral("gef60_manuelleEingabe"));
    EXPECT_EQ(vars.at(13 * 7)->ControlId(), 125);
    // Starts and keys share one run of control numbers: slot i has its start at 100 + 2i and its
    // key at 101 + 2i, so slot 11 ends at 122 and 123. Slot 12 belongs to the result column and
    // has no start control, hence the 0 below.
    for (int i = 0; i < 12; ++i) {
        Variable* start = form->getVar(QStringLiteral("gef60_start[%1]").arg(i));
        Variable* art = form->getVar(QStringLiteral("gef60_art[%1]").arg(i));
        ASSERT_TRUE(start && art) << i;
        EXPECT_EQ(start->ControlId(), 100 + 2 * i);
        EXPECT_EQ(start->FormatFlags(), 0x70000u);
        EXPECT_EQ(art->ControlId(), 101 + 2 * i);
        EXPECT_EQ(art->comboboxStringvariable(), QStringLiteral("gef60_artText[%1]").arg(i));
    }
    EXPECT_EQ(form->getVar(QStringLiteral("gef60_start[12]"))->ControlId(), 0);
    Variable* tabelle = form->getVar(QStringLiteral("gef60_tabellenDaten"));
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->ControlId(), 200);
    EXPECT_EQ(tabelle->Zusatzattribute(), 0x82888080);
    EXPECT_EQ(vars.last()->name(), QStringLiteral("gef60_BeteiligterAnteilNeedRecalc"));
}

// ---- checks ---------------------------------------------------------------------------

TEST_F(Zeitraeume, StartDateCheck)
{
    beteiligte(2);
    struct Fall {
        int n;
        zDate start;
        int methode;
        int code;
    };
    // With the other starts on 1 January, 1 March and 1 June, slot 3 shows the rules. By days, 2
    // March and 28 February lie one day from 1 March and give 4. By months, a second 1 March gives
    // 3 and 15 March gives 5, while 31 March passes as a month's end. The first and last day of
    // the profit period have their own codes, 6 and 7.
    const Fall faelle[] = {
        {0, d(1, 3), 1, 1},       {12, d(1, 3), 1, 1},     {3, zDate(), 1, 1},
        {3, d(31, 12, 2014), 1, 2}, {3, d(1, 1, 2016), 1, 2}, {3, d(1, 1), 1, 6},
        {3, d(31, 12), 1, 7},     {3, d(15, 3), 2, 5},     {3, d(15, 3), 1, 0},
        {3, d(31, 3), 2, 0},      {3, d(1, 3), 2, 3},      {3, d(2, 3), 1, 4},
        {3, d(28, 2), 1, 4},      {3, d(1, 10), 1, 0},     {1, d(31, 5), 1, 4},
    };
    for (const Fall& f : faelle) {
        // Rebuilt for each case because the case overwrites one start, and the check compares it
        // with the others. For slot 1 on 31 May, the neighbour that makes it fail is 1 June in
        // slot 2.
        perioden({d(1, 1), d(1, 3), d(1, 6), d(1, 9)}, {100, 100, 100, 100});
        form->gef60_ZeitanteilBerechnungsArt = f.methode;
        // Index 12 is not written, so its case tests only that the check itself turns the number
        // down.
        if (f.n >= 0 && f.n < 12)
            form->gef60_start[unsigned(f.n)] = f.start;
        EXPECT_EQ(form->pruefeStartDatum(f.n), f.code)
            << "n " << f.n << " " << qPrintable(f.start.toIsoString()) << " method " << f.methode;
    }
    // The bad indexes must be refused before an array is read with them; otherwise the result code
    // could be right and the log would still hold an entry.
    EXPECT_EQ(AssertLog::count(kArraygrenze), 0);
}

TEST_F(Zeitraeume, SortingADateIntoOrder)
{
    sarray<zDate, 13> a;
    const zDate tage[] = {d(1, 1), d(1, 3), d(1, 6), d(1, 2)};
    for (unsigned i = 0; i < 4; ++i)
        a[i] = tage[i];
    // The second argument is the slot holding the new date, the third the number of slots in use.
    // 1 February moves from slot 3 down to slot 1, and 1 March and 1 June each move up by one.
    EXPECT_TRUE(sortiereDatumEin(a, 3, 4));
    EXPECT_EQ(a[1], d(1, 2));
    EXPECT_EQ(a[2], d(1, 3));
    EXPECT_EQ(a[3], d(1, 6));
    sarray<zDate, 13> b;
    const zDate spaet[] = {d(1, 1), d(1, 9), d(1, 6), d(1, 7)};
    for (unsigned i = 0; i < 4; ++i)
        b[i] = spaet[i];
    // The other direction: 1 September leaves slot 1 for slot 3, and the two dates behind it move
    // down. The result tells whether anything moved, so the same call on a date already in place
    // gives false.
    EXPECT_TRUE(sortiereDatumEin(b, 1, 4));
    EXPECT_EQ(b[3], d(1, 9));
    EXPECT_FALSE(sortiereDatumEin(b, 3, 4));
}

TEST_F(Zeitraeume, PeriodAndResultColumnCheck)
{
    beteiligte(2);
    form->gef60_anzZeitraum = 2;
    struct Fall {
        unsigned n;
        int art;
        double a;
        double b;
        int code;
    };
    // The two values are added up. For percentages, 99.9985 is too low (2), 100.0005 still passes
    // and 100.0011 is too high (3). The result column is stricter about 1: 0.99999995 passes,
    // 0.9999 and 1.0000002 give 4. A zero sum gives 5 for keys 101 to 103 but not for equal
    // shares.
    const Fall faelle[] = {
        {0, 102, 50.0, 49.9985, 2}, {0, 102, 50.0, 50.0005, 0}, {0, 102, 50.0, 50.0011, 3},
        {0, 102, 0.0, 0.0, 5},      {0, 101, 0.0, 0.0, 5},      {1, 103, 0.0, 0.0, 5},
        {1, 104, 10.0, 0.0, 0},     {1, 100, 0.0, 0.0, 0},      {12, 100, 0.5, 0.49999995, 0},
        {12, 100, 0.5, 0.4999, 4},  {12, 100, 0.5, 0.5000002, 4}, {13, 100, 0.5, 0.5, 1},
    };
    for (const Fall& f : faelle) {
        // For column 12 the key is left alone. It keeps the default 100 from clearing, which the
        // check of the result column reads.
        if (f.n < 12)
            form->gef60_art[f.n] = f.art;
        // Number 13 lies outside the table, so the values go to column 0 and only the check gets
        // the bad number.
        const int spalte = f.n < 13 ? int(f.n) : 0;
        setze(0, spalte, f.a);
        setze(1, spalte, f.b);
        EXPECT_EQ(form->pruefeZeitraum(f.n), f.code) << "column " << f.n << " key " << f.art << " " << f.b;
    }
}

TEST_F(Zeitraeume, StartDateType)
{
    EXPECT_EQ(form->getStartDatumTyp(), 1);
    // Slot 11 is not in use, as the form has a single period. One start off the first of a month
    // is enough to change the type from 1 to 8.
    form->gef60_start[11] = d(15, 3);
    EXPECT_EQ(form->getStartDatumTyp(), 8) << "any of the twelve slots counts";
    form->gef60_start[11] = zDate();
    EXPECT_EQ(form->getStartDatumTyp(), 1) << "invalid dates are skipped";

    wurzel->GewinnermittlungsZeitraum = p(d(15, 1), d(31, 12));
    // Clear puts the new profit period's start, 15 January, into the slots, so the type is 8
    // without a single edited date.
    form->Clear(0);
    EXPECT_EQ(form->getStartDatumTyp(), 8);
}

// ---- key sums ------------------------------------------------------------------------

TEST_F(Zeitraeume, KeySumsFromThePartners)
{
    beteiligte(3);
    const rsPeriod h1 = p(d(1, 1), d(30, 6));
    const rsPeriod h2 = p(d(1, 7), d(31, 12));
    const int arten[3][2] = {{101, 100}, {101, 100}, {101, 100}};
    for (int r = 0; r < 3; ++r) {
        // The third partner is marked absent in the first half-year. The numerators are 1, 2 and
        // 3, so counting him would give 6 instead of 3; the denominator of 6 stored in each record
        // plays no part in the sum.
        partner[size_t(r)]->BeteiligterAnteil.insert(h1, ad(arten[r][0], r + 1, 6, 0.0, r != 2));
        partner[size_t(r)]->BeteiligterAnteil.insert(h2, ad(arten[r][1], 1, 3));
    }
    // The form has not been told about a second period, yet slot 1 gets its sum: this mode goes by
    // the periods in the partners' maps. Under key 100 the sum is the number of partners present,
    // here 3.
    EXPECT_EQ(form->berechneAnteilsSummen(0), 3);
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 3.0) << "1 + 2; the absent partner does not count";
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 3.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[2], 0.0) << "only the periods found are set to 1 when zero";

    // Capital of zero: the sum becomes 1 and can divide.
    for (Gef0004a_* b : partner)
        b->BeteiligterAnteil[h1].Aufteilungsart = 103;
    // The records carry no capital, so the amounts really add up to zero.
    form->berechneAnteilsSummen(1);
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 1.0);
    for (Gef0004a_* b : partner)
        b->BeteiligterAnteil[h1].Aufteilungsart = 102;
    form->berechneAnteilsSummen(1);
    // The divisor for percentages is fixed at 100, whatever is entered; the shares stored here are
    // all 0.
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 100.0);

    // No periods at all: logged, nothing found.
    for (Gef0004a_* b : partner)
        b->BeteiligterAnteil.clear();
    EXPECT_EQ(form->berechneAnteilsSummen(1), 0);
    // Three entries, one for each partner with an empty map.
    EXPECT_EQ(AssertLog::count(QStringLiteral("Es gibt keine Anteils-Zeitraeume, irgend etwas stimmt nicht")), 3);
}

TEST_F(Zeitraeume, KeySumsFromTheTableAndAfterEdits)
{
    beteiligte(2);
    perioden({d(1, 1), d(1, 4), d(1, 7), d(1, 10)}, {100, 101, 102, 103});
    // Only column 0 is affected. Under key 100 the sum counts flags, so it drops from 2 to 1.
    form->Teilnahmeflags[1][0] = false;
    const double werte[2][4] = {{1, 2, 60, 0}, {0, 3, 40, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            setze(r, c, werte[r][c]);
    // Mode 2 takes the sums from the form's own table, not from the partners, whose maps are empty
    // in this test. Column 1 gives 2 + 3 = 5.
    form->berechneAnteilsSummen(2);
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 1.0) << "one partner takes part";
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 5.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[2], 100.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[3], 1.0) << "zero capital divides by 1";

    // A cell edit: the value keys from that column on.
    setze(1, 3, 500.0);
    setze(1, 1, 7.0);
    // A marker value that no calculation here would give for column 0. If it is still 9 later, the
    // column was passed over.
    form->gef60_AnteilsSumme[0] = 9.0;
    // Called as after an edit in row 1, column 2. Column 3 becomes 0 + 500, while column 1 keeps
    // its old 5 although its cells now hold 2 and 7. Only the call with -1 starts at the front and
    // brings it to 9.
    EXPECT_EQ(form->berechneSummeAusTabelle(1, 2), 1);
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 5.0) << "before the edited column";
    EXPECT_EQ(form->gef60_AnteilsSumme[3], 500.0);
    EXPECT_EQ(form->berechneSummeAusTabelle(-1, -1), 1);
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 9.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 9.0) << "key 100 is not summed from the table";

    // A key change: 100 sets the cells from the participation, 102 empties
    // the column.
    form->gef60_art[1] = 100;
    // The key has to be changed before the call, because this method also rewrites the cells: the
    // 2 and 7 entered as fractions mean nothing under equal shares. Both flags of column 1 are
    // set, so both cells become 1 and the sum 2.
    EXPECT_EQ(form->berechneAnteilsSumme(1), 1);
    EXPECT_EQ(zelle(0, 1), 1.0);
    EXPECT_EQ(zelle(1, 1), 1.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 2.0);
    form->gef60_art[3] = 102;
    // The 500 left from capital must not be read as a percentage, so the cells are emptied and the
    // divisor becomes 100.
    form->berechneAnteilsSumme(3);
    EXPECT_EQ(zelle(0, 3), 0.0);
    EXPECT_EQ(zelle(1, 3), 0.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[3], 100.0);
    for (sarray<bool, 13>& f : form->Teilnahmeflags)
        f[0] = false;
    // With -1 the call also reaches column 0, where the count is now zero.
    form->berechneAnteilsSumme(-1);
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 1.0) << "nobody takes part: 1, never 0";
}

// ---- the share table -------------------------------------------------------------------

TEST_F(Zeitraeume, ShareRecordsAndCells)
{
    struct Fall {
        int art;
        double zaehler;
        double nenner;
        const char* betrag;
        const char* gesamt;
        double anteil;
        double zaehlerDanach;
        double nennerDanach;
        double gewicht;
    };
    // Percentages come in as the numerator: 33.333 becomes a share of 0.3333, rounded to four
    // decimals, and the fraction fields fall back to 0 and 1. Only the key value keeps the 33.333
    // as entered. For 103 the share is amount by total, 750 / 3000 = 0.25. A zero denominator or
    // total gives a share of 0, never a division.
    const Fall faelle[] = {
        {100, 0.0, 4.0, "0", "0", 0.25, 1.0, 4.0, 1.0},
        {100, 0.0, 0.0, "0", "0", 0.0, 1.0, 0.0, 1.0},
        {101, 2.0, 8.0, "0", "0", 0.25, 2.0, 8.0, 2.0},
        {101, 2.0, 0.0, "0", "0", 0.0, 2.0, 0.0, 2.0},
        {102, 33.333, 100.0, "0", "0", 0.3333, 0.0, 1.0, 33.333},
        {102, 50.0, 0.0, "0", "0", 0.0, 0.0, 1.0, 50.0},
        {103, 0.0, 0.0, "750.00", "3000.00", 0.25, 0.0, 1.0, 750.0},
        {104, 0.0, 0.0, "750.00", "0", 0.0, 0.0, 1.0, 750.0},
    };
    for (const Fall& f : faelle) {
        EuroType betrag;
        EuroType gesamt;
        // A text that cannot be read must stop the test, or the case would go on with an amount
        // that was never set.
        ASSERT_TRUE(EuroType::fromString(QString::fromLatin1(f.betrag), &betrag));
        ASSERT_TRUE(EuroType::fromString(QString::fromLatin1(f.gesamt), &gesamt));
        const AnteilDaten a = Gef0060_::erzeugeAnteilDaten(f.art, f.zaehler, f.nenner, betrag, gesamt, 5);
        EXPECT_EQ(a.Aufteilungsart, f.art);
        EXPECT_EQ(a.ModifyTyp, 5);
        EXPECT_TRUE(a.Anwesend);
        EXPECT_DOUBLE_EQ(a.Anteil, f.anteil) << f.art;
        EXPECT_EQ(a.Zaehler, f.zaehlerDanach) << f.art;
        EXPECT_EQ(a.Nenner, f.nennerDanach) << f.art;
        EXPECT_DOUBLE_EQ(a.Schluesselwert, f.gewicht) << f.art;
        EXPECT_EQ(a.Gezeichnet, f.art == 103 ? betrag : EuroType());
        EXPECT_EQ(a.Eingezahlt, f.art == 104 ? betrag : EuroType());
    }
    // Zero divisors are ordinary input here and must not leave a log entry.
    EXPECT_EQ(AssertLog::entries().size(), 0);

    // Cells: the value under the period's key, 0 for an absent partner.
    beteiligte(1);
    // One record with a different value for each key. Its own key stays 102 during the loop, so
    // the expected cells show that the column's key in the form decides which field is used.
    AnteilDaten a = ad(102, 0, 1, 0.35);
    a.Gezeichnet = EuroType(120.5, 2);
    a.Eingezahlt = EuroType(80.25, 2);
    const int arten[] = {100, 101, 102, 103, 104};
    const double erwartet[] = {0.0, 0.0, 35.0, 120.5, 80.25};
    for (int i = 0; i < 5; ++i) {
        form->gef60_art[unsigned(i)] = arten[i];
        a.Zaehler = 0.0;
        form->setzeTabellenwert(0, i, a);
        // Under 102 the fraction 0.35 is turned into 35, the form in which percentages are
        // entered. Keys 100 and 101 show the numerator, here 0.
        EXPECT_DOUBLE_EQ(zelle(0, i), erwartet[i]) << arten[i];
    }
    AnteilDaten fehlt = a;
    fehlt.Anwesend = false;
    form->setzeTabellenwert(0, 2, fehlt);
    EXPECT_EQ(zelle(0, 2), 0.0);
    // Never into the result column.
    setze(0, 12, 0.5);
    form->setzeTabellenwert(0, 12, a);
    EXPECT_EQ(zelle(0, 12), 0.5);
}

TEST_F(Zeitraeume, LoadingThePartnersSharesIntoTheTable)
{
    beteiligte(3);
    liste->gef4_GewinnermittlungsZeitraum = kJahr;
    liste->gef4_manuelleAnteile = true;
    // The list remembers how often a start date is in use. Loading must carry this map over to the
    // form, since adding and deleting periods counts in the form's copy.
    liste->gef4_ZeitPunktNutzungMap.insert(d(1, 7), 2);
    const rsPeriod h1 = p(d(1, 1), d(30, 6));
    const rsPeriod h2 = p(d(1, 7), d(31, 12));
    partner[0]->gef4a_Titel = QStringLiteral("Dr.");
    partner[0]->gef4a_Name = QStringLiteral("Nolte");
    partner[0]->gef4a_Vorname = QStringLiteral("Anna");
    partner[0]->gef4a_Namensbestandteil = QStringLiteral("von");
    partner[1]->gef4a_Name = QStringLiteral("Berg");
    // The form of address decides the row text: for a firm the title field holds its name and the
    // name field is ignored.
    partner[2]->gef4a_Anrede = QStringLiteral("Firma");
    partner[2]->gef4a_Titel = QStringLiteral("Holz GmbH");
    partner[2]->gef4a_Name = QStringLiteral("nicht gezeigt");
    for (int r = 0; r < 3; ++r) {
        // Shares of 0.2, 0.3 and 0.4 become the cells 20, 30 and 40.
        partner[size_t(r)]->BeteiligterAnteil.insert(h1, ad(102, 0, 1, 0.2 + 0.1 * r));
        // The second partner is absent in the second half. His numerator 2 must not reach the
        // table, and his flag must come out false.
        partner[size_t(r)]->BeteiligterAnteil.insert(h2, ad(101, r + 1, 6, 0.0, r != 1));
        partner[size_t(r)]->Berechneter_Anteil = 0.1 * (r + 1);
    }
    // The number of periods is given before the load. The header of column 2, the first one behind
    // them, reads "leer".
    form->gef60_anzZeitraum = 2;
    EXPECT_EQ(form->erzeugeAnteilsTabelle(1), 3);
    EXPECT_EQ(form->Zeilentexte, QStringList({QStringLiteral("Dr. Nolte, Anna von"), QStringLiteral("Berg"),
                                              QStringLiteral("Holz GmbH ")}));
    EXPECT_TRUE(form->gef60_manuelleEingabe);
    EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 7)), 2);
    EXPECT_EQ(form->Zeitraumliste, QList<rsPeriod>({h1, h2}));
    EXPECT_EQ(form->gef60_start[1], d(1, 7));
    EXPECT_EQ(form->gef60_oldStart[1], d(1, 7));
    EXPECT_EQ(form->gef60_art[0], 102);
    EXPECT_EQ(form->gef60_oldArt[1], 101);
    EXPECT_EQ(form->gef60_ModifyTyp[0], 4);
    // The records were all inserted with kind 4, so the 5 is worked out by the load and not
    // copied. All three partners are present the whole year, which leaves no entry or exit on 1
    // July.
    EXPECT_EQ(form->gef60_ModifyTyp[1], 5) << "1 July is no partner's entry or exit";
    EXPECT_DOUBLE_EQ(zelle(0, 0), 20.0);
    EXPECT_DOUBLE_EQ(zelle(2, 0), 40.0);
    EXPECT_EQ(zelle(0, 1), 1.0);
    EXPECT_EQ(zelle(1, 1), 0.0) << "absent in the period";
    EXPECT_EQ(zelle(2, 1), 3.0);
    // The result column is filled from the partner's stored overall share, not computed from the
    // periods.
    EXPECT_DOUBLE_EQ(zelle(1, 12), 0.2);
    EXPECT_FALSE(form->nimmtTeil(1, 1));
    EXPECT_TRUE(form->nimmtTeil(2, 1));
    ASSERT_EQ(form->Spaltentexte.size(), 13);
    EXPECT_EQ(form->Spaltentexte.at(0), QStringLiteral("  01.01.  \nbis\n  30.06.  "));
    EXPECT_EQ(form->Spaltentexte.at(2), QStringLiteral("leer"));
    EXPECT_EQ(form->Spaltentexte.at(12), QStringLiteral("Anzusetzen"));
}

TEST_F(Zeitraeume, LoadingNeverWritesOnePeriodOverAnother)
{
    // Older data with thirteen periods: the form takes the first twelve.
    beteiligte(1);
    // One period for each calendar month, its end taken from the length of the month, so the
    // twelve fill the year without a gap.
    for (int m = 1; m <= 12; ++m)
        partner[0]->BeteiligterAnteil.insert(p(d(1, m), d(DateHelper::daysInMonth(d(1, m)), m)), ad(100));
    // Starting in 2016 it sorts last, so it is the one that has to be dropped.
    partner[0]->BeteiligterAnteil.insert(p(d(1, 1, 2016), d(2, 1, 2016)), ad(100));
    form->gef60_anzZeitraum = 12;
    EXPECT_EQ(form->erzeugeAnteilsTabelle(1), 1);
    EXPECT_EQ(form->gef60_start[0], d(1, 1));
    // December still stands in the last slot; had the thirteenth period been written there, this
    // would read 1 January 2016.
    EXPECT_EQ(form->gef60_start[11], d(1, 12));
    EXPECT_EQ(AssertLog::count(kArraygrenze), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("anzZeitraum <= 12")), 1);
}

namespace {
// One weighting case. The inner vectors of `zellen` and `teil` need one entry per period, and
// `zellen`, `teil` and `aktiv` one per partner, because the loop indexes them side by side without
// a check. The number of partners comes from `zellen`.
struct Gewichtung {
    const char* was;
    int methode;
    std::vector<zDate> starts;
    std::vector<int> arten;
    std::vector<double> summen;
    std::vector<std::vector<double>> zellen; // per row, per period
    std::vector<std::vector<bool>> teil;     // per row, per period
    std::vector<bool> aktiv;
    std::vector<double> erwartet;
    /// The expected shares add up to 1.
    bool ganz = true;
};
} // namespace

TEST_F(Zeitraeume, TimeShareWeighting)
{
    // The first partner has half of 181 days and all of 184: 90.5/365 + 184/365 = 0.75205479 after
    // rounding to eight decimals. The second gets the rest to 1.
    const double zweiteHaelfte = 1.0 - 0.75205479;
    // The sums are written out by hand so that only the weighting is tested. In the case by
    // months, 30 April is a month's end, so the second period counts the eight months from May to
    // December: the first partner gets 8/12 / 2 = 0.33333333, the other the first four months as
    // well.
    const Gewichtung faelle[] = {
        {"one period, equal shares", 1, {d(1, 1)}, {100}, {2}, {{1}, {1}}, {{true}, {true}}, {true, true}, {0.5, 0.5}},
        {"two halves by days", 1, {d(1, 1), d(1, 7)}, {100, 100}, {2, 1}, {{1, 1}, {1, 0}}, {{true, true}, {true, false}},
         {true, true}, {0.75205479, zweiteHaelfte}},
        {"percentages", 1, {d(1, 1)}, {102}, {100}, {{60}, {40}}, {{true}, {true}}, {true, true}, {0.6, 0.4}},
        {"fractions", 1, {d(1, 1)}, {101}, {3}, {{1}, {2}}, {{true}, {true}}, {true, true}, {0.33333333, 0.66666667}},
        {"subscribed capital", 1, {d(1, 1)}, {103}, {4000}, {{3000}, {1000}}, {{true}, {true}}, {true, true},
         {0.75, 0.25}},
        {"by months from 30 April", 2, {d(1, 1), d(30, 4)}, {100, 100}, {1, 2}, {{0, 1}, {1, 1}},
         {{false, true}, {true, true}}, {true, true}, {RundenKfm(8.0 / 12 / 2, 8), 1.0 - RundenKfm(8.0 / 12 / 2, 8)}},
        {"no period at all, inactive last partner", 1, {d(1, 1)}, {100}, {1}, {{1}, {0}, {0}},
         {{true}, {false}, {false}}, {true, true, false}, {1.0, 0.0, 0.0}},
        // Equal shares, the third leaving on 30.09.: 273/1095 + 46/365 =
        // 0.37534246575… → 0.37534247 for the first two, 273/1095 → 0.24931507
        // for the third; the sum 1.00000001 is put right by the second, the
        // last partner who takes part in the last period.
        {"the remainder to a partner present at the end", 1, {d(1, 1), d(1, 10)}, {100, 100}, {3, 2},
         {{1, 1}, {1, 1}, {1, 0}}, {{true, true}, {true, true}, {true, false}}, {true, true, true},
         {0.37534247, 1.0 - 0.37534247 - 0.24931507, 0.24931507}},
        // Percentages 50, 30, 20, the third leaving on 30.09.: 80 % from
        // 1 October. Each row keeps what its percentages give, the third
        // 0.2 × 273/365 = 0.14958904; nobody takes the 20 % nobody has.
        {"percentages that do not make up the whole", 1, {d(1, 1), d(1, 10)}, {102, 102}, {100, 100},
         {{50, 50}, {30, 30}, {20, 0}}, {{true, true}, {true, true}, {true, false}}, {true, true, true},
         {0.5, 0.3, 0.14958904}, false},
    };
    for (const Gewichtung& f : faelle) {
        // The old partners have to leave the list and `partner` together, so that beteiligte
        // starts from empty containers and row r is again partner r.
        for (Gef0004a_* b : partner)
            liste->Gef0004a_Arr->Del(b, 0);
        partner.clear();
        beteiligte(int(f.zellen.size()));
        form->gef60_ZeitanteilBerechnungsArt = f.methode;
        perioden(f.starts, f.arten);
        // Must follow `perioden`, which has just set the sums of these slots to 1.
        for (size_t i = 0; i < f.summen.size(); ++i)
            form->gef60_AnteilsSumme[unsigned(i)] = f.summen[i];
        for (size_t r = 0; r < f.zellen.size(); ++r) {
            partner[r]->gef4a_isAktiv = f.aktiv[r];
            for (size_t i = 0; i < f.zellen[r].size(); ++i) {
                setze(int(r), int(i), f.zellen[r][i]);
                form->Teilnahmeflags[int(r)][unsigned(i)] = f.teil[r][i];
            }
        }
        // Mode 2 returns 0, unlike mode 1, which returned the number of partners in the loading
        // tests.
        EXPECT_EQ(form->erzeugeAnteilsTabelle(2), 0);
        double summe = 0.0;
        for (size_t r = 0; r < f.erwartet.size(); ++r) {
            // The tolerance is far finer than the eight decimals of the shares. It therefore tells
            // 0.33333333 from an unrounded third and shows which row received the remainder.
            EXPECT_NEAR(zelle(int(r), 12), f.erwartet[r], 1e-12) << f.was << " row " << r;
            summe += zelle(int(r), 12);
        }
        // For the last case the sum would be 0.5 + 0.3 + 0.14958904 = 0.94958904, which must stay
        // as it is and not be filled up to 1.
        if (f.ganz) {
            EXPECT_NEAR(summe, 1.0, 1e-12) << f.was;
        }
    }
    // Reads what the last case left behind: its second period starts on 1 October. A case added at
    // the end of the list with other dates changes this header.
    EXPECT_EQ(form->Spaltentexte.at(0), QStringLiteral(" 01.01. bis 30.09. "));
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

TEST_F(Zeitraeume, WeightingWithManualInputOrWithoutAProfitPeriod)
{
    beteiligte(2);
    perioden({d(1, 1)}, {100});
    form->gef60_AnteilsSumme[0] = 2.0;
    form->gef60_manuelleEingabe = true;
    // Values that the weighting would not give: one period with equal shares would make both 0.5.
    setze(0, 12, 0.7);
    setze(1, 12, 0.3);
    form->erzeugeAnteilsTabelle(2);
    EXPECT_EQ(zelle(0, 12), 0.7);
    EXPECT_EQ(zelle(1, 12), 0.3);
    EXPECT_EQ(form->Spaltentexte.size(), 13) << "the headers are rebuilt all the same";
    // The entered values go to the partners as their computed shares.
    form->erzeugeAnteilsTabelle(4);
    EXPECT_EQ(partner[0]->Berechneter_Anteil, 0.7);
    EXPECT_TRUE(liste->gef4_manuelleAnteile);

    // An empty profit period counts no days and no months: no share of
    // time, never a NaN, and no partner is handed a remainder of shares
    // that nobody has.
    form->gef60_manuelleEingabe = false;
    // Both ways of counting divide by the length of the profit period, so each is tried with an
    // empty one. Manual input had to be switched off first, or 0.7 and 0.3 would simply stay.
    for (int methode : {1, 2}) {
        form->gef60_ZeitanteilBerechnungsArt = methode;
        form->gef60_GZStart = zDate();
        form->gef60_GZEnde = zDate();
        form->erzeugeAnteilsTabelle(2);
        EXPECT_EQ(zelle(0, 12), 0.0) << methode;
        EXPECT_EQ(zelle(1, 12), 0.0) << methode;
    }
}

TEST_F(Zeitraeume, WriteBackIntoThePartners)
{
    beteiligte(2);
    liste->gef4_ZeitPunktNutzungMap.clear();
    perioden({d(1, 1), d(1, 4), d(1, 7), d(1, 10)}, {100, 101, 102, 103});
    // The kind belongs to the period in the form and must arrive in the partner's record; it is
    // checked below with the percentages.
    form->gef60_ModifyTyp[2] = 5;
    const double sums[] = {2.0, 4.0, 100.0, 4000.0};
    for (unsigned i = 0; i < 4; ++i)
        form->gef60_AnteilsSumme[i] = sums[i];
    const double werte[2][4] = {{1, 1, 33.333, 3000}, {1, 3, 66.667, 1000}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            setze(r, c, werte[r][c]);
    // Set by hand instead of by mode 2, so that the test sees the write-back alone: it has to hand
    // on the column and not compute it anew.
    setze(0, 12, 0.4);
    setze(1, 12, 0.6);
    form->ZeitpunktNutzung.insert(d(1, 7), 1);
    // His flags stay true for all four periods. That he is absent from 1 October must therefore
    // come from his presence period.
    partner[1]->AnwesenheitsZeitraum = p(d(1, 1), d(30, 9));
    // An old period of two days that fits none of the form's periods. It must be gone afterwards,
    // so merging new entries into the map would not do.
    partner[0]->BeteiligterAnteil.insert(p(d(1, 1), d(2, 1)), ad(100));

    form->erzeugeAnteilsTabelle(4);
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    const QList<rsPeriod> erwartet = {p(d(1, 1), d(31, 3)), p(d(1, 4), d(30, 6)), p(d(1, 7), d(30, 9)),
                                      p(d(1, 10), d(31, 12))};
    for (Gef0004a_* b : partner)
        EXPECT_EQ(b->BeteiligterAnteil.keys(), erwartet) << "the map is rebuilt";
    const AnteilDaten a0 = partner[0]->BeteiligterAnteil.value(erwartet[0]);
    EXPECT_EQ(a0.Aufteilungsart, 100);
    EXPECT_EQ(a0.Zaehler, 1.0);
    EXPECT_EQ(a0.Nenner, 2.0);
    EXPECT_EQ(a0.Anteil, 0.5);
    const AnteilDaten a1 = partner[1]->BeteiligterAnteil.value(erwartet[1]);
    EXPECT_EQ(a1.Zaehler, 3.0);
    EXPECT_EQ(a1.Nenner, 4.0);
    EXPECT_EQ(a1.Anteil, 0.75);
    const AnteilDaten a2 = partner[0]->BeteiligterAnteil.value(erwartet[2]);
    // 33.333 / 100 rounded to four decimals. The value as entered survives only in the key value,
    // while numerator and denominator hold the neutral 0 and 1.
    EXPECT_DOUBLE_EQ(a2.Anteil, 0.3333);
    EXPECT_EQ(a2.Zaehler, 0.0);
    EXPECT_EQ(a2.Nenner, 1.0);
    EXPECT_DOUBLE_EQ(a2.Schluesselwert, 33.333);
    EXPECT_EQ(a2.ModifyTyp, 5);
    const AnteilDaten a3 = partner[0]->BeteiligterAnteil.value(erwartet[3]);
    EXPECT_EQ(a3.Gezeichnet, EuroType(3000.0, 2));
    EXPECT_EQ(a3.Gesamtkapital, EuroType(4000.0, 2));
    // The record gets both its own amount and the total, which comes from the key sum: 3000 /
    // 4000.
    EXPECT_DOUBLE_EQ(a3.Anteil, 0.75);
    EXPECT_TRUE(partner[1]->BeteiligterAnteil.value(erwartet[2]).Anwesend);
    EXPECT_FALSE(partner[1]->BeteiligterAnteil.value(erwartet[3]).Anwesend) << "left on 30 September";
    EXPECT_EQ(partner[0]->Berechneter_Anteil, 0.4);
    EXPECT_EQ(partner[1]->Berechneter_Anteil, 0.6);
    EXPECT_FALSE(liste->gef4_manuelleAnteile);
}

// ---- period operations -------------------------------------------------------------------

TEST_F(Zeitraeume, AddingAPeriod)
{
    beteiligte(2);
    // By months, the last period 1 to 31 December is too short: the new
    // period goes into the one before, and December moves up.
    form->gef60_ZeitanteilBerechnungsArt = 2;
    perioden({d(1, 1), d(1, 7), d(1, 12)}, {100, 102, 101});
    const double sums[] = {2, 100, 5};
    for (unsigned i = 0; i < 3; ++i)
        form->gef60_AnteilsSumme[i] = sums[i];
    const double werte[2][3] = {{1, 60, 2}, {1, 40, 3}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            setze(r, c, werte[r][c]);
    AnteilDaten neu;
    // The first argument becomes the kind of the new period, `neu` receives its record, and the
    // result is the new number of periods. December is a single month and cannot be split, so July
    // to November is: its first month stays, and the new period runs from 1 August and takes over
    // key and sum.
    EXPECT_EQ(form->neuerZeitraum(5, neu), 4);
    EXPECT_EQ(form->gef60_start[2], d(1, 8));
    EXPECT_EQ(form->gef60_oldStart[2], d(1, 8));
    EXPECT_EQ(form->gef60_art[2], 102);
    EXPECT_EQ(form->gef60_AnteilsSumme[2], 100.0);
    EXPECT_EQ(form->gef60_ModifyTyp[2], 5);
    EXPECT_EQ(form->gef60_start[3], d(1, 12));
    EXPECT_EQ(form->gef60_art[3], 101);
    EXPECT_EQ(form->gef60_artText[3], QStringLiteral("Bruchteile (Summe ergibt den Nenner)"));
    EXPECT_EQ(form->gef60_AnteilsSumme[3], 5.0);
    EXPECT_EQ(zelle(0, 3), 2.0);
    EXPECT_EQ(zelle(1, 3), 3.0);
    EXPECT_EQ(zelle(0, 2), 50.0) << "half of the partners, as a percentage";
    EXPECT_EQ(neu.Aufteilungsart, 102);
    EXPECT_EQ(neu.ModifyTyp, 5);
    // A new start date is entered with one use; deleting the period later takes that use back.
    EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 8)), 1);
    erwarteStimmig("add by months");

    // By days, after 1 July: appended as the last period, starting 3 July.
    form->gef60_ZeitanteilBerechnungsArt = 1;
    // Only slots 0 and 1 are reset. Slots 2 and 3 still hold the periods of the first part and
    // have to be overwritten by the next two calls.
    perioden({d(1, 1), d(1, 7)}, {100, 100});
    // `perioden` has set the sums to 1, but two partners share equally, so the divisors must
    // become 2 before anything is weighted.
    form->berechneAnteilsSummen(2);
    EXPECT_EQ(form->neuerZeitraum(5, neu), 3);
    // By days the split period keeps two days, 1 and 2 July, before the new one begins. The same
    // step leads from 3 July to 5 July in the next call.
    EXPECT_EQ(form->gef60_start[2], d(3, 7));
    // A partner who does not take part gets a zero cell in a kind-5 period.
    form->Teilnahmeflags[1][2] = false;
    // Slot 3 does not exist yet: the flag has to be there before the call, since the new cells are
    // set by it.
    form->Teilnahmeflags[1][3] = false;
    EXPECT_EQ(form->neuerZeitraum(5, neu), 4);
    EXPECT_EQ(form->gef60_start[3], d(5, 7));
    EXPECT_EQ(zelle(0, 3), 1.0);
    EXPECT_EQ(zelle(1, 3), 0.0);
    // The second partner has dropped out of the last two periods, so their divisors must fall from
    // 2 to 1. With the old ones, half of that time would belong to nobody.
    form->berechneAnteilsSummen(2);
    erwarteStimmig("add by days");
}

TEST_F(Zeitraeume, AddingIsRefusedAtTwelvePeriodsOrWithoutRoom)
{
    beteiligte(2);
    std::vector<zDate> starts;
    std::vector<int> arten;
    for (int m = 1; m <= 12; ++m) {
        starts.push_back(d(1, m));
        arten.push_back(m % 2 ? 100 : 101);
    }
    perioden(starts, arten);
    // The loop includes column 12 on purpose. Each cell differs from its neighbour, so moving the
    // columns up by one would change the result column and show in the comparison.
    for (int c = 0; c < 13; ++c) {
        setze(0, c, c + 1);
        setze(1, c, c + 2);
    }
    Gef0060_ vorher(4, 7, 1, 1);
    vorher = *form;
    AnteilDaten neu;
    // A value to recognise: a refused call must leave the caller's record as it was.
    neu.Anteil = 0.125;
    EXPECT_EQ(form->neuerZeitraum(5, neu), 12);
    EXPECT_EQ(form->gef60_anzZeitraum, 12);
    EXPECT_TRUE(form->gef60_start == vorher.gef60_start);
    EXPECT_TRUE(form->gef60_art == vorher.gef60_art);
    EXPECT_TRUE(form->gef60_tabellenDaten == vorher.gef60_tabellenDaten) << "the result column is untouched";
    EXPECT_TRUE(form->ZeitpunktNutzung.isEmpty());
    EXPECT_EQ(neu.Anteil, 0.125);
    EXPECT_EQ(AssertLog::count(kArraygrenze), 0);

    // No period long enough to be split: nothing changes.
    struct Fall {
        int methode;
        zDate ende;
    };
    // Neither period can be divided: three days leave only one for a period starting on 3 January,
    // and January alone is a single month.
    for (const Fall& f : {Fall{1, d(3, 1)}, Fall{2, d(31, 1)}}) {
        perioden({d(1, 1)}, {100});
        form->gef60_ZeitanteilBerechnungsArt = f.methode;
        form->gef60_GZEnde = f.ende;
        EXPECT_EQ(form->neuerZeitraum(5, neu), 1) << f.methode;
        // `perioden` reset only slot 0, so slot 1 still holds 1 February from the twelve months
        // above. Any write by the refused call would show here.
        EXPECT_EQ(form->gef60_start[1], d(1, 2)) << "slot 1 untouched";
        EXPECT_TRUE(form->ZeitpunktNutzung.isEmpty());
    }
}

TEST_F(Zeitraeume, SplittingTheOnlyPeriodKeepsTheEnteredShares)
{
    beteiligte(2);
    // The four keys run on the same form, each starting again from a single period.
    for (int art : {100, 101, 102, 103}) {
        perioden({d(1, 1)}, {art});
        // The split counts a use of 1 July, so without this the expected 1 would grow with each
        // round.
        form->ZeitpunktNutzung.clear();
        const double a = art == 100 ? 1 : art == 101 ? 1 : art == 102 ? 60 : 3000;
        const double b = art == 100 ? 1 : art == 101 ? 2 : art == 102 ? 40 : 1000;
        setze(0, 0, a);
        setze(1, 0, b);
        // Sums first, then the weighting that divides by them; the result is the share before the
        // split.
        form->berechneAnteilsSummen(2);
        form->erzeugeAnteilsTabelle(2);
        const double vorher0 = zelle(0, 12);
        // The date is the last day of the first part, so the new period starts one day later, on 1
        // July. Key, sum and cells are doubled rather than divided: the same shares in both parts
        // give the same overall share.
        EXPECT_EQ(form->teileEinzigenZeitraum(d(30, 6)), 2) << art;
        EXPECT_EQ(form->gef60_anzZeitraum, 2);
        EXPECT_EQ(form->gef60_start[1], d(1, 7));
        EXPECT_EQ(form->gef60_art[1], art);
        EXPECT_EQ(form->gef60_artText[1], form->gef60_artText[0]);
        EXPECT_EQ(form->gef60_AnteilsSumme[1], form->gef60_AnteilsSumme[0]);
        EXPECT_EQ(form->gef60_ModifyTyp[1], 4);
        EXPECT_EQ(zelle(0, 1), a) << art;
        EXPECT_EQ(zelle(1, 1), b) << art;
        EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 7)), 1);
        // What follows the split on the partner list: the sums from the
        // table; the overall shares stay what they were.
        form->berechneSummeAusTabelle(-1, -1);
        // The tolerance is one unit of the eighth decimal, the place to which shares are rounded.
        EXPECT_NEAR(zelle(0, 12), vorher0, 1e-8) << art;
        erwarteStimmig("split");
        EXPECT_EQ(form->teileEinzigenZeitraum(d(30, 9)), 0) << "more than one period";
        EXPECT_EQ(form->gef60_anzZeitraum, 2);
    }
    // The loop has left two periods, and with two the calls below would be refused for that reason
    // alone.
    perioden({d(1, 1)}, {100});
    // The last day of the profit period would leave nothing for the second part. The other two lie
    // before the period or are no date at all.
    for (const zDate& falsch : {d(31, 12), d(31, 12, 2014), zDate()})
        EXPECT_EQ(form->teileEinzigenZeitraum(falsch), 0) << qPrintable(falsch.toIsoString());
    EXPECT_EQ(form->gef60_anzZeitraum, 1);
}

TEST_F(Zeitraeume, DeletingAPeriod)
{
    beteiligte(2);
    perioden({d(1, 1), d(1, 3), d(1, 5), d(1, 7), d(1, 9)}, {100, 101, 102, 103, 104});
    const int kinds[] = {4, 4, 5, 4, 5};
    const double sums[] = {2, 3, 100, 4000, 10};
    for (unsigned i = 0; i < 5; ++i) {
        // Periods 1 and 3 have kind 4 and cannot be deleted; 2 and 4 have kind 5 and can.
        form->gef60_ModifyTyp[i] = kinds[i];
        form->gef60_AnteilsSumme[i] = sums[i];
        // Each cell names its origin: 31 comes from row 0 of column 3, 42 from row 1 of column 4.
        // After a deletion this shows which column has moved where.
        setze(0, int(i), 10 * i + 1);
        setze(1, int(i), 10 * i + 2);
    }
    // The second partner takes no part in period 3: no value of his there.
    form->Teilnahmeflags[1][3] = false;
    setze(1, 3, 0.0);
    // Two uses, one use and two uses, so that the test sees a count go down as well as an entry
    // disappear.
    form->ZeitpunktNutzung.insert(d(1, 3), 2);
    form->ZeitpunktNutzung.insert(d(1, 5), 1);
    form->ZeitpunktNutzung.insert(d(1, 9), 2);

    // Refused: period 0, a period of kind 4, an index beyond the periods.
    for (int n : {0, 1, 3, 5, 12, -1}) {
        // The result is 0 for a refused deletion and for a successful one too, so only the period
        // count tells them apart.
        EXPECT_EQ(form->loescheZeitraum(n), 0);
        EXPECT_EQ(form->gef60_anzZeitraum, 5) << n;
    }
    EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 3)), 2) << "a refused deletion takes no use";
    EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 7)), 0);

    // Removes the period from 1 May. The periods behind it move down by one with start, key, sum,
    // kind, cells and flags; if one of these stayed behind, values would belong to the wrong
    // period.
    EXPECT_EQ(form->loescheZeitraum(2), 0);
    EXPECT_EQ(form->gef60_anzZeitraum, 4);
    EXPECT_FALSE(form->ZeitpunktNutzung.contains(d(1, 5))) << "its last use is gone";
    EXPECT_EQ(form->gef60_start[2], d(1, 7));
    EXPECT_EQ(form->gef60_art[2], 103);
    EXPECT_EQ(form->gef60_AnteilsSumme[2], 4000.0);
    EXPECT_EQ(form->gef60_ModifyTyp[2], 4);
    EXPECT_EQ(zelle(0, 2), 31.0);
    EXPECT_FALSE(form->nimmtTeil(1, 2));
    EXPECT_EQ(form->gef60_start[3], d(1, 9));
    EXPECT_EQ(form->gef60_art[3], 104);
    EXPECT_EQ(zelle(1, 3), 42.0);
    EXPECT_EQ(form->gef60_start[4], form->gef60_GZStart) << "the freed slot is an unused one again";
    EXPECT_EQ(zelle(0, 4), 0.0);

    // Index 3 is now the period from 1 September, moved down by the first deletion. It had two
    // uses, so its entry stays with one.
    EXPECT_EQ(form->loescheZeitraum(3), 0);
    EXPECT_EQ(form->ZeitpunktNutzung.value(d(1, 9)), 1);
    EXPECT_EQ(form->gef60_anzZeitraum, 3);
    // The sums are still the markers from above: 4000 stands over capital cells of 31 and 0. They
    // must be computed from the cells before the weighting divides by them.
    form->berechneAnteilsSummen(2);
    erwarteStimmig("delete");
}

TEST_F(Zeitraeume, ReorderingAnEditedPeriod)
{
    beteiligte(2);
    perioden({d(1, 1), d(1, 4), d(1, 7)}, {100, 101, 102});
    // Marks both later periods as kind 5.
    form->gef60_ModifyTyp[1] = form->gef60_ModifyTyp[2] = 5;
    const double werte[2][3] = {{1, 3, 50}, {1, 1, 50}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            setze(r, c, werte[r][c]);
    // The flag goes off but the cell keeps its 1, and the sum of this column still counts it: 3 +
    // 1 = 4, as checked after the move.
    form->Teilnahmeflags[1][1] = false;
    form->berechneAnteilsSummen(2);

    // Period 2 moves before period 1 and takes over the values of period 0.
    form->gef60_start[2] = d(1, 3);
    // Returns the index at which the edited period now stands. Its key 102 moves with it, while
    // its cells and flags are taken from the period now before it, so 50 and 50 become 1 and 1.
    // The period pushed aside keeps all its own values.
    EXPECT_EQ(form->ordneZeitraumEin(2), 1);
    EXPECT_EQ(form->gef60_start[1], d(1, 3));
    // The old start still holds the date before the edit. The test then sets it to the new date,
    // and only from that point on does the period count as unchanged.
    EXPECT_EQ(form->gef60_oldStart[1], d(1, 7));
    EXPECT_EQ(form->gef60_art[1], 102);
    EXPECT_EQ(zelle(0, 1), 1.0);
    EXPECT_EQ(zelle(1, 1), 1.0);
    EXPECT_TRUE(form->nimmtTeil(1, 1));
    EXPECT_EQ(form->gef60_start[2], d(1, 4));
    EXPECT_EQ(form->gef60_art[2], 101);
    EXPECT_EQ(zelle(0, 2), 3.0);
    EXPECT_FALSE(form->nimmtTeil(1, 2));
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 100.0) << "the sums fit the moved keys";
    EXPECT_EQ(form->gef60_AnteilsSumme[2], 4.0);
    form->gef60_oldStart[1] = form->gef60_start[1];

    // Later but in place: its index; unchanged: 0.
    form->gef60_start[1] = d(15, 3);
    // 15 March still lies between 1 January and 1 April. A change without a move returns the
    // period's own index, which keeps it apart from the 0 for no change.
    EXPECT_EQ(form->ordneZeitraumEin(1), 1);
    form->gef60_oldStart[1] = form->gef60_start[1];
    EXPECT_EQ(form->ordneZeitraumEin(1), 0);
    EXPECT_EQ(form->ordneZeitraumEin(0), 0) << "period 0 never moves";

    // Upwards: period 1 after period 2.
    form->gef60_start[1] = d(1, 9);
    // 1 September lies behind 1 April, so the period goes to index 2 and the other one down to
    // index 1.
    EXPECT_EQ(form->ordneZeitraumEin(1), 2);
    EXPECT_EQ(form->gef60_start[2], d(1, 9));
    EXPECT_EQ(form->gef60_start[1], d(1, 4));
    form->gef60_oldStart[2] = form->gef60_start[2];
    // The percentages now last from 1 September hold the 1 and 1 that the
    // moved period took over: 2 % of that time is distributed.
    erwarteStimmig("reorder", false);

    // Swapping by hand moves everything of both periods.
    form->tauscheZeitraeume(1, 2);
    // A swap does not look at the dates: 1 September now stands before 1 April. The order of the
    // starts is for the caller to restore.
    EXPECT_EQ(form->gef60_start[1], d(1, 9));
    EXPECT_EQ(form->gef60_art[1], 102);
    // Index 12 would mix a period with the overall shares, so the call has to do nothing.
    form->tauscheZeitraeume(1, 12);
    EXPECT_EQ(form->gef60_start[1], d(1, 9)) << "the result column never takes part";
    EXPECT_EQ(AssertLog::count(kArraygrenze), 0);
}

// ---- recalculation, comparison, copies ---------------------------------------------

TEST_F(Zeitraeume, RechnungFitsTheTableAndTakesTheRootsSettings)
{
    wurzel->ZeitanteilBerechnungsArt = 2;
    // A profit year that crosses the turn of the year, different from the one set up, so the form
    // must have read the root again.
    wurzel->GewinnermittlungsZeitraum = p(d(1, 7), d(30, 6, 2016));
    form->gef60_anzBeteiligter = 5;
    EXPECT_EQ(form->Rechnung(), 1);
    EXPECT_EQ(form->gef60_tabellenDaten.getNumRows(), 5);
    EXPECT_EQ(form->gef60_ZeitanteilBerechnungsArt, 2);
    EXPECT_EQ(form->gef60_GZStart, d(1, 7));
    EXPECT_EQ(form->gef60_GZEnde, d(30, 6, 2016));
    // Two marks: row 4 must vanish with its row, while row 1 remains because of the minimum of two
    // rows and has to be emptied instead.
    form->gef60_tabellenDaten.set(4, 3, 7.0);
    form->gef60_tabellenDaten.set(1, 3, 7.0);
    form->gef60_anzBeteiligter = 1;
    form->Rechnung();
    EXPECT_EQ(form->gef60_tabellenDaten.getNumRows(), 2) << "down to the default row count";
    EXPECT_EQ(form->gef60_tabellenDaten.get(1, 3), 0.0) << "rows beyond the partners are emptied";
}

TEST_F(Zeitraeume, ComparisonAndCopy)
{
    beteiligte(2);
    // Built without a connection and brought to the same size by Rechnung, so the comparison
    // starts from equality. Each difference below is taken back before the next one.
    Gef0060_ b(4, 7, 1, 1);
    b.gef60_anzBeteiligter = 2;
    b.Rechnung();
    EXPECT_TRUE(form->IstGleich(&b));
    b.gef60_start[3] = d(5, 5);
    EXPECT_TRUE(form->IstGleich(&b)) << "starts are not compared";
    // Slot 12 belongs to no period, but its key is compared as well.
    b.gef60_art[12] = 101;
    EXPECT_FALSE(form->IstGleich(&b));
    b.gef60_art[12] = 100;
    form->gef60_ModifyTyp[3] = 5;
    EXPECT_FALSE(form->IstGleich(&b)) << "a period of kind 5 makes the object differ";
    form->gef60_ModifyTyp[3] = 4;
    b.gef60_tabellenDaten.set(0, 0, 1.0);
    EXPECT_FALSE(form->IstGleich(&b));
    EXPECT_FALSE(form->IstGleich(wurzel));

    form->ZeitpunktNutzung.insert(d(1, 7), 3);
    form->AnteileVorher = {0.5, 0.5};
    form->gef60_anzZeitraum = 3;
    Gef0060_ c(4, 7, 1, 1);
    // The target comes first and the source second. The maps and lists have to arrive along with
    // the arrays and the table.
    c.copy(&c, form);
    EXPECT_EQ(c.ZeitpunktNutzung, form->ZeitpunktNutzung);
    EXPECT_EQ(c.AnteileVorher, form->AnteileVorher);
    EXPECT_EQ(c.Teilnahmeflags.size(), 2);
    EXPECT_EQ(c.gef60_anzZeitraum, 3);
    EXPECT_TRUE(c.gef60_tabellenDaten == form->gef60_tabellenDaten);
}

// ---- conversion after loading ----------------------------------------------------------

TEST_F(Zeitraeume, ConversionAfterLoading)
{
    RS_Archive ar(CaseStore::datenVersion(), 1, QJsonObject(), QJsonArray(), QString());

    // No partners: every member stays as loaded.
    form->gef60_anzZeitraum = 4;
    // A start that clearing or rebuilding the periods would not leave, so it shows that the form
    // was left alone.
    form->gef60_start[2] = d(3, 3);
    form->ioUpdate(57000, ar, wurzel);
    EXPECT_EQ(form->gef60_anzZeitraum, 4);
    EXPECT_EQ(form->gef60_start[2], d(3, 3));
    EXPECT_EQ(form->gef60_anzBeteiligter, 0);

    beteiligte(2);
    wurzel->GewinnermittlungsZeitraum = kJahr;
    const rsPeriod z[] = {p(d(1, 1), d(31, 3)), p(d(1, 4), d(31, 8)), p(d(1, 9), d(31, 12))};
    const int arten[] = {100, 102, 101};
    // Only the first partner gets periods; the form's periods are rebuilt from him alone.
    for (int i = 0; i < 3; ++i)
        partner[0]->BeteiligterAnteil.insert(z[i], ad(arten[i], 1, 1, 0, true, i == 2 ? 5 : 4));
    // Leftovers in slot 7, behind the three periods, have to go back to their defaults. The odd
    // sum in slot 1 has to stay, because that slot is in use.
    form->gef60_art[7] = 104;
    form->gef60_AnteilsSumme[7] = 9.0;
    form->gef60_AnteilsSumme[1] = 77.0;
    // A table of three columns and one row, which the conversion must bring to the full thirteen
    // columns and a row for each partner.
    form->gef60_tabellenDaten.clear();
    form->gef60_tabellenDaten.create(QStringLiteral("ddd"), 1);
    form->ioUpdate(57000, ar, wurzel);
    EXPECT_EQ(form->gef60_anzBeteiligter, 2);
    EXPECT_EQ(form->gef60_anzZeitraum, 3);
    const zDate starts[] = {d(1, 1), d(1, 4), d(1, 9)};
    const char* texte[] = {"Gleichverteilung", "Prozentanteile (Summe muss 100% ergeben)",
                           "Bruchteile (Summe ergibt den Nenner)"};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(form->gef60_start[i], starts[i]);
        EXPECT_EQ(form->gef60_oldStart[i], starts[i]);
        EXPECT_EQ(form->gef60_art[i], arten[i]);
        EXPECT_EQ(form->gef60_artText[i], QString::fromUtf8(texte[i]));
    }
    EXPECT_EQ(form->gef60_ModifyTyp[2], 5);
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 77.0) << "the sums of the periods read stay";
    for (unsigned i = 3; i < 12; ++i) {
        EXPECT_EQ(form->gef60_start[i], d(1, 1)) << i;
        EXPECT_EQ(form->gef60_art[i], 100) << i;
        EXPECT_EQ(form->gef60_AnteilsSumme[i], 1.0) << i;
    }
    EXPECT_EQ(form->gef60_tabellenDaten.getNumCols(), 13);
    EXPECT_EQ(form->gef60_tabellenDaten.getNumRows(), 2);

    // A first partner without periods: logged, one period.
    partner[0]->BeteiligterAnteil.clear();
    // Without periods to read, the form must fall back to one period instead of keeping the three
    // from before.
    form->ioUpdate(57000, ar, wurzel);
    EXPECT_EQ(form->gef60_anzZeitraum, 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("Es gibt keine Anteils-Zeitraeume, irgend etwas stimmt nicht")), 1);

    // More than twelve periods: the first twelve, never written over one
    // another.
    for (int m = 1; m <= 12; ++m)
        partner[0]->BeteiligterAnteil.insert(p(d(1, m), d(DateHelper::daysInMonth(d(1, m)), m)), ad(101));
    // It sorts last and has a key of its own. If it were written over slot 0, the key there would
    // be 104 instead of 101.
    partner[0]->BeteiligterAnteil.insert(p(d(1, 1, 2016), d(1, 1, 2016)), ad(104));
    form->ioUpdate(57000, ar, wurzel);
    EXPECT_EQ(form->gef60_anzZeitraum, 12);
    EXPECT_EQ(form->gef60_start[0], d(1, 1));
    EXPECT_EQ(form->gef60_art[0], 101);
    EXPECT_EQ(AssertLog::count(kArraygrenze), 0);
}

TEST_F(Zeitraeume, StoreRoundTripKeepsThePeriodsAndTheTable)
{
    beteiligte(2);
    perioden({d(1, 1), d(1, 7)}, {102, 101});
    form->gef60_ModifyTyp[1] = 5;
    // The sums match the cells below, 60 + 40 and 1 + 3, because mode 2 divides by them as they
    // stand.
    form->gef60_AnteilsSumme[0] = 100.0;
    form->gef60_AnteilsSumme[1] = 4.0;
    setze(0, 0, 60.0);
    setze(1, 0, 40.0);
    setze(0, 1, 1.0);
    setze(1, 1, 3.0);
    // Weighted and written back before saving, so that the partners and the table hold the same
    // state in the stored data.
    form->erzeugeAnteilsTabelle(2);
    form->erzeugeAnteilsTabelle(4);
    form->gef60_exist = 1;
    // 0.6 × 181/365 + 0.25 × 184/365, about 0.42356164. It is read from the partner and later
    // compared with the loaded table's result column.
    const double anteil0 = partner[0]->Berechneter_Anteil;
    const QByteArray gespeichert = CaseStore::serialize(&st);

    Steuer neu;
    // The new case is made the current one before it is loaded, just as SetUp does before it
    // builds its tree.
    Steuer::setCurrent(&neu);
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&neu, gespeichert, QStringLiteral("z.json"), &fehler)) << qPrintable(fehler);
    auto* f = dynamic_cast<Gef0060_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0060_")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gef60_exist, 1);
    EXPECT_EQ(f->gef60_anzZeitraum, 2);
    EXPECT_EQ(f->gef60_anzBeteiligter, 2);
    EXPECT_EQ(f->gef60_start[1], d(1, 7));
    EXPECT_EQ(f->gef60_art[0], 102);
    EXPECT_EQ(f->gef60_art[1], 101);
    EXPECT_EQ(f->gef60_ModifyTyp[1], 5);
    EXPECT_EQ(f->gef60_tabellenDaten.get(1, 1), 3.0);
    EXPECT_NEAR(f->gef60_tabellenDaten.get(0, 12), anteil0, 1e-12);
    // `neu` ends with this test body, so the current case has to point to the fixture's own again.
    Steuer::setCurrent(&st);
}

// The four time-share tables: their data records, the decoding of the
// variant, the split of a row by the time share with its bounds and
// rounding, the totals with and without a time share, the choice of the row
// builder by the owner's class, the rows by running number, and the dialog's
// cells found by the partner's running number.

#include "testhilfe.h"
#include "wurzelfall.h"
#include "widgetapp.h"
#include "arraydlist.h"
#include "dlg_driver.h"
#include "dlg_table.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "gefzeitanteil.h"
#include "gefzeitanteilDlg.h"
#include "logging.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QApplication>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The table is built through the same class-name factory the program code uses, here without an
// owner. The result is null if the built object is not a GefZeitanteilBasis; otherwise the caller
// owns it.
std::unique_ptr<GefZeitanteilBasis> baue(const char* klasse)
{
    DatenBase* slot = nullptr;
    rs_callDatenBaseBuildProc(QString::fromLatin1(klasse), nullptr, &slot, 0, 3, false);
    return std::unique_ptr<GefZeitanteilBasis>(dynamic_cast<GefZeitanteilBasis*>(slot));
}

// Appends one row and fills only number, name and the two entered amounts. The share columns 3 and
// 5 stay untouched, so a test sees in them what calcRow or Rechnung computed.
void zeile(GefZeitanteilTabListe& t, unsigned nr, const char* betrag1, const char* betrag2)
{
    // The row count before the append is the index of the new row, so this has to be read first.
    const int r = t.getNumRows();
    t.appendZeilen(1);
    t.data(r, GefZeitanteilTabListe::NR).setUInt(nr);
    t.data(r, GefZeitanteilTabListe::NAME).setString(QStringLiteral("Beteiligter %1").arg(nr));
    t.data(r, GefZeitanteilTabListe::BETRAG1).setEuro(eur(betrag1));
    t.data(r, GefZeitanteilTabListe::BETRAG2).setEuro(eur(betrag2));
}

// Columns run number, name, amount 1, share 1, amount 2, share 2, so the tests read shares at 3
// and 5 and entered amounts at 2 and 4.
EuroType zelle(const GefZeitanteilTabListe& t, int r, int c) { return t.data(r, c).toEuro(); }

class Zeitanteil : public WurzelFall {
protected:
    /// The root's partner list with partners of the given running numbers.
    Gef0004_* partnerliste(std::initializer_list<unsigned> nummern)
    {
        // The list is connected to the root's slot before it is filled, so that code starting at
        // the root finds these partners. They keep the order of `nummern`, which need not be
        // ascending.
        auto* liste = new Gef0004_(4, 7, 1, 1);
        liste->SetConnectionWithClear(wurzel, &wurzel->Gef0004_Ptr, 0, 3);
        liste->Creat();
        for (unsigned n : nummern) {
            Gef0004a_* b = Gef0004a_::New();
            b->gef4a_laufendeNummer = n;
            b->gef4a_Name = QStringLiteral("Beteiligter %1").arg(n);
            b->gef4a_ListBoxName = b->gef4a_Name;
            liste->Gef0004a_Arr->append(b);
        }
        return liste;
    }
    /// The profit income kind node in the root's slot for `art`.
    Gef0040_* knoten(int slot, unsigned short art)
    {
        // `slot` and `art` are set independently, so the caller must pass a matching pair; the
        // tests here use slot 0 with 400 and slot 1 with 600.
        auto* k = new Gef0040_(4, 7, 1, 1);
        k->SetConnectionWithClear(wurzel, &wurzel->Gef0040_Ptr[slot], 0, 3);
        k->SetVariante(art);
        return k;
    }
};
} // namespace

// Pins the names, order, formats and ids of the data records. Only the name prefix, the id, the
// amount's name and the format of the amount columns vary by class.
TEST(ZeitanteilTabellen, FourClassesDifferOnlyInTheirData)
{
    struct Fall {
        const char* klasse;
        unsigned short id;
        const char* betrag;
        quint32 format;
    };
    const Fall faelle[] = {
        {"Gef0122_", 15061, "gef122_Verguetung", 0x80820000},
        {"Gef0123_", 15062, "gef123_EinkuenfteErgaenzungsbilanz", 0x80820000},
        {"Gef0124_", 15063, "gef124_Sondereinnahmen", 0x820000},
        {"Gef0125_", 15064, "gef125_Sonderausgaben", 0x820000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        auto t = baue(f.klasse);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ID(), f.id);
        // Derives the field prefix from the class name: "Gef0122_" is cut to "Gef0122", lowered to
        // "gef0122" and loses the zero, giving "gef122".
        const QString p = QString::fromLatin1(f.klasse).left(7).toLower().replace(QStringLiteral("gef0"),
                                                                                  QStringLiteral("gef"));
        const QString b = QString::fromLatin1(f.betrag);
        // In the table each share follows its amount, whereas the variable list checked below
        // names both amounts first and then both shares. The two orders are separate and must not
        // be aligned with each other.
        EXPECT_EQ(t->getSpaltenNamen(), QStringList({p + "_Nr", p + "_Name", b + "1", b + "_Anteil1", b + "2",
                                                     b + "_Anteil2"}));
        QStringList namen;
        for (Variable* v : t->getVars())
            namen << v->name();
        EXPECT_EQ(namen, QStringList({"tabellenDaten", "Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr",
                                      "Zeitanteil", p + "_Nr", p + "_Name", b + "1", b + "2", b + "_Anteil1",
                                      b + "_Anteil2", "vari", "titeltyp", "m_ID", "m_Index"}));
        Variable* tab = t->getVar(QStringLiteral("tabellenDaten"));
        EXPECT_EQ(tab->ControlId(), 200);
        EXPECT_EQ(tab->Zusatzattribute(), 0x488E080);
        // One letter per column: the number, the name, and four euro amounts.
        EXPECT_EQ(t->tabellenDaten.columnTypes(), QStringLiteral("uSeeee"));
        EXPECT_EQ(t->tabellenDaten.formatFlags(0), 0x500000u);
        for (int c = 2; c <= 5; ++c)
            EXPECT_EQ(t->tabellenDaten.formatFlags(c), f.format);
        EXPECT_EQ(t->tabellenDaten.getNumRows(), 0);
        EXPECT_EQ(t->vari, 0);
    }
}

TEST(ZeitanteilTabellen, VariantDecodingAndTitleTypes)
{
    // The first three digits of the variant become m_ID and the rest selects m_Index: 1 gives 0, 2
    // gives 1, 33 gives 2 and 43 gives 3. So 40033 decodes to 400 and 2. The title type depends on
    // both parts: 4002 yields 2 but 1002 yields 4.
    struct Fall {
        const char* klasse;
        int vari;
        unsigned id;
        unsigned index;
        int titel;
    };
    const Fall faelle[] = {
        {"Gef0122_", 4001, 400, 0, 1},  {"Gef0123_", 4002, 400, 1, 2},  {"Gef0124_", 40033, 400, 2, 3},
        {"Gef0125_", 40043, 400, 3, 3}, {"Gef0122_", 6001, 600, 0, 1},  {"Gef0125_", 50043, 500, 3, 3},
        {"Gef0123_", 1002, 100, 1, 4},  {"Gef0124_", 10033, 100, 2, 3}, {"Gef0125_", 10043, 100, 3, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vari);
        auto t = baue(f.klasse);
        t->vari = f.vari;
        // With argument 0 the stored `vari` is decoded; the return value 1 reports success, and
        // m_ID and m_Index are filled as a side effect.
        EXPECT_EQ(t->calcIDundIndex(0), 1);
        EXPECT_EQ(t->m_ID, f.id);
        EXPECT_EQ(t->m_Index, f.index);
        EXPECT_EQ(t->getTitelTyp(), f.titel);
    }
    // Without a variant nothing is decoded; a given variant is decoded
    // without being stored.
    auto t = baue("Gef0124_");
    EXPECT_EQ(t->calcIDundIndex(0), 0);
    EXPECT_EQ(t->getTitelTyp(), 0);
    // An argument other than 0 is decoded in place of the stored variant. m_ID changes to 500
    // while `vari` stays 0, so the two can disagree after such a call.
    EXPECT_EQ(t->calcIDundIndex(50033), 1);
    EXPECT_EQ(t->m_ID, 500u);
    EXPECT_EQ(t->vari, 0);
}

TEST(ZeitanteilTabellen, RowSplitByTimeShareBoundsAndRounding)
{
    // `p` is the percentage of amount `a` that goes to the first share; the second share takes the
    // remaining percentage of the other amount, `b`. Rounding mode 0 cuts, 1 rounds up and 2
    // rounds commercially.
    struct Fall {
        const char* name;
        double p;
        int rundung;
        const char* a;
        const char* b;
        const char* teil1;
        const char* teil2;
    };
    // Each share is rounded on its own: in the "a third, down" case they are 99.99 and 199.99,
    // together 299.98. Modes 0 and 1 work on the magnitude, so -0.025 becomes -0.02 when cut and
    // -0.03 when rounded up. The bounds 0.01 and 99.99 still split. Outside them one share is zero
    // and the other takes its amount unrounded, which is why 123.456 keeps its third decimal.
    const Fall faelle[] = {
        {"a quarter", 25.0, 2, "1000.00", "1000.00", "250.00", "750.00"},
        // 33.33333333 % of 300.00 is 99.99999999: commercially 100.00, cut 99.99.
        {"a third, commercial", 100.0 / 3.0, 2, "300.00", "300.00", "100.00", "200.00"},
        {"a third, down", 100.0 / 3.0, 0, "300.00", "300.00", "99.99", "199.99"},
        {"a third, up", 100.0 / 3.0, 1, "300.00", "300.00", "100.00", "200.00"},
        {"half a cent, down", 50.0, 0, "0.05", "-0.05", "0.02", "-0.02"},
        {"half a cent, up", 50.0, 1, "0.05", "-0.05", "0.03", "-0.03"},
        {"half a cent, commercial", 50.0, 2, "0.05", "-0.05", "0.03", "-0.03"},
        {"lower bound splits", 0.01, 2, "1000.00", "1000.00", "0.10", "999.90"},
        {"upper bound splits", 99.99, 2, "1000.00", "1000.00", "999.90", "0.10"},
        {"below the lower bound", 0.005, 2, "1000.00", "123.456", "0.00", "123.456"},
        {"no time share", 0.0, 2, "1000.00", "123.456", "0.00", "123.456"},
        {"above the upper bound", 99.995, 2, "123.456", "1000.00", "123.456", "0.00"},
        {"all of it", 100.0, 2, "123.456", "1000.00", "123.456", "0.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GefZeitanteilTabListe t;
        zeile(t, 1, f.a, f.b);
        // Percentage and rounding mode are state of the table, so both must be set before calcRow
        // is called.
        t.setProzent(f.p);
        t.setRundung(f.rundung);
        EXPECT_EQ(t.calcRow(t.zeile(0), 0), 1);
        EXPECT_EQ(zelle(t, 0, 3), eur(f.teil1));
        EXPECT_EQ(zelle(t, 0, 5), eur(f.teil2));
    }
}

TEST_F(Zeitanteil, TotalsWithoutTimeShare)
{
    auto t = baue("Gef0122_");
    t->vari = 4001;
    zeile(t->tabellenDaten, 1, "1000.00", "50.00");
    zeile(t->tabellenDaten, 2, "234.56", "0.00");
    EXPECT_EQ(t->Rechnung(), 0);
    EXPECT_EQ(t->Zeitanteil, 0.0);
    EXPECT_EQ(t->tabellenDaten.rundung(), 2);
    EXPECT_EQ(t->titeltyp, 1);
    // Without a time share the total is the sum of the first amount column alone: 1000.00 +
    // 234.56. The 50.00 in the second column reaches its share column but not the total.
    EXPECT_EQ(t->Insgesamt, eur("1234.56"));
    EXPECT_TRUE(t->InsgesamtVorjahr.isZero());
    EXPECT_TRUE(t->InsgesamtAktJahr.isZero());
    EXPECT_TRUE(zelle(t->tabellenDaten, 0, 3).isZero());
    EXPECT_EQ(zelle(t->tabellenDaten, 0, 5), eur("50.00"));
    EXPECT_EQ(AssertCapture::logged(), 0);

    // Two tables with other rows but the same total are equal.
    auto u = baue("Gef0122_");
    zeile(u->tabellenDaten, 7, "1234.56", "0.00");
    // Set by hand because Rechnung is not run on `u`. Its variant is still 0 against 4001 in `t`,
    // so the comparison below shows that the variant does not count either.
    u->Insgesamt = eur("1234.56");
    EXPECT_TRUE(t->IstGleich(u.get()));
    // A copy carries the rows, the percentage and the rounding mode.
    auto k = baue("Gef0122_");
    // The target is the first argument and the source the second.
    k->copy(k.get(), t.get());
    EXPECT_EQ(k->tabellenDaten, t->tabellenDaten);
    EXPECT_EQ(k->tabellenDaten.rundung(), 2);
    EXPECT_EQ(k->vari, 4001);
}

TEST_F(Zeitanteil, AgricultureSplitsByTheFinancialYear)
{
    Gef0040_* lfKnoten = knoten(1, 600);
    // The agricultural details hang under the root's profit node in slot 1, while the table below
    // has no owner. The table therefore has to get the financial year by way of the case, not from
    // its parent.
    auto* lf = new GefLf01_(4, 7, 1, 1);
    lf->SetConnectionWithClear(lfKnoten, &lfKnoten->GefLf01_Ptr, 0, 3);
    lf->geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));

    auto t = baue("Gef0125_");
    t->vari = 60043;
    zeile(t->tabellenDaten, 1, "1000.00", "1000.00");
    zeile(t->tabellenDaten, 2, "0.01", "0.03");
    t->Rechnung();
    // The share counts months, not days: July to December is 6 of 12 months, exactly 50. By days
    // it would be 184 of 365, about 50.4.
    EXPECT_DOUBLE_EQ(t->Zeitanteil, 50.0);
    EXPECT_EQ(zelle(t->tabellenDaten, 0, 3), eur("500.00"));
    EXPECT_EQ(zelle(t->tabellenDaten, 0, 5), eur("500.00"));
    EXPECT_EQ(zelle(t->tabellenDaten, 1, 3), eur("0.01")); // 0.005 commercially
    EXPECT_EQ(zelle(t->tabellenDaten, 1, 5), eur("0.02")); // 0.015
    // The totals add the rounded shares of the rows: 500.00 + 0.01 and 500.00 + 0.02, together
    // 1000.03. Halving the column sums 1000.01 and 1000.03 instead would give 1000.02.
    EXPECT_EQ(t->InsgesamtVorjahr, eur("500.01"));
    EXPECT_EQ(t->InsgesamtAktJahr, eur("500.02"));
    EXPECT_EQ(t->Insgesamt, eur("1000.03"));

    // The same table under trade: no time share.
    t->vari = 40043;
    t->Rechnung();
    EXPECT_EQ(t->Zeitanteil, 0.0);
    // Back to the sum of the first amount column, 1000.00 + 0.01. A change of variant takes effect
    // only through a new Rechnung, which also has to set the percentage back to 0.
    EXPECT_EQ(t->Insgesamt, eur("1000.01"));
}

TEST_F(Zeitanteil, MissingVariantIsLoggedAndCarriesOn)
{
    auto t = baue("Gef0123_");
    zeile(t->tabellenDaten, 1, "10.00", "0.00");
    t->Rechnung();
    // The count goes by the literal text of the logged condition, so rewording it in the table
    // code breaks this test. Rechnung, initAfterOpen and UpdateAfterLoading each log their own
    // text, which is why each count is 1.
    EXPECT_EQ(AssertLog::count(QStringLiteral("calcIDundIndex()==1 && \"Rechnung\"")), 1);
    EXPECT_EQ(t->Insgesamt, eur("10.00"));
    t->initAfterOpen();
    EXPECT_EQ(AssertLog::count(QStringLiteral("calcIDundIndex()==1 initAfterOpen")), 1);
    // Loading still reports 1 although the variant is missing; the failure appears only in the
    // log.
    EXPECT_EQ(t->UpdateAfterLoading(0), 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("calcIDundIndex()==1 UpdateAfterLoading")), 1);
}

TEST_F(Zeitanteil, OnlyAProfitNodeIsAskedForTheRows)
{
    // With partners in the list, an empty table further down can only mean that no row builder was
    // asked.
    partnerliste({1, 2});
    // A new table (no variant yet) under a form of another class, as under
    // the rental form: nobody is asked as a profit node, nothing changes.
    for (const char* klasse : {"Gef0122_", "Gef0123_", "Gef0124_", "Gef0125_"}) {
        SCOPED_TRACE(klasse);
        Gef0008_ fremd(4, 7, 1, 1);
        DatenBase* slot = nullptr;
        rs_callDatenBaseBuildProc(QString::fromLatin1(klasse), &fremd, &slot, 0, 3, true);
        auto* t = dynamic_cast<GefZeitanteilBasis*>(slot);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->requestTableEntrys(1), 0);
        t->resetTabelle();
        EXPECT_EQ(t->tabellenDaten.getNumRows(), 0);
        EXPECT_EQ(t->vari, 0);
        // The table is deleted while its owner `fremd` and the local `slot` still exist; both
        // leave scope at the end of the loop body.
        delete t;
    }
    // No owner at all.
    auto t = baue("Gef0124_");
    EXPECT_EQ(t->requestTableEntrys(0), 0);
    EXPECT_EQ(AssertCapture::logged(), 0);
}

TEST_F(Zeitanteil, ResetKeepsTheVariant)
{
    auto t = baue("Gef0124_");
    t->vari = 40033;
    zeile(t->tabellenDaten, 1, "10.00", "0.00");
    t->Insgesamt = eur("10.00");
    t->resetTabelle();
    EXPECT_EQ(t->vari, 40033);
    // The test itself never decodes the variant, so the 400 shows that resetTabelle does so after
    // clearing the data.
    EXPECT_EQ(t->m_ID, 400u);
    EXPECT_EQ(t->tabellenDaten.getNumRows(), 0);
    EXPECT_TRUE(t->Insgesamt.isZero());
}

TEST_F(Zeitanteil, RowsFromTheProfitNodeByRunningNumber)
{
    Gef0004_* liste = partnerliste({1, 2, 3});
    Gef0040_* k = knoten(0, 400);
    DatenBase* slot = nullptr;
    // The table is built into the node's own slot with the node as owner; the owner is what
    // requestTableEntrys goes by when it looks for a row builder.
    rs_callDatenBaseBuildProc(QStringLiteral("Gef0124_"), k, &k->Gef0124_Ptr, 0, 3, true);
    slot = k->Gef0124_Ptr;
    auto* t = dynamic_cast<GefZeitanteilBasis*>(slot);
    ASSERT_NE(t, nullptr);
    t->requestTableEntrys(0);
    // The node gave the table its variant and built one row per partner.
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 3);
    EXPECT_EQ(t->vari, 40033);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(t->tabellenDaten.data(r, 0).toUInt(), unsigned(r + 1));
    // Partner 2's amount stays with partner 2 when partner 1 leaves the list.
    t->tabellenDaten.data(1, 2).setEuro(eur("77.00"));
    // The call with 1 comes while the list is still complete, the call with 0 after the removal.
    // The order matters to the test: the amount entered has to survive from the first call to the
    // second.
    t->requestTableEntrys(1);
    liste->Gef0004a_Arr->Del(liste->Gef0004a_Arr->Get(0), 0);
    t->requestTableEntrys(0);
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 2);
    for (int r = 0; r < 2; ++r) {
        const unsigned nr = t->tabellenDaten.data(r, 0).toUInt();
        // After the removal partner 2 is in row 0 and partner 3 in row 1. An assignment by row
        // position would hand the 77.00 to partner 3; matching by number leaves partner 3 with an
        // empty amount.
        EXPECT_EQ(zelle(t->tabellenDaten, r, 2), nr == 2 ? eur("77.00") : EuroType()) << nr;
    }
}

TEST_F(Zeitanteil, DialogEnablesEachPartnersCellsInThePartnersRow)
{
    // Partners in the list: 3, then 1; the table keeps 1, then 3.
    Gef0004_* liste = partnerliste({3, 1});
    const rsPeriod erster(datum("01.01.2015"), datum("30.06.2015"));
    const rsPeriod zweiter(datum("01.07.2015"), datum("31.12.2015"));
    auto* b3 = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0));
    auto* b1 = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(1));
    AnteilDaten teil;
    teil.Anwesend = true;
    AnteilDaten fort;
    fort.Anwesend = false;
    // Clearing first leaves exactly the periods inserted here. That matters most for partner 1,
    // whose second period must have no entry at all.
    b3->BeteiligterAnteil.clear();
    b3->BeteiligterAnteil.insert(erster, teil);
    b3->BeteiligterAnteil.insert(zweiter, fort); // 3 leaves at mid-year
    b1->BeteiligterAnteil.clear();
    b1->BeteiligterAnteil.insert(erster, fort); // 1 enters at mid-year
    // no data for the second period: 1 takes part in it

    ASSERT_TRUE(ensureWidgetApp()) << "dialogs need a QApplication";
    auto* t = new Gef0122_(4, 7, 1, 1);
    zeile(t->tabellenDaten, 1, "0.00", "0.00");
    zeile(t->tabellenDaten, 3, "0.00", "0.00");
    // Set directly, since this table has neither a variant nor agricultural details from which
    // Rechnung could derive a percentage.
    t->Zeitanteil = 50.0;

    {
        DialogDriver fahrer;
        zWinDialog* dlg = fahrer.open(t);
        ASSERT_NE(dlg, nullptr) << fahrer.lastError().toStdString();
        // Gef0122 without the underscore is the dialog; Gef0122_ is the data record it edits.
        ASSERT_NE(dynamic_cast<Gef0122*>(dlg), nullptr);
        auto* tab = dynamic_cast<rsTableView*>(dlg->getControl(QStringLiteral("tabellenDaten")));
        ASSERT_NE(tab, nullptr);
        rsTableModel* m = tab->tableModel();
        EXPECT_FALSE(m->isItemEnabled(0, 2)); // partner 1, first period
        EXPECT_TRUE(m->isItemEnabled(0, 4));  // partner 1, second period
        EXPECT_TRUE(m->isItemEnabled(1, 2));  // partner 3, first period
        EXPECT_FALSE(m->isItemEnabled(1, 4)); // partner 3, second period
        // Number and name are the row builder's, locked in every row: a
        // number entered would give one partner two rows.
        for (int r = 0; r < 2; ++r) {
            EXPECT_FALSE(m->isItemEnabled(r, GefZeitanteilTabListe::NR)) << r;
            EXPECT_FALSE(m->isItemEnabled(r, GefZeitanteilTabListe::NAME)) << r;
        }
        // The refusal is checked twice: the driver reports that the edit failed, and the data
        // below still hold number 3 and its name.
        EXPECT_FALSE(fahrer.editCell(QStringLiteral("tabellenDaten"), 1, GefZeitanteilTabListe::NR, QStringLiteral("1")));
        EXPECT_FALSE(fahrer.editCell(QStringLiteral("tabellenDaten"), 1, GefZeitanteilTabListe::NAME, QStringLiteral("X")));
        EXPECT_EQ(t->tabellenDaten.data(1, GefZeitanteilTabListe::NR).toUInt(), 3u);
        EXPECT_EQ(t->tabellenDaten.data(1, GefZeitanteilTabListe::NAME).toString(), QStringLiteral("Beteiligter 3"));

        // Delete all, after the question: No keeps the table; Yes resets it
        // and keeps its variant.
        t->vari = 4001;
        // The answer must be queued before the click, because the question is asked and answered
        // while the click is being handled.
        MessageAnswers::setMode(MessageAnswers::Scripted);
        MessageAnswers::push(MessageAnswer::No);
        EXPECT_FALSE(fahrer.click(902));
        EXPECT_EQ(t->tabellenDaten.getNumRows(), 2);
        MessageAnswers::push(MessageAnswer::Yes);
        EXPECT_TRUE(fahrer.click(902)) << fahrer.lastError().toStdString();
        // Leaves the scripted mode, so that later tests do not inherit it.
        MessageAnswers::reset();
        EXPECT_EQ(t->tabellenDaten.getNumRows(), 0);
        EXPECT_EQ(t->vari, 4001);
        // The dialog is closed and pending events are handled while `t` still exists, because the
        // dialog works on that record; `t` is deleted only after this block.
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    delete t;
}

TEST_F(Zeitanteil, StoredAndLoadedWithTheAgricultureDetails)
{
    QByteArray gespeichert;
    {
        Steuer alt;
        // The new case becomes the current one and `wurzel` is pointed at its root, so
        // partnerliste attaches the partners to `alt` rather than to the fixture's case.
        Steuer::setCurrent(&alt);
        wurzel = dynamic_cast<Gef_*>(alt.moduleRoot(QStringLiteral("Gef_"), true));
        partnerliste({1, 2});
        // The root gives the agricultural financial year from the end of
        // the one before: 01.07.2015 to 30.06.2016.
        auto* allgemein = dynamic_cast<Gef0001_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), true));
        ASSERT_NE(allgemein, nullptr);
        allgemein->gef14_NUR_Landwirtschaft = true;
        allgemein->gef1_endeGewinnermittlungszeitraumLF = datum("30.06.2015");
        // The path names slot 1 and, in brackets, the kind 600 for the node created on the way;
        // the later paths need only the slot.
        auto* lf = dynamic_cast<GefLf01_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\GefLf01_"), true));
        ASSERT_NE(lf, nullptr);
        lf->geflf1_GewinnVorjahr = eur("1000.00");
        lf->geflf1_AntragNachArt = 120;
        auto* t = dynamic_cast<GefZeitanteilBasis*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1]\\Gef0122_"), true));
        ASSERT_NE(t, nullptr);
        zeile(t->tabellenDaten, 1, "100.00", "300.00");
        zeile(t->tabellenDaten, 2, "200.00", "0.00");
        gespeichert = CaseStore::serialize(&alt);
        // The fixture's case becomes current again before `alt` is destroyed at the end of the
        // block, so the current pointer never refers to a dead object.
        Steuer::setCurrent(&st);
    }
    Steuer neu;
    Steuer::setCurrent(&neu);
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&neu, gespeichert, QStringLiteral("k.json"), &fehler)) << qPrintable(fehler);
    auto* lf = dynamic_cast<GefLf01_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1]\\GefLf01_")));
    ASSERT_NE(lf, nullptr);
    EXPECT_EQ(lf->geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.07.2015"), datum("30.06.2016")));
    EXPECT_EQ(lf->geflf1_AntragNachArt, 120);
    // Half of the 1000.00 profit, by the same 6 of 12 months as in the table's time share.
    EXPECT_EQ(lf->geflf1_GewinnVorjahrAnzusetzen, eur("500.00")); // recomputed after loading
    auto* t = dynamic_cast<Gef0122_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[1]\\Gef0122_")));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 2);
    // The test never sets a variant or calls Rechnung. 6001 comes from the node of kind 600, and
    // the totals are half of 100.00 + 200.00 and half of 300.00 + 0.00, each 150.00.
    EXPECT_EQ(t->vari, 6001);
    EXPECT_DOUBLE_EQ(t->Zeitanteil, 50.0);
    EXPECT_EQ(t->InsgesamtVorjahr, eur("150.00"));
    EXPECT_EQ(t->InsgesamtAktJahr, eur("150.00"));
    EXPECT_EQ(t->Insgesamt, eur("300.00"));
    // `neu` is still current here and is destroyed on return, so the fixture's case has to take
    // its place first.
    Steuer::setCurrent(&st);
}

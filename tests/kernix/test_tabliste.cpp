/*
 * Checks TabListeSum, a table whose columns are typed by a string with one letter per column,
 * together with the rows and cells it hands out. Cells are written through set() or a typed setter
 * on the reference from data(), then read back singly, as column sums or by comparing whole
 * tables. WeightedTable overrides the row hook that Rechnung() calls, so order and intermediate
 * sums can be recorded. The fixture's log count separates calls that must report an error from
 * those that must stay silent.
 */
#include "testhilfe.h"
#include "tabliste.h"

#include "logging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so the capture is created anew too. Tests that
// expect absolute counts such as 0 or 2 depend on the count starting afresh.
class TabListeTest : public ::testing::Test {
protected:
    AssertCapture capture;
    static int logged() { return AssertCapture::logged(); }
};

// A share-table-like subclass: column 2 := column 4 × column 5, and it
// records the rows it was asked to compute.
class WeightedTable : public TabListeSum {
public:
    WeightedTable() : TabListeSum(QStringLiteral("uSeied"), 3) {}
    int calcRow(Zeile& row, int mode) override
    {
        modes.push_back(mode);
        order.push_back(row.data(0).toUInt());
        // The write must come before getSum(2) below, so that each recorded sum already includes
        // the row being computed.
        row.data(2).setEuro(row.data(4).toEuro() * row.data(5).toDouble());
        // The column sums are current while the rows are computed.
        sumSeen.push_back(getSum(2));
        return 1;
    }
    std::vector<int> modes;
    std::vector<unsigned> order;
    std::vector<EuroType> sumSeen;
    // Not used by calcRow. It shows whether assigning the subclass carries along a member the base
    // class knows nothing of.
    int extra = 0;
};

TEST_F(TabListeTest, CellsTakeTheirColumnsType)
{
    const QString cols = QStringLiteral("uSeiedD");
    TabListeSum t(cols, 2);
    EXPECT_EQ(t.getNumCols(), 7);
    EXPECT_EQ(t.getNumRows(), 2);
    EXPECT_EQ(t.getDefaultRows(), 2);
    EXPECT_EQ(t.columnTypes(), cols);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < cols.size(); ++c) {
            // The row and column are streamed into the failure message, since the loop would
            // otherwise not show which cell failed.
            EXPECT_EQ(t.data(r, c).typeCode(), cols.at(c).toLatin1()) << r << "," << c;
            EXPECT_TRUE(t.data(r, c).isOwned());
            EXPECT_TRUE(t.data(r, c).isEmptyValue());
        }
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.numRowsFilled(), 0);
    EXPECT_EQ(logged(), 0);

    // Numbers written into cells take the column's type.
    t.set(0, 0, 7);
    // A double goes into an amount column here and must come out as exactly 100.01, without binary
    // residue.
    t.set(0, 2, 100.01);
    t.set(0, 3, 3);
    t.set(0, 4, 0.5);
    EXPECT_EQ(t.data(0, 0).toUInt(), 7u);
    EXPECT_EQ(t.data(0, 2).toEuro(), eur("100.01"));
    EXPECT_EQ(t.data(0, 3).toInt(), 3);
    EXPECT_DOUBLE_EQ(t.get(0, 4), 0.5);
    EXPECT_FALSE(t.isEmpty());
}

TEST_F(TabListeTest, IndexOutsideTheTableLogsAndLeavesTheCellsAlone)
{
    TabListeSum t(QStringLiteral("ddddddddddddd"), 2);
    // Fills the last valid cell (2 rows, 13 columns), the one an off-by-one access would be most
    // likely to hit.
    t.set(1, 12, 4.5);
    const TabListeSum before = t;

    struct Case { int row, col; };
    // The first four cases lie one step beyond each edge. In the last one both indexes are wrong,
    // and it must still log only one message.
    const Case cases[] = {{-1, 0}, {2, 0}, {0, 13}, {0, -1}, {1000, 1000}};
    for (const Case& c : cases) {
        // Taken anew on each pass, because the get() and set() at the end of the loop may log as
        // well; only the data() call is measured.
        const int n = logged();
        DatenTyp& cell = t.data(c.row, c.col);
        EXPECT_EQ(logged(), n + 1) << c.row << "," << c.col;
        EXPECT_TRUE(cell.isEmptyValue());
        cell.setDouble(99); // lands in the scratch cell
        // The 99 just written must not show up here, so the scratch cell has to be blank again
        // each time it is handed out. The same goes for the 77 below, which the next pass would
        // otherwise see.
        EXPECT_EQ(t.get(c.row, c.col), 0.0);
        t.set(c.row, c.col, 77);
    }
    EXPECT_TRUE(t == before);
    EXPECT_EQ(t.getNumRows(), 2);

    // The scratch cell of a row outside the table has the column's type.
    EXPECT_EQ(t.data(5, 3).typeCode(), 'd');

    // The const reference selects the const overloads, which need the same fallback for bad
    // indexes.
    const TabListeSum& ct = t;
    EXPECT_TRUE(ct.data(9, 9).isEmptyValue());
    EXPECT_EQ(ct.zeile(-1).getNumCols(), 13);
    t.zeile(7).data(0).setDouble(1); // scratch row
    EXPECT_TRUE(t == before);

    // Rows check their column index themselves: data(13) and Clear(20) each log once, and the 4.5
    // in column 12 survives.
    Zeile& z = t.zeile(1);
    const int n = logged();
    z.data(13).setDouble(5);
    z.Clear(20);
    EXPECT_EQ(logged(), n + 2);
    EXPECT_DOUBLE_EQ(z.data(12).toDouble(), 4.5);
}

TEST_F(TabListeTest, SumsPerColumnType)
{
    TabListeSum t(QStringLiteral("uSeiedD"), 3);
    for (int r = 0; r < 3; ++r) {
        t.set(r, 0, r + 1);
        t.data(r, 1).setString(QStringLiteral("12"));
        t.data(r, 2).setEuro(eur("0.10"));
        t.set(r, 3, -2 * r);
        // 1000.00 × 7 / 12 is kept as 583.33333333, so three of them give 1749.99999999 and not
        // 1750.00.
        t.data(r, 4).setEuro(eur("1000.00") * 7.0 / 12.0);
        t.set(r, 5, 0.25);
    }
    // Amounts add exactly: three times 0.10 is 0.30, not 0.30000000000000004.
    EXPECT_EQ(t.getSum(2), eur("0.30"));
    // Unrounded shares are kept: 3 × 583.33333333.
    EXPECT_EQ(t.getSum(4), eur("1749.99999999"));
    // Exact even where a double has too few digits.
    for (int r = 0; r < 3; ++r)
        t.data(r, 2).setEuro(eur("30000000000.00000001"));
    // This sum has 19 significant digits, while a double holds about 16; adding through double
    // would lose the final 3.
    EXPECT_EQ(t.getSum(2), eur("90000000000.00000003"));
    // Puts the small amounts back, because the checks further down expect 0.30 and, after a row is
    // removed, 0.20.
    for (int r = 0; r < 3; ++r)
        t.data(r, 2).setEuro(eur("0.10"));
    EXPECT_EQ(t.getSum(0), eur("6.00"));
    EXPECT_EQ(t.getSum(3), eur("-6.00"));
    EXPECT_EQ(t.getSum(5), eur("0.75"));
    EXPECT_DOUBLE_EQ(t.getSumDT(0), 6.0);
    EXPECT_DOUBLE_EQ(t.getSumDT(3), -6.0);
    EXPECT_DOUBLE_EQ(t.getSumDT(5), 0.75);
    EXPECT_DOUBLE_EQ(t.getSumDT(2), 0.3);
    EXPECT_EQ(logged(), 0);

    // Text and date columns are no sums; a column outside the table is logged.
    EXPECT_EQ(t.getSum(1), EuroType());
    EXPECT_EQ(t.getSum(6), EuroType());
    EXPECT_EQ(logged(), 0);
    EXPECT_EQ(t.getSum(7), EuroType());
    EXPECT_EQ(t.getSumDT(-1), 0.0);
    // The two messages come from columns 7 and -1. Columns 1 and 6 exist, so asking for their sum
    // gives zero silently.
    EXPECT_EQ(logged(), 2);

    // Sums follow the cells without a recomputation.
    t.removeZeile(0);
    EXPECT_EQ(t.getSum(2), eur("0.20"));
    t.Clear(true);
    EXPECT_EQ(t.getSum(2), EuroType());
}

TEST_F(TabListeTest, RechnungComputesEveryRowInOrderBeforeTheSums)
{
    WeightedTable t;
    const char* amounts[] = {"100.01", "200.00", "0.03"};
    const double weights[] = {0.75, 0.5, 1.0 / 3.0};
    for (int r = 0; r < 3; ++r) {
        t.set(r, 0, r + 1);
        t.data(r, 4).setEuro(eur(amounts[r]));
        t.set(r, 5, weights[r]);
    }
    EXPECT_EQ(t.getSum(2), EuroType());
    EXPECT_EQ(t.Rechnung(), 1);
    EXPECT_EQ(t.order, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(t.modes, (std::vector<int>{0, 0, 0}));
    // 100.01 × 0.75 stays 75.0075; the result is not rounded to cents.
    EXPECT_EQ(t.data(0, 2).toEuro(), eur("75.0075"));
    EXPECT_EQ(t.data(2, 2).toEuro(), eur("0.01"));
    // The last sum was taken while row 3 was being computed: 75.0075 + 100.00 + 0.01 = 175.0175,
    // the same as the final sum.
    EXPECT_EQ(t.sumSeen.back(), eur("175.0175"));
    EXPECT_EQ(t.getSum(2), eur("175.0175"));

    // The plain table computes nothing.
    TabListeSum plain(QStringLiteral("e"), 1);
    plain.data(0, 0).setEuro(eur("5.00"));
    EXPECT_EQ(plain.calcRow(plain.zeile(0), 0), 1);
    EXPECT_EQ(plain.calcCol(0, 0), 1);
    EXPECT_EQ(plain.Rechnung(), 1);
    EXPECT_EQ(plain.getSum(0), eur("5.00"));
}

TEST_F(TabListeTest, RowsAreAddedRemovedAndCleared)
{
    TabListeSum t(QStringLiteral("uSe"), 0);
    EXPECT_TRUE(t.isEmpty());
    // With no rows the index is -1, so callers may remove the last row without checking for an
    // empty table first.
    t.removeZeile(t.getNumRows() - 1); // nothing to remove
    t.appendZeilen(5);
    EXPECT_EQ(t.getNumRows(), 5);
    EXPECT_TRUE(t.isEmpty());
    t.set(0, 0, 1);
    t.data(2, 1).setString(QStringLiteral("Meier"));
    // The count runs up to the last filled row: row 2 has text, so the result is 3 although row 1
    // is blank.
    EXPECT_EQ(t.numRowsFilled(), 3);
    EXPECT_EQ(t.numRowsFilled(10, 0), 3);

    t.removeZeile(1);
    EXPECT_EQ(t.getNumRows(), 4);
    EXPECT_EQ(t.data(1, 1).toString(), QStringLiteral("Meier"));
    // One past the end and -1 are both ignored without a log message, unlike a bad index given to
    // data().
    t.removeZeile(4);
    t.removeZeile(-1);
    EXPECT_EQ(t.getNumRows(), 4);
    t.removeZeile(t.getNumRows() - 1);
    EXPECT_EQ(t.getNumRows(), 3);
    EXPECT_EQ(logged(), 0);

    // Rows iterate in order.
    QStringList names;
    for (const Zeile& z : t)
        names << z.data(1).toString();
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("Meier"), QString()}));

    Zeile& z = t.zeile(1);
    z.data(0).setUInt(4);
    z.data(2).setEuro(eur("2.50"));
    // With an argument, only that column is blanked, so the 4 in column 0 stays; without one, the
    // whole row is.
    z.Clear(2);
    EXPECT_EQ(z.data(0).toUInt(), 4u);
    EXPECT_TRUE(z.data(2).isEmptyValue());
    z.Clear();
    EXPECT_TRUE(z.isEmpty());

    t.set(2, 0, 9);
    // Three levels of clearing follow: Clear(false) blanks the cells but keeps the rows,
    // Clear(true) drops the rows but keeps the columns, and clear() drops the columns too.
    t.Clear(false);
    EXPECT_EQ(t.getNumRows(), 3);
    EXPECT_TRUE(t.isEmpty());
    t.Clear(true);
    EXPECT_EQ(t.getNumRows(), 0);
    EXPECT_EQ(t.getNumCols(), 3);

    t.autoCreate(); // back to the default row count (0 here)
    EXPECT_EQ(t.getNumRows(), 0);
    // create() also sets the default row count, so autoCreate() brings back one row after
    // Clear(true).
    t.create(QStringLiteral("SSe"), 1);
    t.Clear(true);
    t.autoCreate();
    EXPECT_EQ(t.getNumRows(), 1);

    t.clear();
    EXPECT_EQ(t.getNumRows(), 0);
    EXPECT_EQ(t.getNumCols(), 0);
    t.create(QStringLiteral("eeeeS"), 1);
    EXPECT_EQ(t.getNumCols(), 5);
    EXPECT_EQ(t.data(0, 4).typeCode(), 'S');
    EXPECT_EQ(logged(), 0);

    // Negative counts are logged, once per call, and create() with -1 leaves a table without rows.
    t.appendZeilen(-3);
    t.create(QStringLiteral("e"), -1);
    EXPECT_EQ(t.getNumRows(), 0);
    EXPECT_EQ(logged(), 2);
}

TEST_F(TabListeTest, CellsKeepTheirValuesWhileTheTableGrows)
{
    // Each cell holds its value within itself: rows moved to new places as
    // the table grows, and rows copied out, must carry their values along.
    TabListeSum t(QStringLiteral("uSedD"), 0);
    zDate juli;
    ASSERT_TRUE(zDate::fromString(QStringLiteral("2015-07-01"), &juli));
    for (int r = 0; r < 200; ++r) {
        t.appendZeilen(1);
        t.data(r, 0).setUInt(unsigned(r));
        t.data(r, 1).setString(QStringLiteral("Kommanditist %1").arg(r));
        t.data(r, 2).setEuro(EuroType::fromUnits(qint64(r) * 1000001));
        // Eighths are exact in binary, which allows the plain equality check on doubles below.
        t.data(r, 3).setDouble(r / 8.0);
        t.data(r, 4).setDate(juli);
    }
    // Every later row moves up by one, so row r now holds the values written for r + 1; row 9
    // holds number 10.
    t.removeZeile(0);
    const Zeile kopie = t.zeile(9);
    t.data(9, 1).setString(QStringLiteral("geändert"));
    EXPECT_EQ(kopie.data(1).toString(), QStringLiteral("Kommanditist 10"));
    for (int r = 0; r < t.getNumRows(); ++r) {
        const unsigned n = unsigned(r + 1);
        EXPECT_EQ(t.data(r, 0).toUInt(), n);
        // Only the text of row 9 was overwritten; its other columns are still compared.
        if (r != 9) {
            EXPECT_EQ(t.data(r, 1).toString(), QStringLiteral("Kommanditist %1").arg(n));
        }
        EXPECT_EQ(t.data(r, 2).toEuro(), EuroType::fromUnits(qint64(n) * 1000001));
        EXPECT_EQ(t.data(r, 3).toDouble(), n / 8.0);
        EXPECT_EQ(t.data(r, 4).toDate(), juli);
    }
    EXPECT_EQ(logged(), 0);
}

TEST_F(TabListeTest, UnknownColumnLetterIsLoggedAndHoldsNoValue)
{
    // The unknown letter still takes up a column, so the columns after it keep their positions.
    TabListeSum t(QStringLiteral("SxE"), 1);
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(t.getNumCols(), 3);
    t.data(0, 1).setDouble(3);
    EXPECT_EQ(t.data(0, 1).typeCode(), DatenTyp::None);
    EXPECT_EQ(t.get(0, 1), 0.0);
    t.data(0, 0).setString(QStringLiteral("a"));
    EXPECT_EQ(t.data(0, 0).toString(), QStringLiteral("a"));
}

TEST_F(TabListeTest, EqualityAndCopy)
{
    TabListeSum a(QStringLiteral("uSeeDD"), 2);
    a.set(0, 0, 1);
    a.data(0, 1).setString(QStringLiteral("Schulze"));
    a.data(1, 3).setEuro(eur("12.34"));
    zDate july;
    ASSERT_TRUE(zDate::fromString(QStringLiteral("2015-07-01"), &july));
    a.data(1, 4).setDate(july);
    a.setFormatFlags(3, 0x80620000u);
    a.setOption(QStringLiteral("overwrite"), QStringLiteral("*"));
    a.text(QStringLiteral("Sieee")) = QStringLiteral("-");

    TabListeSum b;
    // The target starts without a layout and must take over columns, rows, format flags, options
    // and texts.
    b = a;
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.formatFlags(3), 0x80620000u);
    EXPECT_EQ(b.option(QStringLiteral("overwrite")), QStringLiteral("*"));
    EXPECT_EQ(b.text(QStringLiteral("Sieee")), QStringLiteral("-"));

    // Cells own their values: the copy is independent.
    b.data(1, 3).setEuro(eur("12.35"));
    EXPECT_FALSE(b == a);
    EXPECT_EQ(a.data(1, 3).toEuro(), eur("12.34"));
    b = a;
    b.data(1, 4).setDate(zDate());
    EXPECT_TRUE(b != a);

    TabListeSum c(a);
    c.appendZeilen(1);
    EXPECT_FALSE(c == a); // one more (blank) row
    c = a;
    EXPECT_TRUE(c == a);

    TabListeSum d(QStringLiteral("uSeeDe"), 2);
    // Both tables are blank and equal in size; they differ only in the last column letter, so
    // column types count in the comparison.
    EXPECT_FALSE(d == TabListeSum(QStringLiteral("uSeeDD"), 2));

    // A subclass copies its own members along.
    WeightedTable w1, w2;
    w1.extra = 3;
    w1.set(0, 0, 8);
    w2 = w1;
    EXPECT_EQ(w2.extra, 3);
    EXPECT_TRUE(w2 == w1);
}

TEST_F(TabListeTest, SettingsAreKept)
{
    TabListeSum t(QStringLiteral("eeeeS"), 1);
    t.setFormatFlags(0, 0x820000u);
    t.setFormatFlags(4, 0);
    EXPECT_EQ(t.formatFlags(0), 0x820000u);
    EXPECT_EQ(t.formatFlags(1), 0u);
    t.create(QStringLiteral("eeeeS"), 3); // a reload keeps the display format
    EXPECT_EQ(t.formatFlags(0), 0x820000u);
    t.setFormatFlags(-1, 1);
    EXPECT_EQ(logged(), 1);

    t.setExceptCols(27);
    EXPECT_EQ(t.exceptCols(), 27);

    t.setSumDefinition(QStringLiteral("eeee"), QStringLiteral("(1:1)(2:2)(3:3)(4:4)"));
    EXPECT_EQ(t.sumDefinition(QStringLiteral("eeee")), QStringLiteral("(1:1)(2:2)(3:3)(4:4)"));
    // Keys must match in full: "ee" finds nothing although "eeee" begins with it.
    EXPECT_EQ(t.sumDefinition(QStringLiteral("ee")), QString());

    EXPECT_EQ(t.option(QStringLiteral("overwrite")), QString());
    t.setOption(QStringLiteral("overwrite"), QStringLiteral("*"));
    EXPECT_EQ(t.option(QStringLiteral("overwrite")), QStringLiteral("*"));

    // text() returns a reference to the stored entry, empty on first use, so an assignment through
    // it is seen by later calls with the same key.
    QString& s = t.text(QStringLiteral("Sieeeee"));
    EXPECT_TRUE(s.isEmpty());
    s = QStringLiteral("-");
    EXPECT_EQ(t.text(QStringLiteral("Sieeeee")), QStringLiteral("-"));
    EXPECT_TRUE(t.text(QStringLiteral("Siee")).isEmpty());
}

} // namespace

/*
 * Checks the value types that calculations rest on: amounts with eight decimals, doubles rounded
 * to places, reduced fractions, dates, periods, and the DatenTyp cell that holds an amount, a text
 * or a link. Tables of inputs run through one loop per test, with the input in the failure message
 * so that a failing row can be found. Results are mostly compared as printed decimals or whole
 * units, so a difference in the last place shows. Amount and fraction tests share a fixture that
 * captures the assertion log; they also state how many messages an operation leaves, and the count
 * runs on within a test until the log is cleared.
 */
#include "datentyp.h"
#include "datum.h"
#include "euro.h"

#include "logging.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

EuroType money(const char* text)
{
    EuroType e;
    // EXPECT is used because the ASSERT macros return void and cannot stand in a function with a
    // result. A text that does not parse is reported by name, and the test goes on with whatever e
    // holds.
    EXPECT_TRUE(EuroType::fromString(QString::fromLatin1(text), &e)) << text;
    return e;
}

// As a std::string the result compares by content with a literal, and gtest prints both sides
// readably on a mismatch.
std::string str(const EuroType& e) { return e.toString().toStdString(); }
std::string txt(const QString& s) { return s.toStdString(); }

// Day first, as in the dotted German notation; QDate takes year, month, day, so the arguments must
// not be carried over unchanged between the two.
zDate d(int day, int month, int year) { return zDate(day, month, year); }

/// Captures the assertion log for one test.
class LoggedTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the capture begins and ends with that
    // test.
    AssertCapture capture;
    // The count adds up over the test body. A check placed later therefore includes the messages
    // of earlier steps unless AssertLog::clear() ran in between.
    static int logged() { return AssertCapture::logged(); }
};

using EuroTypeTest = LoggedTest;
using QZahlTest = LoggedTest;

// ---------------------------------------------------------------------------
// EuroType: construction, conversion, text

TEST_F(EuroTypeTest, EmptyAmountAddsAndComparesLikeZero)
{
    const EuroType empty;
    EXPECT_TRUE(empty.isZero());
    EXPECT_TRUE(empty == 0);
    EXPECT_FALSE(empty > 0);
    EXPECT_FALSE(empty < 0);
    // The second argument is the number of decimals the double is rounded to, not a part of the
    // value.
    EXPECT_EQ(empty, EuroType(0, 8));
    EXPECT_EQ(str(empty + money("12.34")), "12.34");
    EXPECT_EQ(str(EuroType(-1, 8)), "-1.00");
    EXPECT_TRUE(EuroType(-1, 8) < 0);
    // With the number on the left the comparison must still work, so it may not depend on a member
    // operator of the amount alone.
    EXPECT_TRUE(0 > EuroType(-1, 8));
    EXPECT_TRUE(money("5") == 5);
    EXPECT_TRUE(money("5.01") > 5);
    EXPECT_EQ(logged(), 0);
}

TEST_F(EuroTypeTest, DoubleConversionReadsTheWrittenDecimal)
{
    EuroType e;
    e.Set(2.7, 8);
    // Compared exactly, not within a tolerance: reading 2.7 and giving it back must end at the
    // same double. Inside, the value is a whole count of 10^-8 euro, here 270000000.
    EXPECT_EQ(e.Get(8), 2.7);
    EXPECT_EQ(e.units(), 270000000);
    e.Set(3, 8);
    EXPECT_EQ(str(e), "3.00");
    // 1.005 is stored in binary as 1.00499999999999989…; the amount takes the
    // decimal the double denotes, so rounding to 2 places goes up.
    EXPECT_EQ(str(EuroType(1.005, 2)), "1.01");
    EXPECT_EQ(str(EuroType(-1.005, 2)), "-1.01");
    EXPECT_EQ(str(EuroType(1000.0 * 7 / 12, 8)), "583.33333333");
    // Exactly half a unit of 10^-8. It rounds away from zero to one whole unit instead of
    // vanishing.
    EXPECT_EQ(str(EuroType(0.000000005, 8)), "0.00000001");
    // Get rounds to the requested places before it returns: 75.0075 is nearer to 75.01 than to
    // 75.00.
    EXPECT_EQ(money("75.0075").Get(2), 75.01);
    EXPECT_EQ(money("-1234.5678").Get(8), -1234.5678);
    EXPECT_EQ(logged(), 0);
}

TEST_F(EuroTypeTest, TextRoundTrip)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Either a point or a comma is taken as the decimal sign, and blanks around the number are
    // ignored. Output uses a point, shows at least two decimals and more only as far as they are
    // needed, and drops the sign of zero. The last two rows are the limits, 2^63 - 1 units on
    // either side of zero.
    const Case cases[] = {
        {"1234.56", "1234.56"}, {"-0,5", "-0.50"},         {"12", "12.00"},
        {"+3.1", "3.10"},       {"0.00333333", "0.00333333"}, {"-3.10", "-3.10"},
        {"0", "0.00"},          {"-0", "0.00"},            {" 7,25 ", "7.25"},
        {"92233720368.54775807", "92233720368.54775807"}, {"-92233720368.54775807", "-92233720368.54775807"},
    };
    for (const Case& c : cases) {
        EuroType e;
        ASSERT_TRUE(EuroType::fromString(QString::fromLatin1(c.in), &e)) << c.in;
        EXPECT_EQ(str(e), c.out) << c.in;
        EuroType back;
        // What toString writes must be readable by fromString without losing a unit, otherwise an
        // amount passed on as text would change.
        ASSERT_TRUE(EuroType::fromString(e.toString(), &back));
        EXPECT_EQ(back, e);
    }
}

TEST_F(EuroTypeTest, FromStringRejectsOtherTextAndLeavesTheTargetAlone)
{
    // Grouping signs are refused, since 1.234,56 and 1,234.56 would be ambiguous. Digits are
    // required on both sides of a decimal sign, and at most eight may follow it.
    // 92233720368.54775808 is one unit above the limit; its negative would fit a 64-bit integer
    // but lies outside the symmetric range.
    const char* bad[] = {"", " ", "+", "-", "abc", "12a", "1.234,56", "1,234.56", "1 234",
                         "12.", ".5", "-,5", "1.123456789", "1e5", "--1", "+-1", "0x10",
                         "92233720368.54775808", "-92233720368.54775808", "99999999999"};
    for (const char* text : bad) {
        // The target starts with a recognisable amount, so a parser that writes part of its result
        // before it finds the bad character is caught.
        EuroType e = money("42.00");
        EXPECT_FALSE(EuroType::fromString(QString::fromLatin1(text), &e)) << text;
        EXPECT_EQ(str(e), "42.00") << text;
    }
    // Qt's isDigit accepts these Arabic-Indic digits, so the parser has to test for 0 to 9 itself.
    // The null target shows that refusing a text does not write through the pointer.
    EXPECT_FALSE(EuroType::fromString(QStringLiteral("١٢"), nullptr)); // non-ASCII digits
}

TEST_F(EuroTypeTest, GetTextFormatsWithCLocaleAndChecksTheFormat)
{
    // The width in the format counts: 75.01 has five characters, so %6.2lf puts one blank before
    // it. The last argument is appended after the formatted number.
    EXPECT_EQ(txt(money("75.0075").getText(8, QStringLiteral("%6.2lf"), 8, QString())), " 75.01");
    EXPECT_EQ(txt(money("-3.5").getText(8, QStringLiteral("%6.2lf"), 8, QString())), " -3.50");
    EXPECT_EQ(txt(money("1234.5").getText(8, QStringLiteral("%.1f"), 8, QStringLiteral(" €"))), "1234.5 €");
    // A doubled percent sign prints one percent and takes no argument, so this format still counts
    // as taking exactly one double.
    EXPECT_EQ(txt(money("12.5").getText(8, QStringLiteral("Betrag: %6.2lf %%"), 8, QString())), "Betrag:  12.50 %");
    EXPECT_EQ(logged(), 0);
    // A format that does not take exactly one double is not handed to printf.
    for (const char* f : {"%s", "%d", "%6.2f %6.2f", "no value", "%*f", "%Lf", "%n"}) {
        // Cleared on each pass so that every refused format is shown to log exactly one message of
        // its own. The text then falls back to the plain form with two decimals.
        AssertLog::clear();
        EXPECT_EQ(txt(money("12.5").getText(8, QString::fromLatin1(f), 8, QString())), "12.50") << f;
        EXPECT_EQ(logged(), 1) << f;
    }
}

TEST_F(EuroTypeTest, AddEntrySEAddsAndItemises)
{
    EuroType sum = money("10.00");
    // Long, and two bytes per character in UTF-8, so storage with a fixed size or a count in bytes
    // would show up as a changed text.
    const QString longText = QString(62, QChar(0x00FC)); // 62 × 'ü'
    sum.addEntrySE(longText, money("2.50"), nullptr, 7);
    sum.addEntrySE(QStringLiteral("Zinsen"), money("-0.50"));
    // The entries change the amount as well as the list: 10.00 + 2.50 - 0.50 = 12.00. The starting
    // 10.00 has no entry, so the entries alone add up to 2.00 and not to the amount.
    EXPECT_EQ(str(sum), "12.00");
    ASSERT_EQ(sum.entriesSE().size(), 2);
    EXPECT_EQ(sum.entriesSE().at(0).text, longText);
    EXPECT_EQ(str(sum.entriesSE().at(0).amount), "2.50");
    EXPECT_EQ(sum.entriesSE().at(0).statusFlags, 7u);
    // Without the optional arguments an entry refers to no variable.
    EXPECT_EQ(sum.entriesSE().at(1).var, nullptr);
    EXPECT_EQ(str(sum.entriesSE().at(1).amount), "-0.50");

    // Copies are independent values.
    EuroType copy = sum;
    copy.addEntrySE(QStringLiteral("Nachtrag"), money("1.00"));
    EXPECT_EQ(sum.entriesSE().size(), 2);
    EXPECT_EQ(copy.entriesSE().size(), 3);
    EXPECT_EQ(str(copy), "13.00");

    // Results of arithmetic are plain amounts; Set starts afresh.
    EXPECT_TRUE((sum + money("1")).entriesSE().isEmpty());
    // Unlike the sum of two amounts, which is a new value without entries, += changes an existing
    // amount: its two entries stay, and the added 1.00 is not itemised.
    sum += money("1");
    EXPECT_EQ(sum.entriesSE().size(), 2);
    sum.Set(0, 8);
    EXPECT_TRUE(sum.entriesSE().isEmpty());
    EXPECT_TRUE(EuroType().entriesSE().isEmpty());
}

TEST_F(EuroTypeTest, ItemisedEntriesFollowTheAmountWhereverItGoes)
{
    // An amount is eight bytes; its entries are kept beside it and must move,
    // copy and go with it.
    static_assert(sizeof(EuroType) == sizeof(qint64), "an amount is its units alone");
    // Writes each entry as text=amount, so text, value and order of a whole list are compared in a
    // single expectation.
    auto posten = [](const EuroType& e) {
        QStringList texte;
        for (const EuroType::EntrySE& p : e.entriesSE())
            texte << p.text + QLatin1Char('=') + p.amount.toString();
        return texte;
    };
    EuroType a;
    a.addEntrySE(QStringLiteral("Spende"), money("3.00"));
    const QStringList eins{QStringLiteral("Spende=3.00")};

    // Moved, the entries go along and the source keeps none.
    EuroType b(std::move(a));
    EXPECT_EQ(posten(b), eins);
    // Reading the source after the move is intended here: it must stay a usable amount whose list
    // is empty, so that two amounts do not lay claim to the same entries.
    EXPECT_TRUE(a.entriesSE().isEmpty());
    EuroType c;
    c = std::move(b);
    EXPECT_EQ(posten(c), eins);
    EXPECT_TRUE(b.entriesSE().isEmpty());
    // Assigned a plain amount, they go; assigned to itself, they stay.
    EuroType d = c;
    d = money("1.00");
    EXPECT_TRUE(d.entriesSE().isEmpty());
    // The reference keeps compilers from warning about self-assignment. An operator that dropped
    // the target's entries before it read the source would lose them at this point.
    EuroType& selbst = c;
    c = selbst;
    EXPECT_EQ(posten(c), eins);

    // Many amounts with entries of their own, in containers that grow (the
    // amounts are moved or copied to new places), each keep theirs.
    std::vector<EuroType> liste;
    QVector<EuroType> qliste;
    // Enough elements to make both containers reallocate several times. Each amount gets its own
    // text and value, for example 7=0.00000007, so swapped or shared entries are noticed. The
    // local e dies at the end of each pass, so the stored copies must not depend on it.
    for (int i = 0; i < 300; ++i) {
        EuroType e;
        e.addEntrySE(QString::number(i), EuroType::fromUnits(i));
        liste.push_back(e);
        qliste.append(e);
    }
    for (int i = 0; i < 300; ++i) {
        const QStringList erwartet{QString::number(i) + QLatin1Char('=') + EuroType::fromUnits(i).toString()};
        EXPECT_EQ(posten(liste[size_t(i)]), erwartet) << i;
        EXPECT_EQ(posten(qliste[i]), erwartet) << i;
    }
    // Destroying these 300 copies each must leave the entries of c alone, because c is copied
    // again right below.
    liste.clear();
    qliste.clear();

    // A value kept by a table cell or a variable's value holds them too.
    DatenTyp zelle = DatenTyp::ofEuro(c);
    // The entries have to survive three steps: into the cell, from cell to cell, and out again
    // through toEuro.
    DatenTyp kopie = zelle;
    EXPECT_EQ(posten(kopie.toEuro()), eins);

    // An amount that is gone leaves nothing behind for the next one made in
    // its place.
    alignas(EuroType) unsigned char platz[sizeof(EuroType)];
    // Both amounts are built at the same address on purpose. If ending the first left its entries
    // recorded for that address, the second would appear to own Spende=3.00.
    EuroType* alt = new (platz) EuroType(c);
    EXPECT_EQ(posten(*alt), eins);
    // Storage from placement new is not freed by delete, so the destructor is called by hand, and
    // it has to run before the place is used again.
    alt->~EuroType();
    EuroType* neu = new (platz) EuroType(money("2.00"));
    EXPECT_TRUE(neu->entriesSE().isEmpty());
    neu->~EuroType();
}

TEST(DatenTypPlatz, AnOwnedValueAndTheClassOfALinkShareOnePlace)
{
    // A reference keeps the class it creates; an owned value keeps its value
    // in the same place and has no class. Every change between the two, and
    // every copy, must leave the right one there.
    DatenBase* ziel = nullptr;
    ArrayDlist_U* liste = nullptr;
    const DatenTyp link(ziel, QStringLiteral("Gef0001_"));
    // For a list the trailing Array of the given name is removed, so className yields Gef0004a_
    // and not the name passed in.
    const DatenTyp lst(liste, QStringLiteral("Gef0004a_Array"));
    EXPECT_EQ(link.className(), QStringLiteral("Gef0001_"));
    EXPECT_EQ(lst.className(), QStringLiteral("Gef0004a_")); // the entry class
    EXPECT_EQ(link.view().className(), QStringLiteral("Gef0001_"));
    EXPECT_EQ(link.view().linkSlot(), &ziel);

    DatenTyp x = link;
    EXPECT_EQ(x.className(), QStringLiteral("Gef0001_"));
    EXPECT_EQ(x.linkSlot(), &ziel);
    // Turns a link into an owned value in place. The class name has to be released before the
    // value takes over its storage, or className would read the bytes of an amount.
    x.set(0, DatenTyp::Euro, nullptr);
    EXPECT_TRUE(x.isOwned());
    EXPECT_TRUE(x.className().isEmpty());
    x.setEuro(money("12.34"));
    // The copy must get a value of its own. If both cells pointed to one amount, setting y to 1.00
    // would also change x from 12.34.
    DatenTyp y = x;
    y.setEuro(money("1.00"));
    EXPECT_EQ(str(x.toEuro()), "12.34");
    EXPECT_EQ(str(y.toEuro()), "1.00");
    // The opposite direction: the owned amount has to be given up before the slot and class of the
    // list are taken over.
    x = lst;
    EXPECT_EQ(x.className(), QStringLiteral("Gef0004a_"));
    EXPECT_EQ(x.listSlot(), &liste);
    x = DatenTyp::ofString(QStringLiteral("Kommanditgesellschaft"));
    EXPECT_TRUE(x.className().isEmpty());
    EXPECT_EQ(x.toString(), QStringLiteral("Kommanditgesellschaft"));
    // Self-assignment of an owned text: releasing the old value first would destroy the source
    // before it is copied.
    const DatenTyp& selbst = x;
    x = selbst;
    EXPECT_EQ(x.toString(), QStringLiteral("Kommanditgesellschaft"));
    x.set(0, 'x', nullptr); // no value kind: nothing owned, no class
    EXPECT_FALSE(x.isOwned());
    EXPECT_TRUE(x.className().isEmpty());
    x = link;
    EXPECT_EQ(x.className(), QStringLiteral("Gef0001_"));
}

// ---------------------------------------------------------------------------
// EuroType: arithmetic

TEST_F(EuroTypeTest, SumsAreExact)
{
    const EuroType third = money("0.00333333");
    EuroType carry;
    carry += third;
    carry += third;
    // Each third was cut to 0.00333333, so three of them make 0.00999999 and never a full cent.
    // The limit is therefore one unit below a cent: two thirds, 0.00666666, stay under it and the
    // third one reaches it exactly.
    EXPECT_FALSE(carry >= money("0.01") - money("0.00000001"));
    carry += third;
    EXPECT_EQ(str(carry), "0.00999999");
    EXPECT_TRUE(carry >= money("0.01") - money("0.00000001"));
    EXPECT_EQ(str(money("0.1") + money("0.2")), "0.30");
    EXPECT_EQ(str(money("10") - money("10.01")), "-0.01");
    EXPECT_EQ(str(-money("3.1")), "-3.10");
    EXPECT_EQ(str(money("-7.5").abs()), "7.50");
    EXPECT_EQ(str(money("-0.00000001").abs()), "0.00000001");
}

TEST_F(EuroTypeTest, MoneyTimesDoubleThenDividedByDouble)
{
    struct Case {
        const char* amount;
        double factor;
        double divisor;
        const char* exact;
        const char* commercial;
    };
    // The exact column is the result to 10^-8, the commercial column the same result rounded to
    // cents. For example 300.00 × 33.33333333 / 100 gives 99.99999999 and only then 100.00, so
    // rounding belongs after the division and not between the steps.
    const Case cases[] = {
        {"100.01", 75, 100, "75.0075", "75.01"},
        {"100.01", 25, 100, "25.0025", "25.00"},
        {"300.00", 33.33333333, 100, "99.99999999", "100.00"},
        {"1001.00", 4.0, 10.0, "400.40", "400.40"},
        {"-100.05", 4, 10, "-40.02", "-40.02"},
        {"1000.00", 7, 12, "583.33333333", "583.33"},
        {"100.01", 0.75, 1, "75.0075", "75.01"},
        {"10.00", 200.0 / 3, 100, "6.66666667", "6.67"},
        {"-10.00", 200.0 / 3, 100, "-6.66666667", "-6.67"},
        {"12345678901.23456789", 3, 1, "37037036703.70370367", "37037036703.70"}, // beyond a double's 53 bits
        {"12345678901.23456789", 0.1, 1, "1234567890.12345679", "1234567890.12"},
        {"0.00000005", 0.3, 1, "0.00000002", "0.00"}, // 1.5 units, though the binary 0.3 lies just below 0.3
        {"0.00000003", 0.5, 1, "0.00000002", "0.00"},  // half a unit rounds away from zero
        {"-0.00000003", 0.5, 1, "-0.00000002", "0.00"},
        {"92233720368.00", 0.5, 0.25, "92233720368.54775807", "92233720368.55"}, // clamped
    };
    for (const Case& c : cases) {
        const EuroType r = money(c.amount) * c.factor / c.divisor;
        EXPECT_EQ(str(r), c.exact) << c.amount << " * " << c.factor << " / " << c.divisor;
        // A factor read once gives the same product to the last unit.
        const EuroFaktor f(c.factor);
        EXPECT_EQ(str(money(c.amount) * f / c.divisor), c.exact) << c.amount << " * " << c.factor;
        // Rounding the largest amount to cents would give 92233720368.55, which is above the
        // limit. The clamped row is left out here, so its last column is not compared and the log
        // count below stays at two.
        if (QByteArray(c.exact).startsWith("9223"))
            continue;
        EXPECT_EQ(str(r.Runden(2, 0)), c.commercial) << c.amount;
    }
    // Only the clamped product is logged (once per form of the factor).
    EXPECT_EQ(logged(), 2);
    // A partner's share of a third, read once, over many amounts.
    const EuroFaktor drittel(1.0 / 3.0);
    EXPECT_EQ(str(money("100000.00") * drittel), "33333.33333333");
    EXPECT_EQ(str(money("0.02") * drittel), "0.00666667");
    EXPECT_EQ(str(money("-0.02") * drittel), "-0.00666667");
    // Amounts from about -20 to 20 euro. A factor read once and the same double converted for each
    // product must agree to the unit, otherwise results would depend on which form the caller
    // picked.
    for (qint64 u = -2000; u <= 2000; u += 37)
        EXPECT_EQ(EuroType::fromUnits(u * 999999) * drittel, EuroType::fromUnits(u * 999999) * (1.0 / 3.0));
    // The quotient of 1000 × 7 / 12 is kept unrounded to 10^-8 and the
    // division by a non-whole double is exact too.
    EXPECT_EQ(str(money("1.00") / 0.3), "3.33333333");
    EXPECT_EQ(str(money("1.00") / 1e-8), "100000000.00");
    // 10^-9 is a tenth of a unit and disappears; 5 × 10^-9 in the next line is half a unit and
    // rounds up to one.
    EXPECT_EQ(str(money("1.00") * 1e-9), "0.00");
    EXPECT_EQ(str(money("1.00") * 5e-9), "0.00000001");
    // Dividing one amount by another gives a ratio as a double, not an amount.
    EXPECT_DOUBLE_EQ(money("2.50") / money("10.00"), 0.25);
    EXPECT_EQ(logged(), 2);
}

TEST_F(EuroTypeTest, TheFineProductKeepsSixteenDecimals)
{
    // The product to 10^-16 as a count of 10^-16 euro, shown as its two
    // halves: units of 10^-8 and the 10^-16 beyond them.
    auto fein = [](const char* amount, double factor) {
        EuroFein x = 0;
        // fineProduct reports an impossible product through its return value, where operator*
        // gives a clamped or zero amount and logs. A caller has to check the result before it uses
        // x.
        if (!money(amount).fineProduct(EuroFaktor(factor), &x))
            return std::string("-");
        // The sign is taken off first because / and % both carry it in C++: -0.0099999999 would
        // otherwise read -999999|-99000000. The second half is printed without leading zeros.
        const bool neg = x < 0;
        const EuroFein m = neg ? -x : x;
        return (neg ? "-" : "") + std::to_string(qint64(m / EuroType::kFinePerUnit)) + "|" +
               std::to_string(qint64(m % EuroType::kFinePerUnit));
    };
    // 1.00 × 0.11666667 = 0.11666667 exactly; 100.01 × 0.75 = 75.0075.
    EXPECT_EQ(fein("1.00", 0.11666667), "11666667|0");
    EXPECT_EQ(fein("100.01", 0.75), "7500750000|0");
    // 0.03 × 0.33333333 = 0.0099999999: to 10^-8 it would be 0.01.
    EXPECT_EQ(fein("0.03", 0.33333333), "999999|99000000");
    EXPECT_EQ(fein("-0.03", 0.33333333), "-999999|99000000");
    // 0.00000001 × 0.5 = 0.000000005, kept; times 1/3 (0.3333333333333333)
    // 0.0000000033333333(33) to 10^-16.
    EXPECT_EQ(fein("0.00000001", 0.5), "0|50000000");
    EXPECT_EQ(fein("0.00000001", 1.0 / 3.0), "0|33333333");
    // No product beyond the range of an amount, nor with a factor that is
    // no number; nothing is logged for them.
    EXPECT_EQ(fein("92233720368.00", 2.0), "-");
    EXPECT_EQ(fein("1.00", std::nan("")), "-");
    EXPECT_EQ(fein("1.00", std::numeric_limits<double>::infinity()), "-");
    EXPECT_EQ(logged(), 0);
}

TEST_F(EuroTypeTest, OutOfRangeAndNonFiniteAreClampedAndLogged)
{
    const EuroType max = EuroType::fromUnits(EuroType::kMaxUnits);
    // The range is symmetric, so the lowest amount is the negated highest one. The smallest 64-bit
    // integer lies one below it and is not an amount.
    const EuroType min = -max;
    struct Case {
        EuroType got;
        qint64 expected;
    };
    // Results that are too large go to the nearer limit; NaN and division by zero give 0. The
    // operations already run while this table is built, so their messages are logged before the
    // loop starts.
    const Case cases[] = {
        {max + EuroType::fromUnits(1), EuroType::kMaxUnits},
        {min - EuroType::fromUnits(1), -EuroType::kMaxUnits},
        {min + min, -EuroType::kMaxUnits},
        {max * 2.0, EuroType::kMaxUnits},
        {max * -2.0, -EuroType::kMaxUnits},
        {money("1") / 1e-300, EuroType::kMaxUnits},
        {EuroType(1e20, 8), EuroType::kMaxUnits},
        {EuroType(-HUGE_VAL, 8), -EuroType::kMaxUnits},
        {EuroType(std::nan(""), 8), 0},
        {money("1") * std::nan(""), 0},
        {money("1") / 0.0, 0},
        {EuroType::fromUnits(std::numeric_limits<qint64>::min()), -EuroType::kMaxUnits},
        {max.RundenAuf(0, 0), EuroType::kMaxUnits},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].got.units(), cases[i].expected) << "case " << i;
    // The count equals the number of rows only because each row logs exactly once. A row added to
    // the table must do the same.
    EXPECT_EQ(logged(), int(sizeof cases / sizeof cases[0]));

    AssertLog::clear();
    // The quotient of two amounts is a double, but a zero divisor is handled the same way as for
    // an amount: the result is 0 and one message is logged, not infinity.
    EXPECT_EQ(money("1") / money("0"), 0.0);
    EXPECT_EQ(logged(), 1);
    // The symmetric range makes negation and abs safe.
    EXPECT_EQ((-min).units(), EuroType::kMaxUnits);
    EXPECT_EQ(min.abs().units(), EuroType::kMaxUnits);
    EXPECT_EQ((money("1") / HUGE_VAL).units(), 0);
}

// ---------------------------------------------------------------------------
// EuroType: rounding

TEST_F(EuroTypeTest, RoundingOperations)
{
    // Kfm rounds to the nearest with halves away from zero, Ab cuts toward zero, and Auf goes away
    // from zero for any remainder. To two places 25.0025 gives 25.00, 25.00 and 25.01; 6.66666667
    // gives 6.67, 6.66 and 6.67.
    enum Op { Kfm, Ab, Auf };
    struct Case {
        Op op;
        int places;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {Kfm, 2, "493.824", "493.82"},   {Kfm, 2, "0.004", "0.00"},      {Kfm, 2, "0.005", "0.01"},
        {Kfm, 2, "-0.005", "-0.01"},     {Kfm, 2, "75.0075", "75.01"},   {Kfm, 2, "25.0025", "25.00"},
        {Kfm, 2, "99.99999999", "100.00"}, {Kfm, 2, "-40.02", "-40.02"}, {Kfm, 0, "2.5", "3.00"},
        {Kfm, 0, "-2.5", "-3.00"},       {Kfm, 8, "0.00000001", "0.00000001"},
        {Ab, 0, "400.40", "400.00"},     {Ab, 0, "-400.40", "-400.00"},  {Ab, 2, "75.0075", "75.00"},
        {Ab, 2, "6.66666667", "6.66"},   {Ab, 2, "-6.66666667", "-6.66"}, {Ab, 2, "0.00999999", "0.00"},
        {Auf, 2, "25.0025", "25.01"},    {Auf, 2, "6.66666667", "6.67"}, {Auf, 2, "-6.66666667", "-6.67"},
        {Auf, 2, "400.00", "400.00"},    {Auf, 0, "12.01", "13.00"},     {Auf, 0, "-12.01", "-13.00"},
        {Auf, 2, "0.00000001", "0.01"},
    };
    for (const Case& c : cases) {
        const EuroType v = money(c.in);
        EuroType r, mirror;
        switch (c.op) {
        case Kfm: r = v.Runden(c.places, 0); mirror = (-v).Runden(c.places, 0); break;
        case Ab: r = v.RundenAb(c.places, 0); mirror = (-v).RundenAb(c.places, 0); break;
        case Auf: r = v.RundenAuf(c.places, 0); mirror = (-v).RundenAuf(c.places, 0); break;
        }
        EXPECT_EQ(str(r), c.out) << c.op << " " << c.places << " " << c.in;
        // A loss rounds to the mirror image of the same profit.
        EXPECT_EQ(mirror, -r) << c.op << " " << c.places << " " << c.in;
        // Runden2 and RundenAuf2 are the forms with two places fixed and must agree with the
        // general functions, so the same rows serve for both.
        if (c.places == 2 && c.op == Kfm) {
            EXPECT_EQ(v.Runden2(0), r) << c.in;
        }
        if (c.places == 2 && c.op == Auf) {
            EXPECT_EQ(v.RundenAuf2(0), r) << c.in;
        }
    }
    EXPECT_EQ(logged(), 0);
}

TEST_F(EuroTypeTest, ShareAcceptanceCases)
{
    // Agriculture time share of 66.666…% on 10.00 and 10.00.
    const double p = 200.0 / 3;
    const EuroType a = money("10.00") * p / 100;
    const EuroType b = money("10.00") * (100 - p) / 100;
    // The parts are 6.66666667 and 3.33333333. Cutting both gives 6.66 + 3.33, rounding both up
    // gives 6.67 + 3.34: rounding the parts separately loses or adds a cent against the 10.00 they
    // stem from.
    EXPECT_EQ(str(a.RundenAb(2, 0) + b.RundenAb(2, 0)), "9.99");
    EXPECT_EQ(str(a.RundenAuf(2, 0) + b.RundenAuf(2, 0)), "10.01");

    // p = 25 on 100.01 / 100.01.
    const EuroType early = money("100.01") * 25.0 / 100;
    const EuroType late = money("100.01") * 75.0 / 100;
    EXPECT_EQ(str(early.Runden(2, 0)) + "/" + str(late.Runden(2, 0)), "25.00/75.01");
    EXPECT_EQ(str(early.RundenAb(2, 0)) + "/" + str(late.RundenAb(2, 0)), "25.00/75.00");
    EXPECT_EQ(str(early.RundenAuf(2, 0)) + "/" + str(late.RundenAuf(2, 0)), "25.01/75.01");

    // Three partners of 1/3 each on 100.00: the carry reaches a cent at the third.
    const double share = RundenAb(100.0 / 3, 8, 1) / 100; // 0.3333333333
    EuroType carry;
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const EuroType exact = money("100.00") * share;
        EuroType cents = exact.RundenAb(2, 0);
        // Collects what cutting took from each part, 0.00333333 per partner, so that the cents
        // lost so far can be handed out later.
        carry += exact - cents;
        if (carry >= money("0.01") - money("0.00000001")) {
            cents += money("0.01");
            // A full cent is taken out although the carry has only 0.00999999, which leaves
            // -0.00000001. The carry may thus go slightly below zero, while the three parts add up
            // to 100.00.
            carry -= money("0.01");
        }
        parts << cents.toString();
    }
    EXPECT_EQ(txt(parts.join(QLatin1Char(' '))), "33.33 33.33 33.34");
}

// ---------------------------------------------------------------------------
// Free rounding functions

TEST(RundenDouble, CommercialAndCut)
{
    EXPECT_EQ(RundenKfm(0.7520547945205479, 8, 1), 0.75205479);
    EXPECT_EQ(RundenKfm(0.33333, 4, 1), 0.3333);
    EXPECT_EQ(RundenKfm(1.0 / 3 * 1000000, 0, 1), 333333.0);
    EXPECT_EQ(RundenKfm(2.0 / 3 * 1000000, 0, 1), 666667.0);
    // 0.125 is exact in binary, so this is a true half. It goes away from zero, with the same size
    // for both signs.
    EXPECT_EQ(RundenKfm(0.125, 2), 0.13);
    EXPECT_EQ(RundenKfm(-0.125, 2), -0.13);
    // 1.005 and 75.0075 lie just below the half in binary; within 10^-9 they count as the half.
    EXPECT_EQ(RundenKfm(1.005, 2), 1.01);
    EXPECT_EQ(RundenKfm(75.0075, 3), 75.008);
    EXPECT_EQ(RundenKfm(-75.0075, 3), -75.008);
    // Scaled to cents this is 12.49999, well outside the 10^-9 tolerance, so it does not count as
    // a half.
    EXPECT_EQ(RundenKfm(0.1249999, 2), 0.12);

    EXPECT_EQ(RundenAb(100.0 / 3, 8, 1), 33.33333333);
    EXPECT_EQ(RundenAb(200.0 / 3, 8, 1), 66.66666666);
    EXPECT_EQ(RundenAb(75.0, 2, 1), 75.0);
    // Cutting needs the tolerance too: without it the binary value just below 0.58 would become
    // 0.57. The next row, 0.5799999, is truly smaller and does lose its last cent.
    EXPECT_EQ(RundenAb(0.58, 2), 0.58); // 0.57999999999999996 in binary
    EXPECT_EQ(RundenAb(0.5799999, 2), 0.57);
    EXPECT_EQ(RundenAb(-2.759, 2), -2.75);
    EXPECT_EQ(RundenAb(-0.58, 2), -0.58);
    EXPECT_EQ(RundenAb(400.4, 0), 400.0);

    EXPECT_EQ(GroesserNull(-3.0), 0.0);
    EXPECT_EQ(GroesserNull(2.5), 2.5);
    // NaN fails every ordered comparison, so a function that only replaced values below zero would
    // pass it through.
    EXPECT_EQ(GroesserNull(std::nan("")), 0.0);
    // -0.0 equals 0.0 under ==, so only the sign bit can show that the negative zero was replaced.
    EXPECT_FALSE(std::signbit(GroesserNull(-0.0)));
}

// ---------------------------------------------------------------------------
// rsQZahl

TEST_F(QZahlTest, ExactFractions)
{
    struct Case {
        double num, den;
        qint64 n, d;
    };
    // Fractions are kept in lowest terms with the sign on the numerator, and zero is 0/1. Inputs
    // may be decimals: 0.5/3 becomes 1/6. A zero denominator yields zero, and as the check at the
    // end shows, nothing is logged for it, unlike division of amounts.
    const Case cases[] = {
        {1, 3, 1, 3},       {2, 6, 1, 3},     {0.5, 3, 1, 6},   {-1, 4, -1, 4}, {1, -4, -1, 4},
        {-6, -4, 3, 2},     {5, 0, 0, 1},     {0, 7, 0, 1},     {181, 365, 181, 365},
        {1.0 / 3, 1, 33333333, 100000000}, // at most 8 decimals
        {0.25, 0.5, 1, 2},  {1e-9, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const rsQZahl q(c.num, c.den);
        EXPECT_EQ(q.numerator(), c.n) << c.num << "/" << c.den;
        EXPECT_EQ(q.denominator(), c.d) << c.num << "/" << c.den;
    }
    EXPECT_EQ(rsQZahl(5, 0).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(rsQZahl(1, 3).toDouble(), 1.0 / 3);
    EXPECT_EQ(rsQZahl().numerator(), 0);
    EXPECT_EQ(rsQZahl().denominator(), 1);
    EXPECT_EQ(logged(), 0);
}

TEST_F(QZahlTest, SumsAndComparisons)
{
    const rsQZahl third(1, 3);
    // Three thirds must cancel to exactly zero and fall back to the normal form 0/1; with doubles
    // a small rest could remain and fail a comparison with zero.
    const rsQZahl rest = rsQZahl(1, 1) - (third + third + third);
    EXPECT_EQ(rest, rsQZahl());
    EXPECT_EQ(rest.numerator(), 0);
    EXPECT_EQ(rest.denominator(), 1);
    const rsQZahl half = third + rsQZahl(1, 6);
    EXPECT_EQ(half.numerator(), 1);
    EXPECT_EQ(half.denominator(), 2);
    EXPECT_EQ(rsQZahl(6, 12), half); // month counts
    EXPECT_EQ(rsQZahl(181, 365) + rsQZahl(184, 365), rsQZahl(1, 1));
    EXPECT_TRUE(third < half);
    EXPECT_TRUE(rsQZahl(-1, 2) < rsQZahl());
    EXPECT_TRUE(half > third && half >= half && third <= half && third != half);
    EXPECT_EQ(rsQZahl(1, 3) - rsQZahl(1, 2), rsQZahl(-1, 6));

    // Denominators whose product overflows fall back to 10^-8.
    const rsQZahl tiny(1, 4611686018427387904.0); // 1 / 2^62
    EXPECT_EQ(tiny.denominator(), qint64(1) << 62);
    // The common denominator would be 3 × 2^62, more than 64 bits hold with a sign. In steps of
    // 10^-8 the tiny part becomes 0 and the third 33333333, so the sum is close but no longer
    // exact.
    const rsQZahl sum = tiny + third;
    EXPECT_EQ(sum.numerator(), 33333333);
    EXPECT_EQ(sum.denominator(), 100000000);
    EXPECT_EQ(logged(), 0);
}

// ---------------------------------------------------------------------------
// zDate

TEST(ZDate, ValidityAndOrder)
{
    EXPECT_FALSE(zDate().isValid());
    EXPECT_EQ(zDate(), zDate::badDate());
    EXPECT_FALSE(zDate::badDate().isValid());
    EXPECT_FALSE(d(29, 2, 2015).isValid());
    EXPECT_TRUE(d(29, 2, 2016).isValid());
    EXPECT_FALSE(d(31, 4, 2015).isValid());
    EXPECT_FALSE(d(0, 1, 2015).isValid());
    EXPECT_FALSE(d(1, 1, 10000).isValid());
    EXPECT_FALSE(d(1, 1, 0).isValid());
    EXPECT_FALSE(zDate(QDate()).isValid());

    const zDate x = d(1, 7, 2015);
    EXPECT_EQ(x.day(), 1);
    EXPECT_EQ(x.month(), 7);
    EXPECT_EQ(x.year(), 2015);
    // The parts of an invalid date read as 0 and not as a plausible day.
    EXPECT_EQ(zDate().day(), 0);
    EXPECT_EQ(x.toQDate(), QDate(2015, 7, 1));
    EXPECT_EQ(x.daysTo(d(31, 12, 2015)), 183);
    EXPECT_EQ(d(31, 12, 2015).daysTo(x), -183);
    // With an invalid date the distance is 0, the same as for two equal dates, so callers who need
    // to tell them apart have to ask isValid first.
    EXPECT_EQ(x.daysTo(zDate()), 0);

    // An invalid date sorts first and equals only invalid dates.
    EXPECT_TRUE(zDate() < d(1, 1, 1));
    EXPECT_TRUE(d(1, 1, 1) > zDate());
    EXPECT_NE(zDate(), x);
    EXPECT_TRUE(d(30, 6, 2015) < x && x <= x && x >= x && d(2, 7, 2015) > x);

    // QMap finds and sorts its keys through operator<, so invalid dates need a fixed place in the
    // order as well; they come first.
    QMap<zDate, int> map;
    map.insert(d(31, 12, 2015), 3);
    map.insert(zDate(), 0);
    map.insert(d(1, 1, 2015), 1);
    map.insert(d(1, 7, 2015), 2);
    EXPECT_EQ(map.values(), (QList<int>{0, 1, 2, 3}));

    // This works only while the type is known to Qt's metatype system, which storing it in a
    // QVariant requires.
    const QVariant v = QVariant::fromValue(x);
    EXPECT_EQ(v.value<zDate>(), x);
}

TEST(ZDate, TextAndArchiveForms)
{
    EXPECT_EQ(txt(d(1, 7, 2015).toIsoString()), "2015-07-01");
    // The year is padded to four digits and taken literally: 12 means the year 12, not 2012.
    EXPECT_EQ(txt(d(5, 3, 12).toIsoString()), "0012-03-05");
    EXPECT_EQ(txt(zDate().toIsoString()), "");

    struct Case {
        const char* text;
        zDate date;
    };
    // The ISO form needs two digits for month and day, while the dotted form also takes one. Both
    // want a four-digit year, and blanks around the text are ignored.
    const Case good[] = {
        {"2015-07-01", d(1, 7, 2015)}, {"01.07.2015", d(1, 7, 2015)}, {"1.7.2015", d(1, 7, 2015)},
        {" 29.02.2016 ", d(29, 2, 2016)}, {"9999-12-31", d(31, 12, 9999)},
    };
    for (const Case& c : good) {
        zDate r;
        EXPECT_TRUE(zDate::fromString(QString::fromLatin1(c.text), &r)) << c.text;
        EXPECT_EQ(r, c.date) << c.text;
    }
    for (const char* text : {"", "abc", "2015-02-30", "32.01.2015", "29.02.2015", "2015-7-1", "01.07.15",
                             "01.07.2015x", "001.07.2015", "01-07-2015", "2015/07/01", "0000-01-01", "+1.07.2015"}) {
        // A valid date is set beforehand to show that a refused text leaves the target unchanged.
        zDate r = d(2, 2, 2002);
        EXPECT_FALSE(zDate::fromString(QString::fromLatin1(text), &r)) << text;
        EXPECT_EQ(r, d(2, 2, 2002)) << text;
    }

    const zDate x = d(1, 7, 2015);
    // The archive form is the Julian day number. The first valid date, 1 January of year 1,
    // already has the number 1721426, so 0 is free to stand for an invalid date.
    EXPECT_EQ(x.toArchive(), qint32(QDate(2015, 7, 1).toJulianDay()));
    EXPECT_EQ(zDate::fromArchive(x.toArchive()), x);
    EXPECT_EQ(zDate().toArchive(), 0);
    EXPECT_FALSE(zDate::fromArchive(0).isValid());
    EXPECT_FALSE(zDate::fromArchive(-5).isValid());
    EXPECT_FALSE(zDate::fromArchive(std::numeric_limits<qint32>::max()).isValid());
}

// ---------------------------------------------------------------------------
// rsPeriod

TEST(Period, DayAndMonthCounts)
{
    struct Case {
        zDate von, bis;
        int tageInclusive, tage, monate;
        bool complete;
    };
    // getTage(1) counts both end days, getTage(0) one less. Months are counted as soon as they are
    // touched: 30 April to 31 December gives 9, though only one day of April is in it. Complete
    // means from the first of a month to the last of one. If an end is missing, all counts are 0.
    const Case cases[] = {
        {d(1, 1, 2015), d(30, 6, 2015), 181, 180, 6, true},
        {d(1, 7, 2015), d(31, 12, 2015), 184, 183, 6, true},
        {d(1, 1, 2015), d(31, 12, 2015), 365, 364, 12, true},
        {d(30, 4, 2015), d(31, 12, 2015), 246, 245, 9, false},
        {d(1, 5, 2015), d(31, 12, 2015), 245, 244, 8, true},
        {d(1, 3, 2015), d(15, 3, 2015), 15, 14, 1, false},
        {d(1, 2, 2016), d(29, 2, 2016), 29, 28, 1, true},
        {d(1, 1, 2015), d(30, 12, 2015), 364, 363, 12, false},
        {d(1, 1, 2015), d(1, 1, 2015), 1, 0, 1, false},
        {d(1, 7, 2015), d(30, 6, 2015), 0, -1, 0, false}, // bis before von: filled, not valid
        {zDate(), d(31, 12, 2015), 0, 0, 0, false},
        {zDate(), zDate(), 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const rsPeriod p(c.von, c.bis);
        const QString what = p.getString();
        EXPECT_EQ(p.getTage(1), c.tageInclusive) << qPrintable(what);
        EXPECT_EQ(p.getTage(0), c.tage) << qPrintable(what);
        EXPECT_EQ(p.getMonate(), c.monate) << qPrintable(what);
        EXPECT_EQ(p.hasPeriodOnlyCompleteMonths(), c.complete) << qPrintable(what);
    }
    // Filled asks only whether both ends are dates; valid also asks that they are in order. A
    // reversed period therefore passes the first check and fails the second.
    const rsPeriod reversed(d(1, 7, 2015), d(30, 6, 2015));
    EXPECT_TRUE(reversed.isFilled());
    EXPECT_FALSE(reversed.isValid());
    EXPECT_FALSE(rsPeriod(d(1, 1, 2015), zDate()).isFilled());
    EXPECT_FALSE(rsPeriod().isValid());
}

TEST(Period, ContainmentYearsTextAndOrder)
{
    const rsPeriod year(d(1, 1, 2015), d(31, 12, 2015));
    EXPECT_TRUE(rsPeriod(d(1, 7, 2015), d(31, 12, 2015)).isCompleteInPeriod(year));
    EXPECT_TRUE(year.isCompleteInPeriod(year));
    EXPECT_FALSE(rsPeriod(d(1, 7, 2015), d(1, 1, 2016)).isCompleteInPeriod(year));
    EXPECT_FALSE(rsPeriod(d(31, 12, 2014), d(30, 6, 2015)).isCompleteInPeriod(year));
    EXPECT_FALSE(rsPeriod().isCompleteInPeriod(year));
    EXPECT_FALSE(rsPeriod(d(1, 7, 2015), d(30, 6, 2015)).isCompleteInPeriod(year));

    rsPeriod leap(d(29, 2, 2016), d(31, 12, 2016));
    // 29 February has no counterpart in 2017 and becomes the 28th, so the period does not slip
    // into March.
    leap.increaseYear(1);
    EXPECT_EQ(leap, rsPeriod(d(28, 2, 2017), d(31, 12, 2017)));
    rsPeriod back = year;
    back.increaseYear(-1);
    EXPECT_EQ(back, rsPeriod(d(1, 1, 2014), d(31, 12, 2014)));
    rsPeriod half(zDate(), d(30, 6, 2015));
    // An open end stays open while the other one moves, so shifting does not turn an unfilled
    // period into a filled one.
    half.increaseYear(1);
    EXPECT_EQ(half, rsPeriod(zDate(), d(30, 6, 2016)));

    EXPECT_EQ(txt(year.getString()), "01.01.2015 - 31.12.2015");
    EXPECT_EQ(txt(year.getString("dd.mm.")), "01.01. - 31.12.");
    EXPECT_EQ(txt(rsPeriod().getString()), "");
    EXPECT_NE(year, back);

    // Non-overlapping periods come out of a map in chronological order.
    QMap<rsPeriod, int> map;
    map.insert(rsPeriod(d(1, 10, 2015), d(31, 12, 2015)), 3);
    map.insert(rsPeriod(d(1, 1, 2015), d(31, 3, 2015)), 1);
    map.insert(rsPeriod(d(1, 4, 2015), d(30, 9, 2015)), 2);
    // Begins on the same day as an earlier key. The end then decides, and the shorter period comes
    // first; without that second criterion the map would treat both as one key.
    map.insert(rsPeriod(d(1, 1, 2015), d(28, 2, 2015)), 0);
    EXPECT_EQ(map.values(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(QVariant::fromValue(year).value<rsPeriod>(), year);
}

// ---------------------------------------------------------------------------
// DateHelper

TEST(DateHelperTest, IncDateAddsYearsThenMonthsThenDays)
{
    struct Case {
        zDate from;
        int days, months, years;
        zDate to;
    };
    // A day that the target month lacks becomes its last day: 31 January plus one month is 28 or
    // 29 February. The order of the steps matters, as in 31.12.2015 less one year plus one day,
    // which is 1.1.2015. Results outside the years 1 to 9999 are invalid.
    const Case cases[] = {
        {d(31, 1, 2015), 0, 1, 0, d(28, 2, 2015)},
        {d(31, 1, 2016), 0, 1, 0, d(29, 2, 2016)},
        {d(29, 2, 2016), 0, 0, 1, d(28, 2, 2017)},
        {d(29, 2, 2016), 0, 0, 4, d(29, 2, 2020)},
        {d(31, 12, 2015), 1, 0, 0, d(1, 1, 2016)},
        {d(1, 1, 2016), -1, 0, 0, d(31, 12, 2015)},
        {d(1, 1, 2015), 2, 0, 0, d(3, 1, 2015)},
        {d(28, 2, 2015), 4, 0, 0, d(4, 3, 2015)},
        {d(31, 12, 2015), 1, 0, -1, d(1, 1, 2015)},
        {d(30, 1, 2015), 1, 1, 0, d(1, 3, 2015)}, // months first: 28.02. + 1 day
        {d(31, 3, 2015), 0, -1, 0, d(28, 2, 2015)},
        {d(15, 1, 2016), 0, -13, 0, d(15, 12, 2014)},
        {d(31, 12, 9999), 1, 0, 0, zDate()},
        {d(1, 1, 1), 0, -1, 0, zDate()},
        {zDate(), 1, 0, 0, zDate()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateHelper::incDate(c.from, c.days, c.months, c.years), c.to)
            << qPrintable(DateHelper::getString(c.from)) << " " << c.days << "/" << c.months << "/" << c.years;
        // inc is a second name for the same calculation and has to give the same date for every
        // row.
        EXPECT_EQ(DateHelper::inc(c.from, c.days, c.months, c.years), c.to);
    }
    EXPECT_EQ(DateHelper::fromDMYtoDate(1, 7, 2015), d(1, 7, 2015));
    EXPECT_FALSE(DateHelper::fromDMYtoDate(31, 6, 2015).isValid());

    EXPECT_EQ(DateHelper::daysInMonth(d(10, 2, 2015)), 28);
    EXPECT_EQ(DateHelper::daysInMonth(d(10, 2, 2016)), 29);
    EXPECT_EQ(DateHelper::daysInMonth(d(1, 4, 2015)), 30);
    EXPECT_EQ(DateHelper::daysInMonth(d(1, 12, 2015)), 31);
    EXPECT_EQ(DateHelper::daysInMonth(zDate()), 0);
}

TEST(DateHelperTest, DateDiffWorkedCases)
{
    struct Case {
        zDate from, to;
        int years, months, days;
        double monthCount; // years × 12 + months + min(days, 30) × 12 / 360
    };
    // Whole years and months are taken first, with the day cut to the month's length, and the rest
    // is days. 31.12. to 30.6. is thus six full months, while 1.7. to 31.12. is five months and 30
    // days. When the dates are swapped, the parts turn negative.
    const Case cases[] = {
        {d(1, 1, 2015), d(1, 7, 2015), 0, 6, 0, 6.0},
        {d(1, 1, 2015), d(1, 4, 2015), 0, 3, 0, 3.0},
        {d(31, 12, 2014), d(31, 3, 2015), 0, 3, 0, 3.0},
        {d(31, 12, 2015), d(30, 6, 2016), 0, 6, 0, 6.0},
        {d(1, 7, 2015), d(31, 12, 2015), 0, 5, 30, 6.0},
        {d(1, 7, 2015), d(4, 1, 2016), 0, 6, 3, 6.1},
        {d(1, 1, 2014), d(15, 3, 2015), 1, 2, 14, 14.0 + 14.0 * 12 / 360},
        {d(31, 1, 2015), d(27, 2, 2015), 0, 0, 27, 0.9},
        {d(31, 1, 2015), d(28, 2, 2015), 0, 1, 0, 1.0},
        {d(5, 5, 2015), d(5, 5, 2015), 0, 0, 0, 0.0},
        {d(31, 12, 2015), d(1, 7, 2015), 0, -5, -30, -6.0},
    };
    for (const Case& c : cases) {
        // 99 does not occur in the table, so an output the function failed to set would be
        // noticed.
        int days = 99, months = 99, years = 99;
        DateHelper::getDateDiff(c.from, c.to, days, months, years);
        const QString what = DateHelper::getPeriodString(c.from, c.to);
        EXPECT_EQ(years, c.years) << qPrintable(what);
        EXPECT_EQ(months, c.months) << qPrintable(what);
        EXPECT_EQ(days, c.days) << qPrintable(what);
        // One day counts as 12/360, a thirtieth of a month, and the cap at 30 in both directions
        // keeps the days from adding more than one month. 1.7. to 4.1. gives 6 + 3/30 = 6.1.
        const int cappedDays = days < 30 ? (days > -30 ? days : -30) : 30;
        EXPECT_NEAR(years * 12 + months + cappedDays * 12.0 / 360, c.monthCount, 1e-12) << qPrintable(what);
    }
    // Agriculture shares: 6 months → 50 %, 3 months → 25 %.
    auto share = [](const zDate& from, const zDate& to) {
        int days = 0, months = 0, years = 0;
        DateHelper::getDateDiff(from, to, days, months, years);
        const double p = ((days < 30 ? days : 30) * 12.0 / 360 + months + 12 * years) * 100 / 12;
        return p > 100 ? 100 : p;
    };
    EXPECT_DOUBLE_EQ(share(d(1, 1, 2015), d(1, 7, 2015)), 50.0);
    EXPECT_DOUBLE_EQ(share(d(31, 12, 2014), d(31, 3, 2015)), 25.0);
    // Eighteen months would be 150 percent; the share is capped at 100.
    EXPECT_DOUBLE_EQ(share(d(1, 1, 2014), d(1, 7, 2015)), 100.0);

    // Starting at 1 shows that the call itself resets the outputs when a date is invalid.
    int days = 1, months = 1, years = 1;
    DateHelper::getDateDiff(zDate(), d(1, 1, 2015), days, months, years);
    EXPECT_EQ(days + months + years, 0);
}

TEST(DateHelperTest, DayNumbersAndTexts)
{
    EXPECT_EQ(DateHelper::toDaysSinceMinDate(d(1, 1, 1900)), 1);
    // Day 1 is 1 January 1900. The 115 years up to 2015 hold 41975 days plus 28 leap days, as 1900
    // was not a leap year, and counting the first day gives 42004. An invalid date gives 0, which
    // lies below that first day.
    EXPECT_EQ(DateHelper::toDaysSinceMinDate(d(1, 1, 2015)), 42004);
    EXPECT_EQ(DateHelper::toDaysSinceMinDate(zDate()), 0);

    const zDate x = d(1, 7, 2015);
    EXPECT_EQ(txt(DateHelper::getString(x)), "01.07.2015");
    EXPECT_EQ(txt(DateHelper::getString(x, "dd.mm.")), "01.07.");
    // Characters other than the placeholders are copied as they are, line breaks included.
    EXPECT_EQ(txt(DateHelper::getString(x, "dd.mm\n")), "01.07\n");
    EXPECT_EQ(txt(DateHelper::getString(x, "yyyy-mm-dd")), "2015-07-01");
    EXPECT_EQ(txt(DateHelper::getString(x, "d.m.yy, Stichtag")), "d.m.yy, Stichtag"); // only dd, mm, yyyy are letters
    EXPECT_EQ(txt(DateHelper::getString(x, "")), "");
    EXPECT_EQ(txt(DateHelper::getString(zDate())), "");
    EXPECT_EQ(txt(DateHelper::getPeriodString(d(1, 1, 2015), d(31, 12, 2015), 0, false)), "01.01.2015 - 31.12.2015");
}

} // namespace

/*
 * Checks how formula texts are evaluated, both as text through evaluateText and as an amount
 * through evaluateAmount. Formulas mix plain text with $GET, $IF and $CUR, and a resolver that
 * looks names up in a map supplies the variables. The fixture fills that map before each test and
 * captures the assert log, so a test can check the result and also how many entries the evaluation
 * logged. Well-formed formulas must log nothing, even when a variable is missing, while a
 * malformed one must log exactly once.
 */
#include "testhilfe.h"
#include "formel.h"

#include "logging.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

class FormelTest : public ::testing::Test {
protected:
    // The log is reached through static calls and so outlives a single test. It is emptied here so
    // that the counts from logged() start at 0.
    void SetUp() override
    {
        AssertLog::setCapturing(true);
        AssertLog::clear();
        vars.insert(QStringLiteral("gef35a_EinkuenfteAndere"), DatenTyp::ofEuro(eur("1200.50")));
        vars.insert(QStringLiteral("gef35a_EinkuenfteDBA"), DatenTyp::ofEuro(eur("980.00")));
        // Halfway between two cents: $GET prints 2.35, while a condition still compares 2.345.
        vars.insert(QStringLiteral("Gef_[M]\\GefSa04_\\gefsa4_Renten"), DatenTyp::ofEuro(eur("2.345")));
        // The name itself contains parentheses, so $GET must not end at the first closing one. The
        // value rounds to zero and has to print as 0.00, without a minus sign.
        vars.insert(QStringLiteral("Gef_[M]\\Gef0019_(100)\\Gef0020_\\kv20_Betrag"), DatenTyp::ofEuro(eur("-0.004")));
        vars.insert(QStringLiteral("neg"), DatenTyp::ofEuro(eur("-2.345")));
        vars.insert(QStringLiteral("null"), DatenTyp::ofEuro(EuroType()));
        vars.insert(QStringLiteral("name"), DatenTyp::ofString(QStringLiteral("Müller (Kiel)")));
        vars.insert(QStringLiteral("anzahl"), DatenTyp::ofInt(3));
        vars.insert(QStringLiteral("textBetrag"), DatenTyp::ofString(QStringLiteral("12,5")));
        // Names are matched exactly. The lambda reads the map through this, so a value a test
        // replaces later is seen by the next evaluation.
        resolve = [this](const QString& ref, DatenTyp* out) {
            const auto it = vars.constFind(ref);
            if (it == vars.constEnd())
                return false;
            *out = it.value();
            // Only names that were found are counted; a missing one returns earlier and leaves out
            // unset.
            ++lookups;
            return true;
        };
    }
    void TearDown() override
    {
        AssertLog::clear();
        AssertLog::setCapturing(false);
    }
    static int logged() { return AssertLog::entries().size(); }

    QMap<QString, DatenTyp> vars;
    FormelResolver resolve;
    int lookups = 0;
};

TEST_F(FormelTest, TextFormulas)
{
    struct Case {
        const char* formula;
        const char* expected;
    };
    // Conditions use the unrounded value: 2.345 > 2.345 is false, though the printed 2.35 would
    // make it true. A missing variable compares as 0, and an $IF without a second branch yields
    // nothing when its condition fails.
    const Case cases[] = {
        // Plain text and the currency sign.
        {"Summe der Renten", "Summe der Renten"},
        {"", ""},
        {"$CUR", "€"},
        {"a;b) c(", "a;b) c("},
        // Amounts with two decimals, rounded half away from zero; "" for a
        // missing variable; other values as their text.
        {"$GET(gef35a_EinkuenfteAndere)", "1200.50"},
        {"$GET(Gef_[M]\\GefSa04_\\gefsa4_Renten) $CUR", "2.35 €"},
        {"$GET(neg)", "-2.35"},
        {"$GET(Gef_[M]\\Gef0019_(100)\\Gef0020_\\kv20_Betrag)", "0.00"},
        {"$GET(null)", "0.00"},
        {"[$GET(fehlt)]", "[]"},
        {"$GET( anzahl )", "3"},
        {"$GET(name)", "Müller (Kiel)"},
        // Conditions.
        {"$IF(get(gef35a_EinkuenfteAndere)>get(gef35a_EinkuenfteDBA);$GET(gef35a_EinkuenfteAndere);"
         "$GET(gef35a_EinkuenfteDBA))",
         "1200.50"},
        {"$IF(get(gef35a_EinkuenfteAndere)<get(gef35a_EinkuenfteDBA);$GET(gef35a_EinkuenfteAndere);"
         "$GET(gef35a_EinkuenfteDBA))",
         "980.00"},
        {"<![CDATA[Renten$IF(get(Gef_[M]\\GefSa04_\\gefsa4_Renten)!=0;: $GET(Gef_[M]\\GefSa04_\\gefsa4_Renten) $CUR)]]>",
         "Renten: 2.35 €"},
        {"Renten$IF(get(null)!=0;: $GET(null) $CUR)", "Renten"},
        {"$IF(get(fehlt)==0;keine)", "keine"},
        {"$IF(get(fehlt);ja;nein)", "nein"},
        {"$IF(get(neg);ja;nein)", "ja"},
        {"$IF( get(anzahl) >= 3 ;ja;nein)", "ja"},
        {"$IF(get(anzahl)>=3.01;ja;nein)", "nein"},
        {"$IF(get(anzahl)<=3;ja;nein)", "ja"},
        {"$IF(get(anzahl)<3;ja;nein)", "nein"},
        {"$IF(get(anzahl)==3,00;ja;nein)", "ja"},
        {"$IF(get(neg)<-2.34;ja;nein)", "ja"},
        {"$IF(get(textBetrag)>12;ja;nein)", "ja"},
        {"$IF(get(gef35a_EinkuenfteDBA)!=980;ja;nein)", "nein"},
        // Exact amounts: 0.1 + 0.2 style errors do not occur on the 10^-8 grid.
        {"$IF(get(Gef_[M]\\GefSa04_\\gefsa4_Renten)>2.345;ja;nein)", "nein"},
        // Nesting, balanced parentheses in a branch, the unchosen branch is
        // not evaluated.
        {"$IF(get(anzahl)>1;mehrere ($GET(anzahl))$IF(get(null)>0; mit Betrag; ohne Betrag);einer)",
         "mehrere (3) ohne Betrag"},
        {"<![CDATA[a]]>b<![CDATA[c]]>", "abc"},
    };
    for (const Case& c : cases) {
        // The literals contain characters outside ASCII, such as the euro sign, which must be
        // decoded as UTF-8 to match.
        const QString formula = QString::fromUtf8(c.formula);
        EXPECT_EQ(rsFormel::evaluateText(formula, resolve), QString::fromUtf8(c.expected)) << c.formula;
    }
    EXPECT_EQ(logged(), 0);
}

TEST_F(FormelTest, UnchosenBranchDoesNotResolve)
{
    lookups = 0;
    rsFormel::evaluateText(QStringLiteral("$IF(get(null)>0;$GET(name) $GET(anzahl))"), resolve);
    // The one look-up is the condition's own; evaluating the branch as well would make it 3.
    EXPECT_EQ(lookups, 1);
}

TEST_F(FormelTest, AmountFormulas)
{
    const QString key = QStringLiteral(
        " $IF(get(gef35a_EinkuenfteAndere)>get(gef35a_EinkuenfteDBA);$GET(gef35a_EinkuenfteAndere);"
        "$GET(gef35a_EinkuenfteDBA)) ");
    EXPECT_EQ(rsFormel::evaluateAmount(key, resolve), eur("1200.50"));
    // 1200.50 > 5000.004 is false, so the same formula now takes its second branch. The amount
    // comes out rounded to cents, as 5000.00.
    vars[QStringLiteral("gef35a_EinkuenfteDBA")] = DatenTyp::ofEuro(eur("5000.004"));
    EXPECT_EQ(rsFormel::evaluateAmount(key, resolve), eur("5000.00"));
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("$GET(neg)"), resolve), eur("-2.35"));
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("$GET(textBetrag)"), resolve), eur("12.50"));
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("$GET(fehlt)"), resolve), EuroType());
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("  "), resolve), EuroType());
    EXPECT_EQ(logged(), 0);

    // A text that is no amount counts 0 and is logged.
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("$GET(name)"), resolve), EuroType());
    EXPECT_EQ(logged(), 1);
}

TEST_F(FormelTest, NoResolverReadsEverythingAsMissing)
{
    const FormelResolver none;
    EXPECT_EQ(rsFormel::evaluateText(QStringLiteral("[$GET(a)]$IF(get(a)==0;leer)"), none), QStringLiteral("[]leer"));
    EXPECT_EQ(rsFormel::evaluateAmount(QStringLiteral("$GET(a)"), none), EuroType());
    EXPECT_EQ(logged(), 0);
}

TEST_F(FormelTest, MalformedFormulaYieldsTheTextUpToTheFaultAndLogsOnce)
{
    struct Case {
        const char* formula;
        const char* expected;
    };
    // What was produced before the fault stays. With a fourth part in $IF, "ja" is already written
    // when the fault is met, so the result is "A ja" and the trailing " B" is lost. A fault inside
    // the condition leaves just "A ".
    const Case cases[] = {
        {"Summe $GET(name", "Summe "},
        {"Summe $GET()", "Summe "},
        {"A $IF(get(anzahl)>0;ja", "A ja"},
        {"A $IF(get(anzahl)>0;ja;nein", "A ja"},
        {"A $IF(get(anzahl)>;ja)", "A "},
        {"A $IF(get(anzahl) ja)", "A "},
        {"A $IF(anzahl>0;ja)", "A "},
        {"A $IF(get(anzahl)=3;ja)", "A "},
        {"A $IF(get(anzahl)>0;ja;nein;vielleicht) B", "A ja"},
        {"A $IF(get(anzahl>0;ja)", "A "},
        {"A $IF(", "A "},
        // A missing end of a CDATA section: the content is still evaluated.
        {"<![CDATA[Renten $GET(neg) $CUR", "Renten -2.35 €"},
        // Faults after a CDATA fault are not logged again.
        {"<![CDATA[x $GET(", "x "},
    };
    for (const Case& c : cases) {
        AssertLog::clear();
        const QString formula = QString::fromUtf8(c.formula);
        EXPECT_EQ(rsFormel::evaluateText(formula, resolve), QString::fromUtf8(c.expected)) << c.formula;
        EXPECT_EQ(logged(), 1) << c.formula;
        AssertLog::clear();
        // The result doesn't matter here. Leftover text such as "Summe " is no amount either, yet
        // that must not add a second entry to the one for the fault.
        rsFormel::evaluateAmount(formula, resolve);
        EXPECT_EQ(logged(), 1) << c.formula;
    }
}

TEST_F(FormelTest, DeepNestingEndsWithoutCrash)
{
    QString formula;
    // Each level has a true condition, writes one x and opens the next level; none is ever closed.
    for (int i = 0; i < 100000; ++i)
        formula += QStringLiteral("$IF(1;x");
    const QString text = rsFormel::evaluateText(formula, resolve);
    EXPECT_TRUE(text.startsWith(QStringLiteral("xxx")));
    // One x per level entered, so this bounds the depth: evaluation has to give up after at most
    // 100 of the 100000 levels, with a single log entry for all of them.
    EXPECT_LE(text.size(), 100);
    EXPECT_EQ(logged(), 1);
}

} // namespace

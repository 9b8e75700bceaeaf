// The general data of the partnership: variable table and defaults, the
// calculation for a partnership and a single proprietor, the financial-year
// rules, comparison and assignment, the conversions after loading, the file
// name and the store round trip.

#include "archive.h"
#include "gef0001.h"
#include "gefbaum.h"
#include "global.h"
#include "lookup.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {
// Day, month, year order throughout the tests, so d(30, 6, 2015) is 30 June 2015.
zDate d(int t, int m, int j) { return DateHelper::fromDMYtoDate(t, m, j); }
rsPeriod p(int t1, int m1, int j1, int t2, int m2, int j2) { return rsPeriod(d(t1, m1, j1), d(t2, m2, j2)); }
// The calendar year the tests expect as profit period wherever neither a divergent nor a short
// financial year applies. Clear gives the same period as start state.
const rsPeriod kJahr2015 = p(1, 1, 2015, 31, 12, 2015);

/// Gives every variable of the table a value other than its default or empty
/// value, distinct per variable, and makes the periods a state that the
/// conversions after loading keep as it is (a divergent year 2014/2015).
void fuelleAlles(Gef0001_& g)
{
    // The counter is raised before use, so the first variable gets 1 and no value built from it is
    // zero.
    int i = 0;
    for (Variable* v : g.getVars()) {
        ++i;
        DatenTyp& w = v->value();
        switch (w.typeCode()) {
        case DatenTyp::String:
            // The name makes each text distinct, and the umlaut means the store round trip has to
            // carry characters outside ASCII as well.
            w.setString(QStringLiteral("Wert ä%1 ").arg(i) + v->name());
            break;
        case DatenTyp::Int:
            w.setInt(1000 + i);
            break;
        case DatenTyp::Bool:
            w.setBool(true);
            break;
        case DatenTyp::Date:
            // The day is at most 28 and the month at most 12, so the date exists for every counter
            // value. For i = 13 it is 14 February 1983.
            w.setDate(d(1 + i % 28, 1 + i % 12, 1970 + i));
            break;
        case DatenTyp::Euro:
            // The cast to qint64 comes before the multiplication because the product outgrows a
            // 32-bit int from i = 18 on, where it is 2222222202.
            w.setEuro(EuroType::fromUnits(qint64(i) * 123456789));
            break;
        case DatenTyp::Period:
            // Runs from the first of a month to the 28th of the same month a year later. For i = 1
            // that is 1 February 2001 to 28 February 2002.
            w.setPeriod(p(1, 1 + i % 12, 2000 + i, 28, 1 + i % 12, 2001 + i));
            break;
        default:
            // A kind of variable without a case here fails the test instead of silently keeping
            // its old value, which would weaken each test that relies on a full object.
            ADD_FAILURE() << "unexpected kind of " << qPrintable(v->name());
        }
    }
    // These assignments must follow the loop, since they replace what it wrote. The negative
    // amount adds a sign to the data, as the loop produces positive amounts only.
    g.gef13_SaldoNachP4Abs4a = EuroType(-1234.56, 2);
    // The profit period and the divergent year have to be equal and cross the turn of the year. A
    // period within one calendar year would be reinterpreted on loading, and the round trip would
    // then report differences that are not storage errors.
    g.gef1_GewinnermittlungsZeitraum = p(1, 7, 2014, 30, 6, 2015);
    g.gef14_abweichendWirtschaftsjahr = g.gef1_GewinnermittlungsZeitraum;
    g.gef14_rumpfWirtschaftsjahr = p(1, 1, 2015, 30, 6, 2015);
    g.gef1_vorherGewinnermittlungsZeitraum = g.gef1_GewinnermittlungsZeitraum;
}

/// Names of the variables whose values differ between the two objects.
QStringList unterschiede(Gef0001_& a, Gef0001_& b)
{
    // Walks the table of the first object and looks up each partner by name, so the order of the
    // second table does not matter. A variable that exists only in the second object is not
    // reported. An empty list means that all variables of the first were found with equal values.
    QStringList namen;
    for (Variable* v : a.getVars()) {
        Variable* w = b.getVar(v->name());
        // The null check comes first, so a variable missing in the second object counts as
        // different and is not dereferenced.
        if (!w || !v->value().valueEquals(w->value()))
            namen << v->name();
    }
    return namen;
}

// The tests change settings of the global object, which outlives a single test. The fixture puts
// them back so that the result of one test does not depend on which ran before it.
class Allgemein : public ::testing::Test {
protected:
    // GoogleTest calls this even after a failed ASSERT has left the test body early, so the
    // settings are restored on that path too. Tests that need another value set it themselves.
    void TearDown() override
    {
        GetGlobal()->SetWelcherFreibetrag(0);
        GetGlobal()->setModiActive(8, true);
    }
};
} // namespace

TEST_F(Allgemein, TableDeclaresEveryMemberOnceWithItsDefaults)
{
    Gef0001_ g(4, 7, 1, 1);
    ASSERT_EQ(g.varCount(), 96);
    // The return value is the size of the table, not the number of newly added entries, so a
    // repeated call gives 96 again and the count after it must not have grown to 192.
    EXPECT_EQ(g.initVars(), 96) << "a second build declares nothing";
    EXPECT_EQ(g.varCount(), 96);

    QSet<QString> namen;
    // Collects the addresses of the bound members. Two variables bound to the same member would
    // fall together in the set and leave 95 entries, although all 96 names were still distinct.
    QSet<void*> glieder;
    for (Variable* v : g.getVars()) {
        namen.insert(v->name());
        glieder.insert(v->value().rawPtr());
    }
    EXPECT_EQ(namen.size(), 96);
    EXPECT_EQ(glieder.size(), 96) << "each variable binds a member of its own";

    struct Vorgabe {
        const char* name;
        const char* text;
    };
    // Defaults are compared as text, so a numeric default such as 142 is checked with the same
    // loop as the string default.
    for (const Vorgabe& v : {Vorgabe{"gef1_Einkunftsart", "Gewerbebetrieb"}, Vorgabe{"gef1_VerteilungsArt", "142"},
                             Vorgabe{"gef1_ZeitanteilBerechnungsArt", "140"}, Vorgabe{"gef1_Aufgabeform", "115"}}) {
        Variable* var = g.getVar(QString::fromLatin1(v.name));
        ASSERT_NE(var, nullptr) << v.name;
        // An ASSERT, so that the default is only read once it is known to exist.
        ASSERT_TRUE(var->hasDefault()) << v.name;
        EXPECT_EQ(var->defaultValue().toString(), QString::fromLatin1(v.text)) << v.name;
    }
    // The start value 120 that Clear gives this member is therefore not a default of the table.
    EXPECT_FALSE(g.getVar(QStringLiteral("gef1_Gesellschaftsform"))->hasDefault());

    // The radio groups carry the id of their first button; derived values none.
    struct Steuerelement {
        const char* name;
        int id;
        quint32 format;
    };
    // The format flags are checked together with the control id. A derived value such as the
    // profit period has 0 for both, while a radio group has an id but no format flags.
    for (const Steuerelement& s :
         {Steuerelement{"gef1_ZeitanteilBerechnungsArt", 140, 0}, Steuerelement{"gef1_VerteilungsArt", 142, 0},
          Steuerelement{"gef1_PrivatGeburtsdatum", 154, 0x70000},
          Steuerelement{"gef1_endeGewinnermittlungszeitraumLF", 104, 0x30000},
          Steuerelement{"gef13_SaldoNachP4Abs4a", 120, 0x80A00000}, Steuerelement{"gef1_Gesellschaftsform", 0, 0},
          Steuerelement{"gef1_GewinnermittlungsZeitraum", 0, 0}}) {
        Variable* var = g.getVar(QString::fromLatin1(s.name));
        ASSERT_NE(var, nullptr) << s.name;
        EXPECT_EQ(var->ControlId(), s.id) << s.name;
        EXPECT_EQ(var->FormatFlags(), s.format) << s.name;
    }
    // The lookup by control id is the reverse direction: it starts from the id and must lead to
    // the variable that declares it.
    EXPECT_EQ(g.getVarByControlId(162)->name(), QStringLiteral("gef1_Einkunftsart"));
    EXPECT_EQ(g.getVarByControlId(141), nullptr) << "second buttons are not variables";
}

TEST_F(Allgemein, ClearGivesTheStartState)
{
    Gef0001_ g(4, 7, 1, 1);
    // Filling first makes the test meaningful. On a fresh object the expectations could hold even
    // if Clear did nothing.
    fuelleAlles(g);
    g.Clear(0);
    EXPECT_EQ(g.gef1_Gesellschaftsform, 120);
    EXPECT_EQ(g.gef1_ZeitanteilBerechnungsArt, 140);
    EXPECT_EQ(g.gef1_VerteilungsArt, 142);
    EXPECT_EQ(g.gef1_Einkunftsart, QStringLiteral("Gewerbebetrieb"));
    EXPECT_EQ(g.gef1_Aufgabeform, 115);
    EXPECT_EQ(g.gef1_Vertragsunterlagen, 113);
    // The two legal-form numbers start at -1, unlike the federal states below, which start at 0.
    // Code that tests for an unset number has to respect the difference.
    EXPECT_EQ(g.gef1_RechtsformNr, -1);
    EXPECT_EQ(g.gef1_RechtsformGfNr, -1);
    EXPECT_EQ(g.gef1_Bundesland, 0);
    EXPECT_EQ(g.gef1_PrivatBundeslandAlt, 0);
    EXPECT_FALSE(g.gef1_hatGrundstuecksgemeinschaft);
    EXPECT_FALSE(g.gef1_endeGewinnermittlungszeitraumLF.isValid());
    EXPECT_FALSE(g.gef1_vorherEndeGewinnermittlungszeitraumLF.isValid());
    // The current period starts as the full year 2015, whereas the previous one starts as an empty
    // period. The two are therefore unequal right after Clear.
    EXPECT_EQ(g.gef1_GewinnermittlungsZeitraum, kJahr2015);
    EXPECT_EQ(g.gef1_vorherGewinnermittlungsZeitraum, rsPeriod());
    EXPECT_EQ(g.gef1_Name1, QString());
    EXPECT_TRUE(g.gef13_SaldoNachP4Abs4a.isZero());
    EXPECT_EQ(g.ID(), 15000);
}

TEST_F(Allgemein, InitAfterSetTakesTheKindFromTheHostSetting)
{
    Gef0001_ g(4, 7, 1, 1);
    // Only the setting 3 leads to 121. The same object is used for all four values, so the step
    // from 3 to 4 also proves that 121 is taken back to 120.
    for (int w : {0, 2, 3, 4}) {
        GetGlobal()->SetWelcherFreibetrag(w);
        g.initAfterSet(7);
        EXPECT_EQ(g.gef1_Gesellschaftsform, w == 3 ? 121 : 120) << w;
    }
}

TEST_F(Allgemein, RechnungForAPartnershipEmptiesThePersonAndJoinsThePropertyAddress)
{
    Gef0001_ g(4, 7, 1, 1);
    // Fills every field, so that each one found empty below was emptied by the calculation. It
    // also sets the flag for the property community, without which no property line is built.
    fuelleAlles(g);
    g.gef1_Gesellschaftsform = 120;
    g.gef1_NurStrasse = QStringLiteral("Hauptstraße");
    g.gef1_Hausnummer = QStringLiteral("12");
    // The addition is joined to the house number without a space, giving "Hauptstraße 12a". The
    // property address below leaves it empty and must end in "3" with no trailing blank.
    g.gef1_Hausnummerzusatz = QStringLiteral("a");
    g.gef1_NurStrasseGrdStk = QStringLiteral("Feldweg");
    g.gef1_HausnummerGrdStk = QStringLiteral("3");
    g.gef1_HausnummerzusatzGrdStk = QString();
    // The empty post box and foreign postcode must leave no stray comma in the joined line:
    // street, postcode with town, and state are the only parts that remain.
    g.gef1_PostfachGrdStk = QString();
    g.gef1_PLZGrdStk = QStringLiteral("80331");
    g.gef1_WohnortGrdStk = QStringLiteral("München");
    g.gef1_PLZAuslandGrdStk = QString();
    g.gef1_StaatGrdStk = QStringLiteral("DE");
    // Read before the calculation, because the generated texts and numbers are not known as
    // literals here. The three values are compared afterwards to show that the tax office data
    // survive while the rest of the person is emptied.
    const QString finanzamt = g.gef1_PrivatFinanzamt;
    const QString steuernummer = g.gef1_PrivatSteuernummer;
    const int amt = g.gef1_PrivatBuFaNrFromPostleitzahl;

    EXPECT_EQ(g.Rechnung(), 0);
    EXPECT_EQ(g.gef1_Strasse_Zusammengesetzt, QStringLiteral("Hauptstraße 12a"));
    EXPECT_EQ(g.gef1_StrasseGrdStk_Zusammengesetzt, QStringLiteral("Feldweg 3"));
    EXPECT_EQ(g.gef1_Name4, QStringLiteral("Feldweg 3, 80331 München, DE"));
    for (const QString* s : {&g.gef1_PrivatTitel, &g.gef1_PrivatName1, &g.gef1_PrivatName2, &g.gef1_PrivatName3,
                             &g.gef1_PrivatNurStrasse, &g.gef1_PrivatHausnummerUndZusatz, &g.gef1_PrivatHausnummer,
                             &g.gef1_PrivatHausnummerzusatz, &g.gef1_PrivatAdressergaenzung,
                             &g.gef1_PrivatStrasse_Zusammengesetzt, &g.gef1_PrivatPlz, &g.gef1_PrivatPlzAlt,
                             &g.gef1_PrivatOrt, &g.gef1_IDNummer, &g.gef1_AuslandStrasse, &g.gef1_AuslandPostleitzahl,
                             &g.gef1_AuslandWohnort, &g.gef1_AusLand, &g.gef1_PrivatElsterSteuernummer})
        EXPECT_TRUE(s->isEmpty()) << qPrintable(*s);
    EXPECT_FALSE(g.gef1_PrivatGeburtsdatum.isValid());
    EXPECT_EQ(g.gef1_PrivatBundesland, 0);
    EXPECT_EQ(g.gef1_PrivatBundeslandAlt, 0);
    EXPECT_EQ(g.gef1_SteuernummerOk, 1);
    EXPECT_EQ(g.gef1_FANrOk, 1);
    EXPECT_FALSE(g.gef1_WohntImAusland);
    EXPECT_EQ(g.gef1_PrivatFinanzamt, finanzamt) << "the tax office stays";
    EXPECT_EQ(g.gef1_PrivatSteuernummer, steuernummer);
    EXPECT_EQ(g.gef1_PrivatBuFaNrFromPostleitzahl, amt);
    EXPECT_TRUE(g.gef1_Par15a) << "the loss-limitation flags stay in a partnership";
    EXPECT_TRUE(g.gef1_Grundbesitz);

    // The second run works on the object that already holds a property line, so it shows that the
    // line is removed again and not just left unbuilt.
    g.gef1_hatGrundstuecksgemeinschaft = false;
    g.Rechnung();
    EXPECT_EQ(g.gef1_Name4, QString()) << "no property line without the community";
}

TEST_F(Allgemein, RechnungForASingleProprietorClearsPartnershipDataAndChecksTheTaxNumber)
{
    struct Fall {
        const char* steuernummer;
        int amt;
        const char* elster;
        int pruefung;
        int faNrOk;
    };
    // The first number becomes 9181081508155: the 9, then 181, a 0, then 815 and 08155. The second
    // differs only in its last digit, which fails the check digit, yet its long form is still
    // produced. An empty number gives an empty long form and a status of its own. The office flag
    // is 1 with 9181 and 0 with no office number.
    const Fall faelle[] = {
        {"181/815/08155", 9181, "9181081508155", NOX_Steuernummer::STNR_GUELTIG, 1},
        {"181/815/08150", 0, "9181081508150", NOX_Steuernummer::STNR_PRUEFZIFFER, 0},
        {"", 0, "", NOX_Steuernummer::STNR_LEER, 0},
    };
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        fuelleAlles(g);
        g.gef1_Gesellschaftsform = 121;
        // Both periods are emptied because the fill set them. Left in place, the divergent year
        // would become the profit period and the expectation of the calendar year below would
        // fail.
        g.gef14_abweichendWirtschaftsjahr = rsPeriod();
        g.gef14_rumpfWirtschaftsjahr = rsPeriod();
        // The federal state decides how the tax number is read. State 16 is the one whose pattern
        // has three, three and five digits separated by slashes, as in the numbers above.
        g.gef1_PrivatBundesland = 16;
        g.gef1_PrivatSteuernummer = QString::fromLatin1(f.steuernummer);
        g.gef1_PrivatBuFaNrFromPostleitzahl = f.amt;
        g.gef1_PrivatBuFaNrFromPostleitzahlAlt = 0;
        // Kept for comparison, since the combined field of house number and addition is emptied
        // while the separate house number is not.
        const QString hausnummer = g.gef1_HausnummerGrdStk;

        EXPECT_EQ(g.Rechnung(), 0);
        EXPECT_FALSE(g.gef1_hatGrundstuecksgemeinschaft);
        EXPECT_FALSE(g.gef1_Par15a);
        EXPECT_FALSE(g.gef1_Par15b);
        EXPECT_FALSE(g.gef1_Grundbesitz);
        for (const QString* s : {&g.gef1_StrasseGrdStk_Zusammengesetzt, &g.gef1_NurStrasseGrdStk,
                                 &g.gef1_HausnummerUndZusatzGrdStk, &g.gef1_AdressergaenzungGrdStk,
                                 &g.gef1_PostfachGrdStk, &g.gef1_PLZGrdStk, &g.gef1_WohnortGrdStk,
                                 &g.gef1_PLZAuslandGrdStk, &g.gef1_StaatGrdStk, &g.gef13_BeteiligtenFBNr, &g.gef1_Name4})
            EXPECT_TRUE(s->isEmpty()) << qPrintable(*s);
        EXPECT_EQ(g.gef1_HausnummerGrdStk, hausnummer) << "the split house number of the property stays";
        EXPECT_FALSE(g.gef1_PrivatName1.isEmpty()) << "the proprietor's data stay";
        EXPECT_EQ(g.gef1_GewinnermittlungsZeitraum, kJahr2015);
        EXPECT_EQ(g.gef1_PrivatElsterSteuernummer, QString::fromLatin1(f.elster)) << f.steuernummer;
        EXPECT_EQ(g.gef1_SteuernummerOk, f.pruefung) << f.steuernummer;
        EXPECT_EQ(g.gef1_FANrOk, f.faNrOk) << f.steuernummer;
    }
}

TEST_F(Allgemein, RechnungSetsTheProfitPeriodFromTheFinancialYear)
{
    // Inputs are the form and the two financial years, the remaining fields are the state expected
    // after the calculation. vorherLeer says whether the previous profit period must have been
    // emptied.
    struct Fall {
        const char* was;
        int form;
        rsPeriod abweichend, rumpf;
        bool flag;
        rsPeriod zeitraum, abweichendDanach, rumpfDanach;
        bool vorherLeer;
    };
    const rsPeriod abw = p(1, 7, 2014, 30, 6, 2015);
    const rsPeriod rumpf = p(1, 1, 2015, 30, 6, 2015);
    // The divergent year has priority and empties the short year. A short year counts only when it
    // stands alone, and with neither the calendar year applies. In that last case the flag is
    // cleared and the previous period emptied, for a partnership and a single proprietor alike.
    const Fall faelle[] = {
        {"divergent wins over short", 120, abw, rumpf, true, abw, abw, rsPeriod(), false},
        {"short year alone", 120, rsPeriod(), rumpf, true, rumpf, rsPeriod(), rumpf, false},
        {"neither", 120, rsPeriod(), rsPeriod(), false, kJahr2015, rsPeriod(), rsPeriod(), true},
        {"single proprietor with divergent year", 121, abw, rsPeriod(), true, abw, abw, rsPeriod(), false},
        {"single proprietor without", 121, rsPeriod(), rsPeriod(), false, kJahr2015, rsPeriod(), rsPeriod(), true},
    };
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        g.gef1_Gesellschaftsform = f.form;
        // March 2015 is not an expected result in any case, so a period the calculation failed to
        // write would be noticed.
        g.gef1_GewinnermittlungsZeitraum = p(1, 3, 2015, 31, 3, 2015);
        g.gef1_vorherGewinnermittlungsZeitraum = p(1, 3, 2015, 31, 3, 2015);
        // Starts as the opposite of the expected value, so the calculation has to write the flag
        // in every case.
        g.gef1_istAbweichenderGewinnermittlungszeitraum = !f.flag;
        g.gef14_abweichendWirtschaftsjahr = f.abweichend;
        g.gef14_rumpfWirtschaftsjahr = f.rumpf;
        g.Rechnung();
        EXPECT_EQ(g.gef1_istAbweichenderGewinnermittlungszeitraum, f.flag) << f.was;
        EXPECT_EQ(g.gef1_GewinnermittlungsZeitraum, f.zeitraum) << f.was;
        EXPECT_EQ(g.gef14_abweichendWirtschaftsjahr, f.abweichendDanach) << f.was;
        EXPECT_EQ(g.gef14_rumpfWirtschaftsjahr, f.rumpfDanach) << f.was;
        // Only whether the previous period is empty is compared, not which period it holds
        // otherwise.
        EXPECT_EQ(g.gef1_vorherGewinnermittlungsZeitraum == rsPeriod(), f.vorherLeer) << f.was;
    }

    Gef0001_ g(4, 7, 1, 1);
    // The same object is calculated twice with only the agriculture flag changed, so the loss of
    // the end date can come from nothing else.
    g.gef1_endeGewinnermittlungszeitraumLF = d(30, 6, 2015);
    g.gef14_NUR_Landwirtschaft = true;
    g.Rechnung();
    EXPECT_EQ(g.gef1_endeGewinnermittlungszeitraumLF, d(30, 6, 2015));
    g.gef14_NUR_Landwirtschaft = false;
    g.Rechnung();
    EXPECT_FALSE(g.gef1_endeGewinnermittlungszeitraumLF.isValid()) << "only agriculture keeps its own year end";
}

TEST_F(Allgemein, ComparisonCoversTheListedMembersOnly)
{
    using Aenderung = std::function<void(Gef0001_&)>;
    // gleich is true for a member that the comparison leaves out: changing it must not make two
    // objects unequal. Equality is therefore no proof that all values agree.
    struct Fall {
        const char* was;
        Aenderung aendern;
        bool gleich;
    };
    const Fall faelle[] = {
        {"distribution mode", [](Gef0001_& g) { g.gef1_VerteilungsArt = 143; }, true},
        {"kind of declaration", [](Gef0001_& g) { g.gef1_Gesellschaftsform = 121; }, true},
        {"kind of income", [](Gef0001_& g) { g.gef1_Einkunftsart = QStringLiteral("x"); }, true},
        {"tax office", [](Gef0001_& g) { g.gef1_PrivatFinanzamt = QStringLiteral("x"); }, true},
        {"previous period", [](Gef0001_& g) { g.gef1_vorherGewinnermittlungsZeitraum = kJahr2015; }, true},
        {"loss limitation", [](Gef0001_& g) { g.gef1_Par15a = true; }, true},
        {"time-share mode", [](Gef0001_& g) { g.gef1_ZeitanteilBerechnungsArt = 141; }, false},
        {"fourth name", [](Gef0001_& g) { g.gef1_Name5 = QStringLiteral("x"); }, false},
        {"profit period", [](Gef0001_& g) { g.gef1_GewinnermittlungsZeitraum = p(1, 1, 2015, 30, 6, 2015); }, false},
        {"cessation date", [](Gef0001_& g) { g.gef1_AufgabeDatum = d(30, 6, 2015); }, false},
        {"last amount", [](Gef0001_& g) { g.gef13_InvestAbzugP7gA2 = EuroType(0.01, 2); }, false},
    };
    for (const Fall& f : faelle) {
        // Both objects are new in each case and only the second is changed, so exactly one
        // assignment separates them.
        Gef0001_ a(4, 7, 1, 1);
        Gef0001_ b(4, 7, 1, 1);
        f.aendern(b);
        EXPECT_EQ(a == b, f.gleich) << f.was;
        EXPECT_EQ(a.IstGleich(&b), f.gleich) << f.was;
    }
    Gef0001_ a(4, 7, 1, 1);
    // An object of another class is unequal, and so is a null pointer, which must be accepted
    // without being dereferenced.
    Gef_ fremd(4, 7, 1, 1);
    EXPECT_FALSE(a.IstGleich(&fremd));
    EXPECT_FALSE(a.IstGleich(nullptr));
}

TEST_F(Allgemein, AssignmentAndCopyTakeEveryMember)
{
    Gef0001_ quelle(4, 7, 1, 1);
    fuelleAlles(quelle);
    Gef0001_ ziel(4, 7, 1, 1);
    ziel = quelle;
    // Compares through the variable table because operator== ignores several members, such as the
    // tax office. The equality check below would still pass if one of those had not been copied.
    EXPECT_EQ(unterschiede(quelle, ziel), QStringList());
    EXPECT_TRUE(ziel == quelle);

    // The caller owns what build returns, hence the unique_ptr. It comes as the base type, so the
    // cast below is needed both to prove the class and to reach the variables.
    std::unique_ptr<DatenBase> kopie(quelle.build());
    // The target comes first and the source second.
    quelle.copy(kopie.get(), &quelle);
    auto* k = dynamic_cast<Gef0001_*>(kopie.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(unterschiede(quelle, *k), QStringList());
    EXPECT_TRUE(k->isGenTemp());

    std::unique_ptr<Gef0001_> neu(Gef0001_::New());
    EXPECT_EQ(neu->gef1_Aufgabeform, 115);
    EXPECT_EQ(neu->className(), QStringLiteral("Gef0001_"));
    EXPECT_TRUE(HostRegistry::isDataClass(QStringLiteral("Gef0001_")));
}

TEST_F(Allgemein, FormatOfThePrivateTaxNumber)
{
    struct Fall {
        int land;
        const char* format;
        unsigned long flags;
    };
    // States 17 and 0 give a plain text field of 15 characters without flags. States 16 and 3 give
    // digit patterns with slashes or blanks, and both set the flag 0x200000.
    const Fall faelle[] = {{17, "SX(15)", 0}, {0, "SX(15)", 0}, {16, "S999/999/99999", 0x200000},
                           {3, "S99' '999' '99999", 0x200000}};
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        g.gef1_PrivatBundesland = f.land;
        bool erledigt = false;
        // 77 is a marker that no case expects. It shows that the flags are written even when the
        // result is 0.
        unsigned long flags = 77;
        EXPECT_EQ(g.getFormatString(QStringLiteral("gef1_PrivatSteuernummer"), &erledigt, &flags),
                  QString::fromLatin1(f.format))
            << f.land;
        EXPECT_TRUE(erledigt);
        EXPECT_EQ(flags, f.flags) << f.land;
        // Both output pointers may be left out, and the format is the same without them.
        EXPECT_EQ(g.getFormatString(QStringLiteral("gef1_PrivatSteuernummer")), QString::fromLatin1(f.format));
    }
    Gef0001_ g(4, 7, 1, 1);
    // Starts as true here, the reverse of above, because the call has to set it to false for a
    // variable it does not handle. The flags must then keep their marker.
    bool erledigt = true;
    unsigned long flags = 77;
    EXPECT_EQ(g.getFormatString(QStringLiteral("gef1_IDNummer"), &erledigt, &flags), QString());
    EXPECT_FALSE(erledigt) << "other variables keep the host's answer";
    EXPECT_EQ(flags, 77u);
}

TEST_F(Allgemein, SwitchToMonthsNeedsAProfitPeriodOfWholeMonths)
{
    Gef0001_ g(4, 7, 1, 1);
    // 1 stands for allowed and 2 for refused. The new object has the full year 2015, which
    // consists of whole months.
    EXPECT_EQ(g.istZeitanteilBerechnungsArtUmschaltungErlaubt(2), 1);
    // Ends on 15 December, in the middle of a month, so the switch is refused whichever argument
    // is passed.
    g.gef1_GewinnermittlungsZeitraum = p(1, 1, 2015, 15, 12, 2015);
    EXPECT_EQ(g.istZeitanteilBerechnungsArtUmschaltungErlaubt(2), 2);
    EXPECT_EQ(g.istZeitanteilBerechnungsArtUmschaltungErlaubt(1), 2);
    // Crossing the turn of the year is no obstacle, as long as the period starts on the first and
    // ends on the last day of a month.
    g.gef1_GewinnermittlungsZeitraum = p(1, 7, 2014, 30, 6, 2015);
    EXPECT_EQ(g.istZeitanteilBerechnungsArtUmschaltungErlaubt(0), 1);
}

TEST_F(Allgemein, FileNameFromTheNames)
{
    struct Fall {
        const char* name1;
        const char* name2;
        const char* name3;
        const char* name5;
        const char* erwartet;
    };
    // Empty names are skipped without leaving a double blank. Letters including umlauts, digits,
    // blanks, hyphens and underscores stay, and each other character becomes one underscore. In
    // "../../etc/passwd" the six leading characters give six underscores and the later slash one
    // more. The emoji takes two UTF-16 units but yields a single underscore.
    const Fall faelle[] = {
        {"A", "", "B", "", "A B"},
        {"", "", "", "", ""},
        {"", "", "", "Nur fünf", "Nur fünf"},
        {"Meier-Schulz_KG 2", "Bäckerei", "", "", "Meier-Schulz_KG 2 Bäckerei"},
        {"Müller & Co. KG", "", "", "", "Müller _ Co_ KG"},
        {"../../etc/passwd", "", "", "", "______etc_passwd"},
        {".versteckt", "", "", "", "_versteckt"},
        {"C:\\Daten\\x", "a\tb", "", "", "C__Daten_x a_b"},
        {"Gesellschaft 😀", "", "", "", "Gesellschaft _"},
    };
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        g.gef1_Name1 = QString::fromUtf8(f.name1);
        g.gef1_Name2 = QString::fromUtf8(f.name2);
        g.gef1_Name3 = QString::fromUtf8(f.name3);
        // The fourth name is held in gef1_Name5, because gef1_Name4 receives the joined property
        // address from the calculation.
        g.gef1_Name5 = QString::fromUtf8(f.name5);
        EXPECT_EQ(g.getFilename(), QString::fromUtf8(f.erwartet)) << f.name1;
    }

    Gef0001_ g(4, 7, 1, 1);
    // 40 characters, a blank and 39 characters make 80. The cut to 75 keeps the blank and leaves
    // 34 of the second name.
    g.gef1_Name1 = QString(40, QLatin1Char('x'));
    g.gef1_Name2 = QString(39, QLatin1Char('y'));
    EXPECT_EQ(g.getFilename(), QString(40, QLatin1Char('x')) + QLatin1Char(' ') + QString(34, QLatin1Char('y')))
        << "80 characters are cut to 75";
    // The 77 characters turn into 74 letters and three underscores, of which the cut at 75 leaves
    // one.
    g.gef1_Name1 = QString(74, QLatin1Char('x')) + QStringLiteral("/..");
    g.gef1_Name2.clear();
    EXPECT_EQ(g.getFilename(), QString(74, QLatin1Char('x')) + QLatin1Char('_')) << "replaced before the cut";
    // The letter after the 74 takes two UTF-16 units, at positions 75 and 76. A plain cut at 75
    // would leave half of a surrogate pair, so the whole letter is dropped and the name ends at
    // 74.
    g.gef1_Name1 = QString(74, QLatin1Char('x')) + QString::fromUtf8("𝔄b");
    EXPECT_EQ(g.getFilename(), QString(74, QLatin1Char('x'))) << "a letter outside the basic plane is not halved";
}

TEST_F(Allgemein, OldTaxOfficeVariablesBefore57083)
{
    struct Fall {
        unsigned long version;
        const char* amt;
        int nummer;
        const char* amtDanach;
        int nummerDanach;
    };
    // The old values are taken over only for a version below 57083, and only if they are filled:
    // an empty office name and the number 0 leave the new values alone. Version 0 does not count
    // as an old file, so nothing is converted there.
    const Fall faelle[] = {
        {57082, "Finanzamt Alt", 9181, "Finanzamt Alt", 9181},
        {57082, "", 0, "Neu", 4711},
        {57083, "Finanzamt Alt", 9181, "Neu", 4711},
        {0, "Finanzamt Alt", 9181, "Neu", 4711},
    };
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        g.setLoadedDatenVersion(f.version);
        g.gef1_PrivatFinanzamt = QStringLiteral("Neu");
        g.gef1_PrivatBuFaNrFromPostleitzahl = 4711;
        // The old variables are no longer in the table, so they are supplied as dynamic entries,
        // from which the conversion picks them up by name. The archive itself carries no data.
        g.dueListCreate(42)->addDynamic(QStringLiteral("gef1_SonstFinanzamt"),
                                        DatenTyp::ofString(QString::fromUtf8(f.amt)));
        g.dueListCreate(42)->addDynamic(QStringLiteral("gef1_SonstFinanzamtNr"), DatenTyp::ofInt(f.nummer));
        RS_Archive ar(f.version, 0, QJsonObject(), QJsonArray(), QString());
        g.ioUpdate(f.version, ar, nullptr);
        EXPECT_EQ(g.gef1_PrivatFinanzamt, QString::fromUtf8(f.amtDanach)) << f.version << f.amt;
        EXPECT_EQ(g.gef1_PrivatBuFaNrFromPostleitzahl, f.nummerDanach) << f.version << f.amt;
    }
    // An old file without the number leaves the office number alone.
    Gef0001_ g(4, 7, 1, 1);
    // The name and the number are converted independently: with only the name present, the name is
    // replaced and the number keeps 4711.
    g.setLoadedDatenVersion(57000);
    g.gef1_PrivatBuFaNrFromPostleitzahl = 4711;
    g.dueListCreate(42)->addDynamic(QStringLiteral("gef1_SonstFinanzamt"), DatenTyp::ofString(QStringLiteral("Amt")));
    RS_Archive ar(57000, 0, QJsonObject(), QJsonArray(), QString());
    g.ioUpdate(57000, ar, nullptr);
    EXPECT_EQ(g.gef1_PrivatFinanzamt, QStringLiteral("Amt"));
    EXPECT_EQ(g.gef1_PrivatBuFaNrFromPostleitzahl, 4711);
}

TEST_F(Allgemein, LegalFormAndAgricultureYearBefore57337)
{
    struct Fall {
        unsigned long version;
        int form;
        int nrDanach;
        bool umgestellt; // the agricultural divergent year moved into the end date
    };
    // The legal form changes from 99 to 90 only for the forms 120 and 121, whereas the
    // agricultural year is moved for 122 as well. From 57337 on neither conversion takes place.
    const Fall faelle[] = {
        {57336, 120, 90, true}, {57336, 121, 90, true}, {57336, 122, 99, true}, {57337, 120, 99, false}};
    for (const Fall& f : faelle) {
        Gef0001_ g(4, 7, 1, 1);
        g.setLoadedDatenVersion(f.version);
        g.gef1_Gesellschaftsform = f.form;
        g.gef1_RechtsformNr = 99;
        g.gef1_Rechtsform = QStringLiteral("Sonstige ausländische Rechtsform");
        // The conversion of the year is set up by agriculture alone together with a divergent
        // period. Its end, 30 June 2015, is what must reappear as the separate end date, while the
        // period itself becomes the calendar year.
        g.gef14_NUR_Landwirtschaft = true;
        g.gef1_istAbweichenderGewinnermittlungszeitraum = true;
        g.gef1_GewinnermittlungsZeitraum = p(1, 7, 2014, 30, 6, 2015);
        g.gef14_abweichendWirtschaftsjahr = g.gef1_GewinnermittlungsZeitraum;
        RS_Archive ar(f.version, 0, QJsonObject(), QJsonArray(), QString());
        g.ioUpdate(f.version, ar, nullptr);
        EXPECT_EQ(g.gef1_RechtsformNr, f.nrDanach) << f.version << " " << f.form;
        if (f.umgestellt) {
            EXPECT_EQ(g.gef1_endeGewinnermittlungszeitraumLF, d(30, 6, 2015)) << f.version;
            EXPECT_FALSE(g.gef1_istAbweichenderGewinnermittlungszeitraum);
            EXPECT_EQ(g.gef1_GewinnermittlungsZeitraum, kJahr2015);
            EXPECT_EQ(g.gef14_abweichendWirtschaftsjahr, kJahr2015);
        } else {
            EXPECT_FALSE(g.gef1_endeGewinnermittlungszeitraumLF.isValid()) << f.version;
            EXPECT_TRUE(g.gef1_istAbweichenderGewinnermittlungszeitraum);
            EXPECT_EQ(g.gef1_GewinnermittlungsZeitraum, p(1, 7, 2014, 30, 6, 2015));
        }
        // Holds in both branches: loading sets the previous period to whatever profit period
        // results, so it has to happen after the conversion.
        EXPECT_EQ(g.gef1_vorherGewinnermittlungsZeitraum, g.gef1_GewinnermittlungsZeitraum);
    }
    // Another legal-form text keeps its number.
    Gef0001_ g(4, 7, 1, 1);
    g.setLoadedDatenVersion(57000);
    g.gef1_RechtsformNr = 99;
    // The number is 99 as before and only the text differs, which shows that the text takes part
    // in the decision.
    g.gef1_Rechtsform = QStringLiteral("GbR");
    RS_Archive ar(57000, 0, QJsonObject(), QJsonArray(), QString());
    g.ioUpdate(57000, ar, nullptr);
    EXPECT_EQ(g.gef1_RechtsformNr, 99);
}

TEST_F(Allgemein, LoadingNormalisesTheFinancialYear)
{
    struct Fall {
        const char* was;
        rsPeriod zeitraum, abweichend, rumpf;
        bool flag;
        rsPeriod abweichendDanach, rumpfDanach;
    };
    const rsPeriod abw = p(1, 7, 2014, 30, 6, 2015);
    // Case one drops both years because the profit period is the full calendar year. In case two
    // the period crosses the year and replaces the short year. In case three January to June are 5
    // months apart, not 11, so it is a short year. In case four January to December are 11 apart,
    // and the start on the 15th changes nothing.
    const Fall faelle[] = {
        {"divergent year within one calendar year is none", kJahr2015, p(1, 2, 2015, 30, 11, 2015),
         p(1, 1, 2015, 30, 6, 2015), false, rsPeriod(), rsPeriod()},
        {"period across the year becomes the divergent year", abw, rsPeriod(), p(1, 1, 2015, 30, 6, 2015), true,
         abw, rsPeriod()},
        {"months apart other than 11 make a short year", p(1, 1, 2015, 30, 6, 2015), rsPeriod(), rsPeriod(), true,
         rsPeriod(), p(1, 1, 2015, 30, 6, 2015)},
        {"days are not compared", p(15, 1, 2015, 31, 12, 2015), rsPeriod(), rsPeriod(), false, rsPeriod(),
         rsPeriod()},
    };
    for (const Fall& f : faelle) {
        // A whole case is needed here, not a single object, because loading also passes the profit
        // period on to the root. The object is obtained from the case and not deleted by the test.
        Steuer st;
        auto* g = dynamic_cast<Gef0001_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), true));
        ASSERT_NE(g, nullptr);
        g->setLoadedDatenVersion(CaseStore::datenVersion());
        g->gef1_GewinnermittlungsZeitraum = f.zeitraum;
        g->gef14_abweichendWirtschaftsjahr = f.abweichend;
        g->gef14_rumpfWirtschaftsjahr = f.rumpf;
        RS_Archive ar(CaseStore::datenVersion(), 0, QJsonObject(), QJsonArray(), QString());
        g->ioUpdate(CaseStore::datenVersion(), ar, nullptr);
        EXPECT_EQ(g->gef1_istAbweichenderGewinnermittlungszeitraum, f.flag) << f.was;
        EXPECT_EQ(g->gef14_abweichendWirtschaftsjahr, f.abweichendDanach) << f.was;
        EXPECT_EQ(g->gef14_rumpfWirtschaftsjahr, f.rumpfDanach) << f.was;
        // Only the surrounding fields are derived from the profit period; the period itself must
        // come through loading unchanged.
        EXPECT_EQ(g->gef1_GewinnermittlungsZeitraum, f.zeitraum) << f.was;
        EXPECT_EQ(g->gef1_vorherGewinnermittlungsZeitraum, f.zeitraum) << f.was;
        EXPECT_EQ(st.Gef()->GewinnermittlungsZeitraum, f.zeitraum) << "the root follows the profit period";
    }
}

TEST_F(Allgemein, PreviousYearTakeoverMovesThePeriodOn)
{
    struct Fall {
        const char* was;
        int form;
        rsPeriod zeitraum, abweichend, rumpf;
        bool flag;
        zDate endeLF;
        rsPeriod zeitraumDanach, abweichendDanach;
        bool flagDanach;
        bool frageErneut;
        zDate endeLFDanach;
    };
    // A full year moves on by twelve months. A short year is followed by a full one starting the
    // day after it ends: up to 31 December 2014 gives the calendar year 2015, up to 30 June 2014
    // gives 1 July 2014 to 30 June 2015, now a divergent year. A set agricultural end date moves
    // by a year, an empty one stays empty. The question on the root is reopened only for a
    // partnership whose new period is the calendar year.
    const Fall faelle[] = {
        {"calendar year of a partnership", 120, p(1, 1, 2014, 31, 12, 2014), rsPeriod(), rsPeriod(), false, zDate(),
         kJahr2015, rsPeriod(), false, true, zDate()},
        {"calendar year of a single proprietor", 121, p(1, 1, 2014, 31, 12, 2014), rsPeriod(), rsPeriod(), false,
         zDate(), kJahr2015, rsPeriod(), false, false, zDate()},
        {"divergent year", 120, p(1, 7, 2013, 30, 6, 2014), p(1, 7, 2013, 30, 6, 2014), rsPeriod(), true,
         d(30, 6, 2014), p(1, 7, 2014, 30, 6, 2015), p(1, 7, 2014, 30, 6, 2015), true, false, d(30, 6, 2015)},
        {"short year up to the end of the year", 120, p(1, 4, 2014, 31, 12, 2014), rsPeriod(),
         p(1, 4, 2014, 31, 12, 2014), true, zDate(), kJahr2015, rsPeriod(), false, true, zDate()},
        {"short year before a divergent year", 121, p(1, 1, 2014, 30, 6, 2014), rsPeriod(),
         p(1, 1, 2014, 30, 6, 2014), true, zDate(), p(1, 7, 2014, 30, 6, 2015), p(1, 7, 2014, 30, 6, 2015), true,
         false, zDate()},
    };
    for (const Fall& f : faelle) {
        Steuer st;
        auto* g = dynamic_cast<Gef0001_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), true));
        ASSERT_NE(g, nullptr);
        Gef_* root = st.Gef();
        // The flag has to be true beforehand. Otherwise the cases that expect it to be reset would
        // pass without the takeover doing anything.
        ASSERT_TRUE(root->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet);
        g->setLoadedDatenVersion(CaseStore::datenVersion());
        g->gef1_Gesellschaftsform = f.form;
        g->gef1_GewinnermittlungsZeitraum = f.zeitraum;
        g->gef14_abweichendWirtschaftsjahr = f.abweichend;
        g->gef14_rumpfWirtschaftsjahr = f.rumpf;
        g->gef1_istAbweichenderGewinnermittlungszeitraum = f.flag;
        g->gef1_endeGewinnermittlungszeitraumLF = f.endeLF;
        // The second argument is 1 here and 0 in the other loading tests. It is what turns the
        // same ioUpdate call into a takeover from the previous year.
        RS_Archive ar(CaseStore::datenVersion(), 1, QJsonObject(), QJsonArray(), QString());
        g->ioUpdate(CaseStore::datenVersion(), ar, nullptr);
        EXPECT_EQ(g->gef1_GewinnermittlungsZeitraum, f.zeitraumDanach) << f.was;
        EXPECT_EQ(g->gef14_abweichendWirtschaftsjahr, f.abweichendDanach) << f.was;
        // The same for all cases: a short year is never carried into the new year.
        EXPECT_EQ(g->gef14_rumpfWirtschaftsjahr, rsPeriod()) << f.was;
        EXPECT_EQ(g->gef1_istAbweichenderGewinnermittlungszeitraum, f.flagDanach) << f.was;
        EXPECT_EQ(g->gef1_vorherGewinnermittlungsZeitraum, f.zeitraumDanach) << f.was;
        EXPECT_EQ(g->gef1_endeGewinnermittlungszeitraumLF, f.endeLFDanach) << f.was;
        EXPECT_EQ(root->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet, !f.frageErneut) << f.was;
        EXPECT_EQ(root->GewinnermittlungsZeitraum, f.zeitraumDanach) << f.was;
    }
}

TEST_F(Allgemein, StoreRoundTripKeepsEveryVariable)
{
    // The recalculation after loading would apply the calculation rules;
    // what is checked here is the storage of every variable.
    GetGlobal()->setModiActive(8, false);
    // Declared outside the inner block, as is the byte array, because both are needed after the
    // first case is gone.
    Gef0001_ soll(4, 7, 1, 1);
    QByteArray gespeichert;
    {
        // The block ends the life of the first case before the second is loaded, so the second can
        // get its values only from the stored bytes.
        Steuer st;
        auto* g = dynamic_cast<Gef0001_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), true));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(st.Gef()->Gef0001_Ptr, g);
        fuelleAlles(*g);
        // A value equal to its default would come back from the default even if it had not been
        // stored, so the test makes sure that no variable is in that state.
        for (Variable* v : g->getVars())
            EXPECT_FALSE(v->holdsDefault()) << qPrintable(v->name()) << " must be written";
        soll = *g;
        // The root holds the profit period as the general data give it.
        st.Gef()->GewinnermittlungsZeitraum = g->gef1_GewinnermittlungsZeitraum;
        gespeichert = CaseStore::serialize(&st);
    }
    Steuer st;
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&st, gespeichert, QStringLiteral("g.json"), &fehler)) << qPrintable(fehler);
    auto* g = dynamic_cast<Gef0001_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0001_")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(unterschiede(soll, *g), QStringList());
    EXPECT_EQ(st.Gef()->GewinnermittlungsZeitraum, soll.gef1_GewinnermittlungsZeitraum);
    // Storing the loaded case again must give the same text, which also covers what the comparison
    // of variables does not see. The conversion to std::string lets GoogleTest print readable text
    // on a mismatch.
    EXPECT_EQ(QString::fromUtf8(CaseStore::serialize(&st)).toStdString(), QString::fromUtf8(gespeichert).toStdString());
}

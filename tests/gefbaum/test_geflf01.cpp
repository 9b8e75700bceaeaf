// The agriculture and forestry details: where the financial year lies
// against the tax year 2015 (ending, beginning, inside, calendar year, none)
// and the percentage and time shares that follow; caps, hand entries, the
// average-rate rounding, the values read from the agriculture module, the
// default financial year and the conversions after loading.

#include "testhilfe.h"
#include "wurzelfall.h"
#include "archive.h"
#include "gef0001.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "global.h"
#include "hoststub.h"
#include "logging.h"
#include "steuer.h"

#include <gtest/gtest.h>

using LfDetails = WurzelFall;

TEST_F(LfDetails, FinancialYearSituationsPercentagesAndShares)
{
    // Profits of the earlier and the later financial year: 1000.00 and
    // 1200.00; the shares are their months of 2015 in twelfths.
    struct Fall {
        const char* name;
        const char* von;
        const char* bis;
        GefWirtschaftsjahrLage::Situation situation;
        double prozent;
        const char* vorjahr;
        const char* steuerjahr;
    };
    const Fall faelle[] = {
        // 01.01.2014 → 01.07.2014: 6 months; 01.07.2015 → 31.12.2015: 5 months 30 days = 6.
        {"ending mid-year", "01.07.2014", "30.06.2015", GefWirtschaftsjahrLage::Endend, 50.0, "500.00", "600.00"},
        {"ending after a quarter", "01.04.2014", "31.03.2015", GefWirtschaftsjahrLage::Endend, 25.0, "250.00",
         "900.00"},
        // 6 months 15 days = 6.5 months, 5 months 15 days = 5.5 months; the
        // normal shares keep their cents and below.
        {"ending with days", "16.07.2014", "15.07.2015", GefWirtschaftsjahrLage::Endend, 6.5 * 100.0 / 12.0,
         "541.66666667", "550.00"},
        // 01.07.2015 → 31.12.2015 = 6 months; 31.12.2015 → 30.06.2016 = 6 months.
        {"beginning mid-year", "01.07.2015", "30.06.2016", GefWirtschaftsjahrLage::Beginnend, 50.0, "500.00",
         "600.00"},
        // A short year inside the tax year belongs to it wholly, as the
        // calendar year: its whole profit counts (not the 6 months 3 days of
        // the difference to four days after its end), and there is no
        // earlier financial year.
        {"short year inside", "01.07.2015", "31.12.2015", GefWirtschaftsjahrLage::Innerhalb, 0.0, "0.00", "1200.00"},
        {"short year inside, ending before 31.12.", "01.01.2015", "30.12.2015", GefWirtschaftsjahrLage::Innerhalb,
         0.0, "0.00", "1200.00"},
        {"calendar year", "01.01.2015", "31.12.2015", GefWirtschaftsjahrLage::Innerhalb, 0.0, "0.00", "1200.00"},
        {"ends on 31.12. of the tax year, begins before", "01.04.2014", "31.12.2015", GefWirtschaftsjahrLage::Keine,
         0.0, "0.00", "0.00"},
        {"ends on 31.12. of the next year", "01.01.2016", "31.12.2016", GefWirtschaftsjahrLage::Keine, 0.0, "0.00",
         "0.00"},
        {"wholly before the tax year", "01.01.2013", "31.12.2013", GefWirtschaftsjahrLage::Keine, 0.0, "0.00",
         "0.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GefLf01_ lf(4, 7, 1, 1);
        lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum(f.von), datum(f.bis));
        EXPECT_EQ(GefLf01_::lage(lf.geflf1_Wirtschaftsjahrperiod, 2015).situation, f.situation);
        double p = -1.0;
        EXPECT_TRUE(lf.getWJAnteilProzent(p));
        EXPECT_DOUBLE_EQ(p, f.prozent);
        lf.geflf1_GewinnVorjahr = eur("1000.00");
        lf.geflf1_GewinnSteuerjahr = eur("1200.00");
        EXPECT_EQ(lf.Rechnung(), 0);
        EXPECT_EQ(lf.geflf1_GewinnVorjahrAnzusetzen, eur(f.vorjahr));
        EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur(f.steuerjahr));
        EXPECT_EQ(lf.geflf1_LaufenderGewinnSumme, eur(f.vorjahr) + eur(f.steuerjahr));
    }
}

TEST_F(LfDetails, UnfilledYearGivesNoShareAndNoPercentage)
{
    GefLf01_ lf(4, 7, 1, 1);
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.07.2014"), zDate());
    double p = -1.0;
    EXPECT_FALSE(lf.getWJAnteilProzent(p));
    EXPECT_EQ(p, 0.0);
    lf.geflf1_GewinnVorjahr = eur("1000.00");
    lf.geflf1_GewinnSteuerjahr = eur("1200.00");
    lf.geflf1_GewinnSteuerjahrAnzusetzenCheck = true;
    lf.geflf1_GewinnSteuerjahrAnzusetzen = eur("300.00");
    lf.Rechnung();
    EXPECT_TRUE(lf.geflf1_GewinnVorjahrAnzusetzen.isZero());
    EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur("300.00")); // entered by hand, stays
}

TEST_F(LfDetails, LossesHandEntriesAndAverageRateRounding)
{
    GefLf01_ lf(4, 7, 1, 1);
    // Inside the tax year the whole loss counts; ending mid-year a share
    // entered by hand for a loss is not cut to the loss.
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.01.2015"), datum("30.12.2015"));
    lf.geflf1_GewinnSteuerjahr = eur("-1200.00");
    lf.Rechnung();
    EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur("-1200.00"));
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));
    lf.geflf1_GewinnSteuerjahrAnzusetzenCheck = true;
    lf.geflf1_GewinnSteuerjahrAnzusetzen = eur("-100.00");
    lf.Rechnung();
    EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur("-100.00"));

    // Ending mid-year: a hand entry above a profit is cut to it, one below
    // it stays.
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));
    lf.geflf1_GewinnVorjahr = eur("1000.00");
    lf.geflf1_GewinnVorjahrAnzusetzenCheck = true;
    lf.geflf1_GewinnVorjahrAnzusetzen = eur("5000.00");
    lf.geflf1_GewinnSteuerjahr = eur("1200.00");
    lf.geflf1_GewinnSteuerjahrAnzusetzenCheck = true;
    lf.geflf1_GewinnSteuerjahrAnzusetzen = eur("123.45");
    // The average-rate shares lose their cents, computed or entered.
    lf.geflf1_Durchschnitt_GewinnVorjahr = eur("1001.00");
    lf.geflf1_Durchschnitt_GewinnSteuerjahr = eur("5000.00");
    lf.geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck = true;
    lf.geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen = eur("99.99");
    lf.Rechnung();
    EXPECT_EQ(lf.geflf1_GewinnVorjahrAnzusetzen, eur("1000.00"));
    EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur("123.45"));
    EXPECT_EQ(lf.geflf1_Durchschnitt_GewinnVorjahrAnzusetzen, eur("500.00")); // 500.50 cut
    EXPECT_EQ(lf.geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen, eur("99.00"));
    EXPECT_EQ(lf.geflf1_LaufenderGewinnSumme, eur("1722.45"));

    // A calendar year replaces the hand entries.
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.01.2015"), datum("31.12.2015"));
    lf.Rechnung();
    EXPECT_TRUE(lf.geflf1_GewinnVorjahrAnzusetzen.isZero());
    EXPECT_EQ(lf.geflf1_GewinnSteuerjahrAnzusetzen, eur("1200.00"));
    EXPECT_TRUE(lf.geflf1_Durchschnitt_GewinnVorjahrAnzusetzen.isZero());
    EXPECT_EQ(lf.geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen, eur("5000.00"));
}

TEST_F(LfDetails, DefaultsAndValuesFromTheAgricultureModule)
{
    GefLf01_ lf(4, 7, 1, 1);
    EXPECT_EQ(lf.ID(), 15235);
    EXPECT_EQ(lf.geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.01.2015"), datum("31.12.2015")));
    EXPECT_EQ(lf.gefeue1_ArtGewinnermittlung, 0u);
    EXPECT_EQ(lf.gefeue1_ArtGewinnermittlungString, QStringLiteral("§ 4 Abs. 1 oder § 5 EStG (Bilanz)"));
    EXPECT_EQ(lf.geflf1_AntragNachArt, 119);
    Variable* v = lf.getVar(QStringLiteral("geflf1_AntragNachArt"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->hasDefault());
    EXPECT_EQ(v->defaultValue().toInt(), 119);
    EXPECT_EQ(lf.getVarByControlId(807)->name(), QStringLiteral("Lf0030_Ptr"));
    EXPECT_EQ(lf.getVar(QStringLiteral("gefeue1_ArtGewinnermittlung"))->comboboxStringvariable(),
              QStringLiteral("gefeue1_ArtGewinnermittlungString"));

    // Without children the average-rate profit is 0 and the forestry
    // amounts keep their values.
    lf.geflf1_Durchschnitt_GewinnSteuerjahr = eur("7.00");
    lf.geflf1_forst34bEStG_bisNutzungssatz = eur("3.00");
    lf.Get_U();
    EXPECT_TRUE(lf.geflf1_Durchschnitt_GewinnSteuerjahr.isZero());
    EXPECT_EQ(lf.geflf1_forst34bEStG_bisNutzungssatz, eur("3.00"));

    auto* l30 = new Lf0030_;
    l30->SetConnectionWithClear(&lf, &lf.Lf0030_Ptr, 0, 3);
    l30->setAmount(QString::fromLatin1(GefLf01_::DURCHSCHNITTSGEWINN), eur("4321.00"));
    auto* l9 = new Lf0009_;
    l9->SetConnectionWithClear(&lf, &lf.Lf0009_Ptr, 0, 3);
    l9->setAmount(QString::fromLatin1(GefLf01_::FORST_BIS_NUTZUNGSSATZ), eur("10.00"));
    l9->setAmount(QString::fromLatin1(GefLf01_::FORST_UEBER_NUTZUNGSSATZ), eur("20.00"));
    l9->setAmount(QString::fromLatin1(GefLf01_::FORST_BESONDERER_SCHADEN), eur("30.00"));
    lf.Get_U();
    EXPECT_EQ(lf.geflf1_Durchschnitt_GewinnSteuerjahr, eur("4321.00"));
    EXPECT_EQ(lf.geflf1_forst34bEStG_bisNutzungssatz, eur("10.00"));
    EXPECT_EQ(lf.geflf1_forst34bEStG_ueberNutzungssatz, eur("20.00"));
    EXPECT_EQ(lf.geflf1_forst34bEStG_besondererSchaden, eur("30.00"));
}

TEST_F(LfDetails, DefaultYearFromTheRootsAgriculturalEnd)
{
    // The root's end 30.06.2014: the year after it, 01.07.2014 to
    // 30.06.2015, moves on by one year as its start is not 01.01.2015.
    wurzel->EndeGewinnermittlungszeitraumLF = datum("30.06.2014");
    GefLf01_ lf(4, 7, 1, 1);
    EXPECT_EQ(lf.geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.07.2015"), datum("30.06.2016")));
    // An end of 31.12.2014 gives the calendar year, which stays.
    wurzel->EndeGewinnermittlungszeitraumLF = datum("31.12.2014");
    lf.Clear(0);
    EXPECT_EQ(lf.geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.01.2015"), datum("31.12.2015")));
}

TEST_F(LfDetails, TheYearAfterAnEndAndTheYearOfTheTaxYear)
{
    // The year after an end runs to the day before the same date a year
    // after its start: after 28.02.2015 from 01.03.2015 to 29.02.2016 (the
    // day before 01.03.2016), not to 28.02.2016.
    const struct {
        const char* ende;
        const char* von;
        const char* bis;
    } nach[] = {
        {"28.02.2015", "01.03.2015", "29.02.2016"},
        {"30.06.2015", "01.07.2015", "30.06.2016"},
        {"31.12.2014", "01.01.2015", "31.12.2015"},
        {"29.02.2016", "01.03.2016", "28.02.2017"},
    };
    for (const auto& f : nach)
        EXPECT_EQ(GefLf01_::wirtschaftsjahrNach(datum(f.ende)), rsPeriod(datum(f.von), datum(f.bis))) << f.ende;

    // Of 01.03.2015 to 29.02.2016 January and February 2016 fall after the
    // tax year: 31.12.2015 to 29.02.2016 is 2 months, 2 × 100 / 12 =
    // 16.67 % (to 28.02.2016 it would be 1 month 28 days, 16.11 %), and the
    // earlier year's profit of 12,000.00 counts with 2/12 = 2,000.00.
    GefLf01_ lf(4, 7, 1, 1);
    lf.geflf1_Wirtschaftsjahrperiod = GefLf01_::wirtschaftsjahrNach(datum("28.02.2015"));
    double p = 0.0;
    EXPECT_TRUE(lf.getWJAnteilProzent(p));
    EXPECT_DOUBLE_EQ(p, 2 * 100.0 / 12);
    lf.geflf1_GewinnVorjahr = eur("12000.00");
    lf.Rechnung();
    EXPECT_EQ(lf.geflf1_GewinnVorjahrAnzusetzen, eur("2000.00"));

    // The year of the tax year from a profit period: one inside the tax year
    // stays, one reaching back into 2014 moves on by a year, its end to the
    // day before the day after it a year later.
    const struct {
        const char* von;
        const char* bis;
        const char* sollVon;
        const char* sollBis;
    } steuerjahr[] = {
        {"01.07.2015", "31.12.2015", "01.07.2015", "31.12.2015"},
        {"01.03.2015", "30.11.2015", "01.03.2015", "30.11.2015"},
        {"01.01.2015", "31.12.2015", "01.01.2015", "31.12.2015"},
        {"01.07.2014", "30.06.2015", "01.07.2015", "30.06.2016"},
        {"01.03.2014", "28.02.2015", "01.03.2015", "29.02.2016"},
    };
    for (const auto& f : steuerjahr)
        EXPECT_EQ(GefLf01_::wirtschaftsjahrFuerSteuerjahr(rsPeriod(datum(f.von), datum(f.bis)), 2015),
                  rsPeriod(datum(f.sollVon), datum(f.sollBis)))
            << f.von;
}

TEST_F(LfDetails, ComparisonCopyAndYearRoll)
{
    GefLf01_ a(4, 7, 1, 1), b(4, 7, 1, 1);
    a.geflf1_forst34bEStG_besondererSchaden = eur("1.00");
    a.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));
    EXPECT_TRUE(a.IstGleich(&b)); // neither the period nor the forestry amounts count
    a.geflf1_istWeinbau = true;
    EXPECT_FALSE(a.IstGleich(&b));

    a.geflf1_GewinnSteuerjahr = eur("800.00");
    a.geflf1_GewinnSteuerjahrAnzusetzen = eur("400.00");
    auto* kind = new Lf0030_;
    kind->SetConnectionWithClear(&a, &a.Lf0030_Ptr, 0, 3);
    b.copy(&b, &a);
    EXPECT_TRUE(b.IstGleich(&a));
    // The copy shares the children; it goes first and leaves them to `a`.
    EXPECT_EQ(b.Lf0030_Ptr, kind);
    EXPECT_EQ(b.geflf1_Wirtschaftsjahrperiod, a.geflf1_Wirtschaftsjahrperiod);
    b.UpdateDate();
    EXPECT_EQ(b.geflf1_GewinnVorjahr, eur("800.00"));
    EXPECT_EQ(b.geflf1_GewinnVorjahrAnzusetzen, eur("400.00"));
    EXPECT_EQ(b.geflf1_GewinnSteuerjahr, eur("800.00"));
}

TEST_F(LfDetails, OlderDataMarksTheGeneralDataAsAgricultureOnly)
{
    auto* allgemein = new Gef0001_(4, 7, 1, 1);
    allgemein->SetConnectionWithClear(wurzel, &wurzel->Gef0001_Ptr, 0, 3);
    GefLf01_ lf(4, 7, 1, 1);
    lf.setLoadedDatenVersion(57336);
    EXPECT_EQ(lf.UpdateAfterLoading(57336), 0);
    EXPECT_FALSE(allgemein->gef14_NUR_Landwirtschaft); // both shares zero
    lf.geflf1_GewinnSteuerjahrAnzusetzen = eur("1.00");
    lf.setLoadedDatenVersion(57337);
    lf.UpdateAfterLoading(57337);
    EXPECT_FALSE(allgemein->gef14_NUR_Landwirtschaft); // not older
    lf.setLoadedDatenVersion(57336);
    lf.UpdateAfterLoading(57336);
    EXPECT_TRUE(allgemein->gef14_NUR_Landwirtschaft);
}

TEST_F(LfDetails, TakeoverStartsFromTheRootsProfitPeriod)
{
    GefLf01_ lf(4, 7, 1, 1);
    lf.geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.03.2014"), datum("28.02.2015"));
    RS_Archive normal(60200);
    lf.ioUpdate(60200, normal, wurzel);
    EXPECT_EQ(lf.geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.03.2014"), datum("28.02.2015")));

    wurzel->GewinnermittlungsZeitraum = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));
    RS_Archive vorjahr(60200);
    vorjahr.setDatenVorjahr(1);
    lf.ioUpdate(60200, vorjahr, wurzel);
    EXPECT_EQ(lf.geflf1_Wirtschaftsjahrperiod, rsPeriod(datum("01.07.2015"), datum("30.06.2016")));
}

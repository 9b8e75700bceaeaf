// The root's recalculation, first steps: the kind of declaration forced by
// the host setting and the deletion of the other kind's objects, the profit
// period, the amounts a single proprietor takes over from the host's profit
// modules, and the financial year of agriculture and forestry.

#include "testhilfe.h"
#include "arraydlist.h"
#include "einkbase.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "hoststub.h"
#include "logging.h"
#include "steuer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
const rsPeriod kJahr(d(1, 1), d(31, 12));

/// A form of the tree, recognised by its class name.
class Formular : public CEinkunftBasis {
public:
    explicit Formular(const QString& klasse) : CEinkunftBasis(4, 7, 1, 1) { setClassName(klasse); }
    ~Formular() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
};

/// The agriculture sub-form with its financial year.
class Unterformular : public SteuerDatenBase {
public:
    Unterformular()
    {
        setClassName(QStringLiteral("GefLf01_"));
        init();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("geflf1_Wirtschaftsjahrperiod"), DatenTyp(wirtschaftsjahr));
        return varCount();
    }
    rsPeriod wirtschaftsjahr;
};

/// An agriculture form with its sub-form link.
class Landwirtschaft : public SteuerDatenBase {
public:
    Landwirtschaft()
    {
        setClassName(QStringLiteral("Gef0040_"));
        init();
    }
    ~Landwirtschaft() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("GefLf01_Ptr"), DatenTyp(GefLf01_Ptr, QStringLiteral("GefLf01_")));
        return varCount();
    }
    DatenBase* GefLf01_Ptr = nullptr;
};

class Neuberechnung : public ::testing::Test {
protected:
    Neuberechnung() : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        allg = dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true));
    }
    ~Neuberechnung() override
    {
        GetGlobal()->SetWelcherFreibetrag(0);
        Steuer::setCurrent(vorher);
    }
    void SetUp() override
    {
        ASSERT_NE(wurzel, nullptr);
        ASSERT_NE(allg, nullptr);
    }
    Formular* haenge(DatenBase*& link, const char* klasse)
    {
        auto* f = new Formular(QString::fromLatin1(klasse));
        f->SetConnectionWithClear(wurzel, &link, 0, 3);
        return f;
    }
    DatenBase* pfad(const char* p, bool anlegen = false)
    {
        return wurzel->GetDB(QString::fromLatin1(p), anlegen, true, false, false);
    }
    void setzeBetrag(const char* p, const char* name, const char* betrag)
    {
        auto* h = dynamic_cast<HostStub*>(pfad(p, true));
        ASSERT_NE(h, nullptr) << p;
        h->setAmount(QString::fromLatin1(name), eur(betrag));
    }

    AssertCapture capture;
    Steuer* vorher;
    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0001_* allg = nullptr;
};
} // namespace

// ---- the kind of declaration ----------------------------------------------------

TEST_F(Neuberechnung, ASingleProprietorHasNoPartnershipForms)
{
    ASSERT_NE(wurzel->GetDB(QStringLiteral("Gef0004_"), true), nullptr);
    ASSERT_NE(wurzel->GetDB(QStringLiteral("Gef0008_"), true), nullptr);
    ASSERT_NE(wurzel->GetDB(QStringLiteral("Gef0060_"), true), nullptr);
    ASSERT_NE(wurzel->GetDB(QStringLiteral("Gef0002_"), true), nullptr);
    for (int i = 0; i < 3; ++i)
        haenge(wurzel->Gef0040_Ptr[i], "Gef0040_");
    haenge(wurzel->Gef0019_Ptr, "Gef0019_");
    haenge(wurzel->Gef0080_Ptr, "Gef0080_");
    haenge(wurzel->Gef0005_Ptr, "Gef0005_");
    haenge(wurzel->Gef0006_Ptr, "Gef0006_");
    haenge(wurzel->Gef0009b_Ptr, "Gef0009b_");
    haenge(wurzel->GefKv03_Ptr, "GefKv03_");
    haenge(wurzel->GefSa04_Ptr, "GefSa04_");
    // These stay: the second donations form, the deviating distribution,
    // and a form of another class in a partnership link.
    Formular* eu = haenge(wurzel->Gef0006EU_Ptr, "Gef0006EU_");
    Formular* abw = haenge(wurzel->Gef0090_Ptr, "Gef0090_");
    Formular* fremd = haenge(wurzel->Gef0071_Ptr, "TestEinkunft_");
    allg->gef1_Par15a = true;
    allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
    wurzel->VerteilungsArt = true;

    GetGlobal()->SetWelcherFreibetrag(3);
    wurzel->Set_U();
    EXPECT_EQ(wurzel->GesellschaftsTyp, 2);
    EXPECT_FALSE(wurzel->VerteilungsArt);
    EXPECT_TRUE(wurzel->hatP15a);
    EXPECT_EQ(allg->gef1_Gesellschaftsform, Gef0001_::EINZELUNTERNEHMEN);
    EXPECT_EQ(allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);
    for (DatenBase* weg : {wurzel->Gef0004_Ptr, wurzel->Gef0040_Ptr[0], wurzel->Gef0040_Ptr[1], wurzel->Gef0040_Ptr[2],
                           wurzel->Gef0019_Ptr, wurzel->Gef0080_Ptr, wurzel->Gef0005_Ptr, wurzel->Gef0006_Ptr,
                           wurzel->Gef0008_Ptr, wurzel->Gef0060_Ptr, wurzel->Gef0009b_Ptr, wurzel->GefKv03_Ptr,
                           wurzel->GefSa04_Ptr})
        EXPECT_EQ(weg, nullptr);
    EXPECT_NE(wurzel->Gef0001_Ptr, nullptr);
    EXPECT_NE(wurzel->Gef0002_Ptr, nullptr);
    EXPECT_EQ(wurzel->Gef0006EU_Ptr, eu);
    EXPECT_EQ(wurzel->Gef0090_Ptr, abw);
    EXPECT_EQ(wurzel->Gef0071_Ptr, fremd);
    EXPECT_EQ(*wurzel->getEinkuenfteListe(), (QList<CEinkunftBasis*>{fremd, eu}))
        << "the income caches forget the deleted forms";

    // The next run finds the kind switched and deletes nothing more.
    DatenBase* neu = wurzel->GetDB(QStringLiteral("Gef0004_"), true);
    wurzel->Set_U();
    EXPECT_EQ(wurzel->Gef0004_Ptr, neu);
    EXPECT_EQ(wurzel->GesellschaftsTyp, 2);
}

TEST_F(Neuberechnung, APartnershipHasNoProprietorsProfitModules)
{
    const char* const module[] = {"Fb_[M]\\Fb0001_", "Ge_[M]\\Ge0001_", "Lf_[M]\\Lf0001_"};
    for (const char* p : module)
        ASSERT_NE(pfad(p, true), nullptr) << p;
    haenge(wurzel->Gef0080_Ptr, "Gef0080_");
    Formular* vermietung = haenge(wurzel->Gef0019_Ptr, "Gef0019_");
    wurzel->GesellschaftsTyp = 2;
    allg->gef1_Gesellschaftsform = Gef0001_::EINZELUNTERNEHMEN;
    allg->gef1_Par15b = true;

    GetGlobal()->SetWelcherFreibetrag(2);
    wurzel->Set_U();
    EXPECT_EQ(wurzel->GesellschaftsTyp, 1);
    EXPECT_TRUE(wurzel->hatP15b);
    EXPECT_EQ(allg->gef1_Gesellschaftsform, Gef0001_::GESELLSCHAFT);
    for (const char* p : module)
        EXPECT_EQ(pfad(p), nullptr) << p;
    EXPECT_NE(pfad("Ge_[M]"), nullptr) << "only the objects go, not the module roots";
    EXPECT_EQ(wurzel->Gef0080_Ptr, nullptr);
    EXPECT_EQ(wurzel->Gef0019_Ptr, vermietung);
}

TEST_F(Neuberechnung, OtherSettingsLeaveTheKind)
{
    for (int setting : {0, 1, 4}) {
        for (int art : {1, 2}) {
            SCOPED_TRACE(setting * 10 + art);
            GetGlobal()->SetWelcherFreibetrag(setting);
            wurzel->GesellschaftsTyp = art;
            haenge(wurzel->Gef0080_Ptr, "Gef0080_");
            wurzel->Set_U();
            EXPECT_EQ(wurzel->GesellschaftsTyp, art);
            EXPECT_NE(wurzel->Gef0080_Ptr, nullptr);
            delete wurzel->Gef0080_Ptr;
        }
    }
}

TEST_F(Neuberechnung, ATemporaryCopyDeletesNothing)
{
    DatenBase* liste = wurzel->GetDB(QStringLiteral("Gef0004_"), true);
    Gef_ kopie(4, 7, 1, 1);
    wurzel->copy(&kopie, wurzel);
    GetGlobal()->SetWelcherFreibetrag(3);
    kopie.Set_U();
    EXPECT_EQ(kopie.GesellschaftsTyp, 2);
    EXPECT_EQ(wurzel->Gef0004_Ptr, liste) << "the copy's links are the original's";
    EXPECT_EQ(kopie.Gef0004_Ptr, liste);
}

// ---- profit period and the single proprietor's amounts ------------------------------

TEST_F(Neuberechnung, TheProfitPeriodByKind)
{
    const rsPeriod kurz(d(1, 4), d(31, 12));
    struct Fall {
        const char* name;
        int art;
        zDate endeLF;
        rsPeriod sollZeitraum;
        bool sollEndeLF;
    };
    const Fall faelle[] = {
        {"partnership", 1, d(30, 6), kurz, true},
        {"agriculture ending with the year is no deviating year", 1, d(31, 12), kurz, false},
        {"single proprietor: always the calendar year", 2, d(30, 6), kJahr, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        wurzel->GesellschaftsTyp = c.art;
        allg->gef1_GewinnermittlungsZeitraum = kurz;
        allg->gef1_endeGewinnermittlungszeitraumLF = c.endeLF;
        allg->gef1_Gesellschaftsform = c.art == 1 ? Gef0001_::EINZELUNTERNEHMEN : Gef0001_::GESELLSCHAFT;
        wurzel->Set_U();
        EXPECT_EQ(wurzel->GewinnermittlungsZeitraum, c.sollZeitraum);
        EXPECT_EQ(wurzel->EndeGewinnermittlungszeitraumLF.isValid(), c.sollEndeLF);
        EXPECT_EQ(allg->gef1_Gesellschaftsform, c.art == 1 ? Gef0001_::GESELLSCHAFT : Gef0001_::EINZELUNTERNEHMEN)
            << "the general data follow the kind";
    }

    // Without general data the period stays, and there is no distribution
    // by hand.
    delete wurzel->Gef0001_Ptr;
    wurzel->Gef0001_Ptr = nullptr;
    wurzel->GesellschaftsTyp = 1;
    wurzel->GewinnermittlungsZeitraum = kurz;
    wurzel->VerteilungsArt = true;
    wurzel->Set_U();
    EXPECT_EQ(wurzel->GewinnermittlungsZeitraum, kurz);
    EXPECT_FALSE(wurzel->VerteilungsArt);
}

TEST_F(Neuberechnung, ASingleProprietorTakesTheProfitModulesAmountsInWholeEuros)
{
    wurzel->GesellschaftsTyp = 2;
    allg->gef13_SaldoNachP4Abs4a = eur("77.00"); // rebuilt from zero at every run
    allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
    wurzel->Set_U();
    const EuroType* const betraege[] = {&allg->gef13_SaldoNachP4Abs4a,
                                        &allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter,
                                        &allg->gef13_InvestAbzugP7gA1, &allg->gef13_InvestAbzugP7gA2};
    for (const EuroType* b : betraege)
        EXPECT_TRUE(b->isZero()) << "no source, no amount";
    EXPECT_EQ(allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);

    setzeBetrag("Ge_[M]\\Ge0001_\\Eue0001_[0]", "eue1_Ueberentnahme", "100.99");
    setzeBetrag("Ge_[M]\\Ge0001_\\Eue0001_[1]", "eue1_Ueberentnahme", "0.99");
    setzeBetrag("Fb_[M]\\Fb0001_\\Eue0001_[2]", "eue1_SchuldzinsenFinanzierung", "-3.70");
    setzeBetrag("Fb_[M]\\Fb0001_\\Eue0001_[0]", "eue1_Par7g1", "12.00");
    setzeBetrag("Lf_[M]\\Lf0001_", "lf1_Par7g2", "5.50");
    setzeBetrag("Lf_[M]\\Lf0001_", "lf1_Ueberentnahme", "1.01");
    for (int lauf = 0; lauf < 2; ++lauf) {
        wurzel->Set_U();
        EXPECT_EQ(allg->gef13_SaldoNachP4Abs4a, eur("101.00")) << "100 + 0 + 1";
        EXPECT_EQ(allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter, eur("-3.00")) << "cut towards zero";
        EXPECT_EQ(allg->gef13_InvestAbzugP7gA1, eur("12.00"));
        EXPECT_EQ(allg->gef13_InvestAbzugP7gA2, eur("5.00"));
    }

    // A partnership takes nothing over.
    wurzel->GesellschaftsTyp = 1;
    allg->gef13_InvestAbzugP7gA1 = eur("1.00");
    wurzel->Set_U();
    EXPECT_EQ(allg->gef13_InvestAbzugP7gA1, eur("1.00"));
}

// ---- the financial year of agriculture and forestry ---------------------------------

TEST_F(Neuberechnung, TheAgriculturalFinancialYear)
{
    struct Fall {
        const char* name;
        rsPeriod gewinnermittlung;
        zDate endeLF;
        bool mitBeteiligten;
        bool mitUnterformular;
        rsPeriod soll;
        int sonderfall;
    };
    const rsPeriod jahrLF(d(1, 7), d(30, 6, 2016));
    const Fall faelle[] = {
        {"a deviating year with partners", kJahr, d(30, 6), true, true, jahrLF, 1},
        {"a deviating year without partners", kJahr, d(30, 6), false, true, jahrLF, 0},
        {"a year ending with the calendar year", kJahr, d(31, 12), true, true, kJahr, 0},
        {"no end date and a profit period from mid-2014", rsPeriod(d(1, 7, 2014), d(30, 6)), zDate(), true, true,
         jahrLF, 0},
        {"no sub-form", kJahr, d(30, 6), true, false, rsPeriod(), 0},
        // A short year inside the tax year is its own financial year.
        {"a short year inside the tax year", rsPeriod(d(1, 7), d(31, 12)), zDate(), true, true,
         rsPeriod(d(1, 7), d(31, 12)), 0},
        // The year after 28.02.2015 ends on the day before 01.03.2016.
        {"a year ending in February", kJahr, d(28, 2), true, true, rsPeriod(d(1, 3), d(29, 2, 2016)), 1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        auto* lf = new Landwirtschaft;
        lf->SetConnectionWithClear(wurzel, &wurzel->Gef0040_Ptr[1], 0, 3);
        Unterformular* unter = nullptr;
        if (c.mitUnterformular) {
            unter = new Unterformular;
            unter->SetConnectionWithClear(lf, &lf->GefLf01_Ptr, 0, 3);
        }
        if (c.mitBeteiligten)
            wurzel->GetDB(QStringLiteral("Gef0004_"), true);
        allg->gef1_GewinnermittlungsZeitraum = c.gewinnermittlung;
        allg->gef1_endeGewinnermittlungszeitraumLF = c.endeLF;
        wurzel->istSonderfall_LundF = 1;
        wurzel->Set_U();
        if (unter) {
            EXPECT_EQ(unter->wirtschaftsjahr, c.soll);
        }
        EXPECT_EQ(wurzel->istSonderfall_LundF, c.sonderfall);
        delete wurzel->Gef0040_Ptr[1];
        delete wurzel->Gef0004_Ptr;
    }
}

// ---- share periods of another profit period ------------------------------------------

TEST_F(Neuberechnung, SharePeriodsOfAnotherProfitPeriodAreBroughtInLine)
{
    // Two partners in the calendar year, B entering on 01.07.: two share
    // periods. The profit period becomes the short year 01.03. to 31.12.
    // without the general data's dialog; the recalculation gives every
    // partner the one share period of the new profit period, without the
    // entry, and equal shares, 0.5 each, instead of weighting 01.01. to
    // 30.06. by days of a year that no longer holds them.
    auto* liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
    ASSERT_NE(liste, nullptr);
    liste->Creat();
    Gef0004a_* b[2];
    for (int i = 0; i < 2; ++i) {
        b[i] = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b[i]->gef4a_isAktiv = true;
        b[i]->gef4a_laufendeNummer = unsigned(i + 1);
        b[i]->AnwesenheitsZeitraum = kJahr;
    }
    liste->setzeGleicheAnteile();
    liste->gef4_ZeitPunktNutzungMap.insert(d(1, 1), 1);
    auto* ea = dynamic_cast<Gef0004b_*>(b[1]->GetDB(QStringLiteral("Gef0004b_"), true));
    ea->gef4b_mitEintritt = ea->gef4b_hatEintrittsdatum = true;
    ea->gef4b_Eintrittsdatum = ea->gef4b_vorherEintrittsdatum = d(1, 7);
    liste->teileZeitraum(d(1, 7));
    ASSERT_NE(wurzel->GetDB(QStringLiteral("Gef0060_"), true), nullptr);
    wurzel->anzBetOld = 2;

    const rsPeriod rumpf(d(1, 3), d(31, 12));
    allg->gef14_rumpfWirtschaftsjahr = allg->gef1_GewinnermittlungsZeitraum = rumpf;
    allg->gef1_istAbweichenderGewinnermittlungszeitraum = true;
    EXPECT_FALSE(liste->deckenAnteilszeitraeume(rumpf));
    wurzel->Set_U();
    for (Gef0004a_* x : b) {
        EXPECT_EQ(x->BeteiligterAnteil.keys(), QList<rsPeriod>{rumpf});
        EXPECT_EQ(x->Berechneter_Anteil, 0.5);
    }
    EXPECT_FALSE(ea->gef4b_hatEintrittsdatum);
    EXPECT_EQ(wurzel->Gef0060_Ptr, nullptr) << "the shares per period of the old periods go";
    EXPECT_EQ(wurzel->AnteilsNeuberechnung, 0);
    // The start of the new period is the one change date in use: closing
    // the partner list gives nothing back and logs nothing.
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap, (QMap<zDate, int>{{rumpf.getVon(), 1}}));
    liste->afterSubListBoxDlgDB();
    EXPECT_EQ(b[0]->BeteiligterAnteil.keys(), QList<rsPeriod>{rumpf});
    EXPECT_EQ(AssertCapture::logged(), 0);

    // Periods that lie end to end over the profit period stay as they are.
    liste->teileZeitraum(d(1, 7));
    EXPECT_TRUE(liste->deckenAnteilszeitraeume(rumpf));
    EXPECT_FALSE(liste->deckenAnteilszeitraeume(kJahr));
}

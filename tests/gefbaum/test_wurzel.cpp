// The declaration root: a new root, the takeover of the general settings,
// the overall update's switch, the time-share switch code and comparison.

#include "gef0001.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "steuer.h"

#include <gtest/gtest.h>

namespace {
class Wurzel : public ::testing::Test {
protected:
    Steuer st;
    Gef_* root() { return dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true)); }
    Gef0001_* allgemein() { return dynamic_cast<Gef0001_*>(root()->GetDB(QStringLiteral("Gef0001_"), true)); }
    void TearDown() override
    {
        GetGlobal()->SetWelcherFreibetrag(0);
        GetGlobal()->setModiActive(8, true);
    }
};
const rsPeriod kJahr(zDate(1, 1, 2015), zDate(31, 12, 2015));
} // namespace

TEST_F(Wurzel, ANewRoot)
{
    Gef_* r = root();
    EXPECT_EQ(r->GesellschaftsTyp, 1);
    EXPECT_EQ(r->GewinnermittlungsZeitraum, kJahr);
    EXPECT_TRUE(r->childObjects().isEmpty());
    GetGlobal()->SetWelcherFreibetrag(3);
    Gef_ einzel(4, 7, 1, 1);
    EXPECT_EQ(einzel.GesellschaftsTyp, 2);
    EXPECT_EQ(r->istZeitanteilBerechnungsArtUmschaltungErlaubt(0), 1) << "nothing stands against whole months";
}

TEST_F(Wurzel, GetUTakesTheGeneralSettings)
{
    struct Fall {
        int form;
        rsPeriod zeitraum;
        zDate endeLF;
        int zeitanteil;
        rsPeriod sollZeitraum;
        bool sollEndeLF;
        int sollZeitanteil;
    };
    const rsPeriod kurz(zDate(15, 3, 2015), zDate(31, 12, 2015));
    const Fall faelle[] = {
        {Gef0001_::GESELLSCHAFT, kurz, zDate(30, 6, 2015), Gef0001_::ZEITANTEIL_MONATE, kurz, true, 2},
        {Gef0001_::GESELLSCHAFT, kJahr, zDate(31, 12, 2015), Gef0001_::ZEITANTEIL_TAGE, kJahr, false, 1},
        {Gef0001_::EINZELUNTERNEHMEN, kurz, zDate(30, 6, 2015), Gef0001_::ZEITANTEIL_MONATE, kJahr, false, 1},
    };
    // What Get_U hands to the recalculation.
    struct Pruefwurzel : Gef_ {
        Pruefwurzel() : Gef_(4, 7, 1, 1) {}
        void Set_U() override
        {
            zeitraum = GewinnermittlungsZeitraum;
            endeLF = EndeGewinnermittlungszeitraumLF;
            zeitanteil = ZeitanteilBerechnungsArt;
        }
        rsPeriod zeitraum;
        zDate endeLF;
        int zeitanteil = 0;
    };
    for (const Fall& f : faelle) {
        Gef0001_ a(4, 7, 1, 1);
        a.gef1_Gesellschaftsform = f.form;
        a.gef1_GewinnermittlungsZeitraum = f.zeitraum;
        a.gef1_endeGewinnermittlungszeitraumLF = f.endeLF;
        a.gef1_ZeitanteilBerechnungsArt = f.zeitanteil;
        a.gef1_Par15a = true;
        a.gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
        Pruefwurzel r;
        r.Gef0001_Ptr = &a;
        r.hatP15Abs4 = true;
        r.Get_U();
        EXPECT_EQ(r.zeitraum, f.sollZeitraum) << f.form;
        EXPECT_EQ(r.endeLF.isValid(), f.sollEndeLF) << f.form;
        EXPECT_EQ(r.zeitanteil, f.sollZeitanteil) << f.form;
        EXPECT_TRUE(r.hatP15a) << "the loss-limitation flag is taken over in every kind";
        EXPECT_FALSE(r.hatP15Abs4);
        EXPECT_TRUE(r.VerteilungsArt);
        EXPECT_EQ(r.istSonderfall_LundF, 0) << "no agriculture form, no partner list";
        r.Gef0001_Ptr = nullptr; // the general data here are the test's own
    }
}

TEST_F(Wurzel, UpdateAllDoesNothingWhileTheModuleIsOff)
{
    Gef_* r = root();
    r->UpdateEinkuenfteListe = 1;
    GetGlobal()->setModiActive(8, false);
    r->UpdateAll(0);
    EXPECT_EQ(r->UpdateEinkuenfteListe, 1);
    GetGlobal()->setModiActive(8, true);
    r->UpdateAll(0);
    EXPECT_EQ(r->UpdateEinkuenfteListe, 0) << "the update refreshes the income forms";
}

TEST_F(Wurzel, RootsWithTheSameChildrenAreEqual)
{
    Gef_* r = root();
    allgemein();
    Gef_ andere(4, 7, 1, 1);
    r->copy(&andere, r);
    andere.anzBetOld = 9;
    EXPECT_TRUE(r->IstGleich(&andere));
    EXPECT_NE(andere.Einkunftsformenliste, r->Einkunftsformenliste) << "a copy keeps caches of its own";
    andere.Gef0002_Ptr = r; // any other link value
    EXPECT_FALSE(r->IstGleich(&andere));
    andere.Gef0002_Ptr = nullptr;
}

TEST_F(Wurzel, SwitchCodeNamesEachReasonAgainstMonths)
{
    Gef_* r = root();
    EXPECT_EQ(r->istZeitanteilBerechnungsArtUmschaltungErlaubt(0), 1);
    allgemein()->gef1_GewinnermittlungsZeitraum = rsPeriod(zDate(15, 3, 2015), zDate(31, 12, 2015));
    EXPECT_EQ(r->istZeitanteilBerechnungsArtUmschaltungErlaubt(0), 3);
    auto* anteile = dynamic_cast<Gef0060_*>(r->GetDB(QStringLiteral("Gef0060_"), true));
    ASSERT_NE(anteile, nullptr);
    anteile->gef60_start[1] = zDate(15, 6, 2015);
    EXPECT_EQ(r->istZeitanteilBerechnungsArtUmschaltungErlaubt(0), 11) << "short year and a period from the 15th";
}

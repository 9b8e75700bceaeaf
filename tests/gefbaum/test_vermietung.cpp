// Rental income: the rental form's computation and items, the variants it
// hands out, its row builder's codes, the parts' total, the previous-year
// takeover of the built-on properties, the owner-occupied home with and
// without the host's central object, and the FE 1, FE 2 and FE 3 page runs.
#include "formfall.h"
#include "testhilfe.h"

#include "archive.h"
#include "form.h"
#include "gef0015.h"
#include "gef0019.h"
#include "gef0020.h"
#include "gef0047.h"
#include "gefsummen.h"
#include "gefverteilung.h"
#include "hoststub.h"
#include "kindaufbau.h"
#include "logging.h"
#include "varread.h"

#include <gtest/gtest.h>

namespace {

class Vermietung : public FormFall {
protected:
    void SetUp() override
    {
        FormFall::SetUp();
        vv = dynamic_cast<Gef0019_*>(holeOderErzeuge(wurzel, &wurzel->Gef0019_Ptr, QStringLiteral("Gef0019_")));
        ASSERT_NE(vv, nullptr);
    }
    template <class T>
    T* kind(DatenBase* eltern, DatenBase** link, const char* klasse)
    {
        return dynamic_cast<T*>(holeOderErzeuge(eltern, link, QString::fromLatin1(klasse)));
    }
    Gef0020_* teile() { return kind<Gef0020_>(vv, &vv->Gef0020_Ptr, "Gef0020_"); }
    /// The codes and amounts of the form's items, in list order.
    QStringList posten()
    {
        vv->updateEinkuenfte();
        QStringList r;
        for (const Einkunft* e : *vv->einkuenfte)
            r << QStringLiteral("%1=%2").arg(e->id).arg(e->betrag.toString());
        return r;
    }
    static int protokolliert(const char* text)
    {
        int n = 0;
        for (const AssertEntry& e : AssertLog::entries())
            n += e.text.contains(QLatin1String(text)) ? 1 : 0;
        return n;
    }
    Gef0019_* vv = nullptr;
};

} // namespace

// The surplus split by the key and otherwise, the current income and the
// published items; items whose amount is 0 are left out.
TEST_F(Vermietung, SurplusSplitAndItems)
{
    struct Fall {
        bool manuell;
        const char* abweichend;
        const char* schluessel;
        const char* abweichendDanach;
        QStringList posten;
    } faelle[] = {
        // By the key alone: the part otherwise is cleared.
        {false, "2500.00", "10000.00", "0.00", {"105000000=10000.00", "100000000=0.00"}},
        // 10,000 surplus, 2,500 otherwise: 7,500 by the key.
        {true, "2500.00", "7500.00", "2500.00", {"105000000=7500.00", "106000000=2500.00", "100000000=0.00"}},
        // All of it otherwise.
        {true, "10000.00", "0.00", "10000.00", {"106000000=10000.00", "100000000=0.00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.abweichend);
        vv->gef19_einkuenfte = eur("10000.00");
        vv->gef19_man_verteilen = f.manuell;
        vv->gef19_einkuenfte_abweichend = eur(f.abweichend);
        vv->gef19_gewinn_ergaenzungsbilanz = eur("300.00");
        vv->gef19_sondereinnahmen = eur("200.00");
        vv->gef19_sonderwerbungskosten = eur("50.00");
        EXPECT_EQ(vv->Rechnung(), 0);
        EXPECT_EQ(vv->gef19_ueberschuss, eur("10000.00"));
        EXPECT_EQ(vv->gef19_schluesselwert, eur(f.schluessel));
        EXPECT_EQ(vv->gef19_einkuenfte_abweichend, eur(f.abweichendDanach));
        EXPECT_EQ(vv->gef19_zwisum_einkuenfte, eur("10000.00"));
        // 10,000 + 300 + 200 − 50.
        EXPECT_EQ(vv->gef19_lfd_einkuenfte, eur("10450.00"));
        EXPECT_EQ(posten(), f.posten);
    }

    // Further findings with all amounts 0: their header alone.
    vv->gef19_einkuenfte = EuroType();
    vv->gef19_man_verteilen = false;
    vv->Rechnung();
    auto* fest = kind<Gef0047_>(vv, &vv->Gef0047_Ptr, "Gef0047_");
    EXPECT_EQ(posten(), QStringList{"130000000=0.00"});
    // Rows 0 and 3 are published; row 4 never.
    fest->gef47_weitereFeststellungenBetrag[0] = eur("11.00");
    fest->gef47_weitereFeststellungenBetrag[3] = eur("44.00");
    fest->gef47_weitereFeststellungenBetrag[4] = eur("55.00");
    EXPECT_EQ(posten(), (QStringList{"130000000=0.00", "130100000=11.00", "130130000=44.00", "100000000=0.00"}));
    vv->KillAppendingDialog(&vv->Gef0047_Ptr);

    // § 34 income and the § 10f deduction, without any rental amount.
    Gef0020_* t = teile();
    t->gef20_einkuenfte_p34 = eur("900.00");
    kind<Gef0015_>(t, &t->Gef0015_Ptr, "Gef0015_")->gef15_P10f = eur("1200.00");
    EXPECT_EQ(posten(), (QStringList{"110000000=900.00", "100000000=0.00", "1155000000=0.00", "1155150000=1200.00",
                                     "1100000000=0.00"}));
}

TEST_F(Vermietung, VariantsOfTheChildrenAndTheLoadCheck)
{
    auto* g190 = kind<Gef0190_>(vv, &vv->Gef0190_Ptr, "Gef0190_");
    auto* g123 = kind<Gef0123_>(vv, &vv->Gef0123_Ptr, "Gef0123_");
    auto* g124 = kind<Gef0124_>(vv, &vv->Gef0124_Ptr, "Gef0124_");
    auto* g125 = kind<Gef0125_>(vv, &vv->Gef0125_Ptr, "Gef0125_");
    vv->vari = 0;
    vv->Set_U();
    EXPECT_EQ(vv->vari, 100);
    EXPECT_EQ(g190->vari, 131);
    EXPECT_EQ(g123->vari, 1002);
    EXPECT_EQ(g124->vari, 10033);
    EXPECT_EQ(g125->vari, 10043);
    // The tables know themselves as the rental form's.
    g124->calcIDundIndex(0);
    EXPECT_EQ(g124->m_ID, 100u);

    // A previous-year takeover numbers the first three amount tables and
    // the manual split anew, not the fourth table.
    DatenBase* tabellen[4];
    for (unsigned i = 0; i < 4; ++i) {
        tabellen[i] = holeOderErzeuge(vv, &vv->Gef0022_Ptr[i], QStringLiteral("Gef0022_"));
        tabellen[i]->SetVariante(quint16(1001 + i));
    }
    DatenBase* g90 = holeOderErzeuge(vv, &vv->Gef0090_Ptr, QStringLiteral("Gef0090_"));
    g90->SetVariante(7);
    RS_Archive ar(60000);
    ar.setDatenVorjahr(1);
    vv->vari = 0;
    vv->SetVariante(0);
    vv->ioUpdate(60000, ar, wurzel);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(tabellen[i]->GetVariante(), 0) << i;
    EXPECT_EQ(tabellen[3]->GetVariante(), 1004);
    EXPECT_EQ(g90->GetVariante(), 0);
    EXPECT_EQ(vv->GetVariante(), 100);
    EXPECT_EQ(protokolliert("vari!=0 || GetVariante()!=0"), 1);
}

// The row builder: the deviating table gets one row per partner and the
// partners its values under "_VV"; codes it does not serve build nothing.
TEST_F(Vermietung, RowBuilderServesLogsAndIgnoresCodes)
{
    for (unsigned n : {1u, 2u, 3u})
        neu(n)->Berechneter_Anteil = 1.0 / 3;
    vv->gef19_man_verteilen = true;
    vv->gef19_einkuenfte_abweichend = eur("300.00");
    auto* g190 = kind<Gef0190_>(vv, &vv->Gef0190_Ptr, "Gef0190_");
    vv->Set_U();
    g190->initAfterOpen();
    ASSERT_EQ(g190->tabellenDaten.getNumRows(), 3);
    g190->Rechnung();
    g190->requestTableEntrys(1);
    // 300.00 by thirds.
    EXPECT_EQ(getVarEuro(liste->beteiligter(1), QStringLiteral("gef190_GewinnBerechnet_VV")), eur("100.00"));

    // A record list under the rental form: one record per partner.
    auto* l127 = kind<GefSatzlisteBasis>(vv, &vv->Gef0127_Ptr, "Gef0127_");
    vv->Set_U();
    l127->frageEintraege(0);
    EXPECT_EQ(l127->eintraege->count(), 3);

    // Code 2 without its table changes nothing; 7 is ignored, 1 and 60 are
    // logged.
    const int vorher = AssertCapture::logged();
    EXPECT_EQ(vv->getAnteilsSpalten(2, 1), 0);
    EXPECT_EQ(vv->getAnteilsSpalten(7, 1), 0);
    EXPECT_EQ(AssertCapture::logged(), vorher);
    vv->getAnteilsSpalten(1, 1);
    EXPECT_EQ(protokolliert("Es gibt keine Verguetungen bei V&V."), 1);
    vv->getAnteilsSpalten(60, 1);
    EXPECT_EQ(protokolliert("was>GEF_ANTEILE_START"), 1);
}

TEST_F(Vermietung, PartsTotalAndThePreviousYearProperties)
{
    Gef0020_* t = teile();
    auto* bebaut = kind<Vv0001_>(t, &t->Vv0001_Ptr, "Vv0001_");
    auto eintrag = [bebaut](const char* betrag, bool vorjahr) {
        auto* e = dynamic_cast<HostStub*>(bebaut->Vv0001a_Arr->appendNew());
        e->setAmount(QStringLiteral("vv1a_Einkuenfte"), eur(betrag));
        e->getVar(QStringLiteral("vv1a_Vorjahr"))->value().setBool(vorjahr);
    };
    eintrag("1000.00", true);
    eintrag("2000.00", false);
    eintrag("4000.00", true);
    auto* kv = kind<HostStub>(t, &t->Kv0055_Ptr, "Kv0055_");
    kv->setAmount(QStringLiteral("kv55_Einkuenfte[0]"), eur("10.00"));
    kv->setAmount(QStringLiteral("kv55_Einkuenfte[2]"), eur("5.00"));
    auto* land = kind<HostStub>(t, &t->Vv0070_Ptr, "Vv0070_");
    land->setAmount(QStringLiteral("vv70_EinkuenfteUnbebaut"), eur("300.00"));
    land->setAmount(QStringLiteral("vv70_EinkuenfteUntervermietung"), eur("-100.00"));
    t->gef20_einkuenfte_p34 = eur("9999.00");
    t->Get_U();
    t->Rechnung();
    // 7,000 + 15 + 300 − 100; the § 34 income is not a part.
    EXPECT_EQ(t->gef20_einkuenfte_bebaut, eur("7000.00"));
    EXPECT_EQ(t->gef20_einkuenfte_anteil, eur("15.00"));
    EXPECT_EQ(t->gef20_Insgesamt, eur("7215.00"));

    // A takeover drops the flagged properties, the neighbours included.
    RS_Archive ar(60000);
    ar.setDatenVorjahr(2);
    t->ioUpdate(60000, ar, vv);
    ASSERT_EQ(t->Vv0001_Ptr, bebaut);
    ASSERT_EQ(bebaut->Vv0001a_Arr->count(), 1);
    EXPECT_EQ(bebaut->einkuenfteBebaut(), eur("2000.00"));
    // With none left the properties' object goes.
    bebaut->Vv0001a_Arr->Get(0)->getVar(QStringLiteral("vv1a_Vorjahr"))->value().setBool(true);
    t->ioUpdate(60000, ar, vv);
    EXPECT_EQ(t->Vv0001_Ptr, nullptr);
}

TEST_F(Vermietung, OwnerOccupiedHomeWithAndWithoutItsCentralObject)
{
    Gef0020_* t = teile();
    auto* g15 = kind<Gef0015_>(t, &t->Gef0015_Ptr, "Gef0015_");
    // No home object: the amounts stay as entered.
    g15->gef15_einkuenfte_VVSW = eur("50.00");
    g15->gef15_P10f = eur("70.00");
    g15->Get_U();
    EXPECT_EQ(g15->gef15_P10f, eur("70.00"));
    // A home without its central object: both 0, no § 10f item.
    auto* haus = kind<Fw0001_>(g15, &g15->Fw0001_Ptr, "Fw0001_");
    g15->Get_U();
    EXPECT_EQ(g15->gef15_einkuenfte_VVSW, EuroType());
    EXPECT_EQ(g15->gef15_P10f, EuroType());
    EXPECT_EQ(posten(), QStringList());
    // With it: the two parts and the deduction.
    auto* zentrale = dynamic_cast<SelbstgenutztesHaus*>(st.GetDB(
        QStringLiteral("Gef_[M]\\Gef0019_\\Gef0020_\\Gef0015_\\Fw0001_\\SelbstgenutztesHaus"), true));
    ASSERT_NE(zentrale, nullptr);
    ASSERT_EQ(haus->HausZentrale(), zentrale);
    zentrale->setAmount(QStringLiteral("sh_EK_fuer_VV[0]"), eur("800.00"));
    zentrale->setAmount(QStringLiteral("sh_EK_fuer_VV[1]"), eur("400.00"));
    zentrale->setAmount(QStringLiteral("sh_Abzugsbetrag_Par10f"), eur("4500.00"));
    g15->Get_U();
    t->Get_U();
    t->Rechnung();
    EXPECT_EQ(g15->gef15_einkuenfte_VVSW, eur("1200.00"));
    EXPECT_EQ(t->gef20_Insgesamt, eur("1200.00"));
    EXPECT_EQ(t->abzugP10f(), eur("4500.00"));
}

// FE 1 after three pages of other forms, seven active partners and an
// inactive one; FE 3 from page 1 whatever the counter.
TEST_F(Vermietung, PageRunsOfFE1AndFE3)
{
    for (unsigned n = 1; n <= 8; ++n)
        neu(n, n != 4);
    liste->beteiligter(0)->gef4a_Anrede = QStringLiteral("Firma");
    liste->beteiligter(0)->gef4a_Titel = QStringLiteral("Bau GmbH");
    Gef0020_* t = teile();
    auto* g15 = kind<Gef0015_>(t, &t->Gef0015_Ptr, "Gef0015_");
    g15->gef15_P10f = eur("700.00");
    // The partners' parts of the deduction, as the root attributed them; the
    // company's lapsed: the partnership's line is their sum, 700.00.
    liste->beteiligter(1)->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(1155150000u, eur("300.00"), QString(), 0x201));
    liste->beteiligter(2)->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(1155150000u, eur("400.00"), QString(), 0x201));
    vv->vari = 100;
    vv->gef19_schluesselwert = eur("5000.00");
    auto* fest = kind<Gef0047_>(vv, &vv->Gef0047_Ptr, "Gef0047_");
    for (unsigned i = 0; i < 2; ++i) {
        fest->gef47_weitereFeststellungenText[i] = QStringLiteral("F%1").arg(i);
        fest->gef47_weitereFeststellungenBetrag[i] = eur("10.00");
        fest->gef47_weitereFeststellungenDrucken[i] = i == 0;
    }
    FormularType form(FormularType::kAusfuellen);
    form.GEF2(3)->Seitenzaehler.FE1 = 3;
    form.GEF2(3)->Seitenzaehler.FE3 = 4;
    EXPECT_EQ(vv->Formular(form), 0);
    // Pages 4 and 5; the partner count holds every entry.
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE1, 5);
    EXPECT_EQ(vv->form_gef19_FormArtNr, 4);
    FE1_01* s4 = form.FE1VV1(4, 3);
    FE1_01* s5 = form.FE1VV1(5, 3);
    EXPECT_EQ(s4->anzahlBeteiligte, 8);
    EXPECT_EQ(s5->seiteImLauf, 2);
    EXPECT_TRUE(s4->istVermietungUndVerpachtung);
    EXPECT_EQ(s4->Beteiligtenspalte[1].name, QStringLiteral("Bau GmbH"));
    EXPECT_EQ(s5->Beteiligtenspalte[2].laufendeNummer, 8u);
    EXPECT_EQ(s4->Beteiligtenverzeichnis[7].laufendeNummer, 8u);
    EXPECT_EQ(liste->beteiligter(7)->seiteFE1, 5);
    // The partnership's amounts on the first page only; finding 1, not to be
    // printed, shows its text and cleared mark but no amount.
    EXPECT_EQ(s4->Beteiligtenspalte[0].lfdGewinnNachSchluessel, eur("5000.00"));
    EXPECT_EQ(s5->Beteiligtenspalte[0].lfdGewinnNachSchluessel, EuroType());
    EXPECT_EQ(s4->Beteiligtenspalte[0].weitereFeststellungBetrag[0], eur("10.00"));
    EXPECT_EQ(s4->Beteiligtenspalte[0].weitereFeststellungBetrag[1], EuroType());
    EXPECT_EQ(s5->Beteiligtenspalte[0].weitereFeststellungText[1], QStringLiteral("F1"));
    EXPECT_FALSE(s5->Beteiligtenspalte[0].weitereFeststellungDrucken[1]);
    // No § 34 income: no FE 2 page.
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FE21, 1, 3), nullptr);
    // FE 3 from page 1, the counter keeps the larger 4.
    FE3_01* f1 = form.FE31(1, 3);
    EXPECT_EQ(f1->Beteiligtenspalte[0].abzugsbetragP10f, eur("700.00"));
    EXPECT_EQ(f1->Beteiligtenspalte[1].name, QStringLiteral("Bau GmbH"));
    EXPECT_EQ(f1->Beteiligtenspalte[2].abzugsbetragP10f, eur("300.00"));
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE3, 4);
}

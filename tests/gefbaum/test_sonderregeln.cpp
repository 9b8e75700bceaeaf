// The loss limitation (§ 15a), the taxation of retained profits (§ 34a) and
// the per-partner amount groups under a profit income kind: the Varianten
// the holders hand out, the fill marks by signed column totals, the resets
// of the partners' arrays, the reason mirrored in column 10, a § 15a node
// under another parent, and the FE 2 pages and the agriculture page of the
// profit income.

#include "arraydlist.h"
#include "dlg_driver.h"
#include "einkbase.h"
#include "form.h"
#include "form_seiten.h"
#include "formfall.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0048.h"
#include "gefbaum.h"
#include "gefbeteiligtenwerte.h"
#include "geflf01.h"
#include "kindaufbau.h"
#include "msg.h"
#include "steuer.h"
#include "store.h"
#include "testhilfe.h"
#include "varlist.h"
#include "widgetapp.h"
#include "wurzelfall.h"

namespace {

class Sonderregeln : public WurzelFall {
protected:
    template <class T>
    T* kind(DatenBase* halter, const char* link, const char* klasse)
    {
        Variable* v = halter->getVar(QLatin1String(link));
        return v ? dynamic_cast<T*>(holeOderErzeuge(halter, v->value().linkSlot(), QLatin1String(klasse))) : nullptr;
    }
    Gef0004a_* partner(unsigned nr, const char* name, bool aktiv = true)
    {
        auto* l = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        if (!l->Gef0004a_Arr)
            l->Creat();
        auto* b = dynamic_cast<Gef0004a_*>(l->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nr;
        b->gef4a_ListBoxName = QLatin1String(name);
        b->gef4a_Name = QLatin1String(name);
        b->gef4a_isAktiv = aktiv;
        return b;
    }
};

} // namespace

TEST_F(Sonderregeln, TheLossLimitationNodeNumbersItsTablesAndSumsTheirMarks)
{
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    Gef0040_* g = gewinnKnoten(st, 400);
    auto* p15a = kind<Gef0027_>(g, "Gef0027_Ptr", "Gef0027_");
    ASSERT_NE(p15a, nullptr);
    // Only the second and third tables exist: the first slot is skipped.
    auto* t2 = kind<Gef0028_>(p15a, "Gef0028_Ptr[1]", "Gef0028_");
    auto* t3 = kind<Gef0028_>(p15a, "Gef0028_Ptr[2]", "Gef0028_");
    g->Set_U();
    EXPECT_EQ(p15a->vari, 400);
    p15a->Set_U();
    // Kind × 10 + slot + 1, which decodes back to the kind 400.
    EXPECT_EQ(t2->vari, 4002);
    EXPECT_EQ(t3->vari, 4003);
    EXPECT_EQ(t3->getTitelTyp(), 2);

    // +100 and −100 in one column cancel; 50 and −50 in two columns count
    // 100; the node sums the tables: 0 + 100.
    a->gef4a_FEVM2_GE[0] = eur("100.00");
    b->gef4a_FEVM2_GE[0] = eur("-100.00");
    a->gef4a_FEVM3_GE[0] = eur("50.00");
    a->gef4a_FEVM3_GE[1] = eur("-50.00");
    for (Gef0028_* t : {t2, t3}) {
        t->calcIDundIndex(t->vari);
        t->ladeWerte();
        t->Rechnung();
    }
    EXPECT_TRUE(t2->gefuellt.isZero());
    EXPECT_EQ(t3->gefuellt, eur("100.00"));
    p15a->Get_U();
    EXPECT_EQ(p15a->gefuellt, eur("100.00"));

    // The profit node's reset empties exactly this kind's § 15a arrays of
    // the tables; another kind's and the groups' arrays stay.
    a->gef4a_FEVM2_FB[0] = eur("7.00");
    a->gef4a_FE51_GE[0] = eur("9.00");
    g->ClearAll(0);
    EXPECT_TRUE(a->gef4a_FEVM2_GE[0].isZero());
    EXPECT_TRUE(b->gef4a_FEVM2_GE[0].isZero());
    EXPECT_TRUE(a->gef4a_FEVM3_GE[1].isZero());
    EXPECT_EQ(a->gef4a_FEVM2_FB[0], eur("7.00"));
    EXPECT_EQ(a->gef4a_FE51_GE[0], eur("9.00"));
}

TEST_F(Sonderregeln, ANodeWithoutKindNumbersOneToThreeAndResetsNoPartner)
{
    Gef0004a_* a = partner(1, "Adam");
    a->gef4a_FEVM1_GE[3] = eur("5.00");
    Gef0027_ p15a(4, 7, 1, 1);
    Gef0028_* t = nullptr;
    t = dynamic_cast<Gef0028_*>(holeOderErzeuge(&p15a, &p15a.tabellen[0], QStringLiteral("Gef0028_")));
    ASSERT_NE(t, nullptr);
    p15a.Set_U();
    EXPECT_EQ(t->vari, 1);
    p15a.updateGef0028(400);
    p15a.ClearAll(0);
    EXPECT_EQ(a->gef4a_FEVM1_GE[3], eur("5.00")) << "the node's own kind 0 selects no partner values";
    // Under the capital income (kind 200) the tables use the _KV arrays.
    a->gef4a_FEVM1_KV[2] = eur("3.00");
    p15a.vari = 200;
    p15a.Set_U();
    EXPECT_EQ(t->vari, 2001);
    t->calcIDundIndex(0);
    t->ladeWerte();
    t->Rechnung();
    EXPECT_EQ(t->gefuellt, eur("3.00"));
    p15a.ClearAll(0);
    EXPECT_TRUE(a->gef4a_FEVM1_KV[2].isZero());
    EXPECT_EQ(a->gef4a_FEVM1_GE[3], eur("5.00"));
}

TEST_F(Sonderregeln, AmountGroupsUseTheirArraysAndResetWithTheHoldersKind)
{
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    Gef0040_* g = gewinnKnoten(st, 600);
    auto* h = kind<Gef0017_>(g, "Gef0017_Ptr", "Gef0017_");
    auto* g1 = kind<Gef0018_>(h, "Gef0018_Ptr[0]", "Gef0018_");
    auto* g3 = kind<Gef0018_>(h, "Gef0018_Ptr[2]", "Gef0018_");
    g->Set_U();
    h->Set_U();
    EXPECT_EQ(g1->vari, 6001);
    EXPECT_EQ(g3->vari, 6003);
    a->gef4a_FE51_LF[1] = eur("100.00");
    b->gef4a_FE51_LF[1] = eur("-100.00");
    a->gef4a_FE53_LF[0] = eur("50.00");
    a->gef4a_FE53_LF[1] = eur("-50.00");
    for (Gef0018_* t : {g1, g3}) {
        t->calcIDundIndex(0);
        t->ladeBetraege();
        t->Rechnung();
    }
    EXPECT_TRUE(g1->gefuellt.isZero());
    EXPECT_EQ(g3->gefuellt, eur("100.00"));
    h->Get_U();
    EXPECT_EQ(h->gefuellt, eur("100.00"));
    g3->loescheBetraege(0);
    EXPECT_EQ(a->gef4a_FE53_LF[0], eur("50.00")) << "0 changes nothing";
    h->loescheGruppenbetraege(0);
    EXPECT_TRUE(a->gef4a_FE53_LF[0].isZero()) << "the holder's own kind is used";
    EXPECT_TRUE(b->gef4a_FE51_LF[1].isZero());
}

TEST_F(Sonderregeln, TheReasonOfTheSubsequentTaxationMirrorsColumnTen)
{
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    Gef0040_* g = gewinnKnoten(st, 500);
    auto* f34a = kind<Gef0048_>(g, "Gef0048_Ptr", "Gef0048_");
    auto* t = kind<Gef0029_>(f34a, "Gef0029_Ptr", "Gef0029_");
    g->Set_U();
    f34a->Set_U();
    EXPECT_EQ(t->vari, 5001);
    f34a->Get_U();
    EXPECT_EQ(f34a->gef48_BeguenstigungMitunternehmer, 0);
    a->gef4a_FEVM4_FB[10] = eur("2.70");
    b->gef4a_FEVM4_FB[10] = eur("3.00");
    t->calcIDundIndex(0);
    t->ladeWerte();
    t->Rechnung();
    EXPECT_EQ(t->gef29_GrundNachversteuerung, 3) << "the last partner's reason after loading";
    // |2.70 + 3.00| in column 10: the reason counts like an amount.
    EXPECT_EQ(t->gefuellt, eur("5.70"));
    t->zeigeZeile(1);
    EXPECT_EQ(t->gef29_GrundNachversteuerung, 2) << "2.70 cut toward zero";
    // A value typed into column 10 gives way to the reason.
    t->betrag[10] = eur("9.00");
    t->gef29_GrundNachversteuerung = 1;
    t->merkeZeile(1);
    t->zeigeZeile(2);
    t->zeigeZeile(1);
    EXPECT_EQ(t->betrag[10], eur("1.00"));
    t->Rechnung();
    f34a->Get_U();
    EXPECT_EQ(f34a->gef48_BeguenstigungMitunternehmer, 1);
    t->schreibeWerte();
    EXPECT_EQ(a->gef4a_FEVM4_FB[10], eur("1.00"));
    // The profit node's reset leaves the § 34a values; only delete-all
    // empties them.
    g->ClearAll(0);
    EXPECT_EQ(b->gef4a_FEVM4_FB[10], eur("3.00"));
    t->loescheWerte(500);
    EXPECT_TRUE(b->gef4a_FEVM4_FB[10].isZero());
    f34a->Get_U();
    EXPECT_EQ(f34a->gef48_BeguenstigungMitunternehmer, 0);
}

TEST_F(Sonderregeln, FE2PagesFollowTheGroupsSignedSumsAcrossSevenPartners)
{
    for (int i = 1; i <= 7; ++i)
        partner(unsigned(i), "P");
    Gef0040_* g = gewinnKnoten(st, 400);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e44 = kind<Gef0044_>(e43, "Gef0044_Ptr", "Gef0044_");
    // Amounts that cancel to 0 give the sale group no content, and the
    // 5a gain alone takes no part in the test: no FE 2 page at all.
    e44->gef44_AnfangVAGewinne = eur("100.00");
    e44->gef44_davonGewSteuerVAGewinne = eur("-100.00");
    e44->gef44_Veraeusserungsgewinn5a = eur("30.00");
    {
        FormularType form;
        form.setFlag(FormularType::kAusfuellen);
        g->Formular(form);
        EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE2, 0);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::FE21, 1, 3), nullptr);
    }
    // 40,000.00 of sale gains, of which the key parts 300.00 + 200.00: the
    // partnership's key sum is written once although two pages start.
    e44->gef44_davonGewSteuerVAGewinne = EuroType();
    e44->gef44_AnfangVAGewinne = eur("40000.00");
    e44->gef44_46_VAGewinneHEVSteuerpflSchluessel = eur("300.00");
    e44->gef44_46_VAGewinneP8bSteuerfreiSchluessel = eur("200.00");
    FormularType form;
    form.setFlag(FormularType::kAusfuellen);
    g->Formular(form);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE2, 2);
    FE2_01* s1 = form.FE21(1, 3);
    FE2_01* s2 = form.FE21(2, 3);
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile5Veraeusserungsgewinne, eur("40000.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].veraeusserungsgewinneNachSchluessel, eur("500.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[0].zeile8Veraeusserungsgewinne5a, eur("30.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[7].laufendeNummer, 7u);
    EXPECT_EQ(s2->Beteiligtenspalte[2].laufendeNummer, 7u);
    EXPECT_TRUE(s2->Beteiligtenspalte[0].zeile5Veraeusserungsgewinne.isZero()) << "only the first page's column 0";
    EXPECT_TRUE(s1->istGewerbebetrieb);
}

TEST_F(Sonderregeln, FE2FurtherFindingsOfEachPartnerAndTheFirstFindingOnEveryPage)
{
    std::vector<Gef0004a_*> p;
    for (int i = 1; i <= 7; ++i)
        p.push_back(partner(unsigned(i), "P"));
    auto var = [](Gef0004a_* b, const char* name, const char* betrag) {
        b->addDynamic(QLatin1String(name), DatenTyp::ofEuro(eur(betrag)));
    };
    auto einkunft = [](Gef0004a_* b, unsigned code, const char* betrag) {
        b->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(code, eur(betrag), QString(), 0));
    };
    // Partner 1 enters the sale gain of the findings by hand (flag 1), partner
    // 2's flag 2 counts as not by hand: the computed value is used.
    p[0]->addDynamic(QStringLiteral("gef292_manuellEingetragen[1]_GE"), DatenTyp::ofInt(1));
    var(p[0], "gef292_GewinnAbweichend[1]_GE", "1000.00");
    var(p[0], "gef292_GewinnBerechnet[1]_GE", "1.00");
    p[1]->addDynamic(QStringLiteral("gef292_manuellEingetragen[1]_GE"), DatenTyp::ofInt(2));
    var(p[1], "gef292_GewinnAbweichend[1]_GE", "2.00");
    var(p[1], "gef292_GewinnBerechnet[1]_GE", "40.00");
    var(p[2], "gef292_GewinnBerechnet[2]_GE", "60.00");
    var(p[3], "gef292_GewinnBerechnet[3]_GE", "70.00");
    einkunft(p[0], 441000000, "300.00");
    einkunft(p[0], 460130000, "4.00");
    einkunft(p[2], 442000000, "500.00");
    einkunft(p[2], 443000000, "-20.00");
    einkunft(p[6], 440000000, "8.00");
    einkunft(p[6], 448000000, "9.00");

    Gef0040_* g = gewinnKnoten(st, 400);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e45 = kind<Gef0045_>(e43, "Gef0045_Ptr", "Gef0045_");
    ASSERT_NE(e45, nullptr);
    // Lines 22 to 24 come from their tables, which exist.
    for (const char* link : {"Gef0292_Ptr[0]", "Gef0292_Ptr[1]", "Gef0292_Ptr[2]"})
        ASSERT_NE(kind<DatenBase>(e45, link, "Gef0292_"), nullptr) << link;
    // The findings' amounts sum to 0; the printed first finding alone gives
    // the group content.
    e45->gef45_gewinn_termingeschaeft = eur("300.00");
    e45->gef45_KapitalkontoEndeWJ = eur("-300.00");
    e45->gef45_zeile1 = QStringLiteral("Zeile x");
    e45->gef45_zeile2 = QStringLiteral("17");
    e45->gef45_weitereFeststellungenDrucken[0] = true;
    e45->gef45_weitereFeststellungenText[0] = QStringLiteral("Sanierungsertrag");
    e45->gef45_weitereFeststellungenBetrag[0] = eur("10.00");
    FormularType form;
    form.setFlag(FormularType::kAusfuellen);
    g->Formular(form);
    ASSERT_EQ(form.GEF2(3)->Seitenzaehler.FE2, 2);
    FE2_01* s1 = form.FE21(1, 3);
    FE2_01* s2 = form.FE21(2, 3);
    const FE2Spalte& ges = s1->Beteiligtenspalte[0];
    EXPECT_EQ(ges.termingeschaefteZeile, 17);
    EXPECT_EQ(ges.tierzuchtZeile, 0) << "a text that is no number";
    EXPECT_EQ(ges.kapitalkontoEndeWJ, eur("-300.00"));
    EXPECT_EQ(ges.weitereFeststellungBetrag[0], eur("10.00"));
    // Column 0 of both pages prints the first finding; only the Startseite
    // carries its amount.
    for (FE2_01* s : {s1, s2}) {
        EXPECT_TRUE(s->Beteiligtenspalte[0].weitereFeststellungDrucken[0]);
        EXPECT_EQ(s->Beteiligtenspalte[0].weitereFeststellungText[0], QStringLiteral("Sanierungsertrag"));
    }
    EXPECT_TRUE(s2->Beteiligtenspalte[0].weitereFeststellungBetrag[0].isZero());

    // Lines 22 to 24 by the manual rule, in column and entry alike.
    const FE2Spalte& c1 = s1->Beteiligtenspalte[1];
    const FE2Spalte& e1 = s1->Beteiligtenverzeichnis[1];
    EXPECT_EQ(c1.zeile22Veraeusserungsgewinn, eur("1000.00"));
    EXPECT_EQ(e1.zeile22Veraeusserungsgewinn, eur("1000.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[2].zeile22Veraeusserungsgewinn, eur("40.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[3].zeile23StilleReserven, eur("60.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[4].zeile24UebertragenerGewinn, eur("70.00"));
    EXPECT_EQ(s1->manuellZeilen, QStringLiteral("22"));
    EXPECT_EQ(s2->manuellZeilen, QStringLiteral("22"));
    // The line references stand in the partner column only; the amounts are
    // the partner's items.
    EXPECT_EQ(c1.termingeschaefteZeile, 17);
    EXPECT_EQ(e1.termingeschaefteZeile, 0);
    EXPECT_EQ(c1.termingeschaefteBetrag, eur("300.00"));
    EXPECT_EQ(e1.termingeschaefteBetrag, eur("300.00"));
    EXPECT_EQ(c1.weitereFeststellungBetrag[0], eur("4.00"));
    EXPECT_EQ(e1.weitereFeststellungBetrag[0], eur("4.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[3].kapitalkontoEndeWJ, eur("500.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[3].steuerbilanzgewinne, eur("-20.00"));
    const FE2Spalte& c7 = s2->Beteiligtenspalte[2];
    EXPECT_EQ(c7.tierzuchtBetrag, eur("8.00"));
    EXPECT_EQ(c7.reitBetrag, eur("9.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[7].reitBetrag, eur("9.00"));
    // Every partner column prints the finding, no directory entry does.
    EXPECT_TRUE(c1.weitereFeststellungDrucken[0]);
    EXPECT_TRUE(c7.weitereFeststellungDrucken[0]);
    EXPECT_FALSE(e1.weitereFeststellungDrucken[0]);
    // The sale group has no content: its lines stay empty.
    EXPECT_TRUE(c1.zeile5Veraeusserungsgewinne.isZero());

    // Without the print flag the findings' sum 0 leaves the group, and with
    // it every FE 2 page, out.
    e45->gef45_weitereFeststellungenDrucken[0] = false;
    FormularType ohne;
    ohne.setFlag(FormularType::kAusfuellen);
    g->Formular(ohne);
    EXPECT_EQ(ohne.GEF2(3)->Seitenzaehler.FE2, 0);
}

TEST_F(Sonderregeln, FE2FurtherFindingsOfSelfEmploymentLeaveTheTradeFieldsOfThePartnersEmpty)
{
    Gef0004a_* a = partner(1, "Adam");
    a->addDynamic(QStringLiteral("gef292_GewinnBerechnet[1]_FB"), DatenTyp::ofEuro(eur("25.00")));
    a->addDynamic(QStringLiteral("gef292_GewinnBerechnet[1]_GE"), DatenTyp::ofEuro(eur("1.00")));
    a->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(441000000, eur("300.00"), QString(), 0));
    a->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(336000000, eur("80.00"), QString(), 0));
    Gef0040_* g = gewinnKnoten(st, 500);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e45 = kind<Gef0045_>(e43, "Gef0045_Ptr", "Gef0045_");
    ASSERT_NE(kind<DatenBase>(e45, "Gef0292_Ptr[0]", "Gef0292_"), nullptr);
    e45->gef45_gewinn_termingeschaeft = eur("300.00");
    e45->gef45_zeile2 = QStringLiteral("17");
    FormularType form;
    form.setFlag(FormularType::kAusfuellen);
    g->Formular(form);
    FE2_01* s = form.FE21(1, 3);
    EXPECT_TRUE(s->istSelbstaendigeArbeit);
    EXPECT_EQ(s->Beteiligtenspalte[0].termingeschaefteBetrag, eur("300.00"));
    EXPECT_EQ(s->Beteiligtenspalte[0].termingeschaefteZeile, 17);
    const FE2Spalte& c = s->Beteiligtenspalte[1];
    EXPECT_EQ(c.zeile22Veraeusserungsgewinn, eur("25.00")) << "the kind's own suffix";
    EXPECT_EQ(c.kapitalkontoEndeWJ, eur("80.00")) << "the kind's own code";
    EXPECT_TRUE(c.termingeschaefteBetrag.isZero());
    EXPECT_EQ(c.termingeschaefteZeile, 0);
    EXPECT_FALSE(c.weitereFeststellungDrucken[0]);
}

TEST_F(Sonderregeln, TheAgriculturePageKeysTheKindOfProfitDetermination)
{
    const struct {
        unsigned art;
        bool bilanz, eur;
        int schluessel;
    } faelle[] = {{0, true, false, 2}, {0, false, false, 1}, {1, false, false, 3}, {1, false, true, 4},
                  {5, false, false, 6}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        GefLf01_ lf(4, 7, 1, 1);
        lf.gefeue1_ArtGewinnermittlung = f.art;
        lf.gefeue1_LuF_ArtGewinnermittlung_Bilanz = f.bilanz;
        lf.gefeue1_LuF_ArtGewinnermittlung_Eur = f.eur;
        lf.geflf1_GewinnSteuerjahr = eur("1000.00");
        lf.geflf1_AntragGewinn = true;
        lf.geflf1_AntragNachArt = 119;
        FormularType form;
        form.setFlag(FormularType::kAusfuellen);
        form.L1(1)->gewinnSteuerjahr = eur("10.00");
        EXPECT_EQ(lf.Formular(form), 1);
        EXPECT_EQ(form.L1(1)->artGewinnermittlung, f.schluessel);
        EXPECT_EQ(form.L1(1)->gewinnSteuerjahr, eur("1010.00")) << "the profit fields are added to";
        EXPECT_EQ(form.L3(1)->antragNachArt119, 1);
        EXPECT_EQ(form.L3(1)->antragNachArt120, 0);
        EXPECT_TRUE(form.GEF2(3)->anlageLandUndForstwirtschaft);
    }
    GefLf01_ lf(4, 7, 1, 1);
    FormularType est1d;
    est1d.setFlag(FormularType::kEST1D);
    EXPECT_EQ(lf.Formular(est1d), 0);
}

namespace {

/// One per-partner value table under its holder and profit kind, and the
/// partner array its first index keeps its rows in.
struct WerteDialogFall {
    const char* klasse;
    int art;
    const char* halterLink;
    const char* halterKlasse;
    const char* tabellenLink;
    int vari;
    EuroType* (*zeile)(Gef0004a_&);
    /// Fields 4 and 5 exclude each other.
    bool paar;
    /// The working copy is taken from the partners when the dialog opens.
    bool beimOeffnen;
};

} // namespace

TEST_F(Sonderregeln, TheValueTableDialogsShowEditWriteBackAndDeleteTheirPartnersRows)
{
    ASSERT_TRUE(ensureWidgetApp()) << "dialogs need a QApplication";
    const WerteDialogFall faelle[] = {
        {"Gef0028_", 400, "Gef0027_Ptr", "Gef0027_", "Gef0028_Ptr[0]", 4001,
         [](Gef0004a_& b) { return b.gef4a_FEVM1_GE.begin(); }, true, false},
        {"Gef0029_", 500, "Gef0048_Ptr", "Gef0048_", "Gef0029_Ptr", 5001,
         [](Gef0004a_& b) { return b.gef4a_FEVM4_FB.begin(); }, false, false},
        {"Gef0018_", 600, "Gef0017_Ptr", "Gef0017_", "Gef0018_Ptr[0]", 6001,
         [](Gef0004a_& b) { return b.gef4a_FE51_LF.begin(); }, false, true},
    };
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    MessageAnswers::setMode(MessageAnswers::Scripted);
    for (const WerteDialogFall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        b->gef4a_laufendeNummer = 2;
        Gef0040_* g = gewinnKnoten(st, f.art);
        DatenBase* h = kind<DatenBase>(g, f.halterLink, f.halterKlasse);
        auto* t = kind<GefBeteiligtenwerte>(h, f.tabellenLink, f.klasse);
        ASSERT_NE(t, nullptr);
        g->Set_U();
        h->Set_U();
        ASSERT_EQ(t->vari, f.vari);
        EuroType* za = f.zeile(*a);
        EuroType* zb = f.zeile(*b);
        za[0] = eur("11.00");
        zb[0] = eur("22.00");
        zb[5] = eur("3.00");
        t->calcIDundIndex(0);
        t->ladeWerte();
        t->Rechnung();
        // Values left in the fields by another partner shown earlier.
        t->betrag[0] = eur("99.00");
        t->betrag[5] = eur("98.00");
        if (f.beimOeffnen) {
            // Written into the partner after the load, and a running number
            // changed since: opening takes both from the partners.
            za[0] = eur("33.00");
            b->gef4a_laufendeNummer = 5;
        }
        const EuroType adam = f.beimOeffnen ? eur("33.00") : eur("11.00");
        {
            DialogDriver fahrer;
            ASSERT_NE(fahrer.open(t), nullptr) << qPrintable(fahrer.lastError());
            // Row 0's partner is shown as the dialog opens.
            EXPECT_EQ(t->betrag[0], adam);
            EXPECT_TRUE(t->betrag[5].isZero());
            ASSERT_TRUE(fahrer.selectRow(QStringLiteral("ListBox1"), 1)) << qPrintable(fahrer.lastError());
            EXPECT_EQ(t->betrag[0], eur("22.00"));
            EXPECT_EQ(t->betrag[5], eur("3.00"));
            ASSERT_TRUE(fahrer.edit(100, QStringLiteral("7,00"))) << qPrintable(fahrer.lastError());
            EXPECT_EQ(t->wert(0, b->gef4a_laufendeNummer), eur("7.00"));
            EXPECT_EQ(za[0], adam) << "nothing reaches the partners before OK";
            EXPECT_EQ(zb[0], eur("22.00"));
            MessageAnswers::clearTranscript();
            ASSERT_TRUE(fahrer.edit(104, QStringLiteral("5,00"))) << qPrintable(fahrer.lastError());
            if (f.paar) {
                // Field 5 holds 3.00: the field just entered is emptied.
                ASSERT_EQ(MessageAnswers::transcript().size(), 1);
                EXPECT_EQ(MessageAnswers::transcript().first().text,
                          QStringLiteral("Bitte nur positive oder negative Zugänge eintragen."));
                EXPECT_EQ(MessageAnswers::transcript().first().kind, QStringLiteral("rsError"));
                EXPECT_TRUE(t->betrag[4].isZero());
                EXPECT_TRUE(t->wert(4, b->gef4a_laufendeNummer).isZero());
            } else {
                EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
                EXPECT_EQ(t->wert(4, b->gef4a_laufendeNummer), eur("5.00"));
            }
            EXPECT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
            DialogDriver::processEvents();
        }
        // OK: every partner's row from the working copy.
        EXPECT_EQ(za[0], adam);
        EXPECT_EQ(zb[0], eur("7.00"));
        EXPECT_EQ(zb[4], f.paar ? EuroType() : eur("5.00"));
        EXPECT_EQ(zb[5], eur("3.00"));
        {
            DialogDriver fahrer;
            ASSERT_NE(fahrer.open(t), nullptr) << qPrintable(fahrer.lastError());
            MessageAnswers::clearTranscript();
            MessageAnswers::push(MessageAnswer::No);
            EXPECT_FALSE(fahrer.click(902));
            ASSERT_EQ(MessageAnswers::transcript().size(), 1);
            EXPECT_EQ(MessageAnswers::transcript().first().text,
                      QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"));
            EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Bestätigung"));
            EXPECT_EQ(zb[0], eur("7.00")) << "No keeps everything";
            MessageAnswers::push(MessageAnswer::Yes);
            fahrer.click(902);
            EXPECT_TRUE(za[0].isZero());
            EXPECT_TRUE(zb[0].isZero());
            EXPECT_TRUE(zb[5].isZero());
            t->Rechnung();
            EXPECT_TRUE(t->gefuellt.isZero());
            fahrer.closeAll();
            DialogDriver::processEvents();
        }
    }
    MessageAnswers::reset();
}

TEST_F(Sonderregeln, TheTwelveColumnTableIsStoredAndLoadedWithItsPartnersRows)
{
    // The twelve amounts are declared twice (plain and bound to their
    // dialog fields): each is stored once and loads back into its column.
    QByteArray gespeichert;
    {
        Steuer alt;
        Steuer::setCurrent(&alt);
        Gef_* eigene = wurzel;
        wurzel = dynamic_cast<Gef_*>(alt.moduleRoot(QStringLiteral("Gef_"), true));
        Gef0004a_* a = partner(1, "Adam");
        Gef0004a_* b = partner(2, "Berta");
        Gef0040_* g = gewinnKnoten(alt, 500);
        auto* f34a = kind<Gef0048_>(g, "Gef0048_Ptr", "Gef0048_");
        auto* t = kind<Gef0029_>(f34a, "Gef0029_Ptr", "Gef0029_");
        g->Set_U();
        f34a->Set_U();
        for (int j = 0; j < 12; ++j) {
            a->gef4a_FEVM4_FB[unsigned(j)] = EuroType(double(j + 1), 2);
            b->gef4a_FEVM4_FB[unsigned(j)] = EuroType(-100.0 * (j + 1), 2);
        }
        a->gef4a_FEVM4_FB[10] = eur("2.00");
        b->gef4a_FEVM4_FB[10] = eur("4.00");
        t->calcIDundIndex(0);
        t->ladeWerte();
        t->Rechnung();
        // Column by column |j + 1 − 100 (j + 1)| = 99 (j + 1) for the eleven
        // amount columns: 99 × (1 + … + 12 − 11) = 99 × 67 = 6,633.00; the
        // reasons 2 + 4 = 6 in column 10: 6,639.00.
        EXPECT_EQ(t->gefuellt, eur("6639.00"));
        t->zeigeZeile(1);
        gespeichert = CaseStore::serialize(&alt);
        wurzel = eigene;
        Steuer::setCurrent(&st);
    }
    AssertLog::clear();
    Steuer neu;
    Steuer::setCurrent(&neu);
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&neu, gespeichert, QStringLiteral("k.json"), &fehler)) << qPrintable(fehler);
    auto* t = dynamic_cast<Gef0029_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[2](500)\\Gef0048_\\Gef0029_")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->vari, 5001);
    EXPECT_EQ(t->m_ID, 500u);
    auto* g = dynamic_cast<Gef_*>(neu.moduleRoot(QStringLiteral("Gef_"), false));
    auto* liste = dynamic_cast<Gef0004_*>(g->Gef0004_Ptr)->Gef0004a_Arr;
    ASSERT_EQ(liste->Dim(), 2);
    auto* a = dynamic_cast<Gef0004a_*>(liste->Get(0));
    auto* b = dynamic_cast<Gef0004a_*>(liste->Get(1));
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(j);
        const EuroType ea = j == 10 ? eur("2.00") : EuroType(double(j + 1), 2);
        const EuroType eb = j == 10 ? eur("4.00") : EuroType(-100.0 * (j + 1), 2);
        EXPECT_EQ(a->gef4a_FEVM4_FB[unsigned(j)], ea);
        EXPECT_EQ(b->gef4a_FEVM4_FB[unsigned(j)], eb);
        // The load rebuilt the working copy from the partners.
        EXPECT_EQ(t->wert(j, 1), ea);
        EXPECT_EQ(t->wert(j, 2), eb);
    }
    EXPECT_EQ(t->gefuellt, eur("6639.00"));
    EXPECT_EQ(t->gef29_GrundNachversteuerung, 4) << "the last partner's reason";
    EXPECT_EQ(AssertCapture::logged(), 0);
    // The shown partner's amounts: each name once in the file, back in its
    // column after loading.
    EXPECT_EQ(gespeichert.count("\"gef29_Betrag[3]\""), 1);
    EXPECT_EQ(gespeichert.count("\"gef29_Betrag[11]\""), 1);
    EXPECT_EQ(t->betrag[3], eur("4.00"));
    EXPECT_EQ(t->betrag[11], eur("12.00"));
    Steuer::setCurrent(&st);
}

// The loss limitation (§ 15a), the taxation of retained profits (§ 34a) and
// the per-partner amount groups under a profit income kind: the Varianten
// the holders hand out, the fill marks by signed column totals, the resets
// of the partners' arrays, the reason mirrored in column 10, a § 15a node
// under another parent, and the FE 2 pages and the agriculture page of the
// profit income.

#include "arraydlist.h"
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
#include "steuer.h"
#include "testhilfe.h"
#include "varlist.h"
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

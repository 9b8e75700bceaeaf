// The pages of the foreign part: the FEAUS 1 runs of the sources with the
// lines entered by hand, the FEAUS 2 sections of the additions, states,
// findings and the family foundation sharing their pages and counter, and
// the FGAUS pages of the EST1D mode numbered on from the FGAUS count.

#include "formfall.h"
#include "auslandhilfe.h"
#include "testhilfe.h"

#include "einkbase.h"
#include "form.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0080.h"
#include "gef0086.h"
#include "registry.h"

#include <gtest/gtest.h>

namespace {

class AuslandSeiten : public FormFall {
protected:
    Gef0080_* knoten() { return auslandKnoten(wurzel); }
    template <class T>
    T* kind(DatenBase* eltern, DatenBase** link, const char* klasse)
    {
        return auslandKind<T>(eltern, link, klasse);
    }
    template <class T>
    static T* eintrag(DatenBase* liste)
    {
        return auslandEintrag<T>(liste);
    }
    /// n active partners numbered 1 to n.
    std::vector<Gef0004a_*> partner(int n)
    {
        std::vector<Gef0004a_*> v;
        for (int i = 1; i <= n; ++i)
            v.push_back(neu(unsigned(i)));
        return v;
    }
    /// The partner's distributed share of an item.
    static void anteil(Gef0004a_* b, unsigned code, const char* betrag)
    {
        b->Einkuenfte_Anteil_Liste.liste()->append(new Einkunft(code, eur(betrag), QString(), 0));
    }
    /// A merged table variable of the partner.
    static void setze(Gef0004a_* b, const QString& name, int wert) { b->addDynamic(name, DatenTyp::ofInt(wert)); }
    static void setze(Gef0004a_* b, const QString& name, const char* betrag)
    {
        b->addDynamic(name, DatenTyp::ofEuro(eur(betrag)));
    }
};

} // namespace

// ---- FEAUS 1 ------------------------------------------------------------------

TEST_F(AuslandSeiten, SourcesRunFivePartnersAPageAndListTheLinesEnteredByHand)
{
    auto p = partner(6);
    neu(9, false); // inactive: counted on the page, no column
    p[0]->gef4a_Anrede = QStringLiteral("Firma");
    p[0]->gef4a_Titel = QStringLiteral("Alpha GmbH");
    auto* quellen = kind<Gef0035_>(knoten(), &knoten()->Gef0035_Ptr, "Gef0035_");
    auto* q1 = eintrag<Gef0035a_>(quellen);
    auto* q2 = eintrag<Gef0035a_>(quellen);
    q1->gef35a_Land = QStringLiteral("Bitte auswählen..."); // no state chosen: no state text
    q1->gef35a_EKArt = QStringLiteral("Gewerbebetrieb");
    q1->gef35a2_anzurechnendeQuellensteuer = eur("600.00");
    q1->gef35a2_auslEinkuenfte = eur("1200.00"); // no table: partners get their item shares
    q2->gef35a_HerkunftTyp = HERKUNFT_ANDERER_STAAT;
    q2->gef35a_anderesLand = QStringLiteral("Atlantis");
    q2->gef35a_AntragAufAbzugP34cGestellt = true;
    kind<DatenBase>(q1, &q1->Gef0390_Ptr[2], "Gef0390_");
    kind<DatenBase>(q2, &q2->Gef0390_Ptr[0], "Gef0390_");
    kind<DatenBase>(q2, &q2->Gef0390_Ptr[2], "Gef0390_");
    const QString k1 = q1->getLbText(), k2 = q2->getLbText();
    // Source 1, table 3: partner 2 by hand (150), the others computed (90).
    for (auto* b : p)
        setze(b, QStringLiteral("gef390_GewinnBerechnet[3]_") + k1, "90.00");
    setze(p[1], QStringLiteral("gef390_manuellEingetragen[3]_") + k1, 1);
    setze(p[1], QStringLiteral("gef390_GewinnAbweichend[3]_") + k1, "150.00");
    // Source 2: partner 6 by hand in tables 3 and 1.
    setze(p[5], QStringLiteral("gef390_manuellEingetragen[3]_") + k2, 1);
    setze(p[5], QStringLiteral("gef390_manuellEingetragen[1]_") + k2, 1);
    setze(p[5], QStringLiteral("gef390_GewinnAbweichend[1]_") + k2, "7.00");
    // Source 1's foreign income without its table: 1200 / 6 = 200 each.
    for (auto* b : p)
        anteil(b, 260600000u + 100u, "200.00");

    FormularType form(FormularType::kAusfuellen);
    EXPECT_EQ(knoten()->Formular(form), 0);
    // Source 1: pages 1 and 2; source 2: pages 3 and 4; the counter ends at 4.
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEAUS1, 4);
    FEAUS1_01* s1 = form.FEAUS11(1, 3);
    FEAUS1_01* s2 = form.FEAUS11(2, 3);
    EXPECT_EQ(s1->anzahlBeteiligte, 7) << "the inactive partner is counted";
    EXPECT_EQ(s2->anzahlBeteiligte, 0);
    EXPECT_EQ(s1->Beteiligtenspalte[1].name, QStringLiteral("Alpha GmbH"));
    EXPECT_EQ(s1->Beteiligtenspalte[5].laufendeNummer, 5);
    EXPECT_EQ(s2->Beteiligtenspalte[1].laufendeNummer, 6);
    EXPECT_EQ(s1->Beteiligtenverzeichnis[6].laufendeNummer, 6);
    EXPECT_EQ(s1->Beteiligtenverzeichnis[6].zeile11, eur("90.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[2].zeile11, eur("150.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[3].zeile9, eur("200.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile11, eur("600.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[0].zeile9, eur("1200.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].staat, QString());
    EXPECT_EQ(s1->Beteiligtenspalte[0].einkunftsart[1], 1);
    EXPECT_EQ(s1->istGewerbebetrieb, 1);
    EXPECT_EQ(s2->Beteiligtenspalte[0].einkunftsart[1], 1) << "continuation pages keep the marks";
    EXPECT_EQ(s2->Beteiligtenspalte[0].zeile11, EuroType()) << "the amounts stay on the first page";
    EXPECT_EQ(s1->Beteiligtenspalte[0].antrag, QString());
    EXPECT_EQ(s1->Beteiligtenspalte[0].absatz, QStringLiteral("1"));
    FEAUS1_01* s3 = form.FEAUS11(3, 3);
    EXPECT_EQ(s3->Beteiligtenspalte[0].staat, QStringLiteral("Atlantis"));
    EXPECT_EQ(s3->Beteiligtenspalte[0].antrag, QStringLiteral("1"));
    EXPECT_EQ(s3->startseitennummer, 3);
    EXPECT_EQ(form.FEAUS11(4, 3)->Beteiligtenspalte[1].zeile9, eur("7.00"));
    // Lines 11 and 9 by hand, over both sources, on every page of the output.
    for (int seite = 1; seite <= 4; ++seite)
        EXPECT_EQ(form.FEAUS11(seite, 3)->zeilenreferenz, QStringLiteral("9, 11")) << seite;
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FEAUS11, 5, 3), nullptr);
}

TEST_F(AuslandSeiten, FiveActivePartnersFillOnePageAndTheNextSourceFollowsIt)
{
    partner(5);
    auto* quellen = kind<Gef0035_>(knoten(), &knoten()->Gef0035_Ptr, "Gef0035_");
    eintrag<Gef0035a_>(quellen);
    eintrag<Gef0035a_>(quellen);
    FormularType form(FormularType::kAusfuellen);
    form.GEF2(3)->Seitenzaehler.FEAUS1 = 2; // an earlier writer's pages
    knoten()->Formular(form);
    EXPECT_EQ(form.FEAUS11(3, 3)->Beteiligtenspalte[5].laufendeNummer, 5);
    EXPECT_EQ(form.FEAUS11(4, 3)->startseitennummer, 4);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEAUS1, 4) << "no empty page is counted";
    EXPECT_EQ(form.FEAUS11(3, 3)->zeilenreferenz, QString()) << "no line by hand: an empty list";
}

// ---- FEAUS 2: additions, states, findings, foundation --------------------------

TEST_F(AuslandSeiten, AdditionsStatesFindingsAndFoundationShareTheFeaus2Pages)
{
    auto p = partner(3);
    Gef0080_* k = knoten();
    auto* hinzu = kind<Gef0036_>(k, &k->Gef0036_Ptr, "Gef0036_");
    auto* h1 = eintrag<Gef0036a_>(hinzu);
    auto* h2 = eintrag<Gef0036a_>(hinzu);
    h1->gef36a_EKArt = QStringLiteral("Kapitalvermögen");
    h1->gef36a_Hinzurechnungsbetrag = eur("300.00");
    h2->gef36a_LBText = QStringLiteral("Bitte auswählen...");
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    auto* st1 = eintrag<Gef0086a_>(staaten);
    auto* st2 = eintrag<Gef0086a_>(staaten);
    st1->gef86a_EKArt = QStringLiteral("Kapitalvermögen");
    st1->gef86a_LBText = QStringLiteral("Schweiz");
    st1->gef86a_laufendeEinkuenfte = eur("900.00");
    kind<Gef0093b_>(st1, &st1->Gef0093b_Ptr, "Gef0093b_")->gef93b_posLaufendeEinkuenfte = eur("5.00");
    st2->gef86a_LBText = QStringLiteral("Norwegen"); // a state without values
    auto* f = kind<Gef0037_>(staaten, &staaten->Gef0037_Ptr, "Gef0037_");
    // Row 1 is empty, so row 2 is the second counted row: 685600000 + 10000.
    f->gef37_weitereFeststellungenText[0] = QStringLiteral("A");
    f->gef37_weitereFeststellungenText[2] = QStringLiteral("C");
    f->gef37_weitereFeststellungenDrucken[2] = true;
    f->gef37_weitereFeststellungenBetrag[2] = eur("30.00");
    auto* stiftung = kind<Gef0089_>(k, &k->Gef0089_Ptr, "Gef0089_");
    stiftung->gef89_Bezeichnung = QStringLiteral("Stiftung");
    stiftung->gef89_Steuernummer = QStringLiteral("1234567890123");
    stiftung->gef89_anzSteuernAbs3 = eur("300.00");
    const char* drittel[3] = {"100.00", "100.00", "100.00"};
    const char* a2a[3] = {"600.00", "400.00", "0.00"};
    for (int i = 0; i < 3; ++i) {
        anteil(p[i], 660600000u + 10000u + 100u, "11.00"); // addition 2
        anteil(p[i], 675600000u + 600u, a2a[i]);            // state 1
        anteil(p[i], 685610000u, "10.00");                   // findings row 2
        anteil(p[i], 655200000u, drittel[i]);                // foundation § 12 (3)
    }
    setze(p[0], QStringLiteral("gef590_GewinnBerechnet[1]_") + st1->getLbName(), "300.00");
    setze(p[1], QStringLiteral("gef590_manuellEingetragen[3]_") + st1->getLbName(), 1);
    setze(p[1], QStringLiteral("gef590_GewinnAbweichend[3]_") + st1->getLbName(), "8.00");

    FormularType form(FormularType::kAusfuellen);
    wurzel->Gef0080_Ptr->FormularAll(form);
    FEAUS2_01* s1 = form.FEAUS21(1, 3);
    FEAUS2_01* s2 = form.FEAUS21(2, 3);
    FEAUS2_01* s3 = form.FEAUS21(3, 3);
    // Additions on pages 1 and 2; state 1 beside addition 1; state 2 on page 3.
    EXPECT_EQ(s1->Beteiligtenspalte[0].hinzurechnungsbetrag, eur("300.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].hinzurechnungEinkunftsart[3], 1);
    EXPECT_EQ(s2->Beteiligtenspalte[0].hinzurechnungStaat, QString());
    EXPECT_EQ(s2->Beteiligtenspalte[3].hinzurechnungsbetrag, eur("11.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].laufendeEinkuenfte, eur("900.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].staatEinkunftsart[3], 1);
    EXPECT_EQ(s1->Beteiligtenspalte[2].staatEinkunftsart[3], 1);
    EXPECT_EQ(s1->Beteiligtenspalte[1].laufendeEinkuenfte, eur("300.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[2].ausserordentlicheEinkuenfte, eur("8.00"));
    // Column 0 sums the partners' amounts: 600 + 400 + 0, whatever the line holds.
    EXPECT_EQ(s1->Beteiligtenspalte[0].posLaufendeEinkuenfteP2a, eur("1000.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[0].posLaufendeEinkuenfteP2a, eur("1000.00"));
    EXPECT_EQ(s3->Beteiligtenspalte[0].staatP2aAbs1, QStringLiteral("Norwegen"));
    EXPECT_EQ(s3->Beteiligtenspalte[0].laufendeEinkuenfte, EuroType());
    EXPECT_EQ(s3->Beteiligtenspalte[3].laufendeNummer, 3);
    // Findings on page 1: the row's own code, the mark set.
    EXPECT_EQ(s1->feststellungenKennzeichen, 1);
    EXPECT_EQ(s1->Beteiligtenspalte[0].weitereFeststellungBetrag[2], eur("30.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[1].weitereFeststellungBetrag[2], eur("10.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[1].weitereFeststellungBetrag[1], EuroType());
    // The foundation beside the first addition: its own values and shares.
    EXPECT_EQ(s1->Beteiligtenspalte[0].stiftungSteuernummer, QStringLiteral("1234567890123"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].stiftungSteuernP12Abs3, eur("300.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[3].stiftungSteuernP12Abs3, eur("100.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[1].stiftungEinkuenfte, EuroType());
    EXPECT_EQ(s1->Beteiligtenspalte[0].hinzurechnungsbetrag, eur("300.00")) << "the addition is untouched";
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEAUS2, 3);
}

TEST_F(AuslandSeiten, SevenPartnersPutTheFoundationOnTwoCountedPages)
{
    partner(7);
    auto* stiftung = kind<Gef0089_>(knoten(), &knoten()->Gef0089_Ptr, "Gef0089_");
    stiftung->gef89_Einkuenfte = eur("70.00");
    FormularType form(FormularType::kAusfuellen);
    stiftung->Formular(form);
    EXPECT_EQ(form.FEAUS21(1, 3)->Beteiligtenspalte[0].stiftungEinkuenfte, eur("70.00"));
    EXPECT_EQ(form.FEAUS21(2, 3)->Beteiligtenspalte[2].laufendeNummer, 7);
    EXPECT_EQ(form.FEAUS21(1, 3)->Beteiligtenverzeichnis[7].laufendeNummer, 7);
    EXPECT_EQ(form.FEAUS21(2, 3)->Beteiligtenspalte[0].stiftungEinkuenfte, EuroType());
    // Pages filled only by the foundation are counted too.
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEAUS2, 2);
}

// ---- EST1D mode ---------------------------------------------------------------

TEST_F(AuslandSeiten, Est1dPagesFollowTheFgausCount)
{
    partner(2);
    Gef0080_* k = knoten();
    auto* quellen = kind<Gef0035_>(k, &k->Gef0035_Ptr, "Gef0035_");
    eintrag<Gef0035a_>(quellen)->gef35a_EKArt = QStringLiteral("Vermietung und Verpachtung");
    eintrag<Gef0035a_>(quellen)->gef35a2_auslEinkuenfte = eur("50.00");
    auto* hinzu = kind<Gef0036_>(k, &k->Gef0036_Ptr, "Gef0036_");
    eintrag<Gef0036a_>(hinzu)->gef36a_Hinzurechnungsbetrag = eur("70.00");
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    eintrag<Gef0086a_>(staaten)->gef86a_LBText = QStringLiteral("Schweiz");
    eintrag<Gef0086a_>(staaten)->gef86a_EKArt = QStringLiteral("Gewerbebetrieb");
    auto* f = kind<Gef0037_>(staaten, &staaten->Gef0037_Ptr, "Gef0037_");
    f->gef37_weitereFeststellungenText[3] = QStringLiteral("nicht gedruckt");
    f->gef37_weitereFeststellungenText[0] = QStringLiteral("A");
    auto* stiftung = kind<Gef0089_>(k, &k->Gef0089_Ptr, "Gef0089_");
    stiftung->gef89_Bezeichnung = QStringLiteral("S");
    stiftung->gef89_Finanzamt = QStringLiteral("FA");
    stiftung->gef89_Steuernummer = QStringLiteral("12");

    FormularType form(FormularType::kEST1D);
    form.EST1D2(3)->seitenzaehlerFGAUS = 4;
    k->FormularAll(form);
    // Sources 5 and 6, the addition 7, the states 8 and 9 with the findings
    // on 8, the foundation 10.
    EXPECT_EQ(form.FGAUS1(5, 3)->einkunftsart[0] + form.FGAUS1(5, 3)->einkunftsart[1] +
                  form.FGAUS1(5, 3)->einkunftsart[2],
              0);
    EXPECT_EQ(form.FGAUS1(6, 3)->auslEinkuenfte, eur("50.00"));
    EXPECT_EQ(form.FGAUS1(7, 3)->hinzurechnungsbetrag, eur("70.00"));
    EXPECT_EQ(form.FGAUS2(7, 3)->steuernummer, form.FGAUS1(7, 3)->steuernummer);
    EXPECT_EQ(form.FGAUS1(8, 3)->staat, QStringLiteral("Schweiz"));
    EXPECT_EQ(form.FGAUS2(9, 3)->einkunftsart[1], 1);
    EXPECT_EQ(form.FGAUS2(8, 3)->weitereFeststellungText[0], QStringLiteral("A"));
    EXPECT_EQ(form.FGAUS2(8, 3)->weitereFeststellungText[3], QString());
    EXPECT_EQ(form.FGAUS1(10, 3)->stiftungText, QStringLiteral("S, FA, 12"));
    EXPECT_EQ(form.EST1D2(3)->seitenzaehlerFGAUS, 10);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEAUS2, 0) << "no GEF_02 counter is touched";
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FEAUS21, 1, 3), nullptr);
}

TEST_F(AuslandSeiten, Est1dFindingsWithoutStatesGoOntoPageOne)
{
    auto* staaten = kind<Gef0086_>(knoten(), &knoten()->Gef0086_Ptr, "Gef0086_");
    kind<Gef0037_>(staaten, &staaten->Gef0037_Ptr, "Gef0037_")->gef37_weitereFeststellungenBetrag[1] = eur("4.00");
    FormularType form(FormularType::kEST1D);
    staaten->Formular(form);
    EXPECT_EQ(form.FGAUS2(1, 3)->weitereFeststellungBetrag[1], eur("4.00"));
    EXPECT_EQ(form.EST1D2(3)->seitenzaehlerFGAUS, 1);
    // FEAUS mode without an active partner: no page, not even a head.
    FormularType feaus(FormularType::kAusfuellen);
    staaten->Formular(feaus);
    EXPECT_EQ(feaus.findeSeite(FormSeitenArt::FEAUS21, 1, 3), nullptr);
}

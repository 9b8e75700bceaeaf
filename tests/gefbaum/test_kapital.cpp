// Capital income: the list's totals and items, the sources with their
// conversions and view, the categories and their table rows, the withholding
// taxes by country, the kind node and the FE-KAP output.

#include "testhilfe.h"
#include "wurzelfall.h"

#include "archive.h"
#include "form.h"
#include "formkap.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0030.h"
#include "gefbaum.h"
#include "gefkv03.h"
#include "gefkv07.h"
#include "gefkvkategorie.h"
#include "gefverteilung.h"
#include "logging.h"
#include "varread.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class Kapital : public WurzelFall {
protected:
    void SetUp() override
    {
        WurzelFall::SetUp();
        liste = dynamic_cast<GefKv03_*>(wurzel->GetDB(QStringLiteral("GefKv03_"), true));
        ASSERT_NE(liste, nullptr);
    }
    /// Partners 1.. with the given quotas.
    void partner(std::initializer_list<double> anteile)
    {
        auto* l = new Gef0004_(4, 7, 1, 1);
        l->SetConnectionWithClear(wurzel, &wurzel->Gef0004_Ptr, 0, 3);
        l->Creat();
        unsigned n = 0;
        for (double a : anteile) {
            Gef0004a_* b = Gef0004a_::New();
            b->gef4a_laufendeNummer = ++n;
            b->gef4a_ListBoxName = QStringLiteral("Beteiligter %1").arg(n);
            b->Berechneter_Anteil = a;
            l->Gef0004a_Arr->append(b);
        }
    }
    Gef0004a_* beteiligter(int i)
    {
        return dynamic_cast<Gef0004a_*>(dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr)->Gef0004a_Arr->Get(i));
    }
    GefKv03a_* quelle()
    {
        liste->Creat();
        return dynamic_cast<GefKv03a_*>(liste->GefKv03a_Arr->appendNew());
    }
    /// The table of category k + 1 of a category class, with its amount.
    GefVerteilungstabelle* tabelle(GefKv03a_* q, const char* kategorie, const char* klasse, int k,
                                   const char* betrag = nullptr)
    {
        auto* t = dynamic_cast<GefVerteilungstabelle*>(
            q->GetDB(QStringLiteral("%1\\%2[%3](%4)").arg(QLatin1String(kategorie), QLatin1String(klasse)).arg(k).arg(k + 1),
                     true));
        if (t && betrag)
            t->Verteilungsbetrag = eur(betrag);
        return t;
    }
    void rechne() { liste->UpdateAll(0); }

    GefKv03_* liste = nullptr;
};

} // namespace

TEST_F(Kapital, TheListAddsTheSourcesUpIntoLinesAndSections)
{
    GefKv03a_* a = quelle();
    GefKv03a_* b = quelle();
    // Certificates 100 and 50; b marks capital income as corrected with a
    // corrected amount of 0: the corrected total 0 falls back to 150.
    a->stb[0] = eur("100.00");
    b->stb[0] = eur("50.00");
    b->abweichend[0] = true;
    a->veraeusserung[0] = QStringLiteral("A");
    liste->Get_U();
    EXPECT_EQ(liste->gefkv03_KEmitSteuer[0], eur("150.00"));
    EXPECT_TRUE(liste->gefkv03_KEmitSteuerKB[0].isZero());
    EXPECT_EQ(liste->gefkv03_korrigierterBertrag[0], 1);
    EXPECT_EQ(liste->v(0), eur("150.00"));
    // Joined texts keep their empty parts.
    EXPECT_EQ(liste->gefkv03_KEohneSteuerTxt[0], QStringLiteral("A, "));

    // 1000 income, 200 and 300 losses (elements 5 and 6), domestic untaxed
    // 50: 1000 − 200 − 300 + 50 = 550.
    a->stb[0] = eur("1000.00");
    b->stb[0] = EuroType();
    a->stb[3] = eur("200.00");
    a->stb[4] = eur("300.00");
    a->keinStabzug[0] = eur("50.00");
    b->tarif[0] = eur("7.00"); // line 16: the additions
    liste->Get_U();
    EXPECT_EQ(liste->EinkuenfteKV, eur("550.00"));
    EXPECT_EQ(liste->EinkuenfteKVTarif, eur("7.00"));
    EXPECT_EQ(liste->gefkv03_KEtarifSteuer[2], eur("7.00"));
}

TEST_F(Kapital, ItemsAreThoseNotZeroWithTheClosingItemAndTheNodeAddsHeaders)
{
    // An empty list publishes nothing, not even the closing item.
    liste->Get_U();
    liste->updateEinkuenfte();
    EXPECT_TRUE(liste->einkuenfte->isEmpty());
    // Only the ZIV amount: its item and the closing item, both with flag 1.
    GefKv03a_* a = quelle();
    a->gefkv3a_ZIV = eur("35.00");
    liste->Get_U();
    liste->updateEinkuenfte();
    ASSERT_EQ(liste->einkuenfte->size(), 2);
    EXPECT_EQ(liste->einkuenfte->at(0)->id, 284050000u);
    EXPECT_EQ(liste->einkuenfte->at(0)->flag, 1);
    EXPECT_EQ(liste->einkuenfte->at(1)->id, 200000000u);
    EXPECT_EQ(liste->einkuenfte->at(1)->flag, 1);

    Gef0030_ knoten(4, 7, 1, 1);
    knoten.updateEinkuenfte();
    EXPECT_TRUE(knoten.einkuenfte->isEmpty()) << "without the link no items";
    knoten.gef30_EinkuenfteKV = eur("1.00");
    knoten.Get_U();
    EXPECT_EQ(knoten.gef30_EinkuenfteKV, eur("1.00")) << "without the link the values stay";
    knoten.GefKv03_Ptr = liste;
    knoten.updateEinkuenfte();
    // Seven headers, the ZIV item and the total.
    ASSERT_EQ(knoten.einkuenfte->size(), 9);
    EXPECT_EQ(knoten.einkuenfte->at(0)->id, 270000000u);
    EXPECT_EQ(knoten.einkuenfte->at(5)->id, 284000000u);
    EXPECT_EQ(knoten.einkuenfte->at(6)->id, 284050000u);
    EXPECT_EQ(knoten.einkuenfte->at(7)->id, 285000000u);
    EXPECT_EQ(knoten.einkuenfte->at(8)->id, 200000000u);
    knoten.gef30_hat_P15a = true;
    knoten.Rechnung();
    EXPECT_FALSE(knoten.gef30_hat_P15a);
    knoten.GefKv03_Ptr = nullptr;
}

TEST_F(Kapital, CategoriesNumberCollectAndChooseTheCorrectedAmount)
{
    partner({0.5, 0.5});
    GefKv03a_* q = quelle();
    GefVerteilungstabelle* t = tabelle(q, "GefKv11_", "Gef0493_", 0, "100.00");
    ASSERT_NE(t, nullptr);
    t->Abweichend = true;
    t->VerteilungsbetragAbweichend = eur("80.00");
    rechne();
    auto* k11 = dynamic_cast<GefKvKategorie*>(q->GefKv11_Ptr);
    EXPECT_EQ(t->vari, 201);
    EXPECT_EQ(k11->verteilung[0], eur("80.00"));
    EXPECT_EQ(q->verteilung[0], eur("80.00"));
    EXPECT_EQ(liste->gefkv03_KEVerteilung[0], eur("80.00"));
    // Flag off: the certificate amount is distributed, the corrected one goes.
    t->Abweichend = false;
    rechne();
    EXPECT_EQ(k11->verteilung[0], eur("100.00"));
    EXPECT_TRUE(k11->korrigiert[0].isZero());
    // A category without its table has nothing entered, in GefKv11_ as in
    // the others (the values do not linger from an earlier table).
    delete t;
    rechne();
    EXPECT_TRUE(k11->betrag[0].isZero());
    EXPECT_FALSE(k11->abweichend[0]);
    EXPECT_TRUE(liste->gefkv03_KEmitSteuer[0].isZero());

    // A table in link 7 is numbered 208; a variant of 300 or more is logged.
    GefVerteilungstabelle* t7 = tabelle(q, "GefKv11_", "Gef0493_", 7);
    k11->Set_U();
    EXPECT_EQ(t7->vari, 208);
    k11->vari = 300;
    k11->Set_U();
    EXPECT_EQ(AssertLog::count(QStringLiteral("vari < 300 Variante nicht korrekt gesetzt: Gef0493")), 1);
    EXPECT_EQ(t7->vari, 308);
    k11->vari = 200;

    // GefKv14_: the ZIV amount is the sum of the withholding taxes by state.
    auto* k07 = dynamic_cast<GefKv07_*>(q->GetDB(QStringLiteral("GefKv14_\\GefKv07_"), true));
    ASSERT_NE(k07, nullptr);
    EXPECT_EQ(k07->gefkv7_TableData.getNumRows(), 1);
    k07->gefkv7_TableData.appendZeilen(1);
    k07->gefkv7_TableData.data(0, 2).setEuro(eur("20.00"));
    k07->gefkv7_TableData.data(1, 2).setEuro(eur("15.00"));
    k07->gefkv7_TableData.Rechnung();
    rechne();
    EXPECT_EQ(q->gefkv3a_ZIV, eur("35.00"));
    EXPECT_EQ(liste->SteuerZIV, eur("35.00"));
}

TEST_F(Kapital, RowBuildersHandThePartnersTheirValuesUnderTheSourcesKey)
{
    partner({0.5, 0.5});
    GefKv03a_* q = quelle();
    const QString lb = q->getLbText();
    EXPECT_EQ(lb, QStringLiteral("LB(%1)").arg(q->getUniqueLb()));
    GefVerteilungstabelle* t = tabelle(q, "GefKv11_", "Gef0493_", 0, "100.00");
    rechne();
    t->requestTableEntrys(0);
    t->tabellenDaten.data(1, 3).setInt(1);
    t->tabellenDaten.data(1, 4).setEuro(eur("70.00"));
    t->Rechnung();
    t->requestTableEntrys(1);
    EXPECT_EQ(getVarEuro(beteiligter(0), QStringLiteral("gef493_GewinnBerechnet[1]_") + lb), eur("30.00"));
    EXPECT_EQ(getVarInt(beteiligter(1), QStringLiteral("gef493_manuellEingetragen[1]_") + lb), 1);
    EXPECT_EQ(getVarEuro(beteiligter(1), QStringLiteral("gef493_GewinnAbweichend[1]_") + lb), eur("70.00"));
    // A second source keeps a separate set of values.
    GefKv03a_* q2 = quelle();
    GefVerteilungstabelle* u = tabelle(q2, "GefKv14_", "Gef0490_", 8, "9.00");
    rechne();
    u->requestTableEntrys(0);
    u->Rechnung();
    u->requestTableEntrys(1);
    EXPECT_EQ(getVarEuro(beteiligter(0), QStringLiteral("gef490_GewinnBerechnet[9]_") + q2->getLbText()),
              eur("4.50"));
    EXPECT_EQ(AssertLog::entries().size(), 0) << "code 138 is GefKv14_'s ninth category";
    // After a reset every partner drops the values of that table.
    t->resetTabelle(0);
    EXPECT_EQ(beteiligter(1)->getVar(QStringLiteral("gef493_manuellEingetragen[1]_") + lb), nullptr);
    EXPECT_NE(beteiligter(0)->getVar(QStringLiteral("gef490_GewinnBerechnet[9]_") + q2->getLbText()), nullptr);
    // A code outside the class's range is logged and lays nothing.
    auto* k11 = dynamic_cast<GefKvKategorie*>(q->GefKv11_Ptr);
    k11->createEntrys(145, 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("was >= GEF_ERTRAG_BASIS && was <= GEF_ERTRAG_NA_VERLUSTE_AUS_AKTIEN")), 1);
    EXPECT_EQ(k11->getSpaltenNamen(2).at(3), QStringLiteral("gef493_GewinnBerechnet[2]"));
}

TEST_F(Kapital, OlderSourcesMoveTheirAmountsIntoTheCategoriesTables)
{
    partner({1.0});
    struct Fall {
        unsigned long version;
        bool tabellen;
    };
    for (const Fall f : {Fall{57000, true}, Fall{57100, false}, Fall{57400, false}}) {
        SCOPED_TRACE(f.version);
        GefKv03a_* q = quelle();
        q->steuer[1] = eur("5.50"); // only the solidarity surcharge
        q->abweichend[0] = true;     // capital income 0, but corrected
        q->kb[0] = eur("12.00");
        q->keinStabzug[5] = eur("3.00");
        q->veraeusserung[0] = QStringLiteral("Verkäufer");
        q->veraeusserung[1] = QStringLiteral("FA Bremen");
        RS_Archive ar(f.version, 0, QJsonObject(), QJsonArray(), QString());
        q->ioUpdate(f.version, ar, liste);
        EXPECT_EQ(q->vari, f.version < 57337 ? 200 : 0);
        auto* soli = dynamic_cast<GefVerteilungstabelle*>(q->GetDB(QStringLiteral("GefKv14_\\Gef0490_[1]"), false));
        if (!f.tabellen) {
            EXPECT_EQ(q->GefKv14_Ptr, nullptr);
            continue;
        }
        ASSERT_NE(soli, nullptr);
        EXPECT_EQ(soli->vari, 202);
        EXPECT_EQ(soli->GetVariante(), 2);
        EXPECT_EQ(soli->Verteilungsbetrag, eur("5.50"));
        EXPECT_EQ(q->GetDB(QStringLiteral("GefKv14_\\Gef0490_[0]"), false), nullptr);
        auto* kap = dynamic_cast<GefVerteilungstabelle*>(q->GetDB(QStringLiteral("GefKv11_\\Gef0493_[0]"), false));
        ASSERT_NE(kap, nullptr);
        EXPECT_TRUE(kap->Verteilungsbetrag.isZero());
        EXPECT_TRUE(kap->Abweichend);
        EXPECT_EQ(kap->VerteilungsbetragAbweichend, eur("12.00"));
        // The seller's texts go with the category, the tax office as well,
        // although the seller's row 7 holds no amount.
        auto* k12 = dynamic_cast<GefKvKategorie*>(q->GefKv12_Ptr);
        ASSERT_NE(k12, nullptr);
        EXPECT_EQ(k12->Veraeusserung[0], QStringLiteral("Verkäufer"));
        EXPECT_EQ(k12->Veraeusserung[1], QStringLiteral("FA Bremen"));
        q->Get_U();
        EXPECT_EQ(q->veraeusserung[1], QStringLiteral("FA Bremen"));
        EXPECT_EQ(dynamic_cast<GefKvKategorie*>(q->GefKv14_Ptr)->vari, 200);
    }
}

TEST_F(Kapital, TheViewShowsAndWritesBackTheFamilyFoundation)
{
    GefKv03a_* q = quelle();
    q->gefkv3a_FamStiftBezeichnung = QStringLiteral("Stiftung A");
    q->gefkv3a_Bezeichnung = QStringLiteral("Bank");
    auto* v = dynamic_cast<GefKv03a6_*>(q->GetDB(QStringLiteral("GefKv03a6_"), true));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ViewNo(), 15306u);
    EXPECT_EQ(v->className(), QStringLiteral("GefKv03a6_"));
    EXPECT_EQ(v->getLbText(), q->getLbText());
    EXPECT_EQ(v->gefkv3a_FamStiftBezeichnung, QStringLiteral("Stiftung A"));
    // An edit of the view goes back into the source, its own variables only.
    v->gefkv3a_EinkuenfteMitEKS = eur("40.00");
    v->gefkv3a_Bezeichnung = QStringLiteral("anders");
    v->Set(0);
    EXPECT_EQ(q->gefkv3a_EinkuenfteMitEKS, eur("40.00"));
    EXPECT_EQ(q->gefkv3a_Bezeichnung, QStringLiteral("Bank"));
    EXPECT_EQ(q->className(), QStringLiteral("GefKv03a_"));
    // Sources that differ in the variant only are equal.
    GefKv03a_* r = quelle();
    r->copy(r, q);
    r->vari = 7;
    EXPECT_TRUE(q->IstGleich(r));
    EXPECT_TRUE(q->getWhisperList(QStringLiteral("gefkv3a_Bezeichnung")).isEmpty());
}

TEST_F(Kapital, WithholdingTaxesTakeTheStatesCurrentNames)
{
    GefKv07_ t(4, 7, 1, 1);
    t.gefkv7_TableData.data(0, 0).setString(QStringLiteral("Swasiland"));
    t.gefkv7_TableData.data(0, 2).setEuro(eur("3.00"));
    RS_Archive ar(57400, 0, QJsonObject(), QJsonArray(), QString());
    t.ioUpdate(57400, ar, nullptr);
    EXPECT_EQ(t.gefkv7_TableData.data(0, 0).toString(), QStringLiteral("Eswatini"));
    EXPECT_EQ(t.gefkv7_TableData.getSum(2), eur("3.00"));
    t.Clear(1);
    EXPECT_EQ(t.gefkv7_TableData.getNumRows(), 1);
    EXPECT_TRUE(t.gefkv7_TableData.getSum(2).isZero());
}

TEST_F(Kapital, FekapSectionsPartnerSumsAndTheManualLines)
{
    partner({0.5, 0.5});
    GefKv03a_* a = quelle();
    GefKv03a_* b = quelle();
    // Line 9 in both sources, 100.00 and 40.00; line 14 a loss of 140.00 in
    // source b: the section's total 140.00 − 140.00 cancels out, and the
    // section is output all the same.
    tabelle(a, "GefKv12_", "Gef0491_", 0, "100.00");
    GefVerteilungstabelle* b9 = tabelle(b, "GefKv12_", "Gef0491_", 0, "40.00");
    tabelle(b, "GefKv12_", "Gef0491_", 5, "-140.00");
    rechne();
    for (GefKv03a_* q : {a, b})
        for (int k : {0, 5})
            if (auto* t = dynamic_cast<GefVerteilungstabelle*>(
                    dynamic_cast<GefKvKategorie*>(q->GefKv12_Ptr)->tabelle(k))) {
                t->requestTableEntrys(0);
                t->Rechnung();
                t->requestTableEntrys(1);
            }
    // Partner 2's line 9 of source b by hand: 30.00.
    b9->tabellenDaten.data(1, 3).setInt(1);
    b9->tabellenDaten.data(1, 4).setEuro(eur("30.00"));
    b9->Rechnung();
    b9->requestTableEntrys(1);
    rechne();
    EXPECT_TRUE(liste->EinkuenfteKVohneSteuer.isZero());

    FormularType form(FormularType::kAusfuellen);
    EXPECT_EQ(liste->Formular(form), 0);
    FEKAP_01* s = form.FEKAP1(1, 3);
    // Partner 2 has 30.00 of source b's 40.00 by hand, partner 1 the rest:
    // partner 1 50.00 + 10.00, partner 2 50.00 + 30.00.
    EXPECT_EQ(s->Beteiligtenspalte[1].zeile9, eur("60.00"));
    EXPECT_EQ(s->Beteiligtenspalte[2].zeile9, eur("80.00"));
    EXPECT_EQ(s->Beteiligtenspalte[0].zeile9, eur("140.00"));
    EXPECT_EQ(s->Beteiligtenspalte[0].zeile14, eur("-140.00"));
    EXPECT_EQ(s->Beteiligtenspalte[1].zeile14, eur("-70.00"));
    EXPECT_EQ(s->zeilenreferenz, QStringLiteral("9"));
    EXPECT_EQ(s->seitennummer, QStringLiteral("1"));
    EXPECT_EQ(liste->form_gefkv3_FormArtNr, 1u);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEKAP, 1);
    // Sections without any amount stay empty.
    EXPECT_TRUE(s->Beteiligtenspalte[1].zeile4.isZero());

    // EST1D mode: result 1.
    FormularType est(FormularType::kEST1D);
    EXPECT_EQ(liste->Formular(est), 1);
    // No active partner: no page is begun, and none is asked for at the end.
    beteiligter(0)->gef4a_isAktiv = false;
    beteiligter(1)->gef4a_isAktiv = false;
    FormularType leer(FormularType::kAusfuellen);
    liste->form_gefkv3_FormArtNr = 0;
    EXPECT_EQ(liste->Formular(leer), 0);
    EXPECT_FALSE(leer.isSeiteBelegt(2310, 1, 3));
    EXPECT_FALSE(leer.isSeiteBelegt(2310, 0, 3));
    EXPECT_EQ(liste->form_gefkv3_FormArtNr, 0u);
}

TEST_F(Kapital, TheCreditableTaxesAddIntoTheSamePages)
{
    partner({0.5, 0.5});
    FormularType form(FormularType::kAusfuellen);
    form.FEKAP1(1, 3)->Beteiligtenspalte[1].zeile25Kapitalertragsteuer = eur("10.00");
    KapAnrechnung gesamt{eur("4.00"), eur("0.22"), EuroType(), eur("1.00")};
    fekapAnrechnungAusgeben(form, liste, gesamt, [](Gef0004a_& b) {
        return KapAnrechnung{eur("2.00"), EuroType(), EuroType(), b.gef4a_laufendeNummer == 2 ? eur("0.50") : EuroType()};
    });
    FEKAP_01* s = form.FEKAP1(1, 3);
    // Added to what the capital-income output wrote: 10.00 + 2.00.
    EXPECT_EQ(s->Beteiligtenspalte[1].zeile25Kapitalertragsteuer, eur("12.00"));
    EXPECT_EQ(s->Beteiligtenspalte[0].zeile26Solidaritaetszuschlag, eur("0.22"));
    EXPECT_EQ(s->Beteiligtenverzeichnis[2].zivQuellensteuer, eur("0.50"));
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEKAP, 1);
}

// The sub-forms of a profit income kind on their real classes under a real
// node: the partial-income amounts and their 40 % parts, the sale-gain
// computation with its corrections, the findings' normalisation, the
// trade-tax form's table numbering and row builder, the per-partner item
// amounts' decoding and slots, the agriculture split and its roundings, the
// remuneration tables' slots and fill indicators, the item list of a trade
// kind with every sub-form filled, the previous-year takeover of the
// findings rows, the conversions at their version boundaries and the
// agriculture pages.

#include "archive.h"
#include "arraydlist.h"
#include "einkbase.h"
#include "form.h"
#include "form_seiten.h"
#include "formfall.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0022.h"
#include "gef0024.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0046.h"
#include "gef0047.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "gefunterform.h"
#include "gefverteilung.h"
#include "kindaufbau.h"
#include "logging.h"
#include "steuer.h"
#include "testhilfe.h"
#include "varlist.h"
#include "varread.h"
#include "wurzelfall.h"

namespace {

class Unterformen : public WurzelFall {
protected:
    Gef0040_* knoten(int art) { return gewinnKnoten(st, art); }
    template <class T>
    T* kind(DatenBase* halter, const char* link, const char* klasse)
    {
        Variable* v = halter->getVar(QLatin1String(link));
        return v ? dynamic_cast<T*>(holeOderErzeuge(halter, v->value().linkSlot(), QLatin1String(klasse))) : nullptr;
    }
    Gef0004a_* partner(unsigned nr, const char* name)
    {
        auto* l = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        if (!l->Gef0004a_Arr)
            l->Creat();
        auto* b = dynamic_cast<Gef0004a_*>(l->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nr;
        b->gef4a_ListBoxName = QLatin1String(name);
        b->gef4a_Name = QLatin1String(name);
        b->gef4a_isAktiv = true;
        return b;
    }
};

struct Posten {
    unsigned id;
    QString text;
    EuroType betrag;
    int flag;
    bool operator==(const Posten& o) const
    {
        return id == o.id && text == o.text && betrag == o.betrag && flag == o.flag;
    }
};
void PrintTo(const Posten& p, std::ostream* os)
{
    *os << p.id << " \"" << p.text.toStdString() << "\" " << p.betrag.toString().toStdString() << " 0x" << std::hex
        << p.flag;
}

} // namespace

TEST_F(Unterformen, PartialIncomePartsAndTheirFortyPercent)
{
    Gef0040_* g = knoten(400);
    auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
    ASSERT_NE(e46, nullptr);
    g->initForNaviTree();
    EXPECT_EQ(e46->vari, 4006);
    // Without the flag an entered part apart from the key goes; 40 % of
    // 1,001.00 is 400.40, rounded down to 400.00 for the form.
    e46->gef46_VAGewinneHEV[0] = eur("1001.00");
    e46->gef46_VAGewinneHEV[2] = eur("300.00");
    e46->gef46_VAGewinneP8b[0] = eur("1000.00");
    e46->gef46_VAGewinneP8bBA[0] = eur("50.00");
    e46->gef46_manP8bBA = true;
    e46->gef46_VAGewinneP8bBA[2] = eur("70.00");
    e46->Rechnung();
    EXPECT_TRUE(e46->gef46_VAGewinneHEV[2].isZero());
    EXPECT_EQ(e46->gef46_VAGewinneHEV[1], eur("1001.00"));
    EXPECT_EQ(e46->gef46_VAGewinne50P[0], eur("400.00"));
    EXPECT_EQ(e46->gef46_VAGewinneP8bBA[1], eur("-20.00")) << "a part apart from the key above the total";
    // 1,001 + 1,000; tax-free 400 + 1,000 − 50.
    EXPECT_EQ(e46->gef46_InsgesamtEinkunft, eur("2001.00"));
    EXPECT_EQ(e46->gef46_InsgesamtSteuerfrei, eur("1350.00"));
    e46->gef46_VAGewinneHEV[0] = eur("1000.00");
    e46->Rechnung();
    EXPECT_EQ(e46->gef46_VAGewinne50P[0], eur("400.00"));
}

TEST_F(Unterformen, TheTablesOfBothPartialIncomeFormsTakeTheirVarianten)
{
    struct Fall {
        int art;
        int v191, v192, v193, v194;
    } const faelle[] = {{400, 402, 403, 404, 405}, {500, 512, 513, 514, 515}, {600, 622, 623, 624, 625}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        Gef0040_* g = knoten(f.art);
        auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
        auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
        auto* e44 = kind<Gef0044_>(e43, "Gef0044_Ptr", "Gef0044_");
        auto* s46 = kind<Gef0046_>(e44, "Gef0046_Ptr", "Gef0046_");
        for (const char* l : {"Gef0191_Ptr", "Gef0192_Ptr", "Gef0134_Ptr", "Gef0135_Ptr"})
            kind<DatenBase>(e46, l, (QByteArray(l).left(7) + "_").constData());
        for (const char* l : {"Gef0193_Ptr", "Gef0194_Ptr", "Gef0144_Ptr", "Gef0145_Ptr"})
            kind<DatenBase>(s46, l, (QByteArray(l).left(7) + "_").constData());
        kind<DatenBase>(e46, "Gef0024_Ptr[1]", "Gef0024_");
        kind<DatenBase>(s46, "Gef0024_Ptr[0]", "Gef0024_");
        g->Set_U();
        e43->Set_U();
        e44->Set_U();
        e46->Set_U();
        s46->Set_U();
        auto v = [](DatenBase* t) { return getVarInt(t, QStringLiteral("vari")); };
        EXPECT_EQ(v(e46->Gef0191_Ptr), f.v191);
        EXPECT_EQ(v(e46->Gef0192_Ptr), f.v192);
        EXPECT_EQ(v(e46->Gef0134_Ptr), f.art * 100 + 61);
        EXPECT_EQ(v(e46->Gef0135_Ptr), f.art * 100 + 63);
        EXPECT_EQ(v(s46->Gef0193_Ptr), f.v193);
        EXPECT_EQ(v(s46->Gef0194_Ptr), f.v194);
        EXPECT_EQ(v(s46->Gef0144_Ptr), f.art * 100 + 57);
        EXPECT_EQ(v(s46->Gef0145_Ptr), f.art * 100 + 59);
        // The per-partner breakdowns have their item codes, so that they
        // compute and write.
        EXPECT_EQ(v(e46->Gef0024_Ptr[1]), f.art * 100 + 63);
        EXPECT_EQ(v(s46->Gef0024_Ptr[0]), f.art * 100 + 57);
    }
    // Without a Variante: 0 for the deviating tables, 1 and 3 (7 and 9).
    Gef0046_ frei(4, 7, 1, 1);
    EXPECT_EQ(frei.getGef40Variante(1), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("done \"Gef0046_::getGef40Variante\"")), 1);
    Gef0040_* g = knoten(400);
    auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
    e46->vari = 0;
    EXPECT_EQ(e46->getGef40Variante(1), 0);
    EXPECT_EQ(e46->getGef40Variante(4), 1);
    EXPECT_EQ(e46->getGef40Variante(8), 3);
}

TEST_F(Unterformen, SaleGainsWithTheirCorrections)
{
    Gef0040_* g = knoten(400);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e44 = kind<Gef0044_>(e43, "Gef0044_Ptr", "Gef0044_");
    g->Set_U();
    EXPECT_EQ(e43->vari, 4005);
    e44->gef44_KorrekturP15b = eur("77.00");
    e44->gef44_KorrekturP15Abs4 = eur("88.00");
    e43->Set_U();
    EXPECT_EQ(e44->vari, 4005);
    EXPECT_TRUE(e44->gef44_KorrekturP15b.isZero()) << "the parent's Set_U clears it";
    EXPECT_TRUE(e44->gef44_KorrekturP15Abs4.isZero());
    // Without a Gef0046_ the tax-free part and its copies are 0; without a
    // Gef0152_ the stored balance-sheet result stays.
    e44->gef44_nachHVoderSteuerfrei = eur("5.00");
    e44->gef44_PMVermoegenErgaenzBilanz = eur("-2000.00");
    e44->Get_U();
    EXPECT_TRUE(e44->gef44_nachHVoderSteuerfrei.isZero());
    EXPECT_EQ(e44->gef44_PMVermoegenErgaenzBilanz, eur("-2000.00"));
    // 10,000 − 2,000 + 0 = 8,000; less 3,000 tax-free: 5,000.
    auto* e46 = kind<Gef0046_>(e44, "Gef0046_Ptr", "Gef0046_");
    e44->Set_U();
    e46->gef46_VAGewinneP8b[0] = eur("3000.00");
    e46->Rechnung();
    e44->gef44_AnfangVAGewinne = eur("10000.00");
    e44->Get_U();
    e44->Rechnung();
    EXPECT_EQ(e44->gef44_nachHVoderSteuerfrei, eur("3000.00"));
    EXPECT_EQ(e44->gef44_46_VAGewinneP8bSteuerfreiSchluessel, eur("3000.00"));
    EXPECT_EQ(e44->gef44_ZwiSum, eur("8000.00"));
    EXPECT_EQ(e44->gef44_tarifbeguenstigteVAGewinne, eur("5000.00"));
    EXPECT_EQ(e44->gef44_anzusetzendeVAGewinne, eur("5000.00"));
    // A tax-free part above the subtotal: nothing favoured; a § 15a
    // correction of −1,500 is all that is recognised.
    e46->gef46_VAGewinneP8b[0] = eur("9000.00");
    e46->Rechnung();
    e44->gef44_KorrekturP15a = eur("-1500.00");
    e44->Get_U();
    e44->Rechnung();
    EXPECT_TRUE(e44->gef44_tarifbeguenstigteVAGewinne.isZero());
    EXPECT_EQ(e44->gef44_anzusetzendeVAGewinne, eur("-1500.00"));
    e43->Get_U();
    EXPECT_EQ(e43->gef43_veraeusserungsgewinne, eur("-1500.00"));
    // The copies take no part in the comparison.
    Gef0044_ a(4, 7, 1, 1), b(4, 7, 1, 1);
    b.gef44_46_VAGewinneP8bBASchluessel = eur("1.00");
    EXPECT_TRUE(a.IstGleich(&b));
}

TEST_F(Unterformen, FindingsAreNormalisedAndTheirKindDecoded)
{
    Gef0040_* g = knoten(500);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e45 = kind<Gef0045_>(e43, "Gef0045_Ptr", "Gef0045_");
    e45->gef45_weitereFeststellungenBetrag[0] = eur("500.00");
    e45->gef45_weitereFeststellungenText[1] = QStringLiteral("Sonderfall");
    e45->gef45_weitereFeststellungenText[2] = QStringLiteral(" ");
    e45->gef45_weitereFeststellungenBetrag[2] = eur("3.00");
    e45->Rechnung();
    EXPECT_EQ(e45->vari, 5005) << "the parent hands the Variante out first";
    EXPECT_EQ(e45->m_ID, 500u);
    EXPECT_TRUE(e45->gef45_weitereFeststellungenBetrag[0].isZero());
    EXPECT_FALSE(e45->gef45_weitereFeststellungenDrucken[0]);
    EXPECT_TRUE(e45->gef45_weitereFeststellungenDrucken[1]);
    EXPECT_EQ(e45->gef45_weitereFeststellungenBetrag[2], eur("3.00")) << "a blank is a text";
    Gef0045_ a(4, 7, 1, 1), b(4, 7, 1, 1);
    b.m_ID = 400;
    EXPECT_TRUE(a.IstGleich(&b));
    b.gef45_weitereFeststellungenDrucken[7] = true;
    EXPECT_FALSE(a.IstGleich(&b));
    // Without a parent and a Variante the kind stays.
    Gef0045_ frei(4, 7, 1, 1);
    frei.m_ID = 123;
    frei.Rechnung();
    EXPECT_EQ(frei.m_ID, 123u);
    EXPECT_EQ(AssertLog::count(QStringLiteral("calcIDundIndex()==1 && \"Rechnung\"")), 1);
    // Gef0047_ keeps its five rows the same way.
    Gef0047_ w(4, 7, 1, 1);
    w.gef47_weitereFeststellungenBetrag[4] = eur("9.00");
    w.gef47_weitereFeststellungenText[3] = QStringLiteral("x");
    w.Rechnung();
    EXPECT_TRUE(w.gef47_weitereFeststellungenBetrag[4].isZero());
    EXPECT_TRUE(w.gef47_weitereFeststellungenDrucken[3]);
}

TEST_F(Unterformen, TheTradeTaxFormNumbersItsTablesAndLaysTheirRows)
{
    partner(1, "Adam")->Berechneter_Anteil = 0.5;
    partner(2, "Berta")->Berechneter_Anteil = 0.5;
    Gef0040_* g = knoten(400);
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* t0 = kind<GefVerteilungstabelle>(e43, "Gef0290_Ptr[0]", "Gef0290_");
    auto* t4 = kind<GefVerteilungstabelle>(e43, "Gef0290_Ptr[4]", "Gef0290_");
    auto* t7 = kind<GefVerteilungstabelle>(e43, "Gef0290_Ptr[7]", "Gef0290_");
    ASSERT_TRUE(t0 && t4 && t7);
    g->Set_U();
    e43->Set_U();
    EXPECT_EQ(t0->vari, 401);
    EXPECT_EQ(t4->vari, 405);
    EXPECT_EQ(t7->vari, 406) << "a spare slot";
    e43->gef43_tatsaechlicheGewerbesteuer1 = eur("11.00");
    t0->Verteilungsbetrag = eur("100.00");
    t4->Verteilungsbetrag = eur("40.00");
    e43->Get_U();
    EXPECT_EQ(e43->gef43_gewerbesteuermessbetrag1, eur("100.00"));
    EXPECT_EQ(e43->gef43_tarifbeguenstigte_einkunft, eur("40.00"));
    EXPECT_EQ(e43->gef43_tatsaechlicheGewerbesteuer1, eur("11.00")) << "no table: the entered value stays";
    EXPECT_TRUE(e43->gef43_veraeusserungsgewinne.isZero());

    EXPECT_EQ(e43->getSpaltenNamen(10).first(), QStringLiteral("gef290_Nr[10]"));
    // The table asks with 106 + its index − 1 and gets a row per partner,
    // the partners its values under the index and the kind suffix.
    t4->calcIDundIndex(0);
    t4->requestTableEntrys(1);
    ASSERT_EQ(t4->tabelle().getNumRows(), 2);
    t4->Rechnung();
    t4->requestTableEntrys(1);
    auto* b = dynamic_cast<Gef0004a_*>(
        dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr)->Gef0004a_Arr->Get(1));
    EXPECT_EQ(getVarEuro(b, QStringLiteral("gef290_GewinnBerechnet[5]_GE")), eur("20.00"));
    const int vorher = AssertCapture::logged();
    e43->createEntrys(103, 1);
    EXPECT_EQ(AssertCapture::logged(), vorher) << "another builder's code passes";
    e43->createEntrys(120, 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("was>GEF_VERTEILUNG_START && was<GEF_VERTEILUNG_ENDE")), 1);
    // Without a Variante the builder logs and goes on with no suffix.
    Gef0043_ frei(4, 7, 1, 1);
    frei.createEntrys(108, 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("tvari!=0 Gef0043_::createEntrys")), 1);
    // The form's sale gains and shipping are always the children's.
    auto* e49 = kind<Gef0049_>(e43, "Gef0049_Ptr", "Gef0049_");
    e49->gef49_GewinnP4aA1 = eur("321.00");
    e43->Get_U();
    EXPECT_EQ(e43->gef43_GewinneHandelsschiffe, eur("321.00"));
    e49->Clear(0);
    e43->Get_U();
    EXPECT_TRUE(e43->gef43_GewinneHandelsschiffe.isZero());
}

TEST_F(Unterformen, ItemAmountsDecodeTheirVarianteIntoOneSlotTable)
{
    struct Fall {
        int vari;
        unsigned id, index, index2, index3, view;
        int titel;
        bool lf;
    } const faelle[] = {
        {40033, 400, 2, 2, 12, 2, 1, false}, {40045, 400, 3, 4, 14, 4, 2, false},
        {50057, 500, 4, 6, 16, 6, 3, false}, {50059, 500, 4, 8, 18, 8, 4, false},
        {40061, 400, 5, 0, 10, 0, 5, false}, {60063, 600, 5, 2, 12, 1, 6, false},
        {60033, 600, 2, 2, 12, 2, 1, true},  {60045, 600, 3, 4, 14, 4, 2, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vari);
        Gef0024_ o(4, 7, 1, 1);
        o.vari = f.vari;
        ASSERT_EQ(o.calcIDundIndex(0), 1);
        EXPECT_EQ(o.m_ID, f.id);
        EXPECT_EQ(o.m_Index, f.index);
        EXPECT_EQ(o.m_Index2, f.index2);
        EXPECT_EQ(o.m_Index3, f.index3);
        EXPECT_EQ(o.m_IndexView, f.view);
        EXPECT_EQ(o.getTitelTyp(), f.titel);
        EXPECT_EQ(o.belegung().landwirtschaft(), f.lf);
    }
    Gef0024_ leer(4, 7, 1, 1);
    EXPECT_EQ(leer.calcIDundIndex(0), 0);
    EXPECT_EQ(leer.getTitelTyp(), 0);
}

TEST_F(Unterformen, ItemAmountsTotalThePartnersSlots)
{
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    Gef0040_* g = knoten(400);
    auto* sbe = kind<Gef0024_>(g, "Gef0024_Ptr[0]", "Gef0024_");
    g->Set_U();
    EXPECT_EQ(sbe->vari, 40033) << "the node gives its receipts their item code";
    a->gef4a_Werbungskosten_GE[2] = eur("100.00");
    b->gef4a_Werbungskosten_GE[2] = eur("50.00");
    sbe->UpdateAfterLoading(0);
    EXPECT_EQ(sbe->gef24_Insgesamt, eur("150.00"));
    EXPECT_TRUE(sbe->gef24_Insgesamt2.isZero());
    // The profits breakdown under the node's Gef0046_: 1,000 partial
    // income; 200 § 8b less 10 flat deduction.
    auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
    auto* gew = kind<Gef0024_>(e46, "Gef0024_Ptr[0]", "Gef0024_");
    g->Set_U();
    e46->Set_U();
    EXPECT_EQ(gew->vari, 40061);
    a->gef4a_AnteilHEVP8b_GE[0] = eur("1000.00");
    a->gef4a_AnteilHEVP8b_GE[1] = eur("200.00");
    a->gef4a_AnteilHEVP8b_GE[10] = eur("10.00");
    gew->UpdateAfterLoading(0);
    EXPECT_EQ(gew->gef24_Insgesamt, eur("1000.00"));
    EXPECT_EQ(gew->gef24_Insgesamt2, eur("190.00"));
    // The node finds the values after a load and sets up its breakdowns.
    EXPECT_EQ(a->getGefuellteWerte(40061), 1 + 2 + 16);
    // Clearing the node empties every partner's slots of its items.
    g->ClearAll(0);
    EXPECT_TRUE(a->gef4a_Werbungskosten_GE[2].isZero());
    EXPECT_TRUE(b->gef4a_Werbungskosten_GE[2].isZero());
    // Two partners with one number: the later one's value.
    b->gef4a_laufendeNummer = 1;
    b->gef4a_Werbungskosten_GE[2] = eur("7.00");
    g->Set_U(); // the clearing took the Variante too
    sbe->calcIDundIndex(0);
    sbe->ladeBeteiligtenWerte();
    EXPECT_EQ(sbe->m_mapAnteil.size(), 1);
    EXPECT_EQ(sbe->m_mapAnteil.value(1), eur("7.00"));
}

TEST_F(Unterformen, AgricultureSplitsByTheFinancialYearDownForReceiptsUpForExpenses)
{
    // 10.00 at 66.666…% and 10.00 at the rest: 6.666… and 3.333…; the
    // receipts round each part down (6.66 + 3.33 = 9.99), the expenses up
    // (6.67 + 3.34 = 10.01).
    EuroType t1, t2;
    const double p = 200.0 / 3.0;
    gefProzentAnteil(eur("10.00"), t1, eur("10.00"), t2, p, 0);
    EXPECT_EQ(t1 + t2, eur("9.99"));
    gefProzentAnteil(eur("10.00"), t1, eur("10.00"), t2, p, 1);
    EXPECT_EQ(t1, eur("6.67"));
    EXPECT_EQ(t1 + t2, eur("10.01"));
    // 10.009: down 10.00, up 10.01, commercially 10.01.
    const struct {
        int modus;
        const char* soll;
    } rundungen[] = {{0, "10.00"}, {1, "10.01"}, {2, "10.01"}};
    for (const auto& r : rundungen) {
        gefProzentAnteil(eur("20.018"), t1, EuroType(), t2, 50.0, r.modus);
        EXPECT_EQ(t1, eur(r.soll)) << r.modus;
    }
    // The bounds: below 0.01 % the second amount counts whole, unrounded.
    gefProzentAnteil(eur("10.00"), t1, eur("10.005"), t2, 0.005, 0);
    EXPECT_TRUE(t1.isZero());
    EXPECT_EQ(t2, eur("10.005"));
    gefProzentAnteil(eur("10.005"), t1, eur("10.00"), t2, 100.0, 0);
    EXPECT_EQ(t1, eur("10.005"));
    EXPECT_TRUE(t2.isZero());

    // Through the object: a financial year 01.05.2014 to 30.04.2015 puts
    // 4 of 12 months of the tax year into the year ending in it (33.33 %).
    Gef0004a_* a = partner(1, "Adam");
    Gef0040_* g = knoten(600);
    auto* lf = kind<GefLf01_>(g, "GefLf01_Ptr", "GefLf01_");
    lf->geflf1_Wirtschaftsjahrperiod = rsPeriod(datum("01.05.2014"), datum("30.04.2015"));
    auto* sba = kind<Gef0024_>(g, "Gef0024_Ptr[1]", "Gef0024_");
    g->Set_U();
    EXPECT_EQ(sba->vari, 60045);
    a->gef4a_Werbungskosten_LF[8] = eur("10.00");
    a->gef4a_Werbungskosten_LF[9] = eur("10.00");
    sba->UpdateAfterLoading(0);
    EXPECT_NEAR(sba->gef24_Zeitanteil, 100.0 / 3.0, 1e-9);
    // 3.333… up 3.34 and 6.666… up 6.67.
    EXPECT_EQ(sba->gef24_Insgesamt2, eur("10.01"));
}

TEST_F(Unterformen, RemunerationTablesKeepTheirSlotsAndFillIndicators)
{
    Gef0004a_* a = partner(1, "Adam");
    Gef0004a_* b = partner(2, "Berta");
    Gef0040_* g = knoten(400);
    auto* t1 = kind<Gef0022_>(g, "Gef0022_Ptr[0]", "Gef0022_");
    g->Set_U();
    EXPECT_EQ(t1->vari, 4001) << "the node gives the table its kind and number";
    EXPECT_EQ(t1->getTitelTyp(), 1);
    a->gef4a_Werbungskosten_GE[0] = eur("100.00");
    b->gef4a_Werbungskosten_GE[0] = eur("-100.00");
    t1->UpdateAfterLoading(0);
    // Signed sums: the two cancel out, and so does the fill indicator.
    EXPECT_TRUE(t1->gef22_Insgesamt.isZero());
    EXPECT_TRUE(t1->gef22_absolutSumme.isZero());
    // Table 5: amounts 4 and 5 and the two dates.
    Gef0022_ t5(4, 7, 1, 1);
    t5.vari = 4005;
    t5.calcIDundIndex(0);
    a->gef4a_Werbungskosten_GE[4] = eur("50.00");
    a->gef4a_Werbungskosten_GE[5] = eur("-50.00");
    a->gef4a_ZeitpunktVerkaufAnteil_GE[0] = datum("30.06.2015");
    t5.ladeBetraege();
    t5.Rechnung();
    EXPECT_EQ(t5.gef22_Insgesamt, eur("50.00"));
    EXPECT_EQ(t5.gef22_Insgesamt2, eur("-50.00"));
    EXPECT_EQ(t5.gef22_absolutSumme, eur("100.00"));
    EXPECT_EQ(t5.gef22_ZVA_absolutSumme, unsigned(DateHelper::toDaysSinceMinDate(datum("30.06.2015"))));
    t5.setzeTabelleZurueck();
    EXPECT_TRUE(a->gef4a_Werbungskosten_GE[5].isZero());
    EXPECT_FALSE(a->gef4a_ZeitpunktVerkaufAnteil_GE[0].isValid()) << "the sale table owns the dates";
    EXPECT_TRUE(a->gef4a_Werbungskosten_GE[0].isZero() == false) << "table 1's slot is another";
    // Rental tables 2 and 4 exchange their title types.
    Gef0022_ m(4, 7, 1, 1);
    m.vari = 1002;
    EXPECT_EQ(m.getTitelTyp(), 4);
    m.vari = 1004;
    EXPECT_EQ(m.getTitelTyp(), 2);
}

TEST_F(Unterformen, ATradeKindWithEverySubFormPublishesItsGoldenList)
{
    Gef0040_* g = knoten(400);
    auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e44 = kind<Gef0044_>(e43, "Gef0044_Ptr", "Gef0044_");
    auto* e45 = kind<Gef0045_>(e43, "Gef0045_Ptr", "Gef0045_");
    auto* e49 = kind<Gef0049_>(e43, "Gef0049_Ptr", "Gef0049_");
    auto* e47 = kind<Gef0047_>(g, "Gef0047_Ptr", "Gef0047_");
    g->gef40_lfd_gewinn = eur("90000.00");
    e46->gef46_VAGewinneHEV[0] = eur("5000.00");
    e46->gef46_manHEV = true;
    e46->gef46_VAGewinneHEV[2] = eur("1000.00");
    e43->gef43_gewerbesteuermessbetrag1 = eur("1234.00");
    e44->gef44_AnfangVAGewinne = eur("20000.00");
    e45->gef45_gewinn_reit = eur("55.00");
    e49->gef49_laufenderGewinn = eur("7.00");
    e47->gef47_weitereFeststellungenText[0] = QStringLiteral("Zinsen");
    e47->gef47_weitereFeststellungenBetrag[0] = eur("12.50");
    e47->gef47_weitereFeststellungenBetrag[1] = eur("99.00"); // no text: goes
    g->UpdateAll(0);
    g->updateEinkuenfte();
    QList<Posten> ist;
    for (const Einkunft* e : *g->einkuenfte)
        ist << Posten{e->id, e->text, e->betrag, e->flag};
    const QString vg = QStringLiteral("Veräußerungsgewinne");
    // By hand: the partial income 5,000 splits into 4,000 by the key and
    // 1,000 apart from it; the sale gains recognised are the 20,000 of the
    // joint assets (no tax-free part); the findings row without a text has
    // lost its amount. The shipping profit is held in the current profit and
    // stays out of the kind's total (flag 1).
    const QList<Posten> soll = {
        {405000000, QStringLiteral("Lfd. Gewinn / Verlust nach Schlüssel zu verteilen"), eur("90000.00"), 0x2200},
        {410000000, QStringLiteral("Teileinkünfte nach Schlüssel zu verteilen"), eur("4000.00"), 0x801},
        {411000000, QStringLiteral("Teileinkünfte abweichend vom Schlüssel zu verteilen"), eur("1000.00"), 0x801},
        {480000000, vg, EuroType(), 0},
        {470000000, QStringLiteral("Angaben zum Betrieb von Handelsschiffen"), EuroType(), 0},
        {470140000, QStringLiteral("Laufender Gewinn"), eur("7.00"), 1},
        {480000000, vg, EuroType(), 0},
        {480150000, QStringLiteral("Gesamthandsvermögen"), eur("20000.00"), 1},
        {425000000, QStringLiteral("Gewerbesteuer-Messbetrag Gesellschaft"), eur("1234.00"), 1},
        {448000000, QStringLiteral("In Anlage FE enthaltene Anteile an einer REIT-AG / Vor-REIT"), eur("55.00"), 1},
        {460000000, QStringLiteral("Weitere Feststellungen"), EuroType(), 0},
        {460100000, QStringLiteral("Zinsen"), eur("12.50"), 1},
        {400000000, QStringLiteral("Einkünfte aus Gewerbebetrieb"), EuroType(), 1},
    };
    EXPECT_EQ(ist, soll);
    EXPECT_EQ(e43->gef43_veraeusserungsgewinne, eur("20000.00"));
    EXPECT_EQ(g->gef40_veraeusserungsgewinn, eur("20000.00"));
    EXPECT_EQ(g->gef40_nach_HEV_P8b, eur("5000.00"));
}

TEST_F(Unterformen, ConversionsAtTheirVersionBoundariesAndTheTakeover)
{
    const struct {
        int art;
        unsigned long version;
        bool bleibt;
    } faelle[] = {{600, 60150, false}, {500, 60150, false}, {400, 60150, true}, {600, 60151, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + std::to_string(f.version));
        Gef0043_ e43(4, 7, 1, 1);
        auto* e44 = kind<Gef0044_>(&e43, "Gef0044_Ptr", "Gef0044_");
        ASSERT_NE(e44, nullptr);
        e43.vari = f.art * 10 + 5;
        e43.setLoadedDatenVersion(f.version);
        RS_Archive ar(f.version);
        e43.ioUpdate(f.version, ar, nullptr);
        EXPECT_EQ(e43.Gef0044_Ptr != nullptr, f.bleibt);
    }
    // Older than 60156: the tax-free part from other partnerships goes
    // under the sale gains and stays under the node.
    Gef0040_* g = knoten(400);
    auto* e46 = kind<Gef0046_>(g, "Gef0046_Ptr", "Gef0046_");
    auto* e43 = kind<Gef0043_>(g, "Gef0043_Ptr", "Gef0043_");
    auto* e44 = kind<Gef0044_>(e43, "Gef0044_Ptr", "Gef0044_");
    auto* s46 = kind<Gef0046_>(e44, "Gef0046_Ptr", "Gef0046_");
    for (Gef0046_* o : {e46, s46}) {
        o->gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften = eur("8.00");
        o->setLoadedDatenVersion(60155);
        RS_Archive ar(60155);
        ar.setDatenVorjahr(2);
        o->SetVariante(4006);
        o->ioUpdate(60155, ar, nullptr);
        EXPECT_EQ(o->GetVariante(), 0) << "a takeover";
    }
    EXPECT_EQ(e46->gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften, eur("8.00"));
    EXPECT_TRUE(s46->gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften.isZero());

    // The findings rows move the debt interest of an earlier year into the
    // general data, rounded down; both values are written.
    auto* allg = dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true));
    ASSERT_NE(allg, nullptr);
    allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter = eur("5.00");
    auto* e47 = kind<Gef0047_>(g, "Gef0047_Ptr", "Gef0047_");
    EuroType alt = eur("1234.56");
    e47->dueListCreate(42)->addDynamic(QStringLiteral("gef47_SchuldzinsenabzugP4"), DatenTyp(alt));
    RS_Archive normal(60000);
    e47->ioUpdate(60000, normal, nullptr);
    EXPECT_TRUE(allg->gef13_SaldoNachP4Abs4a.isZero()) << "an ordinary load changes nothing";
    RS_Archive vorjahr(60000);
    vorjahr.setDatenVorjahr(1);
    e47->ioUpdate(60000, vorjahr, nullptr);
    EXPECT_EQ(allg->gef13_SaldoNachP4Abs4a, eur("1234.00"));
    EXPECT_TRUE(allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter.isZero());
}

TEST_F(Unterformen, TheAgriculturePagesAreFilledForAgricultureOnly)
{
    for (int art : {400, 600}) {
        SCOPED_TRACE(art);
        FormularType form;
        form.setFlag(FormularType::kAusfuellen);
        Gef0043_ e43(4, 7, 1, 1);
        e43.vari = art * 10 + 5;
        e43.gef43_tarifbeguenstigte_einkunft = eur("77.00");
        EXPECT_EQ(e43.Formular(form), 0);
        const auto* l3 = dynamic_cast<const L_03*>(form.findeSeite(FormSeitenArt::L3, 1, 1));
        if (art == 600) {
            ASSERT_NE(l3, nullptr);
            EXPECT_EQ(l3->tarifbeguenstigteEinkuenfte[0], eur("77.00"));
        } else {
            EXPECT_EQ(l3, nullptr) << "trade's tariff-favoured income is not an agriculture figure";
        }
        FormularType est1d;
        est1d.setFlag(FormularType::kEST1D);
        EXPECT_EQ(e43.Formular(est1d), 1);
    }
}

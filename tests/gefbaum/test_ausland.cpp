// The foreign part: the node's income items for the edge cases of each
// group, a source's computation (list text, the § 34c rule, the print flags
// of its findings) and its tables, the five-state limit and the states'
// numbering, a state's child tables with their variants and request codes
// and the two-column split, the lines under § 2a (1), the comparisons, and
// the conversions of stored data of older versions at each boundary, read
// from small case files of those versions.

#include "auslandhilfe.h"
#include "testhilfe.h"
#include "wurzelfall.h"
#include "arraydlist.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0080.h"
#include "gef0086.h"
#include "gefsummen.h"
#include "gefverteilung.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "varread.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

/// An item as (code, amount, text).
struct Posten {
    unsigned code;
    const char* betrag;
    const char* text;
};

class Ausland : public WurzelFall {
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
    /// Partners with equal shares.
    void partner(int n)
    {
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = fall.neuerBeteiligter(kalenderjahr2015());
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->gef4a_ListBoxName = QStringLiteral("B%1").arg(i + 1);
            b->Berechneter_Anteil = 1.0 / n;
        }
    }
    static rsPeriod kalenderjahr2015() { return rsPeriod(datum("01.01.2015"), datum("31.12.2015")); }
    static void erwarte(Gef0080_* k, std::initializer_list<Posten> soll)
    {
        k->updateEinkuenfte();
        ASSERT_EQ(k->einkuenfte->size(), int(soll.size()));
        int i = 0;
        for (const Posten& p : soll) {
            const Einkunft* e = k->einkuenfte->at(i++);
            SCOPED_TRACE(p.code);
            EXPECT_EQ(e->id, p.code);
            EXPECT_EQ(e->betrag, eur(p.betrag));
            EXPECT_EQ(e->text, QString::fromUtf8(p.text));
            // Headers carry 0, amounts and totals stay out of the kind totals.
            EXPECT_EQ(e->flag, QByteArray(p.betrag) == "0" && p.code % 100000000 != 0 ? 0 : 1);
        }
    }
};

} // namespace

// ---- the node's items ---------------------------------------------------------

TEST_F(Ausland, TheNodePublishesEachGroupOnlyWithItsChild)
{
    Gef0080_* k = knoten();
    k->updateEinkuenfte();
    EXPECT_TRUE(k->einkuenfte->isEmpty()) << "a node without children publishes nothing";

    kind<Gef0035_>(k, &k->Gef0035_Ptr, "Gef0035_");
    kind<Gef0036_>(k, &k->Gef0036_Ptr, "Gef0036_");
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    kind<Gef0037_>(staaten, &staaten->Gef0037_Ptr, "Gef0037_");
    auto* stiftung = kind<Gef0089_>(k, &k->Gef0089_Ptr, "Gef0089_");
    stiftung->gef89_Bezeichnung = QStringLiteral("Stiftung Alpenblick");
    stiftung->gef89_Staat = QStringLiteral("Liechtenstein");
    // Empty lists: their headers; the findings' header even without rows;
    // the foundation with a name only: its header and no total.
    erwarte(k, {{260000000, "0", "Anzurechnende Steuern"},
                {660000000, "0", "Hinzurechnungsbeträge und Steuern nach AStG"},
                {675000000, "0", "Steuerfreie ausländ. Einkünfte"},
                {685000000, "0", "ausländische Kapitaleinkünfte (ohne Investmentfonds)"},
                {655000000, "0", "Familienstiftung nach § 15 AStG"}});

    // A foundation with only taxes under § 12 (3) brings the total.
    stiftung->gef89_anzSteuernAbs3 = eur("70.00");
    k->Gef0035_Ptr = k->Gef0036_Ptr = nullptr; // kept by the test below, not by the node
    erwarte(k, {{675000000, "0", "Steuerfreie ausländ. Einkünfte"},
                {685000000, "0", "ausländische Kapitaleinkünfte (ohne Investmentfonds)"},
                {655000000, "0", "Familienstiftung nach § 15 AStG"},
                {655200000, "70", "Anzurechnende ausländ. Steuern nach § 12 Abs. 3"},
                {600000000, "0", "Ausländische Einkünfte"}});
}

TEST_F(Ausland, SourcesAreNumberedByTheirPositionAndAStateNotChosenNamesNothing)
{
    Gef0080_* k = knoten();
    auto* quellen = kind<Gef0035_>(k, &k->Gef0035_Ptr, "Gef0035_");
    auto* a = eintrag<Gef0035a_>(quellen);
    auto* b = eintrag<Gef0035a_>(quellen);
    auto* c = eintrag<Gef0035a_>(quellen);
    a->gef35a_Land = QStringLiteral("Frankreich");
    b->gef35a_Land = staatPlatzhalter();
    c->gef35a_HerkunftTyp = HERKUNFT_FONDS;
    c->gef35a_Fond = QStringLiteral("Globalfonds");
    // All amounts zero: the headers alone, no capital-income line.
    erwarte(k, {{260000000, "0", "Anzurechnende Steuern"},
                {260600000, "0", "Einkünfte aus Frankreich"},
                {260610000, "0", "Einkünfte aus "},
                {260620000, "0", "Einkünfte aus Globalfonds"}});

    // The third source's withheld tax: 260600000 + 10000 × 2 + 300. The
    // first source's finding row 0 goes out as item 10.
    c->gef35a2_anzurechnendeQuellensteuer = eur("150.00");
    a->gef35a3_weitereFeststellungenBetrag[0] = eur("12.50");
    // An empty position still counts: the second source is taken out by hand.
    ArrayDlist_U* liste = quellen->GetListBoxArray();
    delete b;
    ASSERT_EQ(liste->Dim(), 3);
    erwarte(k, {{260000000, "0", "Anzurechnende Steuern"},
                {260600000, "0", "Einkünfte aus Frankreich"},
                {260601000, "12.50", "weitere Feststellungen"},
                {260620000, "0", "Einkünfte aus Globalfonds"},
                {260620300, "150", "ausländische Quellensteuer"},
                {200000000, "0", "Einkünfte aus Kapitalvermögen"}});
}

TEST_F(Ausland, AdditionsAndStatesWithTheirHeadersAndTheFindingsCodes)
{
    Gef0080_* k = knoten();
    auto* liste = kind<Gef0036_>(k, &k->Gef0036_Ptr, "Gef0036_");
    auto* h = eintrag<Gef0036a_>(liste);
    h->gef36a_Hinzurechnungsbetrag = eur("800.00");
    auto* h2 = eintrag<Gef0036a_>(liste);
    h2->gef36a_LBText = QStringLiteral("Panama");
    h2->gef36a_anzAuslSteuernP12A1 = eur("20.00");
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    auto* s = eintrag<Gef0086a_>(staaten);
    s->gef86a_LBText = staatPlatzhalter(); // older data may keep the placeholder
    auto* s2 = eintrag<Gef0086a_>(staaten);
    s2->gef86a_LBText = QStringLiteral("Schweiz");
    auto* z = kind<Gef0093b_>(s2, &s2->Gef0093b_Ptr, "Gef0093b_");
    z->gef93b_posLaufendeEinkuenfte = eur("1000.00");
    z->gef93b_negEinkuenfte = eur("-300.00");
    auto* f = kind<Gef0037_>(staaten, &staaten->Gef0037_Ptr, "Gef0037_");
    // Row 0 A with 10, row 1 B with 0 (counts, uses up its code), row 2 no
    // text with 5, row 3 empty (does not count), row 4 C with 1; rows 7 to 9
    // are not examined.
    f->gef37_weitereFeststellungenText[0] = QStringLiteral("A");
    f->gef37_weitereFeststellungenBetrag[0] = eur("10.00");
    f->gef37_weitereFeststellungenText[1] = QStringLiteral("B");
    f->gef37_weitereFeststellungenBetrag[2] = eur("5.00");
    f->gef37_weitereFeststellungenText[4] = QStringLiteral("C");
    f->gef37_weitereFeststellungenBetrag[4] = eur("1.00");
    f->gef37_weitereFeststellungenBetrag[8] = eur("99.00");
    erwarte(k, {{660000000, "0", "Hinzurechnungsbeträge und Steuern nach AStG"},
                {660600000, "0", "Unbekannt: Nr. 1"},
                {660600100, "800", "Hinzurechnungsbetrag nach §§ 7 bis 12, 14 AStG"},
                {660610000, "0", "Panama"},
                {660610200, "20", "Steuern nach § 12 Abs. 1 AStG"},
                {675000000, "0", "Steuerfreie ausländ. Einkünfte"},
                {675600000, "0", "Unbekannt Nr.1"},
                {675610000, "0", "Schweiz"},
                {675610600, "1000", "positive Einkünfte aus laufenden Einkünften"},
                {675610800, "-300", "nicht enthaltene negative Einkünfte aus laufenden Einkünften"},
                {685000000, "0", "ausländische Kapitaleinkünfte (ohne Investmentfonds)"},
                {685600000, "10", "A"},
                {685620000, "5", "Feststellung ohne Bezeichnung"},
                {685630000, "1", "C"},
                {600000000, "0", "Ausländische Einkünfte"}});
    // The pages number the rows by the same rule.
    EXPECT_EQ(Gef0080_::feststellungsKennziffern(*f),
              (QVector<unsigned>{685600000, 685610000, 685620000, 0, 685630000, 0, 0}));
}

// ---- a source -------------------------------------------------------------------

TEST_F(Ausland, ASourceComputesItsListTextTheSection34cRuleAndThePrintFlags)
{
    Gef0080_* k = knoten();
    auto* quellen = kind<Gef0035_>(k, &k->Gef0035_Ptr, "Gef0035_");
    auto* q = eintrag<Gef0035a_>(quellen);
    EXPECT_EQ(q->gef35a_SteuerermaessigungAbsatz, 1u);
    EXPECT_EQ(q->gef35a_HerkunftTyp, 120);
    struct Fall {
        int typ;
        const char* land;
        const char* erwartet;
    };
    // The placeholder and an unknown origin keep the text before.
    const Fall faelle[] = {{120, "Italien", "Italien"}, {120, "Bitte auswählen...", "Italien"},
                           {121, "", "Atlantis"},      {122, "", "Weltfonds"},
                           {124, "", "Weltfonds"}};
    q->gef35a_anderesLand = QStringLiteral("Atlantis");
    q->gef35a_Fond = QStringLiteral("Weltfonds");
    for (const Fall& f : faelle) {
        q->gef35a_HerkunftTyp = f.typ;
        q->gef35a_Land = QString::fromUtf8(f.land);
        q->Rechnung();
        EXPECT_EQ(q->gef35a_LBText, QString::fromUtf8(f.erwartet)) << f.typ << " " << f.land;
    }
    EXPECT_EQ(q->vari, 1000) << "the list handed out the variant";

    q->gef35a2_auslEinkuenfte = eur("321.00");
    q->gef35a_AntragAufAbzugP34cGestellt = true;
    q->Rechnung();
    EXPECT_TRUE(q->gef35a_AntragAufAbzugP34cGestellt) << "kept with paragraph 1";
    EXPECT_EQ(q->gef35a_EinkuenfteAndere, eur("321.00"));
    q->gef35a_SteuerermaessigungAbsatz = 2;
    q->Rechnung();
    EXPECT_FALSE(q->gef35a_AntragAufAbzugP34cGestellt);

    // A row with an amount but no text loses it; a text alone is printed.
    q->gef35a3_weitereFeststellungenBetrag[0] = eur("7.00");
    q->gef35a3_weitereFeststellungenText[3] = QStringLiteral("Hinweis");
    q->gef35a3_weitereFeststellungenBetrag[5] = eur("9.00");
    q->Rechnung();
    EXPECT_TRUE(q->gef35a3_weitereFeststellungenBetrag[0].isZero());
    EXPECT_EQ(q->gef35a3_weitereFeststellungenDrucken[0], 0);
    EXPECT_EQ(q->gef35a3_weitereFeststellungenDrucken[3], 1);
    EXPECT_TRUE(q->gef35a3_weitereFeststellungenBetrag[5].isZero());
    // Row 0's amount is the tenth table's while that exists: it stays.
    auto* t = kind<Gef0390_>(q, &q->Gef0390_Ptr[9], "Gef0390_");
    t->Verteilungsbetrag = eur("40.00");
    q->Get_U();
    q->Rechnung();
    EXPECT_EQ(q->gef35a3_weitereFeststellungenBetrag[0], eur("40.00"));
    EXPECT_EQ(q->gef35a3_weitereFeststellungenDrucken[0], 0);

    // The list's sums; two lists with equal sums compare equal.
    quellen->Get_U();
    EXPECT_EQ(quellen->gef35_Einkuenfte, eur("321.00"));
    Gef0035_ leer(4, 7, 1, 1);
    EXPECT_FALSE(quellen->IstGleich(&leer));
    leer.gef35_Einkuenfte = eur("321.00");
    EXPECT_TRUE(quellen->IstGleich(&leer));
    // A copy equals its source; the list text and the further-details flag
    // are not compared, an amount is.
    Gef0035a_ kopie(4, 7, 1, 1);
    kopie.copy(&kopie, q);
    EXPECT_EQ(kopie.Gef0390_Ptr[9], t) << "the copy shares the tables";
    kopie.Gef0390_Ptr[9] = nullptr;
    kopie.gef35a_LBText = QStringLiteral("anders");
    kopie.gef35a3_hatWeitereAngaben = true;
    EXPECT_TRUE(kopie.IstGleich(q));
    kopie.gef35a2_fiktiveSteuernDBA = eur("0.01");
    EXPECT_FALSE(kopie.IstGleich(q));
}

TEST_F(Ausland, ASourceTableIsNumberedFilledAndTakenBack)
{
    partner(3);
    Gef0080_* k = knoten();
    auto* quellen = kind<Gef0035_>(k, &k->Gef0035_Ptr, "Gef0035_");
    auto* q = eintrag<Gef0035a_>(quellen);
    auto* q2 = eintrag<Gef0035a_>(quellen);
    q->gef35a2_auslEinkuenfte = eur("55.00");
    q->Get_U();
    EXPECT_EQ(q->gef35a2_auslEinkuenfte, eur("55.00")) << "no table: the amount stays";
    auto* t = kind<Gef0390_>(q, &q->Gef0390_Ptr[2], "Gef0390_");
    auto* t2 = kind<Gef0390_>(q2, &q2->Gef0390_Ptr[2], "Gef0390_");
    t->initForNaviTree();
    t2->initForNaviTree();
    EXPECT_EQ(t->vari, 1003);
    EXPECT_EQ(t2->vari, 1003) << "both sources number their tables alike";
    t->Verteilungsbetrag = eur("1000.00");
    t->initAfterOpen();
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 3);
    t->Rechnung();
    t->requestTableEntrys(1);
    q->Get_U();
    quellen->Get_U();
    EXPECT_EQ(q->gef35a2_anzurechnendeQuellensteuer, eur("1000.00"));
    EXPECT_EQ(quellen->gef35_anzurechnendeQuellensteuer, eur("1000.00"));
    // 1,000.00 by thirds: 333.33, 333.33 and the rest 333.34; each partner
    // holds its row under the source's key.
    const QString name = QStringLiteral("gef390_GewinnBerechnet[3]_") + q->getLbText();
    Gef0004_* liste = fall.partnerliste();
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(0), name), eur("333.33"));
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(2), name), eur("333.34"));
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(0), QStringLiteral("gef390_GewinnBerechnet[3]_") + q2->getLbText()),
              EuroType());

    // A request code beyond the sources' range builds nothing.
    q->createEntrys(130, 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral(
                  "was>=GEF_VERTEILUNG_AUSLEINKUENFTE && was<=GEF_VERTEILUNG_WEITEREFESTSTELLUNGEN")),
              1);
    // The refresh after duplication hands the copy's rows under its key.
    q2->Gef0390_Ptr[2] = nullptr;
    delete t2;
    auto* t3 = kind<Gef0390_>(q2, &q2->Gef0390_Ptr[2], "Gef0390_");
    t3->tabellenDaten = t->tabellenDaten;
    q2->erneuereTabellen();
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(1), QStringLiteral("gef390_GewinnBerechnet[3]_") + q2->getLbText()),
              eur("333.33"));
}

// ---- states ---------------------------------------------------------------------

TEST_F(Ausland, FiveStatesAtMostNumberedAsTheyCome)
{
    Gef0080_* k = knoten();
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    staaten->Get_U();
    EXPECT_TRUE(staaten->gef86_Summe.isZero());
    EXPECT_FALSE(staaten->maxListboxNumberReached());
    staaten->Creat();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(staaten->maxListboxNumberReached()) << i;
        EXPECT_EQ(staaten->naechsteNummer(), i);
        eintrag<Gef0086a_>(staaten);
    }
    EXPECT_TRUE(staaten->maxListboxNumberReached()) << "the sixth is refused";
    EXPECT_EQ(staaten->naechsteNummer(), 5);
    EXPECT_EQ(AssertLog::count(
                  QStringLiteral("Gef0086a_Arr->Dim()<5 Maximal 5 Eintraege sind moeglich -> Quillo")),
              1);
    Gef0086_ ohneListe(4, 7, 1, 1);
    AssertLog::clear();
    EXPECT_EQ(ohneListe.naechsteNummer(), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("Nummer erwuenscht - aber keine Listbox vorhanden???")), 1);
}

TEST_F(Ausland, AStateTotalsItsIncomeAndLeavesSection2aOut)
{
    Gef0080_* k = knoten();
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    auto* s = eintrag<Gef0086a_>(staaten);
    s->gef86a_Staat = QStringLiteral("Spanien");
    s->Rechnung();
    EXPECT_EQ(s->gef86a_LBText, QStringLiteral("Spanien"));
    s->gef86a_Staat = staatPlatzhalter();
    s->Rechnung();
    EXPECT_EQ(s->gef86a_LBText, QStringLiteral("Spanien")) << "the placeholder keeps the text";
    s->gef86a_HerkunftTyp = HERKUNFT_ANDERER_STAAT;
    s->gef86a_AndererStaat = QStringLiteral("Andorra");
    s->gef86a_laufendeEinkuenfte = eur("100.00");
    s->gef86a_SummeAuslEinkuenfte = eur("20.00");
    s->gef86a_SonderEinAusLaufendeEK = eur("3.00");
    s->gef86a_ausserordentlicheEinkuenfte = eur("0.40");
    s->gef86a_SonderEinAusAusserordentlicheEK = eur("0.05");
    s->gef86a_VerlusteP2aa3s1 = eur("1000.00");
    // Lines of 1,000 current, 500 extraordinary and −300 negative income:
    // the total is the first line alone.
    auto* z = kind<Gef0093b_>(s, &s->Gef0093b_Ptr, "Gef0093b_");
    z->gef93b_posLaufendeEinkuenfte = eur("1000.00");
    z->gef93b_posausserordentlicheEinkuenfte = eur("500.00");
    z->gef93b_negEinkuenfte = eur("-300.00");
    z->Rechnung();
    s->Get_U();
    s->Rechnung();
    staaten->Get_U();
    EXPECT_EQ(s->gef86a_LBText, QStringLiteral("Andorra"));
    EXPECT_EQ(s->gef86a_Insgesamt, eur("123.45"));
    EXPECT_EQ(s->gef86a_EinkuenfteP2aa1, eur("1000.00"));
    EXPECT_EQ(staaten->gef86_Summe, eur("123.45"));
    EXPECT_EQ(staaten->gef86_VerlusteP2aa3s1, eur("1000.00"));
    EXPECT_EQ(staaten->gef86_EinkuenfteP2aa1, eur("1000.00"));
    // Texts and numbers are not compared.
    Gef0086a_ kopie(4, 7, 1, 1);
    kopie.copy(&kopie, s);
    EXPECT_EQ(kopie.Gef0093b_Ptr, z);
    kopie.Gef0093b_Ptr = nullptr;
    kopie.gef86a_Staat = QStringLiteral("Portugal");
    EXPECT_TRUE(kopie.IstGleich(s));
    kopie.gef86a_GewinneP2aa3s3 = eur("1.00");
    EXPECT_FALSE(kopie.IstGleich(s));
    Gef0093b_ zwei(4, 7, 1, 1);
    zwei.copy(&zwei, z);
    zwei.gef93b_AbsNr1 = QStringLiteral("3");
    EXPECT_TRUE(zwei.IstGleich(z));
}

TEST_F(Ausland, AStatesTablesAskWithTheirCodesAndTheTwoColumnTableSplitsInTwo)
{
    partner(2);
    Gef0080_* k = knoten();
    auto* staaten = kind<Gef0086_>(k, &k->Gef0086_Ptr, "Gef0086_");
    auto* s = eintrag<Gef0086a_>(staaten);
    auto* t = kind<Gef0590_>(s, &s->Gef0590_Ptr[2], "Gef0590_");
    t->initForNaviTree();
    EXPECT_EQ(s->vari, 1000);
    EXPECT_EQ(t->vari, 1003);
    t->Verteilungsbetrag = eur("50.00");
    t->initAfterOpen();
    t->Rechnung();
    t->requestTableEntrys(1);
    const QString schluessel = QStringLiteral("_") + s->getLbName();
    Gef0004_* liste = fall.partnerliste();
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(1), QStringLiteral("gef590_GewinnBerechnet[3]") + schluessel),
              eur("25.00"));
    s->Get_U();
    EXPECT_EQ(s->gef86a_ausserordentlicheEinkuenfte, eur("50.00"));

    // The two-column table: two amounts per partner, its sum the state's.
    auto* z = kind<Gef0160_>(s, &s->Gef0160_Ptr[1], "Gef0160_");
    z->initForNaviTree();
    EXPECT_EQ(z->vari, 1002);
    z->initAfterOpen();
    ASSERT_EQ(z->tabellenDaten.getNumRows(), 2);
    z->tabellenDaten.data(0, 2).setEuro(eur("10.00"));
    z->tabellenDaten.data(1, 2).setEuro(eur("2.50"));
    z->tabellenDaten.data(1, 4).setEuro(eur("4.00"));
    z->Rechnung();
    z->requestTableEntrys(1);
    s->Get_U();
    EXPECT_EQ(s->gef86a_SonderEinAusAusserordentlicheEK, eur("12.50"));
    EXPECT_EQ(getVarEuro(liste->Gef0004a_Arr->Get(1), QStringLiteral("gef160_Verguetung2[2]") + schluessel),
              eur("4.00"));

    // An older table asks with 170: no rows and an assertion.
    auto* alt = kind<Gef0525_>(s, &s->Gef0525_Ptr[0], "Gef0525_");
    s->Set_U();
    EXPECT_EQ(alt->vari, 1001);
    alt->calcIDundIndex(0);
    alt->requestTableEntrys(1);
    EXPECT_EQ(alt->tabellenDaten.getNumRows(), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral(
                  "(was>GEF_ANTEILE_AUSL_LB_START && was<GEF_ANTEILE_AUSL_LB_ENDE) || "
                  "(was>=GEF_VERTEILUNG_AUSLEINKUENFTE_PROGRESS && was<=GEF_VERTEILUNG_GEWINNE_P2aAbs3S3_Abs4)")),
              1);
    // Column names by kind.
    EXPECT_EQ(Gef0086a_::getSpaltenNamen(5).at(5), QStringLiteral("gef590_GewinnAbweichend[3]"));
    EXPECT_EQ(Gef0086a_::getSpaltenNamen(2).at(3), QStringLiteral("gef160_Verguetung_Anteil1[2]"));
    EXPECT_TRUE(Gef0086a_::getSpaltenNamen(8).isEmpty());
}

TEST_F(Ausland, FindingsWithoutTextLoseTheirAmount)
{
    Gef0037_ f(4, 7, 1, 1);
    f.gef37_weitereFeststellungenBetrag[0] = eur("3.00");
    f.gef37_weitereFeststellungenText[1] = QStringLiteral("nur Text");
    f.gef37_weitereFeststellungenText[8] = QStringLiteral("Zeile 9");
    f.gef37_weitereFeststellungenBetrag[8] = eur("8.00");
    f.Rechnung();
    EXPECT_TRUE(f.gef37_weitereFeststellungenBetrag[0].isZero());
    EXPECT_FALSE(f.gef37_weitereFeststellungenDrucken[0]);
    EXPECT_TRUE(f.gef37_weitereFeststellungenDrucken[1]);
    EXPECT_TRUE(f.gef37_weitereFeststellungenDrucken[8]);
    EXPECT_EQ(f.gef37_weitereFeststellungenBetrag[8], eur("8.00"));
    Gef0037_ g(4, 7, 1, 1);
    g.copy(&g, &f);
    EXPECT_TRUE(g.IstGleich(&f));
    g.gef37_weitereFeststellungenDrucken[9] = true;
    EXPECT_FALSE(g.IstGleich(&f));
}

TEST_F(Ausland, TheFoundationAndTheAdditionCompareByTheirValues)
{
    Gef0089_ a(4, 7, 1, 1);
    a.gef89_Bezeichnung = QStringLiteral("Stiftung");
    a.gef89_Einkuenfte = eur("5.00");
    Gef0089_ b(4, 7, 1, 1);
    b.copy(&b, &a);
    EXPECT_TRUE(b.IstGleich(&a));
    b.gef89_Steuernummer = QStringLiteral("12/345");
    EXPECT_FALSE(b.IstGleich(&a));
    EXPECT_TRUE(a.getWhisperList(QStringLiteral("gef89_Steuernummer")).isEmpty());
    EXPECT_FALSE(a.getWhisperList(QStringLiteral("gef89_Finanzamt")).isEmpty());
    Gef0036a_ h(4, 7, 1, 1);
    h.gef36a_Staat = QStringLiteral("Zypern");
    h.Rechnung();
    Gef0036a_ i(4, 7, 1, 1);
    i.copy(&i, &h);
    i.gef36a_LBText = QStringLiteral("anders");
    EXPECT_TRUE(i.IstGleich(&h));
    i.gef36a_Finanzamt = QStringLiteral("Köln-Mitte");
    EXPECT_FALSE(i.IstGleich(&h));
    EXPECT_TRUE(h.getWhisperList(QStringLiteral("gef36a_Staat")).isEmpty());
}

// ---- older data -------------------------------------------------------------------

namespace {

/// A case file of data version `version` holding `ausland` as the foreign
/// node and the general data of the legal form `form`, loaded into `st`.
bool lade(Steuer& st, unsigned long version, const QJsonObject& ausland, QString* fehler, int form = 120)
{
    const QJsonObject allgemein{{QStringLiteral("class"), QStringLiteral("Gef0001_")},
                                {QStringLiteral("vars"), QJsonObject{{QStringLiteral("gef1_Gesellschaftsform"), form}}}};
    const QJsonObject wurzel{{QStringLiteral("class"), QStringLiteral("Gef_")},
                             {QStringLiteral("links"),
                              QJsonObject{{QStringLiteral("Gef0001_Ptr"), allgemein},
                                          {QStringLiteral("Gef0080_Ptr"), ausland}}}};
    const QJsonObject datei{{QStringLiteral("format"), QStringLiteral("gef-fall")},
                            {QStringLiteral("datenVersion"), double(version)},
                            {QStringLiteral("steuerjahr"), 2015},
                            {QStringLiteral("modules"), QJsonArray{wurzel}}};
    return CaseStore::loadBytes(&st, QJsonDocument(datei).toJson(), QStringLiteral("alt.json"), fehler);
}

QJsonObject objekt(const char* klasse, QJsonObject vars = {}, QJsonObject links = {}, QJsonObject listen = {})
{
    QJsonObject o{{QStringLiteral("class"), QLatin1String(klasse)}};
    if (!vars.isEmpty())
        o.insert(QStringLiteral("vars"), vars);
    if (!links.isEmpty())
        o.insert(QStringLiteral("links"), links);
    if (!listen.isEmpty())
        o.insert(QStringLiteral("lists"), listen);
    return o;
}

QJsonObject mitQuelle(const QJsonObject& vars)
{
    return objekt("Gef0080_", {},
                  {{QStringLiteral("Gef0035_Ptr"),
                    objekt("Gef0035_", {}, {}, {{QStringLiteral("Gef0035a_Arr"), QJsonArray{objekt("Gef0035a_", vars)}}})}});
}

QJsonObject mitStaat(const QJsonObject& vars, const QJsonObject& links = {})
{
    return objekt("Gef0080_", {},
                  {{QStringLiteral("Gef0086_Ptr"),
                    objekt("Gef0086_", {},
                           {}, {{QStringLiteral("Gef0086a_Arr"), QJsonArray{objekt("Gef0086a_", vars, links)}}})}});
}

} // namespace

TEST_F(Ausland, StoredSourcesOfOlderVersionsAreConvertedAtEachBoundary)
{
    struct Fall {
        unsigned long version;
        int typ;
        const char* alterName;
        bool mitNamen;
        int typDanach;
        const char* fonds;
        bool tabelle;
    };
    // Fund names before 57593; tables from the amounts before 57337. A file
    // of a current version may hold no old names at all.
    const Fall faelle[] = {
        {57592, 123, "gef35a_auslFond", true, 122, "Auslandsfonds", false},
        {57592, 122, "gef35a_inlFond", true, 122, "Auslandsfonds", false},
        {57592, 123, nullptr, false, 123, "", false},
        {57400, 123, "gef35a_auslFond", true, 122, "Auslandsfonds", false},
        {57593, 122, nullptr, false, 122, "", false},
        {57337, 120, nullptr, false, 120, "", false},
        {57336, 120, nullptr, false, 120, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.version << " " << f.typ);
        QJsonObject vars{{QStringLiteral("gef35a_HerkunftTyp"), f.typ},
                         {QStringLiteral("gef35a2_auslEinkuenfte"), QStringLiteral("500.00")}};
        if (f.alterName)
            vars.insert(QLatin1String(f.alterName), QStringLiteral("Auslandsfonds"));
        Steuer alt;
        Steuer::setCurrent(&alt);
        QString fehler;
        ASSERT_TRUE(lade(alt, f.version, mitQuelle(vars), &fehler)) << qPrintable(fehler);
        auto* q = dynamic_cast<Gef0035a_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0035_\\Gef0035a_{1}")));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->gef35a_HerkunftTyp, f.typDanach);
        EXPECT_EQ(q->gef35a_Fond, QString::fromUtf8(f.fonds));
        ASSERT_EQ(q->Gef0390_Ptr[0] != nullptr, f.tabelle);
        for (unsigned k = 1; k < 10; ++k)
            EXPECT_EQ(q->Gef0390_Ptr[k], nullptr) << k;
        if (f.tabelle) {
            auto* t = dynamic_cast<Gef0390_*>(q->Gef0390_Ptr[0]);
            EXPECT_EQ(t->vari, 1001);
            EXPECT_EQ(t->GetVariante(), 1);
            EXPECT_EQ(t->Verteilungsbetrag, eur("500.00"));
            EXPECT_EQ(t->property("DialogIsManuell").toInt(), 1);
            EXPECT_FALSE(q->gef35a3_hatWeitereAngaben) << "stays as loaded";
            EXPECT_EQ(q->gef35a2_auslEinkuenfte, eur("500.00"));
        }
        Steuer::setCurrent(&st);
    }
    // Losses under the treaty bring table 8 and the further-details flag;
    // a declaration of a single proprietor gets no tables.
    for (int form : {120, 121}) {
        SCOPED_TRACE(form);
        Steuer alt;
        Steuer::setCurrent(&alt);
        const QJsonObject vars{{QStringLiteral("gef35a3_DBA_NAVerluste"), QStringLiteral("-20.00")}};
        QString fehler;
        // The general data say what the declaration is.
        ASSERT_TRUE(lade(alt, 57000, mitQuelle(vars), &fehler, form)) << qPrintable(fehler);
        auto* q = dynamic_cast<Gef0035a_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0035_\\Gef0035a_{1}")));
        if (form == 120) {
            ASSERT_NE(q, nullptr);
            ASSERT_NE(q->Gef0390_Ptr[7], nullptr);
            EXPECT_EQ(dynamic_cast<Gef0390_*>(q->Gef0390_Ptr[7])->vari, 1008);
            EXPECT_TRUE(q->gef35a3_hatWeitereAngaben);
        } else if (q) {
            // A single proprietor's source: no table (the recalculation may
            // also remove the foreign part of such a declaration).
            EXPECT_EQ(q->Gef0390_Ptr[7], nullptr);
        }
        Steuer::setCurrent(&st);
    }
}

TEST_F(Ausland, StoredStatesAdditionsAndFindingsOfOlderVersions)
{
    {
        // Before 57083: the special income from the older table, a missing
        // table sets the other amount to 0, the current income gets a table.
        Steuer alt;
        Steuer::setCurrent(&alt);
        const QJsonObject aeltereTabelle = objekt(
            "Gef0525_", {{QStringLiteral("tabellenDaten"),
                          QJsonObject{{QStringLiteral("cols"), QStringLiteral("uSeeee")},
                                      {QStringLiteral("rows"), QJsonArray{QJsonArray{1, "B1", "500.00", "0.00",
                                                                                     "0.00", "0.00"}}}}}});
        const QJsonObject vars{{QStringLiteral("gef86a_SonderEinAusLaufendeEK"), QStringLiteral("500.00")},
                               {QStringLiteral("gef86a_SonderEinAusAusserordentlicheEK"), QStringLiteral("30.00")},
                               {QStringLiteral("gef86a_laufendeEinkuenfte"), QStringLiteral("1200.00")}};
        QString fehler;
        ASSERT_TRUE(lade(alt, 57082, mitStaat(vars, {{QStringLiteral("Gef0525_Ptr[0]"), aeltereTabelle}}), &fehler))
            << qPrintable(fehler);
        auto* s = dynamic_cast<Gef0086a_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}")));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Gef0525_Ptr[0], nullptr);
        auto* z = dynamic_cast<Gef0160_*>(s->Gef0160_Ptr[0]);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->vari, 1001);
        ASSERT_EQ(z->tabellenDaten.getNumRows(), 1);
        EXPECT_EQ(z->Insgesamt, eur("500.00"));
        EXPECT_EQ(s->gef86a_SonderEinAusLaufendeEK, eur("500.00"));
        EXPECT_TRUE(s->gef86a_SonderEinAusAusserordentlicheEK.isZero());
        EXPECT_EQ(s->Gef0590_Ptr[1], nullptr) << "no amount, no table";
        auto* t = dynamic_cast<Gef0590_*>(s->Gef0590_Ptr[0]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Verteilungsbetrag, eur("1200.00"));
        EXPECT_EQ(t->vari, 1001);
        EXPECT_EQ(t->GetVariante(), 1);
        Steuer::setCurrent(&st);
    }
    {
        // From 57083 on nothing is converted.
        Steuer neu;
        Steuer::setCurrent(&neu);
        QString fehler;
        ASSERT_TRUE(lade(neu, 57083, mitStaat({{QStringLiteral("gef86a_laufendeEinkuenfte"), QStringLiteral("1200.00")}}),
                         &fehler))
            << qPrintable(fehler);
        auto* s = dynamic_cast<Gef0086a_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}")));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Gef0590_Ptr[0], nullptr);
        Steuer::setCurrent(&st);
    }
    {
        // The rental kind of older states becomes the kind of the case's
        // first profit module; from 57593 on it stays.
        for (unsigned long version : {57592ul, 57593ul}) {
            SCOPED_TRACE(version);
            Steuer alt;
            Steuer::setCurrent(&alt);
            QString fehler;
            ASSERT_TRUE(lade(alt, version,
                             mitStaat({{QStringLiteral("gef86a_EKArt"), QStringLiteral("Vermietung und Verpachtung")}}),
                             &fehler))
                << qPrintable(fehler);
            ASSERT_NE(alt.GetDB(QStringLiteral("Ge_[M]\\Ge0001_"), true), nullptr);
            ASSERT_NE(alt.GetDB(QStringLiteral("Fb_[M]\\Fb0001_"), true), nullptr);
            auto* s =
                dynamic_cast<Gef0086a_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0086a_{1}")));
            ASSERT_NE(s, nullptr);
            s->setLoadedDatenVersion(version);
            s->UpdateAfterLoading(version);
            EXPECT_EQ(s->gef86a_EKArt, version < 57593 ? QStringLiteral("Gewerbebetrieb")
                                                       : QStringLiteral("Vermietung und Verpachtung"));
            Steuer::setCurrent(&st);
        }
    }
    {
        // Additions: a typed state before 57593 becomes the other state; the
        // placeholder stored as the other state before 57083 is emptied.
        struct Fall {
            unsigned long version;
            int typ;
            const char* staat;
            const char* anderer;
            int typDanach;
            const char* andererDanach;
            const char* staatDanach;
        };
        const Fall faelle[] = {
            {57592, 120, "Panama", "", 121, "Panama", "Bitte auswählen..."},
            {57593, 120, "Panama", "", 120, "", "Panama"},
            {57082, 121, "", "Bitte auswählen...", 121, "", ""},
            {57083, 121, "", "Bitte auswählen...", 121, "Bitte auswählen...", ""},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.version);
            Gef0036a_ h(4, 7, 1, 1);
            h.gef36a_HerkunftTyp = f.typ;
            h.gef36a_Staat = QString::fromUtf8(f.staat);
            h.gef36a_AndererStaat = QString::fromUtf8(f.anderer);
            RS_Archive ar(f.version, 0, QJsonObject(), QJsonArray(), QString());
            h.ioUpdate(f.version, ar, nullptr);
            EXPECT_EQ(h.gef36a_HerkunftTyp, f.typDanach);
            EXPECT_EQ(h.gef36a_AndererStaat, QString::fromUtf8(f.andererDanach));
            EXPECT_EQ(h.gef36a_Staat, QString::fromUtf8(f.staatDanach));
            h.Rechnung();
            if (f.version == 57592) {
                EXPECT_EQ(h.gef36a_LBText, QStringLiteral("Panama"));
            }
        }
    }
    {
        // Findings stored under the node before 57593 move to the state list,
        // which is created for them.
        for (unsigned long version : {57592ul, 57593ul}) {
            SCOPED_TRACE(version);
            Steuer alt;
            Steuer::setCurrent(&alt);
            const QJsonObject knoten =
                objekt("Gef0080_", {},
                       {{QStringLiteral("Gef0037_Ptr"),
                         objekt("Gef0037_", {{QStringLiteral("gef37_weitereFeststellungenText[0]"), QStringLiteral("Alt")},
                                             {QStringLiteral("gef37_weitereFeststellungenBetrag[0]"),
                                              QStringLiteral("4.00")},
                                             {QStringLiteral("gef37_weitereFeststellungenText[9]"), QStringLiteral("Z")}})}});
            QString fehler;
            ASSERT_TRUE(lade(alt, version, knoten, &fehler)) << qPrintable(fehler);
            if (version == 57593) {
                EXPECT_EQ(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_")), nullptr) << "left alone";
                Steuer::setCurrent(&st);
                continue;
            }
            auto* f = dynamic_cast<Gef0037_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0037_")));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->gef37_weitereFeststellungenText[0], QStringLiteral("Alt"));
            EXPECT_EQ(f->gef37_weitereFeststellungenBetrag[0], eur("4.00"));
            EXPECT_EQ(f->gef37_weitereFeststellungenText[9], QStringLiteral("Z"));
            EXPECT_EQ(f->editingStatus(), 3);
            Steuer::setCurrent(&st);
        }
    }
}

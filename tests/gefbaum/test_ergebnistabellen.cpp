// The per-partner result tables that close the root's recalculation: the
// rows of the profit kinds with their special-item tables, zero rows, empty
// forms, the other-income and capital tables, the section 10f shares, the
// creditable taxes per partner, the flags, and the dialog of a table.

#include "testhilfe.h"
#include "erklaerung.h"
#include "dlg_driver.h"
#include "dlg_table.h"
#include "gef0001.h"
#include "gef0008.h"
#include "gef0009.h"
#include "gef0009Dlg.h"
#include "gefergebnis.h"
#include "registry.h"

#include <QApplication>
#include <QHeaderView>
#include <gtest/gtest.h>


namespace {

/// A form of the tree reached only by name: it declares the links and the
/// amounts it is given, and holds data (it is not empty).
class Namensform : public Testeinkunft {
public:
    Namensform(const QString& klasse, const QStringList& links, const QStringList& betraege = {})
        : Testeinkunft(klasse), m_links(links), m_betragsnamen(betraege)
    {
        m_betraege.resize(betraege.size());
        initVars();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("gefuellt"), DatenTyp(gefuellt));
        declare(QStringLiteral("Zeitanteil"), DatenTyp(Zeitanteil));
        declare(QStringLiteral("GefKv03a_Arr"), DatenTyp(GefKv03a_Arr, QStringLiteral("CEinkunftBasis")));
        for (int i = 0; i < m_links.size(); ++i)
            declare(m_links.at(i), DatenTyp(m_kinder[size_t(i)], m_links.at(i).chopped(4)));
        for (int i = 0; i < m_betragsnamen.size(); ++i)
            declare(m_betragsnamen.at(i), DatenTyp(m_betraege[i]));
        return varCount();
    }
    /// A child form under one of the links.
    Namensform* kind(const QString& link, const QStringList& links = {}, const QStringList& betraege = {})
    {
        auto* k = new Namensform(link.chopped(4), links, betraege);
        k->SetConnectionWithClear(this, &m_kinder[size_t(m_links.indexOf(link))], 0, 3);
        return k;
    }
    void setze(const QString& name, const char* betrag) { m_betraege[m_betragsnamen.indexOf(name)] = eur(betrag); }

    int gefuellt = 1;
    double Zeitanteil = 0.0;
    ArrayDlist_U* GefKv03a_Arr = nullptr;

private:
    QStringList m_links;
    QStringList m_betragsnamen;
    // Plain storage: the base's destructor still reads the links.
    DatenBase* m_kinder[6] = {};
    QVector<EuroType> m_betraege;
};

const QStringList kSonderlinks = {QStringLiteral("Gef0190_Ptr"), QStringLiteral("Gef0122_Ptr"),
                                  QStringLiteral("Gef0123_Ptr"), QStringLiteral("Gef0124_Ptr"),
                                  QStringLiteral("Gef0125_Ptr")};

void setzeVar(Gef0004a_* b, const QString& name, const char* betrag)
{
    b->addDynamic(name, DatenTyp::ofEuro(eur(betrag)));
}

Gef0009b_* halter(const Erklaerung& f) { return dynamic_cast<Gef0009b_*>(f.wurzel->Gef0009b_Ptr); }

/// Row r of table k as "name|nr|c2|c3|c4|c5|c6".
QString zeile(const Erklaerung& f, int k, int r)
{
    Gef0009_* t = halter(f) ? halter(f)->tabelle(k) : nullptr;
    if (!t || r >= t->gef9_tabellenDaten.getNumRows())
        return QStringLiteral("-");
    QStringList z;
    const TabListe& tab = t->gef9_tabellenDaten;
    z << tab.data(r, 0).toString() << QString::number(tab.data(r, 1).toInt());
    for (int c = 2; c <= 6; ++c)
        z << tab.data(r, c).toEuro().toString();
    return z.join(QLatin1Char('|'));
}

QVector<int> flaggen(const Erklaerung& f)
{
    QVector<int> out;
    if (Gef0009b_* h = halter(f))
        for (unsigned k = 0; k < 9; ++k)
            out << h->gef9b_AnteilAnzeigen[k];
    return out;
}

class Ergebnistabellen : public ::testing::Test {
protected:
    Gef0004a_* neu(const char* name, double anteil)
    {
        Gef0004a_* b = f.neu(anteil);
        b->gef4a_Name = QString::fromLatin1(name);
        b->gef4a_Vorname = QStringLiteral("Eva");
        return b;
    }
    Erklaerung f;
};

TEST_F(Ergebnistabellen, AgricultureRowsTakeTheFinancialYearColumnsByTimeShare)
{
    Gef0004a_* a = neu("Acker", 0.5);
    Gef0004a_* b = neu("Berg", 0.5);
    b->gef4a_Anrede = QStringLiteral("Firma");
    b->gef4a_Titel = QStringLiteral("Berg KG");
    auto* lf = new Namensform(QStringLiteral("Gef0040_"), kSonderlinks);
    lf->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[1], 0, 3);
    lf->neu(500000001, eur("1000.01"));
    Namensform* verguetung = lf->kind(QStringLiteral("Gef0122_Ptr"));
    for (Gef0004a_* p : {a, b}) {
        setzeVar(p, QStringLiteral("gef190_GewinnBerechnet_LF"), "10.00");
        setzeVar(p, QStringLiteral("gef190_GewinnAbweichend_LF"), "20.00");
        setzeVar(p, QStringLiteral("gef122_Verguetung1_LF"), "1.00");
        setzeVar(p, QStringLiteral("gef122_Verguetung_Anteil1_LF"), "2.00");
        setzeVar(p, QStringLiteral("gef122_Verguetung_Anteil2_LF"), "4.00");
        setzeVar(p, QStringLiteral("gef134_Gewinne_Ergaenzungsbilanz_LF"), "0.50");
        setzeVar(p, QStringLiteral("gef124_Sondereinnahmen1_LF"), "7.00"); // no table: not read
        setzeVar(p, QStringLiteral("gef135_Gewinne_Sonderbilanz_LF"), "3.00");
    }
    b->addDynamic(QStringLiteral("gef190_manuellEingetragen_LF"), DatenTyp::ofInt(1));

    f.rechne();
    // 500.01 + 10 + 1 - 0.50 and Y = -3; the firm shows its title and the
    // deviating profit share.
    EXPECT_EQ(zeile(f, 0, 0), QStringLiteral("Acker, Eva|1|510.51|-3.00|507.51|0.00|0.00"));
    EXPECT_EQ(zeile(f, 0, 1), QStringLiteral("Berg KG|2|520.50|-3.00|517.50|0.00|0.00"));
    EXPECT_EQ(a->gef4a_ZuzurechnendeEinkuenfte_FW.toString(), QStringLiteral("507.51"));
    EXPECT_EQ(halter(f)->tabelle(0)->GetVariante(), 600);
    EXPECT_EQ(halter(f)->tabelle(0)->gef9_tabellenDaten.getSum(4).toString(), QStringLiteral("1025.01"));
    EXPECT_EQ(flaggen(f), (QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Any other time share: the two financial-year columns, not the single one.
    verguetung->Zeitanteil = 50.0;
    f.rechne();
    EXPECT_EQ(zeile(f, 0, 0), QStringLiteral("Acker, Eva|1|515.51|-3.00|512.51|0.00|0.00"));
}

// The run finds a partner's added values where the partner before held
// them: partners who hold them in another order, or not at all, still read
// their own.
TEST_F(Ergebnistabellen, EachPartnerReadsHisOwnValuesWhereverHeHoldsThem)
{
    Gef0004a_* a = neu("Acker", 0.25);
    Gef0004a_* b = neu("Berg", 0.25);
    Gef0004a_* c = neu("Clemens", 0.25);
    Gef0004a_* d = neu("Dorn", 0.25);
    auto* ge = new Namensform(QStringLiteral("Gef0040_"), kSonderlinks);
    ge->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[0], 0, 3);
    ge->neu(400000001, eur("400.00"));
    ge->kind(QStringLiteral("Gef0122_Ptr"));
    setzeVar(a, QStringLiteral("gef122_Verguetung1_GE"), "1.00");
    setzeVar(a, QStringLiteral("gef190_GewinnBerechnet_GE"), "10.00");
    // Values the run does not read first, then the two in the other order.
    setzeVar(b, QStringLiteral("gef122_Verguetung2_GE"), "50.00");
    setzeVar(b, QStringLiteral("gef123_EinkuenfteErgaenzungsbilanz1_GE"), "60.00");
    setzeVar(b, QStringLiteral("gef190_GewinnBerechnet_GE"), "20.00");
    setzeVar(b, QStringLiteral("gef122_Verguetung1_GE"), "2.00");
    setzeVar(c, QStringLiteral("gef122_Verguetung1_GE"), "3.00");
    setzeVar(d, QStringLiteral("gef122_Verguetung1_GE"), "4.00");
    setzeVar(d, QStringLiteral("gef190_GewinnBerechnet_GE"), "40.00");

    f.rechne();
    // A quarter of 400.00 each, plus the computed profit share and the
    // remuneration: 100 + 10 + 1, 100 + 20 + 2, 100 + 0 + 3, 100 + 40 + 4.
    EXPECT_EQ(zeile(f, 1, 0), QStringLiteral("Acker, Eva|1|111.00|0.00|111.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 1, 1), QStringLiteral("Berg, Eva|2|122.00|0.00|122.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 1, 2), QStringLiteral("Clemens, Eva|3|103.00|0.00|103.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 1, 3), QStringLiteral("Dorn, Eva|4|144.00|0.00|144.00|0.00|0.00"));
}

TEST_F(Ergebnistabellen, ZeroRowsEmptyFormsAndOtherIncome)
{
    neu("Acker", 0.5);
    Gef0004a_* b = neu("Berg", 0.5);
    // Trade without current income of the partner and without tables: a
    // zero row, the flag is set all the same.
    auto* ge = new Namensform(QStringLiteral("Gef0040_"), kSonderlinks);
    ge->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[0], 0, 3);
    // Self-employment that is empty: no table.
    auto* fb = new Namensform(QStringLiteral("Gef0040_"), kSonderlinks);
    fb->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[2], 0, 3);
    fb->gefuellt = 0;
    auto* so = new Namensform(QStringLiteral("Gef0071_"), {});
    so->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0071_Ptr, 0, 3);
    so->neu(700000001, eur("100.01"));
    setzeVar(b, QStringLiteral("gef190_GewinnBerechnet_GE"), "99.00");

    f.rechne();
    EXPECT_EQ(zeile(f, 1, 1), QStringLiteral("Berg, Eva|2|0.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 5, 0), QStringLiteral("Acker, Eva|1|50.01|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 5, 1), QStringLiteral("Berg, Eva|2|50.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(halter(f)->tabelle(2), nullptr);
    EXPECT_EQ(flaggen(f), (QVector<int>{0, 1, 0, 0, 0, 1, 0, 0, 0}));

    // A form that is gone leaves its table cleared, with flag 0; with it the
    // last item went, so no table is written at all.
    delete so;
    f.wurzel->Gef0071_Ptr = nullptr;
    f.rechne();
    ASSERT_NE(halter(f)->tabelle(5), nullptr);
    EXPECT_EQ(halter(f)->tabelle(5)->gef9_tabellenDaten.getNumRows(), 0);
    EXPECT_EQ(flaggen(f), (QVector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Each run writes a table's rows anew, one per partner now: a partner who
// left takes his row with him, a new one gets a row, and no row keeps a
// value of the run before.
TEST_F(Ergebnistabellen, EveryRunWritesOneRowPerPartnerOfNow)
{
    neu("Acker", 0.5);
    neu("Berg", 0.5);
    auto* so = new Namensform(QStringLiteral("Gef0071_"), {});
    so->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0071_Ptr, 0, 3);
    so->neu(700000001, eur("100.01"));
    f.rechne();
    ASSERT_EQ(halter(f)->tabelle(5)->gef9_tabellenDaten.getNumRows(), 2);

    // Berg leaves: Acker's half of 100.01 is 50.005, rounded 50.01.
    f.liste->Gef0004a_Arr->deleteDB(f.at(1));
    f.rechne();
    ASSERT_EQ(halter(f)->tabelle(5)->gef9_tabellenDaten.getNumRows(), 1);
    EXPECT_EQ(zeile(f, 5, 0), QStringLiteral("Acker, Eva|1|50.01|0.00|0.00|0.00|0.00"));

    // Two newcomers with a quarter each: Acker's 50.005 gives 50.01 (a
    // carry of -0.005), each quarter 25.0025 gives 25.00 (+0.0025 each), so
    // the carry ends at 0 and 50.01 + 25.00 + 25.00 = 100.01.
    neu("Clemens", 0.25);
    neu("Dorn", 0.25);
    f.rechne();
    ASSERT_EQ(halter(f)->tabelle(5)->gef9_tabellenDaten.getNumRows(), 3);
    EXPECT_EQ(zeile(f, 5, 0), QStringLiteral("Acker, Eva|1|50.01|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 5, 1), QStringLiteral("Clemens, Eva|2|25.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 5, 2), QStringLiteral("Dorn, Eva|3|25.00|0.00|0.00|0.00|0.00"));
}

TEST_F(Ergebnistabellen, NoPartnersNoTables)
{
    auto* so = new Namensform(QStringLiteral("Gef0071_"), {});
    so->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0071_Ptr, 0, 3);
    so->neu(700000001, eur("100.00"));
    f.rechne();
    EXPECT_EQ(f.wurzel->Gef0009b_Ptr, nullptr);
}

TEST_F(Ergebnistabellen, CapitalIncomeSumsEveryEntryAndPair)
{
    Gef0004a_* a = neu("Acker", 1.0);
    auto* kv = new Namensform(QStringLiteral("GefKv03_"), {});
    kv->SetConnectionWithClear(f.wurzel, &f.wurzel->GefKv03_Ptr, 0, 3);
    kv->neu(200000001, eur("300.00"));
    auto* eintraege = new ArrayDlist_U(QStringLiteral("CEinkunftBasis"), kv);
    kv->GefKv03a_Arr = eintraege;
    const QString lb1 = QStringLiteral("_LB(%1)").arg(eintraege->appendNew()->getUniqueLb());
    const QString lb2 = QStringLiteral("_LB(%1)").arg(eintraege->appendNew()->getUniqueLb());
    ASSERT_NE(lb1, lb2);
    a->addDynamic(QStringLiteral("gef491_manuellEingetragen[1]") + lb1, DatenTyp::ofInt(1));
    setzeVar(a, QStringLiteral("gef491_GewinnAbweichend[1]") + lb1, "5.00");
    setzeVar(a, QStringLiteral("gef491_GewinnBerechnet[1]") + lb1, "900.00");
    setzeVar(a, QStringLiteral("gef491_GewinnAbweichend[2]") + lb1, "800.00");
    setzeVar(a, QStringLiteral("gef491_GewinnBerechnet[2]") + lb1, "7.00");
    setzeVar(a, QStringLiteral("gef493_GewinnBerechnet[1]") + lb2, "100.00");
    setzeVar(a, QStringLiteral("gef490_GewinnBerechnet[8]") + lb2, "26.38");
    f.rechne();
    EXPECT_EQ(zeile(f, 4, 0), QStringLiteral("Acker, Eva|1|112.00|26.38|0.00|0.00|0.00"));
    // The receipts are the partner's attributable capital income: 5.00 by
    // hand and 7.00 of the first entry, 100.00 of the second.
    EXPECT_EQ(a->gef4a_ZuzurechnendeEinkuenfte_KV, eur("112.00"));
}

TEST_F(Ergebnistabellen, Section10fSharesAndCreditableTaxes)
{
    Gef0004a_* a = neu("Acker", 0.0);
    Gef0004a_* berg = neu("Berg", 0.0);
    berg->gef4a_Anrede = QStringLiteral("Firma");
    berg->gef4a_Titel = QStringLiteral("Berg GmbH");
    neu("Chor", 0.0);
    // The partnership's key object, equal shares per head.
    auto* schluessel = dynamic_cast<Gef0008_*>(f.wurzel->GetDB(QStringLiteral("Gef0008_"), true));
    ASSERT_NE(schluessel, nullptr);
    ASSERT_EQ(schluessel->gef8_Aufteilungsart, 100);
    auto* vv = new Namensform(QStringLiteral("Gef0019_"), {QStringLiteral("Gef0020_Ptr")});
    vv->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0019_Ptr, 0, 3);
    Namensform* p10f = vv->kind(QStringLiteral("Gef0020_Ptr"), {QStringLiteral("Gef0015_Ptr")})
                           ->kind(QStringLiteral("Gef0015_Ptr"), {}, {QStringLiteral("gef15_P10f")});
    auto* g5 = new Namensform(QStringLiteral("Gef0005_"), {}, {QStringLiteral("gef5_anrechenbar[2]")});
    g5->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0005_Ptr, 0, 3);
    a->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(820000000u, eur("4.50"), QStringLiteral("KiSt"), 0));

    // Zero amount: shares computed, no item, no row; no creditable amount:
    // no table either.
    p10f->setze(QStringLiteral("gef15_P10f"), "0.00");
    f.rechne();
    EXPECT_EQ(halter(f), nullptr);

    p10f->setze(QStringLiteral("gef15_P10f"), "100.00");
    g5->setze(QStringLiteral("gef5_anrechenbar[2]"), "1.00");
    f.rechne();
    // By the key per head: 100.00 / 3 = 33.333..., rounded up to cents, the
    // last partner takes the rest: 33.34, 33.34, 100.00 - 66.68 = 33.32. The
    // company takes no § 10f deduction: its 33.34 lapse, 66.66 are
    // attributed. No income item: the partner loop does not run, the
    // closing steps do.
    const QStringList erwartet = {QStringLiteral("33.34"), QStringLiteral("0.00"), QStringLiteral("33.32")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.at(i)->e_AnteilPar10f.toString(), erwartet.at(i));
        EuroType posten;
        EXPECT_TRUE(f.at(i)->getBetragZuSchluessel3(1155150000u, posten));
        EXPECT_EQ(posten.toString(), erwartet.at(i));
    }
    EXPECT_EQ(zeile(f, 7, 0), QStringLiteral("Acker, Eva|1|33.34|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 7, 1), QStringLiteral("Berg GmbH|2|0.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 8, 0), QStringLiteral("Acker, Eva|1|0.00|4.50|0.00|0.00|0.00"));
    EXPECT_EQ(zeile(f, 8, 2), QStringLiteral("Chor, Eva|3|0.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(flaggen(f), (QVector<int>{0, 0, 0, 0, 0, 0, 0, 1, 1}));
}

// The agriculture profit of the two financial years, split by each year's
// share period and rounded down partner by partner.
TEST_F(Ergebnistabellen, AgricultureTwoYearSplit)
{
    auto* allg = dynamic_cast<Gef0001_*>(f.wurzel->GetDB(QStringLiteral("Gef0001_"), true));
    ASSERT_NE(allg, nullptr);
    allg->gef1_endeGewinnermittlungszeitraumLF = d(30, 6);
    auto* lf = new Namensform(QStringLiteral("Gef0040_"), {QStringLiteral("GefLf01_Ptr")},
                              {QStringLiteral("gef40_gewinn_aus_STJAHRMINUS1")});
    lf->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[1], 0, 3);
    lf->kind(QStringLiteral("GefLf01_Ptr"));
    lf->setze(QStringLiteral("gef40_gewinn_aus_STJAHRMINUS1"), "10000.01");
    const rsPeriod p1(d(1, 1), d(30, 6)), p2(d(1, 7), d(31, 12));
    QVector<Gef0004a_*> bet;
    for (int i = 0; i < 3; ++i) {
        Gef0004a_* b = neu("Acker", 1.0 / 3);
        AnteilDaten a;
        a.Aufteilungsart = AUFTEILUNG_KOEPFE;
        a.Nenner = 3;
        a.Anwesend = i != 2;
        b->BeteiligterAnteil.insert(p1, a);
        b->BeteiligterAnteil.insert(p2, a);
        bet << b;
    }
    f.rechne();
    ASSERT_EQ(f.wurzel->istSonderfall_LundF, 1);
    const QStringList soll = {QStringLiteral("3333.33"), QStringLiteral("3333.33"), QStringLiteral("0.00")};
    for (int i = 0; i < 3; ++i) {
        EuroType vorjahr, steuerjahr;
        EXPECT_TRUE(bet[i]->getBetragZuSchluessel3(507000000u, vorjahr));
        EXPECT_EQ(vorjahr.toString(), soll.at(i));
        // No profit of the tax year: no item for it.
        EXPECT_FALSE(bet[i]->getBetragZuSchluessel3(508000000u, steuerjahr));
    }
}

TEST(Ergebnistabelle, EqualityAndRowWriting)
{
    Gef0009_ t(4, 7, 1, 1), u(4, 7, 1, 1);
    u.gef9_test = QStringLiteral("anders");
    EXPECT_TRUE(t.IstGleich(&u));
    t.gef9_tabellenDaten.appendZeilen(1);
    t.setTabellenZeile(0, QStringLiteral("A"), 7u, eur("1.00"), eur("2.00"), eur("3.00"), eur("4.00"),
                       eur("5.00"));
    EXPECT_FALSE(t.IstGleich(&u));
    EXPECT_EQ(t.gef9_tabellenDaten.getSum(6).toString(), QStringLiteral("5.00"));
    EXPECT_EQ(t.gef9_tabellenDaten.text(QStringLiteral("Sieee")), QStringLiteral("-"));
    t.Clear(0);
    EXPECT_EQ(t.gef9_tabellenDaten.getNumRows(), 0);

    Gef0009b_ h(4, 7, 1, 1), g(4, 7, 1, 1);
    h.gef9b_AnteilAnzeigen[3] = 1;
    EXPECT_TRUE(h.IstGleich(&g));
    h.Clear(0);
    EXPECT_EQ(h.gef9b_AnteilAnzeigen[3], 0);
}

bool widgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "gefbaum_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

TEST(Ergebnistabelle, DialogShowsTheHeadingsOfItsKind)
{
    if (!widgetApp())
        GTEST_SKIP() << "no widget application";
    Gef0009_ t(4, 7, 1, 1);
    t.SetVariante(200);
    DialogDriver fahrer;
    auto* dlg = dynamic_cast<Gef0009*>(fahrer.open(&t));
    ASSERT_NE(dlg, nullptr) << fahrer.lastError().toStdString();
    ASSERT_NE(dlg->tabellenansicht(), nullptr);
    const QPointer<rsTableView> erste = dlg->tabellenansicht();
    EXPECT_EQ(erste->tableModel()->headings(),
              (QStringList{QStringLiteral("Beteiligter"), QStringLiteral("lfd. Nr."), QStringLiteral("Einnahmen"),
                           QStringLiteral("anzurechnende\ninländische\nSteuern")}));
    // Shown again: a new view in place of the first.
    dlg->initAboutToShow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erste.isNull());
    EXPECT_EQ(dlg->getControl(QStringLiteral("gef9_tabellenDaten")), dlg->tabellenansicht());

    EXPECT_EQ(Gef0009::darstellung(123).sichtbar, 0);
    EXPECT_TRUE(Gef0009::darstellung(123).ueberschriften.isEmpty());
    EXPECT_EQ(Gef0009::darstellung(900).sichtbar, 6);
}

} // namespace

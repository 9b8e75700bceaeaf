// The per-partner tables over their one frame: the records of every class
// (variable table, decoding, title type), the split of the distribution
// tables with manual rows, the partial-income row rule and its rounding,
// the sign protocol of the row requests, the tables under parents whose
// classes come later (a small parent that lays the rows), the dialogs'
// accept and delete-all per family, and storing and loading a table with a
// manual row.

#include "testhilfe.h"
#include "wurzelfall.h"
#include "widgetapp.h"
#include "anteilsync.h"
#include "arraydlist.h"
#include "dlg_driver.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "gefsummen.h"
#include "geftabelleDlg.h"
#include "gefverteilung.h"
#include "logging.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "varlist.h"
#include "varread.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<GefTabellenRahmen> baue(const char* klasse, DatenBase* eltern = nullptr, DatenBase** slot = nullptr)
{
    DatenBase* frei = nullptr;
    rs_callDatenBaseBuildProc(QString::fromLatin1(klasse), eltern, slot ? slot : &frei, 0, 3, eltern != nullptr);
    return std::unique_ptr<GefTabellenRahmen>(dynamic_cast<GefTabellenRahmen*>(slot ? *slot : frei));
}

/// A form of a class whose own code comes later: it holds table links,
/// hands out the variants it is told and lays the rows of the tables it is
/// asked for through the table sync, noting each request.
class TestEltern : public SteuerDatenBase {
public:
    TestEltern(const char* klasse, QStringList links, QStringList betraege = {})
        : m_links(std::move(links)), m_betraege(std::move(betraege))
    {
        setClassName(QString::fromLatin1(klasse));
        zeiger.resize(m_links.size());
        werte.resize(m_betraege.size());
        init();
    }
    ~TestEltern() override
    {
        for (DatenBase*& z : zeiger)
            delete z;
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        for (int i = 0; i < m_links.size(); ++i)
            declare(m_links.at(i), DatenTyp(zeiger[i], m_links.at(i).section(QStringLiteral("_Ptr"), 0, 0) + "_"));
        for (int i = 0; i < m_betraege.size(); ++i)
            declare(m_betraege.at(i), DatenTyp(werte[i]));
        return varCount();
    }
    void Set_U() override
    {
        ++setU;
        for (int i = 0; i < zeiger.size(); ++i)
            if (auto* t = dynamic_cast<GefTabellenRahmen*>(zeiger[i]); t && i < varianten.size())
                t->vari = varianten.at(i);
    }
    QVector<DatenBase*> zeiger;
    QVector<EuroType> werte;
    QVector<int> varianten;
    int setU = 0;

private:
    QStringList m_links, m_betraege;
};

/// The requests a test parent received: code and sign.
QList<QPair<int, int>>& anfragen()
{
    static QList<QPair<int, int>> a;
    return a;
}

int testBauer(DatenBase* bauer, int const& was, int const& arg)
{
    anfragen().append({was, arg});
    // Tables with their column variables per index: the table behind link
    // k takes the columns of index k + 1.
    auto* e = dynamic_cast<TestEltern*>(bauer);
    for (int i = 0; e && i < e->zeiger.size(); ++i) {
        auto* t = dynamic_cast<GefVerteilungstabelle*>(e->zeiger[i]);
        if (!t)
            continue;
        const QString n = QString::number(i + 1);
        const QString p = t->art().spalten[0];
        const QString stamm = p.left(p.indexOf(QLatin1Char('_')));
        QStringList spalten;
        for (int c : {0, 1, 5, 2, 3, 4})
            spalten << QStringLiteral("%1[%2]").arg(QLatin1String(t->art().spalten[c]), n);
        const QString link = QString::fromLatin1(t->rahmenArt().klassenname).chopped(1) + QStringLiteral("[%1]").arg(i);
        updateAnteilstabelle(e, link, QStringLiteral("Gef_[M]\\Gef0004"), spalten,
                             {QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName"),
                              QStringLiteral("Berechneter_Anteil")},
                             e->GetSteuerPtr(-1), arg, QStringLiteral("LB(7)"), stamm + QStringLiteral("[%1]").arg(n));
    }
    return 0;
}

class Tabellen : public WurzelFall {
protected:
    /// Partners 1.. with the given quotas.
    Gef0004_* partner(std::initializer_list<double> anteile)
    {
        auto* liste = new Gef0004_(4, 7, 1, 1);
        liste->SetConnectionWithClear(wurzel, &wurzel->Gef0004_Ptr, 0, 3);
        liste->Creat();
        unsigned n = 0;
        for (double a : anteile) {
            Gef0004a_* b = Gef0004a_::New();
            b->gef4a_laufendeNummer = ++n;
            b->gef4a_Name = QStringLiteral("Beteiligter %1").arg(n);
            b->gef4a_ListBoxName = b->gef4a_Name;
            b->Berechneter_Anteil = a;
            liste->Gef0004a_Arr->append(b);
        }
        return liste;
    }
    Gef0040_* knoten()
    {
        auto* k = new Gef0040_(4, 7, 1, 1);
        k->SetConnectionWithClear(wurzel, &wurzel->Gef0040_Ptr[0], 0, 3);
        k->SetVariante(400);
        return k;
    }
    /// The deviating table of the trade node, its rows laid, the profit not
    /// by the key `betrag`.
    Gef0190_* abweichend(Gef0040_* k, const char* betrag)
    {
        rs_callDatenBaseBuildProc(QStringLiteral("Gef0190_"), k, &k->Gef0190_Ptr, 0, 3, true);
        auto* t = dynamic_cast<Gef0190_*>(k->Gef0190_Ptr);
        k->gef40_man_gewinn_nach_schluessel = true;
        k->gef40_gewinn_nicht_nach_schluessel = eur(betrag);
        t->initAfterOpen();
        return t;
    }
    Gef0004a_* beteiligter(int i)
    {
        return dynamic_cast<Gef0004a_*>(dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr)->Gef0004a_Arr->Get(i));
    }
};

EuroType zelle(GefTabellenRahmen& t, int r, int c) { return t.tabelle().data(r, c).toEuro(); }

} // namespace

TEST(TabellenArten, EveryClassIsItsRecord)
{
    struct Fall {
        const char* klasse;
        unsigned short id;
        int anzahl;       // variables of its own
        const char* erste; // first variable
        const char* typen;
        int vari;
        unsigned mId, mIndex;
        int titel;
    };
    // Decoding and title types: kind (v / 100) × 100 and slot v mod 100 for
    // the distribution tables; v / 10 and v mod 10 − 1 for the share-sum
    // tables (v / 100 and (v / 10) mod 10 − 1 for the last two time-share
    // tables); the title the last digit 1 to 5, or the index up to 10 inside
    // the table's own area.
    const Fall faelle[] = {
        {"Gef0122_", 15061, 15, "tabellenDaten", "uSeeee", 4001, 400, 0, 1},
        {"Gef0123_", 15062, 15, "tabellenDaten", "uSeeee", 1002, 100, 1, 4},
        {"Gef0124_", 15063, 15, "tabellenDaten", "uSeeee", 40033, 400, 2, 3},
        {"Gef0125_", 15064, 15, "tabellenDaten", "uSeeee", 50043, 500, 3, 3},
        {"Gef0134_", 15070, 15, "tabellenDaten", "uSeeee", 40061, 4006, 0, 1},
        {"Gef0135_", 15071, 15, "tabellenDaten", "uSeeee", 40063, 4006, 2, 3},
        {"Gef0144_", 15072, 15, "tabellenDaten", "uSeeee", 40057, 4005, 6, 0},
        {"Gef0145_", 15073, 15, "tabellenDaten", "uSeeee", 60059, 6005, 8, 0},
        {"Gef0152_", 15080, 14, "tabellenDaten", "uSeeDD", 5005, 500, 4, 5},
        {"Gef0160_", 15085, 66 + 9, "gef160_Nr[0]", "uSeeee", 1002, 1000, 2, 2},
        {"Gef0525_", 15200, 60 + 9, "gef525_Nr[0]", "uSeeee", 1001, 1000, 1, 1},
        {"Gef0190_", 15131, 13, "tabellenDaten", "uSeied", 511, 500, 11, 1},
        {"Gef0190_", 15131, 13, "tabellenDaten", "uSeied", 131, 100, 31, 1},
        {"Gef0191_", 15132, 13, "tabellenDaten", "uSeied", 402, 400, 2, 2},
        {"Gef0192_", 15133, 13, "tabellenDaten", "uSeied", 513, 500, 13, 3},
        {"Gef0193_", 15136, 13, "tabellenDaten", "uSeied", 624, 600, 24, 4},
        {"Gef0194_", 15137, 13, "tabellenDaten", "uSeied", 405, 400, 5, 5},
        {"Gef0290_", 15180, 68, "gef290_Nr[0]", "uSeied", 403, 400, 3, 3},
        {"Gef0290_", 15180, 68, "gef290_Nr[0]", "uSeied", 406, 400, 6, 0},
        {"Gef0291_", 15181, 68, "gef291_Nr[0]", "uSeied", 404, 400, 4, 4},
        {"Gef0292_", 15182, 68, "gef292_Nr[0]", "uSeied", 602, 600, 2, 2},
        {"Gef0390_", 15185, 74, "gef390_Nr[0]", "uSeied", 1010, 1000, 10, 10},
        {"Gef0390_", 15185, 74, "gef390_Nr[0]", "uSeied", 1011, 1000, 11, 0},
        {"Gef0390_", 15185, 74, "gef390_Nr[0]", "uSeied", 201, 200, 1, 0},
        {"Gef0391_", 15195, 74, "gef391_Nr[0]", "uSeied", 1101, 1100, 1, 1},
        {"Gef0490_", 15190, 74, "gef490_Nr[0]", "uSeied", 209, 200, 9, 9},
        {"Gef0491_", 15191, 74, "gef491_Nr[0]", "uSeied", 207, 200, 7, 7},
        {"Gef0492_", 15192, 74, "gef492_Nr[0]", "uSeied", 203, 200, 3, 3},
        {"Gef0493_", 15193, 76, "gef493_Nr[0]", "uSeied", 205, 200, 5, 5},
        {"Gef0590_", 15205, 74, "gef590_Nr[0]", "uSeied", 1006, 1000, 6, 6},
        {"Gef0690_", 15330, 74, "gef690_Nr[0]", "uSeied", 1208, 1200, 8, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.klasse << " " << f.vari);
        auto t = baue(f.klasse);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ID(), f.id);
        EXPECT_EQ(t->className(), QLatin1String(f.klasse));
        const QList<Variable*> vars = t->getVars();
        ASSERT_EQ(vars.size(), f.anzahl);
        EXPECT_EQ(vars.first()->name(), QLatin1String(f.erste));
        QStringList letzte;
        for (int i = vars.size() - 4; i < vars.size(); ++i)
            letzte << vars.at(i)->name();
        EXPECT_EQ(letzte, QStringList({"vari", "titeltyp", "m_ID", "m_Index"}));
        Variable* tab = t->getVar(QStringLiteral("tabellenDaten"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->ControlId(), 200);
        EXPECT_EQ(tab->Zusatzattribute(), 0x488E080);
        EXPECT_EQ(t->tabelle().columnTypes(), QLatin1String(f.typen));
        EXPECT_EQ(t->tabelle().formatFlags(0), 0x500000u);
        // Every column variable the builder is handed is declared.
        for (QString n : t->getSpaltenNamen()) {
            if (n.endsWith(QLatin1Char(']')))
                n = n.section(QLatin1Char('['), 0, 0) + QStringLiteral("[0]");
            EXPECT_NE(t->getVar(n), nullptr) << qPrintable(n);
        }
        EXPECT_EQ(t->calcIDundIndex(0), 0);
        EXPECT_EQ(t->getTitelTyp(), 0);
        t->vari = f.vari;
        EXPECT_EQ(t->calcIDundIndex(0), 1);
        EXPECT_EQ(t->m_ID, f.mId);
        EXPECT_EQ(t->m_Index, f.mIndex);
        EXPECT_EQ(t->getTitelTyp(), f.titel);
    }
}

TEST(TabellenArten, AmountFieldsOfTheAreaTables)
{
    auto t493 = baue("Gef0493_");
    EXPECT_EQ(t493->getVar(QStringLiteral("Verteilungsbetrag"))->ControlId(), 100);
    EXPECT_EQ(t493->getVar(QStringLiteral("Abweichend"))->ControlId(), 101);
    EXPECT_EQ(t493->getVar(QStringLiteral("VerteilungsbetragAbweichend"))->FormatFlags(), 0x80820000u);
    auto t690 = baue("Gef0690_");
    EXPECT_EQ(t690->getVar(QStringLiteral("Verteilungsbetrag"))->FormatFlags(), 0x820000u);
    EXPECT_EQ(t690->getVar(QStringLiteral("Verteilungsbetrag"))->Zusatzattribute(), 0x3300003F62LL);
    EXPECT_EQ(t690->tabelle().formatFlags(2), 0x820000u);
    auto t291 = baue("Gef0291_");
    EXPECT_EQ(t291->getVar(QStringLiteral("Verteilungsbetrag"))->FormatFlags(), 0x80720000u);
    EXPECT_EQ(t291->tabelle().formatFlags(5), 0x150000u);
    auto t190 = baue("Gef0190_");
    EXPECT_EQ(t190->getSpaltenNamen(),
              QStringList({"gef190_Nr", "gef190_Name", "gef190_Berechneter_Anteil", "gef190_GewinnBerechnet",
                           "gef190_manuellEingetragen", "gef190_GewinnAbweichend"}));
    EXPECT_EQ(t190->tabelle().formatFlags(2), 0x80820000u);
    EXPECT_EQ(baue("Gef0191_")->tabelle().formatFlags(4), 0x820000u);
}

TEST_F(Tabellen, DeviatingSplitWithManualRows)
{
    struct Fall {
        const char* titel;
        std::initializer_list<double> anteile;
        int manuell; // row with a manual amount, −1 none
        const char* handbetrag;
        const char* erwartet[3]; // column 2 of each row
        int geaendert;
        const char* insgesamt;
    };
    const Fall faelle[] = {
        // 1,000.00 by 0.5 : 0.3 : 0.2.
        {"by the quotas", {0.5, 0.3, 0.2}, -1, "", {"500.00", "300.00", "200.00"}, 0, "0.00"},
        // 900.00 left after the first row's 100.00, split 0.3 : 0.2.
        {"one manual row", {0.5, 0.3, 0.2}, 0, "100.00", {"0.00", "540.00", "360.00"}, 1, "100.00"},
        // Thirds of 1,000.00: 333.333.. rounded, the last row the rest.
        {"equal thirds", {1.0 / 3, 1.0 / 3, 1.0 / 3}, -1, "", {"333.33", "333.33", "333.34"}, 0, "0.00"},
        // 1,500.00 by hand: the others share −500.00 by 0.3 : 0.2.
        {"manual above the total", {0.5, 0.3, 0.2}, 0, "1500.00", {"0.00", "-300.00", "-200.00"}, 1, "1500.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        delete wurzel->Gef0004_Ptr;
        delete wurzel->Gef0040_Ptr[0];
        partner(f.anteile);
        Gef0190_* t = abweichend(knoten(), "1000.00");
        ASSERT_EQ(t->tabellenDaten.getNumRows(), 3);
        EXPECT_EQ(t->vari, 401);
        if (f.manuell >= 0) {
            t->tabellenDaten.data(f.manuell, Anteilstabelle::FEST).setInt(1);
            t->tabellenDaten.data(f.manuell, Anteilstabelle::FESTBETRAG).setEuro(eur(f.handbetrag));
        }
        t->Rechnung();
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(zelle(*t, r, Anteilstabelle::ERGEBNIS), eur(f.erwartet[r])) << r;
        EXPECT_EQ(t->geaendert, f.geaendert);
        EXPECT_EQ(t->Insgesamt, eur(f.insgesamt));
        EXPECT_EQ(t->titeltyp, 1);
    }
}

TEST_F(Tabellen, SignProtocolOfTheRowRequests)
{
    partner({0.5, 0.5});
    Gef0040_* k = knoten();
    Gef0190_* t = abweichend(k, "100.00");
    const QString name = QStringLiteral("gef190_GewinnBerechnet_GE");
    // Opening lays the rows (sign 0): no partner takes anything.
    EXPECT_EQ(beteiligter(0)->getVar(name), nullptr);
    t->Rechnung();
    // Loading (sign 1): the partners take their rows' values over.
    EXPECT_EQ(t->UpdateAfterLoading(0), 1);
    ASSERT_NE(beteiligter(0)->getVar(name), nullptr);
    EXPECT_EQ(getVarEuro(beteiligter(1), name), eur("50.00"));
    // Opening again changes none of them.
    t->tabellenDaten.data(1, Anteilstabelle::FEST).setInt(1);
    t->tabellenDaten.data(1, Anteilstabelle::FESTBETRAG).setEuro(eur("70.00"));
    t->initAfterOpen();
    EXPECT_EQ(getVarInt(beteiligter(1), QStringLiteral("gef190_manuellEingetragen_GE")), 0);
    // Reset (sign −1): the rows are laid anew, the variant stays and the
    // partners drop the values.
    t->resetTabelle();
    EXPECT_EQ(t->vari, 401);
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 2);
    EXPECT_EQ(t->tabellenDaten.data(1, Anteilstabelle::FEST).toInt(), 0);
    EXPECT_EQ(beteiligter(0)->getVar(name), nullptr);
    EXPECT_EQ(beteiligter(1)->getVar(QStringLiteral("gef190_GewinnAbweichend_GE")), nullptr);
}

TEST_F(Tabellen, TheRootsDistributionTakesTheDeviatingShares)
{
    partner({0.5, 0.3, 0.2});
    Gef0040_* k = knoten();
    rs_callDatenBaseBuildProc(QStringLiteral("GefGe01_"), k, &k->GefGe01_Ptr, 0, 3, true);
    k->GefGe01_Ptr->getVar(QStringLiteral("gefge1_lfd_gewinn"))->value().setEuro(eur("10000.00"));
    k->gef40_man_gewinn_nach_schluessel = true;
    Gef0190_* t = abweichend(k, "1000.00");
    t->tabellenDaten.data(0, Anteilstabelle::FEST).setInt(1);
    t->tabellenDaten.data(0, Anteilstabelle::FESTBETRAG).setEuro(eur("100.00"));
    CaseStore::recalculate(&st);
    t->requestTableEntrys(1);
    CaseStore::recalculate(&st);
    // Without a key the 9,000.00 by the key go by heads, 3,000.00 each;
    // beside them each partner's share of the table, the first one's
    // 100.00 by hand.
    EXPECT_EQ(getVarEuro(beteiligter(0), QStringLiteral("gef190_GewinnAbweichend_GE")), eur("100.00"));
    EuroType summe;
    for (int i = 0; i < 3; ++i) {
        Gef0004a_* b = beteiligter(i);
        const EuroType tabelle = getVarInt(b, QStringLiteral("gef190_manuellEingetragen_GE")) == 1
                                     ? getVarEuro(b, QStringLiteral("gef190_GewinnAbweichend_GE"))
                                     : getVarEuro(b, QStringLiteral("gef190_GewinnBerechnet_GE"));
        EXPECT_EQ(b->gef4a_ZuzurechnendeEinkuenfte_GE, eur("3000.00") + tabelle) << i;
        summe += b->gef4a_ZuzurechnendeEinkuenfte_GE;
    }
    EXPECT_EQ(summe, k->gef40_zuzurechnende_lfd_einnahmen);
}

TEST(Teileinkunft, RowRuleAndRounding)
{
    struct Fall {
        const char* betrag;
        int modus;
        const char* erwartet;
    };
    // 40 % of column 2: 1,234.56 gives 493.824; 0.01 gives 0.004; −100.05
    // gives −40.02; mode 0 rounds down, 1 up, any other commercially.
    const Fall faelle[] = {
        {"1234.56", 2, "493.82"}, {"1234.56", 0, "493.82"}, {"1234.56", 1, "493.83"}, {"0.01", 2, "0.00"},
        {"0.01", 1, "0.01"},      {"-100.05", 2, "-40.02"}, {"0.05", 7, "0.02"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.betrag << " mode " << f.modus);
        GefSummenTabListe t(QStringLiteral("uSeeee"), GefZeilenRegel::Teileinkunft);
        t.appendZeilen(1);
        t.data(0, 2).setEuro(eur(f.betrag));
        t.data(0, 5).setEuro(eur("9.99"));
        t.setRundung(f.modus);
        EXPECT_EQ(t.calcRow(t.zeile(0), 0), 1);
        EXPECT_EQ(t.data(0, 3).toEuro(), eur(f.erwartet));
        EXPECT_EQ(t.data(0, 5).toEuro(), eur("9.99"));
    }
}

TEST_F(Tabellen, PartialIncomeSumsAreSumsOfRoundedRows)
{
    auto t = baue("Gef0134_");
    for (unsigned nr = 1; nr <= 3; ++nr) {
        const int r = t->tabelle().getNumRows();
        t->tabelle().appendZeilen(1);
        t->tabelle().data(r, 0).setUInt(nr);
        t->tabelle().data(r, 2).setEuro(eur("0.01"));
        t->tabelle().data(r, 5).setEuro(eur("5.00"));
    }
    t->Rechnung();
    auto* s = dynamic_cast<GefSummentabelle*>(t.get());
    // 0.004 rounded in each row: 0.00 three times, not 40 % of 0.03.
    EXPECT_EQ(s->Insgesamt, eur("0.03"));
    EXPECT_EQ(s->Insgesamt2, eur("0.00"));
    EXPECT_TRUE(s->Insgesamt3.isZero());
    EXPECT_EQ(s->titeltyp, 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("calcIDundIndex()==1 && \"Rechnung\"")), 1);
    // The flat deduction changes no sum and no comparison.
    auto u = baue("Gef0134_");
    u->copy(u.get(), t.get());
    u->tabelle().data(0, 5).setEuro(eur("99.00"));
    EXPECT_TRUE(u->IstGleich(t.get()));
    EXPECT_EQ(u->tabelle().getNumRows(), 3);
}

TEST_F(Tabellen, ThePartialIncomeAndDeviatingTablesOfAPartialIncomeForm)
{
    partner({0.6, 0.4});
    Gef0040_* k = knoten();
    auto* e46 = new TestEltern("Gef0046_", {"Gef0191_Ptr", "Gef0134_Ptr"}, {"gef46_VAGewinneHEV[2]"});
    e46->SetConnectionWithClear(k, &k->Gef0046_Ptr, 0, 3);
    e46->varianten = {402, 40061};
    e46->werte[0] = eur("250.00");
    auto t191 = baue("Gef0191_", e46, &e46->zeiger[0]);
    auto t134 = baue("Gef0134_", e46, &e46->zeiger[1]);
    // The node above lays the rows: the partial-income form only numbers
    // its tables.
    t191->initAfterOpen();
    t134->initAfterOpen();
    EXPECT_EQ(t191->vari, 402);
    EXPECT_EQ(t191->tabelle().getNumRows(), 2);
    EXPECT_EQ(t134->tabelle().getNumRows(), 2);
    t191->Rechnung();
    EXPECT_EQ(zelle(*t191, 0, 2), eur("150.00"));
    EXPECT_EQ(zelle(*t191, 1, 2), eur("100.00"));
    t134->tabelle().data(1, 2).setEuro(eur("1234.56"));
    t134->Rechnung();
    t134->requestTableEntrys(1);
    EXPECT_EQ(getVarEuro(beteiligter(1), QStringLiteral("gef134_40p_steuerfrei_GE")), eur("493.82"));
    EXPECT_EQ(t134->titeltyp, 1);
    // Under a parent of another class nothing is asked for.
    TestEltern fremd("Gef0044_", {"Gef0191_Ptr"});
    auto t = baue("Gef0191_", &fremd, &fremd.zeiger[0]);
    t->requestTableEntrys(1);
    EXPECT_EQ(t->tabelle().getNumRows(), 0);
    EXPECT_EQ(fremd.setU, 0);
    t191.release();
    t134.release();
    t.release();
}

TEST_F(Tabellen, AreaTablesAskTheirParentByIndex)
{
    partner({0.5, 0.5});
    // The test's builder stands in for the real forms' while the test runs.
    struct Vertretung {
        QString klasse;
        GefZeilenBauer vorher;
        explicit Vertretung(const char* k)
            : klasse(QString::fromLatin1(k)), vorher(GefZeilenBauerListe::finde(klasse))
        {
            GefZeilenBauerListe::melde(klasse, &testBauer);
        }
        ~Vertretung() { GefZeilenBauerListe::melde(klasse, vorher); }
    };
    const Vertretung v43("Gef0043_");
    const Vertretung vKv14("GefKv14_");
    anfragen().clear();
    {
        TestEltern e43("Gef0043_", {"Gef0290_Ptr[0]", "Gef0290_Ptr[1]", "Gef0290_Ptr[2]"});
        e43.varianten = {401, 403, 406};
        auto a = baue("Gef0290_", &e43, &e43.zeiger[0]);
        auto b = baue("Gef0290_", &e43, &e43.zeiger[2]);
        // Without a variant the index is 0: the parent numbers, nobody lays rows.
        a->requestTableEntrys(0);
        EXPECT_TRUE(anfragen().isEmpty());
        EXPECT_EQ(e43.setU, 1);
        // Rechnung has the parent number the table first.
        auto* v = dynamic_cast<GefVerteilungstabelle*>(a.get());
        v->Verteilungsbetrag = eur("100.00");
        a->Rechnung();
        EXPECT_EQ(a->vari, 401);
        a->requestTableEntrys(1);
        ASSERT_EQ(anfragen().size(), 1);
        EXPECT_EQ(anfragen().at(0), qMakePair(106, 1));
        ASSERT_EQ(a->tabelle().getNumRows(), 2);
        a->Rechnung();
        EXPECT_EQ(zelle(*a, 1, 2), eur("50.00"));
        // A slot beyond those with rows: the undefined-variant assertion.
        b->initForNaviTree();
        EXPECT_EQ(b->vari, 406);
        EXPECT_EQ(b->titeltyp, 0);
        b->requestTableEntrys(1);
        EXPECT_EQ(anfragen().size(), 1);
        EXPECT_EQ(AssertLog::count(QStringLiteral("m_Index==0 nicht definierte Variante: Gef0290")), 1);
        a.release();
        b.release();
    }
    {
        // The corrected amount of a capital-income table.
        TestEltern kv("GefKv11_", {"Gef0493_Ptr[0]"});
        kv.varianten = {201};
        auto t = baue("Gef0493_", &kv, &kv.zeiger[0]);
        auto* v = dynamic_cast<GefVerteilungstabelle*>(t.get());
        v->tabellenDaten.appendZeilen(2);
        for (int r = 0; r < 2; ++r) {
            v->tabellenDaten.data(r, 0).setUInt(unsigned(r + 1));
            v->tabellenDaten.data(r, 5).setDouble(0.5);
        }
        v->Verteilungsbetrag = eur("100.00");
        v->Abweichend = true;
        v->VerteilungsbetragAbweichend = eur("80.00");
        t->Rechnung();
        EXPECT_EQ(zelle(*t, 0, 2), eur("40.00"));
        v->Abweichend = false;
        t->Rechnung();
        EXPECT_TRUE(v->VerteilungsbetragAbweichend.isZero());
        EXPECT_EQ(zelle(*t, 0, 2), eur("50.00"));
        // No builder for the class yet: no rows are asked for.
        t->requestTableEntrys(1);
        EXPECT_TRUE(anfragen().size() == 1);
        t.release();
    }
}

TEST_F(Tabellen, DialogsAcceptAndDeletePerFamily)
{
    ASSERT_TRUE(ensureWidgetApp()) << "dialogs need a QApplication";
    partner({0.5, 0.5});
    Gef0040_* k = knoten();
    Gef0190_* t = abweichend(k, "100.00");
    t->tabellenDaten.data(0, Anteilstabelle::FEST).setInt(1);
    t->tabellenDaten.data(0, Anteilstabelle::FESTBETRAG).setEuro(eur("80.00"));
    t->Rechnung();
    MessageAnswers::setMode(MessageAnswers::Scripted);
    {
        // Distribution family: delete all after Yes resets and recomputes
        // the whole amount by the quotas; the recalculation after it hands
        // the partners the reset rows, without the amount by hand.
        DialogDriver fahrer;
        ASSERT_NE(dynamic_cast<Gef0190*>(fahrer.open(t)), nullptr) << fahrer.lastError().toStdString();
        MessageAnswers::push(MessageAnswer::No);
        EXPECT_FALSE(fahrer.click(902));
        EXPECT_EQ(t->geaendert, 1);
        MessageAnswers::push(MessageAnswer::Yes);
        EXPECT_TRUE(fahrer.click(902));
        EXPECT_EQ(t->geaendert, 0);
        EXPECT_EQ(t->titeltyp, 1);
        EXPECT_EQ(zelle(*t, 0, 2), eur("50.00"));
        EXPECT_EQ(getVarInt(beteiligter(0), QStringLiteral("gef190_manuellEingetragen_GE")), 0);
        EXPECT_EQ(getVarEuro(beteiligter(0), QStringLiteral("gef190_GewinnAbweichend_GE")), EuroType());
        // Accept: the partners keep the table's values.
        EXPECT_TRUE(fahrer.click(900)) << fahrer.lastError().toStdString();
        EXPECT_EQ(getVarEuro(beteiligter(0), QStringLiteral("gef190_GewinnBerechnet_GE")), eur("50.00"));
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    {
        // A capital-income table: accept with nothing to distribute resets
        // it; a foreign-source table keeps its manual rows.
        for (const char* klasse : {"Gef0490_", "Gef0390_"}) {
            SCOPED_TRACE(klasse);
            auto a = baue(klasse);
            a->vari = klasse[4] == '4' ? 201 : 1001;
            a->tabelle().appendZeilen(1);
            a->tabelle().data(0, 3).setInt(1);
            a->tabelle().data(0, 4).setEuro(eur("5.00"));
            DialogDriver fahrer;
            ASSERT_NE(fahrer.open(a.get()), nullptr);
            EXPECT_TRUE(fahrer.click(900));
            DialogDriver::processEvents();
            EXPECT_EQ(a->tabelle().getNumRows(), klasse[4] == '4' ? 0 : 1);
            EXPECT_EQ(a->vari, klasse[4] == '4' ? 201 : 1001);
        }
    }
    {
        // Share-sum family: delete all resets without a new computation.
        auto s = baue("Gef0152_");
        s->vari = 4005;
        s->tabelle().appendZeilen(1);
        s->tabelle().data(0, 2).setEuro(eur("7.00"));
        s->Rechnung();
        DialogDriver fahrer;
        ASSERT_NE(dynamic_cast<Gef0152*>(fahrer.open(s.get())), nullptr);
        MessageAnswers::push(MessageAnswer::Yes);
        EXPECT_TRUE(fahrer.click(902));
        EXPECT_EQ(s->tabelle().getNumRows(), 0);
        EXPECT_EQ(s->titeltyp, 0); // a computation would have set it to 5
        EXPECT_EQ(s->vari, 4005);
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    MessageAnswers::reset();
}

TEST_F(Tabellen, StoredAndLoadedWithAManualRow)
{
    QByteArray gespeichert;
    {
        Steuer alt;
        Steuer::setCurrent(&alt);
        wurzel = dynamic_cast<Gef_*>(alt.moduleRoot(QStringLiteral("Gef_"), true));
        partner({0.5, 0.3, 0.2});
        Gef0190_* t = abweichend(knoten(), "1000.00");
        t->tabellenDaten.data(2, Anteilstabelle::FEST).setInt(1);
        t->tabellenDaten.data(2, Anteilstabelle::FESTBETRAG).setEuro(eur("600.00"));
        t->Rechnung();
        gespeichert = CaseStore::serialize(&alt);
        Steuer::setCurrent(&st);
    }
    Steuer neu;
    Steuer::setCurrent(&neu);
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&neu, gespeichert, QStringLiteral("k.json"), &fehler)) << qPrintable(fehler);
    auto* t = dynamic_cast<Gef0190_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0190_")));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 3);
    EXPECT_EQ(t->vari, 401);
    EXPECT_EQ(t->tabellenDaten.data(2, Anteilstabelle::FEST).toInt(), 1);
    EXPECT_EQ(t->tabellenDaten.data(2, Anteilstabelle::FESTBETRAG).toEuro(), eur("600.00"));
    // The weights are the partners' shares as the load works them out: the
    // partners hold no share periods, so a third each by heads (0.33333333,
    // 0.33333333, 0.33333334), and the 400.00 beside the fixed row go
    // 0.33333333 : 0.33333333, 200.00 each.
    auto* g = dynamic_cast<Gef_*>(neu.moduleRoot(QStringLiteral("Gef_"), false));
    auto* liste = dynamic_cast<Gef0004_*>(g->Gef0004_Ptr);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(t->tabellenDaten.data(r, Anteilstabelle::GEWICHT).toDouble(),
                  dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(r))->Berechneter_Anteil)
            << r;
    EXPECT_EQ(t->tabellenDaten.data(0, Anteilstabelle::ERGEBNIS).toEuro(), eur("200.00"));
    EXPECT_EQ(t->tabellenDaten.data(1, Anteilstabelle::ERGEBNIS).toEuro(), eur("200.00"));
    EXPECT_EQ(t->Insgesamt, eur("600.00"));
    // Loading handed the partners the rows.
    auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(2));
    EXPECT_EQ(getVarInt(b, QStringLiteral("gef190_manuellEingetragen_GE")), 1);
    EXPECT_EQ(getVarEuro(b, QStringLiteral("gef190_GewinnAbweichend_GE")), eur("600.00"));
    Steuer::setCurrent(&st);
}

// The distribution of income items among the partners in the root's
// recalculation: shares with the carried rounding, equal shares per head,
// zero items, the deviating distribution with amounts entered by hand, the
// repair of faulty shares, outdated items and the partners' totals by kind.

#include "testhilfe.h"
#include "erklaerung.h"
#include "arraydlist.h"
#include "einkbase.h"
#include "ergebnisse.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "steuer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {
/// The amounts of a list as "code=amount", in list order.
QStringList inhalt(const CEinkunftDynList& l)
{
    QStringList out;
    for (const Einkunft* e : *l.liste())
        out << (e ? QStringLiteral("%1=%2").arg(e->id).arg(e->betrag.toString()) : QStringLiteral("-"));
    return out;
}

QVector<unsigned> codes(const CEinkunftDynList& l)
{
    QVector<unsigned> out;
    for (const Einkunft* e : *l.liste())
        out << (e ? e->id : 0u);
    return out;
}

/// Each partner's amount of the code in its computed-share list ("-" when
/// it has none).
QStringList anteile(const Erklaerung& f, unsigned code)
{
    QStringList out;
    for (int i = 0; i < f.anzahl(); ++i) {
        EuroType b;
        out << (f.at(i)->getBetragZuSchluessel3(code, b) ? b.toString() : QStringLiteral("-"));
    }
    return out;
}

/// The amount of the item with the code; `eindeutig` becomes false when the
/// list holds the code more than once.
EuroType einziger(const CEinkunftDynList& l, unsigned code, bool& eindeutig)
{
    EuroType b;
    int anzahl = 0;
    for (const Einkunft* e : *l.liste()) {
        if (e && e->id == code) {
            b = e->betrag;
            ++anzahl;
        }
    }
    eindeutig = eindeutig && anzahl == 1;
    return b;
}

class Verteilung : public ::testing::Test {
protected:
    AssertCapture capture;
    void TearDown() override { EXPECT_EQ(AssertCapture::logged(), 0) << "nothing is logged"; }
};
} // namespace

// ---- the normal distribution ---------------------------------------------------

TEST_F(Verteilung, SharesWithTheCarry)
{
    struct Fall {
        const char* name;
        const char* betrag;
        int flag;
        QVector<double> anteile;
        QStringList soll;
    };
    const double drittel = 1.0 / 3;
    const double sechstel = 1.0 / 6;
    const Fall faelle[] = {
        {"thirds in cents", "100.00", 0, {drittel, drittel, drittel}, {"33.33", "33.33", "33.34"}},
        {"thirds in whole euros", "100.00", EinkunftGanzeEuro, {drittel, drittel, drittel}, {"33.00", "33.00", "34.00"}},
        {"a loss", "-100.00", 0, {drittel, drittel, drittel}, {"-33.33", "-33.33", "-33.34"}},
        {"a zero item is not distributed", "0.00", 0, {drittel, drittel, drittel}, {"-", "-", "-"}},
        {"a zero item with 0x2000 is", "0.00", EinkunftAuchBeiNull, {drittel, drittel, drittel},
         {"0.00", "0.00", "0.00"}},
        {"shares that are not whole cents", "100.00", 0, {0.25, 0.25, 0.5}, {"25.00", "25.00", "50.00"}},
        // Sixths entered by hand: the exact shares themselves are rounded
        // to 10^-8, and the sum still holds.
        {"sixths", "100.00", 0, {sechstel, sechstel, sechstel, sechstel, sechstel, 1 - 5 * sechstel},
         {"16.67", "16.67", "16.66", "16.67", "16.67", "16.66"}},
        // Nine partners by fractions of 1/9, the seventh leaving on 07.08.
        // (219 of 365 days, 0.6 of the year; the others share the rest by
        // eighths): 0.6/9 + 0.4/8 = 0.11666667 each, the seventh 0.6/9 =
        // 0.06666667, the last the rest 1 - 7 x 0.11666667 - 0.06666667 =
        // 0.11666664. Item 1.00, each share rounded to cents and the
        // differences carried:
        //   1: 0.11666667 -> 0.12  carry -0.00333333
        //   2:               0.12        -0.00666666
        //   3:               0.12        -0.00999999 <= -0.01 + 0.00000001: 0.11, carry 0.00000001
        //   4:               0.12        -0.00333332
        //   5:               0.12        -0.00666665
        //   6:               0.12        -0.00999998, not within 10^-8 of a cent: 0.12
        //   7: 0.06666667 -> 0.07        -0.01333331 <= -0.00999999: 0.06, carry -0.00333331
        //   8:               0.12        -0.00666664
        //   9: 0.11666664 -> 0.12        -0.01000000: 0.11, carry 0
        // Sum 1.00.
        {"nine partners, one leaving",
         "1.00",
         0,
         {0.11666667, 0.11666667, 0.11666667, 0.11666667, 0.11666667, 0.11666667, 0.06666667, 0.11666667,
          1 - 7 * 0.11666667 - 0.06666667},
         {"0.12", "0.12", "0.11", "0.12", "0.12", "0.12", "0.06", "0.12", "0.11"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Erklaerung f;
        for (double a : c.anteile)
            f.neu(a);
        f.form(f.wurzel->Gef0019_Ptr)->neu(101000000, eur(c.betrag), c.flag);
        f.rechne();
        EXPECT_EQ(anteile(f, 101000000), c.soll);
        for (int i = 0; i < f.anzahl(); ++i) {
            const QVector<Einkunft*>& l = *f.at(i)->Berechnete_Anteil_Liste.liste();
            for (const Einkunft* e : l) {
                EXPECT_EQ(e->flag, 0) << "the partner's item carries no flags";
                EXPECT_EQ(e->text, QStringLiteral("Posten 101000000"));
            }
        }
    }
}

TEST_F(Verteilung, EqualSharesPerHeadGoToTheActivePartners)
{
    struct Fall {
        const char* name;
        QVector<bool> aktiv;
        QStringList soll;
    };
    const Fall faelle[] = {
        {"four active partners", {true, true, true, true}, {"2.50", "2.50", "2.50", "2.50"}},
        // An inactive partner takes no share: the active ones share all.
        {"one of four inactive", {true, false, true, true}, {"3.33", "0.00", "3.33", "3.34"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Erklaerung f;
        double a = 0.1;
        for (bool aktiv : c.aktiv) {
            f.neu(a, aktiv);
            a += 0.1; // the overall shares do not count in this mode
        }
        AnteilDaten kopf;
        kopf.Aufteilungsart = AUFTEILUNG_KOEPFE;
        f.at(0)->BeteiligterAnteil.insert(kJahr, kopf);
        f.form(f.wurzel->Gef0019_Ptr)->neu(101000000, eur("10.00"));
        f.rechne();
        EXPECT_EQ(anteile(f, 101000000), c.soll);
    }

    // A second share period ends the mode: the overall shares count again.
    Erklaerung f;
    f.neu(0.25);
    f.neu(0.75);
    AnteilDaten kopf;
    f.at(0)->BeteiligterAnteil.insert(rsPeriod(d(1, 1), d(30, 6)), kopf);
    f.at(0)->BeteiligterAnteil.insert(rsPeriod(d(1, 7), d(31, 12)), kopf);
    f.form(f.wurzel->Gef0019_Ptr)->neu(101000000, eur("10.00"));
    f.rechne();
    EXPECT_EQ(anteile(f, 101000000), (QStringList{"2.50", "7.50"}));
}

TEST_F(Verteilung, TheNormalDistributionRebuildsAllThreeLists)
{
    Erklaerung f;
    Gef0004a_* a = f.neu(0.5);
    f.neu(0.5);
    f.form(f.wurzel->Gef0019_Ptr)->neu(101000000, eur("10.00"));
    f.form(f.wurzel->Gef0071_Ptr)->neu(701000000, eur("3.00"));
    a->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(101000000, eur("9.00"), QString(), 0));
    a->Einkuenfte_Anteil_Liste.fuegeHinzu(Einkunft(101000000, eur("1.00"), QString(), 0));
    f.rechne();
    EXPECT_TRUE(a->Abweichender_Anteil_Liste.liste()->isEmpty()) << "amounts entered by hand are discarded";
    EXPECT_TRUE(a->Einkuenfte_Anteil_Liste.liste()->isEmpty());
    EXPECT_EQ(inhalt(a->Berechnete_Anteil_Liste), (QStringList{"101000000=5.00", "701000000=1.50"}))
        << "the items of all forms, in the order of the forms";
    f.rechne();
    EXPECT_EQ(inhalt(a->Berechnete_Anteil_Liste), (QStringList{"101000000=5.00", "701000000=1.50"}))
        << "rebuilt, not added to";
}

// ---- the deviating distribution --------------------------------------------------

TEST_F(Verteilung, HandAmountsAndTheRestByShare)
{
    const unsigned code = 401000000;
    struct Fall {
        const char* name;
        QVector<double> anteile;
        QVector<const char*> hand; // "" = none
        QStringList rest;          // Einkuenfte_Anteil_Liste, "-" = no item
        QStringList berechnet;     // computed-share list
    };
    const Fall faelle[] = {
        {"one hand amount", {0.4, 0.3, 0.3}, {"40.00", "", ""}, {"-", "30.00", "30.00"}, {"-", "-", "-"}},
        {"the others have no share", {0.5, 0.5, 0.0}, {"40.00", "50.00", ""}, {"-", "-", "0.00"}, {"-", "-", "-"}},
        {"hand amounts above the total", {0.2, 0.4, 0.4}, {"150.00", "", ""}, {"-", "-25.00", "-25.00"},
         {"-", "-", "-"}},
        {"nobody entered an amount", {0.4, 0.3, 0.3}, {"", "", ""}, {"-", "-", "-"}, {"40.00", "30.00", "30.00"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Erklaerung f;
        for (int i = 0; i < c.anteile.size(); ++i) {
            Gef0004a_* b = f.neu(c.anteile[i]);
            if (*c.hand[i])
                b->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(code, eur(c.hand[i]), QString(), 0));
            // An older share of the code, which the run replaces or drops.
            b->Einkuenfte_Anteil_Liste.fuegeHinzu(Einkunft(code, eur("99.00"), QString(), 0));
        }
        f.wurzel->istAbweichendeAufteilung = 1;
        f.wurzel->Zeilenreferenzliste << 7u;
        f.form(f.wurzel->Gef0040_Ptr[0])->neu(code, eur("100.00"), 0x0200);
        f.rechne();
        EXPECT_TRUE(f.wurzel->Zeilenreferenzliste.isEmpty());
        for (int i = 0; i < f.anzahl(); ++i) {
            Gef0004a_* b = f.at(i);
            EuroType x;
            EXPECT_EQ(b->getBetragZuSchluessel2(code, x) ? x.toString() : QStringLiteral("-"), c.rest[i]) << i;
            EXPECT_EQ(b->getBetragZuSchluessel3(code, x) ? x.toString() : QStringLiteral("-"), c.berechnet[i]) << i;
            EXPECT_EQ(b->getBetragZuSchluessel(code, x) ? x.toString() : QStringLiteral(""),
                      QString::fromLatin1(c.hand[i]))
                << "the hand amount stays as entered";
            for (int l = 1; l < 3; ++l)
                for (const Einkunft* e : *b->einkunftsListe(l).liste())
                    EXPECT_EQ(e->flag, 0x0200) << "the shares keep the item's flags";
        }
    }
}

TEST_F(Verteilung, SwitchingBackToTheNormalDistributionDiscardsHandAmounts)
{
    Erklaerung f;
    Gef0004a_* a = f.neu(0.5);
    Gef0004a_* b = f.neu(0.5);
    Testeinkunft* form = f.form(f.wurzel->Gef0019_Ptr);
    form->neu(101000000, eur("100.00"));
    form->neu(102000000, eur("10.00"));
    a->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(101000000, eur("80.00"), QString(), 0));
    // A hand amount and a share of an item that is no longer published.
    a->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(109000000, eur("1.00"), QString(), 0));
    b->Einkuenfte_Anteil_Liste.fuegeHinzu(Einkunft(109000000, eur("1.00"), QString(), 0));
    f.wurzel->istAbweichendeAufteilung = 1;
    f.rechne();
    EXPECT_EQ(inhalt(a->Abweichender_Anteil_Liste), (QStringList{"101000000=80.00"})) << "outdated codes go";
    EXPECT_EQ(inhalt(b->Einkuenfte_Anteil_Liste), (QStringList{"101000000=20.00"}));
    EXPECT_EQ(anteile(f, 102000000), (QStringList{"5.00", "5.00"}));
    EXPECT_EQ(a->LaufendeEinkuenfte, eur("85.00")) << "the totals find the amounts in every list";
    EXPECT_EQ(b->LaufendeEinkuenfte, eur("25.00"));

    f.wurzel->istAbweichendeAufteilung = 0;
    f.rechne();
    EXPECT_TRUE(a->Abweichender_Anteil_Liste.liste()->isEmpty());
    EXPECT_TRUE(b->Einkuenfte_Anteil_Liste.liste()->isEmpty());
    EXPECT_EQ(anteile(f, 101000000), (QStringList{"50.00", "50.00"}));
}

// ---- shares ------------------------------------------------------------------

TEST_F(Verteilung, FaultySharesAfterLoadingBecomeEqualShares)
{
    struct Fall {
        const char* name;
        int fehlerhaft;
        int anzBetOld;
        double anteilA;
        double anteilB;
    };
    const Fall faelle[] = {
        {"faulty shares: equal shares despite dates and periods form", 1, 2, 0.5, 0.5},
        {"a changed number of partners with dates keeps the keys", 0, 0, 0.25, 0.75},
        {"nothing changed: nothing is recomputed", 0, 2, 0.9, 0.1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Erklaerung f;
        Gef0004a_* a = f.neu(0.9);
        Gef0004a_* b = f.neu(0.1);
        AnteilDaten bruch;
        bruch.Aufteilungsart = AUFTEILUNG_BRUCH;
        bruch.ModifyTyp = ZEITRAUM_BETEILIGTE;
        bruch.Nenner = 4;
        bruch.Zaehler = 1;
        a->BeteiligterAnteil.insert(kJahr, bruch);
        bruch.Zaehler = 3;
        b->BeteiligterAnteil.insert(kJahr, bruch);
        auto* ea = dynamic_cast<Gef0004b_*>(b->GetDB(QStringLiteral("Gef0004b_"), true));
        ASSERT_NE(ea, nullptr);
        ea->gef4b_mitEintritt = true;
        ASSERT_NE(f.wurzel->GetDB(QStringLiteral("Gef0060_"), true), nullptr);
        f.form(f.wurzel->Gef0019_Ptr)->neu(101000000, eur("100.00"));
        f.liste->anzFehlerhafteAnteile = c.fehlerhaft;
        f.wurzel->anzBetOld = c.anzBetOld;
        f.wurzel->Set_U();
        EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, c.anteilA);
        EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, c.anteilB);
        EXPECT_EQ(f.liste->anzFehlerhafteAnteile, 0);
        EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 0);
        EXPECT_EQ(f.wurzel->anzBetOld, 2);
    }
}

TEST_F(Verteilung, ATemporaryCopyKeepsTheRequest)
{
    Erklaerung f;
    f.neu(0.5);
    f.neu(0.5);
    Gef_ kopie(4, 7, 1, 1);
    f.wurzel->copy(&kopie, f.wurzel);
    ASSERT_TRUE(kopie.isGenTemp());
    kopie.AnteilsNeuberechnung = 1;
    kopie.anzBetOld = 2;
    kopie.Set_U();
    EXPECT_EQ(kopie.AnteilsNeuberechnung, 1);
    EXPECT_EQ(f.at(0)->Berechneter_Anteil, 0.5);
}

// ---- no items, no forms ----------------------------------------------------------

TEST_F(Verteilung, WithoutFormsOrItems)
{
    // No income form at all: the partners hold no income.
    Erklaerung f;
    Gef0004a_* a = f.neu(1.0);
    a->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(101000000, eur("5.00"), QString(), 0));
    a->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(101000000, eur("5.00"), QString(), 0));
    a->LaufendeEinkuenfte = a->ZuzurechnendeEinkuenfte = a->Sondereinnahmen = a->Sonderwerbungskosten = eur("1.00");
    a->gef4a_LaufendeEinkuenfte_VV = eur("5.00");
    f.rechne();
    EXPECT_EQ(f.wurzel->isEKDialog, 0);
    for (int l = 0; l < 3; ++l)
        EXPECT_TRUE(a->einkunftsListe(l).liste()->isEmpty()) << l;
    for (const EuroType* x : {&a->LaufendeEinkuenfte, &a->ZuzurechnendeEinkuenfte, &a->Sondereinnahmen,
                              &a->Sonderwerbungskosten})
        EXPECT_TRUE(x->isZero());

    // A form that publishes nothing: lists and totals keep their contents.
    Erklaerung g;
    Gef0004a_* b = g.neu(1.0);
    g.form(g.wurzel->Gef0071_Ptr);
    b->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(701000000, eur("5.00"), QString(), 0));
    b->gef4a_LaufendeEinkuenfte_SONST = b->LaufendeEinkuenfte = eur("5.00");
    g.rechne();
    EXPECT_EQ(g.wurzel->isEKDialog, 1);
    EXPECT_EQ(inhalt(b->Berechnete_Anteil_Liste), (QStringList{"701000000=5.00"}));
    EXPECT_EQ(b->gef4a_LaufendeEinkuenfte_SONST, eur("5.00"));
    EXPECT_EQ(b->LaufendeEinkuenfte, eur("5.00"));

    // Forms without partners: the root's item list is rebuilt from the
    // forms' current items.
    Erklaerung h;
    Testeinkunft* form = h.form(h.wurzel->Gef0019_Ptr);
    form->neu(101000000, eur("1.00"));
    form->updateEinkuenfte();
    h.rechne();
    EXPECT_EQ(h.wurzel->getEinkuenfte()->size(), 1);
}

// ---- totals by kind ------------------------------------------------------------

TEST_F(Verteilung, TotalsByKind)
{
    struct Posten {
        unsigned code;
        const char* betrag;
        int flag;
    };
    struct Fall {
        const char* name;
        QVector<Posten> posten;
        // VV, KV, SE, GE, FW, SONST, overall
        QStringList soll;
    };
    const Fall faelle[] = {
        {"trade with a partial-income item",
         {{401000000, "500.00", 0}, {402000000, "100.00", EinkunftTeileinkuenfte}},
         {"0.00", "0.00", "0.00", "460.00", "0.00", "0.00", "460.00"}},
        {"and an item taken off both totals",
         {{401000000, "500.00", 0}, {402000000, "100.00", EinkunftTeileinkuenfte},
          {403000000, "10.00", EinkunftAbzugVonSummen}},
         {"0.00", "0.00", "0.00", "450.00", "0.00", "0.00", "450.00"}},
        {"capital, foreign income and creditable taxes count as capital",
         {{201000000, "1.00", 0}, {601000000, "2.00", 0}, {810000000, "4.00", 0}},
         {"0.00", "7.00", "0.00", "0.00", "0.00", "0.00", "7.00"}},
        {"each kind its total",
         {{101000000, "1.00", 0}, {301000000, "3.00", 0}, {501000000, "5.00", 0}, {701000000, "7.00", 0}},
         {"1.00", "0.00", "3.00", "0.00", "5.00", "7.00", "16.00"}},
        {"captions and totals of a form do not count",
         {{100000000, "50.00", EinkunftNichtInSumme}, {101000000, "50.00", 0}},
         {"50.00", "0.00", "0.00", "0.00", "0.00", "0.00", "50.00"}},
        {"a kind without a total of its own counts overall",
         {{1155150000, "20.00", 0}, {99, "1.00", 0}},
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "21.00"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Erklaerung f;
        Gef0004a_* a = f.neu(1.0);
        Testeinkunft* form = f.form(f.wurzel->Gef0040_Ptr[0]);
        for (const Posten& p : c.posten)
            form->neu(p.code, eur(p.betrag), p.flag);
        f.rechne();
        const QStringList ist = {a->gef4a_LaufendeEinkuenfte_VV.toString(),   a->gef4a_LaufendeEinkuenfte_KV.toString(),
                                 a->gef4a_LaufendeEinkuenfte_SE.toString(),   a->gef4a_LaufendeEinkuenfte_GE.toString(),
                                 a->gef4a_LaufendeEinkuenfte_FW.toString(),   a->gef4a_LaufendeEinkuenfte_SONST.toString(),
                                 a->LaufendeEinkuenfte.toString()};
        EXPECT_EQ(ist, c.soll);
    }
}

// ---- the figures for the host program ------------------------------------------

namespace {
QJsonObject figuren(Erklaerung& f) { return QJsonDocument::fromJson(Ergebnisse::alsJson(f.wurzel)).object(); }
QJsonArray beteiligte(const QJsonObject& o) { return o.value(QStringLiteral("beteiligte")).toArray(); }
QString wert(const QJsonValue& v, const char* a, const char* b = nullptr)
{
    const QJsonValue x = v.toObject().value(QLatin1String(a));
    return b ? x.toObject().value(QLatin1String(b)).toString() : x.toString();
}
} // namespace

// The host reads the partners' figures from the data model: partners in the
// list's sort order, names, shares, totals, and the parts of the items that
// the stored income lists hold. A deviating distribution of item 401000000
// of 100.00 with a hand amount of 40.00 for the company (share 0.4): the
// rest 100.00 − 40.00 = 60.00 goes to the other two by their shares,
// 60.00 × 0.3 / (0.3 + 0.3) = 30.00 each; the partners' sum is
// 40.00 + 30.00 + 30.00 = 100.00.
TEST_F(Verteilung, TheHostReadsThePartnersFiguresFromTheDataModel)
{
    const unsigned code = 401000000;
    Erklaerung f;
    Gef0004a_* firma = f.neu(0.4);
    Gef0004a_* person = f.neu(0.3);
    Gef0004a_* dritte = f.neu(0.3);
    // The list's order is by running number: 1 the person, 2 the third, 3
    // the company.
    firma->gef4a_laufendeNummer = 3;
    person->gef4a_laufendeNummer = 1;
    dritte->gef4a_laufendeNummer = 2;
    firma->gef4a_Anrede = QStringLiteral("Firma");
    firma->gef4a_Titel = QStringLiteral("Bau GmbH");
    person->gef4a_Name = QStringLiteral("Öztürk");
    person->gef4a_Vorname = QStringLiteral("Ada");
    dritte->gef4a_Name = QStringLiteral("Berg");
    dritte->gef4a_isAktiv = false;
    // The records derive their list-box names ("Ada Öztürk"), as the
    // overall update has them do.
    for (Gef0004a_* b : {firma, person, dritte})
        b->Rechnung(0);
    firma->Abweichender_Anteil_Liste.fuegeHinzu(Einkunft(code, eur("40.00"), QString(), 0));
    f.wurzel->istAbweichendeAufteilung = 1;
    f.form(f.wurzel->Gef0040_Ptr[0])->neu(code, eur("100.00"), 0x0200);
    f.rechne();

    const QJsonObject o = figuren(f);
    const QJsonArray b = beteiligte(o);
    ASSERT_EQ(b.size(), 3);
    // Each partner by its display name: the company by its title, a person
    // by its list-box name.
    const char* const soll[3][5] = {{"Ada Öztürk", "0.30000000", "30.00", "true", "1"},
                                    {"Berg", "0.30000000", "30.00", "false", "2"},
                                    {"Bau GmbH", "0.40000000", "40.00", "true", "3"}};
    const Gef0004a_* reihe[3] = {person, dritte, firma};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(soll[i][0]);
        EXPECT_EQ(wert(b.at(i), "name"), QString::fromUtf8(soll[i][0]));
        EXPECT_EQ(wert(b.at(i), "path"), reihe[i]->GetPath(0));
        EXPECT_EQ(b.at(i).toObject().value(QStringLiteral("laufendeNummer")).toInt(), QByteArray(soll[i][4]).toInt());
        EXPECT_EQ(b.at(i).toObject().value(QStringLiteral("aktiv")).toBool(), qstrcmp(soll[i][3], "true") == 0);
        EXPECT_EQ(wert(b.at(i), "anteil"), QLatin1String(soll[i][1]));
        const QJsonArray posten = b.at(i).toObject().value(QStringLiteral("einkuenfte")).toArray();
        ASSERT_EQ(posten.size(), 1);
        EXPECT_EQ(posten.at(0).toObject().value(QStringLiteral("code")).toInt(), int(code));
        EXPECT_EQ(wert(posten.at(0), "betrag"), QLatin1String(soll[i][2]));
        // The item is the partner's only one: its trade total and overall
        // total are that amount.
        EXPECT_EQ(wert(b.at(i), "summen", "GE"), QLatin1String(soll[i][2]));
        EXPECT_EQ(wert(b.at(i), "summen", "gesamt"), QLatin1String(soll[i][2]));
    }
    const QJsonArray alle = o.value(QStringLiteral("einkuenfte")).toArray();
    ASSERT_EQ(alle.size(), 1);
    EXPECT_EQ(wert(alle.at(0), "summeBeteiligte"), QStringLiteral("100.00"));
    // The caption and flag are the item's, as the remainder shares carry
    // them; the hand amount was entered without either.
    EXPECT_EQ(wert(alle.at(0), "text"), QStringLiteral("Posten 401000000"));
    EXPECT_EQ(alle.at(0).toObject().value(QStringLiteral("flag")).toInt(), 0x0200);
}

// Amounts with two places, also where a partner's total holds parts of a
// cent: a partial-income item of 33.33 takes 40 % off the totals,
// 33.33 × 0.4 = 13.332, shown as -13.33.
TEST_F(Verteilung, TheHostShowsAmountsWithTwoPlaces)
{
    Erklaerung f;
    f.neu(1.0);
    f.form(f.wurzel->Gef0040_Ptr[0])->neu(402000000, eur("33.33"), EinkunftTeileinkuenfte);
    f.rechne();
    ASSERT_EQ(f.at(0)->gef4a_LaufendeEinkuenfte_GE.toString(), QStringLiteral("-13.332"));
    const QJsonArray b = beteiligte(figuren(f));
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(wert(b.at(0), "summen", "GE"), QStringLiteral("-13.33"));
    EXPECT_EQ(wert(b.at(0), "summen", "gesamt"), QStringLiteral("-13.33"));
    EXPECT_EQ(wert(b.at(0), "zuzurechnen", "VV"), QStringLiteral("0.00"));
}

// ---- properties over random declarations -------------------------------------------

namespace {
/// A random declaration: partners (some inactive, some with a later entry or
/// an earlier exit), share periods with keys 100 to 104, and items in cents
/// and in whole euros, some of them zero.
struct Zufallserklaerung {
    std::mt19937& zufall;
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    bool ja(int prozent) { return zahl(1, 100) <= prozent; }

    void baue(Erklaerung& f)
    {
        const int n = zahl(1, 9);
        for (int i = 0; i < n; ++i)
            f.neu(0.0, ja(85));
        f.liste->setzeGleicheAnteile();
        const int teilungen = zahl(0, 11);
        for (int k = 0; k < teilungen; ++k)
            f.liste->teileZeitraum(DateHelper::incDate(d(1, 1), zahl(1, 364), 0, 0));
        const QList<rsPeriod> perioden = f.liste->anteilszeitraeume();
        for (const rsPeriod& p : perioden) {
            const int art = zahl(100, 104);
            QVector<EuroType> kapital(n);
            EuroType gesamt;
            for (int i = 0; i < n; ++i) {
                kapital[i] = EuroType::fromUnits(qint64(zahl(0, 5000000)) * 100000000);
                gesamt += kapital[i];
            }
            for (int i = 0; i < n; ++i) {
                AnteilDaten& a = f.at(i)->BeteiligterAnteil[p];
                a.Aufteilungsart = art;
                a.ModifyTyp = ZEITRAUM_BETEILIGTE;
                a.Zaehler = zahl(0, 7);
                a.Nenner = zahl(1, 12);
                a.Anteil = zahl(0, 10000) / 10000.0;
                a.Gezeichnet = a.Eingezahlt = kapital[i];
                a.Gesamtkapital = gesamt;
            }
        }
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = f.at(i);
            if (perioden.size() > 1 && ja(30)) {
                const int von = zahl(0, perioden.size() - 1);
                const int bis = zahl(von, perioden.size() - 1);
                b->AnwesenheitsZeitraum = rsPeriod(perioden.at(von).getVon(), perioden.at(bis).getBis());
            }
            b->aktualisiereAnwesenheit();
        }
        DatenBase** links[] = {&f.wurzel->Gef0019_Ptr, &f.wurzel->Gef0071_Ptr, &f.wurzel->Gef0040_Ptr[0]};
        const int formen = zahl(1, 3);
        for (int k = 0; k < formen; ++k) {
            Testeinkunft* form = f.form(*links[k]);
            const int posten = zahl(1, 12);
            for (int j = 0; j < posten; ++j) {
                const int flagge =
                    std::vector<int>{0, 0, EinkunftGanzeEuro, EinkunftAuchBeiNull, EinkunftGanzeEuro | 1,
                                     EinkunftTeileinkuenfte, EinkunftAbzugVonSummen}[size_t(zahl(0, 6))];
                const qint64 einheit = (flagge & EinkunftGanzeEuro) ? 100000000 : 1000000;
                const qint64 units = ja(10) ? 0 : qint64(zahl(-100000000, 100000000)) * einheit;
                form->neu(unsigned(zahl(1, 8)) * 100000000u + unsigned(k * 1000 + j + 1) * 100u,
                          EuroType::fromUnits(units), flagge);
            }
        }
    }
};
} // namespace

TEST_F(Verteilung, TheSharesAddUpToEveryItem)
{
    std::mt19937 zufall(20151231);
    int geprueft = 0;
    for (int lauf = 0; lauf < 300; ++lauf) {
        SCOPED_TRACE(lauf);
        Erklaerung f;
        Zufallserklaerung{zufall}.baue(f);
        // A request from the entry and exit input: the overall shares are
        // computed from the keys above.
        f.wurzel->AnteilsNeuberechnung = 1;
        f.rechne();

        double summeAnteile = 0.0;
        int aktive = 0;
        for (int i = 0; i < f.anzahl(); ++i) {
            summeAnteile += f.at(i)->Berechneter_Anteil;
            aktive += f.at(i)->gef4a_isAktiv ? 1 : 0;
        }
        const Gef0004a_* erster = f.at(0);
        const bool proKopf = erster->BeteiligterAnteil.size() == 1 &&
                             erster->BeteiligterAnteil.first().Aufteilungsart == AUFTEILUNG_KOEPFE;
        const bool ganz = proKopf ? aktive > 0 : std::fabs(summeAnteile - 1.0) < 1e-9;

        int verteilt = 0;
        for (const Einkunft* e : *f.wurzel->getEinkuenfte()) {
            const bool wird = !e->betrag.isZero() || (e->flag & EinkunftAuchBeiNull);
            EuroType summe;
            for (int i = 0; i < f.anzahl(); ++i) {
                EuroType x;
                ASSERT_EQ(f.at(i)->getBetragZuSchluessel3(e->id, x) == 1, wird) << e->id;
                summe += x;
                if (e->flag & EinkunftGanzeEuro)
                    ASSERT_EQ(x, x.Runden(0, 0)) << "whole euros";
                else
                    ASSERT_EQ(x, x.Runden(2, 0)) << "cents";
            }
            if (!wird)
                continue;
            ++verteilt;
            if (ganz) {
                ASSERT_EQ(summe, e->betrag) << "item " << e->id << " of " << f.anzahl() << " partners";
                ++geprueft;
            }
        }
        for (int i = 0; i < f.anzahl(); ++i)
            ASSERT_EQ(f.at(i)->Berechnete_Anteil_Liste.liste()->size(), verteilt) << "one item per distributed item";
    }
    EXPECT_GT(geprueft, 1000) << "most declarations have shares that add up to one";
}

TEST_F(Verteilung, TheTotalsAddedUpDuringTheDistributionEqualASearchOfTheLists)
{
    // The normal distribution adds up each partner's totals while it writes
    // the shares; a search of the partner's lists afterwards must give the
    // same totals to the last unit, also with zero items, partial-income
    // items and items taken off the totals.
    std::mt19937 zufall(8015);
    for (int lauf = 0; lauf < 150; ++lauf) {
        SCOPED_TRACE(lauf);
        Erklaerung f;
        Zufallserklaerung{zufall}.baue(f);
        f.wurzel->AnteilsNeuberechnung = 1;
        f.rechne();
        const QVector<Einkunft*> posten = *f.wurzel->getEinkuenfte();
        for (int i = 0; i < f.anzahl(); ++i) {
            Gef0004a_* b = f.at(i);
            auto summen = [](const Gef0004a_& x) {
                return QStringList{x.gef4a_LaufendeEinkuenfte_VV.toString(), x.gef4a_LaufendeEinkuenfte_KV.toString(),
                                   x.gef4a_LaufendeEinkuenfte_SE.toString(), x.gef4a_LaufendeEinkuenfte_GE.toString(),
                                   x.gef4a_LaufendeEinkuenfte_FW.toString(), x.gef4a_LaufendeEinkuenfte_SONST.toString(),
                                   EuroType::fromUnits(x.LaufendeEinkuenfte.units()).toString()};
            };
            const QStringList unterwegs = summen(*b);
            Gef_::berechneSummenNachArten(*b, posten, false);
            ASSERT_EQ(unterwegs, summen(*b)) << "partner " << i;
        }
    }
}

TEST_F(Verteilung, TheDeviatingDistributionKeepsTheListsOrder)
{
    // The working lists of the deviating distribution must leave every
    // partner's lists exactly as the lists' own operations would, step by
    // step: same items, same order.
    std::mt19937 zufall(57340);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int lauf = 0; lauf < 150; ++lauf) {
        SCOPED_TRACE(lauf);
        Erklaerung f;
        const int n = zahl(1, 6);
        QVector<double> gewichte;
        double summe = 0;
        for (int i = 0; i < n; ++i) {
            gewichte << zahl(0, 10);
            summe += gewichte.last();
        }
        for (int i = 0; i < n; ++i)
            f.neu(summe > 0 ? gewichte[i] / summe : 0.0);
        Testeinkunft* form = f.form(f.wurzel->Gef0040_Ptr[2]);
        const int anzahlPosten = zahl(1, 12);
        for (int j = 0; j < anzahlPosten; ++j)
            form->neu(unsigned(300000000 + zahl(1, 15) * 100), EuroType::fromUnits(qint64(zahl(-99999, 99999)) * 1000000),
                      zahl(0, 1) ? 0 : EinkunftAuchBeiNull);
        // Older lists: hand amounts and remainder shares of published and of
        // outdated codes, in any order, a code now and then twice.
        QVector<Gef0004a_*> vorlage;
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = f.at(i);
            for (int l = 0; l < 2; ++l) {
                const int k = zahl(0, 8);
                for (int j = 0; j < k; ++j)
                    b->einkunftsListe(l).liste()->append(new Einkunft(unsigned(300000000 + zahl(1, 18) * 100),
                                                                      EuroType::fromUnits(qint64(zahl(1, 9)) * 100000000),
                                                                      QString(), 0));
            }
            b->Berechnete_Anteil_Liste.liste()->append(new Einkunft(300000100, EuroType(), QString(), 0));
            Gef0004a_* kopie = Gef0004a_::New();
            kopie->Abweichender_Anteil_Liste = b->Abweichender_Anteil_Liste;
            kopie->Einkuenfte_Anteil_Liste = b->Einkuenfte_Anteil_Liste;
            vorlage << kopie;
        }
        f.wurzel->istAbweichendeAufteilung = 1;
        f.rechne();

        // The same steps on the copies, with the lists' own operations.
        form->updateEinkuenfte();
        const QVector<Einkunft*>& posten = *form->einkuenfte;
        for (const Einkunft* e : posten) {
            if (e->betrag.isZero() && !(e->flag & EinkunftAuchBeiNull))
                continue;
            bool hand = false;
            for (Gef0004a_* k : vorlage) {
                EuroType x;
                if (k->getBetragZuSchluessel(e->id, x)) {
                    hand = true;
                    k->Einkuenfte_Anteil_Liste.entferne(*e);
                }
            }
            for (Gef0004a_* k : vorlage) {
                EuroType x;
                if (hand) {
                    if (!k->getBetragZuSchluessel(e->id, x))
                        k->Einkuenfte_Anteil_Liste.fuegeHinzu(*e);
                } else {
                    k->Berechnete_Anteil_Liste.fuegeHinzu(*e);
                    k->Einkuenfte_Anteil_Liste.entferne(*e);
                }
            }
        }
        for (Gef0004a_* k : vorlage)
            k->sammleEinkunftsEintraege(posten);

        for (int i = 0; i < n; ++i)
            for (int l = 0; l < 3; ++l)
                EXPECT_EQ(codes(f.at(i)->einkunftsListe(l)), codes(vorlage[i]->einkunftsListe(l)))
                    << "partner " << i << ", list " << l;

        // Where the partners without a hand amount hold a share, the hand
        // amounts and the new shares add up to the item.
        for (const Einkunft* e : posten) {
            if ((e->betrag.isZero() && !(e->flag & EinkunftAuchBeiNull)) ||
                std::count_if(posten.begin(), posten.end(), [&](const Einkunft* x) { return x->id == e->id; }) > 1)
                continue;
            EuroType gesamt;
            double restAnteil = 0;
            bool hand = false;
            bool eindeutig = true;
            for (int i = 0; i < n; ++i) {
                EuroType x;
                if (f.at(i)->getBetragZuSchluessel(e->id, x)) {
                    gesamt += einziger(f.at(i)->Abweichender_Anteil_Liste, e->id, eindeutig);
                    hand = true;
                } else {
                    restAnteil += f.at(i)->Berechneter_Anteil;
                }
            }
            for (int i = 0; i < n; ++i) {
                EuroType x;
                if (!hand) {
                    gesamt += einziger(f.at(i)->Berechnete_Anteil_Liste, e->id, eindeutig);
                } else if (!f.at(i)->getBetragZuSchluessel(e->id, x)) {
                    gesamt += einziger(f.at(i)->Einkuenfte_Anteil_Liste, e->id, eindeutig);
                }
            }
            if (eindeutig && std::fabs(restAnteil) > 1e-7) {
                EXPECT_EQ(gesamt, e->betrag) << e->id;
            }
        }
        qDeleteAll(vorlage);
    }
}

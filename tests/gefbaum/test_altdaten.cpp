// The root's conversion of older data after loading: the takeover of the
// per-partner values of older intermediate objects into the per-partner
// tables at its version boundary, older holders whose class has gone, and
// the repair of percentage shares after an exit with its notice.
#include "testhilfe.h"
#include "wurzelfall.h"

#include "anteildaten.h"
#include "global.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "gefsatzliste.h"
#include "gefsummen.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <gtest/gtest.h>

namespace {

class Altdaten : public WurzelFall {
protected:
    /// Two partners whose trade special remuneration of the earlier year
    /// (index 1 of the cost family) is 100.00 and 50.50, and a trade form
    /// holding the older intermediate table of that amount.
    QByteArray alterFall()
    {
        Gef0004_* liste = fall.partnerliste();
        const char* betraege[] = {"100.00", "50.50"};
        for (int i = 0; i < 2; ++i) {
            Gef0004a_* b = fall.neuerBeteiligter(wurzel->GewinnermittlungsZeitraum);
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->gef4a_Name = QStringLiteral("Partner %1").arg(i + 1);
            b->gef4a_Werbungskosten_GE[1] = eur(betraege[i]);
        }
        EXPECT_EQ(liste->Gef0004a_Arr->count(), 2);
        auto* g = dynamic_cast<Gef0040_*>(wurzel->GetDB(QStringLiteral("Gef0040_[0](400)"), true));
        EXPECT_NE(g, nullptr);
        rs_callDatenBaseBuildProc(QStringLiteral("Gef0022_"), g, &g->Gef0022_Ptr[1], 0, 3, true);
        EXPECT_NE(g->Gef0022_Ptr[1], nullptr);
        return CaseStore::serialize(&st);
    }

    /// The stored case as of `version`, with `aendern` applied to the trade
    /// form's stored object.
    static QByteArray alsVersion(const QByteArray& daten, int version,
                                 const std::function<void(QJsonObject&)>& aendern = {})
    {
        QJsonObject top = QJsonDocument::fromJson(daten).object();
        top[QStringLiteral("datenVersion")] = version;
        QJsonArray module = top[QStringLiteral("modules")].toArray();
        QJsonObject root = module[0].toObject();
        QJsonObject links = root[QStringLiteral("links")].toObject();
        QJsonObject g = links[QStringLiteral("Gef0040_Ptr[0]")].toObject();
        if (aendern)
            aendern(g);
        links[QStringLiteral("Gef0040_Ptr[0]")] = g;
        root[QStringLiteral("links")] = links;
        module[0] = root;
        top[QStringLiteral("modules")] = module;
        return QJsonDocument(top).toJson();
    }

    /// Loads `daten` into a new case; its trade form.
    Gef0040_* lade(Steuer& neu, const QByteArray& daten)
    {
        Steuer::setCurrent(&neu);
        QString fehler;
        EXPECT_TRUE(CaseStore::loadBytes(&neu, daten, QStringLiteral("alt.json"), &fehler)) << qPrintable(fehler);
        return dynamic_cast<Gef0040_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)")));
    }
};

TEST_F(Altdaten, OlderIntermediateTablesAreTakenOverJustBelowTheirVersionOnly)
{
    const QByteArray daten = alterFall();
    struct Fall {
        int version;
        bool uebernommen;
    } faelle[] = {{57339, true}, {57340, false}, {60200, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        Steuer neu;
        Gef0040_* g = lade(neu, alsVersion(daten, f.version));
        ASSERT_NE(g, nullptr);
        auto* t = dynamic_cast<Gef0123_*>(g->Gef0123_Ptr);
        if (!f.uebernommen) {
            EXPECT_EQ(t, nullptr);
            EXPECT_NE(g->Gef0022_Ptr[1], nullptr);
            Steuer::setCurrent(&st);
            continue;
        }
        // The old table is gone; the new one holds each partner's amount in
        // its amount column (column 2), row i for partner i.
        EXPECT_EQ(g->Gef0022_Ptr[1], nullptr);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->tabelle().getNumRows(), 2);
        EXPECT_EQ(t->tabelle().data(0, 2).toEuro(), eur("100.00"));
        EXPECT_EQ(t->tabelle().data(1, 2).toEuro(), eur("50.50"));
        EXPECT_EQ(t->editingStatus(), 5);
        // Only that old object was taken over.
        EXPECT_EQ(g->Gef0122_Ptr, nullptr);
        EXPECT_EQ(g->Gef0124_Ptr, nullptr);
        // Saved and loaded again: the new table stays, the old one is gone.
        const QByteArray gespeichert = CaseStore::serialize(&neu);
        Steuer wieder;
        Gef0040_* g2 = lade(wieder, gespeichert);
        ASSERT_NE(g2, nullptr);
        EXPECT_EQ(g2->Gef0022_Ptr[1], nullptr);
        auto* t2 = dynamic_cast<Gef0123_*>(g2->Gef0123_Ptr);
        ASSERT_NE(t2, nullptr);
        EXPECT_EQ(t2->tabelle().data(1, 2).toEuro(), eur("50.50"));
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, AnOlderHolderWhoseClassHasGoneIsTakenOverAndDropped)
{
    // The § 15a holder of older data with its second table: index 2 of the
    // partners' second family goes into the subsequent contribution of the
    // partners' records of the loss-limitation list.
    const QByteArray daten = alterFall();
    Gef0004_* liste = fall.partnerliste();
    dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0))->gef4a_FEVM2_GE[2] = eur("7.25");
    const QByteArray mitWert = CaseStore::serialize(&st);
    auto halter = [](QJsonObject& g) {
        QJsonObject links = g[QStringLiteral("links")].toObject();
        links[QStringLiteral("Gef0027_Ptr")] = QJsonObject{
            {QStringLiteral("class"), QStringLiteral("Gef0027_")},
            {QStringLiteral("links"),
             QJsonObject{{QStringLiteral("Gef0028_Ptr[1]"), QJsonObject{{QStringLiteral("class"), QStringLiteral("Gef0028_")}}}}}};
        g[QStringLiteral("links")] = links;
    };
    Steuer neu;
    Gef0040_* g = lade(neu, alsVersion(mitWert, 57339, halter));
    ASSERT_NE(g, nullptr);
    auto* t = dynamic_cast<GefSatzlisteBasis*>(g->Gef0127_Ptr);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->eintraege, nullptr);
    ASSERT_GE(t->eintraege->Dim(), 1);
    DatenBase* zeile = t->eintraege->Get(0);
    ASSERT_NE(zeile, nullptr);
    Variable* v = zeile->getVar(QStringLiteral("gef127a_NachtraeglicheEinlage"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->value().toEuro(), eur("7.25"));
    // No table for the tables the holder did not have.
    EXPECT_EQ(g->Gef0117_Ptr, nullptr);
    // The holder's old data are given up: a second conversion finds none.
    Varlist* alt = g->GetDUEList(42);
    EXPECT_TRUE(!alt || !alt->hasDueLink(QStringLiteral("Gef0027_Ptr")));
    Steuer::setCurrent(&st);
}

TEST_F(Altdaten, PercentageSharesShortAfterAnExitGoToTheLastPartner)
{
    // The deficit 1 − sum is added to the last partner when it is above
    // 0.0009: 0.999 is repaired (by 0.001), 0.9991 and 1.02 are not.
    struct Fall {
        double zweiter;
        bool repariert;
    } faelle[] = {{0.499, true}, {0.4991, false}, {0.52, false}};
    GetGlobal()->setModiActive(8, false); // the share repair alone
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zweiter);
        Steuerfall c;
        Gef0004_* liste = c.partnerliste();
        const rsPeriod g = c.wurzel->GewinnermittlungsZeitraum;
        const double anteile[] = {0.5, f.zweiter};
        for (int i = 0; i < 2; ++i) {
            Gef0004a_* b = c.neuerBeteiligter(g);
            b->gef4a_Vorname = QStringLiteral("Vor%1").arg(i + 1);
            b->gef4a_Name = QStringLiteral("Nach%1").arg(i + 1);
            AnteilDaten d;
            d.Anteil = anteile[i];
            d.Aufteilungsart = AUFTEILUNG_PROZENT;
            b->BeteiligterAnteil.clear();
            b->BeteiligterAnteil.insert(g, d);
        }
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        EXPECT_EQ(c.wurzel->UpdateAfterLoading(57339), 0);
        auto* letzter = liste->beteiligter(1);
        const double erwartet = f.repariert ? 0.5 : f.zweiter;
        EXPECT_NEAR(letzter->BeteiligterAnteil[g].Anteil, erwartet, 1e-12);
        EXPECT_DOUBLE_EQ(liste->beteiligter(0)->BeteiligterAnteil[g].Anteil, 0.5);
        int hinweise = 0;
        for (const MessageRecord& r : MessageAnswers::transcript())
            if (r.text.contains(QLatin1String("Vor2 Nach2 die weggefallenen Anteile"))) {
                ++hinweise;
                EXPECT_EQ(r.title, QStringLiteral("Hinweis"));
                EXPECT_EQ(r.style, 0x40u);
            }
        EXPECT_EQ(hinweise, f.repariert ? 1 : 0);
        MessageAnswers::reset();
    }
    GetGlobal()->setModiActive(8, true);
}

TEST_F(Altdaten, ChangeDatesAreCountedOnceAfterLoading)
{
    // The loading conversion counted the entry date; the conversion after
    // loading counts it anew instead of a second time, so that the date can
    // be given back when its one use goes.
    GetGlobal()->setModiActive(8, false);
    Gef0004_* liste = fall.partnerliste();
    const rsPeriod g = wurzel->GewinnermittlungsZeitraum;
    Gef0004a_* b = fall.neuerBeteiligter(g);
    rs_callDatenBaseBuildProc(QStringLiteral("Gef0004b_"), b, &b->Gef0004b_Ptr, 0, 3, true);
    auto* ea = dynamic_cast<Gef0004b_*>(b->Gef0004b_Ptr);
    ASSERT_NE(ea, nullptr);
    const zDate eintritt = DateHelper::fromDMYtoDate(1, 4, 2015);
    ea->gef4b_hatEintrittsdatum = true;
    ea->gef4b_Eintrittsdatum = eintritt;
    // An exit on 31 December counts at 1 January of the next year.
    ea->gef4b_hatAustrittsdatum = true;
    ea->gef4b_Austrittsdatum = DateHelper::fromDMYtoDate(31, 12, 2015);
    liste->baueZeitpunktNutzungAuf();
    ASSERT_EQ(liste->gef4_ZeitPunktNutzungMap.value(eintritt), 1);
    wurzel->UpdateAfterLoading(60200);
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap.value(eintritt), 1);
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap.value(DateHelper::fromDMYtoDate(1, 1, 2016)), 1);
    GetGlobal()->setModiActive(8, true);
}

} // namespace

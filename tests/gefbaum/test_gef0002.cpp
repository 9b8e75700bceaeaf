// The recipient of notices and adviser: clearing, the option takeover, the
// street split and the conversions of older data.

#include "archive.h"
#include "gef0002.h"
#include "global.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
class Empfaenger : public ::testing::Test {
protected:
    void SetUp() override
    {
        rsOptionsGlobal::reset();
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_NAME"), QStringLiteral("Berater"));
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_VORNAME"), QStringLiteral("Bea"));
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_STRASSE"), QStringLiteral("Hauptstraße"));
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_HSNRMITZUSATZ"), QStringLiteral("12a"));
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_POSTLEITZAHL"), QStringLiteral("10115"));
        rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_ORT"), QStringLiteral("Berlin"));
    }
    void TearDown() override
    {
        rsOptionsGlobal::reset();
        GetGlobal()->SetWelcherFreibetrag(0);
    }
};
} // namespace

TEST_F(Empfaenger, ClearSetsTheDeliveryTargetAndConsent)
{
    Gef0002_ e(4, 7, 1, 1);
    EXPECT_EQ(e.gef2_BescheidZusendungsZiel, 2);
    EXPECT_FALSE(e.gef2_ZustimmungEmpfangsvollmacht);
    EXPECT_EQ(e.getVars().size(), 15);
    GetGlobal()->SetWelcherFreibetrag(3);
    Gef0002_ einzel(4, 7, 1, 1);
    EXPECT_TRUE(einzel.gef2_ZustimmungEmpfangsvollmacht);
    EXPECT_EQ(einzel.Clear(0), 1);
}

TEST_F(Empfaenger, RechnungSplitsAndTakesTheOptionsWhileOverwriting)
{
    Gef0002_ e(4, 7, 1, 1);
    e.gef2_NurStrasse = QStringLiteral("Ringstraße");
    e.gef2_HausnummerUndZusatz = QStringLiteral("7 b");
    e.Rechnung();
    EXPECT_EQ(e.gef2_Hausnummer, QStringLiteral("7"));
    EXPECT_EQ(e.gef2_Hausnummerzusatz, QStringLiteral("b"));
    EXPECT_EQ(e.gef2_Strasse_Zusammengesetzt, QStringLiteral("Ringstraße 7b"));
    EXPECT_EQ(e.gef2_Name, QString()) << "no takeover without the adviser box";

    e.gef2_Mitwirkung = true;
    e.gef2_overwrite = 1;
    e.Rechnung();
    EXPECT_EQ(e.gef2_Name, QStringLiteral("Berater"));
    EXPECT_EQ(e.gef2_HausnummerUndZusatz, QStringLiteral("12a"));
    EXPECT_EQ(e.gef2_Hausnummer, QStringLiteral("7")) << "the split follows at the next recalculation";
    e.Rechnung();
    EXPECT_EQ(e.gef2_Hausnummer, QStringLiteral("12"));
    EXPECT_EQ(e.gef2_Strasse_Zusammengesetzt, QStringLiteral("Hauptstraße 12a"));
}

TEST_F(Empfaenger, AnAddressDiffersFromTheOptionsOnlyWhenEntered)
{
    Gef0002_ e(4, 7, 1, 1);
    EXPECT_FALSE(e.adresseWeichtVonOptionenAb()) << "an empty address is taken over without a question";
    e.uebernehmeOptionen(true);
    e.gef2_Postfach = QStringLiteral("99");
    EXPECT_FALSE(e.adresseWeichtVonOptionenAb()) << "post box and house number are not compared";
    e.gef2_Wohnort = QStringLiteral("Potsdam");
    EXPECT_TRUE(e.adresseWeichtVonOptionenAb());
}

TEST_F(Empfaenger, ConversionsAtTheirVersionBoundaries)
{
    struct Fall {
        unsigned long version;
        bool zustimmung;
        const char* strasse;
    };
    const Fall faelle[] = {{57336, true, "Alte Gasse"}, {57337, false, "Alte Gasse"}, {57596, false, "Alte Gasse"},
                           {57597, false, ""}};
    for (const Fall& f : faelle) {
        Gef0002_ e(4, 7, 1, 1);
        e.setLoadedDatenVersion(f.version);
        e.gef2_Plz = QStringLiteral("10115");
        e.gef2_BescheidZusendungsZiel = 1;
        e.dueListCreate(42)->addDynamic(QStringLiteral("gef2_Strasse"), DatenTyp::ofString(QStringLiteral("Alte Gasse 3c")));
        RS_Archive ar(f.version, 0, QJsonObject(), QJsonArray(), QString());
        e.ioUpdate(f.version, ar, nullptr);
        EXPECT_EQ(e.gef2_ZustimmungEmpfangsvollmacht, f.zustimmung) << f.version;
        EXPECT_EQ(e.gef2_NurStrasse, QString::fromUtf8(f.strasse)) << f.version;
        if (f.version < 57597) {
            EXPECT_EQ(e.gef2_Hausnummer, QStringLiteral("3"));
            EXPECT_EQ(e.gef2_HausnummerUndZusatz, QStringLiteral("3c"));
            EXPECT_EQ(e.gef2_BescheidZusendungsZiel, 2);
        } else {
            EXPECT_EQ(e.gef2_BescheidZusendungsZiel, 1);
        }
    }
}

TEST_F(Empfaenger, RoundTripThroughTheStore)
{
    QByteArray gespeichert;
    {
        Steuer st;
        DatenBase* e = st.GetDB(QStringLiteral("Gef_[M]\\Gef0002_"), true);
        ASSERT_NE(e, nullptr);
        auto* g = dynamic_cast<Gef0002_*>(e);
        g->gef2_Mitwirkung = true;
        g->gef2_Name = QStringLiteral("Öztürk");
        g->gef2_BescheidZusendungsZiel = 1;
        CaseStore::recalculate(&st); // as after every edit
        gespeichert = CaseStore::serialize(&st);
    }
    Steuer st;
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&st, gespeichert, QStringLiteral("e.json"), &fehler)) << qPrintable(fehler);
    auto* g = dynamic_cast<Gef0002_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0002_")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gef2_Name, QStringLiteral("Öztürk"));
    EXPECT_EQ(g->gef2_BescheidZusendungsZiel, 1);
    EXPECT_TRUE(g->gef2_Mitwirkung);
    EXPECT_EQ(CaseStore::serialize(&st), gespeichert);
}

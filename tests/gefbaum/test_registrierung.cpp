// Start-up registration of the declaration module: what is registered, in
// which order, the build functions, the published function and the constant
// message tables.

#include "gefbaum.h"
#include "gefconst.h"
#include "gefreg.h"
#include "registry.h"
#include "steuer.h"

#include <gtest/gtest.h>

namespace {
const char* const kKlassenBisWurzel[] = {
    "CEinkunftBasis", "Gef0001_", "Gef0002_", "Gef0004_", "Gef0004a_", "Gef0004b_", "Gef0005_", "Gef0006_",
    "Gef0006EU_", "Gef0008_", "Gef0009_", "Gef0009b_", "Gef0015_", "Gef0017_", "Gef0018_", "Gef0019_", "Gef0020_",
    "Gef0022_", "Gef0024_", "Gef0027_", "Gef0028_", "Gef0029_", "Gef0030_", "Gef0035_", "Gef0035a_", "Gef0036_",
    "Gef0036a_", "Gef0037_", "Gef0040_", "Gef0043_", "Gef0044_", "Gef0045_", "Gef0046_", "Gef0047_", "Gef0048_",
    "Gef0049_", "Gef0060_", "Gef0071_", "Gef0080_", "Gef0086_", "Gef0086a_", "Gef0089_", "Gef0090_", "Gef0093b_",
    "Gef0117_", "Gef0117a_", "Gef0122_", "Gef0123_", "Gef0124_", "Gef0125_", "Gef0127_", "Gef0127a_", "Gef0134_",
    "Gef0135_", "Gef0137_", "Gef0137a_", "Gef0144_", "Gef0145_", "Gef0152_", "Gef0160_", "Gef0190_", "Gef0191_",
    "Gef0192_", "Gef0193_", "Gef0194_", "Gef0290_", "Gef0291_", "Gef0292_", "Gef0390_", "Gef0391_", "Gef0490_",
    "Gef0491_", "Gef0492_", "Gef0493_", "Gef0525_", "Gef0590_", "Gef0690_", "Gef_"};
const char* const kKlassenDanach[] = {"GefFb01_", "GefGe01_", "GefKv03_", "GefKv03a_", "GefKv03a6_", "GefKv07_",
                                      "GefKv11_", "GefKv12_",  "GefKv13_", "GefKv14_",   "GefLf01_", "GefSa04_",
                                      "GefSa04a_"};
const char* const kDialoge[] = {
    "Gef0001", "Gef0002", "Gef0004", "Gef0004a", "Gef0004b", "Gef0005", "Gef0006", "Gef0006EU", "Gef0008",
    "Gef0009", "Gef0009b", "Gef0015", "Gef0017", "Gef0018", "Gef0019", "Gef0020", "Gef0022", "Gef0122",
    "Gef0123", "Gef0124", "Gef0125", "Gef0134", "Gef0135", "Gef0144", "Gef0145", "Gef0152", "Gef0160",
    "Gef0024", "Gef0027", "Gef0117", "Gef0117a", "Gef0127", "Gef0127a", "Gef0137", "Gef0137a", "Gef0028",
    "Gef0029", "Gef0030", "Gef0035", "Gef0035a", "Gef0036", "Gef0036a", "Gef0037", "Gef0040", "Gef0043",
    "Gef0044", "Gef0045", "Gef0046", "Gef0047", "Gef0048", "Gef0049", "Gef0060", "Gef0071", "Gef0080",
    "Gef0086", "Gef0086a", "Gef0089", "Gef0090", "Gef0190", "Gef0191", "Gef0192", "Gef0193", "Gef0194",
    "Gef0290", "Gef0291", "Gef0292", "Gef0390", "Gef0391", "Gef0490", "Gef0491", "Gef0492", "Gef0493",
    "Gef0525", "Gef0590", "Gef0690", "Gef0093b", "GefFb01", "GefGe01", "GefLf01", "GefKv03", "GefKv03a",
    "GefKv03a6", "GefKv07", "GefKv11", "GefKv12", "GefKv13", "GefKv14", "GefSa04", "GefSa04a"};

// The whole registration sequence the host must see.
QStringList sollFolge()
{
    QStringList s;
    for (const char* k : kKlassenBisWurzel) {
        s << QStringLiteral("class:") + QLatin1String(k);
        if (qstrcmp(k, "Gef0004_") == 0)
            s << QStringLiteral("function:rs_gef4a_Get_Einkunft3");
    }
    for (const char* d : kDialoge)
        s << QStringLiteral("dialog:") + QLatin1String(d);
    for (const char* k : kKlassenDanach)
        s << QStringLiteral("class:") + QLatin1String(k);
    return s;
}
} // namespace

TEST(Registrierung, FollowsTheHostOrderWithoutDuplicates)
{
    const QStringList soll = sollFolge();
    // Test programs register small classes of their own; the module's
    // names are the declaration's and the published function.
    QStringList ist;
    for (const QString& r : HostRegistry::registrationOrder())
        if (soll.contains(r) || r.startsWith(QLatin1String("class:Gef")) ||
            r.startsWith(QLatin1String("dialog:Gef")) || r.startsWith(QLatin1String("function:")))
            ist << r;
    ASSERT_FALSE(ist.isEmpty());
    int pos = 0;
    for (const QString& r : ist) {
        const int at = soll.indexOf(r, pos);
        ASSERT_GE(at, 0) << qPrintable(r) << " is registered out of order, twice, or is not a class of the declaration";
        pos = at + 1;
    }
    if (ist.size() == soll.size()) {
        EXPECT_EQ(ist, soll);
    }
}

TEST(Registrierung, NamesAreExact)
{
    EXPECT_NE(HostRegistry::buildFunction(QStringLiteral("Gef_")), nullptr);
    EXPECT_EQ(HostRegistry::buildFunction(QStringLiteral("Gef")), nullptr);
    EXPECT_EQ(HostRegistry::buildFunction(QStringLiteral("gef_")), nullptr);
    EXPECT_EQ(HostRegistry::dialogFactory(QStringLiteral("Gef0001_")), nullptr);
}

TEST(Registrierung, TheRootIsBuiltEmptyIntoTheSlot)
{
    Steuer st;
    DatenBase* slot = nullptr;
    DatenBase* r = rs_callDatenBaseBuildProc(QStringLiteral("Gef_"), nullptr, &slot, 0, 3, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(slot, r);
    auto* gef = dynamic_cast<Gef_*>(r);
    ASSERT_NE(gef, nullptr);
    EXPECT_EQ(gef->ID(), 134);
    EXPECT_EQ(gef->parentObject(), nullptr) << "not connected";
    for (DatenBase* c : gef->childObjects())
        ADD_FAILURE() << "unexpected child " << qPrintable(c->className());
    EXPECT_EQ(gef->GesellschaftsTyp, 1);
    EXPECT_EQ(gef->ZeitanteilBerechnungsArt, 1);
    EXPECT_EQ(gef->GewinnermittlungsZeitraum, rsPeriod(zDate(1, 1, 2015), zDate(31, 12, 2015)));
    EXPECT_TRUE(gef->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet);
    EXPECT_EQ(gef->UpdateEinkuenfte, 1);
    EXPECT_EQ(gef->UpdateEinkuenfteListe, 1);
    // 36 variables of the root and the view of the published items.
    EXPECT_EQ(gef->varCount(), 37);
    delete r;
}

TEST(Registrierung, PublishedFunctionGuardsItsRecord)
{
    EXPECT_EQ(rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), nullptr), 0u);
    EuroType betrag(5, 8);
    GetEinkunft3Parameter ohnePartner{nullptr, 400000000u, &betrag};
    EXPECT_EQ(rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &ohnePartner), 0u);
    EXPECT_EQ(betrag, EuroType(5, 8)) << "a null partner leaves the amount untouched";
    GetEinkunft3Parameter ohneBetrag{reinterpret_cast<Gef0004a_*>(&betrag), 400000000u, nullptr};
    EXPECT_EQ(rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &ohneBetrag), 0u);
    EXPECT_EQ(rs_callAcrossDllBoundaryFunc(QStringLiteral("unbekannt"), &ohnePartner), 0u);
}

TEST(Registrierung, MessageTables)
{
    EXPECT_TRUE(DatumsFehlertexte().at(0).isEmpty());
    EXPECT_EQ(DatumsFehlertexte().at(3), QStringLiteral("Dieses Datum existiert schon"));
    EXPECT_TRUE(DatumsFehlertexte().at(8).startsWith(QStringLiteral("Es sind 12 Anteilswechsel erreicht.")));
    EXPECT_EQ(DatumsFehlertexteAnteile().at(2),
              QStringLiteral("Dieses Datum ist außerhalb des aktiven Veranlagungszeitraumes"));
    EXPECT_EQ(DatumsFehlertexteAnteile().at(5), DatumsFehlertexte().at(5));
    EXPECT_EQ(ZeitraumFehlertexte().at(5), QStringLiteral("Die Summe der Anteile darf nicht 0 sein."));
    EXPECT_EQ(GefTrenner(), QStringLiteral(", "));
}

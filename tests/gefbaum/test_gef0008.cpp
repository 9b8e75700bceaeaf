// The distribution key: its variable table and defaults, the equal share and
// the capital totals under each key, comparison and copies, the conversion
// after loading; and one partner's share of an amount by the key, pass by
// pass over all partners.

#include "testhilfe.h"
#include "archive.h"
#include "arraydlist.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gefanteil.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {
// Fixture with a fresh tax case per test and its root. Assertions of the code under test are
// captured, so tests can count them. Keys that depend on the number of partners need partnerliste
// first, since they read the count when they are created.
class Schluessel : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssertLog::setCapturing(true);
        AssertLog::clear();
        // A process-wide setting, switched back on in TearDown for the tests that follow.
        GetGlobal()->setModiActive(8, false);
        // The case has to be the current one before its root is built.
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        ASSERT_NE(wurzel, nullptr);
    }
    void TearDown() override
    {
        AssertLog::clear();
        AssertLog::setCapturing(false);
        GetGlobal()->setModiActive(8, true);
    }
    /// The root's partner list with `n` partners.
    Gef0004_* partnerliste(int n)
    {
        // The list is hooked into the root's slot before it is filled, so the key finds the
        // partners through the root. The returned pointer is for access only. With n = 0 the list
        // exists but is empty.
        auto* liste = new Gef0004_(4, 7, 1, 1);
        liste->SetConnectionWithClear(wurzel, &wurzel->Gef0004_Ptr, 0, 3);
        liste->Creat();
        for (int i = 0; i < n; ++i)
            liste->Gef0004a_Arr->append(Gef0004a_::New());
        return liste;
    }
    // Declared before wurzel, which only points into it.
    Steuer st;
    Gef_* wurzel = nullptr;
};
} // namespace

TEST_F(Schluessel, VariableTableAndDefaults)
{
    Gef0008_ s(4, 7, 1, 1);
    EXPECT_EQ(s.ID(), 15035);
    EXPECT_EQ(s.className(), QStringLiteral("Gef0008_"));
    struct Zeile {
        const char* name;
        quint16 control;
        quint32 format;
    };
    const Zeile tabelle[] = {
        {"gef8_Aufteilungsart", 100, 0},          {"gef8_InsgesamtGezeichnet", 107, 0x800000},
        {"gef8_InsgesamtEingezahlt", 108, 0x800000}, {"gef8_BetZaehler", 109, 0x600000},
        {"gef8_BetNenner", 110, 0x600000},        {"gef8_BetAnteil", 111, 0x340000},
        {"gef8_BetKapital", 112, 0x800000},       {"gef8_lastAufteilungsart", 0, 0},
        {"gef8_maxBeteiligte", 0, 0},             {"gef8_Zaehler", 0, 0},
        {"gef8_Nenner", 0, 0},
    };
    const QList<Variable*> vars = s.getVars();
    // Fatal on purpose: the loop uses the index of vars for the table as well, so a longer list
    // would read past the end of the table.
    ASSERT_EQ(vars.size(), int(sizeof tabelle / sizeof tabelle[0]));
    for (int i = 0; i < vars.size(); ++i) {
        // Names are compared by position, so a change in the order of the variables fails just
        // like a missing one.
        EXPECT_EQ(vars.at(i)->name(), QString::fromLatin1(tabelle[i].name));
        EXPECT_EQ(vars.at(i)->ControlId(), tabelle[i].control) << tabelle[i].name;
        EXPECT_EQ(vars.at(i)->FormatFlags(), tabelle[i].format) << tabelle[i].name;
    }
    Variable* art = s.getVar(QStringLiteral("gef8_Aufteilungsart"));
    ASSERT_TRUE(art->hasDefault());
    EXPECT_EQ(art->defaultValue().toInt(), 100);

    // A new key object in a partnership without partners: the equal share 1/1.
    EXPECT_EQ(s.gef8_Aufteilungsart, 100);
    EXPECT_EQ(s.gef8_lastAufteilungsart, 100);
    EXPECT_EQ(s.gef8_Zaehler, 1u);
    EXPECT_EQ(s.gef8_Nenner, 1u);

    // The registry builds it by name.
    DatenBase* slot = nullptr;
    // The builder puts the new object into slot, and the caller has to delete it.
    ASSERT_NE(rs_callDatenBaseBuildProc(QStringLiteral("Gef0008_"), nullptr, &slot), nullptr);
    EXPECT_NE(dynamic_cast<Gef0008_*>(slot), nullptr);
    delete slot;
}

TEST_F(Schluessel, RechnungByKey)
{
    // The partners must exist before the key object is fetched. In the other order the denominator
    // would not become 3.
    partnerliste(3);
    auto* s = dynamic_cast<Gef0008_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0008_"), true));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetVariante(), 1) << "the root's key object";
    EXPECT_EQ(s->gef8_Nenner, 3u) << "Clear takes the partner count";

    struct Fall {
        int art;
        bool gezeichnetBleibt;
        bool eingezahltBleibt;
    };
    // Key 103 empties the paid-in total and 104 the subscribed one; the others leave both alone,
    // including 99, which is no known key. Only key 100 rewrites the fraction, from 7/9 to 1/3 for
    // three partners.
    for (const Fall& f : {Fall{100, true, true}, Fall{101, true, true}, Fall{102, true, true},
                          Fall{103, true, false}, Fall{104, false, true}, Fall{99, true, true}}) {
        s->gef8_Aufteilungsart = f.art;
        s->gef8_InsgesamtGezeichnet = eur("4000.00");
        s->gef8_InsgesamtEingezahlt = eur("2500.00");
        // 7 and 9 differ from the computed 1 and 3, so it shows whether Rechnung wrote them.
        s->gef8_Zaehler = 7;
        s->gef8_Nenner = 9;
        EXPECT_EQ(s->Rechnung(), 0);
        EXPECT_EQ(s->gef8_InsgesamtGezeichnet, f.gezeichnetBleibt ? eur("4000.00") : EuroType()) << f.art;
        EXPECT_EQ(s->gef8_InsgesamtEingezahlt, f.eingezahltBleibt ? eur("2500.00") : EuroType()) << f.art;
        EXPECT_EQ(s->gef8_Zaehler, f.art == 100 ? 1u : 7u) << f.art;
        EXPECT_EQ(s->gef8_Nenner, f.art == 100 ? 3u : 9u) << f.art;
    }

    // Switching 103 → 104 → 103: each switch empties the other total.
    s->gef8_InsgesamtGezeichnet = eur("4000.00");
    s->gef8_InsgesamtEingezahlt = eur("2500.00");
    s->gef8_Aufteilungsart = 104;
    s->Rechnung();
    EXPECT_TRUE(s->gef8_InsgesamtGezeichnet.isZero());
    EXPECT_EQ(s->gef8_InsgesamtEingezahlt, eur("2500.00"));
    // Entered again because the switch to 104 emptied it. Totals are not remembered over a switch
    // and come back only by a new entry.
    s->gef8_InsgesamtGezeichnet = eur("100.00");
    s->gef8_Aufteilungsart = 103;
    s->Rechnung();
    EXPECT_EQ(s->gef8_InsgesamtGezeichnet, eur("100.00"));
    EXPECT_TRUE(s->gef8_InsgesamtEingezahlt.isZero());
}

TEST_F(Schluessel, ComparisonAndCopy)
{
    Gef0008_ a(4, 7, 1, 1);
    Gef0008_ b(4, 7, 1, 1);
    a.gef8_Aufteilungsart = b.gef8_Aufteilungsart = 103;
    a.gef8_InsgesamtGezeichnet = eur("1.00");
    b.gef8_InsgesamtGezeichnet = eur("2.00");
    EXPECT_TRUE(a.IstGleich(&b)) << "only the key counts";
    b.gef8_Aufteilungsart = 104;
    EXPECT_FALSE(a.IstGleich(&b));
    // An object of another class and a null pointer compare as unequal.
    EXPECT_FALSE(a.IstGleich(wurzel));
    EXPECT_FALSE(a.IstGleich(nullptr));

    a.gef8_InsgesamtEingezahlt = eur("3.00");
    a.gef8_BetZaehler = 2;
    a.gef8_BetNenner = 5;
    a.gef8_BetAnteil = 12.5;
    a.gef8_BetKapital = eur("4.00");
    a.gef8_lastAufteilungsart = 101;
    a.gef8_maxBeteiligte = 6;
    a.gef8_Zaehler = 1;
    a.gef8_Nenner = 6;
    Gef0008_ c(4, 7, 1, 1);
    // The target is passed as the first argument, the source as the second. isEqualVar then
    // compares the variables, whereas IstGleich would be satisfied with the same key alone.
    c.copy(&c, &a);
    EXPECT_TRUE(c.isEqualVar(&a));
    EXPECT_EQ(c.gef8_BetKapital, eur("4.00"));
    EXPECT_EQ(c.gef8_Nenner, 6u);
}

TEST_F(Schluessel, ConversionAfterLoadingWhateverTheVersion)
{
    // The versions run from none through two neighbouring ones to the current one, and all must
    // give the same result.
    for (unsigned long version : {0ul, 57084ul, 57085ul, CaseStore::datenVersion()}) {
        Gef0008_ s(4, 7, 1, 1);
        s.gef8_Aufteilungsart = 102;
        s.gef8_lastAufteilungsart = 101;
        // A second flag is set along with the loading flag to show that only the loading flag is
        // removed.
        s.setFlag(Gef0008_::STATUS_NACH_LADEN | 0x1);
        s.setLoadedDatenVersion(version);
        RS_Archive ar(version, 1, QJsonObject(), QJsonArray(), QString());
        s.ioUpdate(version, ar, nullptr);
        EXPECT_EQ(s.gef8_lastAufteilungsart, 102) << version;
        EXPECT_FALSE(s.isFlag(Gef0008_::STATUS_NACH_LADEN)) << version;
        EXPECT_TRUE(s.isFlag(0x1)) << "other flags stay";
    }

    // Through the store: whatever was stored for the last key, the loaded
    // key wins.
    QByteArray gespeichert;
    {
        Steuer alt;
        Steuer::setCurrent(&alt);
        auto* s = dynamic_cast<Gef0008_*>(alt.GetDB(QStringLiteral("Gef_[M]\\Gef0008_"), true));
        ASSERT_NE(s, nullptr);
        s->gef8_Aufteilungsart = 102;
        // Deliberately different from key 102, so a last key simply read back would be noticed as
        // 104.
        s->gef8_lastAufteilungsart = 104;
        s->gef8_InsgesamtGezeichnet = eur("1234.56");
        gespeichert = CaseStore::serialize(&alt);
    }
    Steuer neu;
    // The former current case has ended with the block, so the new one must be made current before
    // loading.
    Steuer::setCurrent(&neu);
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&neu, gespeichert, QStringLiteral("k.json"), &fehler)) << qPrintable(fehler);
    // Fetched without the create argument used elsewhere, since the object is to come from the
    // loaded data.
    auto* s = dynamic_cast<Gef0008_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0008_")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gef8_Aufteilungsart, 102);
    EXPECT_EQ(s->gef8_lastAufteilungsart, 102);
    EXPECT_EQ(s->GetVariante(), 1);
    // neu ends with this test while the fixture goes on to TearDown, so its own case becomes
    // current again.
    Steuer::setCurrent(&st);
}

// ---- one partner's share by the key ------------------------------------------

namespace {
/// One pass over all partners; the shares in list order.
std::vector<EuroType> verteile(const EuroType& betrag, std::vector<std::unique_ptr<Gef0004a_>>& partner,
                               const Gef0008_* schluessel, EuroType* uebertragAmEnde = nullptr)
{
    // Carry and running sum start at zero and live through the whole pass. The partners must be
    // taken in order from 0 to n - 1, because the call for n - 1 assigns what the sum so far
    // leaves of the amount.
    EuroType uebertrag;
    EuroType summe;
    std::vector<EuroType> anteile;
    const int n = int(partner.size());
    for (int i = 0; i < n; ++i) {
        EuroType anteil;
        berechneAnteilNachSchluessel(i, n, betrag, anteil, uebertrag, summe, *partner[size_t(i)], schluessel);
        anteile.push_back(anteil);
    }
    if (uebertragAmEnde)
        *uebertragAmEnde = uebertrag;
    return anteile;
}

std::vector<std::unique_ptr<Gef0004a_>> beteiligte(int n)
{
    // New returns a plain pointer; the vector takes over ownership at once.
    std::vector<std::unique_ptr<Gef0004a_>> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(Gef0004a_::New());
    return v;
}

EuroType summeVon(const std::vector<EuroType>& v)
{
    EuroType s;
    for (const EuroType& e : v)
        s += e;
    return s;
}
} // namespace

TEST_F(Schluessel, ShareByKeyPerKeyWithRemainderToTheLastPartner)
{
    struct Fall {
        const char* was;
        int art;
        const char* betrag;
        std::vector<unsigned> zaehler;
        std::vector<unsigned> nenner;
        std::vector<double> prozent;
        std::vector<const char*> kapital;
        const char* gesamt;
        std::vector<const char*> erwartet;
    };
    // Shares are rounded up to the cent, away from zero for a loss, and the last partner takes the
    // rest. A third of 100.00 gives 33.34 twice and 100.00 - 66.68 = 33.32. With 1/2, 1/3 and 1/6
    // the last gets 100.00 - 83.34 = 16.66 and not 16.67.
    const Fall faelle[] = {
        {"equal shares", 100, "100.00", {}, {}, {}, {}, "0", {"33.34", "33.34", "33.32"}},
        {"fractions", 101, "100.00", {1, 1, 1}, {2, 3, 6}, {}, {}, "0", {"50.00", "33.34", "16.66"}},
        {"percentages", 102, "1000.00", {}, {}, {60.0, 25.5, 14.5}, {}, "0", {"600.00", "255.00", "145.00"}},
        {"subscribed capital", 103, "100.00", {}, {}, {}, {"3000.00", "500.00", "500.00"}, "4000.00",
         {"75.00", "12.50", "12.50"}},
        {"paid-in capital", 104, "10.00", {}, {}, {}, {"1.00", "1.00", "1.00"}, "3.00", {"3.34", "3.34", "3.32"}},
        {"a loss", 100, "-100.00", {}, {}, {}, {}, "0", {"-33.34", "-33.34", "-33.32"}},
    };
    for (const Fall& f : faelle) {
        auto partner = beteiligte(3);
        Gef0008_ s(4, 7, 1, 1);
        s.SetVariante(1);
        s.gef8_Aufteilungsart = f.art;
        for (size_t i = 0; i < 3; ++i) {
            Gef0004a_& b = *partner[i];
            if (!f.zaehler.empty()) {
                // Variant 1 reads the fields ending in _SN, so only those are filled.
                b.gef4a_Zaehler_SN = f.zaehler[i];
                b.gef4a_Nenner_SN = f.nenner[i];
            }
            if (!f.prozent.empty())
                b.gef4a_Anteil_SN = f.prozent[i];
            if (!f.kapital.empty()) {
                // Only the capital that belongs to the key is set and the other stays zero, so
                // reading the wrong one would give no matching share.
                b.gef4a_Gezeichnet_SN = f.art == 103 ? eur(f.kapital[i]) : EuroType();
                b.gef4a_Eingezahlt_SN = f.art == 104 ? eur(f.kapital[i]) : EuroType();
            }
        }
        s.gef8_InsgesamtGezeichnet = f.art == 103 ? eur(f.gesamt) : EuroType();
        s.gef8_InsgesamtEingezahlt = f.art == 104 ? eur(f.gesamt) : EuroType();
        const std::vector<EuroType> anteile = verteile(eur(f.betrag), partner, &s);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(anteile[i], eur(f.erwartet[i])) << f.was << " partner " << i;
        EXPECT_EQ(summeVon(anteile), eur(f.betrag)) << f.was;
    }
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

TEST_F(Schluessel, ShareByKeyWithoutKeyObjectAndByVariant)
{
    // Without a key object the amount is split equally.
    auto partner = beteiligte(4);
    EuroType uebertrag;
    // 100.00 over four partners needs no rounding, so the carry must end at exactly zero.
    const std::vector<EuroType> gleich = verteile(eur("100.00"), partner, nullptr, &uebertrag);
    for (const EuroType& a : gleich)
        EXPECT_EQ(a, eur("25.00"));
    EXPECT_TRUE(uebertrag.isZero());

    // Variant 0 is logged and uses the plain key values; any other variant
    // computes nothing.
    auto zwei = beteiligte(2);
    // The two sets of percentages are opposed, so the result shows which was read: 70 of 10.00
    // gives 7.00 for variant 0, 10 gives 1.00 for variant 1.
    zwei[0]->gef4a_Anteil = 70.0;
    zwei[1]->gef4a_Anteil = 30.0;
    zwei[0]->gef4a_Anteil_SN = 10.0;
    zwei[1]->gef4a_Anteil_SN = 90.0;
    Gef0008_ s(4, 7, 1, 1);
    s.gef8_Aufteilungsart = 102;
    s.SetVariante(0);
    std::vector<EuroType> a = verteile(eur("10.00"), zwei, &s);
    EXPECT_EQ(a[0], eur("7.00"));
    EXPECT_EQ(a[1], eur("3.00"));
    // Logged once per partner, and there are two.
    EXPECT_EQ(AssertLog::count(QStringLiteral("AufDlgPtr->GetVariante()!=0")), 2);
    ASSERT_FALSE(AssertLog::entries().isEmpty());
    EXPECT_EQ(AssertLog::entries().first().source, QStringLiteral("gefbaum/gefbaum"));
    EXPECT_EQ(AssertLog::entries().first().line, 1684);

    s.SetVariante(1);
    a = verteile(eur("10.00"), zwei, &s);
    EXPECT_EQ(a[0], eur("1.00"));
    EXPECT_EQ(a[1], eur("9.00"));

    // Variant 2: each share keeps its value on entry; the last partner
    // still takes the remainder.
    s.SetVariante(2);
    EuroType u;
    EuroType summe;
    EuroType erster = eur("4.00");
    EuroType letzter = eur("1.00");
    // The first share of 4.00 still enters the sum, so the last becomes 10.00 - 4.00 = 6.00 and
    // its own 1.00 is overwritten.
    berechneAnteilNachSchluessel(0, 2, eur("10.00"), erster, u, summe, *zwei[0], &s);
    berechneAnteilNachSchluessel(1, 2, eur("10.00"), letzter, u, summe, *zwei[1], &s);
    EXPECT_EQ(erster, eur("4.00"));
    EXPECT_EQ(letzter, eur("6.00"));
}

TEST_F(Schluessel, ShareByKeyWithoutAComputableShare)
{
    // Zero denominator, zero capital total, unknown key: the share is not
    // recomputed, and nothing is divided by zero.
    struct Fall {
        const char* was;
        int art;
    };
    for (const Fall& f : {Fall{"denominator 0", 101}, Fall{"no subscribed total", 103}, Fall{"no paid-in total", 104},
                          Fall{"unknown key", 99}}) {
        auto partner = beteiligte(2);
        // One partner carries the input for all four cases: a fraction 1/0, and capital of 5.00
        // against totals that are left at zero.
        partner[0]->gef4a_Zaehler_SN = 1;
        partner[0]->gef4a_Nenner_SN = 0;
        partner[0]->gef4a_Gezeichnet_SN = eur("5.00");
        partner[0]->gef4a_Eingezahlt_SN = eur("5.00");
        Gef0008_ s(4, 7, 1, 1);
        s.SetVariante(1);
        s.gef8_Aufteilungsart = f.art;
        EuroType uebertrag;
        EuroType summe;
        // A value that none of the keys would produce. The call is for partner 0 of 2, so no
        // remainder is assigned and 12.34 must come out unchanged, yet be added to the sum.
        EuroType anteil = eur("12.34");
        berechneAnteilNachSchluessel(0, 2, eur("100.00"), anteil, uebertrag, summe, *partner[0], &s);
        EXPECT_EQ(anteil, eur("12.34")) << f.was;
        EXPECT_TRUE(uebertrag.isZero()) << f.was;
        EXPECT_EQ(summe, eur("12.34")) << f.was;
    }
    EXPECT_EQ(AssertLog::entries().size(), 0) << "no division by zero was logged";
}

TEST_F(Schluessel, ShareByKeyCarryCorrection)
{
    auto partner = beteiligte(1);
    Gef0008_ s(4, 7, 1, 1);
    s.SetVariante(1);
    s.gef8_Aufteilungsart = 103; // no total: no share of its own, only the correction
    struct Fall {
        const char* uebertrag;
        const char* anteilDanach;
        const char* uebertragDanach;
    };
    // The correction starts at 0.99999999 in either direction and moves one cent between share and
    // carry. From -0.99999999 the share drops to 9.99 and the carry rises to -0.98999999;
    // 0.99999998 is just too small. Even -2.5 moves a single cent, to -2.49.
    for (const Fall& f : {Fall{"-0.5", "10.00", "-0.5"}, Fall{"-0.99999999", "9.99", "-0.98999999"},
                          Fall{"0.99999999", "10.01", "0.98999999"}, Fall{"0.99999998", "10.00", "0.99999998"},
                          Fall{"-2.5", "9.99", "-2.49"}}) {
        EuroType uebertrag = eur(f.uebertrag);
        EuroType summe;
        EuroType anteil = eur("10.00");
        // Position 0 of 5 keeps the call away from the last partner, whose remainder would cover
        // up the correction.
        berechneAnteilNachSchluessel(0, 5, eur("50.00"), anteil, uebertrag, summe, *partner[0], &s);
        EXPECT_EQ(anteil, eur(f.anteilDanach)) << f.uebertrag;
        EXPECT_EQ(uebertrag, eur(f.uebertragDanach)) << f.uebertrag << " (one step at most)";
    }

    // Over many partners the carry of rounding up reaches a euro; the pass
    // still adds up to the amount.
    auto viele = beteiligte(301);
    s.gef8_Aufteilungsart = 100;
    const std::vector<EuroType> anteile = verteile(eur("1.00"), viele, &s);
    EXPECT_EQ(summeVon(anteile), eur("1.00"));
    EXPECT_EQ(anteile.front(), eur("0.01"));
    int korrigiert = 0;
    // The last partner is left out because that share is the remainder. Before it, a zero can only
    // be a cent that was rounded up and then taken back.
    for (size_t i = 0; i + 1 < anteile.size(); ++i)
        if (anteile[i].isZero())
            ++korrigiert;
    EXPECT_GT(korrigiert, 0) << "a cent went back once the carry reached a euro";
}

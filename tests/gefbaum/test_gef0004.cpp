// The partner list: its table and sort order, running numbers, the check of
// entry and exit dates, splitting and giving back share periods, the reset
// to one period, equal shares, the time-weighted overall shares under every
// key, the takeover of the previous year and the conversion after loading,
// the deviating agriculture and forestry period and the transfers of older
// per-partner values.

#include "testhilfe.h"
#include "archive.h"
#include "arraydlist.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "tabliste.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
rsPeriod p(int t1, int m1, int t2, int m2, int j = 2015) { return rsPeriod(d(t1, m1, j), d(t2, m2, j)); }
const rsPeriod kJahr = p(1, 1, 31, 12);
const rsPeriod kErsteHaelfte = p(1, 1, 30, 6);
const rsPeriod kZweiteHaelfte = p(1, 7, 31, 12);

/// A case with a root and its partner list.
class Fall {
public:
    Fall() : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        liste = wurzel ? dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true)) : nullptr;
    }
    ~Fall() { Steuer::setCurrent(vorher); }

    /// A partner appended to the list, present for the whole year.
    Gef0004a_* neu(unsigned nummer = 0, bool aktiv = true)
    {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nummer;
        b->gef4a_isAktiv = aktiv;
        b->AnwesenheitsZeitraum = liste->gef4_GewinnermittlungsZeitraum;
        return b;
    }
    /// The partner's entry and exit record, created when missing.
    static Gef0004b_* ea(Gef0004a_* b)
    {
        return dynamic_cast<Gef0004b_*>(b->GetDB(QStringLiteral("Gef0004b_"), true));
    }
    Gef0004a_* at(int i) const { return liste->beteiligter(i); }
    /// Equal shares, the profit period divided on `wechsel`, and `b` a
    /// partner for the time `anwesend` only.
    void gleicheAnteileMitWechsel(const zDate& wechsel, Gef0004a_* b, const rsPeriod& anwesend)
    {
        liste->setzeGleicheAnteile();
        liste->teileZeitraum(wechsel);
        b->AnwesenheitsZeitraum = anwesend;
        b->aktualisiereAnwesenheit();
    }

    Steuer* vorher;
    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
};

class Liste : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssertLog::setCapturing(true);
        AssertLog::clear();
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        ASSERT_NE(f.liste, nullptr);
        ASSERT_NE(f.liste->Gef0004a_Arr, nullptr);
    }
    void TearDown() override
    {
        MessageAnswers::reset();
        AssertLog::clear();
        AssertLog::setCapturing(false);
    }
    Fall f;
};

/// Share data of a key.
AnteilDaten schluessel(int art, double zaehler = 0, double nenner = 1, double anteil = 0)
{
    AnteilDaten a;
    a.Aufteilungsart = art;
    a.Zaehler = zaehler;
    a.Nenner = nenner;
    a.Anteil = anteil;
    a.ModifyTyp = 4;
    return a;
}
} // namespace

// ---- identity, table, sort order -------------------------------------------------

TEST_F(Liste, RegisteredWithItsTableAndSortOrder)
{
    EXPECT_TRUE(HostRegistry::isDataClass(QStringLiteral("Gef0004_")));
    EXPECT_TRUE(HostRegistry::isDataClass(QStringLiteral("Gef0004b_")));
    EXPECT_EQ(f.liste->ID(), 15010);
    EXPECT_EQ(f.liste->className(), QStringLiteral("Gef0004_"));
    EXPECT_NE(dynamic_cast<Gef0004a_Array*>(f.liste->Gef0004a_Arr), nullptr);
    EXPECT_EQ(f.liste->GetListBoxArray(), f.liste->Gef0004a_Arr);
    EXPECT_EQ(*f.liste->GetListBoxArrayAdr(), f.liste->Gef0004a_Arr);
    EXPECT_TRUE(f.liste->isFlag(0x400));

    QStringList namen;
    for (Variable* v : f.liste->getVars()) {
        namen << v->name();
        EXPECT_EQ(v->ControlId(), 0);
    }
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Gef0004a_Arr"), QStringLiteral("gef4_GewinnermittlungsZeitraum"),
                                  QStringLiteral("gef4_manuelleAnteile")}));
    EXPECT_EQ(f.liste->initVars(), 3) << "built once";
    EXPECT_EQ(f.liste->getVars().size(), 3);

    f.neu(3)->gef4a_ListBoxName = QStringLiteral("C");
    f.neu(1)->gef4a_ListBoxName = QStringLiteral("A");
    f.neu(2)->gef4a_ListBoxName = QStringLiteral("B");
    DatenBaseListe sortiert;
    f.liste->Gef0004a_Arr->fillSort(sortiert);
    QList<unsigned> nummern;
    for (DatenBase* e : sortiert)
        nummern << dynamic_cast<Gef0004a_*>(e)->gef4a_laufendeNummer;
    EXPECT_EQ(nummern, (QList<unsigned>{1, 2, 3}));

    Gef0004_ andere(4, 7, 1, 1);
    EXPECT_TRUE(f.liste->IstGleich(&andere)) << "lists compare equal whatever their partners";
    EXPECT_FALSE(f.liste->IstGleich(f.at(0)));
}

TEST_F(Liste, ClearTakesTheRootsProfitPeriodAndCopiesShareTheArray)
{
    f.wurzel->GewinnermittlungsZeitraum = rsPeriod(d(1, 7), d(30, 6, 2016));
    f.liste->gef4_manuelleAnteile = true;
    f.liste->gef4_ZeitPunktNutzungMap.insert(d(1, 7), 1);
    f.liste->anzFehlerhafteAnteile = 3;
    f.liste->Clear(0);
    EXPECT_EQ(f.liste->gef4_GewinnermittlungsZeitraum, f.wurzel->GewinnermittlungsZeitraum);
    EXPECT_FALSE(f.liste->gef4_manuelleAnteile);
    EXPECT_TRUE(f.liste->gef4_ZeitPunktNutzungMap.isEmpty());
    EXPECT_EQ(f.liste->anzFehlerhafteAnteile, 0);
    ASSERT_NE(f.liste->Gef0004a_Arr, nullptr) << "the partners stay";

    Gef0004_ ohne(4, 7, 1, 1);
    EXPECT_EQ(ohne.gef4_GewinnermittlungsZeitraum, kJahr) << "without a root: the calendar tax year";

    f.neu(1);
    {
        Gef0004_ kopie(4, 7, 1, 1);
        kopie.copy(&kopie, f.liste);
        EXPECT_EQ(kopie.Gef0004a_Arr, f.liste->Gef0004a_Arr);
    }
    EXPECT_EQ(f.liste->Gef0004a_Arr->count(), 1) << "a copy going away leaves the partners";
}

// ---- running numbers --------------------------------------------------------------

TEST_F(Liste, RunningNumbers)
{
    EXPECT_EQ(f.liste->getFreieLaufendeNummer(-1), 1u);
    EXPECT_TRUE(f.liste->istLaufendeNummerFrei(1, -1));
    for (unsigned n : {1u, 5u, 3u})
        f.neu(n);
    struct Fall {
        int ausser;
        unsigned frei;
    };
    for (const Fall& c : {Fall{-1, 6}, Fall{1, 4}, Fall{0, 6}, Fall{7, 6}}) {
        SCOPED_TRACE(c.ausser);
        EXPECT_EQ(f.liste->getFreieLaufendeNummer(c.ausser), c.frei);
    }
    EXPECT_FALSE(f.liste->istLaufendeNummerFrei(5, -1));
    EXPECT_TRUE(f.liste->istLaufendeNummerFrei(5, 1));
    EXPECT_FALSE(f.liste->istLaufendeNummerFrei(5, 2));
    EXPECT_TRUE(f.liste->istLaufendeNummerFrei(4, -1));
}

TEST_F(Liste, AppendingThroughTheHostGivesTheNextNumberAndTheSharePeriods)
{
    // As the host's list command does it.
    auto haengeAn = [&]() {
        DatenBase* e = f.liste->Gef0004a_Arr->appendNew();
        e->initAfterOpen();
        f.liste->afterSubListBoxDlgDB();
        return dynamic_cast<Gef0004a_*>(e);
    };
    Gef0004a_* a = haengeAn();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gef4a_laufendeNummer, 1u);
    ASSERT_EQ(a->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr}) << "the first partner: one share period";
    EXPECT_EQ(a->BeteiligterAnteil[kJahr].Aufteilungsart, 100);
    EXPECT_TRUE(a->BeteiligterAnteil[kJahr].Anwesend);
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 1)), 1);

    a->BeteiligterAnteil[kJahr] = schluessel(101, 1, 3);
    f.liste->teileZeitraum(d(1, 7));
    a->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp = 5;
    a->gef4a_laufendeNummer = 7;
    Gef0004a_* b = haengeAn();
    EXPECT_EQ(b->gef4a_laufendeNummer, 8u);
    ASSERT_EQ(b->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
    EXPECT_EQ(b->BeteiligterAnteil[kErsteHaelfte].Aufteilungsart, 101) << "the key of the period";
    EXPECT_EQ(b->BeteiligterAnteil[kErsteHaelfte].Zaehler, 0.0) << "no value of its own yet";
    EXPECT_EQ(b->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp, 5) << "the kind of the period";
    EXPECT_EQ(a->BeteiligterAnteil[kErsteHaelfte].Zaehler, 1.0) << "the others keep theirs";
}

TEST_F(Liste, RemovingAPartnerGivesBackItsShareChanges)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3);
    f.liste->afterSubListBoxDlgDB();
    auto registriere = [&](Gef0004a_* x, const zDate& eintritt) {
        Gef0004b_* ea = Fall::ea(x);
        ea->gef4b_mitEintritt = ea->gef4b_hatEintrittsdatum = true;
        ea->gef4b_Eintrittsdatum = eintritt;
        ASSERT_TRUE(ea->uebernehmeAnteilswechsel());
    };
    registriere(b, d(1, 7));
    registriere(c, d(1, 7));
    registriere(a, d(1, 10));
    ASSERT_EQ(a->BeteiligterAnteil.size(), 3);

    // The host takes partners out and tells the list.
    f.liste->Gef0004a_Arr->Del(c, 1);
    f.liste->afterSubListBoxDlgDB();
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1) << "b still enters then";
    EXPECT_EQ(a->BeteiligterAnteil.size(), 3);
    f.liste->Gef0004a_Arr->Del(b, 1);
    f.liste->afterSubListBoxDlgDB();
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    EXPECT_EQ(a->BeteiligterAnteil.keys(), (QList<rsPeriod>{p(1, 1, 30, 9), p(1, 10, 31, 12)}));
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 10)), 1) << "a's own entry stays";
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

// ---- date check -----------------------------------------------------------------------

TEST_F(Liste, DateCheckCodes)
{
    EXPECT_EQ(f.liste->pruefeEinAustrittsdatum(d(3, 1)), 1) << "no partner";
    f.neu(1);
    EXPECT_EQ(f.liste->pruefeEinAustrittsdatum(d(3, 1)), 1) << "no share period";
    f.neu(2);
    f.liste->setzeGleicheAnteile();

    struct Fall {
        zDate datum;
        int monate; // 1 by days, 2 by months
        bool geteilt; // a share period starts on 1 July
        int code;
    };
    const Fall faelle[] = {
        {d(1, 1), 1, false, 6},       {d(2, 1), 1, false, 4},  {d(3, 1), 1, false, 0},
        {d(30, 12), 1, false, 7},     {d(31, 12), 1, false, 4}, {d(1, 1, 2016), 1, false, 2},
        {d(31, 12, 2014), 1, false, 2}, {zDate(), 1, false, 1},  {d(15, 3), 2, false, 5},
        {d(31, 3), 2, false, 0},      {d(1, 4), 2, false, 0},   {d(15, 3), 1, false, 0},
        {d(1, 7), 1, true, 3},        {d(30, 6), 1, true, 4},   {d(2, 7), 1, true, 4},
        {d(3, 7), 1, true, 0},        {d(30, 6), 2, true, 4},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.datum.toIsoString().toStdString() + " mode " + std::to_string(c.monate));
        f.wurzel->ZeitanteilBerechnungsArt = c.monate;
        if (c.geteilt != (f.liste->anteilszeitraeume().size() == 2)) {
            if (c.geteilt)
                f.liste->teileZeitraum(d(1, 7));
            else
                f.liste->gibStartDatumFrei(d(1, 7));
        }
        EXPECT_EQ(f.liste->pruefeEinAustrittsdatum(c.datum), c.code);
    }
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

// ---- share periods ---------------------------------------------------------------------

TEST_F(Liste, SplittingAndGivingBackSharePeriods)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    a->BeteiligterAnteil.insert(kJahr, schluessel(101, 1, 4));
    b->BeteiligterAnteil.insert(kJahr, schluessel(101, 3, 4));
    a->BeteiligterAnteil[kJahr].ModifyTyp = 0;

    rsPeriod neu;
    EXPECT_EQ(f.liste->teileZeitraum(d(1, 7), &neu), 0);
    EXPECT_EQ(neu, kZweiteHaelfte);
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    for (Gef0004a_* x : {a, b}) {
        ASSERT_EQ(x->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
        EXPECT_EQ(x->BeteiligterAnteil[kErsteHaelfte].Zaehler, x->BeteiligterAnteil[kZweiteHaelfte].Zaehler);
        EXPECT_EQ(x->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp, 4);
    }
    EXPECT_EQ(a->BeteiligterAnteil[kErsteHaelfte].ModifyTyp, 0) << "the first part keeps its kind";
    EXPECT_EQ(f.liste->findeAnteilszeitraum(d(30, 6)), kErsteHaelfte);
    EXPECT_EQ(f.liste->findeAnteilszeitraum(d(1, 7)), kZweiteHaelfte);

    // A date that starts a period already: one use more, no new period.
    neu = rsPeriod();
    EXPECT_EQ(f.liste->teileZeitraum(d(1, 7), &neu), 2);
    EXPECT_FALSE(neu.isFilled());
    EXPECT_EQ(a->BeteiligterAnteil.size(), 2);

    // Giving back: with two uses the periods stay; without a partner date
    // the period becomes a share change of its own.
    b->BeteiligterAnteil[kZweiteHaelfte].Zaehler = 2;
    EXPECT_FALSE(f.liste->gibStartDatumFrei(d(1, 7)));
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    EXPECT_EQ(a->BeteiligterAnteil.size(), 2);
    EXPECT_EQ(a->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp, 5);
    // The last use: merged into the previous period, whose shares stay.
    EXPECT_TRUE(f.liste->gibStartDatumFrei(d(1, 7)));
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    ASSERT_EQ(b->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr});
    EXPECT_EQ(b->BeteiligterAnteil[kJahr].Zaehler, 3.0);
    EXPECT_EQ(AssertLog::entries().size(), 0);

    // A date not in use: logged, nothing changes.
    EXPECT_FALSE(f.liste->gibStartDatumFrei(d(1, 7)));
    EXPECT_EQ(AssertLog::count(QStringLiteral("vorher>0")), 1);
    // A date that no period holds: logged, neither the periods nor the
    // date map change.
    EXPECT_EQ(f.liste->teileZeitraum(d(1, 7, 2016), &neu), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("Kein Zeitraum gefunden! Das kann nicht sein")), 1);
    EXPECT_EQ(b->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr});
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7, 2016)));
    // A start without a count: logged, counted from 0.
    EXPECT_EQ(f.liste->teileZeitraum(d(1, 1)), 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("gef4_ZeitPunktNutzungMap[NeuStartDatum]!=0")), 1);
}

TEST_F(Liste, GivingBackAStaleDateMergesNoOtherPeriod)
{
    Gef0004a_* a = f.neu(1);
    a->BeteiligterAnteil.insert(kJahr, schluessel(100, 1, 1));
    f.liste->teileZeitraum(d(1, 7));
    // A use left over from an earlier set of periods.
    f.liste->gef4_ZeitPunktNutzungMap.insert(d(1, 10), 1);
    EXPECT_FALSE(f.liste->gibStartDatumFrei(d(1, 10)));
    EXPECT_EQ(a->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 10)));
}

TEST_F(Liste, ResetToOneProfitPeriod)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3, false);
    Gef0004b_* ea = Fall::ea(b);
    ea->gef4b_mitEintritt = ea->gef4b_hatEintrittsdatum = true;
    ea->gef4b_Eintrittsdatum = ea->gef4b_vorherEintrittsdatum = d(1, 7);
    for (Gef0004a_* x : {a, b, c})
        x->BeteiligterAnteil.insert(kJahr, schluessel(102, 0, 1, 0.5));
    f.liste->teileZeitraum(d(1, 7));

    const rsPeriod neu(d(1, 7), d(30, 6, 2016));
    EXPECT_EQ(f.liste->setGewinnermittlungszeitraum(neu), 3);
    EXPECT_EQ(f.liste->gef4_GewinnermittlungsZeitraum, neu);
    for (Gef0004a_* x : {a, b, c}) {
        ASSERT_EQ(x->BeteiligterAnteil.keys(), QList<rsPeriod>{neu});
        EXPECT_EQ(x->BeteiligterAnteil[neu].Aufteilungsart, 100);
        EXPECT_EQ(x->BeteiligterAnteil[neu].Nenner, 2.0) << "the active partners";
        EXPECT_EQ(x->AnwesenheitsZeitraum, neu);
    }
    EXPECT_TRUE(a->BeteiligterAnteil[neu].Anwesend);
    EXPECT_FALSE(c->BeteiligterAnteil[neu].Anwesend);
    EXPECT_FALSE(ea->gef4b_mitEintritt || ea->gef4b_hatEintrittsdatum || ea->gef4b_mitAustritt ||
                 ea->gef4b_hatAustrittsdatum);
    EXPECT_EQ(ea->gef4b_Eintrittsdatum, neu.getVon());
    EXPECT_EQ(ea->gef4b_Austrittsdatum, neu.getBis());
    EXPECT_FALSE(ea->gef4b_vorherEintrittsdatum.isValid());

    for (Gef0004a_* x : {a, b})
        x->gef4a_isAktiv = false;
    c->gef4a_isAktiv = false;
    f.liste->setGewinnermittlungszeitraum(kJahr);
    EXPECT_EQ(a->BeteiligterAnteil[kJahr].Nenner, 1.0) << "no active partner: 1";
}

TEST_F(Liste, EqualSharesAndTheirPeriods)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    f.neu(3, false);
    EXPECT_EQ(f.liste->setzeGleicheAnteile(), 3);
    ASSERT_EQ(a->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr});
    const AnteilDaten& e = a->BeteiligterAnteil[kJahr];
    EXPECT_EQ(e.Aufteilungsart, 100);
    EXPECT_EQ(e.Zaehler, 1.0);
    EXPECT_EQ(e.Nenner, 2.0);
    EXPECT_EQ(e.ModifyTyp, 4);

    // Where the year is divided, each share period gets equal shares and
    // keeps its kind; no entry overlaps the periods.
    f.liste->teileZeitraum(d(1, 7));
    for (Gef0004a_* x : {a, b})
        x->BeteiligterAnteil[kZweiteHaelfte] = schluessel(101, 1, 3);
    a->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp = 5;
    f.liste->setzeGleicheAnteile();
    ASSERT_EQ(b->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
    EXPECT_EQ(b->BeteiligterAnteil[kZweiteHaelfte].Aufteilungsart, 100);
    EXPECT_EQ(b->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp, 5);
    EXPECT_EQ(b->BeteiligterAnteil[kErsteHaelfte].ModifyTyp, 4);
}

// ---- time shares -------------------------------------------------------------------------

TEST_F(Liste, DayAndMonthCounting)
{
    EXPECT_EQ(kErsteHaelfte.getTage(1), 181);
    EXPECT_EQ(kZweiteHaelfte.getTage(1), 184);
    EXPECT_EQ(kJahr.getTage(1), 365);
    EXPECT_EQ(kZweiteHaelfte.getMonate(), 6);

    // By months a period starting on the last day of a month counts from
    // the next day: [31.3., 31.12.] is 9 of 12 months.
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    f.gleicheAnteileMitWechsel(d(31, 3), b, p(31, 3, 31, 12));
    struct Fall {
        int art;
        double a;
        double b;
    };
    // Days: 89 of 365 alone, 276 of 365 halved.
    const double tageA = RundenKfm(89.0 / 365 + 276.0 / 365 / 2, 8, 1);
    for (const Fall& c : {Fall{2, 0.625, 0.375}, Fall{1, tageA, 1 - tageA}}) {
        SCOPED_TRACE(c.art);
        f.wurzel->ZeitanteilBerechnungsArt = c.art;
        EXPECT_EQ(f.liste->berechneGesamtanteile(), 1);
        EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, c.a);
        EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, c.b);
    }
}

TEST_F(Liste, OverallSharesUnderEachKeyAddUpToOne)
{
    struct Wert {
        double zaehler;
        double nenner;
        double anteil;
        const char* kapital;
        const char* gesamt;
    };
    struct Fall {
        const char* name;
        int art;
        QList<Wert> werte;
        QList<double> anteile;
        QList<double> schluesselwerte;
    };
    const Fall faelle[] = {
        {"equal, two", 100, {{0, 1, 0, "0", "0"}, {0, 1, 0, "0", "0"}}, {0.5, 0.5}, {1, 1}},
        {"equal, three",
         100,
         {{0, 1, 0, "0", "0"}, {0, 1, 0, "0", "0"}, {0, 1, 0, "0", "0"}},
         {0.33333333, 0.33333333, 1 - 0.66666666},
         {1, 1, 1}},
        {"fractions",
         101,
         {{1, 6, 0, "0", "0"}, {2, 6, 0, "0", "0"}, {3, 6, 0, "0", "0"}},
         {0.16666667, 0.33333333, 1 - 0.5},
         {1, 2, 3}},
        // The denominator is the sum of the present partners' numerators,
        // whatever an entry holds: 1/2 each.
        {"fraction without denominator", 101, {{1, 0, 0, "0", "0"}, {1, 2, 0, "0", "0"}}, {0.5, 0.5}, {1, 1}},
        {"percentages", 102, {{0, 1, 0.2, "0", "0"}, {0, 1, 0.3, "0", "0"}, {0, 1, 0.5, "0", "0"}}, {0.2, 0.3, 0.5},
         {20, 30, 50}},
        {"subscribed capital",
         103,
         {{0, 1, 0, "1000", "4000"}, {0, 1, 0, "3000", "4000"}},
         {0.25, 0.75},
         {1000, 3000}},
        // The total is the present partners' capital: 1000 / 4000, 3000 / 4000.
        {"subscribed capital without a total", 103, {{0, 1, 0, "1000", "0"}, {0, 1, 0, "3000", "0"}}, {0.25, 0.75},
         {1000, 3000}},
        {"paid-in capital",
         104,
         {{0, 1, 0, "1", "3"}, {0, 1, 0, "2", "3"}},
         {0.33333333, 1 - 0.33333333},
         {1, 2}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ::Fall fall;
        QList<Gef0004a_*> bet;
        for (const Wert& w : c.werte) {
            Gef0004a_* b = fall.neu(unsigned(bet.size() + 1));
            AnteilDaten a = schluessel(c.art, w.zaehler, w.nenner, w.anteil);
            a.Gezeichnet = a.Eingezahlt = eur(w.kapital);
            a.Gesamtkapital = eur(w.gesamt);
            b->BeteiligterAnteil.insert(kJahr, a);
            bet << b;
        }
        EXPECT_EQ(fall.liste->berechneGesamtanteile(), bet.size() - 1);
        double summe = 0;
        for (int i = 0; i < bet.size(); ++i) {
            EXPECT_FALSE(std::isnan(bet[i]->Berechneter_Anteil));
            EXPECT_DOUBLE_EQ(bet[i]->Berechneter_Anteil, c.anteile[i]) << i;
            EXPECT_DOUBLE_EQ(bet[i]->BeteiligterAnteil[kJahr].Schluesselwert, c.schluesselwerte[i]) << i;
            summe += bet[i]->Berechneter_Anteil;
        }
        EXPECT_NEAR(summe, 1.0, 1e-12);
    }
}

TEST_F(Liste, OverallSharesOverTwoPeriodsWithALaterEntry)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* inaktiv = f.neu(3, false);
    f.liste->setzeGleicheAnteile();
    f.liste->teileZeitraum(d(1, 7));
    b->AnwesenheitsZeitraum = kZweiteHaelfte;
    for (Gef0004a_* x : {a, b, inaktiv})
        x->aktualisiereAnwesenheit();

    EXPECT_EQ(f.liste->berechneGesamtanteile(), 1) << "the last active partner";
    EXPECT_EQ(a->BeteiligterAnteil[kErsteHaelfte].Nenner, 1.0);
    EXPECT_EQ(a->BeteiligterAnteil[kZweiteHaelfte].Nenner, 2.0);
    EXPECT_EQ(b->BeteiligterAnteil[kErsteHaelfte].Schluesselwert, 0.0) << "not present";
    EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, 0.74794521);
    EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, 1 - 0.74794521);
    EXPECT_EQ(inaktiv->Berechneter_Anteil, 0.0);

    // Shares entered by hand: the overall shares stay, the key values follow.
    f.liste->gef4_manuelleAnteile = true;
    a->Berechneter_Anteil = 0.9;
    a->BeteiligterAnteil[kZweiteHaelfte].Schluesselwert = 7;
    f.liste->berechneGesamtanteile();
    EXPECT_EQ(a->Berechneter_Anteil, 0.9);
    EXPECT_EQ(a->BeteiligterAnteil[kZweiteHaelfte].Schluesselwert, 1.0);
}

// Only a rounding remainder moves, and only to a partner present at the
// end of the profit period; shares that do not make up the whole stay.
TEST_F(Liste, TheRemainderRuleMovesOnlyRoundingAndOnlyToAPresentPartner)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3);
    f.gleicheAnteileMitWechsel(d(1, 10), c, p(1, 1, 30, 9));
    // Equal shares, c leaving on 30.09.: 273 days by three, 92 by two.
    //   a, b  273/1095 + 46/365 = 0.37534246575… → 0.37534247 each
    //   c     273/1095         = 0.24931506849… → 0.24931507
    // The rounded shares add up to 1.00000001; b, the last partner present
    // on 31.12., takes the remainder: 1 − 0.37534247 − 0.24931507.
    f.liste->berechneGesamtanteile();
    EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, 0.37534247);
    EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, 0.37534246);
    EXPECT_DOUBLE_EQ(c->Berechneter_Anteil, 0.24931507);

    // Percentages of 50, 30 and 20 in both periods: from 1 October the
    // present partners hold 80 %. Each keeps what his percentages give,
    // c 0.2 × 273/365 = 0.14958904, and nobody takes the 20 % nobody has.
    const double prozent[3] = {0.5, 0.3, 0.2};
    Gef0004a_* alle[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        for (auto it = alle[i]->BeteiligterAnteil.begin(); it != alle[i]->BeteiligterAnteil.end(); ++it) {
            const bool anwesend = it->Anwesend;
            *it = schluessel(102, 0, 1, prozent[i]);
            it->Anwesend = anwesend;
        }
    f.liste->berechneGesamtanteile();
    EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, 0.5);
    EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, 0.3);
    EXPECT_DOUBLE_EQ(c->Berechneter_Anteil, 0.14958904);
    EXPECT_TRUE(f.liste->ergibtGanzes(0.99999999 + 0.00000002, 3));
    EXPECT_FALSE(f.liste->ergibtGanzes(0.94958904, 3));
}

// The share-period check over the partners: a period nobody is present in,
// percentages that do not make 100, values that are all zero. Inactive
// partners count as absent; shares entered by hand are not checked.
TEST_F(Liste, TheSharePeriodCheckFindsThePeriodsThatDoNotMakeUpTheWhole)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    f.liste->setzeGleicheAnteile();
    f.liste->teileZeitraum(d(1, 7));
    EXPECT_TRUE(f.liste->pruefeAnteilszeitraeume().isEmpty());

    struct Fall {
        const char* name;
        int art;
        double werte[2]; // a and b in the second half (numerator or percentage / 100)
        bool bAktiv;
        bool aAnwesend;
        int code; // 0: no period reported
    };
    const Fall faelle[] = {
        {"equal shares", 100, {1, 1}, true, true, 0},
        {"nobody present", 100, {1, 1}, false, false, 5},
        {"fractions", 101, {1, 3}, true, true, 0},
        {"fractions of nothing", 101, {0, 0}, true, true, 5},
        {"the inactive one's fraction", 101, {0, 3}, false, true, 5},
        {"percentages", 102, {0.4, 0.6}, true, true, 0},
        {"percentages to 80", 102, {0.5, 0.3}, true, true, 2},
        {"percentages to 110", 102, {0.5, 0.6}, true, true, 3},
        {"percentages of the inactive one", 102, {0.4, 0.6}, false, true, 2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Gef0004a_* x[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            AnteilDaten e = schluessel(c.art, c.werte[i], 1, c.werte[i]);
            e.Anwesend = i == 0 ? c.aAnwesend : true;
            x[i]->BeteiligterAnteil[kZweiteHaelfte] = e;
        }
        b->gef4a_isAktiv = c.bAktiv;
        const QList<Gef0004_::Anteilsfehler> fehler = f.liste->pruefeAnteilszeitraeume();
        if (c.code == 0) {
            EXPECT_TRUE(fehler.isEmpty());
            continue;
        }
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_EQ(fehler.first().index, 1);
        EXPECT_EQ(fehler.first().zeitraum, kZweiteHaelfte);
        EXPECT_EQ(fehler.first().code, c.code);
    }
    f.liste->gef4_manuelleAnteile = true;
    EXPECT_TRUE(f.liste->pruefeAnteilszeitraeume().isEmpty());

    // Reported as the share-period dialog reports it, once per period.
    f.liste->gef4_manuelleAnteile = false;
    MessageAnswers::clearTranscript();
    f.liste->meldeAnteilszeitraeume();
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(MessageAnswers::transcript().first().text,
              QStringLiteral("Die Eingaben im 2. Zeitraum (01.07.2015 - 31.12.2015)\nsind nicht erlaubt:\nDie Summe der "
                             "Prozente ergibt weniger als 100.\nBitte korrigieren Sie die Eingabe."));
    EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Hinweis"));
}

// A change date that one use holds moves within its two periods: the
// boundary moves, both keep their entries. Across another change, to an
// existing start or for a date held twice it does not move.
TEST_F(Liste, AMovedChangeDateMovesTheBoundary)
{
    Gef0004a_* a = f.neu(1);
    a->BeteiligterAnteil.insert(kJahr, schluessel(101, 1, 2));
    f.liste->gef4_ZeitPunktNutzungMap.insert(d(1, 1), 1);
    f.liste->teileZeitraum(d(1, 4));
    f.liste->teileZeitraum(d(1, 10));
    a->BeteiligterAnteil[p(1, 4, 30, 9)].Zaehler = 7;

    EXPECT_TRUE(f.liste->verschiebeAnteilswechsel(d(1, 4), d(1, 6)));
    EXPECT_EQ(a->BeteiligterAnteil.keys(), (QList<rsPeriod>{p(1, 1, 31, 5), p(1, 6, 30, 9), p(1, 10, 31, 12)}));
    EXPECT_EQ(a->BeteiligterAnteil[p(1, 1, 31, 5)].Zaehler, 1.0);
    EXPECT_EQ(a->BeteiligterAnteil[p(1, 6, 30, 9)].Zaehler, 7.0);
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 4)));
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 6)), 1);

    const QList<rsPeriod> vorher = a->BeteiligterAnteil.keys();
    EXPECT_FALSE(f.liste->verschiebeAnteilswechsel(d(1, 6), d(1, 11))) << "across 1 October";
    EXPECT_FALSE(f.liste->verschiebeAnteilswechsel(d(1, 6), d(1, 10))) << "an existing start";
    EXPECT_FALSE(f.liste->verschiebeAnteilswechsel(d(1, 1), d(1, 2))) << "the start of the profit period";
    f.liste->gef4_ZeitPunktNutzungMap[d(1, 6)] = 2;
    EXPECT_FALSE(f.liste->verschiebeAnteilswechsel(d(1, 6), d(1, 7))) << "another partner's date too";
    EXPECT_EQ(a->BeteiligterAnteil.keys(), vorher);
}

TEST_F(Liste, MissingAndUnfilledEntriesTakeTheFirstPartnersKey)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3);
    AnteilDaten bruch = schluessel(101, 1, 2);
    a->BeteiligterAnteil.insert(kJahr, bruch);
    bruch.ModifyTyp = 0;
    b->BeteiligterAnteil.insert(kJahr, bruch); // not yet filled in
    // c has no entry at all.
    f.liste->berechneGesamtanteile();
    ASSERT_TRUE(c->BeteiligterAnteil.contains(kJahr));
    EXPECT_EQ(c->BeteiligterAnteil[kJahr].Aufteilungsart, 101);
    EXPECT_EQ(b->BeteiligterAnteil[kJahr].Zaehler, 0.0) << "reset to the template";
    // Only a holds a numerator (1): the period's denominator is 1, and a
    // holds the whole; b and c get nothing, and the remainder rule hands c
    // no share he has none of.
    EXPECT_DOUBLE_EQ(a->Berechneter_Anteil, 1.0);
    EXPECT_EQ(a->BeteiligterAnteil[kJahr].Nenner, 1.0);
    EXPECT_DOUBLE_EQ(b->Berechneter_Anteil, 0.0);
    EXPECT_DOUBLE_EQ(c->Berechneter_Anteil, 0.0);

    // Equal shares count the partners present at the time.
    Fall g;
    Gef0004a_* x = g.neu(1);
    Gef0004a_* y = g.neu(2);
    x->BeteiligterAnteil.insert(kJahr, schluessel(100, 1, 1));
    (void)y;
    g.liste->berechneGesamtanteile();
    EXPECT_EQ(x->BeteiligterAnteil[kJahr].Nenner, 2.0);
    EXPECT_DOUBLE_EQ(x->Berechneter_Anteil, 0.5);
}

TEST_F(Liste, WithoutPartnersOrPeriods)
{
    Gef0004_ ohneArray(4, 7, 1, 1);
    EXPECT_EQ(ohneArray.berechneGesamtanteile(), -1);
    EXPECT_FALSE(ohneArray.istZeitraumOhneBeteiligtenwechsel(kZweiteHaelfte));
    EXPECT_EQ(f.liste->berechneGesamtanteile(), -1);
    f.neu(1, false);
    EXPECT_EQ(f.liste->berechneGesamtanteile(), -1) << "no active partner";
    EXPECT_FALSE(f.liste->gibtZeitraumOhneAnwesende());
    AnteilDaten vorlage;
    EXPECT_EQ(f.liste->holeAnteilDatenVorlage(kJahr, vorlage), -1);
    EXPECT_EQ(f.liste->anzahlAnwesende(kJahr), 1);
}

TEST_F(Liste, PeriodsWithoutPresentPartnersOrPartnerChanges)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    f.liste->setzeGleicheAnteile();
    EXPECT_FALSE(f.liste->gibtZeitraumOhneAnwesende()) << "a single period never counts";
    f.liste->teileZeitraum(d(1, 7));
    EXPECT_FALSE(f.liste->gibtZeitraumOhneAnwesende());
    a->AnwesenheitsZeitraum = kErsteHaelfte;
    b->AnwesenheitsZeitraum = kErsteHaelfte;
    a->aktualisiereAnwesenheit();
    b->aktualisiereAnwesenheit();
    EXPECT_TRUE(f.liste->gibtZeitraumOhneAnwesende());
    int unbenutzt = 0;
    EXPECT_EQ(f.liste->hatLeerenAnteilszeitraum(unbenutzt), 1);
    EXPECT_EQ(f.liste->anzahlAnwesende(kZweiteHaelfte), 1);
    EXPECT_EQ(f.liste->anzahlAnwesende(kErsteHaelfte), 2);

    EXPECT_FALSE(f.liste->istZeitraumOhneBeteiligtenwechsel(kErsteHaelfte)) << "the start of the profit period";
    EXPECT_TRUE(f.liste->istZeitraumOhneBeteiligtenwechsel(kZweiteHaelfte));
    Gef0004b_* ea = Fall::ea(b);
    ea->gef4b_zeigeEinAustritt = true;
    ea->gef4b_mitAustritt = true;
    ea->gef4b_Austrittsdatum = d(30, 6);
    EXPECT_FALSE(f.liste->istZeitraumOhneBeteiligtenwechsel(kZweiteHaelfte)) << "the day after an exit";
    ea->gef4b_zeigeEinAustritt = false;
    EXPECT_TRUE(f.liste->istZeitraumOhneBeteiligtenwechsel(kZweiteHaelfte));
    ea->gef4b_zeigeEinAustritt = true;
    ea->gef4b_Austrittsdatum = d(31, 12);
    ea->gef4b_Eintrittsdatum = d(1, 7);
    EXPECT_FALSE(f.liste->istZeitraumOhneBeteiligtenwechsel(kZweiteHaelfte)) << "an entry";
}

TEST_F(Liste, EntriesExitsAndTheTimeShareSwitch)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    EXPECT_FALSE(f.liste->hatEinOderAustritt(zDate()));
    Gef0004b_* ea = Fall::ea(b);
    ea->gef4b_hatEintrittsdatum = true;
    ea->gef4b_Eintrittsdatum = d(1, 7);
    EXPECT_TRUE(f.liste->hatEinOderAustritt(zDate()));
    EXPECT_TRUE(f.liste->hatEinOderAustritt(d(1, 7)));
    EXPECT_FALSE(f.liste->hatEinOderAustritt(d(2, 7)));
    b->gef4a_isAktiv = false;
    EXPECT_FALSE(f.liste->hatEinOderAustritt(d(1, 7))) << "only active partners count";
    b->gef4a_isAktiv = true;
    ea->gef4b_hatEintrittsdatum = false;
    ea->gef4b_mitAustritt = true;
    EXPECT_TRUE(f.liste->hatEinOderAustritt(d(2, 7))) << "a ticked box counts in any case";

    // The list's bit of the switch to months, and the root's answer.
    EXPECT_EQ(f.liste->getZeitanteilMethode(), 1);
    EXPECT_EQ(f.wurzel->istZeitanteilBerechnungsArtUmschaltungErlaubt(0) & 4, 0);
    a->AnwesenheitsZeitraum = p(16, 3, 31, 12);
    EXPECT_EQ(f.liste->getZeitanteilMethode(), 4);
    EXPECT_EQ(f.wurzel->istZeitanteilBerechnungsArtUmschaltungErlaubt(0) & 4, 4);

    // Set_U: partners without a recorded date take the profit period.
    f.liste->gef4_GewinnermittlungsZeitraum = p(1, 2, 31, 12);
    ea->gef4b_hatAustrittsdatum = true;
    b->AnwesenheitsZeitraum = p(1, 1, 30, 9);
    f.liste->Set_U();
    EXPECT_EQ(a->AnwesenheitsZeitraum, p(1, 2, 31, 12));
    EXPECT_EQ(b->AnwesenheitsZeitraum, p(1, 1, 30, 9));
}

TEST_F(Liste, CommonMultipleAndDivisor)
{
    struct Fall {
        unsigned a, b, kgv;
    };
    for (const Fall& c : {Fall{4, 6, 12}, Fall{5, 5, 5}, Fall{1, 7, 7}, Fall{65537, 65539, 0}, Fall{65536, 65536, 65536},
                          Fall{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_EQ(Gef0004_::kgV(c.a, c.b), c.kgv);
    }
    EXPECT_EQ(Gef0004_::ggT(12, 18), 6u);
    EXPECT_EQ(AssertLog::entries().size(), 0);
    EXPECT_EQ(Gef0004_::ggT(7, 0), 7u);
    EXPECT_EQ(AssertLog::count(QStringLiteral("b")), 1);
}

TEST_F(Liste, CopyingOneSharePeriodIntoAnother)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    a->BeteiligterAnteil.insert(kErsteHaelfte, schluessel(101, 1, 3));
    EXPECT_EQ(f.liste->kopiereAnteilsZeitraum(kErsteHaelfte, kZweiteHaelfte, 1, 5), 2);
    EXPECT_EQ(a->BeteiligterAnteil.keys(), QList<rsPeriod>{kZweiteHaelfte});
    EXPECT_EQ(a->BeteiligterAnteil[kZweiteHaelfte].Zaehler, 1.0);
    EXPECT_EQ(a->BeteiligterAnteil[kZweiteHaelfte].ModifyTyp, 5);
    EXPECT_EQ(b->BeteiligterAnteil.keys(), QList<rsPeriod>{kZweiteHaelfte}) << "a missing entry is created";
    EXPECT_EQ(b->BeteiligterAnteil[kZweiteHaelfte].Aufteilungsart, 100);

    // An empty slot is reported.
    delete b;
    EXPECT_EQ(f.liste->kopiereAnteilsZeitraum(rsPeriod(), rsPeriod(), 1, 0), 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("ret==max")), 1);
    EXPECT_TRUE(a->BeteiligterAnteil.isEmpty());
}

// ---- conversion after loading -----------------------------------------------------------------

namespace {
RS_Archive archiv(int vorjahr) { return RS_Archive(57600, vorjahr, QJsonObject(), QJsonArray(), QString()); }
} // namespace

TEST_F(Liste, PreviousYearTakeoverOfPercentagesGivesTheGapToTheLastPartner)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3);
    b->gef4a_Vorname = QStringLiteral("Bernd");
    b->gef4a_Name = QStringLiteral("Beta");
    a->BeteiligterAnteil.insert(kJahr, schluessel(102, 0, 1, 50));
    b->BeteiligterAnteil.insert(kJahr, schluessel(102, 0, 1, 30));
    c->BeteiligterAnteil.insert(kJahr, schluessel(102, 0, 1, 0.2));
    a->BeteiligterAnteil[kJahr].ModifyTyp = 0;
    Gef0004b_* ea = Fall::ea(c);
    ea->gef4b_hatAustrittsdatum = true;
    ea->gef4b_mitAustritt = true;
    ea->gef4b_Austrittsdatum = ea->gef4b_vorherAustrittsdatum = d(31, 12, 2014);
    Gef0004b_* eb = Fall::ea(b);
    eb->gef4b_mitEintritt = eb->gef4b_hatEintrittsdatum = true;
    eb->gef4b_Eintrittsdatum = eb->gef4b_vorherEintrittsdatum = d(1, 3, 2014);

    RS_Archive ar = archiv(1);
    f.liste->ioUpdate(57600, ar, f.wurzel);
    EXPECT_EQ(c->ausgeschiedenImVorjahr, 1);
    EXPECT_EQ(ea->gef4b_Austrittsdatum, d(31, 12, 2015));
    EXPECT_EQ(ea->gef4b_vorherAustrittsdatum, d(31, 12, 2015));
    EXPECT_EQ(c->konvertierungsMarke, 1);
    EXPECT_FALSE(eb->gef4b_mitEintritt || eb->gef4b_hatEintrittsdatum) << "the entry lies in the previous year";
    EXPECT_FALSE(eb->gef4b_Eintrittsdatum.isValid());
    EXPECT_EQ(a->BeteiligterAnteil[kJahr].Anteil, 0.5);
    EXPECT_DOUBLE_EQ(b->BeteiligterAnteil[kJahr].Anteil, 0.5) << "30 % and the 20 % that left";
    EXPECT_EQ(a->BeteiligterAnteil[kJahr].ModifyTyp, 4);
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    const MessageRecord& m = MessageAnswers::transcript().first();
    EXPECT_EQ(m.kind, QStringLiteral("RS_Message"));
    EXPECT_EQ(m.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(m.style, 0x40u);
    EXPECT_EQ(m.text, QStringLiteral("Der Austritt eines Beteiligten hat - in Verbindung mit einer Verteilung nach "
                                     "Prozenten - dazu geführt, dass die Anteile neu festgelegt werden müssen. Um in "
                                     "Summe 100 % zu verteilen, sind dem Beteiligten Bernd Beta die weggefallenen "
                                     "Anteile zugerechnet worden.\nBitte überprüfen Sie deshalb die Verteilung."));
}

TEST_F(Liste, PreviousYearTakeoverOfFractionsAndCapital)
{
    struct Wert {
        double zaehler;
        double nenner;
    };
    struct Fall {
        const char* name;
        QList<Wert> vorher;
        QList<Wert> nachher;
    };
    const Fall faelle[] = {
        {"common denominator", {{1, 2}, {1, 3}, {1, 6}}, {{3, 6}, {2, 6}, {1, 6}}},
        {"a fraction without denominator stays", {{1, 2}, {1, 3}, {0, 0}}, {{3, 6}, {2, 6}, {0, 0}}},
        {"beyond the unsigned range nothing changes", {{1, 65537}, {1, 65539}}, {{1, 65537}, {1, 65539}}},
        {"the multiple equals the number of partners", {{1, 2}, {1, 2}}, {{1, 2}, {1, 2}}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ::Fall fall;
        QList<Gef0004a_*> bet;
        for (const Wert& w : c.vorher) {
            Gef0004a_* b = fall.neu(unsigned(bet.size() + 1));
            b->BeteiligterAnteil.insert(kJahr, schluessel(101, w.zaehler, w.nenner));
            bet << b;
        }
        RS_Archive ar = archiv(2);
        fall.liste->ioUpdate(57600, ar, fall.wurzel);
        for (int i = 0; i < bet.size(); ++i) {
            EXPECT_DOUBLE_EQ(bet[i]->BeteiligterAnteil[kJahr].Zaehler, c.nachher[i].zaehler) << i;
            EXPECT_DOUBLE_EQ(bet[i]->BeteiligterAnteil[kJahr].Nenner, c.nachher[i].nenner) << i;
        }
    }

    // Capital: every partner's total becomes the capital of those who stay.
    ::Fall fall;
    Gef0004a_* a = fall.neu(1);
    Gef0004a_* b = fall.neu(2);
    Gef0004a_* weg = fall.neu(3);
    for (auto [x, betrag] : {std::make_pair(a, "1000"), std::make_pair(b, "3000"), std::make_pair(weg, "500")}) {
        AnteilDaten k = schluessel(103);
        k.Gezeichnet = eur(betrag);
        x->BeteiligterAnteil.insert(kJahr, k);
    }
    Gef0004b_* ea = ::Fall::ea(weg);
    ea->gef4b_hatAustrittsdatum = true;
    ea->gef4b_Austrittsdatum = d(31, 12, 2014);
    RS_Archive ar = archiv(1);
    fall.liste->ioUpdate(57600, ar, fall.wurzel);
    for (Gef0004a_* x : {a, b, weg})
        EXPECT_EQ(x->BeteiligterAnteil[kJahr].Gesamtkapital, eur("4000"));

    // A normal load takes nothing over.
    ::Fall normal;
    Gef0004a_* n = normal.neu(1);
    n->BeteiligterAnteil.insert(kJahr, schluessel(102, 0, 1, 40));
    RS_Archive nar = archiv(0);
    normal.liste->ioUpdate(57600, nar, normal.wurzel);
    EXPECT_EQ(n->BeteiligterAnteil[kJahr].Anteil, 40.0);
    EXPECT_EQ(MessageAnswers::transcript().size(), 0);
}

TEST_F(Liste, LoadingRebuildsTheDateMapAndDropsHiddenExitsOfOlderData)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    Gef0004a_* c = f.neu(3);
    const rsPeriod q1 = p(1, 1, 30, 6), q2 = p(1, 7, 30, 9), q3 = p(1, 10, 31, 12);
    for (Gef0004a_* x : {a, b, c}) {
        x->BeteiligterAnteil.insert(q1, schluessel(100, 1, 3));
        x->BeteiligterAnteil.insert(q2, schluessel(100, 1, 3));
        x->BeteiligterAnteil.insert(q3, schluessel(100, 1, 3));
    }
    a->BeteiligterAnteil[q2].ModifyTyp = 5;
    b->fehlerhafteAnteile = 1;
    Gef0004b_* eb = Fall::ea(b);
    eb->gef4b_zeigeEinAustritt = true;
    eb->gef4b_hatEintrittsdatum = true;
    eb->gef4b_Eintrittsdatum = eb->gef4b_vorherEintrittsdatum = d(1, 10);
    // An exit that the input no longer shows.
    Gef0004b_* ec = Fall::ea(c);
    ec->gef4b_zeigeEinAustritt = false;
    ec->gef4b_hatAustrittsdatum = ec->gef4b_mitAustritt = true;
    ec->gef4b_Austrittsdatum = ec->gef4b_vorherAustrittsdatum = d(30, 9);
    f.liste->gef4_ZeitPunktNutzungMap.insert(d(5, 5), 9);

    RS_Archive ar = archiv(0);
    f.liste->setLoadedDatenVersion(57600);
    f.liste->ioUpdate(57600, ar, f.wurzel);
    QMap<zDate, int> erwartet{{d(1, 1), 1}, {d(1, 7), 1}, {d(1, 10), 2}};
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap, erwartet);
    EXPECT_EQ(f.liste->anzFehlerhafteAnteile, 1);
    EXPECT_EQ(b->fehlerhafteAnteile, 0);
    EXPECT_TRUE(ec->gef4b_hatAustrittsdatum) << "current data keep it";

    // Data older than 57083: the hidden exit goes, its date is released.
    f.liste->setLoadedDatenVersion(57082);
    f.wurzel->AnteilsNeuberechnung = 0;
    f.liste->ioUpdate(57082, ar, f.wurzel);
    EXPECT_FALSE(ec->gef4b_hatAustrittsdatum || ec->gef4b_mitAustritt);
    EXPECT_EQ(ec->gef4b_vorherAustrittsdatum, zDate::badDate());
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 10)), 1);
    EXPECT_EQ(a->BeteiligterAnteil.size(), 3) << "the entry still uses the date";
    EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 2);
    EXPECT_EQ(c->konvertierungsMarke, 1);
    EXPECT_EQ(a->konvertierungsMarke, 0);
}

// After loading, the root recomputes the overall shares from the loaded
// share data; where it would ask for new shares itself (another number of
// partners, unreadable shares, a takeover of the previous year) the list
// leaves the request to it.
TEST_F(Liste, LoadingAsksForTheOverallSharesOfTheLoadedData)
{
    Gef0004a_* a = f.neu(1);
    f.neu(2);
    f.liste->setzeGleicheAnteile();
    struct Fall {
        const char* was;
        int anzBetOld;
        int fehlerhaft;
        int vorjahr;
        int anfrage;
    };
    const Fall faelle[] = {
        {"an ordinary load", 2, 0, 0, 1},
        {"another number of partners", 3, 0, 0, 0},
        {"unreadable shares", 2, 1, 0, 0},
        {"a takeover of the previous year", 2, 0, 1, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.wurzel->AnteilsNeuberechnung = 0;
        f.wurzel->anzBetOld = c.anzBetOld;
        f.liste->anzFehlerhafteAnteile = 0;
        a->fehlerhafteAnteile = c.fehlerhaft;
        RS_Archive ar = archiv(c.vorjahr);
        f.liste->ioUpdate(57600, ar, f.wurzel);
        EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, c.anfrage);
    }
}

// ---- deviating agriculture and forestry period --------------------------------------------------

TEST_F(Liste, DeviatingAgriculturePeriodSplitsTheSinglePeriodKeepingTheShares)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    a->BeteiligterAnteil.insert(kJahr, schluessel(101, 1, 4));
    b->BeteiligterAnteil.insert(kJahr, schluessel(101, 3, 4));
    f.liste->UpdateDependants();
    EXPECT_EQ(f.wurzel->Gef0060_Ptr, nullptr) << "no deviating period";

    f.wurzel->EndeGewinnermittlungszeitraumLF = d(30, 6);
    f.liste->UpdateDependants();
    auto* g = dynamic_cast<Gef0060_*>(f.wurzel->Gef0060_Ptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gef60_exist, 1);
    EXPECT_TRUE(g->gef60_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_EQ(g->gef60_anzBeteiligter, 2);
    ASSERT_EQ(a->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
    EXPECT_DOUBLE_EQ(a->BeteiligterAnteil[kZweiteHaelfte].Zaehler, 1.0) << "the entered fraction stays";
    EXPECT_DOUBLE_EQ(b->BeteiligterAnteil[kZweiteHaelfte].Zaehler, 3.0);
    EXPECT_NEAR(a->Berechneter_Anteil + b->Berechneter_Anteil, 1.0, 1e-12);
    EXPECT_NEAR(a->Berechneter_Anteil, 0.25, 1e-8);

    // The split holds its date: a partner added through the list (its
    // dialog closed) gives back no use of it, and no period merges; the
    // entered 1/4 and 3/4 stay in both halves.
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    Gef0004a_* c = dynamic_cast<Gef0004a_*>(f.liste->Gef0004a_Arr->appendNew());
    c->initAfterOpen();
    f.liste->afterSubListBoxDlgDB();
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    for (const rsPeriod& h : {kErsteHaelfte, kZweiteHaelfte}) {
        ASSERT_EQ(a->BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
        EXPECT_DOUBLE_EQ(a->BeteiligterAnteil[h].Zaehler, 1.0);
        EXPECT_DOUBLE_EQ(b->BeteiligterAnteil[h].Zaehler, 3.0);
    }
    // Loaded again, the date counts as the split's use.
    RS_Archive ar = archiv(0);
    f.liste->ioUpdate(57600, ar, f.wurzel);
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    f.liste->Gef0004a_Arr->Del(c, 1);

    // Without partners the form goes.
    f.liste->Gef0004a_Arr->Del(a, 1);
    f.liste->Gef0004a_Arr->Del(b, 1);
    f.liste->UpdateDependants();
    EXPECT_EQ(f.wurzel->Gef0060_Ptr, nullptr);
}

// ---- transfers of older per-partner values --------------------------------------------------------

namespace {
/// A row object of a per-partner table with one variable of each kind.
class Zeile_ : public SteuerDatenBase {
public:
    Zeile_()
    {
        setClassName(QStringLiteral("Zeile_"));
        init();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("z_betrag"), DatenTyp(betrag));
        declare(QStringLiteral("z_zahl"), DatenTyp(zahl));
        declare(QStringLiteral("z_double"), DatenTyp(wert));
        declare(QStringLiteral("z_datum"), DatenTyp(datum));
        return varCount();
    }
    EuroType betrag;
    int zahl = 0;
    double wert = 0;
    zDate datum;
};

class Tabelle_ : public SteuerDatenBase {
public:
    Tabelle_()
    {
        setClassName(QStringLiteral("Tabelle_"));
        init();
    }
    ~Tabelle_() override { delete zeilen; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("Zeile_Arr"), DatenTyp(zeilen, QStringLiteral("Zeile__Array")));
        return varCount();
    }
    ArrayDlist_U* zeilen = nullptr;
};
} // namespace

TEST_F(Liste, TransfersOfOlderValues)
{
    Gef0004a_* a = f.neu(1);
    Gef0004a_* b = f.neu(2);
    a->gef4a_FEVM1_GE.at(0) = eur("12.75");
    a->gef4a_FEVM1_GE.at(1) = eur("-3.5");
    a->gef4a_FEVM1_GE.at(2) = eur("7.25");
    b->gef4a_FEVM1_GE.at(1) = eur("1.00");
    a->gef4a_Werbungskosten_GE.at(3) = eur("4.20");
    a->gef4a_AnteilHEVP8b_VV.at(12) = eur("9.99");

    Tabelle_ quelle;
    quelle.zeilen = new ArrayDlist_U(QStringLiteral("Zeile_"), &quelle);
    auto* z0 = new Zeile_;
    quelle.zeilen->append(z0);
    const QStringList spalten{QStringLiteral("z_betrag"), QStringLiteral("z_zahl"), QStringLiteral("z_double")};
    EXPECT_EQ(f.liste->uebertrageFEWerte(&quelle, spalten, QStringLiteral("gef4a_FEVM1"), 400, 0, 2), 1);
    EXPECT_EQ(z0->betrag, eur("12.75"));
    EXPECT_EQ(z0->zahl, -3) << "truncated towards zero";
    EXPECT_DOUBLE_EQ(z0->wert, 7.25);
    EXPECT_EQ(z0->editingStatus(), 5);
    EXPECT_EQ(f.liste->uebertrageFEWerte(&quelle, spalten, QStringLiteral("gef4a_FEVM1"), 300, 0, 2), -1);
    EXPECT_EQ(f.liste->uebertrageFEWerte(&quelle, spalten, QStringLiteral("gef4a_FEVM1"), 400, 0, 3), -6);
    EXPECT_EQ(f.liste->uebertrageFEWerte(nullptr, spalten, QStringLiteral("gef4a_FEVM1"), 400, 0, 2), 0);

    TabListe t(QStringLiteral("iieie"), 3);
    EXPECT_EQ(f.liste->uebertrageWerbungskosten(&t, QStringLiteral("gef4a_Werbungskosten"), 400, 3), 2);
    EXPECT_EQ(t.data(0, 2).toEuro(), eur("4.20"));
    EXPECT_EQ(f.liste->uebertrageWerbungskosten(&t, QStringLiteral("gef4a_Werbungskosten"), 300, 0), -5);
    EXPECT_EQ(f.liste->uebertrageWerbungskosten(&t, QStringLiteral("gef4a_Werbungskosten"), 400, 10), -3);

    TabListe s(QStringLiteral("eeee"), 2);
    EXPECT_EQ(f.liste->uebertrageBeteiligteInSpalten(&s, QStringLiteral("gef4a_AnteilHEVP8b"), 100, {12, 0},
                                                     {3, 1}, 15),
              2);
    EXPECT_EQ(s.data(0, 3).toEuro(), eur("9.99"));
    EXPECT_EQ(f.liste->uebertrageBeteiligteInSpalten(&s, QStringLiteral("gef4a_Werbungskosten"), 100, {0}, {0}, 10),
              -3);
    EXPECT_EQ(f.liste->uebertrageBeteiligteInSpalten(&s, QStringLiteral("gef4a_Anderes"), 100, {0}, {0}, 1), -3);

    EXPECT_EQ(f.liste->setzeFesteBetraege(&t, 3, 5), -1);
    EXPECT_EQ(f.liste->setzeFesteBetraege(&t, 0, -1), -2);
    const unsigned code = unsigned(Gef_::getEinkunftsKennziffer(2));
    b->Abweichender_Anteil_Liste.liste()->append(new Einkunft(code, eur("88.00"), QString(), 0));
    EXPECT_EQ(f.liste->setzeFesteBetraege(&t, 5, 3), 2);
    EXPECT_EQ(t.data(1, 3).toInt(), 1);
    EXPECT_EQ(t.data(1, 4).toEuro(), eur("88.00"));
    EXPECT_EQ(t.data(0, 3).toInt(), 0);

    Gef0004_ ohne(4, 7, 1, 1);
    EXPECT_EQ(ohne.setzeFesteBetraege(&t, 5, 3), 0);
    EXPECT_EQ(ohne.uebertrageWerbungskosten(&t, QStringLiteral("gef4a_Werbungskosten"), 400, 3), 0);
}

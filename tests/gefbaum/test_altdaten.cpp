// The root's conversion of older data after loading: the takeover of the
// per-partner values of older intermediate objects into the per-partner
// tables at its version boundary, older holders whose class has gone, and
// the repair of percentage shares after an exit with its notice.
#include "formfall.h"
#include "testhilfe.h"
#include "wurzelfall.h"

#include "anteildaten.h"
#include "finanzamtsdaten.h"
#include "gef0001.h"
#include "global.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0009.h"
#include "gef0019.h"
#include "gef0020.h"
#include "gef0040.h"
#include "gef0046.h"
#include "gefbaum.h"
#include "gefsatzliste.h"
#include "gefsummen.h"
#include "geftabelle.h"
#include "kindaufbau.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "varread.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <vector>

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
        if (aendern) {
            QJsonObject g = links[QStringLiteral("Gef0040_Ptr[0]")].toObject();
            aendern(g);
            links[QStringLiteral("Gef0040_Ptr[0]")] = g;
        }
        root[QStringLiteral("links")] = links;
        module[0] = root;
        top[QStringLiteral("modules")] = module;
        return QJsonDocument(top).toJson();
    }

    /// The object at the link `link` of `o` (such as "Gef0090_Ptr[1]"),
    /// built when `bauen` and missing; null when there is none.
    static DatenBase* an(DatenBase* o, const char* link, bool bauen = false)
    {
        Variable* v = o ? o->getVar(QLatin1String(link)) : nullptr;
        if (!v)
            return nullptr;
        DatenBase** slot = v->value().linkSlot();
        if (bauen && !*slot) {
            const QByteArray klasse = QByteArray(link).left(QByteArray(link).indexOf("Ptr"));
            holeOderErzeuge(o, slot, QString::fromLatin1(klasse));
        }
        return *slot;
    }

    /// A table's cell as an amount.
    static EuroType zelle(DatenBase* t, int zeile, int spalte)
    {
        auto* r = dynamic_cast<GefTabellenRahmen*>(t);
        return r ? r->tabelle().data(zeile, spalte).toEuro() : EuroType();
    }

    /// Two partners numbered 1 and 2.
    void zweiPartner(const std::function<void(Gef0004a_&, int)>& werte)
    {
        for (int i = 0; i < 2; ++i) {
            Gef0004a_* b = fall.neuerBeteiligter(wurzel->GewinnermittlungsZeitraum);
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->gef4a_Name = QStringLiteral("Partner %1").arg(i + 1);
            werte(*b, i);
        }
    }

    /// A partner's old manual split: the amount for the income code of the
    /// distribution key `schluessel` in the first (deviating) income list.
    static void alteAufteilung(Gef0004a_& b, int schluessel, const EuroType& betrag)
    {
        b.einkunftsListe(Gef0004a_::LISTE_ABWEICHEND)
            .fuegeHinzu(Einkunft(unsigned(Gef_::getEinkunftsKennziffer(schluessel)), betrag, QString(), 0));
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

TEST_F(Altdaten, AnOlderLossLimitationHolderIsTakenOverAndDropped)
{
    // The § 15a holder of older data with its second table, loaded as the
    // holder object it is today: index 2 of the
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
    // The holder is given up: a second conversion finds none.
    EXPECT_EQ(g->Gef0027_Ptr, nullptr);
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

TEST_F(Altdaten, TheRentalFormTakesItsOlderTablesOverInItsOwnOrder)
{
    // Index k of the partners' letting costs is (partner + 1) × 10 + k; the
    // § 15a table 1 holds the tax-free receipts at index 2 and the old
    // manual split the letting share of key 31 (the fixed amounts' table
    // has variant 131, the rental form 100: 131 − 100).
    zweiPartner([](Gef0004a_& b, int i) {
        for (int k = 0; k < 4; ++k)
            b.gef4a_Werbungskosten_VV[k] = EuroType((i + 1) * 10 + k, 2);
        b.gef4a_FEVM1_VV[2] = EuroType(7 + i, 2);
        alteAufteilung(b, 31, EuroType(100 + i, 2));
    });
    DatenBase* r = holeOderErzeuge(wurzel, &wurzel->Gef0019_Ptr, QStringLiteral("Gef0019_"));
    ASSERT_NE(r, nullptr);
    for (const char* l : {"Gef0022_Ptr[0]", "Gef0022_Ptr[1]", "Gef0022_Ptr[2]", "Gef0022_Ptr[3]", "Gef0090_Ptr"})
        ASSERT_NE(an(r, l, true), nullptr) << l;
    ASSERT_NE(an(an(r, "Gef0027_Ptr", true), "Gef0028_Ptr[0]", true), nullptr);
    const QByteArray daten = CaseStore::serialize(&st);

    for (int version : {57339, 57340}) {
        SCOPED_TRACE(version);
        Steuer neu;
        lade(neu, alsVersion(daten, version));
        DatenBase* r2 = neu.GetDB(QStringLiteral("Gef_[M]\\Gef0019_"));
        ASSERT_NE(r2, nullptr);
        if (version == 57340) {
            // Current data: the old objects stay, no table is built.
            EXPECT_NE(an(r2, "Gef0022_Ptr[0]"), nullptr);
            EXPECT_NE(an(r2, "Gef0027_Ptr"), nullptr);
            EXPECT_EQ(an(r2, "Gef0123_Ptr"), nullptr);
            Steuer::setCurrent(&st);
            continue;
        }
        for (const char* l : {"Gef0022_Ptr[0]", "Gef0022_Ptr[1]", "Gef0022_Ptr[2]", "Gef0022_Ptr[3]", "Gef0090_Ptr",
                              "Gef0027_Ptr"})
            EXPECT_EQ(an(r2, l), nullptr) << l << " is gone";
        // Tables 2, 3 and 4 take the indexes 3, 1 and 2; index 0 (the old
        // first table) has no successor.
        const struct {
            const char* link;
            int index;
        } kosten[] = {{"Gef0123_Ptr", 3}, {"Gef0124_Ptr", 1}, {"Gef0125_Ptr", 2}};
        for (const auto& k : kosten) {
            SCOPED_TRACE(k.link);
            DatenBase* t = an(r2, k.link);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(zelle(t, 0, 2), EuroType(10 + k.index, 2));
            EXPECT_EQ(zelle(t, 1, 2), EuroType(20 + k.index, 2));
            EXPECT_EQ(t->editingStatus(), 5);
        }
        EXPECT_EQ(an(r2, "Gef0122_Ptr"), nullptr);
        // The § 15a values go into the partners' rows of the new table.
        auto* t117 = dynamic_cast<GefSatzlisteBasis*>(an(r2, "Gef0117_Ptr"));
        ASSERT_NE(t117, nullptr);
        ASSERT_NE(t117->eintraege, nullptr);
        ASSERT_GE(t117->eintraege->Dim(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(getVarEuro(t117->eintraege->Get(i), QStringLiteral("gef117a_SteuerfreieEinnahmen")),
                      EuroType(7 + i, 2));
        // No § 15a table 2 or 3 was held: no table of them.
        EXPECT_EQ(an(r2, "Gef0127_Ptr"), nullptr);
        // The old split becomes each partner's fixed amount.
        DatenBase* t190 = an(r2, "Gef0190_Ptr");
        ASSERT_NE(t190, nullptr);
        EXPECT_EQ(getVarInt(t190, QStringLiteral("vari")), 131);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(dynamic_cast<GefTabellenRahmen*>(t190)->tabelle().data(i, 3).toInt(), 1);
            EXPECT_EQ(zelle(t190, i, 4), EuroType(100 + i, 2));
        }
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, TheSubFormsOldSplitsAndPartialIncomesGoIntoTheirTables)
{
    // Each kind of profit form holds the old object of every block from 13
    // to 22: at the form, at its partial-income node N, at the sale gains H
    // (under the form's Gef0043_) and at their node J. A partner's index k
    // of the partial-income amounts is (partner + 1) × 100 + k, of the
    // costs (partner + 1) × 10 + k; the sale dates are 1.(k + 1).2015.
    struct Form {
        int art;
        const char* suffix;
    } const formen[] = {{400, "_GE"}, {500, "_FB"}, {600, "_LF"}};
    // A partner's old manual split for the key s: (partner + 1) × 1000 + s
    // cents, so partner 2's of key 14 is 20.14.
    auto festerBetrag = [](int partner, int s) { return EuroType((partner + 1) * 1000 + s, 2); };
    // The fixed-amount blocks: the key is the new table's variant less the
    // form's (blocks 19 and 20 those of the sale gains' tables, 4 and 5 for
    // the trade form, 14, 15 and 24, 25 for the others).
    enum Ort { G, N, H, J };
    struct FestBlock {
        Ort ort;
        const char* alt;
        const char* neu;
        int schluessel[3]; // by form 400, 500, 600
    } const fest[] = {
        {G, "Gef0090_Ptr", "Gef0190_Ptr", {1, 11, 21}},    // block 13
        {N, "Gef0090_Ptr[0]", "Gef0191_Ptr", {2, 12, 22}}, // block 14
        {N, "Gef0090_Ptr[1]", "Gef0192_Ptr", {3, 13, 23}}, // block 15
        {J, "Gef0090_Ptr[0]", "Gef0193_Ptr", {4, 14, 24}}, // block 19
        {J, "Gef0090_Ptr[1]", "Gef0194_Ptr", {5, 15, 25}}, // block 20
    };
    // The column copies of the partial incomes into columns 2 to 5.
    struct SpaltenBlock {
        Ort ort;
        const char* alt;
        const char* neu;
        int indizes[4];
    } const spalten[] = {
        {N, "Gef0024_Ptr[0]", "Gef0134_Ptr", {0, 0, 1, 10}}, // block 16
        {N, "Gef0024_Ptr[1]", "Gef0135_Ptr", {2, 2, 3, 12}}, // block 17
        {J, "Gef0024_Ptr[0]", "Gef0144_Ptr", {6, 6, 7, 16}}, // block 21
        {J, "Gef0024_Ptr[1]", "Gef0145_Ptr", {8, 8, 9, 18}}, // block 22
    };
    for (int f = 0; f < 3; ++f) {
        const Form& form = formen[f];
        SCOPED_TRACE(form.art);
        Steuerfall c;
        const int n = f;
        for (int i = 0; i < 2; ++i) {
            Gef0004a_* b = c.neuerBeteiligter(c.wurzel->GewinnermittlungsZeitraum);
            b->gef4a_laufendeNummer = unsigned(i + 1);
            for (int k = 0; k < 20; ++k)
                b->getVar(QStringLiteral("gef4a_AnteilHEVP8b%1[%2]").arg(QLatin1String(form.suffix)).arg(k))
                    ->value()
                    .SetValue(DatenTyp::ofEuro(EuroType((i + 1) * 100 + k, 2)));
            for (int k = 4; k < 6; ++k)
                b->getVar(QStringLiteral("gef4a_Werbungskosten%1[%2]").arg(QLatin1String(form.suffix)).arg(k))
                    ->value()
                    .SetValue(DatenTyp::ofEuro(EuroType((i + 1) * 10 + k, 2)));
            for (int k = 0; k < 2; ++k)
                b->getVar(QStringLiteral("gef4a_ZeitpunktVerkaufAnteil%1[%2]").arg(QLatin1String(form.suffix)).arg(k))
                    ->value()
                    .SetValue(DatenTyp::ofDate(DateHelper::fromDMYtoDate(1, k + 1, 2015)));
            // The old manual split of each fixed-amount block's key.
            for (const FestBlock& fb : fest)
                alteAufteilung(*b, fb.schluessel[n], festerBetrag(i, fb.schluessel[n]));
        }
        Gef0040_* g = gewinnKnoten(c.st, form.art);
        ASSERT_NE(g, nullptr);
        DatenBase* orte[4] = {g, an(g, "Gef0046_Ptr", true), an(an(g, "Gef0043_Ptr", true), "Gef0044_Ptr", true),
                              nullptr};
        orte[J] = an(orte[H], "Gef0046_Ptr", true);
        // Income for every split: a manual split applies to the amounts
        // distributed apart from the key, so the form has a current profit
        // partly apart from the key, and the node and the sale gains have
        // partial incomes and § 8b income apart from the key. (The overall
        // update of the load drops a split whose income no form publishes.)
        g->gef40_lfd_gewinn = eur("5000.00");
        g->gef40_man_gewinn_nach_schluessel = 1;
        g->gef40_gewinn_nicht_nach_schluessel = eur("2000.00");
        for (Ort o : {N, J}) {
            auto* e46 = dynamic_cast<Gef0046_*>(orte[o]);
            ASSERT_NE(e46, nullptr);
            e46->gef46_VAGewinneHEV[0] = eur("1000.00");
            e46->gef46_VAGewinneP8b[0] = eur("800.00");
            e46->gef46_manHEV = true;
            e46->gef46_manP8b = true;
            e46->gef46_VAGewinneHEV[2] = eur("300.00");
            e46->gef46_VAGewinneP8b[2] = eur("200.00");
        }
        // A stored case holds the sale gains' copies of their node's figures
        // as computed when it was saved: the items apart from the key exist
        // from the load's first distribution on.
        const struct {
            const char* name;
            const char* betrag;
        } kopien[] = {{"gef44_46_VAGewinneHEVSteuerpflAbwSchluessel", "300.00"},
                      {"gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel", "200.00"}};
        for (const auto& k : kopien)
            orte[H]->getVar(QLatin1String(k.name))->value().SetValue(DatenTyp::ofEuro(eur(k.betrag)));
        for (const FestBlock& fb : fest)
            ASSERT_NE(an(orte[fb.ort], fb.alt, true), nullptr) << fb.alt;
        for (const SpaltenBlock& sb : spalten)
            ASSERT_NE(an(orte[sb.ort], sb.alt, true), nullptr) << sb.alt;
        ASSERT_NE(an(orte[H], "Gef0022_Ptr", true), nullptr);
        const QString pfad = g->GetPath(0);
        const QByteArray daten = alsVersion(CaseStore::serialize(&c.st), 57339);

        Steuer neu;
        Steuer::setCurrent(&neu);
        QString fehler;
        ASSERT_TRUE(CaseStore::loadBytes(&neu, daten, QStringLiteral("alt.json"), &fehler)) << qPrintable(fehler);
        DatenBase* g2 = neu.GetDB(pfad);
        ASSERT_NE(g2, nullptr);
        DatenBase* neuOrte[4] = {g2, an(g2, "Gef0046_Ptr"), an(an(g2, "Gef0043_Ptr"), "Gef0044_Ptr"), nullptr};
        neuOrte[J] = an(neuOrte[H], "Gef0046_Ptr");
        for (DatenBase* o : neuOrte)
            ASSERT_NE(o, nullptr) << "the sub-forms stay";
        for (const FestBlock& fb : fest) {
            SCOPED_TRACE(fb.neu);
            DatenBase* t = an(neuOrte[fb.ort], fb.neu);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(an(neuOrte[fb.ort], fb.alt), nullptr) << "the old split is gone";
            EXPECT_EQ(getVarInt(t, QStringLiteral("vari")) - form.art, fb.schluessel[n]);
            EXPECT_EQ(dynamic_cast<GefTabellenRahmen*>(t)->tabelle().getNumRows(), 2);
            EXPECT_EQ(t->editingStatus(), 5);
            // Each partner's row: marked as a fixed amount (column 3), the
            // old split's amount in column 4.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(dynamic_cast<GefTabellenRahmen*>(t)->tabelle().data(i, 3).toInt(), 1) << i;
                EXPECT_EQ(zelle(t, i, 4), festerBetrag(i, fb.schluessel[n])) << i;
            }
        }
        for (const SpaltenBlock& sb : spalten) {
            SCOPED_TRACE(sb.neu);
            DatenBase* t = an(neuOrte[sb.ort], sb.neu);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(an(neuOrte[sb.ort], sb.alt), nullptr);
            // Column 3 is the table's own figure once its rows are built;
            // columns 2, 4 and 5 keep the partners' values.
            for (int i = 0; i < 2; ++i)
                for (int s : {0, 2, 3})
                    EXPECT_EQ(zelle(t, i, 2 + s), EuroType((i + 1) * 100 + sb.indizes[s], 2)) << i << "," << s;
        }
        // Block 18: costs 4 and 5 into columns 2 and 3, the sale dates 0
        // and 1 into columns 4 and 5.
        DatenBase* t152 = an(neuOrte[H], "Gef0152_Ptr");
        ASSERT_NE(t152, nullptr);
        EXPECT_EQ(an(neuOrte[H], "Gef0022_Ptr"), nullptr);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(zelle(t152, i, 2), EuroType((i + 1) * 10 + 4, 2));
            EXPECT_EQ(zelle(t152, i, 3), EuroType((i + 1) * 10 + 5, 2));
            EXPECT_EQ(dynamic_cast<GefTabellenRahmen*>(t152)->tabelle().data(i, 4).toDate(),
                      DateHelper::fromDMYtoDate(1, 1, 2015));
            EXPECT_EQ(dynamic_cast<GefTabellenRahmen*>(t152)->tabelle().data(i, 5).toDate(),
                      DateHelper::fromDMYtoDate(1, 2, 2015));
        }
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, ASaleGainsSplitByHandReachesItsTableWhenTheItemIsThereAfterTheLoadsUpdate)
{
    // Partner 1's old split by hand of the taxable sale gains apart from
    // the key (key 4, code 480310000) is 12.34, beside an old distribution
    // of one item at the sale gains' partial-income node. The stored case
    // holds none of the sale-gains form's copies of the node's figures:
    // the item is published only once the load's update has worked them
    // out. With a part apart from the key the split becomes the partner's
    // fixed amount; without one the item is gone, and so is the split.
    const EuroType hand = eur("12.34");
    zweiPartner([&hand](Gef0004a_& b, int i) {
        if (i == 0)
            alteAufteilung(b, 4, hand);
    });
    Gef0040_* g = gewinnKnoten(st, 400);
    ASSERT_NE(g, nullptr);
    DatenBase* e44 = an(an(g, "Gef0043_Ptr", true), "Gef0044_Ptr", true);
    auto* j = dynamic_cast<Gef0046_*>(an(e44, "Gef0046_Ptr", true));
    ASSERT_NE(j, nullptr);
    ASSERT_NE(an(j, "Gef0090_Ptr[0]", true), nullptr);
    j->gef46_VAGewinneHEV[0] = eur("1000.00");
    j->gef46_manHEV = true;
    const QString pfad = j->GetPath(0);
    for (const char* abweichend : {"600.00", "0.00"}) {
        SCOPED_TRACE(abweichend);
        j->gef46_VAGewinneHEV[2] = eur(abweichend);
        const bool da = eur(abweichend) != EuroType();
        Steuer neu;
        lade(neu, alsVersion(CaseStore::serialize(&st), 57339));
        DatenBase* j2 = neu.GetDB(pfad);
        ASSERT_NE(j2, nullptr);
        EXPECT_EQ(an(j2, "Gef0090_Ptr[0]"), nullptr);
        auto* t = dynamic_cast<GefTabellenRahmen*>(an(j2, "Gef0193_Ptr"));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->tabelle().getNumRows(), 2);
        EXPECT_EQ(t->tabelle().data(0, 3).toInt(), da ? 1 : 0);
        EXPECT_EQ(zelle(t, 0, 4), da ? hand : EuroType());
        EXPECT_EQ(t->tabelle().data(1, 3).toInt(), 0);
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, TheSubsequentTaxationPlacesGoWhereARecordTakesThemAndTheRestIsNamed)
{
    // Partner 1's place j of the § 34a array holds (j + 1) × 10.00, place
    // 10 (the reason) 3; the § 34a form itself a profit of 777.00. The FE 4
    // record takes places 0, 1 and 9 (10.00, 20.00, 100.00), for
    // agriculture also 3 and 4 (40.00, 50.00); the capital-account record
    // takes 3 to 8 (40.00 to 90.00) for every kind. Places 2, 10 and 11 and
    // the form's own profit reach no record and are named once, with the
    // kind; the form goes.
    struct Form {
        int art;
        const char* suffix;
        const char* name;
    } const formen[] = {{400, "_GE", "Gewerbebetrieb"},
                        {500, "_FB", "Selbständige Arbeit"},
                        {600, "_LF", "Land- und Forstwirtschaft"}};
    struct Spalte {
        const char* name;
        int platz;
    };
    const Spalte fe4[] = {{"gef137a_GewinneP4", 0},
                          {"gef137a_GewinneVeraeusserung", 1},
                          {"gef137a_EntnahmenErbschaftssteuer", 9},
                          {"gef137a_EntnahmenAusGesamthandbilanz", 3},
                          {"gef137a_EinlagenInGesamthandbilanz", 4}};
    const Spalte kapital[] = {{"gef117a_EntnahmenGesamthandbilanz", 3},      {"gef117a_EinlagenGesamthandbilanz", 4},
                              {"gef117a_ZugangNegativErgaenzungsbilanz", 5}, {"gef117a_ZugangPositivErgaenzungsbilanz", 6},
                              {"gef117a_EntnahmenSonderbilanz", 7},          {"gef117a_EinlagenSonderbilanz", 8}};
    for (const Form& form : formen) {
        SCOPED_TRACE(form.art);
        Steuerfall c;
        for (int i = 0; i < 2; ++i) {
            Gef0004a_* b = c.neuerBeteiligter(c.wurzel->GewinnermittlungsZeitraum);
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->gef4a_Vorname = QStringLiteral("Anna");
            b->gef4a_Name = i == 0 ? QStringLiteral("Adler") : QStringLiteral("Zander");
            for (int j = 0; i == 0 && j < 12; ++j)
                b->getVar(QStringLiteral("gef4a_FEVM4%1[%2]").arg(QLatin1String(form.suffix)).arg(j))
                    ->value()
                    .setEuro(j == 10 ? eur("3.00") : EuroType((j + 1) * 10, 2));
        }
        Gef0040_* g = gewinnKnoten(c.st, form.art);
        ASSERT_NE(g, nullptr);
        DatenBase* e48 = an(g, "Gef0048_Ptr", true);
        ASSERT_NE(an(e48, "Gef0029_Ptr", true), nullptr);
        e48->getVar(QStringLiteral("gef48_Gewinn"))->value().setEuro(eur("777.00"));
        const QString pfad = g->GetPath(0);
        const QByteArray daten = alsVersion(CaseStore::serialize(&c.st), 57339);

        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        Steuer neu;
        lade(neu, daten);
        DatenBase* g2 = neu.GetDB(pfad);
        ASSERT_NE(g2, nullptr);
        EXPECT_EQ(an(g2, "Gef0048_Ptr"), nullptr);
        auto satz = [&](const char* liste) -> DatenBase* {
            auto* l = dynamic_cast<GefSatzlisteBasis*>(an(g2, liste));
            return l && l->eintraege && l->eintraege->Dim() == 2 ? l->eintraege->Get(0) : nullptr;
        };
        DatenBase* r137 = satz("Gef0137_Ptr");
        DatenBase* r117 = satz("Gef0117_Ptr");
        ASSERT_NE(r137, nullptr);
        ASSERT_NE(r117, nullptr);
        for (const Spalte& sp : fe4) {
            const bool genommen = sp.platz < 3 || sp.platz > 4 || form.art == 600;
            EXPECT_EQ(getVarEuro(r137, QLatin1String(sp.name)), genommen ? EuroType((sp.platz + 1) * 10, 2) : EuroType())
                << sp.name;
        }
        EXPECT_EQ(getVarInt(r137, QStringLiteral("gef137a_NachversteurungsArt")), 0);
        for (const Spalte& sp : kapital)
            EXPECT_EQ(getVarEuro(r117, QLatin1String(sp.name)), EuroType((sp.platz + 1) * 10, 2)) << sp.name;

        const QString art = QString::fromUtf8(form.name);
        const QString erwartet =
            QStringLiteral("Für die folgenden Angaben der Begünstigung nicht entnommener Gewinne (§ 34a EStG) aus "
                           "älteren Daten gibt es in den heutigen Formularen keinen Platz; sie wurden nicht "
                           "übernommen:\n") +
            art + QStringLiteral(", Gewinn: 777,00\n") + art + QStringLiteral(", Anna Adler, Betrag 3: 30,00\n") + art +
            QStringLiteral(", Anna Adler, Grund der Nachversteuerung: 3\n") + art +
            QStringLiteral(", Anna Adler, Betrag 12: 120,00\n") +
            QStringLiteral("Bitte prüfen Sie, ob diese Angaben anderweitig zu erfassen sind.");
        int hinweise = 0;
        for (const MessageRecord& r : MessageAnswers::transcript())
            if (r.text.contains(QStringLiteral("§ 34a EStG"))) {
                ++hinweise;
                EXPECT_EQ(r.title, QStringLiteral("Hinweis"));
                EXPECT_EQ(r.text, erwartet);
            }
        EXPECT_EQ(hinweise, 1);
        MessageAnswers::reset();
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, UnreadableShareDataGiveEqualSharesToThePartnersPresentInEachPeriod)
{
    // Four partners; Cordes leaves on 30 June, Diers enters on 1 July (the
    // case file of the older cases). Whichever partners' share data cannot
    // be read, each partner gets two share periods, 1 January to 30 June
    // and 1 July to 31 December, present in those in which he belongs to
    // the partnership; the three present in a period share it equally:
    //   Adler, Bauer 181/365 × 1/3 + 184/365 × 1/3 = 1/3
    //   Cordes 181/365 × 1/3 = 0.16529680 (cut to 8 places)
    //   Diers, the last present: 1 − 2 × 0.33333333 − 0.16529680 = 0.16803654
    // The change dates count 1 January once and 1 July twice (the day after
    // the exit and the entry), as they do for the case entered directly.
    QFile datei(QStringLiteral(GEF_TEST_DATA_DIR "/app/altfaelle/fehlanteile-57339.json"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QJsonObject vorlage = QJsonDocument::fromJson(datei.readAll()).object();
    ASSERT_FALSE(vorlage.isEmpty());
    const std::vector<int> faelle[] = {{0}, {2}, {0, 1, 2, 3}};
    const rsPeriod erster(DateHelper::fromDMYtoDate(1, 1, 2015), DateHelper::fromDMYtoDate(30, 6, 2015));
    const rsPeriod zweiter(DateHelper::fromDMYtoDate(1, 7, 2015), DateHelper::fromDMYtoDate(31, 12, 2015));
    const struct {
        double anteil;
        bool imErsten, imZweiten;
    } erwartet[] = {{0.33333333, true, true}, {0.33333333, true, true}, {0.16529680, true, false},
                    {0.16803654, false, true}};
    for (const std::vector<int>& fehlerhaft : faelle) {
        SCOPED_TRACE(::testing::PrintToString(fehlerhaft));
        QJsonObject top = vorlage;
        QJsonArray module = top[QStringLiteral("modules")].toArray();
        QJsonObject root = module[0].toObject();
        QJsonObject links = root[QStringLiteral("links")].toObject();
        QJsonObject liste = links[QStringLiteral("Gef0004_Ptr")].toObject();
        QJsonObject listen = liste[QStringLiteral("lists")].toObject();
        QJsonArray partner = listen[QStringLiteral("Gef0004a_Arr")].toArray();
        for (int i = 0; i < partner.size(); ++i) {
            QJsonObject p = partner[i].toObject();
            const bool kaputt = std::find(fehlerhaft.begin(), fehlerhaft.end(), i) != fehlerhaft.end();
            if (kaputt)
                p[QStringLiteral("stream")] = QJsonArray{QJsonArray{QStringLiteral("i"), 0}};
            else if (i == 0)
                // The file's first partner is faulty; here he is intact.
                p[QStringLiteral("stream")] = partner[1].toObject()[QStringLiteral("stream")];
            partner[i] = p;
        }
        listen[QStringLiteral("Gef0004a_Arr")] = partner;
        liste[QStringLiteral("lists")] = listen;
        links[QStringLiteral("Gef0004_Ptr")] = liste;
        root[QStringLiteral("links")] = links;
        module[0] = root;
        top[QStringLiteral("modules")] = module;

        Steuer neu;
        lade(neu, QJsonDocument(top).toJson());
        auto* l = dynamic_cast<Gef0004_*>(neu.Gef() ? neu.Gef()->Gef0004_Ptr : nullptr);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->anzahlPositionen(), 4);
        EXPECT_EQ(l->anzFehlerhafteAnteile, 0);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Gef0004a_* b = l->beteiligter(i);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->BeteiligterAnteil.keys(), (QList<rsPeriod>{erster, zweiter}));
            EXPECT_EQ(b->BeteiligterAnteil.value(erster).Anwesend, erwartet[i].imErsten);
            EXPECT_EQ(b->BeteiligterAnteil.value(zweiter).Anwesend, erwartet[i].imZweiten);
            EXPECT_NEAR(b->Berechneter_Anteil, erwartet[i].anteil, 1e-9);
        }
        EXPECT_EQ(l->gef4_ZeitPunktNutzungMap.value(erster.getVon()), 1);
        EXPECT_EQ(l->gef4_ZeitPunktNutzungMap.value(zweiter.getVon()), 2);
        Steuer::setCurrent(&st);
    }
}

TEST_F(Altdaten, TheRootsLoadConversionAtItsVersionBound)
{
    // A case with the general data (a partnership, state selection 3, the
    // agriculture year ending on 31 December), shares per period without
    // partners, the rental module's object with a variant, seven result
    // tables marked 0x4000000 and, as older files kept it, the former
    // tax-office object beside the root.
    auto* allg = dynamic_cast<Gef0001_*>(holeOderErzeuge(wurzel, &wurzel->Gef0001_Ptr, QStringLiteral("Gef0001_")));
    ASSERT_NE(allg, nullptr);
    allg->gef1_Gesellschaftsform = Gef0001_::GESELLSCHAFT;
    allg->gef1_Bundesland = 3;
    allg->gef1_GewinnermittlungsZeitraum =
        rsPeriod(DateHelper::fromDMYtoDate(1, 1, 2015), DateHelper::fromDMYtoDate(31, 12, 2015));
    allg->gef1_endeGewinnermittlungszeitraumLF = DateHelper::fromDMYtoDate(31, 12, 2015);
    ASSERT_NE(holeOderErzeuge(wurzel, &wurzel->Gef0060_Ptr, QStringLiteral("Gef0060_")), nullptr);
    DatenBase* r19 = holeOderErzeuge(wurzel, &wurzel->Gef0019_Ptr, QStringLiteral("Gef0019_"));
    auto* r20 = dynamic_cast<Gef0020_*>(an(r19, "Gef0020_Ptr", true));
    ASSERT_NE(r20, nullptr);
    DatenBase* vv = holeOderErzeuge(r20, &r20->Vv0001_Ptr, QStringLiteral("Vv0001_"));
    ASSERT_NE(vv, nullptr);
    vv->SetVariante(5);
    auto* e9b = dynamic_cast<Gef0009b_*>(holeOderErzeuge(wurzel, &wurzel->Gef0009b_Ptr, QStringLiteral("Gef0009b_")));
    ASSERT_NE(e9b, nullptr);
    for (int i = 0; i < 7; ++i)
        holeOderErzeuge(e9b, &e9b->Gef0009_Ptr[i], QStringLiteral("Gef0009_"))->setFlag(0x4000000);
    const QByteArray aktuell = CaseStore::serialize(&st);
    QJsonObject top = QJsonDocument::fromJson(aktuell).object();
    QJsonArray module = top[QStringLiteral("modules")].toArray();
    QJsonObject root = module[0].toObject();
    QJsonObject links = root[QStringLiteral("links")].toObject();
    links[QStringLiteral("Ad0030_")] = QJsonDocument::fromJson(R"({"class": "Ad0030_", "vars": {
        "ad30_FA": "Finanzamt Altstadt", "ad30_FANr": 2301, "ad30_Steuernummer": "23/456/78901",
        "ad30_Bundesland": 3}})")
                                           .object();
    root[QStringLiteral("links")] = links;
    module[0] = root;
    top[QStringLiteral("modules")] = module;
    const QByteArray daten = QJsonDocument(top).toJson();

    // Only the tax-office data are bound to a version: taken over just
    // below 57086, not at it; the other steps run at every version. (A
    // current file holds no former tax-office object: the load refuses its
    // class.)
    const struct {
        int version;
        bool finanzamt;
    } faelle[] = {{57085, true}, {57086, false}, {int(CaseStore::datenVersion()), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        Steuer neu;
        lade(neu, alsVersion(f.version == int(CaseStore::datenVersion()) ? aktuell : daten, f.version));
        Gef_* w = neu.Gef();
        ASSERT_NE(w, nullptr);
        auto* fa = dynamic_cast<Ad0031_*>(w->Ad0031_Ptr);
        if (f.finanzamt) {
            ASSERT_NE(fa, nullptr);
            EXPECT_EQ(fa->ad31_Finanzamt, QStringLiteral("Finanzamt Altstadt"));
            EXPECT_EQ(fa->ad31_FANr, 2301u);
            EXPECT_EQ(fa->ad31_Steuernummer, QStringLiteral("23/456/78901"));
        } else {
            EXPECT_TRUE(!fa || fa->ad31_Finanzamt.isEmpty());
        }
        // The settings of the general data: a partnership's allowance 2, no
        // deviating agriculture year (its end is the year's end), the state
        // of selection 3.
        EXPECT_EQ(GetGlobal()->WelcherFreibetrag(), 2);
        EXPECT_FALSE(w->EndeGewinnermittlungszeitraumLF.isValid());
        EXPECT_EQ(GetGlobal()->bundesland(), MapBundeslandSelectionToBundeslandType(3));
        // No shares per period without partners; the rental module's object
        // has no variant; the first six result tables lose the mark, the
        // seventh keeps it.
        EXPECT_EQ(w->Gef0060_Ptr, nullptr);
        DatenBase* vv2 = neu.GetDB(QStringLiteral("Gef_[M]\\Gef0019_\\Gef0020_\\Vv0001_"));
        ASSERT_NE(vv2, nullptr);
        EXPECT_EQ(vv2->GetVariante(), 0);
        auto* e9 = dynamic_cast<Gef0009b_*>(w->Gef0009b_Ptr);
        ASSERT_NE(e9, nullptr);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(e9->Gef0009_Ptr[i]->isFlag(0x4000000), i == 6) << i;
        Steuer::setCurrent(&st);
    }
}

} // namespace

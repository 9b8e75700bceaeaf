// Filling the per-partner pages: the FB page pair of every active partner
// (with its share history), a five-to-a-page run with the partner
// directory, and the declaration's whole output with the trade income's FE 1
// pages (10,000 partners: the FB pages and 2,000 FE 1 pages). Every output
// walks the sorted partners once and fetches each page once, so the time
// must stay linear in the number of partners (10,000 partners well under
// 5 s).

#include "form.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "einkbase.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "gefzeitanteil.h"
#include "logging.h"
#include "seitenlauf.h"
#include "steuer.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

/// n partners with a share history of three periods under changing keys.
struct Gesellschaft {
    explicit Gesellschaft(int n)
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        wurzel->GetDB(QStringLiteral("Gef0001_"), true);
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        const zDate jan = DateHelper::fromDMYtoDate(1, 1, 2015);
        const zDate mai = DateHelper::fromDMYtoDate(1, 5, 2015);
        const zDate sep = DateHelper::fromDMYtoDate(1, 9, 2015);
        const rsPeriod perioden[] = {rsPeriod(jan, DateHelper::fromDMYtoDate(30, 4, 2015)),
                                     rsPeriod(mai, DateHelper::fromDMYtoDate(31, 8, 2015)),
                                     rsPeriod(sep, DateHelper::fromDMYtoDate(31, 12, 2015))};
        for (int i = 0; i < n; ++i) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_laufendeNummer = unsigned(n - i);
            b->gef4a_Name = QStringLiteral("Partner %1").arg(i);
            b->gef4a_IDNummer = QStringLiteral("12 345 678 901");
            b->BeteiligterAnteil.clear();
            int k = 0;
            for (const rsPeriod& p : perioden) {
                AnteilDaten a;
                a.Aufteilungsart = 101 + k;
                a.Zaehler = 1;
                a.Nenner = n + k;
                a.Anteil = 1.0 / n;
                a.Anwesend = true;
                b->BeteiligterAnteil.insert(p, a);
                ++k;
            }
        }
    }
    ~Gesellschaft() { Steuer::setCurrent(nullptr); }

    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
};

void BM_FBSeiten(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto g = std::make_unique<Gesellschaft>(n);
    for (auto _ : state) {
        FormularType form(8);
        g->liste->Formular(form);
        benchmark::DoNotOptimize(form.seitenAnzahl());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_FBSeiten)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SeitenlaufMitVerzeichnis(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto g = std::make_unique<Gesellschaft>(n);
    // Beyond 998 partners the directory logs once per run.
    AssertLog::setEcho(false);
    for (auto _ : state) {
        FormularType form(8);
        GEF_02* gef2 = form.GEF2(3);
        Seitenlauf<FE1_01> lauf([&form](int s) { return form.FE11(s, 3); },
                                Seitenlauf<FE1_01>::fortgesetztAb(gef2->Seitenzaehler.FE1), &gef2->Seitenzaehler.FE1);
        for (Gef0004a_* b : sortierteBeteiligte(g->liste)) {
            const auto platz = lauf.naechster();
            if (auto* s = lauf.spalte(platz)) {
                s->name = b->gef4a_Name;
                s->laufendeNummer = b->gef4a_laufendeNummer;
            }
            if (auto* e = lauf.eintrag(platz))
                e->laufendeNummer = b->gef4a_laufendeNummer;
        }
        benchmark::DoNotOptimize(form.seitenAnzahl());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SeitenlaufMitVerzeichnis)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_FE1SeitenDerGesamtausgabe(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto g = std::make_unique<Gesellschaft>(n);
    // The trade node with its special remunerations; every partner holds
    // its profit share and a remuneration.
    auto* knoten =
        dynamic_cast<Gef0040_*>(g->st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)"), true));
    auto* tabelle = new Gef0122_(4, 7, 1, 1);
    knoten->Gef0122_Ptr = tabelle;
    tabelle->SetDBPtr(&knoten->Gef0122_Ptr);
    tabelle->SetParent(knoten, false);
    knoten->gef40_gewinn_nach_schluessel = EuroType(100000.0, 2);
    for (int i = 0; i < g->liste->Gef0004a_Arr->count(); ++i) {
        auto* b = dynamic_cast<Gef0004a_*>(g->liste->Gef0004a_Arr->Get(i));
        b->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(405000000, EuroType(10.0, 2), QString(), 0));
        b->addDynamic(QStringLiteral("gef122_Verguetung1_GE"), DatenTyp::ofEuro(EuroType(5.0, 2)));
    }
    AssertLog::setEcho(false);
    int fe1 = 0;
    for (auto _ : state) {
        FormularType form(8);
        g->wurzel->Formular(form);
        fe1 = 0;
        while (form.findeSeite(FormSeitenArt::FE11, fe1 + 1, 3))
            ++fe1;
        benchmark::DoNotOptimize(form.seitenAnzahl());
    }
    state.counters["FE1_Seiten"] = fe1;
    state.SetComplexityN(n);
}
BENCHMARK(BM_FE1SeitenDerGesamtausgabe)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

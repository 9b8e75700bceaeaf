// Filling the per-partner pages: the FB page pair of every active partner
// (with its share history) and a five-to-a-page run with the partner
// directory. Both walk the sorted partners once and fetch each page once, so
// the time must stay linear in the number of partners (10,000 partners well
// under 5 s).

#include "form.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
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

} // namespace

BENCHMARK_MAIN();

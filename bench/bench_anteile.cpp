// Computing every partner's time-weighted overall share: the partner list
// walks partners × share periods once, so the figure must stay linear in
// the number of partners (10,000 partners in 12 share periods well under
// 100 ms).

#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "steuer.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kZeitraeume = 12;

zDate tag(int t, int m) { return DateHelper::fromDMYtoDate(t, m, 2015); }

/// A case whose partner list holds n partners, each with one share period
/// per month of 2015 and the keys varying from period to period.
struct Fall {
    explicit Fall(int n)
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        EuroType gesamt(double(n) * 1000.0, 2);
        for (int i = 0; i < n; ++i) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->AnwesenheitsZeitraum = liste->gef4_GewinnermittlungsZeitraum;
            for (int m = 1; m <= kZeitraeume; ++m) {
                const zDate von = tag(1, m);
                const rsPeriod p(von, tag(DateHelper::daysInMonth(von), m));
                AnteilDaten a;
                a.Aufteilungsart = 100 + (m % 5);
                a.ModifyTyp = 4;
                a.Zaehler = 1;
                a.Nenner = n;
                a.Anteil = 1.0 / n;
                a.Gezeichnet = a.Eingezahlt = EuroType(1000.0, 2);
                a.Gesamtkapital = gesamt;
                a.Anwesend = (i + m) % 7 != 0;
                b->BeteiligterAnteil.insert(p, a);
            }
        }
    }
    ~Fall() { Steuer::setCurrent(nullptr); }

    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
};

void BM_Gesamtanteile(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto fall = std::make_unique<Fall>(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(fall->liste->berechneGesamtanteile());
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(BM_Gesamtanteile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();

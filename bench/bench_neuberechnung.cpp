// The overall update after an edit on a large declaration: 10,000 partners
// in 12 share periods and 300 income items of two income forms. The
// distribution, the partners' totals and the result tables are linear in
// partners × items: one update must stay under 1 s, and twice the partners
// must take at most 2.2 times as long.

#include "einkbase.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "steuer.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kZeitraeume = 12;
constexpr int kPosten = 300;

zDate tag(int t, int m) { return DateHelper::fromDMYtoDate(t, m, 2015); }

/// An income form that publishes a fixed set of items and holds data.
class Lastform : public CEinkunftBasis {
public:
    Lastform(unsigned art, int anzahl) : CEinkunftBasis(4, 7, 1, 1), m_art(art), m_anzahl(anzahl)
    {
        setClassName(QStringLiteral("LastEinkunft_"));
    }
    ~Lastform() override
    {
        KillChilds();
        Kill();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("gefuellt"), DatenTyp(gefuellt));
        return varCount();
    }
    void updateEinkuenfte() override
    {
        if (einkuenfte) {
            qDeleteAll(*einkuenfte);
            einkuenfte->clear();
        }
        for (int j = 0; j < m_anzahl; ++j) {
            // Every fifth item in whole euros, odd amounts that leave a carry.
            const int flag = (j % 5 == 0) ? EinkunftGanzeEuro : 0;
            addEinkunft(m_art * 100000000u + unsigned(j + 1), EuroType(10000.01 + 7.0 * j, 2),
                        QStringLiteral("Posten %1").arg(j + 1), flag);
        }
    }
    int gefuellt = 1;

private:
    unsigned m_art;
    int m_anzahl;
};

/// A declaration with n partners, each with a share period per month, and
/// the items of a trade form and an other-income form.
struct Fall {
    explicit Fall(int n)
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        for (int i = 0; i < n; ++i) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->gef4a_Name = QStringLiteral("Partner %1").arg(i + 1);
            b->AnwesenheitsZeitraum = liste->gef4_GewinnermittlungsZeitraum;
            for (int m = 1; m <= kZeitraeume; ++m) {
                const zDate von = tag(1, m);
                AnteilDaten a;
                a.Aufteilungsart = 101;
                a.ModifyTyp = 4;
                a.Zaehler = 1;
                a.Nenner = n;
                a.Anteil = 1.0 / n;
                b->BeteiligterAnteil.insert(rsPeriod(von, tag(DateHelper::daysInMonth(von), m)), a);
            }
        }
        (new Lastform(4, kPosten - 20))->SetConnectionWithClear(wurzel, &wurzel->Gef0040_Ptr[0], 0, 3);
        (new Lastform(7, 20))->SetConnectionWithClear(wurzel, &wurzel->Gef0071_Ptr, 0, 3);
        wurzel->anzBetOld = n;
        wurzel->AnteilsNeuberechnung = 8;
        wurzel->UpdateAll(0);
    }
    ~Fall() { Steuer::setCurrent(nullptr); }

    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
};

void BM_Gesamtaktualisierung(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto fall = std::make_unique<Fall>(n);
    for (auto _ : state) {
        // As after an edit of a share: the shares are computed anew too.
        fall->wurzel->AnteilsNeuberechnung = 8;
        fall->wurzel->UpdateAll(0);
    }
    state.SetComplexityN(n);
}

/// The root's recalculation alone, once.
void BM_Neuberechnung(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto fall = std::make_unique<Fall>(n);
    for (auto _ : state) {
        fall->wurzel->AnteilsNeuberechnung = 8;
        fall->wurzel->Set_U();
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(BM_Neuberechnung)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Gesamtaktualisierung)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();

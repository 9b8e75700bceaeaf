// Building, saving and loading a case of many objects with 800 variables
// each: the figures must stay linear in the number of objects.

#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kVars = 800;

// 800 variables of the usual kinds: amounts, whole numbers, texts, dates.
class BenchObjekt_ : public SteuerDatenBase {
public:
    BenchObjekt_(int, int, int, int)
    {
        setClassName(QStringLiteral("BenchObjekt_"));
        init();
    }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        for (int i = 0; i < kVars / 4; ++i) {
            declare(QStringLiteral("b_Betrag[%1]").arg(i), DatenTyp(betrag[i]), quint16(100 + i));
            declare(QStringLiteral("b_Zahl[%1]").arg(i), DatenTyp(zahl[i]));
            declare(QStringLiteral("b_Text[%1]").arg(i), DatenTyp(text[i]));
            declare(QStringLiteral("b_Datum[%1]").arg(i), DatenTyp(datum[i]));
        }
        return varCount();
    }
    EuroType betrag[kVars / 4];
    int zahl[kVars / 4] = {};
    QString text[kVars / 4];
    zDate datum[kVars / 4];
};

class BenchWurzel_ : public SteuerDatenBase {
public:
    BenchWurzel_(int, int, int, int)
    {
        setClassName(QStringLiteral("Gef_"));
        init();
    }
    ~BenchWurzel_() override { KillChilds(); }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("BenchObjekt_Arr"), DatenTyp(liste, QStringLiteral("BenchObjekt_Array")));
        return varCount();
    }
    void Creat() override
    {
        if (!liste)
            liste = new ArrayDlist_U(QStringLiteral("BenchObjekt_"), this);
    }
    ArrayDlist_U* liste = nullptr;
};

const rsAddDatenBaseBuildList regW(QStringLiteral("Gef_"), &rsDatenBaseBuild<BenchWurzel_>);
const rsAddDatenBaseBuildList regO(QStringLiteral("BenchObjekt_"), &rsDatenBaseBuild<BenchObjekt_>);

void fill(Steuer& st, int objects)
{
    auto* w = static_cast<BenchWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    w->Creat();
    for (int n = 0; n < objects; ++n) {
        auto* o = static_cast<BenchObjekt_*>(w->liste->appendNew());
        for (int i = 0; i < kVars / 4; ++i) {
            o->betrag[i] = EuroType::fromUnits(qint64(n + 1) * 100000000LL + i * 1000000LL);
            o->zahl[i] = n + i;
            o->text[i] = QStringLiteral("Text %1").arg(i);
            o->datum[i] = zDate(1 + i % 28, 1 + i % 12, 2015);
        }
    }
}

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        Steuer st;
        fill(st, int(state.range(0)));
        benchmark::DoNotOptimize(st.gefRoot());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Save(benchmark::State& state)
{
    Steuer st;
    fill(st, int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = CaseStore::serialize(&st);
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_Load(benchmark::State& state)
{
    QByteArray data;
    {
        Steuer st;
        fill(st, int(state.range(0)));
        data = CaseStore::serialize(&st);
    }
    for (auto _ : state) {
        Steuer st;
        QString error;
        if (!CaseStore::loadBytes(&st, data, QStringLiteral("bench.json"), &error))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        st.KillChilds(); // freeing the tree is not part of loading
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_Build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK_MAIN();

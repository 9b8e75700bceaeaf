// Building, saving and loading a case of many objects with 800 variables
// each: the figures must stay linear in the number of objects.

#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
// Times building, saving and loading a case whose root holds one list of objects with 800
// variables each. The root and object classes are registered under their class names, and fill
// uses them to make the tree and write the values straight into the members. Building is timed
// with fill inside the loop; saving and loading prepare their tree or bytes first, so that only
// the store's work is measured.
constexpr int kVars = 800;

// 800 variables of the usual kinds: amounts, whole numbers, texts, dates.
class BenchObjekt_ : public SteuerDatenBase {
public:
    BenchObjekt_(int, int, int, int)
    {
        // Must stay the name used in regO and in the list that Creat makes. A virtual call made
        // from this constructor reaches this class's initVars.
        setClassName(QStringLiteral("BenchObjekt_"));
        init();
    }
    int initVars() override
    {
        // A repeated call returns here, so no name is declared twice.
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        // The names are made once: the figures are the host's, not the
        // formatting of 800 names per object.
        static const std::vector<QString> names = [] {
            // Four names per index, in the order the declare calls below rely on: names[8] is
            // b_Betrag[2] and names[11] is b_Datum[2].
            std::vector<QString> n;
            for (int i = 0; i < kVars / 4; ++i)
                for (const char* stem : {"b_Betrag[%1]", "b_Zahl[%1]", "b_Text[%1]", "b_Datum[%1]"})
                    n.push_back(QString::fromLatin1(stem).arg(i));
            return n;
        }();
        for (int i = 0; i < kVars / 4; ++i) {
            declare(names[size_t(4 * i)], DatenTyp(betrag[i]), quint16(100 + i));
            declare(names[size_t(4 * i + 1)], DatenTyp(zahl[i]));
            declare(names[size_t(4 * i + 2)], DatenTyp(text[i]));
            declare(names[size_t(4 * i + 3)], DatenTyp(datum[i]));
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
    // Called here because liste no longer exists once a base class destructor runs.
    ~BenchWurzel_() override { KillChilds(); }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        // Declared while liste is still null; Creat makes the list later.
        declare(QStringLiteral("BenchObjekt_Arr"), DatenTyp(liste, QStringLiteral("BenchObjekt_Array")));
        return varCount();
    }
    void Creat() override
    {
        // A second call keeps the existing list and its objects; fill can therefore call Creat
        // whether or not the list is there.
        if (!liste)
            liste = new ArrayDlist_U(QStringLiteral("BenchObjekt_"), this);
    }
    ArrayDlist_U* liste = nullptr;
};

// Namespace-scope objects, so both classes are registered before the benchmarks run. The
// static_casts in fill hold only while these names lead to these two classes.
const rsAddDatenBaseBuildList regW(QStringLiteral("Gef_"), &rsDatenBaseBuild<BenchWurzel_>);
const rsAddDatenBaseBuildList regO(QStringLiteral("BenchObjekt_"), &rsDatenBaseBuild<BenchObjekt_>);

void fill(Steuer& st, int objects)
{
    auto* w = static_cast<BenchWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    w->Creat();
    for (int n = 0; n < objects; ++n) {
        auto* o = static_cast<BenchObjekt_*>(w->liste->appendNew());
        for (int i = 0; i < kVars / 4; ++i) {
            // Needs 64 bits: from n = 21 on the first product is 2,200,000,000, beyond a 32-bit
            // int.
            o->betrag[i] = EuroType::fromUnits(qint64(n + 1) * 100000000LL + i * 1000000LL);
            o->zahl[i] = n + i;
            o->text[i] = QStringLiteral("Text %1").arg(i);
            // Days stay within 1 to 28 and so exist in every month: i = 30 gives day 3 of month 7.
            o->datum[i] = zDate(1 + i % 28, 1 + i % 12, 2015);
        }
    }
}

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        // Destroyed at the end of each pass, so the teardown is part of the build figure.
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
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fall.json"));
    for (auto _ : state) {
        QString error;
        if (!CaseStore::save(&st, path, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_Load(benchmark::State& state)
{
    QByteArray data;
    {
        // The source tree is gone before timing starts; only its serialized bytes remain.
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

// Each size runs a single pass, and the linear fit rests on the two sizes given, through the
// SetComplexityN call in each benchmark.
BENCHMARK(BM_Build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK_MAIN();

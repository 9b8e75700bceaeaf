// The overall update of a declaration as the product holds it: the case
// that bench/gen_case.py writes (general data, the partner list with 12
// share periods, the shares per period, the trade profit with its special
// remunerations and special business expenses in the time-share tables),
// loaded once per size and then updated as the edit cycle updates it. The
// distribution, the partners' totals, the per-partner result tables and the
// share overview's data are linear in partners × items × share periods: one
// update of 10,000 partners must stay under 1 s, and twice the partners must
// take at most 2.2 times as long.
//
// The case comes from the generator alone, so that the process benchmark
// (prozess.sh), the large-case test and this one time the same case; a form
// or table that joins the generated case joins all three.

#include "euro.h"
#include "gefbaum.h"
#include "logging.h"
#include "steuer.h"
#include "store.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <utility>

namespace {

/// The generated case of n partners, loaded through the load protocol (its
/// conversions, after-load passes and recalculation); null with the reason
/// when it cannot be had.
struct Fall {
    Steuer st;
    Gef_* wurzel = nullptr;
    QString fehler;

    explicit Fall(int n)
    {
#ifndef GEF_PYTHON
        fehler = QStringLiteral("no Python interpreter to run bench/gen_case.py");
        (void)n;
#else
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("fall.json"));
        QProcess gen;
        gen.start(QStringLiteral(GEF_PYTHON), {QStringLiteral(GEF_GEN_CASE), QString::number(n), datei});
        if (!gen.waitForFinished(600000) || gen.exitCode() != 0) {
            fehler = QStringLiteral("gen_case.py failed: ") + QString::fromLocal8Bit(gen.readAllStandardError());
            return;
        }
        Steuer::setCurrent(&st);
        if (!CaseStore::load(&st, datei, &fehler))
            return;
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), false));
        if (!wurzel)
            fehler = QStringLiteral("the generated case holds no declaration");
#endif
    }

    /// The profit node with a deviating table and a partial-income table
    /// beside its time-share tables, each with a row per partner, as a user
    /// adds them: part of the profit not by the key, partial income from a
    /// supplementary balance sheet.
    void mitTabellen()
    {
        const QString knoten = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");
        DatenBase* gewinn = st.GetDB(knoten, false);
        if (!gewinn) {
            fehler = QStringLiteral("the generated case holds no trade profit");
            wurzel = nullptr;
            return;
        }
        gewinn->getVar(QStringLiteral("gef40_man_gewinn_nach_schluessel"))->value().setBool(true);
        gewinn->getVar(QStringLiteral("gef40_gewinn_nicht_nach_schluessel"))->value().setEuro(EuroType(1000.0 * 1000, 2));
        bool da = st.GetDB(knoten + QStringLiteral("\\Gef0190_"), true) &&
                  st.GetDB(knoten + QStringLiteral("\\Gef0046_"), true);
        // The node hands its sub-form its variant in the recalculation.
        CaseStore::recalculate(&st);
        da = da && st.GetDB(knoten + QStringLiteral("\\Gef0046_(4006)\\Gef0134_"), true);
        if (!da) {
            fehler = QStringLiteral("the tables cannot be added to the trade profit");
            wurzel = nullptr;
            return;
        }
        CaseStore::recalculate(&st);
    }
    ~Fall() { Steuer::setCurrent(nullptr); }
};

/// One loaded case per size (and with or without the tables) for the whole
/// run: the load is not timed, and a size is loaded once however many
/// benchmarks update it. The cases are freed at the end of main, while the
/// class tables their objects use still exist.
std::map<std::pair<int, bool>, std::unique_ptr<Fall>>& faelle()
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Fall>> f;
    return f;
}

Fall* fall(int n, bool tabellen)
{
    std::unique_ptr<Fall>& f = faelle()[{n, tabellen}];
    if (!f) {
        AssertLog::setEcho(false);
        f = std::make_unique<Fall>(n);
        Steuer::setCurrent(&f->st);
        if (tabellen && f->wurzel)
            f->mitTabellen();
    }
    Steuer::setCurrent(&f->st);
    return f.get();
}

template <typename Schritt>
void zeitMessen(benchmark::State& state, Schritt schritt, bool tabellen = false)
{
    const int n = int(state.range(0));
    Fall* f = fall(n, tabellen);
    if (!f->wurzel) {
        state.SkipWithError(qPrintable(f->fehler));
        return;
    }
    for (auto _ : state)
        schritt(*f);
    state.SetComplexityN(n);
}

/// One overall update of the loaded case: the root's UpdateAll, one of the
/// recalculation's passes.
void BM_Gesamtaktualisierung(benchmark::State& state)
{
    zeitMessen(state, [](Fall& f) { f.wurzel->UpdateAll(0); });
}

/// The same after an edit of a share: the shares per period are computed
/// anew too.
void BM_GesamtaktualisierungNachAnteilen(benchmark::State& state)
{
    zeitMessen(state, [](Fall& f) {
        f.wurzel->AnteilsNeuberechnung = 8;
        f.wurzel->UpdateAll(0);
    });
}

/// One overall update with a deviating table and a partial-income table
/// under the profit node: under 1 s at 10,000 partners, × 2.2 at most for
/// twice the partners.
void BM_Gesamtaktualisierung_MitTabellen(benchmark::State& state)
{
    zeitMessen(state, [](Fall& f) { f.wurzel->UpdateAll(0); }, true);
}

/// The root's recalculation alone: distribution and result tables.
void BM_Neuberechnung(benchmark::State& state)
{
    zeitMessen(state, [](Fall& f) { f.wurzel->Set_U(); });
}

/// The whole recalculation after an edit, as the edit cycle runs it.
void BM_Neuberechnung_Bearbeitung(benchmark::State& state)
{
    zeitMessen(state, [](Fall& f) { CaseStore::recalculate(&f.st); });
}
} // namespace

/// 1,000, 10,000 and 20,000 partners, three updates each, and the growth.
void groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity(benchmark::oN);
}

BENCHMARK(BM_Neuberechnung)->Apply(groessen);
BENCHMARK(BM_Gesamtaktualisierung)->Apply(groessen);
BENCHMARK(BM_Gesamtaktualisierung_MitTabellen)->Apply(groessen);
BENCHMARK(BM_GesamtaktualisierungNachAnteilen)->Apply(groessen);
BENCHMARK(BM_Neuberechnung_Bearbeitung)->Apply(groessen);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    faelle().clear();
    return 0;
}

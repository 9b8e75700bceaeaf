// Reading a case file of about 30 MB: 1,000 objects of 800 variables each,
// indented as the case store writes it. Parsing with the case store's
// reader and, for comparison, with Qt's; and a walk over every variable.

#include "jsondom.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <string>

namespace {
// Times the case store's JSON reader on one large generated text. makeCase builds the text,
// caseText keeps it for the whole run, and the two parse benchmarks read the same bytes with
// JsonDom and with Qt, so that their rates can be compared. The walk benchmark parses before its
// timed loop and then measures only lookups, key comparisons and value decoding.
constexpr int kObjects = 1000;
constexpr int kVars = 800;

QByteArray makeCase()
{
    std::string out;
    // 36 MiB (37.7 million bytes) holds the whole text, so the string need not grow by copying: a
    // group of four variables takes about 182 bytes at most, and 1,000 × 200 groups come to about
    // 36.4 million.
    out.reserve(36u << 20);
    out += "{\n  \"format\": \"gef-fall\",\n  \"datenVersion\": 60200,\n  \"steuerjahr\": 2015,\n"
           "  \"modules\": [\n    {\n      \"class\": \"Gef_\",\n      \"lists\": {\n"
           "        \"BenchObjekt_Arr\": [";
    for (int n = 0; n < kObjects; ++n) {
        out += n ? ",\n" : "\n";
        out += "          {\n            \"class\": \"BenchObjekt_\",\n            \"uniqueLb\": ";
        out += std::to_string(n + 1);
        out += ",\n            \"vars\": {";
        for (int i = 0; i < kVars / 4; ++i) {
            const std::string idx = std::to_string(i);
            const char* sep = i ? ",\n              " : "\n              ";
            out += sep;
            out += "\"b_Betrag[" + idx + "]\": \"" + std::to_string(n + 1) + std::to_string(i) + ".25\"";
            out += ",\n              \"b_Zahl[" + idx + "]\": " + std::to_string(n * 1000 + i);
            // The two escaped bytes are ü in UTF-8, which gives the readers a character outside
            // ASCII in every text.
            out += ",\n              \"b_Text[" + idx + "]\": \"Gewinnanteil M\xC3\xBCller " + idx + "\"";
            // Months need a leading zero up to 9: i = 8 gives 2015-09-01, i = 9 gives 2015-10-01.
            out += ",\n              \"b_Datum[" + idx + "]\": \"2015-" + (i % 12 < 9 ? "0" : "")
                + std::to_string(1 + i % 12) + "-01\"";
        }
        out += "\n            },\n            \"stream\": [[\"d\", 0.125], [\"s\", \"Zeile\\n2\"]]\n          }";
    }
    out += "\n        ]\n      }\n    }\n  ]\n}\n";
    return QByteArray(out.data(), int(out.size()));
}

const QByteArray& caseText()
{
    // Built on the first call, which comes before the timed loop in each benchmark, so the
    // generation is not timed.
    static const QByteArray text = makeCase();
    return text;
}

void BM_JsonDomParse(benchmark::State& state)
{
    const QByteArray& text = caseText();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the document counts towards each pass, as it does
        // for doc in the Qt benchmark.
        JsonDom dom;
        if (!dom.parse(text))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(dom.root());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_JsonDomParse)->Unit(benchmark::kMillisecond);

void BM_QJsonDocumentParse(benchmark::State& state)
{
    const QByteArray& text = caseText();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(doc.isObject());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMillisecond);

// The loader's way through the document: each object's variables in order,
// names compared with the expected ones, numbers read, texts decoded.
void BM_JsonDomWalk(benchmark::State& state)
{
    JsonDom dom;
    if (!dom.parse(caseText())) {
        state.SkipWithError("parse failed");
        return;
    }
    const QString name = QStringLiteral("b_Zahl[0]");
    for (auto _ : state) {
        qint64 sum = 0;
        const JsonRef list = dom.root()
                                 .find(QLatin1String("modules"))
                                 .at(0)
                                 .find(QLatin1String("lists"))
                                 .find(QLatin1String("BenchObjekt_Arr"));
        for (int n = 0, objects = list.size(); n < objects; ++n) {
            const JsonRef vars = list.at(n).find(QLatin1String("vars"));
            for (int i = 0, count = vars.size(); i < count; ++i) {
                const JsonRef v = vars.value(i);
                // True once per object, at i = 1; adding to sum gives the comparison a result that
                // is used.
                if (vars.key(i).equals(name))
                    ++sum;
                // Of an object's 800 values 200 are numbers; the other 600 are quoted, amounts and
                // dates included, and are decoded as texts.
                if (v.isNumber())
                    sum += v.toInt64();
                else
                    sum += v.toString().size();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * caseText().size());
}
BENCHMARK(BM_JsonDomWalk)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

// Fuzz target of the case loader: any bytes go through the load of a case
// file with the declaration's real classes (parse, build, read, conversions,
// after-load passes, recalculation). A case that loads then gets the overall
// update and the page fill of both output runs (the main forms and EST1D, as
// `gefhost forms` fills them), and is saved; the saved text must load again
// and go through the same, and a case of the current data version must give
// the same pages and save the same text the second time as the first (the
// load's repairs may change the first save against the input, but a saved
// case needs none). Built with clang's libFuzzer (scripts/fuzz.sh).

#include "datenbase.h"
#include "form.h"
#include "global.h"
#include "logging.h"
#include "msg.h"
#include "steuer.h"
#include "store.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

/// Back to the start state before each load, as a new run of the host
/// program starts: no load depends on the ones before it.
void zuruecksetzen()
{
    MessageAnswers::reset();
    AssertLog::clear();
    GetGlobal()->reset();
    rsOptionsGlobal::reset();
}

/// What one load gave: the pages of both output runs, the saved text and
/// whether every module was stored with the current data version.
struct Geladen {
    QByteArray seiten;
    QByteArray gespeichert;
    bool aktuelleVersion = true;
};

/// The page fill of one output run over the declaration, as JSON in memory.
QByteArray seitenFuellen(DatenBase* wurzel, quint32 flags)
{
    FormularType form(flags);
    wurzel->Formular(form);
    return formLaufJson(form);
}

/// Loads `bytes`, runs the overall update and both page fills on the case
/// and saves it. False (with the reason in `error`) when the bytes do not
/// load.
bool laden(const QByteArray& bytes, const QString& name, Geladen* ergebnis, QString* error)
{
    zuruecksetzen();
    Steuer st;
    Steuer::setCurrent(&st);
    const bool ok = CaseStore::loadBytes(&st, bytes, name, error);
    if (ok) {
        for (const QString& m : Steuer::moduleNames())
            if (DatenBase* root = st.moduleRoot(m, false))
                if (root->loadedDatenVersion() < CaseStore::datenVersion())
                    ergebnis->aktuelleVersion = false;
        CaseStore::recalculate(&st);
        if (DatenBase* wurzel = st.moduleRoot(QStringLiteral("Gef_"), false)) {
            ergebnis->seiten = seitenFuellen(wurzel, FormularType::kAusfuellen);
            ergebnis->seiten += seitenFuellen(wurzel, FormularType::kEST1D);
        }
        ergebnis->gespeichert = CaseStore::serialize(&st);
    }
    Steuer::setCurrent(nullptr);
    return ok;
}

/// Reports that a case of the current data version gives another `was`
/// after a save and a reload, with the first line in which the two differ,
/// and stops (libFuzzer keeps the input).
[[noreturn]] void abweichung(const char* was, const QByteArray& erste, const QByteArray& zweite)
{
    std::fprintf(stderr, "a case of the current data version gives other %s after a save and a reload: ", was);
    const QList<QByteArray> a = erste.split('\n');
    const QList<QByteArray> b = zweite.split('\n');
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a.at(i) : QByteArray("(end of text)");
        const QByteArray y = i < b.size() ? b.at(i) : QByteArray("(end of text)");
        if (x != y) {
            std::fprintf(stderr, "line %d\n  first load:  %s\n  reloaded:    %s\n", i + 1, x.constData(),
                         y.constData());
            break;
        }
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The host's assertion log goes to stderr by default; millions of runs
    // would drown a crash report in it.
    AssertLog::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(64) * 1024 * 1024)
        return -1; // not worth the time; the store's own limits lie far above
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    Geladen erster;
    QString error;
    if (laden(bytes, QStringLiteral("fuzz.json"), &erster, &error)) {
        Geladen zweiter;
        if (!laden(erster.gespeichert, QStringLiteral("saved.json"), &zweiter, &error)) {
            std::fprintf(stderr, "a loaded case saved what does not load: %s\n", qPrintable(error));
            std::abort();
        }
        // Only a case of the current data version is compared: the first
        // load of an older one runs the conversions, a reload of its save not.
        if (erster.aktuelleVersion && zweiter.gespeichert != erster.gespeichert)
            abweichung("saved text", erster.gespeichert, zweiter.gespeichert);
        if (erster.aktuelleVersion && zweiter.seiten != erster.seiten)
            abweichung("pages", erster.seiten, zweiter.seiten);
    }
    zuruecksetzen();
    return 0;
}

// Fuzz target of the case loader: any bytes go through the load of a case
// file with the declaration's real classes (parse, build, read, conversions,
// after-load passes, recalculation). A file that loads must save, and what
// it saves must load again. Built with clang's libFuzzer (scripts/fuzz.sh).

#include "logging.h"
#include "msg.h"
#include "steuer.h"
#include "store.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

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
    QByteArray saved;
    {
        Steuer st;
        Steuer::setCurrent(&st);
        QString error;
        if (CaseStore::loadBytes(&st, bytes, QStringLiteral("fuzz.json"), &error))
            saved = CaseStore::serialize(&st);
        Steuer::setCurrent(nullptr);
    }
    if (!saved.isEmpty()) {
        Steuer again;
        Steuer::setCurrent(&again);
        QString error;
        if (!CaseStore::loadBytes(&again, saved, QStringLiteral("saved.json"), &error)) {
            std::fprintf(stderr, "a loaded case saved what does not load: %s\n", qPrintable(error));
            std::abort();
        }
        Steuer::setCurrent(nullptr);
    }
    MessageAnswers::reset();
    AssertLog::clear();
    return 0;
}

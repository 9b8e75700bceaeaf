#pragma once
// Assertion logging of the host platform: a failed check is logged with its
// source, line and expression text, and execution goes on. Nothing throws.

#include "kernix_export.h"
#include <QList>
#include <QString>

KERNIX_EXPORT void rs_logAssert(const char* source, int line, const char* format, const char* text);
KERNIX_EXPORT void nox_logAssert(const char* source, int line, const QString& message);

/// A text as a terminal may get it: every control character written as an
/// escape ("\n", "\t", "\r", "\x1b"), so that no text of a case or of a
/// command line can move the cursor, set the window title or start an
/// escape sequence. `zeilenumbruecheLassen` leaves line breaks and tabs as
/// they are (messages of several lines).
KERNIX_EXPORT QString ohneSteuerzeichen(const QString& text, bool zeilenumbruecheLassen = false);

/// One logged entry, kept by the capturing sink.
struct KERNIX_EXPORT AssertEntry {
    QString source;
    int line = 0;
    QString text;
};

/// Where assertion entries go. By default they are written to stderr; tests
/// switch on capturing and read the entries back.
class KERNIX_EXPORT AssertLog {
public:
    static void setCapturing(bool on);
    static bool isCapturing();
    static const QList<AssertEntry>& entries();
    static void clear();
    /// Number of captured entries whose text equals `text`.
    static int count(const QString& text);
    /// Mutes the stderr echo (the command line uses it for --quiet runs).
    static void setEcho(bool on);
};

/// Captures the assertion log while it lives (a test's fixture member):
/// starts empty, and leaves the log empty and echoing again.
class KERNIX_EXPORT AssertCapture {
public:
    AssertCapture()
    {
        AssertLog::setCapturing(true);
        AssertLog::clear();
    }
    ~AssertCapture()
    {
        AssertLog::clear();
        AssertLog::setCapturing(false);
    }
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;
    static int logged() { return AssertLog::entries().size(); }
};

/// Host test mode: suppresses a few notices meant for interactive use.
KERNIX_EXPORT bool rs_isAnyTest();
KERNIX_EXPORT void rs_setAnyTest(bool on);

#include "logging.h"

#include <cstdio>

namespace {
struct LogState {
    bool capturing = false;
    bool echo = true;
    bool anyTest = false;
    QList<AssertEntry> entries;
};
LogState& state()
{
    static LogState s;
    return s;
}

void record(const char* source, int line, const QString& text)
{
    LogState& s = state();
    if (s.capturing)
        s.entries.append(AssertEntry{QString::fromUtf8(source ? source : ""), line, text});
    if (s.echo && !s.capturing)
        std::fprintf(stderr, "ASSERT %s:%d: %s\n", source ? source : "?", line,
                     ohneSteuerzeichen(text).toUtf8().constData());
}
} // namespace

QString ohneSteuerzeichen(const QString& text, bool zeilenumbruecheLassen)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (zeilenumbruecheLassen && (u == '\n' || u == '\t'))
            out += ch;
        else if (u == '\n')
            out += QStringLiteral("\\n");
        else if (u == '\t')
            out += QStringLiteral("\\t");
        else if (u == '\r')
            out += QStringLiteral("\\r");
        else if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

void rs_logAssert(const char* source, int line, const char* format, const char* text)
{
    // The library always passes "%s" and the expression text; any other
    // format is logged verbatim rather than interpreted.
    QString msg;
    if (format && QByteArray(format) == "%s")
        msg = QString::fromUtf8(text ? text : "");
    else
        msg = QString::fromUtf8(format ? format : "") + (text ? QStringLiteral(" ") + QString::fromUtf8(text) : QString());
    record(source, line, msg);
}

void nox_logAssert(const char* source, int line, const QString& message)
{
    record(source, line, message);
}

void AssertLog::setCapturing(bool on) { state().capturing = on; }
bool AssertLog::isCapturing() { return state().capturing; }
const QList<AssertEntry>& AssertLog::entries() { return state().entries; }
void AssertLog::clear() { state().entries.clear(); }
int AssertLog::count(const QString& text)
{
    int n = 0;
    for (const AssertEntry& e : state().entries)
        if (e.text == text)
            ++n;
    return n;
}
void AssertLog::setEcho(bool on) { state().echo = on; }

bool rs_isAnyTest() { return state().anyTest; }
void rs_setAnyTest(bool on) { state().anyTest = on; }

// Writes the fuzz target's dictionary: the case file's fixed tokens (the
// file given first) and then the name of every class the host and the
// declaration register, as the "class" value of a stored object. The build
// runs it, so the dictionary follows the registry by itself.
//   fuzz_woerter TOKENS.dict OUT.dict

#include "registry.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

/// A dictionary entry of libFuzzer: the bytes in double quotes, with quote,
/// backslash and every byte outside printable ASCII written as an escape.
QByteArray eintrag(const QByteArray& bytes)
{
    QByteArray out("\"");
    for (const char ch : bytes) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (u < 0x20 || u >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_woerter TOKENS.dict OUT.dict\n");
        return 2;
    }
    QFile tokens(QString::fromLocal8Bit(argv[1]));
    if (!tokens.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz_woerter: %s: %s\n", argv[1], qPrintable(tokens.errorString()));
        return 1;
    }
    QByteArray text = tokens.readAll();
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    const QStringList classes = HostRegistry::dataClasses() + HostRegistry::hostClasses();
    if (classes.isEmpty()) {
        std::fprintf(stderr, "fuzz_woerter: no class is registered\n");
        return 1;
    }
    text += "# Every registered class, as the class of a stored object (from the registry).\n";
    for (const QString& c : classes)
        text += eintrag('"' + c.toUtf8() + '"') + '\n';
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "fuzz_woerter: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}

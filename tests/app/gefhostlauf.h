// Runs the host program as a user would, for the tests of its commands.
#pragma once

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// What one run of gefhost gave: its exit code (-1 when it crashed or did
/// not end in time), standard output and standard error.
struct Lauf {
    int rc = -1;
    QString out;
    QString err;
};

inline Lauf gefhost(const QStringList& args, const QProcessEnvironment* env = nullptr, int timeoutMs = 60000)
{
    QProcess p;
    if (env)
        p.setProcessEnvironment(*env);
    p.setProgram(QStringLiteral(GEF_BIN_DIR "/gefhost"));
    p.setArguments(args);
    p.start();
    if (!p.waitForFinished(timeoutMs)) {
        // A run that does not end in time has failed, whatever it said so far.
        p.kill();
        p.waitForFinished();
        return Lauf{-1, QString::fromUtf8(p.readAllStandardOutput()),
                    QStringLiteral("gefhost did not finish within %1 ms").arg(timeoutMs)};
    }
    return Lauf{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Writes `data` as the whole file at `path`; false when it cannot.
inline bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

/// The lines of the block of the partner numbered `nummer` in the text of
/// `calc`, each with its runs of blanks made single: the partner's line and
/// the indented lines below it.
inline QStringList calcBlock(const QString& out, int nummer)
{
    QStringList block;
    const QString kopf = QStringLiteral("%1 ").arg(nummer);
    for (const QString& z : out.split(QLatin1Char('\n'))) {
        if (!block.isEmpty() && !z.startsWith(QLatin1Char(' ')))
            break;
        if (!block.isEmpty() || z.startsWith(kopf))
            block.append(z.simplified());
    }
    return block;
}

/// The columns of the line of `name` in the output of `vars`, keyed by the
/// head line's column names; empty when there is no such line.
inline QMap<QString, QString> varsZeile(const QString& out, const QString& name)
{
    const QStringList zeilen = out.split(QLatin1Char('\n'));
    int kopf = 0;
    while (kopf < zeilen.size() && !zeilen.at(kopf).startsWith(QLatin1String("name\t")))
        ++kopf;
    if (kopf == zeilen.size())
        return {};
    const QStringList spalten = zeilen.at(kopf).split(QLatin1Char('\t'));
    for (int i = kopf + 1; i < zeilen.size(); ++i) {
        const QStringList werte = zeilen.at(i).split(QLatin1Char('\t'));
        if (werte.first() != name)
            continue;
        QMap<QString, QString> z;
        for (int k = 0; k < spalten.size() && k < werte.size(); ++k)
            z.insert(spalten.at(k), werte.at(k));
        return z;
    }
    return {};
}

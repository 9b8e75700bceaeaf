#pragma once
// The text of a PDF as pdftotext (poppler-utils) extracts it, page by page.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

/// The text of each page of the PDF (pdftotext ends every page with a form
/// feed); `layout` keeps the columns in place. Empty when pdftotext is not
/// installed or fails.
inline QStringList pdfSeiten(const QString& pfad, bool layout = false)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QStringList();
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        args << QStringLiteral("-layout");
    QProcess p;
    p.start(pdftotext, args << pfad << QStringLiteral("-"));
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringList();
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The texts a person reads in the dialogs of the loss limitation (§ 15a),
// the taxation of retained profits (§ 34a) and the per-partner amount
// groups of an income kind.

#include "vartexte.h"

#include <QList>
#include <QString>

namespace {

// Labels are read as UTF-8 because they contain umlauts and the paragraph sign. The third member
// stays empty.
VariablenText text(const QString& variable, const char* label)
{
    return {variable, QString::fromUtf8(label), {}};
}

/// The amount fields of a per-partner table: "Betrag 1" … and the list.
QList<VariablenText> tabellenTexte(const char* praefix, int spalten, const char* titel)
{
    // Two fixed entries come first, then one per column, so a table of 10 columns yields 12 texts.
    QList<VariablenText> t{text(QStringLiteral("ListBox1"), "Beteiligte"),
                           text(QStringLiteral("staticBText"), titel)};
    // Keys count from 0 and labels from 1: gef28_Betrag[0] is "Betrag 1", gef28_Betrag[9] is
    // "Betrag 10". An index from spalten on gets no text.
    for (int j = 0; j < spalten; ++j)
        t.append({QStringLiteral("%1_Betrag[%2]").arg(QLatin1String(praefix)).arg(j),
                  QStringLiteral("Betrag %1").arg(j + 1), {}});
    return t;
}

// Covers the three pointers of a holder: Gef0028_Ptr[0] becomes "Angaben nach § 15a EStG, Teil 1",
// and the last one ends in "Teil 3".
QList<VariablenText> halterTexte(const char* tabelle, const char* titel)
{
    QList<VariablenText> t;
    for (int i = 0; i < 3; ++i)
        t.append({QStringLiteral("%1_Ptr[%2]").arg(QLatin1String(tabelle)).arg(i),
                  QString::fromUtf8(titel) + QStringLiteral(" %1").arg(i + 1), {}});
    return t;
}

const VariablenTexte g_gef0027(QStringLiteral("Gef0027_"), halterTexte("Gef0028", "Angaben nach § 15a EStG, Teil"));
const VariablenTexte g_gef0028(QStringLiteral("Gef0028_"),
                               tabellenTexte("gef28", 10, "Angaben je Beteiligten nach § 15a EStG"));
const VariablenTexte g_gef0017(QStringLiteral("Gef0017_"), halterTexte("Gef0018", "Beträge je Beteiligten, Gruppe"));
const VariablenTexte g_gef0018(QStringLiteral("Gef0018_"), tabellenTexte("gef18", 10, "Beträge je Beteiligten"));
// The reason is no amount column and is appended separately, which makes 15 entries: two fixed,
// twelve amounts and this one.
const VariablenTexte g_gef0029(QStringLiteral("Gef0029_"),
                               tabellenTexte("gef29", 12, "Nachversteuerung je Beteiligten (§ 34a EStG)") +
                                   QList<VariablenText>{text(QStringLiteral("gef29_GrundNachversteuerung"),
                                                             "Grund der Nachversteuerung")});
// These fields follow no numbering, so each is named singly. The reason carries the same label as
// in the table above; changing the wording means changing both.
const VariablenTexte g_gef0048(
    QStringLiteral("Gef0048_"),
    {
        text(QStringLiteral("Gef0029_Ptr"), "Nachversteuerung je Beteiligten"),
        text(QStringLiteral("gef48_Gewinn"), "Gewinn"),
        text(QStringLiteral("gef48_GewinnVeraeusserung"), "Gewinn aus Veräußerungen"),
        text(QStringLiteral("gef48_Leistungsverguetung"), "Vergütungen für Leistungen"),
        text(QStringLiteral("gef48_GrundNachversteuerung"), "Grund der Nachversteuerung"),
    });

} // namespace

// The texts of the foreign part's dialogs: the node's sub-forms, the
// sources with their tables, the additions, the states with their tables,
// the further findings, the lines under section 2a (1) and the family
// foundation, and the origin choices of their entries.

#include "vartexte.h"

#include <QList>
#include <QString>

namespace {

// The labels carry umlauts and section signs, so they are decoded as UTF-8 and must be stored that
// way in this source. The third member stays empty because a plain field has no list of choices;
// herkunft() builds the entries that do.
VariablenText text(const QString& variable, const char* label) { return {variable, QString::fromUtf8(label), {}}; }
// Variable names are plain ASCII, for which Latin-1 decoding is enough. The converted name selects
// the QString overload above, so the label is still decoded in one place and the call does not
// come back here.
VariablenText text(const char* variable, const char* label) { return text(QString::fromLatin1(variable), label); }

/// The origin choice of an entry: a state from the list, another state
/// and, for the sources, an investment fund.
VariablenText herkunft(const char* variable, bool mitFonds)
{
    // Each choice pairs a number with its text. The numbers 120 and 121 are offered for sources,
    // additions and states alike, so changing one here changes it for the three kinds of entry
    // together.
    QList<VariablenAuswahl> a = {{120, QStringLiteral("Staat aus der Liste")},
                                 {121, QStringLiteral("anderer Staat")}};
    // Of the callers in this unit only quelle() passes true. The additions and the states pass
    // false and therefore offer 120 and 121 but not 122.
    if (mitFonds)
        a.append({122, QStringLiteral("Investmentfonds")});
    return {QString::fromLatin1(variable), QStringLiteral("Herkunft"), a};
}

/// The amounts of a source that its ten tables distribute, in table order.
const char* const kQuellenTabellen[10] = {
    "Verteilung: ausländische Einkünfte",
    "Verteilung: darin enthaltene Anteile",
    "Verteilung: anzurechnende Quellensteuer",
    "Verteilung: abzuziehende Steuern nach § 34c Abs. 2 und 3 EStG",
    "Verteilung: Steuern auf Investmenterträge",
    "Verteilung: fiktive Steuern nach DBA",
    "Verteilung: positive Einkünfte nach DBA",
    "Verteilung: Verluste nach DBA",
    "Verteilung: ausländische Steuer nach DBA",
    "Verteilung: weitere Feststellungen",
};

// The list is built by a function instead of a braced list because the names of the ten tables are
// formed in a loop. It runs once, while g_quelle is being initialised.
QList<VariablenText> quelle()
{
    // The names use the three prefixes gef35a_, gef35a2_ and gef35a3_, yet they belong to one
    // list, which is filed below under the single prefix Gef0035a_. A new field of a source goes
    // here whichever of the three prefixes it has.
    QList<VariablenText> t = {
        herkunft("gef35a_HerkunftTyp", true),
        text("gef35a_Land", "Staat"),
        text("gef35a_anderesLand", "Anderer Staat"),
        text("gef35a_Fond", "Investmentfonds"),
        text("gef35a_EKArt", "Einkunftsart"),
        text("gef35a_SteuerermaessigungAbsatz", "Steuerermäßigung nach § 34c Absatz"),
        text("gef35a_AntragAufAbzugP34cGestellt", "Antrag auf Abzug nach § 34c Abs. 2 EStG gestellt"),
        text("gef35a2_EinkuenftesQuelle", "Quelle der Einkünfte"),
        text("gef35a2_auslEinkuenfte", "Ausländische Einkünfte"),
        text("gef35a2_auslEinkuenfteEnthalten", "Darin enthaltene Einkünfte"),
        text("gef35a2_anzurechnendeQuellensteuer", "Anzurechnende ausländische Quellensteuer"),
        text("gef35a2_abzuziehendeSteuernP34cA23", "Abzuziehende Steuern nach § 34c Abs. 2 und 3 EStG"),
        text("gef35a2_anabzuziehendeSteuernInvestment", "An- oder abzuziehende Steuern auf Investmenterträge"),
        text("gef35a2_fiktiveSteuernDBA", "Fiktive ausländische Steuern nach DBA"),
        text("gef35a3_hatWeitereAngaben", "Weitere Angaben"),
        text("gef35a3_DBA_posEinkuenfte", "Nach DBA steuerfreie positive Einkünfte"),
        text("gef35a3_EinkuenftParagraphNr", "Vorschrift der positiven Einkünfte"),
        text("gef35a3_DBA_NAVerluste", "Nach DBA nicht abziehbare Verluste"),
        text("gef35a3_EinkuenftParagraphNr2", "Vorschrift der Verluste"),
        text("gef35a3_auslSteuerDBA", "Ausländische Steuer nach DBA"),
        text("gef35a3_weitereFeststellungenText", "Weitere Feststellung"),
        text("gef35a3_weitereFeststellungenBetrag", "Betrag der weiteren Feststellung"),
        text("gef35a_LBText", "Herkunft"),
    };
    // The position in kQuellenTabellen is the index in the variable name: k = 0 gives
    // Gef0390_Ptr[0] with the foreign income, k = 9 gives Gef0390_Ptr[9] with the further
    // findings. Reordering the array would put labels on the wrong tables, and a longer array also
    // needs a higher loop limit.
    for (int k = 0; k < 10; ++k)
        t.append(text(QStringLiteral("Gef0390_Ptr[%1]").arg(k), kQuellenTabellen[k]));
    return t;
}

// Nothing in this unnamed namespace reads these objects by name, so their effect comes from their
// constructors during static initialisation. Removing one because it seems unreferenced would take
// its labels with it. The four pointers here lead to the sub-forms whose own fields are labelled
// under Gef0035_, Gef0036_, Gef0086_ and Gef0089_.
const VariablenTexte g_knoten(QStringLiteral("Gef0080_"),
                              {
                                  text("Gef0035_Ptr", "Ausländische Einkünfte und Steuern"),
                                  text("Gef0036_Ptr", "Hinzurechnungsbeträge nach dem AStG"),
                                  text("Gef0086_Ptr", "Steuerfreie ausländische Einkünfte nach Staaten"),
                                  text("Gef0089_Ptr", "Familienstiftung nach § 15 AStG"),
                              });

// Eight totals stand against the ten distributed amounts of a single source: the contained income
// and the further findings have no total. The loss total is spelled negEinkuenfte here, while the
// source's own field is called NAVerluste.
const VariablenTexte g_quellen(QStringLiteral("Gef0035_"),
                               {
                                   text("gef35_Einkuenfte", "Summe der ausländischen Einkünfte"),
                                   text("gef35_anzurechnendeQuellensteuer", "Summe der anzurechnenden Quellensteuer"),
                                   text("gef35_abzuziehendeSteuernP34cA23", "Summe der abzuziehenden Steuern"),
                                   text("gef35_anabzuziehendeSteuernInvestment",
                                        "Summe der Steuern auf Investmenterträge"),
                                   text("gef35_fiktiveSteuernDBA", "Summe der fiktiven Steuern nach DBA"),
                                   text("gef35_DBA_negEinkuenfte", "Summe der Verluste nach DBA"),
                                   text("gef35_DBA_posEinkuenfte", "Summe der positiven Einkünfte nach DBA"),
                                   text("gef35_DBA_auslSteuern", "Summe der ausländischen Steuern nach DBA"),
                               });

// quelle() reads kQuellenTabellen during static initialisation. That works because the array
// consists of literals and is ready before dynamic initialisation starts, so the order of the
// definitions in this unit does not matter for it.
const VariablenTexte g_quelle(QStringLiteral("Gef0035a_"), quelle());

// The creditable taxes are summed separately for paragraph 1 and paragraph 3 of section 12 AStG,
// matching the two tax fields of a single addition below.
const VariablenTexte g_hinzurechnungen(QStringLiteral("Gef0036_"),
                                       {
                                           text("gef36_SummeHinzurechnungsbetrag", "Summe der Hinzurechnungsbeträge"),
                                           text("gef36_SummeAnzurechnAuslSteuerP12A1",
                                                "Summe der Steuern nach § 12 Abs. 1 AStG"),
                                           text("gef36_SummeAnzurechnAuslSteuerP12A3",
                                                "Summe der Steuern nach § 12 Abs. 3 AStG"),
                                       });

// An addition names its state either from the list or as free text, hence the two state fields
// beside the origin choice. Its list-box text is labelled "Staat", whereas that of a source is
// labelled "Herkunft", since a source can also be a fund.
const VariablenTexte g_hinzurechnung(QStringLiteral("Gef0036a_"),
                                     {
                                         herkunft("gef36a_HerkunftTyp", false),
                                         text("gef36a_Staat", "Staat"),
                                         text("gef36a_AndererStaat", "Anderer Staat"),
                                         text("gef36a_EKArt", "Einkunftsart"),
                                         text("gef36a_Hinzurechnungsbetrag", "Hinzurechnungsbetrag"),
                                         text("gef36a_Finanzamt", "Finanzamt"),
                                         text("gef36a_Steuernummer", "Steuernummer"),
                                         text("gef36a_anzAuslSteuernP12A1",
                                              "Anzurechnende ausländische Steuern nach § 12 Abs. 1 AStG"),
                                         text("gef36a_anzAuslSteuernP12A3",
                                              "Anzurechnende ausländische Steuern nach § 12 Abs. 3 AStG"),
                                         text("gef36a_LBText", "Staat"),
                                     });

// Gef0037_Ptr leads on to the sub-form whose fields g_feststellungen labels. The path of labels
// thus runs from Gef0086_Ptr in the node through this list to the findings.
const VariablenTexte g_staaten(QStringLiteral("Gef0086_"),
                               {
                                   text("Gef0037_Ptr", "Weitere Feststellungen"),
                                   text("gef86_Summe", "Summe der steuerfreien Einkünfte"),
                                   text("gef86_VerlusteP2aa3s1", "Summe der Verluste nach § 2a Abs. 3 Satz 1 EStG"),
                                   text("gef86_GewinneP2aa3s3", "Summe der Gewinne nach § 2a Abs. 3 Satz 3 EStG"),
                                   text("gef86_EinkuenfteP2aa1", "Summe der Einkünfte nach § 2a Abs. 1 EStG"),
                               });

// Gef0590_Ptr is listed bare and with the indexes 0 to 4, and the bare text calls the slot free. A
// table put at index 5 would need an entry of its own to be named after its amount. Gef0160_Ptr[0]
// and [1] follow the order current, then extraordinary income, as the two fields for special
// receipts and expenses do.
const VariablenTexte g_staat(
    QStringLiteral("Gef0086a_"),
    {
        herkunft("gef86a_HerkunftTyp", false),
        text("gef86a_Staat", "Staat"),
        text("gef86a_AndererStaat", "Anderer Staat"),
        text("gef86a_EKArt", "Einkunftsart"),
        text("gef86a_laufendeEinkuenfte", "Laufende Einkünfte"),
        text("gef86a_SummeAuslEinkuenfte", "Summe der ausländischen Einkünfte"),
        text("gef86a_SonderEinAusLaufendeEK", "Sondereinnahmen und -ausgaben der laufenden Einkünfte"),
        text("gef86a_ausserordentlicheEinkuenfte", "Außerordentliche Einkünfte"),
        text("gef86a_SonderEinAusAusserordentlicheEK", "Sondereinnahmen und -ausgaben der außerordentlichen Einkünfte"),
        text("gef86a_Insgesamt", "Insgesamt"),
        text("gef86a_VerlusteP2aa3s1", "Verluste nach § 2a Abs. 3 Satz 1 EStG"),
        text("gef86a_GewinneP2aa3s3", "Gewinne nach § 2a Abs. 3 Satz 3 EStG"),
        text("gef86a_EinkuenfteP2aa1", "Einkünfte nach § 2a Abs. 1 EStG"),
        text("gef86a_LBText", "Staat"),
        // The slots after the five amounts hold no table; the tables of
        // older data are converted when they are loaded.
        text("Gef0590_Ptr", "Verteilung (freier Platz)"),
        text("Gef0525_Ptr", "Sondereinnahmen und -ausgaben je Beteiligten (frühere Angaben)"),
        text("Gef0590_Ptr[0]", "Verteilung: laufende Einkünfte"),
        text("Gef0590_Ptr[1]", "Verteilung: Summe der ausländischen Einkünfte"),
        text("Gef0590_Ptr[2]", "Verteilung: außerordentliche Einkünfte"),
        text("Gef0590_Ptr[3]", "Verteilung: Verluste nach § 2a Abs. 3 Satz 1 EStG"),
        text("Gef0590_Ptr[4]", "Verteilung: Gewinne nach § 2a Abs. 3 Satz 3 EStG"),
        text("Gef0160_Ptr[0]", "Sondereinnahmen und -ausgaben der laufenden Einkünfte je Beteiligten"),
        text("Gef0160_Ptr[1]", "Sondereinnahmen und -ausgaben der außerordentlichen Einkünfte je Beteiligten"),
        text("Gef0093b_Ptr", "Einkünfte nach § 2a Abs. 1 EStG"),
    });

// The dialog's three rows, each by its number.
const VariablenTexte g_feststellungen(QStringLiteral("Gef0037_"),
                                      {
                                          text("gef37_weitereFeststellungenText", "Feststellung"),
                                          text("gef37_weitereFeststellungenBetrag", "Betrag"),
                                          text("gef37_weitereFeststellungenText[0]", "Feststellung 1"),
                                          text("gef37_weitereFeststellungenBetrag[0]", "Betrag 1"),
                                          text("gef37_weitereFeststellungenText[1]", "Feststellung 2"),
                                          text("gef37_weitereFeststellungenBetrag[1]", "Betrag 2"),
                                          text("gef37_weitereFeststellungenText[2]", "Feststellung 3"),
                                          text("gef37_weitereFeststellungenBetrag[2]", "Betrag 3"),
                                      });

// Each of the three amounts is followed by the field for its number within section 2a (1): AbsNr1
// belongs to the positive current income, AbsNr2 to the positive extraordinary income and AbsNr3
// to the negative income. The digit in the name is the amount's place in this order, not the
// number entered.
const VariablenTexte g_p2a(QStringLiteral("Gef0093b_"),
                           {
                               text("gef93b_Insgesamt", "Insgesamt"),
                               text("gef93b_posLaufendeEinkuenfte", "Positive Einkünfte aus laufenden Einkünften"),
                               text("gef93b_AbsNr1", "Nummer des § 2a Abs. 1 EStG (laufende Einkünfte)"),
                               text("gef93b_posausserordentlicheEinkuenfte",
                                    "Positive Einkünfte aus außerordentlichen Einkünften"),
                               text("gef93b_AbsNr2", "Nummer des § 2a Abs. 1 EStG (außerordentliche Einkünfte)"),
                               text("gef93b_negEinkuenfte",
                                    "Nicht enthaltene negative Einkünfte aus laufenden Einkünften"),
                               text("gef93b_AbsNr3", "Nummer des § 2a Abs. 1 EStG (negative Einkünfte)"),
                           });

// The foundation has a single state field without the origin choice or a field for another state,
// unlike the additions and states above. Its two tax amounts keep the same split between paragraph
// 1 and paragraph 3 of section 12 AStG.
const VariablenTexte g_stiftung(QStringLiteral("Gef0089_"),
                                {
                                    text("gef89_Bezeichnung", "Bezeichnung der Familienstiftung"),
                                    text("gef89_Staat", "Staat"),
                                    text("gef89_Finanzamt", "Finanzamt"),
                                    text("gef89_Steuernummer", "Steuernummer"),
                                    text("gef89_Einkuenfte", "Einkünfte"),
                                    text("gef89_anzSteuern", "Anzurechnende ausländische Steuern nach § 12 Abs. 1 AStG"),
                                    text("gef89_anzSteuernAbs3",
                                         "Anzurechnende ausländische Steuern nach § 12 Abs. 3 AStG"),
                                });

} // namespace

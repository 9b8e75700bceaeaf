// The texts a person reads in the dialogs of the sub-forms of a profit
// income kind: trade tax and controlled company, sale gains, further
// findings, partial income and § 8b, findings rows, merchant shipping, the
// per-partner item amounts and the remuneration, profit and sale tables.

#include "gefvartexthilfe.h"
#include "vartexte.h"

#include <QList>
#include <QString>

namespace {

// The variable name is read as Latin-1, which suffices for its plain letters, digits and brackets,
// while the label needs UTF-8 for umlauts and the paragraph sign. The entry has no group until
// gruppe gives it one.
VariablenText text(const char* variable, const char* label)
{
    return {QString::fromLatin1(variable), QString::fromUtf8(label), {}};
}

// Works on its own copy of the list, so the caller's list keeps its entries unchanged. A group
// already set would be replaced, and the order of the texts stays as given. An empty list comes
// back empty.
QList<VariablenText> gruppe(const char* titel, QList<VariablenText> texte)
{
    for (VariablenText& t : texte)
        t.gruppe = QString::fromUtf8(titel);
    return texte;
}

// Appends the lists in the order given and does not look for duplicates, so a variable named in
// two parts would be in the result twice. A part that did not go through gruppe keeps its empty
// group, which the tables below use for entries shown in the navigation. For Gef0045_ the parts of
// 3, 10 and 3 texts give 16.
QList<VariablenText> zusammen(std::initializer_list<QList<VariablenText>> teile)
{
    QList<VariablenText> alle;
    for (const QList<VariablenText>& t : teile)
        alle += t;
    return alle;
}

// In the first group the ending 1 marks the company's own amounts and 2 those from participations.
// Gef0290_Ptr[0] to [3] follow the order of these four fields, and [4] belongs to the income under
// § 34 Abs. 2; a change in the order of the pointers therefore needs the labels moved as well.
// Gef0044_Ptr has the same label as gef43_veraeusserungsgewinne, and just the group tells the
// reader whether the amount or the sub-form is meant.
const VariablenTexte g_gef0043(
    QStringLiteral("Gef0043_"),
    zusammen({
        gruppe("Gewerbesteuer-Messbetrag",
               {
                   text("gef43_gewerbesteuermessbetrag1", "Gewerbesteuer-Messbetrag der Gesellschaft"),
                   text("gef43_tatsaechlicheGewerbesteuer1", "Tatsächlicher Gewerbesteuer-Messbetrag der Gesellschaft"),
                   text("gef43_gewerbesteuermessbetrag2", "Anteiliger Gewerbesteuer-Messbetrag aus Beteiligungen"),
                   text("gef43_tatsaechlicheGewerbesteuer2", "Tatsächlicher Gewerbesteuer-Messbetrag aus Beteiligungen"),
               }),
        gruppe("Organgesellschaft",
               {
                   text("gef43_hatOrgangesellschaft", "Die Gesellschaft hat eine Organgesellschaft"),
                   text("gef43_zuzurechnendes_EK_Organgesellschaft", "Zuzurechnendes Einkommen der Organgesellschaft"),
                   text("gef43_Organeinkommen_nach_HEV", "Anteil am Organeinkommen nach Teileinkünfteverfahren"),
                   text("gef43_Organeinkommen", "Anteil am Organeinkommen nach Anwendung des § 15a EStG"),
                   text("gef43_EndeWJOrgangesellschaft", "Ende des Wirtschaftsjahres der Organgesellschaft"),
               }),
        gruppe("Weitere Beträge",
               {
                   text("gef43_veraeusserungsgewinne", "Veräußerungs- und Aufgabegewinne"),
                   text("gef43_tarifbeguenstigte_einkunft", "Einkünfte nach § 34 Abs. 2 EStG (z.B. Entschädigungen)"),
                   text("gef43_GewinneHandelsschiffe", "Gewinn aus dem Betrieb von Handelsschiffen"),
               }),
        gruppe("Einzelne Angaben",
               {
                   text("Gef0044_Ptr", "Veräußerungs- und Aufgabegewinne"),
                   text("Gef0045_Ptr", "Weitere Feststellungen"),
                   text("Gef0049_Ptr", "Betrieb von Handelsschiffen (§ 5a EStG)"),
                   text("Gef0290_Ptr[0]", "Verteilung des Gewerbesteuer-Messbetrags der Gesellschaft"),
                   text("Gef0290_Ptr[1]", "Verteilung des tatsächlichen Messbetrags der Gesellschaft"),
                   text("Gef0290_Ptr[2]", "Verteilung des Messbetrags aus Beteiligungen"),
                   text("Gef0290_Ptr[3]", "Verteilung des tatsächlichen Messbetrags aus Beteiligungen"),
                   text("Gef0290_Ptr[4]", "Verteilung der Einkünfte nach § 34 Abs. 2 EStG"),
               }),
    }));

// The three distributions do not follow the field order throughout: Gef0291_Ptr[0] and [1] belong
// to the first two fields, but [2] to the last one, the part subject to trade tax. The subtotal
// and the three corrections between them have no distribution text. The label "davon
// gewerbesteuerpflichtig" refers to the entry before it and says little without it. The last part
// is a bare list and so has no group.
const VariablenTexte g_gef0044(
    QStringLiteral("Gef0044_"),
    zusammen({
        gruppe("Veräußerungs- und Aufgabegewinne",
               {
                   text("gef44_AnfangVAGewinne", "Gewinn aus dem Gesamthandsvermögen"),
                   text("gef44_Veraeusserungsgewinn5a", "Veräußerungsgewinn neben dem Gewinn nach § 5a EStG"),
                   text("gef44_ZwiSum", "Zwischensumme"),
                   text("gef44_nachHVoderSteuerfrei", "Steuerfreier Teil (Teileinkünfteverfahren, § 8b KStG)"),
                   text("gef44_KorrekturP15a", "Korrekturbetrag nach § 15a EStG"),
                   text("gef44_KorrekturP15b", "Korrekturbetrag nach § 15b EStG"),
                   text("gef44_KorrekturP15Abs4", "Korrekturbetrag nach § 15 Abs. 4 EStG"),
                   text("gef44_anzusetzendeVAGewinne", "Anzusetzende Veräußerungs- und Aufgabegewinne"),
                   text("gef44_davonGewSteuerVAGewinne", "davon gewerbesteuerpflichtig"),
               }),
        gruppe("Einzelne Angaben",
               {
                   text("Gef0152_Ptr", "Ergänzungs- und Sonderbilanzen je Beteiligten"),
                   text("Gef0046_Ptr", "Teileinkünfteverfahren und § 8b KStG"),
                   text("Gef0291_Ptr[0]", "Verteilung des Gewinns aus dem Gesamthandsvermögen"),
                   text("Gef0291_Ptr[1]", "Verteilung des Veräußerungsgewinns neben § 5a EStG"),
                   text("Gef0291_Ptr[2]", "Verteilung des gewerbesteuerpflichtigen Gewinns"),
               }),
        // The sale table the form lays itself, shown in the navigation.
        {text("Gef0022_Ptr", "Veräußerungen je Beteiligten (Tabelle 5)")},
    }));

// The fields zeile1 to zeile3 each belong to the amount that follows, and the word in brackets is
// what keeps the three labels apart. Gef0292_Ptr[0] to [2] match the three fields of the first
// group in their order. Of the free findings, index 0 alone has texts here, one for the wording
// and one for its amount; a further index would need its own pair.
const VariablenTexte g_gef0045(
    QStringLiteral("Gef0045_"),
    zusammen({
        gruppe("Veräußerungsgewinne und stille Reserven",
               {
                   text("gef45_veraeusserungsgewinn", "Nach § 6b EStG übertragener Veräußerungsgewinn"),
                   text("gef45_stille_reserven", "Andere nicht versteuerte stille Reserven"),
                   text("gef45_uebertragener_gewinn", "Übertragener Gewinn in Betriebsvermögen Beteiligter"),
               }),
        gruppe("Weitere Feststellungen",
               {
                   text("gef45_zeile1", "Zeile (Tierzucht)"),
                   text("gef45_gewinn_tierzucht", "Gewinne / Verluste gewerblicher Tierzucht"),
                   text("gef45_zeile2", "Zeile (Termingeschäfte)"),
                   text("gef45_gewinn_termingeschaeft", "Gewinne / Verluste gewerblicher Termingeschäfte"),
                   text("gef45_zeile3", "Zeile (REIT)"),
                   text("gef45_gewinn_reit", "In Anlage FE enthaltene Anteile an einer REIT-AG / Vor-REIT"),
                   text("gef45_KapitalkontoEndeWJ", "Steuerliches Kapitalkonto am Ende des Wirtschaftsjahres"),
                   text("gef45_gewinn_steuerbilanz", "Steuerbilanzgewinne einschl. Sonder- und Ergänzungsbilanzen"),
                   text("gef45_weitereFeststellungenText[0]", "Weitere Feststellung"),
                   text("gef45_weitereFeststellungenBetrag[0]", "Betrag der weiteren Feststellung"),
               }),
        gruppe("Einzelne Angaben",
               {
                   text("Gef0292_Ptr[0]", "Verteilung des übertragenen Veräußerungsgewinns"),
                   text("Gef0292_Ptr[1]", "Verteilung der stillen Reserven"),
                   text("Gef0292_Ptr[2]", "Verteilung des übertragenen Gewinns"),
               }),
    }));

// The four arrays share one scheme: index 0 is the total, 1 the part distributed by the key, 2 the
// part that deviates from it. The switch for the deviating part stands between 1 and 2.
// gef46_manHEV and gef46_manP8b have the same label and are told apart by their group; these two
// are also the switches Gef0046::postEdit reacts to. Labels with "bzw." cover both uses of the
// form, for current income and for sale gains. The texts of Gef0024_Ptr[0] and [1] have
// counterparts in the table for the sale gains, so a change of wording concerns both.
const VariablenTexte g_gef0046(
    QStringLiteral("Gef0046_"),
    zusammen({
        gruppe("Teileinkünfte",
               {
                   text("gef46_VAGewinneHEV[0]", "Teileinkünfte insgesamt"),
                   text("gef46_VAGewinneHEV[1]", "davon nach dem Schlüssel zu verteilen"),
                   text("gef46_manHEV", "Ein Teil wird abweichend vom Schlüssel verteilt"),
                   text("gef46_VAGewinneHEV[2]", "davon abweichend vom Schlüssel zu verteilen"),
                   text("gef46_VAGewinne50P[0]", "Steuerfreier Teil (40 %) insgesamt"),
                   text("gef46_VAGewinne50P[1]", "Steuerfreier Teil nach dem Schlüssel"),
                   text("gef46_VAGewinne50P[2]", "Steuerfreier Teil abweichend vom Schlüssel"),
               }),
        gruppe("Einkünfte nach § 8b KStG",
               {
                   text("gef46_VAGewinneP8b[0]", "Einkünfte nach § 8b KStG insgesamt"),
                   text("gef46_VAGewinneP8b[1]", "davon nach dem Schlüssel zu verteilen"),
                   text("gef46_manP8b", "Ein Teil wird abweichend vom Schlüssel verteilt"),
                   text("gef46_VAGewinneP8b[2]", "davon abweichend vom Schlüssel zu verteilen"),
                   text("gef46_VAGewinneP8bBA[0]", "Pauschaler Betriebsausgabenabzug insgesamt"),
                   text("gef46_VAGewinneP8bBA[1]", "davon Abzug nach dem Schlüssel zu verteilen"),
                   text("gef46_manP8bBA", "Ein Teil des Abzugs wird abweichend vom Schlüssel verteilt"),
                   text("gef46_VAGewinneP8bBA[2]", "davon Abzug abweichend vom Schlüssel zu verteilen"),
               }),
        gruppe("Summen",
               {
                   text("gef46_Buchwertabgaenge", "Teileinkünfte aus Ergänzungsbilanzen bzw. Buchwertabgängen"),
                   text("gef46_Sonderbilanzen", "Teileinkünfte aus Sonderbilanzen bzw. Veräußerungsgewinnen"),
                   text("gef46_InsgesamtEinkunft", "Einkünfte insgesamt"),
                   text("gef46_InsgesamtSteuerfrei", "Steuerfreie Einkünfte insgesamt"),
                   text("gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften",
                        "Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften"),
               }),
        gruppe("Einzelne Angaben",
               {
                   text("Gef0191_Ptr", "Abweichende Verteilung der Teileinkünfte"),
                   text("Gef0193_Ptr", "Abweichende Verteilung der Teileinkünfte aus Veräußerung"),
                   text("Gef0192_Ptr", "Abweichende Verteilung der Einkünfte nach § 8b KStG"),
                   text("Gef0194_Ptr", "Abweichende Verteilung der Einkünfte nach § 8b KStG aus Veräußerung"),
                   text("Gef0090_Ptr[2]", "Abweichende Verteilung einer Einkunft"),
                   text("Gef0134_Ptr", "Teileinkünfte aus Ergänzungsbilanzen je Beteiligten"),
                   text("Gef0144_Ptr", "Teileinkünfte aus Buchwertabgängen je Beteiligten"),
                   text("Gef0135_Ptr", "Teileinkünfte aus Sonderbilanzen je Beteiligten"),
                   text("Gef0145_Ptr", "Teileinkünfte aus Veräußerungsgewinnen je Beteiligten"),
               }),
        // The item tables and the distributions of older data, shown in the
        // navigation.
        {
            text("Gef0024_Ptr[0]", "Gewinne je Beteiligten: Teileinkünfte und § 8b KStG"),
            text("Gef0024_Ptr[1]", "Gewinne aus Sonderbetriebseinnahmen je Beteiligten: Teileinkünfte und § 8b KStG"),
            text("Gef0090_Ptr[0]", "Abweichende Verteilung der Teileinkünfte (frühere Angaben)"),
            text("Gef0090_Ptr[1]", "Abweichende Verteilung der Einkünfte nach § 8b KStG (frühere Angaben)"),
        },
    }));

// Under the sale gains the item tables hold the tax-free disposals and
// sale gains.
const VariablenTexte g_gef0046va(
    QStringLiteral("Gef0046_/VA"),
    {
        text("Gef0024_Ptr[0]", "Steuerfreie Buchwertabgänge je Beteiligten: Teileinkünfte und § 8b KStG"),
        text("Gef0024_Ptr[1]", "Steuerfreie Veräußerungsgewinne je Beteiligten: Teileinkünfte und § 8b KStG"),
    });

// Three pairs of wording and amount, numbered from 1 for the reader while the keys count from 0:
// weitereFeststellungenText[2] is "Feststellung 3" and its amount "Betrag 3". The list is handed
// over directly, without zusammen, because it has no groups.
const VariablenTexte g_gef0047(QStringLiteral("Gef0047_"),
                               {
                                   text("gef47_weitereFeststellungenText[0]", "Feststellung 1"),
                                   text("gef47_weitereFeststellungenBetrag[0]", "Betrag 1"),
                                   text("gef47_weitereFeststellungenText[1]", "Feststellung 2"),
                                   text("gef47_weitereFeststellungenBetrag[1]", "Betrag 2"),
                                   text("gef47_weitereFeststellungenText[2]", "Feststellung 3"),
                                   text("gef47_weitereFeststellungenBetrag[2]", "Betrag 3"),
                               });

// The keys keep the variables' own spelling, also where the label differs:
// gef49_Bereederungsentgeld ends in d, its label "Bereederungsentgelt" in t. Changing the key to
// match the label would leave the text under a name the variable does not have.
const VariablenTexte g_gef0049(QStringLiteral("Gef0049_"),
                               {
                                   text("gef49_GewinnP4aA1", "Gewinn aus dem Betrieb von Handelsschiffen"),
                                   text("gef49_VerguetungP5aA4aS3", "Hinzuzurechnende Vergütung"),
                                   text("gef49_Bereederungsentgeld", "Bereederungsentgelt"),
                                   text("gef49_SonstHinzurechnung", "Sonstige Hinzurechnungen"),
                                   text("gef49_laufenderGewinn", "Laufender Gewinn"),
                                   text("gef49_HinzurechnungenP5aA45", "Weitere Hinzurechnungen"),
                               });

// Betrag50P is the one field here that the dialog works out, so it comes from gefBerechnet with a
// sentence on how it is found: 100.01 gives 40.004 and is shown as 40.01. The 40 % stands in the
// label, in that sentence and as the factor 4.0 / 10.0 in Gef0024::zeigeBeteiligten, and the three
// have to agree. BetragPauschBA is an entry here, but a computed part in the agriculture table
// below. That table renames six of these fields; it has no text for the list and none for
// BetragHEV, which the dialog does not add for agriculture.
const VariablenTexte g_gef0024(QStringLiteral("Gef0024_"),
                               {
                                   text("ListBox1", "Beteiligte"),
                                   text("gef24_Anteil", "Betrag des Beteiligten"),
                                   text("gef24_BetragHEV", "Betrag nach Teileinkünfteverfahren"),
                                   gefBerechnet("gef24_Betrag50P", "davon steuerfrei (40 %)",
                                                "Er ist 40 % des Betrags nach dem Teileinkünfteverfahren, auf "
                                                "volle Cent aufgerundet."),
                                   text("gef24_BetragP8B", "Betrag nach § 8b KStG"),
                                   text("gef24_BetragPauschBA", "Pauschaler Betriebsausgabenabzug"),
                                   text("gef24_Insgesamt", "Summe"),
                                   text("gef24_Insgesamt2", "Summe § 8b KStG"),
                               });

// Agriculture's receipts and expenses: one amount per financial year and
// its part of the tax year, worked out by the financial year's time share.
const VariablenTexte g_gef0024lf(
    QStringLiteral("Gef0024_/LF"),
    {
        text("gef24_Anteil", "Betrag des Beteiligten (Wirtschaftsjahr, das im Steuerjahr endet)"),
        gefBerechnet("gef24_Betrag50P", "davon im Steuerjahr anzusetzen (endendes Wirtschaftsjahr)",
                     "Er ist der Teil des Betrags des Wirtschaftsjahres, das im Steuerjahr endet, der nach "
                     "Monaten auf das Steuerjahr entfällt."),
        text("gef24_BetragP8B", "Betrag des Beteiligten (Wirtschaftsjahr, das im Steuerjahr beginnt)"),
        gefBerechnet("gef24_BetragPauschBA", "davon im Steuerjahr anzusetzen (beginnendes Wirtschaftsjahr)",
                     "Er ist der Teil des Betrags des Wirtschaftsjahres, das im Steuerjahr beginnt, der nach "
                     "Monaten auf das Steuerjahr entfällt."),
        text("gef24_Insgesamt", "Im Steuerjahr anzusetzen"),
        text("gef24_Insgesamt2", "Summe der im Steuerjahr anzusetzenden Beträge"),
    });

// The two "davon" texts name the tax-year parts that Gef0022::zeigeBeteiligten fills in its
// agriculture branch, each for the amount before it. ZVA is the date for the whole share, edited
// under 104 and kept in slot 0 of the partner dates; ZVA2 is the one for a part of the share,
// under 105 and in slot 1. Swapping the two labels would make users enter the dates into the wrong
// slot. One set of texts serves all the tables, which is why the amounts are named so generally.
const VariablenTexte g_gef0022(QStringLiteral("Gef0022_"),
                               {
                                   text("ListBox1", "Beteiligte"),
                                   text("gef22_Betrag", "Betrag des Beteiligten"),
                                   text("gef22_BetragAnteil", "davon im Steuerjahr anzusetzen"),
                                   text("gef22_Betrag2", "Zweiter Betrag des Beteiligten"),
                                   text("gef22_Betrag2Anteil", "davon im Steuerjahr anzusetzen (zweiter Betrag)"),
                                   text("gef22_ZVA", "Zeitpunkt der Veräußerung des ganzen Anteils"),
                                   text("gef22_ZVA2", "Zeitpunkt der Veräußerung eines Teilanteils"),
                                   text("gef22_Insgesamt", "Summe"),
                                   text("gef22_Insgesamt2", "Summe der zweiten Beträge"),
                               });

} // namespace

// The texts of the dialogs of other income, creditable taxes, the donations
// and the pensions and permanent burdens, and the kinds of a pension entry.

#include "gefvartexthilfe.h"
#include "vartexte.h"

namespace {

// The last member, the list of choices, stays empty; a field with choices, like gefsa4a_Art below,
// is written out in full instead. The labels are read as UTF-8 because they contain umlauts.
VariablenText text(const QString& variable, const char* label) { return {variable, QString::fromUtf8(label), {}}; }
// Lets the tables below use plain literals for names; the QString form is needed where a name is
// composed, as in spendenTexte.
VariablenText text(const char* variable, const char* label) { return text(QString::fromLatin1(variable), label); }

// The first argument is the class name and the names in the list are those of its variables. A
// variable that is renamed in its class has to be renamed here as well, since the link between the
// two is just the string.
const VariablenTexte g_gef0071(QStringLiteral("Gef0071_"),
                               {
                                   text("Spe0000_Ptr", "Private Veräußerungsgeschäfte"),
                                   text("Le0001_Ptr", "Sonstige Leistungen"),
                                   text("gef71_privateVeraeusserungsgewinne",
                                        "Einkünfte aus privaten Veräußerungsgeschäften"),
                                   text("gef71_SonstigeLeistungen", "Einkünfte aus sonstigen Leistungen"),
                               });

// The table data share one label that lists the column headings in order; the four separate
// amounts after it are additions to those columns.
const VariablenTexte g_gef0005(QStringLiteral("Gef0005_"),
                               {
                                   text("gef5_tabellenDaten",
                                        "Kapitalertragsteuer, Kirchensteuer zur Kapitalertragsteuer, ausländische "
                                        "Quellensteuer (ZIV), Solidaritätszuschlag, Erläuterung"),
                                   text("gef5_Kapi", "Weitere Kapitalertragsteuer"),
                                   text("gef5_Kir2Kap", "Weitere Kirchensteuer zur Kapitalertragsteuer"),
                                   text("gef5_Soli", "Weiterer Solidaritätszuschlag"),
                                   text("gef5_ZIVQSt", "Weitere ausländische Quellensteuer (ZIV)"),
                               });

// Each kind of donation has a distribution link and an amount that carry the same label, so the
// pairs are generated from two parallel arrays instead of being written twice.
QList<VariablenText> spendenTexte()
{
    // The position is the slot number of the distribution link. Both arrays must keep the same
    // order and length, or an amount gets the label of another kind.
    static const char* const arten[7] = {
        "Zuwendungen für steuerbegünstigte Zwecke",
        "davon an Empfänger in anderen EU-Staaten",
        "Zuwendungen an politische Parteien",
        "Zuwendungen an unabhängige Wählervereinigungen",
        "Zuwendungen in den Vermögensstock einer Stiftung",
        "davon an Empfänger in anderen EU-Staaten (Vermögensstock)",
        "Summe der gesamten Umsätze, Löhne und Gehälter",
    };
    static const char* const betraege[7] = {
        "gef6_FoerderungSteuerZweck", "gef6_FoerderungSteuerZweckAnteilEU", "gef6_politParteien",
        "gef6_unabhWaehlervereine",   "gef6_Vermoegensstock",               "gef6_VermoegensstockAnteilEU",
        "gef6_SummegesUE",
    };
    // The slots after the seven kinds hold no table.
    QList<VariablenText> t{text("Gef0690_Ptr", "Verteilung (freier Platz)")};
    // For k = 2 this adds Gef0690_Ptr[2] and gef6_politParteien, both labelled as donations to
    // political parties. Seven rounds add 14 texts to the one already there, 15 in all.
    for (int k = 0; k < 7; ++k) {
        t.append(text(QStringLiteral("Gef0690_Ptr[%1]").arg(k), arten[k]));
        t.append(text(betraege[k], arten[k]));
    }
    return t;
}

const VariablenTexte g_gef0006(QStringLiteral("Gef0006_"), spendenTexte());

// The four links carry the labels of the four donation amounts. The sub-amounts of the later kinds
// name their kind in brackets, because the same wording would otherwise appear several times;
// those without brackets belong to the first kind.
const VariablenTexte g_gef0006eu(
    QStringLiteral("Gef0006EU_"),
    {
        text("Sa0016_Ptr[0]", "Zuwendungen für steuerbegünstigte Zwecke"),
        text("Sa0016_Ptr[1]", "Zuwendungen an politische Parteien"),
        text("Sa0016_Ptr[2]", "Zuwendungen an unabhängige Wählervereinigungen"),
        text("Sa0016_Ptr[3]", "Zuwendungen in den Vermögensstock einer Stiftung"),
        text("gef6EU_FoerderungSteuerZweck", "Zuwendungen für steuerbegünstigte Zwecke"),
        text("gef6EU_FoerderungSteuerZweckUebermittelt", "davon elektronisch übermittelt"),
        text("gef6EU_FoerderungSteuerZweckDavonEUAusland", "davon an Empfänger in anderen EU-Staaten"),
        text("gef6EU_politParteien", "Zuwendungen an politische Parteien"),
        text("gef6EU_politParteienUebermittelt", "davon elektronisch übermittelt (Parteien)"),
        text("gef6EU_unabhWaehlervereine", "Zuwendungen an unabhängige Wählervereinigungen"),
        text("gef6EU_unabhWaehlervereineUebermittelt", "davon elektronisch übermittelt (Wählervereinigungen)"),
        text("gef6EU_Vermoegensstock", "Zuwendungen in den Vermögensstock einer Stiftung"),
        text("gef6EU_VermoegensstockUebermittelt", "davon elektronisch übermittelt (Vermögensstock)"),
        text("gef6EU_VermoegensstockDavonEUAusland", "davon an Empfänger in anderen EU-Staaten (Vermögensstock)"),
        text("gef6EU_SummegesUE", "Summe der gesamten Umsätze, Löhne und Gehälter"),
    });

// Besides the list itself, these are the three entry variables that the constructor of GefSa04_
// registers as its sort columns, so the headings belong to the holder and not to the entry. The
// two totals have no text here, since summenText labels them itself.
const VariablenTexte g_gefsa04(QStringLiteral("GefSa04_"),
                               {
                                   text("GefSa04a_Arr", "Renten und dauernde Lasten"),
                                   text("gefsa4a_ArtString", "Art"),
                                   text("gefsa4a_Rechtsgrund", "Rechtsgrund"),
                                   text("gefsa4a_Ansetzbar", "Abziehbarer Betrag"),
                               });

// The choices 1 and 2 must match RENTE and DAUERNDE_LAST in GefSa04a_::Art; 0, no kind, is not
// offered. The list type is spelled out because a bare brace list cannot stand on the left of the
// plus sign. The internal values, such as the variant and the split amounts, get no text.
const VariablenTexte g_gefsa04a(
    QStringLiteral("GefSa04a_"),
    QList<VariablenText>{text("Gef0391_Ptr", "Verteilung auf die Beteiligten"),
                         // The column of the list of pensions and permanent burdens.
                         text("gefsa4a_ArtString", "Art")}
        + gefGruppe("Vertrag",
                    {
                        {QStringLiteral("gefsa4a_Art"),
                         QStringLiteral("Rente oder dauernde Last"),
                         {{1, QStringLiteral("Rente")}, {2, QStringLiteral("Dauernde Last")}}},
                        text("gefsa4a_Rechtsgrund", "Rechtsgrund"),
                        text("gefsa4a_Vertragsdatum", "Datum des Vertrags"),
                    })
        + gefGruppe("Zahlungen", {
                                     text("gefsa4a_Zahlungen", "Geleistete Zahlungen"),
                                     text("gefsa4a_Ertragsanteil", "Ertragsanteil in %"),
                                     text("gefsa4a_Ansetzbar", "Abziehbarer Betrag"),
                                 }));

} // namespace

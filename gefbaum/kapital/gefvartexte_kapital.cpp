// The texts of the capital-income dialogs: the list of sources, a source and
// its family-foundation view, the four categories with their tables'
// buttons, the withholding taxes by country and the kind node.

#include "gefkvkategorie.h"
#include "vartexte.h"

namespace {

// Builds one entry: the variable's name, its label and, if given, the group it is shown under. The
// labels are plain char literals with umlauts, so they must pass through fromUtf8; reading them as
// Latin-1 would garble them.
VariablenText text(const QString& variable, const char* label, const char* gruppe = nullptr)
{
    VariablenText t{variable, QString::fromUtf8(label), {}};
    // With a null gruppe the entry keeps the group it was initialised with.
    if (gruppe)
        t.gruppe = QString::fromUtf8(gruppe);
    return t;
}

/// The category labels in the order of each class's categories.
const char* const kKv11[5] = {"Kapitalerträge (Steuerbescheinigungen)",
                              "darin enthaltene Gewinne aus Aktienveräußerungen", "Ersatzbemessungsgrundlage",
                              "Nicht ausgeglichene Verluste ohne Verluste aus der Veräußerung von Aktien",
                              "Nicht ausgeglichene Verluste aus der Veräußerung von Aktien"};
// The position is the key: melde() pairs labels[k] with category k + 1, so inserting or moving a
// label shifts the texts of the categories behind it.
const char* const kKv12[7] = {"Inländische Kapitalerträge",
                              "Ausländische Kapitalerträge",
                              "darin enthaltene Gewinne/Verluste aus Aktienveräußerungen",
                              "darin enthaltene Verluste ohne Aktienveräußerungen",
                              "darin enthaltene Verluste aus Aktienveräußerungen",
                              "Gewinn bei der Veräußerung des Gesellschaftsanteils durch einzelne Gesellschafter",
                              "darin enthaltene Gewinne / Verluste aus Aktienveräußerungen"};
// The Hinzurechnungsbeträge come first here although their income code (281070000) is the highest
// of the three; do not sort this list by code.
const char* const kKv13[3] = {"Lfd. Einkünfte aus Hinzurechnungsbeträgen",
                              "Lfd. Einkünfte aus sonstigen Kapitalforderungen",
                              "Gewinn aus der Veräußerung oder Einlösung von Wirtschaftsgütern"};
// The same three taxes appear at the start and the end of the list; only the wording
// "Anzurechnende" tells them apart.
const char* const kKv14[9] = {"Kapitalertragsteuer",
                              "Solidaritätszuschlag",
                              "Kirchensteuer zur Kapitalertragsteuer",
                              "Angerechnete ausländische Steuern",
                              "Anrechenbare noch nicht angerechnete ausländische Steuern",
                              "Fiktive ausländische Quellensteuern",
                              "Anzurechnende Kapitalertragsteuer",
                              "Anzurechnender Solidaritätszuschlag",
                              "Anzurechnende Kirchensteuer"};

// Joins the class's prefix and the bare name from its record, so "gefkv11_" and "Erlaeuterung"
// give "gefkv11_Erlaeuterung".
QString feld(const GefKvKategorieArt& a, const char* rest) { return QLatin1String(a.praefix) + QLatin1String(rest); }

/// A category's texts: each table button and amount by its category's label.
void melde(const GefKvKategorieArt& a, const char* const* labels)
{
    // The slots after the categories hold no table.
    QList<VariablenText> t{{QLatin1String(a.tabelle) + QStringLiteral("_Ptr"), QStringLiteral("Verteilung (freier Platz)"), {}}};
    // The index in the link name counts from 0: category 1 of GefKv11_ is "Gef0493_Ptr[0]". The
    // label array must hold at least a.anzahl entries.
    for (int k = 0; k < a.anzahl; ++k) {
        // Each category's table button names its amount.
        t.append({QStringLiteral("%1_Ptr[%2]").arg(QLatin1String(a.tabelle)).arg(k),
                  QStringLiteral("Verteilung: ") + QString::fromUtf8(labels[k]),
                  {}});
        // Entry 0 decides for the whole class. The verteilung array has five places while betrag
        // has nine, so a class with more than five categories must leave it empty and take its
        // names from betrag.
        const QString betrag = feld(a, a.verteilung[0] ? a.verteilung[k] : a.betrag[k]);
        t.append(text(betrag, labels[k]));
        // The same test as mitKorrektur(). For such a class the text above went to the distributed
        // amount, so the certificate amount still needs its own entry and gets the same label.
        if (a.flagge[0]) {
            t.append(text(feld(a, a.betrag[k]), labels[k]));
            t.append(text(feld(a, a.flagge[k]), "Abweichender Betrag"));
            t.append(text(feld(a, a.korrigiert[k]), "Korrigierter Betrag"));
        }
    }
    VariablenTexte(QLatin1String(a.klassenname), t);
}

// Enters the texts of all classes of the capital-income dialogs. The result is always true and
// exists only so that a constant can be initialised with the call.
bool registriere()
{
    // Each record must go with its own label array, since melde() takes the number of labels from
    // the record.
    melde(GefKv11_::ART, kKv11);
    melde(GefKv12_::ART, kKv12);
    melde(GefKv13_::ART, kKv13);
    melde(GefKv14_::ART, kKv14);
    // Values outside the category arrays are not reached by melde(), so the classes that have some
    // are named a second time here, which relies on a later call adding to the earlier one.
    VariablenTexte(QStringLiteral("GefKv11_"), {text(QStringLiteral("gefkv11_Erlaeuterung"), "Erläuterungen"),
                                                text(QStringLiteral("gefkv11_Sparerpauschbetrag"),
                                                     "Sparer-Pauschbetrag")});
    VariablenTexte(QStringLiteral("GefKv12_"),
                   {text(QStringLiteral("gefkv12_VeraeusserungBeteiligter"), "Veräußernder Gesellschafter"),
                    text(QStringLiteral("gefkv12_VeraeusserungFinanzamt"), "Finanzamt des Veräußerers"),
                    text(QStringLiteral("gefkv12_VeraeusserungSteuernummer"), "Steuernummer des Veräußerers")});
    VariablenTexte(QStringLiteral("GefKv14_"),
                   {text(QStringLiteral("GefKv07_Ptr"), "Quellensteuern nach der ZIV je Staat"),
                    text(QStringLiteral("gefkv14_ZIV"), "Summe der Quellensteuern nach der ZIV")});
    // The state (column 0) is chosen from the host's list of states, which
    // the dialog adds.
    VariablenText staaten = text(QStringLiteral("gefkv7_TableData"), "Quellensteuern nach der ZIV je Staat");
    staaten.auswahlSpalte = 0;
    // The variable's prefix is gefkv7_, without the zero of the class name, so it cannot be
    // derived from that name.
    VariablenTexte(QStringLiteral("GefKv07_"), {staaten});

    // One list serves the source and its family-foundation view, whose variables share the prefix
    // gefkv3a_; a changed label therefore changes in both. The names are lookup keys and must keep
    // their spelling, "anzAuslSteur" included.
    const QList<VariablenText> quelle = {
        text(QStringLiteral("GefKv11_Ptr"), "Kapitalerträge, die dem Steuerabzug unterliegen"),
        text(QStringLiteral("GefKv12_Ptr"), "Kapitalerträge, die nicht dem Steuerabzug unterliegen"),
        text(QStringLiteral("GefKv13_Ptr"), "Kapitalerträge, die der tariflichen Einkommensteuer unterliegen"),
        text(QStringLiteral("GefKv14_Ptr"), "Steuerabzugsbeträge und anrechenbare Steuern"),
        text(QStringLiteral("GefKv03a6_Ptr"), "Familienstiftung"),
        text(QStringLiteral("gefkv3a_Bezeichnung"), "Bezeichnung (Bank, Fonds, Schuldner)"),
        text(QStringLiteral("gefkv3a_FamStiftBezeichnung"), "Bezeichnung der Familienstiftung", "Familienstiftung"),
        text(QStringLiteral("gefkv3a_Finanzamt"), "Finanzamt", "Familienstiftung"),
        text(QStringLiteral("gefkv3a_Steuernummer"), "Steuernummer", "Familienstiftung"),
        text(QStringLiteral("gefkv3a_EinkuenfteNichtEKS"), "Einkünfte, die nicht der Abgeltungsteuer unterliegen",
             "Familienstiftung"),
        text(QStringLiteral("gefkv3a_anzAuslSteur"), "Anzurechnende ausländische Steuern", "Familienstiftung"),
        text(QStringLiteral("gefkv3a_EinkuenfteMitEKS"), "Einkünfte, die der Abgeltungsteuer unterliegen",
             "Familienstiftung"),
    };
    VariablenTexte(QStringLiteral("GefKv03a_"), quelle);
    VariablenTexte(QStringLiteral("GefKv03a6_"), quelle);
    VariablenTexte(QStringLiteral("GefKv03_"), {text(QStringLiteral("GefKv03a_Arr"), "Kapitalerträge je Quelle")});
    // The losses under § 15a have two entries with one label: the link to their node and the
    // gef30_hat_P15a variable.
    VariablenTexte(QStringLiteral("Gef0030_"),
                   {text(QStringLiteral("GefKv03_Ptr"), "Einkünfte aus Kapitalvermögen"),
                    text(QStringLiteral("Gef0027_Ptr"), "Verluste nach § 15a EStG"),
                    text(QStringLiteral("gef30_EinkuenfteKV"), "Einkünfte aus Kapitalvermögen"),
                    text(QStringLiteral("gef30_hat_P15a"), "Verluste nach § 15a EStG")});
    return true;
}

// Runs the registration during static initialisation, before main. The order between source files
// is not fixed there, so the ART records read by melde() must be constant-initialised. Nothing
// outside can refer to this constant, so in a static library the linker would need another reason
// to take in this object file.
const bool g_texte = registriere();

} // namespace

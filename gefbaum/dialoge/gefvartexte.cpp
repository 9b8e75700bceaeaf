// The texts a person reads in the declaration's dialogs: for every class the
// label of each control its variable table declares, the group of fields the
// control stands in, and the texts of the choices that are not the common
// lists of keys, modes and states. They stand beside the variable tables
// (gefvars and the classes' initVars) and are registered with the classes.

#include "gefvartexthilfe.h"
#include "vartexte.h"

#include <QList>
#include <QString>

namespace {

/// A label without a group.
VariablenText text(const char* variable, const char* label)
{
    // The variable name is a plain ASCII key, so Latin-1 is enough; the label needs UTF-8, because
    // "ä" or "§" takes two bytes there and would come out as two characters otherwise. The empty
    // third member is the place of the choices, filled for instance for
    // gefeue1_ArtGewinnermittlung. The group stays unset until gruppe() writes it.
    return {QString::fromLatin1(variable), QString::fromUtf8(label), {}};
}

/// A label of a field whose value is worked out, with what it is worked
/// out from (told when an entry into it is put back).
VariablenText berechnet(const char* variable, const char* label, const char* ausWas)
{
    // The third argument is a whole German sentence that refers back to the label: after "Zu
    // verteilender Gewinn" it goes on with "Er ist der laufende Gewinn abzüglich der
    // Sondervergütungen." When a label is reworded to a noun of another gender, the sentence has
    // to change with it. The group comes from gruppe(), as with text().
    return gefBerechnet(variable, label, ausWas);
}

/// The texts of one group of fields: each gets the group's title.
QList<VariablenText> gruppe(const char* titel, QList<VariablenText> texte)
{
    // `texte` is passed by value, so the loop changes this function's own list and not one the
    // caller may still hold. The loop variable has to be a reference; with a copy the titles would
    // be lost at the end of each round. A group set earlier is overwritten, and an empty list
    // simply stays empty.
    for (VariablenText& t : texte)
        t.gruppe = QString::fromUtf8(titel);
    // Only the group has changed: order, labels, choices and further members such as the long note
    // on gef1_Einkunftsart come back as they were passed in. The title is stored with each text,
    // so two calls with the same title mark their fields alike even when other groups stand
    // between them.
    return texte;
}

// Joins the parts of one class into the single flat list that is handed on to VariablenTexte. A
// part may come from gruppe() or be a plain list in braces: the one with gef8_Aufteilungsart, and
// the tables at the end of Gef0040_, are written that way and so carry no group title.
QList<VariablenText> zusammen(std::initializer_list<QList<VariablenText>> teile)
{
    // Without any part the result is this empty list. Otherwise the texts of all parts end up side
    // by side: Gef0002_ passes one group of 3 and one of 8 texts and gets a list of 11. A variable
    // named in two parts would be in the list twice, as nothing here looks for duplicates.
    QList<VariablenText> alle;
    // Adding a list to a list appends its elements, so the order written in the source is kept
    // both within a part and between the parts. For Gef0008_ the parts have 1, 2 and 4 texts;
    // gef8_BetZaehler, the first of the third part, therefore gets index 3 of 7.
    for (const QList<VariablenText>& t : teile)
        alle += t;
    // From here on the borders between the parts are gone, and only the group title stored in each
    // text still tells which fields belong together. That is why gruppe() has to be applied to a
    // part before it is joined, not to the finished list, where it would give every field the same
    // title.
    return alle;
}

// ---- the root: its links name the dialogs they open -------------------------

const VariablenTexte g_wurzel(QStringLiteral("Gef_"),
                              {
                                  text("Gef0001_Ptr", "Angaben zur Gesellschaft / Gemeinschaft"),
                                  text("Gef0002_Ptr", "Empfangsbevollmächtigter und Mitwirkung bei der Erklärung"),
                                  text("Gef0004_Ptr", "Beteiligte"),
                                  text("Gef0005_Ptr", "Anrechenbare Steuern"),
                                  text("Gef0006_Ptr", "Spenden und Mitgliedsbeiträge"),
                                  text("Gef0006EU_Ptr", "Spenden und Mitgliedsbeiträge in das EU-Ausland"),
                                  text("Gef0008_Ptr", "Allgemeiner Verteilungsschlüssel"),
                                  text("Gef0009b_Ptr", "Ergebnisse je Beteiligten"),
                                  text("GefKv03_Ptr", "Einkünfte aus Kapitalvermögen"),
                                  text("Gef0040_Ptr", "Gewinneinkünfte"),
                                  text("Gef0040_Ptr[0]", "Einkünfte aus Gewerbebetrieb"),
                                  text("Gef0040_Ptr[1]", "Einkünfte aus Land- und Forstwirtschaft"),
                                  text("Gef0040_Ptr[2]", "Einkünfte aus selbständiger Arbeit"),
                                  text("Gef0060_Ptr", "Aufteilung der Anteile der Beteiligten"),
                                  text("Gef0080_Ptr", "Ausländische Einkünfte"),
                                  text("Gef0090_Ptr", "Abweichende Verteilung einer Einkunft"),
                                  text("Gef0019_Ptr", "Einkünfte aus Vermietung und Verpachtung"),
                                  text("Gef0071_Ptr", "Sonstige Einkünfte"),
                                  text("Ad0031_Ptr", "Finanzamt und Steuernummer der Gesellschaft"),
                                  text("Ad0040_Ptr", "Steuerberater"),
                                  text("GefSa04_Ptr", "Renten und dauernde Lasten"),
                                  text("VeroeffentlichteEinkuenfte", "Einkünfte der Einkunftsformen"),
                              });

// ---- general data of the partnership ------------------------------------------

const VariablenTexte g_gef0001(
    QStringLiteral("Gef0001_"),
    zusammen({
        gruppe("Gesellschaft / Gemeinschaft",
               {
                   VariablenText{QStringLiteral("gef1_Einkunftsart"), QStringLiteral("Einkunftsart"), {}, QString(), -1,
                                 QStringLiteral("Die Einkunftsart gilt für einen Betrieb. Eine Gemeinschaft mit "
                                                "Einkünften aus Vermietung und Verpachtung erfasst diese im Formular "
                                                "„Einkünfte aus Vermietung und Verpachtung“; ihre Einkunftsart hier "
                                                "bleibt, wie sie ist.")},
                   text("gef1_Name1", "Name der Gesellschaft (Zeile 1)"),
                   text("gef1_Name2", "Name der Gesellschaft (Zeile 2)"),
                   text("gef1_Name3", "Name der Gesellschaft (Zeile 3)"),
                   text("gef1_Name5", "Name der Gesellschaft (weitere Zeile)"),
                   text("gef1_Telefon", "Telefon"),
                   text("gef1_Rechtsform", "Rechtsform"),
                   text("gef1_RechtsformGf", "Rechtsform (Einzelunternehmen)"),
                   text("gef1_ArtderTaetigkeit", "Art der Tätigkeit"),
               }),
        gruppe("Anschrift der Gesellschaft",
               {
                   text("gef1_NurStrasse", "Straße"),
                   text("gef1_HausnummerUndZusatz", "Hausnummer und Zusatz"),
                   text("gef1_Adressergaenzung", "Adressergänzung"),
                   text("gef1_Plz", "Postleitzahl"),
                   text("gef1_Ort", "Ort"),
                   text("gef1_Bundesland", "Bundesland"),
               }),
        gruppe("Grundstücksgemeinschaft",
               {
                   text("gef1_hatGrundstuecksgemeinschaft", "Die Gemeinschaft ist eine Grundstücksgemeinschaft"),
                   text("gef1_NurStrasseGrdStk", "Straße des Grundstücks"),
                   text("gef1_HausnummerUndZusatzGrdStk", "Hausnummer und Zusatz"),
                   text("gef1_AdressergaenzungGrdStk", "Adressergänzung"),
                   text("gef1_PLZGrdStk", "Postleitzahl"),
                   text("gef1_WohnortGrdStk", "Ort"),
                   text("gef1_PostfachGrdStk", "Postfach"),
                   text("gef1_PLZAuslandGrdStk", "Ausländische Postleitzahl"),
                   text("gef1_StaatGrdStk", "Staat"),
               }),
        gruppe("Einzelunternehmer (Angaben zur Person)",
               {
                   text("gef1_PrivatTitel", "Titel"),
                   text("gef1_PrivatName1", "Name"),
                   text("gef1_PrivatName2", "Vorname"),
                   text("gef1_PrivatName3", "Namensbestandteil"),
                   text("gef1_PrivatGeburtsdatum", "Geburtsdatum"),
                   text("gef1_PrivatNurStrasse", "Straße"),
                   text("gef1_PrivatHausnummerUndZusatz", "Hausnummer und Zusatz"),
                   text("gef1_PrivatAdressergaenzung", "Adressergänzung"),
                   text("gef1_PrivatPlz", "Postleitzahl"),
                   text("gef1_PrivatOrt", "Wohnort"),
                   text("gef1_PrivatBundesland", "Bundesland"),
                   text("gef1_PrivatFinanzamt", "Finanzamt"),
                   text("gef1_PrivatSteuernummer", "Steuernummer"),
                   text("gef1_IDNummer", "Identifikationsnummer"),
               }),
        gruppe("Wohnsitz im Ausland",
               {
                   text("gef1_WohntImAusland", "Der Einzelunternehmer wohnt im Ausland"),
                   text("gef1_AusLand", "Staat"),
                   text("gef1_AuslandStrasse", "Straße und Hausnummer"),
                   text("gef1_AuslandPostleitzahl", "Postleitzahl"),
                   text("gef1_AuslandWohnort", "Wohnort"),
               }),
        gruppe("Gewinnermittlung und Verteilung",
               {
                   text("gef14_NUR_Landwirtschaft", "Nur Einkünfte aus Land- und Forstwirtschaft"),
                   text("gef1_endeGewinnermittlungszeitraumLF",
                        "Ende des Gewinnermittlungszeitraums Land- und Forstwirtschaft"),
                   text("gef14_abweichendWirtschaftsjahr", "Abweichendes Wirtschaftsjahr"),
                   text("gef14_rumpfWirtschaftsjahr", "Rumpfwirtschaftsjahr"),
                   text("gef1_ZeitanteilBerechnungsArt", "Berechnung der Zeitanteile"),
                   text("gef1_VerteilungsArt", "Verteilung der Einkünfte"),
               }),
        gruppe("Weitere Angaben",
               {
                   text("gef1_Par15b", "§ 15b EStG ist anzuwenden"),
                   text("gef1_Par15Abs4_nurFormular", "§ 15 Abs. 4 EStG (nur für die Erklärung)"),
                   text("gef1_VertragsunterlagenSchonVorgelegt", "Vertragsunterlagen wurden bereits vorgelegt"),
                   text("gef1_VertragsunterlagenJetztBeigefuegt", "Vertragsunterlagen sind beigefügt"),
                   text("gef1_Grundbesitz", "Zum Betriebsvermögen gehört Grundbesitz"),
               }),
        gruppe("Veräußerung oder Aufgabe des Betriebs",
               {
                   text("gef1_VeraeusserungAufgabe", "Der Betrieb wurde veräußert oder aufgegeben"),
                   text("gef1_AufgabeDatum", "Datum der Veräußerung oder Aufgabe"),
                   text("gef1_Aufgabeform", "Form der Veräußerung oder Aufgabe"),
               }),
        gruppe("Vergütungen an Ehegatten",
               {
                   text("gef1_Ehegatte", "Vergütungen an Ehegatten von Beteiligten"),
                   text("gef13_EmpfaengerVerguetung", "Empfänger der Vergütung"),
                   text("gef13_ArtVerguetung", "Art der Vergütung"),
                   text("gef13_BeteiligtenFBNr", "Nummer des Beteiligten"),
                   text("gef13_VerguetungEhegatte", "Vergütung an den Ehegatten"),
               }),
        gruppe("Investitionsabzugsbeträge und Schuldzinsen",
               {
                   text("gef1_IAB", "Es gibt Investitionsabzugsbeträge"),
                   text("gef13_InvestAbzugP7gA1", "Investitionsabzugsbetrag nach § 7g Abs. 1 EStG"),
                   text("gef13_InvestAbzugP7gA2", "Hinzurechnung nach § 7g Abs. 2 EStG"),
                   text("gef13_SaldoNachP4Abs4a", "Saldo der Überentnahmen nach § 4 Abs. 4a EStG"),
                   text("gef13_SchuldzinsenFinanzierungWirtschaftsgueter",
                        "Schuldzinsen zur Finanzierung von Wirtschaftsgütern des Anlagevermögens"),
               }),
    }));

// ---- authorised recipient and adviser ------------------------------------------

const VariablenTexte g_gef0002(
    QStringLiteral("Gef0002_"),
    zusammen({
        gruppe("Bekanntgabe",
               {
                   text("gef2_ZustimmungEmpfangsvollmacht", "Zustimmung zur Empfangsvollmacht liegt vor"),
                   text("gef2_BescheidZusendungsZiel", "Zusendung der Bescheide an (2: diese Anschrift)"),
                   text("gef2_Mitwirkung", "Bei der Anfertigung der Erklärung hat ein Berater mitgewirkt"),
               }),
        gruppe("Empfangsbevollmächtigter / Berater",
               {
                   text("gef2_Vorname", "Vorname"),
                   text("gef2_Name", "Name"),
                   text("gef2_NurStrasse", "Straße"),
                   text("gef2_HausnummerUndZusatz", "Hausnummer und Zusatz"),
                   text("gef2_Adressergaenzung", "Adressergänzung"),
                   text("gef2_Postfach", "Postfach"),
                   text("gef2_Plz", "Postleitzahl"),
                   text("gef2_Wohnort", "Ort"),
               }),
    }));

// ---- partner list, partner, entry and exit ------------------------------------

const VariablenTexte g_gef0004(QStringLiteral("Gef0004_"), {text("Gef0004a_Arr", "Beteiligte")});

// Labels repeat within this class: gef4a_ListBoxName and gef4a_Name are both "Name", gef4a_Wohnort
// and gef4a_AuslandWohnort both "Wohnort". A label is thus no key, and for the addresses only the
// group tells home from abroad. Salutation and title depend on each other: with "Firma" as the
// salutation the title field holds the company's name, which is why both labels say so.
const VariablenTexte g_gef0004a(
    QStringLiteral("Gef0004a_"),
    zusammen({
        gruppe("Beteiligter",
               {
                   text("gef4a_laufendeNummer", "Laufende Nummer"),
                   text("gef4a_checkAndereNummer", "Andere laufende Nummer"),
                   text("gef4a_ListBoxName", "Name"),
                   text("gef4a_Anrede", "Anrede (\u201eFirma\u201c für eine Gesellschaft)"),
                   text("gef4a_Titel", "Titel (bei einer Firma: ihr Name)"),
                   text("gef4a_Vorname", "Vorname"),
                   text("gef4a_Namensbestandteil", "Namensbestandteil"),
                   text("gef4a_Name", "Name"),
                   text("gef4a_Geburtsdatum", "Geburtsdatum"),
               }),
        gruppe("Wohnsitz im Ausland",
               {
                   text("gef4a_WohntImAusland", "Der Beteiligte wohnt im Ausland"),
                   text("gef4a_Land", "Staat"),
                   text("gef4a_AuslandStrasse", "Straße und Hausnummer"),
                   text("gef4a_AuslandPostleitzahl", "Postleitzahl"),
                   text("gef4a_AuslandWohnort", "Wohnort"),
               }),
        gruppe("Anschrift",
               {
                   text("gef4a_NurStrasse", "Straße"),
                   text("gef4a_HausnummerUndZusatz", "Hausnummer und Zusatz"),
                   text("gef4a_Hausnummer", "Hausnummer"),
                   text("gef4a_Hausnummerzusatz", "Hausnummerzusatz"),
                   text("gef4a_Adressergaenzung", "Adressergänzung"),
                   text("gef4a_Plz", "Postleitzahl"),
                   text("gef4a_Wohnort", "Wohnort"),
                   text("gef4a_Bundesland", "Bundesland"),
               }),
        gruppe("Finanzamt des Beteiligten",
               {
                   text("gef4a_istAnderesBundeslandFuerFinanzamt", "Das Finanzamt liegt in einem anderen Bundesland"),
                   text("gef4a_AnderesBundesland", "Bundesland des Finanzamts"),
                   text("gef4a_FA", "Finanzamt"),
                   text("gef4a_Steuernummer", "Steuernummer"),
                   text("gef4a_IDNummer", "Identifikationsnummer"),
               }),
        gruppe("Beteiligung",
               {
                   text("gef4a_BeiteiligungTyp", "Art der Beteiligung (Kennzahl)"),
                   text("gef4a_Zeichnernummer", "Zeichnernummer"),
                   text("gef4a_PrivatOderBetriebsvermoegen", "Die Beteiligung gehört zum"),
                   text("gef4a_EinkunftsartBetriebsvermoegen", "Einkunftsart des Betriebsvermögens (Kennzahl)"),
                   text("gef4a_BetriebsTyp", "Art des Betriebs (Kennzahl)"),
                   text("gef4a_AnteilBeteiligung", "Beteiligungsquote"),
                   text("gef4a_istBeschraenktSteuerpflichtig", "Der Beteiligte ist beschränkt steuerpflichtig"),
                   text("gef4a_Einlage", "Einlage"),
               }),
        gruppe("Eintritt und Austritt", {text("Gef0004b_Ptr", "Eintritt, Austritt und Erwerb des Anteils")}),
    }));

// The group "Übergang des Anteils" is written twice, the second time for the changed quota after
// the two kinds of acquisition. Both titles must stay the same letter by letter, or the last field
// falls into a group of its own. The labels "von Beteiligtem Nr." start in lower case because they
// continue the sentence of the check box before them, "Anteil unentgeltlich erworben" or "Anteil
// entgeltlich erworben".
const VariablenTexte g_gef0004b(
    QStringLiteral("Gef0004b_"),
    zusammen({
        gruppe("Eintritt und Austritt",
               {
                   text("gef4b_zeigeEinAustritt", "Der Beteiligte ist im Gewinnermittlungszeitraum ein- oder ausgetreten"),
                   text("gef4b_mitEintritt", "Eintritt im Gewinnermittlungszeitraum"),
                   text("gef4b_Eintrittsdatum", "Eintrittsdatum"),
                   text("gef4b_mitAustritt", "Austritt im Gewinnermittlungszeitraum"),
                   text("gef4b_Austrittsdatum", "Austrittsdatum"),
                   text("gef4b_hatEintrittsdatumLF",
                        "Eintritt zum Beginn des Wirtschaftsjahres der Land- und Forstwirtschaft"),
                   text("gef4b_hatAustrittsdatumLF", "Austritt zum Ende des Wirtschaftsjahres der Land- und Forstwirtschaft"),
               }),
        gruppe("Übergang des Anteils",
               {
                   text("gef4b_BeteiligterIstVerstorben", "Der Beteiligte ist verstorben"),
                   text("gef4b_BeteiligterAnteilVererbt", "Der Anteil wurde vererbt"),
                   text("gef4b_BeteiligterAnteilVerschenkt", "Der Anteil wurde verschenkt"),
               }),
        gruppe("Unentgeltlicher Erwerb",
               {
                   text("gef4b_hatUnentgeldlicherErwerbVon", "Anteil unentgeltlich erworben"),
                   text("gef4b_UnentgeldlicherErwerbVon", "von Beteiligtem Nr."),
                   text("gef4b_AnteilUnentgeldlicherErwerbZaehler", "Anteil: Zähler"),
                   text("gef4b_AnteilUnentgeldlicherErwerbNenner", "Anteil: Nenner"),
               }),
        gruppe("Entgeltlicher Erwerb",
               {
                   text("gef4b_hatEntgeldlicherErwerbVon", "Anteil entgeltlich erworben"),
                   text("gef4b_EntgeldlicherErwerbVon", "von Beteiligtem Nr."),
                   text("gef4b_AnteilEntgeldlicherErwerbZaehler", "Anteil: Zähler"),
                   text("gef4b_AnteilEntgeldlicherErwerbNenner", "Anteil: Nenner"),
               }),
        gruppe("Übergang des Anteils",
               {text("gef4b_AbweichendeBeteiligungsQuoteZumVorjahr",
                     "Die Beteiligungsquote weicht vom Vorjahr ab")}),
    }));

// ---- distribution key and shares per share period ------------------------------

const VariablenTexte g_gef0008(
    QStringLiteral("Gef0008_"),
    zusammen({
        {text("gef8_Aufteilungsart", "Verteilungsschlüssel")},
        gruppe("Kapital der Gesellschaft",
               {
                   text("gef8_InsgesamtGezeichnet", "Gezeichnetes Kapital insgesamt"),
                   text("gef8_InsgesamtEingezahlt", "Eingezahltes Kapital insgesamt"),
               }),
        gruppe("Anteil des gewählten Beteiligten",
               {
                   text("gef8_BetZaehler", "Zähler"),
                   text("gef8_BetNenner", "Nenner"),
                   text("gef8_BetAnteil", "Anteil in %"),
                   text("gef8_BetKapital", "Kapital des Beteiligten"),
               }),
    }));

const VariablenTexte g_gef0060(QStringLiteral("Gef0060_"),
                               {
                                   text("gef60_manuelleEingabe", "Anteile von Hand eingeben (Spalte \u201eAnzusetzen\u201c)"),
                                   text("gef60_start", "Beginn"),
                                   text("gef60_art", "Verteilungsschlüssel"),
                                   text("gef60_tabellenDaten", "Anteile der Beteiligten je Anteilszeitraum"),
                               });

// ---- result tables ----------------------------------------------------------------

const VariablenTexte g_gef0009(QStringLiteral("Gef0009_"),
                               {text("gef9_tabellenDaten", "Ergebnisse je Beteiligten")});

// A result table per kind, in the order of the slots' kinds.
const VariablenTexte g_gef0009b(QStringLiteral("Gef0009b_"),
                                {
                                    text("Gef0009_Ptr", "Ergebnistabelle"),
                                    text("Gef0009_Ptr[0]", "Ergebnisse: Land- und Forstwirtschaft"),
                                    text("Gef0009_Ptr[1]", "Ergebnisse: Gewerbebetrieb"),
                                    text("Gef0009_Ptr[2]", "Ergebnisse: Selbständige Arbeit"),
                                    text("Gef0009_Ptr[3]", "Ergebnisse: Vermietung und Verpachtung"),
                                    text("Gef0009_Ptr[4]", "Ergebnisse: Kapitalvermögen"),
                                    text("Gef0009_Ptr[5]", "Ergebnisse: Sonstige Einkünfte"),
                                    text("Gef0009_Ptr[6]", "Ergebnisse: Eigenheimzulage"),
                                    text("Gef0009_Ptr[7]", "Ergebnisse: § 10f EStG"),
                                    text("Gef0009_Ptr[8]", "Ergebnisse: Anrechenbare Steuern"),
                                });

// ---- profit income -------------------------------------------------------------

const VariablenTexte g_gef0040(
    QStringLiteral("Gef0040_"),
    zusammen({
        gruppe("Laufender Gewinn",
               {
                   text("gef40_lfd_gewinn", "Laufender Gewinn einschließlich Sondervergütungen"),
                   text("gef40_verguetungen", "abzüglich Sondervergütungen"),
                   berechnet("gef40_zu_verteilender_gewinn", "Zu verteilender Gewinn",
                             "Er ist der laufende Gewinn abzüglich der Sondervergütungen."),
                   berechnet("gef40_gewinn_nach_schluessel", "Davon nach dem allgemeinen Schlüssel verteilt",
                             "Er ist der zu verteilende Gewinn abzüglich des abweichend vom Schlüssel verteilten "
                             "Teils."),
                   text("gef40_man_gewinn_nach_schluessel", "Ein Teil wird abweichend vom Schlüssel verteilt"),
                   text("gef40_gewinn_nicht_nach_schluessel", "Davon abweichend vom Schlüssel verteilt"),
                   text("gef40_gewinn_ergaenzungsbilanz", "Ergebnisse aus Ergänzungsbilanzen"),
                   text("gef40_zwischensumme", "Zwischensumme"),
                   text("gef40_sondereinnahmen", "Sonderbetriebseinnahmen"),
                   text("gef40_sonderausgaben", "Sonderbetriebsausgaben"),
                   text("gef40_zuzurechnende_lfd_einnahmen", "Zuzurechnende laufende Einkünfte"),
                   text("gef40_nach_HEV_P8b", "Beträge nach Teileinkünfteverfahren und § 8b KStG"),
               }),
        gruppe("Weitere Angaben",
               {
                   text("gef40_hat_P15a", "Angaben nach § 15a EStG"),
                   text("gef40_hat_Anganben_FE4", "Angaben zur Anlage FE 4"),
                   text("gef40_NachversteurungsArt", "Art der Nachversteuerung (Kennzahl)"),
                   text("gef40_hat_Zinsschranke", "Angaben zur Zinsschranke"),
               }),
        gruppe("Einzelne Angaben",
               {
                   // The profit entered there includes the special
                   // remunerations: the node takes them off before the key.
                   text("GefGe01_Ptr", "Laufender Gewinn aus Gewerbebetrieb einschließlich Sondervergütungen"),
                   text("GefFb01_Ptr", "Laufender Gewinn aus selbständiger Arbeit einschließlich Sondervergütungen"),
                   text("GefLf01_Ptr", "Gewinn aus Land- und Forstwirtschaft"),
                   text("Gef0122_Ptr", "Sondervergütungen je Beteiligten"),
                   text("Gef0190_Ptr", "Abweichende Verteilung des Gewinns"),
                   text("Gef0123_Ptr", "Ergänzungsbilanzen je Beteiligten"),
                   text("Gef0124_Ptr", "Sonderbetriebseinnahmen je Beteiligten"),
                   text("Gef0125_Ptr", "Sonderbetriebsausgaben je Beteiligten"),
                   text("Gef0046_Ptr", "Teileinkünfteverfahren und § 8b KStG"),
                   text("Gef0043_Ptr", "Gewerbesteuer und Veräußerungsgewinne"),
                   text("Gef0047_Ptr", "Weitere Feststellungen"),
                   text("Gef0137_Ptr", "Anlage FE 4 je Beteiligten"),
                   text("Gef0117_Ptr", "Kapitalkonten je Beteiligten"),
                   text("Gef0127_Ptr", "§ 15a und § 15b EStG je Beteiligten"),
                   text("Eue0010_Ptr", "Zinsschranke"),
                   text("Gef0027_Ptr", "Verluste nach § 15a EStG"),
                   text("Gef0048_Ptr", "Begünstigung nicht entnommener Gewinne (§ 34a EStG)"),
                   text("Gef0017_Ptr", "Weitere Beträge je Beteiligten"),
               }),
        // The tables the node lays itself, shown in the navigation.
        {
            text("Gef0022_Ptr[0]", "Vergütungen je Beteiligten (Tabelle 1)"),
            text("Gef0022_Ptr[1]", "Gewinne und Verluste je Beteiligten (Tabelle 2)"),
            text("Gef0022_Ptr[2]", "Beträge je Beteiligten (Tabelle 3)"),
            text("Gef0022_Ptr[3]", "Beträge je Beteiligten (Tabelle 4)"),
            text("Gef0024_Ptr[0]", "Sonderbetriebseinnahmen je Beteiligten: Teileinkünfte und § 8b KStG"),
            text("Gef0024_Ptr[1]", "Sonderbetriebsausgaben je Beteiligten: Teileinkünfte und § 8b KStG"),
            text("Gef0090_Ptr", "Abweichende Verteilung einer Einkunft"),
        },
    }));

// The current profit is the profit before the special remunerations (the
// balance sheet's profit with the remunerations it deducted added back):
// the node deducts them before the key distributes the rest.
constexpr const char* kLaufenderGewinn =
    "Laufender Gewinn einschließlich der Sondervergütungen (vor ihrem Abzug; Verlust: mit Minus)";

// The shared label asks for the amount before the remunerations are taken off. With a profit of
// 100,000 that includes remunerations of 20,000, the entry is 100,000 and 80,000 is left to
// distribute; entering 80,000 would take them off twice and leave 60,000. A loss of 50,000 is
// entered as -50,000 and becomes -70,000.
const VariablenTexte g_gefge01(QStringLiteral("GefGe01_"), {text("gefge1_GewerbeArt", "Art des Gewerbebetriebs"),
                                                           text("gefge1_lfd_gewinn", kLaufenderGewinn)});

// The profit label is the same constant as in GefGe01_, so both forms ask for the same amount and
// a new wording reaches both at once. The first label differs although the variable names end
// alike: self-employed work is not a trade in German tax law, so the person reads "Art der
// Tätigkeit" here and not "Art des Gewerbebetriebs".
const VariablenTexte g_geffb01(QStringLiteral("GefFb01_"), {text("geffb1_GewerbeArt", "Art der Tätigkeit"),
                                                           text("geffb1_lfd_gewinn", kLaufenderGewinn)});

// In the profit fields "Vorjahr" stands for the farming year that ends in the tax year and
// "Steuerjahr" for the one that begins in it, as the labels spell out. Each year has three fields:
// the whole profit, a check box for entering the part by hand, and the part that counts in the tax
// year. The kind of profit determination brings its own choices, so it is written in braces; 0 and
// 1 are the keys and must stay with their texts when these are reworded.
const VariablenTexte g_geflf01(
    QStringLiteral("GefLf01_"),
    zusammen({
        gruppe("Wirtschaftsjahr und Gewinnermittlung",
               {
                   text("geflf1_Wirtschaftsjahrperiod", "Wirtschaftsjahr"),
                   {QStringLiteral("gefeue1_ArtGewinnermittlung"),
                    QStringLiteral("Art der Gewinnermittlung"),
                    {{0, QStringLiteral("§ 4 Abs. 1 oder § 5 EStG (Bilanz)")},
                     {1, QStringLiteral("§ 4 Abs. 3 EStG (Einnahmenüberschussrechnung)")}}},
                   text("gefeue1_LuF_ArtGewinnermittlung_Bilanz", "Bilanz: besondere Form"),
                   text("gefeue1_LuF_ArtGewinnermittlung_Eur", "Einnahmenüberschussrechnung: besondere Form"),
                   text("geflf1_AntragGewinn", "Antrag zur Gewinnermittlung gestellt"),
                   text("geflf1_AntragNachArt", "Art des Antrags"),
               }),
        gruppe("Gewinn",
               {
                   text("geflf1_GewinnVorjahr", "Gewinn des Wirtschaftsjahres, das im Steuerjahr endet"),
                   text("geflf1_GewinnVorjahrAnzusetzenCheck",
                        "Anzusetzenden Teil des Wirtschaftsjahres, das im Steuerjahr endet, selbst eingeben"),
                   text("geflf1_GewinnVorjahrAnzusetzen", "davon im Steuerjahr anzusetzen (endendes Wirtschaftsjahr)"),
                   text("geflf1_GewinnSteuerjahr", "Gewinn des Wirtschaftsjahres, das im Steuerjahr beginnt"),
                   text("geflf1_GewinnSteuerjahrAnzusetzenCheck",
                        "Anzusetzenden Teil des Wirtschaftsjahres, das im Steuerjahr beginnt, selbst eingeben"),
                   text("geflf1_GewinnSteuerjahrAnzusetzen",
                        "davon im Steuerjahr anzusetzen (beginnendes Wirtschaftsjahr)"),
               }),
        gruppe("Gewinn nach Durchschnittssätzen",
               {
                   text("geflf1_Durchschnitt_GewinnVorjahr", "Gewinn des früheren Wirtschaftsjahres"),
                   text("geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck",
                        "Anzusetzenden Teil des früheren Wirtschaftsjahres selbst eingeben"),
                   text("geflf1_Durchschnitt_GewinnVorjahrAnzusetzen",
                        "davon im Steuerjahr anzusetzen (früheres Wirtschaftsjahr)"),
                   text("geflf1_Durchschnitt_GewinnSteuerjahr", "Gewinn des späteren Wirtschaftsjahres"),
                   text("geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck",
                        "Anzusetzenden Teil des späteren Wirtschaftsjahres selbst eingeben"),
                   text("geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen",
                        "davon im Steuerjahr anzusetzen (späteres Wirtschaftsjahr)"),
                   text("geflf1_LaufenderGewinnSumme", "Laufender Gewinn im Steuerjahr einschließlich Sondervergütungen"),
               }),
        gruppe("Betrieb",
               {
                   text("geflf1_AnlageL2und3", "Angaben auf den Seiten 2 und 3 der Anlage L"),
                   text("geflf1_Tierzucht", "Tierzucht und Tierhaltung"),
                   text("geflf1_Forstwirtschaft", "Forstwirtschaft"),
                   text("geflf1_istWeinbau", "Weinbau"),
               }),
        gruppe("Forstwirtschaft: Einkünfte nach § 34b EStG",
               {
                   text("geflf1_forst34bEStG_bisNutzungssatz", "Bis zur Höhe des Nutzungssatzes"),
                   text("geflf1_forst34bEStG_ueberNutzungssatz", "Über den Nutzungssatz hinaus"),
                   text("geflf1_forst34bEStG_besondererSchaden", "Kalamitätsnutzungen (besonderer Schaden)"),
               }),
        gruppe("Einzelne Angaben",
               {
                   text("Lf0030_Ptr", "Gewinn nach Durchschnittssätzen (späteres Wirtschaftsjahr)"),
                   text("Lf0002_Ptr", "Weitere Angaben zur Land- und Forstwirtschaft (1)"),
                   text("Lf0011_Ptr", "Weitere Angaben zur Land- und Forstwirtschaft (2)"),
                   text("Lf0009_Ptr", "Forstwirtschaft (§ 34b EStG)"),
                   text("Lf0020_Ptr", "Weitere Angaben zur Land- und Forstwirtschaft (3)"),
               }),
    }));

// ---- per-partner time-share tables: the columns are titled by their variables --

QList<VariablenText> zeitanteilTexte(const char* nr, const char* name, const char* betrag1, const char* anteil1,
                                     const char* betrag2, const char* anteil2, const char* was)
{
    // Converted once, because the word goes into three of the labels below: the title of the table
    // and the headings of both amount columns. UTF-8 is needed here as well, since words such as
    // "Sondervergütungen" contain umlauts.
    const QString w = QString::fromUtf8(was);
    // Seven texts: the table itself, number and name, then amount and time share for each of two
    // farming years. "tabellenDaten" is called the same in every class that uses this function, so
    // only the class key given to VariablenTexte keeps the titles apart. The line breaks split a
    // heading into two lines. The first amount column carries the bare word, without a year; the
    // second adds "(2. Wirtschaftsjahr)".
    return {
        {QStringLiteral("tabellenDaten"), w + QStringLiteral(" je Beteiligten"), {}},
        text(nr, "Nr."),
        text(name, "Beteiligter"),
        {QString::fromLatin1(betrag1), w, {}},
        {QString::fromLatin1(anteil1), QStringLiteral("davon zeitanteilig\n(1. Wirtschaftsjahr)"), {}},
        {QString::fromLatin1(betrag2), w + QStringLiteral("\n(2. Wirtschaftsjahr)"), {}},
        {QString::fromLatin1(anteil2), QStringLiteral("davon zeitanteilig\n(2. Wirtschaftsjahr)"), {}},
    };
}

// All seven arguments are plain character pointers, so the compiler does not notice when two are
// swapped. The order is number, name, first amount, first share, second amount, second share,
// word. With amount and share exchanged, gef122_Verguetung1 would be headed "davon zeitanteilig"
// and the share column "Sondervergütungen".
const VariablenTexte g_gef0122(QStringLiteral("Gef0122_"),
                               zeitanteilTexte("gef122_Nr", "gef122_Name", "gef122_Verguetung1",
                                               "gef122_Verguetung_Anteil1", "gef122_Verguetung2",
                                               "gef122_Verguetung_Anteil2", "Sondervergütungen"));
// The word becomes part of the table's title, here "Einkünfte aus Ergänzungsbilanzen je
// Beteiligten". The link Gef0123_Ptr in Gef0040_ has its own, shorter label, "Ergänzungsbilanzen
// je Beteiligten"; neither is derived from the other, so a change of terms has to be made in both
// places.
const VariablenTexte g_gef0123(QStringLiteral("Gef0123_"),
                               zeitanteilTexte("gef123_Nr", "gef123_Name", "gef123_EinkuenfteErgaenzungsbilanz1",
                                               "gef123_EinkuenfteErgaenzungsbilanz_Anteil1",
                                               "gef123_EinkuenfteErgaenzungsbilanz2",
                                               "gef123_EinkuenfteErgaenzungsbilanz_Anteil2",
                                               "Einkünfte aus Ergänzungsbilanzen"));
// These are the words for a business. The same six column variables are registered a second time
// under "Gef0124_/VV" with the word "Sondereinnahmen", so a column that is renamed or added has to
// be changed in both entries, or one of the two forms keeps the old set.
const VariablenTexte g_gef0124(QStringLiteral("Gef0124_"),
                               zeitanteilTexte("gef124_Nr", "gef124_Name", "gef124_Sondereinnahmen1",
                                               "gef124_Sondereinnahmen_Anteil1", "gef124_Sondereinnahmen2",
                                               "gef124_Sondereinnahmen_Anteil2", "Sonderbetriebseinnahmen"));
// The word gives the title "Sonderbetriebsausgaben je Beteiligten" and the headings of both amount
// columns, while the share columns read "davon zeitanteilig" as in the other tables of this kind.
// As with the receipts, there is a second entry for letting, "Gef0125_/VV", that names the same
// variables and must be kept in step.
const VariablenTexte g_gef0125(QStringLiteral("Gef0125_"),
                               zeitanteilTexte("gef125_Nr", "gef125_Name", "gef125_Sonderausgaben1",
                                               "gef125_Sonderausgaben_Anteil1", "gef125_Sonderausgaben2",
                                               "gef125_Sonderausgaben_Anteil2", "Sonderbetriebsausgaben"));
// Under the letting form the same tables hold special receipts and
// expenses of a letting, in its words.
const VariablenTexte g_gef0124vv(QStringLiteral("Gef0124_/VV"),
                                 zeitanteilTexte("gef124_Nr", "gef124_Name", "gef124_Sondereinnahmen1",
                                                 "gef124_Sondereinnahmen_Anteil1", "gef124_Sondereinnahmen2",
                                                 "gef124_Sondereinnahmen_Anteil2", "Sondereinnahmen"));
// Expenses of a letting are Werbungskosten in German income tax law and not Betriebsausgaben,
// hence the other word. The entry repeats the full set of seven texts: the title and the two
// amount headings differ from "Gef0125_", while number, name and the two share headings are equal.
const VariablenTexte g_gef0125vv(QStringLiteral("Gef0125_/VV"),
                                 zeitanteilTexte("gef125_Nr", "gef125_Name", "gef125_Sonderausgaben1",
                                                 "gef125_Sonderausgaben_Anteil1", "gef125_Sonderausgaben2",
                                                 "gef125_Sonderausgaben_Anteil2", "Sonderwerbungskosten"));

// ---- per-partner record lists: each record's columns, the list's totals ----

struct SatzText {
    // The bare column name, without prefix and without a leading underscore, because two functions
    // build different variables from it: satzTexte makes gef117a_EntnahmenGesamthandbilanz of
    // "EntnahmenGesamthandbilanz", listenTexte makes gef117_SummeEntnahmenGesamthandbilanz. It is
    // read as Latin-1 and so stays plain ASCII; the label beside it is read as UTF-8 and may hold
    // umlauts.
    const char* spalte;
    const char* label;
};

/// The texts of a record class: its columns, its number and name.
QList<VariablenText> satzTexte(const char* praefix, std::initializer_list<SatzText> spalten)
{
    // The prefix is passed without its underscore, which is added here: "gef117a" gives gef117a_Nr
    // and gef117a_Name. It is not the class key, which is written "Gef0117a_" with a capital
    // letter, a four-digit number and the underscore. "vari" takes no prefix and is called the
    // same in the records and in the lists.
    QList<VariablenText> t{
        {QString::fromLatin1(praefix) + QStringLiteral("_Nr"), QStringLiteral("Nr."), {}},
        {QString::fromLatin1(praefix) + QStringLiteral("_Name"), QStringLiteral("Beteiligter"), {}},
        text("vari", "Einkunftsart"),
    };
    // The columns follow the three fixed texts in the order of the table. Prefix, underscore and
    // column name are joined unchanged, so a name may contain an underscore itself:
    // "AnzahlTageLfdWJ_P15b" becomes gef127a_AnzahlTageLfdWJ_P15b. The empty braces mean that no
    // column brings choices of its own, not even one that holds a kind, such as
    // NachversteurungsArt.
    for (const SatzText& s : spalten)
        t.append({QString::fromLatin1(praefix) + QLatin1Char('_') + QLatin1String(s.spalte),
                  QString::fromUtf8(s.label), {}});
    // The list has three texts more than the table has columns: 16 for the 13 capital account
    // columns, 17 for the 14 of the loss limits and 26 for the 23 of the withdrawals. No group is
    // set; the texts go to VariablenTexte without passing through gruppe().
    return t;
}

/// The texts of a list class: its records, its totals (one per column of
/// the record, "Summe: …") and its stored extras.
QList<VariablenText> listenTexte(const char* praefix, const char* satzPraefix, const char* was,
                                 std::initializer_list<SatzText> spalten)
{
    // Two prefixes of different form are needed: `praefix` starts the list's own variables
    // (gef117_gefuellt), while `satzPraefix` names the record class and gives the array of records
    // (Gef0117a_Arr). Both are character pointers standing side by side, so a swap would compile
    // and yield gef117_Arr and Gef0117a_gefuellt. `was` becomes the label of the array.
    QList<VariablenText> t{
        {QString::fromLatin1(satzPraefix) + QStringLiteral("_Arr"), QString::fromUtf8(was), {}},
        {QString::fromLatin1(praefix) + QStringLiteral("_gefuellt"), QStringLiteral("Füllbetrag"), {}},
        text("vari", "Einkunftsart"),
        text("sum_text", "Zusammenfassung"),
    };
    // Here "_Summe" and the column name are joined without a further underscore, unlike in the
    // records. The rule also holds for a column whose name begins with that word:
    // "SummeAbzugGesamthandbilanz" becomes gef117_SummeSummeAbzugGesamthandbilanz, labelled
    // "Summe: Summe der Abzüge (Gesamthandsbilanz)". Dropping the doubled part would change the
    // key of the variable.
    for (const SatzText& s : spalten)
        t.append({QString::fromLatin1(praefix) + QStringLiteral("_Summe") + QLatin1String(s.spalte),
                  QStringLiteral("Summe: ") + QString::fromUtf8(s.label), {}});
    // Four fixed texts plus one per column, so a list always has one text more than its record
    // class. The loop makes no difference between amounts and other columns: percentages, numbers
    // of days and the kind NachversteurungsArt get a text with "Summe: " in front as well.
    return t;
}

// One table serves both the records (Gef0117a_) and the totals (Gef0117_), so a column and its
// total cannot be worded differently, and a new row adds a text to each class. The array behind an
// initializer_list lives as long as the list object it initialises, here to the end of the
// program. The table has to stand before the constants that read it, because a file's constants
// are initialised from top to bottom.
const std::initializer_list<SatzText> kKapitalkonten = {
    {"EntnahmenGesamthandbilanz", "Entnahmen (Gesamthandsbilanz)"},
    {"EinlagenGesamthandbilanz", "Einlagen (Gesamthandsbilanz)"},
    {"ZugangNegativErgaenzungsbilanz", "Zugang negative Ergänzungsbilanz"},
    {"ZugangPositivErgaenzungsbilanz", "Zugang positive Ergänzungsbilanz"},
    {"EntnahmenSonderbilanz", "Entnahmen (Sonderbilanz)"},
    {"EinlagenSonderbilanz", "Einlagen (Sonderbilanz)"},
    {"SteuerfreieEinnahmen", "Steuerfreie Einnahmen"},
    {"SummeAbzugGesamthandbilanz", "Summe der Abzüge (Gesamthandsbilanz)"},
    {"NABetriebsausgaben", "Nicht abziehbare Betriebsausgaben"},
    {"VerrechenbarerVerlustZumEndeVorjahr", "Verrechenbarer Verlust zum Ende des Vorjahres"},
    {"VerrechenbarerVerlustZumEndeAktjahr", "Verrechenbarer Verlust zum Ende des Wirtschaftsjahres"},
    {"GewinnNachSchluessel", "Gewinnanteil nach dem Verteilungsschlüssel"},
    {"GewinnAbweichendVomSchluessel", "Gewinnanteil abweichend vom Verteilungsschlüssel"},
};

// The columns from WegfallProzent on come twice, first for § 15a and then for § 15b EStG. The
// names of the second set carry P15b, while in the first only VerlustP15a names its paragraph;
// WegfallProzent without an ending therefore belongs to § 15a. The labels name the paragraph every
// time, as the two columns for percentage, amount or days would otherwise have the same heading.
const std::initializer_list<SatzText> kVerlustbeschraenkung = {
    {"EntnahmenHaftungswirksam", "Haftungswirksame Entnahmen"},
    {"EntnahmenNichtHaftungswirksam", "Nicht haftungswirksame Entnahmen"},
    {"EinlagenHaftungswirksam", "Haftungswirksame Einlagen"},
    {"EinlagenNichtHaftungswirksam", "Nicht haftungswirksame Einlagen"},
    {"EinlageAusgleichVerlustvortragskonto", "Einlage zum Ausgleich des Verlustvortragskontos"},
    {"NachtraeglicheEinlage", "Nachträgliche Einlage"},
    {"WegfallProzent", "Wegfall nach § 15a EStG (Prozent)"},
    {"WegfallBetrag", "Wegfall nach § 15a EStG (Betrag)"},
    {"AnzahlTageLfdWJ", "Tage des laufenden Wirtschaftsjahres (§ 15a EStG)"},
    {"VerlustP15a", "Verlust nach § 15a EStG"},
    {"WegfallProzentP15b", "Wegfall nach § 15b EStG (Prozent)"},
    {"WegfallBetragP15b", "Wegfall nach § 15b EStG (Betrag)"},
    {"AnzahlTageLfdWJ_P15b", "Tage des laufenden Wirtschaftsjahres (§ 15b EStG)"},
    {"VerlustP15b", "Verlust nach § 15b EStG"},
};

// Some labels are the same as in the capital accounts, but the names are not: "Entnahmen
// (Gesamthandsbilanz)" belongs to EntnahmenAusGesamthandbilanz here and to
// EntnahmenGesamthandbilanz there. Rows can therefore not be copied from one table to the other by
// their label. Excess withdrawals and their counterpart come in pairs, once for the end of the
// previous year and once for the person who transferred the share.
const std::initializer_list<SatzText> kEntnahmen = {
    {"GewinneP4", "Gewinne"},
    {"GewinneVeraeusserung", "Veräußerungsgewinne"},
    {"EntnahmenAusGesamthandbilanz", "Entnahmen (Gesamthandsbilanz)"},
    {"EinlagenInGesamthandbilanz", "Einlagen (Gesamthandsbilanz)"},
    {"EntnahmenErbschaftssteuer", "Entnahmen für die Erbschaftsteuer"},
    {"NachversteurungsArt", "Art der Nachversteuerung"},
    {"SchuldzinsenAlsBetriebsausgaben", "Schuldzinsen als Betriebsausgaben"},
    {"SchuldzinsenMitunternehmer", "Schuldzinsen des Mitunternehmers"},
    {"SchuldzinsenFinanzierung", "Schuldzinsen zur Finanzierung von Wirtschaftsgütern"},
    {"SchuldzinsenSonderbetriebsausgaben", "Schuldzinsen als Sonderbetriebsausgaben"},
    {"SchuldzinsenGewaehrteDarlehen", "Schuldzinsen für gewährte Darlehen"},
    {"SchuldzinsenFinanzierungAnschaffungskosten", "Schuldzinsen zur Finanzierung von Anschaffungskosten"},
    {"UeberEntnahmenAmEndeVorjahr", "Überentnahmen am Ende des Vorjahres"},
    {"UnterEntnahmenAmEndeVorjahr", "Unterentnahmen am Ende des Vorjahres"},
    {"VerbleibendeVerlusteBeteiligter", "Verbleibende Verluste des Beteiligten"},
    {"GewinnanteileGesamthandvermoegen", "Gewinnanteile aus dem Gesamthandsvermögen"},
    {"GewinnanteileSonderbetriebsvermoegen", "Gewinnanteile aus dem Sonderbetriebsvermögen"},
    {"KorrekturbetragEntnahmenEinlagen", "Korrekturbetrag der Entnahmen und Einlagen"},
    {"UeberEntnahmenDesUebertragenden", "Überentnahmen des Übertragenden"},
    {"UnterEntnahmenDesUebertragenden", "Unterentnahmen des Übertragenden"},
    {"ZuVerrechnendeVerluste", "Zu verrechnende Verluste"},
    {"NAVerlusteGewinnermittlung", "Nicht ausgeglichene Verluste (Gewinnermittlung)"},
    {"NAVerlusteSondergewinnermittlung", "Nicht ausgeglichene Verluste (Sondergewinnermittlung)"},
};

// Three spellings of one number meet here: the class key "Gef0117_", the variable prefix "gef117"
// and the record class "Gef0117a". The result has 17 texts, 4 fixed ones and 13 totals. The title
// is the same as the label of the link Gef0117_Ptr in Gef0040_, but it is written out twice and
// has to be changed twice.
const VariablenTexte g_gef0117(QStringLiteral("Gef0117_"),
                               listenTexte("gef117", "Gef0117a", "Kapitalkonten je Beteiligten", kKapitalkonten));
// The record class has to be given the same column table as its list class above. With another
// table the totals would be labelled for columns the records do not have, and nothing in the two
// functions would notice it. The prefix keeps the "a": gef117a_SteuerfreieEinnahmen is one
// partner's value, gef117_SummeSteuerfreieEinnahmen the total.
const VariablenTexte g_gef0117a(QStringLiteral("Gef0117a_"), satzTexte("gef117a", kKapitalkonten));
// This gives 18 texts, 4 fixed ones and 14 totals. The title contains the paragraph sign, which
// listenTexte can take because it reads the argument as UTF-8; the two prefixes are read as
// Latin-1 and have to stay ASCII.
const VariablenTexte g_gef0127(QStringLiteral("Gef0127_"), listenTexte("gef127", "Gef0127a",
                                                                      "§ 15a und § 15b EStG je Beteiligten",
                                                                      kVerlustbeschraenkung));
// This gives 17 texts, from gef127a_Nr to gef127a_VerlustP15b. Both paragraphs share one record
// class, so a partner has a single record with the columns for § 15a and § 15b side by side, and
// not one record for each.
const VariablenTexte g_gef0127a(QStringLiteral("Gef0127a_"), satzTexte("gef127a", kVerlustbeschraenkung));
// The longest of the three lists, with 27 texts: 4 fixed ones and 23 totals such as
// gef137_SummeGewinneP4, labelled "Summe: Gewinne". The title names the form the records are for,
// and the link Gef0137_Ptr in Gef0040_ repeats it word for word.
const VariablenTexte g_gef0137(QStringLiteral("Gef0137_"),
                               listenTexte("gef137", "Gef0137a", "Anlage FE 4 je Beteiligten", kEntnahmen));
// This gives 26 texts. Among them, gef137a_NachversteurungsArt is the value of one partner's
// record; gef40_NachversteurungsArt in Gef0040_ is another variable with a label of its own that
// ends in "(Kennzahl)". A new wording for one does not reach the other.
const VariablenTexte g_gef0137a(QStringLiteral("Gef0137a_"), satzTexte("gef137a", kEntnahmen));

} // namespace

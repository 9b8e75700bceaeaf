// The captions of the form pages, record by record, in the order of the
// field lists of form_seiten.h. Captions take the forms' words and, where
// the system has its own text for the amount (the texts of the income items
// and of the dialogs), that text. A line is given only where the page writer
// knows it: the fields named after their line and the lines of hand-entered
// amounts that the writers collect.

#include "form_beschriftung.h"

#include <iterator>
#include <type_traits>
#include <utility>

namespace {

using A = FormFeldArt;

constexpr FormFeldText wert(const char* feld, const char* text, int zeile = 0)
{
    return {feld, text, zeile, A::Wert, nullptr, nullptr, nullptr};
}
constexpr FormFeldText kopf(const char* feld, const char* text)
{
    return {feld, text, 0, A::Kopf, nullptr, nullptr, nullptr};
}
constexpr FormFeldText kreuz(const char* feld, const char* text)
{
    return {feld, text, 0, A::Kreuz, nullptr, nullptr, nullptr};
}
constexpr FormFeldText schluessel(const char* feld, const char* text)
{
    return {feld, text, 0, A::Schluessel, nullptr, nullptr, nullptr};
}
/// A value valid from the date in field `ab`.
constexpr FormFeldText seit(const char* feld, const char* text, const char* ab)
{
    return {feld, text, 0, A::Wert, nullptr, ab, nullptr};
}
/// A share: numerator `feld`, denominator `nenner`, valid from `ab` (or null).
constexpr FormFeldText bruch(const char* feld, const char* text, const char* nenner, const char* ab = nullptr)
{
    return {feld, text, 0, A::Bruch, nenner, ab, nullptr};
}
constexpr FormFeldText beigabe(const char* feld, const char* text)
{
    return {feld, text, 0, A::Beigabe, nullptr, nullptr, nullptr};
}
constexpr FormFeldText satz(const char* feld, const char* text, const FormFeldTafel* s)
{
    return {feld, text, 0, A::Wert, nullptr, nullptr, s};
}

#define TAFEL(NAME, FELDER, SPALTE_NULL, SONST)                                                    \
    const FormFeldTafel NAME{#NAME, FELDER, std::size(FELDER), SPALTE_NULL, SONST}

// The head of column 0, the partnership's totals.
const char* const kGesellschaft = "Insgesamt";

// ---------------------------------------------------------------------------
// Captions shared by many pages and column records

const FormFeldText kAllgemein[] = {
    wert("finanzamt", "Finanzamt"),
    wert("steuernummer", "Steuernummer"),
    wert("name1", "Bezeichnung der Gesellschaft / Gemeinschaft"),
    wert("zeilenreferenz", "Bezugszeilen der Seite"),
    wert("manuellZeilen", "Zeilen mit abweichend von Hand verteilten Beträgen"),
    wert("seitennummer", "Lfd. Nr. der Anlage"),
    kreuz("istGewerbebetrieb", "Einkünfte aus Gewerbebetrieb"),
    kreuz("istSelbstaendigeArbeit", "Einkünfte aus selbständiger Arbeit"),
    kreuz("istLandUndForstwirtschaft", "Einkünfte aus Land- und Forstwirtschaft"),
    kreuz("istVermietungUndVerpachtung", "Einkünfte aus Vermietung und Verpachtung"),
    kreuz("istWeitereEinkunftsart", "Weitere Einkunftsart"),
    kreuz("istSonstigeEinkuenfte", "Sonstige Einkünfte"),
    wert("seiteImLauf", "Seite innerhalb der Anlagen dieser Einkunftsart"),
    wert("anzahlBeteiligte", "Anzahl der Beteiligten (auch nicht aktive)"),
    wert("startseitennummer", "Erste Seite der Anlagen dieser Einkunftsart"),
    kopf("name", "Name des Beteiligten"),
    kopf("laufendeNummer", "Lfd. Nr. lt. Anlage FB"),
    wert("weitereFeststellungText", "Weitere Feststellung %1: Bezeichnung"),
    kreuz("weitereFeststellungDrucken", "Weitere Feststellung %1 wird ausgegeben"),
    wert("weitereFeststellungBetrag", "Weitere Feststellung %1: Betrag"),
};
TAFEL(tAllgemein, kAllgemein, nullptr, nullptr);

// ---------------------------------------------------------------------------
// Main form ESt 1 B and the EST1D pages

// The recipient of notices (GEF_01, EST1D_01).
#define EMPFAENGER                                                                                 \
    wert("empfaengerName", "Empfangsbevollmächtigter: Name"),                                      \
        wert("empfaengerVorname", "Empfangsbevollmächtigter: Vorname"),                            \
        wert("empfaengerStrasse", "Empfangsbevollmächtigter: Straße"),                             \
        wert("empfaengerHausnummer", "Empfangsbevollmächtigter: Hausnummer"),                      \
        wert("empfaengerHausnummerzusatz", "Empfangsbevollmächtigter: Hausnummerzusatz"),          \
        wert("empfaengerAdressergaenzung", "Empfangsbevollmächtigter: Adressergänzung"),           \
        wert("empfaengerPostfach", "Empfangsbevollmächtigter: Postfach"),                          \
        wert("empfaengerPlz", "Empfangsbevollmächtigter: Postleitzahl"),                           \
        wert("empfaengerOrt", "Empfangsbevollmächtigter: Ort")

// The partnership's address and activity (GEF_01, EST1D_01).
#define ANSCHRIFT                                                                                  \
    wert("telefon", "Telefonische Rückfragen unter Nr."),                                          \
        wert("name1", "Bezeichnung der Gesellschaft / Gemeinschaft (Zeile 1)"),                    \
        wert("name2", "Bezeichnung der Gesellschaft / Gemeinschaft (Zeile 2)"),                    \
        wert("name3", "Bezeichnung der Gesellschaft / Gemeinschaft (Zeile 3)"),                    \
        wert("name5", "Bezeichnung der Gesellschaft / Gemeinschaft (weitere Zeile)"),              \
        wert("strasse", "Straße"), wert("hausnummer", "Hausnummer"),                               \
        wert("hausnummerzusatz", "Hausnummerzusatz"), wert("adressergaenzung", "Adressergänzung"), \
        wert("plz", "Postleitzahl"), wert("ort", "Ort"), wert("rechtsform", "Rechtsform"),           \
        wert("rechtsformNr", "Rechtsform (Schlüssel)"), wert("artDerTaetigkeit", "Art der Tätigkeit")

// Cessation, financial years and spouse remuneration (GEF_02, EST1D_02).
#define ZWEITE_SEITE                                                                               \
    kreuz("aufgabeForm115", "Der Betrieb wurde veräußert"),                                        \
        kreuz("aufgabeForm116", "Der Betrieb wurde aufgegeben"),                                   \
        wert("aufgabeDatum", "Datum der Veräußerung oder Aufgabe"),                                \
        wert("abwWirtschaftsjahrVon", "Abweichendes Wirtschaftsjahr vom"),                         \
        wert("abwWirtschaftsjahrBis", "Abweichendes Wirtschaftsjahr bis"),                         \
        wert("rumpfWirtschaftsjahrVon", "Rumpfwirtschaftsjahr vom"),                               \
        wert("rumpfWirtschaftsjahrBis", "Rumpfwirtschaftsjahr bis"),                               \
        wert("investitionsabzugP7gAbs1", "Investitionsabzugsbetrag nach § 7g Abs. 1 EStG"),        \
        wert("investitionsabzugP7gAbs2", "Hinzurechnung nach § 7g Abs. 2 EStG"),                   \
        wert("verguetungEhegatte", "Vergütungen an Ehegatten von Beteiligten"),                    \
        wert("empfaengerVerguetung", "Empfänger der Vergütung"),                                   \
        wert("artVerguetung", "Art der Vergütung"),                                                \
        wert("beteiligtenFBNr", "Lfd. Nr. des Beteiligten lt. Anlage FB")

const FormFeldText kGEF_01[] = {
    ANSCHRIFT,
    wert("name4", "Anschrift der Grundstücksgemeinschaft"),
    kreuz("grundstuecksgemeinschaft", "Die Gemeinschaft ist eine Grundstücksgemeinschaft"),
    wert("grdStkStrasse", "Grundstück: Straße"),
    wert("grdStkHausnummer", "Grundstück: Hausnummer"),
    wert("grdStkHausnummerzusatz", "Grundstück: Hausnummerzusatz"),
    wert("grdStkAdressergaenzung", "Grundstück: Adressergänzung"),
    wert("grdStkPostfach", "Grundstück: Postfach"),
    wert("grdStkPlz", "Grundstück: Postleitzahl"),
    wert("grdStkWohnort", "Grundstück: Ort"),
    wert("grdStkPlzAusland", "Grundstück: ausländische Postleitzahl"),
    wert("grdStkStaat", "Grundstück: Staat"),
    kreuz("par15b", "§ 15b EStG ist anzuwenden"),
    kreuz("par15Abs4", "§ 15 Abs. 4 EStG ist anzuwenden"),
    EMPFAENGER,
    kreuz("zustimmungEmpfangsvollmacht", "Zustimmung zur Empfangsvollmacht liegt vor"),
};
TAFEL(tGEF_01, kGEF_01, nullptr, &tAllgemein);

const FormFeldText kSeitenzaehler[] = {
    wert("FB", "Anzahl der Anlagen FB"),         wert("FE1", "Anzahl der Anlagen FE 1"),
    wert("FE2", "Anzahl der Anlagen FE 2"),      wert("FE3", "Anzahl der Anlagen FE 3"),
    wert("FE4", "Anzahl der Anlagen FE 4"),      wert("FE5", "Anzahl der Anlagen FE 5"),
    wert("FEVM", "Anzahl der Anlagen FE-VM"),    wert("FEKAP", "Anzahl der Anlagen FE-KAP"),
    wert("FEAUS1", "Anzahl der Anlagen FE-AUS 1"), wert("FEAUS2", "Anzahl der Anlagen FE-AUS 2"),
};
TAFEL(tSeitenzaehler, kSeitenzaehler, nullptr, nullptr);

const FormFeldText kGEF_02[] = {
    kreuz("vertragsunterlagenVorgelegt", "Die Vertragsunterlagen wurden bereits vorgelegt"),
    kreuz("vertragsunterlagenBeigefuegt", "Die Vertragsunterlagen sind beigefügt"),
    ZWEITE_SEITE,
    kreuz("aufgabeForm117", "Der Betrieb wurde teilweise veräußert oder aufgegeben"),
    wert("grundbesitz", "Zum Betriebsvermögen gehört Grundbesitz (1 = ja, 2 = nein)"),
    kreuz("anlageLandUndForstwirtschaft", "Die Anlage L ist beigefügt"),
    wert("verteilungsschluessel",
         "Verteilungsschlüssel (1 = nach Kapital, 2 = nach Bruchteilen, 3 = nach eingezahltem Kapital)"),
    satz("Seitenzaehler", "Anlagen", &tSeitenzaehler),
};
TAFEL(tGEF_02, kGEF_02, nullptr, &tAllgemein);

const FormFeldText kEST1D_01[] = {
    ANSCHRIFT,
    wert("personTitel", "Einzelunternehmer: Titel"),
    wert("personName1", "Einzelunternehmer: Name"),
    wert("personName2", "Einzelunternehmer: Vorname"),
    wert("personName3", "Einzelunternehmer: Namensbestandteil"),
    wert("personGeburtsdatum", "Einzelunternehmer: Geburtsdatum"),
    kreuz("personWohntImAusland", "Der Einzelunternehmer wohnt im Ausland"),
    wert("personStrasse", "Einzelunternehmer: Straße"),
    wert("personHausnummer", "Einzelunternehmer: Hausnummer"),
    wert("personHausnummerzusatz", "Einzelunternehmer: Hausnummerzusatz"),
    wert("personAdressergaenzung", "Einzelunternehmer: Adressergänzung"),
    wert("personPlz", "Einzelunternehmer: Postleitzahl"),
    wert("personOrt", "Einzelunternehmer: Wohnort"),
    wert("personPlzOrtAusland", "Einzelunternehmer: ausländische Postleitzahl und Wohnort"),
    wert("personStaat", "Einzelunternehmer: Staat"),
    wert("personFinanzamt", "Einzelunternehmer: Wohnsitzfinanzamt"),
    wert("personSteuernummerElster", "Einzelunternehmer: Steuernummer (bundeseinheitlich)"),
    wert("personSteuernummer", "Einzelunternehmer: Steuernummer"),
    wert("personElsterSteuernummer", "Einzelunternehmer: Steuernummer (elektronische Übermittlung)"),
    wert("personIdNummer", "Einzelunternehmer: Identifikationsnummer"),
    wert("bescheidZusendungsZiel", "Zusendung der Bescheide an (2 = Empfangsbevollmächtigter)"),
    EMPFAENGER,
};
TAFEL(tEST1D_01, kEST1D_01, nullptr, &tAllgemein);

const FormFeldText kEST1D_02[] = {
    ZWEITE_SEITE,
    wert("saldoP4Abs4a", "Saldo der Überentnahmen nach § 4 Abs. 4a EStG"),
    wert("schuldzinsenFinanzierung", "Schuldzinsen zur Finanzierung von Wirtschaftsgütern des Anlagevermögens"),
    wert("seitenzaehlerFGAUS", "Anzahl der Anlagen FG-AUS"),
    wert("FoerderungSteuerZweck", "Zuwendungen zur Förderung steuerbegünstigter Zwecke"),
    wert("FoerderungSteuerZweckDavonEUAusland", "davon an Empfänger im EU- / EWR-Ausland"),
    wert("politParteien", "Zuwendungen an politische Parteien"),
    wert("unabhWaehlervereine", "Zuwendungen an unabhängige Wählervereinigungen"),
    wert("Vermoegensstock", "Zuwendungen in den Vermögensstock einer Stiftung"),
    wert("VermoegensstockDavonEUAusland", "davon an Empfänger im EU- / EWR-Ausland"),
    wert("SummegesUE", "Summe der gesamten Umsätze, Löhne und Gehälter"),
    wert("FoerderungSteuerZweckUebermittelt",
         "Zuwendungen zur Förderung steuerbegünstigter Zwecke, elektronisch übermittelt"),
    wert("politParteienUebermittelt", "Zuwendungen an politische Parteien, elektronisch übermittelt"),
    wert("unabhWaehlervereineUebermittelt",
         "Zuwendungen an unabhängige Wählervereinigungen, elektronisch übermittelt"),
    wert("VermoegensstockUebermittelt", "Zuwendungen in den Vermögensstock, elektronisch übermittelt"),
};
TAFEL(tEST1D_02, kEST1D_02, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FB

const FormFeldText kOBeteiligter[] = {
    wert("laufendeNummer", "Lfd. Nr. des Beteiligten"),
    wert("zeichnernummer", "Zeichnernummer"),
    wert("anrede", "Anrede"),
    wert("titel", "Titel (bei einer Firma: Firmenname)"),
    wert("vorname", "Vorname"),
    wert("namensbestandteil", "Namensbestandteil"),
    wert("name", "Name"),
    wert("geburtsdatum", "Geburtsdatum"),
    wert("strasse", "Straße"),
    wert("hausnummer", "Hausnummer"),
    wert("hausnummerzusatz", "Hausnummerzusatz"),
    wert("adressergaenzung", "Adressergänzung"),
    wert("plz", "Postleitzahl"),
    wert("wohnort", "Wohnort"),
    wert("staat", "Staat (Wohnsitz im Ausland)"),
    kreuz("wohntImInland", "Wohnsitz im Inland"),
    wert("finanzamt", "Wohnsitzfinanzamt des Beteiligten"),
    wert("steuernummerElster2", "Steuernummer des Beteiligten (bundeseinheitlich)"),
    wert("steuernummer", "Steuernummer des Beteiligten"),
    wert("steuernummerElster1", "Steuernummer des Beteiligten (elektronische Übermittlung)"),
    wert("idNummer", "Identifikationsnummer"),
    schluessel("beteiligungsart", "Art der Beteiligung (Kennzahl)"),
    schluessel("einkunftsartBetriebsvermoegen", "Beteiligung im Betriebsvermögen: Einkunftsart (Kennzahl)"),
    kreuz("privatvermoegen", "Die Beteiligung gehört zum Privatvermögen"),
    kreuz("istGesellschaft", "Der Beteiligte ist eine Firma"),
    schluessel("betriebsart", "Art des Betriebs (Kennzahl)"),
    wert("beteiligungsanteil", "Beteiligungsquote"),
    schluessel("beschraenktSteuerpflichtig", "Beschränkt steuerpflichtig (1 = ja)"),
    seit("kapitalbetrag", "Kapitalanteil %1", "kapitalbetragGueltigAb"),
    beigabe("kapitalbetragGueltigAb", "Kapitalanteil %1 gültig ab"),
    kreuz("kapitalquoteAbweichendVorjahr", "Die Kapitalquote weicht vom Vorjahr ab"),
    bruch("anteilZaehler", "Anteil %1 am Gewinn / Verlust", "anteilNenner", "anteilGueltigAb"),
    beigabe("anteilNenner", "Anteil %1: Nenner"),
    beigabe("anteilGueltigAb", "Anteil %1 gültig ab"),
    kreuz("anteilsquoteAbweichendVorjahr", "Die Anteilsquote weicht vom Vorjahr ab"),
    wert("einlage", "Einlage lt. Handelsregister"),
    wert("eintrittsdatum", "Eintritt am"),
    wert("austrittsdatum", "Austritt am"),
    wert("unentgeltlicherErwerbVon", "Unentgeltlicher Erwerb von Beteiligtem Nr."),
    bruch("unentgeltlicherErwerbZaehler", "Unentgeltlich erworbener Anteil", "unentgeltlicherErwerbNenner"),
    beigabe("unentgeltlicherErwerbNenner", "Unentgeltlich erworbener Anteil: Nenner"),
    wert("entgeltlicherErwerbVon", "Entgeltlicher Erwerb von Beteiligtem Nr."),
    bruch("entgeltlicherErwerbZaehler", "Entgeltlich erworbener Anteil", "entgeltlicherErwerbNenner"),
    beigabe("entgeltlicherErwerbNenner", "Entgeltlich erworbener Anteil: Nenner"),
    kreuz("verstorben", "Der Beteiligte ist verstorben"),
    wert("anteilUebergegangen", "Der Anteil ist übergegangen (1 = vererbt, 2 = verschenkt)"),
    wert("listBoxNummer", "Nummer des Beteiligten in der Beteiligtenliste"),
};
TAFEL(tOBeteiligter, kOBeteiligter, nullptr, nullptr);

const FormFeldText kFB[] = {
    wert("nameGesellschaft", "Bezeichnung der Gesellschaft / Gemeinschaft"),
    satz("beteiligter", "Beteiligter", &tOBeteiligter),
};
TAFEL(tFB, kFB, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FE 1: the words of all income kinds, then of the profit kinds with
// the lines their writers know, then of letting

const FormFeldText kFE1Spalte[] = {
    wert("lfdGewinnNachSchluessel", "Laufender Gewinn / Verlust nach Schlüssel zu verteilen"),
    kreuz("kennzeichenSchluesselverteilung", "Verteilung nach dem allgemeinen Gewinnverteilungsschlüssel"),
    wert("lfdGewinnAbweichend", "Laufender Gewinn / Verlust abweichend vom Schlüssel zu verteilen"),
    wert("ergaenzungsbilanzen", "Ergebnisse aus Ergänzungsbilanzen"),
    kreuz("kennzeichenErgaenzungsbilanzen", "Es bestehen Ergänzungsbilanzen"),
    wert("verguetungen", "Sondervergütungen"),
    kreuz("kennzeichenSonderbetrieb", "Es bestehen Sonderbetriebseinnahmen oder -ausgaben"),
    wert("sonderbetriebSaldo", "Sonderbetriebseinnahmen abzüglich Sonderbetriebsausgaben"),
    wert("handelsschiffeHinzurechnungen", "Handelsschiffe: weitere Hinzurechnungen (§ 5a Abs. 4 und 5 EStG)"),
    wert("teileinkuenfteNachSchluessel", "Teileinkünfte und Einkünfte nach § 8b KStG nach Schlüssel zu verteilen"),
    wert("teileinkuenfteAbweichend",
         "Teileinkünfte und Einkünfte nach § 8b KStG abweichend vom Schlüssel zu verteilen"),
    wert("gewinneErgaenzungsbilanzTEV", "Gewinne aus Ergänzungsbilanzen (Teileinkünfteverfahren, § 8b KStG)"),
    wert("gewinneSonderbilanzTEV", "Gewinne aus Sonderbilanzen (Teileinkünfteverfahren, § 8b KStG)"),
    wert("steuerfreiAusBeteiligungen",
         "Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften"),
    wert("einkommenOrgangesellschaft", "Zuzurechnendes Einkommen der Organgesellschaft"),
    wert("organeinkommenTeileinkuenfte", "Anteil am Organeinkommen nach Teileinkünfteverfahren"),
    wert("organeinkommenP15a", "Anteil am Organeinkommen nach Anwendung des § 15a EStG"),
    wert("endeWirtschaftsjahrOrgangesellschaft", "Ende des Wirtschaftsjahres der Organgesellschaft"),
    wert("gewStMessbetrag1", "Gewerbesteuer-Messbetrag der Gesellschaft"),
    wert("gewStTatsaechlich1", "Tatsächlich zu zahlende Gewerbesteuer der Gesellschaft"),
    wert("gewStMessbetrag2", "Anteilige Gewerbesteuer-Messbeträge aus Beteiligungen"),
    wert("gewStTatsaechlich2", "Tatsächlich zu zahlende Gewerbesteuer aus Beteiligungen"),
    kreuz("hatZinsschranke", "Die Anlage Zinsschranke ist beigefügt"),
};
TAFEL(tFE1Spalte, kFE1Spalte, kGesellschaft, &tAllgemein);

// The lines the profit kinds' writers collect for amounts entered by hand.
const FormFeldText kFE1SpalteGewinn[] = {
    wert("lfdGewinnAbweichend", "Laufender Gewinn / Verlust abweichend vom Schlüssel zu verteilen", 6),
    wert("teileinkuenfteAbweichend",
         "Teileinkünfte und Einkünfte nach § 8b KStG abweichend vom Schlüssel zu verteilen", 12),
    wert("gewStMessbetrag1", "Gewerbesteuer-Messbetrag der Gesellschaft", 20),
    wert("gewStTatsaechlich1", "Tatsächlich zu zahlende Gewerbesteuer der Gesellschaft", 21),
    wert("gewStMessbetrag2", "Anteilige Gewerbesteuer-Messbeträge aus Beteiligungen", 22),
    wert("gewStTatsaechlich2", "Tatsächlich zu zahlende Gewerbesteuer aus Beteiligungen", 23),
};
TAFEL(tFE1SpalteGewinn, kFE1SpalteGewinn, kGesellschaft, &tFE1Spalte);

const FormFeldText kFE1SpalteVermietung[] = {
    wert("lfdGewinnNachSchluessel", "Einkünfte aus Vermietung und Verpachtung nach Schlüssel zu verteilen"),
    wert("lfdGewinnAbweichend", "Einkünfte aus Vermietung und Verpachtung abweichend vom Schlüssel zu verteilen"),
    kreuz("kennzeichenSonderbetrieb", "Es bestehen Sondereinnahmen oder Sonderwerbungskosten"),
    wert("sonderbetriebSaldo", "Sondereinnahmen abzüglich Sonderwerbungskosten"),
};
TAFEL(tFE1SpalteVermietung, kFE1SpalteVermietung, kGesellschaft, &tFE1Spalte);

const FormFeldText kFE1Gewinn[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE1SpalteGewinn),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE1SpalteGewinn),
};
TAFEL(tFE1Gewinn, kFE1Gewinn, nullptr, &tAllgemein);

const FormFeldText kFE1Vermietung[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE1SpalteVermietung),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE1SpalteVermietung),
};
TAFEL(tFE1Vermietung, kFE1Vermietung, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FE 2

const FormFeldText kFE2Spalte[] = {
    wert("zeile5Veraeusserungsgewinne", "Veräußerungs- / Aufgabegewinne (Gesamthandsvermögen)", 5),
    wert("kapitalErgaenzungsbilanz", "Vermögen lt. Ergänzungsbilanz"),
    wert("gewinnSonderbilanz", "Gewinn lt. Sonderbilanz"),
    wert("zeile8Veraeusserungsgewinne5a", "Veräußerungsgewinn, der neben dem Gewinn nach § 5a EStG anzusetzen ist", 8),
    wert("zeitpunktGanzerAnteil", "Zeitpunkt der Veräußerung des ganzen Anteils"),
    wert("zeitpunktTeilAnteil", "Zeitpunkt der Veräußerung eines Teilanteils"),
    wert("veraeusserungsgewinneNachSchluessel",
         "Steuerpflichtiger Teil (Teileinkünfteverfahren) und steuerfreier Teil (§ 8b KStG) der "
         "Veräußerungsgewinne nach Schlüssel zu verteilen"),
    wert("zeile12AbweichendVomSchluessel",
         "Steuerpflichtiger Teil (Teileinkünfteverfahren) und steuerfreier Teil (§ 8b KStG) der "
         "Veräußerungsgewinne abweichend vom Schlüssel zu verteilen",
         12),
    wert("buchwertabgaenge", "Buchwertabgänge (Teileinkünfteverfahren, § 8b KStG)"),
    wert("veraeusserungsgewinneTeileinkuenfte", "Veräußerungsgewinne (Teileinkünfteverfahren, § 8b KStG)"),
    wert("handelsschiffeGewinn", "Gewinn aus dem Betrieb von Handelsschiffen"),
    wert("handelsschiffeVerguetung", "Handelsschiffe: hinzuzurechnende Vergütung"),
    wert("handelsschiffeBereederungsentgelt", "Handelsschiffe: Bereederungsentgelt"),
    wert("handelsschiffeSonstigeHinzurechnungen", "Handelsschiffe: sonstige Hinzurechnungen"),
    wert("handelsschiffeLaufenderGewinn", "Handelsschiffe: laufender Gewinn"),
    wert("handelsschiffeWeitereHinzurechnungen", "Handelsschiffe: weitere Hinzurechnungen (§ 5a Abs. 4 und 5 EStG)"),
    wert("zeile20TarifbeguenstigteEinkuenfte", "Einkünfte nach § 34 Abs. 2 EStG (z. B. Entschädigungen)", 20),
    wert("zeile21DavonGewerbesteuerpflichtig", "Gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn", 21),
    wert("zeile22Veraeusserungsgewinn", "Nach § 6b EStG übertragener Veräußerungsgewinn", 22),
    wert("zeile23StilleReserven", "Andere nicht versteuerte stille Reserven", 23),
    wert("zeile24UebertragenerGewinn", "Übertragener Gewinn in Betriebsvermögen Beteiligter", 24),
    wert("tierzuchtZeile", "Zeile der Gewinne / Verluste aus gewerblicher Tierzucht"),
    wert("tierzuchtBetrag", "Gewinne / Verluste aus gewerblicher Tierzucht"),
    wert("termingeschaefteZeile", "Zeile der Gewinne / Verluste aus gewerblichen Termingeschäften"),
    wert("termingeschaefteBetrag", "Gewinne / Verluste aus gewerblichen Termingeschäften"),
    wert("reitZeile", "Zeile der Anteile an einer REIT-AG / Vor-REIT"),
    wert("reitBetrag", "In Anlage FE enthaltene Anteile an einer REIT-AG / Vor-REIT"),
    wert("kapitalkontoEndeWJ", "Stand des steuerlichen Kapitalkontos am Ende des Wirtschaftsjahres"),
    wert("steuerbilanzgewinne", "Steuerbilanzgewinne einschließlich Gewinne aus Sonder- und Ergänzungsbilanzen"),
    wert("einkuenfteP34", "Einkünfte aus Vermietung und Verpachtung nach § 34 EStG"),
    wert("privateVeraeusserungsgewinne", "Einkünfte aus privaten Veräußerungsgeschäften"),
    wert("weitereEinkuenfteText", "Sonstige Einkünfte %1: Bezeichnung"),
    kreuz("weitereEinkuenfteKennzeichen", "Sonstige Einkünfte %1: angegeben"),
    wert("weitereEinkuenfteBetrag", "Sonstige Einkünfte %1: Betrag"),
};
TAFEL(tFE2Spalte, kFE2Spalte, kGesellschaft, &tAllgemein);

const FormFeldText kFE2[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE2Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE2Spalte),
};
TAFEL(tFE2, kFE2, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FE 3

const FormFeldText kFE3Spalte[] = {
    wert("zeile4", "Zuwendungen zur Förderung steuerbegünstigter Zwecke", 4),
    wert("zeile5", "davon an Empfänger im EU- / EWR-Ausland", 5),
    wert("zeile6", "Zuwendungen an politische Parteien", 6),
    wert("zeile7", "Zuwendungen an unabhängige Wählervereinigungen", 7),
    wert("zeile8", "Zuwendungen in den Vermögensstock einer Stiftung", 8),
    wert("zeile9", "davon an Empfänger im EU- / EWR-Ausland", 9),
    wert("zeile10", "Summe der gesamten Umsätze, Löhne und Gehälter", 10),
    wert("rentenDauerndeLasten", "Renten und dauernde Lasten"),
    wert("abzugsbetragP10f", "Abzugsbetrag nach § 10f EStG"),
};
TAFEL(tFE3Spalte, kFE3Spalte, kGesellschaft, &tAllgemein);

const FormFeldText kFE3[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE3Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE3Spalte),
};
TAFEL(tFE3, kFE3, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FE 4, FE 5 and FE-VM (the words of the partners' records)

const FormFeldText kFE4Spalte[] = {
    wert("gewinneP4", "Gewinne"),
    wert("gewinneVeraeusserung", "Veräußerungsgewinne"),
    wert("entnahmenGesamthandbilanz", "Entnahmen (Gesamthandsbilanz)"),
    wert("einlagenGesamthandbilanz", "Einlagen (Gesamthandsbilanz)"),
    wert("entnahmenErbschaftsteuer", "Entnahmen für die Erbschaftsteuer"),
    wert("nachversteuerungsArt", "Art der Nachversteuerung"),
    wert("schuldzinsenBetriebsausgaben", "Schuldzinsen als Betriebsausgaben"),
    wert("schuldzinsenMitunternehmer", "Schuldzinsen des Mitunternehmers"),
    wert("schuldzinsenFinanzierung", "Schuldzinsen zur Finanzierung von Wirtschaftsgütern"),
    wert("schuldzinsenSonderbetriebsausgaben", "Schuldzinsen als Sonderbetriebsausgaben"),
    wert("schuldzinsenGewaehrteDarlehen", "Schuldzinsen für gewährte Darlehen"),
    wert("schuldzinsenFinanzierungAnschaffungskosten", "Schuldzinsen zur Finanzierung von Anschaffungskosten"),
    wert("ueberentnahmenEndeVorjahr", "Überentnahmen am Ende des Vorjahres"),
    wert("unterentnahmenEndeVorjahr", "Unterentnahmen am Ende des Vorjahres"),
    wert("verbleibendeVerlusteBeteiligter", "Verbleibende Verluste des Beteiligten"),
    wert("gewinnanteileGesamthandvermoegen", "Gewinnanteile aus dem Gesamthandsvermögen"),
    wert("gewinnanteileSonderbetriebsvermoegen", "Gewinnanteile aus dem Sonderbetriebsvermögen"),
    wert("korrekturbetragEntnahmenEinlagen", "Korrekturbetrag der Entnahmen und Einlagen"),
    wert("ueberentnahmenUebertragender", "Überentnahmen des Übertragenden"),
    wert("unterentnahmenUebertragender", "Unterentnahmen des Übertragenden"),
    wert("zuVerrechnendeVerluste", "Zu verrechnende Verluste"),
    wert("naVerlusteGewinnermittlung", "Nicht ausgeglichene Verluste (Gewinnermittlung)"),
    wert("naVerlusteSondergewinnermittlung", "Nicht ausgeglichene Verluste (Sondergewinnermittlung)"),
};
TAFEL(tFE4Spalte, kFE4Spalte, kGesellschaft, &tAllgemein);

const FormFeldText kFE4[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE4Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE4Spalte),
};
TAFEL(tFE4, kFE4, nullptr, &tAllgemein);

const FormFeldText kFE5Spalte[] = {
    wert("entnahmenGesamthandbilanz", "Entnahmen (Gesamthandsbilanz)"),
    wert("einlagenGesamthandbilanz", "Einlagen (Gesamthandsbilanz)"),
    wert("zugangNegativErgaenzungsbilanz", "Zugang negative Ergänzungsbilanz"),
    wert("zugangPositivErgaenzungsbilanz", "Zugang positive Ergänzungsbilanz"),
    wert("entnahmenSonderbilanz", "Entnahmen (Sonderbilanz)"),
    wert("einlagenSonderbilanz", "Einlagen (Sonderbilanz)"),
    wert("steuerfreieEinnahmen", "Steuerfreie Einnahmen"),
    wert("summeAbzugGesamthandbilanz", "Summe der Abzüge (Gesamthandsbilanz)"),
    wert("naBetriebsausgaben", "Nicht abziehbare Betriebsausgaben"),
    wert("verrechenbarerVerlustEndeVorjahr", "Verrechenbarer Verlust zum Ende des Vorjahres"),
    wert("verrechenbarerVerlustEndeAktjahr", "Verrechenbarer Verlust zum Ende des Wirtschaftsjahres"),
    wert("gewinnNachSchluessel", "Gewinnanteil nach dem Verteilungsschlüssel"),
    wert("gewinnAbweichendVomSchluessel", "Gewinnanteil abweichend vom Verteilungsschlüssel", 17),
};
TAFEL(tFE5Spalte, kFE5Spalte, kGesellschaft, &tAllgemein);

const FormFeldText kFE5[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFE5Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFE5Spalte),
};
TAFEL(tFE5, kFE5, nullptr, &tAllgemein);

const FormFeldText kFEVMSpalte[] = {
    wert("entnahmenHaftungswirksam", "Haftungswirksame Entnahmen"),
    wert("entnahmenNichtHaftungswirksam", "Nicht haftungswirksame Entnahmen"),
    wert("einlagenHaftungswirksam", "Haftungswirksame Einlagen"),
    wert("einlagenNichtHaftungswirksam", "Nicht haftungswirksame Einlagen"),
    wert("einlageAusgleichVerlustvortragskonto", "Einlage zum Ausgleich des Verlustvortragskontos"),
    wert("nachtraeglicheEinlage", "Nachträgliche Einlage"),
    wert("wegfallProzent", "Wegfall nach § 15a EStG (Prozent)"),
    wert("wegfallBetrag", "Wegfall nach § 15a EStG (Betrag)"),
    wert("anzahlTageLfdWJ", "Tage des laufenden Wirtschaftsjahres (§ 15a EStG)"),
    wert("verlustP15a", "Verlust nach § 15a EStG"),
    wert("wegfallProzentP15b", "Wegfall nach § 15b EStG (Prozent)"),
    wert("wegfallBetragP15b", "Wegfall nach § 15b EStG (Betrag)"),
    wert("anzahlTageLfdWJP15b", "Tage des laufenden Wirtschaftsjahres (§ 15b EStG)"),
    wert("verlustP15b", "Verlust nach § 15b EStG"),
};
// Column 0 of FE-VM is a partner's.
TAFEL(tFEVMSpalte, kFEVMSpalte, nullptr, &tAllgemein);

const FormFeldText kFEVM[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFEVMSpalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFEVMSpalte),
};
TAFEL(tFEVM, kFEVM, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Anlage FE-KAP

const FormFeldText kFEKAPSpalte[] = {
    wert("zeile4", "Kapitalerträge (Steuerbescheinigungen)", 4),
    wert("zeile4Korrigiert", "Kapitalerträge (Steuerbescheinigungen): korrigierter Betrag", 4),
    wert("zeile5", "darin enthaltene Gewinne aus Aktienveräußerungen", 5),
    wert("zeile5Korrigiert", "darin enthaltene Gewinne aus Aktienveräußerungen: korrigierter Betrag", 5),
    wert("zeile6", "Ersatzbemessungsgrundlage", 6),
    wert("zeile6Korrigiert", "Ersatzbemessungsgrundlage: korrigierter Betrag", 6),
    wert("zeile7", "Nicht ausgeglichene Verluste ohne Verluste aus der Veräußerung von Aktien", 7),
    wert("zeile7Korrigiert",
         "Nicht ausgeglichene Verluste ohne Verluste aus der Veräußerung von Aktien: korrigierter Betrag", 7),
    wert("zeile8", "Nicht ausgeglichene Verluste aus der Veräußerung von Aktien", 8),
    wert("zeile8Korrigiert", "Nicht ausgeglichene Verluste aus der Veräußerung von Aktien: korrigierter Betrag", 8),
    kreuz("kennzeichenZeile4", "Zeile 4: Betrag korrigiert"),
    kreuz("kennzeichenZeile5", "Zeile 5: Betrag korrigiert"),
    kreuz("kennzeichenZeile6", "Zeile 6: Betrag korrigiert"),
    kreuz("kennzeichenZeile7", "Zeile 7: Betrag korrigiert"),
    kreuz("kennzeichenZeile8", "Zeile 8: Betrag korrigiert"),
    wert("zeile9", "Inländische Kapitalerträge", 9),
    wert("zeile10", "Ausländische Kapitalerträge", 10),
    wert("zeile11", "darin enthaltene Gewinne / Verluste aus Aktienveräußerungen", 11),
    wert("zeile12", "darin enthaltene Verluste ohne Aktienveräußerungen", 12),
    wert("zeile13", "darin enthaltene Verluste aus Aktienveräußerungen", 13),
    wert("zeile14",
         "Gewinn bei der Veräußerung des Gesellschaftsanteils durch einzelnen Gesellschafter oder Beteiligung an "
         "einer Personengesellschaft",
         14),
    wert("zeile14Text", "Erläuterung %1 zu Zeile 14", 14),
    wert("zeile15", "darin enthaltene Gewinne / Verluste aus Aktienveräußerungen", 15),
    wert("zeile16", "Laufende Einkünfte aus Hinzurechnungsbeträgen", 16),
    wert("zeile17", "Laufende Einkünfte aus sonstigen Kapitalforderungen", 17),
    wert("zeile18", "Gewinn aus der Veräußerung oder Einlösung von Wirtschaftsgütern", 18),
    wert("zeile19", "Kapitalertragsteuer", 19),
    wert("zeile20", "Solidaritätszuschlag", 20),
    wert("zeile21", "Kirchensteuer zur Kapitalertragsteuer", 21),
    wert("zeile22", "Angerechnete ausländische Steuern", 22),
    wert("zeile23", "Anrechenbare noch nicht angerechnete ausländische Steuern", 23),
    wert("zeile24", "Fiktive ausländische Quellensteuern", 24),
    wert("zeile25Kapitalertragsteuer", "Kapitalertragsteuer (zu den Zeilen 17 und 18 und aus anderen Einkunftsarten)",
         25),
    wert("zeile26Solidaritaetszuschlag", "Solidaritätszuschlag (zu den Zeilen 17 und 18 und aus anderen Einkunftsarten)",
         26),
    wert("zeile27Kirchensteuer", "Kirchensteuer (zu den Zeilen 17 und 18 und aus anderen Einkunftsarten)", 27),
    wert("zivQuellensteuer", "Summe der Quellensteuern nach der ZIV"),
    wert("familienstiftungText[0]", "Familienstiftung: Bezeichnung"),
    wert("familienstiftungText[1]", "Familienstiftung: Finanzamt"),
    wert("familienstiftungText[2]", "Familienstiftung: Steuernummer"),
    wert("familienstiftungText[3]", "Familienstiftung: Bezeichnung, Finanzamt und Steuernummer je Quelle"),
    wert("familienstiftungBetrag[0]", "Familienstiftung: Einkünfte, die nicht der Abgeltungsteuer unterliegen"),
    wert("familienstiftungBetrag[1]", "Familienstiftung: anzurechnende ausländische Steuern"),
    wert("familienstiftungBetrag[2]", "Familienstiftung: Einkünfte, die der Abgeltungsteuer unterliegen"),
};
TAFEL(tFEKAPSpalte, kFEKAPSpalte, kGesellschaft, &tAllgemein);

// FE-KAP and FE-AUS 1 end with the lines of amounts distributed by hand in
// the page's line reference.
const FormFeldText kFEKAP[] = {
    wert("zeilenreferenz", "Zeilen mit abweichend von Hand verteilten Beträgen"),
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFEKAPSpalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFEKAPSpalte),
};
TAFEL(tFEKAP, kFEKAP, nullptr, &tAllgemein);

const FormFeldText kKAP_02[] = {
    wert("kapitalertragsteuer", "Anrechenbare Kapitalertragsteuer"),
    wert("zivQuellensteuer", "Anrechenbare Quellensteuer nach der ZIV"),
    wert("solidaritaetszuschlag", "Anrechenbarer Solidaritätszuschlag"),
};
TAFEL(tKAP_02, kKAP_02, nullptr, &tAllgemein);

// ---------------------------------------------------------------------------
// Foreign income: FE-AUS with partner columns, FG-AUS without

// The words the foreign pages share.
const FormFeldText kAusland[] = {
    kreuz("einkunftsart[0]", "Einkunftsart: Land- und Forstwirtschaft"),
    kreuz("einkunftsart[1]", "Einkunftsart: Gewerbebetrieb"),
    kreuz("einkunftsart[2]", "Einkunftsart: Selbständige Arbeit"),
    kreuz("einkunftsart[3]", "Einkunftsart: Kapitalvermögen"),
    kreuz("einkunftsart[4]", "Einkunftsart: Vermietung und Verpachtung"),
    wert("staat", "Staat"),
    wert("absatz", "Steuerermäßigung nach § 34c EStG: Absatz"),
    kreuz("antrag", "Antrag auf Abzug nach § 34c Abs. 2 EStG"),
    wert("einkunftsquelle", "Einkunftsquelle"),
    wert("einkuenfteParagraphNr", "Nach DBA steuerfreie positive Einkünfte: Vorschrift"),
    wert("einkuenfteParagraphNr2", "Nicht abziehbare Verluste nach DBA: Vorschrift"),
    wert("hinzurechnungsbetrag", "Hinzurechnungsbetrag nach §§ 7 bis 12, 14 AStG"),
    wert("hinzurechnungFinanzamt", "Hinzurechnungsbetrag: Finanzamt"),
    wert("hinzurechnungSteuernummer", "Hinzurechnungsbetrag: Steuernummer"),
    wert("laufendeEinkuenfte", "Steuerfreie laufende ausländische Einkünfte"),
    wert("ausserordentlicheEinkuenfte", "Steuerfreie außerordentliche ausländische Einkünfte"),
    wert("verlusteP2aAbs3S1", "Verluste nach § 2a Abs. 3 Satz 1 EStG"),
    wert("gewinneP2aAbs3S3", "Gewinne nach § 2a Abs. 3 Satz 3 EStG"),
    wert("staatP2aAbs1", "Staat der Einkünfte nach § 2a Abs. 1 EStG"),
    wert("absatzNr", "§ 2a Abs. 1 EStG: Nummer %1"),
    wert("posLaufendeEinkuenfteP2a", "Positive Einkünfte aus laufenden Einkünften (§ 2a Abs. 1 EStG)"),
    wert("posAusserordentlicheEinkuenfteP2a", "Positive Einkünfte aus außerordentlichen Einkünften (§ 2a Abs. 1 EStG)"),
    wert("negEinkuenfteP2a", "Nicht enthaltene negative Einkünfte aus laufenden Einkünften (§ 2a Abs. 1 EStG)"),
    wert("stiftungStaat", "Familienstiftung: Staat"),
    wert("stiftungEinkuenfte", "Familienstiftung: zuzurechnende Einkünfte"),
    wert("stiftungSteuernP12Abs1", "Familienstiftung: Steuern nach § 12 Abs. 1 AStG"),
    wert("stiftungSteuernP12Abs3", "Familienstiftung: Steuern nach § 12 Abs. 3 AStG"),
};
TAFEL(tAusland, kAusland, nullptr, &tAllgemein);

const FormFeldText kFEAUS1Spalte[] = {
    wert("zeile9", "Ausländische Einkünfte", 9),
    wert("zeile10", "darin enthaltene Anteile (Teileinkünfteverfahren, § 8b KStG)", 10),
    wert("zeile11", "Anzurechnende ausländische Quellensteuer", 11),
    wert("zeile12", "Abzuziehende ausländische Steuern nach § 34c Abs. 2 und 3 EStG", 12),
    wert("zeile13", "Anzurechnende oder abzuziehende ausländische Steuern auf Investmenterträge", 13),
    wert("zeile14", "Fiktive ausländische Quellensteuer nach DBA", 14),
    wert("zeile15", "Nach DBA steuerfreie positive Einkünfte", 15),
    wert("zeile16", "Nicht abziehbare Verluste nach DBA", 16),
    wert("zeile17", "Anteilige ausländische Steuern nach DBA", 17),
    wert("weitereFeststellungText", "Weitere Feststellung: Bezeichnung"),
    wert("zeile18", "Weitere Feststellung: Betrag", 18),
};
TAFEL(tFEAUS1Spalte, kFEAUS1Spalte, kGesellschaft, &tAusland);

const FormFeldText kFEAUS1[] = {
    wert("zeilenreferenz", "Zeilen mit abweichend von Hand verteilten Beträgen"),
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFEAUS1Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFEAUS1Spalte),
};
TAFEL(tFEAUS1, kFEAUS1, nullptr, &tAusland);

const FormFeldText kFEAUS2Spalte[] = {
    kreuz("hinzurechnungEinkunftsart[0]", "Hinzurechnungsbetrag, Einkunftsart: Land- und Forstwirtschaft"),
    kreuz("hinzurechnungEinkunftsart[1]", "Hinzurechnungsbetrag, Einkunftsart: Gewerbebetrieb"),
    kreuz("hinzurechnungEinkunftsart[2]", "Hinzurechnungsbetrag, Einkunftsart: Selbständige Arbeit"),
    kreuz("hinzurechnungEinkunftsart[3]", "Hinzurechnungsbetrag, Einkunftsart: Kapitalvermögen"),
    wert("hinzurechnungStaat", "Hinzurechnungsbetrag: Staat"),
    wert("hinzurechnungSteuernP12Abs1", "Anzurechnende Steuern nach § 12 Abs. 1 AStG"),
    wert("hinzurechnungSteuernP12Abs3", "Anzurechnende Steuern nach § 12 Abs. 3 AStG"),
    kreuz("staatEinkunftsart[0]", "Steuerfreie Einkünfte, Einkunftsart: Land- und Forstwirtschaft"),
    kreuz("staatEinkunftsart[1]", "Steuerfreie Einkünfte, Einkunftsart: Gewerbebetrieb"),
    kreuz("staatEinkunftsart[2]", "Steuerfreie Einkünfte, Einkunftsart: Selbständige Arbeit"),
    kreuz("staatEinkunftsart[3]", "Steuerfreie Einkünfte, Einkunftsart: Kapitalvermögen"),
    kreuz("staatEinkunftsart[4]", "Steuerfreie Einkünfte, Einkunftsart: Vermietung und Verpachtung"),
    wert("summeAuslEinkuenfte", "Summe der ausländischen Einkünfte"),
    wert("sonderEinAusLaufend", "Sonderbetriebseinnahmen und -ausgaben der laufenden Einkünfte"),
    wert("sonderEinAusAusserordentlich", "Sonderbetriebseinnahmen und -ausgaben der außerordentlichen Einkünfte"),
    wert("stiftungName", "Familienstiftung: Bezeichnung"),
    wert("stiftungFinanzamt", "Familienstiftung: Finanzamt"),
    wert("stiftungSteuernummer", "Familienstiftung: Steuernummer"),
};
TAFEL(tFEAUS2Spalte, kFEAUS2Spalte, kGesellschaft, &tAusland);

const FormFeldText kFEAUS2[] = {
    satz("Beteiligtenspalte", "Verteilung auf die Beteiligten", &tFEAUS2Spalte),
    satz("Beteiligtenverzeichnis", "Beteiligtenverzeichnis des Laufs", &tFEAUS2Spalte),
    kreuz("feststellungenKennzeichen", "Weitere Feststellungen sind angegeben"),
};
TAFEL(tFEAUS2, kFEAUS2, nullptr, &tAusland);

const FormFeldText kFGAUS[] = {
    wert("auslEinkuenfte", "Ausländische Einkünfte"),
    wert("auslEinkuenfteEnthalten", "darin enthaltene Anteile (Teileinkünfteverfahren, § 8b KStG)"),
    wert("anzurechnendeQuellensteuer", "Anzurechnende ausländische Quellensteuer"),
    wert("abzuziehendeSteuernP34c", "Abzuziehende ausländische Steuern nach § 34c Abs. 2 und 3 EStG"),
    wert("abzuziehendeSteuernInvestment", "Anzurechnende oder abzuziehende ausländische Steuern auf Investmenterträge"),
    wert("fiktiveSteuernDBA", "Fiktive ausländische Quellensteuer nach DBA"),
    wert("dbaPosEinkuenfte", "Nach DBA steuerfreie positive Einkünfte"),
    wert("dbaNAVerluste", "Nicht abziehbare Verluste nach DBA"),
    wert("auslSteuerDBA", "Anteilige ausländische Steuern nach DBA"),
    wert("steuernP12Abs1", "Anzurechnende Steuern nach § 12 Abs. 1 AStG"),
    wert("steuernP12Abs3", "Anzurechnende Steuern nach § 12 Abs. 3 AStG"),
    wert("stiftungText", "Familienstiftung: Bezeichnung, Finanzamt und Steuernummer"),
};
TAFEL(tFGAUS, kFGAUS, nullptr, &tAusland);

// ---------------------------------------------------------------------------
// Anlage L, Weinbau, general attachments

const FormFeldText kL_01[] = {
    wert("artGewinnermittlung", "Art der Gewinnermittlung (Kennzahl)"),
    wert("wirtschaftsjahrBeginn", "Wirtschaftsjahr vom"),
    wert("wirtschaftsjahrEnde", "Wirtschaftsjahr bis"),
    wert("wirtschaftsjahrText", "Wirtschaftsjahre"),
    wert("gewinnVorjahr", "Gewinn des ersten Wirtschaftsjahres"),
    wert("gewinnVorjahrAnteil", "Gewinn des ersten Wirtschaftsjahres: anzusetzender Anteil %1"),
    wert("gewinnSteuerjahr", "Gewinn des zweiten Wirtschaftsjahres"),
    wert("gewinnSteuerjahrAnteil", "Gewinn des zweiten Wirtschaftsjahres: anzusetzender Anteil %1"),
    wert("durchschnittGewinnVorjahr", "Gewinn nach Durchschnittssätzen (§ 13a EStG), erstes Wirtschaftsjahr"),
    wert("durchschnittGewinnVorjahrAnteil",
         "Gewinn nach Durchschnittssätzen, erstes Wirtschaftsjahr: anzusetzender Anteil %1"),
    wert("durchschnittGewinnSteuerjahr", "Gewinn nach Durchschnittssätzen (§ 13a EStG), zweites Wirtschaftsjahr"),
    wert("durchschnittGewinnSteuerjahrAnteil",
         "Gewinn nach Durchschnittssätzen, zweites Wirtschaftsjahr: anzusetzender Anteil %1"),
    wert("steuerfreiInsgesamt", "Steuerfreie Einnahmen insgesamt (%1)"),
};
TAFEL(tL_01, kL_01, nullptr, &tAllgemein);

const FormFeldText kL_03[] = {
    wert("tarifbeguenstigteEinkuenfte", "Tarifbegünstigte Einkünfte (%1)"),
    kreuz("antrag", "Antrag zur Gewinnermittlung gestellt"),
    kreuz("antragNachArt119", "Antrag zur Gewinnermittlung: erste Antragsart"),
    kreuz("antragNachArt120", "Antrag zur Gewinnermittlung: zweite Antragsart"),
};
TAFEL(tL_03, kL_03, nullptr, &tAllgemein);

// The wine-growing page holds no field; it is only switched on for output.
const FormFeldTafel tWB_01{"tWB_01", nullptr, 0, nullptr, &tAllgemein};

const FormFeldText kAnlage[] = {
    wert("id", "Nummer der Anlage (2499 = Übersicht der Anteile)"),
    wert("letzterParameter", "Druckparameter"),
    wert("option", "Druckoption"),
    kreuz("optionGesetzt", "Druckoption gesetzt"),
};
TAFEL(tAnlage, kAnlage, nullptr, nullptr);

const FormFeldText kANL[] = {
    satz("Anlagen", "Allgemeine Anlagen", &tAnlage),
};
TAFEL(tANL, kANL, nullptr, &tAllgemein);

#undef TAFEL
#undef EMPFAENGER
#undef ANSCHRIFT
#undef ZWEITE_SEITE

struct Art {
    FormSeitenArt art;
    const FormFeldTafel* tafel;
    const char* titel;
};

const Art kArten[] = {
    {FormSeitenArt::GEF1, &tGEF_01, "Erklärung zur gesonderten und einheitlichen Feststellung (ESt 1 B), Seite 1"},
    {FormSeitenArt::GEF2, &tGEF_02, "Erklärung zur gesonderten und einheitlichen Feststellung (ESt 1 B), Seite 2"},
    {FormSeitenArt::EST1D1, &tEST1D_01, "Erklärung zur gesonderten Feststellung (ESt 1 D), Seite 1"},
    {FormSeitenArt::EST1D2, &tEST1D_02, "Erklärung zur gesonderten Feststellung (ESt 1 D), Seite 2"},
    {FormSeitenArt::FB1, &tFB, "Anlage FB Nr. %1, Seite 1"},
    {FormSeitenArt::FB2, &tFB, "Anlage FB Nr. %1, Seite 2"},
    {FormSeitenArt::FE11, &tFE1Gewinn, "Anlage FE 1 Nr. %1 – Gewerbebetrieb"},
    {FormSeitenArt::FE1FB1, &tFE1Gewinn, "Anlage FE 1 Nr. %1 – Selbständige Arbeit"},
    {FormSeitenArt::FE1LF1, &tFE1Gewinn, "Anlage FE 1 Nr. %1 – Land- und Forstwirtschaft"},
    {FormSeitenArt::FE1VV1, &tFE1Vermietung, "Anlage FE 1 Nr. %1 – Vermietung und Verpachtung"},
    {FormSeitenArt::FE21, &tFE2, "Anlage FE 2 Nr. %1"},
    {FormSeitenArt::FE31, &tFE3, "Anlage FE 3 Nr. %1"},
    {FormSeitenArt::FE41, &tFE4, "Anlage FE 4 Nr. %1"},
    {FormSeitenArt::FE51, &tFE5, "Anlage FE 5 Nr. %1"},
    {FormSeitenArt::FEVM1, &tFEVM, "Anlage FE-VM Nr. %1 (§§ 15a, 15b EStG)"},
    {FormSeitenArt::FEKAP1, &tFEKAP, "Anlage FE-KAP Nr. %1"},
    {FormSeitenArt::FEAUS11, &tFEAUS1, "Anlage FE-AUS Nr. %1 – ausländische Einkünfte und Steuern"},
    {FormSeitenArt::FEAUS21, &tFEAUS2, "Anlage FE-AUS Nr. %1 – Hinzurechnungen, Staaten, Familienstiftung, Feststellungen"},
    {FormSeitenArt::FGAUS1, &tFGAUS, "Anlage FG-AUS Nr. %1, Seite 1"},
    {FormSeitenArt::FGAUS2, &tFGAUS, "Anlage FG-AUS Nr. %1, Seite 2"},
    {FormSeitenArt::KAPGEF2, &tKAP_02, "Anrechenbare Steuern der Gesellschaft / Gemeinschaft"},
    {FormSeitenArt::L1, &tL_01, "Anlage L, Seite 1"},
    {FormSeitenArt::L3, &tL_03, "Anlage L, Seite 3"},
    {FormSeitenArt::WB1, &tWB_01, "Anlage Weinbau"},
    {FormSeitenArt::AllgAnlagen, &tANL, "Allgemeine Anlagen"},
};

const Art& art(FormSeitenArt a)
{
    for (const Art& x : kArten)
        if (x.art == a)
            return x;
    return kArten[0];
}

// ---------------------------------------------------------------------------
// The declared fields of a page kind

struct Keiner {
    template <class T>
    void operator()(const char*, const T&)
    {
    }
};

template <class T, class = void>
struct hatFelder : std::false_type {};
template <class T>
struct hatFelder<T, std::void_t<decltype(std::declval<const T&>().visitFields(std::declval<Keiner&>()))>>
    : std::true_type {};

struct Geruest {
    FormWert* ziel;

    template <class T>
    void operator()(const char* name, const T& wert)
    {
        FormWert k;
        k.name = QString::fromLatin1(name);
        fuelle(k, wert);
        ziel->kinder.push_back(std::move(k));
    }

    template <class T>
    static void satz(FormWert& k, const T& s)
    {
        k.art = FormWert::Objekt;
        Geruest g{&k};
        s.visitFields(g);
    }
    template <class T>
    static void satzreihe(FormWert& k)
    {
        k.art = FormWert::Objekt;
        FormWert e;
        e.name = QStringLiteral("0");
        satz(e, T{});
        k.kinder.push_back(std::move(e));
    }
    template <class T>
    static void fuelle(FormWert& k, const T& w)
    {
        if constexpr (hatFelder<T>::value)
            satz(k, w);
        else
            k.art = FormWert::Skalar;
    }
    template <class T, std::size_t N>
    static void fuelle(FormWert& k, const sarray<T, N>&)
    {
        if constexpr (hatFelder<T>::value) {
            satzreihe<T>(k);
        } else {
            k.art = FormWert::Objekt;
            for (std::size_t i = 0; i < N; ++i) {
                FormWert e;
                e.art = FormWert::Skalar;
                e.name = QString::number(i);
                k.kinder.push_back(std::move(e));
            }
        }
    }
    template <class T, std::size_t N>
    static void fuelle(FormWert& k, const Verzeichnis<T, N>&)
    {
        satzreihe<T>(k);
    }
    template <class T>
    static void fuelle(FormWert& k, const std::deque<T>&)
    {
        satzreihe<T>(k);
    }
};

template <class Seite>
FormWert geruestVon()
{
    FormWert w;
    Geruest::satz(w, Seite());
    return w;
}

} // namespace

FormWert formSeitenGeruest(FormSeitenArt a)
{
    switch (a) {
    case FormSeitenArt::GEF1:
        return geruestVon<GEF_01>();
    case FormSeitenArt::GEF2:
        return geruestVon<GEF_02>();
    case FormSeitenArt::EST1D1:
        return geruestVon<EST1D_01>();
    case FormSeitenArt::EST1D2:
        return geruestVon<EST1D_02>();
    case FormSeitenArt::FB1:
        return geruestVon<FB_01>();
    case FormSeitenArt::FB2:
        return geruestVon<FB_02>();
    case FormSeitenArt::FE11:
    case FormSeitenArt::FE1FB1:
    case FormSeitenArt::FE1LF1:
    case FormSeitenArt::FE1VV1:
        return geruestVon<FE1_01>();
    case FormSeitenArt::FE21:
        return geruestVon<FE2_01>();
    case FormSeitenArt::FE31:
        return geruestVon<FE3_01>();
    case FormSeitenArt::FE41:
        return geruestVon<FE4_01>();
    case FormSeitenArt::FE51:
        return geruestVon<FE5_01>();
    case FormSeitenArt::FEVM1:
        return geruestVon<FEVM_01>();
    case FormSeitenArt::FEKAP1:
        return geruestVon<FEKAP_01>();
    case FormSeitenArt::FEAUS11:
        return geruestVon<FEAUS1_01>();
    case FormSeitenArt::FEAUS21:
        return geruestVon<FEAUS2_01>();
    case FormSeitenArt::FGAUS1:
        return geruestVon<FGAUS_01>();
    case FormSeitenArt::FGAUS2:
        return geruestVon<FGAUS_02>();
    case FormSeitenArt::KAPGEF2:
        return geruestVon<KAP_02>();
    case FormSeitenArt::L1:
        return geruestVon<L_01>();
    case FormSeitenArt::L3:
        return geruestVon<L_03>();
    case FormSeitenArt::WB1:
        return geruestVon<WB_01>();
    case FormSeitenArt::AllgAnlagen:
        return geruestVon<ANL>();
    }
    return FormWert();
}

const FormFeldText* FormFeldTafel::finde(const QString& feld, int index) const
{
    if (index >= 0) {
        const QString element = feld + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
        for (const FormFeldTafel* t = this; t; t = t->sonst)
            for (std::size_t i = 0; i < t->anzahl; ++i)
                if (element == QLatin1String(t->felder[i].feld))
                    return &t->felder[i];
    }
    for (const FormFeldTafel* t = this; t; t = t->sonst)
        for (std::size_t i = 0; i < t->anzahl; ++i)
            if (feld == QLatin1String(t->felder[i].feld))
                return &t->felder[i];
    return nullptr;
}

const FormFeldTafel& formFeldTafel(FormSeitenArt a) { return *art(a).tafel; }

QString formSeitenTitel(FormSeitenArt a, int nummer)
{
    const QString t = QString::fromUtf8(art(a).titel);
    return t.contains(QStringLiteral("%1")) ? t.arg(nummer) : t;
}

QString formFeldBeschriftung(const FormFeldText& t, int index)
{
    QString s = QString::fromUtf8(t.text);
    if (index < 0)
        return s.replace(QStringLiteral(" %1"), QString()).replace(QStringLiteral("%1"), QString());
    if (s.contains(QStringLiteral("%1")))
        return s.replace(QStringLiteral("%1"), QString::number(index + 1));
    if (QByteArray(t.feld).contains('['))
        return s;
    return s + QStringLiteral(" (%1)").arg(index + 1);
}

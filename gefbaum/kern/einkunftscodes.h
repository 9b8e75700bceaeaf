#pragma once
// The income codes by name. Every item a class publishes into the partners'
// lists (CEinkunftBasis::addEinkunft) carries one of these codes, and every
// form writer that reads a partner's share of an item (einkunftsAnteil in
// form/seitenlauf.h) asks for it by the same name: searching for a name
// leads from the line of a form to the class and table that publish the
// item. scripts/klassenindex.py lists where each is published and read and
// checks that every code read is published and every name here is used.
//
// A code is the kind number times 10^8 plus four two-digit levels
// (gefbaum/verteilung/einkbase.h: einkunftsartziffer); a code whose levels are all zero
// is the kind's total, a code with only the first levels set heads a group
// of items. The three profit kinds publish one table of items under three
// codes each (Gef0040_: 500 agriculture and forestry, 300 self-employment,
// 400 trade); their names differ only in the kind's prefix. A "Basis" code
// is the first of a run: + 10000 per entry (and + 100 per line of an entry).
//
// The values are those of the stored case files and of the pages: never
// renumber one.

namespace Einkunftscode {

// ---- 1: rental and leasing (Gef0019_, the rental pages of FE 1 and FE 2)

/// Einkünfte aus vermieteten Grundstücken und Häusern.
constexpr unsigned Vermietung_Summe = 100000000u;
/// Überschuss nach Schlüssel zu verteilen (FE 1).
constexpr unsigned Vermietung_UeberschussNachSchluessel = 105000000u;
/// Überschuss abweichend vom Schlüssel zu verteilen (FE 1).
constexpr unsigned Vermietung_UeberschussAbweichend = 106000000u;
/// Einkünfte nach § 34 Abs. 2 EStG (FE 2).
constexpr unsigned Vermietung_P34 = 110000000u;
/// Heading: Gewinne / Verluste aus Ergänzungsbilanzen.
constexpr unsigned Vermietung_ErgaenzungsbilanzenKopf = 130000000u;
/// Further findings, + 10000 per row (FE 1).
constexpr unsigned Vermietung_FeststellungBasis = 130100000u;

// ---- 11: deductions (Gef0019_, the root's result run)

/// Heading: Abzugsbeträge zur Förderung selbstgenutzten Wohneigentums.
constexpr unsigned Abzug_WohneigentumKopf = 1100000000u;
/// Heading: Abzugsbeträge.
constexpr unsigned Abzug_AbzugsbetraegeKopf = 1155000000u;
/// Abzugsbetrag nach § 10f EStG (FE 3).
constexpr unsigned Abzug_P10f = 1155150000u;

// ---- 2: capital income (GefKv03_, page FE-KAP)

/// Einkünfte aus Kapitalvermögen (also the total of the foreign sources).
constexpr unsigned Kapital_Summe = 200000000u;
/// The line reference of the FE-KAP pages (its trailing zeros are wildcards);
/// a page's reference, no item.
constexpr unsigned Kapital_Zeilenreferenz = 260100000u;
/// Heading: Kapitalerträge, die dem Steuerabzug unterliegen.
constexpr unsigned Kapital_MitSteuerabzugKopf = 270000000u;
/// Kapitalerträge (Steuerbescheinigungen).
constexpr unsigned Kapital_ErtraegeSteuerbescheinigung = 270050000u;
/// Darin enthaltene Gewinne aus Aktienveräußerungen.
constexpr unsigned Kapital_AktiengewinneMitSteuerabzug = 270090000u;
/// Ersatzbemessungsgrundlage.
constexpr unsigned Kapital_Ersatzbemessungsgrundlage = 270140000u;
/// Nicht ausgeglichene Verluste ohne Aktienveräußerungen.
constexpr unsigned Kapital_VerlusteOhneAktienMitSteuerabzug = 270160000u;
/// Nicht ausgeglichene Verluste aus Aktienveräußerungen.
constexpr unsigned Kapital_VerlusteAktienMitSteuerabzug = 270180000u;
/// Heading: Kapitalerträge, die nicht dem Steuerabzug unterliegen.
constexpr unsigned Kapital_OhneSteuerabzugKopf = 280000000u;
/// Inländische Kapitalerträge.
constexpr unsigned Kapital_Inlaendisch = 280050000u;
/// Ausländische Kapitalerträge.
constexpr unsigned Kapital_Auslaendisch = 280060000u;
/// Darin enthaltene Gewinne/Verluste aus Aktienveräußerungen.
constexpr unsigned Kapital_AktiengewinneOhneSteuerabzug = 280080000u;
/// Darin enthaltene Verluste ohne Aktienveräußerungen.
constexpr unsigned Kapital_VerlusteOhneAktienOhneSteuerabzug = 280090000u;
/// Darin enthaltene Verluste aus Aktienveräußerungen.
constexpr unsigned Kapital_VerlusteAktienOhneSteuerabzug = 280100000u;
/// Gewinn bei der Veräußerung des Gesellschaftsanteils.
constexpr unsigned Kapital_GewinnAnteilsveraeusserung = 280150000u;
/// Darin enthaltene Gewinne / Verluste aus Aktienveräußerungen.
constexpr unsigned Kapital_AktiengewinneAnteilsveraeusserung = 280200000u;
/// Heading: Kapitalerträge der tariflichen Einkommensteuer.
constexpr unsigned Kapital_TariflichKopf = 281000000u;
/// Lfd. Einkünfte aus sonstigen Kapitalforderungen.
constexpr unsigned Kapital_SonstigeKapitalforderungen = 281050000u;
/// Gewinn aus der Veräußerung oder Einlösung von Wirtschaftsgütern.
constexpr unsigned Kapital_VeraeusserungWirtschaftsgueter = 281060000u;
/// Lfd. Einkünfte aus Hinzurechnungsbeträgen.
constexpr unsigned Kapital_Hinzurechnungsbetraege = 281070000u;
/// Heading: Steuerabzugsbeträge zu den Zeilen 4 bis 14.
constexpr unsigned Kapital_SteuerabzugKopf = 282000000u;
/// Kapitalertragsteuer.
constexpr unsigned Kapital_Kapitalertragsteuer = 282050000u;
/// Solidaritätszuschlag.
constexpr unsigned Kapital_Solidaritaetszuschlag = 282060000u;
/// Kirchensteuer zur Kapitalertragsteuer.
constexpr unsigned Kapital_Kirchensteuer = 282070000u;
/// Angerechnete ausländische Steuern.
constexpr unsigned Kapital_AngerechneteAuslSteuern = 282080000u;
/// Anrechenbare noch nicht angerechnete ausländische Steuern.
constexpr unsigned Kapital_AnrechenbareAuslSteuern = 282090000u;
/// Fiktive ausländische Quellensteuern.
constexpr unsigned Kapital_FiktiveQuellensteuern = 282100000u;
/// Heading: Steuerabzugsbeträge zu den Zeilen 17 und 18 und anderen Einkunftsarten.
constexpr unsigned Kapital_SteuerabzugAndereKopf = 283000000u;
/// Kapitalertragsteuer (Zeilen 17 und 18).
constexpr unsigned Kapital_KapitalertragsteuerAndere = 283050000u;
/// Kirchensteuer zur Kapitalertragsteuer (Zeilen 17 und 18).
constexpr unsigned Kapital_KirchensteuerAndere = 283100000u;
/// Solidaritätszuschlag (Zeilen 17 und 18).
constexpr unsigned Kapital_SolidaritaetszuschlagAndere = 283150000u;
/// Heading: Nach der ZIV anzurechnende Steuern.
constexpr unsigned Kapital_ZIVKopf = 284000000u;
/// Summe der Quellensteuern nach der ZIV (FE-KAP).
constexpr unsigned Kapital_QuellensteuernZIV = 284050000u;
/// Heading: Familienstiftung.
constexpr unsigned Kapital_FamilienstiftungKopf = 285000000u;
/// Einkünfte der Familienstiftung, nicht der Einkommensteuer unterliegend (FE-KAP).
constexpr unsigned Kapital_FamilienstiftungEinkuenfteOhneEKS = 285050000u;
/// Anzurechnende ausländische Steuern der Familienstiftung (FE-KAP).
constexpr unsigned Kapital_FamilienstiftungAuslSteuern = 285100000u;
/// Einkünfte der Familienstiftung, der Einkommensteuer unterliegend (FE-KAP).
constexpr unsigned Kapital_FamilienstiftungEinkuenfteMitEKS = 285150000u;

// ---- 3: self-employment (Gef0040_ of variant 500, pages FE 1 FB and FE 2)

/// Einkünfte aus selbständiger Arbeit.
constexpr unsigned Selbstaendig_Summe = 300000000u;
/// Lfd. Gewinn nach Schlüssel zu verteilen (FE 1).
constexpr unsigned Selbstaendig_LfdGewinnNachSchluessel = 305000000u;
/// Lfd. Gewinn abweichend vom Schlüssel zu verteilen (FE 1).
constexpr unsigned Selbstaendig_LfdGewinnAbweichend = 306000000u;
/// Teileinkünfte nach Schlüssel (FE 1).
constexpr unsigned Selbstaendig_TeileinkuenfteNachSchluessel = 310000000u;
/// Teileinkünfte abweichend vom Schlüssel (FE 1).
constexpr unsigned Selbstaendig_TeileinkuenfteAbweichend = 311000000u;
/// Einkünfte nach § 8b KStG nach Schlüssel (FE 1).
constexpr unsigned Selbstaendig_P8bNachSchluessel = 312000000u;
/// Einkünfte nach § 8b KStG abweichend vom Schlüssel (FE 1).
constexpr unsigned Selbstaendig_P8bAbweichend = 313000000u;
/// Pauschaler Betriebsausgabenabzug nach Schlüssel.
constexpr unsigned Selbstaendig_BAPauschaleNachSchluessel = 314000000u;
/// Pauschaler Betriebsausgabenabzug abweichend vom Schlüssel.
constexpr unsigned Selbstaendig_BAPauschaleAbweichend = 315000000u;
/// Gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn.
constexpr unsigned Selbstaendig_GewStPflVeraeusserungsgewinn = 316000000u;
/// Gewerbesteuer-Messbetrag Gesellschaft (FE 1).
constexpr unsigned Selbstaendig_GewStMessbetragGesellschaft = 320000000u;
/// Anteiliger Gewerbesteuer-Messbetrag Beteiligungen (FE 1).
constexpr unsigned Selbstaendig_GewStMessbetragBeteiligungen = 321000000u;
/// Tatsächlicher Gewerbesteuer-Messbetrag der Gesellschaft (FE 1).
constexpr unsigned Selbstaendig_GewStTatsaechlichGesellschaft = 322000000u;
/// Tatsächlicher Messbetrag bei Beteiligungen (FE 1).
constexpr unsigned Selbstaendig_GewStTatsaechlichBeteiligungen = 323000000u;
/// Einkommen der Organgesellschaft (FE 1).
constexpr unsigned Selbstaendig_OrgangesellschaftEinkommen = 325000000u;
/// Anteil am Organeinkommen nach Teileinkünfteverfahren (FE 1).
constexpr unsigned Selbstaendig_OrganeinkommenTeileinkuenfte = 327000000u;
/// Anteil am Organeinkommen nach § 15a EStG (FE 1).
constexpr unsigned Selbstaendig_OrganeinkommenP15a = 328000000u;
/// Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften (FE 1).
constexpr unsigned Selbstaendig_SteuerfreiBeteiligungPersGes = 329000000u;
/// Einkünfte nach § 34 Abs. 2 EStG (FE 2 line 20).
constexpr unsigned Selbstaendig_TarifbeguenstigtP34 = 330000000u;
/// Übertragener Gewinn in Betriebsvermögen Beteiligter (FE 2 line 24).
constexpr unsigned Selbstaendig_UebertragenerGewinn = 335000000u;
/// Stand des steuerlichen Kapitalkontos am Ende des Wirtschaftsjahres (FE 2).
constexpr unsigned Selbstaendig_KapitalkontoEndeWJ = 336000000u;
/// Steuerbilanzgewinne mit Sonder- und Ergänzungsbilanzen (FE 2).
constexpr unsigned Selbstaendig_Steuerbilanzgewinn = 337000000u;
/// Heading: Angaben zum Betrieb von Handelsschiffen.
constexpr unsigned Selbstaendig_HandelsschiffeKopf = 340000000u;
/// Gewinn aus dem Betrieb von Handelsschiffen (FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeGewinn = 340100000u;
/// Hinzuzurechnende Vergütung (FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeVerguetung = 340110000u;
/// Bereederungsentgelt (FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeBereederung = 340120000u;
/// Sonstige Hinzurechnungen (FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeSonstHinzurechnung = 340130000u;
/// Laufender Gewinn (FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeLfdGewinn = 340140000u;
/// Weitere Hinzurechnungen (FE 1, FE 2).
constexpr unsigned Selbstaendig_HandelsschiffeWeitereHinzurechnungen = 340160000u;
/// Item of the short key 17 of the partner list; no form publishes this item.
constexpr unsigned Selbstaendig_Schluessel17 = 350110000u;
/// Heading: Weitere Feststellungen.
constexpr unsigned Selbstaendig_WeitereFeststellungenKopf = 360000000u;
/// Further finding, row 1 (FE 1).
constexpr unsigned Selbstaendig_WeitereFeststellung1 = 360100000u;
/// Further finding, row 2 (FE 1).
constexpr unsigned Selbstaendig_WeitereFeststellung2 = 360110000u;
/// Further finding, row 3 (FE 1).
constexpr unsigned Selbstaendig_WeitereFeststellung3 = 360120000u;
/// The finding of the other findings (Gef0045_) (FE 2).
constexpr unsigned Selbstaendig_FeststellungFE2 = 360130000u;
/// Heading: Veräußerungsgewinne.
constexpr unsigned Selbstaendig_VeraeusserungsgewinneKopf = 380000000u;
/// Nach § 6b EStG übertragener Veräußerungsgewinn (FE 2 line 22).
constexpr unsigned Selbstaendig_P6bUebertragenerGewinn = 380050000u;
/// Andere nicht versteuerte stille Reserven (FE 2 line 23).
constexpr unsigned Selbstaendig_StilleReserven = 380100000u;
/// Veräußerungsgewinn Gesamthandvermögen (FE 2 line 5).
constexpr unsigned Selbstaendig_VeraeusserungGesamthand = 380150000u;
/// Veräußerungsgewinn Ergänzungsbilanz.
constexpr unsigned Selbstaendig_VeraeusserungErgaenzungsbilanz = 380200000u;
/// Veräußerungsgewinn neben dem Gewinn nach § 5a EStG (FE 2 line 8).
constexpr unsigned Selbstaendig_VeraeusserungNebenP5a = 380250000u;
/// Steuerpflichtiger Teil (TEV) nach Schlüssel (FE 2).
constexpr unsigned Selbstaendig_VeraeusserungTeileinkuenfteNachSchluessel = 380300000u;
/// Steuerpflichtiger Teil (TEV) abweichend (FE 2 line 12).
constexpr unsigned Selbstaendig_VeraeusserungTeileinkuenfteAbweichend = 380350000u;
/// Steuerfreier Teil nach § 8b KStG nach Schlüssel (FE 2).
constexpr unsigned Selbstaendig_VeraeusserungP8bNachSchluessel = 380400000u;
/// Steuerfreier Teil nach § 8b KStG abweichend (FE 2 line 12).
constexpr unsigned Selbstaendig_VeraeusserungP8bAbweichend = 380450000u;

// ---- 4: trade (Gef0040_ of variant 400, pages FE 1 and FE 2)

/// Einkünfte aus Gewerbebetrieb.
constexpr unsigned Gewerbe_Summe = 400000000u;
/// Lfd. Gewinn nach Schlüssel zu verteilen (FE 1).
constexpr unsigned Gewerbe_LfdGewinnNachSchluessel = 405000000u;
/// Lfd. Gewinn abweichend vom Schlüssel zu verteilen (FE 1).
constexpr unsigned Gewerbe_LfdGewinnAbweichend = 406000000u;
/// Teileinkünfte nach Schlüssel (FE 1).
constexpr unsigned Gewerbe_TeileinkuenfteNachSchluessel = 410000000u;
/// Teileinkünfte abweichend vom Schlüssel (FE 1).
constexpr unsigned Gewerbe_TeileinkuenfteAbweichend = 411000000u;
/// Einkünfte nach § 8b KStG nach Schlüssel (FE 1).
constexpr unsigned Gewerbe_P8bNachSchluessel = 412000000u;
/// Einkünfte nach § 8b KStG abweichend vom Schlüssel (FE 1).
constexpr unsigned Gewerbe_P8bAbweichend = 413000000u;
/// Pauschaler Betriebsausgabenabzug nach Schlüssel.
constexpr unsigned Gewerbe_BAPauschaleNachSchluessel = 414000000u;
/// Pauschaler Betriebsausgabenabzug abweichend vom Schlüssel.
constexpr unsigned Gewerbe_BAPauschaleAbweichend = 415000000u;
/// Gewerbesteuer-Messbetrag Gesellschaft (FE 1).
constexpr unsigned Gewerbe_GewStMessbetragGesellschaft = 425000000u;
/// Anteiliger Gewerbesteuer-Messbetrag Beteiligungen (FE 1).
constexpr unsigned Gewerbe_GewStMessbetragBeteiligungen = 426000000u;
/// Tatsächlicher Gewerbesteuer-Messbetrag der Gesellschaft (FE 1).
constexpr unsigned Gewerbe_GewStTatsaechlichGesellschaft = 427000000u;
/// Tatsächlicher Messbetrag bei Beteiligungen (FE 1).
constexpr unsigned Gewerbe_GewStTatsaechlichBeteiligungen = 428000000u;
/// Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften (FE 1).
constexpr unsigned Gewerbe_SteuerfreiBeteiligungPersGes = 429000000u;
/// Einkommen der Organgesellschaft (FE 1).
constexpr unsigned Gewerbe_OrgangesellschaftEinkommen = 430000000u;
/// Einkünfte nach § 34 Abs. 2 EStG (FE 2 line 20).
constexpr unsigned Gewerbe_TarifbeguenstigtP34 = 431000000u;
/// Anteil am Organeinkommen nach Teileinkünfteverfahren (FE 1).
constexpr unsigned Gewerbe_OrganeinkommenTeileinkuenfte = 432000000u;
/// Anteil am Organeinkommen nach § 15a EStG (FE 1).
constexpr unsigned Gewerbe_OrganeinkommenP15a = 433000000u;
/// Übertragener Gewinn in Betriebsvermögen Beteiligter (FE 2 line 24).
constexpr unsigned Gewerbe_UebertragenerGewinn = 436000000u;
/// Gewinne / Verluste gewerblicher Tierzucht (FE 2).
constexpr unsigned Gewerbe_Tierzucht = 440000000u;
/// Gewinne / Verluste gewerblicher Termingeschäfte (FE 2).
constexpr unsigned Gewerbe_Termingeschaefte = 441000000u;
/// Stand des steuerlichen Kapitalkontos am Ende des Wirtschaftsjahres (FE 2).
constexpr unsigned Gewerbe_KapitalkontoEndeWJ = 442000000u;
/// Steuerbilanzgewinne mit Sonder- und Ergänzungsbilanzen (FE 2).
constexpr unsigned Gewerbe_Steuerbilanzgewinn = 443000000u;
/// Gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn.
constexpr unsigned Gewerbe_GewStPflVeraeusserungsgewinn = 446000000u;
/// In Anlage FE enthaltene Anteile an einer REIT-AG / Vor-REIT (FE 2).
constexpr unsigned Gewerbe_REIT = 448000000u;
/// Item of the short key 7 of the partner list; no form publishes this item.
constexpr unsigned Gewerbe_Schluessel7 = 450110000u;
/// Heading: Weitere Feststellungen.
constexpr unsigned Gewerbe_WeitereFeststellungenKopf = 460000000u;
/// Further finding, row 1 (FE 1).
constexpr unsigned Gewerbe_WeitereFeststellung1 = 460100000u;
/// Further finding, row 2 (FE 1).
constexpr unsigned Gewerbe_WeitereFeststellung2 = 460110000u;
/// Further finding, row 3 (FE 1).
constexpr unsigned Gewerbe_WeitereFeststellung3 = 460120000u;
/// The finding of the other findings (Gef0045_) (FE 2).
constexpr unsigned Gewerbe_FeststellungFE2 = 460130000u;
/// Heading: Angaben zum Betrieb von Handelsschiffen.
constexpr unsigned Gewerbe_HandelsschiffeKopf = 470000000u;
/// Gewinn aus dem Betrieb von Handelsschiffen (FE 2).
constexpr unsigned Gewerbe_HandelsschiffeGewinn = 470100000u;
/// Hinzuzurechnende Vergütung (FE 2).
constexpr unsigned Gewerbe_HandelsschiffeVerguetung = 470110000u;
/// Bereederungsentgelt (FE 2).
constexpr unsigned Gewerbe_HandelsschiffeBereederung = 470120000u;
/// Sonstige Hinzurechnungen (FE 2).
constexpr unsigned Gewerbe_HandelsschiffeSonstHinzurechnung = 470130000u;
/// Laufender Gewinn (FE 2).
constexpr unsigned Gewerbe_HandelsschiffeLfdGewinn = 470140000u;
/// Weitere Hinzurechnungen (FE 1, FE 2).
constexpr unsigned Gewerbe_HandelsschiffeWeitereHinzurechnungen = 470160000u;
/// Heading: Veräußerungsgewinne.
constexpr unsigned Gewerbe_VeraeusserungsgewinneKopf = 480000000u;
/// Nach § 6b EStG übertragener Veräußerungsgewinn (FE 2 line 22).
constexpr unsigned Gewerbe_P6bUebertragenerGewinn = 480050000u;
/// Andere nicht versteuerte stille Reserven (FE 2 line 23).
constexpr unsigned Gewerbe_StilleReserven = 480100000u;
/// Veräußerungsgewinn Gesamthandsvermögen (FE 2 line 5).
constexpr unsigned Gewerbe_VeraeusserungGesamthand = 480150000u;
/// Veräußerungsgewinn Ergänzungsbilanz.
constexpr unsigned Gewerbe_VeraeusserungErgaenzungsbilanz = 480200000u;
/// Veräußerungsgewinn neben dem Gewinn nach § 5a EStG (FE 2 line 8).
constexpr unsigned Gewerbe_VeraeusserungNebenP5a = 480250000u;
/// Steuerpflichtiger Teil (TEV) nach Schlüssel (FE 2).
constexpr unsigned Gewerbe_VeraeusserungTeileinkuenfteNachSchluessel = 480300000u;
/// Steuerpflichtiger Teil (TEV) abweichend (FE 2 line 12).
constexpr unsigned Gewerbe_VeraeusserungTeileinkuenfteAbweichend = 480310000u;
/// Steuerfreier Teil nach § 8b KStG nach Schlüssel (FE 2).
constexpr unsigned Gewerbe_VeraeusserungP8bNachSchluessel = 480400000u;
/// Steuerfreier Teil nach § 8b KStG abweichend (FE 2 line 12).
constexpr unsigned Gewerbe_VeraeusserungP8bAbweichend = 480410000u;

// ---- 5: agriculture and forestry (Gef0040_ of variant 600, pages FE 1 LF and FE 2)

/// Einkünfte aus Land- und Forstwirtschaft.
constexpr unsigned LandForst_Summe = 500000000u;
/// Lfd. Gewinn nach Schlüssel zu verteilen (FE 1).
constexpr unsigned LandForst_LfdGewinnNachSchluessel = 505000000u;
/// Lfd. Gewinn abweichend vom Schlüssel zu verteilen (FE 1).
constexpr unsigned LandForst_LfdGewinnAbweichend = 506000000u;
/// Lfd. Gewinn / Verlust aus Vorjahr (two agricultural years).
constexpr unsigned LandForst_LfdGewinnVorjahr = 507000000u;
/// Lfd. Gewinn / Verlust aus Steuerjahr (two agricultural years).
constexpr unsigned LandForst_LfdGewinnSteuerjahr = 508000000u;
/// Teileinkünfte nach Schlüssel (FE 1).
constexpr unsigned LandForst_TeileinkuenfteNachSchluessel = 510000000u;
/// Teileinkünfte abweichend vom Schlüssel (FE 1).
constexpr unsigned LandForst_TeileinkuenfteAbweichend = 511000000u;
/// Einkünfte nach § 8b KStG nach Schlüssel (FE 1).
constexpr unsigned LandForst_P8bNachSchluessel = 512000000u;
/// Einkünfte nach § 8b KStG abweichend vom Schlüssel (FE 1).
constexpr unsigned LandForst_P8bAbweichend = 513000000u;
/// Pauschaler Betriebsausgabenabzug nach Schlüssel.
constexpr unsigned LandForst_BAPauschaleNachSchluessel = 514000000u;
/// Pauschaler Betriebsausgabenabzug abweichend vom Schlüssel.
constexpr unsigned LandForst_BAPauschaleAbweichend = 515000000u;
/// Anteiliger Gewerbesteuer-Messbetrag Beteiligungen.
constexpr unsigned LandForst_GewStMessbetragBeteiligungen = 516000000u;
/// Tatsächlicher Messbetrag bei Beteiligungen.
constexpr unsigned LandForst_GewStTatsaechlichBeteiligungen = 518000000u;
/// Einkünfte nach § 34 Abs. 2 EStG (FE 2 line 20).
constexpr unsigned LandForst_TarifbeguenstigtP34 = 520000000u;
/// Übertragener Gewinn in Betriebsvermögen Beteiligter (FE 2 line 24).
constexpr unsigned LandForst_UebertragenerGewinn = 525000000u;
/// Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften (FE 1).
constexpr unsigned LandForst_SteuerfreiBeteiligungPersGes = 527000000u;
/// Einkommen der Organgesellschaft (FE 1).
constexpr unsigned LandForst_OrgangesellschaftEinkommen = 528000000u;
/// Anteil am Organeinkommen nach Teileinkünfteverfahren (FE 1). The heading
/// of the merchant-shipping items below has the same code.
constexpr unsigned LandForst_OrganeinkommenTeileinkuenfte = 530000000u;
/// Heading: Angaben zum Betrieb von Handelsschiffen.
constexpr unsigned LandForst_HandelsschiffeKopf = 530000000u;
/// Gewinn aus dem Betrieb von Handelsschiffen (FE 2).
constexpr unsigned LandForst_HandelsschiffeGewinn = 530100000u;
/// Hinzuzurechnende Vergütung (FE 2).
constexpr unsigned LandForst_HandelsschiffeVerguetung = 530110000u;
/// Bereederungsentgelt (FE 2).
constexpr unsigned LandForst_HandelsschiffeBereederung = 530120000u;
/// Sonstige Hinzurechnungen (FE 2).
constexpr unsigned LandForst_HandelsschiffeSonstHinzurechnung = 530130000u;
/// Laufender Gewinn (FE 2).
constexpr unsigned LandForst_HandelsschiffeLfdGewinn = 530140000u;
/// Weitere Hinzurechnungen (FE 1, FE 2).
constexpr unsigned LandForst_HandelsschiffeWeitereHinzurechnungen = 530160000u;
/// Anteil am Organeinkommen nach § 15a EStG (FE 1).
constexpr unsigned LandForst_OrganeinkommenP15a = 531000000u;
/// Gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn.
constexpr unsigned LandForst_GewStPflVeraeusserungsgewinn = 545000000u;
/// Stand des steuerlichen Kapitalkontos am Ende des Wirtschaftsjahres (FE 2).
constexpr unsigned LandForst_KapitalkontoEndeWJ = 546000000u;
/// Steuerbilanzgewinne mit Sonder- und Ergänzungsbilanzen (FE 2).
constexpr unsigned LandForst_Steuerbilanzgewinn = 547000000u;
/// Item of the short key 27 of the partner list; no form publishes this item.
constexpr unsigned LandForst_Schluessel27 = 550110000u;
/// Heading: Weitere Feststellungen.
constexpr unsigned LandForst_WeitereFeststellungenKopf = 570000000u;
/// Further finding, row 1 (FE 1).
constexpr unsigned LandForst_WeitereFeststellung1 = 570100000u;
/// Further finding, row 2 (FE 1).
constexpr unsigned LandForst_WeitereFeststellung2 = 570110000u;
/// Further finding, row 3 (FE 1).
constexpr unsigned LandForst_WeitereFeststellung3 = 570120000u;
/// The finding of the other findings (Gef0045_) (FE 2).
constexpr unsigned LandForst_FeststellungFE2 = 570130000u;
/// Heading: Veräußerungsgewinne.
constexpr unsigned LandForst_VeraeusserungsgewinneKopf = 580000000u;
/// Nach § 6b EStG übertragener Veräußerungsgewinn (FE 2 line 22).
constexpr unsigned LandForst_P6bUebertragenerGewinn = 580050000u;
/// Andere nicht versteuerte stille Reserven (FE 2 line 23).
constexpr unsigned LandForst_StilleReserven = 580100000u;
/// Veräußerungsgewinn Gesamthandvermögen (FE 2 line 5).
constexpr unsigned LandForst_VeraeusserungGesamthand = 580150000u;
/// Veräußerungsgewinn Ergänzungsbilanz.
constexpr unsigned LandForst_VeraeusserungErgaenzungsbilanz = 580200000u;
/// Veräußerungsgewinn neben dem Gewinn nach § 5a EStG (FE 2 line 8).
constexpr unsigned LandForst_VeraeusserungNebenP5a = 580250000u;
/// Steuerpflichtiger Teil (TEV) nach Schlüssel (FE 2).
constexpr unsigned LandForst_VeraeusserungTeileinkuenfteNachSchluessel = 580300000u;
/// Steuerpflichtiger Teil (TEV) abweichend (FE 2 line 12).
constexpr unsigned LandForst_VeraeusserungTeileinkuenfteAbweichend = 580350000u;
/// Steuerfreier Teil nach § 8b KStG nach Schlüssel (FE 2).
constexpr unsigned LandForst_VeraeusserungP8bNachSchluessel = 580400000u;
/// Steuerfreier Teil nach § 8b KStG abweichend (FE 2 line 12).
constexpr unsigned LandForst_VeraeusserungP8bAbweichend = 580450000u;

// ---- 6 (and 2): foreign income (Gef0080_, pages FE-AUS)

/// Heading: Anzurechnende Steuern (the sources, among the capital income).
constexpr unsigned Ausland_QuellenKopf = 260000000u;
/// The sources: + 10000 per source, + 100 per line (FEAUS 1).
constexpr unsigned Ausland_QuellenBasis = 260600000u;
/// Ausländische Einkünfte.
constexpr unsigned Ausland_Summe = 600000000u;
/// Heading: Familienstiftung nach § 15 AStG.
constexpr unsigned Ausland_FamilienstiftungKopf = 655000000u;
/// Einkünfte der Familienstiftung (FE-AUS).
constexpr unsigned Ausland_FamilienstiftungEinkuenfte = 655050000u;
/// Anzurechnende Steuern nach § 12 Abs. 1 AStG (FE-AUS).
constexpr unsigned Ausland_FamilienstiftungSteuernP12A1 = 655100000u;
/// Anzurechnende Steuern nach § 12 Abs. 3 AStG (FE-AUS).
constexpr unsigned Ausland_FamilienstiftungSteuernP12A3 = 655200000u;
/// Heading: Hinzurechnungsbeträge und Steuern nach AStG.
constexpr unsigned Ausland_HinzurechnungKopf = 660000000u;
/// The additions: + 10000 per entry, + 100 per line (FEAUS 2).
constexpr unsigned Ausland_HinzurechnungBasis = 660600000u;
/// Heading: Steuerfreie ausländische Einkünfte.
constexpr unsigned Ausland_SteuerfreiKopf = 675000000u;
/// The states: + 10000 per state, + 100 per line.
constexpr unsigned Ausland_StaatenBasis = 675600000u;
/// Heading: ausländische Kapitaleinkünfte (ohne Investmentfonds).
constexpr unsigned Ausland_KapitaleinkuenfteKopf = 685000000u;
/// Further findings: + 10000 per counted row.
constexpr unsigned Ausland_FeststellungBasis = 685600000u;

// ---- 7: other income (Gef0071_, page FE 2)

/// Sonstige Einkünfte.
constexpr unsigned Sonstige_Summe = 700000000u;
/// Einkünfte aus privaten Veräußerungsgeschäften.
constexpr unsigned Sonstige_PrivateVeraeusserung = 706000000u;
/// Sonstige Leistungen.
constexpr unsigned Sonstige_Leistungen = 720000000u;

// ---- 8: creditable taxes (Gef0005_, pages FE-KAP and the result tables)

/// Anzurechnende Steuern.
constexpr unsigned Steuer_Summe = 800000000u;
/// Kapitalertragsteuer.
constexpr unsigned Steuer_Kapitalertragsteuer = 810000000u;
/// Solidaritätszuschlag.
constexpr unsigned Steuer_Solidaritaetszuschlag = 815000000u;
/// Kirchensteuer.
constexpr unsigned Steuer_Kirchensteuer = 820000000u;
/// Ausl. Quellensteuer nach der Zinsinformationsverordnung.
constexpr unsigned Steuer_QuellensteuerZIV = 830000000u;

} // namespace Einkunftscode

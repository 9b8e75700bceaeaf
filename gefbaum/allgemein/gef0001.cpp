#include "gef0001.h"

#include "archive.h"
#include "gefbaum.h"
#include "global.h"
#include "lookup.h"
#include "steuer.h"

namespace {
int steuerjahr() { return GetGlobal()->getSteuerjahr_4(0); }

rsPeriod kalenderjahr(int jahr)
{
    return rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
}

bool imSelbenJahr(const rsPeriod& p) { return p.getVon().year() == p.getBis().year(); }

/// A character that may stand in a file name as it is.
bool erlaubtImDateinamen(uint c)
{
    return QChar::isLetter(c) || QChar::isDigit(c) || c == ' ' || c == '-' || c == '_';
}

/// Every character that could change where a file goes or is not allowed in
/// a file name (separators, dots, drive colons, control characters ...)
/// becomes "_"; a character outside the basic plane counts as one.
QString dateinamensicher(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const uint code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (erlaubtImDateinamen(code)) {
                ergebnis += c;
                ergebnis += text.at(i + 1);
            } else {
                ergebnis += QLatin1Char('_');
            }
            ++i;
            continue;
        }
        ergebnis += erlaubtImDateinamen(c.unicode()) && !c.isSurrogate() ? c : QLatin1Char('_');
    }
    return ergebnis;
}
} // namespace

Gef0001_::Gef0001_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0001_"));
    init();
    Clear(0);
}

Gef0001_::~Gef0001_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

Gef_* Gef0001_::wurzel() const
{
    if (auto* g = dynamic_cast<Gef_*>(parentObject()))
        return g;
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

int Gef0001_::Clear(int mode)
{
    const int ergebnis = DatenBase::Clear(mode);
    gef1_Gesellschaftsform = GESELLSCHAFT;
    gef1_ZeitanteilBerechnungsArt = ZEITANTEIL_TAGE;
    gef1_VerteilungsArt = VERTEILUNG_SCHLUESSEL;
    gef1_Bundesland = 0;
    gef1_BundeslandAlt = 0;
    gef1_PrivatBundesland = 0;
    gef1_PrivatBundeslandAlt = 0;
    gef1_hatGrundstuecksgemeinschaft = false;
    gef1_RechtsformGfNr = -1;
    gef1_RechtsformNr = -1;
    gef1_Vertragsunterlagen = 113;
    gef1_endeGewinnermittlungszeitraumLF = zDate();
    gef1_vorherEndeGewinnermittlungszeitraumLF = zDate();
    gef1_GewinnermittlungsZeitraum = kalenderjahr(steuerjahr());
    gef1_vorherGewinnermittlungsZeitraum = rsPeriod();
    gef1_Aufgabeform = 115;
    return ergebnis;
}

void Gef0001_::initAfterSet(int)
{
    gef1_Gesellschaftsform = GetGlobal()->WelcherFreibetrag() == 3 ? EINZELUNTERNEHMEN : GESELLSCHAFT;
}

void Gef0001_::pruefePrivateSteuernummer()
{
    gef1_PrivatElsterSteuernummer =
        NOX_Steuernummer::ConvertSTNRToElster(gef1_PrivatSteuernummer, 0, gef1_PrivatBuFaNrFromPostleitzahl,
                                              gef1_PrivatBuFaNrFromPostleitzahlAlt, gef1_PrivatBundesland, 1);
    gef1_SteuernummerOk = NOX_Steuernummer::checkSteuernummer(gef1_PrivatElsterSteuernummer);
    gef1_FANrOk = gef1_PrivatBuFaNrFromPostleitzahl != 0 ? 1 : 0;
}

int Gef0001_::Rechnung(int)
{
    const QString leer;
    gef1_Strasse_Zusammengesetzt = rs_mergeFullStreet(gef1_NurStrasse, gef1_Hausnummer, gef1_Hausnummerzusatz, leer);
    gef1_StrasseGrdStk_Zusammengesetzt =
        rs_mergeFullStreet(gef1_NurStrasseGrdStk, gef1_HausnummerGrdStk, gef1_HausnummerzusatzGrdStk, leer);

    if (gef1_Gesellschaftsform == GESELLSCHAFT) {
        // A partnership has no proprietor: the personal block goes; the tax
        // office and the tax number stay for a later switch.
        for (QString* s : {&gef1_PrivatTitel, &gef1_PrivatName1, &gef1_PrivatName2, &gef1_PrivatName3,
                           &gef1_PrivatNurStrasse, &gef1_PrivatHausnummerUndZusatz, &gef1_PrivatHausnummer,
                           &gef1_PrivatHausnummerzusatz, &gef1_PrivatAdressergaenzung,
                           &gef1_PrivatStrasse_Zusammengesetzt, &gef1_PrivatPlz, &gef1_PrivatPlzAlt, &gef1_PrivatOrt,
                           &gef1_IDNummer, &gef1_AuslandStrasse, &gef1_AuslandPostleitzahl, &gef1_AuslandWohnort,
                           &gef1_AusLand, &gef1_PrivatElsterSteuernummer, &gef1_Name4})
            s->clear();
        gef1_PrivatGeburtsdatum = zDate();
        gef1_PrivatBundesland = 0;
        gef1_PrivatBundeslandAlt = 0;
        gef1_SteuernummerOk = 1;
        gef1_FANrOk = 1;
        gef1_WohntImAusland = false;
        if (gef1_hatGrundstuecksgemeinschaft) {
            // The property's address line, joined from the inside out.
            const QString a = StringKommaString(gef1_PLZAuslandGrdStk, gef1_StaatGrdStk, QStringLiteral(" "));
            const QString b = StringKommaString(gef1_WohnortGrdStk, a, QStringLiteral(", "));
            const QString c = StringKommaString(gef1_PLZGrdStk, b, QStringLiteral(" "));
            const QString d = StringKommaString(gef1_PostfachGrdStk, c, QStringLiteral(", "));
            gef1_Name4 = StringKommaString(gef1_StrasseGrdStk_Zusammengesetzt, d, QStringLiteral(", "));
        }
    } else if (gef1_Gesellschaftsform == EINZELUNTERNEHMEN) {
        // A single proprietor has no property community, no partners and
        // always the calendar year unless a divergent year follows below.
        gef1_hatGrundstuecksgemeinschaft = false;
        for (QString* s : {&gef1_StrasseGrdStk_Zusammengesetzt, &gef1_NurStrasseGrdStk,
                           &gef1_HausnummerUndZusatzGrdStk, &gef1_AdressergaenzungGrdStk, &gef1_PostfachGrdStk,
                           &gef1_PLZGrdStk, &gef1_WohnortGrdStk, &gef1_PLZAuslandGrdStk, &gef1_StaatGrdStk,
                           &gef13_BeteiligtenFBNr, &gef1_Name4})
            s->clear();
        gef1_Par15a = false;
        gef1_Par15b = false;
        gef1_GewinnermittlungsZeitraum = kalenderjahr(steuerjahr());
        gef1_Grundbesitz = false;
        pruefePrivateSteuernummer();
    }

    // A divergent financial year wins over a short one.
    if (gef14_abweichendWirtschaftsjahr != rsPeriod()) {
        gef1_istAbweichenderGewinnermittlungszeitraum = true;
        gef1_GewinnermittlungsZeitraum = gef14_abweichendWirtschaftsjahr;
        gef14_rumpfWirtschaftsjahr = rsPeriod();
    } else if (gef14_rumpfWirtschaftsjahr != rsPeriod()) {
        gef1_istAbweichenderGewinnermittlungszeitraum = true;
        gef1_GewinnermittlungsZeitraum = gef14_rumpfWirtschaftsjahr;
        gef14_abweichendWirtschaftsjahr = rsPeriod();
    } else {
        gef1_istAbweichenderGewinnermittlungszeitraum = false;
    }
    if (!gef1_istAbweichenderGewinnermittlungszeitraum) {
        gef1_GewinnermittlungsZeitraum = kalenderjahr(steuerjahr());
        gef1_vorherGewinnermittlungsZeitraum = rsPeriod();
    }
    if (!gef14_NUR_Landwirtschaft)
        gef1_endeGewinnermittlungszeitraumLF = zDate();
    return 0;
}

void Gef0001_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int jahr = steuerjahr();
    const zDate vorjahresende = DateHelper::fromDMYtoDate(31, 12, jahr - 1);
    const bool uebernahme = ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2;
    Gef_* root = wurzel();

    // The tax office of the proprietor was once kept in variables of its own.
    if (IstDatenVersionAelter(57083)) {
        if (Varlist* alt = GetDUEList(42)) {
            QString finanzamt;
            DatenTyp zielFinanzamt(finanzamt);
            alt->fill(zielFinanzamt, QStringLiteral("gef1_SonstFinanzamt"));
            if (!finanzamt.isEmpty())
                gef1_PrivatFinanzamt = finanzamt;
            int nummer = 0;
            DatenTyp zielNummer(nummer);
            alt->fill(zielNummer, QStringLiteral("gef1_SonstFinanzamtNr"));
            if (nummer != 0)
                gef1_PrivatBuFaNrFromPostleitzahl = nummer;
        }
    }

    // Previous-year data: the profit period moves on by one year; a business
    // whose last year ended with the calendar year is asked once whether it
    // was given up.
    if (uebernahme) {
        if (gef1_Gesellschaftsform == GESELLSCHAFT && gef1_GewinnermittlungsZeitraum.getBis() == vorjahresende && root)
            root->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = false;
        if (gef1_istAbweichenderGewinnermittlungszeitraum && gef1_GewinnermittlungsZeitraum.getBis() != vorjahresende) {
            const zDate ende = DateHelper::inc(gef1_GewinnermittlungsZeitraum.getBis(), 0, 0, 1);
            const zDate beginn = DateHelper::incDate(ende, 1, 0, -1);
            gef1_GewinnermittlungsZeitraum = rsPeriod(beginn, ende);
        } else {
            gef1_GewinnermittlungsZeitraum.increaseYear(1);
        }
    }

    // A "divergent" year within one calendar year is none.
    if (gef14_abweichendWirtschaftsjahr.isValid() && imSelbenJahr(gef14_abweichendWirtschaftsjahr)) {
        gef1_istAbweichenderGewinnermittlungszeitraum = false;
        gef14_rumpfWirtschaftsjahr = rsPeriod();
        gef14_abweichendWirtschaftsjahr = rsPeriod();
    }
    // A profit period across the turn of the year is a divergent year.
    if (gef1_GewinnermittlungsZeitraum.isValid() && !imSelbenJahr(gef1_GewinnermittlungsZeitraum) &&
        !gef14_abweichendWirtschaftsjahr.isValid()) {
        gef1_istAbweichenderGewinnermittlungszeitraum = true;
        gef14_abweichendWirtschaftsjahr = gef1_GewinnermittlungsZeitraum;
        gef14_rumpfWirtschaftsjahr = rsPeriod();
    }
    // A profit period shorter than the year (by months) is a short year.
    if (gef1_GewinnermittlungsZeitraum.isValid() && imSelbenJahr(gef1_GewinnermittlungsZeitraum) &&
        gef1_GewinnermittlungsZeitraum.getBis().month() - gef1_GewinnermittlungsZeitraum.getVon().month() != 11 &&
        !gef14_rumpfWirtschaftsjahr.isValid()) {
        gef1_istAbweichenderGewinnermittlungszeitraum = true;
        gef14_rumpfWirtschaftsjahr = gef1_GewinnermittlungsZeitraum;
        gef14_abweichendWirtschaftsjahr = rsPeriod();
    }

    // Previous-year data: a divergent year continues, a short year does not.
    if (uebernahme) {
        if (gef14_abweichendWirtschaftsjahr.isValid()) {
            gef14_abweichendWirtschaftsjahr = gef1_GewinnermittlungsZeitraum;
            gef14_rumpfWirtschaftsjahr = rsPeriod();
        } else if (gef14_rumpfWirtschaftsjahr.isValid()) {
            gef14_rumpfWirtschaftsjahr = rsPeriod();
            gef1_istAbweichenderGewinnermittlungszeitraum = false;
            gef1_GewinnermittlungsZeitraum = kalenderjahr(jahr);
            gef1_vorherGewinnermittlungsZeitraum = gef1_GewinnermittlungsZeitraum;
        }
    }

    if (IstDatenVersionAelter(57337)) {
        if ((gef1_Gesellschaftsform == GESELLSCHAFT || gef1_Gesellschaftsform == EINZELUNTERNEHMEN) &&
            gef1_RechtsformNr == 99 && gef1_Rechtsform == QStringLiteral("Sonstige ausländische Rechtsform"))
            gef1_RechtsformNr = 90;
        // Agriculture and forestry keeps its own financial year in the end
        // date; the declaration itself follows the calendar year.
        if (gef14_NUR_Landwirtschaft && gef1_istAbweichenderGewinnermittlungszeitraum &&
            gef14_abweichendWirtschaftsjahr.isValid()) {
            if (gef1_GewinnermittlungsZeitraum.getBis() != DateHelper::fromDMYtoDate(31, 12, jahr))
                gef1_endeGewinnermittlungszeitraumLF = gef1_GewinnermittlungsZeitraum.getBis();
            gef1_istAbweichenderGewinnermittlungszeitraum = false;
            gef1_GewinnermittlungsZeitraum = kalenderjahr(jahr);
            gef14_abweichendWirtschaftsjahr = gef1_GewinnermittlungsZeitraum;
        }
    }

    if (uebernahme)
        gef1_endeGewinnermittlungszeitraumLF = DateHelper::incDate(gef1_endeGewinnermittlungszeitraumLF, 0, 0, 1);

    gef1_vorherGewinnermittlungsZeitraum = gef1_GewinnermittlungsZeitraum;
    if (root)
        root->GewinnermittlungsZeitraum = gef1_GewinnermittlungsZeitraum;
}

Gef0001_& Gef0001_::operator=(const Gef0001_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gef1_Gesellschaftsform = o.gef1_Gesellschaftsform;
    gef1_ZeitanteilBerechnungsArt = o.gef1_ZeitanteilBerechnungsArt;
    gef1_VerteilungsArt = o.gef1_VerteilungsArt;

    gef1_Einkunftsart = o.gef1_Einkunftsart;
    gef1_Name1 = o.gef1_Name1;
    gef1_Name2 = o.gef1_Name2;
    gef1_Name3 = o.gef1_Name3;
    gef1_Name5 = o.gef1_Name5;
    gef1_WohntImAusland = o.gef1_WohntImAusland;
    gef1_NurStrasse = o.gef1_NurStrasse;
    gef1_HausnummerUndZusatz = o.gef1_HausnummerUndZusatz;
    gef1_Hausnummer = o.gef1_Hausnummer;
    gef1_Hausnummerzusatz = o.gef1_Hausnummerzusatz;
    gef1_Adressergaenzung = o.gef1_Adressergaenzung;
    gef1_Strasse_Zusammengesetzt = o.gef1_Strasse_Zusammengesetzt;
    gef1_Plz = o.gef1_Plz;
    gef1_PlzAlt = o.gef1_PlzAlt;
    gef1_Ort = o.gef1_Ort;
    gef1_AuslandStrasse = o.gef1_AuslandStrasse;
    gef1_AuslandPostleitzahl = o.gef1_AuslandPostleitzahl;
    gef1_AuslandWohnort = o.gef1_AuslandWohnort;
    gef1_AusLand = o.gef1_AusLand;
    gef1_Bundesland = o.gef1_Bundesland;
    gef1_BundeslandAlt = o.gef1_BundeslandAlt;
    gef1_Telefon = o.gef1_Telefon;
    gef1_Name4 = o.gef1_Name4;

    gef1_PrivatTitel = o.gef1_PrivatTitel;
    gef1_PrivatName1 = o.gef1_PrivatName1;
    gef1_PrivatName2 = o.gef1_PrivatName2;
    gef1_PrivatName3 = o.gef1_PrivatName3;
    gef1_PrivatGeburtsdatum = o.gef1_PrivatGeburtsdatum;
    gef1_PrivatNurStrasse = o.gef1_PrivatNurStrasse;
    gef1_PrivatHausnummerUndZusatz = o.gef1_PrivatHausnummerUndZusatz;
    gef1_PrivatHausnummer = o.gef1_PrivatHausnummer;
    gef1_PrivatHausnummerzusatz = o.gef1_PrivatHausnummerzusatz;
    gef1_PrivatAdressergaenzung = o.gef1_PrivatAdressergaenzung;
    gef1_PrivatStrasse_Zusammengesetzt = o.gef1_PrivatStrasse_Zusammengesetzt;
    gef1_PrivatPlz = o.gef1_PrivatPlz;
    gef1_PrivatPlzAlt = o.gef1_PrivatPlzAlt;
    gef1_PrivatOrt = o.gef1_PrivatOrt;
    gef1_PrivatBundesland = o.gef1_PrivatBundesland;
    gef1_PrivatBundeslandAlt = o.gef1_PrivatBundeslandAlt;
    gef1_PrivatFinanzamt = o.gef1_PrivatFinanzamt;
    gef1_PrivatElsterSteuernummer = o.gef1_PrivatElsterSteuernummer;
    gef1_PrivatSteuernummer = o.gef1_PrivatSteuernummer;
    gef1_IDNummer = o.gef1_IDNummer;
    gef1_PrivatBuFaNrFromPostleitzahl = o.gef1_PrivatBuFaNrFromPostleitzahl;
    gef1_PrivatBuFaNrFromPostleitzahlAlt = o.gef1_PrivatBuFaNrFromPostleitzahlAlt;
    gef1_PrivatFinanzamtFromPostleitzahl = o.gef1_PrivatFinanzamtFromPostleitzahl;
    gef1_SteuernummerOk = o.gef1_SteuernummerOk;
    gef1_FANrOk = o.gef1_FANrOk;

    gef1_Par15a = o.gef1_Par15a;
    gef1_Par15b = o.gef1_Par15b;
    gef1_Par15Abs4_nurFormular = o.gef1_Par15Abs4_nurFormular;
    gef1_hatGrundstuecksgemeinschaft = o.gef1_hatGrundstuecksgemeinschaft;

    gef1_NurStrasseGrdStk = o.gef1_NurStrasseGrdStk;
    gef1_HausnummerUndZusatzGrdStk = o.gef1_HausnummerUndZusatzGrdStk;
    gef1_HausnummerGrdStk = o.gef1_HausnummerGrdStk;
    gef1_HausnummerzusatzGrdStk = o.gef1_HausnummerzusatzGrdStk;
    gef1_AdressergaenzungGrdStk = o.gef1_AdressergaenzungGrdStk;
    gef1_StrasseGrdStk_Zusammengesetzt = o.gef1_StrasseGrdStk_Zusammengesetzt;
    gef1_PostfachGrdStk = o.gef1_PostfachGrdStk;
    gef1_PLZGrdStk = o.gef1_PLZGrdStk;
    gef1_WohnortGrdStk = o.gef1_WohnortGrdStk;
    gef1_PLZAuslandGrdStk = o.gef1_PLZAuslandGrdStk;
    gef1_StaatGrdStk = o.gef1_StaatGrdStk;

    gef1_RechtsformGfNr = o.gef1_RechtsformGfNr;
    gef1_RechtsformGf = o.gef1_RechtsformGf;
    gef1_RechtsformNr = o.gef1_RechtsformNr;
    gef1_Rechtsform = o.gef1_Rechtsform;
    gef1_ArtderTaetigkeit = o.gef1_ArtderTaetigkeit;

    gef1_Vertragsunterlagen = o.gef1_Vertragsunterlagen;
    gef1_VertragsunterlagenSchonVorgelegt = o.gef1_VertragsunterlagenSchonVorgelegt;
    gef1_VertragsunterlagenJetztBeigefuegt = o.gef1_VertragsunterlagenJetztBeigefuegt;

    gef14_abweichendWirtschaftsjahr = o.gef14_abweichendWirtschaftsjahr;
    gef14_rumpfWirtschaftsjahr = o.gef14_rumpfWirtschaftsjahr;
    gef14_NUR_Landwirtschaft = o.gef14_NUR_Landwirtschaft;
    gef1_endeGewinnermittlungszeitraumLF = o.gef1_endeGewinnermittlungszeitraumLF;
    gef1_vorherEndeGewinnermittlungszeitraumLF = o.gef1_vorherEndeGewinnermittlungszeitraumLF;
    gef1_istAbweichenderGewinnermittlungszeitraum = o.gef1_istAbweichenderGewinnermittlungszeitraum;
    gef1_GewinnermittlungsZeitraum = o.gef1_GewinnermittlungsZeitraum;
    gef1_vorherGewinnermittlungsZeitraum = o.gef1_vorherGewinnermittlungsZeitraum;

    gef1_VeraeusserungAufgabe = o.gef1_VeraeusserungAufgabe;
    gef1_Aufgabeform = o.gef1_Aufgabeform;
    gef1_AufgabeDatum = o.gef1_AufgabeDatum;
    gef1_Grundbesitz = o.gef1_Grundbesitz;
    gef1_Ehegatte = o.gef1_Ehegatte;
    gef13_VerguetungEhegatte = o.gef13_VerguetungEhegatte;
    gef13_EmpfaengerVerguetung = o.gef13_EmpfaengerVerguetung;
    gef13_ArtVerguetung = o.gef13_ArtVerguetung;
    gef13_BeteiligtenFBNr = o.gef13_BeteiligtenFBNr;
    gef13_SaldoNachP4Abs4a = o.gef13_SaldoNachP4Abs4a;
    gef13_SchuldzinsenFinanzierungWirtschaftsgueter = o.gef13_SchuldzinsenFinanzierungWirtschaftsgueter;
    gef1_IAB = o.gef1_IAB;
    gef13_InvestAbzugP7gA1 = o.gef13_InvestAbzugP7gA1;
    gef13_InvestAbzugP7gA2 = o.gef13_InvestAbzugP7gA2;
    return *this;
}

bool Gef0001_::operator==(const Gef0001_& o) const
{
    // The modes, the remembered values, the property block, the tax office
    // and the contract documents are not part of the comparison.
    return gef1_ZeitanteilBerechnungsArt == o.gef1_ZeitanteilBerechnungsArt && gef1_Name1 == o.gef1_Name1 &&
           gef1_Name2 == o.gef1_Name2 && gef1_Name3 == o.gef1_Name3 && gef1_Name5 == o.gef1_Name5 &&
           gef1_Strasse_Zusammengesetzt == o.gef1_Strasse_Zusammengesetzt && gef1_Plz == o.gef1_Plz &&
           gef1_Ort == o.gef1_Ort && gef1_Telefon == o.gef1_Telefon && gef1_Bundesland == o.gef1_Bundesland &&
           gef1_HausnummerUndZusatz == o.gef1_HausnummerUndZusatz &&
           gef1_Adressergaenzung == o.gef1_Adressergaenzung && gef1_Name4 == o.gef1_Name4 &&
           gef1_PrivatTitel == o.gef1_PrivatTitel && gef1_PrivatName1 == o.gef1_PrivatName1 &&
           gef1_PrivatName2 == o.gef1_PrivatName2 && gef1_PrivatName3 == o.gef1_PrivatName3 &&
           gef1_PrivatStrasse_Zusammengesetzt == o.gef1_PrivatStrasse_Zusammengesetzt &&
           gef1_PrivatNurStrasse == o.gef1_PrivatNurStrasse &&
           gef1_PrivatHausnummerUndZusatz == o.gef1_PrivatHausnummerUndZusatz &&
           gef1_PrivatAdressergaenzung == o.gef1_PrivatAdressergaenzung && gef1_PrivatPlz == o.gef1_PrivatPlz &&
           gef1_PrivatPlzAlt == o.gef1_PrivatPlzAlt && gef1_PrivatOrt == o.gef1_PrivatOrt &&
           gef1_PrivatBundesland == o.gef1_PrivatBundesland &&
           gef1_PrivatBundeslandAlt == o.gef1_PrivatBundeslandAlt && gef1_WohntImAusland == o.gef1_WohntImAusland &&
           gef1_AuslandStrasse == o.gef1_AuslandStrasse && gef1_AuslandPostleitzahl == o.gef1_AuslandPostleitzahl &&
           gef1_AuslandWohnort == o.gef1_AuslandWohnort && gef1_AusLand == o.gef1_AusLand &&
           gef1_PrivatSteuernummer == o.gef1_PrivatSteuernummer && gef1_IDNummer == o.gef1_IDNummer &&
           gef1_Par15Abs4_nurFormular == o.gef1_Par15Abs4_nurFormular &&
           gef1_RechtsformGfNr == o.gef1_RechtsformGfNr && gef1_RechtsformGf == o.gef1_RechtsformGf &&
           gef1_Rechtsform == o.gef1_Rechtsform && gef1_ArtderTaetigkeit == o.gef1_ArtderTaetigkeit &&
           gef14_abweichendWirtschaftsjahr == o.gef14_abweichendWirtschaftsjahr &&
           gef14_rumpfWirtschaftsjahr == o.gef14_rumpfWirtschaftsjahr &&
           gef1_istAbweichenderGewinnermittlungszeitraum == o.gef1_istAbweichenderGewinnermittlungszeitraum &&
           gef1_GewinnermittlungsZeitraum == o.gef1_GewinnermittlungsZeitraum &&
           gef1_VeraeusserungAufgabe == o.gef1_VeraeusserungAufgabe && gef1_Aufgabeform == o.gef1_Aufgabeform &&
           gef1_AufgabeDatum == o.gef1_AufgabeDatum && gef1_Grundbesitz == o.gef1_Grundbesitz &&
           gef1_Ehegatte == o.gef1_Ehegatte && gef13_VerguetungEhegatte == o.gef13_VerguetungEhegatte &&
           gef13_EmpfaengerVerguetung == o.gef13_EmpfaengerVerguetung &&
           gef13_ArtVerguetung == o.gef13_ArtVerguetung && gef13_BeteiligtenFBNr == o.gef13_BeteiligtenFBNr &&
           gef13_SaldoNachP4Abs4a == o.gef13_SaldoNachP4Abs4a &&
           gef13_SchuldzinsenFinanzierungWirtschaftsgueter == o.gef13_SchuldzinsenFinanzierungWirtschaftsgueter &&
           gef1_IAB == o.gef1_IAB && gef13_InvestAbzugP7gA1 == o.gef13_InvestAbzugP7gA1 &&
           gef13_InvestAbzugP7gA2 == o.gef13_InvestAbzugP7gA2;
}

bool Gef0001_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0001_*>(other);
    return o && *this == *o;
}

void Gef0001_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0001_*>(target);
    auto* s = dynamic_cast<Gef0001_*>(source);
    if (t && s)
        *t = *s;
}

QString Gef0001_::getFormatString(const QString& varName, bool* handled, unsigned long* flags)
{
    QString ergebnis = DatenBase::getFormatString(varName, handled, flags);
    if (varName != QLatin1String("gef1_PrivatSteuernummer"))
        return ergebnis;
    const QString frei = QStringLiteral("X(15)");
    const QString muster = gef1_PrivatBundesland == BUNDESLAND_KEINES
                               ? frei
                               : NOX_Steuernummer::getFormatter(gef1_PrivatBundesland,
                                                                gef1_PrivatBuFaNrFromPostleitzahl,
                                                                gef1_PrivatSteuernummer);
    if (flags)
        *flags = muster == frei ? 0 : 0x200000;
    if (handled)
        *handled = true;
    return QStringLiteral("S") + muster;
}

QString Gef0001_::getFilename()
{
    QString name;
    for (const QString* teil : {&gef1_Name1, &gef1_Name2, &gef1_Name3, &gef1_Name5}) {
        if (teil->isEmpty())
            continue;
        if (!name.isEmpty())
            name += QLatin1Char(' ');
        name += *teil;
    }
    name = dateinamensicher(name);
    if (name.size() > MAX_DATEINAME) {
        name.truncate(MAX_DATEINAME);
        // Never end on half of a character outside the basic plane.
        if (name.at(MAX_DATEINAME - 1).isHighSurrogate())
            name.chop(1);
    }
    return name;
}

int Gef0001_::istZeitanteilBerechnungsArtUmschaltungErlaubt(const int&)
{
    return gef1_GewinnermittlungsZeitraum.hasPeriodOnlyCompleteMonths() ? 1 : 2;
}

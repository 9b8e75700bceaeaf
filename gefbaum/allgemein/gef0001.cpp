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
    gefmitglieder::leere(mitglieder(), *this);
    return ergebnis;
}

const gefmitglieder::Tabelle<Gef0001_>& Gef0001_::mitglieder()
{
    using K = Gef0001_;
    using namespace gefmitglieder;
    // Every member is copied. The modes, the remembered values, the property
    // block, the tax office and the contract documents are not part of the
    // comparison.
    static const gefmitglieder::Tabelle<K> t = {
        // The defaults go in as values (int(...)): bound to a reference the
        // class constants would need a definition of their own, which an
        // unoptimised build exports from the module.
        GEF_MITGLIED_LEER(gef1_Gesellschaftsform, Kopiert, int(GESELLSCHAFT)),
        GEF_MITGLIED_LEER(gef1_ZeitanteilBerechnungsArt, Alle, int(ZEITANTEIL_TAGE)),
        GEF_MITGLIED_LEER(gef1_VerteilungsArt, Kopiert, int(VERTEILUNG_SCHLUESSEL)),
        GEF_MITGLIED(gef1_Einkunftsart, Kopiert),
        GEF_MITGLIED(gef1_Name1, Alle),
        GEF_MITGLIED(gef1_Name2, Alle),
        GEF_MITGLIED(gef1_Name3, Alle),
        GEF_MITGLIED(gef1_Name5, Alle),
        GEF_MITGLIED(gef1_WohntImAusland, Alle),
        GEF_MITGLIED(gef1_NurStrasse, Kopiert),
        GEF_MITGLIED(gef1_HausnummerUndZusatz, Alle),
        GEF_MITGLIED(gef1_Hausnummer, Kopiert),
        GEF_MITGLIED(gef1_Hausnummerzusatz, Kopiert),
        GEF_MITGLIED(gef1_Adressergaenzung, Alle),
        GEF_MITGLIED(gef1_Strasse_Zusammengesetzt, Alle),
        GEF_MITGLIED(gef1_Plz, Alle),
        GEF_MITGLIED(gef1_PlzAlt, Kopiert),
        GEF_MITGLIED(gef1_Ort, Alle),
        GEF_MITGLIED(gef1_AuslandStrasse, Alle),
        GEF_MITGLIED(gef1_AuslandPostleitzahl, Alle),
        GEF_MITGLIED(gef1_AuslandWohnort, Alle),
        GEF_MITGLIED(gef1_AusLand, Alle),
        GEF_MITGLIED_LEER(gef1_Bundesland, Alle, 0),
        GEF_MITGLIED_LEER(gef1_BundeslandAlt, Kopiert, 0),
        GEF_MITGLIED(gef1_Telefon, Alle),
        GEF_MITGLIED(gef1_Name4, Alle),
        GEF_MITGLIED(gef1_PrivatTitel, Alle),
        GEF_MITGLIED(gef1_PrivatName1, Alle),
        GEF_MITGLIED(gef1_PrivatName2, Alle),
        GEF_MITGLIED(gef1_PrivatName3, Alle),
        GEF_MITGLIED(gef1_PrivatGeburtsdatum, Kopiert),
        GEF_MITGLIED(gef1_PrivatNurStrasse, Alle),
        GEF_MITGLIED(gef1_PrivatHausnummerUndZusatz, Alle),
        GEF_MITGLIED(gef1_PrivatHausnummer, Kopiert),
        GEF_MITGLIED(gef1_PrivatHausnummerzusatz, Kopiert),
        GEF_MITGLIED(gef1_PrivatAdressergaenzung, Alle),
        GEF_MITGLIED(gef1_PrivatStrasse_Zusammengesetzt, Alle),
        GEF_MITGLIED(gef1_PrivatPlz, Alle),
        GEF_MITGLIED(gef1_PrivatPlzAlt, Alle),
        GEF_MITGLIED(gef1_PrivatOrt, Alle),
        GEF_MITGLIED_LEER(gef1_PrivatBundesland, Alle, 0),
        GEF_MITGLIED_LEER(gef1_PrivatBundeslandAlt, Alle, 0),
        GEF_MITGLIED(gef1_PrivatFinanzamt, Kopiert),
        GEF_MITGLIED(gef1_PrivatElsterSteuernummer, Kopiert),
        GEF_MITGLIED(gef1_PrivatSteuernummer, Alle),
        GEF_MITGLIED(gef1_IDNummer, Alle),
        GEF_MITGLIED(gef1_PrivatBuFaNrFromPostleitzahl, Kopiert),
        GEF_MITGLIED(gef1_PrivatBuFaNrFromPostleitzahlAlt, Kopiert),
        GEF_MITGLIED(gef1_PrivatFinanzamtFromPostleitzahl, Kopiert),
        GEF_MITGLIED(gef1_SteuernummerOk, Kopiert),
        GEF_MITGLIED(gef1_FANrOk, Kopiert),
        GEF_MITGLIED(gef1_Par15a, Kopiert),
        GEF_MITGLIED(gef1_Par15b, Kopiert),
        GEF_MITGLIED(gef1_Par15Abs4_nurFormular, Alle),
        GEF_MITGLIED_LEER(gef1_hatGrundstuecksgemeinschaft, Kopiert, false),
        GEF_MITGLIED(gef1_NurStrasseGrdStk, Kopiert),
        GEF_MITGLIED(gef1_HausnummerUndZusatzGrdStk, Kopiert),
        GEF_MITGLIED(gef1_HausnummerGrdStk, Kopiert),
        GEF_MITGLIED(gef1_HausnummerzusatzGrdStk, Kopiert),
        GEF_MITGLIED(gef1_AdressergaenzungGrdStk, Kopiert),
        GEF_MITGLIED(gef1_StrasseGrdStk_Zusammengesetzt, Kopiert),
        GEF_MITGLIED(gef1_PostfachGrdStk, Kopiert),
        GEF_MITGLIED(gef1_PLZGrdStk, Kopiert),
        GEF_MITGLIED(gef1_WohnortGrdStk, Kopiert),
        GEF_MITGLIED(gef1_PLZAuslandGrdStk, Kopiert),
        GEF_MITGLIED(gef1_StaatGrdStk, Kopiert),
        GEF_MITGLIED_LEER(gef1_RechtsformGfNr, Alle, -1),
        GEF_MITGLIED(gef1_RechtsformGf, Alle),
        GEF_MITGLIED_LEER(gef1_RechtsformNr, Kopiert, -1),
        GEF_MITGLIED(gef1_Rechtsform, Alle),
        GEF_MITGLIED(gef1_ArtderTaetigkeit, Alle),
        GEF_MITGLIED_LEER(gef1_Vertragsunterlagen, Kopiert, 113),
        GEF_MITGLIED(gef1_VertragsunterlagenSchonVorgelegt, Kopiert),
        GEF_MITGLIED(gef1_VertragsunterlagenJetztBeigefuegt, Kopiert),
        GEF_MITGLIED(gef14_abweichendWirtschaftsjahr, Alle),
        GEF_MITGLIED(gef14_rumpfWirtschaftsjahr, Alle),
        GEF_MITGLIED(gef14_NUR_Landwirtschaft, Kopiert),
        GEF_MITGLIED_LEER(gef1_endeGewinnermittlungszeitraumLF, Kopiert, zDate()),
        GEF_MITGLIED_LEER(gef1_vorherEndeGewinnermittlungszeitraumLF, Kopiert, zDate()),
        GEF_MITGLIED(gef1_istAbweichenderGewinnermittlungszeitraum, Alle),
        GEF_MITGLIED_LEER(gef1_GewinnermittlungsZeitraum, Alle, kalenderjahr(steuerjahr())),
        GEF_MITGLIED_LEER(gef1_vorherGewinnermittlungsZeitraum, Kopiert, rsPeriod()),
        GEF_MITGLIED(gef1_VeraeusserungAufgabe, Alle),
        GEF_MITGLIED_LEER(gef1_Aufgabeform, Alle, 115),
        GEF_MITGLIED(gef1_AufgabeDatum, Alle),
        GEF_MITGLIED(gef1_Grundbesitz, Alle),
        GEF_MITGLIED(gef1_Ehegatte, Alle),
        GEF_MITGLIED(gef13_VerguetungEhegatte, Alle),
        GEF_MITGLIED(gef13_EmpfaengerVerguetung, Alle),
        GEF_MITGLIED(gef13_ArtVerguetung, Alle),
        GEF_MITGLIED(gef13_BeteiligtenFBNr, Alle),
        GEF_MITGLIED(gef13_SaldoNachP4Abs4a, Alle),
        GEF_MITGLIED(gef13_SchuldzinsenFinanzierungWirtschaftsgueter, Alle),
        GEF_MITGLIED(gef1_IAB, Alle),
        GEF_MITGLIED(gef13_InvestAbzugP7gA1, Alle),
        GEF_MITGLIED(gef13_InvestAbzugP7gA2, Alle),
    };
    return t;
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
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

bool Gef0001_::operator==(const Gef0001_& o) const
{
    return gefmitglieder::gleich(mitglieder(), *this, o);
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

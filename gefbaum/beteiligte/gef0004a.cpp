/*
 * Implements one partner of the declaration: his master data, his shares per share period and his
 * amounts per kind of income. Get_U derives the presence period from the entry and exit record,
 * Rechnung turns it into a presence mark on each share period and asks the root for new shares
 * when a mark changed, and Set_U writes counts and default dates back to that record. ioData
 * stores the share map behind the ordinary variables, and ioUpdate adapts older and previous-year
 * data. Members that exist once per kind are reached through one table of member pointers, and the
 * three income lists through an index by code.
 */
#include "gef0004a.h"

#include "archive.h"
#include "gef0004.h"
#include "gef0004b.h"
#include "gefbaum.h"
#include "gefreg.h"
#include "global.h"
#include "logging.h"
#include "lookup.h"
#include "steuer.h"
#include "varread.h"

#include <QSet>

namespace {
const char* const QUELLE = "gefbaum/gef0004a";

int steuerjahr() { return GetGlobal()->getSteuerjahr_4(0); }

rsPeriod kalenderjahr(int jahr)
{
    return rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
}

// ---- the per-kind blocks, as data -----------------------------------------
using Euro10 = sarray<EuroType, 10>;
using Euro12 = sarray<EuroType, 12>;
using Euro20 = sarray<EuroType, 20>;
using Datum10 = sarray<zDate, 10>;

// One kind of income as pointers to the partner's members, so that a loop over the table reaches
// the same field of every kind. A per-kind member that is missing here is neither reset by Clear
// nor copied by the assignment.
struct Block {
    const char* arraySuffix;
    // Differs from the array suffix for three kinds: FB goes with SE, LF with FW and SO with
    // SONST.
    const char* summenSuffix;
    EuroType Gef0004a_::*laufend;
    EuroType Gef0004a_::*zuzurechnen;
    Euro10 Gef0004a_::*werbungskosten;
    Euro20 Gef0004a_::*anteilHEVP8b;
    /// gef4a_FEVM1 .. FEVM3, then gef4a_FE51 .. FE53.
    Euro10 Gef0004a_::*zehner[6];
    Euro12 Gef0004a_::*fevm4;
    Datum10 Gef0004a_::*zeitpunkt;
};

// A completes the names of the arrays, S those of the two sums. The initialisers are positional
// and must keep the order of the fields in Block; sums exchanged with each other would still
// compile, because their types are equal.
#define GEF4A_BLOCK(A, S)                                                                                  \
    {                                                                                                      \
        #A, #S, &Gef0004a_::gef4a_LaufendeEinkuenfte_##S, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_##S,   \
            &Gef0004a_::gef4a_Werbungskosten_##A, &Gef0004a_::gef4a_AnteilHEVP8b_##A,                      \
            {&Gef0004a_::gef4a_FEVM1_##A, &Gef0004a_::gef4a_FEVM2_##A, &Gef0004a_::gef4a_FEVM3_##A,         \
             &Gef0004a_::gef4a_FE51_##A, &Gef0004a_::gef4a_FE52_##A, &Gef0004a_::gef4a_FE53_##A},          \
            &Gef0004a_::gef4a_FEVM4_##A, &Gef0004a_::gef4a_ZeitpunktVerkaufAnteil_##A                      \
    }

/// Block order: rental and leasing, capital income, trade, self-employment,
/// agriculture and forestry, other income.
const Block BLOECKE[Gef0004a_::ANZAHL_ARTEN] = {
    GEF4A_BLOCK(VV, VV), GEF4A_BLOCK(KV, KV), GEF4A_BLOCK(GE, GE),
    GEF4A_BLOCK(FB, SE), GEF4A_BLOCK(LF, FW), GEF4A_BLOCK(SO, SONST),
};
#undef GEF4A_BLOCK

// An index out of range is logged and answered with the first block, so the caller gets a usable
// reference, but to the rental and leasing data.
const Block& block(int i)
{
    if (i < 0 || i >= Gef0004a_::ANZAHL_ARTEN) {
        rs_logAssert(QUELLE, __LINE__, "%s", "false && \"Arraygrenze überschritten!\"");
        return BLOECKE[0];
    }
    return BLOECKE[i];
}

/// Block index of a kind code of the partial-income tables, -1 for none.
int blockZuArt(unsigned int art)
{
    // The codes do not run in block order: 300 is block 5, while 400, 500 and 600 are blocks 2, 3
    // and 4. The index therefore cannot be computed from the code.
    switch (art) {
    case 100: return 0;
    case 200: return 1;
    case 300: return 5;
    case 400: return 2;
    case 500: return 3;
    case 600: return 4;
    default: return -1;
    }
}

// ---- the entry and exit record, by variable name ---------------------------
bool leseBool(DatenBase* db, const char* name) { return getVarInt(db, QLatin1String(name)) != 0; }

// Without an object, or without a variable of that name, the value is dropped silently;
// schreibeDatum below does the same.
void schreibeInt(DatenBase* db, const char* name, int wert)
{
    if (Variable* v = db ? db->getVar(QLatin1String(name), QString(), false) : nullptr)
        v->value().setInt(wert);
}

void schreibeDatum(DatenBase* db, const char* name, const zDate& wert)
{
    if (Variable* v = db ? db->getVar(QLatin1String(name), QString(), false) : nullptr)
        v->value().setDate(wert);
}

/// The fields of the entry and exit record that the partner's update reads
/// and writes: the members of a `Gef0004b_` (its variables are bound to
/// them), the variables of that name of any other object.
class EinAustritt {
public:
    // For an object of another type the cast leaves m_e null, and every access then goes through
    // the variable names. A null object gives two null pointers.
    explicit EinAustritt(DatenBase* db) : m_db(db), m_e(dynamic_cast<Gef0004b_*>(db)) {}
    bool schalter(bool Gef0004b_::*m, const char* name) const { return m_e ? m_e->*m : leseBool(m_db, name); }
    zDate datum(zDate Gef0004b_::*m, const char* name) const
    {
        return m_e ? m_e->*m : getVarDate(m_db, QLatin1String(name));
    }
    void setzeDatum(zDate Gef0004b_::*m, const char* name, const zDate& wert)
    {
        if (m_e)
            m_e->*m = wert;
        else
            schreibeDatum(m_db, name, wert);
    }
    void setzeZahl(int Gef0004b_::*m, const char* name, int wert)
    {
        if (m_e)
            m_e->*m = wert;
        else
            schreibeInt(m_db, name, wert);
    }

private:
    DatenBase* m_db;
    Gef0004b_* m_e;
};

/// The published look-up of a partner's amount by income code.
int einkunft3Suche(Gef0004a_* partner, quint32 code, EuroType& betrag)
{
    return partner->sucheBetragZuSchluessel(code, betrag) ? 1 : 0;
}

// The comma expression registers the look-up while this constant is being initialised and leaves
// the constant true. Its value is read nowhere; the constructor of the partner merely mentions it.
const bool g_sucheInstalliert = (setGefEinkunft3Suche(&einkunft3Suche), true);
} // namespace

// ===== AnteilDaten ==========================================================

AnteilDaten::AnteilDaten()
    : Anteil(0.0),
      Zaehler(0.0),
      Nenner(1.0),
      Gezeichnet(0, 8),
      Eingezahlt(0, 8),
      Gesamtkapital(0, 8),
      Aufteilungsart(AUFTEILUNG_KOEPFE),
      ModifyTyp(ZEITRAUM_UNBESTIMMT),
      Anwesend(true),
      Schluesselwert(0.0)
{
}

// The default constructor runs first so that every member has a defined value before the
// assignment copies over it.
AnteilDaten::AnteilDaten(const AnteilDaten& o) : AnteilDaten() { *this = o; }

// The copy constructor goes through here as well, so a new member needs a line in this list to
// survive any kind of copying.
AnteilDaten& AnteilDaten::operator=(const AnteilDaten& o)
{
    if (this == &o)
        return *this;
    Anteil = o.Anteil;
    Zaehler = o.Zaehler;
    Nenner = o.Nenner;
    Gezeichnet = o.Gezeichnet;
    Eingezahlt = o.Eingezahlt;
    Gesamtkapital = o.Gesamtkapital;
    Aufteilungsart = o.Aufteilungsart;
    ModifyTyp = o.ModifyTyp;
    Anwesend = o.Anwesend;
    Schluesselwert = o.Schluesselwert;
    return *this;
}

// Only the values go back; distribution key, kind and presence mark stay as they are. The
// denominator becomes 1, not 0, so that numerator over denominator remains a valid fraction of 0.
void AnteilDaten::reset()
{
    Anteil = 0.0;
    Zaehler = 0.0;
    Nenner = 1.0;
    Gezeichnet = EuroType(0, 8);
    Eingezahlt = EuroType(0, 8);
    Gesamtkapital = EuroType(0, 8);
    Schluesselwert = 0.0;
}

// ===== Gef0004a_U ===========================================================

Gef0004a_U& Gef0004a_U::operator=(const Gef0004a_U& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    Gef0004b_Ptr = o.Gef0004b_Ptr;
    return *this;
}

// ===== Gef0004a_: life cycle ================================================

Gef0004a_::Gef0004a_(int, int, int, int)
{
    (void)g_sucheInstalliert;
    setClassName(QStringLiteral("Gef0004a_"));
    init();
    // Supplies the start values, several of which are not zero, such as the active mark and the
    // business type 4.
    Clear(0);
}

Gef0004a_::~Gef0004a_()
{
    // While a dialog is attached to the partner, his child objects are left alone here.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

QString Gef0004a_::arraySuffix(int b) { return QLatin1String(block(b).arraySuffix); }

// Gives -1 for a code without a block. Test the result before passing it to an accessor, since
// those would log it and use block 0.
int Gef0004a_::blockDerArt(unsigned int art) { return blockZuArt(art); }
QString Gef0004a_::summenSuffix(int b) { return QLatin1String(block(b).summenSuffix); }

// The accessors from here on return references into this partner, so a write through them changes
// his data directly.
sarray<EuroType, 10>& Gef0004a_::werbungskosten(int b) { return this->*block(b).werbungskosten; }
sarray<EuroType, 20>& Gef0004a_::anteilHEVP8b(int b) { return this->*block(b).anteilHEVP8b; }
sarray<EuroType, 12>& Gef0004a_::fevm4(int b) { return this->*block(b).fevm4; }
sarray<zDate, 10>& Gef0004a_::zeitpunktVerkaufAnteil(int b) { return this->*block(b).zeitpunkt; }
EuroType& Gef0004a_::laufendeEinkuenfte(int b) { return this->*block(b).laufend; }
EuroType& Gef0004a_::zuzurechnendeEinkuenfte(int b) { return this->*block(b).zuzurechnen; }

// Families 0 to 2 are FEVM1 to FEVM3, families 3 to 5 are FE51 to FE53. Another number is logged
// and treated as family 0.
sarray<EuroType, 10>& Gef0004a_::zehnerFamilie(int familie, int b)
{
    if (familie < 0 || familie >= 6) {
        rs_logAssert(QUELLE, __LINE__, "%s", "false && \"Arraygrenze überschritten!\"");
        familie = 0;
    }
    return this->*block(b).zehner[familie];
}

DatenBase* Gef0004a_::partnerListe() const { return GetParentPtr(FORMULARNUMMER_LISTE); }

// Asks the list for its period by variable name. A partner outside a list gets the calendar year
// of the tax year, and a list without that variable gives an empty period.
rsPeriod Gef0004a_::gewinnermittlungsZeitraum() const
{
    DatenBase* l = partnerListe();
    if (!l)
        return kalenderjahr(steuerjahr());
    Variable* v = l->getVar(QStringLiteral("gef4_GewinnermittlungsZeitraum"), QString(), false);
    return v ? v->value().toPeriod() : rsPeriod();
}

// The mode matters only to the base class; the partner's own members are reset in the same way for
// every value.
int Gef0004a_::Clear(int mode)
{
    DatenBase::Clear(mode);
    gef4a_isAktiv = true;
    for (QString* s : {&gef4a_Anrede, &gef4a_Titel, &gef4a_Namensbestandteil, &gef4a_Name, &gef4a_Vorname,
                       &gef4a_NurStrasse, &gef4a_HausnummerUndZusatz, &gef4a_Hausnummer, &gef4a_Hausnummerzusatz,
                       &gef4a_Adressergaenzung, &gef4a_Strasse_Zusammengesetzt, &gef4a_Plz, &gef4a_PlzAlt,
                       &gef4a_Wohnort, &gef4a_AuslandStrasse, &gef4a_AuslandPostleitzahl, &gef4a_AuslandWohnort,
                       &gef4a_Land, &gef4a_Steuernummer, &gef4a_IDNummer, &gef4a_Zeichnernummer, &gef4a_FA,
                       &gef4a_FAalt, &gef4a_ListBoxName})
        s->clear();
    gef4a_Geburtsdatum = zDate();
    gef4a_WohntImAusland = false;
    gef4a_BeiteiligungTyp = 0;
    gef4a_EinkunftsartBetriebsvermoegen = 1;
    gef4a_laufendeNummer = 0;
    gef4a_checkAndereNummer = false;
    gef4a_Bundesland = KEIN_BUNDESLAND;
    gef4a_BundeslandAlt = KEIN_BUNDESLAND;
    gef4a_istAnderesBundeslandFuerFinanzamt = false;
    gef4a_AnderesBundesland = KEIN_BUNDESLAND;
    gef4a_AnderesBundeslandAlt = KEIN_BUNDESLAND;
    gef4a_FANr = 0;
    gef4a_FANralt = 0;
    gef4a_SteuernummerOk = 0;
    gef4a_FANrOk = 0;
    gef4a_PrivatOderBetriebsvermoegen = 122;
    gef4a_BetriebsTyp = 4;
    gef4a_Einlage = EuroType();
    gef4a_istBeschraenktSteuerpflichtig = false;
    gef4a_AnteilBeteiligung = 0.0;
    gef4a_Anteil = 0.0;
    gef4a_Gezeichnet = EuroType();
    gef4a_Eingezahlt = EuroType();
    gef4a_Zaehler = 0;
    gef4a_Nenner = 0;
    gef4a_Aufteilungsart = AUFTEILUNG_KOEPFE;
    BeteiligterAnteil.clear();
    gef4a_Anteil_SN = 0.0;
    gef4a_Gezeichnet_SN = EuroType();
    gef4a_Eingezahlt_SN = EuroType();
    gef4a_Zaehler_SN = 0;
    gef4a_Nenner_SN = 0;
    gef4a_Aufteilungsart_SN = AUFTEILUNG_KOEPFE;
    for (EuroType* e : {&LaufendeEinkuenfte, &Verguetungen, &Ergaenzungsbilanzen, &Sondereinnahmen,
                        &Sonderwerbungskosten, &ZuzurechnendeEinkuenfte, &e_AnteilPar10f})
        *e = EuroType();
    // All six kinds are reset through the table, each with its arrays and its two sums.
    for (int b = 0; b < ANZAHL_ARTEN; ++b) {
        const Block& k = BLOECKE[b];
        for (EuroType& e : this->*k.werbungskosten)
            e = EuroType();
        for (EuroType& e : this->*k.anteilHEVP8b)
            e = EuroType();
        for (Euro10 Gef0004a_::*f : k.zehner)
            for (EuroType& e : this->*f)
                e = EuroType();
        for (EuroType& e : this->*k.fevm4)
            e = EuroType();
        for (zDate& d : this->*k.zeitpunkt)
            d = zDate();
        this->*k.laufend = EuroType();
        this->*k.zuzurechnen = EuroType();
    }
    for (auto& zeile : gef4a_SonderEA)
        for (EuroType& e : zeile)
            e = EuroType();
    Berechneter_Anteil = 0.0;
    // A partner counts as present for the whole profit period until Get_U narrows this by his
    // entry and exit.
    AnwesenheitsZeitraum = gewinnermittlungsZeitraum();
    for (Flags3& f : flags3)
        f = Flags3();
    seiteFE1 = 0;
    seiteFE2 = 0;
    konvertierungsMarke = 0;
    fehlerhafteAnteile = 0;
    ausgeschiedenImVorjahr = 0;
    return 0;
}

// ===== assignment and comparison ============================================

Gef0004a_& Gef0004a_::operator=(const Gef0004a_& o)
{
    if (this == &o)
        return *this;
    // The base part comes first, then each member by name: a member added to the class is missing
    // from copies until it has a line here. The look-up index is left out on purpose of
    // findeEinkunft, which compares it with the list's storage before each use.
    Gef0004a_U::operator=(o);
    gef4a_isAktiv = o.gef4a_isAktiv;
    gef4a_Anrede = o.gef4a_Anrede;
    gef4a_Titel = o.gef4a_Titel;
    gef4a_Namensbestandteil = o.gef4a_Namensbestandteil;
    gef4a_Name = o.gef4a_Name;
    gef4a_Geburtsdatum = o.gef4a_Geburtsdatum;
    gef4a_Vorname = o.gef4a_Vorname;
    gef4a_NurStrasse = o.gef4a_NurStrasse;
    gef4a_HausnummerUndZusatz = o.gef4a_HausnummerUndZusatz;
    gef4a_Hausnummer = o.gef4a_Hausnummer;
    gef4a_Hausnummerzusatz = o.gef4a_Hausnummerzusatz;
    gef4a_Adressergaenzung = o.gef4a_Adressergaenzung;
    gef4a_Strasse_Zusammengesetzt = o.gef4a_Strasse_Zusammengesetzt;
    gef4a_Plz = o.gef4a_Plz;
    gef4a_PlzAlt = o.gef4a_PlzAlt;
    gef4a_Wohnort = o.gef4a_Wohnort;
    gef4a_Bundesland = o.gef4a_Bundesland;
    gef4a_BundeslandAlt = o.gef4a_BundeslandAlt;
    gef4a_WohntImAusland = o.gef4a_WohntImAusland;
    gef4a_AuslandStrasse = o.gef4a_AuslandStrasse;
    gef4a_AuslandPostleitzahl = o.gef4a_AuslandPostleitzahl;
    gef4a_AuslandWohnort = o.gef4a_AuslandWohnort;
    gef4a_Land = o.gef4a_Land;
    gef4a_istAnderesBundeslandFuerFinanzamt = o.gef4a_istAnderesBundeslandFuerFinanzamt;
    gef4a_AnderesBundesland = o.gef4a_AnderesBundesland;
    gef4a_AnderesBundeslandAlt = o.gef4a_AnderesBundeslandAlt;
    gef4a_FA = o.gef4a_FA;
    gef4a_FAalt = o.gef4a_FAalt;
    gef4a_FANr = o.gef4a_FANr;
    gef4a_FANralt = o.gef4a_FANralt;
    gef4a_Steuernummer = o.gef4a_Steuernummer;
    gef4a_IDNummer = o.gef4a_IDNummer;
    gef4a_BeiteiligungTyp = o.gef4a_BeiteiligungTyp;
    gef4a_EinkunftsartBetriebsvermoegen = o.gef4a_EinkunftsartBetriebsvermoegen;
    gef4a_Zeichnernummer = o.gef4a_Zeichnernummer;
    gef4a_laufendeNummer = o.gef4a_laufendeNummer;
    gef4a_checkAndereNummer = o.gef4a_checkAndereNummer;
    gef4a_SteuernummerOk = o.gef4a_SteuernummerOk;
    gef4a_FANrOk = o.gef4a_FANrOk;
    gef4a_ListBoxName = o.gef4a_ListBoxName;
    gef4a_PrivatOderBetriebsvermoegen = o.gef4a_PrivatOderBetriebsvermoegen;
    gef4a_BetriebsTyp = o.gef4a_BetriebsTyp;
    gef4a_Einlage = o.gef4a_Einlage;
    gef4a_AnteilBeteiligung = o.gef4a_AnteilBeteiligung;
    gef4a_istBeschraenktSteuerpflichtig = o.gef4a_istBeschraenktSteuerpflichtig;
    gef4a_Anteil = o.gef4a_Anteil;
    gef4a_Gezeichnet = o.gef4a_Gezeichnet;
    gef4a_Zaehler = o.gef4a_Zaehler;
    gef4a_Nenner = o.gef4a_Nenner;
    gef4a_Eingezahlt = o.gef4a_Eingezahlt;
    gef4a_Aufteilungsart = o.gef4a_Aufteilungsart;
    BeteiligterAnteil = o.BeteiligterAnteil;
    gef4a_Anteil_SN = o.gef4a_Anteil_SN;
    gef4a_Gezeichnet_SN = o.gef4a_Gezeichnet_SN;
    gef4a_Zaehler_SN = o.gef4a_Zaehler_SN;
    gef4a_Nenner_SN = o.gef4a_Nenner_SN;
    gef4a_Eingezahlt_SN = o.gef4a_Eingezahlt_SN;
    gef4a_Aufteilungsart_SN = o.gef4a_Aufteilungsart_SN;
    LaufendeEinkuenfte = o.LaufendeEinkuenfte;
    Verguetungen = o.Verguetungen;
    Ergaenzungsbilanzen = o.Ergaenzungsbilanzen;
    Sondereinnahmen = o.Sondereinnahmen;
    Sonderwerbungskosten = o.Sonderwerbungskosten;
    ZuzurechnendeEinkuenfte = o.ZuzurechnendeEinkuenfte;
    e_AnteilPar10f = o.e_AnteilPar10f;
    // Covers every member named in the block table, so these need no lines of their own.
    for (const Block& k : BLOECKE) {
        this->*k.laufend = o.*k.laufend;
        this->*k.zuzurechnen = o.*k.zuzurechnen;
        this->*k.werbungskosten = o.*k.werbungskosten;
        this->*k.anteilHEVP8b = o.*k.anteilHEVP8b;
        for (Euro10 Gef0004a_::*f : k.zehner)
            this->*f = o.*f;
        this->*k.fevm4 = o.*k.fevm4;
        this->*k.zeitpunkt = o.*k.zeitpunkt;
    }
    gef4a_SonderEA = o.gef4a_SonderEA;
    Berechneter_Anteil = o.Berechneter_Anteil;
    AnwesenheitsZeitraum = o.AnwesenheitsZeitraum;
    Abweichender_Anteil_Liste = o.Abweichender_Anteil_Liste;
    Einkuenfte_Anteil_Liste = o.Einkuenfte_Anteil_Liste;
    Berechnete_Anteil_Liste = o.Berechnete_Anteil_Liste;
    ausgeschiedenImVorjahr = o.ausgeschiedenImVorjahr;
    fehlerhafteAnteile = o.fehlerhafteAnteile;
    flags3 = o.flags3;
    seiteFE1 = o.seiteFE1;
    seiteFE2 = o.seiteFE2;
    konvertierungsMarke = o.konvertierungsMarke;
    return *this;
}

bool Gef0004a_::operator==(const Gef0004a_& o) const
{
    // The partner's master data; date of birth, house number, foreign
    // street, share data, amounts and arrays do not take part.
    return gef4a_isAktiv == o.gef4a_isAktiv && gef4a_Anrede == o.gef4a_Anrede && gef4a_Titel == o.gef4a_Titel &&
           gef4a_Namensbestandteil == o.gef4a_Namensbestandteil && gef4a_Vorname == o.gef4a_Vorname &&
           gef4a_Name == o.gef4a_Name && gef4a_NurStrasse == o.gef4a_NurStrasse &&
           gef4a_HausnummerUndZusatz == o.gef4a_HausnummerUndZusatz &&
           gef4a_Adressergaenzung == o.gef4a_Adressergaenzung && gef4a_Plz == o.gef4a_Plz &&
           gef4a_Wohnort == o.gef4a_Wohnort && gef4a_Bundesland == o.gef4a_Bundesland &&
           gef4a_WohntImAusland == o.gef4a_WohntImAusland &&
           gef4a_AuslandPostleitzahl == o.gef4a_AuslandPostleitzahl &&
           gef4a_AuslandWohnort == o.gef4a_AuslandWohnort && gef4a_Land == o.gef4a_Land &&
           gef4a_Steuernummer == o.gef4a_Steuernummer && gef4a_IDNummer == o.gef4a_IDNummer &&
           gef4a_Zeichnernummer == o.gef4a_Zeichnernummer &&
           gef4a_PrivatOderBetriebsvermoegen == o.gef4a_PrivatOderBetriebsvermoegen &&
           gef4a_EinkunftsartBetriebsvermoegen == o.gef4a_EinkunftsartBetriebsvermoegen &&
           gef4a_AnteilBeteiligung == o.gef4a_AnteilBeteiligung && gef4a_BetriebsTyp == o.gef4a_BetriebsTyp &&
           gef4a_istBeschraenktSteuerpflichtig == o.gef4a_istBeschraenktSteuerpflichtig &&
           gef4a_Einlage == o.gef4a_Einlage && gef4a_BeiteiligungTyp == o.gef4a_BeiteiligungTyp;
}

// Null or an object of another type counts as different. Since the comparison covers master data
// only, a partner whose shares alone have changed still counts as equal.
bool Gef0004a_::IstGleich(DatenBase* other)
{
    const Gef0004a_* o = dynamic_cast<Gef0004a_*>(other);
    return o && *this == *o;
}

void Gef0004a_::copy(DatenBase* target, DatenBase* source)
{
    // Runs for any pair of objects; the assignment itself happens only when both are partners.
    beforeCopy(target, source);
    Gef0004a_* t = dynamic_cast<Gef0004a_*>(target);
    const Gef0004a_* s = dynamic_cast<Gef0004a_*>(source);
    if (t && s)
        *t = *s;
}

// ===== recalculation ========================================================

bool Gef0004a_::aktualisiereAnwesenheit()
{
    bool geaendert = false;
    for (auto it = BeteiligterAnteil.begin(); it != BeteiligterAnteil.end(); ++it) {
        // The share period has to lie completely inside the presence period. With an entry on 1
        // July, the period from 1 January to 30 June is marked absent and the one from 1 July to
        // 31 December present. An inactive partner is absent everywhere.
        const bool anwesend = it.key().isCompleteInPeriod(AnwesenheitsZeitraum) && gef4a_isAktiv;
        // Compare before the new mark is written in the next line. The loop does not stop at the
        // first difference, because every entry needs its mark.
        geaendert = geaendert || it.value().Anwesend != anwesend;
        it.value().Anwesend = anwesend;
    }
    return geaendert;
}

// Empties the values but keeps the periods themselves, each with its distribution key and presence
// mark.
void Gef0004a_::setzeAnteilsdatenZurueck()
{
    for (auto it = BeteiligterAnteil.begin(); it != BeteiligterAnteil.end(); ++it) {
        it.value().reset();
        it.value().ModifyTyp = ZEITRAUM_UNBESTIMMT;
    }
}

// Derives what the partner shows and reports from his entered data: the joined street, the name in
// the list, the presence marks and the results of the tax number and tax office checks.
int Gef0004a_::Rechnung(int)
{
    gef4a_Strasse_Zusammengesetzt =
        rs_mergeFullStreet(gef4a_NurStrasse, gef4a_Hausnummer, gef4a_Hausnummerzusatz, QString());

    // A firm is listed by the title field alone. For everyone else title, first name, name affix
    // and last name are joined in this order.
    if (gef4a_Anrede == QStringLiteral("Firma")) {
        gef4a_ListBoxName = gef4a_Titel;
    } else {
        const QString blank = QStringLiteral(" ");
        QString name = StringKommaString(gef4a_Titel, gef4a_Vorname, blank);
        name = StringKommaString(name, gef4a_Namensbestandteil, blank);
        gef4a_ListBoxName = StringKommaString(name, gef4a_Name, blank);
    }

    // A partner who takes part in other periods than before (made inactive
    // or active, a date moved) changes every partner's share: the root
    // recalculates them.
    if (aktualisiereAnwesenheit()) {
        // The marks have already been updated at this point, so another calculation without a
        // further change does not come here and raises no new request.
        Gef_* wurzel = dynamic_cast<Gef_*>(GetParentPtr(134));
        // Only 0 is raised to 1; a different value that the root already holds is not overwritten.
        if (wurzel && wurzel->AnteilsNeuberechnung == 0)
            wurzel->AnteilsNeuberechnung = 1;
    }

    // The tax number is judged by the state whose layout it is entered and
    // filed in: that of the tax office.
    gef4a_SteuernummerOk = NOX_Steuernummer::checkSteuernummer(NOX_Steuernummer::ConvertSTNRToElster(
        gef4a_Steuernummer, 0, gef4a_FANr, gef4a_FANralt, getBundeslandFuerFinanzamt(), 1));
    // Says only that a number is present, not that the tax office exists.
    gef4a_FANrOk = gef4a_FANr != 0 ? 1 : 0;
    return 0;
}

// Starts from the full profit period each time, so a date that was withdrawn widens the presence
// again. In a calendar year with entry on 1 April and exit on 30 September the result is 1 April
// to 30 September, the day of exit included. Share periods keep their old marks until
// aktualisiereAnwesenheit runs.
void Gef0004a_::Get_U(int)
{
    AnwesenheitsZeitraum = gewinnermittlungsZeitraum();
    if (!Gef0004b_Ptr)
        return;
    const EinAustritt ea(Gef0004b_Ptr);
    const zDate eintritt = ea.datum(&Gef0004b_::gef4b_Eintrittsdatum, "gef4b_Eintrittsdatum");
    // Switch and valid date are both needed; a date left over with the switch off does not shorten
    // the presence.
    if (ea.schalter(&Gef0004b_::gef4b_hatEintrittsdatum, "gef4b_hatEintrittsdatum") && eintritt.isValid())
        AnwesenheitsZeitraum.setVon(eintritt);
    const zDate austritt = ea.datum(&Gef0004b_::gef4b_Austrittsdatum, "gef4b_Austrittsdatum");
    if (ea.schalter(&Gef0004b_::gef4b_hatAustrittsdatum, "gef4b_hatAustrittsdatum") && austritt.isValid())
        AnwesenheitsZeitraum.setBis(austritt);
}

int Gef0004a_::postEditDB(const QString& name, const int& id)
{
    // The base class finishes the edit first; then the list moves the values kept under the old
    // running number to the new one.
    const int ergebnis = DatenBase::postEditDB(name, id);
    if (name == QLatin1String("gef4a_laufendeNummer"))
        if (auto* liste = dynamic_cast<Gef0004_*>(partnerListe()))
            liste->folgeNummernwechseln();
    return ergebnis;
}

void Gef0004a_::Set_U()
{
    if (!Gef0004b_Ptr)
        return;
    EinAustritt ea(Gef0004b_Ptr);
    // Tells the entry and exit record how many share periods the partner has at this moment.
    ea.setzeZahl(&Gef0004b_::gef4b_anzZeitraum, "gef4b_anzZeitraum", BeteiligterAnteil.size());
    // Stays empty for a partner without a list. The calendar year that gewinnermittlungsZeitraum
    // would otherwise supply is deliberately not reached then.
    rsPeriod gz;
    if (partnerListe())
        gz = gewinnermittlungsZeitraum();
    // Without an entry the date is set to the first day of the profit period, and without an exit,
    // below, to the last day. Dates that belong to a set switch are not touched.
    if (!ea.schalter(&Gef0004b_::gef4b_mitEintritt, "gef4b_mitEintritt"))
        ea.setzeDatum(&Gef0004b_::gef4b_Eintrittsdatum, "gef4b_Eintrittsdatum", gz.getVon());
    if (!ea.schalter(&Gef0004b_::gef4b_mitAustritt, "gef4b_mitAustritt"))
        ea.setzeDatum(&Gef0004b_::gef4b_Austrittsdatum, "gef4b_Austrittsdatum", gz.getBis());
    // No share period and no overall share together mark a partner who has no share data yet; the
    // root's Set_U is run for him.
    if (BeteiligterAnteil.isEmpty() && Berechneter_Anteil == 0.0) {
        Steuer* st = GetSteuerPtr(-1);
        if (Gef_* wurzel = st ? st->Gef() : nullptr)
            wurzel->Set_U();
    }
}

// ===== tax office ===========================================================

int Gef0004a_::getBundeslandFuerFinanzamt() const
{
    // The tax office may lie in another state than the home address; check and format of the tax
    // number both go by this result.
    return gef4a_istAnderesBundeslandFuerFinanzamt ? gef4a_AnderesBundesland : gef4a_Bundesland;
}

// Number and name are set together from the directory or cleared together, so they do not
// contradict each other. 0 is the way to clear them; the remembered former number is not changed
// here.
bool Gef0004a_::setzeFinanzamt(int nummer)
{
    if (nummer != 0) {
        Finanzamt fa;
        if (Finanzamtliste(0).GetAdresse(nummer, fa)) {
            gef4a_FANr = fa.number;
            gef4a_FA = fa.name;
            return true;
        }
    }
    gef4a_FANr = 0;
    gef4a_FA.clear();
    return false;
}

QString Gef0004a_::getFormatString(const QString& varName, bool* handled, unsigned long* flags)
{
    const QString host = DatenBase::getFormatString(varName, handled, flags);
    // Every other field keeps the format of the base class. For the tax number the base result is
    // discarded and flags and handled are set anew.
    if (varName != QStringLiteral("gef4a_Steuernummer"))
        return host;
    const int land = getBundeslandFuerFinanzamt();
    const QString frei = QStringLiteral("X(15)");
    const QString format =
        land == KEIN_BUNDESLAND ? frei : NOX_Steuernummer::getFormatter(land, gef4a_FANr, gef4a_Steuernummer);
    // Also 0 when the formatter itself answers with the free format, not just when no state is
    // known.
    const unsigned long formatFlags = format == frei ? 0 : 0x200000;
    if (flags)
        *flags = formatFlags;
    if (handled)
        *handled = true;
    return QStringLiteral("S") + format;
}

// ===== income look-ups ======================================================

CEinkunftDynList& Gef0004a_::einkunftsListe(int index)
{
    switch (index) {
    case LISTE_ABWEICHEND: return Abweichender_Anteil_Liste;
    case LISTE_REST: return Einkuenfte_Anteil_Liste;
    case LISTE_BERECHNET: return Berechnete_Anteil_Liste;
    // An unknown index is logged and answered with the list of deviating amounts, so a reference
    // can be returned in any case.
    default:
        rs_logAssert(QUELLE, __LINE__, "%s", "false && \"Arraygrenze überschritten!\"");
        return Abweichender_Anteil_Liste;
    }
}

const CEinkunftDynList& Gef0004a_::liste(int index) const
{
    // Borrows the non-const selection to avoid a second switch; the list leaves this method as
    // const only.
    return const_cast<Gef0004a_*>(this)->einkunftsListe(index);
}

// Looks up a code through a hash built on first use and kept per list. The pointers in it belong
// to the list's items, which is why the index is trusted only while the list still has the storage
// it was built from.
const Einkunft* Gef0004a_::findeEinkunft(int index, quint32 code) const
{
    const QVector<Einkunft*>& items = *liste(index).liste();
    EinkunftIndex& ix = m_index[index];
    // Two passes at most. If an item was indexed under 7 and now carries 9, a search for 7 finds
    // it, sees the mismatch and rebuilds; the second pass then answers from the new index.
    for (int versuch = 0; versuch < 2; ++versuch) {
        // The snapshot shares the list's storage; a list that was changed
        // since has storage of its own and is indexed anew.
        if (!ix.gebaut || ix.stand.constData() != items.constData() || ix.stand.size() != items.size()) {
            // Keeping this copy makes the storage shared, so a later change to the list has to
            // move the list to new storage. That gives the comparison above something to detect,
            // and the old address cannot be reused meanwhile.
            ix.stand = items;
            ix.nachCode.clear();
            ix.nachCode.reserve(items.size());
            for (const Einkunft* e : qAsConst(ix.stand)) {
                if (!e)
                    break; // an empty entry ends the list
                // With duplicate codes the first item wins, as in a search from the front.
                if (!ix.nachCode.contains(e->id))
                    ix.nachCode.insert(e->id, e);
            }
            ix.gebaut = true;
        }
        const Einkunft* e = ix.nachCode.value(code, nullptr);
        if (!e || e->id == code)
            return e;
        ix.gebaut = false; // an item's code was changed in place
    }
    return nullptr;
}

int Gef0004a_::sucheInListe(int index, const unsigned int& code, EuroType& betrag) const
{
    // Set to zero before anything else, so the caller never keeps an old amount when nothing is
    // found.
    betrag = EuroType();
    // Code 0 is treated as no code and is not searched for.
    if (code == 0 || liste(index).liste()->isEmpty())
        return 0;
    const Einkunft* e = findeEinkunft(index, code);
    if (!e)
        return 0;
    betrag = e->betrag;
    return 1;
}

int Gef0004a_::getBetragZuSchluessel(const unsigned int& code, EuroType& betrag) const
{
    return sucheInListe(LISTE_ABWEICHEND, code, betrag);
}

int Gef0004a_::getBetragZuSchluessel2(const unsigned int& code, EuroType& betrag) const
{
    return sucheInListe(LISTE_REST, code, betrag);
}

int Gef0004a_::getBetragZuSchluessel3(const unsigned int& code, EuroType& betrag) const
{
    return sucheInListe(LISTE_BERECHNET, code, betrag);
}

bool Gef0004a_::sucheBetragZuSchluessel(unsigned int code, EuroType* betrag) const
{
    EuroType wert;
    // Computed amounts come first, then those of the second list, then the deviating ones. The
    // first hit decides even when its amount is zero, and each miss resets the value, so nothing
    // is carried from one list to the next.
    const bool gefunden = getBetragZuSchluessel3(code, wert) || getBetragZuSchluessel2(code, wert) ||
                          getBetragZuSchluessel(code, wert);
    // The pointer may be null when only the existence matters. After a miss it receives zero.
    if (betrag)
        *betrag = wert;
    return gefunden;
}

int Gef0004a_::getGefuellteWerte(const unsigned int& code) const
{
    // The code consists of the kind, a tens digit and a units digit. For 10011 the kind is 100 and
    // t and k are both 0, so the checks below read expense element 0 and the elements 0, 1 and 10
    // of the other array.
    const unsigned int art = code / 100;
    if (art < 100 || art > 600) {
        rs_logAssert(QUELLE, __LINE__, "%s", "(vari>=VARI_VV)&&(vari<=VARI_LF)");
        return 0;
    }
    // Digits 0 give -1: the guarded access then logs and reads element 0.
    const int t = int((code % 100) / 10) - 1;
    const int k = int(code % 10) - 1;
    if (t > 5 || k + 10 >= 20) {
        rs_logAssert(QUELLE, __LINE__, "%s", "(index<6) && (index3<20)");
        return 0;
    }
    const int b = blockZuArt(art);
    // Codes between the full hundreds, such as 150, pass the range check above but have no block.
    if (b < 0)
        return 0;
    const Euro10& w = this->*BLOECKE[b].werbungskosten;
    // Agriculture and forestry uses pairs of expense elements: 6 and 7 for tens digit 3, otherwise
    // 8 and 9. Each filled one adds 32, so the result is 0, 32 or 64 and not a set of separate
    // bits.
    if (art == 600) {
        const unsigned int erstes = t == 2 ? 6 : 8;
        return (w.at(erstes).isZero() ? 0 : 32) + (w.at(erstes + 1).isZero() ? 0 : 32);
    }
    const Euro20& h = this->*BLOECKE[b].anteilHEVP8b;
    // One bit per filled value: 32 for the expense, 1 and 2 for the neighbouring elements k and k
    // + 1, 16 for k + 10. With all four filled the result is 51.
    int flags = 0;
    if (!w.at(unsigned(t)).isZero())
        flags += 32;
    if (!h.at(unsigned(k)).isZero())
        flags += 1;
    if (!h.at(unsigned(k + 1)).isZero())
        flags += 2;
    if (!h.at(unsigned(k + 10)).isZero())
        flags += 16;
    return flags;
}

// ===== income lists =========================================================

int Gef0004a_::entferneVeralteteEinkuenfte(const QVector<Einkunft*>& aktuelle)
{
    // Built once as a set, so each list entry is tested without walking through the current items
    // again. Empty entries are skipped here, whereas in the partner's own lists they mark the end.
    QSet<quint32> aktuelleCodes;
    aktuelleCodes.reserve(aktuelle.size());
    for (const Einkunft* e : aktuelle)
        if (e)
            aktuelleCodes.insert(e->id);

    // Codes are collected first and removed in a second step, because a removal would change the
    // vector that is being walked through.
    QVector<unsigned int> veraltet;
    bool betroffen[3] = {false, false, false};
    for (int l = 0; l < 3; ++l) {
        for (const Einkunft* e : qAsConst(*liste(l).liste())) {
            if (!e)
                break;
            if (!aktuelleCodes.contains(e->id)) {
                veraltet.append(e->id);
                betroffen[l] = true;
            }
        }
    }
    // A list without an obsolete code is left alone and so keeps its storage and its index. An
    // affected one is asked to remove every collected code, including those found in the other
    // lists.
    for (int l = 0; l < 3; ++l)
        if (betroffen[l])
            for (const unsigned int& code : qAsConst(veraltet))
                einkunftsListe(l).entferneEinkuenfte(code);
    // Counts the entries found, so a code that occurs in two lists counts twice.
    return veraltet.size();
}

bool Gef0004a_::hatEinkuenfte(unsigned int& arten) const
{
    arten = 0;
    bool vorhanden = false;
    for (int l = 0; l < 3; ++l) {
        const QVector<Einkunft*>& items = *liste(l).liste();
        if (items.isEmpty())
            continue;
        // Any list that is not empty counts, even if its first entry is null and no bit gets set.
        vorhanden = true;
        for (const Einkunft* e : items) {
            if (!e)
                break;
            // The digits above the lower eight select the bit: an id of 400000000 gives 4 - 1 = 3
            // and sets the value 8. The remainder keeps the shift within 32 bits; for an id below
            // 100000000 the subtraction wraps around and bit 31 is set.
            arten |= 1u << ((e->id / 100000000u - 1u) % 32u);
        }
    }
    return vorhanden;
}

int Gef0004a_::entferneEinkuenfte(const unsigned int& code)
{
    int summe = 0;
    // Empty lists are passed over; the result adds up what the remaining ones report.
    for (int l = 0; l < 3; ++l)
        if (!liste(l).liste()->isEmpty())
            summe += einkunftsListe(l).entferneEinkuenfte(code);
    return summe;
}

// ===== share data ===========================================================

bool Gef0004a_::pruefeAnteilImZeitraum(const rsPeriod& zeitraum, AnteilDaten& daten)
{
    // The mark is written into the caller's data as well, not just into the map.
    daten.Anwesend = zeitraum.isCompleteInPeriod(AnwesenheitsZeitraum) && gef4a_isAktiv;
    // An incomplete period is never stored, yet the presence is still returned. For a period
    // already in the map the entry is replaced.
    if (zeitraum.isFilled())
        BeteiligterAnteil.insert(zeitraum, daten);
    return daten.Anwesend;
}

bool Gef0004a_::verbindeMitVorgaenger(const rsPeriod& p)
{
    if (!p.isFilled())
        return false;
    // Looks for the share period that ends on the day before p begins. For p from 1 July to 31
    // December that is the one ending on 30 June; if it began on 1 January, the merged period is
    // the whole year.
    for (auto it = BeteiligterAnteil.constBegin(); it != BeteiligterAnteil.constEnd(); ++it) {
        // Taken as a copy, as are the data below: removing the entry invalidates the iterator, and
        // the key is still needed for that removal.
        const rsPeriod k = it.key();
        if (DateHelper::incDate(k.getBis(), 1, 0, 0) != p.getVon())
            continue;
        const rsPeriod verbunden(k.getVon(), p.getBis());
        // The merged period keeps the shares of the earlier one; a partner
        // who was present only in the later one keeps his share of it.
        const AnteilDaten frueher = it.value();
        const AnteilDaten spaeter = BeteiligterAnteil.value(p, AnteilDaten());
        AnteilDaten daten = !frueher.Anwesend && spaeter.Anwesend ? spaeter : frueher;
        // The kind always comes from the earlier period, even where the shares are those of the
        // later one.
        daten.ModifyTyp = frueher.ModifyTyp;
        BeteiligterAnteil.remove(k);
        BeteiligterAnteil.remove(p);
        BeteiligterAnteil.insert(verbunden, daten);
        return true;
    }
    // Nothing precedes p directly; the map is unchanged.
    return false;
}

// ===== storage ==============================================================

void Gef0004a_::ioData(RS_Archive& ar)
{
    // The variables through the host's standard storage, then the share map.
    DatenBase::ioData(ar);
    // After a failed read or write of the variables the position in the stream is unknown, so the
    // share map is not attempted.
    if (!ar.good())
        return;

    if (ar.isOutput()) {
        // The number of entries goes first, then eleven values for each. The reading part below
        // relies on exactly this order. Schluesselwert is not written, since loading derives it
        // again.
        ar << int(BeteiligterAnteil.size());
        for (auto it = BeteiligterAnteil.constBegin(); it != BeteiligterAnteil.constEnd(); ++it) {
            const AnteilDaten& d = it.value();
            ar << it.key().getVon() << it.key().getBis() << d.Anteil << d.Zaehler << d.Nenner << d.Gezeichnet
               << d.Eingezahlt << d.Gesamtkapital << d.Aufteilungsart << d.ModifyTyp << d.Anwesend;
        }
        return;
    }

    int anzahl = 0;
    ar >> anzahl;
    if (!ar.good())
        return;
    if (anzahl < 0) {
        // No entry can be read: the stored share data are corrupt.
        fehlerhafteAnteile = 1;
        ar.setError(ar.place() + QStringLiteral("/stream"),
                    QStringLiteral("negative number of share periods (%1)").arg(anzahl));
        return;
    }
    const int jahr = steuerjahr();
    const zDate jahresanfang = DateHelper::fromDMYtoDate(1, 1, jahr);
    const zDate jahresende = DateHelper::fromDMYtoDate(31, 12, jahr);
    const rsPeriod vorjahr = kalenderjahr(jahr - 1);
    const bool vorjahresdaten = ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2;
    // Data before this version hold numerator and denominator as whole numbers. They must be read
    // in that type, or all following values would be taken from the wrong place in the stream.
    const bool ganzzahligerBruch = ar.IstDatenVersionAelter(57085);

    for (int i = 0; i < anzahl; ++i) {
        zDate von;
        zDate bis;
        AnteilDaten d;
        ar >> von >> bis >> d.Anteil;
        if (ganzzahligerBruch) {
            unsigned int zaehler = 0;
            unsigned int nenner = 0;
            ar >> zaehler >> nenner;
            d.Zaehler = zaehler;
            d.Nenner = nenner;
        } else {
            ar >> d.Zaehler >> d.Nenner;
        }
        ar >> d.Gezeichnet >> d.Eingezahlt >> d.Gesamtkapital >> d.Aufteilungsart >> d.ModifyTyp >> d.Anwesend;
        // A damaged or truncated stream ends the map: no entry is made of
        // values that were not read.
        if (!ar.good())
            break;

        // Repairs reversed dates in two steps. From 1 July to 31 March of the tax year becomes 1
        // January to 31 March. If the end lies before the tax year, it is still smaller than the
        // new start, and the second step makes the period the whole tax year.
        if (von > bis)
            von = jahresanfang;
        if (bis < von)
            bis = jahresende;
        const rsPeriod zeitraum(von, bis);
        // An entry for exactly the previous calendar year is dropped, unless previous-year data
        // are being taken over; there it is the one reduziereAufLetztenZeitraum needs.
        if (!vorjahresdaten && zeitraum == vorjahr)
            continue;
        // A share period of one day is kept: without it the periods would
        // no longer cover the profit period. An entry without dates is none.
        if (von == bis && !von.isValid())
            continue;

        // Restores the key value from whichever figure the distribution key uses. A share per head
        // is always one part, so its numerator is set to 1 too.
        switch (d.Aufteilungsart) {
        case AUFTEILUNG_KOEPFE:
            d.Schluesselwert = 1.0;
            d.Zaehler = 1.0;
            break;
        case AUFTEILUNG_BRUCH: d.Schluesselwert = d.Zaehler; break;
        // The share is kept as a fraction and the key value as a percentage: 0.25 becomes 25.
        case AUFTEILUNG_PROZENT: d.Schluesselwert = d.Anteil * 100.0; break;
        case AUFTEILUNG_GEZEICHNET: d.Schluesselwert = d.Gezeichnet.Get(8); break;
        case AUFTEILUNG_EINGEZAHLT: d.Schluesselwert = d.Eingezahlt.Get(8); break;
        default: break; // keys outside 100 to 104 are not written; the key value stays 0
        }
        // If two stored entries end up with the same period after the repair above, the later one
        // replaces the earlier.
        BeteiligterAnteil.insert(zeitraum, d);
    }
    if (anzahl == 0)
        fehlerhafteAnteile = 1;
}

// Leaves a single entry: the shares of the share period that ends last, assigned to the whole new
// profit period. These are the starting values after a previous-year takeover.
void Gef0004a_::reduziereAufLetztenZeitraum()
{
    // Periods ending on or before the first day of the previous year are not considered. Of two
    // with the same end the first in the map is used.
    zDate letztes = DateHelper::fromDMYtoDate(1, 1, steuerjahr() - 1);
    bool gefunden = false;
    AnteilDaten daten;
    for (auto it = BeteiligterAnteil.constBegin(); it != BeteiligterAnteil.constEnd(); ++it) {
        if (it.key().getBis() > letztes) {
            letztes = it.key().getBis();
            daten = it.value();
            gefunden = true;
        }
    }
    if (!gefunden) {
        rs_logAssert(QUELLE, __LINE__, "%s", "Kein Anteilszeitraum fuer default-Befuellung! Das kann nicht sein.");
        // The map stays as it was when no period qualifies.
        return;
    }
    rsPeriod zeitraum;
    // The partner's own root has precedence; the root of the current case is the substitute, and
    // with neither the calendar year of the tax year is used.
    Gef_* wurzel = dynamic_cast<Gef_*>(GetParentPtr(134));
    if (!wurzel) {
        Steuer* st = GetSteuerPtr(-1);
        wurzel = st ? st->Gef() : nullptr;
    }
    zeitraum = wurzel ? wurzel->GewinnermittlungsZeitraum : kalenderjahr(steuerjahr());
    // The chosen data were copied in the loop above, so they outlive the clearing.
    BeteiligterAnteil.clear();
    BeteiligterAnteil.insert(zeitraum, daten);
}

void Gef0004a_::uebernehmeStrasseAlterDaten()
{
    QString strasse;
    int vorhanden = 0;
    if (Varlist* alt = GetDUEList(42)) {
        // Bound to the local string, which therefore holds the old street after fill; the return
        // value tells whether the older data had one.
        DatenTyp ziel(strasse);
        vorhanden = alt->fill(ziel, QStringLiteral("gef4a_Strasse"));
    }
    if (gef4a_WohntImAusland) {
        // Only a street the older data held replaces the foreign street.
        if (vorhanden)
            gef4a_AuslandStrasse = strasse;
        return;
    }
    // Splits the old single-line street only while street and house number are both empty, so an
    // address already held in parts is not overwritten.
    if (!strasse.isEmpty() && gef4a_NurStrasse.isEmpty() && gef4a_Hausnummer.isEmpty()) {
        rs_splitFullStreet(strasse, gef4a_NurStrasse, gef4a_Hausnummer, gef4a_Hausnummerzusatz,
                           gef4a_Adressergaenzung);
        gef4a_Strasse_Zusammengesetzt =
            rs_mergeFullStreet(gef4a_NurStrasse, gef4a_Hausnummer, gef4a_Hausnummerzusatz, gef4a_Adressergaenzung);
    }
    // Applies as well to an address that was already in parts and lacks just the joined house
    // number.
    if (!gef4a_Hausnummer.isEmpty() && gef4a_HausnummerUndZusatz.isEmpty())
        gef4a_HausnummerUndZusatz = rs_mergeFullStreetNo(gef4a_Hausnummer, gef4a_Hausnummerzusatz);
}

// The version steps run from the newest limit to the oldest, so very old data pass through all of
// them in this order. Later steps see what earlier ones have changed.
void Gef0004a_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    if (ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2) {
        // Amounts of the previous year are taken over in whole euros.
        for (int b = 0; b < ANZAHL_ARTEN; ++b) {
            for (EuroType& e : werbungskosten(b))
                e = e.RundenAuf(0, 0);
            for (EuroType& e : anteilHEVP8b(b))
                e = e.RundenAuf(0, 0);
        }
        // Without this the entries would still carry last year's dates.
        reduziereAufLetztenZeitraum();
    }
    // Clears the name of the tax office too. The step for data before 60152 asks for a name, so
    // for a partner living abroad it no longer looks one up.
    if (IstDatenVersionAelter(60157) && gef4a_WohntImAusland)
        setzeFinanzamt(0);
    if (IstDatenVersionAelter(60156)) {
        for (int b = 0; b < ANZAHL_ARTEN; ++b) {
            // Only the families FEVM1 and FEVM2 are concerned. Where elements 4 and 5 are both
            // filled, 4 stays and 5 is emptied: 100 and 50 become 100 and 0. One that stands alone
            // is kept.
            for (int familie = 0; familie < 2; ++familie) {
                Euro10& a = zehnerFamilie(familie, b);
                if (!a.at(4).isZero() && !a.at(5).isZero())
                    a.at(5) = EuroType();
            }
        }
    }
    if (IstDatenVersionAelter(60152) && !gef4a_FA.isEmpty()) {
        rsStringList namen;
        // Finds the number from the stored name and the state of the tax office. setzeFinanzamt
        // then takes number and name from the directory, or clears both when nothing was found.
        gef4a_FANr = Finanzamtliste(0).GetFinanzamt(namen, gef4a_FA, getBundeslandFuerFinanzamt(), 0);
        setzeFinanzamt(gef4a_FANr);
        // Taken only after setzeFinanzamt, which may have reset the number to 0; current and
        // former number thus start out equal.
        gef4a_FANralt = gef4a_FANr;
    }
    if (IstDatenVersionAelter(57597))
        uebernehmeStrasseAlterDaten();
    if (IstDatenVersionAelter(57337)) {
        // Type 0 becomes 4 in every case, type 1 only together with the value 122 below. Other
        // types are kept.
        if (gef4a_BetriebsTyp == 0)
            gef4a_BetriebsTyp = 4;
        if (gef4a_PrivatOderBetriebsvermoegen == 122 && gef4a_BetriebsTyp == 1)
            gef4a_BetriebsTyp = 4;
    }
}

/*
 * Turns constant records into six-column tables with row rules, column formats and up to three
 * sums. One shared class serves every record: its constructor declares the variables, sets the
 * formats and empties the table. On each recalculation the frame first calls vorRechnung, then
 * decodes vari into m_ID and m_Index, then calls rechne. That passes time share and rounding to
 * the table, lets calcRow fill the derived columns and only then reads the column sums.
 */
#include "gefsummen.h"

#include "geflf01.h"
#include "varlist.h"

namespace {
// Format flags for the number column (kNr) and the amount columns (kB8, kB). A 0 in a record's
// format list makes setzeSpaltenformate skip that column, so the name column keeps the format it
// has.
constexpr quint32 kNr = 0x500000;
constexpr quint32 kB8 = 0x80820000;
constexpr quint32 kB = 0x820000;
} // namespace

// ---- the records ---------------------------------------------------------------

// Time-share tables: the profit income kind node lays the rows (the rental
// form those of its own three tables).
const GefSummenArt Gef0122_::ART = {
    {15061, "Gef0122_", GefDekodierung::Zehn, GefTitelRegel::Einer, 0,
     {"Gef0040_", 0, false, 1, 0, nullptr}, "td31", 0, {"Insgesamt"}, false, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef122_Nr", "gef122_Name", "gef122_Verguetung1", "gef122_Verguetung_Anteil1", "gef122_Verguetung2",
     "gef122_Verguetung_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB8, kB8, kB8, kB8}, 0, true, false, false, false};
// Unlike Gef0122_, this record sets hostInitAfterSet, so initAfterSet is passed on to DatenBase.
const GefSummenArt Gef0123_::ART = {
    {15062, "Gef0123_", GefDekodierung::Zehn, GefTitelRegel::Einer, 0,
     {"Gef0040_", 0, false, 2, 0, "Gef0019_"}, "td32", 0, {"Insgesamt"}, false, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef123_Nr", "gef123_Name", "gef123_EinkuenfteErgaenzungsbilanz1", "gef123_EinkuenfteErgaenzungsbilanz_Anteil1",
     "gef123_EinkuenfteErgaenzungsbilanz2", "gef123_EinkuenfteErgaenzungsbilanz_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB8, kB8, kB8, kB8}, 0, true, true, false, false};
// HundertZehn reads one more digit than Zehn: vari 60012 gives m_ID 600, m_Index 0 and title type
// 2, while under Zehn 6002 gives m_ID 600 and m_Index 1.
const GefSummenArt Gef0124_::ART = {
    {15063, "Gef0124_", GefDekodierung::HundertZehn, GefTitelRegel::Einer, 0,
     {"Gef0040_", 0, false, 3, 0, "Gef0019_"}, "td33", 0, {"Insgesamt"}, false, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef124_Nr", "gef124_Name", "gef124_Sondereinnahmen1", "gef124_Sondereinnahmen_Anteil1",
     "gef124_Sondereinnahmen2", "gef124_Sondereinnahmen_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB, kB, kB, kB}, 0, true, false, false, false};
// The order 0, 1, 2, 4, 3, 5 declares both full amounts before the first share. The name list
// itself stays in table column order, so a position in it is still the column number.
const GefSummenArt Gef0125_::ART = {
    {15064, "Gef0125_", GefDekodierung::HundertZehn, GefTitelRegel::Einer, 0,
     {"Gef0040_", 0, false, 4, 0, "Gef0019_"}, "td34", 0, {"Insgesamt"}, false, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef125_Nr", "gef125_Name", "gef125_Sonderausgaben1", "gef125_Sonderausgaben_Anteil1", "gef125_Sonderausgaben2",
     "gef125_Sonderausgaben_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB, kB, kB, kB}, 0, true, false, false, false};

// Partial-income tables: children of a partial-income form, whose profit
// income kind node lays the rows.
#define GEF_TEK_ART(Klasse, nr, code, td, hostGetU, p, tek, gewinn)                                     \
    const GefSummenArt Klasse::ART = {                                                                           \
        {nr, #Klasse, GefDekodierung::Zehn, GefTitelRegel::Einer, 0,                                     \
         {"Gef0046_", 15075, false, code, 0, nullptr}, td, 0, {"Insgesamt", "Insgesamt2", "Insgesamt3"}, false,  \
         false, false, false},                                                                                   \
        "uSeeee", GefZeilenRegel::Teileinkunft, {p "_Nr", p "_Name", tek, p "_40p_steuerfrei", gewinn,           \
                                                 p "_PauschBetriebAbzug"},                                       \
        {0, 1, 2, 3, 4, 5}, {"Insgesamt", "Insgesamt2", "Insgesamt3"}, {2, 3, 4}, {kNr, 0, kB, kB, kB, 0}, 0,    \
        false, false, hostGetU, false};

// The sums cover columns 2, 3 and 4; column 5 has neither sum nor format. Of the four tables, only
// Gef0144_ passes true for hostGetU and so runs the host's Get_U.
GEF_TEK_ART(Gef0134_, 15070, 6, "td35", false, "gef134", "gef134_GewinneTEK_Ergaenzungsbilanz",
            "gef134_Gewinne_Ergaenzungsbilanz")
GEF_TEK_ART(Gef0135_, 15071, 7, "td36", false, "gef135", "gef135_GewinneTEK_Sonderbilanz",
            "gef135_Gewinne_Sonderbilanz")
GEF_TEK_ART(Gef0144_, 15072, 8, "td37", true, "gef144", "gef144_BuchwertabgangTEK",
            "gef144_Buchwertabgang")
GEF_TEK_ART(Gef0145_, 15073, 9, "td38", false, "gef145", "gef145_VeraeusserungsgewinnTEK",
            "gef145_Veraeusserungsgewinn")
#undef GEF_TEK_ART

// Capital and sale dates: a child of the sale-gains form; the profit income
// kind node above it lays the rows after its own update.
const GefSummenArt Gef0152_::ART = {
    {15080, "Gef0152_", GefDekodierung::Zehn, GefTitelRegel::Einer, 0,
     {"Gef0044_", 15075, true, 5, 0, nullptr}, "td39", 0, {"Insgesamt", "Insgesamt2"}, false, false, false, false},
    "uSeeDD", GefZeilenRegel::Keine,
    {"gef152_Nr", "gef152_Name", "gef152_VermoegenErgaenzungsbilanz", "gef152_GewinnSonderbilanz",
     "gef152_ZeitpunktGanzerAnteil", "gef152_ZeitpunktTeilAnteil"},
    {0, 1, 2, 3, 4, 5}, {"Insgesamt", "Insgesamt2", nullptr}, {2, 3, 0}, {kNr, 0, kB, kB, 0x70000, 0x70000}, 0,
    false, false, false, true};

// Two-column tables of a foreign state: their column variables per table
// index; the time share is always 0 in this area.
const GefSummenArt Gef0160_::ART = {
    {15085, "Gef0160_", GefDekodierung::Hundert, GefTitelRegel::Bereich, 1000,
     {"Gef0086a_", 0, false, 61, 2, nullptr}, "td40", 27, {"Insgesamt"}, true, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef160_Nr", "gef160_Name", "gef160_Verguetung1", "gef160_Verguetung_Anteil1", "gef160_Verguetung2",
     "gef160_Verguetung_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB8, kB8, kB8, kB8}, 11, false, false, false, false};
// Declares ten variables per column, [0] to [9], against eleven in Gef0160_. getSpaltenNamen
// appends m_Index, here vari % 100, so the index must stay below 10 for the names to be found.
const GefSummenArt Gef0525_::ART = {
    {15200, "Gef0525_", GefDekodierung::Hundert, GefTitelRegel::Bereich, 1000,
     {"Gef0086a_", 0, false, 170, 2, nullptr}, "td55", 0, {"Insgesamt"}, false, false, false, true},
    "uSeeee", GefZeilenRegel::Zeitanteil,
    {"gef525_Nr", "gef525_Name", "gef525_SonderEinAusLfdEK1", "gef525_SonderEinAusLfdEK_Anteil1",
     "gef525_SonderEinAusLfdEK2", "gef525_SonderEinAusLfdEK_Anteil2"},
    {0, 1, 2, 4, 3, 5}, {"Insgesamt", "InsgesamtVorjahr", "InsgesamtAktJahr"}, {2, 3, 5},
    {kNr, 0, kB8, kB8, kB8, kB8}, 10, false, true, false, false};

// ---- the table -----------------------------------------------------------------

GefSummenTabListe::GefSummenTabListe(const QString& spaltenTypen, GefZeilenRegel regel)
    : TabListeSum(spaltenTypen, 0), m_regel(regel)
{
}

GefSummenTabListe::~GefSummenTabListe() = default;

// rechne sets mode 2 before each run; a table computed without it would still have the initial
// mode 0 and round down.
EuroType GefSummenTabListe::runde(const EuroType& e) const
{
    switch (m_rundung) {
    case 0: return e.RundenAb(2, 0);
    case 1: return e.RundenAuf(2, 0);
    default: return e.Runden(2, 0);
    }
}

// Relies on setProzent and setRundung having been called before, and overwrites whatever stood in
// the derived columns.
int GefSummenTabListe::calcRow(Zeile& row, int)
{
    switch (m_regel) {
    case GefZeilenRegel::Keine: return 1;
    case GefZeilenRegel::Teileinkunft: {
        // The tax-free 40 %: times 4, then divided by 10.
        const EuroType a = row.data(BETRAG1).toEuro();
        // Example: 1234.56 gives 493.824, stored as 493.82 in rounding mode 2. Columns 4 and 5 are
        // left alone.
        row.data(ANTEIL1).setEuro(runde(a * 4.0 / 10.0));
        return 1;
    }
    case GefZeilenRegel::Zeitanteil: break;
    }
    const EuroType a = row.data(BETRAG1).toEuro();
    const EuroType b = row.data(BETRAG2).toEuro();
    const double p = m_prozent;
    EuroType teil1, teil2;
    // Near 0 or 100 percent one year takes its whole amount unrounded and the other share stays
    // zero.
    if (p < 0.01) {
        teil2 = b;
    } else if (p > 99.99) {
        teil1 = a;
    } else {
        // The shares are cut to 8 places; the second one from the uncut
        // percentage.
        const double pa = RundenAb(p, 8, 1);
        // With p = 33.333333339, pa becomes 33.33333333 and pb 66.66666666, so the two need not
        // add up to exactly 100.
        const double pb = RundenAb(100.0 - p, 8, 1);
        // Example: p = 25 with amounts 1000 and 2000 gives shares of 250 and 1500.
        teil1 = runde(a * pa / 100.0);
        teil2 = runde(b * pb / 100.0);
    }
    // Both shares are written in every case, so a value left from an earlier percentage is
    // replaced, if need be by zero.
    row.data(ANTEIL1).setEuro(teil1);
    row.data(ANTEIL2).setEuro(teil2);
    return 1;
}

// ---- the data object -------------------------------------------------------------

GefSummentabelle::GefSummentabelle(const GefSummenArt& art)
    : GefTabellenRahmen(art.rahmen), tabellenDaten(QLatin1String(art.spaltenTypen), art.regel), m_art(art)
{
    // Must come before the formats: setzeSpaltenformate finds the table by its variable name
    // "tabellenDaten".
    init();
    // The column formats belong to each object's table.
    setzeSpaltenformate(m_art.formate);
    // Clear reaches the table through tabelle(), so it can run only once tabellenDaten has been
    // constructed, not in the frame's constructor.
    Clear(0);
}

int GefSummentabelle::initVars()
{
    // A repeated call must not declare the variables twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    if (m_art.elemente > 0)
        deklariereSpalten(m_art.spalten, m_art.deklaration, m_art.spaltenTypen, m_art.elemente);
    // The name must match the one setzeSpaltenformate looks up.
    declare(QStringLiteral("tabellenDaten"), DatenTyp(tabellenDaten), 200, 0, 0x488E080);
    // The record chooses the public names: Insgesamt2 appears as "InsgesamtVorjahr" in the
    // time-share tables. A null name leaves that sum undeclared, as with the third one of
    // Gef0152_.
    EuroType* summen[3] = {&Insgesamt, &Insgesamt2, &Insgesamt3};
    for (int i = 0; i < 3; ++i)
        if (m_art.summen[i])
            declare(QLatin1String(m_art.summen[i]), DatenTyp(*summen[i]));
    declare(QStringLiteral("Zeitanteil"), DatenTyp(Zeitanteil));
    if (m_art.elemente == 0)
        deklariereSpalten(m_art.spalten, m_art.deklaration, m_art.spaltenTypen, 0);
    deklariereRahmen();
    return varCount();
}

// Does nothing unless the record asks for the host's step.
void GefSummentabelle::Get_U(int mode)
{
    if (m_art.hostGetU)
        DatenBase::Get_U(mode);
}

void GefSummentabelle::initAfterSet(int mode)
{
    if (m_art.hostInitAfterSet)
        DatenBase::initAfterSet(mode);
}

// For indexed tables the names follow the last decoded m_Index: vari 1001 yields "gef160_Nr[1]".
QStringList GefSummentabelle::getSpaltenNamen() const
{
    QStringList namen;
    for (const char* s : m_art.spalten) {
        namen.append(QString::fromLatin1(s));
        if (m_art.elemente > 0)
            namen.last() += QStringLiteral("[%1]").arg(m_Index);
    }
    return namen;
}

// Gives the bare name without an index, and an empty string for a column outside 0 to 5.
QString GefSummentabelle::spaltenVariable(int c) const
{
    return c >= 0 && c < 6 ? QString::fromLatin1(m_art.spalten[c]) : QString();
}

bool GefSummentabelle::spalteEingegeben(int c) const
{
    if (c <= 1)
        return false;
    switch (m_art.regel) {
    case GefZeilenRegel::Zeitanteil: return true; // the parts are put back by the computation
    case GefZeilenRegel::Teileinkunft: return c != 3;
    case GefZeilenRegel::Keine: return true;
    }
    return true;
}

// copy calls this last, after checking that both objects share the same record.
void GefSummentabelle::kopiereTabelle(GefTabellenRahmen& quelle)
{
    if (auto* s = dynamic_cast<GefSummentabelle*>(&quelle))
        tabellenDaten = s->tabellenDaten;
}

// Runs before vari is decoded, because calcIDundIndex fails while vari is 0. Only Gef0152_ asks
// for it.
void GefSummentabelle::vorRechnung()
{
    if (m_art.nummerieren)
        lassNummerieren();
}

void GefSummentabelle::rechne()
{
    // Reset first, so that no share from an earlier run survives when the kind is not 600 or the
    // form is not found.
    Zeitanteil = 0.0;
    if (m_art.zeitanteilig && m_ID == 600) {
        if (auto* lf = dynamic_cast<GefLf01_*>(
                GetDB(QStringLiteral("Gef_[M]\\Gef0040_[%1]\\GefLf01_").arg(1), false, true, false, false)))
            lf->getWJAnteilProzent(Zeitanteil);
    }
    // Percentage and rounding must be set before Rechnung, since calcRow reads them for the row.
    tabellenDaten.setProzent(Zeitanteil);
    tabellenDaten.setRundung(2);
    tabellenDaten.Rechnung();
    if (m_art.regel == GefZeilenRegel::Zeitanteil) {
        // Without a time share the first amount is the whole; with one the
        // two years' parts add up.
        if (Zeitanteil == 0.0) {
            // The sum comes from the first amount column, not from the shares: at 0 percent
            // calcRow puts the whole second amount into column 5.
            Insgesamt = tabellenDaten.getSum(GefSummenTabListe::BETRAG1);
            Insgesamt2 = EuroType();
            Insgesamt3 = EuroType();
        } else {
            // With column sums of 250 and 1500 the total is 1750. It adds rounded row shares, so
            // it agrees with the rows shown.
            Insgesamt2 = tabellenDaten.getSum(GefSummenTabListe::ANTEIL1);
            Insgesamt3 = tabellenDaten.getSum(GefSummenTabListe::ANTEIL2);
            Insgesamt = Insgesamt2 + Insgesamt3;
        }
        return;
    }
    EuroType* summen[3] = {&Insgesamt, &Insgesamt2, &Insgesamt3};
    // A sum without a name is neither computed nor reset, and its column entry is not read.
    for (int i = 0; i < 3; ++i)
        if (m_art.summen[i])
            *summen[i] = tabellenDaten.getSum(m_art.summenSpalte[i]);
}

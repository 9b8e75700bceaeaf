/*
 * Splits one amount among the partners, a partner's part being either computed or entered by hand.
 * Each table class is only a record, filled by one of two macros: for tables that read their
 * amount from the parent form, or for tables that hold it themselves. The constructor declares the
 * variables the record asks for, sets the column formats and clears the table. A computation first
 * numbers the table and drops an unused correction, then passes the amount to the rows and reads
 * their totals back. Loading first repairs marks other than 0 and 1, so that the partners receive
 * rows computed with valid marks.
 */
#include "gefverteilung.h"

#include "msg.h"
#include "mainwin.h"
#include "varlist.h"
#include "varread.h"
#include "vartexte.h"

namespace {
// VerteilungsbetragAbweichend is declared below with this same value as a literal, so a change
// here does not reach it.
constexpr quint32 kB8 = 0x80820000;
constexpr quint32 kB = 0x820000;
} // namespace

// ---- the records ---------------------------------------------------------------

// Deviating distribution: the current profit's part not by the key is laid
// by the profit income kind node (or the rental form); the partial-income
// and section 8b parts of a partial-income form by the node above it.
#define GEF_ABWEICHEND_ART(Klasse, nr, code, eltern, bauer, miete, td, p, berechnet, abweichend, format, betrag,  \
                           mietBetrag)                                                                           \
    const GefVerteilungsArt Klasse::ART = {                                                                      \
        {nr, #Klasse, GefDekodierung::Hundert, GefTitelRegel::Einer, 0,                      \
         {eltern, bauer, false, code, 0, miete}, td, 6, {"geaendert", "Insgesamt"}, false, true, false, false},   \
        {p "_Nr", p "_Name", berechnet, p "_manuellEingetragen", abweichend, p "_Berechneter_Anteil"},            \
        0, false, 0, 0, false, format, betrag, mietBetrag, false};

// A builder of 0 has the direct parent lay the rows. The other four send their request to the
// ancestor with form number 15075 but still read the amount from the direct parent Gef0046_. Only
// Gef0190_ has a second place: with kind 100 it expects Gef0019_ as its parent, asks it with the
// same code 101 and reads gef19_einkuenfte_abweichend.
GEF_ABWEICHEND_ART(Gef0190_, 15131, 101, "Gef0040_", 0, "Gef0019_", "td41", "gef190", "gef190_GewinnBerechnet",
                   "gef190_GewinnAbweichend", kB8, "gef40_gewinn_nicht_nach_schluessel", "gef19_einkuenfte_abweichend")
GEF_ABWEICHEND_ART(Gef0191_, 15132, 102, "Gef0046_", 15075, nullptr, "td42", "gef191", "gef191_TeilEKBerechnet",
                   "gef191_TeilEKAbweichend", kB, "gef46_VAGewinneHEV[2]", nullptr)
GEF_ABWEICHEND_ART(Gef0192_, 15133, 103, "Gef0046_", 15075, nullptr, "td43", "gef192", "gef192_SteuerfreiBerechnet",
                   "gef192_SteuerfreiAbweichend", kB, "gef46_VAGewinneP8b[2]", nullptr)
GEF_ABWEICHEND_ART(Gef0193_, 15136, 104, "Gef0046_", 15075, nullptr, "td44", "gef193",
                   "gef193_AufgabeTeilEKBerechnet", "gef193_AufgabeTeilEKAbweichend", kB, "gef46_VAGewinneHEV[2]",
                   nullptr)
GEF_ABWEICHEND_ART(Gef0194_, 15137, 105, "Gef0046_", 15075, nullptr, "td45", "gef194",
                   "gef194_AufgabeSteuerfreiBerechnet", "gef194_AufgabeSteuerfreiAbweichend", kB,
                   "gef46_VAGewinneP8b[2]", nullptr)
#undef GEF_ABWEICHEND_ART

// Tables with an amount of their own, entered in their dialog; the parent
// numbers them and lays the rows of the indices that have rows.
#define GEF_BETRAG_ART(Klasse, nr, titel, bereich, eltern, code, maxIndex, td, leer, p, elemente, format, zusatz,  \
                       korrektur, spalten)                                                                       \
    const GefVerteilungsArt Klasse::ART = {                                                                      \
        {nr, #Klasse, GefDekodierung::Hundert, titel, bereich,                               \
         {eltern, 0, false, code, maxIndex, nullptr}, td, 6,                                                      \
         {"Verteilungsbetrag", "geaendert", "Insgesamt", korrektur ? "Abweichend" : nullptr,                       \
          korrektur ? "VerteilungsbetragAbweichend" : nullptr},                                                  \
         false, true, leer, false},                                                                              \
        {p "_Nr", p "_Name", p "_GewinnBerechnet", p "_manuellEingetragen", p "_GewinnAbweichend",                \
         p "_Berechneter_Anteil"},                                                                               \
        elemente, true, format, zusatz, korrektur, spalten, nullptr, nullptr, true};

constexpr GefTitelRegel kEiner = GefTitelRegel::Einer;
// Title indices under this rule run from 0 to 10, and the records using it declare 11 elements per
// column; those using kEiner declare 10, for indices 0 to 9.
constexpr GefTitelRegel kBereich = GefTitelRegel::Bereich;
// Index k asks with code + k − 1: Gef0290_ covers 106 to 110 for its five indices, and Gef0291_
// starts at 111. A code need only be unique within one parent class, so 140 can serve both
// Gef0391_ under GefSa04a_ and Gef0493_ under GefKv11_. When maxIndex is raised, elemente must
// stay above it, as the index becomes part of the variable name.
GEF_BETRAG_ART(Gef0290_, 15180, kEiner, 0, "Gef0043_", 106, 5, "td46", false, "gef290", 10, 0x720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0291_, 15181, kEiner, 0, "Gef0044_", 111, 3, "td47", false, "gef291", 10, 0x80720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0292_, 15182, kEiner, 0, "Gef0045_", 114, 3, "td48", false, "gef292", 10, 0x720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0390_, 15185, kBereich, 1000, "Gef0035a_", 120, 10, "td49", false, "gef390", 11, 0x720000, 0,
               false, 0x620000)
GEF_BETRAG_ART(Gef0391_, 15195, kBereich, 1100, "GefSa04a_", 140, 0, "td50", false, "gef391", 11, 0x720000, 0,
               false, 0x620000)
GEF_BETRAG_ART(Gef0490_, 15190, kBereich, 200, "GefKv14_", 130, 9, "td51", true, "gef490", 11, 0x720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0491_, 15191, kBereich, 200, "GefKv12_", 150, 7, "td52", true, "gef491", 11, 0x720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0492_, 15192, kBereich, 200, "GefKv13_", 160, 3, "td53", true, "gef492", 11, 0x720000, 0, false,
               0x620000)
GEF_BETRAG_ART(Gef0493_, 15193, kBereich, 200, "GefKv11_", 140, 5, "td54", true, "gef493", 11, 0x720000, 0, true,
               0x620000)
GEF_BETRAG_ART(Gef0590_, 15205, kBereich, 1000, "Gef0086a_", 160, 5, "td56", false, "gef590", 11, 0x720000, 0,
               false, 0x620000)
GEF_BETRAG_ART(Gef0690_, 15330, kBereich, 1200, "Gef0006_", 180, 7, "td57", true, "gef690", 11, kB,
               0x3300003F62LL, false, kB)
#undef GEF_BETRAG_ART

// ---- the data object -------------------------------------------------------------

GefVerteilungstabelle::GefVerteilungstabelle(const GefVerteilungsArt& art) : GefTabellenRahmen(art.rahmen), m_art(art)
{
    // The variables have to be declared before the formats are set, since setzeSpaltenformate logs
    // an assertion when it finds no table variable. The declaration reads m_art, so it belongs
    // here, after that member is bound, and not in the frame's constructor.
    init();
    // The column formats belong to each object's table.
    setzeSpaltenformate({0x500000, 0, m_art.betragsSpalten, 0, m_art.betragsSpalten, 0x150000});
    Clear(0);
}

int GefVerteilungstabelle::initVars()
{
    // A second call must not declare the variables twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    static const int kSpaltenfolge[6] = {0, 1, 2, 3, 4, 5};
    const QByteArray typen = Anteilstabelle::spalten().toLatin1();
    // Each of the six columns is declared once per element: with elemente 10, gef290_Nr[0] to
    // gef290_Nr[9] and so on, 60 variables in all.
    if (m_art.elemente > 0)
        deklariereSpalten(m_art.spalten, kSpaltenfolge, typen.constData(), m_art.elemente);
    if (m_art.verteilungsbetrag)
        declare(QStringLiteral("Verteilungsbetrag"), DatenTyp(Verteilungsbetrag), 100, m_art.betragFormat,
                m_art.betragZusatz);
    // The record names these two variables for IstGleich under the same flag, so the comparison
    // never asks for one that was not declared.
    if (m_art.korrektur) {
        declare(QStringLiteral("Abweichend"), DatenTyp(Abweichend), 101);
        declare(QStringLiteral("VerteilungsbetragAbweichend"), DatenTyp(VerteilungsbetragAbweichend), 109,
                0x80820000);
    }
    declare(QStringLiteral("tabellenDaten"), DatenTyp(tabellenDaten), 200, 0, 0x488E080);
    declare(QStringLiteral("Insgesamt"), DatenTyp(Insgesamt));
    declare(QStringLiteral("geaendert"), DatenTyp(geaendert));
    // The counterpart of the branch above: a record without elements declares its six plain column
    // names here, and no record takes both branches.
    if (m_art.elemente == 0)
        deklariereSpalten(m_art.spalten, kSpaltenfolge, typen.constData(), 0);
    // The frame's variables stand last in every variable table, so further declarations belong
    // above this call.
    deklariereRahmen();
    return varCount();
}

// The share (column 5) moves ahead of the amounts because the row builder takes the names in that
// order. Gef0290_ at index 3 gives gef290_Nr[3], gef290_Name[3], gef290_Berechneter_Anteil[3],
// then the computed amount, the mark and the manual amount.
QStringList GefVerteilungstabelle::getSpaltenNamen() const
{
    QStringList namen;
    for (int c : {0, 1, 5, 2, 3, 4}) {
        QString n = QString::fromLatin1(m_art.spalten[c]);
        // m_Index must already be decoded from the variant and lie below elemente, otherwise the
        // name matches no declared variable. Variant 203 gives index 3.
        if (m_art.elemente > 0)
            n += QStringLiteral("[%1]").arg(m_Index);
        namen.append(n);
    }
    return namen;
}

// Gives the name without an index, as the labels are filed; a column outside 0 to 5 gives an empty
// string.
QString GefVerteilungstabelle::spaltenVariable(int c) const
{
    return c >= 0 && c < 6 ? QString::fromLatin1(m_art.spalten[c]) : QString();
}

// Takes over the rows only. A source of another family leaves this table's rows as they are.
void GefVerteilungstabelle::kopiereTabelle(GefTabellenRahmen& quelle)
{
    if (auto* s = dynamic_cast<GefVerteilungstabelle*>(&quelle))
        tabellenDaten = s->tabellenDaten;
}

// Where the record allows a correction and Abweichend is set, the corrected amount replaces the
// entered one, even when it is 0: with 1000 entered and 800 as the correction, 800 is distributed.
EuroType GefVerteilungstabelle::eigenerBetrag() const
{
    return m_art.korrektur && Abweichend ? VerteilungsbetragAbweichend : Verteilungsbetrag;
}

// Mark 1 selects the manual amount, any other mark the computed result. A row with result 300 and
// manual amount 250 yields 250 under mark 1 and 300 under mark 0. A row number outside the table
// yields a zero amount.
EuroType GefVerteilungstabelle::partnerteil(int r) const
{
    if (r < 0 || r >= tabellenDaten.getNumRows())
        return EuroType();
    return tabellenDaten.data(r, Anteilstabelle::FEST).toInt() == 1
               ? tabellenDaten.data(r, Anteilstabelle::FESTBETRAG).toEuro()
               : tabellenDaten.data(r, Anteilstabelle::ERGEBNIS).toEuro();
}

// Tables fed by the parent form answer false even if that amount is 0, since only an amount of the
// table's own counts here.
bool GefVerteilungstabelle::nichtsZuVerteilen() const { return m_art.verteilungsbetrag && eigenerBetrag().isZero(); }

EuroType GefVerteilungstabelle::summe()
{
    if (m_art.verteilungsbetrag)
        return eigenerBetrag();
    // The parent's part distributed otherwise: a table numbered for another
    // kind of parent than the one it hangs under distributes nothing.
    DatenBase* eltern = GetParentPtr(0);
    if (!eltern)
        return EuroType();
    const GefZeilenAnfrage& a = rahmenArt().anfrage;
    // The decoded kind, not the actual parent, decides which class is expected. A table of kind
    // 100 that hangs under Gef0040_ therefore fails the class check below and gets 0.
    const bool miete = a.mietEltern && m_ID == 100;
    if (eltern->className() != QLatin1String(miete ? a.mietEltern : a.eltern))
        return EuroType();
    const char* name = miete ? m_art.mietBetrag : m_art.elternBetrag;
    return name ? getVarEuro(eltern, QLatin1String(name)) : EuroType();
}

// Runs before the frame tests the variant, so a table its parent has not numbered yet can still be
// computed in the same pass.
void GefVerteilungstabelle::vorRechnung()
{
    if (m_art.nummerieren)
        lassNummerieren();
    // Without the tick a leftover correction would still be compared by IstGleich; clearing it
    // also means that setting the tick again starts from 0.
    if (m_art.korrektur && !Abweichend)
        VerteilungsbetragAbweichend = EuroType();
}

// The same sentence serves the dialog, when it refuses an entry in the mark column, and the notice
// after loading. The column is named by its registered label, so both match the title the user
// sees.
QString GefVerteilungstabelle::markenRegel() const
{
    return QStringLiteral("Die Spalte „%1“ nimmt nur die Werte 0 (Verteilung nach dem Anteil) und 1 (Betrag von "
                          "Hand) an.")
        .arg(VariablenTexte::label(className(), spaltenVariable(Anteilstabelle::FEST)));
}

// Replaces each mark other than 0 and 1 by one derived from the manual amount, then recomputes and
// tells the user which partners changed. Without this, partnerteil would treat such a mark as
// "computed" and pass over an amount entered by hand.
int GefVerteilungstabelle::UpdateAfterLoading(unsigned long version)
{
    QStringList geaendert;
    for (int r = 0; r < tabellenDaten.getNumRows(); ++r) {
        // A reference into the row, so setInt below changes the table itself; the old value is
        // kept for the notice.
        DatenTyp& marke = tabellenDaten.data(r, Anteilstabelle::FEST);
        const int alt = marke.toInt();
        if (Anteilstabelle::istMarke(alt))
            continue;
        // A mark of 7 beside a manual amount of 250 becomes 1, beside an amount of 0 it becomes 0.
        const int neu = tabellenDaten.data(r, Anteilstabelle::FESTBETRAG).toEuro().isZero() ? 0 : 1;
        marke.setInt(neu);
        geaendert << QStringLiteral("Beteiligter Nr. %1 (%2): %3 wird %4")
                         .arg(tabellenDaten.data(r, Anteilstabelle::NUMMER).toUInt())
                         .arg(rsHtmlEscape(tabellenDaten.data(r, Anteilstabelle::NAME).toString()))
                         .arg(alt)
                         .arg(neu);
    }
    // With every mark valid, no computation is started here and the frame's update follows
    // directly.
    if (geaendert.isEmpty())
        return GefTabellenRahmen::UpdateAfterLoading(version);
    // The partners take the rows as the repaired marks divide the amount.
    Rechnung();
    const QString spalte = VariablenTexte::label(className(), spaltenVariable(Anteilstabelle::FEST));
    Hinweis(rsCommonApplication::commonMainWidget(),
            QStringLiteral("In der Tabelle %1 wurde die Spalte „%2“ berichtigt: %3. %4 Eine 1 bleibt nur, wo ein "
                           "Betrag von Hand eingetragen ist.")
                .arg(rsHtmlEscape(GetPath(0)), spalte, geaendert.join(QStringLiteral("; ")), markenRegel()),
            QStringLiteral("Hinweis"));
    return GefTabellenRahmen::UpdateAfterLoading(version);
}

void GefVerteilungstabelle::rechne()
{
    // The amount and the rounding must be set before the rows are computed, and the two values
    // below are read only afterwards.
    tabellenDaten.setSumme(summe());
    tabellenDaten.setRundung(2, 0);
    tabellenDaten.Rechnung();
    // The records switch the row comparison off, so IstGleich notices changed rows only through
    // geaendert and Insgesamt. Insgesamt adds up the manual amount column, not the computed
    // results.
    geaendert = tabellenDaten.getAnzahlFest();
    Insgesamt = tabellenDaten.getSum(Anteilstabelle::FESTBETRAG);
}

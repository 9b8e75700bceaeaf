// Form output of the foreign part: the foreign income sources (FEAUS 1),
// the additions under the foreign-tax law, the foreign states with their
// further findings and the family foundation (FEAUS 2), and in the EST1D
// mode the same entries without partner columns on the FGAUS pages.
//
// Per-partner pages: the active partners of the partner list in its sort
// order, five to a page; column 0 and entry 0 of the partner directory on
// the run's first page hold the entry's own values. Every source and every
// addition begins on a page of its own after the pages used so far. A
// FEAUS 2 page has one section each for an addition, a state, the
// foundation and the further findings: the first state, the findings and
// the foundation are written from page 1 on beside the first addition,
// every later state after the highest FEAUS 2 page used so far. Each
// output raises the FEAUS 2 counter to every page it fills.
//
// The EST1D pages are numbered on from the FGAUS page count of EST1D_02:
// the sources, then the additions, then the states (their findings on the
// page of the first state), then the foundation.

#include "einkunftscodes.h"
#include "form.h"
#include "seitenlauf.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0080.h"
#include "gef0086.h"
#include "gefbaum.h"

#include "logging.h"
#include "lookup.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

namespace {

constexpr BesitzerType kGesellschaft = 3;
constexpr int kSeitenIdFEAUS1 = 2300;
constexpr quint32 kSchritt = 10000u;

/// A partner's value of table n of an entry with the key: the amount
/// entered by hand when the partner's manual mark is 1, else the computed
/// one; `manuell` tells which. A variable the partner lacks counts as 0.
EuroType tabellenwert(Gef0004a_& b, const QString& praefix, int n, const QString& schluessel, bool* manuell)
{
    const QString rest = QStringLiteral("[%1]_").arg(n) + schluessel;
    const bool vonHand = getVarInt(&b, praefix + QStringLiteral("_manuellEingetragen") + rest) == 1;
    *manuell = vonHand;
    return getVarEuro(&b, praefix + (vonHand ? QStringLiteral("_GewinnAbweichend") : QStringLiteral("_GewinnBerechnet")) +
                              rest);
}

/// The income kinds of the marks, as the entries store them.
const char* const kLuF = "Land- und Forstwirtschaft";
const char* const kGE = "Gewerbebetrieb";
const char* const kSA = "Selbständige Arbeit";
const char* const kVV = "Vermietung und Verpachtung";
const char* const kKV = "Kapitalvermögen";

/// 1 when the entry's income kind is exactly that kind, else 0.
int marke(const QString& art, const char* text) { return art == QString::fromUtf8(text) ? 1 : 0; }

/// Name and running number into the partner's column, the number into its
/// directory entry (when it has one).
template <class Spalte>
void schreibePartner(Spalte& spalte, Spalte* eintrag, const Gef0004a_& b)
{
    spalte.name = seitenname(b);
    spalte.laufendeNummer = int(b.gef4a_laufendeNummer);
    if (eintrag)
        eintrag->laufendeNummer = int(b.gef4a_laufendeNummer);
}

/// Applies `f` to the directory entry (when there is one), then to the
/// column (when there is one).
template <class Spalte, class F>
void beide(Spalte* eintrag, Spalte* spalte, F f)
{
    if (eintrag)
        f(*eintrag);
    if (spalte)
        f(*spalte);
}

/// The FGAUS page count of the form set, and the count raised to a page.
int& fgausZaehler(FormularType& form) { return form.EST1D2(kGesellschaft)->seitenzaehlerFGAUS; }
void zaehleFgaus(FormularType& form, int seite)
{
    int& z = fgausZaehler(form);
    if (seite >= z)
        z = seite;
}

/// The head of an FGAUS_01 page and the tax number of the FGAUS_02 page of
/// the same number.
FGAUS_01& fgausSeite(FormularType& form, int seite)
{
    FGAUS_01& s = *form.FGAUS1(seite, kGesellschaft);
    schreibeSeitenkopf(s, seite);
    form.FGAUS2(seite, kGesellschaft)->steuernummer = s.steuernummer;
    return s;
}

using Aus1Lauf = Seitenlauf<FEAUS1_01>;
using Aus2Lauf = Seitenlauf<FEAUS2_01>;

/// A FEAUS 2 run from page `ab`; the counter takes every larger page.
Aus2Lauf feaus2Lauf(FormularType& form, int ab)
{
    return Aus2Lauf([&form](int seite) { return form.FEAUS21(seite, kGesellschaft); }, ab,
                    &form.GEF2(kGesellschaft)->Seitenzaehler.FEAUS2, Zaehlerregel::Groesster);
}

/// The next page of a continued run: after the last page written, or the
/// start page when none was.
template <class Lauf>
int naechsteSeiteNach(const Lauf& lauf)
{
    return lauf.anzahl() > 0 ? lauf.letzteSeite() + 1 : lauf.ersteSeite();
}

// ---- sources ------------------------------------------------------------------

/// The amounts of tables 1 to 10 of a source and the FEAUS 1 lines 9 to 18.
EuroType quellenBetrag(const Gef0035a_& q, int n)
{
    switch (n) {
    case 1: return q.gef35a2_auslEinkuenfte;
    case 2: return q.gef35a2_auslEinkuenfteEnthalten;
    case 3: return q.gef35a2_anzurechnendeQuellensteuer;
    case 4: return q.gef35a2_abzuziehendeSteuernP34cA23;
    case 5: return q.gef35a2_anabzuziehendeSteuernInvestment;
    case 6: return q.gef35a2_fiktiveSteuernDBA;
    case 7: return q.gef35a3_DBA_posEinkuenfte;
    case 8: return q.gef35a3_DBA_NAVerluste;
    case 9: return q.gef35a3_auslSteuerDBA;
    default: return q.gef35a3_weitereFeststellungenBetrag[0];
    }
}
EuroType FEAUS1Spalte::* const kQuellenZeilen[10] = {
    &FEAUS1Spalte::zeile9,  &FEAUS1Spalte::zeile10, &FEAUS1Spalte::zeile11, &FEAUS1Spalte::zeile12,
    &FEAUS1Spalte::zeile13, &FEAUS1Spalte::zeile14, &FEAUS1Spalte::zeile15, &FEAUS1Spalte::zeile16,
    &FEAUS1Spalte::zeile17, &FEAUS1Spalte::zeile18,
};

/// The source's state, section, application and the three texts: what
/// column 0 of every page of the source shows.
void quellenTexte(FEAUS1Spalte& c, const Gef0035a_& q)
{
    c.staat = q.herkunft().name();
    c.absatz = QString::number(q.gef35a_SteuerermaessigungAbsatz);
    c.antrag = q.gef35a_AntragAufAbzugP34cGestellt ? QStringLiteral("1") : QString();
    c.einkuenfteParagraphNr = q.gef35a3_EinkuenftParagraphNr;
    c.einkuenfteParagraphNr2 = q.gef35a3_EinkuenftParagraphNr2;
    c.weitereFeststellungText = q.gef35a3_weitereFeststellungenText[0];
}

/// The income-kind marks of a source's column 0: agriculture, trade,
/// self-employment and letting; mark 3 stays.
void quellenMarken(FEAUS1Spalte& c, const QString& art)
{
    c.einkunftsart[0] = marke(art, kLuF);
    c.einkunftsart[1] = marke(art, kGE);
    c.einkunftsart[2] = marke(art, kSA);
    c.einkunftsart[4] = marke(art, kVV);
}

/// The FEAUS 1 pages of the sources. False when the root has no partner
/// list (the whole output ends).
bool feaus1(FormularType& form, Gef0035_& quellen, Gef_& wurzel)
{
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    const int start = Aus1Lauf::fortgesetztAb(gef2->Seitenzaehler.FEAUS1);
    int p = start;
    QString zeilen;
    for (int i = 0; i < quellen.positionen(); ++i) {
        Gef0035a_* q = quellen.eintrag<Gef0035a_>(i);
        if (!q)
            continue;
        auto* liste = dynamic_cast<Gef0004_*>(wurzel.Gef0004_Ptr);
        if (!liste)
            return false;
        const quint32 code = Einkunftscode::Ausland_QuellenBasis + kSchritt * quint32(i);
        const QString schluessel = q->getLbText();
        const bool fonds = q->gef35a_HerkunftTyp == HERKUNFT_FONDS;
        Aus1Lauf lauf([&form](int seite) { return form.FEAUS11(seite, kGesellschaft); }, p,
                      &gef2->Seitenzaehler.FEAUS1, Zaehlerregel::Groesster);
        for (Gef0004a_* b : sortierteBeteiligte(liste)) {
            const Aus1Lauf::Platz platz = lauf.naechster();
            if (!platz.seite)
                continue;
            FEAUS1_01& s = *platz.seite;
            FEAUS1Spalte& null = s.Beteiligtenspalte[0];
            if (platz.neueSeite) {
                if (lauf.anzahl() == 1)
                    s.anzahlBeteiligte = liste->Gef0004a_Arr ? liste->Gef0004a_Arr->Dim() : 0;
                s.initZeilenreferenz(int(code), Einkunftscode::Ausland_QuellenBasis, fonds ? 1 : 0,
                                     q->gef35a_AntragAufAbzugP34cGestellt ? 0 : 1, fonds ? 0 : 1);
                s.zeilenreferenz = s.getZeilenreferenz(wurzel.Zeilenreferenzliste);
                s.setQuellDatenBase(q);
                schreibeSeitenkopf(s, platz.seitennummer);
                beide(&s.Beteiligtenverzeichnis[0], &null,
                      [q](FEAUS1Spalte& c) { quellenMarken(c, q->gef35a_EKArt); });
                s.istGewerbebetrieb = quint8(marke(q->gef35a_EKArt, kGE));
                s.istVermietungUndVerpachtung = quint8(marke(q->gef35a_EKArt, kVV));
                s.istSelbstaendigeArbeit = quint8(marke(q->gef35a_EKArt, kSA));
                s.istLandUndForstwirtschaft = quint8(marke(q->gef35a_EKArt, kLuF));
                if (lauf.anzahl() == 1) {
                    beide(lauf.gesellschaftseintrag(), lauf.gesellschaftsspalte(), [q](FEAUS1Spalte& c) {
                        quellenTexte(c, *q);
                        c.einkunftsquelle = q->gef35a2_EinkuenftesQuelle;
                        for (int n = 1; n <= 10; ++n)
                            c.*kQuellenZeilen[n - 1] = quellenBetrag(*q, n);
                    });
                    s.startseitennummer = platz.seitennummer;
                }
            }
            FEAUS1Spalte& spalte = s.Beteiligtenspalte[unsigned(platz.spalte)];
            FEAUS1Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            quellenTexte(null, *q);
            for (int n = 1; n <= 10; ++n) {
                // An amount without its table was distributed by the root
                // as the source's item: the partner's share of that item.
                bool manuell = false;
                const EuroType wert = q->Gef0390_Ptr[unsigned(n - 1)]
                                          ? tabellenwert(*b, QStringLiteral("gef390"), n, schluessel, &manuell)
                                          : einkunftsAnteil(*b, code + 100u * quint32(n));
                spalte.*kQuellenZeilen[n - 1] = wert;
                if (eintrag)
                    eintrag->*kQuellenZeilen[n - 1] = wert;
                const QString zeile = QStringLiteral("%1, ").arg(8 + n);
                if (manuell && !zeilen.contains(zeile))
                    zeilen += zeile;
            }
        }
        p = naechsteSeiteNach(lauf);
    }
    // The lines entered by hand, over all sources, go into the line
    // reference of every page of this output, also when there is none.
    sortiereZahlenListe(zeilen);
    for (int seite = start; seite < p; ++seite)
        if (form.isSeiteBelegt(kSeitenIdFEAUS1, seite, kGesellschaft))
            if (FEAUS1_01* s = form.FEAUS11(seite, kGesellschaft))
                s->zeilenreferenz = zeilen;
    return true;
}

// ---- additions ----------------------------------------------------------------

/// The income-kind marks of an addition: agriculture, trade,
/// self-employment, capital income.
void hinzurechnungsMarken(FEAUS2Spalte& c, const QString& art)
{
    c.hinzurechnungEinkunftsart[0] = marke(art, kLuF);
    c.hinzurechnungEinkunftsart[1] = marke(art, kGE);
    c.hinzurechnungEinkunftsart[2] = marke(art, kSA);
    c.hinzurechnungEinkunftsart[3] = marke(art, kKV);
}

/// The FEAUS 2 pages of the additions. False when the root has no partner
/// list (the whole output ends).
bool feaus2(FormularType& form, Gef0036_& liste, Gef_& wurzel)
{
    int p = Aus2Lauf::fortgesetztAb(form.GEF2(kGesellschaft)->Seitenzaehler.FEAUS2);
    for (int i = 0; i < liste.positionen(); ++i) {
        Gef0036a_* h = liste.eintrag<Gef0036a_>(i);
        if (!h)
            continue;
        const QString steuernummer = NOX_Steuernummer::FormatiereSteuerNummer(h->gef36a_Steuernummer, 5);
        auto* partner = dynamic_cast<Gef0004_*>(wurzel.Gef0004_Ptr);
        if (!partner)
            return false;
        const quint32 code = Einkunftscode::Ausland_HinzurechnungBasis + kSchritt * quint32(i);
        Aus2Lauf lauf = feaus2Lauf(form, p);
        for (Gef0004a_* b : sortierteBeteiligte(partner)) {
            const Aus2Lauf::Platz platz = lauf.naechster();
            if (!platz.seite)
                continue;
            FEAUS2_01& s = *platz.seite;
            if (platz.neueSeite) {
                if (lauf.anzahl() == 1)
                    s.anzahlBeteiligte = partner->Gef0004a_Arr ? partner->Gef0004a_Arr->Dim() : 0;
                s.setQuellPfad(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0036_"));
                schreibeSeitenkopf(s, platz.seitennummer);
                beide(&s.Beteiligtenverzeichnis[0], &s.Beteiligtenspalte[0],
                      [h](FEAUS2Spalte& c) { hinzurechnungsMarken(c, h->gef36a_EKArt); });
                if (lauf.anzahl() == 1)
                    beide(lauf.gesellschaftseintrag(), lauf.gesellschaftsspalte(), [&](FEAUS2Spalte& c) {
                        c.hinzurechnungStaat = ohnePlatzhalter(h->gef36a_LBText);
                        c.hinzurechnungFinanzamt = h->gef36a_Finanzamt;
                        c.hinzurechnungSteuernummer = steuernummer;
                        c.hinzurechnungsbetrag = h->gef36a_Hinzurechnungsbetrag;
                        c.hinzurechnungSteuernP12Abs1 = h->gef36a_anzAuslSteuernP12A1;
                        c.hinzurechnungSteuernP12Abs3 = h->gef36a_anzAuslSteuernP12A3;
                    });
            }
            FEAUS2Spalte& spalte = s.Beteiligtenspalte[unsigned(platz.spalte)];
            FEAUS2Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            const EuroType betrag = einkunftsAnteil(*b, code + 100u);
            const EuroType abs1 = einkunftsAnteil(*b, code + 200u);
            const EuroType abs3 = einkunftsAnteil(*b, code + 300u);
            beide(eintrag, &spalte, [&](FEAUS2Spalte& c) {
                c.hinzurechnungsbetrag = betrag;
                c.hinzurechnungSteuernP12Abs1 = abs1;
                c.hinzurechnungSteuernP12Abs3 = abs3;
            });
        }
        p = naechsteSeiteNach(lauf);
    }
    return true;
}

// ---- EST1D mode: sources and additions ----------------------------------------

/// The FGAUS_01 page of a source or an addition, tied to the node, with
/// its head and the marks of agriculture, trade and self-employment.
FGAUS_01& fgausEintrag(FormularType& form, Gef0080_& knoten, int p, const QString& art)
{
    FGAUS_01& s = fgausSeite(form, p);
    s.setQuellDatenBase(&knoten);
    s.einkunftsart[0] = marke(art, kLuF);
    s.einkunftsart[1] = marke(art, kGE);
    s.einkunftsart[2] = marke(art, kSA);
    return s;
}

void fgausQuellen(FormularType& form, Gef0080_& knoten, Gef0035_& quellen)
{
    int p = fgausZaehler(form) + 1;
    quellen.fuerJeden<Gef0035a_>([&](Gef0035a_& q) {
        FGAUS_01& s = fgausEintrag(form, knoten, p, q.gef35a_EKArt);
        s.staat = q.herkunft().name();
        s.absatz = QString::number(q.gef35a_SteuerermaessigungAbsatz);
        s.antrag = q.gef35a_AntragAufAbzugP34cGestellt ? QStringLiteral("1") : QString();
        s.einkunftsquelle = q.gef35a2_EinkuenftesQuelle;
        s.auslEinkuenfte = q.gef35a2_auslEinkuenfte;
        s.auslEinkuenfteEnthalten = q.gef35a2_auslEinkuenfteEnthalten;
        s.anzurechnendeQuellensteuer = q.gef35a2_anzurechnendeQuellensteuer;
        s.abzuziehendeSteuernP34c = q.gef35a2_abzuziehendeSteuernP34cA23;
        s.abzuziehendeSteuernInvestment = q.gef35a2_anabzuziehendeSteuernInvestment;
        s.fiktiveSteuernDBA = q.gef35a2_fiktiveSteuernDBA;
        s.einkuenfteParagraphNr = q.gef35a3_EinkuenftParagraphNr;
        s.dbaPosEinkuenfte = q.gef35a3_DBA_posEinkuenfte;
        s.einkuenfteParagraphNr2 = q.gef35a3_EinkuenftParagraphNr2;
        s.dbaNAVerluste = q.gef35a3_DBA_NAVerluste;
        s.auslSteuerDBA = q.gef35a3_auslSteuerDBA;
        s.weitereFeststellungText = q.gef35a3_weitereFeststellungenText[0];
        s.weitereFeststellungBetrag = q.gef35a3_weitereFeststellungenBetrag[0];
        zaehleFgaus(form, p++);
    });
}

void fgausHinzurechnungen(FormularType& form, Gef0080_& knoten, Gef0036_& liste)
{
    int p = fgausZaehler(form) + 1;
    liste.fuerJeden<Gef0036a_>([&](Gef0036a_& h) {
        FGAUS_01& s = fgausEintrag(form, knoten, p, h.gef36a_EKArt);
        s.staat = ohnePlatzhalter(h.gef36a_LBText);
        s.hinzurechnungsbetrag = h.gef36a_Hinzurechnungsbetrag;
        s.hinzurechnungFinanzamt = h.gef36a_Finanzamt;
        s.hinzurechnungSteuernummer = NOX_Steuernummer::FormatiereSteuerNummer(h.gef36a_Steuernummer, 5);
        s.steuernP12Abs1 = h.gef36a_anzAuslSteuernP12A1;
        s.steuernP12Abs3 = h.gef36a_anzAuslSteuernP12A3;
        zaehleFgaus(form, p++);
    });
}

// ---- states and further findings ----------------------------------------------

/// The five income-kind marks of a state.
void staatsMarken(FEAUS2Spalte& c, const QString& art)
{
    c.staatEinkunftsart[0] = marke(art, kLuF);
    c.staatEinkunftsart[1] = marke(art, kGE);
    c.staatEinkunftsart[2] = marke(art, kSA);
    c.staatEinkunftsart[3] = marke(art, kKV);
    c.staatEinkunftsart[4] = marke(art, kVV);
}

/// The seven amounts of a state's section, in page order.
EuroType FEAUS2Spalte::* const kStaatsFelder[7] = {
    &FEAUS2Spalte::laufendeEinkuenfte,          &FEAUS2Spalte::summeAuslEinkuenfte,
    &FEAUS2Spalte::sonderEinAusLaufend,         &FEAUS2Spalte::ausserordentlicheEinkuenfte,
    &FEAUS2Spalte::sonderEinAusAusserordentlich, &FEAUS2Spalte::verlusteP2aAbs3S1,
    &FEAUS2Spalte::gewinneP2aAbs3S3,
};
/// The table behind each of the seven amounts: area table 1 to 5, or (as
/// -1, -2) two-column table 1 or 2.
const int kStaatsTabellen[7] = {1, 2, -1, 3, -2, 4, 5};

EuroType staatsBetrag(const Gef0086a_& s, int k)
{
    switch (k) {
    case 0: return s.gef86a_laufendeEinkuenfte;
    case 1: return s.gef86a_SummeAuslEinkuenfte;
    case 2: return s.gef86a_SonderEinAusLaufendeEK;
    case 3: return s.gef86a_ausserordentlicheEinkuenfte;
    case 4: return s.gef86a_SonderEinAusAusserordentlicheEK;
    case 5: return s.gef86a_VerlusteP2aa3s1;
    default: return s.gef86a_GewinneP2aa3s3;
    }
}

/// The three § 2a (1) amounts of a section.
EuroType FEAUS2Spalte::* const kP2aFelder[3] = {&FEAUS2Spalte::posLaufendeEinkuenfteP2a,
                                                &FEAUS2Spalte::posAusserordentlicheEinkuenfteP2a,
                                                &FEAUS2Spalte::negEinkuenfteP2a};

void absatzNummern(FEAUS2Spalte& c, const Gef0093b_& z)
{
    c.absatzNr[0] = z.gef93b_AbsNr1;
    c.absatzNr[1] = z.gef93b_AbsNr2;
    c.absatzNr[2] = z.gef93b_AbsNr3;
}

/// The FEAUS 2 sections of the states. False when the root has no partner
/// list (the output ends, also without the findings).
bool feausStaaten(FormularType& form, Gef0086_& liste)
{
    int p = 1;
    quint32 code = Einkunftscode::Ausland_StaatenBasis;
    int& zaehler = form.GEF2(kGesellschaft)->Seitenzaehler.FEAUS2;
    for (int i = 0; i < liste.positionen(); ++i, code += kSchritt, p = zaehler + 1) {
        Gef0086a_* s = liste.eintrag<Gef0086a_>(i);
        if (!s) {
            rs_logAssert("form/formgef", __LINE__, "%s", "gef86aPtr");
            continue;
        }
        const QString schluessel = s->getLbName();
        Gef0004_* partner = partnerlisteVon(liste);
        if (!partner)
            return false;
        const auto* z = dynamic_cast<const Gef0093b_*>(s->Gef0093b_Ptr);
        const QString staat = ohnePlatzhalter(s->gef86a_LBText);
        Aus2Lauf lauf = feaus2Lauf(form, p);
        for (Gef0004a_* b : sortierteBeteiligte(partner)) {
            const Aus2Lauf::Platz platz = lauf.naechster();
            if (!platz.seite)
                continue;
            FEAUS2_01& seite = *platz.seite;
            FEAUS2Spalte& null = seite.Beteiligtenspalte[0];
            if (platz.neueSeite) {
                seite.setQuellDatenBase(&liste);
                if (lauf.anzahl() == 1)
                    beide(lauf.gesellschaftseintrag(), lauf.gesellschaftsspalte(), [&](FEAUS2Spalte& c) {
                        staatsMarken(c, s->gef86a_EKArt);
                        for (int k = 0; k < 7; ++k)
                            c.*kStaatsFelder[k] = staatsBetrag(*s, k);
                        if (z) {
                            c.staatP2aAbs1 = staat;
                            absatzNummern(c, *z);
                        }
                    });
                schreibeSeitenkopf(seite, platz.seitennummer);
            }
            if (z)
                absatzNummern(null, *z);
            FEAUS2Spalte& spalte = seite.Beteiligtenspalte[unsigned(platz.spalte)];
            FEAUS2Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            null.staatP2aAbs1 = staat;
            staatsMarken(spalte, s->gef86a_EKArt);
            for (int k = 0; k < 7; ++k) {
                const int t = kStaatsTabellen[k];
                bool manuell = false;
                spalte.*kStaatsFelder[k] =
                    t > 0 ? tabellenwert(*b, QStringLiteral("gef590"), t, schluessel, &manuell)
                          : getVarEuro(b, QStringLiteral("gef160_Verguetung1[%1]_").arg(-t) + schluessel);
            }
            // Column 0 sums the partners' § 2a (1) amounts.
            FEAUS2Spalte* gesellschaft = lauf.gesellschaftsspalte();
            FEAUS2Spalte* gesellschaftseintrag = lauf.gesellschaftseintrag();
            for (int k = 0; k < 3; ++k) {
                const EuroType a = einkunftsAnteil(*b, code + 600u + 100u * quint32(k));
                beide(eintrag, &spalte, [&](FEAUS2Spalte& c) { c.*kP2aFelder[k] = a; });
                beide(gesellschaftseintrag, gesellschaft,
                      [&](FEAUS2Spalte& c) { c.*kP2aFelder[k] = c.*kP2aFelder[k] + a; });
            }
        }
    }
    return true;
}

constexpr int kFeststellungenFEAUS = 7;
constexpr int kFeststellungenEST1D = 3;

/// The FEAUS 2 section of the further findings, from page 1.
void feausFeststellungen(FormularType& form, Gef0086_& liste, Gef0037_& f, Gef0004_& partner)
{
    // Each counted row under its own item code; a row left empty has none.
    const QVector<unsigned> codes = Gef0080_::feststellungsKennziffern(f);
    Aus2Lauf lauf = feaus2Lauf(form, 1);
    for (Gef0004a_* b : sortierteBeteiligte(&partner)) {
        const Aus2Lauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        FEAUS2_01& seite = *platz.seite;
        if (platz.neueSeite) {
            seite.setQuellDatenBase(&liste);
            schreibeSeitenkopf(seite, platz.seitennummer);
            bool drucken = false;
            for (unsigned r = 0; r < unsigned(kFeststellungenFEAUS); ++r) {
                beide(lauf.gesellschaftseintrag(), lauf.gesellschaftsspalte(), [&](FEAUS2Spalte& c) {
                    c.weitereFeststellungText[r] = f.gef37_weitereFeststellungenText[r];
                    c.weitereFeststellungDrucken[r] = f.gef37_weitereFeststellungenDrucken[r];
                    c.weitereFeststellungBetrag[r] = f.gef37_weitereFeststellungenBetrag[r];
                });
                drucken = drucken || f.gef37_weitereFeststellungenDrucken[r];
            }
            if (drucken)
                if (FEAUS2_01* start = lauf.startseite())
                    start->feststellungenKennzeichen = 1;
            seite.setQuellPfad(QStringLiteral("Gef_[M]\\Gef0080_\\Gef0086_\\Gef0037_"));
        }
        FEAUS2Spalte& spalte = seite.Beteiligtenspalte[unsigned(platz.spalte)];
        FEAUS2Spalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        for (unsigned r = 0; r < unsigned(kFeststellungenFEAUS); ++r) {
            seite.Beteiligtenspalte[0].weitereFeststellungText[r] = f.gef37_weitereFeststellungenText[r];
            seite.Beteiligtenspalte[0].weitereFeststellungDrucken[r] = f.gef37_weitereFeststellungenDrucken[r];
            const EuroType a = einkunftsAnteil(*b, codes.at(int(r)));
            beide(eintrag, &spalte, [&](FEAUS2Spalte& c) { c.weitereFeststellungBetrag[r] = a; });
        }
    }
}

/// The FGAUS pages of the states and, on the page of the first state (page
/// 1 without states), the first rows of the further findings.
void fgausStaaten(FormularType& form, Gef0086_& liste)
{
    const int p0 = fgausZaehler(form) + 1;
    int p = p0;
    liste.fuerJeden<Gef0086a_>([&](Gef0086a_& s) {
        fgausSeite(form, p).staat = ohnePlatzhalter(s.gef86a_LBText);
        FGAUS_02& z = *form.FGAUS2(p, kGesellschaft);
        z.setQuellDatenBase(&liste);
        z.einkunftsart[0] = marke(s.gef86a_EKArt, kLuF);
        z.einkunftsart[1] = marke(s.gef86a_EKArt, kGE);
        z.einkunftsart[2] = marke(s.gef86a_EKArt, kSA);
        z.staatP2aAbs1 = ohnePlatzhalter(s.gef86a_LBText);
        z.laufendeEinkuenfte = s.gef86a_laufendeEinkuenfte;
        z.ausserordentlicheEinkuenfte = s.gef86a_ausserordentlicheEinkuenfte;
        z.verlusteP2aAbs3S1 = s.gef86a_VerlusteP2aa3s1;
        z.gewinneP2aAbs3S3 = s.gef86a_GewinneP2aa3s3;
        if (const auto* a = dynamic_cast<const Gef0093b_*>(s.Gef0093b_Ptr)) {
            z.absatzNr[0] = a->gef93b_AbsNr1;
            z.posLaufendeEinkuenfteP2a = a->gef93b_posLaufendeEinkuenfte;
            z.absatzNr[1] = a->gef93b_AbsNr2;
            z.posAusserordentlicheEinkuenfteP2a = a->gef93b_posausserordentlicheEinkuenfte;
            z.absatzNr[2] = a->gef93b_AbsNr3;
            z.negEinkuenfteP2a = a->gef93b_negEinkuenfte;
        }
        zaehleFgaus(form, p++);
    });
    auto* f = dynamic_cast<Gef0037_*>(liste.Gef0037_Ptr);
    if (!f)
        return;
    const int q = liste.positionen() > 0 ? p0 : 1;
    form.FGAUS1(q, kGesellschaft)->setQuellDatenBase(&liste);
    fgausSeite(form, q);
    FGAUS_02& z = *form.FGAUS2(q, kGesellschaft);
    for (unsigned r = 0; r < unsigned(kFeststellungenEST1D); ++r) {
        z.weitereFeststellungText[r] = f->gef37_weitereFeststellungenText[r];
        z.weitereFeststellungDrucken[r] = f->gef37_weitereFeststellungenDrucken[r];
        z.weitereFeststellungBetrag[r] = f->gef37_weitereFeststellungenBetrag[r];
    }
    zaehleFgaus(form, q);
}

} // namespace

// ---------------------------------------------------------------------------
// Foreign-income node: sources and additions, then the states and the
// foundation

int Gef0080_::Formular(FormularType& form)
{
    auto* quellen = dynamic_cast<Gef0035_*>(Gef0035_Ptr);
    auto* hinzu = dynamic_cast<Gef0036_*>(Gef0036_Ptr);
    if (form.isFlag(FormularType::kEST1D)) {
        if (quellen && quellen->Gef0035a_Arr)
            fgausQuellen(form, *this, *quellen);
        if (hinzu && hinzu->Gef0036a_Arr)
            fgausHinzurechnungen(form, *this, *hinzu);
    } else {
        Gef_* wurzel = wurzelVon(*this);
        if (quellen && quellen->Gef0035a_Arr && (!wurzel || !feaus1(form, *quellen, *wurzel)))
            return 0;
        if (hinzu && hinzu->Gef0036a_Arr && (!wurzel || !feaus2(form, *hinzu, *wurzel)))
            return 0;
    }
    if (Gef0086_Ptr)
        Gef0086_Ptr->FormularAll(form);
    if (Gef0089_Ptr)
        Gef0089_Ptr->FormularAll(form);
    return 0;
}

// ---------------------------------------------------------------------------
// Foreign states and further findings

int Gef0086_::Formular(FormularType& form)
{
    if (!form.isFlag(FormularType::kAusfuellen))
        return 0;
    if (form.isFlag(FormularType::kEST1D))
        fgausStaaten(form, *this);
    if (form.isFlag(FormularType::kAusfuellen, FormularType::kEST1D)) {
        if (!feausStaaten(form, *this))
            return 0;
        if (auto* f = dynamic_cast<Gef0037_*>(Gef0037_Ptr))
            if (Gef0004_* partner = partnerlisteVon(*this))
                feausFeststellungen(form, *this, *f, *partner);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Family foundation

int Gef0089_::Formular(FormularType& form)
{
    if (form.isFlag(FormularType::kAusfuellen, FormularType::kEST1D)) {
        Gef0004_* partner = partnerlisteVon(*this);
        if (!partner)
            return 0;
        static const quint32 kCodes[3] = {Einkunftscode::Ausland_FamilienstiftungEinkuenfte,
                                          Einkunftscode::Ausland_FamilienstiftungSteuernP12A1,
                                          Einkunftscode::Ausland_FamilienstiftungSteuernP12A3};
        static EuroType FEAUS2Spalte::* const kFelder[3] = {&FEAUS2Spalte::stiftungEinkuenfte,
                                                            &FEAUS2Spalte::stiftungSteuernP12Abs1,
                                                            &FEAUS2Spalte::stiftungSteuernP12Abs3};
        // The foundation's pages count like every other FEAUS 2 page.
        Aus2Lauf lauf = feaus2Lauf(form, 1);
        for (Gef0004a_* b : sortierteBeteiligte(partner)) {
            const Aus2Lauf::Platz platz = lauf.naechster();
            if (!platz.seite)
                continue;
            if (platz.neueSeite) {
                platz.seite->setQuellDatenBase(this);
                schreibeSeitenkopf(*platz.seite, platz.seitennummer);
                if (lauf.anzahl() == 1)
                    beide(lauf.gesellschaftseintrag(), lauf.gesellschaftsspalte(), [this](FEAUS2Spalte& c) {
                        c.stiftungName = gef89_Bezeichnung;
                        c.stiftungFinanzamt = gef89_Finanzamt;
                        c.stiftungSteuernummer = gef89_Steuernummer;
                        c.stiftungStaat = ohnePlatzhalter(gef89_Staat);
                        c.stiftungEinkuenfte = gef89_Einkuenfte;
                        c.stiftungSteuernP12Abs1 = gef89_anzSteuern;
                        c.stiftungSteuernP12Abs3 = gef89_anzSteuernAbs3;
                    });
            }
            FEAUS2Spalte& spalte = platz.seite->Beteiligtenspalte[unsigned(platz.spalte)];
            FEAUS2Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            for (int k = 0; k < 3; ++k) {
                const EuroType a = einkunftsAnteil(*b, kCodes[k]);
                beide(eintrag, &spalte, [&](FEAUS2Spalte& c) { c.*kFelder[k] = a; });
            }
        }
    }
    if (form.isFlag(FormularType::kEST1D)) {
        const int p = fgausZaehler(form) + 1;
        FGAUS_01& s = *form.FGAUS1(p, kGesellschaft);
        s.setQuellDatenBase(this);
        fgausSeite(form, p);
        s.stiftungText = StringKommaString(StringKommaString(gef89_Bezeichnung, gef89_Finanzamt, QStringLiteral(", ")),
                                           gef89_Steuernummer, QStringLiteral(", "));
        s.stiftungStaat = ohnePlatzhalter(gef89_Staat);
        s.stiftungEinkuenfte = gef89_Einkuenfte;
        s.stiftungSteuernP12Abs1 = gef89_anzSteuern;
        s.stiftungSteuernP12Abs3 = gef89_anzSteuernAbs3;
        zaehleFgaus(form, p);
    }
    return 0;
}

#pragma once
// The official form pages of one output run.
//
// Each page kind is a plain record of public fields that the form outputs of
// the declaration assign one by one; its fields are declared once in a field
// list (form_felder.h), from which the members and the run's output are both
// made. Pages are created by the form set (FormularType) on first access with
// every field 0, false, empty or invalid, and live as long as the form set.
//
// Per-partner supplements list five partners to a page: `Beteiligtenspalte`
// holds six column records (0 the partnership or the entry shown, 1 to 5 one
// partner each; FEVM_01 five, 0 to 4) and the first page of a run also holds
// the partner directory `Beteiligtenverzeichnis` of 999 records, indexed
// (page − first page of the run) × 5 + column, entry 0 the partnership.

#include "facetta_export.h"
#include "form_felder.h"

#include "datenbase.h"

#include <QList>
#include <QPointer>
#include <QString>

class FormularType;
class PrintDatenBase;

/// The page kinds, one per accessor of the form set; each kind has its own
/// pages (the four accessors of FE1_01 each keep their own).
enum class FormSeitenArt : int {
    GEF1,
    GEF2,
    EST1D1,
    EST1D2,
    FB1,
    FB2,
    FE11,
    FE1FB1,
    FE1LF1,
    FE1VV1,
    FE21,
    FE31,
    FE41,
    FE51,
    FEVM1,
    FEKAP1,
    FEAUS11,
    FEAUS21,
    FGAUS1,
    FGAUS2,
    KAPGEF2,
    L1,
    L3,
    WB1,
    AllgAnlagen,
};

/// Names of a page kind: its accessor ("FE1FB1"), its page class ("FE1_01")
/// and the key of its output files ("FE1_01_FB").
FACETTA_EXPORT QString formSeitenZugriff(FormSeitenArt art);
FACETTA_EXPORT QString formSeitenKlasse(FormSeitenArt art);
FACETTA_EXPORT QString formSeitenSchluessel(FormSeitenArt art);

/// What every page has: its place in the form set, the data it shows and
/// whether it was switched on for output.
class FACETTA_EXPORT FormularSeite {
public:
    virtual ~FormularSeite();
    FormularSeite(const FormularSeite&) = delete;
    FormularSeite& operator=(const FormularSeite&) = delete;

    /// Ties the page to the data object whose values it shows (null allowed).
    virtual void setQuellDatenBase(DatenBase* db);
    /// The object path of the data shown.
    virtual void setQuellPfad(const QString& pfad);
    /// The same operation as setQuellPfad.
    void setQuellDatenPfad(const QString& pfad) { setQuellPfad(pfad); }
    /// Marks the page used for output.
    void setSeiteAktiv(bool aktiv) { m_aktiv = aktiv; }

    bool isSeiteAktiv() const { return m_aktiv; }
    /// The tied data object; null when none was given or it no longer exists.
    DatenBase* quellDatenBase() const { return m_quelle.data(); }
    QString quellPfad() const { return m_pfad; }

    FormSeitenArt art() const { return m_art; }
    /// The page number (1 for the kinds that have one page per owner).
    int nummer() const { return m_nummer; }
    BesitzerType besitzer() const { return m_besitzer; }

    /// The page's fields, in declared order, as an output tree.
    virtual FormWert felder() const = 0;

    /// The partners of a run for whom the partner directory of its first
    /// page had no entry left: how many, and the pages whose columns show
    /// them (their values stand in full there). None on any other page.
    struct Verzeichnisueberlauf {
        int anzahl = 0;
        int vonSeite = 0;
        int bisSeite = 0;
    };
    const Verzeichnisueberlauf& verzeichnisueberlauf() const { return m_ueberlauf; }
    /// Notes that the run placed a partner at index `index` of a directory
    /// of `groesse` entries (index >= groesse), in a column of page `seite`.
    void vermerkeVerzeichnisueberlauf(unsigned index, unsigned groesse, int seite);

protected:
    FormularSeite() = default;

private:
    friend class FormularType;
    FormSeitenArt m_art = FormSeitenArt::GEF1;
    int m_nummer = 1;
    BesitzerType m_besitzer = 3;
    QPointer<DatenBase> m_quelle;
    QString m_pfad;
    bool m_aktiv = false;
    Verzeichnisueberlauf m_ueberlauf;
};

/// Members of a page kind from its field list.
#define FORM_SEITE(LISTE)                                                                          \
public:                                                                                            \
    FORM_FELDER(LISTE)                                                                             \
    FormWert felder() const override { return formWert(*this); }

/// A page that heads every page with a line-reference text. The page
/// registers its reference code in the root's list of line references; the
/// text names the registered codes of the page's code range (the code with
/// its trailing zeros as wildcards: 260100000 covers 260100000 to 260199999),
/// ascending, joined by ", ".
class FACETTA_EXPORT ZeilenreferenzSeite : public FormularSeite {
public:
    void initZeilenreferenz(quint32 code, int, int);
    QString getZeilenreferenz(QList<quint32>& zeilenreferenzliste);

    quint32 zeilenreferenzCode() const { return m_code; }
    quint32 zeilenreferenzGruppe() const { return m_gruppe; }

protected:
    void setZeilenreferenz(quint32 code, quint32 gruppe)
    {
        m_code = code;
        m_gruppe = gruppe;
    }

private:
    quint32 m_code = 0;
    quint32 m_gruppe = 0;
};

// ---------------------------------------------------------------------------
// Shared parts of field lists

/// Head of the supplements: tax office, tax number, name of the partnership.
#define FORM_KOPF(X)                                                                               \
    X(finanzamt, QString)                                                                          \
    X(steuernummer, QString)                                                                       \
    X(name1, QString)

/// Recipient of notices and adviser, the same nine fields on GEF_01 and EST1D_01.
#define FORM_EMPFAENGER(X)                                                                         \
    X(empfaengerName, QString)                                                                     \
    X(empfaengerVorname, QString)                                                                  \
    X(empfaengerStrasse, QString)                                                                  \
    X(empfaengerHausnummer, QString)                                                               \
    X(empfaengerHausnummerzusatz, QString)                                                         \
    X(empfaengerAdressergaenzung, QString)                                                         \
    X(empfaengerPostfach, QString)                                                                 \
    X(empfaengerPlz, QString)                                                                      \
    X(empfaengerOrt, QString)

/// Cessation and the divergent and short financial years (GEF_02, EST1D_02).
#define FORM_WIRTSCHAFTSJAHRE(X)                                                                   \
    X(abwWirtschaftsjahrVon, zDate)                                                                \
    X(abwWirtschaftsjahrBis, zDate)                                                                \
    X(rumpfWirtschaftsjahrVon, zDate)                                                              \
    X(rumpfWirtschaftsjahrBis, zDate)

/// Spouse remuneration with its recipient (GEF_02, EST1D_02).
#define FORM_VERGUETUNG_EHEGATTE(X)                                                                \
    X(verguetungEhegatte, EuroType)                                                                \
    X(empfaengerVerguetung, QString)                                                               \
    X(artVerguetung, QString)                                                                      \
    X(beteiligtenFBNr, QString)

// ---------------------------------------------------------------------------
// Main form

#define FORM_LISTE_GEF_01(X)                                                                       \
    X(finanzamt, QString)                                                                          \
    X(steuernummer, QString)                                                                       \
    X(telefon, QString)                                                                            \
    X(name1, QString)                                                                              \
    X(name2, QString)                                                                              \
    X(name3, QString)                                                                              \
    X(name5, QString)                                                                              \
    X(name4, QString)                                                                              \
    X(grundstuecksgemeinschaft, bool)                                                              \
    X(grdStkStrasse, QString)                                                                      \
    X(grdStkHausnummer, QString)                                                                   \
    X(grdStkHausnummerzusatz, QString)                                                             \
    X(grdStkAdressergaenzung, QString)                                                             \
    X(grdStkPostfach, QString)                                                                     \
    X(grdStkPlz, QString)                                                                          \
    X(grdStkWohnort, QString)                                                                      \
    X(grdStkPlzAusland, QString)                                                                   \
    X(grdStkStaat, QString)                                                                        \
    X(strasse, QString)                                                                            \
    X(hausnummer, QString)                                                                         \
    X(hausnummerzusatz, QString)                                                                   \
    X(adressergaenzung, QString)                                                                   \
    X(plz, QString)                                                                                \
    X(ort, QString)                                                                                \
    X(rechtsform, QString)                                                                         \
    X(rechtsformNr, QString)                                                                       \
    X(artDerTaetigkeit, QString)                                                                   \
    X(par15b, bool)                                                                                \
    X(par15Abs4, bool)                                                                             \
    FORM_EMPFAENGER(X)                                                                             \
    X(zustimmungEmpfangsvollmacht, bool)

/// Main form, page 1.
class FACETTA_EXPORT GEF_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_GEF_01)
};

/// The page counters of the supplements: the number of the last page used
/// so far in the run; every run starts with all counters at 0.
#define FORM_LISTE_SEITENZAEHLER(X)                                                                \
    X(FB, int)                                                                                     \
    X(FE1, int)                                                                                    \
    X(FE2, int)                                                                                    \
    X(FE3, int)                                                                                    \
    X(FE4, int)                                                                                    \
    X(FE5, int)                                                                                    \
    X(FEVM, int)                                                                                   \
    X(FEKAP, int)                                                                                  \
    X(FEAUS1, int)                                                                                 \
    X(FEAUS2, int)

struct FACETTA_EXPORT GEF_02_Seitenzaehler {
    FORM_FELDER(FORM_LISTE_SEITENZAEHLER)
};

#define FORM_LISTE_GEF_02(X)                                                                       \
    X(vertragsunterlagenVorgelegt, bool)                                                           \
    X(vertragsunterlagenBeigefuegt, bool)                                                          \
    X(aufgabeForm115, bool)                                                                        \
    X(aufgabeForm116, bool)                                                                        \
    X(aufgabeForm117, bool)                                                                        \
    X(aufgabeDatum, zDate)                                                                         \
    FORM_WIRTSCHAFTSJAHRE(X)                                                                       \
    X(investitionsabzugP7gAbs1, EuroType)                                                          \
    X(investitionsabzugP7gAbs2, EuroType)                                                          \
    X(grundbesitz, int)                                                                            \
    X(anlageLandUndForstwirtschaft, bool)                                                          \
    FORM_VERGUETUNG_EHEGATTE(X)                                                                    \
    X(verteilungsschluessel, int)                                                                  \
    X(Seitenzaehler, GEF_02_Seitenzaehler)

/// Main form, page 2, with the run's page counters.
class FACETTA_EXPORT GEF_02 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_GEF_02)
};

// ---------------------------------------------------------------------------
// EST1D mode

#define FORM_LISTE_EST1D_01(X)                                                                     \
    X(finanzamt, QString)                                                                          \
    X(steuernummer, QString)                                                                       \
    X(telefon, QString)                                                                            \
    X(name1, QString)                                                                              \
    X(name2, QString)                                                                              \
    X(name3, QString)                                                                              \
    X(name5, QString)                                                                              \
    X(strasse, QString)                                                                            \
    X(hausnummer, QString)                                                                         \
    X(hausnummerzusatz, QString)                                                                   \
    X(adressergaenzung, QString)                                                                   \
    X(plz, QString)                                                                                \
    X(ort, QString)                                                                                \
    X(rechtsform, QString)                                                                         \
    X(rechtsformNr, QString)                                                                       \
    X(artDerTaetigkeit, QString)                                                                   \
    X(personTitel, QString)                                                                        \
    X(personName1, QString)                                                                        \
    X(personName2, QString)                                                                        \
    X(personName3, QString)                                                                        \
    X(personGeburtsdatum, zDate)                                                                   \
    X(personWohntImAusland, int)                                                                   \
    X(personStrasse, QString)                                                                      \
    X(personHausnummer, QString)                                                                   \
    X(personHausnummerzusatz, QString)                                                             \
    X(personAdressergaenzung, QString)                                                             \
    X(personPlz, QString)                                                                          \
    X(personOrt, QString)                                                                          \
    X(personPlzOrtAusland, QString)                                                                \
    X(personStaat, QString)                                                                        \
    X(personFinanzamt, QString)                                                                    \
    X(personSteuernummerElster, QString)                                                           \
    X(personSteuernummer, QString)                                                                 \
    X(personElsterSteuernummer, QString)                                                           \
    X(personIdNummer, QString)                                                                     \
    X(bescheidZusendungsZiel, int)                                                                 \
    FORM_EMPFAENGER(X)

class FACETTA_EXPORT EST1D_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_EST1D_01)
};

#define FORM_LISTE_EST1D_02(X)                                                                     \
    X(aufgabeForm115, bool)                                                                        \
    X(aufgabeForm116, bool)                                                                        \
    X(aufgabeDatum, zDate)                                                                         \
    FORM_WIRTSCHAFTSJAHRE(X)                                                                       \
    X(saldoP4Abs4a, EuroType)                                                                      \
    X(schuldzinsenFinanzierung, EuroType)                                                          \
    X(investitionsabzugP7gAbs1, EuroType)                                                          \
    X(investitionsabzugP7gAbs2, EuroType)                                                          \
    FORM_VERGUETUNG_EHEGATTE(X)                                                                    \
    X(seitenzaehlerFGAUS, int)                                                                     \
    X(FoerderungSteuerZweck, EuroType)                                                             \
    X(FoerderungSteuerZweckDavonEUAusland, EuroType)                                               \
    X(politParteien, EuroType)                                                                     \
    X(unabhWaehlervereine, EuroType)                                                               \
    X(Vermoegensstock, EuroType)                                                                   \
    X(VermoegensstockDavonEUAusland, EuroType)                                                     \
    X(SummegesUE, EuroType)                                                                        \
    X(FoerderungSteuerZweckUebermittelt, EuroType)                                                 \
    X(politParteienUebermittelt, EuroType)                                                         \
    X(unabhWaehlervereineUebermittelt, EuroType)                                                   \
    X(VermoegensstockUebermittelt, EuroType)

/// EST1D mode, page 2, with the count of FGAUS pages.
class FACETTA_EXPORT EST1D_02 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_EST1D_02)
};

// ---------------------------------------------------------------------------
// Partner pages

#define FORM_LISTE_OBETEILIGTER(X)                                                                 \
    X(laufendeNummer, int)                                                                         \
    X(zeichnernummer, QString)                                                                     \
    X(anrede, QString)                                                                             \
    X(titel, QString)                                                                              \
    X(vorname, QString)                                                                            \
    X(namensbestandteil, QString)                                                                  \
    X(name, QString)                                                                               \
    X(geburtsdatum, zDate)                                                                         \
    X(strasse, QString)                                                                            \
    X(hausnummer, QString)                                                                         \
    X(hausnummerzusatz, QString)                                                                   \
    X(adressergaenzung, QString)                                                                   \
    X(plz, QString)                                                                                \
    X(wohnort, QString)                                                                            \
    X(staat, QString)                                                                              \
    X(wohntImInland, bool)                                                                         \
    X(finanzamt, QString)                                                                          \
    X(steuernummerElster2, QString)                                                                \
    X(steuernummer, QString)                                                                       \
    X(steuernummerElster1, QString)                                                                \
    X(idNummer, QString)                                                                           \
    X(beteiligungsart, QString)                                                                    \
    X(einkunftsartBetriebsvermoegen, QString)                                                      \
    X(privatvermoegen, bool)                                                                       \
    X(istGesellschaft, bool)                                                                       \
    X(betriebsart, QString)                                                                        \
    X(beteiligungsanteil, double)                                                                  \
    X(beschraenktSteuerpflichtig, QString)                                                         \
    X(kapitalbetrag, sarray<EuroType, 10>)                                                         \
    X(kapitalbetragGueltigAb, sarray<zDate, 10>)                                                   \
    X(kapitalquoteAbweichendVorjahr, bool)                                                         \
    X(anteilZaehler, sarray<double, 10>)                                                           \
    X(anteilNenner, sarray<double, 10>)                                                            \
    X(anteilGueltigAb, sarray<zDate, 10>)                                                          \
    X(anteilsquoteAbweichendVorjahr, bool)                                                         \
    X(einlage, EuroType)                                                                           \
    X(eintrittsdatum, zDate)                                                                       \
    X(austrittsdatum, zDate)                                                                       \
    X(unentgeltlicherErwerbVon, int)                                                               \
    X(unentgeltlicherErwerbZaehler, int)                                                           \
    X(unentgeltlicherErwerbNenner, int)                                                            \
    X(entgeltlicherErwerbVon, int)                                                                 \
    X(entgeltlicherErwerbZaehler, int)                                                             \
    X(entgeltlicherErwerbNenner, int)                                                              \
    X(verstorben, bool)                                                                            \
    X(anteilUebergegangen, int)                                                                    \
    X(listBoxNummer, unsigned long)

/// One partner's record on the partner pages; a copyable value.
struct FACETTA_EXPORT OBeteiligter {
    FORM_FELDER(FORM_LISTE_OBETEILIGTER)
};

#define FORM_LISTE_FB_01(X)                                                                        \
    X(nameGesellschaft, QString)                                                                   \
    X(steuernummer, QString)                                                                       \
    X(seitennummer, int)                                                                           \
    X(beteiligter, OBeteiligter)

class FACETTA_EXPORT FB_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FB_01)
};

#define FORM_LISTE_FB_02(X) X(beteiligter, OBeteiligter)

class FACETTA_EXPORT FB_02 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FB_02)
};

// ---------------------------------------------------------------------------
// FE 1: current profit (trade, self-employment, agriculture, letting)

#define FORM_LISTE_FE1SPALTE(X)                                                                    \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(lfdGewinnNachSchluessel, EuroType)                                                           \
    X(kennzeichenSchluesselverteilung, int)                                                        \
    X(lfdGewinnAbweichend, EuroType)                                                               \
    X(ergaenzungsbilanzen, EuroType)                                                               \
    X(kennzeichenErgaenzungsbilanzen, int)                                                         \
    X(verguetungen, EuroType)                                                                      \
    X(kennzeichenSonderbetrieb, int)                                                               \
    X(sonderbetriebSaldo, EuroType)                                                                \
    X(handelsschiffeHinzurechnungen, EuroType)                                                     \
    X(teileinkuenfteNachSchluessel, EuroType)                                                      \
    X(teileinkuenfteAbweichend, EuroType)                                                          \
    X(gewinneErgaenzungsbilanzTEV, EuroType)                                                       \
    X(gewinneSonderbilanzTEV, EuroType)                                                            \
    X(steuerfreiAusBeteiligungen, EuroType)                                                        \
    X(einkommenOrgangesellschaft, EuroType)                                                        \
    X(organeinkommenTeileinkuenfte, EuroType)                                                      \
    X(organeinkommenP15a, EuroType)                                                                \
    X(endeWirtschaftsjahrOrgangesellschaft, zDate)                                                 \
    X(gewStMessbetrag1, EuroType)                                                                  \
    X(gewStTatsaechlich1, EuroType)                                                                \
    X(gewStMessbetrag2, EuroType)                                                                  \
    X(gewStTatsaechlich2, EuroType)                                                                \
    X(weitereFeststellungText, sarray<QString, 3>)                                                 \
    X(weitereFeststellungDrucken, sarray<bool, 3>)                                                 \
    X(weitereFeststellungBetrag, sarray<EuroType, 3>)                                              \
    X(hatZinsschranke, bool)

struct FACETTA_EXPORT FE1Spalte {
    FORM_FELDER(FORM_LISTE_FE1SPALTE)
};

#define FORM_LISTE_FE1_01(X)                                                                       \
    FORM_KOPF(X)                                                                                   \
    X(zeilenreferenz, QString)                                                                     \
    X(manuellZeilen, QString)                                                                      \
    X(seitennummer, QString)                                                                       \
    X(istGewerbebetrieb, bool)                                                                     \
    X(istSelbstaendigeArbeit, bool)                                                                \
    X(istLandUndForstwirtschaft, bool)                                                             \
    X(istVermietungUndVerpachtung, bool)                                                           \
    X(istWeitereEinkunftsart, bool)                                                                \
    X(seiteImLauf, int)                                                                            \
    X(anzahlBeteiligte, int)                                                                       \
    X(startseitennummer, int)                                                                      \
    X(Beteiligtenspalte, sarray<FE1Spalte, 6>)                                                     \
    X(Beteiligtenverzeichnis, Verzeichnis<FE1Spalte, 999>)

class FACETTA_EXPORT FE1_01 : public ZeilenreferenzSeite {
    FORM_SEITE(FORM_LISTE_FE1_01)
};

// ---------------------------------------------------------------------------
// FE 2: sale gains, merchant shipping, further findings, § 34, other income

#define FORM_LISTE_FE2SPALTE(X)                                                                    \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(zeile5Veraeusserungsgewinne, EuroType)                                                       \
    X(kapitalErgaenzungsbilanz, EuroType)                                                          \
    X(gewinnSonderbilanz, EuroType)                                                                \
    X(zeile8Veraeusserungsgewinne5a, EuroType)                                                     \
    X(zeitpunktGanzerAnteil, zDate)                                                                \
    X(zeitpunktTeilAnteil, zDate)                                                                  \
    X(veraeusserungsgewinneNachSchluessel, EuroType)                                               \
    X(zeile12AbweichendVomSchluessel, EuroType)                                                    \
    X(buchwertabgaenge, EuroType)                                                                  \
    X(veraeusserungsgewinneTeileinkuenfte, EuroType)                                               \
    X(handelsschiffeGewinn, EuroType)                                                              \
    X(handelsschiffeVerguetung, EuroType)                                                          \
    X(handelsschiffeBereederungsentgelt, EuroType)                                                 \
    X(handelsschiffeSonstigeHinzurechnungen, EuroType)                                             \
    X(handelsschiffeLaufenderGewinn, EuroType)                                                     \
    X(handelsschiffeWeitereHinzurechnungen, EuroType)                                              \
    X(zeile20TarifbeguenstigteEinkuenfte, EuroType)                                                \
    X(zeile21DavonGewerbesteuerpflichtig, EuroType)                                                \
    X(zeile22Veraeusserungsgewinn, EuroType)                                                       \
    X(zeile23StilleReserven, EuroType)                                                             \
    X(zeile24UebertragenerGewinn, EuroType)                                                        \
    X(tierzuchtZeile, int)                                                                         \
    X(tierzuchtBetrag, EuroType)                                                                   \
    X(termingeschaefteZeile, int)                                                                  \
    X(termingeschaefteBetrag, EuroType)                                                            \
    X(reitZeile, int)                                                                              \
    X(reitBetrag, EuroType)                                                                        \
    X(kapitalkontoEndeWJ, EuroType)                                                                \
    X(steuerbilanzgewinne, EuroType)                                                               \
    X(weitereFeststellungText, sarray<QString, 1>)                                                 \
    X(weitereFeststellungDrucken, sarray<bool, 1>)                                                 \
    X(weitereFeststellungBetrag, sarray<EuroType, 1>)                                              \
    X(einkuenfteP34, EuroType)                                                                     \
    X(privateVeraeusserungsgewinne, EuroType)                                                      \
    X(weitereEinkuenfteText, sarray<QString, 3>)                                                   \
    X(weitereEinkuenfteKennzeichen, sarray<bool, 3>)                                               \
    X(weitereEinkuenfteBetrag, sarray<EuroType, 3>)

struct FACETTA_EXPORT FE2Spalte {
    FORM_FELDER(FORM_LISTE_FE2SPALTE)
};

#define FORM_LISTE_FE2_01(X)                                                                       \
    FORM_KOPF(X)                                                                                   \
    X(zeilenreferenz, QString)                                                                     \
    X(manuellZeilen, QString)                                                                      \
    X(seitennummer, QString)                                                                       \
    X(istGewerbebetrieb, bool)                                                                     \
    X(istSelbstaendigeArbeit, bool)                                                                \
    X(istLandUndForstwirtschaft, bool)                                                             \
    X(istVermietungUndVerpachtung, bool)                                                           \
    X(istWeitereEinkunftsart, bool)                                                                \
    X(istSonstigeEinkuenfte, bool)                                                                 \
    X(Beteiligtenspalte, sarray<FE2Spalte, 6>)                                                     \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FE2Spalte, 999>)                                         \
    X(startseitennummer, int)

class FACETTA_EXPORT FE2_01 : public ZeilenreferenzSeite {
    FORM_SEITE(FORM_LISTE_FE2_01)
};

// ---------------------------------------------------------------------------
// FE 3: donations (lines 4 to 10), pensions and permanent burdens, § 10f

#define FORM_LISTE_FE3SPALTE(X)                                                                    \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(zeile4, EuroType)                                                                            \
    X(zeile5, EuroType)                                                                            \
    X(zeile6, EuroType)                                                                            \
    X(zeile7, EuroType)                                                                            \
    X(zeile8, EuroType)                                                                            \
    X(zeile9, EuroType)                                                                            \
    X(zeile10, EuroType)                                                                           \
    X(rentenDauerndeLasten, EuroType)                                                              \
    X(abzugsbetragP10f, EuroType)

struct FACETTA_EXPORT FE3Spalte {
    FORM_FELDER(FORM_LISTE_FE3SPALTE)
};

#define FORM_LISTE_FE3_01(X)                                                                       \
    FORM_KOPF(X)                                                                                   \
    X(seitennummer, QString)                                                                       \
    X(anzahlBeteiligte, int)                                                                       \
    X(manuellZeilen, QString)                                                                      \
    X(Beteiligtenspalte, sarray<FE3Spalte, 6>)                                                     \
    X(Beteiligtenverzeichnis, Verzeichnis<FE3Spalte, 999>)

class FACETTA_EXPORT FE3_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FE3_01)
};

// ---------------------------------------------------------------------------
// FE 4: § 4 (4a) and subsequent taxation

#define FORM_LISTE_FE4SPALTE(X)                                                                    \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(gewinneP4, EuroType)                                                                         \
    X(gewinneVeraeusserung, EuroType)                                                              \
    X(entnahmenGesamthandbilanz, EuroType)                                                         \
    X(einlagenGesamthandbilanz, EuroType)                                                          \
    X(entnahmenErbschaftsteuer, EuroType)                                                          \
    X(nachversteuerungsArt, int)                                                                   \
    X(schuldzinsenBetriebsausgaben, EuroType)                                                      \
    X(schuldzinsenMitunternehmer, EuroType)                                                        \
    X(schuldzinsenFinanzierung, EuroType)                                                          \
    X(schuldzinsenSonderbetriebsausgaben, EuroType)                                                \
    X(schuldzinsenGewaehrteDarlehen, EuroType)                                                     \
    X(schuldzinsenFinanzierungAnschaffungskosten, EuroType)                                        \
    X(ueberentnahmenEndeVorjahr, EuroType)                                                         \
    X(unterentnahmenEndeVorjahr, EuroType)                                                         \
    X(verbleibendeVerlusteBeteiligter, EuroType)                                                   \
    X(gewinnanteileGesamthandvermoegen, EuroType)                                                  \
    X(gewinnanteileSonderbetriebsvermoegen, EuroType)                                              \
    X(korrekturbetragEntnahmenEinlagen, EuroType)                                                  \
    X(ueberentnahmenUebertragender, EuroType)                                                      \
    X(unterentnahmenUebertragender, EuroType)                                                      \
    X(zuVerrechnendeVerluste, EuroType)                                                            \
    X(naVerlusteGewinnermittlung, EuroType)                                                        \
    X(naVerlusteSondergewinnermittlung, EuroType)

struct FACETTA_EXPORT FE4Spalte {
    FORM_FELDER(FORM_LISTE_FE4SPALTE)
};

#define FORM_LISTE_FE4_01(X)                                                                       \
    X(istGewerbebetrieb, bool)                                                                     \
    X(istSelbstaendigeArbeit, bool)                                                                \
    X(istLandUndForstwirtschaft, bool)                                                             \
    FORM_KOPF(X)                                                                                   \
    X(seitennummer, QString)                                                                       \
    X(Beteiligtenspalte, sarray<FE4Spalte, 6>)                                                     \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FE4Spalte, 999>)

class FACETTA_EXPORT FE4_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FE4_01)
};

// ---------------------------------------------------------------------------
// FE 5: capital accounts

#define FORM_LISTE_FE5SPALTE(X)                                                                    \
    X(name, QString)                                                                               \
    X(laufendeNummer, int)                                                                         \
    X(entnahmenGesamthandbilanz, EuroType)                                                         \
    X(einlagenGesamthandbilanz, EuroType)                                                          \
    X(zugangNegativErgaenzungsbilanz, EuroType)                                                    \
    X(zugangPositivErgaenzungsbilanz, EuroType)                                                    \
    X(entnahmenSonderbilanz, EuroType)                                                             \
    X(einlagenSonderbilanz, EuroType)                                                              \
    X(steuerfreieEinnahmen, EuroType)                                                              \
    X(summeAbzugGesamthandbilanz, EuroType)                                                        \
    X(naBetriebsausgaben, EuroType)                                                                \
    X(verrechenbarerVerlustEndeVorjahr, EuroType)                                                  \
    X(verrechenbarerVerlustEndeAktjahr, EuroType)                                                  \
    X(gewinnNachSchluessel, EuroType)                                                              \
    X(gewinnAbweichendVomSchluessel, EuroType)

struct FACETTA_EXPORT FE5Spalte {
    FORM_FELDER(FORM_LISTE_FE5SPALTE)
};

#define FORM_LISTE_FE5_01(X)                                                                       \
    FORM_KOPF(X)                                                                                   \
    X(zeilenreferenz, QString)                                                                     \
    X(seitennummer, QString)                                                                       \
    X(istGewerbebetrieb, bool)                                                                     \
    X(istVermietungUndVerpachtung, bool)                                                           \
    X(istSelbstaendigeArbeit, bool)                                                                \
    X(istLandUndForstwirtschaft, bool)                                                             \
    X(Beteiligtenspalte, sarray<FE5Spalte, 6>)                                                     \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FE5Spalte, 999>)

class FACETTA_EXPORT FE5_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FE5_01)
};

// ---------------------------------------------------------------------------
// FEVM: loss limitation (§ 15a, § 15b); five partner columns, 0 to 4

#define FORM_LISTE_FEVMSPALTE(X)                                                                   \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(entnahmenHaftungswirksam, EuroType)                                                          \
    X(entnahmenNichtHaftungswirksam, EuroType)                                                     \
    X(einlagenHaftungswirksam, EuroType)                                                           \
    X(einlagenNichtHaftungswirksam, EuroType)                                                      \
    X(einlageAusgleichVerlustvortragskonto, EuroType)                                              \
    X(nachtraeglicheEinlage, EuroType)                                                             \
    X(wegfallProzent, double)                                                                      \
    X(wegfallBetrag, EuroType)                                                                     \
    X(anzahlTageLfdWJ, int)                                                                        \
    X(verlustP15a, EuroType)                                                                       \
    X(wegfallProzentP15b, double)                                                                  \
    X(wegfallBetragP15b, EuroType)                                                                 \
    X(anzahlTageLfdWJP15b, int)                                                                    \
    X(verlustP15b, EuroType)

struct FACETTA_EXPORT FEVMSpalte {
    FORM_FELDER(FORM_LISTE_FEVMSPALTE)
};

#define FORM_LISTE_FEVM_01(X)                                                                      \
    X(istGewerbebetrieb, bool)                                                                     \
    X(istVermietungUndVerpachtung, bool)                                                           \
    X(istSelbstaendigeArbeit, bool)                                                                \
    X(istLandUndForstwirtschaft, bool)                                                             \
    FORM_KOPF(X)                                                                                   \
    X(seitennummer, QString)                                                                       \
    X(Beteiligtenspalte, sarray<FEVMSpalte, 5>)                                                    \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FEVMSpalte, 999>)

class FACETTA_EXPORT FEVM_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FEVM_01)
};

// ---------------------------------------------------------------------------
// FE-KAP: capital income and the creditable taxes

#define FORM_LISTE_FEKAPSPALTE(X)                                                                  \
    X(name, QString)                                                                               \
    X(laufendeNummer, unsigned int)                                                                \
    X(zeile4, EuroType)                                                                            \
    X(zeile4Korrigiert, EuroType)                                                                  \
    X(zeile5, EuroType)                                                                            \
    X(zeile5Korrigiert, EuroType)                                                                  \
    X(zeile6, EuroType)                                                                            \
    X(zeile6Korrigiert, EuroType)                                                                  \
    X(zeile7, EuroType)                                                                            \
    X(zeile7Korrigiert, EuroType)                                                                  \
    X(zeile8, EuroType)                                                                            \
    X(zeile8Korrigiert, EuroType)                                                                  \
    X(kennzeichenZeile4, int)                                                                      \
    X(kennzeichenZeile5, int)                                                                      \
    X(kennzeichenZeile6, int)                                                                      \
    X(kennzeichenZeile7, int)                                                                      \
    X(kennzeichenZeile8, int)                                                                      \
    X(zeile9, EuroType)                                                                            \
    X(zeile10, EuroType)                                                                           \
    X(zeile11, EuroType)                                                                           \
    X(zeile12, EuroType)                                                                           \
    X(zeile13, EuroType)                                                                           \
    X(zeile14, EuroType)                                                                           \
    X(zeile14Text, sarray<QString, 3>)                                                             \
    X(zeile15, EuroType)                                                                           \
    X(zeile16, EuroType)                                                                           \
    X(zeile17, EuroType)                                                                           \
    X(zeile18, EuroType)                                                                           \
    X(zeile19, EuroType)                                                                           \
    X(zeile20, EuroType)                                                                           \
    X(zeile21, EuroType)                                                                           \
    X(zeile22, EuroType)                                                                           \
    X(zeile23, EuroType)                                                                           \
    X(zeile24, EuroType)                                                                           \
    X(zeile25Kapitalertragsteuer, EuroType)                                                        \
    X(zeile26Solidaritaetszuschlag, EuroType)                                                      \
    X(zeile27Kirchensteuer, EuroType)                                                              \
    X(zivQuellensteuer, EuroType)                                                                  \
    X(familienstiftungText, sarray<QString, 4>)                                                    \
    X(familienstiftungBetrag, sarray<EuroType, 3>)

struct FACETTA_EXPORT FEKAPSpalte {
    FORM_FELDER(FORM_LISTE_FEKAPSPALTE)
};

#define FORM_LISTE_FEKAP_01(X)                                                                     \
    FORM_KOPF(X)                                                                                   \
    X(zeilenreferenz, QString)                                                                     \
    X(seitennummer, QString)                                                                       \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenspalte, sarray<FEKAPSpalte, 6>)                                                   \
    X(Beteiligtenverzeichnis, Verzeichnis<FEKAPSpalte, 999>)

class FACETTA_EXPORT FEKAP_01 : public ZeilenreferenzSeite {
    FORM_SEITE(FORM_LISTE_FEKAP_01)
};

// ---------------------------------------------------------------------------
// FEAUS 1: foreign income sources

#define FORM_LISTE_FEAUS1SPALTE(X)                                                                 \
    X(name, QString)                                                                               \
    X(laufendeNummer, int)                                                                         \
    X(einkunftsart, sarray<int, 5>)                                                                \
    X(staat, QString)                                                                              \
    X(absatz, QString)                                                                             \
    X(antrag, QString)                                                                             \
    X(einkunftsquelle, QString)                                                                    \
    X(zeile9, EuroType)                                                                            \
    X(zeile10, EuroType)                                                                           \
    X(zeile11, EuroType)                                                                           \
    X(zeile12, EuroType)                                                                           \
    X(zeile13, EuroType)                                                                           \
    X(zeile14, EuroType)                                                                           \
    X(einkuenfteParagraphNr, QString)                                                              \
    X(zeile15, EuroType)                                                                           \
    X(einkuenfteParagraphNr2, QString)                                                             \
    X(zeile16, EuroType)                                                                           \
    X(zeile17, EuroType)                                                                           \
    X(weitereFeststellungText, QString)                                                            \
    X(zeile18, EuroType)

struct FACETTA_EXPORT FEAUS1Spalte {
    FORM_FELDER(FORM_LISTE_FEAUS1SPALTE)
};

#define FORM_LISTE_FEAUS1_01(X)                                                                    \
    FORM_KOPF(X)                                                                                   \
    X(zeilenreferenz, QString)                                                                     \
    X(seitennummer, QString)                                                                       \
    X(istGewerbebetrieb, quint8)                                                                   \
    X(istVermietungUndVerpachtung, quint8)                                                         \
    X(istSelbstaendigeArbeit, quint8)                                                              \
    X(istLandUndForstwirtschaft, quint8)                                                           \
    X(Beteiligtenspalte, sarray<FEAUS1Spalte, 6>)                                                  \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FEAUS1Spalte, 999>)                                      \
    X(startseitennummer, int)

class FACETTA_EXPORT FEAUS1_01 : public ZeilenreferenzSeite {
    FORM_SEITE(FORM_LISTE_FEAUS1_01)
    /// The line references of a source's page: the source's item code, the
    /// group code (260600000) and three flags of the source.
    void initZeilenreferenz(int quellenCode, unsigned long gruppe, int, int, int);
};

// ---------------------------------------------------------------------------
// FEAUS 2: additions (AStG), foreign states, family foundation, findings

#define FORM_LISTE_FEAUS2SPALTE(X)                                                                 \
    X(name, QString)                                                                               \
    X(laufendeNummer, int)                                                                         \
    X(hinzurechnungEinkunftsart, sarray<int, 4>)                                                   \
    X(hinzurechnungsbetrag, EuroType)                                                              \
    X(hinzurechnungStaat, QString)                                                                 \
    X(hinzurechnungFinanzamt, QString)                                                             \
    X(hinzurechnungSteuernummer, QString)                                                          \
    X(hinzurechnungSteuernP12Abs1, EuroType)                                                       \
    X(hinzurechnungSteuernP12Abs3, EuroType)                                                       \
    X(staatEinkunftsart, sarray<int, 5>)                                                           \
    X(laufendeEinkuenfte, EuroType)                                                                \
    X(summeAuslEinkuenfte, EuroType)                                                               \
    X(sonderEinAusLaufend, EuroType)                                                               \
    X(ausserordentlicheEinkuenfte, EuroType)                                                       \
    X(sonderEinAusAusserordentlich, EuroType)                                                      \
    X(verlusteP2aAbs3S1, EuroType)                                                                 \
    X(gewinneP2aAbs3S3, EuroType)                                                                  \
    X(staatP2aAbs1, QString)                                                                       \
    X(absatzNr, sarray<QString, 3>)                                                                \
    X(posLaufendeEinkuenfteP2a, EuroType)                                                          \
    X(posAusserordentlicheEinkuenfteP2a, EuroType)                                                 \
    X(negEinkuenfteP2a, EuroType)                                                                  \
    X(stiftungName, QString)                                                                       \
    X(stiftungFinanzamt, QString)                                                                  \
    X(stiftungSteuernummer, QString)                                                               \
    X(stiftungStaat, QString)                                                                      \
    X(stiftungEinkuenfte, EuroType)                                                                \
    X(stiftungSteuernP12Abs1, EuroType)                                                            \
    X(stiftungSteuernP12Abs3, EuroType)                                                            \
    X(weitereFeststellungText, sarray<QString, 10>)                                                \
    X(weitereFeststellungDrucken, sarray<bool, 10>)                                                \
    X(weitereFeststellungBetrag, sarray<EuroType, 10>)

struct FACETTA_EXPORT FEAUS2Spalte {
    FORM_FELDER(FORM_LISTE_FEAUS2SPALTE)
};

#define FORM_LISTE_FEAUS2_01(X)                                                                    \
    FORM_KOPF(X)                                                                                   \
    X(seitennummer, QString)                                                                       \
    X(Beteiligtenspalte, sarray<FEAUS2Spalte, 6>)                                                  \
    X(anzahlBeteiligte, int)                                                                       \
    X(Beteiligtenverzeichnis, Verzeichnis<FEAUS2Spalte, 999>)                                      \
    X(feststellungenKennzeichen, int)

class FACETTA_EXPORT FEAUS2_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FEAUS2_01)
};

// ---------------------------------------------------------------------------
// FGAUS (EST1D mode): foreign income without partner columns

#define FORM_LISTE_FGAUS_01(X)                                                                     \
    FORM_KOPF(X)                                                                                   \
    X(seitennummer, QString)                                                                       \
    X(einkunftsart, sarray<int, 3>)                                                                \
    X(staat, QString)                                                                              \
    X(absatz, QString)                                                                             \
    X(antrag, QString)                                                                             \
    X(einkunftsquelle, QString)                                                                    \
    X(auslEinkuenfte, EuroType)                                                                    \
    X(auslEinkuenfteEnthalten, EuroType)                                                           \
    X(anzurechnendeQuellensteuer, EuroType)                                                        \
    X(abzuziehendeSteuernP34c, EuroType)                                                           \
    X(abzuziehendeSteuernInvestment, EuroType)                                                     \
    X(fiktiveSteuernDBA, EuroType)                                                                 \
    X(einkuenfteParagraphNr, QString)                                                              \
    X(dbaPosEinkuenfte, EuroType)                                                                  \
    X(einkuenfteParagraphNr2, QString)                                                             \
    X(dbaNAVerluste, EuroType)                                                                     \
    X(auslSteuerDBA, EuroType)                                                                     \
    X(weitereFeststellungText, QString)                                                            \
    X(weitereFeststellungBetrag, EuroType)                                                         \
    X(hinzurechnungsbetrag, EuroType)                                                              \
    X(hinzurechnungFinanzamt, QString)                                                             \
    X(hinzurechnungSteuernummer, QString)                                                          \
    X(steuernP12Abs1, EuroType)                                                                    \
    X(steuernP12Abs3, EuroType)                                                                    \
    X(stiftungText, QString)                                                                       \
    X(stiftungStaat, QString)                                                                      \
    X(stiftungEinkuenfte, EuroType)                                                                \
    X(stiftungSteuernP12Abs1, EuroType)                                                            \
    X(stiftungSteuernP12Abs3, EuroType)

class FACETTA_EXPORT FGAUS_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FGAUS_01)
};

#define FORM_LISTE_FGAUS_02(X)                                                                     \
    X(steuernummer, QString)                                                                       \
    X(einkunftsart, sarray<int, 3>)                                                                \
    X(laufendeEinkuenfte, EuroType)                                                                \
    X(ausserordentlicheEinkuenfte, EuroType)                                                       \
    X(verlusteP2aAbs3S1, EuroType)                                                                 \
    X(gewinneP2aAbs3S3, EuroType)                                                                  \
    X(staatP2aAbs1, QString)                                                                       \
    X(absatzNr, sarray<QString, 3>)                                                                \
    X(posLaufendeEinkuenfteP2a, EuroType)                                                          \
    X(posAusserordentlicheEinkuenfteP2a, EuroType)                                                 \
    X(negEinkuenfteP2a, EuroType)                                                                  \
    X(weitereFeststellungText, sarray<QString, 10>)                                                \
    X(weitereFeststellungDrucken, sarray<bool, 10>)                                                \
    X(weitereFeststellungBetrag, sarray<EuroType, 10>)

class FACETTA_EXPORT FGAUS_02 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_FGAUS_02)
};

// ---------------------------------------------------------------------------
// Capital income page 2, agriculture supplement, wine-growing

#define FORM_LISTE_KAP_02(X)                                                                       \
    X(kapitalertragsteuer, EuroType)                                                               \
    X(zivQuellensteuer, EuroType)                                                                  \
    X(solidaritaetszuschlag, EuroType)

class FACETTA_EXPORT KAP_02 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_KAP_02)
};

#define FORM_LISTE_L_01(X)                                                                         \
    X(artGewinnermittlung, int)                                                                    \
    X(wirtschaftsjahrBeginn, zDate)                                                                \
    X(wirtschaftsjahrEnde, zDate)                                                                  \
    X(wirtschaftsjahrText, QString)                                                                \
    X(gewinnVorjahr, EuroType)                                                                     \
    X(gewinnVorjahrAnteil, sarray<EuroType, 2>)                                                    \
    X(gewinnSteuerjahr, EuroType)                                                                  \
    X(gewinnSteuerjahrAnteil, sarray<EuroType, 2>)                                                 \
    X(durchschnittGewinnVorjahr, EuroType)                                                         \
    X(durchschnittGewinnVorjahrAnteil, sarray<EuroType, 2>)                                        \
    X(durchschnittGewinnSteuerjahr, EuroType)                                                      \
    X(durchschnittGewinnSteuerjahrAnteil, sarray<EuroType, 2>)                                     \
    X(steuerfreiInsgesamt, sarray<EuroType, 2>)

/// Agriculture supplement, page 1.
class FACETTA_EXPORT L_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_L_01)
};

#define FORM_LISTE_L_03(X)                                                                         \
    X(tarifbeguenstigteEinkuenfte, sarray<EuroType, 2>)                                            \
    X(antrag, quint8)                                                                              \
    X(antragNachArt119, quint8)                                                                    \
    X(antragNachArt120, quint8)

/// Agriculture supplement, page 3.
class FACETTA_EXPORT L_03 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_L_03)
};

#define FORM_LISTE_WB_01(X)

/// Wine-growing page: only switched on for output.
class FACETTA_EXPORT WB_01 : public FormularSeite {
    FORM_SEITE(FORM_LISTE_WB_01)
};

// ---------------------------------------------------------------------------
// General attachments

#define FORM_LISTE_ANLAGE(X)                                                                       \
    X(id, int)                                                                                     \
    X(letzterParameter, int)                                                                       \
    X(option, int)                                                                                 \
    X(optionGesetzt, bool)

/// One general attachment: an id and the print page that prints it.
struct FACETTA_EXPORT Anlage {
    FORM_FELDER(FORM_LISTE_ANLAGE)
    /// The object that prints the attachment (not owned; may be null).
    PrintDatenBase* drucker = nullptr;

    void setOption(int o)
    {
        option = o;
        optionGesetzt = true;
    }
};

#define FORM_LISTE_ANL(X) X(Anlagen, std::deque<Anlage>)

/// The general attachments of the run.
class FACETTA_EXPORT ANL : public FormularSeite {
    FORM_SEITE(FORM_LISTE_ANL)
    /// Registers an attachment under `id`; a second registration of the same
    /// id replaces its print page and last argument.
    void registerAttachment(int id, PrintDatenBase* printer, int last);
    /// The attachment registered under `id`, or null.
    Anlage* findAttachment(int id, int, int, int);
};

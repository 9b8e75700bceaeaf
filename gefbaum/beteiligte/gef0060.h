#pragma once
// Gef0060_: the shares per share period ("Anteilszeiträume"). The profit
// period is cut into consecutive share periods, each with its own key of
// distribution and, per partner, the partner's value under that key. The
// shares themselves live in the partner records (one AnteilDaten per share
// period); this object is the working copy for editing and weighting them:
// it loads periods, keys and values from the partners into its share table,
// keeps the periods in order while they are added, moved and deleted,
// computes the key sums, checks the entries, weights every partner's shares
// by the length of each period into one share of the whole profit period
// and writes everything back into the partners.
//
// The share table has one row per partner of the partner list and 13
// columns: column i (0..11) holds the partner's values in period i, column
// 12 (the result column) the partner's time-weighted overall share. So the
// form holds at most 12 share periods; no operation goes beyond that.

#include "anteildaten.h"
#include "datenbase.h"
#include "sarray.h"
#include "tabliste.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Gef0004_;
class Gef0004a_;
class Gef_;

/// Moves the date at index `n` of `a` into order: first downwards over every
/// index below n, then, when it did not move, upwards over the indices up to
/// `anzahl` − 1. True when it moved.
bool sortiereDatumEin(sarray<zDate, 13>& a, int n, int anzahl);

class Gef0060_ : public SteuerDatenBase {
public:
    /// Form number, also the resource id of the dialog.
    static constexpr unsigned short FORMULARNUMMER = 15100;
    /// Most share periods the form holds.
    static constexpr int MAX_ZEITRAEUME = 12;
    /// Columns of the share table: the periods and the result column.
    static constexpr int SPALTEN = 13;
    /// The result column: every partner's time-weighted overall share.
    static constexpr int ERGEBNISSPALTE = 12;
    /// Kinds of share period (gef60_ModifyTyp).
    static constexpr int ZEITRAUM_NORMAL = 4;
    static constexpr int ZEITRAUM_OHNE_WECHSEL = 5;

    Gef0060_(int, int, int, int);
    ~Gef0060_() override;

    // ---- data-object interface
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// Fits the share table to the number of partners and takes the root's
    /// time-share method and profit period. Returns 1.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0060_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// After loading: the periods, keys and kinds from the first partner's
    /// share map, unused period slots reset, a table of too few columns
    /// built anew. The data version is not tested.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// Copies every member, the unstored working data included.
    Gef0060_& operator=(const Gef0060_& other);

    static Gef0060_* New() { return new Gef0060_(4, 7, 1, 1); }

    /// Display text of a key 100 to 104; empty for any other key.
    static QString schluesselText(int aufteilungsart);

    // ---- checks
    /// Check of an edited start of period n (1 to 11): 0 accepted, 1 faulty,
    /// 2 outside the profit period, 3 already a start, 4 less than two days
    /// from another start, 5 not allowed by months, 6 the start and 7 the
    /// end of the profit period.
    int pruefeStartDatum(int n);
    /// Check of the column of period n, or with 12 of the result column:
    /// 0 fine, 1 no such column, 2 percentages below 100, 3 above 100,
    /// 4 result column not adding up to 1, 5 sum 0.
    int pruefeZeitraum(unsigned int n);
    /// The check of the column sum of a period under its key: 0 fine, 2
    /// percentages below 100, 3 above 100, 5 sum 0.
    static int pruefeSumme(int aufteilungsart, double summe);
    /// The check's message for period `i` (counted from 0) with the code of
    /// pruefeZeitraum.
    static QString zeitraumHinweis(int i, const rsPeriod& zeitraum, int code);
    /// The value of a share record in a cell of a period under the key
    /// `aufteilungsart`: the numerator (100, 101), the percentage (102),
    /// the capital (103, 104); 0.0 for a record whose partner is absent and
    /// for any other key.
    static double tabellenwert(int aufteilungsart, const AnteilDaten& daten);
    /// 8 when any valid start of the twelve slots is not the first of a
    /// month, else 1. The argument is not read.
    int getStartDatumTyp(const int& unused = 0);

    // ---- period operations
    /// Adds a period of kind `modifyTyp` after the last period long enough
    /// to be split (one month by months, two days by days); `daten` receives
    /// the share record built for it. Refused, with nothing changed, when the
    /// form holds 12 periods already or no period is long enough. Returns the
    /// period count afterwards.
    int neuerZeitraum(int modifyTyp, AnteilDaten& daten);
    /// Splits the only period after `datum` (the last day of the first
    /// part); the second part takes over key, sum, participation and every
    /// partner's value. 2, or 0 with nothing changed when there is more than
    /// one period or the date does not lie inside the profit period.
    int teileEinzigenZeitraum(const zDate& datum);
    /// Deletes period n when it is a period without a partner change
    /// (kind 5); the later periods move down. Always 0.
    int loescheZeitraum(int n);
    /// Swaps everything of periods a and b, for every partner row too.
    void tauscheZeitraeume(int a, int b);
    /// Moves period n, whose start was just accepted, to its place among the
    /// others and reweights. The new index when it moved or its start
    /// changed, else 0.
    int ordneZeitraumEin(int n);

    // ---- key sums
    /// Mode 1 (0 counts as 1): from the partners' share maps; the number of
    /// partners found when a period exists, else 0. Mode 2: from the table;
    /// returns 0.
    int berechneAnteilsSummen(int mode);
    /// After a cell edit: the sums of the value keys from column `spalte` on
    /// (−1 counts as 0), then the weighting. Returns 1.
    int berechneSummeAusTabelle(int zeile, int spalte);
    /// After a key change of period n (−1 counts as 0): the column and sum
    /// fitted to the new key, then the weighting. Returns 1.
    int berechneAnteilsSumme(int n);

    // ---- share table
    /// 1 load from the partners (returns the number of partners loaded),
    /// 2 weight into the result column, 4 write back into the partners.
    /// Any other mode does nothing. Returns 0 but for mode 1.
    int erzeugeAnteilsTabelle(int mode);
    /// Writes the value of the share record under the key of period
    /// `spalte` into the cell; 0.0 for a record whose partner is absent.
    /// Always 0.
    int setzeTabellenwert(const int& zeile, const int& spalte, const AnteilDaten& daten);
    /// A share record for a key from the value pair or the amounts.
    static AnteilDaten erzeugeAnteilDaten(int aufteilungsart, const double& zaehler, const double& nenner,
                                          const EuroType& betrag, const EuroType& gesamt, int modifyTyp);

    // ---- helpers for callers
    /// Number of periods as the arrays can hold them (0 to 12).
    int anzahlZeitraeume() const;
    /// Period i: from its start to the day before the next start, the last
    /// period to the end of the profit period.
    rsPeriod zeitraum(int i) const;
    /// Participation flag of a partner row in period i; false for a row or
    /// period outside the working data.
    bool nimmtTeil(int zeile, int i) const;

    // ===== stored members ====================================================
    int gef60_exist = 0;
    sarray<zDate, 13> gef60_oldStart;
    sarray<zDate, 13> gef60_start;
    sarray<int, 13> gef60_oldArt;
    sarray<int, 13> gef60_art;
    sarray<QString, 13> gef60_artText;
    sarray<int, 13> gef60_ModifyTyp;
    sarray<double, 13> gef60_AnteilsSumme;
    bool gef60_manuelleEingabe = false;
    TabListeSum gef60_tabellenDaten;
    int gef60_anzZeitraum = 1;
    int gef60_anzZeitraumOld = 1;
    int gef60_anzBeteiligter = 0;
    int gef60_manuell = 0;
    int gef60_ZeitanteilBerechnungsArt = 1;
    zDate gef60_GZStart;
    zDate gef60_GZEnde;
    bool gef60_istAbweichenderGewinnermittlungszeitraumLF = false;
    int gef60_BeteiligterAnteilNeedRecalc = 0;

    // ===== working data (not stored) =========================================
    /// Per partner row: flag i set when the partner takes part in period i.
    QList<sarray<bool, 13>> Teilnahmeflags;
    /// The share periods as the first partner's share map holds them.
    QList<rsPeriod> Zeitraumliste;
    /// Share-change date → number of uses (the partner list's map).
    QMap<zDate, int> ZeitpunktNutzung;
    QStringList Zeilentexte;
    QStringList Spaltentexte;
    /// The result column at the last snapshot and at the one before.
    QList<double> AnteileAktuell;
    QList<double> AnteileVorher;

private:
    Gef_* wurzel() const;
    Gef0004_* partnerliste() const;
    /// The partner of row r, or null.
    Gef0004a_* beteiligter(int r) const;
    /// The root's profit period (the calendar tax year without a root).
    rsPeriod gewinnermittlungsZeitraum() const;
    /// Number of partner rows (gef60_anzBeteiligter, not below 0).
    int anzahlZeilen() const;
    /// Writes flag i of row r; rows missing from the flag list are added.
    void setzeTeilnahme(int zeile, int i, bool wert);
    /// Sum of column c over the partner rows.
    double spaltenSumme(int c) const;
    /// Period slot i to the state of an unused slot.
    void leereZeitraum(int i);
    /// Period slot `nach` becomes a copy of slot `von`, for every row too.
    void kopiereZeitraum(int von, int nach);
    /// The headers of the weighted view.
    void baueSpaltentexte();
    /// Weighting of the result column.
    void gewichte();
    void ladeTabelle(int& anzahl);
    void schreibeZurueck();
};

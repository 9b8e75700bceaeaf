#pragma once
// Gef0004_: the partner list of the declaration. It owns the partners
// (Gef0004a_ records) in list order, keeps the profit-determination period
// against which all share periods are formed, the use counts of the
// share-change dates, and the operations that work on all partners at once:
// running numbers, the check of entry and exit dates, splitting and merging
// share periods for every partner, seeding equal shares and computing each
// partner's time-weighted overall share.

#include "anteildaten.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "gefmitglieder.h"
#include "umnummerung.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Gef0004a_;
class Gef_;
class TabListe;

/// The partners' list class: an object list of Gef0004a_ records with a
/// type of its own and no behaviour of its own.
class Gef0004a_Array : public ArrayDlist_U {
public:
    explicit Gef0004a_Array(DatenBase* holder = nullptr);
};

/// Host part of the partner list: the partner array.
class Gef0004_U : public SteuerDatenBase {
public:
    Gef0004_U() = default;
    Gef0004_U(int a, int b, int c, int d) : SteuerDatenBase(a, b, c, d) {}

    /// Creates the partner array when there is none.
    void Creat() override;
    /// Deletes the partner array.
    void Kill() override;
    ArrayDlist_U* GetListBoxArray() override { return Gef0004a_Arr; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &Gef0004a_Arr; }

    /// The partners in list order; null until created (Creat, loading, or
    /// the host's list commands). Entries may be empty positions.
    ArrayDlist_U* Gef0004a_Arr = nullptr;
};

class Gef0004_ : public Gef0004_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15010;
    /// The most share periods a partner may have (the shares-per-period
    /// form holds twelve).
    static constexpr int MAX_ANTEILSZEITRAEUME = 12;

    Gef0004_(int, int, int, int);
    ~Gef0004_() override;

    // ---- data-object interface
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    void Set_U() override;
    /// The partner pages FB_01/FB_02, one pair per active partner, and the
    /// FB counter and distribution-key code of GEF_02; 1.
    int Formular(FormularType& form) override;
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    /// Sets up the shares-per-period form for a deviating agriculture and
    /// forestry profit period, or removes it when there are no partners;
    /// then reports every share period whose present partners' shares do
    /// not make up the whole (once per update of the list).
    void UpdateDependants(int = 0) override;
    DatenBase* build() override { return new Gef0004_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// After the host appended or removed partners: every partner without a
    /// running number gets the next free one, new partners get entries for
    /// the existing share periods, and the change dates of removed partners
    /// are given back.
    int afterSubListBoxDlgDB() override;
    int initVars() override;
    /// Previous-year takeover, rebuild of the date map, older data.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// Shares the partner array; copies the period, date map and flags.
    Gef0004_& operator=(const Gef0004_& other);
    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0004_>& mitglieder();
    /// Any two lists compare equal.
    bool operator==(const Gef0004_&) const { return true; }

    // ---- partners
    /// Number of positions of the partner array (0 without one).
    int anzahlPositionen() const;
    /// The partner at position i, or null (empty position, no array).
    Gef0004a_* beteiligter(int i) const;
    /// The first partner of the array, or null.
    Gef0004a_* ersterBeteiligter() const;
    /// The root of the case, or null.
    Gef_* wurzel() const;

    // ---- running numbers
    /// 1 + the largest running number of all partners except the one at
    /// position `ausser` (−1 excludes none); 1 for an empty list.
    unsigned int getFreieLaufendeNummer(int ausser = -1) const;
    /// True when no partner other than the one at `ausser` has the number.
    bool istLaufendeNummerFrei(unsigned int nummer, int ausser = -1) const;
    /// The values kept under the running number a partner had when the
    /// declaration last saw it move to his current number, in every table,
    /// record list and working copy of the declaration. A new number that
    /// another partner holds as well moves nothing (whose values they are
    /// is not known). Returns the moves made.
    Umnummerung folgeNummernwechseln();

    // ---- entries and exits
    /// Whether an active partner has an accepted entry or exit on the date
    /// (any accepted date for an invalid one) or a set entry or exit box.
    bool hatEinOderAustritt(const zDate& datum) const;
    /// The partner list's bit of the time-share switch code: 1 when every
    /// partner's presence period consists of whole months, else 4.
    int getZeitanteilMethode(const int& unused = 0) const;
    /// Date check of an entry date (an exit is checked as the day after
    /// it): 0 accepted, 1 faulty, 2 outside the profit period, 3 already a
    /// period start, 4 too short a period, 5 not allowed by months, 6 the
    /// start of the profit period, 7 the end of the profit period.
    int pruefeEinAustrittsdatum(const zDate& datum) const;

    // ---- share periods (every change applies to all partners)
    /// The share period of the first partner that contains the date; an
    /// empty period (and a logged assertion) when none does.
    rsPeriod findeAnteilszeitraum(const zDate& datum) const;
    /// Makes the date a period start: 0 when a period was split (`neu`
    /// receives the new second part), the new use count when the date was
    /// a start already, 0 without change when no period contains it.
    int teileZeitraum(const zDate& neuStart, rsPeriod* neu = nullptr, int unused = 0);
    /// Gives every partner's entry of the share period `p` the kind `typ`.
    void setzeModifyTyp(const rsPeriod& p, int typ);
    /// Gives back one use of a change date; at the last use the date's
    /// period is merged into the previous one, which keeps its shares. True
    /// when a partner merged.
    bool gibStartDatumFrei(const zDate& altStart);
    /// Moves a change date that one use holds to a date that starts no
    /// period and lies inside the two periods it divides: the boundary
    /// moves and both periods keep their shares. False, with nothing
    /// changed, when the move is not of that kind.
    bool verschiebeAnteilswechsel(const zDate& alt, const zDate& neu);
    /// The entry of `von` copied to `nach` for every partner (kind `status`
    /// unless 0), then with `entfernen` the entry of `von` (or, for an empty
    /// `von`, the whole map) removed. Returns the number of partners handled.
    int kopiereAnteilsZeitraum(const rsPeriod& von, const rsPeriod& nach, int entfernen, int status);
    /// Resets all share data to one share period, the new profit period.
    int setGewinnermittlungszeitraum(const rsPeriod& zeitraum, int unused = 0);
    /// Whether the share periods (those of the first partner) lie end to end
    /// from the first to the last day of the profit period; true when no
    /// partner has share periods yet.
    bool deckenAnteilszeitraeume(const rsPeriod& zeitraum) const;
    /// A copy of the template with denominator `anzahl` (0: the number of
    /// active partners, at least 1) given to every partner for the period.
    int setzeAnteilFuerZeitraum(const rsPeriod& zeitraum, const AnteilDaten& vorlage, int anzahl);
    /// Equal shares per head in every share period: the periods of the first
    /// partner whose share data hold any, split at every partner's entry
    /// and at the day after every exit; in each period the partners present
    /// share equally, the others are marked absent. Every partner's entries
    /// within the profit period are replaced. Returns the partners handled.
    int setzeGleicheAnteile();
    /// Number of active partners present in the period; at least 1.
    int anzahlAnwesende(const rsPeriod& p) const;
    /// The entry of the first partner that has one for the period, reset
    /// to a template; that partner's position, or −1.
    int holeAnteilDatenVorlage(const rsPeriod& p, AnteilDaten& ziel) const;
    /// Every partner's presence taken anew from its entry and exit record,
    /// and with it each share period's presence mark.
    void aktualisiereAnwesenheiten();
    /// Time-weighted overall share of every partner (Berechneter_Anteil).
    /// Each period's shares are first weighted among the active partners
    /// present in it (gewichteAnwesende). The overall shares are cut to 8
    /// places; when they add up to 1 but for that rounding, the remainder
    /// goes to the last active partner present in the last share period.
    /// Returns the position of the last active partner, or −1.
    int berechneGesamtanteile();
    /// The shares of each period weighted among the active partners present
    /// in it, as the share-period form's accept does: fractions over the sum
    /// of the present partners' numerators, capital over their total
    /// capital, equal shares over their number. Percentages stay as entered.
    void gewichteAnwesende();
    /// Whether `anzahl` overall shares cut to 8 places that add up to
    /// `summe` make up the whole but for their rounding. Only then does a
    /// partner take the remainder to 1: shares that do not add up to the
    /// whole are not made to.
    static bool ergibtGanzes(double summe, int anzahl);
    /// One share period whose present partners' shares do not add up to the
    /// whole: its position among the share periods, the period and the code
    /// of the share-period check (ZeitraumFehlertexte).
    struct Anteilsfehler {
        int index;
        rsPeriod zeitraum;
        int code;
    };
    /// The share-period check over the partners' share data: every period
    /// in which no active partner is present, or whose present partners'
    /// values under the period's key do not make up the whole. Empty while
    /// the overall shares are entered by hand.
    QList<Anteilsfehler> pruefeAnteilszeitraeume() const;
    /// The check's message for every such period, as a notice; none while
    /// an entry or exit date is being entered in its dialog and is not yet
    /// registered.
    void meldeAnteilszeitraeume();
    /// True when one of several share periods has no present partner.
    bool gibtZeitraumOhneAnwesende(int unused = 0) const;
    /// True when the period begins on a date that is neither the start of
    /// the profit period nor a partner's entry nor the day after an exit.
    bool istZeitraumOhneBeteiligtenwechsel(const rsPeriod& p) const;
    /// The reference list of share periods: the first partner's, ascending.
    QList<rsPeriod> anteilszeitraeume() const;

    // The same operations under the names the entry and exit record and the
    // list dialog use.
    int hatLeerenAnteilszeitraum(int& unused) const { return gibtZeitraumOhneAnwesende(unused) ? 1 : 0; }
    bool entferneAnteilswechsel(const zDate& datum) { return gibStartDatumFrei(datum); }
    int fuegeAnteilswechselHinzu(const zDate& datum, rsPeriod& neu, int& flag)
    {
        return teileZeitraum(datum, &neu, flag);
    }

    /// Least common multiple; 0 when it exceeds the unsigned range.
    static unsigned int kgV(unsigned int a, unsigned int b);
    /// Greatest common divisor (Euclid); `a` (and a logged assertion) for b 0.
    static unsigned int ggT(unsigned int a, unsigned int b);

    // ---- transfers of older per-partner values into per-partner tables
    int uebertrageFEWerte(DatenBase* quelle, const QStringList& spalten, const QString& name, int variante,
                          int von, int bis);
    int uebertrageBeteiligteInSpalten(TabListe* tabelle, const QString& name, int variante,
                                      const QList<int>& indizes, const QList<int>& spalten, int anzahl);
    int uebertrageWerbungskosten(TabListe* tabelle, const QString& name, int variante, int index);
    int setzeFesteBetraege(TabListe* tabelle, int a, int b);
    /// Kind suffix of an income variant: "_GE" 400, "_VV" 100, "_FB" 500,
    /// "_LF" 600, else "".
    static QString artSuffix(int variante);
    /// Rebuild of the date map from the partners' periods and dates: each
    /// accepted entry date and the day after each accepted exit counted once.
    void baueZeitpunktNutzungAuf();

    // ===== members, in declaration order =====================================
    /// The profit-determination period; every share period lies inside it.
    rsPeriod gef4_GewinnermittlungsZeitraum;
    /// Share-change date → number of uses. Not stored; rebuilt after loading.
    QMap<zDate, int> gef4_ZeitPunktNutzungMap;
    /// Partners whose stored share data held no entry when loaded.
    int anzFehlerhafteAnteile = 0;
    /// The shares per period were entered by hand: the computed overall
    /// shares are not written to the partners.
    bool gef4_manuelleAnteile = false;

private:
    /// Previous-year takeover of the partners' entries, exits and keys.
    void uebernehmeVorjahr();
    /// Data older than 57083: hidden exits are dropped.
    void entferneVerdeckteAustritte();
    /// The root's time-share mode (1 days, 2 months).
    int zeitanteilArt() const;
    /// Each partner gets an entry for every reference period it lacks.
    void ergaenzeAnteilszeitraeume();
    /// Uses of change dates that no partner holds any more (a partner was
    /// removed) are given back.
    void gibVerwaisteAnteilswechselFrei();
    /// The change date that the split at the end of a deviating agriculture
    /// and forestry year holds, when it starts a period that is no share
    /// change of its own; else an invalid date.
    zDate wechselDesWirtschaftsjahrsLF() const;
    /// The shares-per-period form for a deviating agriculture and forestry
    /// year (UpdateDependants).
    void richteWirtschaftsjahrLFEin();
};

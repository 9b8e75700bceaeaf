#pragma once
// Gef0004a_: one partner (Beteiligter) of the partnership, an entry of the
// partner list. It holds the partner's personal, address and tax data, the
// participation settings and key values, the share data of every share
// period, the amounts that the root's recalculation writes for the partner,
// the per-kind value slots that per-partner tables and older data use, the
// presence period, the computed overall share and three income lists.

#include "anteildaten.h"
#include "datenbase.h"
#include "einkbase.h"
#include "sarray.h"

#include <QHash>
#include <QString>
#include <QVector>

class Gef0004_;
class Gef0004b_;
class Gef_;

/// Host part of the partner record: the link to its entry and exit record.
class Gef0004a_U : public SteuerDatenBase {
public:
    Gef0004a_U() = default;
    Gef0004a_U(int a, int b, int c, int d) : SteuerDatenBase(a, b, c, d) {}
    Gef0004a_U& operator=(const Gef0004a_U& other);

    /// The partner's entry and exit record (class "Gef0004b_"); null until
    /// it is created. The record owns it as a child.
    DatenBase* Gef0004b_Ptr = nullptr;
};

/// Three 32-bit words of flags the root's result tables keep per partner.
struct Flags3 {
    quint32 wort[3] = {0, 0, 0};
};

class Gef0004a_ : public Gef0004a_U {
public:
    /// Form number of the partner record and of the partner list.
    static constexpr unsigned short FORMULARNUMMER = 15015;
    static constexpr unsigned short FORMULARNUMMER_LISTE = 15010;
    /// "No federal state".
    static constexpr int KEIN_BUNDESLAND = 17;
    /// Income lists, by their index in einkunftsListe().
    enum ListenIndex { LISTE_ABWEICHEND = 0, LISTE_REST = 1, LISTE_BERECHNET = 2 };

    Gef0004a_(int, int, int, int);
    ~Gef0004a_() override;

    // ---- data-object interface
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override;
    void Set_U() override;
    /// A new running number: the values the declaration keeps under the
    /// old one follow the partner (Gef0004_::folgeNummernwechseln).
    int postEditDB(const QString& name, const int& id) override;
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0004a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    QString getFormatString(const QString& varName, bool* handled = nullptr,
                            unsigned long* flags = nullptr) override;
    int initVars() override;
    void ioData(RS_Archive& ar) override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    static Gef0004a_* New() { return new Gef0004a_(4, 7, 1, 1); }

    /// Copies everything (the entry and exit record is shared, not duplicated).
    Gef0004a_& operator=(const Gef0004a_& other);
    /// The partner's master data only (see the comparison list in the source);
    /// share data, amounts and arrays do not count.
    bool operator==(const Gef0004a_& other) const;
    bool operator!=(const Gef0004a_& other) const { return !(*this == other); }

    // ---- income look-ups
    /// Manual-amount list: 1 and its amount when it holds the code, else 0
    /// and a zero amount. Code 0 is never found.
    int getBetragZuSchluessel(const unsigned int& code, EuroType& betrag) const;
    /// The same in the remainder-share list.
    int getBetragZuSchluessel2(const unsigned int& code, EuroType& betrag) const;
    /// The same in the computed-share list.
    int getBetragZuSchluessel3(const unsigned int& code, EuroType& betrag) const;
    /// Computed-share list, then remainder-share list, then manual-amount
    /// list: true with the first amount found, else false and zero.
    bool sucheBetragZuSchluessel(unsigned int code, EuroType* betrag) const;
    bool sucheBetragZuSchluessel(unsigned int code, EuroType& betrag) const
    {
        return sucheBetragZuSchluessel(code, &betrag);
    }
    /// Which partial-income values of a table code (kind × 100 + 10 × (t + 1)
    /// + (k + 1)) are non-zero: 32 the expenses slot, 1, 2 and 16 the slots
    /// k, k + 1 and k + 10 of the partial-income amounts.
    int getGefuellteWerte(const unsigned int& code) const;

    // ---- income lists
    /// Removes from all three lists the items whose code no longer occurs
    /// among the current items. The result is not used.
    int entferneVeralteteEinkuenfte(const QVector<Einkunft*>& aktuelle);
    /// The same operation under the name the root's distribution uses.
    int sammleEinkunftsEintraege(const QVector<Einkunft*>& aktuelle) { return entferneVeralteteEinkuenfte(aktuelle); }
    /// Whether any list holds items; `arten` gets one bit per income kind.
    bool hatEinkuenfte(unsigned int& arten) const;
    /// Removes a code from every non-empty list (the sum of the lists' results).
    int entferneEinkuenfte(const unsigned int& code);
    /// The list by ListenIndex (0 manual amounts, 1 remainder shares,
    /// 2 computed shares); index-guarded.
    CEinkunftDynList& einkunftsListe(int index);

    // ---- share data
    /// Sets the entry's present flag from the presence period and activity,
    /// stores a copy for a filled period and returns the flag.
    bool pruefeAnteilImZeitraum(const rsPeriod& zeitraum, AnteilDaten& daten);
    /// Merges the share period with the one that ends the day before it
    /// starts; the merged period carries the earlier period's data, or the
    /// later one's when the partner was present only in the later one.
    bool verbindeMitVorgaenger(const rsPeriod& zeitraum);
    /// The same operation under the name the partner list uses.
    bool fasseZeitraumZusammen(const rsPeriod& zeitraum) { return verbindeMitVorgaenger(zeitraum); }
    /// Present flag of every entry: period within the presence period and
    /// partner active. True when a flag changed.
    bool aktualisiereAnwesenheit();
    /// Every share period's data reset (distribution mode and present flag
    /// kept) and its kind set to "not yet filled in".
    void setzeAnteilsdatenZurueck();

    // ---- tax office
    /// gef4a_AnderesBundesland when the tax office lies in another state,
    /// else gef4a_Bundesland.
    int getBundeslandFuerFinanzamt() const;
    /// Sets number and name of the tax office from the host's list; office
    /// 0 or an unknown number clears both and gives false.
    bool setzeFinanzamt(int nummer);

    // ---- tree
    /// The partner list the record belongs to, or null.
    DatenBase* partnerListe() const;
    /// The partner list's profit period, or the calendar tax year without a
    /// list.
    rsPeriod gewinnermittlungsZeitraum() const;

    // ===== members, in declaration order =====================================
    bool gef4a_isAktiv = true;
    QString gef4a_Anrede;
    QString gef4a_Titel;
    QString gef4a_Namensbestandteil;
    QString gef4a_Name;
    zDate gef4a_Geburtsdatum;
    QString gef4a_Vorname;

    QString gef4a_NurStrasse;
    QString gef4a_HausnummerUndZusatz;
    QString gef4a_Hausnummer;
    QString gef4a_Hausnummerzusatz;
    QString gef4a_Adressergaenzung;
    QString gef4a_Strasse_Zusammengesetzt;
    QString gef4a_Plz;
    QString gef4a_PlzAlt;
    QString gef4a_Wohnort;
    int gef4a_Bundesland = KEIN_BUNDESLAND;
    int gef4a_BundeslandAlt = KEIN_BUNDESLAND;

    bool gef4a_WohntImAusland = false;
    QString gef4a_AuslandStrasse;
    QString gef4a_AuslandPostleitzahl;
    QString gef4a_AuslandWohnort;
    QString gef4a_Land;

    bool gef4a_istAnderesBundeslandFuerFinanzamt = false;
    int gef4a_AnderesBundesland = KEIN_BUNDESLAND;
    int gef4a_AnderesBundeslandAlt = KEIN_BUNDESLAND;
    QString gef4a_FA;
    QString gef4a_FAalt;
    int gef4a_FANr = 0;
    int gef4a_FANralt = 0;
    QString gef4a_Steuernummer;
    QString gef4a_IDNummer;

    unsigned int gef4a_BeiteiligungTyp = 0;
    unsigned int gef4a_EinkunftsartBetriebsvermoegen = 1;
    QString gef4a_Zeichnernummer;
    unsigned int gef4a_laufendeNummer = 0;
    bool gef4a_checkAndereNummer = false;
    int gef4a_SteuernummerOk = 0;
    int gef4a_FANrOk = 0;
    QString gef4a_ListBoxName;
    int gef4a_PrivatOderBetriebsvermoegen = 122;
    unsigned int gef4a_BetriebsTyp = 4;
    EuroType gef4a_Einlage;
    double gef4a_AnteilBeteiligung = 0.0;
    bool gef4a_istBeschraenktSteuerpflichtig = false;

    // Key values as entered (a key object of variant 0).
    double gef4a_Anteil = 0.0;
    EuroType gef4a_Gezeichnet;
    unsigned int gef4a_Zaehler = 0;
    unsigned int gef4a_Nenner = 0;
    EuroType gef4a_Eingezahlt;
    int gef4a_Aufteilungsart = AUFTEILUNG_KOEPFE;

    /// One entry per share period.
    AnteilDatenMap BeteiligterAnteil;

    // Second key set (a key object of variant 1).
    double gef4a_Anteil_SN = 0.0;
    EuroType gef4a_Gezeichnet_SN;
    unsigned int gef4a_Zaehler_SN = 0;
    unsigned int gef4a_Nenner_SN = 0;
    EuroType gef4a_Eingezahlt_SN;
    int gef4a_Aufteilungsart_SN = AUFTEILUNG_KOEPFE;

    // Written by the root's recalculation.
    EuroType LaufendeEinkuenfte;
    EuroType Verguetungen;
    EuroType Ergaenzungsbilanzen;
    EuroType Sondereinnahmen;
    EuroType Sonderwerbungskosten;
    EuroType ZuzurechnendeEinkuenfte;
    EuroType e_AnteilPar10f;

    // Per-kind blocks: rental and leasing, capital income, trade,
    // self-employment, agriculture and forestry, other income.
    // gef4a_FEVM4: the twelve places of the § 34a table per partner
    // (Gef0029_). Older data hand them on to the FE 4 record (0 profits, 1
    // sale gains, 9 withdrawals for inheritance tax; for agriculture also 3
    // and 4) and to the capital-account record (3 to 8); 2, 10 (the reason
    // of the subsequent taxation) and 11 have no successor.
    EuroType gef4a_LaufendeEinkuenfte_VV;
    EuroType gef4a_ZuzurechnendeEinkuenfte_VV;
    sarray<EuroType, 10> gef4a_Werbungskosten_VV;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_VV;
    sarray<EuroType, 10> gef4a_FEVM1_VV;
    sarray<EuroType, 10> gef4a_FEVM2_VV;
    sarray<EuroType, 10> gef4a_FEVM3_VV;
    sarray<EuroType, 12> gef4a_FEVM4_VV;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_VV;
    sarray<EuroType, 10> gef4a_FE51_VV;
    sarray<EuroType, 10> gef4a_FE52_VV;
    sarray<EuroType, 10> gef4a_FE53_VV;

    EuroType gef4a_LaufendeEinkuenfte_KV;
    EuroType gef4a_ZuzurechnendeEinkuenfte_KV;
    sarray<EuroType, 10> gef4a_Werbungskosten_KV;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_KV;
    /// Two rows of fifteen amounts, kept for storage and copying only.
    sarray<sarray<EuroType, 15>, 2> gef4a_SonderEA;
    sarray<EuroType, 10> gef4a_FEVM1_KV;
    sarray<EuroType, 10> gef4a_FEVM2_KV;
    sarray<EuroType, 10> gef4a_FEVM3_KV;
    sarray<EuroType, 12> gef4a_FEVM4_KV;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_KV;
    sarray<EuroType, 10> gef4a_FE51_KV;
    sarray<EuroType, 10> gef4a_FE52_KV;
    sarray<EuroType, 10> gef4a_FE53_KV;

    EuroType gef4a_LaufendeEinkuenfte_GE;
    EuroType gef4a_ZuzurechnendeEinkuenfte_GE;
    sarray<EuroType, 10> gef4a_Werbungskosten_GE;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_GE;
    sarray<EuroType, 10> gef4a_FEVM1_GE;
    sarray<EuroType, 10> gef4a_FEVM2_GE;
    sarray<EuroType, 10> gef4a_FEVM3_GE;
    sarray<EuroType, 12> gef4a_FEVM4_GE;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_GE;
    sarray<EuroType, 10> gef4a_FE51_GE;
    sarray<EuroType, 10> gef4a_FE52_GE;
    sarray<EuroType, 10> gef4a_FE53_GE;

    EuroType gef4a_LaufendeEinkuenfte_SE;
    EuroType gef4a_ZuzurechnendeEinkuenfte_SE;
    sarray<EuroType, 10> gef4a_Werbungskosten_FB;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_FB;
    sarray<EuroType, 10> gef4a_FEVM1_FB;
    sarray<EuroType, 10> gef4a_FEVM2_FB;
    sarray<EuroType, 10> gef4a_FEVM3_FB;
    sarray<EuroType, 12> gef4a_FEVM4_FB;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_FB;
    sarray<EuroType, 10> gef4a_FE51_FB;
    sarray<EuroType, 10> gef4a_FE52_FB;
    sarray<EuroType, 10> gef4a_FE53_FB;

    EuroType gef4a_LaufendeEinkuenfte_FW;
    EuroType gef4a_ZuzurechnendeEinkuenfte_FW;
    sarray<EuroType, 10> gef4a_Werbungskosten_LF;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_LF;
    sarray<EuroType, 10> gef4a_FEVM1_LF;
    sarray<EuroType, 10> gef4a_FEVM2_LF;
    sarray<EuroType, 10> gef4a_FEVM3_LF;
    sarray<EuroType, 12> gef4a_FEVM4_LF;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_LF;
    sarray<EuroType, 10> gef4a_FE51_LF;
    sarray<EuroType, 10> gef4a_FE52_LF;
    sarray<EuroType, 10> gef4a_FE53_LF;

    EuroType gef4a_LaufendeEinkuenfte_SONST;
    EuroType gef4a_ZuzurechnendeEinkuenfte_SONST;
    sarray<EuroType, 10> gef4a_Werbungskosten_SO;
    sarray<EuroType, 20> gef4a_AnteilHEVP8b_SO;
    sarray<EuroType, 10> gef4a_FEVM1_SO;
    sarray<EuroType, 10> gef4a_FEVM2_SO;
    sarray<EuroType, 10> gef4a_FEVM3_SO;
    sarray<EuroType, 12> gef4a_FEVM4_SO;
    sarray<zDate, 10> gef4a_ZeitpunktVerkaufAnteil_SO;
    sarray<EuroType, 10> gef4a_FE51_SO;
    sarray<EuroType, 10> gef4a_FE52_SO;
    sarray<EuroType, 10> gef4a_FE53_SO;

    /// The partner's time-weighted overall share, a fraction of 1.
    double Berechneter_Anteil = 0.0;
    /// The part of the profit period in which the partner is a partner.
    rsPeriod AnwesenheitsZeitraum;

    /// Amounts entered by hand per income code (stored).
    CEinkunftDynList Abweichender_Anteil_Liste;
    /// Shares of what remains of an item with hand amounts (stored).
    CEinkunftDynList Einkuenfte_Anteil_Liste;
    /// Computed shares of the items nobody fixed by hand (not stored).
    CEinkunftDynList Berechnete_Anteil_Liste;

    /// 1 when the previous-year takeover found the partner left the year before.
    int ausgeschiedenImVorjahr = 0;
    /// Load flag: 1 when the stored share data held no entry.
    int fehlerhafteAnteile = 0;

    // Working members, not stored.
    /// Flag words of the root's result tables.
    sarray<Flags3, 5> flags3;
    /// Numbers of the FE 1 and FE 2 pages that carry the partner's column.
    int seiteFE1 = 0;
    int seiteFE2 = 0;
    /// Set by the partner list's conversion: 1 when it converted the
    /// partner's entry and exit data.
    int konvertierungsMarke = 0;
    /// The running number under which the declaration's tables knew the
    /// partner when the partner list last looked (0: not yet). Neither
    /// stored nor copied: a copy is a partner of its own.
    unsigned int bekannteNummer = 0;

    // ===== kinds of the per-kind blocks ======================================
    /// Number of per-kind blocks.
    static constexpr int ANZAHL_ARTEN = 6;
    /// Array suffix of block i ("VV", "KV", "GE", "FB", "LF", "SO").
    static QString arraySuffix(int block);
    /// The block of an income kind (100 VV, 200 KV, 300 SO, 400 GE, 500 FB,
    /// 600 LF), -1 for any other.
    static int blockDerArt(unsigned int art);
    /// Suffix of the two totals of block i ("VV", "KV", "GE", "SE", "FW", "SONST").
    static QString summenSuffix(int block);

    /// The arrays of one per-kind block, by block index (0 = VV … 5 = SO).
    sarray<EuroType, 10>& werbungskosten(int block);
    sarray<EuroType, 20>& anteilHEVP8b(int block);
    /// familie 0..2: gef4a_FEVM1 .. FEVM3; 3..5: gef4a_FE51 .. FE53.
    sarray<EuroType, 10>& zehnerFamilie(int familie, int block);
    sarray<EuroType, 12>& fevm4(int block);
    sarray<zDate, 10>& zeitpunktVerkaufAnteil(int block);
    EuroType& laufendeEinkuenfte(int block);
    EuroType& zuzurechnendeEinkuenfte(int block);

private:
    /// Look-up index of one income list: code → first item with that code.
    /// It is built from a snapshot of the list's item vector, which shares
    /// the vector's storage: any change of the list detaches the list from
    /// the snapshot, so a changed list is recognised and indexed anew.
    struct EinkunftIndex {
        QVector<Einkunft*> stand;
        QHash<quint32, const Einkunft*> nachCode;
        bool gebaut = false;
    };
    /// The first item of list `index` with the code, or null.
    const Einkunft* findeEinkunft(int index, quint32 code) const;
    int sucheInListe(int index, const unsigned int& code, EuroType& betrag) const;
    const CEinkunftDynList& liste(int index) const;

    /// Previous-year takeover: only the period that ends last stays, for
    /// the root's profit period.
    void reduziereAufLetztenZeitraum();
    /// Older data kept the street with its house number in "gef4a_Strasse".
    void uebernehmeStrasseAlterDaten();

    mutable EinkunftIndex m_index[3];
};

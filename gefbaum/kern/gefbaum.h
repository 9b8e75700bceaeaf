#pragma once
// Gef_: the root of the declaration. It holds the top-level forms as child
// links, the partnership-wide settings the distribution needs, and the
// caches of income forms and income items.

#include "archive.h"
#include "datenbase.h"

#include <QList>
#include <QVector>

#include <memory>

class CEinkunftBasis;
class GefLadepruefung;
class Einkunft;
class Gef0004_;
class Gef0004a_;

class Gef_;

/// The items every income form publishes, for the host to read by name
/// ("VeroeffentlichteEinkuenfte"): a view of the forms' current items in the
/// order the root distributes them. It is never stored, as the items are
/// not: every recalculation publishes them anew. Its stream, as `io` writes
/// it: the number of forms, then per form its object path, class name,
/// variant and number of items, and per item code, caption, amount and
/// flag. Reading a stream changes nothing.
class GefVeroeffentlichteEinkuenfte : public GenericData {
public:
    explicit GefVeroeffentlichteEinkuenfte(Gef_& wurzel) : m_wurzel(&wurzel) {}
    GefVeroeffentlichteEinkuenfte(const GefVeroeffentlichteEinkuenfte&) = delete;
    GefVeroeffentlichteEinkuenfte& operator=(const GefVeroeffentlichteEinkuenfte&) = delete;

    /// Never written into a case file.
    bool isEmptyData() const override { return true; }
    void io(RS_Archive& ar) override;

private:
    Gef_* m_wurzel;
};

class Gef_ : public SteuerDatenBase {
public:
    Gef_(int, int, int, int);
    ~Gef_() override;

    unsigned short ID() const override { return 134; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    void Creat() override {}
    bool IstGleich(DatenBase* other) override;
    void UpdateAll(int mode) override;
    /// Takes the general settings of the general data, then recalculates.
    void Get_U(int = 0) override;
    /// The recalculation: the kind of declaration and the objects of the
    /// other kind, the profit period, the partners' shares, the distribution
    /// of every income item among the partners and their totals by kind.
    void Set_U() override;
    void UpdateDependants(int = 0) override;
    /// The declaration's form output: head values, the general pages and
    /// every form's output in the fixed order; always 0.
    int Formular(FormularType& form) override;
    /// The overview of the share distribution by share period.
    int Print(zPrintString& out) override;
    /// Whether time shares may be computed by whole months: 1 alone means
    /// yes; 2 (profit period), 4 (a partner's presence) and 8 (a share
    /// period's start) name the reasons against.
    int istZeitanteilBerechnungsArtUmschaltungErlaubt(const int& unused);
    /// The share periods follow a changed profit period: every partner keeps
    /// one share period, the new profit period, without entry or exit; the
    /// shares per share period go, and the next recalculation computes the
    /// shares anew.
    void folgeGewinnermittlungszeitraum(const rsPeriod& zeitraum);
    DatenBase* build() override { return new Gef_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int KopiereDatenBase(DatenBase*, DatenBase*, int) override { return 0; }
    void init() override;
    int UpdateAllBackground() override;
    void Kill() override;
    int initVars() override;
    /// The conversion while the root is loaded: the tax-office data of older
    /// files, the settings of the general data, the notice of faulty shares.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The conversion once the whole case is loaded: the partners who left
    /// in the previous year go, the change dates are counted, percentage
    /// shares are completed, everything is recalculated once and older
    /// per-partner values move into the per-partner tables. Always 0.
    int UpdateAfterLoading(unsigned long version) override;
    /// While a file of this data version loads that the load's checks found
    /// in order (its per-partner tables hold one row for each partner and
    /// nothing else): the partners' copies of the rows are taken as the
    /// file holds them, the load's recalculation bringing them in step.
    bool ladeOhneAbgleich() const;

    Gef_& operator=(const Gef_& other);

    // Settings (stored).
    int isEKDialog = 0;
    int isEHZDialog = 0;
    int UpdateEinkuenfte = 1;
    int UpdateEinkuenfteListe = 1;
    int GesellschaftsTyp = 1;
    int istAbweichendeAufteilung = 0;
    rsPeriod GewinnermittlungsZeitraum;
    zDate EndeGewinnermittlungszeitraumLF;
    int ZeitanteilBerechnungsArt = 1;
    bool VerteilungsArt = false;
    bool hatP15a = false;
    bool hatP15b = false;
    bool hatP15Abs4 = false;
    int anzBetOld = 0;
    int AnteilsNeuberechnung = 0;
    int istSonderfall_LundF = 0;
    bool gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = true;
    QList<quint32> Zeilenreferenzliste;

    // Caches (not stored, not shared by copies).
    QVector<Einkunft*>* Einkuenfteliste = nullptr;
    QList<CEinkunftBasis*>* Einkunftsformenliste = nullptr;
    /// The forms' current items as the host reads them (not stored).
    GefVeroeffentlichteEinkuenfte VeroeffentlichteEinkuenfte{*this};

    // ---- income caches
    /// Every income item of every income form, grouped by form in the order
    /// of the form list; rebuilt first when stale. Read in place: the items
    /// belong to the forms.
    QVector<Einkunft*>* getEinkuenfte();
    /// The existing income forms in their fixed order; rebuilt first when
    /// stale. Read in place.
    QList<CEinkunftBasis*>* getEinkuenfteListe();
    /// Marks the item cache stale.
    void setUpdateEinkuenfte();
    /// Marks both caches stale.
    void setUpdateAlleEinkuenfte();
    /// Every income form rebuilds its items.
    void updateAlleEinkuenfte();
    void erstelleEinkuenfteListe();
    void erstelleEinkuenfte();
    /// The income code of a deviating-distribution key (1 to 7 trade, 11 to
    /// 17 self-employment, 21 to 27 agriculture and forestry, 31 rental), or 0.
    static int getEinkunftsKennziffer(int schluessel);
    /// The partner's totals by income kind and overall total from its amounts
    /// for the given items (rental, capital with foreign income and
    /// creditable taxes, self-employment, trade, agriculture, other).
    /// `codesEindeutig`: no code occurs twice among the items, which lets a
    /// list that holds the items' codes in order be read by position.
    static void berechneSummenNachArten(Gef0004a_& beteiligter, const QVector<Einkunft*>& einkuenfte,
                                        bool codesEindeutig = false);

    // Child links, in the order of the variable table.
    DatenBase* Gef0001_Ptr = nullptr;
    DatenBase* Gef0002_Ptr = nullptr;
    DatenBase* Gef0004_Ptr = nullptr;
    DatenBase* Gef0005_Ptr = nullptr;
    DatenBase* Gef0006_Ptr = nullptr;
    DatenBase* Gef0006EU_Ptr = nullptr;
    DatenBase* Gef0008_Ptr = nullptr;
    DatenBase* Gef0009b_Ptr = nullptr;
    DatenBase* GefKv03_Ptr = nullptr;
    DatenBase* Gef0040_Ptr[3] = {nullptr, nullptr, nullptr};
    DatenBase* Gef0060_Ptr = nullptr;
    DatenBase* Gef0080_Ptr = nullptr;
    DatenBase* Gef0090_Ptr = nullptr;
    DatenBase* Gef0019_Ptr = nullptr;
    DatenBase* Gef0071_Ptr = nullptr;
    DatenBase* Ad0031_Ptr = nullptr;
    DatenBase* Ad0040_Ptr = nullptr;
    DatenBase* GefSa04_Ptr = nullptr;

private:
    /// The checks of the load against the partners, from the conversion to
    /// the end of the after-load pass (Gef_::ioUpdate, UpdateAfterLoading).
    std::shared_ptr<GefLadepruefung> m_ladepruefung;

    void freeCaches();
    /// Percentage shares of one share period that no longer add up to 100 %
    /// after an exit: the last partner gets what is missing, and is named.
    void repariereProzentanteile(Gef0004_& liste);
    /// The per-partner values of the intermediate objects of older data
    /// into the per-partner tables of the profit forms and of the rental
    /// income; the intermediate objects go.
    void uebernimmAlteTabellen(Gef0004_& liste);
    void newCaches();
};

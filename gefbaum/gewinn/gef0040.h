#pragma once
// Gef0040_: the node of one profit income kind (trade 400, agriculture and
// forestry 600, self-employment 500). It takes the current profit from the
// kind's profit-determination sub-form and the totals of its per-partner
// tables, computes the profit to be distributed and its split by and apart
// from the distribution key, hands its children their Varianten, publishes
// its amounts as income items and builds the partner rows of the
// per-partner tables beneath it.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "gefschaltteil.h"
#include "sarray.h"

class Gef_;

class Gef0040_U : public CEinkunftBasis {
public:
    Gef0040_U(int, int, int, int);
    ~Gef0040_U() override = default;

    /// Reserved for a later use; nothing calls it.
    virtual void reserviert(int) {}

    // Child links, in the order of the variable table. Children whose
    // classes do not exist in a case are simply absent (null).
    DatenBase* GefGe01_Ptr = nullptr;
    DatenBase* GefFb01_Ptr = nullptr;
    DatenBase* GefLf01_Ptr = nullptr;
    DatenBase* Gef0122_Ptr = nullptr;
    DatenBase* Gef0190_Ptr = nullptr;
    DatenBase* Gef0123_Ptr = nullptr;
    DatenBase* Gef0124_Ptr = nullptr;
    DatenBase* Gef0125_Ptr = nullptr;
    DatenBase* Gef0046_Ptr = nullptr;
    DatenBase* Gef0043_Ptr = nullptr;
    DatenBase* Gef0047_Ptr = nullptr;
    DatenBase* Gef0137_Ptr = nullptr;
    DatenBase* Gef0117_Ptr = nullptr;
    DatenBase* Gef0127_Ptr = nullptr;
    DatenBase* Eue0010_Ptr = nullptr;
    sarray<DatenBase*, 4> Gef0022_Ptr;
    sarray<DatenBase*, 2> Gef0024_Ptr;
    DatenBase* Gef0027_Ptr = nullptr;
    DatenBase* Gef0090_Ptr = nullptr;
    DatenBase* Gef0048_Ptr = nullptr;
    DatenBase* Gef0017_Ptr = nullptr;
};

class Gef0040_ : public Gef0040_U {
public:
    /// Form number, also the resource id of the dialog.
    static constexpr unsigned short FORMULARNUMMER = 15075;

    Gef0040_(int, int, int, int);
    ~Gef0040_() override;

    // ---- data-object interface
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override;
    /// The FE 1 pages of the kind, five partners to a page, then the form
    /// output of the tables beneath the node. 1 in the EST1D mode (nothing
    /// written), else 0.
    int Formular(FormularType& form) override;
    void Set_U() override;
    void Get_U(int = 0) override;
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0040_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    /// Agriculture offers no tables 3 and 4 of per-partner amounts: its
    /// tables 1 and 2 keep their second amounts where those would go. Of
    /// the three current-profit sub-forms each kind offers its own.
    bool bietetKindAn(const QString& link) const override;
    /// The link of the current-profit sub-form of a kind (400, 500, 600),
    /// null for any other variant.
    static const char* gewinnUnterformular(int variante);
    int postEditDB(const QString& name, const int& id) override;
    /// A part that a switch offers goes: its switch goes off.
    void kindEntfernt(DatenBase* kind) override;
    /// The parts its switches offer: the table of the profit apart from the
    /// key, the § 15a node, the FE 4 data and the interest barrier.
    static const GefSchaltteil<Gef0040_> SCHALTTEILE[4];
    /// The node's amounts as income items of its kind.
    void updateEinkuenfte() override;
    /// The codes of the amounts a kind's node publishes from its item tables
    /// (600 agriculture, 500 self-employment, 400 trade; none for another
    /// variant), in table order; its headings and total carry no amount.
    static QVector<unsigned> postenKennziffern(int variante);
    /// The codes the kind's FE 1 and FE 2 pages read from the partners
    /// (form/formgewinn.cpp), in the writer's order.
    static QVector<unsigned> formularKennziffern(int variante);
    /// The deviating tables of the node and its sub-forms, each with the
    /// item whose amount it splits.
    void tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    Gef0040_& operator=(const Gef0040_& other);

    /// The members with their roles in Clear, IstGleich and copy.

    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0040_>& mitglieder();

    /// Builds the partner rows of the per-partner table asked for by the
    /// request code `was` (`arg` is passed on as the direction). Always 0.
    int createTableEntrys(int const& was, int const& arg);
    /// After loading: the per-partner profit breakdowns under the node's
    /// Gef0046_ where partners hold values for them. 1 when children were
    /// set up, else 0.
    int createGef0024Childs(int unused);

    /// The node's Variante; from the host when still 0.
    int variante();

    // ===== values, in the order of the variable table ======================
    EuroType gef40_lfd_gewinn;
    EuroType gef40_verguetungen;
    EuroType gef40_zu_verteilender_gewinn;
    EuroType gef40_gewinn_nach_schluessel;
    bool gef40_man_gewinn_nach_schluessel = false;
    EuroType gef40_gewinn_nicht_nach_schluessel;
    EuroType gef40_gewinn_ergaenzungsbilanz;
    EuroType gef40_zwischensumme;
    EuroType gef40_sondereinnahmen;
    EuroType gef40_sonderausgaben;
    EuroType gef40_zuzurechnende_lfd_einnahmen;
    EuroType gef40_nach_HEV_P8b;
    bool gef40_hat_Anganben_FE4 = false;
    int gef40_NachversteurungsArt = 0;
    bool gef40_hat_Zinsschranke = false;
    EuroType gef40_verguetungen2;
    EuroType gef40_nach_HEV_P8b_davon_steuerfrei;
    EuroType gef40_korrekturbetragP15a;
    EuroType gef40_korrekturbetragP15b;
    EuroType gef40_korrekturbetragP15Abs4;
    EuroType gef40_veraeusserungsgewinn;
    bool gef40_hat_P15a = false;
    bool gef40_hat_korrekturbetragP15a = false;
    bool gef40_hat_korrekturbetragP15b = false;
    bool gef40_hat_korrekturbetragP15Abs4 = false;
    int vari = 0;
    EuroType form_gef40_zwischensumme;
    int form_gef40_FormArtNr = 0;
    EuroType gef40_gewinn_aus_STJAHRMINUS1;
    EuroType gef40_gewinn_aus_STJAHR;

private:
    Gef_* wurzel() const;
};

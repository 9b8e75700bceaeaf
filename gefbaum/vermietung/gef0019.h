#pragma once
// Gef0019_: the partnership's income from letting and leasing. The surplus
// comes from the parts form Gef0020_; the form splits it into the part
// distributed by the key and the part distributed otherwise (per partner in
// Gef0190_), takes the totals of the supplementary balance sheets, special
// income and special expenses from its time-share tables, and publishes its
// amounts as income items of kind 1 (and the § 10f deduction of the
// owner-occupied home). It lays the partner rows of the tables and record
// lists beneath it.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "gefsatzliste.h"
#include "gefschaltteil.h"
#include "sarray.h"

class Gef0019_U : public CEinkunftBasis {
public:
    Gef0019_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}
    ~Gef0019_U() override = default;

    DatenBase* Gef0020_Ptr = nullptr;
    DatenBase* Gef0190_Ptr = nullptr;
    DatenBase* Gef0123_Ptr = nullptr;
    DatenBase* Gef0124_Ptr = nullptr;
    DatenBase* Gef0125_Ptr = nullptr;
    DatenBase* Gef0047_Ptr = nullptr;
    DatenBase* Gef0117_Ptr = nullptr;
    DatenBase* Gef0127_Ptr = nullptr;
    sarray<DatenBase*, 4> Gef0022_Ptr{};
    DatenBase* Gef0027_Ptr = nullptr;
    DatenBase* Gef0090_Ptr = nullptr;
};

class Gef0019_ : public Gef0019_U, public GefVermietungsZeilen {
public:
    static constexpr unsigned short FORMULARNUMMER = GefVermietungsZeilen::FORMULARNUMMER;
    static constexpr int VARIANTE = 100;

    Gef0019_(int, int, int, int);
    ~Gef0019_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Every amount and flag 0; the children stay.
    int Clear(int mode) override;
    /// Surplus, part by key, current income and the subtotal. Always 0.
    int Rechnung(int = 0) override;
    /// The children's variants: the deviating table 131, the time-share
    /// tables 1002, 10033, 10043, the amount tables 1001 to 1004, the
    /// record lists 100.
    void Set_U() override;
    /// The surplus, the creditable taxes of participations and the tables'
    /// totals; a missing table leaves its value as it is.
    void Get_U(int = 0) override;
    void ClearAll(int mode) override { DatenBase::ClearAll(mode); }
    bool IstGleich(DatenBase* other) override;
    /// Keeps the creditable-taxes form in existence while such taxes are
    /// positive, and recalculates it.
    void UpdateDependants(int = 0) override;
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0019_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    /// The letting form's tables are labelled in its words
    /// (Sonderwerbungskosten, Überschuss): "VV".
    QString textArt() const override { return QStringLiteral("VV"); }
    void updateEinkuenfte() override;
    /// The surplus distributed otherwise than by the key, with its table.
    void tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen) override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// A part that a switch offers goes: its switch goes off.
    void kindEntfernt(DatenBase* kind) override;
    /// A switch set off (also without the dialog) takes its parts with it.
    int postEditDB(const QString& name, const int& id) override;
    /// The parts its switches offer: the table of the surplus apart from
    /// the key and the § 15a node.
    static const GefSchaltteil<Gef0019_> SCHALTTEILE[2];
    /// The rental pages of FE 1 and the § 34 pages of FE 2, then the
    /// children's output. Always 0.
    int Formular(FormularType& form) override;

    /// Lays the rows of the table or record list with the request code
    /// `was`; `arg` is the sign of the table sync. Always 0.
    int getAnteilsSpalten(int const& was, int const& arg) override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0019_>& mitglieder();

    EuroType gef19_einkuenfte;
    EuroType gef19_ueberschuss;
    EuroType gef19_schluesselwert;
    bool gef19_man_verteilen = false;
    EuroType gef19_einkuenfte_abweichend;
    EuroType gef19_gewinn_ergaenzungsbilanz;
    EuroType gef19_sondereinnahmen;
    EuroType gef19_sonderwerbungskosten;
    EuroType gef19_lfd_einkuenfte;
    EuroType gef19_korrekturbetragP15a;
    EuroType gef19_korrekturbetragP15b;
    EuroType gef19_korrekturbetragP15Abs4;
    bool gef19_hat_P15a = false;
    bool gef19_hat_korrekturbetragP15a = false;
    bool gef19_hat_korrekturbetragP15b = false;
    bool gef19_hat_korrekturbetragP15Abs4 = false;
    EuroType gef19_Kapitalertragsteuer;
    EuroType gef19_Kirchen2KapESt;
    EuroType gef19_auslQSteuerZiv;
    EuroType gef19_Solidaritaetszuschlag;
    EuroType gef19_Spenden_Steuerbeguenstigt;
    EuroType gef19_Spenden_Politisch;
    EuroType gef19_Spenden_Waehlerv;
    int vari = 0;
    EuroType gef19_zwisum_einkuenfte;
    int form_gef19_FormArtNr = 0;
};

#pragma once
// The capital income of the partnership.
//
// GefKv03_ is the capital-income list held by the root: its entries are the
// capital-income sources (GefKv03a_, one per bank, fund or other payer). A
// source's amounts are entered in its four category objects (GefKv11_ to
// GefKv14_, each amount in a per-partner distribution table); the source
// copies them into fields of its own, and the list adds the sources up into
// one total per line of the FE-KAP pages and into section totals, and
// publishes the line totals as capital-income items for the distribution
// among the partners. GefKv03a6_ is a second view of a source that holds the
// data of a family foundation whose income the source carries.

#include "arraydlist.h"
#include "einkbase.h"
#include "sarray.h"
#include "sicht.h"

#include <QString>

/// The list class of the sources.
class GefKv03a_Array : public ArrayDlist_U {
public:
    explicit GefKv03a_Array(DatenBase* holder = nullptr);
};

/// Host part of the list: the list of sources.
class GefKv03_U : public CEinkunftBasis {
public:
    GefKv03_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}

    /// An empty list when there is none.
    void Creat() override;
    /// Deletes the list.
    void Kill() override;
    ArrayDlist_U* GetListBoxArray() override { return GefKv03a_Arr; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &GefKv03a_Arr; }

    ArrayDlist_U* GefKv03a_Arr = nullptr;
};

class GefKv03_ : public GefKv03_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15275;

    GefKv03_(int, int, int, int);
    ~GefKv03_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Every source gets the variant 200.
    void Set_U() override;
    /// The line and section totals over the sources.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override { return isEqualVar(other); }
    DatenBase* build() override { return new GefKv03_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// The capital-income items from the totals of the last Get_U.
    void updateEinkuenfte() override;
    /// Each source's distribution tables, each with the item its amount
    /// goes into.
    void tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen) override;
    /// The FE-KAP pages (form/formkap).
    int Formular(FormularType& form) override;

    /// Corrected total k when it is not zero, else the certificate total k.
    EuroType v(int k) const;

    sarray<EuroType, 7> gefkv03_KEmitSteuer;
    sarray<EuroType, 7> gefkv03_KEmitSteuerKB;
    sarray<int, 7> gefkv03_korrigierterBertrag;
    sarray<EuroType, 7> gefkv03_KEVerteilung;
    sarray<EuroType, 9> gefkv03_KEohneSteuer;
    sarray<QString, 3> gefkv03_KEohneSteuerTxt;
    sarray<EuroType, 5> gefkv03_KEtarifSteuer;
    sarray<EuroType, 10> gefkv03_KESteuerAnteil;
    sarray<EuroType, 5> gefkv03_Familienstiftung;
    QString gefkv03_Text;
    QString gefkv03_Finanzamt;
    QString gefkv03_Steuernummer;
    QString gefkv03_Bezeichnung;
    EuroType EinkuenfteKV;
    EuroType EinkuenfteKVohneSteuer;
    EuroType EinkuenfteKVTarif;
    EuroType Steuerabzug;
    EuroType Steueranrechnung;
    EuroType SteuerZIV;
    EuroType Familienstiftung;
    unsigned int form_gefkv3_FormArtNr = 0;
};

/// One capital-income item of the list's totals, in the order they are
/// published; a group header has no amount (the kind node publishes it).
struct GefKapitalPosten {
    enum Quelle { Kopf, Verteilung, OhneSteuer, Tarif, Steuer, Familienstiftung };
    unsigned code;
    const char* text; ///< UTF-8
    int flag;
    Quelle quelle;
    /// The element of the list's array the amount is in.
    int element;

    EuroType betrag(const GefKv03_& liste) const;
};

/// The capital-income items with their group headers, in order.
const QVector<GefKapitalPosten>& gefKapitalPosten();

/// Rebuilds the income items of `form` from the totals of `liste`: every
/// item whose amount is not zero and, when one was, the closing item; with
/// `mitKoepfen` each group header before its items. Without a list the form
/// has no items.
void veroeffentlicheKapitalPosten(CEinkunftBasis& form, const GefKv03_* liste, bool mitKoepfen);

/// Host part of a source: its four categories.
class GefKv03a_U : public SteuerDatenBase {
public:
    GefKv03a_U(int a, int b, int c, int d) : SteuerDatenBase(a, b, c, d) {}

    DatenBase* GefKv11_Ptr = nullptr;
    DatenBase* GefKv12_Ptr = nullptr;
    DatenBase* GefKv13_Ptr = nullptr;
    DatenBase* GefKv14_Ptr = nullptr;
};

class GefKv03a_ : public GefKv03a_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15280;
    /// The view number of the family-foundation view.
    static constexpr unsigned int SICHT = 15306;

    GefKv03a_(int, int, int, int);
    ~GefKv03a_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The variant fix-up; 1.
    int Rechnung(int = 0) override;
    /// Every category gets the variant 200.
    void Set_U() override;
    /// The categories' amounts into the source's fields.
    void Get_U(int = 0) override;
    /// A category goes by an edit: the source's fields of that category go
    /// with it (the source's dialog shows them but takes no entry).
    void kindEntfernt(DatenBase* kind) override;
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new GefKv03a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    void init() override;
    int initForNaviTree() override;
    rsWhisperList getWhisperList(const QString& varName) override;
    int initVars() override;
    /// Data older than 57337 get the variant; data older than 57083 kept
    /// their amounts in the source: they move into the categories' tables.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// "LB(n)" with the unique list number of the source (of the view's
    /// source for a view).
    QString getLbText();
    /// The category of the class name ("GefKv11_") or null.
    DatenBase* kategorie(int k) const;

    QString gefkv3a_Bezeichnung;
    // GefKv11_: per category the certificate amount, the flag, the corrected
    // amount and the amount distributed; the saver's allowance, the text.
    EuroType stb[5];
    bool abweichend[5] = {};
    EuroType kb[5];
    EuroType verteilung[5];
    EuroType gefkv3a_Sparerpauschbetrag;
    QString gefkv3a_Erlaeuterung;
    // GefKv12_: the seven amounts and the selling partner's three texts.
    EuroType keinStabzug[7];
    QString veraeusserung[3];
    // GefKv13_: the three amounts.
    EuroType tarif[3];
    // GefKv14_: the nine tax amounts and the ZIV amount.
    EuroType steuer[9];
    EuroType gefkv3a_ZIV;
    // The family foundation (shown by the view).
    QString gefkv3a_FamStiftBezeichnung;
    QString gefkv3a_Finanzamt;
    QString gefkv3a_Steuernummer;
    EuroType gefkv3a_EinkuenfteNichtEKS;
    EuroType gefkv3a_anzAuslSteur;
    EuroType gefkv3a_EinkuenfteMitEKS;
    int vari = 0;
    DatenBase* GefKv03a6_Ptr = nullptr;

private:
    void lassNummerieren();
    /// Moves one section of older data into the tables of its category.
    void uebernehmeAbschnitt(int kategorie, const EuroType* a, int n, const bool* f, const EuroType* b);
};

/// The family-foundation view of a source.
class GefKv03a6_ : public GefKv03a_ {
public:
    GefKv03a6_(int, int, int, int);
    ~GefKv03a6_() override;

    bool IstGleich(DatenBase* other) override { return GefKv03a_::IstGleich(other); }
    DatenBase* build() override { return new GefKv03a6_(4, 7, 1, 1); }
    void copyToParent(DatenBase* target, DatenBase* source) override { copy(target, source); }
    void io(RS_Archive& ar) override { DatenBase::io(ar); }
    implViewPtr(GefKv03a_, GefKv03a6_, GefKv03a_::SICHT)
};

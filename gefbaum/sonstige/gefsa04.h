#pragma once
// GefSa04_: the pensions and permanent burdens that the partnership pays. It
// holds the list of its entries (GefSa04a_), totals their pension and
// permanent-burden amounts and keeps the summary shown on the form's
// button. It publishes no income items: each entry splits its amount among
// the partners through its own distribution table, and the form output
// reads the partners' values from there (FE 3).

#include "arraydlist.h"
#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"

/// The list class of the entries.
class GefSa04a_Array : public ArrayDlist_U {
public:
    explicit GefSa04a_Array(DatenBase* holder = nullptr);
    ~GefSa04a_Array() override = default;
};

/// Host part of the form: the entry list.
class GefSa04_U : public CEinkunftBasis {
public:
    GefSa04_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}
    ~GefSa04_U() override = default;

    /// Creates an empty entry list when there is none.
    void Creat() override;
    ArrayDlist_U* GetListBoxArray() override { return GefSa04a_Arr; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &GefSa04a_Arr; }
    /// Deletes the entry list.
    void Kill() override;

    ArrayDlist_U* GefSa04a_Arr = nullptr;
};

class GefSa04_ : public GefSa04_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15315;
    /// The area number of pensions, the variant of every entry.
    static constexpr unsigned BEREICH_RE = 1100;

    GefSa04_(int, int, int, int);
    ~GefSa04_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The summary text; always 1.
    int Rechnung(int = 0) override;
    /// Every entry gets the area number as its variant.
    void Set_U() override;
    /// The totals of the entries' pension and permanent-burden amounts.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new GefSa04_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The form never has income items.
    void updateEinkuenfte() override {}
    int initVars() override;
    /// Data older than 57084: the entries of the kind that no longer exists
    /// (3) are removed.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The deductible amounts on the FE 3 pages: the total in the
    /// partnership's column of page 1, each active partner's share of all
    /// entries in his column, five to a page. Always 0.
    int Formular(FormularType& form) override;

    /// The summary's fixed text, evaluated by the host when it shows it.
    static QString summenText();

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<GefSa04_>& mitglieder();

    EuroType gefsa4_Renten;
    EuroType gefsa4_DauerndeLasten;
    QString sum_text;
};

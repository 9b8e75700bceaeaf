#pragma once
// Gef0020_: the parts of the partnership's rental income. Four parts come
// from the host's objects of the case (built-on properties Vv0001_, income
// shares from participations Kv0055_, undeveloped land and subletting
// Vv0070_) and from the owner-occupied home Gef0015_; their sum is the
// surplus of the rental form. The income under § 34 (2) is entered here and
// published by the rental form apart from the surplus.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"

class Gef0020_U : public CEinkunftBasis {
public:
    Gef0020_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}
    ~Gef0020_U() override = default;

    DatenBase* Vv0001_Ptr = nullptr;
    DatenBase* Gef0015_Ptr = nullptr;
    DatenBase* Kv0055_Ptr = nullptr;
    DatenBase* Vv0070_Ptr = nullptr;
};

class Gef0020_ : public Gef0020_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15050;

    Gef0020_(int, int, int, int);
    ~Gef0020_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// All seven amounts 0; the children stay.
    int Clear(int mode) override;
    /// The total of the five parts (the § 34 income is not a part). Always 0.
    int Rechnung(int = 0) override;
    /// The parts from the children; a missing child leaves its amounts as
    /// they are.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0020_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The rental form publishes the parts' amounts: nothing here.
    void updateEinkuenfte() override {}
    int initVars() override;
    /// A previous-year takeover drops the properties taken over, and the
    /// properties' object when none is left.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The § 10f pages of FE 3. Always 0.
    int Formular(FormularType& form) override;

    /// The § 10f amount of the owner-occupied home, 0 without it.
    EuroType abzugP10f() const;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0020_>& mitglieder();

    EuroType gef20_einkuenfte_bebaut;
    EuroType gef20_einkuenfte_selbst;
    EuroType gef20_einkuenfte_anteil;
    EuroType gef20_einkuenfte_unbebaut;
    EuroType gef20_einkuenfte_untervermietung;
    EuroType gef20_Insgesamt;
    EuroType gef20_einkuenfte_p34;
};

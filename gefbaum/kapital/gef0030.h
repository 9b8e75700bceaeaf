#pragma once
// Gef0030_: an income form of the kind capital income that takes its totals
// from a capital-income list and publishes the list's capital-income items
// under group headers. It is registered by name but linked by no form of
// the declaration: an instance exists only when the host builds the class,
// and the root does not distribute its items.

#include "einkbase.h"
#include "euro.h"

class Gef0030_U : public CEinkunftBasis {
public:
    Gef0030_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}

    DatenBase* GefKv03_Ptr = nullptr;
    DatenBase* Gef0027_Ptr = nullptr;
};

class Gef0030_ : public Gef0030_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15060;

    Gef0030_(int, int, int, int);
    ~Gef0030_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The five amounts 0 and the flag false (the host's Clear is not run).
    int Clear(int mode) override;
    /// The flag false; 0.
    int Rechnung(int = 0) override;
    /// The section 15a node gets the capital-income kind.
    void Set_U() override;
    /// The totals of the linked list; without it the values stay.
    void Get_U(int = 0) override;
    void Creat() override {}
    /// Equal income from capital.
    bool IstGleich(DatenBase* other) override;
    bool ParentUpdateAllowed() override { return false; }
    DatenBase* build() override { return new Gef0030_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int UpdateAfterLoading(unsigned long) override { return 0; }
    int initVars() override;
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override {}
    /// Writes no page; 1.
    int Formular(FormularType&) override { return 1; }
    void updateEinkuenfte() override;

    EuroType gef30_EinkuenfteKV;
    bool gef30_hat_P15a = false;
    EuroType Steuerabzug;
    EuroType Steueranrechnung;
    EuroType SteuerZIV;
    EuroType Familienstiftung;
};

#pragma once
// Gef0015_: the partnership's owner-occupied home, two amounts taken from
// the host's home object Fw0001_ (through its central object): the income
// from the home counted as rental income, which the rental parts take in,
// and the § 10f deduction, which the rental form publishes.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"

class Gef0015_U : public CEinkunftBasis {
public:
    Gef0015_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}
    ~Gef0015_U() override = default;

    DatenBase* Fw0001_Ptr = nullptr;
};

class Gef0015_ : public Gef0015_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15135;

    Gef0015_(int, int, int, int);
    ~Gef0015_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Both amounts 0.
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    /// The two amounts from the home's central object; both 0 while the home
    /// has none; as loaded (or entered) without a home object.
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0015_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The rental form publishes the § 10f amount: nothing here.
    void updateEinkuenfte() override {}
    int initVars() override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0015_>& mitglieder();

    EuroType gef15_einkuenfte_VVSW;
    EuroType gef15_P10f;
};

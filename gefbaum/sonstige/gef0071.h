#pragma once
// Gef0071_: the partnership's other income: gains from private sales
// transactions and income from other services. The two totals come from
// the host's forms Spe0000_ and Le0001_, its children; the form publishes
// them as income items of kind 7 and fills the partner columns of FE 2.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"

class Gef0071_U : public CEinkunftBasis {
public:
    Gef0071_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d) {}
    ~Gef0071_U() override = default;

    DatenBase* Spe0000_Ptr = nullptr;
    DatenBase* Le0001_Ptr = nullptr;
};

class Gef0071_ : public Gef0071_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15240;

    Gef0071_(int, int, int, int);
    ~Gef0071_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Both amounts 0; the children stay.
    int Clear(int mode) override;
    /// The two totals from the children (0 for a missing one).
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0071_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The amounts that are not 0, then the kind's total line.
    void updateEinkuenfte() override;
    int initVars() override;
    /// The FE 2 pages, five partners to a page from the FE 2 counter on,
    /// then the children's output. Always 0.
    int Formular(FormularType& form) override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0071_>& mitglieder();

    EuroType gef71_privateVeraeusserungsgewinne;
    EuroType gef71_SonstigeLeistungen;
};

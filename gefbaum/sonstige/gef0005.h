#pragma once
// Gef0005_: the taxes withheld at source that the partners may credit:
// capital-income tax, solidarity surcharge, church tax on the capital-income
// tax and the foreign withholding tax under the interest-information
// regulation. The user enters them in a table of four amount columns and a
// text column, plus one further amount per tax; the form publishes the four
// creditable totals as income items of kind 8 and adds them to the FE-KAP
// pages and to KAP_02.

#include "einkbase.h"
#include "euro.h"
#include "sarray.h"
#include "tabliste.h"

class Gef0005_ : public CEinkunftBasis {
public:
    static constexpr unsigned short FORMULARNUMMER = 15025;
    /// The flag of the creditable-tax items: left out of the partner's
    /// kind total (bit 1), and bit 32, which the distribution does not read.
    static constexpr int FLAG_STEUER = 33;

    Gef0005_(int, int, int, int);
    ~Gef0005_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The values reset and the table built anew with its column sums.
    int Clear(int mode) override;
    /// The column sums and the creditable totals. Always 0.
    int Rechnung(int = 0) override;
    /// Nothing: the amounts are the form's own.
    void Get_U(int = 0) override {}
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0005_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The creditable totals that are not 0, then the kind's total line.
    void updateEinkuenfte() override;
    int initVars() override;
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override {}
    /// Adds to the FE-KAP pages from page 1 and to KAP_02. 1 when it ran or
    /// in the EST1D mode (nothing written), 0 without a partner list.
    int Formular(FormularType& form) override;

    /// Index 1 capital-income tax, 2 solidarity surcharge, 3 church tax, 4
    /// foreign withholding tax; 0 is not computed.
    sarray<EuroType, 5> gef5_anrechenbar;
    /// Columns: 0 capital-income tax, 1 church tax, 2 foreign withholding
    /// tax, 3 solidarity surcharge, 4 a text.
    TabListeSum gef5_tabellenDaten;
    EuroType gef5_Kapi;
    EuroType gef5_Kir2Kap;
    EuroType gef5_Soli;
    EuroType gef5_ZIVQSt;
    EuroType gef5_Kapitalertragsteuer;
    EuroType gef5_KirchensteuerZurKapitalertragsteuer;
    EuroType gef5_auslQSteuerZiv;
    EuroType gef5_Solidaritaetszuschlag;
};

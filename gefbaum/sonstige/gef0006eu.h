#pragma once
// Gef0006EU_: the donations that go onto the EST1D_02 page in the EST1D
// mode. For four kinds of donation it takes the total and the transmitted
// part from the host's donation forms (Sa0016_, one per kind); the user
// enters the parts given within other EU states and the total of revenues,
// wages and salaries. Nothing is distributed among the partners.

#include "einkbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "sarray.h"

class Gef0006EU_U : public CEinkunftBasis {
public:
    Gef0006EU_U(int a, int b, int c, int d);
    ~Gef0006EU_U() override = default;

    sarray<DatenBase*, 4> Sa0016_Ptr;
};

class Gef0006EU_ : public Gef0006EU_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15032;

    Gef0006EU_(int, int, int, int);
    ~Gef0006EU_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The eleven amounts 0; the links stay.
    int Clear(int mode) override;
    /// The four kinds' totals and transmitted parts from the host's forms
    /// (0 for a missing one).
    void Get_U(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0006EU_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The form publishes no items.
    void updateEinkuenfte() override;
    int initVars() override;
    /// Data older than 57594: the four kinds' totals are taken anew.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The donation block of EST1D_02 in the EST1D mode. Always 1.
    int Formular(FormularType& form) override;
    /// Each of the four donation forms, the first one (instance 0) too.
    bool bietetKindAn(const QString& link) const override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0006EU_>& mitglieder();

    /// The amounts in the order of the page's donation block.
    static constexpr int ANZAHL = 11;
    EuroType* betraegeInSeitenfolge(int i);

    EuroType gef6EU_FoerderungSteuerZweck;
    EuroType gef6EU_FoerderungSteuerZweckUebermittelt;
    EuroType gef6EU_FoerderungSteuerZweckDavonEUAusland;
    EuroType gef6EU_politParteien;
    EuroType gef6EU_politParteienUebermittelt;
    EuroType gef6EU_unabhWaehlervereine;
    EuroType gef6EU_unabhWaehlervereineUebermittelt;
    EuroType gef6EU_Vermoegensstock;
    EuroType gef6EU_VermoegensstockUebermittelt;
    EuroType gef6EU_VermoegensstockDavonEUAusland;
    EuroType gef6EU_SummegesUE;

private:
    EuroType* gesamt(int kind);
    EuroType* uebermittelt(int kind);
};

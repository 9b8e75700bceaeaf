#pragma once
// Gef0047_: the further findings of an income form, five rows of text,
// amount and print mark (rows 0 to 2 entered); the owner publishes them as
// income items. Gef0049_: the figures of a profit income kind that operates
// merchant ships under § 5a EStG, a plain record of entered amounts.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "sarray.h"

class Gef0047_ : public SteuerDatenBase {
public:
    static constexpr unsigned short FORMULARNUMMER = 15093;

    Gef0047_(int, int, int, int);
    ~Gef0047_() override;
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// A row without a text has no amount and is not printed; a row with a
    /// text is. Always 0.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0047_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// A previous-year takeover moves the two debt-interest amounts an
    /// earlier year kept here into the general data.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0047_>& mitglieder();

    sarray<QString, 5> gef47_weitereFeststellungenText;
    sarray<EuroType, 5> gef47_weitereFeststellungenBetrag;
    sarray<bool, 5> gef47_weitereFeststellungenDrucken;
};

class Gef0049_ : public SteuerDatenBase {
public:
    static constexpr unsigned short FORMULARNUMMER = 15098;

    Gef0049_(int, int, int, int);
    ~Gef0049_() override;
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 0; }
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0049_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    EuroType gef49_GewinnP4aA1;
    EuroType gef49_VerguetungP5aA4aS3;
    EuroType gef49_Bereederungsentgeld;
    EuroType gef49_SonstHinzurechnung;
    EuroType gef49_laufenderGewinn;
    EuroType gef49_HinzurechnungenP5aA45;
    EuroType gef49_Veraeusserungsgewinn;

private:
    static const std::initializer_list<EuroType Gef0049_::*>& betraege();
};

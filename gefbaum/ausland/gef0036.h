#pragma once
// Gef0036_: the list of amounts added to the income under the foreign-tax
// law, and Gef0036a_: one addition with its state, the tax office and tax
// number concerned and the foreign taxes creditable under section 12 (1)
// and (3) of that law.

#include "euro.h"
#include "gefausland.h"

class RS_Archive;

class Gef0036a_Array : public ArrayDlist_U {
public:
    explicit Gef0036a_Array(DatenBase* holder = nullptr) : ArrayDlist_U(QStringLiteral("Gef0036a_"), holder) {}
};

class Gef0036_U : public GefAuslandListe {
protected:
    using GefAuslandListe::GefAuslandListe;
};

class Gef0036_ : public Gef0036_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15140;

    Gef0036_(int, int, int, int);
    ~Gef0036_() override = default;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The three sums over the additions.
    void Get_U(int = 0) override;
    /// Equal when the three sums are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0036_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    ArrayDlist_U*& Gef0036a_Arr = m_eintraege;
    EuroType gef36_SummeHinzurechnungsbetrag;
    EuroType gef36_SummeAnzurechnAuslSteuerP12A1;
    EuroType gef36_SummeAnzurechnAuslSteuerP12A3;
};

class Gef0036a_ : public GefAuslandEintrag {
public:
    static constexpr unsigned short FORMULARNUMMER = 15142;

    Gef0036a_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Empty texts, zero amounts, a state from the list.
    int Clear(int mode) override;
    /// The list text. Always 0.
    int Rechnung(int = 0) override;
    /// Equal when every value but the list text is equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0036a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The tax offices for the tax office, nothing for any other field.
    rsWhisperList getWhisperList(const QString& varName) override;
    int initVars() override;
    /// The state of older data.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    GefHerkunft herkunft() const { return {gef36a_HerkunftTyp, gef36a_Staat, gef36a_AndererStaat, nullptr}; }

    int gef36a_HerkunftTyp = HERKUNFT_STAAT;
    QString gef36a_Staat;
    QString gef36a_AndererStaat;
    QString gef36a_EKArt;
    EuroType gef36a_Hinzurechnungsbetrag;
    QString gef36a_Finanzamt;
    QString gef36a_Steuernummer;
    EuroType gef36a_anzAuslSteuernP12A1;
    EuroType gef36a_anzAuslSteuernP12A3;
    QString gef36a_LBText;
};

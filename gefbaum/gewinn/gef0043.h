#pragma once
// The sub-forms of a profit income kind for the amounts beside its current
// profit. Each holds up to ten per-partner distribution tables, the first of
// them distributing one of its amounts each, and lays their partner rows:
// - Gef0043_: the trade-tax base amounts, the controlled company, the
//   tariff-favoured income and the totals of its sub-forms (sale gains,
//   merchant shipping; it also holds the further findings);
// - Gef0044_: the sale and cessation gains, with their partial-income
//   amounts and the balance-sheet values per partner;
// - Gef0045_: the further findings (§ 6b, reserves, animal breeding, REIT,
//   capital account, ten free findings).

#include "gefmitglieder.h"
#include "gefunterform.h"

class Gef0043_U : public GefTabellenHalter {
public:
    using GefTabellenHalter::GefTabellenHalter;
    DatenBase* Gef0044_Ptr = nullptr;
    DatenBase* Gef0045_Ptr = nullptr;
    DatenBase* Gef0049_Ptr = nullptr;
};

class Gef0043_ : public Gef0043_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15090;
    static const GefHalterArt ART;

    Gef0043_(int, int, int, int);
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// Has the parent hand out the Variante first; computes nothing.
    int Rechnung(int = 0) override;
    void Set_U() override;
    void Get_U(int = 0) override;
    void ClearAll(int mode) override;
    /// Equal when the ten amounts and the date are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0043_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int postEditDB(const QString& name, const int& id) override { return DatenBase::postEditDB(name, id); }
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The agriculture page L 3 (agriculture only), then the pages of the
    /// sale gains' partial-income form. 1 in the EST1D mode.
    int Formular(FormularType& form) override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0043_>& mitglieder();

    EuroType gef43_gewerbesteuermessbetrag1;
    EuroType gef43_tatsaechlicheGewerbesteuer1;
    EuroType gef43_gewerbesteuermessbetrag2;
    EuroType gef43_tatsaechlicheGewerbesteuer2;
    bool gef43_hatOrgangesellschaft = false;
    EuroType gef43_zuzurechnendes_EK_Organgesellschaft;
    EuroType gef43_Organeinkommen_nach_HEV;
    EuroType gef43_Organeinkommen;
    zDate gef43_EndeWJOrgangesellschaft;
    EuroType gef43_veraeusserungsgewinne;
    EuroType gef43_tarifbeguenstigte_einkunft;
    EuroType gef43_GewinneHandelsschiffe;

protected:
    EuroType& tabellenbetrag(int k) override;
};

class Gef0044_U : public GefTabellenHalter {
public:
    using GefTabellenHalter::GefTabellenHalter;
    DatenBase* Gef0152_Ptr = nullptr;
    DatenBase* Gef0022_Ptr = nullptr;
    DatenBase* Gef0046_Ptr = nullptr;
};

class Gef0044_ : public Gef0044_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15091;
    static const GefHalterArt ART;

    Gef0044_(int, int, int, int);
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The gains to be recognised from the subtotal, the tax-free part and
    /// the corrections. Always 0.
    int Rechnung(int = 0) override;
    void Set_U() override;
    void Get_U(int = 0) override;
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0044_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int postEditDB(const QString& name, const int& id) override { return DatenBase::postEditDB(name, id); }
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0044_>& mitglieder();

    EuroType gef44_AnfangVAGewinne;
    EuroType gef44_Veraeusserungsgewinn5a;
    EuroType gef44_ZwiSum;
    EuroType gef44_nachHVoderSteuerfrei;
    EuroType gef44_KorrekturP15a;
    EuroType gef44_KorrekturP15b;
    EuroType gef44_KorrekturP15Abs4;
    EuroType gef44_anzusetzendeVAGewinne;
    EuroType gef44_davonGewSteuerVAGewinne;
    EuroType gef44_PMVermoegenErgaenzBilanz;
    EuroType gef44_tarifbeguenstigteVAGewinne;
    EuroType gef44_46_VAGewinneHEVSteuerpflSchluessel;
    EuroType gef44_46_VAGewinneHEVSteuerpflAbwSchluessel;
    EuroType gef44_46_VAGewinneP8bSteuerfreiSchluessel;
    EuroType gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel;
    EuroType gef44_46_VAGewinneP8bBASchluessel;
    EuroType gef44_46_VAGewinneP8bBAAbwSchluessel;

protected:
    EuroType& tabellenbetrag(int k) override;
};

class Gef0045_ : public GefTabellenHalter {
public:
    static constexpr unsigned short FORMULARNUMMER = 15175;
    static const GefHalterArt ART;

    Gef0045_(int, int, int, int);
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The kind decoded; a free finding without text has no amount and is
    /// not printed, one with a text is. Always 0.
    int Rechnung(int = 0) override;
    void Set_U() override;
    void Get_U(int = 0) override;
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0045_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    int postEditDB(const QString& name, const int& id) override { return DatenBase::postEditDB(name, id); }
    int initVars() override;
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override {}

    /// The kind from `v` (or the stored Variante when `v` < 1): 1, or 0
    /// without a Variante (the kind stays).
    int calcIDundIndex(int v);

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0045_>& mitglieder();

    sarray<QString, 10> gef45_weitereFeststellungenText;
    sarray<EuroType, 10> gef45_weitereFeststellungenBetrag;
    sarray<bool, 10> gef45_weitereFeststellungenDrucken;
    EuroType gef45_veraeusserungsgewinn;
    EuroType gef45_stille_reserven;
    EuroType gef45_uebertragener_gewinn;
    QString gef45_zeile1;
    EuroType gef45_gewinn_tierzucht;
    QString gef45_zeile2;
    EuroType gef45_gewinn_termingeschaeft;
    QString gef45_zeile3;
    EuroType gef45_gewinn_reit;
    EuroType gef45_KapitalkontoEndeWJ;
    EuroType gef45_gewinn_steuerbilanz;
    unsigned int m_ID = 0;

protected:
    EuroType& tabellenbetrag(int k) override;
};

#pragma once
// Gef0035_: the list of foreign income sources, and Gef0035a_: one source
// (a state from the host's list, another state, or an investment fund) with
// its foreign income and taxes, its amounts exempt under a double-taxation
// treaty and up to ten rows of further findings. Ten of the source's
// amounts are split among the partners by tables of their own (Gef0390_);
// the source takes each amount back from its table.

#include "euro.h"
#include "gefausland.h"
#include "gefmitglieder.h"
#include "sarray.h"

#include <QStringList>

class RS_Archive;

class Gef0035a_Array : public ArrayDlist_U {
public:
    explicit Gef0035a_Array(DatenBase* holder = nullptr) : ArrayDlist_U(QStringLiteral("Gef0035a_"), holder) {}
};

class Gef0035_U : public GefAuslandListe {
protected:
    using GefAuslandListe::GefAuslandListe;
};

class Gef0035_ : public Gef0035_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15250;

    Gef0035_(int, int, int, int);
    ~Gef0035_() override = default;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Every source gets the variant 1000.
    void Set_U() override;
    /// The eight sums over the sources.
    void Get_U(int = 0) override;
    /// Equal when the eight sums are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0035_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0035_>& mitglieder();

    ArrayDlist_U*& Gef0035a_Arr = m_eintraege;
    EuroType gef35_Einkuenfte;
    EuroType gef35_anzurechnendeQuellensteuer;
    EuroType gef35_abzuziehendeSteuernP34cA23;
    EuroType gef35_anabzuziehendeSteuernInvestment;
    EuroType gef35_fiktiveSteuernDBA;
    EuroType gef35_DBA_negEinkuenfte;
    EuroType gef35_DBA_posEinkuenfte;
    EuroType gef35_DBA_auslSteuern;

private:
    EuroType* summen[8] = {&gef35_Einkuenfte,         &gef35_anzurechnendeQuellensteuer,
                           &gef35_abzuziehendeSteuernP34cA23, &gef35_anabzuziehendeSteuernInvestment,
                           &gef35_fiktiveSteuernDBA,  &gef35_DBA_negEinkuenfte,
                           &gef35_DBA_posEinkuenfte,  &gef35_DBA_auslSteuern};
};

class Gef0035a_U : public GefAuslandNummeriert {
public:
    /// The ten distribution tables.
    sarray<DatenBase*, 10> Gef0390_Ptr;
};

class Gef0035a_ : public Gef0035a_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15255;
    /// The request codes of the first and the last table.
    static constexpr int GEF_VERTEILUNG_AUSLEINKUENFTE = 120;
    static constexpr int GEF_VERTEILUNG_WEITEREFESTSTELLUNGEN = 129;

    Gef0035a_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The host's reset, then the paragraph of the tax reduction 1.
    int Clear(int mode) override;
    /// The list text, the copy of the income for the list, the § 34c rule
    /// and the print flags of the further findings. Always 0.
    int Rechnung(int = 0) override;
    /// The tables get their variants.
    void Set_U() override;
    /// The amounts from the tables that exist.
    void Get_U(int = 0) override;
    /// The tables reset, then the host's ClearAll.
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0035a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;
    /// Fund names and tables of older data.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// The rows of the table that asked with `was`, `arg` the sign. Always 0.
    int createEntrys(int const& was, int const& arg);
    /// The six column names of table n (1 to 10).
    static QStringList getSpaltenNamen(int n);
    /// The source's key "LB(n)" by its unique list number.
    QString getLbText() const;
    /// The amount that table k (0 to 9) holds.
    EuroType& tabellenBetrag(int k);
    /// The tables' rows handed to the partners under this source's key: the
    /// refresh after the source was duplicated.
    void erneuereTabellen();

    // ===== values ===========================================================
    sarray<QString, 10> gef35a3_weitereFeststellungenText;
    sarray<EuroType, 10> gef35a3_weitereFeststellungenBetrag;
    sarray<int, 10> gef35a3_weitereFeststellungenDrucken;
    int gef35a_HerkunftTyp = HERKUNFT_STAAT;
    QString gef35a_Land;
    QString gef35a_anderesLand;
    QString gef35a_Fond;
    QString gef35a_EKArt;
    unsigned int gef35a_SteuerermaessigungAbsatz = 1;
    bool gef35a_AntragAufAbzugP34cGestellt = false;
    QString gef35a2_EinkuenftesQuelle;
    EuroType gef35a2_auslEinkuenfte;
    EuroType gef35a2_auslEinkuenfteEnthalten;
    EuroType gef35a2_anzurechnendeQuellensteuer;
    EuroType gef35a2_abzuziehendeSteuernP34cA23;
    EuroType gef35a2_anabzuziehendeSteuernInvestment;
    EuroType gef35a2_fiktiveSteuernDBA;
    bool gef35a3_hatWeitereAngaben = false;
    EuroType gef35a3_DBA_posEinkuenfte;
    QString gef35a3_EinkuenftParagraphNr;
    EuroType gef35a3_DBA_NAVerluste;
    QString gef35a3_EinkuenftParagraphNr2;
    EuroType gef35a3_auslSteuerDBA;
    QString gef35a_LBText;
    EuroType gef35a_EinkuenfteAndere;
    EuroType gef35a_EinkuenfteDBA;

    /// The name of the source's origin for item texts and pages.
    GefHerkunft herkunft() const
    {
        return {gef35a_HerkunftTyp, gef35a_Land, gef35a_anderesLand, &gef35a_Fond};
    }
};

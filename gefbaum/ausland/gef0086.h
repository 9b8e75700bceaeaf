#pragma once
// Gef0086_: the list of foreign states (at most five) whose tax-free income
// the partnership declares, with the further findings Gef0037_; Gef0086a_:
// one state with its current and extraordinary income, their special
// income and expenses, their total and the amounts of section 2a, each but
// the total split among the partners by a child table; Gef0093b_: the
// state's income lines under section 2a (1).

#include "euro.h"
#include "gefausland.h"
#include "gefmitglieder.h"
#include "sarray.h"

#include <QStringList>

class RS_Archive;

class Gef0086a_Array : public ArrayDlist_U {
public:
    explicit Gef0086a_Array(DatenBase* holder = nullptr) : ArrayDlist_U(QStringLiteral("Gef0086a_"), holder) {}
};

class Gef0086_U : public GefAuslandListe {
protected:
    using GefAuslandListe::GefAuslandListe;
};

class Gef0086_ : public Gef0086_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15210;
    /// The most states the list holds.
    static constexpr int MAX_STAATEN = 5;

    Gef0086_(int, int, int, int);
    ~Gef0086_() override = default;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// Every state gets the variant 1000.
    void Set_U() override;
    /// The four sums over the states.
    void Get_U(int = 0) override;
    /// Equal when the four sums are equal.
    bool IstGleich(DatenBase* other) override;
    void UpdateDependants(int = 0) override {}
    DatenBase* build() override { return new Gef0086_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// From five states on the host adds none.
    bool maxListboxNumberReached() override;
    int initVars() override;
    /// The states' and the further findings' sections of the FEAUS 2 pages,
    /// or their FGAUS pages in the EST1D mode. Always 0.
    int Formular(FormularType& form) override;

    /// The running number of a new state: the number of entries now.
    int naechsteNummer() const;

    DatenBase* Gef0037_Ptr = nullptr;
    ArrayDlist_U*& Gef0086a_Arr = m_eintraege;
    EuroType gef86_Summe;
    EuroType gef86_VerlusteP2aa3s1;
    EuroType gef86_GewinneP2aa3s3;
    EuroType gef86_EinkuenfteP2aa1;
};

class Gef0086a_U : public GefAuslandNummeriert {
public:
    sarray<DatenBase*, 2> Gef0160_Ptr;
    sarray<DatenBase*, 5> Gef0525_Ptr;
    sarray<DatenBase*, 10> Gef0590_Ptr;
    DatenBase* Gef0093b_Ptr = nullptr;
};

class Gef0086a_ : public Gef0086a_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15211;
    /// The request codes of the two-column and the area tables.
    static constexpr int GEF_ANTEILE_AUSL_LB_START = 60;
    static constexpr int GEF_ANTEILE_AUSL_LB_ENDE = 63;
    static constexpr int GEF_VERTEILUNG_AUSLEINKUENFTE_PROGRESS = 160;
    static constexpr int GEF_VERTEILUNG_GEWINNE_P2aAbs3S3_Abs4 = 164;

    Gef0086a_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The list text and the total. Always 0.
    int Rechnung(int = 0) override;
    /// The child tables get their variants.
    void Set_U() override;
    /// The amounts from the children that exist.
    void Get_U(int = 0) override;
    /// The tables reset, then the host's ClearAll.
    void ClearAll(int mode) override;
    /// Equal when the nine amounts are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0086a_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The income kind of older data. Always 0.
    int UpdateAfterLoading(unsigned long version) override;
    /// No table of older data (Gef0525_, taken over into Gef0160_ on load)
    /// and no spare slot of the area tables.
    bool bietetKindAn(const QString& link) const override;
    int initVars() override;
    /// The tables of older data.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// The rows of the table that asked with `was`, `arg` the sign. Always 0.
    int createEntrys(int const& was, int const& arg);
    /// The column names of a column kind: 1 and 2 the two-column tables, 3
    /// to 7 the area tables; empty for any other kind.
    static QStringList getSpaltenNamen(int const& art);
    /// The state's key "LB(n)" by its unique list number.
    QString getLbName() const;

    GefHerkunft herkunft() const { return {gef86a_HerkunftTyp, gef86a_Staat, gef86a_AndererStaat, nullptr}; }

    int gef86a_HerkunftTyp = HERKUNFT_STAAT;
    QString gef86a_Staat;
    QString gef86a_AndererStaat;
    QString gef86a_EKArt;
    EuroType gef86a_laufendeEinkuenfte;
    EuroType gef86a_SummeAuslEinkuenfte;
    EuroType gef86a_SonderEinAusLaufendeEK;
    EuroType gef86a_ausserordentlicheEinkuenfte;
    EuroType gef86a_SonderEinAusAusserordentlicheEK;
    EuroType gef86a_Insgesamt;
    EuroType gef86a_VerlusteP2aa3s1;
    EuroType gef86a_GewinneP2aa3s3;
    EuroType gef86a_EinkuenfteP2aa1;
    QString gef86a_LBText;
    int gef86a_lfdNr = 0;
    int titeltyp = 0;
    int m_ID = 0;
    int m_Index = 0;

    /// The amounts of the five area tables, by table index 0 to 4.
    EuroType& flaechenBetrag(int k);
    /// Whether `betrag` is one of the seven amounts that a table of the
    /// state distributes (the five area tables and the two two-column
    /// tables); with `tabelle` the link of that table.
    static bool istTabellenbetrag(const QString& betrag, QString* tabelle = nullptr);
};

/// The further findings of the foreign states: ten rows of text, amount
/// and print flag.
class Gef0037_ : public GefAuslandEintrag {
public:
    static constexpr unsigned short FORMULARNUMMER = 15145;
    static constexpr int ZEILEN = 10;

    Gef0037_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// A row without a text loses its amount and is not printed; a row with
    /// one is. Always 0.
    int Rechnung(int = 0) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0037_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0037_>& mitglieder();

    sarray<QString, 10> gef37_weitereFeststellungenText;
    sarray<EuroType, 10> gef37_weitereFeststellungenBetrag;
    sarray<bool, 10> gef37_weitereFeststellungenDrucken;
};

/// The income of a state under section 2a (1) in three lines.
class Gef0093b_ : public GefAuslandEintrag {
public:
    static constexpr unsigned short FORMULARNUMMER = 15207;

    Gef0093b_(int, int, int, int);

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The total is the first line alone. Always 0.
    int Rechnung(int = 0) override;
    /// Equal when the four amounts are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0093b_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initVars() override;

    EuroType gef93b_Insgesamt;
    EuroType gef93b_posLaufendeEinkuenfte;
    QString gef93b_AbsNr1;
    EuroType gef93b_posausserordentlicheEinkuenfte;
    QString gef93b_AbsNr2;
    EuroType gef93b_negEinkuenfte;
    QString gef93b_AbsNr3;
};

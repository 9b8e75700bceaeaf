#pragma once
// Gef0046_: the partial-income and § 8b KStG amounts of one profit income
// kind, under its node (current profit) or under its sale gains. Each of the
// partial income, the § 8b income and the flat deduction of business
// expenses is a total, a part by the key and a part apart from it; the 40 %
// tax-free parts of the partial income; the totals of two per-partner
// partial-income tables; the total income and the total tax-free income.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "gefschaltteil.h"
#include "sarray.h"

class Gef0046_U : public SteuerDatenBase {
public:
    Gef0046_U();
    ~Gef0046_U() override;

    DatenBase* Gef0191_Ptr = nullptr;
    DatenBase* Gef0192_Ptr = nullptr;
    DatenBase* Gef0193_Ptr = nullptr;
    DatenBase* Gef0194_Ptr = nullptr;
    DatenBase* Gef0134_Ptr = nullptr;
    DatenBase* Gef0135_Ptr = nullptr;
    DatenBase* Gef0144_Ptr = nullptr;
    DatenBase* Gef0145_Ptr = nullptr;
    sarray<DatenBase*, 3> Gef0090_Ptr;
    sarray<DatenBase*, 2> Gef0024_Ptr;
};

class Gef0046_ : public Gef0046_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15220;

    Gef0046_(int, int, int, int);
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The parts by the key, the 40 % parts and the two totals. Always 0.
    int Rechnung(int = 0) override;
    /// The tables (and the per-partner breakdowns) their Varianten.
    void Set_U() override;
    /// The totals of the two partial-income tables.
    void Get_U(int = 0) override;
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0046_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    int initForNaviTree() override;
    /// Each place offers its own tables only: under the node the deviating
    /// and partial-income tables of the current profit, under the sale gains
    /// those of the sale gains.
    bool bietetKindAn(const QString& link) const override;
    /// Under the sale gains its item tables hold the tax-free disposals and
    /// sale gains: "VA".
    QString textArt() const override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// Hands the object to the agriculture page L 1 (agriculture only).
    int Formular(FormularType& form) override;
    /// A deviating table goes: the switch of its part goes off.
    void kindEntfernt(DatenBase* kind) override;
    /// A switch set off (also without the dialog) takes its parts with it.
    int postEditDB(const QString& name, const int& id) override;
    /// The deviating tables its switches offer: of the partial income and
    /// of the § 8b income, under the node and under the sale gains.
    static const GefSchaltteil<Gef0046_> SCHALTTEILE[4];

    /// The Variante of a table from its kind code (1, 2: deviating tables,
    /// 4, 8: partial-income tables); 0 for an unknown code or parent.
    unsigned short getGef40Variante(int code);
    /// Under the kind node (else under the sale gains).
    bool unterKnoten();

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0046_>& mitglieder();

    sarray<EuroType, 3> gef46_VAGewinneHEV;
    sarray<EuroType, 3> gef46_VAGewinne50P;
    sarray<EuroType, 3> gef46_VAGewinneP8b;
    sarray<EuroType, 3> gef46_VAGewinneP8bBA;
    bool gef46_manHEV = false;
    bool gef46_manP8b = false;
    bool gef46_manP8bBA = false;
    EuroType gef46_Buchwertabgaenge;
    EuroType gef46_Sonderbilanzen;
    EuroType gef46_InsgesamtEinkunft;
    EuroType gef46_InsgesamtSteuerfrei;
    EuroType gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften;
    EuroType gef46_BuchwertabgaengeSteuerfrei;
    EuroType gef46_SonderbilanzenSteuerfrei;
    int vari = 0;
    QString static1Text;
    QString static9Text;
};

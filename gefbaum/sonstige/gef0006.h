#pragma once
// Gef0006_: the donations and contributions of the partnership that are
// distributed among the partners: six donation amounts and the total of
// revenues, wages and salaries. Each amount has its own distribution table
// (Gef0690_), in whose dialog it is entered and split; the form takes the
// amounts back from its tables, publishes no income items and writes the
// partners' shares onto FE 3, lines 4 to 10.

#include "einkbase.h"
#include "euro.h"
#include "sarray.h"

#include <QStringList>

class Gef0006_U : public CEinkunftBasis {
public:
    Gef0006_U(int a, int b, int c, int d);
    ~Gef0006_U() override = default;

    sarray<DatenBase*, 10> Gef0690_Ptr;
};

class Gef0006_ : public Gef0006_U {
public:
    static constexpr unsigned short FORMULARNUMMER = 15030;
    /// The area number of donations; table k has the variant 1201 + k.
    static constexpr int BEREICH_SP = 1200;
    /// The request code of table 0; table k asks with 180 + k.
    static constexpr int TABELLE = 180;
    /// The amounts, one per table.
    static constexpr int ANZAHL = 7;

    Gef0006_(int, int, int, int);
    ~Gef0006_() override;

    unsigned short ID() const override { return FORMULARNUMMER; }
    /// The seven amounts 0; the tables stay.
    int Clear(int mode) override;
    int Rechnung(int = 0) override { return 1; }
    /// The tables' variants.
    void Set_U() override;
    /// Each amount from its table; the amount of a missing table stays.
    void Get_U(int = 0) override;
    /// The tables reset, then the host's.
    void ClearAll(int mode) override;
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0006_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// The form publishes no items.
    void updateEinkuenfte() override;
    int initVars() override;
    /// Data older than 57083: the form's old amounts and the donations from
    /// participations of the host's Kv0055_ become itemised entries of the
    /// tables.
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;
    /// The FE 3 pages from page 1, lines 4 to 10, with the lines entered by
    /// hand. 1 when it ran or has nothing to write, 0 without a partner list.
    int Formular(FormularType& form) override;

    /// The row builder of the seven tables (request codes 180 to 186).
    void getVerteilungsSpalten(int const& was, int const& arg);
    /// The six column variables of table number n (1 to 7).
    static QStringList getSpaltenNamen(int const& n);
    /// Amount k (0 to 6).
    EuroType& betrag(int k);

    EuroType gef6_FoerderungSteuerZweck;
    EuroType gef6_FoerderungSteuerZweckAnteilEU;
    EuroType gef6_politParteien;
    EuroType gef6_unabhWaehlervereine;
    EuroType gef6_Vermoegensstock;
    EuroType gef6_VermoegensstockAnteilEU;
    EuroType gef6_SummegesUE;

private:
    /// Table k with `betrag` added as an itemised entry with `text`, its
    /// rows laid and computed (the conversion of older data).
    void uebernimmAlt(int k, const QString& text, const EuroType& betrag);
};

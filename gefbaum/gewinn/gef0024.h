#pragma once
// Gef0024_: every partner's share of one item of a profit income kind, with
// its partial-income and § 8b parts. Six items, told apart by the Variante
// kind × 100 + t: the special business receipts (33) and expenses (45)
// under the kind node, the profits breakdowns (61, 63) under its
// partial-income form and the tax-free book-value disposals and sale gains
// (57, 59) under the partial-income form of its sale gains. The values live
// in fixed slots of the partners' per-kind arrays; the object keeps a
// working copy per partner (by running number), which its dialog edits and
// writes back. Agriculture's receipts and expenses hold two amounts per
// partner, one per financial year, split by the financial year's time share.

#include "datenbase.h"
#include "euro.h"
#include "gefmitglieder.h"
#include "umnummerung.h"

#include <QMap>

class Gef0004a_;

/// What a Variante of the per-partner item amounts stands for.
struct Gef0024Slots {
    unsigned int id = 0;       ///< kind: v / 100
    unsigned int index = 0;    ///< item index: tens digit − 1
    unsigned int index2 = 0;   ///< slot: units digit − 1
    unsigned int index3 = 0;   ///< slot of the flat deduction: index2 + 10
    unsigned int view = 0;     ///< 1 for the profits breakdown 63, else index2
    int titeltyp = 0;          ///< 33 → 1, 45 → 2, 57 → 3, 59 → 4, 61 → 5, 63 → 6
    /// Decodes `v`; false (nothing set) below 1.
    bool dekodiere(int v);
    /// The agriculture receipts and expenses under the kind node.
    bool landwirtschaft() const { return id == 600 && (index == 2 || index == 3); }
    /// The receipts and expenses (an item amount per partner).
    bool einzelbetrag() const { return view == 2 || view == 4; }
};

/// The four amounts of one partner of an item.
struct Gef0024Werte {
    EuroType anteil, hev, p8b, pauschBA;
};

class Gef0024_ : public SteuerDatenBase, public NachLaufenderNummer {
public:
    static constexpr unsigned short FORMULARNUMMER = 15058;

    Gef0024_(int, int, int, int);
    ~Gef0024_() override;
    unsigned short ID() const override { return FORMULARNUMMER; }
    int Clear(int mode) override;
    /// The totals of the working copy. Always 0.
    int Rechnung(int = 0) override;
    /// Equal when both totals are equal.
    bool IstGleich(DatenBase* other) override;
    DatenBase* build() override { return new Gef0024_(4, 7, 1, 1); }
    void copy(DatenBase* target, DatenBase* source) override;
    /// Has the parent hand out the Variante first, then takes the working
    /// copy from the partners; the title type.
    int initForNaviTree() override;
    /// The working copy from the partners and the totals. 0.
    int UpdateAfterLoading(unsigned long version) override;
    /// Agriculture's receipts and expenses hold two financial years'
    /// amounts and their parts of the tax year, labelled so: "LF".
    QString textArt() const override;
    int initVars() override;
    void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent) override;

    /// Decodes `v`, or the stored Variante when `v` < 1. 0 (nothing changed)
    /// without a Variante, else 1.
    int calcIDundIndex(int v);
    /// The title type of the Variante, 0 for none.
    int getTitelTyp() const;
    /// Empties the object and the item's slots of every partner; `kaskade`
    /// 0 also removes the profits breakdown that belonged to a receipts or
    /// expenses item that is gone.
    void loescheWerte(int kaskade);
    /// Before the item goes by an edit: the partners' slots of it are
    /// emptied, so that no later item of the same Variante finds them again.
    void nimmWerteZurueck() override { loescheWerte(0); }
    /// The working copy from the partner records.
    void ladeBeteiligtenWerte();
    /// The working copy's entries move with their partners' numbers.
    void folgeNeuenNummern(const Umnummerung& wechsel) override
    {
        for (auto* m : {&m_mapAnteil, &m_mapBetragHEV, &m_mapBetragP8B, &m_mapBetragPauschBA})
            ::folgeNeuenNummern(*m, wechsel);
    }
    /// The time share of the agricultural financial year. −1 without the
    /// agriculture sub-form, 0 without its financial year, else 1.
    int berechneZeitanteil(double& prozent);

    /// The decoded members as they stand.
    Gef0024Slots belegung() const;
    /// The partner's values in his slots of this item.
    Gef0024Werte werteVon(Gef0004a_& b) const;
    /// Writes the values into the partner's slots of this item.
    void schreibeWerte(Gef0004a_& b, const Gef0024Werte& w) const;
    /// Logs when the stored members differ from the Variante.
    void pruefeDekodierung(const char* quelle, const char* text) const;

    /// The members with their roles in Clear, IstGleich and copy.
    Q_DECL_HIDDEN static const gefmitglieder::Tabelle<Gef0024_>& mitglieder();

    EuroType gef24_Anteil;
    EuroType gef24_BetragHEV;
    EuroType gef24_Betrag50P;
    EuroType gef24_BetragP8B;
    EuroType gef24_BetragPauschBA;
    EuroType gef24_Insgesamt;
    EuroType gef24_Insgesamt2;
    double gef24_Zeitanteil = 0.0;
    int vari = 0;
    int titeltyp = 0;
    QString static0Text, static1Text, static2Text, static2aText, static3Text, static4Text, static5Text, static6Text;
    unsigned int m_ID = 0;
    unsigned int m_Index = 0;
    unsigned int m_Index2 = 0;
    unsigned int m_Index3 = 0;
    unsigned int m_IndexView = 0;

    QMap<unsigned int, EuroType> m_mapAnteil;
    QMap<unsigned int, EuroType> m_mapBetragHEV;
    QMap<unsigned int, EuroType> m_mapBetragP8B;
    QMap<unsigned int, EuroType> m_mapBetragPauschBA;
};

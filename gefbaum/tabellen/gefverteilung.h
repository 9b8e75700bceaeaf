#pragma once
// The distribution tables: per-partner tables that split one amount among
// the partners by their quotas, the amounts entered by hand for single
// partners served first (an Anteilstabelle). One family over the frame of
// the per-partner tables, differing only in data:
// - the deviating distribution tables of the profit and rental forms
//   (Gef0190_ to Gef0194_): the amount is their parent's part distributed
//   otherwise than by the key;
// - the tables of the profit sub-forms (Gef0290_ to Gef0292_) and the area
//   tables of foreign income, pensions, capital income and donations
//   (Gef0390_, Gef0391_, Gef0490_ to Gef0493_, Gef0590_, Gef0690_): the
//   amount is entered in the table's dialog, and the column variables are
//   kept per table index.

#include "anteilstabelle.h"
#include "geftabelle.h"

/// What tells the distribution tables apart.
struct GefVerteilungsArt {
    GefTabellenArt rahmen;
    /// The column names 0 to 5, in column order: number, name, computed
    /// amount, manual mark, manual amount, quota.
    const char* spalten[6];
    /// 0: one column variable each, declared after the sums; n: n of each,
    /// "name[i]", declared first.
    int elemente;
    /// The amount is the table's own "Verteilungsbetrag", with its format
    /// and additional attributes.
    bool verteilungsbetrag;
    quint32 betragFormat;
    qint64 betragZusatz;
    /// A corrected amount may take its place ("Abweichend",
    /// "VerteilungsbetragAbweichend").
    bool korrektur;
    /// The format of the amount columns 2 and 4.
    quint32 betragsSpalten;
    /// Without an amount of its own: the parent's variable it distributes,
    /// and the one under the rental form (null: none).
    const char* elternBetrag;
    const char* mietBetrag;
    /// A table without a variant has its parent number it before it
    /// computes.
    bool nummerieren;
};

/// The shared part of the distribution tables.
class GefVerteilungstabelle : public GefTabellenRahmen {
public:
    int initVars() override;

    const GefVerteilungsArt& art() const { return m_art; }
    /// Number, name, quota, computed amount, manual mark, manual amount:
    /// the order the row builder binds them in.
    QStringList getSpaltenNamen() const override;
    TabListeSum& tabelle() override { return tabellenDaten; }
    QString spaltenVariable(int c) const override;
    /// The manual mark and the manual amount.
    bool spalteEingegeben(int c) const override { return c == 3 || c == 4; }
    bool nichtsZuVerteilen() const override;
    /// The part of row r that goes to its partner: the amount entered by
    /// hand where the row carries the manual mark, else its share of the
    /// rest by the key, as the last computation left them.
    EuroType partnerteil(int r) const;
    /// A stored mark other than 0 and 1 is repaired, with a notice, before
    /// the rows are brought in step: 1 where the row holds an amount entered
    /// by hand, else 0. Then as the frame. 1.
    int UpdateAfterLoading(unsigned long version) override;
    /// What the mark column takes, as the refusal of another value says it.
    QString markenRegel() const;

    // ===== values ===========================================================
    Anteilstabelle tabellenDaten;
    EuroType Verteilungsbetrag;
    bool Abweichend = false;
    EuroType VerteilungsbetragAbweichend;
    EuroType Insgesamt;
    int geaendert = 0;

protected:
    explicit GefVerteilungstabelle(const GefVerteilungsArt& art);
    void rechne() override;
    void vorRechnung() override;
    void kopiereTabelle(GefTabellenRahmen& quelle) override;

private:
    /// The amount to distribute, from the table or its parent.
    EuroType summe();
    /// The table's own amount, or the corrected one where that applies.
    EuroType eigenerBetrag() const;

    const GefVerteilungsArt& m_art;
};

// Deviating distribution of the current profit (or rental surplus), of the
// partial-income and the section 8b amounts of the current profit and of
// the sale gains.
GEF_TABELLEN_KLASSE(Gef0190_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0191_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0192_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0193_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0194_, GefVerteilungstabelle, GefVerteilungsArt)
// The amounts of the trade-tax, sale-gains and further-findings forms.
GEF_TABELLEN_KLASSE(Gef0290_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0291_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0292_, GefVerteilungstabelle, GefVerteilungsArt)
// Foreign income sources, pensions, the four capital-income categories,
// foreign states, donations.
GEF_TABELLEN_KLASSE(Gef0390_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0391_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0490_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0491_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0492_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0493_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0590_, GefVerteilungstabelle, GefVerteilungsArt)
GEF_TABELLEN_KLASSE(Gef0690_, GefVerteilungstabelle, GefVerteilungsArt)

#pragma once
// The share-sum tables: per-partner tables with a table of six columns
// (number, name and four values) whose rows the user fills and whose column
// sums the owner reads. They are one family over the frame of the
// per-partner tables and differ only in data:
// - the time-share tables of special remunerations (Gef0122_),
//   supplementary balance sheets (Gef0123_), special business receipts
//   (Gef0124_) and expenses (Gef0125_): two financial years per partner,
//   each split by the time share that falls into the tax year;
// - the partial-income tables of supplementary and special balance sheets
//   (Gef0134_, Gef0135_), book-value disposals (Gef0144_) and sale gains
//   (Gef0145_): the 40 % tax-free part of each partner's partial income;
// - the capital and sale-date table of the sale gains (Gef0152_);
// - the two-column tables of a foreign state (Gef0160_) and their stored
//   predecessor (Gef0525_), which keep their column variables per table
//   index.

#include "geftabelle.h"
#include "tabliste.h"

/// How a row of a share-sum table is computed.
enum class GefZeilenRegel {
    Zeitanteil,  ///< columns 3 and 5: the parts of columns 2 and 4 by the time share
    Teileinkunft, ///< column 3: 40 % of column 2
    Keine,        ///< every column entered
};

/// The table of a share-sum form: number, name, four values.
class GefSummenTabListe : public TabListeSum {
public:
    /// Columns of the table.
    enum Spalte { NR = 0, NAME = 1, BETRAG1 = 2, ANTEIL1 = 3, BETRAG2 = 4, ANTEIL2 = 5 };

    explicit GefSummenTabListe(const QString& spaltenTypen = QStringLiteral("uSeeee"),
                               GefZeilenRegel regel = GefZeilenRegel::Zeitanteil);
    ~GefSummenTabListe() override;
    GefSummenTabListe(const GefSummenTabListe&) = default;
    GefSummenTabListe& operator=(const GefSummenTabListe&) = default;

    /// The time share of the first financial year in percent.
    void setProzent(double const& p) { m_prozent = p; }
    double prozent() const { return m_prozent; }
    /// 0 rounds down, 1 up, any other value commercially.
    void setRundung(int const& modus) { m_rundung = modus; }
    int rundung() const { return m_rundung; }

    /// The computed columns of one row by the table's rule. Always 1.
    int calcRow(Zeile& row, int mode) override;

private:
    EuroType runde(const EuroType& e) const;

    GefZeilenRegel m_regel;
    double m_prozent = 0.0;
    int m_rundung = 0;
};

/// What tells the share-sum tables apart.
struct GefSummenArt {
    GefTabellenArt rahmen;
    /// The column letters of the table.
    const char* spaltenTypen;
    GefZeilenRegel regel;
    /// The column names 0 to 5, in column order.
    const char* spalten[6];
    /// The columns in the order the variable table declares them.
    int deklaration[6];
    /// The names of the sums and the column each one adds up (null: none).
    const char* summen[3];
    int summenSpalte[3];
    /// The formats of the columns (0: the host's).
    quint32 formate[6];
    /// 0: one column variable each, declared after the sums; n: n of each,
    /// "name[i]", declared before the table.
    int elemente;
    /// The time share is that of the agriculture financial year (kind 600);
    /// the sums then split into the two years.
    bool zeitanteilig;
    /// The table keeps the host's step after its values were set.
    bool hostInitAfterSet;
    /// The table keeps the host's update of its values.
    bool hostGetU;
    /// A table without a variant has its parent number it before it
    /// computes.
    bool nummerieren;
};

/// The shared part of the share-sum tables.
class GefSummentabelle : public GefTabellenRahmen {
public:
    void Get_U(int mode = 0) override;
    void initAfterSet(int mode = 0) override;
    int initVars() override;

    const GefSummenArt& art() const { return m_art; }
    QStringList getSpaltenNamen() const override;
    TabListeSum& tabelle() override { return tabellenDaten; }
    QString spaltenVariable(int c) const override;
    bool spalteEingegeben(int c) const override;

    // ===== values ===========================================================
    GefSummenTabListe tabellenDaten;
    EuroType Insgesamt;
    EuroType Insgesamt2;
    EuroType Insgesamt3;
    double Zeitanteil = 0.0;

protected:
    explicit GefSummentabelle(const GefSummenArt& art);
    void rechne() override;
    void vorRechnung() override;
    void kopiereTabelle(GefTabellenRahmen& quelle) override;

private:
    const GefSummenArt& m_art;
};

/// The time-share tables name their second and third sum by the year.
class GefZeitanteilBasis : public GefSummentabelle {
public:
    EuroType& InsgesamtVorjahr = Insgesamt2;
    EuroType& InsgesamtAktJahr = Insgesamt3;

protected:
    using GefSummentabelle::GefSummentabelle;
};

using GefZeitanteilTabListe = GefSummenTabListe;
using gef122_TabListeSum = GefSummenTabListe;
using gef123_TabListeSum = GefSummenTabListe;
using gef124_TabListeSum = GefSummenTabListe;
using gef125_TabListeSum = GefSummenTabListe;
using gef134_TabListeSum = GefSummenTabListe;
using gef135_TabListeSum = GefSummenTabListe;
using gef144_TabListeSum = GefSummenTabListe;
using gef145_TabListeSum = GefSummenTabListe;
using gef152_TabListeSum = GefSummenTabListe;
using gef160_TabListeSum = GefSummenTabListe;
using gef525_TabListeSum = GefSummenTabListe;

// Special remunerations; supplementary balance sheets; special business
// receipts; special business expenses.
GEF_TABELLEN_KLASSE(Gef0122_, GefZeitanteilBasis, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0123_, GefZeitanteilBasis, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0124_, GefZeitanteilBasis, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0125_, GefZeitanteilBasis, GefSummenArt)
// Partial income of supplementary and special balance sheets, book-value
// disposals and sale gains.
GEF_TABELLEN_KLASSE(Gef0134_, GefSummentabelle, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0135_, GefSummentabelle, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0144_, GefSummentabelle, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0145_, GefSummentabelle, GefSummenArt)
// Capital and sale dates of the sale gains.
GEF_TABELLEN_KLASSE(Gef0152_, GefSummentabelle, GefSummenArt)
// The two-column tables of a foreign state, and their stored predecessor.
GEF_TABELLEN_KLASSE(Gef0160_, GefZeitanteilBasis, GefSummenArt)
GEF_TABELLEN_KLASSE(Gef0525_, GefZeitanteilBasis, GefSummenArt)

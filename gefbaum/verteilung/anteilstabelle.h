#pragma once
// Anteilstabelle: divides one total among partner rows. Rows with a fixed
// amount keep it; what remains is divided among the other rows in
// proportion to their weights, rounded, with the rounding differences
// carried from row to row so that the results add up to the remainder.

#include "euro.h"
#include "tabliste.h"

/// Columns: 0 running number (u), 1 name (S), 2 result (e), 3 fixed mark
/// (i, 1 = the row keeps its fixed amount), 4 fixed amount (e), 5 weight (d).
/// Columns 0, 1 and 5 come from the partner list, columns 3 and 4 of fixed
/// rows are user input, column 2 (and column 4 of weighted rows) is output.
class Anteilstabelle : public TabListeSum {
public:
    /// Column letters of the table.
    static QString spalten() { return QStringLiteral("uSeied"); }
    enum Spalte { NUMMER = 0, NAME = 1, ERGEBNIS = 2, FEST = 3, FESTBETRAG = 4, GEWICHT = 5 };
    /// The values the fixed mark takes: 0 (the row's share by its weight)
    /// and 1 (the row keeps its fixed amount).
    static bool istMarke(int wert) { return wert == 0 || wert == 1; }

    Anteilstabelle();
    ~Anteilstabelle() override;
    Anteilstabelle(const Anteilstabelle&) = default;
    Anteilstabelle& operator=(const Anteilstabelle&) = default;

    /// The total to divide.
    void setSumme(const EuroType& summe);
    /// Decimal places of the results and the rounding: 0 commercial,
    /// 1 towards zero, 2 away from zero.
    void setRundung(const int& nachkommastellen, const int& rundungsart);
    /// Number of fixed rows found by the last Rechnung.
    int getAnzahlFest() const { return anzahlFest; }

    /// Runs the plain row computation; always 1.
    int calcRow(Zeile& row, int col) override;
    /// Divides the total over the rows; 1 when no row is filled (nothing is
    /// touched then), else 0.
    int Rechnung() override;

    EuroType summe;
    int nachkommastellen = 2;
    int rundungsart = 0;
    int anzahlFest = 0;
};

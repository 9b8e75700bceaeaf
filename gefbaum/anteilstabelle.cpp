#include "anteilstabelle.h"

Anteilstabelle::Anteilstabelle() : TabListeSum(spalten(), 0) {}

Anteilstabelle::~Anteilstabelle() = default;

void Anteilstabelle::setSumme(const EuroType& s) { summe = s; }

void Anteilstabelle::setRundung(const int& stellen, const int& art)
{
    nachkommastellen = stellen;
    rundungsart = art;
}

int Anteilstabelle::calcRow(Zeile& row, int col)
{
    TabListe::calcRow(row, col);
    return 1;
}

EuroType Anteilstabelle::runde(const EuroType& betrag) const
{
    switch (rundungsart) {
    case 1: return betrag.RundenAb(nachkommastellen, 0);
    case 2: return betrag.RundenAuf(nachkommastellen, 0);
    default: return betrag.Runden(nachkommastellen, 0); // commercial
    }
}

int Anteilstabelle::Rechnung()
{
    anzahlFest = 0;
    const int n = numRowsFilled(10, 0);
    if (n == 0)
        return 1;

    // First pass: the fixed amounts and the sum of the weights.
    EuroType festSumme;
    double gewichtSumme = 0.0;
    // A row is fixed by the mark 1 in both passes, so that every row is
    // either weighted or fixed and the results add up to the total.
    auto fest = [](Zeile& z) { return z.data(FEST).toInt() == 1; };
    for (Zeile& z : *this) {
        if (fest(z)) {
            festSumme += z.data(FESTBETRAG).toEuro();
            ++anzahlFest;
        } else {
            gewichtSumme += z.data(GEWICHT).toDouble();
            z.data(FESTBETRAG).setEuro(EuroType());
        }
    }

    const EuroType rest = summe - festSumme;
    EuroType verbleibend = rest;
    const int gewichtet = n - anzahlFest;
    const int stellen = qBound(0, nachkommastellen, EuroType::kPlaces);
    qint64 einheitUnits = 1;
    for (int i = stellen; i < EuroType::kPlaces; ++i)
        einheitUnits *= 10;
    const EuroType einheit = EuroType::fromUnits(einheitUnits);

    // Second pass: a share by weight for each weighted row, the carry of the
    // rounding moving at most one unit per row; the last weighted row takes
    // what is left, so the weighted rows add up to the remainder exactly.
    EuroType exakt;
    EuroType gerundet;
    EuroType uebertrag;
    int k = 0;
    for (Zeile& z : *this) {
        if (fest(z)) {
            z.data(ERGEBNIS).setEuro(EuroType());
            continue;
        }
        ++k;
        if (k == gewichtet) {
            z.data(ERGEBNIS).setEuro(verbleibend);
            continue;
        }
        if (k > gewichtet)
            continue;
        if (gewichtSumme > 0.0) {
            exakt = rest * (z.data(GEWICHT).toDouble() / gewichtSumme);
            gerundet = runde(exakt);
            if (exakt != gerundet) {
                uebertrag += exakt - gerundet;
                if (uebertrag >= einheit) {
                    gerundet += einheit;
                    uebertrag -= einheit;
                } else if (uebertrag <= -einheit) {
                    gerundet -= einheit;
                    uebertrag += einheit;
                }
            }
        } else {
            // Weights that sum to nothing divide nothing: the last weighted
            // row receives all of it.
            gerundet = EuroType();
        }
        verbleibend -= gerundet;
        z.data(ERGEBNIS).setEuro(gerundet);
    }

    TabListeSum::Rechnung();
    return 0;
}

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

namespace {

using Fein = __int128; // 10^-16 euro

/// A weight (a share of eight places, held as a binary number) in 10^-8.
qint64 gewichtEinheiten(double gewicht) { return qRound64(gewicht * 1e8); }

/// `x` rounded to a multiple of `einheit` (both in 10^-16): commercially
/// (half away from zero), towards zero (art 1) or away from zero (art 2).
Fein rundeFein(Fein x, Fein einheit, int art)
{
    const bool negativ = x < 0;
    const Fein m = negativ ? -x : x;
    Fein q = m / einheit;
    const Fein r = m % einheit;
    if ((art == 2 && r != 0) || (art != 1 && art != 2 && r * 2 >= einheit))
        ++q;
    return negativ ? -q * einheit : q * einheit;
}

} // namespace

int Anteilstabelle::Rechnung()
{
    anzahlFest = 0;
    const int n = numRowsFilled(10, 0);
    if (n == 0)
        return 1;

    // First pass: the fixed amounts and the sum of the weights, the weights
    // as the decimals of eight places they are.
    EuroType festSumme;
    qint64 gewichtSumme = 0;
    // A row is fixed by the mark 1 in both passes, so that every row is
    // either weighted or fixed and the results add up to the total.
    auto fest = [](Zeile& z) { return z.data(FEST).toInt() == 1; };
    for (Zeile& z : *this) {
        if (fest(z)) {
            festSumme += z.data(FESTBETRAG).toEuro();
            ++anzahlFest;
        } else {
            gewichtSumme += gewichtEinheiten(z.data(GEWICHT).toDouble());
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
    const Fein einheit = Fein(einheitUnits) * EuroType::kFinePerUnit;

    // Second pass: a share by weight for each weighted row, formed exactly
    // (rest × weight / sum of the weights, to 10^-16) and rounded once, the
    // carry of the rounding moving at most one unit per row; the last
    // weighted row takes what is left, so the weighted rows add up to the
    // remainder exactly. A share rounded first to 10^-8 and then to cents
    // would round twice (1,553.1549999966 to 1,553.155 and on to 1,553.16).
    Fein uebertrag = 0;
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
        EuroType gerundet;
        if (gewichtSumme > 0) {
            const Fein exakt = Fein(rest.units()) * gewichtEinheiten(z.data(GEWICHT).toDouble()) *
                               EuroType::kFinePerUnit / gewichtSumme;
            Fein g = rundeFein(exakt, einheit, rundungsart);
            uebertrag += exakt - g;
            if (uebertrag >= einheit) {
                g += einheit;
                uebertrag -= einheit;
            } else if (uebertrag <= -einheit) {
                g -= einheit;
                uebertrag += einheit;
            }
            gerundet = EuroType::fromUnits(qint64(g / EuroType::kFinePerUnit));
        }
        // Weights that sum to nothing divide nothing: the last weighted row
        // receives all of it.
        verbleibend -= gerundet;
        z.data(ERGEBNIS).setEuro(gerundet);
    }

    TabListeSum::Rechnung();
    return 0;
}

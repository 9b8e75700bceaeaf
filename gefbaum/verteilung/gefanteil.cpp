#include "gefanteil.h"

#include "gef0004a.h"
#include "gef0008.h"
#include "logging.h"

namespace {
/// The partner's key values of one set (variant 1: "_SN", else plain).
struct Schluesselwerte {
    unsigned int zaehler;
    unsigned int nenner;
    double prozent;
    EuroType gezeichnet;
    EuroType eingezahlt;
};

Schluesselwerte werteFuerVariante(const Gef0004a_& b, bool sn)
{
    if (sn)
        return {b.gef4a_Zaehler_SN, b.gef4a_Nenner_SN, b.gef4a_Anteil_SN, b.gef4a_Gezeichnet_SN,
                b.gef4a_Eingezahlt_SN};
    return {b.gef4a_Zaehler, b.gef4a_Nenner, b.gef4a_Anteil, b.gef4a_Gezeichnet, b.gef4a_Eingezahlt};
}

/// The exact share of `betrag` under the key; false when the key gives none
/// (zero denominator, capital total not above zero, unknown key).
bool exakterAnteil(const EuroType& betrag, const Gef0008_& s, const Schluesselwerte& w, int anzahl, EuroType& e)
{
    switch (s.gef8_Aufteilungsart) {
    case 100:
        if (anzahl < 1)
            return false;
        e = betrag / double(anzahl);
        return true;
    case 101:
        if (w.nenner == 0)
            return false;
        e = betrag * double(w.zaehler) / double(w.nenner);
        return true;
    case 102:
        e = betrag * w.prozent / 100.0;
        return true;
    case 103:
        if (!(s.gef8_InsgesamtGezeichnet > 0))
            return false;
        e = betrag * (w.gezeichnet / s.gef8_InsgesamtGezeichnet);
        return true;
    case 104:
        if (!(s.gef8_InsgesamtEingezahlt > 0))
            return false;
        e = betrag * (w.eingezahlt / s.gef8_InsgesamtEingezahlt);
        return true;
    default:
        return false;
    }
}
} // namespace

void berechneAnteilNachSchluessel(int position, int anzahl, const EuroType& betrag, EuroType& anteil,
                                  EuroType& uebertrag, EuroType& summe, const Gef0004a_& beteiligter,
                                  const Gef0008_* schluessel)
{
    // Step 1: the exact share, rounded up to cents; the rounding goes into
    // the carry.
    EuroType e;
    bool berechnet = false;
    if (!schluessel) {
        if (anzahl >= 1) {
            e = betrag / double(anzahl);
            berechnet = true;
        }
    } else {
        const unsigned short variante = schluessel->GetVariante();
        if (variante == 0)
            nox_logAssert("gefbaum/gefbaum", 1684, QStringLiteral("AufDlgPtr->GetVariante()!=0"));
        if (variante == 0 || variante == 1)
            berechnet = exakterAnteil(betrag, *schluessel, werteFuerVariante(beteiligter, variante == 1), anzahl, e);
    }
    if (berechnet) {
        anteil = e.RundenAuf2(0);
        uebertrag += e - anteil;
    }

    // Step 2: once the carry reaches just under one euro either way, one
    // cent moves between the carry and the share.
    static const EuroType schwelle(0.99999999, 8);
    static const EuroType cent(0.01, 2);
    if (uebertrag >= schwelle) {
        anteil += cent;
        uebertrag -= cent;
    } else if (uebertrag <= -schwelle) {
        anteil -= cent;
        uebertrag += cent;
    }

    // Step 3 and 4: the running sum; the last partner takes what is left.
    summe += anteil;
    if (position == anzahl - 1)
        anteil = anteil + (betrag - summe);
}

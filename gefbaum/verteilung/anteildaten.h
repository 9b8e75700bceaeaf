#pragma once
// AnteilDaten: the share data of one partner for one share period, the value
// type of a partner's share map.

#include "datum.h"
#include "euro.h"

#include <QMap>

/// Keys of distribution (Aufteilungsart).
enum AufteilungsartCode : int {
    AUFTEILUNG_KOEPFE = 100,      ///< equal shares per head
    AUFTEILUNG_BRUCH = 101,       ///< fractions: numerator / denominator
    AUFTEILUNG_PROZENT = 102,     ///< percentages
    AUFTEILUNG_GEZEICHNET = 103,  ///< by subscribed capital
    AUFTEILUNG_EINGEZAHLT = 104,  ///< by paid-in capital
};

/// How a share period's start arose (AnteilDaten::ModifyTyp).
enum AnteilszeitraumTyp : int {
    ZEITRAUM_UNBESTIMMT = 0,  ///< not yet filled in
    ZEITRAUM_BETEILIGTE = 4,  ///< partner dates, or seeded
    ZEITRAUM_EIGENER = 5,     ///< a share change of its own (deletable)
};

class AnteilDaten {
public:
    AnteilDaten();
    AnteilDaten(const AnteilDaten& other);
    AnteilDaten& operator=(const AnteilDaten& other);

    /// Share, numerator, key value and the three amounts to zero, the
    /// denominator to 1; key, kind of period and the present flag stay.
    void reset();

    /// The share as a fraction of 1; key 102 holds the percentage / 100.
    double Anteil;
    /// Numerator (key 101; 1 for key 100).
    double Zaehler;
    /// Denominator (key 101; key 100: the number of present partners).
    double Nenner;
    /// Subscribed capital (key 103).
    EuroType Gezeichnet;
    /// Paid-in capital (key 104).
    EuroType Eingezahlt;
    /// Total capital of all partners for the period (divisor of 103, 104).
    EuroType Gesamtkapital;
    int Aufteilungsart;
    int ModifyTyp;
    /// The partner is active and present for the whole period.
    bool Anwesend;
    /// The key value as shown: 1, the numerator, the percentage or the
    /// capital amount. Not stored; derived when the map is read.
    double Schluesselwert;
};

/// A partner's share data by share period, ascending by period.
using AnteilDatenMap = QMap<rsPeriod, AnteilDaten>;

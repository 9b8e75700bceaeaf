#pragma once
// What the tests of the entry and exit record and of its dialog share: the
// texts of the date checks and of the question about manual shares, and a
// small case with two partners.

#include "arraydlist.h"
#include "datum.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gefbaum.h"
#include "steuer.h"
#include "steuerfall.h"

#include <QString>

namespace einaustritt {

inline zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
inline const rsPeriod kJahr(d(1, 1), d(31, 12));

inline const QString kWiederholen = QStringLiteral(". Bitte wiederholen Sie die Eingabe.");
inline const QString kText4 = QStringLiteral(
    "Anteilszeiträume von weniger als 2 Tagen werden nicht unterstützt. Neue Anteilszeiträume beginnen am Tag NACH "
    "dem Ein- bzw. Austritt der Beteiligten");
inline const QString kText5 = QStringLiteral(
    "Bei einer Berechnung nach Monaten ist dieses Datum nicht erlaubt. Nur der erste Tag eines Monats bei einem "
    "Eintritt oder letzte Tag eines Monats bei einem Austritt sind gültige Tage");
inline const QString kText8 = QStringLiteral(
    "Es sind 12 Anteilswechsel erreicht. Weitere Ein- oder Austritte sind nur an einem schon existenten Datum möglich");
inline const QString kFrage = QStringLiteral(
    "Durch das Ändern der Datumseinträge eines Beteiligten werden die bisher manuellen eingetragenen Anteile der "
    "Beteiligten gelöscht.\nMöchten Sie fortfahren?");

/// A case with a root, its general data, a partner list and two partners
/// with one share period each (the calendar year).
class Fall : public Steuerfall {
public:
    Fall() : allg(allgemeineDaten()), liste(partnerliste())
    {
        for (int i = 0; i < 2; ++i) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_laufendeNummer = unsigned(i + 1);
            b->AnwesenheitsZeitraum = kJahr;
            bet[i] = b;
            ea[i] = dynamic_cast<Gef0004b_*>(b->GetDB(QStringLiteral("Gef0004b_"), true));
        }
        liste->setzeGleicheAnteile();
        liste->gef4_ZeitPunktNutzungMap.insert(d(1, 1), 1);
    }
    Gef0001_* allg = nullptr;
    Gef0004_* liste = nullptr;
    Gef0004a_* bet[2] = {nullptr, nullptr};
    Gef0004b_* ea[2] = {nullptr, nullptr};
};

} // namespace einaustritt

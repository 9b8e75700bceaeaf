/*
 * Supplies message texts as tables indexed by a check's result code, plus a text separator. Each
 * accessor hands out a reference to a function-local static, so callers share one copy that stays
 * valid until the statics are destroyed at program end. The table for the shares dialog is derived
 * from the general date table, so a changed date text reaches both unless it is reworded there.
 */
#include "gefconst.h"

namespace {
sarray<QString, 9> makeDatum()
{
    // The position is the result code, so reordering entries would attach messages to the wrong
    // errors.
    sarray<QString, 9> t;
    t.at(0) = QString();
    t.at(1) = QStringLiteral("Dieses Datum ist fehlerhaft");
    t.at(2) = QStringLiteral("Dieses Datum ist außerhalb des aktiven Veranlagungszeitraums");
    t.at(3) = QStringLiteral("Dieses Datum existiert schon");
    t.at(4) = QStringLiteral("Anteilszeiträume von weniger als 2 Tagen werden nicht unterstützt. Neue Anteilszeiträume "
                             "beginnen am Tag NACH dem Ein- bzw. Austritt der Beteiligten");
    t.at(5) = QStringLiteral("Bei einer Berechnung nach Monaten ist dieses Datum nicht erlaubt. Nur der erste Tag eines "
                             "Monats bei einem Eintritt oder letzte Tag eines Monats bei einem Austritt sind gültige Tage");
    t.at(6) = QStringLiteral("Ein Eintritt zum Beginn des Gewinnermittlungszeitraumes braucht nicht gesondert erfasst "
                             "zu werden");
    t.at(7) = QStringLiteral("Ein Austritt zum Ende des Gewinnermittlungszeitraumes braucht nicht gesondert erfasst "
                             "zu werden");
    t.at(8) = QStringLiteral("Es sind 12 Anteilswechsel erreicht. Weitere Ein- oder Austritte sind nur an einem schon "
                             "existenten Datum möglich");
    return t;
}

sarray<QString, 8> makeDatumAnteile()
{
    // Going through the accessor builds the date table first if needed; makeDatum must therefore
    // never call back into this table.
    const sarray<QString, 9>& d = DatumsFehlertexte();
    sarray<QString, 8> t;
    // Copies codes 0 to 7; code 8 has no entry here and must not be used as an index.
    for (unsigned int i = 0; i < 8; ++i)
        t.at(i) = d.at(i);
    // The rewordings must follow the loop, which would otherwise overwrite them.
    t.at(2) = QStringLiteral("Dieses Datum ist außerhalb des aktiven Veranlagungszeitraumes");
    t.at(4) = QStringLiteral("Dieses Datum würde einen zu kleinen (< 2 Tage) Anteilszeitraum erzeugen (eventuell Ein- "
                             "und Austritt am selben Tag)");
    return t;
}

sarray<QString, 6> makeZeitraum()
{
    sarray<QString, 6> t;
    t.at(0) = QString();
    // Percentages adding up to 99 belong to code 2, to 101 to code 3.
    t.at(1) = QStringLiteral("Dieser Zeitraum ist fehlerhaft.");
    t.at(2) = QStringLiteral("Die Summe der Prozente ergibt weniger als 100.");
    t.at(3) = QStringLiteral("Die Summe der Prozente ergibt mehr als 100.");
    t.at(4) = QStringLiteral("Die Summe der manuellen Anteile ergeben nicht 1.");
    t.at(5) = QStringLiteral("Die Summe der Anteile darf nicht 0 sein.");
    return t;
}
} // namespace

// Built once, on first use, and never changed.
const sarray<QString, 9>& DatumsFehlertexte()
{
    static const sarray<QString, 9> t = makeDatum();
    return t;
}

const sarray<QString, 8>& DatumsFehlertexteAnteile()
{
    static const sarray<QString, 8> t = makeDatumAnteile();
    return t;
}

const sarray<QString, 6>& ZeitraumFehlertexte()
{
    static const sarray<QString, 6> t = makeZeitraum();
    return t;
}

const QString& GefTrenner()
{
    // The blank is part of the separator: "A" and "B" join as "A, B".
    static const QString s = QStringLiteral(", ");
    return s;
}

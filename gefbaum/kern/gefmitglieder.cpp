/*
 * Changes a value in place, by switching between two fixed values or by adding to it, so that the
 * member tests have a difference to find.
 */
#include "gefmitglieder.h"

#include "datum.h"
#include "euro.h"
#include "tabliste.h"

namespace gefmitglieder {

void aendereWert(int& v) { v = v == 7 ? 8 : 7; }
void aendereWert(unsigned int& v) { v = v == 7 ? 8 : 7; }
void aendereWert(bool& v) { v = !v; }
void aendereWert(double& v) { v += 1.0; }
void aendereWert(QString& v) { v += QStringLiteral("x"); }
void aendereWert(EuroType& v) { v = v + EuroType::fromUnits(EuroType::kUnitsPerEuro); }
void aendereWert(zDate& v)
{
    const zDate anderer(1, 3, 2015);
    // A date already on 1 March 2015 moves to 2 March instead.
    v = v == anderer ? zDate(2, 3, 2015) : anderer;
}
void aendereWert(rsPeriod& v)
{
    const rsPeriod anderer(zDate(1, 3, 2015), zDate(31, 10, 2015));
    v = v == anderer ? rsPeriod(zDate(2, 3, 2015), zDate(31, 10, 2015)) : anderer;
}
void aendereWert(TabListe& v) { v.appendZeilen(1); }

} // namespace gefmitglieder

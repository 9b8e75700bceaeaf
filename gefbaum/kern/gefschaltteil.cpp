/*
 * Asks the data-loss question for gefSchalteTeilAb; it removes nothing itself.
 */
#include "gefschaltteil.h"

#include "dlg_dialog.h"
#include "msg.h"

bool gefFrageVorDemAbschalten(zWinDialog* dialog)
{
    rsError frage(dialog,
                  QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.\nMöchten Sie "
                                 "fortfahren?"),
                  false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
    // On false the caller turns the switch back on and keeps the parts.
    return frage.isYes();
}

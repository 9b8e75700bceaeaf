/*
 * Carries an edit over to the data object: it first settles whether the options replace the
 * address, then recalculates and refreshes the controls. The data pointer is set and dropped by
 * the two pointer methods.
 */
#include "gef0002Dlg.h"

#include "gef0002.h"
#include "lookup.h"
#include "msg.h"

Gef0002::Gef0002(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0002::~Gef0002() = default;

// An object of another type leaves the pointer null, and postEdit then hands over to the base
// class alone.
void Gef0002::initDatenZeiger() { m_daten = dynamic_cast<Gef0002_*>(GetEditDatenPtr()); }

void Gef0002::resetDatenZeiger() { m_daten = nullptr; }

int Gef0002::postEdit(int id)
{
    if (!m_daten)
        return zWinDialog::postEdit(id);
    if (id == kMitwirkung) {
        if (!m_daten->gef2_Mitwirkung) {
            m_daten->gef2_overwrite = 0;
        } else {
            m_daten->gef2_overwrite = 1;
            // An address the user entered is not overwritten without asking.
            if (m_daten->adresseWeichtVonOptionenAb()) {
                rsError frage(this,
                              QStringLiteral("Wenn Sie diese Frage mit Ja beantworten, werden die nachfolgenden Daten "
                                             "überschrieben. Möchten Sie die Frage trotzdem mit Ja beantworten?"),
                              false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
                // Taking back gef2_overwrite stops both the takeover below and the one in
                // Rechnung.
                if (frage.isNo()) {
                    m_daten->gef2_overwrite = 0;
                    m_daten->gef2_Mitwirkung = false;
                }
            }
            if (m_daten->gef2_overwrite != 0)
                m_daten->uebernehmeOptionen(true);
        }
    }
    // Recalculates before the refresh so that the controls show the derived fields.
    m_daten->Rechnung();
    setControlsToDefault();
    zWinDialog::postEdit(id);
    return 1;
}

#include "gef0019Dlg.h"

#include "gefbeteiligtenwerte.h"
#include "geftabelle.h"

#include "dlg_controls.h"
#include "msg.h"

Gef0019::Gef0019(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0019::~Gef0019() = default;

void Gef0019::initDatenZeiger() { m_daten = dynamic_cast<Gef0019_*>(GetEditDatenPtr()); }

void Gef0019::resetDatenZeiger() { m_daten = nullptr; }

void Gef0019::hostBuildControls()
{
    const QString name = QStringLiteral("gef19_hat_P15a");
    const bool eigen = GetEditDatenPtr() && !getControl(name);
    if (eigen)
        registerControl(new rsCheckBox(this), name, kP15a, name);
    zWinDialog::hostBuildControls();
    if (eigen)
        addControl(getControl(name), name, kP15a, name);
}

bool Gef0019::fortfahren()
{
    rsError frage(this,
                  QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.\nMöchten Sie "
                                 "fortfahren?"),
                  false, QStringLiteral("Achtung"), 0x2034);
    return frage.isYes();
}

int Gef0019::postEdit(int id)
{
    if (m_daten) {
        switch (id) {
        case kAbweichend:
            // The table distributes the new amount and hands the partners
            // their shares.
            if (m_daten->Gef0190_Ptr) {
                m_daten->Gef0190_Ptr->Rechnung();
                if (auto* tabelle = dynamic_cast<GefTabellenRahmen*>(m_daten->Gef0190_Ptr))
                    tabelle->requestTableEntrys(1);
            }
            break;
        case kManVerteilen:
            if (!m_daten->gef19_man_verteilen && m_daten->Gef0190_Ptr) {
                if (fortfahren()) {
                    // The partners drop the table's values before it goes.
                    if (auto* tabelle = dynamic_cast<GefTabellenRahmen*>(m_daten->Gef0190_Ptr))
                        tabelle->resetTabelle();
                    m_daten->KillAppendingDialog(&m_daten->Gef0190_Ptr);
                    m_daten->gef19_einkuenfte_abweichend = EuroType();
                } else {
                    m_daten->gef19_man_verteilen = true;
                }
            }
            break;
        case kP15a:
            if (!m_daten->gef19_hat_P15a && m_daten->Gef0027_Ptr) {
                if (fortfahren()) {
                    // The partners' § 15a values of the letting income go
                    // with the node.
                    if (auto* p15a = dynamic_cast<Gef0027_*>(m_daten->Gef0027_Ptr))
                        p15a->updateGef0028(100);
                    m_daten->KillAppendingDialog(&m_daten->Gef0027_Ptr);
                }
                else
                    m_daten->gef19_hat_P15a = true;
            }
            break;
        default: break;
        }
    }
    return zWinDialog::postEdit(id);
}

int Gef0020::postEdit(int)
{
    if (m_daten)
        m_daten->Rechnung();
    setControlsToDefault();
    return 1;
}

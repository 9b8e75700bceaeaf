#include "gef0019Dlg.h"

#include "geftabelle.h"

#include "dlg_controls.h"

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
            // The table goes after the question, the partners dropping its
            // values (it empties itself first), and so does its amount.
            if (gefSchalteTeilAb(this, *m_daten, &Gef0019_::gef19_man_verteilen, Gef0019_::SCHALTTEILE))
                m_daten->gef19_einkuenfte_abweichend = EuroType();
            break;
        case kP15a:
            // The partners' § 15a values of the letting income go with the
            // node.
            gefSchalteTeilAb(this, *m_daten, &Gef0019_::gef19_hat_P15a, Gef0019_::SCHALTTEILE);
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

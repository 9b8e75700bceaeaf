#include "gef0040Dlg.h"

#include "dlg_controls.h"
#include "gef0040.h"
#include "msg.h"

#include <utility>

Gef0040::Gef0040(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0040::~Gef0040() = default;

void Gef0040::initDatenZeiger() { m_daten = dynamic_cast<Gef0040_*>(GetEditDatenPtr()); }

void Gef0040::resetDatenZeiger() { m_daten = nullptr; }

void Gef0040::hostBuildControls()
{
    // The two boxes come first, under their variables' names, so that each
    // variable has exactly the box of the layout: an edit of the interest
    // barrier always arrives as control 125 and asks before its data go,
    // never as a second box under the variable's own control id.
    if (GetEditDatenPtr()) {
        for (const auto& b : {std::make_pair(kP15a, "gef40_hat_P15a"),
                              std::make_pair(kZinsschranke, "gef40_hat_Zinsschranke")})
            if (!getControl(QLatin1String(b.second)))
                addControl(new rsCheckBox(this), QLatin1String(b.second), b.first, QLatin1String(b.second));
    }
    zWinDialog::hostBuildControls();
}

void Gef0040::frageVorDemLoeschen(bool& angaben, DatenBase*& unterformular)
{
    if (angaben || !unterformular)
        return;
    rsError frage(this,
                  QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.\nMöchten Sie "
                                 "fortfahren?"),
                  false, QStringLiteral("Achtung"), 0x2034);
    if (frage.isYes())
        m_daten->KillAppendingDialog(&unterformular);
    else
        angaben = true;
}

int Gef0040::postEdit(int id)
{
    if (m_daten) {
        switch (id) {
        case kNichtNachSchluessel:
            // The deviating distribution takes over the new total; it is
            // absent until its form exists.
            if (m_daten->Gef0190_Ptr)
                m_daten->Gef0190_Ptr->Rechnung();
            break;
        case kP15a: frageVorDemLoeschen(m_daten->gef40_hat_P15a, m_daten->Gef0027_Ptr); break;
        case kAngabenFE4: frageVorDemLoeschen(m_daten->gef40_hat_Anganben_FE4, m_daten->Gef0137_Ptr); break;
        case kZinsschranke: frageVorDemLoeschen(m_daten->gef40_hat_Zinsschranke, m_daten->Eue0010_Ptr); break;
        default: break;
        }
    }
    return zWinDialog::postEdit(id);
}

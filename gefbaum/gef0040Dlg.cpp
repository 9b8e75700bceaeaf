#include "gef0040Dlg.h"

#include "geftabelle.h"

#include "dlg_controls.h"
#include "gef0040.h"
#include "gefbeteiligtenwerte.h"
#include "msg.h"

#include <utility>

Gef0040::Gef0040(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0040::~Gef0040() = default;

void Gef0040::initDatenZeiger()
{
    m_daten = dynamic_cast<Gef0040_*>(GetEditDatenPtr());
    if (!m_daten)
        return;
    // The node of one income kind: its title names the kind, and of the
    // three current-profit sub-forms only that of its kind is offered.
    const struct {
        int variante;
        const char* titel;
        const char* gewinn;
    } arten[] = {{400, "Einkünfte aus Gewerbebetrieb", "GefGe01_Ptr"},
                 {500, "Einkünfte aus selbständiger Arbeit", "GefFb01_Ptr"},
                 {600, "Einkünfte aus Land- und Forstwirtschaft", "GefLf01_Ptr"}};
    for (const auto& a : arten) {
        const bool eigene = m_daten->GetVariante() == a.variante;
        if (eigene)
            setWindowTitle(QString::fromUtf8(a.titel));
        if (QWidget* knopf = getControl(QLatin1String(a.gewinn)))
            knopf->setVisible(eigene);
    }
}

void Gef0040::resetDatenZeiger() { m_daten = nullptr; }

void Gef0040::hostBuildControls()
{
    // The two boxes come first, under their variables' names, so that each
    // variable has exactly the box of the layout: an edit of the interest
    // barrier always arrives as control 125 and asks before its data go,
    // never as a second box under the variable's own control id.
    // They are placed once the base has built the others, so that they
    // stand with the other further details, after the profit.
    QList<std::pair<int, const char*>> eigene;
    if (GetEditDatenPtr()) {
        for (const auto& b : {std::make_pair(kP15a, "gef40_hat_P15a"),
                              std::make_pair(kZinsschranke, "gef40_hat_Zinsschranke")})
            if (!getControl(QLatin1String(b.second))) {
                registerControl(new rsCheckBox(this), QLatin1String(b.second), b.first, QLatin1String(b.second));
                eigene.append(b);
            }
    }
    zWinDialog::hostBuildControls();
    for (const auto& b : eigene)
        addControl(getControl(QLatin1String(b.second)), QLatin1String(b.second), b.first, QLatin1String(b.second));
}

void Gef0040::frageVorDemLoeschen(bool& angaben, DatenBase*& unterformular, const std::function<void()>& vorher)
{
    if (angaben || !unterformular)
        return;
    rsError frage(this,
                  QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.\nMöchten Sie "
                                 "fortfahren?"),
                  false, QStringLiteral("Achtung"), 0x2034);
    if (frage.isYes()) {
        if (vorher)
            vorher();
        m_daten->KillAppendingDialog(&unterformular);
    }
    else
        angaben = true;
}

int Gef0040::postEdit(int id)
{
    if (m_daten) {
        switch (id) {
        case kNichtNachSchluessel:
            // The deviating distribution takes over the new total and hands
            // the partners their new shares; it is absent until its form
            // exists.
            if (m_daten->Gef0190_Ptr) {
                m_daten->Gef0190_Ptr->Rechnung();
                if (auto* tabelle = dynamic_cast<GefTabellenRahmen*>(m_daten->Gef0190_Ptr))
                    tabelle->requestTableEntrys(1);
            }
            break;
        case kP15a:
            // The partners' § 15a values of the kind go with the node.
            frageVorDemLoeschen(m_daten->gef40_hat_P15a, m_daten->Gef0027_Ptr, [this] {
                if (auto* p15a = dynamic_cast<Gef0027_*>(m_daten->Gef0027_Ptr))
                    p15a->updateGef0028(m_daten->vari);
            });
            break;
        case kAngabenFE4: frageVorDemLoeschen(m_daten->gef40_hat_Anganben_FE4, m_daten->Gef0137_Ptr); break;
        case kZinsschranke: frageVorDemLoeschen(m_daten->gef40_hat_Zinsschranke, m_daten->Eue0010_Ptr); break;
        default: break;
        }
    }
    return zWinDialog::postEdit(id);
}

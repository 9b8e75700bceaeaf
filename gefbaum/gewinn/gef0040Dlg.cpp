#include "gef0040Dlg.h"

#include "geftabelle.h"

#include "dlg_controls.h"
#include "gef0040.h"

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
    } arten[] = {{400, "Einkünfte aus Gewerbebetrieb"},
                 {500, "Einkünfte aus selbständiger Arbeit"},
                 {600, "Einkünfte aus Land- und Forstwirtschaft"}};
    for (const auto& a : arten) {
        const bool eigene = m_daten->GetVariante() == a.variante;
        if (eigene)
            setWindowTitle(QString::fromUtf8(a.titel));
        if (QWidget* knopf = getControl(QLatin1String(Gef0040_::gewinnUnterformular(a.variante))))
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

void Gef0040::abschalten(bool Gef0040_::*schalter)
{
    gefSchalteTeilAb(this, *m_daten, schalter, Gef0040_::SCHALTTEILE);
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
        // A part switched off goes after the question, taking its values
        // from the partners: the table of the profit apart from the key,
        // the § 15a node with the partners' § 15a values of the kind, the
        // FE 4 data, the interest barrier.
        case kManGewinn: abschalten(&Gef0040_::gef40_man_gewinn_nach_schluessel); break;
        case kP15a: abschalten(&Gef0040_::gef40_hat_P15a); break;
        case kAngabenFE4: abschalten(&Gef0040_::gef40_hat_Anganben_FE4); break;
        case kZinsschranke: abschalten(&Gef0040_::gef40_hat_Zinsschranke); break;
        default: break;
        }
    }
    return zWinDialog::postEdit(id);
}

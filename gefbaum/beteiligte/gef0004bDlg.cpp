/*
 * Passes edits, confirmation and deletion on to the entry and exit record and follows its verdict;
 * without a record, clicks go to the base class and edits have no effect.
 */
#include "gef0004bDlg.h"

#include "gef0004b.h"

Gef0004b::Gef0004b(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

Gef0004b::~Gef0004b() = default;

void Gef0004b::initDatenZeiger() { DatenPtr = dynamic_cast<Gef0004b_*>(GetEditDatenPtr()); }

void Gef0004b::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0004b::initAboutToShow()
{
    if (DatenPtr)
        DatenPtr->uebernehmeEndeLF();
}

int Gef0004b::postEdit(int id)
{
    if (!DatenPtr)
        return 1;
    const int ergebnis =
        DatenPtr->pruefeEingabe(id, [this](const QString& name) { return getControl(name); });
    // The controls are not refreshed after a refusal.
    if (ergebnis == 0)
        return 0;
    setControlsToDefault();
    return 1;
}

bool Gef0004b::allowedToClick(int id)
{
    if (!DatenPtr)
        return zWinDialog::allowedToClick(id);
    switch (id) {
    case 900:
        if (!DatenPtr->uebernehmeAnteilswechsel())
            return false;
        return zWinDialog::allowedToClick(900);
    case 902:
        // With nothing registered the base class handles the deletion alone.
        if (!DatenPtr->gef4b_vorherEintrittsdatum.isValid() && !DatenPtr->gef4b_vorherAustrittsdatum.isValid())
            return zWinDialog::allowedToClick(902);
        if (!DatenPtr->entferneAnteilswechsel(false))
            return false;
        // Clearing comes after the removal, which needs the registered dates to find their share
        // changes in the list.
        DatenPtr->Clear(0);
        DatenPtr->GetDBPtr()->ClearAll(1);
        update();
        return true;
    default:
        return zWinDialog::allowedToClick(id);
    }
}

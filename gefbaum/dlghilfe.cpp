#include "dlghilfe.h"

#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_format.h"
#include "lookup.h"

void ersetzeDurchAuswahlliste(zWinDialog* dialog, const QString& name, rsComboBox* liste)
{
    QWidget* alt = dialog->getControl(name);
    if (!alt || qobject_cast<rsComboBox*>(alt) || !dialog->replaceControlInLayout(liste, name))
        delete liste;
}

rsComboBox* neueBundeslandliste(zWinDialog* dialog)
{
    auto* laender = new rsComboBox(dialog);
    laender->fillItemData(rsStaatInfoList::GetBundeslandList());
    return laender;
}

void setzeIDNummernFormat(rsEdit* feld)
{
    if (feld)
        feld->setFormatter(new rsStrNrFormatter(0x200000, QStringLiteral("99' '999' '999' '999")), true, true);
}

void fuelleStaatenliste(rsComboBox* liste)
{
    if (!liste)
        return;
    liste->fillItemData(rsStaatInfoList::GetStaatenkuerzelList(false));
    liste->setToDefault();
}

void fuelleFinanzamtsliste(rsComboBox* liste, int land)
{
    if (!liste)
        return;
    rsStringList aemter;
    Finanzamtliste(0).GetFinanzamt(aemter, QString(), land, 0);
    liste->reset();
    liste->addStringList(aemter);
    liste->setToDefault();
}

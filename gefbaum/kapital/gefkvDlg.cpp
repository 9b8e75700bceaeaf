/*
 * Fills the state editor of the withholding-tax table and ties the list of sources to its data
 * object and to the entry dialog.
 */
#include "gefkvDlg.h"

#include "dlg_controls.h"
#include "dlg_table.h"
#include "gefkv03.h"
#include "lookup.h"

void GefKv07::initAfterShow()
{
    const rsStringList staaten = rsStaatInfoList::GetStaatenListe(1);
    auto* tabelle = dynamic_cast<rsTableView*>(getControl(QStringLiteral("gefkv7_TableData")));
    if (!tabelle)
        return;
    // The states go to the state column, whose names the load keeps current.
    if (auto* auswahl = dynamic_cast<rsComboBox*>(tabelle->itemPrototypeEditorForColumn(0)))
        auswahl->addStringList(staaten);
}

GefKv03::GefKv03(QWidget* parent, const zResId& res) : ListboxDialog(parent, res) {}

GefKv03::~GefKv03() = default;

// A data object of another class leaves m_daten null.
void GefKv03::initDatenZeiger() { m_daten = dynamic_cast<GefKv03_*>(GetEditDatenPtr()); }

void GefKv03::resetDatenZeiger() { m_daten = nullptr; }

zWinDialog* GefKv03::createEntryDialog() { return new GefKv03a(this, zResId(GefKv03a_::FORMULARNUMMER, QString())); }

int GefKv03::ListboxDuplicate(DatenBase* entry, int, DatenBase*)
{
    // Set_U hands the numbering down to the categories; a null entry is skipped and the result is
    // still 1.
    if (entry)
        entry->Set_U();
    return 1;
}

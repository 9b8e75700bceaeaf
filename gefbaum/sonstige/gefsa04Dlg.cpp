/*
 * Binds the two dialogs to their data objects and passes edits of an entry on to its calculation.
 */
#include "gefsa04Dlg.h"

#include "gefsa04.h"
#include "gefsa04a.h"

GefSa04::GefSa04(QWidget* parent, const zResId& res) : ListboxDialog(parent, res) {}

GefSa04::~GefSa04() = default;

void GefSa04::initDatenZeiger() { DatenPtr = dynamic_cast<GefSa04_*>(GetEditDatenPtr()); }

void GefSa04::resetDatenZeiger() { DatenPtr = nullptr; }

zWinDialog* GefSa04::createEntryDialog() { return new GefSa04a(this, zResId(GefSa04a_::FORMULARNUMMER, QString())); }

GefSa04a::GefSa04a(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

GefSa04a::~GefSa04a() = default;

void GefSa04a::initDatenZeiger() { DatenPtr = dynamic_cast<GefSa04a_*>(GetEditDatenPtr()); }

void GefSa04a::resetDatenZeiger() { DatenPtr = nullptr; }

int GefSa04a::postEditGui(const QString& name)
{
    if (name == QLatin1String("gefsa4a_Zahlungen") || name == QLatin1String("gefsa4a_Ertragsanteil"))
        CheckButtons();
    // Runs for each edited field, so a changed kind also recomputes the amounts.
    if (DatenPtr)
        DatenPtr->Rechnung();
    return zWinDialog::postEditGui(name);
}

void GefSa04a::slot_afterSubDialog(zWinDialog* sub)
{
    // Nothing to do while the sub-dialog still has its object or there is no amount. Otherwise the
    // payments are posted as if edited, which makes postEditDB create the missing table.
    if (!sub || sub->GetEditDatenPtr() || !DatenPtr || DatenPtr->gefsa4a_Ansetzbar.isZero())
        return;
    DatenPtr->postEditDB(QStringLiteral("gefsa4a_Zahlungen"), 0);
    CheckButtons();
}

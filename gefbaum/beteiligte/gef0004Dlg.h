#pragma once
// The dialog of the partner list: the user adds, copies, opens and deletes
// partners. New and copied partners receive a free running number, a copy
// starts without share data and without entry and exit, and leaving the
// list asks about a share period without partners and about a single
// partner.

#include "dlg_dialog.h"

class Gef0004_;

class Gef0004 : public ListboxDialog {
    Q_OBJECT
public:
    Gef0004(QWidget* parent, const zResId& res);
    ~Gef0004() override;

    void initAfterShow() override;
    /// 900 with its two questions; 902 also removes the shares per share
    /// period once the partners are deleted.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    zWinDialog* createEntryDialog() override;
    void ListboxNew(DatenBase* newEntry, int pos) override;
    int ListboxDuplicate(DatenBase* copy, int pos, DatenBase* source) override;

private:
    Gef0004_* DatenPtr = nullptr;
};

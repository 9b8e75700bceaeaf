#pragma once
// The dialogs of the pensions and permanent burdens: the list (GefSa04) and
// one entry (GefSa04a), whose link button opens the entry's distribution
// table.

#include "dlg_dialog.h"

class GefSa04_;
class GefSa04a_;

class GefSa04 : public ListboxDialog {
    Q_OBJECT
public:
    GefSa04(QWidget* parent, const zResId& res);
    ~GefSa04() override;

    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    zWinDialog* createEntryDialog() override;

private:
    GefSa04_* DatenPtr = nullptr;
};

class GefSa04a : public zWinDialog {
    Q_OBJECT
public:
    GefSa04a(QWidget* parent, const zResId& res);
    ~GefSa04a() override;

    /// An edit of the payments or the taxable share refreshes the link
    /// button; every edit recomputes the entry.
    int postEditGui(const QString& name) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

public slots:
    /// The table's dialog closed after its object was deleted: with an
    /// amount to distribute the table is built anew.
    void slot_afterSubDialog(zWinDialog* sub) override;

private:
    GefSa04a_* DatenPtr = nullptr;
};

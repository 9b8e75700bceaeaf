#pragma once
// The dialog of a partner's entry and exit. Its controls show the entry and
// exit record; each edit goes through the record's checks at once (with the
// messages over the edited control), and the share-change dates are
// registered with the partner list when the user confirms (900) or removed
// when the user deletes all entries (902).

#include "dlg_dialog.h"

class Gef0004b_;

class Gef0004b : public zWinDialog {
    Q_OBJECT
public:
    Gef0004b(QWidget* parent, const zResId& res);
    ~Gef0004b() override;

    /// The reaction to an edited control; 0 when the removal of a registered
    /// date was refused (the values before the edit are back), else 1.
    int postEdit(int id) override;
    /// The record takes the end of the deviating agriculture and forestry
    /// profit period from the root.
    void initAboutToShow() override;
    /// 900 registers the dates and 902 removes them; false when the user
    /// refused the question about manual shares or a date was rejected.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

private:
    Gef0004b_* DatenPtr = nullptr;
};

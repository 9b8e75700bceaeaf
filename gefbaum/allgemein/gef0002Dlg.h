#pragma once
// The dialog of the recipient of notices and the adviser.

#include "dlg_dialog.h"

class Gef0002_;

class Gef0002 : public zWinDialog {
    Q_OBJECT
public:
    Gef0002(QWidget* parent, const zResId& res);
    ~Gef0002() override;

    int postEdit(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

    /// The adviser check box.
    static constexpr int kMitwirkung = 105;

private:
    Gef0002_* m_daten = nullptr;
};

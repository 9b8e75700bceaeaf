#pragma once
// The dialogs of the rental income: the rental form (Gef0019), its parts
// (Gef0020) and the owner-occupied home (Gef0015). Switching off the part
// distributed otherwise, or the § 15a data, asks before the table or node
// that holds their entries is deleted.

#include "dlg_dialog.h"
#include "gef0015.h"
#include "gef0019.h"
#include "gef0020.h"
#include "gefsonstDlg.h"

class Gef0019 : public zWinDialog {
    Q_OBJECT
public:
    Gef0019(QWidget* parent, const zResId& res);
    ~Gef0019() override;

    int postEdit(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

    /// Controls: the part apart from the key, its switch, the § 15a box.
    static constexpr int kAbweichend = 104;
    static constexpr int kManVerteilen = 120;
    static constexpr int kP15a = 121;

protected:
    /// The § 15a box, whose variable carries no control id, is bound by name.
    void hostBuildControls() override;

private:
    Gef0019_* m_daten = nullptr;
};

/// Every edit of the parts recomputes their total at once.
class Gef0020 : public zWinDialog, private GefBindung<Gef0020_> {
    Q_OBJECT
public:
    Gef0020(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    void initDatenZeiger() override { binde(*this); }
    void resetDatenZeiger() override { loese(); }
    int postEdit(int id) override;
};

GEF_BINDUNGS_DIALOG(Gef0015, Gef0015_)

#pragma once
// The dialogs of the capital income: the list of sources (GefKv03), a
// source (GefKv03a) and its family-foundation view (GefKv03a6), the four
// categories (GefKv11 to GefKv14), the foreign withholding taxes by country
// (GefKv07) and the capital-income kind node (Gef0030). They add no checks
// of their own: the host's dialog shows and stores the variables.

#include "dlg_dialog.h"
#include "gef0030.h"
#include "gefkv03.h"
#include "gefkv07.h"
#include "gefkvkategorie.h"

/// A dialog that only keeps its typed data object.
template <class Daten, int PostEditErgebnis = -1>
class GefKvDialog : public zWinDialog {
public:
    GefKvDialog(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}

    /// The host's postEdit; with a fixed result that one instead.
    int postEdit(int id) override
    {
        const int r = zWinDialog::postEdit(id);
        return PostEditErgebnis < 0 ? r : PostEditErgebnis;
    }
    void initDatenZeiger() override { m_daten = dynamic_cast<Daten*>(GetEditDatenPtr()); }
    void resetDatenZeiger() override { m_daten = nullptr; }
    Daten* daten() const { return m_daten; }

private:
    Daten* m_daten = nullptr;
};

using GefKv03a = GefKvDialog<GefKv03a_>;
class GefKv03a6 : public GefKvDialog<GefKv03a_> {
public:
    using GefKvDialog::GefKvDialog;
};
using GefKv11 = GefKvDialog<GefKv11_>;
using GefKv12 = GefKvDialog<GefKv12_>;
using GefKv13 = GefKvDialog<GefKv13_>;
using GefKv14 = GefKvDialog<GefKv14_>;
using Gef0030 = GefKvDialog<Gef0030_, 1>;

/// The withholding taxes by country: the states' choice in the table.
class GefKv07 : public GefKvDialog<GefKv07_> {
public:
    using GefKvDialog::GefKvDialog;
    /// The names of the foreign states into the table's state editor.
    void initAfterShow() override;
};

/// The list of sources.
class GefKv03 : public ListboxDialog {
    Q_OBJECT
public:
    GefKv03(QWidget* parent, const zResId& res);
    ~GefKv03() override;

    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    /// The dialog of a source.
    zWinDialog* createEntryDialog() override;
    /// A copied source hands its variant to its categories at once.
    int ListboxDuplicate(DatenBase* entry, int pos, DatenBase* source) override;

private:
    GefKv03_* m_daten = nullptr;
};

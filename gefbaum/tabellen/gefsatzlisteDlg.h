#pragma once
// The dialogs of the per-partner record lists: the list dialog shows one
// record per partner and refuses to delete any (the records follow the
// partner list); the record dialog edits one partner's record, hands the
// values to the partners when they are stored, and its delete-all empties
// the record after asking.

#include "dlg_dialog.h"
#include "gefdlgzeiger.h"
#include "gefsatzliste.h"

class GefSatzlisteDlg : public ListboxDialog {
    Q_OBJECT
public:
    GefSatzlisteDlg(QWidget* parent, const zResId& res) : ListboxDialog(parent, res) {}

    void initDatenZeiger() override;
    void resetDatenZeiger() override { m_daten = nullptr; }
    /// The record dialog of the family.
    zWinDialog* createEntryDialog() override;
    /// Refused as the list refuses it (always), with a notice where to
    /// empty a record instead.
    bool isDeletingAllowed(QList<DatenBase*> entries) override;

    GefSatzlisteBasis* daten() const { return m_daten; }

private:
    GefSatzlisteBasis* m_daten = nullptr;
};

class GefSatzDlg : public GefDatenZeigerDialog<GefSatzBasis> {
public:
    using GefDatenZeigerDialog::GefDatenZeigerDialog;

    /// The partners take the record's values over.
    void DatenBase_Set(int id) override;
    /// 902 empties the record after the partner-deletion question.
    bool allowedToClick(int id) override;
    /// The partner's number and name: the record follows the partner list.
    QString refusesVariable(const QString& varName) const override;
};

#define GEF_SATZLISTE_DIALOGE(Liste, Satz)                                                       \
    class Liste : public GefSatzlisteDlg {                                                       \
    public:                                                                                      \
        using GefSatzlisteDlg::GefSatzlisteDlg;                                                  \
    };                                                                                           \
    class Satz : public GefSatzDlg {                                                             \
    public:                                                                                      \
        using GefSatzDlg::GefSatzDlg;                                                            \
    };

GEF_SATZLISTE_DIALOGE(Gef0117, Gef0117a)
GEF_SATZLISTE_DIALOGE(Gef0127, Gef0127a)
GEF_SATZLISTE_DIALOGE(Gef0137, Gef0137a)

#undef GEF_SATZLISTE_DIALOGE

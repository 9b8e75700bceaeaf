#pragma once
// The host's dialog management: opening a data object's dialog, closing it,
// the recalculation after edits, and the closing of a dialog whose object is
// deleted.
//
// Open: the object's registered dialog (by its class name without the
// trailing "_"; a plain zWinDialog or ListboxDialog when none is
// registered) is made with the object's form number as resource id; the
// object's initAfterOpen runs; the object is bound (DatenBase::setDialog,
// GetEditDatenPtr) and the controls built; then initDatenZeiger,
// initControlPtrs, initAboutToShow, createDlgFrameButtons, show,
// initAfterShow. An object has one dialog at a time: opening it again
// raises the open one.
//
// Close: deleteDlgFrameButtons, resetDatenZeiger, unbind (GetDialog null),
// the dialog is destroyed after the current event, and the opening dialog's
// slot_afterSubDialog receives it (its GetEditDatenPtr still answers the
// object). After an entry dialog of a list dialog closes: the holder's
// afterSubListBoxDlgDB, the list dialog's ListBoxUpdate and the
// recalculation.
//
// An object deleted while its dialog is open: the dialog is told
// (resetDatenZeiger), its edit pointer becomes null, it disappears, and after
// the current event its opener's slot_afterSubDialog receives it and it is
// destroyed.

#include "facetta_export.h"

#include <QList>
#include <QString>

#include <functional>

class DatenBase;
class QWidget;
class Variable;
class zWinDialog;

class FACETTA_EXPORT DialogHost {
public:
    /// Opens (or raises) the dialog of an object; `opener` is the dialog it
    /// is opened from (its parent window). Null with `error` when no dialog
    /// can be shown.
    static zWinDialog* open(DatenBase* obj, zWinDialog* opener = nullptr, QString* error = nullptr);
    /// Opens a dialog made by the caller for an object (an entry dialog).
    /// `runInitAfterOpen` false when the caller already ran the object's
    /// initAfterOpen.
    static zWinDialog* openWith(zWinDialog* dlg, DatenBase* obj, zWinDialog* opener, bool runInitAfterOpen = true,
                                QString* error = nullptr);
    /// Makes the dialog of an object (not opened yet).
    static zWinDialog* createDialog(DatenBase* obj, QWidget* parent);
    /// The registered dialog name of an object: its class name without the
    /// trailing "_".
    static QString dialogName(const DatenBase* obj);
    /// The title of an object's dialog and its name in the window's tree:
    /// the label its owner's class registered for the link that holds it;
    /// for an entry of a list the values the list is sorted by; else the
    /// dialog's name.
    static QString titleOf(const DatenBase* obj);
    /// Closes a dialog (and the dialogs opened from it first).
    static void close(zWinDialog* dlg);
    /// The open dialogs, in the order they were opened.
    static QList<zWinDialog*> openDialogs();

    /// The recalculation after every edit; the default recalculates the
    /// current tax case (CaseStore::recalculate). An empty function restores
    /// the default.
    static void setRecalculation(std::function<void()> recalculation);
    static void recalculate();
    /// Every open dialog shows its variables again.
    static void refreshAll();

    /// Installs the hook that closes the dialog of a deleted object.
    static void install();

    /// The child of a link, created through its registered build function
    /// when the link is empty; null when it cannot be created or the parent
    /// offers no child at that link.
    static DatenBase* linkedChild(DatenBase* parent, Variable* link);
    /// An owning copy of a list entry for the list's duplicate: built, the
    /// source copied into it, its shared children copied in turn, a fresh
    /// unique list number. Not yet in a list.
    static DatenBase* duplicate(DatenBase* source);

private:
    friend class zWinDialog;
    static void close(zWinDialog* dlg, bool notifyOpener);
    static void forget(zWinDialog* dlg);
    static void closeForDeletedObject(zWinDialog* dlg);
};

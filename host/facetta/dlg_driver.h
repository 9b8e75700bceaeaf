#pragma once
// Drives dialogs without a user: in tests (QT_QPA_PLATFORM=offscreen) and for
// the command line, which edits objects through their dialogs. The driver
// opens a dialog, edits its controls by id or name with texts as a user
// would type them, selects list rows, clicks buttons and follows links; each
// action runs the host's edit cycle exactly as the user's would. It acts on
// the dialog opened last that is still open (a dialog opened by a link or a
// list's "new" becomes the current one).

#include "facetta_export.h"

#include <QList>
#include <QPointer>
#include <QString>

class DatenBase;
class QWidget;
class zWinDialog;

class FACETTA_EXPORT DialogDriver {
public:
    DialogDriver() = default;
    /// Closes every dialog still open and lets them go.
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    /// Opens the dialog of an object; null (see lastError) when it cannot.
    zWinDialog* open(DatenBase* obj);
    /// Opens the dialog of the object at an object path below `base` (the
    /// current tax case when null).
    zWinDialog* open(const QString& objectPath, DatenBase* base = nullptr);
    /// The dialog the driver acts on, or null.
    zWinDialog* dialog() const;

    QWidget* control(int id) const;
    QWidget* control(const QString& name) const;

    /// Enters a text into the control with that id (a radio button's id
    /// chooses that button) and runs the edit cycle.
    bool edit(int controlId, const QString& text = QString());
    /// Enters a text into the control of that name; a variable of the edited
    /// object that has no control is edited as well.
    bool edit(const QString& name, const QString& text);
    /// Enters a text into a cell of a table control.
    bool editCell(const QString& tableName, int row, int col, const QString& text);
    /// Selects a row of a list box as the user would.
    bool selectRow(int listId, int row);
    bool selectRow(const QString& listName, int row);
    /// Clicks a frame or command button; false when it is missing, hidden,
    /// disabled or the dialog refuses the click.
    bool click(int buttonId);
    /// Activates a link of the dialog ("new", "del:3").
    bool link(const QString& link);
    /// Closes the current dialog as the host does, without asking it.
    bool close();
    /// Closes every open dialog.
    void closeAll();

    /// Whether an edit the dialog does not keep fails (off by default; the
    /// command line switches it on): an error box (an rsError that asks
    /// nothing) shown while the edit runs, or a value that the reaction puts
    /// back or changes, such as a question answered No that undoes the edit.
    void setRefusalsFail(bool on) { m_refusalsFail = on; }

    /// Why the last action failed.
    const QString& lastError() const { return m_error; }

    /// Runs the pending events: deferred closes and deletions.
    static void processEvents();

private:
    bool failed(const QString& text);
    bool driveEdit(QWidget* w, const QString& text);
    /// True unless refusals fail and the edit begun with `boxesBefore` boxes
    /// in the transcript was refused (`kept` false: the value did not stay).
    bool keptOrFailed(int boxesBefore, bool kept, const QString& shownNow, const QString& klasse = QString(),
                      const QString& variable = QString());

    QString m_error;
    bool m_refusalsFail = false;
};

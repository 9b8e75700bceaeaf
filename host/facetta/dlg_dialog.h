#pragma once
// The host's dialogs: zWinDialog edits one data object, ListboxDialog the
// list a holder keeps, PrtBase adds the print actions; DlgFrame holds the
// frame buttons of a dialog.
//
// A dialog builds its controls from the variable table of its object: one
// control per variable with a control id (and of the dialog's view), named
// after the variable, carrying the id (dynamic property "controlId") and
// labelled with the text its class registered for the variable
// (VariablenTexte, else a readable form of the name); the fields of one
// registered group stand together in a frame (a QGroupBox named "Gruppe "
// and the title) with the group's title, the buttons that open sub-forms
// after the fields:
//   int, unsigned, double, text, date, period   rsEdit
//   amount                                      rsEuroEdit
//   flag                                        rsCheckBox
//   int naming a combo-box text variable        rsComboBox (with the
//                                               registered choices, unless
//                                               the dialog fills it)
//   int that is a radio group                   rsRadioGroup
//   table                                       rsTableView
//   child link with id 800-818 or 855           rsLinkButton (opens the child)
// An int variable is a radio group when the dialog declares one for its id
// (addRadioGroup), or when its declared default is a button id of its own
// (from its control id upward); the buttons then run from the control id to
// the highest of its default and current value.
//
// Views: a variable with ViewNo 0 belongs to the dialog of its object's
// form; one with another ViewNo (bit 31 aside) to the dialog opened with
// that number as resource id.
//
// Every user edit runs the host's edit cycle at once (there is no rollback):
//   inEdit(c) -> store into the variable -> DatenBase_Set(c) -> postEdit(c)
//   -> object postEditDB(name, c) -> postEditGui(name) -> object Set(0),
//   initAfterSet(0) -> recalculation -> setControlsToDefault of every open
//   dialog.
// c is the control id (for a radio group the chosen button's id). A table
// cell: store -> DatenBase_Set(table id) -> postTableItemEdit -> recalculation
// -> refresh. A list-box selection by the user: postEdit(list id) ->
// slot_updateDialog(row). A button b: allowedToClick(b) and, when allowed,
// 900 DatenBase_Set(900), recalculation, close; 901 close; 902 recalculation
// and refresh (the deleting itself is the base allowedToClick's).

#include "facetta_export.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class ArrayDlist_U;
class DatenBase;
class DatenTyp;
class DlgFrame;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Variable;
class rsListBox;
class zWinDialog;

/// Resource id of a dialog (the form number of its data class) and a text.
class FACETTA_EXPORT zResId {
public:
    zResId(int id = 0, const QString& text = QString()) : m_id(id), m_text(text) {}
    int id() const { return m_id; }
    const QString& text() const { return m_text; }

private:
    int m_id;
    QString m_text;
};

/// Tags of widgets ("CONTEXT" = "DIALOG").
FACETTA_EXPORT void rs_setTagValue(QObject* obj, const QString& key, const QString& value);
FACETTA_EXPORT QString rs_getTagValue(const QObject* obj, const QString& key);

/// The navigation tree of the host's main window, told about changes; there
/// is none without a main window.
class FACETTA_EXPORT rsDialogObserver {
public:
    virtual ~rsDialogObserver();
    /// The observer, or null.
    static rsDialogObserver* getDialogObserver();
    static void setDialogObserver(rsDialogObserver* observer);
    virtual void updateStatusInNaviTree() {}
    virtual void updateNaviTree() {}
};

/// The button row of a dialog. Button ids (RahmenknopfId): 900 accept, 901
/// close, 902 delete all, 903 help, 906 print, 908 preview. A click goes to
/// the dialog's button handling.
class FACETTA_EXPORT DlgFrame : public QWidget {
    Q_OBJECT
public:
    explicit DlgFrame(zWinDialog* dialog);
    zWinDialog* dialog() const { return m_dialog; }

    /// The frame's own buttons: 900, 901 and 902 (others are removed).
    void createButtons();
    /// Puts a button at a position of the row (an empty text takes the
    /// host's caption); an existing button of that id moves there.
    QPushButton* createButton(int id, int pos, const QString& text = QString());
    void createButtonSlotStretch(int pos, int stretch);
    /// Removes a button; an id without a button is ignored.
    void removeButton(int id);
    QPushButton* button(int id) const;
    /// The ids of the buttons, from left to right.
    QList<int> buttonIds() const;
    static QString caption(int id);

private:
    zWinDialog* m_dialog;
    QHBoxLayout* m_row;
    QMap<int, QPushButton*> m_buttons;
};

class FACETTA_EXPORT zWinDialog : public QDialog {
    Q_OBJECT
public:
    zWinDialog(QWidget* parent, const zResId& res);
    ~zWinDialog() override;

    int resId() const { return m_res.id(); }
    const zResId& resource() const { return m_res; }

    /// The object the dialog edits (the live object); null before it is
    /// bound and once that object is gone.
    DatenBase* GetEditDatenPtr() const { return m_obj; }
    /// A control by object name (case-sensitive), or null.
    QWidget* getControl(const QString& name) const;
    /// A control, radio button or button by id, or null.
    QWidget* getWidget(int id) const;
    /// A frame or command button by id, or null.
    QWidget* getCmdWidget(int id) const;
    /// The id a widget carries (0 when it has none).
    static int controlId(const QWidget* w);
    /// The controls, in layout order.
    QList<QWidget*> controls() const;
    /// The label of a variable's control: the text the edited object's class
    /// registered for it, else a readable form of the name.
    QString labelOf(const QString& varName) const;
    /// The controls a person sees, in the order the dialog shows them (top
    /// to bottom, left to right); the buttons of the frame are not controls.
    QList<QWidget*> shownControls() const;
    /// What a person reads for a control: the label of its row, a check
    /// box's or button's own text, a radio group's title, the title above a
    /// table or list, else the name the dialog gave a control it placed
    /// itself (its accessible name); empty when it has none.
    QString captionOf(QWidget* ctrl) const;
    /// The heading of the group of fields a control stands in (the title of
    /// the frame around it); empty outside any group.
    QString groupOf(QWidget* ctrl) const;
    /// Sizes the dialog to its contents: wide enough for every field and
    /// label, as high as its contents, both within the screen (a longer
    /// dialog scrolls).
    void fitToContents();

    /// Every control shows its variable again.
    void setControlsToDefault();
    /// Enable and disable rules and table conditions of a layout; the
    /// variable-table layouts have none.
    void doMakros() {}
    void executeTableconditions() {}
    void doActionInControlsMap(bool = false) {}
    void setFocusTo(QWidget* w, Qt::FocusReason reason = Qt::OtherFocusReason);
    void createButton(int id, int pos, const QString& text = QString());
    void createButtonSlotStretch(int pos, int stretch);
    /// The frame holding the dialog's buttons; null until the host opens it.
    DlgFrame* parentDlgFrame() const { return m_frame; }
    /// Commits every control's pending entry into its variable.
    void storeData();
    /// Refreshes the link buttons.
    void CheckButtons();
    /// Puts `newCtrl` where the control `oldName` stood: it takes over the
    /// name, the id and the variable. The old control is deleted (or, with
    /// `deleteOld` false, taken out and hidden). False when there is no such
    /// control.
    bool replaceControlInLayout(QWidget* newCtrl, const QString& oldName, bool deleteOld = true, int = 0,
                                Qt::Alignment = Qt::Alignment());
    /// Adds a control of the dialog's own, bound to a variable when it is an
    /// rsCtrlInterface and `varName` is given.
    void addControl(QWidget* ctrl, const QString& name, int id, const QString& varName = QString());
    /// Takes a control out of the layout built from the variable table, with
    /// its label, so that the dialog can place it itself; it stays the
    /// dialog's control. False when it is not in that layout.
    bool takeFromLayout(QWidget* ctrl);
    /// Puts a part of the dialog's own layout into the scrolled area: at the
    /// top, or below the fields built from the variable table.
    void addSection(QWidget* section, bool atTop);
    /// Declares the radio group of the int variable whose control id is
    /// `firstId` and its buttons; before or after the controls are built.
    void addRadioGroup(int firstId, const QList<int>& buttonIds);
    /// Called for every dialog once its controls are built: the program adds
    /// layout details (radio groups, controls of other kinds) by resource id.
    static void setLayoutProvider(std::function<void(zWinDialog*)> provider);

    // ---- hooks of the open, edit and close sequences
    virtual void initDatenZeiger() {}
    virtual void initControlPtrs() {}
    virtual void initAboutToShow() {}
    /// The frame's buttons; the host's are 900, 901 and 902.
    virtual void createDlgFrameButtons();
    virtual void deleteDlgFrameButtons() {}
    virtual void initAfterShow() {}
    /// A control starts being edited; the result is informational.
    virtual int inEdit(int id);
    /// Why the dialog takes no entry of the variable `varName`, which it
    /// shows no control for (hostEditVariable); empty when it takes one.
    virtual QString refusesVariable(const QString& varName) const;
    /// A value (or the whole dialog, 900) was stored: marks the object edited.
    virtual void DatenBase_Set(int id);
    virtual int postEdit(int id);
    virtual int postEditGui(const QString& name);
    virtual int postTableItemEdit(QWidget* table, int row, int col);
    /// The list data changed: the controls show their variables again.
    virtual void ListBoxUpdate();
    /// May the button be clicked? 902 (delete all): the host's question and,
    /// on Yes, every entry of the object cleared (of a list dialog: every
    /// entry of the list deleted); false on No. The question is left out when
    /// the dialog has already asked its own (confirmDeleteAll). Any other
    /// id: true.
    virtual bool allowedToClick(int id);
    virtual void resetDatenZeiger() {}

public slots:
    virtual void slot_doLink(const QString& link, const QString& param);
    virtual void slot_updateDialog(int row);
    virtual void slot_afterSubDialog(zWinDialog* sub);
    virtual void slot_updateTable();

public:
    // ---- host side: the edit cycle, run by the controls and by the driver
    /// The user edited a control: the whole edit cycle. False (with `error`)
    /// when the entry could not be stored; the control then shows its
    /// variable again. `kept`, when given, tells after the cycle whether the
    /// variable still holds the value the entry stored (false when a
    /// reaction put it back or changed it).
    bool hostEdit(QWidget* ctrl, QString* error = nullptr, bool* kept = nullptr);
    /// An edit of a variable without a control of this dialog.
    bool hostEditVariable(const QString& varName, const QString& text, QString* error = nullptr,
                          bool* kept = nullptr);
    /// A table cell was stored; `kept` as for hostEdit, for the cell. A
    /// row appended or removed by the user comes with the column -1.
    void hostTableEdit(QWidget* table, int row, int col, bool* kept = nullptr);
    /// The user selected a row of a list box.
    void hostListSelection(QWidget* list, int row);
    /// The user clicked a frame or command button; false when refused.
    bool hostClick(int id);
    /// The user activated a link of the dialog.
    void hostLink(const QString& link);
    /// The dialog that opened this one, or null.
    zWinDialog* opener() const { return m_opener; }
    bool isClosing() const { return m_closing; }

protected:
    /// Builds the controls of the edited object (the host's open sequence).
    virtual void hostBuildControls();
    /// The host's own part of a click after allowedToClick allowed it.
    virtual void hostAfterClick(int id);
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

    QVBoxLayout* mainLayout() const { return m_main; }
    /// The user has confirmed the deletion of the current 902 click in the
    /// dialog's own question: the base deletes without asking again.
    void confirmDeleteAll() { m_deleteConfirmed = true; }
    void registerControl(QWidget* w, const QString& name, int id, const QString& varName);

private slots:
    void onControlEdited();
    void onListSelection(int row);
    void onTableCellEdited(int row, int col);
    void onTableRowsChanged(int row);
    void onButtonClicked();

private:
    friend class DialogHost;

    void bindObject(DatenBase* obj);
    void unbindControls();
    void ensureFrame();
    QWidget* buildControlFor(Variable* v);
    bool isShownHere(const Variable* v) const;
    quint32 ownView() const;
    QList<int> radioButtonIds(Variable* v) const;
    void addToLayout(QWidget* w, const QString& name);
    /// The form of a group of fields (empty: the fields outside any group),
    /// made on first use below the sections made before.
    QFormLayout* formOf(const QString& group);
    /// Gives a check box or a radio group without a text its label.
    void labelControl(QWidget* w, const QString& name);
    void finishCycle(const QString& varName, int c);
    bool keepsValue(const QString& varName, const DatenTyp& stored) const;

    zResId m_res;
    DatenBase* m_obj = nullptr;
    QPointer<zWinDialog> m_opener;
    QList<QPointer<QWidget>> m_controls;
    QMap<int, QList<int>> m_radioGroups;
    QVBoxLayout* m_main;
    QScrollArea* m_scroll;
    /// The sections of the scrolled part, in order: a group's title (empty
    /// for fields outside any group) and its form.
    QVBoxLayout* m_sections;
    QList<QPair<QString, QFormLayout*>> m_forms;
    DlgFrame* m_frame = nullptr;
    bool m_closing = false;
    bool m_built = false;
    bool m_deleteConfirmed = false;
    int m_cycleDepth = 0;
    quint32 m_view = 0;
};

/// The dialog of a list holder: the holder's own controls and the list box
/// "ListBox1" (id 925) with the entries in the holder's sort order and its
/// order keys as columns, and the commands new (930), edit (931), duplicate
/// (932) and delete (933). A double click on a row edits the entry.
class FACETTA_EXPORT ListboxDialog : public zWinDialog {
    Q_OBJECT
public:
    static constexpr int ListBoxId = 925;
    static constexpr int NewId = 930;
    static constexpr int EditId = 931;
    static constexpr int DuplicateId = 932;
    static constexpr int DeleteId = 933;

    ListboxDialog(QWidget* parent, const zResId& res);

    /// The dialog of an entry, with this dialog as parent; the host's
    /// default is the entry's registered dialog.
    virtual zWinDialog* createEntryDialog();
    /// A new entry was created and appended at `pos`.
    virtual void ListboxNew(DatenBase* newEntry, int pos);
    /// A copy of `source` was created and appended at `pos`; result 1.
    virtual int ListboxDuplicate(DatenBase* copy, int pos, DatenBase* source);
    /// False refuses the deletion of the entries.
    virtual bool isDeletingAllowed(QList<DatenBase*> entries);
    /// The list box shows the entries again.
    void ListBoxUpdate() override;

    rsListBox* listBox() const { return m_list; }
    /// The holder's list (null while it has none).
    ArrayDlist_U* entryList() const;
    /// The entries in the order shown.
    QList<DatenBase*> sortedEntries() const;
    /// The entry shown in a row, or null.
    DatenBase* entryAt(int row) const;

    // ---- host side
    /// New entry: created, appended and opened in its dialog; null when
    /// refused.
    DatenBase* hostNew();
    /// Opens the entry of a row in its dialog.
    zWinDialog* hostEditEntry(int row);
    /// Copies the entry of a row; the copy, or null.
    DatenBase* hostDuplicate(int row);
    /// Deletes the entry of a row; false when refused.
    bool hostDelete(int row);
    /// Delete all (902): the host's question (left out when `confirmed`)
    /// and, on Yes, every entry deleted; false when refused.
    bool hostDeleteAll(bool confirmed = false);

protected:
    void hostBuildControls() override;
    void hostAfterClick(int id) override;

private:
    bool refusedByMaximum();
    int currentRow() const;
    void refillList();

    rsListBox* m_list = nullptr;
    DatenBase* m_pendingEntry = nullptr;
};

/// A dialog with view tabs and two print actions: 908 runs action A, 906
/// action B.
class FACETTA_EXPORT PrtBase : public zWinDialog {
    Q_OBJECT
public:
    PrtBase(QWidget* parent, int resId, Qt::WindowFlags flags = Qt::WindowFlags(), int windowMode = 0, int = 2);

    /// The view tabs of the layout; the variable-table layouts have one view.
    virtual void createViewTabs() {}
    virtual bool ausgabeAktionA() { return false; }
    virtual bool ausgabeAktionB() { return false; }
    bool allowedToClick(int id) override;
    int windowMode() const { return m_windowMode; }

protected:
    void hostAfterClick(int id) override;

private:
    int m_windowMode;
};

#pragma once
// Controls of the host's dialogs. A control that shows a variable of the
// edited object implements rsCtrlInterface: it is bound to the variable by
// name (looked up again at each use, so that a variable that goes away is
// never touched), shows it again on setToDefault and stores the user's
// entry into it when the dialog's edit cycle asks. A control reports a
// user's change with its signal userEdited(); changes made by code are never
// reported.

#include "facetta_export.h"

#include "dlg_format.h"
#include "euro.h"
#include "lookup_stringlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

#include <memory>

class DatenBase;
class QButtonGroup;
class QRadioButton;
class Variable;

/// The binding of a control to one variable of the edited object.
class FACETTA_EXPORT rsCtrlInterface {
public:
    virtual ~rsCtrlInterface();

    /// The control shows its bound variable again.
    virtual void setToDefault() = 0;
    /// Stores the control's current entry into the bound variable. On an
    /// entry that cannot be read the variable is left as it was, `error`
    /// names the fault and the result is false.
    virtual bool storeValue(QString* error) = 0;
    /// The control's entry as text.
    virtual QString userText() const = 0;
    /// Puts a text into the control as the user would enter it (not stored
    /// yet); false with `error` when the control cannot take it.
    virtual bool setUserText(const QString& text, QString* error) = 0;
    /// True while the control holds a change not stored yet.
    virtual bool hasPendingEdit() const { return false; }
    /// The id an edit of the control reports (a radio group: the chosen button).
    virtual int editId(int controlId) const { return controlId; }

    virtual void bindVariable(DatenBase* obj, const QString& varName);
    virtual void unbindVariable();
    DatenBase* boundObject() const { return m_obj; }
    const QString& variableName() const { return m_var; }
    /// The bound variable, or null when unbound or gone.
    Variable* boundVariable() const;

protected:
    DatenBase* m_obj = nullptr;
    QString m_var;
};

/// The control interface of a widget, or null.
FACETTA_EXPORT rsCtrlInterface* rsControlInterface(QObject* w);

/// A line edit that shows and reads its value through a formatter.
class FACETTA_EXPORT rsFormattedEdit : public QLineEdit, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsFormattedEdit(QWidget* parent = nullptr);
    ~rsFormattedEdit() override;

    /// Installs a formatter; with `takeOwnership` the edit deletes it. The
    /// bound value is shown again in the new format. The third flag is the
    /// host's and not used.
    void setFormatter(rsFormatter* f, bool takeOwnership = true, bool = true);
    /// The installed formatter, else the default of the value kind.
    rsFormatter* formatter() const;
    /// The default format used without an installed formatter (set from the
    /// bound variable, or by a table column for its editor).
    void setDefaultFormat(char kind, quint32 formatFlags);

    void setToDefault() override;
    bool storeValue(QString* error) override;
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;
    bool hasPendingEdit() const override { return isModified(); }
    void bindVariable(DatenBase* obj, const QString& varName) override;

signals:
    void userEdited();

private:
    rsFormatter* m_formatter = nullptr;
    bool m_ownsFormatter = false;
    std::unique_ptr<rsValueFormatter> m_default;
};

/// The edit field of texts, numbers and dates.
class FACETTA_EXPORT rsEdit : public rsFormattedEdit {
    Q_OBJECT
public:
    explicit rsEdit(QWidget* parent = nullptr);
};

/// The amount field.
class FACETTA_EXPORT rsEuroEdit : public rsEdit {
    Q_OBJECT
public:
    explicit rsEuroEdit(QWidget* parent = nullptr);
};

/// A choice list. Bound to a number, it stores the chosen entry's code (or
/// its position when the entries have no codes) and, when the variable names
/// a text variable, writes the entry's text there too; bound to a text it
/// stores the entry's text. A stored value missing from the list is kept and
/// shown as an extra entry. A list without entries that is bound to a
/// variable with registered choices (VariablenTexte) takes those.
class FACETTA_EXPORT rsComboBox : public QComboBox, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsComboBox(QWidget* parent = nullptr);

    /// Replaces the entries by (display text, code) pairs.
    void fillItemData(const QList<QPair<QString, int>>& items);
    /// Empties the list.
    void reset();
    /// Appends entries without codes.
    void addStringList(const rsStringList& list);
    /// Replaces the entries by texts and shows the bound value again.
    void setStringarr(const rsStringList& list);

    void setToDefault() override;
    bool storeValue(QString* error) override;
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;
    void bindVariable(DatenBase* obj, const QString& varName) override;

signals:
    void userEdited();

private:
    bool hasCodes() const;
    int extraIndex() const;
    void dropExtra();
    /// The allowed entries for a refusal's message, with the variable's
    /// hint where a value the list does not offer is marked instead.
    QString erlaubteEintraege() const;
};

/// Radio buttons bound to an int variable whose value is the id of the
/// chosen button. A button shows the text its variable's class registered
/// for its id (VariablenTexte), else the id.
class FACETTA_EXPORT rsRadioGroup : public QGroupBox, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsRadioGroup(QWidget* parent = nullptr, const QList<int>& buttonIds = QList<int>());

    void setButtonIds(const QList<int>& ids);
    QList<int> buttonIds() const;
    QRadioButton* button(int id) const;
    /// The chosen button's id, -1 when none is chosen.
    int checkedId() const;

    void setToDefault() override;
    bool storeValue(QString* error) override;
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;
    int editId(int controlId) const override;
    void bindVariable(DatenBase* obj, const QString& varName) override;

signals:
    void userEdited();

private:
    void labelButtons();

    QButtonGroup* m_group;
    QList<int> m_ids;
};

/// A check box bound to a flag.
class FACETTA_EXPORT rsCheckBox : public QCheckBox, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsCheckBox(QWidget* parent = nullptr);

    /// Enables or disables the dependent controls given.
    void handleChildren(bool enable, QList<QWidget*>* children = nullptr);

    void setToDefault() override;
    bool storeValue(QString* error) override;
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;

signals:
    void userEdited();
};

/// A list of rows (a tree widget without branches). Rows hold a value of
/// the caller's besides their texts. Selections made by code are not
/// reported; a user's change of the current row is reported with
/// userSelectionChanged.
class FACETTA_EXPORT rsListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit rsListBox(QWidget* parent = nullptr);

    /// Removes every row.
    void clear();
    /// Appends a row; tab characters in `text` separate its columns.
    void add(const QString& text, const QVariant& rowValue = QVariant());
    int count() const { return topLevelItemCount(); }
    /// The current row, -1 when there is none.
    int selection() const;
    /// Makes `row` the current row; returns it, or -1 when there is no such row.
    int selection(int row);
    /// The value stored with a row (invalid for a row that does not exist).
    QVariant rowValue(int row) const;
    /// All column texts of a row, joined by tabs.
    QString rowText(int row) const;
    void setHeaderCaption(const QString& caption, int col);
    /// Wide enough for every column's title and texts.
    QSize sizeHint() const override;

signals:
    void userSelectionChanged(int row);

private:
    bool m_programmatic = false;
};

/// The button of a child link: opens the child's dialog and shows whether the
/// child exists (bold when it holds entries). Its caption is the label its
/// owner's class registered for the link, else the child's class name; it is
/// disabled while the child is missing and its class cannot be built.
class FACETTA_EXPORT rsLinkButton : public QPushButton, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsLinkButton(QWidget* parent = nullptr);

    /// The linked child, or null.
    DatenBase* child() const;
    /// A caption of the dialog's own in place of the registered label (an
    /// empty text: the label again).
    void setCaption(const QString& caption);

    void setToDefault() override;
    bool storeValue(QString*) override { return true; }
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;

private:
    QString m_caption;
};

class rsTreeWidget;

/// A tree item with an id and amount cells.
class FACETTA_EXPORT rsTreeWidgetItem : public QTreeWidgetItem {
public:
    /// Data role of the exact amount of a cell (its units of 10^-8 euro).
    static constexpr int AmountRole = Qt::UserRole + 1;

    rsTreeWidgetItem(rsTreeWidgetItem* parent, unsigned id, const QString& text);
    rsTreeWidgetItem(rsTreeWidget* tree, unsigned id, const QString& text);
    rsTreeWidgetItem(const rsTreeWidgetItem& other);
    ~rsTreeWidgetItem() override;

    QTreeWidgetItem* clone() const override;
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    bool operator<(const QTreeWidgetItem& other) const override;
    void read(QDataStream& in) override;
    void write(QDataStream& out) const override;
    virtual unsigned getId() const;
    virtual void setId(unsigned id);
    /// A message to the item; the host's items take none (result 0).
    virtual int postMsg(int msg, const QVariant& param = QVariant());
    /// An amount cell: the amount shown with two decimals, kept exactly.
    virtual void setData(int column, const EuroType& amount);
    /// The amount of a cell (0 when it holds none).
    EuroType amount(int column) const;
    /// The texts of all columns, joined by tabs.
    virtual QString allText() const;
    virtual QString tooltip() const;

private:
    unsigned m_id = 0;
};

class FACETTA_EXPORT rsTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit rsTreeWidget(QWidget* parent = nullptr);
    /// The item with that id, or null.
    rsTreeWidgetItem* findItem(unsigned id) const;
};

/// A choice from a tree of items, bound to the variable that holds the id
/// of the chosen item.
class FACETTA_EXPORT rsTreeComboBox : public QWidget, public rsCtrlInterface {
    Q_OBJECT
public:
    explicit rsTreeComboBox(QWidget* parent = nullptr);

    rsTreeWidget* getTreeView() const { return m_tree; }
    rsTreeWidgetItem* currentItem() const;
    /// Makes the item with that id current (not reported); false when absent.
    bool setCurrentId(unsigned id);

    void setToDefault() override;
    bool storeValue(QString* error) override;
    QString userText() const override;
    bool setUserText(const QString& text, QString* error) override;

signals:
    void userEdited();

private:
    rsTreeWidget* m_tree;
    bool m_programmatic = false;
};

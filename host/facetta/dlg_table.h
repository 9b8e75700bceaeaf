#pragma once
// The table control: a view of a TabListe whose cells the user edits in
// place. Each column has a prototype editor (an rsEdit) whose formatter
// shows and reads the column's cells; a dialog may give a column a formatter
// of its own through that editor. A column may be edited with a choice list
// instead: its prototype is then an editable rsComboBox around that rsEdit,
// the dialog adds the entries to it, and a cell's editor offers them while
// it still takes a typed text.
//
// Display format: one letter per column with an optional (width, decimals),
// "SI(2,0)E(7,2)": S text, I whole number, U unsigned number, E amount,
// D number with decimals (a date in a date column). Without a letter the
// column takes the table's format flags of the column, then the default of
// its type.

#include "facetta_export.h"

#include "dlg_controls.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTableView>

class QAction;
class TabListe;
class rsTableView;

class FACETTA_EXPORT rsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    rsTableModel(rsTableView* view, TabListe* table);

    TabListe* table() const { return m_table; }
    void setTable(TabListe* table);

    /// Rows shown: all rows (-1) or at most n.
    void setVisibleRows(int n);
    int visibleRows() const { return m_visibleRows; }
    void setColumnEnabled(int col, bool on);
    void setItemEnabled(int row, int col, bool on);
    bool isItemEnabled(int row, int col) const;
    void setHeadings(const QStringList& headings);
    void setRowHeadings(const QStringList& headings);
    const QStringList& headings() const { return m_headings; }
    const QStringList& rowHeadings() const { return m_rowHeadings; }

    /// Shows the table's current content again.
    void resetModel(bool = true);

    /// Reads a text into a cell through the column's formatter. Outside the
    /// table, on a disabled cell or on a bad text nothing is stored. In a
    /// table whose rows the user enters (`TabListe::userRows`), a cell of
    /// the row after the last appends that row (and nothing stays of it
    /// when the text is refused).
    bool setCellText(int row, int col, const QString& text, QString* error);
    /// Appends a blank row to a table whose rows the user enters; its index,
    /// or -1 for any other table.
    int appendUserRow();
    /// Removes a row of a table whose rows the user enters; the rows after it
    /// move up. Its only row is blanked instead: the table keeps one row, as
    /// a new one has. False for any other table or a row it does not have.
    bool removeUserRow(int row);
    QString cellText(int row, int col) const;
    /// The fault of the last refused cell text.
    const QString& lastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// A cell was edited by the user in the view and stored.
    void cellEdited(int row, int col);

private:
    bool isCell(int row, int col) const;
    bool takesUserRows() const;
    int tableRows() const;
    int tableCols() const;

    rsTableView* m_view;
    TabListe* m_table;
    int m_visibleRows = -1;
    int m_shownRows = 0;
    int m_shownCols = 0;
    QString m_lastError;
    QSet<int> m_disabledCols;
    QSet<QPair<int, int>> m_disabledCells;
    QStringList m_headings;
    QStringList m_rowHeadings;
};

class FACETTA_EXPORT rsTableView : public QTableView, public rsCtrlInterface {
    Q_OBJECT
public:
    /// (parent, table, display format, control id, column headings, row
    /// headings, visible rows (-1: all), and two settings of the host that
    /// are kept as given).
    rsTableView(QWidget* parent, TabListe* table, const QString& displayFormat = QString(), int id = 200,
                const QStringList& headings = QStringList(), const QStringList& rowHeadings = QStringList(),
                int rows = -1, int = 248, int = 0x0C89A080);
    ~rsTableView() override;

    TabListe* table() const;
    /// Shows another table (null: none, e.g. once the edited object is gone).
    void setTable(TabListe* table);
    rsTableModel* tableModel() const { return m_model; }

    /// The editor that edits and formats the cells of a column (an rsEdit,
    /// or for a choice column the rsComboBox around it), or null outside
    /// the columns.
    QWidget* itemPrototypeEditorForColumn(int col);
    /// Edits the cells of a column with an editable choice list, whose
    /// entries are those of the column's prototype editor.
    void setChoiceColumn(int col);
    /// Whether the cells of a choice column take the entries of its list
    /// only (else also any typed text).
    void setChoiceOnly(int col, bool only);
    bool isChoiceOnly(int col) const { return m_choiceOnly.contains(col); }
    /// The choice list of a choice column, or null for any other column.
    rsComboBox* choicePrototype(int col) const;
    /// The formatter of a column's cells.
    rsFormatter* columnFormatter(int col);

    /// Shows the first n columns and hides the others.
    void setVisibleColumns(int n);
    void setColumnEnabled(int col, bool on);
    /// Cells outside the table are ignored.
    void setItemEnabled(int row, int col, bool on);
    void setColumnHeaderTexts(const QStringList& texts);
    void setRowHeaderTexts(const QStringList& texts);
    void setVisibleRows(int n);
    int visibleRows() const;
    /// Every cell shows its table value again.
    void setTableItemsToDefault();
    /// Fits the columns and the height to the content.
    void adjustTable(bool = true);

    /// Puts a text into a cell as the user would (stored at once, not
    /// reported); false with `error` when it cannot be stored.
    bool setCellText(int row, int col, const QString& text, QString* error);

    /// In a table whose rows the user enters: appends a blank row, or
    /// removes a row (the current one when -1), as the view's actions
    /// "Zeile anfügen" and "Zeile löschen" (context menu, Ctrl++ and Ctrl+-)
    /// do, and reports it (userRowsChanged). False for any other table.
    bool appendRow();
    bool removeRow(int row = -1);

    void setToDefault() override;
    bool storeValue(QString*) override { return true; }
    QString userText() const override { return QString(); }
    bool setUserText(const QString& text, QString* error) override;
    void bindVariable(DatenBase* obj, const QString& varName) override;
    void unbindVariable() override;

signals:
    /// The table is shown and ready (once, when it is first shown).
    void tableIsReady();
    /// The user edited and stored a cell.
    void userCellEdited(int row, int col);
    /// The user appended (the new row) or removed a row (the row removed).
    void userRowsChanged(int row);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildPrototypes();
    /// Offers the row actions for a table whose rows the user enters.
    void updateRowActions();
    /// Rows as high as their cells while the table is short; a long table
    /// (a row per partner of a fund) takes the height of its first rows for
    /// all, so that showing and refreshing it does not lay out every cell.
    void fitRowHeights();

    rsTableModel* m_model;
    QString m_displayFormat;
    QList<QPointer<rsEdit>> m_prototypes;
    QSet<int> m_choiceCols;
    QSet<int> m_choiceOnly;
    QMap<int, QPointer<rsComboBox>> m_choices;
    QAction* m_appendRow;
    QAction* m_removeRow;
    bool m_readySent = false;
};

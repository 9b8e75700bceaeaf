#include "dlg_table.h"

#include "datenbase.h"
#include "msg.h"
#include "tabliste.h"
#include "varlist.h"

#include <QAction>
#include <algorithm>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace {

struct ColumnFormat {
    QChar letter;
    int width = 0;
    int decimals = 0;
    bool hasNumbers = false;
};

QList<ColumnFormat> parseDisplayFormat(const QString& format)
{
    QList<ColumnFormat> out;
    static const QRegularExpression re(QStringLiteral("([A-Za-z])(?:\\(\\s*([0-9]+)\\s*,\\s*([0-9]+)\\s*\\))?"));
    auto it = re.globalMatch(format);
    while (it.hasNext()) {
        const auto m = it.next();
        ColumnFormat f;
        f.letter = m.captured(1).at(0).toUpper();
        if (!m.captured(2).isEmpty()) {
            f.hasNumbers = true;
            f.width = qBound(0, m.captured(2).toInt(), 15);
            f.decimals = qBound(0, m.captured(3).toInt(), 15);
        }
        out.append(f);
    }
    return out;
}

quint32 flagsOf(const ColumnFormat& f)
{
    quint32 flags = (quint32(f.width) << 20) | (quint32(f.decimals) << 16);
    if (f.letter != QLatin1Char('U') && f.letter != QLatin1Char('S'))
        flags |= 0x80000000u;
    return f.hasNumbers ? flags : 0;
}

bool isNumberKind(char k)
{
    return k == DatenTyp::Int || k == DatenTyp::UInt || k == DatenTyp::Double || k == DatenTyp::Euro;
}

/// An editable choice list that offers its entries and takes a typed text
/// as it stands.
rsComboBox* newChoiceList(QWidget* parent)
{
    auto* c = new rsComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Edits a cell with a fresh rsEdit, or in a choice column with a fresh
// choice list holding the entries of the column's prototype; the model
// reads the text through the column's prototype editor.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(rsTableView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The cell's text is shown and read by the column's formatter
        // (through the model); the editor holds text only.
        if (const rsComboBox* vorbild = m_view->choicePrototype(index.column())) {
            rsComboBox* c = newChoiceList(parent);
            c->setFrame(false);
            for (int i = 0; i < vorbild->count(); ++i)
                c->addItem(vorbild->itemText(i), vorbild->itemData(i));
            return c;
        }
        auto* e = new rsEdit(parent);
        e->setFrame(false);
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = m_view->tableModel()->cellText(index.row(), index.column());
        if (auto* c = qobject_cast<rsComboBox*>(editor)) {
            // A text missing from the list is shown as it stands.
            c->setCurrentIndex(c->findText(text));
            c->setEditText(text);
        } else if (auto* e = qobject_cast<rsEdit*>(editor)) {
            e->setText(text);
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QString text;
        if (auto* c = qobject_cast<rsComboBox*>(editor))
            text = c->currentText();
        else if (auto* e = qobject_cast<rsEdit*>(editor))
            text = e->text();
        else
            return;
        if (!model->setData(index, text, Qt::EditRole))
            rsError(m_view, rsHtmlEscape(m_view->tableModel()->lastError()), false, QStringLiteral("Fehler"),
                    BoxStil::Fehler);
    }

private:
    rsTableView* m_view;
};

} // namespace

// ---------------------------------------------------------------------------

rsTableModel::rsTableModel(rsTableView* view, TabListe* table)
    : QAbstractTableModel(view), m_view(view), m_table(table)
{
    m_shownRows = tableRows();
    m_shownCols = tableCols();
}

int rsTableModel::tableRows() const
{
    if (!m_table)
        return 0;
    const int n = m_table->getNumRows();
    return m_visibleRows >= 0 ? qMin(n, m_visibleRows) : n;
}

int rsTableModel::tableCols() const { return m_table ? m_table->getNumCols() : 0; }

void rsTableModel::setTable(TabListe* table)
{
    beginResetModel();
    m_table = table;
    m_shownRows = tableRows();
    m_shownCols = tableCols();
    endResetModel();
}

void rsTableModel::setVisibleRows(int n)
{
    m_visibleRows = n < 0 ? -1 : n;
    resetModel(true);
}

void rsTableModel::setColumnEnabled(int col, bool on)
{
    if (col < 0)
        return;
    if (on)
        m_disabledCols.remove(col);
    else
        m_disabledCols.insert(col);
    if (m_shownRows > 0 && col < m_shownCols)
        emit dataChanged(index(0, col), index(m_shownRows - 1, col));
}

void rsTableModel::setItemEnabled(int row, int col, bool on)
{
    if (!isCell(row, col))
        return;
    const QPair<int, int> cell = qMakePair(row, col);
    if (on == !m_disabledCells.contains(cell))
        return;
    if (on)
        m_disabledCells.remove(cell);
    else
        m_disabledCells.insert(cell);
    // The cell's row is shown anew: a dialog sets the cells of a long table
    // one by one, and the view lays out all its rows again for the change
    // of a single cell (its sizes follow the contents), but not for a range.
    if (row < m_shownRows && col < m_shownCols)
        emit dataChanged(index(row, 0), index(row, m_shownCols - 1));
}

bool rsTableModel::isItemEnabled(int row, int col) const
{
    return !m_disabledCols.contains(col) && !m_disabledCells.contains(qMakePair(row, col));
}

void rsTableModel::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    if (m_shownCols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_shownCols - 1);
}

void rsTableModel::setRowHeadings(const QStringList& headings)
{
    m_rowHeadings = headings;
    if (m_shownRows > 0)
        emit headerDataChanged(Qt::Vertical, 0, m_shownRows - 1);
}

void rsTableModel::resetModel(bool)
{
    const int rows = tableRows();
    const int cols = tableCols();
    if (rows != m_shownRows || cols != m_shownCols) {
        beginResetModel();
        m_shownRows = rows;
        m_shownCols = cols;
        endResetModel();
        return;
    }
    if (rows > 0 && cols > 0)
        emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
}

bool rsTableModel::isCell(int row, int col) const
{
    return m_table && row >= 0 && col >= 0 && row < m_table->getNumRows() && col < m_table->getNumCols();
}

QString rsTableModel::cellText(int row, int col) const
{
    if (!isCell(row, col))
        return QString();
    rsFormatter* f = m_view->columnFormatter(col);
    const DatenTyp& cell = m_table->data(row, col);
    return f ? f->format(cell) : cell.toString();
}

bool rsTableModel::takesUserRows() const { return m_table && m_table->userRows() && m_visibleRows < 0; }

int rsTableModel::appendUserRow()
{
    if (!takesUserRows())
        return -1;
    const int row = m_table->getNumRows();
    beginInsertRows(QModelIndex(), row, row);
    m_table->appendZeilen(1);
    m_shownRows = tableRows();
    endInsertRows();
    return row;
}

bool rsTableModel::removeUserRow(int row)
{
    if (!takesUserRows() || row < 0 || row >= m_table->getNumRows())
        return false;
    if (m_table->getNumRows() == 1) {
        m_table->zeile(0).Clear();
        if (m_shownCols > 0)
            emit dataChanged(index(0, 0), index(0, m_shownCols - 1));
        return true;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_table->removeZeile(row);
    // A locked cell stays with its row.
    QSet<QPair<int, int>> gesperrt;
    for (const QPair<int, int>& c : qAsConst(m_disabledCells))
        if (c.first != row)
            gesperrt.insert(qMakePair(c.first > row ? c.first - 1 : c.first, c.second));
    m_disabledCells = gesperrt;
    m_shownRows = tableRows();
    endRemoveRows();
    return true;
}

bool rsTableModel::setCellText(int row, int col, const QString& text, QString* error)
{
    m_lastError.clear();
    // A cell of the row after the last begins a new row.
    const bool neueZeile =
        takesUserRows() && row == m_table->getNumRows() && col >= 0 && col < m_table->getNumCols();
    if (neueZeile)
        appendUserRow();
    if (!isCell(row, col)) {
        m_lastError = QStringLiteral("Die Zelle (%1, %2) gibt es in dieser Tabelle nicht.").arg(row).arg(col);
        if (takesUserRows() && col >= 0 && col < m_table->getNumCols()) {
            const int n = m_table->getNumRows();
            m_lastError += (n == 1 ? QStringLiteral(" Die Tabelle hat eine Zeile (0)")
                                   : QStringLiteral(" Die Tabelle hat %1 Zeilen (0 bis %2)").arg(n).arg(n - 1))
                           + QStringLiteral("; eine neue Zeile beginnt mit Zeile %1.").arg(n);
        }
    } else if (!isItemEnabled(row, col))
        m_lastError = QStringLiteral("Diese Zelle kann nicht bearbeitet werden.");
    if (m_lastError.isEmpty() && m_view->isChoiceOnly(col) && !text.trimmed().isEmpty()) {
        // A column that takes the entries of its list only.
        const rsComboBox* liste = m_view->choicePrototype(col);
        if (liste && liste->count() > 0 && liste->findText(text.trimmed()) < 0) {
            QStringList beispiele;
            // A prompt ("Bitte auswählen...") is no example of a value.
            for (int i = 0; i < liste->count() && beispiele.size() < 5; ++i)
                if (!liste->itemText(i).endsWith(QLatin1String("...")))
                    beispiele << QStringLiteral("„%1“").arg(liste->itemText(i));
            m_lastError = QStringLiteral("„%1“ steht nicht in der Liste dieser Spalte (%2 Einträge, etwa %3); die "
                                         "Spalte nimmt nur deren Einträge.")
                              .arg(text.trimmed())
                              .arg(liste->count())
                              .arg(beispiele.join(QStringLiteral(", ")));
        }
    }
    if (m_lastError.isEmpty()) {
        DatenTyp& cell = m_table->data(row, col);
        DatenTyp probe = DatenTyp::owned(cell.typeCode());
        probe.SetValue(cell);
        rsFormatter* f = m_view->columnFormatter(col);
        QString err;
        if (f && f->parse(text, probe, &err)) {
            cell.SetValue(probe);
            if (row < m_shownRows && col < m_shownCols)
                emit dataChanged(index(row, col), index(row, col));
            return true;
        }
        m_lastError = f ? err : QStringLiteral("Diese Zelle kann nicht bearbeitet werden.");
    }
    // A row begun for a refused text does not stay.
    if (neueZeile && row == m_table->getNumRows() - 1) {
        beginRemoveRows(QModelIndex(), row, row);
        m_table->removeZeile(row);
        m_shownRows = tableRows();
        endRemoveRows();
    }
    if (error)
        *error = m_lastError;
    return false;
}

int rsTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownRows; }
int rsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownCols; }

QVariant rsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isCell(index.row(), index.column()))
        return QVariant();
    if (role == Qt::DisplayRole) {
        // An amount is shown with its thousands grouped; the editor takes
        // the field's own text.
        const DatenTyp& zelle = m_table->data(index.row(), index.column());
        rsFormatter* f = m_view->columnFormatter(index.column());
        auto* wert = dynamic_cast<rsValueFormatter*>(f);
        if (zelle.typeCode() == DatenTyp::Euro && (!f || wert))
            return rsFormatGrouped(zelle, wert ? wert->decimals() : 2);
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const char k = m_table->data(index.row(), index.column()).typeCode();
        return int((isNumberKind(k) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return QVariant();
}

bool rsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (!setCellText(index.row(), index.column(), value.toString(), nullptr))
        return false;
    emit cellEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags rsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!isItemEnabled(index.row(), index.column()))
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant rsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        const QStringList& h = orientation == Qt::Horizontal ? m_headings : m_rowHeadings;
        if (section >= 0 && section < h.size())
            return h.at(section);
        // Without a title a row or column is shown by its number, counted
        // from 0 as the command line counts cells.
        if (section >= 0)
            return QString::number(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// ---------------------------------------------------------------------------

rsTableView::rsTableView(QWidget* parent, TabListe* table, const QString& displayFormat, int id,
                         const QStringList& headings, const QStringList& rowHeadings, int rows, int, int)
    : QTableView(parent), m_model(nullptr), m_displayFormat(displayFormat),
      m_appendRow(new QAction(QStringLiteral("Zeile anfügen"), this)),
      m_removeRow(new QAction(QStringLiteral("Zeile löschen"), this))
{
    setProperty("controlId", id);
    m_appendRow->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Plus));
    m_removeRow->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus));
    for (QAction* a : {m_appendRow, m_removeRow}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(m_appendRow, &QAction::triggered, this, [this]() { appendRow(); });
    connect(m_removeRow, &QAction::triggered, this, [this]() { removeRow(); });
    m_model = new rsTableModel(this, table);
    buildPrototypes();
    m_model->setHeadings(headings);
    m_model->setRowHeadings(rowHeadings);
    if (rows >= 0)
        m_model->setVisibleRows(rows);
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    // Columns as wide as their titles and cells, the view as large as the
    // table (the dialog scrolls when it is long).
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fitRowHeights();
    connect(m_model, &QAbstractItemModel::modelReset, this, &rsTableView::fitRowHeights);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &rsTableView::fitRowHeights);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &rsTableView::fitRowHeights);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The dialog hears of a cell edit after the editor has closed.
    connect(m_model, &rsTableModel::cellEdited, this, &rsTableView::userCellEdited, Qt::QueuedConnection);
    updateRowActions();
}

void rsTableView::updateRowActions()
{
    TabListe* t = m_model->table();
    const bool an = t && t->userRows();
    m_appendRow->setEnabled(an);
    m_removeRow->setEnabled(an);
    // The rows' actions in the context menu; a table of the program's rows
    // has none.
    setContextMenuPolicy(an ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
    setToolTip(an ? QStringLiteral("Zeilen anfügen und löschen: rechte Maustaste, Strg++ und Strg+-") : QString());
}

bool rsTableView::appendRow()
{
    if (!isEnabled())
        return false;
    const int row = m_model->appendUserRow();
    if (row < 0)
        return false;
    setCurrentIndex(m_model->index(row, 0));
    emit userRowsChanged(row);
    return true;
}

bool rsTableView::removeRow(int row)
{
    if (!isEnabled())
        return false;
    if (row < 0)
        row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (!m_model->removeUserRow(row))
        return false;
    emit userRowsChanged(row);
    return true;
}

rsTableView::~rsTableView() = default;

TabListe* rsTableView::table() const { return m_model->table(); }

void rsTableView::setTable(TabListe* table)
{
    // The old table may be gone already (its object is being deleted): it
    // is not read here.
    m_model->setTable(table);
    if (table && table->getNumCols() != m_prototypes.size())
        buildPrototypes();
    updateRowActions();
}

void rsTableView::buildPrototypes()
{
    TabListe* t = m_model->table();
    const int cols = t ? t->getNumCols() : 0;
    const QList<ColumnFormat> formats = parseDisplayFormat(m_displayFormat);
    for (int c = 0; c < cols; ++c) {
        if (c >= m_prototypes.size())
            m_prototypes.append(QPointer<rsEdit>());
        if (!m_prototypes.at(c)) {
            auto* e = new rsEdit(this);
            e->setObjectName(QStringLiteral("column%1").arg(c));
            e->hide();
            m_prototypes[c] = e;
        }
        if (m_choiceCols.contains(c) && !m_choices.value(c)) {
            // The choice list edits through the column's rsEdit, which keeps
            // showing and reading the cells.
            rsComboBox* auswahl = newChoiceList(this);
            auswahl->setObjectName(QStringLiteral("choice%1").arg(c));
            auswahl->setLineEdit(m_prototypes.at(c));
            auswahl->hide();
            m_choices.insert(c, auswahl);
        }
        const char kind = t->columnTypes().at(c).toLatin1();
        quint32 flags = t->formatFlags(c);
        if (c < formats.size() && formats.at(c).hasNumbers)
            flags = flagsOf(formats.at(c));
        m_prototypes.at(c)->setDefaultFormat(kind, flags);
    }
}

QWidget* rsTableView::itemPrototypeEditorForColumn(int col)
{
    if (col < 0 || col >= m_prototypes.size())
        return nullptr;
    if (rsComboBox* c = choicePrototype(col))
        return c;
    return m_prototypes.at(col);
}

void rsTableView::setChoiceColumn(int col)
{
    if (col < 0 || m_choiceCols.contains(col))
        return;
    m_choiceCols.insert(col);
    // A column the table does not have yet gets its list once it comes.
    buildPrototypes();
}

rsComboBox* rsTableView::choicePrototype(int col) const { return m_choices.value(col); }

void rsTableView::setChoiceOnly(int col, bool only)
{
    if (only)
        m_choiceOnly.insert(col);
    else
        m_choiceOnly.remove(col);
}

rsFormatter* rsTableView::columnFormatter(int col)
{
    if (col < 0 || col >= m_prototypes.size() || !m_prototypes.at(col))
        return nullptr;
    return m_prototypes.at(col)->formatter();
}

void rsTableView::fitRowHeights()
{
    // The rows measured of a long table: as many as a dialog shows at once
    // and more.
    constexpr int kGemesseneZeilen = 200;
    QHeaderView* h = verticalHeader();
    const int rows = m_model->rowCount();
    if (rows <= kGemesseneZeilen) {
        h->setSectionResizeMode(QHeaderView::ResizeToContents);
        return;
    }
    int hoehe = h->minimumSectionSize();
    for (int r = 0; r < kGemesseneZeilen; ++r)
        hoehe = std::max(hoehe, sizeHintForRow(r));
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setDefaultSectionSize(hoehe);
}

void rsTableView::setVisibleColumns(int n)
{
    const int cols = m_model->columnCount();
    for (int c = 0; c < cols; ++c)
        setColumnHidden(c, c >= n);
}

void rsTableView::setColumnEnabled(int col, bool on) { m_model->setColumnEnabled(col, on); }
void rsTableView::setItemEnabled(int row, int col, bool on) { m_model->setItemEnabled(row, col, on); }
void rsTableView::setColumnHeaderTexts(const QStringList& texts) { m_model->setHeadings(texts); }
void rsTableView::setRowHeaderTexts(const QStringList& texts) { m_model->setRowHeadings(texts); }
void rsTableView::setVisibleRows(int n) { m_model->setVisibleRows(n); }
int rsTableView::visibleRows() const { return m_model->visibleRows(); }
void rsTableView::setTableItemsToDefault() { m_model->resetModel(true); }

void rsTableView::adjustTable(bool)
{
    resizeColumnsToContents();
    resizeRowsToContents();
    updateGeometry();
}

bool rsTableView::setCellText(int row, int col, const QString& text, QString* error)
{
    return m_model->setCellText(row, col, text, error);
}

void rsTableView::setToDefault()
{
    if (Variable* v = boundVariable())
        if (v->value().table() != m_model->table())
            setTable(v->value().table());
    setTableItemsToDefault();
}

bool rsTableView::setUserText(const QString&, QString* error)
{
    if (error)
        *error = QStringLiteral("Eine Tabelle wird Zelle für Zelle bearbeitet.");
    return false;
}

void rsTableView::bindVariable(DatenBase* obj, const QString& varName)
{
    rsCtrlInterface::bindVariable(obj, varName);
    if (Variable* v = boundVariable())
        if (v->value().table() != m_model->table())
            setTable(v->value().table());
}

void rsTableView::unbindVariable()
{
    rsCtrlInterface::unbindVariable();
    // The table belongs to the object: never touch it once unbound.
    setTable(nullptr);
}

void rsTableView::showEvent(QShowEvent* e)
{
    QTableView::showEvent(e);
    if (!m_readySent) {
        m_readySent = true;
        emit tableIsReady();
    }
}

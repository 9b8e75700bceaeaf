/*
 * Holds tables as rows of typed cells, laid out from a string with one type letter per column, and
 * sums columns straight from those cells. create sets the columns first and then appends blank
 * rows built from them; Rechnung later passes the rows one by one to the virtual calcRow. Cell
 * access checks its indices and answers a wrong one with a log entry and a scratch object. The
 * scratch objects are reused, so a reference to one holds its content only until the next wrong
 * access.
 */
#include "tabliste.h"

#include "logging.h"

namespace {
const char* const kSource = "host/kernix/tabliste";

void logFault(int line, const char* text)
{
    // The text goes through a fixed "%s" format, so a percent sign in it is printed and not read
    // as a conversion.
    rs_logAssert(kSource, line, "%s", text);
}
} // namespace

// ---------------------------------------------------------------------------
// Zeile

Zeile::Zeile(const QString& columnTypes)
{
    m_cells.reserve(size_t(columnTypes.size()));
    for (const QChar c : columnTypes)
        m_cells.push_back(DatenTyp::owned(c.toLatin1()));
}

DatenTyp& Zeile::scratch()
{
    static thread_local DatenTyp zelle;
    // Reset on every call, so a value written through an earlier wrong index does not show up
    // here. The kind is text because a row knows no type for a column it lacks.
    zelle = DatenTyp::owned(DatenTyp::String);
    return zelle;
}

DatenTyp& Zeile::data(int col)
{
    if (col < 0 || col >= getNumCols()) {
        logFault(__LINE__, "Zeile::data: column outside the row");
        return scratch();
    }
    return m_cells[size_t(col)];
}

const DatenTyp& Zeile::data(int col) const
{
    if (col < 0 || col >= getNumCols()) {
        logFault(__LINE__, "Zeile::data: column outside the row");
        return scratch();
    }
    return m_cells[size_t(col)];
}

void Zeile::Clear(int col)
{
    // Only -1 means the whole row; -2 falls through to the range check and is logged.
    if (col == -1) {
        for (DatenTyp& cell : m_cells)
            cell.clearValue();
        return;
    }
    if (col < 0 || col >= getNumCols()) {
        logFault(__LINE__, "Zeile::Clear: column outside the row");
        return;
    }
    m_cells[size_t(col)].clearValue();
}

bool Zeile::isEmpty() const
{
    for (const DatenTyp& cell : m_cells)
        if (!cell.isEmptyValue())
            return false;
    // A row without cells counts as empty.
    return true;
}

bool Zeile::operator==(const Zeile& other) const
{
    if (m_cells.size() != other.m_cells.size())
        return false;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const DatenTyp& a = m_cells[i];
        const DatenTyp& b = other.m_cells[i];
        // The type codes are compared first, so an int 0 and a double 0 make two rows differ.
        if (a.typeCode() != b.typeCode() || !a.valueEquals(b))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// TabListe

TabListe::TabListe(const QString& columnTypes, int rows)
{
    // A virtual call made during construction runs TabListe::create, even when a derived class
    // overrides it.
    create(columnTypes, rows);
}

TabListe::~TabListe() = default;

bool TabListe::isColumnType(QChar c)
{
    // Compares the full UTF-16 unit, so a character beyond Latin-1 cannot pass for a known letter
    // by truncation.
    switch (c.unicode()) {
    case DatenTyp::UInt:
    case DatenTyp::String:
    case DatenTyp::Euro:
    case DatenTyp::Int:
    case DatenTyp::Double:
    case DatenTyp::Date:
        return true;
    default:
        return false;
    }
}

bool TabListe::isCell(int row, int col) const
{
    return row >= 0 && row < getNumRows() && col >= 0 && col < getNumCols();
}

DatenTyp& TabListe::scratchCell(int col) const
{
    // The type follows the column even when only the row is wrong: with "uSe", column 2 of a
    // missing row gives an amount cell, while column 7 gives a text cell.
    const char kind = (col >= 0 && col < getNumCols()) ? m_columns.at(col).toLatin1() : char(DatenTyp::String);
    m_scratch = DatenTyp::owned(kind);
    return m_scratch;
}

void TabListe::io(RS_Archive&)
{
    // Columns, rows and cells travel through the store's table accessors.
}

bool TabListe::isEmpty() const
{
    for (const Zeile& z : m_rows)
        if (!z.isEmpty())
            return false;
    return true;
}

void TabListe::create(const QString& columnTypes, int rows)
{
    for (const QChar c : columnTypes) {
        if (!isColumnType(c)) {
            // The column is kept so that the indices of the others stay
            // right; its cells hold no value and a store refuses to load one.
            logFault(__LINE__, "TabListe::create: unknown column type");
            break;
        }
    }
    if (rows < 0) {
        logFault(__LINE__, "TabListe::create: negative row count");
        rows = 0;
    }
    // The columns must be in place before appendZeilen, which builds the new rows from m_columns.
    // The old rows go too, since their cells follow the previous columns.
    m_columns = columnTypes;
    m_rows.clear();
    m_defaultRows = rows;
    appendZeilen(rows);
}

void TabListe::autoCreate()
{
    // With a default of 5 and 3 rows present, 2 are appended; rows beyond the default stay.
    if (getNumRows() < m_defaultRows)
        appendZeilen(m_defaultRows - getNumRows());
}

void TabListe::Clear(bool all)
{
    if (all) {
        // m_defaultRows is kept, so autoCreate can lay the rows again.
        m_rows.clear();
        return;
    }
    for (Zeile& z : m_rows)
        z.Clear();
}

int TabListe::calcRow(Zeile&, int)
{
    return 1;
}

int TabListe::calcCol(int, int)
{
    return 1;
}

int TabListe::Rechnung()
{
    // By index: a row computation may not add or remove rows, but a wrong one
    // must not leave this loop with a dangling iterator either.
    for (int r = 0; r < getNumRows(); ++r)
        calcRow(m_rows[size_t(r)], 0);
    return 1;
}

void TabListe::changePeriodToNewYear() {}

void TabListe::UpdateDate() {}

void TabListe::SwitchToEuroOrDM() {}

bool TabListe::operator==(const TabListe& other) const
{
    // Format flags, options, texts and the default row count do not take part in the comparison.
    return m_columns == other.m_columns && m_rows == other.m_rows;
}

DatenTyp& TabListe::data(int row, int col)
{
    if (!isCell(row, col)) {
        logFault(__LINE__, "TabListe::data: cell outside the table");
        return scratchCell(col);
    }
    return m_rows[size_t(row)].data(col);
}

const DatenTyp& TabListe::data(int row, int col) const
{
    if (!isCell(row, col)) {
        logFault(__LINE__, "TabListe::data: cell outside the table");
        return scratchCell(col);
    }
    return m_rows[size_t(row)].data(col);
}

Zeile& TabListe::zeile(int row)
{
    if (row < 0 || row >= getNumRows()) {
        logFault(__LINE__, "TabListe::zeile: row outside the table");
        // Rebuilt from the current columns each time, so earlier writes to the scratch row are
        // dropped.
        m_scratchRow = Zeile(m_columns);
        return m_scratchRow;
    }
    return m_rows[size_t(row)];
}

const Zeile& TabListe::zeile(int row) const
{
    if (row < 0 || row >= getNumRows()) {
        logFault(__LINE__, "TabListe::zeile: row outside the table");
        m_scratchRow = Zeile(m_columns);
        return m_scratchRow;
    }
    return m_rows[size_t(row)];
}

double TabListe::get(int row, int col) const
{
    return data(row, col).toDouble();
}

void TabListe::set(int row, int col, double value)
{
    // Checked here and not left to data(), so a wrong index writes nothing, not even to the
    // scratch cell.
    if (!isCell(row, col)) {
        logFault(__LINE__, "TabListe::set: cell outside the table");
        return;
    }
    m_rows[size_t(row)].data(col).setDouble(value);
}

int TabListe::numRowsFilled(int, int) const
{
    // Searches from the end, so blank rows in between are counted: with only rows 0 and 2 filled,
    // the result is 3.
    for (int r = getNumRows() - 1; r >= 0; --r)
        if (!m_rows[size_t(r)].isEmpty())
            return r + 1;
    return 0;
}

void TabListe::appendZeilen(int n)
{
    if (n < 0) {
        logFault(__LINE__, "TabListe::appendZeilen: negative row count");
        return;
    }
    // Growing may move the rows, so Zeile references and iterators taken earlier must not be used
    // afterwards.
    m_rows.reserve(m_rows.size() + size_t(n));
    for (int i = 0; i < n; ++i)
        m_rows.emplace_back(m_columns);
}

void TabListe::removeZeile(int row, bool)
{
    // A missing row is skipped without a log entry, unlike in the accessors.
    if (row < 0 || row >= getNumRows())
        return;
    // Later rows move up by one, so a caller removing several by index should go from the highest
    // down.
    m_rows.erase(m_rows.begin() + row);
}

void TabListe::clear()
{
    m_rows.clear();
    m_columns.clear();
}

void TabListe::setFormatFlags(int col, quint32 flags)
{
    // There is no upper limit, so a format may be set before create lays the column.
    if (col < 0) {
        logFault(__LINE__, "TabListe::setFormatFlags: negative column");
        return;
    }
    m_formatFlags.insert(col, flags);
}

quint32 TabListe::formatFlags(int col) const
{
    return m_formatFlags.value(col, 0);
}

void TabListe::setOption(const QString& name, const QString& value)
{
    m_options.insert(name, value);
}

QString TabListe::option(const QString& name) const
{
    return m_options.value(name);
}

QString& TabListe::text(const QString& key)
{
    // operator[] inserts the missing key, so even a plain read can add an entry; the caller writes
    // through the reference.
    return m_texts[key];
}

void TabListe::setSumDefinition(const QString& key, const QString& definition)
{
    m_sumDefinitions.insert(key, definition);
}

QString TabListe::sumDefinition(const QString& key) const
{
    return m_sumDefinitions.value(key);
}

// ---------------------------------------------------------------------------
// TabListeSum

TabListeSum::TabListeSum(const QString& columnTypes, int rows) : TabListe(columnTypes, rows) {}

TabListeSum::~TabListeSum() = default;

EuroType TabListeSum::getSum(int col) const
{
    if (col < 0 || col >= getNumCols()) {
        logFault(__LINE__, "TabListeSum::getSum: column outside the table");
        return EuroType();
    }
    switch (columnTypes().at(col).unicode()) {
    case DatenTyp::Euro:
    case DatenTyp::Int:
    case DatenTyp::UInt: {
        // Amounts and whole numbers convert exactly; their sum is exact.
        EuroType sum;
        for (const Zeile& z : *this)
            sum += z.data(col).toEuro();
        return sum;
    }
    case DatenTyp::Double:
        // Doubles are added as doubles and converted once at the end. getSumDT sums this type
        // itself, and calls back here only for amount columns, so the two never recurse endlessly.
        return EuroType(getSumDT(col), 8);
    default:
        return EuroType();
    }
}

double TabListeSum::getSumDT(int col) const
{
    if (col < 0 || col >= getNumCols()) {
        logFault(__LINE__, "TabListeSum::getSumDT: column outside the table");
        return 0.0;
    }
    switch (columnTypes().at(col).unicode()) {
    case DatenTyp::Euro:
        // Amounts are summed exactly first and converted once, so no conversion error builds up
        // from row to row.
        return getSum(col).Get(8);
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Double: {
        double sum = 0.0;
        for (const Zeile& z : *this)
            sum += z.data(col).toDouble();
        return sum;
    }
    default:
        return 0.0;
    }
}

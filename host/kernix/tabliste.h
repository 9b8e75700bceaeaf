#pragma once
// TabListe, TabListeSum, Zeile: the tables of the data model. A table has a
// column string with one type letter per column ("uSeied": unsigned, text,
// amount, int, double; "D" a date), rows of cells that own their values, a
// display format per column, and a few settings the table control reads
// (excepted columns, options, keyed texts, sum definitions).
//
// Callers index cells without checking bounds; a cell outside the table is
// logged and answered by a scratch cell, so a wrong index never crashes and
// never touches a real cell.

#include "kernix_export.h"
#include "datentyp.h"
#include "euro.h"

#include <QMap>
#include <QString>

#include <vector>

class RS_Archive;

/// One row of a table: one cell per column, each of its column's type.
class KERNIX_EXPORT Zeile {
public:
    Zeile() = default;
    explicit Zeile(const QString& columnTypes);

    int getNumCols() const { return int(m_cells.size()); }

    /// The cell of column `col`; a column outside the row is logged and
    /// answered by a blank scratch cell.
    DatenTyp& data(int col);
    const DatenTyp& data(int col) const;

    /// Blanks one cell, or with -1 every cell of the row (0, "", invalid date).
    void Clear(int col = -1);
    /// True when every cell holds its type's empty value.
    bool isEmpty() const;

    /// Same number of cells with equal values.
    bool operator==(const Zeile& other) const;
    bool operator!=(const Zeile& other) const { return !(*this == other); }

private:
    /// One scratch cell per thread, shared by all rows: a row holds only
    /// its cells.
    static DatenTyp& scratch();

    std::vector<DatenTyp> m_cells;
};

class KERNIX_EXPORT TabListe {
public:
    explicit TabListe(const QString& columnTypes = QString(), int rows = 0);
    virtual ~TabListe();
    TabListe(const TabListe&) = default;
    TabListe& operator=(const TabListe&) = default;

    /// The store reads and writes tables through `columnTypes`, `getNumRows`,
    /// `data` and `create`; this slot is kept for the classes' own data.
    virtual void io(RS_Archive& ar);
    /// No row, or no cell holding a value.
    virtual bool isEmpty() const;
    /// Replaces columns and rows: `rows` blank rows of the given columns.
    /// The number of rows becomes the table's default row count.
    virtual void create(const QString& columnTypes, int rows);
    /// Appends blank rows until the table has its default row count.
    virtual void autoCreate();
    /// `Clear(true)` removes every row; `Clear(false)` blanks every cell and
    /// keeps the rows. Columns stay in both cases.
    virtual void Clear(bool all);
    /// Computes one row. The plain table computes nothing and answers 1.
    virtual int calcRow(Zeile& row, int mode);
    /// Computes one column. The plain table computes nothing and answers 1.
    virtual int calcCol(int col, int mode);
    /// Computes every row in order through `calcRow(row, 0)`. The column sums
    /// are read from the cells, so they reflect the computed rows afterwards.
    virtual int Rechnung();
    /// Year roll hooks of the data model; the plain table keeps its cells.
    virtual void changePeriodToNewYear();
    virtual void UpdateDate();
    virtual void SwitchToEuroOrDM();

    /// Same columns, same number of rows, equal cells.
    bool operator==(const TabListe& other) const;
    bool operator!=(const TabListe& other) const { return !(*this == other); }

    const QString& columnTypes() const { return m_columns; }
    int getNumRows() const { return int(m_rows.size()); }
    int getNumCols() const { return m_columns.size(); }
    int getDefaultRows() const { return m_defaultRows; }

    /// The cell at (row, col) as its column's type; outside the table a
    /// scratch cell (logged).
    DatenTyp& data(int row, int col);
    const DatenTyp& data(int row, int col) const;
    /// The row `row`; outside the table a scratch row (logged).
    Zeile& zeile(int row);
    const Zeile& zeile(int row) const;

    /// A cell as a number; 0 outside the table.
    double get(int row, int col) const;
    /// Writes a number into a cell, converted to the column's type.
    void set(int row, int col, double value);

    /// Index of the last row holding a non-empty cell, plus 1 (filled rows
    /// are expected to come first). The arguments are the host's and do not
    /// change the count.
    int numRowsFilled(int = 10, int = 0) const;

    /// Appends `n` blank rows.
    void appendZeilen(int n);
    /// Removes row `row`; a row that does not exist is left alone.
    void removeZeile(int row, bool = false);
    /// Removes all rows and columns; `create` sets the table up again.
    void clear();

    std::vector<Zeile>::iterator begin() { return m_rows.begin(); }
    std::vector<Zeile>::iterator end() { return m_rows.end(); }
    std::vector<Zeile>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<Zeile>::const_iterator end() const { return m_rows.end(); }

    /// Display format of a column (digits, decimals, negatives allowed);
    /// 0 means the host's default for the column's type. Kept across `create`.
    void setFormatFlags(int col, quint32 flags);
    quint32 formatFlags(int col) const;

    /// A table whose rows the user enters (as many as there are
    /// certificates, states, ...): the table control appends and removes
    /// rows, and a cell entered in the row after the last appends one. The
    /// rows of any other table are laid by the program (one per partner,
    /// per share period). Kept across `create`.
    void setUserRows(bool on) { m_userRows = on; }
    bool userRows() const { return m_userRows; }

    /// Columns the table control treats apart, one bit per column.
    void setExceptCols(int mask) { m_exceptCols = mask; }
    int exceptCols() const { return m_exceptCols; }

    /// Named options of the table control ("overwrite"); "" when not set.
    void setOption(const QString& name, const QString& value);
    QString option(const QString& name) const;

    /// Keyed texts of the table; a missing key is created empty.
    QString& text(const QString& key);

    /// Sum definitions of the table control, keyed by the columns they cover
    /// ("eeee" → "(1:1)(2:2)(3:3)(4:4)"); "" when not set.
    void setSumDefinition(const QString& key, const QString& definition);
    QString sumDefinition(const QString& key) const;

protected:
    /// True for a column letter the table knows.
    static bool isColumnType(QChar c);
    bool isCell(int row, int col) const;
    /// A scratch cell of the column's type (text outside the columns), blank.
    DatenTyp& scratchCell(int col) const;

private:
    QString m_columns;
    std::vector<Zeile> m_rows;
    int m_defaultRows = 0;
    bool m_userRows = false;
    QMap<int, quint32> m_formatFlags;
    int m_exceptCols = 0;
    QMap<QString, QString> m_options;
    QMap<QString, QString> m_texts;
    QMap<QString, QString> m_sumDefinitions;
    mutable DatenTyp m_scratch;
    mutable Zeile m_scratchRow;
};

/// A table with column sums. The sums are taken from the cells when read, so
/// they are current after every change and after `Rechnung`.
class KERNIX_EXPORT TabListeSum : public TabListe {
public:
    explicit TabListeSum(const QString& columnTypes = QString(), int rows = 0);
    ~TabListeSum() override;
    TabListeSum(const TabListeSum&) = default;
    TabListeSum& operator=(const TabListeSum&) = default;

    /// Sum of column `col` as an amount: the exact sum of an amount column;
    /// of an int, unsigned or double column the numeric sum as an amount.
    /// A text or date column sums to 0; a column outside the table is logged.
    EuroType getSum(int col) const;
    /// Sum of a numeric column as a double (amounts converted).
    double getSumDT(int col) const;
};

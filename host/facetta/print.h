#pragma once
// Print texts of the host: one print page, built as a sequence of lines of
// text runs and of tables whose cells stand in columns, rendered as plain text
// or as an A4 PDF.
//
// Building
//   text(), bold() and printf() write into the current line; lineFeed() ends
//   it (on its own it writes an empty line). A '\n' inside the text of a line
//   acts as a line feed. Tabs are kept as they are (the PDF shows a blank).
//
// Columns
//   setCol(position, width, tabAlign, cut) adds a column to the current
//   paragraph settings; resetPar() removes all columns and sets the decimals
//   back to 2.
//   Positions and widths are column units measured from the start of the
//   line: in the plain text one unit is one character column; on the PDF page
//   the printable width of A4 (10 mm margins) is kPageUnits units wide, so a
//   layout that reaches position 200 fills the line. tabAlign 1 sets the text
//   flush right in its column; 0 (and any other value) flush left. In a
//   column set with `cut`, text wider than the column is cut to it and ends
//   in "…" instead of being wrapped.
//
// Tables
//   beginTable() ends an open line and starts a table; cell() and number()
//   start a new cell of the current row, text(), bold() and printf() continue
//   the row's last cell (starting one when the row has none); endRow() ends
//   the row and lineFeed() does the same (on a row without cells it writes an
//   empty row). The n-th cell of a row stands in the n-th column set when the
//   row began; a cell beyond the columns follows the row's text after one
//   blank. A '\n' inside a cell breaks the cell into lines within its column;
//   text wider than its column is wrapped at blanks, and a word that still
//   does not fit pushes the following cells of that line to the right, so no
//   text is cut or overprinted. cell() outside a table starts one; endTable()
//   ends the table, and an open row with it. endHeadRow() ends a row as
//   endRow() does and makes it a head row of its table: where the table goes
//   on on a further PDF page, that page shows the head rows again first.
//
// Pages (PDF only; the plain text has no pages)
//   Lines and table rows fill an A4 page and go on on the next one; a table
//   row is never split between pages. Every page carries "Seite n von m" at
//   its foot. setSeitenkopf() gives the text that heads every page the text
//   goes on to by itself from there on (in bold, then an empty line), until it
//   is set again; an empty text ends it. newPage() starts a new page on
//   purpose (such a page shows no page head); in the plain text it is a form
//   feed on a line of its own.
//
// Field path
//   setFieldPath() names the data object (its object path) that the following
//   text comes from; every run and cell keeps the path in force when it was
//   written. clearFieldPath() ends it. The path shows only in toJson().
//
// Numbers
//   number() writes a value with the current number of decimals
//   (setDecimals, 0..15, 2 after resetPar), rounded commercially, with a
//   decimal comma and '.' between thousands: 1234.5 at 2 decimals is
//   "1.234,50".

#include "facetta_export.h"

#include "datenbase.h"
#include "euro.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <type_traits>

/// The identifier of an official attachment that a print text belongs to,
/// with the attachment number (2499 for the share overview) and status flags.
class FACETTA_EXPORT Identifikator : public rsStatusFlags {
public:
    typedef int IdType;
    explicit Identifikator(int nummer = 0) : m_nummer(nummer) {}
    /// An attachment of an owner: (2499, 1, 3, 1, 0, 0) is the share overview
    /// that the declaration's root prints.
    Identifikator(int nummer, int instanz, BesitzerType besitzer, IdType typ, int, int)
        : m_nummer(nummer), m_instanz(instanz), m_besitzer(besitzer), m_typ(typ)
    {
    }
    int getNummer() const { return m_nummer; }
    void setNummer(int nummer) { m_nummer = nummer; }
    int instanz() const { return m_instanz; }
    BesitzerType besitzer() const { return m_besitzer; }
    IdType typ() const { return m_typ; }

private:
    int m_nummer = 0;
    int m_instanz = 0;
    BesitzerType m_besitzer = 3;
    IdType m_typ = 0;
};

/// A list of identifiers handed to the main window's print commands.
template <class T>
class declSlist : public QList<T> {};

/// One argument of zPrintString::printf, its kind taken from the C++ type at
/// the call: integers, floating point, texts (const char* as UTF-8, QString)
/// and EuroType. Other types, pointers included, do not compile.
class FACETTA_EXPORT zPrintArg {
public:
    enum Kind { Signed, Unsigned, Double, Text, Euro };

    template <typename T,
              std::enable_if_t<std::is_integral<T>::value && std::is_signed<T>::value, int> = 0>
    zPrintArg(T v) : m_kind(Signed), m_int(qint64(v)), m_bytes(int(sizeof(T)))
    {
    }
    template <typename T,
              std::enable_if_t<std::is_integral<T>::value && !std::is_signed<T>::value, int> = 0>
    zPrintArg(T v) : m_kind(Unsigned), m_uint(quint64(v)), m_bytes(int(sizeof(T)))
    {
    }
    zPrintArg(double v) : m_kind(Double), m_double(v) {}
    zPrintArg(float v) : m_kind(Double), m_double(double(v)) {}
    zPrintArg(long double v) : m_kind(Double), m_double(double(v)) {}
    /// A null pointer is the empty text.
    zPrintArg(const char* s) : m_kind(Text), m_text(QString::fromUtf8(s ? s : "")) {}
    zPrintArg(const QString& s) : m_kind(Text), m_text(s) {}
    zPrintArg(const EuroType& e) : m_kind(Euro), m_euro(e) {}
    template <typename T>
    zPrintArg(const T*) = delete;

    Kind kind() const { return m_kind; }
    qint64 signedValue() const { return m_int; }
    quint64 unsignedValue() const { return m_uint; }
    double doubleValue() const { return m_double; }
    const QString& textValue() const { return m_text; }
    const EuroType& euroValue() const { return m_euro; }
    /// Size in bytes of an integer argument.
    int bytes() const { return m_bytes; }

private:
    Kind m_kind;
    qint64 m_int = 0;
    quint64 m_uint = 0;
    double m_double = 0.0;
    int m_bytes = 0;
    QString m_text;
    EuroType m_euro;
};

/// The print text of one print page (see the notes at the top of this file).
class FACETTA_EXPORT zPrintString {
public:
    enum TabAlign { AlignLeft = 0, AlignRight = 1 };
    /// Column units across the printable width of the PDF page.
    static constexpr int kPageUnits = 200;
    /// Decimals of number() after construction and resetPar().
    static constexpr int kDefaultDecimals = 2;

    zPrintString() = default;

    /// Default paragraph settings: no columns, 2 decimals. The field path and
    /// the text written so far stay.
    void resetPar();

    void setFieldPath(const QString& path);
    void clearFieldPath();
    QString fieldPath() const { return m_path; }

    void bold(const QString& text);
    void text(const QString& text);
    void lineFeed();

    /// Adds a column; a negative position or width counts as 0. With `cut`
    /// the column cuts its texts to its width instead of wrapping them.
    void setCol(int position, int width, int tabAlign, bool cut = false);

    void beginTable();
    void cell(const QString& text);
    void endRow();
    /// Ends the row and makes it a head row of its table.
    void endHeadRow();
    void endTable();

    /// The head of the pages the text goes on to from here on (see Pages).
    void setSeitenkopf(const QString& text);
    /// Ends an open line or table and starts a new page.
    void newPage();

    /// Decimals of number(), kept within 0..15.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void number(double value);

    /// Writes the formatted text as text() does. Conversions: %d %i (integers,
    /// signed as given), %u (integers; a negative one wraps at its own size as
    /// in C), %f (floating point and integers by value, as C prints them;
    /// EuroType exactly to the precision, rounded half away from zero), %s
    /// (texts; EuroType as its decimal text, EuroType::toString) and %%, with
    /// the flags "-+ 0#", width and precision; length modifiers (l, ll, h, z,
    /// ...) are accepted and not needed. An argument that does not fit its
    /// conversion, a missing or surplus argument and an unknown conversion are
    /// logged through the assertion log; such a conversion is written as it
    /// stands in the format.
    template <typename... Args>
    zPrintString& printf(const char* format, const Args&... args)
    {
        const std::initializer_list<zPrintArg> list{zPrintArg(args)...};
        return printArgs(format, list.begin(), int(list.size()));
    }
    zPrintString& printArgs(const char* format, const zPrintArg* args, int count);

    /// The attachment identifier of this print text, or null when it belongs
    /// to no attachment.
    Identifikator* getAnlagenId() const { return m_hasAnlagenId ? &m_anlagenId : nullptr; }
    /// Makes the text belong to attachment `nummer` (fresh flags); a number
    /// of 0 or below removes the identifier.
    void setAnlagenId(int nummer);

    /// The page as plain text (lines end with '\n'; a line not yet ended by a
    /// line feed has none); table lines carry no trailing blanks.
    QString toText() const;
    /// True when the page holds nothing but blanks, tabs, line ends and page
    /// breaks: its plain text, trimmed, would be empty. Lays out nothing.
    bool isBlank() const;
    /// Writes the page as an A4 PDF to `path`, replacing the file only when
    /// the whole document was written. Needs a running QGuiApplication. On
    /// failure returns false with the reason in `error` (when given).
    bool toPdf(const QString& path, QString* error = nullptr) const;
    /// The document model: {"anlagenId": number or null, "blocks": [...]}
    /// with blocks {"type":"line","runs":[...]}, {"type":"table",
    /// "columns":[{"position","width","align"}], "rows":[{"cells":[{"runs":
    /// [...]}]}]} and {"type":"pageBreak"}; a row carries its own "columns"
    /// when they differ from the table's and "head": true when it is a head
    /// row, a column "cut": true when it cuts. A run is {"text"} with "bold":
    /// true and "path" only when set. The page heads, when there are any,
    /// are listed in "pageHeads": [{"fromBlock", "text"}].
    QJsonObject toJson() const;

    /// Internal document model, shared with the renderers.
    struct Run {
        QString text;
        bool bold = false;
        QString path;
    };
    struct Column {
        int position = 0;
        int width = 0;
        int align = AlignLeft;
        bool cut = false;
    };
    struct Cell {
        QVector<Run> runs;
    };
    struct Row {
        QVector<Column> columns;
        QVector<Cell> cells;
        bool head = false;
    };
    struct Block {
        enum Kind { Line, Table, PageBreak };
        Kind kind = Line;
        QVector<Run> runs;       // Line
        QVector<Column> columns; // Table: the columns of its first row
        QVector<Row> rows;       // Table
    };
    const QVector<Block>& blocks() const { return m_blocks; }
    /// A page head and the first block it heads the pages of.
    struct Seitenkopf {
        int abBlock = 0;
        QString text;
    };
    const QVector<Seitenkopf>& seitenkoepfe() const { return m_seitenkoepfe; }

private:
    enum Open { OpenNone, OpenLine, OpenTable };

    void write(const QString& text, bool bold);
    void appendToLine(const QString& piece, bool bold);
    Row& currentRow();
    Cell& newCell();
    static void addRun(QVector<Run>& runs, const QString& text, bool bold, const QString& path);

    QVector<Block> m_blocks;
    QVector<Seitenkopf> m_seitenkoepfe;
    Open m_open = OpenNone;
    bool m_rowOpen = false;
    QVector<Column> m_columns;
    int m_decimals = kDefaultDecimals;
    QString m_path;
    mutable Identifikator m_anlagenId;
    bool m_hasAnlagenId = false;
};

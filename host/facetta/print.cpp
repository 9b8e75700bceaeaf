/*
 * Builds a printable text as a list of blocks (lines, tables, page breaks), each line or cell made
 * of runs that carry their bold flag and field path. m_open tells whether the last block is still
 * being filled as a line or a table, and the writing methods choose by it where text goes. The
 * column settings are copied into tables and rows as these are made, so setCol() has to come
 * before the row it is meant for. printArgs() formats its typed arguments into one string and
 * passes it to write() like any other text.
 */
#include "print.h"

#include "logging.h"

#include <QLocale>

#include <cmath>

namespace {
const char* const kSource = "facetta/print";

// Limits of width and precision in printf formats; larger values are cut so
// that a mistyped format cannot ask for an absurd amount of padding.
const int kMaxWidth = 1000;
} // namespace

// ---------------------------------------------------------------------------
// Building

void zPrintString::resetPar()
{
    m_columns.clear();
    m_decimals = kDefaultDecimals;
}

void zPrintString::setFieldPath(const QString& path)
{
    m_path = path;
}

void zPrintString::clearFieldPath()
{
    m_path.clear();
}

void zPrintString::bold(const QString& text)
{
    write(text, true);
}

void zPrintString::text(const QString& text)
{
    write(text, false);
}

// Appends text to the last run when bold and path are equal, and starts a new run otherwise. Empty
// text adds nothing, so it leaves no empty run.
void zPrintString::addRun(QVector<Run>& runs, const QString& text, bool bold, const QString& path)
{
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().bold == bold && runs.last().path == path) {
        runs.last().text += text;
        return;
    }
    runs.append(Run{text, bold, path});
}

void zPrintString::appendToLine(const QString& piece, bool bold)
{
    if (piece.isEmpty())
        return;
    if (m_open != OpenLine) {
        m_blocks.append(Block());
        m_open = OpenLine;
    }
    addRun(m_blocks.last().runs, piece, bold, m_path);
}

void zPrintString::write(const QString& text, bool bold)
{
    // Inside a table the text joins the last cell of the open row, line breaks included; the
    // splitting below is for text outside tables.
    if (m_open == OpenTable) {
        Row& row = currentRow();
        Cell& c = row.cells.isEmpty() ? newCell() : row.cells.last();
        addRun(c.runs, text, bold, m_path);
        return;
    }
    // Outside a table "a\n\nb" gives three blocks: the line "a", an empty one and the line "b".
    // The first break closes "a", the second finds nothing open and adds the empty block.
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            lineFeed();
        appendToLine(pieces.at(i), bold);
    }
}

void zPrintString::lineFeed()
{
    switch (m_open) {
    case OpenTable:
        endRow(); // on a row without cells: an empty row
        break;
    case OpenLine:
        m_open = OpenNone;
        break;
    case OpenNone:
        m_blocks.append(Block());
        break;
    }
}

void zPrintString::setCol(int position, int width, int tabAlign, bool cut)
{
    m_columns.append(Column{qMax(0, position), qMax(0, width),
                            tabAlign == AlignRight ? int(AlignRight) : int(AlignLeft), cut});
}

void zPrintString::beginTable()
{
    if (m_open == OpenTable)
        endTable();
    Block b;
    b.kind = Block::Table;
    b.columns = m_columns;
    m_blocks.append(b);
    m_open = OpenTable;
    m_rowOpen = false;
}

// Gives the row being filled, opening a table or a row where none is open. The reference points
// into the block list and may dangle once another row or block is appended.
zPrintString::Row& zPrintString::currentRow()
{
    if (m_open != OpenTable)
        beginTable();
    Block& table = m_blocks.last();
    if (!m_rowOpen) {
        // setCol() may be called between beginTable() and the first cell, so the first row sets
        // the table's columns again.
        if (table.rows.isEmpty())
            table.columns = m_columns;
        table.rows.append(Row{m_columns, {}});
        m_rowOpen = true;
    }
    return table.rows.last();
}

zPrintString::Cell& zPrintString::newCell()
{
    Row& row = currentRow();
    row.cells.append(Cell());
    return row.cells.last();
}

void zPrintString::cell(const QString& text)
{
    addRun(newCell().runs, text, false, m_path);
}

void zPrintString::endRow()
{
    if (m_open != OpenTable)
        return;
    currentRow(); // an endRow() without cells still makes its (empty) row
    m_rowOpen = false;
}

void zPrintString::endHeadRow()
{
    if (m_open != OpenTable)
        return;
    currentRow().head = true;
    m_rowOpen = false;
}

void zPrintString::setSeitenkopf(const QString& text)
{
    // It heads the pages from the next block on: a line still open keeps
    // the head it began under.
    const int ab = m_blocks.size();
    // A second call before another block is added replaces the text instead of adding a second
    // heading for the same block.
    if (!m_seitenkoepfe.isEmpty() && m_seitenkoepfe.last().abBlock == ab)
        m_seitenkoepfe.last().text = text;
    else
        m_seitenkoepfe.append(Seitenkopf{ab, text});
}

void zPrintString::newPage()
{
    endTable();
    Block b;
    b.kind = Block::PageBreak;
    m_blocks.append(b);
    // endTable() does nothing for an open line, so the line is closed here.
    m_open = OpenNone;
}

void zPrintString::endTable()
{
    if (m_open != OpenTable)
        return;
    m_rowOpen = false;
    m_open = OpenNone;
}

void zPrintString::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 15);
}

void zPrintString::number(double value)
{
    double v = std::isfinite(value) ? RundenKfm(value, m_decimals) : value;
    if (v == 0.0)
        v = 0.0; // no "-0,00"
    // One locale per thread: an overview of thousands of partners writes
    // tens of thousands of numbers.
    thread_local const QLocale german(QLocale::German, QLocale::Germany);
    const QString s = german.toString(v, 'f', m_decimals);
    // In a table each number starts a new cell; write() would add it to the last one.
    if (m_open == OpenTable)
        cell(s);
    else
        write(s, false);
}

void zPrintString::setAnlagenId(int nummer)
{
    m_hasAnlagenId = nummer > 0;
    m_anlagenId = Identifikator(m_hasAnlagenId ? nummer : 0);
}

// ---------------------------------------------------------------------------
// printf

namespace {

struct Umwandlung {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alt = false;
    int width = 0;
    // -1 means that no precision was given, which differs from 0: "%f" gets six decimals and
    // "%.0f" none.
    int precision = -1;
    char conv = 0;
};

QString padded(const QString& sign, const QString& body, const Umwandlung& s, bool zeroAllowed)
{
    const int len = sign.size() + body.size();
    if (len >= s.width)
        return sign + body;
    // For sign "-", body "42" and width 6, fill is 3: left puts three spaces after "-42", zero
    // gives "-00042", and otherwise the spaces come before the sign. Left is tested first and so
    // wins over zero.
    const int fill = s.width - len;
    if (s.left)
        return sign + body + QString(fill, QLatin1Char(' '));
    if (s.zero && zeroAllowed)
        return sign + QString(fill, QLatin1Char('0')) + body;
    return QString(fill, QLatin1Char(' ')) + sign + body;
}

QString formatInteger(quint64 magnitude, bool negative, bool withSign, const Umwandlung& s)
{
    QString body = (s.precision == 0 && magnitude == 0) ? QString() : QString::number(magnitude);
    if (s.precision > body.size())
        body.prepend(QString(s.precision - body.size(), QLatin1Char('0')));
    QString sign;
    if (negative)
        sign = QStringLiteral("-");
    else if (withSign && s.plus)
        sign = QStringLiteral("+");
    else if (withSign && s.space)
        sign = QStringLiteral(" ");
    // A given precision switches zero padding off: 42 under "%08.3d" becomes five spaces and
    // "042".
    return padded(sign, body, s, s.precision < 0);
}

QString formatDouble(double v, const Umwandlung& s)
{
    // Builds the printf format again from the parsed parts, so length modifiers and capped widths
    // are already dealt with. The result has a decimal point, unlike number() with its German
    // comma.
    QByteArray f("%");
    if (s.left)
        f += '-';
    if (s.plus)
        f += '+';
    if (s.space)
        f += ' ';
    if (s.zero)
        f += '0';
    if (s.alt)
        f += '#';
    if (s.width > 0)
        f += QByteArray::number(s.width);
    f += '.';
    f += QByteArray::number(s.precision < 0 ? 6 : s.precision);
    f += 'f';
    return QString::asprintf(f.constData(), v);
}

// An amount exactly to the precision: the 10^-8 units are rounded half away
// from zero and written digit by digit, so no binary float is involved.
QString formatEuro(const EuroType& e, const Umwandlung& s)
{
    const int prec = s.precision < 0 ? 6 : s.precision;
    // Rounds to the places printed, but to no more than the amount stores; further places are
    // filled with zeros below.
    const qint64 units = e.Runden(qMin(prec, EuroType::kPlaces), 0).units();
    // Adding 1 before negating keeps the smallest qint64 in range, whose direct negation would
    // overflow.
    const quint64 mag = units < 0 ? quint64(-(units + 1)) + 1 : quint64(units);
    const quint64 per = quint64(EuroType::kUnitsPerEuro);
    QString body = QString::number(mag / per);
    if (prec > 0 || s.alt)
        body += QLatin1Char('.');
    if (prec > 0) {
        // The remainder is padded to all its places before cutting: 0.05 euro leaves 5000000
        // units, padded to "05000000", of which "%.2f" takes "05".
        const QString frac = QStringLiteral("%1").arg(mag % per, EuroType::kPlaces, 10, QLatin1Char('0'));
        body += frac.left(prec);
        if (prec > EuroType::kPlaces)
            body += QString(prec - EuroType::kPlaces, QLatin1Char('0'));
    }
    QString sign;
    // The sign comes from the rounded units, so a small negative amount that rounds to zero prints
    // without a minus.
    if (units < 0)
        sign = QStringLiteral("-");
    else if (s.plus)
        sign = QStringLiteral("+");
    else if (s.space)
        sign = QStringLiteral(" ");
    return padded(sign, body, s, true);
}

QString formatText(QString t, const Umwandlung& s)
{
    // Precision cuts the text, as in "%.3s", which makes "abc" of "abcdef"; zeros are not used to
    // pad text.
    if (s.precision >= 0 && s.precision < t.size())
        t.truncate(s.precision);
    return padded(QString(), t, s, false);
}

const char* kindName(zPrintArg::Kind k)
{
    switch (k) {
    case zPrintArg::Signed:
        return "int";
    case zPrintArg::Unsigned:
        return "unsigned";
    case zPrintArg::Double:
        return "double";
    case zPrintArg::Text:
        return "Text";
    case zPrintArg::Euro:
        return "EuroType";
    }
    return "?";
}

// The conversion `s` of `a`, or false when the argument does not fit it.
bool convert(const Umwandlung& s, const zPrintArg& a, QString* out)
{
    switch (s.conv) {
    case 'd':
    case 'i':
        if (a.kind() == zPrintArg::Signed) {
            const qint64 v = a.signedValue();
            const quint64 mag = v < 0 ? quint64(-(v + 1)) + 1 : quint64(v);
            *out = formatInteger(mag, v < 0, true, s);
            return true;
        }
        if (a.kind() == zPrintArg::Unsigned) {
            *out = formatInteger(a.unsignedValue(), false, true, s);
            return true;
        }
        return false;
    case 'u':
        if (a.kind() == zPrintArg::Signed) {
            // Keeps the bits of the argument's own size: a 4-byte -1 prints as 4294967295. Eight
            // bytes need the separate case because shifting a 64-bit value by 64 is undefined.
            const quint64 mask = a.bytes() >= 8 ? ~quint64(0) : (quint64(1) << (8 * a.bytes())) - 1;
            *out = formatInteger(quint64(a.signedValue()) & mask, false, false, s);
            return true;
        }
        if (a.kind() == zPrintArg::Unsigned) {
            *out = formatInteger(a.unsignedValue(), false, false, s);
            return true;
        }
        return false;
    case 'f':
    case 'F':
        switch (a.kind()) {
        case zPrintArg::Double:
            *out = formatDouble(a.doubleValue(), s);
            return true;
        case zPrintArg::Signed:
            *out = formatDouble(double(a.signedValue()), s);
            return true;
        case zPrintArg::Unsigned:
            *out = formatDouble(double(a.unsignedValue()), s);
            return true;
        case zPrintArg::Euro:
            *out = formatEuro(a.euroValue(), s);
            return true;
        case zPrintArg::Text:
            return false;
        }
        return false;
    case 's':
        if (a.kind() == zPrintArg::Text) {
            *out = formatText(a.textValue(), s);
            return true;
        }
        // An amount under %s uses its own toString(), and a precision then cuts characters instead
        // of rounding.
        if (a.kind() == zPrintArg::Euro) {
            *out = formatText(a.euroValue().toString(), s);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void logPrintf(const char* format, const QString& what)
{
    nox_logAssert(kSource, __LINE__,
                  QStringLiteral("printf(\"%1\"): %2").arg(QString::fromUtf8(format), what));
}

} // namespace

// Walks the format once, taking arguments in order. A conversion that cannot be done is logged and
// its own text written out, so a wrong format shows in the result and does not stop the rest.
zPrintString& zPrintString::printArgs(const char* format, const zPrintArg* args, int count)
{
    if (!format) {
        nox_logAssert(kSource, __LINE__, QStringLiteral("printf ohne Format"));
        return *this;
    }
    QByteArray out; // UTF-8, decoded once at the end
    int next = 0;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Umwandlung s;
        for (;; ++p) {
            if (*p == '-')
                s.left = true;
            else if (*p == '+')
                s.plus = true;
            else if (*p == ' ')
                s.space = true;
            else if (*p == '0')
                s.zero = true;
            else if (*p == '#')
                s.alt = true;
            else
                break;
        }
        // Capping at each digit also keeps the int from overflowing: "%5000d" gets width 1000.
        while (*p >= '0' && *p <= '9')
            s.width = qMin(kMaxWidth, s.width * 10 + (*p++ - '0'));
        if (*p == '.') {
            ++p;
            s.precision = 0;
            while (*p >= '0' && *p <= '9')
                s.precision = qMin(kMaxWidth, s.precision * 10 + (*p++ - '0'));
        }
        // Length modifiers are skipped because the argument carries its own kind and size.
        while (*p && QByteArray("hlLqjzt").contains(*p))
            ++p;
        if (!*p) {
            logPrintf(format, QStringLiteral("unvollständige Umwandlung am Ende"));
            out += QByteArray(start);
            break;
        }
        s.conv = *p++;
        const QByteArray umwandlung(start, int(p - start));
        if (!QByteArray("diufFs").contains(s.conv)) {
            // The argument meant for it is passed over, so that the
            // following conversions still take their own.
            logPrintf(format, QStringLiteral("unbekannte Umwandlung %1").arg(QString::fromUtf8(umwandlung)));
            out += umwandlung;
            if (next < count)
                ++next;
            continue;
        }
        if (next >= count) {
            logPrintf(format, QStringLiteral("kein Argument für %1").arg(QString::fromUtf8(umwandlung)));
            out += umwandlung;
            continue;
        }
        // Taken even when the conversion then fails, so later conversions keep their arguments.
        // next is now the argument's number counted from 1, as the log message gives it.
        const zPrintArg& a = args[next++];
        QString piece;
        if (!convert(s, a, &piece)) {
            logPrintf(format, QStringLiteral("Argument %1 (%2) passt nicht zu %3")
                                  .arg(next)
                                  .arg(QString::fromLatin1(kindName(a.kind())), QString::fromUtf8(umwandlung)));
            out += umwandlung;
            continue;
        }
        out += piece.toUtf8();
    }
    if (next < count)
        logPrintf(format, QStringLiteral("%1 Argument(e) zu viel").arg(count - next));
    // Goes through write(), so a "\n" in the format or in an argument ends the line outside a
    // table.
    write(QString::fromUtf8(out), false);
    return *this;
}

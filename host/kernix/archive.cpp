/*
 * Moves the data of objects to and from the JSON of a case file, in two forms: an ordered stream
 * of typed values and a set of named variables. Writing with << or ioVariables only collects
 * items, and the JSON is built when stream() or json() is called. Reading runs over parsed JSON,
 * >> through take() at a moving position and variables by matching stored names to the
 * declarations of the class. The first error is kept with its place, and take() refuses to read on
 * after it. Since stream values carry a type tag but no name, an object must read them in the
 * order it wrote them.
 */
#include "archive.h"

#include <algorithm>

#include "datenbase.h"
#include "store.h"
#include "tabliste.h"
#include "varlist.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Sane limits for what one file may hold; beyond them the file is refused.
constexpr int kMaxStream = 1000000;
constexpr int kMaxTableRows = 100000;
constexpr int kMaxTableCols = 64;

QString kindName(char k)
{
    switch (k) {
    case DatenTyp::Int: return QStringLiteral("int");
    case DatenTyp::UInt: return QStringLiteral("unsigned");
    case DatenTyp::Bool: return QStringLiteral("bool");
    case DatenTyp::Double: return QStringLiteral("double");
    case DatenTyp::String: return QStringLiteral("text");
    case DatenTyp::Euro: return QStringLiteral("amount");
    case DatenTyp::Date: return QStringLiteral("date");
    case DatenTyp::Period: return QStringLiteral("period");
    case DatenTyp::Table: return QStringLiteral("table");
    case DatenTyp::Generic: return QStringLiteral("list of items");
    default: return QStringLiteral("value");
    }
}
} // namespace

// Builds the message after a conversion has already failed; it does not decide whether a value is
// acceptable. The special cases come first because the user can act on them, and everything else
// ends in the plain "expected ..." with the word for the kind.
QString RS_Archive::valueError(JsonRef j, char kind)
{
    bool outOfRange = false;
    if (kind == DatenTyp::Euro && j.isString() && j.toString().contains(QLatin1Char(',')))
        return QStringLiteral("amount \"%1\" written with a comma: the file writes an amount with a decimal point "
                              "(1234.56)")
            .arg(j.toString());
    // The amount is parsed again without a target, only to learn whether the range was the reason
    // for the refusal.
    if (kind == DatenTyp::Euro && j.isString() && !EuroType::fromString(j.toString(), nullptr, &outOfRange)
        && outOfRange)
        return QStringLiteral("amount \"%1\" outside the range of ±92233720368.54775807").arg(j.toString());
    if (kind == DatenTyp::String && j.isString()) {
        const int at = controlCharacterAt(j.toString());
        // The position is an index from 0 but is reported from 1, so a control character at the
        // very start of the text is named as character 1.
        if (at >= 0)
            return QStringLiteral("text holds the control character U+%1 at character %2; a text takes tab and line "
                                  "break only")
                .arg(j.toString().at(at).unicode(), 4, 16, QLatin1Char('0'))
                .arg(at + 1);
    }
    return QStringLiteral("expected %1").arg(kindName(kind));
}

// Returns the index of the first forbidden character, or -1 for a text that has none, the empty
// text included. Callers must test for >= 0, since index 0 is a hit.
int RS_Archive::controlCharacterAt(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        // Tab and the line ends are a text's own; any other would reach the
        // pages and the terminal.
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || (u >= 0x7f && u <= 0x9f))
            return i;
    }
    return -1;
}

// Meant to be called once an object has read its part. It stays silent after an earlier error,
// because the values left over then are only a consequence of that error. m_pos is the index of
// the next unread value, so the place named is the first surplus one.
void RS_Archive::checkStreamEnd()
{
    const int rest = streamRemaining();
    if (m_output || !good() || rest <= 0)
        return;
    // What no object reads would be dropped at the next save.
    setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos),
             rest == 1 ? QStringLiteral("one stream value more than %1 reads").arg(m_leser)
                       : QStringLiteral("%1 stream values more than %2 reads").arg(rest).arg(m_leser));
}

void RS_Archive::endReading()
{
    // The references are cleared before the DOM they were taken from is released, so that none is
    // left pointing into freed data.
    m_inVars = JsonRef();
    m_inStream = JsonRef();
    m_ownDom.reset();
    m_pos = 0;
}

void zArchive::setError(const QString& place, const QString& message)
{
    if (!m_error.isEmpty())
        return; // the first error is the one the user needs
    m_error = message;
    m_errorPlace = place;
}

RS_Archive::RS_Archive(unsigned long version) : m_version(version), m_output(true) {}

// Reads from JSON that somebody else has parsed. Nothing here keeps that DOM, so it has to stay
// alive as long as the archive reads. A stream over the limit sets the error at once, and the
// first >> then already fails.
RS_Archive::RS_Archive(unsigned long version, int datenVorjahr, JsonRef vars, JsonRef stream, const QString& place)
    : m_inVars(vars), m_inStream(stream), m_place(place), m_version(version), m_vorjahr(datenVorjahr), m_output(false)
{
    if (m_inStream.size() > kMaxStream)
        setError(m_place + QStringLiteral("/stream"), QStringLiteral("too many stream values"));
}

RS_Archive::RS_Archive(unsigned long version, int datenVorjahr, const QJsonObject& vars, const QJsonArray& stream,
                       const QString& place)
    : m_place(place), m_version(version), m_vorjahr(datenVorjahr), m_output(false)
{
    // Both parts go into one object so that a single parse gives a DOM for both references.
    // m_ownDom holds it for as long as the archive reads.
    QJsonObject both;
    both.insert(QStringLiteral("v"), vars);
    both.insert(QStringLiteral("s"), stream);
    m_ownDom = std::make_unique<JsonDom>();
    m_ownDom->parse(QJsonDocument(both).toJson(QJsonDocument::Compact));
    m_inVars = m_ownDom->root().find(QLatin1String("v"));
    m_inStream = m_ownDom->root().find(QLatin1String("s"));
}

RS_Archive::~RS_Archive() = default;

// Appends an item with its tag and empty fields; the operator then fills the one field that
// belongs to the tag. The reference is good only until the next put(), which may move the items.
// Clearing the flag makes stream() build its array anew.
StreamItem& RS_Archive::put(const char* type)
{
    m_out.push_back(StreamItem{type, 0, 0, zDate(), QString()});
    m_streamBuilt = false;
    return m_out.back();
}

// Which field counts depends on the tag alone: whole numbers, booleans and amounts share zahl. A
// tag without a case gives null.
QJsonValue StreamItem::json() const
{
    switch (type[0]) {
    case 'i': return int(zahl);
    case 'u': return double(quint32(zahl));
    // Written as text because a JSON number is commonly held as a double, which is exact for whole
    // numbers only up to 2^53. The cast back to unsigned restores values above the signed range,
    // which operator<< had stored as negative.
    case 'l': return QString::number(quint64(zahl));
    case 'd': return d;
    case 'b': return zahl != 0;
    case 'S': return text;
    case 'e': return EuroType::fromUnits(zahl).toString();
    // An invalid date becomes null, and operator>> turns null back into an empty date.
    case 'D': return datum.isValid() ? QJsonValue(datum.toIsoString()) : QJsonValue();
    default: return QJsonValue();
    }
}

const QJsonArray& RS_Archive::stream() const
{
    // The array is built on the first call and reused until put() adds another item. Each entry is
    // a pair of tag and value, so the int 5 becomes ["i", 5].
    if (!m_streamBuilt) {
        m_stream = QJsonArray();
        for (const StreamItem& item : m_out)
            m_stream.append(QJsonArray{QString::fromLatin1(item.type), item.json()});
        m_streamBuilt = true;
    }
    return m_stream;
}

// Hands out the value of the next pair if its tag is the expected one. On false *out is untouched
// and the error is set, so the operators need no message of their own for that case.
bool RS_Archive::take(const char* type, JsonRef* out)
{
    if (!good())
        return false;
    // The place is named only when something is wrong.
    auto where = [this](int pos) { return m_place + QStringLiteral("/stream[%1]").arg(pos); };
    if (m_pos >= m_inStream.size()) {
        setError(where(m_pos), QStringLiteral("stream part ends early"));
        return false;
    }
    // The position moves on before the pair is checked. That is why the messages here and in the
    // operators name m_pos - 1 as the place of the value just taken.
    const JsonRef item = m_inStream.at(m_pos++);
    if (!item.isArray() || item.size() != 2 || !item.at(0).equals(QLatin1String(type))) {
        setError(where(m_pos - 1), QStringLiteral("expected a value of type \"%1\"").arg(QLatin1String(type)));
        return false;
    }
    *out = item.at(1);
    return true;
}

RS_Archive& RS_Archive::operator<<(int v) { put("i").zahl = v; return *this; }
RS_Archive& RS_Archive::operator<<(unsigned int v) { put("u").zahl = qint64(v); return *this; }
RS_Archive& RS_Archive::operator<<(unsigned long v) { put("l").zahl = qint64(quint64(v)); return *this; }
// JSON has no notation for infinity or NaN, so such a value is written as 0.
RS_Archive& RS_Archive::operator<<(double v) { put("d").d = std::isfinite(v) ? v : 0.0; return *this; }
RS_Archive& RS_Archive::operator<<(bool v) { put("b").zahl = v ? 1 : 0; return *this; }
RS_Archive& RS_Archive::operator<<(const QString& v) { put("S").text = v; return *this; }
RS_Archive& RS_Archive::operator<<(const EuroType& v) { put("e").zahl = v.units(); return *this; }
RS_Archive& RS_Archive::operator<<(const zDate& v) { put("D").datum = v; return *this; }

// As in the other read operators, v keeps its old value when anything fails. The operators return
// the archive for chaining, so a caller learns of a failure only through good().
RS_Archive& RS_Archive::operator>>(int& v)
{
    JsonRef j;
    if (take("i", &j)) {
        const double d = j.toDouble();
        // The range is tested on the double because converting a double outside the int range is
        // undefined. The comparison with floor refuses fractions: 2.5 fails, 2.0 is read as 2.
        if (!j.isNumber() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a whole number"));
        else
            v = int(d);
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(unsigned int& v)
{
    JsonRef j;
    if (take("u", &j)) {
        const double d = j.toDouble();
        if (!j.isNumber() || d != std::floor(d) || d < 0 || d > 4294967295.0)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not an unsigned number"));
        else
            v = static_cast<unsigned int>(d);
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(unsigned long& v)
{
    JsonRef j;
    if (take("l", &j)) {
        bool ok = false;
        // The counterpart of the text written for "l". The number is read at the width of unsigned
        // long, so where that type has 32 bits, 4294967296 is refused.
        const unsigned long n = j.toString().toULong(&ok);
        if (!ok)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not an unsigned number"));
        else
            v = n;
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(double& v)
{
    JsonRef j;
    if (take("d", &j)) {
        if (!j.isNumber())
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a number"));
        else
            v = j.toDouble();
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(bool& v)
{
    JsonRef j;
    if (take("b", &j)) {
        if (!j.isBool())
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a boolean"));
        else
            v = j.toBool();
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(QString& v)
{
    JsonRef j;
    if (take("S", &j)) {
        // The type is tested first so that a number is reported as "not a text", while a control
        // character gets the longer message with its code and position.
        if (!j.isString())
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a text"));
        else if (controlCharacterAt(j.toString()) >= 0)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), valueError(j, DatenTyp::String));
        else
            v = j.toString();
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(EuroType& v)
{
    JsonRef j;
    if (take("e", &j)) {
        EuroType e;
        if (!j.isString() || !EuroType::fromString(j.toString(), &e))
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), valueError(j, DatenTyp::Euro));
        else
            v = e;
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(zDate& v)
{
    JsonRef j;
    if (take("D", &j)) {
        zDate d;
        // Null is a legal value here, the stored form of an empty date, and must be tested before
        // the check for a string.
        if (j.isNull())
            v = zDate();
        else if (!j.isString() || !zDate::fromString(j.toString(), &d))
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a date"));
        else
            v = d;
    }
    return *this;
}

// ---------------------------------------------------------------------------

QJsonValue RS_Archive::valueToJson(const DatenTyp& v)
{
    // Covers the kinds that hold a plain value. Tables and item lists fall to the default and give
    // null, so WrittenVar::json() handles them before it comes here.
    switch (v.typeCode()) {
    case DatenTyp::Int: return v.toInt();
    case DatenTyp::UInt: return double(v.toUInt());
    case DatenTyp::Bool: return v.toBool();
    case DatenTyp::Double: {
        const double d = v.toDouble();
        return std::isfinite(d) ? d : 0.0;
    }
    case DatenTyp::String: return v.toString();
    case DatenTyp::Euro: return v.toEuro().toString();
    case DatenTyp::Date: {
        const zDate d = v.toDate();
        return d.isValid() ? QJsonValue(d.toIsoString()) : QJsonValue();
    }
    // The array has two entries even if an end is open; the missing end is null. valueFromJson()
    // relies on this and refuses any other length.
    case DatenTyp::Period: {
        const rsPeriod p = v.toPeriod();
        QJsonArray a;
        a.append(p.getVon().isValid() ? QJsonValue(p.getVon().toIsoString()) : QJsonValue());
        a.append(p.getBis().isValid() ? QJsonValue(p.getBis().toIsoString()) : QJsonValue());
        return a;
    }
    default: return QJsonValue();
    }
}

namespace {
// Reads exactly n characters and returns -1 if one is not a digit; a sign counts as a wrong
// character too. There is no check for the end of the text, so the caller must know that n
// characters are there.
int digitsAt(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// The case file writes dates as "YYYY-MM-DD"; other spellings go through
// the general parser.
bool dateFromJson(JsonRef j, zDate* out)
{
    if (j.isNull()) {
        *out = zDate();
        return true;
    }
    const char* p = nullptr;
    int n = 0;
    // The short way for the usual spelling. Length and both hyphens are checked first, which also
    // makes the fixed offsets valid: "2024-03-15" gives the year from 0, the month from 5 and the
    // day from 8. A text of this shape that is no real date is refused here and not offered to the
    // general parser.
    if (j.asciiText(&p, &n) && n == 10 && p[4] == '-' && p[7] == '-') {
        const int y = digitsAt(p, 4), m = digitsAt(p + 5, 2), d = digitsAt(p + 8, 2);
        if (y < 0 || m < 0 || d < 0)
            return false;
        const zDate z = DateHelper::fromDMYtoDate(d, m, y);
        if (!z.isValid())
            return false;
        *out = z;
        return true;
    }
    return j.isString() && zDate::fromString(j.toString(), out);
}

// An amount in the file's form only: an optional "-", digits and
// decimals after a point; never a comma, blanks or a sign "+".
bool euroFromText(const QString& t, EuroType* out)
{
    // The pattern is compiled once and then reused, as this may run for many table cells. It asks
    // for a digit on both sides of the point, so ".5" and "12." are refused before the parser sees
    // them.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return form.match(t).hasMatch() && EuroType::fromString(t, out);
}

// Amounts as the case file writes them: an optional "-", digits, "." and 1
// to 8 decimals; longer texts of that form go through the general parser.
bool euroFromJson(JsonRef j, EuroType* out)
{
    const char* p = nullptr;
    int n = 0;
    // Works directly on the characters and avoids a QString for the usual amount. Example: "-12.5"
    // gives whole 12 and frac 5, which is padded to 50000000; the magnitude is 1250000000 units,
    // and the sign is applied last.
    if (j.asciiText(&p, &n) && n > 0 && n <= 24) {
        int i = 0;
        const bool negative = p[0] == '-';
        if (negative)
            ++i;
        // Eleven whole digits and eight decimals stay inside 64 unsigned
        // bits; longer texts go through the general parser.
        quint64 whole = 0;
        int wholeDigits = 0;
        // Stops after eleven digits. A twelfth digit then stands where the point is expected, the
        // next test fails, and the text goes to the general parser at the end.
        while (i < n && p[i] >= '0' && p[i] <= '9' && wholeDigits < 11) {
            whole = whole * 10 + quint64(p[i] - '0');
            ++i;
            ++wholeDigits;
        }
        // An amount without decimals, such as "12", does not pass here either and is left to the
        // general parser.
        if (wholeDigits > 0 && i < n && p[i] == '.' && n - i - 1 >= 1 && n - i - 1 <= 8) {
            quint64 frac = 0;
            int k = 0;
            for (++i; i < n; ++i, ++k) {
                if (p[i] < '0' || p[i] > '9')
                    return j.isString() && euroFromText(j.toString(), out);
                frac = frac * 10 + quint64(p[i] - '0');
            }
            // k counts the decimals read. The missing ones are filled with zeros, so that frac
            // counts in units of the eighth decimal.
            for (; k < 8; ++k)
                frac *= 10;
            // The largest result, 99999999999.99999999, is just below 10^19 units: it fits 64
            // unsigned bits but not 64 signed ones. The comparison therefore has to come before
            // the cast to qint64. Testing the magnitude without its sign gives both directions the
            // same limit.
            const quint64 mag = whole * 100000000ULL + frac;
            if (mag > quint64(EuroType::kMaxUnits))
                return false; // outside the range, as the general parser says
            const qint64 units = qint64(mag);
            *out = EuroType::fromUnits(negative ? -units : units);
            return true;
        }
    }
    return j.isString() && euroFromText(j.toString(), out);
}
} // namespace

// The kind already held by v decides what is accepted; the file cannot change it. v is set only
// after all checks have passed, so on false it keeps its former value. Tables and item lists are
// refused here, as readVar() takes them apart itself.
bool RS_Archive::valueFromJson(JsonRef j, DatenTyp& v)
{
    switch (v.typeCode()) {
    case DatenTyp::Int: {
        bool ok = false;
        const qint64 n = j.toInt64(&ok);
        if (!ok || n < -2147483648LL || n > 2147483647LL)
            return false;
        v.setInt(int(n));
        return true;
    }
    case DatenTyp::UInt: {
        bool ok = false;
        const qint64 n = j.toInt64(&ok);
        if (!ok || n < 0 || n > 4294967295LL)
            return false;
        v.setUInt(static_cast<unsigned int>(n));
        return true;
    }
    case DatenTyp::Bool:
        if (!j.isBool())
            return false;
        v.setBool(j.toBool());
        return true;
    case DatenTyp::Double:
        if (!j.isNumber())
            return false;
        v.setDouble(j.toDouble());
        return true;
    case DatenTyp::String:
        if (!j.isString() || controlCharacterAt(j.toString()) >= 0)
            return false;
        v.setString(j.toString());
        return true;
    case DatenTyp::Euro: {
        EuroType e;
        if (!euroFromJson(j, &e))
            return false;
        v.setEuro(e);
        return true;
    }
    case DatenTyp::Date: {
        zDate d;
        if (!dateFromJson(j, &d))
            return false;
        v.setDate(d);
        return true;
    }
    case DatenTyp::Period: {
        if (!j.isArray() || j.size() != 2)
            return false;
        zDate von, bis;
        if (!dateFromJson(j.at(0), &von) || !dateFromJson(j.at(1), &bis))
            return false;
        v.setPeriod(rsPeriod(von, bis));
        return true;
    }
    default: return false;
    }
}

bool RS_Archive::valueFromJson(const QJsonValue& j, DatenTyp& v)
{
    // The value is wrapped in an array because a QJsonDocument holds only an array or an object at
    // the top. It is then read back as element 0, so both overloads apply the same rules.
    JsonDom dom;
    if (!dom.parse(QJsonDocument(QJsonArray{j}).toJson(QJsonDocument::Compact)))
        return false;
    return valueFromJson(dom.root().at(0), v);
}

// Chooses a kind for a stored name that the class does not declare, from the form of the JSON
// alone. For example 3 becomes an int, while 3000000000 is beyond the int range and becomes a
// double.
DatenTyp RS_Archive::guessFromJson(JsonRef j)
{
    if (j.isBool())
        return DatenTyp::ofBool(j.toBool());
    if (j.isNumber()) {
        bool ok = false;
        const qint64 n = j.toInt64(&ok);
        if (ok && n >= -2147483647LL && n <= 2147483647LL)
            return DatenTyp::ofInt(int(n));
        return DatenTyp::ofDouble(j.toDouble());
    }
    if (j.isArray()) {
        // a period, or an unknown structure kept as an empty text
        if (j.size() == 2 && !j.at(0).isArray()) {
            // Two dates, or a date and null, make a period. The attempt needs a value of kind
            // Period first, because valueFromJson() goes by the kind it is given. If an entry is
            // not a date, the array ends as an empty text.
            DatenTyp p = DatenTyp::owned(DatenTyp::Period);
            if (valueFromJson(j, p))
                return p;
        }
        return DatenTyp::ofString(QString());
    }
    // Amounts, dates and texts are all stored as text; an old variable keeps
    // the text and converts when a conversion fills it into a member.
    return DatenTyp::ofString(j.toString());
}

// Gives one of three forms: a list of tag and value pairs for items, an object with "cols" and
// "rows" for a table, or the plain value.
QJsonValue WrittenVar::json() const
{
    if (isItems) {
        QJsonArray a;
        for (const StreamItem& item : items)
            a.append(QJsonArray{QString::fromLatin1(item.type), item.json()});
        return a;
    }
    if (!table)
        return RS_Archive::valueToJson(var.value());
    // Only a pointer to the table was kept, so its cells are read now and not when writeVar() ran.
    // The table must still exist at this point, and changes made in between are written too.
    const TabListeSum* t = table;
    QJsonArray rows;
    for (int r = 0; r < t->getNumRows(); ++r) {
        QJsonArray row;
        for (int c = 0; c < t->getNumCols(); ++c)
            row.append(RS_Archive::valueToJson(t->data(r, c)));
        rows.append(row);
    }
    return QJsonObject{{QStringLiteral("cols"), t->columnTypes()}, {QStringLiteral("rows"), rows}};
}

// Defaults, tables without rows and empty item lists are left out of the file. ioVariables()
// relies on this when reading and takes a missing name to mean the default or an empty table.
void RS_Archive::writeVar(Variable* v)
{
    DatenTyp& val = v->value();
    const char k = val.typeCode();
    if (val.isValueKind()) {
        if (v->holdsDefault())
            return;
        m_outVars.push_back(WrittenVar{*v, nullptr, false, {}});
        return;
    }
    if (k == DatenTyp::Table) {
        TabListeSum* t = val.table();
        if (!t || t->getNumRows() == 0)
            return;
        m_outVars.push_back(WrittenVar{*v, t, false, {}});
        return;
    }
    if (k == DatenTyp::Generic) {
        GenericData* g = val.generic();
        if (!g || g->isEmptyData())
            return;
        // The item list writes itself into an archive of its own, so its values do not mix with
        // the stream of the object that holds it. The collected items are then moved into the
        // variable's entry.
        RS_Archive sub(m_version);
        g->io(sub);
        m_outVars.push_back(WrittenVar{*v, nullptr, true, std::move(sub.m_out)});
    }
}

// Fills one variable from its stored value. Failures are reported through setError(), with a place
// that leads down to the row and cell of a table.
void RS_Archive::readVar(Variable* v, JsonRef j)
{
    DatenTyp& val = v->value();
    const char k = val.typeCode();
    if (val.isValueKind()) {
        if (!valueFromJson(j, val))
            setError(m_place + QStringLiteral("/vars/") + v->name(), valueError(j, k));
        return;
    }
    const QString where = m_place + QStringLiteral("/vars/") + v->name();
    if (k == DatenTyp::Table) {
        TabListeSum* t = val.table();
        // "cols" is a text with one letter for each column, so its length is the number of columns
        // that each row must have.
        const QString cols = j.find(QLatin1String("cols")).toString();
        const JsonRef rows = j.find(QLatin1String("rows"));
        if (!t || !j.isObject() || cols.isEmpty() || cols.size() > kMaxTableCols || !rows.isArray()) {
            setError(where, QStringLiteral("expected a table"));
            return;
        }
        if (rows.size() > kMaxTableRows) {
            setError(where, QStringLiteral("too many table rows"));
            return;
        }
        // The columns are the class's; a file cannot change them.
        const int duplicate = j.firstRepeatedKey();
        if (duplicate >= 0) {
            setError(where, QStringLiteral("\"%1\" stored twice").arg(j.key(duplicate).toString()));
            return;
        }
        if (cols != t->columnTypes()) {
            setError(where + QStringLiteral("/cols"),
                     QStringLiteral("columns \"%1\" stored, the table has \"%2\"").arg(cols, t->columnTypes()));
            return;
        }
        // All checks of the header and the row count come before this, so a refused header leaves
        // the table as it was. A bad row found later ends the loop with the rows before it already
        // filled in.
        t->create(cols, rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            const JsonRef row = rows.at(r);
            if (!row.isArray() || row.size() != cols.size()) {
                setError(where + QStringLiteral("/rows[%1]").arg(r), QStringLiteral("row does not fit the columns"));
                return;
            }
            for (int c = 0; c < cols.size(); ++c) {
                // Each cell is converted by its own kind. For the message, the column letter
                // serves as the code of that kind.
                if (!valueFromJson(row.at(c), t->data(r, c))) {
                    setError(where + QStringLiteral("/rows[%1][%2]").arg(r).arg(c),
                             valueError(row.at(c), cols.at(c).toLatin1()));
                    return;
                }
            }
        }
        return;
    }
    if (k == DatenTyp::Generic) {
        GenericData* g = val.generic();
        if (!g || !j.isArray()) {
            setError(where, QStringLiteral("expected %1").arg(kindName(k)));
            return;
        }
        // The nested reader takes the list as its stream and this variable as its place, so an
        // error in the fourth item is reported below the variable's name as /stream[3].
        RS_Archive sub(m_version, m_vorjahr, JsonRef(), j, where);
        g->io(sub);
        if (m_streamEndChecked)
            sub.checkStreamEnd();
        // The nested archive has its own error, which has to be copied up or the outer archive
        // would count as good.
        if (!sub.good())
            setError(sub.errorPlace(), sub.error());
    }
}

// Writes or reads the named variables of one object. Reading has three steps: resolve each stored
// name to a position in the table, sort by position and refuse duplicates, then walk the
// declarations and either read the stored value or restore the default.
void RS_Archive::ioVariables(Varlist* list)
{
    if (!list)
        return;
    rsVarListHash* table = list->varListHash();
    const int n = table->declaredCount();
    if (m_output) {
        int p = -1;
        for (const VarDeklaration& d : table->declarations()) {
            // Counted before the test that may skip the declaration, so that p stays its position
            // in the table; viewAt() needs that position.
            ++p;
            if (!d.preferred)
                continue;
            // Only values that differ from their defaults are written: most
            // are left without building a view.
            if (table->holdsDefaultValue(d))
                continue;
            Variable v = table->viewAt(p);
            writeVar(&v);
        }
        return;
    }
    // The stored names come in table order: each is matched against the
    // next declarations first, and looked up by name only when the order
    // differs (a file of an older table).
    // The stored values by declaration, in file order; most variables hold
    // their defaults and are not stored.
    std::vector<std::pair<int, JsonRef>> stored;
    stored.reserve(size_t(m_inVars.size()));
    std::set<QString> oldNames;
    int cursor = 0;
    const bool current = !IstDatenVersionAelter(CaseStore::datenVersion());
    const int count = m_inVars.size();
    for (int i = 0; i < count; ++i) {
        const JsonRef key = m_inVars.key(i);
        int at = n;
        // Skips declarations that are not stored here and compares the name with the first one
        // that is; the break ends the search after that single comparison. With A, B, C declared
        // and A, C stored, A matches at 0, C fails against B and is found at 2 through the index.
        for (int p = cursor; p < n; ++p) {
            const VarDeklaration& d = table->declaration(p);
            if (!d.preferred || d.kind == DatenTyp::Link || d.kind == DatenTyp::List)
                continue;
            if (key.equals(d.name))
                at = p;
            break;
        }
        if (at == n) {
            // Only values that differ from their defaults are stored: most
            // names skip declarations and are found by the table's index.
            const int p = table->positionOf(key.toString());
            // Only positions of declared variables count. Anything else leaves at == n, which
            // marks the name as unknown.
            if (p >= 0 && p < n)
                at = p;
        }
        if (at == n) {
            // Stored names that the class no longer declares are kept for the
            // conversions after loading; data of this version have none.
            const QString name = key.toString();
            if (current) {
                setError(m_place + QStringLiteral("/vars/") + name,
                         QStringLiteral("unknown variable \"%1\"").arg(name));
                return;
            }
            // Unknown names never reach the sorted list below, so their duplicates have to be
            // caught here.
            if (!oldNames.insert(name).second) {
                setError(m_place + QStringLiteral("/vars"), QStringLiteral("\"%1\" stored twice").arg(name));
                return;
            }
            list->dueListCreate(42)->addDynamic(name, guessFromJson(m_inVars.value(i)));
            continue;
        }
        const VarDeklaration& d = table->declaration(at);
        if (current && (d.kind == DatenTyp::Link || d.kind == DatenTyp::List)) {
            // Children are stored under "links" and "lists", never here.
            setError(m_place + QStringLiteral("/vars/") + d.name,
                     QStringLiteral("\"%1\" holds a child object, not a value").arg(d.name));
            return;
        }
        stored.emplace_back(at, m_inVars.value(i));
        // The cursor moves only forward. If the file has C before A, C sets it behind C, A is
        // found through the index, and the sort below restores the table order.
        if (at >= cursor)
            cursor = at + 1;
    }
    // The walk below compares each declaration with the next stored value only, which requires
    // table order. Sorting also brings equal positions side by side, so the duplicate check needs
    // to look only at neighbours.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const std::pair<int, JsonRef>& a, const std::pair<int, JsonRef>& b) { return a.first < b.first; });
    for (size_t k = 1; k < stored.size(); ++k)
        if (stored[k].first == stored[k - 1].first) {
            setError(m_place + QStringLiteral("/vars"),
                     QStringLiteral("\"%1\" stored twice").arg(table->declaration(stored[k].first).name));
            return;
        }
    size_t next = 0;
    int p = -1;
    for (const VarDeklaration& d : table->declarations()) {
        ++p;
        if (!d.preferred || d.kind == DatenTyp::Link || d.kind == DatenTyp::List)
            continue;
        // The next stored value belongs to another position, or none is left, so this variable was
        // not in the file.
        if (next >= stored.size() || stored[next].first != p) {
            // A variable left out of the file loads as its default; an
            // object just built holds most of them already.
            if (table->holdsDefaultValue(d))
                continue;
            if (d.kind == DatenTyp::Table) {
                // A table is emptied in place through its own object instead of being reset like a
                // plain value.
                const DatenTyp v = table->valueOf(d);
                if (v.table())
                    v.table()->Clear(true);
            } else {
                table->resetToDefault(d);
            }
            continue;
        }
        Variable v = table->viewAt(p);
        // Reading stops at the first bad value. Variables before it already have their new values,
        // so after an error the object is only partly loaded.
        readVar(&v, stored[next++].second);
        if (!good())
            return;
    }
}

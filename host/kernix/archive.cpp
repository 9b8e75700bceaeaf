#include "archive.h"

#include "datenbase.h"
#include "tabliste.h"
#include "varlist.h"

#include <cmath>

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

void zArchive::setError(const QString& place, const QString& message)
{
    if (!m_error.isEmpty())
        return; // the first error is the one the user needs
    m_error = message;
    m_errorPlace = place;
}

RS_Archive::RS_Archive(unsigned long version) : m_version(version), m_output(true) {}

RS_Archive::RS_Archive(unsigned long version, int datenVorjahr, const QJsonObject& vars, const QJsonArray& stream,
                       const QString& place)
    : m_inVars(vars), m_stream(stream), m_place(place), m_version(version), m_vorjahr(datenVorjahr), m_output(false)
{
    if (m_stream.size() > kMaxStream)
        setError(m_place + QStringLiteral("/stream"), QStringLiteral("too many stream values"));
}

void RS_Archive::put(const char* type, const QJsonValue& v)
{
    QJsonArray item;
    item.append(QString::fromLatin1(type));
    item.append(v);
    m_stream.append(item);
}

bool RS_Archive::take(const char* type, QJsonValue* out)
{
    const QString where = m_place + QStringLiteral("/stream[%1]").arg(m_pos);
    if (!good())
        return false;
    if (m_pos >= m_stream.size()) {
        setError(where, QStringLiteral("stream part ends early"));
        return false;
    }
    const QJsonValue item = m_stream.at(m_pos++);
    const QJsonArray a = item.toArray();
    if (!item.isArray() || a.size() != 2 || a.at(0).toString() != QLatin1String(type)) {
        setError(where, QStringLiteral("expected a value of type \"%1\"").arg(QLatin1String(type)));
        return false;
    }
    *out = a.at(1);
    return true;
}

RS_Archive& RS_Archive::operator<<(int v) { put("i", v); return *this; }
RS_Archive& RS_Archive::operator<<(unsigned int v) { put("u", double(v)); return *this; }
RS_Archive& RS_Archive::operator<<(unsigned long v) { put("l", QString::number(v)); return *this; }
RS_Archive& RS_Archive::operator<<(double v) { put("d", std::isfinite(v) ? v : 0.0); return *this; }
RS_Archive& RS_Archive::operator<<(bool v) { put("b", v); return *this; }
RS_Archive& RS_Archive::operator<<(const QString& v) { put("S", v); return *this; }
RS_Archive& RS_Archive::operator<<(const EuroType& v) { put("e", v.toString()); return *this; }
RS_Archive& RS_Archive::operator<<(const zDate& v)
{
    put("D", v.isValid() ? QJsonValue(v.toIsoString()) : QJsonValue());
    return *this;
}

RS_Archive& RS_Archive::operator>>(int& v)
{
    QJsonValue j;
    if (take("i", &j)) {
        const double d = j.toDouble();
        if (!j.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a whole number"));
        else
            v = int(d);
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(unsigned int& v)
{
    QJsonValue j;
    if (take("u", &j)) {
        const double d = j.toDouble();
        if (!j.isDouble() || d != std::floor(d) || d < 0 || d > 4294967295.0)
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not an unsigned number"));
        else
            v = static_cast<unsigned int>(d);
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(unsigned long& v)
{
    QJsonValue j;
    if (take("l", &j)) {
        bool ok = false;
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
    QJsonValue j;
    if (take("d", &j)) {
        if (!j.isDouble())
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a number"));
        else
            v = j.toDouble();
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(bool& v)
{
    QJsonValue j;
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
    QJsonValue j;
    if (take("S", &j)) {
        if (!j.isString())
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not a text"));
        else
            v = j.toString();
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(EuroType& v)
{
    QJsonValue j;
    if (take("e", &j)) {
        EuroType e;
        if (!j.isString() || !EuroType::fromString(j.toString(), &e))
            setError(m_place + QStringLiteral("/stream[%1]").arg(m_pos - 1), QStringLiteral("not an amount"));
        else
            v = e;
    }
    return *this;
}
RS_Archive& RS_Archive::operator>>(zDate& v)
{
    QJsonValue j;
    if (take("D", &j)) {
        zDate d;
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

bool RS_Archive::valueFromJson(const QJsonValue& j, DatenTyp& v)
{
    switch (v.typeCode()) {
    case DatenTyp::Int: {
        const double d = j.toDouble();
        if (!j.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return false;
        v.setInt(int(d));
        return true;
    }
    case DatenTyp::UInt: {
        const double d = j.toDouble();
        if (!j.isDouble() || d != std::floor(d) || d < 0 || d > 4294967295.0)
            return false;
        v.setUInt(static_cast<unsigned int>(d));
        return true;
    }
    case DatenTyp::Bool:
        if (!j.isBool())
            return false;
        v.setBool(j.toBool());
        return true;
    case DatenTyp::Double:
        if (!j.isDouble())
            return false;
        v.setDouble(j.toDouble());
        return true;
    case DatenTyp::String:
        if (!j.isString())
            return false;
        v.setString(j.toString());
        return true;
    case DatenTyp::Euro: {
        EuroType e;
        if (!j.isString() || !EuroType::fromString(j.toString(), &e))
            return false;
        v.setEuro(e);
        return true;
    }
    case DatenTyp::Date: {
        if (j.isNull()) {
            v.setDate(zDate());
            return true;
        }
        zDate d;
        if (!j.isString() || !zDate::fromString(j.toString(), &d))
            return false;
        v.setDate(d);
        return true;
    }
    case DatenTyp::Period: {
        const QJsonArray a = j.toArray();
        if (!j.isArray() || a.size() != 2)
            return false;
        zDate von, bis;
        for (int i = 0; i < 2; ++i) {
            zDate& d = i == 0 ? von : bis;
            if (a.at(i).isNull())
                continue;
            if (!a.at(i).isString() || !zDate::fromString(a.at(i).toString(), &d))
                return false;
        }
        v.setPeriod(rsPeriod(von, bis));
        return true;
    }
    default: return false;
    }
}

DatenTyp RS_Archive::guessFromJson(const QJsonValue& j)
{
    if (j.isBool())
        return DatenTyp::ofBool(j.toBool());
    if (j.isDouble()) {
        const double d = j.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 2147483647.0)
            return DatenTyp::ofInt(int(d));
        return DatenTyp::ofDouble(d);
    }
    if (j.isArray()) {
        // a period or an unknown structure: kept as text "von..bis"
        const QJsonArray a = j.toArray();
        if (a.size() == 2 && !a.at(0).isArray()) {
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

void RS_Archive::writeVar(Variable* v)
{
    DatenTyp& val = v->value();
    const char k = val.typeCode();
    if (val.isValueKind()) {
        if (v->holdsDefault())
            return;
        m_outVars.push_back(WrittenVar{v, QJsonValue(QJsonValue::Undefined)});
        return;
    }
    if (k == DatenTyp::Table) {
        TabListeSum* t = val.table();
        if (!t || t->getNumRows() == 0)
            return;
        QJsonObject o;
        o.insert(QStringLiteral("cols"), t->columnTypes());
        QJsonArray rows;
        for (int r = 0; r < t->getNumRows(); ++r) {
            QJsonArray row;
            for (int c = 0; c < t->getNumCols(); ++c)
                row.append(valueToJson(t->data(r, c)));
            rows.append(row);
        }
        o.insert(QStringLiteral("rows"), rows);
        m_outVars.push_back(WrittenVar{v, o});
        return;
    }
    if (k == DatenTyp::Generic) {
        GenericData* g = val.generic();
        if (!g || g->isEmptyData())
            return;
        RS_Archive sub(m_version);
        g->io(sub);
        m_outVars.push_back(WrittenVar{v, sub.stream()});
    }
}

void RS_Archive::readVar(Variable* v, const QJsonValue& j)
{
    const QString where = m_place + QStringLiteral("/vars/") + v->name();
    DatenTyp& val = v->value();
    const char k = val.typeCode();
    if (val.isValueKind()) {
        if (!valueFromJson(j, val))
            setError(where, QStringLiteral("expected %1").arg(kindName(k)));
        return;
    }
    if (k == DatenTyp::Table) {
        TabListeSum* t = val.table();
        const QJsonObject o = j.toObject();
        const QString cols = o.value(QStringLiteral("cols")).toString();
        const QJsonArray rows = o.value(QStringLiteral("rows")).toArray();
        if (!t || !j.isObject() || cols.isEmpty() || cols.size() > kMaxTableCols) {
            setError(where, QStringLiteral("expected a table"));
            return;
        }
        if (rows.size() > kMaxTableRows) {
            setError(where, QStringLiteral("too many table rows"));
            return;
        }
        t->create(cols, rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            if (row.size() != cols.size()) {
                setError(where + QStringLiteral("/rows[%1]").arg(r), QStringLiteral("row does not fit the columns"));
                return;
            }
            for (int c = 0; c < cols.size(); ++c) {
                if (!valueFromJson(row.at(c), t->data(r, c))) {
                    setError(where + QStringLiteral("/rows[%1][%2]").arg(r).arg(c),
                             QStringLiteral("expected %1").arg(kindName(cols.at(c).toLatin1())));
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
        RS_Archive sub(m_version, m_vorjahr, QJsonObject(), j.toArray(), where);
        g->io(sub);
        if (!sub.good())
            setError(sub.errorPlace(), sub.error());
    }
}

void RS_Archive::ioVariables(Varlist* list)
{
    if (!list)
        return;
    rsVarListHash* table = list->varListHash();
    if (m_output) {
        for (Variable* v : table->all()) {
            if (!table->isPreferred(v) || v->isDynamic())
                continue;
            writeVar(v);
        }
        return;
    }
    for (Variable* v : table->all()) {
        if (!table->isPreferred(v) || v->isDynamic())
            continue;
        const char k = v->value().typeCode();
        if (k == DatenTyp::Link || k == DatenTyp::List)
            continue;
        const auto it = m_inVars.constFind(v->name());
        if (it == m_inVars.constEnd()) {
            v->resetToDefault();
            if (k == DatenTyp::Table && v->value().table())
                v->value().table()->Clear(true);
            continue;
        }
        readVar(v, it.value());
        if (!good())
            return;
    }
    // Stored names that the class no longer declares are kept for the
    // conversions after loading.
    for (auto it = m_inVars.constBegin(); it != m_inVars.constEnd(); ++it) {
        Variable* v = table->find(it.key());
        if (v && !v->isDynamic())
            continue;
        list->dueListCreate(42)->addDynamic(it.key(), guessFromJson(it.value()));
    }
}

/*
 * Implements a tagged value that either refers to a member living elsewhere or holds a value of
 * its own. Both states share one storage place: a reference keeps its class text there as a
 * QString, an owned value is constructed there, and `m_owned` tells which of the two is alive.
 * `m_ptr` leads to the referred member or into the object's own place, so readers, setters and
 * comparisons pick the type by `m_kind` and need not know the state. Any change of state must
 * first end the one object's lifetime with `leere` and then construct the other.
 */
#include "datentyp.h"

#include "logging.h"

#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

namespace {
// Every value kind is held within the DatenTyp.
template <typename T>
constexpr bool passtInWert()
{
    // Placement new checks neither size nor alignment. A larger type would write past the place,
    // and a more strictly aligned one would sit wrongly in it, without any message.
    return sizeof(T) <= 8 && alignof(T) <= 8;
}
static_assert(passtInWert<double>() && passtInWert<QString>() && passtInWert<EuroType>() &&
                  passtInWert<zDate>() && passtInWert<rsPeriod>(),
              "a value kind no longer fits the DatenTyp's own storage");
// The value shares its place with the class text that only a reference has.
static_assert(sizeof(DatenTyp) == 2 * sizeof(void*) + sizeof(QString), "a DatenTyp grew");

// The kinds with a plain value, as against links, lists, tables and generic data. A new value kind
// also needs its case in `copyFrom`, `set`, `setMember`, `clearMember`, `memberIsEmpty`,
// `memberEquals`, `parseText` and the readers; `leere` needs one too if the type has a destructor
// to run.
bool isValueKindChar(char k)
{
    switch (k) {
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Bool:
    case DatenTyp::Double:
    case DatenTyp::String:
    case DatenTyp::Euro:
    case DatenTyp::Date:
    case DatenTyp::Period:
        return true;
    default:
        return false;
    }
}

// Numbers are entered with a decimal point or comma and no thousands separators.
bool parseDouble(const QString& text, double* out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Whole numbers within the range of int only: "12.0" and "3000000000" both fail.
bool parseInt(const QString& text, int* out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    *out = v;
    return true;
}

// Empty text is neither true nor false and fails, so each caller decides what it means: `toBool`
// takes it as false, `parseText` refuses it.
bool parseBool(const QString& text, bool* out)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true")) {
        *out = true;
        return true;
    }
    if (t == QLatin1String("0") || t == QLatin1String("false")) {
        *out = false;
        return true;
    }
    return false;
}

// Reads "von..bis", where either side may be left out and then stays a default date. Empty text
// succeeds and gives the empty period; text without ".." fails.
bool parsePeriod(const QString& text, rsPeriod* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *out = rsPeriod();
        return true;
    }
    // With "2020-01-01..2020-12-31" the separator stands at 10, so `left(10)` is the first date
    // and `mid(12)` the second.
    const int sep = t.indexOf(QLatin1String(".."));
    if (sep < 0)
        return false;
    zDate von, bis;
    const QString a = t.left(sep).trimmed();
    const QString b = t.mid(sep + 2).trimmed();
    if (!a.isEmpty() && !zDate::fromString(a, &von))
        return false;
    if (!b.isEmpty() && !zDate::fromString(b, &bis))
        return false;
    *out = rsPeriod(von, bis);
    return true;
}
} // namespace

// A new object counts as a reference to nothing. The place must hold a living QString even then,
// because `className` reads it and `leere` destroys it.
DatenTyp::DatenTyp() { new (m_platz) QString(); }

DatenTyp::~DatenTyp() { leere(); }

DatenTyp::DatenTyp(const DatenTyp& other) { copyFrom(other); }

// Takes over the other's state as a whole: this object then refers to the same member or owns a
// copy. The member it referred to before is not written; for that use `SetValue`.
DatenTyp& DatenTyp::operator=(const DatenTyp& other)
{
    // On self-assignment `leere` would destroy the value and null `m_ptr` before `copyFrom` could
    // read them.
    if (this != &other) {
        leere();
        copyFrom(other);
    }
    return *this;
}

// Valid only while `m_owned` is false; otherwise the bytes of a number or date would be taken for
// a QString. `launder` is needed because objects of different types are constructed in the same
// place over time.
QString& DatenTyp::klasse() { return *std::launder(reinterpret_cast<QString*>(m_platz)); }

// An owned value has no class text, as it occupies the place itself. A shared empty string is
// returned instead, so the reference stays valid.
const QString& DatenTyp::className() const
{
    static const QString keine;
    return m_owned ? keine : *std::launder(reinterpret_cast<const QString*>(m_platz));
}

// Expects a place without a living object: called from the copy constructor or right after
// `leere`. A QString still alive there would be overwritten without being destroyed.
void DatenTyp::copyFrom(const DatenTyp& other)
{
    m_kind = other.m_kind;
    m_history = other.m_history;
    m_owned = other.m_owned;
    if (!other.m_owned) {
        new (m_platz) QString(other.className());
        m_ptr = other.m_ptr; // a reference stays a reference to the same member
        return;
    }
    // The pointer of an owned value leads into its own object. Copying it would leave this one
    // pointing into `other`, dangling once that is gone, so the value is constructed anew and
    // `m_ptr` set to the own place.
    void* w = m_platz;
    switch (m_kind) {
    case Int: m_ptr = new (w) int(*static_cast<int*>(other.m_ptr)); break;
    case UInt: m_ptr = new (w) unsigned int(*static_cast<unsigned int*>(other.m_ptr)); break;
    case Bool: m_ptr = new (w) bool(*static_cast<bool*>(other.m_ptr)); break;
    case Double: m_ptr = new (w) double(*static_cast<double*>(other.m_ptr)); break;
    case String: m_ptr = new (w) QString(*static_cast<QString*>(other.m_ptr)); break;
    case Euro: m_ptr = new (w) EuroType(*static_cast<EuroType*>(other.m_ptr)); break;
    case Date: m_ptr = new (w) zDate(*static_cast<zDate*>(other.m_ptr)); break;
    case Period: m_ptr = new (w) rsPeriod(*static_cast<rsPeriod*>(other.m_ptr)); break;
    // `set` leaves `m_owned` true only for the value kinds. This branch keeps the rule that a
    // place without a value holds a QString.
    default:
        m_ptr = nullptr;
        m_owned = false;
        new (m_platz) QString();
        break;
    }
}

// Ends the lifetime of whatever lives in the place and leaves it raw. Unless the object itself is
// being destroyed, the caller must construct a value or a QString there at once, or the next
// `leere` destroys something that does not exist. `m_kind` is kept.
void DatenTyp::leere()
{
    if (!m_owned) {
        klasse().~QString();
    } else {
        // The other value kinds are trivially destructible.
        switch (m_kind) {
        case String: static_cast<QString*>(m_ptr)->~QString(); break;
        case Euro: static_cast<EuroType*>(m_ptr)->~EuroType(); break;
        default: break;
        }
    }
    m_ptr = nullptr;
    m_owned = false;
}

// Only for an object in the reference state, since `m_owned` is not touched. On an owned value the
// old content would never be destroyed, and `leere` would later run a destructor on the foreign
// member.
void DatenTyp::bind(char kind, void* p)
{
    m_kind = kind;
    m_ptr = p;
}

// Each of these delegates to the default constructor first, so that the place holds its QString,
// and then refers to the member. The member must outlive the object, and every setter writes
// straight into it.
DatenTyp::DatenTyp(int& m) : DatenTyp() { bind(Int, &m); }
DatenTyp::DatenTyp(unsigned int& m) : DatenTyp() { bind(UInt, &m); }
DatenTyp::DatenTyp(bool& m) : DatenTyp() { bind(Bool, &m); }
DatenTyp::DatenTyp(double& m) : DatenTyp() { bind(Double, &m); }
DatenTyp::DatenTyp(QString& m) : DatenTyp() { bind(String, &m); }
DatenTyp::DatenTyp(EuroType& m) : DatenTyp() { bind(Euro, &m); }
DatenTyp::DatenTyp(zDate& m) : DatenTyp() { bind(Date, &m); }
DatenTyp::DatenTyp(rsPeriod& m) : DatenTyp() { bind(Period, &m); }
// Keeps the address of the link variable, not of the linked object, so `link` follows each later
// change of the variable.
DatenTyp::DatenTyp(DatenBase*& m, const QString& className) : DatenTyp()
{
    bind(Link, &m);
    klasse() = className;
}
DatenTyp::DatenTyp(ArrayDlist_U*& m, const QString& listClassName) : DatenTyp()
{
    bind(List, &m);
    // The list class is the entry class with "_Array"; links and lists both
    // remember the class they create.
    QString& k = klasse();
    k = listClassName;
    if (k.endsWith(QLatin1String("_Array")))
        k.chop(5);
}
DatenTyp::DatenTyp(TabListeSum& m) : DatenTyp() { bind(Table, &m); }
DatenTyp::DatenTyp(GenericData& m) : DatenTyp() { bind(Generic, &m); }

// The type behind `p` must match `kind`: all later casts rely on the code alone. The memory stays
// with the caller.
DatenTyp DatenTyp::bound(char kind, void* p, const QString& className)
{
    DatenTyp t;
    t.bind(kind, p);
    t.klasse() = className;
    return t;
}

// Starts with the zero or empty value of the kind. A code that is not a value kind gives an object
// of kind `None` without storage, on which the setters do nothing.
DatenTyp DatenTyp::owned(char kind)
{
    DatenTyp t;
    t.set(0, kind, nullptr);
    return t;
}

DatenTyp DatenTyp::ofInt(int v) { DatenTyp t = owned(Int); t.setInt(v); return t; }
DatenTyp DatenTyp::ofUInt(unsigned int v) { DatenTyp t = owned(UInt); t.setUInt(v); return t; }
DatenTyp DatenTyp::ofBool(bool v) { DatenTyp t = owned(Bool); t.setBool(v); return t; }
DatenTyp DatenTyp::ofDouble(double v) { DatenTyp t = owned(Double); t.setDouble(v); return t; }
DatenTyp DatenTyp::ofString(const QString& v) { DatenTyp t = owned(String); t.setString(v); return t; }
DatenTyp DatenTyp::ofEuro(const EuroType& v) { DatenTyp t = owned(Euro); t.setEuro(v); return t; }
DatenTyp DatenTyp::ofDate(const zDate& v) { DatenTyp t = owned(Date); t.setDate(v); return t; }
DatenTyp DatenTyp::ofPeriod(const rsPeriod& v) { DatenTyp t = owned(Period); t.setPeriod(v); return t; }

// Turns the object into an owned, empty value of the given kind. If it was a reference, it lets go
// of the member, which keeps its content; the class text is lost. The first and last parameters
// are not used.
void DatenTyp::set(int, char typeCode, void*)
{
    leere();
    m_kind = typeCode;
    m_owned = true;
    void* w = m_platz;
    switch (typeCode) {
    case Int: m_ptr = new (w) int(0); break;
    case UInt: m_ptr = new (w) unsigned int(0); break;
    case Bool: m_ptr = new (w) bool(false); break;
    case Double: m_ptr = new (w) double(0.0); break;
    case String: m_ptr = new (w) QString(); break;
    case Euro: m_ptr = new (w) EuroType(); break;
    case Date: m_ptr = new (w) zDate(); break;
    case Period: m_ptr = new (w) rsPeriod(); break;
    // `m_owned` was set before the switch and must be taken back here, together with a new
    // QString, or `leere` would treat the raw place as a value.
    default:
        m_ptr = nullptr;
        m_owned = false;
        m_kind = None;
        new (m_platz) QString();
        break;
    }
}

void DatenTyp::DatenTypFromString(const QString& text, const QString&)
{
    // A link, list, table or an object without a kind cannot take text, so it becomes an owned
    // string. The member it referred to is left as it was.
    if (!isValueKindChar(m_kind))
        set(0, String, nullptr);
    if (m_kind == String) {
        setString(text);
        return;
    }
    // Text that does not fit leaves the value unchanged and is only reported.
    if (!parseText(text))
        rs_logAssert("host/kernix/datentyp", __LINE__, "%s", "DatenTypFromString: text does not fit the type");
}

bool DatenTyp::isValueKind() const { return isValueKindChar(m_kind); }
bool DatenTyp::isValueKind(char kind) { return isValueKindChar(kind); }

int DatenTyp::toInt() const
{
    if (!m_ptr)
        return 0;
    switch (m_kind) {
    case Int: return *static_cast<int*>(m_ptr);
    case UInt: return int(*static_cast<unsigned int*>(m_ptr));
    case Bool: return *static_cast<bool*>(m_ptr) ? 1 : 0;
    // Cuts off toward zero: 2.9 gives 2 and -2.9 gives -2. The limits are checked before the cast,
    // because casting a double outside the range of int is undefined; such values stop at the
    // nearest limit, while infinity and NaN give 0.
    case Double: {
        const double d = *static_cast<double*>(m_ptr);
        if (!std::isfinite(d))
            return 0;
        if (d >= double(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (d <= double(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return int(d);
    }
    // Text must be a whole number, otherwise the result is 0: "12.5" gives 0 here, although a
    // Double of 12.5 gives 12.
    case String: return static_cast<QString*>(m_ptr)->trimmed().toInt();
    case Euro: return int(static_cast<EuroType*>(m_ptr)->Get(8));
    default: return 0;
    }
}

// Text and doubles have their own cases, because the way through `toInt` would lose the upper half
// of the range: the text "3000000000" would come out as 0.
unsigned int DatenTyp::toUInt() const
{
    if (!m_ptr)
        return 0;
    switch (m_kind) {
    case UInt: return *static_cast<unsigned int*>(m_ptr);
    case String: return static_cast<QString*>(m_ptr)->trimmed().toUInt();
    case Double: {
        const double d = *static_cast<double*>(m_ptr);
        if (!std::isfinite(d) || d <= 0)
            return 0;
        if (d >= double(std::numeric_limits<unsigned int>::max()))
            return std::numeric_limits<unsigned int>::max();
        return static_cast<unsigned int>(d);
    }
    default: return static_cast<unsigned int>(toInt());
    }
}

bool DatenTyp::toBool() const
{
    if (!m_ptr)
        return false;
    switch (m_kind) {
    case Bool: return *static_cast<bool*>(m_ptr);
    case String: {
        bool b = false;
        // "0" and "false" are false, "1" and "true" are true; any other text counts as true unless
        // it is empty.
        return parseBool(*static_cast<QString*>(m_ptr), &b) ? b : !static_cast<QString*>(m_ptr)->isEmpty();
    }
    // Compared directly, since `toInt` would cut 0.5 down to 0 and report false. Amounts have
    // their own case for the same reason.
    case Double: return *static_cast<double*>(m_ptr) != 0.0;
    case Euro: return !static_cast<EuroType*>(m_ptr)->isZero();
    default: return toInt() != 0;
    }
}

double DatenTyp::toDouble() const
{
    if (!m_ptr)
        return 0.0;
    switch (m_kind) {
    case Double: return *static_cast<double*>(m_ptr);
    case Int: return *static_cast<int*>(m_ptr);
    case UInt: return *static_cast<unsigned int*>(m_ptr);
    case Bool: return *static_cast<bool*>(m_ptr) ? 1.0 : 0.0;
    case Euro: return static_cast<EuroType*>(m_ptr)->Get(8);
    case String: {
        double d = 0;
        return parseDouble(*static_cast<QString*>(m_ptr), &d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

QString DatenTyp::toString() const
{
    if (!m_ptr)
        return QString();
    switch (m_kind) {
    case String: return *static_cast<QString*>(m_ptr);
    case Int: return QString::number(*static_cast<int*>(m_ptr));
    case UInt: return QString::number(*static_cast<unsigned int*>(m_ptr));
    case Bool: return *static_cast<bool*>(m_ptr) ? QStringLiteral("1") : QStringLiteral("0");
    // Fifteen significant digits keep the binary remainder out of the text: 0.1 + 0.2 prints as
    // "0.3". The price is that a double read back from its text may differ in the last bits.
    case Double: return QString::number(*static_cast<double*>(m_ptr), 'g', 15);
    case Euro: return static_cast<EuroType*>(m_ptr)->toString();
    case Date: return static_cast<zDate*>(m_ptr)->toIsoString();
    case Period: {
        const rsPeriod& p = *static_cast<rsPeriod*>(m_ptr);
        // A period without any valid date becomes empty text rather than a lone "..";
        // `parsePeriod` reads that back as the empty period.
        if (!p.getVon().isValid() && !p.getBis().isValid())
            return QString();
        return p.getVon().toIsoString() + QStringLiteral("..") + p.getBis().toIsoString();
    }
    default: return QString();
    }
}

EuroType DatenTyp::toEuro() const
{
    if (!m_ptr)
        return EuroType();
    switch (m_kind) {
    case Euro: return *static_cast<EuroType*>(m_ptr);
    case String: {
        EuroType e;
        if (EuroType::fromString(*static_cast<QString*>(m_ptr), &e))
            return e;
        return EuroType();
    }
    // One whole is 100000000 units, so 5 becomes 500000000. The product must be formed in 64 bits,
    // as int would overflow from 22 on; even the largest unsigned value, about 4.3e17 units, fits.
    case Int: return EuroType::fromUnits(qint64(*static_cast<int*>(m_ptr)) * 100000000LL);
    case UInt: return EuroType::fromUnits(qint64(*static_cast<unsigned int*>(m_ptr)) * 100000000LL);
    case Bool: return EuroType::fromUnits(*static_cast<bool*>(m_ptr) ? 100000000LL : 0);
    case Double: return EuroType(*static_cast<double*>(m_ptr), 8);
    default: return EuroType();
    }
}

zDate DatenTyp::toDate() const
{
    if (!m_ptr)
        return zDate();
    switch (m_kind) {
    case Date: return *static_cast<zDate*>(m_ptr);
    case String: {
        zDate d;
        return zDate::fromString(*static_cast<QString*>(m_ptr), &d) ? d : zDate();
    }
    // A period read as a date gives its start. The way back does not exist: `toPeriod` turns a
    // date into the empty period.
    case Period: return static_cast<rsPeriod*>(m_ptr)->getVon();
    default: return zDate();
    }
}

rsPeriod DatenTyp::toPeriod() const
{
    if (!m_ptr)
        return rsPeriod();
    switch (m_kind) {
    case Period: return *static_cast<rsPeriod*>(m_ptr);
    case String: {
        rsPeriod p;
        return parsePeriod(*static_cast<QString*>(m_ptr), &p) ? p : rsPeriod();
    }
    default: return rsPeriod();
    }
}

// Writes the other's value, converted to this object's kind, into the referred member or the own
// storage; the kind stays. A source that cannot be converted is not refused: the text "abc" sets
// an Int to 0, where `parseText` would leave it alone.
void DatenTyp::SetValue(const DatenTyp& other)
{
    if (!m_ptr || &other == this)
        return;
    setMember(m_kind, m_ptr, other);
}

void DatenTyp::setMember(char kind, void* p, const DatenTyp& other)
{
    switch (kind) {
    case Int: *static_cast<int*>(p) = other.toInt(); break;
    case UInt: *static_cast<unsigned int*>(p) = other.toUInt(); break;
    case Bool: *static_cast<bool*>(p) = other.toBool(); break;
    case Double: *static_cast<double*>(p) = other.toDouble(); break;
    case String: *static_cast<QString*>(p) = other.toString(); break;
    case Euro: *static_cast<EuroType*>(p) = other.toEuro(); break;
    case Date: *static_cast<zDate*>(p) = other.toDate(); break;
    case Period: *static_cast<rsPeriod*>(p) = other.toPeriod(); break;
    // Copies the pointer only, so both variables then name the same object; neither a copy nor an
    // entry in a child registry is made here. A source that is no link leaves the target as it is.
    case Link:
        if (other.m_kind == Link && other.m_ptr)
            *static_cast<DatenBase**>(p) = *static_cast<DatenBase**>(other.m_ptr);
        break;
    default: break;
    }
}

// Writes directly when the kind matches and otherwise converts through `SetValue`:
// `setString("12")` on an Int stores 12. The helper's `DatenTyp` has the matching kind, so its own
// setter call ends in the direct branch and the recursion stops. Without `m_ptr` the call does
// nothing. The type traits strip const and reference from parameters such as `const QString&`, so
// that the cast names the stored type.
#define DT_SETTER(fn, T, K)                                  \
    void DatenTyp::fn(T v)                                   \
    {                                                        \
        if (!m_ptr)                                          \
            return;                                          \
        if (m_kind == K)                                     \
            *static_cast<std::remove_cv_t<std::remove_reference_t<T>>*>(m_ptr) = v; \
        else                                                 \
            SetValue(of##K##Value(v));                       \
    }

namespace {
// `DT_SETTER` pastes these names together from the kind, so they must keep the pattern and stand
// before the macro is expanded.
DatenTyp ofIntValue(int v) { return DatenTyp::ofInt(v); }
DatenTyp ofUIntValue(unsigned int v) { return DatenTyp::ofUInt(v); }
DatenTyp ofBoolValue(bool v) { return DatenTyp::ofBool(v); }
DatenTyp ofDoubleValue(double v) { return DatenTyp::ofDouble(v); }
DatenTyp ofStringValue(const QString& v) { return DatenTyp::ofString(v); }
DatenTyp ofEuroValue(const EuroType& v) { return DatenTyp::ofEuro(v); }
DatenTyp ofDateValue(const zDate& v) { return DatenTyp::ofDate(v); }
DatenTyp ofPeriodValue(const rsPeriod& v) { return DatenTyp::ofPeriod(v); }
} // namespace

DT_SETTER(setInt, int, Int)
DT_SETTER(setUInt, unsigned int, UInt)
DT_SETTER(setBool, bool, Bool)
DT_SETTER(setDouble, double, Double)
DT_SETTER(setString, const QString&, String)
DT_SETTER(setEuro, const EuroType&, Euro)
DT_SETTER(setDate, const zDate&, Date)
DT_SETTER(setPeriod, const rsPeriod&, Period)
#undef DT_SETTER

void DatenTyp::clearValue()
{
    if (m_ptr)
        clearMember(m_kind, m_ptr);
}

// Links, lists, tables and generic data fall through to the default and stay, so clearing values
// never drops a child.
void DatenTyp::clearMember(char kind, void* p)
{
    switch (kind) {
    case Int: *static_cast<int*>(p) = 0; break;
    case UInt: *static_cast<unsigned int*>(p) = 0; break;
    case Bool: *static_cast<bool*>(p) = false; break;
    case Double: *static_cast<double*>(p) = 0.0; break;
    case String: static_cast<QString*>(p)->clear(); break;
    case Euro: *static_cast<EuroType*>(p) = EuroType(); break;
    case Date: *static_cast<zDate*>(p) = zDate(); break;
    case Period: *static_cast<rsPeriod*>(p) = rsPeriod(); break;
    default: break;
    }
}

bool DatenTyp::isEmptyValue() const { return !m_ptr || memberIsEmpty(m_kind, m_ptr); }

// For links and lists only the pointer counts: a list that exists without entries is not empty. A
// period is empty only when both ends are invalid, so one with a single date has a value.
bool DatenTyp::memberIsEmpty(char kind, const void* p)
{
    switch (kind) {
    case Int: return *static_cast<const int*>(p) == 0;
    case UInt: return *static_cast<const unsigned int*>(p) == 0;
    case Bool: return !*static_cast<const bool*>(p);
    case Double: return *static_cast<const double*>(p) == 0.0;
    case String: return static_cast<const QString*>(p)->isEmpty();
    case Euro: return static_cast<const EuroType*>(p)->isZero();
    case Date: return !static_cast<const zDate*>(p)->isValid();
    case Period: {
        const rsPeriod& r = *static_cast<const rsPeriod*>(p);
        return !r.getVon().isValid() && !r.getBis().isValid();
    }
    case Link: return *static_cast<DatenBase* const*>(p) == nullptr;
    case List: return *static_cast<ArrayDlist_U* const*>(p) == nullptr;
    default: return true;
    }
}

// Compares under the member's kind, converting the other side, so the order matters: an Int member
// of 2 equals a Double of 2.7, which converts to 2, but a Double member of 2.7 does not equal an
// Int of 2.
bool DatenTyp::memberEquals(char kind, const void* p, const DatenTyp& other)
{
    switch (kind) {
    case Int: return *static_cast<const int*>(p) == other.toInt();
    case UInt: return *static_cast<const unsigned int*>(p) == other.toUInt();
    case Bool: return *static_cast<const bool*>(p) == other.toBool();
    case Double: return *static_cast<const double*>(p) == other.toDouble();
    case String:
        // A text default is compared in place, without a copy.
        if (other.m_kind == String && other.m_ptr)
            return *static_cast<const QString*>(p) == *static_cast<const QString*>(other.m_ptr);
        return *static_cast<const QString*>(p) == other.toString();
    case Euro:
        if (other.m_kind == Euro && other.m_ptr)
            return *static_cast<const EuroType*>(p) == *static_cast<const EuroType*>(other.m_ptr);
        return *static_cast<const EuroType*>(p) == other.toEuro();
    case Date: return *static_cast<const zDate*>(p) == other.toDate();
    case Period: return *static_cast<const rsPeriod*>(p) == other.toPeriod();
    default: return false;
    }
}

bool DatenTyp::valueEquals(const DatenTyp& other) const
{
    if (m_ptr && isValueKindChar(m_kind))
        return memberEquals(m_kind, m_ptr, other);
    // Value kinds come here only without storage, where the readers supply the empty value. Links
    // and lists are equal when they point to the same object; the contents are not compared.
    switch (m_kind) {
    case Int: return toInt() == other.toInt();
    case UInt: return toUInt() == other.toUInt();
    case Bool: return toBool() == other.toBool();
    case Double: return toDouble() == other.toDouble();
    case String: return toString() == other.toString();
    case Euro: return toEuro() == other.toEuro();
    case Date: return toDate() == other.toDate();
    case Period: return toPeriod() == other.toPeriod();
    case Link: return link() == other.link();
    case List: return list() == other.list();
    default: return m_ptr == other.m_ptr;
    }
}

// The strict way in: the text is parsed completely first, and only a fitting one reaches the
// setter, so on false the old value stands. Empty text is refused for Int, UInt, Bool and Double,
// but empties a String, Date or Period.
bool DatenTyp::parseText(const QString& text)
{
    if (!m_ptr)
        return false;
    switch (m_kind) {
    case Int: {
        int v = 0;
        if (!parseInt(text, &v))
            return false;
        setInt(v);
        return true;
    }
    case UInt: {
        bool ok = false;
        const unsigned int v = text.trimmed().toUInt(&ok);
        if (!ok)
            return false;
        setUInt(v);
        return true;
    }
    case Bool: {
        bool v = false;
        if (!parseBool(text, &v))
            return false;
        setBool(v);
        return true;
    }
    case Double: {
        double v = 0;
        if (!parseDouble(text, &v))
            return false;
        setDouble(v);
        return true;
    }
    case String: setString(text); return true;
    case Euro: {
        EuroType e;
        if (!EuroType::fromString(text, &e))
            return false;
        setEuro(e);
        return true;
    }
    case Date: {
        // Empty text means "no date" and is a valid entry, so it is caught before the date parser
        // sees it.
        if (text.trimmed().isEmpty()) {
            setDate(zDate());
            return true;
        }
        zDate d;
        if (!zDate::fromString(text.trimmed(), &d))
            return false;
        setDate(d);
        return true;
    }
    case Period: {
        rsPeriod p;
        if (!parsePeriod(text, &p))
            return false;
        setPeriod(p);
        return true;
    }
    default: return false;
    }
}

DatenBase* DatenTyp::link() const
{
    return (m_kind == Link && m_ptr) ? *static_cast<DatenBase**>(m_ptr) : nullptr;
}
// Gives the address of the link variable, so that the caller can replace or null the link itself;
// `link` gives only the object it currently points to. `listSlot` and `list` differ in the same
// way.
DatenBase** DatenTyp::linkSlot() const
{
    return m_kind == Link ? static_cast<DatenBase**>(m_ptr) : nullptr;
}
ArrayDlist_U* DatenTyp::list() const
{
    return (m_kind == List && m_ptr) ? *static_cast<ArrayDlist_U**>(m_ptr) : nullptr;
}
ArrayDlist_U** DatenTyp::listSlot() const
{
    return m_kind == List ? static_cast<ArrayDlist_U**>(m_ptr) : nullptr;
}
// A table is referred to directly, not through a pointer variable as links and lists are, so one
// cast is enough. Generic data is held likewise.
TabListeSum* DatenTyp::table() const
{
    return m_kind == Table ? static_cast<TabListeSum*>(m_ptr) : nullptr;
}
GenericData* DatenTyp::generic() const
{
    return m_kind == Generic ? static_cast<GenericData*>(m_ptr) : nullptr;
}

// Only counts the calls; no earlier value is kept. The count travels with copies and is not reset
// by `set`.
void DatenTyp::pushHistory(int) { ++m_history; }

// `toEuro` returns an `EuroType`, so the inner assignment picks that class's own operator and does
// not call this one again.
EuroType& EuroType::operator=(const DatenTyp& v)
{
    *this = v.toEuro();
    return *this;
}

// Two keys yield the type code as a decimal number in text form; every other key comes back
// unchanged.
QString rs_translate(const QString& key)
{
    if (key == QLatin1String("INT_TYPE"))
        return QString::number(int(DatenTyp::Int));
    if (key == QLatin1String("ZSTRING_TYPE"))
        return QString::number(int(DatenTyp::String));
    return key;
}

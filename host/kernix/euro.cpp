#include "euro.h"

#include "logging.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

const char kSource[] = "host/kernix/euro";

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

constexpr U128 kMaxMag = U128(EuroType::kMaxUnits);

/// The powers of ten that fit 128 bits, 10^0 to 10^38.
struct Zehnerpotenzen {
    U128 wert[39];
    constexpr Zehnerpotenzen() : wert()
    {
        U128 p = 1;
        for (int i = 0; i < 39; ++i) {
            wert[i] = p;
            p *= 10;
        }
    }
};
constexpr Zehnerpotenzen kZehnerpotenzen;

/// 10^n as a 128-bit number, n in 0..38.
inline U128 pow10u(int n) { return kZehnerpotenzen.wert[n]; }

/// A double as the shortest decimal that denotes it (a whole number as
/// itself): ±mant × 10^exp.
struct Decimal {
    bool negative = false;
    quint64 mant = 0;
    int exp = 0;
};

/// False for NaN and infinity.
bool toDecimal(double x, Decimal* out)
{
    if (!std::isfinite(x))
        return false;
    Decimal d;
    if (x == 0.0) {
        *out = d;
        return true;
    }
    // A whole number below 2^64 is taken as itself: above 2^53 its shortest
    // decimal would be a different whole number.
    const double m = std::fabs(x);
    if (m < 18446744073709551616.0 && std::trunc(m) == m) {
        d.negative = x < 0;
        d.mant = quint64(m);
        *out = d;
        return true;
    }
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    if (r.ec != std::errc())
        return false;
    // Form: [-]d[.ddd]e(+|-)xx
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int fractionDigits = 0;
    bool inFraction = false;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        d.mant = d.mant * 10 + quint64(*p - '0');
        if (inFraction)
            ++fractionDigits;
    }
    int e = 0;
    bool eNeg = false;
    if (p < r.ptr && *p == 'e') {
        ++p;
        if (p < r.ptr && (*p == '+' || *p == '-')) {
            eNeg = *p == '-';
            ++p;
        }
        for (; p < r.ptr; ++p)
            e = e * 10 + (*p - '0');
    }
    d.exp = (eNeg ? -e : e) - fractionDigits;
    *out = d;
    return true;
}

/// round(mag × 10^exp10), halves away from zero. Sets *overflow when the
/// result does not fit 128 bits.
U128 scaleRound(U128 mag, int exp10, bool* overflow)
{
    if (mag == 0)
        return 0;
    if (exp10 >= 0) {
        if (exp10 > 38) {
            *overflow = true;
            return 0;
        }
        U128 res;
        if (__builtin_mul_overflow(mag, pow10u(exp10), &res)) {
            *overflow = true;
            return 0;
        }
        return res;
    }
    if (-exp10 > 38)
        return 0; // below half a unit for every 128-bit magnitude
    const U128 p = pow10u(-exp10);
    if (mag <= U128(~quint64(0)) && p <= U128(~quint64(0))) {
        // Both fit 64 bits: the same quotient and rest in one machine division.
        const quint64 m = quint64(mag);
        const quint64 p64 = quint64(p);
        quint64 q = m / p64;
        const quint64 r = m % p64;
        if (r >= p64 - r)
            ++q;
        return q;
    }
    U128 q = mag / p;
    const U128 r = mag % p;
    if (r >= p - r)
        ++q;
    return q;
}

/// num / den rounded half away from zero; den > 0.
U128 divRound(U128 num, U128 den)
{
    U128 q = num / den;
    const U128 r = num % den;
    if (r >= den - r)
        ++q;
    return q;
}

quint64 s_ueberschreitungen = 0;
void (*s_melder)() = nullptr;

void logOverflow(int line)
{
    rs_logAssert(kSource, line, "%s", "EuroType: amount outside the range, clamped to the limit");
    ++s_ueberschreitungen;
    if (s_melder)
        s_melder();
}

/// Signed units from a magnitude; clamps (and logs) above the range.
qint64 toUnits(bool negative, U128 mag, bool overflow, int line)
{
    if (overflow || mag > kMaxMag) {
        logOverflow(line);
        return negative ? -EuroType::kMaxUnits : EuroType::kMaxUnits;
    }
    const qint64 v = qint64(mag);
    return negative ? -v : v;
}

int clampPlaces(int places) { return places < 0 ? 0 : (places > EuroType::kPlaces ? EuroType::kPlaces : places); }

/// Units of a double at `places` decimals (rounded half away from zero).
qint64 unitsOfDouble(double value, int places, int line)
{
    Decimal d;
    if (!toDecimal(value, &d)) {
        if (std::isnan(value)) {
            rs_logAssert(kSource, line, "%s", "EuroType: not a number, read as 0");
            return 0;
        }
        return toUnits(value < 0, 0, true, line);
    }
    places = clampPlaces(places);
    bool overflow = false;
    U128 mag = scaleRound(U128(d.mant), d.exp + places, &overflow);
    if (!overflow && __builtin_mul_overflow(mag, pow10u(EuroType::kPlaces - places), &mag))
        overflow = true;
    return toUnits(d.negative, mag, overflow, line);
}

enum class Rounding { Commercial, Down, Up };

/// Rounds units to `places` decimals by acting on the magnitude.
qint64 roundUnits(qint64 units, int places, Rounding how, int line)
{
    places = clampPlaces(places);
    if (places == EuroType::kPlaces || units == 0)
        return units;
    const bool negative = units < 0;
    const U128 mag = U128(negative ? -units : units);
    const U128 step = pow10u(EuroType::kPlaces - places);
    U128 q = mag / step;
    const U128 r = mag % step;
    switch (how) {
    case Rounding::Commercial:
        if (r >= step - r)
            ++q;
        break;
    case Rounding::Down: break;
    case Rounding::Up:
        if (r != 0)
            ++q;
        break;
    }
    return toUnits(negative, q * step, false, line);
}

bool formatIsSafe(const QByteArray& f)
{
    int conversions = 0;
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i) != '%')
            continue;
        ++i;
        if (i < f.size() && f.at(i) == '%')
            continue;
        while (i < f.size() && std::strchr("-+ #0", f.at(i)) && f.at(i) != '\0')
            ++i;
        while (i < f.size() && f.at(i) >= '0' && f.at(i) <= '9')
            ++i;
        if (i < f.size() && f.at(i) == '.') {
            ++i;
            while (i < f.size() && f.at(i) >= '0' && f.at(i) <= '9')
                ++i;
        }
        if (i < f.size() && f.at(i) == 'l')
            ++i;
        if (i >= f.size() || f.at(i) == '\0' || !std::strchr("fFeEgGaA", f.at(i)))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

} // namespace

// ---------------------------------------------------------------------------
// EuroType

quint64 euroBereichsueberschreitungen() { return s_ueberschreitungen; }

void setzeEuroUeberschreitungsMelder(void (*melder)()) { s_melder = melder; }

EuroType::EuroType(double value, int places)
    : m_units(unitsOfDouble(value, places, __LINE__))
{
}

EuroType EuroType::fromUnits(qint64 units)
{
    EuroType e;
    if (units == std::numeric_limits<qint64>::min()) {
        logOverflow(__LINE__);
        units = -kMaxUnits;
    }
    e.m_units = units;
    return e;
}

double EuroType::Get(int places) const
{
    const qint64 u = roundUnits(m_units, places, Rounding::Commercial, __LINE__);
    // Below 2^53 units the count is exact as a double, so one division gives
    // the double nearest to the decimal value.
    if (u > -(qint64(1) << 53) && u < (qint64(1) << 53))
        return double(u) / double(kUnitsPerEuro);
    return double(static_cast<long double>(u) / static_cast<long double>(kUnitsPerEuro));
}

void EuroType::Set(double value, int places)
{
    m_units = unitsOfDouble(value, places, __LINE__);
    if (Q_UNLIKELY(vielleichtPosten(this)))
        postenLoeschen();
}

EuroType EuroType::operator+(const EuroType& o) const
{
    EuroType e;
    // Both sides lie in the symmetric range, so an overflow (or the one
    // value below it) has the sign of the left side.
    if (__builtin_add_overflow(m_units, o.m_units, &e.m_units) || e.m_units == std::numeric_limits<qint64>::min()) {
        logOverflow(__LINE__);
        e.m_units = m_units < 0 ? -kMaxUnits : kMaxUnits;
    }
    return e;
}

EuroType EuroType::operator-(const EuroType& o) const
{
    return *this + (-o);
}

EuroType& EuroType::operator+=(const EuroType& o)
{
    m_units = (*this + o).m_units;
    return *this;
}

EuroType& EuroType::operator-=(const EuroType& o)
{
    m_units = (*this - o).m_units;
    return *this;
}

EuroType EuroType::operator-() const
{
    EuroType e;
    e.m_units = -m_units; // the range is symmetric
    return e;
}

EuroType EuroType::operator*(double factor) const { return *this * EuroFaktor(factor); }

EuroFaktor::EuroFaktor(double factor) : m_wert(factor)
{
    Decimal d;
    m_endlich = toDecimal(factor, &d);
    m_negativ = d.negative;
    m_mantisse = d.mant;
    m_exponent = d.exp;
    // 0.11666667 is 11666667 × 10^-8, 0.0001 is 10000 × 10^-8, 1 is 10^8.
    if (m_endlich && d.mant != 0 && d.exp >= -EuroType::kPlaces && d.exp <= 0) {
        const U128 einheiten = U128(d.mant) * pow10u(d.exp + EuroType::kPlaces);
        if (einheiten <= U128(EuroType::kUnitsPerEuro))
            m_einheiten = quint64(einheiten);
    }
}

EuroType EuroType::operator*(const EuroFaktor& f) const
{
    if (!f.m_endlich) {
        if (std::isnan(f.m_wert) || m_units == 0) {
            rs_logAssert(kSource, __LINE__, "%s", "EuroType: multiplication by a non-finite factor, result 0");
            return EuroType();
        }
        EuroType e;
        e.m_units = toUnits((m_units < 0) != (f.m_wert < 0), 0, true, __LINE__);
        return e;
    }
    const bool negative = (m_units < 0) != f.m_negativ;
    const U128 mag = U128(m_units < 0 ? -m_units : m_units) * U128(f.m_mantisse);
    bool overflow = false;
    const U128 res = scaleRound(mag, f.m_exponent, &overflow);
    EuroType e;
    e.m_units = toUnits(negative, res, overflow, __LINE__);
    return e;
}

bool EuroType::fineProductScaled(const EuroFaktor& f, EuroFein* out) const
{
    if (!f.m_endlich)
        return false;
    // |units| × mant × 10^(exp + 8) in 10^-16 euro; beyond the range of an
    // amount (times 10^8) the product is no amount.
    static constexpr U128 kMaxFine = kMaxMag * U128(kFinePerUnit);
    // Both factors lie below 2^64, their product below 2^128; a factor of
    // 8 decimals needs no scaling.
    U128 mag = U128(m_units < 0 ? -m_units : m_units) * U128(f.m_mantisse);
    const int scale = f.m_exponent + EuroType::kPlaces;
    if (scale != 0) {
        bool overflow = false;
        mag = scaleRound(mag, scale, &overflow);
        if (overflow)
            return false;
    }
    if (mag > kMaxFine)
        return false;
    const bool negative = (m_units < 0) != f.m_negativ;
    *out = negative ? -I128(mag) : I128(mag);
    return true;
}

EuroType EuroType::operator/(double divisor) const
{
    Decimal d;
    if (std::isinf(divisor))
        return EuroType(); // exact limit
    if (!toDecimal(divisor, &d) || d.mant == 0) {
        rs_logAssert(kSource, __LINE__, "%s", "EuroType: division by zero, result 0");
        return EuroType();
    }
    const bool negative = (m_units < 0) != d.negative;
    U128 num = U128(m_units < 0 ? -m_units : m_units);
    U128 den = U128(d.mant);
    bool overflow = false;
    if (d.exp < 0) {
        // |units| × 10^-exp / mant: a numerator beyond 128 bits means a
        // quotient beyond 10^21 units.
        if (num != 0 && (-d.exp > 38 || __builtin_mul_overflow(num, pow10u(-d.exp), &num)))
            overflow = true;
    } else if (d.exp > 0) {
        // A denominator beyond 128 bits means a quotient below half a unit.
        if (d.exp > 38 || __builtin_mul_overflow(den, pow10u(d.exp), &den))
            return EuroType();
    }
    EuroType e;
    if (overflow) {
        e.m_units = toUnits(negative, 0, true, __LINE__);
        return e;
    }
    const U128 res = divRound(num, den);
    e.m_units = toUnits(negative, res, false, __LINE__);
    return e;
}

double EuroType::operator/(const EuroType& o) const
{
    if (o.m_units == 0) {
        rs_logAssert(kSource, __LINE__, "%s", "EuroType: division by a zero amount, result 0");
        return 0.0;
    }
    return double(static_cast<long double>(m_units) / static_cast<long double>(o.m_units));
}

EuroType EuroType::abs() const
{
    EuroType e;
    e.m_units = m_units < 0 ? -m_units : m_units;
    return e;
}

EuroType EuroType::Runden(int places, int) const
{
    return fromUnits(roundUnits(m_units, places, Rounding::Commercial, __LINE__));
}

EuroType EuroType::RundenAb(int places, int) const
{
    return fromUnits(roundUnits(m_units, places, Rounding::Down, __LINE__));
}

EuroType EuroType::RundenAuf(int places, int) const
{
    return fromUnits(roundUnits(m_units, places, Rounding::Up, __LINE__));
}

EuroType EuroType::RundenAuf2(int mode) const
{
    return RundenAuf(2, mode);
}

EuroType EuroType::Runden2(int mode) const
{
    return Runden(2, mode);
}

QString EuroType::getText(int places, const QString& format, int, const QString& suffix) const
{
    const double v = Get(places);
    QByteArray f = format.toUtf8();
    if (!formatIsSafe(f)) {
        rs_logAssert(kSource, __LINE__, "%s", "EuroType::getText: unusable format, \"%.2f\" used");
        f = QByteArrayLiteral("%.2f");
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return QString::asprintf(f.constData(), v) + suffix;
#pragma GCC diagnostic pop
}

namespace {
using PostenListe = std::shared_ptr<QVector<EuroType::EntrySE>>;

/// The itemised entries of the amounts that hold some, by the amount's
/// address. Never freed: amounts of static duration may outlive any order
/// of destruction.
struct Postentabelle {
    std::recursive_mutex sperre;
    QHash<const EuroType*, PostenListe> posten;
};

Postentabelle& postentabelle()
{
    static Postentabelle* t = new Postentabelle;
    return *t;
}

/// The entries of `e`, null when it has none; the caller holds the lock.
PostenListe postenVon(Postentabelle& t, const EuroType* e)
{
    const auto it = t.posten.constFind(e);
    return it == t.posten.constEnd() ? PostenListe() : it.value();
}
} // namespace

std::atomic<quint64> EuroType::s_postenFilter{0};

void EuroType::postenKopieren(const EuroType& o)
{
    // Lists released under the lock are destroyed after it: their amounts
    // look themselves up on destruction.
    PostenListe alt;
    Postentabelle& t = postentabelle();
    std::lock_guard<std::recursive_mutex> lock(t.sperre);
    PostenListe neu = postenVon(t, &o);
    auto it = t.posten.find(this);
    if (it != t.posten.end()) {
        alt = std::move(it.value());
        if (neu)
            it.value() = std::move(neu);
        else
            t.posten.erase(it);
    } else if (neu) {
        t.posten.insert(this, std::move(neu));
        s_postenFilter.fetch_or(postenBit(this), std::memory_order_relaxed);
    }
    if (t.posten.isEmpty())
        s_postenFilter.store(0, std::memory_order_relaxed);
}

void EuroType::postenUebernehmen(EuroType& o)
{
    PostenListe alt, neu;
    Postentabelle& t = postentabelle();
    std::lock_guard<std::recursive_mutex> lock(t.sperre);
    auto quelle = t.posten.find(&o);
    if (quelle != t.posten.end()) {
        neu = std::move(quelle.value());
        t.posten.erase(quelle);
    }
    auto it = t.posten.find(this);
    if (it != t.posten.end()) {
        alt = std::move(it.value());
        if (neu)
            it.value() = std::move(neu);
        else
            t.posten.erase(it);
    } else if (neu) {
        t.posten.insert(this, std::move(neu));
        s_postenFilter.fetch_or(postenBit(this), std::memory_order_relaxed);
    }
    if (t.posten.isEmpty())
        s_postenFilter.store(0, std::memory_order_relaxed);
}

void EuroType::postenLoeschen()
{
    PostenListe alt;
    Postentabelle& t = postentabelle();
    std::lock_guard<std::recursive_mutex> lock(t.sperre);
    auto it = t.posten.find(this);
    if (it == t.posten.end())
        return;
    alt = std::move(it.value());
    t.posten.erase(it);
    if (t.posten.isEmpty())
        s_postenFilter.store(0, std::memory_order_relaxed);
}

void EuroType::addEntrySE(const QString& text, const EuroType& amount, Variable* var, quint32 statusFlags)
{
    *this += amount;
    EntrySE entry;
    entry.text = text;
    entry.amount = fromUnits(amount.m_units);
    entry.var = var;
    entry.statusFlags = statusFlags;
    PostenListe geteilt;
    Postentabelle& t = postentabelle();
    std::lock_guard<std::recursive_mutex> lock(t.sperre);
    PostenListe& liste = t.posten[this];
    if (!liste) {
        liste = std::make_shared<QVector<EntrySE>>();
    } else if (liste.use_count() > 1) {
        geteilt = liste;
        liste = std::make_shared<QVector<EntrySE>>(*geteilt);
    }
    liste->append(entry);
    s_postenFilter.fetch_or(postenBit(this), std::memory_order_relaxed);
}

const QVector<EuroType::EntrySE>& EuroType::entriesSE() const
{
    static const QVector<EntrySE> none;
    if (!vielleichtPosten(this))
        return none;
    Postentabelle& t = postentabelle();
    std::lock_guard<std::recursive_mutex> lock(t.sperre);
    const auto it = t.posten.constFind(this);
    return it == t.posten.constEnd() ? none : *it.value();
}

QString EuroType::toString() const
{
    const bool negative = m_units < 0;
    const quint64 mag = quint64(negative ? -m_units : m_units);
    const quint64 whole = mag / quint64(kUnitsPerEuro);
    quint64 frac = mag % quint64(kUnitsPerEuro);
    int digits = kPlaces;
    while (digits > 2 && frac % 10 == 0) {
        frac /= 10;
        --digits;
    }
    // Written digit by digit into one buffer: every stored amount passes here.
    char text[48];
    int n = int(sizeof text);
    for (int k = 0; k < digits; ++k) {
        text[--n] = char('0' + frac % 10);
        frac /= 10;
    }
    text[--n] = '.';
    quint64 w = whole;
    do {
        text[--n] = char('0' + w % 10);
        w /= 10;
    } while (w != 0);
    if (negative)
        text[--n] = '-';
    return QString::fromLatin1(text + n, int(sizeof text) - n);
}

bool EuroType::fromString(const QString& text, EuroType* out, bool* outOfRange)
{
    if (outOfRange)
        *outOfRange = false;
    const QString t = text.trimmed();
    int i = 0;
    const int n = t.size();
    bool negative = false;
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    // The magnitude saturates just above the range, so that a long text of
    // digits stays an amount out of range and never wraps.
    U128 mag = 0;
    int wholeDigits = 0;
    for (; i < n && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'); ++i) {
        if (mag <= kMaxMag)
            mag = mag * 10 + U128(t.at(i).unicode() - '0');
        ++wholeDigits;
    }
    if (wholeDigits == 0)
        return false;
    int fracDigits = 0;
    if (i < n && (t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char(','))) {
        ++i;
        for (; i < n && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'); ++i) {
            if (++fracDigits > kPlaces)
                return false;
            if (mag <= kMaxMag)
                mag = mag * 10 + U128(t.at(i).unicode() - '0');
        }
        if (fracDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    if (mag <= kMaxMag)
        mag *= pow10u(kPlaces - fracDigits);
    if (mag > kMaxMag) {
        if (outOfRange)
            *outOfRange = true;
        return false;
    }
    if (out) {
        *out = EuroType();
        out->m_units = negative ? -qint64(mag) : qint64(mag);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Free rounding functions

namespace {

int clampDoublePlaces(int places) { return places < 0 ? 0 : (places > 15 ? 15 : places); }

long double tenPow(int n)
{
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

double unscale(long double whole, int places, bool negative)
{
    // Whole numbers below 2^53 are exact as doubles; dividing by the exact
    // power of ten in double then gives the double nearest to the decimal.
    const double w = double(whole);
    double p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    const double r = w / p;
    return negative ? -r : r;
}

} // namespace

double RundenKfm(double x, int places, int)
{
    if (!std::isfinite(x) || x == 0.0)
        return x;
    places = clampDoublePlaces(places);
    const bool negative = x < 0;
    const long double s = std::fabs(static_cast<long double>(x)) * tenPow(places);
    if (s >= 9007199254740992.0L) // 2^53: already whole at this scale
        return x;
    long double whole = std::floor(s);
    if (s - whole >= 0.5L - 1e-9L)
        whole += 1;
    return unscale(whole, places, negative);
}

double RundenAb(double x, int places, int)
{
    if (!std::isfinite(x) || x == 0.0)
        return x;
    places = clampDoublePlaces(places);
    const bool negative = x < 0;
    const long double s = std::fabs(static_cast<long double>(x)) * tenPow(places);
    if (s >= 9007199254740992.0L)
        return x;
    const long double up = std::ceil(s);
    const long double whole = (up - s <= 1e-9L) ? up : std::floor(s);
    return unscale(whole, places, negative);
}

double GroesserNull(double x)
{
    return x > 0 ? x : 0.0;
}

// ---------------------------------------------------------------------------
// rsQZahl

namespace {

U128 gcd128(U128 a, U128 b)
{
    while (b != 0) {
        const U128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

constexpr qint64 kQScale = 100000000; // 10^8

/// A value that has no exact 64-bit fraction, kept to 10^-8 (or to whole
/// numbers and then the limit when even that does not fit).
void approximate(long double v, qint64* num, qint64* den)
{
    constexpr long double kLimit = 9223372036854775807.0L;
    if (!std::isfinite(v)) {
        rs_logAssert(kSource, __LINE__, "%s", "rsQZahl: not a number, read as 0");
        *num = 0;
        *den = 1;
        return;
    }
    const long double scaled = v * kQScale;
    if (std::fabs(scaled) < kLimit) {
        const qint64 n = qint64(std::llround(scaled));
        const qint64 g = qint64(gcd128(U128(n < 0 ? -n : n), U128(kQScale)));
        *num = n / g;
        *den = kQScale / g;
        return;
    }
    if (std::fabs(v) < kLimit) {
        *num = qint64(std::llround(v));
        *den = 1;
        return;
    }
    rs_logAssert(kSource, __LINE__, "%s", "rsQZahl: value outside the range, clamped to the limit");
    *num = v < 0 ? -std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::max();
    *den = 1;
}

/// Reduces num/den (den != 0) into 64-bit parts; false when they do not fit.
bool reduce(bool negative, U128 num, U128 den, qint64* outNum, qint64* outDen)
{
    if (num == 0) {
        *outNum = 0;
        *outDen = 1;
        return true;
    }
    const U128 g = gcd128(num, den);
    num /= g;
    den /= g;
    if (num > kMaxMag || den > kMaxMag)
        return false;
    *outNum = negative ? -qint64(num) : qint64(num);
    *outDen = qint64(den);
    return true;
}

I128 mul128(qint64 a, qint64 b) { return I128(a) * I128(b); }

void combine(qint64 an, qint64 ad, qint64 bn, qint64 bd, bool subtract, qint64* num, qint64* den)
{
    // an/ad ± bn/bd over the least common denominator; every product fits 128 bits.
    const qint64 g = qint64(gcd128(U128(ad), U128(bd)));
    const I128 left = mul128(an, bd / g);
    const I128 right = mul128(bn, ad / g);
    const I128 n = subtract ? left - right : left + right;
    const I128 d = mul128(ad / g, bd);
    const bool negative = n < 0;
    if (reduce(negative, U128(negative ? -n : n), U128(d), num, den))
        return;
    approximate(static_cast<long double>(n) / static_cast<long double>(d), num, den);
}

} // namespace

rsQZahl::rsQZahl(double numerator, double denominator)
{
    if (denominator == 0.0)
        return; // the value 0
    Decimal n, d;
    if (!toDecimal(numerator, &n) || !toDecimal(denominator, &d)) {
        rs_logAssert(kSource, __LINE__, "%s", "rsQZahl: not a number, read as 0");
        return;
    }
    // At most 8 decimals each.
    bool overflow = false;
    if (n.exp < -8) {
        n.mant = quint64(scaleRound(U128(n.mant), n.exp + 8, &overflow));
        n.exp = -8;
    }
    if (d.exp < -8) {
        d.mant = quint64(scaleRound(U128(d.mant), d.exp + 8, &overflow));
        d.exp = -8;
    }
    if (d.mant == 0)
        return; // a denominator below 0.000000005 reads as 0
    const int e = n.exp < d.exp ? n.exp : d.exp;
    const U128 num = scaleRound(U128(n.mant), n.exp - e, &overflow);
    const U128 den = scaleRound(U128(d.mant), d.exp - e, &overflow);
    if (!overflow && reduce(n.negative != d.negative, num, den, &m_num, &m_den))
        return;
    approximate(static_cast<long double>(numerator) / static_cast<long double>(denominator), &m_num, &m_den);
}

double rsQZahl::toDouble() const
{
    return double(static_cast<long double>(m_num) / static_cast<long double>(m_den));
}

rsQZahl rsQZahl::operator+(const rsQZahl& o) const
{
    rsQZahl r;
    combine(m_num, m_den, o.m_num, o.m_den, false, &r.m_num, &r.m_den);
    return r;
}

rsQZahl rsQZahl::operator-(const rsQZahl& o) const
{
    rsQZahl r;
    combine(m_num, m_den, o.m_num, o.m_den, true, &r.m_num, &r.m_den);
    return r;
}

bool rsQZahl::operator==(const rsQZahl& o) const
{
    return mul128(m_num, o.m_den) == mul128(o.m_num, m_den);
}

bool rsQZahl::operator<(const rsQZahl& o) const
{
    return mul128(m_num, o.m_den) < mul128(o.m_num, m_den);
}

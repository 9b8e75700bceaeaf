#pragma once
// Money and exact fractions of the host platform.
//
// EuroType is decimal fixed point: a signed 64-bit count of 10^-8 euro. The
// range is symmetric, ±92 233 720 368.54775807 €; a result outside it is
// clamped to the nearest limit and logged through rs_logAssert. Nothing throws.

#include "kernix_export.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <limits>
#include <memory>

class Variable;
class DatenTyp;

/// A count of 10^-16 euro: the exact products of amounts and factors whose
/// rounding differences a carried rounding adds up.
__extension__ typedef __int128 EuroFein;

/// A double factor read once into the shortest decimal that denotes it, for
/// many products with amounts (a partner's share times every item).
class KERNIX_EXPORT EuroFaktor {
public:
    explicit EuroFaktor(double factor = 0.0);
    double wert() const { return m_wert; }

private:
    friend class EuroType;
    double m_wert;
    bool m_endlich = false;
    bool m_negativ = false;
    quint64 m_mantisse = 0;
    int m_exponent = 0;
    /// The magnitude in 10^-8 when it is a whole number of them up to 1,
    /// else 0: such a factor times an amount is exact to 10^-16 at once.
    quint64 m_einheiten = 0;
};

class KERNIX_EXPORT EuroType {
public:
    /// One itemised entry recorded by addEntrySE().
    struct EntrySE;

    /// Decimal places of the representation.
    static constexpr int kPlaces = 8;
    /// Units (10^-8 euro) per euro.
    static constexpr qint64 kUnitsPerEuro = 100000000;
    /// Largest magnitude in units; the smallest value is -kMaxUnits.
    static constexpr qint64 kMaxUnits = std::numeric_limits<qint64>::max();

    /// Zero, "an empty amount".
    EuroType() = default;
    /// The value kept to `places` decimals (0..8; outside, the nearer bound).
    /// The double is read as the shortest decimal that denotes it (2.7 is
    /// 2.70000000, a whole number is itself), then rounded half away from
    /// zero to `places`.
    /// NaN reads as zero; both NaN and an out-of-range value are logged.
    EuroType(double value, int places);

    // An amount is its count of units alone; the rare itemised entries live in
    // a side table keyed by the amount's address and follow it on every copy,
    // move and destruction. A filter of address bits keeps that look-up off
    // the path of every amount that has none.
    EuroType(const EuroType& o) : m_units(o.m_units)
    {
        if (Q_UNLIKELY(vielleichtPosten(&o)))
            postenKopieren(o);
    }
    EuroType(EuroType&& o) noexcept : m_units(o.m_units)
    {
        if (Q_UNLIKELY(vielleichtPosten(&o)))
            postenUebernehmen(o);
    }
    EuroType& operator=(const EuroType& o)
    {
        if (Q_UNLIKELY(vielleichtPosten(this) || vielleichtPosten(&o)) && this != &o)
            postenKopieren(o);
        m_units = o.m_units;
        return *this;
    }
    EuroType& operator=(EuroType&& o) noexcept
    {
        if (Q_UNLIKELY(vielleichtPosten(this) || vielleichtPosten(&o)) && this != &o)
            postenUebernehmen(o);
        m_units = o.m_units;
        return *this;
    }
    ~EuroType()
    {
        if (Q_UNLIKELY(vielleichtPosten(this)))
            postenLoeschen();
    }

    /// From a variable (defined with DatenTyp).
    EuroType& operator=(const DatenTyp& v);

    /// An amount of `units` × 10^-8 euro (the minimum of qint64 is clamped).
    static EuroType fromUnits(qint64 units);
    /// The raw count of 10^-8 euro.
    qint64 units() const { return m_units; }

    /// The amount as a number, rounded commercially to `places` first
    /// (8: unrounded).
    double Get(int places) const;
    /// Sets the amount as EuroType(value, places) does; drops the itemised entries.
    void Set(double value, int places);

    bool isZero() const { return m_units == 0; }

    // Exact arithmetic; a result outside the range is clamped and logged. The
    // result of a binary operator carries no itemised entries; `+=`/`-=` keep
    // those of the left side.
    EuroType operator+(const EuroType& o) const;
    EuroType operator-(const EuroType& o) const;
    EuroType& operator+=(const EuroType& o);
    EuroType& operator-=(const EuroType& o);
    EuroType operator-() const;

    /// The amount times a factor, rounded half away from zero to 10^-8. The
    /// factor is read as the shortest decimal that denotes the double (0.75,
    /// 33.33333333, 0.5833333333333334) and the product is formed exactly, so
    /// 100.01 × 75 / 100 is 75.0075 and not 75.00749999. NaN or infinity give
    /// zero or the clamped limit and are logged.
    EuroType operator*(double factor) const;
    /// The same product with a factor read once into its decimal form
    /// (EuroFaktor): equal to the last unit to `*this * factor`.
    EuroType operator*(const class EuroFaktor& factor) const;
    /// Units of 10^-16 euro per unit of 10^-8 euro.
    static constexpr qint64 kFinePerUnit = 100000000;
    /// The same product to 10^-16 euro, rounded half away from zero there, as
    /// a count of 10^-16 euro: exact for a factor of at most 8 decimals. False,
    /// leaving `out` untouched and logging nothing, when the factor is not
    /// finite or the product lies outside the range of an amount.
    bool fineProduct(const class EuroFaktor& factor, EuroFein* out) const
    {
        if (factor.m_einheiten == 0)
            return fineProductScaled(factor, out);
        const EuroFein x = EuroFein(m_units) * EuroFein(factor.m_einheiten);
        *out = factor.m_negativ ? -x : x;
        return true;
    }
    /// The amount divided by a divisor, formed exactly as for operator* and
    /// rounded half away from zero to 10^-8. Division by zero (or NaN) gives
    /// zero and is logged.
    EuroType operator/(double divisor) const;
    /// The quotient of two amounts. Division by a zero amount gives 0.0 and is
    /// logged.
    double operator/(const EuroType& o) const;

    // Comparisons, exact on the 10^-8 representation. An int compares as whole
    // euros (e > 0, e == 0). Comparing with a double is not offered: it would
    // silently cut the double to an int.
    bool operator==(const EuroType& o) const { return m_units == o.m_units; }
    bool operator!=(const EuroType& o) const { return m_units != o.m_units; }
    bool operator<(const EuroType& o) const { return m_units < o.m_units; }
    bool operator<=(const EuroType& o) const { return m_units <= o.m_units; }
    bool operator>(const EuroType& o) const { return m_units > o.m_units; }
    bool operator>=(const EuroType& o) const { return m_units >= o.m_units; }
    bool operator==(int euros) const { return m_units == qint64(euros) * kUnitsPerEuro; }
    bool operator!=(int euros) const { return m_units != qint64(euros) * kUnitsPerEuro; }
    bool operator<(int euros) const { return m_units < qint64(euros) * kUnitsPerEuro; }
    bool operator<=(int euros) const { return m_units <= qint64(euros) * kUnitsPerEuro; }
    bool operator>(int euros) const { return m_units > qint64(euros) * kUnitsPerEuro; }
    bool operator>=(int euros) const { return m_units >= qint64(euros) * kUnitsPerEuro; }
    bool operator==(double) const = delete;
    bool operator!=(double) const = delete;
    bool operator<(double) const = delete;
    bool operator<=(double) const = delete;
    bool operator>(double) const = delete;
    bool operator>=(double) const = delete;

    /// Absolute value, no rounding.
    EuroType abs() const;

    // Rounding. `places` is 0..8 (outside, the nearer bound); `mode` is
    // ignored. Every operation acts on the magnitude and keeps the sign, so a
    // loss rounds to the mirror image of the same profit.

    /// Commercial rounding: half away from zero. 0.005 → 0.01, −0.005 → −0.01,
    /// 25.0025 → 25.00, 99.99999999 → 100.00.
    EuroType Runden(int places, int mode) const;
    /// Towards zero (cut). 400.40 → 400.00 and −400.40 → −400.00 at 0 places;
    /// 6.66666667 → 6.66 and −6.66666667 → −6.66 at 2 places.
    EuroType RundenAb(int places, int mode) const;
    /// Away from zero; a value already exact at `places` stays. 25.0025 → 25.01,
    /// −6.66666667 → −6.67, 400.00 → 400.00 at 2 places; 12.01 → 13.00 at 0.
    EuroType RundenAuf(int places, int mode) const;
    /// RundenAuf(2, mode): up to whole cents, away from zero.
    EuroType RundenAuf2(int mode) const;
    /// Runden(2, mode): commercial rounding to whole cents.
    EuroType Runden2(int mode) const;

    /// Get(places) formatted with `format` by QString::asprintf (C locale), then
    /// `suffix` appended; `places2` is not used. The format must hold exactly one
    /// floating-point conversion (f, e, g or a; optional 'l'); any other format
    /// is logged and "%.2f" is used instead.
    QString getText(int places, const QString& format, int places2, const QString& suffix) const;

    /// Adds `amount` to the value and records (text, amount) as an itemised
    /// entry. The text is kept whole.
    void addEntrySE(const QString& text, const EuroType& amount, Variable* var = nullptr,
                    quint32 statusFlags = 0);
    /// The itemised entries in the order they were added.
    const QVector<EntrySE>& entriesSE() const;

    /// Plain decimal text with '.' and 2 to 8 decimals: "1234.56", "0.00",
    /// "-3.10", "0.00333333".
    QString toString() const;
    /// Parses "1234.56", "-0,5", "12", "+3.1": optional sign, digits, and
    /// optionally '.' or ',' with 1 to 8 digits; surrounding white space is
    /// ignored. Returns false, leaving `out` untouched, on any other text or a
    /// value outside the range; `*outOfRange` (when given) tells the two
    /// apart: true for an amount written correctly whose value lies outside
    /// ±92 233 720 368.54775807.
    static bool fromString(const QString& text, EuroType* out, bool* outOfRange = nullptr);

private:
    bool fineProductScaled(const class EuroFaktor& factor, EuroFein* out) const;

    /// The filter bit of an amount's address.
    static quint64 postenBit(const EuroType* e)
    {
        return quint64(1) << ((quint64(quintptr(e)) >> 3) * 0x9E3779B97F4A7C15ull >> 58);
    }
    /// False when the amount at `e` certainly has no itemised entries.
    static bool vielleichtPosten(const EuroType* e)
    {
        return (s_postenFilter.load(std::memory_order_relaxed) & postenBit(e)) != 0;
    }
    /// This amount's entries become those of `o` (shared until written).
    void postenKopieren(const EuroType& o);
    /// This amount takes the entries of `o`, which keeps none.
    void postenUebernehmen(EuroType& o);
    /// This amount's entries go.
    void postenLoeschen();

    /// One bit per address class of the amounts that hold entries; all clear
    /// while none does.
    static std::atomic<quint64> s_postenFilter;

    qint64 m_units = 0;
};

struct EuroType::EntrySE {
    QString text;
    EuroType amount;
    Variable* var = nullptr;
    quint32 statusFlags = 0;
};

/// The results that left the range of amounts and were clamped to its limit
/// (each also logged), counted since the program started. A recalculation
/// compares the count before and after it: a sum beyond the range is refused,
/// never kept clamped.
KERNIX_EXPORT quint64 euroBereichsueberschreitungen();
/// Called on every such result when set: the data model notes the object
/// whose calculation formed it (null: none).
KERNIX_EXPORT void setzeEuroUeberschreitungsMelder(void (*melder)());

inline bool operator==(int euros, const EuroType& e) { return e == euros; }
inline bool operator!=(int euros, const EuroType& e) { return e != euros; }
inline bool operator<(int euros, const EuroType& e) { return e > euros; }
inline bool operator<=(int euros, const EuroType& e) { return e >= euros; }
inline bool operator>(int euros, const EuroType& e) { return e < euros; }
inline bool operator>=(int euros, const EuroType& e) { return e <= euros; }

/// Commercial rounding of a double to `places` (0..15): half away from zero; a
/// scaled value within 10^-9 of a half counts as the half. Negative values
/// round to the mirror image: RundenKfm(-0.125, 2) = -0.13. `mode` is ignored.
KERNIX_EXPORT double RundenKfm(double x, int places, int mode = 1);
/// Cuts a double towards zero to `places` (0..15); a scaled value within 10^-9
/// below a whole number counts as that number, so 75.0 stays 75.0.
/// RundenAb(-2.759, 2) = -2.75. `mode` is ignored.
KERNIX_EXPORT double RundenAb(double x, int places, int mode = 1);
/// max(x, 0); NaN gives 0.
KERNIX_EXPORT double GroesserNull(double x);

/// An exact fraction with 64-bit numerator and denominator, reduced by their
/// greatest common divisor, the sign in the numerator, the denominator > 0.
class KERNIX_EXPORT rsQZahl {
public:
    /// 0/1.
    rsQZahl() = default;
    /// numerator/denominator. Each double is read as the shortest decimal that
    /// denotes it (a whole number as itself), cut to at most 8 decimals (rounded half away from zero), and
    /// both are scaled by the same power of ten until whole. A denominator 0
    /// gives the value 0. Where the exact fraction does not fit 64 bits, the
    /// value is kept to 10^-8 (denominator 10^8, reduced).
    rsQZahl(double numerator, double denominator);

    qint64 numerator() const { return m_num; }
    qint64 denominator() const { return m_den; }
    double toDouble() const;

    /// Sum and difference over the common denominator, reduced; where the
    /// result does not fit 64 bits it is kept to 10^-8.
    rsQZahl operator+(const rsQZahl& o) const;
    rsQZahl operator-(const rsQZahl& o) const;

    // Exact comparisons of the values.
    bool operator==(const rsQZahl& o) const;
    bool operator!=(const rsQZahl& o) const { return !(*this == o); }
    bool operator<(const rsQZahl& o) const;
    bool operator<=(const rsQZahl& o) const { return !(o < *this); }
    bool operator>(const rsQZahl& o) const { return o < *this; }
    bool operator>=(const rsQZahl& o) const { return !(*this < o); }

private:
    qint64 m_num = 0;
    qint64 m_den = 1;
};

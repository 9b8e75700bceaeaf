/*
 * Turns calendar dates into Julian day numbers and back, and builds parsing, formatting, period
 * lengths and month arithmetic on that one number. A date is range-checked as it is built, and 0
 * stands for anything impossible or out of range, so bad input travels on as an invalid date
 * instead of an error. Comparisons and day differences work on the number directly, while day,
 * month and year are worked out through QDate on each call. Periods leave month lengths, shifting
 * and formatting to the date helper.
 */
#include "datum.h"

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

/// Julian day numbers of 01.01.0001 and 31.12.9999.
qint64 minJd()
{
    static const qint64 jd = QDate(kMinYear, 1, 1).toJulianDay();
    return jd;
}
qint64 maxJd()
{
    static const qint64 jd = QDate(kMaxYear, 12, 31).toJulianDay();
    return jd;
}

// The valid numbers run from 1721426 to 5373484, so they fit qint32 and 0 can't collide with a
// real day.
qint32 jdOf(const QDate& d)
{
    if (!d.isValid())
        return 0;
    const qint64 jd = d.toJulianDay();
    return (jd < minJd() || jd > maxJd()) ? 0 : qint32(jd);
}

// Takes 64 bits so that a sum of day number and offset is range-checked before it is narrowed.
zDate fromJd(qint64 jd)
{
    if (jd < minJd() || jd > maxJd())
        return zDate();
    return zDate(QDate::fromJulianDay(jd));
}

/// Reads exactly `count` ASCII digits at `pos`.
bool readDigits(const QString& t, int pos, int count, int* value)
{
    if (pos + count > t.size())
        return false;
    int v = 0;
    for (int i = pos; i < pos + count; ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    *value = v;
    return true;
}

/// Reads 1 or 2 digits at *pos and moves *pos past them.
bool readShortNumber(const QString& t, int* pos, int* value)
{
    int n = 0;
    // Counts up to three digits, one more than allowed, so that "123." is rejected here instead of
    // being split after "12".
    while (*pos + n < t.size() && n < 3 && t.at(*pos + n) >= QLatin1Char('0') && t.at(*pos + n) <= QLatin1Char('9'))
        ++n;
    if (n < 1 || n > 2)
        return false;
    readDigits(t, *pos, n, value);
    *pos += n;
    return true;
}

QString padded(int v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------------------
// zDate

zDate::zDate(int day, int month, int year)
    : m_jd(jdOf(QDate(year, month, day)))
{
}

zDate::zDate(const QDate& d)
    : m_jd(jdOf(d))
{
}

int zDate::day() const { return toQDate().day(); }
int zDate::month() const { return toQDate().month(); }
int zDate::year() const { return toQDate().year(); }

int zDate::daysTo(const zDate& other) const
{
    if (!isValid() || !other.isValid())
        return 0;
    return other.m_jd - m_jd;
}

QDate zDate::toQDate() const
{
    return isValid() ? QDate::fromJulianDay(m_jd) : QDate();
}

QString zDate::toIsoString() const
{
    if (!isValid())
        return QString();
    // Written digit by digit: every stored date passes here.
    const int y = year();
    if (y < 0 || y > 9999)
        return padded(y, 4) + QLatin1Char('-') + padded(month(), 2) + QLatin1Char('-') + padded(day(), 2);
    const int m = month();
    const int d = day();
    const char text[10] = {char('0' + y / 1000),     char('0' + y / 100 % 10), char('0' + y / 10 % 10),
                           char('0' + y % 10),       '-',                      char('0' + m / 10),
                           char('0' + m % 10),       '-',                      char('0' + d / 10),
                           char('0' + d % 10)};
    // The length must be passed because the array has no terminating zero.
    return QString::fromLatin1(text, 10);
}

bool zDate::fromString(const QString& text, zDate* out)
{
    const QString t = text.trimmed();
    int d = 0, m = 0, y = 0;
    // "01.07.2015" also has ten characters, so the dashes decide which form is read.
    if (t.size() == 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        if (!readDigits(t, 0, 4, &y) || !readDigits(t, 5, 2, &m) || !readDigits(t, 8, 2, &d))
            return false;
    } else {
        int pos = 0;
        if (!readShortNumber(t, &pos, &d) || pos >= t.size() || t.at(pos) != QLatin1Char('.'))
            return false;
        ++pos;
        if (!readShortNumber(t, &pos, &m) || pos >= t.size() || t.at(pos) != QLatin1Char('.'))
            return false;
        ++pos;
        // Exactly four characters must remain, which rejects both two-digit years and trailing
        // text.
        if (t.size() - pos != 4 || !readDigits(t, pos, 4, &y))
            return false;
    }
    // The digits may still name an impossible day such as 31.02.2015; the constructor makes that
    // invalid.
    const zDate r(d, m, y);
    if (!r.isValid())
        return false;
    if (out)
        *out = r;
    return true;
}

zDate zDate::fromArchive(qint32 julianDay)
{
    return fromJd(julianDay);
}

// ---------------------------------------------------------------------------
// rsPeriod

int rsPeriod::getTage(int inclusive) const
{
    if (!isFilled())
        return 0;
    return m_von.daysTo(m_bis) + (inclusive ? 1 : 0);
}

int rsPeriod::getMonate() const
{
    if (!isValid())
        return 0;
    // Days of the month play no part: 15.11.2015 to 10.02.2016 gives 12 + (2 - 11) + 1 = 4.
    return (m_bis.year() - m_von.year()) * 12 + (m_bis.month() - m_von.month()) + 1;
}

bool rsPeriod::hasPeriodOnlyCompleteMonths() const
{
    return isValid() && m_von.day() == 1 && m_bis.day() == DateHelper::daysInMonth(m_bis);
}

bool rsPeriod::isCompleteInPeriod(const rsPeriod& outer) const
{
    return isValid() && outer.isValid() && outer.m_von <= m_von && m_bis <= outer.m_bis;
}

// Each date moves on its own, so a month end is not kept: 01.02.2015 to 28.02.2015 plus one year
// ends on 28.02.2016, no longer a complete month.
void rsPeriod::increaseYear(int n)
{
    m_von = DateHelper::incDate(m_von, 0, 0, n);
    m_bis = DateHelper::incDate(m_bis, 0, 0, n);
}

QString rsPeriod::getString(const char* format) const
{
    // With just one date missing the separator stays, as in " - 31.12.2015".
    if (!m_von.isValid() && !m_bis.isValid())
        return QString();
    return DateHelper::getString(m_von, format) + QStringLiteral(" - ") + DateHelper::getString(m_bis, format);
}

// ---------------------------------------------------------------------------
// DateHelper

zDate DateHelper::fromDMYtoDate(int day, int month, int year)
{
    return zDate(day, month, year);
}

zDate DateHelper::incDate(const zDate& d, int days, int months, int years)
{
    if (!d.isValid())
        return zDate();
    // Years and months form one zero-based month count, so the day is clamped once: 29.02.2016
    // plus 1 year and 36 months gives 29.02.2020. 31.01.2015 plus 1 month gives 24181, which
    // splits into year 2015 and month 2.
    const qint64 total = qint64(d.year()) * 12 + (d.month() - 1) + qint64(years) * 12 + months;
    // Checked before the days are added, so 15.12.9999 plus 1 month and -31 days is invalid
    // although the final day would be in range.
    if (total < qint64(kMinYear) * 12 || total > qint64(kMaxYear) * 12 + 11)
        return zDate();
    const int y = int(total / 12);
    const int m = int(total % 12) + 1;
    const int last = QDate(y, m, 1).daysInMonth();
    const QDate moved(y, m, d.day() < last ? d.day() : last);
    return fromJd(moved.toJulianDay() + days);
}

zDate DateHelper::inc(const zDate& d, int days, int months, int years)
{
    return incDate(d, days, months, years);
}

int DateHelper::daysInMonth(const zDate& d)
{
    return d.isValid() ? d.toQDate().daysInMonth() : 0;
}

void DateHelper::getDateDiff(const zDate& from, const zDate& to, int& days, int& months, int& years)
{
    days = months = years = 0;
    if (!from.isValid() || !to.isValid())
        return;
    // Swapping keeps the count below non-negative; the recursion goes one level deep.
    if (to < from) {
        getDateDiff(to, from, days, months, years);
        days = -days;
        months = -months;
        years = -years;
        return;
    }
    // incDate(from, 0, k + 1, 0) lies in the month after to's, so k is this
    // estimate or one less.
    int k = (to.year() - from.year()) * 12 + (to.month() - from.month());
    zDate moved = incDate(from, 0, k, 0);
    // From 15.01.2015 to 10.03.2015 the estimate 2 gives 15.03., which is too late, so k becomes 1
    // and 23 days remain from 15.02.
    if (!moved.isValid() || to < moved) {
        --k;
        moved = incDate(from, 0, k, 0);
    }
    years = k / 12;
    months = k % 12;
    days = moved.daysTo(to);
}

// Earlier dates count negative, and 31.12.1899 itself gives 0, just as an invalid date does.
int DateHelper::toDaysSinceMinDate(const zDate& d)
{
    static const zDate base(31, 12, 1899);
    return d.isValid() ? base.daysTo(d) : 0;
}

QString DateHelper::getString(const zDate& d, const char* format)
{
    if (!d.isValid())
        return QString();
    const QString f = format ? QString::fromUtf8(format) : QStringLiteral("dd.mm.yyyy");
    QString out;
    out.reserve(f.size() + 2);
    for (int i = 0; i < f.size();) {
        // midRef shortens at the end of the text, so looking ahead is harmless there. Matching is
        // case-sensitive, and a lone "yy" or "MM" is copied as it stands.
        if (f.midRef(i, 4) == QLatin1String("yyyy")) {
            out += padded(d.year(), 4);
            i += 4;
        } else if (f.midRef(i, 2) == QLatin1String("dd")) {
            out += padded(d.day(), 2);
            i += 2;
        } else if (f.midRef(i, 2) == QLatin1String("mm")) {
            out += padded(d.month(), 2);
            i += 2;
        } else {
            out += f.at(i);
            ++i;
        }
    }
    return out;
}

// Two invalid dates still give " - ", unlike rsPeriod::getString, which returns an empty text.
QString DateHelper::getPeriodString(const zDate& first, const zDate& last, int, bool)
{
    return getString(first) + QStringLiteral(" - ") + getString(last);
}

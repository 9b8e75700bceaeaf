#pragma once
// Calendar dates, periods and date arithmetic of the host platform.
//
// A zDate is a day of the Gregorian calendar from 01.01.0001 to 31.12.9999,
// or invalid. Nothing throws.

#include "kernix_export.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class KERNIX_EXPORT zDate {
public:
    /// Invalid.
    zDate() = default;
    /// The given day; invalid for an impossible date or a year outside 1..9999.
    zDate(int day, int month, int year);
    /// The same day as `d`; invalid when `d` is invalid or out of range.
    explicit zDate(const QDate& d);

    /// The invalid date, equal to zDate().
    static zDate badDate() { return zDate(); }

    bool isValid() const { return m_jd != 0; }
    /// Day, month and year; 0 for an invalid date.
    int day() const;
    int month() const;
    int year() const;

    /// Signed day difference other − this; 0 when either date is invalid.
    int daysTo(const zDate& other) const;

    // Chronological; an invalid date sorts before every valid one and equals
    // only invalid dates.
    bool operator==(const zDate& o) const { return m_jd == o.m_jd; }
    bool operator!=(const zDate& o) const { return m_jd != o.m_jd; }
    bool operator<(const zDate& o) const { return m_jd < o.m_jd; }
    bool operator<=(const zDate& o) const { return m_jd <= o.m_jd; }
    bool operator>(const zDate& o) const { return m_jd > o.m_jd; }
    bool operator>=(const zDate& o) const { return m_jd >= o.m_jd; }

    QDate toQDate() const;
    /// "2015-07-01"; "" for an invalid date.
    QString toIsoString() const;
    /// Parses "2015-07-01" or "01.07.2015" (day and month also with one digit);
    /// surrounding white space is ignored. Returns false, leaving `out`
    /// untouched, for any other text or an impossible date.
    static bool fromString(const QString& text, zDate* out);

    /// Archive form: the julian day number, 0 for an invalid date.
    qint32 toArchive() const { return m_jd; }
    /// The inverse of toArchive(); a number outside the range gives an invalid date.
    static zDate fromArchive(qint32 julianDay);

private:
    qint32 m_jd = 0; // julian day number; 0 = invalid
};

Q_DECLARE_METATYPE(zDate)

/// A period from `von` to `bis`, both days included.
class KERNIX_EXPORT rsPeriod {
public:
    /// Empty: both dates invalid.
    rsPeriod() = default;
    rsPeriod(const zDate& von, const zDate& bis) : m_von(von), m_bis(bis) {}

    zDate getVon() const { return m_von; }
    zDate getBis() const { return m_bis; }
    void setVon(const zDate& d) { m_von = d; }
    void setBis(const zDate& d) { m_bis = d; }

    /// Both dates valid.
    bool isFilled() const { return m_von.isValid() && m_bis.isValid(); }
    /// Filled and von <= bis.
    bool isValid() const { return isFilled() && m_von <= m_bis; }

    /// With `inclusive` != 0 the days including both ends (01.01.–31.12.2015 =
    /// 365), with 0 bis − von; negative when bis lies before von; 0 when not filled.
    int getTage(int inclusive) const;
    /// The number of calendar months the period touches, from von's month to
    /// bis's month inclusive (01.07.–31.12. = 6, 30.04.–31.12. = 9); 0 when
    /// not valid.
    int getMonate() const;
    /// Valid, von the first day of its month and bis the last day of its month.
    bool hasPeriodOnlyCompleteMonths() const;
    /// Both periods valid and this one wholly within `outer`.
    bool isCompleteInPeriod(const rsPeriod& outer) const;
    /// Moves both dates `n` years on (29 February becomes 28 February in a
    /// common year); invalid dates stay invalid.
    void increaseYear(int n);

    /// "von - bis", each date by DateHelper::getString(date, format)
    /// (null: "dd.mm.yyyy - dd.mm.yyyy"); "" for an empty period.
    QString getString(const char* format = nullptr) const;

    bool operator==(const rsPeriod& o) const { return m_von == o.m_von && m_bis == o.m_bis; }
    bool operator!=(const rsPeriod& o) const { return !(*this == o); }
    /// By von, then bis.
    bool operator<(const rsPeriod& o) const { return m_von < o.m_von || (m_von == o.m_von && m_bis < o.m_bis); }

private:
    zDate m_von;
    zDate m_bis;
};

Q_DECLARE_METATYPE(rsPeriod)

class KERNIX_EXPORT DateHelper {
public:
    /// The date, or an invalid date for an impossible one.
    static zDate fromDMYtoDate(int day, int month, int year);
    /// Adds `years`, then `months` (the day clamped to the target month's
    /// length: 31.01. + 1 month → 28./29.02., 29.02.2016 + 1 year →
    /// 28.02.2017), then `days`. An invalid date, or a result outside the
    /// range, gives an invalid date.
    static zDate incDate(const zDate& d, int days, int months, int years);
    /// The same as incDate().
    static zDate inc(const zDate& d, int days, int months, int years);
    /// The last day number of d's month (28–31); 0 for an invalid date.
    static int daysInMonth(const zDate& d);
    /// k = the largest number of months with incDate(from, 0, k, 0) <= to;
    /// years = k / 12, months = k % 12, days = the days from
    /// incDate(from, 0, k, 0) to `to`. When to < from, the counts of (to, from)
    /// negated. All 0 when either date is invalid.
    /// 01.07.2015 → 31.12.2015 = 5 months 30 days.
    static void getDateDiff(const zDate& from, const zDate& to, int& days, int& months, int& years);
    /// Days since 31.12.1899 (01.01.1900 = 1); 0 for an invalid date.
    static int toDaysSinceMinDate(const zDate& d);
    /// The date by `format` (null: "dd.mm.yyyy"): "dd" day, "mm" month, "yyyy"
    /// year, each zero-padded; every other character literal. "" for an
    /// invalid date.
    static QString getString(const zDate& d, const char* format = nullptr);
    /// "dd.mm.yyyy - dd.mm.yyyy"; the last two arguments are not used.
    static QString getPeriodString(const zDate& first, const zDate& last, int mode = 0, bool flag = false);
};

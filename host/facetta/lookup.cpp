#include "lookup.h"

// ---- postcodes and towns: no postcode table ships, every postcode is unknown.

int fillOrtWithPlz(const QString&, int&, QString&, rsEdit*, const QString&, rsComboBox*)
{
    return BUNDESLAND_KEINES;
}

int getFinanzamtsnummerFromPLZUndOrt(int, const QString&) { return 0; }

QString GetOrtFromPostleitzahl(const QString&) { return QString(); }

rsWhisperList GetOrtWhisperList(const QString&) { return rsWhisperList(); }

int GetOrtUndLandFromPostleitzahl(const QString&, QString&, QString&) { return BUNDESLAND_KEINES; }

// ---- street and name texts

QString rs_mergeFullStreetNo(const QString& number, const QString& suffix) { return number + suffix; }

void rs_splitFullStreetNo(const QString& full, QString& number, QString& suffix)
{
    const QString text = full.trimmed();
    int n = 0;
    while (n < text.size() && text.at(n) >= QLatin1Char('0') && text.at(n) <= QLatin1Char('9'))
        ++n;
    number = text.left(n);
    suffix = text.mid(n).trimmed();
}

QString rs_mergeFullStreet(const QString& street, const QString& number, const QString& suffix,
                           const QString& remainder)
{
    QStringList teile;
    for (const QString& teil : {street.trimmed(), rs_mergeFullStreetNo(number.trimmed(), suffix.trimmed()),
                                remainder.trimmed()}) {
        if (!teil.isEmpty())
            teile.append(teil);
    }
    return teile.join(QLatin1Char(' '));
}

void rs_splitFullStreet(const QString& full, QString& street, QString& number, QString& suffix, QString& remainder)
{
    const QStringList woerter = full.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int k = woerter.size() - 1;
    while (k >= 0 && !(woerter.at(k).at(0) >= QLatin1Char('0') && woerter.at(k).at(0) <= QLatin1Char('9')))
        --k;
    if (k < 0) {
        street = woerter.join(QLatin1Char(' '));
        number.clear();
        suffix.clear();
        remainder.clear();
        return;
    }
    street = woerter.mid(0, k).join(QLatin1Char(' '));
    rs_splitFullStreetNo(woerter.at(k), number, suffix);
    remainder = woerter.mid(k + 1).join(QLatin1Char(' '));
}

QString StringKommaString(const QString& a, const QString& b, const QString& sep)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + sep + b;
}

#include "logging.h"
#include "lookup.h"
#include "lookup_intern.h"

#include <QFile>
#include <QTextStream>

namespace lookup_intern {

namespace {
// In number order; see lookup.h for the numbering.
// Weights of the 11 methods over the first twelve digits of the 13-digit
// form, as the tax administration publishes them.
const int kElfer[12] = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
const int kElferHamburgBremen[12] = {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
const int kElferNiedersachsen[12] = {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}; // also Berlin B
const int kElferBerlinA[12] = {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2};
const int kElferNrw[12] = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
const int kRheinlandPfalz[12] = {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1};

// In number order; see lookup.h for the numbering.
const Bundesland kLaender[] = {
    {1, "Saarland", "10", "1", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {2, "Berlin", "11", "11", "FF/BBB/UUUUP", Pruefverfahren::Berlin, nullptr},
    {3, "Schleswig-Holstein", "21", "21", "FF BBB UUUUP", Pruefverfahren::Zweier, nullptr},
    {4, "Hamburg", "22", "22", "FF/BBB/UUUUP", Pruefverfahren::Elfer, kElferHamburgBremen},
    {5, "Niedersachsen", "23", "23", "FF/BBB/UUUUP", Pruefverfahren::Elfer, kElferNiedersachsen},
    {6, "Bremen", "24", "24", "FF BBB UUUUP", Pruefverfahren::Elfer, kElferHamburgBremen},
    {7, "Hessen", "26", "26", "0FF BBB UUUUP", Pruefverfahren::Zweier, nullptr},
    {8, "Rheinland-Pfalz", "27", "27", "FF/BBB/UUUU/P", Pruefverfahren::RheinlandPfalz, kRheinlandPfalz},
    {9, "Baden-Württemberg", "28", "28", "FFBBB/UUUUP", Pruefverfahren::Zweier, nullptr},
    {10, "Brandenburg", "30", "3", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {11, "Sachsen-Anhalt", "31", "3", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {12, "Sachsen", "32", "3", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {13, "Mecklenburg-Vorpommern", "40", "4", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {14, "Thüringen", "41", "4", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
    {15, "Nordrhein-Westfalen", "5", "5", "FFF/BBBB/UUUP", Pruefverfahren::ElferRest, kElferNrw},
    {16, "Bayern", "9", "9", "FFF/BBB/UUUUP", Pruefverfahren::Elfer, kElfer},
};
} // namespace

const Bundesland* bundesland(int nummer)
{
    if (nummer < 1 || nummer > 16)
        return nullptr;
    return &kLaender[nummer - 1];
}

const Bundesland* bundeslandVonAmt(const QString& amtsnummer4)
{
    if (amtsnummer4.size() != 4)
        return nullptr;
    for (const Bundesland& land : kLaender) {
        if (amtsnummer4.startsWith(QLatin1String(land.amtPrefix)))
            return &land;
    }
    return nullptr;
}

int bundeslandNummerVonAmt(int amtsnummer)
{
    if (amtsnummer < 1000 || amtsnummer > 9999)
        return BUNDESLAND_KEINES;
    const Bundesland* land = bundeslandVonAmt(QString::number(amtsnummer));
    return land ? land->nummer : BUNDESLAND_KEINES;
}

QList<QStringList> datenZeilen(const QString& pfad)
{
    QList<QStringList> zeilen;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        nox_logAssert("host/facetta/lookup_steuernummer", __LINE__, QStringLiteral("data file missing: ") + pfad);
        return zeilen;
    }
    QTextStream in(&datei);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        QStringList felder = zeile.split(QLatin1Char(';'));
        for (QString& f : felder)
            f = f.trimmed();
        zeilen.append(felder);
    }
    return zeilen;
}

} // namespace lookup_intern

using lookup_intern::Bundesland;
using lookup_intern::Pruefverfahren;

namespace {

bool istTrenner(QChar c) { return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'); }

/// The digits of a tax number with its separators dropped; false when it
/// holds any other character.
bool ziffernVon(const QString& text, QString& ziffern)
{
    ziffern.clear();
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern.append(c);
        else if (!istTrenner(c))
            return false;
    }
    return true;
}

bool istSlot(QChar c)
{
    return c == QLatin1Char('F') || c == QLatin1Char('B') || c == QLatin1Char('U') || c == QLatin1Char('P')
        || c == QLatin1Char('0');
}

int slotAnzahl(const QString& layout, QChar art)
{
    return layout.count(art);
}

int ziffernImLayout(const QString& layout)
{
    int n = 0;
    for (QChar c : layout)
        if (istSlot(c))
            ++n;
    return n;
}

/// The sum of the first twelve digits of a 13-digit number by `gewichte`.
int gewichteteSumme(const QString& elster, const int* gewichte)
{
    int summe = 0;
    for (int i = 0; i < 12; ++i)
        summe += elster.at(i).digitValue() * gewichte[i];
    return summe;
}

/// The modified 11 method: 11 − (weighted sum mod 11), where 10 and 11 give 0.
int pruefzifferElfer(const QString& elster, const int* gewichte)
{
    const int p = 11 - gewichteteSumme(elster, gewichte) % 11;
    return p >= 10 ? 0 : p;
}

/// Nordrhein-Westfalen's 11 method: the check digit is the remainder of the
/// weighted sum itself; a remainder of 10 fits no digit (−1).
int pruefzifferElferRest(const QString& elster, const int* gewichte)
{
    const int rest = gewichteteSumme(elster, gewichte) % 11;
    return rest == 10 ? -1 : rest;
}

/// Rheinland-Pfalz's method: each digit times its weight (1 or 2), a product
/// over 9 counted by its digit sum; check digit 10 − (sum mod 10), 10 giving 0.
int pruefzifferRheinlandPfalz(const QString& elster, const int* gewichte)
{
    int summe = 0;
    for (int i = 0; i < 12; ++i) {
        const int p = elster.at(i).digitValue() * gewichte[i];
        summe += p > 9 ? p / 10 + p % 10 : p;
    }
    return (10 - summe % 10) % 10;
}

/// Berlin's offices whose numbers take weights B: in all districts, or only
/// in the districts `von`..`bis`; every other office and district takes
/// weights A. As the tax administration publishes them.
struct BerlinBereich {
    int amt, von, bis;
};
const BerlinBereich kBerlinB[] = {
    {1113, 201, 693}, {1114, 201, 693}, {1115, 0, 999}, {1116, 1, 29}, {1116, 201, 693}, {1116, 875, 899},
    {1117, 201, 693}, {1118, 0, 999}, {1119, 201, 639}, {1119, 680, 684}, {1120, 201, 693}, {1121, 201, 693},
    {1123, 201, 693}, {1124, 201, 693}, {1125, 201, 693}, {1131, 0, 999}, {1132, 0, 999}, {1133, 0, 999},
    {1134, 0, 999}, {1135, 0, 999}, {1136, 0, 999}, {1137, 0, 999}, {1138, 0, 999},
};
const int* berlinerGewichte(const QString& elster)
{
    const int amt = elster.left(4).toInt();
    const int bezirk = elster.mid(5, 3).toInt();
    for (const BerlinBereich& b : kBerlinB)
        if (b.amt == amt && bezirk >= b.von && bezirk <= b.bis)
            return lookup_intern::kElferNiedersachsen;
    return lookup_intern::kElferBerlinA;
}

/// The 2 method: the digit at position i (from the left, n digits) gets the
/// summand s = n − i; z = (digit + s) mod 10; unless z is 0 it contributes
/// (z · 2^s) mod 9, with 9 for a result of 0. Check digit: 10 − (sum mod 10),
/// 10 giving 0.
int pruefzifferZweier(const QString& ziffern)
{
    const int n = ziffern.size();
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        const int s = n - i;
        const int z = (ziffern.at(i).digitValue() + s) % 10;
        if (z == 0)
            continue;
        int p = (z * (1 << s)) % 9;
        if (p == 0)
            p = 9;
        summe += p;
    }
    return (10 - summe % 10) % 10;
}

/// The parts of a standard-layout tax number of a state, by slot letter.
struct Teile {
    QString f, b, u, p;
};

/// Splits `ziffern` (exactly the digits of the layout) into its parts;
/// false when a fixed zero of the layout is not 0.
bool zerlege(const QString& layout, const QString& ziffern, Teile& t)
{
    int k = 0;
    for (QChar c : layout) {
        if (!istSlot(c))
            continue;
        const QChar z = ziffern.at(k++);
        switch (c.toLatin1()) {
        case 'F': t.f.append(z); break;
        case 'B': t.b.append(z); break;
        case 'U': t.u.append(z); break;
        case 'P': t.p.append(z); break;
        default:
            if (z != QLatin1Char('0'))
                return false;
        }
    }
    return true;
}

} // namespace

QString NOX_Steuernummer::ConvertSTNRToElster(const QString& stnr, int, int officeNo, int officeNoOld, int state,
                                              unsigned long form)
{
    if (form != 1 && form != 2)
        return QString();
    QString ziffern;
    if (!ziffernVon(stnr, ziffern) || ziffern.isEmpty())
        return QString();
    if (ziffern.size() == 13)
        return ziffern;

    const Bundesland* land = lookup_intern::bundesland(state);
    if (!land)
        return QString();
    const QString layout = QString::fromLatin1(land->layout);

    // Only district, distinguishing number and check digit: the office comes
    // from the caller.
    if (ziffern.size() == 8) {
        const int amt = officeNo != 0 ? officeNo : officeNoOld;
        if (amt < 1000 || amt > 9999)
            return QString();
        return QString::number(amt) + QLatin1Char('0') + ziffern;
    }

    // Hessen's layout starts with a fixed 0, which is often left out.
    QString eingabe = ziffern;
    if (layout.startsWith(QLatin1Char('0')) && eingabe.size() == ziffernImLayout(layout) - 1)
        eingabe.prepend(QLatin1Char('0'));
    if (eingabe.size() != ziffernImLayout(layout))
        return QString();
    Teile t;
    if (!zerlege(layout, eingabe, t))
        return QString();
    return QLatin1String(land->elsterPrefix) + t.f + QLatin1Char('0') + t.b + t.u + t.p;
}

QString NOX_Steuernummer::ConvertElsterToSTNR(const QString& elster, int state)
{
    QString ziffern;
    if (!ziffernVon(elster, ziffern) || ziffern.size() != 13 || ziffern.at(4) != QLatin1Char('0'))
        return QString();
    // The office number tells the state; a given state must be that one or
    // share its layout (Brandenburg, Sachsen-Anhalt and Sachsen; Mecklenburg-
    // Vorpommern and Thüringen).
    const Bundesland* land = lookup_intern::bundeslandVonAmt(ziffern.left(4));
    if (!land)
        return QString();
    if (const Bundesland* gewaehlt = lookup_intern::bundesland(state)) {
        if (qstrcmp(gewaehlt->elsterPrefix, land->elsterPrefix) != 0 || qstrcmp(gewaehlt->layout, land->layout) != 0)
            return QString();
    }

    const QString layout = QString::fromLatin1(land->layout);
    const int prefixLaenge = int(qstrlen(land->elsterPrefix));
    const QString f = ziffern.mid(prefixLaenge, 4 - prefixLaenge);
    if (f.size() != slotAnzahl(layout, QLatin1Char('F')))
        return QString();
    // After the office part and its 0: district, distinguishing number, check digit.
    const QString rest = ziffern.mid(5);
    const int nb = slotAnzahl(layout, QLatin1Char('B'));
    const int nu = slotAnzahl(layout, QLatin1Char('U'));
    if (nb + nu + 1 != rest.size())
        return QString();
    const QString b = rest.left(nb);
    const QString u = rest.mid(nb, nu);
    const QString p = rest.right(1);

    QString aus;
    int fi = 0, bi = 0, ui = 0;
    for (QChar c : layout) {
        switch (c.toLatin1()) {
        case 'F': aus.append(f.at(fi++)); break;
        case 'B': aus.append(b.at(bi++)); break;
        case 'U': aus.append(u.at(ui++)); break;
        case 'P': aus.append(p); break;
        default: aus.append(c); break;
        }
    }
    return aus;
}

int NOX_Steuernummer::checkSteuernummer(const QString& nr)
{
    if (nr.trimmed().isEmpty())
        return STNR_LEER;
    QString ziffern;
    if (!ziffernVon(nr, ziffern))
        return STNR_ZEICHEN;
    if (ziffern.size() != 13)
        return STNR_LAENGE;
    if (ziffern.at(4) != QLatin1Char('0'))
        return STNR_KEINE_NULL;
    const Bundesland* land = lookup_intern::bundeslandVonAmt(ziffern.left(4));
    if (!land)
        return STNR_KEIN_LAND;

    const int pruefziffer = ziffern.at(12).digitValue();
    int soll = 0;
    switch (land->verfahren) {
    case Pruefverfahren::Elfer: soll = pruefzifferElfer(ziffern, land->gewichte); break;
    case Pruefverfahren::Berlin: soll = pruefzifferElfer(ziffern, berlinerGewichte(ziffern)); break;
    case Pruefverfahren::ElferRest: soll = pruefzifferElferRest(ziffern, land->gewichte); break;
    case Pruefverfahren::RheinlandPfalz: soll = pruefzifferRheinlandPfalz(ziffern, land->gewichte); break;
    case Pruefverfahren::Zweier: {
        // Over the office part of the state's own layout, the district and
        // the distinguishing number.
        const int prefixLaenge = int(qstrlen(land->elsterPrefix));
        soll = pruefzifferZweier(ziffern.mid(prefixLaenge, 4 - prefixLaenge) + ziffern.mid(5, 7));
        break;
    }
    }
    return soll == pruefziffer ? STNR_GUELTIG : STNR_PRUEFZIFFER;
}

QString NOX_Steuernummer::getFormatter(int state, int, const QString&)
{
    const Bundesland* land = lookup_intern::bundesland(state);
    if (!land)
        return QStringLiteral("X(15)");
    QString muster;
    for (QChar c : QString::fromLatin1(land->layout)) {
        if (istSlot(c))
            muster.append(QLatin1Char('9'));
        else if (c == QLatin1Char(' '))
            muster.append(QLatin1String("' '"));
        else
            muster.append(c);
    }
    return muster;
}

QString NOX_Steuernummer::FormatiereSteuerNummer(const QString& nr, unsigned long mode)
{
    if (mode != 5)
        return nr;
    const QString gedruckt = ConvertElsterToSTNR(nr, BUNDESLAND_KEINES);
    return gedruckt.isEmpty() ? nr : gedruckt;
}

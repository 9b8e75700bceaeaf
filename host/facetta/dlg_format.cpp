#include "dlg_format.h"

#include "archive.h"
#include "datum.h"
#include "euro.h"

#include <QRegularExpression>

#include <limits>

namespace {

QString quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// An amount with exactly `decimals` places (0..8), rounded commercially.
QString amountText(const EuroType& e, int decimals)
{
    if (decimals < 0)
        return e.toString();
    decimals = qBound(0, decimals, EuroType::kPlaces);
    const qint64 u = e.Runden(decimals, 1).units();
    const bool neg = u < 0;
    const quint64 a = neg ? quint64(-u) : quint64(u);
    const quint64 whole = a / quint64(EuroType::kUnitsPerEuro);
    const quint64 frac = a % quint64(EuroType::kUnitsPerEuro);
    QString s = QString::number(whole);
    if (decimals > 0) {
        const QString f = QStringLiteral("%1").arg(frac, EuroType::kPlaces, 10, QLatin1Char('0'));
        s += QLatin1Char('.') + f.left(decimals);
    }
    if (neg && u != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

bool allZero(const QString& digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Dots that group thousands: one to three digits (not led by a 0), then
// groups of three.
bool isGrouped(const QString& digits)
{
    static const QRegularExpression re(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    return re.match(digits).hasMatch();
}

// A number typed the German way, rewritten with a plain decimal point: a
// comma is the decimal mark and dots group thousands ("240.000,00",
// "240000,00"). Without a comma a dot is a decimal point ("240000.00")
// unless it can only group thousands ("1.500.000"). One dot before exactly
// three digits and no comma reads both ways ("240.000": 240.000,00 or
// 240,00) and is refused, the message showing both readings. Other texts
// pass unchanged for the number pattern to judge.
bool germanDecimalPoint(QString& t, char kind, QString* error)
{
    const bool sign = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'));
    const QString vorzeichen = t.left(sign ? 1 : 0);
    const QString body = t.mid(vorzeichen.size());
    const int komma = body.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        QString ganz = body.left(komma);
        if (ganz.contains(QLatin1Char('.'))) {
            if (!isGrouped(ganz))
                return fail(error, QStringLiteral("%1 ist keine gültige Zahl.").arg(quoted(t)));
            ganz.remove(QLatin1Char('.'));
        }
        t = vorzeichen + ganz + QLatin1Char('.') + body.mid(komma + 1);
        return true;
    }
    const int punkte = body.count(QLatin1Char('.'));
    if (punkte > 1 && isGrouped(body)) {
        t = vorzeichen + QString(body).remove(QLatin1Char('.'));
        return true;
    }
    if (punkte != 1 || !isGrouped(body))
        return true;
    // Both readings, as the field would show them.
    const bool integral = kind == DatenTyp::Int || kind == DatenTyp::UInt || kind == DatenTyp::Bool;
    const int punkt = body.indexOf(QLatin1Char('.'));
    QString nachkomma = body.mid(punkt + 1);
    const int mindestens = integral ? 0 : 2;
    while (nachkomma.size() > mindestens && nachkomma.endsWith(QLatin1Char('0')))
        nachkomma.chop(1);
    const QString tausender = vorzeichen + body + (integral ? QString() : QStringLiteral(",00"));
    const QString dezimal = vorzeichen + body.left(punkt) + (nachkomma.isEmpty() ? QString() : QLatin1Char(',') + nachkomma);
    return fail(error, QStringLiteral("%1 ist mehrdeutig: %2 oder %3? Bitte geben Sie Nachkommastellen mit Komma "
                                      "ein.")
                           .arg(quoted(t), tausender, dezimal));
}

} // namespace

bool rsParseNumber(const QString& text, DatenTyp& value, int digits, int decimals, bool negative, QString* error)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    if (t.isEmpty()) {
        value.clearValue();
        return true;
    }
    if (!germanDecimalPoint(t, value.typeCode(), error))
        return false;
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return fail(error, QStringLiteral("%1 ist keine gültige Zahl.").arg(quoted(text.trimmed())));
    const bool minus = m.captured(1) == QLatin1String("-");
    QString whole = m.captured(2);
    QString frac = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    const char kind = value.typeCode();
    const bool zero = allZero(whole) && frac.isEmpty();
    if (minus && !zero && (!negative || kind == DatenTyp::UInt))
        return fail(error, QStringLiteral("Negative Werte sind hier nicht erlaubt."));
    if (digits > 0 && !allZero(whole) && whole.size() > digits)
        return fail(error, QStringLiteral("Vor dem Komma sind höchstens %1 Stellen erlaubt.").arg(digits));
    const bool integral = kind == DatenTyp::Int || kind == DatenTyp::UInt || kind == DatenTyp::Bool;
    int places = decimals;
    if (integral)
        places = 0;
    else if (kind == DatenTyp::Euro && (places < 0 || places > EuroType::kPlaces))
        places = EuroType::kPlaces;
    if (places >= 0 && frac.size() > places) {
        if (places == 0)
            return fail(error, QStringLiteral("Hier sind nur ganze Zahlen erlaubt."));
        return fail(error, QStringLiteral("Es sind höchstens %1 Nachkommastellen erlaubt.").arg(places));
    }
    const QString plain = (minus && !zero ? QStringLiteral("-") : QString()) + whole
                          + (frac.isEmpty() ? QString() : QLatin1Char('.') + frac);
    switch (kind) {
    case DatenTyp::Euro: {
        EuroType e;
        if (!EuroType::fromString(plain, &e))
            return fail(error, QStringLiteral("Der Betrag %1 ist zu groß.").arg(quoted(text.trimmed())));
        value.setEuro(e);
        return true;
    }
    case DatenTyp::Int: {
        bool ok = false;
        const qlonglong n = plain.toLongLong(&ok);
        if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return fail(error, QStringLiteral("Die Zahl %1 ist zu groß.").arg(quoted(text.trimmed())));
        value.setInt(int(n));
        return true;
    }
    case DatenTyp::UInt: {
        bool ok = false;
        const qulonglong n = plain.toULongLong(&ok);
        if (!ok || n > std::numeric_limits<unsigned int>::max())
            return fail(error, QStringLiteral("Die Zahl %1 ist zu groß.").arg(quoted(text.trimmed())));
        value.setUInt(unsigned(n));
        return true;
    }
    case DatenTyp::Bool:
        value.setBool(!zero);
        return true;
    case DatenTyp::Double: {
        bool ok = false;
        const double d = plain.toDouble(&ok);
        if (!ok)
            return fail(error, QStringLiteral("%1 ist keine gültige Zahl.").arg(quoted(text.trimmed())));
        value.setDouble(d);
        return true;
    }
    case DatenTyp::String:
        value.setString(text.trimmed());
        return true;
    default:
        break;
    }
    return fail(error, QStringLiteral("Dieses Feld nimmt keine Zahl auf."));
}

QString rsFormatNumber(const DatenTyp& value, int decimals)
{
    QString s;
    switch (value.typeCode()) {
    case DatenTyp::Euro:
        s = amountText(value.toEuro(), decimals);
        break;
    case DatenTyp::Int:
        s = QString::number(value.toInt());
        break;
    case DatenTyp::UInt:
        s = QString::number(value.toUInt());
        break;
    case DatenTyp::Bool:
        s = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case DatenTyp::Double: {
        const double d = value.toDouble();
        s = decimals >= 0 ? QString::number(d, 'f', decimals) : QString::number(d, 'g', 15);
        if (s.startsWith(QLatin1Char('-'))) {
            bool zero = true;
            for (QChar c : s)
                if (c.isDigit() && c != QLatin1Char('0'))
                    zero = false;
            if (zero)
                s.remove(0, 1);
        }
        break;
    }
    default:
        return value.toString();
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString rsFormatGrouped(const DatenTyp& value, int decimals)
{
    QString s = rsFormatNumber(value, decimals);
    if (value.typeCode() != DatenTyp::Euro || !s.contains(QLatin1Char(',')))
        return s;
    // Dots between the groups of three digits before the comma.
    int ende = s.indexOf(QLatin1Char(','));
    const int anfang = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int i = ende - 3; i > anfang; i -= 3)
        s.insert(i, QLatin1Char('.'));
    return s;
}

// ---------------------------------------------------------------------------

rsValueFormatter::rsValueFormatter(char kind, quint32 formatFlags) : rsFormatter(formatFlags), m_kind(kind) {}

int rsValueFormatter::digits() const { return int((flags() >> 20) & 0xF); }

int rsValueFormatter::decimals() const
{
    if (flags() != 0)
        return int((flags() >> 16) & 0xF);
    switch (m_kind) {
    case DatenTyp::Euro: return 2;
    case DatenTyp::Double: return -1;
    default: return 0;
    }
}

bool rsValueFormatter::negativeAllowed() const
{
    if (m_kind == DatenTyp::UInt)
        return false;
    return flags() == 0 || (flags() & 0x80000000u) != 0;
}

QString rsValueFormatter::format(const DatenTyp& value) const
{
    switch (value.typeCode()) {
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Double:
    case DatenTyp::Euro:
        return rsFormatNumber(value, decimals());
    case DatenTyp::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case DatenTyp::Date:
        return DateHelper::getString(value.toDate());
    case DatenTyp::Period: {
        const rsPeriod p = value.toPeriod();
        if (!p.getVon().isValid() && !p.getBis().isValid())
            return QString();
        return DateHelper::getString(p.getVon()) + QStringLiteral(" - ") + DateHelper::getString(p.getBis());
    }
    default:
        return value.toString();
    }
}

bool rsValueFormatter::parse(const QString& text, DatenTyp& value, QString* error) const
{
    switch (value.typeCode()) {
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Double:
    case DatenTyp::Euro:
        return rsParseNumber(text, value, digits(), decimals(), negativeAllowed(), error);
    case DatenTyp::Bool: {
        const QString t = text.trimmed().toLower();
        if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("nein"))
            value.setBool(false);
        else if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ja")
                 || t == QLatin1String("x"))
            value.setBool(true);
        else
            return fail(error, QStringLiteral("%1 ist kein Ja/Nein-Wert (1 oder 0).").arg(quoted(text.trimmed())));
        return true;
    }
    case DatenTyp::Date: {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            value.setDate(zDate());
            return true;
        }
        zDate d;
        if (!zDate::fromString(t, &d))
            return fail(error, QStringLiteral("%1 ist kein gültiges Datum (TT.MM.JJJJ).").arg(quoted(t)));
        value.setDate(d);
        return true;
    }
    case DatenTyp::Period: {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            value.setPeriod(rsPeriod());
            return true;
        }
        QStringList parts;
        for (const QString& sep : {QStringLiteral(".."), QStringLiteral(" - "), QStringLiteral("–")}) {
            if (t.contains(sep)) {
                parts = t.split(sep);
                break;
            }
        }
        zDate von, bis;
        if (parts.size() != 2 || !zDate::fromString(parts.at(0).trimmed(), &von)
            || !zDate::fromString(parts.at(1).trimmed(), &bis))
            return fail(error,
                        QStringLiteral("%1 ist kein gültiger Zeitraum (TT.MM.JJJJ - TT.MM.JJJJ).").arg(quoted(t)));
        value.setPeriod(rsPeriod(von, bis));
        return true;
    }
    case DatenTyp::String: {
        // A control character (a pasted escape) would make the case file
        // unreadable and reach the pages.
        const int at = RS_Archive::controlCharacterAt(text);
        if (at >= 0)
            return fail(error, QStringLiteral("Der Text enthält an Stelle %1 ein Steuerzeichen (U+%2); ein Text nimmt "
                                              "außer Tabulator und Zeilenumbruch keine Steuerzeichen.")
                                   .arg(at + 1)
                                   .arg(text.at(at).unicode(), 4, 16, QLatin1Char('0')));
        value.setString(text);
        return true;
    }
    default:
        break;
    }
    return fail(error, QStringLiteral("Dieses Feld kann nicht bearbeitet werden."));
}

// ---------------------------------------------------------------------------

rsStrNrFormatter::rsStrNrFormatter(quint32 flags, const QString& mask) : rsFormatter(flags), m_mask(mask)
{
    bool inQuote = false;
    for (QChar c : mask) {
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && (c == QLatin1Char('9') || c == QLatin1Char('X') || c == QLatin1Char('x')))
            m_slots.append({false, c.toUpper()});
        else
            m_slots.append({true, c});
    }
}

QString rsStrNrFormatter::format(const DatenTyp& value) const
{
    const QString s = value.toString();
    QString out;
    int i = 0;
    for (const Slot& slot : m_slots) {
        if (i >= s.size())
            break;
        if (slot.literal)
            out += slot.c;
        else
            out += s.at(i++);
    }
    // Characters beyond the picture are shown rather than lost.
    out += s.mid(i);
    return out;
}

bool rsStrNrFormatter::parse(const QString& text, DatenTyp& value, QString* error) const
{
    QString literals;
    QString picture;
    int inputs = 0;
    for (const Slot& slot : m_slots) {
        if (slot.literal) {
            literals += slot.c;
        } else {
            ++inputs;
        }
        picture += slot.c;
    }
    QString entered;
    for (QChar c : text.trimmed())
        if (!literals.contains(c))
            entered += c;
    bool fits = entered.size() <= inputs;
    int k = 0;
    for (const Slot& slot : m_slots) {
        if (!fits || k >= entered.size())
            break;
        if (slot.literal)
            continue;
        if (slot.c == QLatin1Char('9') && !entered.at(k).isDigit())
            fits = false;
        ++k;
    }
    if (!fits)
        return fail(error, QStringLiteral("%1 passt nicht zum Eingabeformat %2.").arg(quoted(text.trimmed()), picture));
    value.SetValue(DatenTyp::ofString(entered));
    return true;
}

// ---------------------------------------------------------------------------

zEinheitFormatter::zEinheitFormatter(rsEdit* editor, const QString& unit, int width, int decimals, int, bool,
                                     quint32 flags)
    : rsFormatter(flags), m_editor(editor), m_unit(unit), m_width(width), m_decimals(decimals)
{
}

QString zEinheitFormatter::format(const DatenTyp& value) const
{
    QString s = rsFormatNumber(value, m_decimals);
    if (!m_unit.isEmpty())
        s += QLatin1Char(' ') + m_unit;
    return s;
}

bool zEinheitFormatter::parse(const QString& text, DatenTyp& value, QString* error) const
{
    QString t = text.trimmed();
    if (!m_unit.isEmpty() && t.endsWith(m_unit))
        t.chop(m_unit.size());
    return rsParseNumber(t, value, m_width, m_decimals, true, error);
}

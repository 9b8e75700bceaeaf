#pragma once
// JSON text written straight from the values, for the case file and the
// figures of `calc --json`: texts as JSON strings, amounts, dates and whole
// numbers, appended to a std::string or a QByteArray without building any
// JSON value first.

#include "datum.h"
#include "euro.h"
#include "jsondom.h"

#include <QByteArray>
#include <QString>

#include <charconv>

/// Appends a whole number in decimal.
template <class Text, class Integer>
void appendJsonInteger(Text& out, Integer v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, int(r.ptr - buf));
}

namespace jsontext_detail {
/// The writer's buffer as appendJsonStringByte's text: bytes go in at `k`.
struct Stueck {
    char* buf;
    int& k;
    void operator+=(char c) { buf[k++] = c; }
    void operator+=(const char* s)
    {
        while (*s)
            buf[k++] = *s++;
    }
};
} // namespace jsontext_detail

/// Appends the text as a JSON string: quotes, backslashes and control
/// characters escaped (as appendJsonStringByte does), every other character
/// in UTF-8 as QString::toUtf8 writes it. A surrogate that is not half of a
/// pair is left to QString::toUtf8 with the rest of the text. The bytes are
/// gathered in a small buffer and appended a piece at a time: a case file
/// holds millions of texts.
template <class Text>
void appendJsonString(Text& out, const QString& s)
{
    // Room for the longest form of one UTF-16 unit (an escaped control
    // character, six bytes) after the last check.
    constexpr int kPiece = 256;
    char buf[kPiece + 8];
    int k = 0;
    buf[k++] = '"';
    const ushort* p = reinterpret_cast<const ushort*>(s.constData());
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        if (k >= kPiece) {
            out.append(buf, k);
            k = 0;
        }
        const uint c = p[i];
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            // most characters of the file: as they are
            buf[k++] = char(c);
        } else if (c < 0x80) {
            jsontext_detail::Stueck stueck{buf, k};
            appendJsonStringByte(stueck, uchar(c));
        } else if (c < 0x800) {
            buf[k++] = char(0xc0 | (c >> 6));
            buf[k++] = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c > 0xdfff) {
            buf[k++] = char(0xe0 | (c >> 12));
            buf[k++] = char(0x80 | ((c >> 6) & 0x3f));
            buf[k++] = char(0x80 | (c & 0x3f));
        } else if (c < 0xdc00 && i + 1 < n && p[i + 1] >= 0xdc00 && p[i + 1] <= 0xdfff) {
            const uint u = 0x10000 + ((c - 0xd800) << 10) + (p[i + 1] - 0xdc00);
            ++i;
            buf[k++] = char(0xf0 | (u >> 18));
            buf[k++] = char(0x80 | ((u >> 12) & 0x3f));
            buf[k++] = char(0x80 | ((u >> 6) & 0x3f));
            buf[k++] = char(0x80 | (u & 0x3f));
        } else {
            out.append(buf, k);
            k = 0;
            for (const char ch : s.mid(i).toUtf8())
                appendJsonStringByte(out, uchar(ch));
            break;
        }
    }
    buf[k++] = '"';
    out.append(buf, k);
}

/// Appends an amount as EuroType::toString writes it (at least two
/// decimals, no trailing zeros beyond them), without the quotes.
template <class Text>
void appendEuroText(Text& out, const EuroType& e)
{
    const qint64 units = e.units();
    const quint64 u = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    quint64 frac = u % 100000000ULL;
    char buf[40];
    int n = int(sizeof buf);
    int digits = 8;
    while (digits > 2 && frac % 10 == 0) {
        frac /= 10;
        --digits;
    }
    for (int k = 0; k < digits; ++k) {
        buf[--n] = char('0' + frac % 10);
        frac /= 10;
    }
    buf[--n] = '.';
    quint64 whole = u / 100000000ULL;
    do {
        buf[--n] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (units < 0)
        buf[--n] = '-';
    out.append(buf + n, int(sizeof buf) - n);
}

/// Appends a date as the JSON string "YYYY-MM-DD" (zDate::toIsoString), or
/// null for no date.
template <class Text>
void appendJsonDate(Text& out, const zDate& d)
{
    if (!d.isValid()) {
        out += "null";
        return;
    }
    int y = 0, m = 0, t = 0;
    d.toQDate().getDate(&y, &m, &t);
    if (y < 0 || y > 9999) {
        appendJsonString(out, d.toIsoString());
        return;
    }
    const char text[12] = {'"',
                           char('0' + y / 1000),
                           char('0' + y / 100 % 10),
                           char('0' + y / 10 % 10),
                           char('0' + y % 10),
                           '-',
                           char('0' + m / 10),
                           char('0' + m % 10),
                           '-',
                           char('0' + t / 10),
                           char('0' + t % 10),
                           '"'};
    out.append(text, 12);
}

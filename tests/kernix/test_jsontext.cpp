// JSON text written straight from the values: texts escaped as the case file
// has always written them (the text's UTF-8, each byte escaped as JSON
// wants), amounts as EuroType::toString, dates as "YYYY-MM-DD"; and every
// text reads back as it was, by the store's reader and by Qt's.

#include "jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

std::string alsJson(const QString& s)
{
    std::string out;
    appendJsonString(out, s);
    return out;
}

/// The form the file had before the text was written straight: the whole
/// text to UTF-8 first, then byte by byte.
std::string ueberUtf8(const QString& s)
{
    std::string out = "\"";
    for (const char c : s.toUtf8())
        appendJsonStringByte(out, uchar(c));
    return out + "\"";
}

QString u16(std::initializer_list<ushort> units)
{
    QString s;
    for (ushort u : units)
        s += QChar(u);
    return s;
}

} // namespace

TEST(JsonText, AwkwardTextsAreEscapedAsTheFileAlwaysHeldThem)
{
    struct Fall {
        QString text;
        std::string json; // hand-written: UTF-8 bytes and the escapes of the file
    };
    const Fall faelle[] = {
        {QString(), "\"\""},
        {QStringLiteral("Müller & Söhne \"GbR\""), "\"M\xc3\xbcller & S\xc3\xb6hne \\\"GbR\\\"\""},
        {QStringLiteral("C:\\Akten\\2015"), "\"C:\\\\Akten\\\\2015\""},
        // '/' stays as it is, as in Qt's own writer
        {QStringLiteral("1/2 und </b>"), "\"1/2 und </b>\""},
        // tab and line ends in their short forms; every other control
        // character as \u00xx in small letters, backspace and form feed too
        // (Qt's writer would write \b and \f: the file never did)
        {QStringLiteral("a\tb\nc\rd"), "\"a\\tb\\nc\\rd\""},
        {u16({0x01, 0x08, 0x0c, 0x1f, 0x00}), "\"\\u0001\\u0008\\u000c\\u001f\\u0000\""},
        // DEL and the C1 controls are no JSON escapes: as their bytes
        {u16({0x7f, 0x85, 0x9f}), "\"\x7f\xc2\x85\xc2\x9f\""},
        {QStringLiteral("§ 15a EStG, 1.000 €, ẞ"), "\"\xc2\xa7 15a EStG, 1.000 \xe2\x82\xac, \xe1\xba\x9e\""},
        {u16({0x7ff, 0x800, 0xffff}), "\"\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\""},
        // outside the BMP: a surrogate pair is one four-byte character
        {u16({0xd83d, 0xde00, 'x', 0xdbff, 0xdfff}), "\"\xf0\x9f\x98\x80x\xf4\x8f\xbf\xbf\""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(alsJson(f.text), f.json) << f.json;
        EXPECT_EQ(alsJson(f.text), ueberUtf8(f.text)) << f.json;
        QByteArray b;
        appendJsonString(b, f.text);
        EXPECT_EQ(b.toStdString(), f.json);
    }
    // A surrogate without its other half: as QString::toUtf8 has it.
    for (const QString& s : {u16({'a', 0xd800}), u16({0xd800, 'b', 0xe4}), u16({0xdc00, 0xd83d, 0xde00}),
                             u16({0xe4, 0xdfff, 0xd800, 0xd800})})
        EXPECT_EQ(alsJson(s), ueberUtf8(s));
}

TEST(JsonText, LongTextsAreWrittenWholeAcrossThePiecesOfTheWriter)
{
    // The text goes out in pieces of some hundred bytes: characters of one
    // to six bytes each (an escape, umlaut, euro sign, a pair) and a lone
    // surrogate, at every offset against the end of a piece.
    const QString muster = u16({'a', '"', 0xfc, 0x20ac, 0xd83d, 0xde00, 0x01, '\\'});
    for (int vorlauf = 0; vorlauf < 24; ++vorlauf) {
        QString s = QString(vorlauf, QLatin1Char('x'));
        for (int i = 0; i < 200; ++i)
            s += muster;
        EXPECT_EQ(alsJson(s), ueberUtf8(s)) << vorlauf;
        QByteArray b;
        appendJsonString(b, s);
        EXPECT_EQ(b.toStdString(), ueberUtf8(s)) << vorlauf;
        s.insert(300 + vorlauf, QChar(0xdc00));
        EXPECT_EQ(alsJson(s), ueberUtf8(s)) << vorlauf;
    }
}

TEST(JsonText, EveryTextAFieldTakesReadsBackAsItWas)
{
    // The longest text a field takes (32767 characters), with umlauts,
    // quotes, backslashes and a character outside the BMP.
    QString lang;
    while (lang.size() < 32767 - 6)
        lang += QStringLiteral("Ä\"\\/\t ");
    lang.truncate(32767 - 2);
    lang += u16({0xd83d, 0xde00});
    ASSERT_EQ(lang.size(), 32767);
    const QStringList texte{QString(), QStringLiteral("Müller & Söhne \"GbR\"\n§ 15"), u16({0x01, 0x1f, 0x7f, 0x9f}),
                            u16({0xd83d, 0xde00}), lang};
    for (const QString& t : texte) {
        const std::string json = "[" + alsJson(t) + "]";
        JsonDom dom;
        ASSERT_TRUE(dom.parse(QByteArray::fromStdString(json)));
        EXPECT_EQ(dom.root().at(0).toString(), t);
        const QJsonDocument qt = QJsonDocument::fromJson(QByteArray::fromStdString(json));
        EXPECT_EQ(qt.array().at(0).toString(), t);
    }
    EXPECT_EQ(alsJson(lang), ueberUtf8(lang));
}

TEST(JsonText, AmountsDatesAndNumbersAsTheirTexts)
{
    const qint64 grenzen[] = {0,
                              1,
                              -1,
                              100000000,
                              -123456000000,
                              12345678901,
                              3333333,
                              EuroType::kMaxUnits,
                              -EuroType::kMaxUnits,
                              EuroType::kMaxUnits - 99999999};
    for (qint64 u : grenzen) {
        const EuroType e = EuroType::fromUnits(u);
        std::string out;
        appendEuroText(out, e);
        EXPECT_EQ(out, e.toString().toStdString()) << u;
    }
    // 1e-8 euro to a unit: -1.2345 keeps its four decimals, one unit is the
    // eighth decimal, a whole amount keeps two
    std::string out;
    appendEuroText(out, EuroType::fromUnits(-123450000));
    out += ' ';
    appendEuroText(out, EuroType::fromUnits(1));
    out += ' ';
    appendEuroText(out, EuroType::fromUnits(4200000000));
    EXPECT_EQ(out, "-1.2345 0.00000001 42.00");

    struct Tag {
        zDate datum;
        std::string json;
    };
    for (const Tag& t : {Tag{zDate(1, 7, 2015), "\"2015-07-01\""}, Tag{zDate(1, 1, 1), "\"0001-01-01\""},
                         Tag{zDate(31, 12, 9999), "\"9999-12-31\""}, Tag{zDate(), "null"}}) {
        std::string d;
        appendJsonDate(d, t.datum);
        EXPECT_EQ(d, t.json);
        if (t.datum.isValid()) {
            EXPECT_EQ(d, "\"" + t.datum.toIsoString().toStdString() + "\"");
        }
    }

    std::string zahlen;
    appendJsonInteger(zahlen, std::numeric_limits<qint64>::min());
    zahlen += ' ';
    appendJsonInteger(zahlen, std::numeric_limits<quint64>::max());
    zahlen += ' ';
    appendJsonInteger(zahlen, 0);
    EXPECT_EQ(zahlen, "-9223372036854775808 18446744073709551615 0");
}

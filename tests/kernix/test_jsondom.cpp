// The JSON reader of the case store: every kind of value and the walk over
// it, strings with escapes and UTF-8, exact whole numbers, and the refusal
// of everything beyond strict JSON with the byte where the text goes wrong.

#include "jsondom.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Drives JsonDom, which parses a text into a document, and JsonRef, the handle with which the
// values in it are walked. Tests of good texts mostly go through one helper that parses, checks
// that nothing was reported and returns the root; tests of bad texts call the parse directly and
// compare message and byte offset. A handle is used here just until its document is parsed anew or
// cleared, so the order of parses and questions matters. The later tests add the deferring parse,
// in which objects inside arrays stay unread until a document is asked to read one, if need be
// from a source outside.
JsonRef parsed(JsonDom& dom, const QByteArray& text)
{
    QString error;
    // Starts at 0, a valid place in a text, so that the -1 checked below has to come from the
    // parse.
    qint64 offset = 0;
    // EXPECT and not ASSERT, as gtest's fatal checks need a function returning void. After a
    // failure the caller goes on with the root of a failed parse, which answers as invalid.
    EXPECT_TRUE(dom.parse(text, &error, &offset)) << text.constData() << ": " << error.toStdString() << " at " << offset;
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(offset, -1);
    return dom.root();
}

TEST(JsonDom, WalksNestedDocumentInWrittenOrder)
{
    JsonDom dom;
    // The text opens with the four whitespace characters JSON allows: space, tab, carriage return
    // and line feed. They have to be skipped before the first value as well as inside and after
    // the object.
    const JsonRef r = parsed(dom, " \t\r\n{\n"
                                  "  \"format\" : \"gef-fall\",\n"
                                  "  \"leer\": {}, \"nichts\": [],\n"
                                  "  \"liste\": [1, [2, [3, []]], {\"a\": null}, true, false],\n"
                                  "  \"vars\": {\"b\": 1, \"a\": 2, \"c\": 3},\n"
                                  "  \"doppelt\": 1, \"doppelt\": 2\n"
                                  "}\n");
    ASSERT_TRUE(r.isObject());
    // Five different names plus "doppelt" twice make 7: size counts the members as written and
    // does not merge a repeated name.
    ASSERT_EQ(r.size(), 7);
    EXPECT_TRUE(r.key(0).equals(QLatin1String("format")));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("gef-fall"));
    EXPECT_TRUE(r.find(QLatin1String("leer")).isObject());
    EXPECT_EQ(r.find(QLatin1String("leer")).size(), 0);
    EXPECT_TRUE(r.find(QStringLiteral("nichts")).isArray());
    EXPECT_EQ(r.find(QStringLiteral("nichts")).size(), 0);

    const JsonRef l = r.find(QLatin1String("liste"));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.at(0).toInt64(), 1);
    // Element 1 is [2, [3, []]]. The next at(1) gives [3, []], and one more gives the empty array,
    // so each step has to skip a whole nested value to reach its neighbour.
    EXPECT_EQ(l.at(1).at(0).toInt64(), 2);
    EXPECT_EQ(l.at(1).at(1).at(0).toInt64(), 3);
    EXPECT_TRUE(l.at(1).at(1).at(1).isArray());
    EXPECT_EQ(l.at(1).at(1).at(1).size(), 0);
    EXPECT_TRUE(l.at(2).find(QLatin1String("a")).isNull());
    EXPECT_TRUE(l.at(3).isBool());
    EXPECT_TRUE(l.at(3).toBool());
    EXPECT_TRUE(l.at(4).isBool());
    // The argument is the answer for a value that is no bool. A stored false has to win over it,
    // or a false in the file would read as the caller's default.
    EXPECT_FALSE(l.at(4).toBool(true));

    const JsonRef v = r.find(QLatin1String("vars"));
    ASSERT_EQ(v.size(), 3);
    // Neither sorted nor reversed order gives b, a, c, so a reader that kept its members in a
    // sorted map would fail here. The values 1, 2, 3 follow the same index: i = 1 is "a" with 2.
    const char* names[] = {"b", "a", "c"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(v.key(i).equals(QLatin1String(names[i])));
        EXPECT_EQ(v.value(i).toInt64(), i + 1);
    }
    // Of a name written twice the first counts.
    EXPECT_EQ(r.find(QLatin1String("doppelt")).toInt64(), 1);

    // Missing values and questions of the wrong kind, chained.
    const JsonRef m = r.find(QLatin1String("fehlt"));
    EXPECT_FALSE(m.isValid());
    EXPECT_EQ(m.type(), JsonRef::Undefined);
    EXPECT_FALSE(m.find(QLatin1String("x")).at(0).isValid());
    // A missing value is a state of its own: it is Undefined, whereas a null written in the text,
    // as in element 2 of the list, is valid and answers isNull.
    EXPECT_FALSE(m.isNull());
    EXPECT_TRUE(m.toString().isNull());
    EXPECT_EQ(m.toDouble(7), 7);
    EXPECT_TRUE(m.toBool(true));
    EXPECT_EQ(m.size(), 0);
    // The list has 5 elements, so 0 to 4 are in range; -1 and 5 are the nearest indexes outside on
    // either side.
    EXPECT_FALSE(l.at(-1).isValid());
    EXPECT_FALSE(l.at(5).isValid());
    EXPECT_FALSE(l.key(0).isValid());
    EXPECT_FALSE(l.find(QLatin1String("a")).isValid());
    // at() serves arrays, key() and value() serve objects. An index asked through the wrong one
    // gives an invalid value, not the member at that place.
    EXPECT_FALSE(v.at(0).isValid());
    EXPECT_FALSE(v.key(3).isValid());
    EXPECT_FALSE(v.value(-1).isValid());
    // A string has no elements: size gives 0 and not its length. The comparison after it uses
    // "gef", a mere prefix of "gef-fall", which must not count as equal.
    EXPECT_EQ(r.value(0).size(), 0);
    EXPECT_FALSE(r.value(0).equals(QLatin1String("gef")));
    EXPECT_FALSE(l.at(0).equals(QLatin1String("1")));
    EXPECT_TRUE(l.at(0).toString().isNull());
    // Starts as true so that the false below shows that toInt64 reports its failure; the 0 it
    // returns could be a real value too.
    bool ok = true;
    EXPECT_EQ(r.value(0).toInt64(&ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(JsonRef().isValid());
    EXPECT_FALSE(JsonDom().root().isValid());
}

TEST(JsonDom, TopLevelScalars)
{
    // One document takes all five texts in turn. Each parse replaces the value before it, which is
    // why every root is questioned within the same expression.
    JsonDom dom;
    EXPECT_TRUE(parsed(dom, "null").isNull());
    EXPECT_TRUE(parsed(dom, " true ").toBool());
    EXPECT_EQ(parsed(dom, "\"x\"").toString(), QStringLiteral("x"));
    EXPECT_EQ(parsed(dom, "-12").toInt64(), -12);
    EXPECT_EQ(parsed(dom, "0.5\n").toDouble(), 0.5);
}

TEST(JsonDom, KeepsItsOwnCopyOfTheText)
{
    JsonDom dom;
    {
        QByteArray text("[\"Müller\", \"a\\u00fc\"]");
        ASSERT_TRUE(dom.parse(text));
        // Overwrites the buffer before it goes out of scope. A document that merely pointed into
        // it would then show x instead of the names; one that shares the QByteArray is unharmed,
        // since fill detaches from other holders first.
        text.fill('x');
    }
    EXPECT_EQ(dom.root().at(0).toString(), QStringLiteral("Müller"));
    EXPECT_EQ(dom.root().at(1).toString(), QStringLiteral("aü"));

    // Parsing its own text again, and a failure after a success.
    ASSERT_TRUE(dom.parse(dom.data()));
    // The text just parsed was the document's own data, so the old text had to stay alive until
    // the new parse had taken it over.
    EXPECT_EQ(dom.root().at(0).toString(), QStringLiteral("Müller"));
    EXPECT_FALSE(dom.parse("[1,"));
    // A failed parse does not bring back the earlier document: both the root and the text are
    // gone, so a caller cannot take old values for the new ones.
    EXPECT_FALSE(dom.root().isValid());
    EXPECT_TRUE(dom.data().isEmpty());
}

// json is a complete string token with its quotes and escapes, since it is used both as a whole
// document and as the name of a member. text is what it decodes to.
struct StringCase {
    const char* json;
    QString text;
};

TEST(JsonDom, DecodesAndComparesStrings)
{
    const StringCase cases[] = {
        {R"("")", QString()},
        {R"("plain")", QStringLiteral("plain")},
        {R"("a longer text of plain ASCII beyond eight bytes")",
         QStringLiteral("a longer text of plain ASCII beyond eight bytes")},
        {"\"Müller & Söhne \\\"GbR\\\"\\n§ 15\"", QStringLiteral("Müller & Söhne \"GbR\"\n§ 15")},
        {R"("\"\\\/\b\f\n\r\t")", QStringLiteral("\"\\/\b\f\n\r\t")},
        {R"("\u00fc\u00DF und \u20ac")", QStringLiteral("üß und €")},
        {R"("a\u0000b")", QString(QLatin1String("a\0b", 3))},
        {R"("\ud83d\ude00!")", QString::fromUtf8("\xF0\x9F\x98\x80!")},
        {"\"\xF0\x9F\x98\x80 ok\"", QString::fromUtf8("\xF0\x9F\x98\x80 ok")},
        {"\"Stra\xC3\x9F" "e \\u00e4\xE2\x82\xAC\"", QString::fromUtf8("Stra\xC3\x9F" "e \xC3\xA4\xE2\x82\xAC")},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.json);
        JsonDom dom;
        const JsonRef s = parsed(dom, c.json);
        ASSERT_TRUE(s.isString());
        EXPECT_EQ(s.toString(), c.text);
        EXPECT_TRUE(s.equals(c.text));
        // One character too many at the end, one too many in front and one too few: equals has to
        // compare the whole text and not stop at the end of the shorter side.
        EXPECT_FALSE(s.equals(c.text + QLatin1Char('x')));
        EXPECT_FALSE(s.equals(QLatin1Char('x') + c.text));
        if (!c.text.isEmpty()) {
            EXPECT_FALSE(s.equals(c.text.chopped(1)));
        }
        // QLatin1String can hold characters below 0x100 only. The text with the euro sign, U+20AC,
        // and those with a character outside the BMP skip the comparison; the umlauts take part.
        bool latin1 = true;
        for (QChar ch : c.text)
            latin1 = latin1 && ch.unicode() < 0x100;
        if (latin1) {
            // (with the size given, as the text may hold a NUL)
            const QByteArray l = c.text.toLatin1() + 'x';
            // The buffer carries one extra x. For "plain" it has 6 bytes, so the sizes 5, 6 and 4
            // stand for the text itself, one character more and one less. For the empty text the
            // last would be -1, hence the check around it.
            EXPECT_TRUE(s.equals(QLatin1String(l.constData(), l.size() - 1)));
            EXPECT_FALSE(s.equals(QLatin1String(l.constData(), l.size())));
            if (l.size() > 1) {
                EXPECT_FALSE(s.equals(QLatin1String(l.constData(), l.size() - 2)));
            }
        }
        // The same text as a member name.
        const QByteArray obj = QByteArray("{\"x\": 0, ") + c.json + ": 1}";
        // "x" with the value 0 stands before the member sought, so the 1 shows that the lookup
        // passed over it. The parse reuses the document, and s is not used any more from here on.
        EXPECT_EQ(parsed(dom, obj).find(c.text).toInt64(), 1);
    }

    // UTF-8 bytes are characters, not Latin-1 bytes.
    JsonDom dom;
    const JsonRef u = parsed(dom, "\"\xC3\xBC\"");
    // Read as Latin-1 the two bytes C3 BC are two characters, while the string holds the single
    // character U+00FC, which in Latin-1 is the byte FC.
    EXPECT_FALSE(u.equals(QLatin1String("\xC3\xBC")));
    EXPECT_TRUE(u.equals(QLatin1String("\xFC")));
    // A lone surrogate in the name sought matches nothing.
    EXPECT_FALSE(parsed(dom, R"("\ud83d\ude00")").equals(QString(QChar(0xd83d)) + QChar(0xde00) + QChar(0xd800)));
}

// integer tells how the number is written, without fraction and exponent, and not whether its
// value is whole: 1e3 has false there and still gives 1000 from toInt64. Where exact is false,
// whole is 0, the result of a failed conversion.
struct NumberCase {
    const char* json;
    bool integer;
    bool exact; // toInt64 succeeds
    qint64 whole;
    double value;
};

TEST(JsonDom, ReadsNumbersExactly)
{
    const qint64 maxI = std::numeric_limits<qint64>::max();
    const qint64 minI = std::numeric_limits<qint64>::min();
    const NumberCase cases[] = {
        {"0", true, true, 0, 0},
        {"-0", true, true, 0, -0.0},
        {"42", true, true, 42, 42},
        {"-17", true, true, -17, -17},
        {"9007199254740993", true, true, 9007199254740993LL, 9007199254740992.0},
        {"9223372036854775807", true, true, maxI, 9223372036854775807.0},
        {"-9223372036854775808", true, true, minI, -9223372036854775808.0},
        {"9223372036854775808", true, false, 0, 9223372036854775808.0},
        {"-9223372036854775809", true, false, 0, -9223372036854775809.0},
        {"123456789012345678901234567890", true, false, 0, 1.2345678901234568e29},
        {"1.5", false, false, 0, 1.5},
        {"0.1", false, false, 0, 0.1},
        {"-1.25e-2", false, false, 0, -0.0125},
        {"1e3", false, true, 1000, 1000},
        {"2.5E+2", false, true, 250, 250},
        {"1E-400", false, true, 0, 0},
        {"0.000e999999999999", false, true, 0, 0},
        {"1.7976931348623157e308", false, false, 0, DBL_MAX},
        {"4.9e-324", false, false, 0, 4.9e-324},
        {"1e15", false, true, 1000000000000000LL, 1e15},
        {"9007199254740993.0", false, false, 0, 9007199254740992.0},
        {"1e19", false, false, 0, 1e19},
    };
    for (const NumberCase& c : cases) {
        // A bare number ends where the text ends, one in brackets at the ']', so both ways of
        // finding its last digit are used.
        for (const QByteArray& text : {QByteArray(c.json), "[" + QByteArray(c.json) + "]"}) {
            SCOPED_TRACE(text.constData());
            JsonDom dom;
            JsonRef n = parsed(dom, text);
            if (n.isArray())
                n = n.at(0);
            ASSERT_TRUE(n.isNumber());
            EXPECT_EQ(n.isInteger(), c.integer);
            // Set to the opposite of what is expected, so that a toInt64 which leaves ok alone is
            // noticed.
            bool ok = !c.exact;
            EXPECT_EQ(n.toInt64(&ok), c.whole);
            EXPECT_EQ(ok, c.exact);
            EXPECT_EQ(n.toDouble(), c.value);
            // -0.0 and 0.0 compare as equal, so the line above cannot tell them apart. The sign of
            // "-0" shows up here alone.
            EXPECT_EQ(std::signbit(n.toDouble()), std::signbit(c.value));
        }
    }
}

// json is a QByteArray because some texts contain a NUL byte and need their size given. offset
// counts bytes from 0, and what is a part of the message, not all of it.
struct BadCase {
    QByteArray json;
    qint64 offset;
    const char* what;
};

TEST(JsonDom, RefusesAnythingButStrictJson)
{
    // The offset names the byte that breaks the rule: for a trailing comma the closing bracket, so
    // "[1, \n ]" gives 6; for an escape its backslash; for broken UTF-8 the first byte of the
    // sequence; for a number out of range its first character. Where the text just stops, it is
    // the length of the text.
    const BadCase cases[] = {
        {"", 0, "unexpected end of input"},
        {" \n ", 3, "unexpected end of input"},
        {"[1", 2, "unexpected end of input"},
        {"{", 1, "unexpected end of input"},
        {"{\"a\"", 4, "unexpected end of input"},
        {"{\"a\":1", 6, "unexpected end of input"},
        {"nul", 3, "unexpected end of input"},
        {"[1,]", 3, "trailing comma"},
        {"[1, \n ]", 6, "trailing comma"},
        {"{\"a\":1,}", 7, "trailing comma"},
        {"[,1]", 1, "expected a value"},
        {"[1 2]", 3, "expected ',' or ']'"},
        {"[1}", 2, "expected ',' or ']'"},
        {"{\"a\":1]", 6, "expected ',' or '}'"},
        {"{\"a\" 1}", 5, "expected ':'"},
        {"{a:1}", 1, "member name"},
        {"{'a':1}", 1, "member name"},
        {"['a']", 1, "double quotes"},
        {"[1, /* c */ 2]", 4, "comments"},
        {"{// c\n}", 1, "comments"},
        {"[1]x", 3, "unexpected text after"},
        {"{} {}", 3, "unexpected text after"},
        {"\xEF\xBB\xBF{}", 0, "expected a value"},
        {QByteArray("[\0]", 3), 1, "expected a value"},
        // numbers
        {"[01]", 2, "leading zeros"},
        {"-01", 2, "leading zeros"},
        {"[-]", 2, "expected a digit"},
        {"-", 1, "unexpected end of input"},
        {"[1.]", 3, "expected a digit"},
        {"[1.e5]", 3, "expected a digit"},
        {"[1e]", 3, "expected a digit"},
        {"[1e+]", 4, "expected a digit"},
        {"[.5]", 1, "expected a value"},
        {"[+1]", 1, "expected a value"},
        {"[0x10]", 2, "expected ',' or ']'"},
        {"NaN", 0, "expected a value"},
        {"[Infinity]", 1, "expected a value"},
        {"[-Infinity]", 2, "expected a digit"},
        {"[1, 1e400]", 4, "out of range"},
        {"[-123.5e307]", 1, "out of range"},
        {"[tru]", 4, "invalid literal"},
        {"[nulL]", 4, "invalid literal"},
        {"[True]", 1, "expected a value"},
        // strings
        {"\"abc", 4, "unterminated string"},
        {"\"a\\", 3, "unterminated string"},
        {"[\"a\tb\"]", 3, "control character"},
        {"\"a\nb\"", 2, "control character"},
        {QByteArray("\"a\0b\"", 5), 2, "control character"},
        {"\"0123456789abcdef\x1f\"", 17, "control character"},
        {"\"\\x\"", 1, "invalid escape"},
        {"\"ab\\'\"", 3, "invalid escape"},
        {"\"\\U0041\"", 1, "invalid escape"},
        {"\"\\u12G4\"", 1, "invalid \\u escape"},
        {"\"\\u12\"", 1, "invalid \\u escape"},
        {"\"x\\ud800\"", 2, "unpaired surrogate"},
        {"\"\\ud800\\u0041\"", 1, "unpaired surrogate"},
        {"\"\\ud800\\n\"", 1, "unpaired surrogate"},
        {"\"\\udc00\\ud800\"", 1, "unpaired surrogate"},
        {"\"\xC0\x80\"", 1, "invalid UTF-8"},
        {"\"\xC1\xBF\"", 1, "invalid UTF-8"},
        {"\"\xE0\x80\x80\"", 1, "invalid UTF-8"},
        {"\"\xED\xA0\x80\"", 1, "invalid UTF-8"},
        {"\"\xF0\x80\x80\x80\"", 1, "invalid UTF-8"},
        {"\"\xF4\x90\x80\x80\"", 1, "invalid UTF-8"},
        {"\"\xF5\x80\x80\x80\"", 1, "invalid UTF-8"},
        {"\"ab\x80\"", 3, "invalid UTF-8"},
        {"\"abcdefghij\xFF\"", 11, "invalid UTF-8"},
        {"\"\xC3\"", 1, "invalid UTF-8"},
        {"\"\xE2\x82\"", 1, "invalid UTF-8"},
        {"\"\xE2\x82", 1, "invalid UTF-8"},
        {"\"\xC3\xBC\xC3(\"", 3, "invalid UTF-8"},
        // inside objects in arrays, which a deferring parse only checks
        {"[{\"a\": [1,]}]", 10, "trailing comma"},
        {"[{}, {\"a\": tru}]", 14, "invalid literal"},
        {"[{\"a\": [{\"b\": \"\\q\"}]}]", 15, "invalid escape"},
        {"[{\"a\": 1} {}]", 10, "expected ',' or ']'"},
        {"[{\"a\": 1", 8, "unexpected end of input"},
    };
    // Every text goes through both kinds of parse with the same expectations. The deferring one
    // leaves objects in arrays unread but still has to check them, with the same place and
    // message.
    for (const BadCase& c : cases)
        for (const bool deferring : {false, true}) {
            SCOPED_TRACE(c.json.toStdString() + (deferring ? " (deferring)" : ""));
            JsonDom dom;
            QString error;
            qint64 offset = -1;
            EXPECT_FALSE(deferring ? dom.parseDeferring(c.json, &error, &offset) : dom.parse(c.json, &error, &offset));
            EXPECT_EQ(offset, c.offset);
            EXPECT_TRUE(error.contains(QLatin1String(c.what))) << error.toStdString();
            EXPECT_FALSE(dom.root().isValid());
        }
    // Without places to report to.
    JsonDom dom;
    // The text fails on purpose: this is the path on which message and offset would be written,
    // here with neither pointer given.
    EXPECT_FALSE(dom.parse("[1,]"));
}

TEST(JsonDom, LimitsNesting)
{
    const int limit = JsonDom::kMaxDepth;
    JsonDom dom;
    const QByteArray deepest = QByteArray(limit, '[') + QByteArray(limit, ']');
    JsonRef r = parsed(dom, deepest);
    // Starts at 1 because r is already the outermost array: limit - 1 steps lead to the innermost,
    // which is empty.
    for (int i = 1; i < limit; ++i)
        r = r.at(0);
    EXPECT_TRUE(r.isArray());
    EXPECT_EQ(r.size(), 0);
    // The conversion to a Qt value has to manage the full depth as well. The outermost array holds
    // one element, the next array.
    EXPECT_EQ(dom.root().toQJsonValue().toArray().size(), 1);

    QByteArray objects;
    for (int i = 0; i < limit; ++i)
        objects += "{\"a\":";
    objects += "1" + QByteArray(limit, '}');
    EXPECT_TRUE(parsed(dom, objects).isObject());

    // The brackets at 0 to limit - 1 are allowed, so the first one too many stands at the byte
    // limit, be it '[' or '{'. The million unclosed brackets have to be refused there too, for
    // their nesting and not for the missing end.
    for (const QByteArray& tooDeep : {QByteArray(limit + 1, '[') + QByteArray(limit + 1, ']'),
                                      QByteArray(limit, '[') + "{}" + QByteArray(limit, ']'),
                                      QByteArray(1000000, '[')}) {
        QString error;
        qint64 offset = 0;
        EXPECT_FALSE(dom.parse(tooDeep, &error, &offset));
        EXPECT_EQ(offset, limit);
        EXPECT_TRUE(error.contains(QLatin1String("nesting"))) << error.toStdString();
    }
}

TEST(JsonDom, FindsTheFirstNameThatRepeatsAnEarlierOne)
{
    // Pairwise for few names, through a set for many; escaped names decoded.
    QByteArray many = "{";
    // Makes the names n0 to n39 and leaves the object open, so that each case can add a member,
    // which then has index 40, or just close it.
    for (int i = 0; i < 40; ++i)
        many += QByteArray(i ? "," : "") + "\"n" + QByteArray::number(i) + "\": 0";
    const struct {
        QByteArray text;
        int repeated;
    } cases[] = {
        {"{}", -1},
        {R"({"a": 1})", -1},
        {R"({"a": 1, "b": 2, "a": 3})", 2},
        {R"({"a": 1, "\u0061": 2})", 1},
        {R"({"\u00fc": 1, "ü": 2})", 1},
        {R"({"ab": 1, "a": 2, "b": 3})", -1},
        {"[1, 1]", -1},
        {many + "}", -1},
        {many + R"(, "n17": 1})", 40},
        {many + R"(, "n\u0033\u0039": 1})", 40},
    };
    for (const auto& c : cases) {
        JsonDom dom;
        EXPECT_EQ(parsed(dom, c.text).firstRepeatedKey(), c.repeated) << c.text.constData();
    }
}

TEST(JsonDom, DefersTheObjectsInArraysUntilEachIsAskedFor)
{
    // Objects in arrays within each other, beside objects that are members
    // and other values.
    const QByteArray text = R"({"top": {"x": 1}, "list": [{"a": [{"b": 1}, {"b": [2, {"c": "\u00fc"}]}],
        "d": {"e": []}}, 7, [{"f": null}], {}], "n": 2})";
    JsonDom whole;
    const JsonRef full = parsed(whole, text);
    JsonDom dom;
    QString error;
    qint64 offset = 0;
    ASSERT_TRUE(dom.parseDeferring(text, &error, &offset));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(offset, -1);
    const JsonRef r = dom.root();
    ASSERT_TRUE(r.isObject());
    EXPECT_EQ(r.find(QLatin1String("top")).find(QLatin1String("x")).toInt64(), 1);
    const JsonRef list = r.find(QLatin1String("list"));
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list.at(0).isDeferred());
    // A deferred object does not pass for an object: isObject is false and size is 0 although it
    // has two members. Code that walks a deferring parse has to ask isDeferred first, or it would
    // take the entry for empty.
    EXPECT_FALSE(list.at(0).isObject());
    EXPECT_EQ(list.at(0).size(), 0);
    EXPECT_EQ(list.at(1).toInt64(), 7);
    EXPECT_TRUE(list.at(2).isArray());
    EXPECT_TRUE(list.at(2).at(0).isDeferred());
    EXPECT_TRUE(list.at(3).isDeferred());
    EXPECT_EQ(r.find(QLatin1String("n")).toInt64(), 2);

    // Read one at a time: each as the whole parse has it, the objects in its
    // arrays deferred again.
    JsonDom teil;
    ASSERT_TRUE(teil.parseDeferred(list.at(0)));
    const JsonRef a = teil.root().find(QLatin1String("a"));
    // Being a member and not an array element, "d" comes parsed along with the object around it.
    EXPECT_TRUE(teil.root().find(QLatin1String("d")).isObject());
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.at(0).isDeferred());
    EXPECT_TRUE(a.at(1).isDeferred());
    JsonDom tiefer;
    ASSERT_TRUE(tiefer.parseDeferred(a.at(1)));
    EXPECT_EQ(tiefer.root().find(QLatin1String("b")).at(0).toInt64(), 2);
    EXPECT_TRUE(tiefer.root().find(QLatin1String("b")).at(1).isDeferred());
    // A Qt JSON value reads what is deferred: the same as of the whole parse.
    const JsonRef fullA = full.find(QLatin1String("list")).at(0).find(QLatin1String("a"));
    EXPECT_EQ(tiefer.root().toQJsonValue(), fullA.at(1).toQJsonValue());
    EXPECT_EQ(teil.root().toQJsonValue(), full.find(QLatin1String("list")).at(0).toQJsonValue());
    EXPECT_EQ(r.toQJsonValue(), full.toQJsonValue());

    // One document reads the next object over the last; the first document
    // may go, the parts share the text.
    ASSERT_TRUE(teil.parseDeferred(list.at(3)));
    EXPECT_TRUE(teil.root().isObject());
    EXPECT_EQ(teil.root().size(), 0);
    ASSERT_TRUE(teil.parseDeferred(list.at(2).at(0)));
    EXPECT_TRUE(teil.root().find(QLatin1String("f")).isNull());
    dom.clear();
    // ... and a document reads a value of its own.
    ASSERT_TRUE(tiefer.parseDeferred(tiefer.root().find(QLatin1String("b")).at(1)));
    EXPECT_EQ(tiefer.root().find(QLatin1String("c")).toString(), QStringLiteral("ü"));

    // Only a deferred object is read so; the document stays as it was.
    EXPECT_FALSE(tiefer.parseDeferred(tiefer.root()));
    EXPECT_FALSE(tiefer.parseDeferred(JsonRef()));
    EXPECT_EQ(tiefer.root().find(QLatin1String("c")).toString(), QStringLiteral("ü"));
    // A plain parse defers nothing.
    EXPECT_TRUE(full.find(QLatin1String("list")).at(0).isObject());
}

TEST(JsonDom, ReadsDeferredObjectsAgainFromTheirSourceOnceTheTextIsDropped)
{
    const QByteArray text = R"({"n": "kopf", "list": [{"a": [{"b": "tief"}], "c": 1}, {"d": [2]}], "z": true})";
    JsonDom dom;
    ASSERT_TRUE(dom.parseDeferring(text));
    // The pieces asked for: each object's own text, never the whole.
    QByteArray source = text;
    // The ranges asked of the source, as first byte and the byte after the last.
    std::vector<std::pair<quint32, quint32>> asked;
    // The callback holds source and asked by reference. It is called later, when a deferred object
    // is read, so changes made to source further down decide what those reads get.
    ASSERT_TRUE(dom.dropText([&](quint32 begin, quint32 end, char* into) {
        asked.emplace_back(begin, end);
        if (end > quint32(source.size()))
            return false;
        std::memcpy(into, source.constData() + begin, end - begin);
        return true;
    }));
    const JsonRef r = dom.root();
    EXPECT_EQ(r.find(QLatin1String("n")).toString(), QStringLiteral("kopf"));
    EXPECT_TRUE(r.find(QLatin1String("z")).toBool());
    const JsonRef list = r.find(QLatin1String("list"));
    ASSERT_EQ(list.size(), 2);
    // The document's own values were cut out of the text still held.
    EXPECT_TRUE(asked.empty());
    JsonDom teil;
    ASSERT_TRUE(teil.parseDeferred(list.at(0)));
    EXPECT_EQ(teil.root().find(QLatin1String("c")).toInt64(), 1);
    // The first object's text around the one inside it, in two pieces.
    const quint32 first = quint32(text.indexOf("{\"a\"")), inner = quint32(text.indexOf("{\"b\""));
    // The inner object has 13 bytes. With first = 23, inner = 30 and firstEnd = 53 the pieces are
    // 23 to 30 and 43 to 53; the bytes between them belong to the inner object and are fetched
    // when that one is read.
    const quint32 innerEnd = inner + quint32(qstrlen(R"({"b": "tief"})"));
    const quint32 firstEnd = quint32(text.indexOf(", {\"d\""));
    EXPECT_EQ(asked, (std::vector<std::pair<quint32, quint32>>{{first, inner}, {innerEnd, firstEnd}}));
    JsonDom tiefer;
    ASSERT_TRUE(tiefer.parseDeferred(teil.root().find(QLatin1String("a")).at(0)));
    EXPECT_EQ(tiefer.root().find(QLatin1String("b")).toString(), QStringLiteral("tief"));
    EXPECT_EQ(asked.back(), std::make_pair(inner, innerEnd));
    const int second = text.indexOf("{\"d\"");
    // A source that fails leaves the document as it was; one that no longer
    // holds the text checked gives an empty document.
    source.clear();
    EXPECT_FALSE(teil.parseDeferred(list.at(1)));
    EXPECT_EQ(teil.root().find(QLatin1String("c")).toInt64(), 1);
    source = text;
    // Replaces two bytes by two, so the ranges still fit, but the member name has lost its opening
    // quote. The source delivers, the parse fails, and the document ends up empty.
    source.replace(second, 2, "{x");
    EXPECT_FALSE(teil.parseDeferred(list.at(1)));
    EXPECT_FALSE(teil.root().isValid());
    source = text;
    // The handle list.at(1) has outlived both failures: once the source gives the right bytes
    // again, the same object can be read.
    ASSERT_TRUE(teil.parseDeferred(list.at(1)));
    EXPECT_EQ(teil.root().find(QLatin1String("d")).at(0).toInt64(), 2);
    // Only once, and only after a deferring parse.
    EXPECT_FALSE(dom.dropText([](quint32, quint32, char*) { return true; }));
    JsonDom plain;
    ASSERT_TRUE(plain.parse(text));
    EXPECT_FALSE(plain.dropText([](quint32, quint32, char*) { return true; }));
}

TEST(JsonDom, ConvertsPartsToQtJson)
{
    const QByteArray table = R"({"rows": [[1, "Anna", "33.33"], [2, null, true], []],
                                 "n": -1.5, "u": "\u00fc\ud83d\ude00", "o": {"a": {}}})";
    JsonDom dom;
    // The 0 in front puts the table at index 1, so a part from the middle of a document is
    // converted, not its root. Index 2 lies beyond the end and becomes an undefined Qt value, not
    // a null.
    const JsonRef r = parsed(dom, "[0, " + table + "]");
    EXPECT_EQ(r.at(1).toQJsonValue(), QJsonValue(QJsonDocument::fromJson(table).object()));
    EXPECT_EQ(r.at(0).toQJsonValue(), QJsonValue(0));
    EXPECT_TRUE(r.at(2).toQJsonValue().isUndefined());
}

} // namespace

#pragma once
// A strict JSON reader for large case files: the whole text is parsed once
// into a flat table of nodes that point back into the text, so walking the
// document costs no allocation per value. Strings are decoded only when
// asked for, and compared with names without decoding at all.

#include "kernix_export.h"

#include <QByteArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class JsonDom;

/// Appends one byte of a string's UTF-8 to the JSON text `out` (a
/// std::string or a QByteArray), escaped as JSON wants it: quotes,
/// backslashes and control characters; every other byte as it is.
template <class Text>
void appendJsonStringByte(Text& out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            const char esc[7] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf], 0};
            out += esc;
        } else {
            out += char(c);
        }
    }
}

/// One value of a parsed document: the document and the index of the value.
/// Cheap to copy. Valid as long as its document lives and is not parsed
/// again. A missing value (a member that is not there, an index out of
/// range, a default-constructed handle) has the type Undefined and answers
/// every question with false, 0, empty or another Undefined value, so look-
/// ups can be chained.
class KERNIX_EXPORT JsonRef {
public:
    /// Deferred: an object that JsonDom::parseDeferring checked and left
    /// unparsed; JsonDom::parseDeferred reads it.
    enum Type : quint8 { Undefined, Null, Bool, Number, String, Array, Object, Deferred };

    JsonRef() = default;

    Type type() const;
    bool isValid() const { return m_dom != nullptr; }
    bool isNull() const { return type() == Null; }
    bool isBool() const { return type() == Bool; }
    bool isNumber() const { return type() == Number; }
    /// A number written without fraction and exponent (whatever its size).
    bool isInteger() const;
    bool isString() const { return type() == String; }
    bool isArray() const { return type() == Array; }
    bool isObject() const { return type() == Object; }
    bool isDeferred() const { return type() == Deferred; }

    bool toBool(bool defaultValue = false) const;
    /// The number, correctly rounded; `defaultValue` for anything else.
    double toDouble(double defaultValue = 0) const;
    /// The number as a whole number: exact for integers written within the
    /// 64-bit range (also beyond 2^53), and for numbers written otherwise
    /// (1e3, 5.0) whose value is whole and below 2^53 in magnitude.
    /// Fractions, integers beyond 64 bits, other numbers from 2^53 on and
    /// values that are no number give 0 with `*ok` false.
    qint64 toInt64(bool* ok = nullptr) const;
    /// The decoded string; a null QString for anything else.
    QString toString() const;

    /// The bytes of a string written without escapes and without bytes
    /// beyond ASCII (amounts, dates, most names): true with the text in place.
    bool asciiText(const char** text, int* length) const;
    /// Whether this is a string equal to `s`; allocates nothing.
    bool equals(QLatin1String s) const;
    bool equals(const QString& s) const;

    /// Elements of an array, members of an object, 0 for anything else.
    int size() const;
    /// Element `i` of an array.
    JsonRef at(int i) const;
    /// Name (a string value) and value of member `i` of an object, in the
    /// order written.
    JsonRef key(int i) const;
    JsonRef value(int i) const;
    /// The first member of an object with the name `name`.
    JsonRef find(QLatin1String name) const;
    JsonRef find(const QString& name) const;
    /// The first member of an object whose name an earlier member already
    /// has (names compared as decoded text), or -1 when every name is unique
    /// or this is no object.
    int firstRepeatedKey() const;

    /// The value and everything below it as a Qt JSON value (Undefined for
    /// a missing value, a deferred object read first); meant for small parts
    /// such as a table.
    QJsonValue toQJsonValue() const;

private:
    friend class JsonDom;
    JsonRef(const JsonDom* dom, quint32 index) : m_dom(dom), m_index(index) {}

    const JsonDom* m_dom = nullptr;
    quint32 m_index = 0;
};

/// A parsed JSON text (RFC 8259, nothing more lenient): no comments, no
/// trailing commas, no single quotes, no NaN or Infinity, no leading zeros,
/// no control characters or invalid escapes in strings, valid UTF-8 only,
/// nothing after the top value, at most `kMaxDepth` nested arrays and
/// objects. Lone surrogates in \u escapes are refused as well, since they
/// stand for no character.
class KERNIX_EXPORT JsonDom {
public:
    static constexpr int kMaxDepth = 512;

    JsonDom() = default;
    JsonDom(const JsonDom&) = delete;
    JsonDom& operator=(const JsonDom&) = delete;

    /// Parses `data`, replacing what was parsed before. The document keeps a
    /// shared copy of `data` (for bytes from QByteArray::fromRawData those
    /// bytes must outlive the document). On an error the document is empty,
    /// `error` says what is wrong and `errorOffset` is the byte offset at
    /// which the text stops being valid JSON (the size of the text when it
    /// ends too early; the backslash for a faulty escape; the first byte of
    /// an invalid UTF-8 sequence; the first character of a number that is
    /// out of range).
    bool parse(const QByteArray& data, QString* error = nullptr, qint64* errorOffset = nullptr);
    /// The same, except that every object that is an element of an array is
    /// checked as strictly but left unparsed: it is a Deferred value, and
    /// parseDeferred reads it when it is needed. A large document then never
    /// sits in memory as nodes as a whole, only the part being worked on.
    bool parseDeferring(const QByteArray& data, QString* error = nullptr, qint64* errorOffset = nullptr);
    /// Reads the deferred object `v` (of this or another document) into this
    /// document, replacing what was parsed before; the objects in arrays
    /// beneath it are deferred again. The document keeps a copy of the
    /// object's text without them, and `v`'s document need not outlive it.
    /// The text was checked when the whole was parsed, so this fails only
    /// for a value that is not a deferred one, or when the text cannot be
    /// read again or is no longer what was checked (see `dropText`); then
    /// this document is left as it was or empty. The memory of the nodes is
    /// kept for the next object, so one document can read a long array's
    /// objects one after another.
    bool parseDeferred(JsonRef v);

    /// Gives `read(begin, end, into)` the bytes [begin, end) of the whole
    /// text, as `into` must receive them; false when it cannot.
    using TextReader = std::function<bool(quint32 begin, quint32 end, char* into)>;
    /// After parseDeferring: keeps of the text only what this document's own
    /// values take and lets the rest go; the deferred objects (of this
    /// document and of those that read them) are read with `read` from then
    /// on, e.g. from the file the text came from. Values found before are
    /// no longer valid. False for a document not parsed so.
    bool dropText(TextReader read);

    /// The top value; Undefined while nothing has been parsed.
    JsonRef root() const;
    /// Forgets the document and gives back its memory.
    void clear();
    /// The parsed text.
    const QByteArray& data() const { return m_data; }

private:
    friend class JsonRef;
    class Parser;

    enum : quint8 {
        // strings
        kEscaped = 1, // contains backslash escapes
        kAscii = 2,   // no byte beyond ASCII
        // numbers
        kIntLiteral = 1, // written without fraction and exponent
        kInt64 = 2,      // held exactly in `i`, else in `d`
        // booleans
        kTrue = 1,
    };
    struct Span {
        quint32 first; // strings: offset into the text; containers: first child node
        quint32 count; // strings: bytes; arrays: elements; objects: members
    };
    // Children of a container are stored one after another (an object's as
    // name, value, name, value ...), before the container itself.
    struct Node {
        union {
            qint64 i;
            double d;
            Span s;
        } u;
        JsonRef::Type type;
        quint8 flags;
    };

    // Where a deferred object's text begins and ends (byte offsets).
    struct Range {
        quint32 begin;
        quint32 end;
    };
    using Ranges = std::vector<Range>;
    // A deferred object cut out of a document's text: "{}" at `at` stands for
    // the object [begin, end) of the whole text.
    struct Cut {
        quint32 at;
        quint32 begin;
        quint32 end;
    };
    // Where the text of deferred objects comes from: the whole text, or a
    // reader of its pieces.
    struct Source {
        QByteArray whole;
        TextReader read;
    };

    const Node& node(quint32 i) const { return m_nodes[i]; }
    const char* text(const Node& n) const { return m_data.constData() + n.u.s.first; }
    bool run(const QByteArray& text, const std::vector<Cut>& cuts, bool defer, QString* error, qint64* errorOffset);
    static bool cutOut(const Source& source, const Ranges* deferred, Range r, QByteArray* text, std::vector<Cut>* cuts);

    QByteArray m_data;
    std::vector<Node> m_nodes;
    // Every object deferred anywhere in the text, ordered by their
    // beginnings (shared by the documents that read parts of the text).
    std::shared_ptr<const Ranges> m_deferred;
    std::shared_ptr<const Source> m_source;
    // The parser's stack of finished values, kept for the next parse.
    std::vector<Node> m_work;
};

inline JsonRef::Type JsonRef::type() const
{
    return m_dom ? m_dom->node(m_index).type : Undefined;
}

inline bool JsonRef::isInteger() const
{
    return isNumber() && (m_dom->node(m_index).flags & JsonDom::kIntLiteral);
}

inline bool JsonRef::toBool(bool defaultValue) const
{
    return isBool() ? (m_dom->node(m_index).flags & JsonDom::kTrue) != 0 : defaultValue;
}

inline double JsonRef::toDouble(double defaultValue) const
{
    if (!isNumber())
        return defaultValue;
    const JsonDom::Node& n = m_dom->node(m_index);
    return (n.flags & JsonDom::kInt64) ? double(n.u.i) : n.u.d;
}

inline int JsonRef::size() const
{
    const Type t = type();
    return t == Array || t == Object ? int(m_dom->node(m_index).u.s.count) : 0;
}

inline JsonRef JsonRef::at(int i) const
{
    if (!isArray())
        return JsonRef();
    const JsonDom::Span& s = m_dom->node(m_index).u.s;
    return i >= 0 && quint32(i) < s.count ? JsonRef(m_dom, s.first + quint32(i)) : JsonRef();
}

inline JsonRef JsonRef::key(int i) const
{
    if (!isObject())
        return JsonRef();
    const JsonDom::Span& s = m_dom->node(m_index).u.s;
    return i >= 0 && quint32(i) < s.count ? JsonRef(m_dom, s.first + 2 * quint32(i)) : JsonRef();
}

inline JsonRef JsonRef::value(int i) const
{
    if (!isObject())
        return JsonRef();
    const JsonDom::Span& s = m_dom->node(m_index).u.s;
    return i >= 0 && quint32(i) < s.count ? JsonRef(m_dom, s.first + 2 * quint32(i) + 1) : JsonRef();
}

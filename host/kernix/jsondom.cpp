#include "jsondom.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <list>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes a string may hold as they are: printable ASCII except '"' and '\'.
struct PlainTable {
    bool plain[256];
    constexpr PlainTable() : plain()
    {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainTable kPlain;

inline bool isWs(uchar c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
inline bool isDigit(uchar c) { return c >= '0' && c <= '9'; }

inline int hexValue(uchar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four hex digits at p, or -1.
inline int hex4(const uchar* p)
{
    const int a = hexValue(p[0]), b = hexValue(p[1]), c = hexValue(p[2]), d = hexValue(p[3]);
    return (a | b | c | d) < 0 ? -1 : (a << 12) | (b << 8) | (c << 4) | d;
}

inline bool isHighSurrogate(int u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool isLowSurrogate(int u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The next character of a string that the parser has checked: escapes
// resolved, UTF-8 decoded. Advances p.
char32_t nextChar(const uchar*& p)
{
    const uchar c = *p;
    if (c == '\\') {
        const uchar e = p[1];
        p += 2;
        switch (e) {
        case 'b': return 0x08;
        case 'f': return 0x0c;
        case 'n': return 0x0a;
        case 'r': return 0x0d;
        case 't': return 0x09;
        case 'u': {
            const int u = hex4(p);
            p += 4;
            if (!isHighSurrogate(u))
                return char32_t(u);
            const int lo = hex4(p + 2);
            p += 6;
            return char32_t(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        }
        default: return e; // '"', '\\', '/'
        }
    }
    if (c < 0x80) {
        ++p;
        return c;
    }
    if (c < 0xE0) {
        const char32_t r = (char32_t(c & 0x1f) << 6) | (p[1] & 0x3f);
        p += 2;
        return r;
    }
    if (c < 0xF0) {
        const char32_t r = (char32_t(c & 0x0f) << 12) | (char32_t(p[1] & 0x3f) << 6) | (p[2] & 0x3f);
        p += 3;
        return r;
    }
    const char32_t r = (char32_t(c & 0x07) << 18) | (char32_t(p[1] & 0x3f) << 12) | (char32_t(p[2] & 0x3f) << 6)
        | (p[3] & 0x3f);
    p += 4;
    return r;
}

// The next character of a QString, surrogate pairs joined; a lone surrogate
// comes back as it is (and so never equals a character of a parsed text).
inline char32_t nextChar(const QChar*& p, const QChar* end)
{
    const ushort u = p->unicode();
    ++p;
    if (QChar::isHighSurrogate(u) && p != end && p->isLowSurrogate()) {
        const char32_t r = QChar::surrogateToUcs4(u, p->unicode());
        ++p;
        return r;
    }
    return u;
}

} // namespace

// ---------------------------------------------------------------------------

class JsonDom::Parser {
public:
    Parser(const QByteArray& data, std::vector<Node>& out, std::vector<Node>& stack)
        : m_begin(reinterpret_cast<const uchar*>(data.constData())),
          m_p(m_begin),
          m_end(m_begin + data.size()),
          m_out(out),
          m_stack(stack)
    {
    }

    /// Checks every object that is an element of an array without keeping
    /// its values, and notes its place in `ranges` (inner ones first).
    void deferInto(Ranges* ranges) { m_record = ranges; }
    /// Takes the places [from, to) (in the order of the text) for the
    /// deferred objects cut out there.
    void cutsAt(const Cut* from, const Cut* to)
    {
        m_skip = from;
        m_skipEnd = to;
    }

    bool run();

    const char* error = nullptr;
    qint64 errorOffset = 0;

private:
    struct Frame {
        bool object;
        bool deferred; // an object only checked, not kept
        quint32 base;  // first child on the value stack
        quint32 start; // offset of its opening bracket
    };

    const uchar* const m_begin;
    const uchar* m_p;
    const uchar* const m_end;
    std::vector<Node>& m_out;
    std::vector<Node>& m_stack; // finished values whose container is still open
    std::vector<Frame> m_frames;
    Ranges* m_record = nullptr;
    int m_deferring = 0; // open frames that are deferred objects
    const Cut* m_skip = nullptr;
    const Cut* m_skipEnd = nullptr;

    Node m_checkedOnly; // what a value inside a deferred object is written to

    // A new value on the stack, written in place; inside a deferred object
    // a value is only checked, and written nowhere.
    Node& push(JsonRef::Type type, quint8 flags)
    {
        if (m_deferring > 0)
            return m_checkedOnly;
        Node& n = m_stack.emplace_back();
        n.type = type;
        n.flags = flags;
        return n;
    }

    bool fail(const uchar* at, const char* what)
    {
        error = what;
        errorOffset = at - m_begin;
        return false;
    }
    bool failEnd() { return fail(m_end, "unexpected end of input"); }

    // (The scanning loops work on a local pointer: bytes read through an
    // unsigned char pointer might alias the member, which would make the
    // compiler store it on every step.)
    void skipWs()
    {
        const uchar* p = m_p;
        while (p != m_end) {
            const uchar c = *p;
            if (c == ' ') {
#if defined(__SSE2__)
                // Indentation: sixteen spaces at a time.
                if (m_end - p >= 16) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                    const unsigned other = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))) & 0xffffu;
                    if (other) {
                        p += __builtin_ctz(other);
                        continue;
                    }
                    p += 16;
                    continue;
                }
#endif
                ++p;
            } else if (c == '\n' || c == '\r' || c == '\t') {
                ++p;
            } else {
                break;
            }
        }
        m_p = p;
    }
    // The last character before p that is no white space is a comma.
    bool afterComma() const
    {
        const uchar* q = m_p;
        while (q != m_begin && isWs(q[-1]))
            --q;
        return q != m_begin && q[-1] == ',';
    }

    bool value(bool* opened);
    bool name();
    bool string();
    bool escape();
    bool utf8();
    bool number();
    bool literal(const char* word, int len, JsonRef::Type type, quint8 flags);
    bool failValue();
    void close();
};

bool JsonDom::Parser::run()
{
    m_frames.reserve(64);
    m_stack.clear();
    m_stack.reserve(4096);
    for (;;) {
        bool opened = false;
        if (!value(&opened))
            return false;
        if (opened)
            continue; // the first value or name of a new container is next
        // After a value: a separator, the end of its container or the end.
        for (;;) {
            skipWs();
            if (m_frames.empty()) {
                if (m_p != m_end)
                    return fail(m_p, "unexpected text after the JSON value");
                m_out.push_back(m_stack.back());
                return true;
            }
            if (m_p == m_end)
                return failEnd();
            const bool object = m_frames.back().object;
            if (*m_p == ',') {
                ++m_p;
                if (object && !name())
                    return false;
                break;
            }
            if (*m_p != (object ? '}' : ']'))
                return fail(m_p, object ? "expected ',' or '}'" : "expected ',' or ']'");
            ++m_p;
            close();
        }
    }
}

// One value at the current place. An array or object that is not empty is
// only opened (`*opened`); its contents follow in the main loop.
bool JsonDom::Parser::value(bool* opened)
{
    skipWs();
    if (m_p == m_end)
        return failEnd();
    switch (*m_p) {
    case '"': return string();
    case '{':
    case '[': {
        const bool object = *m_p == '{';
        const bool inArray = !m_frames.empty() && !m_frames.back().object;
        const quint32 at = quint32(m_p - m_begin);
        if (object && inArray && m_skip != m_skipEnd && m_skip->at == at) {
            // Checked when the whole text was read: only its place is kept.
            push(JsonRef::Deferred, 0).u.s = Span{m_skip->begin, m_skip->end - m_skip->begin};
            m_p += 2; // "{}"
            ++m_skip;
            return true;
        }
        if (m_frames.size() == size_t(kMaxDepth))
            return fail(m_p, "nesting deeper than 512 levels");
        const bool deferred = object && inArray && m_record;
        if (deferred)
            ++m_deferring;
        m_frames.push_back(Frame{object, deferred, quint32(m_stack.size()), at});
        ++m_p;
        skipWs();
        if (m_p != m_end && *m_p == (object ? '}' : ']')) {
            ++m_p;
            close();
            return true;
        }
        *opened = true;
        return !object || name();
    }
    case 't': return literal("true", 4, JsonRef::Bool, kTrue);
    case 'f': return literal("false", 5, JsonRef::Bool, 0);
    case 'n': return literal("null", 4, JsonRef::Null, 0);
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return number();
    default: return failValue();
    }
}

bool JsonDom::Parser::failValue()
{
    switch (*m_p) {
    case ']':
    case '}':
        if (afterComma())
            return fail(m_p, "trailing comma");
        break;
    case '\'': return fail(m_p, "strings must be in double quotes");
    case '/': return fail(m_p, "comments are not allowed");
    default: break;
    }
    return fail(m_p, "expected a value");
}

// A member name and its colon.
bool JsonDom::Parser::name()
{
    skipWs();
    if (m_p == m_end)
        return failEnd();
    if (*m_p != '"') {
        if (*m_p == '}' && afterComma())
            return fail(m_p, "trailing comma");
        if (*m_p == '/')
            return fail(m_p, "comments are not allowed");
        return fail(m_p, "expected a member name in double quotes");
    }
    if (!string())
        return false;
    skipWs();
    if (m_p == m_end)
        return failEnd();
    if (*m_p != ':')
        return fail(m_p, "expected ':' after the member name");
    ++m_p;
    return true;
}

bool JsonDom::Parser::string()
{
    const uchar* const start = ++m_p;
    const uchar* p = m_p;
    quint8 flags = kAscii;
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time up to the first '"', '\', control
        // character or byte beyond ASCII (the last two both compare below
        // 0x20 as signed bytes).
        while (m_end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
            const int mask = _mm_movemask_epi8(special);
            if (mask) {
                p += __builtin_ctz(unsigned(mask));
                break;
            }
            p += 16;
        }
#endif
        while (p != m_end && kPlain.plain[*p])
            ++p;
        if (p == m_end)
            return fail(m_end, "unterminated string");
        const uchar c = *p;
        if (c == '"')
            break;
        m_p = p;
        if (c == '\\') {
            flags |= kEscaped;
            if (!escape())
                return false;
        } else if (c < 0x20) {
            return fail(p, "control character in string");
        } else {
            flags &= ~kAscii;
            if (!utf8())
                return false;
        }
        p = m_p;
    }
    push(JsonRef::String, flags).u.s = Span{quint32(start - m_begin), quint32(p - start)};
    m_p = p + 1;
    return true;
}

bool JsonDom::Parser::escape()
{
    const uchar* const at = m_p;
    if (m_end - m_p < 2)
        return fail(m_end, "unterminated string");
    switch (m_p[1]) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't': m_p += 2; return true;
    case 'u': break;
    default: return fail(at, "invalid escape");
    }
    const int u = m_end - m_p >= 6 ? hex4(m_p + 2) : -1;
    if (u < 0)
        return fail(at, "invalid \\u escape");
    m_p += 6;
    if (isLowSurrogate(u))
        return fail(at, "unpaired surrogate in \\u escape");
    if (isHighSurrogate(u)) {
        const int lo = m_end - m_p >= 6 && m_p[0] == '\\' && m_p[1] == 'u' ? hex4(m_p + 2) : -1;
        if (!isLowSurrogate(lo))
            return fail(at, "unpaired surrogate in \\u escape");
        m_p += 6;
    }
    return true;
}

// One multi-byte UTF-8 sequence: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool JsonDom::Parser::utf8()
{
    const uchar c = *m_p;
    int more;
    uchar lo = 0x80, hi = 0xbf; // range of the second byte
    if (c < 0xc2) {
        return fail(m_p, "invalid UTF-8 in string");
    } else if (c < 0xe0) {
        more = 1;
    } else if (c < 0xf0) {
        more = 2;
        if (c == 0xe0)
            lo = 0xa0;
        else if (c == 0xed)
            hi = 0x9f;
    } else if (c < 0xf5) {
        more = 3;
        if (c == 0xf0)
            lo = 0x90;
        else if (c == 0xf4)
            hi = 0x8f;
    } else {
        return fail(m_p, "invalid UTF-8 in string");
    }
    if (m_end - m_p <= more || m_p[1] < lo || m_p[1] > hi)
        return fail(m_p, "invalid UTF-8 in string");
    for (int k = 2; k <= more; ++k)
        if ((m_p[k] & 0xc0) != 0x80)
            return fail(m_p, "invalid UTF-8 in string");
    m_p += more + 1;
    return true;
}

bool JsonDom::Parser::number()
{
    const uchar* const start = m_p;
    const bool negative = *m_p == '-';
    if (negative)
        ++m_p;
    if (m_p == m_end)
        return failEnd();
    if (!isDigit(*m_p))
        return fail(m_p, "expected a digit");
    // Integer part; `mant` saturates (`big`) beyond 2^64 - 1.
    quint64 mant = 0;
    bool big = false;
    int intDigits = 0;
    if (*m_p == '0') {
        ++m_p;
        if (m_p != m_end && isDigit(*m_p))
            return fail(m_p, "leading zeros are not allowed");
    } else {
        constexpr quint64 limit = 1844674407370955161ULL; // (2^64 - 1) / 10
        for (; m_p != m_end && isDigit(*m_p); ++m_p) {
            const unsigned d = *m_p - '0';
            ++intDigits;
            if (mant < limit || (mant == limit && d <= 5))
                mant = mant * 10 + d;
            else
                big = true;
        }
    }
    bool fraction = false, exponent = false;
    int zerosAfterPoint = 0; // before the first other digit, when the integer part is 0
    if (m_p != m_end && *m_p == '.') {
        fraction = true;
        ++m_p;
        if (m_p == m_end)
            return failEnd();
        if (!isDigit(*m_p))
            return fail(m_p, "expected a digit");
        const bool counting = intDigits == 0;
        bool nonZero = false;
        for (; m_p != m_end && isDigit(*m_p); ++m_p) {
            nonZero = nonZero || *m_p != '0';
            if (counting && !nonZero)
                ++zerosAfterPoint;
        }
    }
    qint64 exp = 0;
    if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
        exponent = true;
        ++m_p;
        bool expNegative = false;
        if (m_p != m_end && (*m_p == '+' || *m_p == '-')) {
            expNegative = *m_p == '-';
            ++m_p;
        }
        if (m_p == m_end)
            return failEnd();
        if (!isDigit(*m_p))
            return fail(m_p, "expected a digit");
        for (; m_p != m_end && isDigit(*m_p); ++m_p)
            if (exp < 1000000000)
                exp = exp * 10 + (*m_p - '0');
        if (expNegative)
            exp = -exp;
    }

    const bool integer = !fraction && !exponent;
    if (integer) {
        const quint64 range = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
        if (!big && mant <= range && !(negative && mant == 0)) {
            push(JsonRef::Number, kIntLiteral | kInt64).u.i = negative ? qint64(0 - mant) : qint64(mant);
            return true;
        }
    }
    double d = 0;
    const auto r = std::from_chars(reinterpret_cast<const char*>(start), reinterpret_cast<const char*>(m_p), d);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large has no value.
        const qint64 magnitude = (intDigits > 0 ? intDigits : -zerosAfterPoint) + exp;
        if (magnitude > 0)
            return fail(start, "number out of range");
        d = negative ? -0.0 : 0.0;
    } else if (r.ec != std::errc() || r.ptr != reinterpret_cast<const char*>(m_p)) {
        return fail(start, "invalid number");
    }
    push(JsonRef::Number, integer ? kIntLiteral : 0).u.d = d;
    return true;
}

bool JsonDom::Parser::literal(const char* word, int len, JsonRef::Type type, quint8 flags)
{
    for (int k = 0; k < len; ++k, ++m_p) {
        if (m_p == m_end)
            return failEnd();
        if (*m_p != uchar(word[k]))
            return fail(m_p, "invalid literal");
    }
    push(type, flags);
    return true;
}

// The innermost container is complete: its children move from the value
// stack to the document, and the container takes their place. Within a
// deferred object the children are dropped; the object itself leaves only
// its place.
void JsonDom::Parser::close()
{
    const Frame f = m_frames.back();
    m_frames.pop_back();
    if (m_deferring > 0) {
        if (!f.deferred)
            return;
        --m_deferring;
        const quint32 end = quint32(m_p - m_begin);
        m_record->push_back(Range{f.start, end});
        push(JsonRef::Deferred, 0).u.s = Span{f.start, end - f.start};
        return;
    }
    const size_t children = m_stack.size() - f.base;
    const Span s{quint32(m_out.size()), quint32(f.object ? children / 2 : children)};
    m_out.insert(m_out.end(), m_stack.begin() + f.base, m_stack.end());
    m_stack.resize(f.base);
    push(f.object ? JsonRef::Object : JsonRef::Array, 0).u.s = s;
}

// ---------------------------------------------------------------------------

bool JsonDom::parse(const QByteArray& data, QString* error, qint64* errorOffset)
{
    const QByteArray text = data; // `data` may be our own
    clear();
    // A guess that spares most regrowing: a node takes about 10 to 20 bytes
    // of an indented file.
    m_nodes.reserve(size_t(text.size()) / 16 + 16);
    return run(text, {}, false, error, errorOffset);
}

bool JsonDom::parseDeferring(const QByteArray& data, QString* error, qint64* errorOffset)
{
    const QByteArray text = data;
    clear();
    if (!run(text, {}, true, error, errorOffset))
        return false;
    m_source = std::make_shared<const Source>(Source{text, TextReader()});
    return true;
}

// The text of the deferred range `r` with the deferred objects directly
// beneath it cut out, "{}" in the place of each.
bool JsonDom::cutOut(const Source& source, const Ranges* deferred, Range r, QByteArray* text, std::vector<Cut>* cuts)
{
    std::vector<Range> pieces;
    quint32 pos = r.begin;
    size_t total = 0;
    if (deferred) {
        auto it = std::upper_bound(deferred->begin(), deferred->end(), r.begin,
                                   [](quint32 b, const Range& x) { return b < x.begin; });
        while (it != deferred->end() && it->begin < r.end) {
            const Range inner = *it;
            pieces.push_back(Range{pos, inner.begin});
            cuts->push_back(Cut{0, inner.begin, inner.end});
            total += inner.begin - pos + 2;
            pos = inner.end;
            while (it != deferred->end() && it->begin < inner.end)
                ++it; // within the one cut out
        }
    }
    pieces.push_back(Range{pos, r.end});
    total += r.end - pos;
    text->resize(int(total));
    char* const start = text->data();
    char* out = start;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Range piece = pieces[k];
        if (source.read) {
            if (!source.read(piece.begin, piece.end, out))
                return false;
        } else {
            if (piece.end > quint32(source.whole.size()))
                return false;
            std::memcpy(out, source.whole.constData() + piece.begin, piece.end - piece.begin);
        }
        out += piece.end - piece.begin;
        if (k < cuts->size()) {
            (*cuts)[k].at = quint32(out - start);
            *out++ = '{';
            *out++ = '}';
        }
    }
    return true;
}

bool JsonDom::parseDeferred(JsonRef v)
{
    if (!v.isDeferred() || !v.m_dom->m_source)
        return false;
    // `v` may be a value of this document: what is needed of it first.
    const Span s = v.m_dom->node(v.m_index).u.s;
    const std::shared_ptr<const Ranges> ranges = v.m_dom->m_deferred;
    const std::shared_ptr<const Source> source = v.m_dom->m_source;
    QByteArray text;
    std::vector<Cut> cuts;
    if (!cutOut(*source, ranges.get(), Range{s.first, s.first + s.count}, &text, &cuts))
        return false;
    m_nodes.clear();
    m_data = QByteArray();
    m_deferred = ranges;
    m_source = source;
    return run(text, cuts, false, nullptr, nullptr);
}

bool JsonDom::dropText(TextReader read)
{
    if (!m_source || m_source->read)
        return false;
    QByteArray text;
    std::vector<Cut> cuts;
    if (!cutOut(*m_source, m_deferred.get(), Range{0, quint32(m_data.size())}, &text, &cuts))
        return false;
    const std::shared_ptr<const Ranges> ranges = m_deferred;
    m_nodes.clear();
    m_data = QByteArray();
    m_source = std::make_shared<const Source>(Source{QByteArray(), std::move(read)});
    m_deferred = ranges;
    return run(text, cuts, false, nullptr, nullptr);
}

bool JsonDom::run(const QByteArray& text, const std::vector<Cut>& cuts, bool defer, QString* error, qint64* errorOffset)
{
    Parser p(text, m_nodes, m_work);
    std::shared_ptr<Ranges> recorded;
    if (defer) {
        recorded = std::make_shared<Ranges>();
        p.deferInto(recorded.get());
    }
    p.cutsAt(cuts.data(), cuts.data() + cuts.size());
    const bool ok = p.run();
    // The stack is kept for the next object of the same size, not for a
    // document's widest array.
    m_work.clear();
    if (m_work.capacity() > 65536)
        std::vector<Node>().swap(m_work);
    if (!ok) {
        clear();
        if (error)
            *error = QString::fromLatin1(p.error);
        if (errorOffset)
            *errorOffset = p.errorOffset;
        return false;
    }
    m_data = text;
    if (defer) {
        std::sort(recorded->begin(), recorded->end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
        recorded->shrink_to_fit();
        m_deferred = std::move(recorded);
    }
    if (error)
        error->clear();
    if (errorOffset)
        *errorOffset = -1;
    return true;
}

JsonRef JsonDom::root() const
{
    return m_nodes.empty() ? JsonRef() : JsonRef(this, quint32(m_nodes.size() - 1));
}

void JsonDom::clear()
{
    m_nodes.clear();
    m_nodes.shrink_to_fit();
    m_data = QByteArray();
    m_deferred.reset();
    m_source.reset();
    std::vector<Node>().swap(m_work);
}

// ---------------------------------------------------------------------------

qint64 JsonRef::toInt64(bool* ok) const
{
    if (ok)
        *ok = false;
    if (!isNumber())
        return 0;
    const JsonDom::Node& n = m_dom->node(m_index);
    if (n.flags & JsonDom::kInt64) {
        if (ok)
            *ok = true;
        return n.u.i;
    }
    const double d = n.u.d;
    // An integer beyond 64 bits has no exact value (only "-0" is held as a
    // double). Other numbers count when whole below 2^53, where a double
    // still tells every whole number apart.
    if (n.flags & JsonDom::kIntLiteral) {
        if (d != 0)
            return 0;
    } else if (!(std::fabs(d) < 9007199254740992.0) || std::floor(d) != d) {
        return 0;
    }
    if (ok)
        *ok = true;
    return qint64(d);
}

bool JsonRef::asciiText(const char** text, int* length) const
{
    if (!isString())
        return false;
    const JsonDom::Node& n = m_dom->node(m_index);
    if ((n.flags & JsonDom::kEscaped) || !(n.flags & JsonDom::kAscii))
        return false;
    *text = m_dom->text(n);
    *length = int(n.u.s.count);
    return true;
}

QString JsonRef::toString() const
{
    if (!isString())
        return QString();
    const JsonDom::Node& n = m_dom->node(m_index);
    const char* p = m_dom->text(n);
    const int len = int(n.u.s.count);
    if (!(n.flags & JsonDom::kEscaped))
        return (n.flags & JsonDom::kAscii) ? QString::fromLatin1(p, len) : QString::fromUtf8(p, len);
    // Every byte of the text gives at most one UTF-16 unit.
    QString s(len, Qt::Uninitialized);
    QChar* o = s.data();
    const uchar* q = reinterpret_cast<const uchar*>(p);
    const uchar* const end = q + len;
    while (q != end) {
        if (*q < 0x80 && *q != '\\') {
            *o++ = QChar(ushort(*q++));
            continue;
        }
        const char32_t c = nextChar(q);
        if (QChar::requiresSurrogates(c)) {
            *o++ = QChar(QChar::highSurrogate(c));
            *o++ = QChar(QChar::lowSurrogate(c));
        } else {
            *o++ = QChar(ushort(c));
        }
    }
    s.resize(int(o - s.constData()));
    return s;
}

bool JsonRef::equals(QLatin1String s) const
{
    if (!isString())
        return false;
    const JsonDom::Node& n = m_dom->node(m_index);
    const uchar* p = reinterpret_cast<const uchar*>(m_dom->text(n));
    const int len = int(n.u.s.count);
    if ((n.flags & (JsonDom::kEscaped | JsonDom::kAscii)) == JsonDom::kAscii)
        return len == s.size() && std::memcmp(p, s.data(), size_t(len)) == 0;
    const uchar* const end = p + len;
    const uchar* l = reinterpret_cast<const uchar*>(s.data());
    const uchar* const lend = l + s.size();
    while (p != end && l != lend)
        if (nextChar(p) != char32_t(*l++))
            return false;
    return p == end && l == lend;
}

bool JsonRef::equals(const QString& s) const
{
    if (!isString())
        return false;
    const JsonDom::Node& n = m_dom->node(m_index);
    const uchar* p = reinterpret_cast<const uchar*>(m_dom->text(n));
    const int len = int(n.u.s.count);
    const QChar* q = s.constData();
    if ((n.flags & (JsonDom::kEscaped | JsonDom::kAscii)) == JsonDom::kAscii) {
        if (len != s.size())
            return false;
        for (int i = 0; i < len; ++i)
            if (q[i].unicode() != p[i])
                return false;
        return true;
    }
    const uchar* const end = p + len;
    const QChar* const qend = q + s.size();
    while (p != end && q != qend)
        if (nextChar(p) != nextChar(q, qend))
            return false;
    return p == end && q == qend;
}

JsonRef JsonRef::find(QLatin1String name) const
{
    const int n = isObject() ? size() : 0;
    for (int i = 0; i < n; ++i)
        if (key(i).equals(name))
            return value(i);
    return JsonRef();
}

JsonRef JsonRef::find(const QString& name) const
{
    const int n = isObject() ? size() : 0;
    for (int i = 0; i < n; ++i)
        if (key(i).equals(name))
            return value(i);
    return JsonRef();
}

int JsonRef::firstRepeatedKey() const
{
    const int n = isObject() ? size() : 0;
    if (n < 2)
        return -1;
    // A name without escapes is compared by its bytes: the reader lets only
    // valid UTF-8 through, so equal texts have equal bytes. A name with
    // escapes is decoded first (kept where it does not move).
    std::list<std::string> decoded; // allocates nothing until a name has escapes
    auto nameAt = [&](int i) {
        const JsonDom::Node& k = m_dom->node(key(i).m_index);
        if (!(k.flags & JsonDom::kEscaped))
            return std::string_view(m_dom->text(k), k.u.s.count);
        decoded.push_back(key(i).toString().toStdString());
        return std::string_view(decoded.back());
    };
    // Few names (the usual object) are compared pairwise; many through a set.
    constexpr int kFew = 16;
    if (n <= kFew) {
        std::string_view names[kFew];
        for (int i = 0; i < n; ++i) {
            names[i] = nameAt(i);
            for (int j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return i;
        }
        return -1;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        if (!seen.insert(nameAt(i)).second)
            return i;
    return -1;
}

QJsonValue JsonRef::toQJsonValue() const
{
    switch (type()) {
    case Undefined: return QJsonValue(QJsonValue::Undefined);
    case Null: return QJsonValue(QJsonValue::Null);
    case Bool: return QJsonValue(toBool());
    case Number: {
        bool exact = false;
        const qint64 i = isInteger() ? toInt64(&exact) : 0;
        return exact ? QJsonValue(i) : QJsonValue(toDouble());
    }
    case String: return QJsonValue(toString());
    case Array: {
        QJsonArray a;
        for (int i = 0, n = size(); i < n; ++i)
            a.append(at(i).toQJsonValue());
        return a;
    }
    case Object: {
        QJsonObject o;
        for (int i = 0, n = size(); i < n; ++i)
            o.insert(key(i).toString(), value(i).toQJsonValue());
        return o;
    }
    case Deferred: {
        JsonDom d;
        return d.parseDeferred(*this) ? d.root().toQJsonValue() : QJsonValue(QJsonValue::Undefined);
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

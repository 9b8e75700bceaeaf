/*
 * Evaluates formula texts by recursive descent over a single cursor. Evaluator::run() first drops
 * the CDATA wrappers and then lets parseText() copy plain characters and expand $GET and $CUR,
 * while parseIf() handles conditions and calls parseText() again for each branch. Branches not
 * taken are parsed as well, but with output switched off, so the cursor still lands behind them
 * and malformed text in them is still noticed. A fault sets a shared flag that each level checks
 * on return, and the text collected so far becomes the result. evaluateAmount() runs the same
 * evaluation and then reads the text as a number.
 */
#include "formel.h"

#include "logging.h"

namespace {
const char* const kSource = "host/kernix/formel";

// Deeper nesting of $IF is no template's; it ends evaluation instead of
// exhausting the stack.
constexpr int kMaxDepth = 64;

const QString kCdataOpen = QStringLiteral("<![CDATA[");
const QString kCdataClose = QStringLiteral("]]>");

/// An amount as text with two decimals, rounded half away from zero on the
/// exact representation: "-1234.57".
QString amountText(const EuroType& e)
{
    // Units are 10^-8 of a euro, so -1234.565 is -123456500000 units. The magnitude divided by
    // 1000000 gives 123456 with remainder 500000, which rounds up to 123457 cents and prints as
    // "-1234.57".
    const qint64 u = e.units();
    // Negating in unsigned arithmetic keeps the smallest qint64 defined, whose magnitude does not
    // fit the signed type.
    const quint64 mag = u < 0 ? quint64(0) - quint64(u) : quint64(u);
    const quint64 unitsPerCent = 1000000ULL; // 10^-8 units
    const quint64 cents = mag / unitsPerCent + ((mag % unitsPerCent) >= unitsPerCent / 2 ? 1 : 0);
    QString t;
    // The sign depends on the rounded cents, so -0.004 prints as "0.00" and not as "-0.00".
    if (u < 0 && cents != 0)
        t += QLatin1Char('-');
    t += QString::number(cents / 100);
    t += QLatin1Char('.');
    const quint64 rest = cents % 100;
    // Pads a single digit, so 5 cents become "0.05" and not "0.5".
    if (rest < 10)
        t += QLatin1Char('0');
    t += QString::number(rest);
    return t;
}

// Holds the state of one evaluation. The parse methods share m_pos and leave it behind what they
// consumed; after a call that can fail, the caller has to test m_fault before it reads on.
class Evaluator {
public:
    Evaluator(const QString& formula, const FormelResolver& resolve) : m_formula(formula), m_resolve(resolve) {}

    QString run()
    {
        stripCdata();
        parseText(false, true, 0);
        return m_out;
    }

    /// Logs a fault unless one was logged already.
    void fault(const QString& what)
    {
        // Set even when the message is suppressed, because this flag is what ends the parse loops.
        m_fault = true;
        if (m_logged)
            return;
        m_logged = true;
        const QString msg = QStringLiteral("rsFormel: %1 at position %2 in \"%3\"").arg(what).arg(m_pos).arg(m_formula);
        rs_logAssert(kSource, __LINE__, "%s", msg.toUtf8().constData());
    }

    bool logged() const { return m_logged; }

private:
    // Builds m_s from m_formula without the section markers, so "a<![CDATA[b]]>c" becomes "abc".
    // An opening marker inside a section stays as text, since only the closing marker is searched
    // for there.
    void stripCdata()
    {
        int i = 0;
        for (;;) {
            const int open = m_formula.indexOf(kCdataOpen, i);
            if (open < 0) {
                m_s += m_formula.mid(i);
                return;
            }
            m_s += m_formula.mid(i, open - i);
            const int from = open + kCdataOpen.size();
            const int close = m_formula.indexOf(kCdataClose, from);
            if (close < 0) {
                // The end marker is missing: the content runs to the end of
                // the formula and is still evaluated.
                m_s += m_formula.mid(from);
                // The cursor is borrowed to give the message its position and goes back to 0
                // below, where parsing starts.
                m_pos = open;
                fault(QStringLiteral("unterminated CDATA section"));
                // This fault is only reported: clearing the flag lets the parsing go on, while
                // m_logged stays set and keeps a later fault of the same evaluation out of the
                // log.
                m_fault = false;
                m_pos = 0;
                return;
            }
            m_s += m_formula.mid(from, close - from);
            i = close + kCdataClose.size();
        }
    }

    // Near the end of the text midRef() yields a shorter piece, which then differs from the token,
    // so no bounds check is needed here.
    bool at(const QString& token) const { return m_s.midRef(m_pos, token.size()) == token; }
    bool atEnd() const { return m_pos >= m_s.size(); }
    void skipSpace()
    {
        while (!atEnd() && m_s.at(m_pos).isSpace())
            ++m_pos;
    }

    /// Text up to the end or, inside an $IF argument, up to a ';' or ')' on
    /// the argument's own level (balanced parentheses belong to the text).
    void parseText(bool inArgument, bool output, int depth)
    {
        static const QString kIf = QStringLiteral("$IF(");
        static const QString kGet = QStringLiteral("$GET(");
        static const QString kCur = QStringLiteral("$CUR");
        // Counts only parentheses of plain text. Those of $IF( and $GET( are consumed by their own
        // parsers, which is why the tokens are tested before single characters. In "$IF(1;a (b;
        // c);d)" the first ';' after "b" is at level 1 and stays in the text "a (b; c)".
        int parens = 0;
        while (!atEnd() && !m_fault) {
            if (at(kIf)) {
                m_pos += kIf.size();
                parseIf(output, depth + 1);
                continue;
            }
            if (at(kGet)) {
                m_pos += kGet.size();
                // The reference is read even without output, to move the cursor past it; the
                // lookup itself happens only for text that is kept.
                const QString ref = readRef();
                if (m_fault)
                    return;
                if (output)
                    m_out += textOf(ref);
                continue;
            }
            if (at(kCur)) {
                m_pos += kCur.size();
                if (output)
                    m_out += QStringLiteral("€");
                continue;
            }
            const QChar c = m_s.at(m_pos);
            if (inArgument) {
                // The delimiter is not consumed: parseIf() looks at it to tell a further argument
                // from the end.
                if (parens == 0 && (c == QLatin1Char(';') || c == QLatin1Char(')')))
                    return;
                if (c == QLatin1Char('('))
                    ++parens;
                else if (c == QLatin1Char(')'))
                    --parens;
            }
            if (output)
                m_out += c;
            ++m_pos;
        }
        // Reaching the end inside an argument is a fault, so a return without m_fault guarantees
        // that m_pos stands on ';' or ')'. At the top level the end is the normal exit.
        if (inArgument && !m_fault)
            fault(QStringLiteral("$IF without closing parenthesis"));
    }

    // Called with the cursor behind "$IF(" and leaves it behind the matching ')'. The outermost
    // $IF has depth 1, so 64 levels are accepted and the 65th faults.
    void parseIf(bool output, int depth)
    {
        if (depth > kMaxDepth) {
            fault(QStringLiteral("$IF nested too deeply"));
            return;
        }
        // In a branch not taken the condition is parsed without resolving variables; its result
        // does not matter, as output is already false.
        const bool cond = parseCondition(output);
        if (m_fault)
            return;
        if (atEnd() || m_s.at(m_pos) != QLatin1Char(';')) {
            fault(QStringLiteral("';' expected after the condition"));
            return;
        }
        ++m_pos;
        parseText(true, output && cond, depth);
        if (m_fault)
            return;
        // Reading without an atEnd() test relies on parseText() having stopped on a delimiter. The
        // same holds for the ')' test below.
        if (m_s.at(m_pos) == QLatin1Char(';')) {
            ++m_pos;
            parseText(true, output && !cond, depth);
            if (m_fault)
                return;
        }
        // A third text argument ends here: "$IF(1;a;b;c)" has already put out "a" when the ';'
        // behind "b" raises the fault.
        if (m_s.at(m_pos) != QLatin1Char(')')) {
            fault(QStringLiteral("')' expected after the last $IF argument"));
            return;
        }
        ++m_pos;
    }

    // Returns false on a fault too, so the caller has to check m_fault before using the answer.
    bool parseCondition(bool resolve)
    {
        skipSpace();
        EuroType a;
        if (!parseOperand(resolve, &a))
            return false;
        skipSpace();
        enum Op { None, Gt, Lt, Ge, Le, Eq, Ne } op = None;
        // The two-character operators are tested first; otherwise ">=" would match ">" and the
        // left-over "=" would fail as an operand.
        if (at(QStringLiteral(">=")))
            op = Ge;
        else if (at(QStringLiteral("<=")))
            op = Le;
        else if (at(QStringLiteral("==")))
            op = Eq;
        else if (at(QStringLiteral("!=")))
            op = Ne;
        else if (at(QStringLiteral(">")))
            op = Gt;
        else if (at(QStringLiteral("<")))
            op = Lt;
        // No operator follows, so the single operand decides: "5" holds and "0" does not.
        if (op == None)
            return !a.isZero();
        m_pos += (op == Gt || op == Lt) ? 1 : 2;
        skipSpace();
        EuroType b;
        if (!parseOperand(resolve, &b))
            return false;
        skipSpace();
        switch (op) {
        case Gt: return a > b;
        case Lt: return a < b;
        case Ge: return a >= b;
        case Le: return a <= b;
        case Eq: return a == b;
        case Ne: return a != b;
        case None: break;
        }
        return false;
    }

    /// get(x) or a number such as 0, -5 or 1000.50.
    bool parseOperand(bool resolve, EuroType* out)
    {
        static const QString kGetValue = QStringLiteral("get(");
        if (at(kGetValue)) {
            m_pos += kGetValue.size();
            const QString ref = readRef();
            if (m_fault)
                return false;
            *out = resolve ? amountOf(ref) : EuroType();
            return true;
        }
        // Collects digits, '.' and ',' with a sign allowed only in first place, so "-5" is one
        // number while "5-3" stops before the '-'. Whether the collected text is a number is left
        // to EuroType::fromString().
        const int start = m_pos;
        while (!atEnd()) {
            const QChar c = m_s.at(m_pos);
            if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',')
                  || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && m_pos == start)))
                break;
            ++m_pos;
        }
        const QString number = m_s.mid(start, m_pos - start);
        if (number.isEmpty() || !EuroType::fromString(number, out)) {
            // Puts the cursor back so that the message points to the start of the operand.
            m_pos = start;
            fault(QStringLiteral("get(…) or a number expected"));
            return false;
        }
        return true;
    }

    /// The reference of get( or $GET( up to the matching ')'; object paths
    /// may hold parenthesised numbers ("Gef0019_(100)").
    QString readRef()
    {
        const int start = m_pos;
        int parens = 0;
        while (!atEnd()) {
            const QChar c = m_s.at(m_pos);
            if (c == QLatin1Char('('))
                ++parens;
            else if (c == QLatin1Char(')')) {
                if (parens == 0)
                    break;
                --parens;
            }
            ++m_pos;
        }
        if (atEnd()) {
            m_pos = start;
            fault(QStringLiteral("variable reference without closing parenthesis"));
            return QString();
        }
        const QString ref = m_s.mid(start, m_pos - start).trimmed();
        ++m_pos; // ')'
        if (ref.isEmpty()) {
            fault(QStringLiteral("empty variable reference"));
            return QString();
        }
        return ref;
    }

    // An empty std::function counts as resolving nothing; calling it would throw.
    bool lookup(const QString& ref, DatenTyp* value) const { return m_resolve && m_resolve(ref, value); }

    EuroType amountOf(const QString& ref) const
    {
        DatenTyp v;
        return lookup(ref, &v) ? v.toEuro() : EuroType();
    }

    QString textOf(const QString& ref) const
    {
        DatenTyp v;
        if (!lookup(ref, &v))
            return QString();
        // Only amounts get the fixed two decimals; other types use their own text form.
        if (v.typeCode() == DatenTyp::Euro)
            return amountText(v.toEuro());
        return v.toString();
    }

    const QString m_formula;
    // Held by reference, so the resolver has to outlive the evaluator. Both entry points keep the
    // evaluator local to the call.
    const FormelResolver& m_resolve;
    // The text being parsed, without CDATA markers; m_pos indexes into it once stripCdata() is
    // done.
    QString m_s;
    QString m_out;
    int m_pos = 0;
    bool m_fault = false;
    bool m_logged = false;
};
} // namespace

QString rsFormel::evaluateText(const QString& formula, const FormelResolver& resolve)
{
    Evaluator e(formula, resolve);
    return e.run();
}

EuroType rsFormel::evaluateAmount(const QString& formula, const FormelResolver& resolve)
{
    Evaluator e(formula, resolve);
    const QString text = e.run().trimmed();
    if (text.isEmpty())
        return EuroType();
    EuroType amount;
    // A formula that broke off is still converted if its partial text is a number. If it is not,
    // fault() stays silent here when the evaluation has already logged something.
    if (!EuroType::fromString(text, &amount)) {
        e.fault(QStringLiteral("result \"%1\" is no amount").arg(text));
        return EuroType();
    }
    return amount;
}

FormelResolver rsFormel::variablesOf(Varlist* object)
{
    // The lambda keeps the bare pointer, so the object has to live as long as the resolver is
    // used. With a null object no name resolves.
    return [object](const QString& ref, DatenTyp* out) {
        Variable* v = object ? object->getVar(ref) : nullptr;
        if (!v)
            return false;
        *out = v->value();
        return true;
    };
}

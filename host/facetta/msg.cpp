/*
 * Shows message boxes, or answers them without a window, and records the outcome. A box
 * constructor hands its text and style to ask(), which takes the answer from the script or from a
 * real QMessageBox, stores it in the box object, appends a record to the transcript and then calls
 * the listener. Mode, script, default answer, transcript and notice groups share one process-wide
 * state, so answers must be queued before the box they are meant for is constructed.
 */
#include "msg.h"

#include <QSet>

#include "global.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

struct Queued {
    MessageAnswer answer;
    bool dontAskAgain;
};

struct ProviderState {
    MessageAnswers::Mode mode = MessageAnswers::Auto;
    QList<Queued> script;
    bool hasDefault = false;
    MessageAnswer defaultAnswer = MessageAnswer::No;
    QList<MessageRecord> transcript;
    std::function<void(const MessageRecord&)> listener;
    /// Open notice groups, and the notices shown in the outermost one.
    int noticeGroups = 0;
    // Keys of the notices shown since the outermost group opened; emptied when the group count
    // falls back to 0.
    QSet<QString> noticesShown;
};

ProviderState& state()
{
    static ProviderState s;
    return s;
}

bool headless()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

int buttonKind(quint32 style) { return int(style & 0xF); }

// Tags and entities that make a text HTML. Anything else that looks like
// markup (a lone "<" in "(< 2 Tage)") is text.
const QRegularExpression& tagPattern()
{
    // The word boundary after the name keeps longer words out: "<b>" matches, while "<Beitrag>"
    // does not and is treated as text.
    static const QRegularExpression re(
        QStringLiteral("<\\s*/?\\s*(br|p|b|i|u|em|strong|ul|ol|li|font|span|div|table|tr|td|th|h[1-6]|hr|a|"
                       "center|small|big|sup|sub|pre|code)\\b[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& entityPattern()
{
    static const QRegularExpression re(QStringLiteral("&(lt|gt|amp|quot|apos|nbsp|#[0-9]+|#x[0-9a-fA-F]+);"));
    return re;
}

} // namespace

QString rsMessageDisplayText(const QString& text, bool* rich)
{
    bool scratch = false;
    if (!rich)
        rich = &scratch;
    *rich = tagPattern().match(text).hasMatch() || entityPattern().match(text).hasMatch();
    if (!*rich)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    // Rewrites a text already known to hold markup: "a < b<br>" becomes "a &lt; b<br>", since only
    // the second "<" starts a known tag at its own position.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<')) {
            const auto m = tagPattern().match(text, i, QRegularExpression::NormalMatch,
                                              QRegularExpression::AnchoredMatchOption);
            if (m.hasMatch()) {
                out += m.captured(0);
                i += m.capturedLength(0) - 1;
            } else {
                out += QStringLiteral("&lt;");
            }
        } else if (c == QLatin1Char('&')) {
            // For a known entity just the "&" is copied here; its name and ";" follow as ordinary
            // characters in the next rounds.
            const auto m = entityPattern().match(text, i, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchoredMatchOption);
            out += m.hasMatch() ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("<br>");
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Answers without a window. A notice returns OK before the queue is touched, so a scripted answer
// waits for the next question. For a question the queue comes first, then the default, then No;
// the result is then fitted to the buttons.
MessageAnswer scriptedAnswer(quint32 style, bool* dontAskAgain)
{
    ProviderState& s = state();
    *dontAskAgain = false;
    const int kind = buttonKind(style);
    if (!MessageAnswers::isQuestionStyle(style))
        return MessageAnswer::Ok;
    MessageAnswer a;
    if (!s.script.isEmpty()) {
        const Queued q = s.script.takeFirst();
        a = q.answer;
        *dontAskAgain = q.dontAskAgain;
    } else if (s.hasDefault) {
        a = s.defaultAnswer;
    } else {
        a = MessageAnswer::No;
    }
    // Fit the answer to the buttons the box has.
    if (kind == 1) { // OK / Cancel
        // A default of No given to an OK/Cancel box becomes Cancel, so that the caller gets an
        // answer this box can give.
        if (a == MessageAnswer::Yes)
            a = MessageAnswer::Ok;
        else if (a == MessageAnswer::No)
            a = MessageAnswer::Cancel;
    } else { // Yes / No (/ Cancel)
        // Kind 3 has its own Cancel button and keeps that answer; in a plain Yes/No box Cancel
        // becomes No.
        if (a == MessageAnswer::Ok)
            a = MessageAnswer::Yes;
        else if (a == MessageAnswer::Cancel && kind != 3)
            a = MessageAnswer::No;
    }
    return a;
}

MessageAnswer interactiveAnswer(QWidget* parent, const QString& text, const QString& title, quint32 style,
                                bool offerDontAsk, bool* dontAskAgain)
{
    *dontAskAgain = false;
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(title);
    bool rich = false;
    // The text format must follow the same decision as the conversion: converted text shown as
    // plain would display its "&lt;" literally.
    const QString shown = rsMessageDisplayText(text, &rich);
    box.setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    box.setText(shown);
    switch (style & 0xF0) {
    case 0x10: box.setIcon(QMessageBox::Critical); break;
    case 0x20: box.setIcon(QMessageBox::Question); break;
    case 0x30: box.setIcon(QMessageBox::Warning); break;
    case 0x40: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QList<QPair<QPushButton*, MessageAnswer>> buttons;
    for (const MessageButton& b : rsMessageButtons(style))
        buttons.append(qMakePair(box.addButton(b.text, QMessageBox::ButtonRole(b.role)), b.answer));
    // Bits 8 to 11 hold the zero-based index of the default button: 0x124 gives 1, which is "Nein"
    // in a Yes/No box. An index past the last button leaves the choice to Qt.
    const int def = int((style >> 8) & 0xF);
    if (def < buttons.size())
        box.setDefaultButton(buttons.at(def).first);
    QCheckBox* dontAsk = nullptr;
    if (offerDontAsk) {
        dontAsk = new QCheckBox(QStringLiteral("Diese Frage nicht mehr stellen"));
        // The box takes ownership of the check box, so its state must be read while the box still
        // lives.
        box.setCheckBox(dontAsk);
    }
    box.exec();
    // rsMessageButtons() returns at least the OK button, so last() has an element. The fallback is
    // No for Yes/No and Cancel where the box has that button.
    MessageAnswer a = buttons.last().second; // closing the box counts as the last button
    for (const auto& b : buttons)
        if (box.clickedButton() == b.first)
            a = b.second;
    if (dontAsk)
        *dontAskAgain = dontAsk->isChecked();
    return a;
}

} // namespace

QList<MessageButton> rsMessageButtons(quint32 style)
{
    // The host speaks German: the buttons are captioned by the program, not
    // by Qt's (English) standard buttons.
    const MessageButton ok{QStringLiteral("OK"), MessageAnswer::Ok, QMessageBox::AcceptRole};
    const MessageButton abbrechen{QStringLiteral("Abbrechen"), MessageAnswer::Cancel, QMessageBox::RejectRole};
    const MessageButton ja{QStringLiteral("Ja"), MessageAnswer::Yes, QMessageBox::YesRole};
    const MessageButton nein{QStringLiteral("Nein"), MessageAnswer::No, QMessageBox::NoRole};
    // The kinds listed here must match those in isQuestionStyle(): a kind unknown to both, such as
    // 2, gets one OK button and counts as a notice.
    switch (buttonKind(style)) {
    case 1: return {ok, abbrechen};
    case 3: return {ja, nein, abbrechen};
    case 4: return {ja, nein};
    default: return {ok};
    }
}

QString rsHtmlEscape(const QString& text) { return text.toHtmlEscaped(); }

void MessageAnswers::setMode(Mode m) { state().mode = m; }
MessageAnswers::Mode MessageAnswers::mode() { return state().mode; }

bool MessageAnswers::isScripted()
{
    switch (state().mode) {
    case Scripted: return true;
    case Interactive: return headless(); // a box can never be answered without a window
    case Auto: break;
    }
    return headless();
}

void MessageAnswers::push(MessageAnswer answer, bool dontAskAgain) { state().script.append({answer, dontAskAgain}); }
int MessageAnswers::pending() { return state().script.size(); }
void MessageAnswers::clearScript() { state().script.clear(); }

void MessageAnswers::setDefaultAnswer(MessageAnswer answer)
{
    state().hasDefault = true;
    state().defaultAnswer = answer;
}

void MessageAnswers::clearDefaultAnswer() { state().hasDefault = false; }

const QList<MessageRecord>& MessageAnswers::transcript() { return state().transcript; }
void MessageAnswers::clearTranscript() { state().transcript.clear(); }

void MessageAnswers::setListener(std::function<void(const MessageRecord&)> listener)
{
    state().listener = std::move(listener);
}

void MessageAnswers::reset()
{
    // Open notice groups are left alone: their count belongs to living MessageNoticeGroup objects,
    // whose destructors still take it down by one.
    ProviderState& s = state();
    s.mode = Auto;
    s.script.clear();
    s.hasDefault = false;
    s.transcript.clear();
    s.listener = nullptr;
}

bool MessageAnswers::isQuestionStyle(quint32 style)
{
    const int k = buttonKind(style);
    return k == 1 || k == 3 || k == 4;
}

void rsMessageBox::ask(QWidget* parent, const QString& kind, const QString& text, const QString& title,
                       quint32 style, rsOptionUI* option)
{
    ProviderState& s = state();
    // A repeated notice inside a group is answered OK at once, leaving no record and no listener
    // call. Questions go past this check, since each one needs its own answer.
    if (s.noticeGroups > 0 && !MessageAnswers::isQuestionStyle(style)) {
        // One notice once per group: the passes of one recalculation raise
        // the same notice again.
        const QString key = kind + QLatin1Char('\n') + title + QLatin1Char('\n') + text;
        if (s.noticesShown.contains(key)) {
            m_answer = MessageAnswer::Ok;
            return;
        }
        s.noticesShown.insert(key);
    }
    MessageRecord r;
    r.parent = parent;
    // Copied now because the QPointer in the record turns null once the parent is destroyed.
    r.parentName = parent ? parent->objectName() : QString();
    r.kind = kind;
    r.title = title;
    r.text = text;
    r.style = style;
    if (MessageAnswers::isScripted())
        r.answer = scriptedAnswer(style, &r.dontAskAgain);
    else
        r.answer = interactiveAnswer(parent, text, title, style, option != nullptr, &r.dontAskAgain);
    // push() can attach the choice to any question; without an option there is nothing to switch
    // off, so it is dropped.
    if (!option)
        r.dontAskAgain = false;
    m_answer = r.answer;
    m_dontAskAgain = r.dontAskAgain;
    // The answer is stored and recorded before the listener runs, so a listener that reads
    // transcript() finds this box there.
    s.transcript.append(r);
    if (s.listener)
        s.listener(r);
}

MessageNoticeGroup::MessageNoticeGroup() { ++state().noticeGroups; }

MessageNoticeGroup::~MessageNoticeGroup()
{
    ProviderState& s = state();
    if (--s.noticeGroups == 0)
        s.noticesShown.clear();
}

rsError::rsError(QWidget* parent, const QString& text, bool, const QString& title, quint32 style)
{
    ask(parent, QStringLiteral("rsError"), text, title, style);
}

rsWarning::rsWarning(QWidget* parent, const QString& text, bool, const QString& title, quint32 style)
{
    ask(parent, QStringLiteral("rsWarning"), text, title, style);
}

Hinweis::Hinweis(QWidget* parent, const QString& text, const QString& title)
{
    ask(parent, QStringLiteral("Hinweis"), text, title, 0x40);
}

RS_Message::RS_Message(QWidget* parent, const QString& text, const QString& title, quint32 style, int, bool)
{
    ask(parent, QStringLiteral("RS_Message"), text, title, style);
}

rsOptionBoxGlobal::rsOptionBoxGlobal(QWidget* parent, rsOptionUI* option, const QString& text, bool, int)
{
    // Skips ask(), so a suppressed question takes no scripted answer and leaves no record; m_shown
    // stays false.
    if (option && option->dontAskAgain) {
        m_answer = MessageAnswer::Yes;
        return;
    }
    m_shown = true;
    ask(parent, QStringLiteral("rsOptionBoxGlobal"), text, QStringLiteral("Sicherheitsabfrage"), 0x124, option);
    // Only a Yes is remembered: a question switched off counts as answered Yes.
    if (option && m_dontAskAgain && m_answer == MessageAnswer::Yes) {
        option->dontAskAgain = true;
        rsOptionsGlobal::saveFile();
    }
}

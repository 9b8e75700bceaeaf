#pragma once
// Message boxes of the host: errors, warnings, notices, questions and the
// suppressible question bound to a program option.
//
// Every box is modal and returns once it has been answered; the answer is
// read from the box object (isYes, isNo). The box style is given as the
// Windows message-box flags the declaration uses:
//   low nibble   buttons: 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No
//   0x10 error icon, 0x20 question icon, 0x30 warning icon, 0x40 information icon
//   0x100 second button is the default, 0x200 third button
//   0x2000 task-modal (every box is modal here)
//
// Texts may hold simple HTML ("<br>", "<p>", "<b>"); "\n" is a line break in
// plain and in HTML texts alike. User-entered text that goes into a message
// is escaped with rsHtmlEscape first.
//
// In the window the boxes are real QMessageBoxes. Headless (offscreen or
// minimal platform, no widget application) and whenever the answer provider
// is switched to scripted, no window is shown: the provider answers from a
// queue of scripted answers, then from a default answer (the command line's
// --yes / --no), and otherwise No to a question and OK to a notice. Every box
// shown is recorded in a transcript.

#include "facetta_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class rsOptionUI;

/// The parts of a box style and the styles the declaration's messages use.
namespace BoxStil {
// Buttons (low nibble).
constexpr quint32 KnopfOk = 0x0;
constexpr quint32 KnopfOkAbbrechen = 0x1;
constexpr quint32 KnopfJaNeinAbbrechen = 0x3;
constexpr quint32 KnopfJaNein = 0x4;
// Icons.
constexpr quint32 SymbolFehler = 0x10;
constexpr quint32 SymbolFrage = 0x20;
constexpr quint32 SymbolWarnung = 0x30;
constexpr quint32 SymbolInformation = 0x40;
// The default button.
constexpr quint32 ZweiterKnopfVorgabe = 0x100;
constexpr quint32 DritterKnopfVorgabe = 0x200;
/// Task-modal (every box is modal here; kept as the declaration gives it).
constexpr quint32 TaskModal = 0x2000;

/// An error with an OK button (0x2010).
constexpr quint32 Fehler = TaskModal | SymbolFehler | KnopfOk;
/// A warning with an OK button (0x2030).
constexpr quint32 Warnung = TaskModal | SymbolWarnung | KnopfOk;
/// A question Yes/No (0x2024).
constexpr quint32 Frage = TaskModal | SymbolFrage | KnopfJaNein;
/// A question Yes/No under a warning icon (0x2034).
constexpr quint32 WarnFrage = TaskModal | SymbolWarnung | KnopfJaNein;
/// A confirmation Yes/No whose default is No (0x124).
constexpr quint32 Bestaetigung = ZweiterKnopfVorgabe | SymbolFrage | KnopfJaNein;
/// A notice with an OK button (0x40).
constexpr quint32 Information = SymbolInformation | KnopfOk;
} // namespace BoxStil

/// User text made safe for a message that may hold HTML.
FACETTA_EXPORT QString rsHtmlEscape(const QString& text);

/// The text as a box shows it: a plain text as it stands (`isHtml` false);
/// a text holding HTML tags or entities with its line breaks as "<br>" and
/// any other "<" or "&" shown as the character (`isHtml` true).
FACETTA_EXPORT QString rsMessageDisplayText(const QString& text, bool* isHtml);

enum class MessageAnswer { Ok, Yes, No, Cancel };

/// A button of a message box: its caption, the answer it gives and its role
/// in the box (a QMessageBox::ButtonRole).
struct MessageButton {
    QString text;
    MessageAnswer answer;
    int role;
};

/// The buttons of a box of the given style, from left to right: "OK",
/// "OK"/"Abbrechen", "Ja"/"Nein" or "Ja"/"Nein"/"Abbrechen".
FACETTA_EXPORT QList<MessageButton> rsMessageButtons(quint32 style);

/// One box as it was shown, with its answer.
struct FACETTA_EXPORT MessageRecord {
    QPointer<QWidget> parent;
    /// Object name of the parent when the box was shown ("" without parent).
    QString parentName;
    /// "rsError", "rsWarning", "Hinweis", "RS_Message" or "rsOptionBoxGlobal".
    QString kind;
    QString title;
    QString text;
    quint32 style = 0;
    MessageAnswer answer = MessageAnswer::Ok;
    /// The "don't ask again" choice of a suppressible question.
    bool dontAskAgain = false;
};

/// The answer provider and transcript of all message boxes.
class FACETTA_EXPORT MessageAnswers {
public:
    enum Mode {
        /// Scripted when headless, real boxes otherwise.
        Auto,
        Interactive,
        Scripted,
    };
    static void setMode(Mode m);
    static Mode mode();
    /// True when boxes are answered by the provider rather than the user.
    static bool isScripted();

    /// Queues the answer for the next question (a box with a choice); boxes
    /// with only an OK button take no scripted answer. `dontAskAgain` is the
    /// choice a suppressible question receives.
    static void push(MessageAnswer answer, bool dontAskAgain = false);
    static int pending();
    static void clearScript();

    /// The answer to every unscripted question (command line --yes / --no).
    static void setDefaultAnswer(MessageAnswer answer);
    static void clearDefaultAnswer();

    static const QList<MessageRecord>& transcript();
    static void clearTranscript();
    /// Called with every record as it is made (the command line prints them).
    static void setListener(std::function<void(const MessageRecord&)> listener);

    /// Back to the start state: Auto, no script, no default, empty transcript,
    /// no listener.
    static void reset();

    /// True for a style whose box offers a choice (OK/Cancel, Yes/No...).
    static bool isQuestionStyle(quint32 style);
};

/// While one lives (a recalculation with its passes, say), a notice with an
/// OK button alone that was shown already is not shown again: the same
/// notice, raised by every pass, reaches the user once. Groups nest; the
/// outermost one decides.
class FACETTA_EXPORT MessageNoticeGroup {
public:
    MessageNoticeGroup();
    ~MessageNoticeGroup();
    MessageNoticeGroup(const MessageNoticeGroup&) = delete;
    MessageNoticeGroup& operator=(const MessageNoticeGroup&) = delete;
};

/// Common part of the boxes: the answer.
class FACETTA_EXPORT rsMessageBox {
public:
    virtual ~rsMessageBox() = default;
    bool isYes() const { return m_answer == MessageAnswer::Yes; }
    bool isNo() const { return m_answer == MessageAnswer::No; }
    bool isOk() const { return m_answer == MessageAnswer::Ok; }
    MessageAnswer answer() const { return m_answer; }

protected:
    rsMessageBox() = default;
    void ask(QWidget* parent, const QString& kind, const QString& text, const QString& title, quint32 style,
             rsOptionUI* option = nullptr);

    MessageAnswer m_answer = MessageAnswer::Ok;
    bool m_dontAskAgain = false;
};

/// Error or question box: (parent, text, flag, title, style). The flag is not used.
class FACETTA_EXPORT rsError : public rsMessageBox {
public:
    rsError(QWidget* parent, const QString& text, bool flag = false,
            const QString& title = QStringLiteral("Fehler"), quint32 style = BoxStil::Fehler);
};

/// Warning box: (parent, text, flag, title, style). The flag is not used.
class FACETTA_EXPORT rsWarning : public rsMessageBox {
public:
    rsWarning(QWidget* parent, const QString& text, bool flag = false,
              const QString& title = QStringLiteral("Achtung"), quint32 style = BoxStil::Warnung);
};

/// Notice with one OK button.
class FACETTA_EXPORT Hinweis : public rsMessageBox {
public:
    Hinweis(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Hinweis"));
};

/// General box: (parent, text, title, style, -1, false); the last two are not used.
class FACETTA_EXPORT RS_Message : public rsMessageBox {
public:
    RS_Message(QWidget* parent, const QString& text, const QString& title, quint32 style, int = -1,
               bool = false);
};

/// Yes/No question that the user may switch off for good. While the option's
/// dontAskAgain is set the question is not shown and counts as answered Yes;
/// answering Yes with "don't ask again" sets it (and saves the options).
/// The button set is the host's (22: Yes and No).
class FACETTA_EXPORT rsOptionBoxGlobal : public rsMessageBox {
public:
    rsOptionBoxGlobal(QWidget* parent, rsOptionUI* option, const QString& text, bool = false,
                      int buttonSet = 22);
    /// False when the question was suppressed by the option.
    bool wasShown() const { return m_shown; }

private:
    bool m_shown = false;
};

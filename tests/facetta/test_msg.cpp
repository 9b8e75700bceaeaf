// Message boxes answered by the answer provider: scripted answers, the
// default answer, the transcript, the suppressible question and the HTML
// handling of the texts.

#include "msg.h"

#include "global.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "facetta_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureWidgetApp()) << "the message boxes need a QApplication";
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        rsOptionsGlobal::reset();
    }
    void TearDown() override
    {
        MessageAnswers::reset();
        rsOptionsGlobal::reset();
    }
};

TEST_F(MessageBoxes, ScriptedAnswersGoToQuestionsOnlyAndEveryBoxIsRecorded)
{
    QWidget parent;
    parent.setObjectName(QStringLiteral("gef4a_laufendeNummer"));
    MessageAnswers::push(MessageAnswer::Yes);
    MessageAnswers::push(MessageAnswer::No);

    // A notice takes no scripted answer.
    rsError err(&parent, QStringLiteral("Diese laufende Nummer ist bereits vergeben.\n Bitte überprüfen Sie Ihre Angaben."),
                false, QStringLiteral("Fehler"), 0x2010);
    EXPECT_TRUE(err.isOk());
    EXPECT_EQ(MessageAnswers::pending(), 2);

    RS_Message first(nullptr, QStringLiteral("Möchten Sie wirklich fortfahren?"), QStringLiteral("Bestätigung"),
                     0x124, -1, false);
    rsError second(&parent, QStringLiteral("Wollen Sie dennoch?"), false, QStringLiteral("Achtung"), 0x2034);
    EXPECT_TRUE(first.isYes());
    EXPECT_TRUE(second.isNo());
    EXPECT_FALSE(second.isYes());
    EXPECT_EQ(MessageAnswers::pending(), 0);

    Hinweis note(&parent, QStringLiteral("Bitte bestätigen Sie."), QStringLiteral("Hinweis"));
    rsWarning warn(&parent, QStringLiteral("Bitte überprüfen Sie die Anteile."), false, QStringLiteral("Achtung"),
                   0x2030);

    const QList<MessageRecord>& t = MessageAnswers::transcript();
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0].kind, QStringLiteral("rsError"));
    EXPECT_EQ(t[0].parent.data(), &parent);
    EXPECT_EQ(t[0].parentName, QStringLiteral("gef4a_laufendeNummer"));
    EXPECT_EQ(t[0].title, QStringLiteral("Fehler"));
    // Byte-exact, the blank after the line break included.
    EXPECT_EQ(t[0].text,
              QStringLiteral("Diese laufende Nummer ist bereits vergeben.\n Bitte überprüfen Sie Ihre Angaben."));
    EXPECT_EQ(t[0].style, 0x2010u);
    EXPECT_EQ(t[1].kind, QStringLiteral("RS_Message"));
    EXPECT_EQ(t[1].parent.data(), nullptr);
    EXPECT_EQ(t[1].answer, MessageAnswer::Yes);
    EXPECT_EQ(t[1].style, 0x124u);
    EXPECT_EQ(t[2].answer, MessageAnswer::No);
    EXPECT_EQ(t[3].kind, QStringLiteral("Hinweis"));
    EXPECT_EQ(t[3].style, 0x40u);
    EXPECT_EQ(t[4].kind, QStringLiteral("rsWarning"));
    EXPECT_EQ(t[4].title, QStringLiteral("Achtung"));
}

TEST_F(MessageBoxes, UnscriptedQuestionsAnswerNoUnlessADefaultAnswerIsSet)
{
    rsError q1(nullptr, QStringLiteral("Frage?"), false, QStringLiteral("Frage"), 0x2024);
    EXPECT_TRUE(q1.isNo());

    MessageAnswers::setDefaultAnswer(MessageAnswer::Yes);
    RS_Message q2(nullptr, QStringLiteral("Frage?"), QStringLiteral("Sicherheitsabfrage"), 0x124);
    EXPECT_TRUE(q2.isYes());
    // A scripted answer still comes first.
    MessageAnswers::push(MessageAnswer::No);
    RS_Message q3(nullptr, QStringLiteral("Frage?"), QStringLiteral("Bestätigung"), 0x124);
    EXPECT_TRUE(q3.isNo());

    MessageAnswers::clearDefaultAnswer();
    RS_Message q4(nullptr, QStringLiteral("Frage?"), QStringLiteral("Bestätigung"), 0x124);
    EXPECT_TRUE(q4.isNo());
}

TEST_F(MessageBoxes, ListenerSeesEachBoxAsItIsShown)
{
    QStringList heard;
    MessageAnswers::setListener([&heard](const MessageRecord& r) { heard << r.title + QLatin1Char(':') + r.text; });
    Hinweis(nullptr, QStringLiteral("eins"));
    rsError(nullptr, QStringLiteral("zwei"));
    EXPECT_EQ(heard, QStringList({QStringLiteral("Hinweis:eins"), QStringLiteral("Fehler:zwei")}));
}

TEST_F(MessageBoxes, SuppressedQuestionIsNotShownAgain)
{
    rsOptionUI* option = rsOptionsGlobal::getOptionUI(QStringLiteral("WarningOnDelete"));
    ASSERT_NE(option, nullptr);
    ASSERT_FALSE(option->dontAskAgain);
    const QString text = QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?");

    // "Don't ask again" with No is not remembered.
    MessageAnswers::push(MessageAnswer::No, true);
    auto* box = new rsOptionBoxGlobal(nullptr, option, text, false, 22);
    EXPECT_TRUE(box->isNo());
    EXPECT_TRUE(box->wasShown());
    delete box;
    EXPECT_FALSE(option->dontAskAgain);

    MessageAnswers::push(MessageAnswer::Yes, true);
    box = new rsOptionBoxGlobal(nullptr, option, text, false, 22);
    EXPECT_TRUE(box->isYes());
    delete box;
    EXPECT_TRUE(option->dontAskAgain);
    ASSERT_EQ(MessageAnswers::transcript().size(), 2);
    EXPECT_EQ(MessageAnswers::transcript().last().kind, QStringLiteral("rsOptionBoxGlobal"));
    EXPECT_EQ(MessageAnswers::transcript().last().text, text);
    EXPECT_TRUE(MessageAnswers::transcript().last().dontAskAgain);

    // From now on the question is answered Yes without being shown, and it
    // takes no scripted answer.
    MessageAnswers::push(MessageAnswer::No);
    rsOptionBoxGlobal again(nullptr, option, text, false, 22);
    EXPECT_TRUE(again.isYes());
    EXPECT_FALSE(again.wasShown());
    EXPECT_EQ(MessageAnswers::transcript().size(), 2);
    EXPECT_EQ(MessageAnswers::pending(), 1);
}

TEST_F(MessageBoxes, QuestionWithoutOptionIsAlwaysShown)
{
    MessageAnswers::push(MessageAnswer::Yes, true);
    rsOptionBoxGlobal box(nullptr, nullptr, QStringLiteral("Löschen?"));
    EXPECT_TRUE(box.isYes());
    EXPECT_TRUE(box.wasShown());
    EXPECT_FALSE(MessageAnswers::transcript().last().dontAskAgain);
}

TEST_F(MessageBoxes, HtmlTextsKeepLineBreaksAndUserTextIsEscaped)
{
    EXPECT_EQ(rsHtmlEscape(QStringLiteral("<b>Müller & Söhne</b>")),
              QStringLiteral("&lt;b&gt;Müller &amp; Söhne&lt;/b&gt;"));

    struct Case {
        QString text;
        bool html;
        QString shown;
    };
    const QList<Case> cases = {
        // Plain texts stand as they are, "<" in running text included.
        {QStringLiteral("Dieses Datum würde einen zu kleinen (< 2 Tage) Anteilszeitraum erzeugen\nBitte"), false,
         QStringLiteral("Dieses Datum würde einen zu kleinen (< 2 Tage) Anteilszeitraum erzeugen\nBitte")},
        {QStringLiteral("<p>Nur <b>alle</b> Einkünfte</p>"), true, QStringLiteral("<p>Nur <b>alle</b> Einkünfte</p>")},
        // HTML keeps "\n" as a line break and shows a stray "<" and "&".
        {QStringLiteral("Zeile 1<br>Zeile 2\n(< 2 Tage) A & B"), true,
         QStringLiteral("Zeile 1<br>Zeile 2<br>(&lt; 2 Tage) A &amp; B")},
        // Escaped user text makes the message HTML and shows as typed.
        {QStringLiteral("Name: ") + rsHtmlEscape(QStringLiteral("A<B")), true, QStringLiteral("Name: A&lt;B")},
    };
    for (const Case& c : cases) {
        bool html = !c.html;
        EXPECT_EQ(rsMessageDisplayText(c.text, &html), c.shown) << c.text.toStdString();
        EXPECT_EQ(html, c.html) << c.text.toStdString();
    }
}

} // namespace

// Within one group (a recalculation's passes) the same notice reaches the
// user once; a question is always asked, and after the group ends the
// notice shows again.
TEST_F(MessageBoxes, ANoticeGroupShowsEachNoticeOnce)
{
    {
        const MessageNoticeGroup gruppe;
        for (int pass = 0; pass < 2; ++pass) {
            const MessageNoticeGroup innen; // nested groups change nothing
            Hinweis(nullptr, QStringLiteral("Zeitraum 2 ist nicht erlaubt"));
            Hinweis(nullptr, QStringLiteral("Zeitraum 3 ist nicht erlaubt"));
            RS_Message(nullptr, QStringLiteral("Weiter?"), QStringLiteral("Achtung"), 0x2034);
        }
    }
    Hinweis(nullptr, QStringLiteral("Zeitraum 2 ist nicht erlaubt"));
    QStringList texte;
    for (const MessageRecord& r : MessageAnswers::transcript())
        texte << r.text;
    EXPECT_EQ(texte, QStringList({"Zeitraum 2 ist nicht erlaubt", "Zeitraum 3 ist nicht erlaubt", "Weiter?", "Weiter?",
                                  "Zeitraum 2 ist nicht erlaubt"}));
}

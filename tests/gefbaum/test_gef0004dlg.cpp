// The partner dialog and the partner list dialog, driven headless by control
// id: running numbers, the house number, the postcode with its federal state
// and tax office, the federal states and the tax office with their
// questions and both answers, deleting a partner whose entry is a share
// change; the list's note, its two questions on leaving, new and copied
// partners and deleting all partners with the shares per share period.

#include "dialogfall.h"
#include "dialoghilfe.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_format.h"
#include "dlg_host.h"
#include "gef0004Dlg.h"
#include "gef0004aDlg.h"
#include "gef0004b.h"
#include "lookup.h"
#include "msg.h"

#include <QLabel>
#include <QMap>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Day comes first, then month, and the year falls back to 2015, so d(1, 7) is 1 July 2015, the
// date on which these tests split the year.
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
// The whole calendar year 2015. It is the list's period and the partners' period, and also the
// single key a partner's share map holds again once a split at 1 July has been undone.
const rsPeriod kJahr(d(1, 1), d(31, 12));

// The tests compare message texts with exact equality, so the blank at the end of each literal
// piece, the wording and the quotes all count. A changed message in the dialogs has to be changed
// here as well.
const QString kPlzFrage = QStringLiteral(
    "Durch die Änderung der Postleitzahl ergibt sich ein neues Bundesland, dadurch werden die bisherige Steuernummer "
    "des Beteiligten und die bisherigen Finanzamtsdaten des Beteiligten gelöscht. Wollen Sie dennoch eine neue "
    "Postleitzahl wählen?");
const QString kLandFrage = QStringLiteral(
    "Sie haben ein neues Bundesland gewählt, dadurch werden die Steuernummer und die Finanzamtsdaten ungültig und "
    "gelöscht. Wollen Sie dennoch ein neues Bundesland wählen?");
// The line break is followed by a blank, and both belong to the expected text.
const QString kNummerFehler =
    QStringLiteral("Diese laufende Nummer ist bereits vergeben.\n Bitte überprüfen Sie Ihre Angaben.");
// Asked by the partner dialog when the partner's entry date is registered as a share change. It
// takes the place of kHostLoeschFrage for that click; the two never appear together in these
// tests.
const QString kLoeschFrage = QStringLiteral(
    "Da Sie vorher ein Eintrittsdatum bzw. Austrittsdatum eingetragen hatten, wird durch diesen Löschvorgang die "
    "Anteilsaufteilung angepasst und müsste deshalb im Anschluss, von Ihnen, eventuell neu angepasst werden. "
    "Möchten Sie wirklich fortfahren?");
// The general question behind button 902 when no registered date is involved.
const QString kHostLoeschFrage = QStringLiteral("Wollen Sie wirklich alle Angaben dieses Dialogs löschen?");
// The note carries its line breaks as <br> markup, unlike the questions that use a newline
// character.
const QString kListenHinweis = QStringLiteral(
    "Sobald Beteiligte eingetragen sind, können Sie die Daten zum abweichenden Wirtschaftsjahr oder zum "
    "Rumpfwirtschaftsjahr nicht mehr ändern.<br><br>Falls Sie diese Daten noch korrigieren bzw. ergänzen möchten, "
    "tun Sie dies bitte jetzt im Dialog 'Angaben zur Gesellschaft / Gemeinschaft'.");
const QString kLeerFrage = QStringLiteral(
    "Durch Ihre Angaben zu den Beteiligten existiert ein leerer Anteilszeitraum. Dies ist steuerrechtlich nicht "
    "möglich. Möchten Sie trotzdem fortfahren?");
const QString kEinzelFrage = QStringLiteral(
    "Wollen Sie nur einen Beteiligten eintragen? Oder sind Sie Einzelunternehmer und müssen ggf. nur eine "
    "gesonderte Feststellungserklärung erstellen?\nAls Einzelunternehmer klicken Sie bitte auf [JA] und wählen "
    "unter [Allgemeine Angaben] die gesonderte Feststellungserklärung aus.\nWenn Sie weitere Beteiligte eingeben "
    "möchten, klicken Sie bitte auf [Nein].");
// The same button 902 leads to this text in the list dialog, so the text tells which dialog
// handled the click.
const QString kListenLoeschFrage = QStringLiteral("Wollen Sie wirklich alle Einträge dieser Liste löschen?");

/// The partner dialog with a small postcode table of its own (the host ships none).
class PlzDialog : public Gef0004a {
public:
    // One row of the table: the town, the federal state and the tax office number that belong to a
    // postcode.
    struct Eintrag {
        QString ort;
        int land;
        int finanzamt;
    };
    PlzDialog() : Gef0004a(nullptr, zResId(Gef0004a_::FORMULARNUMMER)) {}

protected:
    // The state goes back as the return value, town and tax office through the two references. A
    // hit on "60311" returns 7 and fills in "Frankfurt am Main" and 2601. A miss returns
    // BUNDESLAND_KEINES and leaves both references as they were, so a caller must look at the
    // result before using them.
    int ortZurPostleitzahl(const QString& plz, int& finanzamt, QString& ort) override
    {
        // Built on the first call and shared by later dialogs. Postcodes outside these two rows,
        // such as "99999", serve the tests as unknown ones.
        static const QMap<QString, Eintrag> tabelle = {
            {QStringLiteral("10115"), {QStringLiteral("Berlin"), 2, 1113}},
            {QStringLiteral("60311"), {QStringLiteral("Frankfurt am Main"), 7, 2601}},
        };
        const auto it = tabelle.constFind(plz);
        if (it == tabelle.constEnd())
            return BUNDESLAND_KEINES;
        ort = it->ort;
        finanzamt = it->finanzamt;
        return it->land;
    }
};

/// The names of the tax offices of a federal state.
rsStringList aemterDesLandes(int land)
{
    // The combo box tests compare their row count with this list rather than with a fixed number,
    // so they hold whatever offices the data contains. The names are also what edit(120, ...)
    // expects as a choice.
    rsStringList aemter;
    Finanzamtliste(0).GetFinanzamt(aemter, QString(), land, 0);
    return aemter;
}

// Fixture with a case holding one partner list and three partners numbered 1 to 3. A test prepares
// records directly, opens a dialog on them, queues answers with MessageAnswers::push, acts through
// edit or click with a control id, and then checks both the records and the transcript. Answers
// must be queued before the action, because the question comes up while the action runs.
class BeteiligtenDialoge : public DialogTest {
protected:
    // A fatal failure in here makes GoogleTest skip the test body but still run TearDown, so tests
    // can rely on liste and on bet[0] to bet[2] without checking them again.
    void SetUp() override
    {
        DialogTest::SetUp();
        f = std::make_unique<DialogFall>();
        liste = f->partnerliste();
        ASSERT_NE(liste, nullptr);
        // Set before the partners are created, so that list and partners cover the same period.
        liste->gef4_GewinnermittlungsZeitraum = kJahr;
        // The numbers 1, 2 and 3 are taken on purpose: the tests that expect a new number 4 depend
        // on this loop.
        for (unsigned n = 1; n <= 3; ++n) {
            Gef0004a_* b = f->neuerBeteiligter(kJahr);
            b->gef4a_laufendeNummer = n;
            b->gef4a_Name = QStringLiteral("Partner %1").arg(n);
            bet.append(b);
        }
        liste->setzeGleicheAnteile();
        // The start of the year counts as a date in use. A registered entry on 1 July later adds a
        // second key to this map.
        liste->gef4_ZeitPunktNutzungMap.insert(d(1, 1), 1);
        // Messages raised during the preparation would otherwise show up in the first transcript
        // check of a test.
        MessageAnswers::clearTranscript();
    }
    void TearDown() override
    {
        // The order matters: dialogs work on records of the case, so they are closed before f is
        // destroyed, and the base class is torn down last, in reverse of SetUp.
        schliesseDialoge();
        // The provider is set for the class, not for one dialog, so it would otherwise outlive the
        // test that installed it. Resetting it here also covers a test that stops early at an
        // ASSERT.
        zWinDialog::setLayoutProvider(nullptr);
        f.reset();
        DialogTest::TearDown();
    }

    // Returns null when nothing opened or the opened dialog is of another class. The check in here
    // is an EXPECT because a function with a return value cannot use ASSERT; callers therefore
    // wrap the call in ASSERT_NE.
    Gef0004a* oeffne(Gef0004a_* b)
    {
        auto* dlg = qobject_cast<Gef0004a*>(fahrer.open(b));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        return dlg;
    }
    // Hands a ready PlzDialog to the host, since opening by record alone gives the plain dialog
    // without the postcode table. Afterwards edit works on it by control id just as with oeffne.
    Gef0004a* oeffneMitPlz(Gef0004a_* b)
    {
        QString fehler;
        auto* dlg = qobject_cast<Gef0004a*>(DialogHost::openWith(new PlzDialog, b, nullptr, true, &fehler));
        EXPECT_NE(dlg, nullptr) << qPrintable(fehler);
        return dlg;
    }
    Gef0004* oeffneListe()
    {
        auto* dlg = qobject_cast<Gef0004*>(fahrer.open(liste));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        return dlg;
    }
    /// Registers an entry date of a partner as a share change of the list.
    Gef0004b_* trittEin(Gef0004a_* b, const zDate& datum)
    {
        // Filling the date fields alone registers nothing. Only aktualisiereAnteilswechsel does:
        // it must report 1 and copy the date to gef4b_vorherEintrittsdatum. For 1 July the other
        // partners then hold two share periods instead of one, and the list's date map counts one
        // use of that day.
        auto* e = dynamic_cast<Gef0004b_*>(b->GetDB(QStringLiteral("Gef0004b_"), true));
        e->gef4b_zeigeEinAustritt = true;
        e->gef4b_mitEintritt = true;
        e->gef4b_hatEintrittsdatum = true;
        e->gef4b_Eintrittsdatum = datum;
        bool hat = true;
        EXPECT_EQ(e->aktualisiereAnteilswechsel(hat, e->gef4b_Eintrittsdatum, e->gef4b_vorherEintrittsdatum,
                                                Gef0004b_::EINTRITT, false),
                  1);
        EXPECT_EQ(e->gef4b_vorherEintrittsdatum, datum);
        return e;
    }

    // Owns the case. It is a pointer so that TearDown can destroy the case after closing the
    // dialogs but before the base class cleans up.
    std::unique_ptr<DialogFall> f;
    // Points into the case held by f and is not deleted here.
    Gef0004_* liste = nullptr;
    // Plain pointers to the partners in the list's array, in number order. An element is not to be
    // used after the test has removed that partner from the array.
    QList<Gef0004a_*> bet;
};

} // namespace

// ---- partner dialog: opening, running number, house number ------------------------

TEST_F(BeteiligtenDialoge, ANewPartnerGetsTheNextNumberAndTheDialogItsChoiceLists)
{
    // The partner is the fourth and has no number of its own yet. Opening the dialog gives it 4,
    // the next after 1, 2 and 3.
    Gef0004a_* neu = f->neuerBeteiligter(kJahr);
    neu->gef4a_Bundesland = 2;
    neu->gef4a_Wohnort = QStringLiteral("Berlin");
    neu->gef4a_Plz = QStringLiteral("10115");
    Gef0004a* dlg = oeffne(neu);
    ASSERT_NE(dlg, nullptr);
    // The exact class name is checked because the cast in oeffne would also accept a derived
    // dialog.
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0004a");
    EXPECT_EQ(neu->gef4a_laufendeNummer, 4u);
    EXPECT_EQ(qobject_cast<rsEdit*>(dlg->getControl(QStringLiteral("gef4a_laufendeNummer")))->text(),
              QStringLiteral("4"));
    // Opening the dialog copies state and postcode into the "Alt" fields. Without that starting
    // point a later refusal would have nothing to return to.
    EXPECT_EQ(neu->gef4a_BundeslandAlt, 2);
    EXPECT_EQ(neu->gef4a_PlzAlt, QStringLiteral("10115"));

    auto* land = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_Bundesland")));
    ASSERT_NE(land, nullptr);
    // One row for each of the sixteen German federal states.
    EXPECT_EQ(land->count(), 16);
    // The row's data carries the state number, so the selection is checked by value and not by
    // position.
    EXPECT_EQ(land->currentData().toInt(), 2);
    ASSERT_NE(qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_AnderesBundesland"))), nullptr);
    auto* staat = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_Land")));
    ASSERT_NE(staat, nullptr);
    EXPECT_EQ(staat->count(), rsStaatInfoList::GetStaatenkuerzelList(false).size());
    auto* aemter = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_FA")));
    ASSERT_NE(aemter, nullptr);
    EXPECT_EQ(aemter->count(), aemterDesLandes(2).size());
    auto* id = qobject_cast<rsEdit*>(dlg->getControl(QStringLiteral("gef4a_IDNummer")));
    ASSERT_NE(id, nullptr);
    // The formatter is looked up by type first; only then can its mask be read. The mask has
    // eleven places in groups of two, three, three and three, divided by blanks.
    auto* format = dynamic_cast<rsStrNrFormatter*>(id->formatter());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->mask(), QStringLiteral("99' '999' '999' '999"));
    auto* vermoegen = qobject_cast<rsRadioGroup*>(dlg->getControl(QStringLiteral("gef4a_PrivatOderBetriebsvermoegen")));
    ASSERT_NE(vermoegen, nullptr);
    // These button ids double as control ids: choosing a button later is done with edit(123,
    // "123") or edit(122, "122").
    EXPECT_EQ(vermoegen->buttonIds(), (QList<int>{122, 123}));
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(BeteiligtenDialoge, ATakenRunningNumberIsReplacedByTheNextFreeOneAndReported)
{
    ASSERT_NE(oeffne(bet[0]), nullptr);
    // Number 2 belongs to bet[1]. With 1, 2 and 3 in use the record ends up with 4, neither the
    // typed number nor its former 1.
    ASSERT_TRUE(edit(108, QStringLiteral("2")));
    EXPECT_EQ(bet[0]->gef4a_laufendeNummer, 4u);
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    // A reference into the transcript, so m must not be read after the transcript is cleared.
    const MessageRecord& m = MessageAnswers::transcript().first();
    EXPECT_EQ(m.kind, QStringLiteral("rsError"));
    EXPECT_EQ(m.text, kNummerFehler);
    EXPECT_EQ(m.title, QStringLiteral("Fehler"));
    EXPECT_EQ(m.style, 0x2010u);

    // The partner's own number and a free one are taken as typed.
    MessageAnswers::clearTranscript();
    // "4" has to come first: it is the partner's own number only because the replacement above
    // just assigned it. "9" is then free.
    for (const char* nummer : {"4", "9"}) {
        ASSERT_TRUE(edit(108, QString::fromLatin1(nummer)));
        EXPECT_EQ(bet[0]->gef4a_laufendeNummer, QString::fromLatin1(nummer).toUInt());
    }
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(BeteiligtenDialoge, TheHouseNumberIsSplitAndTheAssetsChooseTheBusinessKind)
{
    ASSERT_NE(oeffne(bet[0]), nullptr);
    // The typed text is kept whole and also divided at the blank: "12 a" gives the number "12" and
    // the suffix "a".
    ASSERT_TRUE(edit(170, QStringLiteral("12 a")));
    EXPECT_EQ(bet[0]->gef4a_HausnummerUndZusatz, QStringLiteral("12 a"));
    EXPECT_EQ(bet[0]->gef4a_Hausnummer, QStringLiteral("12"));
    EXPECT_EQ(bet[0]->gef4a_Hausnummerzusatz, QStringLiteral("a"));

    // Both buttons are chosen in turn, so the second step shows that the kind changes from 1 to 4
    // and is not just left over.
    ASSERT_TRUE(edit(123, QStringLiteral("123")));
    EXPECT_EQ(bet[0]->gef4a_BetriebsTyp, 1u);
    ASSERT_TRUE(edit(122, QStringLiteral("122")));
    EXPECT_EQ(bet[0]->gef4a_BetriebsTyp, 4u);

    // Living abroad: no tax office.
    bet[0]->setzeFinanzamt(1113);
    // Makes sure there is an office to lose; otherwise the zero after the switch would prove
    // nothing.
    ASSERT_EQ(bet[0]->gef4a_FANr, 1113);
    ASSERT_TRUE(edit(130, QStringLiteral("1")));
    EXPECT_EQ(bet[0]->gef4a_FANr, 0);
    EXPECT_TRUE(bet[0]->gef4a_FA.isEmpty());
    EXPECT_TRUE(texte().isEmpty());
}

// ---- partner dialog: postcode ---------------------------------------------------

TEST_F(BeteiligtenDialoge, APostcodeWithoutStateOnlyMovesThePreviousPostcode)
{
    Gef0004a_* b = bet[0];
    b->gef4a_Plz = QStringLiteral("10115");
    b->gef4a_Wohnort = QStringLiteral("Berlin");
    b->gef4a_Bundesland = 2;
    ASSERT_NE(oeffneMitPlz(b), nullptr);
    // This postcode is not in the table, so the lookup reports no state. Town and state stay,
    // while the previous postcode follows the typed one.
    ASSERT_TRUE(edit(103, QStringLiteral("99999")));
    EXPECT_EQ(b->gef4a_Plz, QStringLiteral("99999"));
    EXPECT_EQ(b->gef4a_PlzAlt, QStringLiteral("99999"));
    EXPECT_EQ(b->gef4a_Wohnort, QStringLiteral("Berlin"));
    EXPECT_EQ(b->gef4a_Bundesland, 2);
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(BeteiligtenDialoge, AFirstPostcodeSetsPlaceStateAndTaxOfficeWithoutAQuestion)
{
    // This partner has neither state nor tax number, so nothing would be lost and no answer is
    // queued.
    Gef0004a_* b = bet[0];
    Gef0004a* dlg = oeffneMitPlz(b);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(edit(103, QStringLiteral("60311")));
    EXPECT_EQ(b->gef4a_Wohnort, QStringLiteral("Frankfurt am Main"));
    EXPECT_EQ(b->gef4a_Bundesland, 7);
    // The previous values are moved together with the current ones: state 7 and office 2601 become
    // the base against which the next change is judged.
    EXPECT_EQ(b->gef4a_BundeslandAlt, 7);
    EXPECT_EQ(b->gef4a_PlzAlt, QStringLiteral("60311"));
    EXPECT_EQ(b->gef4a_FANr, 2601);
    EXPECT_EQ(b->gef4a_FANralt, 2601);
    // The office list is refilled for the new state, otherwise it would still offer the offices of
    // the former one.
    EXPECT_EQ(qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_FA")))->count(),
              aemterDesLandes(7).size());
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(BeteiligtenDialoge, APostcodeOfAnotherStateAsksAndNoRestoresPostcodeStateAndPlace)
{
    // Both answers run from the same starting record, which is why every field the question can
    // touch is set again at the top of the pass.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Yes" : "No");
        // The dialog of the previous pass must be gone before its record is overwritten;
        // processing events lets the closing finish.
        fahrer.closeAll();
        DialogDriver::processEvents();
        MessageAnswers::clearTranscript();
        Gef0004a_* b = bet[0];
        b->gef4a_Plz = QStringLiteral("10115");
        b->gef4a_Wohnort = QStringLiteral("Berlin");
        b->gef4a_Bundesland = 2;
        b->setzeFinanzamt(1113);
        b->gef4a_FANralt = 1113;
        b->gef4a_Steuernummer = QStringLiteral("11/222/33333");
        ASSERT_NE(oeffneMitPlz(b), nullptr);
        // The answer waits in the queue until the edit below raises the question.
        MessageAnswers::push(ja ? MessageAnswer::Yes : MessageAnswer::No);
        ASSERT_TRUE(edit(103, QStringLiteral("60311")));
        ASSERT_EQ(MessageAnswers::transcript().size(), 1);
        const MessageRecord& m = MessageAnswers::transcript().first();
        EXPECT_EQ(m.text, kPlzFrage);
        EXPECT_EQ(m.title, QStringLiteral("Achtung"));
        EXPECT_EQ(m.style, 0x2034u);
        // Yes takes over the whole table row, 60311 with Frankfurt am Main, 7 and 2601, and drops
        // the tax number. No returns to 10115, Berlin and 2 and keeps office and tax number.
        if (ja) {
            EXPECT_EQ(b->gef4a_Plz, QStringLiteral("60311"));
            EXPECT_EQ(b->gef4a_Wohnort, QStringLiteral("Frankfurt am Main"));
            EXPECT_EQ(b->gef4a_Bundesland, 7);
            EXPECT_EQ(b->gef4a_FANr, 2601);
            EXPECT_TRUE(b->gef4a_Steuernummer.isEmpty());
        } else {
            EXPECT_EQ(b->gef4a_Plz, QStringLiteral("10115"));
            EXPECT_EQ(b->gef4a_Wohnort, QStringLiteral("Berlin"));
            EXPECT_EQ(b->gef4a_Bundesland, 2);
            // The previous postcode must be the old one too, so that the next change starts from
            // 10115 again.
            EXPECT_EQ(b->gef4a_PlzAlt, QStringLiteral("10115"));
            EXPECT_EQ(b->gef4a_FANr, 1113);
            EXPECT_EQ(b->gef4a_Steuernummer, QStringLiteral("11/222/33333"));
        }
    }
}

TEST_F(BeteiligtenDialoge, APostcodeElsewhereKeepsATaxOfficeInAnotherState)
{
    Gef0004a_* b = bet[0];
    b->gef4a_Plz = QStringLiteral("10115");
    b->gef4a_Wohnort = QStringLiteral("Berlin");
    b->gef4a_Bundesland = 2;
    // With this switch on, the tax office follows gef4a_AnderesBundesland and not the home state.
    // The postcode therefore moves the home state from 2 to 7, but office 1113 and the tax number
    // remain valid and there is nothing to ask.
    b->gef4a_istAnderesBundeslandFuerFinanzamt = true;
    b->gef4a_AnderesBundesland = 2;
    b->setzeFinanzamt(1113);
    b->gef4a_Steuernummer = QStringLiteral("11/222/33333");
    ASSERT_NE(oeffneMitPlz(b), nullptr);
    ASSERT_TRUE(edit(103, QStringLiteral("60311")));
    EXPECT_EQ(b->gef4a_Wohnort, QStringLiteral("Frankfurt am Main"));
    EXPECT_EQ(b->gef4a_Bundesland, 7);
    EXPECT_EQ(b->gef4a_FANr, 1113);
    EXPECT_EQ(b->gef4a_Steuernummer, QStringLiteral("11/222/33333"));
    EXPECT_TRUE(texte().isEmpty());
}

// ---- partner dialog: federal states and tax office -------------------------------

TEST_F(BeteiligtenDialoge, AnotherStateAsksWhileATaxNumberIsGivenAndNoKeepsTheState)
{
    // For the home state only the tax number triggers the question. An office alone is dropped
    // silently, as the first change from 2 to 7 shows.
    Gef0004a_* b = bet[0];
    b->gef4a_Bundesland = 2;
    b->setzeFinanzamt(1113);
    Gef0004a* dlg = oeffne(b);
    ASSERT_NE(dlg, nullptr);
    // Without a tax number: no question, the offices of the new state.
    ASSERT_TRUE(edit(121, QStringLiteral("7")));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(b->gef4a_FANr, 0);
    EXPECT_TRUE(b->gef4a_FA.isEmpty());
    EXPECT_EQ(b->gef4a_BundeslandAlt, 7);
    EXPECT_EQ(qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef4a_FA")))->count(),
              aemterDesLandes(7).size());

    // No has to run first: it leaves the state at 7, so the second pass again is a change from 7
    // to 2. After a Yes the state would already be 2 and nothing would change.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Yes" : "No");
        MessageAnswers::clearTranscript();
        // The office is set anew because the change to state 7 emptied it, and the No pass must
        // show that it survives.
        b->setzeFinanzamt(2601);
        b->gef4a_Steuernummer = QStringLiteral("026 123 45678");
        MessageAnswers::push(ja ? MessageAnswer::Yes : MessageAnswer::No);
        ASSERT_TRUE(edit(121, QStringLiteral("2")));
        ASSERT_EQ(texte(), QStringList{kLandFrage});
        EXPECT_EQ(MessageAnswers::transcript().first().style, 0x2034u);
        EXPECT_EQ(b->gef4a_Bundesland, ja ? 2 : 7);
        // Whatever the answer, the previous state ends equal to the current one: 2 after Yes, 7
        // after No.
        EXPECT_EQ(b->gef4a_BundeslandAlt, b->gef4a_Bundesland);
        EXPECT_EQ(b->gef4a_Steuernummer.isEmpty(), ja);
        EXPECT_EQ(b->gef4a_FANr, ja ? 0 : 2601);
    }
}

TEST_F(BeteiligtenDialoge, TheOtherStateSwitchAndTheOtherStateAskBeforeTheTaxOfficeGoes)
{
    Gef0004a_* b = bet[0];
    b->gef4a_Bundesland = 2;
    ASSERT_NE(oeffne(b), nullptr);
    // Ticking the switch copies the home state 2 into the other state, giving the tax office a
    // state to start from.
    ASSERT_TRUE(edit(118, QStringLiteral("1")));
    EXPECT_EQ(b->gef4a_AnderesBundesland, 2);

    // Another state for the tax office: asked about only with office data.
    ASSERT_TRUE(edit(119, QStringLiteral("7")));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(b->gef4a_AnderesBundeslandAlt, 7);
    // Here an office without a tax number is enough for the question, unlike with the home state.
    // The refused change from 7 to 16 goes back to 7.
    b->setzeFinanzamt(2601);
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(119, QStringLiteral("16")));
    EXPECT_EQ(texte(), QStringList{kLandFrage});
    EXPECT_EQ(b->gef4a_AnderesBundesland, 7);
    EXPECT_EQ(b->gef4a_AnderesBundeslandAlt, 7);
    EXPECT_EQ(b->gef4a_FANr, 2601);
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(119, QStringLiteral("16")));
    EXPECT_EQ(texte(), QStringList{kLandFrage});
    EXPECT_EQ(b->gef4a_AnderesBundesland, 16);
    EXPECT_EQ(b->gef4a_AnderesBundeslandAlt, 16);
    EXPECT_EQ(b->gef4a_FANr, 0);
    EXPECT_TRUE(b->gef4a_FA.isEmpty());
    // The Yes above removed the office. It is set again because clearing the switch asks only
    // while office data exist.
    b->setzeFinanzamt(2601);

    // Clearing the switch: No sets it again, Yes returns to the home state.
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(118, QStringLiteral("0")));
    EXPECT_EQ(texte(), QStringList{kLandFrage});
    EXPECT_TRUE(b->gef4a_istAnderesBundeslandFuerFinanzamt);
    // The tick itself must come back, not just the value in the record, or dialog and record would
    // disagree.
    EXPECT_TRUE(qobject_cast<rsCheckBox*>(fahrer.control(118))->isChecked());
    EXPECT_EQ(b->gef4a_FANr, 2601);
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(118, QStringLiteral("0")));
    EXPECT_EQ(texte(), QStringList{kLandFrage});
    EXPECT_FALSE(b->gef4a_istAnderesBundeslandFuerFinanzamt);
    // After Yes the other state falls back from 16 to the home state 2 and the office is gone.
    EXPECT_EQ(b->gef4a_AnderesBundesland, 2);
    EXPECT_EQ(b->gef4a_FANr, 0);

    // Without office data the switch goes off without a question.
    MessageAnswers::clearTranscript();
    ASSERT_TRUE(edit(118, QStringLiteral("1")));
    ASSERT_TRUE(edit(119, QStringLiteral("7")));
    ASSERT_TRUE(edit(118, QStringLiteral("0")));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(b->gef4a_AnderesBundesland, 2);
}

TEST_F(BeteiligtenDialoge, ARefusedOtherStateReturnsToTheStateTheSwitchTookOver)
{
    // The record still holds another state from before; ticking the switch
    // takes the home state, and a refused change goes back to that one.
    Gef0004a_* b = bet[0];
    // Home state 2 and a leftover 5 differ on purpose. If ticking the switch moved the other state
    // but not its remembered value, the refusal below would end at 5 instead of 2.
    b->gef4a_Bundesland = 2;
    b->gef4a_AnderesBundesland = 5;
    ASSERT_NE(oeffne(b), nullptr);
    ASSERT_TRUE(edit(118, QStringLiteral("1")));
    EXPECT_EQ(b->gef4a_AnderesBundesland, 2);
    // Without an office the change to 7 would go through unasked.
    b->setzeFinanzamt(2601);
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(119, QStringLiteral("7")));
    EXPECT_EQ(texte(), QStringList{kLandFrage});
    EXPECT_EQ(b->gef4a_AnderesBundesland, 2);
    EXPECT_EQ(b->gef4a_FANr, 2601);
}

TEST_F(BeteiligtenDialoge, ANewTaxOfficeClearsTheTaxNumberAndTheSameOfficeAgainKeepsIt)
{
    Gef0004a_* b = bet[0];
    b->gef4a_Bundesland = 2;
    const rsStringList aemter = aemterDesLandes(2);
    // The test needs two different offices to tell a repeated choice from a real change.
    ASSERT_GE(aemter.size(), 2);
    ASSERT_NE(oeffne(b), nullptr);
    ASSERT_TRUE(edit(120, aemter.at(0)));
    // The number is looked up from name and state, so the expected value comes from the same data
    // as the list and is not fixed here.
    const int erstes = Finanzamtliste(0).GetFinanzamt(aemter.at(0), 2, 0);
    EXPECT_EQ(b->gef4a_FANr, erstes);
    EXPECT_EQ(b->gef4a_FANralt, erstes);
    // Entered after the first choice of an office, because choosing a different one clears it. The
    // same name again keeps it, the second name clears it.
    b->gef4a_Steuernummer = QStringLiteral("11/222/33333");
    // Choosing the office shown again is no change of office.
    ASSERT_TRUE(edit(120, aemter.at(0)));
    EXPECT_EQ(b->gef4a_Steuernummer, QStringLiteral("11/222/33333"));
    ASSERT_TRUE(edit(120, aemter.at(1)));
    EXPECT_TRUE(b->gef4a_Steuernummer.isEmpty());
    EXPECT_EQ(b->gef4a_FA, aemter.at(1));
    EXPECT_TRUE(texte().isEmpty());
}

// ---- partner dialog: delete -----------------------------------------------------

TEST_F(BeteiligtenDialoge, DeletingAPartnerWithoutRegisteredDatesAsksOnlyTheHost)
{
    // Only the date field is filled and no share change is registered, so
    // gef4b_vorherEintrittsdatum stays invalid and the general question applies.
    dynamic_cast<Gef0004b_*>(bet[0]->GetDB(QStringLiteral("Gef0004b_"), true))->gef4b_Eintrittsdatum = d(1, 7);
    ASSERT_NE(oeffne(bet[0]), nullptr);
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kHostLoeschFrage});
    EXPECT_EQ(bet[0]->gef4a_Name, QStringLiteral("Partner 1"));
}

TEST_F(BeteiligtenDialoge, DeletingAPartnerWhoseEntryIsAShareChangeAsksOnceAndGivesTheDateBack)
{
    Gef0004b_* e = trittEin(bet[0], d(1, 7));
    ASSERT_EQ(liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    // A premise for the later checks: registering the entry splits the year for the other partners
    // too, so bet[1] holds two periods here and must be back to one after the delete.
    ASSERT_EQ(bet[1]->BeteiligterAnteil.size(), 2);
    MessageAnswers::clearTranscript();
    ASSERT_NE(oeffne(bet[0]), nullptr);

    // No: nothing changes, and the host asks nothing more.
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(902));
    // Exactly one message: a refusal in the partner dialog ends the delete before the general
    // question can follow.
    ASSERT_EQ(texte(), QStringList{kLoeschFrage});
    EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Bestätigung"));
    EXPECT_EQ(MessageAnswers::transcript().first().style, 0x124u);
    EXPECT_EQ(e->gef4b_vorherEintrittsdatum, d(1, 7));
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    EXPECT_EQ(bet[0]->gef4a_Name, QStringLiteral("Partner 1"));

    // Yes: one question only; the share change is given back and the
    // partner's entries are cleared.
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kLoeschFrage});
    EXPECT_FALSE(liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    // The two halves of the year have been joined again into one period in the other partner's
    // map.
    EXPECT_EQ(bet[1]->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr});
    EXPECT_FALSE(e->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_FALSE(e->gef4b_Eintrittsdatum.isValid());
    EXPECT_FALSE(e->gef4b_mitEintritt);
    EXPECT_TRUE(bet[0]->gef4a_Name.isEmpty());

    // The next delete asks the host's question again.
    MessageAnswers::clearTranscript();
    // The general question was left out for that single delete only. With the date given back
    // there is no registered entry any more, so it returns. No answer is queued, and the click
    // reports false.
    EXPECT_FALSE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kHostLoeschFrage});
}

// ---- partner list dialog --------------------------------------------------------

TEST_F(BeteiligtenDialoge, TheListHidesItsSpareControlAndNotesOnlyAnEmptyList)
{
    // Must be installed before the dialog opens. It adds a label with id 913 to the list form
    // only; the label has the dialog as parent, so Qt deletes it along with it.
    zWinDialog::setLayoutProvider([](zWinDialog* dlg) {
        if (dlg->resId() == Gef0004_::FORMULARNUMMER)
            dlg->addControl(new QLabel(QStringLiteral("Hinweis"), dlg), QStringLiteral("Zusatz"), 913);
    });
    Gef0004* dlg = oeffneListe();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0004");
    ASSERT_NE(dlg->getWidget(913), nullptr);
    // isHidden is true only for a widget hidden explicitly. Testing for not visible would also
    // pass when merely the dialog itself is not shown.
    EXPECT_TRUE(dlg->getWidget(913)->isHidden());
    EXPECT_EQ(dlg->listBox()->count(), 3);
    EXPECT_TRUE(texte().isEmpty());
    fahrer.closeAll();
    DialogDriver::processEvents();

    // Removes entry 0 until nothing is left, since the array shrinks with each step.
    while (liste->Gef0004a_Arr->Dim() > 0)
        liste->Gef0004a_Arr->Del(liste->Gef0004a_Arr->Get(0), 1);
    // Two rounds show that the note comes at each opening of an empty list and not just the first
    // time.
    for (int mal = 0; mal < 2; ++mal) {
        MessageAnswers::clearTranscript();
        ASSERT_NE(oeffneListe(), nullptr);
        ASSERT_EQ(texte(), QStringList{kListenHinweis});
        EXPECT_EQ(MessageAnswers::transcript().first().kind, QStringLiteral("Hinweis"));
        EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Hinweis"));
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
}

TEST_F(BeteiligtenDialoge, LeavingTheListAsksAboutASinglePartnerAndAnEmptySharePeriod)
{
    // Three partners, no empty share period: closes without a question.
    ASSERT_NE(oeffneListe(), nullptr);
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_TRUE(texte().isEmpty());
    DialogDriver::processEvents();

    // An empty share period: No keeps the dialog open, Yes lets it close.
    rsPeriod zweiter;
    // Splits the year at 1 July and hands back the second part in zweiter. With all three partners
    // marked absent there, that part is empty.
    liste->teileZeitraum(d(1, 7), &zweiter);
    for (Gef0004a_* b : bet)
        b->BeteiligterAnteil[zweiter].Anwesend = false;
    int unbenutzt = 0;
    // Confirms that the list itself sees the empty period before the dialog is asked about it.
    ASSERT_EQ(liste->hatLeerenAnteilszeitraum(unbenutzt), 1);
    for (const bool ja : {false, true}) {
        MessageAnswers::clearTranscript();
        ASSERT_NE(oeffneListe(), nullptr);
        MessageAnswers::push(ja ? MessageAnswer::Yes : MessageAnswer::No);
        EXPECT_EQ(fahrer.click(900), ja);
        ASSERT_EQ(texte(), QStringList{kLeerFrage});
        EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Bestätigung"));
        EXPECT_EQ(MessageAnswers::transcript().first().style, 0x124u);
        // After No the dialog is still open, which is why it is closed by hand below before the
        // next pass.
        EXPECT_EQ(fahrer.dialog() != nullptr, !ja);
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    // Setting the full year again removes the empty period, so that below only the question about
    // the single partner remains.
    liste->setGewinnermittlungszeitraum(kJahr);

    // A single partner: asked even without an empty period.
    liste->Gef0004a_Arr->Del(bet[2], 1);
    liste->Gef0004a_Arr->Del(bet[1], 1);
    for (const bool ja : {false, true}) {
        MessageAnswers::clearTranscript();
        ASSERT_NE(oeffneListe(), nullptr);
        MessageAnswers::push(ja ? MessageAnswer::Yes : MessageAnswer::No);
        EXPECT_EQ(fahrer.click(900), ja);
        ASSERT_EQ(texte(), QStringList{kEinzelFrage});
        EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Sicherheitsabfrage"));
        EXPECT_EQ(MessageAnswers::transcript().first().style, 0x124u);
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
}

TEST_F(BeteiligtenDialoge, ANewPartnerGetsANumberOnlyWhenItHasNone)
{
    Gef0004* dlg = oeffneListe();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(fahrer.click(930)) << qPrintable(fahrer.lastError());
    // The driver now points to the entry dialog opened on top of the list, no longer to the list
    // dialog.
    auto* eingabe = qobject_cast<Gef0004a*>(fahrer.dialog());
    ASSERT_NE(eingabe, nullptr) << "the entry dialog is the partner dialog";
    EXPECT_EQ(eingabe->resId(), 15015);
    auto* neu = dynamic_cast<Gef0004a_*>(eingabe->GetEditDatenPtr());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->gef4a_laufendeNummer, 4u);

    Gef0004a_* nummeriert = f->neuerBeteiligter(kJahr);
    nummeriert->gef4a_laufendeNummer = 7;
    // Called directly, as the list does for a new row: the number 7 set beforehand must survive,
    // and a null record must be accepted as well.
    dlg->ListboxNew(nummeriert, liste->Gef0004a_Arr->indexOf(nummeriert));
    EXPECT_EQ(nummeriert->gef4a_laufendeNummer, 7u);
    dlg->ListboxNew(nullptr, 0);
}

TEST_F(BeteiligtenDialoge, ACopiedPartnerStartsWithANewNumberNoSharesAndNoEntryOfItsOwn)
{
    Gef0004b_* e = trittEin(bet[0], d(1, 7));
    bet[0]->gef4a_Vorname = QStringLiteral("Erika");
    // The source holds two periods because of the entry on 1 July, and both get values that differ
    // from those of a fresh share, so a value copied by mistake would be noticed.
    for (auto it = bet[0]->BeteiligterAnteil.begin(); it != bet[0]->BeteiligterAnteil.end(); ++it) {
        it.value().Anteil = 0.5;
        it.value().Zaehler = 1;
        it.value().Nenner = 2;
        it.value().Aufteilungsart = 101;
        it.value().ModifyTyp = ZEITRAUM_BETEILIGTE;
    }
    Gef0004* dlg = oeffneListe();
    ASSERT_NE(dlg, nullptr);
    int zeile = -1;
    // The row is found through its record, because the order in the list box need not be the order
    // of the array. If the record is missing, zeile stays -1 for the selection.
    for (int r = 0; r < dlg->listBox()->count(); ++r)
        if (dlg->entryAt(r) == bet[0])
            zeile = r;
    ASSERT_TRUE(fahrer.selectRow(925, zeile));
    ASSERT_TRUE(fahrer.click(932)) << qPrintable(fahrer.lastError());
    ASSERT_EQ(liste->Gef0004a_Arr->Dim(), 4);
    auto* kopie = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(3));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->gef4a_laufendeNummer, 4u);
    EXPECT_EQ(kopie->gef4a_Vorname, QStringLiteral("Erika"));
    // The copy keeps the periods and the kind of distribution but not the share itself: 1/2
    // becomes 0/1. The denominator is 1 and not 0, so the fraction still can be divided.
    ASSERT_EQ(kopie->BeteiligterAnteil.keys(), bet[0]->BeteiligterAnteil.keys());
    for (const AnteilDaten& a : kopie->BeteiligterAnteil) {
        EXPECT_EQ(a.Anteil, 0.0);
        EXPECT_EQ(a.Zaehler, 0.0);
        EXPECT_EQ(a.Nenner, 1.0);
        EXPECT_EQ(a.Aufteilungsart, 101);
        EXPECT_EQ(a.ModifyTyp, ZEITRAUM_UNBESTIMMT);
    }
    // The copy owns an entry and exit record of its own, without dates.
    auto* kopieEA = dynamic_cast<Gef0004b_*>(kopie->Gef0004b_Ptr);
    ASSERT_NE(kopieEA, nullptr);
    // A shared record would let deleting the copy take back the source's entry.
    EXPECT_NE(kopieEA, e);
    EXPECT_FALSE(kopieEA->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_FALSE(kopieEA->gef4b_Eintrittsdatum.isValid());
    EXPECT_FALSE(kopieEA->gef4b_mitEintritt);
    EXPECT_EQ(e->gef4b_vorherEintrittsdatum, d(1, 7));

    // Deleting the copy leaves the source's share change alone.
    for (int r = 0; r < dlg->listBox()->count(); ++r)
        if (dlg->entryAt(r) == kopie)
            zeile = r;
    ASSERT_TRUE(fahrer.selectRow(925, zeile));
    ASSERT_TRUE(fahrer.click(933));
    EXPECT_EQ(liste->Gef0004a_Arr->Dim(), 3);
    // The copy has no remembered entry date, so its deletion gives nothing back and 1 July keeps
    // its one use.
    EXPECT_EQ(liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    EXPECT_EQ(e->gef4b_vorherEintrittsdatum, d(1, 7));
}

TEST_F(BeteiligtenDialoge, DeletingAllPartnersRemovesTheSharesPerPeriodOnlyOnYes)
{
    // Makes sure the root has shares per period at all, so that the null pointer after Yes is a
    // real removal.
    ASSERT_NE(f->anteile(), nullptr);
    ASSERT_NE(oeffneListe(), nullptr);
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kListenLoeschFrage});
    EXPECT_NE(f->wurzel->Gef0060_Ptr, nullptr);
    EXPECT_EQ(liste->Gef0004a_Arr->Dim(), 3);

    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kListenLoeschFrage});
    EXPECT_EQ(f->wurzel->Gef0060_Ptr, nullptr);
    EXPECT_EQ(liste->Gef0004a_Arr->Dim(), 0);
}

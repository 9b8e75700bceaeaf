// The dialog of the general data, driven headless by control id: its choice
// lists and radio groups, every reaction to an edit with its messages and
// both answers to each question, the switch of the time-share mode against
// each reason, the distribution mode, the postcodes, federal states and the
// tax office, the contract documents and the cessation window.

#include "widgetapp.h"
#include "arraydlist.h"
#include "dialogfall.h"
#include "dialoghilfe.h"
#include "dialoghilfe.h"
#include "dlg_betriebsaufgabe.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_host.h"
#include "gef0001.h"
#include "gef0001Dlg.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "lookup.h"
#include "msg.h"
#include "steuer.h"
#include "varread.h"
#include "widgetapp.h"

#include <QApplication>
#include <QMap>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Day comes first, then month, and the year falls back to 2015, so d(15, 3) is 15.03.2015.
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
// Both ends share the one year j. A period that crosses a year end, such as 01.07.2014 to
// 30.06.2015, cannot be written with p and has to be built from two dates with rsPeriod.
rsPeriod p(int t1, int m1, int t2, int m2, int j = 2015) { return rsPeriod(d(t1, m1, j), d(t2, m2, j)); }

// The message texts from here on are compared in full, line breaks, blanks and markup included.
// Any change of wording in the dialog therefore has to be repeated here, character by character.
const QString kMonateFrage = QStringLiteral(
    "Die Umstellung auf die monatsweise Berechnung bedingt, dass Änderungen in den Beteiligungsquoten nur noch zum "
    "Monatswechsel möglich sind. Dies betrifft insbesondere die folgenden Sachverhalte:\n\n- Änderung der "
    "Beteiligungsquoten\n- Ein und Austritte von Beteiligten\n- Gründung und Auflösung der Gesellschaft\n- Beginn "
    "und Ende eines abweichenden Wirtschaftsjahres\n\nMöchten Sie fortfahren?");
const QString kTageFrage = QStringLiteral(
    "Durch diese Umschaltung ist der Eintritt bzw. das Ausscheiden von Beteiligten sowie Änderungen der "
    "Anteilsverteilung an jedem Tag möglich. Deshalb werden die Anteile taggenau berechnet.\nMöchten Sie wirklich "
    "auf die tageweise Berechnung umstellen?");
// The refusal is put together from this head, the reasons that apply and kFehlerSchluss. The
// reasons follow in the fixed order period, partner, share period, and each brings its own line
// end, so they can be joined without a separator.
const QString kFehlerKopf =
    QStringLiteral("Die Umstellung auf eine Berechnung nach Monaten ist nicht möglich, da\n");
// The blank before the line end belongs to the expected text; without it the comparison of the
// whole message fails.
const QString kGrundZeitraum = QStringLiteral(
    "- Der Gewinnermittlungszeitraum beginnt nicht am Monatsanfang bzw. endet nicht am Monatsende \n");
const QString kGrundBeteiligter = QStringLiteral(
    "- Das Eintritts- oder Austrittsdatum mindestens eines Beteiligten liegt nicht am Monatsanfang bzw. "
    "Monatsende\n");
const QString kGrundAufteilung =
    QStringLiteral("- Mindestens ein Aufteilungszeitraum beginnt nicht am 1. eines Monats\n");
const QString kFehlerSchluss = QStringLiteral(
    "\nBitte korrigieren Sie zuerst die entsprechenden Daten um diese Umschaltung durchführen zu können.");
const QString kAbweichendFrage = QStringLiteral(
    "<p>Nach dieser Umstellung ist eine ELSTER-Übertragung nur noch möglich, wenn Sie <b>alle</b> Einkünfte "
    "<b>vollständig</b> abweichend vom allgemeinen Schlüssel eintragen. Möchten Sie wirklich fortfahren?</p>");
const QString kSchluesselHinweis = QStringLiteral(
    "Bitte bestätigen Sie die Rückkehr zum allgemeinen Verteilungsschlüssel, indem Sie den Dialog \"Aufteilung auf "
    "die Beteiligten -> Aufteilung der Anteile der Beteiligten\" betreten und über \"Schließen\" verlassen.");
const QString kPlzFrage = QStringLiteral(
    "Durch die Änderung der Postleitzahl ergibt sich ein neues Bundesland, dadurch werden die Steuernummer und die "
    "Finanzamtsdaten ungültig und gelöscht. Wollen Sie dennoch eine neue Postleitzahl wählen?");
const QString kLandFrage = QStringLiteral(
    "Sie haben ein neues Bundesland gewählt, dadurch werden die Steuernummer und die Finanzamtsdaten ungültig und "
    "gelöscht. Wollen Sie dennoch ein neues Bundesland wählen?");
const QString kVertragHinweis =
    QStringLiteral("Sie können nur eine Auswahl treffen. Bitte überprüfen Sie ihre Eingabe.");

/// Counts the calls of the navigation tree.
class Beobachter : public rsDialogObserver {
public:
    // The counters only rise. A test that wants to know what a single edit caused sets the counter
    // to zero directly before that edit.
    void updateStatusInNaviTree() override { ++status; }
    void updateNaviTree() override { ++baum; }
    int status = 0;
    int baum = 0;
};

/// The dialog with a small postcode table of its own (the host ships none).
class PlzDialog : public Gef0001 {
public:
    // A finanzamt of 0 marks a postcode whose tax office is not known.
    struct Eintrag {
        QString ort;
        int land;
        int finanzamt;
    };
    // The table is copied into the dialog, so later changes to the caller's map would not reach
    // it.
    explicit PlzDialog(const QMap<QString, Eintrag>& t) : Gef0001(nullptr, zResId(15000)), tabelle(t) {}
    QMap<QString, Eintrag> tabelle;

protected:
    // Returns the number of the federal state and writes the town only on a hit. For an unknown
    // postcode the town passed in stays untouched and BUNDESLAND_KEINES is the answer; "10115"
    // gives Berlin and 2.
    int ortZurPostleitzahl(const QString& plz, QString& ort, rsEdit*) override
    {
        const auto it = tabelle.constFind(plz);
        if (it == tabelle.constEnd())
            return BUNDESLAND_KEINES;
        ort = it->ort;
        return it->land;
    }
    // The postcode arrives as a number and is turned back into text for the lookup, which drops
    // leading zeros: 00000 becomes "0" and is not found. Unknown postcodes and entries without an
    // office both end as 0. Entries added to the table must not start with a zero if their office
    // is to be found.
    int finanzamtZurPostleitzahl(int plz, const QString&) override
    {
        return tabelle.value(QString::number(plz), Eintrag{QString(), 0, 0}).finanzamt;
    }
};

// The entries cover the cases the reactions tell apart. 60311 and 60313 share town and state, but
// only the first has an office (2601), so moving between them changes nothing but the office
// lookup. 80331 lies in state 16 and has none, and 10115 is the starting point in state 2.
const QMap<QString, PlzDialog::Eintrag> kPlz = {
    {QStringLiteral("10115"), {QStringLiteral("Berlin"), 2, 1113}},
    {QStringLiteral("80331"), {QStringLiteral("München"), 16, 0}},
    {QStringLiteral("60311"), {QStringLiteral("Frankfurt am Main"), 7, 2601}},
    {QStringLiteral("60313"), {QStringLiteral("Frankfurt am Main"), 7, 0}},
};

using Fall = DialogFall;

// Fixture that gives every test a fresh case, a registered observer and short helpers for opening,
// editing and reading back. The observer is registered by address, so it must be taken out again
// before the fixture ends.
class AllgemeinDialog : public DialogTest {
protected:
    void SetUp() override
    {
        // The base comes first and the globals are reset before the case is built, so that no
        // setting of an earlier test, such as the allowance kind or the federal state, flows into
        // the new case.
        DialogTest::SetUp();
        GetGlobal()->reset();
        rsDialogObserver::setDialogObserver(&beobachter);
        neuerFall();
    }
    void TearDown() override
    {
        // The order matters: the dialogs work on objects of the case and have to be closed before
        // f releases them. The observer is unregistered after that, while the member still exists.
        schliesseAlles();
        f.reset();
        rsDialogObserver::setDialogObserver(nullptr);
        DialogTest::TearDown();
        GetGlobal()->reset();
    }

    // Builds a new case in the middle of a test, for loops that run several cases in one body.
    // Open windows go first, then the old case, then the new one is made. The assertion inside
    // leaves only this helper, not the test that calls it.
    void neuerFall()
    {
        schliesseAlles();
        f.reset();
        f = std::make_unique<Fall>();
        ASSERT_NE(f->allg, nullptr);
        // Messages of the previous case are dropped, so that sizes and first() in the next pass
        // count from zero again.
        MessageAnswers::clearTranscript();
        // Assigning a fresh value clears the counters but keeps the object at its address, so the
        // pointer registered in SetUp stays valid.
        beobachter = Beobachter();
    }
    // The cessation window is looked for separately among the top-level widgets and closed there,
    // because the tests treat it as a window beside the dialog that the driver holds. Pending
    // events are worked off last, so that the closing takes effect before the case goes.
    void schliesseAlles()
    {
        fahrer.closeAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<noxBetriebsaufgabeGef*>(w))
                w->close();
        DialogDriver::processEvents();
    }

    // Opens the dialog on the general data of the current case. On failure the driver's reason is
    // reported and null is returned, so callers have to check the result before using it.
    Gef0001* oeffne()
    {
        auto* dlg = qobject_cast<Gef0001*>(fahrer.open(f->allg));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        return dlg;
    }
    // Opens a PlzDialog in place of the standard dialog. The edits that follow still go through
    // the driver, so a test reads the same with either way of opening; only the postcode lookups
    // differ.
    Gef0001* oeffneMitPlz()
    {
        QString fehler;
        auto* dlg = qobject_cast<Gef0001*>(DialogHost::openWith(new PlzDialog(kPlz), f->allg, nullptr, true, &fehler));
        EXPECT_NE(dlg, nullptr) << qPrintable(fehler);
        return dlg;
    }
    // Edits a control through the driver. An empty text stands for choosing the button with this
    // id, so edit(141) sends "141". For that reason a field cannot be emptied through this helper.
    bool edit(int id, const QString& text = QString())
    {
        // A radio group carries the id of its first button; the button's id
        // as text chooses it.
        const bool ok = fahrer.edit(id, text.isEmpty() ? QString::number(id) : text);
        EXPECT_TRUE(ok) << id << ": " << qPrintable(fahrer.lastError());
        // The result is handed back although the failure is reported already, so that a caller can
        // stop its test with ASSERT_TRUE.
        return ok;
    }
    // This is a reference to the running record, not a copy: it grows with each message. A
    // reference to one of its entries should be read before the next message can arrive.
    const QList<MessageRecord>& meldungen() const { return MessageAnswers::transcript(); }
    // A missing group gives -2, which is no button id and so fails any comparison with an expected
    // button instead of passing by chance.
    int gewaehlterKnopf(const QString& gruppe) const
    {
        auto* g = qobject_cast<rsRadioGroup*>(fahrer.control(gruppe));
        return g ? g->checkedId() : -2;
    }

    Beobachter beobachter;
    std::unique_ptr<Fall> f;
};

} // namespace

// ---- opening ---------------------------------------------------------------------

TEST_F(AllgemeinDialog, OpensWithItsChoiceListsRadioGroupsAndRememberedValues)
{
    // The data is filled before the opening, because the dialog builds its lists and remembers the
    // earlier values while it opens.
    Gef0001_* a = f->allg;
    a->gef1_Ort = QStringLiteral("Berlin");
    a->gef1_Plz = QStringLiteral("10115");
    a->gef1_Bundesland = 2;
    a->gef1_PrivatBundesland = 2;
    a->gef1_PrivatFinanzamt = QStringLiteral("1114");
    a->gef1_AusLand = QStringLiteral("Frankreich");
    a->gef14_rumpfWirtschaftsjahr = p(1, 1, 30, 9);
    a->gef1_GewinnermittlungsZeitraum = p(1, 1, 30, 9);
    a->gef1_endeGewinnermittlungszeitraumLF = d(30, 6);
    Gef0001* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0001");
    // The slot is found by its signature as text, which must match exactly, argument type
    // included. Qt answers -1 if there is none, hence the test for at least 0.
    EXPECT_GE(dlg->metaObject()->indexOfSlot("setBetriebsaufgabeDatum(zDate)"), 0);

    // The ids of the buttons are also the values stored in the data, and in a new case the first
    // button of each group is chosen. Adding or renumbering a button changes stored values as well
    // as the display.
    for (const auto& gruppe : {qMakePair(QStringLiteral("gef1_ZeitanteilBerechnungsArt"), QList<int>{140, 141}),
                               qMakePair(QStringLiteral("gef1_VerteilungsArt"), QList<int>{142, 143}),
                               qMakePair(QStringLiteral("gef1_Aufgabeform"), QList<int>{115, 116, 117})}) {
        auto* g = qobject_cast<rsRadioGroup*>(dlg->getControl(gruppe.first));
        ASSERT_NE(g, nullptr) << qPrintable(gruppe.first);
        EXPECT_EQ(g->buttonIds(), gruppe.second);
        EXPECT_EQ(g->checkedId(), gruppe.second.first());
    }

    auto* arten = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef1_Einkunftsart")));
    ASSERT_NE(arten, nullptr);
    EXPECT_EQ(arten->count(), 3);
    EXPECT_EQ(arten->currentText(), QStringLiteral("Gewerbebetrieb"));
    auto* land = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef1_Bundesland")));
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->count(), 16);
    // The state's number travels as the data of the list entry, so it does not depend on the
    // entry's position or text.
    EXPECT_EQ(land->currentData().toInt(), 2);
    auto* staat = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef1_AusLand")));
    ASSERT_NE(staat, nullptr);
    EXPECT_EQ(staat->count(), rsStaatInfoList::GetStaatenkuerzelList(false).size());
    EXPECT_EQ(staat->currentText(), QStringLiteral("Frankreich"));
    auto* aemter = qobject_cast<rsComboBox*>(dlg->getControl(QStringLiteral("gef1_PrivatFinanzamt")));
    ASSERT_NE(aemter, nullptr);
    // The expected offices come from the same lookup with state 2, not from a fixed number, so the
    // check still holds when the table of offices changes.
    rsStringList berlin;
    Finanzamtliste(0).GetFinanzamt(berlin, QString(), 2, 0);
    EXPECT_EQ(aemter->count(), berlin.size());
    EXPECT_EQ(aemter->currentText(), QStringLiteral("1114"));
    auto* id = qobject_cast<rsEdit*>(dlg->getControl(QStringLiteral("gef1_IDNummer")));
    ASSERT_NE(id, nullptr);
    auto* format = dynamic_cast<rsStrNrFormatter*>(id->formatter());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->mask(), QStringLiteral("99' '999' '999' '999"));

    // The test does not set any of these remembered values itself; opening the dialog has to fill
    // them from the current ones. Later refusals return to them, so a missing one would bring back
    // a wrong postcode, state or period.
    EXPECT_EQ(a->gef1_vorherGewinnermittlungsZeitraum, p(1, 1, 30, 9));
    EXPECT_EQ(a->gef1_vorherEndeGewinnermittlungszeitraumLF, d(30, 6));
    EXPECT_EQ(a->gef1_BundeslandAlt, 2);
    EXPECT_EQ(a->gef1_PrivatBundeslandAlt, 2);
    EXPECT_EQ(a->gef1_PlzAlt, QStringLiteral("10115"));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AllgemeinDialog, EveryIdRecalculatesTheGeneralDataAndReturnsOne)
{
    Gef0001* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    f->allg->gef1_NurStrasse = QStringLiteral("Ringstraße");
    f->allg->gef1_Hausnummer = QStringLiteral("7");
    // The reaction is called directly, without a change of a field, and 999 stands for an id
    // without a reaction of its own. The recalculation and the refresh of the tree must happen all
    // the same.
    for (int id : {100, 109, 149, 999}) {
        beobachter.status = 0;
        EXPECT_EQ(dlg->postEdit(id), 1) << id;
        EXPECT_EQ(f->allg->gef1_Strasse_Zusammengesetzt, QStringLiteral("Ringstraße 7")) << id;
        EXPECT_EQ(beobachter.status, 1) << id;
        // The composed street is emptied after each pass. Otherwise the value of the first id
        // would still stand there and the later ids would pass without any recalculation.
        f->allg->gef1_Strasse_Zusammengesetzt.clear();
    }
    EXPECT_TRUE(meldungen().isEmpty());

    // Accepting closes the dialog without a question and keeps the entries.
    ASSERT_TRUE(edit(100, QStringLiteral("Muster KG")));
    // After the accepting click the driver holds no dialog any more, so from here on only the data
    // of the case is read and dlg is left alone.
    EXPECT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(fahrer.dialog(), nullptr);
    EXPECT_EQ(f->allg->gef1_Name1, QStringLiteral("Muster KG"));
    EXPECT_TRUE(meldungen().isEmpty());
}

// ---- income kind -----------------------------------------------------------------

TEST_F(AllgemeinDialog, TheIncomeKindDeletesTheOtherModulesMasterObjects)
{
    const QString lf = QStringLiteral("Lf_[M]\\Lf0001_");
    const QString ge = QStringLiteral("Ge_[M]\\Ge0001_");
    const QString fb = QStringLiteral("Fb_[M]\\Fb0001_");
    // With true as second argument the object exists after the call. With false, further down, the
    // call only looks it up and gives null for a deleted object, so the checks do not bring it
    // back themselves.
    for (const QString& pfad : {lf, ge, fb})
        ASSERT_NE(f->st.GetDB(pfad, true), nullptr) << qPrintable(pfad);
    ASSERT_NE(oeffne(), nullptr);

    // A new case shows this kind already, as the first test checks, so the choice changes no
    // value. The deletion still has to run: the objects of the two other kinds go, the one of the
    // chosen kind stays, and the tree is rebuilt once.
    ASSERT_TRUE(edit(162, QStringLiteral("Gewerbebetrieb")));
    EXPECT_EQ(f->st.GetDB(lf, false), nullptr);
    EXPECT_EQ(f->st.GetDB(fb, false), nullptr);
    EXPECT_NE(f->st.GetDB(ge, false), nullptr);
    EXPECT_FALSE(f->allg->gef14_NUR_Landwirtschaft);
    EXPECT_EQ(beobachter.baum, 1);

    // Now the trade object, spared by the first choice, goes as well. The count of 2 means one
    // rebuild of the tree for each choice.
    ASSERT_TRUE(edit(162, QStringLiteral("Land- und Forstwirtschaft")));
    EXPECT_EQ(f->st.GetDB(ge, false), nullptr);
    EXPECT_TRUE(f->allg->gef14_NUR_Landwirtschaft);
    EXPECT_EQ(beobachter.baum, 2);
    EXPECT_TRUE(meldungen().isEmpty()) << "deleted without a question";
}

// ---- time-share mode -------------------------------------------------------------

TEST_F(AllgemeinDialog, MonthsAreRefusedWithEveryReasonTheRootNames)
{
    // Each flag moves one date off the month boundary, and gruende holds the reasons expected for
    // it. The last row sets all three and thereby checks that the reasons are collected, not cut
    // off after the first, and that their order is kept.
    struct Fallart {
        bool zeitraumMitten;
        bool eintrittMitten;
        bool startMitten;
        QString gruende;
    };
    const Fallart faelle[] = {
        {true, false, false, kGrundZeitraum},
        {false, true, false, kGrundBeteiligter},
        {false, false, true, kGrundAufteilung},
        {true, true, true, kGrundZeitraum + kGrundBeteiligter + kGrundAufteilung},
    };
    for (const Fallart& fa : faelle) {
        neuerFall();
        Gef0001_* a = f->allg;
        if (fa.zeitraumMitten) {
            // The period starts on the first of a month but ends on 15.12., and one wrong end is
            // enough for the refusal.
            a->gef14_rumpfWirtschaftsjahr = p(1, 1, 15, 12);
            a->gef1_GewinnermittlungsZeitraum = p(1, 1, 15, 12);
        }
        // The partner is added in every pass, with an entry on 15.03. only if the flag asks for
        // it. With 01.01. to 31.12. the partner gives no reason, so the other rows see only their
        // own.
        f->neuerBeteiligter(fa.eintrittMitten ? p(15, 3, 31, 12) : p(1, 1, 31, 12));
        Gef0060_* anteile = f->anteile();
        ASSERT_NE(anteile, nullptr);
        if (fa.startMitten)
            anteile->gef60_start.at(1) = d(15, 7);
        ASSERT_TRUE(oeffne());

        MessageAnswers::push(MessageAnswer::Yes); // no question may take it
        ASSERT_TRUE(edit(141));
        ASSERT_EQ(meldungen().size(), 1);
        const MessageRecord& m = meldungen().first();
        EXPECT_EQ(m.kind, QStringLiteral("rsError"));
        EXPECT_EQ(m.title, QStringLiteral("Fehler"));
        EXPECT_EQ(m.style, 0x2010u);
        EXPECT_EQ(m.parentName, QStringLiteral("gef1_ZeitanteilBerechnungsArt"));
        EXPECT_EQ(m.text, kFehlerKopf + fa.gruende + kFehlerSchluss);
        // The scripted Yes must still be waiting. Had the dialog asked a question as well, the
        // answer would have been used up and the switch might have gone through.
        EXPECT_EQ(MessageAnswers::pending(), 1);
        // The unused answer is removed so that it cannot answer something in the next pass.
        MessageAnswers::clearScript();
        // The mode is kept in three places that have to agree: the field and the button hold 140
        // for days or 141 for months, the root holds 1 or 2. A refusal must leave all three at
        // days and must not mark the shares for recalculation.
        EXPECT_EQ(a->gef1_ZeitanteilBerechnungsArt, 140);
        EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), 140);
        EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 1);
        EXPECT_EQ(anteile->gef60_BeteiligterAnteilNeedRecalc, 0);
    }
}

TEST_F(AllgemeinDialog, SwitchingToMonthsAsksAndNoKeepsDays)
{
    f->neuerBeteiligter(p(1, 1, 31, 12));
    Gef0060_* anteile = f->anteile();
    ASSERT_TRUE(oeffne());

    // The answer has to be in place before the edit, because the question is put and answered
    // while the edit is still running.
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(141));
    ASSERT_EQ(meldungen().size(), 1);
    const MessageRecord& m = meldungen().first();
    EXPECT_EQ(m.text, kMonateFrage);
    EXPECT_EQ(m.title, QStringLiteral("Achtung"));
    EXPECT_EQ(m.style, 0x2034u);
    // The question belongs to the whole dialog, unlike the refusal in the test before, which names
    // the radio group as its parent.
    EXPECT_EQ(m.parent.data(), static_cast<QWidget*>(fahrer.dialog()));
    // No puts the button back as well as the data. If only the data returned, the dialog would
    // show months while the case counts by days.
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 140);
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), 140);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 1);
    EXPECT_EQ(anteile->gef60_BeteiligterAnteilNeedRecalc, 0);

    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(141));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 141);
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), 141);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 2);
    // Only the accepted switch sets the mark. The shares were worked out by days and have to be
    // made anew by months.
    EXPECT_EQ(anteile->gef60_BeteiligterAnteilNeedRecalc, 1);

    // Months again while the root counts months already: nothing to ask.
    ASSERT_TRUE(edit(141));
    EXPECT_EQ(meldungen().size(), 2);
}

TEST_F(AllgemeinDialog, SwitchingBackToDaysAsksAndNoKeepsMonths)
{
    // Field and root are both set by hand before the opening, 141 together with 2. The question
    // depends on what the root counts, so setting only one of them would start from a state in
    // which the two disagree.
    f->allg->gef1_ZeitanteilBerechnungsArt = 141;
    f->wurzel->ZeitanteilBerechnungsArt = 2;
    ASSERT_TRUE(oeffne());
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), 141);

    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(140));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, kTageFrage);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    EXPECT_EQ(meldungen().first().style, 0x2034u);
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 141);
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), 141);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 2);

    // Without shares per period there is nothing to mark; with them the
    // form is asked to recompute.
    Gef0060_* anteile = f->anteile();
    // The share form was fetched only after the refusal, so the first half ran without it and this
    // second half can show the mark being set.
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(140));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 140);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 1);
    EXPECT_EQ(anteile->gef60_BeteiligterAnteilNeedRecalc, 1);
}

TEST_F(AllgemeinDialog, TheAcceptedSwitchSurvivesTheCasesRecalculation)
{
    DialogHost::setRecalculation(std::function<void()>());
    ASSERT_TRUE(oeffne());
    // The sequence is an accepted switch to months and then a refused return to days. After both
    // steps 141 and 2 have to stand, and exactly two questions have been asked, so neither edit
    // asks twice.
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(141));
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 141);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 2);
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(140));
    EXPECT_EQ(f->allg->gef1_ZeitanteilBerechnungsArt, 141);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 2);
    EXPECT_EQ(meldungen().size(), 2);
}

// ---- distribution mode -----------------------------------------------------------

TEST_F(AllgemeinDialog, TheDivergentDistributionAsksAndNoReturnsToTheKey)
{
    ASSERT_TRUE(oeffne());
    // No leads back to the general key, 142, in the data and on the button. The Yes that follows
    // shows that a refusal does not block the same choice later: the question comes again.
    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(143));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, kAbweichendFrage);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    EXPECT_EQ(meldungen().first().style, 0x2034u);
    EXPECT_EQ(meldungen().first().parent.data(), static_cast<QWidget*>(fahrer.dialog()));
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, 142);
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_VerteilungsArt")), 142);

    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(143));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, 143);
    EXPECT_EQ(gewaehlterKnopf(QStringLiteral("gef1_VerteilungsArt")), 143);

    // Choosing it again while it is shown asks nothing, so that no refusal
    // can switch the divergent distribution off.
    ASSERT_TRUE(edit(143));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, 143);
}

TEST_F(AllgemeinDialog, TheGeneralKeyGivesTheNoticeOnlyWithAPartnerList)
{
    // The divergent mode is the starting point, so that choosing 142 is a real return to the key.
    // Without a partner list there is nobody whose shares would need confirming, and the notice
    // stays away.
    f->allg->gef1_VerteilungsArt = 143;
    ASSERT_TRUE(oeffne());
    ASSERT_TRUE(edit(142));
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, 142);

    f->partnerliste();
    // The field is set back to 143 in the data while the dialog is open. The next choice of 142 is
    // thus a change again, this time with a partner list in the case.
    f->allg->gef1_VerteilungsArt = 143;
    ASSERT_TRUE(edit(142));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().kind, QStringLiteral("Hinweis"));
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Hinweis"));
    EXPECT_EQ(meldungen().first().text, kSchluesselHinweis);
    EXPECT_EQ(meldungen().first().parent.data(), static_cast<QWidget*>(fahrer.dialog()));
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, 142);
}

// ---- postcode and federal state of the partnership ---------------------------------

TEST_F(AllgemeinDialog, APostcodeOfAnotherStateAsksOnceAndNoRestoresPostcodeTownAndState)
{
    // The tax office lies in state 2 like the partnership. Postcode 80331 leads to state 16, so
    // office and new state contradict each other and the question has to come.
    DatenBase* fa = f->finanzamt(2);
    Gef0001_* a = f->allg;
    a->gef1_Plz = QStringLiteral("10115");
    a->gef1_Ort = QStringLiteral("Berlin");
    a->gef1_Bundesland = 2;
    // A proprietor abroad and a remembered postcode from older data: the
    // refusal still returns to what the dialog showed.
    a->gef1_WohntImAusland = true;
    // The opening must replace this value by the postcode of the case. If it did not, the refusal
    // below would put 99999 into the field instead of 10115.
    a->gef1_PlzAlt = QStringLiteral("99999");
    ASSERT_TRUE(oeffneMitPlz());

    MessageAnswers::push(MessageAnswer::No);
    ASSERT_TRUE(edit(107, QStringLiteral("80331")));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, kPlzFrage);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    EXPECT_EQ(meldungen().first().style, 0x2034u);
    // The lookup has a new town and state at hand when the question is answered. After No,
    // postcode, town and state must all be the old ones, and so must the remembered values, or the
    // next edit would compare with the refused ones.
    EXPECT_EQ(a->gef1_Plz, QStringLiteral("10115"));
    EXPECT_EQ(a->gef1_Ort, QStringLiteral("Berlin"));
    EXPECT_EQ(a->gef1_Bundesland, 2);
    EXPECT_EQ(a->gef1_PlzAlt, QStringLiteral("10115"));
    EXPECT_EQ(a->gef1_BundeslandAlt, 2);
    // The pointer is compared, not just its presence: the very same object has to survive, not a
    // newly made empty one.
    EXPECT_EQ(f->st.GetDB(QStringLiteral("Gef_[M]\\Ad0031_"), false), fa);
    auto* plz = qobject_cast<rsEdit*>(fahrer.control(107));
    ASSERT_NE(plz, nullptr);
    // The visible field is checked apart from the data, since the refused text was typed into it.
    EXPECT_EQ(plz->text(), QStringLiteral("10115"));

    // Counting starts afresh here, so the 2 checked at the end comes from this one edit alone.
    beobachter.status = 0;
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(107, QStringLiteral("80331")));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(a->gef1_Plz, QStringLiteral("80331"));
    EXPECT_EQ(a->gef1_Ort, QStringLiteral("München"));
    EXPECT_EQ(a->gef1_Bundesland, 16);
    EXPECT_EQ(a->gef1_PlzAlt, QStringLiteral("80331"));
    EXPECT_EQ(a->gef1_BundeslandAlt, 16);
    EXPECT_EQ(GetGlobal()->bundesland(), 16);
    // The deleted office has to be gone from the lookup by path and from the root's pointer. A
    // pointer left behind would lead to a destroyed object.
    EXPECT_EQ(f->st.GetDB(QStringLiteral("Gef_[M]\\Ad0031_"), false), nullptr);
    EXPECT_EQ(f->wurzel->Ad0031_Ptr, nullptr);
    EXPECT_EQ(beobachter.status, 2) << "the edit's refresh and the one after the deletion";
}

TEST_F(AllgemeinDialog, APostcodeIsTakenWithoutAQuestionWhenNoTaxOfficeStandsAgainstIt)
{
    struct Vorher {
        int finanzamtLand; // -1: no tax-office object
        int bundesland;
    };
    // The new postcode always leads to state 16. The rows are: no office at all; an office with
    // 17, a number above the 16 states of the list; an office already in 16; and an office in 5
    // while the partnership stands in 16 already, so its state does not change.
    for (const Vorher& v : {Vorher{-1, 2}, Vorher{17, 2}, Vorher{16, 2}, Vorher{5, 16}}) {
        neuerFall();
        if (v.finanzamtLand >= 0)
            f->finanzamt(v.finanzamtLand);
        f->allg->gef1_Bundesland = v.bundesland;
        ASSERT_TRUE(oeffneMitPlz());
        ASSERT_TRUE(edit(107, QStringLiteral("80331")));
        EXPECT_TRUE(meldungen().isEmpty()) << v.finanzamtLand << "/" << v.bundesland;
        EXPECT_EQ(f->allg->gef1_Ort, QStringLiteral("München"));
        EXPECT_EQ(f->allg->gef1_Bundesland, 16);
        EXPECT_EQ(GetGlobal()->bundesland(), 16);
        // Taking the postcode without a question must not delete the office silently, so the
        // object is expected to be still there.
        if (v.finanzamtLand >= 0) {
            EXPECT_NE(f->wurzel->Ad0031_Ptr, nullptr);
        }
    }

    // A postcode without a federal state changes neither town nor state.
    neuerFall();
    f->allg->gef1_Ort = QStringLiteral("Berlin");
    f->allg->gef1_Bundesland = 2;
    ASSERT_TRUE(oeffneMitPlz());
    ASSERT_TRUE(edit(107, QStringLiteral("00000")));
    EXPECT_EQ(f->allg->gef1_Ort, QStringLiteral("Berlin"));
    EXPECT_EQ(f->allg->gef1_Bundesland, 2);
    // The unknown postcode is remembered although it brings no town and no state. The next edit is
    // compared with what was entered last.
    EXPECT_EQ(f->allg->gef1_PlzAlt, QStringLiteral("00000"));
}

TEST_F(AllgemeinDialog, AnotherStateAsksWhileTheTaxOfficeHoldsOneAndNoRestoresIt)
{
    DatenBase* fa = f->finanzamt(2);
    f->allg->gef1_Bundesland = 2;
    ASSERT_TRUE(oeffne());

    MessageAnswers::push(MessageAnswer::No);
    // The list is driven with the state's number as text, here 16, not with its name.
    ASSERT_TRUE(edit(110, QStringLiteral("16")));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, kLandFrage);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    EXPECT_EQ(meldungen().first().style, 0x2034u);
    EXPECT_EQ(f->allg->gef1_Bundesland, 2);
    EXPECT_EQ(f->allg->gef1_BundeslandAlt, 2);
    // The global state is checked along with the data: both must still say 2 after the refusal,
    // because the dialog writes the state to both.
    EXPECT_EQ(GetGlobal()->bundesland(), 2);
    EXPECT_EQ(f->wurzel->Ad0031_Ptr, fa);
    // The list itself must show the old state again, not only the data behind it.
    auto* land = qobject_cast<rsComboBox*>(fahrer.control(110));
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->currentData().toInt(), 2);

    beobachter.status = 0;
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(110, QStringLiteral("16")));
    EXPECT_EQ(meldungen().size(), 2);
    EXPECT_EQ(f->allg->gef1_Bundesland, 16);
    EXPECT_EQ(f->allg->gef1_BundeslandAlt, 16);
    EXPECT_EQ(GetGlobal()->bundesland(), 16);
    EXPECT_EQ(f->wurzel->Ad0031_Ptr, nullptr);
    // As with the postcode, one refresh belongs to the edit and a second one to the deletion of
    // the office.
    EXPECT_EQ(beobachter.status, 2);

    // Without a tax-office object the state is taken as it is.
    ASSERT_TRUE(edit(110, QStringLiteral("7")));
    EXPECT_EQ(meldungen().size(), 2);
    // The accepted change to 16 has deleted the office, so the move from 16 to 7 finds nothing
    // that would become invalid, and the count of messages stays at 2.
    EXPECT_EQ(GetGlobal()->bundesland(), 7);
}

// ---- proprietor's postcode, state and tax office -----------------------------------

class EinzelDialog : public AllgemeinDialog {
protected:
    void SetUp() override
    {
        AllgemeinDialog::SetUp();
        // The proprietor's block belongs to the declaration of a single
        // proprietor; a partnership's calculation clears it.
        GetGlobal()->SetWelcherFreibetrag(3);
        // The company form is derived here from the allowance kind, so the kind has to be set
        // before this call.
        f->allg->initAfterSet(0);
        // If this fails, the test body does not run. That spares misleading failures in the
        // proprietor's fields, which would be emptied for any other form.
        ASSERT_EQ(f->allg->gef1_Gesellschaftsform, Gef0001_::EINZELUNTERNEHMEN);
    }
    rsComboBox* aemter() const { return qobject_cast<rsComboBox*>(fahrer.control(QStringLiteral("gef1_PrivatFinanzamt"))); }
    // Gives the offices the list should offer for a state, taken from the same lookup as in the
    // opening test. The tests compare only the number of entries with it.
    static rsStringList aemterVon(int land)
    {
        rsStringList l;
        Finanzamtliste(0).GetFinanzamt(l, QString(), land, 0);
        return l;
    }
};

TEST_F(EinzelDialog, APrivatePostcodeTakesTownStateAndTaxOffice)
{
    Gef0001_* a = f->allg;
    a->gef1_PrivatBundesland = 2;
    a->gef1_PrivatFinanzamt = QStringLiteral("1113");
    // This number belongs to the office in state 2. It is entered so that its removal after the
    // change of office can be seen.
    a->gef1_PrivatSteuernummer = QStringLiteral("13/123/45678");
    ASSERT_TRUE(oeffneMitPlz());

    // The table turns 60311 into Frankfurt am Main, state 7 and office 2601. The office then
    // stands as a number, as the remembered number, as text and as the chosen office, and all four
    // have to agree.
    ASSERT_TRUE(edit(133, QStringLiteral("60311")));
    EXPECT_EQ(a->gef1_PrivatOrt, QStringLiteral("Frankfurt am Main"));
    EXPECT_EQ(a->gef1_PrivatBundesland, 7);
    EXPECT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahl, 2601);
    EXPECT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahlAlt, 2601);
    EXPECT_EQ(a->gef1_PrivatFinanzamtFromPostleitzahl, QStringLiteral("2601"));
    EXPECT_EQ(a->gef1_PrivatFinanzamt, QStringLiteral("2601"));
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QString());
    EXPECT_EQ(a->gef1_PrivatPlzAlt, QStringLiteral("60311"));
    EXPECT_EQ(a->gef1_PrivatBundeslandAlt, 7);
    ASSERT_NE(aemter(), nullptr);
    // The list of offices must have been filled anew for state 7 before the office is chosen in
    // it; in the list of state 2 there would be no entry to show.
    EXPECT_EQ(aemter()->count(), aemterVon(7).size());
    EXPECT_EQ(aemter()->currentText(), QStringLiteral("2601"));
    EXPECT_TRUE(meldungen().isEmpty());

    // The same office again leaves the tax number entered since.
    a->gef1_PrivatSteuernummer = QStringLiteral("013 815 08153");
    ASSERT_TRUE(edit(133, QStringLiteral("60311")));
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QStringLiteral("013 815 08153"));

    // An unknown postcode changes neither town nor state.
    ASSERT_TRUE(edit(133, QStringLiteral("00000")));
    EXPECT_EQ(a->gef1_PrivatOrt, QStringLiteral("Frankfurt am Main"));
    EXPECT_EQ(a->gef1_PrivatBundesland, 7);
    // Only the remembered postcode moves on; town and state keep the values of the last postcode
    // that was found.
    EXPECT_EQ(a->gef1_PrivatPlzAlt, QStringLiteral("00000"));
}

TEST_F(EinzelDialog, APrivatePostcodeWithoutATaxOfficeKeepsTheChosenOfficesNumber)
{
    Gef0001_* a = f->allg;
    a->gef1_PrivatBundesland = 7;
    ASSERT_TRUE(oeffneMitPlz());
    // The office is chosen by hand first, and this choice also fills the number otherwise taken
    // from the postcode, as the next check shows.
    ASSERT_TRUE(edit(135, QStringLiteral("2603")));
    ASSERT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahl, 2603);
    // The tax number is entered only after the office, because choosing a new office clears it.
    a->gef1_PrivatSteuernummer = QStringLiteral("013 815 08153");

    // The table has office 0 for 60313. This 0 must not overwrite the chosen 2603: it would count
    // as a change of office and take the tax number with it.
    ASSERT_TRUE(edit(133, QStringLiteral("60313")));
    EXPECT_EQ(a->gef1_PrivatOrt, QStringLiteral("Frankfurt am Main"));
    EXPECT_EQ(a->gef1_PrivatFinanzamt, QStringLiteral("2603"));
    EXPECT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahl, 2603);
    EXPECT_EQ(a->gef1_FANrOk, 1);
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QStringLiteral("013 815 08153"));
}

TEST_F(EinzelDialog, APrivateStateClearsOfficeAndTaxNumberAndListsItsOffices)
{
    Gef0001_* a = f->allg;
    a->gef1_PrivatBundesland = 7;
    a->gef1_PrivatFinanzamt = QStringLiteral("2601");
    a->gef1_PrivatSteuernummer = QStringLiteral("013 815 08153");
    ASSERT_TRUE(oeffne());
    ASSERT_NE(aemter(), nullptr);
    EXPECT_EQ(aemter()->count(), aemterVon(7).size());

    ASSERT_TRUE(edit(145, QStringLiteral("7")));
    EXPECT_EQ(a->gef1_PrivatFinanzamt, QStringLiteral("2601")) << "the same state changes nothing";
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QStringLiteral("013 815 08153"));

    // A real change from 7 to 2 makes office 2601 and its tax number useless, since both belong to
    // the old state. They are cleared without a question, unlike the office of the partnership.
    ASSERT_TRUE(edit(145, QStringLiteral("2")));
    EXPECT_EQ(a->gef1_PrivatFinanzamt, QString());
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QString());
    EXPECT_EQ(a->gef1_PrivatBundeslandAlt, 2);
    EXPECT_EQ(aemter()->count(), aemterVon(2).size());
    // The list now holds the offices of state 2 but none is chosen; -1 is Qt's index for no
    // selection. Otherwise the first office would look chosen while the data is empty.
    EXPECT_EQ(aemter()->currentIndex(), -1);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(EinzelDialog, ChoosingATaxOfficeTakesItsNumberAndClearsTheTaxNumber)
{
    Gef0001_* a = f->allg;
    a->gef1_PrivatBundesland = 2;
    a->gef1_PrivatSteuernummer = QStringLiteral("13/123/45678");
    ASSERT_TRUE(oeffne());
    ASSERT_TRUE(edit(135, QStringLiteral("1114")));
    // The choice by hand fills the same fields as a postcode with a known office. The remembered
    // number is what lets the second choice of 1114 be recognised as no change.
    EXPECT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahl, 1114);
    EXPECT_EQ(a->gef1_PrivatBuFaNrFromPostleitzahlAlt, 1114);
    EXPECT_EQ(a->gef1_PrivatFinanzamtFromPostleitzahl, QStringLiteral("1114"));
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QString());

    // Choosing the same office again keeps the tax number entered since.
    a->gef1_PrivatSteuernummer = QStringLiteral("13/123/45678");
    ASSERT_TRUE(edit(135, QStringLiteral("1114")));
    EXPECT_EQ(a->gef1_PrivatSteuernummer, QStringLiteral("13/123/45678"));
    EXPECT_TRUE(meldungen().isEmpty());
}

// ---- property postcode, house numbers, contract documents ----------------------------

TEST_F(AllgemeinDialog, HouseNumbersAreSplitAndThePropertyTownFollowsItsPostcode)
{
    f->allg->gef1_hatGrundstuecksgemeinschaft = true;
    ASSERT_TRUE(oeffneMitPlz());
    // Pointers to members let one loop check the three addresses, each with its control id, its
    // number field and its field for the addition.
    struct Feld {
        int id;
        QString Gef0001_::*nummer;
        QString Gef0001_::*zusatz;
        int freibetrag; // the proprietor's block is kept only for a single proprietor
    };
    for (const Feld& feld : {Feld{170, &Gef0001_::gef1_Hausnummer, &Gef0001_::gef1_Hausnummerzusatz, 0},
                             Feld{174, &Gef0001_::gef1_PrivatHausnummer, &Gef0001_::gef1_PrivatHausnummerzusatz, 3},
                             Feld{179, &Gef0001_::gef1_HausnummerGrdStk, &Gef0001_::gef1_HausnummerzusatzGrdStk, 0}}) {
        // The dialog stays open while the allowance kind changes between the passes. The
        // recalculation that follows carries the new kind into the data before the edit, so that
        // the proprietor's fields survive in the second pass.
        GetGlobal()->SetWelcherFreibetrag(feld.freibetrag);
        f->allg->initAfterSet(0);
        // The text is split at the change from number to addition: "12 a" gives "12" and "a",
        // without the blank between them.
        ASSERT_TRUE(edit(feld.id, QStringLiteral("12 a")));
        EXPECT_EQ(f->allg->*feld.nummer, QStringLiteral("12")) << feld.id;
        EXPECT_EQ(f->allg->*feld.zusatz, QStringLiteral("a")) << feld.id;
    }
    // The town is taken over from the table as for the other postcodes, but state 16 from the same
    // entry is not used here.
    ASSERT_TRUE(edit(158, QStringLiteral("80331")));
    EXPECT_EQ(f->allg->gef1_WohnortGrdStk, QStringLiteral("München"));
    EXPECT_EQ(f->allg->gef1_Bundesland, 0) << "the property's postcode sets no state";
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AllgemeinDialog, TheContractDocumentBoxesExcludeEachOther)
{
    // erst is ticked first and dann second. zweiterName is the field name of the second box, under
    // which the notice has to appear.
    struct Fallart {
        int erst;
        int dann;
        const char* zweiterName;
    };
    // Both orders are run, because the rule depends on which box was ticked first: the first one
    // stays and the second is taken back.
    for (const Fallart& fa : {Fallart{165, 166, "gef1_VertragsunterlagenJetztBeigefuegt"},
                              Fallart{166, 165, "gef1_VertragsunterlagenSchonVorgelegt"}}) {
        neuerFall();
        ASSERT_TRUE(oeffne());
        ASSERT_TRUE(edit(fa.erst, QStringLiteral("1")));
        EXPECT_TRUE(meldungen().isEmpty());
        ASSERT_TRUE(edit(fa.dann, QStringLiteral("1")));
        // The ids are mapped to the fields here: 165 is SchonVorgelegt, 166 is JetztBeigefuegt. In
        // the first row, 165 then 166, SchonVorgelegt must be true and JetztBeigefuegt false.
        const bool erstGesetzt = fa.erst == 165 ? f->allg->gef1_VertragsunterlagenSchonVorgelegt
                                                : f->allg->gef1_VertragsunterlagenJetztBeigefuegt;
        const bool dannGesetzt = fa.dann == 165 ? f->allg->gef1_VertragsunterlagenSchonVorgelegt
                                                : f->allg->gef1_VertragsunterlagenJetztBeigefuegt;
        EXPECT_TRUE(erstGesetzt) << fa.erst;
        EXPECT_FALSE(dannGesetzt) << fa.dann;
        auto* box = qobject_cast<rsCheckBox*>(fahrer.control(fa.dann));
        ASSERT_NE(box, nullptr);
        // The tick the user has just set must vanish from the box as well, otherwise both boxes
        // would look chosen.
        EXPECT_FALSE(box->isChecked());
        ASSERT_EQ(meldungen().size(), 1);
        EXPECT_EQ(meldungen().first().kind, QStringLiteral("Hinweis"));
        EXPECT_EQ(meldungen().first().title, QStringLiteral("Hinweis"));
        EXPECT_EQ(meldungen().first().text, kVertragHinweis);
        EXPECT_EQ(meldungen().first().parentName, QString::fromLatin1(fa.zweiterName));
    }
}

// ---- cessation window --------------------------------------------------------------

// ---- the profit period's fields -----------------------------------------------------

TEST_F(AllgemeinDialog, ANewProfitPeriodGivesThePartnersItsOneSharePeriod)
{
    // Two partners with share periods of the calendar year, the second from
    // 01.07. The short year 01.03. to 31.12. in its field: every partner
    // keeps one share period, the new profit period, the shares per share
    // period go, and the root is asked for new shares.
    Gef0004_* liste = f->partnerliste();
    Gef0004a_* a = f->neuerBeteiligter(p(1, 1, 31, 12));
    Gef0004a_* b = f->neuerBeteiligter(p(1, 1, 31, 12));
    // The partners must be in the list before the shares are spread equally, and the split comes
    // last, so that both partners get the two periods 01.01. to 30.06. and 01.07. to 31.12.
    liste->setzeGleicheAnteile();
    liste->teileZeitraum(d(1, 7));
    // The share form is made on purpose, so that its removal by the new period can be seen further
    // down.
    ASSERT_NE(f->anteile(), nullptr);
    Gef0001* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);

    // Other fields leave the share periods alone.
    ASSERT_TRUE(edit(100, QStringLiteral("Muster KG")));
    EXPECT_EQ(liste->anteilszeitraeume(), (QList<rsPeriod>{p(1, 1, 30, 6), p(1, 7, 31, 12)}));

    // A period field takes both dates as one text. The two share periods of the year shrink to the
    // single one from 01.03. to 31.12. for each partner.
    ASSERT_TRUE(edit(139, QStringLiteral("01.03.2015 - 31.12.2015")));
    EXPECT_EQ(f->allg->gef1_GewinnermittlungsZeitraum, p(1, 3, 31, 12));
    for (Gef0004a_* x : {a, b})
        EXPECT_EQ(x->BeteiligterAnteil.keys(), QList<rsPeriod>{p(1, 3, 31, 12)});
    EXPECT_EQ(f->wurzel->Gef0060_Ptr, nullptr);
    EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 4);

    // A divergent year wins over the short one: its period is the new one.
    f->wurzel->AnteilsNeuberechnung = 0;
    // The short year of the step before is still in the data, yet the period entered here has to
    // win. The flag was set to zero beforehand, so the 4 below comes from this edit.
    ASSERT_TRUE(edit(138, QStringLiteral("01.07.2014 - 30.06.2015")));
    EXPECT_EQ(liste->anteilszeitraeume(), QList<rsPeriod>{rsPeriod(d(1, 7, 2014), d(30, 6))});
    EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 4);

    // The same period again, with share periods that cover it: nothing to do.
    f->wurzel->AnteilsNeuberechnung = 0;
    // The split on 01.01.2015 lies inside the divergent year and gives 01.07.2014 to 31.12.2014
    // and 01.01.2015 to 30.06.2015. Together they cover the period, so entering it again must
    // neither merge them nor ask for new shares.
    liste->teileZeitraum(d(1, 1));
    ASSERT_TRUE(edit(138, QStringLiteral("01.07.2014 - 30.06.2015")));
    EXPECT_EQ(liste->anteilszeitraeume().size(), 2);
    EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 0);
    EXPECT_TRUE(meldungen().isEmpty());
}

namespace {
// Looks for the cessation window among all top-level widgets and returns the first visible one, or
// null. Hidden ones are passed over, because a closed window can still exist as a widget.
noxBetriebsaufgabeGef* offenesAufgabeFenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<noxBetriebsaufgabeGef*>(w))
            if (f->isVisible())
                return f;
    return nullptr;
}
} // namespace

TEST_F(AllgemeinDialog, TheCessationWindowComesOnceAndItsDateEndsAShortYear)
{
    GetGlobal()->SetWelcherFreibetrag(2);
    // The window needs both settings: allowance kind 2 and a question still open. A new case
    // counts the question as answered, as the last test shows, so it is reopened here by hand.
    f->wurzel->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = false;
    Gef0004_* liste = f->partnerliste();
    f->neuerBeteiligter(p(1, 1, 31, 12));
    ASSERT_NE(f->anteile(), nullptr);
    Gef0001* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    // The question counts as answered as soon as the dialog has opened and offered the window,
    // before any date is given. This is why the window comes only once.
    EXPECT_TRUE(f->wurzel->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet);
    noxBetriebsaufgabeGef* fenster = offenesAufgabeFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->period(), p(1, 1, 31, 12));

    // The date ends the running period: 01.01. to 31.12. becomes 01.01. to 30.06. The same period
    // is stored as short year and as remembered period, the divergent year is emptied, and the
    // partners' share periods are cut to match.
    ASSERT_TRUE(fenster->takeDate(QStringLiteral("30.06.2015")));
    Gef0001_* a = f->allg;
    EXPECT_EQ(a->gef1_GewinnermittlungsZeitraum, p(1, 1, 30, 6));
    EXPECT_EQ(a->gef14_rumpfWirtschaftsjahr, p(1, 1, 30, 6));
    EXPECT_TRUE(a->gef1_istAbweichenderGewinnermittlungszeitraum);
    EXPECT_EQ(a->gef14_abweichendWirtschaftsjahr, rsPeriod());
    EXPECT_EQ(a->gef1_vorherGewinnermittlungsZeitraum, p(1, 1, 30, 6));
    EXPECT_EQ(f->wurzel->Gef0060_Ptr, nullptr);
    EXPECT_EQ(liste->anteilszeitraeume(), QList<rsPeriod>{p(1, 1, 30, 6)});
    EXPECT_TRUE(meldungen().isEmpty());

    // An invalid date changes nothing; a second opening offers no window.
    dlg->setBetriebsaufgabeDatum(zDate());
    EXPECT_EQ(a->gef1_GewinnermittlungsZeitraum, p(1, 1, 30, 6));
    // The first window has to be closed before the dialog is opened again, or the search below
    // would find the old one.
    schliesseAlles();
    ASSERT_NE(oeffne(), nullptr);
    EXPECT_EQ(offenesAufgabeFenster(), nullptr);
}

TEST_F(AllgemeinDialog, TheCessationWindowNeedsAnOpenQuestionOfAPartnership)
{
    // Neither 0 nor 3, the kind used for a single proprietor, brings the window, although the
    // question is open.
    for (int freibetrag : {0, 3}) {
        neuerFall();
        GetGlobal()->SetWelcherFreibetrag(freibetrag);
        f->wurzel->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = false;
        ASSERT_NE(oeffne(), nullptr);
        EXPECT_EQ(offenesAufgabeFenster(), nullptr) << freibetrag;
        // The question must stay open when no window was offered. If it were marked as answered
        // here, a case that later becomes a partnership would never be asked.
        EXPECT_FALSE(f->wurzel->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet);
    }
    neuerFall();
    // The counterpart to the loop: the kind fits, but the new case keeps its default, under which
    // the question is already answered.
    GetGlobal()->SetWelcherFreibetrag(2);
    ASSERT_NE(oeffne(), nullptr);
    EXPECT_EQ(offenesAufgabeFenster(), nullptr) << "the question was answered";
}

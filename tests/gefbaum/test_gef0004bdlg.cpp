// The entry and exit dialog, driven headless by control id: each reaction
// to an edit with its messages (over the edited control) and both answers
// to the question about manual shares, the date codes with their texts, the
// limit of twelve share periods, the agriculture and forestry variants, the
// inherited / given-away pair, and the buttons 900 and 902.

#include "arraydlist.h"
#include "dialoghilfe.h"
#include "einaustritthilfe.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_host.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0004bDlg.h"
#include "gefbaum.h"
#include "msg.h"
#include "steuer.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace einaustritt;

// Dates reach controls 101 and 102 as text, so the tests pass each date they enter through this
// conversion.
QString text(const zDate& datum) { return DateHelper::getString(datum); }

// The tests compare whole strings, so these literals must match the dialog's wording exactly. For
// a refused date the expected message is one of these texts with kWiederholen appended.
const QString kText1 = QStringLiteral("Dieses Datum ist fehlerhaft");
const QString kText2 = QStringLiteral("Dieses Datum ist außerhalb des aktiven Veranlagungszeitraums");
const QString kText6 = QStringLiteral(
    "Ein Eintritt zum Beginn des Gewinnermittlungszeitraumes braucht nicht gesondert erfasst zu werden");
// Compared as it stands: unlike the date errors, this hint carries no kWiederholen suffix.
const QString kHinweis =
    QStringLiteral("Ein Anteil kann nur vererbt ODER verschenkt werden. Bitte überprüfen Sie Ihre Eingabe.");
// Expected from button 902 when no date is registered. With registered dates and manual shares,
// kFrage is expected in its place.
const QString kHostLoeschen = QStringLiteral("Wollen Sie wirklich alle Angaben dieses Dialogs löschen?");

/// A date registered for partner 2 as the dialog's 900 would leave it.
void registriere(Fall& f, bool austritt, const zDate& datum)
{
    // The arrays count from zero, so index 1 is partner 2, the same record that e() returns and
    // oeffne() opens by default.
    Gef0004b_* e = f.ea[1];
    // The flags are written straight into the record, with no dialog and therefore no check. In
    // the following lines the conditional expression is an lvalue, so austritt selects which
    // member is assigned.
    e->gef4b_zeigeEinAustritt = true;
    (austritt ? e->gef4b_mitAustritt : e->gef4b_mitEintritt) = true;
    (austritt ? e->gef4b_hatAustrittsdatum : e->gef4b_hatEintrittsdatum) = true;
    (austritt ? e->gef4b_Austrittsdatum : e->gef4b_Eintrittsdatum) = datum;
    // ASSERT_TRUE returns from this helper only, not from the calling test. A failed registration
    // is reported, but the test goes on with its next line.
    ASSERT_TRUE(e->uebernehmeAnteilswechsel());
}

// Each test gets its own Fall, which holds the records the dialog edits and the partner list,
// shares and root values that registration changes. Tests drive the dialog through fahrer, queue
// answers in MessageAnswers and then read the results back from f.
class EinAustrittDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        f = std::make_unique<Fall>();
    }
    void TearDown() override
    {
        // Dialogs are closed before f is released, because they were opened on records that belong
        // to it. The base class is torn down last, mirroring SetUp.
        schliesseDialoge();
        f.reset();
        DialogTest::TearDown();
    }

    // Gives a loop pass a clean state within one test, so that dates registered in the previous
    // pass don't count in the next.
    void neuerFall()
    {
        schliesseDialoge();
        // The explicit reset destroys the old Fall before the new one is built. Assigning
        // make_unique alone would construct the new one first and have both alive for a moment.
        f.reset();
        f = std::make_unique<Fall>();
    }
    // Returns null if opening fails or yields another class. It can only use EXPECT because it
    // returns a value, so callers assert the result themselves. Clearing the transcript last means
    // that message counts start at zero once the dialog is open.
    Gef0004b* oeffne(int partner = 1)
    {
        auto* dlg = qobject_cast<Gef0004b*>(fahrer.open(f->ea[partner]));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        MessageAnswers::clearTranscript();
        return dlg;
    }
    // Looks the record up through f on each call, so it stays right after neuerFall(). References
    // taken to its members before that call do not.
    Gef0004b_* e() const { return f->ea[1]; }

    std::unique_ptr<Fall> f;
};

} // namespace

TEST_F(EinAustrittDialog, OpensUnderItsNameAndTakesTheAgricultureEnd)
{
    // Set before opening, because the dialog's record is expected to hold the value as soon as the
    // dialog is open, without an edit.
    f->wurzel->EndeGewinnermittlungszeitraumLF = d(30, 6);
    Gef0004b* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0004b");
    EXPECT_EQ(dlg->resId(), 15020);
    EXPECT_TRUE(e()->gef4b_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_EQ(e()->gef4b_EndeGewinnermittlungszeitraumLF, d(30, 6));
    for (int id : {101, 102, 113, 116, 121, 122, 123, 130, 131, 142, 143})
        EXPECT_NE(fahrer.control(id), nullptr) << id;

    // Without a deviating period nothing is taken.
    schliesseDialoge();
    f->wurzel->EndeGewinnermittlungszeitraumLF = zDate();
    // Uses the other partner, whose record has not been through a dialog yet. Partner 2's record
    // already carries the flag and date from the first opening.
    ASSERT_NE(oeffne(0), nullptr);
    EXPECT_FALSE(f->ea[0]->gef4b_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_FALSE(f->ea[0]->gef4b_EndeGewinnermittlungszeitraumLF.isValid());
}

TEST_F(EinAustrittDialog, EveryDateIsCheckedAtOnceAndRegisteredOnAccept)
{
    // One row is one date typed into a fresh dialog. Being accepted and being counted are separate
    // results: an entry on 1 January raises no message, yet zaehlt is false because it changes no
    // shares.
    struct Fallart {
        const char* name;
        bool austritt;
        zDate datum;
        int monate;
        bool zaehlt;     // the date counts as a share change
        // An entry changes the shares on its own day, an exit on the day after. An entry on 1 July
        // and an exit on 30 June therefore both give 1 July.
        zDate wechsel;   // the share change registered on 900
        QString meldung; // the error shown, or ""
    };
    // The same day can pass or fail depending on the other columns. Entry on 1 July is accepted in
    // the third row but refused in the last, where the test empties the first partner's share
    // periods.
    const Fallart faelle[] = {
        {"entry at the start", false, d(1, 1), 1, false, zDate(), QString()},
        {"entry a day later", false, d(2, 1), 1, false, zDate(), kText4},
        {"entry on 1 July", false, d(1, 7), 1, true, d(1, 7), QString()},
        {"entry on the 15th by months", false, d(15, 3), 2, false, zDate(), kText5},
        {"exit at the end", true, d(31, 12), 1, false, zDate(), QString()},
        {"exit two days before the end", true, d(29, 12), 1, false, zDate(), QString()},
        {"exit one day before the end", true, d(30, 12), 1, false, zDate(), kText4},
        {"exit on 30 June", true, d(30, 6), 1, true, d(1, 7), QString()},
        {"exit at a month's end by months", true, d(31, 3), 2, true, d(1, 4), QString()},
        {"exit on the 15th by months", true, d(15, 3), 2, false, zDate(), kText5},
        {"entry in the next year", false, d(1, 3, 2016), 1, false, zDate(), kText2},
        {"exit before the profit period", true, d(31, 12, 2014), 1, false, zDate(), kText6},
        {"entry without share periods", false, d(1, 7), 1, false, zDate(), kText1},
    };
    for (const Fallart& c : faelle) {
        SCOPED_TRACE(c.name);
        neuerFall();
        // Rows with 2 calculate by months: an exit on 31 March is accepted with a change on 1
        // April, while the 15th is refused for entry and exit alike.
        f->wurzel->ZeitanteilBerechnungsArt = c.monate;
        if (c.meldung == kText1)
            f->bet[0]->BeteiligterAnteil.clear();
        ASSERT_NE(oeffne(), nullptr);
        // Switch, box and date are edited in turn, and the transcript covers all three. The single
        // message expected for a refused date thus also proves that the first two edits were
        // silent.
        edit(123, QStringLiteral("1"));
        edit(c.austritt ? 122 : 121, QStringLiteral("1"));
        edit(c.austritt ? 102 : 101, text(c.datum));
        // Both values are copied before 900 is clicked, so they show what the check alone did to
        // the record.
        const bool hat = c.austritt ? e()->gef4b_hatAustrittsdatum : e()->gef4b_hatEintrittsdatum;
        const zDate feld = c.austritt ? e()->gef4b_Austrittsdatum : e()->gef4b_Eintrittsdatum;
        if (c.meldung.isEmpty()) {
            EXPECT_TRUE(texte().isEmpty());
            EXPECT_EQ(feld, c.datum);
        } else {
            ASSERT_EQ(MessageAnswers::transcript().size(), 1);
            const MessageRecord& m = MessageAnswers::transcript().first();
            EXPECT_EQ(m.text, c.meldung + kWiederholen);
            EXPECT_EQ(m.kind, QStringLiteral("rsError"));
            EXPECT_EQ(m.title, QStringLiteral("Fehler"));
            EXPECT_EQ(m.style, 0x2010u);
            // The message has to be attached to the control that was edited, which is identified
            // here by the name of its record field.
            EXPECT_EQ(m.parentName, c.austritt ? QStringLiteral("gef4b_Austrittsdatum")
                                               : QStringLiteral("gef4b_Eintrittsdatum"));
            EXPECT_FALSE(feld.isValid()) << "the registered date (none) is back";
        }
        // A refused date must not leave the flag set, otherwise 900 would treat it as a share
        // change.
        EXPECT_EQ(hat, c.zaehlt);
        // Checked, not registered: the partner list learns of it on 900.
        EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.size(), 1);
        // Accepting works even after a refused date, because the field has already fallen back and
        // nothing invalid is left to register.
        ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
        EXPECT_EQ(fahrer.dialog(), nullptr);
        // This row's share periods were emptied on purpose, so the period counts below don't apply
        // to it.
        if (c.meldung == kText1)
            continue;
        if (c.zaehlt) {
            // The map holds the number of uses per change date. One partner changing on that day
            // gives 1.
            EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.value(c.wechsel), 1);
            // Partner 2 changed, but partner 1's shares are split as well: a change date divides
            // the period for both, here into two parts.
            EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 2);
            EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 1);
        } else {
            // One entry is the map's size before anything is registered, so 1 here means that no
            // change date was added.
            EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.size(), 1);
            EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 1);
        }
    }
}

TEST_F(EinAustrittDialog, NoMoreThanTwelveSharePeriods)
{
    // Share changes on the first of February to November and partner 1's
    // entry on 1 December: twelve periods.
    for (int m = 2; m <= 11; ++m)
        f->liste->teileZeitraum(d(1, m));
    // Ten splits turn one period into eleven, and this entry adds the twelfth. It goes through
    // registration for the other partner, so partner 2's record is still empty when its dialog
    // opens.
    f->ea[0]->gef4b_mitEintritt = f->ea[0]->gef4b_hatEintrittsdatum = true;
    f->ea[0]->gef4b_Eintrittsdatum = d(1, 12);
    ASSERT_TRUE(f->ea[0]->uebernehmeAnteilswechsel());
    ASSERT_EQ(f->bet[1]->BeteiligterAnteil.size(), 12);

    ASSERT_NE(oeffne(), nullptr);
    edit(121, QStringLiteral("1"));
    // Both cases aim at the same new change date: an entry on 15 June, and an exit on 14 June that
    // takes effect a day later. Either would create a thirteenth period.
    for (const auto& fall : {qMakePair(101, d(15, 6)), qMakePair(102, d(14, 6))}) {
        // Cleared in each pass so that the count of one below belongs to this control alone.
        MessageAnswers::clearTranscript();
        edit(fall.first == 102 ? 122 : 121, QStringLiteral("1"));
        edit(fall.first, text(fall.second));
        ASSERT_EQ(MessageAnswers::transcript().size(), 1) << fall.first;
        EXPECT_EQ(MessageAnswers::transcript().first().text, kText8 + kWiederholen);
        EXPECT_EQ(MessageAnswers::transcript().first().parentName,
                  fall.first == 101 ? QStringLiteral("gef4b_Eintrittsdatum") : QStringLiteral("gef4b_Austrittsdatum"));
    }
    EXPECT_FALSE(e()->gef4b_hatEintrittsdatum);
    EXPECT_FALSE(e()->gef4b_hatAustrittsdatum);

    // A date that already is a share change is taken (code 3).
    MessageAnswers::clearTranscript();
    // 1 June is already a boundary from the splits above, so using it adds no period and the limit
    // isn't touched.
    edit(101, text(d(1, 6)));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_TRUE(e()->gef4b_hatEintrittsdatum);
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    // The split had counted 1 June once and partner 2's entry adds the second use. The number of
    // periods stays at twelve.
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.value(d(1, 6)), 2);
    EXPECT_EQ(f->bet[1]->BeteiligterAnteil.size(), 12);
}

TEST_F(EinAustrittDialog, TurningADateOffAsksAboutManualSharesAndNoPutsItBack)
{
    for (const bool austritt : {false, true}) {
        SCOPED_TRACE(austritt ? "exit" : "entry");
        neuerFall();
        // Both dates lead to a change on 1 July, so the expectations below hold for either pass.
        const zDate datum = austritt ? d(30, 6) : d(1, 7);
        registriere(*f, austritt, datum);
        f->liste->gef4_manuelleAnteile = true;
        f->allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
        Gef0004b* dlg = oeffne();
        ASSERT_NE(dlg, nullptr);
        const int id = austritt ? 122 : 121;
        // These are references, not copies, so they follow the record through both answers. They
        // are valid only until the next neuerFall().
        const bool& mit = austritt ? e()->gef4b_mitAustritt : e()->gef4b_mitEintritt;
        const bool& hat = austritt ? e()->gef4b_hatAustrittsdatum : e()->gef4b_hatEintrittsdatum;
        const zDate& vorher = austritt ? e()->gef4b_vorherAustrittsdatum : e()->gef4b_vorherEintrittsdatum;

        // The answer has to be queued before the edit, because the question is asked while the
        // edit is being processed.
        MessageAnswers::push(MessageAnswer::No);
        edit(id, QStringLiteral("0"));
        ASSERT_EQ(MessageAnswers::transcript().size(), 1);
        EXPECT_EQ(MessageAnswers::transcript().first().text, kFrage);
        EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Bestätigung"));
        EXPECT_EQ(MessageAnswers::transcript().first().style, 0x124u);
        EXPECT_TRUE(mit) << "the box is back on";
        EXPECT_TRUE(hat);
        // After No the registration itself must be untouched, not just the visible fields: vorher
        // still names the registered date.
        EXPECT_EQ(vorher, datum);
        EXPECT_TRUE(f->liste->gef4_manuelleAnteile);
        EXPECT_EQ(f->allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_ABWEICHEND);
        auto* box = qobject_cast<QCheckBox*>(fahrer.control(id));
        ASSERT_NE(box, nullptr);
        // The record and the widget are checked separately, since restoring the field alone would
        // leave the box on screen unticked.
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(dlg->postEdit(999), 1);

        MessageAnswers::push(MessageAnswer::Yes);
        edit(id, QStringLiteral("0"));
        // The transcript was not cleared after No, so two entries mean one question per attempt.
        EXPECT_EQ(MessageAnswers::transcript().size(), 2);
        EXPECT_FALSE(mit);
        EXPECT_FALSE(hat);
        EXPECT_FALSE(vorher.isValid());
        // Yes gives up the manual shares: the flag is cleared and the distribution goes back from
        // VERTEILUNG_ABWEICHEND to VERTEILUNG_SCHLUESSEL.
        EXPECT_FALSE(f->liste->gef4_manuelleAnteile);
        EXPECT_EQ(f->allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);
        // Withdrawing a change is expected to leave 2 here, whereas registering one through 900
        // leaves 1.
        EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 2);
        // The change is withdrawn at once, without waiting for 900: the map is back to its single
        // initial entry and the two periods are merged into one.
        EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.size(), 1);
        EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 1);
    }
}

TEST_F(EinAustrittDialog, TheMasterSwitchOffRemovesBothDatesAndNoLeavesItOn)
{
    registriere(*f, false, d(1, 4));
    registriere(*f, true, d(30, 9));
    // The entry changes shares on 1 April and the exit on 1 October, which cuts the year into
    // three periods.
    ASSERT_EQ(f->bet[0]->BeteiligterAnteil.size(), 3);
    f->liste->gef4_manuelleAnteile = true;
    ASSERT_NE(oeffne(), nullptr);

    MessageAnswers::push(MessageAnswer::No);
    edit(123, QStringLiteral("0"));
    EXPECT_EQ(texte(), QStringList{kFrage});
    EXPECT_TRUE(e()->gef4b_zeigeEinAustritt) << "the switch tells of the registered dates";
    // One No has to restore both pairs of flags and both registered dates. A partial restore would
    // leave the record at odds with the registration.
    EXPECT_TRUE(e()->gef4b_mitEintritt);
    EXPECT_TRUE(e()->gef4b_hatEintrittsdatum);
    EXPECT_TRUE(e()->gef4b_mitAustritt);
    EXPECT_TRUE(e()->gef4b_hatAustrittsdatum);
    EXPECT_EQ(e()->gef4b_vorherEintrittsdatum, d(1, 4));
    EXPECT_EQ(e()->gef4b_vorherAustrittsdatum, d(30, 9));
    auto* schalter = qobject_cast<QCheckBox*>(fahrer.control(123));
    ASSERT_NE(schalter, nullptr);
    EXPECT_TRUE(schalter->isChecked());

    // Accepting afterwards changes no registration.
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 3);

    // Reopening also clears the transcript, so the single question expected below is the one
    // answered with Yes.
    ASSERT_NE(oeffne(), nullptr);
    MessageAnswers::push(MessageAnswer::Yes);
    edit(123, QStringLiteral("0"));
    EXPECT_EQ(texte(), QStringList{kFrage}) << "one question for both dates";
    EXPECT_FALSE(e()->gef4b_zeigeEinAustritt);
    EXPECT_FALSE(e()->gef4b_mitEintritt);
    EXPECT_FALSE(e()->gef4b_mitAustritt);
    EXPECT_FALSE(e()->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_FALSE(e()->gef4b_vorherAustrittsdatum.isValid());
    EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 1);
    // Removed dates don't stay empty in the visible fields: they show the start and end of the
    // period, while the vorher fields become invalid.
    EXPECT_EQ(e()->gef4b_Eintrittsdatum, d(1, 1)) << "the bounds of the profit period";
    EXPECT_EQ(e()->gef4b_Austrittsdatum, d(31, 12));

    // Turning it on asks nothing.
    MessageAnswers::clearTranscript();
    edit(123, QStringLiteral("1"));
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(EinAustrittDialog, TheAgricultureVariantsExcludeEachOther)
{
    f->wurzel->EndeGewinnermittlungszeitraumLF = d(30, 6);
    ASSERT_NE(oeffne(), nullptr);
    // This single tick fills the box, the date and the counting flag. The entry falls on the day
    // after the agricultural year ends: 30 June gives 1 July.
    edit(142, QStringLiteral("1"));
    EXPECT_TRUE(e()->gef4b_mitEintritt);
    EXPECT_EQ(e()->gef4b_Eintrittsdatum, d(1, 7));
    EXPECT_TRUE(e()->gef4b_hatEintrittsdatum) << "checked and counted";

    // The exit variant clears the entry variant with its box and date, so
    // the partner is not present backwards from 1 July to 30 June.
    edit(143, QStringLiteral("1"));
    EXPECT_FALSE(e()->gef4b_hatEintrittsdatumLF);
    EXPECT_FALSE(e()->gef4b_mitEintritt);
    EXPECT_FALSE(e()->gef4b_hatEintrittsdatum);
    EXPECT_EQ(e()->gef4b_Eintrittsdatum, d(1, 1));
    EXPECT_TRUE(e()->gef4b_hatAustrittsdatumLF);
    EXPECT_TRUE(e()->gef4b_mitAustritt);
    // The exit variant takes the end date itself, 30 June, not the following day. Its share change
    // still falls on 1 July.
    EXPECT_EQ(e()->gef4b_Austrittsdatum, d(30, 6));
    EXPECT_TRUE(e()->gef4b_hatAustrittsdatum);
    EXPECT_TRUE(texte().isEmpty());
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    // The entry variant was replaced before 900, so it never got registered. The count of 1 for 1
    // July below comes from the exit alone; a leftover entry would have made it 2.
    EXPECT_FALSE(e()->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_EQ(e()->gef4b_vorherAustrittsdatum, d(30, 6));
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);

    // Back to the entry variant while the exit is registered and shares
    // were set by hand: No leaves both variants as they were.
    f->liste->gef4_manuelleAnteile = true;
    ASSERT_NE(oeffne(), nullptr);
    MessageAnswers::push(MessageAnswer::No);
    // Choosing the entry variant would withdraw the registered exit, which is why a tick on 142
    // raises the question about manual shares.
    edit(142, QStringLiteral("1"));
    EXPECT_EQ(texte(), QStringList{kFrage});
    EXPECT_FALSE(e()->gef4b_hatEintrittsdatumLF);
    EXPECT_FALSE(e()->gef4b_mitEintritt);
    EXPECT_TRUE(e()->gef4b_hatAustrittsdatumLF);
    EXPECT_TRUE(e()->gef4b_mitAustritt);
    EXPECT_EQ(e()->gef4b_Austrittsdatum, d(30, 6));
    EXPECT_EQ(e()->gef4b_vorherAustrittsdatum, d(30, 6));

    MessageAnswers::push(MessageAnswer::Yes);
    // The same tick again, now with consent: the exit is withdrawn and its field returns to 31
    // December, while the entry is set but not yet registered.
    edit(142, QStringLiteral("1"));
    EXPECT_TRUE(e()->gef4b_hatEintrittsdatumLF);
    EXPECT_TRUE(e()->gef4b_mitEintritt);
    EXPECT_EQ(e()->gef4b_Eintrittsdatum, d(1, 7));
    EXPECT_FALSE(e()->gef4b_hatAustrittsdatumLF);
    EXPECT_FALSE(e()->gef4b_mitAustritt);
    EXPECT_FALSE(e()->gef4b_vorherAustrittsdatum.isValid());
    EXPECT_EQ(e()->gef4b_Austrittsdatum, d(31, 12));

    // Unticking the entry variant empties the entry.
    edit(142, QStringLiteral("0"));
    EXPECT_FALSE(e()->gef4b_mitEintritt);
    EXPECT_EQ(e()->gef4b_Eintrittsdatum, d(1, 1));
}

TEST_F(EinAustrittDialog, AShareIsInheritedOrGivenAwayNotBoth)
{
    // Runs the pair in both orders, because whichever box is ticked first must win.
    for (const int zweiter : {131, 130}) {
        neuerFall();
        ASSERT_NE(oeffne(), nullptr);
        const int erster = zweiter == 131 ? 130 : 131;
        edit(erster, QStringLiteral("1"));
        EXPECT_TRUE(texte().isEmpty());
        edit(zweiter, QStringLiteral("1"));
        // The second tick is undone and the first one stays, so the expected values depend on
        // erster alone.
        EXPECT_EQ(e()->gef4b_BeteiligterAnteilVererbt, erster == 130) << zweiter;
        EXPECT_EQ(e()->gef4b_BeteiligterAnteilVerschenkt, erster == 131) << zweiter;
        ASSERT_EQ(MessageAnswers::transcript().size(), 1);
        const MessageRecord& m = MessageAnswers::transcript().first();
        EXPECT_EQ(m.kind, QStringLiteral("Hinweis"));
        EXPECT_EQ(m.title, QStringLiteral("Hinweis"));
        EXPECT_EQ(m.text, kHinweis);
        // The hint sits over the same control in both orders, unlike the date errors, which follow
        // the edited field.
        EXPECT_EQ(m.parentName, QStringLiteral("gef4b_BeteiligterAnteilVererbt"));
        auto* box = qobject_cast<QCheckBox*>(fahrer.control(zweiter));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
    }
}

TEST_F(EinAustrittDialog, AcceptingAMovedDateAsksAndNoKeepsTheDialogOpen)
{
    registriere(*f, true, d(30, 6));
    f->liste->gef4_manuelleAnteile = true;
    ASSERT_NE(oeffne(), nullptr);
    // Moving a registered date is only checked during the edit. The old change is withdrawn on
    // 900, so the question comes there.
    edit(102, text(d(31, 7)));
    EXPECT_TRUE(texte().isEmpty()) << "checked without a question";

    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(900));
    EXPECT_NE(fahrer.dialog(), nullptr);
    EXPECT_EQ(texte(), QStringList{kFrage});
    // No also discards the typed date, which is why 31 July has to be entered again before the
    // second attempt.
    EXPECT_EQ(e()->gef4b_Austrittsdatum, d(30, 6)) << "the registered date is back";
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);

    edit(102, text(d(31, 7)));
    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_EQ(fahrer.dialog(), nullptr);
    // Moving the exit from 30 June to 31 July replaces the change on 1 July by one on 1 August.
    // Testing with contains() matters, because value() would give 0 for a missing key as well as
    // for a stored zero.
    EXPECT_FALSE(f->liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.value(d(1, 8)), 1);
    EXPECT_EQ(f->allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);
    EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 1);

    // An entry on the first day is not a share change, also when its flag
    // was set before.
    ASSERT_NE(oeffne(), nullptr);
    // Writing the record directly bypasses the check made on an edit, so 900 has to evaluate the
    // date again and clear the flag itself.
    e()->gef4b_mitEintritt = e()->gef4b_hatEintrittsdatum = true;
    e()->gef4b_Eintrittsdatum = d(1, 1);
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_FALSE(e()->gef4b_hatEintrittsdatum);
    EXPECT_FALSE(e()->gef4b_vorherEintrittsdatum.isValid());
}

TEST_F(EinAustrittDialog, DeletingAllRemovesTheRegisteredDatesFirst)
{
    registriere(*f, false, d(1, 4));
    registriere(*f, true, d(30, 9));
    e()->gef4b_BeteiligterIstVerstorben = true;
    f->liste->gef4_manuelleAnteile = true;
    ASSERT_NE(oeffne(), nullptr);

    MessageAnswers::push(MessageAnswer::No);
    // No stops the deletion before anything is cleared, so fields unrelated to the dates keep
    // their values too.
    EXPECT_FALSE(fahrer.click(902));
    EXPECT_EQ(texte(), QStringList{kFrage}) << "only the question about manual shares";
    EXPECT_EQ(e()->gef4b_vorherEintrittsdatum, d(1, 4));
    EXPECT_EQ(e()->gef4b_vorherAustrittsdatum, d(30, 9));
    EXPECT_TRUE(e()->gef4b_BeteiligterIstVerstorben);
    EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 3);

    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(fahrer.click(902));
    // Two messages in total mean one question per click: after Yes the host's own deletion
    // question is not asked on top.
    EXPECT_EQ(MessageAnswers::transcript().size(), 2);
    EXPECT_NE(fahrer.dialog(), nullptr) << "the dialog stays open";
    EXPECT_FALSE(e()->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_FALSE(e()->gef4b_vorherAustrittsdatum.isValid());
    EXPECT_FALSE(e()->gef4b_mitEintritt);
    EXPECT_FALSE(e()->gef4b_zeigeEinAustritt);
    EXPECT_FALSE(e()->gef4b_BeteiligterIstVerstorben);
    EXPECT_EQ(f->bet[0]->BeteiligterAnteil.size(), 1);
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap.size(), 1);
    EXPECT_EQ(f->wurzel->AnteilsNeuberechnung, 2);

    // Without registered dates the host's own question decides.
    e()->gef4b_BeteiligterIstVerstorben = true;
    // No comes first because it must leave the marker set for the second pass. Yes then clears it,
    // and the result of the click follows the answer.
    for (const MessageAnswer antwort : {MessageAnswer::No, MessageAnswer::Yes}) {
        MessageAnswers::clearTranscript();
        MessageAnswers::push(antwort);
        EXPECT_EQ(fahrer.click(902), antwort == MessageAnswer::Yes);
        EXPECT_EQ(texte(), QStringList{kHostLoeschen});
        EXPECT_EQ(e()->gef4b_BeteiligterIstVerstorben, antwort == MessageAnswer::No);
    }
}

TEST_F(EinAustrittDialog, TheWindowShowsItsControlsAndAClickReachesTheRecord)
{
    Gef0004b* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(zeigtInhalt(dlg));
    auto* schalter = qobject_cast<QCheckBox*>(fahrer.control(123));
    ASSERT_NE(schalter, nullptr);
    // Clicks the real check box rather than going through edit(), which shows that the widget's
    // own signal reaches the record.
    schalter->click();
    EXPECT_TRUE(e()->gef4b_zeigeEinAustritt);
}

// The dialog of the shares per share period, driven headless by control id:
// opening (loading, the split on a deviating agriculture and forestry
// period, the view's formats, columns and cells), the start edits with each
// refusal and the moved use of a share-change date, the key changes with
// both answers, the manual mode, the links that add and delete periods, the
// checks and the write-back on accepting, closing without writing, the print
// actions, the frame buttons and the time-share switch of the general data
// against the periods' starts.

#include "arraydlist.h"
#include "dialoghilfe.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_format.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "gef0001.h"
#include "gef0001Dlg.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0060.h"
#include "gef0060Dlg.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "mainwin.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"
#include "steuerfall.h"
#include "widgetapp.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The year defaults to 2015, which is no leap year, so the weighted shares expected in the tests
// divide by 365 days.
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
// Profit period of each test case. Its first day is the fixed start of period 0, and its last day
// ends the last period.
const rsPeriod kJahr(d(1, 1), d(31, 12));

// Message texts are compared word for word, line breaks included, so a changed wording in the
// dialog has to be repeated here.
const QString kSchluesselFrage =
    QStringLiteral("Durch diese Änderung verlieren Sie Ihre bisherigen Werte. Möchten Sie fortfahren?");
// Expected twice in the link test: when the twelfth period has just been added, and again when a
// thirteenth is asked for.
const QString kGrenzeWarnung = QStringLiteral("Es werden nicht mehr als 12 Anteilszeiträume unterstützt.");
// Follows the reason in the notices that a failed check raises on accepting. The refusals of a
// single start end with a different sentence.
const QString kFehlerSchluss = QStringLiteral("\nBitte korrigieren Sie die Eingabe.");

/// A partner's share in one period.
struct Wert {
    // Distribution key, 100 to 104. It decides how the value beside it is read.
    int art;
    // For key 102 this is the percent figure, so 60 means 60 %. For key 101 it is the numerator of
    // a fraction whose denominator is the sum over the partners.
    double zaehler;
};

/// One tax case: the root over the calendar year, a partner list and the
/// shares per period.
struct Fall : Steuerfall {
    // The base class is built first, so its partner list and root are there when this constructor
    // uses them. The initializer here takes the place of the null default of the member.
    Fall() : liste(partnerliste())
    {
        // Tests that need another root setting, such as the agriculture end or the counting by
        // months, add it after construction but before they open the dialog.
        wurzel->GewinnermittlungsZeitraum = kJahr;
        // A null result is not handled here; SetUp checks for it before a test body runs.
        form = dynamic_cast<Gef0060_*>(wurzel->GetDB(QStringLiteral("Gef0060_"), true));
    }

    /// Partners present all year with one share record per period start;
    /// werte[r][i] is partner r's share in period i.
    void beteiligte(const std::vector<zDate>& starts, const std::vector<std::vector<Wert>>& werte)
    {
        // Each row of werte needs an entry for every start, as the index access below is
        // unchecked. The order of the rows is the order of the partners, and the tests rely on it
        // as the row order of the table.
        for (size_t r = 0; r < werte.size(); ++r) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_isAktiv = true;
            b->gef4a_Name = QStringLiteral("Partner%1").arg(r + 1);
            b->AnwesenheitsZeitraum = kJahr;
            for (size_t i = 0; i < starts.size(); ++i) {
                // A period ends on the day before the next one starts, and the last one ends with
                // the year. Starts of 1 January and 1 July give 1 January to 30 June and 1 July to
                // 31 December, without gap or overlap.
                const zDate bis = i + 1 < starts.size() ? DateHelper::incDate(starts[i + 1], -1, 0, 0) : kJahr.getBis();
                AnteilDaten a;
                a.Aufteilungsart = werte[r][i].art;
                a.Zaehler = werte[r][i].zaehler;
                // Starts as 1 whatever the key. Accepting the dialog replaces it with the sum of
                // the key, which one test checks as 2 for two partners with one share each.
                a.Nenner = 1.0;
                // Percentages are held as the share itself.
                a.Anteil = werte[r][i].art == 102 ? werte[r][i].zaehler / 100.0 : 0.0;
                a.Anwesend = true;
                a.ModifyTyp = 4;
                // The records are keyed by their period, so a moved start changes the key itself
                // and not just a field of the record.
                b->BeteiligterAnteil.insert(rsPeriod(starts[i], bis), a);
            }
            // Plain pointers for the checks after accepting; the entries were created by the
            // list's array and are not deleted here.
            partner.push_back(b);
        }
        // Begins at 1 because the start of the profit period is no change of shares. Each later
        // start enters with one use, the count that the dialog moves along when a start is edited.
        for (size_t i = 1; i < starts.size(); ++i)
            liste->gef4_ZeitPunktNutzungMap[starts[i]] = 1;
    }

    Gef0004_* liste = nullptr;
    Gef0060_* form = nullptr;
    // Index r is the partner in table row r.
    std::vector<Gef0004a_*> partner;
};

class AnteilsDialog : public DialogTest {
protected:
    // Global state and the recorded window commands outlive a single test, so both are emptied
    // before the case is built.
    void SetUp() override
    {
        DialogTest::SetUp();
        GetGlobal()->reset();
        WmCommands::clear();
        f = std::make_unique<Fall>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // f->form without checking it again.
        ASSERT_NE(f->form, nullptr);
    }
    // The order matters: the dialogs work on the form held by the case and have to be closed
    // before the case is destroyed.
    void TearDown() override
    {
        schliesseDialoge();
        f.reset();
        // The print test installs a handler that refers to a list local to its body. That list is
        // gone by now, so the handler must not stay installed for a later test.
        WmCommands::setPrintHandler(nullptr);
        WmCommands::clear();
        DialogTest::TearDown();
        GetGlobal()->reset();
    }

    // Opens the dialog on the form of the case and remembers its table. Failures are reported with
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value; callers
    // check the returned pointer.
    Gef0060* oeffne()
    {
        auto* dlg = qobject_cast<Gef0060*>(fahrer.open(f->form));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        if (dlg)
            tabelle = qobject_cast<rsTableView*>(dlg->getControl(QStringLiteral("gef60_tabellenDaten")));
        // Drops what opening itself may have reported, so the message counts in the tests begin at
        // zero.
        MessageAnswers::clearTranscript();
        return dlg;
    }
    /// Two partners, periods from 1 January, 1 April and 1 July.
    Gef0060* oeffneDreiZeitraeume(int art = 101)
    {
        // All shares are 1 under the same key, so each partner starts with one half in each
        // period. With the default key 101 that is 1 of 2.
        f->beteiligte({d(1, 1), d(1, 4), d(1, 7)}, {{{art, 1}, {art, 1}, {art, 1}}, {{art, 1}, {art, 1}, {art, 1}}});
        return oeffne();
    }
    bool zelle(int r, int c, const QString& text)
    {
        // Goes through the driver like a user's entry, so the dialog reacts to it. Writing into
        // the form's table directly would skip that.
        const bool ok = fahrer.editCell(QStringLiteral("gef60_tabellenDaten"), r, c, text);
        EXPECT_TRUE(ok) << r << "," << c << ": " << qPrintable(fahrer.lastError());
        return ok;
    }
    // Holds what was reported since the last clearTranscript, so a test that counts messages
    // clears it before the step it looks at.
    const QList<MessageRecord>& meldungen() const { return MessageAnswers::transcript(); }
    QList<zDate> starts() const
    {
        QList<zDate> s;
        // Copies only the slots in use. What stands in the array beyond the period count is not
        // compared.
        for (int i = 0; i < f->form->gef60_anzZeitraum; ++i)
            s.append(f->form->gef60_start[unsigned(i)]);
        return s;
    }

    // Built anew for each test, so changes to partners or form do not carry over.
    std::unique_ptr<Fall> f;
    // Turns null by itself when the table is destroyed with its dialog, so a closed dialog leaves
    // no dangling pointer behind.
    QPointer<rsTableView> tabelle;
};

} // namespace

// ---- opening ---------------------------------------------------------------------

TEST(AnteilsDialogEinheiten, UnitWidthAndDecimalsOfEveryKey)
{
    // Hides the tax case of the same name inside this test.
    struct Fall {
        int art;
        bool bekannt;
        QString einheit;
        int breite;
        int stellen;
    };
    // The five valid keys and their neighbours on either side. For 99 and 105 the expected outputs
    // are the presets below, which means an unknown key must leave all three arguments untouched.
    const Fall faelle[] = {{100, true, QString(), 3, 0},
                           {101, true, QString(), 10, 0},
                           {102, true, QStringLiteral("%"), 3, 2},
                           {103, true, QStringLiteral("€"), 10, 2},
                           {104, true, QStringLiteral("€"), 10, 2},
                           {99, false, QStringLiteral("x"), -1, -1},
                           {105, false, QStringLiteral("x"), -1, -1}};
    for (const Fall& c : faelle) {
        // Presets that no valid key yields, so an output that was not written can be told from one
        // that was.
        QString einheit = QStringLiteral("x");
        int breite = -1;
        int stellen = -1;
        EXPECT_EQ(holeEinheitZurAufteilungsart(c.art, einheit, breite, stellen), c.bekannt) << c.art;
        EXPECT_EQ(einheit, c.einheit) << c.art;
        EXPECT_EQ(breite, c.breite) << c.art;
        EXPECT_EQ(stellen, c.stellen) << c.art;
    }
}

TEST_F(AnteilsDialog, OpensFromThePartnersWithFormatsColumnsCellsAndButtons)
{
    // Two different keys side by side: equal shares in the first half of the year and percentages
    // in the second, so formats and enabled cells can be compared per column.
    f->beteiligte({d(1, 1), d(1, 7)}, {{{100, 1}, {102, 60}}, {{100, 1}, {102, 40}}});
    // Characters that would come out changed if the row header escaped the name or read it as
    // markup.
    f->partner[1]->gef4a_Name = QStringLiteral("<b>Muster</b> & Co");
    Gef0060* dlg = oeffne();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(tabelle, nullptr);
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0060");
    EXPECT_EQ(dlg->resId(), 15100);
    ASSERT_NE(HostRegistry::dialogFactory(QStringLiteral("Gef0060")), nullptr);

    Gef0060_* form = f->form;
    EXPECT_EQ(form->gef60_anzBeteiligter, 2);
    EXPECT_EQ(form->gef60_anzZeitraum, 2);
    EXPECT_EQ(form->gef60_anzZeitraumOld, 2);
    EXPECT_EQ(form->gef60_exist, 1);
    EXPECT_EQ(form->gef60_art[0], 100);
    EXPECT_EQ(form->gef60_art[1], 102);
    EXPECT_EQ(form->gef60_start[1], d(1, 7));
    // 181 days of equal shares, 184 days of 60 % and 40 %.
    EXPECT_NEAR(form->gef60_tabellenDaten.get(0, 12), (181.0 * 0.5 + 184.0 * 0.6) / 365.0, 1e-8);
    // Partner 0 gets (90.5 + 110.4) / 365, about 0.5504, and partner 1 gets (90.5 + 73.6) / 365,
    // about 0.4496. Column 12 holds this result next to the twelve period columns 0 to 11.
    EXPECT_NEAR(form->gef60_tabellenDaten.get(1, 12), (181.0 * 0.5 + 184.0 * 0.4) / 365.0, 1e-8);
    // The two lists are level after opening; a later difference between them is what marks the
    // shares for a new distribution.
    EXPECT_EQ(form->AnteileVorher, form->AnteileAktuell);
    ASSERT_EQ(form->AnteileAktuell.size(), 2);
    EXPECT_EQ(form->gef60_BeteiligterAnteilNeedRecalc, 0);
    EXPECT_FALSE(form->gef60_istAbweichenderGewinnermittlungszeitraumLF);

    // The key lists offer the five keys.
    auto* schluessel = qobject_cast<rsComboBox*>(dlg->getWidget(103));
    ASSERT_NE(schluessel, nullptr);
    EXPECT_EQ(schluessel->count(), 5);
    // Control ids run in pairs: 100 + 2i is the start of period i and 101 + 2i its key. So 103 is
    // the key of period 1, here percentages.
    EXPECT_EQ(schluessel->currentData().toInt(), 102);

    // Period columns shown and formatted by their keys, the rest hidden;
    // eight decimals for the result column.
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(tabelle->isColumnHidden(c), c >= 2 && c < 12) << c;
    // Yields null when a column has another kind of formatter, hence the ASSERT before the first
    // use of each column.
    auto einheit = [this](int c) { return dynamic_cast<zEinheitFormatter*>(tabelle->columnFormatter(c)); };
    ASSERT_NE(einheit(0), nullptr);
    EXPECT_EQ(einheit(0)->width(), 3);
    EXPECT_EQ(einheit(0)->decimals(), 0);
    ASSERT_NE(einheit(1), nullptr);
    EXPECT_EQ(einheit(1)->unit(), QStringLiteral("%"));
    EXPECT_EQ(einheit(1)->decimals(), 2);
    ASSERT_NE(einheit(12), nullptr);
    EXPECT_EQ(einheit(12)->decimals(), 8);
    // Equal shares take no value; percentages do; the result column is
    // the weighting's.
    rsTableModel* m = tabelle->tableModel();
    EXPECT_FALSE(m->isItemEnabled(0, 0));
    EXPECT_TRUE(m->isItemEnabled(0, 1));
    EXPECT_TRUE(m->isItemEnabled(1, 1));
    EXPECT_FALSE(m->isItemEnabled(0, 12));
    EXPECT_EQ(m->rowCount(), 2);

    // Only the periods in use take a start and a key; period 0 starts with
    // the profit period.
    EXPECT_FALSE(fahrer.edit(100, QStringLiteral("01.02.2015")));
    // The refused edit must not have reached the form either.
    EXPECT_EQ(form->gef60_start[0], d(1, 1));
    // With two periods in use, 102 and 103 belong to the last one, while 104 and 105 belong to
    // period 2, which does not exist yet.
    EXPECT_TRUE(fahrer.control(102)->isEnabled());
    EXPECT_FALSE(fahrer.control(104)->isEnabled());
    EXPECT_TRUE(fahrer.control(103)->isEnabled());
    EXPECT_FALSE(fahrer.control(105)->isEnabled());
    EXPECT_FALSE(fahrer.edit(104, QStringLiteral("01.10.2015")));
    EXPECT_EQ(starts(), (QList<zDate>{d(1, 1), d(1, 7)}));

    // Partner names stand in the row headers as they were entered.
    EXPECT_EQ(m->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("<b>Muster</b> & Co"));
    EXPECT_EQ(m->headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Anzusetzen"));

    // The frame: preview, close, accept.
    ASSERT_NE(dlg->parentDlgFrame(), nullptr);
    EXPECT_EQ(dlg->parentDlgFrame()->buttonIds(), (QList<int>{908, 901, 900}));
    EXPECT_TRUE(meldungen().isEmpty());

    // A table that reports itself ready is shown anew.
    form->Zeilentexte[0] = QStringLiteral("Neu");
    // Emitted by hand in place of the table, to show that the changed row text of the form reaches
    // the header.
    emit tabelle->tableIsReady();
    EXPECT_EQ(m->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Neu"));

    // The window draws something.
    const QImage bild = dlg->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    bool bunt = false;
    for (int y = 0; y < bild.height() && !bunt; y += 3)
        for (int x = 0; x < bild.width() && !bunt; x += 3)
            bunt = bild.pixel(x, y) != bild.pixel(0, 0);
    EXPECT_TRUE(bunt) << "the dialog is blank";
}

TEST_F(AnteilsDialog, ADeviatingAgricultureEndSplitsTheOnlyPeriodAndHidesTheResult)
{
    f->beteiligte({d(1, 1)}, {{{101, 3}}, {{101, 1}}});
    // The split falls on the day after this end: 30 June gives a second period from 1 July. It has
    // to be set before the dialog opens, since loading does the split.
    f->wurzel->EndeGewinnermittlungszeitraumLF = d(30, 6);
    ASSERT_NE(oeffne(), nullptr);
    Gef0060_* form = f->form;
    EXPECT_TRUE(form->gef60_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_EQ(starts(), (QList<zDate>{d(1, 1), d(1, 7)}));
    // The new half takes over key and fractions of the period it was cut from, so 3 and 1 stand in
    // column 1 as well.
    EXPECT_EQ(form->gef60_art[1], 101);
    EXPECT_EQ(form->gef60_tabellenDaten.get(0, 1), 3.0);
    EXPECT_EQ(form->gef60_tabellenDaten.get(1, 1), 1.0);
    EXPECT_TRUE(tabelle->isColumnHidden(12));
    EXPECT_FALSE(tabelle->isColumnHidden(1));
}

// ---- starts ----------------------------------------------------------------------

TEST_F(AnteilsDialog, ARefusedStartIsUndoneWithItsNotice)
{
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    struct Fall {
        // The code only labels a failing case in the test output; it is not compared with anything
        // the dialog returns.
        const char* text;
        int code;
        const char* grund;
    };
    // Each case replaces the start of period 1, 1 April. With 2 July, the period from 1 July would
    // be left with a single day. 1 January is also the start of period 0, yet it gets the notice
    // on the beginning of the profit period and not the one on an existing date.
    const Fall faelle[] = {
        {"15.03.2014", 2, "Dieses Datum ist außerhalb des aktiven Veranlagungszeitraumes"},
        {"01.07.2015", 3, "Dieses Datum existiert schon"},
        {"02.07.2015", 4,
         "Dieses Datum würde einen zu kleinen (< 2 Tage) Anteilszeitraum erzeugen (eventuell Ein- und Austritt am "
         "selben Tag)"},
        {"01.01.2015", 6, "Ein Eintritt zum Beginn des Gewinnermittlungszeitraumes braucht nicht gesondert erfasst zu "
                          "werden"},
        {"31.12.2015", 7, "Ein Austritt zum Ende des Gewinnermittlungszeitraumes braucht nicht gesondert erfasst zu "
                          "werden"},
    };
    for (const Fall& c : faelle) {
        MessageAnswers::clearTranscript();
        // The edit itself succeeds even though the date is refused: the dialog takes the text,
        // reports the reason and then puts the old start back.
        ASSERT_TRUE(edit(102, QString::fromUtf8(c.text))) << c.code;
        ASSERT_EQ(meldungen().size(), 1) << c.code;
        const MessageRecord& m = meldungen().first();
        EXPECT_EQ(m.kind, QStringLiteral("Hinweis")) << c.code;
        EXPECT_EQ(m.title, QStringLiteral("Hinweis")) << c.code;
        // The notice names the field it belongs to, so a refusal raised for the wrong period would
        // be noticed.
        EXPECT_EQ(m.parentName, QStringLiteral("gef60_start[1]")) << c.code;
        EXPECT_EQ(m.text, QStringLiteral("Diese Eingabe ist nicht erlaubt:\n") + QString::fromUtf8(c.grund) +
                              QStringLiteral(".\nBitte wiederholen Sie die Eingabe."))
            << c.code;
        // Both sides have to be back at the old value, the form here and the text shown in the
        // control below.
        EXPECT_EQ(starts(), (QList<zDate>{d(1, 1), d(1, 4), d(1, 7)})) << c.code;
        EXPECT_EQ(qobject_cast<rsEdit*>(fahrer.control(102))->text(), DateHelper::getString(d(1, 4))) << c.code;
    }

    // A start that is no date at all.
    Gef0060* dlg = qobject_cast<Gef0060*>(fahrer.dialog());
    MessageAnswers::clearTranscript();
    // Written straight into the form and followed by a direct call of postEdit, so the check meets
    // an empty date without the text entry in between.
    f->form->gef60_start[1] = zDate();
    dlg->postEdit(102);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text,
              QStringLiteral("Diese Eingabe ist nicht erlaubt:\nDieses Datum ist fehlerhaft.\nBitte wiederholen Sie die "
                             "Eingabe."));
    // The form's own field was overwritten by the test, so the restored date has to come from a
    // copy the dialog keeps.
    EXPECT_EQ(f->form->gef60_start[1], d(1, 4));
    // The start of period 0 is not the user's to edit; the later ones are
    // edited without a say of the dialog.
    EXPECT_EQ(dlg->inEdit(100), 1);
    // 102 and 122 are the starts of periods 1 and 11, the first and last that can be edited. 125
    // lies outside the starts; it is the switch for manual entry.
    EXPECT_EQ(dlg->inEdit(102), 0);
    EXPECT_EQ(dlg->inEdit(122), 0);
    EXPECT_EQ(dlg->inEdit(125), 1);
}

TEST_F(AnteilsDialog, ByMonthsOnlyTheFirstOrLastDayOfAMonthIsAStart)
{
    // The value 2 stands for counting by months, and it has to be in place before the start is
    // edited.
    f->wurzel->ZeitanteilBerechnungsArt = 2;
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    ASSERT_TRUE(edit(102, QStringLiteral("15.03.2015")));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text,
              QStringLiteral("Diese Eingabe ist nicht erlaubt:\nBei einer Berechnung nach Monaten ist dieses Datum nicht "
                             "erlaubt. Nur der erste Tag eines Monats bei einem Eintritt oder letzte Tag eines Monats "
                             "bei einem Austritt sind gültige Tage.\nBitte wiederholen Sie die Eingabe."));
    EXPECT_EQ(f->form->gef60_start[1], d(1, 4));
    MessageAnswers::clearTranscript();
    // The same month as the refused date, but its first day: accepted without a notice and stored.
    ASSERT_TRUE(edit(102, QStringLiteral("01.03.2015")));
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(f->form->gef60_start[1], d(1, 3));
}

TEST_F(AnteilsDialog, AMovedStartSwapsThePeriodsAndMovesOneUse)
{
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    // A reference to the map of the form, so the checks see what the dialog does to it and the
    // test can alter the counts between edits. The form belongs to the case, which keeps it usable
    // after the dialog has closed.
    QMap<zDate, int>& nutzung = f->form->ZeitpunktNutzung;
    ASSERT_EQ(nutzung, (QMap<zDate, int>{{d(1, 4), 1}, {d(1, 7), 1}}));
    // Now the date is used by the period and by something else. Moving the period away may take
    // only its own use.
    nutzung[d(1, 7)] = 2; // a date that an entry holds as well

    // Period 2 moved before period 1.
    ASSERT_TRUE(edit(104, QStringLiteral("01.03.2015")));
    EXPECT_TRUE(meldungen().isEmpty());
    // 1 March sorts before 1 April, so the entry made in the field of period 2 ends up in slot 1
    // and 1 April moves to slot 2.
    EXPECT_EQ(starts(), (QList<zDate>{d(1, 1), d(1, 3), d(1, 4)}));
    // The remembered starts are swapped along with the visible ones; otherwise the next edit of
    // slot 1 would take the use from the wrong date.
    EXPECT_EQ(f->form->gef60_oldStart[1], d(1, 3));
    // 1 July drops from 2 to 1 and stays, while 1 March enters with 1.
    EXPECT_EQ(nutzung, (QMap<zDate, int>{{d(1, 3), 1}, {d(1, 4), 1}, {d(1, 7), 1}}));
    EXPECT_EQ(qobject_cast<rsEdit*>(fahrer.control(102))->text(), DateHelper::getString(d(1, 3)));

    // A start moved within its place; its old date goes at a count of 0.
    ASSERT_TRUE(edit(102, QStringLiteral("15.02.2015")));
    EXPECT_EQ(starts(), (QList<zDate>{d(1, 1), d(15, 2), d(1, 4)}));
    // 1 March had a single use, so it leaves the map and does not stay behind with 0.
    EXPECT_EQ(nutzung, (QMap<zDate, int>{{d(15, 2), 1}, {d(1, 4), 1}, {d(1, 7), 1}}));

    // A start the map does not hold takes nothing away and never leaves a
    // negative count behind.
    nutzung.remove(d(15, 2));
    ASSERT_TRUE(edit(102, QStringLiteral("01.02.2015")));
    // The missing 15 February is neither counted down nor created, but the new date still gets its
    // use.
    EXPECT_EQ(nutzung, (QMap<zDate, int>{{d(1, 2), 1}, {d(1, 4), 1}, {d(1, 7), 1}}));
    nutzung[d(1, 2)] = 0;
    ASSERT_TRUE(edit(102, QStringLiteral("10.02.2015")));
    // An entry already at 0 is left as it is: not removed and not taken to -1. Only the new date
    // is counted.
    EXPECT_EQ(nutzung, (QMap<zDate, int>{{d(1, 2), 0}, {d(10, 2), 1}, {d(1, 4), 1}, {d(1, 7), 1}}));

    // Accepting hands the map to the partner list.
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(f->liste->gef4_ZeitPunktNutzungMap, nutzung);
    // The first period now ends on the day before the moved start, 10 February.
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.firstKey(), rsPeriod(d(1, 1), d(9, 2)));
}

// ---- keys ------------------------------------------------------------------------

TEST_F(AnteilsDialog, AKeyChangeAsksOnlyForEqualSharesAndPercentages)
{
    f->beteiligte({d(1, 1), d(1, 7)}, {{{101, 3}, {101, 3}}, {{101, 1}, {101, 1}}});
    ASSERT_NE(oeffne(), nullptr);
    Gef0060_* form = f->form;

    // To capital: no question, the sum from the column.
    ASSERT_TRUE(edit(101, QStringLiteral("103")));
    // No question here: going from fractions to capital keeps the figures, so nothing would be
    // lost.
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(form->gef60_art[0], 103);
    EXPECT_EQ(form->gef60_oldArt[0], 103);
    // Taken from column 0: 3 + 1. The remembered key above has followed the change too, which
    // makes 103 the state to return to if a later change is declined.
    EXPECT_EQ(form->gef60_AnteilsSumme[0], 4.0);
    EXPECT_EQ(dynamic_cast<zEinheitFormatter*>(tabelle->columnFormatter(0))->unit(), QStringLiteral("€"));

    // To percentages, No: the fractions stay, with their sum.
    ASSERT_TRUE(edit(103, QStringLiteral("102")));
    // No answer was queued for this question, and the dialog treats it as No.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().kind, QStringLiteral("rsError"));
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Frage"));
    EXPECT_EQ(meldungen().first().style, 0x2024u);
    EXPECT_EQ(meldungen().first().text, kSchluesselFrage);
    // Declining has to restore everything tied to the key: the key, its remembered copy, its text,
    // the selection in the list, the figures and their sum.
    EXPECT_EQ(form->gef60_art[1], 101);
    EXPECT_EQ(form->gef60_oldArt[1], 101);
    EXPECT_EQ(form->gef60_artText[1], Gef0060_::schluesselText(101));
    EXPECT_EQ(qobject_cast<rsComboBox*>(fahrer.control(103))->currentData().toInt(), 101);
    EXPECT_EQ(form->gef60_tabellenDaten.get(0, 1), 3.0);
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 4.0);

    // Yes: percentages are entered anew, and 900 refuses a period at 0.
    MessageAnswers::clearTranscript();
    // Queued before the edit, because the question is asked and answered while edit is still
    // running.
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(103, QStringLiteral("102")));
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(form->gef60_art[1], 102);
    EXPECT_EQ(form->gef60_tabellenDaten.get(0, 1), 0.0);
    EXPECT_EQ(form->gef60_tabellenDaten.get(1, 1), 0.0);
    // For percentages the sum is the fixed 100 and not the total of the column, which is 0 at this
    // point.
    EXPECT_EQ(form->gef60_AnteilsSumme[1], 100.0);
    MessageAnswers::clearTranscript();
    // A refused accept shows as a false click. Only period 1 fails, as the amounts 3 and 1 in
    // period 0 pass; the message counts periods from 1 and so speaks of the second.
    EXPECT_FALSE(fahrer.click(900));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, QStringLiteral("Die Eingaben im 2. Zeitraum (01.07.2015 - 31.12.2015)\nsind "
                                                       "nicht erlaubt:\nDie Summe der Anteile darf nicht 0 sein.") +
                                            kFehlerSchluss);
    EXPECT_EQ(meldungen().first().parentName, QStringLiteral("gef60_tabellenDaten"));
    EXPECT_NE(fahrer.dialog(), nullptr);

    // To equal shares, Yes: one each, nothing to enter.
    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::Yes);
    ASSERT_TRUE(edit(101, QStringLiteral("100")));
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(form->gef60_art[0], 100);
    EXPECT_EQ(form->gef60_tabellenDaten.get(0, 0), 1.0);
    EXPECT_FALSE(tabelle->tableModel()->isItemEnabled(0, 0));
    // The same key again asks nothing.
    MessageAnswers::clearTranscript();
    // Nothing is queued, so a question asked here by mistake would appear in the transcript.
    ASSERT_TRUE(edit(101, QStringLiteral("100")));
    EXPECT_TRUE(meldungen().isEmpty());
}

// ---- checks and accepting --------------------------------------------------------

TEST_F(AnteilsDialog, EveryFailingPeriodGetsItsNoticeAndTheDialogStaysOpen)
{
    // The percentages add up to 90 in the first period and 110 in the second, one failure in each
    // direction. The third period has valid fractions and must stay without a notice.
    f->beteiligte({d(1, 1), d(1, 4), d(1, 7)}, {{{102, 50}, {102, 60}, {101, 1}}, {{102, 40}, {102, 50}, {101, 1}}});
    ASSERT_NE(oeffne(), nullptr);
    EXPECT_FALSE(fahrer.click(900));
    // The check does not stop at the first failing period; each one is reported, in order of time.
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_EQ(meldungen().at(0).text, QStringLiteral("Die Eingaben im 1. Zeitraum (01.01.2015 - 31.03.2015)\nsind "
                                                     "nicht erlaubt:\nDie Summe der Prozente ergibt weniger als 100.") +
                                          kFehlerSchluss);
    EXPECT_EQ(meldungen().at(1).text, QStringLiteral("Die Eingaben im 2. Zeitraum (01.04.2015 - 30.06.2015)\nsind "
                                                     "nicht erlaubt:\nDie Summe der Prozente ergibt mehr als 100.") +
                                          kFehlerSchluss);
    ASSERT_NE(fahrer.dialog(), nullptr);
    // The focus returns to the table, where the figures have to be corrected.
    EXPECT_EQ(fahrer.dialog()->focusWidget(), tabelle.data());
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.first().Zaehler, 50.0) << "nothing written back";

    // Corrected, the shares go back into the partners.
    ASSERT_TRUE(zelle(0, 0, QStringLiteral("60")));
    ASSERT_TRUE(zelle(1, 1, QStringLiteral("40")));
    MessageAnswers::clearTranscript();
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(fahrer.dialog(), nullptr);
    const AnteilDaten& a = f->partner[0]->BeteiligterAnteil.first();
    EXPECT_EQ(a.Aufteilungsart, 102);
    // The percent figure is written back as the share itself, 60 / 100.
    EXPECT_NEAR(a.Anteil, 0.6, 1e-12);
    // 90/365 * 60 % + 91/365 * 60 % + 184/365 * 1/2
    EXPECT_NEAR(f->partner[0]->Berechneter_Anteil, (181.0 * 0.6 + 184.0 * 0.5) / 365.0, 1e-8);
    // Partner 0 gets (108.6 + 92) / 365, about 0.5496, and partner 1 the remaining 0.4504.
    // Neighbouring periods with the same figures are still weighted one by one, 90 and 91 days.
    EXPECT_NEAR(f->partner[0]->Berechneter_Anteil + f->partner[1]->Berechneter_Anteil, 1.0, 1e-12);
}

TEST_F(AnteilsDialog, AcceptingWeightsWithKeySumsTakenFromTheTable)
{
    // Fractions 3 and 1 all year; a new period takes one each, with the sum
    // of the period before it as its own until the sums are taken anew.
    f->beteiligte({d(1, 1)}, {{{101, 3}}, {{101, 1}}});
    ASSERT_NE(oeffne(), nullptr);
    ASSERT_TRUE(fahrer.link(QStringLiteral("new")));
    Gef0060_* form = f->form;
    ASSERT_EQ(form->gef60_anzZeitraum, 2);
    ASSERT_EQ(form->gef60_tabellenDaten.get(0, 1), 1.0);
    // Read from the form, since the test leaves open which day the dialog picks for a new period.
    const zDate neu = form->gef60_start[1];
    // Days up to the day before the new start, as a part of the year. A start of 1 July would give
    // 181 / 365, with the rest of the year as q2.
    const double q1 = double(rsPeriod(d(1, 1), DateHelper::incDate(neu, -1, 0, 0)).getTage(1)) / 365.0;
    const double q2 = 1.0 - q1;
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    // 3 of 4 before the new start and 1 of 2 after it. If the sum of 4 were still used for the new
    // period, its share would come out as 0.25 and the expected total would be missed.
    EXPECT_NEAR(f->partner[0]->Berechneter_Anteil, q1 * 0.75 + q2 * 0.5, 1e-8);
    EXPECT_NEAR(f->partner[1]->Berechneter_Anteil, q1 * 0.25 + q2 * 0.5, 1e-8);
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.size(), 2);
    // The sum taken anew, 1 + 1, is what gets written back as denominator.
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.last().Nenner, 2.0);
}

TEST_F(AnteilsDialog, CloseIsAllowedAtOnceAndWritesNothingBack)
{
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    // A pending change, so that closing has something to discard.
    ASSERT_TRUE(zelle(0, 1, QStringLiteral("5")));
    EXPECT_TRUE(fahrer.click(901)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(fahrer.dialog(), nullptr);
    EXPECT_TRUE(meldungen().isEmpty());
    // The second period in order of time still has its old numerator, not the 5 entered above.
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.values().at(1).Zaehler, 1.0);
    // The partner's overall share was never set in this case, so any write-back would show here.
    EXPECT_EQ(f->partner[0]->Berechneter_Anteil, 0.0);
}

TEST_F(AnteilsDialog, ManualModeTakesTheOverallSharesDirectly)
{
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    Gef0060_* form = f->form;
    // Control 125 switches to manual entry. The view turns round with it: the twelve period
    // columns disappear and the result column opens for input.
    ASSERT_TRUE(edit(125, QStringLiteral("1")));
    ASSERT_TRUE(form->gef60_manuelleEingabe);
    for (int c = 0; c < 12; ++c)
        EXPECT_TRUE(tabelle->isColumnHidden(c)) << c;
    EXPECT_FALSE(tabelle->isColumnHidden(12));
    rsTableModel* m = tabelle->tableModel();
    EXPECT_FALSE(m->isItemEnabled(0, 1));
    EXPECT_TRUE(m->isItemEnabled(0, 12));

    // Only the result column is checked.
    ASSERT_TRUE(zelle(0, 12, QStringLiteral("0,7")));
    // An entry in the result column marks the shares for a new distribution at once, without a
    // separate call of postEdit.
    EXPECT_EQ(form->gef60_BeteiligterAnteilNeedRecalc, 1);
    EXPECT_FALSE(fahrer.click(900));
    // One notice for the whole dialog instead of one per period, because the periods take no part
    // in this check.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text,
              QStringLiteral("Diese Eingabe ist nicht erlaubt:\nDie Summe der manuellen Anteile ergeben nicht 1.") +
                  kFehlerSchluss);
    ASSERT_TRUE(zelle(1, 12, QStringLiteral("0,3")));
    MessageAnswers::clearTranscript();
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_TRUE(meldungen().isEmpty());
    // Stored as entered; no weighting by days is applied to manual shares.
    EXPECT_DOUBLE_EQ(f->partner[0]->Berechneter_Anteil, 0.7);
    EXPECT_DOUBLE_EQ(f->partner[1]->Berechneter_Anteil, 0.3);
    // The mode itself goes back to the partner list along with the figures.
    EXPECT_TRUE(f->liste->gef4_manuelleAnteile);
}

TEST_F(AnteilsDialog, AChangedResultColumnMarksTheSharesForANewDistribution)
{
    Gef0060* dlg = oeffneDreiZeitraeume();
    ASSERT_NE(dlg, nullptr);
    Gef0060_* form = f->form;
    // Called while the result is the same as at opening, so the comparison of earlier and current
    // shares finds nothing to mark.
    dlg->postEdit(201);
    EXPECT_EQ(form->gef60_BeteiligterAnteilNeedRecalc, 0) << "unchanged";
    ASSERT_TRUE(zelle(0, 1, QStringLiteral("3")));
    dlg->postEdit(201);
    EXPECT_EQ(form->gef60_BeteiligterAnteilNeedRecalc, 1);
    // The earlier shares are brought level with the current ones once the change is marked, so the
    // same change is not found a second time.
    EXPECT_EQ(form->AnteileVorher, form->AnteileAktuell);
    // The entry makes it 3 of 4 in the second period: (45 + 68.25 + 92) / 365, about 0.5623.
    EXPECT_NEAR(form->AnteileAktuell.at(0), (90.0 * 0.5 + 91.0 * 0.75 + 184.0 * 0.5) / 365.0, 1e-8);
}

// ---- links -----------------------------------------------------------------------

TEST_F(AnteilsDialog, LinksAddAndDeletePeriodsUpToTwelve)
{
    f->beteiligte({d(1, 1)}, {{{100, 1}}, {{100, 1}}});
    ASSERT_NE(oeffne(), nullptr);
    Gef0060_* form = f->form;
    // Ten links bring the count from 1 to 11, one below the limit. Upper and lower case alternate,
    // since the link is to be read without regard to case.
    for (int n = 2; n <= 11; ++n) {
        ASSERT_TRUE(fahrer.link(n % 2 ? QStringLiteral("NEW") : QStringLiteral("new")));
        ASSERT_EQ(form->gef60_anzZeitraum, n);
        // A period added by link carries no partner change, which is the condition for deleting it
        // again further down.
        EXPECT_EQ(form->gef60_ModifyTyp[unsigned(n - 1)], Gef0060_::ZEITRAUM_OHNE_WECHSEL);
    }
    EXPECT_TRUE(meldungen().isEmpty());
    // Eleven periods fill columns 0 to 10. Likewise control 120 starts the eleventh period and is
    // open, while 122 would start the twelfth.
    EXPECT_FALSE(tabelle->isColumnHidden(10));
    EXPECT_TRUE(tabelle->isColumnHidden(11));
    EXPECT_TRUE(fahrer.control(120)->isEnabled());
    EXPECT_FALSE(fahrer.control(122)->isEnabled());

    // The twelfth is added and is the last.
    ASSERT_TRUE(fahrer.link(QStringLiteral("new")));
    EXPECT_EQ(form->gef60_anzZeitraum, 12);
    EXPECT_FALSE(tabelle->isColumnHidden(11));
    // The warning comes with the twelfth period although that one has been added; it announces
    // that no more will follow.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().kind, QStringLiteral("rsError"));
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    EXPECT_EQ(meldungen().first().style, 0x2030u);
    EXPECT_EQ(meldungen().first().text, kGrenzeWarnung);
    MessageAnswers::clearTranscript();
    // A copy, so the comparison after the next link shows that neither count nor dates have moved.
    const QList<zDate> zwoelf = starts();
    ASSERT_TRUE(fahrer.link(QStringLiteral("new")));
    EXPECT_EQ(starts(), zwoelf);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().text, kGrenzeWarnung);

    // Deleting: only a readable index of an existing later period.
    for (const char* link : {"del:", "del:x", "del:3x", "del:0", "del:-1", "del:12", "del:99", "de:3", "del3"}) {
        // The link call succeeds for unusable targets as well, so only the unchanged count tells
        // that nothing was deleted. 12 is the first index past the last period, and 0 is the
        // period that must remain.
        ASSERT_TRUE(fahrer.link(QString::fromLatin1(link)));
        EXPECT_EQ(form->gef60_anzZeitraum, 12) << link;
    }
    // Remembered before the deletion: once period 3 is gone, its successor has to close the gap
    // and stand in slot 3.
    const zDate vierter = form->gef60_start[4];
    ASSERT_TRUE(fahrer.link(QStringLiteral("del:3")));
    EXPECT_EQ(form->gef60_anzZeitraum, 11);
    EXPECT_EQ(form->gef60_start[3], vierter);
    ASSERT_TRUE(fahrer.link(QStringLiteral("DEL:3")));
    EXPECT_EQ(form->gef60_anzZeitraum, 10);
    // Ten periods use columns 0 to 9, so column 10 and the controls 120 and 121 of the eleventh
    // period close again.
    EXPECT_TRUE(tabelle->isColumnHidden(10));
    EXPECT_FALSE(fahrer.control(120)->isEnabled());
    EXPECT_FALSE(fahrer.control(121)->isEnabled());

    // A period with a partner change stays.
    form->gef60_ModifyTyp[2] = Gef0060_::ZEITRAUM_NORMAL;
    // The link is well formed and the index exists, so the period kind set above is the only thing
    // that keeps it.
    ASSERT_TRUE(fahrer.link(QStringLiteral("del:2")));
    EXPECT_EQ(form->gef60_anzZeitraum, 10);

    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(f->partner[0]->BeteiligterAnteil.size(), 10);
    // Both partners hold one half under equal shares, so the total is 0.5 wherever the remaining
    // starts lie.
    EXPECT_NEAR(f->partner[0]->Berechneter_Anteil, 0.5, 1e-8);
}

// ---- print actions and frame -----------------------------------------------------

TEST_F(AnteilsDialog, ThePrintActionsHandTheShareOverviewToTheMainWindow)
{
    Gef0060* dlg = oeffneDreiZeitraeume();
    ASSERT_NE(dlg, nullptr);
    // Filled through a reference captured by the handler; TearDown removes the handler again.
    QList<quint32> flags;
    WmCommands::setPrintHandler([&flags](int, const declSlist<Identifikator>& ids) {
        for (const Identifikator& id : ids)
            flags.append(id.statusFlags());
    });
    ASSERT_TRUE(fahrer.click(908)) << qPrintable(fahrer.lastError());
    EXPECT_EQ(fahrer.dialog(), dlg) << "the dialog stays open";
    // The second print action is called directly, and its false return is part of what is checked.
    // Its commands follow those of the click in the same record.
    EXPECT_FALSE(dlg->ausgabeAktionB());
    const QList<WmCommandRecord>& r = WmCommands::recorded();
    ASSERT_EQ(r.size(), 6);
    // Each action sends three commands. The first two are the same for both; the last one tells
    // the actions apart and carries the attachment.
    const int erwartet[] = {3204, 3206, 3016, 3204, 3206, 3015};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.at(i).cmd, erwartet[i]) << i;
    EXPECT_EQ(r.at(2).attachments, QList<int>{2499});
    EXPECT_EQ(r.at(5).attachments, QList<int>{2499});
    EXPECT_TRUE(r.at(0).attachments.isEmpty());
    // Over both actions the handler received two identifiers in all, neither with a status flag
    // set.
    EXPECT_EQ(flags, (QList<quint32>{0u, 0u}));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(AnteilsDialog, RemovingTheFrameButtonsGivesTheFrameItsOwn)
{
    Gef0060* dlg = oeffneDreiZeitraeume();
    ASSERT_NE(dlg, nullptr);
    dlg->deleteDlgFrameButtons();
    DlgFrame* rahmen = dlg->parentDlgFrame();
    // The dialog's own set of buttons, 908, 901 and 900, gives way to the default set of the
    // frame.
    EXPECT_EQ(rahmen->buttonIds(), (QList<int>{902, 900, 901}));
    EXPECT_EQ(rs_getTagValue(rahmen, QStringLiteral("CONTEXT")), QStringLiteral("DIALOG"));

    // Has to be in place before the call below, so that the assertion about the missing frame is
    // collected and can be compared.
    AssertCapture log;
    Gef0060 ohneRahmen(nullptr, zResId(15100));
    ohneRahmen.deleteDlgFrameButtons();
    ASSERT_EQ(AssertLog::entries().size(), 1);
    EXPECT_EQ(AssertLog::entries().first().text, QStringLiteral("dlgFrame"));
    EXPECT_EQ(AssertLog::entries().first().source, QStringLiteral("gefbaum/gef0060Dlg"));
    // Unbound, the dialog does nothing.
    ohneRahmen.slot_doLink(QStringLiteral("new"), QString());
    // Even a null table is accepted here. The return values show that without a bound form the
    // functions leave early with a fixed result.
    EXPECT_EQ(ohneRahmen.postTableItemEdit(nullptr, 0, 0), 1);
    EXPECT_EQ(ohneRahmen.pruefeEingaben(), 0);
}

// ---- time-share switch -----------------------------------------------------------

TEST_F(AnteilsDialog, APeriodStartingInTheMiddleOfAMonthBarsTheSwitchToMonths)
{
    // Belongs to the same root as the shares form, so both dialogs act on the same time-share
    // setting.
    auto* allg = dynamic_cast<Gef0001_*>(f->wurzel->GetDB(QStringLiteral("Gef0001_"), true));
    ASSERT_NE(allg, nullptr);
    ASSERT_NE(oeffneDreiZeitraeume(), nullptr);
    // Allowed as long as shares are counted by days. Accepting then writes the date back, which is
    // needed because the switch looks at the stored periods.
    ASSERT_TRUE(edit(102, QStringLiteral("15.03.2015")));
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());

    // Clears the transcript, queues one answer, throws the switch in the general data dialog and
    // closes it again. The transcript afterwards holds only the messages of this one attempt.
    auto schalteUm = [&](MessageAnswer antwort) {
        MessageAnswers::clearTranscript();
        MessageAnswers::push(antwort);
        EXPECT_NE(fahrer.open(allg), nullptr) << qPrintable(fahrer.lastError());
        EXPECT_TRUE(fahrer.edit(141, QStringLiteral("141"))) << qPrintable(fahrer.lastError());
        fahrer.close();
        // Lets pending events run after closing, before a test opens the next dialog.
        DialogDriver::processEvents();
    };
    schalteUm(MessageAnswer::Yes);
    // A Yes was offered, yet the switch is refused with an error; the answer cannot override the
    // obstacle.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Fehler"));
    EXPECT_TRUE(meldungen().first().text.contains(
        QStringLiteral("- Mindestens ein Aufteilungszeitraum beginnt nicht am 1. eines Monats\n")));
    // The profit period starts on 1 January, so only the reason that applies may be listed.
    EXPECT_FALSE(meldungen().first().text.contains(QStringLiteral("Gewinnermittlungszeitraum beginnt")));
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 1);
    // A Yes still waiting in the queue would be used ahead of the No pushed for the next attempt.
    MessageAnswers::clearScript();

    // The start moved to the first of a month: the switch asks, and each
    // answer holds.
    ASSERT_NE(fahrer.open(f->form), nullptr);
    // Accepting closed the shares dialog, so it was opened again for this correction. The driver
    // now points to the new dialog, and edit works on that one.
    ASSERT_TRUE(edit(102, QStringLiteral("01.03.2015")));
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());
    schalteUm(MessageAnswer::No);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first().title, QStringLiteral("Achtung"));
    // With No the setting stays at counting by days, so the next call starts from the same state
    // and only the answer differs.
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 1);
    schalteUm(MessageAnswer::Yes);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(f->wurzel->ZeitanteilBerechnungsArt, 2);
}

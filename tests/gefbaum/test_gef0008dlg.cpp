// The distribution key dialog, driven headless by control id: the partner
// list under each key with fresh fractions and percentages after a key
// change, the values of the selected partner, the cuts of fractions,
// percentages and capital to what the other partners leave, the capital
// totals, and the buttons 900 and 902 with both answers.

#include "arraydlist.h"
#include "dialoghilfe.h"
#include "dlg_controls.h"
#include "dlg_driver.h"
#include "dlg_host.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gef0008Dlg.h"
#include "gefbaum.h"
#include "msg.h"
#include "steuer.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// These texts are compared whole by erwarteMeldung, so the line break and the blank after it
// belong to what the dialog has to show.
const QString kZuGross = QStringLiteral("Der erfasste Wert ist zu groß.\n Bitte überprüfen Sie Ihre Angaben.");
const QString kGesamtKleiner = QStringLiteral("Das Gesamtkapital darf nicht kleiner als die Summe der Anteile sein.");
const QString kGesamtGroesser = QStringLiteral(
    "Das Gesamtkapital ist größer als die Summe der Anteile der Beteiligten.\n Bitte überprüfen Sie Ihre Angaben.");
const QString kBrueche = QStringLiteral("Bitte überprüfen Sie die Anteile.");
const QString kLoeschen =
    QStringLiteral("Wollen Sie wirklich alle Angaben zur Aufteilung zwischen den Beteiligten löschen?");

/// A case with a root, its key object and `n` partners "Name i, Vorname i".
struct Fall {
    // vorher is declared before st and so is set first: the case that was current is remembered
    // before the new one is built and made current.
    explicit Fall(int n) : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        // Nothing exists in a fresh case, so the root, the list and the key object are asked for
        // with true. Only schluessel is left for oeffne to check.
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        for (int i = 0; i < n; ++i) {
            auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
            b->gef4a_Name = QStringLiteral("Name %1").arg(i + 1);
            b->gef4a_Vorname = QStringLiteral("Vorname %1").arg(i + 1);
            bet.push_back(b);
        }
        schluessel = dynamic_cast<Gef0008_*>(wurzel->GetDB(QStringLiteral("Gef0008_"), true));
    }
    // The body runs before the members are destroyed, so the former case is current again while st
    // still exists.
    ~Fall() { Steuer::setCurrent(vorher); }

    Steuer* vorher;
    Steuer st;
    Gef_* wurzel = nullptr;
    Gef0004_* liste = nullptr;
    std::vector<Gef0004a_*> bet;
    Gef0008_* schluessel = nullptr;
};

class SchluesselDialog : public DialogTest {
protected:
    void TearDown() override
    {
        // The open dialog works on f->schluessel, so it is closed before the case goes; the base
        // class cleans up last.
        schliesseDialoge();
        f.reset();
        DialogTest::TearDown();
    }

    /// A new case with `n` partners under the key `art`, its dialog open.
    Gef0008* oeffne(int n, int art = 100)
    {
        schliesseDialoge();
        // The old case must go before the new one is made. If make_unique ran first, the new Fall
        // would remember the old st as its predecessor, and the old destructor, running
        // afterwards, would make another case current than the one just built.
        f.reset();
        f = std::make_unique<Fall>(n);
        EXPECT_NE(f->schluessel, nullptr);
        if (!f->schluessel)
            return nullptr;
        // Key and last key are set alike, so the dialog starts as though the key had been in force
        // before. Choosing it again is then no change, and the partners' values stay as the test
        // sets them.
        f->schluessel->gef8_Aufteilungsart = f->schluessel->gef8_lastAufteilungsart = art;
        auto* dlg = qobject_cast<Gef0008*>(fahrer.open(f->schluessel));
        EXPECT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        MessageAnswers::clearTranscript();
        return dlg;
    }
    void waehle(int zeile) { EXPECT_TRUE(fahrer.selectRow(Gef0008::ID_LISTE, zeile)) << qPrintable(fahrer.lastError()); }
    rsListBox* liste() const { return qobject_cast<rsListBox*>(fahrer.control(QStringLiteral("ListBox1"))); }
    QString wert(int zeile) const { return liste()->rowText(zeile).section(QLatin1Char('\t'), 1); }
    Gef0008_* s() const { return f->schluessel; }
    Gef0004a_* b(int i) const { return f->bet.at(size_t(i)); }
    void setzeBruch(int i, unsigned z, unsigned n)
    {
        // This writes straight to the partner, past the dialog and its cutting, so a test can set
        // up fractions that typing would not give, such as 7/0.
        b(i)->gef4a_Zaehler_SN = z;
        b(i)->gef4a_Nenner_SN = n;
    }
    /// The one message shown since the last look, checked and forgotten.
    void erwarteMeldung(const QString& text, const QString& titel, quint32 stil, const QString& eltern,
                        const QString& art = QStringLiteral("rsError"))
    {
        // A failed ASSERT leaves only this helper, not the test, and skips the clearing below, so
        // the old message then also upsets the checks that follow.
        ASSERT_EQ(MessageAnswers::transcript().size(), 1) << qPrintable(text);
        const MessageRecord& m = MessageAnswers::transcript().first();
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.title, titel);
        EXPECT_EQ(m.style, stil);
        EXPECT_EQ(m.kind, art);
        // A null QString as eltern leaves the parent unchecked. Errors in a field name the edited
        // control; the messages of the buttons 900 and 902 are checked without it.
        if (!eltern.isNull()) {
            EXPECT_EQ(m.parentName, eltern);
        }
        MessageAnswers::clearTranscript();
    }

    std::unique_ptr<Fall> f;
};

} // namespace

TEST_F(SchluesselDialog, ListsThePartnersWithTheirEqualShares)
{
    Gef0008* dlg = oeffne(3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->metaObject()->className(), "Gef0008");
    EXPECT_EQ(dlg->resId(), 15035);
    EXPECT_EQ(s()->GetVariante(), 1) << "the root's key object works on the partners' \"_SN\" values";
    auto* gruppe = qobject_cast<rsRadioGroup*>(fahrer.control(QStringLiteral("gef8_Aufteilungsart")));
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->buttonIds(), (QList<int>{100, 101, 102, 103, 104}));
    ASSERT_NE(liste(), nullptr);
    ASSERT_EQ(liste()->count(), 3);
    EXPECT_EQ(liste()->rowText(0), QStringLiteral("Name 1, Vorname 1\t1/3"));
    EXPECT_EQ(liste()->selection(), 0);
    EXPECT_EQ(s()->gef8_Zaehler, 1u);
    EXPECT_EQ(s()->gef8_Nenner, 3u);
    // The edit fields show the selected partner's own fraction.
    EXPECT_EQ(s()->gef8_BetZaehler, b(0)->gef4a_Zaehler_SN);
    EXPECT_EQ(s()->gef8_BetNenner, b(0)->gef4a_Nenner_SN);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b(i)->gef4a_Aufteilungsart_SN, 100);
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());

    // A company is shown by its title, a tax number after the name, the
    // empty tax-number mask not.
    b(0)->gef4a_Anrede = QStringLiteral("Firma");
    b(0)->gef4a_Titel = QStringLiteral("Muster GmbH");
    b(0)->gef4a_Steuernummer = QStringLiteral("  /    /  ");
    b(1)->gef4a_Steuernummer = QStringLiteral("13/123/45678");
    dlg->aktualisiereListe();
    EXPECT_EQ(liste()->rowText(0), QStringLiteral("Muster GmbH\t1/3"));
    EXPECT_EQ(liste()->rowText(1), QStringLiteral("Name 2, Vorname 2, 13/123/45678\t1/3"));

    // Under key 100 nothing is refused.
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_EQ(fahrer.dialog(), nullptr);

    // Without partners the equal share is 0/0.
    ASSERT_NE(oeffne(0), nullptr);
    // An empty list is a valid state: the denominator is the partner count 0, there is no row to
    // select, and the button 900 still accepts.
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_EQ(s()->gef8_Zaehler, 0u);
    EXPECT_EQ(s()->gef8_Nenner, 0u);
    EXPECT_TRUE(fahrer.click(900));
}

TEST_F(SchluesselDialog, ANewKeyGivesFreshFractionsOrPercentagesOnce)
{
    ASSERT_NE(oeffne(3), nullptr);
    // In edit the first number is a control id and the text its new value. Control 100 is the
    // choice of key, so this picks key 102; the key numbers 100 to 104 are a separate set that
    // happens to share the 100.
    edit(100, QStringLiteral("102"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wert(i), QStringLiteral("33.3333")) << i;
        EXPECT_EQ(b(i)->gef4a_Aufteilungsart_SN, 102);
    }
    EXPECT_DOUBLE_EQ(b(0)->gef4a_Anteil_SN, 100.0 / 3);
    // The last expected share is written as the rest after the first two, 100 - 66.66..., and not
    // as 100/3, as the two forms can differ in the last binary digits.
    EXPECT_DOUBLE_EQ(b(2)->gef4a_Anteil_SN, 100.0 - 2 * 100.0 / 3);
    EXPECT_EQ(s()->gef8_lastAufteilungsart, 102);
    EXPECT_DOUBLE_EQ(s()->gef8_BetAnteil, 100.0 / 3) << "the selected partner's value";
    EXPECT_EQ(s()->gef8_BetZaehler, 0u);
    EXPECT_TRUE(fahrer.click(900));

    // The same key again keeps what was entered; another key sets up anew.
    ASSERT_NE(oeffne(3, 102), nullptr);
    // The entries 10, 20 and 30 do not make a hundred, so a fresh set-up would show: row 2 would
    // read 33.3333 instead of 30.0000.
    for (int i = 0; i < 3; ++i)
        b(i)->gef4a_Anteil_SN = 10.0 * (i + 1);
    edit(100, QStringLiteral("102"));
    EXPECT_EQ(wert(2), QStringLiteral("30.0000"));
    edit(100, QStringLiteral("101"));
    EXPECT_EQ(wert(0), QStringLiteral("1/3"));
    EXPECT_EQ(b(2)->gef4a_Nenner_SN, 3u);
    EXPECT_EQ(s()->gef8_BetZaehler, 1u);
    EXPECT_EQ(s()->gef8_BetNenner, 3u);
    EXPECT_DOUBLE_EQ(s()->gef8_BetAnteil, 0.0);
    edit(100, QStringLiteral("102"));
    EXPECT_EQ(wert(2), QStringLiteral("33.3333"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
}

TEST_F(SchluesselDialog, AFractionIsCutToWhatTheOthersLeave)
{
    ASSERT_NE(oeffne(2), nullptr);
    edit(100, QStringLiteral("101"));
    waehle(1);
    EXPECT_EQ(s()->gef8_BetNenner, 2u);
    // Partner 0 holds 1/2, so 1/3 fits into the half that is left. The sum 5/6 is short of the
    // whole, which does not matter while typing; that is checked on accepting.
    edit(110, QStringLiteral("3"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
    EXPECT_EQ(b(1)->gef4a_Zaehler_SN, 1u);
    EXPECT_EQ(b(1)->gef4a_Nenner_SN, 3u);
    EXPECT_EQ(wert(1), QStringLiteral("1/3"));
    EXPECT_EQ(liste()->selection(), 1) << "the edited row stays selected";

    // 2/3 exceeds the free half, so the partner gets the rest itself, 1 - 1/2 = 1/2. The
    // denominator changes along with the numerator, from 3 to 2, in the partner and in the edit
    // fields.
    edit(109, QStringLiteral("2"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetZaehler"));
    EXPECT_EQ(b(1)->gef4a_Zaehler_SN, 1u);
    EXPECT_EQ(b(1)->gef4a_Nenner_SN, 2u);
    EXPECT_EQ(s()->gef8_BetZaehler, 1u);
    EXPECT_EQ(s()->gef8_BetNenner, 2u);
    EXPECT_EQ(b(1)->gef4a_Aufteilungsart_SN, 101);

    // A denominator 0 is taken as the number of partners.
    edit(110, QStringLiteral("0"));
    EXPECT_EQ(b(1)->gef4a_Nenner_SN, 2u);

    // Selecting the other row loads its values.
    waehle(0);
    EXPECT_EQ(s()->gef8_BetZaehler, 1u);
    EXPECT_EQ(s()->gef8_BetNenner, 2u);
}

TEST_F(SchluesselDialog, NothingLeftGivesNumeratorZeroAndAZeroDenominatorCountsAsNothing)
{
    ASSERT_NE(oeffne(3, 101), nullptr);
    setzeBruch(0, 1, 1);
    setzeBruch(1, 0, 4);
    setzeBruch(2, 7, 0);
    waehle(1);
    // 1/4 is asked for, but partner 0 has the whole. The rest is stored as 0/4, so the denominator
    // 4 is kept.
    edit(109, QStringLiteral("1"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetZaehler"));
    EXPECT_EQ(b(1)->gef4a_Zaehler_SN, 0u) << "never a negative rest in the unsigned field";
    EXPECT_EQ(b(1)->gef4a_Nenner_SN, 4u);

    // The fraction 7/0 leaves the whole to the others.
    setzeBruch(0, 1, 2);
    edit(109, QStringLiteral("2"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
    EXPECT_EQ(b(1)->gef4a_Zaehler_SN, 2u);
    EXPECT_TRUE(fahrer.click(900)) << "1/2 + 2/4 + 7/0 is the whole";

    // A rest whose denominator does not fit the field is cut to 10^-8.
    ASSERT_NE(oeffne(3, 101), nullptr);
    setzeBruch(0, 1, 65537);
    setzeBruch(2, 1, 65539);
    waehle(1);
    // The exact rest would need the denominator 65537 * 65539 = 4295229443, above 4294967295, the
    // limit of a 32-bit unsigned number. Scaled to 10^8 the rest is about 99996948.3, and the part
    // after the point is dropped, so the sum does not exceed the whole.
    edit(109, QStringLiteral("99"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetZaehler"));
    EXPECT_EQ(b(1)->gef4a_Nenner_SN, 100000000u);
    EXPECT_EQ(b(1)->gef4a_Zaehler_SN, 99996948u) << "1 - 1/65537 - 1/65539, cut";
}

TEST_F(SchluesselDialog, AcceptingRefusesFractionsThatAreNotTheWhole)
{
    ASSERT_NE(oeffne(3, 101), nullptr);
    setzeBruch(0, 1, 3);
    setzeBruch(1, 1, 3);
    setzeBruch(2, 1, 4);
    EXPECT_FALSE(fahrer.click(900));
    EXPECT_NE(fahrer.dialog(), nullptr);
    erwarteMeldung(kBrueche, QStringLiteral("Achtung"), 0x2030, QString());
    // Only partner 2 is corrected, past the edit fields, and 900 now accepts: the check adds up
    // the partners' own values.
    setzeBruch(2, 1, 3);
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
}

TEST_F(SchluesselDialog, PercentagesAreCutAndMustReachAHundred)
{
    ASSERT_NE(oeffne(1), nullptr);
    edit(100, QStringLiteral("102"));
    EXPECT_EQ(wert(0), QStringLiteral("100.0000"));
    edit(111, QStringLiteral("120"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetAnteil"));
    EXPECT_DOUBLE_EQ(b(0)->gef4a_Anteil_SN, 100.0);
    EXPECT_DOUBLE_EQ(s()->gef8_BetAnteil, 100.0);
    edit(111, QStringLiteral("100"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
    EXPECT_TRUE(fahrer.click(900));

    ASSERT_NE(oeffne(2, 102), nullptr);
    // No message follows the 60, so partner 1 does not hold 50 already: opening under a key that
    // was in force sets up no fresh percentages, unlike choosing it.
    edit(111, QStringLiteral("60"));
    waehle(1);
    edit(111, QStringLiteral("15"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
    EXPECT_EQ(b(1)->gef4a_Aufteilungsart_SN, 102);
    EXPECT_FALSE(fahrer.click(900));
    erwarteMeldung(QStringLiteral("Sie haben erst 75 % verteilt. Bitte überprüfen Sie die Anteile."),
                   QStringLiteral("Achtung"), 0x2030, QString());
    // 100 - 60 leaves 40, so 50 is cut to 40, and 60 + 40 lets 900 close the dialog.
    edit(111, QStringLiteral("50"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetAnteil"));
    EXPECT_DOUBLE_EQ(b(1)->gef4a_Anteil_SN, 40.0);
    EXPECT_TRUE(fahrer.click(900));
}

TEST_F(SchluesselDialog, CapitalIsCutToTheTotalAndTheTotalNotBelowTheSum)
{
    struct Fallart {
        int art;
        int gesamtId;
        QString gesamtName;
        // Pointers to members let the same steps run for both kinds of capital: key 103 with the
        // total in control 107, key 104 with the total in 108.
        EuroType Gef0008_::*gesamt;
        EuroType Gef0004a_::*kapital;
    };
    const Fallart faelle[] = {
        {103, 107, QStringLiteral("gef8_InsgesamtGezeichnet"), &Gef0008_::gef8_InsgesamtGezeichnet,
         &Gef0004a_::gef4a_Gezeichnet_SN},
        {104, 108, QStringLiteral("gef8_InsgesamtEingezahlt"), &Gef0008_::gef8_InsgesamtEingezahlt,
         &Gef0004a_::gef4a_Eingezahlt_SN},
    };
    for (const Fallart& c : faelle) {
        SCOPED_TRACE(c.art);
        ASSERT_NE(oeffne(2, c.art), nullptr);
        edit(c.gesamtId, QStringLiteral("100000"));
        edit(112, QStringLiteral("40000"));
        waehle(1);
        edit(112, QStringLiteral("50000"));
        EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
        EXPECT_EQ(b(0)->*c.kapital, eur("40000"));
        EXPECT_EQ(b(1)->*c.kapital, eur("50000"));
        EXPECT_EQ(b(1)->gef4a_Aufteilungsart_SN, c.art);
        EXPECT_EQ(wert(1), eur("50000").toString());

        // 40000 + 50000 is 90000 of 100000. Less than the total passes while typing, but 900
        // refuses it, here with the kind rsWarning instead of rsError.
        EXPECT_FALSE(fahrer.click(900));
        erwarteMeldung(kGesamtGroesser, QStringLiteral("Achtung"), 0x2030, QString(), QStringLiteral("rsWarning"));

        edit(112, QStringLiteral("70000"));
        erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetKapital"));
        EXPECT_EQ(b(1)->*c.kapital, eur("60000"));
        // The 70000 was cut to 100000 - 40000 = 60000, so the partners now hold 100000 together. A
        // total of 80000 is refused and the former one stands.
        edit(c.gesamtId, QStringLiteral("80000"));
        erwarteMeldung(kGesamtKleiner, QStringLiteral("Fehler"), 0x2010, c.gesamtName);
        EXPECT_EQ(s()->*c.gesamt, eur("100000"));
        EXPECT_TRUE(fahrer.click(900));
    }

    // Under another key the capital is neither checked nor written.
    ASSERT_NE(oeffne(1, 102), nullptr);
    // 112 is the same field as in the loop above, but under key 102 its 5000 does not reach
    // gef4a_Gezeichnet_SN, and the total of 1 raises no message.
    edit(112, QStringLiteral("5000"));
    EXPECT_EQ(b(0)->gef4a_Gezeichnet_SN, EuroType());
    edit(107, QStringLiteral("1"));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
}

TEST_F(SchluesselDialog, OthersHoldingMoreThanTheWholeCutAPercentageOrCapitalToZero)
{
    // A copied partner keeps the key values of its source, so the others can
    // hold more than the whole; the value entered then is cut to 0, never to
    // a negative share.
    ASSERT_NE(oeffne(3, 102), nullptr);
    b(0)->gef4a_Anteil_SN = 60.0;
    b(1)->gef4a_Anteil_SN = 60.0;
    waehle(2);
    edit(111, QStringLiteral("10"));
    erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetAnteil"));
    EXPECT_DOUBLE_EQ(b(2)->gef4a_Anteil_SN, 0.0);

    struct Fallart {
        int art;
        EuroType Gef0008_::*gesamt;
        EuroType Gef0004a_::*kapital;
    };
    const Fallart faelle[] = {
        {103, &Gef0008_::gef8_InsgesamtGezeichnet, &Gef0004a_::gef4a_Gezeichnet_SN},
        {104, &Gef0008_::gef8_InsgesamtEingezahlt, &Gef0004a_::gef4a_Eingezahlt_SN},
    };
    for (const Fallart& c : faelle) {
        SCOPED_TRACE(c.art);
        ASSERT_NE(oeffne(3, c.art), nullptr);
        s()->*c.gesamt = eur("50000");
        // The capitals are written directly, since the edit field would cut them: 50000 - 40000 -
        // 30000 is -20000, so the 5000 entered below becomes 0.
        b(0)->*c.kapital = eur("40000");
        b(1)->*c.kapital = eur("30000");
        waehle(2);
        edit(112, QStringLiteral("5000"));
        erwarteMeldung(kZuGross, QStringLiteral("Fehler"), 0x2010, QStringLiteral("gef8_BetKapital"));
        EXPECT_EQ(b(2)->*c.kapital, EuroType());
    }
}

TEST_F(SchluesselDialog, DeletingAllAsksAndClearsTheKeyAndEveryPartner)
{
    ASSERT_NE(oeffne(2, 103), nullptr);
    // Values of other keys are filled in too, a percentage and a fraction under key 103, so the
    // test shows that the clearing goes beyond the current key.
    s()->gef8_InsgesamtGezeichnet = eur("1000");
    b(0)->gef4a_Gezeichnet_SN = eur("400");
    b(1)->gef4a_Anteil_SN = 25.0;
    setzeBruch(1, 1, 4);

    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(902));
    erwarteMeldung(kLoeschen, QStringLiteral("Bestätigung"), 0x124, QString(), QStringLiteral("RS_Message"));
    EXPECT_EQ(s()->gef8_Aufteilungsart, 103);
    EXPECT_EQ(b(0)->gef4a_Gezeichnet_SN, eur("400"));

    MessageAnswers::push(MessageAnswer::Yes);
    // After Yes the click counts as done while the dialog stays open, unlike 900, which closes it.
    EXPECT_TRUE(fahrer.click(902));
    EXPECT_EQ(MessageAnswers::transcript().size(), 1) << "no second question from the host";
    EXPECT_NE(fahrer.dialog(), nullptr);
    EXPECT_EQ(s()->gef8_Aufteilungsart, 100);
    EXPECT_EQ(s()->gef8_InsgesamtGezeichnet, EuroType());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(b(i)->gef4a_Zaehler_SN, 0u);
        EXPECT_EQ(b(i)->gef4a_Nenner_SN, 2u);
        EXPECT_DOUBLE_EQ(b(i)->gef4a_Anteil_SN, 0.0);
        EXPECT_EQ(b(i)->gef4a_Gezeichnet_SN, EuroType());
        EXPECT_EQ(b(i)->gef4a_Eingezahlt_SN, EuroType());
    }
    // The partners' numerators are 0, yet the row reads 1/2: under key 100 the list takes the
    // computed equal share and not the stored fractions.
    EXPECT_EQ(wert(0), QStringLiteral("1/2")) << "the list shows the equal shares";
}

TEST_F(SchluesselDialog, TheWindowShowsThePartnersAndAClickedRowLoadsItsValues)
{
    Gef0008* dlg = oeffne(2, 101);
    ASSERT_NE(dlg, nullptr);
    setzeBruch(1, 1, 4);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(zeigtInhalt(dlg));
    EXPECT_TRUE(zeigtInhalt(liste()));
    EXPECT_GE(liste()->minimumHeight(), 1);
    // The row is chosen through the list widget itself and not through fahrer. The 4 can only come
    // from the 1/4 given to partner 1 after opening, so the values are read at the moment of
    // selection.
    liste()->setCurrentItem(liste()->topLevelItem(1));
    EXPECT_EQ(s()->gef8_BetNenner, 4u);
}

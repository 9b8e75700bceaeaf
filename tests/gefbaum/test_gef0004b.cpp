// The entry and exit record: its table and defaults, the input's date
// checks with their messages, the registration of share changes with the
// partner list (question about manual shares, moving, removing, the limit
// of twelve share periods), the agriculture and forestry variants and the
// conversion of a previous-year takeover. Edits go the way the command
// line sets a value without the dialog: value, postEditDB, Set, initAfterSet.

#include "archive.h"
#include "einaustritthilfe.h"
#include "arraydlist.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gefbaum.h"
#include "logging.h"
#include "msg.h"
#include "steuer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
using namespace einaustritt;

/// One value set as the command line sets it without the dialog.
void setze(DatenBase* o, const char* name, const QString& text)
{
    // A failed ASSERT here leaves this helper but not the calling test, which carries on; the
    // streamed name tells which edit went wrong.
    Variable* v = o->getVar(QString::fromLatin1(name));
    ASSERT_NE(v, nullptr) << name;
    // The probe takes the variable's own type code, so one text interface serves flags ("1") as
    // well as dates ("2015-07-01"). A text that does not parse stops here, before the record is
    // touched.
    DatenTyp probe = DatenTyp::owned(v->value().typeCode());
    ASSERT_TRUE(probe.parseText(text)) << name;
    v->value().SetValue(probe);
    // The new value is already in the field when postEditDB runs. A test that expects a refused
    // edit therefore looks for the earlier value to have been put back.
    o->postEditDB(v->name(), v->ControlId());
    o->Set(0);
    o->initAfterSet(0);
}

QStringList texte()
{
    // Collects the texts in transcript order, so comparing with a list checks the number of
    // messages and their order as well as the wording.
    QStringList t;
    for (const MessageRecord& m : MessageAnswers::transcript())
        t << m.text;
    return t;
}

// The assertion log and the message answers are reached through static calls and outlive a single
// test, so both are reset before and after each one. Otherwise a leftover answer or transcript
// entry would change the result of the next test.
class EinAustritt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // While capturing is on, failed assertions of the code under test are recorded and can be
        // counted, which RemovingRegistrations relies on.
        AssertLog::setCapturing(true);
        AssertLog::clear();
        MessageAnswers::reset();
        // In this mode the answers to questions come from MessageAnswers::push, so a test has to
        // push its answer before the edit that raises the question.
        MessageAnswers::setMode(MessageAnswers::Scripted);
    }
    void TearDown() override
    {
        MessageAnswers::reset();
        AssertLog::clear();
        AssertLog::setCapturing(false);
    }
};
} // namespace

TEST_F(EinAustritt, TableDefaultsAndComparison)
{
    Gef0004b_ e(4, 7, 1, 1);
    EXPECT_EQ(e.ID(), 15020);
    EXPECT_EQ(e.className(), QStringLiteral("Gef0004b_"));
    // One expected row per variable: name, type code, control id and format flags. The position in
    // the table counts too, because rows and variables are compared by index.
    struct Zeile {
        const char* name;
        char typ;
        int id;
        quint32 format;
    };
    const Zeile tabelle[] = {
        {"gef4b_zeigeEinAustritt", 'b', 123, 0},
        {"gef4b_mitEintritt", 'b', 121, 0},
        {"gef4b_Eintrittsdatum", 'D', 101, 0x70000},
        {"gef4b_mitAustritt", 'b', 122, 0},
        {"gef4b_Austrittsdatum", 'D', 102, 0x70000},
        {"gef4b_hatEintrittsdatumLF", 'b', 142, 0},
        {"gef4b_hatAustrittsdatumLF", 'b', 143, 0},
        {"gef4b_BeteiligterIstVerstorben", 'b', 116, 0},
        {"gef4b_BeteiligterAnteilVererbt", 'b', 130, 0},
        {"gef4b_BeteiligterAnteilVerschenkt", 'b', 131, 0},
        {"gef4b_hatUnentgeldlicherErwerbVon", 'b', 119, 0},
        {"gef4b_UnentgeldlicherErwerbVon", 'u', 113, 0x500000},
        {"gef4b_AnteilUnentgeldlicherErwerbZaehler", 'u', 114, 0x500000},
        {"gef4b_AnteilUnentgeldlicherErwerbNenner", 'u', 115, 0x500000},
        {"gef4b_hatEntgeldlicherErwerbVon", 'b', 125, 0},
        {"gef4b_EntgeldlicherErwerbVon", 'u', 126, 0x500000},
        {"gef4b_AnteilEntgeldlicherErwerbZaehler", 'u', 127, 0x500000},
        {"gef4b_AnteilEntgeldlicherErwerbNenner", 'u', 128, 0x500000},
        {"gef4b_AbweichendeBeteiligungsQuoteZumVorjahr", 'b', 118, 0},
        {"gef4b_anzZeitraum", 'i', 0, 0},
        {"gef4b_hatEintrittsdatum", 'b', 0, 0},
        {"gef4b_hatAustrittsdatum", 'b', 0, 0},
        {"gef4b_vorherEintrittsdatum", 'D', 0, 0},
        {"gef4b_vorherAustrittsdatum", 'D', 0, 0},
        {"gef4b_istAbweichenderGewinnermittlungszeitraumLF", 'b', 0, 0},
        {"gef4b_EndeGewinnermittlungszeitraumLF", 'D', 0, 0},
    };
    const QList<Variable*> vars = e.getVars();
    // This has to be an ASSERT: the loop below runs to vars.size() and reads tabelle at the same
    // index, so a longer variable list would read past the end of the table.
    ASSERT_EQ(vars.size(), int(sizeof(tabelle) / sizeof(tabelle[0])));
    for (int i = 0; i < vars.size(); ++i) {
        SCOPED_TRACE(tabelle[i].name);
        EXPECT_EQ(vars[i]->name(), QString::fromLatin1(tabelle[i].name));
        EXPECT_EQ(vars[i]->value().typeCode(), tabelle[i].typ);
        EXPECT_EQ(vars[i]->ControlId(), tabelle[i].id);
        EXPECT_EQ(vars[i]->FormatFlags(), tabelle[i].format);
    }
    EXPECT_EQ(e.initVars(), vars.size());
    // The default of the period count is 1 and not 0; holdsDefault confirms that 1 is what the
    // variable itself regards as its default.
    EXPECT_EQ(e.gef4b_anzZeitraum, 1);
    EXPECT_TRUE(e.getVar(QStringLiteral("gef4b_anzZeitraum"))->holdsDefault());

    // The dates, the share-change flags and the registered dates do not count.
    Gef0004b_ f(4, 7, 1, 1);
    f.gef4b_Eintrittsdatum = d(1, 7);
    f.gef4b_hatEintrittsdatum = true;
    f.gef4b_vorherAustrittsdatum = d(30, 6);
    f.gef4b_anzZeitraum = 3;
    f.gef4b_zeigeEinAustritt = true;
    // f now differs from e in five fields and still compares equal; changing the one denominator
    // below is enough to make them unequal.
    EXPECT_TRUE(e.IstGleich(&f));
    f.gef4b_AnteilEntgeldlicherErwerbNenner = 4;
    EXPECT_FALSE(e.IstGleich(&f));

    Gef0004b_ g(4, 7, 1, 1);
    // The target comes first and the source second. The registered exit date arrives in g although
    // IstGleich ignores it, so copying covers fields that the comparison leaves out.
    g.copy(&g, &f);
    EXPECT_EQ(g.gef4b_vorherAustrittsdatum, d(30, 6));
    EXPECT_EQ(g.gef4b_AnteilEntgeldlicherErwerbNenner, 4u);
    // Clear returns to the defaults, not to zero throughout: the count goes back to 1 while the
    // date becomes invalid.
    g.Clear(0);
    EXPECT_FALSE(g.gef4b_vorherAustrittsdatum.isValid());
    EXPECT_EQ(g.gef4b_anzZeitraum, 1);
}

TEST_F(EinAustritt, CalculationCarriesTheCountAndTheBoundsOfTheProfitPeriod)
{
    Fall f;
    Gef0004b_* e = f.ea[0];
    // Splitting the year at 1 July gives two periods, 1 January to 30 June and 1 July to 31
    // December, hence the count of 2 after Rechnung.
    f.liste->teileZeitraum(d(1, 7));
    e->Rechnung();
    EXPECT_EQ(e->gef4b_anzZeitraum, 2);
    // With neither entry nor exit switched on, Rechnung fills the dates with the bounds of the
    // whole year, not with those of the split periods.
    EXPECT_EQ(e->gef4b_Eintrittsdatum, d(1, 1));
    EXPECT_EQ(e->gef4b_Austrittsdatum, d(31, 12));
    // Once the exit is switched on, its date belongs to the user, and a further Rechnung must not
    // overwrite 30 June with 31 December.
    e->gef4b_mitAustritt = true;
    e->gef4b_Austrittsdatum = d(30, 6);
    e->Rechnung();
    EXPECT_EQ(e->gef4b_Austrittsdatum, d(30, 6));

    // This record is not one of those held by the Fall above. Rechnung must cope with that and
    // leave the date invalid.
    Gef0004b_ allein(4, 7, 1, 1);
    allein.Rechnung();
    EXPECT_FALSE(allein.gef4b_Eintrittsdatum.isValid());
}

TEST_F(EinAustritt, DatesGoThroughTheChecksOfTheInput)
{
    // An entry starts a new period on its own date, an exit on the following day. That is why
    // datum and wechsel agree for an entry on 1 July, while an exit on 30 June has its share
    // change on 1 July.
    struct Fall_ {
        const char* name;
        bool austritt;
        zDate datum;
        int monate;
        bool angenommen;        // the date counts as a share change
        zDate wechsel;          // the registered share change
        QString meldung;        // the error shown, or ""
    };
    // The refused dates at the edges would cut off a period of a single day: entry on 2 January
    // leaves 1 January alone, exit on 30 December leaves 31 December alone. An exit on 29 December
    // passes without a message but registers no change. With calculation type 2 the change must
    // fall on the first of a month, so an exit on 31 March is accepted and one on 15 March is not.
    const Fall_ faelle[] = {
        {"entry at the start", false, d(1, 1), 1, false, zDate(), QString()},
        {"entry a day later", false, d(2, 1), 1, false, zDate(), kText4 + kWiederholen},
        {"entry on 1 July", false, d(1, 7), 1, true, d(1, 7), QString()},
        {"entry on the 15th by months", false, d(15, 3), 2, false, zDate(), kText5 + kWiederholen},
        {"entry on the 1st by months", false, d(1, 4), 2, true, d(1, 4), QString()},
        {"exit at the end", true, d(31, 12), 1, false, zDate(), QString()},
        {"exit two days before the end", true, d(29, 12), 1, false, zDate(), QString()},
        {"exit one day before the end", true, d(30, 12), 1, false, zDate(), kText4 + kWiederholen},
        {"exit on 30 June", true, d(30, 6), 1, true, d(1, 7), QString()},
        {"exit at the end of a month by months", true, d(31, 3), 2, true, d(1, 4), QString()},
        {"exit on the 15th by months", true, d(15, 3), 2, false, zDate(), kText5 + kWiederholen},
    };
    for (const Fall_& c : faelle) {
        SCOPED_TRACE(c.name);
        MessageAnswers::clearTranscript();
        // A new Fall per case keeps the periods and use counts of one case out of the next.
        Fall f;
        f.wurzel->ZeitanteilBerechnungsArt = c.monate;
        // Set to 0 so that a 1 at the end can come only from the edits of this case.
        f.wurzel->AnteilsNeuberechnung = 0;
        Gef0004b_* e = f.ea[1];
        setze(e, "gef4b_zeigeEinAustritt", QStringLiteral("1"));
        setze(e, c.austritt ? "gef4b_mitAustritt" : "gef4b_mitEintritt", QStringLiteral("1"));
        setze(e, c.austritt ? "gef4b_Austrittsdatum" : "gef4b_Eintrittsdatum", c.datum.toIsoString());
        EXPECT_EQ(texte(), c.meldung.isEmpty() ? QStringList() : QStringList{c.meldung});
        const bool hat = c.austritt ? e->gef4b_hatAustrittsdatum : e->gef4b_hatEintrittsdatum;
        const zDate registriert = c.austritt ? e->gef4b_vorherAustrittsdatum : e->gef4b_vorherEintrittsdatum;
        // The flag and the registered date go together: both are set for an accepted change, and
        // neither is set otherwise, even where no error was shown.
        EXPECT_EQ(hat, c.angenommen);
        EXPECT_EQ(registriert.isValid(), c.angenommen);
        if (!c.meldung.isEmpty()) {
            const zDate feld = c.austritt ? e->gef4b_Austrittsdatum : e->gef4b_Eintrittsdatum;
            EXPECT_FALSE(feld.isValid()) << "the registered date (none) is back in the field";
        }
        if (c.angenommen) {
            EXPECT_EQ(registriert, c.datum);
            EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(c.wechsel), 1);
            // The edit was made through ea[1], yet the periods of bet[0] are split as well: a
            // share change divides the year for the other partner too.
            EXPECT_EQ(f.bet[0]->BeteiligterAnteil.size(), 2);
            EXPECT_EQ(f.bet[0]->BeteiligterAnteil.lastKey().getVon(), c.wechsel);
            EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 1);
        } else {
            EXPECT_EQ(f.bet[0]->BeteiligterAnteil.size(), 1);
            // The map holds one entry even without a registered change, so a size of 1 means that
            // nothing was added.
            EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.size(), 1);
            EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 0);
        }
    }
}

// Share changes are counted by use. The first record to name a date splits the periods, a second
// one with the same date raises the count, and the periods merge again when the count runs out.
TEST_F(EinAustritt, AnExistingShareChangeIsUsedOnceMore)
{
    Fall f;
    for (Gef0004b_* e : f.ea) {
        setze(e, "gef4b_mitEintritt", QStringLiteral("1"));
        setze(e, "gef4b_Eintrittsdatum", QStringLiteral("2015-07-01"));
    }
    // Two uses but still two periods: the second entry on 1 July must not split again.
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 2);
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.size(), 2);
    EXPECT_TRUE(texte().isEmpty());

    // Taking one back leaves the period; the last one merges it.
    setze(f.ea[0], "gef4b_mitEintritt", QStringLiteral("0"));
    EXPECT_FALSE(f.ea[0]->gef4b_vorherEintrittsdatum.isValid());
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.size(), 2);
    // Taking a change back leaves a request of 2, whereas registering one leaves 1.
    EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 2);
    // Switching off the display flag also clears the entry and gives up its registration. This was
    // the last use of 1 July, so the periods merge back into the full year.
    setze(f.ea[1], "gef4b_zeigeEinAustritt", QStringLiteral("0"));
    EXPECT_FALSE(f.ea[1]->gef4b_mitEintritt || f.ea[1]->gef4b_hatEintrittsdatum);
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr});
    EXPECT_EQ(AssertLog::entries().size(), 0);
}

TEST_F(EinAustritt, MovingADateWithManualSharesAsksFirst)
{
    for (bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "yes" : "no");
        MessageAnswers::clearTranscript();
        Fall f;
        Gef0004b_* e = f.ea[1];
        setze(e, "gef4b_mitAustritt", QStringLiteral("1"));
        setze(e, "gef4b_Austrittsdatum", QStringLiteral("2015-06-30"));
        ASSERT_EQ(e->gef4b_vorherAustrittsdatum, d(30, 6));
        // The manual shares are switched on after the first date is registered, so the setup
        // itself raises no question and the one pushed answer is left for the move.
        f.liste->gef4_manuelleAnteile = true;
        f.allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
        f.wurzel->AnteilsNeuberechnung = 0;

        MessageAnswers::push(ja ? MessageAnswer::Yes : MessageAnswer::No);
        setze(e, "gef4b_Austrittsdatum", QStringLiteral("2015-07-31"));
        ASSERT_EQ(MessageAnswers::transcript().size(), 1);
        const MessageRecord& m = MessageAnswers::transcript().first();
        EXPECT_EQ(m.kind, QStringLiteral("RS_Message"));
        EXPECT_EQ(m.title, QStringLiteral("Bestätigung"));
        EXPECT_EQ(m.style, 0x124u);
        EXPECT_EQ(m.text, kFrage);
        const QMap<zDate, int>& map = f.liste->gef4_ZeitPunktNutzungMap;
        // Yes gives up the old change and registers the new one: exit on 31 July moves the period
        // start from 1 July to 1 August. The manual shares are dropped and the distribution goes
        // back to the key.
        if (ja) {
            EXPECT_EQ(e->gef4b_vorherAustrittsdatum, d(31, 7));
            EXPECT_FALSE(map.contains(d(1, 7)));
            EXPECT_EQ(map.value(d(1, 8)), 1);
            EXPECT_EQ(f.bet[0]->BeteiligterAnteil.lastKey().getVon(), d(1, 8));
            EXPECT_FALSE(f.liste->gef4_manuelleAnteile);
            EXPECT_EQ(f.allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);
            // A move removes one change and adds another, but the request that remains is that of
            // the registration, 1, and not the 2 of a removal.
            EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 1);
        } else {
            // The edit had already written 31 July into the field, so No has to restore it from
            // the registered date; periods, manual shares and distribution stay as they were.
            EXPECT_EQ(e->gef4b_Austrittsdatum, d(30, 6)) << "the registered date is back";
            EXPECT_EQ(e->gef4b_vorherAustrittsdatum, d(30, 6));
            EXPECT_EQ(map.value(d(1, 7)), 1);
            EXPECT_FALSE(map.contains(d(1, 8)));
            EXPECT_TRUE(f.liste->gef4_manuelleAnteile);
            EXPECT_EQ(f.allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_ABWEICHEND);
            EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 0);
        }
    }
}

TEST_F(EinAustritt, ARejectedDateAsksNothingAndChangesNothing)
{
    Fall f;
    Gef0004b_* e = f.ea[1];
    setze(e, "gef4b_mitAustritt", QStringLiteral("1"));
    setze(e, "gef4b_Austrittsdatum", QStringLiteral("2015-06-30"));
    f.liste->gef4_manuelleAnteile = true;
    f.allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;

    // Through the input: refused at once, the registered date comes back.
    setze(e, "gef4b_Austrittsdatum", QStringLiteral("2015-12-30"));
    // One message in the transcript means that the question about manual shares was not asked,
    // although they are switched on. No answer was pushed for it either.
    EXPECT_EQ(texte(), QStringList{kText4 + kWiederholen});
    EXPECT_EQ(e->gef4b_Austrittsdatum, d(30, 6));

    // Directly: the check comes before the question.
    MessageAnswers::clearTranscript();
    zDate datum = d(1, 7); // the share change on 2 July, a day after a period start
    // The flag, the date and the registered date are the record's own state or are handed back to
    // the caller: on refusal the result is 0 and datum is overwritten with the registered 30 June.
    EXPECT_EQ(e->aktualisiereAnteilswechsel(e->gef4b_hatAustrittsdatum, datum, e->gef4b_vorherAustrittsdatum,
                                            Gef0004b_::AUSTRITT, false),
              0);
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(MessageAnswers::transcript().first().kind, QStringLiteral("rsError"));
    EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Fehler"));
    EXPECT_EQ(MessageAnswers::transcript().first().style, 0x2010u);
    // The direct call ends its text differently from the input path above, which appends
    // kWiederholen to the same kText4.
    EXPECT_EQ(MessageAnswers::transcript().first().text, kText4 + QStringLiteral(".\nBitte wiederholen Sie die Eingabe."));
    EXPECT_EQ(datum, d(30, 6));
    EXPECT_TRUE(f.liste->gef4_manuelleAnteile);
    EXPECT_EQ(f.allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_ABWEICHEND);
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);

    // Confirming the unchanged date: nothing asked, nothing requested.
    MessageAnswers::clearTranscript();
    f.wurzel->AnteilsNeuberechnung = 0;
    // The field still equals the registered date, so this succeeds without doing anything. Manual
    // shares are still on, so a needless new registration would show up here as a question.
    EXPECT_TRUE(e->uebernehmeAnteilswechsel());
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 0);
}

TEST_F(EinAustritt, RemovingRegistrations)
{
    Fall f;
    Gef0004b_* e = f.ea[1];
    setze(e, "gef4b_mitAustritt", QStringLiteral("1"));
    setze(e, "gef4b_Austrittsdatum", QStringLiteral("2015-06-30"));
    f.liste->gef4_manuelleAnteile = true;

    // Turning the exit off asks; No keeps everything.
    MessageAnswers::push(MessageAnswer::No);
    setze(e, "gef4b_mitAustritt", QStringLiteral("0"));
    EXPECT_EQ(texte(), QStringList{kFrage});
    EXPECT_TRUE(e->gef4b_hatAustrittsdatum);
    EXPECT_EQ(e->gef4b_vorherAustrittsdatum, d(30, 6));
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 7)), 1);

    // Code asking: no question, manual shares dropped, request 2.
    MessageAnswers::clearTranscript();
    // Set to the deviating kind first, so that the return to the key below is visible as a result
    // of the removal.
    f.allg->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_ABWEICHEND;
    // With true the removal runs without asking, so no answer is pushed. It still has the full
    // effect of a confirmed one: the use of 1 July goes and the periods merge.
    EXPECT_TRUE(e->entferneAnteilswechsel(true));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_FALSE(f.liste->gef4_manuelleAnteile);
    EXPECT_EQ(f.allg->gef1_VerteilungsArt, Gef0001_::VERTEILUNG_SCHLUESSEL);
    EXPECT_EQ(f.wurzel->AnteilsNeuberechnung, 2);
    EXPECT_FALSE(e->gef4b_vorherAustrittsdatum.isValid());
    EXPECT_FALSE(f.liste->gef4_ZeitPunktNutzungMap.contains(d(1, 7)));
    EXPECT_EQ(f.bet[0]->BeteiligterAnteil.size(), 1);

    // Code may only remove.
    bool hat = true;
    zDate datum = d(1, 7);
    zDate vorher;
    // The last argument marks a call made by code. Together with a valid new date it is refused
    // with 0, the condition is recorded in the captured log, and neither the registered date nor
    // the periods change.
    EXPECT_EQ(e->aktualisiereAnteilswechsel(hat, datum, vorher, Gef0004b_::EINTRITT, true), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("_auto==false")), 1);
    EXPECT_FALSE(vorher.isValid());
    EXPECT_EQ(f.bet[0]->BeteiligterAnteil.size(), 1);
}

TEST_F(EinAustritt, NoMoreThanTwelveSharePeriods)
{
    Fall f;
    // Share changes on the first of every month from February to November:
    // eleven periods; partner 1 enters on 1 December, the twelfth.
    for (int m = 2; m <= 11; ++m)
        f.liste->teileZeitraum(d(1, m));
    setze(f.ea[0], "gef4b_mitEintritt", QStringLiteral("1"));
    setze(f.ea[0], "gef4b_Eintrittsdatum", QStringLiteral("2015-12-01"));
    // One period at the start, ten more from the changes of February to November, and the twelfth
    // from 1 December. The checks below mean nothing unless the limit has been reached, hence the
    // ASSERT.
    ASSERT_EQ(f.bet[1]->BeteiligterAnteil.size(), 12);

    // A new date is refused with the limit text, in the input and directly.
    Gef0004b_* e = f.ea[1];
    setze(e, "gef4b_mitEintritt", QStringLiteral("1"));
    setze(e, "gef4b_Eintrittsdatum", QStringLiteral("2015-06-15"));
    // 15 June lies inside the June period and would need a thirteenth one. The refusal leaves the
    // entry unregistered and the twelve periods intact.
    EXPECT_EQ(texte(), QStringList{kText8 + kWiederholen});
    EXPECT_FALSE(e->gef4b_hatEintrittsdatum);
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.size(), 12);
    MessageAnswers::clearTranscript();
    // Local variables take the place of the record's fields, so the limit is tested in the method
    // itself, without the check made during input.
    bool hat = true;
    zDate datum = d(15, 6);
    zDate vorher;
    EXPECT_EQ(e->aktualisiereAnteilswechsel(hat, datum, vorher, Gef0004b_::EINTRITT, false), 0);
    EXPECT_EQ(texte(), QStringList{kText8 + QStringLiteral(".\nBitte wiederholen Sie die Eingabe.")});
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.size(), 12);

    // An existing date is taken.
    MessageAnswers::clearTranscript();
    // 1 June already starts a period, so no split is needed and the limit does not apply. The
    // count rises from 1 to 2 because teileZeitraum had already counted one use.
    setze(e, "gef4b_Eintrittsdatum", QStringLiteral("2015-06-01"));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(e->gef4b_vorherEintrittsdatum, d(1, 6));
    EXPECT_EQ(f.liste->gef4_ZeitPunktNutzungMap.value(d(1, 6)), 2);

    // A date used by this partner alone may move: its period goes first.
    setze(f.ea[0], "gef4b_Eintrittsdatum", QStringLiteral("2015-12-15"));
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(f.ea[0]->gef4b_vorherEintrittsdatum, d(15, 12));
    // Giving up 1 December brings the count to eleven, and 15 December makes it twelve again.
    // Checking the limit before the removal would wrongly refuse this move.
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.size(), 12);
    EXPECT_EQ(f.bet[1]->BeteiligterAnteil.lastKey().getVon(), d(15, 12));
}

TEST_F(EinAustritt, AgricultureVariantsAndTheInheritedOrGivenShare)
{
    Fall f;
    // The end of the deviating profit period must be on the root before the variants are switched
    // on, because both dates are derived from it: entry on the following day, 1 July, and exit on
    // the day itself, 30 June.
    f.wurzel->EndeGewinnermittlungszeitraumLF = d(30, 6);
    Gef0004b_* e = f.ea[1];
    // This one flag does the whole work of an entry: it takes over the end of the period, switches
    // the entry on, fills in the date and registers the share change.
    setze(e, "gef4b_hatEintrittsdatumLF", QStringLiteral("1"));
    EXPECT_TRUE(e->gef4b_istAbweichenderGewinnermittlungszeitraumLF);
    EXPECT_EQ(e->gef4b_EndeGewinnermittlungszeitraumLF, d(30, 6));
    EXPECT_TRUE(e->gef4b_mitEintritt);
    EXPECT_EQ(e->gef4b_Eintrittsdatum, d(1, 7));
    EXPECT_EQ(e->gef4b_vorherEintrittsdatum, d(1, 7));
    // The two variants exclude each other, and the later choice wins without a message.
    setze(e, "gef4b_hatAustrittsdatumLF", QStringLiteral("1"));
    EXPECT_FALSE(e->gef4b_hatEintrittsdatumLF) << "the entry variant goes first";
    EXPECT_TRUE(e->gef4b_mitAustritt);
    EXPECT_EQ(e->gef4b_Austrittsdatum, d(30, 6));
    EXPECT_TRUE(texte().isEmpty());

    setze(e, "gef4b_BeteiligterAnteilVererbt", QStringLiteral("1"));
    // Here the earlier choice wins: the share stays inherited, the second flag is taken back and a
    // note is shown.
    setze(e, "gef4b_BeteiligterAnteilVerschenkt", QStringLiteral("1"));
    EXPECT_TRUE(e->gef4b_BeteiligterAnteilVererbt);
    EXPECT_FALSE(e->gef4b_BeteiligterAnteilVerschenkt);
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(MessageAnswers::transcript().first().kind, QStringLiteral("Hinweis"));
    EXPECT_EQ(MessageAnswers::transcript().first().text,
              QStringLiteral("Ein Anteil kann nur vererbt ODER verschenkt werden. Bitte überprüfen Sie Ihre Eingabe."));
}

TEST_F(EinAustritt, WithoutAPartnerListTheDateIsStillTaken)
{
    // The current Steuer is shared by the whole process, so it is remembered here and put back at
    // the end. Otherwise later code would reach st after it has been destroyed.
    Steuer* vorher = Steuer::current();
    Steuer st;
    Steuer::setCurrent(&st);
    auto* w = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    Gef0004b_ e(4, 7, 1, 1);
    bool hat = true;
    // With a partner list, an entry on 2 January is refused because it cuts off a single day.
    // Without one there are no periods to check against, so the date is registered, 1 is returned
    // and the recalculation is still requested.
    zDate datum = d(2, 1);
    zDate reg;
    EXPECT_EQ(e.aktualisiereAnteilswechsel(hat, datum, reg, Gef0004b_::EINTRITT, false), 1);
    EXPECT_EQ(reg, d(2, 1));
    EXPECT_EQ(w->AnteilsNeuberechnung, 1);
    EXPECT_TRUE(texte().isEmpty());
    Steuer::setCurrent(vorher);
}

TEST_F(EinAustritt, PreviousYearTakeoverOfEmptyDates)
{
    struct Fall_ {
        int vorjahr;
        bool erwartet;
    };
    // The number is the second argument of the archive: 1 and 2 trigger the conversion, 0 leaves
    // the record alone.
    for (const Fall_& c : {Fall_{1, true}, Fall_{2, true}, Fall_{0, false}}) {
        SCOPED_TRACE(c.vorjahr);
        Gef0004b_ e(4, 7, 1, 1);
        // Both flags are set, but the entry has no date while the exit has one. This shows that
        // the conversion depends on the missing date: it switches on mitEintritt and leaves
        // mitAustritt off.
        e.gef4b_hatEintrittsdatum = true;
        e.gef4b_hatAustrittsdatum = true;
        e.gef4b_Austrittsdatum = d(30, 6);
        // The archive carries empty JSON, so the outcome depends on the fields set above and the
        // previous-year number.
        RS_Archive ar(57600, c.vorjahr, QJsonObject(), QJsonArray(), QString());
        e.ioUpdate(57600, ar, nullptr);
        EXPECT_EQ(e.gef4b_mitEintritt, c.erwartet);
        EXPECT_FALSE(e.gef4b_mitAustritt) << "a date is kept as it is";
    }
}

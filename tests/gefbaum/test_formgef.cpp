// Form output of the declaration: the modes by flag, the head values, the
// root's fixed order of outputs, the partner pages with their records and
// counters, the page run of the per-partner supplements with its directory,
// the share overview attachment.

#include "formfall.h"
#include "testhilfe.h"

#include "arraydlist.h"
#include "einkbase.h"
#include "form.h"
#include "gef0001.h"
#include "gef0002.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "seitenlauf.h"
#include "steuer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Arguments run day, month, year, and the year falls back to 2015, so p(1, 1, 31, 3) below is 1
// January to 31 March 2015.
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
rsPeriod p(int t1, int m1, int t2, int m2) { return rsPeriod(d(t1, m1), d(t2, m2)); }

// The directory test counts log entries by this text, so it has to follow the logged wording to
// the letter, including the quotes and the umlaut.
const QString kArraygrenze = QStringLiteral("false && \"Arraygrenze überschritten!\"");

/// Records the order in which the root reaches its supplements, each of
/// which writes one page through its own counter.
QStringList g_reihenfolge;

// Test supplement that is hung into the root's slots. Its Formular notes its name and then draws
// one FE 1 page, so a test can read both the call order and the shared page counter afterwards.
class Ausgabeform : public CEinkunftBasis {
public:
    explicit Ausgabeform(QString name) : CEinkunftBasis(4, 7, 1, 1), m_name(std::move(name))
    {
        setClassName(QStringLiteral("TestAusgabeform_"));
    }
    ~Ausgabeform() override
    {
        // Children are released before the object itself. Both calls sit in this destructor
        // because the object is no longer an Ausgabeform once the base destructor runs.
        KillChilds();
        Kill();
    }
    void updateEinkuenfte() override {}
    int Formular(FormularType& form) override
    {
        g_reihenfolge << m_name;
        // A continued FE 1 writer: starts after the stored counter.
        GEF_02* g = form.GEF2(3);
        // The callback fetches a page by its number. The start page is one above the stored
        // counter, so a counter of 4 starts the run on page 5. The pointer lets the run write the
        // page it reaches back into the same counter, which is where the next supplement picks up.
        Seitenlauf<FE1_01> lauf([&form](int s) { return form.FE11(s, 3); },
                                Seitenlauf<FE1_01>::fortgesetztAb(g->Seitenzaehler.FE1), &g->Seitenzaehler.FE1);
        // Taking a single place is enough to fetch the start page and move the counter on by one.
        lauf.naechster();
        return 1;
    }
    QString m_name;
};

class Fall : public FormFall {
protected:
    void SetUp() override
    {
        FormFall::SetUp();
        // The list is a global and outlives a single test, so names left by an earlier test would
        // spoil the order comparison.
        g_reihenfolge.clear();
    }

    // With true as second argument GetDB also creates the object if the partner does not have one
    // yet. The result is null if the object found is of another type.
    static Gef0004b_* ea(Gef0004a_* b) { return dynamic_cast<Gef0004b_*>(b->GetDB(QStringLiteral("Gef0004b_"), true)); }
    // Builds one history entry. Fraction kinds are read from numerator and denominator, while the
    // percent kind takes its value from quote, given as a part of one: 0.25 stands for 25 %.
    static AnteilDaten anteil(int art, double zaehler, double nenner, double quote = 0.0)
    {
        AnteilDaten a;
        a.Aufteilungsart = art;
        a.Zaehler = zaehler;
        a.Nenner = nenner;
        a.Anteil = quote;
        a.Anwesend = true;
        return a;
    }
    // findeSeite looks a page up without creating it, so null means the page was not written. The
    // unchecked cast relies on the page kind and the page class belonging together.
    const FB_01* fb1(const FormularType& f, int s) const
    {
        return static_cast<const FB_01*>(f.findeSeite(FormSeitenArt::FB1, s, 3));
    }
    const GEF_02* gef2(const FormularType& f) const
    {
        return static_cast<const GEF_02*>(f.findeSeite(FormSeitenArt::GEF2, 1, 3));
    }
};

} // namespace

// ---- modes and head values ---------------------------------------------------

TEST_F(Fall, OutputModesByFlag)
{
    // One active partner is needed for the FB column of the table: without one, no partner page is
    // written in any mode.
    neu(1);
    // The bit 8 switches output on, and 0x800000 alone yields nothing. Both together (0x800008)
    // replace the main form by the EST1D pages and also drop the partner pages.
    struct Fallzeile {
        quint32 flags;
        bool gef, est1d, fb;
    } const zeilen[] = {
        {0u, false, false, false},
        {0x800000u, false, false, false},
        {8u, true, false, true},
        {0x800008u, false, true, false},
    };
    for (const Fallzeile& z : zeilen) {
        SCOPED_TRACE(z.flags);
        // Planted anew in each round, because a round with output overwrites the value and the
        // next check for an untouched one would then fail.
        GetGlobal()->setFormInfo(QStringLiteral("GEF_Name1"), QStringLiteral("alt"));
        FormularType form(z.flags);
        // The return value is 0 with and without output, so it does not tell whether pages were
        // written; the page lookups below do that.
        EXPECT_EQ(wurzel->Formular(form), 0);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::GEF1, 1, 3) != nullptr, z.gef);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::GEF2, 1, 3) != nullptr, z.gef);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::EST1D1, 1, 3) != nullptr, z.est1d);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::EST1D2, 1, 3) != nullptr, z.est1d);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::FB1, 1, 3) != nullptr, z.fb);
        if (!z.gef && !z.est1d) {
            // Without output the run must not touch the head values either, so the old name is
            // still there.
            EXPECT_EQ(form.seitenAnzahl(), 0);
            EXPECT_EQ(GetGlobal()->getFormInfoS(QStringLiteral("GEF_Name1")), QStringLiteral("alt"));
        }
    }
}

// Stale head values must not survive into a new form. The run empties them first and then fills in
// what the general data holds; in the reverse order the fresh values would be lost.
TEST_F(Fall, HeadValuesClearedThenSetByTheGeneralData)
{
    allg->gef1_Name1 = QStringLiteral("Meier KG");
    allg->gef1_Name2 = QStringLiteral("Zweite Zeile");
    allg->gef1_Plz = QStringLiteral("50667");
    // These five keys get old values that the general data set here does not replace, so finding
    // them empty proves the clearing.
    for (const char* k : {"GEF_Finanzamt", "FinanzamtNr", "GEF_Steuernummer", "ElsterSteuernummer", "Steuernummer"})
        GetGlobal()->setFormInfo(QString::fromLatin1(k), QStringLiteral("alt"));
    FormularType form(8);
    wurzel->Formular(form);
    auto kopf = [](const char* k) { return GetGlobal()->getFormInfoS(QString::fromLatin1(k)); };
    for (const char* k : {"GEF_Finanzamt", "FinanzamtNr", "GEF_Steuernummer", "ElsterSteuernummer", "Steuernummer"})
        EXPECT_EQ(kopf(k), QString()) << k;
    // The first name line feeds two keys, GEF_Name1 and Name_Stpfl, while the second line ends up
    // under GEF_Vorname1.
    EXPECT_EQ(kopf("GEF_Name1"), QStringLiteral("Meier KG"));
    EXPECT_EQ(kopf("Name_Stpfl"), QStringLiteral("Meier KG"));
    EXPECT_EQ(kopf("GEF_Vorname1"), QStringLiteral("Zweite Zeile"));
    EXPECT_EQ(kopf("PLZ"), QStringLiteral("50667"));
    const auto* s1 = static_cast<const GEF_01*>(form.findeSeite(FormSeitenArt::GEF1, 1, 3));
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->name1, QStringLiteral("Meier KG"));
    EXPECT_EQ(s1->quellDatenBase(), wurzel) << "the main form is tied to the root last";
}

// The legal form's number: empty on the page while none is chosen (stored
// as -1), else the number; in both modes.
TEST_F(Fall, LegalFormNumberIsEmptyWhileNoneIsChosen)
{
    struct Modus { unsigned flags; FormSeitenArt art; };
    for (const Modus& m : {Modus{8u, FormSeitenArt::GEF1}, Modus{0x800008u, FormSeitenArt::EST1D1}}) {
        // -1 is the stored form of "none chosen" and must not be printed as a number; 3 shows that
        // a real choice still comes through as text.
        for (int nr : {-1, 3}) {
            allg->gef1_RechtsformNr = nr;
            allg->gef1_RechtsformGfNr = nr;
            FormularType form(m.flags);
            wurzel->Formular(form);
            const FormularSeite* s = form.findeSeite(m.art, 1, 3);
            ASSERT_NE(s, nullptr) << m.flags;
            // Both page classes have a rechtsformNr of their own, so the cast has to follow the
            // page kind that was looked up.
            const QString ist = m.art == FormSeitenArt::GEF1 ? static_cast<const GEF_01*>(s)->rechtsformNr
                                                             : static_cast<const EST1D_01*>(s)->rechtsformNr;
            EXPECT_EQ(ist, nr < 0 ? QString() : QStringLiteral("3")) << m.flags << " " << nr;
        }
    }
}

TEST_F(Fall, Est1dPagesAbroadAndTheIdentificationNumberCleaned)
{
    allg->gef1_WohntImAusland = true;
    allg->gef1_AuslandStrasse = QStringLiteral("Rue 1");
    allg->gef1_AuslandPostleitzahl = QStringLiteral("F-75001");
    allg->gef1_AuslandWohnort = QStringLiteral("Paris");
    allg->gef1_AusLand = QStringLiteral("Frankreich");
    // Set on purpose, so that the empty house number on the page shows it was held back and not
    // just never entered.
    allg->gef1_PrivatHausnummer = QStringLiteral("7");
    // Blanks, the slash and the hyphen are dropped, which leaves the eleven digits 12345678901.
    // The output also writes the cleaned number back to the general data.
    allg->gef1_IDNummer = QStringLiteral("12 345/678 90-1");
    allg->gef1_AufgabeDatum = d(30, 6);
    allg->gef1_Aufgabeform = 116;
    FormularType form(FormularType::kEST1D);
    wurzel->Formular(form);
    const auto* s1 = static_cast<const EST1D_01*>(form.findeSeite(FormSeitenArt::EST1D1, 1, 3));
    const auto* s2 = static_cast<const EST1D_02*>(form.findeSeite(FormSeitenArt::EST1D2, 1, 3));
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->personStrasse, QStringLiteral("Rue 1"));
    EXPECT_EQ(s1->personPlz, QStringLiteral("F-75001"));
    // The town field carries town and country, the combined field postal code and town, and the
    // country has a field of its own as well.
    EXPECT_EQ(s1->personOrt, QStringLiteral("Paris, Frankreich"));
    EXPECT_EQ(s1->personPlzOrtAusland, QStringLiteral("F-75001, Paris"));
    EXPECT_EQ(s1->personStaat, QStringLiteral("Frankreich"));
    EXPECT_EQ(s1->personHausnummer, QString()) << "abroad the house number stays unwritten";
    EXPECT_EQ(s1->personIdNummer, QStringLiteral("12345678901"));
    EXPECT_EQ(allg->gef1_IDNummer, QStringLiteral("12345678901")) << "the stored number keeps only digits";
    // The stored number 116 ticks one box on the second page; the box for 115 has to stay empty.
    EXPECT_TRUE(s2->aufgabeForm116);
    EXPECT_FALSE(s2->aufgabeForm115);
    EXPECT_EQ(s2->aufgabeDatum, d(30, 6));
}

TEST_F(Fall, RecipientWithPostBoxAndTheOptionBlock)
{
    // Without a recipient object the adviser block comes from the options.
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_ALSZUSTELLVOLLMACHTBENUTZEN"), true);
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_AUSDRUCKEN"), true);
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_NAME"), QStringLiteral("Berater"));
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_STRASSE"), QStringLiteral("Weg"));
    // Street and post box are both filled so that the test can show which one wins: the post box
    // is printed and the street stays empty. The recipient object below follows the same rule.
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_POSTFACH"), QStringLiteral("1234"));
    rsOptionsGlobal::setOption(QStringLiteral("MITWIRK_ORT"), QStringLiteral("Bonn"));
    {
        FormularType form(8);
        wurzel->Formular(form);
        const auto* s1 = static_cast<const GEF_01*>(form.findeSeite(FormSeitenArt::GEF1, 1, 3));
        ASSERT_NE(s1, nullptr);
        EXPECT_EQ(s1->empfaengerName, QStringLiteral("Berater"));
        EXPECT_EQ(s1->empfaengerPostfach, QStringLiteral("1234"));
        EXPECT_EQ(s1->empfaengerStrasse, QString());
        EXPECT_EQ(s1->empfaengerOrt, QStringLiteral("Bonn"));
    }
    // With a recipient object the options are not used.
    auto* emp = dynamic_cast<Gef0002_*>(wurzel->GetDB(QStringLiteral("Gef0002_"), true));
    // No such object existed during the first run, so this call creates it. From here on its
    // fields replace the option block, although the options are still set.
    ASSERT_NE(emp, nullptr);
    emp->gef2_Name = QStringLiteral("Empfänger");
    emp->gef2_NurStrasse = QStringLiteral("Gasse");
    emp->gef2_Postfach = QStringLiteral("99");
    emp->gef2_Wohnort = QStringLiteral("Köln");
    emp->gef2_ZustimmungEmpfangsvollmacht = true;
    FormularType form(8);
    wurzel->Formular(form);
    const auto* s1 = static_cast<const GEF_01*>(form.findeSeite(FormSeitenArt::GEF1, 1, 3));
    EXPECT_EQ(s1->empfaengerName, QStringLiteral("Empfänger"));
    EXPECT_EQ(s1->empfaengerPostfach, QStringLiteral("99"));
    EXPECT_EQ(s1->empfaengerStrasse, QString());
    EXPECT_EQ(s1->empfaengerOrt, QStringLiteral("Köln"));
    EXPECT_TRUE(s1->zustimmungEmpfangsvollmacht);
    // The options are global, so they are put back here; otherwise a later test would find the
    // adviser block switched on.
    rsOptionsGlobal::reset();
}

// ---- the root's order and the counters ----------------------------------------

TEST_F(Fall, FixedOrderAndContinuedCountersAcrossSupplements)
{
    // The table lists the slots in exactly the reverse of the expected output order. The order
    // seen in g_reihenfolge therefore comes from the root and not from the order in which the
    // supplements were connected.
    struct Link {
        DatenBase** slot;
        const char* name;
    } const links[] = {
        {&wurzel->Gef0006EU_Ptr, "Gef0006EU_"}, {&wurzel->Gef0006_Ptr, "Gef0006_"},
        {&wurzel->Gef0005_Ptr, "Gef0005_"},     {&wurzel->GefSa04_Ptr, "GefSa04_"},
        {&wurzel->Gef0080_Ptr, "Gef0080_"},     {&wurzel->Gef0040_Ptr[2], "Gef0040_500"},
        {&wurzel->Gef0040_Ptr[1], "Gef0040_600"}, {&wurzel->Gef0040_Ptr[0], "Gef0040_400"},
        {&wurzel->GefKv03_Ptr, "GefKv03_"},     {&wurzel->Gef0071_Ptr, "Gef0071_"},
        {&wurzel->Gef0019_Ptr, "Gef0019_"},
    };
    for (const Link& l : links)
        (new Ausgabeform(QString::fromLatin1(l.name)))->SetConnectionWithClear(wurzel, l.slot, 0, 3);
    // Two active partners give two FB pages, and so the FB counter of 2 checked below.
    neu(1);
    neu(2);
    FormularType form(8);
    wurzel->Formular(form);
    EXPECT_EQ(g_reihenfolge, (QStringList{"Gef0019_", "Gef0071_", "GefKv03_", "Gef0040_400", "Gef0040_600",
                                          "Gef0040_500", "Gef0080_", "GefSa04_", "Gef0005_", "Gef0006_",
                                          "Gef0006EU_"}));
    const GEF_02* g = gef2(form);
    ASSERT_NE(g, nullptr);
    // Eleven supplements draw one page each: the first reads 0 and writes page 1, the last reads
    // 10 and writes page 11. A writer starting again at page 1 would leave a smaller number.
    EXPECT_EQ(g->Seitenzaehler.FE1, 11) << "every writer continues after the one before";
    EXPECT_EQ(g->Seitenzaehler.FB, 2);
    EXPECT_NE(form.findeSeite(FormSeitenArt::FE11, 11, 3), nullptr);
}

TEST_F(Fall, LargestCounterKeepsTheLargerPage)
{
    FormularType form(8);
    GEF_02* g = form.GEF2(3);
    // Acts as the result of an earlier writer that already reached page 2.
    g->Seitenzaehler.FE3 = 2;
    auto holer = [&form](int s) { return form.FE31(s, 3); };
    Seitenlauf<FE3_01> eins(holer, 1, &g->Seitenzaehler.FE3, Zaehlerregel::Groesster);
    eins.naechster();
    EXPECT_EQ(g->Seitenzaehler.FE3, 2) << "page 1 does not lower the counter";
    // A second run starts at page 1 again and shares the counter. Under this rule the counter
    // changes only when a run gets beyond the stored page.
    Seitenlauf<FE3_01> zwei(holer, 1, &g->Seitenzaehler.FE3, Zaehlerregel::Groesster);
    // Five partners fit on a page, so numbers 1 to 5 go to page 1, 6 to 10 to page 2 and the
    // eleventh to page 3, which raises the counter from 2 to 3.
    for (int i = 0; i < 11; ++i)
        zwei.naechster();
    EXPECT_EQ(g->Seitenzaehler.FE3, 3);
    EXPECT_EQ(zwei.letzteSeite(), 3);
}

// ---- the page run ------------------------------------------------------------

TEST_F(Fall, RunOfSevenPartnersWithTwoInactiveBetween)
{
    // Numbers 1..7; 3 and 5 inactive; added out of order (the list sorts).
    for (unsigned n : {7u, 1u, 3u, 2u, 5u, 6u, 4u})
        neu(n, n != 3 && n != 5);
    // Leaves out the inactive partners and returns the others by ascending number: 1, 2, 4, 6, 7.
    const auto aktive = sortierteBeteiligte(liste);
    ASSERT_EQ(aktive.size(), 5u);
    FormularType form(8);
    GEF_02* g = form.GEF2(3);
    g->Seitenzaehler.FE1 = 4;
    Seitenlauf<FE1_01> lauf([&form](int s) { return form.FE11(s, 3); },
                            Seitenlauf<FE1_01>::fortgesetztAb(g->Seitenzaehler.FE1), &g->Seitenzaehler.FE1);
    // The partnership takes index 0 both among the columns and in the directory, so the partners
    // start at index 1 in each.
    lauf.gesellschaftsspalte()->name = QStringLiteral("Gesellschaft");
    lauf.gesellschaftseintrag()->name = QStringLiteral("Gesellschaft");
    for (Gef0004a_* b : aktive) {
        // One call per partner moves the run on. The returned place serves both the column and the
        // directory entry, which keeps the two on the same partner; a second call would skip a
        // place.
        const auto platz = lauf.naechster();
        lauf.spalte(platz)->laufendeNummer = b->gef4a_laufendeNummer;
        lauf.eintrag(platz)->laufendeNummer = b->gef4a_laufendeNummer;
    }
    const FE1_01* s = lauf.startseite();
    ASSERT_EQ(s, form.findeSeite(FormSeitenArt::FE11, 5, 3));
    // Index 0 belongs to the partnership and is only a filler here; the loop starts at 1. Partners
    // 4, 6 and 7 move up, so inactive numbers leave no gap.
    const unsigned erwartet[] = {0, 1, 2, 4, 6, 7};
    for (unsigned k = 1; k <= 5; ++k) {
        EXPECT_EQ(s->Beteiligtenspalte[k].laufendeNummer, erwartet[k]) << k;
        EXPECT_EQ(s->Beteiligtenverzeichnis[k].laufendeNummer, erwartet[k]) << k;
    }
    EXPECT_EQ(s->Beteiligtenspalte[0].name, QStringLiteral("Gesellschaft"));
    EXPECT_EQ(g->Seitenzaehler.FE1, 5);
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FE11, 6, 3), nullptr) << "five partners fill one page";
}

TEST_F(Fall, DirectoryBeyondItsLastEntryIsNotWritten)
{
    FormularType form(8);
    GEF_02* g = form.GEF2(3);
    Seitenlauf<FE1_01> lauf([&form](int s) { return form.FE11(s, 3); }, 1, &g->Seitenzaehler.FE1);
    // A recognisable number in entry 0 would reveal a write that wraps round or falls back to the
    // partnership's entry.
    lauf.gesellschaftseintrag()->laufendeNummer = 4711;
    int ohneEintrag = 0;
    for (unsigned n = 1; n <= 1001; ++n) {
        const auto platz = lauf.naechster();
        ASSERT_EQ(platz.verzeichnisindex, n);
        // Columns have no upper limit, since a new page follows after five partners: partner 1001
        // lands on page (1001 - 1) / 5 + 1 = 201.
        lauf.spalte(platz)->laufendeNummer = n;
        // The directory sits on the start page and takes partners up to index 998. For 999, 1000
        // and 1001 the entry is null, so callers must test it before writing; that gives the three
        // misses counted here.
        if (auto* e = lauf.eintrag(platz))
            e->laufendeNummer = n;
        else
            ++ohneEintrag;
    }
    const FE1_01* s = lauf.startseite();
    EXPECT_EQ(s->Beteiligtenverzeichnis[0].laufendeNummer, 4711u) << "the partnership's entry stays";
    EXPECT_EQ(s->Beteiligtenverzeichnis[998].laufendeNummer, 998u);
    EXPECT_EQ(ohneEintrag, 3);
    EXPECT_EQ(AssertLog::count(kArraygrenze), 1) << "logged once per run";
    // Columns and pages go on: partner 1001 in column 1 of page 201.
    EXPECT_EQ(g->Seitenzaehler.FE1, 201);
    const auto* letzte = static_cast<const FE1_01*>(form.findeSeite(FormSeitenArt::FE11, 201, 3));
    ASSERT_NE(letzte, nullptr);
    EXPECT_EQ(letzte->Beteiligtenspalte[1].laufendeNummer, 1001u);
}

TEST_F(Fall, NullPageIsSkipped)
{
    FormularType form(8);
    int zaehler = 0;
    // The callback refuses each page. The run must pass the null on through place, column and
    // entry instead of reaching into it, and callers have to check for it.
    Seitenlauf<FE1_01> lauf([](int) -> FE1_01* { return nullptr; }, 1, &zaehler);
    const auto platz = lauf.naechster();
    EXPECT_EQ(platz.seite, nullptr);
    EXPECT_EQ(lauf.spalte(platz), nullptr);
    EXPECT_EQ(lauf.eintrag(platz), nullptr);
    EXPECT_EQ(lauf.gesellschaftsspalte(), nullptr);
    EXPECT_EQ(zaehler, 0) << "a page not given is not counted";
}

// ---- partner pages ---------------------------------------------------------------

TEST_F(Fall, PartnerPagesOnePairPerActivePartner)
{
    for (unsigned n : {1u, 2u, 3u, 4u, 5u, 6u, 7u})
        neu(n, n != 3 && n != 5);
    // Name2 is left unset, and the joined name "A C" has a single blank: an empty line adds no
    // separator.
    allg->gef1_Name1 = QStringLiteral("A");
    allg->gef1_Name3 = QStringLiteral("C");
    FormularType form(8);
    // Planted to show that the partner pages do not continue this counter: they are numbered from
    // 1 and set it to 5, not to 14.
    form.GEF2(3)->Seitenzaehler.FB = 9;
    EXPECT_EQ(liste->Formular(form), 1);
    const unsigned erwartet[] = {1, 2, 4, 6, 7};
    for (int s = 1; s <= 5; ++s) {
        const FB_01* f = fb1(form, s);
        ASSERT_NE(f, nullptr) << s;
        // Page number and partner number drift apart once an inactive partner is skipped: pages 1
        // to 5 carry partners 1, 2, 4, 6 and 7.
        EXPECT_EQ(f->beteiligter.laufendeNummer, int(erwartet[s - 1]));
        EXPECT_EQ(f->seitennummer, s);
        EXPECT_EQ(f->nameGesellschaft, QStringLiteral("A C"));
        EXPECT_EQ(f->quellDatenBase()->getUniqueLb(), f->beteiligter.listBoxNummer);
        const auto* f2 = static_cast<const FB_02*>(form.findeSeite(FormSeitenArt::FB2, s, 3));
        ASSERT_NE(f2, nullptr);
        EXPECT_EQ(f2->beteiligter.laufendeNummer, int(erwartet[s - 1]));
    }
    EXPECT_EQ(fb1(form, 6), nullptr);
    EXPECT_EQ(gef2(form)->Seitenzaehler.FB, 5) << "the FB counter is the number of the last FB page";
}

TEST_F(Fall, NoActivePartnerLeavesTheCounter)
{
    // With no active partner no FB page is drawn, so the counter keeps its 4 and the distribution
    // key stays 0.
    neu(1, false);
    FormularType form(8);
    form.GEF2(3)->Seitenzaehler.FB = 4;
    liste->Formular(form);
    EXPECT_EQ(fb1(form, 1), nullptr);
    EXPECT_EQ(gef2(form)->Seitenzaehler.FB, 4);
    EXPECT_EQ(gef2(form)->verteilungsschluessel, 0);
}

TEST_F(Fall, PartnerRecordWithEntryExitAndShareHistory)
{
    Gef0004a_* b = neu(1);
    b->gef4a_IDNummer = QStringLiteral("98 765 432 109");
    b->gef4a_WohntImAusland = true;
    b->gef4a_Hausnummer = QStringLiteral("3");
    b->gef4a_AuslandWohnort = QStringLiteral("Wien");
    b->gef4a_Land = QStringLiteral("Österreich");
    b->gef4a_BetriebsTyp = 4;
    b->gef4a_AnteilBeteiligung = 50.0;
    // The partner comes with a history from its creation; it is emptied so that only the three
    // periods below count.
    b->BeteiligterAnteil.clear();
    b->BeteiligterAnteil.insert(p(1, 1, 31, 3), anteil(AUFTEILUNG_BRUCH, 1, 3));
    b->BeteiligterAnteil.insert(p(1, 4, 30, 6), anteil(AUFTEILUNG_BRUCH, 1, 3));
    // A percentage has no fraction of its own and is written in millionths: 0.25 becomes 250000 /
    // 1000000. The numerator and denominator passed here play no part in that.
    b->BeteiligterAnteil.insert(p(1, 7, 31, 12), anteil(AUFTEILUNG_PROZENT, 0, 1, 0.25));
    Gef0004b_* e = ea(b);
    e->gef4b_mitEintritt = true;
    e->gef4b_Eintrittsdatum = d(1, 1);
    e->gef4b_mitAustritt = true;
    e->gef4b_Austrittsdatum = d(31, 12);
    // Only the differing share quota is switched on. The capital quota has its own flag on the
    // record, which must not follow this one.
    e->gef4b_AbweichendeBeteiligungsQuoteZumVorjahr = true;
    e->gef4b_hatEntgeldlicherErwerbVon = true;
    e->gef4b_EntgeldlicherErwerbVon = 2;
    e->gef4b_AnteilEntgeldlicherErwerbZaehler = 1;
    e->gef4b_AnteilEntgeldlicherErwerbNenner = 4;
    e->gef4b_BeteiligterAnteilVerschenkt = true;

    FormularType form(8);
    liste->Formular(form);
    const FB_01* f = fb1(form, 1);
    ASSERT_NE(f, nullptr);
    const OBeteiligter& r = f->beteiligter;
    EXPECT_EQ(r.idNummer, QStringLiteral("98765432109"));
    EXPECT_EQ(b->gef4a_IDNummer, QStringLiteral("98765432109"));
    EXPECT_EQ(r.hausnummer, QString()) << "abroad";
    EXPECT_EQ(r.wohnort, QStringLiteral("Wien"));
    EXPECT_EQ(r.staat, QStringLiteral("Österreich"));
    EXPECT_FALSE(r.wohntImInland);
    EXPECT_EQ(r.betriebsart, QStringLiteral("0"));
    EXPECT_EQ(r.beteiligungsanteil, 0.0);
    EXPECT_EQ(r.eintrittsdatum, d(1, 1));
    EXPECT_EQ(r.austrittsdatum, d(31, 12));
    EXPECT_EQ(r.entgeltlicherErwerbVon, 2);
    EXPECT_EQ(r.entgeltlicherErwerbNenner, 4);
    EXPECT_EQ(r.unentgeltlicherErwerbVon, 0);
    EXPECT_EQ(r.anteilUebergegangen, 2);
    // 1/3 twice gives one entry; 25 % a second one.
    EXPECT_EQ(r.anteilZaehler[0], 1.0);
    EXPECT_EQ(r.anteilNenner[0], 3.0);
    // The merged entry keeps the start of the first of its two periods, 1 January and not 1 April.
    EXPECT_EQ(r.anteilGueltigAb[0], d(1, 1));
    EXPECT_EQ(r.anteilZaehler[1], 250000.0);
    EXPECT_EQ(r.anteilNenner[1], 1000000.0);
    EXPECT_EQ(r.anteilGueltigAb[1], d(1, 7));
    // A denominator of 0 marks an entry that was not filled, so the history ends after two.
    EXPECT_EQ(r.anteilNenner[2], 0.0);
    EXPECT_TRUE(r.anteilsquoteAbweichendVorjahr);
    EXPECT_FALSE(r.kapitalquoteAbweichendVorjahr) << "no capital history";
    EXPECT_EQ(f->quellDatenBase(), b);
    const auto* f2 = static_cast<const FB_02*>(form.findeSeite(FormSeitenArt::FB2, 1, 3));
    // The two pages of a partner are tied to different objects: FB 1 to the partner, FB 2 to its
    // Gef0004b_ child.
    EXPECT_EQ(f2->quellDatenBase(), e);
    EXPECT_EQ(gef2(form)->verteilungsschluessel, 2);
}

TEST_F(Fall, HistoryStopsAtSixEntries)
{
    Gef0004a_* b = neu(1);
    b->BeteiligterAnteil.clear();
    // Seven periods with the fractions 1/2 to 1/8, all different so that none is merged with its
    // neighbour. Ending on the 28th keeps the date valid in February.
    for (int m = 1; m <= 7; ++m)
        b->BeteiligterAnteil.insert(p(1, m, 28, m), anteil(AUFTEILUNG_BRUCH, 1, m + 1));
    FormularType form(8);
    liste->Formular(form);
    const OBeteiligter& r = fb1(form, 1)->beteiligter;
    // The sixth entry, index 5, holds 1/7 from June. The 1/8 from July no longer fits and index 6
    // stays unfilled.
    EXPECT_EQ(r.anteilNenner[5], 7.0);
    EXPECT_EQ(r.anteilNenner[6], 0.0);
}

TEST_F(Fall, DistributionKeyCode)
{
    // Signed capital alone gives 1, paid-in capital alone 3, heads or a mixture 2. An empty
    // history gives 0, and so does a deviating distribution, whatever the history says.
    struct Fallzeile {
        std::vector<int> arten;
        bool abweichend;
        int code;
    } const zeilen[] = {
        {{}, false, 0},
        {{AUFTEILUNG_GEZEICHNET}, false, 1},
        {{AUFTEILUNG_EINGEZAHLT}, false, 3},
        {{AUFTEILUNG_KOEPFE}, false, 2},
        {{AUFTEILUNG_GEZEICHNET, AUFTEILUNG_BRUCH}, false, 2},
        {{AUFTEILUNG_GEZEICHNET}, true, 0},
    };
    for (const Fallzeile& z : zeilen) {
        liste->Gef0004a_Arr->Reset(false);
        // Partners of the previous round would mix their kinds into the key, so the first element
        // is removed until the list is empty.
        while (liste->Gef0004a_Arr->count() > 0)
            liste->Gef0004a_Arr->deleteDB(liste->Gef0004a_Arr->Get(0));
        Gef0004a_* b = neu(1);
        b->BeteiligterAnteil.clear();
        int m = 1;
        for (int art : z.arten) {
            AnteilDaten a = anteil(art, 1, 2);
            // The two capital amounts differ, so the capital kinds have figures to work with; the
            // other kinds get them too.
            a.Gezeichnet = eur("100.00");
            a.Eingezahlt = eur("50.00");
            b->BeteiligterAnteil.insert(p(1, m, 28, m), a);
            // Each kind gets a month of its own, so a second entry does not fall on the period of
            // the first.
            ++m;
        }
        allg->gef1_VerteilungsArt = z.abweichend ? Gef0001_::VERTEILUNG_ABWEICHEND : Gef0001_::VERTEILUNG_SCHLUESSEL;
        FormularType form(8);
        liste->Formular(form);
        EXPECT_EQ(gef2(form)->verteilungsschluessel, z.code) << z.arten.size() << " " << z.abweichend;
    }
}

// ---- the share overview attachment ----------------------------------------------

TEST_F(Fall, ShareOverviewRegisteredUnlessAllowanceKindThree)
{
    // Called for its effect alone: the object must exist under the root before the overview is
    // registered.
    wurzel->GetDB(QStringLiteral("Gef0060_"), true);
    for (int freibetrag : {0, 3}) {
        GetGlobal()->SetWelcherFreibetrag(freibetrag);
        FormularType form(8);
        wurzel->Formular(form);
        const auto* anl = static_cast<const ANL*>(form.findeSeite(FormSeitenArt::AllgAnlagen, 1, 3));
        if (freibetrag == 3) {
            EXPECT_EQ(anl, nullptr);
            continue;
        }
        ASSERT_NE(anl, nullptr);
        ASSERT_EQ(anl->Anlagen.size(), 1u);
        EXPECT_EQ(anl->Anlagen[0].id, 2499);
        // The cast brings the root to the base type stored in the attachment, so both sides
        // compare as the same kind of pointer.
        EXPECT_EQ(anl->Anlagen[0].drucker, static_cast<PrintDatenBase*>(wurzel));
        EXPECT_TRUE(anl->Anlagen[0].optionGesetzt);
    }
}

TEST_F(Fall, LineListSortedOntoThePagesInUse)
{
    // Six or ten partners from page 2; page 4 is another writer's page when
    // `fremd` is set. It follows the run only when page 3 is full.
    struct Fallzeile {
        int partner;
        bool fremd;
        // Null means page 4 must not exist at all; an empty string means it exists but got no
        // list. The check at the end tells the two apart.
        const char* seite4;
    } const zeilen[] = {{6, false, nullptr}, {6, true, ""}, {10, true, "4, 10, 14"}};
    for (const Fallzeile& z : zeilen) {
        SCOPED_TRACE(z.partner);
        FormularType form(8);
        // Fetching the page creates it with an empty list, as another writer would leave it.
        if (z.fremd)
            form.FE11(4, 3);
        Seitenlauf<FE1_01> lauf([&form](int s) { return form.FE11(s, 3); }, 2);
        // Six partners fill page 2 and put one on page 3; ten fill both, and then page 4 counts as
        // the continuation.
        for (int i = 0; i < z.partner; ++i)
            lauf.naechster(); // pages 2 and 3
        // The 4 is noted twice but kept once. The raw list holds the order of noting and a
        // trailing separator; the pages get it sorted by number, as a sort by text would put 10
        // before 4.
        for (int n : {10, 4, 14, 4})
            lauf.merkeZeile(n);
        EXPECT_EQ(lauf.zeilenliste(), QStringLiteral("10, 4, 14, "));
        // The member pointer names the page field that receives the list, so the run itself need
        // not know which one it is.
        lauf.schreibeZeilenliste(form, 2280, &FE1_01::manuellZeilen);
        auto seite = [&form](int s) { return static_cast<const FE1_01*>(form.findeSeite(FormSeitenArt::FE11, s, 3)); };
        EXPECT_EQ(seite(2)->manuellZeilen, QStringLiteral("4, 10, 14"));
        EXPECT_EQ(seite(3)->manuellZeilen, QStringLiteral("4, 10, 14"));
        if (!z.seite4) {
            EXPECT_EQ(seite(4), nullptr) << "a page not in use is not fetched";
        } else {
            ASSERT_NE(seite(4), nullptr);
            EXPECT_EQ(seite(4)->manuellZeilen, QString::fromUtf8(z.seite4));
        }
    }
}

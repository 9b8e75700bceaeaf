// FE 1 pages of the profit income kinds: the page run over the active
// partners with the partnership column and the directory, the counter
// across kinds, the lines of a trade case, the presence test of the
// controlled company's lines, agriculture's time shares, the pages in use;
// the codes the FE 1 and FE 2 pages read against those the node publishes.

#include "formfall.h"
#include "testhilfe.h"

#include "arraydlist.h"
#include "einkbase.h"
#include "einkunftscodes.h"
#include "form.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gef0090.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "geflfdgewinn.h"
#include "gefzeitanteil.h"
#include "global.h"
#include "logging.h"
#include "steuer.h"

#include <gtest/gtest.h>

namespace {

const QString kArraygrenze = QStringLiteral("false && \"Arraygrenze überschritten!\"");

/// A sub-form whose class is built elsewhere: a named object with just the
/// variables the output reads.
class Attrappe : public SteuerDatenBase {
public:
    explicit Attrappe(const char* klasse) { setClassName(QLatin1String(klasse)); }
    ~Attrappe() override { KillChilds(); }
    Attrappe& betrag(const char* name, const char* wert)
    {
        addDynamic(QLatin1String(name), DatenTyp::ofEuro(eur(wert)));
        return *this;
    }
};

/// Counts every page out of use: a partner beside another on a page is not
/// written.
class OhneBelegung : public FormularType {
public:
    OhneBelegung() : FormularType(8) {}
    bool isSeiteBelegt(int, int, BesitzerType) const override { return false; }
};

class FE1 : public FormFall {
protected:
    static void var(Gef0004a_* b, const char* name, const char* betrag)
    {
        b->addDynamic(QLatin1String(name), DatenTyp::ofEuro(eur(betrag)));
    }
    static void flag(Gef0004a_* b, const char* name, int wert)
    {
        b->addDynamic(QLatin1String(name), DatenTyp::ofInt(wert));
    }
    static void einkunft(Gef0004a_* b, unsigned code, const char* betrag)
    {
        b->Berechnete_Anteil_Liste.fuegeHinzu(Einkunft(code, eur(betrag), QString(), 0));
    }
    static const FE1_01* seite(const FormularType& f, FormSeitenArt art, int s)
    {
        return static_cast<const FE1_01*>(f.findeSeite(art, s, 3));
    }
    static int zaehler(const FormularType& f)
    {
        const auto* g = static_cast<const GEF_02*>(f.findeSeite(FormSeitenArt::GEF2, 1, 3));
        return g ? g->Seitenzaehler.FE1 : -1;
    }
};

} // namespace

// ---- the page run --------------------------------------------------------------

TEST_F(FE1, SevenPartnersWithTwoInactiveBetween)
{
    Gef0004a_* firma = nullptr;
    for (unsigned n : {7u, 1u, 3u, 2u, 5u, 6u, 4u}) {
        Gef0004a_* b = neu(n, n != 3 && n != 5);
        if (n == 4)
            firma = b;
    }
    firma->gef4a_Anrede = QStringLiteral("Firma");
    firma->gef4a_Titel = QStringLiteral("Bau GmbH");
    GetGlobal()->setFormInfo(QStringLiteral("GEF_Steuernummer"), QStringLiteral("214/5678/9012"));
    Gef0040_* g = gewinnKnoten(st, 400);
    g->gef40_gewinn_nach_schluessel = eur("9000");

    FormularType form(8);
    form.GEF2(3)->Seitenzaehler.FE1 = 4; // the letting income's pages before
    EXPECT_EQ(g->Formular(form), 0);

    const FE1_01* s = seite(form, FormSeitenArt::FE11, 5);
    ASSERT_NE(s, nullptr);
    const unsigned nummern[] = {0, 1, 2, 4, 6, 7};
    for (unsigned k = 1; k <= 5; ++k) {
        EXPECT_EQ(s->Beteiligtenspalte[k].laufendeNummer, nummern[k]) << k;
        EXPECT_EQ(s->Beteiligtenverzeichnis[k].laufendeNummer, nummern[k]) << k;
        EXPECT_EQ(s->Beteiligtenverzeichnis[k].name, QString()) << "the directory carries no name";
    }
    EXPECT_EQ(s->Beteiligtenspalte[3].name, QStringLiteral("Bau GmbH")) << "a company under its title";
    EXPECT_EQ(s->Beteiligtenspalte[4].name, QStringLiteral("P6"));
    EXPECT_EQ(s->Beteiligtenverzeichnis[6].laufendeNummer, 0u);
    EXPECT_EQ(s->Beteiligtenspalte[0].lfdGewinnNachSchluessel, eur("9000"));
    EXPECT_EQ(s->Beteiligtenverzeichnis[0].lfdGewinnNachSchluessel, eur("9000"));
    EXPECT_EQ(s->anzahlBeteiligte, 7) << "inactive partners count";
    EXPECT_EQ(s->startseitennummer, 5);
    EXPECT_EQ(s->seiteImLauf, 1);
    EXPECT_EQ(s->seitennummer, QStringLiteral("5"));
    EXPECT_EQ(s->steuernummer, QStringLiteral("214/5678/9012"));
    EXPECT_EQ(s->zeilenreferenz, QStringLiteral("100")) << "the line reference of the FE 1 pages";
    EXPECT_TRUE(wurzel->Zeilenreferenzliste.contains(100u)) << "kept in the root's list";
    EXPECT_TRUE(s->istGewerbebetrieb);
    EXPECT_FALSE(s->istSelbstaendigeArbeit);
    EXPECT_EQ(s->quellPfad(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)"));
    EXPECT_EQ(seite(form, FormSeitenArt::FE11, 6), nullptr);
    EXPECT_EQ(zaehler(form), 5);
    EXPECT_EQ(g->form_gef40_FormArtNr, 5);
    for (int i = 0; i < liste->Gef0004a_Arr->count(); ++i) {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(i));
        EXPECT_EQ(b->seiteFE1, b->gef4a_isAktiv ? 5 : 0) << b->gef4a_laufendeNummer;
    }
}

TEST_F(FE1, SixthPartnerOpensTheSecondPageWithoutThePartnershipColumn)
{
    for (unsigned n = 1; n <= 6; ++n)
        neu(n);
    Gef0040_* g = gewinnKnoten(st, 500);
    g->gef40_gewinn_nach_schluessel = eur("600");
    FormularType form(8);
    g->Formular(form);
    const FE1_01* s1 = seite(form, FormSeitenArt::FE1FB1, 1);
    const FE1_01* s2 = seite(form, FormSeitenArt::FE1FB1, 2);
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s2->Beteiligtenspalte[1].laufendeNummer, 6u);
    EXPECT_EQ(s1->Beteiligtenverzeichnis[6].laufendeNummer, 6u);
    EXPECT_EQ(s2->seiteImLauf, 2);
    EXPECT_EQ(s2->zeilenreferenz, QStringLiteral("100")) << "every page is headed with it";
    EXPECT_TRUE(s2->istSelbstaendigeArbeit);
    EXPECT_EQ(s2->Beteiligtenspalte[0].lfdGewinnNachSchluessel, EuroType()) << "only the first page";
    EXPECT_FALSE(s2->Beteiligtenverzeichnis.istAngelegt());
    EXPECT_EQ(s2->anzahlBeteiligte, 0);
    EXPECT_EQ(zaehler(form), 2);
}

TEST_F(FE1, DirectoryBeyondItsLastEntryKeepsThePartnershipsEntry)
{
    Gef0040_* g = gewinnKnoten(st, 400);
    g->gef40_gewinn_nach_schluessel = eur("1");
    haengeAn(g, g->Gef0046_Ptr, new Attrappe("Gef0046_"));
    for (unsigned n = 1; n <= 1001; ++n) {
        Gef0004a_* b = neu(n);
        var(b, "gef134_Gewinne_Ergaenzungsbilanz_GE", "1.00");
        einkunft(b, 405000000, "7.00");
    }
    FormularType form(8);
    g->Formular(form);
    const FE1_01* s = seite(form, FormSeitenArt::FE11, 1);
    ASSERT_NE(s, nullptr);
    const FE1Spalte& null = s->Beteiligtenverzeichnis[0];
    EXPECT_EQ(null.laufendeNummer, 0u);
    EXPECT_EQ(null.lfdGewinnNachSchluessel, eur("1")) << "no partner writes into entry 0";
    EXPECT_EQ(null.gewinneErgaenzungsbilanzTEV, eur("1001")) << "the sum over all written partners";
    EXPECT_EQ(s->Beteiligtenspalte[0].gewinneErgaenzungsbilanzTEV, eur("1001"));
    EXPECT_EQ(s->Beteiligtenverzeichnis[998].laufendeNummer, 998u);
    EXPECT_EQ(s->Beteiligtenverzeichnis[998].lfdGewinnNachSchluessel, eur("7"));
    EXPECT_EQ(AssertLog::count(kArraygrenze), 1) << "logged once per run";
    // Columns and pages go on: partner 1001 stands in column 1 of page 201.
    const FE1_01* letzte = seite(form, FormSeitenArt::FE11, 201);
    ASSERT_NE(letzte, nullptr);
    EXPECT_EQ(letzte->Beteiligtenspalte[1].laufendeNummer, 1001u);
    EXPECT_EQ(letzte->Beteiligtenspalte[1].lfdGewinnNachSchluessel, eur("7"));
    EXPECT_EQ(zaehler(form), 201);
}

TEST_F(FE1, CounterContinuesAcrossTheKindsInTheRootsOrder)
{
    for (unsigned n = 1; n <= 6; ++n)
        neu(n);
    Gef0040_* ge = gewinnKnoten(st, 400);
    Gef0040_* lf = gewinnKnoten(st, 600);
    Gef0040_* fb = gewinnKnoten(st, 500);
    haengeAn(lf, lf->GefLf01_Ptr, new GefLf01_(4, 7, 1, 1));
    FormularType form(8);
    wurzel->Formular(form);
    // Trade 1-2, agriculture 3-4, self-employment 5-6.
    struct Erwartet {
        FormSeitenArt art;
        int erste;
        Gef0040_* knoten;
    } const kinds[] = {{FormSeitenArt::FE11, 1, ge}, {FormSeitenArt::FE1LF1, 3, lf}, {FormSeitenArt::FE1FB1, 5, fb}};
    for (const Erwartet& e : kinds) {
        SCOPED_TRACE(int(e.art));
        const FE1_01* s = seite(form, e.art, e.erste);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->startseitennummer, e.erste);
        EXPECT_EQ(s->Beteiligtenspalte[1].laufendeNummer, 1u);
        const FE1_01* s2 = seite(form, e.art, e.erste + 1);
        ASSERT_NE(s2, nullptr);
        EXPECT_EQ(s2->seiteImLauf, 2);
        EXPECT_EQ(s2->Beteiligtenspalte[1].laufendeNummer, 6u);
        EXPECT_EQ(e.knoten->form_gef40_FormArtNr, e.erste);
    }
    EXPECT_EQ(seite(form, FormSeitenArt::FE11, 3), nullptr);
    EXPECT_TRUE(seite(form, FormSeitenArt::FE1LF1, 3)->istLandUndForstwirtschaft);
    EXPECT_EQ(zaehler(form), 6);
    // The agriculture pages are the partnership's: owner 1 in every writer.
    EXPECT_EQ(form.findeSeite(FormSeitenArt::L1, 1, 3), nullptr);
    const auto* l1 = form.findeSeite(FormSeitenArt::L1, 1, 1);
    ASSERT_NE(l1, nullptr) << "agriculture's own page";
    EXPECT_EQ(l1->quellDatenBase(), lf);
    auto* erster = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0));
    EXPECT_EQ(erster->seiteFE1, 5) << "the last kind's page";
}

TEST_F(FE1, NoPageAndNoCounterWithoutActivePartnersOrInEst1dMode)
{
    neu(1, false);
    Gef0040_* g = gewinnKnoten(st, 400);
    {
        FormularType form(8);
        EXPECT_EQ(g->Formular(form), 0);
        EXPECT_EQ(seite(form, FormSeitenArt::FE11, 1), nullptr);
        EXPECT_EQ(zaehler(form), 0);
    }
    neu(2);
    FormularType est1d(FormularType::kEST1D);
    EXPECT_EQ(g->Formular(est1d), 1);
    EXPECT_EQ(est1d.seitenAnzahl(), 0);
}

TEST_F(FE1, KindWithoutPagesLogsOnceAndWritesNothing)
{
    neu(1);
    neu(2);
    Gef0040_* g = gewinnKnoten(st, 400);
    g->vari = 700;
    FormularType form(8);
    EXPECT_EQ(g->Formular(form), 0);
    EXPECT_EQ(AssertLog::count(QStringLiteral("pFE11ES!=NULL && \"pFE11ES ist nicht gesetzt?!?!\"")), 1);
    EXPECT_EQ(zaehler(form), 0);
    for (FormSeitenArt a : {FormSeitenArt::FE11, FormSeitenArt::FE1FB1, FormSeitenArt::FE1LF1})
        EXPECT_EQ(seite(form, a, 1), nullptr);
}

TEST_F(FE1, PartnerBesideOthersOnAPageNotInUseIsNotWritten)
{
    for (unsigned n = 1; n <= 6; ++n)
        neu(n);
    Gef0040_* g = gewinnKnoten(st, 400);
    OhneBelegung form;
    g->Formular(form);
    const FE1_01* s1 = seite(form, FormSeitenArt::FE11, 1);
    const FE1_01* s2 = seite(form, FormSeitenArt::FE11, 2);
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->Beteiligtenspalte[1].laufendeNummer, 1u);
    for (unsigned k = 2; k <= 5; ++k) {
        EXPECT_EQ(s1->Beteiligtenspalte[k].laufendeNummer, 0u) << k;
        EXPECT_EQ(s1->Beteiligtenverzeichnis[k].laufendeNummer, 0u) << k;
    }
    EXPECT_EQ(s2->Beteiligtenspalte[1].laufendeNummer, 6u) << "the columns are still counted";
    EXPECT_EQ(dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(1))->seiteFE1, 0);
}

// ---- the lines --------------------------------------------------------------------

TEST_F(FE1, TradeLinesWithSpecialRemunerations)
{
    Gef0004a_* a = neu(1);
    Gef0004a_* b = neu(2);
    Gef0040_* g = gewinnKnoten(st, 400);
    haengeAn(g, g->GefGe01_Ptr, new GefGe01_(4, 7, 1, 1));
    for (DatenBase** link : {&g->Gef0122_Ptr, &g->Gef0123_Ptr, &g->Gef0124_Ptr, &g->Gef0125_Ptr}) {
        DatenBase* t = link == &g->Gef0122_Ptr   ? static_cast<DatenBase*>(new Gef0122_(4, 7, 1, 1))
                       : link == &g->Gef0123_Ptr ? static_cast<DatenBase*>(new Gef0123_(4, 7, 1, 1))
                       : link == &g->Gef0124_Ptr ? static_cast<DatenBase*>(new Gef0124_(4, 7, 1, 1))
                                                 : static_cast<DatenBase*>(new Gef0125_(4, 7, 1, 1));
        haengeAn(g, *link, t);
    }
    g->gef40_gewinn_nach_schluessel = eur("8000");
    g->gef40_gewinn_nicht_nach_schluessel = eur("1000");
    g->gef40_verguetungen = eur("3000");
    g->gef40_gewinn_ergaenzungsbilanz = eur("-200");
    g->gef40_sondereinnahmen = eur("0");
    g->gef40_sonderausgaben = eur("150");
    var(a, "gef122_Verguetung1_GE", "2000.00");
    var(b, "gef122_Verguetung1_GE", "1000.00");
    var(a, "gef122_Verguetung1_LF", "99.00"); // another kind's value
    var(a, "gef123_EinkuenfteErgaenzungsbilanz1_GE", "-200.00");
    var(b, "gef124_Sondereinnahmen1_GE", "40.00");
    var(b, "gef125_Sonderausgaben1_GE", "190.00");
    einkunft(a, 405000000, "4000.00");
    einkunft(b, 405000000, "4000.00");
    einkunft(a, 406000000, "1000.00");
    einkunft(a, 410000000, "30.00");
    einkunft(a, 412000000, "12.00");
    einkunft(b, 429000000, "5.00");
    einkunft(b, 430000000, "6.00");
    // Trade tax with hand-entered amounts of lines 21 and 23.
    haengeAn(g, g->Gef0043_Ptr, new Attrappe("Gef0043_"));
    var(a, "gef290_GewinnBerechnet[1]_GE", "11.00");
    var(a, "gef290_GewinnAbweichend[1]_GE", "99.00");
    flag(a, "gef290_manuellEingetragen[2]_GE", 1);
    var(a, "gef290_GewinnAbweichend[2]_GE", "22.00");
    var(a, "gef290_GewinnBerechnet[2]_GE", "88.00");
    flag(b, "gef290_manuellEingetragen[2]_GE", 1);
    flag(b, "gef290_manuellEingetragen[4]_GE", 1);
    var(b, "gef290_GewinnAbweichend[4]_GE", "44.00");

    FormularType form(8);
    g->Formular(form);
    const FE1_01* s = seite(form, FormSeitenArt::FE11, 1);
    ASSERT_NE(s, nullptr);
    for (const FE1Spalte* c : {&s->Beteiligtenspalte[0], &s->Beteiligtenverzeichnis[0]}) {
        EXPECT_EQ(c->kennzeichenSchluesselverteilung, 1);
        EXPECT_EQ(c->lfdGewinnNachSchluessel, eur("8000"));
        EXPECT_EQ(c->lfdGewinnAbweichend, eur("1000"));
        EXPECT_EQ(c->verguetungen, eur("3000"));
        EXPECT_EQ(c->kennzeichenErgaenzungsbilanzen, 1);
        EXPECT_EQ(c->ergaenzungsbilanzen, eur("-200"));
        EXPECT_EQ(c->kennzeichenSonderbetrieb, 1) << "one of the two amounts is enough";
        EXPECT_EQ(c->sonderbetriebSaldo, eur("-150"));
        EXPECT_EQ(c->gewStMessbetrag1, EuroType()) << "the controlled company holds nothing";
    }
    struct Soll {
        const char* verguetungen;
        const char* ergaenzung;
        const char* sonder;
        const char* nach;
        const char* abw;
        const char* teil;
        const char* steuerfrei;
        const char* organ;
        const char* gew1, *gew2, *gew3, *gew4;
    } const soll[] = {
        {"2000", "-200", "0", "4000", "1000", "42", "0", "0", "11", "22", "0", "0"},
        {"1000", "0", "-150", "4000", "0", "0", "5", "6", "0", "0", "0", "44"},
    };
    for (unsigned k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const Soll& w = soll[k - 1];
        for (const FE1Spalte* c : {&s->Beteiligtenspalte[k], &s->Beteiligtenverzeichnis[k]}) {
            EXPECT_EQ(c->verguetungen, eur(w.verguetungen));
            EXPECT_EQ(c->ergaenzungsbilanzen, eur(w.ergaenzung));
            EXPECT_EQ(c->sonderbetriebSaldo, eur(w.sonder));
            EXPECT_EQ(c->lfdGewinnNachSchluessel, eur(w.nach));
            EXPECT_EQ(c->lfdGewinnAbweichend, eur(w.abw));
            EXPECT_EQ(c->teileinkuenfteNachSchluessel, eur(w.teil));
            EXPECT_EQ(c->steuerfreiAusBeteiligungen, eur(w.steuerfrei));
            EXPECT_EQ(c->einkommenOrgangesellschaft, eur(w.organ));
            EXPECT_EQ(c->gewStMessbetrag1, eur(w.gew1));
            EXPECT_EQ(c->gewStTatsaechlich1, eur(w.gew2));
            EXPECT_EQ(c->gewStMessbetrag2, eur(w.gew3));
            EXPECT_EQ(c->gewStTatsaechlich2, eur(w.gew4));
        }
    }
    EXPECT_EQ(s->manuellZeilen, QStringLiteral("6, 21, 23")) << "each line once, sorted";
    EXPECT_FALSE(s->Beteiligtenspalte[0].hatZinsschranke);
}

TEST_F(FE1, DeviatingDistributionTablesAndTheirLines)
{
    Gef0004a_* a = neu(1);
    Gef0040_* g = gewinnKnoten(st, 400);
    auto* verteilung = new Gef0090_(4, 7, 1, 1);
    verteilung->gef90_Summe = eur("777.00");
    haengeAn(g, g->Gef0090_Ptr, verteilung);
    haengeAn(g, g->Gef0190_Ptr, new Attrappe("Gef0190_"));
    g->gef40_gewinn_nicht_nach_schluessel = eur("5");
    flag(a, "gef190_manuellEingetragen_GE", 1);
    var(a, "gef190_GewinnAbweichend_GE", "300.00");
    var(a, "gef190_GewinnBerechnet_GE", "100.00");
    einkunft(a, 406000000, "55.00");
    FormularType form(8);
    g->Formular(form);
    const FE1_01* s = seite(form, FormSeitenArt::FE11, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Beteiligtenspalte[0].lfdGewinnAbweichend, eur("777")) << "the table's sum";
    EXPECT_EQ(s->Beteiligtenspalte[1].lfdGewinnAbweichend, eur("300"));
    EXPECT_EQ(s->manuellZeilen, QString()) << "line 6 neither from the table nor from the partner";
}

TEST_F(FE1, ControlledCompanyLinesWhenAnyAmountIsThere)
{
    // Amounts that cancel out in a sum still put the lines on the form.
    struct Fall {
        const char* messbetrag1;
        const char* nachHEV;
        bool geschrieben;
    } const faelle[] = {{"500", "-500", true}, {"0", "0", false}, {"0", "-500", true}};
    neu(1);
    Gef0040_* g = gewinnKnoten(st, 400);
    auto* e43 = haengeAn(g, g->Gef0043_Ptr, new Attrappe("Gef0043_"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.messbetrag1) + "/" + f.nachHEV);
        e43->betrag("gef43_gewerbesteuermessbetrag1", f.messbetrag1).betrag("gef43_Organeinkommen_nach_HEV", f.nachHEV);
        FormularType form(8);
        g->Formular(form);
        const FE1_01* s = seite(form, FormSeitenArt::FE11, 1);
        ASSERT_NE(s, nullptr);
        for (const FE1Spalte* c : {&s->Beteiligtenspalte[0], &s->Beteiligtenverzeichnis[0]}) {
            EXPECT_EQ(c->gewStMessbetrag1, f.geschrieben ? eur(f.messbetrag1) : EuroType());
            EXPECT_EQ(c->organeinkommenTeileinkuenfte, f.geschrieben ? eur(f.nachHEV) : EuroType());
        }
    }
}

TEST_F(FE1, AgricultureTimeSharesAndNoTradeTaxLinesOneAndTwo)
{
    Gef0004a_* a = neu(1);
    Gef0040_* g = gewinnKnoten(st, 600);
    auto* t = haengeAn(g, g->Gef0122_Ptr, new Gef0122_(4, 7, 1, 1));
    t->Zeitanteil = 25.0;
    haengeAn(g, g->Gef0043_Ptr, new Attrappe("Gef0043_"));
    var(a, "gef122_Verguetung1_LF", "1000.00");
    var(a, "gef122_Verguetung_Anteil1_LF", "10.125");
    var(a, "gef122_Verguetung_Anteil2_LF", "20.004");
    for (const char* n : {"gef290_manuellEingetragen[1]_LF", "gef290_manuellEingetragen[3]_LF"})
        flag(a, n, 1);
    var(a, "gef290_GewinnAbweichend[1]_LF", "1.00");
    var(a, "gef290_GewinnAbweichend[3]_LF", "3.00");
    FormularType form(8);
    g->Formular(form);
    const FE1_01* s = seite(form, FormSeitenArt::FE1LF1, 1);
    ASSERT_NE(s, nullptr);
    const FE1Spalte& c = s->Beteiligtenspalte[1];
    EXPECT_EQ(c.verguetungen, eur("30.13")) << "the two shares, rounded to cents";
    EXPECT_EQ(c.gewStMessbetrag1, EuroType());
    EXPECT_EQ(c.gewStMessbetrag2, eur("3"));
    EXPECT_EQ(s->manuellZeilen, QStringLiteral("22"));
    t->Zeitanteil = 0.0;
    FormularType ohne(8);
    g->Formular(ohne);
    EXPECT_EQ(seite(ohne, FormSeitenArt::FE1LF1, 1)->Beteiligtenspalte[1].verguetungen, eur("1000"));
}

TEST_F(FE1, LineListGoesOntoTheNextPageOnlyWhenThatPageIsInUse)
{
    for (unsigned n = 1; n <= 5; ++n)
        neu(n);
    struct Art {
        int variante;
        FE1_01* (FormularType::*zugriff)(int, BesitzerType);
        FormSeitenArt seitenart;
    } const arten[] = {{400, &FormularType::FE11, FormSeitenArt::FE11},
                       {500, &FormularType::FE1FB1, FormSeitenArt::FE1FB1},
                       {600, &FormularType::FE1LF1, FormSeitenArt::FE1LF1}};
    for (const Art& a : arten) {
        SCOPED_TRACE(a.variante);
        Gef0040_* g = gewinnKnoten(st, a.variante);
        g->gef40_gewinn_nicht_nach_schluessel = eur("10");
        for (bool belegt : {false, true}) {
            FormularType form(8);
            if (belegt)
                (form.*(a.zugriff))(2, 3); // another writer's page after the run
            g->Formular(form);
            EXPECT_EQ(seite(form, a.seitenart, 1)->manuellZeilen, QStringLiteral("6"));
            const FE1_01* danach = seite(form, a.seitenart, 2);
            EXPECT_EQ(danach != nullptr, belegt) << "the end of the section fetches no page";
            if (danach) {
                EXPECT_EQ(danach->manuellZeilen, QStringLiteral("6"));
            }
        }
    }
}

TEST_F(FE1, AgriculturePageWithTheNodesOwnerWhenBothDeclarationsAreFiled)
{
    neu(1);
    Gef0040_* g = gewinnKnoten(st, 600);
    g->setBesitzer(1);
    st.PN(-1)->setBeideErklaerungenAbgabe(true);
    FormularType form(8);
    g->Formular(form);
    ASSERT_NE(form.findeSeite(FormSeitenArt::L1, 1, 1), nullptr);
    EXPECT_EQ(form.findeSeite(FormSeitenArt::L1, 1, 1)->quellDatenBase(), g);
    EXPECT_EQ(form.findeSeite(FormSeitenArt::L1, 1, 3), nullptr);
    EXPECT_NE(seite(form, FormSeitenArt::FE1LF1, 1), nullptr) << "the FE 1 pages stay the partnership's";
}

// A partner's line of a code that no item carries stays empty without an
// error, and a code of another kind reads the wrong figure: every code the
// kind's FE 1 and FE 2 pages read must be one its node publishes, and every
// code the node publishes has the kind's number (4 trade, 3 self-employment,
// 5 agriculture and forestry) and stands once in its tables.
TEST(Einkunftscodes, ProfitPagesReadOnlyCodesTheirNodePublishes)
{
    struct Art {
        int variante;
        unsigned kennzahl;
    };
    for (const Art a : {Art{400, 4}, Art{500, 3}, Art{600, 5}}) {
        SCOPED_TRACE(a.variante);
        const QVector<unsigned> veroeffentlicht = Gef0040_::postenKennziffern(a.variante);
        const QVector<unsigned> gelesen = Gef0040_::formularKennziffern(a.variante);
        ASSERT_FALSE(gelesen.isEmpty());
        for (unsigned c : veroeffentlicht)
            EXPECT_EQ(einkunftsartziffer(c), a.kennzahl) << c;
        for (int i = 0; i < veroeffentlicht.size(); ++i)
            EXPECT_EQ(veroeffentlicht.indexOf(veroeffentlicht.at(i)), i) << veroeffentlicht.at(i) << " twice";
        for (unsigned c : gelesen)
            EXPECT_TRUE(veroeffentlicht.contains(c)) << c << " is read but not published";
    }
    EXPECT_TRUE(Gef0040_::postenKennziffern(100).isEmpty());
    EXPECT_TRUE(Gef0040_::formularKennziffern(100).isEmpty());

    // The trade profit by the key is the item 405000000 on both sides.
    EXPECT_EQ(Einkunftscode::Gewerbe_LfdGewinnNachSchluessel, 405000000u);
    EXPECT_TRUE(Gef0040_::postenKennziffern(400).contains(405000000u));
    EXPECT_TRUE(Gef0040_::formularKennziffern(400).contains(405000000u));
}

// The supplement pages of the per-partner record lists: FE 5 (capital
// accounts), FEVM (§ 15a, § 15b) and FE 4 (§ 4 (4a)) on the shared page run:
// runs of 0 to 11 active partners with inactive ones between them, two lists
// one after the other, the partnership's column, the line of a deviating
// profit share, the kind marks, paths and the partners' values.

#include "formfall.h"
#include "testhilfe.h"

#include "form.h"
#include "gefsatzliste.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Satzseiten : public FormFall {
protected:
    /// `aktiv` active partners numbered 1, 2, …; after every second active
    /// one an inactive partner (numbered from 100) stands between them.
    /// Returns the number of all partners.
    int partner(int aktiv)
    {
        int alle = 0;
        for (int k = 1; k <= aktiv; ++k) {
            neu(unsigned(k));
            ++alle;
            if (k % 2 == 0) {
                neu(unsigned(100 + k), false);
                ++alle;
            }
        }
        return alle;
    }
    /// A partner's copy of a record value.
    static void kopie(Gef0004a_* b, const QString& name, const char* betrag)
    {
        b->addDynamic(name, DatenTyp::ofEuro(eur(betrag)));
    }
    template <class L>
    static std::unique_ptr<L> neueListe(int vari)
    {
        auto l = std::make_unique<L>(4, 7, 1, 1);
        l->vari = vari;
        return l;
    }
    template <class S>
    static const S* seite(const FormularType& f, FormSeitenArt art, int p)
    {
        return static_cast<const S*>(f.findeSeite(art, p, 3));
    }
    static GEF_02_Seitenzaehler& zaehler(FormularType& f) { return f.GEF2(3)->Seitenzaehler; }
};

struct Lauf {
    int aktiv;
    int seiten;
};
const Lauf kLaeufe[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {11, 3}};

} // namespace

// Partner k (from 0) of the run stands on page first + k / 5; FE 5 and FE 4
// in column k % 5 + 1 and directory entry k + 1 (0 is the partnership),
// FEVM in column k % 5 and entry k.
TEST_F(Satzseiten, RunsOfZeroToElevenPartnersWithInactiveOnesBetween)
{
    for (const Lauf& l : kLaeufe) {
        SCOPED_TRACE(l.aktiv);
        liste->Gef0004a_Arr->Reset(false);
        while (liste->Gef0004a_Arr->Dim() > 0)
            liste->Gef0004a_Arr->Del(liste->Gef0004a_Arr->Get(0), 1);
        const int alle = partner(l.aktiv);
        auto fe5 = neueListe<Gef0117_>(400);
        auto fevm = neueListe<Gef0127_>(400);
        auto fe4 = neueListe<Gef0137_>(400);
        fe5->summen[0].betrag = eur("1000");
        fe4->summen[0].betrag = eur("2000");

        FormularType form(8);
        // Earlier runs of the supplements end on page 2.
        zaehler(form).FE5 = zaehler(form).FEVM = zaehler(form).FE4 = 2;
        EXPECT_EQ(fe5->Formular(form), 0);
        EXPECT_EQ(fevm->Formular(form), 0);
        EXPECT_EQ(fe4->Formular(form), 0);

        const int ende = 2 + l.seiten;
        EXPECT_EQ(zaehler(form).FE5, ende);
        EXPECT_EQ(zaehler(form).FEVM, ende);
        EXPECT_EQ(zaehler(form).FE4, ende);
        EXPECT_EQ(seite<FEVM_01>(form, FormSeitenArt::FEVM1, ende + 1), nullptr) << "no page beyond the run";
        EXPECT_EQ(seite<FE4_01>(form, FormSeitenArt::FE41, ende + 1), nullptr);
        if (l.aktiv == 0) {
            // Without an active partner no supplement has a page, FE 5's
            // list of lines entered by hand included.
            EXPECT_EQ(seite<FE5_01>(form, FormSeitenArt::FE51, 3), nullptr);
            EXPECT_EQ(seite<FEVM_01>(form, FormSeitenArt::FEVM1, 3), nullptr);
            EXPECT_EQ(seite<FE4_01>(form, FormSeitenArt::FE41, 3), nullptr);
            continue;
        }
        const auto* e5 = seite<FE5_01>(form, FormSeitenArt::FE51, 3);
        const auto* ev = seite<FEVM_01>(form, FormSeitenArt::FEVM1, 3);
        const auto* e4 = seite<FE4_01>(form, FormSeitenArt::FE41, 3);
        ASSERT_TRUE(e5 && ev && e4);
        EXPECT_EQ(e5->anzahlBeteiligte, alle) << "inactive partners count";
        EXPECT_EQ(e4->anzahlBeteiligte, alle);
        EXPECT_EQ(e5->Beteiligtenspalte[0].entnahmenGesamthandbilanz, eur("1000"));
        EXPECT_EQ(e5->Beteiligtenverzeichnis[0].entnahmenGesamthandbilanz, eur("1000"));
        EXPECT_EQ(e4->Beteiligtenspalte[0].gewinneP4, eur("2000"));
        EXPECT_EQ(e4->Beteiligtenverzeichnis[0].gewinneP4, eur("2000"));
        for (int k = 0; k < l.aktiv; ++k) {
            SCOPED_TRACE(k);
            const unsigned nr = unsigned(k + 1);
            const int p = 3 + k / 5;
            const auto* s5 = seite<FE5_01>(form, FormSeitenArt::FE51, p);
            const auto* sv = seite<FEVM_01>(form, FormSeitenArt::FEVM1, p);
            const auto* s4 = seite<FE4_01>(form, FormSeitenArt::FE41, p);
            ASSERT_TRUE(s5 && sv && s4);
            EXPECT_EQ(s5->Beteiligtenspalte[unsigned(k % 5 + 1)].laufendeNummer, int(nr));
            EXPECT_EQ(s5->Beteiligtenspalte[unsigned(k % 5 + 1)].name, QStringLiteral("P%1").arg(nr));
            EXPECT_EQ(s4->Beteiligtenspalte[unsigned(k % 5 + 1)].laufendeNummer, nr);
            EXPECT_EQ(sv->Beteiligtenspalte[unsigned(k % 5)].laufendeNummer, nr);
            EXPECT_EQ(e5->Beteiligtenverzeichnis[unsigned(k + 1)].laufendeNummer, int(nr));
            EXPECT_EQ(e4->Beteiligtenverzeichnis[unsigned(k + 1)].laufendeNummer, nr);
            EXPECT_EQ(ev->Beteiligtenverzeichnis[unsigned(k)].laufendeNummer, nr);
            EXPECT_EQ(e5->Beteiligtenverzeichnis[unsigned(k + 1)].name, QString()) << "the directory has no names";
            // Head, marks and the source on every page of the run.
            EXPECT_EQ(s5->seitennummer, QString::number(p));
            EXPECT_EQ(sv->seitennummer, QString::number(p));
            EXPECT_EQ(s4->seitennummer, QString::number(p));
            EXPECT_TRUE(s5->istGewerbebetrieb && sv->istGewerbebetrieb && s4->istGewerbebetrieb);
            EXPECT_FALSE(s5->istVermietungUndVerpachtung || sv->istSelbstaendigeArbeit || s4->istLandUndForstwirtschaft);
            EXPECT_EQ(s5->quellDatenBase(), fe5.get());
            EXPECT_EQ(sv->anzahlBeteiligte, alle) << "FEVM counts on every page";
            if (p > 3) {
                EXPECT_EQ(s5->anzahlBeteiligte, 0) << "FE 5 counts on the first page only";
                EXPECT_TRUE(s5->Beteiligtenspalte[0].entnahmenGesamthandbilanz.isZero());
                EXPECT_TRUE(s4->Beteiligtenspalte[0].gewinneP4.isZero()) << "totals on the first page only";
            }
        }
        // The source paths: FE 5 on every page, FEVM and FE 4 on the first.
        EXPECT_EQ(e5->quellPfad(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0117_"));
        EXPECT_EQ(ev->quellPfad(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0127_"));
        EXPECT_EQ(e4->quellPfad(), QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0137_"));
        if (l.seiten > 1) {
            EXPECT_EQ(seite<FE5_01>(form, FormSeitenArt::FE51, 4)->quellPfad(), e5->quellPfad());
            EXPECT_EQ(seite<FE4_01>(form, FormSeitenArt::FE41, 4)->quellPfad(), QString());
        }
    }
    EXPECT_EQ(capture.logged(), 0);
}

// Two lists one after the other: the trade list's three partners fill
// page 1, the agriculture list continues on page 2 with its own totals and
// directory; a company stands under its company name.
TEST_F(Satzseiten, TwoListsInSequenceContinueTheCounter)
{
    partner(3);
    Gef0004a_* firma = liste->beteiligter(1);
    firma->gef4a_Anrede = QStringLiteral("Firma");
    firma->gef4a_Titel = QStringLiteral("Holz GmbH");
    auto handel = neueListe<Gef0137_>(400);
    auto lf = neueListe<Gef0137_>(600);
    handel->summen[1].betrag = eur("11");
    lf->summen[1].betrag = eur("22");
    kopie(liste->beteiligter(0), QStringLiteral("gef137a_GewinneVeraeusserung_GE"), "5");
    kopie(liste->beteiligter(0), QStringLiteral("gef137a_GewinneVeraeusserung_LF"), "6");

    FormularType form(8);
    handel->Formular(form);
    lf->Formular(form);
    EXPECT_EQ(zaehler(form).FE4, 2);
    const auto* s1 = seite<FE4_01>(form, FormSeitenArt::FE41, 1);
    const auto* s2 = seite<FE4_01>(form, FormSeitenArt::FE41, 2);
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->Beteiligtenspalte[0].gewinneVeraeusserung, eur("11"));
    EXPECT_EQ(s2->Beteiligtenspalte[0].gewinneVeraeusserung, eur("22"));
    EXPECT_EQ(s1->Beteiligtenspalte[1].gewinneVeraeusserung, eur("5"));
    EXPECT_EQ(s2->Beteiligtenspalte[1].gewinneVeraeusserung, eur("6"));
    EXPECT_EQ(s2->Beteiligtenverzeichnis[1].gewinneVeraeusserung, eur("6"));
    EXPECT_EQ(s2->Beteiligtenverzeichnis[3].laufendeNummer, 3u);
    EXPECT_EQ(s1->Beteiligtenspalte[2].name, QStringLiteral("Holz GmbH"));
    EXPECT_TRUE(s1->istGewerbebetrieb);
    EXPECT_TRUE(s2->istLandUndForstwirtschaft);
    EXPECT_FALSE(s2->istGewerbebetrieb);
}

// The deviating profit share (amount 13, form line 17): two partners with
// one give "17" on every page of the run, none gives an empty text.
TEST_F(Satzseiten, FE5NotesTheLineOfADeviatingProfitShareOnEveryPage)
{
    partner(7);
    const QString abweichend = QStringLiteral("gef117a_GewinnAbweichendVomSchluessel_GE");
    kopie(liste->beteiligter(0), abweichend, "100");
    kopie(liste->beteiligter(9), abweichend, "-100"); // the seventh active partner
    ASSERT_EQ(liste->beteiligter(9)->gef4a_laufendeNummer, 7u);
    auto ka = neueListe<Gef0117_>(400);
    FormularType form(8);
    ka->Formular(form);
    const auto* s1 = seite<FE5_01>(form, FormSeitenArt::FE51, 1);
    const auto* s2 = seite<FE5_01>(form, FormSeitenArt::FE51, 2);
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->zeilenreferenz, QStringLiteral("17"));
    EXPECT_EQ(s2->zeilenreferenz, QStringLiteral("17"));
    EXPECT_EQ(s2->Beteiligtenspalte[2].gewinnAbweichendVomSchluessel, eur("-100"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[7].gewinnAbweichendVomSchluessel, eur("-100"));

    auto ohne = neueListe<Gef0117_>(500);
    ohne->Formular(form);
    const auto* s3 = seite<FE5_01>(form, FormSeitenArt::FE51, 3);
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->zeilenreferenz, QString()) << "the other kind's values are not read";
    EXPECT_TRUE(s3->istSelbstaendigeArbeit);
}

// The letting income's lists mark the letting box and read the "_VV"
// copies; its FEVM pages name the list's path, its FE 5 pages none. FEVM
// writes percentages and day counts as the partners carry them, and FE 4's
// kind of subsequent taxation of the partnership is the profit form's.
TEST_F(Satzseiten, LettingIncomeValuesOfEveryKindAndTheProfitFormsKindOfSubsequentTaxation)
{
    partner(1);
    Gef0004a_* b = liste->beteiligter(0);
    kopie(b, QStringLiteral("gef127a_VerlustP15a_VV"), "-750.25");
    b->addDynamic(QStringLiteral("gef127a_WegfallProzent_VV"), DatenTyp::ofDouble(33.5));
    b->addDynamic(QStringLiteral("gef127a_AnzahlTageLfdWJ_VV"), DatenTyp::ofInt(181));
    kopie(b, QStringLiteral("gef117a_EinlagenSonderbilanz_VV"), "9");
    auto vm = neueListe<Gef0127_>(100);
    auto ka = neueListe<Gef0117_>(100);
    FormularType form(8);
    vm->Formular(form);
    ka->Formular(form);
    const auto* v = seite<FEVM_01>(form, FormSeitenArt::FEVM1, 1);
    const auto* k = seite<FE5_01>(form, FormSeitenArt::FE51, 1);
    ASSERT_TRUE(v && k);
    EXPECT_TRUE(v->istVermietungUndVerpachtung);
    EXPECT_FALSE(v->istGewerbebetrieb);
    EXPECT_EQ(v->quellPfad(), QStringLiteral("Gef_[M]\\Gef0019_\\Gef0127_"));
    EXPECT_EQ(v->Beteiligtenspalte[0].verlustP15a, eur("-750.25"));
    EXPECT_DOUBLE_EQ(v->Beteiligtenspalte[0].wegfallProzent, 33.5);
    EXPECT_EQ(v->Beteiligtenspalte[0].anzahlTageLfdWJ, 181);
    EXPECT_EQ(v->Beteiligtenverzeichnis[0].anzahlTageLfdWJ, 181);
    EXPECT_TRUE(k->istVermietungUndVerpachtung);
    EXPECT_EQ(k->quellPfad(), QString());
    EXPECT_EQ(k->Beteiligtenspalte[1].einlagenSonderbilanz, eur("9"));

    // FE 4 under a profit form.
    Gef0040_* knoten = gewinnKnoten(st, 500);
    knoten->gef40_NachversteurungsArt = 2;
    auto* fe4 = dynamic_cast<Gef0137_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[2](500)\\Gef0137_"), true));
    ASSERT_NE(fe4, nullptr);
    fe4->initForNaviTree();
    fe4->summen[5].ganz = 9; // not a total of the records
    b->addDynamic(QStringLiteral("gef137a_NachversteurungsArt_FB"), DatenTyp::ofInt(1));
    fe4->Formular(form);
    const auto* s4 = seite<FE4_01>(form, FormSeitenArt::FE41, 1);
    ASSERT_NE(s4, nullptr);
    EXPECT_EQ(s4->Beteiligtenspalte[0].nachversteuerungsArt, 2);
    EXPECT_EQ(s4->Beteiligtenverzeichnis[0].nachversteuerungsArt, 2);
    EXPECT_EQ(s4->Beteiligtenspalte[1].nachversteuerungsArt, 1);
    EXPECT_TRUE(s4->istSelbstaendigeArbeit);
    EXPECT_EQ(s4->quellPfad(), QStringLiteral("Gef_[M]\\Gef0040_[2](500)\\Gef0137_"));
}

// A run longer than the directory: FE 5 has places for the partnership and
// 998 partners, FEVM for 999 partners. The partners beyond get their column
// but no directory entry (logged once), and entry 0 keeps what it holds.
TEST_F(Satzseiten, PartnersBeyondTheDirectoryTakeNoEntry)
{
    for (unsigned n = 1; n <= 1000; ++n)
        neu(n);
    kopie(liste->beteiligter(999), QStringLiteral("gef117a_EinlagenSonderbilanz_GE"), "3");
    auto ka = neueListe<Gef0117_>(400);
    ka->summen[5].betrag = eur("999");
    auto vm = neueListe<Gef0127_>(400);
    FormularType form(8);
    ka->Formular(form);
    vm->Formular(form);
    const auto* s5 = seite<FE5_01>(form, FormSeitenArt::FE51, 1);
    const auto* sv = seite<FEVM_01>(form, FormSeitenArt::FEVM1, 1);
    ASSERT_TRUE(s5 && sv);
    EXPECT_EQ(s5->Beteiligtenverzeichnis[0].einlagenSonderbilanz, eur("999"));
    EXPECT_EQ(s5->Beteiligtenverzeichnis[998].laufendeNummer, 998);
    EXPECT_EQ(sv->Beteiligtenverzeichnis[998].laufendeNummer, 999u);
    EXPECT_EQ(sv->Beteiligtenverzeichnis[0].laufendeNummer, 1u) << "the first partner keeps entry 0";
    // Partner 1000 stands in column 5 of page 200 (FE 5) and column 4 of page 200 (FEVM).
    EXPECT_EQ(seite<FE5_01>(form, FormSeitenArt::FE51, 200)->Beteiligtenspalte[5].einlagenSonderbilanz, eur("3"));
    EXPECT_EQ(seite<FEVM_01>(form, FormSeitenArt::FEVM1, 200)->Beteiligtenspalte[4].laufendeNummer, 1000u);
    EXPECT_EQ(AssertLog::count(QStringLiteral("false && \"Arraygrenze überschritten!\"")), 2)
        << "once for each run";
    // The first pages say how many partners their directories lack and
    // where those partners' columns stand.
    EXPECT_EQ(s5->verzeichnisueberlauf().anzahl, 2);
    EXPECT_EQ(s5->verzeichnisueberlauf().vonSeite, 200);
    EXPECT_EQ(s5->verzeichnisueberlauf().bisSeite, 200);
    EXPECT_EQ(sv->verzeichnisueberlauf().anzahl, 1);
    EXPECT_EQ(seite<FE5_01>(form, FormSeitenArt::FE51, 2)->verzeichnisueberlauf().anzahl, 0);
    EXPECT_EQ(zaehler(form).FE5, 200);
}

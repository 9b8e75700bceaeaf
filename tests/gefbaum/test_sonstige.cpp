// Pensions and permanent burdens, other income, creditable taxes and the
// donations: the pension entry's computation and its table's life, the
// list's totals, summary and conversion, the creditable-tax sums and items,
// the donation tables under the empty key and their conversion, the
// EST1D_02 donations, and the page runs of FE 2, FE 3 and FE-KAP with the
// partnership's column.

#include "formfall.h"
#include "testhilfe.h"

#include "archive.h"
#include "form.h"
#include "gef0005.h"
#include "gef0006.h"
#include "gef0006eu.h"
#include "gef0071.h"
#include "gefsa04.h"
#include "gefsa04a.h"
#include "gefverteilung.h"
#include "hoststub.h"
#include "kindaufbau.h"
#include "registry.h"
#include "store.h"
#include "varread.h"

#include <gtest/gtest.h>

namespace {

class Sonstige : public FormFall {
protected:
    /// A partner with its quota.
    Gef0004a_* partner(unsigned nummer, double anteil, bool aktiv = true)
    {
        Gef0004a_* b = neu(nummer, aktiv);
        b->Berechneter_Anteil = anteil;
        return b;
    }
    template <class T>
    T* kind(DatenBase** link, const char* klasse)
    {
        return dynamic_cast<T*>(holeOderErzeuge(wurzel, link, QString::fromLatin1(klasse)));
    }
    GefSa04_* renten() { return kind<GefSa04_>(&wurzel->GefSa04_Ptr, "GefSa04_"); }
    GefSa04a_* eintrag(GefSa04_* l, int art, const char* zahlungen, double ertragsanteil = 0.0)
    {
        auto* e = dynamic_cast<GefSa04a_*>(l->GefSa04a_Arr->appendNew());
        e->gefsa4a_Art = art;
        e->gefsa4a_Zahlungen = eur(zahlungen);
        e->gefsa4a_Ertragsanteil = ertragsanteil;
        return e;
    }
    static Gef0391_* tabelle(GefSa04a_* e) { return dynamic_cast<Gef0391_*>(e->Gef0391_Ptr); }
    static EuroType wert(Gef0004a_* b, const QString& name) { return getVarEuro(b, name); }
};

} // namespace

// ---- the pension entry ----------------------------------------------------------

TEST_F(Sonstige, PensionEntryComputesItsDeductibleAmount)
{
    struct Fall {
        int art;
        const char* zahlungen;
        double ertragsanteil;
        const char* ansetzbar, *renten, *lasten;
        double ertragsanteilDanach;
        bool geleert;
    };
    // Pension: payments × share ÷ 100, rounded down to euros (10,000 × 18 %
    // = 1,800; 1,234 × 18 % = 222.12 → 222). Permanent burden: the whole
    // payments, the share set to 0. No kind (0, or 3 of old data): legal
    // ground, date and amounts go.
    const Fall faelle[] = {
        {1, "10000.00", 18.0, "1800.00", "1800.00", "0.00", 18.0, false},
        {1, "1234.00", 18.0, "222.00", "222.00", "0.00", 18.0, false},
        {2, "500.00", 18.0, "500.00", "0.00", "500.00", 0.0, false},
        {0, "500.00", 18.0, "0.00", "0.00", "0.00", 0.0, true},
        {3, "500.00", 18.0, "0.00", "0.00", "0.00", 0.0, true},
    };
    GefSa04_* l = renten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        GefSa04a_* e = eintrag(l, f.art, f.zahlungen, f.ertragsanteil);
        e->gefsa4a_ArtString = QStringLiteral("Text");
        e->gefsa4a_Rechtsgrund = QStringLiteral("Kaufvertrag");
        e->gefsa4a_Vertragsdatum = DateHelper::fromDMYtoDate(1, 3, 2010);
        EXPECT_EQ(e->Rechnung(), 0);
        EXPECT_EQ(e->gefsa4a_Ansetzbar, eur(f.ansetzbar));
        EXPECT_EQ(e->gefsa4a_Renten, eur(f.renten));
        EXPECT_EQ(e->gefsa4a_DauerndeLasten, eur(f.lasten));
        EXPECT_EQ(e->gefsa4a_Ertragsanteil, f.ertragsanteilDanach);
        EXPECT_EQ(e->gefsa4a_Rechtsgrund.isEmpty(), f.geleert);
        EXPECT_EQ(e->gefsa4a_Vertragsdatum.isValid(), !f.geleert);
        EXPECT_EQ(e->gefsa4a_Zahlungen.isZero(), f.geleert);
        // The kind and its text stay.
        EXPECT_EQ(e->gefsa4a_Art, f.art);
        EXPECT_EQ(e->gefsa4a_ArtString, QStringLiteral("Text"));
        // Without a variant the list handed it out.
        EXPECT_EQ(e->vari, 1100u);
    }
}

TEST_F(Sonstige, PensionTableIsCreatedResetAndRemovedWithTheAmount)
{
    Gef0004a_* p1 = partner(1, 0.5);
    Gef0004a_* p2 = partner(2, 0.5);
    GefSa04a_* e = eintrag(renten(), 2, "0.00");
    const QString key = e->getLbText();
    EXPECT_EQ(key, QStringLiteral("LB(%1)").arg(e->getUniqueLb()));
    const QString berechnet = QStringLiteral("gef391_GewinnBerechnet[1]_") + key;

    // From 0 to 1,000: the table is created, numbered 1101 and set up; the
    // partners take their halves over.
    e->gefsa4a_Zahlungen = eur("1000.00");
    e->postEditDB(QStringLiteral("gefsa4a_Zahlungen"), 104);
    Gef0391_* t = tabelle(e);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->vari, 1101);
    EXPECT_EQ(t->GetVariante(), 1);
    EXPECT_EQ(t->property("DialogIsManuell").toInt(), 1);
    EXPECT_EQ(t->editingStatus(), 5);
    EXPECT_EQ(t->Verteilungsbetrag, eur("1000.00"));
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 2);
    EXPECT_EQ(wert(p1, berechnet), eur("500.00"));
    EXPECT_EQ(wert(p2, berechnet), eur("500.00"));

    // A manual amount for partner 1 (700): the rest goes to partner 2.
    t->tabellenDaten.data(0, 3).setInt(1);
    t->tabellenDaten.data(0, 4).setEuro(eur("700.00"));
    t->Rechnung();
    t->requestTableEntrys(1);
    EXPECT_EQ(t->geaendert, 1);
    EXPECT_EQ(wert(p2, berechnet), eur("300.00"));

    // Editing the legal ground changes nothing in the table.
    e->gefsa4a_Rechtsgrund = QStringLiteral("Übergabevertrag");
    e->postEditDB(QStringLiteral("gefsa4a_Rechtsgrund"), 0);
    EXPECT_EQ(t->geaendert, 1);

    // Any change of the payments discards the manual amount: 1,200 by halves.
    e->gefsa4a_Zahlungen = eur("1200.00");
    e->postEditDB(QStringLiteral("gefsa4a_Zahlungen"), 104);
    ASSERT_EQ(tabelle(e), t);
    EXPECT_EQ(t->geaendert, 0);
    EXPECT_EQ(t->tabellenDaten.data(0, 3).toInt(), 0);
    EXPECT_EQ(wert(p1, berechnet), eur("600.00"));
    EXPECT_EQ(wert(p1, QStringLiteral("gef391_manuellEingetragen[1]_") + key), EuroType());

    // ClearAll resets the table before the host clears the entry.
    t->tabellenDaten.data(1, 3).setInt(1);
    t->Rechnung();
    e->ClearAll(0);
    EXPECT_EQ(t->tabellenDaten.data(1, 3).toInt(), 0);

    // Back to 0: the table goes.
    e->gefsa4a_Art = 2;
    e->gefsa4a_Zahlungen = EuroType();
    e->postEditDB(QStringLiteral("gefsa4a_Zahlungen"), 104);
    EXPECT_EQ(e->Gef0391_Ptr, nullptr);
}

TEST_F(Sonstige, PensionListTotalsSummaryAndOldKinds)
{
    GefSa04_* l = renten();
    l->Get_U();
    l->Rechnung();
    EXPECT_EQ(l->gefsa4_Renten, EuroType());
    EXPECT_EQ(l->gefsa4_DauerndeLasten, EuroType());
    // The summary shows a row per total that is not 0, evaluated by the host.
    EXPECT_EQ(l->sum_text, GefSa04_::summenText());
    EXPECT_TRUE(l->sum_text.startsWith(QStringLiteral("<![CDATA[<table width=\"100%\"")));
    EXPECT_TRUE(l->sum_text.contains(
        QStringLiteral("$IF(get(Gef_[M]\\GefSa04_\\gefsa4_DauerndeLasten)!=0;<tr><td>Dauernde Lasten:</td>")));

    // 1,000 × 27 % = 270 pension; 500 burden; a null place is skipped.
    eintrag(l, 1, "1000.00", 27.0)->Rechnung();
    eintrag(l, 2, "500.00")->Rechnung();
    l->GefSa04a_Arr->append(nullptr);
    l->Set_U();
    l->Get_U();
    EXPECT_EQ(l->gefsa4_Renten, eur("270.00"));
    EXPECT_EQ(l->gefsa4_DauerndeLasten, eur("500.00"));

    // Data older than 57084 lose the entries of kind 3, also two in a row;
    // data of 57084 keep all four.
    for (unsigned long version : {57083ul, 57084ul}) {
        SCOPED_TRACE(version);
        auto* neueListe = new GefSa04_(4, 7, 1, 1);
        neueListe->Creat();
        for (int art : {1, 3, 3, 2})
            eintrag(neueListe, art, "0.00");
        neueListe->setLoadedDatenVersion(version);
        RS_Archive ar(version);
        neueListe->ioUpdate(version, ar, wurzel);
        QList<int> arten;
        for (int i = 0; i < neueListe->GefSa04a_Arr->Dim(); ++i)
            arten << dynamic_cast<GefSa04a_*>(neueListe->GefSa04a_Arr->Get(i))->gefsa4a_Art;
        EXPECT_EQ(arten, version < 57084 ? QList<int>({1, 2}) : QList<int>({1, 3, 3, 2}));
        delete neueListe;
    }
}

TEST_F(Sonstige, OldPermanentBurdenGetsItsTableOnLoad)
{
    partner(1, 0.5);
    partner(2, 0.5);
    struct Fall {
        unsigned long version;
        int gesellschaftsform;
        bool tabelle;
    };
    const Fall faelle[] = {{57336, 120, true}, {57336, 121, false}, {57337, 120, false}};
    GefSa04_* l = renten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version * 1000 + f.gesellschaftsform);
        allg->gef1_Gesellschaftsform = f.gesellschaftsform;
        GefSa04a_* e = eintrag(l, 2, "500.00");
        e->gefsa4a_Ansetzbar = eur("500.00");
        e->gefsa4a_DauerndeLasten = eur("500.00");
        e->setLoadedDatenVersion(f.version);
        RS_Archive ar(f.version);
        e->ioUpdate(f.version, ar, l);
        ASSERT_EQ(tabelle(e) != nullptr, f.tabelle);
        if (!f.tabelle)
            continue;
        EXPECT_EQ(tabelle(e)->Verteilungsbetrag, eur("500.00"));
        EXPECT_EQ(tabelle(e)->editingStatus(), 3);
        EXPECT_EQ(tabelle(e)->vari, 1101);
        // Rows laid; the partners take the values over after loading.
        EXPECT_EQ(tabelle(e)->tabellenDaten.getNumRows(), 2);
        EXPECT_EQ(tabelle(e)->tabellenDaten.data(0, 2).toEuro(), eur("250.00"));
    }
}

// ---- creditable taxes -------------------------------------------------------------

TEST_F(Sonstige, CreditableTaxesSumTheTableAndPublishFlag33)
{
    auto* f = kind<Gef0005_>(&wurzel->Gef0005_Ptr, "Gef0005_");
    ASSERT_EQ(f->gef5_tabellenDaten.columnTypes(), QStringLiteral("eeeeS"));
    EXPECT_EQ(f->gef5_tabellenDaten.sumDefinition(QStringLiteral("eeee")), QStringLiteral("(1:1)(2:2)(3:3)(4:4)"));
    EXPECT_EQ(f->gef5_tabellenDaten.formatFlags(0), 0x620000u);
    auto codes = [f] {
        QList<QPair<unsigned, int>> c;
        for (const Einkunft* e : *f->einkuenfte)
            c.append({e->id, e->flag});
        return c;
    };
    // All amounts 0: no item.
    f->Rechnung();
    f->updateEinkuenfte();
    EXPECT_TRUE(f->einkuenfte->isEmpty());

    // Rows 100 and 50 of capital-income tax and 10 further: 150, credited 160.
    f->gef5_tabellenDaten.appendZeilen(1);
    f->gef5_tabellenDaten.data(0, 0).setEuro(eur("100.00"));
    f->gef5_tabellenDaten.data(1, 0).setEuro(eur("50.00"));
    f->gef5_tabellenDaten.data(1, 2).setEuro(eur("7.00"));
    f->gef5_Kapi = eur("10.00");
    f->Rechnung();
    f->updateEinkuenfte();
    EXPECT_EQ(f->gef5_Kapitalertragsteuer, eur("150.00"));
    EXPECT_EQ(f->gef5_anrechenbar[1], eur("160.00"));
    EXPECT_EQ(f->gef5_auslQSteuerZiv, eur("7.00"));
    EXPECT_EQ(f->gef5_anrechenbar[4], eur("7.00"));
    EXPECT_EQ(codes(), (QList<QPair<unsigned, int>>{{810000000u, 33}, {830000000u, 33}, {800000000u, 1}}));
    EXPECT_EQ(f->einkuenfte->first()->betrag, eur("160.00"));

    // Only a further solidarity surcharge: 815000000 and the total line.
    f->Clear(0);
    f->gef5_Soli = eur("5.50");
    f->Rechnung();
    f->updateEinkuenfte();
    EXPECT_EQ(codes(), (QList<QPair<unsigned, int>>{{815000000u, 33}, {800000000u, 1}}));
}

// ---- other income --------------------------------------------------------------------

TEST_F(Sonstige, OtherIncomeTakesTheHostTotalsAndPublishesThem)
{
    auto* f = kind<Gef0071_>(&wurzel->Gef0071_Ptr, "Gef0071_");
    auto codes = [f] {
        QList<unsigned> c;
        for (const Einkunft* e : *f->einkuenfte)
            c.append(e->id);
        return c;
    };
    // Both zero: no item, not even the total line.
    f->Get_U();
    f->updateEinkuenfte();
    EXPECT_TRUE(f->einkuenfte->isEmpty());
    // Only other services.
    auto* le = dynamic_cast<HostStub*>(holeOderErzeuge(f, &f->Le0001_Ptr, QStringLiteral("Le0001_")));
    ASSERT_NE(le, nullptr);
    le->setAmount(QStringLiteral("le1_Ergebnis"), eur("750.00"));
    f->gef71_privateVeraeusserungsgewinne = eur("99.00"); // taken anew: no child, 0
    f->Get_U();
    f->updateEinkuenfte();
    EXPECT_EQ(f->gef71_privateVeraeusserungsgewinne, EuroType());
    EXPECT_EQ(codes(), (QList<unsigned>{720000000u, 700000000u}));
    EXPECT_EQ(f->einkuenfte->last()->flag, 1);
    // The first of the private sales form's two results.
    auto* spe = dynamic_cast<HostStub*>(holeOderErzeuge(f, &f->Spe0000_Ptr, QStringLiteral("Spe0000_")));
    spe->setAmount(QStringLiteral("spe0_Ergebnis[0]"), eur("1200.00"));
    spe->setAmount(QStringLiteral("spe0_Ergebnis[1]"), eur("5.00"));
    f->Get_U();
    f->updateEinkuenfte();
    EXPECT_EQ(f->gef71_privateVeraeusserungsgewinne, eur("1200.00"));
    EXPECT_EQ(codes(), (QList<unsigned>{706000000u, 720000000u, 700000000u}));
}

// ---- donations ---------------------------------------------------------------------

TEST_F(Sonstige, DonationTablesUseTheEmptyKey)
{
    Gef0004a_* p1 = partner(1, 0.75);
    Gef0004a_* p2 = partner(2, 0.25);
    auto* f = kind<Gef0006_>(&wurzel->Gef0006_Ptr, "Gef0006_");
    rs_callDatenBaseBuildProc(QStringLiteral("Gef0690_"), f, &f->Gef0690_Ptr[3], 0, 3, true);
    rs_callDatenBaseBuildProc(QStringLiteral("Gef0690_"), f, &f->Gef0690_Ptr[8], 0, 3, true);
    auto* t = dynamic_cast<Gef0690_*>(f->Gef0690_Ptr[3]);
    ASSERT_NE(t, nullptr);
    f->Set_U();
    EXPECT_EQ(t->vari, 1204);
    EXPECT_EQ(dynamic_cast<Gef0690_*>(f->Gef0690_Ptr[8])->vari, 1208);
    t->Verteilungsbetrag = eur("400.00");
    t->initAfterOpen();
    t->Rechnung();
    t->requestTableEntrys(1);
    // The partners keep the values under the bare column names of table 4.
    EXPECT_EQ(wert(p1, QStringLiteral("gef690_GewinnBerechnet[4]")), eur("300.00"));
    EXPECT_EQ(wert(p2, QStringLiteral("gef690_GewinnBerechnet[4]")), eur("100.00"));
    // The form takes its amounts back; a missing table leaves its amount.
    f->gef6_politParteien = eur("12.00");
    f->Get_U();
    EXPECT_EQ(f->gef6_unabhWaehlervereine, eur("400.00"));
    EXPECT_EQ(f->gef6_politParteien, eur("12.00"));
    // A request code outside the seven lays nothing and is logged.
    AssertLog::clear();
    f->getVerteilungsSpalten(187, 1);
    EXPECT_EQ(AssertLog::count(QStringLiteral("was > GEF_VERTEILUNG_START && was < GEF_VERTEILUNG_ENDE")), 1);
    // Reset: rows laid anew, the partners drop the values.
    f->ClearAll(0);
    EXPECT_EQ(p1->getVar(QStringLiteral("gef690_GewinnBerechnet[4]")), nullptr);
}

TEST_F(Sonstige, OldDonationsBecomeItemisedEntriesOfTheirTables)
{
    partner(1, 0.5);
    partner(2, 0.5);
    auto* f = kind<Gef0006_>(&wurzel->Gef0006_Ptr, "Gef0006_");
    // Without old amounts and without the participations' form nothing is
    // built.
    f->setLoadedDatenVersion(57082);
    RS_Archive ar(57082);
    f->ioUpdate(57082, ar, wurzel);
    for (DatenBase* t : f->Gef0690_Ptr)
        EXPECT_EQ(t, nullptr);

    // An old amount for political parties: table 2 (variant 3 at its link),
    // one itemised entry, rows laid and computed.
    f->gef6_politParteien = eur("80.00");
    f->ioUpdate(57082, ar, wurzel);
    auto* t = dynamic_cast<Gef0690_*>(f->Gef0690_Ptr[2]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetVariante(), 3);
    EXPECT_EQ(t->vari, 1203);
    EXPECT_EQ(t->property("DialogIsManuell").toInt(), 1);
    EXPECT_EQ(t->Verteilungsbetrag, eur("80.00"));
    ASSERT_EQ(t->Verteilungsbetrag.entriesSE().size(), 1);
    EXPECT_EQ(t->Verteilungsbetrag.entriesSE().first().text, QStringLiteral("Zuwendungen an politische Parteien"));
    EXPECT_EQ(t->tabellenDaten.getNumRows(), 2);
    EXPECT_EQ(t->tabellenDaten.data(1, 2).toEuro(), eur("40.00"));
    for (int k : {0, 1, 3, 4, 5, 6})
        EXPECT_EQ(f->Gef0690_Ptr[unsigned(k)], nullptr) << k;

    // Data of 57083 are left alone.
    auto* neu = new Gef0006_(4, 7, 1, 1);
    neu->gef6_Vermoegensstock = eur("10.00");
    neu->setLoadedDatenVersion(57083);
    RS_Archive ar2(57083);
    neu->ioUpdate(57083, ar2, wurzel);
    EXPECT_EQ(neu->Gef0690_Ptr[4], nullptr);
    delete neu;
}

TEST_F(Sonstige, EST1DDonationsComeFromTheHostFormsAndGoToTheirBlock)
{
    auto* f = kind<Gef0006EU_>(&wurzel->Gef0006EU_Ptr, "Gef0006EU_");
    auto* sa = dynamic_cast<HostStub*>(holeOderErzeuge(f, &f->Sa0016_Ptr[3], QStringLiteral("Sa0016_")));
    ASSERT_NE(sa, nullptr);
    sa->setAmount(QStringLiteral("sa16_Betrag"), eur("100.00"));
    sa->setAmount(QStringLiteral("sa16_BetragWeitere"), eur("20.50"));
    sa->setAmount(QStringLiteral("sa16_Uebermittelt"), eur("100.00"));
    f->gef6EU_politParteien = eur("9.00");
    f->gef6EU_VermoegensstockDavonEUAusland = eur("30.00");
    f->gef6EU_SummegesUE = eur("250000.00");
    f->Get_U();
    // No form for political parties: both its amounts 0, whatever they held.
    EXPECT_EQ(f->gef6EU_politParteien, EuroType());
    EXPECT_EQ(f->gef6EU_Vermoegensstock, eur("120.50"));
    EXPECT_EQ(f->gef6EU_VermoegensstockUebermittelt, eur("100.00"));
    EXPECT_EQ(f->gef6EU_VermoegensstockDavonEUAusland, eur("30.00"));

    // Flag 8 alone writes nothing.
    {
        FormularType form(FormularType::kAusfuellen);
        EXPECT_EQ(f->Formular(form), 1);
        EXPECT_EQ(form.findeSeite(FormSeitenArt::EST1D2, 1, 3), nullptr);
    }
    FormularType form(FormularType::kEST1D);
    EXPECT_EQ(f->Formular(form), 1);
    EST1D_02* s = form.EST1D2(3);
    EXPECT_EQ(s->Vermoegensstock, eur("120.50"));
    EXPECT_EQ(s->VermoegensstockDavonEUAusland, eur("30.00"));
    EXPECT_EQ(s->SummegesUE, eur("250000.00"));
    EXPECT_EQ(s->VermoegensstockUebermittelt, eur("100.00"));
    EXPECT_EQ(s->quellDatenBase(), f);

    // Data of 57593: the stored kind totals go, the EU parts stay; the next
    // update fills them again. Two objects differing in links only are equal.
    Gef0006EU_ alt(4, 7, 1, 1);
    alt.gef6EU_Vermoegensstock = eur("77.00");
    alt.gef6EU_VermoegensstockDavonEUAusland = eur("30.00");
    alt.setLoadedDatenVersion(57593);
    RS_Archive ar(57593);
    alt.ioUpdate(57593, ar, wurzel);
    EXPECT_EQ(alt.gef6EU_Vermoegensstock, EuroType());
    EXPECT_EQ(alt.gef6EU_VermoegensstockDavonEUAusland, eur("30.00"));
    Gef0006EU_ gleich(4, 7, 1, 1);
    gleich.gef6EU_VermoegensstockDavonEUAusland = eur("30.00");
    gleich.Sa0016_Ptr[0] = sa;
    EXPECT_TRUE(alt.IstGleich(&gleich));
    gleich.Sa0016_Ptr[0] = nullptr;
}

// ---- the page runs -------------------------------------------------------------------

TEST_F(Sonstige, OtherIncomeFE2RunGoesOnFromTheCounter)
{
    // Nine entries, seven of them active (3 and 6 inactive).
    for (unsigned n = 1; n <= 9; ++n)
        partner(n, 1.0 / 7, n != 3 && n != 6);
    auto* f = kind<Gef0071_>(&wurzel->Gef0071_Ptr, "Gef0071_");
    f->gef71_privateVeraeusserungsgewinne = eur("700.00");
    f->gef71_SonstigeLeistungen = eur("70.00");
    FormularType form(FormularType::kAusfuellen);
    form.GEF2(3)->Seitenzaehler.FE2 = 2;
    EXPECT_EQ(f->Formular(form), 0);
    // Pages 3 and 4; the first holds the partner count and the directory.
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE2, 4);
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FE21, 5, 3), nullptr);
    FE2_01* s3 = form.FE21(3, 3);
    FE2_01* s4 = form.FE21(4, 3);
    EXPECT_EQ(s3->anzahlBeteiligte, 9);
    EXPECT_EQ(s4->anzahlBeteiligte, 0);
    EXPECT_EQ(s3->Beteiligtenspalte[0].privateVeraeusserungsgewinne, eur("700.00"));
    EXPECT_EQ(s3->Beteiligtenverzeichnis[0].weitereEinkuenfteBetrag[0], eur("70.00"));
    EXPECT_TRUE(s3->istSonstigeEinkuenfte);
    // Each page names the further income in its own column 0; the amount
    // stands on the first page only.
    EXPECT_EQ(s4->Beteiligtenspalte[0].weitereEinkuenfteText[0], QStringLiteral("Sonstige Leistungen"));
    EXPECT_TRUE(s4->Beteiligtenspalte[0].weitereEinkuenfteKennzeichen[0]);
    EXPECT_EQ(s4->Beteiligtenspalte[0].weitereEinkuenfteBetrag[0], EuroType());
    EXPECT_EQ(s4->seitennummer, QStringLiteral("4"));
    // The active partners in list order, no gap for the inactive ones.
    const unsigned erwartet[7] = {1, 2, 4, 5, 7, 8, 9};
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_EQ(s3->Beteiligtenverzeichnis[i + 1].laufendeNummer, erwartet[i]) << i;
    EXPECT_EQ(s3->Beteiligtenspalte[3].laufendeNummer, 4u);
    EXPECT_EQ(s4->Beteiligtenspalte[2].laufendeNummer, 9u);
    EXPECT_EQ(s4->Beteiligtenspalte[2].name, QStringLiteral("P9"));
    EXPECT_TRUE(form.isOwnPageFlag(0, 3));

    // No active partner: no page, the counter stays.
    for (int i = 0; i < liste->Gef0004a_Arr->Dim(); ++i)
        dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(i))->gef4a_isAktiv = false;
    FormularType leer(FormularType::kAusfuellen);
    leer.GEF2(3)->Seitenzaehler.FE2 = 2;
    f->Formular(leer);
    EXPECT_EQ(leer.GEF2(3)->Seitenzaehler.FE2, 2);
    EXPECT_EQ(leer.findeSeite(FormSeitenArt::FE21, 3, 3), nullptr);
}

TEST_F(Sonstige, PensionsAndDonationsShareTheFE3Pages)
{
    // Six active partners by equal sixths and one inactive without a share.
    for (unsigned n = 1; n <= 7; ++n)
        partner(n, n != 4 ? 1.0 / 6 : 0.0, n != 4);
    Gef0004a_* erster = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0));
    erster->gef4a_Anrede = QStringLiteral("Firma");
    erster->gef4a_Titel = QStringLiteral("Holding GmbH");
    GefSa04_* l = renten();
    GefSa04a_* e1 = eintrag(l, 2, "600.00");
    GefSa04a_* e2 = eintrag(l, 2, "300.00");
    for (GefSa04a_* e : {e1, e2})
        e->postEditDB(QStringLiteral("gefsa4a_Zahlungen"), 104);
    // The first partner's share of the second entry entered by hand (120);
    // the other five share the rest, 36 each.
    Gef0391_* t2 = tabelle(e2);
    t2->tabellenDaten.data(0, 3).setInt(1);
    t2->tabellenDaten.data(0, 4).setEuro(eur("120.00"));
    t2->Rechnung();
    t2->requestTableEntrys(1);

    auto* spenden = kind<Gef0006_>(&wurzel->Gef0006_Ptr, "Gef0006_");
    spenden->gef6_FoerderungSteuerZweck = eur("600.00");
    spenden->gef6_SummegesUE = eur("90000.00");
    // Partner 2 entered by hand in the tables of lines 4 and 7.
    Gef0004a_* zweiter = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(1));
    for (int n : {1, 4}) {
        zweiter->addDynamic(QStringLiteral("gef690_manuellEingetragen[%1]").arg(n), DatenTyp::ofInt(1));
        zweiter->addDynamic(QStringLiteral("gef690_GewinnAbweichend[%1]").arg(n), DatenTyp::ofEuro(eur("50.00")));
    }

    FormularType form(FormularType::kAusfuellen);
    // An earlier writer of FE 3 noted line 9 on the first page.
    form.FE31(1, 3)->manuellZeilen = QStringLiteral("9");
    EXPECT_EQ(l->Formular(form), 0);
    EXPECT_EQ(spenden->Formular(form), 1);

    FE3_01* s1 = form.FE31(1, 3);
    FE3_01* s2 = form.FE31(2, 3);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE3, 2);
    // Partnership: the pension total 900 and the donations, page 1 only.
    EXPECT_EQ(s1->Beteiligtenspalte[0].rentenDauerndeLasten, eur("900.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[0].rentenDauerndeLasten, eur("900.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile4, eur("600.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile10, eur("90000.00"));
    EXPECT_EQ(s2->Beteiligtenspalte[0].rentenDauerndeLasten, EuroType());
    EXPECT_EQ(s2->Beteiligtenspalte[0].zeile4, EuroType());
    EXPECT_EQ(s1->anzahlBeteiligte, 7);
    // A company by its title; partner 1: 100 (a sixth of 600) + 120 by hand;
    // partner 2: 100 + 36; the sixth active partner (7) on page 2, column 1.
    EXPECT_EQ(s1->Beteiligtenspalte[1].name, QStringLiteral("Holding GmbH"));
    EXPECT_EQ(s1->Beteiligtenspalte[1].rentenDauerndeLasten, eur("220.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[2].rentenDauerndeLasten, eur("136.00"));
    EXPECT_EQ(s2->Beteiligtenspalte[1].laufendeNummer, 7u);
    EXPECT_EQ(s2->Beteiligtenspalte[1].rentenDauerndeLasten, eur("136.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[6].laufendeNummer, 7u);
    EXPECT_EQ(s1->Beteiligtenverzeichnis[6].rentenDauerndeLasten, eur("136.00"));
    // Partner 2's lines by hand, the partner without such values 0.
    EXPECT_EQ(s1->Beteiligtenspalte[2].zeile4, eur("50.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[2].zeile7, eur("50.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[3].zeile7, EuroType());
    // The lines entered by hand join the earlier writer's, sorted, on the
    // first page and on every further page in use.
    EXPECT_EQ(s1->manuellZeilen, QStringLiteral("4, 7, 9"));
    EXPECT_EQ(s2->manuellZeilen, QStringLiteral("4, 7"));
}

TEST_F(Sonstige, DonationsWithoutActivePartnerWriteNoPage)
{
    partner(1, 1.0, false);
    auto* spenden = kind<Gef0006_>(&wurzel->Gef0006_Ptr, "Gef0006_");
    spenden->gef6_politParteien = eur("10.00");
    FormularType form(FormularType::kAusfuellen);
    EXPECT_EQ(spenden->Formular(form), 1);
    EXPECT_EQ(form.findeSeite(FormSeitenArt::FE31, 1, 3), nullptr);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE3, 0);
    // Without flag 8 nothing, with 1; without a partner list 0.
    FormularType ohne(0);
    EXPECT_EQ(spenden->Formular(ohne), 1);
    delete wurzel->Gef0004_Ptr;
    wurzel->Gef0004_Ptr = nullptr;
    EXPECT_EQ(spenden->Formular(form), 0);
}

TEST_F(Sonstige, CreditableTaxesAddToTheFEKAPPagesAndKAP02)
{
    for (unsigned n = 1; n <= 6; ++n)
        partner(n, 1.0 / 6);
    auto* f = kind<Gef0005_>(&wurzel->Gef0005_Ptr, "Gef0005_");
    f->gef5_tabellenDaten.data(0, 0).setEuro(eur("600.00"));
    f->gef5_tabellenDaten.data(0, 1).setEuro(eur("60.00"));
    f->gef5_Soli = eur("33.00");
    f->Rechnung();
    FormularType form(FormularType::kAusfuellen);
    // The capital income wrote before: its amounts stay, these are added.
    form.FEKAP1(1, 3)->Beteiligtenspalte[0].zeile25Kapitalertragsteuer = eur("1.00");
    form.KAPGEF2(3)->kapitalertragsteuer = eur("2.00");
    EXPECT_EQ(f->Formular(form), 1);
    FEKAP_01* s1 = form.FEKAP1(1, 3);
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile25Kapitalertragsteuer, eur("601.00"));
    EXPECT_EQ(s1->Beteiligtenspalte[0].zeile26Solidaritaetszuschlag, eur("33.00"));
    EXPECT_EQ(s1->Beteiligtenverzeichnis[0].zeile27Kirchensteuer, eur("60.00"));
    EXPECT_EQ(form.FEKAP1(2, 3)->Beteiligtenspalte[0].zeile25Kapitalertragsteuer, EuroType());
    EXPECT_EQ(form.FEKAP1(2, 3)->Beteiligtenspalte[1].laufendeNummer, 6u);
    EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FEKAP, 2);
    EXPECT_EQ(s1->anzahlBeteiligte, 6);
    // KAP_02: capital-income tax, the interest-information tax and the
    // surcharge; no church tax.
    EXPECT_EQ(form.KAPGEF2(3)->kapitalertragsteuer, eur("602.00"));
    EXPECT_EQ(form.KAPGEF2(3)->solidaritaetszuschlag, eur("33.00"));
    // The EST1D mode writes nothing.
    FormularType est(FormularType::kEST1D);
    EXPECT_EQ(f->Formular(est), 1);
    EXPECT_EQ(est.findeSeite(FormSeitenArt::KAPGEF2, 1, 3), nullptr);
}

namespace {
/// A form of the rental module's path to its participations' object: one
/// child link.
class Pfadglied : public SteuerDatenBase {
public:
    Pfadglied(const char* klasse, const char* link) : m_link(QString::fromLatin1(link))
    {
        setClassName(QString::fromLatin1(klasse));
        init();
    }
    ~Pfadglied() override { KillChilds(); }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(m_link, DatenTyp(kind, m_link.left(m_link.size() - 3)));
        return varCount();
    }
    DatenBase* kind = nullptr;

private:
    QString m_link;
};
} // namespace

TEST_F(Sonstige, OldDonationsFromParticipationsJoinTheTables)
{
    partner(1, 1.0);
    auto* vv = haengeAn(wurzel, wurzel->Gef0019_Ptr, new Pfadglied("Gef0019_", "Gef0020_Ptr"));
    vv->SetVariante(100);
    auto* g20 = haengeAn(vv, vv->kind, new Pfadglied("Gef0020_", "Kv0055_Ptr"));
    auto* kv55 = haengeAn(g20, g20->kind, new Kv0055_);
    kv55->setAmount(QStringLiteral("kv55_Spenden_Politisch"), eur("45.00"));
    auto* f = kind<Gef0006_>(&wurzel->Gef0006_Ptr, "Gef0006_");
    f->gef6_politParteien = eur("5.00");
    f->setLoadedDatenVersion(57082);
    RS_Archive ar(57082);
    f->ioUpdate(57082, ar, wurzel);
    // The form's own old amount and the participations' one, each an entry.
    auto* t = dynamic_cast<Gef0690_*>(f->Gef0690_Ptr[2]);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Verteilungsbetrag.entriesSE().size(), 2);
    EXPECT_EQ(t->Verteilungsbetrag.entriesSE().at(1).text,
              QStringLiteral("Zuwendungen an politische Parteien aus Beteiligungen"));
    EXPECT_EQ(t->Verteilungsbetrag, eur("50.00"));
    for (int k : {0, 1, 3})
        EXPECT_EQ(f->Gef0690_Ptr[unsigned(k)], nullptr) << k;
    f->Get_U();
    EXPECT_EQ(f->gef6_politParteien, eur("50.00"));
}

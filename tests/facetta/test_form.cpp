// The form set of an output run: pages on demand, one page per kind, number
// and owner within a run, the modes of the flags, the page-in-use query, the
// partner directory's guard, the run protocol of FormularAll and the output
// of a run.

#include "form.h"

#include "datenbase.h"
#include "logging.h"
#include "print.h"
#include "steuer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString datei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<%1 fehlt>").arg(pfad);
    return QString::fromUtf8(f.readAll());
}

class AssertFang {
public:
    AssertFang()
    {
        AssertLog::clear();
        AssertLog::setCapturing(true);
    }
    ~AssertFang()
    {
        AssertLog::setCapturing(false);
        AssertLog::clear();
    }
};

const QString kArraygrenze = QStringLiteral("false && \"Arraygrenze überschritten!\"");

/// A data object with two child links whose form output writes one GEF_02
/// counter and can run one child's FormularAll itself first, as parents do
/// at fixed points of their output.
class FormKnoten_ : public SteuerDatenBase {
public:
    FormKnoten_()
    {
        setClassName(QStringLiteral("FormKnoten_"));
        init();
        Clear(0);
    }
    ~FormKnoten_() override { KillChilds(); }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        for (int i = 0; i < 2; ++i)
            declare(QStringLiteral("FormKnoten_Ptr[%1]").arg(i), DatenTyp(kinder[i], QStringLiteral("FormKnoten_")));
        return varCount();
    }
    int Formular(FormularType& form) override
    {
        ++aufrufe;
        form.GEF2(3)->Seitenzaehler.FE1 += 1;
        if (vorab)
            vorab->FormularAll(form);
        return 0;
    }
    FormKnoten_* haenge(int i)
    {
        auto* k = new FormKnoten_;
        k->SetConnectionWithClear(this, &kinder[i], 0, 3);
        return k;
    }

    DatenBase* kinder[2] = {nullptr, nullptr};
    DatenBase* vorab = nullptr;
    int aufrufe = 0;
};

} // namespace

TEST(FormularType, PagesAreMadeOnDemandOncePerKindNumberAndOwner)
{
    FormularType form(8);
    EXPECT_EQ(form.seitenAnzahl(), 0);

    FE1_01* p = form.FE11(2, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(form.FE11(2, 3), p);
    EXPECT_EQ(p->nummer(), 2);
    EXPECT_EQ(p->besitzer(), 3);
    EXPECT_EQ(p->art(), FormSeitenArt::FE11);

    // Each accessor keeps its own pages, as do numbers and owners.
    EXPECT_NE(form.FE1FB1(2, 3), p);
    EXPECT_NE(form.FE11(3, 3), p);
    EXPECT_NE(form.FE11(2, 1), p);
    EXPECT_NE(static_cast<FormularSeite*>(form.L1(1)), static_cast<FormularSeite*>(form.L1(3)));
    EXPECT_EQ(form.GEF2(3), form.GEF2(3));

    // Values written through separate fetches land on one page.
    form.FE11(2, 3)->finanzamt = QStringLiteral("Finanzamt Musterstadt");
    form.FE11(2, 3)->Beteiligtenspalte[1].laufendeNummer = 7;
    EXPECT_EQ(p->finanzamt, QStringLiteral("Finanzamt Musterstadt"));
    EXPECT_EQ(p->Beteiligtenspalte[1].laufendeNummer, 7u);
    EXPECT_EQ(form.seitenAnzahl(), 7);
}

TEST(FormularType, NewPagesAreEmptyAndEveryRunStartsFresh)
{
    FE1_01* alt = nullptr;
    {
        FormularType lauf1(8);
        lauf1.GEF2(3)->Seitenzaehler.FE1 = 4;
        lauf1.GEF2(3)->Seitenzaehler.FEAUS2 = 2;
        alt = lauf1.FE11(1, 3);
        alt->manuellZeilen = QStringLiteral("6, 12");
        alt->Beteiligtenverzeichnis[0].lfdGewinnNachSchluessel = EuroType(100, 2);
    }
    FormularType lauf2(8);
    EXPECT_EQ(lauf2.seitenAnzahl(), 0);

    const GEF_02_Seitenzaehler& z = lauf2.GEF2(3)->Seitenzaehler;
    for (int n : {z.FB, z.FE1, z.FE2, z.FE3, z.FE4, z.FE5, z.FEVM, z.FEKAP, z.FEAUS1, z.FEAUS2})
        EXPECT_EQ(n, 0);

    const FE1_01* neu = lauf2.FE11(1, 3);
    EXPECT_TRUE(neu->manuellZeilen.isEmpty());
    EXPECT_FALSE(neu->istGewerbebetrieb);
    EXPECT_EQ(neu->anzahlBeteiligte, 0);
    EXPECT_TRUE(neu->Beteiligtenspalte[0].lfdGewinnNachSchluessel.isZero());
    EXPECT_FALSE(neu->Beteiligtenspalte[0].endeWirtschaftsjahrOrgangesellschaft.isValid());
    EXPECT_FALSE(neu->Beteiligtenverzeichnis.istAngelegt());
    EXPECT_TRUE(neu->felder().istLeer());
    EXPECT_EQ(neu->quellDatenBase(), nullptr);
}

TEST(FormularType, PageNumberBelowOneGivesNullAndIsLogged)
{
    AssertFang fang;
    FormularType form(8);
    EXPECT_EQ(form.FE21(0, 3), nullptr);
    EXPECT_EQ(form.FB1(-1, 3), nullptr);
    EXPECT_EQ(form.seitenAnzahl(), 0);
    EXPECT_EQ(AssertLog::entries().size(), 2);
}

TEST(FormularType, FlagsSelectTheMode)
{
    struct Fall {
        quint32 flags;
        bool ausfuellen, est1d, hauptformular;
    };
    const Fall faelle[] = {
        {0x0, false, false, false},
        {0x8, true, false, true},
        {0x800000, false, false, false},
        {0x800008, true, true, false},
        {0x80000C, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        FormularType form(f.flags);
        EXPECT_EQ(form.isFlag(8), f.ausfuellen);
        EXPECT_EQ(form.isFlag(0x800008), f.est1d);
        EXPECT_EQ(form.isFlag(8, 0x800008), f.hauptformular);
        EXPECT_EQ(form.isHauptformularAktiv(3, 0), f.hauptformular);
    }
}

TEST(FormularType, SeiteBelegtAnswersForAccessedPagesOnly)
{
    AssertFang fang;
    FormularType form(8);
    form.FE11(1, 3);
    form.FE1FB1(2, 3);
    form.FE1LF1(1, 3);
    form.FE21(3, 3);
    form.FE31(1, 3);
    form.FEAUS11(2, 3);
    form.FEKAP1(1, 3);
    form.FE51(4, 3);
    const int vorher = form.seitenAnzahl();

    struct Fall {
        int id, seite;
        bool belegt;
    };
    const Fall faelle[] = {
        {2280, 1, true}, {2280, 2, false}, {2080, 2, true}, {2081, 2, true}, {2081, 1, false},
        {2065, 1, true}, {2066, 1, true},  {2285, 3, true}, {2285, 2, false}, {2290, 1, true},
        {2300, 2, true}, {2310, 1, true},  {2310, 2, false}, {2320, 4, true}, {2320, 5, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(f.id).arg(f.seite).toStdString());
        EXPECT_EQ(form.isSeiteBelegt(f.id, f.seite, 3), f.belegt);
    }
    EXPECT_FALSE(form.isSeiteBelegt(2280, 1, 1)); // another owner
    EXPECT_TRUE(AssertLog::entries().isEmpty());

    EXPECT_FALSE(form.isSeiteBelegt(9999, 1, 3));
    EXPECT_EQ(AssertLog::entries().size(), 1);
    EXPECT_EQ(form.seitenAnzahl(), vorher); // the query never creates a page
}

TEST(FormularType, DirectoryOverflowLeavesThePartnershipEntryIntact)
{
    AssertFang fang;
    FormularType form(8);
    FE1_01* start = form.FE11(1, 3);
    start->Beteiligtenverzeichnis[0].lfdGewinnNachSchluessel = EuroType(5000, 2);
    start->Beteiligtenverzeichnis[0].name = QStringLiteral("Gesellschaft");
    EXPECT_TRUE(start->Beteiligtenverzeichnis.istAngelegt());

    // A run of more partners than the directory holds: entry 998 is the last.
    for (int partner = 997; partner <= 1001; ++partner)
        form.FE11(1, 3)->Beteiligtenverzeichnis[partner].laufendeNummer = unsigned(partner);
    form.FE11(1, 3)->Beteiligtenverzeichnis[-1].lfdGewinnNachSchluessel = EuroType(1, 2);

    EXPECT_EQ(AssertLog::count(kArraygrenze), 4);
    const auto& v = start->Beteiligtenverzeichnis;
    EXPECT_EQ(v[0].lfdGewinnNachSchluessel.toString(), QStringLiteral("5000.00"));
    EXPECT_EQ(v[0].name, QStringLiteral("Gesellschaft"));
    EXPECT_EQ(v[0].laufendeNummer, 0u);
    EXPECT_EQ(v[997].laufendeNummer, 997u);
    EXPECT_EQ(v[998].laufendeNummer, 998u);

    // The scratch record does not carry values from one faulty write to the next.
    EXPECT_EQ(start->Beteiligtenverzeichnis[5000].laufendeNummer, 0u);
    EXPECT_TRUE(start->Beteiligtenverzeichnis[5000].lfdGewinnNachSchluessel.isZero());

    // The same guard on every kind of directory.
    FEVM_01* fevm = form.FEVM1(1, 3);
    fevm->Beteiligtenverzeichnis[0].laufendeNummer = 1;
    fevm->Beteiligtenverzeichnis[999].laufendeNummer = 1000;
    EXPECT_EQ(fevm->Beteiligtenverzeichnis[0].laufendeNummer, 1u);
    EXPECT_EQ(AssertLog::count(kArraygrenze), 7);
}

TEST(FormularType, FormularAllOutputsEveryObjectOncePerRun)
{
    ASSERT_NE(DatenBaseHooks::formularSeen, nullptr);

    FormKnoten_ wurzel;
    FormKnoten_* a = wurzel.haenge(0);
    FormKnoten_* b = wurzel.haenge(1);
    FormKnoten_* c = a->haenge(0);
    // The root runs b itself before its children are walked; a runs c.
    wurzel.vorab = b;
    a->vorab = c;

    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        FormularType form(8);
        EXPECT_EQ(wurzel.FormularAll(form), 0);
        for (FormKnoten_* k : {&wurzel, a, b, c})
            EXPECT_EQ(k->aufrufe, lauf);
        EXPECT_EQ(form.GEF2(3)->Seitenzaehler.FE1, 4);
        EXPECT_TRUE(form.istAusgegeben(c));

        // Reached again within the run: nothing is output twice.
        EXPECT_EQ(a->FormularAll(form), 0);
        EXPECT_EQ(a->aufrufe, lauf);
    }
}

TEST(FormularType, LineReferencesNameTheRegisteredCodesOfTheirRange)
{
    QList<quint32> liste;
    FormularType form(8);

    form.FE11(1, 3)->initZeilenreferenz(100, 0, 0);
    EXPECT_EQ(form.FE11(1, 3)->getZeilenreferenz(liste), QStringLiteral("100"));

    FEAUS1_01* q0 = form.FEAUS11(1, 3);
    FEAUS1_01* q1 = form.FEAUS11(2, 3);
    q1->initZeilenreferenz(260610000, 260600000, 0, 1, 1);
    q0->initZeilenreferenz(260600000, 260600000, 0, 1, 1);
    EXPECT_EQ(q1->getZeilenreferenz(liste), QStringLiteral("260610000"));
    EXPECT_EQ(q0->getZeilenreferenz(liste), QStringLiteral("260600000, 260610000"));

    form.FEKAP1(1, 3)->initZeilenreferenz(260100000, 0, 0);
    EXPECT_EQ(form.FEKAP1(1, 3)->getZeilenreferenz(liste), QStringLiteral("260100000"));
    // Asked again, a page registers nothing twice.
    EXPECT_EQ(form.FE11(1, 3)->getZeilenreferenz(liste), QStringLiteral("100"));
    EXPECT_EQ(liste, (QList<quint32>{100, 260610000, 260600000, 260100000}));
}

TEST(FormularType, AttachmentsAndTheAdditionalFormObject)
{
    FormularType form(8);
    ANL* anl = form.AllgAnlagen(3);
    EXPECT_EQ(anl->findAttachment(2499, 0, 1, 0), nullptr);
    PrintDatenBase drucker;
    anl->registerAttachment(2499, &drucker, 0);
    anl->registerAttachment(2499, &drucker, 0);
    ASSERT_EQ(anl->Anlagen.size(), 1u);
    Anlage* a = anl->findAttachment(2499, 0, 1, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->drucker, &drucker);
    a->setOption(0);
    EXPECT_TRUE(anl->Anlagen.front().optionGesetzt);

    // A tax case without an additional form object, and no tax case at all.
    Steuer st;
    EXPECT_EQ(formularZusatz(&st, form), 0);
    EXPECT_EQ(formularZusatz(nullptr, form), 0);
}

namespace {
/// A small run with one page of most field kinds.
void fuelleLauf(FormularType& form, DatenBase* quelle)
{
    GEF_01* g1 = form.GEF1(3);
    g1->finanzamt = QStringLiteral("Finanzamt Musterstadt");
    g1->name1 = QStringLiteral("Müller & Söhne \"GbR\"");
    g1->zustimmungEmpfangsvollmacht = true;
    g1->setQuellDatenBase(quelle);

    GEF_02* g2 = form.GEF2(3);
    g2->aufgabeDatum = zDate(30, 6, 2015);
    g2->verguetungEhegatte = EuroType(1234.5, 2);
    g2->grundbesitz = 2;
    g2->Seitenzaehler.FB = 1;
    g2->Seitenzaehler.FE1 = 2;
    g2->setQuellPfad(QStringLiteral("Gef_[M]\\Gef0001_\\Gef0001_"));

    OBeteiligter b;
    b.laufendeNummer = 1;
    b.name = QStringLiteral("Anna");
    b.wohntImInland = true;
    b.anteilZaehler[0] = 1.0;
    b.anteilNenner[0] = 3.0;
    b.anteilGueltigAb[0] = zDate(1, 1, 2015);
    b.listBoxNummer = 4000000000UL;
    form.FB1(1, 3)->seitennummer = 1;
    form.FB1(1, 3)->beteiligter = b;
    form.FB2(1, 3)->beteiligter = b;

    FE1_01* fe = form.FE1FB1(1, 3);
    fe->steuernummer = QStringLiteral("12/345/67890");
    fe->seitennummer = QStringLiteral("1");
    fe->istSelbstaendigeArbeit = true;
    fe->anzahlBeteiligte = 2;
    fe->startseitennummer = 1;
    fe->Beteiligtenspalte[0].lfdGewinnNachSchluessel = EuroType(-250.75, 2);
    fe->Beteiligtenspalte[0].weitereFeststellungText[2] = QStringLiteral("Zeile\tmit Tab");
    fe->Beteiligtenspalte[1].name = QStringLiteral("Anna");
    fe->Beteiligtenspalte[1].laufendeNummer = 1;
    fe->Beteiligtenverzeichnis[1].laufendeNummer = 1;
    form.FE1FB1(2, 3); // fetched, never written

    form.FEVM1(1, 3)->Beteiligtenspalte[0].wegfallProzent = 100.0 / 3.0;
    form.L3(1)->antrag = 1;
    form.WB1(1)->setSeiteAktiv(true);
    ANL* anl = form.AllgAnlagen(3);
    anl->registerAttachment(2499, nullptr, 0);
    anl->findAttachment(2499, 0, 1, 0)->setOption(0);
    form.setOwnPageFlag(0, 3);
}
} // namespace

TEST(FormularType, RunAsJsonMatchesTheCheckedInExpectation)
{
    FormKnoten_ quelle;
    FormularType form(8);
    fuelleLauf(form, &quelle);

    const QString erwartet = datei(QStringLiteral(GEF_TEST_DATA_DIR "/facetta/form_run.json"));
    EXPECT_EQ(QString::fromUtf8(formLaufJson(form)).toStdString(), erwartet.toStdString());

    const QString text = formLaufText(form);
    EXPECT_TRUE(text.contains(QStringLiteral("GEF_02 Seite 1, Besitzer 3 (GEF2)\n"
                                             "  Quelle: Gef_[M]\\Gef0001_\\Gef0001_\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n  Seitenzaehler.FE1: 2\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n  Beteiligtenspalte[1].name: Anna\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n  beteiligter.anteilNenner[0]: 3\n")));
}

TEST(FormularType, WriteRunWritesOneFilePerPageAndAnIndex)
{
    FormKnoten_ quelle;
    FormularType form(0x800008);
    fuelleLauf(form, &quelle);

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ziel = tmp.filePath(QStringLiteral("lauf/formulare"));
    QString fehler;
    ASSERT_TRUE(writeRun(form, ziel, &fehler)) << fehler.toStdString();

    QStringList erwartet{QStringLiteral("index.json")};
    for (const FormularSeite* s : form.seiten()) {
        erwartet.append(formSeiteDateiname(*s));
        EXPECT_EQ(datei(QDir(ziel).filePath(formSeiteDateiname(*s))), QString::fromUtf8(formSeiteJson(*s)));
    }
    EXPECT_TRUE(erwartet.contains(QStringLiteral("GEF_01-1-3.json")));
    EXPECT_TRUE(erwartet.contains(QStringLiteral("FE1_01_FB-2-3.json")));
    EXPECT_TRUE(erwartet.contains(QStringLiteral("L_03-1-1.json")));
    erwartet.sort();
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files, QDir::Name), erwartet);

    const QString index = datei(QDir(ziel).filePath(QStringLiteral("index.json")));
    EXPECT_TRUE(index.startsWith(QStringLiteral("{\n  \"format\": \"gef-formulare-index\",\n  \"flags\": 8388616,\n")));
    EXPECT_TRUE(index.contains(QStringLiteral(
        "{\"file\": \"FE1_01_FB-2-3.json\", \"kind\": \"FE1_01\", \"accessor\": \"FE1FB1\", \"page\": 2, \"owner\": 3}")));

    // A target that is a file: refused with the place named, nothing reported as written.
    QFile blocker(tmp.filePath(QStringLiteral("belegt")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fehler.clear();
    EXPECT_FALSE(writeRun(form, blocker.fileName(), &fehler));
    EXPECT_TRUE(fehler.contains(blocker.fileName())) << fehler.toStdString();
    EXPECT_FALSE(writeRun(form, QString(), &fehler));
}

// A run of many pages is written by several writers: every page lands whole
// in its place, over the page of an earlier run of that name, and nothing
// of the writers' own folders is left beside them.
TEST(FormularType, ARunOfManyPagesLeavesOnlyItsPagesAndTheIndex)
{
    FormularType form(8);
    for (int i = 1; i <= 150; ++i)
        form.FB1(i, 3)->seitennummer = i;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir ziel(tmp.path());
    const QString erste = formSeiteDateiname(*form.seiten().first());
    QFile alt(ziel.filePath(erste));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("{\"alt\": true}\n");
    alt.close();

    QString fehler;
    ASSERT_TRUE(writeRun(form, tmp.path(), &fehler)) << fehler.toStdString();
    QStringList erwartet{QStringLiteral("index.json")};
    for (const FormularSeite* s : form.seiten()) {
        erwartet.append(formSeiteDateiname(*s));
        EXPECT_EQ(datei(ziel.filePath(formSeiteDateiname(*s))), QString::fromUtf8(formSeiteJson(*s)));
    }
    EXPECT_EQ(erwartet.size(), 151);
    erwartet.sort();
    EXPECT_EQ(ziel.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), erwartet);
}

// Numbers on the pages are written as a person reads them: a whole number
// with all its digits (the denominator of a percentage key, 1000000, is no
// "1e+06"), fractions in their shortest form.
TEST(FormularType, WholeNumbersAreWrittenWithAllTheirDigits)
{
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {1000000.0, "1000000"},   {-1000000.0, "-1000000"}, {100000000000000.0, "100000000000000"},
        {7.0, "7"},               {0.5, "0.5"},             {0.46399217, "0.46399217"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(formWert(f.wert).skalar.toStdString(), f.text) << f.wert;

    FB_01 seite;
    seite.beteiligter.anteilZaehler[0] = 250000.0; // 25 % as a fraction of 1000000
    seite.beteiligter.anteilNenner[0] = 1000000.0;
    const QString json = QString::fromUtf8(formSeiteJson(seite));
    EXPECT_TRUE(json.contains(QStringLiteral("\"anteilNenner\": {\n        \"0\": 1000000\n"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"0\": 250000"))) << json.toStdString();
}

// The run for a person to read: each filled page on a page of its own with
// its title in the form's words; every field by its caption and, where the
// writer knows it, its form line; amounts, dates and marks in their printed
// form, shares as reduced fractions with the date they hold from, a key of
// "0" left blank; the partners' columns side by side, headed by the
// partners' names and numbers, a head that a continuation page repeats. A
// run that fills no page writes no PDF.
TEST(FormularType, TheRunPrintsEveryFilledPageForAPersonToCheck)
{
    FormularType form(8);
    EXPECT_TRUE(gefuellteSeiten(form).isEmpty());
    form.GEF1(3); // accessed, nothing filled: not printed
    FE3_01* fe3 = form.FE31(1, 3);
    fe3->finanzamt = QStringLiteral("Finanzamt Bremen");
    fe3->Beteiligtenspalte[0].zeile4 = EuroType(-5892.75, 2);
    fe3->Beteiligtenspalte[1].name = QStringLiteral("Anna");
    fe3->Beteiligtenspalte[1].laufendeNummer = 7;
    fe3->Beteiligtenspalte[1].zeile10 = EuroType(1234567.5, 2);
    fe3->Beteiligtenverzeichnis[1].laufendeNummer = 7;
    fe3->Beteiligtenverzeichnis[1].zeile10 = EuroType(1234567.5, 2);
    // A run longer than the directory: two partners found no entry; their
    // columns stand on pages 200 and 201.
    fe3->vermerkeVerzeichnisueberlauf(999, 999, 200);
    fe3->vermerkeVerzeichnisueberlauf(1000, 999, 201);
    FB_01* fb = form.FB1(1, 3);
    fb->beteiligter.eintrittsdatum = DateHelper::fromDMYtoDate(1, 7, 2015);
    fb->beteiligter.wohntImInland = true;
    fb->beteiligter.beteiligungsanteil = 0.25;
    fb->beteiligter.beteiligungsart = QStringLiteral("0"); // no kind of participation given
    // 40 % as the partner pages hold a percentage: 400000/1000000 = 2/5.
    fb->beteiligter.anteilZaehler[0] = 400000.0;
    fb->beteiligter.anteilNenner[0] = 1000000.0;
    fb->beteiligter.anteilGueltigAb[0] = DateHelper::fromDMYtoDate(1, 7, 2015);
    // 3/6 reduces to 1/2; a denominator without its numerator is a share of 0.
    fb->beteiligter.anteilZaehler[1] = 3.0;
    fb->beteiligter.anteilNenner[1] = 6.0;
    fb->beteiligter.anteilNenner[2] = 7.0;
    ASSERT_EQ(gefuellteSeiten(form).size(), 2);

    zPrintString out;
    formLaufDrucken(form, out);
    const QString text = out.toText();
    const QStringList seiten = text.split(QStringLiteral("\f\n"));
    ASSERT_EQ(seiten.size(), 2) << text.toStdString();
    // The run's order: FB_01 before FE3_01.
    EXPECT_TRUE(seiten.at(0).startsWith(QStringLiteral("Anlage FB Nr. 1, Seite 1\nSeite des Formularlaufs: FB_01-1-3.json\n")))
        << text.toStdString();
    EXPECT_TRUE(seiten.at(1).startsWith(QStringLiteral("Anlage FE 3 Nr. 1\n")));
    const auto zeile = [&text](const QString& muster) {
        return text.contains(QRegularExpression(QStringLiteral("\\n") + muster + QStringLiteral("\\n")));
    };
    EXPECT_TRUE(zeile(QStringLiteral(" +Eintritt am +01\\.07\\.2015"))) << text.toStdString();
    EXPECT_TRUE(zeile(QStringLiteral(" +Wohnsitz im Inland +ja")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Beteiligungsquote +0,25")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Anteil 1 am Gewinn / Verlust +2/5 ab 01\\.07\\.2015")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Anteil 2 am Gewinn / Verlust +1/2")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Anteil 3 am Gewinn / Verlust +0")));
    EXPECT_FALSE(text.contains(QStringLiteral("Art der Beteiligung"))) << "a key of 0 is left blank";
    EXPECT_FALSE(text.contains(QStringLiteral("Nenner")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Finanzamt +Finanzamt Bremen")));
    // The partners' columns: the total first, then the partner by name and number.
    EXPECT_TRUE(seiten.at(1).contains(QStringLiteral("\nVerteilung auf die Beteiligten\n")));
    EXPECT_TRUE(zeile(QStringLiteral(" *Zeile Bezeichnung +Insgesamt +Anna")));
    EXPECT_TRUE(zeile(QStringLiteral(" +Lfd\\. Nr\\. lt\\. Anlage FB +7")));
    EXPECT_TRUE(zeile(QStringLiteral(" +4 Zuwendungen zur Förderung steuerbegünstigter Zwecke +-5\\.892,75")));
    EXPECT_TRUE(zeile(QStringLiteral(" +10 Summe der gesamten Umsätze, Löhne und Gehälter +1\\.234\\.567,50")))
        << "column 0 empty, column 1 filled";
    EXPECT_TRUE(seiten.at(1).contains(QStringLiteral("\nBeteiligtenverzeichnis des Laufs\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nDas Beteiligtenverzeichnis dieser Seite ist voll: für 2 weitere "
                                             "Beteiligte des Laufs hat es keinen Eintrag. Ihre Angaben stehen "
                                             "vollständig in ihren Spalten auf den Seiten 200 bis 201.\n")));
    for (const char* intern : {"zeile4", "zeile10", "laufendeNummer", "anteilZaehler", "beteiligter", "Beteiligtenspalte"})
        EXPECT_FALSE(text.contains(QLatin1String(intern))) << intern;

    // The head rows of the column tables (names, numbers) are repeated where
    // a table goes on: two for the columns, two for the directory.
    const QJsonArray bloecke = out.toJson().value(QStringLiteral("blocks")).toArray();
    int kopfzeilen = 0;
    for (const QJsonValue& b : bloecke)
        for (const QJsonValue& r : b.toObject().value(QStringLiteral("rows")).toArray())
            kopfzeilen += r.toObject().value(QStringLiteral("head")).toBool() ? 1 : 0;
    EXPECT_EQ(kopfzeilen, 4);
    const QJsonArray koepfe = out.toJson().value(QStringLiteral("pageHeads")).toArray();
    ASSERT_EQ(koepfe.size(), 3) << "one per page, then none";
    EXPECT_EQ(koepfe.at(1).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Anlage FE 3 Nr. 1, Fortsetzung"));

    QString fehler;
    FormularType leer(8);
    leer.GEF1(3);
    EXPECT_FALSE(writeRunPdf(leer, QStringLiteral("nie.pdf"), &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Der Formularlauf hat keine Seite ausgefüllt."));
    EXPECT_FALSE(QFile::exists(QStringLiteral("nie.pdf")));
}

// The per-partner record lists (capital accounts, loss limitation, § 4 (4a)):
// records in step with the partner list and carried by the partners, the
// column totals with percentages and day counts, the reset of one record and
// of all, the owner each list and record asks (a profit form, or a small
// letting-income form of the test), the refused deletion and the record
// reset in the dialogs, and save and load of a list with records.

#include "dialogfall.h"
#include "dialoghilfe.h"
#include "formfall.h"
#include "testhilfe.h"

#include "gefsatzliste.h"
#include "gefsatzlisteDlg.h"

#include "store.h"
#include "varread.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKnoten = QStringLiteral("Gef_[M]\\Gef0040_[0](400)");

/// A list at its profit form's link, its kind handed down and its records
/// laid for the partners, as opening it does.
template <class L>
L* satzliste(Steuer& st, const char* klasse, const QString& knoten = kKnoten)
{
    auto* l = dynamic_cast<L*>(st.GetDB(knoten + QStringLiteral("\\") + QLatin1String(klasse), true));
    if (l) {
        l->initForNaviTree();
        l->initAfterOpen();
    }
    return l;
}

void setzeEuro(DatenBase* o, const char* name, const char* wert)
{
    o->getVar(QLatin1String(name))->value().setEuro(eur(wert));
}

/// The letting-income form as the record lists see it: the form number and
/// the row builder, which records what it is asked.
class MietformTest : public SteuerDatenBase, public GefVermietungsZeilen {
public:
    MietformTest() { setClassName(QStringLiteral("MietformTest_")); }
    ~MietformTest() override { KillChilds(); }
    unsigned short ID() const override { return FORMULARNUMMER; }
    void Set_U() override { ++setU; }
    int getAnteilsSpalten(int const& was, int const& arg) override
    {
        fragen.append({was, arg});
        return 0;
    }
    DatenBase* liste = nullptr;
    int setU = 0;
    QList<QPair<int, int>> fragen;
};

class Satzlisten : public FormFall {
protected:
    void SetUp() override
    {
        FormFall::SetUp();
        for (unsigned n : {1u, 2u, 3u})
            neu(n);
        knoten = gewinnKnoten(st, 400);
        ASSERT_NE(knoten, nullptr);
    }
    Gef0040_* knoten = nullptr;
};

} // namespace

TEST_F(Satzlisten, OneRecordPerPartnerCarriedByThePartnersUnderTheKindSuffix)
{
    auto* l = satzliste<Gef0117_>(st, "Gef0117_");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->vari, 400) << "the profit form hands down its kind";
    ASSERT_EQ(l->eintraege->Dim(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l->eintrag(i)->nr, unsigned(i + 1));
        EXPECT_EQ(l->eintrag(i)->name, QStringLiteral("P%1").arg(i + 1));
        EXPECT_EQ(l->eintrag(i)->vari, 400);
    }
    GefSatzBasis* satz = l->eintrag(1);
    setzeEuro(satz, "gef117a_EinlagenSonderbilanz", "250.50");
    satz->requestTableEntrys(1);
    Gef0004a_* p2 = liste->beteiligter(1);
    EXPECT_EQ(getVarEuro(p2, QStringLiteral("gef117a_EinlagenSonderbilanz_GE")), eur("250.50"));
    EXPECT_NE(p2->getVar(QStringLiteral("gef117a_GewinnAbweichendVomSchluessel_GE")), nullptr)
        << "every column of the record";

    // A new partner gets a record; a partner who goes takes his record along.
    neu(7);
    liste->Gef0004a_Arr->Del(liste->beteiligter(0), 1);
    l->frageEintraege(0);
    ASSERT_EQ(l->eintraege->count(), 3);
    QList<unsigned> nummern;
    for (int i = 0; i < l->eintraege->Dim(); ++i)
        if (GefSatzBasis* e = l->eintrag(i))
            nummern << e->nr;
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(nummern, (QList<unsigned>{2, 3, 7}));
}

// A copy of a record made in the list (the list dialog's duplicate) has the
// number of a partner who has his record already: it goes with the next
// request, and the partner is not summed twice.
TEST_F(Satzlisten, ASecondRecordOfAPartnerGoes)
{
    auto* ka = satzliste<Gef0117_>(st, "Gef0117_");
    setzeEuro(ka->eintrag(0), "gef117a_EntnahmenSonderbilanz", "40");
    auto* kopie = dynamic_cast<GefSatzBasis*>(ka->eintraege->appendNew());
    ASSERT_NE(kopie, nullptr);
    kopie->copy(kopie, ka->eintrag(0));
    kopie->setGenTemp(false);
    ASSERT_EQ(kopie->nr, 1u);
    ka->afterSubListBoxDlgDB();
    EXPECT_EQ(ka->eintraege->count(), 3);
    ka->Get_U();
    EXPECT_EQ(getVarEuro(ka, QStringLiteral("gef117_SummeEntnahmenSonderbilanz")), eur("40"));
}

TEST_F(Satzlisten, TotalsSumEveryColumnWithPercentagesAndDays)
{
    auto* vm = satzliste<Gef0127_>(st, "Gef0127_");
    auto* ka = satzliste<Gef0117_>(st, "Gef0117_");
    auto* fe4 = satzliste<Gef0137_>(st, "Gef0137_");
    ASSERT_TRUE(vm && ka && fe4);
    // 50 % + 25 % + 0 % = 75 %; 200 + 365 + 0 days = 565; 100.00 − 20.00 + 0 = 80.00.
    const char* prozent[] = {"50", "25", "0"};
    const int tage[] = {200, 365, 0};
    const char* einlagen[] = {"100.00", "-20.00", "0"};
    for (int i = 0; i < 3; ++i) {
        vm->eintrag(i)->getVar(QStringLiteral("gef127a_WegfallProzent"))->value().setDouble(QString::fromLatin1(prozent[i]).toDouble());
        vm->eintrag(i)->getVar(QStringLiteral("gef127a_AnzahlTageLfdWJ_P15b"))->value().setInt(tage[i]);
        setzeEuro(ka->eintrag(i), "gef117a_EinlagenSonderbilanz", einlagen[i]);
        fe4->eintrag(i)->getVar(QStringLiteral("gef137a_NachversteurungsArt"))->value().setInt(i + 1);
        setzeEuro(fe4->eintrag(i), "gef137a_ZuVerrechnendeVerluste", "10.01");
    }
    for (GefSatzlisteBasis* l : {static_cast<GefSatzlisteBasis*>(vm), static_cast<GefSatzlisteBasis*>(ka), static_cast<GefSatzlisteBasis*>(fe4)})
        l->Get_U();
    EXPECT_DOUBLE_EQ(getVarDouble(vm, QStringLiteral("gef127_SummeWegfallProzent")), 75.0);
    EXPECT_EQ(getVarInt(vm, QStringLiteral("gef127_SummeAnzahlTageLfdWJ_P15b")), 565);
    EXPECT_EQ(getVarEuro(ka, QStringLiteral("gef117_SummeEinlagenSonderbilanz")), eur("80.00"));
    EXPECT_EQ(getVarEuro(fe4, QStringLiteral("gef137_SummeZuVerrechnendeVerluste")), eur("30.03"));
    EXPECT_EQ(getVarInt(fe4, QStringLiteral("gef137_SummeNachversteurungsArt")), 0) << "a kind is not summed";

    // A list without records, and one before its record list exists, sums
    // to zero (the old totals do not stay).
    ka->eintraege->Del(ka->eintrag(0), 1);
    ka->eintraege->Del(ka->eintrag(0), 1);
    ka->eintraege->Del(ka->eintrag(0), 1);
    ka->Get_U();
    EXPECT_TRUE(ka->summeBetrag(5).isZero());
    Gef0117_ ohne(4, 7, 1, 1);
    ohne.summen[5].betrag = eur("5");
    ohne.Get_U();
    EXPECT_EQ(ohne.eintraege, nullptr);
    EXPECT_TRUE(ohne.summeBetrag(5).isZero());
}

TEST_F(Satzlisten, ResetEmptiesARecordButKeepsItsPartnerAndTheProfitFormResetsAllLists)
{
    auto* ka = satzliste<Gef0117_>(st, "Gef0117_");
    auto* fe4 = satzliste<Gef0137_>(st, "Gef0137_");
    GefSatzBasis* drei = ka->eintrag(2);
    setzeEuro(drei, "gef117a_EntnahmenGesamthandbilanz", "900");
    setzeEuro(fe4->eintrag(0), "gef137a_GewinneP4", "12");
    drei->requestTableEntrys(1);
    fe4->eintrag(0)->requestTableEntrys(1);
    Gef0004a_* p3 = liste->beteiligter(2);
    ASSERT_EQ(getVarEuro(p3, QStringLiteral("gef117a_EntnahmenGesamthandbilanz_GE")), eur("900"));

    drei->resetEintrag();
    EXPECT_EQ(drei->nr, 3u);
    EXPECT_EQ(drei->name, QStringLiteral("P3"));
    EXPECT_EQ(drei->vari, 400);
    for (int k = 0; k < drei->art().anzahlSpalten; ++k)
        EXPECT_TRUE(drei->betrag(k).isZero()) << k;
    EXPECT_EQ(p3->getVar(QStringLiteral("gef117a_EntnahmenGesamthandbilanz_GE")), nullptr)
        << "the partner drops the copies";
    // Clear, unlike the reset, clears the partner too.
    drei->Clear(0);
    EXPECT_EQ(drei->nr, 0u);
    EXPECT_EQ(drei->name, QString());

    // The profit form's reset empties the records of its lists, which stay.
    knoten->ClearAll(0);
    ASSERT_EQ(fe4->eintraege->Dim(), 3);
    EXPECT_TRUE(getVarEuro(fe4->eintrag(0), QStringLiteral("gef137a_GewinneP4")).isZero());
    EXPECT_EQ(liste->beteiligter(0)->getVar(QStringLiteral("gef137a_GewinneP4_GE")), nullptr);
    EXPECT_EQ(fe4->eintrag(0)->editingStatus(), 2);
}

TEST_F(Satzlisten, ColumnNamesComparisonAndTheVariableTables)
{
    auto* vm = satzliste<Gef0127_>(st, "Gef0127_");
    const QStringList namen = vm->eintrag(0)->getVariablenNamen();
    ASSERT_EQ(namen.size(), 16);
    EXPECT_EQ(namen.mid(0, 2), (QStringList{QStringLiteral("gef127a_Nr"), QStringLiteral("gef127a_Name")}));
    EXPECT_FALSE(namen.contains(QStringLiteral("vari")));

    // Records that differ only in kind, number or name are equal; lists
    // that differ only in kind too.
    Gef0127a_ a(4, 7, 1, 1), b(4, 7, 1, 1);
    a.vari = 400;
    a.nr = 3;
    b.name = QStringLiteral("anders");
    EXPECT_TRUE(a.IstGleich(&b));
    b.werte[6].prozent = 1.5;
    EXPECT_FALSE(a.IstGleich(&b));
    Gef0127_ l1(4, 7, 1, 1), l2(4, 7, 1, 1);
    l1.vari = 100;
    EXPECT_TRUE(l1.IstGleich(&l2));

    // Ids and formats as the record dialogs bind them.
    Gef0117a_ k(4, 7, 1, 1);
    EXPECT_EQ(k.getVar(QStringLiteral("gef117a_SteuerfreieEinnahmen"))->ControlId(), 108);
    EXPECT_EQ(k.getVar(QStringLiteral("gef117a_SummeAbzugGesamthandbilanz"))->ControlId(), 106);
    EXPECT_EQ(k.getVarByControlId(107), nullptr);
    Gef0137a_ f(4, 7, 1, 1);
    EXPECT_EQ(f.getVarByControlId(102), nullptr);
    EXPECT_EQ(f.getVar(QStringLiteral("gef137a_NachversteurungsArt"))->FormatFlags(), 0u);
    EXPECT_EQ(vm->eintrag(0)->getVar(QStringLiteral("gef127a_WegfallProzent"))->FormatFlags(), 0x00320000u);
    EXPECT_EQ(vm->varCount(), 17);
    EXPECT_EQ(Gef0137_(4, 7, 1, 1).varCount(), 27);
    EXPECT_EQ(Gef0117_(4, 7, 1, 1).varCount(), 17);
    EXPECT_EQ(vm->defaultSortModus(), QStringLiteral("1|2"));
}

TEST_F(Satzlisten, EachListAsksTheOwnerOfItsKind)
{
    // A letting-income form (the test's own) with a list of each family
    // beneath it.
    MietformTest miete;
    Gef0117_* ka = haengeAn(&miete, miete.liste, new Gef0117_(4, 7, 1, 1));
    ka->Creat();
    ka->vari = 100;
    ka->initAfterOpen();
    ASSERT_EQ(miete.fragen.size(), 1);
    EXPECT_EQ(miete.fragen.last(), qMakePair(53, 0));
    EXPECT_EQ(miete.setU, 0) << "the list does not run its owner's Set_U";

    // A record of the kind 100 asks its letting-income ancestor after its
    // Set_U.
    GefSatzBasis* satz = dynamic_cast<GefSatzBasis*>(ka->eintraege->appendNew());
    ka->Set_U();
    satz->requestTableEntrys(1);
    EXPECT_EQ(miete.setU, 1);
    EXPECT_EQ(miete.fragen.last(), qMakePair(53, 1));

    // A new list of the kind 0 under the letting-income form asks nobody:
    // it does not take the letting-income form for a profit form.
    ka->vari = 0;
    ka->UpdateAfterLoading(0);
    EXPECT_EQ(miete.fragen.size(), 2);
    EXPECT_EQ(AssertLog::count(QStringLiteral("vari!=0 UpdateAfterLoading")), 1);
    delete ka;
    miete.liste = nullptr;

    // The § 4 (4a) list never asks the letting-income form; its record of
    // the kind 100 asks nobody.
    Gef0137_* fe4 = haengeAn(&miete, miete.liste, new Gef0137_(4, 7, 1, 1));
    fe4->Creat();
    fe4->vari = 100;
    fe4->initAfterOpen();
    auto* s137 = dynamic_cast<GefSatzBasis*>(fe4->eintraege->appendNew());
    s137->vari = 100;
    s137->requestTableEntrys(1);
    EXPECT_EQ(miete.fragen.size(), 2);
    EXPECT_EQ(miete.setU, 1);

    // Under the profit form a list of the kind 100 asks nobody either.
    auto* vm = satzliste<Gef0127_>(st, "Gef0127_");
    const int vorher = vm->eintraege->Dim();
    neu(9);
    vm->vari = 100;
    vm->initAfterOpen();
    EXPECT_EQ(vm->eintraege->Dim(), vorher);
    vm->vari = 400;
    vm->initAfterOpen();
    EXPECT_EQ(vm->eintraege->Dim(), vorher + 1);
}

TEST_F(Satzlisten, NoRecordCanBeAddedBeforeThePartnersNorOnceEveryPartnerHasOne)
{
    auto* ka = satzliste<Gef0117_>(st, "Gef0117_");
    // The three partners have their records: a fourth has none yet.
    EXPECT_TRUE(ka->maxListboxNumberReached());
    EXPECT_TRUE(ka->getMaxNumberMessage().startsWith(QStringLiteral("Jeder Beteiligte hat in dieser Liste bereits")))
        << qPrintable(ka->getMaxNumberMessage());
    neu(4);
    EXPECT_FALSE(ka->maxListboxNumberReached());
    DatenBase* weg = wurzel->Gef0004_Ptr;
    wurzel->Gef0004_Ptr = nullptr;
    EXPECT_TRUE(ka->maxListboxNumberReached());
    EXPECT_EQ(ka->getMaxNumberMessage(), QStringLiteral("Bitte machen Sie zuerst Angaben zu den Beteiligten."));
    wurzel->Gef0004_Ptr = weg;
}

TEST_F(Satzlisten, SaveAndLoadKeepTheRecordsAndThePartnersCarryThemAgain)
{
    auto* vm = satzliste<Gef0127_>(st, "Gef0127_");
    vm->eintrag(1)->getVar(QStringLiteral("gef127a_WegfallProzent"))->value().setDouble(12.5);
    vm->eintrag(1)->getVar(QStringLiteral("gef127a_AnzahlTageLfdWJ"))->value().setInt(181);
    setzeEuro(vm->eintrag(1), "gef127a_VerlustP15a", "-4321.09");
    CaseStore::recalculate(&st);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("fall.json"));
    QString fehler;
    ASSERT_TRUE(CaseStore::save(&st, pfad, &fehler)) << qPrintable(fehler);

    Steuer neu;
    Steuer::setCurrent(&neu);
    struct Zurueck {
        Steuer* st;
        ~Zurueck() { Steuer::setCurrent(st); }
    } zurueck{&st};
    ASSERT_TRUE(CaseStore::load(&neu, pfad, &fehler)) << qPrintable(fehler);
    auto* l = dynamic_cast<Gef0127_*>(neu.GetDB(kKnoten + QStringLiteral("\\Gef0127_"), false));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->eintraege->Dim(), 3);
    GefSatzBasis* e = l->eintrag(1);
    EXPECT_EQ(e->nr, 2u);
    EXPECT_EQ(e->name, QStringLiteral("P2"));
    EXPECT_EQ(e->vari, 400);
    EXPECT_DOUBLE_EQ(getVarDouble(e, QStringLiteral("gef127a_WegfallProzent")), 12.5);
    EXPECT_EQ(getVarInt(e, QStringLiteral("gef127a_AnzahlTageLfdWJ")), 181);
    EXPECT_EQ(getVarEuro(l, QStringLiteral("gef127_SummeVerlustP15a")), eur("-4321.09"));
    auto* pl = dynamic_cast<Gef0004_*>(neu.GetDB(QStringLiteral("Gef_[M]\\Gef0004_"), false));
    ASSERT_NE(pl, nullptr);
    Gef0004a_* p2 = pl->beteiligter(1);
    EXPECT_EQ(getVarEuro(p2, QStringLiteral("gef127a_VerlustP15a_GE")), eur("-4321.09"));
    EXPECT_EQ(getVarInt(p2, QStringLiteral("gef127a_AnzahlTageLfdWJ_GE")), 181);
}

// ---- the dialogs -----------------------------------------------------------------

namespace {
class SatzlistenDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (unsigned n : {1u, 2u}) {
            auto* b = dynamic_cast<Gef0004a_*>(fall.partnerliste()->Gef0004a_Arr->appendNew());
            b->gef4a_laufendeNummer = n;
            b->gef4a_isAktiv = true;
            b->gef4a_ListBoxName = QStringLiteral("P%1").arg(n);
        }
        gewinnKnoten(fall.st, 400);
        ka = satzliste<Gef0117_>(fall.st, "Gef0117_");
        ASSERT_NE(ka, nullptr);
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        rsOptionsGlobal::reset();
    }
    DialogFall fall;
    Gef0117_* ka = nullptr;
};
} // namespace

TEST_F(SatzlistenDialog, TheListRefusesToDeleteARecord)
{
    auto* dlg = dynamic_cast<ListboxDialog*>(fahrer.open(ka));
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    EXPECT_NE(dynamic_cast<Gef0117*>(dlg), nullptr);
    EXPECT_FALSE(dlg->hostDelete(0));
    EXPECT_FALSE(dlg->hostDeleteAll(true));
    EXPECT_EQ(ka->eintraege->count(), 2);
    const QString hinweis = QStringLiteral(
        "Die möglichen Einträge der Beteiligten können an dieser Stelle nicht gelöscht werden.\nWenn Sie die Daten "
        "für den Beteiligten löschen möchten, betreten Sie bitte die Eingabemaske und löschen dort die Daten.");
    ASSERT_EQ(texte().size(), 2);
    EXPECT_EQ(texte().first(), hinweis);
    EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Hinweis"));
    zWinDialog* satz = dlg->hostEditEntry(0);
    EXPECT_NE(dynamic_cast<Gef0117a*>(satz), nullptr) << "the record opens in its own dialog";
}

TEST_F(SatzlistenDialog, TheRecordDialogHandsOverItsValuesAndEmptiesTheRecordOnDelete)
{
    GefSatzBasis* satz = ka->eintrag(0);
    ASSERT_NE(fahrer.open(satz), nullptr) << qPrintable(fahrer.lastError());
    edit(105, QStringLiteral("77,00"));
    ASSERT_TRUE(fahrer.click(900));
    Gef0004a_* p1 = fall.partnerliste()->beteiligter(0);
    EXPECT_EQ(getVarEuro(p1, QStringLiteral("gef117a_EinlagenSonderbilanz_GE")), eur("77.00"));

    // 902 after the partner-deletion question: No keeps the record, Yes
    // empties it and the partner drops the copies.
    ASSERT_NE(rsOptionsGlobal::getOptionUI(QStringLiteral("WarningOnDelete")), nullptr);
    ASSERT_NE(fahrer.open(satz), nullptr);
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(fahrer.click(902));
    EXPECT_EQ(getVarEuro(satz, QStringLiteral("gef117a_EinlagenSonderbilanz")), eur("77.00"));
    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(fahrer.click(902));
    EXPECT_TRUE(getVarEuro(satz, QStringLiteral("gef117a_EinlagenSonderbilanz")).isZero());
    EXPECT_EQ(satz->nr, 1u);
    EXPECT_EQ(p1->getVar(QStringLiteral("gef117a_EinlagenSonderbilanz_GE")), nullptr);
    EXPECT_EQ(texte().last(), QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"));
}

// "Neu" in the list window: the new record belongs to a partner who has none
// yet, so that its first edit stays (a record of no partner was dropped by
// the row builder on that edit, its dialog closed and the value lost); once
// every partner has his record, "Neu" is refused with a notice.
TEST_F(SatzlistenDialog, NewGivesTheRecordToAPartnerWithoutOneOrIsRefused)
{
    auto* dlg = dynamic_cast<ListboxDialog*>(fahrer.open(ka));
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    EXPECT_EQ(dlg->hostNew(), nullptr);
    EXPECT_EQ(ka->eintraege->count(), 2);
    ASSERT_EQ(texte().size(), 1);
    EXPECT_EQ(texte().first(), QStringLiteral("Jeder Beteiligte hat in dieser Liste bereits einen Eintrag. Ein neuer "
                                              "Eintrag kann erst für einen weiteren Beteiligten angelegt werden."));

    // A third partner, whose record the list has not laid yet.
    auto* p3 = dynamic_cast<Gef0004a_*>(fall.partnerliste()->Gef0004a_Arr->appendNew());
    p3->gef4a_laufendeNummer = 3;
    p3->gef4a_isAktiv = true;
    p3->gef4a_ListBoxName = QStringLiteral("P3");
    const QPointer<DatenBase> satz = dlg->hostNew();
    ASSERT_NE(satz, nullptr);
    auto* s = dynamic_cast<GefSatzBasis*>(satz.data());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nr, 3u);
    EXPECT_EQ(s->name, QStringLiteral("P3"));
    ASSERT_EQ(fahrer.dialog()->GetEditDatenPtr(), satz.data()) << "the new record opens in its dialog";
    edit(105, QStringLiteral("77,00"));
    ASSERT_TRUE(satz) << "the record stays after its first edit";
    ASSERT_TRUE(fahrer.click(900));
    EXPECT_EQ(ka->eintraege->count(), 3);
    EXPECT_EQ(getVarEuro(p3, QStringLiteral("gef117a_EinlagenSonderbilanz_GE")), eur("77.00"));
}

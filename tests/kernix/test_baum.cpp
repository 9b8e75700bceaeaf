// The data tree: ownership, deletion, object paths, unique list numbers and
// merged partner variables.

#include "testklassen.h"

#include "euro.h"
#include "logging.h"
#include "steuer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

int TestWurzel_::destroyed = 0;

static const rsAddDatenBaseBuildList regWurzel(QStringLiteral("Gef_"), &rsDatenBaseBuild<TestWurzel_>);
static const rsAddDatenBaseBuildList regKind(QStringLiteral("TestKind_"), &rsDatenBaseBuild<TestKind_>);
static const rsAddDatenBaseBuildList regEintrag(QStringLiteral("TestEintrag_"), &rsDatenBaseBuild<TestEintrag_>);

namespace {
class Baum : public ::testing::Test {
protected:
    Steuer st;
    TestWurzel_* root() { return dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true)); }
};
} // namespace

TEST_F(Baum, BuildFunctionContract)
{
    DatenBase* none = rs_callDatenBaseBuildProc(QStringLiteral("TestKind_"), nullptr, nullptr);
    EXPECT_EQ(none, nullptr);
    DatenBase* slot = nullptr;
    DatenBase* k = rs_callDatenBaseBuildProc(QStringLiteral("TestKind_"), nullptr, &slot, 0, 3, false);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(slot, k);
    EXPECT_EQ(k->parentObject(), nullptr) << "not connected";
    EXPECT_EQ(k->slot(), nullptr) << "the caller links an unconnected object itself";
    delete k;
    slot = nullptr;
    EXPECT_EQ(rs_callDatenBaseBuildProc(QStringLiteral("Unbekannt_"), nullptr, &slot), nullptr);
    EXPECT_EQ(rs_callDatenBaseBuildProc(QStringLiteral("TestKind"), nullptr, &slot), nullptr) << "names are exact";
}

TEST_F(Baum, DeletionClearsTheOwnersLink)
{
    TestWurzel_* r = root();
    DatenBase* k = r->GetDB(QStringLiteral("TestKind_"), true);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(r->kind, k);
    DatenBase* e = k->GetDB(QStringLiteral("TestKind_"), true);
    ASSERT_NE(e, nullptr);
    delete k; // its child goes with it
    EXPECT_EQ(r->kind, nullptr);
    EXPECT_TRUE(r->childRegistry().isEmpty());

    DatenBase* k2 = r->GetDB(QStringLiteral("TestKind_[1]"), true);
    ASSERT_NE(k2, nullptr);
    r->KillAppendingDialog(&r->kinder[1]);
    EXPECT_EQ(r->kinder[1], nullptr);
    r->KillAppendingDialog(&r->kinder[1]); // a null link: nothing
}

// A case left to the system as the process ends keeps its objects whole:
// nothing of it is freed, nothing points back at the gone tax case. Without
// the mark the tax case frees them as before.
TEST(Prozessende, ACaseLeftToTheSystemKeepsItsObjects)
{
    const int vorher = TestWurzel_::destroyed;
    TestWurzel_* r = nullptr;
    DatenBase* k = nullptr;
    {
        Steuer st;
        r = dynamic_cast<TestWurzel_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        ASSERT_NE(r, nullptr);
        k = r->GetDB(QStringLiteral("TestKind_"), true);
        ASSERT_NE(k, nullptr);
        Steuer::setBeimProzessendeBehalten(true);
    }
    Steuer::setBeimProzessendeBehalten(false);
    EXPECT_EQ(TestWurzel_::destroyed, vorher);
    EXPECT_EQ(r->parentObject(), nullptr);
    EXPECT_EQ(r->kind, k);
    delete r; // the test frees what the process would leave
    EXPECT_EQ(TestWurzel_::destroyed, vorher + 1);

    {
        Steuer st;
        ASSERT_NE(st.moduleRoot(QStringLiteral("Gef_"), true), nullptr);
    }
    EXPECT_EQ(TestWurzel_::destroyed, vorher + 2);
}

TEST_F(Baum, ListEntriesDeletedDirectlyLeaveAnEmptyPosition)
{
    TestWurzel_* r = root();
    r->Creat();
    ArrayDlist_U* l = r->liste;
    DatenBase* a = l->appendNew();
    DatenBase* b = l->appendNew();
    DatenBase* c = l->appendNew();
    ASSERT_TRUE(a && b && c);
    delete b;
    EXPECT_EQ(l->Dim(), 3);
    EXPECT_EQ(l->count(), 2);
    EXPECT_EQ(l->Get(1), nullptr);
    EXPECT_EQ(l->Get(7), nullptr);
    l->Del(a, 4); // later entries move up
    EXPECT_EQ(l->Dim(), 2);
    l->Reset(true);
    EXPECT_EQ(l->Dim(), 1);
    EXPECT_EQ(l->Get(0), c);
    EXPECT_EQ(c->GetListBoxNr(), 1);
}

namespace {
/// A child that counts its own recalculations and, at the end of its
/// update, deletes the objects it was given and unlinks another.
class Aufraeumer_ : public TestKind_ {
public:
    using TestKind_::TestKind_;
    int Rechnung(int) override
    {
        ++rechnungen;
        return 0;
    }
    void UpdateDependants(int) override
    {
        qDeleteAll(loeschen);
        loeschen.clear();
        if (abhaengen && *abhaengen) {
            (*abhaengen)->SetParent(nullptr, false);
            *abhaengen = nullptr;
        }
    }
    QList<DatenBase*> loeschen;
    DatenBase** abhaengen = nullptr;
    int rechnungen = 0;
};
} // namespace

TEST_F(Baum, TheOverallUpdateSurvivesChildrenDeletedOnTheWay)
{
    // The first child deletes a later link and a later list entry, and
    // unlinks a third child from its parent; the walk skips those and
    // updates the rest once each.
    TestWurzel_* r = root();
    r->Creat();
    auto* erster = new Aufraeumer_(4, 7, 1, 1);
    erster->SetConnectionWithClear(r, &r->kind, 0, 3);
    auto* zweiter = new Aufraeumer_(4, 7, 1, 1);
    zweiter->SetConnectionWithClear(r, &r->kinder[0], 0, 3);
    auto* dritter = new Aufraeumer_(4, 7, 1, 1);
    dritter->SetConnectionWithClear(r, &r->kinder[1], 0, 3);
    DatenBase* eintragA = r->liste->appendNew();
    DatenBase* eintragB = r->liste->appendNew();
    ASSERT_TRUE(eintragA && eintragB);
    erster->loeschen = {dritter, eintragA};
    erster->abhaengen = &r->kinder[0];

    r->UpdateAll(0);
    EXPECT_EQ(erster->rechnungen, 1);
    EXPECT_EQ(zweiter->rechnungen, 0) << "unlinked before its turn";
    EXPECT_EQ(r->kinder[0], nullptr);
    EXPECT_EQ(r->kinder[1], nullptr);
    EXPECT_EQ(r->liste->count(), 1);
    EXPECT_EQ(r->liste->Get(1), eintragB);
    delete zweiter;
}

TEST_F(Baum, ObjectPathsFindAndCreate)
{
    TestWurzel_* r = root();
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]")), r);
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestKind_")), nullptr) << "nothing is created without create";
    DatenBase* k1 = st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[1]"), true);
    ASSERT_NE(k1, nullptr);
    EXPECT_EQ(k1->GetVariante(), 500) << "the variant comes from the link";
    EXPECT_EQ(k1->GetPath(0), QStringLiteral("Gef_[M]\\TestKind_[1](500)"));
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[1](500)")), k1);
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[1](400)")), nullptr) << "variant must match";
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[5]")), nullptr);
    // A link of one variant makes no child of another: it would be the
    // link's variant again after the next load.
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[0](500)"), true), nullptr);
    EXPECT_EQ(r->kinder[0], nullptr) << "nothing is built";
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\Unbekannt_"), true), nullptr);
    EXPECT_EQ(k1->GetDB(QStringLiteral("TestKind_(7)"), true)->GetVariante(), 7);

    // Entries of a list by {n}; n = Dim() + 1 with create appends one.
    r->Creat();
    DatenBase* e1 = st.GetDB(QStringLiteral("Gef_[M]\\TestEintrag_{1}"), true);
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(st.GetDB(QStringLiteral("Gef_[M]\\TestEintrag_{3}"), true), nullptr);
    EXPECT_EQ(e1->GetPath(0), QStringLiteral("Gef_[M]\\TestEintrag_{1}"));
    EXPECT_EQ(e1->GetParentPtr(0), r);
    EXPECT_EQ(e1->GetParentPtr(134), r);
    EXPECT_EQ(e1->GetParentPtr(999), nullptr);
    EXPECT_EQ(st.GetDB(QStringLiteral("Ge_[M]\\Ge0001_\\Eue0001_[1]"), true)->className(), QStringLiteral("Eue0001_"));
    EXPECT_NE(st.GetDB(QStringLiteral("Ge_[M]\\Ge0001_\\Ge0002_"), true), nullptr);
    EXPECT_EQ(st.GetDB(QStringLiteral("nonsense[[")), nullptr);
}

// A number too large for its place names no object: it never wraps round
// to index 0 (the first link), to entry 0 or to a smaller variant, and
// nothing is created for it.
TEST_F(Baum, NumbersBeyondTheirRangeNameNoObject)
{
    TestWurzel_* r = root();
    r->Creat();
    DatenBase* k0 = st.GetDB(QStringLiteral("Gef_[M]\\TestKind_[0]"), true);
    ASSERT_NE(k0, nullptr);
    ASSERT_NE(st.GetDB(QStringLiteral("Gef_[M]\\TestEintrag_{1}"), true), nullptr);
    const char* const pfade[] = {
        "Gef_[M]\\TestKind_[99999999999]", // beyond int: read unchecked it gives 0, the existing [0]
        "Gef_[M]\\TestKind_[4294967296]",  // 2^32
        "Gef_[M]\\TestKind_(65536)",       // a variant has 16 bits: 65536 would be stored as 0
        "Gef_[M]\\TestKind_[1](66036)",    // 65536 + 500, stored as 500
        "Gef_[M]\\TestEintrag_{4294967297}", // 2^32 + 1
    };
    for (const char* p : pfade) {
        EXPECT_EQ(st.GetDB(QString::fromLatin1(p)), nullptr) << p;
        EXPECT_EQ(st.GetDB(QString::fromLatin1(p), true), nullptr) << p;
    }
    EXPECT_EQ(r->kind, nullptr) << "nothing created under an out-of-range variant";
    EXPECT_EQ(r->kinder[1], nullptr);
    EXPECT_EQ(r->liste->Dim(), 1);
}

TEST_F(Baum, UniqueListNumbersAreNeverReused)
{
    TestWurzel_* r = root();
    r->Creat();
    DatenBase* a = r->liste->appendNew();
    DatenBase* b = r->liste->appendNew();
    EXPECT_NE(a->getUniqueLb(), 0u);
    EXPECT_NE(a->getUniqueLb(), b->getUniqueLb());
    const unsigned long highest = b->getUniqueLb();
    r->liste->Del(b, 1);
    DatenBase* c = r->liste->appendNew();
    EXPECT_GT(c->getUniqueLb(), highest);
}

TEST_F(Baum, ClearKeepsChildrenAndResetsToDefaults)
{
    TestWurzel_* r = root();
    EXPECT_EQ(r->art, 142) << "the default is visible after building";
    r->GetDB(QStringLiteral("TestKind_"), true);
    r->art = 140;
    r->text = QStringLiteral("x");
    r->tabelle.create(QStringLiteral("uSe"), 2);
    r->Clear(0);
    EXPECT_EQ(r->art, 142);
    EXPECT_TRUE(r->text.isEmpty());
    EXPECT_NE(r->kind, nullptr);
    EXPECT_EQ(r->tabelle.getNumRows(), 2) << "tables are not touched";
}

TEST_F(Baum, TheDefaultTestOfAMemberAnswersAsItsBoundValue)
{
    TestWurzel_* r = root();
    rsVarListHash* t = r->varListHash();
    // Per value declaration: a value other than its default, set on the member.
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"tw_Int", [r] { r->i = -3; }},
        {"tw_UInt", [r] { r->u = 7; }},
        {"tw_Bool", [r] { r->b = true; }},
        {"tw_Double", [r] { r->d = 0.5; }},
        {"tw_Text", [r] { r->text = QStringLiteral("x"); }},
        {"tw_Betrag", [r] { r->betrag = EuroType(0.01, 8); }},
        {"tw_Datum", [r] { r->datum = zDate(1, 7, 2015); }},
        {"tw_Zeitraum", [r] { r->zeitraum = rsPeriod(zDate(1, 1, 2015), zDate(31, 12, 2015)); }},
        // 0 is the empty value of an int, but this one's default is 142.
        {"tw_Art", [r] { r->art = 0; }},
    };
    for (const auto& [name, setze] : faelle) {
        SCOPED_TRACE(name);
        const int pos = t->positionOf(QLatin1String(name));
        ASSERT_GE(pos, 0);
        const VarDeklaration& d = t->declaration(pos);
        r->Clear(0);
        EXPECT_TRUE(t->holdsDefaultValue(d));
        EXPECT_TRUE(r->isEmpty(true, false));
        setze();
        EXPECT_FALSE(t->holdsDefaultValue(d));
        EXPECT_EQ(t->holdsDefaultValue(d), t->viewAt(pos).holdsDefault()) << "the same answer as the bound value";
        EXPECT_FALSE(r->isEmpty(true, false));
        t->resetToDefault(d);
        EXPECT_TRUE(t->viewAt(pos).holdsDefault());
        EXPECT_TRUE(r->isEmpty(true, false));
    }
    EXPECT_EQ(r->art, 142);
    // Structural declarations are no values: never "holding a default".
    EXPECT_FALSE(t->holdsDefaultValue(t->declaration(t->positionOf(QStringLiteral("TestKind_Ptr")))));
    EXPECT_FALSE(t->holdsDefaultValue(t->declaration(t->positionOf(QStringLiteral("tw_Tabelle")))));
}

TEST_F(Baum, CopyIsANonOwningTemporary)
{
    TestWurzel_* r = root();
    DatenBase* k = r->GetDB(QStringLiteral("TestKind_"), true);
    r->text = QStringLiteral("Quelle");
    {
        TestWurzel_ kopie(4, 7, 1, 1);
        r->copy(&kopie, r);
        EXPECT_TRUE(kopie.isGenTemp());
        EXPECT_EQ(kopie.kind, k) << "links are copied as pointer values";
        EXPECT_EQ(kopie.text, QStringLiteral("Quelle"));
    }
    EXPECT_EQ(r->kind, k) << "the copy's end must not touch the source's children";
    EXPECT_EQ(k->parentObject(), r);
}

TEST_F(Baum, MergedVariablesFollowTheNamingRules)
{
    TestWurzel_* r = root();
    TestKind_ tabelle(4, 7, 1, 1);
    tabelle.declare(QStringLiteral("gef493_GewinnBerechnet[1]"), DatenTyp::ofEuro(EuroType(12.5, 8)));
    tabelle.declare(QStringLiteral("gef493_GewinnBerechnet[2]"), DatenTyp::ofEuro(EuroType(7, 8)));
    tabelle.declare(QStringLiteral("gef4930_Fremd[1]"), DatenTyp::ofInt(3));
    r->integrateVarListSet(&tabelle, QStringLiteral("LB(3)"), QStringLiteral("gef493[1]"));
    Variable* v = r->getVar(QStringLiteral("gef493_GewinnBerechnet[1]_LB(3)"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->value().toEuro(), EuroType(12.5, 8));
    EXPECT_EQ(r->getVar(QStringLiteral("gef493_GewinnBerechnet[2]_LB(3)")), nullptr);
    EXPECT_EQ(r->getVar(QStringLiteral("gef4930_Fremd[1]_LB(3)")), nullptr);

    r->integrateVarListSet(&tabelle, QString(), QStringLiteral("gef493"));
    EXPECT_NE(r->getVar(QStringLiteral("gef493_GewinnBerechnet[2]")), nullptr) << "empty key: bare name";
    // The values are copies: the table's scratch values may change.
    tabelle.getVar(QStringLiteral("gef493_GewinnBerechnet[1]"))->value().setEuro(EuroType(99, 8));
    EXPECT_EQ(v->value().toEuro(), EuroType(12.5, 8));
    r->integrateVarListDel(&tabelle, QStringLiteral("LB(3)"), QStringLiteral("gef493[1]"));
    EXPECT_EQ(r->getVar(QStringLiteral("gef493_GewinnBerechnet[1]_LB(3)")), nullptr);
    r->integrateVarListSet(nullptr, QString(), QString()); // nothing
    EXPECT_EQ(r->mergedVars().size(), 2);
}

// A merged variable remembers the object it was taken from and goes with it;
// a value read from a stored case has no known source and stays, and so do
// the copies of a source still there.
TEST_F(Baum, MergedVariablesGoWithTheObjectTheyWereTakenFrom)
{
    TestWurzel_* r = root();
    auto* weg = new TestKind_(4, 7, 1, 1);
    TestKind_ bleibt(4, 7, 1, 1);
    weg->declare(QStringLiteral("gef190_GewinnBerechnet"), DatenTyp::ofEuro(EuroType(100, 8)));
    bleibt.declare(QStringLiteral("gef122_Verguetung1"), DatenTyp::ofEuro(EuroType(50, 8)));
    r->integrateVarListSet(weg, QStringLiteral("GE"), QStringLiteral("gef190"));
    r->integrateVarListSet(&bleibt, QStringLiteral("GE"), QStringLiteral("gef122"));
    r->addDynamic(QStringLiteral("gef124_Sondereinnahmen1_GE"), DatenTyp::ofEuro(EuroType(7, 8)));
    EXPECT_EQ(r->entferneVerwaisteKopien(), 0) << "every source is there";
    delete weg;
    EXPECT_NE(r->getVar(QStringLiteral("gef190_GewinnBerechnet_GE")), nullptr) << "until the sweep";
    EXPECT_EQ(r->entferneVerwaisteKopien(), 1);
    EXPECT_EQ(r->getVar(QStringLiteral("gef190_GewinnBerechnet_GE")), nullptr);
    EXPECT_NE(r->getVar(QStringLiteral("gef122_Verguetung1_GE")), nullptr);
    EXPECT_NE(r->getVar(QStringLiteral("gef124_Sondereinnahmen1_GE")), nullptr);
    EXPECT_EQ(r->mergedVars().size(), 2);
    EXPECT_EQ(r->entferneVerwaisteKopien(), 0) << "nothing went since";
}

// Partners of one holder receive the same merged names in the same order and
// share how those names are found; each keeps its own values, and a partner
// that drops, adds or changes one of them leaves the others' alone.
TEST_F(Baum, MergedVariablesOfObjectsWithTheSameNamesStayEachObjectsOwn)
{
    const QStringList namen{QStringLiteral("gef190_A_GE"), QStringLiteral("gef190_B_GE"),
                            QStringLiteral("gef190_C_GE"), QStringLiteral("gef190_D_GE")};
    std::vector<std::unique_ptr<TestKind_>> partner;
    for (int p = 0; p < 3; ++p) {
        partner.push_back(std::make_unique<TestKind_>(4, 7, 1, 1));
        for (int i = 0; i < namen.size(); ++i)
            partner.back()->addDynamic(namen.at(i), DatenTyp::ofInt(10 * p + i));
    }
    auto wert = [&](int p, int i) {
        Variable* v = partner[size_t(p)]->getVar(namen.at(i));
        return v ? v->value().toInt() : -1;
    };
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < namen.size(); ++i)
            EXPECT_EQ(wert(p, i), 10 * p + i) << p << " " << i;
    rsVarListHash* t1 = partner[1]->varListHash();
    EXPECT_EQ(t1->positionOf(namen.at(2)), t1->declaredCount() + 2);

    // The second partner drops B: the names after it move up, the others keep theirs.
    EXPECT_TRUE(t1->remove(namen.at(1)));
    EXPECT_EQ(partner[1]->getVar(namen.at(1)), nullptr);
    EXPECT_EQ(wert(1, 2), 12);
    EXPECT_EQ(wert(1, 3), 13);
    EXPECT_EQ(t1->positionOf(namen.at(3)), t1->declaredCount() + 2);
    EXPECT_EQ(t1->dynamics().size(), 3u);
    EXPECT_EQ(wert(0, 1), 1);
    EXPECT_EQ(wert(2, 1), 21);

    // Added again (in a place freed before) and with a value of another kind.
    partner[1]->addDynamic(namen.at(1), DatenTyp::ofInt(111));
    EXPECT_EQ(wert(1, 1), 111);
    EXPECT_EQ(t1->positionOf(namen.at(1)), t1->declaredCount() + 3);
    Variable* text = partner[2]->addDynamic(namen.at(0), DatenTyp::ofString(QStringLiteral("zwanzig")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(partner[2]->getVar(namen.at(0))->value().typeCode(), DatenTyp::String);
    EXPECT_EQ(partner[2]->getVar(namen.at(0))->value().toString(), QStringLiteral("zwanzig"));
    EXPECT_EQ(partner[0]->getVar(namen.at(0))->value().typeCode(), DatenTyp::Int);
    EXPECT_EQ(wert(2, 3), 23);

    // A default set on one partner's merged variable is that variable's own.
    partner[0]->getVar(namen.at(3))->setDefaultValue(DatenTyp::ofInt(7));
    EXPECT_TRUE(partner[0]->getVar(namen.at(3))->hasDefault());
    EXPECT_FALSE(partner[2]->getVar(namen.at(3))->hasDefault());

    // A partner added later takes the same names again.
    TestKind_ spaeter(4, 7, 1, 1);
    for (int i = 0; i < namen.size(); ++i)
        spaeter.addDynamic(namen.at(i), DatenTyp::ofInt(90 + i));
    for (int i = 0; i < namen.size(); ++i)
        EXPECT_EQ(spaeter.getVar(namen.at(i))->value().toInt(), 90 + i);
    EXPECT_FALSE(spaeter.getVar(namen.at(3))->hasDefault());
    partner.clear();
    EXPECT_EQ(spaeter.getVar(namen.at(2))->value().toInt(), 92) << "the other partners are gone";
}

// Every object of a class reads the class's one variable table; each binds
// its own members, and an object that declares more or drops a variable
// keeps a table of its own without touching the others'.
TEST_F(Baum, ObjectsOfAClassShareTheirVariableTable)
{
    TestKind_ a(4, 7, 1, 1);
    TestKind_ b(4, 7, 1, 1);
    ASSERT_EQ(a.varListHash()->schema(), b.varListHash()->schema()) << "one table for the class";
    a.getVar(QStringLiteral("tk_Name"))->value().setString(QStringLiteral("A"));
    b.getVar(QStringLiteral("tk_Name"))->value().setString(QStringLiteral("B"));
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_EQ(b.name, QStringLiteral("B"));
    EXPECT_EQ(a.getVar(QStringLiteral("tk_Betrag"))->ControlId(), 100);
    EXPECT_EQ(b.getVarByControlId(101)->value().toString(), QStringLiteral("B"));

    // An added declaration of one object is its own.
    int extra = 7;
    a.declare(QStringLiteral("tk_Extra"), DatenTyp(extra), 102);
    EXPECT_NE(a.varListHash()->schema(), b.varListHash()->schema());
    EXPECT_EQ(a.getVar(QStringLiteral("tk_Extra"))->value().toInt(), 7);
    EXPECT_EQ(b.getVar(QStringLiteral("tk_Extra")), nullptr);
    EXPECT_EQ(a.getVar(QStringLiteral("tk_Name"))->value().toString(), QStringLiteral("A"));
    TestKind_ c(4, 7, 1, 1);
    EXPECT_EQ(c.varListHash()->schema(), b.varListHash()->schema()) << "later objects keep the class's table";
    EXPECT_EQ(c.getVar(QStringLiteral("tk_Extra")), nullptr);

    // Dropping a declared variable from one object leaves the others alone.
    EXPECT_TRUE(b.varListHash()->remove(QStringLiteral("tk_Betrag")));
    EXPECT_EQ(b.getVar(QStringLiteral("tk_Betrag")), nullptr);
    EXPECT_EQ(b.getVar(QStringLiteral("tk_Name"))->value().toString(), QStringLiteral("B"));
    ASSERT_NE(c.getVar(QStringLiteral("tk_Betrag")), nullptr);
    c.getVar(QStringLiteral("tk_Betrag"))->value().setEuro(EuroType(3, 8));
    EXPECT_EQ(c.betrag, EuroType(3, 8));
}

// Values declared without a member are kept by each object for itself.
TEST(VariablenTabelle, ValuesWithoutAMemberAreEachObjectsOwn)
{
    struct Frei : public SteuerDatenBase {
        Frei()
        {
            setClassName(QStringLiteral("TestFrei_"));
            init();
        }
        int initVars() override
        {
            if (varCount() > 0)
                return varCount();
            Varlist::initVars();
            declare(QStringLiteral("fr_Text"), DatenTyp::owned(DatenTyp::String));
            declare(QStringLiteral("fr_Zahl"), DatenTyp::ofInt(5));
            return varCount();
        }
    };
    Frei a;
    Frei b;
    EXPECT_EQ(a.varListHash()->schema(), b.varListHash()->schema());
    a.getVar(QStringLiteral("fr_Text"))->value().setString(QStringLiteral("nur a"));
    EXPECT_EQ(b.getVar(QStringLiteral("fr_Text"))->value().toString(), QString());
    EXPECT_EQ(b.getVar(QStringLiteral("fr_Zahl"))->value().toInt(), 5) << "the first value of the class";
    b.getVar(QStringLiteral("fr_Zahl"))->value().setInt(9);
    EXPECT_EQ(a.getVar(QStringLiteral("fr_Zahl"))->value().toInt(), 5);
}

// An object that declares otherwise than its class's first object keeps a
// table of its own, and so do the class's later objects (debug builds stop
// at such a class instead).
TEST(VariablenTabelle, AnObjectDeclaringOtherwiseKeepsItsOwnTable)
{
#ifndef NDEBUG
    GTEST_SKIP() << "debug builds stop at a class whose objects declare differently";
#else
    struct Wechselnd : public SteuerDatenBase {
        explicit Wechselnd(bool mitZweitem) : zweites(mitZweitem)
        {
            setClassName(QStringLiteral("TestWechselnd_"));
            init();
        }
        int initVars() override
        {
            if (varCount() > 0)
                return varCount();
            Varlist::initVars();
            declare(QStringLiteral("ws_Eins"), DatenTyp(eins));
            if (zweites)
                declare(QStringLiteral("ws_Zwei"), DatenTyp(zwei));
            return varCount();
        }
        bool zweites;
        int eins = 1;
        int zwei = 2;
    };
    Wechselnd a(true);
    Wechselnd b(false);
    Wechselnd c(true);
    EXPECT_EQ(a.getVar(QStringLiteral("ws_Zwei"))->value().toInt(), 2);
    EXPECT_EQ(b.getVar(QStringLiteral("ws_Zwei")), nullptr);
    EXPECT_EQ(b.getVar(QStringLiteral("ws_Eins"))->value().toInt(), 1);
    c.zwei = 5;
    ASSERT_NE(c.getVar(QStringLiteral("ws_Zwei")), nullptr);
    EXPECT_EQ(c.getVar(QStringLiteral("ws_Zwei"))->value().toInt(), 5);
    EXPECT_NE(c.varListHash()->schema(), a.varListHash()->schema());
#endif
}

TEST(Flags, IsFlagNeedsEveryBit)
{
    rsStatusFlags f;
    f.setFlag(8, 0);
    EXPECT_TRUE(f.isFlag(8));
    EXPECT_FALSE(f.isFlag(0x800008));
    EXPECT_TRUE(f.isFlag(8, 0x800008));
    f.setFlag(0x800000);
    EXPECT_FALSE(f.isFlag(8, 0x800008));
    f.clearFlag(8);
    EXPECT_FALSE(f.isFlag(8));
}

// A result beyond the range of amounts is counted, and the object whose
// calculation formed the first one since the place was forgotten is noted:
// a nested place hands back to the one around it, and an object deleted
// since is never named.
TEST_F(Baum, AResultBeyondTheRangeNamesTheObjectWhoseCalculationFormedIt)
{
    const EuroType max = EuroType::fromUnits(EuroType::kMaxUnits);
    TestWurzel_* r = root();
    auto* k = new TestKind_(4, 7, 1, 1);
    k->SetConnectionWithClear(r, &r->kind, 0, 3);
    Rechenort::vergiss();
    const quint64 vorher = euroBereichsueberschreitungen();
    {
        const Rechenort wurzel(r);
        {
            const Rechenort kind(k);
            EXPECT_EQ((max + max).units(), EuroType::kMaxUnits);
        }
        EXPECT_EQ((max + max).units(), EuroType::kMaxUnits);
    }
    EXPECT_EQ(euroBereichsueberschreitungen(), vorher + 2);
    EXPECT_EQ(Rechenort::ersteUeberschreitung(), k) << "the first one is noted";

    Rechenort::vergiss();
    {
        const Rechenort wurzel(r);
        { const Rechenort kind(k); }
        EXPECT_EQ((max + max).units(), EuroType::kMaxUnits);
    }
    EXPECT_EQ(Rechenort::ersteUeberschreitung(), r);

    Rechenort::vergiss();
    {
        const Rechenort kind(k);
        EXPECT_EQ((-max - max).units(), -EuroType::kMaxUnits);
        delete k;
        EXPECT_EQ((max + max).units(), EuroType::kMaxUnits);
    }
    EXPECT_EQ(Rechenort::ersteUeberschreitung(), nullptr);
    EXPECT_EQ(euroBereichsueberschreitungen(), vorher + 5);
    Rechenort::vergiss();
}

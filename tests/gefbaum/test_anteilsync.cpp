// Per-partner tables kept in step with the partner list: rows and list
// elements keyed by running number, kept, appended and removed; the row
// values handed to the partners and taken away again; the question before
// all entries of a table are deleted.

#include "testhilfe.h"
#include "anteilstabelle.h"
#include "anteilsync.h"
#include "arraydlist.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "global.h"
#include "logging.h"
#include "msg.h"
#include "registry.h"
#include "steuer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
/// The frame the host asks of every data class, around the members and
/// declarations of one of the small classes below: the class name, the
/// start-up steps, the variable table built once, and the children freed
/// while the members they are bound to still live.
template <class Daten>
class Testobjekt final : public Daten {
public:
    Testobjekt(int, int, int, int)
    {
        this->setClassName(QLatin1String(Daten::klasse));
        this->init();
        this->Clear(0);
    }
    ~Testobjekt() override
    {
        if (!this->GetDialog()) {
            this->KillChilds();
            this->Kill();
        }
    }
    int initVars() override
    {
        if (this->varCount() > 0)
            return this->varCount();
        Varlist::initVars();
        this->deklariere();
        return this->varCount();
    }
};

/// A per-partner table: the rows and the six column variables.
struct SyncTabelleDaten : SteuerDatenBase {
    static constexpr const char* klasse = "SyncTabelle_";
    void deklariere()
    {
        declare(QStringLiteral("tabellenDaten"), DatenTyp(tabelle));
        declare(QStringLiteral("syn_Nr"), DatenTyp(nr));
        declare(QStringLiteral("syn_Name"), DatenTyp(name));
        declare(QStringLiteral("syn_Anteil"), DatenTyp(anteil));
        declare(QStringLiteral("syn_Ergebnis"), DatenTyp(ergebnis));
        declare(QStringLiteral("syn_Fest"), DatenTyp(fest));
        declare(QStringLiteral("syn_Festbetrag"), DatenTyp(festbetrag));
    }
    Anteilstabelle tabelle;
    unsigned nr = 0;
    QString name;
    double anteil = 0;
    EuroType ergebnis;
    int fest = 0;
    EuroType festbetrag;
};
using SyncTabelle_ = Testobjekt<SyncTabelleDaten>;

/// One element of a per-partner record list.
struct SyncLaDaten : SteuerDatenBase {
    static constexpr const char* klasse = "SyncLa_";
    void deklariere()
    {
        declare(QStringLiteral("synla_Nr"), DatenTyp(nr));
        declare(QStringLiteral("synla_Name"), DatenTyp(name));
        declare(QStringLiteral("synla_Betrag"), DatenTyp(betrag));
    }
    unsigned nr = 0;
    QString name;
    EuroType betrag;
};
using SyncLa_ = Testobjekt<SyncLaDaten>;

/// The holder of the record list.
struct SyncLDaten : SteuerDatenBase {
    static constexpr const char* klasse = "SyncL_";
    void deklariere() { declare(QStringLiteral("SyncLa_Arr"), DatenTyp(arr, QStringLiteral("SyncLa_Array"))); }
    ArrayDlist_U* arr = nullptr;
};
using SyncL_ = Testobjekt<SyncLDaten>;

/// The income form that owns the tables.
struct SyncFormDaten : SteuerDatenBase {
    static constexpr const char* klasse = "SyncForm_";
    void deklariere()
    {
        declare(QStringLiteral("SyncTabelle_Ptr"), DatenTyp(tabelle, QStringLiteral("SyncTabelle_")));
        declare(QStringLiteral("SyncTabelle_Ptr[12]"), DatenTyp(tabelle12, QStringLiteral("SyncTabelle_")));
        declare(QStringLiteral("SyncL_Ptr"), DatenTyp(liste, QStringLiteral("SyncL_")));
    }
    DatenBase* tabelle = nullptr;
    DatenBase* tabelle12 = nullptr;
    DatenBase* liste = nullptr;
};
using SyncForm_ = Testobjekt<SyncFormDaten>;

const rsAddDatenBaseBuildList regTabelle(QStringLiteral("SyncTabelle_"), &rsDatenBaseBuild<SyncTabelle_>);
const rsAddDatenBaseBuildList regLa(QStringLiteral("SyncLa_"), &rsDatenBaseBuild<SyncLa_>);
const rsAddDatenBaseBuildList regL(QStringLiteral("SyncL_"), &rsDatenBaseBuild<SyncL_>);

const QString kPartner = QStringLiteral("Gef_[M]\\Gef0004");
const QStringList kSpalten = {QStringLiteral("syn_Nr"),       QStringLiteral("syn_Name"),
                              QStringLiteral("syn_Anteil"),   QStringLiteral("syn_Ergebnis"),
                              QStringLiteral("syn_Fest"),     QStringLiteral("syn_Festbetrag")};
const QStringList kSchluessel = {QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName"),
                                 QStringLiteral("Berechneter_Anteil")};

class Synchronisation : public ::testing::Test {
protected:
    Synchronisation() : vorher(Steuer::current())
    {
        Steuer::setCurrent(&st);
        wurzel = st.moduleRoot(QStringLiteral("Gef_"), true);
        liste = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        form = new SyncForm_(4, 7, 1, 1);
        tab = dynamic_cast<SyncTabelle_*>(form->GetDB(QStringLiteral("SyncTabelle_"), true));
    }
    ~Synchronisation() override
    {
        delete form;
        Steuer::setCurrent(vorher);
    }
    Gef0004a_* partner(unsigned nr, const QString& name, double anteil)
    {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nr;
        b->gef4a_ListBoxName = name;
        b->Berechneter_Anteil = anteil;
        return b;
    }
    void zeile(unsigned nr, const char* name, const char* ergebnis)
    {
        TabListeSum& t = tab->tabelle;
        const int r = t.getNumRows();
        t.appendZeilen(1);
        t.data(r, 0).setUInt(nr);
        t.data(r, 1).setString(QString::fromLatin1(name));
        t.data(r, 2).setEuro(eur(ergebnis));
        t.data(r, 5).setDouble(0.1);
    }
    /// The rows as "number name weight".
    QStringList zeilen() const
    {
        QStringList out;
        const TabListeSum& t = tab->tabelle;
        for (int r = 0; r < t.getNumRows(); ++r)
            out << QStringLiteral("%1 %2 %3")
                       .arg(t.data(r, 0).toUInt())
                       .arg(t.data(r, 1).toString())
                       .arg(t.data(r, 5).toDouble());
        return out;
    }
    int sync(int richtung, const QStringList& spalten = kSpalten, const QStringList& schluessel = kSchluessel)
    {
        return updateAnteilstabelle(form, QStringLiteral("SyncTabelle"), kPartner, spalten, schluessel, &st,
                                    richtung, QStringLiteral("GE"), QStringLiteral("syn"));
    }

    Steuer* vorher;
    Steuer st;
    DatenBase* wurzel = nullptr;
    Gef0004_* liste = nullptr;
    SyncForm_* form = nullptr;
    SyncTabelle_* tab = nullptr;
};

TEST_F(Synchronisation, KeepsAppendsAndRemovesRowsByRunningNumber)
{
    zeile(1, "alt1", "10");
    zeile(2, "alt2", "20");
    zeile(3, "alt3", "30");
    partner(1, QStringLiteral("Anna"), 0.5);
    partner(3, QStringLiteral("Carl"), 0.25);
    partner(4, QStringLiteral("Dora"), 0.25);
    EXPECT_EQ(sync(0), 0);
    // Known partners keep their rows with their current names and shares,
    // the new partner gets a row weighted by his share, the vanished one's
    // row goes.
    EXPECT_EQ(zeilen(), QStringList({"1 Anna 0.5", "3 Carl 0.25", "4 Dora 0.25"}));
    EXPECT_EQ(tab->tabelle.data(1, 2).toEuro(), eur("30"));
}

TEST_F(Synchronisation, ABlankTableTakesTheFirstPartnerIntoItsBlankRow)
{
    tab->tabelle.appendZeilen(1);
    partner(1, QStringLiteral("A"), 0.2);
    partner(2, QStringLiteral("B"), 0.3);
    partner(3, QStringLiteral("C"), 0.5);
    sync(0);
    EXPECT_EQ(zeilen(), QStringList({"1 A 0.2", "2 B 0.3", "3 C 0.5"}));
}

TEST_F(Synchronisation, RowValuesReachKnownPartnersAndLeaveNewOnes)
{
    zeile(7, "x", "123.45");
    Gef0004a_* bekannt = partner(7, QStringLiteral("Bekannt"), 1.0);
    Gef0004a_* neu = partner(8, QStringLiteral("Neu"), 0.0);
    sync(1);
    EXPECT_EQ(tab->nr, 7u);
    EXPECT_EQ(tab->name, QStringLiteral("Bekannt"));
    EXPECT_EQ(tab->ergebnis, eur("123.45"));
    ASSERT_NE(bekannt->getVar(QStringLiteral("syn_Ergebnis_GE")), nullptr);
    EXPECT_EQ(bekannt->getVar(QStringLiteral("syn_Ergebnis_GE"))->value().toEuro(), eur("123.45"));
    // Seen for the first time: a row, but no values in this call.
    EXPECT_EQ(neu->getVar(QStringLiteral("syn_Ergebnis_GE")), nullptr);
    sync(1);
    EXPECT_NE(neu->getVar(QStringLiteral("syn_Ergebnis_GE")), nullptr);

    // Emptied table: every partner is new and loses the table's values.
    while (tab->tabelle.getNumRows() > 0)
        tab->tabelle.removeZeile(0);
    sync(-1);
    EXPECT_EQ(bekannt->getVar(QStringLiteral("syn_Ergebnis_GE")), nullptr);
    EXPECT_EQ(neu->getVar(QStringLiteral("syn_Ergebnis_GE")), nullptr);
    EXPECT_EQ(zeilen().size(), 2);
}

TEST_F(Synchronisation, SixColumnTablesKeepTheirWeightsAndTakeNoShare)
{
    zeile(1, "a", "5");
    partner(1, QStringLiteral("A"), 0.7);
    partner(2, QStringLiteral("B"), 0.3);
    updateAnteilstabelle6(form, QStringLiteral("SyncTabelle"), kPartner, kSpalten, kSchluessel.mid(0, 2), &st, 1,
                          QString(), QString());
    EXPECT_EQ(zeilen(), QStringList({"1 A 0.1", "2 B 0"}));
    // Columns 0 to 5 in table order: the third variable takes column 2.
    EXPECT_EQ(tab->anteil, 5.0);
}

TEST_F(Synchronisation, MissingArgumentsHolderOrTableChangeNothing)
{
    zeile(1, "a", "5");
    partner(2, QStringLiteral("B"), 1.0);
    // Each call leaves the table as it was; a call that went ahead would
    // give partner 2 a row and drop the row of number 1.
    const QStringList vorher{"1 a 0.1"};
    sync(0, kSpalten.mid(0, 5));
    EXPECT_EQ(zeilen(), vorher) << "five column names";
    sync(0, kSpalten, kSchluessel.mid(0, 2));
    EXPECT_EQ(zeilen(), vorher) << "no share among the partner keys";
    updateAnteilstabelle(form, QString(), kPartner, kSpalten, kSchluessel, &st, 0, {}, {});
    EXPECT_EQ(zeilen(), vorher) << "no table name";
    updateAnteilstabelle(form, QStringLiteral("SyncTabelle"), kPartner, kSpalten, kSchluessel, nullptr, 0, {}, {});
    EXPECT_EQ(zeilen(), vorher) << "no tax case";
    // A holder that is not there: quietly nothing.
    updateAnteilstabelle(form, QStringLiteral("Fehlt"), kPartner, kSpalten, kSchluessel, &st, 0, {}, {});
    EXPECT_EQ(zeilen(), vorher) << "no holder";
    // The same call with everything there does bring the rows in step.
    sync(0);
    EXPECT_EQ(zeilen(), QStringList({"2 B 1"}));
}

TEST_F(Synchronisation, AnIndexedNameFindsTheIndexedLink)
{
    auto* t12 = dynamic_cast<SyncTabelle_*>(form->GetDB(QStringLiteral("SyncTabelle_[12]"), true));
    ASSERT_NE(t12, nullptr);
    partner(5, QStringLiteral("E"), 1.0);
    updateAnteilstabelle(form, QStringLiteral("SyncTabelle[12]"), kPartner, kSpalten, kSchluessel, &st, 0, {}, {});
    ASSERT_EQ(t12->tabelle.getNumRows(), 1);
    EXPECT_EQ(t12->tabelle.data(0, 0).toUInt(), 5u);
    EXPECT_EQ(tab->tabelle.getNumRows(), 0);
}

TEST_F(Synchronisation, ElementListsFollowThePartners)
{
    const QStringList spalten = {QStringLiteral("synla_Nr"), QStringLiteral("synla_Name")};
    const QStringList schluessel = kSchluessel.mid(0, 2);
    partner(1, QStringLiteral("A"), 0);
    partner(2, QStringLiteral("B"), 0);
    // No list yet: it is made below the form with the first element.
    updateAnteilstabelleArray(form, QStringLiteral("SyncL"), kPartner, spalten, schluessel, &st, 0, {}, {});
    auto* l = dynamic_cast<SyncL_*>(form->liste);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->arr->count(), 2);

    auto* b = dynamic_cast<SyncLa_*>(l->arr->Get(1));
    b->betrag = eur("77");
    liste->Gef0004a_Arr->deleteDB(liste->Gef0004a_Arr->Get(0));
    dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0))->gef4a_ListBoxName = QStringLiteral("Berta");
    partner(3, QStringLiteral("C"), 0);
    Gef0004a_* p2 = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->Get(0));
    updateAnteilstabelleArray(form, QStringLiteral("SyncL"), kPartner, spalten, schluessel, &st, 1, {}, {});
    ASSERT_EQ(l->arr->count(), 2);
    auto* e0 = dynamic_cast<SyncLa_*>(l->arr->Get(0));
    auto* e1 = dynamic_cast<SyncLa_*>(l->arr->Get(1));
    EXPECT_EQ(e0->nr, 2u);
    EXPECT_EQ(e0->name, QStringLiteral("Berta"));
    EXPECT_EQ(e0->betrag, eur("77"));
    EXPECT_EQ(e1->nr, 3u);
    ASSERT_NE(p2->getVar(QStringLiteral("synla_Betrag")), nullptr);
    EXPECT_EQ(p2->getVar(QStringLiteral("synla_Betrag"))->value().toEuro(), eur("77"));
}

TEST(FrageLoeschen, AsksUnlessSwitchedOff)
{
    rsOptionsGlobal::reset();
    MessageAnswers::reset();
    MessageAnswers::setMode(MessageAnswers::Scripted);
    rsOptionUI* o = rsOptionsGlobal::getOptionUI(QStringLiteral("WarningOnDelete"));
    ASSERT_NE(o, nullptr);
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(frageLoeschenBeteiligte(nullptr));
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(MessageAnswers::transcript().last().text,
              QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"));
    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_TRUE(frageLoeschenBeteiligte(nullptr));
    o->dontAskAgain = true;
    EXPECT_TRUE(frageLoeschenBeteiligte(nullptr));
    EXPECT_EQ(MessageAnswers::transcript().size(), 2);
    MessageAnswers::reset();
    rsOptionsGlobal::reset();
}
} // namespace

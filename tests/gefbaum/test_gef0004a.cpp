// The partner record: its variable table and defaults, comparison and
// assignment, the share data and their stored form, the income look-ups and
// the published look-up, the per-partner filled-value test, the derived
// values, the presence period and the conversions after loading.

#include "testhilfe.h"
#include "archive.h"
#include "arraydlist.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefreg.h"
#include "global.h"
#include "logging.h"
#include "lookup.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {
// Arguments run day, month, year, so d(1, 7, 2015) is the first of July 2015.
zDate d(int t, int m, int j) { return DateHelper::fromDMYtoDate(t, m, j); }
// Two dates of three numbers each, start first. Both ends belong to the period: 30 June closes one
// half of the year and 1 July opens the other, with no day between them.
rsPeriod p(int t1, int m1, int j1, int t2, int m2, int j2) { return rsPeriod(d(t1, m1, j1), d(t2, m2, j2)); }
// The whole tax year, which the tests expect as the presence period when a partner hangs under no
// partner list. The two halves below join exactly to this period, and the merging test relies on
// that.
const rsPeriod kJahr2015 = p(1, 1, 2015, 31, 12, 2015);
const rsPeriod kErsteHaelfte = p(1, 1, 2015, 30, 6, 2015);
const rsPeriod kZweiteHaelfte = p(1, 7, 2015, 31, 12, 2015);

/// Share data with every stored field set.
AnteilDaten daten(double anteil, double zaehler, double nenner, int art, int modify = 4, bool anwesend = true)
{
    // Schluesselwert keeps its starting value here because it is not a stored field. The fixed
    // amounts matter elsewhere: the round trip expects 1000.50 and 750.25 back as the key values
    // of kinds 103 and 104.
    AnteilDaten a;
    a.Anteil = anteil;
    a.Zaehler = zaehler;
    a.Nenner = nenner;
    a.Gezeichnet = eur("1000.50");
    a.Eingezahlt = eur("750.25");
    a.Gesamtkapital = eur("4000.00");
    a.Aufteilungsart = art;
    a.ModifyTyp = modify;
    a.Anwesend = anwesend;
    return a;
}

// Compares field by field with EXPECT, so one run reports every field that differs. Pass false for
// mitSchluesselwert when one side was loaded and the other was not: the key value is derived on
// loading and never written, so the two sides may rightly differ there.
void erwarteGleich(const AnteilDaten& a, const AnteilDaten& b, bool mitSchluesselwert = true)
{
    EXPECT_EQ(a.Anteil, b.Anteil);
    EXPECT_EQ(a.Zaehler, b.Zaehler);
    EXPECT_EQ(a.Nenner, b.Nenner);
    EXPECT_EQ(a.Gezeichnet, b.Gezeichnet);
    EXPECT_EQ(a.Eingezahlt, b.Eingezahlt);
    EXPECT_EQ(a.Gesamtkapital, b.Gesamtkapital);
    EXPECT_EQ(a.Aufteilungsart, b.Aufteilungsart);
    EXPECT_EQ(a.ModifyTyp, b.ModifyTyp);
    EXPECT_EQ(a.Anwesend, b.Anwesend);
    if (mitSchluesselwert) {
        EXPECT_EQ(a.Schluesselwert, b.Schluesselwert);
    }
}

/// One record's stored data as the case store keeps it.
struct Ablage {
    // Declared variables, found by name, so their order does not matter.
    QJsonObject vars;
    // Values without names, found only by position. The share map lies here as a count followed by
    // eleven values per entry, and one value too many or too few shifts everything behind it.
    QJsonArray stream;
};

// Takes the record non-const because the same io() serves both directions; the constructor of the
// archive decides whether it writes or reads.
Ablage schreibe(Gef0004a_& g)
{
    RS_Archive ar(CaseStore::datenVersion());
    g.io(ar);
    EXPECT_TRUE(ar.good());
    Ablage a;
    for (const WrittenVar& wv : ar.writtenVars())
        a.vars.insert(wv.var.name(), wv.json());
    a.stream = ar.stream();
    return a;
}

/// Reads stored data into the record; false when the archive reports damage.
bool lese(Gef0004a_& g, const Ablage& a, unsigned long version = CaseStore::datenVersion(), int vorjahr = 0)
{
    // Hands the version to the archive and to the record, since both need it before io() runs. The
    // conversions of ioUpdate() are not part of this helper, and tests that want them call it
    // themselves. The result is returned rather than checked, so that tests of unreadable layouts
    // can expect false.
    RS_Archive ar(version, vorjahr, a.vars, a.stream, QStringLiteral("partner"));
    g.setLoadedDatenVersion(version);
    g.io(ar);
    return ar.good();
}

/// A stream part built value by value, as an older program wrote it.
template <class F>
QJsonArray strom(F schreib)
{
    // The callback decides the types as well as the order of what is written. This matters because
    // the reader tells an unsigned number from a double, as the test of the 57085 layout shows.
    RS_Archive ar(CaseStore::datenVersion());
    schreib(ar);
    return ar.stream();
}

// One entry of the share map in the current layout: two dates and nine fields, eleven values in
// all. Tests cut and overwrite streams by position within this layout, so a change of order here
// also changes what their indices mean. Schluesselwert is left out, as it is derived on loading.
void schreibeEintrag(RS_Archive& ar, const rsPeriod& z, const AnteilDaten& a)
{
    ar << z.getVon() << z.getBis() << a.Anteil << a.Zaehler << a.Nenner << a.Gezeichnet << a.Eingezahlt
       << a.Gesamtkapital << a.Aufteilungsart << a.ModifyTyp << a.Anwesend;
}

// Returns a heap object that the callers put straight into a list and never delete themselves.
Einkunft* posten(unsigned code, const char* betrag) { return new Einkunft(code, eur(betrag), QString(), 0); }

/// A stand-in for the entry and exit record: just the variables the partner
/// record reads and writes.
class EinAustritt : public SteuerDatenBase {
public:
    // init() runs in the body, when the members below already have their starting values and
    // virtual calls reach the initVars() of this class.
    EinAustritt()
    {
        setClassName(QStringLiteral("Gef0004b_"));
        init();
    }
    // The record under test cannot know this local class, so the variable names are the only link
    // between the two; a changed name would cut the connection without a compile error. A second
    // call finds variables already declared and returns the count without declaring them twice.
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("gef4b_anzZeitraum"), DatenTyp(anzZeitraum));
        declare(QStringLiteral("gef4b_mitEintritt"), DatenTyp(mitEintritt));
        declare(QStringLiteral("gef4b_mitAustritt"), DatenTyp(mitAustritt));
        declare(QStringLiteral("gef4b_hatEintrittsdatum"), DatenTyp(hatEintritt));
        declare(QStringLiteral("gef4b_hatAustrittsdatum"), DatenTyp(hatAustritt));
        declare(QStringLiteral("gef4b_Eintrittsdatum"), DatenTyp(eintritt));
        declare(QStringLiteral("gef4b_Austrittsdatum"), DatenTyp(austritt));
        return varCount();
    }
    // A number of periods cannot be negative, so -1 lets a test tell a written 0 from a value that
    // was never set.
    int anzZeitraum = -1;
    // The two pairs of flags serve opposite directions. The mit flags tell Set_U() of the partner
    // whether a date was entered and must stay; the hat flags tell Get_U() whether a date counts
    // towards the presence period.
    bool mitEintritt = false;
    bool mitAustritt = false;
    bool hatEintritt = false;
    bool hatAustritt = false;
    zDate eintritt;
    zDate austritt;
};

/// A stand-in for the partner list: its form number, its profit period and
/// its partner array.
class Partnerliste : public SteuerDatenBase {
public:
    Partnerliste()
    {
        setClassName(QStringLiteral("Gef0004_"));
        init();
    }
    // Runs KillChilds() while arr is still a live member. The tests free neither the array nor the
    // partners themselves.
    ~Partnerliste() override { KillChilds(); }
    unsigned short ID() const override { return 15010; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("Gef0004a_Arr"), DatenTyp(arr, QStringLiteral("Gef0004a_Array")));
        declare(QStringLiteral("gef4_GewinnermittlungsZeitraum"), DatenTyp(gz));
        return varCount();
    }
    // Creates the array on first use with this list as its parent, then appends a new partner. The
    // partner is constructed before it is appended, so its constructor cannot yet see the list; a
    // test that needs values taken from the list must call Clear() or Get_U() afterwards. Callers
    // do not own the returned pointer.
    Gef0004a_* neu()
    {
        if (!arr)
            arr = new ArrayDlist_U(QStringLiteral("Gef0004a_"), this);
        auto* g = Gef0004a_::New();
        arr->append(g);
        return g;
    }
    ArrayDlist_U* arr = nullptr;
    // Differs from the tax year at both ends, so a presence period equal to it can only have come
    // from the list and not from the default of 1 January to 31 December 2015.
    rsPeriod gz = p(1, 7, 2015, 30, 6, 2016);
};

/// Hangs a stand-in entry and exit record under the partner.
EinAustritt* haengeEinAustritt(Gef0004a_& g)
{
    // Connects the new record to the partner through the address of its pointer member, so
    // Gef0004b_Ptr points to it afterwards. The returned pointer is for reading and setting
    // fields; callers must not delete it.
    auto* ea = new EinAustritt;
    ea->SetConnectionWithClear(&g, &g.Gef0004b_Ptr, 0, 3);
    return ea;
}

class Partner : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Captured assertions live in static state that all tests of the program share. Capture
        // starts with an empty log, because several tests count entries or expect none, and
        // leftovers would falsify both.
        AssertLog::setCapturing(true);
        AssertLog::clear();
    }
    void TearDown() override
    {
        AssertLog::clear();
        AssertLog::setCapturing(false);
        // SetUPassesCountAndDatesDown switches this mode off. Resetting it here rather than in
        // that test restores it even when an ASSERT ends the test early.
        GetGlobal()->setModiActive(8, true);
    }
};
} // namespace

// ---- identity, variable table, defaults -------------------------------------------

TEST_F(Partner, RegisteredAndBuiltWithItsFormNumber)
{
    ASSERT_TRUE(HostRegistry::isDataClass(QStringLiteral("Gef0004a_")));
    // Declared before the smart pointer and therefore destroyed after it, so the address handed to
    // the build procedure stays valid for the whole life of the record.
    DatenBase* slot = nullptr;
    std::unique_ptr<DatenBase> g(rs_callDatenBaseBuildProc(QStringLiteral("Gef0004a_"), nullptr, &slot));
    ASSERT_NE(dynamic_cast<Gef0004a_*>(g.get()), nullptr);
    EXPECT_EQ(g->ID(), 15015);
    EXPECT_EQ(g->className(), QStringLiteral("Gef0004a_"));
    EXPECT_FALSE(g->ParentUpdateAllowed());
    // A record can also make a fresh one of its own type without going through the registry.
    std::unique_ptr<DatenBase> b(g->build());
    EXPECT_NE(dynamic_cast<Gef0004a_*>(b.get()), nullptr);
}

// Fixes the variable table: number, names, order, control ids, formats and the member behind each
// entry. Stored data are found by these names, so a renamed variable would no longer find its
// value in existing cases.
TEST_F(Partner, TableDeclaresThe783VariablesWithDistinctMembers)
{
    Gef0004a_ g(4, 7, 1, 1);
    ASSERT_EQ(g.varCount(), 783);
    EXPECT_EQ(g.initVars(), 783) << "a second build declares nothing";

    // Sets drop duplicates, so a size of 783 proves that no name is declared twice and that no two
    // variables are bound to the same member. A wrong binding in one of the long declaration loops
    // would show up here.
    QSet<QString> namen;
    QSet<void*> glieder;
    for (Variable* v : g.getVars()) {
        namen.insert(v->name());
        glieder.insert(v->value().rawPtr());
    }
    EXPECT_EQ(namen.size(), 783);
    EXPECT_EQ(glieder.size(), 783) << "each variable binds a member of its own";

    const QList<Variable*> alle = g.getVars();
    // The pointer to the entry and exit record takes position 0, so the elements declared by the
    // loop begin at position 1.
    EXPECT_EQ(alle.first()->name(), QStringLiteral("Gef0004b_Ptr"));
    EXPECT_EQ(alle.first()->ControlId(), 800);
    // The loop's first pass: six partial-income elements, six of gef4a_FEVM4,
    // then the eight families kind by kind.
    EXPECT_EQ(alle.at(1)->name(), QStringLiteral("gef4a_AnteilHEVP8b_VV[0]"));
    // Positions 1 to 6 are the six kinds of income, VV first and SO last.
    EXPECT_EQ(alle.at(6)->name(), QStringLiteral("gef4a_AnteilHEVP8b_SO[0]"));
    EXPECT_EQ(alle.at(7)->name(), QStringLiteral("gef4a_FEVM4_VV[0]"));
    EXPECT_EQ(alle.at(13)->name(), QStringLiteral("gef4a_Werbungskosten_VV[0]"));
    EXPECT_EQ(alle.at(17)->name(), QStringLiteral("gef4a_ZeitpunktVerkaufAnteil_VV[0]"));
    EXPECT_EQ(alle.at(20)->name(), QStringLiteral("gef4a_FE53_VV[0]"));
    EXPECT_EQ(alle.at(21)->name(), QStringLiteral("gef4a_Werbungskosten_KV[0]"));
    // The first variable after the loop. Before it lie the pointer, 20 elements of AnteilHEVP8b
    // and 12 of FEVM4 for six kinds, and 10 elements of eight families for six kinds: 1 + 120 + 72
    // + 480 = 673.
    EXPECT_EQ(alle.at(673)->name(), QStringLiteral("gef4a_checkAndereNummer"));
    EXPECT_EQ(alle.last()->name(), QStringLiteral("Einkuenfte_Anteil_Liste"));

    // Names of elements carry no padding; the ranges end where they should.
    for (const char* da : {"gef4a_FEVM4_SO[11]", "gef4a_AnteilHEVP8b_KV[19]", "gef4a_Werbungskosten_LF[9]",
                           "gef4a_FE53_LF[9]", "gef4a_SonderEA[0][0]", "gef4a_SonderEA[1][14]",
                           "gef4a_LaufendeEinkuenfte_FW", "gef4a_ZuzurechnendeEinkuenfte_SONST",
                           "gef4a_LaufendeEinkuenfte_SE", "Abweichender_Anteil_Liste", "AnwesenheitsZeitraum"})
        EXPECT_NE(g.getVar(QString::fromLatin1(da)), nullptr) << da;
    // Names that must not exist: indices one past the end, kinds a family does not have, an index
    // with padding, and two special cases. Berechnete_Anteil_Liste is a member but no variable, so
    // it is not stored, and gef4a_Strasse occurs only in older data.
    for (const char* fehlt : {"gef4a_FEVM4_SO[12]", "gef4a_FE53_LF[10]", "gef4a_AnteilHEVP8b_KV[20]",
                              "gef4a_LaufendeEinkuenfte_LF", "gef4a_Werbungskosten_FW[0]", "gef4a_SonderEA[2][0]",
                              "gef4a_FEVM4_GE[ 1]", "Berechnete_Anteil_Liste", "gef4a_Strasse"})
        EXPECT_EQ(g.getVar(QString::fromLatin1(fehlt)), nullptr) << fehlt;

    // Control id and format flags are compared exactly. Variables without a control, such as the
    // last two rows, carry 0 for both.
    struct Steuerelement {
        const char* name;
        int id;
        quint32 format;
    };
    for (const Steuerelement& s :
         {Steuerelement{"gef4a_laufendeNummer", 108, 0x500000}, Steuerelement{"gef4a_Geburtsdatum", 117, 0x70000},
          Steuerelement{"gef4a_AnteilBeteiligung", 125, 0x360000}, Steuerelement{"gef4a_Einlage", 127, 0x80720000},
          Steuerelement{"gef4a_PrivatOderBetriebsvermoegen", 122, 0}, Steuerelement{"gef4a_FA", 120, 0},
          Steuerelement{"gef4a_isAktiv", 0, 0}, Steuerelement{"gef4a_FEVM4_GE[3]", 0, 0}}) {
        Variable* v = g.getVar(QString::fromLatin1(s.name));
        ASSERT_NE(v, nullptr) << s.name;
        EXPECT_EQ(v->ControlId(), s.id) << s.name;
        EXPECT_EQ(v->FormatFlags(), s.format) << s.name;
    }
    // Elements bind the members of their kind and index.
    EXPECT_EQ(g.getVar(QStringLiteral("gef4a_FEVM4_FB[11]"))->value().rawPtr(), &g.gef4a_FEVM4_FB.at(11));
    // Middle and last indices of different kinds are probed, so a loop that binds the wrong kind
    // or is off by one fails here even though the names are right.
    EXPECT_EQ(g.getVar(QStringLiteral("gef4a_FE52_LF[7]"))->value().rawPtr(), &g.gef4a_FE52_LF.at(7));
    EXPECT_EQ(g.getVar(QStringLiteral("gef4a_SonderEA[1][3]"))->value().rawPtr(), &g.gef4a_SonderEA.at(1).at(3));
    EXPECT_EQ(g.getVar(QStringLiteral("gef4a_LaufendeEinkuenfte_SONST"))->value().rawPtr(),
              &g.gef4a_LaufendeEinkuenfte_SONST);

    // The one declared default.
    int mitVorgabe = 0;
    // Counting over the whole table shows that no other variable has gained a default, which would
    // change what loading does with data that lack that variable.
    for (Variable* v : alle)
        mitVorgabe += v->hasDefault() ? 1 : 0;
    EXPECT_EQ(mitVorgabe, 1);
    EXPECT_EQ(g.getVar(QStringLiteral("gef4a_PrivatOderBetriebsvermoegen"))->defaultValue().toInt(), 122);

    // The two key sets are separate variables.
    g.getVar(QStringLiteral("gef4a_Zaehler"))->value().setUInt(3);
    EXPECT_EQ(g.gef4a_Zaehler, 3u);
    EXPECT_EQ(g.gef4a_Zaehler_SN, 0u);
}

// The starting values are checked on a fresh record and again after Clear(), so constructor and
// Clear() have to agree.
TEST_F(Partner, NewRecordHoldsItsStartingValues)
{
    Gef0004a_ g(4, 7, 1, 1);
    EXPECT_TRUE(g.gef4a_isAktiv);
    EXPECT_EQ(g.Gef0004b_Ptr, nullptr);
    EXPECT_TRUE(g.BeteiligterAnteil.isEmpty());
    EXPECT_EQ(g.AnwesenheitsZeitraum, kJahr2015) << "without a partner list, the tax year";
    struct Wert {
        const char* name;
        int wert;
    };
    // Read through the variable table rather than the members, so int and unsigned fields can
    // share one list.
    for (const Wert& w : {Wert{"gef4a_Bundesland", 17}, Wert{"gef4a_BundeslandAlt", 17},
                          Wert{"gef4a_AnderesBundesland", 17}, Wert{"gef4a_AnderesBundeslandAlt", 17},
                          Wert{"gef4a_EinkunftsartBetriebsvermoegen", 1}, Wert{"gef4a_PrivatOderBetriebsvermoegen", 122},
                          Wert{"gef4a_BetriebsTyp", 4}, Wert{"gef4a_Aufteilungsart", 100},
                          Wert{"gef4a_Aufteilungsart_SN", 100}, Wert{"gef4a_Zaehler", 0}, Wert{"gef4a_Nenner", 0},
                          Wert{"gef4a_FANr", 0}, Wert{"gef4a_laufendeNummer", 0}, Wert{"gef4a_BeiteiligungTyp", 0}})
        EXPECT_EQ(g.getVar(QString::fromLatin1(w.name))->value().toInt(), w.wert) << w.name;
    EXPECT_EQ(g.Berechneter_Anteil, 0.0);
    EXPECT_EQ(g.fehlerhafteAnteile, 0);
    EXPECT_EQ(g.ausgeschiedenImVorjahr, 0);

    // Clear brings a used record back, leaving its income lists and child.
    g.gef4a_Name = QStringLiteral("Müller");
    g.gef4a_Bundesland = 5;
    // The last element of each array is changed, here and in the lines below. A clearing loop that
    // stops too early leaves it filled.
    g.gef4a_FEVM4_LF.at(11) = eur("5.00");
    g.gef4a_ZeitpunktVerkaufAnteil_SO.at(9) = d(1, 1, 2015);
    g.gef4a_SonderEA.at(1).at(14) = eur("1.00");
    g.BeteiligterAnteil.insert(kJahr2015, AnteilDaten());
    g.Berechneter_Anteil = 0.5;
    g.flags3.at(4).wort[2] = 7;
    g.seiteFE1 = 3;
    g.fehlerhafteAnteile = 1;
    g.ausgeschiedenImVorjahr = 1;
    g.AnwesenheitsZeitraum = kZweiteHaelfte;
    // The income lists and the entry and exit record are not touched by Clear(); the last two
    // checks of this test hold that rule.
    g.Abweichender_Anteil_Liste.liste()->append(posten(406000000, "10.00"));
    EinAustritt* ea = haengeEinAustritt(g);
    g.Clear(0);
    EXPECT_TRUE(g.gef4a_Name.isEmpty());
    EXPECT_EQ(g.gef4a_Bundesland, 17);
    EXPECT_TRUE(g.gef4a_FEVM4_LF.at(11).isZero());
    EXPECT_FALSE(g.gef4a_ZeitpunktVerkaufAnteil_SO.at(9).isValid());
    EXPECT_TRUE(g.gef4a_SonderEA.at(1).at(14).isZero());
    EXPECT_TRUE(g.BeteiligterAnteil.isEmpty());
    EXPECT_EQ(g.Berechneter_Anteil, 0.0);
    EXPECT_EQ(g.flags3.at(4).wort[2], 0u);
    EXPECT_EQ(g.seiteFE1, 0);
    EXPECT_EQ(g.fehlerhafteAnteile, 0);
    EXPECT_EQ(g.ausgeschiedenImVorjahr, 0);
    // With no partner list above the record, Clear() falls back to the tax year instead of leaving
    // the half year set before.
    EXPECT_EQ(g.AnwesenheitsZeitraum, kJahr2015);
    EXPECT_EQ(g.Abweichender_Anteil_Liste.liste()->size(), 1);
    EXPECT_EQ(g.Gef0004b_Ptr, ea);
}

TEST_F(Partner, UnderAPartnerListThePresencePeriodIsTheListsProfitPeriod)
{
    Partnerliste liste;
    Gef0004a_* g = liste.neu();
    EXPECT_EQ(g->partnerListe(), &liste);
    // The partner was built before it was appended to the list, so only this call lets it pick up
    // the profit period of the list.
    g->Clear(0);
    EXPECT_EQ(g->AnwesenheitsZeitraum, liste.gz);
    // Emptied first, so that the next check proves Get_U() computes the period afresh and does not
    // merely leave it alone.
    g->AnwesenheitsZeitraum = rsPeriod();
    g->Get_U();
    EXPECT_EQ(g->AnwesenheitsZeitraum, liste.gz);
}

// ---- share data ----------------------------------------------------------------

TEST_F(Partner, AnteilDatenDefaultsCopyAndReset)
{
    // The starting fraction is 0 over 1, so its denominator is not zero. Kind 100 and present are
    // the defaults that a plain AnteilDaten() brings into the other tests.
    const AnteilDaten leer;
    EXPECT_EQ(leer.Anteil, 0.0);
    EXPECT_EQ(leer.Zaehler, 0.0);
    EXPECT_EQ(leer.Nenner, 1.0);
    EXPECT_TRUE(leer.Gezeichnet.isZero() && leer.Eingezahlt.isZero() && leer.Gesamtkapital.isZero());
    EXPECT_EQ(leer.Aufteilungsart, 100);
    EXPECT_EQ(leer.ModifyTyp, 0);
    EXPECT_TRUE(leer.Anwesend);
    EXPECT_EQ(leer.Schluesselwert, 0.0);

    // No field keeps its default, so a copy that leaves one out is noticed.
    AnteilDaten a = daten(0.25, 1, 4, 103, 5, false);
    a.Schluesselwert = 1000.5;
    const AnteilDaten kopie(a);
    erwarteGleich(kopie, a);
    // Assignment through a reference to the same object: the values must survive when source and
    // target are one.
    AnteilDaten& selbst = a;
    a = selbst;
    erwarteGleich(a, kopie);

    // reset() takes back the share, the fraction, the key value and the amounts. The kind of
    // division, ModifyTyp and the presence flag describe the entry rather than its values and
    // stay.
    a.reset();
    EXPECT_EQ(a.Anteil, 0.0);
    EXPECT_EQ(a.Zaehler, 0.0);
    EXPECT_EQ(a.Nenner, 1.0);
    EXPECT_EQ(a.Schluesselwert, 0.0);
    EXPECT_TRUE(a.Gezeichnet.isZero() && a.Eingezahlt.isZero() && a.Gesamtkapital.isZero());
    EXPECT_EQ(a.Aufteilungsart, 103);
    EXPECT_EQ(a.ModifyTyp, 5);
    EXPECT_FALSE(a.Anwesend);
}

// pruefeAnteilImZeitraum() does two things at once: it decides whether the partner is present for
// the whole period, writing the answer into the share data, and it stores those data under the
// period. An absent partner is stored too; only a period that is not filled is left out.
TEST_F(Partner, PresenceTestStoresFilledPeriods)
{
    Gef0004a_ g(4, 7, 1, 1);
    // Ends on 30 September, so the first half of the year lies inside while the second half runs
    // three months past it.
    g.AnwesenheitsZeitraum = p(1, 1, 2015, 30, 9, 2015);
    struct Fall {
        rsPeriod zeitraum;
        bool aktiv;
        bool anwesend;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {kErsteHaelfte, true, true, true},
        {kZweiteHaelfte, true, false, true}, // reaches beyond the presence period
        {kErsteHaelfte, false, false, true}, // inactive partner: stored with present false
        {rsPeriod(d(1, 1, 2015), zDate()), true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeitraum.getString().toStdString());
        // The record is reused for all rows, so the entry of the previous row must go before
        // contains() can say anything.
        g.BeteiligterAnteil.clear();
        g.gef4a_isAktiv = f.aktiv;
        AnteilDaten a = daten(0.5, 1, 2, 101);
        // Starts as the opposite of the expected value, so a call that forgets to write the flag
        // fails.
        a.Anwesend = !f.anwesend;
        EXPECT_EQ(g.pruefeAnteilImZeitraum(f.zeitraum, a), f.anwesend);
        EXPECT_EQ(a.Anwesend, f.anwesend);
        ASSERT_EQ(g.BeteiligterAnteil.contains(f.zeitraum), f.gespeichert);
        // The stored data must match the caller's copy including the corrected flag, so the flag
        // has to be set before the entry is inserted.
        if (f.gespeichert)
            erwarteGleich(g.BeteiligterAnteil.value(f.zeitraum), a);
    }
}

// A share change that goes (an exit taken back) leaves the partner with the
// shares he had before it, not with those of the time he was gone; only a
// partner who was there in the later period alone (an entry taken back)
// keeps that period's share.
TEST_F(Partner, MergingWithThePrecedingPeriodKeepsTheEarlierData)
{
    Gef0004a_ g(4, 7, 1, 1);
    const AnteilDaten a = daten(0.1, 1, 10, 101);
    AnteilDaten b = daten(0.9, 9, 10, 101);
    // Differs from the 4 in a, so the merged entry shows which side its ModifyTyp came from.
    b.ModifyTyp = 5;
    g.BeteiligterAnteil.insert(kErsteHaelfte, a);
    g.BeteiligterAnteil.insert(kZweiteHaelfte, b);
    // The argument is the later period. Its predecessor is the one that ends the day before, here
    // 30 June before 1 July. Both entries go and one takes their place, running from the start of
    // the first to the end of the second.
    ASSERT_TRUE(g.verbindeMitVorgaenger(kZweiteHaelfte));
    ASSERT_EQ(g.BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr2015});
    erwarteGleich(g.BeteiligterAnteil.value(kJahr2015), a);

    AnteilDaten abwesend = a;
    // Absent in the earlier period and present in the later one is the case in which the later
    // share wins. ModifyTyp still comes from the earlier entry, so the result holds 0.9 with 4 and
    // not 5.
    abwesend.Anwesend = false;
    g.BeteiligterAnteil.clear();
    g.BeteiligterAnteil.insert(kErsteHaelfte, abwesend);
    g.BeteiligterAnteil.insert(kZweiteHaelfte, b);
    ASSERT_TRUE(g.verbindeMitVorgaenger(kZweiteHaelfte));
    AnteilDaten erwartet = b;
    erwartet.ModifyTyp = a.ModifyTyp; // the kind of the period's start
    erwarteGleich(g.BeteiligterAnteil.value(kJahr2015), erwartet);

    // No period ends the day before: nothing changes.
    g.BeteiligterAnteil.clear();
    // Ends on 29 June, which leaves 30 June uncovered. One missing day is enough to refuse the
    // merge, and both entries stay as they were.
    g.BeteiligterAnteil.insert(p(1, 1, 2015, 29, 6, 2015), a);
    g.BeteiligterAnteil.insert(kZweiteHaelfte, b);
    EXPECT_FALSE(g.fasseZeitraumZusammen(kZweiteHaelfte));
    EXPECT_EQ(g.BeteiligterAnteil.size(), 2);
    // An empty period has no day before it and is refused as well.
    EXPECT_FALSE(g.verbindeMitVorgaenger(rsPeriod()));

    // A later period without an entry of its own: the earlier data stay.
    g.BeteiligterAnteil.clear();
    g.BeteiligterAnteil.insert(kErsteHaelfte, a);
    ASSERT_TRUE(g.verbindeMitVorgaenger(kZweiteHaelfte));
    erwarteGleich(g.BeteiligterAnteil.value(kJahr2015), a);
}

// The key value is not stored but worked out on reading, from a field chosen by the kind of
// division. Writing and reading must therefore give back every stored field and a key value that
// depends on the kind alone.
TEST_F(Partner, ShareMapStreamRoundTripDerivesTheKeyValue)
{
    // The rows follow from one set of data: kind 100 sets numerator and key value to 1, 101 uses
    // the numerator 3, 102 the share as a percentage (0.25 gives 25), 103 the subscribed and 104
    // the paid-in amount. Kind 107 has no source here and yields 0.
    struct Fall {
        int art;
        double zaehlerGelesen;
        double schluesselwert;
    };
    // Stored: share 0.25, numerator 3, denominator 4, subscribed 1000.50, paid-in 750.25.
    const Fall faelle[] = {
        {100, 1.0, 1.0}, {101, 3.0, 3.0}, {102, 3.0, 25.0}, {103, 3.0, 1000.5}, {104, 3.0, 750.25}, {107, 3.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        Gef0004a_ g(4, 7, 1, 1);
        AnteilDaten erste = daten(0.25, 3, 4, f.art, 4, true);
        erste.Schluesselwert = 99.0; // not stored
        const AnteilDaten zweite = daten(0.75, 5, 8, 101, 5, false);
        g.BeteiligterAnteil.insert(kErsteHaelfte, erste);
        g.BeteiligterAnteil.insert(kZweiteHaelfte, zweite);
        const Ablage a = schreibe(g);
        // One count and two entries of eleven values each, 23 in all. A new stored field must
        // change this number and needs its own version switch when reading older data.
        EXPECT_EQ(a.stream.size(), 1 + 2 * 11);

        Gef0004a_ h(4, 7, 1, 1);
        ASSERT_TRUE(lese(h, a));
        ASSERT_EQ(h.BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
        const AnteilDaten& e = h.BeteiligterAnteil[kErsteHaelfte];
        // the numerator changes only for equal shares
        AnteilDaten soll = erste;
        soll.Zaehler = f.zaehlerGelesen;
        soll.Schluesselwert = f.schluesselwert;
        erwarteGleich(e, soll);
        AnteilDaten sollZweite = zweite;
        // The second entry is of kind 101, so its key value is its numerator, 5, whatever the kind
        // of the first entry.
        sollZweite.Schluesselwert = 5.0;
        erwarteGleich(h.BeteiligterAnteil[kZweiteHaelfte], sollZweite);
        EXPECT_EQ(h.fehlerhafteAnteile, 0);
    }
}

// Up to version 57084 numerator and denominator were stored as unsigned numbers, from 57085 on as
// doubles. The reader picks the layout by version, and the archive refuses a value of another
// type.
TEST_F(Partner, ShareMapOfDataBefore57085HoldsWholeNumbersAsUnsigned)
{
    const AnteilDaten a = daten(0.0, 3, 4, 101);
    // The older layout: numerator and denominator as unsigned ints.
    const QJsonArray alt = strom([&](RS_Archive& ar) {
        // The u suffix matters: 3u and 4u make the archive store unsigned values, where
        // schreibeEintrag() would write doubles.
        ar << 1 << kErsteHaelfte.getVon() << kErsteHaelfte.getBis() << a.Anteil << 3u << 4u << a.Gezeichnet
           << a.Eingezahlt << a.Gesamtkapital << a.Aufteilungsart << a.ModifyTyp << a.Anwesend;
    });
    const QJsonArray neu = strom([&](RS_Archive& ar) {
        ar << 1;
        schreibeEintrag(ar, kErsteHaelfte, a);
    });
    struct Fall {
        const QJsonArray* strom;
        unsigned long version;
        bool lesbar;
    };
    // Both layouts are read at both sides of the version boundary. The two mixed rows show that
    // the boundary lies exactly between 57084 and 57085 and that a wrong layout is reported
    // instead of being converted silently.
    for (const Fall& f : {Fall{&alt, 57084, true}, Fall{&neu, 57085, true}, Fall{&neu, 57084, false},
                          Fall{&alt, 57085, false}}) {
        SCOPED_TRACE(f.version);
        Gef0004a_ g(4, 7, 1, 1);
        EXPECT_EQ(lese(g, Ablage{QJsonObject(), *f.strom}, f.version), f.lesbar);
        if (!f.lesbar) {
            EXPECT_TRUE(g.BeteiligterAnteil.isEmpty()) << "an entry read with the wrong layout is not kept";
            continue;
        }
        ASSERT_EQ(g.BeteiligterAnteil.size(), 1);
        EXPECT_EQ(g.BeteiligterAnteil.first().Zaehler, 3.0);
        EXPECT_EQ(g.BeteiligterAnteil.first().Nenner, 4.0);
        EXPECT_EQ(g.BeteiligterAnteil.first().Schluesselwert, 3.0);
    }
}

// Loading mends periods whose ends are out of order and drops those that do not belong to the
// case. The expected values rest on the tax year 2015.
TEST_F(Partner, LoadingRepairsOrDropsOddPeriods)
{
    // A start after the end is moved to the start of the year: 1 July to 1 March 2015 becomes 1
    // January to 1 March. If the end still lies before that, as 1 March 2014 does, it moves to 31
    // December, giving the full year. The complete previous year is dropped in a normal load but
    // kept when vorjahr is 1 or 2; half of the previous year is kept even in a normal load.
    struct Fall {
        rsPeriod gespeichert;
        int vorjahr;
        rsPeriod geladen; // empty: dropped
    };
    const Fall faelle[] = {
        {p(1, 7, 2015, 1, 3, 2015), 0, p(1, 1, 2015, 1, 3, 2015)},    // von after bis
        {p(1, 7, 2015, 1, 3, 2014), 0, kJahr2015},                    // bis still before
        {p(1, 1, 2014, 31, 12, 2014), 0, rsPeriod()},                 // the whole previous year
        {p(1, 1, 2014, 31, 12, 2014), 1, p(1, 1, 2014, 31, 12, 2014)}, // kept in a takeover
        {p(1, 1, 2014, 31, 12, 2014), 2, p(1, 1, 2014, 31, 12, 2014)},
        {p(5, 5, 2015, 5, 5, 2015), 0, p(5, 5, 2015, 5, 5, 2015)},    // a single day is a period
        {rsPeriod(), 0, rsPeriod()},                                  // no dates: no period
        {p(1, 1, 2014, 30, 6, 2014), 0, p(1, 1, 2014, 30, 6, 2014)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert.getString().toStdString());
        const QJsonArray s = strom([&](RS_Archive& ar) {
            ar << 1;
            schreibeEintrag(ar, f.gespeichert, daten(0.5, 1, 2, 101));
        });
        Gef0004a_ g(4, 7, 1, 1);
        ASSERT_TRUE(lese(g, Ablage{QJsonObject(), s}, CaseStore::datenVersion(), f.vorjahr));
        // An expected period that is not filled stands for an entry that must have been dropped.
        if (!f.geladen.isFilled())
            EXPECT_TRUE(g.BeteiligterAnteil.isEmpty());
        else
            EXPECT_EQ(g.BeteiligterAnteil.keys(), QList<rsPeriod>{f.geladen});
        EXPECT_EQ(g.fehlerhafteAnteile, 0) << "only an empty stored map is faulty";
    }

    // A stored map without entries marks the partner's shares as faulty.
    Gef0004a_ g(4, 7, 1, 1);
    // The count 0 is valid data and the archive stays good, so the flag is the only sign of it.
    // Dropping a period while loading, as in the rows above, must not set this flag.
    ASSERT_TRUE(lese(g, Ablage{QJsonObject(), strom([](RS_Archive& ar) { ar << 0; })}));
    EXPECT_EQ(g.fehlerhafteAnteile, 1);
}

// Entries read completely before the damage are kept, the one being read is thrown away, and the
// archive remembers the error. A caller can thus tell partial data from good data.
TEST_F(Partner, DamagedShareMapStreamKeepsOnlyCompleteEntriesAndIsReported)
{
    const AnteilDaten a = daten(0.5, 1, 2, 101);
    const QJsonArray zwei = strom([&](RS_Archive& ar) {
        ar << 2;
        schreibeEintrag(ar, kErsteHaelfte, a);
        schreibeEintrag(ar, kZweiteHaelfte, a);
    });
    struct Fall {
        const char* was;
        QJsonArray strom;
        int eintraege;
    };
    // Shortened to 17 values: the count, the 11 of the first entry and 5 of the second, which
    // therefore breaks off after its denominator.
    QJsonArray abgeschnitten = zwei;
    while (abgeschnitten.size() > 1 + 11 + 5)
        abgeschnitten.removeLast();
    QJsonArray falscherTyp = zwei;
    // Index 15 is the numerator of the second entry: the count at 0, the first entry at 1 to 11,
    // then start, end and share at 12 to 14. A text takes its place, so the read fails in the
    // middle of the entry.
    falscherTyp[1 + 11 + 3] = QJsonArray{QStringLiteral("S"), QStringLiteral("x")};
    const QJsonArray riesig = strom([&](RS_Archive& ar) {
        // The count still fits an int, but a single entry follows. Reading has to stop at the
        // first failed value rather than loop on or reserve memory for the stated count.
        ar << 2000000000;
        schreibeEintrag(ar, kErsteHaelfte, a);
    });
    const Fall faelle[] = {
        {"truncated in the second entry", abgeschnitten, 1},
        {"a value of the wrong type", falscherTyp, 1},
        {"a count far beyond the entries", riesig, 1},
        {"a negative count", strom([&](RS_Archive& ar) {
             ar << -3;
             schreibeEintrag(ar, kErsteHaelfte, a);
         }),
         0},
        {"no count at all", QJsonArray(), 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gef0004a_ g(4, 7, 1, 1);
        // Built by hand instead of through lese(), because the error text of the archive is
        // checked as well.
        RS_Archive ar(CaseStore::datenVersion(), 0, QJsonObject(), f.strom, QStringLiteral("partner"));
        g.setLoadedDatenVersion(CaseStore::datenVersion());
        g.io(ar);
        EXPECT_FALSE(ar.good()) << "the damage is reported";
        EXPECT_FALSE(ar.error().isEmpty());
        EXPECT_EQ(g.BeteiligterAnteil.size(), f.eintraege);
    }
}

// On a takeover from the previous year the stored periods lie in the past. The one that ends last
// supplies the data for a single new entry covering the profit period of the current case.
TEST_F(Partner, PreviousYearTakeoverKeepsThePeriodThatEndsLast)
{
    Steuer st;
    Steuer::setCurrent(&st);
    // The record reaches the profit period through the root module of the current case, so that
    // root must exist before ioUpdate() runs.
    Gef_* wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
    ASSERT_NE(wurzel, nullptr);
    // Starts in March, so a result built from the tax year instead of the profit period would be
    // noticed.
    const rsPeriod gz = p(1, 3, 2015, 31, 12, 2015);
    wurzel->GewinnermittlungsZeitraum = gz;

    Gef0004a_ g(4, 7, 1, 1);
    const AnteilDaten a = daten(0.4, 2, 5, 101);
    const AnteilDaten b = daten(0.6, 3, 5, 101);
    const AnteilDaten c = daten(0.7, 7, 10, 101);
    g.BeteiligterAnteil.insert(p(1, 1, 2014, 30, 6, 2014), a);
    g.BeteiligterAnteil.insert(p(1, 7, 2014, 31, 12, 2014), b);
    // Ends on the same day as the entry before it but has a later key. The data of b must win, so
    // a later entry replaces the choice only if its end is later, not if it is equal.
    g.BeteiligterAnteil.insert(p(2, 7, 2014, 31, 12, 2014), c); // ends on the same day, later in key order
    // Werbungskosten and AnteilHEVP8b are rounded away from zero to whole euros: 12.01 becomes
    // 13.00 and -6.20 becomes -7.00. FEVM1 gets the same 12.01 as a control and keeps its cents.
    g.gef4a_Werbungskosten_GE.at(3) = eur("12.01");
    g.gef4a_AnteilHEVP8b_SO.at(19) = eur("-6.20");
    g.gef4a_FEVM1_GE.at(3) = eur("12.01");

    // The 1 marks the takeover from the previous year. The archive holds no data, so ioUpdate()
    // works on what the test put into the record.
    RS_Archive ar(CaseStore::datenVersion(), 1, QJsonObject(), QJsonArray(), QString());
    g.setLoadedDatenVersion(CaseStore::datenVersion());
    g.ioUpdate(CaseStore::datenVersion(), ar, nullptr);
    ASSERT_EQ(g.BeteiligterAnteil.keys(), QList<rsPeriod>{gz});
    erwarteGleich(g.BeteiligterAnteil.value(gz), b);
    EXPECT_EQ(g.gef4a_Werbungskosten_GE.at(3), eur("13.00")) << "up to whole euros";
    EXPECT_EQ(g.gef4a_AnteilHEVP8b_SO.at(19), eur("-7.00"));
    EXPECT_EQ(g.gef4a_FEVM1_GE.at(3), eur("12.01")) << "other families stay";
    EXPECT_EQ(AssertLog::entries().size(), 0);

    // Nothing ends after the start of the previous year: the map stays, logged.
    Gef0004a_ h(4, 7, 1, 1);
    // The previous year is 2014, and this period ends on the last day of 2013, so there is nothing
    // to take over. The map must not be emptied in that case.
    h.BeteiligterAnteil.insert(p(1, 1, 2013, 31, 12, 2013), a);
    h.setLoadedDatenVersion(CaseStore::datenVersion());
    h.ioUpdate(CaseStore::datenVersion(), ar, nullptr);
    EXPECT_EQ(h.BeteiligterAnteil.keys(), QList<rsPeriod>{p(1, 1, 2013, 31, 12, 2013)});
    EXPECT_EQ(AssertLog::count(QStringLiteral("Kein Anteilszeitraum fuer default-Befuellung! Das kann nicht sein.")),
              1);

    // A normal load leaves the map as loaded.
    Gef0004a_ n(4, 7, 1, 1);
    n.BeteiligterAnteil.insert(p(1, 1, 2015, 30, 6, 2015), a);
    n.BeteiligterAnteil.insert(p(1, 7, 2015, 31, 12, 2015), b);
    // With 0 for vorjahr the same call must not reduce the map to one entry.
    RS_Archive normal(CaseStore::datenVersion(), 0, QJsonObject(), QJsonArray(), QString());
    n.setLoadedDatenVersion(CaseStore::datenVersion());
    n.ioUpdate(CaseStore::datenVersion(), normal, nullptr);
    EXPECT_EQ(n.BeteiligterAnteil.size(), 2);
}

// ---- comparison and assignment -------------------------------------------------

TEST_F(Partner, ComparisonTakesOnlyTheMasterData)
{
    using Aenderung = std::function<void(Gef0004a_&)>;
    // One change is made to one of two fresh records; gleich tells whether they still count as
    // equal. Rows with true name fields the comparison ignores.
    struct Fall {
        const char* was;
        Aenderung aendern;
        bool gleich;
    };
    // Some pairs look alike but behave differently: the separate house number is ignored while the
    // joined number and suffix counts, and the tax office number is ignored while the tax number
    // counts. A field added to the comparison needs its row moved to false.
    const Fall faelle[] = {
        {"date of birth", [](Gef0004a_& g) { g.gef4a_Geburtsdatum = d(3, 4, 1960); }, true},
        {"house number", [](Gef0004a_& g) { g.gef4a_Hausnummer = QStringLiteral("12"); }, true},
        {"foreign street", [](Gef0004a_& g) { g.gef4a_AuslandStrasse = QStringLiteral("Rue 1"); }, true},
        {"share data", [](Gef0004a_& g) { g.BeteiligterAnteil.insert(kJahr2015, AnteilDaten()); }, true},
        {"key values", [](Gef0004a_& g) { g.gef4a_Zaehler = 2; }, true},
        {"amounts", [](Gef0004a_& g) { g.LaufendeEinkuenfte = eur("1.00"); }, true},
        {"arrays", [](Gef0004a_& g) { g.gef4a_FE51_GE.at(0) = eur("1.00"); }, true},
        {"computed share", [](Gef0004a_& g) { g.Berechneter_Anteil = 0.5; }, true},
        {"running number", [](Gef0004a_& g) { g.gef4a_laufendeNummer = 4; }, true},
        {"tax office", [](Gef0004a_& g) { g.gef4a_FANr = 9181; }, true},
        {"active", [](Gef0004a_& g) { g.gef4a_isAktiv = false; }, false},
        {"salutation", [](Gef0004a_& g) { g.gef4a_Anrede = QStringLiteral("Frau"); }, false},
        {"name prefix", [](Gef0004a_& g) { g.gef4a_Namensbestandteil = QStringLiteral("von"); }, false},
        {"first name", [](Gef0004a_& g) { g.gef4a_Vorname = QStringLiteral("Anna"); }, false},
        {"street and number", [](Gef0004a_& g) { g.gef4a_HausnummerUndZusatz = QStringLiteral("3a"); }, false},
        {"state", [](Gef0004a_& g) { g.gef4a_Bundesland = 5; }, false},
        {"abroad", [](Gef0004a_& g) { g.gef4a_WohntImAusland = true; }, false},
        {"country", [](Gef0004a_& g) { g.gef4a_Land = QStringLiteral("040"); }, false},
        {"tax number", [](Gef0004a_& g) { g.gef4a_Steuernummer = QStringLiteral("1"); }, false},
        {"subscriber number", [](Gef0004a_& g) { g.gef4a_Zeichnernummer = QStringLiteral("7"); }, false},
        {"participation share", [](Gef0004a_& g) { g.gef4a_AnteilBeteiligung = 0.5; }, false},
        {"type", [](Gef0004a_& g) { g.gef4a_BetriebsTyp = 1; }, false},
        {"limited liability", [](Gef0004a_& g) { g.gef4a_istBeschraenktSteuerpflichtig = true; }, false},
        {"contribution", [](Gef0004a_& g) { g.gef4a_Einlage = eur("0.01"); }, false},
        {"kind of partner", [](Gef0004a_& g) { g.gef4a_BeiteiligungTyp = 2; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gef0004a_ a(4, 7, 1, 1);
        Gef0004a_ b(4, 7, 1, 1);
        f.aendern(b);
        // Operator and virtual method are checked side by side and must give the same answer.
        EXPECT_EQ(a == b, f.gleich);
        EXPECT_EQ(a.IstGleich(&b), f.gleich);
    }
    Gef0004a_ a(4, 7, 1, 1);
    // IstGleich() accepts a pointer to any record, so it has to check the type and answer false
    // for a foreign one.
    Partnerliste fremd;
    EXPECT_FALSE(a.IstGleich(&fremd));
}

// Unlike the comparison, copying covers the calculated and internal fields too, even those that
// are not declared as variables, such as flags3 and Berechnete_Anteil_Liste.
TEST_F(Partner, CopyTakesEverythingAndSharesTheEntryAndExitRecord)
{
    Gef0004a_ quelle(4, 7, 1, 1);
    quelle.gef4a_Name = QStringLiteral("Müller");
    quelle.gef4a_Geburtsdatum = d(3, 4, 1960);
    quelle.gef4a_Zaehler_SN = 3;
    quelle.gef4a_FEVM4_FB.at(11) = eur("4.00");
    quelle.gef4a_ZeitpunktVerkaufAnteil_KV.at(2) = d(1, 2, 2015);
    quelle.gef4a_SonderEA.at(1).at(2) = eur("2.00");
    quelle.gef4a_ZuzurechnendeEinkuenfte_FW = eur("9.00");
    quelle.BeteiligterAnteil.insert(kJahr2015, daten(1.0, 1, 1, 100));
    quelle.Berechneter_Anteil = 0.25;
    quelle.AnwesenheitsZeitraum = kZweiteHaelfte;
    quelle.Abweichender_Anteil_Liste.liste()->append(posten(406000000, "1.00"));
    quelle.Einkuenfte_Anteil_Liste.liste()->append(posten(406000000, "2.00"));
    quelle.Berechnete_Anteil_Liste.liste()->append(posten(411000000, "3.00"));
    quelle.flags3.at(2).wort[1] = 5;
    quelle.seiteFE2 = 4;
    quelle.fehlerhafteAnteile = 1;
    quelle.konvertierungsMarke = 1;
    quelle.ausgeschiedenImVorjahr = 1;
    // Attached to the source alone; the copy takes over just the pointer.
    EinAustritt* ea = haengeEinAustritt(quelle);

    // Created on the heap so that the test can destroy the copy while the source still lives.
    auto ziel = std::make_unique<Gef0004a_>(4, 7, 1, 1);
    ziel->copy(ziel.get(), &quelle);
    EXPECT_EQ(ziel->Gef0004b_Ptr, ea) << "shared, not duplicated";
    EXPECT_EQ(ziel->gef4a_Name, quelle.gef4a_Name);
    EXPECT_EQ(ziel->gef4a_Geburtsdatum, quelle.gef4a_Geburtsdatum);
    EXPECT_EQ(ziel->gef4a_Zaehler_SN, 3u);
    EXPECT_EQ(ziel->gef4a_FEVM4_FB.at(11), eur("4.00"));
    EXPECT_EQ(ziel->gef4a_ZeitpunktVerkaufAnteil_KV.at(2), d(1, 2, 2015));
    EXPECT_EQ(ziel->gef4a_SonderEA.at(1).at(2), eur("2.00"));
    EXPECT_EQ(ziel->gef4a_ZuzurechnendeEinkuenfte_FW, eur("9.00"));
    EXPECT_EQ(ziel->BeteiligterAnteil.keys(), QList<rsPeriod>{kJahr2015});
    EXPECT_EQ(ziel->Berechneter_Anteil, 0.25);
    EXPECT_EQ(ziel->AnwesenheitsZeitraum, kZweiteHaelfte);
    EXPECT_EQ(ziel->flags3.at(2).wort[1], 5u);
    EXPECT_EQ(ziel->seiteFE2, 4);
    EXPECT_EQ(ziel->fehlerhafteAnteile, 1);
    EXPECT_EQ(ziel->konvertierungsMarke, 1);
    EXPECT_EQ(ziel->ausgeschiedenImVorjahr, 1);
    EuroType betrag;
    // The three look-ups are each bound to one list: the first to Abweichender_Anteil_Liste, the
    // second to Einkuenfte_Anteil_Liste, the third to Berechnete_Anteil_Liste. Different amounts
    // show that no list was copied into another.
    EXPECT_EQ(ziel->getBetragZuSchluessel(406000000, betrag), 1);
    EXPECT_EQ(betrag, eur("1.00"));
    EXPECT_EQ(ziel->getBetragZuSchluessel2(406000000, betrag), 1);
    EXPECT_EQ(betrag, eur("2.00"));
    EXPECT_EQ(ziel->getBetragZuSchluessel3(411000000, betrag), 1);
    EXPECT_EQ(betrag, eur("3.00"));
    // Deep copies: the items are the copy's own.
    EXPECT_NE(ziel->Abweichender_Anteil_Liste.liste()->first(), quelle.Abweichender_Anteil_Liste.liste()->first());

    // The copy does not own the shared record: it goes with the source only.
    ziel.reset();
    EXPECT_EQ(quelle.Gef0004b_Ptr, ea);
}

// ---- income look-ups -----------------------------------------------------------

TEST_F(Partner, LookupPrecedenceOfTheThreeLists)
{
    // The combined look-up asks the computed list first, then the remainder list, then the manual
    // one, and takes the first hit. Code 406000000 stands in all three with 100, 250 and 300 and
    // gives 300; 429000000 is not computed and gives the 6 of the remainder list; 413000000 falls
    // through to the manual 40.
    Gef0004a_ g(4, 7, 1, 1);
    // code: manual-amount list / remainder-share list / computed-share list
    g.Abweichender_Anteil_Liste.liste()->append(posten(406000000, "100.00")); // all three
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(406000000, "250.00"));
    g.Berechnete_Anteil_Liste.liste()->append(posten(406000000, "300.00"));
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(411000000, "250.00")); // remainder and computed
    g.Berechnete_Anteil_Liste.liste()->append(posten(411000000, "300.00"));
    g.Abweichender_Anteil_Liste.liste()->append(posten(413000000, "40.00")); // manual only
    g.Abweichender_Anteil_Liste.liste()->append(posten(429000000, "5.00"));  // manual and remainder
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(429000000, "6.00"));
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(430000000, "7.00")); // remainder only
    g.Berechnete_Anteil_Liste.liste()->append(posten(432000000, "-8.50")); // computed only

    struct Fall {
        unsigned code;
        const char* liste1; // nullptr: not found
        const char* liste2;
        const char* liste3;
        const char* gesamt;
    };
    const Fall faelle[] = {
        {406000000, "100.00", "250.00", "300.00", "300.00"},
        {411000000, nullptr, "250.00", "300.00", "300.00"},
        {413000000, "40.00", nullptr, nullptr, "40.00"},
        {429000000, "5.00", "6.00", nullptr, "6.00"},
        {430000000, nullptr, "7.00", nullptr, "7.00"},
        {432000000, nullptr, nullptr, "-8.50", "-8.50"},
        {999000000, nullptr, nullptr, nullptr, nullptr},
        {0, nullptr, nullptr, nullptr, nullptr},
    };
    // A null soll means no hit, which must give result 0 and an amount of zero.
    auto pruefe = [](int ergebnis, const EuroType& betrag, const char* soll) {
        EXPECT_EQ(ergebnis, soll ? 1 : 0);
        EXPECT_EQ(betrag, soll ? eur(soll) : EuroType()) << "a miss leaves a zero amount";
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // Set to 77 again before each call, so an amount left over from the previous look-up
        // cannot pass for a correct result and a miss has to write the zero itself.
        EuroType b = eur("77.00");
        pruefe(g.getBetragZuSchluessel(f.code, b), b, f.liste1);
        b = eur("77.00");
        pruefe(g.getBetragZuSchluessel2(f.code, b), b, f.liste2);
        b = eur("77.00");
        pruefe(g.getBetragZuSchluessel3(f.code, b), b, f.liste3);
        b = eur("77.00");
        pruefe(g.sucheBetragZuSchluessel(f.code, &b) ? 1 : 0, b, f.gesamt);

        // The published function answers the same.
        EuroType ergebnis = eur("77.00");
        // Across the library boundary the arguments travel in one struct and the function is
        // called by name. The result is written through the pointer, and the return value only
        // tells whether the code was found.
        GetEinkunft3Parameter par{&g, f.code, &ergebnis};
        pruefe(int(rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &par)), ergebnis,
               f.gesamt);
    }

    // A null partner gives 0 and leaves the result as it was.
    EuroType unberuehrt = eur("77.00");
    GetEinkunft3Parameter ohne{nullptr, 406000000, &unberuehrt};
    EXPECT_EQ(rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &ohne), 0u);
    EXPECT_EQ(unberuehrt, eur("77.00"));
}

// The look-up has to see the list as it is at the moment of the call. Any index or cache kept for
// speed must notice changes made by the methods of the list, through the raw list and in the items
// themselves.
TEST_F(Partner, LookupFollowsEveryChangeOfTheLists)
{
    Gef0004a_ g(4, 7, 1, 1);
    CEinkunftDynList& l = g.Berechnete_Anteil_Liste;
    EuroType b;
    // Turns a look-up into text, with a dash for a miss, so hit and amount are checked in one
    // comparison.
    auto finde = [&](unsigned code) -> QString {
        return g.getBetragZuSchluessel3(code, b) ? b.toString() : QStringLiteral("-");
    };
    EXPECT_EQ(finde(406000000), QStringLiteral("-"));
    l.fuegeHinzu(Einkunft(406000000, eur("1.00"), QString(), 0));
    l.fuegeHinzu(Einkunft(411000000, eur("2.00"), QString(), 0));
    EXPECT_EQ(finde(406000000), QStringLiteral("1.00"));
    EXPECT_EQ(finde(411000000), QStringLiteral("2.00"));

    l.fuegeHinzu(Einkunft(406000000, eur("3.00"), QString(), 0)); // replaced
    EXPECT_EQ(finde(406000000), QStringLiteral("3.00"));
    l.entferneEinkuenfte(411000000);
    EXPECT_EQ(finde(411000000), QStringLiteral("-"));
    EXPECT_EQ(finde(406000000), QStringLiteral("3.00"));
    // One item removed and another added: the same length, other contents.
    l.entferneEinkuenfte(406000000);
    l.fuegeHinzu(Einkunft(413000000, eur("4.00"), QString(), 0));
    EXPECT_EQ(finde(413000000), QStringLiteral("4.00"));
    EXPECT_EQ(finde(406000000), QStringLiteral("-"));
    l.fuegeHinzu(Einkunft(429000000, eur("5.00"), QString(), 0));
    EXPECT_EQ(finde(429000000), QStringLiteral("5.00"));
    EXPECT_EQ(finde(413000000), QStringLiteral("4.00"));

    // An amount changed in place and an item whose code changed in place.
    l.liste()->at(0)->betrag = eur("9.00");
    EXPECT_EQ(finde(413000000), QStringLiteral("9.00"));
    l.liste()->at(0)->id = 430000000;
    EXPECT_EQ(finde(413000000), QStringLiteral("-"));
    EXPECT_EQ(finde(430000000), QStringLiteral("9.00"));

    // Two items of one code: the first counts; an empty entry ends the list.
    l.liste()->prepend(posten(429000000, "6.00"));
    EXPECT_EQ(finde(429000000), QStringLiteral("6.00"));
    // A null entry acts as an end mark: 430000000 has moved behind it and is no longer found until
    // the mark is removed again.
    l.liste()->insert(1, nullptr);
    EXPECT_EQ(finde(430000000), QStringLiteral("-"));
    l.liste()->remove(1);
    EXPECT_EQ(finde(430000000), QStringLiteral("9.00"));

    // Assignment and clearing of a list.
    CEinkunftDynList andere;
    andere.fuegeHinzu(Einkunft(470100000, eur("8.00"), QString(), 0));
    // Replaces the whole contents, so codes known before must vanish and the new one must appear
    // although the list object is the same.
    l = andere;
    EXPECT_EQ(finde(430000000), QStringLiteral("-"));
    EXPECT_EQ(finde(470100000), QStringLiteral("8.00"));
    l = CEinkunftDynList();
    EXPECT_EQ(finde(470100000), QStringLiteral("-"));
}

// An item is stale when its code no longer occurs among the current incomes. The amounts play no
// part: the current ones are 10, the kept ones 1 to 3.
TEST_F(Partner, StaleItemsLeaveAllThreeLists)
{
    Gef0004a_ g(4, 7, 1, 1);
    g.Abweichender_Anteil_Liste.liste()->append(posten(406000000, "1.00"));
    g.Abweichender_Anteil_Liste.liste()->append(posten(999000000, "1.00")); // stale
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(411000000, "2.00"));
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(406000000, "2.00"));
    g.Berechnete_Anteil_Liste.liste()->append(posten(998000000, "3.00")); // stale
    g.Berechnete_Anteil_Liste.liste()->append(posten(411000000, "3.00"));

    // Local objects, handed over by address. The call may compare their codes but must not keep or
    // free them.
    Einkunft a(406000000, eur("10.00"), QString(), 0);
    Einkunft b(411000000, eur("10.00"), QString(), 0);
    const QVector<Einkunft*> aktuelle{&a, &b};
    g.sammleEinkunftsEintraege(aktuelle);
    auto codes = [](CEinkunftDynList& l) {
        QVector<unsigned> c;
        for (Einkunft* e : *l.liste())
            c.append(e->id);
        return c;
    };
    EXPECT_EQ(codes(g.Abweichender_Anteil_Liste), QVector<unsigned>{406000000});
    // What remains keeps its order; items are taken out, not sorted anew.
    EXPECT_EQ(codes(g.Einkuenfte_Anteil_Liste), (QVector<unsigned>{411000000, 406000000}));
    EXPECT_EQ(codes(g.Berechnete_Anteil_Liste), QVector<unsigned>{411000000});
    EuroType betrag;
    EXPECT_FALSE(g.sucheBetragZuSchluessel(999000000, betrag));

    unsigned arten = 0;
    // The result is a bit mask with one bit per kind of income. The codes 406000000 and 411000000
    // both lead to bit 3, so the value is 8.
    EXPECT_TRUE(g.hatEinkuenfte(arten));
    EXPECT_EQ(arten, 1u << 3) << "trade only";
    // The result adds up a code per list and is not the number of items removed. Two lists hold
    // 406000000 and give 1 each, while the computed list holds just 411000000 and gives 2. This
    // call also empties the manual list, which the next line depends on.
    EXPECT_EQ(g.entferneEinkuenfte(406000000), 1 + 1 + 2);
    EXPECT_EQ(g.entferneEinkuenfte(411000000), 1 + 1) << "the empty manual list is not asked";
}

// getGefuellteWerte() takes a code that names the kind of income and the position, and returns a
// bit mask of the elements that are not zero. Codes out of range are logged and give 0.
TEST_F(Partner, FilledPartialIncomeValues)
{
    struct Fall {
        unsigned code;
        std::function<void(Gef0004a_&)> fuellen;
        int ergebnis;
        const char* assertion; // nullptr: none
    };
    // The leading digit picks the kind: 1 VV, 2 KV, 3 SO, 4 GE, 5 FB, 6 LF. The digit before last
    // picks the position, counted from 1: 10011 reads element 0 of Werbungskosten and 40061
    // element 5. Filling a field of another kind leaves the result at 0, as the FB amount under
    // code 40061 shows.
    const Fall faelle[] = {
        {40061,
         [](Gef0004a_& g) {
             // Two bits at once: 32 for Werbungskosten and 16 for element 10 of AnteilHEVP8b make
             // 48.
             g.gef4a_Werbungskosten_GE.at(5) = eur("1.00");
             g.gef4a_AnteilHEVP8b_GE.at(10) = eur("1.00");
         },
         48, nullptr},
        {40061, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_GE.at(1) = eur("1.00"); }, 2, nullptr},
        {40061, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_GE.at(0) = eur("1.00"); }, 1, nullptr},
        {40061, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_FB.at(0) = eur("1.00"); }, 0, nullptr},
        {50061, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_FB.at(0) = eur("1.00"); }, 1, nullptr},
        {10011, [](Gef0004a_& g) { g.gef4a_Werbungskosten_VV.at(0) = eur("1.00"); }, 32, nullptr},
        {20011, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_KV.at(10) = eur("1.00"); }, 16, nullptr},
        {30011, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_SO.at(1) = eur("1.00"); }, 2, nullptr},
        {60061,
         [](Gef0004a_& g) {
             // LF follows rules of its own. Although three elements are filled, including one of
             // AnteilHEVP8b, the result is the single bit 64.
             g.gef4a_Werbungskosten_LF.at(8) = eur("1.00");
             g.gef4a_Werbungskosten_LF.at(9) = eur("1.00");
             g.gef4a_AnteilHEVP8b_LF.at(0) = eur("1.00");
         },
         64, nullptr},
        {60031,
         [](Gef0004a_& g) {
             g.gef4a_Werbungskosten_LF.at(7) = eur("1.00");
             g.gef4a_Werbungskosten_LF.at(8) = eur("1.00");
         },
         32, nullptr},
        {9961, [](Gef0004a_&) {}, 0, "(vari>=VARI_VV)&&(vari<=VARI_LF)"},
        {60100, [](Gef0004a_&) {}, 0, "(vari>=VARI_VV)&&(vari<=VARI_LF)"},
        {40071, [](Gef0004a_& g) { g.gef4a_Werbungskosten_GE.at(6) = eur("1.00"); }, 0, "(index<6) && (index3<20)"},
        {40550, [](Gef0004a_& g) { g.gef4a_Werbungskosten_GE.at(4) = eur("1.00"); }, 0, nullptr},
        // A digit 0 reads element 0 through the guarded access, logged.
        {40060, [](Gef0004a_& g) { g.gef4a_AnteilHEVP8b_GE.at(0) = eur("1.00"); }, 1 + 2,
         "false && \"Arraygrenze überschritten!\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // Each row counts its own assertions, so entries of the row before must go first.
        AssertLog::clear();
        Gef0004a_ g(4, 7, 1, 1);
        f.fuellen(g);
        EXPECT_EQ(g.getGefuellteWerte(f.code), f.ergebnis);
        // Exactly one entry is expected, so a guard that logs twice for the same call fails as
        // well as one that stays silent.
        if (f.assertion)
            EXPECT_EQ(AssertLog::count(QString::fromUtf8(f.assertion)), 1);
        else
            EXPECT_TRUE(AssertLog::entries().isEmpty());
    }
}

// ---- derived values, presence period, entry and exit record ----------------

TEST_F(Partner, CalculationDerivesNameStreetPresenceAndTaxNumberCheck)
{
    Gef0004a_ g(4, 7, 1, 1);
    g.gef4a_Titel = QStringLiteral("Dr.");
    g.gef4a_Vorname = QStringLiteral("Jörg");
    g.gef4a_Namensbestandteil = QStringLiteral("von");
    g.gef4a_Name = QStringLiteral("Holt");
    g.gef4a_NurStrasse = QStringLiteral("Hauptstraße");
    g.gef4a_Hausnummer = QStringLiteral("12");
    g.gef4a_Hausnummerzusatz = QStringLiteral("a");
    g.gef4a_Adressergaenzung = QStringLiteral("Hinterhaus");
    g.AnwesenheitsZeitraum = p(1, 1, 2015, 30, 9, 2015);
    // Both flags are stored the wrong way round, so the calculation has to correct each of them
    // and cannot pass by leaving them alone.
    g.BeteiligterAnteil.insert(kErsteHaelfte, daten(0.5, 1, 2, 101, 4, false));
    g.BeteiligterAnteil.insert(kZweiteHaelfte, daten(0.5, 1, 2, 101, 4, true));
    g.Rechnung();
    // Title, first name, name prefix and name, joined by single blanks.
    EXPECT_EQ(g.gef4a_ListBoxName, QStringLiteral("Dr. Jörg von Holt"));
    // The suffix follows the number without a blank, and the address supplement is not part of the
    // text although it is filled.
    EXPECT_EQ(g.gef4a_Strasse_Zusammengesetzt, QStringLiteral("Hauptstraße 12a"));
    EXPECT_TRUE(g.BeteiligterAnteil[kErsteHaelfte].Anwesend);
    EXPECT_FALSE(g.BeteiligterAnteil[kZweiteHaelfte].Anwesend) << "reaches beyond the presence period";

    // An empty part must not leave a blank at the front.
    g.gef4a_Titel.clear();
    g.Rechnung();
    EXPECT_EQ(g.gef4a_ListBoxName, QStringLiteral("Jörg von Holt"));
    // For this form of address the title field holds the company name. First name and name are
    // still filled but must not appear in the result.
    g.gef4a_Anrede = QStringLiteral("Firma");
    g.gef4a_Titel = QStringLiteral("Holt & Co. KG");
    g.gef4a_isAktiv = false;
    g.Rechnung();
    EXPECT_EQ(g.gef4a_ListBoxName, QStringLiteral("Holt & Co. KG"));
    EXPECT_FALSE(g.BeteiligterAnteil[kErsteHaelfte].Anwesend) << "an inactive partner is present nowhere";

    // The tax number is checked in the layout of the tax office's state:
    // a Bavarian number of a partner living in Hamburg.
    g.gef4a_Bundesland = 4;
    // The flag makes the state in gef4a_AnderesBundesland, here 16, decide the layout of the tax
    // number in place of the partner's own state 4.
    g.gef4a_istAnderesBundeslandFuerFinanzamt = true;
    g.gef4a_AnderesBundesland = 16;
    g.gef4a_Steuernummer = QStringLiteral("181/815/08155");
    g.gef4a_FANr = 9181;
    g.Rechnung();
    EXPECT_EQ(g.gef4a_SteuernummerOk, NOX_Steuernummer::STNR_GUELTIG);
    EXPECT_EQ(g.gef4a_FANrOk, 1);
    // Same number, but now state 4 decides, and the number does not fit its layout.
    g.gef4a_istAnderesBundeslandFuerFinanzamt = false;
    g.Rechnung();
    EXPECT_NE(g.gef4a_SteuernummerOk, NOX_Steuernummer::STNR_GUELTIG) << "not a number of a Hamburg office";
    g.gef4a_FANr = 0;
    // With office number 0 the check of the office has to fall back to 0 and not keep the 1 of the
    // earlier run.
    g.Rechnung();
    EXPECT_EQ(g.gef4a_FANrOk, 0);
    EXPECT_EQ(g.gef4a_Steuernummer, QStringLiteral("181/815/08155")) << "the entered text stays";
}

TEST_F(Partner, PresencePeriodFollowsAcceptedEntryAndExitDates)
{
    // The hat flags alone decide whether a date counts. The first row has both dates set but
    // neither flag and keeps the full year. With both flags the period shrinks from both sides, to
    // 1 April until 30 September.
    struct Fall {
        bool hatEintritt;
        zDate eintritt;
        bool hatAustritt;
        zDate austritt;
        rsPeriod soll;
    };
    const Fall faelle[] = {
        {false, d(1, 4, 2015), false, d(30, 9, 2015), kJahr2015},
        {true, d(1, 4, 2015), false, d(30, 9, 2015), p(1, 4, 2015, 31, 12, 2015)},
        {false, d(1, 4, 2015), true, d(30, 9, 2015), p(1, 1, 2015, 30, 9, 2015)},
        {true, d(1, 4, 2015), true, d(30, 9, 2015), p(1, 4, 2015, 30, 9, 2015)},
        {true, zDate(), true, zDate(), kJahr2015}, // invalid dates are ignored
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.soll.getString().toStdString());
        Gef0004a_ g(4, 7, 1, 1);
        EinAustritt* ea = haengeEinAustritt(g);
        ea->hatEintritt = f.hatEintritt;
        ea->eintritt = f.eintritt;
        ea->hatAustritt = f.hatAustritt;
        ea->austritt = f.austritt;
        // Get_U() reads the dates from the attached record and narrows the base period, here the
        // tax year, since there is no partner list.
        g.Get_U();
        EXPECT_EQ(g.AnwesenheitsZeitraum, f.soll);
    }
    Gef0004a_ ohne(4, 7, 1, 1);
    ohne.AnwesenheitsZeitraum = rsPeriod();
    ohne.Get_U();
    EXPECT_EQ(ohne.AnwesenheitsZeitraum, kJahr2015);
}

TEST_F(Partner, SetUPassesCountAndDatesDown)
{
    // Changes a global setting for this test; TearDown() sets it back.
    GetGlobal()->setModiActive(8, false);
    Partnerliste liste;
    Gef0004a_* g = liste.neu();
    EinAustritt* ea = haengeEinAustritt(*g);
    // Two entries, so that the count passed down is 2.
    g->BeteiligterAnteil.insert(kErsteHaelfte, AnteilDaten());
    g->BeteiligterAnteil.insert(kZweiteHaelfte, AnteilDaten());
    // Entry counts as entered and exit does not. Set_U() must leave the first date alone and
    // overwrite the second with the end of the profit period, 30 June 2016.
    ea->mitEintritt = true;
    ea->eintritt = d(1, 9, 2015);
    ea->mitAustritt = false;
    ea->austritt = d(1, 10, 2015);
    g->Set_U();
    EXPECT_EQ(ea->anzZeitraum, 2);
    EXPECT_EQ(ea->eintritt, d(1, 9, 2015)) << "an entered date stays";
    EXPECT_EQ(ea->austritt, liste.gz.getBis()) << "follows the profit period";
    // Once the flag is gone, the date entered before is replaced by the start of the profit
    // period, 1 July 2015.
    ea->mitEintritt = false;
    g->Set_U();
    EXPECT_EQ(ea->eintritt, liste.gz.getVon());

    // Without a partner list the dates become empty.
    Gef0004a_ allein(4, 7, 1, 1);
    EinAustritt* ea2 = haengeEinAustritt(allein);
    // A valid date beforehand, so the check below proves that it was cleared.
    ea2->eintritt = d(1, 9, 2015);
    allein.Berechneter_Anteil = 0.5; // keeps the root's recalculation out
    allein.Set_U();
    // The map is empty, so the count is 0. The field starts at -1, which shows that the value was
    // really written.
    EXPECT_EQ(ea2->anzZeitraum, 0);
    EXPECT_FALSE(ea2->eintritt.isValid());
    EXPECT_FALSE(ea2->austritt.isValid());
}

TEST_F(Partner, SetUStartsTheRootsRecalculationOnlyWithoutShares)
{
    // Overrides Set_U() of the root to count the calls instead of recalculating, which keeps the
    // test independent of the real calculation.
    struct Wurzel : Gef_ {
        Wurzel() : Gef_(4, 7, 1, 1) {}
        void Set_U() override { ++aufrufe; }
        int aufrufe = 0;
    };
    Steuer st;
    Steuer::setCurrent(&st);
    // Hung into the slot of the current case, where the partner looks for its root. The test keeps
    // the pointer just for reading the counter.
    Wurzel* w = new Wurzel;
    w->SetDBPtr(st.gefSlot());
    Gef0004a_ g(4, 7, 1, 1);
    haengeEinAustritt(g);
    struct Fall {
        bool mitAnteil;
        double berechnet;
        int aufrufe;
    };
    int bisher = 0;
    // Both conditions must hold for a recalculation: no entry in the share map and a computed
    // share of 0. Either one alone gives no call.
    for (const Fall& f : {Fall{false, 0.0, 1}, Fall{false, 0.5, 0}, Fall{true, 0.0, 0}}) {
        g.BeteiligterAnteil.clear();
        if (f.mitAnteil)
            g.BeteiligterAnteil.insert(kJahr2015, AnteilDaten());
        g.Berechneter_Anteil = f.berechnet;
        g.Set_U();
        // The counter runs on across the rows, so each row compares its growth since the last one.
        EXPECT_EQ(w->aufrufe - bisher, f.aufrufe);
        bisher = w->aufrufe;
    }
    // Without an entry and exit record nothing happens at all.
    Gef0004a_ ohne(4, 7, 1, 1);
    ohne.Set_U();
    EXPECT_EQ(w->aufrufe, bisher);
}

// ---- tax office and the tax number's format --------------------------------------

TEST_F(Partner, TaxOfficeAndTaxNumberFormat)
{
    Gef0004a_ g(4, 7, 1, 1);
    EXPECT_TRUE(g.setzeFinanzamt(9181));
    EXPECT_EQ(g.gef4a_FANr, 9181);
    Finanzamt amt;
    // The expected name is read from the office list itself, so the test does not depend on its
    // spelling.
    ASSERT_TRUE(Finanzamtliste(0).GetAdresse(9181, amt));
    EXPECT_EQ(g.gef4a_FA, amt.name);
    for (int unbekannt : {0, 1}) {
        // A known office is set again before each failing call, so number and name must be
        // actively cleared and not just left empty.
        g.setzeFinanzamt(9181);
        EXPECT_FALSE(g.setzeFinanzamt(unbekannt));
        EXPECT_EQ(g.gef4a_FANr, 0);
        EXPECT_TRUE(g.gef4a_FA.isEmpty());
    }

    // The input mask depends on the state of the tax office. State 17 gives a free text of 15
    // characters without flags, the others a mask of digits with flag 0x200000.
    struct Fall {
        int land;
        bool anderes;
        int anderesLand;
        const char* format;
        unsigned long flags;
    };
    // The last two rows prove the precedence in both directions: with the flag set, 16 yields to
    // 17 and gets the free format, while 17 yields to 4 and gets the digits.
    for (const Fall& f : {Fall{17, false, 17, "SX(15)", 0}, Fall{16, false, 17, "S999/999/99999", 0x200000},
                          Fall{16, true, 17, "SX(15)", 0}, Fall{17, true, 4, "S99/999/99999", 0x200000}}) {
        SCOPED_TRACE(f.format);
        g.gef4a_Bundesland = f.land;
        g.gef4a_istAnderesBundeslandFuerFinanzamt = f.anderes;
        g.gef4a_AnderesBundesland = f.anderesLand;
        bool behandelt = false;
        // Starts at 7, so a 0 in the result must have been written by the call.
        unsigned long flags = 7;
        EXPECT_EQ(g.getFormatString(QStringLiteral("gef4a_Steuernummer"), &behandelt, &flags),
                  QString::fromLatin1(f.format));
        EXPECT_TRUE(behandelt);
        EXPECT_EQ(flags, f.flags);
        // The two output pointers are optional; without them the format text must be the same.
        EXPECT_EQ(g.getFormatString(QStringLiteral("gef4a_Steuernummer")), QString::fromLatin1(f.format));
    }
    // Starts as true, so the call has to take it back for a variable it has no special format for.
    bool behandelt = true;
    EXPECT_TRUE(g.getFormatString(QStringLiteral("gef4a_Name"), &behandelt).isEmpty());
    EXPECT_FALSE(behandelt);
}

// ---- conversions of older data ---------------------------------------------------

TEST_F(Partner, ConversionsOfOlderData)
{
    // Runs the conversions alone, on values set directly in the record. The version is given to
    // the record as well as to the call, and the archive carries it too, without any data.
    auto konvertiere = [](Gef0004a_& g, unsigned long version) {
        RS_Archive ar(version, 0, QJsonObject(), QJsonArray(), QString());
        g.setLoadedDatenVersion(version);
        g.ioUpdate(version, ar, nullptr);
    };
    Finanzamt amt;
    ASSERT_TRUE(Finanzamtliste(0).GetAdresse(9181, amt));

    {   // 60157: a partner abroad has no tax office
        Gef0004a_ g(4, 7, 1, 1);
        g.gef4a_WohntImAusland = true;
        g.gef4a_FANr = 9181;
        g.gef4a_FA = amt.name;
        // Data already at 60157 are left alone, and one version earlier they are converted. The
        // order matters, since the second call clears the fields the first one checks.
        konvertiere(g, 60157);
        EXPECT_EQ(g.gef4a_FANr, 9181);
        konvertiere(g, 60156);
        EXPECT_EQ(g.gef4a_FANr, 0);
        EXPECT_TRUE(g.gef4a_FA.isEmpty());
    }
    {   // 60156: elements 4 and 5 of the loss-limitation families
        Gef0004a_ g(4, 7, 1, 1);
        // If element 4 is filled, element 5 is set to zero; FEVM2 loses its 200 this way. The
        // FEVM1 amount stays because its element 4 is zero, and FEVM3 stays because the rule does
        // not cover that family.
        g.gef4a_FEVM2_GE.at(4) = eur("100.00");
        g.gef4a_FEVM2_GE.at(5) = eur("200.00");
        g.gef4a_FEVM1_SO.at(5) = eur("200.00");
        g.gef4a_FEVM3_GE.at(4) = eur("100.00");
        g.gef4a_FEVM3_GE.at(5) = eur("200.00");
        konvertiere(g, 60155);
        EXPECT_EQ(g.gef4a_FEVM2_GE.at(4), eur("100.00"));
        EXPECT_TRUE(g.gef4a_FEVM2_GE.at(5).isZero());
        EXPECT_EQ(g.gef4a_FEVM1_SO.at(5), eur("200.00")) << "element 4 is zero";
        EXPECT_EQ(g.gef4a_FEVM3_GE.at(5), eur("200.00")) << "only the first two families";
    }
    {   // 60152: the office number from the office's name in the office's state
        Gef0004a_ g(4, 7, 1, 1);
        // The partner lives in state 4 but the office lies in state 16, so the name has to be
        // looked up in the latter to find 9181.
        g.gef4a_Bundesland = 4;
        g.gef4a_istAnderesBundeslandFuerFinanzamt = true;
        g.gef4a_AnderesBundesland = 16;
        g.gef4a_FA = amt.name;
        konvertiere(g, 60151);
        EXPECT_EQ(g.gef4a_FANr, 9181);
        EXPECT_EQ(g.gef4a_FANralt, 9181);
        EXPECT_EQ(g.gef4a_FA, amt.name);

        // A name that the list does not know clears the number, its second copy and the name
        // itself, so none of the values from the first conversion may remain.
        g.gef4a_FA = QStringLiteral("Kein solches Amt");
        g.gef4a_FANralt = 5;
        konvertiere(g, 60151);
        EXPECT_EQ(g.gef4a_FANr, 0);
        EXPECT_EQ(g.gef4a_FANralt, 0);
        EXPECT_TRUE(g.gef4a_FA.isEmpty());
    }
    {   // 57337: the type of the business
        struct Fall {
            unsigned typ;
            int privatOderBetrieb;
            unsigned soll;
        };
        // Type 0 always becomes 4 here, and type 1 becomes 4 only together with option 122. Type 1
        // with 123 and type 2 with 122 stay as they are.
        for (const Fall& f : {Fall{0, 123, 4}, Fall{1, 122, 4}, Fall{1, 123, 1}, Fall{2, 122, 2}}) {
            Gef0004a_ g(4, 7, 1, 1);
            g.gef4a_BetriebsTyp = f.typ;
            g.gef4a_PrivatOderBetriebsvermoegen = f.privatOderBetrieb;
            konvertiere(g, 57336);
            EXPECT_EQ(g.gef4a_BetriebsTyp, f.soll) << f.typ << "/" << f.privatOderBetrieb;
            // Set again because the first conversion may have changed it; from 57337 on the stored
            // type must survive.
            g.gef4a_BetriebsTyp = f.typ;
            konvertiere(g, 57337);
            EXPECT_EQ(g.gef4a_BetriebsTyp, f.typ);
        }
    }
}

TEST_F(Partner, StreetOfOlderDataIsSplit)
{
    // The old street is no declared variable and exists just in the stored data. Loading therefore
    // has to pick it up by name, and ioUpdate() follows with the same version, as both steps
    // belong to reading older data.
    auto lade = [](Gef0004a_& g, const QJsonObject& vars) {
        Ablage a{vars, QJsonArray()};
        // An empty share map still needs its count. Without the 0 the archive would report damage
        // and the check below would fail.
        a.stream = strom([](RS_Archive& ar) { ar << 0; });
        // A failing ASSERT leaves just this lambda; the calling test goes on to its own checks.
        ASSERT_TRUE(lese(g, a, 57596));
        RS_Archive ar(57596, 0, QJsonObject(), QJsonArray(), QString());
        g.ioUpdate(57596, ar, nullptr);
    };
    {
        Gef0004a_ g(4, 7, 1, 1);
        // One text is split into four fields: street, number 12, suffix a and the supplement
        // behind them. The joined fields are filled in the same step, and the street with number
        // keeps the supplement here.
        lade(g, QJsonObject{{QStringLiteral("gef4a_Strasse"), QStringLiteral("Hauptstraße 12a Hinterhaus")}});
        EXPECT_EQ(g.gef4a_NurStrasse, QStringLiteral("Hauptstraße"));
        EXPECT_EQ(g.gef4a_Hausnummer, QStringLiteral("12"));
        EXPECT_EQ(g.gef4a_Hausnummerzusatz, QStringLiteral("a"));
        EXPECT_EQ(g.gef4a_Adressergaenzung, QStringLiteral("Hinterhaus"));
        EXPECT_EQ(g.gef4a_Strasse_Zusammengesetzt, QStringLiteral("Hauptstraße 12a Hinterhaus"));
        EXPECT_EQ(g.gef4a_HausnummerUndZusatz, QStringLiteral("12a"));
    }
    {   // an address already split is kept
        Gef0004a_ g(4, 7, 1, 1);
        // A filled new street wins over the old one, and the number is not taken from the old text
        // either, which would otherwise mix two addresses.
        lade(g, QJsonObject{{QStringLiteral("gef4a_Strasse"), QStringLiteral("Alte Gasse 1")},
                            {QStringLiteral("gef4a_NurStrasse"), QStringLiteral("Neue Gasse")}});
        EXPECT_EQ(g.gef4a_NurStrasse, QStringLiteral("Neue Gasse"));
        EXPECT_TRUE(g.gef4a_Hausnummer.isEmpty());
    }
    {   // abroad: the foreign street
        Gef0004a_ g(4, 7, 1, 1);
        // For a partner abroad the whole text moves over unsplit, number included, since the order
        // of street and number differs from country to country.
        lade(g, QJsonObject{{QStringLiteral("gef4a_Strasse"), QStringLiteral("Rue de la Paix 3")},
                            {QStringLiteral("gef4a_WohntImAusland"), true}});
        EXPECT_EQ(g.gef4a_AuslandStrasse, QStringLiteral("Rue de la Paix 3"));
        EXPECT_TRUE(g.gef4a_NurStrasse.isEmpty());
    }
    {   // abroad without an older street: the foreign street stays
        Gef0004a_ g(4, 7, 1, 1);
        // With no old street present, the conversion must not overwrite the foreign street with an
        // empty text.
        lade(g, QJsonObject{{QStringLiteral("gef4a_AuslandStrasse"), QStringLiteral("Via Roma 1")},
                            {QStringLiteral("gef4a_WohntImAusland"), true}});
        EXPECT_EQ(g.gef4a_AuslandStrasse, QStringLiteral("Via Roma 1"));
    }
}

// ---- storage of a whole partner --------------------------------------------------

TEST_F(Partner, StoreRoundTripKeepsEveryVariableTheShareMapAndTwoLists)
{
    Gef0004a_ g(4, 7, 1, 1);
    // Feeds a different value into each variable where its type allows, so two variables that are
    // swapped in the stored data do not compare equal by chance.
    int i = 0;
    for (Variable* v : g.getVars()) {
        ++i;
        DatenTyp& w = v->value();
        switch (w.typeCode()) {
        case DatenTyp::String: w.setString(QStringLiteral("Wert ä%1").arg(i)); break;
        case DatenTyp::Int: w.setInt(1000 + i); break;
        case DatenTyp::UInt: w.setUInt(2000u + unsigned(i)); break;
        case DatenTyp::Bool: w.setBool(!w.toBool()); break;
        // 0.125 has an exact binary form, so the comparison after reading does not depend on
        // rounding.
        case DatenTyp::Double: w.setDouble(i + 0.125); break;
        // Days run from 1 to 28, which are valid in every month.
        case DatenTyp::Date: w.setDate(d(1 + i % 28, 1 + i % 12, 1970 + i % 50)); break;
        // Widened before multiplying: the highest index, 783, gives about 96.7 billion units, far
        // beyond 32 bits, so large amounts are tested as well.
        case DatenTyp::Euro: w.setEuro(EuroType::fromUnits(qint64(i) * 123456789)); break;
        // The end lies in the same month of the following year, so the start is always before the
        // end.
        case DatenTyp::Period: w.setPeriod(p(1, 1 + i % 12, 2000 + i % 20, 28, 1 + i % 12, 2001 + i % 20)); break;
        // The pointer to the child record and the income lists have no plain value to set; the
        // lists are filled separately below.
        case DatenTyp::Link:
        case DatenTyp::Generic: break;
        // A variable of a new kind makes the test fail here, so it cannot slip through the round
        // trip unchecked.
        default: ADD_FAILURE() << "unexpected kind of " << qPrintable(v->name());
        }
    }
    g.Abweichender_Anteil_Liste.liste()->append(posten(406000000, "1.00"));
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(411000000, "2.00"));
    g.Einkuenfte_Anteil_Liste.liste()->append(posten(413000000, "-2.50"));
    g.Berechnete_Anteil_Liste.liste()->append(posten(429000000, "3.00"));
    g.BeteiligterAnteil.insert(kErsteHaelfte, daten(0.25, 1, 4, 102, 4, true));
    g.BeteiligterAnteil.insert(kZweiteHaelfte, daten(0.75, 3, 4, 101, 5, false));

    const Ablage a = schreibe(g);
    Gef0004a_ h(4, 7, 1, 1);
    ASSERT_TRUE(lese(h, a));
    for (Variable* v : g.getVars()) {
        // Pointers and lists are left out because they cannot be compared by value; the lists are
        // checked through the look-ups below.
        if (!v->value().isValueKind())
            continue;
        Variable* w = h.getVar(v->name());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(v->value().valueEquals(w->value())) << qPrintable(v->name());
    }
    EuroType b;
    EXPECT_EQ(h.getBetragZuSchluessel(406000000, b), 1);
    EXPECT_EQ(b, eur("1.00"));
    EXPECT_EQ(h.getBetragZuSchluessel2(413000000, b), 1);
    EXPECT_EQ(b, eur("-2.50"));
    EXPECT_TRUE(h.Berechnete_Anteil_Liste.liste()->isEmpty()) << "the computed shares are not stored";
    ASSERT_EQ(h.BeteiligterAnteil.keys(), (QList<rsPeriod>{kErsteHaelfte, kZweiteHaelfte}));
    // Without the key value: the original never had one computed, while the loaded entry of kind
    // 102 derives it as 0.25 times 100.
    erwarteGleich(h.BeteiligterAnteil[kErsteHaelfte], g.BeteiligterAnteil[kErsteHaelfte], false);
    EXPECT_EQ(h.BeteiligterAnteil[kErsteHaelfte].Schluesselwert, 25.0);
    erwarteGleich(h.BeteiligterAnteil[kZweiteHaelfte], g.BeteiligterAnteil[kZweiteHaelfte], false);

    // Written again, the stored form is the same.
    const Ablage b2 = schreibe(h);
    EXPECT_EQ(b2.vars, a.vars);
    EXPECT_EQ(b2.stream, a.stream);

    // Data lacking the option group hold its default.
    Gef0004a_ leer(4, 7, 1, 1);
    // Set to another value before loading, so the 122 must come from the default of the variable
    // and not from the constructor.
    leer.gef4a_PrivatOderBetriebsvermoegen = 123;
    ASSERT_TRUE(lese(leer, Ablage{QJsonObject(), strom([](RS_Archive& ar) { ar << 0; })}));
    EXPECT_EQ(leer.gef4a_PrivatOderBetriebsvermoegen, 122);
}

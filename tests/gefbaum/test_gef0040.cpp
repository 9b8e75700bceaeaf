// The profit income kind node: its profit computation by and apart from the
// key, the sub-form precedence, the Varianten it hands its children (above
// the range of a signed 16-bit number), the deviating-distribution bits, the
// income items per kind as golden lists, the partner row builder's request
// codes, and the questions of its dialog.

#include "archive.h"
#include "arraydlist.h"
#include "dlg_driver.h"
#include "einkbase.h"
#include "formfall.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gef0040Dlg.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "geflfdgewinn.h"
#include "gefzeitanteil.h"
#include "logging.h"
#include "msg.h"
#include "steuer.h"
#include "testhilfe.h"
#include "varread.h"
#include "widgetapp.h"
#include "wurzelfall.h"

#include <functional>

namespace {

/// Names of a stand-in for a sub-form whose class is built elsewhere: its
/// class name, up to four amounts, three texts and three links.
struct AttrappenNamen {
    const char* klasse;
    // A null entry declares no variable and leaves its place in betrag, text or link unused, so
    // position i in a table is index i in the object.
    const char* betraege[4];
    const char* texte[3];
    const char* links[3];
};

/// A stand-in sub-form with just the variables the node reads.
template <const AttrappenNamen& N>
class Attrappe : public SteuerDatenBase {
public:
    Attrappe() { setClassName(QLatin1String(N.klasse)); }
    // KillChilds is called here because the link array is still alive; by the time a base class
    // destructor runs, it is gone.
    ~Attrappe() override { KillChilds(); }
    int initVars() override
    {
        // The variables are declared once; a further call finds them and returns their number, so
        // no name is declared twice.
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        // Declaring ties each name to its member, which is how an amount a test writes to
        // betrag[i] reaches the node when it reads the variable by name. The vari below works the
        // other way: the node's Set_U writes it and the test reads it.
        for (int i = 0; i < 4; ++i)
            if (N.betraege[i])
                declare(QLatin1String(N.betraege[i]), DatenTyp(betrag[i]));
        for (int i = 0; i < 3; ++i)
            if (N.texte[i])
                declare(QLatin1String(N.texte[i]), DatenTyp(text[i]));
        for (int i = 0; i < 3; ++i)
            if (N.links[i])
                declare(QLatin1String(N.links[i]), DatenTyp(link[i], QString()));
        declare(QStringLiteral("vari"), DatenTyp(vari));
        return varCount();
    }
    EuroType betrag[4];
    QString text[3];
    DatenBase* link[3] = {nullptr, nullptr, nullptr};
    int vari = 0;
};

// A template argument by reference needs an object with static storage, hence constexpr tables at
// namespace scope. Each table yields a class of its own. The links of this one are Gef0044_Ptr at
// index 0, Gef0045_Ptr at 1 and Gef0049_Ptr at 2.
constexpr AttrappenNamen k43 = {"Gef0043_",
                                {"gef43_gewerbesteuermessbetrag1", "gef43_Organeinkommen_nach_HEV", nullptr, nullptr},
                                {nullptr, nullptr, nullptr},
                                {"Gef0044_Ptr", "Gef0045_Ptr", "Gef0049_Ptr"}};
constexpr AttrappenNamen k44 = {"Gef0044_",
                                {"gef44_anzusetzendeVAGewinne", "gef44_AnfangVAGewinne",
                                 "gef44_46_VAGewinneHEVSteuerpflAbwSchluessel", nullptr},
                                {nullptr, nullptr, nullptr},
                                {"Gef0046_Ptr", nullptr, nullptr}};
constexpr AttrappenNamen k45 = {"Gef0045_",
                                {"gef45_veraeusserungsgewinn", nullptr, nullptr, nullptr},
                                {nullptr, nullptr, nullptr},
                                {nullptr, nullptr, nullptr}};
// The index in betrag is not the index in the name: betrag[0] is "gef46_VAGewinneHEV[1]". The
// brackets are simply part of the name.
constexpr AttrappenNamen k46 = {"Gef0046_",
                                {"gef46_VAGewinneHEV[1]", "gef46_InsgesamtEinkunft", nullptr, nullptr},
                                {nullptr, nullptr, nullptr},
                                {"Gef0191_Ptr", nullptr, nullptr}};
constexpr AttrappenNamen k47 = {
    "Gef0047_",
    {"gef47_weitereFeststellungenBetrag[0]", "gef47_weitereFeststellungenBetrag[1]",
     "gef47_weitereFeststellungenBetrag[2]", nullptr},
    {"gef47_weitereFeststellungenText[0]", "gef47_weitereFeststellungenText[1]", "gef47_weitereFeststellungenText[2]"},
    {nullptr, nullptr, nullptr}};
// Names no amounts, texts or links and serves where only the presence of a child counts. The class
// name stays Gef0190_ even when the object hangs at Gef0137_Ptr or Eue0010_Ptr.
constexpr AttrappenNamen kLeer = {"Gef0190_", {nullptr}, {nullptr}, {nullptr}};

using E43 = Attrappe<k43>;
using E44 = Attrappe<k44>;
using E45 = Attrappe<k45>;
using E46 = Attrappe<k46>;
using E47 = Attrappe<k47>;
using Leer = Attrappe<kLeer>;

/// A tax case with its root and one profit node per kind on demand.
class Gewinn : public WurzelFall {
public:
    /// The node of kind 400, 600 or 500 at its root link.
    Gef0040_* knoten(int art) { return gewinnKnoten(st, art); }
    template <class T>
    T* haenge(DatenBase* halter, DatenBase*& link, T* kind)
    {
        return haengeAn(halter, link, kind);
    }
    Gef0004a_* partner(unsigned nr, const char* name)
    {
        auto* l = dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true));
        // The list object can exist without its array; Creat has to make it before appendNew can
        // be called on it.
        if (!l->Gef0004a_Arr)
            l->Creat();
        auto* b = dynamic_cast<Gef0004a_*>(l->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = nr;
        b->gef4a_ListBoxName = QLatin1String(name);
        b->gef4a_isAktiv = true;
        return b;
    }
};

} // namespace

TEST_F(Gewinn, ProfitIsSplitByAndApartFromTheKey)
{
    Gef0040_* g = knoten(400);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ID(), 15075);
    g->gef40_lfd_gewinn = eur("10000");
    g->gef40_verguetungen = eur("2500");
    g->gef40_man_gewinn_nach_schluessel = true;
    g->gef40_gewinn_nicht_nach_schluessel = eur("1000");
    g->gef40_gewinn_ergaenzungsbilanz = eur("300");
    g->gef40_sondereinnahmen = eur("40.10");
    g->gef40_sonderausgaben = eur("0.05");
    // Rechnung works down from the profit: 10000 - 2500 = 7500 to distribute, less 1000 apart from
    // the key = 6500 by the key. The subtotal is 10000 + 300 = 10300, and 40.10 more and 0.05 less
    // give 10340.05.
    EXPECT_EQ(g->Rechnung(), 0);
    EXPECT_EQ(g->vari, 400) << "taken from the root link";
    EXPECT_EQ(g->gef40_zu_verteilender_gewinn, eur("7500"));
    EXPECT_EQ(g->gef40_gewinn_nach_schluessel, eur("6500"));
    EXPECT_EQ(g->gef40_zwischensumme, eur("10300"));
    EXPECT_EQ(g->form_gef40_zwischensumme, eur("10300"));
    EXPECT_EQ(g->gef40_zuzurechnende_lfd_einnahmen, eur("10340.05"));

    // Without the entry apart from the key the whole profit goes by the key.
    g->gef40_man_gewinn_nach_schluessel = false;
    // With the flag off, Rechnung clears the 1000 that is still stored, so it no longer reduces
    // the share by the key: 7500 instead of 6500.
    g->Rechnung();
    EXPECT_EQ(g->gef40_gewinn_nicht_nach_schluessel, EuroType());
    EXPECT_EQ(g->gef40_gewinn_nach_schluessel, eur("7500"));
}

TEST_F(Gewinn, CurrentProfitComesFromTheLastSubFormAndTheTableTotals)
{
    Gef0040_* g = knoten(400);
    g->gef40_lfd_gewinn = eur("77");
    // Two leftovers with different fates: without a sub-form Get_U keeps the current profit of 77
    // but clears this two-year value of 5.
    g->gef40_gewinn_aus_STJAHR = eur("5");
    g->Get_U();
    EXPECT_EQ(g->gef40_lfd_gewinn, eur("77")) << "kept without a sub-form";
    EXPECT_EQ(g->gef40_gewinn_aus_STJAHR, EuroType());

    auto* ge = haenge(g, g->GefGe01_Ptr, new GefGe01_(4, 7, 1, 1));
    ge->lfdGewinn = eur("100");
    g->Get_U();
    EXPECT_EQ(g->gef40_lfd_gewinn, eur("100"));
    auto* fb = haenge(g, g->GefFb01_Ptr, new GefFb01_(4, 7, 1, 1));
    fb->lfdGewinn = eur("200");
    g->Get_U();
    EXPECT_EQ(g->gef40_lfd_gewinn, eur("200")) << "self-employment over trade";

    auto* t = haenge(g, g->Gef0122_Ptr, new Gef0122_(4, 7, 1, 1));
    t->Insgesamt = eur("12.34");
    auto* e46 = haenge(g, g->Gef0046_Ptr, new E46);
    e46->betrag[1] = eur("8");
    g->gef40_sonderausgaben = eur("9.99"); // left from a table that is gone
    g->Get_U();
    EXPECT_EQ(g->gef40_verguetungen, eur("12.34"));
    EXPECT_EQ(g->gef40_nach_HEV_P8b, eur("8"));
    EXPECT_EQ(g->gef40_sonderausgaben, EuroType()) << "a missing table holds nothing";
    delete t; // removed: the link is cleared
    // Were the link still set, the next Get_U would read the deleted table, hence ASSERT and not
    // EXPECT.
    ASSERT_EQ(g->Gef0122_Ptr, nullptr);
    g->Get_U();
    EXPECT_EQ(g->gef40_verguetungen, EuroType()) << "the removed table's total goes with it";
}

TEST_F(Gewinn, ChildrenReceiveVariantenAboveTheSigned16BitRange)
{
    struct Fall {
        int art;
        int v122, v123, v124, v125, v43, v46;
    };
    // The kind is carried in the Variante: 400 gives 4001, 4002, 4005 and 4006 and the longer
    // 40033 and 40043. Read as a signed 16-bit number, 40033 would be -25503, so a child has to
    // keep it in a wider or an unsigned type.
    for (const Fall& f : {Fall{400, 4001, 4002, 40033, 40043, 4005, 4006},
                          Fall{600, 6001, 6002, 60033, 60043, 6005, 6006},
                          Fall{500, 5001, 5002, 50033, 50043, 5005, 5006}}) {
        SCOPED_TRACE(f.art);
        Gef0040_* g = knoten(f.art);
        auto* t122 = haenge(g, g->Gef0122_Ptr, new Gef0122_(4, 7, 1, 1));
        auto* t123 = haenge(g, g->Gef0123_Ptr, new Gef0123_(4, 7, 1, 1));
        auto* t124 = haenge(g, g->Gef0124_Ptr, new Gef0124_(4, 7, 1, 1));
        auto* t125 = haenge(g, g->Gef0125_Ptr, new Gef0125_(4, 7, 1, 1));
        auto* e43 = haenge(g, g->Gef0043_Ptr, new E43);
        auto* e46 = haenge(g, g->Gef0046_Ptr, new E46);
        g->Set_U();
        EXPECT_EQ(t122->vari, f.v122);
        EXPECT_EQ(t123->vari, f.v123);
        EXPECT_EQ(t124->vari, f.v124);
        EXPECT_EQ(t125->vari, f.v125);
        EXPECT_EQ(int(t124->GetVariante()), f.v124) << "unsigned 16 bits, not negative";
        EXPECT_EQ(int(t125->GetVariante()), f.v125);
        EXPECT_EQ(e43->vari, f.v43);
        EXPECT_EQ(e46->vari, f.v46);
    }
    EXPECT_EQ(AssertCapture::logged(), 0);
}

TEST_F(Gewinn, DeviatingDistributionSetsAndClearsOnlyTheKindsBit)
{
    // 32 is the bit of kind 500; 64 and 1 are already set and must come through both the setting
    // and the clearing unchanged.
    wurzel->istAbweichendeAufteilung = 64 | 1;
    Gef0040_* g = knoten(500);
    g->Set_U();
    haenge(g, g->Gef0190_Ptr, new Leer);
    g->Get_U();
    EXPECT_EQ(wurzel->istAbweichendeAufteilung, 64 | 32 | 1);
    delete g->Gef0190_Ptr;
    g->Gef0190_Ptr = nullptr;
    auto* e46 = haenge(g, g->Gef0046_Ptr, new E46);
    // The bit has a second source: there is no Gef0190_ any more, and the child two levels down
    // keeps it set alone.
    haenge(e46, e46->link[0], new Leer); // a Gef0191_ under the node's Gef0046_
    g->Get_U();
    EXPECT_EQ(wurzel->istAbweichendeAufteilung, 64 | 32 | 1);
    delete e46->link[0];
    e46->link[0] = nullptr;
    g->Get_U();
    EXPECT_EQ(wurzel->istAbweichendeAufteilung, 64 | 1);
}

namespace {
struct Posten {
    unsigned id;
    QString text;
    EuroType betrag;
    int flag;
    bool operator==(const Posten& o) const
    {
        return id == o.id && text == o.text && betrag == o.betrag && flag == o.flag;
    }
};
// gtest finds this by argument-dependent lookup, so it stands in the namespace of Posten. With it
// a failed list comparison shows code, text, amount and the flag in hex instead of raw bytes.
void PrintTo(const Posten& p, std::ostream* os)
{
    *os << p.id << " \"" << p.text.toStdString() << "\" " << p.betrag.toString().toStdString() << " 0x" << std::hex
        << p.flag;
}
// Copies the values out, since a run of updateEinkuenfte builds the list anew and kept pointers to
// its items could go stale.
QList<Posten> posten(const CEinkunftBasis& f)
{
    QList<Posten> out;
    for (const Einkunft* e : *f.einkuenfte)
        out << Posten{e->id, e->text, e->betrag, e->flag};
    return out;
}
} // namespace

TEST_F(Gewinn, IncomeItemsPerKindAreTheGoldenLists)
{
    const QString a1 = QStringLiteral("Lfd. Gewinn / Verlust nach Schlüssel zu verteilen");
    const QString a2fb = QStringLiteral("Lfd. Gewinn/Verlust abweichend vom Schlüssel zu verteilen");
    const QString vg = QStringLiteral("Veräußerungsgewinne");
    struct Fall {
        const char* name;
        int art;
        // Builds the sub-forms of one case. The fixture comes in as an argument, as the lambdas
        // capture nothing and need its haenge.
        std::function<void(Gewinn*, Gef0040_*)> aufbau;
        QList<Posten> soll;
    };
    // With everything zero the kinds differ: trade still lists its profit by the key and a closing
    // item, agriculture lists nothing.
    const QList<Fall> faelle = {
        {"trade, all zero, no sub-form", 400, [](Gewinn*, Gef0040_*) {},
         {{405000000, a1, EuroType(), 0x2200}, {400000000, QStringLiteral("Einkünfte aus Gewerbebetrieb"), {}, 1}}},
        {"agriculture, all zero", 600, [](Gewinn*, Gef0040_*) {}, {}},
        {"self-employment by and apart from the key, negative", 500,
         [](Gewinn*, Gef0040_* g) {
             // The amounts are set directly, without Rechnung, which would compute the share by
             // the key anew. The loss is listed with its sign.
             g->gef40_gewinn_nach_schluessel = eur("-1500.50");
             g->gef40_gewinn_nicht_nach_schluessel = eur("200");
         },
         {{305000000, QStringLiteral("Lfd. Gewinn/Verlust nach Schlüssel zu verteilen"), eur("-1500.50"), 0x200},
          {306000000, a2fb, eur("200"), 1},
          {300000000, QStringLiteral("Einkünfte aus selbständiger Arbeit"), {}, 1}}},
        {"agriculture, captions only", 600,
         [](Gewinn* t, Gef0040_* g) {
             // None of these sub-forms carries an amount, so only captions come out; the closing
             // item 500000000, present in the last case, is missing.
             auto* e43 = t->haenge(g, g->Gef0043_Ptr, new E43);
             t->haenge(e43, e43->link[2], new Leer); // shipping
             t->haenge(g, g->Gef0047_Ptr, new E47);
         },
         {{580000000, vg, {}, 0},
          {530000000, QStringLiteral("Angaben zum Betrieb von Handelsschiffen"), {}, 0},
          {570000000, QStringLiteral("Weitere Feststellungen"), {}, 0}}},
        {"trade: no reserves caption without Gef0045_, sale gains without caption, findings text", 400,
         [](Gewinn* t, Gef0040_* g) {
             // betrag[0] is gef43_gewerbesteuermessbetrag1 in k43 and comes out as 425000000 with
             // 12; betrag[1] is gef43_Organeinkommen_nach_HEV and comes out as 432000000 with 3.
             auto* e43 = t->haenge(g, g->Gef0043_Ptr, new E43);
             e43->betrag[0] = eur("12");
             e43->betrag[1] = eur("3");
             // The sale gains hang one level deeper, at link[0] of the Gef0043_. The 900 comes out
             // as 480150000 and the 7 as 480310000, with no caption entry ahead of them.
             auto* e44 = t->haenge(e43, e43->link[0], new E44);
             e44->betrag[1] = eur("900");
             e44->betrag[2] = eur("7");
             auto* e47 = t->haenge(g, g->Gef0047_Ptr, new E47);
             // The item code follows the index: 460100000 + 10000 * i gives 460100000 for i = 0
             // and 460120000 for i = 2. Index 1 is zero and is left out. The amount without a text
             // shows its own code as the text.
             e47->betrag[0] = eur("5");
             e47->betrag[2] = eur("6");
             e47->text[2] = QStringLiteral("Zinsen");
             auto* e46 = t->haenge(g, g->Gef0046_Ptr, new E46);
             e46->betrag[0] = eur("40");
         },
         {{405000000, a1, EuroType(), 0x2200},
          {410000000, QStringLiteral("Teileinkünfte nach Schlüssel zu verteilen"), eur("40"), 0x801},
          {480150000, QStringLiteral("Gesamthandsvermögen"), eur("900"), 1},
          {480310000,
           QStringLiteral("Steuerpflichtiger Teil der Veräußerungsgewinne nach Teileinkünfteverfahren abweichend vom "
                          "Schlüssel zu verteilen"),
           eur("7"), 1},
          {425000000, QStringLiteral("Gewerbesteuer-Messbetrag Gesellschaft"), eur("12"), 1},
          {432000000, QStringLiteral("Anteil am Organeinkommen nach Teileinkünfteverfahren"), eur("3"), 1},
          {460000000, QStringLiteral("Weitere Feststellungen"), {}, 0},
          {460100000, QStringLiteral("460100000"), eur("5"), 1},
          {460120000, QStringLiteral("Zinsen"), eur("6"), 1},
          {400000000, QStringLiteral("Einkünfte aus Gewerbebetrieb"), {}, 1}}},
        {"agriculture: the company tax item shares the shipping caption's code; no trade tax of the company", 600,
         [](Gewinn* t, Gef0040_* g) {
             // The 12 and the 1 appear in no item of the expected list, while the 3 and the 7 do.
             // The code 580000000 comes twice, so a code need not be unique within a list.
             auto* e43 = t->haenge(g, g->Gef0043_Ptr, new E43);
             e43->betrag[0] = eur("12");
             e43->betrag[1] = eur("3");
             auto* e44 = t->haenge(e43, e43->link[0], new E44);
             e44->betrag[0] = eur("1");
             e44->betrag[2] = eur("7");
             t->haenge(e43, e43->link[1], new E45);
         },
         {{580000000, vg, {}, 0},
          {580000000, vg, {}, 0},
          {580350000,
           QStringLiteral("Steuerpflichtiger Teil der Veräußerungsgewinne nach Teileinkünfteverfahren abweichend vom "
                          "Schlüssel zu verteilen"),
           eur("7"), 1},
          {530000000, QStringLiteral("Anteil am Organeinkommen nach Teileinkünfteverfahren"), eur("3"), 1},
          {500000000, QStringLiteral("Einkünfte aus Land- und Forstwirtschaft"), {}, 1}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Gewinn* self = this;
        Gef0040_* g = knoten(f.art);
        g->initForNaviTree();
        f.aufbau(self, g);
        g->updateEinkuenfte();
        EXPECT_EQ(posten(*g), f.soll);
        g->updateEinkuenfte();
        EXPECT_EQ(posten(*g), f.soll) << "a second run yields the same list";
        delete g; // the next case builds its node anew
    }
}

TEST_F(Gewinn, AnUnknownVarianteLeavesTheItemsAlone)
{
    // This node stands outside a root, so no link gives it a Variante. The item added by hand must
    // remain, which shows that the list is not emptied when the kind is unknown.
    Gef0040_ g(4, 7, 1, 1);
    g.addEinkunft(1, eur("1"), QString(), 0);
    g.updateEinkuenfte();
    EXPECT_EQ(g.einkuenfte->size(), 1);
}

TEST_F(Gewinn, RowBuilderRequestCodes)
{
    // The names are plain text here, compared letter for letter with the logged condition. Both
    // ends are exclusive in it, so the START and ENDE codes themselves lie outside.
    const QString bereich = QStringLiteral(
        "(was>GEF_ANTEILE_START && was<GEF_ANTEILE_ENDE) || (was>GEF_ANTEILE_LB_START && was<GEF_ANTEILE_LB_ENDE) || "
        "(was>GEF_VERTEILUNG_START && was<GEF_VERTEILUNG_ENDE)");
    const QString lang = QStringLiteral(
        "Gef0043_Ptr && Gef0043_Ptr->Gef0044_Ptr && Gef0043_Ptr->Gef0044_Ptr->Gef0046_Ptr createTableEntrys:gef0193");
    Gef0040_* g = knoten(400);
    g->initForNaviTree();
    // With Gef0043_Ptr set and its Gef0044_Ptr null, the codes 5 and 104 get past the first part
    // of their condition and fail at the second.
    haenge(g, g->Gef0043_Ptr, new E43); // without its Gef0044_
    // Three groups: codes that pass silently, codes whose sub-form is missing, and codes outside
    // the ranges. By these rows 0, 10, 50, 54, 100 and 114 lie outside, while 7, 51, 53, 101 and
    // 113 lie inside.
    const struct {
        int was;
        QString meldung; // empty: silent
    } faelle[] = {
        {1, {}},   {4, {}},   {51, {}},  {52, {}},  {53, {}},  {101, {}}, {106, {}}, {107, {}}, {113, {}},
        {6, QStringLiteral("Gef0046_Ptr createTableEntrys:gef0134")},
        {7, QStringLiteral("Gef0046_Ptr createTableEntrys:gef0135")},
        {103, QStringLiteral("Gef0046_Ptr createTableEntrys:gef0192")},
        {5, QStringLiteral("Gef0043_Ptr && Gef0043_Ptr->Gef0044_Ptr createTableEntrys:gef0152")},
        {104, lang},
        {0, bereich},  {10, bereich}, {50, bereich}, {54, bereich}, {100, bereich}, {114, bereich}, {-3, bereich},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        AssertLog::clear();
        // The return value is 0 with and without a complaint, so only the log tells the two apart.
        EXPECT_EQ(g->createTableEntrys(f.was, 1), 0);
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(AssertCapture::logged(), 0);
        } else {
            ASSERT_EQ(AssertCapture::logged(), 1);
            EXPECT_EQ(AssertLog::entries().at(0).text, f.meldung);
        }
    }
}

TEST_F(Gewinn, RowBuilderHandsTheRowsToThePartnersPerKind)
{
    Gef0004a_* anna = partner(1, "Anna");
    Gef0004a_* bert = partner(2, "Bert");
    Gef0040_* ge = knoten(400);
    Gef0040_* lf = knoten(600);
    auto* tge = haenge(ge, ge->Gef0122_Ptr, new Gef0122_(4, 7, 1, 1));
    auto* tlf = haenge(lf, lf->Gef0122_Ptr, new Gef0122_(4, 7, 1, 1));
    // Set_U hands the tables their Varianten, 4001 and 6001, before rows are built. Both nodes use
    // the class Gef0122_, and the kind decides whether a partner's variable ends in _GE or _LF.
    ge->Set_U();
    lf->Set_U();
    // The second argument steers the builder: 0 gives the table one row per partner, 1 writes the
    // amounts of the rows to the partners, and -1 is used below once the table is empty.
    ge->createTableEntrys(1, 0);
    lf->createTableEntrys(1, 0);
    ASSERT_EQ(tge->tabellenDaten.getNumRows(), 2);
    ASSERT_EQ(tlf->tabellenDaten.getNumRows(), 2);
    // Row 0 is Anna and row 1 is Bert, in the order in which they were added; column 2 holds the
    // amount.
    tge->tabellenDaten.data(1, 2).setEuro(eur("250"));
    tlf->tabellenDaten.data(0, 2).setEuro(eur("10"));
    ge->createTableEntrys(1, 1);
    lf->createTableEntrys(1, 1);
    EXPECT_EQ(getVarEuro(bert, QStringLiteral("gef122_Verguetung1_GE")), eur("250"));
    EXPECT_EQ(getVarEuro(anna, QStringLiteral("gef122_Verguetung1_LF")), eur("10"));
    EXPECT_NE(anna->getVar(QStringLiteral("gef122_Verguetung1_GE"), QString(), false), nullptr);

    // The emptied trade table takes its values away; agriculture keeps its own.
    while (tge->tabellenDaten.getNumRows() > 0)
        tge->tabellenDaten.removeZeile(0);
    // The result is a missing variable and not a zero: getVar gives null for Bert, whose 250 was
    // there before.
    ge->createTableEntrys(1, -1);
    EXPECT_EQ(bert->getVar(QStringLiteral("gef122_Verguetung1_GE"), QString(), false), nullptr);
    EXPECT_EQ(getVarEuro(anna, QStringLiteral("gef122_Verguetung1_LF")), eur("10"));
}

TEST_F(Gewinn, CopySharesTheChildrenAndEqualityIgnoresThem)
{
    Gef0040_* g = knoten(400);
    auto* ge = haenge(g, g->GefGe01_Ptr, new GefGe01_(4, 7, 1, 1));
    g->gef40_lfd_gewinn = eur("3");
    g->vari = 400;
    Gef0040_ kopie(4, 7, 1, 1);
    // The copy is the target and the node the source. Only the pointer to the child is copied, so
    // two objects now name one GefGe01_.
    kopie.copy(&kopie, g);
    EXPECT_EQ(kopie.GefGe01_Ptr, ge);
    EXPECT_EQ(kopie.vari, 400);
    EXPECT_TRUE(kopie.IstGleich(g));
    kopie.gef40_gewinn_aus_STJAHR = eur("1");
    EXPECT_TRUE(kopie.IstGleich(g)) << "the two-year values take no part";
    kopie.gef40_hat_Zinsschranke = true;
    EXPECT_FALSE(kopie.IstGleich(g));
    kopie.GefGe01_Ptr = nullptr; // shared, owned by the node
}

TEST_F(Gewinn, FE4ListIsDeletedOnlyAfterTheQuestion)
{
    ASSERT_TRUE(ensureWidgetApp());
    MessageAnswers::reset();
    // In scripted mode the dialog takes its answers from those pushed, so each push stands ahead
    // of the edit that asks.
    MessageAnswers::setMode(MessageAnswers::Scripted);
    Gef0040_* g = knoten(400);
    haenge(g, g->Gef0137_Ptr, new Leer);
    g->gef40_hat_Anganben_FE4 = true;
    g->gef40_NachversteurungsArt = 2;
    {
        DialogDriver d;
        ASSERT_NE(d.open(g), nullptr) << qPrintable(d.lastError());
        EXPECT_NE(d.control(Gef0040::kP15a), nullptr) << "bound by name";
        EXPECT_NE(d.control(Gef0040::kZinsschranke), nullptr);
        MessageAnswers::push(MessageAnswer::No);
        ASSERT_TRUE(d.edit(Gef0040::kAngabenFE4, QStringLiteral("0")));
        // edit returns true even when the answer is No; the refusal shows only in the flag, which
        // still reads true.
        EXPECT_TRUE(g->gef40_hat_Anganben_FE4);
        EXPECT_NE(g->Gef0137_Ptr, nullptr) << "No keeps the list";
        EXPECT_EQ(g->gef40_NachversteurungsArt, 2);
        ASSERT_EQ(MessageAnswers::transcript().size(), 1);
        EXPECT_EQ(MessageAnswers::transcript().at(0).title, QStringLiteral("Achtung"));
        EXPECT_EQ(MessageAnswers::transcript().at(0).text,
                  QStringLiteral("Durch diese Änderung verlieren Sie alle Ihre alten Eingaben.\nMöchten Sie fortfahren?"));

        MessageAnswers::push(MessageAnswer::Yes);
        ASSERT_TRUE(d.edit(Gef0040::kAngabenFE4, QStringLiteral("0")));
        EXPECT_FALSE(g->gef40_hat_Anganben_FE4);
        EXPECT_EQ(g->Gef0137_Ptr, nullptr);
        EXPECT_EQ(g->gef40_NachversteurungsArt, 0);

        // The two boxes bound by name change their variables before the
        // question: the interest barrier kept on No, the §15a node gone on Yes.
        haenge(g, g->Eue0010_Ptr, new Leer);
        haenge(g, g->Gef0027_Ptr, new Leer);
        g->gef40_hat_Zinsschranke = true;
        g->gef40_hat_P15a = true;
        MessageAnswers::push(MessageAnswer::No);
        ASSERT_TRUE(d.edit(Gef0040::kZinsschranke, QStringLiteral("0")));
        EXPECT_TRUE(g->gef40_hat_Zinsschranke);
        EXPECT_NE(g->Eue0010_Ptr, nullptr);
        MessageAnswers::push(MessageAnswer::Yes);
        ASSERT_TRUE(d.edit(Gef0040::kP15a, QStringLiteral("0")));
        EXPECT_FALSE(g->gef40_hat_P15a);
        EXPECT_EQ(g->Gef0027_Ptr, nullptr);
        // The transcript has not been cleared since the start: two questions for the FE4 box, one
        // for the interest barrier and one for §15a.
        EXPECT_EQ(MessageAnswers::transcript().size(), 4);

        // An edit by the variable's name (as gefhost set makes it) reaches
        // the interest-barrier box and its question too.
        MessageAnswers::push(MessageAnswer::No);
        ASSERT_TRUE(d.edit(QStringLiteral("gef40_hat_Zinsschranke"), QStringLiteral("0")));
        EXPECT_EQ(MessageAnswers::transcript().size(), 5);
        EXPECT_TRUE(g->gef40_hat_Zinsschranke);
        EXPECT_NE(g->Eue0010_Ptr, nullptr);
        MessageAnswers::push(MessageAnswer::Yes);
        ASSERT_TRUE(d.edit(QStringLiteral("gef40_hat_Zinsschranke"), QStringLiteral("0")));
        EXPECT_FALSE(g->gef40_hat_Zinsschranke);
        EXPECT_EQ(g->Eue0010_Ptr, nullptr);
    }
    // Without the dialog the data object deletes the list at once.
    haenge(g, g->Gef0137_Ptr, new Leer);
    // The flag is already false from the Yes above; calling postEditDB directly runs the follow-up
    // of the edit, and no answer is queued because no question is expected.
    g->gef40_NachversteurungsArt = 3;
    EXPECT_EQ(g->postEditDB(QStringLiteral("gef40_hat_Anganben_FE4"), 123), 1);
    EXPECT_EQ(g->Gef0137_Ptr, nullptr);
    EXPECT_EQ(g->gef40_NachversteurungsArt, 0);
    MessageAnswers::reset();
}

TEST_F(Gewinn, LoadingConvertsOlderDataAndGivesTheVarianteBack)
{
    Gef0040_ g(4, 7, 1, 1);
    haenge(&g, g.Gef0022_Ptr[2], new Leer);
    haenge(&g, g.Gef0137_Ptr, new Leer);
    auto* e43 = haenge(&g, g.Gef0043_Ptr, new E43);
    // Two different Varianten are set up: the child's 4005 must be back at 0 after loading, while
    // the node's own 600 survives.
    e43->SetVariante(4005);
    g.vari = 600;
    g.setLoadedDatenVersion(57000);
    RS_Archive ar(57000);
    ar.setDatenVorjahr(1);
    g.ioUpdate(57000, ar, nullptr);
    EXPECT_EQ(g.Gef0022_Ptr[2], nullptr) << "the old split goes with a takeover";
    EXPECT_EQ(e43->GetVariante(), 0);
    EXPECT_TRUE(g.gef40_hat_Anganben_FE4) << "even without the old variable";
    EXPECT_EQ(g.GetVariante(), 600);
    EXPECT_EQ(AssertCapture::logged(), 0);

    // This node has no Variante at all, and loading complains about it once; the first node with
    // its 600 logged nothing.
    Gef0040_ leer(4, 7, 1, 1);
    RS_Archive neu(60000);
    leer.ioUpdate(60000, neu, nullptr);
    EXPECT_EQ(AssertLog::count(QStringLiteral("vari!=0 || GetVariante()!=0")), 1);
    EXPECT_FALSE(leer.gef40_hat_Anganben_FE4);
}

TEST_F(Gewinn, AgricultureTakesItsPeriodsAndTwoYearProfits)
{
    Gef0040_* g = knoten(600);
    auto* lf = haenge(g, g->GefLf01_Ptr, new GefLf01_(4, 7, 1, 1));
    // A period that none of the rules below produces, so it is plain whether Set_U replaced it or
    // left it.
    const rsPeriod alt(datum("01.02.2015"), datum("03.04.2015"));
    lf->gef1_abweichendWirtschaftsjahr = alt;
    g->Set_U();
    EXPECT_EQ(lf->gef1_abweichendWirtschaftsjahr, rsPeriod()) << "no general data: empty periods";

    auto* allg = dynamic_cast<Gef0001_*>(wurzel->GetDB(QStringLiteral("Gef0001_"), true));
    ASSERT_NE(allg, nullptr);
    allg->gef14_abweichendWirtschaftsjahr = rsPeriod(datum("01.07.2014"), datum("30.06.2015"));
    allg->gef14_rumpfWirtschaftsjahr = rsPeriod(datum("01.07.2015"), datum("31.12.2015"));
    allg->gef1_GewinnermittlungsZeitraum = rsPeriod(datum("01.01.2015"), datum("31.12.2015"));
    allg->gef14_NUR_Landwirtschaft = true;
    // An end on 31.12. of the tax year, and the empty date the root keeps for
    // it, both copy the general data's periods.
    for (const zDate& ende : {datum("31.12.2015"), zDate()}) {
        SCOPED_TRACE(ende.isValid() ? "31.12." : "empty end");
        // Set back on each pass, as otherwise the second would find the results of the first and
        // prove nothing.
        lf->gef1_abweichendWirtschaftsjahr = alt;
        lf->gef1_GewinnermittlungsZeitraum = alt;
        wurzel->EndeGewinnermittlungszeitraumLF = ende;
        g->Set_U();
        EXPECT_EQ(lf->gef1_abweichendWirtschaftsjahr, allg->gef14_abweichendWirtschaftsjahr);
        EXPECT_EQ(lf->gef1_rumpfWirtschaftsjahr, allg->gef14_rumpfWirtschaftsjahr);
        EXPECT_EQ(lf->gef1_GewinnermittlungsZeitraum, allg->gef1_GewinnermittlungsZeitraum);
    }

    lf->gef1_rumpfWirtschaftsjahr = alt;
    // An end on 30.06. shifts the period: it starts the day after, 01.07.2015, and runs a full
    // year to 30.06.2016. Only this one period is computed.
    wurzel->EndeGewinnermittlungszeitraumLF = datum("30.06.2015");
    g->Set_U();
    EXPECT_EQ(lf->gef1_GewinnermittlungsZeitraum, rsPeriod(datum("01.07.2015"), datum("30.06.2016")));
    EXPECT_EQ(lf->gef1_rumpfWirtschaftsjahr, alt) << "the other periods stay";

    // Each two-year value is the sum of two amounts: 100 + 1 = 101 for the year before and 200 + 2
    // = 202 for the tax year. They are taken over when istSonderfall_LundF is 1; with 0 the value
    // for the year before stays empty.
    lf->geflf1_LaufenderGewinnSumme = eur("900");
    lf->geflf1_GewinnVorjahrAnzusetzen = eur("100");
    lf->geflf1_Durchschnitt_GewinnVorjahrAnzusetzen = eur("1");
    lf->geflf1_GewinnSteuerjahrAnzusetzen = eur("200");
    lf->geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen = eur("2");
    auto* fb = haenge(g, g->GefFb01_Ptr, new GefFb01_(4, 7, 1, 1));
    fb->lfdGewinn = eur("5");
    wurzel->istSonderfall_LundF = 0;
    g->Get_U();
    EXPECT_EQ(g->gef40_lfd_gewinn, eur("900")) << "agriculture over self-employment";
    EXPECT_EQ(g->gef40_gewinn_aus_STJAHRMINUS1, EuroType());
    wurzel->istSonderfall_LundF = 1;
    g->Get_U();
    EXPECT_EQ(g->gef40_gewinn_aus_STJAHRMINUS1, eur("101"));
    EXPECT_EQ(g->gef40_gewinn_aus_STJAHR, eur("202"));
}

TEST_F(Gewinn, BreakdownChildrenNeedAPartnerList)
{
    Gef0040_* g = knoten(500);
    // The return value is 0 in both calls, so vari serves as the sign of whether the node was set
    // up: 0 before the partner list exists, 500 after.
    EXPECT_EQ(g->createGef0024Childs(0), 0);
    EXPECT_EQ(g->vari, 0) << "no partner container: nothing runs";
    dynamic_cast<Gef0004_*>(wurzel->GetDB(QStringLiteral("Gef0004_"), true))->Creat();
    EXPECT_EQ(g->createGef0024Childs(0), 0);
    EXPECT_EQ(g->vari, 500) << "an empty list still sets the node up";
}

TEST_F(Gewinn, ClearAllEmptiesTheTablesAndThePartnersLoseTheirValues)
{
    Gef0004a_* anna = partner(1, "Anna");
    Gef0040_* g = knoten(400);
    auto* t = haenge(g, g->Gef0124_Ptr, new Gef0124_(4, 7, 1, 1));
    g->Set_U();
    // Request code 3 is the table Gef0124_, as code 1 is Gef0122_. One partner gives one row; the
    // 0 builds it, the 1 below hands the amount to Anna.
    g->createTableEntrys(3, 0);
    ASSERT_EQ(t->tabellenDaten.getNumRows(), 1);
    t->tabellenDaten.data(0, 2).setEuro(eur("70"));
    g->createTableEntrys(3, 1);
    ASSERT_EQ(getVarEuro(anna, QStringLiteral("gef124_Sondereinnahmen1_GE")), eur("70"));
    g->gef40_lfd_gewinn = eur("5");
    // ClearAll has to reach beyond the node: the 70 was already passed on to Anna, and emptying
    // the table alone would leave it with her.
    g->ClearAll(0);
    EXPECT_EQ(anna->getVar(QStringLiteral("gef124_Sondereinnahmen1_GE"), QString(), false), nullptr);
    EXPECT_EQ(g->gef40_lfd_gewinn, EuroType());
    EXPECT_EQ(g->Gef0124_Ptr, t) << "the table stays, emptied";
}

TEST_F(Gewinn, TheRootCollectsTheNodesItems)
{
    Gef0040_* g = knoten(400);
    g->Rechnung(); // takes the Variante; until then the node publishes nothing
    g->gef40_gewinn_nach_schluessel = eur("10");
    // The test does not call updateEinkuenfte itself: after Set(0) the list the root returns
    // already holds the items.
    g->Set(0);
    QList<unsigned> codes;
    for (const Einkunft* e : *wurzel->getEinkuenfte())
        codes << e->id;
    EXPECT_TRUE(codes.contains(405000000u));
    EXPECT_TRUE(codes.contains(400000000u));
}

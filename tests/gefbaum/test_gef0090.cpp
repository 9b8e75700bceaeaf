// The distribution by hand of one income item: its variable table, the
// distribution with and without amounts by hand, the comparison, the bits
// of the deviating distribution that keep the amounts by hand through the
// next recalculation, save and load, and the dialog's reactions.

#include "testhilfe.h"
#include "dialoghilfe.h"
#include "erklaerung.h"
#include "dlg_controls.h"
#include "gef0040.h"
#include "gef0090.h"
#include "gef0090Dlg.h"
#include "logging.h"
#include "store.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr unsigned kCode = 406000000;

/// A stand-in for the partial-income form, whose class is built elsewhere:
/// just its three links to distributions by hand.
class Teileinkuenfte : public SteuerDatenBase {
public:
    Teileinkuenfte() { setClassName(QStringLiteral("TestTeileinkuenfte_")); }
    ~Teileinkuenfte() override { KillChilds(); }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        for (int k = 0; k < 3; ++k)
            declare(QStringLiteral("Gef0090_Ptr[%1]").arg(k), DatenTyp(link[k], QStringLiteral("Gef0090_")),
                    k == 2 ? 804 : 0);
        return varCount();
    }
    DatenBase* link[3] = {nullptr, nullptr, nullptr};
};

Gef0090_* haengeVerteilung(DatenBase* eltern, DatenBase*& link)
{
    auto* v = new Gef0090_(4, 7, 1, 1);
    v->SetConnectionWithClear(eltern, &link, 0, 3);
    return v;
}

/// A partner's amount of the code in a list ("-" when it has none).
QString betrag(Gef0004a_* b, int liste)
{
    EuroType x;
    const int gefunden = liste == 0   ? b->getBetragZuSchluessel(kCode, x)
                         : liste == 1 ? b->getBetragZuSchluessel2(kCode, x)
                                      : b->getBetragZuSchluessel3(kCode, x);
    return gefunden == 1 ? x.toString() : QStringLiteral("-");
}

QStringList spalte(const Erklaerung& f, int liste)
{
    QStringList out;
    for (int i = 0; i < f.anzahl(); ++i)
        out << betrag(f.at(i), liste);
    return out;
}

void setze(Gef0004a_* b, int liste, const char* wert)
{
    EuroType e;
    ASSERT_TRUE(EuroType::fromString(QLatin1String(wert), &e));
    b->einkunftsListe(liste).fuegeHinzu(Gef0090_::posten(kCode, e));
}

} // namespace

TEST(Einzelverteilung, VariableTableHoldsFourteenVariablesSixOfThemInTheDialog)
{
    Gef0090_ v(4, 7, 1, 1);
    QStringList namen;
    QList<int> ids;
    for (Variable* x : v.getVars()) {
        namen << x->name();
        ids << x->ControlId();
        const bool betragMitFeld = x->ControlId() == 100 || x->ControlId() == 101 || x->ControlId() == 102 ||
                                   x->ControlId() == 103;
        EXPECT_EQ(x->FormatFlags(), betragMitFeld ? 0x80820000u : 0u) << qPrintable(x->name());
    }
    EXPECT_EQ(namen, (QStringList{"gef90_Einkunfts_ID", "gef90_einkunft", "gef90_anteil", "_gef90_anteil_geaendert",
                                  "gef90_abweichend", "gef90_noch_zu_verteilen", "gef90_berechneter_anteil",
                                  "gef90_Summe", "gef90_einkunftTCB", "gef90_Beteiligter", "static1Text", "vari",
                                  "gef90_nichtAenderbarerAnteil", "allesManuell"}));
    EXPECT_EQ(ids, (QList<int>{111, 100, 101, 153, 102, 103, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(v.ID(), 15130);
}

TEST(Einzelverteilung, DistributesTheItemWithAndWithoutAmountsByHand)
{
    struct Fall {
        const char* was;
        double anteil[3];
        const char* hand[3];
        int nichtAenderbar;
        const char* einkunft;
        QStringList liste1, liste2, liste3;
        const char* summe;
        const char* noch;
        int allesManuell;
    };
    const Fall faelle[] = {
        // Nobody by hand: 1000 × 0.5, 0.3, 0.2 into the third lists.
        {"by the key", {0.5, 0.3, 0.2}, {nullptr, nullptr, nullptr}, 0, "1000.00", {"-", "-", "-"}, {"-", "-", "-"},
         {"500.00", "300.00", "200.00"}, "1000.00", "1000.00", 0},
        // 600 by hand; the rest 400 × 0.3 / 0.5 = 240 and 400 × 0.2 / 0.5 = 160.
        {"rest by the key", {0.5, 0.3, 0.2}, {"600.00", nullptr, nullptr}, 0, "1000.00", {"600.00", "-", "-"},
         {"-", "240.00", "160.00"}, {"-", "-", "-"}, "1000.00", "400.00", 0},
        // Everybody by hand: 500 + 300 + 100 leaves 100 undistributed.
        {"all by hand", {0.5, 0.3, 0.2}, {"500.00", "300.00", "100.00"}, 0, "1000.00",
         {"500.00", "300.00", "100.00"}, {"-", "-", "-"}, {"-", "-", "-"}, "900.00", "100.00", 1},
        // A share not changed by hand: the amount by hand goes, all by the key;
        // what was left (1000 − 600) is still told. The total is what the
        // partners hold, 1000, without the 600 removed.
        {"share not changed by hand", {0.5, 0.3, 0.2}, {"600.00", nullptr, nullptr}, 1, "1000.00", {"-", "-", "-"},
         {"-", "-", "-"}, {"500.00", "300.00", "200.00"}, "1000.00", "400.00", 0},
        // Shares short of 1 are used as they stand by the key: 1000 × 0.1 = 100.
        {"shares short of one", {0.5, 0.3, 0.1}, {nullptr, nullptr, nullptr}, 0, "1000.00", {"-", "-", "-"},
         {"-", "-", "-"}, {"500.00", "300.00", "100.00"}, "900.00", "1000.00", 0},
        // ... and scaled by their sum for the rest: 400 × 0.3 / 0.4 = 300, 400 × 0.1 / 0.4 = 100.
        {"rest scaled by the shares' sum", {0.5, 0.3, 0.1}, {"600.00", nullptr, nullptr}, 0, "1000.00",
         {"600.00", "-", "-"}, {"-", "300.00", "100.00"}, {"-", "-", "-"}, "1000.00", "400.00", 0},
        // The others' shares add up to nothing: they get 0.
        {"no share left", {1.0, 0.0, 0.0}, {"600.00", nullptr, nullptr}, 0, "1000.00", {"600.00", "-", "-"},
         {"-", "0.00", "0.00"}, {"-", "-", "-"}, "600.00", "400.00", 0},
        // Not rounded per partner: 100 × 1/3 = 33.33333333 each; the total
        // 99.99999999 rounds to 100.00.
        {"thirds", {1.0 / 3, 1.0 / 3, 1.0 / 3}, {nullptr, nullptr, nullptr}, 0, "100.00", {"-", "-", "-"},
         {"-", "-", "-"}, {"33.33333333", "33.33333333", "33.33333333"}, "100.00", "100.00", 0},
        // A rest of half a cent is told rounded: 10.005 − 5 = 5.005 → 5.01.
        {"rest rounded to cents", {0.5, 0.5, 0.0}, {"5.00", nullptr, nullptr}, 0, "10.005", {"5.00", "-", "-"},
         {"-", "5.005", "0.00"}, {"-", "-", "-"}, "10.01", "5.01", 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Erklaerung f;
        for (double a : c.anteil) {
            Gef0004a_* b = f.neu(a);
            // Items of an earlier run, which the distribution replaces or removes.
            setze(b, Gef0004a_::LISTE_REST, "1.00");
            setze(b, Gef0004a_::LISTE_BERECHNET, "1.00");
        }
        for (int i = 0; i < 3; ++i)
            if (c.hand[i])
                setze(f.at(i), Gef0004a_::LISTE_ABWEICHEND, c.hand[i]);
        Gef0090_* v = haengeVerteilung(f.wurzel, f.wurzel->Gef0090_Ptr);
        v->gef90_Einkunfts_ID = int(kCode);
        ASSERT_TRUE(EuroType::fromString(QLatin1String(c.einkunft), &v->gef90_einkunft));
        v->gef90_nichtAenderbarerAnteil = c.nichtAenderbar;
        EXPECT_EQ(v->Rechnung(), 0);
        EXPECT_EQ(spalte(f, 0), c.liste1);
        EXPECT_EQ(spalte(f, 1), c.liste2);
        EXPECT_EQ(spalte(f, 2), c.liste3);
        EXPECT_EQ(v->gef90_Summe.toString(), QLatin1String(c.summe));
        EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QLatin1String(c.noch));
        EXPECT_EQ(v->allesManuell, c.allesManuell);
        EXPECT_EQ(v->pruefeManuelleVerteilung(), !(c.allesManuell == 1 && v->gef90_noch_zu_verteilen != 0));
    }
}

TEST(Einzelverteilung, WithoutPartnersNothingIsDistributed)
{
    Steuerfall f;
    Gef0090_* v = haengeVerteilung(f.wurzel, f.wurzel->Gef0090_Ptr);
    v->gef90_Einkunfts_ID = int(kCode);
    ASSERT_TRUE(EuroType::fromString(QStringLiteral("10.005"), &v->gef90_einkunft));
    v->Rechnung();
    EXPECT_EQ(v->gef90_Summe.toString(), QStringLiteral("0.00"));
    EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QStringLiteral("10.01"));
    EXPECT_EQ(v->allesManuell, 0);
    EXPECT_TRUE(v->pruefeManuelleVerteilung());
    EXPECT_TRUE(v->IstGleich(nullptr));
}

TEST(Einzelverteilung, ComparisonLooksAtTheFirstPartnersLists)
{
    Erklaerung f;
    Gef0004a_* erster = f.neu(0.5);
    f.neu(0.5);
    Gef0090_* v = haengeVerteilung(f.wurzel, f.wurzel->Gef0090_Ptr);
    EXPECT_TRUE(v->IstGleich(nullptr)) << "free: both lists empty";
    setze(f.at(1), Gef0004a_::LISTE_ABWEICHEND, "5.00");
    EXPECT_TRUE(v->IstGleich(nullptr)) << "only the first partner counts";
    setze(erster, Gef0004a_::LISTE_REST, "5.00");
    EXPECT_FALSE(v->IstGleich(nullptr));

    // Fixed: only the key's code counts.
    v->vari = 402;
    const unsigned code = unsigned(Gef_::getEinkunftsKennziffer(2));
    ASSERT_NE(code, kCode);
    EXPECT_TRUE(v->IstGleich(nullptr));
    erster->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND).fuegeHinzu(Gef0090_::posten(code, EuroType(7.0, 2)));
    EXPECT_FALSE(v->IstGleich(nullptr));
}

TEST(Einzelverteilung, TheBitOfEachAreaStaysWhileADistributionThatMarksItExists)
{
    EXPECT_EQ(Gef0090_::abweichungsBit(0), 1);
    EXPECT_EQ(Gef0090_::abweichungsBit(131), 2);
    EXPECT_EQ(Gef0090_::abweichungsBit(401), 16);
    EXPECT_EQ(Gef0090_::abweichungsBit(511), 32);
    EXPECT_EQ(Gef0090_::abweichungsBit(621), 64);
    EXPECT_EQ(Gef0090_::abweichungsBit(31), 1);

    Erklaerung f;
    auto* knoten = new Gef0040_(4, 7, 1, 1);
    knoten->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[0], 0, 3);
    knoten->vari = 400;
    auto* e46 = new Teileinkuenfte;
    e46->SetConnectionWithClear(knoten, &knoten->Gef0046_Ptr, 0, 3);

    // The one behind the partial-income form's button, free: bit 1, though
    // the root has none of its own.
    Gef0090_* frei = haengeVerteilung(e46, e46->link[2]);
    f.wurzel->Get_U();
    EXPECT_EQ(f.wurzel->istAbweichendeAufteilung, 1);
    delete frei;
    f.wurzel->Get_U();
    EXPECT_EQ(f.wurzel->istAbweichendeAufteilung, 0);

    // A fixed one of trade under the node keeps trade's bit without any
    // deviating table.
    Gef0090_* fest = haengeVerteilung(knoten, knoten->Gef0090_Ptr);
    fest->vari = 401;
    knoten->Get_U();
    f.wurzel->Get_U();
    EXPECT_EQ(f.wurzel->istAbweichendeAufteilung, 16);
    delete fest;
    knoten->Get_U();
    EXPECT_EQ(f.wurzel->istAbweichendeAufteilung, 0);

    // The root's own keeps bit 1 whatever its vari.
    haengeVerteilung(f.wurzel, f.wurzel->Gef0090_Ptr)->vari = 401;
    f.wurzel->Get_U();
    EXPECT_EQ(f.wurzel->istAbweichendeAufteilung & 1, 1);
}

TEST(Einzelverteilung, AmountsByHandSurviveTheNextRecalculation)
{
    // Three partners with a third each; an item of 900.00 of which the first
    // partner takes 300.00 by hand in the distribution behind the
    // partial-income form's button (control 804). The rest 600.00 goes to the
    // two others by 1/3 / (2/3): 300.00 each.
    Erklaerung f;
    for (int i = 0; i < 3; ++i)
        f.neu(1.0 / 3);
    f.form(f.wurzel->Gef0071_Ptr)->neu(kCode, EuroType(900.0, 2));
    auto* knoten = new Gef0040_(4, 7, 1, 1);
    knoten->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[0], 0, 3);
    auto* e46 = new Teileinkuenfte;
    e46->SetConnectionWithClear(knoten, &knoten->Gef0046_Ptr, 0, 3);
    Gef0090_* v = haengeVerteilung(e46, e46->link[2]);
    v->gef90_Einkunfts_ID = int(kCode);
    v->gef90_einkunft = EuroType(900.0, 2);
    setze(f.at(0), Gef0004a_::LISTE_ABWEICHEND, "300.00");
    // What showing the dialog does.
    f.wurzel->istAbweichendeAufteilung |= Gef0090_::abweichungsBit(v->vari);

    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        CaseStore::recalculate(&f.st);
        EXPECT_EQ(f.wurzel->istAbweichendeAufteilung & 1, 1);
        EXPECT_EQ(spalte(f, 0), (QStringList{"300.00", "-", "-"}));
        EXPECT_EQ(spalte(f, 1), (QStringList{"-", "300.00", "300.00"}));
        EXPECT_EQ(v->gef90_Summe.toString(), QStringLiteral("900.00"));
        EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QStringLiteral("600.00"));
    }
}

TEST(Einzelverteilung, SaveAndLoadKeepTheDistributionAndItsAmountsByHand)
{
    // A trade profit of 1000.00, of which 300.00 are not distributed by the
    // key; the two partners split those 300.00 by hand in the node's
    // distribution: 200.00 for the first, the rest 100.00 for the second.
    QByteArray gespeichert;
    {
        Erklaerung f;
        f.neu(0.5)->gef4a_Name = QStringLiteral("Erster");
        f.neu(0.5)->gef4a_Name = QStringLiteral("Zweiter");
        auto* knoten = new Gef0040_(4, 7, 1, 1);
        knoten->SetConnectionWithClear(f.wurzel, &f.wurzel->Gef0040_Ptr[0], 0, 3);
        knoten->gef40_lfd_gewinn = EuroType(1000.0, 2);
        knoten->gef40_man_gewinn_nach_schluessel = true;
        knoten->gef40_gewinn_nicht_nach_schluessel = EuroType(300.0, 2);
        Gef0090_* v = haengeVerteilung(knoten, knoten->Gef0090_Ptr);
        v->gef90_Einkunfts_ID = int(kCode);
        v->gef90_einkunft = EuroType(300.0, 2);
        v->gef90_einkunftTCB = QStringLiteral("Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen");
        setze(f.at(0), Gef0004a_::LISTE_ABWEICHEND, "200.00");
        CaseStore::recalculate(&f.st);
        ASSERT_EQ(spalte(f, 1), (QStringList{"-", "100.00"}));
        gespeichert = CaseStore::serialize(&f.st);
    }
    struct Aktuell {
        Aktuell() : vorher(Steuer::current()) { Steuer::setCurrent(&st); }
        ~Aktuell() { Steuer::setCurrent(vorher); }
        Steuer* vorher;
        Steuer st;
    } fall;
    Steuer& st = fall.st;
    QString fehler;
    ASSERT_TRUE(CaseStore::loadBytes(&st, gespeichert, QStringLiteral("v.json"), &fehler)) << qPrintable(fehler);
    auto* v = dynamic_cast<Gef0090_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0090_"), false));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gef90_Einkunfts_ID, int(kCode));
    EXPECT_EQ(v->gef90_einkunft.toString(), QStringLiteral("300.00"));
    EXPECT_EQ(v->gef90_einkunftTCB, QStringLiteral("Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen"));
    // The load's recalculation keeps the amount by hand and the rest.
    EXPECT_EQ(v->gef90_Summe.toString(), QStringLiteral("300.00"));
    EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QStringLiteral("100.00"));
    auto* liste = dynamic_cast<Gef0004_*>(st.GetDB(QStringLiteral("Gef_[M]\\Gef0004_"), false));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->anzahlPositionen(), 2);
    EXPECT_EQ(betrag(liste->beteiligter(0), 0), QStringLiteral("200.00"));
    EXPECT_EQ(betrag(liste->beteiligter(1), 0), QStringLiteral("-"));
    EXPECT_EQ(betrag(liste->beteiligter(1), 1), QStringLiteral("100.00"));
    EXPECT_EQ(QString::fromUtf8(CaseStore::serialize(&st)).toStdString(),
              QString::fromUtf8(gespeichert).toStdString());
}

// ---- the dialog ---------------------------------------------------------------

namespace {

class EinzelverteilungDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        f = std::make_unique<Erklaerung>();
        for (int i = 0; i < 3; ++i) {
            Gef0004a_* b = f->neu(1.0 / 3);
            b->gef4a_Name = QStringLiteral("Name %1").arg(i + 1);
            b->gef4a_Vorname = QStringLiteral("Vorname %1").arg(i + 1);
        }
        Testeinkunft* form = f->form(f->wurzel->Gef0071_Ptr);
        // The kind's heading, under which the tree lists the items.
        form->neu(400000000, EuroType(), 1);
        form->neu(kCode, EuroType(900.0, 2));
        // A share that is not changed by hand.
        form->neu(405000000, EuroType(600.0, 2), 0x2200);
        f->wurzel->updateAlleEinkuenfte();
        v = haengeVerteilung(f->wurzel, f->wurzel->Gef0090_Ptr);
        dlg = qobject_cast<Gef0090*>(fahrer.open(v));
        ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    }
    void TearDown() override
    {
        schliesseDialoge();
        f.reset();
        DialogTest::TearDown();
    }
    void waehle(int zeile) { EXPECT_TRUE(fahrer.selectRow(Gef0090::ID_LISTE, zeile)) << qPrintable(fahrer.lastError()); }

    std::unique_ptr<Erklaerung> f;
    Gef0090_* v = nullptr;
    Gef0090* dlg = nullptr;
};

} // namespace

TEST_F(EinzelverteilungDialog, ShowsThePartnersAndMarksTheFreeDistribution)
{
    EXPECT_EQ(f->wurzel->istAbweichendeAufteilung & 1, 1);
    auto* liste = qobject_cast<rsListBox*>(dlg->getControl(QStringLiteral("ListBox1")));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->rowText(0), QStringLiteral("Name 1, Vorname 1\t1"));
    EXPECT_EQ(liste->selection(), 0);
    EXPECT_NE(qobject_cast<rsTreeComboBox*>(dlg->getControl(QStringLiteral("gef90_Einkunfts_ID"))), nullptr);
    QPushButton* loeschen = dlg->parentDlgFrame() ? dlg->parentDlgFrame()->button(902) : nullptr;
    EXPECT_TRUE(!loeschen || loeschen->isHidden()) << "delete all is not offered";
}

TEST_F(EinzelverteilungDialog, AmountByHandOfTheSelectedPartnerAndTheRestByTheKey)
{
    ASSERT_TRUE(edit(111, QString::number(kCode)));
    EXPECT_EQ(v->gef90_einkunft.toString(), QStringLiteral("900.00"));
    EXPECT_EQ(v->gef90_einkunftTCB, QStringLiteral("Posten 406000000"));
    EXPECT_EQ(v->gef90_nichtAenderbarerAnteil, 0);
    // Nobody by hand yet: 900 × 1/3 each in the third lists.
    EXPECT_EQ(spalte(*f, 2), (QStringList{"300.00", "300.00", "300.00"}));

    waehle(0);
    ASSERT_TRUE(edit(153, QStringLiteral("1")));
    ASSERT_TRUE(edit(102, QStringLiteral("450,00")));
    // The rest 450 by 1/3 / (2/3): 225 each.
    EXPECT_EQ(spalte(*f, 0), (QStringList{"450.00", "-", "-"}));
    EXPECT_EQ(spalte(*f, 1), (QStringList{"-", "225.00", "225.00"}));
    EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QStringLiteral("450.00"));
    EXPECT_EQ(v->gef90_Summe.toString(), QStringLiteral("900.00"));

    // Another partner's row shows that partner.
    waehle(1);
    EXPECT_EQ(v->gef90_Beteiligter, QStringLiteral("Name 2"));
    EXPECT_FALSE(v->_gef90_anteil_geaendert);
    EXPECT_EQ(v->gef90_anteil.toString(), QStringLiteral("225.00"));
    EXPECT_EQ(v->static1Text, QStringLiteral("Posten 406000000"));
    waehle(0);
    EXPECT_TRUE(v->_gef90_anteil_geaendert);
    EXPECT_EQ(v->gef90_abweichend.toString(), QStringLiteral("450.00"));

    // Unticked: the amount by hand goes and all is by the key again.
    ASSERT_TRUE(edit(153, QStringLiteral("0")));
    EXPECT_EQ(spalte(*f, 0), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(spalte(*f, 2), (QStringList{"300.00", "300.00", "300.00"}));
}

TEST_F(EinzelverteilungDialog, AShareNotChangedByHandDropsTheAmountByHand)
{
    ASSERT_TRUE(edit(111, QStringLiteral("405000000")));
    EXPECT_EQ(v->gef90_nichtAenderbarerAnteil, 1);
    waehle(0);
    fahrer.edit(153, QStringLiteral("1"));
    fahrer.edit(102, QStringLiteral("100,00"));
    // 600 − 100 differs from 600: everything by the key, 200 each, and the
    // amount by hand is removed.
    EXPECT_FALSE(v->_gef90_anteil_geaendert);
    EuroType x;
    EXPECT_EQ(f->at(0)->getBetragZuSchluessel(405000000, x), 0);
    EXPECT_EQ(f->at(0)->getBetragZuSchluessel3(405000000, x), 1);
    EXPECT_EQ(x.toString(), QStringLiteral("200.00"));
}

TEST_F(EinzelverteilungDialog, AcceptIsRefusedWhileAllAmountsByHandFallShortOfTheItem)
{
    ASSERT_TRUE(edit(111, QString::number(kCode)));
    const char* hand[] = {"500,00", "300,00", "99,99"};
    for (int i = 0; i < 3; ++i) {
        waehle(i);
        ASSERT_TRUE(edit(153, QStringLiteral("1")));
        ASSERT_TRUE(edit(102, QLatin1String(hand[i])));
    }
    // 900 − 899.99 = 0.01 is left with nobody to take it.
    EXPECT_EQ(v->allesManuell, 1);
    EXPECT_EQ(v->gef90_noch_zu_verteilen.toString(), QStringLiteral("0.01"));
    MessageAnswers::clearTranscript();
    EXPECT_FALSE(fahrer.click(900));
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    const MessageRecord& m = MessageAnswers::transcript().first();
    EXPECT_EQ(m.text, QStringLiteral("Sie haben alle Anteile manuell verteilt. Die zugewiesenen Anteile ergeben aber "
                                     "nicht die Summe. Bitte überprüfen Sie die Anteile."));
    EXPECT_EQ(m.title, QStringLiteral("Fehler"));
    EXPECT_EQ(m.style, 0x2010u);
    EXPECT_EQ(fahrer.dialog(), dlg) << "the dialog stays open";

    // The last one corrected to 100.00: the whole item is distributed.
    ASSERT_TRUE(edit(102, QStringLiteral("100,00")));
    EXPECT_TRUE(fahrer.click(900));
}

TEST_F(EinzelverteilungDialog, DeleteAllAsksAndOnYesRemovesTheAmountsByHand)
{
    ASSERT_TRUE(edit(111, QString::number(kCode)));
    waehle(1);
    ASSERT_TRUE(edit(153, QStringLiteral("1")));
    ASSERT_TRUE(edit(102, QStringLiteral("100,00")));
    ASSERT_EQ(spalte(*f, 0), (QStringList{"-", "100.00", "-"}));

    MessageAnswers::clearTranscript();
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(dlg->allowedToClick(902));
    ASSERT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(MessageAnswers::transcript().first().text,
              QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"));
    EXPECT_EQ(MessageAnswers::transcript().first().title, QStringLiteral("Bestätigung"));
    EXPECT_EQ(MessageAnswers::transcript().first().style, 0x124u);
    EXPECT_EQ(spalte(*f, 0), (QStringList{"-", "100.00", "-"}));

    MessageAnswers::push(MessageAnswer::Yes);
    EXPECT_FALSE(dlg->allowedToClick(902));
    EXPECT_EQ(spalte(*f, 0), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(spalte(*f, 1), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(spalte(*f, 2), (QStringList{"300.00", "300.00", "300.00"}));
    EXPECT_FALSE(v->_gef90_anteil_geaendert);
    EXPECT_EQ(v->gef90_abweichend.toString(), QStringLiteral("0.00"));
}

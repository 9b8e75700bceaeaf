// The partnership's tax-office object: the checks of office and tax number,
// the reactions to an edit, the head values of the form output and the
// dialog that refuses OK while the entries do not fit together.
//
// The Bremen tax number 57 318 04151 (office 2457) is valid: in the 13-digit
// form 24 57 0 318 0415 1 the check digit goes by the modified 11 method over
// the office part 57, the district 318 and the distinguishing number 0415:
// from the right 5·2 + 1·3 + 4·4 + 0·5 + 8·6 + 1·7 + 3·2 + 7·3 + 5·4 = 131,
// 131 mod 11 = 10, 11 − 10 = 1. So 57 318 04152 fails the check.

#include "dialoghilfe.h"
#include "finanzamtsdaten.h"

#include "dlg_controls.h"
#include "form.h"
#include "global.h"
#include "lookup.h"
#include "registry.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int kBremen = 6;
constexpr int kBayern = 16;

void fuelle(Ad0031_& fa, int land, unsigned nummer, const QString& stnr, const QString& name = QString())
{
    fa.ad31_Bundesland = land;
    fa.ad31_FANr = nummer;
    fa.ad31_Steuernummer = stnr;
    fa.ad31_Finanzamt = name;
}

} // namespace

TEST(Finanzamtsdaten, ChecksOfficeAndTaxNumberTogether)
{
    const struct {
        int land;
        unsigned nummer;
        const char* stnr;
        const char* fehler; // part of the message; "" when the entries fit
    } faelle[] = {
        {kBremen, 2457, "57 318 04151", ""},
        {kBremen, 2457, "57/318/04151", ""},
        {kBremen, 0, "", ""},
        {17, 0, "", ""},
        {17, 0, "2457031804151", ""}, // the 13-digit form needs no state
        {kBremen, 0, "31804151", "hat nicht den Aufbau"}, // without an office the office part is missing
        {kBremen, 2457, "31804151", ""}, // the office part comes from the chosen office
        {kBremen, 2457, "57 318 04152", "Die Prüfziffer der Steuernummer „57 318 04152“ stimmt nicht"},
        {kBremen, 2457, "57 318 0415", "hat nicht den Aufbau der Steuernummern in Bremen (99 999 99999)"},
        {kBremen, 2457, "57 318 0415x", "hat nicht den Aufbau der Steuernummern in Bremen"},
        {17, 0, "57 318 04151", "Bitte wählen Sie das Bundesland des Finanzamts"},
        {kBayern, 0, "2457031804151", "gehört zu einem Finanzamt in Bremen, gewählt ist Bayern"},
        {kBremen, 2460, "57 318 04151", "gehört zum Finanzamt 2457, gewählt ist das Finanzamt 2460"},
        {kBremen, 9999, "", "Ein Finanzamt mit der Nummer 9999 gibt es nicht."},
        {kBayern, 2457, "", "Das Finanzamt 2457 liegt nicht in Bayern, sondern in Bremen."},
        {17, 0, "2457131804151", "ist ungültig: in der 13-stelligen Form ist die fünfte Ziffer 0"},
        // a Bremen office number that no office has, with its check digit 1
        {17, 0, "2499031804151", "nennt das Finanzamt 2499, das es nicht gibt"},
    };
    for (const auto& f : faelle) {
        Ad0031_ fa;
        fuelle(fa, f.land, f.nummer, QString::fromUtf8(f.stnr));
        const QString fehler = fa.pruefung();
        SCOPED_TRACE(f.stnr);
        if (*f.fehler == '\0')
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        else
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.fehler))) << fehler.toStdString();
    }
}

// An office chosen without a state brings its state; a tax number entered
// without an office brings the office it names; an office given with older
// tax-office data ("Beide") does the same as one chosen.
TEST(Finanzamtsdaten, EditsTakeTheStateAndTheOfficeTheyImply)
{
    Ad0031_ fa;
    EXPECT_EQ(fa.ad31_Bundesland, 17) << "a new object has no state";
    fa.ad31_FANr = 2460;
    fa.postEditDB(QStringLiteral("ad31_FANr"), 101);
    EXPECT_EQ(fa.ad31_Bundesland, kBremen);
    EXPECT_TRUE(fa.ad31_Finanzamt.isEmpty()) << "the list knows the office by its number only";

    Ad0031_ nurNummer;
    nurNummer.ad31_Steuernummer = QStringLiteral("2457031804151");
    nurNummer.postEditDB(QStringLiteral("ad31_Steuernummer"), 103);
    EXPECT_EQ(nurNummer.ad31_FANr, 2457u);
    EXPECT_EQ(nurNummer.ad31_Bundesland, kBremen);

    Ad0031_ falsch; // a number that fails the check names no office
    falsch.ad31_Steuernummer = QStringLiteral("2457031804152");
    falsch.postEditDB(QStringLiteral("ad31_Steuernummer"), 103);
    EXPECT_EQ(falsch.ad31_FANr, 0u);

    Ad0031_ alt;
    alt.ad31_FANr = 9140;
    alt.postEditDB(QStringLiteral("ad31_Finanzamt.Beide"), 0);
    EXPECT_EQ(alt.ad31_Bundesland, kBayern);
    Ad0031_ gewaehlt; // a chosen state stays, the check tells the mismatch
    fuelle(gewaehlt, kBayern, 2457, QString());
    gewaehlt.postEditDB(QStringLiteral("ad31_FANr"), 101);
    EXPECT_EQ(gewaehlt.ad31_Bundesland, kBayern);
}

// The head values every page takes its tax office and tax number from: the
// number in its state's printed layout and in the 13-digit form; a number
// that fails the check is written as entered and has no 13-digit form.
TEST(Finanzamtsdaten, FormOutputSetsTheHeadValues)
{
    GlobalInst* g = GetGlobal();
    const auto kopf = [g](const char* k) { return g->getFormInfoS(QString::fromLatin1(k)).toStdString(); };
    FormularType form(8);
    g->setFormInfo(QStringLiteral("GEF_Name1"), QStringLiteral("von einem früheren Lauf"));

    Ad0031_ fa;
    fuelle(fa, kBremen, 2457, QStringLiteral(" 57/318/04151 "), QStringLiteral("Finanzamt Bremen"));
    fa.Formular(form);
    EXPECT_EQ(kopf("GEF_Finanzamt"), "Finanzamt Bremen");
    EXPECT_EQ(kopf("FinanzamtNr"), "2457");
    EXPECT_EQ(kopf("GEF_Steuernummer"), "57 318 04151");
    EXPECT_EQ(kopf("Steuernummer"), "57 318 04151");
    EXPECT_EQ(kopf("ElsterSteuernummer"), "2457031804151");
    EXPECT_EQ(kopf("GEF_Name1"), "") << "the general data set the name";

    fuelle(fa, kBremen, 2457, QStringLiteral("57 318 04152"));
    fa.Formular(form);
    EXPECT_EQ(kopf("GEF_Finanzamt"), "2457") << "without a name the office's number";
    EXPECT_EQ(kopf("GEF_Steuernummer"), "57 318 04152");
    EXPECT_EQ(kopf("ElsterSteuernummer"), "");

    fuelle(fa, 17, 0, QString());
    fa.Formular(form);
    EXPECT_EQ(kopf("GEF_Finanzamt"), "");
    EXPECT_EQ(kopf("FinanzamtNr"), "");
    EXPECT_EQ(kopf("GEF_Steuernummer"), "");
    g->clearFormInfo();
}

TEST(Finanzamtsdaten, TheHostBuildsTheClassAndItsDialog)
{
    DatenBase* fa = nullptr;
    ASSERT_NE(rs_callDatenBaseBuildProc(QStringLiteral("Ad0031_"), nullptr, &fa), nullptr);
    EXPECT_NE(dynamic_cast<Ad0031_*>(fa), nullptr);
    EXPECT_EQ(fa->ID(), 31);
    delete fa;
    EXPECT_NE(HostRegistry::dialogFactory(QStringLiteral("Ad0031")), nullptr);
}

class FinanzamtDialog : public DialogTest {};

// The dialog lists the offices of the chosen state (all while none is
// chosen), names its fields, and refuses OK with the reason while the tax
// number does not check out.
TEST_F(FinanzamtDialog, ListsTheOfficesOfTheStateAndRefusesABadTaxNumber)
{
    Ad0031_ fa;
    ASSERT_NE(fahrer.open(&fa), nullptr) << qPrintable(fahrer.lastError());
    auto* aemter = qobject_cast<rsComboBox*>(fahrer.control(QStringLiteral("ad31_FANr")));
    ASSERT_NE(aemter, nullptr);
    ASSERT_NE(qobject_cast<rsComboBox*>(fahrer.control(QStringLiteral("ad31_Bundesland"))), nullptr);
    const int alle = Finanzamtliste(0).aemter(17).size();
    EXPECT_GT(alle, 500);
    EXPECT_EQ(aemter->count(), alle);

    ASSERT_TRUE(fahrer.edit(QStringLiteral("ad31_Bundesland"), QStringLiteral("6"))) << qPrintable(fahrer.lastError());
    EXPECT_EQ(fa.ad31_Bundesland, kBremen);
    EXPECT_EQ(aemter->count(), 6) << "Bremen's six offices";
    EXPECT_FALSE(fahrer.edit(QStringLiteral("ad31_FANr"), QStringLiteral("9140"))) << "an office of Bayern";
    ASSERT_TRUE(fahrer.edit(QStringLiteral("ad31_FANr"), QStringLiteral("2457"))) << qPrintable(fahrer.lastError());
    EXPECT_EQ(fa.ad31_FANr, 2457u);

    const QFormLayout* form = fahrer.dialog()->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    auto* label = qobject_cast<QLabel*>(form->labelForField(fahrer.control(QStringLiteral("ad31_Steuernummer"))));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Steuernummer"));

    ASSERT_TRUE(fahrer.edit(QStringLiteral("ad31_Steuernummer"), QStringLiteral("57 318 04152")));
    MessageAnswers::clearTranscript();
    EXPECT_FALSE(fahrer.click(900));
    ASSERT_EQ(texte().size(), 1);
    EXPECT_TRUE(texte().first().startsWith(QStringLiteral("Die Prüfziffer der Steuernummer „57 318 04152“")));
    ASSERT_NE(fahrer.dialog(), nullptr) << "the dialog stays open";

    ASSERT_TRUE(fahrer.edit(QStringLiteral("ad31_Steuernummer"), QStringLiteral("57 318 04151")));
    EXPECT_TRUE(fahrer.click(900));
    EXPECT_EQ(fa.ad31_Steuernummer, QStringLiteral("57 318 04151"));
}

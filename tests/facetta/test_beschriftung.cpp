// What a person reads in a dialog built from a variable table: the labels
// and groups its class registered, the texts of the choices on radio buttons
// and in choice lists, link buttons by their labels, table rows and columns
// numbered from 0 without titles; and message boxes with German buttons.

#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "msg.h"

#include "datenbase.h"
#include "registry.h"
#include "steuer.h"
#include "tabliste.h"
#include "vartexte.h"
#include "widgetapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>

namespace {

// Builds a dialog from a small data object and reads the wording back from the finished widgets.
// BeschrTObj_ binds its members to variable names and control ids, g_texte registers texts under
// the same class name, and DialogDriver opens the dialog in which the test finds its controls by
// variable name. BeschrTKind_ exists so that one link has a class that can be built, while the
// other link names a class without a builder here. A second test needs no dialog and compares the
// button list of several message box styles.
class BeschrTKind_ : public SteuerDatenBase {
public:
    BeschrTKind_(int, int, int, int)
    {
        setClassName(QStringLiteral("BeschrTKind_"));
        init();
    }
    // The id becomes the resource id of the dialog opened for an object, so two classes shown in
    // dialogs need different numbers.
    unsigned short ID() const override { return 15921; }
    int initVars() override { return Varlist::initVars(); }
    DatenBase* build() override { return new BeschrTKind_(4, 7, 1, 1); }
};

class BeschrTObj_ : public SteuerDatenBase {
public:
    BeschrTObj_() : tabelle(QStringLiteral("Se"), 2)
    {
        setClassName(QStringLiteral("BeschrTObj_"));
        init();
    }
    ~BeschrTObj_() override
    {
        // The children are killed here when no dialog is attached; while one is, they are left to
        // the dialog's host. The test therefore closes its dialogs before the object leaves scope.
        if (!GetDialog())
            KillChilds();
    }
    unsigned short ID() const override { return 15920; }
    int initVars() override
    {
        // A repeated call returns the existing count. Without this guard the variables would be
        // declared a second time.
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        // The third argument is the control id. A variable declared without one, such as
        // bt1_WahlText below, gets no control and serves as storage.
        declare(QStringLiteral("bt1_Name"), DatenTyp(name), 100);
        declare(QStringLiteral("bt1_Ohne"), DatenTyp(ohne), 101);
        declare(QStringLiteral("bt1_Gesellschaft"), DatenTyp(gesellschaft), 102);
        declare(QStringLiteral("bt1_Art"), DatenTyp(art), 140)->setDefaultValue(DatenTyp::ofInt(141));
        declare(QStringLiteral("bt1_Wahl"), DatenTyp(wahl), 150)->setComboboxStringvariable(QStringLiteral("bt1_WahlText"));
        declare(QStringLiteral("bt1_WahlText"), DatenTyp(wahlText));
        declare(QStringLiteral("bt1_Tabelle"), DatenTyp(tabelle), 200);
        declare(QStringLiteral("BeschrTKind_Ptr"), DatenTyp(kind, QStringLiteral("BeschrTKind_")), 800);
        // No builder for this class is registered in the test, which is what makes the link button
        // come out disabled.
        declare(QStringLiteral("BeschrTFehlt_Ptr"), DatenTyp(fehlt, QStringLiteral("BeschrTFehlt_")), 801);
        return varCount();
    }
    DatenBase* build() override { return new BeschrTObj_; }
    QString name;
    QString ohne;
    bool gesellschaft = false;
    int art = 140;
    int wahl = 0;
    QString wahlText;
    TabListeSum tabelle;
    DatenBase* kind = nullptr;
    DatenBase* fehlt = nullptr;
};

// An entry gives the variable, its label, the choices by stored code and, where present, the title
// of the group frame. The class name must match the one set in the constructor of BeschrTObj_.
// bt1_Ohne is left out on purpose of the check that an unregistered variable shows "Ohne", its
// name without the prefix.
const VariablenTexte g_texte(
    QStringLiteral("BeschrTObj_"),
    {{QStringLiteral("bt1_Name"), QStringLiteral("Name der Gesellschaft"), {}, QStringLiteral("Gesellschaft")},
     {QStringLiteral("bt1_Gesellschaft"), QStringLiteral("Ist eine Gesellschaft"), {}, QStringLiteral("Gesellschaft")},
     {QStringLiteral("bt1_Art"),
      QStringLiteral("Zeitanteile"),
      {{140, QStringLiteral("nach Tagen")}, {141, QStringLiteral("nach Monaten")}}},
     {QStringLiteral("bt1_Wahl"), QStringLiteral("Wahl"), {{1, QStringLiteral("eins")}, {2, QStringLiteral("zwei")}}},
     {QStringLiteral("BeschrTKind_Ptr"), QStringLiteral("Kindformular"), {}},
     {QStringLiteral("BeschrTFehlt_Ptr"), QStringLiteral("Nicht vorhanden"), {}}});

// A dialog can hold several form layouts, for example one inside a group frame, so they are
// searched in turn. labelForField gives null for a field that is not in the layout at hand, and
// the cast of null moves the loop on. A field without a label yields an empty string, which fails
// the comparison in the test.
QString zeilenLabel(zWinDialog* d, QWidget* feld)
{
    for (QFormLayout* f : d->findChildren<QFormLayout*>())
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(feld)))
            return l->text();
    return QString();
}

} // namespace

TEST(Beschriftung, ControlsShowTheRegisteredTextsOfTheirClass)
{
    ASSERT_TRUE(ensureWidgetApp());
    // The builder has to be known before the dialog opens, because the link button for this class
    // is expected to be enabled.
    HostRegistry::addHostClass(QStringLiteral("BeschrTKind_"), &rsDatenBaseBuild<BeschrTKind_>);
    MessageAnswers::reset();
    MessageAnswers::setMode(MessageAnswers::Scripted);
    // The edits below end in a recalculation. An empty callback lets them finish without
    // calculating anything; the callback is taken away again at the end.
    DialogHost::setRecalculation([]() {});
    Steuer st;
    Steuer* vorher = Steuer::current();
    Steuer::setCurrent(&st);
    {
        // The object is declared before the driver and is therefore destroyed after it. Both live
        // in an inner block, so they are gone before the previous tax case becomes current again.
        BeschrTObj_ obj;
        DialogDriver fahrer;
        zWinDialog* d = fahrer.open(&obj);
        ASSERT_NE(d, nullptr) << qPrintable(fahrer.lastError());

        // Labels and the group's frame; an unregistered variable by its
        // readable name.
        QWidget* name = d->getControl(QStringLiteral("bt1_Name"));
        EXPECT_EQ(zeilenLabel(d, name), QStringLiteral("Name der Gesellschaft"));
        EXPECT_EQ(zeilenLabel(d, d->getControl(QStringLiteral("bt1_Ohne"))), QStringLiteral("Ohne"));
        auto* box = qobject_cast<QCheckBox*>(d->getControl(QStringLiteral("bt1_Gesellschaft")));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Ist eine Gesellschaft"));
        auto* rahmen = qobject_cast<QGroupBox*>(name->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        EXPECT_EQ(rahmen->title(), QStringLiteral("Gesellschaft"));
        EXPECT_EQ(box->parentWidget(), rahmen);

        // The radio buttons by their choices' texts.
        auto* gruppe = qobject_cast<rsRadioGroup*>(d->getControl(QStringLiteral("bt1_Art")));
        ASSERT_NE(gruppe, nullptr);
        EXPECT_EQ(gruppe->title(), QStringLiteral("Zeitanteile"));
        EXPECT_EQ(gruppe->button(140)->text(), QStringLiteral("nach Tagen"));
        EXPECT_EQ(gruppe->button(141)->text(), QStringLiteral("nach Monaten"));

        // A choice list that the dialog does not fill offers the registered
        // choices: a choice is stored by its code (and its text), a value
        // outside them is refused.
        auto* wahl = qobject_cast<rsComboBox*>(d->getControl(QStringLiteral("bt1_Wahl")));
        ASSERT_NE(wahl, nullptr);
        ASSERT_EQ(wahl->count(), 2);
        EXPECT_EQ(wahl->itemText(1), QStringLiteral("zwei"));
        // The choice is entered by its text and stored by its code: "zwei" puts 2 into wahl and
        // the text itself into wahlText. The later "7" is neither text nor code of a choice, so
        // the 2 stays.
        EXPECT_TRUE(fahrer.edit(150, QStringLiteral("zwei"))) << qPrintable(fahrer.lastError());
        EXPECT_EQ(obj.wahl, 2);
        EXPECT_EQ(obj.wahlText, QStringLiteral("zwei"));
        EXPECT_FALSE(fahrer.edit(150, QStringLiteral("7")));
        EXPECT_EQ(obj.wahl, 2);

        // Links by their labels; one whose class cannot be built is off.
        auto* kind = qobject_cast<rsLinkButton*>(d->getControl(QStringLiteral("BeschrTKind_Ptr")));
        auto* fehlt = qobject_cast<rsLinkButton*>(d->getControl(QStringLiteral("BeschrTFehlt_Ptr")));
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(fehlt, nullptr);
        EXPECT_EQ(kind->text(), QStringLiteral("Kindformular"));
        EXPECT_TRUE(kind->isEnabled());
        EXPECT_EQ(fehlt->text(), QStringLiteral("Nicht vorhanden"));
        EXPECT_FALSE(fehlt->isEnabled());

        // A table without titles numbers its rows and columns from 0.
        auto* tabelle = qobject_cast<rsTableView*>(d->getControl(QStringLiteral("bt1_Tabelle")));
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("0"));
        EXPECT_EQ(tabelle->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1"));
        EXPECT_EQ(tabelle->model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("1"));
        // Closing first detaches the dialog from obj, and running the events lets deferred
        // deletions happen while obj still exists.
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    Steuer::setCurrent(vorher);
    DialogHost::setRecalculation(nullptr);
    MessageAnswers::reset();
}

// The buttons of each box style, left to right, with their answers; the
// style's default button is the one the box marks.
TEST(Beschriftung, MessageBoxesHaveGermanButtons)
{
    struct Fall {
        quint32 stil;
        QStringList texte;
        QList<MessageAnswer> antworten;
    };
    // The expected texts and answers stand in the same order as the buttons. 0x2034 and 0x124
    // differ in their upper digits and still give the same Ja and Nein pair.
    const Fall faelle[] = {
        {0x2010, {QStringLiteral("OK")}, {MessageAnswer::Ok}},
        {0x2031, {QStringLiteral("OK"), QStringLiteral("Abbrechen")}, {MessageAnswer::Ok, MessageAnswer::Cancel}},
        {0x2034, {QStringLiteral("Ja"), QStringLiteral("Nein")}, {MessageAnswer::Yes, MessageAnswer::No}},
        {0x124, {QStringLiteral("Ja"), QStringLiteral("Nein")}, {MessageAnswer::Yes, MessageAnswer::No}},
        {0x2023,
         {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")},
         {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}},
    };
    for (const Fall& f : faelle) {
        QStringList texte;
        QList<MessageAnswer> antworten;
        for (const MessageButton& b : rsMessageButtons(f.stil)) {
            texte << b.text;
            antworten << b.answer;
            // Yes and OK accept, No and Cancel do not.
            const bool annehmen = b.answer == MessageAnswer::Yes || b.answer == MessageAnswer::Ok;
            // The role has to agree with the answer in both directions: an accepting answer needs
            // AcceptRole or YesRole, and a declining one must have neither.
            EXPECT_EQ(b.role == QMessageBox::AcceptRole || b.role == QMessageBox::YesRole, annehmen) << qPrintable(b.text);
        }
        EXPECT_EQ(texte, f.texte) << f.stil;
        EXPECT_EQ(antworten, f.antworten) << f.stil;
    }
}

// Dialogs built from variable tables, driven headless: controls by id and
// name, the edit cycle and its order, frame and link buttons, objects
// deleted under an open dialog, list dialogs, formatters and list boxes.

#include "dlg_betriebsaufgabe.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_driver.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "msg.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "steuer.h"
#include "tabliste.h"
#include "vartexte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QSet>

#include <memory>

namespace {

// Drives dialogs through the whole path from opening to closing and checks the stored values
// together with the order of the calls. The data classes and dialog classes below override the
// host's hooks and append a line to this shared log, which the tests compare with the expected
// sequence. Static registrations connect class names with builders, so that DialogDriver can open
// a dialog for a plain object. The fixture gives a test its own tax case, driver and scripted
// message answers. Tests clear the log just before the step they examine, since opening a dialog
// writes to it as well.
QStringList g_log;

bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must outlast the function call and are static.
        static int argc = 1;
        static char name[] = "facetta_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
    }
    // When the program already runs a plain QCoreApplication, nothing is created above and the
    // cast gives null, so the caller learns that widgets cannot be used.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// ---- small data classes

class DlgTKind_ : public SteuerDatenBase {
public:
    // The four numbers are not used; the signature matches the way build() creates the object.
    // setClassName comes first, so the object has its name before init runs.
    DlgTKind_(int, int, int, int)
    {
        setClassName(QStringLiteral("DlgTKind_"));
        init();
        Clear(0);
    }
    unsigned short ID() const override { return 15901; }
    int initVars() override
    {
        // Without this early return a second call would declare the same variables again.
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("dk_Wert"), DatenTyp(wert), 100);
        return varCount();
    }
    DatenBase* build() override { return new DlgTKind_(4, 7, 1, 1); }
    int wert = 0;
};

// Has one variable for nearly every kind of control, plus some without an id. Its hooks log their
// calls, so a test can tell at what point of an edit the object itself is asked.
class DlgTObj_ : public SteuerDatenBase {
public:
    DlgTObj_(int, int, int, int) : tabelle(QStringLiteral("Se"), 2)
    {
        setClassName(QStringLiteral("DlgTObj_"));
        init();
        Clear(0);
    }
    ~DlgTObj_() override
    {
        // With a dialog attached the children are not killed here but left to the dialog's host.
        // The test that deletes an object under its open dialog takes this path.
        if (!GetDialog())
            KillChilds();
    }
    unsigned short ID() const override { return 15900; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("dt_Int"), DatenTyp(i), 100);
        // The flags limit what the field accepts. With this value three digits are the most: 999
        // fits and 1000 is refused, as is a negative number because the member is unsigned.
        declare(QStringLiteral("dt_UInt"), DatenTyp(u), 101, 0x300000);
        declare(QStringLiteral("dt_Bool"), DatenTyp(b), 102);
        // This format takes at most three digits before the comma, so 12.5 is stored while 1234 is
        // refused.
        declare(QStringLiteral("dt_Double"), DatenTyp(d), 103, 0x320000);
        declare(QStringLiteral("dt_Text"), DatenTyp(text), 104);
        declare(QStringLiteral("dt_Betrag"), DatenTyp(betrag), 105, 0x80620000);
        declare(QStringLiteral("dt_Datum"), DatenTyp(datum), 106, 0x70000);
        declare(QStringLiteral("dt_Zeitraum"), DatenTyp(zeitraum), 107, 0x70000);
        // From the id 140 and the default 142 the dialog makes a group with the buttons 140, 141
        // and 142, unless a layout provider declares the group. Clearing the object brings back
        // 142, not the 0 of the member initializer.
        declare(QStringLiteral("dt_Art"), DatenTyp(art), 140)->setDefaultValue(DatenTyp::ofInt(142));
        // The code goes into wahl and the text of the choice into dt_WahlText. That text is also
        // what the box shows when the stored code is missing from its list.
        declare(QStringLiteral("dt_Wahl"), DatenTyp(wahl), 150)->setComboboxStringvariable(QStringLiteral("dt_WahlText"));
        declare(QStringLiteral("dt_WahlText"), DatenTyp(wahlText));
        declare(QStringLiteral("dt_Tabelle"), DatenTyp(tabelle), 200);
        declare(QStringLiteral("DlgTKind_Ptr"), DatenTyp(kind, QStringLiteral("DlgTKind_")), 800);
        // Without an id there is no control, but an edit by name still works and runs the cycle
        // with id 0.
        declare(QStringLiteral("dt_Intern"), DatenTyp(intern));
        // Id 100 is used a second time. The last argument assigns this variable to the view with
        // resource id 15999, so it does not collide with dt_Int in the ordinary dialog.
        declare(QStringLiteral("dt_Ansicht2"), DatenTyp(ansicht2), 100, 0, 0, 0, 15999);
        return varCount();
    }
    DatenBase* build() override { return new DlgTObj_(4, 7, 1, 1); }
    int initAfterOpen() override
    {
        g_log << QStringLiteral("initAfterOpen");
        return 1;
    }
    int postEditDB(const QString& name, const int& id) override
    {
        g_log << QStringLiteral("postEditDB:%1:%2").arg(name).arg(id);
        // Changes a second variable from within the edit cycle. The test then finds "Wert 42" in
        // the dt_Text control, which shows that controls are refreshed after this hook and not
        // just the edited one.
        if (name == QLatin1String("dt_Int"))
            text = QStringLiteral("Wert %1").arg(i);
        return 1;
    }
    int Set(int mode) override
    {
        // Logged before the base class runs, so the entry stands ahead of whatever the base call
        // triggers.
        g_log << QStringLiteral("Set");
        return DatenBase::Set(mode);
    }
    void initAfterSet(int) override { g_log << QStringLiteral("initAfterSet"); }

    int i = 0;
    unsigned int u = 0;
    bool b = false;
    double d = 0;
    QString text;
    EuroType betrag;
    zDate datum;
    rsPeriod zeitraum;
    int art = 0;
    int wahl = 0;
    QString wahlText;
    TabListeSum tabelle;
    DatenBase* kind = nullptr;
    int intern = 0;
    int ansicht2 = 0;
};

// Records the host's calls in the order they arrive and can refuse or confirm clicks on request.
// Overrides whose work the dialog needs pass on to zWinDialog; the others just write their line.
// The pointer obj is valid between initDatenZeiger and resetDatenZeiger.
class DlgTDialog : public zWinDialog {
public:
    DlgTDialog(QWidget* parent, const zResId& res) : zWinDialog(parent, res) {}
    void initDatenZeiger() override
    {
        obj = dynamic_cast<DlgTObj_*>(GetEditDatenPtr());
        // The log line tells whether three things are in place at this moment: the object has the
        // right type, it already knows this dialog, and the controls exist. If one were set up
        // later, the entry would end in "fehlt" and the comparison in the test would fail.
        const bool bound = obj && obj->GetDialog() == this && getControl(QStringLiteral("dt_Int"));
        g_log << (bound ? QStringLiteral("initDatenZeiger:gebunden") : QStringLiteral("initDatenZeiger:fehlt"));
    }
    void initControlPtrs() override { g_log << QStringLiteral("initControlPtrs"); }
    void initAboutToShow() override { g_log << QStringLiteral("initAboutToShow"); }
    void createDlgFrameButtons() override
    {
        g_log << QStringLiteral("createDlgFrameButtons");
        zWinDialog::createDlgFrameButtons();
    }
    void deleteDlgFrameButtons() override { g_log << QStringLiteral("deleteDlgFrameButtons"); }
    void initAfterShow() override
    {
        g_log << (isVisible() ? QStringLiteral("initAfterShow:sichtbar") : QStringLiteral("initAfterShow:verborgen"));
    }
    int inEdit(int id) override
    {
        g_log << QStringLiteral("inEdit:%1").arg(id);
        return 0; // informational only: the edit goes on
    }
    void DatenBase_Set(int id) override
    {
        g_log << QStringLiteral("DatenBase_Set:%1").arg(id);
        zWinDialog::DatenBase_Set(id);
    }
    int postEdit(int id) override
    {
        // The value is read through obj at the time of the call, which proves that storing comes
        // before this hook. -1 marks a dialog without an object.
        g_log << QStringLiteral("postEdit:%1:%2").arg(id).arg(obj ? obj->i : -1);
        return zWinDialog::postEdit(id);
    }
    int postEditGui(const QString& name) override
    {
        g_log << QStringLiteral("postEditGui:") + name;
        return zWinDialog::postEditGui(name);
    }
    int postTableItemEdit(QWidget* table, int row, int col) override
    {
        // The table's object name is its variable name, so an edit of row 1, column 1 is logged as
        // postTableItemEdit:dt_Tabelle:1:1.
        g_log << QStringLiteral("postTableItemEdit:%1:%2:%3").arg(table->objectName()).arg(row).arg(col);
        return 1;
    }
    bool allowedToClick(int id) override
    {
        g_log << QStringLiteral("allowedToClick:%1").arg(id);
        // The confirmation is made before the refusal is looked at. An id in both sets thus gives
        // a click that was confirmed and then refused, the case the delete-all test needs.
        if (confirmed.contains(id))
            confirmDeleteAll();
        if (refused.contains(id))
            return false;
        return zWinDialog::allowedToClick(id);
    }
    void slot_afterSubDialog(zWinDialog* sub) override
    {
        // A sub dialog that is closed normally still answers its object here. After its object was
        // deleted it has none, and the entry ends in "null".
        g_log << (sub && sub->GetEditDatenPtr() ? QStringLiteral("afterSub:objekt") : QStringLiteral("afterSub:null"));
    }
    void resetDatenZeiger() override
    {
        g_log << QStringLiteral("resetDatenZeiger");
        // The object may be in the middle of its destruction, so the pointer must not be kept.
        // Later hooks then see null instead of a dangling address.
        obj = nullptr;
    }

    DlgTObj_* obj = nullptr;
    // Static because the dialogs are made by a registered builder, where a test cannot pass
    // anything in. The contents would outlast a test, so SetUp clears them.
    static QSet<int> refused;
    /// Clicks the dialog has asked about itself.
    static QSet<int> confirmed;
};
QSet<int> DlgTDialog::refused;
QSet<int> DlgTDialog::confirmed;

// An entry of the list dialog. It has a link to a child of its own, so that duplicating an entry
// can be checked for copying the child as well.
class DlgTEintrag_ : public SteuerDatenBase {
public:
    DlgTEintrag_(int, int, int, int)
    {
        setClassName(QStringLiteral("DlgTEintrag_"));
        init();
        Clear(0);
    }
    ~DlgTEintrag_() override
    {
        if (!GetDialog())
            KillChilds();
    }
    unsigned short ID() const override { return 15911; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("te_Nr"), DatenTyp(nr), 100, 0x500000);
        declare(QStringLiteral("te_Name"), DatenTyp(name), 101);
        declare(QStringLiteral("DlgTKind_Ptr"), DatenTyp(kind, QStringLiteral("DlgTKind_")), 800);
        return varCount();
    }
    DatenBase* build() override { return new DlgTEintrag_(4, 7, 1, 1); }
    int nr = 0;
    QString name;
    DatenBase* kind = nullptr;
};

// The entries' texts: the list's columns are titled with them.
const VariablenTexte g_eintragTexte(QStringLiteral("DlgTEintrag_"), {{QStringLiteral("te_Nr"), QStringLiteral("Nr."), {}},
                                                                     {QStringLiteral("te_Name"), QStringLiteral("Name"), {}}});

// Holds the list that the list dialog shows, together with its sort keys and its limit. The list
// does not exist until the first entry is made, either by add or by the dialog's button for a new
// entry.
class DlgTListe_ : public SteuerDatenBase {
public:
    DlgTListe_(int, int, int, int)
    {
        setClassName(QStringLiteral("DlgTListe_"));
        init();
        // A list holder's own state, beside its class's variables.
        setFlag(0x400, 0);
        // The first argument numbers a sort key, and the default mode "1|2" refers to these
        // numbers: te_Nr first, then te_Name. The numbers are compared as numbers, so 1, 3, 10 is
        // the resulting order, where text order would put 10 before 3.
        addOrderVarname(1, QStringLiteral("te_Nr"), 0);
        addOrderVarname(2, QStringLiteral("te_Name"), 0);
        setDefaultSortModus(QStringLiteral("1|2"));
        Clear(0);
    }
    ~DlgTListe_() override
    {
        if (!GetDialog())
            KillChilds();
    }
    unsigned short ID() const override { return 15910; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("DlgTEintrag_Arr"), DatenTyp(liste, QStringLiteral("DlgTEintrag_Array")));
        declare(QStringLiteral("tl_Titel"), DatenTyp(titel), 100);
        return varCount();
    }
    DatenBase* build() override { return new DlgTListe_(4, 7, 1, 1); }
    // Asked when a new entry is wanted. With voll set the host adds nothing and shows the text of
    // getMaxNumberMessage instead.
    bool maxListboxNumberReached() override { return voll; }
    QString getMaxNumberMessage() override { return QStringLiteral("Es sind schon genug Einträge."); }
    int afterSubListBoxDlgDB() override
    {
        g_log << QStringLiteral("afterSubListBoxDlgDB");
        return 1;
    }
    // Adds an entry directly, past the dialog. The host is not told, so a list box that is already
    // open keeps its old rows until ListBoxUpdate is called. The returned pointer refers to the
    // entry in the list and must not be deleted by the caller.
    DlgTEintrag_* add(int nr, const QString& name)
    {
        if (!liste)
            liste = new ArrayDlist_U(QStringLiteral("DlgTEintrag_"), this);
        auto* e = new DlgTEintrag_(4, 7, 1, 1);
        e->nr = nr;
        e->name = name;
        liste->append(e);
        return e;
    }

    ArrayDlist_U* liste = nullptr;
    QString titel;
    bool voll = false;
};

// Logs the hooks of a list dialog and marks the entries it is handed. The casts to DlgTEintrag_
// hold because DlgTListe_ creates its list for that class.
class DlgTListDialog : public ListboxDialog {
public:
    DlgTListDialog(QWidget* parent, const zResId& res) : ListboxDialog(parent, res) {}
    void ListboxNew(DatenBase* entry, int pos) override
    {
        g_log << QStringLiteral("ListboxNew:%1").arg(pos);
        // Numbers start at 10, so the first entry, at position 0, gets 10. The number in the list
        // row thereby shows that this hook has run.
        static_cast<DlgTEintrag_*>(entry)->nr = 10 + pos;
    }
    int ListboxDuplicate(DatenBase* copy, int pos, DatenBase* source) override
    {
        g_log << QStringLiteral("ListboxDuplicate:%1:%2").arg(pos).arg(static_cast<DlgTEintrag_*>(source)->name);
        // The hook runs after the values were copied: the source's number 3 has become 99 in the
        // copy, while the name stays the one copied.
        static_cast<DlgTEintrag_*>(copy)->nr = 99;
        return 1;
    }
    bool isDeletingAllowed(QList<DatenBase*> entries) override
    {
        g_log << QStringLiteral("isDeletingAllowed:%1").arg(entries.size());
        // The answer decides whether the deletion goes on. The log line above carries the number
        // of entries concerned, 1 for a single row and 2 when a list of two is emptied.
        return allowDelete;
    }
    int postEdit(int id) override
    {
        g_log << QStringLiteral("postEdit:%1").arg(id);
        return 1;
    }
    void slot_updateDialog(int row) override { g_log << QStringLiteral("slot_updateDialog:%1").arg(row); }
    void slot_afterSubDialog(zWinDialog*) override { g_log << QStringLiteral("afterSub"); }
    void ListBoxUpdate() override
    {
        g_log << QStringLiteral("ListBoxUpdate");
        // The base class rebuilds the rows. Without this call the list box would not follow the
        // holder's list.
        ListboxDialog::ListBoxUpdate();
    }
    bool allowDelete = true;
};

zWinDialog* makeObjDialog(QWidget* parent, int resId) { return new DlgTDialog(parent, zResId(resId, QString())); }
zWinDialog* makeListDialog(QWidget* parent, int resId) { return new DlgTListDialog(parent, zResId(resId, QString())); }

// These objects register their builders while the program initialises its statics, so the names
// are known when a test starts. A dialog is registered under the class name without its trailing
// underscore. DlgTKind_ and DlgTEintrag_ have no dialog class of their own here, and tests open
// dialogs for them all the same.
const rsAddDatenBaseBuildList regObj(QStringLiteral("DlgTObj_"), &rsDatenBaseBuild<DlgTObj_>);
const rsAddDatenBaseBuildList regKind(QStringLiteral("DlgTKind_"), &rsDatenBaseBuild<DlgTKind_>);
const rsAddDatenBaseBuildList regEintrag(QStringLiteral("DlgTEintrag_"), &rsDatenBaseBuild<DlgTEintrag_>);
const rsAddDatenBaseBuildList regListe(QStringLiteral("DlgTListe_"), &rsDatenBaseBuild<DlgTListe_>);
const rsAddBuildList regObjDlg(QStringLiteral("DlgTObj"), &makeObjDialog);
const rsAddBuildList regListDlg(QStringLiteral("DlgTListe"), &makeListDialog);

QString textOf(QWidget* w)
{
    rsCtrlInterface* ci = rsControlInterface(w);
    // The marker for a widget without the control interface differs from the texts the tests
    // expect, so a wrong widget shows up as a readable mismatch.
    return ci ? ci->userText() : QStringLiteral("<kein Feld>");
}

// Takes out an entry whose number of repetitions is not part of what a test checks, and leaves the
// order of the others as it was.
QStringList without(const QStringList& log, const QString& entry)
{
    QStringList out = log;
    out.removeAll(entry);
    return out;
}

// Gives a test a current tax case, an empty log and a fresh driver. The log, the click sets, the
// message answers, the layout provider and the recalculation callback are shared by the whole
// program, so they are reset here or in TearDown to keep tests independent of each other.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureWidgetApp()) << "dialogs need a QApplication";
        g_log.clear();
        DlgTDialog::refused.clear();
        DlgTDialog::confirmed.clear();
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        // The recalculation is replaced by a log line, which makes its place in a sequence
        // visible.
        DialogHost::setRecalculation([]() { g_log << QStringLiteral("recalc"); });
        m_previous = Steuer::current();
        m_steuer.reset(new Steuer);
        Steuer::setCurrent(m_steuer.get());
        driver.reset(new DialogDriver);
    }
    void TearDown() override
    {
        // The order matters. The driver goes first, then the events run so that dialogs waiting
        // for deletion disappear while the tax case still exists. The previous case becomes
        // current before the test's own is destroyed, so the current pointer does not refer to a
        // deleted object.
        driver.reset();
        DialogDriver::processEvents();
        zWinDialog::setLayoutProvider(nullptr);
        DialogHost::setRecalculation(nullptr);
        Steuer::setCurrent(m_previous);
        m_steuer.reset();
        MessageAnswers::reset();
    }

    std::unique_ptr<DialogDriver> driver;
    std::unique_ptr<Steuer> m_steuer;
    Steuer* m_previous = nullptr;
};

// ---------------------------------------------------------------------------

TEST_F(Dialogs, BuildsAControlOfItsKindForEveryVariableWithAnId)
{
    DlgTObj_ obj(4, 7, 1, 1);
    obj.i = 7;
    // One euro is 100,000,000 units, so 123450000000 units are 1234.50, shown further down as
    // 1234,50.
    obj.betrag = EuroType::fromUnits(123450000000);
    obj.datum = zDate(1, 7, 2015);
    obj.zeitraum = rsPeriod(zDate(1, 1, 2015), zDate(31, 12, 2015));
    zWinDialog* d = driver->open(&obj);
    ASSERT_NE(d, nullptr) << driver->lastError().toStdString();
    EXPECT_NE(dynamic_cast<DlgTDialog*>(d), nullptr);
    EXPECT_EQ(d->resId(), 15900);
    // The object's own hook comes first, then the binding of the pointers, and the frame buttons
    // are made before the window is seen. The last entry ends in "sichtbar", so initAfterShow can
    // rely on a visible window.
    EXPECT_EQ(g_log, QStringList({"initAfterOpen", "initDatenZeiger:gebunden", "initControlPtrs", "initAboutToShow",
                                  "createDlgFrameButtons", "initAfterShow:sichtbar"}));

    struct Case {
        const char* name;
        int id;
        const char* cls;
    };
    const Case cases[] = {
        {"dt_Int", 100, "rsEdit"},         {"dt_UInt", 101, "rsEdit"},          {"dt_Bool", 102, "rsCheckBox"},
        {"dt_Double", 103, "rsEdit"},      {"dt_Text", 104, "rsEdit"},          {"dt_Betrag", 105, "rsEuroEdit"},
        {"dt_Datum", 106, "rsEdit"},       {"dt_Zeitraum", 107, "rsEdit"},      {"dt_Art", 140, "rsRadioGroup"},
        {"dt_Wahl", 150, "rsComboBox"},    {"dt_Tabelle", 200, "rsTableView"}, {"DlgTKind_Ptr", 800, "rsLinkButton"},
    };
    // The same widget must be reachable by name and by id, and its id must be readable both
    // through controlId and through the property. The class name is compared exactly, so a base
    // class would not pass.
    for (const Case& c : cases) {
        QWidget* w = d->getControl(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_STREQ(w->metaObject()->className(), c.cls) << c.name;
        EXPECT_EQ(zWinDialog::controlId(w), c.id) << c.name;
        EXPECT_EQ(w->property("controlId").toInt(), c.id) << c.name;
        EXPECT_EQ(d->getWidget(c.id), w) << c.name;
    }
    // Variables without an id have no control; names are case-sensitive.
    EXPECT_EQ(d->getControl(QStringLiteral("dt_Intern")), nullptr);
    EXPECT_EQ(d->getControl(QStringLiteral("dt_WahlText")), nullptr);
    EXPECT_EQ(d->getControl(QStringLiteral("DT_INT")), nullptr);
    // The amount field is an edit field too.
    EXPECT_NE(qobject_cast<rsEdit*>(d->getControl(QStringLiteral("dt_Betrag"))), nullptr);

    auto* group = qobject_cast<rsRadioGroup*>(d->getControl(QStringLiteral("dt_Art")));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->buttonIds(), QList<int>({140, 141, 142}));
    EXPECT_EQ(group->checkedId(), 142);
    EXPECT_NE(qobject_cast<QRadioButton*>(d->getWidget(141)), nullptr);

    EXPECT_EQ(textOf(d->getControl(QStringLiteral("dt_Int"))), QStringLiteral("7"));
    EXPECT_EQ(textOf(d->getControl(QStringLiteral("dt_Betrag"))), QStringLiteral("1234,50"));
    EXPECT_EQ(textOf(d->getControl(QStringLiteral("dt_Datum"))), QStringLiteral("01.07.2015"));
    EXPECT_EQ(textOf(d->getControl(QStringLiteral("dt_Zeitraum"))), QStringLiteral("01.01.2015 - 31.12.2015"));

    ASSERT_NE(d->parentDlgFrame(), nullptr);
    EXPECT_EQ(d->parentDlgFrame()->buttonIds(), QList<int>({902, 900, 901}));
    for (int id : {900, 901, 902})
        EXPECT_NE(d->getCmdWidget(id), nullptr) << id;

    // The live object is edited; it has one dialog at a time.
    EXPECT_EQ(d->GetEditDatenPtr(), &obj);
    EXPECT_EQ(obj.GetDialog(), d);
    g_log.clear();
    // A second open returns the dialog that is already there and runs no hook again, which the
    // empty log proves.
    EXPECT_EQ(DialogHost::open(&obj), d);
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_EQ(DialogHost::openDialogs().size(), 1);
}

TEST_F(Dialogs, SecondViewShowsOnlyItsOwnVariables)
{
    DlgTObj_ obj(4, 7, 1, 1);
    zWinDialog* d = driver->open(&obj);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getControl(QStringLiteral("dt_Ansicht2")), nullptr);
    EXPECT_EQ(d->getWidget(100), d->getControl(QStringLiteral("dt_Int")));
    // An object has one dialog at a time, so the ordinary one has to go before the second view can
    // be opened on it.
    driver->closeAll();

    zWinDialog* view = DialogHost::openWith(new zWinDialog(nullptr, zResId(15999)), &obj, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getControl(QStringLiteral("dt_Int")), nullptr);
    EXPECT_EQ(view->getWidget(100), view->getControl(QStringLiteral("dt_Ansicht2")));
    // Id 100 belongs to dt_Int in the ordinary dialog and to dt_Ansicht2 in this view. The 9 must
    // arrive in ansicht2 while i keeps its 0.
    ASSERT_TRUE(driver->edit(100, QStringLiteral("9")));
    EXPECT_EQ(obj.ansicht2, 9);
    EXPECT_EQ(obj.i, 0);
}

TEST_F(Dialogs, EditStoresTheValueThenRunsTheHooksInOrder)
{
    DlgTObj_ obj(4, 7, 1, 1);
    ASSERT_NE(driver->open(&obj), nullptr);
    g_log.clear();

    ASSERT_TRUE(driver->edit(QStringLiteral("dt_Int"), QStringLiteral("42"))) << driver->lastError().toStdString();
    EXPECT_EQ(obj.i, 42);
    // postEdit sees the stored value.
    EXPECT_EQ(g_log, QStringList({"inEdit:100", "DatenBase_Set:100", "postEdit:100:42", "postEditDB:dt_Int:100",
                                  "postEditGui:dt_Int", "Set", "initAfterSet", "recalc"}));
    // Every control shows its variable again afterwards.
    EXPECT_EQ(textOf(driver->control(QStringLiteral("dt_Text"))), QStringLiteral("Wert 42"));
    EXPECT_EQ(obj.editingStatus(), 5);

    // By id, German and plain number forms.
    g_log.clear();
    // The dot groups thousands and the comma is the decimal mark, so the text means 1234.56, which
    // is 123456000000 units. The control shows it again without the grouping dot.
    ASSERT_TRUE(driver->edit(105, QStringLiteral("1.234,56"))) << driver->lastError().toStdString();
    EXPECT_EQ(obj.betrag, EuroType::fromUnits(123456000000));
    EXPECT_EQ(textOf(driver->control(105)), QStringLiteral("1234,56"));
    ASSERT_TRUE(driver->edit(103, QStringLiteral("12.5")));
    EXPECT_DOUBLE_EQ(obj.d, 12.5);
    ASSERT_TRUE(driver->edit(102, QStringLiteral("1")));
    EXPECT_TRUE(obj.b);
    ASSERT_TRUE(driver->edit(107, QStringLiteral("01.07.2015 - 31.12.2015")));
    EXPECT_EQ(obj.zeitraum, rsPeriod(zDate(1, 7, 2015), zDate(31, 12, 2015)));

    // A variable without a control runs the same cycle with id 0.
    g_log.clear();
    ASSERT_TRUE(driver->edit(QStringLiteral("dt_Intern"), QStringLiteral("5")));
    EXPECT_EQ(obj.intern, 5);
    // The 42 in postEdit:0:42 is still the value of dt_Int from the first edit, because the dialog
    // logs that member whichever variable is changed.
    EXPECT_EQ(g_log, QStringList({"inEdit:0", "DatenBase_Set:0", "postEdit:0:42", "postEditDB:dt_Intern:0",
                                  "postEditGui:dt_Intern", "Set", "initAfterSet", "recalc"}));
    EXPECT_FALSE(driver->edit(QStringLiteral("dt_Gibtsnicht"), QStringLiteral("1")));
}

TEST_F(Dialogs, UserChangesOfControlsRunTheEditCycle)
{
    DlgTObj_ obj(4, 7, 1, 1);
    ASSERT_NE(driver->open(&obj), nullptr);
    auto* edit = qobject_cast<rsEdit*>(driver->control(QStringLiteral("dt_Int")));
    ASSERT_NE(edit, nullptr);
    g_log.clear();
    // Qt emits this signal when the field is left, changed or not. The empty log shows that an
    // unmodified field starts no edit cycle.
    emit edit->editingFinished(); // leaving the field without a change
    EXPECT_TRUE(g_log.isEmpty());

    edit->setText(QStringLiteral("17"));
    // setText clears the modified mark of a QLineEdit. It is set by hand here to make the text
    // count as typed by a user.
    edit->setModified(true);
    emit edit->editingFinished();
    EXPECT_EQ(obj.i, 17);
    EXPECT_TRUE(g_log.contains(QStringLiteral("postEdit:100:17")));

    auto* check = qobject_cast<rsCheckBox*>(driver->control(QStringLiteral("dt_Bool")));
    ASSERT_NE(check, nullptr);
    check->click();
    EXPECT_TRUE(obj.b);

    // A bad entry is shown back with the reason; the user's text is shown as typed.
    edit->setText(QStringLiteral("<b>x"));
    edit->setModified(true);
    emit edit->editingFinished();
    EXPECT_EQ(obj.i, 17);
    EXPECT_EQ(edit->text(), QStringLiteral("17"));
    ASSERT_FALSE(MessageAnswers::transcript().isEmpty());
    const MessageRecord& r = MessageAnswers::transcript().last();
    EXPECT_EQ(r.parent.data(), edit);
    EXPECT_EQ(r.title, QStringLiteral("Fehler"));
    // The entry is quoted inside the message with its markup characters escaped. Otherwise "<b>x"
    // could be taken for formatting and the user would not see what was typed.
    EXPECT_TRUE(r.text.contains(QStringLiteral("&lt;b&gt;x"))) << r.text.toStdString();
}

TEST_F(Dialogs, BadEntryIsRefusedAndNothingIsStored)
{
    DlgTObj_ obj(4, 7, 1, 1);
    obj.betrag = EuroType::fromUnits(500000000);
    obj.u = 3;
    obj.i = 8;
    obj.d = 1.5;
    obj.datum = zDate(2, 1, 2015);
    ASSERT_NE(driver->open(&obj), nullptr);
    struct Case {
        const char* name;
        const char* text;
    };
    // The cases cover a refusal by number format, by sign, by digit count, by calendar and by the
    // set of choices. They share one open dialog, so a value that slipped through would also show
    // in the final checks of the members.
    const Case cases[] = {
        {"dt_Betrag", "12,345"},     // three decimals in a two-decimal amount
        {"dt_Betrag", "12 Euro"},    // no number
        {"dt_UInt", "-1"},           // negative in an unsigned field
        {"dt_UInt", "1000"},         // four digits where three are allowed
        {"dt_Int", "4,5"},           // a whole number field
        {"dt_Double", "1234"},       // three digits before the comma
        {"dt_Datum", "31.02.2015"},  // no such day
        {"dt_Zeitraum", "01.01.2015"},
        {"dt_Art", "143"},           // not a button of the group
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString before = textOf(driver->control(name));
        g_log.clear();
        EXPECT_FALSE(driver->edit(name, QString::fromUtf8(c.text))) << c.name << " " << c.text;
        EXPECT_FALSE(driver->lastError().isEmpty()) << c.name;
        // postEditGui stands late in the cycle. Its absence shows that a refused entry does not
        // reach the hooks that follow storing.
        EXPECT_FALSE(g_log.contains(QStringLiteral("postEditGui:") + name)) << c.name;
        EXPECT_EQ(textOf(driver->control(name)), before) << c.name;
    }
    EXPECT_EQ(obj.betrag, EuroType::fromUnits(500000000));
    EXPECT_EQ(obj.u, 3u);
    EXPECT_EQ(obj.i, 8);
    EXPECT_DOUBLE_EQ(obj.d, 1.5);
    EXPECT_EQ(obj.datum, zDate(2, 1, 2015));
    EXPECT_EQ(obj.art, 142);
}

TEST_F(Dialogs, ComboBoxStoresTheCodeAndWritesItsTextVariable)
{
    DlgTObj_ obj(4, 7, 1, 1);
    obj.wahl = 7;
    obj.wahlText = QStringLiteral("Alt");
    ASSERT_NE(driver->open(&obj), nullptr);
    auto* combo = qobject_cast<rsComboBox*>(driver->control(QStringLiteral("dt_Wahl")));
    ASSERT_NE(combo, nullptr);
    // The stored code 7 is not among the two choices, so the box adds a third entry with the
    // stored text "Alt". Choosing "Zweite" makes that extra entry unnecessary, and the count goes
    // back from 3 to 2.
    combo->fillItemData({{QStringLiteral("Erste"), 1}, {QStringLiteral("Zweite"), 2}});
    combo->setToDefault();
    // A stored value missing from the list is kept and shown.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Alt"));
    EXPECT_EQ(combo->count(), 3);

    ASSERT_TRUE(driver->edit(150, QStringLiteral("Zweite"))) << driver->lastError().toStdString();
    EXPECT_EQ(obj.wahl, 2);
    EXPECT_EQ(obj.wahlText, QStringLiteral("Zweite"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_FALSE(driver->edit(150, QStringLiteral("Dritte")));
    EXPECT_EQ(obj.wahl, 2);
}

TEST_F(Dialogs, RadioGroupStoresTheChosenButtonAndReportsItsId)
{
    DlgTObj_ obj(4, 7, 1, 1);
    ASSERT_NE(driver->open(&obj), nullptr);
    g_log.clear();
    // An edit with just an id chooses that button. The hooks receive 141, the id of the button,
    // and not 140, under which the variable was declared.
    ASSERT_TRUE(driver->edit(141)) << driver->lastError().toStdString();
    EXPECT_EQ(obj.art, 141);
    EXPECT_EQ(g_log.mid(0, 5), QStringList({"inEdit:141", "DatenBase_Set:141", "postEdit:141:0",
                                            "postEditDB:dt_Art:141", "postEditGui:dt_Art"}));
    ASSERT_TRUE(driver->edit(QStringLiteral("dt_Art"), QStringLiteral("140")));
    EXPECT_EQ(obj.art, 140);
    driver->closeAll();

    // A declared group has exactly the declared buttons.
    zWinDialog::setLayoutProvider([](zWinDialog* d) {
        if (d->resId() == 15900)
            d->addRadioGroup(140, {140, 141});
    });
    DlgTObj_ other(4, 7, 1, 1);
    ASSERT_NE(driver->open(&other), nullptr);
    auto* group = qobject_cast<rsRadioGroup*>(driver->control(QStringLiteral("dt_Art")));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->buttonIds(), QList<int>({140, 141}));
    // The object still holds its default 142, for which this group has no button, so nothing is
    // checked. Opening the dialog does not force the value to one of the declared buttons.
    EXPECT_EQ(group->checkedId(), -1); // 142 is not one of them
    EXPECT_FALSE(driver->edit(142));
    ASSERT_TRUE(driver->edit(141));
    EXPECT_EQ(other.art, 141);
}

TEST_F(Dialogs, TableCellEditStoresTheCellAndTellsTheDialog)
{
    DlgTObj_ obj(4, 7, 1, 1);
    ASSERT_NE(driver->open(&obj), nullptr);
    auto* view = qobject_cast<rsTableView*>(driver->control(QStringLiteral("dt_Tabelle")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->table(), &obj.tabelle);
    g_log.clear();
    ASSERT_TRUE(driver->editCell(QStringLiteral("dt_Tabelle"), 1, 1, QStringLiteral("12,50")))
        << driver->lastError().toStdString();
    EXPECT_EQ(obj.tabelle.data(1, 1).toEuro(), EuroType::fromUnits(1250000000));
    // A table cell has a shorter cycle than a field: the dialog hears of the cell through
    // postTableItemEdit, and neither inEdit nor postEdit is called.
    EXPECT_EQ(g_log, QStringList({"DatenBase_Set:200", "postTableItemEdit:dt_Tabelle:1:1", "recalc"}));
    EXPECT_EQ(view->tableModel()->cellText(1, 1), QStringLiteral("12,50"));

    g_log.clear();
    // Three refusals follow: a text that is no amount, a row outside the table and a disabled
    // cell. None may leave a trace in the log, and the 12.50 stored before must survive.
    EXPECT_FALSE(driver->editCell(QStringLiteral("dt_Tabelle"), 1, 1, QStringLiteral("zwölf")));
    EXPECT_FALSE(driver->editCell(QStringLiteral("dt_Tabelle"), 5, 0, QStringLiteral("A")));
    view->setItemEnabled(0, 0, false);
    view->setItemEnabled(9, 9, false); // outside: ignored
    EXPECT_FALSE(driver->editCell(QStringLiteral("dt_Tabelle"), 0, 0, QStringLiteral("A")));
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_EQ(obj.tabelle.data(1, 1).toEuro(), EuroType::fromUnits(1250000000));
}

// Enabling or disabling a cell tells the view only of a change, and of the
// cell's whole row: a view whose sizes follow the contents lays out every
// row anew for a single changed cell, which a dialog setting the cells of a
// long table one by one must not cost per cell.
TEST_F(Dialogs, ACellEnabledOrDisabledSignalsItsRowOnlyWhenItChanges)
{
    DlgTObj_ obj(4, 7, 1, 1);
    ASSERT_NE(driver->open(&obj), nullptr);
    auto* view = qobject_cast<rsTableView*>(driver->control(QStringLiteral("dt_Tabelle")));
    ASSERT_NE(view, nullptr);
    rsTableModel* model = view->tableModel();
    QList<QPair<QModelIndex, QModelIndex>> changes;
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [&changes](const QModelIndex& a, const QModelIndex& b) { changes.append(qMakePair(a, b)); });
    // The signal is expected to span the row from column 0 to this one, although a single cell in
    // column 1 is switched.
    const int last = model->columnCount() - 1;
    view->setItemEnabled(1, 1, true); // enabled already
    EXPECT_TRUE(changes.isEmpty());
    view->setItemEnabled(1, 1, false);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).first, model->index(1, 0));
    EXPECT_EQ(changes.at(0).second, model->index(1, last));
    EXPECT_FALSE(model->isItemEnabled(1, 1));
    view->setItemEnabled(1, 1, false); // disabled already
    EXPECT_EQ(changes.size(), 1);
    view->setItemEnabled(1, 1, true);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(model->isItemEnabled(1, 1));
}

TEST_F(Dialogs, ReplacedControlTakesOverNameIdAndVariableEveryTime)
{
    DlgTObj_ obj(4, 7, 1, 1);
    zWinDialog* d = driver->open(&obj);
    ASSERT_NE(d, nullptr);
    rsTableView* last = nullptr;
    // The second round replaces a control that is itself a replacement. It would fail if the first
    // round had not passed on the name, the id and the variable completely.
    for (int k = 0; k < 2; ++k) {
        auto* view = new rsTableView(d, &obj.tabelle, QStringLiteral("SE(7,2)"), 200,
                                     {QStringLiteral("Name"), QStringLiteral("Betrag")}, QStringList(),
                                     obj.tabelle.getNumRows(), 248, 0x0C89A080);
        ASSERT_TRUE(d->replaceControlInLayout(view, QStringLiteral("dt_Tabelle"), true, 0, Qt::Alignment()));
        EXPECT_EQ(d->getControl(QStringLiteral("dt_Tabelle")), view);
        EXPECT_EQ(d->getWidget(200), view);
        last = view;
    }
    g_log.clear();
    ASSERT_TRUE(driver->editCell(QStringLiteral("dt_Tabelle"), 0, 1, QStringLiteral("3")));
    EXPECT_EQ(obj.tabelle.data(0, 1).toEuro(), EuroType::fromUnits(300000000));
    EXPECT_TRUE(g_log.contains(QStringLiteral("postTableItemEdit:dt_Tabelle:0:1")));
    // The display format limits the amount to seven digits.
    EXPECT_FALSE(driver->editCell(QStringLiteral("dt_Tabelle"), 0, 1, QStringLiteral("12345678")));
    EXPECT_EQ(last->tableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Betrag"));
    // Replaced views are removed once events are processed, so the count of one view holds after
    // this call.
    DialogDriver::processEvents();
    EXPECT_EQ(d->findChildren<rsTableView*>().size(), 1);
    EXPECT_FALSE(d->replaceControlInLayout(new rsEdit(d), QStringLiteral("gibtsnicht")));
}

TEST_F(Dialogs, FrameButtonsGoThroughAllowedToClick)
{
    auto obj = std::make_unique<DlgTObj_>(4, 7, 1, 1);
    // The dialog is deleted later by the event loop, not by the test. The guarded pointer turns
    // null at that point and lets the test observe it.
    QPointer<zWinDialog> d = driver->open(obj.get());
    ASSERT_TRUE(d);

    // Refused: nothing more happens.
    DlgTDialog::refused = {900, 901};
    g_log.clear();
    EXPECT_FALSE(driver->click(900));
    EXPECT_EQ(g_log, QStringList({"allowedToClick:900"}));
    d->close(); // the window's close button asks as 901 does
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(obj->GetDialog(), d.data());
    DlgTDialog::refused.clear();

    // 902 asks the host's question; No keeps everything.
    obj->i = 5;
    // A value other than the default is set, so that the clearing is visible: art must come back
    // as 142 and not merely stay unchanged.
    obj->art = 141;
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(driver->click(902));
    EXPECT_EQ(obj->i, 5);
    EXPECT_EQ(MessageAnswers::transcript().last().text,
              QStringLiteral("Wollen Sie wirklich alle Angaben dieses Dialogs löschen?"));
    EXPECT_EQ(MessageAnswers::transcript().last().style, 0x124u);
    MessageAnswers::push(MessageAnswer::Yes);
    g_log.clear();
    EXPECT_TRUE(driver->click(902));
    EXPECT_EQ(obj->i, 0);
    EXPECT_EQ(obj->art, 142);
    // Clearing by 902 runs no edit hooks such as postEdit. One recalculation follows, and the
    // dialog stays open with its fields showing the cleared values.
    EXPECT_EQ(g_log, QStringList({"allowedToClick:902", "recalc"}));
    EXPECT_EQ(textOf(driver->control(100)), QStringLiteral("0"));
    ASSERT_TRUE(d->isVisible());

    // A hidden button cannot be clicked.
    d->getCmdWidget(902)->hide();
    EXPECT_FALSE(driver->click(902));

    // 900: the whole dialog stored, recalculated, closed.
    g_log.clear();
    ASSERT_TRUE(driver->click(900));
    // The whole dialog is stored under the button's id 900 and recalculated while the object is
    // still bound; the buttons and the pointer go afterwards. Closing by 901 leaves out the first
    // two of these steps.
    EXPECT_EQ(g_log, QStringList({"allowedToClick:900", "DatenBase_Set:900", "recalc", "deleteDlgFrameButtons",
                                  "resetDatenZeiger"}));
    EXPECT_EQ(obj->GetDialog(), nullptr);
    EXPECT_TRUE(DialogHost::openDialogs().isEmpty());
    DialogDriver::processEvents();
    EXPECT_TRUE(d.isNull());

    // 901: closed at once.
    d = driver->open(obj.get());
    g_log.clear();
    ASSERT_TRUE(driver->click(901));
    EXPECT_EQ(g_log, QStringList({"allowedToClick:901", "deleteDlgFrameButtons", "resetDatenZeiger"}));
    EXPECT_EQ(obj->GetDialog(), nullptr);
}

TEST_F(Dialogs, DeleteAllAsksNoSecondQuestionAfterTheDialogsOwn)
{
    auto obj = std::make_unique<DlgTObj_>(4, 7, 1, 1);
    ASSERT_TRUE(driver->open(obj.get()));

    // A confirmation of a refused click is not kept for the next one.
    obj->i = 5;
    DlgTDialog::confirmed = {902};
    DlgTDialog::refused = {902};
    EXPECT_FALSE(driver->click(902));
    DlgTDialog::confirmed.clear();
    DlgTDialog::refused.clear();
    MessageAnswers::push(MessageAnswer::No);
    EXPECT_FALSE(driver->click(902));
    // Two clicks were made, but the host asked once, for the second. The confirmation given during
    // the refused click was dropped with it.
    EXPECT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_EQ(obj->i, 5);

    // The dialog has asked: the entries are cleared without the host's question.
    MessageAnswers::clearTranscript();
    DlgTDialog::confirmed = {902};
    EXPECT_TRUE(driver->click(902));
    EXPECT_TRUE(MessageAnswers::transcript().isEmpty());
    EXPECT_EQ(obj->i, 0);
}

TEST_F(Dialogs, LinkButtonOpensTheChildAndTheOpenerHearsOfItsClose)
{
    DlgTObj_ obj(4, 7, 1, 1);
    zWinDialog* main = driver->open(&obj);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(obj.kind, nullptr);
    g_log.clear();
    ASSERT_TRUE(driver->click(800)) << driver->lastError().toStdString();
    EXPECT_EQ(g_log.first(), QStringLiteral("allowedToClick:800"));
    // The child did not exist before the click. The link button creates it, stores it in the link
    // member and makes obj its parent.
    ASSERT_NE(obj.kind, nullptr);
    EXPECT_EQ(obj.kind->parentObject(), &obj);
    zWinDialog* sub = driver->dialog();
    ASSERT_NE(sub, main);
    EXPECT_EQ(sub->GetEditDatenPtr(), obj.kind);
    EXPECT_EQ(sub->opener(), main);
    ASSERT_TRUE(driver->edit(QStringLiteral("dk_Wert"), QStringLiteral("3")));
    EXPECT_EQ(static_cast<DlgTKind_*>(obj.kind)->wert, 3);

    // The opener hears of the close while the sub dialog still answers its object.
    g_log.clear();
    ASSERT_TRUE(driver->click(901));
    // The entry ends in "objekt", so the opener can still read the edited child at this point. It
    // is called even though the sub dialog was left by 901.
    EXPECT_TRUE(g_log.contains(QStringLiteral("afterSub:objekt")));
    EXPECT_EQ(driver->dialog(), main);
    EXPECT_TRUE(qobject_cast<rsLinkButton*>(main->getWidget(800))->property("linkFilled").toBool());

    // Opening it again uses the existing child.
    DatenBase* child = obj.kind;
    ASSERT_TRUE(driver->click(800));
    EXPECT_EQ(obj.kind, child);
    EXPECT_EQ(driver->dialog()->GetEditDatenPtr(), child);
}

TEST_F(Dialogs, ObjectDeletedWhileItsDialogIsOpen)
{
    DlgTObj_ obj(4, 7, 1, 1);
    zWinDialog* main = driver->open(&obj);
    ASSERT_TRUE(driver->click(800));
    QPointer<zWinDialog> sub = driver->dialog();
    ASSERT_NE(sub.data(), main);
    g_log.clear();

    // The child goes with its dialog open.
    obj.KillAppendingDialog(&obj.kind);
    EXPECT_EQ(obj.kind, nullptr);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->GetEditDatenPtr(), nullptr);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(DialogHost::openDialogs().contains(sub.data()));
    EXPECT_EQ(driver->dialog(), main);
    EXPECT_FALSE(g_log.contains(QStringLiteral("afterSub:null"))); // after the current event
    DialogDriver::processEvents();
    EXPECT_TRUE(g_log.contains(QStringLiteral("afterSub:null")));
    EXPECT_TRUE(sub.isNull());

    // The edited object itself goes.
    auto* gone = new DlgTObj_(4, 7, 1, 1);
    QPointer<zWinDialog> d = driver->open(gone);
    ASSERT_TRUE(d);
    ASSERT_TRUE(driver->click(800)); // with a sub dialog of its own
    QPointer<zWinDialog> subOfGone = driver->dialog();
    g_log.clear();
    // The object goes with two dialogs depending on it, its own and that of its child. Both must
    // leave the list of open dialogs at once, and the driver has to fall back to the dialog that
    // was open before them.
    delete gone;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetEditDatenPtr(), nullptr);
    EXPECT_TRUE(g_log.contains(QStringLiteral("resetDatenZeiger")));
    EXPECT_FALSE(DialogHost::openDialogs().contains(d.data()));
    EXPECT_FALSE(DialogHost::openDialogs().contains(subOfGone.data()));
    EXPECT_EQ(driver->dialog(), main);
    DialogDriver::processEvents();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(subOfGone.isNull());
}

TEST_F(Dialogs, ListDialogNewEditAndSort)
{
    DlgTListe_ holder(4, 7, 1, 1);
    zWinDialog* d = driver->open(&holder);
    auto* ld = dynamic_cast<DlgTListDialog*>(d);
    ASSERT_NE(ld, nullptr);
    auto* list = qobject_cast<rsListBox*>(d->getControl(QStringLiteral("ListBox1")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(d->getWidget(ListboxDialog::ListBoxId), list);
    EXPECT_NE(d->getControl(QStringLiteral("tl_Titel")), nullptr);

    g_log.clear();
    // The holder starts without a list, so this click has to create the list, append the entry and
    // open the entry's dialog. At position 0 the ListboxNew hook gives the number 10.
    ASSERT_TRUE(driver->click(ListboxDialog::NewId)) << driver->lastError().toStdString();
    ASSERT_NE(holder.liste, nullptr);
    ASSERT_EQ(holder.liste->count(), 1);
    auto* anna = static_cast<DlgTEintrag_*>(holder.liste->Get(0));
    EXPECT_NE(anna->getUniqueLb(), 0ul);
    EXPECT_EQ(anna->parentObject(), &holder);
    EXPECT_TRUE(g_log.contains(QStringLiteral("ListboxNew:0")));
    EXPECT_EQ(anna->nr, 10);
    zWinDialog* entryDlg = driver->dialog();
    ASSERT_NE(entryDlg, d);
    EXPECT_EQ(entryDlg->GetEditDatenPtr(), anna);
    EXPECT_EQ(entryDlg->opener(), d);
    ASSERT_TRUE(driver->edit(QStringLiteral("te_Name"), QStringLiteral("Anna")));

    g_log.clear();
    ASSERT_TRUE(driver->click(900));
    // The first recalculation belongs to the entry's own dialog. Then the list dialog is told, the
    // holder after it, and the rows are rebuilt before a second recalculation ends the sequence.
    EXPECT_EQ(g_log, QStringList({"recalc", "afterSub", "afterSubListBoxDlgDB", "ListBoxUpdate", "recalc"}));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->rowText(0), QStringLiteral("10\tAnna"));

    // Rows follow the holder's sort keys.
    holder.add(3, QStringLiteral("Carla"));
    holder.add(1, QStringLiteral("Bert"));
    // The two entries were added past the dialog, so the rows have to be rebuilt by hand. Row
    // numbers now follow the sort order: Anna was the first entry made and is row 2.
    ld->ListBoxUpdate();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->rowText(0), QStringLiteral("1\tBert"));
    EXPECT_EQ(list->rowText(1), QStringLiteral("3\tCarla"));
    EXPECT_EQ(list->rowText(2), QStringLiteral("10\tAnna"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Nr."));

    // A user's selection reaches the dialog; one made by code does not.
    g_log.clear();
    ASSERT_TRUE(driver->selectRow(ListboxDialog::ListBoxId, 1));
    EXPECT_EQ(g_log, QStringList({"postEdit:925", "slot_updateDialog:1"}));
    EXPECT_EQ(static_cast<DlgTEintrag_*>(ld->entryAt(1))->name, QStringLiteral("Carla"));
    g_log.clear();
    // Selecting by code moves the current row without telling the dialog. The click on Edit that
    // follows uses this row and so opens Anna's entry.
    list->selection(2);
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_FALSE(driver->selectRow(ListboxDialog::ListBoxId, 7));

    // Edit opens the entry of the current row.
    ASSERT_TRUE(driver->click(ListboxDialog::EditId));
    EXPECT_EQ(driver->dialog()->GetEditDatenPtr(), anna);

    // The holder refuses further entries with its own message.
    driver->close();
    holder.voll = true;
    ASSERT_TRUE(driver->click(ListboxDialog::NewId));
    EXPECT_EQ(holder.liste->count(), 3);
    EXPECT_EQ(MessageAnswers::transcript().last().kind, QStringLiteral("Hinweis"));
    EXPECT_EQ(MessageAnswers::transcript().last().text, QStringLiteral("Es sind schon genug Einträge."));
    EXPECT_EQ(driver->dialog(), d);
    // The holder leaves its list to the host while a dialog holds it.
    driver->closeAll();
}

TEST_F(Dialogs, ListDialogDuplicateOwnsItsChildren)
{
    DlgTListe_ holder(4, 7, 1, 1);
    DlgTEintrag_* carla = holder.add(3, QStringLiteral("Carla"));
    // linkedChild supplies the child for the link, which a new entry does not have yet. It has to
    // exist before the duplication, since the test is about what happens to it.
    auto* child = static_cast<DlgTKind_*>(DialogHost::linkedChild(carla, carla->getVar(QStringLiteral("DlgTKind_Ptr"))));
    ASSERT_NE(child, nullptr);
    child->wert = 5;
    ASSERT_NE(driver->open(&holder), nullptr);
    ASSERT_TRUE(driver->selectRow(ListboxDialog::ListBoxId, 0));
    g_log.clear();
    ASSERT_TRUE(driver->click(ListboxDialog::DuplicateId));
    ASSERT_EQ(holder.liste->count(), 2);
    auto* copy = static_cast<DlgTEintrag_*>(holder.liste->Get(1));
    EXPECT_TRUE(g_log.contains(QStringLiteral("ListboxDuplicate:1:Carla")));
    EXPECT_TRUE(g_log.contains(QStringLiteral("recalc")));
    EXPECT_EQ(copy->name, QStringLiteral("Carla"));
    EXPECT_EQ(copy->nr, 99);
    EXPECT_NE(copy->getUniqueLb(), carla->getUniqueLb());
    EXPECT_FALSE(copy->isGenTemp());
    ASSERT_NE(copy->kind, nullptr);
    // The copy needs a child of its own with the same content. If both entries shared one child,
    // deleting the copy would take the child away from the source.
    EXPECT_NE(copy->kind, carla->kind);
    EXPECT_EQ(static_cast<DlgTKind_*>(copy->kind)->wert, 5);
    EXPECT_EQ(copy->kind->parentObject(), copy);

    // Deleting the copy leaves the source's child alone.
    driver->closeAll();
    holder.liste->Del(copy, 1);
    EXPECT_EQ(carla->kind, child);
    EXPECT_EQ(child->wert, 5);
}

TEST_F(Dialogs, ListDialogDeleteAndDeleteAll)
{
    DlgTListe_ holder(4, 7, 1, 1);
    holder.add(1, QStringLiteral("Anna"));
    holder.add(2, QStringLiteral("Bert"));
    holder.add(3, QStringLiteral("Carla"));
    zWinDialog* d = driver->open(&holder);
    auto* ld = dynamic_cast<DlgTListDialog*>(d);
    ASSERT_NE(ld, nullptr);

    // Refused by the dialog.
    ld->allowDelete = false;
    ASSERT_TRUE(driver->selectRow(ListboxDialog::ListBoxId, 0));
    g_log.clear();
    driver->click(ListboxDialog::DeleteId);
    EXPECT_EQ(holder.liste->count(), 3);
    // The log holds the question and nothing else: after a refusal there is neither a rebuild of
    // the rows nor a recalculation.
    EXPECT_EQ(g_log, QStringList({"isDeletingAllowed:1"}));

    // An entry whose dialog is open: the dialog goes with it.
    ld->allowDelete = true;
    QPointer<zWinDialog> entryDlg = ld->hostEditEntry(0);
    ASSERT_TRUE(entryDlg);
    g_log.clear();
    ASSERT_TRUE(ld->hostDelete(0));
    EXPECT_EQ(holder.liste->count(), 2);
    // The rebuilds of the list box are taken out of the comparison, because their number is not
    // part of the rule checked here. What must remain is one question and one recalculation, in
    // that order.
    EXPECT_EQ(without(g_log, QStringLiteral("ListBoxUpdate")), QStringList({"isDeletingAllowed:1", "recalc"}));
    EXPECT_EQ(ld->listBox()->count(), 2);
    EXPECT_EQ(ld->listBox()->rowText(0), QStringLiteral("2\tBert"));
    EXPECT_EQ(entryDlg->GetEditDatenPtr(), nullptr);
    DialogDriver::processEvents();
    EXPECT_TRUE(entryDlg.isNull());
    EXPECT_TRUE(g_log.contains(QStringLiteral("afterSub")));

    // Delete all: the host's question first.
    MessageAnswers::push(MessageAnswer::No);
    // The user's No ends the deletion with both entries still in place. After the Yes the dialog
    // is asked with the count 2 and the list is emptied, but the list object itself remains.
    EXPECT_FALSE(driver->click(902));
    EXPECT_EQ(holder.liste->count(), 2);
    EXPECT_EQ(MessageAnswers::transcript().last().text,
              QStringLiteral("Wollen Sie wirklich alle Einträge dieser Liste löschen?"));
    MessageAnswers::push(MessageAnswer::Yes);
    g_log.clear();
    EXPECT_TRUE(driver->click(902));
    EXPECT_EQ(holder.liste->count(), 0);
    EXPECT_EQ(ld->listBox()->count(), 0);
    EXPECT_TRUE(g_log.contains(QStringLiteral("isDeletingAllowed:2")));
    EXPECT_TRUE(g_log.contains(QStringLiteral("recalc")));
    driver->closeAll();
}

TEST(DialogControls, FormattersShowAndReadBack)
{
    struct Case {
        char kind;
        quint32 flags;
        QString text;
        bool ok;
        QString shown; // the value shown again after reading
    };
    // Grouping decides the reading of a dot. "1.500.000" has two groups and means 1500000, "0.500"
    // cannot be a grouped number and means 0.50, and "1.500" fits both readings and is refused.
    // Trailing zeros do not count as extra decimals: "2,100" is accepted and shown as 2,10,
    // although the same format refuses 12,345. An empty amount is read as zero, while an empty
    // date stays empty.
    const QList<Case> cases = {
        {DatenTyp::Euro, 0x80620000, QStringLiteral("1.234,56"), true, QStringLiteral("1234,56")},
        {DatenTyp::Euro, 0x80620000, QStringLiteral("-0,5"), true, QStringLiteral("-0,50")},
        {DatenTyp::Euro, 0x80620000, QStringLiteral("2,100"), true, QStringLiteral("2,10")},
        // The German way: a comma is the decimal mark, dots group thousands;
        // a dot is a decimal point only where it cannot group thousands.
        {DatenTyp::Euro, 0, QStringLiteral("240.000,00"), true, QStringLiteral("240000,00")},
        {DatenTyp::Euro, 0, QStringLiteral("240000,00"), true, QStringLiteral("240000,00")},
        {DatenTyp::Euro, 0, QStringLiteral("240000.00"), true, QStringLiteral("240000,00")},
        {DatenTyp::Euro, 0, QStringLiteral("-1.234.567,8"), true, QStringLiteral("-1234567,80")},
        {DatenTyp::Euro, 0, QStringLiteral("1.500.000"), true, QStringLiteral("1500000,00")},
        {DatenTyp::Euro, 0, QStringLiteral("0.500"), true, QStringLiteral("0,50")},
        {DatenTyp::Euro, 0, QStringLiteral("240.000"), false, QString()},
        {DatenTyp::Euro, 0, QStringLiteral("1.500"), false, QString()},
        {DatenTyp::Euro, 0, QStringLiteral("12.34,00"), false, QString()},
        {DatenTyp::Euro, 0, QStringLiteral("1.2.3"), false, QString()},
        {DatenTyp::Euro, 0, QStringLiteral("1,5,0"), false, QString()},
        {DatenTyp::Int, 0, QStringLiteral("1.500"), false, QString()},
        {DatenTyp::Euro, 0x620000, QStringLiteral("-1"), false, QString()},
        {DatenTyp::Euro, 0x800000, QStringLiteral("12,5"), false, QString()},
        {DatenTyp::Euro, 0x800000, QStringLiteral("12,00"), true, QStringLiteral("12")},
        {DatenTyp::Euro, 0, QStringLiteral(""), true, QStringLiteral("0,00")},
        {DatenTyp::Int, 0x500000, QStringLiteral("12345"), true, QStringLiteral("12345")},
        {DatenTyp::Int, 0x500000, QStringLiteral("123456"), false, QString()},
        {DatenTyp::Double, 0x360000, QStringLiteral("0,333333"), true, QStringLiteral("0,333333")},
        {DatenTyp::Double, 0, QStringLiteral("2.5"), true, QStringLiteral("2,5")},
        {DatenTyp::Date, 0x70000, QStringLiteral("2015-07-01"), true, QStringLiteral("01.07.2015")},
        {DatenTyp::Date, 0x70000, QStringLiteral(""), true, QStringLiteral("")},
        {DatenTyp::Period, 0, QStringLiteral("01.01.2015..30.06.2015"), true,
         QStringLiteral("01.01.2015 - 30.06.2015")},
    };
    for (const Case& c : cases) {
        // This value holds its own storage and is not bound to a member of a data object, so a
        // case cannot affect the next one.
        DatenTyp v = DatenTyp::owned(c.kind);
        rsValueFormatter f(c.kind, c.flags);
        QString err;
        EXPECT_EQ(f.parse(c.text, v, &err), c.ok) << c.text.toStdString() << " " << err.toStdString();
        if (c.ok) {
            EXPECT_EQ(f.format(v), c.shown) << c.text.toStdString();
            // What is shown reads back to the same value.
            DatenTyp again = DatenTyp::owned(c.kind);
            // A field shows its value in this form after an edit. If the form did not read back to
            // the same value, leaving the field again could change the data.
            ASSERT_TRUE(f.parse(f.format(v), again, &err)) << err.toStdString();
            EXPECT_TRUE(again.valueEquals(v)) << c.text.toStdString();
        } else {
            EXPECT_FALSE(err.isEmpty());
        }
    }

    // An ambiguous amount names both readings.
    {
        DatenTyp v = DatenTyp::owned(DatenTyp::Euro);
        QString err;
        EXPECT_FALSE(rsValueFormatter(DatenTyp::Euro, 0).parse(QStringLiteral("240.000"), v, &err));
        EXPECT_EQ(err, QStringLiteral("„240.000“ ist mehrdeutig: 240.000,00 oder 240,00? Bitte geben Sie "
                                      "Nachkommastellen mit Komma ein."));
        EXPECT_FALSE(rsValueFormatter(DatenTyp::Euro, 0).parse(QStringLiteral("-1.234"), v, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("-1.234,00 oder -1,234?"))) << err.toStdString();
    }

    // The mask places eleven digits with blanks between the groups. The blanks belong to the
    // display and are not stored, so "12 345 678 901" becomes 12345678901. A letter or a twelfth
    // digit is refused, and the string keeps the value read before.
    rsStrNrFormatter id(0x200000, QStringLiteral("99' '999' '999' '999"));
    DatenTyp s = DatenTyp::owned(DatenTyp::String);
    QString err;
    ASSERT_TRUE(id.parse(QStringLiteral("12 345 678 901"), s, &err));
    EXPECT_EQ(s.toString(), QStringLiteral("12345678901"));
    EXPECT_EQ(id.format(s), QStringLiteral("12 345 678 901"));
    EXPECT_FALSE(id.parse(QStringLiteral("12 34a"), s, &err));
    EXPECT_FALSE(id.parse(QStringLiteral("123456789012"), s, &err));
    EXPECT_EQ(s.toString(), QStringLiteral("12345678901"));

    // The unit may be typed with the number and is added again for display: "12,5 %" is read as
    // 12.5 and shown as "12,50 %". Four digits before the comma or three after it are refused.
    zEinheitFormatter pct(nullptr, QStringLiteral("%"), 3, 2, 1, true, 256);
    DatenTyp p = DatenTyp::owned(DatenTyp::Double);
    ASSERT_TRUE(pct.parse(QStringLiteral("12,5 %"), p, &err));
    EXPECT_DOUBLE_EQ(p.toDouble(), 12.5);
    EXPECT_EQ(pct.format(p), QStringLiteral("12,50 %"));
    EXPECT_FALSE(pct.parse(QStringLiteral("1000"), p, &err));
    EXPECT_FALSE(pct.parse(QStringLiteral("1,234"), p, &err));
}

TEST(DialogControls, ListBoxReportsOnlyTheUsersSelection)
{
    ASSERT_TRUE(ensureWidgetApp());
    rsListBox box;
    // The start value is -2 because -1 already means that no row is selected. As long as it is
    // still -2, the signal has not been sent.
    int reported = -2;
    QObject::connect(&box, &rsListBox::userSelectionChanged, [&reported](int row) { reported = row; });
    box.add(QStringLiteral("Anna\t1.000,00"), 4);
    box.add(QStringLiteral("Bert\t2.000,00"), 0);
    EXPECT_EQ(box.columnCount(), 2);
    EXPECT_EQ(box.selection(), -1);
    EXPECT_EQ(box.selection(1), 1);
    EXPECT_EQ(box.selection(), 1);
    // A row outside the list gives -1 and sends no signal.
    EXPECT_EQ(box.selection(5), -1);
    EXPECT_EQ(reported, -2);
    EXPECT_EQ(box.rowValue(0).toInt(), 4);
    EXPECT_FALSE(box.rowValue(9).isValid());
    // A change that does not come from code is the user's.
    box.setCurrentItem(box.topLevelItem(0));
    EXPECT_EQ(reported, 0);
    box.clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(reported, 0);
}

TEST(DialogControls, TreeItemsCarryIdsAndExactAmounts)
{
    ASSERT_TRUE(ensureWidgetApp());
    rsTreeComboBox combo;
    auto* top = new rsTreeWidgetItem(combo.getTreeView(), 400000000u, QStringLiteral("Gewerbebetrieb"));
    auto* sub = new rsTreeWidgetItem(top, 405000000u, QStringLiteral("Laufende Einkünfte"));
    // The item keeps the full amount beside its text. 123456789 units are 1.23456789 euros, shown
    // as 1,23, and amount() still returns the exact value, so sums built from items do not suffer
    // from the rounding of the display.
    sub->setData(1, EuroType::fromUnits(123456789));
    EXPECT_EQ(sub->amount(1), EuroType::fromUnits(123456789));
    EXPECT_EQ(sub->text(1), QStringLiteral("1,23"));
    EXPECT_EQ(combo.getTreeView()->findItem(405000000u), sub);
    EXPECT_TRUE(combo.setCurrentId(405000000u));
    EXPECT_EQ(combo.currentItem(), sub);
    EXPECT_FALSE(combo.setCurrentId(1u));
    // The clone is not part of the tree, so the test has to own it. It must consist of
    // rsTreeWidgetItem objects down to its children, otherwise the ids and exact amounts would be
    // lost and the casts below would be wrong.
    std::unique_ptr<QTreeWidgetItem> copy(top->clone());
    EXPECT_EQ(static_cast<rsTreeWidgetItem*>(copy.get())->getId(), 400000000u);
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(static_cast<rsTreeWidgetItem*>(copy->child(0))->amount(1), EuroType::fromUnits(123456789));
}

TEST(DialogControls, CessationWindowSendsADateWithinThePeriod)
{
    ASSERT_TRUE(ensureWidgetApp());
    MessageAnswers::reset();
    MessageAnswers::setMode(MessageAnswers::Scripted);
    // Created with new and without an owner because the window deletes itself after sending its
    // date. The guarded pointer below lets the test see this without touching a deleted object.
    auto* w = new noxBetriebsaufgabeGef(nullptr, rsPeriod(zDate(1, 1, 2015), zDate(31, 12, 2015)));
    QPointer<noxBetriebsaufgabeGef> guard(w);
    QList<zDate> sent;
    QObject::connect(w, &noxBetriebsaufgabeGef::sendData, [&sent](const zDate& d) { sent << d; });
    w->show();
    // The day after the end of the period is refused with one message, and nothing is sent. The
    // window stays open, so the next call can still hand over a valid date.
    EXPECT_FALSE(w->takeDate(QStringLiteral("01.01.2016")));
    EXPECT_EQ(MessageAnswers::transcript().size(), 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(w->takeDate(QStringLiteral("30.06.2015")));
    EXPECT_EQ(sent, QList<zDate>({zDate(30, 6, 2015)}));
    DialogDriver::processEvents();
    EXPECT_TRUE(guard.isNull()); // the window goes once it has sent its date
    MessageAnswers::reset();
}

} // namespace

// The dialogs as a person sees them in the window (offscreen): every
// registered dialog, opened on the bundled example case, is drawn, no visible
// text in it is a raw variable or class name, every visible control has a
// caption and lies within the dialog, and the columns of its tables carry
// titles or the numbers the command line counts by. The share-period
// dialog's links and the agriculture dialog's choice work through their
// buttons in the window.

#include "arraydlist.h"
#include "dialoghilfe.h"
#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_table.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "registry.h"
#include "steuer.h"
#include "store.h"
#include "varlist.h"
#include "vartexte.h"

#include <QAbstractButton>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QString& beispielFall()
{
    static const QString pfad = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/beispiel-kg.json");
    return pfad;
}

/// The example case, with the objects it lacks added, so that every
/// registered dialog has an object to open.
class Fenster : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        vorher = Steuer::current();
        Steuer::setCurrent(&st);
        QString fehler;
        ASSERT_TRUE(CaseStore::load(&st, beispielFall(), &fehler)) << qPrintable(fehler);
        for (const char* pfad : {"Gef_[M]\\Gef0008_", "Gef_[M]\\Gef0004_\\Gef0004a_{1}\\Gef0004b_",
                                 "Gef_[M]\\Gef0040_[0](400)\\Gef0123_", "Gef_[M]\\Gef0040_[0](400)\\Gef0124_",
                                 "Gef_[M]\\Gef0040_[0](400)\\Gef0190_",
                                 "Gef_[M]\\Gef0040_[1](600)\\GefLf01_", "Gef_[M]\\Gef0040_[2](500)\\GefFb01_",
                                 "Gef_[M]\\Gef0040_[0](400)\\Gef0127_", "Gef_[M]\\Gef0040_[0](400)\\Gef0137_"})
            ASSERT_NE(st.GetDB(QString::fromLatin1(pfad), true), nullptr) << pfad;
        // The record lists lay their records when they are opened.
        for (const char* pfad : {"Gef_[M]\\Gef0040_[0](400)\\Gef0127_", "Gef_[M]\\Gef0040_[0](400)\\Gef0137_"}) {
            DatenBase* liste = st.GetDB(QString::fromLatin1(pfad), false);
            liste->initForNaviTree();
            liste->initAfterOpen();
        }
        CaseStore::recalculate(&st);
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        Steuer::setCurrent(vorher);
    }

    /// The first object of the case shown by the dialog of that name,
    /// preferring one that holds entries.
    DatenBase* objektZu(const QString& dialog)
    {
        DatenBase* gefunden = nullptr;
        std::function<void(DatenBase*)> suche = [&](DatenBase* o) {
            if (DialogHost::dialogName(o) == dialog && (!gefunden || (gefunden->isEmpty(true, true) && !o->isEmpty(true, true))))
                gefunden = o;
            for (DatenBase* c : o->childObjects())
                suche(c);
        };
        if (DatenBase* wurzel = st.moduleRoot(QStringLiteral("Gef_"), false))
            suche(wurzel);
        if (!gefunden) {
            // A per-partner table whose owner class comes later: the dialog
            // opens on a table standing alone.
            DatenBase* slot = nullptr;
            rs_callDatenBaseBuildProc(dialog + QLatin1Char('_'), nullptr, &slot, 0, 3, false);
            if (slot)
                allein.emplace_back(slot);
            gefunden = slot;
        }
        return gefunden;
    }

    std::vector<std::unique_ptr<DatenBase>> allein;
    Steuer* vorher = nullptr;
    Steuer st;
};

/// The names a person must never read as a caption: the object's variables
/// (whole and without index), the controls' names and the class names.
QSet<QString> roheNamen(zWinDialog* dlg)
{
    QSet<QString> namen;
    if (DatenBase* o = dlg->GetEditDatenPtr())
        for (Variable* v : o->getVars()) {
            namen << v->name() << v->name().section(QLatin1Char('['), 0, 0);
            if (v->value().typeCode() == DatenTyp::Link)
                namen << v->value().className() << v->value().className().chopped(1);
        }
    for (QWidget* w : dlg->controls())
        namen << w->objectName();
    for (const QString& k : HostRegistry::dataClasses() + HostRegistry::hostClasses())
        namen << k << k.chopped(1);
    namen.remove(QString());
    return namen;
}

bool istRoh(const QString& text, const QSet<QString>& namen)
{
    static const QRegularExpression variablenmuster(QStringLiteral("^gef[0-9a-z]+_"));
    const QString t = text.trimmed();
    return namen.contains(t) || variablenmuster.match(t).hasMatch();
}

/// Every text the dialog shows: window title, labels, buttons, frames and
/// the headers of its tables and lists.
QStringList sichtbareTexte(zWinDialog* dlg)
{
    QStringList texte{dlg->windowTitle()};
    for (QLabel* l : dlg->findChildren<QLabel*>())
        if (l->isVisible())
            texte << l->text();
    for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
        if (b->isVisible())
            texte << b->text();
    for (QGroupBox* g : dlg->findChildren<QGroupBox*>())
        if (g->isVisible())
            texte << g->title();
    for (QHeaderView* h : dlg->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || !h->model())
            continue;
        for (int s = 0; s < h->count(); ++s)
            if (!h->isSectionHidden(s))
                texte << h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
    }
    return texte;
}

/// What a control is captioned with: its own text, its frame's title, the
/// label of its form row, its accessible name, or a table's column titles.
QString beschriftung(zWinDialog* dlg, QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    for (QFormLayout* form : dlg->findChildren<QFormLayout*>())
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(w)))
            return l->text();
    for (QLabel* l : dlg->findChildren<QLabel*>())
        if (l->buddy() == w)
            return l->text();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (auto* t = qobject_cast<QTreeWidget*>(w))
        return t->headerItem()->text(0);
    if (auto* t = qobject_cast<QTableView*>(w))
        return t->model() ? t->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    return QString();
}

} // namespace

TEST_F(Fenster, EveryDialogShowsGermanCaptionsAndFitsItsWindow)
{
    const QStringList dialoge = HostRegistry::dialogs();
    ASSERT_GE(dialoge.size(), 18);
    for (const QString& name : dialoge) {
        SCOPED_TRACE(qPrintable(name));
        DatenBase* obj = objektZu(name);
        ASSERT_NE(obj, nullptr) << "the case holds no object of the dialog";
        zWinDialog* dlg = fahrer.open(obj);
        ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
        DialogDriver::processEvents();
        EXPECT_TRUE(zeigtInhalt(dlg)) << "the grabbed dialog is blank";
        if (name == QLatin1String("Gef0001")) {
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Angaben zur Gesellschaft / Gemeinschaft"));
        }

        const QSet<QString> namen = roheNamen(dlg);
        QStringList texte = sichtbareTexte(dlg);
        // A table standing alone has no owner's link to take its title from.
        if (!obj->GetParentPtr(0))
            texte.removeFirst();
        for (const QString& text : texte)
            EXPECT_FALSE(istRoh(text, namen)) << "raw name shown: " << qPrintable(text);

        auto* felder = dlg->findChild<QScrollArea*>(QStringLiteral("Felder"));
        ASSERT_NE(felder, nullptr);
        if (felder->isVisible()) {
            EXPECT_LE(felder->widget()->width(), felder->viewport()->width()) << "the fields need a sideways scroll";
        }
        const QRect fenster = dlg->rect();
        for (QWidget* w : dlg->controls()) {
            if (!w->isVisible())
                continue;
            SCOPED_TRACE(qPrintable(w->objectName()));
            EXPECT_FALSE(beschriftung(dlg, w).trimmed().isEmpty()) << "a control without a caption";
            // Within the dialog sideways; downwards within the dialog or
            // within the scrolled fields.
            const QRect imFenster(w->mapTo(dlg, QPoint(0, 0)), w->size());
            EXPECT_GE(imFenster.left(), fenster.left());
            EXPECT_LE(imFenster.right(), fenster.right());
            if (felder->widget()->isAncestorOf(w)) {
                const QRect inFeldern(w->mapTo(felder->widget(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(felder->widget()->rect().contains(inFeldern)) << "cut off in the fields";
            } else {
                EXPECT_TRUE(fenster.contains(imFenster)) << "cut off by the dialog";
            }
            // Table columns are titled, or numbered from 0 as the command
            // line counts.
            if (auto* tabelle = qobject_cast<QTableView*>(w))
                for (int c = 0; c < tabelle->model()->columnCount(); ++c)
                    if (!tabelle->isColumnHidden(c)) {
                        const QString titel = tabelle->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                        bool zahl = false;
                        const int n = titel.toInt(&zahl);
                        EXPECT_TRUE(!titel.trimmed().isEmpty() && (!zahl || n == c)) << c << ": " << qPrintable(titel);
                    }
        }
        schliesseDialoge();
    }
}

// The share-period dialog adds a period with its button and deletes one that
// begins without a partner change with the button beside it; a period that
// begins with a partner change cannot be deleted.
TEST_F(Fenster, SharePeriodsAreAddedAndDeletedWithTheButtonsOfTheWindow)
{
    auto* anteile = dynamic_cast<Gef0060_*>(objektZu(QStringLiteral("Gef0060")));
    ASSERT_NE(anteile, nullptr);
    zWinDialog* dlg = fahrer.open(anteile);
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    DialogDriver::processEvents();
    // The example: 1 January and 1 July (Dittmer enters), two periods.
    ASSERT_EQ(anteile->anzahlZeitraeume(), 2);
    auto* neu = dlg->findChild<QPushButton*>(QStringLiteral("new"));
    auto* loescheZweiten = dlg->findChild<QPushButton*>(QStringLiteral("del:1"));
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(loescheZweiten, nullptr);
    EXPECT_TRUE(neu->isVisible() && neu->isEnabled());
    EXPECT_TRUE(loescheZweiten->isVisible());
    EXPECT_FALSE(loescheZweiten->isEnabled()) << "the second period begins with an entry";
    EXPECT_FALSE(dlg->findChild<QPushButton*>(QStringLiteral("del:2"))->isVisible()) << "period 3 is not in use";

    // By days, the new period begins two days after the last start: 3 July.
    neu->click();
    ASSERT_EQ(anteile->anzahlZeitraeume(), 3);
    EXPECT_EQ(anteile->gef60_start[2u], zDate(3, 7, 2015));
    auto* loescheDritten = dlg->findChild<QPushButton*>(QStringLiteral("del:2"));
    ASSERT_TRUE(loescheDritten->isVisible());
    ASSERT_TRUE(loescheDritten->isEnabled()) << "a period added by the user begins without a partner change";
    EXPECT_TRUE(dlg->getWidget(104)->isVisible()) << "its start is shown";

    loescheDritten->click();
    EXPECT_EQ(anteile->anzahlZeitraeume(), 2);
    EXPECT_FALSE(loescheDritten->isVisible());
    EXPECT_FALSE(dlg->getWidget(104)->isVisible());
}

// The kind of an agriculture application is a choice of two: both buttons
// are there and the second one is kept.
TEST_F(Fenster, TheAgricultureApplicationOffersBothKinds)
{
    DatenBase* lf = objektZu(QStringLiteral("GefLf01"));
    ASSERT_NE(lf, nullptr);
    ASSERT_NE(fahrer.open(lf), nullptr) << qPrintable(fahrer.lastError());
    ASSERT_NE(fahrer.control(119), nullptr);
    ASSERT_NE(fahrer.control(120), nullptr) << "the second kind has no button";
    ASSERT_TRUE(edit(120, QString()));
    EXPECT_EQ(lf->getVar(QStringLiteral("geflf1_AntragNachArt"))->value().toInt(), 120);
}

// A text pasted into a field of the window with a control character in it
// is refused, as the case file would not take it; tab and line break stay.
TEST_F(Fenster, AFieldRefusesATextWithAControlCharacter)
{
    DatenBase* allg = st.GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), false);
    ASSERT_NE(allg, nullptr);
    ASSERT_NE(fahrer.open(allg), nullptr) << qPrintable(fahrer.lastError());
    const QString vorher = allg->getVar(QStringLiteral("gef1_Name2"))->value().toString();
    EXPECT_FALSE(fahrer.edit(QStringLiteral("gef1_Name2"), QStringLiteral("Holz\x1b[2Jbau")));
    EXPECT_TRUE(fahrer.lastError().contains(QStringLiteral("ein Steuerzeichen (U+001b)"))) << qPrintable(fahrer.lastError());
    EXPECT_EQ(allg->getVar(QStringLiteral("gef1_Name2"))->value().toString(), vorher);
    EXPECT_TRUE(fahrer.edit(QStringLiteral("gef1_Name2"), QStringLiteral("Holz\tbau"))) << qPrintable(fahrer.lastError());
}

// Amounts in the tables and lists of the window show their thousands
// grouped, right-aligned, and every column is as wide as its texts: the
// remunerations table of the example (Berger 24,000.00) and the list of the
// special receipts by partner, whose amounts come from the working copy
// (Berger 12,345.67 entered), open showing every column whole.
TEST_F(Fenster, AmountColumnsShowTheirThousandsAndFitTheirTexts)
{
    DatenBase* tabelle = st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0122_"), false);
    ASSERT_NE(tabelle, nullptr);
    zWinDialog* dlg = fahrer.open(tabelle);
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    DialogDriver::processEvents();
    auto* sicht = qobject_cast<rsTableView*>(dlg->getControl(QStringLiteral("tabellenDaten")));
    ASSERT_NE(sicht, nullptr);
    EXPECT_EQ(sicht->model()->data(sicht->model()->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("24.000,00"));
    EXPECT_EQ(sicht->model()->data(sicht->model()->index(0, 2), Qt::EditRole).toString(), QStringLiteral("24000,00"));
    for (int c = 0; c < sicht->model()->columnCount(); ++c)
        for (int r = 0; r < sicht->model()->rowCount() && !sicht->isColumnHidden(c); ++r) {
            const QString text = sicht->model()->data(sicht->model()->index(r, c), Qt::DisplayRole).toString();
            EXPECT_GT(sicht->columnWidth(c), sicht->fontMetrics().horizontalAdvance(text)) << r << "," << c;
        }
    schliesseDialoge();

    DatenBase* posten = st.GetDB(QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\Gef0024_[0]"), true);
    ASSERT_NE(posten, nullptr);
    posten->initForNaviTree(); // its owner hands out its variant, as `add` has it
    ASSERT_EQ(posten->GetVariante(), 40033);
    dlg = fahrer.open(posten);
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    ASSERT_TRUE(fahrer.selectRow(QStringLiteral("ListBox1"), 0));
    ASSERT_TRUE(edit(100, QStringLiteral("12345,67")));
    DialogDriver::processEvents();
    dlg->fitToContents();
    auto* liste = qobject_cast<rsListBox*>(dlg->getControl(QStringLiteral("ListBox1")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->rowText(0).section(QLatin1Char('\t'), 2), QStringLiteral("12.345,67"));
    EXPECT_EQ(liste->topLevelItem(0)->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0) << "a column of the list is cut";
    schliesseDialoge();

    // A list of entries with a long text: the pensions, one with a long
    // legal ground and 12,345.00 a year.
    DatenBase* renten = st.GetDB(QStringLiteral("Gef_[M]\\GefSa04_"), true);
    ASSERT_NE(renten, nullptr);
    ASSERT_NE(renten->GetListBoxArray(), nullptr);
    DatenBase* eintrag = renten->GetListBoxArray()->appendNew();
    ASSERT_NE(eintrag, nullptr);
    eintrag->getVar(QStringLiteral("gefsa4a_Art"))->value().SetValue(DatenTyp::ofInt(2));
    eintrag->getVar(QStringLiteral("gefsa4a_ArtString"))->value().SetValue(DatenTyp::ofString(QStringLiteral("Dauernde Last")));
    eintrag->getVar(QStringLiteral("gefsa4a_Rechtsgrund"))
        ->value()
        .SetValue(DatenTyp::ofString(QStringLiteral("Vermögensübergabe gegen Versorgungsleistungen")));
    eintrag->getVar(QStringLiteral("gefsa4a_Zahlungen"))->value().SetValue(DatenTyp::ofEuro(EuroType::fromUnits(1234500000000LL)));
    eintrag->Rechnung();
    dlg = fahrer.open(renten);
    ASSERT_NE(dlg, nullptr) << qPrintable(fahrer.lastError());
    DialogDriver::processEvents();
    liste = qobject_cast<rsListBox*>(dlg->getControl(QStringLiteral("ListBox1")));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->rowText(0).section(QLatin1Char('\t'), 2), QStringLiteral("12.345,00"));
    EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0) << "a column of the list is cut";
}

// Every registered class, in every place the bundled example cases and the
// children their dialogs' buttons make give it (and standing alone where no
// place does), labels its dialog so that a person tells its parts apart:
// within one dialog no two link buttons share a label, no two fields share
// one unless they stand under different group headings, and no label is a
// raw variable name.
TEST(Beschriftungen, EveryClassTellsItsFieldsAndButtonsApart)
{
    ASSERT_TRUE(ensureWidgetApp());
    MessageAnswers::reset();
    MessageAnswers::setMode(MessageAnswers::Scripted);
    DialogHost::setRecalculation([]() {});
    Steuer* vorher = Steuer::current();
    QSet<QString> gesehen; // class and kind whose dialog was checked
    QStringList fehler;
    DialogDriver fahrer;

    const auto pruefe = [&](DatenBase* obj, const QString& ort) {
        const QString schluessel = VariablenTexte::klasseVon(obj);
        if (gesehen.contains(schluessel))
            return;
        gesehen.insert(schluessel);
        zWinDialog* dlg = fahrer.open(obj);
        if (!dlg) {
            fehler << ort + QStringLiteral(": the dialog does not open: ") + fahrer.lastError();
            return;
        }
        DialogDriver::processEvents();
        const QSet<QString> namen = roheNamen(dlg);
        QMap<QString, QString> knoepfe;               // label -> control
        QMap<QPair<QString, QString>, QString> felder; // (group, label) -> control
        for (QWidget* w : dlg->shownControls()) {
            rsCtrlInterface* ci = rsControlInterface(w);
            const bool liste = qobject_cast<rsListBox*>(w) != nullptr;
            if (!ci && !liste)
                continue; // the list's commands
            const QString label = dlg->captionOf(w).trimmed();
            const QString was = ort + QStringLiteral(" ") + w->objectName();
            if (label.isEmpty() && !liste) {
                fehler << was + QStringLiteral(": no label");
                continue;
            }
            if (istRoh(label, namen) || label == QLatin1String("Ptr"))
                fehler << was + QStringLiteral(": a raw name as its label: ") + label;
            if (qobject_cast<rsLinkButton*>(w)) {
                if (knoepfe.contains(label))
                    fehler << was + QStringLiteral(": the label of ") + knoepfe.value(label) + QStringLiteral(": ") +
                                  label;
                knoepfe.insert(label, w->objectName());
            } else if (!label.isEmpty()) {
                const QPair<QString, QString> k(dlg->groupOf(w), label);
                if (felder.contains(k))
                    fehler << was + QStringLiteral(": the label of ") + felder.value(k) + QStringLiteral(" in „") +
                                  k.first + QStringLiteral("“: ") + label;
                felder.insert(k, w->objectName());
            }
        }
        fahrer.closeAll();
        DialogDriver::processEvents();
    };

    const QString beispiele = QStringLiteral(GEF_TEST_DATA_DIR "/../../examples/");
    for (const QString& datei : QDir(beispiele).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(qPrintable(datei));
        Steuer st;
        Steuer::setCurrent(&st);
        QString fehlertext;
        ASSERT_TRUE(CaseStore::load(&st, beispiele + datei, &fehlertext)) << qPrintable(fehlertext);
        // Agriculture's item amounts, which the node lays once there are
        // amounts, added as `add` adds them.
        for (const char* pfad : {"Gef_[M]\\Gef0040_[1](600)\\Gef0024_[0]", "Gef_[M]\\Gef0040_[1](600)\\Gef0024_[1]"})
            ASSERT_NE(st.GetDB(QString::fromLatin1(pfad), true), nullptr) << pfad;
        // Every object of the case and every child its owner offers (by a
        // button or in the navigation), as a person opens them one after the
        // other; the children of one owner are told apart by their labels,
        // which title their dialogs.
        QList<QPointer<DatenBase>> offen{st.moduleRoot(QStringLiteral("Gef_"), false)};
        for (int i = 0; i < offen.size() && i < 3000; ++i) {
            DatenBase* obj = offen.at(i);
            if (!obj || !HostRegistry::isDataClass(obj->className()))
                continue; // the host's modules label their own
            QMap<QString, QString> kinder; // label -> link
            for (Variable* v : obj->getVars()) {
                // A child the owner holds is shown in the navigation; one
                // it offers by a button or a navigation entry is made there.
                if (v->value().typeCode() != DatenTyp::Link || !v->value().linkSlot()
                    || (!*v->value().linkSlot() && (v->ControlId() == 0 || !obj->bietetKindAn(v->name()))))
                    continue;
                const QString klasse = VariablenTexte::klasseVon(obj);
                const QString label = VariablenTexte::label(klasse, v->name());
                const QString was = obj->GetPath(0) + QStringLiteral(" ") + v->name();
                if (!VariablenTexte::hatLabel(klasse, v->name()))
                    fehler << was + QStringLiteral(": a link without a label");
                else if (kinder.contains(label))
                    fehler << was + QStringLiteral(": the label of ") + kinder.value(label) + QStringLiteral(": ") +
                                  label;
                kinder.insert(label, v->name());
                if (DatenBase* kind = DialogHost::linkedChild(obj, v))
                    offen.append(kind);
            }
            for (DatenBase* kind : obj->childObjects())
                if (!offen.contains(QPointer<DatenBase>(kind)))
                    offen.append(kind);
            pruefe(obj, obj->GetPath(0));
        }
        CaseStore::recalculate(&st);
        Steuer::setCurrent(vorher);
    }
    // The classes no place holds, standing alone.
    std::vector<std::unique_ptr<DatenBase>> allein;
    Steuer st;
    Steuer::setCurrent(&st);
    st.moduleRoot(QStringLiteral("Gef_"), true);
    for (const QString& klasse : HostRegistry::dataClasses()) {
        bool da = false;
        for (const QString& s : gesehen)
            da = da || s.section(QLatin1Char('/'), 0, 0) == klasse;
        if (da)
            continue;
        DatenBase* slot = nullptr;
        rs_callDatenBaseBuildProc(klasse, nullptr, &slot, 0, 3, false);
        if (!slot)
            continue;
        allein.emplace_back(slot);
        pruefe(slot, klasse);
    }
    fahrer.closeAll();
    DialogDriver::processEvents();
    allein.clear();
    Steuer::setCurrent(vorher);
    DialogHost::setRecalculation(nullptr);
    MessageAnswers::reset();
    EXPECT_GE(gesehen.size(), HostRegistry::dataClasses().size()) << "a class was not checked";
    // The kinds whose texts differ from their class's were checked too.
    for (const char* art : {"Gef0024_/LF", "Gef0124_/VV", "Gef0125_/VV", "Gef0190_/VV"})
        EXPECT_TRUE(gesehen.contains(QLatin1String(art))) << art;
    EXPECT_TRUE(fehler.isEmpty()) << qPrintable(fehler.join(QLatin1Char('\n')));
}

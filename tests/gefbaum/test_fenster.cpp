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

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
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

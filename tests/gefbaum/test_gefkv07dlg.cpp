// The dialog of the withholding taxes by country, headless: the state column
// is edited with a choice list of the host's states; a chosen state and a
// typed state of the list reach the cell, a name the list does not hold is
// refused with a message, in the window as on the command line.

#include "dialoghilfe.h"
#include "dlg_controls.h"
#include "dlg_table.h"
#include "gefkv03.h"
#include "gefkv07.h"
#include "gefkvDlg.h"
#include "lookup.h"
#include "steuerfall.h"
#include "testhilfe.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuellensteuerDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        fall = std::make_unique<Steuerfall>();
        auto* liste = dynamic_cast<GefKv03_*>(fall->wurzel->GetDB(QStringLiteral("GefKv03_"), true));
        ASSERT_NE(liste, nullptr);
        liste->Creat();
        DatenBase* quelle = liste->GefKv03a_Arr->appendNew();
        daten = dynamic_cast<GefKv07_*>(quelle->GetDB(QStringLiteral("GefKv14_\\GefKv07_"), true));
        ASSERT_NE(daten, nullptr);
        ASSERT_NE(dynamic_cast<GefKv07*>(fahrer.open(daten)), nullptr) << qPrintable(fahrer.lastError());
        tabelle = qobject_cast<rsTableView*>(fahrer.control(QStringLiteral("gefkv7_TableData")));
        ASSERT_NE(tabelle, nullptr);
    }
    void TearDown() override
    {
        schliesseDialoge();
        fall.reset();
        DialogTest::TearDown();
    }
    /// Edits cell (row, 0) through the view's delegate as the window does:
    /// `waehle` picks that entry of the list, else `text` is typed.
    QString bearbeite(int row, const QString& text, bool waehle)
    {
        const QModelIndex index = tabelle->tableModel()->index(row, 0);
        QAbstractItemDelegate* delegat = tabelle->itemDelegate();
        std::unique_ptr<QWidget> editor(delegat->createEditor(tabelle->viewport(), QStyleOptionViewItem(), index));
        auto* auswahl = qobject_cast<rsComboBox*>(editor.get());
        EXPECT_NE(auswahl, nullptr);
        if (!auswahl)
            return QString();
        EXPECT_EQ(auswahl->count(), rsStaatInfoList::GetStaatenListe(1).size());
        EXPECT_TRUE(auswahl->isEditable());
        delegat->setEditorData(auswahl, index);
        if (waehle) {
            const int i = auswahl->findText(text);
            EXPECT_GE(i, 0) << qPrintable(text);
            auswahl->setCurrentIndex(i);
        } else {
            auswahl->setEditText(text);
        }
        delegat->setModelData(auswahl, tabelle->model(), index);
        return daten->gefkv7_TableData.data(row, 0).toString();
    }

    std::unique_ptr<Steuerfall> fall;
    GefKv07_* daten = nullptr;
    rsTableView* tabelle = nullptr;
};

} // namespace

TEST_F(QuellensteuerDialog, TheStateColumnOffersTheHostsStates)
{
    const rsStringList staaten = rsStaatInfoList::GetStaatenListe(1);
    ASSERT_TRUE(staaten.contains(QStringLiteral("Italien")));
    auto* auswahl = qobject_cast<rsComboBox*>(tabelle->itemPrototypeEditorForColumn(0));
    ASSERT_NE(auswahl, nullptr);
    EXPECT_EQ(auswahl->count(), staaten.size());
    EXPECT_GE(auswahl->findText(QStringLiteral("Italien")), 0);
    // The text and the amount column keep their plain edits.
    EXPECT_NE(qobject_cast<rsEdit*>(tabelle->itemPrototypeEditorForColumn(1)), nullptr);
    EXPECT_NE(qobject_cast<rsEdit*>(tabelle->itemPrototypeEditorForColumn(2)), nullptr);
    EXPECT_EQ(tabelle->choicePrototype(1), nullptr);
}

TEST_F(QuellensteuerDialog, AChosenStateAndATypedNameReachTheCell)
{
    EXPECT_EQ(bearbeite(0, QStringLiteral("Italien"), true), QStringLiteral("Italien"));
    EXPECT_EQ(bearbeite(0, QStringLiteral("Frankreich"), false), QStringLiteral("Frankreich"));
    // A name the list does not hold is refused with a message; the cell
    // keeps its state, which the editor shows when it opens again.
    MessageAnswers::clearTranscript();
    EXPECT_EQ(bearbeite(0, QStringLiteral("Atlantis"), false), QStringLiteral("Frankreich"));
    ASSERT_EQ(texte().size(), 1);
    EXPECT_TRUE(texte().first().contains(QStringLiteral("„Atlantis“ steht nicht in der Liste"))) << qPrintable(texte().first());
    const QModelIndex index = tabelle->tableModel()->index(0, 0);
    std::unique_ptr<QWidget> editor(
        tabelle->itemDelegate()->createEditor(tabelle->viewport(), QStyleOptionViewItem(), index));
    tabelle->itemDelegate()->setEditorData(editor.get(), index);
    EXPECT_EQ(qobject_cast<rsComboBox*>(editor.get())->currentText(), QStringLiteral("Frankreich"));
    // The other columns are still edited as text.
    std::unique_ptr<QWidget> text(tabelle->itemDelegate()->createEditor(tabelle->viewport(), QStyleOptionViewItem(),
                                                                         tabelle->tableModel()->index(0, 1)));
    EXPECT_NE(qobject_cast<rsEdit*>(text.get()), nullptr);
}

TEST_F(QuellensteuerDialog, TheCommandLinesCellEditTakesTheListsStatesOnly)
{
    EXPECT_FALSE(fahrer.editCell(QStringLiteral("gefkv7_TableData"), 0, 0, QStringLiteral("Nirgendland")));
    EXPECT_TRUE(fahrer.lastError().contains(QStringLiteral("die Spalte nimmt nur deren Einträge")))
        << qPrintable(fahrer.lastError());
    EXPECT_TRUE(daten->gefkv7_TableData.data(0, 0).toString().isEmpty());
    EXPECT_TRUE(fahrer.editCell(QStringLiteral("gefkv7_TableData"), 0, 0, QStringLiteral("Belgien")))
        << qPrintable(fahrer.lastError());
    EXPECT_TRUE(fahrer.editCell(QStringLiteral("gefkv7_TableData"), 0, 2, QStringLiteral("12,50")))
        << qPrintable(fahrer.lastError());
    EXPECT_EQ(daten->gefkv7_TableData.data(0, 0).toString(), QStringLiteral("Belgien"));
    // 12,50 typed in the amount column is 12.50 euro.
    EXPECT_EQ(daten->gefkv7_TableData.getSum(2), eur("12.50"));
}

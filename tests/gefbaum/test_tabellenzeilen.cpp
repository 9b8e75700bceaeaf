// Tables whose rows the user enters, in their dialogs (headless): the table
// view appends and removes rows, a cell of the row after the last begins
// one, and what a removal leaves is what the sums and the saved case hold.

#include "dialoghilfe.h"
#include "dlg_table.h"
#include "gef0005.h"
#include "gefkv03.h"
#include "gefkv07.h"
#include "steuer.h"
#include "steuerfall.h"
#include "store.h"
#include "tabliste.h"
#include "testhilfe.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Tabellenzeilen : public DialogTest {
protected:
    rsTableView* oeffne(DatenBase* obj, const char* tabelle)
    {
        if (!fahrer.open(obj)) {
            ADD_FAILURE() << qPrintable(fahrer.lastError());
            return nullptr;
        }
        return qobject_cast<rsTableView*>(fahrer.control(QLatin1String(tabelle)));
    }
    /// Triggers the view's action of that text, as its context menu does.
    static bool waehle(rsTableView* t, const char* text)
    {
        for (QAction* a : t->actions())
            if (a->text() == QString::fromUtf8(text) && a->isEnabled()) {
                a->trigger();
                return true;
            }
        return false;
    }
    bool zelle(const char* tabelle, int row, int col, const char* text)
    {
        return fahrer.editCell(QLatin1String(tabelle), row, col, QString::fromUtf8(text));
    }
};

/// The amounts of column `col` of a table, one a row.
QStringList spalte(const TabListe& t, int col)
{
    QStringList s;
    for (int r = 0; r < t.getNumRows(); ++r)
        s << t.data(r, col).toString();
    return s;
}

} // namespace

// Three tax certificates, the second removed through the view: the first and
// the third stay with their texts, the sums follow them and the saved case
// holds them. KapESt 100.00 + 50.00 + 25.00 = 175.00; without the second
// 125.00, and with the further 10.00 creditable 135.00.
TEST_F(Tabellenzeilen, RemovingACertificateKeepsTheOthersInTheSumsAndTheSavedCase)
{
    Steuerfall fall;
    auto* g5 = dynamic_cast<Gef0005_*>(fall.st.GetDB(QStringLiteral("Gef_[M]\\Gef0005_"), true));
    ASSERT_NE(g5, nullptr);
    rsTableView* t = oeffne(g5, "gef5_tabellenDaten");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(edit(101, QStringLiteral("10,00")));
    for (const auto& z : {std::make_tuple(0, 0, "100,00"), std::make_tuple(0, 4, "Bank A"),
                          std::make_tuple(1, 0, "50,00"), std::make_tuple(1, 4, "Bank B"),
                          std::make_tuple(2, 0, "25,00"), std::make_tuple(2, 4, "Bank C")})
        ASSERT_TRUE(zelle("gef5_tabellenDaten", std::get<0>(z), std::get<1>(z), std::get<2>(z)))
            << qPrintable(fahrer.lastError());
    ASSERT_EQ(g5->gef5_tabellenDaten.getNumRows(), 3);
    EXPECT_EQ(g5->gef5_Kapitalertragsteuer, eur("175.00"));

    t->setCurrentIndex(t->tableModel()->index(1, 0));
    ASSERT_TRUE(waehle(t, "Zeile löschen"));
    EXPECT_EQ(spalte(g5->gef5_tabellenDaten, 4), QStringList({"Bank A", "Bank C"}));
    EXPECT_EQ(g5->gef5_Kapitalertragsteuer, eur("125.00"));
    EXPECT_EQ(g5->gef5_anrechenbar[1], eur("135.00"));
    EXPECT_EQ(t->model()->rowCount(), 2);

    // A text that is no amount in the row after the last begins no row; the
    // view's action appends a blank one.
    EXPECT_FALSE(zelle("gef5_tabellenDaten", 2, 0, "zwölf"));
    EXPECT_EQ(g5->gef5_tabellenDaten.getNumRows(), 2);
    ASSERT_TRUE(waehle(t, "Zeile anfügen"));
    EXPECT_EQ(g5->gef5_tabellenDaten.getNumRows(), 3);
    EXPECT_EQ(t->currentIndex().row(), 2);
    EXPECT_EQ(t->model()->rowCount(), 3);
    ASSERT_TRUE(fahrer.click(900)) << qPrintable(fahrer.lastError());

    Steuer wieder;
    Steuer::setCurrent(&wieder);
    QString fehler;
    const bool geladen = CaseStore::loadBytes(&wieder, CaseStore::serialize(&fall.st), QStringLiteral("fall.json"),
                                              &fehler);
    Steuer::setCurrent(&fall.st);
    ASSERT_TRUE(geladen) << qPrintable(fehler);
    auto* neu = dynamic_cast<Gef0005_*>(wieder.GetDB(QStringLiteral("Gef_[M]\\Gef0005_")));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(spalte(neu->gef5_tabellenDaten, 4), QStringList({"Bank A", "Bank C", ""}));
    EXPECT_EQ(spalte(neu->gef5_tabellenDaten, 0), QStringList({"100.00", "25.00", "0.00"}));
    EXPECT_EQ(neu->gef5_anrechenbar[1], eur("135.00"));
}

// The only state removed: the table keeps one blank row, as a new one has,
// and the ZIV sum is 0. A table whose rows the program lays (one a partner)
// offers neither action and takes no row after its last.
TEST_F(Tabellenzeilen, TheOnlyRowIsBlankedAndProgramRowsStayAsTheyAre)
{
    Steuerfall fall;
    auto* liste = dynamic_cast<GefKv03_*>(fall.wurzel->GetDB(QStringLiteral("GefKv03_"), true));
    ASSERT_NE(liste, nullptr);
    liste->Creat();
    DatenBase* quelle = liste->GefKv03a_Arr->appendNew();
    auto* kv07 = dynamic_cast<GefKv07_*>(quelle->GetDB(QStringLiteral("GefKv14_\\GefKv07_"), true));
    ASSERT_NE(kv07, nullptr);
    rsTableView* t = oeffne(kv07, "gefkv7_TableData");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(zelle("gefkv7_TableData", 0, 0, "Österreich"));
    ASSERT_TRUE(zelle("gefkv7_TableData", 0, 2, "35,00"));
    t->setCurrentIndex(t->tableModel()->index(0, 2));
    ASSERT_TRUE(waehle(t, "Zeile löschen"));
    ASSERT_EQ(kv07->gefkv7_TableData.getNumRows(), 1);
    EXPECT_EQ(kv07->gefkv7_TableData.data(0, 0).toString(), QString());
    EXPECT_TRUE(kv07->gefkv7_TableData.getSum(2).isZero());
    schliesseDialoge();

    TabListeSum partner(QStringLiteral("Se"), 2);
    rsTableView v(nullptr, &partner);
    EXPECT_NE(v.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_FALSE(waehle(&v, "Zeile anfügen"));
    EXPECT_FALSE(v.removeRow(0));
    QString fehler;
    EXPECT_FALSE(v.setCellText(2, 1, QStringLiteral("1,00"), &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Zelle (2, 1) gibt es in dieser Tabelle nicht."));
    EXPECT_EQ(partner.getNumRows(), 2);
}

// The income selection tree (order, one node per code, nesting by depth),
// the item sort and the sort of line-number lists.

#include "testhilfe.h"
#include "widgetapp.h"

#include "dlg_controls.h"
#include "einkbase.h"
#include "einkfkt.h"
#include "gefbaum.h"
#include "logging.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// An income form with fixed items (each 1.00, caption "c<code>").
class Baumform : public CEinkunftBasis {
public:
    explicit Baumform(QVector<unsigned> c) : CEinkunftBasis(4, 7, 1, 1), m_codes(std::move(c))
    {
        setClassName(QStringLiteral("TestBaumform_"));
    }
    ~Baumform() override
    {
        KillChilds();
        Kill();
    }
    void updateEinkuenfte() override
    {
        qDeleteAll(*einkuenfte);
        einkuenfte->clear();
        for (unsigned c : m_codes)
            addEinkunft(c, eur("1.00"), QStringLiteral("c%1").arg(c), int(c % 7));
    }
    QVector<unsigned> m_codes;
};

/// The tree as text: "code(child code(...) ...)".
QString baum(const QTreeWidgetItem* k)
{
    QString s = k->text(0).mid(1);
    if (k->childCount()) {
        QStringList kinder;
        for (int i = 0; i < k->childCount(); ++i)
            kinder << baum(k->child(i));
        s += QLatin1Char('(') + kinder.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return s;
}

} // namespace

TEST(Zahlenliste, SortsTheLineNumbers)
{
    const struct {
        const char* ein;
        const char* aus;
    } zeilen[] = {
        {"12, 6, 20, ", "6, 12, 20"},
        {"5, , 6", "0, 5, 6"},
        {"4, 10, 4, ", "4, 4, 10"},
        {"7", "7"},
        {"", ""},
    };
    for (const auto& z : zeilen) {
        QString s = QString::fromLatin1(z.ein);
        sortiereZahlenListe(s);
        EXPECT_EQ(s, QString::fromLatin1(z.aus)) << z.ein;
    }
}

TEST(Einkunftsbaum, DepthOfACode)
{
    EXPECT_EQ(ermittleEbene(500000000u), 1);
    EXPECT_EQ(ermittleEbene(505000000u), 2);
    EXPECT_EQ(ermittleEbene(1155150000u), 3);
    EXPECT_EQ(ermittleEbene(480150100u), 4);
    EXPECT_EQ(ermittleEbene(480150101u), 5);
}

TEST(Einkunftsbaum, SortOrdersByCodeAndDropsEmptyEntries)
{
    std::vector<std::unique_ptr<Einkunft>> halter;
    QVector<Einkunft*> l;
    for (unsigned id : {480000000u, 400000000u, 406000000u, 0u, 405000000u, 480150000u}) {
        if (!id) {
            l << nullptr;
            continue;
        }
        halter.emplace_back(new Einkunft(id, EuroType(), QString(), 0));
        l << halter.back().get();
    }
    EXPECT_EQ(sortiereEinkuenfte(&l, vergleicheKennziffer), 5);
    QVector<unsigned> ids;
    for (const Einkunft* e : l)
        ids << e->id;
    EXPECT_EQ(ids, (QVector<unsigned>{400000000, 405000000, 406000000, 480000000, 480150000}));
    // Two items: out of order they change places, and so do two items of
    // the same code.
    Einkunft gleich1(405000000, eur("1.00"), QString(), 0);
    Einkunft gleich2(405000000, eur("2.00"), QString(), 0);
    QVector<Einkunft*> zwei{halter[0].get(), halter[1].get()};
    EXPECT_EQ(sortiereEinkuenfte(&zwei, vergleicheKennziffer), 2);
    EXPECT_EQ(zwei, (QVector<Einkunft*>{halter[1].get(), halter[0].get()}));
    QVector<Einkunft*> gleiche{&gleich1, &gleich2};
    EXPECT_EQ(sortiereEinkuenfte(&gleiche, vergleicheKennziffer), 2);
    EXPECT_EQ(gleiche, (QVector<Einkunft*>{&gleich2, &gleich1}));
    // An empty entry before the first item out of order, or beside a single
    // item, is never compared.
    Einkunft* e400 = halter[1].get();
    Einkunft* e405 = halter[3].get();
    Einkunft* e406 = halter[2].get();
    QVector<Einkunft*> mitLuecke{e400, e406, nullptr, e405};
    EXPECT_EQ(sortiereEinkuenfte(&mitLuecke, vergleicheKennziffer), 3);
    EXPECT_EQ(mitLuecke, (QVector<Einkunft*>{e400, e405, e406}));
    QVector<Einkunft*> geordnet{e400, nullptr, e405};
    EXPECT_EQ(sortiereEinkuenfte(&geordnet, vergleicheKennziffer), 3) << "in order: left as it is";
    QVector<Einkunft*> paar{nullptr, e400};
    EXPECT_EQ(sortiereEinkuenfte(&paar, vergleicheKennziffer), 2);
    EXPECT_EQ(paar.last(), e400);
}

TEST(Einkunftsbaum, NestedByDepthOneNodePerCode)
{
    ASSERT_TRUE(ensureWidgetApp());
    AssertCapture capture;
    Gef_ wurzel(4, 7, 1, 1);
    auto* ge = new Baumform({480150000, 406000000, 400000000});
    ge->SetConnectionWithClear(&wurzel, &wurzel.Gef0040_Ptr[0], 0, 3);
    // The same code twice; 407010000 lacks its depth-2 heading and hangs
    // under the last depth-2 node made before it; 101010000 comes before any
    // depth-2 node and is not shown.
    auto* vv = new Baumform({405000000, 480000000, 406000000, 100000000, 101010000, 407010000});
    vv->SetConnectionWithClear(&wurzel, &wurzel.Gef0019_Ptr, 0, 3);
    ge->updateEinkuenfte();
    vv->updateEinkuenfte();
    rsTreeComboBox box;
    EXPECT_EQ(fuelleEinkunftBaum(&box, &wurzel), 0);
    rsTreeWidget* t = box.getTreeView();
    ASSERT_EQ(t->topLevelItemCount(), 2);
    EXPECT_EQ(baum(t->topLevelItem(0)), QStringLiteral("100000000"));
    EXPECT_EQ(baum(t->topLevelItem(1)), QStringLiteral("400000000(405000000 406000000(407010000) 480000000(480150000))"));
    EXPECT_TRUE(t->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(t->topLevelItem(1)->child(2)->isExpanded());
    auto* knoten = dynamic_cast<EinkListViewItem*>(t->topLevelItem(1)->child(1));
    ASSERT_NE(knoten, nullptr);
    EXPECT_EQ(knoten->getId(), 406000000u);
    EXPECT_EQ(knoten->betrag, eur("1.00"));
    EXPECT_EQ(knoten->data(2, Qt::UserRole).toInt(), int(406000000u % 7));
    // The root keeps its items sorted.
    unsigned vorher = 0;
    for (const Einkunft* e : *wurzel.getEinkuenfte()) {
        EXPECT_LE(vorher, e->id);
        vorher = e->id;
    }
}

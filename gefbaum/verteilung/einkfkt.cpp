/*
 * Moves, sorts and displays lists of income item pointers, and derives the depth of an item from
 * its code alone. Filling the tree joins most of it: the root's items are sorted by code, reduced
 * to one per code and hung under the node last created one level higher, which works because
 * ascending codes put a heading before its sub-items. The list functions only rearrange pointers
 * and neither copy nor delete an item, so ownership stays with the list that ends up holding it.
 */
#include "einkfkt.h"

#include "einkbase.h"

// Passing the same list twice must do nothing: the append would double the pointers and the clear
// would then lose them all. Clearing `quelle` hands the items over, so that only one list owns
// them.
int haengeAn(QVector<Einkunft*>* ziel, QVector<Einkunft*>* quelle)
{
    if (!quelle || quelle->isEmpty() || !ziel || ziel == quelle)
        return 0;
    const int n = quelle->size();
    *ziel += *quelle;
    quelle->clear();
    return n;
}

// Cuts off the kind and tests ever shorter remainders. For 401020000 the remainder is 1020000; it
// is no multiple of 1000000 but one of 10000, so the depth is 3. The tests must run from the
// coarsest level to the finest, since a multiple of 1000000 also passes the later ones.
int ermittleEbene(const unsigned& id)
{
    const unsigned r = id % 100000000u;
    if (r == 0)
        return 1;
    if (r % 1000000u == 0)
        return 2;
    if (r % 10000u == 0)
        return 3;
    if (r % 100u == 0)
        return 4;
    return 5;
}

// ---- the income selection tree and the sorting helpers

#include "gefbaum.h"
#include "logging.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

EinkListViewItem::EinkListViewItem(rsTreeWidgetItem* eltern, QString text, unsigned id, EuroType b, int f)
    : rsTreeWidgetItem(eltern, id, text)
{
    setzeWerte(b, f);
}

EinkListViewItem::EinkListViewItem(rsTreeWidget* baum, QString text, unsigned id, EuroType b, int f)
    : rsTreeWidgetItem(baum, id, text)
{
    setzeWerte(b, f);
}

void EinkListViewItem::setzeWerte(const EuroType& b, int f)
{
    betrag = b;
    flag = f;
    rsTreeWidgetItem::setData(1, betrag);
    rsTreeWidgetItem::setData(2, Qt::UserRole, QVariant(flag));
}

// The unsigned difference wraps and is read as signed: 100000000 against 200000000 gives
// -100000000, hence -1. The order holds only while two codes lie less than 2^31 apart.
int vergleicheKennziffer(const Einkunft* a, const Einkunft* b, void*)
{
    const auto d = static_cast<std::int32_t>(a->id - b->id);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// Not stable: items that compare equal may change their order, so callers must not rely on which
// of them comes first.
int sortiereEinkuenfte(QVector<Einkunft*>* liste, EinkunftVergleich cmp, void* kontext)
{
    if (!liste)
        return 0;
    const int n = liste->size();
    if (n <= 1)
        return n;
    // Empty entries are never compared: the comparison reads the items.
    if (n == 2) {
        // Equal items change places as well.
        if (liste->first() && liste->last() && cmp(liste->first(), liste->last(), kontext) >= 0)
            std::swap((*liste)[0], (*liste)[1]);
        return 2;
    }
    // Looks for the first item smaller than its predecessor. For codes 5, 7, 6, 8 that is 6, which
    // splits the rest into 5 and 7, 8. Without such an item the list is already in order and stays
    // untouched, empty entries included.
    int pivotPos = -1;
    const Einkunft* vorher = nullptr;
    for (int i = 0; i < n; ++i) {
        const Einkunft* x = liste->at(i);
        if (!x)
            continue;
        if (vorher && cmp(vorher, x, kontext) > 0) {
            pivotPos = i;
            break;
        }
        vorher = x;
    }
    if (pivotPos < 0)
        return n;
    Einkunft* const pivot = liste->at(pivotPos);
    // The pivot goes into neither part, so both are shorter than the list and the recursion ends.
    // Items equal to the pivot go to the upper part.
    QVector<Einkunft*> unten, oben;
    for (int i = 0; i < n; ++i) {
        Einkunft* x = liste->at(i);
        if (!x || i == pivotPos)
            continue;
        (cmp(x, pivot, kontext) < 0 ? unten : oben).append(x);
    }
    if (unten.size() > 1)
        sortiereEinkuenfte(&unten, cmp, kontext);
    if (oben.size() > 1)
        sortiereEinkuenfte(&oben, cmp, kontext);
    liste->clear();
    *liste += unten;
    liste->append(pivot);
    *liste += oben;
    return liste->size();
}

int fuelleEinkunftBaum(rsTreeComboBox* baum, Gef_* wurzel)
{
    if (!baum || !wurzel)
        return 0;
    rsTreeWidget* ansicht = baum->getTreeView();
    ansicht->clear();
    wurzel->setUpdateAlleEinkuenfte();
    QVector<Einkunft*>* alle = wurzel->getEinkuenfte();
    if (!alle || alle->isEmpty())
        return 0;
    sortiereEinkuenfte(alle, vergleicheKennziffer, nullptr);

    // One node per code: the first item of equal codes in the sorted order.
    QVector<const Einkunft*> verschieden;
    for (const Einkunft* e : *alle) {
        if (!e)
            break;
        if (verschieden.isEmpty() || verschieden.last()->id != e->id)
            verschieden.append(e);
    }

    constexpr int kTiefen = 5;
    // Last node created at each depth, indexed from 1; slot 0 stays unused.
    rsTreeWidgetItem* zuletzt[kTiefen + 1] = {};
    // Nodes whose heading is missing have no parent and are not shown; they
    // are freed with the fill.
    std::vector<std::unique_ptr<EinkListViewItem>> verwaist;
    for (const Einkunft* e : verschieden) {
        unsigned id = 0;
        EuroType betrag;
        QString text;
        e->hole(id, betrag, text);
        const int tiefe = ermittleEbene(id);
        if (tiefe > kTiefen) {
            rs_logAssert("gefbaum/einkfkt", 105, "%s", "deep<MAXARRAY");
            continue;
        }
        EinkListViewItem* knoten = nullptr;
        if (tiefe == 1) {
            knoten = new EinkListViewItem(ansicht, text, id, betrag, e->flag);
        } else if (zuletzt[tiefe - 1]) {
            knoten = new EinkListViewItem(zuletzt[tiefe - 1], text, id, betrag, e->flag);
        } else {
            // The cast picks the constructor taking a parent item; a bare nullptr would fit both
            // constructors.
            knoten = new EinkListViewItem(static_cast<rsTreeWidgetItem*>(nullptr), text, id, betrag, e->flag);
            verwaist.emplace_back(knoten);
        }
        zuletzt[tiefe] = knoten;
        knoten->setExpanded(true);
    }
    ansicht->resizeColumnToContents(0);
    return 0;
}

void sortiereZahlenListe(QString& zeilen)
{
    if (zeilen.isEmpty())
        return;
    const QString trenner = QStringLiteral(", ");
    // A trailing separator would leave an empty last part, which would read as 0 and sort in as an
    // extra number.
    if (zeilen.endsWith(trenner))
        zeilen.chop(trenner.size());
    std::vector<int> zahlen;
    for (const QString& teil : zeilen.split(QLatin1Char(',')))
        zahlen.push_back(teil.trimmed().toInt()); // empty or non-numeric: 0
    std::stable_sort(zahlen.begin(), zahlen.end());
    QString neu;
    for (int z : zahlen)
        neu += QStringLiteral("%1, ").arg(z);
    neu.chop(trenner.size());
    zeilen = neu;
}

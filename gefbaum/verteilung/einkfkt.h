#pragma once
// Helpers on income codes and on vectors of income items.

#include <QVector>

class Einkunft;

/// Moves every item of `quelle`, from its front, to the end of `ziel`,
/// leaving `quelle` empty. Returns the number moved; 0 when `quelle` is null
/// or empty (or there is no `ziel` to take the items).
int haengeAn(QVector<Einkunft*>* ziel, QVector<Einkunft*>* quelle);

/// Depth of an income code: 1 when its four levels are all zero (the kind's
/// total or heading), otherwise 1 plus the position of its last non-zero
/// level (2 to 5).
int ermittleEbene(const unsigned& id);

// ---- the income selection tree and the sorting helpers

#include "dlg_controls.h"
#include "euro.h"

#include <QString>

class Gef_;

/// One node of the income selection tree: the caption in column 0, the
/// amount in column 1, the item's flag word in column 2 (user role); the
/// node's id is the item's code.
class EinkListViewItem : public rsTreeWidgetItem {
public:
    EinkListViewItem(rsTreeWidgetItem* eltern, QString text, unsigned id, EuroType betrag, int flag);
    EinkListViewItem(rsTreeWidget* baum, QString text, unsigned id, EuroType betrag, int flag);
    ~EinkListViewItem() override = default;

    EuroType betrag;
    int flag = 0;

private:
    void setzeWerte(const EuroType& b, int f);
};

/// The comparison of the item sort: two items and a context value.
using EinkunftVergleich = int (*)(const Einkunft* a, const Einkunft* b, void* kontext);

/// -1, 0 or 1 as the code of `a` is smaller than, equal to or larger than
/// that of `b` (by their difference as signed 32-bit numbers); the context
/// is ignored.
int vergleicheKennziffer(const Einkunft* a, const Einkunft* b, void* kontext = nullptr);

/// Sorts the items in place with `cmp` (a quicksort whose pivot is the first
/// item out of order; empty entries are never compared, and dropped when the
/// list is out of order) and returns the length.
int sortiereEinkuenfte(QVector<Einkunft*>* liste, EinkunftVergleich cmp, void* kontext = nullptr);

/// Refills the tree of the combo box with every income item of the root,
/// nested by the levels of their codes; one node per code. Sorts the root's
/// item list by code in place. Result 0.
int fuelleEinkunftBaum(rsTreeComboBox* baum, Gef_* wurzel);

/// Sorts a ", "-separated list of line numbers ascending in place ("12, 6,
/// 20, " becomes "6, 12, 20"); an empty or non-numeric part reads as 0.
void sortiereZahlenListe(QString& zeilen);

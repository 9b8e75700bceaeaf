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

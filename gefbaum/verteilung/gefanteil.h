#pragma once
// One partner's share of an amount by the partnership's distribution key.

#include "euro.h"

class Gef0004a_;
class Gef0008_;

/// The share of partner `position` (0 for the first) of `anzahl` partners in
/// `betrag`, in cents, by the key object `schluessel` (null: equal shares).
/// A pass over all partners calls it once per partner in list order with the
/// same amount, carry and running sum (both zero before the first partner);
/// the carry of the rounding and the last partner, who takes what the others
/// left, make the shares of a complete pass add up to the amount exactly.
///
/// The key object's variant chooses the partner's key values: 1 the "_SN"
/// set, 0 the plain set (logged, the root's key object has variant 1); under
/// any other variant, a zero denominator, a total capital that is not
/// positive or an unknown key no share is computed and `anteil` keeps the
/// value it had on entry; the carry correction, the running sum and the
/// last-partner rule still apply.
void berechneAnteilNachSchluessel(int position, int anzahl, const EuroType& betrag, EuroType& anteil,
                                  EuroType& uebertrag, EuroType& summe, const Gef0004a_& beteiligter,
                                  const Gef0008_* schluessel);

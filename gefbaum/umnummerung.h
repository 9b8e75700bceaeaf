#pragma once
// A partner's running number is the key under which the per-partner tables,
// the record lists and the working copies of the partners' amounts keep his
// values (and under which an entry record names the partner a share came
// from). When a partner gets another number, everything kept under the old
// number moves to the new one, so that no value of his is dropped as the
// value of a partner who no longer exists.

#include <QHash>

class DatenBase;

/// Old running number → new running number of the partners renumbered.
using Umnummerung = QHash<unsigned int, unsigned int>;

/// An object that keeps values of partners under their running numbers.
class NachLaufenderNummer {
public:
    virtual ~NachLaufenderNummer() = default;
    /// Moves every value kept under an old number of `wechsel` to the new
    /// one; numbers not in `wechsel` stay. All moves happen at once, so
    /// that two partners may exchange their numbers.
    virtual void folgeNeuenNummern(const Umnummerung& wechsel) = 0;
    /// Once every object of the declaration follows the new numbers: a
    /// table hands its rows to the partners again, so that their copies
    /// carry the new numbers as well.
    virtual void nachNeuenNummern() {}
};

/// The numbers of `wechsel` followed by every object of the tree below
/// `wurzel` (itself included), then each told that all of them follow.
void folgeNeuenNummern(DatenBase* wurzel, const Umnummerung& wechsel);

/// The key of a value kept under a running number, after `wechsel`.
inline unsigned int nachWechsel(const Umnummerung& wechsel, unsigned int nummer)
{
    return wechsel.value(nummer, nummer);
}

/// A map keyed by running number with its keys moved by `wechsel`.
template <class Map>
void folgeNeuenNummern(Map& map, const Umnummerung& wechsel)
{
    if (wechsel.isEmpty() || map.isEmpty())
        return;
    Map neu;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        neu.insert(nachWechsel(wechsel, it.key()), it.value());
    map = neu;
}

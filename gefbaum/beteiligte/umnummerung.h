#pragma once
// A partner's running number is the key under which the per-partner tables,
// the record lists and the working copies of the partners' amounts keep his
// values (and under which an entry record names the partner a share came
// from). When a partner gets another number, everything kept under the old
// number moves to the new one, so that no value of his is dropped as the
// value of a partner who no longer exists; what a partner removed before
// left under the new number gives way to it.

#include <QHash>
#include <QSet>

class DatenBase;

/// The partners renumbered: old running number → new running number.
class Umnummerung {
public:
    /// The values kept under `alt` move to `neu`.
    void setze(unsigned int alt, unsigned int neu) { m_neu.insert(alt, neu); }
    bool isEmpty() const { return m_neu.isEmpty(); }
    /// Whether the values kept under `nummer` move.
    bool zieht(unsigned int nummer) const { return m_neu.contains(nummer); }
    /// The number a value kept under `nummer` is kept under from now on.
    unsigned int nach(unsigned int nummer) const { return m_neu.value(nummer, nummer); }
    /// The numbers the values of `nummern` (the keys one object holds) move
    /// to: a value that stays under one of them was left there by a partner
    /// who is gone, and gives way.
    template <class Liste>
    QSet<unsigned int> ankommend(const Liste& nummern) const
    {
        QSet<unsigned int> out;
        for (unsigned int n : nummern)
            if (zieht(n))
                out.insert(nach(n));
        return out;
    }

private:
    QHash<unsigned int, unsigned int> m_neu;
};

/// An object that keeps values of partners under their running numbers.
class NachLaufenderNummer {
public:
    virtual ~NachLaufenderNummer() = default;
    /// Moves every value kept under an old number of `wechsel` to the new
    /// one, where it takes the place of a value that stays there; other
    /// numbers stay. All moves happen at once, so that two partners may
    /// exchange their numbers.
    virtual void folgeNeuenNummern(const Umnummerung& wechsel) = 0;
    /// Once every object of the declaration follows the new numbers: a
    /// table hands its rows to the partners again, so that their copies
    /// carry the new numbers as well.
    virtual void nachNeuenNummern() {}
};

/// The numbers of `wechsel` followed by every object of the tree below
/// `wurzel` (itself included), then each told that all of them follow.
void folgeNeuenNummern(DatenBase* wurzel, const Umnummerung& wechsel);

/// A map keyed by running number with its keys moved by `wechsel`.
template <class Map>
void folgeNeuenNummern(Map& map, const Umnummerung& wechsel)
{
    if (wechsel.isEmpty() || map.isEmpty())
        return;
    // What stays first, then what moves, taking the place of what stays.
    Map neu;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (!wechsel.zieht(it.key()))
            neu.insert(it.key(), it.value());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (wechsel.zieht(it.key()))
            neu.insert(wechsel.nach(it.key()), it.value());
    map = neu;
}

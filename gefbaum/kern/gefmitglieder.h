#pragma once
// One table of a data class's own members drives its Clear, IstGleich and
// copy: a member added to the table is reset, compared and copied wherever
// its role says, and a member that one of them deliberately leaves out is
// listed with the roles it has and a comment why.
//
// A class lists its members once, in a static function:
//
//     const gefmitglieder::Tabelle<Gef0001_>& Gef0001_::mitglieder()
//     {
//         using K = Gef0001_;
//         using namespace gefmitglieder;
//         static const Tabelle<K> t = {
//             GEF_MITGLIED(gef1_Name1, Alle),
//             GEF_MITGLIED_LEER(gef1_Aufgabeform, Alle, 115),
//             ...
//         };
//         return t;
//     }
//
// and its assignment (and so its copy), its comparison and its Clear walk
// the table (kopiere, gleich, leere). A family whose subclasses add members
// of their own lists the base's members once, in a template over the class
// built (`template <class K> static Tabelle<K> mitgliederVon();`, the same
// lines with K the subclass): the base's table is that list for the base,
// and a subclass's table starts with it and adds its own (mitEigenen).
// The roles:
//   Kopiert     the assignment carries the member;
//   Verglichen  IstGleich compares it;
//   Geleert     Clear sets it to the value the table gives (after the
//               host's Clear, where the class's Clear runs that first);
//   Bleibt      Clear leaves it as it is (a link or a list it holds).
// A member with neither Geleert nor Bleibt is a declared variable that the
// host's Clear resets, or that the class's Clear sets itself from the tree
// after the table (the equal shares of the key, the financial year). The
// member tests check every role of every member, that every declared value
// variable of the class is in its table and that every member left to the
// host's Clear is declared.

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class EuroType;
class zDate;
class rsPeriod;
class TabListe;
template <class T, std::size_t N>
class sarray;

namespace gefmitglieder {

enum Rolle : unsigned {
    Kopiert = 1,
    Verglichen = 2,
    Geleert = 4,
    Bleibt = 8,
};
/// Copied and compared: the common case.
constexpr unsigned Alle = Kopiert | Verglichen;

/// One member of class K with its roles.
template <class K>
struct Mitglied {
    const char* name;
    unsigned rollen;
    void (*kopiere)(K& ziel, const K& quelle);
    bool (*gleich)(const K& a, const K& b);
    /// Sets the member to its value after Clear; null unless Geleert.
    void (*leere)(K& k);
    /// Where the member lives in the object (the tests match it against the
    /// variable table).
    const void* (*adresse)(const K& k);
    /// Its size: a declared variable may be one element of an array member.
    std::size_t groesse;
    /// Gives the member a value other than the one it holds (for the tests);
    /// null for a link to a child, which no test may point elsewhere.
    void (*aendere)(K& k);

    bool hat(Rolle r) const { return (rollen & r) != 0; }
};

template <class K>
using Tabelle = std::vector<Mitglied<K>>;

// A value other than the one held, by type (for the member tests).
void aendereWert(int& v);
void aendereWert(unsigned int& v);
void aendereWert(bool& v);
void aendereWert(double& v);
void aendereWert(QString& v);
void aendereWert(EuroType& v);
void aendereWert(zDate& v);
void aendereWert(rsPeriod& v);
void aendereWert(TabListe& v);
// The containers' overloads are declared first, so that each one finds the
// others for its elements.
template <class Schluessel, class T>
void aendereWert(QMap<Schluessel, T>& v);
template <class T, std::size_t N>
void aendereWert(sarray<T, N>& v);
template <class T>
void aendereWert(QList<T>& v)
{
    v.append(T());
}
template <class T>
void aendereWert(QVector<T>& v)
{
    v.append(T());
}
template <class T, std::size_t N>
void aendereWert(sarray<T, N>& v)
{
    aendereWert(v[0]);
}
template <class Schluessel, class T>
void aendereWert(QMap<Schluessel, T>& v)
{
    v.insert(Schluessel(), T());
}
template <class T, std::size_t N>
void aendereWert(T (&v)[N])
{
    aendereWert(v[0]);
}

template <class T>
struct Selbst {
    using Typ = T;
};

// Assignment and comparison of a member, element by element for a built-in
// array. The value assigned takes the member's type.
template <class T>
void weiseZu(T& ziel, const typename Selbst<T>::Typ& quelle)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            weiseZu(ziel[i], quelle[i]);
    } else {
        ziel = quelle;
    }
}
template <class T>
bool gleichWert(const T& a, const T& b)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            if (!gleichWert(a[i], b[i]))
                return false;
        return true;
    } else {
        return bool(a == b);
    }
}

template <class K, auto M>
using TypVon = std::remove_reference_t<decltype(std::declval<K&>().*M)>;

/// A link to a child or an array of such links.
template <class T>
struct IstVerknuepfung : std::is_pointer<T> {};
template <class T, std::size_t N>
struct IstVerknuepfung<sarray<T, N>> : std::is_pointer<T> {};
template <class T, std::size_t N>
struct IstVerknuepfung<T[N]> : std::is_pointer<T> {};

template <class K, auto M>
constexpr void (*aenderungVon())(K&)
{
    if constexpr (IstVerknuepfung<TypVon<K, M>>::value)
        return nullptr;
    else
        return [](K& k) { aendereWert(k.*M); };
}

/// The descriptor of member M of K (M may be a member of a base of K).
template <class K, auto M>
Mitglied<K> feld(const char* name, unsigned rollen, void (*leere)(K&) = nullptr)
{
    return Mitglied<K>{name,
                       rollen,
                       [](K& z, const K& q) { weiseZu(z.*M, q.*M); },
                       [](const K& a, const K& b) { return gleichWert(a.*M, b.*M); },
                       leere,
                       [](const K& k) { return static_cast<const void*>(&(k.*M)); },
                       sizeof(TypVon<K, M>),
                       aenderungVon<K, M>()};
}

/// The table of a subclass: its base's members (listed for K), then its own.
template <class K>
Tabelle<K> mitEigenen(Tabelle<K> basis, std::initializer_list<Mitglied<K>> eigene)
{
    basis.insert(basis.end(), eigene);
    return basis;
}

/// Copies the members the table marks Kopiert, in table order.
template <class K>
void kopiere(const Tabelle<K>& t, K& ziel, const K& quelle)
{
    for (const Mitglied<K>& m : t)
        if (m.hat(Kopiert))
            m.kopiere(ziel, quelle);
}

/// True when every member the table marks Verglichen is equal.
template <class K>
bool gleich(const Tabelle<K>& t, const K& a, const K& b)
{
    for (const Mitglied<K>& m : t)
        if (m.hat(Verglichen) && !m.gleich(a, b))
            return false;
    return true;
}

/// Sets the members the table marks Geleert to their values, in table order.
template <class K>
void leere(const Tabelle<K>& t, K& k)
{
    for (const Mitglied<K>& m : t)
        if (m.hat(Geleert) && m.leere)
            m.leere(k);
}

} // namespace gefmitglieder

/// A member of the class `K` in scope, by name, with its roles.
#define GEF_MITGLIED(m, rollen) ::gefmitglieder::feld<K, &K::m>(#m, (rollen))
/// A member that Clear sets to the value given last (an expression, commas
/// allowed; `k` is the object; for a built-in array, an array such as
/// `decltype(K::m){}`).
#define GEF_MITGLIED_LEER(m, rollen, ...)                                                                        \
    ::gefmitglieder::feld<K, &K::m>(#m, (rollen) | ::gefmitglieder::Geleert,                                  \
                                    [](K& k) { ::gefmitglieder::weiseZu(k.m, (__VA_ARGS__)); })

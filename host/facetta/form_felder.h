#pragma once
// Field tables of the official form pages.
//
// Every page kind and every column record declares its fields once, as a list
// macro of (name, type) pairs. FORM_FELDER turns that one list into the public
// members and into a visit of all members in declared order; the output of a
// form run (JSON and readable text) walks the same visit, so the page records
// and their output can never drift apart.
//
// Also here: the partner directory of the first page of a run, a guarded
// array that is allocated on first access and refuses every index beyond its
// end without touching its entries.

#include "facetta_export.h"

#include "datum.h"
#include "euro.h"
#include "logging.h"
#include "sarray.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

/// One value of a page in the output tree: empty, a scalar (with its JSON
/// literal and whether that literal is a quoted text) or an object of named
/// members in declared order. Empty values are left out of the output.
struct FACETTA_EXPORT FormWert {
    enum Art { Leer, Skalar, Objekt };
    /// What a scalar holds, for its printed form.
    enum Typ { Text, Zahl, Betrag, Datum, Schalter };
    Art art = Leer;
    Typ typ = Text;
    QString name;
    /// The scalar as text: digits for numbers, the plain text for texts.
    QString skalar;
    /// True when the scalar is written as a JSON string.
    bool zitiert = false;
    std::vector<FormWert> kinder;

    bool istLeer() const { return art == Leer; }
};

// Scalars; each yields an empty value for 0, false, "", an invalid date or a
// zero amount.
FACETTA_EXPORT FormWert formWert(const QString& v);
FACETTA_EXPORT FormWert formWert(bool v);
FACETTA_EXPORT FormWert formWert(int v);
FACETTA_EXPORT FormWert formWert(unsigned int v);
FACETTA_EXPORT FormWert formWert(unsigned long v);
FACETTA_EXPORT FormWert formWert(quint8 v);
FACETTA_EXPORT FormWert formWert(double v);
FACETTA_EXPORT FormWert formWert(const zDate& v);
FACETTA_EXPORT FormWert formWert(const EuroType& v);

/// Collects the non-empty members of a record into an object value.
struct FormWertSammler {
    FormWert* ziel;
    template <class T>
    void operator()(const char* name, const T& wert);
};

/// A record with a field table: an object of its non-empty fields.
template <class T>
auto formWert(const T& record) -> decltype(record.visitFields(std::declval<FormWertSammler&>()), FormWert())
{
    FormWert w;
    w.art = FormWert::Objekt;
    FormWertSammler s{&w};
    record.visitFields(s);
    if (w.kinder.empty())
        w.art = FormWert::Leer;
    return w;
}

namespace formwert_detail {
template <class It>
FormWert elemente(It first, It last)
{
    FormWert w;
    w.art = FormWert::Objekt;
    int i = 0;
    for (It it = first; it != last; ++it, ++i) {
        FormWert e = formWert(*it);
        if (e.istLeer())
            continue;
        e.name = QString::number(i);
        w.kinder.push_back(std::move(e));
    }
    if (w.kinder.empty())
        w.art = FormWert::Leer;
    return w;
}
} // namespace formwert_detail

/// An array: an object of its non-empty elements keyed by index.
template <class T, std::size_t N>
FormWert formWert(const sarray<T, N>& a)
{
    return formwert_detail::elemente(a.begin(), a.end());
}

template <class T>
FormWert formWert(const std::deque<T>& a)
{
    return formwert_detail::elemente(a.begin(), a.end());
}

template <class T>
void FormWertSammler::operator()(const char* name, const T& wert)
{
    FormWert w = formWert(wert);
    if (w.istLeer())
        return;
    w.name = QString::fromLatin1(name);
    ziel->kinder.push_back(std::move(w));
}

#define FORM_FELD_DEKLARATION(name, ...) __VA_ARGS__ name{};
#define FORM_FELD_BESUCH(name, ...) v(#name, name);

/// The members of a field list and the visit of them in declared order.
#define FORM_FELDER(LISTE)                                                                         \
    LISTE(FORM_FELD_DEKLARATION)                                                                   \
    template <class V>                                                                             \
    void visitFields(V& v) const                                                                   \
    {                                                                                              \
        static_cast<void>(v);                                                                      \
        LISTE(FORM_FELD_BESUCH)                                                                    \
    }

/// Logs an index beyond the end of a partner directory.
FACETTA_EXPORT void formVerzeichnisUeberlauf();

/// The partner directory of the first page of a run: N records, allocated on
/// first access. Entry 0 belongs to the partnership (or the entry the run
/// shows); an index at or beyond N is logged ("Arraygrenze überschritten!")
/// and yields a scratch record that is reset on every such access, so no
/// faulty index ever overwrites a directory entry.
template <class T, std::size_t N>
class Verzeichnis {
    static_assert(N > 0, "a directory holds at least one record");

public:
    Verzeichnis() = default;
    Verzeichnis(const Verzeichnis& o)
        : m_daten(o.m_daten ? std::make_unique<sarray<T, N>>(*o.m_daten) : nullptr)
    {
    }
    Verzeichnis& operator=(const Verzeichnis& o)
    {
        if (this != &o)
            m_daten = o.m_daten ? std::make_unique<sarray<T, N>>(*o.m_daten) : nullptr;
        return *this;
    }

    T& operator[](unsigned int i) { return at(i); }
    const T& operator[](unsigned int i) const { return at(i); }

    T& at(unsigned int i)
    {
        if (i >= N) {
            formVerzeichnisUeberlauf();
            m_ablage = T();
            return m_ablage;
        }
        if (!m_daten)
            m_daten = std::make_unique<sarray<T, N>>();
        return (*m_daten)[i];
    }
    /// Reading never allocates: an unallocated directory reads as empty records.
    const T& at(unsigned int i) const
    {
        static const T leer{};
        if (i >= N) {
            formVerzeichnisUeberlauf();
            return leer;
        }
        return m_daten ? (*m_daten)[i] : leer;
    }

    static constexpr std::size_t size() { return N; }
    bool istAngelegt() const { return m_daten != nullptr; }
    /// The records, or null while the directory has not been accessed.
    const sarray<T, N>* daten() const { return m_daten.get(); }

private:
    std::unique_ptr<sarray<T, N>> m_daten;
    T m_ablage{};
};

template <class T, std::size_t N>
FormWert formWert(const Verzeichnis<T, N>& v)
{
    if (!v.daten())
        return FormWert();
    return formWert(*v.daten());
}

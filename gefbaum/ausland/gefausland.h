#pragma once
// What the lists and records of the foreign part share: the origin of an
// entry (a state from the host's list, another state typed in, an
// investment fund) and the list text and name it gives, the list holders
// of sources, additions and states with their order columns and sort mode,
// and the creation of a table that older data call for.

#include "arraydlist.h"
#include "datenbase.h"

#include <QString>

#include <initializer_list>

/// The origin of a foreign entry: the value of its radio group.
enum GefHerkunftTyp : int {
    HERKUNFT_STAAT = 120,         ///< a state chosen from the host's list
    HERKUNFT_ANDERER_STAAT = 121, ///< another state, typed
    HERKUNFT_FONDS = 122,         ///< an investment fund (sources only)
    HERKUNFT_AUSL_FONDS_ALT = 123 ///< a foreign fund in older data
};

/// The area number of foreign income: the variant of every entry of the
/// source and state lists.
constexpr int BEREICH_AU = 1000;

/// The declared default of an origin's radio group: the text "120" of the
/// host's type INT_TYPE.
void setzeHerkunftVorgabe(Variable* v);

/// The first entry of the state choice lists: no state chosen yet.
QString staatPlatzhalter();
/// The text, or an empty text when it is the placeholder of the state
/// choice: a state not chosen names nothing in an item text or on a page.
QString ohnePlatzhalter(const QString& text);

/// The name fields of an entry by origin; `fonds` null where the entry has
/// no fund.
struct GefHerkunft {
    int typ;
    const QString& staat;
    const QString& andererStaat;
    const QString* fonds;

    /// The list text after a computation: the chosen state (the placeholder
    /// keeps the old text), the typed state, the fund; any other origin
    /// keeps it.
    void setzeListenText(QString& lbText) const;
    /// The name the origin gives an item text or a page: empty for the
    /// placeholder and for any other origin.
    QString name() const;
};

/// A list holder of the foreign part: its entry list, created on demand
/// and freed with the holder (a copy shares the list and never frees it),
/// its order columns and sort mode.
class GefAuslandListe : public SteuerDatenBase {
public:
    ~GefAuslandListe() override;

    void Creat() override;
    void Kill() override;
    ArrayDlist_U* GetListBoxArray() override { return m_eintraege; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &m_eintraege; }

    /// Positions of the list, empty ones included; 0 without a list.
    int positionen() const { return m_eintraege ? m_eintraege->Dim() : 0; }
    /// The entry at a position, null for an empty one.
    template <class E>
    E* eintrag(int i) const
    {
        return m_eintraege ? dynamic_cast<E*>(m_eintraege->Get(i)) : nullptr;
    }
    /// Every entry in list order, empty positions skipped.
    template <class E, class F>
    void fuerJeden(F f) const
    {
        for (int i = 0; i < positionen(); ++i)
            if (E* e = eintrag<E>(i))
                f(*e);
    }

protected:
    /// `spalten`: the order columns 1 to 3, column 2 of kind `art2`. The
    /// class's own constructor builds the variable table.
    GefAuslandListe(const char* klasse, const char* const (&spalten)[3], char art2);
    /// The list variable, named by the entry class.
    void deklariereListe(const char* name, const char* listenKlasse);
    /// Every entry gets the variant of the foreign area.
    template <class E>
    void gibVariante() const
    {
        fuerJeden<E>([](E& e) { e.vari = BEREICH_AU; });
    }

    ArrayDlist_U* m_eintraege = nullptr;
};

/// An entry of the foreign part, or a record beneath one: freed with its
/// children unless a dialog holds it.
class GefAuslandEintrag : public SteuerDatenBase {
public:
    ~GefAuslandEintrag() override;
};

/// An entry of the source or state list: its variant comes from the list.
class GefAuslandNummeriert : public GefAuslandEintrag {
public:
    /// While the entry has no variant its list hands it out. Always 0.
    int initForNaviTree() override;

    /// The variant: 1000 once the list has handed it out.
    int vari = 0;
};

/// The prelude of a copy: the host's pre-copy step, then the host's
/// assignment of `source` to `target`; the two typed, or false when they are
/// not both of the class or are one object.
template <class T>
bool beginneKopie(DatenBase* target, DatenBase* source, T*& t, T*& s)
{
    target->beforeCopy(target, source);
    t = dynamic_cast<T*>(target);
    s = dynamic_cast<T*>(source);
    if (!t || !s || t == s)
        return false;
    t->SteuerDatenBase::operator=(*s);
    return true;
}

/// Every value of the source's variable table into the target's, and with
/// `mitLinks` the child links as they are (the target shares the children).
void kopiereVariablen(DatenBase* ziel, DatenBase* quelle, bool mitLinks);
/// Whether the variables named hold equal values in both objects.
bool gleicheWerte(DatenBase* a, DatenBase* b, std::initializer_list<const char*> namen);

/// A table that the conversion of older data creates below `eltern` in
/// `link`: built by class name, linked, parented and initialised as the
/// host does for a child of its own; null when the class is unknown.
DatenBase* erzeugeKonvertierteTabelle(DatenBase* eltern, DatenBase** link, const char* klasse);
/// The marks of a table converted from older data: the property
/// "DialogIsManuell" and the editing status 3.
void markiereKonvertiert(DatenBase* tabelle);

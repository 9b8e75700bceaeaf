#pragma once
// ArrayDlist_U: a list of child objects (partners, sources, records) held by
// a list variable of its holder. Positions may be empty after an entry was
// deleted directly; walks skip them.

#include "kernix_export.h"

#include <QList>
#include <QString>

class DatenBase;
class DatenBaseListe;

class KERNIX_EXPORT ArrayDlist_U {
public:
    explicit ArrayDlist_U(const QString& entryClassName = QString(), DatenBase* holder = nullptr);
    /// Deletes the entries.
    virtual ~ArrayDlist_U();
    ArrayDlist_U(const ArrayDlist_U&) = delete;
    ArrayDlist_U& operator=(const ArrayDlist_U&) = delete;

    /// Number of positions, empty positions included.
    int Dim() const { return m_entries.size(); }
    /// Number of entries (non-empty positions).
    int count() const;
    /// Entry at position i; null for an empty position or an index out of range.
    DatenBase* Get(int i) const;
    int indexOf(const DatenBase* entry) const;

    /// The entries in the holder's sort order (its order keys and default
    /// sort); empty positions are left out, ties keep position order.
    void fillSort(DatenBaseListe& out) const;

    /// Removes and deletes the entry; later entries move up one.
    void Del(DatenBase* entry, int mode);
    /// Deletes one entry and closes the gap.
    void deleteDB(DatenBase* entry);
    /// Removes empty positions and numbers the entries 1..n again.
    void Reset(bool);
    /// Appends an entry (taking ownership) and numbers it; an entry without a
    /// unique list number gets the next one of the tax case.
    DatenBase* append(DatenBase* entry);
    /// Builds a new entry of the entry class through the registry and appends
    /// it; null when it cannot be built or the tax case has no unique list
    /// number left for it.
    DatenBase* appendNew();
    /// Takes an entry out without deleting it; returns it (null when absent).
    DatenBase* take(DatenBase* entry);

    const QString& entryClassName() const { return m_entryClass; }
    void setEntryClassName(const QString& c) { m_entryClass = c; }
    DatenBase* holder() const { return m_holder; }
    /// The object that holds this list; it frees the list if its class
    /// does not.
    void setHolder(DatenBase* h);

private:
    friend class DatenBase;
    void renumber();
    /// An entry deleted directly leaves an empty position.
    void forget(DatenBase* entry);

    QList<DatenBase*> m_entries;
    QString m_entryClass;
    DatenBase* m_holder = nullptr;
};

/*
 * Keeps child objects as owned raw pointers in a fixed order, where a position turns null once its
 * entry is destroyed from outside. Links run both ways: an entry knows its list, so its destructor
 * can call forget, and the holder keeps the list in m_lists, so it can free it. An entry's list
 * box number mirrors its position + 1; take and Reset restore that through renumber, and indexOf
 * uses it as a first guess. Sorting fills a separate output and leaves the positions as they are.
 */
#include "arraydlist.h"

#include "datenbase.h"
#include "formel.h"
#include "registry.h"
#include "steuer.h"

#include <algorithm>
#include <vector>

ArrayDlist_U::ArrayDlist_U(const QString& entryClassName, DatenBase* holder) : m_entryClass(entryClassName)
{
    setHolder(holder);
}

// The old holder drops the list before the new one records it, so two holders never both try to
// free it. Null only detaches.
void ArrayDlist_U::setHolder(DatenBase* h)
{
    if (h == m_holder)
        return;
    if (m_holder)
        m_holder->m_lists.removeOne(this);
    m_holder = h;
    if (m_holder && !m_holder->m_lists.contains(this))
        m_holder->m_lists.append(this);
}

ArrayDlist_U::~ArrayDlist_U()
{
    // Leaves the holder's m_lists first, so the holder cannot delete this list a second time.
    setHolder(nullptr);
    // The entries are walked in a local copy with the member already empty, so code run by an
    // entry's destructor finds no half-deleted neighbours here.
    const QList<DatenBase*> entries = m_entries;
    m_entries.clear();
    for (DatenBase* e : entries) {
        if (!e)
            continue;
        // Without the back link the entry's destructor does not call forget on this dying list;
        // its parent link stays, so it still unregisters there.
        e->m_inList = nullptr;
        delete e;
    }
}

int ArrayDlist_U::count() const
{
    int n = 0;
    for (DatenBase* e : m_entries)
        if (e)
            ++n;
    return n;
}

DatenBase* ArrayDlist_U::Get(int i) const
{
    if (i < 0 || i >= m_entries.size())
        return nullptr;
    return m_entries.at(i);
}

int ArrayDlist_U::indexOf(const DatenBase* entry) const
{
    if (!entry)
        return -1;
    // An entry's list box number is its position + 1 (append and renumber
    // keep it so): no search for the usual case, as paths of every partner
    // ask for it.
    const int hint = entry->GetListBoxNr() - 1;
    // The number is only a hint and counts just when the pointer at that position matches: number
    // 3 tries position 2 first. A number of 0 or a stale one falls through to the full search.
    if (hint >= 0 && hint < m_entries.size() && m_entries.at(hint) == entry)
        return hint;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i) == entry)
            return i;
    return -1;
}

namespace {
// One computed sort key: an amount stands in units, other numbers in number, the rest in text. The
// defaults, not numeric with empty text, stand for a variable the entry does not have.
struct SortValue {
    bool numeric = false;
    double number = 0;
    qint64 units = 0;
    bool isAmount = false;
    QString text;
};

SortValue sortValueOf(DatenBase* e, const SortKey& key)
{
    SortValue s;
    // For this kind the key's text is a formula over the entry's variables, not a variable name,
    // and the result is an amount.
    if (key.kind == 'e') {
        const EuroType a = rsFormel::evaluateAmount(key.text, rsFormel::variablesOf(e));
        s.isAmount = true;
        s.numeric = true;
        s.units = a.units();
        return s;
    }
    Variable* v = e->getVar(key.text);
    if (!v)
        return s;
    const DatenTyp& d = v->value();
    switch (d.typeCode()) {
    case DatenTyp::Euro:
        s.numeric = true;
        s.isAmount = true;
        s.units = d.toEuro().units();
        break;
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Double:
    case DatenTyp::Bool:
        s.numeric = true;
        s.number = d.toDouble();
        break;
    case DatenTyp::Date:
        s.numeric = true;
        s.number = d.toDate().toArchive();
        break;
    default:
        s.text = d.toString();
        break;
    }
    return s;
}

int compareSortValues(const SortValue& a, const SortValue& b)
{
    if (a.numeric && b.numeric) {
        // Two amounts compare in whole units, which avoids the rounding of a double.
        if (a.isAmount && b.isAmount)
            return a.units < b.units ? -1 : (a.units > b.units ? 1 : 0);
        // An amount against a plain number is scaled first: 250000000 units compare as 2.5.
        const double x = a.isAmount ? double(a.units) / 1e8 : a.number;
        const double y = b.isAmount ? double(b.units) / 1e8 : b.number;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // As soon as one side is not numeric the texts decide. A number's text is empty here, so it
    // ties with a missing variable.
    return QString::localeAwareCompare(a.text, b.text);
}
} // namespace

void ArrayDlist_U::fillSort(DatenBaseListe& out) const
{
    out.clear();
    std::vector<DatenBase*> entries;
    entries.reserve(size_t(m_entries.size()));
    for (DatenBase* e : m_entries)
        if (e)
            entries.push_back(e);
    QList<SortKey> keys;
    if (m_holder) {
        // The order is a list of key numbers: "2|1" puts the keys numbered 2 ahead of those
        // numbered 1. Numbers the holder has no key for add nothing.
        const QStringList order = m_holder->defaultSortModus().split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString& k : order) {
            const int n = k.trimmed().toInt();
            for (const SortKey& sk : m_holder->orderVarnames())
                if (sk.key == n)
                    keys.append(sk);
        }
    }
    out.reserve(int(entries.size()));
    const size_t nk = size_t(keys.size());
    if (nk > 0 && entries.size() > 1) {
        // Sort keys are computed once per entry, not per comparison: entry
        // i's keys stand at i * nk in one block. A later key is only read
        // where the earlier ones tie.
        std::vector<SortValue> values(entries.size() * nk);
        std::vector<char> known(entries.size() * nk, 0);
        const auto value = [&](size_t i, size_t k) -> const SortValue& {
            // With two keys, key 1 of entry 2 stands at 2 * 2 + 1 = 5. The block is never resized,
            // so the references handed out stay valid while two values are compared.
            const size_t at = i * nk + k;
            if (!known[at]) {
                values[at] = sortValueOf(entries[i], keys.at(int(k)));
                known[at] = 1;
            }
            return values[at];
        };
        const auto vor = [&](size_t a, size_t b) {
            for (size_t k = 0; k < nk; ++k) {
                const int c = compareSortValues(value(a, k), value(b, k));
                if (c != 0)
                    return c < 0;
            }
            // A full tie must give false: stable_sort needs a strict order, and this keeps tied
            // entries in position order.
            return false;
        };
        std::vector<size_t> order(entries.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // A list kept in order, as most are, needs no sort.
        bool geordnet = true;
        // Comparing neighbours is enough, since no entry then comes before any earlier one.
        for (size_t i = 1; i < order.size() && geordnet; ++i)
            geordnet = !vor(i, i - 1);
        if (!geordnet)
            std::stable_sort(order.begin(), order.end(), vor);
        for (size_t i : order)
            out.append(entries[i]);
        return;
    }
    for (DatenBase* e : entries)
        out.append(e);
}

DatenBase* ArrayDlist_U::take(DatenBase* entry)
{
    const int i = indexOf(entry);
    if (i < 0)
        return nullptr;
    // The later entries move up, so their numbers are one too high until renumber has run. The
    // parent link of the entry stays.
    m_entries.removeAt(i);
    entry->m_inList = nullptr;
    renumber();
    return entry;
}

// An entry that is not in this list is left alive. For one that is, take has cleared the back
// link, so its destructor does not return here.
void ArrayDlist_U::Del(DatenBase* entry, int)
{
    if (!take(entry))
        return;
    delete entry;
}

void ArrayDlist_U::deleteDB(DatenBase* entry) { Del(entry, 1); }

void ArrayDlist_U::Reset(bool)
{
    m_entries.removeAll(nullptr);
    renumber();
}

DatenBase* ArrayDlist_U::append(DatenBase* entry)
{
    if (!entry)
        return nullptr;
    // Taken out of its former list first, so that two lists never own the same entry.
    if (entry->m_inList && entry->m_inList != this)
        entry->m_inList->take(entry);
    if (entry->m_inList != this)
        m_entries.append(entry);
    entry->m_inList = this;
    if (m_holder && entry->parentObject() != m_holder)
        entry->SetParent(m_holder, false);
    // 0 means no number yet; an existing number is kept. Without a current tax case it stays 0.
    if (entry->getUniqueLb() == 0) {
        if (Steuer* st = Steuer::current())
            entry->setUniqueLb(st->nextUniqueLb());
    }
    entry->setListBoxNr(m_entries.size());
    return entry;
}

DatenBase* ArrayDlist_U::appendNew()
{
    // Once the case's unique list numbers are used up, a new entry could not
    // be told apart from the others, nor stored.
    if (Steuer* st = Steuer::current(); st && st->uniqueLbCounter() > Steuer::kMaxUniqueLb)
        return nullptr;
    DatenBase* slot = nullptr;
    DatenBase* e = rs_callDatenBaseBuildProc(m_entryClass, m_holder, &slot, 0, m_holder ? m_holder->getBesitzer() : 3,
                                             false);
    if (!e)
        return nullptr;
    // The build procedure was given the address of a local pointer. The entry must let go of it
    // before this method returns, or its destructor would later write to a dead stack address.
    e->SetDBPtr(nullptr);
    return append(e);
}

void ArrayDlist_U::renumber()
{
    int n = 0;
    // Empty positions count too: entry, gap, entry get the numbers 1 and 3, so a number stays
    // position + 1.
    for (DatenBase* e : m_entries) {
        ++n;
        if (e)
            e->setListBoxNr(n);
    }
}

// Called from the entry's destructor. The position is only set to null, not removed, so loops
// running by index keep their place and the other numbers stay right.
void ArrayDlist_U::forget(DatenBase* entry)
{
    const int i = indexOf(entry);
    if (i >= 0)
        m_entries[i] = nullptr;
}

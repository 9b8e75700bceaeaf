/*
 * Implements the common behaviour of the case's data objects, which form a tree: a child hangs in
 * a link or list variable, is registered with its parent, and knows its parent, slot and list.
 * Destruction undoes these links, while a temporary copy (m_genTemp) shares its source's children
 * without owning them. Clearing, calculation, forms and emptiness checks walk the tree through
 * childObjects. An object can also take in another's value variables as dynamic copies, placed
 * through a reusable Kopienplan and swept once their source is gone.
 */
#include "datenbase.h"

#include "arraydlist.h"
#include "euro.h"
#include "logging.h"
#include "steuer.h"
#include "tabliste.h"

#include <QPointer>
#include <QVector>

#include <algorithm>
#include <cstring>

// Both hooks start out null, so code here tests them before each call; without them objects work
// with no dialogs or form tracking.
void (*DatenBaseHooks::closeDialog)(zWinDialog*) = nullptr;
bool (*DatenBaseHooks::formularSeen)(FormularType&, DatenBase*) = nullptr;

namespace {
/// How many objects that had handed merged variables to others are gone;
/// a sweep of an object's copies can find something only after it grew.
quint64 g_weggefalleneQuellen = 0;
} // namespace

// ---------------------------------------------------------------------------

void rsStatusFlags::setFlag(quint32 mask, int) { m_flags |= mask; }
void rsStatusFlags::clearFlag(quint32 mask) { m_flags &= ~mask; }
// Needs every bit of the mask: flags 4 do not satisfy mask 6. An empty mask is satisfied by any
// flags.
bool rsStatusFlags::isFlag(quint32 mask) const { return (m_flags & mask) == mask; }
// The second mask rules out only when it is set completely: with mask 1 and notAll 6, flags 5 give
// true and flags 7 give false.
bool rsStatusFlags::isFlag(quint32 mask, quint32 notAll) const
{
    return isFlag(mask) && !isFlag(notAll);
}

Steuer* PtrBaseClass::GetSteuerPtr(int which) const { return ::GetSteuerPtr(which); }

int FormularDatenBase::Formular(FormularType&) { return 0; }
int PrintDatenBase::Print(zPrintString&) { return SetPrintStatus(); }

QString noxStringAusLiteral(const char* literal) { return QString::fromUtf8(literal); }

// ---------------------------------------------------------------------------

namespace {
// Everything runs on the GUI thread: the object calculating now, and where
// the first result beyond the range of amounts was formed.
QPointer<DatenBase> s_rechnend;
// A guarded pointer, which turns null if the object is deleted before anyone asks for it.
QPointer<DatenBase> s_ersteUeberschreitung;
// Kept apart from the pointer, which can be null although a result did overflow: the object may be
// gone, or none was calculating.
bool s_ueberschritten = false;

// The first overflow wins: later ones, often only its consequences, are ignored until vergiss
// resets the record.
void merkeUeberschreitung()
{
    if (s_ueberschritten)
        return;
    s_ueberschritten = true;
    s_ersteUeberschreitung = s_rechnend;
}

// The comma expression installs the reporter while this static is initialised; true merely gives
// the constant its value.
const bool s_melderGesetzt = (setzeEuroUeberschreitungsMelder(&merkeUeberschreitung), true);
} // namespace

// Marks the object as the one calculating for as long as this guard lives, so an overflow is put
// down to it. Guards nest: each remembers the one outside it.
Rechenort::Rechenort(DatenBase* objekt) : m_vorher(s_rechnend)
{
    (void)s_melderGesetzt;
    s_rechnend = objekt;
}

// After a child's update the parent is the calculating object again. This needs the guards to end
// in reverse order, as local variables do.
Rechenort::~Rechenort() { s_rechnend = m_vorher; }

DatenBase* Rechenort::ersteUeberschreitung() { return s_ersteUeberschreitung.data(); }

// Call this before a calculation whose first overflow matters; until then an earlier one blocks
// the recording.
void Rechenort::vergiss()
{
    s_ueberschritten = false;
    s_ersteUeberschreitung = nullptr;
}

// ---------------------------------------------------------------------------

DatenBase::DatenBase() = default;
DatenBase::DatenBase(int, int, int, int) {}

// Order matters: the dialog closes first, then the children and lists go, and only at the end does
// the object leave its own owner.
DatenBase::~DatenBase()
{
    m_inDestructor = true;
    // Only an object that gave copies away moves the counter, so the loss of any other object does
    // not set off sweeps.
    if (m_gabKopien)
        ++g_weggefalleneQuellen;
    if (m_dialog) {
        zWinDialog* d = m_dialog;
        // Cleared before the hook runs, so code called while the dialog closes no longer finds it
        // here.
        m_dialog = nullptr;
        if (DatenBaseHooks::closeDialog)
            DatenBaseHooks::closeDialog(d);
    }
    // Children the library did not free (a dialog held this object, or a
    // child only registered) go with their parent; a copy owns none.
    if (!m_genTemp) {
        // The list is read afresh each round, since a child's destructor may change it. A list
        // entry that is also a registered child goes here; its list then marks the position empty
        // and does not delete it again.
        while (!m_children.isEmpty()) {
            DatenBase* c = m_children.takeLast();
            // With the parent link gone, the child's destructor does not call back into this
            // half-destroyed object.
            c->m_parent = nullptr;
            delete c;
        }
        // Lists the class did not free go with their holder too.
        while (!m_lists.isEmpty())
            delete m_lists.takeLast();
    }
    m_children.clear();
    // Lists still present here belong to a temporary copy. They live on and only lose the pointer
    // to this object.
    for (ArrayDlist_U* l : qAsConst(m_lists))
        l->m_holder = nullptr;
    m_lists.clear();
    detachFromOwner();
}

// Undoes the three links that lead to this object: the slot, the list position and the parent's
// registration. Without this each would keep a dangling pointer.
void DatenBase::detachFromOwner()
{
    if (m_genTemp) {
        // A temporary copy never clears the links of the object it copies.
        m_slot = nullptr;
        m_inList = nullptr;
    }
    // The slot is cleared only while it still points here; by now it may hold a successor.
    if (m_slot && *m_slot == this)
        *m_slot = nullptr;
    m_slot = nullptr;
    if (m_inList) {
        m_inList->forget(this);
        m_inList = nullptr;
    }
    if (m_parent) {
        m_parent->unregisterChild(this);
        m_parent = nullptr;
    }
}

// Registered children are deleted with the parent, so a duplicate would be deleted twice and the
// object itself must never be among them.
void DatenBase::registerChild(DatenBase* c)
{
    if (c && c != this && !m_children.contains(c))
        m_children.append(c);
}

void DatenBase::unregisterChild(DatenBase* c) { m_children.removeOne(c); }

QString DatenBase::IDname() { return m_className; }

void DatenBase::init() {}

int DatenBase::Clear(int)
{
    rsVarListHash* t = varListHash();
    for (const VarDeklaration& d : t->declarations())
        if (d.preferred)
            t->resetToDefault(d);
    return 0;
}

// The children are collected after this object's own Clear, so the walk follows the links as Clear
// left them.
void DatenBase::ClearAll(int mode)
{
    Clear(mode);
    for (DatenBase* c : childObjects())
        c->ClearAll(mode);
}

// Children are updated before this object's Rechnung, so it can build on their results. Set_U runs
// before the children and again after the calculation, and the dependants come last. While a child
// updates, its own Rechenort replaces this one.
void DatenBase::UpdateAll(int mode)
{
    const Rechenort ort(this);
    Set_U();
    // A child's update may delete or unlink a later child: each is updated
    // only while it still exists and hangs where it hung.
    struct Kind {
        QPointer<DatenBase> objekt;
        DatenBase* eltern;
    };
    QVector<Kind> kinder;
    // The parent remembered is the child's own, which need not be this object for a child reached
    // only through a link.
    for (DatenBase* c : childObjects())
        kinder.append(Kind{c, c->parentObject()});
    for (const Kind& k : qAsConst(kinder))
        if (k.objekt && k.objekt->parentObject() == k.eltern)
            k.objekt->UpdateAll(mode);
    Get_U();
    Rechnung();
    Set_U();
    UpdateDependants();
}

void DatenBase::Kill() {}

// Objects of different classes are never equal; for the same class the variables decide, unlike
// operator==, which ignores them.
bool DatenBase::IstGleich(DatenBase* other)
{
    if (!other || other->className() != className())
        return false;
    return isEqualVar(other);
}

void DatenBase::copy(DatenBase* target, DatenBase* source)
{
    if (!target || !source)
        return;
    // Must come before the links are copied: the base beforeCopy marks the target as a temporary
    // copy, and without that mark KillChilds would delete the source's children through the copied
    // pointers.
    beforeCopy(target, source);
    *target = *source;
    // Host default: the declared variables by name, links as pointer values.
    rsVarListHash* src = source->varListHash();
    rsVarListHash* dst = target->varListHash();
    // Objects sharing one schema have their declarations at the same positions, so the index
    // serves both. Otherwise each variable is looked up by name, and one the target does not
    // declare is skipped.
    const bool gleicheKlasse = src->schema() == dst->schema();
    for (int i = 0; i < src->declaredCount(); ++i) {
        const VarDeklaration& d = src->declaration(i);
        if (!d.preferred)
            continue;
        DatenTyp t;
        if (gleicheKlasse) {
            t = dst->valueAt(i);
        } else {
            const int p = dst->positionOf(d.name);
            if (p < 0 || p >= dst->declaredCount())
                continue;
            t = dst->valueAt(p);
        }
        const DatenTyp v = src->valueAt(i);
        // Values and links go through SetValue, so a link shares the child. A list copies only its
        // pointer, so both objects refer to one list. A table is assigned as a whole to the
        // target's own table.
        const char k = v.typeCode();
        if (v.isValueKind() || k == DatenTyp::Link)
            t.SetValue(v);
        else if (k == DatenTyp::List && t.listSlot() && v.listSlot())
            *t.listSlot() = *v.listSlot();
        else if (k == DatenTyp::Table && t.table() && v.table())
            *t.table() = *v.table();
    }
}

void DatenBase::copyToParent(DatenBase* target, DatenBase* source)
{
    // An object copied onto itself would be marked as a temporary copy and give up its children,
    // so that case is left out.
    if (target && source && target != source)
        target->copy(target, source);
}

QString DatenBase::FName() { return m_className; }

int DatenBase::UpdateAfterLoading(unsigned long) { return 1; }

int DatenBase::postEditDB(const QString&, const int&) { return 1; }

rsWhisperList DatenBase::getWhisperList(const QString&) { return rsWhisperList(); }

ArrayDlist_U* DatenBase::GetListBoxArray()
{
    ArrayDlist_U** a = GetListBoxArrayAdr();
    return a ? *a : nullptr;
}

// Gives the address of the first list variable in table order, null when the class declares none.
// The pointer stored there may itself be null.
ArrayDlist_U** DatenBase::GetListBoxArrayAdr()
{
    rsVarListHash* t = varListHash();
    for (int i : t->structuralPositions())
        if (t->declaration(i).kind == DatenTyp::List)
            return t->valueAt(i).listSlot();
    return nullptr;
}

// Says no in one case only: the link is declared with instance 0 while others of its stem have an
// instance. If a[0] has instance 0 and a[1] has instance 1, a[0] is refused and a[1] offered.
// Names without an index and undeclared names are offered.
bool DatenBase::bietetKindAn(const QString& link) const
{
    const int klammer = link.indexOf(QLatin1Char('['));
    if (klammer <= 0)
        return true;
    // The stem keeps its bracket, so "a[" matches "a[1]" but not "ab[1]".
    const QString stamm = link.left(klammer + 1);
    const VarDeklaration* selbst = nullptr;
    bool nummeriert = false;
    // The class's table is built on first use; reading it changes nothing.
    const rsVarListHash* t = const_cast<DatenBase*>(this)->varListHash();
    for (int i : t->structuralPositions()) {
        const VarDeklaration& d = t->declaration(i);
        if (d.kind != DatenTyp::Link || !d.name.startsWith(stamm))
            continue;
        if (d.name == link)
            selbst = &d;
        else if (d.instanz != 0)
            nummeriert = true;
    }
    return !selbst || !nummeriert || selbst->instanz != 0;
}

QString DatenBase::getMaxNumberMessage()
{
    return QStringLiteral("Die maximale Anzahl von Einträgen ist erreicht.");
}

// Stops at the first content found. Links and lists do not count as values; their objects are
// examined only with children set. With both arguments false the answer is true.
bool DatenBase::isEmpty(bool values, bool children)
{
    rsVarListHash* t = varListHash();
    if (values) {
        for (int i = 0; i < t->declaredCount(); ++i) {
            const VarDeklaration& d = t->declaration(i);
            if (!d.preferred || t->holdsDefaultValue(d))
                continue;
            // A value that differs from its default, or a table that is filled.
            const DatenTyp v = t->valueAt(i);
            if (v.isValueKind())
                return false;
            if (v.typeCode() == DatenTyp::Table && v.table() && !v.table()->isEmpty())
                return false;
        }
    }
    if (children) {
        for (DatenBase* c : childObjects())
            if (!c->isEmpty(values, children))
                return false;
    }
    return true;
}

int DatenBase::Set(int)
{
    setEditingStatus(5);
    return 1;
}

QString DatenBase::getFormatString(const QString&, bool* handled, unsigned long*)
{
    // Tells the caller that no format was supplied, which the empty text alone would not show.
    if (handled)
        *handled = false;
    return QString();
}

void DatenBase::ioData(RS_Archive& ar) { ioDataVar(ar); }
void DatenBase::io(RS_Archive& ar) { ioData(ar); }

// Takes over class name, variant, owner, status flags and editing state. Parent, slot, list,
// children and sort keys stay, because they describe the object's own place; the declared
// variables are left to copy.
DatenBase& DatenBase::operator=(const DatenBase& other)
{
    if (this == &other)
        return *this;
    m_className = other.m_className;
    m_variante = other.m_variante;
    setBesitzer(other.getBesitzer());
    setStatusFlags(other.statusFlags());
    m_editingStatus = other.m_editingStatus;
    m_editingVar = other.m_editingVar;
    return *this;
}

// Compares class and variant only, so two objects with different values can be equal here.
bool DatenBase::operator==(const DatenBase& other) const
{
    return m_className == other.m_className && m_variante == other.m_variante;
}

void DatenBase::beforeCopy(DatenBase* target, DatenBase*)
{
    // From now on the destructor and KillChilds leave the children alone. The assignment that
    // follows in copy does not touch this mark.
    if (target)
        target->m_genTemp = true;
}

// ---------------------------------------------------------------------------

void DatenBase::SetConnectionWithClear(DatenBase* parent, DatenBase** slot, int, BesitzerType owner)
{
    m_slot = slot;
    if (slot)
        *slot = this;
    setBesitzer(owner);
    SetParent(parent, true);
}

// Binds the object to the pointer that refers to it, so that its destructor can set that pointer
// to null. The slot must outlive the object or be replaced first. Null unbinds and leaves the
// former slot's content as it is.
void DatenBase::SetDBPtr(DatenBase** slot)
{
    m_slot = slot;
    if (slot)
        *slot = this;
}

// Leaves the old parent before registering with the new one, since a parent deletes its registered
// children. Slot and list position are not touched.
void DatenBase::SetParent(DatenBase* parent, bool)
{
    if (m_parent == parent)
        return;
    if (m_parent)
        m_parent->unregisterChild(this);
    m_parent = parent;
    if (m_parent)
        m_parent->registerChild(this);
}

// 0 asks for the direct parent; any other number finds the nearest ancestor with that ID. The
// object itself is not considered, and null means no such ancestor.
DatenBase* DatenBase::GetParentPtr(int formNo) const
{
    if (formNo == 0)
        return m_parent;
    for (DatenBase* p = m_parent; p; p = p->m_parent)
        if (p->ID() == formNo)
            return p;
    return nullptr;
}

// The counterpart of KillChilds: cuts every link to the children and lists but deletes nothing.
// They live on, and whoever still holds them must free them.
void DatenBase::kinderLoslassen()
{
    rsVarListHash* t = varListHash();
    for (int i : t->structuralPositions()) {
        const DatenTyp d = t->valueAt(i);
        if (d.typeCode() == DatenTyp::Link) {
            DatenBase** slot = d.linkSlot();
            if (DatenBase* c = slot ? *slot : nullptr) {
                *slot = nullptr;
                // Otherwise the child's destructor would later look into a member of this object,
                // which may be gone by then.
                c->m_slot = nullptr;
            }
        } else if (d.typeCode() == DatenTyp::List) {
            if (ArrayDlist_U** slot = d.listSlot())
                *slot = nullptr;
        }
    }
    // Also reaches children that are only registered or stand in a list, which the walk over the
    // link variables does not meet.
    for (DatenBase* c : qAsConst(m_children)) {
        c->m_parent = nullptr;
        c->m_slot = nullptr;
    }
    m_children.clear();
    // With the holder gone from the list and the list gone from m_lists, this object's destructor
    // no longer frees it.
    for (ArrayDlist_U* l : qAsConst(m_lists))
        l->m_holder = nullptr;
    m_lists.clear();
}

// Deletes linked children, then lists with their entries, then what is only registered. A
// temporary copy goes through the same steps but only drops its pointers.
void DatenBase::KillChilds()
{
    if (m_inDestructor && !hasVarTable()) {
        // nothing declared: only registered children remain
    }
    rsVarListHash* t = varListHash();
    // Works on a copy of the positions, as the deletions below run destructors of other objects.
    const std::vector<int> structural = t->structuralPositions();
    for (int i : structural) {
        const DatenTyp d = t->valueAt(i);
        if (d.typeCode() == DatenTyp::Link) {
            DatenBase** slot = d.linkSlot();
            DatenBase* c = slot ? *slot : nullptr;
            if (!c)
                continue;
            *slot = nullptr;
            if (m_genTemp)
                continue; // shared with the source: not ours to delete
            if (c->m_parent == this)
                unregisterChild(c);
            // Both back links are cleared before the delete, so the child's destructor reaches
            // neither the slot nor the parent.
            c->m_parent = nullptr;
            c->m_slot = nullptr;
            delete c;
        } else if (d.typeCode() == DatenTyp::List) {
            ArrayDlist_U** slot = d.listSlot();
            ArrayDlist_U* l = slot ? *slot : nullptr;
            if (!l)
                continue;
            *slot = nullptr;
            if (m_genTemp)
                continue;
            // The list's destructor is about to delete the entries. They must leave m_children
            // first, or the last loop would delete them again.
            for (int i = 0; i < l->Dim(); ++i)
                if (DatenBase* e = l->Get(i))
                    unregisterChild(e), e->m_parent = nullptr;
            delete l;
        }
    }
    if (m_genTemp) {
        m_children.clear();
        return;
    }
    // What remains was registered but stood in no link or list variable.
    while (!m_children.isEmpty()) {
        DatenBase* c = m_children.takeLast();
        c->m_parent = nullptr;
        delete c;
    }
}

void DatenBase::KillAppendingDialog(DatenBase** link)
{
    if (!link || !*link)
        return;
    DatenBase* obj = *link;
    if (obj->m_dialog) {
        zWinDialog* d = obj->m_dialog;
        // Cleared before the hook runs, so the object's destructor does not close the same dialog
        // again.
        obj->m_dialog = nullptr;
        if (DatenBaseHooks::closeDialog)
            DatenBaseHooks::closeDialog(d);
    }
    delete obj;
    *link = nullptr;
}

// Lists the children that hang in preferred link and list variables; children only registered do
// not appear. Links come first, each object once, then the list entries: link a, list (x, y), link
// b gives a, b, x, y.
QList<DatenBase*> DatenBase::childObjects()
{
    QList<DatenBase*> out;
    rsVarListHash* t = varListHash();
    QList<ArrayDlist_U*> lists;
    for (int i : t->structuralPositions()) {
        if (!t->declaration(i).preferred)
            continue;
        const DatenTyp d = t->valueAt(i);
        if (d.typeCode() == DatenTyp::Link) {
            if (DatenBase* c = d.link())
                if (!out.contains(c))
                    out.append(c);
        } else if (d.typeCode() == DatenTyp::List) {
            if (ArrayDlist_U* l = d.list()) {
                // A list the class created without a holder is adopted here, and from then on it
                // is freed with this object.
                if (!l->holder())
                    l->setHolder(this);
                lists.append(l);
            }
        }
    }
    for (ArrayDlist_U* l : lists)
        for (int i = 0; i < l->Dim(); ++i)
            if (DatenBase* e = l->Get(i))
                out.append(e);
    return out;
}

// Version 0 means nothing was loaded and counts as older than nothing. Loaded version 5 is older
// than 6 but not older than 5.
bool DatenBase::IstDatenVersionAelter(unsigned long n) const { return m_loadedVersion != 0 && m_loadedVersion < n; }

// Adds a key that the default sort order can name by its number. The text is a variable name, or a
// formula for kind 'e'.
void DatenBase::addOrderVarname(int key, const QString& text, char kind)
{
    pruefeObjektzustand("addOrderVarname");
    m_sortKeys.append(SortKey{key, text, kind});
}

// The remembered variable stays; the overload with a name replaces both.
void DatenBase::setEditingStatus(int status, int)
{
    m_editingStatus = status;
}

void DatenBase::setEditingStatus(int status, const QString& varName)
{
    m_editingStatus = status;
    m_editingVar = varName;
}

void DatenBase::setEditingStatusAllChilds(int status)
{
    m_editingStatus = status;
    for (DatenBase* c : childObjects())
        c->setEditingStatusAllChilds(status);
}

int DatenBase::FormularAll(FormularType& form)
{
    // When the hook answers true, the whole subtree is skipped, not just this object.
    if (DatenBaseHooks::formularSeen && DatenBaseHooks::formularSeen(form, this))
        return 0;
    const int r = Formular(form);
    // Children are asked only when this object returned 0. Their own results are dropped, so the
    // caller sees this object's result.
    if (r == 0)
        for (DatenBase* c : childObjects())
            c->FormularAll(form);
    return r;
}

// ---------------------------------------------------------------------------
// Merged partner variables

namespace {
// "stem[n]" selects "stem_…[n]"; a plain stem selects "stem_…"; an empty
// selector selects every value variable.
bool selectedBy(const QString& name, const QString& praefix2)
{
    if (praefix2.isEmpty())
        return true;
    const int br = praefix2.indexOf(QLatin1Char('['));
    if (br > 0 && praefix2.endsWith(QLatin1Char(']'))) {
        // "Konto[2]" selects "Konto_Nr[2]" but not "Konto_Nr[1]". The index is compared with its
        // opening bracket, so "[2]" does not match "[12]".
        const QString stem = praefix2.left(br) + QLatin1Char('_');
        const QString index = praefix2.mid(br);
        return name.startsWith(stem) && name.endsWith(index);
    }
    // The underscore belongs to the comparison: "Konto" selects "Konto_Nr" but not "Kontoart".
    return name.startsWith(praefix2 + QLatin1Char('_'));
}

// The first prefix is in fact added at the end: "Nr" with "A" becomes "Nr_A". This keeps the
// copies from several sources apart.
QString mergedName(const QString& name, const QString& praefix1)
{
    return praefix1.isEmpty() ? name : name + QLatin1Char('_') + praefix1;
}
} // namespace

// Builds a plan for this one call. To merge the same list into many objects, keep one plan, as it
// remembers the selection and the places.
void DatenBase::integrateVarListSet(Varlist* list, const QString& praefix1, const QString& praefix2)
{
    Kopienplan plan(list, praefix1, praefix2);
    integrateVarListSet(plan);
}

// Settles once which variables of the list are copied and under which names. The entries hold
// positions in that list's declarations, so the plan fits this list only and the list must outlive
// it.
DatenBase::Kopienplan::Kopienplan(Varlist* list, const QString& praefix1, const QString& praefix2) : m_liste(list)
{
    if (!list)
        return;
    // Null when the list is not a data object; its copies then carry no source and are not tied to
    // its life.
    m_quelle = dynamic_cast<DatenBase*>(list);
    rsVarListHash* src = list->varListHash();
    for (int i = 0; i < src->declaredCount(); ++i) {
        const VarDeklaration& d = src->declaration(i);
        // Only value variables are merged; links, lists and tables would share or duplicate
        // structure.
        if (d.preferred && selectedBy(d.name, praefix2) && src->valueAt(i).isValueKind())
            m_eintraege.push_back(Eintrag{i, mergedName(d.name, praefix1)});
    }
}

namespace {
/// Whether `kopie` holds `wert` already, so that setting it would change
/// nothing (a double to the bit, an amount without itemised entries).
bool haeltSchon(const DatenTyp& kopie, const DatenTyp& wert)
{
    if (kopie.typeCode() != wert.typeCode())
        return false;
    switch (kopie.typeCode()) {
    case DatenTyp::Double: {
        const double a = kopie.toDouble(), b = wert.toDouble();
        // Compared by bits, so a NaN equals itself and is not written each time, while 0.0 and
        // -0.0 count as different.
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    case DatenTyp::Euro: {
        const EuroType a = kopie.toEuro(), b = wert.toEuro();
        // An amount with itemised entries on either side never counts as held, because equal
        // totals do not prove equal entries.
        return a.units() == b.units() && a.entriesSE().isEmpty() && b.entriesSE().isEmpty();
    }
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Bool:
    case DatenTyp::String:
    case DatenTyp::Date:
    case DatenTyp::Period: return kopie.valueEquals(wert);
    // For other kinds the answer is no, which costs at most a needless write.
    default: return false;
    }
}
} // namespace

// Brings this object's copies up to date and tells whether anything changed. The plan also carries
// what was learned from the previous target: which names are declared there and where each copy
// stood.
bool DatenBase::integrateVarListSet(Kopienplan& plan)
{
    if (!plan.m_liste)
        return false;
    bool geaendert = false;
    // Each copy remembers its source, so that it goes once its source does.
    DatenBase* quelle = plan.m_quelle;
    // Lets the source's destructor raise the counter that entferneVerwaisteKopien watches.
    if (quelle)
        quelle->m_gabKopien = true;
    rsVarListHash* src = plan.m_liste->varListHash();
    rsVarListHash* mine = varListHash();
    // A target of another class declares other names, so for each entry it is settled anew whether
    // the target declares that name itself.
    if (mine->schema() != plan.m_schema) {
        plan.m_schema = mine->schema();
        plan.m_namen = nullptr; // places found beside other declarations
        for (Kopienplan::Eintrag& e : plan.m_eintraege)
            e.deklariert = mine->schema()->index.contains(e.name);
    }
    // An object whose added names are in the order the plan's places were
    // found for holds each copy there; until a copy is added, then each
    // place is checked by name.
    const void* ordnung = mine->namensordnung();
    // The order is recognised by its pointer. Null never matches, so without a known order each
    // place is checked.
    bool plaetzeGelten = ordnung && ordnung == plan.m_namen;
    for (Kopienplan::Eintrag& e : plan.m_eintraege) {
        const DatenTyp v = src->valueAt(e.deklaration);
        // The copy where the previous object had it, else by name.
        Variable* kopie = nullptr;
        if (!e.deklariert) {
            const std::vector<Variable*>& dyn = mine->dynamics();
            if (plaetzeGelten) {
                // In a known order a negative place means no copy is there, and the name search is
                // spared.
                kopie = e.platz >= 0 ? dyn[size_t(e.platz)] : nullptr;
            } else if (e.platz >= 0 && size_t(e.platz) < dyn.size() && dyn[size_t(e.platz)]->name() == e.name) {
                kopie = dyn[size_t(e.platz)];
            } else if ((kopie = mine->find(e.name))) {
                // Positions count the declared variables first: with 40 of them, position 43 is
                // place 3 among the dynamic ones.
                e.platz = mine->positionOf(e.name) - mine->declaredCount();
            }
        }
        // Only a dynamic variable of the same type is updated in place; a missing copy, another
        // type or a declared name goes to addDynamic.
        if (kopie && kopie->isDynamic() && kopie->value().typeCode() == v.typeCode()) {
            if (!haeltSchon(kopie->value(), v)) {
                kopie->value().SetValue(v);
                geaendert = true;
            }
        } else {
            kopie = addDynamic(e.name, v);
            // The addition may change the order of names, so the rest of this pass checks each
            // place, and the old order is not remembered.
            plaetzeGelten = false;
            ordnung = nullptr;
            if (!kopie)
                continue;
            geaendert = true;
            const std::vector<Variable*>& dyn = mine->dynamics();
            // The place is certain only when the copy was added at the end; otherwise -1 makes a
            // later pass find it by name.
            e.platz = !dyn.empty() && dyn.back() == kopie ? int(dyn.size()) - 1 : -1;
        }
        // Flag and pointer are both compared: a copy flagged as having a source must be reset when
        // the list has none, even if its pointer is already null.
        if (kopie->mitQuelle() != (quelle != nullptr) || kopie->quelle() != quelle) {
            kopie->setQuelle(quelle);
            geaendert = true;
        }
    }
    // Null after any addition, so the quick path opens only after a pass that found every copy in
    // place.
    plan.m_namen = ordnung;
    return geaendert;
}

// Repeats the selection and naming of the plan, so it needs the same list and prefixes as the
// merge.
void DatenBase::integrateVarListDel(Varlist* list, const QString& praefix1, const QString& praefix2)
{
    if (!list)
        return;
    rsVarListHash* src = list->varListHash();
    rsVarListHash* mine = varListHash();
    for (int i = 0; i < src->declaredCount(); ++i) {
        const VarDeklaration& d = src->declaration(i);
        if (!d.preferred || !selectedBy(d.name, praefix2) || !src->valueAt(i).isValueKind())
            continue;
        const QString n = mergedName(d.name, praefix1);
        Variable* m = mine->find(n);
        // A variable the object declares itself under that name stays; only added ones are
        // removed.
        if (m && m->isDynamic())
            mine->remove(n);
    }
}

// The pointers belong to the variable table and hold only as long as the copies are not removed.
QList<Variable*> DatenBase::mergedVars()
{
    QList<Variable*> out;
    for (Variable* v : varListHash()->dynamics())
        out.append(v);
    return out;
}

int DatenBase::entferneVerwaisteKopien()
{
    // With the counter at 4 and 4 remembered there is nothing to find; at 5 one sweep follows. An
    // object without a variable table has no copies, and the table is not built just to learn
    // that.
    if (m_quellenGeprueft == g_weggefalleneQuellen || !hasVarTable())
        return 0;
    m_quellenGeprueft = g_weggefalleneQuellen;
    return varListHash()->entferneVerwaiste();
}

// Prepares a removal but deletes nothing itself: every object of the subtree takes back its
// values, then the parent is told while this object still hangs below it.
void DatenBase::vorEntfernen()
{
    // The whole subtree first, each object after its children, while every
    // object is still in its place; then the owner.
    QList<DatenBase*> offen{this};
    QList<DatenBase*> reihe;
    while (!offen.isEmpty()) {
        DatenBase* o = offen.takeLast();
        // Parents are noted before their children, so reading the list backwards puts children
        // first: a root with a and b gives root, b, a and runs as a, b, root.
        reihe.append(o);
        for (DatenBase* c : o->childObjects())
            if (c && c != o)
                offen.append(c);
    }
    // Keep every object of the walk guarded: a take-back may delete one.
    QVector<QPointer<DatenBase>> bewacht;
    bewacht.reserve(reihe.size());
    for (DatenBase* o : qAsConst(reihe))
        bewacht.append(o);
    // Objects deleted by an earlier take-back have turned null here and are skipped.
    for (int i = bewacht.size() - 1; i >= 0; --i)
        if (DatenBase* o = bewacht.at(i))
            o->nimmWerteZurueck();
    // This object may itself have been deleted in the loop, so m_parent is read only after the
    // guard confirms that it still exists.
    QPointer<DatenBase> selbst(this);
    if (selbst && m_parent)
        m_parent->kindEntfernt(this);
}

#pragma once
// Variable tables. Each data class declares its stored and addressable
// members once, in its initVars; storage, dialogs, form pages, comparisons and
// takeovers are all driven from this one table.

#include "datentyp.h"
#include "kernix_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

class DatenBase;
class RS_Archive;
class Varlist;
struct DynamischeNamen;
using noxString = QString;

/// One declaration of a class's variable table: the name, the kind, where
/// the member lies in the object, the control, format and default. It is
/// written once per class and shared by all objects of the class.
struct KERNIX_EXPORT VarDeklaration {
    QString name;
    /// Class of a link, entry class of a list.
    QString className;
    /// The default used by Clear(0) and for stored data lacking the variable.
    DatenTyp standard;
    /// The first value of a value the object keeps beside its members.
    DatenTyp anfang;
    /// On a combo box stored as a number: the text variable that receives
    /// the chosen entry's display text.
    QString comboText;
    qint64 zusatz = 0;
    /// Position of the member from the object's variable list (bound kinds).
    qint64 offset = 0;
    quint32 formatFlags = 0;
    quint32 viewNo = 0;
    quint16 controlId = 0;
    quint16 instanz = 0;
    /// Index of the value the object keeps beside its members; -1 for a member.
    int ownedSlot = -1;
    char kind = 0;
    bool hasDefault = false;
    /// The declaration look-ups answer (a name declared twice binds both
    /// declarations to one member; the one with a control is answered).
    bool preferred = true;
    /// Added at run time (merged partner variables, old variables).
    bool dynamic = false;
};

/// A variable of one object: its class's declaration and the object's value.
/// A declared variable is a view made on demand (a value refers to the
/// object's member); a variable added at run time owns its value.
class KERNIX_EXPORT Variable {
public:
    Variable(DatenBase* owner, const VarDeklaration* decl, const DatenTyp& value);
    Variable(const Variable& other);
    Variable& operator=(const Variable& other);
    ~Variable();

    /// A variable added at run time, built in `platz` (storage of its
    /// table): it owns its value, and its declaration is shared by other
    /// run-time variables of the same name and kind (the merged values of
    /// all partners of a table holder) until it changes it.
    static Variable* dynamisch(void* platz, DatenBase* owner, std::shared_ptr<VarDeklaration> decl,
                               const DatenTyp& value);
    /// A declaration for dynamisch.
    static std::shared_ptr<VarDeklaration> dynamischeDeklaration(const QString& name, const DatenTyp& value);

    DatenBase* owner() const { return m_owner; }
    const QString& name() const { return m_decl->name; }
    DatenTyp& value() { return m_value; }
    const DatenTyp& value() const { return m_value; }
    quint16 ControlId() const { return m_decl->controlId; }
    quint32 FormatFlags() const { return m_decl->formatFlags; }
    qint64 Zusatzattribute() const { return m_decl->zusatz; }
    quint16 Instanznummer() const { return m_decl->instanz; }
    quint32 ViewNo() const { return m_decl->viewNo; }
    const VarDeklaration& deklaration() const { return *m_decl; }

    /// Sets the class's default (a declaration of the class's table).
    void setDefaultValue(const DatenTyp& v);
    bool hasDefault() const { return m_decl->hasDefault; }
    const DatenTyp& defaultValue() const { return m_decl->standard; }
    /// Resets the member to its default, or to the empty value of its kind.
    void resetToDefault();
    /// True when the member holds its default (or the empty value without one).
    bool holdsDefault() const { return holdsDefault(*m_decl, m_value); }
    /// The same for a declaration's value in one object, without a view.
    static bool holdsDefault(const VarDeklaration& d, const DatenTyp& value);
    static void resetToDefault(const VarDeklaration& d, DatenTyp& value);

    void setComboboxStringvariable(const QString& textVarName);
    const QString& comboboxStringvariable() const { return m_decl->comboText; }

    bool isDynamic() const { return m_decl->dynamic; }
    /// A variable added at run time remembers the object it was taken
    /// from (null: none known, as for a value read from a stored case).
    void setQuelle(QObject* quelle);
    /// Whether the object the variable was taken from is gone.
    bool quelleWeg() const { return m_mitQuelle && !m_quelle; }
    /// The object the variable was taken from, while it lives.
    QObject* quelle() const { return m_quelle; }
    bool mitQuelle() const { return m_mitQuelle; }

private:
    friend class rsVarListHash;
    /// The declaration of a run-time variable, before a change made its own.
    void eigeneDeklaration();

    DatenBase* m_owner;
    VarDeklaration* m_decl;
    DatenTyp m_value;
    /// Set for a run-time variable: its declaration (`m_decl`), its own or
    /// shared; empty for a view of a class's declaration.
    std::shared_ptr<VarDeklaration> m_eigen;
    /// A merged variable: it was taken from `m_quelle`, which QPointer nulls
    /// once that object is gone.
    QPointer<QObject> m_quelle;
    bool m_mitQuelle = false;
};

/// The variable table of a class: its declarations in order, with the name
/// index, shared by every object of the class.
struct KERNIX_EXPORT VarSchema {
    std::deque<VarDeklaration> decls; // stable places: views point into it
    QHash<QString, int> index;   // name -> position of the preferred declaration
    std::vector<int> structural; // positions of the link and list declarations
    int ownedCount = 0;
    /// False when a declaration refers to a value outside the object (or a
    /// second object declared otherwise): then every object keeps a table of
    /// its own.
    bool teilbar = true;
    /// A second object of the class has declared as the first did.
    bool geprueft = false;

    /// Appends a declaration and keeps index and structure; returns its position.
    int append(VarDeklaration d);
    void rebuild();
};

/// The variables of one object, in declaration order, found by name: the
/// class's declarations with this object's values, then the variables added
/// at run time.
class KERNIX_EXPORT rsVarListHash {
public:
    /// A table on a class schema (shared: not owned) or on one being built.
    rsVarListHash(Varlist* base, DatenBase* owner, VarSchema* schema, bool ownsSchema);
    ~rsVarListHash();
    rsVarListHash(const rsVarListHash&) = delete;
    rsVarListHash& operator=(const rsVarListHash&) = delete;

    // ---- the class's declarations, without building a variable for them
    int declaredCount() const { return int(m_schema->decls.size()); }
    const VarDeklaration& declaration(int i) const { return m_schema->decls[size_t(i)]; }
    /// The value of declaration i in this object (refers to the member).
    DatenTyp valueAt(int i) const { return valueOf(m_schema->decls[size_t(i)]); }
    /// The value of one of this table's declarations in this object.
    DatenTyp valueOf(const VarDeklaration& d) const
    {
        if (d.ownedSlot >= 0)
            return m_owned[size_t(d.ownedSlot)]->view();
        return DatenTyp::bound(d.kind, reinterpret_cast<char*>(m_base) + d.offset, d.className);
    }
    /// Whether one of this table's declarations is of a value kind and holds
    /// its default in this object (isValueKind() and Variable::holdsDefault()
    /// of its value), read from the member without building a value.
    bool holdsDefaultValue(const VarDeklaration& d) const;
    /// Variable::resetToDefault on the value of one of this table's
    /// declarations in this object, written to the member directly.
    void resetToDefault(const VarDeklaration& d);
    /// The declarations in order (for walks over all of them).
    const std::deque<VarDeklaration>& declarations() const { return m_schema->decls; }
    /// A view of declaration i (cheap; lives as long as the caller keeps it).
    Variable viewAt(int i) const { return Variable(m_owner, &m_schema->decls[size_t(i)], valueAt(i)); }
    /// Positions of the link and list declarations.
    const std::vector<int>& structuralPositions() const { return m_schema->structural; }
    /// The variables added at run time, in the order added.
    const std::vector<Variable*>& dynamics() const { return m_dyn; }
    /// The order of the added variables' names, where tables share it: two
    /// tables answering the same (non-null) order hold the same names at the
    /// same places of dynamics(), so a place found on one serves the other
    /// without a look-up. Null for an order of this table alone.
    const void* namensordnung() const;
    const VarSchema* schema() const { return m_schema; }

    // ---- by name, as variables of this object
    Variable* find(const QString& name) const;
    /// The position in all() of the variable find() answers; -1 when none.
    int positionOf(const QString& name) const;
    int count() const { return declaredCount() + int(m_dyn.size()); }
    /// Every variable: the declarations, then the added ones (builds a view
    /// of each declaration; for one object's dialog or listing).
    const std::vector<Variable*>& all() const;
    bool isPreferred(const Variable* v) const { return v->m_decl->preferred; }
    Variable* byControlId(quint16 id, quint32 viewNo = 0) const;
    /// The link and list variables, in declaration order.
    const std::vector<Variable*>& structural() const;

    /// Adds a run-time variable of that declaration built in the table's
    /// own storage (one block for many variables instead of one heap object
    /// each); the table owns it. The value is kept as an owned copy.
    Variable* appendDynamic(std::shared_ptr<VarDeklaration> decl, const DatenTyp& value);
    /// The same with a declaration of that name and the value's kind, shared
    /// with the other tables that added the same names in the same order
    /// (the merged values of all partners of a table holder).
    Variable* appendDynamic(const QString& name, const DatenTyp& value);
    /// Removes and deletes the variable of that name (all declarations).
    bool remove(const QString& name);
    /// Removes and deletes, in one pass, the variables added at run time
    /// whose source object is gone; returns how many went.
    int entferneVerwaiste();

    /// One declaration of the object's initVars: recorded while the class's
    /// table is built; on a finished class table checked against the next
    /// declaration (an object declaring otherwise gets a table of its own).
    Variable* declare(const QString& name, const DatenTyp& value, quint16 controlId, quint32 formatFlags,
                      qint64 zusatzattribute, quint16 instanznummer, quint32 viewNo);
    /// Starts checking the object's declarations against the class table.
    void beginReplay() { m_cursor = 0; }
    /// True when the replayed declarations were the class's, all of them;
    /// otherwise the object keeps a table of its own.
    bool endReplay();
    bool recording() const { return m_recording; }
    /// True while an object's declarations are being checked and the class
    /// has more of them; varCount() then answers those checked so far.
    bool replaying() const { return !m_recording && m_cursor < declaredCount(); }
    int replayed() const { return m_cursor; }
    /// The recorded table becomes the class's (owned by the class registry).
    VarSchema* releaseSchema();

private:
    Variable* view(int i) const;
    void ownSchema(int keep);
    void invalidate() const;
    /// The names of the added variables now hold `name` at position `pos`
    /// (the next one).
    void nimmNamenAuf(const QString& name, int pos);
    /// The names of the added variables again, after some went.
    void namenNeu();
    /// Storage for one more added variable; `erwartet`: how many more the
    /// table is likely to receive (sizes a new block).
    void* variablenPlatz(int erwartet);
    /// Destroys an added variable and gives its storage back.
    void loesche(Variable* v);

    Varlist* m_base;
    DatenBase* m_owner;
    VarSchema* m_schema;
    bool m_ownsSchema;
    bool m_recording;
    int m_cursor;
    bool m_abgewichen = false; // declared otherwise than the class while checked
    std::vector<std::unique_ptr<DatenTyp>> m_owned; // stable places: views refer to them
    std::vector<Variable*> m_dyn;
    /// The names of m_dyn with their positions: shared by every table that
    /// added the same names in the same order (all partners of a table
    /// holder), or this table's own (m_eigeneNamen) where sharing would cost
    /// more than it saves.
    DynamischeNamen* m_namen;
    std::unique_ptr<DynamischeNamen> m_eigeneNamen;
    /// Blocks of storage for the variables appendDynamic builds; the free
    /// part of the last one; places of removed ones for reuse.
    struct BlockFrei {
        void operator()(void* p) const { ::operator delete(p); }
    };
    std::vector<std::unique_ptr<void, BlockFrei>> m_bloecke;
    Variable* m_blockNaechster = nullptr;
    Variable* m_blockEnde = nullptr;
    std::vector<Variable*> m_freiePlaetze;
    mutable QHash<int, Variable*> m_views;
    mutable std::vector<Variable*> m_allCache;
    mutable std::vector<Variable*> m_structCache;
    mutable bool m_allValid = false;
    mutable bool m_structValid = false;
    /// What declare() answers while checking against the class table.
    Variable m_scratch;
};

class KERNIX_EXPORT Varlist {
public:
    Varlist();
    virtual ~Varlist();
    Varlist(const Varlist&) = delete;
    Varlist& operator=(const Varlist&) = delete;

    /// Builds the variable table once; every override first returns the
    /// existing count when the table holds variables, then calls this base,
    /// then declares. Returns the number of variables. It runs for a class's
    /// first object only (the others share its table): it declares and sets
    /// declarations' defaults, nothing of one object's state.
    virtual int initVars();

    /// Conversion after loading; most classes read none of the arguments.
    virtual void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent);

    /// The table, built on first use (by the virtual initVars).
    rsVarListHash* varListHash();
    bool hasVarTable() const { return m_table != nullptr; }
    /// Once the object's constructors have all run: a table built while a
    /// base class's constructor ran (a base that used its variables, or
    /// called a virtual declaration of the class from initVars) holds that
    /// base's declarations only, so it is built again for the object as it
    /// now is; values kept in the table itself go over by name. The host
    /// calls it on every object it builds.
    void finishVarTable();
    /// Number of variables without building the table (0 when not built);
    /// what an initVars override asks before declaring.
    int varCount() const;
    /// One declaration: a new Variable appended to this object's table.
    Variable* declare(const QString& name, const DatenTyp& value, quint16 controlId = 0,
                      quint32 formatFlags = 0, qint64 zusatzattribute = 0,
                      quint16 instanznummer = 0, quint32 viewNo = 0);

    Variable* getVar(const QString& name, const QString& second = QString(), bool b = false);
    QList<Variable*> getVars();
    Variable* getVarByControlId(quint16 id, quint32 viewNo = 0);

    /// Comparison of all stored value variables except the excluded names.
    void setExcludeComp(const QString& varName) { m_excludeComp.insert(varName); }
    bool isEqualVar(Varlist* other);

    /// 42: the variables read from the stored data of this object that the
    /// class does not (or no longer) declare, with sub-lists for stored children
    /// whose class or place has gone; null when there are none.
    Varlist* GetDUEList(int kind);
    Varlist* dueListCreate(int kind);
    void setDUEList(int kind, Varlist* list);
    /// Sub-lists of an old-data list, by the old child's class name.
    Varlist* dueSubList(const QString& className) const;
    void addDueSubList(const QString& className, Varlist* list);
    QStringList dueSubListNames() const;
    /// The links under which the stored data held a child that is kept in
    /// a sub-list (its class or place has gone); a conversion that has taken
    /// such a child over gives its link up.
    void addDueLink(const QString& linkName) { m_dueLinks.insert(linkName); }
    bool hasDueLink(const QString& linkName) const { return m_dueLinks.contains(linkName); }
    void removeDueLink(const QString& linkName) { m_dueLinks.remove(linkName); }

    /// Copies an old variable's value into the target; a missing name leaves
    /// the target unchanged. Returns 1 when copied, else 0.
    int fill(DatenTyp& target, const QString& oldName);
    /// Adds a free-standing variable (value owned) to this table.
    Variable* addDynamic(const QString& name, const DatenTyp& value);

    /// Writes or reads the declared value variables through the archive.
    void ioDataVar(RS_Archive& ar);

protected:
    /// Called by the base initVars; lets data objects bind the owner pointer.
    virtual DatenBase* varOwner() { return nullptr; }
    /// One object's own state (sort keys, object paths, flags) is set by its
    /// constructor: initVars runs for the class's first object only. Debug
    /// builds stop where such state is set while the table is built.
    void pruefeObjektzustand(const char* was) const;

private:
    /// The table on the class's declarations when the class has them, else
    /// a table that records this object's declarations.
    void ensureTable();

    rsVarListHash* m_table = nullptr;
    /// The object's dynamic type when its table was built.
    const std::type_info* m_tableFor = nullptr;
    QSet<QString> m_excludeComp;
    QMap<int, Varlist*> m_due;
    QMap<QString, Varlist*> m_dueSub;
    QSet<QString> m_dueLinks;
    bool m_building = false;
};

/// A list of old variables only (the stored data of a class or object that
/// is gone). It has no data object behind it.
class KERNIX_EXPORT OldVarlist : public Varlist {
public:
    OldVarlist() = default;
    int initVars() override { return Varlist::initVars(); }
};

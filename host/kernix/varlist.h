#pragma once
// Variable tables. Each data class declares its stored and addressable
// members once, in its initVars; storage, dialogs, form pages, comparisons and
// takeovers are all driven from this one table.

#include "datentyp.h"
#include "kernix_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <vector>

class DatenBase;
class RS_Archive;
using noxString = QString;

class KERNIX_EXPORT Variable {
public:
    Variable(DatenBase* owner, const noxString& name, const DatenTyp& value, quint16 controlId = 0,
             quint32 formatFlags = 0, qint64 zusatzattribute = 0, quint16 instanznummer = 0,
             quint32 viewNo = 0);
    virtual ~Variable();

    DatenBase* owner() const { return m_owner; }
    const QString& name() const { return m_name; }
    DatenTyp& value() { return m_value; }
    const DatenTyp& value() const { return m_value; }
    quint16 ControlId() const { return m_controlId; }
    quint32 FormatFlags() const { return m_formatFlags; }
    qint64 Zusatzattribute() const { return m_zusatz; }
    quint16 Instanznummer() const { return m_instanz; }
    quint32 ViewNo() const { return m_viewNo; }

    /// The default used by Clear(0) and for stored data lacking the variable.
    void setDefaultValue(const DatenTyp& v);
    bool hasDefault() const { return m_hasDefault; }
    const DatenTyp& defaultValue() const { return m_default; }
    /// Resets the member to its default, or to the empty value of its kind.
    void resetToDefault();
    /// True when the member holds its default (or the empty value without one).
    bool holdsDefault() const;

    /// On a combo box stored as a number: the text variable that receives the
    /// chosen entry's display text.
    void setComboboxStringvariable(const QString& textVarName) { m_comboText = textVarName; }
    const QString& comboboxStringvariable() const { return m_comboText; }

    /// Variables added at run time (merged partner variables, old variables)
    /// own their value.
    bool isDynamic() const { return m_dynamic; }
    void setDynamic(bool on) { m_dynamic = on; }

private:
    DatenBase* m_owner;
    QString m_name;
    DatenTyp m_value;
    DatenTyp m_default;
    QString m_comboText;
    qint64 m_zusatz;
    quint32 m_formatFlags;
    quint32 m_viewNo;
    quint16 m_controlId;
    quint16 m_instanz;
    bool m_hasDefault = false;
    bool m_dynamic = false;
    bool m_preferred = false;
    friend class rsVarListHash;
};

/// The declared names of a class, shared by all its objects: every object
/// of a class declares the same table, so the name index is built once.
struct VarSchema {
    std::vector<QString> names;
    std::vector<bool> preferred;
    QHash<QString, int> index; // name -> position of the preferred declaration
};

/// The variables of one object, in declaration order, found by name.
/// A name declared twice binds both declarations to one member; look-ups
/// answer the declaration that carries a ControlId.
class KERNIX_EXPORT rsVarListHash {
public:
    /// A table; with the schema of its class when one is known.
    explicit rsVarListHash(const VarSchema* schema = nullptr) : m_schema(schema) {}
    ~rsVarListHash();
    rsVarListHash(const rsVarListHash&) = delete;
    rsVarListHash& operator=(const rsVarListHash&) = delete;

    void append(Variable* v);
    /// Removes and deletes the variable of that name (all declarations).
    bool remove(const QString& name);
    Variable* find(const QString& name) const;
    /// The position in all() of the variable find() answers; -1 when none.
    /// From the class's index without a search when the object declares as
    /// its class does.
    int positionOf(const QString& name) const;
    int count() const { return int(m_vars.size()); }
    const std::vector<Variable*>& all() const { return m_vars; }
    /// The declaration of a name that look-ups answer (each stored name is
    /// written once, from this declaration).
    bool isPreferred(const Variable* v) const { return v->m_preferred; }
    Variable* byControlId(quint16 id, quint32 viewNo = 0) const;
    /// The link and list variables, in declaration order (the walks over an
    /// object's children need only these).
    const std::vector<Variable*>& structural() const { return m_structural; }

    /// The class schema of a finished table (names and look-up index).
    VarSchema* makeSchema() const;

private:
    void ownIndex();
    void indexAppend(Variable* v);

    std::vector<Variable*> m_vars;
    std::vector<Variable*> m_structural;
    /// Own index: every name when the table left its class schema, else only
    /// the names appended beyond it.
    QHash<QString, Variable*> m_index;
    const VarSchema* m_schema;
    int m_matched = 0; // leading declarations that follow the schema
};

class KERNIX_EXPORT Varlist {
public:
    Varlist();
    virtual ~Varlist();
    Varlist(const Varlist&) = delete;
    Varlist& operator=(const Varlist&) = delete;

    /// Builds the variable table once; every override first returns the
    /// existing count when the table holds variables, then calls this base,
    /// then declares. Returns the number of variables.
    virtual int initVars();

    /// Conversion after loading; most classes read none of the arguments.
    virtual void ioUpdate(unsigned long version, RS_Archive& ar, DatenBase* parent);

    /// The table, built on first use (by the virtual initVars).
    rsVarListHash* varListHash();
    bool hasVarTable() const { return m_table != nullptr; }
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

private:
    rsVarListHash* m_table = nullptr;
    QSet<QString> m_excludeComp;
    QMap<int, Varlist*> m_due;
    QMap<QString, Varlist*> m_dueSub;
    bool m_building = false;
};

/// A list of old variables only (the stored data of a class or object that
/// is gone). It has no data object behind it.
class KERNIX_EXPORT OldVarlist : public Varlist {
public:
    OldVarlist() = default;
    int initVars() override { return Varlist::initVars(); }
};

#include "varlist.h"

#include "archive.h"
#include "datenbase.h"

#include <algorithm>

Variable::Variable(DatenBase* owner, const noxString& name, const DatenTyp& value, quint16 controlId,
                   quint32 formatFlags, qint64 zusatzattribute, quint16 instanznummer, quint32 viewNo)
    : m_owner(owner),
      m_name(name),
      m_value(value),
      m_zusatz(zusatzattribute),
      m_formatFlags(formatFlags),
      m_viewNo(viewNo),
      m_controlId(controlId),
      m_instanz(instanznummer)
{
}

Variable::~Variable() = default;

void Variable::setDefaultValue(const DatenTyp& v)
{
    // The default is kept in the variable's own kind, so that a text default
    // on a number variable is parsed once here.
    if (m_value.isValueKind()) {
        m_default = DatenTyp::owned(m_value.typeCode());
        m_default.SetValue(v);
    } else {
        m_default = v;
    }
    m_hasDefault = true;
}

void Variable::resetToDefault()
{
    if (!m_value.isValueKind())
        return;
    if (m_hasDefault)
        m_value.SetValue(m_default);
    else
        m_value.clearValue();
}

bool Variable::holdsDefault() const
{
    if (!m_value.isValueKind())
        return m_value.isEmptyValue();
    if (m_hasDefault)
        return m_value.valueEquals(m_default);
    return m_value.isEmptyValue();
}

// ---------------------------------------------------------------------------

rsVarListHash::~rsVarListHash()
{
    for (Variable* v : m_vars)
        delete v;
}

void rsVarListHash::indexAppend(Variable* v)
{
    auto it = m_index.find(v->name());
    if (it == m_index.end()) {
        // a name the schema part holds already stays answered from there
        Variable* inSchema = nullptr;
        if (m_schema) {
            const int i = m_schema->index.value(v->name(), -1);
            if (i >= 0 && i < m_matched)
                inSchema = m_vars[size_t(i)];
        }
        if (!inSchema) {
            m_index.insert(v->name(), v);
            v->m_preferred = true;
        } else if (v->ControlId() != 0 && inSchema->ControlId() == 0) {
            inSchema->m_preferred = false;
            m_index.insert(v->name(), v);
            v->m_preferred = true;
        }
    } else if (v->ControlId() != 0 && it.value()->ControlId() == 0) {
        // A name declared twice binds both declarations to one member; the one
        // with a control gives the binding and the format.
        it.value()->m_preferred = false;
        it.value() = v;
        v->m_preferred = true;
    }
}

void rsVarListHash::append(Variable* v)
{
    if (!v)
        return;
    const char kind = v->value().typeCode();
    if (kind == DatenTyp::Link || kind == DatenTyp::List)
        m_structural.push_back(v);
    const size_t pos = m_vars.size();
    if (m_schema && !v->isDynamic() && int(pos) == m_matched && pos < m_schema->names.size() &&
        m_schema->names[pos] == v->name()) {
        // Follows its class: share the name and the look-up index.
        v->m_name = m_schema->names[pos];
        v->m_preferred = m_schema->preferred[pos];
        m_vars.push_back(v);
        ++m_matched;
        return;
    }
    if (m_schema && int(pos) == m_matched && pos < m_schema->names.size() && !v->isDynamic())
        ownIndex(); // this object declares otherwise than its class
    m_vars.push_back(v);
    indexAppend(v);
}

void rsVarListHash::ownIndex()
{
    if (!m_schema)
        return;
    m_index.clear();
    const std::vector<Variable*> vars = m_vars;
    m_schema = nullptr;
    m_matched = 0;
    m_vars.clear();
    for (Variable* v : vars) {
        v->m_preferred = false;
        m_vars.push_back(v);
        indexAppend(v);
    }
}

VarSchema* rsVarListHash::makeSchema() const
{
    auto* s = new VarSchema;
    for (Variable* v : m_vars) {
        if (v->isDynamic())
            break;
        s->names.push_back(v->name());
        s->preferred.push_back(v->m_preferred);
        if (v->m_preferred)
            s->index.insert(v->name(), int(s->names.size()) - 1);
    }
    return s;
}

bool rsVarListHash::remove(const QString& name)
{
    if (!find(name))
        return false;
    if (m_schema && m_schema->index.contains(name))
        ownIndex();
    m_index.remove(name);
    m_structural.erase(std::remove_if(m_structural.begin(), m_structural.end(),
                                      [&name](Variable* v) { return v->name() == name; }),
                       m_structural.end());
    for (auto it = m_vars.begin(); it != m_vars.end();) {
        if ((*it)->name() == name) {
            delete *it;
            it = m_vars.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

Variable* rsVarListHash::find(const QString& name) const
{
    if (m_schema) {
        const int i = m_schema->index.value(name, -1);
        if (i >= 0 && i < m_matched) {
            Variable* v = m_vars[size_t(i)];
            if (v->m_preferred)
                return v;
        }
    }
    return m_index.value(name, nullptr);
}

int rsVarListHash::positionOf(const QString& name) const
{
    if (m_schema) {
        const int i = m_schema->index.value(name, -1);
        if (i >= 0 && i < m_matched && m_vars[size_t(i)]->m_preferred)
            return i;
    }
    const Variable* v = m_index.value(name, nullptr);
    if (!v)
        return -1;
    const auto it = std::find(m_vars.begin(), m_vars.end(), v);
    return it == m_vars.end() ? -1 : int(it - m_vars.begin());
}

Variable* rsVarListHash::byControlId(quint16 id, quint32 viewNo) const
{
    if (id == 0)
        return nullptr;
    for (Variable* v : m_vars)
        if (v->ControlId() == id && (v->ViewNo() & 0x7fffffffu) == (viewNo & 0x7fffffffu) && isPreferred(v))
            return v;
    return nullptr;
}

// ---------------------------------------------------------------------------

Varlist::Varlist() = default;

Varlist::~Varlist()
{
    delete m_table;
    for (Varlist* l : qAsConst(m_due))
        delete l;
    for (Varlist* l : qAsConst(m_dueSub))
        delete l;
}

namespace {
// Class schemas by class name; everything runs on the GUI thread. They live
// as long as the program.
struct SchemaTable {
    QHash<QString, VarSchema*> byClass;
    ~SchemaTable() { qDeleteAll(byClass); }
    VarSchema* value(const QString& c, VarSchema* d) const { return byClass.value(c, d); }
    bool contains(const QString& c) const { return byClass.contains(c); }
    void insert(const QString& c, VarSchema* s) { byClass.insert(c, s); }
};
SchemaTable& schemas()
{
    static SchemaTable s;
    return s;
}
} // namespace

int Varlist::initVars()
{
    if (!m_table) {
        const VarSchema* schema = nullptr;
        if (DatenBase* o = varOwner())
            schema = schemas().value(o->className(), nullptr);
        m_table = new rsVarListHash(schema);
    }
    return m_table->count();
}

void Varlist::ioUpdate(unsigned long, RS_Archive&, DatenBase*) {}

rsVarListHash* Varlist::varListHash()
{
    if (!m_table && !m_building) {
        m_building = true;
        initVars();
        m_building = false;
        // The first finished table of a class becomes the class's schema.
        DatenBase* o = varOwner();
        if (m_table && o && !o->className().isEmpty() && !schemas().contains(o->className()))
            schemas().insert(o->className(), m_table->makeSchema());
    }
    if (!m_table)
        m_table = new rsVarListHash;
    return m_table;
}

int Varlist::varCount() const { return m_table ? m_table->count() : 0; }

Variable* Varlist::declare(const QString& name, const DatenTyp& value, quint16 controlId, quint32 formatFlags,
                           qint64 zusatzattribute, quint16 instanznummer, quint32 viewNo)
{
    if (!m_table)
        m_table = new rsVarListHash;
    Variable* v = new Variable(varOwner(), name, value, controlId, formatFlags, zusatzattribute, instanznummer, viewNo);
    m_table->append(v);
    return v;
}

Variable* Varlist::getVar(const QString& name, const QString&, bool) { return varListHash()->find(name); }

QList<Variable*> Varlist::getVars()
{
    const std::vector<Variable*>& all = varListHash()->all();
    QList<Variable*> out;
    out.reserve(int(all.size()));
    for (Variable* v : all)
        out.append(v);
    return out;
}

Variable* Varlist::getVarByControlId(quint16 id, quint32 viewNo) { return varListHash()->byControlId(id, viewNo); }

bool Varlist::isEqualVar(Varlist* other)
{
    if (!other)
        return false;
    rsVarListHash* mine = varListHash();
    rsVarListHash* theirs = other->varListHash();
    for (Variable* v : mine->all()) {
        if (!v->value().isValueKind() || !mine->isPreferred(v) || m_excludeComp.contains(v->name()))
            continue;
        Variable* o = theirs->find(v->name());
        if (!o || !v->value().valueEquals(o->value()))
            return false;
    }
    return true;
}

Varlist* Varlist::GetDUEList(int kind)
{
    Varlist* l = m_due.value(kind, nullptr);
    if (l && l->varCount() == 0 && l->m_dueSub.isEmpty())
        return nullptr;
    return l;
}

Varlist* Varlist::dueListCreate(int kind)
{
    Varlist*& l = m_due[kind];
    if (!l)
        l = new OldVarlist;
    return l;
}

void Varlist::setDUEList(int kind, Varlist* list)
{
    Varlist*& l = m_due[kind];
    if (l != list)
        delete l;
    l = list;
}

Varlist* Varlist::dueSubList(const QString& className) const { return m_dueSub.value(className, nullptr); }

void Varlist::addDueSubList(const QString& className, Varlist* list)
{
    Varlist*& l = m_dueSub[className];
    if (l != list)
        delete l;
    l = list;
}

QStringList Varlist::dueSubListNames() const { return m_dueSub.keys(); }

int Varlist::fill(DatenTyp& target, const QString& oldName)
{
    Variable* v = varListHash()->find(oldName);
    if (!v)
        return 0;
    target.SetValue(v->value());
    return 1;
}

Variable* Varlist::addDynamic(const QString& name, const DatenTyp& value)
{
    rsVarListHash* t = varListHash();
    if (Variable* old = t->find(name)) {
        // Rewriting a merged value in place keeps the walk over partners linear.
        if (old->isDynamic() && old->value().typeCode() == value.typeCode()) {
            old->value().SetValue(value);
            return old;
        }
        t->remove(name);
    }
    DatenTyp own = value;
    if (!own.isOwned()) {
        own = DatenTyp::owned(value.typeCode());
        own.SetValue(value);
    }
    Variable* v = new Variable(varOwner(), name, own);
    v->setDynamic(true);
    t->append(v);
    return v;
}

void Varlist::ioDataVar(RS_Archive& ar) { ar.ioVariables(this); }

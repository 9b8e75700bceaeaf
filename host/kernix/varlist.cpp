#include "varlist.h"

#include "archive.h"
#include "datenbase.h"
#include "logging.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

Variable::Variable(DatenBase* owner, const VarDeklaration* decl, const DatenTyp& value)
    : m_owner(owner), m_decl(const_cast<VarDeklaration*>(decl)), m_value(value)
{
}

// A copy is a view of the same declaration; it never owns it.
Variable::Variable(const Variable& other)
    : m_owner(other.m_owner), m_decl(other.m_decl), m_value(other.m_value), m_quelle(other.m_quelle),
      m_mitQuelle(other.m_mitQuelle)
{
}

Variable& Variable::operator=(const Variable& other)
{
    if (this != &other) {
        m_owner = other.m_owner;
        m_decl = other.m_decl;
        m_value = other.m_value;
        m_eigen.reset();
        m_quelle = other.m_quelle;
        m_mitQuelle = other.m_mitQuelle;
    }
    return *this;
}

Variable::~Variable() = default;

std::shared_ptr<VarDeklaration> Variable::dynamischeDeklaration(const QString& name, const DatenTyp& value)
{
    auto d = std::make_shared<VarDeklaration>();
    d->name = name;
    d->kind = value.typeCode();
    d->className = value.className();
    d->dynamic = true;
    return d;
}

Variable* Variable::dynamisch(void* platz, DatenBase* owner, std::shared_ptr<VarDeklaration> decl,
                              const DatenTyp& value)
{
    DatenTyp own = value;
    if (!own.isOwned()) {
        own = DatenTyp::owned(value.typeCode());
        own.SetValue(value);
    }
    auto* v = new (platz) Variable(owner, decl.get(), own);
    v->m_eigen = std::move(decl);
    return v;
}

void Variable::eigeneDeklaration()
{
    if (m_eigen && m_eigen.use_count() > 1) {
        m_eigen = std::make_shared<VarDeklaration>(*m_eigen);
        m_decl = m_eigen.get();
    }
}

void Variable::setQuelle(QObject* quelle)
{
    // Only a variable added at run time keeps a source.
    if (!m_eigen)
        return;
    m_quelle = quelle;
    m_mitQuelle = quelle != nullptr;
}

void Variable::setDefaultValue(const DatenTyp& v)
{
    // The default is kept in the variable's own kind, so that a text default
    // on a number variable is parsed once here.
    eigeneDeklaration();
    if (m_value.isValueKind()) {
        m_decl->standard = DatenTyp::owned(m_value.typeCode());
        m_decl->standard.SetValue(v);
    } else {
        m_decl->standard = v;
    }
    m_decl->hasDefault = true;
}

void Variable::setComboboxStringvariable(const QString& textVarName)
{
    eigeneDeklaration();
    m_decl->comboText = textVarName;
}

void Variable::resetToDefault() { resetToDefault(*m_decl, m_value); }

void Variable::resetToDefault(const VarDeklaration& d, DatenTyp& value)
{
    if (!value.isValueKind())
        return;
    if (d.hasDefault)
        value.SetValue(d.standard);
    else
        value.clearValue();
}

bool Variable::holdsDefault(const VarDeklaration& d, const DatenTyp& value)
{
    if (!value.isValueKind())
        return value.isEmptyValue();
    if (d.hasDefault)
        return value.valueEquals(d.standard);
    return value.isEmptyValue();
}

// ---------------------------------------------------------------------------

int VarSchema::append(VarDeklaration d)
{
    const int pos = int(decls.size());
    auto it = index.find(d.name);
    if (it == index.end()) {
        d.preferred = true;
        index.insert(d.name, pos);
    } else if (d.controlId != 0 && decls[size_t(it.value())].controlId == 0) {
        // A name declared twice binds both declarations to one member; the one
        // with a control gives the binding and the format.
        decls[size_t(it.value())].preferred = false;
        d.preferred = true;
        it.value() = pos;
    } else {
        d.preferred = false;
    }
    if (d.kind == DatenTyp::Link || d.kind == DatenTyp::List)
        structural.push_back(pos);
    if (d.ownedSlot >= 0)
        d.ownedSlot = ownedCount++;
    decls.push_back(std::move(d));
    return pos;
}

void VarSchema::rebuild()
{
    std::deque<VarDeklaration> alt;
    alt.swap(decls);
    index.clear();
    structural.clear();
    const int owned = ownedCount;
    for (VarDeklaration& d : alt) {
        const int slot = d.ownedSlot;
        append(std::move(d));
        decls.back().ownedSlot = slot; // the object's kept values stay where they are
    }
    ownedCount = owned;
}

namespace {
bool gleicheDeklaration(const VarDeklaration& a, const VarDeklaration& b)
{
    return a.kind == b.kind && (a.ownedSlot >= 0) == (b.ownedSlot >= 0) && (a.ownedSlot >= 0 || a.offset == b.offset) &&
           a.controlId == b.controlId && a.formatFlags == b.formatFlags && a.zusatz == b.zusatz &&
           a.instanz == b.instanz && a.viewNo == b.viewNo && a.name == b.name && a.className == b.className;
}

// A member lies within its object; anything farther is not a member.
constexpr qint64 kGroessteObjektlage = qint64(1) << 20;

// Index entries all shared name orders may hold together; a table whose
// order is not yet shared keeps its own index once they are spent (objects
// each with names of their own would otherwise cost the square of their
// count).
constexpr int kGeteilteEintraegeHoechstens = 1 << 17;
int g_geteilteEintraege = 0;
// Fewest variables a new block holds.
constexpr int kKleinsterBlock = 8;
} // namespace

/// The names of a table's added variables in the order added, with the
/// position of each (of a name added twice, the later one). The shared ones
/// form a tree from the empty order, each the one before with one name
/// more: a table adding a name moves to the next order of the tree, so that
/// every partner adding a holder's names in the same order shares one index
/// and one declaration per name.
struct DynamischeNamen {
    QHash<QString, int> index;
    int anzahl = 0;
    /// Shared orders only: the order with this one's first name alone, and
    /// on that one the most names any table reached from it (sizes blocks).
    DynamischeNamen* erster = nullptr;
    int erwartet = 0;
    /// The declaration of the last name, shared by the tables that added it
    /// with a value of its kind (copied before a variable changes it).
    std::shared_ptr<VarDeklaration> deklaration;
    QHash<QString, DynamischeNamen*> folge;

    ~DynamischeNamen() { qDeleteAll(folge); }
};

namespace {
// The empty order, the root of the shared ones; everything runs on the GUI
// thread. The orders outlive every table, also one a static object frees
// as the program ends: they are never freed.
DynamischeNamen& leereNamen()
{
    static DynamischeNamen* const w = new DynamischeNamen;
    return *w;
}
} // namespace

rsVarListHash::rsVarListHash(Varlist* base, DatenBase* owner, VarSchema* schema, bool ownsSchema)
    : m_base(base),
      m_owner(owner),
      m_schema(schema),
      m_ownsSchema(ownsSchema),
      m_recording(ownsSchema),
      m_cursor(int(schema->decls.size())),
      m_namen(&leereNamen()),
      m_scratch(owner, nullptr, DatenTyp())
{
    if (m_schema->ownedCount > 0) {
        m_owned.resize(size_t(m_schema->ownedCount));
        for (const VarDeklaration& d : m_schema->decls)
            if (d.ownedSlot >= 0)
                m_owned[size_t(d.ownedSlot)].reset(new DatenTyp(d.anfang));
    }
}

rsVarListHash::~rsVarListHash()
{
    for (Variable* v : qAsConst(m_views))
        delete v;
    for (Variable* v : m_dyn)
        v->~Variable(); // the blocks go with the table
    if (m_ownsSchema)
        delete m_schema;
}

bool rsVarListHash::holdsDefaultValue(const VarDeklaration& d) const
{
    if (d.ownedSlot >= 0) {
        const DatenTyp& v = *m_owned[size_t(d.ownedSlot)];
        return v.isValueKind() && Variable::holdsDefault(d, v);
    }
    if (!DatenTyp::isValueKind(d.kind))
        return false;
    const void* p = reinterpret_cast<const char*>(m_base) + d.offset;
    return d.hasDefault ? DatenTyp::memberEquals(d.kind, p, d.standard) : DatenTyp::memberIsEmpty(d.kind, p);
}

void rsVarListHash::resetToDefault(const VarDeklaration& d)
{
    if (d.ownedSlot >= 0 || !DatenTyp::isValueKind(d.kind)) {
        DatenTyp v = valueOf(d);
        Variable::resetToDefault(d, v);
        return;
    }
    void* p = reinterpret_cast<char*>(m_base) + d.offset;
    if (d.hasDefault)
        DatenTyp::setMember(d.kind, p, d.standard);
    else
        DatenTyp::clearMember(d.kind, p);
}

Variable* rsVarListHash::view(int i) const
{
    Variable*& v = m_views[i];
    if (!v)
        v = new Variable(m_owner, &m_schema->decls[size_t(i)], valueAt(i));
    return v;
}

void rsVarListHash::invalidate() const
{
    m_allValid = false;
    m_structValid = false;
}

Variable* rsVarListHash::find(const QString& name) const
{
    const auto it = m_schema->index.constFind(name);
    if (it != m_schema->index.constEnd())
        return view(it.value());
    const auto d = m_namen->index.constFind(name);
    return d == m_namen->index.constEnd() ? nullptr : m_dyn[size_t(d.value())];
}

int rsVarListHash::positionOf(const QString& name) const
{
    const auto it = m_schema->index.constFind(name);
    if (it != m_schema->index.constEnd())
        return it.value();
    const auto d = m_namen->index.constFind(name);
    return d == m_namen->index.constEnd() ? -1 : declaredCount() + d.value();
}

const std::vector<Variable*>& rsVarListHash::all() const
{
    if (!m_allValid) {
        m_allCache.clear();
        m_allCache.reserve(size_t(count()));
        for (int i = 0; i < declaredCount(); ++i)
            m_allCache.push_back(view(i));
        m_allCache.insert(m_allCache.end(), m_dyn.begin(), m_dyn.end());
        m_allValid = true;
    }
    return m_allCache;
}

const std::vector<Variable*>& rsVarListHash::structural() const
{
    if (!m_structValid) {
        m_structCache.clear();
        for (int i : m_schema->structural)
            m_structCache.push_back(view(i));
        m_structValid = true;
    }
    return m_structCache;
}

Variable* rsVarListHash::byControlId(quint16 id, quint32 viewNo) const
{
    if (id == 0)
        return nullptr;
    for (int i = 0; i < declaredCount(); ++i) {
        const VarDeklaration& d = m_schema->decls[size_t(i)];
        if (d.controlId == id && (d.viewNo & 0x7fffffffu) == (viewNo & 0x7fffffffu) && d.preferred)
            return view(i);
    }
    return nullptr;
}

Variable* rsVarListHash::appendDynamic(std::shared_ptr<VarDeklaration> decl, const DatenTyp& value)
{
    const int pos = int(m_dyn.size());
    nimmNamenAuf(decl->name, pos);
    // A table of a holder's partner receives what the partners before it did.
    const int erwartet = m_namen->erster ? m_namen->erster->erwartet - pos : 0;
    if (m_dyn.size() == m_dyn.capacity())
        m_dyn.reserve(std::max(m_dyn.size() + size_t(std::max(erwartet, 1)), 2 * m_dyn.size()));
    Variable* v = Variable::dynamisch(variablenPlatz(erwartet), m_owner, std::move(decl), value);
    m_dyn.push_back(v);
    invalidate();
    return v;
}

Variable* rsVarListHash::appendDynamic(const QString& name, const DatenTyp& value)
{
    // The declaration the shared order keeps for its last name, when of the
    // value's kind; otherwise one of the variable's own.
    DynamischeNamen* danach = m_eigeneNamen ? nullptr : m_namen->folge.value(name, nullptr);
    std::shared_ptr<VarDeklaration> d;
    if (danach && danach->deklaration && danach->deklaration->kind == value.typeCode() &&
        danach->deklaration->className == value.className())
        d = danach->deklaration;
    else
        d = Variable::dynamischeDeklaration(name, value);
    Variable* v = appendDynamic(d, value);
    if (!m_eigeneNamen && !m_namen->deklaration)
        m_namen->deklaration = std::move(d);
    return v;
}

const void* rsVarListHash::namensordnung() const { return m_eigeneNamen ? nullptr : m_namen; }

void rsVarListHash::nimmNamenAuf(const QString& name, int pos)
{
    if (m_eigeneNamen) {
        m_eigeneNamen->index.insert(name, pos);
        m_eigeneNamen->anzahl = pos + 1;
        return;
    }
    DynamischeNamen* vorher = m_namen;
    DynamischeNamen* danach = vorher->folge.value(name, nullptr);
    if (!danach) {
        const int kosten = vorher->index.size() + 1;
        auto neu = std::make_unique<DynamischeNamen>();
        neu->index = vorher->index;
        neu->index.insert(name, pos);
        neu->anzahl = pos + 1;
        if (g_geteilteEintraege + kosten > kGeteilteEintraegeHoechstens) {
            // An order no other table has shared so far, with the shared
            // index spent: this table keeps its own.
            m_eigeneNamen = std::move(neu);
            m_namen = m_eigeneNamen.get();
            return;
        }
        g_geteilteEintraege += kosten;
        neu->erster = vorher->erster ? vorher->erster : neu.get();
        danach = neu.release();
        vorher->folge.insert(name, danach);
    }
    m_namen = danach;
    if (danach->erster->erwartet < danach->anzahl)
        danach->erster->erwartet = danach->anzahl;
}

void rsVarListHash::namenNeu()
{
    m_eigeneNamen.reset();
    m_namen = &leereNamen();
    for (size_t i = 0; i < m_dyn.size(); ++i)
        nimmNamenAuf(m_dyn[i]->name(), int(i));
}

void* rsVarListHash::variablenPlatz(int erwartet)
{
    if (!m_freiePlaetze.empty()) {
        Variable* p = m_freiePlaetze.back();
        m_freiePlaetze.pop_back();
        return p;
    }
    if (m_blockNaechster == m_blockEnde) {
        // As many as the table is expected to receive, else as many again as
        // it holds.
        const int n = std::max({kKleinsterBlock, erwartet, int(m_dyn.size())});
        void* block = ::operator new(size_t(n) * sizeof(Variable));
        m_bloecke.emplace_back(block);
        m_blockNaechster = static_cast<Variable*>(block);
        m_blockEnde = m_blockNaechster + n;
    }
    return m_blockNaechster++;
}

void rsVarListHash::loesche(Variable* v)
{
    v->~Variable();
    m_freiePlaetze.push_back(v);
}

void rsVarListHash::ownSchema(int keep)
{
    auto* own = new VarSchema;
    own->teilbar = m_schema->teilbar;
    for (int i = 0; i < keep; ++i)
        own->append(m_schema->decls[size_t(i)]);
    // the views of the kept declarations now read this object's own table
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (it.key() < keep) {
            it.value()->m_decl = &own->decls[size_t(it.key())];
            ++it;
        } else {
            delete it.value();
            it = m_views.erase(it);
        }
    }
    if (m_ownsSchema)
        delete m_schema;
    m_schema = own;
    m_ownsSchema = true;
    m_recording = true;
    m_cursor = keep;
    m_owned.resize(size_t(own->ownedCount));
    invalidate();
}

int rsVarListHash::entferneVerwaiste()
{
    const auto ende =
        std::stable_partition(m_dyn.begin(), m_dyn.end(), [](const Variable* v) { return !v->quelleWeg(); });
    const int anzahl = int(m_dyn.end() - ende);
    if (anzahl == 0)
        return 0;
    for (auto it = ende; it != m_dyn.end(); ++it)
        loesche(*it);
    m_dyn.erase(ende, m_dyn.end());
    namenNeu();
    invalidate();
    return anzahl;
}

bool rsVarListHash::remove(const QString& name)
{
    bool removed = false;
    const auto at = m_namen->index.constFind(name);
    if (at != m_namen->index.constEnd()) {
        Variable* v = m_dyn[size_t(at.value())];
        m_dyn.erase(m_dyn.begin() + at.value());
        loesche(v);
        namenNeu();
        removed = true;
    }
    bool declared = false;
    for (const VarDeklaration& d : m_schema->decls)
        if (d.name == name)
            declared = true;
    if (declared) {
        // This object leaves its class's table: it keeps one of its own.
        if (!m_ownsSchema)
            ownSchema(declaredCount());
        QHash<int, Variable*> views;
        std::deque<VarDeklaration> kept;
        for (int i = 0; i < declaredCount(); ++i) {
            Variable* v = m_views.value(i, nullptr);
            if (m_schema->decls[size_t(i)].name == name) {
                delete v;
                continue;
            }
            if (v)
                views.insert(int(kept.size()), v);
            kept.push_back(m_schema->decls[size_t(i)]);
        }
        m_schema->decls.swap(kept);
        m_schema->rebuild();
        m_views.swap(views);
        for (auto it = m_views.begin(); it != m_views.end(); ++it)
            it.value()->m_decl = &m_schema->decls[size_t(it.key())];
        m_cursor = declaredCount();
        removed = true;
    }
    invalidate();
    return removed;
}

Variable* rsVarListHash::declare(const QString& name, const DatenTyp& value, quint16 controlId, quint32 formatFlags,
                                 qint64 zusatzattribute, quint16 instanznummer, quint32 viewNo)
{
    VarDeklaration d;
    d.name = name;
    d.kind = value.typeCode();
    d.className = value.className();
    d.controlId = controlId;
    d.formatFlags = formatFlags;
    d.zusatz = zusatzattribute;
    d.instanz = instanznummer;
    d.viewNo = viewNo;
    if (value.isOwned() || !value.rawPtr()) {
        d.ownedSlot = 0; // numbered by the table
        d.anfang = value;
    } else {
        d.offset = qint64(static_cast<char*>(value.rawPtr()) - reinterpret_cast<char*>(m_base));
    }
    if (!m_recording) {
        if (m_cursor < declaredCount() && gleicheDeklaration(m_schema->decls[size_t(m_cursor)], d)) {
            // The class's next declaration: nothing to build.
            m_scratch = Variable(m_owner, &m_schema->decls[size_t(m_cursor)], valueAt(m_cursor));
            ++m_cursor;
            return &m_scratch;
        }
        m_abgewichen = true;
        ownSchema(m_cursor);
    }
    if (d.ownedSlot < 0 && (d.offset < 0 || d.offset >= kGroessteObjektlage))
        m_schema->teilbar = false;
    const int pos = m_schema->append(std::move(d));
    const VarDeklaration& neu = m_schema->decls[size_t(pos)];
    if (neu.ownedSlot >= 0) {
        m_owned.resize(size_t(m_schema->ownedCount));
        m_owned[size_t(neu.ownedSlot)].reset(new DatenTyp(neu.anfang));
    }
    m_cursor = declaredCount();
    invalidate();
    return view(pos);
}

bool rsVarListHash::endReplay()
{
    if (!m_recording && m_cursor < declaredCount()) {
        // Fewer declarations than the class's: the object keeps its own.
        m_abgewichen = true;
        ownSchema(m_cursor);
    }
    const bool gleich = !m_abgewichen;
    m_abgewichen = false;
    m_cursor = declaredCount();
    return gleich;
}

VarSchema* rsVarListHash::releaseSchema()
{
    if (!m_ownsSchema || !m_schema->teilbar)
        return nullptr;
    m_ownsSchema = false;
    m_recording = false;
    m_cursor = declaredCount();
    return m_schema;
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
// A table belongs to a class name and to the code that declares it (the
// type whose constructor builds the table): two types that share a class
// name, a stand-in and the real class, never share a table.
struct SchemaTable {
    struct Eintrag {
        std::type_index typ;
        VarSchema* schema;
    };
    QHash<QString, std::vector<Eintrag>> byClass;
    ~SchemaTable()
    {
        for (const std::vector<Eintrag>& l : qAsConst(byClass))
            for (const Eintrag& e : l)
                delete e.schema;
    }
    VarSchema* value(const DatenBase* o) const
    {
        if (!o || o->className().isEmpty())
            return nullptr;
        const auto it = byClass.constFind(o->className());
        if (it == byClass.constEnd())
            return nullptr;
        const std::type_index typ(typeid(*o));
        for (const Eintrag& e : it.value())
            if (e.typ == typ)
                return e.schema;
        return nullptr;
    }
    void insert(const DatenBase* o, VarSchema* s) { byClass[o->className()].push_back(Eintrag{std::type_index(typeid(*o)), s}); }
};
SchemaTable& schemas()
{
    static SchemaTable s;
    return s;
}
} // namespace

void Varlist::ensureTable()
{
    if (m_table)
        return;
    DatenBase* o = varOwner();
    VarSchema* klasse = schemas().value(o);
    if (klasse && klasse->teilbar) {
        // Declarations that follow are checked against the class's.
        m_table = new rsVarListHash(this, o, klasse, false);
        m_table->beginReplay();
    } else {
        m_table = new rsVarListHash(this, o, new VarSchema, true);
    }
}

int Varlist::initVars()
{
    ensureTable();
    return m_table->count();
}

void Varlist::ioUpdate(unsigned long, RS_Archive&, DatenBase*) {}

rsVarListHash* Varlist::varListHash()
{
    if (!m_table && !m_building) {
        m_building = true;
        DatenBase* o = varOwner();
        m_tableFor = o ? &typeid(*o) : nullptr;
        VarSchema* klasse = schemas().value(o);
        if (klasse && klasse->teilbar) {
            // Every object of a class declares what its first object declared:
            // the class's table serves it without building anything. The
            // second object's declarations are checked once (debug builds
            // check every object's).
            m_table = new rsVarListHash(this, o, klasse, false);
#ifdef NDEBUG
            const bool pruefen = !klasse->geprueft;
#else
            const bool pruefen = true;
#endif
            if (pruefen) {
                m_table->beginReplay();
                initVars();
                if (m_table->endReplay()) {
                    klasse->geprueft = true;
                } else {
                    // This object keeps the table it declared; the class's
                    // later objects build their own.
                    klasse->teilbar = false;
                    rs_logAssert("host/kernix/varlist", __LINE__, "%s",
                                 qPrintable(QStringLiteral("%1 declares otherwise than its class").arg(o->className())));
                    Q_ASSERT_X(false, "Varlist::varListHash", "an object declares otherwise than its class");
                }
            }
        } else {
            initVars();
            // The first finished table of a class becomes the class's.
            if (m_table && o && !klasse && !o->className().isEmpty())
                if (VarSchema* s = m_table->releaseSchema())
                    schemas().insert(o, s);
        }
        m_building = false;
    }
    if (!m_table)
        m_table = new rsVarListHash(this, varOwner(), new VarSchema, true);
    return m_table;
}

void Varlist::finishVarTable()
{
    DatenBase* o = varOwner();
    if (m_table && o && m_tableFor && *m_tableFor != typeid(*o) && !m_building) {
        std::unique_ptr<rsVarListHash> alt(m_table);
        m_table = nullptr;
        rsVarListHash* neu = varListHash();
        // Members keep their values; values the table keeps itself (and
        // variables added at run time) would be lost with the old table.
        for (Variable* v : alt->all()) {
            if (v->isDynamic()) {
                addDynamic(v->name(), v->value());
            } else if (v->deklaration().ownedSlot >= 0) {
                if (Variable* n = neu->find(v->name()))
                    if (n->value().typeCode() == v->value().typeCode())
                        n->value().SetValue(v->value());
            }
        }
    }
    varListHash();
}

void Varlist::pruefeObjektzustand(const char* was) const
{
#ifndef NDEBUG
    if (m_building || (m_table && m_table->replaying()))
        qFatal("%s while the variable table is built: one object's state belongs in its constructor", was);
#else
    Q_UNUSED(was);
#endif
}

int Varlist::varCount() const
{
    if (!m_table)
        return 0;
    return m_table->replaying() ? m_table->replayed() : m_table->count();
}

Variable* Varlist::declare(const QString& name, const DatenTyp& value, quint16 controlId, quint32 formatFlags,
                           qint64 zusatzattribute, quint16 instanznummer, quint32 viewNo)
{
    ensureTable();
    return m_table->declare(name, value, controlId, formatFlags, zusatzattribute, instanznummer, viewNo);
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
    const bool gleicheKlasse = mine->schema() == theirs->schema();
    for (int i = 0; i < mine->declaredCount(); ++i) {
        const VarDeklaration& d = mine->declaration(i);
        if (!d.preferred || m_excludeComp.contains(d.name))
            continue;
        const DatenTyp v = mine->valueAt(i);
        if (!v.isValueKind())
            continue;
        if (gleicheKlasse) {
            if (!v.valueEquals(theirs->valueAt(i)))
                return false;
            continue;
        }
        Variable* o = theirs->find(d.name);
        if (!o || !v.valueEquals(o->value()))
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
    return t->appendDynamic(name, value);
}

void Varlist::ioDataVar(RS_Archive& ar) { ar.ioVariables(this); }

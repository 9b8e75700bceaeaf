#include "store.h"

#include "archive.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "euro.h"
#include "jsondom.h"
#include "jsontext.h"
#include "tabliste.h"
#include "registry.h"
#include "steuer.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr unsigned long kDatenVersion = 60200;
constexpr int kMaxDepth = 64;
constexpr int kMaxObjects = 2000000;
constexpr int kMaxListEntries = 100000;
// The largest case file read: a text of the file becomes a string of twice
// its bytes in memory, and the largest string the program holds is 2 GiB.
constexpr qint64 kMaxFileSize = qint64(512) * 1024 * 1024;

// ---------------------------------------------------------------------------
// An indenting JSON writer that keeps the order of members as written and
// formats every value straight from the data, without a JSON value between.

class Writer {
public:
    /// Text not yet handed to the device; written out in pieces so that a
    /// large case never sits in memory twice.
    std::string out;
    explicit Writer(QIODevice* dev) : m_dev(dev) { out.reserve(kChunk + 4096); }
    /// Hands each piece written to the file system's writeback at once, so
    /// that the disk writes while the rest is formatted and the flush to
    /// disk at the end of the save waits for little (Linux; elsewhere the
    /// flush at the end does it all). Durability stays the save's own.
    void writeBackEarly(QFileDevice* file) { m_file = file; }
    bool flush()
    {
        if (!out.empty() && m_dev->write(out.data(), qint64(out.size())) != qint64(out.size()))
            m_failed = true;
        if (!m_failed && m_file && !out.empty())
            startWriteback(qint64(out.size()));
        out.clear();
        return !m_failed;
    }
    void maybeFlush()
    {
        if (out.size() >= kChunk)
            flush();
    }
    bool failed() const { return m_failed; }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(const QString& k)
    {
        separate();
        appendJsonString(out, k);
        out += ": ";
        m_afterKey = true;
    }
    void key(const char* k)
    {
        separate();
        out += '"';
        out += k;
        out += "\": ";
        m_afterKey = true;
    }
    void text(const QString& s)
    {
        separate();
        appendJsonString(out, s);
    }
    void integer(qint64 v)
    {
        separate();
        appendJsonInteger(out, v);
    }
    /// One value of a stream part: [type, value] on one line.
    void streamItem(const StreamItem& item)
    {
        separate();
        out += "[\"";
        out += item.type;
        out += "\", ";
        switch (item.type[0]) {
        case 'i':
        case 'u': appendJsonInteger(out, item.zahl); break;
        case 'l':
            out += '"';
            appendJsonInteger(out, quint64(item.zahl));
            out += '"';
            break;
        case 'd': number(item.d); break;
        case 'b': out += item.zahl ? "true" : "false"; break;
        case 'S': appendJsonString(out, item.text); break;
        case 'e':
            out += '"';
            appendEuroText(out, EuroType::fromUnits(item.zahl));
            out += '"';
            break;
        case 'D': appendJsonDate(out, item.datum); break;
        default: out += "null"; break;
        }
        out += ']';
    }
    /// A value variable, formatted straight from its member.
    void datenTyp(const DatenTyp& d)
    {
        separate();
        compactValue(d);
    }
    /// A merged variable: [name, type, value] on one line.
    void merged(const Variable& v)
    {
        separate();
        const DatenTyp& d = v.value();
        out += '[';
        appendJsonString(out, v.name());
        out += ", ";
        // The kind's letter as a one-letter text, without a QString for it.
        const char kind = d.typeCode();
        if (uchar(kind) < 0x80) {
            out += '"';
            appendJsonStringByte(out, uchar(kind));
            out += '"';
        } else {
            appendJsonString(out, QString(QChar::fromLatin1(kind)));
        }
        out += ", ";
        compactValue(d);
        out += ']';
    }
    /// A table: its column letters and one line per row.
    void table(const TabListeSum& t)
    {
        beginObject();
        key("cols");
        text(t.columnTypes());
        key("rows");
        beginArray();
        const int cols = t.getNumCols();
        for (int r = 0; r < t.getNumRows(); ++r) {
            separate();
            out += '[';
            for (int c = 0; c < cols; ++c) {
                if (c)
                    out += ", ";
                compactValue(t.data(r, c));
            }
            out += ']';
        }
        endArray();
        endObject();
    }

private:
    static constexpr size_t kChunk = 1 << 20;
    struct Level {
        bool first = true;
    };
    std::vector<Level> m_levels;
    QIODevice* m_dev;
    QFileDevice* m_file = nullptr;
    qint64 m_handedOver = 0;

    void startWriteback(qint64 bytes)
    {
#if defined(Q_OS_LINUX)
        // What the file device still buffers goes to the file first; a
        // failure of either is left to the write and the flush at the end,
        // which report it.
        if (m_file->flush() && m_file->handle() >= 0)
            ::sync_file_range(m_file->handle(), m_handedOver, bytes, SYNC_FILE_RANGE_WRITE);
#endif
        m_handedOver += bytes;
    }
    bool m_afterKey = false;
    bool m_failed = false;

    void indent()
    {
        // A line break and two blanks a level, in one piece.
        static const std::string kEinzug = '\n' + std::string(2 * kMaxDepth + 8, ' ');
        const size_t n = 1 + m_levels.size() * 2;
        if (n <= kEinzug.size()) {
            out.append(kEinzug, 0, n);
        } else {
            out += '\n';
            out.append(m_levels.size() * 2, ' ');
        }
    }
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_levels.empty())
            return;
        if (!m_levels.back().first)
            out += ',';
        m_levels.back().first = false;
        indent();
    }
    void open(char c)
    {
        separate();
        out += c;
        m_levels.push_back(Level());
    }
    void close(char c)
    {
        const bool empty = m_levels.back().first;
        m_levels.pop_back();
        if (!empty)
            indent();
        out += c;
    }
    void number(double d)
    {
        if (!std::isfinite(d))
            d = 0;
        if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
            appendJsonInteger(out, qint64(d));
            return;
        }
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        out.append(buf, r.ptr);
    }
    /// A value kind in its file form (a structural kind as null); a value
    /// that refers to nothing as its kind's empty value.
    void compactValue(const DatenTyp& d)
    {
        const void* p = d.rawPtr();
        switch (d.typeCode()) {
        case DatenTyp::Int: appendJsonInteger(out, d.toInt()); break;
        case DatenTyp::UInt: appendJsonInteger(out, qint64(d.toUInt())); break;
        case DatenTyp::Bool: out += d.toBool() ? "true" : "false"; break;
        case DatenTyp::Double: number(d.toDouble()); break;
        case DatenTyp::String: appendJsonString(out, p ? *static_cast<const QString*>(p) : QString()); break;
        case DatenTyp::Euro:
            out += '"';
            appendEuroText(out, p ? *static_cast<const EuroType*>(p) : EuroType());
            out += '"';
            break;
        case DatenTyp::Date: appendJsonDate(out, d.toDate()); break;
        case DatenTyp::Period: {
            const rsPeriod per = d.toPeriod();
            out += '[';
            appendJsonDate(out, per.getVon());
            out += ", ";
            appendJsonDate(out, per.getBis());
            out += ']';
            break;
        }
        default: out += "null"; break;
        }
    }
};

void writeObject(Writer& w, DatenBase* obj, unsigned long version)
{
    RS_Archive ar(version);
    obj->io(ar);
    w.beginObject();
    w.key("class");
    w.text(obj->className());
    if (obj->GetVariante() != 0) {
        w.key("variante");
        w.integer(obj->GetVariante());
    }
    if (obj->getUniqueLb() != 0) {
        w.key("uniqueLb");
        w.integer(qint64(obj->getUniqueLb()));
    }
    if (obj->statusFlags() != 0) {
        w.key("statusFlags");
        w.integer(qint64(obj->statusFlags()));
    }
    if (obj->editingStatus() != 0) {
        w.key("editingStatus");
        w.integer(obj->editingStatus());
    }
    if (!ar.writtenVars().empty()) {
        w.key("vars");
        w.beginObject();
        for (const WrittenVar& wv : ar.writtenVars()) {
            w.key(wv.var.name());
            if (wv.table) {
                w.table(*wv.table);
            } else if (wv.isItems) {
                // a stream of typed values (a persistent list)
                w.beginArray();
                for (const StreamItem& item : wv.items)
                    w.streamItem(item);
                w.endArray();
            } else {
                w.datenTyp(wv.var.value());
            }
        }
        w.endObject();
    }
    const std::vector<Variable*>& merged = obj->varListHash()->dynamics();
    if (!merged.empty()) {
        w.key("merged");
        w.beginArray();
        for (const Variable* v : merged)
            w.merged(*v);
        w.endArray();
    }
    if (!ar.streamItems().empty()) {
        w.key("stream");
        w.beginArray();
        for (const StreamItem& item : ar.streamItems())
            w.streamItem(item);
        w.endArray();
    }
    // Children: links in declaration order, then lists.
    rsVarListHash* t = obj->varListHash();
    bool anyLink = false;
    for (Variable* v : t->structural()) {
        if (v->value().typeCode() != DatenTyp::Link || !t->isPreferred(v) || !v->value().link())
            continue;
        if (!anyLink) {
            w.key("links");
            w.beginObject();
            anyLink = true;
        }
        w.key(v->name());
        writeObject(w, v->value().link(), version);
    }
    if (anyLink)
        w.endObject();
    bool anyList = false;
    for (Variable* v : t->structural()) {
        if (v->value().typeCode() != DatenTyp::List || !t->isPreferred(v) || !v->value().list())
            continue;
        ArrayDlist_U* l = v->value().list();
        if (!anyList) {
            w.key("lists");
            w.beginObject();
            anyList = true;
        }
        w.key(v->name());
        w.beginArray();
        for (int i = 0; i < l->Dim(); ++i)
            if (DatenBase* e = l->Get(i))
                writeObject(w, e, version);
        w.endArray();
    }
    if (anyList)
        w.endObject();
    w.endObject();
    w.maybeFlush();
}

// ---------------------------------------------------------------------------
// Loading

const std::initializer_list<const char*> kTopKeys = {"format", "datenVersion", "steuerjahr", "uniqueLbCounter",
                                                     "modules"};
const std::initializer_list<const char*> kObjectKeys = {"class",  "variante", "uniqueLb", "statusFlags",
                                                        "editingStatus", "vars", "merged", "stream", "links",
                                                        "lists"};

/// The first member name of an object that is not among `keys`; null when
/// there is none.
QString unknownKey(JsonRef j, const std::initializer_list<const char*>& keys)
{
    for (int i = 0; i < j.size(); ++i) {
        const JsonRef k = j.key(i);
        bool known = false;
        for (const char* name : keys)
            known = known || k.equals(QLatin1String(name));
        if (!known)
            return k.toString();
    }
    return QString();
}

struct Loaded {
    QPointer<DatenBase> obj;
    std::unique_ptr<RS_Archive> ar;
};

class Reader {
public:
    Reader(Steuer* st, unsigned long version, int vorjahr) : m_st(st), m_version(version), m_vorjahr(vorjahr) {}

    QString error;
    QString place;
    std::vector<Loaded> loaded; // children before their parents
    std::vector<QPointer<DatenBase>> unnumbered; // list entries stored without a unique number

    bool fail(const QString& where, const QString& what)
    {
        if (error.isEmpty()) {
            error = what;
            place = where;
        }
        return false;
    }

    bool readObject(DatenBase* obj, JsonRef j, const QString& where, int depth)
    {
        if (depth > kMaxDepth)
            return fail(where, QStringLiteral("objects nested too deeply"));
        if (++m_objects > kMaxObjects)
            return fail(where, QStringLiteral("too many objects"));
        if (!uniqueKeys(j, where) || !knownKeys(j, kObjectKeys, where))
            return false;
        // host part
        if (!readUInt(j, "variante", where, 0xffff, [obj](quint64 v) { obj->SetVariante(quint16(v)); }))
            return false;
        if (!readUInt(j, "statusFlags", where, 0xffffffffu, [obj](quint64 v) { obj->setStatusFlags(quint32(v)); }))
            return false;
        if (!readUInt(j, "editingStatus", where, 0x7fffffff, [obj](quint64 v) { obj->setEditingStatus(int(v)); }))
            return false;
        const JsonRef lb = j.find(QLatin1String("uniqueLb"));
        if (lb.isValid()) {
            bool ok = false;
            const qint64 n = lb.toInt64(&ok);
            if (!ok || n < 1 || quint64(n) > Steuer::kMaxUniqueLb)
                return fail(where + QStringLiteral("/uniqueLb"),
                            QStringLiteral("expected a whole number from 1 to %1").arg(Steuer::kMaxUniqueLb));
            // One counter per case: a number belongs to one object only.
            if (!m_uniqueLbs.insert(quint64(n)).second)
                return fail(where + QStringLiteral("/uniqueLb"),
                            QStringLiteral("unique list number %1 stored twice").arg(n));
            obj->setUniqueLb((unsigned long)n);
            m_st->noteUniqueLb((unsigned long)n);
        } else if (obj->ownerList()) {
            // An entry stored without its number gets a new one once the
            // whole file is read, when the counter is above every stored one.
            unnumbered.push_back(QPointer<DatenBase>(obj));
        }
        const JsonRef vars = j.find(QLatin1String("vars"));
        const JsonRef stream = j.find(QLatin1String("stream"));
        if (vars.isValid() && !vars.isObject())
            return fail(where + QStringLiteral("/vars"), QStringLiteral("expected an object"));
        if (stream.isValid() && !stream.isArray())
            return fail(where + QStringLiteral("/stream"), QStringLiteral("expected an array"));
        obj->setLoadedDatenVersion(m_version);
        auto ar = std::make_unique<RS_Archive>(m_version, m_vorjahr, vars, stream, where);
        // Data of this version are read whole; older data may hold what a
        // conversion drops.
        ar->setStreamEndChecked(m_version >= kDatenVersion, obj->className());
        if (ar->good())
            obj->io(*ar);
        if (ar->good() && m_version >= kDatenVersion)
            ar->checkStreamEnd();
        // What the conversions see of the archive is the load's version and
        // kind; the parsed text is read over by the next object.
        ar->endReading();
        if (!ar->good())
            return fail(ar->errorPlace(), ar->error());
        if (!readMerged(obj, j, where))
            return false;
        if (!readChildren(obj, j, where, depth))
            return false;
        loaded.push_back(Loaded{QPointer<DatenBase>(obj), std::move(ar)});
        return true;
    }

    /// A value of the file as it is, a deferred object parsed: into the
    /// document kept for objects at `depth` of the tree, which the next one
    /// there reads over. Whatever is read of an object is taken out of its
    /// document before its next sibling is parsed, and an object's children
    /// lie deeper, so only one branch of the case's tree is held as nodes.
    /// A text read again that is no longer the one checked (the file was
    /// changed in place meanwhile) is refused at `where`.
    bool parsed(JsonRef* j, int depth, const QString& where)
    {
        if (!j->isDeferred())
            return true;
        while (int(m_dokumente.size()) <= depth)
            m_dokumente.push_back(std::make_unique<JsonDom>());
        JsonDom& d = *m_dokumente[size_t(depth)];
        if (!d.parseDeferred(*j))
            return fail(where, QStringLiteral("the file was changed while it was read"));
        *j = d.root();
        return true;
    }
    /// The reading is done: the parsed parts go.
    void vergissDokumente() { m_dokumente.clear(); }

private:
    Steuer* m_st;
    unsigned long m_version;
    int m_vorjahr;
    struct MergedName {
        QString name;
        std::shared_ptr<VarDeklaration> decl; // the last one made for the name
    };
    QHash<QByteArray, MergedName> m_mergedNames;
    // names written with escapes or beyond ASCII
    QHash<QString, std::shared_ptr<VarDeklaration>> m_mergedDecls;
    int m_objects = 0;
    std::unordered_set<quint64> m_uniqueLbs;
    std::vector<std::unique_ptr<JsonDom>> m_dokumente; // by depth

    /// An object of the file whose member names are all different.
    bool uniqueKeys(JsonRef j, const QString& where)
    {
        const int i = j.firstRepeatedKey();
        if (i < 0)
            return true;
        return fail(where, QStringLiteral("\"%1\" stored twice").arg(j.key(i).toString()));
    }

    /// Data of this version have only the members the format knows; any
    /// other (a misspelt "lists") would be dropped at the next save.
    bool knownKeys(JsonRef j, const std::initializer_list<const char*>& keys, const QString& where)
    {
        if (m_version < kDatenVersion)
            return true;
        const QString unknown = unknownKey(j, keys);
        return unknown.isNull() || fail(where + QLatin1Char('/') + unknown,
                                        QStringLiteral("unknown member \"%1\"").arg(unknown));
    }

    template <class F>
    bool readUInt(JsonRef j, const char* key, const QString& where, quint64 max, F set)
    {
        const JsonRef v = j.find(QLatin1String(key));
        if (!v.isValid())
            return true;
        bool ok = false;
        const qint64 n = v.toInt64(&ok);
        if (!ok || n < 0 || quint64(n) > max)
            return fail(where + QLatin1Char('/') + QLatin1String(key),
                        QStringLiteral("expected a whole number from 0 to %1").arg(max));
        set(quint64(n));
        return true;
    }

    bool readMerged(DatenBase* obj, JsonRef j, const QString& where)
    {
        const JsonRef a = j.find(QLatin1String("merged"));
        if (!a.isValid())
            return true;
        if (!a.isArray())
            return fail(where + QStringLiteral("/merged"), QStringLiteral("expected an array"));
        rsVarListHash* t = obj->varListHash();
        // A name met twice: with no variables added before, any added one
        // found by name came from this array.
        const int vorher = int(t->dynamics().size());
        QSet<QString> names;
        for (int i = 0; i < a.size(); ++i) {
            // The place is named only when something is wrong.
            auto at = [&where, i] { return where + QStringLiteral("/merged[%1]").arg(i); };
            const JsonRef item = a.at(i);
            // The type letter as written (a plain letter), else decoded.
            const char* letter = nullptr;
            int length = 0;
            QString type;
            if (!item.at(1).asciiText(&letter, &length) || length != 1) {
                type = item.at(1).toString();
                letter = nullptr;
                length = type.size();
            }
            if (!item.isArray() || item.size() != 3 || !item.at(0).isString() || length != 1)
                return fail(at(), QStringLiteral("expected [name, type, value]"));
            DatenTyp v = DatenTyp::owned(letter ? *letter : type.at(0).toLatin1());
            if (!v.isValueKind())
                return fail(at(), QStringLiteral("unknown value type \"%1\"")
                                    .arg(letter ? QString(QLatin1Char(*letter)) : type));
            if (!RS_Archive::valueFromJson(item.at(2), v))
                return fail(at(), RS_Archive::valueError(item.at(2), v.typeCode()));
            // A merged value sits beside the class's variables; it never
            // takes the place of a declared variable or link.
            QString name;
            std::shared_ptr<VarDeklaration>* decl = mergedName(item.at(0), &name);
            const int declared = t->positionOf(name);
            if (declared >= 0 && declared < t->declaredCount())
                return fail(at(), QStringLiteral("\"%1\" is a variable of %2, not a merged one")
                                    .arg(name, obj->className()));
            if (vorher == 0 ? declared >= 0 : names.contains(name))
                return fail(at(), QStringLiteral("\"%1\" stored twice").arg(name));
            if (vorher == 0) {
                // Known to be new: added without a second look-up.
                t->appendDynamic(mergedDeklaration(decl, name, v), v);
                continue;
            }
            names.insert(name);
            obj->addDynamic(name, v);
        }
        return true;
    }

    // The name of a merged value, and where its declaration is kept (valid
    // until the next name is looked up). Every partner of a table holder
    // carries the same names, so each name is decoded and looked up once
    // per spelling, and its text shared by all variables of that name (a
    // text is copied on write, never changed in place).
    std::shared_ptr<VarDeklaration>* mergedName(JsonRef j, QString* name)
    {
        const char* text = nullptr;
        int length = 0;
        if (!j.asciiText(&text, &length)) {
            *name = j.toString();
            return &m_mergedDecls[*name];
        }
        auto it = m_mergedNames.find(QByteArray::fromRawData(text, length));
        if (it == m_mergedNames.end())
            it = m_mergedNames.insert(QByteArray(text, length), MergedName{QString::fromLatin1(text, length), nullptr});
        *name = it->name;
        return &it->decl;
    }

    // The declaration of a merged value read from the file, shared by every
    // partner holding a value of that name and kind (it carries no source).
    static std::shared_ptr<VarDeklaration> mergedDeklaration(std::shared_ptr<VarDeklaration>* d, const QString& name,
                                                             const DatenTyp& value)
    {
        if (!*d || (*d)->kind != value.typeCode() || (*d)->className != value.className())
            *d = Variable::dynamischeDeklaration(name, value);
        return *d;
    }

    // Stored data of a class or place that has gone, kept for the conversions.
    Varlist* readOld(JsonRef j, int depth)
    {
        auto* l = new OldVarlist;
        const JsonRef vars = j.find(QLatin1String("vars"));
        for (int i = 0; i < vars.size(); ++i)
            l->addDynamic(vars.key(i).toString(), RS_Archive::guessFromJson(vars.value(i)));
        if (depth < kMaxDepth) {
            const JsonRef links = j.find(QLatin1String("links"));
            for (int i = 0; i < links.size(); ++i) {
                const JsonRef c = links.value(i);
                l->addDueSubList(c.find(QLatin1String("class")).toString(), readOld(c, depth + 1));
                l->addDueLink(links.key(i).toString());
            }
        }
        return l;
    }

    bool oldDataAllowed() const { return m_version < kDatenVersion; }

    bool readChildren(DatenBase* obj, JsonRef j, const QString& where, int depth)
    {
        const JsonRef links = j.find(QLatin1String("links"));
        const JsonRef lists = j.find(QLatin1String("lists"));
        if (links.isValid() && !links.isObject())
            return fail(where + QStringLiteral("/links"), QStringLiteral("expected an object"));
        if (lists.isValid() && !lists.isObject())
            return fail(where + QStringLiteral("/lists"), QStringLiteral("expected an object"));
        if (!uniqueKeys(links, where + QStringLiteral("/links"))
            || !uniqueKeys(lists, where + QStringLiteral("/lists")))
            return false;
        rsVarListHash* t = obj->varListHash();
        for (int li = 0; li < links.size(); ++li) {
            const QString name = links.key(li).toString();
            const QString at = where + QStringLiteral("/links/") + name;
            const JsonRef cj = links.value(li);
            if (!cj.isObject())
                return fail(at, QStringLiteral("expected an object"));
            const QString cls = cj.find(QLatin1String("class")).toString();
            if (cls.isEmpty())
                return fail(at + QStringLiteral("/class"), QStringLiteral("missing class name"));
            Variable* v = t->find(name);
            const bool known = HostRegistry::isDataClass(cls);
            const bool link = v && v->value().typeCode() == DatenTyp::Link;
            // A link holds an object of its own class only; older data of
            // another class there are kept for the conversions.
            if (!link || !known || cls != v->value().className()) {
                if (!oldDataAllowed()) {
                    if (!known)
                        return fail(at + QStringLiteral("/class"), QStringLiteral("unknown class \"%1\"").arg(cls));
                    if (!link)
                        return fail(at, QStringLiteral("\"%1\" is not a link of %2").arg(name, obj->className()));
                    return fail(at + QStringLiteral("/class"), QStringLiteral("\"%1\" holds %2, not %3")
                                                                  .arg(name, v->value().className(), cls));
                }
                Varlist* alt = obj->dueListCreate(42);
                alt->addDueSubList(cls, readOld(cj, depth + 1));
                alt->addDueLink(name);
                continue;
            }
            DatenBase** slot = v->value().linkSlot();
            if (*slot)
                return fail(at, QStringLiteral("link stored twice"));
            DatenBase* c = rs_callDatenBaseBuildProc(cls, obj, slot, 0, obj->getBesitzer(), true);
            if (!c)
                return fail(at + QStringLiteral("/class"), QStringLiteral("class \"%1\" cannot be built").arg(cls));
            c->SetVariante(v->Instanznummer());
            c->Creat();
            if (!readObject(c, cj, at, depth + 1))
                return false;
        }
        for (int li = 0; li < lists.size(); ++li) {
            const QString name = lists.key(li).toString();
            const QString at = where + QStringLiteral("/lists/") + name;
            const JsonRef entries = lists.value(li);
            Variable* v = t->find(name);
            if (!entries.isArray())
                return fail(at, QStringLiteral("expected an array"));
            if (entries.size() > kMaxListEntries)
                return fail(at, QStringLiteral("too many list entries (%1)").arg(entries.size()));
            if (!v || v->value().typeCode() != DatenTyp::List) {
                if (!oldDataAllowed())
                    return fail(at, QStringLiteral("\"%1\" is not a list of %2").arg(name, obj->className()));
                continue;
            }
            ArrayDlist_U** ls = v->value().listSlot();
            if (!*ls)
                *ls = new ArrayDlist_U(v->value().className(), obj);
            ArrayDlist_U* l = *ls;
            l->setHolder(obj);
            if (l->entryClassName().isEmpty())
                l->setEntryClassName(v->value().className());
            for (int i = 0; i < entries.size(); ++i) {
                const QString eat = at + QStringLiteral("[%1]").arg(i);
                JsonRef ej = entries.at(i);
                if (!parsed(&ej, depth + 1, eat))
                    return false;
                if (!ej.isObject())
                    return fail(eat, QStringLiteral("expected an object"));
                const QString cls = ej.find(QLatin1String("class")).toString();
                if (!HostRegistry::isDataClass(cls))
                    return fail(eat + QStringLiteral("/class"), QStringLiteral("unknown class \"%1\"").arg(cls));
                // The list holds entries of its own class only.
                if (cls != l->entryClassName())
                    return fail(eat + QStringLiteral("/class"), QStringLiteral("\"%1\" holds %2, not %3")
                                                                   .arg(name, l->entryClassName(), cls));
                DatenBase* tmp = nullptr;
                DatenBase* e = rs_callDatenBaseBuildProc(cls, obj, &tmp, 0, obj->getBesitzer(), false);
                if (!e)
                    return fail(eat + QStringLiteral("/class"), QStringLiteral("class \"%1\" cannot be built").arg(cls));
                // The stored unique number is the entry's; it must be set
                // before the list would hand out a new one.
                bool ok = false;
                const qint64 lb = ej.find(QLatin1String("uniqueLb")).toInt64(&ok);
                if (ok && lb >= 1 && quint64(lb) <= Steuer::kMaxUniqueLb)
                    e->setUniqueLb((unsigned long)lb);
                l->append(e);
                e->Creat();
                if (!readObject(e, ej, eat, depth + 1))
                    return false;
            }
        }
        return true;
    }
};

void preorder(DatenBase* obj, QList<QPointer<DatenBase>>& out)
{
    out.append(QPointer<DatenBase>(obj));
    for (DatenBase* c : obj->childObjects())
        preorder(c, out);
}

/// A stored value as written (compact JSON), for a message.
QString jsonText(JsonRef j)
{
    const QByteArray a = QJsonDocument(QJsonArray{j.toQJsonValue()}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString lineColumn(const QByteArray& data, int offset)
{
    int line = 1, col = 1;
    for (int i = 0; i < offset && i < data.size(); ++i) {
        if (data.at(i) == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(col);
}
} // namespace

QString CaseStore::formatName() { return QStringLiteral("gef-fall"); }
unsigned long CaseStore::datenVersion() { return kDatenVersion; }

namespace {
bool writeCase(Steuer* st, QIODevice* dev, QFileDevice* file = nullptr)
{
    Writer w(dev);
    if (file)
        w.writeBackEarly(file);
    w.beginObject();
    w.key("format");
    w.text(CaseStore::formatName());
    w.key("datenVersion");
    w.integer(qint64(kDatenVersion));
    w.key("steuerjahr");
    w.integer(2015);
    w.key("uniqueLbCounter");
    w.integer(qint64(st->uniqueLbCounter()));
    w.key("modules");
    w.beginArray();
    for (const QString& m : Steuer::moduleNames())
        if (DatenBase* root = st->moduleRoot(m, false))
            writeObject(w, root, kDatenVersion);
    w.endArray();
    w.endObject();
    w.out += '\n';
    return w.flush();
}
} // namespace

QByteArray CaseStore::serialize(Steuer* st)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    writeCase(st, &buf);
    return data;
}

bool CaseStore::save(Steuer* st, const QString& path, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, f.errorString());
        return false;
    }
    if (!writeCase(st, &f, &f)) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, f.errorString());
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

namespace {
bool ladeText(Steuer* st, QByteArray data, int fd, const struct stat* vorher, const QString& fileName, QString* error,
              int vorjahr);
} // namespace

bool CaseStore::load(Steuer* st, const QString& path, QString* error, int vorjahr)
{
    // Only a regular file is read: a device would never end and a pipe would
    // wait for a writer. The file is opened without waiting and looked at
    // through the open handle, so that what is checked is what is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("%1: cannot be opened: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("%1: cannot be opened: not a regular file").arg(path);
        return false;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("%1: cannot be opened: %2").arg(path, f.errorString());
        return false;
    }
    if (f.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("%1: file too large (%2 bytes; a case file holds at most %3 bytes)")
                         .arg(path)
                         .arg(f.size())
                         .arg(kMaxFileSize);
        return false;
    }
    // The bytes go to the reading, which gives them back once they are
    // checked, and reads each object's part again from the file.
    return ladeText(st, f.readAll(), f.handle(), &info, path, error, vorjahr);
}

bool CaseStore::loadBytes(Steuer* st, const QByteArray& data, const QString& fileName, QString* error, int vorjahr)
{
    return ladeText(st, data, -1, nullptr, fileName, error, vorjahr);
}

namespace {
/// Bytes [begin, end) of the open file `fd`.
bool liesStueck(int fd, quint32 begin, quint32 end, char* into)
{
    quint32 at = begin;
    while (at < end) {
        const ssize_t n = ::pread(fd, into + (at - begin), size_t(end - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += quint32(n);
    }
    return true;
}

/// Whether the open file `fd` is still as `vorher` saw it when it was
/// opened: the same size, contents last written and status last changed at
/// the same moments. A file rewritten in place while its parts are read
/// again would otherwise give a case made of two versions of it.
bool unveraendert(int fd, const struct stat& vorher)
{
    struct stat jetzt;
    return ::fstat(fd, &jetzt) == 0 && jetzt.st_size == vorher.st_size &&
           jetzt.st_mtim.tv_sec == vorher.st_mtim.tv_sec && jetzt.st_mtim.tv_nsec == vorher.st_mtim.tv_nsec &&
           jetzt.st_ctim.tv_sec == vorher.st_ctim.tv_sec && jetzt.st_ctim.tv_nsec == vorher.st_ctim.tv_nsec;
}

/// Reads a case from its text `data`; `fd`, when not -1, is the open file
/// the text was read from, as `vorher` found it when it was opened.
bool ladeText(Steuer* st, QByteArray data, int fd, const struct stat* vorher, const QString& fileName, QString* error,
              int vorjahr)
{
    auto failWith = [&](const QString& place, const QString& what) {
        if (error)
            *error = place.isEmpty() ? QStringLiteral("%1: %2").arg(fileName, what)
                                     : QStringLiteral("%1: at %2: %3").arg(fileName, place, what);
        return false;
    };
    for (const QString& m : Steuer::moduleNames())
        if (st->moduleRoot(m, false))
            return failWith(QString(), QStringLiteral("the tax case is not empty"));

    // The whole text is checked first; the objects of the modules and
    // lists are parsed one at a time as they are read. From a file, the
    // text goes once it is checked, and the part of each object is read
    // again from the file as it comes; the whole is never in memory beside
    // the objects built from it.
    JsonDom dom;
    QString parseError;
    qint64 offset = 0;
    if (!dom.parseDeferring(data, &parseError, &offset))
        return failWith(lineColumn(data, int(qMin<qint64>(offset, data.size()))),
                        QStringLiteral("not a valid JSON file: ") + parseError);
    if (fd >= 0 && !dom.dropText([fd](quint32 begin, quint32 end, char* into) { return liesStueck(fd, begin, end, into); }))
        return failWith(QString(), QStringLiteral("the file was changed while it was read"));
    data = QByteArray(); // the document holds what it needs
    const JsonRef top = dom.root();
    if (!top.isObject())
        return failWith(QString(), QStringLiteral("not a case file (expected a JSON object)"));
    const int repeated = top.firstRepeatedKey();
    if (repeated >= 0)
        return failWith(top.key(repeated).toString(), QStringLiteral("stored twice"));
    if (!top.find(QLatin1String("format")).equals(CaseStore::formatName()))
        return failWith(QStringLiteral("format"), QStringLiteral("not a case file of this program (format \"%1\" expected)")
                                                      .arg(CaseStore::formatName()));
    bool versionOk = false;
    const qint64 vd = top.find(QLatin1String("datenVersion")).toInt64(&versionOk);
    if (!versionOk || vd < 1 || vd > 4294967295LL)
        return failWith(QStringLiteral("datenVersion"), QStringLiteral("missing or invalid data version"));
    const unsigned long version = (unsigned long)vd;
    if (version > kDatenVersion)
        return failWith(QStringLiteral("datenVersion"),
                        QStringLiteral("data version %1 is newer than this program's (%2)").arg(version).arg(kDatenVersion));
    const QString unknown = version == kDatenVersion ? unknownKey(top, kTopKeys) : QString();
    if (!unknown.isNull())
        return failWith(unknown, QStringLiteral("unknown member \"%1\"").arg(unknown));
    const JsonRef year = top.find(QLatin1String("steuerjahr"));
    bool yearOk = false;
    if (year.isValid() && (year.toInt64(&yearOk) != 2015 || !yearOk))
        return failWith(QStringLiteral("steuerjahr"),
                        QStringLiteral("case of tax year %1, this program handles 2015").arg(jsonText(year)));
    // The counter is the next number to hand out: one above the largest.
    const JsonRef counter = top.find(QLatin1String("uniqueLbCounter"));
    bool counterOk = false;
    const qint64 next = counter.toInt64(&counterOk);
    if (counter.isValid() && (!counterOk || next < 1 || quint64(next) > quint64(Steuer::kMaxUniqueLb) + 1))
        return failWith(QStringLiteral("uniqueLbCounter"), QStringLiteral("expected a whole number from 1 to %1")
                                                               .arg(quint64(Steuer::kMaxUniqueLb) + 1));
    const JsonRef modules = top.find(QLatin1String("modules"));
    if (!modules.isArray())
        return failWith(QStringLiteral("modules"), QStringLiteral("expected an array"));

    const quint64 counterBefore = st->uniqueLbCounter();
    Reader r(st, version, vorjahr);
    bool ok = true;
    for (int i = 0; i < modules.size() && ok; ++i) {
        const QString at = QStringLiteral("modules[%1]").arg(i);
        JsonRef mj = modules.at(i);
        if (!r.parsed(&mj, 0, at)) {
            ok = false;
            break;
        }
        const QString cls = mj.find(QLatin1String("class")).toString();
        if (!mj.isObject())
            ok = r.fail(at, QStringLiteral("expected an object"));
        else if (!st->moduleSlot(cls))
            ok = r.fail(at + QStringLiteral("/class"), QStringLiteral("\"%1\" is not a module root").arg(cls));
        else if (st->moduleRoot(cls, false))
            ok = r.fail(at, QStringLiteral("module \"%1\" stored twice").arg(cls));
        else if (!st->moduleRoot(cls, true))
            ok = r.fail(at + QStringLiteral("/class"), QStringLiteral("unknown class \"%1\"").arg(cls));
        else
            ok = r.readObject(st->moduleRoot(cls, false), mj, at, 0);
    }
    // Every object is read: the text and its parsed parts go.
    const bool counterGiven = counter.isValid();
    r.vergissDokumente();
    dom.clear();
    // Every part read again from the file is the one checked only if the
    // file was not written meanwhile.
    if (ok && fd >= 0 && vorher && !unveraendert(fd, *vorher))
        ok = r.fail(QString(), QStringLiteral("the file was changed while it was read"));
    if (!ok) {
        r.loaded.clear();
        r.unnumbered.clear();
        st->KillChilds();
        st->setUniqueLbCounter(counterBefore);
        return failWith(r.place, r.error);
    }
    // What the checks after the reading refuse: a check of the declaration
    // (a finding the plug-in reports), and a sum beyond the range of amounts.
    // The file's place of each object read, for their messages.
    // (Looked up only for a refusal; an object deleted since is never
    // matched, whatever takes its address.)
    std::vector<std::pair<QPointer<DatenBase>, QString>> orte;
    orte.reserve(r.loaded.size());
    for (const Loaded& l : r.loaded)
        if (l.obj)
            orte.emplace_back(l.obj, l.ar->place());
    st->vergissLadeverweigerung();
    const quint64 ueberschreitungenVorher = euroBereichsueberschreitungen();
    Rechenort::vergiss();
    // An object's place: where the file holds it, else (an object the load
    // made) its path; then the place inside it.
    auto platzVon = [&orte](DatenBase* o, const QString& pfad, const QString& innen) {
        QString platz;
        for (const auto& ort : orte)
            if (o && ort.first == o) {
                platz = ort.second;
                break;
            }
        if (platz.isEmpty())
            platz = pfad;
        if (!innen.isEmpty())
            platz = platz.isEmpty() ? innen : platz + QLatin1Char('/') + innen;
        return platz;
    };
    auto verweigert = [&]() {
        QString platz, grund;
        if (const Steuer::Ladeverweigerung* v = st->ladeverweigerung()) {
            platz = platzVon(v->objekt.data(), v->pfad, v->stelle);
            grund = v->grund;
        } else if (euroBereichsueberschreitungen() != ueberschreitungenVorher) {
            QString variable;
            DatenBase* o = nullptr;
            grund = CaseStore::ueberschreitungsGrund(nullptr, &o, &variable);
            platz = platzVon(o, o ? o->GetPath(0) : QString(),
                             variable.isEmpty() ? QString() : QStringLiteral("vars/") + variable);
        } else {
            return false;
        }
        st->vergissLadeverweigerung();
        Rechenort::vergiss();
        st->KillChilds();
        st->setUniqueLbCounter(counterBefore);
        failWith(platz, grund);
        return true;
    };

    if (counterGiven)
        st->setUniqueLbCounter(qMax<quint64>(quint64(next), st->uniqueLbCounter()));
    for (const QPointer<DatenBase>& e : r.unnumbered)
        if (e)
            e->setUniqueLb(st->nextUniqueLb());
    r.unnumbered.clear();

    // A takeover of the previous year rolls every object's year first.
    if (vorjahr != 0)
        for (Loaded& l : r.loaded)
            if (l.obj) {
                const Rechenort ort(l.obj.data());
                l.obj->UpdateDate();
            }
    // Conversions: children before their parents, the roots last.
    for (Loaded& l : r.loaded)
        if (l.obj) {
            const Rechenort ort(l.obj.data());
            l.obj->ioUpdate(version, *l.ar, l.obj->parentObject());
        }
    r.loaded.clear();
    if (verweigert())
        return false;

    for (const QString& m : Steuer::moduleNames()) {
        DatenBase* root = st->moduleRoot(m, false);
        if (!root)
            continue;
        // The children's conversions first; the root's comes last, once
        // the whole tree is converted and opened, as its recalculation and
        // its takeover of older data read the converted children (the
        // objects it builds open themselves).
        QList<QPointer<DatenBase>> all;
        preorder(root, all);
        for (int i = 1; i < all.size(); ++i)
            if (all.at(i)) {
                const Rechenort ort(all.at(i).data());
                all.at(i)->UpdateAfterLoading(version);
            }
        all.clear();
        preorder(root, all);
        for (const QPointer<DatenBase>& o : all)
            if (o) {
                const Rechenort ort(o.data());
                o->initAfterOpen();
            }
        for (const QPointer<DatenBase>& o : all)
            if (o) {
                const Rechenort ort(o.data());
                o->initForNaviTree();
            }
        const Rechenort ort(root);
        root->UpdateAfterLoading(version);
        if (verweigert())
            return false;
    }
    CaseStore::recalculate(st);
    return !verweigert();
}

quint64 g_neuberechnungen = 0;
quint64 g_laufendeNeuberechnung = 0;
} // namespace

quint64 CaseStore::laufendeNeuberechnung() { return g_laufendeNeuberechnung; }

void CaseStore::recalculate(Steuer* st)
{
    // A recalculation inside another (a reaction that recalculates) is a run
    // of its own; the outer one goes on as a new run, so that nothing found
    // before the inner one is taken as in step after it.
    struct Lauf {
        const quint64 aussen = g_laufendeNeuberechnung;
        Lauf() { g_laufendeNeuberechnung = ++g_neuberechnungen; }
        ~Lauf() { g_laufendeNeuberechnung = aussen ? ++g_neuberechnungen : 0; }
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;
    } lauf;
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& m : Steuer::moduleNames())
            if (DatenBase* root = st->moduleRoot(m, false)) {
                const Rechenort ort(root);
                root->UpdateAll(0);
            }
}

namespace {
/// The first declared amount at the limit of the range in `o` or beneath it:
/// the sum that was clamped, or else an amount entered at the limit.
bool anDerGrenze(DatenBase* o, DatenBase** wo, QString* name)
{
    for (Variable* v : o->getVars())
        if (!v->isDynamic() && v->value().typeCode() == DatenTyp::Euro) {
            const qint64 u = static_cast<const EuroType*>(v->value().rawPtr())->units();
            if (u == EuroType::kMaxUnits || u == -EuroType::kMaxUnits) {
                *wo = o;
                *name = v->name();
                return true;
            }
        }
    for (DatenBase* k : o->childObjects())
        if (anDerGrenze(k, wo, name))
            return true;
    return false;
}
} // namespace

QString CaseStore::ueberschreitungsGrund(DatenBase* ersatz, DatenBase** objekt, QString* variable)
{
    DatenBase* o = Rechenort::ersteUeberschreitung();
    if (!o)
        o = ersatz;
    QString name;
    if (o) {
        DatenBase* wo = nullptr;
        if (anDerGrenze(o, &wo, &name))
            o = wo;
    }
    if (objekt)
        *objekt = o;
    if (variable)
        *variable = name;
    const QString bei = !o ? QString()
                           : name.isEmpty() ? QStringLiteral(" bei %1").arg(o->GetPath(0))
                                            : QStringLiteral(" bei %1, %2").arg(o->GetPath(0), name);
    return QStringLiteral("Eine Summe verlässt den Bereich der Beträge (von -92.233.720.368,54775807 bis "
                          "92.233.720.368,54775807 Euro)%1; auf die Grenze gekürzt gäbe sie falsche Zahlen, "
                          "deshalb wird sie nicht übernommen.")
        .arg(bei);
}

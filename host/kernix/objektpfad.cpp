// Object paths: backslash-separated steps under a module root, e.g.
// "Gef_[M]\Gef0040_[0](400)\Gef0137_" or "Gef_[M]\Gef0117_\Gef0117a_{3}".

#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "steuer.h"

#include <QRegularExpression>

#include <limits>

namespace {
struct Step {
    QString className;
    int index = -1;   // [i]: element of a link array
    int entry = -1;   // {n}: entry n (from 1) of a child list
    int variant = -1; // (v): the child's host variant must equal it
    bool mainInstance = false;
    bool ok = false;
};

Step parseStep(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^([A-Za-z][A-Za-z0-9]*_?)(?:\[(M|\d+)\])?(?:\((\d+)\))?(?:\{(\d+)\})?$)"));
    Step s;
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return s;
    s.className = m.captured(1);
    // A number that does not fit names no object (it never wraps to
    // another index); a variant is an unsigned 16-bit number.
    bool fits = true;
    auto number = [&fits](const QString& digits, int max) {
        bool ok = false;
        const int n = digits.toInt(&ok);
        if (!ok || n > max)
            fits = false;
        return n;
    };
    const QString idx = m.captured(2);
    if (idx == QLatin1String("M"))
        s.mainInstance = true;
    else if (!idx.isEmpty())
        s.index = number(idx, std::numeric_limits<int>::max());
    if (!m.captured(3).isEmpty())
        s.variant = number(m.captured(3), std::numeric_limits<quint16>::max());
    if (!m.captured(4).isEmpty()) {
        if (s.index >= 0 || s.variant >= 0 || s.mainInstance)
            return s; // braces stand alone
        s.entry = number(m.captured(4), std::numeric_limits<int>::max());
    }
    s.ok = fits;
    return s;
}

DatenBase* stepInto(DatenBase* obj, const Step& s, bool create)
{
    if (s.entry >= 0) {
        Variable* v = obj->getVar(s.className + QStringLiteral("Arr"));
        if (!v || v->value().typeCode() != DatenTyp::List)
            return nullptr;
        ArrayDlist_U** slot = v->value().listSlot();
        ArrayDlist_U* l = *slot;
        if (l && !l->holder())
            l->setHolder(obj);
        const int dim = l ? l->Dim() : 0;
        if (s.entry >= 1 && s.entry <= dim)
            return l->Get(s.entry - 1);
        if (create && s.entry == dim + 1 && HostRegistry::isDataClass(s.className)) {
            if (!l)
                *slot = l = new ArrayDlist_U(s.className, obj);
            if (l->entryClassName().isEmpty())
                l->setEntryClassName(s.className);
            return l->appendNew();
        }
        return nullptr;
    }
    Variable* v = nullptr;
    if (s.index >= 0) {
        v = obj->getVar(s.className + QStringLiteral("Ptr[%1]").arg(s.index));
    } else {
        v = obj->getVar(s.className + QStringLiteral("Ptr"));
        if (!v)
            v = obj->getVar(s.className + QStringLiteral("Ptr[0]"));
    }
    if (!v || v->value().typeCode() != DatenTyp::Link)
        return nullptr;
    DatenBase** slot = v->value().linkSlot();
    DatenBase* child = *slot;
    if (!child && create) {
        // A link that carries a variant holds the child of that variant
        // only: a path naming another names no object that can be made
        // (the variant would be the link's again after the next load).
        if (s.variant >= 0 && v->Instanznummer() != 0 && s.variant != v->Instanznummer())
            return nullptr;
        child = rs_callDatenBaseBuildProc(s.className, obj, slot, 0, obj->getBesitzer(), true);
        if (!child)
            return nullptr;
        child->SetVariante(s.variant >= 0 ? quint16(s.variant) : v->Instanznummer());
        child->Creat();
    }
    if (!child)
        return nullptr;
    if (s.variant >= 0 && child->GetVariante() != s.variant)
        return nullptr;
    return child;
}
} // namespace

DatenBase* DatenBase::GetDB(const QString& path, bool create, bool, bool, bool)
{
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    DatenBase* obj = this;
    int i = 0;
    const Step first = parseStep(parts.first());
    if (!first.ok)
        return nullptr;
    if (first.mainInstance) {
        Steuer* st = Steuer::current();
        if (!st)
            return nullptr;
        obj = st->moduleRoot(first.className, create);
        if (!obj)
            return nullptr;
        if (first.variant >= 0 && obj->GetVariante() != first.variant)
            return nullptr;
        i = 1;
    }
    for (; i < parts.size() && obj; ++i) {
        const Step s = parseStep(parts.at(i));
        if (!s.ok || s.mainInstance)
            return nullptr;
        obj = stepInto(obj, s, create);
    }
    return obj;
}

QString DatenBase::GetPath(int) const
{
    if (!m_parent) {
        Steuer* st = Steuer::current();
        if (st) {
            DatenBase** slot = st->moduleSlot(m_className);
            if (slot && *slot == this)
                return m_className + QStringLiteral("[M]");
        }
        return m_className;
    }
    QString step = m_className;
    if (m_inList) {
        step += QStringLiteral("{%1}").arg(m_inList->indexOf(this) + 1);
    } else {
        // The link that holds this object tells whether it is an array element.
        // (Read from the declarations alone: a path builds no views.)
        const rsVarListHash* t = m_parent->varListHash();
        for (int i : t->structuralPositions()) {
            const VarDeklaration& d = t->declaration(i);
            if (d.kind != DatenTyp::Link || t->valueAt(i).linkSlot() != m_slot)
                continue;
            const int br = d.name.lastIndexOf(QLatin1Char('['));
            if (br > 0 && d.name.endsWith(QLatin1Char(']')))
                step += d.name.mid(br);
            break;
        }
        if (m_variante != 0)
            step += QStringLiteral("(%1)").arg(m_variante);
    }
    return m_parent->GetPath(0) + QLatin1Char('\\') + step;
}

#include "registry.h"

#include "logging.h"

#include <QHash>

namespace {
struct Registry {
    QHash<QString, BuildFn> classes;
    QHash<QString, BuildFn> hostClasses;
    QStringList hostOrder;
    QHash<QString, DialogFactory> dialogs;
    QHash<QString, PublishedFn> functions;
    QStringList classOrder;
    QStringList dialogOrder;
    QStringList functionOrder;
    QStringList order;
};

// Constructed on first use, so that registrars in any module's static
// initialisers find it regardless of initialisation order.
Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

rsAddDatenBaseBuildList::rsAddDatenBaseBuildList(const QString& className, BuildFn fn)
{
    Registry& r = registry();
    if (r.classes.contains(className)) {
        nox_logAssert("host/kernix/registry", __LINE__, QStringLiteral("class registered twice: ") + className);
        return;
    }
    r.classes.insert(className, fn);
    r.classOrder.append(className);
    r.order.append(QStringLiteral("class:") + className);
}

rsAddBuildList::rsAddBuildList(const QString& dialogName, DialogFactory f)
{
    Registry& r = registry();
    if (r.dialogs.contains(dialogName)) {
        nox_logAssert("host/kernix/registry", __LINE__, QStringLiteral("dialog registered twice: ") + dialogName);
        return;
    }
    r.dialogs.insert(dialogName, f);
    r.dialogOrder.append(dialogName);
    r.order.append(QStringLiteral("dialog:") + dialogName);
}

rsAddAcrossDllBoundaryFuncList::rsAddAcrossDllBoundaryFuncList(const char* name, PublishedFn f)
{
    Registry& r = registry();
    const QString n = QString::fromUtf8(name);
    if (r.functions.contains(n)) {
        nox_logAssert("host/kernix/registry", __LINE__, QStringLiteral("function registered twice: ") + n);
        return;
    }
    r.functions.insert(n, f);
    r.functionOrder.append(n);
    r.order.append(QStringLiteral("function:") + n);
}

DatenBase* rs_callDatenBaseBuildProc(const QString& className, DatenBase* parent, DatenBase** slot, int n,
                                     BesitzerType owner, bool connect)
{
    BuildFn fn = HostRegistry::buildFunction(className);
    if (!fn || !slot)
        return nullptr;
    DatenBase* obj = fn(parent, slot, n, owner, connect);
    // The object is whole now: its table holds its own class's declarations.
    if (obj)
        obj->finishVarTable();
    return obj;
}

quintptr rs_callAcrossDllBoundaryFunc(const QString& name, void* record)
{
    PublishedFn fn = registry().functions.value(name, nullptr);
    if (!fn)
        return 0;
    return fn(reinterpret_cast<quintptr>(record));
}

QStringList HostRegistry::dataClasses() { return registry().classOrder; }
QStringList HostRegistry::dialogs() { return registry().dialogOrder; }
QStringList HostRegistry::publishedFunctions() { return registry().functionOrder; }
QStringList HostRegistry::registrationOrder() { return registry().order; }
BuildFn HostRegistry::buildFunction(const QString& className)
{
    const Registry& r = registry();
    BuildFn fn = r.classes.value(className, nullptr);
    return fn ? fn : r.hostClasses.value(className, nullptr);
}
DialogFactory HostRegistry::dialogFactory(const QString& dialogName)
{
    return registry().dialogs.value(dialogName, nullptr);
}
bool HostRegistry::isDataClass(const QString& className) { return buildFunction(className) != nullptr; }
void HostRegistry::addHostClass(const QString& className, BuildFn fn)
{
    Registry& r = registry();
    if (r.hostClasses.contains(className))
        return;
    r.hostClasses.insert(className, fn);
    r.hostOrder.append(className);
}
QStringList HostRegistry::hostClasses() { return registry().hostOrder; }

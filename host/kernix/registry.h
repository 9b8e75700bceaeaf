#pragma once
// The host's registries: data classes by class name with their build
// functions, dialogs by name with their factories, and functions published
// by one module for the others. Registration happens in static initialisers
// when a module is loaded; look-ups are exact and case-sensitive.

#include "datenbase.h"
#include "kernix_export.h"

#include <QString>
#include <QStringList>

class QWidget;
class zWinDialog;

typedef DatenBase* (*BuildFn)(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner, bool connect);
typedef zWinDialog* (*DialogFactory)(QWidget* parent, int resId);
typedef quintptr (*PublishedFn)(quintptr record);

class KERNIX_EXPORT rsAddDatenBaseBuildList {
public:
    rsAddDatenBaseBuildList(const QString& className, BuildFn fn);
};

class KERNIX_EXPORT rsAddBuildList {
public:
    rsAddBuildList(const QString& dialogName, DialogFactory f);
};

class KERNIX_EXPORT rsAddAcrossDllBoundaryFuncList {
public:
    rsAddAcrossDllBoundaryFuncList(const char* name, PublishedFn f);
};

/// The host's standard build function for a data class T constructed with
/// (4, 7, 1, 1): nothing for a null slot; connected to the parent when asked.
template <class T>
DatenBase* rsDatenBaseBuild(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner, bool connect)
{
    if (!slot)
        return nullptr;
    *slot = new T(4, 7, 1, 1);
    if (connect)
        (*slot)->SetConnectionWithClear(parent, slot, n, owner);
    return *slot;
}

/// Builds a registered class into the slot; null for an unknown name or a
/// null slot. The caller runs the child set-up sequence itself.
KERNIX_EXPORT DatenBase* rs_callDatenBaseBuildProc(const QString& className, DatenBase* parent, DatenBase** slot,
                                                   int n = 0, BesitzerType owner = 3, bool connect = false);
/// Calls a published function with the record's address; 0 for an unknown name.
KERNIX_EXPORT quintptr rs_callAcrossDllBoundaryFunc(const QString& name, void* record);

/// Read access to the registries (the host program lists them; tests check
/// the order of registration).
struct KERNIX_EXPORT HostRegistry {
    static QStringList dataClasses();
    static QStringList dialogs();
    static QStringList publishedFunctions();
    /// Every registration in the order it was made, as "class:Name",
    /// "dialog:Name" or "function:Name".
    static QStringList registrationOrder();
    static BuildFn buildFunction(const QString& className);
    static DialogFactory dialogFactory(const QString& dialogName);
    static bool isDataClass(const QString& className);
    /// The host's own classes (its module objects); built like registered
    /// classes but not listed among the plug-in's registrations.
    static void addHostClass(const QString& className, BuildFn fn);
    static QStringList hostClasses();
};

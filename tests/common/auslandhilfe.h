#pragma once
// Building the foreign part in tests: the node at the root's link, a child
// built by class name at its link, and a new entry of a list.

#include "gef0080.h"
#include "gefbaum.h"
#include "registry.h"

/// The foreign-income node of the root, built when missing.
inline Gef0080_* auslandKnoten(Gef_* wurzel)
{
    if (!wurzel->Gef0080_Ptr)
        rs_callDatenBaseBuildProc(QStringLiteral("Gef0080_"), wurzel, &wurzel->Gef0080_Ptr, 0, 3, true);
    return dynamic_cast<Gef0080_*>(wurzel->Gef0080_Ptr);
}

/// A child of `klasse` built under `eltern` at `link`.
template <class T>
T* auslandKind(DatenBase* eltern, DatenBase** link, const char* klasse)
{
    rs_callDatenBaseBuildProc(QLatin1String(klasse), eltern, link, 0, 3, true);
    return dynamic_cast<T*>(*link);
}

/// A new entry at the end of a list holder's list.
template <class T>
T* auslandEintrag(DatenBase* liste)
{
    liste->Creat();
    return dynamic_cast<T*>(liste->GetListBoxArray()->appendNew());
}

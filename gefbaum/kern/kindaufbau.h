#pragma once
// Building a missing child object of the declaration tree by class name.

#include "datenbase.h"
#include "registry.h"

/// The child in `slot` of `eltern`. When the slot is empty, the child is built
/// through the host's builder by class name and run through the set-up
/// sequence of a new child. Null when the class is not registered.
inline DatenBase* holeOderErzeuge(DatenBase* eltern, DatenBase** slot, const QString& klasse)
{
    if (*slot)
        return *slot;
    DatenBase* neu = rs_callDatenBaseBuildProc(klasse, eltern, slot, 0, eltern->getBesitzer(), false);
    *slot = neu;
    if (!neu)
        return nullptr;
    neu->SetDBPtr(slot);
    neu->SetParent(eltern, false);
    neu->setBesitzer(eltern->getBesitzer());
    neu->Creat();
    neu->SetIsNotDialog();
    neu->Clear(0);
    neu->ClearViewPtr(0);
    neu->Initialisierung(0);
    return neu;
}

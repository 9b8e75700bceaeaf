/*
 * Carries values between a view and its parent object, matching variables by name. Both directions
 * share one copy loop and do nothing for a null view or one without a distinct parent.
 */
#include "sicht.h"

namespace {
/// Copies the value variables of `von` that `welche` accepts into the
/// variables of the same name of `nach`.
template <class Filter>
void uebertrage(DatenBase* von, DatenBase* nach, Filter welche)
{
    rsVarListHash* q = von->varListHash();
    for (int i = 0; i < q->declaredCount(); ++i) {
        const VarDeklaration& d = q->declaration(i);
        if (!d.preferred || !welche(d))
            continue;
        const DatenTyp v = q->valueAt(i);
        if (!v.isValueKind())
            continue;
        // A name the target lacks, or holds as something other than a value, is skipped silently.
        if (Variable* z = nach->getVar(d.name))
            if (z->value().isValueKind())
                z->value().SetValue(v);
    }
}
} // namespace

void HostSicht::vonQuelle(DatenBase* sicht)
{
    DatenBase* quelle = sicht ? sicht->parentObject() : nullptr;
    if (!quelle || quelle == sicht)
        return;
    uebertrage(quelle, sicht, [](const VarDeklaration&) { return true; });
}

void HostSicht::zurQuelle(DatenBase* sicht)
{
    DatenBase* quelle = sicht ? sicht->parentObject() : nullptr;
    if (!quelle || quelle == sicht)
        return;
    // Bit 31 only marks a link that opens a view, so both sides mask it: 0x80000003 and 3 both
    // compare as 3.
    const quint32 nummer = sicht->ViewNo() & 0x7fffffffu;
    uebertrage(sicht, quelle, [nummer](const VarDeklaration& d) { return (d.viewNo & 0x7fffffffu) == nummer; });
}

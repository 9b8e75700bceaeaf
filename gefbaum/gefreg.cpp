// Start-up registration: when the host loads the declaration module, these
// static registrars make every data class, every dialog and the published
// function known to the host by name, in this order. A registrar does its
// work in its constructor and holds nothing.

#include "gefbaum.h"
#include "gefconst.h"
#include "gefexport.h"
#include "gefreg.h"
#include "registry.h"

void VEMO2_ExportFunction() {}

namespace {
/// The uniform build function of a data class.
template <class T>
DatenBase* erzeuge(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner, bool connect)
{
    if (!slot)
        return nullptr;
    *slot = new T(4, 7, 1, 1);
    if (connect)
        (*slot)->SetConnectionWithClear(parent, slot, n, owner);
    return *slot;
}

GefEinkunft3Suche g_suche = nullptr;
} // namespace

void setGefEinkunft3Suche(GefEinkunft3Suche fn) { g_suche = fn; }

quintptr rs_gef4a_Get_Einkunft3(quintptr record)
{
    // A calling module may pass a null record or a record without a target
    // amount: nothing is read or written then.
    auto* p = reinterpret_cast<GetEinkunft3Parameter*>(record);
    if (!p || !p->amount)
        return 0;
    if (!p->partner)
        return 0;
    if (!g_suche) {
        *p->amount = EuroType();
        return 0;
    }
    return quintptr(g_suche(p->partner, p->code, *p->amount));
}

// ---- registration, in the host's order -----------------------------------
// Data classes up to the root (the published function right after the
// partner list), then the dialogs, then the data classes of the income
// kinds.

static const rsAddAcrossDllBoundaryFuncList reg_Get_Einkunft3("rs_gef4a_Get_Einkunft3", &rs_gef4a_Get_Einkunft3);
static const rsAddDatenBaseBuildList reg_Gef_(QStringLiteral("Gef_"), &erzeuge<Gef_>);

// The constant texts are built among the registrations.
static const bool g_texte = (DatumsFehlertexte(), DatumsFehlertexteAnteile(), ZeitraumFehlertexte(), GefTrenner(), true);

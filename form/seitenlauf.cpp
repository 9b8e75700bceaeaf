// The look-ups every supplement's page run shares.

#include "seitenlauf.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"

#include "registry.h"
#include "steuer.h"

Gef_* wurzelVon(const DatenBase& d)
{
    Steuer* st = d.GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

Gef0004_* partnerlisteVon(const DatenBase& d)
{
    Gef_* w = wurzelVon(d);
    return w ? dynamic_cast<Gef0004_*>(w->Gef0004_Ptr) : nullptr;
}

EuroType einkunftsAnteil(Gef0004a_& b, quint32 code)
{
    // The writers live in the partner record's module and ask it straight
    // away; the published "rs_gef4a_Get_Einkunft3" does the same for the
    // other modules.
    EuroType betrag;
    if (code != 0)
        b.sucheBetragZuSchluessel(code, betrag);
    return betrag;
}

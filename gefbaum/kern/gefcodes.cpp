// The income codes of the amounts that the partner list and the manual
// distribution name by a short key (the codes' names are those of
// gefbaum/kern/einkunftscodes.h). The tens digit of a key is the income kind
// (0 trade, 1 self-employment, 2 agriculture and forestry, 3 rental and
// leasing), the units digit the item.

#include "einkunftscodes.h"
#include "gefbaum.h"
#include "logging.h"

#include <QMap>

namespace {
const QMap<quint16, int>& EinkunftsKennzifferTabelle()
{
    static const QMap<quint16, int> tabelle = [] {
        QMap<quint16, int> t;
        // trade
        t.insert(1, Einkunftscode::Gewerbe_LfdGewinnAbweichend);
        t.insert(2, Einkunftscode::Gewerbe_TeileinkuenfteAbweichend);
        t.insert(3, Einkunftscode::Gewerbe_P8bAbweichend);
        t.insert(4, Einkunftscode::Gewerbe_VeraeusserungTeileinkuenfteAbweichend);
        t.insert(5, Einkunftscode::Gewerbe_VeraeusserungP8bAbweichend);
        t.insert(6, Einkunftscode::Gewerbe_BAPauschaleAbweichend);
        t.insert(7, Einkunftscode::Gewerbe_Schluessel7); // no form publishes this item
        // self-employment
        t.insert(11, Einkunftscode::Selbstaendig_LfdGewinnAbweichend);
        t.insert(12, Einkunftscode::Selbstaendig_TeileinkuenfteAbweichend);
        t.insert(13, Einkunftscode::Selbstaendig_P8bAbweichend);
        t.insert(14, Einkunftscode::Selbstaendig_VeraeusserungTeileinkuenfteAbweichend);
        t.insert(15, Einkunftscode::Selbstaendig_VeraeusserungP8bAbweichend);
        t.insert(16, Einkunftscode::Selbstaendig_BAPauschaleAbweichend);
        t.insert(17, Einkunftscode::Selbstaendig_Schluessel17);
        // agriculture and forestry
        t.insert(21, Einkunftscode::LandForst_LfdGewinnAbweichend);
        t.insert(22, Einkunftscode::LandForst_TeileinkuenfteAbweichend);
        t.insert(23, Einkunftscode::LandForst_P8bAbweichend);
        t.insert(24, Einkunftscode::LandForst_VeraeusserungTeileinkuenfteAbweichend);
        t.insert(25, Einkunftscode::LandForst_VeraeusserungP8bAbweichend);
        t.insert(26, Einkunftscode::LandForst_BAPauschaleAbweichend);
        t.insert(27, Einkunftscode::LandForst_Schluessel27);
        // rental and leasing: surplus
        t.insert(31, Einkunftscode::Vermietung_UeberschussAbweichend);
        return t;
    }();
    return tabelle;
}
} // namespace

int Gef_::getEinkunftsKennziffer(int schluessel)
{
    int ret = 0;
    if (schluessel != 0)
        ret = EinkunftsKennzifferTabelle().value(static_cast<quint16>(schluessel), 0);
    if (ret == 0)
        rs_logAssert("gefbaum/gefbaum", 197, "%s", "schluessel!=0 && ret!=0");
    return ret;
}

// The income codes of the amounts that the partner list and the manual
// distribution name by a short key. The tens digit of a key is the income
// kind (0 trade, 1 self-employment, 2 agriculture and forestry, 3 rental and
// leasing), the units digit the item.

#include "gefbaum.h"
#include "logging.h"

#include <QMap>

namespace {
const QMap<quint16, int>& EinkunftsKennzifferTabelle()
{
    static const QMap<quint16, int> tabelle = [] {
        QMap<quint16, int> t;
        // trade
        t.insert(1, 406000000); // current profit or loss
        t.insert(2, 411000000); // partial-income part
        t.insert(3, 413000000); // income under § 8b KStG
        t.insert(4, 480310000); // taxable part of sale gains, partial-income method
        t.insert(5, 480410000); // tax-free part of sale gains under § 8b KStG
        t.insert(6, 415000000); // flat-rate deduction of business expenses
        t.insert(7, 450110000); // no form publishes this item
        // self-employment
        t.insert(11, 306000000);
        t.insert(12, 311000000);
        t.insert(13, 313000000);
        t.insert(14, 380350000);
        t.insert(15, 380450000);
        t.insert(16, 315000000);
        t.insert(17, 350110000);
        // agriculture and forestry
        t.insert(21, 506000000);
        t.insert(22, 511000000);
        t.insert(23, 513000000);
        t.insert(24, 580350000);
        t.insert(25, 580450000);
        t.insert(26, 515000000);
        t.insert(27, 550110000);
        // rental and leasing: surplus
        t.insert(31, 106000000);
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

#include "einkfkt.h"

#include "einkbase.h"

int haengeAn(QVector<Einkunft*>* ziel, QVector<Einkunft*>* quelle)
{
    if (!quelle || quelle->isEmpty() || !ziel || ziel == quelle)
        return 0;
    const int n = quelle->size();
    *ziel += *quelle;
    quelle->clear();
    return n;
}

int ermittleEbene(const unsigned& id)
{
    const unsigned r = id % 100000000u;
    if (r == 0)
        return 1;
    if (r % 1000000u == 0)
        return 2;
    if (r % 10000u == 0)
        return 3;
    if (r % 100u == 0)
        return 4;
    return 5;
}

#include "umnummerung.h"

#include "datenbase.h"

#include <QPointer>
#include <QSet>
#include <QVector>

void folgeNeuenNummern(DatenBase* wurzel, const Umnummerung& wechsel)
{
    if (!wurzel || wechsel.isEmpty())
        return;
    // Each object once: a second move of the same values would take an
    // exchange of two numbers back.
    QSet<DatenBase*> gesehen;
    QVector<DatenBase*> offen{wurzel};
    QVector<QPointer<DatenBase>> folger;
    while (!offen.isEmpty()) {
        DatenBase* obj = offen.takeLast();
        if (!obj || gesehen.contains(obj))
            continue;
        gesehen.insert(obj);
        if (auto* f = dynamic_cast<NachLaufenderNummer*>(obj)) {
            f->folgeNeuenNummern(wechsel);
            folger.append(obj);
        }
        for (DatenBase* kind : obj->childObjects())
            offen.append(kind);
    }
    // The tables hand their rows on only now, when every key is the new
    // one; an object a table's rows took away is left out.
    for (const QPointer<DatenBase>& obj : qAsConst(folger))
        if (obj)
            if (auto* f = dynamic_cast<NachLaufenderNummer*>(obj.data()))
                f->nachNeuenNummern();
}

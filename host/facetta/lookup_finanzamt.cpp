#include "logging.h"
#include "lookup.h"
#include "lookup_intern.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

struct Finanzaemter {
    QVector<Finanzamt> aemter;   // in number order
    QHash<int, int> index;       // number → position
};

Finanzaemter ladeFinanzaemter()
{
    Finanzaemter d;
    for (const QStringList& felder :
         lookup_intern::datenZeilen(QStringLiteral(":/facetta/finanzamtsnummern.txt"))) {
        bool ok = false;
        const int nummer = felder.at(0).size() == 4 ? felder.at(0).toInt(&ok) : 0;
        const int land = ok ? lookup_intern::bundeslandNummerVonAmt(nummer) : BUNDESLAND_KEINES;
        if (!ok || land == BUNDESLAND_KEINES || felder.size() > 2 || d.index.contains(nummer)) {
            nox_logAssert("host/facetta/lookup_finanzamt", __LINE__,
                          QStringLiteral("bad tax office line: ") + felder.join(QLatin1Char(';')));
            continue;
        }
        Finanzamt amt;
        amt.number = nummer;
        amt.name = felder.size() == 2 && !felder.at(1).isEmpty() ? felder.at(1) : felder.at(0);
        amt.state = land;
        d.aemter.append(amt);
    }
    std::sort(d.aemter.begin(), d.aemter.end(),
              [](const Finanzamt& a, const Finanzamt& b) { return a.number < b.number; });
    for (int i = 0; i < d.aemter.size(); ++i)
        d.index.insert(d.aemter.at(i).number, i);
    return d;
}

const Finanzaemter& finanzaemter()
{
    static const Finanzaemter d = ladeFinanzaemter();
    return d;
}

} // namespace

Finanzamtliste::Finanzamtliste(int) {}

int Finanzamtliste::GetFinanzamt(rsStringList& list, const QString& name, int state, int) const
{
    if (!name.trimmed().isEmpty())
        return GetFinanzamt(name, state);
    list.clear();
    for (const Finanzamt& amt : finanzaemter().aemter) {
        if (amt.state == state)
            list.append(amt.name);
    }
    return 0;
}

int Finanzamtliste::GetFinanzamt(const QString& name, int state, int) const
{
    const QString gesucht = name.trimmed();
    if (gesucht.isEmpty())
        return 0;
    for (const Finanzamt& amt : finanzaemter().aemter) {
        if (amt.state == state && amt.name.compare(gesucht, Qt::CaseInsensitive) == 0)
            return amt.number;
    }
    return 0;
}

bool Finanzamtliste::GetAdresse(int number, Finanzamt& record) const
{
    const Finanzaemter& d = finanzaemter();
    const auto it = d.index.constFind(number);
    if (it == d.index.constEnd())
        return false;
    record = d.aemter.at(it.value());
    return true;
}

QList<Finanzamt> Finanzamtliste::aemter(int state) const
{
    const bool alle = state < 1 || state > 16;
    QList<Finanzamt> liste;
    for (const Finanzamt& amt : finanzaemter().aemter)
        if (alle || amt.state == state)
            liste.append(amt);
    return liste;
}

rsWhisperList Finanzamtliste::getFinanzamtListeAsWhisperList(int, int) const
{
    rsWhisperList liste;
    for (const Finanzamt& amt : finanzaemter().aemter)
        liste.append(amt.name);
    return liste;
}

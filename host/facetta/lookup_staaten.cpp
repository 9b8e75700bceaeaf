#include "logging.h"
#include "lookup.h"
#include "lookup_intern.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

constexpr int kCodeDeutschland = 276;

struct Staat {
    QString kuerzel;
    int code = 0;
    QString name;
    QString sortKey;
};

/// Sort key of a name as in a German dictionary: letter case and accents do
/// not count, ä, ö, ü sort as a, o, u and ß as ss.
QString sortKeyVon(const QString& name)
{
    QString key;
    const QString zerlegt = name.toLower().normalized(QString::NormalizationForm_D);
    for (QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x00DF))
            key.append(QLatin1String("ss"));
        else
            key.append(c);
    }
    return key;
}

struct StaatenDaten {
    QVector<Staat> staaten;           // sorted by name
    QHash<QString, QString> neueNamen;// former name → current name
};

StaatenDaten ladeStaaten()
{
    StaatenDaten d;
    for (const QStringList& felder : lookup_intern::datenZeilen(QStringLiteral(":/facetta/staaten.txt"))) {
        bool ok = false;
        const int code = felder.size() == 3 ? felder.at(1).toInt(&ok) : 0;
        if (!ok || code <= 0 || felder.at(2).isEmpty()) {
            nox_logAssert("host/facetta/lookup_staaten", __LINE__, QStringLiteral("bad state line: ") + felder.join(QLatin1Char(';')));
            continue;
        }
        Staat s;
        s.kuerzel = felder.at(0);
        s.code = code;
        s.name = felder.at(2);
        s.sortKey = sortKeyVon(s.name);
        d.staaten.append(s);
    }
    std::stable_sort(d.staaten.begin(), d.staaten.end(), [](const Staat& a, const Staat& b) {
        const int c = a.sortKey.compare(b.sortKey);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    for (const QStringList& felder : lookup_intern::datenZeilen(QStringLiteral(":/facetta/staaten_alt.txt"))) {
        if (felder.size() != 2 || felder.at(0).isEmpty() || felder.at(1).isEmpty()) {
            nox_logAssert("host/facetta/lookup_staaten", __LINE__, QStringLiteral("bad state name line: ") + felder.join(QLatin1Char(';')));
            continue;
        }
        d.neueNamen.insert(felder.at(0), felder.at(1));
    }
    return d;
}

const StaatenDaten& staatenDaten()
{
    static const StaatenDaten d = ladeStaaten();
    return d;
}

} // namespace

QList<QPair<QString, int>> rsStaatInfoList::GetStaatenkuerzelList(bool mitDeutschland)
{
    QList<QPair<QString, int>> liste;
    for (const Staat& s : staatenDaten().staaten) {
        if (mitDeutschland || s.code != kCodeDeutschland)
            liste.append(qMakePair(s.name, s.code));
    }
    return liste;
}

rsStringList rsStaatInfoList::GetStaatenListe(int kind)
{
    rsStringList liste;
    if (kind != 1 && kind != ART_STAATEN)
        return liste;
    liste.append(QStringLiteral("Bitte auswählen..."));
    for (const Staat& s : staatenDaten().staaten) {
        if (s.code != kCodeDeutschland)
            liste.append(s.name);
    }
    return liste;
}

QString rsStaatInfoList::GetLandNameNeu(const QString& name)
{
    const auto& neu = staatenDaten().neueNamen;
    const auto it = neu.constFind(name.trimmed());
    return it != neu.constEnd() ? it.value() : name;
}

QList<QPair<QString, int>> rsStaatInfoList::GetBundeslandList()
{
    QList<QPair<QString, int>> liste;
    for (int n = 1; n <= 16; ++n) {
        const lookup_intern::Bundesland* land = lookup_intern::bundesland(n);
        liste.append(qMakePair(QString::fromUtf8(land->name), land->nummer));
    }
    return liste;
}

QList<VariablenAuswahl> rsStaatInfoList::GetBundeslandAuswahl()
{
    QList<VariablenAuswahl> auswahl;
    for (const auto& land : GetBundeslandList())
        auswahl.append({land.second, land.first});
    auswahl.append({BUNDESLAND_KEINES, QStringLiteral("kein Bundesland")});
    return auswahl;
}

namespace {
// The state of the host's tax-office object is chosen from the same list.
const VariablenTexte g_finanzamtsdatenAuswahl(QStringLiteral("Ad0031_"),
                                              {{QStringLiteral("ad31_Bundesland"), QString(),
                                                rsStaatInfoList::GetBundeslandAuswahl()}});
} // namespace

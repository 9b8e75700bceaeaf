#include "anteilsync.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "global.h"
#include "logging.h"
#include "msg.h"
#include "store.h"
#include "tabliste.h"
#include "varlist.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {
/// The value of an object's variable, or null when it has no such variable.
DatenTyp* wert(DatenBase* obj, const QString& name)
{
    if (!obj || name.isEmpty())
        return nullptr;
    Variable* v = obj->getVar(name);
    return v ? &v->value() : nullptr;
}

/// The link variable of the table holder named by `name`: "Gef0190" gives
/// "Gef0190_Ptr", "Gef0690[0]" gives "Gef0690_Ptr[0]" and "Gef0690[12]"
/// gives "Gef0690_Ptr[12]".
QString zeigerName(const QString& name)
{
    if (name.endsWith(QLatin1Char(']'))) {
        int n = 3;
        if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('['))
            n = 4;
        return name.left(name.size() - n) + QStringLiteral("_Ptr") + name.right(n);
    }
    return name + QStringLiteral("_Ptr");
}

DatenBase* tabellenHalter(DatenBase* form, const QString& name)
{
    DatenTyp* v = wert(form, zeigerName(name));
    return v && v->typeCode() == DatenTyp::Link ? v->link() : nullptr;
}

/// The partner list at `partnerPfad` + "_" and its partner array, named by
/// the path's last step followed by "a_Arr".
struct Partnerliste {
    DatenBase* liste = nullptr;
    ArrayDlist_U* array = nullptr;
};

Partnerliste partnerliste(DatenBase* steuer, const QString& partnerPfad)
{
    Partnerliste p;
    p.liste = steuer->GetDB(partnerPfad + QLatin1Char('_'), false, true, false, false);
    if (!p.liste)
        return p;
    const QString stamm = partnerPfad.mid(partnerPfad.lastIndexOf(QLatin1Char('\\')) + 1);
    DatenTyp* a = wert(p.liste, stamm + QStringLiteral("a_Arr"));
    if (a && a->typeCode() == DatenTyp::List)
        p.array = a->list();
    return p;
}

/// A partner's running number, name and share; a missing variable keeps the
/// previous partner's value. The partners share their class's table: the
/// three declarations are found by name once per table.
struct PartnerWerte {
    unsigned nummer = 0;
    QString name;
    double anteil = 0.0;

    void lies(DatenBase* partner, const QList<QString>& schluessel, bool mitAnteil)
    {
        rsVarListHash* t = partner->varListHash();
        if (t->schema() != m_schema) {
            m_schema = t->schema();
            for (int k = 0; k < 3; ++k) {
                const int p = k < schluessel.size() ? t->positionOf(schluessel.at(k)) : -1;
                m_platz[k] = p < t->declaredCount() ? p : -1;
                m_perName[k] = p >= t->declaredCount();
            }
        }
        auto lies = [&](int k, auto&& nimm) {
            if (m_platz[k] >= 0) {
                nimm(t->valueAt(m_platz[k]));
            } else if (m_perName[k]) {
                if (DatenTyp* v = wert(partner, schluessel.at(k)))
                    nimm(*v);
            }
        };
        lies(0, [this](const DatenTyp& v) { nummer = v.toUInt(); });
        lies(1, [this](const DatenTyp& v) { name = v.toString(); });
        if (mitAnteil)
            lies(2, [this](const DatenTyp& v) { anteil = v.toDouble(); });
    }

private:
    const VarSchema* m_schema = nullptr;
    /// The declaration of each key, -1 when the class declares none.
    int m_platz[3] = {-1, -1, -1};
    /// A key the object holds as an added variable, looked up by name.
    bool m_perName[3] = {false, false, false};
};

/// How many walks changed anything (a row laid, renamed, reweighted or
/// removed, a partner's copy added, written or taken away), by the copies'
/// names they take: the kind suffix and the stem of the holder variables
/// ("gef122[1]" takes "gef122_…[1]", as "gef122" takes "gef122_…").
/// A walk without a stem takes every value of its holder.
struct Aenderungen {
    QHash<QString, quint64> jeStamm;
    quint64 ohneStamm = 0;
    quint64 alle = 0;

    static QString stamm(const QString& praefix1, const QString& praefix2)
    {
        return praefix1 + QLatin1Char('\n') + praefix2.left(praefix2.indexOf(QLatin1Char('[')));
    }
    /// Changes only when a walk changed copies that may bear the names of
    /// the walk with these arguments.
    quint64 stand(const QString& praefix1, const QString& praefix2) const
    {
        return praefix2.isEmpty() ? alle : jeStamm.value(stamm(praefix1, praefix2)) + ohneStamm;
    }
    void melde(const QString& praefix1, const QString& praefix2)
    {
        ++alle;
        if (praefix2.isEmpty())
            ++ohneStamm;
        else
            ++jeStamm[stamm(praefix1, praefix2)];
    }
};

Aenderungen& abgleichAenderungen()
{
    static Aenderungen a;
    return a;
}

/// A partner's keys as a walk reads them.
struct Partnerschluessel {
    const DatenBase* partner;
    unsigned nummer;
    QString name;
    double anteil;

    bool operator==(const Partnerschluessel& o) const
    {
        return partner == o.partner && nummer == o.nummer && std::memcmp(&anteil, &o.anteil, sizeof anteil) == 0 &&
               name == o.name;
    }
};
using Partnerstand = std::vector<Partnerschluessel>;

/// The partners' keys in list order, read as the walk reads them.
Partnerstand lesePartner(const Partnerliste& pl, const QList<QString>& schluessel, bool mitAnteil)
{
    Partnerstand stand;
    if (!pl.array)
        return stand;
    stand.reserve(size_t(pl.array->Dim()));
    PartnerWerte p;
    for (int i = 0; i < pl.array->Dim(); ++i)
        if (DatenBase* partner = pl.array->Get(i)) {
            p.lies(partner, schluessel, mitAnteil);
            stand.push_back({partner, p.nummer, p.name, p.anteil});
        }
    return stand;
}

/// A 128-bit fingerprint of values, each taken exactly (a double to the
/// bit, a text by its characters).
class Fingerabdruck {
public:
    void nimm(quint64 w)
    {
        m_a = mische(m_a ^ w);
        m_b = mische(m_b + w * 0xC2B2AE3D27D4EB4FULL + 0x165667B19E3779F9ULL);
    }
    /// False for a value it cannot take exactly (an amount with itemised
    /// entries, a period, a structure): then nothing is taken as in step.
    bool nimm(const DatenTyp& v)
    {
        nimm(quint64(uchar(v.typeCode())) | 0x5A00);
        switch (v.typeCode()) {
        case DatenTyp::None: return true;
        case DatenTyp::Int: nimm(quint64(qint64(v.toInt()))); return true;
        case DatenTyp::UInt: nimm(quint64(v.toUInt())); return true;
        case DatenTyp::Bool: nimm(quint64(v.toBool())); return true;
        case DatenTyp::Double: {
            const double d = v.toDouble();
            quint64 w;
            std::memcpy(&w, &d, sizeof w);
            nimm(w);
            return true;
        }
        case DatenTyp::Euro: {
            const auto* e = static_cast<const EuroType*>(v.rawPtr());
            if (e && !e->entriesSE().isEmpty())
                return false;
            nimm(quint64(e ? e->units() : 0));
            return true;
        }
        case DatenTyp::String: {
            const QString t = v.toString();
            nimm(quint64(t.size()));
            const ushort* c = t.utf16();
            int i = 0;
            for (; i + 4 <= t.size(); i += 4)
                nimm(quint64(c[i]) | quint64(c[i + 1]) << 16 | quint64(c[i + 2]) << 32 | quint64(c[i + 3]) << 48);
            quint64 rest = 0;
            for (int k = 0; i < t.size(); ++i, ++k)
                rest |= quint64(c[i]) << (16 * k);
            nimm(rest);
            return true;
        }
        case DatenTyp::Date: nimm(quint64(qint64(v.toDate().toArchive()))); return true;
        default: return false;
        }
    }
    bool operator==(const Fingerabdruck& o) const { return m_a == o.m_a && m_b == o.m_b; }
    bool operator!=(const Fingerabdruck& o) const { return !(*this == o); }

private:
    static quint64 mische(quint64 x)
    {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ULL;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBULL;
        x ^= x >> 31;
        return x;
    }
    quint64 m_a = 0x243F6A8885A308D3ULL;
    quint64 m_b = 0x13198A2E03707344ULL;
};

/// Every cell of the table. False when a cell cannot be taken exactly.
bool abdruckZeilen(const TabListe& t, Fingerabdruck* f)
{
    f->nimm(quint64(t.getNumRows()));
    for (const Zeile& z : t) {
        f->nimm(quint64(z.getNumCols()));
        for (int c = 0; c < z.getNumCols(); ++c)
            if (!f->nimm(z.data(c)))
                return false;
    }
    return true;
}

/// Every declared value of the holder: the copies are taken from them.
bool abdruckHalter(DatenBase* halter, Fingerabdruck* f)
{
    rsVarListHash* t = halter->varListHash();
    for (int i = 0; i < t->declaredCount(); ++i) {
        const DatenTyp v = t->valueAt(i);
        if (v.isValueKind() && !f->nimm(v))
            return false;
    }
    return true;
}

/// Whether the rows are the partners' in their order, one each, under
/// rising numbers, with their names (and shares): bringing the rows in step
/// would change nothing.
bool zeilenWiePartner(const TabListe& t, const Partnerstand& partner, bool mitAnteil)
{
    if (t.getNumRows() != int(partner.size()) || (t.getNumRows() > 0 && t.isEmpty()))
        return false;
    for (int r = 0; r < t.getNumRows(); ++r) {
        const Zeile& z = t.zeile(r);
        const Partnerschluessel& p = partner[size_t(r)];
        if (z.getNumCols() < (mitAnteil ? 6 : 2) || z.data(0).toUInt() != p.nummer ||
            (r > 0 && p.nummer <= partner[size_t(r) - 1].nummer))
            return false;
        const DatenTyp& name = z.data(1);
        if (name.typeCode() != DatenTyp::String || name.toString() != p.name)
            return false;
        if (mitAnteil) {
            const DatenTyp& gewicht = z.data(5);
            const double a = gewicht.toDouble();
            if (gewicht.typeCode() != DatenTyp::Double || std::memcmp(&a, &p.anteil, sizeof a) != 0)
                return false;
        }
    }
    return true;
}

/// What the last walk of a table left, for the next walk of the same
/// recalculation to compare.
struct Abgleichstand {
    QPointer<DatenBase> halter;
    quint64 neuberechnung = 0;
    quint64 aenderungen = 0;
    /// The walk handed the rows to the partners.
    bool mitKopien = false;
    /// The walk's arguments.
    QString art;
    Fingerabdruck zeilen;
    Fingerabdruck halterWerte;
    std::shared_ptr<const Partnerstand> partner;
};

QHash<const DatenBase*, Abgleichstand>& abgleichstaende()
{
    static QHash<const DatenBase*, Abgleichstand> staende;
    return staende;
}

Abgleichlauf::Daten* g_abgleichlauf = nullptr;
} // namespace

/// Reads the partners of `partnerPfad` as a walk does, whenever asked.
std::function<Partnerstand()> partnerLeser(DatenBase* steuer, const QString& partnerPfad,
                                           const QList<QString>& schluessel, bool mitAnteil)
{
    return [steuer, partnerPfad, schluessel, mitAnteil] {
        return lesePartner(partnerliste(steuer, partnerPfad), schluessel, mitAnteil);
    };
}

struct Abgleichlauf::Daten {
    bool auslassen = false;
    Daten* aussen = nullptr;
    struct Liste {
        std::function<Partnerstand()> lies;
        std::shared_ptr<const Partnerstand> stand;
    };
    /// By partner path and keys.
    QHash<QString, Liste> listen;

    const std::shared_ptr<const Partnerstand>& partner(const QString& schluessel,
                                                      const std::function<Partnerstand()>& lies)
    {
        auto it = listen.find(schluessel);
        if (it == listen.end())
            it = listen.insert(schluessel, Liste{lies, std::make_shared<const Partnerstand>(lies())});
        return it->stand;
    }
    /// The walk's reading of the list, `gelesen` becoming it where it is the
    /// first; null where the list was read otherwise before.
    std::shared_ptr<const Partnerstand> merke(const QString& schluessel, const std::function<Partnerstand()>& lies,
                                              Partnerstand& gelesen)
    {
        auto it = listen.find(schluessel);
        if (it == listen.end())
            it = listen.insert(schluessel, Liste{lies, std::make_shared<const Partnerstand>(std::move(gelesen))});
        else if (!(*it->stand == gelesen))
            return nullptr;
        return it->stand;
    }
};

Abgleichlauf::Abgleichlauf(bool auslassen) : m_d(std::make_unique<Daten>())
{
    m_d->auslassen = auslassen;
    m_d->aussen = g_abgleichlauf;
    g_abgleichlauf = m_d.get();
}

Abgleichlauf::~Abgleichlauf() { g_abgleichlauf = m_d->aussen; }

bool Abgleichlauf::partnerWieGelesen() const
{
    for (const Daten::Liste& l : qAsConst(m_d->listen))
        if (*l.stand != l.lies())
            return false;
    return true;
}

namespace {
/// The common walk of both table forms. `mitAnteil`: the share is each
/// partner's weight (column 5) and the holder's six variables name the
/// columns 0, 1, 5, 2, 3, 4; without it they name 0 to 5 in order.
int synchronisiereTabelle(DatenBase* form, const QString& name, const QString& partnerPfad,
                          const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                          DatenBase* steuer, int richtung, const QString& praefix1, const QString& praefix2,
                          bool mitAnteil, int assertZeile)
{
    if (name.isEmpty() || partnerPfad.isEmpty() || spalten.size() < 6 ||
        partnerSchluessel.size() < (mitAnteil ? 3 : 2) || !steuer)
        return 0;

    DatenBase* halter = tabellenHalter(form, name);
    TabListeSum* tabelle = nullptr;
    if (halter) {
        DatenTyp* t = wert(halter, QStringLiteral("tabellenDaten"));
        if (!t)
            rs_logAssert("gefbaum/einkbase", assertZeile, "%s", "var!=NULL");
        else
            tabelle = t->table();
    }

    // Within one recalculation: a table whose rows, holder and partners are
    // as its last walk left them, nothing having been changed by any walk
    // since, is in step.
    const quint64 neuberechnung = CaseStore::laufendeNeuberechnung();
    const bool festhalten = neuberechnung != 0 && halter && tabelle;
    QString art;
    QString partnerArt;
    if (festhalten) {
        partnerArt = partnerPfad + QLatin1Char('\n') + QStringList(partnerSchluessel).join(QLatin1Char('\t')) +
                     (mitAnteil ? QStringLiteral("\n1") : QStringLiteral("\n0"));
        art = name + QLatin1Char('\n') + praefix1 + QLatin1Char('\n') + praefix2 + QLatin1Char('\n') +
              QStringList(spalten).join(QLatin1Char('\t')) + QLatin1Char('\n') + partnerArt;
    }
    // The partners as the closing walk reads them, once for all its tables.
    auto imLauf = [&]() -> const std::shared_ptr<const Partnerstand>& {
        return g_abgleichlauf->partner(partnerArt, partnerLeser(steuer, partnerPfad, partnerSchluessel, mitAnteil));
    };
    if (festhalten && richtung >= 0 && g_abgleichlauf && g_abgleichlauf->auslassen) {
        // Rows only: in step when they are the partners' as read.
        if (richtung == 0 && zeilenWiePartner(*tabelle, *imLauf(), mitAnteil))
            return 0;
        const auto it = abgleichstaende().constFind(halter);
        if (it != abgleichstaende().constEnd() && it->halter == halter && it->neuberechnung == neuberechnung &&
            it->aenderungen == abgleichAenderungen().stand(praefix1, praefix2) && (richtung == 0 || it->mitKopien) && it->art == art) {
            Fingerabdruck z, h;
            if (abdruckZeilen(*tabelle, &z) && z == it->zeilen && abdruckHalter(halter, &h) && h == it->halterWerte) {
                const std::shared_ptr<const Partnerstand>& jetzt = imLauf();
                if (jetzt == it->partner || *jetzt == *it->partner)
                    return 0;
            }
        }
    }

    // The rows by running number: the first row of each number, and
    // whether a partner of that number has been met. Rows laid in the
    // partners' order with rising numbers are found by place.
    int n = tabelle && !tabelle->isEmpty() ? tabelle->getNumRows() : 0;
    std::vector<unsigned> nummern(static_cast<size_t>(n));
    bool aufsteigend = true;
    for (int r = 0; r < n; ++r) {
        nummern[size_t(r)] = tabelle->data(r, 0).toUInt();
        if (r > 0 && nummern[size_t(r)] <= nummern[size_t(r) - 1])
            aufsteigend = false;
    }
    // The first row of each number where the numbers do not rise, and the
    // rows laid in this walk.
    QHash<unsigned, int> ersteZeile;
    if (!aufsteigend) {
        ersteZeile.reserve(n);
        for (int r = 0; r < n; ++r)
            if (!ersteZeile.contains(nummern[size_t(r)]))
                ersteZeile.insert(nummern[size_t(r)], r);
    }
    std::vector<char> bestaetigt(static_cast<size_t>(n), 0);
    int naechste = 0;
    auto zeileVon = [&](unsigned nr) -> int {
        if (aufsteigend) {
            if (naechste < n && nummern[size_t(naechste)] == nr)
                return naechste++;
            const auto at = std::lower_bound(nummern.begin(), nummern.end(), nr);
            if (at != nummern.end() && *at == nr) {
                naechste = int(at - nummern.begin()) + 1;
                return naechste - 1;
            }
        }
        const auto at = ersteZeile.constFind(nr);
        return at == ersteZeile.constEnd() ? -1 : *at;
    };
    int w = n;

    const Partnerliste pl = partnerliste(steuer, partnerPfad);
    if (!pl.liste || !halter || !pl.array || !tabelle)
        return 0;

    // The holder's variable for each table column, in the order of `spalten`.
    static const int mitAnteilSpalte[6] = {0, 1, 5, 2, 3, 4};
    DatenTyp* halterWerte[6];
    for (int i = 0; i < 6; ++i)
        halterWerte[i] = wert(halter, spalten.at(i));

    bool angehaengt = false;
    bool geaendert = false;
    Partnerstand gelesen;
    PartnerWerte p;
    DatenBase::Kopienplan kopien(richtung > 0 ? halter : nullptr, praefix1, praefix2);
    // Within a closing walk, rows that are the partners' as read there,
    // with the same partners in the list, go to the partners by place.
    std::shared_ptr<const Partnerstand> wieGelesen;
    if (festhalten && richtung > 0 && g_abgleichlauf && g_abgleichlauf->auslassen) {
        wieGelesen = imLauf();
        size_t j = 0;
        for (int i = 0; i < pl.array->Dim() && wieGelesen; ++i)
            if (DatenBase* partner = pl.array->Get(i))
                if (j >= wieGelesen->size() || (*wieGelesen)[j++].partner != partner)
                    wieGelesen.reset();
        if (wieGelesen && (j != wieGelesen->size() || !zeilenWiePartner(*tabelle, *wieGelesen, mitAnteil)))
            wieGelesen.reset();
    }
    if (wieGelesen) {
        int r = 0;
        for (int i = 0; i < pl.array->Dim(); ++i) {
            DatenBase* partner = pl.array->Get(i);
            if (!partner)
                continue;
            for (int k = 0; k < 6; ++k)
                if (halterWerte[k])
                    halterWerte[k]->SetValue(tabelle->data(r, mitAnteil ? mitAnteilSpalte[k] : k));
            ++r;
            if (partner->integrateVarListSet(kopien))
                geaendert = true;
        }
        // Every row is a partner's: none to remove.
        n = 0;
    } else if (festhalten) {
        gelesen.reserve(size_t(pl.array->Dim()));
    }
    for (int i = 0; i < pl.array->Dim() && !wieGelesen; ++i) {
        DatenBase* partner = pl.array->Get(i);
        if (!partner)
            continue;
        p.lies(partner, partnerSchluessel, mitAnteil);
        if (festhalten)
            gelesen.push_back({partner, p.nummer, p.name, p.anteil});
        const int r = zeileVon(p.nummer);
        if (r >= 0) {
            if (r < n)
                bestaetigt[size_t(r)] = 1;
            // Written only where they changed: most walks find the rows in step.
            DatenTyp& nameZelle = tabelle->data(r, 1);
            if (nameZelle.typeCode() != DatenTyp::String || nameZelle.toString() != p.name) {
                nameZelle.SetValue(DatenTyp::ofString(p.name));
                geaendert = true;
            }
            // The weight is no user input: a known partner's row follows his
            // current share, as a new row does.
            if (mitAnteil) {
                DatenTyp& gewicht = tabelle->data(r, 5);
                const double alt = gewicht.toDouble();
                if (gewicht.typeCode() != DatenTyp::Double || std::memcmp(&alt, &p.anteil, sizeof alt) != 0) {
                    gewicht.SetValue(DatenTyp::ofDouble(p.anteil));
                    geaendert = true;
                }
            }
            if (richtung > 0) {
                for (int k = 0; k < 6; ++k)
                    if (halterWerte[k])
                        halterWerte[k]->SetValue(tabelle->data(r, mitAnteil ? mitAnteilSpalte[k] : k));
                if (partner->integrateVarListSet(kopien))
                    geaendert = true;
            }
        } else {
            tabelle->appendZeilen(1);
            tabelle->data(w, 0).SetValue(DatenTyp::ofUInt(p.nummer));
            tabelle->data(w, 1).SetValue(DatenTyp::ofString(p.name));
            if (mitAnteil)
                tabelle->data(w, 5).SetValue(DatenTyp::ofDouble(p.anteil));
            ersteZeile.insert(p.nummer, w);
            ++w;
            angehaengt = true;
            if (richtung < 0)
                partner->integrateVarListDel(halter, praefix1, praefix2);
        }
    }

    // A table that reported itself empty held a blank row, which the first
    // new partner took; the blank row left over at the end goes.
    if (angehaengt && w < tabelle->getNumRows())
        tabelle->removeZeile(w, false);

    // Rows of partners that no longer exist, in one backward pass (every
    // row of such a number).
    for (int r = n - 1; r >= 0; --r) {
        const int erste = aufsteigend ? r : ersteZeile.value(nummern[size_t(r)], r);
        if (!bestaetigt[size_t(erste)]) {
            tabelle->removeZeile(r, false);
            geaendert = true;
        }
    }

    if (angehaengt || geaendert)
        abgleichAenderungen().melde(praefix1, praefix2);
    // A walk that laid rows has not handed them to their partners (or has
    // taken their copies away): a second walk would not find it in step.
    Abgleichstand stand;
    if (festhalten && !angehaengt && richtung >= 0 && abdruckZeilen(*tabelle, &stand.zeilen) &&
        abdruckHalter(halter, &stand.halterWerte)) {
        stand.halter = halter;
        stand.neuberechnung = neuberechnung;
        stand.aenderungen = abgleichAenderungen().stand(praefix1, praefix2);
        stand.mitKopien = richtung > 0;
        stand.art = art;
        // The partners as the closing walk read them, where they are the
        // same: one copy for all its tables.
        if (wieGelesen) {
            stand.partner = wieGelesen;
        } else if (g_abgleichlauf) {
            stand.partner = g_abgleichlauf->merke(
                partnerArt, partnerLeser(steuer, partnerPfad, partnerSchluessel, mitAnteil), gelesen);
        }
        if (!stand.partner)
            stand.partner = std::make_shared<const Partnerstand>(std::move(gelesen));
        abgleichstaende().insert(halter, stand);
    } else if (halter) {
        abgleichstaende().remove(halter);
    }
    return 0;
}
} // namespace

void AnteilZeile::setze(const int& n, const QString& nm, const bool& u)
{
    nummer = n;
    name = nm;
    unbestaetigt = u;
}

void ArrayZeile::setze(const int& n, DatenBase* const& e, const bool& u)
{
    nummer = n;
    element = e;
    unbestaetigt = u;
}

int updateAnteilstabelle(DatenBase* form, const QString& name, const QString& partnerPfad,
                         const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                         DatenBase* steuer, const int& richtung, const QString& praefix1,
                         const QString& praefix2)
{
    return synchronisiereTabelle(form, name, partnerPfad, spalten, partnerSchluessel, steuer, richtung,
                                 praefix1, praefix2, true, 1048);
}

int updateAnteilstabelle6(DatenBase* form, const QString& name, const QString& partnerPfad,
                          const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                          DatenBase* steuer, const int& richtung, const QString& praefix1,
                          const QString& praefix2)
{
    return synchronisiereTabelle(form, name, partnerPfad, spalten, partnerSchluessel, steuer, richtung,
                                 praefix1, praefix2, false, 833);
}

int updateAnteilstabelleArray(DatenBase* form, const QString& name, const QString& partnerPfad,
                              const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                              DatenBase* steuer, const int& richtung, const QString& praefix1,
                              const QString& praefix2)
{
    if (name.isEmpty() || partnerPfad.isEmpty() || spalten.size() < 2 || partnerSchluessel.size() < 2 ||
        !steuer || !form)
        return 0;

    DatenBase* halter = form->GetDB(name + QLatin1Char('_'), false, true, false, false);
    ArrayDlist_U* elemente = nullptr;
    if (halter) {
        DatenTyp* a = wert(halter, name + QStringLiteral("a_Arr"));
        if (a && a->typeCode() == DatenTyp::List)
            elemente = a->list();
    }
    QHash<unsigned, ArrayZeile> eintraege;
    // A second entry of the same number (a copy made in the list) belongs to
    // no partner: it goes, so that no partner counts twice in the list.
    QList<DatenBase*> doppelt;
    int naechsterIndex = 1;
    if (elemente) {
        unsigned nr = 0;
        for (int i = 0; i < elemente->Dim(); ++i) {
            DatenBase* e = elemente->Get(i);
            if (!e)
                continue;
            if (DatenTyp* v = wert(e, spalten.at(0)))
                nr = v->toUInt();
            if (eintraege.contains(nr)) {
                doppelt.append(e);
                continue;
            }
            ArrayZeile z;
            z.setze(int(nr), e, true);
            eintraege.insert(nr, z);
        }
        naechsterIndex = elemente->Dim() + 1;
    }

    const Partnerliste pl = partnerliste(steuer, partnerPfad);
    if (!pl.liste)
        return 0;

    // Whether the walk changed an element or a partner's copy.
    bool geaendert = !doppelt.isEmpty();
    if (pl.array) {
        PartnerWerte p;
        for (int i = 0; i < pl.array->Dim(); ++i) {
            DatenBase* partner = pl.array->Get(i);
            if (!partner)
                continue;
            p.lies(partner, partnerSchluessel, false);
            DatenBase* element = nullptr;
            auto it = eintraege.find(p.nummer);
            if (it == eintraege.end()) {
                const QString eintrag = name + QStringLiteral("a_{%1}").arg(naechsterIndex++);
                element = halter ? halter->GetDB(eintrag, true, true, false, false)
                                 : form->GetDB(name + QStringLiteral("_\\") + eintrag, true, true, false, false);
                if (element) {
                    if (DatenTyp* v = wert(element, spalten.at(0)))
                        v->SetValue(DatenTyp::ofUInt(p.nummer));
                    if (DatenTyp* v = wert(element, spalten.at(1)))
                        v->SetValue(DatenTyp::ofString(p.name));
                }
                ArrayZeile z;
                z.setze(int(p.nummer), element, false);
                eintraege.insert(p.nummer, z);
                geaendert = true;
                // A list created on the way holds the element from now on.
                if (!halter && element) {
                    halter = element->GetParentPtr();
                    if (DatenTyp* a = wert(halter, name + QStringLiteral("a_Arr")))
                        elemente = a->list();
                }
            } else {
                it->unbestaetigt = false;
                element = it->element;
                if (DatenTyp* v = wert(element, spalten.at(1))) {
                    if (v->typeCode() != DatenTyp::String || v->toString() != p.name)
                        geaendert = true;
                    v->SetValue(DatenTyp::ofString(p.name));
                }
            }
            if (richtung < 0) {
                partner->integrateVarListDel(element, praefix1, praefix2);
                geaendert = true;
            } else if (richtung > 0) {
                DatenBase::Kopienplan kopien(element, praefix1, praefix2);
                if (partner->integrateVarListSet(kopien))
                    geaendert = true;
            }
        }
    }

    for (auto it = eintraege.cbegin(); it != eintraege.cend(); ++it)
        if (it->unbestaetigt && it->element && elemente) {
            elemente->deleteDB(it->element);
            geaendert = true;
        }
    if (elemente)
        for (DatenBase* e : qAsConst(doppelt))
            elemente->deleteDB(e);
    if (geaendert)
        abgleichAenderungen().melde(praefix1, praefix2);
    return 0;
}

bool frageLoeschenBeteiligte(QWidget* parent)
{
    rsOptionUI* option = rsOptionsGlobal::getOptionUI(QStringLiteral("WarningOnDelete"), QString());
    if (!option || option->dontAskAgain)
        return true;
    auto box = std::make_unique<rsOptionBoxGlobal>(
        parent, option, QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"), false, 22);
    return box->isYes();
}

// The figures of the last overall update, read from the declaration's
// objects by class and variable name: the partner list "Gef0004_Ptr" of the
// root with its partners "Gef0004a_Arr" in the list's sort order, each
// partner's share, totals and attributable income by kind from its
// variables, and its part of each income item from its stored income lists
// ("Einkuenfte_Anteil_Liste", then "Abweichender_Anteil_Liste").

#include "ergebnisse.h"

#include "archive.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "store.h"
#include "tabliste.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <vector>

namespace {

/// The variable of an object by name, or null.
const DatenTyp* variable(DatenBase* obj, const QString& name)
{
    Variable* v = obj ? obj->getVar(name, QString(), false) : nullptr;
    return v ? &v->value() : nullptr;
}

DatenBase* linkOf(DatenBase* obj, const QString& name)
{
    const DatenTyp* v = variable(obj, name);
    return v && v->typeCode() == DatenTyp::Link ? v->link() : nullptr;
}

EuroType euroOf(DatenBase* obj, const QString& name)
{
    const DatenTyp* v = variable(obj, name);
    return v ? v->toEuro() : EuroType();
}

QString textOf(DatenBase* obj, const QString& name)
{
    const DatenTyp* v = variable(obj, name);
    return v ? v->toString() : QString();
}

/// One income item of a partner's stored income list.
struct IncomeItem {
    quint32 code = 0;
    QString text;
    EuroType amount;
    int flag = 0;
};

/// The items of a partner's income list, read in its stored form: the
/// count, then per item code, caption, amount and flag. A list that does
/// not read as such gives the items read before the fault.
QVector<IncomeItem> storedIncomeList(DatenBase* partner, const QString& name)
{
    QVector<IncomeItem> items;
    const DatenTyp* v = variable(partner, name);
    GenericData* list = v && v->typeCode() == DatenTyp::Generic ? v->generic() : nullptr;
    if (!list)
        return items;
    RS_Archive out(CaseStore::datenVersion());
    list->io(out);
    RS_Archive in(CaseStore::datenVersion(), 0, QJsonObject(), out.stream(), name);
    unsigned int n = 0;
    in >> n;
    for (unsigned int i = 0; i < n && in.good(); ++i) {
        IncomeItem e;
        unsigned int code = 0;
        in >> code >> e.text >> e.amount >> e.flag;
        e.code = code;
        if (in.good())
            items.append(e);
    }
    return items;
}

/// The partners in the partner list's sort order, up to the first entry
/// that is no partner record.
QVector<DatenBase*> sortedPartners(DatenBase* root)
{
    QVector<DatenBase*> out;
    const DatenTyp* v = variable(linkOf(root, QStringLiteral("Gef0004_Ptr")), QStringLiteral("Gef0004a_Arr"));
    ArrayDlist_U* list = v && v->typeCode() == DatenTyp::List ? v->list() : nullptr;
    if (!list)
        return out;
    DatenBaseListe sorted;
    list->fillSort(sorted);
    for (DatenBase* d : qAsConst(sorted)) {
        if (!d || d->className() != QLatin1String("Gef0004a_"))
            break;
        out.append(d);
    }
    return out;
}

/// The partner's display name, as the form pages show it: a partner whose
/// "gef4a_Anrede" is "Firma" is a company and is shown by its
/// "gef4a_Titel", every other partner by its list-box name.
QString partnerName(DatenBase* partner)
{
    if (textOf(partner, QStringLiteral("gef4a_Anrede")) == QLatin1String("Firma"))
        return textOf(partner, QStringLiteral("gef4a_Titel"));
    return textOf(partner, QStringLiteral("gef4a_ListBoxName"));
}

/// A JSON text value, escaped.
QByteArray jsonText(const QString& s)
{
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

/// An amount with two places, as the host shows amounts; a partner's total
/// may hold parts of a cent (40 % of a partial-income share), which are
/// rounded commercially for the display only.
QByteArray jsonAmount(const EuroType& e) { return jsonText(e.Runden(2, 0).toString()); }

QByteArray jsonMember(const char* name, const QByteArray& value) { return '"' + QByteArray(name) + "\": " + value; }

/// A partner's six amounts by income kind, read from the variables
/// `prefix` + kind, as a JSON object; `gesamt` adds the overall total.
QByteArray amountsByKind(DatenBase* partner, const QString& prefix, const QString& gesamt = QString())
{
    static const char* const kKinds[6] = {"VV", "KV", "GE", "SE", "FW", "SONST"};
    QByteArray s;
    for (int i = 0; i < 6; ++i) {
        const EuroType x = euroOf(partner, prefix + QLatin1String(kKinds[i]));
        s += (i > 0 ? ", " : "") + jsonMember(kKinds[i], jsonAmount(x));
    }
    if (!gesamt.isEmpty())
        s += ", " + jsonMember("gesamt", jsonAmount(euroOf(partner, gesamt)));
    return '{' + s + '}';
}

/// The income items of the partners' stored income lists: each item once,
/// in the order first met, and each partner's amount of it.
struct StoredItems {
    QVector<IncomeItem> items;
    QVector<QHash<quint32, EuroType>> amounts;

    explicit StoredItems(const QVector<DatenBase*>& partners) : amounts(partners.size())
    {
        // A partner's remainder share of a code comes before its hand
        // amount, and the remainder lists of all partners before the hand
        // amounts, so that an item keeps the caption and flag the
        // distribution gave it.
        QHash<quint32, int> known;
        for (const char* list : {"Einkuenfte_Anteil_Liste", "Abweichender_Anteil_Liste"})
            for (int i = 0; i < partners.size(); ++i)
                for (const IncomeItem& e : storedIncomeList(partners.at(i), QLatin1String(list))) {
                    if (!amounts[i].contains(e.code))
                        amounts[i].insert(e.code, e.amount);
                    if (!known.contains(e.code)) {
                        known.insert(e.code, items.size());
                        items.append(e);
                    }
                }
    }
};

QByteArray item(const IncomeItem& e, const QByteArray& rest)
{
    return '{' + jsonMember("code", QByteArray::number(e.code)) + ", " + jsonMember("text", jsonText(e.text)) +
           ", " + rest + '}';
}

QByteArray joined(const QVector<QByteArray>& parts)
{
    QByteArray s;
    for (const QByteArray& p : parts)
        s += (s.isEmpty() ? "" : ", ") + p;
    return s;
}

QByteArray array(const QVector<QByteArray>& elements) { return '[' + joined(elements) + ']'; }

/// For each profit node of the root ("Gef0040_Ptr[0]" to "[2]"): its
/// attributable total ("gef40_zuzurechnende_lfd_einnahmen") beside the sum of
/// the partners' attributable income of its kind, and their difference,
/// which is 0 while every amount of the node reaches the partners.
QVector<QByteArray> profitKinds(DatenBase* root, const QVector<DatenBase*>& partners)
{
    struct Kind {
        int variante;
        const char* kind;
    };
    static const Kind kKinds[3] = {{400, "GE"}, {600, "FW"}, {500, "SE"}};
    QVector<QByteArray> out;
    for (int k = 0; k < 3; ++k) {
        DatenBase* node = linkOf(root, QStringLiteral("Gef0040_Ptr[%1]").arg(k));
        if (!node)
            continue;
        const EuroType total = euroOf(node, QStringLiteral("gef40_zuzurechnende_lfd_einnahmen"));
        EuroType sum;
        for (DatenBase* b : partners)
            sum += euroOf(b, QStringLiteral("gef4a_ZuzurechnendeEinkuenfte_") + QLatin1String(kKinds[k].kind));
        const QVector<QByteArray> members = {
            jsonMember("art", jsonText(QLatin1String(kKinds[k].kind))),
            jsonMember("variante", QByteArray::number(kKinds[k].variante)),
            jsonMember("zuzurechnen", jsonAmount(total)),
            jsonMember("summeBeteiligte", jsonAmount(sum)),
            jsonMember("differenz", jsonAmount(total - sum)),
        };
        out.append('{' + joined(members) + '}');
    }
    return out;
}

/// The record of the declaration's published look-up of a partner's amount
/// by item code ("rs_gef4a_Get_Einkunft3").
struct AnteilAnfrage {
    DatenBase* partner;
    quint32 code;
    EuroType* amount;
};

/// The items of the foreign-income node ("Gef0080_Ptr", its list
/// "gef80_Einkuenfte") in the order published, each with every partner's
/// share as the declaration's look-up gives it.
QVector<QByteArray> foreignItems(DatenBase* root, const QVector<DatenBase*>& partners)
{
    QVector<QByteArray> out;
    DatenBase* node = linkOf(root, QStringLiteral("Gef0080_Ptr"));
    if (!node)
        return out;
    for (const IncomeItem& e : storedIncomeList(node, QStringLiteral("gef80_Einkuenfte"))) {
        QVector<QByteArray> shares;
        EuroType sum;
        for (DatenBase* b : partners) {
            EuroType x;
            AnteilAnfrage a{b, e.code, &x};
            rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &a);
            sum += x;
            shares.append(jsonAmount(x));
        }
        out.append(item(e, jsonMember("betrag", jsonAmount(e.amount)) + ", " +
                               jsonMember("flag", QByteArray::number(e.flag)) + ", " +
                               jsonMember("anteile", array(shares)) + ", " +
                               jsonMember("summeBeteiligte", jsonAmount(sum))));
    }
    return out;
}

/// Each partner's creditable taxes by running number, from the root's
/// result table of the creditable taxes ("Gef0009b_Ptr", its table
/// "Gef0009_Ptr[8]"): per row the partner's number in column 1 and the
/// capital-income tax, church tax, solidarity surcharge and foreign
/// withholding tax in columns 2 to 5. Empty without the table.
QHash<quint32, QByteArray> creditableTaxes(DatenBase* root)
{
    QHash<quint32, QByteArray> out;
    DatenBase* table = linkOf(linkOf(root, QStringLiteral("Gef0009b_Ptr")), QStringLiteral("Gef0009_Ptr[8]"));
    const DatenTyp* v = variable(table, QStringLiteral("gef9_tabellenDaten"));
    TabListeSum* rows = v && v->typeCode() == DatenTyp::Table ? v->table() : nullptr;
    if (!rows || rows->getNumCols() < 6)
        return out;
    static const char* const kTaxes[4] = {"KapESt", "KiSt", "SolZ", "ZIV"};
    for (int r = 0; r < rows->getNumRows(); ++r) {
        QByteArray s;
        for (int k = 0; k < 4; ++k)
            s += (k > 0 ? ", " : "") + jsonMember(kTaxes[k], jsonAmount(rows->data(r, 2 + k).toEuro()));
        out.insert(rows->data(r, 1).toUInt(), '{' + s + '}');
    }
    return out;
}

} // namespace

QByteArray Ergebnisse::alsJson(DatenBase* root)
{
    const QVector<DatenBase*> partners = sortedPartners(root);
    const StoredItems stored(partners);
    const QHash<quint32, QByteArray> taxes = creditableTaxes(root);
    std::vector<EuroType> sums(size_t(stored.items.size()));

    QVector<QByteArray> partnersJson;
    for (int i = 0; i < partners.size(); ++i) {
        DatenBase* b = partners.at(i);
        QVector<QByteArray> parts;
        for (int j = 0; j < stored.items.size(); ++j) {
            const EuroType x = stored.amounts.at(i).value(stored.items.at(j).code);
            sums[size_t(j)] += x;
            parts.append(item(stored.items.at(j), jsonMember("betrag", jsonAmount(x))));
        }
        const DatenTyp* nummer = variable(b, QStringLiteral("gef4a_laufendeNummer"));
        const DatenTyp* aktiv = variable(b, QStringLiteral("gef4a_isAktiv"));
        const DatenTyp* anteil = variable(b, QStringLiteral("Berechneter_Anteil"));
        QVector<QByteArray> members = {
            jsonMember("path", jsonText(b->GetPath(0))),
            jsonMember("laufendeNummer", QByteArray::number(nummer ? nummer->toUInt() : 0u)),
            jsonMember("name", jsonText(partnerName(b))),
            jsonMember("aktiv", aktiv && aktiv->toBool() ? "true" : "false"),
            jsonMember("anteil", jsonText(QString::number(anteil ? anteil->toDouble() : 0.0, 'f', 8))),
            jsonMember("einkuenfte", array(parts)),
            jsonMember("summen", amountsByKind(b, QStringLiteral("gef4a_LaufendeEinkuenfte_"),
                                               QStringLiteral("LaufendeEinkuenfte"))),
            jsonMember("zuzurechnen", amountsByKind(b, QStringLiteral("gef4a_ZuzurechnendeEinkuenfte_"))),
        };
        const quint32 n = nummer ? nummer->toUInt() : 0u;
        if (taxes.contains(n))
            members.append(jsonMember("anrechenbareSteuern", taxes.value(n)));
        partnersJson.append('{' + joined(members) + '}');
    }

    QVector<QByteArray> itemsJson;
    for (int j = 0; j < stored.items.size(); ++j) {
        const IncomeItem& e = stored.items.at(j);
        itemsJson.append(item(e, jsonMember("flag", QByteArray::number(e.flag)) + ", " +
                                     jsonMember("summeBeteiligte", jsonAmount(sums[size_t(j)]))));
    }
    return '{' + jsonMember("beteiligte", array(partnersJson)) + ", " + jsonMember("einkuenfte", array(itemsJson)) +
           ", " + jsonMember("gewinnarten", array(profitKinds(root, partners))) +
           (linkOf(root, QStringLiteral("Gef0080_Ptr"))
                ? ", " + jsonMember("auslaendischeEinkuenfte", array(foreignItems(root, partners)))
                : QByteArray()) +
           '}';
}

// The figures of the last overall update, read from the declaration's
// objects by class and variable name: the partner list "Gef0004_Ptr" of the
// root with its partners "Gef0004a_Arr" in the list's sort order, the items
// every income form publishes ("VeroeffentlichteEinkuenfte" of the root),
// each partner's part of each item through the declaration's published
// look-up, its totals by kind from its variables, and its rows of the
// root's result tables ("Gef0009b_Ptr") with their column titles.

#include "ergebnisse.h"

#include "archive.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "jsondom.h"
#include "jsontext.h"
#include "registry.h"
#include "store.h"
#include "tabliste.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QVector>

#include <vector>

namespace {

/// The variable of an object by name, or null.
const DatenTyp* variable(DatenBase* obj, const QString& name)
{
    Variable* v = obj ? obj->getVar(name, QString(), false) : nullptr;
    return v ? &v->value() : nullptr;
}

/// The value of an object's variable by name, read where the class
/// declares it without making a variable of it (the partners' values are
/// read thousands of times); the empty value when there is none.
DatenTyp wert(DatenBase* obj, const QString& name)
{
    if (!obj)
        return DatenTyp();
    rsVarListHash* t = obj->varListHash();
    const int i = t->positionOf(name);
    if (i >= 0 && i < t->declaredCount())
        return t->valueAt(i);
    const DatenTyp* v = variable(obj, name);
    return v ? *v : DatenTyp();
}

DatenBase* linkOf(DatenBase* obj, const QString& name)
{
    const DatenTyp* v = variable(obj, name);
    return v && v->typeCode() == DatenTyp::Link ? v->link() : nullptr;
}

EuroType euroOf(DatenBase* obj, const QString& name) { return wert(obj, name).toEuro(); }

QString textOf(DatenBase* obj, const QString& name) { return wert(obj, name).toString(); }

/// One published income item.
struct Posten {
    quint32 code = 0;
    QString text;
    EuroType betrag;
    int flag = 0;
    /// The index of its form in `Veroeffentlicht::formen`.
    int form = 0;
};

/// One income form as it published its items.
struct Form {
    QString path;
    QString klasse;
    int variante = 0;
};

/// The items the income forms published, read from the root's stream of
/// them (see the root's "VeroeffentlichteEinkuenfte"): the forms in the
/// root's order, each with its items. A stream that does not read as such
/// gives what was read before the fault.
struct Veroeffentlicht {
    QVector<Form> formen;
    QVector<Posten> posten;

    explicit Veroeffentlicht(DatenBase* root)
    {
        const DatenTyp* v = variable(root, QStringLiteral("VeroeffentlichteEinkuenfte"));
        GenericData* daten = v && v->typeCode() == DatenTyp::Generic ? v->generic() : nullptr;
        if (!daten)
            return;
        RS_Archive out(CaseStore::datenVersion());
        daten->io(out);
        Strom in{out.streamItems()};
        unsigned int nFormen = 0;
        in.zahl("u", &nFormen);
        for (unsigned int f = 0; f < nFormen && in.gut; ++f) {
            Form form;
            unsigned int nPosten = 0;
            in.text(&form.path);
            in.text(&form.klasse);
            in.zahl("i", &form.variante);
            in.zahl("u", &nPosten);
            if (!in.gut)
                return;
            formen.append(form);
            for (unsigned int i = 0; i < nPosten && in.gut; ++i) {
                Posten p;
                in.zahl("u", &p.code);
                in.text(&p.text);
                in.betrag(&p.betrag);
                in.zahl("i", &p.flag);
                p.form = formen.size() - 1;
                if (in.gut)
                    posten.append(p);
            }
        }
    }

private:
    /// The list's stream as it wrote it, read value by value in its order as
    /// a stored one is read: a value of another type than expected, or a
    /// text holding a control character, ends the reading.
    struct Strom {
        const StreamItems& items;
        size_t pos = 0;
        bool gut = true;

        const StreamItem* naechster(const char* typ)
        {
            if (!gut || pos >= items.size() || qstrcmp(items[pos].type, typ) != 0) {
                gut = false;
                return nullptr;
            }
            return &items[pos++];
        }
        template <class Zahl>
        void zahl(const char* typ, Zahl* out)
        {
            if (const StreamItem* i = naechster(typ))
                *out = Zahl(i->zahl);
        }
        void text(QString* out)
        {
            const StreamItem* i = naechster("S");
            if (i && RS_Archive::controlCharacterAt(i->text) >= 0)
                gut = false;
            else if (i)
                *out = i->text;
        }
        void betrag(EuroType* out)
        {
            if (const StreamItem* i = naechster("e"))
                *out = EuroType::fromUnits(i->zahl);
        }
    };
};

// How an item counts in the partners' totals by kind, by its flag word as
// the distribution reads it: bit 0 keeps it out of the totals; exactly
// 0x0801 marks partial income, whose tax-free 40 % come off the totals;
// exactly 0x0401 takes the amount off them.
constexpr int kNichtInSumme = 0x0001;
constexpr int kTeileinkuenfte = 0x0801;
constexpr int kAbzugVonSummen = 0x0401;

/// The tax-free 40 % of a partial-income amount.
EuroType steuerfreierTeil(const EuroType& betrag) { return betrag * 4.0 / 10.0; }

/// What an amount of the item adds to its kind's total.
EuroType inSumme(const Posten& p, const EuroType& betrag)
{
    EuroType x;
    if (!(p.flag & kNichtInSumme))
        x += betrag;
    if (p.flag == kTeileinkuenfte)
        x -= steuerfreierTeil(betrag);
    else if (p.flag == kAbzugVonSummen)
        x -= betrag;
    return x;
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

/// A JSON document written as it goes, into one buffer: members and
/// elements are separated as they are added. The writer keeps no tree, so a
/// case of many partners costs no more than its text.
class JsonSchreiber {
public:
    JsonSchreiber() { m_s.reserve(1 << 16); }

    void beginObject(const char* key = nullptr) { oeffne(key, '{'); }
    void beginArray(const char* key = nullptr) { oeffne(key, '['); }
    void end(char c)
    {
        m_s += c;
        m_erstes = false;
    }
    void endObject() { end('}'); }
    void endArray() { end(']'); }

    void text(const char* key, const QString& v)
    {
        name(key);
        appendJsonString(m_s, v);
    }
    /// A value already in JSON form (a text escaped once for many uses).
    void roh(const char* key, const QByteArray& json)
    {
        name(key);
        m_s += json;
    }
    /// An amount with two places, as the host shows amounts; a partner's
    /// total may hold parts of a cent (40 % of a partial-income share), which
    /// are rounded commercially for the display only.
    void betrag(const char* key, const EuroType& e)
    {
        name(key);
        m_s += '"';
        appendEuroText(m_s, e.Runden(2, 0));
        m_s += '"';
    }
    void zahl(const char* key, qint64 v)
    {
        name(key);
        m_s += QByteArray::number(v);
    }
    void wahr(const char* key, bool v)
    {
        name(key);
        m_s += v ? "true" : "false";
    }

    const QByteArray& dokument() const { return m_s; }

    /// A text as a JSON string: quotes, backslashes and control characters
    /// escaped, every other character in UTF-8.
    static QByteArray zeichenkette(const QString& v)
    {
        QByteArray s;
        appendJsonString(s, v);
        return s;
    }

private:
    void oeffne(const char* key, char c)
    {
        name(key);
        m_s += c;
        m_erstes = true;
    }
    /// The separator before a member or element, and the member's name.
    void name(const char* key)
    {
        if (!m_erstes)
            m_s += ", ";
        m_erstes = false;
        if (key) {
            m_s += '"';
            m_s += key;
            m_s += "\": ";
        }
    }

    QByteArray m_s;
    bool m_erstes = true;
};

/// A partner's six amounts by income kind, read from the variables
/// `prefix` + kind, and with `gesamt` the overall total.
void amountsByKind(JsonSchreiber& j, const char* key, DatenBase* partner, const QString& prefix,
                   const QString& gesamt)
{
    static const char* const kKinds[6] = {"VV", "KV", "GE", "SE", "FW", "SONST"};
    j.beginObject(key);
    for (const char* k : kKinds)
        j.betrag(k, euroOf(partner, prefix + QLatin1String(k)));
    j.betrag("gesamt", euroOf(partner, gesamt));
    j.endObject();
}

/// A title of the result tables on one line: a hyphen at a line's end joins
/// the word, a slash the next line, every other line break is a blank
/// ("Sonder-\nbetriebs-\neinnahmen/\nausgaben").
QString eineZeile(QString t)
{
    t.replace(QLatin1String("-\n"), QLatin1String(""));
    t.replace(QLatin1String("/\n"), QLatin1String("/"));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

/// One of the root's result tables ("Gef0009b_Ptr", its "Gef0009_Ptr[k]")
/// that the last recalculation wrote ("gef9b_AnteilAnzeigen[k]" 1): per
/// partner a row with its running number in column 1 and amounts from
/// column 2 on, the table's title and column titles in its keyed texts.
struct Ergebnistabelle {
    int variante = 0;
    /// The title, and the titles of the columns 2 on that have one (five at
    /// most), as JSON texts.
    QByteArray titelJson;
    QVector<QByteArray> spaltenJson;
    TabListeSum* zeilen = nullptr;
    QHash<quint32, int> zeileVon;

    /// The partner's row: row i when it holds the partner's running number
    /// (the rows are written in the partners' order), else the row that does;
    /// -1 without one.
    int zeile(int i, quint32 nummer) const
    {
        if (i < zeilen->getNumRows() && zeilen->data(i, 1).toUInt() == nummer)
            return i;
        return zeileVon.value(nummer, -1);
    }
    EuroType betrag(int zeile, int spalte) const { return zeile < 0 ? EuroType() : zeilen->data(zeile, spalte).toEuro(); }
};

QVector<Ergebnistabelle> ergebnistabellen(DatenBase* root)
{
    QVector<Ergebnistabelle> out;
    DatenBase* halter = linkOf(root, QStringLiteral("Gef0009b_Ptr"));
    for (int k = 0; halter && k < 9; ++k) {
        const DatenTyp* geschrieben = variable(halter, QStringLiteral("gef9b_AnteilAnzeigen[%1]").arg(k));
        DatenBase* tabelle = linkOf(halter, QStringLiteral("Gef0009_Ptr[%1]").arg(k));
        const DatenTyp* v = variable(tabelle, QStringLiteral("gef9_tabellenDaten"));
        TabListeSum* zeilen = v && v->typeCode() == DatenTyp::Table ? v->table() : nullptr;
        if (!geschrieben || geschrieben->toInt() != 1 || !zeilen || zeilen->getNumCols() < 3)
            continue;
        Ergebnistabelle t;
        t.variante = tabelle->GetVariante();
        t.titelJson = JsonSchreiber::zeichenkette(eineZeile(zeilen->text(QStringLiteral("Titel"))));
        for (int c = 2; c < zeilen->getNumCols() && c <= 6; ++c) {
            const QString s = eineZeile(zeilen->text(QStringLiteral("Spalte %1").arg(c)));
            if (s.isEmpty())
                break;
            t.spaltenJson.append(JsonSchreiber::zeichenkette(s));
        }
        t.zeilen = zeilen;
        for (int r = zeilen->getNumRows() - 1; r >= 0; --r)
            t.zeileVon.insert(zeilen->data(r, 1).toUInt(), r);
        out.append(t);
    }
    return out;
}

/// The income forms of a kind whose attributable total `calc` sets beside
/// the partners' sum: the form's class (and variant), its total (a variable
/// of the form, or without one the sum of its items as they count in the
/// partners' totals), and where the partners' figures stand: a column of
/// the result table of that variant, or without a table their parts of the
/// form's items (the foreign income, whose items are amounts apart from the
/// totals: all its amounts beside all the partners' parts).
struct Formart {
    const char* art;
    const char* klasse;
    int variante;
    const char* summe;
    int tabelle;
    int spalte;
};
const Formart kFormarten[] = {
    {"VV", "Gef0019_", 0, "gef19_lfd_einkuenfte", 100, 4},
    {"KV", "GefKv03_", 0, "EinkuenfteKV", 200, 2},
    {"SONST", "Gef0071_", 0, nullptr, 300, 2},
    {"GE", "Gef0040_", 400, "gef40_zuzurechnende_lfd_einnahmen", 400, 4},
    {"SE", "Gef0040_", 500, "gef40_zuzurechnende_lfd_einnahmen", 500, 4},
    {"FW", "Gef0040_", 600, "gef40_zuzurechnende_lfd_einnahmen", 600, 4},
    {"AUS", "Gef0080_", 0, nullptr, 0, 0},
};

const Formart* formart(const Form& f)
{
    for (const Formart& a : kFormarten)
        if (f.klasse == QLatin1String(a.klasse) && (a.variante == 0 || a.variante == f.variante))
            return &a;
    return nullptr;
}

/// The record of the declaration's published look-up of a partner's amount
/// by item code ("rs_gef4a_Get_Einkunft3").
struct AnteilAnfrage {
    DatenBase* partner;
    quint32 code;
    EuroType* amount;
};

EuroType anteil(DatenBase* partner, quint32 code)
{
    static const QString kName = QStringLiteral("rs_gef4a_Get_Einkunft3");
    EuroType x;
    AnteilAnfrage a{partner, code, &x};
    rs_callAcrossDllBoundaryFunc(kName, &a);
    return x;
}

} // namespace

QByteArray Ergebnisse::alsJson(DatenBase* root)
{
    const QVector<DatenBase*> partners = sortedPartners(root);
    const Veroeffentlicht v(root);
    const QVector<Ergebnistabelle> tabellen = ergebnistabellen(root);
    // The result tables by variant, and the partners' kinds of attributable
    // income where they stand.
    QHash<int, int> tabelleVon;
    for (int t = 0; t < tabellen.size(); ++t)
        tabelleVon.insert(tabellen.at(t).variante, t);
    struct Zuzurechnen {
        const char* art;
        int tabelle;
        int spalte;
    };
    QVector<Zuzurechnen> zuzurechnen;
    for (const char* art : {"VV", "KV", "GE", "SE", "FW", "SONST"})
        for (const Formart& a : kFormarten)
            if (qstrcmp(a.art, art) == 0)
                zuzurechnen.append({art, tabelleVon.value(a.tabelle, -1), a.spalte});

    // A code published twice is looked up once per partner: the partner
    // holds one amount for it, which goes to the code's first item.
    QVector<bool> erstesMal(v.posten.size(), true);
    QVector<QByteArray> texte(v.posten.size());
    {
        QSet<quint32> gesehen;
        for (int j = 0; j < v.posten.size(); ++j) {
            erstesMal[j] = !gesehen.contains(v.posten.at(j).code);
            gesehen.insert(v.posten.at(j).code);
            texte[j] = JsonSchreiber::zeichenkette(v.posten.at(j).text);
        }
    }
    std::vector<EuroType> summeJePosten(size_t(v.posten.size()));
    // Per form the partners' parts of its items as they count in the totals,
    // and as they stand; per result table the column sums.
    std::vector<EuroType> summeJeForm(size_t(v.formen.size()));
    std::vector<EuroType> betraegeJeForm(size_t(v.formen.size()));
    std::vector<EuroType> tabellensumme(size_t(tabellen.size()) * 5);
    QVector<int> zeile(tabellen.size());
    const QString laufend = QStringLiteral("gef4a_LaufendeEinkuenfte_");
    const QString laufendGesamt = QStringLiteral("LaufendeEinkuenfte");
    const QString nummerName = QStringLiteral("gef4a_laufendeNummer");
    const QString aktivName = QStringLiteral("gef4a_isAktiv");
    const QString quoteName = QStringLiteral("Berechneter_Anteil");

    JsonSchreiber j;
    j.beginObject();
    j.beginArray("beteiligte");
    for (int i = 0; i < partners.size(); ++i) {
        DatenBase* b = partners.at(i);
        const quint32 nummer = wert(b, nummerName).toUInt();
        j.beginObject();
        j.text("path", b->GetPath(0));
        j.zahl("laufendeNummer", nummer);
        j.text("name", partnerName(b));
        j.wahr("aktiv", wert(b, aktivName).toBool());
        j.text("anteil", QString::number(wert(b, quoteName).toDouble(), 'f', 8));
        j.beginArray("einkuenfte");
        for (int k = 0; k < v.posten.size(); ++k) {
            const Posten& p = v.posten.at(k);
            const EuroType x = erstesMal.at(k) ? anteil(b, p.code) : EuroType();
            summeJePosten[size_t(k)] += x;
            summeJeForm[size_t(p.form)] += inSumme(p, x);
            betraegeJeForm[size_t(p.form)] += x;
            j.beginObject();
            j.zahl("code", p.code);
            j.roh("text", texte.at(k));
            j.betrag("betrag", x);
            j.endObject();
        }
        j.endArray();
        amountsByKind(j, "summen", b, laufend, laufendGesamt);
        for (int t = 0; t < tabellen.size(); ++t)
            zeile[t] = tabellen.at(t).zeile(i, nummer);
        j.beginObject("zuzurechnen");
        for (const Zuzurechnen& z : qAsConst(zuzurechnen))
            j.betrag(z.art, z.tabelle < 0 ? EuroType() : tabellen.at(z.tabelle).betrag(zeile.at(z.tabelle), z.spalte));
        j.endObject();
        // The partner's row of each result table with its column titles.
        int steuern = -1;
        j.beginArray("ergebnisse");
        for (int t = 0; t < tabellen.size(); ++t) {
            const Ergebnistabelle& e = tabellen.at(t);
            if (zeile[t] < 0)
                continue;
            if (e.variante == 900)
                steuern = t;
            j.beginObject();
            j.zahl("variante", e.variante);
            j.roh("titel", e.titelJson);
            j.beginArray("spalten");
            for (int c = 0; c < e.spaltenJson.size(); ++c) {
                const EuroType x = e.betrag(zeile[t], 2 + c);
                tabellensumme[size_t(t) * 5 + size_t(c)] += x;
                j.beginObject();
                j.roh("titel", e.spaltenJson.at(c));
                j.betrag("betrag", x);
                j.endObject();
            }
            j.endArray();
            j.endObject();
        }
        j.endArray();
        // The creditable taxes, as the table of variant 900 holds them.
        if (steuern >= 0) {
            static const char* const kTaxes[4] = {"KapESt", "KiSt", "SolZ", "ZIV"};
            j.beginObject("anrechenbareSteuern");
            for (int k = 0; k < 4; ++k)
                j.betrag(kTaxes[k], tabellen.at(steuern).betrag(zeile[steuern], 2 + k));
            j.endObject();
        }
        j.endObject();
    }
    j.endArray();

    j.beginArray("einkuenfte");
    for (int k = 0; k < v.posten.size(); ++k) {
        const Posten& p = v.posten.at(k);
        const EuroType summe = summeJePosten[size_t(k)];
        j.beginObject();
        j.zahl("code", p.code);
        j.roh("text", texte.at(k));
        j.zahl("flag", p.flag);
        j.text("form", v.formen.at(p.form).path);
        j.betrag("betrag", p.betrag);
        j.betrag("summeBeteiligte", summe);
        j.betrag("differenz", erstesMal.at(k) ? p.betrag - summe : EuroType());
        j.endObject();
    }
    j.endArray();

    // Each income form of the kinds above: its attributable total beside
    // the partners' sum of it. A profit form's total holds its partial
    // income in full, the partners' figures after the tax-free 40 %: that
    // part is named and taken off before the two are compared.
    j.beginArray("formen");
    for (int f = 0; f < v.formen.size(); ++f) {
        const Form& form = v.formen.at(f);
        const Formart* a = formart(form);
        if (!a)
            continue;
        EuroType summePosten, betraege, steuerfrei;
        for (const Posten& p : v.posten)
            if (p.form == f) {
                summePosten += inSumme(p, p.betrag);
                betraege += p.betrag;
                if (p.flag == kTeileinkuenfte)
                    steuerfrei += steuerfreierTeil(p.betrag);
            }
        // The form's total: its variable; else, beside a result table, its
        // items as they count in the table's totals; else all its amounts.
        EuroType gesamt = betraege;
        EuroType beteiligte = betraegeJeForm[size_t(f)];
        if (a->tabelle) {
            const int t = tabelleVon.value(a->tabelle, -1);
            gesamt = summePosten;
            beteiligte = t < 0 ? EuroType() : tabellensumme[size_t(t) * 5 + size_t(a->spalte - 2)];
        }
        if (a->summe)
            gesamt = euroOf(root ? root->GetDB(form.path) : nullptr, QLatin1String(a->summe));
        const EuroType vergleich = a->summe ? gesamt - steuerfrei : gesamt;
        j.beginObject();
        j.text("art", QLatin1String(a->art));
        j.text("path", form.path);
        j.zahl("variante", form.variante);
        j.betrag("zuzurechnen", gesamt);
        if (a->summe && !steuerfrei.isZero())
            j.betrag("steuerfrei", steuerfrei);
        j.betrag("summeBeteiligte", beteiligte);
        j.betrag("differenz", vergleich - beteiligte);
        j.endObject();
    }
    j.endArray();
    j.endObject();
    return j.dokument();
}

// The per-partner result tables of the root's recalculation. The income
// forms and their per-partner tables are reached through the root's links
// and their variables by name, so that this phase needs none of their
// classes; a partner variable that does not exist reads as 0.

#include "gefergebnis.h"

#include "arraydlist.h"
#include "datentyp.h"
#include "einkbase.h"
#include "einkunftscodes.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gef0009.h"
#include "gefanteil.h"
#include "gefbaum.h"
#include "kindaufbau.h"
#include "lookup.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

namespace {

/// The child an object holds under its link variable, or null.
DatenBase* kindUeber(DatenBase* d, const char* link) { return getVarLink(d, QString::fromLatin1(link)); }

/// Whether a source form counts: it exists and holds data.
bool istGefuellt(DatenBase* d) { return d && !d->isEmpty(true, false); }

Gef0009b_* halter(Gef_& w) { return dynamic_cast<Gef0009b_*>(w.Gef0009b_Ptr); }

/// A partner variable of one result run, read as getVarEuro and getVarInt
/// read it by name, but found without a look-up by name for most partners:
/// a name the partner's class declares is read at its place in the class's
/// table (found once per class table), a value added to the partner (a
/// merged copy of a table's row) where the previous partner held it among
/// his added values; only a partner who holds it elsewhere, or not at all,
/// is asked by name. A variable the partner does not hold reads as 0.
class Partnerwert {
public:
    Partnerwert() = default;
    explicit Partnerwert(const QString& name) : m_name(name) {}

    EuroType betrag(Gef0004a_& b)
    {
        EuroType e;
        lies(b, [&e](const DatenTyp& v) { e = v; });
        return e;
    }
    int zahl(Gef0004a_& b)
    {
        int i = 0;
        lies(b, [&i](const DatenTyp& v) { i = v.toInt(); });
        return i;
    }

private:
    template <typename Nimm>
    void lies(Gef0004a_& b, Nimm&& nimm)
    {
        rsVarListHash* t = b.varListHash();
        if (t->schema() != m_schema) {
            m_schema = t->schema();
            const auto it = m_schema->index.constFind(m_name);
            m_deklaration = it == m_schema->index.constEnd() ? -1 : it.value();
        }
        if (m_deklaration >= 0) {
            nimm(t->valueAt(m_deklaration));
            return;
        }
        const std::vector<Variable*>& dyn = t->dynamics();
        if (m_platz >= 0 && size_t(m_platz) < dyn.size() && dyn[size_t(m_platz)]->name() == m_name) {
            nimm(dyn[size_t(m_platz)]->value());
            return;
        }
        // Not declared by the class: an added value, if the partner holds it.
        const int position = t->positionOf(m_name);
        if (position < t->declaredCount())
            return;
        m_platz = position - t->declaredCount();
        nimm(dyn[size_t(m_platz)]->value());
    }

    QString m_name;
    /// The class table the declaration was found in, and its place there
    /// (-1: the class does not declare the name).
    const VarSchema* m_schema = nullptr;
    int m_deklaration = -1;
    /// Where the previous partner held the value among his added values.
    int m_platz = -1;
};

/// The names of a choice between a computed and a deviating amount: the
/// manual flag, the deviating and the computed amount.
struct Wahlnamen {
    QString manuell, abweichend, berechnet;
};

/// The same choice as read in one run.
struct Wahl {
    Wahl() = default;
    explicit Wahl(const Wahlnamen& n) : manuell(n.manuell), abweichend(n.abweichend), berechnet(n.berechnet) {}
    /// The deviating amount when the manual flag is set, else the computed one.
    EuroType wert(Gef0004a_& b) { return manuell.zahl(b) == 1 ? abweichend.betrag(b) : berechnet.betrag(b); }
    Partnerwert manuell, abweichend, berechnet;
};

// ===== the profit kinds and rental income ===================================

/// One of the tables of slots 0 to 3: they differ only as data.
struct Gewinnart {
    int slot;
    int variante;
    /// The kind suffix of the partner variables.
    const char* suffix;
    EuroType Gef0004a_::*laufend;
    EuroType Gef0004a_::*zuzurechnen;
    /// Agriculture: the special-item tables split by the financial year.
    bool nachWirtschaftsjahr;
    /// Profit kinds: the remunerations table counts for the filled test,
    /// and the partial-income gains are taken off.
    bool gewinnart;
};

constexpr int kArten = 4;
const Gewinnart kGewinnarten[kArten] = {
    {0, 600, "_LF", &Gef0004a_::gef4a_LaufendeEinkuenfte_FW, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_FW, true, true},
    {1, 400, "_GE", &Gef0004a_::gef4a_LaufendeEinkuenfte_GE, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_GE, false, true},
    {2, 500, "_FB", &Gef0004a_::gef4a_LaufendeEinkuenfte_SE, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_SE, false, true},
    {3, 100, "_VV", &Gef0004a_::gef4a_LaufendeEinkuenfte_VV, &Gef0004a_::gef4a_ZuzurechnendeEinkuenfte_VV, false, false},
};

DatenBase* quelle(const Gef_& w, int slot)
{
    switch (slot) {
    case 0: return w.Gef0040_Ptr[1];
    case 1: return w.Gef0040_Ptr[0];
    case 2: return w.Gef0040_Ptr[2];
    case 3: return w.Gef0019_Ptr;
    case 4: return w.GefKv03_Ptr;
    case 5: return w.Gef0071_Ptr;
    default: return nullptr;
    }
}

/// A special-item table of the form: its link, and the partner columns of
/// the single amount and of the two financial-year shares.
struct Sondertabelle {
    const char* link;
    const char* einzeln;
    const char* anteil1;
    const char* anteil2;
};
/// Remunerations, supplementary balance, special receipts, special
/// expenses; the first two add to the profit, the third is the special
/// receipts, the last is taken off them.
enum { VERGUETUNGEN, ERGAENZUNG, EINNAHMEN, AUSGABEN, SONDERTABELLEN };
const Sondertabelle kSondertabellen[SONDERTABELLEN] = {
    {"Gef0122_Ptr", "gef122_Verguetung1", "gef122_Verguetung_Anteil1", "gef122_Verguetung_Anteil2"},
    {"Gef0123_Ptr", "gef123_EinkuenfteErgaenzungsbilanz1", "gef123_EinkuenfteErgaenzungsbilanz_Anteil1",
     "gef123_EinkuenfteErgaenzungsbilanz_Anteil2"},
    {"Gef0124_Ptr", "gef124_Sondereinnahmen1", "gef124_Sondereinnahmen_Anteil1", "gef124_Sondereinnahmen_Anteil2"},
    {"Gef0125_Ptr", "gef125_Sonderausgaben1", "gef125_Sonderausgaben_Anteil1", "gef125_Sonderausgaben_Anteil2"},
};
/// The links whose child makes a kind count as filled, remunerations second.
const char* const kFuellende[] = {"Gef0190_Ptr", "Gef0122_Ptr", "Gef0123_Ptr", "Gef0124_Ptr", "Gef0125_Ptr"};

/// The partner variables of one kind, named once for all runs.
struct Artnamen {
    Wahlnamen gewinn;
    /// Per special-item table: the single amount and the two shares.
    QString sonder[SONDERTABELLEN][3];
    /// The partial-income gains of the supplementary and special balances.
    QString abzugX[2], abzugY[2];
};

const Artnamen& artnamen(int a)
{
    static const std::vector<Artnamen> namen = [] {
        std::vector<Artnamen> n(kArten);
        for (int i = 0; i < kArten; ++i) {
            const QString sfx = QLatin1String(kGewinnarten[i].suffix);
            Artnamen& x = n[size_t(i)];
            x.gewinn = {QStringLiteral("gef190_manuellEingetragen") + sfx, QStringLiteral("gef190_GewinnAbweichend") + sfx,
                        QStringLiteral("gef190_GewinnBerechnet") + sfx};
            for (int t = 0; t < SONDERTABELLEN; ++t) {
                x.sonder[t][0] = QLatin1String(kSondertabellen[t].einzeln) + sfx;
                x.sonder[t][1] = QLatin1String(kSondertabellen[t].anteil1) + sfx;
                x.sonder[t][2] = QLatin1String(kSondertabellen[t].anteil2) + sfx;
            }
            x.abzugX[0] = QStringLiteral("gef134_GewinneTEK_Ergaenzungsbilanz") + sfx;
            x.abzugX[1] = QStringLiteral("gef134_Gewinne_Ergaenzungsbilanz") + sfx;
            x.abzugY[0] = QStringLiteral("gef135_GewinneTEK_Sonderbilanz") + sfx;
            x.abzugY[1] = QStringLiteral("gef135_Gewinne_Sonderbilanz") + sfx;
        }
        return n;
    }();
    return namen[size_t(a)];
}

/// How a special-item table of the form counts for a partner.
enum class Sonderwert { KEINER, EINZELN, ANTEILE };

/// What one kind's form offers in this run, and the partner variables the
/// run reads for it.
struct Artquelle {
    DatenBase* form = nullptr;
    /// A table or a deviating distribution that makes the kind count even
    /// for a partner without current income.
    bool mitSonderkind = false;
    Sonderwert sonder[SONDERTABELLEN] = {};
    Wahl gewinn;
    /// Per special-item table: the single amount and the two shares.
    Partnerwert sonderwerte[SONDERTABELLEN][3];
    Partnerwert abzugX[2], abzugY[2];
};

Artquelle artquelle(const Gewinnart& a, const Artnamen& n, DatenBase* form)
{
    Artquelle q;
    if (!istGefuellt(form))
        return q;
    q.form = form;
    q.gewinn = Wahl(n.gewinn);
    for (int t = 0; t < SONDERTABELLEN; ++t)
        for (int k = 0; k < 3; ++k)
            q.sonderwerte[t][k] = Partnerwert(n.sonder[t][k]);
    for (int k = 0; k < 2; ++k) {
        q.abzugX[k] = Partnerwert(n.abzugX[k]);
        q.abzugY[k] = Partnerwert(n.abzugY[k]);
    }
    for (const char* link : kFuellende)
        if (a.gewinnart || qstrcmp(link, "Gef0122_Ptr") != 0)
            q.mitSonderkind = q.mitSonderkind || kindUeber(form, link) != nullptr;
    for (int t = 0; t < SONDERTABELLEN; ++t) {
        DatenBase* tabelle = kindUeber(form, kSondertabellen[t].link);
        if (!tabelle)
            q.sonder[t] = Sonderwert::KEINER;
        else if (!a.nachWirtschaftsjahr || getVarDouble(tabelle, QStringLiteral("Zeitanteil")) == 0.0)
            q.sonder[t] = Sonderwert::EINZELN;
        else
            q.sonder[t] = Sonderwert::ANTEILE;
    }
    return q;
}

/// The partner's value of a special-item table (both shares added); 0 when
/// the form has no such table, whatever copy the partner still carries.
EuroType sonderwert(Gef0004a_& b, Artquelle& q, int t)
{
    switch (q.sonder[t]) {
    case Sonderwert::KEINER: return EuroType();
    case Sonderwert::EINZELN: return q.sonderwerte[t][0].betrag(b);
    case Sonderwert::ANTEILE: break;
    }
    return q.sonderwerte[t][1].betrag(b) + q.sonderwerte[t][2].betrag(b);
}

// ===== capital income =======================================================

/// The capital-income pairs: the sum a pair adds to (0 receipts with tax
/// deduction, 1 without, 2 standard tariff, 3 to 5 the creditable taxes),
/// the table and the index of its columns.
struct Kapitalpaar {
    int summe;
    const char* tabelle;
    int index;
};
const Kapitalpaar kKapitalpaare[] = {
    {0, "gef493", 1}, {1, "gef491", 1}, {1, "gef491", 2}, {1, "gef491", 6}, {2, "gef492", 1},
    {2, "gef492", 2}, {2, "gef492", 3}, {3, "gef490", 1}, {4, "gef490", 2}, {5, "gef490", 3},
    {3, "gef490", 7}, {4, "gef490", 8}, {5, "gef490", 9},
};

/// The key of an entry of the capital-income list; a view takes its
/// parent's.
QString lbSchluessel(DatenBase* eintrag)
{
    DatenBase* d = eintrag->ViewNo() != 0 && eintrag->GetParentPtr(0) ? eintrag->GetParentPtr(0) : eintrag;
    return QStringLiteral("LB(%1)").arg(d->getUniqueLb());
}

/// One pair of one entry of the capital-income list: the sum it adds to
/// and the partner variables it reads.
struct Kapitalwert {
    int summe;
    Wahl wahl;
};

/// The pairs of every entry of the capital-income form, named once a run.
std::vector<Kapitalwert> kapitalwerte(DatenBase* form)
{
    std::vector<Kapitalwert> werte;
    Variable* v = form->getVar(QStringLiteral("GefKv03a_Arr"), QString(), false);
    ArrayDlist_U* eintraege = v ? v->value().list() : nullptr;
    const int m = eintraege ? eintraege->Dim() : 0;
    for (int j = 0; j < m; ++j) {
        DatenBase* e = eintraege->Get(j);
        if (!e)
            continue;
        const QString lb = QLatin1Char('_') + lbSchluessel(e);
        for (const Kapitalpaar& p : kKapitalpaare) {
            const QString t = QLatin1String(p.tabelle);
            const QString i = QStringLiteral("[%1]").arg(p.index);
            werte.push_back({p.summe, Wahl(Wahlnamen{t + QStringLiteral("_manuellEingetragen") + i + lb,
                                                     t + QStringLiteral("_GewinnAbweichend") + i + lb,
                                                     t + QStringLiteral("_GewinnBerechnet") + i + lb})});
        }
    }
    return werte;
}

void setzeFlagge(Gef_& w, unsigned k)
{
    if (Gef0009b_* h = halter(w))
        h->gef9b_AnteilAnzeigen[k] = 0;
}

} // namespace

namespace gefergebnis {

/// What the income forms offer in one run, looked up at the first row.
struct Quellen {
    Artquelle art[kArten];
    DatenBase* kapital = nullptr;
    bool kapitalBenannt = false;
    std::vector<Kapitalwert> kapitalwerte;
    bool sonstige = false;
};

} // namespace gefergebnis

namespace {
using gefergebnis::Ergebnislauf;

void schreibe(Ergebnislauf& lauf, int k, int variante, int anzahl, int zeile, const Gef0004a_& b,
              const QString& name, const EuroType& b1, const EuroType& b2 = EuroType(),
              const EuroType& b3 = EuroType(), const EuroType& b4 = EuroType())
{
    if (Gef0009_* t = lauf.tabelle(k, variante, anzahl))
        t->setTabellenZeile(zeile, name, b.gef4a_laufendeNummer, b1, b2, b3, b4, EuroType());
}

void schreibeGewinnart(Ergebnislauf& lauf, int ai, Artquelle& q, Gef0004a_& b, const QString& name, int zeile,
                       int anzahl)
{
    const Gewinnart& a = kGewinnarten[ai];
    const EuroType& laufend = b.*a.laufend;
    if (laufend.isZero() && !q.mitSonderkind) {
        schreibe(lauf, a.slot, a.variante, anzahl, zeile, b, name, EuroType());
        return;
    }
    const EuroType g = q.gewinn.wert(b);
    EuroType x = laufend + g + sonderwert(b, q, VERGUETUNGEN) + sonderwert(b, q, ERGAENZUNG);
    EuroType y = sonderwert(b, q, EINNAHMEN);
    if (a.gewinnart) {
        x -= q.abzugX[0].betrag(b);
        x -= q.abzugX[1].betrag(b);
        y -= q.abzugY[0].betrag(b);
        y -= q.abzugY[1].betrag(b);
    }
    y -= sonderwert(b, q, AUSGABEN);
    b.*a.zuzurechnen = x + y;
    schreibe(lauf, a.slot, a.variante, anzahl, zeile, b, name, x, y, b.*a.zuzurechnen);
}

void schreibeKapital(Ergebnislauf& lauf, gefergebnis::Quellen& q, Gef0004a_& b, const QString& name, int zeile,
                     int anzahl)
{
    if (b.gef4a_LaufendeEinkuenfte_KV.isZero()) {
        schreibe(lauf, 4, 200, anzahl, zeile, b, name, EuroType());
        return;
    }
    if (!q.kapitalBenannt) {
        q.kapitalwerte = kapitalwerte(q.kapital);
        q.kapitalBenannt = true;
    }
    EuroType summe[6];
    for (Kapitalwert& k : q.kapitalwerte)
        summe[k.summe] += k.wahl.wert(b);
    // The receipts are the partner's attributable capital income, as the
    // result column of the other kinds is theirs.
    b.gef4a_ZuzurechnendeEinkuenfte_KV = (summe[0] + summe[1]) + summe[2];
    schreibe(lauf, 4, 200, anzahl, zeile, b, name, b.gef4a_ZuzurechnendeEinkuenfte_KV,
             (summe[3] + summe[4]) + summe[5]);
}

/// Whether a partner is a company (salutation "Firma"), not a natural person.
bool istFirma(const Gef0004a_& b) { return b.gef4a_Anrede == QLatin1String("Firma"); }

/// The section 10f deduction among the partners. It is a deduction of
/// natural persons for a building they use as their own home or a listed
/// building: a company partner takes none, and its part lapses rather than
/// going to the others, who take no more than their own part of the
/// building. The parts follow the partners' shares: by the key object's key
/// where the partnership keeps one, else by the shares of the year, as the
/// distribution gave the item to every partner (not per head).
void verteileP10f(Ergebnislauf& lauf, Gef_& w, int anzahl, DatenBase* p10f, const QVector<Gef0004a_*>& sortiert)
{
    const EuroType betrag = getVarEuro(p10f, QStringLiteral("gef15_P10f"));
    EuroType uebertrag;
    EuroType summe;
    const auto* schluessel = dynamic_cast<const Gef0008_*>(w.Gef0008_Ptr);
    int i = 0;
    for (Gef0004a_* b : sortiert) {
        if (schluessel)
            berechneAnteilNachSchluessel(i, anzahl, betrag, b->e_AnteilPar10f, uebertrag, summe, *b, schluessel);
        else if (!b->sucheBetragZuSchluessel(Einkunftscode::Abzug_P10f, b->e_AnteilPar10f))
            b->e_AnteilPar10f = EuroType();
        if (istFirma(*b))
            b->e_AnteilPar10f = EuroType();
        if (betrag > 0) {
            b->einkunftsListe(Gef0004a_::LISTE_BERECHNET)
                .fuegeHinzu(
                    Einkunft(Einkunftscode::Abzug_P10f, b->e_AnteilPar10f, QStringLiteral("nach § 10f EStG"), 0x201));
            schreibe(lauf, 7, 800, anzahl, i, *b, gefergebnis::anzeigename(*b), b->e_AnteilPar10f);
        }
        ++i;
    }
}

/// The creditable-taxes form is created once the rental form carries such
/// taxes.
void erzeugeAnrechenbareSteuern(Gef_& w, int anzahl)
{
    DatenBase* vv = w.Gef0019_Ptr;
    if (anzahl <= 0 || !vv || w.Gef0005_Ptr)
        return;
    bool steuern = false;
    for (const char* name :
         {"gef19_Kapitalertragsteuer", "gef19_Kirchen2KapESt", "gef19_auslQSteuerZiv", "gef19_Solidaritaetszuschlag"})
        steuern = steuern || !getVarEuro(vv, QLatin1String(name)).isZero();
    if (!steuern)
        return;
    Steuer* st = GetSteuerPtr(-1);
    DatenBase* neu = st ? st->GetDB(QStringLiteral("Gef_[M]\\Gef0005_"), true, true, false, false) : nullptr;
    if (neu)
        neu->setEditingStatus(5, 0);
}

bool anrechenbar(Gef_& w, int anzahl)
{
    DatenBase* g5 = w.Gef0005_Ptr;
    if (anzahl <= 0 || !g5)
        return false;
    for (int k = 1; k <= 4; ++k)
        if (!getVarEuro(g5, QStringLiteral("gef5_anrechenbar[%1]").arg(k)).isZero())
            return true;
    return false;
}

void schreibeAnrechenbareSteuern(Ergebnislauf& lauf, int anzahl, const QVector<Gef0004a_*>& sortiert)
{
    static const unsigned kCodes[4] = {Einkunftscode::Steuer_Kapitalertragsteuer, Einkunftscode::Steuer_Kirchensteuer,
                                       Einkunftscode::Steuer_Solidaritaetszuschlag,
                                       Einkunftscode::Steuer_QuellensteuerZIV};
    int j = 0;
    for (Gef0004a_* b : sortiert) {
        EuroType a[4];
        for (int k = 0; k < 4; ++k)
            b->sucheBetragZuSchluessel(kCodes[k], a[k]);
        schreibe(lauf, 8, 900, anzahl, j, *b, gefergebnis::anzeigename(*b), a[0], a[1], a[2], a[3]);
        ++j;
    }
}

} // namespace

namespace gefergebnis {

QVector<Gef0004a_*> sortierteBeteiligte(Gef_& w)
{
    QVector<Gef0004a_*> out;
    auto* liste = dynamic_cast<Gef0004_*>(w.Gef0004_Ptr);
    if (!liste || !liste->Gef0004a_Arr)
        return out;
    DatenBaseListe sortiert;
    liste->Gef0004a_Arr->fillSort(sortiert);
    out.reserve(sortiert.size());
    for (DatenBase* d : qAsConst(sortiert)) {
        auto* b = dynamic_cast<Gef0004a_*>(d);
        if (!b)
            break;
        out.append(b);
    }
    return out;
}

QString anzeigename(const Gef0004a_& b)
{
    if (b.gef4a_Anrede == QLatin1String("Firma"))
        return b.gef4a_Titel;
    return StringKommaString(b.gef4a_Name, b.gef4a_Vorname, QStringLiteral(", "));
}

Ergebnislauf::Ergebnislauf(Gef_& w) : m_w(w)
{
    if (Gef0009b_* h = halter(w))
        for (unsigned k = 0; k < unsigned(Gef0009b_::ANZAHL); ++k)
            h->gef9b_AnteilAnzeigen[k] = 0;
}

Ergebnislauf::~Ergebnislauf()
{
    Gef0009b_* h = halter(m_w);
    if (!h)
        return;
    for (int k = 0; k < Gef0009b_::ANZAHL; ++k)
        if (Gef0009_* t = h->tabelle(k); t && t != m_tabelle[k])
            t->gef9_tabellenDaten.Clear(true);
}

Gef0009_* Ergebnislauf::tabelle(int k, int variante, int anzahl)
{
    auto* h = dynamic_cast<Gef0009b_*>(holeOderErzeuge(&m_w, &m_w.Gef0009b_Ptr, QStringLiteral("Gef0009b_")));
    if (!h)
        return nullptr;
    h->gef9b_AnteilAnzeigen[unsigned(k)] = 1;
    Gef0009_*& t = m_tabelle[k];
    if (t && t == h->tabelle(k)) {
        const int fehlt = anzahl - t->gef9_tabellenDaten.getNumRows();
        if (fehlt > 0)
            t->gef9_tabellenDaten.appendZeilen(fehlt);
        return t;
    }
    t = dynamic_cast<Gef0009_*>(holeOderErzeuge(h, &h->Gef0009_Ptr[k], QStringLiteral("Gef0009_")));
    if (!t)
        return nullptr;
    t->setzeArt(variante);
    // The first row of this run: the rows of the last run are blanked and
    // taken again, as many as there are partners now.
    TabListeSum& daten = t->gef9_tabellenDaten;
    while (daten.getNumRows() > anzahl)
        daten.removeZeile(daten.getNumRows() - 1, false);
    for (Zeile& z : daten)
        z.Clear();
    const int fehlt = anzahl - daten.getNumRows();
    if (fehlt > 0)
        daten.appendZeilen(fehlt);
    return t;
}

void Ergebnislauf::schreibeZeilen(Gef0004a_& b, int zeile, int anzahl)
{
    if (!m_quellen) {
        m_quellen = std::make_unique<Quellen>();
        for (int a = 0; a < kArten; ++a)
            m_quellen->art[a] = artquelle(kGewinnarten[a], artnamen(a), quelle(m_w, kGewinnarten[a].slot));
        if (DatenBase* kv = quelle(m_w, 4); istGefuellt(kv))
            m_quellen->kapital = kv;
        m_quellen->sonstige = istGefuellt(quelle(m_w, 5));
    }
    Quellen& q = *m_quellen;
    for (EuroType* z : {&b.gef4a_ZuzurechnendeEinkuenfte_VV, &b.gef4a_ZuzurechnendeEinkuenfte_KV,
                        &b.gef4a_ZuzurechnendeEinkuenfte_GE, &b.gef4a_ZuzurechnendeEinkuenfte_SE,
                        &b.gef4a_ZuzurechnendeEinkuenfte_FW, &b.gef4a_ZuzurechnendeEinkuenfte_SONST})
        *z = EuroType();
    const QString name = anzeigename(b);
    for (int a = 0; a < kArten; ++a)
        if (q.art[a].form)
            schreibeGewinnart(*this, a, q.art[a], b, name, zeile, anzahl);
    if (q.kapital)
        schreibeKapital(*this, q, b, name, zeile, anzahl);
    if (q.sonstige)
        schreibe(*this, 5, 300, anzahl, zeile, b, name, b.gef4a_LaufendeEinkuenfte_SONST);
}

void Ergebnislauf::rechneSummen()
{
    Gef0009b_* h = halter(m_w);
    if (!h)
        return;
    for (int k = 0; k <= 5; ++k)
        if (Gef0009_* t = h->tabelle(k))
            t->gef9_tabellenDaten.Rechnung();
}

void Ergebnislauf::schliesseAb(int anzahl, const QVector<Gef0004a_*>* sortiert)
{
    // The partners in sort order, fetched once for both steps that need them.
    QVector<Gef0004a_*> eigene;
    auto partner = [&]() -> const QVector<Gef0004a_*>& {
        if (sortiert)
            return *sortiert;
        if (eigene.isEmpty())
            eigene = sortierteBeteiligte(m_w);
        return eigene;
    };
    setzeFlagge(m_w, 6);
    setzeFlagge(m_w, 7);
    DatenBase* p10f = kindUeber(kindUeber(m_w.Gef0019_Ptr, "Gef0020_Ptr"), "Gef0015_Ptr");
    if (anzahl > 0 && p10f)
        verteileP10f(*this, m_w, anzahl, p10f, partner());
    erzeugeAnrechenbareSteuern(m_w, anzahl);
    setzeFlagge(m_w, 8);
    if (anrechenbar(m_w, anzahl))
        schreibeAnrechenbareSteuern(*this, anzahl, partner());
}

} // namespace gefergebnis

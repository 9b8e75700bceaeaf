// The per-partner result tables of the root's recalculation. The income
// forms and their per-partner tables are reached through the root's links
// and their variables by name, so that this phase needs none of their
// classes; a partner variable that does not exist reads as 0.

#include "gefergebnis.h"

#include "arraydlist.h"
#include "datentyp.h"
#include "einkbase.h"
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

/// Table k with variant v, ready for rows 0 to anzahl - 1 and flagged as
/// written; null when the builder gives no object.
Gef0009_* bereiteTabelle(Gef_& w, int k, int variante, int anzahl)
{
    auto* h = dynamic_cast<Gef0009b_*>(holeOderErzeuge(&w, &w.Gef0009b_Ptr, QStringLiteral("Gef0009b_")));
    if (!h)
        return nullptr;
    auto* t = dynamic_cast<Gef0009_*>(holeOderErzeuge(h, &h->Gef0009_Ptr[k], QStringLiteral("Gef0009_")));
    if (!t)
        return nullptr;
    t->SetVariante(quint16(variante));
    h->gef9b_AnteilAnzeigen[unsigned(k)] = 1;
    const int fehlt = anzahl - t->gef9_tabellenDaten.getNumRows();
    if (fehlt > 0)
        t->gef9_tabellenDaten.appendZeilen(fehlt);
    return t;
}

void schreibe(Gef_& w, int k, int variante, int anzahl, int zeile, const Gef0004a_& b, const EuroType& b1,
              const EuroType& b2 = EuroType(), const EuroType& b3 = EuroType(), const EuroType& b4 = EuroType())
{
    if (Gef0009_* t = bereiteTabelle(w, k, variante, anzahl))
        t->setTabellenZeile(zeile, gefergebnis::anzeigename(b), b.gef4a_laufendeNummer, b1, b2, b3, b4, EuroType());
}

EuroType partnerBetrag(Gef0004a_& b, const QString& name) { return getVarEuro(&b, name); }

/// The deviating amount when the manual flag is set, else the computed one.
EuroType wahlweise(Gef0004a_& b, const QString& manuell, const QString& abweichend, const QString& berechnet)
{
    return getVarInt(&b, manuell) == 1 ? partnerBetrag(b, abweichend) : partnerBetrag(b, berechnet);
}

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

const Gewinnart kGewinnarten[] = {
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
const Sondertabelle kVerguetungen = {"Gef0122_Ptr", "gef122_Verguetung1", "gef122_Verguetung_Anteil1",
                                     "gef122_Verguetung_Anteil2"};
const Sondertabelle kErgaenzung = {"Gef0123_Ptr", "gef123_EinkuenfteErgaenzungsbilanz1",
                                   "gef123_EinkuenfteErgaenzungsbilanz_Anteil1",
                                   "gef123_EinkuenfteErgaenzungsbilanz_Anteil2"};
const Sondertabelle kEinnahmen = {"Gef0124_Ptr", "gef124_Sondereinnahmen1", "gef124_Sondereinnahmen_Anteil1",
                                  "gef124_Sondereinnahmen_Anteil2"};
const Sondertabelle kAusgaben = {"Gef0125_Ptr", "gef125_Sonderausgaben1", "gef125_Sonderausgaben_Anteil1",
                                 "gef125_Sonderausgaben_Anteil2"};

/// The partner's value of a special-item table (both shares added); 0 when
/// the form has no such table, whatever copy the partner still carries.
EuroType sonderwert(Gef0004a_& b, DatenBase* form, const Sondertabelle& t, const Gewinnart& a)
{
    const QString sfx = QLatin1String(a.suffix);
    DatenBase* tabelle = kindUeber(form, t.link);
    if (!tabelle)
        return EuroType();
    if (!a.nachWirtschaftsjahr)
        return partnerBetrag(b, QLatin1String(t.einzeln) + sfx);
    if (getVarDouble(tabelle, QStringLiteral("Zeitanteil")) == 0.0)
        return partnerBetrag(b, QLatin1String(t.einzeln) + sfx);
    return partnerBetrag(b, QLatin1String(t.anteil1) + sfx) + partnerBetrag(b, QLatin1String(t.anteil2) + sfx);
}

void schreibeGewinnart(Gef_& w, const Gewinnart& a, DatenBase* form, Gef0004a_& b, int zeile, int anzahl)
{
    const QString sfx = QLatin1String(a.suffix);
    const EuroType& laufend = b.*a.laufend;
    bool gefuellt = !laufend.isZero();
    for (const char* link : {"Gef0190_Ptr", "Gef0122_Ptr", "Gef0123_Ptr", "Gef0124_Ptr", "Gef0125_Ptr"}) {
        if (gefuellt)
            break;
        if (!a.gewinnart && qstrcmp(link, "Gef0122_Ptr") == 0)
            continue;
        gefuellt = kindUeber(form, link) != nullptr;
    }
    if (!gefuellt) {
        schreibe(w, a.slot, a.variante, anzahl, zeile, b, EuroType());
        return;
    }
    const EuroType g = wahlweise(b, QStringLiteral("gef190_manuellEingetragen") + sfx,
                                 QStringLiteral("gef190_GewinnAbweichend") + sfx,
                                 QStringLiteral("gef190_GewinnBerechnet") + sfx);
    EuroType x = laufend + g + sonderwert(b, form, kVerguetungen, a) + sonderwert(b, form, kErgaenzung, a);
    EuroType y = sonderwert(b, form, kEinnahmen, a);
    if (a.gewinnart) {
        x -= partnerBetrag(b, QStringLiteral("gef134_GewinneTEK_Ergaenzungsbilanz") + sfx);
        x -= partnerBetrag(b, QStringLiteral("gef134_Gewinne_Ergaenzungsbilanz") + sfx);
        y -= partnerBetrag(b, QStringLiteral("gef135_GewinneTEK_Sonderbilanz") + sfx);
        y -= partnerBetrag(b, QStringLiteral("gef135_Gewinne_Sonderbilanz") + sfx);
    }
    y -= sonderwert(b, form, kAusgaben, a);
    b.*a.zuzurechnen = x + y;
    schreibe(w, a.slot, a.variante, anzahl, zeile, b, x, y, b.*a.zuzurechnen);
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

void schreibeKapital(Gef_& w, DatenBase* form, Gef0004a_& b, int zeile, int anzahl)
{
    if (b.gef4a_LaufendeEinkuenfte_KV.isZero()) {
        schreibe(w, 4, 200, anzahl, zeile, b, EuroType());
        return;
    }
    EuroType summe[6];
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
            summe[p.summe] += wahlweise(b, t + QStringLiteral("_manuellEingetragen") + i + lb,
                                        t + QStringLiteral("_GewinnAbweichend") + i + lb,
                                        t + QStringLiteral("_GewinnBerechnet") + i + lb);
        }
    }
    schreibe(w, 4, 200, anzahl, zeile, b, (summe[0] + summe[1]) + summe[2], (summe[3] + summe[4]) + summe[5]);
}

void setzeFlagge(Gef_& w, unsigned k)
{
    if (Gef0009b_* h = halter(w))
        h->gef9b_AnteilAnzeigen[k] = 0;
}

/// The section 10f deduction shared among the partners by the key.
void verteileP10f(Gef_& w, int anzahl)
{
    DatenBase* p10f = kindUeber(kindUeber(w.Gef0019_Ptr, "Gef0020_Ptr"), "Gef0015_Ptr");
    if (anzahl <= 0 || !p10f)
        return;
    const EuroType betrag = getVarEuro(p10f, QStringLiteral("gef15_P10f"));
    EuroType uebertrag;
    EuroType summe;
    const auto* schluessel = dynamic_cast<const Gef0008_*>(w.Gef0008_Ptr);
    int i = 0;
    for (Gef0004a_* b : gefergebnis::sortierteBeteiligte(w)) {
        berechneAnteilNachSchluessel(i, anzahl, betrag, b->e_AnteilPar10f, uebertrag, summe, *b, schluessel);
        if (betrag > 0) {
            b->einkunftsListe(Gef0004a_::LISTE_BERECHNET)
                .fuegeHinzu(Einkunft(1155150000u, b->e_AnteilPar10f, QStringLiteral("nach § 10f EStG"), 0x201));
            schreibe(w, 7, 800, anzahl, i, *b, b->e_AnteilPar10f);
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

void schreibeAnrechenbareSteuern(Gef_& w, int anzahl)
{
    DatenBase* g5 = w.Gef0005_Ptr;
    if (anzahl <= 0 || !g5)
        return;
    bool anrechenbar = false;
    for (int k = 1; k <= 4; ++k)
        anrechenbar = anrechenbar || !getVarEuro(g5, QStringLiteral("gef5_anrechenbar[%1]").arg(k)).isZero();
    if (!anrechenbar)
        return;
    static const unsigned kCodes[4] = {810000000u, 820000000u, 815000000u, 830000000u};
    int j = 0;
    for (Gef0004a_* b : gefergebnis::sortierteBeteiligte(w)) {
        EuroType a[4];
        for (int k = 0; k < 4; ++k)
            b->sucheBetragZuSchluessel(kCodes[k], a[k]);
        schreibe(w, 8, 900, anzahl, j, *b, a[0], a[1], a[2], a[3]);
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

void leereTabellen(Gef_& w)
{
    Gef0009b_* h = halter(w);
    if (!h)
        return;
    h->leereTabellen();
    for (unsigned k = 0; k < unsigned(Gef0009b_::ANZAHL); ++k)
        h->gef9b_AnteilAnzeigen[k] = 0;
}

void schreibeZeilen(Gef_& w, Gef0004a_& b, int zeile, int anzahl)
{
    for (EuroType* z : {&b.gef4a_ZuzurechnendeEinkuenfte_VV, &b.gef4a_ZuzurechnendeEinkuenfte_KV,
                        &b.gef4a_ZuzurechnendeEinkuenfte_GE, &b.gef4a_ZuzurechnendeEinkuenfte_SE,
                        &b.gef4a_ZuzurechnendeEinkuenfte_FW, &b.gef4a_ZuzurechnendeEinkuenfte_SONST})
        *z = EuroType();
    for (const Gewinnart& a : kGewinnarten) {
        DatenBase* form = quelle(w, a.slot);
        if (istGefuellt(form))
            schreibeGewinnart(w, a, form, b, zeile, anzahl);
    }
    if (DatenBase* kv = quelle(w, 4); istGefuellt(kv))
        schreibeKapital(w, kv, b, zeile, anzahl);
    if (istGefuellt(quelle(w, 5)))
        schreibe(w, 5, 300, anzahl, zeile, b, b.gef4a_LaufendeEinkuenfte_SONST);
}

void rechneSummen(Gef_& w)
{
    Gef0009b_* h = halter(w);
    if (!h)
        return;
    for (int k = 0; k <= 5; ++k)
        if (Gef0009_* t = h->tabelle(k))
            t->gef9_tabellenDaten.Rechnung();
}

void schliesseAb(Gef_& w, int anzahl)
{
    setzeFlagge(w, 6);
    setzeFlagge(w, 7);
    verteileP10f(w, anzahl);
    erzeugeAnrechenbareSteuern(w, anzahl);
    setzeFlagge(w, 8);
    schreibeAnrechenbareSteuern(w, anzahl);
}

} // namespace gefergebnis

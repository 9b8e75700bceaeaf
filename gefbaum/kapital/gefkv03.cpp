/*
 * Gathers capital income from several sources into one list and turns the sums into income items.
 * Amounts travel upwards: GefKv03a_::Get_U copies the categories' values into their source and
 * GefKv03_::Get_U adds up the sources, so the sources have to be current before the list is
 * summed. The number vari travels the other way, from list to source to category, through the
 * Set_U methods. One table, gefKapitalPosten, ties the published items to elements of the sums and
 * serves both publishing and the lookup of distribution tables. Older data, with the amounts in
 * the source itself, are converted in ioUpdate.
 */
#include "gefkv03.h"

#include "einkunftscodes.h"
#include "gefkvkategorie.h"
#include "gefverteilung.h"
#include "lookup.h"

#include <QVariant>

// The tables below name their items' codes by their names in Einkunftscode.
using namespace Einkunftscode;

namespace {
// Base number handed to sources and categories as vari. The tables filled in uebernehmeAbschnitt
// count on from it: with 200, index 0 gets 201 and index 8 gets 209, so a change here moves them
// all.
constexpr int BEREICH_KV = 200;

// The elements of the list's totals that the categories' amounts go into,
// by the category's index: the five certificate categories (GefKv11_), the
// seven untaxed ones (GefKv12_) and the three at the standard tariff
// (GefKv13_); the nine taxes (GefKv14_) keep their index.
const unsigned kMit[5] = {0, 2, 4, 5, 6};
// Index 1 adds to element 8 and index 5 to element 6; elements 1 and 5 get nothing. Get_U and
// tabellenAufteilungen both map through these tables, so that an amount and its distribution table
// end under the same item code.
const unsigned kOhne[7] = {0, 8, 2, 3, 4, 6, 7};
const unsigned kTarif[3] = {2, 0, 1};

QString mitPraefix(const char* praefix, const char* rest) { return QLatin1String(praefix) + QLatin1String(rest); }
QString quellName(const char* rest) { return mitPraefix("gefkv3a_", rest); }

/// ", " then the text (also an empty one) when the joined text is not empty.
void haengeAn(QString& ziel, const QString& text)
{
    // The test looks at the target, not at the text. Appending an empty text, then B, then an
    // empty text gives "B, ": leading empty texts leave no trace, later ones keep their separator.
    if (!ziel.isEmpty())
        ziel += QStringLiteral(", ");
    ziel += text;
}
} // namespace

// ===== the list ==============================================================

GefKv03a_Array::GefKv03a_Array(DatenBase* holder) : ArrayDlist_U(QStringLiteral("GefKv03a_"), holder) {}

// Builds the array once; a second call keeps the existing one with its sources. After Kill the
// pointer is null, so the next call builds a new array.
void GefKv03_U::Creat()
{
    if (!GefKv03a_Arr)
        GefKv03a_Arr = new GefKv03a_Array(this);
}

// Frees the list's own array before the base class clears up. The pointer is set to null so that a
// repeated Kill, or the delete in the destructor, meets null and not freed memory.
void GefKv03_U::Kill()
{
    delete GefKv03a_Arr;
    GefKv03a_Arr = nullptr;
    CEinkunftBasis::Kill();
}

GefKv03_::GefKv03_(int a, int b, int c, int d) : GefKv03_U(a, b, c, d)
{
    setClassName(QStringLiteral("GefKv03_"));
    init();
    // A list holder: the sources are shown and sorted by their names.
    setFlag(0x400, 0);
    addOrderVarname(1, QStringLiteral("gefkv3a_Bezeichnung"), 0);
    setDefaultSortModus(QStringLiteral("1"));
    Clear(0);
}

GefKv03_::~GefKv03_()
{
    // While a dialog is attached, neither the children nor the array are released here. Otherwise
    // the array goes after KillChilds, and its pointer is set to null because the base destructors
    // still run afterwards.
    if (!GetDialog()) {
        KillChilds();
        delete GefKv03a_Arr;
        GefKv03a_Arr = nullptr;
    }
}

int GefKv03_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("GefKv03a_Arr"), DatenTyp(GefKv03a_Arr, QStringLiteral("GefKv03a_")));
    auto element = [this](const char* name, int i, DatenTyp t) {
        declare(QString::fromLatin1(name).arg(i), t);
    };
    // One loop serves arrays of different lengths, and the conditions keep the index inside the
    // shorter ones: i = 7 declares only a tax share and an untaxed amount, i = 9 only the tax
    // share. Whoever lengthens an array has to raise its limit here too, or the new element stays
    // undeclared.
    for (unsigned i = 0; i <= 9; ++i) {
        const int n = int(i);
        element("gefkv03_KESteuerAnteil[%1]", n, DatenTyp(gefkv03_KESteuerAnteil[i]));
        if (i <= 8)
            element("gefkv03_KEohneSteuer[%1]", n, DatenTyp(gefkv03_KEohneSteuer[i]));
        if (i <= 6) {
            element("gefkv03_KEmitSteuer[%1]", n, DatenTyp(gefkv03_KEmitSteuer[i]));
            element("gefkv03_KEmitSteuerKB[%1]", n, DatenTyp(gefkv03_KEmitSteuerKB[i]));
            element("gefkv03_korrigierterBertrag[%1]", n, DatenTyp(gefkv03_korrigierterBertrag[i]));
            element("gefkv03_KEVerteilung[%1]", n, DatenTyp(gefkv03_KEVerteilung[i]));
        }
        if (i <= 4) {
            element("gefkv03_KEtarifSteuer[%1]", n, DatenTyp(gefkv03_KEtarifSteuer[i]));
            element("gefkv03_Familienstiftung[%1]", n, DatenTyp(gefkv03_Familienstiftung[i]));
        }
        if (i <= 2)
            element("gefkv03_KEohneSteuerTxt[%1]", n, DatenTyp(gefkv03_KEohneSteuerTxt[i]));
    }
    declare(QStringLiteral("gefkv03_Text"), DatenTyp(gefkv03_Text));
    declare(QStringLiteral("gefkv03_Finanzamt"), DatenTyp(gefkv03_Finanzamt));
    declare(QStringLiteral("gefkv03_Steuernummer"), DatenTyp(gefkv03_Steuernummer));
    declare(QStringLiteral("gefkv03_Bezeichnung"), DatenTyp(gefkv03_Bezeichnung));
    declare(QStringLiteral("EinkuenfteKV"), DatenTyp(EinkuenfteKV));
    declare(QStringLiteral("EinkuenfteKVohneSteuer"), DatenTyp(EinkuenfteKVohneSteuer));
    declare(QStringLiteral("EinkuenfteKVTarif"), DatenTyp(EinkuenfteKVTarif));
    declare(QStringLiteral("Steuerabzug"), DatenTyp(Steuerabzug));
    declare(QStringLiteral("Steueranrechnung"), DatenTyp(Steueranrechnung));
    declare(QStringLiteral("SteuerZIV"), DatenTyp(SteuerZIV));
    declare(QStringLiteral("Familienstiftung"), DatenTyp(Familienstiftung));
    declare(QStringLiteral("form_gefkv3_FormArtNr"), DatenTyp(form_gefkv3_FormArtNr));
    return varCount();
}

// Gives the sources one and the same number, not a running one. A source that has it no longer
// asks its parent in lassNummerieren. Entries of another type are passed over.
void GefKv03_::Set_U()
{
    if (!GefKv03a_Arr)
        return;
    for (int i = 0; i < GefKv03a_Arr->Dim(); ++i)
        if (auto* q = dynamic_cast<GefKv03a_*>(GefKv03a_Arr->Get(i)))
            q->vari = BEREICH_KV;
}

// Takes the corrected sum if it is not zero, else the uncorrected one: 100 with a correction of 80
// gives 80, 100 with a correction of 0 gives 100. A corrected sum of zero therefore counts as no
// correction. The index is not checked and must lie in 0 to 6.
EuroType GefKv03_::v(int k) const
{
    const unsigned u = unsigned(k);
    return gefkv03_KEmitSteuerKB[u].isZero() ? gefkv03_KEmitSteuer[u] : gefkv03_KEmitSteuerKB[u];
}

void GefKv03_::Get_U(int)
{
    // The loop below only adds and appends, so the run depends on starting from emptied values;
    // without this call a second run would double the amounts and repeat the texts.
    Clear(0);
    const int m = GefKv03a_Arr ? GefKv03a_Arr->Dim() : 0;
    for (int i = 0; i < m; ++i) {
        auto* q = dynamic_cast<GefKv03a_*>(GefKv03a_Arr->Get(i));
        if (!q)
            continue;
        for (int k = 0; k < 5; ++k) {
            const unsigned e = kMit[k];
            gefkv03_KEVerteilung[e] += q->verteilung[k];
            gefkv03_KEmitSteuer[e] += q->stb[k];
            gefkv03_KEmitSteuerKB[e] += q->kb[k];
            // Set as soon as one source deviates and not taken back by later sources, so the
            // element reads as "at least one source was corrected".
            if (q->abweichend[k])
                gefkv03_korrigierterBertrag[e] = 1;
        }
        for (int k = 0; k < 7; ++k)
            gefkv03_KEohneSteuer[kOhne[k]] += q->keinStabzug[k];
        for (unsigned t = 0; t < 3; ++t)
            haengeAn(gefkv03_KEohneSteuerTxt[t], q->veraeusserung[t]);
        for (int k = 0; k < 3; ++k)
            gefkv03_KEtarifSteuer[kTarif[k]] += q->tarif[k];
        for (unsigned k = 0; k < 9; ++k)
            gefkv03_KESteuerAnteil[k] += q->steuer[k];
        // Element 9 follows the nine taxes 0 to 8 of the fourth category and is fed from the
        // source's separate ZIV value, which is why the loop above stops at 8.
        gefkv03_KESteuerAnteil[9] += q->gefkv3a_ZIV;
        // The order (without EKS, foreign tax, with EKS) has to match elements 0, 1 and 2 of the
        // Familienstiftung rows in gefKapitalPosten, or amounts appear under the wrong item.
        gefkv03_Familienstiftung[0] += q->gefkv3a_EinkuenfteNichtEKS;
        gefkv03_Familienstiftung[1] += q->gefkv3a_anzAuslSteur;
        gefkv03_Familienstiftung[2] += q->gefkv3a_EinkuenfteMitEKS;

        const QString sep = QStringLiteral(", ");
        const QString t = StringKommaString(
            StringKommaString(q->gefkv3a_FamStiftBezeichnung, q->gefkv3a_Finanzamt, sep), q->gefkv3a_Steuernummer, sep);
        // A source whose three texts are all empty adds neither text nor separator here, unlike in
        // haengeAn, where empty entries keep their place.
        if (!gefkv03_Bezeichnung.isEmpty() && !t.isEmpty())
            gefkv03_Bezeichnung += sep;
        gefkv03_Bezeichnung += t;
        gefkv03_Text = StringKommaString(gefkv03_Text, q->gefkv3a_FamStiftBezeichnung, sep);
        gefkv03_Finanzamt = StringKommaString(gefkv03_Finanzamt, q->gefkv3a_Finanzamt, sep);
        gefkv03_Steuernummer = StringKommaString(gefkv03_Steuernummer, q->gefkv3a_Steuernummer, sep);
    }
    const auto& ohne = gefkv03_KEohneSteuer;
    const auto& tarif = gefkv03_KEtarifSteuer;
    const auto& st = gefkv03_KESteuerAnteil;
    // Only amounts that stand on their own are added. Elements whose item text says they are
    // contained in another amount, such as ohne[2], ohne[3], ohne[4] and ohne[7], stay out, since
    // adding them would count them twice. The losses v(5) and v(6) are held as positive amounts to
    // be deducted: 1000 less 200 and 100 gives 700.
    EinkuenfteKV = v(0) - v(5) - v(6) + ohne[0] + ohne[8] + ohne[6];
    EinkuenfteKVohneSteuer = ohne[0] + ohne[8] + ohne[6] + tarif[0] + tarif[2];
    EinkuenfteKVTarif = tarif[0] + tarif[1] + tarif[2];
    Steuerabzug = st[0] + st[1] + st[2] + st[3] + st[4] + st[5];
    Steueranrechnung = st[6] + st[7] + st[8];
    SteuerZIV = st[9];
    Familienstiftung = gefkv03_Familienstiftung[0] + gefkv03_Familienstiftung[1] + gefkv03_Familienstiftung[2];
}

void GefKv03_::copy(DatenBase* target, DatenBase* source)
{
    if (!dynamic_cast<GefKv03_*>(target) || !dynamic_cast<GefKv03_*>(source) || target == source)
        return;
    // The income items, then every declared value, the list as a reference.
    CEinkunftBasis::copy(target, source);
    DatenBase::copy(target, source);
}

// Holds the item table, built on the first call and shared afterwards. A row gives code, text,
// flag, the sum to read and the element in it. Row order is the order of publishing, so a head has
// to stand before its items. An element without a row, such as Verteilung 1 or 3, is not
// published. Since betrag uses the element as an index without a check, a new row must stay within
// its array.
const QVector<GefKapitalPosten>& gefKapitalPosten()
{
    static const QVector<GefKapitalPosten> liste = {
        {Kapital_MitSteuerabzugKopf, "Kapitalerträge, die dem Steuerabzug unterliegen", 0, GefKapitalPosten::Kopf, 0},
        {Kapital_ErtraegeSteuerbescheinigung, "Kapitalerträge (Steuerbescheinigungen)", 512,
         GefKapitalPosten::Verteilung, 0},
        {Kapital_AktiengewinneMitSteuerabzug, "darin enthaltene Gewinne aus Aktienveräußerungen", 513,
         GefKapitalPosten::Verteilung, 2},
        {Kapital_Ersatzbemessungsgrundlage, "Ersatzbemessungsgrundlage", 513, GefKapitalPosten::Verteilung, 4},
        {Kapital_VerlusteOhneAktienMitSteuerabzug,
         "Nicht ausgeglichene Verluste ohne Verluste aus der Veräußerung von Aktien", 513, GefKapitalPosten::Verteilung,
         5},
        {Kapital_VerlusteAktienMitSteuerabzug, "Nicht ausgeglichene Verluste aus der Veräußerung von Aktien", 513,
         GefKapitalPosten::Verteilung, 6},
        {Kapital_OhneSteuerabzugKopf, "Kapitalerträge, die nicht dem Steuerabzug unterliegen", 0,
         GefKapitalPosten::Kopf, 0},
        {Kapital_Inlaendisch, "Inländische Kapitalerträge", 0, GefKapitalPosten::OhneSteuer, 0},
        {Kapital_Auslaendisch, "Ausländische Kapitalerträge", 0, GefKapitalPosten::OhneSteuer, 8},
        {Kapital_AktiengewinneOhneSteuerabzug, "darin enthaltene Gewinne/Verluste aus Aktienveräußerungen", 1,
         GefKapitalPosten::OhneSteuer, 2},
        {Kapital_VerlusteOhneAktienOhneSteuerabzug, "darin enthaltene Verluste ohne Aktienveräußerungen", 1,
         GefKapitalPosten::OhneSteuer, 3},
        {Kapital_VerlusteAktienOhneSteuerabzug, "darin enthaltene Verluste aus Aktienveräußerungen", 1,
         GefKapitalPosten::OhneSteuer, 4},
        {Kapital_GewinnAnteilsveraeusserung,
         "Gewinn bei der Veräußerung des Gesellschaftsanteils durch einzelnen Gesellschafter oder Beteiligung an "
         "einer Personengesellschaft",
         0, GefKapitalPosten::OhneSteuer, 6},
        {Kapital_AktiengewinneAnteilsveraeusserung, "darin enthaltene Gewinne / Verluste aus Aktienveräußerungen", 1,
         GefKapitalPosten::OhneSteuer, 7},
        {Kapital_TariflichKopf, "Kapitalerträge, die der tariflichen Einkommensteuer unterliegen", 0,
         GefKapitalPosten::Kopf, 0},
        {Kapital_Hinzurechnungsbetraege, "Lfd. Einkünfte aus Hinzurechnungsbeträgen", 1, GefKapitalPosten::Tarif, 2},
        {Kapital_SonstigeKapitalforderungen, "Lfd. Einkünfte aus sonstigen Kapitalforderungen", 0,
         GefKapitalPosten::Tarif, 0},
        {Kapital_VeraeusserungWirtschaftsgueter, "Gewinn aus der Veräußerung oder Einlösung von Wirtschaftsgütern", 0,
         GefKapitalPosten::Tarif, 1},
        {Kapital_SteuerabzugKopf, "Steuerabzugsbeträge zu den Zeilen 4 bis 14 Anlage FE-KAP", 0, GefKapitalPosten::Kopf,
         0},
        {Kapital_Kapitalertragsteuer, "Kapitalertragsteuer", 1, GefKapitalPosten::Steuer, 0},
        {Kapital_Solidaritaetszuschlag, "Solidaritätszuschlag", 1, GefKapitalPosten::Steuer, 1},
        {Kapital_Kirchensteuer, "Kirchensteuer zur Kapitalertragsteuer", 1, GefKapitalPosten::Steuer, 2},
        {Kapital_AngerechneteAuslSteuern, "Angerechnete ausländische Steuern", 1, GefKapitalPosten::Steuer, 3},
        {Kapital_AnrechenbareAuslSteuern, "Anrechenbare noch nicht angerechnete ausländische Steuern", 1,
         GefKapitalPosten::Steuer, 4},
        {Kapital_FiktiveQuellensteuern, "Fiktive ausländische Quellensteuern", 1, GefKapitalPosten::Steuer, 5},
        {Kapital_SteuerabzugAndereKopf,
         "Steuerabzugsbeträge zu den Zeilen 17 und 18 Anlage FE-KAP und aus anderen Einkunftsarten", 0,
         GefKapitalPosten::Kopf, 0},
        {Kapital_KapitalertragsteuerAndere, "Kapitalertragsteuer", 1, GefKapitalPosten::Steuer, 6},
        {Kapital_SolidaritaetszuschlagAndere, "Solidaritätszuschlag", 1, GefKapitalPosten::Steuer, 7},
        {Kapital_KirchensteuerAndere, "Kirchensteuer zur Kapitalertragsteuer", 1, GefKapitalPosten::Steuer, 8},
        {Kapital_ZIVKopf, "Nach der ZIV anzurechnende Steuern", 0, GefKapitalPosten::Kopf, 0},
        {Kapital_QuellensteuernZIV, "Summe der Quellensteuern nach der ZIV", 1, GefKapitalPosten::Steuer, 9},
        {Kapital_FamilienstiftungKopf, "Familienstiftung", 0, GefKapitalPosten::Kopf, 0},
        {Kapital_FamilienstiftungEinkuenfteOhneEKS, "Familienstiftung_EinkuenfteNichtEKS", 1,
         GefKapitalPosten::Familienstiftung, 0},
        {Kapital_FamilienstiftungAuslSteuern, "Familienstiftung_anzAuslSteur", 1, GefKapitalPosten::Familienstiftung,
         1},
        {Kapital_FamilienstiftungEinkuenfteMitEKS, "Familienstiftung_EinkuenfteMitEKS", 1,
         GefKapitalPosten::Familienstiftung, 2},
    };
    return liste;
}

// Resolves a row to its amount in the given list. For certificate income it reads the distribution
// sums, not the result of v(), so a correction does not enter the item by this route. The element
// of a head is not used, and the return after the switch covers a value outside the listed kinds.
EuroType GefKapitalPosten::betrag(const GefKv03_& l) const
{
    const unsigned e = unsigned(element);
    switch (quelle) {
    case Kopf: return EuroType(0, 8);
    case Verteilung: return l.gefkv03_KEVerteilung[e];
    case OhneSteuer: return l.gefkv03_KEohneSteuer[e];
    case Tarif: return l.gefkv03_KEtarifSteuer[e];
    case Steuer: return l.gefkv03_KESteuerAnteil[e];
    case Familienstiftung: return l.gefkv03_Familienstiftung[e];
    }
    return EuroType(0, 8);
}

// Replaces the form's items with those of the list. The old items belong to the form and are
// deleted first, so that a repeated call does not pile them up; this happens before the null test,
// so a form that has lost its list also loses its items. GefKv03_ publishes itself without heads,
// Gef0030_ its linked list with them.
void veroeffentlicheKapitalPosten(CEinkunftBasis& form, const GefKv03_* liste, bool mitKoepfen)
{
    if (form.einkuenfte) {
        qDeleteAll(*form.einkuenfte);
        form.einkuenfte->clear();
    }
    if (!liste)
        return;
    bool hinzugefuegt = false;
    for (const GefKapitalPosten& p : gefKapitalPosten()) {
        // Heads carry no amount and leave hinzugefuegt alone. With every amount zero, a caller
        // that wants heads gets them all, but no closing sum item.
        if (p.quelle == GefKapitalPosten::Kopf) {
            if (mitKoepfen)
                form.addEinkunft(p.code, EuroType(0, 8), QString::fromUtf8(p.text), 0);
            continue;
        }
        const EuroType b = p.betrag(*liste);
        if (b.isZero())
            continue;
        // The texts contain umlauts in UTF-8, so they need fromUtf8; a Latin-1 conversion would
        // turn one umlaut into two wrong characters.
        form.addEinkunft(p.code, b, QString::fromUtf8(p.text), p.flag);
        hinzugefuegt = true;
    }
    // The closing item carries zero itself and only marks that at least one amount was published
    // before it.
    if (hinzugefuegt)
        form.addEinkunft(Kapital_Summe, EuroType(0, 8), QStringLiteral("Einkünfte aus Kapitalvermögen"), 1);
}

void GefKv03_::updateEinkuenfte() { veroeffentlicheKapitalPosten(*this, this, false); }

// Pairs the item codes with the distribution tables behind them, source by source. The category's
// index is translated to an element of the sum, and the element to the code from gefKapitalPosten.
// For GefKv12_, index 1 leads to element 8 and so to Kapital_Auslaendisch. Entries are appended;
// what the caller already holds in the vector stays.
void GefKv03_::tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen)
{
    // The item code of each element of the four totals the categories add to.
    struct Kategorie {
        DatenBase* GefKv03a_U::*link;
        GefKapitalPosten::Quelle summe;
        const unsigned* element; ///< null: the category's index
        int anzahl;
    };
    static const Kategorie kKategorien[4] = {
        {&GefKv03a_U::GefKv11_Ptr, GefKapitalPosten::Verteilung, kMit, 5},
        {&GefKv03a_U::GefKv12_Ptr, GefKapitalPosten::OhneSteuer, kOhne, 7},
        {&GefKv03a_U::GefKv13_Ptr, GefKapitalPosten::Tarif, kTarif, 3},
        {&GefKv03a_U::GefKv14_Ptr, GefKapitalPosten::Steuer, nullptr, 9},
    };
    // Zero means that no item publishes this element. Ten columns are enough for the tax shares 0
    // to 9, the longest of the four sums.
    unsigned code[4][10] = {};
    for (const GefKapitalPosten& p : gefKapitalPosten())
        for (int c = 0; c < 4; ++c)
            if (p.quelle == kKategorien[c].summe && p.element >= 0 && p.element < 10)
                code[c][p.element] = p.code;
    const int m = GefKv03a_Arr ? GefKv03a_Arr->Dim() : 0;
    for (int i = 0; i < m; ++i) {
        auto* q = dynamic_cast<GefKv03a_*>(GefKv03a_Arr->Get(i));
        if (!q)
            continue;
        for (int c = 0; c < 4; ++c) {
            const Kategorie& kat = kKategorien[c];
            // A missing category or one of another type gives null, which the loop condition
            // catches, so the source's other categories are still visited.
            auto* kategorie = dynamic_cast<GefKvKategorie*>(q->*kat.link);
            for (int k = 0; kategorie && k < kat.anzahl; ++k) {
                const unsigned e = kat.element ? kat.element[k] : unsigned(k);
                // A pair needs both a table and a code; an index without a table is skipped even
                // if its amount in the source is not zero.
                if (DatenBase* t = kategorie->tabelle(k); t && code[c][e] != 0)
                    aufteilungen.append({code[c][e], t});
            }
        }
    }
}

// ===== the source ============================================================

GefKv03a_::GefKv03a_(int a, int b, int c, int d) : GefKv03a_U(a, b, c, d)
{
    setClassName(QStringLiteral("GefKv03a_"));
    init();
    Clear(0);
    setExcludeComp(QStringLiteral("vari"));
}

GefKv03a_::~GefKv03a_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

void GefKv03a_::init()
{
    DatenBase::init();
    GefKv03a6_Ptr = nullptr;
}

// Declares the source's values once; later calls return the count. The names of the array elements
// are put together from the category's ART tables, so the k-th name there and the k-th element
// here belong together. Reordering an ART table would bind the declared names to other elements.
int GefKv03a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("GefKv11_Ptr"), DatenTyp(GefKv11_Ptr, QStringLiteral("GefKv11_")), 800);
    declare(QStringLiteral("GefKv12_Ptr"), DatenTyp(GefKv12_Ptr, QStringLiteral("GefKv12_")), 801);
    declare(QStringLiteral("GefKv13_Ptr"), DatenTyp(GefKv13_Ptr, QStringLiteral("GefKv13_")), 802);
    declare(QStringLiteral("GefKv14_Ptr"), DatenTyp(GefKv14_Ptr, QStringLiteral("GefKv14_")), 803);
    declare(QStringLiteral("GefKv03a6_Ptr"), DatenTyp(GefKv03a6_Ptr, QStringLiteral("GefKv03a6_")), 855, 0, 0, 0,
            0x80000000u | SICHT);
    declare(QStringLiteral("gefkv3a_Bezeichnung"), DatenTyp(gefkv3a_Bezeichnung), 101);
    declare(QStringLiteral("gefkv3a_FamStiftBezeichnung"), DatenTyp(gefkv3a_FamStiftBezeichnung), 103, 0, 0, 0, SICHT);
    declare(QStringLiteral("gefkv3a_Finanzamt"), DatenTyp(gefkv3a_Finanzamt), 104, 0, 0, 0, SICHT);
    declare(QStringLiteral("gefkv3a_Steuernummer"), DatenTyp(gefkv3a_Steuernummer), 105, 0, 0, 0, SICHT);
    declare(QStringLiteral("gefkv3a_EinkuenfteNichtEKS"), DatenTyp(gefkv3a_EinkuenfteNichtEKS), 102, 0x80820000u, 0, 0,
            SICHT);
    declare(QStringLiteral("gefkv3a_anzAuslSteur"), DatenTyp(gefkv3a_anzAuslSteur), 100, 0x80820000u, 0, 0, SICHT);
    declare(QStringLiteral("gefkv3a_EinkuenfteMitEKS"), DatenTyp(gefkv3a_EinkuenfteMitEKS), 101, 0x80820000u, 0, 0,
            SICHT);
    const GefKvKategorieArt& a11 = GefKv11_::ART;
    for (int k = 0; k < 5; ++k) {
        declare(quellName(a11.betrag[k]), DatenTyp(stb[k]));
        declare(quellName(a11.flagge[k]), DatenTyp(abweichend[k]));
        declare(quellName(a11.korrigiert[k]), DatenTyp(kb[k]));
        declare(quellName(a11.verteilung[k]), DatenTyp(verteilung[k]));
    }
    declare(QStringLiteral("gefkv3a_Sparerpauschbetrag"), DatenTyp(gefkv3a_Sparerpauschbetrag));
    declare(QStringLiteral("gefkv3a_Erlaeuterung"), DatenTyp(gefkv3a_Erlaeuterung));
    const GefKvKategorieArt& a12 = GefKv12_::ART;
    // The untaxed amounts are declared in two parts, so that the seller's three texts come between
    // the fifth and the sixth amount.
    for (int k = 0; k < 5; ++k)
        declare(quellName(a12.betrag[k]), DatenTyp(keinStabzug[k]));
    declare(QStringLiteral("gefkv3a_VeraeusserungBeteiligter"), DatenTyp(veraeusserung[0]));
    declare(QStringLiteral("gefkv3a_VeraeusserungFinanzamt"), DatenTyp(veraeusserung[1]));
    declare(QStringLiteral("gefkv3a_VeraeusserungSteuernummer"), DatenTyp(veraeusserung[2]));
    for (int k = 5; k < 7; ++k)
        declare(quellName(a12.betrag[k]), DatenTyp(keinStabzug[k]));
    for (int k = 0; k < 3; ++k)
        declare(quellName(GefKv13_::ART.betrag[k]), DatenTyp(tarif[k]));
    // The taxes in the order of the category's members.
    static const int kSteuerfolge[9] = {0, 2, 1, 3, 4, 5, 6, 8, 7};
    // Only the order of declaring changes: tax 2 comes before tax 1 and tax 8 before tax 7, while
    // name k still goes with steuer[k].
    for (int k : kSteuerfolge)
        declare(quellName(GefKv14_::ART.betrag[k]), DatenTyp(steuer[k]));
    declare(QStringLiteral("gefkv3a_ZIV"), DatenTyp(gefkv3a_ZIV));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

int GefKv03a_::Clear(int mode)
{
    DatenBase::Clear(mode);
    return 0;
}

// Maps the category numbers 11 to 14 to their links, which lets Set_U and ClearAll loop over them.
// A number outside that range gives null, as does a link that is not set.
DatenBase* GefKv03a_::kategorie(int k) const
{
    switch (k) {
    case 11: return GefKv11_Ptr;
    case 12: return GefKv12_Ptr;
    case 13: return GefKv13_Ptr;
    case 14: return GefKv14_Ptr;
    default: return nullptr;
    }
}

// Gets a missing number from the parent. If that is a GefKv03_, its Set_U numbers all sources at
// once, not just this one. A source with a number returns immediately, so Rechnung and
// initForNaviTree may call this as often as they like; without a parent the number stays 0.
void GefKv03a_::lassNummerieren()
{
    if (vari != 0)
        return;
    if (DatenBase* eltern = GetParentPtr(0)) {
        eltern->initForNaviTree();
        eltern->Set_U();
    }
}

int GefKv03a_::Rechnung(int)
{
    lassNummerieren();
    return 1;
}

int GefKv03a_::initForNaviTree()
{
    lassNummerieren();
    return 0;
}

// Hands the fixed base number to the categories that exist, not the source's own vari. A category
// created later has none until this runs again, hence the calls in uebernehmeAbschnitt and
// ioUpdate.
void GefKv03a_::Set_U()
{
    for (int k = 11; k <= 14; ++k)
        if (auto* c = dynamic_cast<GefKvKategorie*>(kategorie(k)))
            c->vari = BEREICH_KV;
}

// Copies each linked category's values into the source, index for index; the reordering into the
// list's elements comes only in GefKv03_::Get_U. Without a category the source's values stay as
// they are. Older data rely on this until they are converted, and kindEntfernt has to reset the
// values for the same reason.
void GefKv03a_::Get_U(int)
{
    if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv11_Ptr)) {
        for (int k = 0; k < 5; ++k) {
            stb[k] = c->betrag[k];
            abweichend[k] = c->abweichend[k];
            kb[k] = c->korrigiert[k];
            verteilung[k] = c->verteilung[k];
        }
        gefkv3a_Sparerpauschbetrag = c->Sparerpauschbetrag;
        gefkv3a_Erlaeuterung = c->Erlaeuterung;
    }
    if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv12_Ptr)) {
        for (int k = 0; k < 7; ++k)
            keinStabzug[k] = c->betrag[k];
        for (int t = 0; t < 3; ++t)
            veraeusserung[t] = c->Veraeusserung[t];
    }
    if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv13_Ptr))
        for (int k = 0; k < 3; ++k)
            tarif[k] = c->betrag[k];
    if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv14_Ptr)) {
        for (int k = 0; k < 9; ++k)
            steuer[k] = c->betrag[k];
        gefkv3a_ZIV = c->ZIV;
    }
}

// Resets what Get_U once copied from the category being removed. Get_U skips a missing category,
// so without this the old amounts would go on counting in the list. The category is recognised by
// its pointer, so the link must still be set at the time of the call. The Familienstiftung values
// are the source's own and stay.
void GefKv03a_::kindEntfernt(DatenBase* kind)
{
    if (!kind)
        return;
    if (kind == GefKv11_Ptr) {
        for (int k = 0; k < 5; ++k) {
            stb[k] = kb[k] = verteilung[k] = EuroType();
            abweichend[k] = false;
        }
        gefkv3a_Sparerpauschbetrag = EuroType();
        gefkv3a_Erlaeuterung.clear();
    } else if (kind == GefKv12_Ptr) {
        for (EuroType& e : keinStabzug)
            e = EuroType();
        for (QString& t : veraeusserung)
            t.clear();
    } else if (kind == GefKv13_Ptr) {
        for (EuroType& e : tarif)
            e = EuroType();
    } else if (kind == GefKv14_Ptr) {
        for (EuroType& e : steuer)
            e = EuroType();
        gefkv3a_ZIV = EuroType();
    }
}

void GefKv03a_::ClearAll(int mode)
{
    for (int k = 11; k <= 14; ++k)
        if (DatenBase* c = kategorie(k))
            c->ClearAll(mode);
    DatenBase::ClearAll(mode);
}

bool GefKv03a_::IstGleich(DatenBase* other) { return isEqualVar(other); }

void GefKv03a_::copy(DatenBase* target, DatenBase* source)
{
    if (!dynamic_cast<GefKv03a_*>(target) || !dynamic_cast<GefKv03a_*>(source) || target == source)
        return;
    // Every declared value, the links as pointer values. The class name
    // stays the target's: a view copied into its source, or a source into
    // its view, keeps what it is.
    const QString klasse = target->className();
    DatenBase::copy(target, source);
    target->setClassName(klasse);
}

rsWhisperList GefKv03a_::getWhisperList(const QString& varName)
{
    if (varName == QLatin1String("gefkv3a_Finanzamt"))
        return Finanzamtliste(0).getFinanzamtListeAsWhisperList(16, 0);
    return rsWhisperList();
}

QString GefKv03a_::getLbText()
{
    const DatenBase* d = this;
    // A view shows its parent's number, so that both carry the same label; a view without a parent
    // falls back to its own.
    if (ViewNo() != 0 && GetParentPtr(0))
        d = GetParentPtr(0);
    return QStringLiteral("LB(%1)").arg(d->getUniqueLb());
}

// Moves one category's plain amounts into distribution tables. The category must be 11 to 14,
// since it indexes the paths after 11 is taken off, and a must hold n values. f and b belong
// together: if f is given, b is read as well, so only the certificate category passes them and the
// others pass null for both.
void GefKv03a_::uebernehmeAbschnitt(int kategorie, const EuroType* a, int n, const bool* f, const EuroType* b)
{
    static const char* const kPfade[4] = {"GefKv11_\\Gef0493_[%1](%2)", "GefKv12_\\Gef0491_[%1](%2)",
                                          "GefKv13_\\Gef0492_[%1](%2)", "GefKv14_\\Gef0490_[%1](%2)"};
    const char* pfad = kPfade[kategorie - 11];
    for (int k = 0; k < n; ++k) {
        // A zero amount needs no table unless it is flagged as deviating: 0 with the flag and a
        // correction of 50 is carried over, while 0 without the flag is dropped whatever b holds.
        if (a[k].isZero() && !(f && f[k]))
            continue;
        // The path takes the index from 0 and the variant from 1: category 12 with k = 1 gives
        // GefKv12_\Gef0491_[1](2).
        auto* t = dynamic_cast<GefVerteilungstabelle*>(
            GetDB(QString::fromLatin1(pfad).arg(k).arg(k + 1), true, true, false, false));
        if (!t)
            continue;
        // The category made for the table knows its variant at once.
        Set_U();
        // Needs the source's vari to be set already: with 200, k = 0 gives 201 and variant 1, k =
        // 8 gives 209 and variant 9.
        t->vari = vari + 1 + k;
        t->SetVariante(quint16(k + 1));
        t->setProperty("DialogIsManuell", 1);
        t->setEditingStatus(3, 0);
        t->Verteilungsbetrag = a[k];
        if (f) {
            t->Abweichend = f[k];
            t->VerteilungsbetragAbweichend = b[k];
        }
        // Amount, flag and correction are set before these calls, so that the table's Rechnung
        // runs with the values carried over.
        t->calcIDundIndex(0);
        t->requestTableEntrys(0);
        t->Rechnung();
    }
}

// Brings older data up to date in two steps. Below 57337 only the number is set; below 57083 the
// amounts also move from the source into tables. Newer data pass through unchanged.
void GefKv03a_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    if (ar.IstDatenVersionAelter(57337))
        vari = BEREICH_KV;
    if (!ar.IstDatenVersionAelter(57083))
        return;
    vari = BEREICH_KV;
    // The amounts as the older data hold them; the category's Get_U
    // overwrites them afterwards.
    EuroType a11[5], b11[5], a12[7], a13[3], a14[9];
    bool f11[5];
    for (int k = 0; k < 5; ++k) {
        a11[k] = stb[k];
        f11[k] = abweichend[k];
        b11[k] = kb[k];
    }
    for (int k = 0; k < 7; ++k)
        a12[k] = keinStabzug[k];
    for (int k = 0; k < 3; ++k)
        a13[k] = tarif[k];
    for (int k = 0; k < 9; ++k)
        a14[k] = steuer[k];
    const QString erlaeuterung = gefkv3a_Erlaeuterung;
    const QString verkaeufer[3] = {veraeusserung[0], veraeusserung[1], veraeusserung[2]};

    uebernehmeAbschnitt(11, a11, 5, f11, b11);
    // Comes after the section, which may just have brought the category into being. Without a
    // category the text stays in the source, where Get_U leaves it alone.
    if (!erlaeuterung.isEmpty())
        if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv11_Ptr))
            c->Erlaeuterung = erlaeuterung;
    uebernehmeAbschnitt(12, a12, 7, nullptr, nullptr);
    // The selling partner's texts go with the category whenever it exists:
    // the source takes its texts from the category from now on.
    if (auto* c = dynamic_cast<GefKvKategorie*>(GefKv12_Ptr))
        for (int t = 0; t < 3; ++t)
            if (!verkaeufer[t].isEmpty())
                c->Veraeusserung[t] = verkaeufer[t];
    uebernehmeAbschnitt(13, a13, 3, nullptr, nullptr);
    uebernehmeAbschnitt(14, a14, 9, nullptr, nullptr);
    // Also reaches categories for which no amount was carried over, since the call inside
    // uebernehmeAbschnitt runs only when a table is filled.
    Set_U();
}

// ===== the view ==============================================================

GefKv03a6_::GefKv03a6_(int a, int b, int c, int d) : GefKv03a_(a, b, c, d)
{
    // The base constructor has already set the source's class name, which is replaced here.
    // Virtual calls made during that constructor cannot reach overrides of the view, so init()
    // runs once more at this level.
    setClassName(QStringLiteral("GefKv03a6_"));
    init();
}

// Releasing is left to the destructor of GefKv03a_, which runs next and tests for a dialog.
GefKv03a6_::~GefKv03a6_() = default;

// The root's conversion of a loaded case of an older data version: the
// tax-office data of older files, the settings taken from the general data,
// the partners who left in the previous year, the repair of percentage
// shares after an exit, and the takeover of the per-partner values that
// older data kept in intermediate objects into the per-partner tables.

#include "gefbaum.h"

#include "anteildaten.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0009.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0046.h"
#include "gefbeteiligtenwerte.h"
#include "gefladepruefung.h"
#include "gefsatzliste.h"
#include "geftabelle.h"
#include "kindaufbau.h"

#include "archive.h"
#include "finanzamtsdaten.h"
#include "global.h"
#include "logging.h"
#include "lookup.h"
#include "mainwin.h"
#include "msg.h"
#include "steuer.h"
#include "store.h"
#include "tabliste.h"
#include "vartexte.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace {

constexpr unsigned long kVersionFinanzamt = 57086;
constexpr unsigned long kVersionAnteileLF = 57338;
constexpr unsigned long kVersionTabellen = 57340;

/// The slot of the link variable `link` of `o`, or null.
DatenBase** verknuepfung(DatenBase* o, const QString& link)
{
    if (!o)
        return nullptr;
    Variable* v = o->getVar(link);
    if (!v || v->value().typeCode() != DatenTyp::Link)
        return nullptr;
    return v->value().linkSlot();
}

/// The object held in the link variable `link` of `o`, or null.
DatenBase* verknuepft(DatenBase* o, const QString& link)
{
    DatenBase** slot = verknuepfung(o, link);
    return slot ? *slot : nullptr;
}

/// The class that a link named "Klasse_Ptr" or "Klasse_Ptr[i]" holds.
QString klasseDerVerknuepfung(const QString& link)
{
    const int p = link.indexOf(QLatin1String("Ptr"));
    return p > 0 ? link.left(p) : link;
}

// ---- old objects ------------------------------------------------------------
// An old object is either a child object in its link (its class still
// exists) or, when its class has gone, the stored data that the load kept
// beside its owner under the link's name.

/// Whether the owner's stored data held an object at `link`: as a child
/// object or as old data kept for the conversion.
bool altesObjektDa(DatenBase* eigner, const QString& link)
{
    if (!eigner)
        return false;
    if (verknuepft(eigner, link))
        return true;
    Varlist* alt = eigner->GetDUEList(42);
    return alt && alt->hasDueLink(link);
}

/// The old object at `link` of the holder at `halter` of `eigner`.
bool altesObjektDa(DatenBase* eigner, const QString& halter, const QString& link)
{
    if (!eigner)
        return false;
    if (DatenBase* h = verknuepft(eigner, halter))
        return altesObjektDa(h, link);
    Varlist* alt = eigner->GetDUEList(42);
    if (!alt || !alt->hasDueLink(halter))
        return false;
    Varlist* daten = alt->dueSubList(klasseDerVerknuepfung(halter));
    return daten && daten->hasDueLink(link);
}

/// The old object at `link` goes: the child object is deleted and its link
/// emptied, the kept old data give the link up.
void loescheAltesObjekt(DatenBase* eigner, const QString& link)
{
    if (!eigner)
        return;
    if (DatenBase** slot = verknuepfung(eigner, link)) {
        if (*slot) {
            eigner->KillAppendingDialog(slot);
            *slot = nullptr;
        }
    }
    if (Varlist* alt = eigner->GetDUEList(42))
        alt->removeDueLink(link);
}

int variVon(DatenBase* o)
{
    if (!o)
        return 0;
    if (auto* g = dynamic_cast<Gef0040_*>(o))
        return g->vari;
    if (auto* t = dynamic_cast<GefTabellenRahmen*>(o))
        return t->vari;
    Variable* v = o->getVar(QStringLiteral("vari"));
    return v ? v->value().toInt() : 0;
}

// ---- the takeover's blocks ----------------------------------------------------

/// The objects of one profit form (or of the rental-income form) that the
/// blocks name.
enum class Traeger { Form, Teileinkuenfte, Veraeusserung, VeraeusserungTeileinkuenfte };

enum class Uebertragung { Keine, Kosten, Zeilen, Spalten, Fest };

struct Spaltenkopie {
    const char* name;
    std::vector<int> indizes;
    std::vector<int> spalten;
};

/// One block: the old object (its owner, optionally a holder of the owner,
/// and its link), the new table and its builder, the transfer, the object
/// recalculated, whether the old object goes afterwards and whether the
/// new table computes after the transfer.
struct Block {
    Traeger altEigner;
    const char* halter; // null: the old object hangs on its owner directly
    const char* alt;
    const char* tabelle; // null: nothing is taken over
    Traeger baut;
    Uebertragung art;
    int kostenIndex;
    const char* zeilenName;
    int bis;
    int liste; // column list 1..8 of a row copy
    std::vector<Spaltenkopie> spalten;
    Traeger neuberechnet;
    bool loeschen;
    bool rechnung;
};

const char* const kFrei = "hier_nicht_Verwendet";

/// The column list of a row copy: name j receives index j of the partner
/// variable. List 1 takes the § 34a places into the FE 4 record: the
/// withdrawals for inheritance tax at place 9, just before the reason of
/// the subsequent taxation at place 10, as the record keeps them side by
/// side; place 11 is read by no list. The remuneration at place 2 names a
/// column the record does not have.
QStringList spaltenliste(int liste, int variante)
{
    auto frei = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QLatin1String(kFrei);
        return l;
    };
    switch (liste) {
    case 1:
        return QStringList{QStringLiteral("gef137a_GewinneP4"), QStringLiteral("gef137a_GewinneVeraeusserung"),
                           QStringLiteral("gef137a_Leistungsverguetung")}
               + (variante == 600 ? QStringList{QStringLiteral("gef137a_EntnahmenAusGesamthandbilanz"),
                                                QStringLiteral("gef137a_EinlagenInGesamthandbilanz")}
                                  : frei(2))
               + frei(4) + QStringList{QStringLiteral("gef137a_EntnahmenErbschaftssteuer")} + frei(1);
    case 2:
        return {QStringLiteral("gef137a_SchuldzinsenAlsBetriebsausgaben"),
                QStringLiteral("gef137a_SchuldzinsenMitunternehmer"),
                QStringLiteral("gef137a_SchuldzinsenFinanzierung"),
                QStringLiteral("gef137a_SchuldzinsenSonderbetriebsausgaben"),
                QStringLiteral("gef137a_SchuldzinsenGewaehrteDarlehen"),
                QStringLiteral("gef137a_SchuldzinsenFinanzierungAnschaffungskosten")};
    case 3:
        return {QStringLiteral("gef137a_UeberEntnahmenAmEndeVorjahr"),
                QStringLiteral("gef137a_UnterEntnahmenAmEndeVorjahr"),
                QStringLiteral("gef137a_VerbleibendeVerlusteBeteiligter"),
                QStringLiteral("gef137a_GewinnanteileGesamthandvermoegen"),
                QStringLiteral("gef137a_GewinnanteileSonderbetriebsvermoegen"),
                QStringLiteral("gef137a_KorrekturbetragEntnahmenEinlagen"),
                QStringLiteral("gef137a_UeberEntnahmenDesUebertragenden"),
                QStringLiteral("gef137a_UnterEntnahmenDesUebertragenden"),
                QStringLiteral("gef137a_ZuVerrechnendeVerluste")};
    case 4:
        return frei(4) + QStringList{QStringLiteral("gef137a_NAVerlusteGewinnermittlung"),
                                     QStringLiteral("gef137a_NAVerlusteSondergewinnermittlung")};
    case 5:
        return frei(3) + QStringList{QStringLiteral("gef117a_EntnahmenGesamthandbilanz"),
                                     QStringLiteral("gef117a_EinlagenGesamthandbilanz"),
                                     QStringLiteral("gef117a_ZugangNegativErgaenzungsbilanz"),
                                     QStringLiteral("gef117a_ZugangPositivErgaenzungsbilanz"),
                                     QStringLiteral("gef117a_EntnahmenSonderbilanz"),
                                     QStringLiteral("gef117a_EinlagenSonderbilanz")}
               + frei(2);
    case 6:
        return frei(2) + QStringList{QStringLiteral("gef117a_SteuerfreieEinnahmen"),
                                     QStringLiteral("gef117a_NABetriebsausgaben")}
               + frei(6);
    case 7:
        return frei(2) + QStringList{QStringLiteral("gef127a_NachtraeglicheEinlage"),
                                     QStringLiteral("gef127a_WegfallProzent"),
                                     QStringLiteral("gef127a_AnzahlTageLfdWJ"),
                                     QStringLiteral("gef127a_VerlustP15a")}
               + frei(2) + QStringList{QStringLiteral("gef127a_WegfallBetrag")} + frei(1);
    case 8:
        return frei(1) + QStringList{QStringLiteral("gef127a_WegfallProzentP15b"),
                                     QStringLiteral("gef127a_WegfallBetragP15b"),
                                     QStringLiteral("gef127a_AnzahlTageLfdWJ_P15b"),
                                     QStringLiteral("gef127a_VerlustP15b")}
               + frei(5);
    default:
        return {};
    }
}

Block kosten(const char* alt, const char* tabelle, int index)
{
    return {Traeger::Form, nullptr, alt, tabelle, Traeger::Form, Uebertragung::Kosten, index, nullptr, 0, 0, {},
            Traeger::Form, true, true};
}

Block zeilen(const char* halter, const char* alt, const char* tabelle, const char* name, int bis, int liste)
{
    return {Traeger::Form, halter, alt, tabelle, Traeger::Form, Uebertragung::Zeilen, 0, name, bis, liste, {},
            Traeger::Form, false, false};
}

Block fest(Traeger eigner, const char* alt, const char* tabelle, Traeger neuberechnet)
{
    return {eigner, nullptr, alt, tabelle, eigner, Uebertragung::Fest, 0, nullptr, 0, 0, {}, neuberechnet, true, true};
}

Block spalten(Traeger eigner, const char* alt, const char* tabelle, std::vector<Spaltenkopie> kopien)
{
    return {eigner, nullptr, alt, tabelle, eigner, Uebertragung::Spalten, 0, nullptr, 0, 0, std::move(kopien),
            eigner, true, false};
}

Spaltenkopie teileinkuenfte(std::vector<int> indizes)
{
    return {"gef4a_AnteilHEVP8b", std::move(indizes), {2, 3, 4, 5}};
}

/// The blocks of a profit form, in their order. Blocks 19 and 20 pass the
/// variant of the new deviating table as the key, as the other blocks with
/// fixed amounts do: the variant of the sale-gains node names no key.
const std::vector<Block>& gewinnBloecke()
{
    static const std::vector<Block> b = {
        kosten("Gef0022_Ptr[0]", "Gef0122_", 0),
        kosten("Gef0022_Ptr[1]", "Gef0123_", 1),
        kosten("Gef0024_Ptr[0]", "Gef0124_", 2),
        kosten("Gef0024_Ptr[1]", "Gef0125_", 3),
        zeilen("Gef0048_Ptr", "Gef0029_Ptr", "Gef0137_", "gef4a_FEVM4", 10, 1),
        zeilen("Gef0017_Ptr", "Gef0018_Ptr[0]", "Gef0137_", "gef4a_FE51", 5, 2),
        zeilen("Gef0017_Ptr", "Gef0018_Ptr[1]", "Gef0137_", "gef4a_FE52", 8, 3),
        zeilen("Gef0017_Ptr", "Gef0018_Ptr[2]", "Gef0137_", "gef4a_FE53", 5, 4),
        zeilen("Gef0048_Ptr", "Gef0029_Ptr", "Gef0117_", "gef4a_FEVM4", 10, 5),
        zeilen("Gef0027_Ptr", "Gef0028_Ptr[0]", "Gef0117_", "gef4a_FEVM1", 9, 6),
        zeilen("Gef0027_Ptr", "Gef0028_Ptr[1]", "Gef0127_", "gef4a_FEVM2", 9, 7),
        zeilen("Gef0027_Ptr", "Gef0028_Ptr[2]", "Gef0127_", "gef4a_FEVM3", 9, 8),
        fest(Traeger::Form, "Gef0090_Ptr", "Gef0190_", Traeger::Form),
        fest(Traeger::Teileinkuenfte, "Gef0090_Ptr[0]", "Gef0191_", Traeger::Teileinkuenfte),
        fest(Traeger::Teileinkuenfte, "Gef0090_Ptr[1]", "Gef0192_", Traeger::Teileinkuenfte),
        spalten(Traeger::Teileinkuenfte, "Gef0024_Ptr[0]", "Gef0134_", {teileinkuenfte({0, 0, 1, 10})}),
        spalten(Traeger::Teileinkuenfte, "Gef0024_Ptr[1]", "Gef0135_", {teileinkuenfte({2, 2, 3, 12})}),
        spalten(Traeger::Veraeusserung, "Gef0022_Ptr", "Gef0152_",
                {{"gef4a_Werbungskosten", {4, 5}, {2, 3}}, {"gef4a_ZeitpunktVerkaufAnteil", {0, 1}, {4, 5}}}),
        fest(Traeger::VeraeusserungTeileinkuenfte, "Gef0090_Ptr[0]", "Gef0193_", Traeger::Form),
        fest(Traeger::VeraeusserungTeileinkuenfte, "Gef0090_Ptr[1]", "Gef0194_", Traeger::Form),
        spalten(Traeger::VeraeusserungTeileinkuenfte, "Gef0024_Ptr[0]", "Gef0144_", {teileinkuenfte({6, 6, 7, 16})}),
        spalten(Traeger::VeraeusserungTeileinkuenfte, "Gef0024_Ptr[1]", "Gef0145_", {teileinkuenfte({8, 8, 9, 18})}),
    };
    return b;
}

/// The blocks of the rental-income form, in their order: its first table
/// of costs is given up without a successor, and its three other tables
/// take the indexes 3, 1 and 2 over without computing afterwards.
const std::vector<Block>& vermietungBloecke()
{
    static const std::vector<Block> b = [] {
        Block r1 = kosten("Gef0022_Ptr[0]", nullptr, 0);
        r1.art = Uebertragung::Keine;
        std::vector<Block> l = {r1, kosten("Gef0022_Ptr[1]", "Gef0123_", 3), kosten("Gef0022_Ptr[2]", "Gef0124_", 1),
                                kosten("Gef0022_Ptr[3]", "Gef0125_", 2)};
        for (std::size_t i = 1; i < l.size(); ++i)
            l[i].rechnung = false;
        l.push_back(zeilen("Gef0027_Ptr", "Gef0028_Ptr[0]", "Gef0117_", "gef4a_FEVM1", 9, 6));
        l.push_back(zeilen("Gef0027_Ptr", "Gef0028_Ptr[1]", "Gef0127_", "gef4a_FEVM2", 9, 7));
        l.push_back(zeilen("Gef0027_Ptr", "Gef0028_Ptr[2]", "Gef0127_", "gef4a_FEVM3", 9, 8));
        l.push_back(fest(Traeger::Form, "Gef0090_Ptr", "Gef0190_", Traeger::Form));
        return l;
    }();
    return b;
}

/// The takeover for one form: `form` is the profit form (or the rental-
/// income form) whose kind suffix the partner variables carry.
class Uebernahme {
public:
    Uebernahme(Gef0004_& liste, DatenBase* form) : m_liste(liste), m_form(form), m_variante(variVon(form))
    {
        m_traeger[0] = form;
        auto* g = dynamic_cast<Gef0040_*>(form);
        m_traeger[1] = g ? g->Gef0046_Ptr : nullptr;
        auto* e43 = g ? dynamic_cast<Gef0043_*>(g->Gef0043_Ptr) : nullptr;
        auto* e44 = e43 ? dynamic_cast<Gef0044_*>(e43->Gef0044_Ptr) : nullptr;
        m_traeger[2] = e44;
        m_traeger[3] = e44 ? e44->Gef0046_Ptr : nullptr;
    }

    void fuehreAus(const Block& b)
    {
        DatenBase* eigner = traeger(b.altEigner);
        const bool da = b.halter ? altesObjektDa(eigner, QLatin1String(b.halter), QLatin1String(b.alt))
                                 : altesObjektDa(eigner, QLatin1String(b.alt));
        if (!da)
            return;
        if (b.tabelle)
            uebernimm(b);
        if (b.loeschen)
            loescheAltesObjekt(eigner, QLatin1String(b.alt));
    }

private:
    Gef0004_& m_liste;
    DatenBase* m_form;
    int m_variante;
    DatenBase* m_traeger[4];

    DatenBase* traeger(Traeger t) const { return m_traeger[int(t)]; }

    void uebernimm(const Block& b)
    {
        DatenBase* baut = traeger(b.baut);
        const QString klasse = QLatin1String(b.tabelle);
        DatenBase* gebaut = baut->GetDB(klasse, true, true, false, false);
        DatenBase* tabelle = verknuepft(baut, klasse + QStringLiteral("Ptr"));
        if (!tabelle)
            tabelle = gebaut;
        if (!tabelle)
            return;
        if (DatenBase* r = traeger(b.neuberechnet))
            r->Set_U();
        // A table whose variant the recalculated form does not hand out
        // gets it from the form that holds it.
        if (variVon(tabelle) == 0 && baut != traeger(b.neuberechnet))
            baut->Set_U();
        tabelle->initAfterOpen();
        auto* rahmen = dynamic_cast<GefTabellenRahmen*>(tabelle);
        TabListe* zeilen = rahmen ? &rahmen->tabelle() : nullptr;
        switch (b.art) {
        case Uebertragung::Kosten:
            m_liste.uebertrageWerbungskosten(zeilen, QStringLiteral("gef4a_Werbungskosten"), m_variante, b.kostenIndex);
            break;
        case Uebertragung::Zeilen:
            m_liste.uebertrageFEWerte(tabelle, spaltenliste(b.liste, m_variante), QLatin1String(b.zeilenName),
                                      m_variante, 0, b.bis);
            break;
        case Uebertragung::Spalten:
            for (const Spaltenkopie& k : b.spalten)
                m_liste.uebertrageBeteiligteInSpalten(zeilen, QLatin1String(k.name), m_variante,
                                                      QList<int>(k.indizes.begin(), k.indizes.end()),
                                                      QList<int>(k.spalten.begin(), k.spalten.end()),
                                                      int(k.indizes.size()));
            break;
        case Uebertragung::Fest:
            m_liste.setzeFesteBetraege(zeilen, variVon(tabelle), m_variante);
            break;
        case Uebertragung::Keine:
            break;
        }
        if (b.rechnung)
            tabelle->Rechnung();
        if (b.art == Uebertragung::Zeilen)
            tabelle->afterSubListBoxDlgDB();
        else if (rahmen)
            rahmen->requestTableEntrys(1);
        tabelle->setEditingStatus(5, 0);
    }
};

/// The partners' splits by hand of older data, kept across the load's full
/// update for the takeover. The update drops an amount by hand whose item
/// no form publishes while the distribution runs; the sale gains publish
/// theirs from the sale-gains form's copies of its node's figures, which
/// the same update works out only after the distribution. A split that the
/// file holds for a sale-gain item would then be gone before the takeover
/// reads it, although the item is there once the update is through.
class GemerkteAufteilungen {
public:
    GemerkteAufteilungen() = default;
    explicit GemerkteAufteilungen(const Gef0004_& liste)
    {
        // The items of the keys whose splits the takeover fixes: current
        // profit, partial incomes and § 8b income, and the two of the sale
        // gains, of each profit kind; the rental surplus.
        QSet<quint32> codes;
        for (int art : {0, 10, 20})
            for (int k = 1; k <= 5; ++k)
                codes.insert(quint32(Gef_::getEinkunftsKennziffer(art + k)));
        codes.insert(quint32(Gef_::getEinkunftsKennziffer(31)));
        const int n = liste.anzahlPositionen();
        m_aufteilungen.reserve(n);
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = liste.beteiligter(i);
            if (!b)
                continue;
            QVector<Einkunft> hand;
            for (const Einkunft* e : qAsConst(*b->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND).liste()))
                if (e && codes.contains(e->id))
                    hand.append(*e);
            if (!hand.isEmpty())
                m_aufteilungen.insert(b, hand);
        }
    }

    /// Gives each partner back the amounts by hand that the update dropped,
    /// where their item is published now; a split of an item that is gone
    /// stays dropped.
    void gibZurueck(const Gef0004_& liste, const QVector<Einkunft*>* posten) const
    {
        if (m_aufteilungen.isEmpty() || !posten)
            return;
        QSet<quint32> veroeffentlicht;
        veroeffentlicht.reserve(posten->size());
        for (const Einkunft* e : *posten) {
            if (!e)
                break;
            veroeffentlicht.insert(e->id);
        }
        const int n = liste.anzahlPositionen();
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = liste.beteiligter(i);
            auto gemerkt = m_aufteilungen.constFind(b);
            if (!b || gemerkt == m_aufteilungen.constEnd())
                continue;
            CEinkunftDynList& hand = b->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND);
            for (const Einkunft& e : *gemerkt) {
                EuroType betrag;
                if (veroeffentlicht.contains(e.id) && b->getBetragZuSchluessel(e.id, betrag) != 1)
                    hand.fuegeHinzu(e);
            }
        }
    }

private:
    QHash<const Gef0004a_*, QVector<Einkunft>> m_aufteilungen;
};

// ---- what the takeover leaves behind ---------------------------------------------
// The § 34a form of older data (Gef0048_) goes with the takeover, and with
// it its own amounts, for which the current data keep no place; its table
// per partner (Gef0029_) hands on to the FE 4 and capital-account records
// only the indexes whose names the two column lists give a record column.
// What neither takes is named to the user before it goes.

/// An amount as the fields show it: decimal comma, no thousands separators.
QString betragText(const EuroType& e) { return e.toString().replace(QLatin1Char('.'), QLatin1Char(',')); }

/// The index of the partner array gef4a_FEVM4 that holds the reason of the
/// subsequent taxation (the table's column mirrored by its reason field).
constexpr int kFevm4Grund = 10;

/// Whether index `j` of gef4a_FEVM4 reaches a record column: the name at
/// `j` of the column list `liste` is one of the record family's columns.
bool erreichtSpalte(int liste, int variante, const SatzlistenArt& art, int j)
{
    const QStringList namen = spaltenliste(liste, variante);
    if (j >= namen.size())
        return false;
    for (int i = 0; i < art.anzahlSpalten; ++i)
        if (namen.at(j) == QLatin1String(art.spalten[i].name))
            return true;
    return false;
}

/// The name of the income kind of a profit form.
QString gewinnart(int variante)
{
    switch (variante) {
    case 400: return QStringLiteral("Gewerbebetrieb");
    case 500: return QStringLiteral("Selbständige Arbeit");
    case 600: return QStringLiteral("Land- und Forstwirtschaft");
    default: return QString();
    }
}

/// Lines of the notice for what the profit form `g` loses with its § 34a
/// form: the form's own entries, and the partners' values of its table
/// that no record column takes.
void sammleVerworfenes34a(const Gef0004_& liste, Gef0040_& g, QStringList& zeilen)
{
    DatenBase* e48 = verknuepft(&g, QStringLiteral("Gef0048_Ptr"));
    if (!e48)
        return;
    const QString art = gewinnart(g.vari);
    const QString klasse48 = QStringLiteral("Gef0048_");
    // The entries of the form: its amounts and the reason chosen in its
    // dialog (its variant and the mark it computes have no control).
    for (Variable* v : e48->getVars()) {
        const DatenTyp& w = v->value();
        const bool betrag = w.typeCode() == DatenTyp::Euro && !w.toEuro().isZero();
        const bool zahl = w.typeCode() == DatenTyp::Int && v->ControlId() != 0 && w.toInt() != 0;
        if (betrag || zahl)
            zeilen << QStringLiteral("%1, %2: %3")
                          .arg(art, VariablenTexte::label(klasse48, v->name()),
                               betrag ? betragText(w.toEuro()) : QString::number(w.toInt()));
    }
    if (!verknuepft(e48, QStringLiteral("Gef0029_Ptr")))
        return;
    QVector<int> ohneNachfolger;
    for (int j = 0; j < GefBeteiligtenwerte::MAX_SPALTEN; ++j)
        if (!erreichtSpalte(1, g.vari, Gef0137a_::ART, j) && !erreichtSpalte(5, g.vari, Gef0117a_::ART, j))
            ohneNachfolger.append(j);
    const QString klasse29 = QStringLiteral("Gef0029_");
    const QString name = QStringLiteral("gef4a_FEVM4") + Gef0004_::artSuffix(g.vari) + QStringLiteral("[%1]");
    const int n = liste.anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = liste.beteiligter(i);
        if (!b)
            continue;
        for (int j : qAsConst(ohneNachfolger)) {
            Variable* v = b->getVar(name.arg(j));
            const EuroType wert = v ? v->value().toEuro() : EuroType();
            if (wert.isZero())
                continue;
            // The table's fields as its dialog names them: "Betrag 1" to
            // "Betrag 12", the place of the reason by the reason's field.
            const QString spalte = j == kFevm4Grund
                                       ? VariablenTexte::label(klasse29, QStringLiteral("gef29_GrundNachversteuerung"))
                                       : QStringLiteral("Betrag %1").arg(j + 1);
            zeilen << QStringLiteral("%1, %2, %3: %4")
                          .arg(art, rsHtmlEscape(b->gef4a_Vorname + QLatin1Char(' ') + b->gef4a_Name), spalte,
                               j == kFevm4Grund ? QString::number(qint64(wert.Get(8))) : betragText(wert));
        }
    }
}

/// The intermediate objects of older data go once their values are taken
/// over: the holders of a form, whether or not anything was taken over.
void loescheHalter(DatenBase* form, std::initializer_list<const char*> halter)
{
    for (const char* h : halter)
        if (altesObjektDa(form, QLatin1String(h)))
            loescheAltesObjekt(form, QLatin1String(h));
}

} // namespace

// ---- loading -----------------------------------------------------------------

void Gef_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    GlobalInst* global = GetGlobal();
    // 1. The tax-office data of older files move into the tax-office object.
    if (IstDatenVersionAelter(kVersionFinanzamt)) {
        Varlist* alt = GetDUEList(42);
        Varlist* ad30 = alt ? alt->dueSubList(QStringLiteral("Ad0030_")) : nullptr;
        if (ad30) {
            if (auto* ad31 = dynamic_cast<Ad0031_*>(holeOderErzeuge(this, &Ad0031_Ptr, QStringLiteral("Ad0031_")))) {
                DatenTyp land(ad31->ad31_Bundesland);
                ad30->fill(land, QStringLiteral("ad30_Bundesland"));
                DatenTyp nummer(ad31->ad31_FANr);
                ad30->fill(nummer, QStringLiteral("ad30_FANr"));
                DatenTyp name(ad31->ad31_Finanzamt);
                ad30->fill(name, QStringLiteral("ad30_FA"));
                DatenTyp steuernummer(ad31->ad31_Steuernummer);
                ad30->fill(steuernummer, QStringLiteral("ad30_Steuernummer"));
                ad31->postEditDB(QStringLiteral("ad31_Finanzamt.Beide"), 0);
            }
        }
    }
    const bool aktiv = global->isModiActive(8);
    auto* allg = dynamic_cast<Gef0001_*>(Gef0001_Ptr);
    // 2. The partnership-wide settings of the general data.
    if (aktiv && allg) {
        if (allg->gef1_Gesellschaftsform == Gef0001_::EINZELUNTERNEHMEN) {
            global->SetWelcherFreibetrag(3);
            if (Gef0004_Ptr)
                KillAppendingDialog(&Gef0004_Ptr);
            Gef0004_Ptr = nullptr;
        } else {
            global->SetWelcherFreibetrag(2);
        }
        GewinnermittlungsZeitraum = allg->gef1_GewinnermittlungsZeitraum;
        const zDate jahresEnde = DateHelper::fromDMYtoDate(31, 12, global->getSteuerjahr_4(0));
        EndeGewinnermittlungszeitraumLF = allg->gef1_endeGewinnermittlungszeitraumLF == jahresEnde
                                              ? zDate()
                                              : allg->gef1_endeGewinnermittlungszeitraumLF;
    }
    // 3. No shares per period without partners; the notice of faulty shares.
    auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr);
    if (aktiv) {
        if ((!liste || (liste->Gef0004a_Arr && liste->Gef0004a_Arr->count() == 0)) && Gef0060_Ptr) {
            KillAppendingDialog(&Gef0060_Ptr);
            Gef0060_Ptr = nullptr;
        }
        if (liste && liste->anzFehlerhafteAnteile > 0 && !rs_isAnyTest())
            Hinweis(rsCommonApplication::commonMainWidget(),
                    QStringLiteral("<br>Es wurde ein Fehler bei den Anteilen der Beteiligten festgestellt,"
                                   "<br>deshalb wurden die Anteile neu verteilt.<br>Bitte überprüfen und "
                                   "korrigieren Sie gegebenenfalls die erzeugte Aufteilung."),
                    QStringLiteral("Hinweis"));
    }
    // 4. The rental module's object under the rental income has no variant.
    if (DatenBase* vv = verknuepft(verknuepft(Gef0019_Ptr, QStringLiteral("Gef0020_Ptr")), QStringLiteral("Vv0001_Ptr")))
        vv->SetVariante(0);
    // 5. The federal state of the general data; a selection of 8 is looked
    // up by the postcode first.
    if (aktiv && allg) {
        if (allg->gef1_Bundesland == 8) {
            QString ort, land;
            allg->gef1_Bundesland = GetOrtUndLandFromPostleitzahl(allg->gef1_Plz, ort, land);
        }
        if (allg->gef1_Bundesland != 17)
            global->SetBundesland(MapBundeslandSelectionToBundeslandType(allg->gef1_Bundesland));
    }
    // 6. The first six result tables lose their stored mark.
    if (auto* ergebnisse = dynamic_cast<Gef0009b_*>(Gef0009b_Ptr))
        for (int i = 0; i < 6; ++i)
            if (DatenBase* t = ergebnisse->Gef0009_Ptr[i])
                t->clearFlag(0x4000000);
    // 7. The stored case against its partners, before anything brings the
    // tables in step: the running numbers and the variants of the places in
    // every file; the rows and records in a file of this data version (the
    // conversions of older data lay their tables afterwards, and a takeover
    // of the previous year drops the partners who left).
    m_ladepruefung = std::make_shared<GefLadepruefung>(
        *this, !IstDatenVersionAelter(CaseStore::datenVersion()) && ar.GetDatenVorjahr() == 0);
}

bool Gef_::ladeOhneAbgleich() const { return m_ladepruefung && m_ladepruefung->unveraendert(); }

int Gef_::UpdateAfterLoading(unsigned long)
{
    auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr);
    ArrayDlist_U* arr = liste ? liste->Gef0004a_Arr : nullptr;
    if (arr) {
        // 1. Partners who left before this year (a previous-year takeover).
        for (int i = 0; i < arr->Dim();) {
            auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i));
            if (b && b->ausgeschiedenImVorjahr == 1)
                arr->Del(b, 1);
            else
                ++i;
        }
        arr->Reset(true);
        // 2. The change dates counted once for the partners who stay: the
        // counts made while loading included those who have just gone, and
        // a second count would keep a date from being given back.
        liste->baueZeitpunktNutzungAuf();
        // 3. Percentage shares after an exit.
        repariereProzentanteile(*liste);
    }
    // 4. The profit forms build the sub-objects their partners' values need.
    for (DatenBase* f : Gef0040_Ptr)
        if (auto* g = dynamic_cast<Gef0040_*>(f))
            g->createGef0024Childs(0);
    // 5. Older data with a deviating agriculture and forestry year keep no
    // shares per period.
    if (IstDatenVersionAelter(kVersionAnteileLF) && EndeGewinnermittlungszeitraumLF.isValid() && Gef0004_Ptr) {
        Steuer* st = GetSteuerPtr(-1);
        Gef_* w = st ? st->Gef() : nullptr;
        if (w && w->Gef0060_Ptr) {
            w->KillAppendingDialog(&w->Gef0060_Ptr);
            w->Gef0060_Ptr = nullptr;
        }
    }
    // 6. The one full update of the load. The takeover below reads the
    // partners' splits by hand as the file holds them.
    // (An inactive module is recalculated by nothing, its items included.)
    auto uebernahme = [this]() -> Gef0004_* {
        auto* l = dynamic_cast<Gef0004_*>(Gef0004_Ptr);
        return IstDatenVersionAelter(kVersionTabellen) && l && l->Gef0004a_Arr && l->Gef0004a_Arr->count() > 0
                   ? l
                   : nullptr;
    };
    // A file of this data version that the load's checks found in order
    // needs none: nothing below reads the update, and the load's
    // recalculation follows.
    const bool eigenesUpdate = !ladeOhneAbgleich();
    if (GetGlobal()->isModiActive(8) && eigenesUpdate) {
        Gef0004_* vorher = uebernahme();
        const GemerkteAufteilungen aufteilungen = vorher ? GemerkteAufteilungen(*vorher) : GemerkteAufteilungen();
        UpdateAll(0);
        updateAlleEinkuenfte();
        if (Gef0004_* l = uebernahme())
            aufteilungen.gibZurueck(*l, getEinkuenfte());
    }
    // 7. Older per-partner values into the per-partner tables.
    if (Gef0004_* l = uebernahme())
        uebernimmAlteTabellen(*l);
    // 8. What the load's checks mended, or a mended variant that the
    // update contradicts.
    if (m_ladepruefung) {
        m_ladepruefung->schliesseAb();
        m_ladepruefung.reset();
    }
    return 0;
}

void Gef_::repariereProzentanteile(Gef0004_& liste)
{
    Gef0004a_* erster = liste.beteiligter(0);
    if (!erster || erster->BeteiligterAnteil.size() != 1)
        return;
    auto e = erster->BeteiligterAnteil.constFind(GewinnermittlungsZeitraum);
    if (e == erster->BeteiligterAnteil.constEnd() || e->Aufteilungsart != AUFTEILUNG_PROZENT)
        return;
    double summe = 0.0;
    Gef0004a_* letzter = nullptr;
    const int n = liste.anzahlPositionen();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = liste.beteiligter(i);
        if (!b)
            continue;
        summe += b->BeteiligterAnteil[GewinnermittlungsZeitraum].Anteil;
        letzter = b;
    }
    // The bound is meant in decimals: a sum of 0.9991 leaves 0.0009 and is
    // kept, although its binary difference lies a trace above.
    const double fehlt = 1.0 - summe;
    if (!(fehlt - 0.0009 > 1e-12) || !letzter)
        return;
    letzter->BeteiligterAnteil[GewinnermittlungsZeitraum].Anteil += fehlt;
    RS_Message(rsCommonApplication::commonMainWidget(),
               QStringLiteral("Der Austritt eines Beteiligten hat - in Verbindung mit einer Verteilung nach Prozenten "
                              "- dazu geführt, dass die Anteile neu festgelegt werden müssen.")
                   + QStringLiteral(" Um in Summe 100 % zu verteilen, sind dem Beteiligten %1 die weggefallenen "
                                    "Anteile zugerechnet worden.")
                         .arg(rsHtmlEscape(letzter->gef4a_Vorname + QLatin1Char(' ') + letzter->gef4a_Name))
                   + QStringLiteral("\nBitte überprüfen Sie deshalb die Verteilung."),
               QStringLiteral("Hinweis"), BoxStil::Information, -1, false);
}

void Gef_::uebernimmAlteTabellen(Gef0004_& liste)
{
    QStringList verworfen;
    for (DatenBase* f : Gef0040_Ptr) {
        auto* g = dynamic_cast<Gef0040_*>(f);
        if (!g)
            continue;
        Uebernahme u(liste, g);
        for (const Block& b : gewinnBloecke())
            u.fuehreAus(b);
        sammleVerworfenes34a(liste, *g, verworfen);
        loescheHalter(g, {"Gef0048_Ptr", "Gef0017_Ptr", "Gef0027_Ptr"});
    }
    if (!verworfen.isEmpty())
        RS_Message(rsCommonApplication::commonMainWidget(),
                   QStringLiteral("Für die folgenden Angaben der Begünstigung nicht entnommener Gewinne (§ 34a EStG) "
                                  "aus älteren Daten gibt es in den heutigen Formularen keinen Platz; sie wurden "
                                  "nicht übernommen:\n") +
                       verworfen.join(QLatin1Char('\n')) +
                       QStringLiteral("\nBitte prüfen Sie, ob diese Angaben anderweitig zu erfassen sind."),
                   QStringLiteral("Hinweis"), BoxStil::Information, -1, false);
    if (!Gef0019_Ptr)
        return;
    Uebernahme u(liste, Gef0019_Ptr);
    for (const Block& b : vermietungBloecke())
        u.fuehreAus(b);
    loescheHalter(Gef0019_Ptr, {"Gef0027_Ptr"});
}

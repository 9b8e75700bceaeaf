/*
 * Splits one income item among the partners and keeps the result in each partner's own lists,
 * while the object itself holds just the item, the totals and the mode. The calculation first
 * collects the amounts by hand and the shares of the remaining partners, then writes either shares
 * of the whole item or shares of the rest. For a non-zero code it leaves each partner with an
 * entry in one of the three lists, and the comparison with the default state builds on that. The
 * check of a fully manual distribution reads results of the last calculation, so that must run
 * first. A separate function gathers the marker bits of the distributions found below the root.
 */
#include "gef0090.h"

#include "archive.h"
#include "arraydlist.h"
#include "datentyp.h"
#include "einkbase.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"
#include "varread.h"

#include <vector>

namespace {

CEinkunftDynList& liste(Gef0004a_& b, int index) { return b.einkunftsListe(index); }

} // namespace

Gef0090_::Gef0090_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0090_"));
    init();
    Clear(0);
}

Gef0090_::~Gef0090_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Ignores the mode: every call resets all members in the table.
int Gef0090_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0090_>& Gef0090_::mitglieder()
{
    using K = Gef0090_;
    using namespace gefmitglieder;
    // Clear sets every member itself (the host's Clear does not run). None is
    // compared here: IstGleich asks whether the first partner holds amounts
    // set by hand for the item.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef90_Einkunfts_ID, Kopiert, 0),
        GEF_MITGLIED_LEER(gef90_berechneter_anteil, Kopiert, 0.0),
        GEF_MITGLIED_LEER(_gef90_anteil_geaendert, Kopiert, false),
        GEF_MITGLIED_LEER(gef90_einkunft, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef90_anteil, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef90_abweichend, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef90_noch_zu_verteilen, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef90_Summe, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef90_einkunftTCB, Kopiert, QString()),
        GEF_MITGLIED_LEER(gef90_Beteiligter, Kopiert, QString()),
        GEF_MITGLIED_LEER(static1Text, Kopiert, QString()),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(gef90_nichtAenderbarerAnteil, Kopiert, 0),
        GEF_MITGLIED_LEER(allesManuell, Kopiert, 0),
    };
    return t;
}

Gef0090_& Gef0090_::operator=(const Gef0090_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void Gef0090_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0090_*>(target);
    auto* s = dynamic_cast<Gef0090_*>(source);
    if (t && s)
        *t = *s;
}

// The early return keeps a repeated call from declaring the variables again.
int Gef0090_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    const quint32 betrag = 0x80820000;
    declare(QStringLiteral("gef90_Einkunfts_ID"), DatenTyp(gef90_Einkunfts_ID), 111);
    declare(QStringLiteral("gef90_einkunft"), DatenTyp(gef90_einkunft), 100, betrag);
    declare(QStringLiteral("gef90_anteil"), DatenTyp(gef90_anteil), 101, betrag);
    declare(QStringLiteral("_gef90_anteil_geaendert"), DatenTyp(_gef90_anteil_geaendert), 153);
    declare(QStringLiteral("gef90_abweichend"), DatenTyp(gef90_abweichend), 102, betrag);
    declare(QStringLiteral("gef90_noch_zu_verteilen"), DatenTyp(gef90_noch_zu_verteilen), 103, betrag);
    declare(QStringLiteral("gef90_berechneter_anteil"), DatenTyp(gef90_berechneter_anteil));
    declare(QStringLiteral("gef90_Summe"), DatenTyp(gef90_Summe));
    declare(QStringLiteral("gef90_einkunftTCB"), DatenTyp(gef90_einkunftTCB));
    declare(QStringLiteral("gef90_Beteiligter"), DatenTyp(gef90_Beteiligter));
    declare(QStringLiteral("static1Text"), DatenTyp(static1Text));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("gef90_nichtAenderbarerAnteil"), DatenTyp(gef90_nichtAenderbarerAnteil));
    declare(QStringLiteral("allesManuell"), DatenTyp(allesManuell));
    return varCount();
}

void Gef0090_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    clearFlag(0x4000000);
    // A previous year's distribution keeps its stored vari; the host's
    // variant of the new year's link is its own.
    if (ar.GetDatenVorjahr() == 1 || ar.GetDatenVorjahr() == 2)
        SetVariante(0);
}

// With the default amount the item serves as a search key, because removal from a list compares
// the code alone.
Einkunft Gef0090_::posten(unsigned code, const EuroType& betrag)
{
    Einkunft e;
    e.id = code;
    e.betrag = betrag;
    return e;
}

// The integer division drops the key and keeps the area: 403 becomes 400 and gives 16. Areas not
// listed, and 0, fall to the free distribution's bit.
int Gef0090_::abweichungsBit(int vari)
{
    switch ((vari / 100) * 100) {
    case 100: return 2;
    case 400: return 16;
    case 500: return 32;
    case 600: return 64;
    default: return BIT_FREI;
    }
}

// The last two digits of `vari` are the key, so 403 asks for the code of key 3.
unsigned Gef0090_::festerCode() const
{
    return vari == 0 ? 0u : unsigned(Gef_::getEinkunftsKennziffer(vari % 100));
}

int Gef0090_::anzahlSlots() const
{
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    return arr ? arr->Dim() : 0;
}

// Null for a slot out of range, an empty slot or an object of another type, so callers must test
// each result.
Gef0004a_* Gef0090_::beteiligterAn(int slot) const
{
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    return arr && slot >= 0 && slot < arr->Dim() ? dynamic_cast<Gef0004a_*>(arr->Get(slot)) : nullptr;
}

// Leaves the shares of the whole item in place and calculates nothing; new shares appear with the
// next Rechnung. A fixed distribution goes by its key here, even if gef90_Einkunfts_ID holds
// something else.
void Gef0090_::entferneHandbetraege()
{
    const unsigned code = vari != 0 ? festerCode() : unsigned(gef90_Einkunfts_ID);
    for (int i = 0, n = anzahlSlots(); i < n; ++i) {
        if (Gef0004a_* p = beteiligterAn(i)) {
            liste(*p, Gef0004a_::LISTE_REST).entferne(posten(code));
            liste(*p, Gef0004a_::LISTE_ABWEICHEND).entferne(posten(code));
        }
    }
}

bool Gef0090_::pruefeManuelleVerteilung() const { return !(allesManuell == 1 && gef90_noch_zu_verteilen != 0); }

// With an item of 1000, shares of 0.5, 0.3 and 0.2 and 400 by hand for the first partner, 600
// remain; the others get 600 * 0.3 / 0.5 = 360 and 240. Without amounts by hand they get 500, 300
// and 200. The code comes from gef90_Einkunfts_ID for a fixed distribution too, whereas IstGleich
// and entferneHandbetraege use festerCode, so the two must agree.
int Gef0090_::Rechnung(int)
{
    gef90_Summe = EuroType();
    gef90_noch_zu_verteilen = EuroType();
    const int n = anzahlSlots();
    const unsigned code = unsigned(gef90_Einkunfts_ID);
    const Einkunft ohneBetrag = posten(code);

    // First pass: the amounts by hand, and the shares of the others.
    EuroType summeHand;
    int anzahlHand = 0;
    double anteilSumme = 0.0;
    // Remembers who has an amount by hand, so that the second pass need not ask the partner's
    // lists again.
    std::vector<char> hatHand(size_t(n > 0 ? n : 0), 0);
    for (int i = 0; i < n; ++i) {
        Gef0004a_* p = beteiligterAn(i);
        if (!p)
            continue;
        EuroType hand;
        // A result of 1 means that an amount exists, so an amount of zero by hand also counts and
        // keeps the partner out of the split of the rest.
        if (p->getBetragZuSchluessel(code, hand) == 1) {
            hatHand[size_t(i)] = 1;
            ++anzahlHand;
            gef90_Summe += hand;
            summeHand += hand;
            // A partner with an amount by hand must not keep a computed share of the same item
            // from an earlier run.
            liste(*p, Gef0004a_::LISTE_REST).entferne(ohneBetrag);
            liste(*p, Gef0004a_::LISTE_BERECHNET).entferne(ohneBetrag);
        } else {
            anteilSumme += p->Berechneter_Anteil;
        }
    }
    // Compared with the number of slots, not of partners: a single empty slot keeps this at 0.
    allesManuell = n >= 1 && anzahlHand == n ? 1 : 0;
    // The split below uses `rest` itself; the rounded value is for the member and the tests on it.
    const EuroType rest = gef90_einkunft - summeHand;
    gef90_noch_zu_verteilen = rest.Runden(2, 0);

    // The first case overrides the amounts by hand when the share is fixed, but only if they
    // change what is left: 100 and -100 by hand leave the full item, so they stay. The second case
    // is the plain one without amounts by hand.
    const bool allesNachSchluessel =
        (gef90_nichtAenderbarerAnteil == 1 && gef90_noch_zu_verteilen != gef90_einkunft) || anzahlHand == 0;
    // Distributed all by the key, the amounts by hand are removed: the total
    // given is the whole item's, without them.
    if (allesNachSchluessel)
        gef90_Summe = EuroType();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* p = beteiligterAn(i);
        if (!p)
            continue;
        if (allesNachSchluessel) {
            // The whole item by the share itself; amounts by hand of this
            // item go.
            const EuroType betrag = gef90_einkunft * p->Berechneter_Anteil;
            gef90_Summe += betrag;
            // Adding replaces an entry with the same code, so repeated calculations do not pile up
            // shares.
            liste(*p, Gef0004a_::LISTE_BERECHNET).fuegeHinzu(posten(code, betrag));
            liste(*p, Gef0004a_::LISTE_REST).entferne(ohneBetrag);
            liste(*p, Gef0004a_::LISTE_ABWEICHEND).entferne(ohneBetrag);
        } else if (!hatHand[size_t(i)]) {
            // The rest by the shares of the partners without an amount by hand.
            const bool teilbar = anteilSumme > 0.0000001 || anteilSumme < -0.0000001;
            const EuroType betrag = teilbar ? rest * (p->Berechneter_Anteil / anteilSumme) : EuroType();
            gef90_Summe += betrag;
            liste(*p, Gef0004a_::LISTE_REST).fuegeHinzu(posten(code, betrag));
            liste(*p, Gef0004a_::LISTE_BERECHNET).entferne(ohneBetrag);
        }
    }
    gef90_Summe = gef90_Summe.Runden2(0);
    return 0;
}

// Looking at the first partner is enough, because after a calculation that keeps amounts by hand
// every partner has an entry by hand or one of the rest. Shares of the whole item are not looked
// at, so a distribution purely by the key counts as equal. Without a first partner the answer is
// true.
bool Gef0090_::IstGleich(DatenBase*)
{
    Gef0004a_* erster = beteiligterAn(0);
    if (!erster)
        return true;
    const CEinkunftDynList& hand = erster->einkunftsListe(Gef0004a_::LISTE_ABWEICHEND);
    const CEinkunftDynList& rest = erster->einkunftsListe(Gef0004a_::LISTE_REST);
    // The free distribution is tied to no fixed code, so an entry of any code in either list
    // counts.
    if (vari == 0)
        return hand.liste()->isEmpty() && rest.liste()->isEmpty();
    // Only the results of the two lookups matter here; the amount they deliver in `b` is not used.
    const unsigned code = festerCode();
    EuroType b;
    return erster->getBetragZuSchluessel(code, b) != 1 && erster->getBetragZuSchluessel2(code, b) != 1;
}

// For example, a free distribution and one with `vari` 403 give 1 | 16 = 17; several distributions
// of the same area set their bit once.
int abweichungsBitsDerEinzelverteilungen(Gef_* wurzel)
{
    if (!wurzel)
        return 0;
    int bits = 0;
    // A null link or an object of another type fails the cast and adds no bit.
    auto nimm = [&bits](DatenBase* d) {
        if (auto* v = dynamic_cast<Gef0090_*>(d))
            bits |= v->abweichungsBit();
    };
    // A partial-income form holds up to three distributions, linked under the indexes 0 to 2.
    auto teileinkuenfte = [&nimm](DatenBase* e46) {
        if (!e46)
            return;
        for (int k = 0; k < 3; ++k)
            nimm(getVarLink(e46, QStringLiteral("Gef0090_Ptr[%1]").arg(k)));
    };
    const QString link90 = QStringLiteral("Gef0090_Ptr");
    const QString link46 = QStringLiteral("Gef0046_Ptr");
    nimm(wurzel->Gef0090_Ptr);
    nimm(getVarLink(wurzel->Gef0019_Ptr, link90));
    for (DatenBase* knoten : wurzel->Gef0040_Ptr) {
        if (!knoten)
            continue;
        nimm(getVarLink(knoten, link90));
        teileinkuenfte(getVarLink(knoten, link46));
        // The sale gains hang two links below the profit form, and their partial-income form is a
        // different one from that directly under the profit form, so both are searched.
        DatenBase* e44 = getVarLink(getVarLink(knoten, QStringLiteral("Gef0043_Ptr")), QStringLiteral("Gef0044_Ptr"));
        teileinkuenfte(getVarLink(e44, link46));
    }
    return bits;
}

/*
 * Keeps one profit income kind of the return, trade (400), self-employment (500) or agriculture
 * (600), and links its sub-forms, per-partner tables and record lists. Set_U passes Varianten
 * derived from the kind, and agriculture's periods, down to the children; Get_U brings their
 * totals back up, Rechnung splits the current profit from them, and updateEinkuenfte turns the
 * results into income items. Nearly all of this depends on vari, so the kind has to be known
 * before values are passed on or published. The income items, the partner tables and the switched
 * parts are described by constant tables that the methods walk, so most extensions mean a new row
 * rather than new code.
 */
#include "gef0040.h"

#include "archive.h"
#include "anteilsync.h"
#include "datum.h"
#include "einkunftscodes.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefbeteiligtenwerte.h"
#include "gef0090.h"
#include "geflf01.h"
#include "gef0022.h"
#include "gef0024.h"
#include "gefsatzliste.h"
#include "geftabelle.h"
#include "gefunterform.h"
#include "kindaufbau.h"
#include "global.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

// The tables below name their items' codes by their names in Einkunftscode.
using namespace Einkunftscode;

namespace {

/// The child held in `holder`'s link variable `link`, or null.
DatenBase* kind(DatenBase* holder, const char* link) { return getVarLink(holder, QLatin1String(link)); }

// Skips silently when the object is null or does not know the variable, so Set_U can name the
// periods without asking first whether the sub-form has them.
void setzePeriode(DatenBase* db, const char* name, const rsPeriod& p)
{
    if (Variable* v = db ? db->getVar(QLatin1String(name), QString(), false) : nullptr)
        v->value().setPeriod(p);
}

// Gives the address of the pointer behind a link variable rather than the child itself, so that
// createGef0024Childs can both see whether the place is empty and have a new child put into it.
// Null means the holder or the variable does not exist.
DatenBase** linkSlot(DatenBase* holder, const char* link)
{
    Variable* v = holder ? holder->getVar(QLatin1String(link), QString(), false) : nullptr;
    return v ? v->value().linkSlot() : nullptr;
}

} // namespace

// The link arrays have to start as null here: Clear leaves links as they stand, and Set_U,
// ClearAll and createGef0024Childs test these pointers or pass them on.
Gef0040_U::Gef0040_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d)
{
    for (DatenBase*& p : Gef0022_Ptr)
        p = nullptr;
    for (DatenBase*& p : Gef0024_Ptr)
        p = nullptr;
}

Gef0040_::Gef0040_(int a, int b, int c, int d) : Gef0040_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0040_"));
    // Brings the values to their starting state through the member table; the links keep what the
    // base constructor gave them.
    Clear(0);
}

Gef0040_::~Gef0040_()
{
    // While a dialog is attached to the node, neither the children nor the node itself are torn
    // down from here.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Null while there is no tax case or it has no root of this form, so callers check the result
// before they reach for the general data, the partners or the shared distribution bits.
Gef_* Gef0040_::wurzel() const
{
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

// Takes the kind from the host's Variante once and keeps it in vari, where 0 means not yet known.
// As long as vari is set, a later change of the host's Variante is not noticed; Clear puts vari
// back to 0, and the next call asks the host again.
int Gef0040_::variante()
{
    if (vari == 0)
        vari = GetVariante();
    return vari;
}

// The mode is ignored: the member table alone decides what is emptied, and the links to the
// children survive.
int Gef0040_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// Clear, IstGleich and operator= walk this one table, so a new member needs a row here with its
// roles, or it is neither emptied nor compared nor copied by them. The table is built on first use
// and then shared by all nodes.
const gefmitglieder::Tabelle<Gef0040_>& Gef0040_::mitglieder()
{
    using K = Gef0040_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand: the children are
    // shared with the source, not duplicated. IstGleich leaves out the links,
    // the second remunerations, the correction amounts, the form's subtotal
    // and kind, the profits of the two years and the area.
    static const Tabelle<K> t = {
        GEF_MITGLIED(GefGe01_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(GefFb01_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(GefLf01_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0122_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0190_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0123_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0124_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0125_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0046_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0043_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0047_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0137_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0117_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0127_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Eue0010_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0022_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0024_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0027_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0090_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0048_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0017_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef40_lfd_gewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_verguetungen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_zu_verteilender_gewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_gewinn_nach_schluessel, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_man_gewinn_nach_schluessel, Alle, false),
        GEF_MITGLIED_LEER(gef40_gewinn_nicht_nach_schluessel, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_gewinn_ergaenzungsbilanz, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_zwischensumme, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_sondereinnahmen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_sonderausgaben, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_zuzurechnende_lfd_einnahmen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_nach_HEV_P8b, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_hat_Anganben_FE4, Alle, false),
        GEF_MITGLIED_LEER(gef40_NachversteurungsArt, Alle, 0),
        GEF_MITGLIED_LEER(gef40_hat_Zinsschranke, Alle, false),
        GEF_MITGLIED_LEER(gef40_verguetungen2, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef40_nach_HEV_P8b_davon_steuerfrei, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_korrekturbetragP15a, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef40_korrekturbetragP15b, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef40_korrekturbetragP15Abs4, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef40_veraeusserungsgewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef40_hat_P15a, Alle, false),
        GEF_MITGLIED_LEER(gef40_hat_korrekturbetragP15a, Alle, false),
        GEF_MITGLIED_LEER(gef40_hat_korrekturbetragP15b, Alle, false),
        GEF_MITGLIED_LEER(gef40_hat_korrekturbetragP15Abs4, Alle, false),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(form_gef40_zwischensumme, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(form_gef40_FormArtNr, Kopiert, 0),
        GEF_MITGLIED_LEER(gef40_gewinn_aus_STJAHRMINUS1, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef40_gewinn_aus_STJAHR, Kopiert, EuroType()),
    };
    return t;
}

// Splits the current profit. With a profit of 100,000 and remunerations of 20,000, 80,000 are left
// to distribute; if 30,000 of that is set by hand as not following the key, 50,000 follow it. With
// 5,000 from supplementary balance sheets, 4,000 special receipts and 1,000 special expenses, the
// subtotal is 105,000 and the attributable income 108,000. The inputs are those Get_U last
// fetched, so Get_U has to run first when a child has changed.
int Gef0040_::Rechnung(int)
{
    // Called for its side effect: Get_U, ClearAll and updateEinkuenfte read vari directly and do
    // not ask the host.
    variante();
    gef40_zu_verteilender_gewinn = gef40_lfd_gewinn - gef40_verguetungen;
    gef40_gewinn_nach_schluessel = gef40_zu_verteilender_gewinn;
    // Without the switch for a distribution by hand, the whole distributable profit follows the
    // key and the amount outside the key is emptied. An amount entered earlier is therefore gone
    // after a recalculation with the switch off.
    if (gef40_man_gewinn_nach_schluessel)
        gef40_gewinn_nach_schluessel = gef40_zu_verteilender_gewinn - gef40_gewinn_nicht_nach_schluessel;
    else
        gef40_gewinn_nicht_nach_schluessel = EuroType();
    gef40_zwischensumme = gef40_lfd_gewinn + gef40_gewinn_ergaenzungsbilanz;
    gef40_zuzurechnende_lfd_einnahmen =
        gef40_lfd_gewinn + gef40_gewinn_ergaenzungsbilanz + gef40_sondereinnahmen - gef40_sonderausgaben;
    // Builds the form's subtotal from its parts: 50,000 + 30,000 + 20,000 + 5,000 = 105,000 in the
    // example above. It agrees with gef40_zwischensumme in both branches, because the two
    // distributed parts add up to the profit less the remunerations.
    form_gef40_zwischensumme = gef40_gewinn_nach_schluessel + gef40_gewinn_nicht_nach_schluessel +
                               gef40_verguetungen + gef40_gewinn_ergaenzungsbilanz;
    return 0;
}

// Passes everything downward that the children cannot know themselves: agriculture's periods and a
// Variante per child, formed from the kind. It can be repeated at will, since the same kind gives
// the same numbers, and it has to run again after a child was created.
void Gef0040_::Set_U()
{
    // The call also fills vari, which the next statement reads.
    if (variante() == 0)
        rs_logAssert("gefbaum/gef0040", __LINE__, "%s", "vari!=0 \"Gef0040_::Set_U\"");
    const int k = vari;

    // The periods concern agriculture's profit form alone. They come either from the end date kept
    // at the root or from the general data, as the branches below decide.
    if (GefLf01_Ptr) {
        Gef_* g = wurzel();
        auto* allg = g ? dynamic_cast<Gef0001_*>(g->Gef0001_Ptr) : nullptr;
        const int jahr = GetGlobal()->getSteuerjahr_4(0);
        // The root keeps no end date (the empty date) when the agricultural
        // year is the calendar year: that counts as an end on 31.12., so the
        // general data's periods are copied rather than an empty period made.
        if (allg && allg->gef14_NUR_Landwirtschaft && g->EndeGewinnermittlungszeitraumLF.isValid() &&
            g->EndeGewinnermittlungszeitraumLF != DateHelper::fromDMYtoDate(31, 12, jahr)) {
            // Reached when the return is for agriculture alone and the root has a valid end date
            // other than 31 December of the tax year. The period is then derived from that end
            // date, and the other two periods are not touched.
            setzePeriode(GefLf01_Ptr, "gef1_GewinnermittlungsZeitraum",
                         GefLf01_::wirtschaftsjahrNach(g->EndeGewinnermittlungszeitraumLF));
        } else if (allg) {
            setzePeriode(GefLf01_Ptr, "gef1_abweichendWirtschaftsjahr", allg->gef14_abweichendWirtschaftsjahr);
            setzePeriode(GefLf01_Ptr, "gef1_rumpfWirtschaftsjahr", allg->gef14_rumpfWirtschaftsjahr);
            setzePeriode(GefLf01_Ptr, "gef1_GewinnermittlungsZeitraum", allg->gef1_GewinnermittlungsZeitraum);
        } else {
            // Without general data the three periods are set empty, so the sub-form does not go on
            // calculating with periods from an earlier run.
            for (const char* n : {"gef1_abweichendWirtschaftsjahr", "gef1_rumpfWirtschaftsjahr",
                                  "gef1_GewinnermittlungsZeitraum"})
                setzePeriode(GefLf01_Ptr, n, rsPeriod());
        }
    }

    // The child's number is appended to the kind as decimal digits. For trade (400) the first two
    // tables get 4001 and 4002, the next two 40033 and 40043, and the sale gains and the
    // partial-income form 4005 and 4006; the record lists get the plain 400. The digits have to
    // stay distinct among children of one class, since values kept with the partners are found by
    // them.
    gefSetzeVariante(Gef0122_Ptr, k * 10 + 1);
    gefSetzeVariante(Gef0123_Ptr, k * 10 + 2);
    gefSetzeVariante(Gef0124_Ptr, k * 100 + 33);
    gefSetzeVariante(Gef0125_Ptr, k * 100 + 43);
    gefSetzeVariante(Gef0027_Ptr, k);
    // Each list needs its Variante before its own Set_U runs, which may pass values on in turn.
    // The null check is needed for that direct call.
    for (DatenBase* liste : {Gef0117_Ptr, Gef0127_Ptr, Gef0137_Ptr}) {
        if (liste) {
            gefSetzeVariante(liste, k);
            liste->Set_U();
        }
    }
    gefSetzeVariante(Gef0043_Ptr, k * 10 + 5);
    if (Gef0190_Ptr) {
        // These three numbers follow no common formula, so they are chosen one by one: 401, 511
        // and 621. For any other kind the table keeps the Variante it has.
        const int v190 = k == 400 ? 401 : k == 500 ? 511 : k == 600 ? 621 : 0;
        if (v190)
            gefSetzeVariante(Gef0190_Ptr, v190);
    }
    gefSetzeVariante(Gef0046_Ptr, k * 10 + 6);
    gefSetzeVariante(Gef0048_Ptr, k);
    gefSetzeVariante(Gef0017_Ptr, k);
    // The per-partner tables and item amounts keep their partners' values
    // in slots chosen by their Variante: one created without it would
    // compute nothing and write nothing.
    for (int i = 0; i < 4; ++i)
        gefSetzeVariante(Gef0022_Ptr[unsigned(i)], k * 10 + i + 1);
    // The endings 33 and 45 mark the special business receipts and expenses that Gef0024_ decodes.
    // For trade, 40033 gives the kind 400, item index 2 and slot 2, and 40045 gives item index 3
    // and slot 4; each index is the digit less one. Different endings would lead to other slots in
    // the partners' arrays.
    gefSetzeVariante(Gef0024_Ptr[0], k * 100 + 33);
    gefSetzeVariante(Gef0024_Ptr[1], k * 100 + 45);
}

// Collects the children's results, the counterpart of Set_U. It calculates no split itself;
// Rechnung does that from the values stored here.
void Gef0040_::Get_U(int)
{
    // The current profit comes from the kind's own profit form. If no such form is present, the
    // profit is left as it stands, so an amount held by the node itself is not overwritten with 0.
    if (GefGe01_Ptr)
        gef40_lfd_gewinn = getVarEuro(GefGe01_Ptr, QStringLiteral("gefge1_lfd_gewinn"));
    if (GefFb01_Ptr)
        gef40_lfd_gewinn = getVarEuro(GefFb01_Ptr, QStringLiteral("geffb1_lfd_gewinn"));
    // Both years' profits are emptied first because they are filled in one case alone: the
    // agriculture form exists and the root reports the special case. Otherwise amounts from an
    // earlier run would remain.
    gef40_gewinn_aus_STJAHRMINUS1 = EuroType();
    gef40_gewinn_aus_STJAHR = EuroType();
    Gef_* g = wurzel();
    if (GefLf01_Ptr) {
        gef40_lfd_gewinn = getVarEuro(GefLf01_Ptr, QStringLiteral("geflf1_LaufenderGewinnSumme"));
        // In the special case the profit of each of the two years is the sum of two amounts of the
        // agriculture form, the ordinary one and the one named Durchschnitt. With 12,000 and 3,000
        // for the previous year, 15,000 are stored.
        if (g && g->istSonderfall_LundF == 1) {
            gef40_gewinn_aus_STJAHRMINUS1 =
                getVarEuro(GefLf01_Ptr, QStringLiteral("geflf1_GewinnVorjahrAnzusetzen")) +
                getVarEuro(GefLf01_Ptr, QStringLiteral("geflf1_Durchschnitt_GewinnVorjahrAnzusetzen"));
            gef40_gewinn_aus_STJAHR =
                getVarEuro(GefLf01_Ptr, QStringLiteral("geflf1_GewinnSteuerjahrAnzusetzen")) +
                getVarEuro(GefLf01_Ptr, QStringLiteral("geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen"));
        }
    }
    // A time-share table that is not there (never added, or removed) holds
    // nothing: its total is 0, not what the table held before.
    const QString insgesamt = QStringLiteral("Insgesamt");
    gef40_verguetungen = Gef0122_Ptr ? getVarEuro(Gef0122_Ptr, insgesamt) : EuroType();
    gef40_gewinn_ergaenzungsbilanz = Gef0123_Ptr ? getVarEuro(Gef0123_Ptr, insgesamt) : EuroType();
    gef40_sondereinnahmen = Gef0124_Ptr ? getVarEuro(Gef0124_Ptr, insgesamt) : EuroType();
    gef40_sonderausgaben = Gef0125_Ptr ? getVarEuro(Gef0125_Ptr, insgesamt) : EuroType();

    // The root keeps one mask for all three kinds, and each kind owns one bit of it: 16 for trade,
    // 32 for self-employment and 64 for agriculture. An unknown kind has no bit and leaves the
    // mask alone.
    const int bit = vari == 400 ? 16 : vari == 500 ? 32 : vari == 600 ? 64 : 0;
    if (g && bit) {
        // The partial-income form beneath the sale gains is a different object from the node's own
        // Gef0046_Ptr, although both hang on a link of the same name. Both are asked below, each
        // for its own two tables.
        DatenBase* e46 = kind(kind(kind(this, "Gef0043_Ptr"), "Gef0044_Ptr"), "Gef0046_Ptr");
        // A distribution by hand of the kind's area keeps the bit as well.
        const bool abweichend = Gef0190_Ptr || kind(Gef0046_Ptr, "Gef0191_Ptr") ||
                                kind(Gef0046_Ptr, "Gef0192_Ptr") || kind(e46, "Gef0193_Ptr") ||
                                kind(e46, "Gef0194_Ptr") || (abweichungsBitsDerEinzelverteilungen(g) & bit);
        // Only the kind's own bit is touched. If trade and agriculture both deviate, the mask
        // holds 16 + 64 = 80; when trade's last deviating table goes, 64 stays for agriculture.
        if (abweichend)
            g->istAbweichendeAufteilung |= bit;
        else
            g->istAbweichendeAufteilung &= ~bit;
    }
    if (Gef0043_Ptr)
        gef40_veraeusserungsgewinn = getVarEuro(Gef0043_Ptr, QStringLiteral("gef43_veraeusserungsgewinne"));
    if (Gef0127_Ptr)
        gef40_korrekturbetragP15a = getVarEuro(Gef0127_Ptr, QStringLiteral("gef127_gefuellt"));
    if (Gef0046_Ptr)
        gef40_nach_HEV_P8b = getVarEuro(Gef0046_Ptr, QStringLiteral("gef46_InsgesamtEinkunft"));
}

// Empties the kind including what its children keep with the partners. That is why the children
// are called one by one first, while they still hold the Varianten that lead to their slots, and
// the base class clears last.
void Gef0040_::ClearAll(int mode)
{
    // Every receiver works with its own Variante.
    for (DatenBase* t : Gef0022_Ptr)
        if (auto* tab = dynamic_cast<Gef0022_*>(t))
            tab->setzeTabelleZurueck();
    // The argument 1 leaves the profits breakdowns where they are; 0 would also remove the
    // breakdown belonging to an item, which is meant for an item that goes and not for one that is
    // emptied.
    for (DatenBase* t : Gef0024_Ptr)
        if (auto* b = dynamic_cast<Gef0024_*>(t))
            b->loescheWerte(1);
    for (DatenBase* t : {Gef0122_Ptr, Gef0123_Ptr, Gef0124_Ptr, Gef0125_Ptr})
        if (auto* tab = dynamic_cast<GefTabellenRahmen*>(t))
            tab->resetTabelle();
    // The sale gains have a table and two item amounts of their own further down, which the loops
    // over the node's links do not reach. The index is part of the link's name, hence the brackets
    // in the strings.
    DatenBase* e44 = kind(Gef0043_Ptr, "Gef0044_Ptr");
    if (auto* tab = dynamic_cast<Gef0022_*>(kind(e44, "Gef0022_Ptr")))
        tab->setzeTabelleZurueck();
    DatenBase* e44e46 = kind(e44, "Gef0046_Ptr");
    for (const char* l : {"Gef0024_Ptr[0]", "Gef0024_Ptr[1]"})
        if (auto* b = dynamic_cast<Gef0024_*>(kind(e44e46, l)))
            b->loescheWerte(1);
    if (auto* p15a = dynamic_cast<Gef0027_*>(Gef0027_Ptr))
        p15a->updateGef0028(vari);
    // The record lists keep their records and empty them.
    for (DatenBase* l : {Gef0117_Ptr, Gef0127_Ptr, Gef0137_Ptr})
        if (auto* liste = dynamic_cast<GefSatzlisteBasis*>(l))
            liste->Clear2(vari);
    if (auto* gruppen = dynamic_cast<Gef0017_*>(Gef0017_Ptr))
        gruppen->loescheGruppenbetraege(vari);
    DatenBase::ClearAll(mode);
}

// Null or an object of another class counts as different. Members without the comparing role, the
// links among them, can differ while the result is still true.
bool Gef0040_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0040_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

// The base class copies its own part first, then the table copies the node's members. The base
// call is needed because the member table covers none of the host's data.
Gef0040_& Gef0040_::operator=(const Gef0040_& o)
{
    if (this == &o)
        return *this;
    CEinkunftBasis::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

// Does nothing beyond the preparation unless both objects are nodes of this class.
void Gef0040_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0040_*>(target);
    auto* s = dynamic_cast<Gef0040_*>(source);
    if (t && s)
        *t = *s;
}

// The kind is fetched before it is passed on, so the children have their Varianten by the time the
// navigation tree shows them.
int Gef0040_::initForNaviTree()
{
    variante();
    Set_U();
    return 0;
}

// Names the link of the profit form that belongs to a kind; null for any other number.
// bietetKindAn uses it both for the node's own kind and for recognising the forms of the other
// two.
const char* Gef0040_::gewinnUnterformular(int variante)
{
    switch (variante) {
    case 400: return "GefGe01_Ptr";
    case 500: return "GefFb01_Ptr";
    case 600: return "GefLf01_Ptr";
    default: return nullptr;
    }
}

// Decides which children may be added. Being const, it cannot store the kind the way variante()
// does, so it reads vari and falls back on the host's Variante.
bool Gef0040_::bietetKindAn(const QString& link) const
{
    const int art = vari != 0 ? vari : GetVariante();
    if (art == 600 && (link == QLatin1String("Gef0022_Ptr[2]") || link == QLatin1String("Gef0022_Ptr[3]")))
        return false;
    const char* eigenes = gewinnUnterformular(art);
    // Refuses the profit forms of the other kinds. For self-employment the own form is
    // GefFb01_Ptr, so GefGe01_Ptr and GefLf01_Ptr are turned down. With an unknown kind there is
    // no own form, nothing is refused here and the base class decides.
    for (int k : {400, 500, 600})
        if (link == QLatin1String(gewinnUnterformular(k)) && eigenes && link != QLatin1String(eigenes))
            return false;
    return Gef0040_U::bietetKindAn(link);
}

// Each row ties a switch and its variable name to the child it stands for. Both directions use it:
// kindEntfernt starts from a child that was removed, postEditDB from a switch that was changed. A
// new part with a switch needs a row here, and the array size has to grow with it.
const GefSchaltteil<Gef0040_> Gef0040_::SCHALTTEILE[4] = {
    {&Gef0040_::gef40_man_gewinn_nach_schluessel, "gef40_man_gewinn_nach_schluessel", &Gef0040_::Gef0190_Ptr},
    {&Gef0040_::gef40_hat_P15a, "gef40_hat_P15a", &Gef0040_::Gef0027_Ptr},
    {&Gef0040_::gef40_hat_Anganben_FE4, "gef40_hat_Anganben_FE4", &Gef0040_::Gef0137_Ptr},
    {&Gef0040_::gef40_hat_Zinsschranke, "gef40_hat_Zinsschranke", &Gef0040_::Eue0010_Ptr},
};

void Gef0040_::kindEntfernt(DatenBase* kind) { gefSchalteTeilAus(*this, kind, SCHALTTEILE); }

// Reacts to a switch that was just edited; the result is 1 in every case. The first switch is
// handled separately because its list has copies with the partners and a second value depends on
// it.
int Gef0040_::postEditDB(const QString& name, const int&)
{
    if (name == QLatin1String("gef40_hat_Anganben_FE4") && !gef40_hat_Anganben_FE4) {
        if (Gef0137_Ptr) {
            // The partners drop their copies before the list goes.
            if (auto* liste = dynamic_cast<GefSatzlisteBasis*>(Gef0137_Ptr))
                liste->Clear2(0);
            // Takes the address of the link, not the child, and has to come after the list's
            // Clear2(0), which still needs the list.
            KillAppendingDialog(&Gef0137_Ptr);
        }
        // The type belongs to the switch and is reset with it, even when there was no list to
        // remove.
        gef40_NachversteurungsArt = 0;
    }
    // Any other switch set off takes its part with it as well.
    gefEntferneAbgeschalteteTeile(*this, name, SCHALTTEILE);
    return 1;
}

// Adapts a node after reading: data taken over from a previous year, data of an older version, and
// last the agreement between vari and the host's Variante.
void Gef0040_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    // For data from a previous year the two forms lose their old Variante; Set_U gives them new
    // ones ending in 5 and 6.
    if (vorjahr == 1 || vorjahr == 2) {
        if (Gef0043_Ptr)
            Gef0043_Ptr->SetVariante(0);
        if (Gef0046_Ptr)
            Gef0046_Ptr->SetVariante(0);
        // The third and fourth per-partner tables are replaced by the item amounts for receipts
        // and expenses: table 2 becomes item 0, table 3 becomes item 1. The pointer is set to null
        // right after the delete, so nothing can follow it while the new item is being created.
        // The item starts with Variante 0 and gets its real one, ending in 33 or 45, from Set_U.
        for (int i = 0; i < 2; ++i) {
            if (!Gef0022_Ptr[2 + i])
                continue;
            delete Gef0022_Ptr[2 + i];
            Gef0022_Ptr[2 + i] = nullptr;
            DatenBase* neu = holeOderErzeuge(this, &Gef0024_Ptr[i], QStringLiteral("Gef0024_"));
            if (neu) {
                neu->SetVariante(0);
                neu->Rechnung();
            }
        }
    }
    // In data older than this version an existing list is taken as the sign that the switch is on,
    // and the type is looked for in the list's old variables.
    if (IstDatenVersionAelter(57083) && Gef0137_Ptr) {
        gef40_hat_Anganben_FE4 = true;
        if (Varlist* alt = Gef0137_Ptr->GetDUEList(42)) {
            DatenTyp ziel(gef40_NachversteurungsArt);
            alt->fill(ziel, QStringLiteral("gef137_NachversteurungsArt"));
        }
    }
    // Goes the opposite way to variante(): the stored kind is given to the host. The three kinds
    // are checked so that no other stored number becomes a Variante.
    if (vari == 400 || vari == 500 || vari == 600)
        SetVariante(static_cast<unsigned short>(vari));
    // One of the two numbers has to be known after reading, since variante() can then supply the
    // kind; with both at 0 there is nothing to derive the children's Varianten from.
    if (vari == 0 && GetVariante() == 0)
        rs_logAssert("gefbaum/gef0040", __LINE__, "%s", "vari!=0 || GetVariante()!=0");
}

// Lays the profits breakdowns under the partial-income form when partners already hold values for
// them. The result is 0 when there is no partner list or no such value, and 1 otherwise, even if
// both breakdowns existed before.
int Gef0040_::createGef0024Childs(int)
{
    Gef_* g = wurzel();
    auto* behaelter = g ? dynamic_cast<Gef0004_*>(g->Gef0004_Ptr) : nullptr;
    ArrayDlist_U* liste = behaelter ? behaelter->Gef0004a_Arr : nullptr;
    if (!liste)
        return 0;
    initForNaviTree();
    const int k = vari;
    int erster = 0, zweiter = 0;
    // One partner with values is enough for each breakdown, so the search ends as soon as both are
    // found.
    for (int i = 0; i < liste->Dim() && !(erster && zweiter); ++i) {
        auto* p = dynamic_cast<Gef0004a_*>(liste->Get(i));
        if (!p)
            continue;
        // The partners are asked with the breakdown's own Variante, for agriculture 60061 and
        // 60063. The question is put only if the matching receipts or expenses item exists,
        // because the breakdown belongs to it.
        if (Gef0024_Ptr[0] && !erster)
            erster = p->getGefuellteWerte(static_cast<unsigned>(k * 100 + 61));
        if (Gef0024_Ptr[1] && !zweiter)
            zweiter = p->getGefuellteWerte(static_cast<unsigned>(k * 100 + 63));
    }
    // Leaves before anything is created, so a kind without such values does not get an empty
    // partial-income form.
    if (!erster && !zweiter)
        return 0;
    DatenBase* e46 = holeOderErzeuge(this, &Gef0046_Ptr, QStringLiteral("Gef0046_"));
    QList<DatenBase*> gebaut;
    if (e46) {
        // Inside this loop k is the pair of finding and link name and hides the kind's number of
        // the same name. A breakdown that is already there is left alone and does not enter
        // gebaut, so its working copy is not read again below.
        for (const auto& k : {std::make_pair(erster, "Gef0024_Ptr[0]"), std::make_pair(zweiter, "Gef0024_Ptr[1]")}) {
            DatenBase** slot = k.first ? linkSlot(e46, k.second) : nullptr;
            if (slot && !*slot)
                if (DatenBase* neu = holeOderErzeuge(e46, slot, QStringLiteral("Gef0024_")))
                    gebaut.append(neu);
        }
    }
    // The order matters: the node first gives the partial-income form its Variante, then that form
    // passes Varianten on to its children. Only then can the new breakdowns find their slots with
    // the partners.
    Set_U();
    if (e46)
        e46->Set_U();
    // The breakdowns laid now take their working copy from the partners'
    // values that called for them.
    for (DatenBase* neu : qAsConst(gebaut))
        neu->initForNaviTree();
    return 1;
}

// ---- income items -----------------------------------------------------------

namespace {

/// Where an item's amount is held: the node, its sub-forms, and the
/// partial-income form of the sale gains (E44E46).
enum class Halter { Knoten, E46, E43, E44, E45, E47, E49, E44E46 };

/// One value item of the profit list: codes per kind (0 = not published by
/// that kind), texts (the self-employment and trade texts only where they
/// differ), the amount's variable and the flag; where a per-partner table
/// splits the amount, its holder and link.
struct GewinnPosten {
    // The amount is read from the object halter names, while the table that splits it may hang
    // elsewhere: the deviating partial-income sale gains are held by Gef0044_, but their table
    // Gef0193_Ptr by the partial-income form below it, hence tabellenHalter. A null tabelle means
    // that no per-partner table splits the amount.
    Halter halter;
    const char* variable;
    unsigned lf, fb, ge;
    const char* text;
    const char* textFB;
    const char* textGE;
    int flag;
    Halter tabellenHalter = Halter::Knoten;
    const char* tabelle = nullptr;
};

/// Group A: current profit and partial income (the rows after the first two
/// need the node's Gef0046_).
const GewinnPosten kGruppeA[] = {
    {Halter::Knoten, "gef40_gewinn_nach_schluessel", LandForst_LfdGewinnNachSchluessel,
     Selbstaendig_LfdGewinnNachSchluessel, Gewerbe_LfdGewinnNachSchluessel,
     "Lfd. Gewinn / Verlust nach Schlüssel zu verteilen", "Lfd. Gewinn/Verlust nach Schlüssel zu verteilen", nullptr,
     0x200},
    {Halter::Knoten, "gef40_gewinn_nicht_nach_schluessel", LandForst_LfdGewinnAbweichend,
     Selbstaendig_LfdGewinnAbweichend, Gewerbe_LfdGewinnAbweichend,
     "Lfd. Gewinn / Verlust abweichend vom Schlüssel zu verteilen",
     "Lfd. Gewinn/Verlust abweichend vom Schlüssel zu verteilen", nullptr, 1, Halter::Knoten, "Gef0190_Ptr"},
    {Halter::E46, "gef46_VAGewinneHEV[1]", LandForst_TeileinkuenfteNachSchluessel,
     Selbstaendig_TeileinkuenfteNachSchluessel, Gewerbe_TeileinkuenfteNachSchluessel,
     "Teileinkünfte nach Schlüssel zu verteilen", nullptr, nullptr, 0x801},
    {Halter::E46, "gef46_VAGewinneHEV[2]", LandForst_TeileinkuenfteAbweichend, Selbstaendig_TeileinkuenfteAbweichend,
     Gewerbe_TeileinkuenfteAbweichend, "Teileinkünfte abweichend vom Schlüssel zu verteilen", nullptr, nullptr, 0x801,
     Halter::E46, "Gef0191_Ptr"},
    {Halter::E46, "gef46_VAGewinneP8b[1]", LandForst_P8bNachSchluessel, Selbstaendig_P8bNachSchluessel,
     Gewerbe_P8bNachSchluessel, "Einkünfte nach § 8b KStG nach Schlüssel zu verteilen", nullptr, nullptr, 0x11},
    {Halter::E46, "gef46_VAGewinneP8b[2]", LandForst_P8bAbweichend, Selbstaendig_P8bAbweichend, Gewerbe_P8bAbweichend,
     "Einkünfte nach § 8b KStG abweichend vom Schlüssel zu verteilen", nullptr, nullptr, 0x11, Halter::E46,
     "Gef0192_Ptr"},
    {Halter::E46, "gef46_VAGewinneP8bBA[1]", LandForst_BAPauschaleNachSchluessel,
     Selbstaendig_BAPauschaleNachSchluessel, Gewerbe_BAPauschaleNachSchluessel,
     "Pauschaler Betriebsausgabenabzug nach Schlüssel zu verteilen", nullptr, nullptr, 0x201},
    {Halter::E46, "gef46_VAGewinneP8bBA[2]", LandForst_BAPauschaleAbweichend, Selbstaendig_BAPauschaleAbweichend,
     Gewerbe_BAPauschaleAbweichend, "Pauschaler Betriebsausgabenabzug abweichend vom Schlüssel zu verteilen", nullptr,
     nullptr, 1},
    {Halter::E46, "gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften",
     LandForst_SteuerfreiBeteiligungPersGes, Selbstaendig_SteuerfreiBeteiligungPersGes,
     Gewerbe_SteuerfreiBeteiligungPersGes,
     "Steuerfreier Teil der Einkünfte aus Beteiligungen an anderen Personengesellschaften", nullptr, nullptr, 1},
};

/// Group B: § 6b gains and other reserves. They are findings, not income:
/// a gain carried over to a replacement asset under § 6b and reserves not yet
/// taxed are taxed only when they are released, so they reach the partners on
/// their own lines and stay out of the kind's total.
const GewinnPosten kGruppeB[] = {
    {Halter::E45, "gef45_veraeusserungsgewinn", LandForst_P6bUebertragenerGewinn, Selbstaendig_P6bUebertragenerGewinn,
     Gewerbe_P6bUebertragenerGewinn, "Nach § 6b EStG übertragener Veräußerungsgewinn",
     "nach § 6b EStG übertragener Veräußerungsgewinn", nullptr, EinkunftNichtInSumme, Halter::E45, "Gef0292_Ptr[0]"},
    {Halter::E45, "gef45_stille_reserven", LandForst_StilleReserven, Selbstaendig_StilleReserven,
     Gewerbe_StilleReserven, "Andere nicht versteuerte stille Reserven", "andere nicht versteuerte stille Reserven",
     nullptr, EinkunftNichtInSumme, Halter::E45, "Gef0292_Ptr[1]"},
};

/// Group C: merchant shipping under § 5a. The profit by tonnage takes the
/// place of the profit of the ships' operation, and the remunerations of the
/// partners and the other additions are added to it; the node's current
/// profit and its remunerations already hold all of that. These lines tell
/// how much of the current income is the shipping profit (to which neither
/// the trade-tax credit nor the favourable rates apply), so they reach the
/// partners on their own lines and stay out of the kind's total, which would
/// otherwise count them twice.
const GewinnPosten kGruppeC[] = {
    {Halter::E49, "gef49_GewinnP4aA1", LandForst_HandelsschiffeGewinn, Selbstaendig_HandelsschiffeGewinn,
     Gewerbe_HandelsschiffeGewinn, "Gewinn aus dem Betrieb von Handelsschiffen", nullptr, nullptr,
     EinkunftNichtInSumme},
    {Halter::E49, "gef49_VerguetungP5aA4aS3", LandForst_HandelsschiffeVerguetung, Selbstaendig_HandelsschiffeVerguetung,
     Gewerbe_HandelsschiffeVerguetung, "Hinzuzurechnende Vergütung", nullptr, nullptr, EinkunftNichtInSumme},
    {Halter::E49, "gef49_Bereederungsentgeld", LandForst_HandelsschiffeBereederung,
     Selbstaendig_HandelsschiffeBereederung, Gewerbe_HandelsschiffeBereederung, "Bereederungsentgelt", nullptr, nullptr,
     EinkunftNichtInSumme},
    {Halter::E49, "gef49_SonstHinzurechnung", LandForst_HandelsschiffeSonstHinzurechnung,
     Selbstaendig_HandelsschiffeSonstHinzurechnung, Gewerbe_HandelsschiffeSonstHinzurechnung,
     "Sonstige Hinzurechnungen", nullptr, nullptr, EinkunftNichtInSumme},
    {Halter::E49, "gef49_laufenderGewinn", LandForst_HandelsschiffeLfdGewinn, Selbstaendig_HandelsschiffeLfdGewinn,
     Gewerbe_HandelsschiffeLfdGewinn, "Laufender Gewinn", nullptr, nullptr, EinkunftNichtInSumme},
    {Halter::E49, "gef49_HinzurechnungenP5aA45", LandForst_HandelsschiffeWeitereHinzurechnungen,
     Selbstaendig_HandelsschiffeWeitereHinzurechnungen, Gewerbe_HandelsschiffeWeitereHinzurechnungen,
     "Weitere Hinzurechnungen", nullptr, nullptr, EinkunftNichtInSumme},
};

/// Group D: sale and cessation gains.
const GewinnPosten kGruppeD[] = {
    {Halter::E44, "gef44_AnfangVAGewinne", LandForst_VeraeusserungGesamthand, Selbstaendig_VeraeusserungGesamthand,
     Gewerbe_VeraeusserungGesamthand, "Gesamthandvermögen", nullptr, "Gesamthandsvermögen", 1, Halter::E44,
     "Gef0291_Ptr[0]"},
    {Halter::E44, "gef44_Veraeusserungsgewinn5a", LandForst_VeraeusserungNebenP5a, Selbstaendig_VeraeusserungNebenP5a,
     Gewerbe_VeraeusserungNebenP5a, "Veräußerungsgewinn, der neben dem Gewinn nach § 5a EStG anzusetzen ist", nullptr,
     nullptr, 1, Halter::E44, "Gef0291_Ptr[1]"},
    {Halter::E44, "gef44_PMVermoegenErgaenzBilanz", LandForst_VeraeusserungErgaenzungsbilanz,
     Selbstaendig_VeraeusserungErgaenzungsbilanz, Gewerbe_VeraeusserungErgaenzungsbilanz, "Ergänzungsbilanz", nullptr,
     nullptr, 1},
    {Halter::E44, "gef44_46_VAGewinneHEVSteuerpflSchluessel", LandForst_VeraeusserungTeileinkuenfteNachSchluessel,
     Selbstaendig_VeraeusserungTeileinkuenfteNachSchluessel, Gewerbe_VeraeusserungTeileinkuenfteNachSchluessel,
     "Steuerpflichtiger Teil der Veräußerungsgewinne nach Teileinkünfteverfahren nach Schlüssel zu verteilen", nullptr,
     nullptr, 1},
    {Halter::E44, "gef44_46_VAGewinneHEVSteuerpflAbwSchluessel", LandForst_VeraeusserungTeileinkuenfteAbweichend,
     Selbstaendig_VeraeusserungTeileinkuenfteAbweichend, Gewerbe_VeraeusserungTeileinkuenfteAbweichend,
     "Steuerpflichtiger Teil der Veräußerungsgewinne nach Teileinkünfteverfahren abweichend vom Schlüssel zu "
     "verteilen",
     nullptr, nullptr, 1, Halter::E44E46, "Gef0193_Ptr"},
    {Halter::E44, "gef44_46_VAGewinneP8bSteuerfreiSchluessel", LandForst_VeraeusserungP8bNachSchluessel,
     Selbstaendig_VeraeusserungP8bNachSchluessel, Gewerbe_VeraeusserungP8bNachSchluessel,
     "Steuerfreier Teil der Veräußerungsgewinne nach § 8b KStG nach Schlüssel zu verteilen", nullptr, nullptr, 1},
    {Halter::E44, "gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel", LandForst_VeraeusserungP8bAbweichend,
     Selbstaendig_VeraeusserungP8bAbweichend, Gewerbe_VeraeusserungP8bAbweichend,
     "Steuerfreier Teil der Veräußerungsgewinne nach § 8b KStG abweichend vom Schlüssel zu verteilen", nullptr, nullptr,
     1, Halter::E44E46, "Gef0194_Ptr"},
    {Halter::E44, "gef44_davonGewSteuerVAGewinne", LandForst_GewStPflVeraeusserungsgewinn,
     Selbstaendig_GewStPflVeraeusserungsgewinn, Gewerbe_GewStPflVeraeusserungsgewinn,
     "Gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn", nullptr,
     "gewerbesteuerpflichtiger Veräußerungs- / Aufgabegewinn", 1, Halter::E44, "Gef0291_Ptr[2]"},
};

/// Group E: trade tax, controlled companies and § 34 (all flag 1).
const GewinnPosten kGruppeE[] = {
    {Halter::E43, "gef43_gewerbesteuermessbetrag1", 0, Selbstaendig_GewStMessbetragGesellschaft,
     Gewerbe_GewStMessbetragGesellschaft, "Gewerbesteuer-Messbetrag Gesellschaft", nullptr, nullptr, 1, Halter::E43,
     "Gef0290_Ptr[0]"},
    {Halter::E43, "gef43_gewerbesteuermessbetrag2", LandForst_GewStMessbetragBeteiligungen,
     Selbstaendig_GewStMessbetragBeteiligungen, Gewerbe_GewStMessbetragBeteiligungen,
     "Anteiliger Gewerbesteuer-Messbetrag Beteiligungen", nullptr, nullptr, 1, Halter::E43, "Gef0290_Ptr[2]"},
    {Halter::E43, "gef43_tatsaechlicheGewerbesteuer1", 0, Selbstaendig_GewStTatsaechlichGesellschaft,
     Gewerbe_GewStTatsaechlichGesellschaft, "Tatsächlicher Gewerbesteuer-Messbetrag der Gesellschaft", nullptr, nullptr,
     1, Halter::E43, "Gef0290_Ptr[1]"},
    {Halter::E43, "gef43_tatsaechlicheGewerbesteuer2", LandForst_GewStTatsaechlichBeteiligungen,
     Selbstaendig_GewStTatsaechlichBeteiligungen, Gewerbe_GewStTatsaechlichBeteiligungen,
     "Tatsächlicher Gewerbesteuer-Messbetrag bei Beteiligungen", nullptr, nullptr, 1, Halter::E43, "Gef0290_Ptr[3]"},
    {Halter::E43, "gef43_zuzurechnendes_EK_Organgesellschaft", LandForst_OrgangesellschaftEinkommen,
     Selbstaendig_OrgangesellschaftEinkommen, Gewerbe_OrgangesellschaftEinkommen, "Einkommen der Organgesellschaft",
     nullptr, nullptr, 1},
    {Halter::E43, "gef43_Organeinkommen_nach_HEV", LandForst_OrganeinkommenTeileinkuenfte,
     Selbstaendig_OrganeinkommenTeileinkuenfte, Gewerbe_OrganeinkommenTeileinkuenfte,
     "Anteil am Organeinkommen nach Teileinkünfteverfahren", nullptr, nullptr, 1},
    {Halter::E43, "gef43_Organeinkommen", LandForst_OrganeinkommenP15a, Selbstaendig_OrganeinkommenP15a,
     Gewerbe_OrganeinkommenP15a, "Anteil am Organeinkommen nach Anwendung des § 15a EStG", nullptr, nullptr, 1},
    {Halter::E43, "gef43_tarifbeguenstigte_einkunft", LandForst_TarifbeguenstigtP34, Selbstaendig_TarifbeguenstigtP34,
     Gewerbe_TarifbeguenstigtP34, "Einkünfte nach § 34 Abs. 2 EStG (z.B. Entschädigungen)", nullptr, nullptr, 1,
     Halter::E43, "Gef0290_Ptr[4]"},
};

/// Group F: other findings (all flag 1); the last row takes its text from a
/// findings row (null text).
const GewinnPosten kGruppeF[] = {
    {Halter::E45, "gef45_uebertragener_gewinn", LandForst_UebertragenerGewinn, Selbstaendig_UebertragenerGewinn,
     Gewerbe_UebertragenerGewinn, "Übertragener Gewinn in Betriebsvermögen Beteiligter", nullptr,
     "übertragener Gewinn in Betriebsvermögen Beteiligter", 1, Halter::E45, "Gef0292_Ptr[2]"},
    {Halter::E45, "gef45_gewinn_tierzucht", 0, 0, Gewerbe_Tierzucht, "Gewinne / Verluste gewerblicher Tierzucht",
     nullptr, nullptr, 1},
    {Halter::E45, "gef45_gewinn_termingeschaeft", 0, 0, Gewerbe_Termingeschaefte,
     "Gewinne / Verluste gewerblicher Termingeschäfte", nullptr, nullptr, 1},
    {Halter::E45, "gef45_gewinn_reit", 0, 0, Gewerbe_REIT,
     "In Anlage FE enthaltene Anteile an einer REIT-AG / Vor-REIT", nullptr, nullptr, 1},
    {Halter::E45, "gef45_KapitalkontoEndeWJ", LandForst_KapitalkontoEndeWJ, Selbstaendig_KapitalkontoEndeWJ,
     Gewerbe_KapitalkontoEndeWJ, "Stand des steuerlichen Kapitalkontos am Ende des Wirtschaftsjahres", nullptr, nullptr,
     1},
    {Halter::E45, "gef45_gewinn_steuerbilanz", LandForst_Steuerbilanzgewinn, Selbstaendig_Steuerbilanzgewinn,
     Gewerbe_Steuerbilanzgewinn, "Steuerbilanzgewinne einschließlich Gewinne aus Sonder- und Ergänzungsbilanzen",
     nullptr, nullptr, 1},
    {Halter::E45, "gef45_weitereFeststellungenBetrag[0]", LandForst_FeststellungFE2, Selbstaendig_FeststellungFE2,
     Gewerbe_FeststellungFE2, nullptr, nullptr, nullptr, 1},
};

/// Group G: further findings, rows 0 to 2 (texts from the rows).
const GewinnPosten kGruppeG[] = {
    {Halter::E47, "gef47_weitereFeststellungenBetrag[0]", LandForst_WeitereFeststellung1,
     Selbstaendig_WeitereFeststellung1, Gewerbe_WeitereFeststellung1, nullptr, nullptr, nullptr, 1},
    {Halter::E47, "gef47_weitereFeststellungenBetrag[1]", LandForst_WeitereFeststellung2,
     Selbstaendig_WeitereFeststellung2, Gewerbe_WeitereFeststellung2, nullptr, nullptr, nullptr, 1},
    {Halter::E47, "gef47_weitereFeststellungenBetrag[2]", LandForst_WeitereFeststellung3,
     Selbstaendig_WeitereFeststellung3, Gewerbe_WeitereFeststellung3, nullptr, nullptr, nullptr, 1},
};

/// The object that holds the amounts of `h` under the node, or null.
DatenBase* halterVon(Gef0040_& knoten, Halter h)
{
    // Most holders lie beneath the sale gains form, so without it they come out as null and the
    // caller passes over their rows. Rows therefore need no check of their own for each sub-form.
    DatenBase* e43 = knoten.Gef0043_Ptr;
    switch (h) {
    case Halter::Knoten: return &knoten;
    case Halter::E46: return knoten.Gef0046_Ptr;
    case Halter::E43: return e43;
    case Halter::E44: return kind(e43, "Gef0044_Ptr");
    case Halter::E45: return kind(e43, "Gef0045_Ptr");
    case Halter::E47: return knoten.Gef0047_Ptr;
    case Halter::E49: return kind(e43, "Gef0049_Ptr");
    case Halter::E44E46: return kind(kind(e43, "Gef0044_Ptr"), "Gef0046_Ptr");
    }
    return nullptr;
}

/// Every value item of the profit list, group by group.
template <class F>
void fuerJedenPosten(F f)
{
    // A generic lambda, since the groups are arrays of different lengths and each length is a type
    // of its own. updateEinkuenfte walks the groups itself because it puts headings between them,
    // so a new group has to be added in both places.
    auto gruppe = [&f](const auto& posten) {
        for (const GewinnPosten& p : posten)
            f(p);
    };
    gruppe(kGruppeA);
    gruppe(kGruppeB);
    gruppe(kGruppeC);
    gruppe(kGruppeD);
    gruppe(kGruppeE);
    gruppe(kGruppeF);
    gruppe(kGruppeG);
}

/// The text variable of a findings row: the amount's name with "Text" in
/// place of "Betrag".
QString zeilenText(DatenBase* halter, const char* betragVariable)
{
    // For gef47_weitereFeststellungenBetrag[1] this gives gef47_weitereFeststellungenText[1]; the
    // index is kept, so amount and text come from the same row.
    QString name = QLatin1String(betragVariable);
    name.replace(QLatin1String("Betrag"), QLatin1String("Text"));
    return getVarText(halter, name);
}

} // namespace

// Rebuilds the list of income items from the stored amounts. It calculates nothing, so Get_U and
// Rechnung have to be done before. The items appear in the order in which the groups and headings
// are added here.
void Gef0040_::updateEinkuenfte()
{
    // 0 agriculture, 1 self-employment, 2 trade.
    const int art = vari == 600 ? 0 : vari == 500 ? 1 : vari == 400 ? 2 : -1;
    // An unknown kind leaves the list as it was, since no set of codes could be chosen for it.
    if (art < 0)
        return;
    // The list holds plain pointers and owns the items, so they are deleted before it is cleared;
    // otherwise each rebuild would leave the former items in memory.
    for (Einkunft* e : *einkuenfte)
        delete e;
    einkuenfte->clear();

    DatenBase* e43 = Gef0043_Ptr;
    DatenBase* e44 = kind(e43, "Gef0044_Ptr");
    DatenBase* e45 = kind(e43, "Gef0045_Ptr");
    DatenBase* e49 = kind(e43, "Gef0049_Ptr");
    auto code = [art](unsigned lf, unsigned fb, unsigned ge) { return art == 0 ? lf : art == 1 ? fb : ge; };

    // Records whether a value item was added. Headings do not count, so they alone do not bring
    // about a total line for agriculture or self-employment.
    bool veroeffentlicht = false;
    auto gruppe = [&](const GewinnPosten* anfang, const GewinnPosten* ende) {
        for (const GewinnPosten* p = anfang; p != ende; ++p) {
            DatenBase* h = halterVon(*this, p->halter);
            const unsigned id = code(p->lf, p->fb, p->ge);
            // A code of 0 means that the kind has no such line: the gains from commercial animal
            // breeding, for example, have a code for trade alone.
            if (!h || id == 0)
                continue;
            const EuroType betrag = getVarEuro(h, QLatin1String(p->variable));
            // Trade publishes its profit by the key even when it is zero.
            const bool immer = art == 2 && id == Gewerbe_LfdGewinnNachSchluessel;
            if (betrag == EuroType() && !immer)
                continue;
            // The kind's own text goes before the common one. A row without any text takes the one
            // the user's findings row holds next to the amount.
            const char* t = art == 1 && p->textFB ? p->textFB : art == 2 && p->textGE ? p->textGE : p->text;
            const QString text = t ? QString::fromUtf8(t) : zeilenText(h, p->variable);
            // Trade's line by the key gets the flag 0x2200 in place of the 0x200 from the table,
            // also when its amount is not zero.
            addEinkunft(id, betrag, text, immer ? 0x2200 : p->flag);
            veroeffentlicht = true;
        }
    };
    auto ueberschrift = [&](unsigned lf, unsigned fb, unsigned ge, const char* text) {
        addEinkunft(code(lf, fb, ge), EuroType(), QString::fromUtf8(text), 0);
    };

    // The first two rows are held by the node itself and are published without a partial-income
    // form; the + 2 has to follow if rows are put in before or between them.
    gruppe(std::begin(kGruppeA), std::begin(kGruppeA) + 2);
    if (Gef0046_Ptr)
        gruppe(std::begin(kGruppeA) + 2, std::end(kGruppeA));

    // For agriculture and self-employment the sale gains form is enough for the heading; trade
    // also needs the form that holds the § 6b gains and reserves.
    if (e43 && (art != 2 || e45))
        ueberschrift(LandForst_VeraeusserungsgewinneKopf, Selbstaendig_VeraeusserungsgewinneKopf,
                     Gewerbe_VeraeusserungsgewinneKopf, "Veräußerungsgewinne");
    if (e43 && e45)
        gruppe(std::begin(kGruppeB), std::end(kGruppeB));

    if (e43 && e49)
        ueberschrift(LandForst_HandelsschiffeKopf, Selbstaendig_HandelsschiffeKopf, Gewerbe_HandelsschiffeKopf,
                     "Angaben zum Betrieb von Handelsschiffen");
    gruppe(std::begin(kGruppeC), std::end(kGruppeC));

    // Uses the same codes as the heading further up, this time for the sale gains themselves, and
    // depends on the amount to be assessed. The rows of the group do not depend on it: each
    // appears when its own amount is not zero.
    if (e43 && e44 && getVarEuro(e44, QStringLiteral("gef44_anzusetzendeVAGewinne")) != EuroType())
        ueberschrift(LandForst_VeraeusserungsgewinneKopf, Selbstaendig_VeraeusserungsgewinneKopf,
                     Gewerbe_VeraeusserungsgewinneKopf, "Veräußerungsgewinne");
    gruppe(std::begin(kGruppeD), std::end(kGruppeD));
    gruppe(std::begin(kGruppeE), std::end(kGruppeE));
    gruppe(std::begin(kGruppeF), std::end(kGruppeF));

    if (Gef0047_Ptr)
        ueberschrift(LandForst_WeitereFeststellungenKopf, Selbstaendig_WeitereFeststellungenKopf,
                     Gewerbe_WeitereFeststellungenKopf, "Weitere Feststellungen");
    gruppe(std::begin(kGruppeG), std::end(kGruppeG));

    // The total line is added with an empty amount; the texts are in the order of art, 0 to 2. For
    // agriculture and self-employment it is left out when no value item was added.
    if (art == 2 || veroeffentlicht) {
        static const char* const summen[] = {"Einkünfte aus Land- und Forstwirtschaft",
                                             "Einkünfte aus selbständiger Arbeit", "Einkünfte aus Gewerbebetrieb"};
        addEinkunft(code(LandForst_Summe, Selbstaendig_Summe, Gewerbe_Summe), EuroType(),
                    QString::fromUtf8(summen[art]), 1);
    }
}

// Lists the codes a kind can publish, whatever the amounts are and whether the forms exist. The
// codes of headings and of the total line are not among them, because these have no row in the
// groups. An unknown kind gives an empty list.
QVector<unsigned> Gef0040_::postenKennziffern(int variante)
{
    const int art = variante == 600 ? 0 : variante == 500 ? 1 : variante == 400 ? 2 : -1;
    QVector<unsigned> codes;
    if (art >= 0)
        fuerJedenPosten([&](const GewinnPosten& p) {
            if (const unsigned id = art == 0 ? p.lf : art == 1 ? p.fb : p.ge)
                codes.append(id);
        });
    return codes;
}

// Appends a pair of item code and table for each amount whose per-partner table exists at the
// moment. Entries already in the vector stay. The amount is not looked at, so a table is reported
// even when its item is zero and therefore not published.
void Gef0040_::tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen)
{
    const int art = vari == 600 ? 0 : vari == 500 ? 1 : vari == 400 ? 2 : -1;
    if (art < 0)
        return;
    fuerJedenPosten([&](const GewinnPosten& p) {
        const unsigned id = art == 0 ? p.lf : art == 1 ? p.fb : p.ge;
        if (!p.tabelle || id == 0)
            return;
        if (DatenBase* t = kind(halterVon(*this, p.tabellenHalter), p.tabelle))
            aufteilungen.append({id, t});
    });
}

// ---- partner rows of the tables beneath the node -----------------------------

namespace {

// Where a table hangs: at the node, at its partial-income form, at the sale gains, or at the
// partial-income form of the sale gains.
enum class TabHalter { Knoten, E46, E44, E44E46 };
// Chooses the update routine at the end of createTableEntrys. MitAnteil also adds a column for the
// calculated share, and Liste takes its columns from a record instead of a table frame.
enum class Abgleich { Sechs, MitAnteil, Liste };

// One table as createTableEntrys needs it: the code callers pass, the class name from which the
// link name is formed, the column prefix and the holder. The record lists have an empty prefix and
// two default columns instead.
struct TabellenArt {
    int was;
    const char* name;
    const char* praefix;
    TabHalter halter;
    Abgleich abgleich;
    /// Logged when the holder is missing.
    const char* meldung;
    /// Default columns of a record list without entries.
    const char* nr;
    const char* listName;
};

// Rows are found by their code, not by their position, so the codes have to be unique. Each row
// whose holder is a sub-form needs a message, as that holder can be null.
const TabellenArt kTabellen[] = {
    {1, "Gef0122", "gef122", TabHalter::Knoten, Abgleich::Sechs, nullptr, nullptr, nullptr},
    {2, "Gef0123", "gef123", TabHalter::Knoten, Abgleich::Sechs, nullptr, nullptr, nullptr},
    {3, "Gef0124", "gef124", TabHalter::Knoten, Abgleich::Sechs, nullptr, nullptr, nullptr},
    {4, "Gef0125", "gef125", TabHalter::Knoten, Abgleich::Sechs, nullptr, nullptr, nullptr},
    {5, "Gef0152", "gef152", TabHalter::E44, Abgleich::Sechs, "createTableEntrys:gef0152", nullptr, nullptr},
    {6, "Gef0134", "gef134", TabHalter::E46, Abgleich::Sechs, "createTableEntrys:gef0134", nullptr, nullptr},
    {7, "Gef0135", "gef135", TabHalter::E46, Abgleich::Sechs, "createTableEntrys:gef0135", nullptr, nullptr},
    {8, "Gef0144", "gef144", TabHalter::E44E46, Abgleich::Sechs, "createTableEntrys:gef0144", nullptr, nullptr},
    {9, "Gef0145", "gef145", TabHalter::E44E46, Abgleich::Sechs, "createTableEntrys:gef0145", nullptr, nullptr},
    {51, "Gef0127", "", TabHalter::Knoten, Abgleich::Liste, nullptr, "gef127a_Nr", "gef127a_Name"},
    {52, "Gef0137", "", TabHalter::Knoten, Abgleich::Liste, nullptr, "gef137a_Nr", "gef137a_Name"},
    {53, "Gef0117", "", TabHalter::Knoten, Abgleich::Liste, nullptr, "gef117a_Nr", "gef117a_Name"},
    {101, "Gef0190", "gef190", TabHalter::Knoten, Abgleich::MitAnteil, nullptr, nullptr, nullptr},
    {102, "Gef0191", "gef191", TabHalter::E46, Abgleich::MitAnteil, "createTableEntrys:gef0191", nullptr, nullptr},
    {103, "Gef0192", "gef192", TabHalter::E46, Abgleich::MitAnteil, "createTableEntrys:gef0192", nullptr, nullptr},
    {104, "Gef0193", "gef193", TabHalter::E44E46, Abgleich::MitAnteil, "createTableEntrys:gef0193", nullptr,
     nullptr},
    {105, "Gef0194", "gef194", TabHalter::E44E46, Abgleich::MitAnteil, "createTableEntrys:gef0194", nullptr,
     nullptr},
};

} // namespace

// Brings the partner rows of one table or list up to date. It works out the holder, the table's
// columns and the matching partner columns, and hands them to the routine for the kind of table;
// arg is passed on unchanged. The result is 0 in every case, so it tells the caller nothing about
// success.
int Gef0040_::createTableEntrys(int const& was, int const& arg)
{
    // A table under a sub-form asks before the node's own update has run:
    // the kind comes from the host's variant then.
    const int kindArt = variante();
    const QString suffix = kindArt == 400   ? QStringLiteral("GE")
                           : kindArt == 500 ? QStringLiteral("FB")
                           : kindArt == 600 ? QStringLiteral("LF")
                                            : QString();
    // The partner's number and name come first in each case; the table's own columns are added
    // behind them further down.
    QStringList partnerSpalten{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName")};
    const QString pfad = QStringLiteral("Gef_[M]\\Gef0004");

    const TabellenArt* art = nullptr;
    for (const TabellenArt& t : kTabellen)
        if (t.was == was)
            art = &t;
    if (!art) {
        // The sale-gain and trade-tax tables ask the builders of their own
        // forms; any other code is a caller's fault.
        if (was < 106 || was > 113)
            rs_logAssert("gefbaum/gef0040", __LINE__, "%s",
                         "(was>GEF_ANTEILE_START && was<GEF_ANTEILE_ENDE) || (was>GEF_ANTEILE_LB_START && "
                         "was<GEF_ANTEILE_LB_ENDE) || (was>GEF_VERTEILUNG_START && was<GEF_VERTEILUNG_ENDE)");
        return 0;
    }
    const QString name = QLatin1String(art->name);

    DatenBase* e44 = kind(Gef0043_Ptr, "Gef0044_Ptr");
    DatenBase* e44e46 = kind(e44, "Gef0046_Ptr");
    DatenBase* halter = nullptr;
    QString bedingung;
    switch (art->halter) {
    case TabHalter::Knoten: halter = this; break;
    case TabHalter::E46:
        halter = Gef0046_Ptr;
        // The text is used for the log alone and spells out the links that would have to exist for
        // this holder.
        bedingung = QStringLiteral("Gef0046_Ptr");
        break;
    case TabHalter::E44:
        halter = e44;
        bedingung = QStringLiteral("Gef0043_Ptr && Gef0043_Ptr->Gef0044_Ptr");
        break;
    case TabHalter::E44E46:
        halter = e44e46;
        bedingung = QStringLiteral("Gef0043_Ptr && Gef0043_Ptr->Gef0044_Ptr && Gef0043_Ptr->Gef0044_Ptr->Gef0046_Ptr");
        break;
    }

    // Column names of the table (or of the list's first entry).
    QStringList spalten;
    // The link name is put together from the class name, for example Gef0122_Ptr. The temporary
    // string lives until the call has returned, so its c_str() may be passed. Without a holder the
    // table is null and the columns stay empty or take their defaults.
    DatenBase* tabelle = halter ? kind(halter, (art->name + std::string("_Ptr")).c_str()) : nullptr;
    if (art->abgleich == Abgleich::Liste) {
        // The record list's first record names the columns; without one
        // the number and the name.
        auto* liste = dynamic_cast<GefSatzlisteBasis*>(tabelle);
        if (GefSatzBasis* erster = liste ? liste->eintrag(0) : nullptr)
            spalten = erster->getVariablenNamen();
        else
            spalten = QStringList{QLatin1String(art->nr), QLatin1String(art->listName)};
    } else if (auto* t = dynamic_cast<GefTabellenRahmen*>(tabelle)) {
        spalten = t->getSpaltenNamen();
    }
    // The calculated share is added to the partner columns alone, between name and table columns.
    // For Gef0190 the partner side thus has three columns more than the table, for the tables of
    // the Sechs kind two.
    if (art->abgleich == Abgleich::MitAnteil)
        partnerSpalten << QStringLiteral("Berechneter_Anteil");
    partnerSpalten << spalten;

    // The node itself is never null, so only tables under a sub-form can end here. Those are the
    // rows with a message, which is why the null messages of the others are not reached.
    if (!halter) {
        nox_logAssert("gefbaum/gef0040", __LINE__, bedingung + QLatin1Char(' ') + QLatin1String(art->meldung));
        return 0;
    }
    DatenBase* steuer = GetSteuerPtr(-1);
    const QString praefix = QLatin1String(art->praefix);
    const QList<QString> sp(spalten.begin(), spalten.end());
    const QList<QString> ps(partnerSpalten.begin(), partnerSpalten.end());
    // The three routines take the same arguments and differ in how they match rows to partners, so
    // the choice rests entirely on the table's row in kTabellen.
    switch (art->abgleich) {
    case Abgleich::Sechs: updateAnteilstabelle6(halter, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    case Abgleich::MitAnteil: updateAnteilstabelle(halter, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    case Abgleich::Liste: updateAnteilstabelleArray(halter, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    }
    return 0;
}

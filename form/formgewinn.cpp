// Form output of the profit income kinds: the FE 1 pages of trade (400),
// self-employment (500) and agriculture and forestry (600).
//
// Each kind fills its own FE 1 pages five partners to a page on the shared
// page run. The run starts after the FE 1 counter on GEF_02, so the pages of
// the kinds (and of the letting income before them) follow one another in
// one count. Column 0 and directory entry 0 of the first page hold the
// partnership; each active partner gets a column on its page and its entry
// in the first page's directory. The lines of hand-entered amounts are
// collected and written onto the pages of the run at the end of the section.

#include "form.h"
#include "seitenlauf.h"

#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "gefreg.h"
#include "gefzeitanteil.h"

#include "arraydlist.h"
#include "global.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

#include <array>

namespace {

constexpr BesitzerType kGesellschaft = 3;

/// The income codes a kind's partner lines read, first digit 4 trade,
/// 3 self-employment, 5 agriculture and forestry.
struct FE1Kennziffern {
    quint32 lfdNachSchluessel;    // x05000000
    quint32 lfdAbweichend;        // x06000000
    quint32 teilNachSchluessel;   // x10000000
    quint32 teilAbweichend;       // x11000000
    quint32 p8bNachSchluessel;    // x12000000
    quint32 p8bAbweichend;        // x13000000
    quint32 steuerfreiBeteiligung;
    quint32 organeinkommen;
    quint32 organeinkommenTeileinkuenfte;
    quint32 organeinkommenP15a;
    quint32 handelsschiffe;
    quint32 weitereFeststellung[3];
};

/// What tells the three kinds apart on their FE 1 pages.
struct FE1Art {
    int variante;
    /// Suffix of the partner variables of the per-partner tables.
    const char* suffix;
    /// The node's object path, the pages' source.
    const char* pfad;
    FE1_01* (FormularType::*seite)(int, BesitzerType);
    /// Page ids asked for a partner's page and at the end of the section.
    int seitenIdPartner;
    int seitenIdEnde;
    /// The kind's profit-determination sub-form.
    DatenBase* Gef0040_U::*ermittlung;
    /// The trade-tax amounts 1 and 2 are written for partners.
    bool gewStZeilen12;
    FE1Kennziffern kz;
};

const FE1Art kArten[] = {
    {400, "_GE", "Gef_[M]\\Gef0040_[0](400)", &FormularType::FE11, 2280, 2280, &Gef0040_U::GefGe01_Ptr, true,
     {405000000, 406000000, 410000000, 411000000, 412000000, 413000000, 429000000, 430000000, 432000000, 433000000,
      470160000, {460100000, 460110000, 460120000}}},
    {500, "_FB", "Gef_[M]\\Gef0040_[2](500)", &FormularType::FE1FB1, 2081, 2080, &Gef0040_U::GefFb01_Ptr, true,
     {305000000, 306000000, 310000000, 311000000, 312000000, 313000000, 329000000, 325000000, 327000000, 328000000,
      340160000, {360100000, 360110000, 360120000}}},
    {600, "_LF", "Gef_[M]\\Gef0040_[1](600)", &FormularType::FE1LF1, 2066, 2065, &Gef0040_U::GefLf01_Ptr, false,
     {505000000, 506000000, 510000000, 511000000, 512000000, 513000000, 527000000, 528000000, 530000000, 531000000,
      530160000, {570100000, 570110000, 570120000}}},
};

const FE1Art* artZu(int variante)
{
    for (const FE1Art& a : kArten)
        if (a.variante == variante)
            return &a;
    return nullptr;
}

QString name(const char* text) { return QString::fromLatin1(text); }

/// The places one value goes to: a column of a page and a directory entry
/// of the first page. Either may be absent (no directory record beyond the
/// directory's last entry).
struct Spaltenziel {
    FE1Spalte* spalte = nullptr;
    FE1Spalte* eintrag = nullptr;

    template <class F>
    void fuer(F f) const
    {
        if (spalte)
            f(*spalte);
        if (eintrag)
            f(*eintrag);
    }
};

using FE1Lauf = Seitenlauf<FE1_01>;

/// The FE 1 lines of one kind, partnership and partners.
class FE1Zeilen {
public:
    FE1Zeilen(Gef0040_& knoten, const FE1Art& art, FE1Lauf& lauf) : k(knoten), a(art), m_lauf(lauf) {}

    void gesellschaft(const Spaltenziel& z);
    void partner(Gef0004a_& b, const Spaltenziel& z, const Spaltenziel& gesellschaft, FE1Spalte* seitenSpalte0);

private:
    /// The partner's share of an income code, zero when it holds none.
    EuroType anteil(Gef0004a_& b, quint32 code) const
    {
        EuroType betrag;
        GetEinkunft3Parameter p{&b, code, &betrag};
        rs_callAcrossDllBoundaryFunc(QStringLiteral("rs_gef4a_Get_Einkunft3"), &p);
        return betrag;
    }
    QString mitSuffix(const QString& n) const { return n + QLatin1String(a.suffix); }
    EuroType wert(Gef0004a_& b, const QString& n) const { return getVarEuro(&b, mitSuffix(n)); }

    /// A deviating-distribution value: the deviating amount when the partner's
    /// manual flag is 1, else the computed one. With the flag a line number
    /// joins the list of hand-entered lines (0: none).
    EuroType manuell(Gef0004a_& b, const char* tabelle, const char* abweichend, const char* berechnet,
                     const QString& index, int zeile)
    {
        const QString t = name(tabelle);
        if (getVarInt(&b, mitSuffix(t + QLatin1String("_manuellEingetragen") + index)) == 1) {
            if (zeile)
                m_lauf.merkeZeile(zeile);
            return wert(b, t + QLatin1Char('_') + QLatin1String(abweichend) + index);
        }
        return wert(b, t + QLatin1Char('_') + QLatin1String(berechnet) + index);
    }

    /// A partner's value of a time-share table: its first amount; for
    /// agriculture with a time share the two shares, rounded.
    EuroType zeitanteilWert(Gef0004a_& b, DatenBase* tabelle) const
    {
        auto* t = dynamic_cast<GefZeitanteilBasis*>(tabelle);
        if (!t)
            return EuroType();
        const char* const* sp = t->art().spalten;
        if (a.variante == 600 && t->Zeitanteil != 0.0)
            return (wert(b, name(sp[GefZeitanteilTabListe::ANTEIL1])) +
                    wert(b, name(sp[GefZeitanteilTabListe::ANTEIL2])))
                .Runden2(0);
        return wert(b, name(sp[GefZeitanteilTabListe::BETRAG1]));
    }

    Gef0040_& k;
    const FE1Art& a;
    FE1Lauf& m_lauf;
};

void FE1Zeilen::gesellschaft(const Spaltenziel& z)
{
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    auto* allg = wurzel ? dynamic_cast<Gef0001_*>(wurzel->Gef0001_Ptr) : nullptr;
    const int schluessel =
        k.*(a.ermittlung) && allg && allg->gef1_VerteilungsArt != Gef0001_::VERTEILUNG_ABWEICHEND ? 1 : 0;
    z.fuer([&](FE1Spalte& s) {
        s.kennzeichenSchluesselverteilung = schluessel;
        s.lfdGewinnNachSchluessel = k.gef40_gewinn_nach_schluessel;
    });
    if (k.Gef0090_Ptr) {
        const EuroType summe = getVarEuro(k.Gef0090_Ptr, QStringLiteral("gef90_Summe"));
        z.fuer([&](FE1Spalte& s) { s.lfdGewinnAbweichend = summe; });
    } else if (!k.gef40_gewinn_nicht_nach_schluessel.isZero()) {
        z.fuer([&](FE1Spalte& s) { s.lfdGewinnAbweichend = k.gef40_gewinn_nicht_nach_schluessel; });
        m_lauf.merkeZeile(6);
    }
    const bool sonderbetrieb = !k.gef40_sondereinnahmen.isZero() || !k.gef40_sonderausgaben.isZero();
    z.fuer([&](FE1Spalte& s) {
        s.verguetungen = k.gef40_verguetungen;
        s.kennzeichenErgaenzungsbilanzen = k.Gef0123_Ptr ? 1 : 0;
        s.ergaenzungsbilanzen = k.gef40_gewinn_ergaenzungsbilanz;
        s.kennzeichenSonderbetrieb = sonderbetrieb ? 1 : 0;
        s.sonderbetriebSaldo = k.gef40_sondereinnahmen - k.gef40_sonderausgaben;
    });

    if (DatenBase* e46 = k.Gef0046_Ptr) {
        auto v = [e46](const char* n) { return getVarEuro(e46, name(n)); };
        const EuroType hev2 = v("gef46_VAGewinneHEV[2]");
        const EuroType p8b2 = v("gef46_VAGewinneP8b[2]");
        const EuroType nach = v("gef46_VAGewinneHEV[1]") + v("gef46_VAGewinneP8b[1]");
        const EuroType steuerfrei = v("gef46_steuerfreierTeilEKausBeteiligung_anderePersGesellschaften");
        z.fuer([&](FE1Spalte& s) {
            s.teileinkuenfteNachSchluessel = nach;
            s.teileinkuenfteAbweichend = hev2 + p8b2;
            s.steuerfreiAusBeteiligungen = steuerfrei;
        });
        if (!hev2.isZero() || !p8b2.isZero())
            m_lauf.merkeZeile(12);
    }

    if (DatenBase* e43 = k.Gef0043_Ptr) {
        auto v = [e43](const char* n) { return getVarEuro(e43, name(n)); };
        const EuroType ek = v("gef43_zuzurechnendes_EK_Organgesellschaft");
        const EuroType hev = v("gef43_Organeinkommen_nach_HEV");
        const EuroType organ = v("gef43_Organeinkommen");
        const EuroType mb1 = v("gef43_gewerbesteuermessbetrag1");
        const EuroType mb2 = v("gef43_gewerbesteuermessbetrag2");
        const EuroType ts1 = v("gef43_tatsaechlicheGewerbesteuer1");
        const EuroType ts2 = v("gef43_tatsaechlicheGewerbesteuer2");
        // The lines are there when any one of the amounts is; amounts that
        // cancel out in a sum still belong on the form.
        bool vorhanden = false;
        for (const EuroType* e : {&ek, &hev, &mb1, &mb2, &ts1, &ts2, &organ})
            vorhanden = vorhanden || !e->isZero();
        if (vorhanden) {
            const zDate ende = getVarDate(e43, QStringLiteral("gef43_EndeWJOrgangesellschaft"));
            z.fuer([&](FE1Spalte& s) {
                s.einkommenOrgangesellschaft = ek;
                s.organeinkommenTeileinkuenfte = hev;
                s.organeinkommenP15a = organ;
                s.endeWirtschaftsjahrOrgangesellschaft = ende;
                s.gewStMessbetrag1 = mb1;
                s.gewStTatsaechlich1 = ts1;
                s.gewStMessbetrag2 = mb2;
                s.gewStTatsaechlich2 = ts2;
            });
        }
        if (DatenBase* e49 = getVarLink(e43, QStringLiteral("Gef0049_Ptr"))) {
            const EuroType hinzu = getVarEuro(e49, QStringLiteral("gef49_HinzurechnungenP5aA45"));
            z.fuer([&](FE1Spalte& s) { s.handelsschiffeHinzurechnungen = hinzu; });
        }
    }

    if (DatenBase* e47 = k.Gef0047_Ptr) {
        for (unsigned i = 0; i < 3; ++i) {
            const QString idx = QStringLiteral("[%1]").arg(i);
            if (getVarInt(e47, QStringLiteral("gef47_weitereFeststellungenDrucken") + idx) == 0)
                continue;
            const QString text = getVarText(e47, QStringLiteral("gef47_weitereFeststellungenText") + idx);
            const EuroType betrag = getVarEuro(e47, QStringLiteral("gef47_weitereFeststellungenBetrag") + idx);
            z.fuer([&](FE1Spalte& s) {
                s.weitereFeststellungText[i] = text;
                s.weitereFeststellungDrucken[i] = true;
                s.weitereFeststellungBetrag[i] = betrag;
            });
        }
    }
}

void FE1Zeilen::partner(Gef0004a_& b, const Spaltenziel& z, const Spaltenziel& gesellschaft,
                        FE1Spalte* seitenSpalte0)
{
    const FE1Kennziffern& kz = a.kz;
    const bool lf = a.variante == 600;

    // The kind's own block: special items from the time-share tables.
    if (k.Gef0122_Ptr) {
        const EuroType v = zeitanteilWert(b, k.Gef0122_Ptr);
        z.fuer([&](FE1Spalte& s) { s.verguetungen = v; });
    }
    if (k.Gef0123_Ptr) {
        const EuroType v = zeitanteilWert(b, k.Gef0123_Ptr);
        z.fuer([&](FE1Spalte& s) { s.ergaenzungsbilanzen = v; });
    }
    if (k.Gef0124_Ptr) {
        const EuroType v = zeitanteilWert(b, k.Gef0124_Ptr);
        z.fuer([&](FE1Spalte& s) { s.sonderbetriebSaldo += v; });
    }
    if (k.Gef0125_Ptr) {
        if (lf && !k.Gef0124_Ptr)
            z.fuer([](FE1Spalte& s) { s.sonderbetriebSaldo = EuroType(); });
        const EuroType v = zeitanteilWert(b, k.Gef0125_Ptr);
        z.fuer([&](FE1Spalte& s) { s.sonderbetriebSaldo -= v; });
    }
    if (k.Gef0043_Ptr && getVarLink(k.Gef0043_Ptr, QStringLiteral("Gef0049_Ptr"))) {
        const EuroType v = anteil(b, kz.handelsschiffe);
        z.fuer([&](FE1Spalte& s) { s.handelsschiffeHinzurechnungen = v; });
    }
    if (k.Gef0046_Ptr) {
        const EuroType eb = wert(b, QStringLiteral("gef134_GewinneTEK_Ergaenzungsbilanz")) +
                            wert(b, QStringLiteral("gef134_Gewinne_Ergaenzungsbilanz"));
        const EuroType sb = wert(b, QStringLiteral("gef135_GewinneTEK_Sonderbilanz")) +
                            wert(b, QStringLiteral("gef135_Gewinne_Sonderbilanz"));
        z.fuer([&](FE1Spalte& s) {
            s.gewinneErgaenzungsbilanzTEV = eb;
            s.gewinneSonderbilanzTEV = sb;
        });
        // The partnership's column sums the written partners.
        gesellschaft.fuer([&](FE1Spalte& s) {
            s.gewinneErgaenzungsbilanzTEV += eb;
            s.gewinneSonderbilanzTEV += sb;
        });
    }
    if (DatenBase* e47 = k.Gef0047_Ptr) {
        for (unsigned i = 0; i < 3; ++i) {
            const EuroType v = anteil(b, kz.weitereFeststellung[i]);
            z.fuer([&](FE1Spalte& s) { s.weitereFeststellungBetrag[i] = v; });
            const QString idx = QStringLiteral("[%1]").arg(i);
            const QString text = getVarText(e47, QStringLiteral("gef47_weitereFeststellungenText") + idx);
            const bool drucken = getVarInt(e47, QStringLiteral("gef47_weitereFeststellungenDrucken") + idx) != 0;
            // The texts stand in column 0 of the partner's page and of the
            // first page, whatever the print flag says.
            auto texte = [&](FE1Spalte& s) {
                s.weitereFeststellungText[i] = text;
                s.weitereFeststellungDrucken[i] = drucken;
            };
            if (seitenSpalte0)
                texte(*seitenSpalte0);
            gesellschaft.fuer(texte);
        }
    }
    if (a.variante == 400) {
        const bool zinsschranke = k.gef40_hat_Zinsschranke && k.Eue0010_Ptr;
        gesellschaft.fuer([&](FE1Spalte& s) { s.hatZinsschranke = zinsschranke; });
    }

    // The common block.
    const EuroType nach = anteil(b, kz.lfdNachSchluessel);
    const EuroType abw = k.Gef0190_Ptr
                             ? manuell(b, "gef190", "GewinnAbweichend", "GewinnBerechnet", QString(), 0)
                             : anteil(b, kz.lfdAbweichend);
    const EuroType teilNach = anteil(b, kz.teilNachSchluessel) + anteil(b, kz.p8bNachSchluessel);
    z.fuer([&](FE1Spalte& s) {
        s.lfdGewinnNachSchluessel = nach;
        s.lfdGewinnAbweichend = abw;
        s.teileinkuenfteNachSchluessel = teilNach;
    });
    if (DatenBase* e46 = k.Gef0046_Ptr) {
        EuroType teilAbw = getVarLink(e46, QStringLiteral("Gef0191_Ptr"))
                               ? manuell(b, "gef191", "TeilEKAbweichend", "TeilEKBerechnet", QString(), 0)
                               : anteil(b, kz.teilAbweichend);
        teilAbw += getVarLink(e46, QStringLiteral("Gef0192_Ptr"))
                       ? manuell(b, "gef192", "SteuerfreiAbweichend", "SteuerfreiBerechnet", QString(), 0)
                       : anteil(b, kz.p8bAbweichend);
        z.fuer([&](FE1Spalte& s) { s.teileinkuenfteAbweichend = teilAbw; });
    }
    const EuroType steuerfrei = anteil(b, kz.steuerfreiBeteiligung);
    const EuroType organ = anteil(b, kz.organeinkommen);
    const EuroType organTeil = anteil(b, kz.organeinkommenTeileinkuenfte);
    const EuroType organ15a = anteil(b, kz.organeinkommenP15a);
    z.fuer([&](FE1Spalte& s) {
        s.steuerfreiAusBeteiligungen = steuerfrei;
        s.einkommenOrgangesellschaft = organ;
        s.organeinkommenTeileinkuenfte = organTeil;
        s.organeinkommenP15a = organ15a;
    });
    if (k.Gef0043_Ptr) {
        EuroType gewSt[4];
        for (int i = a.gewStZeilen12 ? 0 : 2; i < 4; ++i)
            gewSt[i] = manuell(b, "gef290", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[%1]").arg(i + 1),
                               20 + i);
        z.fuer([&](FE1Spalte& s) {
            if (a.gewStZeilen12) {
                s.gewStMessbetrag1 = gewSt[0];
                s.gewStTatsaechlich1 = gewSt[1];
            }
            s.gewStMessbetrag2 = gewSt[2];
            s.gewStTatsaechlich2 = gewSt[3];
        });
    }
}

/// The page's head and its place in the run. The head carries the line
/// reference of the FE 1 pages after the name, kept in the root's list.
void seitenkopf(FE1_01& s, const FE1Art& a, int seite, int startseite, QList<quint32>& zeilenreferenzen)
{
    s.seiteImLauf = seite - startseite + 1;
    s.istGewerbebetrieb = a.variante == 400;
    s.istSelbstaendigeArbeit = a.variante == 500;
    s.istLandUndForstwirtschaft = a.variante == 600;
    schreibeSeitenkopf(s, seite);
    s.initZeilenreferenz(100, 0, 0);
    s.zeilenreferenz = s.getZeilenreferenz(zeilenreferenzen);
    s.setQuellPfad(QLatin1String(a.pfad));
}

void ausgabe(DatenBase* kind, FormularType& form)
{
    if (kind)
        kind->FormularAll(form);
}

} // namespace

int Gef0040_::Formular(FormularType& form)
{
    if (form.isFlag(FormularType::kEST1D))
        return 1;
    if (!form.isFlag(FormularType::kAusfuellen))
        return 0;
    const int v = variante();
    Steuer* st = GetSteuerPtr(-1);

    // Agriculture: its sub-forms' pages and the agriculture page first.
    if (v == 600) {
        ausgabe(GefLf01_Ptr, form);
        ausgabe(Gef0046_Ptr, form);
        ausgabe(Gef0043_Ptr, form);
        // The agriculture pages are the partnership's (owner 1) in every
        // writer, so that one page is not split over two page objects.
        form.L1(1)->setQuellDatenBase(this);
    }

    GEF_02* gef2 = form.GEF2(kGesellschaft);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    auto* liste = wurzel ? dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr) : nullptr;
    if (!liste)
        return 0;

    // ---- FE 1
    const FE1Art* art = artZu(v);
    FE1Lauf lauf(
        [&form, art](int seite) -> FE1_01* { return art ? (form.*(art->seite))(seite, kGesellschaft) : nullptr; },
        FE1Lauf::fortgesetztAb(gef2->Seitenzaehler.FE1), &gef2->Seitenzaehler.FE1);
    const int start = lauf.ersteSeite();
    bool seiteVerwendet = false;
    bool ohneStartseite = false;
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        if (!lauf.anzahl()) {
            FE1_01* s = lauf.startseite();
            if (!s) {
                rs_logAssert("form/formgef", __LINE__, "%s", "pFE11ES!=NULL && \"pFE11ES ist nicht gesetzt?!?!\"");
                ohneStartseite = true;
                break;
            }
            s->anzahlBeteiligte = liste->Gef0004a_Arr ? liste->Gef0004a_Arr->Dim() : 0;
            s->startseitennummer = start;
            FE1Zeilen(*this, *art, lauf).gesellschaft({lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag()});
        }
        const auto platz = lauf.naechster();
        // A partner beside others on a page is written only while the page
        // is in use; a page the form set does not give skips the partner.
        seiteVerwendet =
            platz.spalte == 1 || form.isSeiteBelegt(art->seitenIdPartner, platz.seitennummer, kGesellschaft);
        if (!seiteVerwendet || !platz.seite)
            continue;
        FE1_01& s = *platz.seite;
        if (platz.neueSeite)
            seitenkopf(s, *art, platz.seitennummer, start, wurzel->Zeilenreferenzliste);
        form_gef40_FormArtNr = start;
        b->seiteFE1 = platz.seitennummer;

        const Spaltenziel z{lauf.spalte(platz), lauf.eintrag(platz)};
        z.spalte->name = seitenname(*b);
        z.fuer([b](FE1Spalte& c) { c.laufendeNummer = b->gef4a_laufendeNummer; });
        FE1Zeilen(*this, *art, lauf)
            .partner(*b, z, {lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag()}, &s.Beteiligtenspalte[0]);
    }
    if (seiteVerwendet && !ohneStartseite)
        lauf.schreibeZeilenliste(form, art->seitenIdEnde, &FE1_01::manuellZeilen);

    // ---- FE 2: the sale gains and further pages follow here.

    ausgabe(Gef0127_Ptr, form);
    ausgabe(Gef0137_Ptr, form);
    ausgabe(Gef0117_Ptr, form);
    if (v == 400 && gef40_hat_Zinsschranke)
        ausgabe(Eue0010_Ptr, form);
    return 0;
}

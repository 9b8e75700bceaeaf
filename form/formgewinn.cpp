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

#include "einkunftscodes.h"
#include "form.h"
#include "seitenlauf.h"

#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0047.h"
#include "gefbaum.h"
#include "geflf01.h"
#include "gefsummen.h"
#include "gefzeitanteil.h"

#include "arraydlist.h"
#include "global.h"
#include "logging.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

#include <array>

// The tables below name their items' codes by their names in Einkunftscode.
using namespace Einkunftscode;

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
     {Gewerbe_LfdGewinnNachSchluessel,
      Gewerbe_LfdGewinnAbweichend,
      Gewerbe_TeileinkuenfteNachSchluessel,
      Gewerbe_TeileinkuenfteAbweichend,
      Gewerbe_P8bNachSchluessel,
      Gewerbe_P8bAbweichend,
      Gewerbe_SteuerfreiBeteiligungPersGes,
      Gewerbe_OrgangesellschaftEinkommen,
      Gewerbe_OrganeinkommenTeileinkuenfte,
      Gewerbe_OrganeinkommenP15a,
      Gewerbe_HandelsschiffeWeitereHinzurechnungen,
      {Gewerbe_WeitereFeststellung1, Gewerbe_WeitereFeststellung2, Gewerbe_WeitereFeststellung3}}},
    {500, "_FB", "Gef_[M]\\Gef0040_[2](500)", &FormularType::FE1FB1, 2081, 2080, &Gef0040_U::GefFb01_Ptr, true,
     {Selbstaendig_LfdGewinnNachSchluessel,
      Selbstaendig_LfdGewinnAbweichend,
      Selbstaendig_TeileinkuenfteNachSchluessel,
      Selbstaendig_TeileinkuenfteAbweichend,
      Selbstaendig_P8bNachSchluessel,
      Selbstaendig_P8bAbweichend,
      Selbstaendig_SteuerfreiBeteiligungPersGes,
      Selbstaendig_OrgangesellschaftEinkommen,
      Selbstaendig_OrganeinkommenTeileinkuenfte,
      Selbstaendig_OrganeinkommenP15a,
      Selbstaendig_HandelsschiffeWeitereHinzurechnungen,
      {Selbstaendig_WeitereFeststellung1, Selbstaendig_WeitereFeststellung2, Selbstaendig_WeitereFeststellung3}}},
    {600, "_LF", "Gef_[M]\\Gef0040_[1](600)", &FormularType::FE1LF1, 2066, 2065, &Gef0040_U::GefLf01_Ptr, false,
     {LandForst_LfdGewinnNachSchluessel,
      LandForst_LfdGewinnAbweichend,
      LandForst_TeileinkuenfteNachSchluessel,
      LandForst_TeileinkuenfteAbweichend,
      LandForst_P8bNachSchluessel,
      LandForst_P8bAbweichend,
      LandForst_SteuerfreiBeteiligungPersGes,
      LandForst_OrgangesellschaftEinkommen,
      LandForst_OrganeinkommenTeileinkuenfte,
      LandForst_OrganeinkommenP15a,
      LandForst_HandelsschiffeWeitereHinzurechnungen,
      {LandForst_WeitereFeststellung1, LandForst_WeitereFeststellung2, LandForst_WeitereFeststellung3}}},
};

const FE1Art* artZu(int variante)
{
    for (const FE1Art& a : kArten)
        if (a.variante == variante)
            return &a;
    return nullptr;
}

QString name(const char* text) { return QString::fromLatin1(text); }

/// A deviating-distribution value of a partner (the kind's `suffix`): the
/// deviating amount when the partner's manual flag is exactly 1, else the
/// computed one. With the flag the line number joins the run's list of
/// hand-entered lines (0: none).
template <class Lauf>
EuroType manuellerWert(Gef0004a_& b, const char* suffix, const char* tabelle, const char* abweichend,
                       const char* berechnet, const QString& index, int zeile, Lauf& lauf)
{
    const QString t = name(tabelle);
    const QString s = QLatin1String(suffix);
    if (getVarInt(&b, t + QLatin1String("_manuellEingetragen") + index + s) == 1) {
        if (zeile)
            lauf.merkeZeile(zeile);
        return getVarEuro(&b, t + QLatin1Char('_') + QLatin1String(abweichend) + index + s);
    }
    return getVarEuro(&b, t + QLatin1Char('_') + QLatin1String(berechnet) + index + s);
}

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
    EuroType anteil(Gef0004a_& b, quint32 code) const { return einkunftsAnteil(b, code); }
    QString mitSuffix(const QString& n) const { return n + QLatin1String(a.suffix); }
    EuroType wert(Gef0004a_& b, const QString& n) const { return getVarEuro(&b, mitSuffix(n)); }
    EuroType manuell(Gef0004a_& b, const char* tabelle, const char* abweichend, const char* berechnet,
                     const QString& index, int zeile)
    {
        return manuellerWert(b, a.suffix, tabelle, abweichend, berechnet, index, zeile, m_lauf);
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

// ---- FE 2 ------------------------------------------------------------------------------

/// What tells the three kinds apart on their FE 2 pages.
struct FE2Art {
    int variante;
    const char* suffix;
    /// The path of the node's Gef0043_, the groups' sources below it.
    const char* pfad43;
    quint32 teilNach, p8bNach, teilAbw, p8bAbw;
    quint32 schiffe[6];
    /// Animal breeding, futures, REIT: trade only (0 for the other kinds).
    quint32 handelsfelder[3];
    quint32 kapitalkonto, steuerbilanz, feststellung;
    /// The § 6b gain, the reserves and the transferred gain of lines 22 to
    /// 24, which the further-findings tables 1 to 3 split where they exist.
    quint32 zeilen22bis24[3];
};

const FE2Art kFE2Arten[] = {
    {400, "_GE", "Gef_[M]\\Gef0040_[0](400)\\Gef0043_",
     Gewerbe_VeraeusserungTeileinkuenfteNachSchluessel,
     Gewerbe_VeraeusserungP8bNachSchluessel,
     Gewerbe_VeraeusserungTeileinkuenfteAbweichend,
     Gewerbe_VeraeusserungP8bAbweichend,
     {Gewerbe_HandelsschiffeGewinn, Gewerbe_HandelsschiffeVerguetung, Gewerbe_HandelsschiffeBereederung,
      Gewerbe_HandelsschiffeSonstHinzurechnung, Gewerbe_HandelsschiffeLfdGewinn,
      Gewerbe_HandelsschiffeWeitereHinzurechnungen},
     {Gewerbe_Tierzucht, Gewerbe_Termingeschaefte, Gewerbe_REIT},
     Gewerbe_KapitalkontoEndeWJ,
     Gewerbe_Steuerbilanzgewinn,
     Gewerbe_FeststellungFE2,
     {Gewerbe_P6bUebertragenerGewinn, Gewerbe_StilleReserven, Gewerbe_UebertragenerGewinn}},
    {500, "_FB", "Gef_[M]\\Gef0040_[2](500)\\Gef0043_",
     Selbstaendig_VeraeusserungTeileinkuenfteNachSchluessel,
     Selbstaendig_VeraeusserungP8bNachSchluessel,
     Selbstaendig_VeraeusserungTeileinkuenfteAbweichend,
     Selbstaendig_VeraeusserungP8bAbweichend,
     {Selbstaendig_HandelsschiffeGewinn, Selbstaendig_HandelsschiffeVerguetung, Selbstaendig_HandelsschiffeBereederung,
      Selbstaendig_HandelsschiffeSonstHinzurechnung, Selbstaendig_HandelsschiffeLfdGewinn,
      Selbstaendig_HandelsschiffeWeitereHinzurechnungen},
     {0, 0, 0},
     Selbstaendig_KapitalkontoEndeWJ,
     Selbstaendig_Steuerbilanzgewinn,
     Selbstaendig_FeststellungFE2,
     {Selbstaendig_P6bUebertragenerGewinn, Selbstaendig_StilleReserven, Selbstaendig_UebertragenerGewinn}},
    {600, "_LF", "Gef_[M]\\Gef0040_[1](600)\\Gef0043_",
     LandForst_VeraeusserungTeileinkuenfteNachSchluessel,
     LandForst_VeraeusserungP8bNachSchluessel,
     LandForst_VeraeusserungTeileinkuenfteAbweichend,
     LandForst_VeraeusserungP8bAbweichend,
     {LandForst_HandelsschiffeGewinn, LandForst_HandelsschiffeVerguetung, LandForst_HandelsschiffeBereederung,
      LandForst_HandelsschiffeSonstHinzurechnung, LandForst_HandelsschiffeLfdGewinn,
      LandForst_HandelsschiffeWeitereHinzurechnungen},
     {0, 0, 0},
     LandForst_KapitalkontoEndeWJ,
     LandForst_Steuerbilanzgewinn,
     LandForst_FeststellungFE2,
     {LandForst_P6bUebertragenerGewinn, LandForst_StilleReserven, LandForst_UebertragenerGewinn}},
};

using FE2Lauf = Seitenlauf<FE2_01>;

/// A value into a column and an entry (either may be absent).
template <class F>
void beideFE2(FE2Spalte* a, FE2Spalte* b, F f)
{
    if (a)
        f(*a);
    if (b)
        f(*b);
}

/// The section's sources and the tests of its four line groups.
struct FE2Gruppen {
    Gef0043_* e43 = nullptr;
    Gef0044_* e44 = nullptr;
    Gef0049_* e49 = nullptr;
    Gef0045_* e45 = nullptr;
    EuroType summe44, summe49, summe45;
    bool veraeusserung = false, zeile20 = false, schiffe = false, feststellung = false;

    explicit FE2Gruppen(Gef0040_& k)
    {
        e43 = dynamic_cast<Gef0043_*>(k.Gef0043_Ptr);
        if (!e43)
            return;
        e44 = dynamic_cast<Gef0044_*>(e43->Gef0044_Ptr);
        e49 = dynamic_cast<Gef0049_*>(e43->Gef0049_Ptr);
        e45 = dynamic_cast<Gef0045_*>(e43->Gef0045_Ptr);
        // Signed sums: amounts that cancel leave a group without content.
        if (e44)
            summe44 = e44->gef44_AnfangVAGewinne + e44->gef44_nachHVoderSteuerfrei +
                      e44->gef44_tarifbeguenstigteVAGewinne + e44->gef44_46_VAGewinneHEVSteuerpflSchluessel +
                      e44->gef44_46_VAGewinneP8bSteuerfreiSchluessel + e44->gef44_46_VAGewinneHEVSteuerpflAbwSchluessel +
                      e44->gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel + e44->gef44_davonGewSteuerVAGewinne;
        if (e49)
            summe49 = e49->gef49_GewinnP4aA1 + e49->gef49_VerguetungP5aA4aS3 + e49->gef49_Bereederungsentgeld +
                      e49->gef49_SonstHinzurechnung + e49->gef49_laufenderGewinn + e49->gef49_HinzurechnungenP5aA45 +
                      e49->gef49_Veraeusserungsgewinn;
        if (e45)
            summe45 = e45->gef45_veraeusserungsgewinn + e45->gef45_stille_reserven + e45->gef45_uebertragener_gewinn +
                      e45->gef45_gewinn_tierzucht + e45->gef45_gewinn_termingeschaeft + e45->gef45_gewinn_reit +
                      e45->gef45_KapitalkontoEndeWJ + e45->gef45_gewinn_steuerbilanz;
        veraeusserung = e44 && summe44 != EuroType(0, 8);
        zeile20 = !e43->gef43_tarifbeguenstigte_einkunft.isZero();
        schiffe = e49 && summe49 != EuroType(0, 8);
        feststellung = e45 && (summe45 != EuroType(0, 8) || e45->gef45_weitereFeststellungenDrucken[0]);
    }
    bool inhalt() const { return veraeusserung || zeile20 || schiffe || feststellung; }
};

int zeilennummer(const QString& t) { return t.toInt(nullptr, 10); }

/// The partnership column at a page start (the Startseite's column 0 and
/// directory entry 0); the two key sums at the first page start only.
void fe2Gesellschaft(const FE2Gruppen& g, const FE2Art* a, FE2Lauf& lauf, FE2_01& seite, bool erste)
{
    FE2Spalte* sp = lauf.gesellschaftsspalte();
    FE2Spalte* ei = lauf.gesellschaftseintrag();
    auto quelle = [&](const char* kind) {
        if (a)
            seite.setQuellPfad(QLatin1String(a->pfad43) + QLatin1Char('\\') + QLatin1String(kind));
    };
    if (g.veraeusserung) {
        quelle("Gef0044_");
        const Gef0044_& e = *g.e44;
        beideFE2(sp, ei, [&](FE2Spalte& c) {
            c.zeile5Veraeusserungsgewinne = e.gef44_AnfangVAGewinne;
            c.zeile8Veraeusserungsgewinne5a = e.gef44_Veraeusserungsgewinn5a;
            if (erste) {
                c.veraeusserungsgewinneNachSchluessel = e.gef44_46_VAGewinneHEVSteuerpflSchluessel;
                c.veraeusserungsgewinneNachSchluessel += e.gef44_46_VAGewinneP8bSteuerfreiSchluessel;
                c.zeile12AbweichendVomSchluessel = e.gef44_46_VAGewinneHEVSteuerpflAbwSchluessel;
                c.zeile12AbweichendVomSchluessel += e.gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel;
            }
            c.zeile21DavonGewerbesteuerpflichtig = e.gef44_davonGewSteuerVAGewinne;
        });
    }
    if (g.zeile20)
        beideFE2(sp, ei, [&](FE2Spalte& c) { c.zeile20TarifbeguenstigteEinkuenfte = g.e43->gef43_tarifbeguenstigte_einkunft; });
    if (g.schiffe) {
        quelle("Gef0049_");
        const Gef0049_& e = *g.e49;
        beideFE2(sp, ei, [&](FE2Spalte& c) {
            c.handelsschiffeGewinn = e.gef49_GewinnP4aA1;
            c.handelsschiffeVerguetung = e.gef49_VerguetungP5aA4aS3;
            c.handelsschiffeBereederungsentgelt = e.gef49_Bereederungsentgeld;
            c.handelsschiffeSonstigeHinzurechnungen = e.gef49_SonstHinzurechnung;
            c.handelsschiffeLaufenderGewinn = e.gef49_laufenderGewinn;
            c.handelsschiffeWeitereHinzurechnungen = e.gef49_HinzurechnungenP5aA45;
        });
    }
    if (g.feststellung) {
        quelle("Gef0045_");
        const Gef0045_& e = *g.e45;
        beideFE2(sp, ei, [&](FE2Spalte& c) {
            c.zeile22Veraeusserungsgewinn = e.gef45_veraeusserungsgewinn;
            c.zeile23StilleReserven = e.gef45_stille_reserven;
            c.zeile24UebertragenerGewinn = e.gef45_uebertragener_gewinn;
            c.tierzuchtZeile = zeilennummer(e.gef45_zeile1);
            c.tierzuchtBetrag = e.gef45_gewinn_tierzucht;
            c.termingeschaefteZeile = zeilennummer(e.gef45_zeile2);
            c.termingeschaefteBetrag = e.gef45_gewinn_termingeschaeft;
            c.reitZeile = zeilennummer(e.gef45_zeile3);
            c.reitBetrag = e.gef45_gewinn_reit;
            c.kapitalkontoEndeWJ = e.gef45_KapitalkontoEndeWJ;
            c.steuerbilanzgewinne = e.gef45_gewinn_steuerbilanz;
            if (e.gef45_weitereFeststellungenDrucken[0]) {
                c.weitereFeststellungText[0] = e.gef45_weitereFeststellungenText[0];
                c.weitereFeststellungBetrag[0] = e.gef45_weitereFeststellungenBetrag[0];
                c.weitereFeststellungDrucken[0] = true;
            }
        });
    }
}

/// One partner's FE 2 lines: its column on its page and its directory entry.
void fe2Partner(const FE2Gruppen& g, const FE2Art& a, FE2Lauf& lauf, const FE2Lauf::Platz& platz, Gef0004a_& b)
{
    FE2Spalte* sp = lauf.spalte(platz);
    FE2Spalte* ei = lauf.eintrag(platz);
    FE2Spalte* gs = lauf.gesellschaftsspalte();
    FE2Spalte* ge = lauf.gesellschaftseintrag();
    const QString s = QLatin1String(a.suffix);
    auto wert = [&](const char* n) { return getVarEuro(&b, QLatin1String(n) + s); };
    auto man = [&](const char* t, const char* abw, const char* ber, const QString& index, int zeile) {
        return manuellerWert(b, a.suffix, t, abw, ber, index, zeile, lauf);
    };
    auto dazu = [&](EuroType FE2Spalte::*feld, const EuroType& betrag) {
        beideFE2(gs, ge, [&](FE2Spalte& c) { c.*feld += betrag; });
        beideFE2(sp, ei, [&](FE2Spalte& c) { c.*feld += betrag; });
    };
    if (g.veraeusserung) {
        const EuroType z5 = man("gef291", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[1]"), 5);
        beideFE2(sp, ei, [&](FE2Spalte& c) { c.zeile5Veraeusserungsgewinne = z5; });
        dazu(&FE2Spalte::kapitalErgaenzungsbilanz, wert("gef152_VermoegenErgaenzungsbilanz"));
        dazu(&FE2Spalte::gewinnSonderbilanz, wert("gef152_GewinnSonderbilanz"));
        const zDate ganz = getVarDate(&b, QStringLiteral("gef152_ZeitpunktGanzerAnteil") + s);
        const zDate teil = getVarDate(&b, QStringLiteral("gef152_ZeitpunktTeilAnteil") + s);
        const EuroType z8 = man("gef291", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[2]"), 8);
        const EuroType nach = einkunftsAnteil(b, a.teilNach) + einkunftsAnteil(b, a.p8bNach);
        beideFE2(sp, ei, [&](FE2Spalte& c) {
            c.zeitpunktGanzerAnteil = ganz;
            c.zeitpunktTeilAnteil = teil;
            c.zeile8Veraeusserungsgewinne5a = z8;
            c.veraeusserungsgewinneNachSchluessel = nach;
        });
        // Line 12 only where the sale gains have their partial-income form:
        // the cessation tables when they exist, else the items.
        if (DatenBase* e46 = getVarLink(g.e44, QStringLiteral("Gef0046_Ptr"))) {
            EuroType z12 = getVarLink(e46, QStringLiteral("Gef0193_Ptr"))
                               ? man("gef193", "AufgabeTeilEKAbweichend", "AufgabeTeilEKBerechnet", QString(), 12)
                               : einkunftsAnteil(b, a.teilAbw);
            z12 += getVarLink(e46, QStringLiteral("Gef0194_Ptr"))
                       ? man("gef194", "AufgabeSteuerfreiAbweichend", "AufgabeSteuerfreiBerechnet", QString(), 12)
                       : einkunftsAnteil(b, a.p8bAbw);
            beideFE2(sp, ei, [&](FE2Spalte& c) { c.zeile12AbweichendVomSchluessel = z12; });
        }
        const EuroType z21 = man("gef291", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[3]"), 21);
        beideFE2(sp, ei, [&](FE2Spalte& c) { c.zeile21DavonGewerbesteuerpflichtig = z21; });
        dazu(&FE2Spalte::buchwertabgaenge, wert("gef144_BuchwertabgangTEK"));
        dazu(&FE2Spalte::buchwertabgaenge, wert("gef144_Buchwertabgang"));
        dazu(&FE2Spalte::veraeusserungsgewinneTeileinkuenfte, wert("gef145_VeraeusserungsgewinnTEK"));
        dazu(&FE2Spalte::veraeusserungsgewinneTeileinkuenfte, wert("gef145_Veraeusserungsgewinn"));
    }
    if (g.schiffe) {
        EuroType FE2Spalte::* const felder[6] = {
            &FE2Spalte::handelsschiffeGewinn,          &FE2Spalte::handelsschiffeVerguetung,
            &FE2Spalte::handelsschiffeBereederungsentgelt, &FE2Spalte::handelsschiffeSonstigeHinzurechnungen,
            &FE2Spalte::handelsschiffeLaufenderGewinn, &FE2Spalte::handelsschiffeWeitereHinzurechnungen};
        for (int i = 0; i < 6; ++i) {
            const EuroType e = einkunftsAnteil(b, a.schiffe[i]);
            beideFE2(sp, ei, [&](FE2Spalte& c) { c.*felder[i] = e; });
        }
    }
    const EuroType z20 = man("gef290", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[5]"), 20);
    beideFE2(sp, ei, [&](FE2Spalte& c) { c.zeile20TarifbeguenstigteEinkuenfte = z20; });
    if (!g.feststellung)
        return;
    // Lines 22 to 24 by their tables where the user made one, else the
    // partner's share of the finding by the key: a finding without its
    // table still reaches every partner on its line.
    EuroType z[3];
    for (int i = 0; i < 3; ++i)
        z[i] = g.e45->tabellen[unsigned(i)]
                   ? man("gef292", "GewinnAbweichend", "GewinnBerechnet", QStringLiteral("[%1]").arg(i + 1), 22 + i)
                   : einkunftsAnteil(b, a.zeilen22bis24[i]);
    beideFE2(sp, ei, [&](FE2Spalte& c) {
        c.zeile22Veraeusserungsgewinn = z[0];
        c.zeile23StilleReserven = z[1];
        c.zeile24UebertragenerGewinn = z[2];
    });
    if (a.handelsfelder[0]) {
        const Gef0045_& e = *g.e45;
        if (sp) {
            sp->tierzuchtZeile = zeilennummer(e.gef45_zeile1);
            sp->termingeschaefteZeile = zeilennummer(e.gef45_zeile2);
            sp->reitZeile = zeilennummer(e.gef45_zeile3);
        }
        const EuroType tier = einkunftsAnteil(b, a.handelsfelder[0]);
        const EuroType termin = einkunftsAnteil(b, a.handelsfelder[1]);
        const EuroType reit = einkunftsAnteil(b, a.handelsfelder[2]);
        beideFE2(sp, ei, [&](FE2Spalte& c) {
            c.tierzuchtBetrag = tier;
            c.termingeschaefteBetrag = termin;
            c.reitBetrag = reit;
        });
    }
    const EuroType konto = einkunftsAnteil(b, a.kapitalkonto);
    const EuroType bilanz = einkunftsAnteil(b, a.steuerbilanz);
    const EuroType weitere = einkunftsAnteil(b, a.feststellung);
    beideFE2(sp, ei, [&](FE2Spalte& c) {
        c.kapitalkontoEndeWJ = konto;
        c.steuerbilanzgewinne = bilanz;
        c.weitereFeststellungBetrag[0] = weitere;
    });
    // The first further finding is printed in column 0 of every page of the
    // run and in each partner's column.
    if (g.e45->gef45_weitereFeststellungenDrucken[0] && platz.seite) {
        platz.seite->Beteiligtenspalte[0].weitereFeststellungDrucken[0] = true;
        platz.seite->Beteiligtenspalte[0].weitereFeststellungText[0] = g.e45->gef45_weitereFeststellungenText[0];
        if (sp)
            sp->weitereFeststellungDrucken[0] = true;
    }
}

/// The FE 2 pages of the kind on the run shared with the other income:
/// nothing at all when no line group has content.
void fe2Abschnitt(Gef0040_& k, int v, FormularType& form, Gef0004_* liste)
{
    const FE2Gruppen g(k);
    if (!g.inhalt())
        return;
    const FE2Art* a = nullptr;
    for (const FE2Art& x : kFE2Arten)
        if (x.variante == v)
            a = &x;
    FE2Lauf lauf = fe2Lauf(form);
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        const FE2Lauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        FE2_01& s = *platz.seite;
        if (platz.neueSeite) {
            fe2Gesellschaft(g, a, lauf, s, platz.seitennummer == lauf.ersteSeite());
            if (FE2_01* start = lauf.startseite()) {
                start->anzahlBeteiligte = liste->Gef0004a_Arr ? liste->Gef0004a_Arr->Dim() : 0;
                start->startseitennummer = lauf.ersteSeite();
            }
        }
        s.istGewerbebetrieb = v == 400;
        s.istSelbstaendigeArbeit = v == 500;
        s.istLandUndForstwirtschaft = v == 600;
        schreibeSeitenkopf(s, platz.seitennummer);
        s.setQuellDatenBase(&k);
        b->seiteFE2 = platz.seitennummer;
        FE2Spalte* sp = lauf.spalte(platz);
        if (sp)
            sp->name = seitenname(*b);
        beideFE2(sp, lauf.eintrag(platz), [b](FE2Spalte& c) { c.laufendeNummer = b->gef4a_laufendeNummer; });
        if (a)
            fe2Partner(g, *a, lauf, platz, *b);
    }
    if (lauf.anzahl())
        lauf.schreibeZeilenliste(form, 2285, &FE2_01::manuellZeilen);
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

    // ---- FE 2
    fe2Abschnitt(*this, v, form, liste);

    ausgabe(Gef0127_Ptr, form);
    ausgabe(Gef0137_Ptr, form);
    ausgabe(Gef0117_Ptr, form);
    if (v == 400 && gef40_hat_Zinsschranke)
        ausgabe(Eue0010_Ptr, form);
    return 0;
}

// ---------------------------------------------------------------------------
// Agriculture and forestry: L 1, L 3, WB 1

namespace {

/// The key of the kind of profit determination on L 1.
int artDerGewinnermittlung(const GefLf01_& lf)
{
    switch (lf.gefeue1_ArtGewinnermittlung) {
    case 0: return lf.gefeue1_LuF_ArtGewinnermittlung_Bilanz ? 2 : 1;
    case 1: return lf.gefeue1_LuF_ArtGewinnermittlung_Eur ? 4 : 3;
    default: return 6;
    }
}

/// The partners' special receipts less their special expenses of
/// agriculture, per financial year (0 the earlier, 1 the later): the balance
/// and its share for the tax year. Without a time share the one financial
/// year lies wholly in the tax year (the calendar year or a short year in
/// it), whose profit stands on the later year's lines: the partners' first
/// amounts count there, whole, as the partners are attributed them.
struct Sonderbetrieb {
    EuroType saldo[2], anteil[2];
};

Sonderbetrieb sonderbetrieb(Gef0004_& liste)
{
    Sonderbetrieb s;
    Steuer* st = GetSteuerPtr(-1);
    auto tabelle = [st](const char* pfad) {
        return st ? dynamic_cast<GefSummentabelle*>(st->GetDB(QLatin1String(pfad), false, true, false, false))
                  : nullptr;
    };
    GefSummentabelle* einnahmen = tabelle("Gef_[M]\\Gef0040_[1]\\Gef0124_");
    GefSummentabelle* ausgaben = tabelle("Gef_[M]\\Gef0040_[1]\\Gef0125_");
    for (Gef0004a_* b : sortierteBeteiligte(&liste)) {
        auto summiere = [b, &s](GefSummentabelle* t, const char* stamm, int vorzeichen) {
            if (!t)
                return;
            const QString n = QLatin1String(stamm);
            auto wert = [&](const char* endung) {
                const EuroType v = getVarEuro(b, n + QLatin1String(endung));
                return vorzeichen < 0 ? -v : v;
            };
            if (t->Zeitanteil == 0.0) {
                const EuroType v = wert("1_LF");
                s.saldo[1] += v;
                s.anteil[1] += v;
                return;
            }
            s.saldo[0] += wert("1_LF");
            s.saldo[1] += wert("2_LF");
            s.anteil[0] += wert("_Anteil1_LF");
            s.anteil[1] += wert("_Anteil2_LF");
        };
        summiere(einnahmen, "gef124_Sondereinnahmen", 1);
        summiere(ausgaben, "gef125_Sonderausgaben", -1);
    }
    return s;
}

/// Adds the partners' balance of one financial year to its average-rate
/// line where only that line is in use, else to its profit line: the
/// partners' special items are part of the year's profit even when the
/// partnership's own profit is nil, so they always reach the page.
void sonderbetriebDazu(EuroType& gewinn, EuroType& anteil, bool gewinnCheck, EuroType& durchschnitt,
                       EuroType& durchschnittAnteil, bool durchschnittCheck, const EuroType& saldo,
                       const EuroType& saldoAnteil)
{
    const bool gewinnGenutzt = !gewinn.isZero() || gewinnCheck;
    const bool durchschnittGenutzt = !durchschnitt.isZero() || durchschnittCheck;
    if (durchschnittGenutzt && !gewinnGenutzt) {
        durchschnitt += saldo;
        durchschnittAnteil += saldoAnteil;
    } else {
        gewinn += saldo;
        anteil += saldoAnteil;
    }
}

} // namespace

int GefLf01_::Formular(FormularType& form)
{
    if (form.isFlag(FormularType::kEST1D))
        return 0;
    form.GEF2(kGesellschaft)->anlageLandUndForstwirtschaft = true;
    // The agriculture pages are the partnership's (owner 1) in every writer.
    L_01& l1 = *form.L1(1);
    L_03& l3 = *form.L3(1);
    l1.artGewinnermittlung = artDerGewinnermittlung(*this);
    const rsPeriod& wj = geflf1_Wirtschaftsjahrperiod;
    l1.wirtschaftsjahrBeginn = wj.getVon();
    l1.wirtschaftsjahrEnde = wj.getBis();
    const int sj = GetGlobal()->getSteuerjahr_4(0);
    if (!wj.isFilled())
        l1.wirtschaftsjahrText = DateHelper::getPeriodString(zDate(1, 1, sj), zDate(31, 12, sj), 0, false);
    else if (wj.getVon() == zDate(1, 1, sj))
        l1.wirtschaftsjahrText = DateHelper::getPeriodString(zDate(1, 1, sj), wj.getBis(), 0, false);
    else
        l1.wirtschaftsjahrText =
            DateHelper::getPeriodString(DateHelper::incDate(wj.getVon(), 0, 0, -1), wj.getBis(), 0, false);

    l1.gewinnVorjahr += geflf1_GewinnVorjahr;
    l1.gewinnVorjahrAnteil[0] = geflf1_GewinnVorjahrAnzusetzen;
    l1.gewinnSteuerjahr += geflf1_GewinnSteuerjahr;
    l1.gewinnSteuerjahrAnteil[0] = geflf1_GewinnSteuerjahrAnzusetzen;
    l1.durchschnittGewinnVorjahr += geflf1_Durchschnitt_GewinnVorjahr;
    l1.durchschnittGewinnVorjahrAnteil[0] = geflf1_Durchschnitt_GewinnVorjahrAnzusetzen;
    l1.durchschnittGewinnSteuerjahr += geflf1_Durchschnitt_GewinnSteuerjahr;
    l1.durchschnittGewinnSteuerjahrAnteil[0] = geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzen;

    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    if (auto* liste = wurzel ? dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr) : nullptr) {
        const Sonderbetrieb s = sonderbetrieb(*liste);
        sonderbetriebDazu(l1.gewinnVorjahr, l1.gewinnVorjahrAnteil[0], geflf1_GewinnVorjahrAnzusetzenCheck,
                          l1.durchschnittGewinnVorjahr, l1.durchschnittGewinnVorjahrAnteil[0],
                          geflf1_Durchschnitt_GewinnVorjahrAnzusetzenCheck, s.saldo[0], s.anteil[0]);
        sonderbetriebDazu(l1.gewinnSteuerjahr, l1.gewinnSteuerjahrAnteil[0], geflf1_GewinnSteuerjahrAnzusetzenCheck,
                          l1.durchschnittGewinnSteuerjahr, l1.durchschnittGewinnSteuerjahrAnteil[0],
                          geflf1_Durchschnitt_GewinnSteuerjahrAnzusetzenCheck, s.saldo[1], s.anteil[1]);
    }
    if (geflf1_istWeinbau)
        form.WB1(1)->setSeiteAktiv(true);
    l3.antrag = geflf1_AntragGewinn ? 1 : 0;
    l3.antragNachArt119 = geflf1_AntragGewinn && geflf1_AntragNachArt == 119 ? 1 : 0;
    l3.antragNachArt120 = geflf1_AntragGewinn && geflf1_AntragNachArt == 120 ? 1 : 0;
    if (Lf0009_Ptr)
        Lf0009_Ptr->FormularAll(form);
    l1.setQuellDatenBase(this);
    return 1;
}

QVector<unsigned> Gef0040_::formularKennziffern(int variante)
{
    QVector<unsigned> codes;
    if (const FE1Art* a = artZu(variante)) {
        const FE1Kennziffern& k = a->kz;
        codes << k.lfdNachSchluessel << k.lfdAbweichend << k.teilNachSchluessel << k.teilAbweichend
              << k.p8bNachSchluessel << k.p8bAbweichend << k.steuerfreiBeteiligung << k.organeinkommen
              << k.organeinkommenTeileinkuenfte << k.organeinkommenP15a << k.handelsschiffe;
        for (quint32 c : k.weitereFeststellung)
            codes << c;
    }
    for (const FE2Art& a : kFE2Arten) {
        if (a.variante != variante)
            continue;
        codes << a.teilNach << a.p8bNach << a.teilAbw << a.p8bAbw;
        for (quint32 c : a.schiffe)
            codes << c;
        for (quint32 c : a.handelsfelder)
            if (c)
                codes << c;
        codes << a.kapitalkonto << a.steuerbilanz << a.feststellung;
        for (quint32 c : a.zeilen22bis24)
            codes << c;
    }
    return codes;
}

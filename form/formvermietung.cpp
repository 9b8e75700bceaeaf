// Form output of the rental income: the rental pages of FE 1 and the § 34
// pages of FE 2 (the rental form), and the § 10f lines of FE 3 (its parts).
//
// Each page lists the active partners of the partner list in its sort
// order, five to a page; column 0 and entry 0 of the partner directory on
// the run's first page hold the partnership's values. FE 1 and FE 2 continue
// the page count of the forms before; FE 3 is shared with other outputs, so
// its run starts at page 1 and the counter keeps the largest page used.

#include "einkunftscodes.h"
#include "form.h"
#include "seitenlauf.h"

#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0015.h"
#include "gef0019.h"
#include "gef0020.h"
#include "gef0047.h"
#include "gef0090.h"
#include "gefbaum.h"

#include "registry.h"
#include "steuer.h"
#include "varread.h"

namespace {

constexpr BesitzerType kGesellschaft = 3;
/// The distribution mode of a divergent distribution (general data).
constexpr int kVerteilungAbweichend = 143;
/// The further findings printed on FE 1.
constexpr unsigned kFeststellungenFE1 = 3;

/// The partner's distributed amount of an income code, 0 when he holds none.
EuroType anteil(Gef0004a_& b, quint32 code) { return einkunftsAnteil(b, code); }

/// Applies `f` to a column and a directory entry, each when present.
template <class Spalte, class F>
void beide(Spalte* spalte, Spalte* eintrag, F f)
{
    if (spalte)
        f(*spalte);
    if (eintrag)
        f(*eintrag);
}

/// Name and number of the partner in his column, the number in his entry.
template <class Spalte>
void schreibePartner(Spalte* spalte, Spalte* eintrag, const Gef0004a_& b)
{
    if (spalte)
        spalte->name = seitenname(b);
    beide(spalte, eintrag, [&b](Spalte& c) { c.laufendeNummer = b.gef4a_laufendeNummer; });
}

/// The page head of FE 1 and FE 2: head fields, kind markers and the line
/// reference kept in the root's list.
template <class Seite>
void mietKopf(Seite& s, int seite, bool vermietung, Gef_& w, Gef0019_& vv)
{
    s.istVermietungUndVerpachtung = vermietung;
    s.istWeitereEinkunftsart = false;
    schreibeSeitenkopf(s, seite);
    s.initZeilenreferenz(100, 0, 0);
    s.zeilenreferenz = s.getZeilenreferenz(w.Zeilenreferenzliste);
    s.setQuellDatenBase(&vv);
}

void ausgabe(DatenBase* kind, FormularType& form)
{
    if (kind)
        kind->FormularAll(form);
}

/// The partner's value of the deviating distribution table: the amount
/// entered by hand when the manual mark is 1, else the computed one.
EuroType abweichenderAnteil(Gef0004a_& b)
{
    const bool vonHand = getVarInt(&b, QStringLiteral("gef190_manuellEingetragen_VV")) == 1;
    return getVarEuro(&b, vonHand ? QStringLiteral("gef190_GewinnAbweichend_VV")
                                  : QStringLiteral("gef190_GewinnBerechnet_VV"));
}

} // namespace

int Gef0019_::Formular(FormularType& form)
{
    Gef_* w = wurzelVon(*this);
    auto* liste = w ? dynamic_cast<Gef0004_*>(w->Gef0004_Ptr) : nullptr;
    if (!form.isFlag(FormularType::kAusfuellen) || !liste)
        return 0;
    const std::vector<Gef0004a_*> beteiligte = sortierteBeteiligte(liste);
    const bool eigeneArt = vari == VARIANTE;
    auto* teile = dynamic_cast<Gef0020_*>(Gef0020_Ptr);
    auto* fest = dynamic_cast<Gef0047_*>(Gef0047_Ptr);
    GEF_02* gef2 = form.GEF2(kGesellschaft);

    // ---- FE 1, the rental pages
    if (teile && (teile->Vv0001_Ptr || teile->Gef0015_Ptr || teile->Vv0070_Ptr || teile->Kv0055_Ptr)) {
        Seitenlauf<FE1_01> lauf([&form](int seite) { return form.FE1VV1(seite, kGesellschaft); },
                                Seitenlauf<FE1_01>::fortgesetztAb(gef2->Seitenzaehler.FE1), &gef2->Seitenzaehler.FE1);
        const int erste = lauf.ersteSeite();
        auto* g1 = dynamic_cast<Gef0001_*>(w->Gef0001_Ptr);
        const int schluessel = g1 && g1->gef1_VerteilungsArt != kVerteilungAbweichend ? 1 : 0;
        auto* g90 = dynamic_cast<Gef0090_*>(Gef0090_Ptr);
        const EuroType abweichend = g90 ? g90->gef90_Summe : gef19_einkuenfte_abweichend;
        for (Gef0004a_* b : beteiligte) {
            const auto platz = lauf.naechster();
            if (!platz.seite)
                continue;
            FE1_01& s = *platz.seite;
            if (platz.neueSeite) {
                if (platz.seitennummer == erste) {
                    s.anzahlBeteiligte = liste->Gef0004a_Arr ? liste->Gef0004a_Arr->Dim() : 0;
                    s.startseitennummer = erste;
                }
                beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(), [&](FE1Spalte& c) {
                    c.lfdGewinnNachSchluessel = gef19_schluesselwert;
                    c.kennzeichenSchluesselverteilung = schluessel;
                    c.lfdGewinnAbweichend = abweichend;
                    c.kennzeichenErgaenzungsbilanzen = Gef0123_Ptr ? 1 : 0;
                    c.ergaenzungsbilanzen = gef19_gewinn_ergaenzungsbilanz;
                    c.kennzeichenSonderbetrieb =
                        !gef19_sondereinnahmen.isZero() || !gef19_sonderwerbungskosten.isZero() ? 1 : 0;
                    c.sonderbetriebSaldo = gef19_sondereinnahmen - gef19_sonderwerbungskosten;
                    if (!eigeneArt || !fest)
                        return;
                    for (unsigned i = 0; i < kFeststellungenFE1; ++i) {
                        if (!fest->gef47_weitereFeststellungenDrucken[i])
                            continue;
                        c.weitereFeststellungText[i] = fest->gef47_weitereFeststellungenText[i];
                        c.weitereFeststellungDrucken[i] = true;
                        c.weitereFeststellungBetrag[i] = fest->gef47_weitereFeststellungenBetrag[i];
                    }
                });
            }
            s.seiteImLauf = platz.seitennummer - erste + 1;
            mietKopf(s, platz.seitennummer, eigeneArt, *w, *this);
            form_gef19_FormArtNr = erste;
            b->seiteFE1 = platz.seitennummer;
            FE1Spalte* spalte = lauf.spalte(platz);
            FE1Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            if (!eigeneArt)
                continue;
            EuroType ergaenzung;
            if (Gef0123_Ptr)
                ergaenzung += getVarEuro(b, QStringLiteral("gef123_EinkuenfteErgaenzungsbilanz1_VV"));
            EuroType sonder;
            if (Gef0124_Ptr)
                sonder += getVarEuro(b, QStringLiteral("gef124_Sondereinnahmen1_VV"));
            if (Gef0125_Ptr)
                sonder -= getVarEuro(b, QStringLiteral("gef125_Sonderausgaben1_VV"));
            const EuroType nachSchluessel = anteil(*b, Einkunftscode::Vermietung_UeberschussNachSchluessel);
            const EuroType anders =
                Gef0190_Ptr ? abweichenderAnteil(*b) : anteil(*b, Einkunftscode::Vermietung_UeberschussAbweichend);
            EuroType feststellung[kFeststellungenFE1];
            if (fest)
                for (unsigned i = 0; i < kFeststellungenFE1; ++i)
                    feststellung[i] = anteil(*b, Einkunftscode::Vermietung_FeststellungBasis + i * 10000u);
            beide(spalte, eintrag, [&](FE1Spalte& c) {
                c.ergaenzungsbilanzen += ergaenzung;
                c.sonderbetriebSaldo += sonder;
                c.lfdGewinnNachSchluessel = nachSchluessel;
                c.lfdGewinnAbweichend = anders;
                if (fest)
                    for (unsigned i = 0; i < kFeststellungenFE1; ++i)
                        c.weitereFeststellungBetrag[i] = feststellung[i];
            });
            if (fest) {
                // The texts stand in column 0 of every page, printed or not.
                FE1Spalte& kopf = s.Beteiligtenspalte[0];
                for (unsigned i = 0; i < kFeststellungenFE1; ++i) {
                    kopf.weitereFeststellungText[i] = fest->gef47_weitereFeststellungenText[i];
                    kopf.weitereFeststellungDrucken[i] = fest->gef47_weitereFeststellungenDrucken[i];
                }
            }
        }
    }

    // ---- FE 2, the income under § 34
    if (teile && !teile->gef20_einkuenfte_p34.isZero()) {
        Seitenlauf<FE2_01> lauf([&form](int seite) { return form.FE21(seite, kGesellschaft); },
                                Seitenlauf<FE2_01>::fortgesetztAb(gef2->Seitenzaehler.FE2), &gef2->Seitenzaehler.FE2);
        for (Gef0004a_* b : beteiligte) {
            const auto platz = lauf.naechster();
            if (!platz.seite)
                continue;
            if (platz.neueSeite && platz.seitennummer == lauf.ersteSeite() && eigeneArt)
                beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                      [teile](FE2Spalte& c) { c.einkuenfteP34 = teile->gef20_einkuenfte_p34; });
            mietKopf(*platz.seite, platz.seitennummer, eigeneArt, *w, *this);
            b->seiteFE2 = platz.seitennummer;
            FE2Spalte* spalte = lauf.spalte(platz);
            FE2Spalte* eintrag = lauf.eintrag(platz);
            schreibePartner(spalte, eintrag, *b);
            if (eigeneArt) {
                const EuroType p34 = anteil(*b, Einkunftscode::Vermietung_P34);
                beide(spalte, eintrag, [&p34](FE2Spalte& c) { c.einkuenfteP34 = p34; });
            }
        }
    }

    // ---- the children's pages
    ausgabe(Gef0127_Ptr, form);
    ausgabe(Gef0020_Ptr, form);
    if (teile) {
        ausgabe(teile->Vv0001_Ptr, form);
        ausgabe(teile->Vv0070_Ptr, form);
        if (auto* selbst = dynamic_cast<Gef0015_*>(teile->Gef0015_Ptr))
            ausgabe(selbst->Fw0001_Ptr, form);
        ausgabe(teile->Kv0055_Ptr, form);
    }
    ausgabe(Gef0117_Ptr, form);
    return 0;
}

int Gef0020_::Formular(FormularType& form)
{
    Gef_* w = wurzelVon(*this);
    auto* liste = w ? dynamic_cast<Gef0004_*>(w->Gef0004_Ptr) : nullptr;
    const EuroType p10f = abzugP10f();
    if (!form.isFlag(FormularType::kAusfuellen) || !Gef0015_Ptr || !liste || p10f.isZero())
        return 0;
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    Seitenlauf<FE3_01> lauf([&form](int seite) { return form.FE31(seite, kGesellschaft); }, 1,
                            &gef2->Seitenzaehler.FE3, Zaehlerregel::Groesster);
    // The partnership's line is the deduction the partners are attributed:
    // a company's part of the building's amount lapses.
    const std::vector<Gef0004a_*> beteiligte = sortierteBeteiligte(liste);
    EuroType zuzurechnen;
    for (Gef0004a_* b : beteiligte)
        zuzurechnen += anteil(*b, Einkunftscode::Abzug_P10f);
    for (Gef0004a_* b : beteiligte) {
        const auto platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite) {
            platz.seite->setQuellDatenBase(this);
            beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                  [&zuzurechnen](FE3Spalte& c) { c.abzugsbetragP10f = zuzurechnen; });
        }
        FE3Spalte* spalte = lauf.spalte(platz);
        FE3Spalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        schreibeSeitenkopf(*platz.seite, platz.seitennummer);
        const EuroType teil = anteil(*b, Einkunftscode::Abzug_P10f);
        beide(spalte, eintrag, [&teil](FE3Spalte& c) { c.abzugsbetragP10f = teil; });
    }
    return 0;
}

// Form output of the partner list: one FB_01/FB_02 page pair per active
// partner with the partner's record, the FB counter and the code of the
// distribution key on GEF_02.

#include "form.h"
#include "seitenlauf.h"

#include "anteildaten.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gefbaum.h"

#include "euro.h"
#include "global.h"
#include "lookup.h"
#include "steuer.h"

// Turns the partner list into filled form pages in one pass: partners are picked and sorted, each
// is copied into a record, and that record goes to both pages of its pair. While the records are
// built, a string shared by all partners gathers the kinds of share in use. It decides the
// distribution key, so the key can be set only after the last partner. The sorted list holds plain
// pointers to entries of the data base and is empty when the argument is not a partner list or has
// no array.
std::vector<Gef0004a_*> sortierteBeteiligte(DatenBase* liste, bool nurAktive)
{
    std::vector<Gef0004a_*> r;
    auto* l = dynamic_cast<Gef0004_*>(liste);
    if (!l || !l->Gef0004a_Arr)
        return r;
    DatenBaseListe sortiert;
    l->Gef0004a_Arr->fillSort(sortiert);
    r.reserve(size_t(sortiert.size()));
    for (DatenBase* e : sortiert) {
        auto* b = dynamic_cast<Gef0004a_*>(e);
        if (b && (!nurAktive || b->gef4a_isAktiv))
            r.push_back(b);
    }
    return r;
}

// A firm goes by its Titel, everyone else by the list box name. The comparison with "Firma" is
// exact, as it is for istGesellschaft in the record.
QString seitenname(const Gef0004a_& b)
{
    return b.gef4a_Anrede == QLatin1String("Firma") ? b.gef4a_Titel : b.gef4a_ListBoxName;
}

namespace {

// The FB pages and GEF_02 are all requested under this one owner.
constexpr BesitzerType kGesellschaft = 3;
constexpr int kHistorie = 6; // entries listed per history (of the record's ten places)

/// The share history of one partner by share period, ascending: a fraction
/// entry when the fraction changes, a capital entry when the capital amount
/// changes. The kinds of key met are collected in `schluessel` ("2"
/// fractions, "1" subscribed, "3" paid-in capital), shared by all partners.
void anteilsverlauf(const Gef0004a_& b, const Gef0004b_* ea, OBeteiligter& rec, QString& schluessel)
{
    double letzterZaehler = -1.0;
    double letzterNenner = 0.0;
    // Marks that no capital entry exists yet; it is compared again after the loop, so it must
    // differ from real amounts.
    const EuroType start(-1, 8);
    EuroType letztesKapital = start;
    int bruchzahl = 0;
    int kapitalzahl = 0;
    for (auto it = b.BeteiligterAnteil.cbegin(); it != b.BeteiligterAnteil.cend(); ++it) {
        // Either list reaching six entries ends the whole walk, which keeps the indexes in the
        // lambdas at 5 or below. Later periods then add no key codes either.
        if (bruchzahl >= kHistorie || kapitalzahl >= kHistorie)
            break;
        const AnteilDaten& a = it.value();
        // Periods in which the partner is not present leave no entry and no key code.
        if (!a.Anwesend)
            continue;
        const zDate ab = it.key().getVon();
        auto bruch = [&](double z, double n) {
            rec.anteilZaehler[unsigned(bruchzahl)] = z;
            rec.anteilNenner[unsigned(bruchzahl)] = n;
            rec.anteilGueltigAb[unsigned(bruchzahl)] = ab;
            ++bruchzahl;
        };
        auto kapital = [&](const EuroType& betrag) {
            rec.kapitalbetrag[unsigned(kapitalzahl)] = betrag;
            rec.kapitalbetragGueltigAb[unsigned(kapitalzahl)] = ab;
            ++kapitalzahl;
            letztesKapital = betrag;
        };
        QChar art;
        switch (a.Aufteilungsart) {
        case AUFTEILUNG_KOEPFE:
            // Four heads give 1/4. The start value 0 of letzterNenner means that a denominator of
            // 0 writes nothing here.
            if (a.Nenner != letzterNenner) {
                bruch(1.0, a.Nenner);
                letzterNenner = a.Nenner; // equal shares follow the denominator alone
            }
            art = QLatin1Char('2');
            break;
        case AUFTEILUNG_BRUCH:
            if (a.Zaehler != letzterZaehler || a.Nenner != letzterNenner) {
                bruch(a.Zaehler, a.Nenner);
                letzterZaehler = a.Zaehler;
                letzterNenner = a.Nenner;
            }
            art = QLatin1Char('2');
            break;
        case AUFTEILUNG_PROZENT: {
            // The share becomes a numerator over one million, so 0.125 is written as
            // 125000/1000000. Comparing after rounding keeps tiny differences from opening a new
            // entry.
            const double r = RundenKfm(a.Anteil * 1000000.0, 0, 1);
            if (r != letzterZaehler) {
                bruch(r, 1000000.0);
                letzterZaehler = r;
                letzterNenner = 1000000.0;
            }
            art = QLatin1Char('2');
            break;
        }
        case AUFTEILUNG_GEZEICHNET:
            // Subscribed and paid-in capital share letztesKapital: a change from 5000 subscribed
            // to 5000 paid-in adds no entry, yet still adds the code "3".
            if (a.Gezeichnet != letztesKapital)
                kapital(a.Gezeichnet);
            art = QLatin1Char('1');
            break;
        case AUFTEILUNG_EINGEZAHLT:
            if (a.Eingezahlt != letztesKapital)
                kapital(a.Eingezahlt);
            art = QLatin1Char('3');
            break;
        default:
            break;
        }
        // Each code is added once across all partners, so a length above 1 means that different
        // kinds are mixed.
        if (!art.isNull() && !schluessel.contains(art))
            schluessel += art;
    }
    // Without a Gef0004b_ entry this is false. The one flag serves both quotas, and each receives
    // it only if its own history has set a last value.
    const bool abweichend = ea && ea->gef4b_AbweichendeBeteiligungsQuoteZumVorjahr;
    if (letzterNenner != 0.0)
        rec.anteilsquoteAbweichendVorjahr = abweichend;
    if (letztesKapital != start)
        rec.kapitalquoteAbweichendVorjahr = abweichend;
}

/// The partner's record on the FB pages. Cleans the stored identification
/// number to its digits.
OBeteiligter beteiligtenRecord(Gef0004a_& b, QString& schluessel)
{
    // May be null; the entry, exit and transfer fields then keep their defaults.
    const auto* ea = dynamic_cast<const Gef0004b_*>(b.Gef0004b_Ptr);
    OBeteiligter r;
    r.laufendeNummer = int(b.gef4a_laufendeNummer);
    r.zeichnernummer = b.gef4a_Zeichnernummer;
    r.anrede = b.gef4a_Anrede;
    r.titel = b.gef4a_Titel;
    r.vorname = b.gef4a_Vorname;
    r.namensbestandteil = b.gef4a_Namensbestandteil;
    r.name = b.gef4a_Name;
    r.geburtsdatum = b.gef4a_Geburtsdatum;
    if (b.gef4a_WohntImAusland) {
        r.strasse = b.gef4a_AuslandStrasse;
        r.plz = b.gef4a_AuslandPostleitzahl;
        r.wohnort = b.gef4a_AuslandWohnort;
        r.staat = b.gef4a_Land;
    } else {
        r.strasse = b.gef4a_NurStrasse;
        r.hausnummer = b.gef4a_Hausnummer;
        r.hausnummerzusatz = b.gef4a_Hausnummerzusatz;
        r.adressergaenzung = b.gef4a_Adressergaenzung;
        r.plz = b.gef4a_Plz;
        r.wohnort = b.gef4a_Wohnort;
    }
    r.wohntImInland = !b.gef4a_WohntImAusland;
    r.finanzamt = b.gef4a_FA;
    const int n = b.gef4a_FANr;
    // The tax office may lie in another state than the partner's own; the number is converted for
    // the state chosen here.
    const int land = b.gef4a_istAnderesBundeslandFuerFinanzamt ? b.gef4a_AnderesBundesland : b.gef4a_Bundesland;
    r.steuernummerElster2 = NOX_Steuernummer::ConvertSTNRToElster(b.gef4a_Steuernummer, 0, n, n, land, 2);
    r.steuernummer = b.gef4a_Steuernummer;
    r.steuernummerElster1 = NOX_Steuernummer::ConvertSTNRToElster(b.gef4a_Steuernummer, 0, n, n, land, 1);
    // Written back to the partner itself, which is why b is not const.
    b.gef4a_IDNummer = nurZiffern(b.gef4a_IDNummer);
    r.idNummer = b.gef4a_IDNummer;
    r.beteiligungsart = QString::number(b.gef4a_BeiteiligungTyp);
    const bool privat = b.gef4a_PrivatOderBetriebsvermoegen == 122;
    // Left at its default for private assets.
    if (!privat)
        r.einkunftsartBetriebsvermoegen = QString::number(b.gef4a_EinkunftsartBetriebsvermoegen);
    r.privatvermoegen = privat;
    r.istGesellschaft = b.gef4a_Anrede == QLatin1String("Firma");
    // Type 4 is printed as "0", the others as their own number.
    r.betriebsart = b.gef4a_BetriebsTyp == 4 ? QStringLiteral("0") : QString::number(b.gef4a_BetriebsTyp);
    const unsigned typ = b.gef4a_BetriebsTyp;
    // Types 3, 4 and 5 report no share, whatever amount is stored.
    r.beteiligungsanteil = (typ == 3 || typ == 4 || typ == 5) ? 0.0 : b.gef4a_AnteilBeteiligung;
    if (b.gef4a_istBeschraenktSteuerpflichtig)
        r.beschraenktSteuerpflichtig = QStringLiteral("1");
    anteilsverlauf(b, ea, r, schluessel);
    r.einlage = b.gef4a_Einlage;
    if (ea) {
        if (ea->gef4b_mitEintritt)
            r.eintrittsdatum = ea->gef4b_Eintrittsdatum;
        if (ea->gef4b_mitAustritt)
            r.austrittsdatum = ea->gef4b_Austrittsdatum;
        if (ea->gef4b_hatUnentgeldlicherErwerbVon) {
            r.unentgeltlicherErwerbVon = int(ea->gef4b_UnentgeldlicherErwerbVon);
            r.unentgeltlicherErwerbZaehler = int(ea->gef4b_AnteilUnentgeldlicherErwerbZaehler);
            r.unentgeltlicherErwerbNenner = int(ea->gef4b_AnteilUnentgeldlicherErwerbNenner);
        }
        if (ea->gef4b_hatEntgeldlicherErwerbVon) {
            r.entgeltlicherErwerbVon = int(ea->gef4b_EntgeldlicherErwerbVon);
            r.entgeltlicherErwerbZaehler = int(ea->gef4b_AnteilEntgeldlicherErwerbZaehler);
            r.entgeltlicherErwerbNenner = int(ea->gef4b_AnteilEntgeldlicherErwerbNenner);
        }
        r.verstorben = ea->gef4b_BeteiligterIstVerstorben;
        // Inheritance takes precedence: with both flags set the result is 1.
        r.anteilUebergegangen =
            ea->gef4b_BeteiligterAnteilVererbt ? 1 : (ea->gef4b_BeteiligterAnteilVerschenkt ? 2 : 0);
    }
    r.listBoxNummer = b.getUniqueLb();
    return r;
}

} // namespace

int Gef0004_::Formular(FormularType& form)
{
    // Nothing is filled for EST1D or outside a fill run, and the result is still 1.
    if (form.isFlag(FormularType::kEST1D) || !form.isFlag(FormularType::kAusfuellen))
        return 1;
    QString schluessel;
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    // Stays null if any link of the chain is missing; the pages are then filled without tax number
    // and company name.
    auto* allg = wurzel ? dynamic_cast<Gef0001_*>(wurzel->Gef0001_Ptr) : nullptr;
    QString gesellschaft, steuernummer;
    if (allg) {
        steuernummer = GetGlobal()->getFormInfoS(QStringLiteral("GEF_Steuernummer"));
        gesellschaft = StringKommaString(
            allg->gef1_Name1, StringKommaString(allg->gef1_Name2, allg->gef1_Name3, QStringLiteral(" ")),
            QStringLiteral(" "));
    }
    GEF_02* gef2 = form.GEF2(kGesellschaft);

    // One partner to a page pair, from page 1; the FB counter ends at the
    // last page.
    Seitenlauf<FB_01> lauf([&form](int p) { return form.FB1(p, kGesellschaft); }, 1, &gef2->Seitenzaehler.FB,
                           Zaehlerregel::Fortgesetzt, 1);
    for (Gef0004a_* b : sortierteBeteiligte(this)) {
        const auto platz = lauf.naechster();
        FB_01* s1 = platz.seite;
        FB_02* s2 = form.FB2(platz.seitennummer, kGesellschaft);
        // A partner without both pages is skipped before its record is built, so its share kinds
        // do not count towards the key.
        if (!s1 || !s2)
            continue;
        s1->setQuellDatenBase(this);
        if (allg) {
            s1->steuernummer = steuernummer;
            s1->nameGesellschaft = gesellschaft;
        }
        s1->seitennummer = platz.seitennummer;
        const OBeteiligter rec = beteiligtenRecord(*b, schluessel);
        s1->beteiligter = rec;
        s2->beteiligter = rec;
        s1->setQuellDatenBase(b);
        s2->setQuellDatenBase(b->Gef0004b_Ptr);
    }

    // A deviating distribution overrides whatever was collected. Otherwise a mix such as "13"
    // gives 2, while a single code stands for itself: "3" gives 3.
    if (allg && allg->gef1_VerteilungsArt == Gef0001_::VERTEILUNG_ABWEICHEND)
        gef2->verteilungsschluessel = 0;
    else if (schluessel.size() > 1)
        gef2->verteilungsschluessel = 2;
    else
        gef2->verteilungsschluessel = schluessel.toInt(); // 0 when empty
    return 1;
}

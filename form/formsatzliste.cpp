// Form output of the per-partner record lists: the capital accounts on FE 5,
// the loss-limitation data on FEVM and the data of § 4 (4a) on FE 4.
//
// Each list fills one run of its supplement on the shared page run, five
// active partners to a page, numbered on from the supplement's counter on
// GEF_02, so that the lists of the income kinds follow one another in one
// count. A partner's values are the copies of its record that the partner
// carries under the list's kind suffix; FE 5 and FE 4 put the list's totals
// into column 0 and directory entry 0 of the run's first page (FEVM has no
// column for the partnership). FE 5 notes the line of a deviating profit
// share (17) on every page of the run.

#include "form.h"
#include "seitenlauf.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefsatzliste.h"

#include "steuer.h"
#include "varread.h"

#include <algorithm>
#include <vector>

namespace {

constexpr BesitzerType kGesellschaft = 3;

/// Where one column value goes in a page's column record.
template <class Spalte>
struct Feld {
    EuroType Spalte::*betrag = nullptr;
    double Spalte::*prozent = nullptr;
    int Spalte::*ganz = nullptr;

    void setze(Spalte& s, const SatzWert& w) const
    {
        if (betrag)
            s.*betrag = w.betrag;
        else if (prozent)
            s.*prozent = w.prozent;
        else if (ganz)
            s.*ganz = w.ganz;
    }
};

template <class Spalte>
Feld<Spalte> e(EuroType Spalte::*f)
{
    Feld<Spalte> r;
    r.betrag = f;
    return r;
}
template <class Spalte>
Feld<Spalte> d(double Spalte::*f)
{
    Feld<Spalte> r;
    r.prozent = f;
    return r;
}
template <class Spalte>
Feld<Spalte> i(int Spalte::*f)
{
    Feld<Spalte> r;
    r.ganz = f;
    return r;
}

// The page fields of the record columns, in column order.
const Feld<FE5Spalte> kFE5[] = {
    e(&FE5Spalte::entnahmenGesamthandbilanz),        e(&FE5Spalte::einlagenGesamthandbilanz),
    e(&FE5Spalte::zugangNegativErgaenzungsbilanz),   e(&FE5Spalte::zugangPositivErgaenzungsbilanz),
    e(&FE5Spalte::entnahmenSonderbilanz),            e(&FE5Spalte::einlagenSonderbilanz),
    e(&FE5Spalte::steuerfreieEinnahmen),             e(&FE5Spalte::summeAbzugGesamthandbilanz),
    e(&FE5Spalte::naBetriebsausgaben),               e(&FE5Spalte::verrechenbarerVerlustEndeVorjahr),
    e(&FE5Spalte::verrechenbarerVerlustEndeAktjahr), e(&FE5Spalte::gewinnNachSchluessel),
    e(&FE5Spalte::gewinnAbweichendVomSchluessel),
};
const Feld<FEVMSpalte> kFEVM[] = {
    e(&FEVMSpalte::entnahmenHaftungswirksam),
    e(&FEVMSpalte::entnahmenNichtHaftungswirksam),
    e(&FEVMSpalte::einlagenHaftungswirksam),
    e(&FEVMSpalte::einlagenNichtHaftungswirksam),
    e(&FEVMSpalte::einlageAusgleichVerlustvortragskonto),
    e(&FEVMSpalte::nachtraeglicheEinlage),
    d(&FEVMSpalte::wegfallProzent),
    e(&FEVMSpalte::wegfallBetrag),
    i(&FEVMSpalte::anzahlTageLfdWJ),
    e(&FEVMSpalte::verlustP15a),
    d(&FEVMSpalte::wegfallProzentP15b),
    e(&FEVMSpalte::wegfallBetragP15b),
    i(&FEVMSpalte::anzahlTageLfdWJP15b),
    e(&FEVMSpalte::verlustP15b),
};
const Feld<FE4Spalte> kFE4[] = {
    e(&FE4Spalte::gewinneP4),
    e(&FE4Spalte::gewinneVeraeusserung),
    e(&FE4Spalte::entnahmenGesamthandbilanz),
    e(&FE4Spalte::einlagenGesamthandbilanz),
    e(&FE4Spalte::entnahmenErbschaftsteuer),
    i(&FE4Spalte::nachversteuerungsArt),
    e(&FE4Spalte::schuldzinsenBetriebsausgaben),
    e(&FE4Spalte::schuldzinsenMitunternehmer),
    e(&FE4Spalte::schuldzinsenFinanzierung),
    e(&FE4Spalte::schuldzinsenSonderbetriebsausgaben),
    e(&FE4Spalte::schuldzinsenGewaehrteDarlehen),
    e(&FE4Spalte::schuldzinsenFinanzierungAnschaffungskosten),
    e(&FE4Spalte::ueberentnahmenEndeVorjahr),
    e(&FE4Spalte::unterentnahmenEndeVorjahr),
    e(&FE4Spalte::verbleibendeVerlusteBeteiligter),
    e(&FE4Spalte::gewinnanteileGesamthandvermoegen),
    e(&FE4Spalte::gewinnanteileSonderbetriebsvermoegen),
    e(&FE4Spalte::korrekturbetragEntnahmenEinlagen),
    e(&FE4Spalte::ueberentnahmenUebertragender),
    e(&FE4Spalte::unterentnahmenUebertragender),
    e(&FE4Spalte::zuVerrechnendeVerluste),
    e(&FE4Spalte::naVerlusteGewinnermittlung),
    e(&FE4Spalte::naVerlusteSondergewinnermittlung),
};

/// What tells the three supplements apart.
template <class Seite, class Spalte>
struct Beilage {
    Seite* (FormularType::*seite)(int, BesitzerType);
    int GEF_02_Seitenzaehler::*zaehler;
    const Feld<Spalte>* felder;
    /// The kinds whose values the supplement carries and marks.
    std::vector<int> arten;
    /// Column of the first partner: 1 with the partnership in column 0.
    int ersteSpalte;
    /// The source path stands on every page a partner opens (else on the
    /// run's first page only).
    bool pfadJeSeite;
    /// The partner count stands on every page (else on the first only).
    bool anzahlJeSeite;
    /// The letting income's list names its path.
    bool pfadVermietung;
    /// Sets the kind marks of a page.
    void (*marken)(Seite&, int vari);
};

void markenFE5(FE5_01& s, int v)
{
    s.istGewerbebetrieb = v == 400;
    s.istVermietungUndVerpachtung = v == 100;
    s.istSelbstaendigeArbeit = v == 500;
    s.istLandUndForstwirtschaft = v == 600;
}
void markenFEVM(FEVM_01& s, int v)
{
    s.istGewerbebetrieb = v == 400;
    s.istSelbstaendigeArbeit = v == 500;
    s.istLandUndForstwirtschaft = v == 600;
    s.istVermietungUndVerpachtung = v == 100;
}
void markenFE4(FE4_01& s, int v)
{
    s.istGewerbebetrieb = v == 400;
    s.istSelbstaendigeArbeit = v == 500;
    s.istLandUndForstwirtschaft = v == 600;
}

/// The list's object path as its pages name it; empty for a kind that
/// hands none (the capital accounts of the letting income, any kind not
/// known).
QString quellPfad(const GefSatzlisteBasis& l, bool mitVermietung)
{
    const QString name = l.art().listenKlasse();
    switch (l.vari) {
    case 400: return QStringLiteral("Gef_[M]\\Gef0040_[0](400)\\") + name;
    case 500: return QStringLiteral("Gef_[M]\\Gef0040_[2](500)\\") + name;
    case 600: return QStringLiteral("Gef_[M]\\Gef0040_[1](600)\\") + name;
    case 100: return mitVermietung ? QStringLiteral("Gef_[M]\\Gef0019_\\") + name : QString();
    default: return QString();
    }
}

/// A partner's copies of its record values under the list's suffix; a copy
/// the partner lacks reads as zero.
std::vector<SatzWert> partnerWerte(const GefSatzlisteBasis& l, Gef0004a_& b)
{
    const SatzlistenArt& art = l.art();
    const QString suffix = l.suffix();
    std::vector<SatzWert> w(size_t(art.anzahlSpalten));
    for (int k = 0; k < art.anzahlSpalten; ++k) {
        const QString n = art.spaltenName(k) + suffix;
        switch (art.spalten[k].typ) {
        case SatzSpaltenTyp::Betrag: w[size_t(k)].betrag = getVarEuro(&b, n); break;
        case SatzSpaltenTyp::Prozent: w[size_t(k)].prozent = getVarDouble(&b, n); break;
        case SatzSpaltenTyp::Tage:
        case SatzSpaltenTyp::Schluessel: w[size_t(k)].ganz = getVarInt(&b, n); break;
        }
    }
    return w;
}

template <class Spalte, class Werte>
void schreibeWerte(Spalte* s, const Feld<Spalte>* felder, const Werte& w)
{
    if (!s)
        return;
    for (size_t k = 0; k < w.size(); ++k)
        felder[k].setze(*s, w[k]);
}

/// The partner list of the case (null without one).
Gef0004_* partnerliste()
{
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    return wurzel ? dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr) : nullptr;
}

/// One list's run of its supplement. `gesellschaft` writes the
/// partnership's column and directory entry of the first page (null: the
/// supplement has none); `zeilen` notes a partner's lines of the run.
template <class Seite, class Spalte>
void seitenlauf(FormularType& form, GefSatzlisteBasis& l, const Beilage<Seite, Spalte>& b,
                void (*gesellschaft)(GefSatzlisteBasis&, Spalte*, Spalte*),
                void (*zeilen)(Seitenlauf<Seite>&, const std::vector<SatzWert>&), int seitenId, QString Seite::*zeilenFeld)
{
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    int* zaehler = &(gef2->Seitenzaehler.*(b.zaehler));
    Seitenlauf<Seite> lauf([&form, &b](int p) { return (form.*(b.seite))(p, kGesellschaft); },
                           Seitenlauf<Seite>::fortgesetztAb(*zaehler), zaehler, Zaehlerregel::Fortgesetzt, 5,
                           b.ersteSpalte);
    Gef0004_* liste = partnerliste();
    const int alle = liste && liste->Gef0004a_Arr ? liste->Gef0004a_Arr->Dim() : 0;
    const bool mitWerten = std::find(b.arten.begin(), b.arten.end(), l.vari) != b.arten.end();
    const QString pfad = quellPfad(l, b.pfadVermietung);

    for (Gef0004a_* p : sortierteBeteiligte(liste)) {
        const auto platz = lauf.naechster();
        Seite* s = platz.seite;
        if (!s)
            continue;
        if (platz.neueSeite) {
            Seite* pfadSeite = b.pfadJeSeite ? s : lauf.startseite();
            if (!pfad.isEmpty() && pfadSeite)
                pfadSeite->setQuellDatenPfad(pfad);
            if (Seite* erste = b.anzahlJeSeite ? s : lauf.startseite())
                erste->anzahlBeteiligte = alle;
            if (gesellschaft && platz.seitennummer == lauf.ersteSeite())
                gesellschaft(l, lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag());
            b.marken(*s, l.vari);
            schreibeSeitenkopf(*s, platz.seitennummer);
            s->setQuellDatenBase(&l);
        }
        Spalte* spalte = lauf.spalte(platz);
        Spalte* eintrag = lauf.eintrag(platz);
        spalte->name = seitenname(*p);
        spalte->laufendeNummer = p->gef4a_laufendeNummer;
        if (eintrag)
            eintrag->laufendeNummer = p->gef4a_laufendeNummer;
        if (!mitWerten)
            continue;
        const std::vector<SatzWert> w = partnerWerte(l, *p);
        schreibeWerte(spalte, b.felder, w);
        schreibeWerte(eintrag, b.felder, w);
        if (zeilen)
            zeilen(lauf, w);
    }
    // Without an active partner the run has no page, and the line list
    // fetches none.
    if (zeilenFeld && lauf.anzahl() > 0)
        lauf.schreibeZeilenliste(form, seitenId, zeilenFeld);
}

/// The list's totals into the partnership's column and directory entry.
template <class Spalte>
void schreibeSummen(GefSatzlisteBasis& l, const Feld<Spalte>* felder, Spalte* spalte, Spalte* eintrag)
{
    schreibeWerte(spalte, felder, l.summen);
    schreibeWerte(eintrag, felder, l.summen);
}

} // namespace

int GefSatzlisteBasis::Formular(FormularType& form)
{
    const int kennung = art().listenFormular;
    if (kennung == Gef0117_::ART.listenFormular) {
        static const Beilage<FE5_01, FE5Spalte> fe5{
            &FormularType::FE51, &GEF_02_Seitenzaehler::FE5, kFE5, {400, 500, 600, 100}, 1, true, false, false,
            markenFE5};
        // The deviating profit share stands in line 17 of the form.
        constexpr int abweichend = 12;
        seitenlauf<FE5_01, FE5Spalte>(
            form, *this, fe5, [](GefSatzlisteBasis& l, FE5Spalte* s, FE5Spalte* e) { schreibeSummen(l, kFE5, s, e); },
            [](Seitenlauf<FE5_01>& lauf, const std::vector<SatzWert>& w) {
                if (!w[abweichend].betrag.isZero())
                    lauf.merkeZeile(17);
            },
            2320, &FE5_01::zeilenreferenz);
    } else if (kennung == Gef0127_::ART.listenFormular) {
        static const Beilage<FEVM_01, FEVMSpalte> fevm{&FormularType::FEVM1,
                                                      &GEF_02_Seitenzaehler::FEVM,
                                                      kFEVM,
                                                      {400, 500, 600, 100},
                                                      0,
                                                      false,
                                                      true,
                                                      true,
                                                      markenFEVM};
        seitenlauf<FEVM_01, FEVMSpalte>(form, *this, fevm, nullptr, nullptr, 0, nullptr);
    } else if (kennung == Gef0137_::ART.listenFormular) {
        static const Beilage<FE4_01, FE4Spalte> fe4{
            &FormularType::FE41, &GEF_02_Seitenzaehler::FE4, kFE4, {400, 500, 600}, 1, false, false, false,
            markenFE4};
        seitenlauf<FE4_01, FE4Spalte>(
            form, *this, fe4,
            [](GefSatzlisteBasis& l, FE4Spalte* s, FE4Spalte* e) {
                schreibeSummen(l, kFE4, s, e);
                // The kind of subsequent taxation of the partnership is the
                // profit form's, not a total of the records (which is 0);
                // without a form it stays unwritten.
                DatenBase* eltern = l.GetParentPtr(0);
                for (FE4Spalte* z : {s, e})
                    if (z)
                        z->nachversteuerungsArt =
                            eltern ? getVarInt(eltern, QStringLiteral("gef40_NachversteurungsArt")) : 0;
            },
            nullptr, 0, nullptr);
    }
    return 0;
}

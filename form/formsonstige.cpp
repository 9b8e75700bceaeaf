// Form output of other income (FE 2), creditable taxes (FE-KAP, KAP_02),
// pensions and permanent burdens and the donations to distribute (FE 3),
// and the donations of the EST1D mode (EST1D_02).
//
// The per-partner pages list the active partners of the partner list in its
// sort order, five to a page; column 0 and entry 0 of the partner directory
// on the run's first page hold the partnership's values. FE 3 and FE-KAP are
// shared with other outputs: each starts at page 1 and adds or writes its
// own fields, and the page counter keeps the largest page used.

#include "einkunftscodes.h"
#include "form.h"
#include "seitenlauf.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gef0005.h"
#include "gef0006.h"
#include "gef0006eu.h"
#include "gef0071.h"
#include "gefbaum.h"
#include "gefsa04.h"
#include "gefsa04a.h"

#include "global.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr BesitzerType kGesellschaft = 3;

/// The number of entries of the partner list, active or not.
int eintraegeDerListe(const Gef0004_& liste) { return liste.Gef0004a_Arr ? liste.Gef0004a_Arr->Dim() : 0; }

/// The head of a per-partner page: tax office, tax number, name and the page
/// number.
template <class Seite>
void schreibeKopf(Seite& s, int seite)
{
    s.finanzamt = GetGlobal()->getFormInfoS(QStringLiteral("GEF_Finanzamt"));
    s.steuernummer = GetGlobal()->getFormInfoS(QStringLiteral("GEF_Steuernummer"));
    s.name1 = GetGlobal()->getFormInfoS(QStringLiteral("GEF_Name1"));
    s.seitennummer = QString::number(seite, 10);
}

/// A partner's printed name: a company by its title, anybody else by the
/// list-box name.
QString spaltenname(const Gef0004a_& b)
{
    return b.gef4a_Anrede == QLatin1String("Firma") ? b.gef4a_Titel : b.gef4a_ListBoxName;
}

/// A partner's value of a distribution table with the column index and the
/// entry key: the amount entered by hand when the manual mark is 1, else the
/// computed one; `manuell` tells which.
EuroType tabellenwert(Gef0004a_& b, const QString& praefix, int index, const QString& schluessel,
                      bool* manuell = nullptr)
{
    const QString i = QStringLiteral("[%1]").arg(index);
    const QString s = schluessel.isEmpty() ? QString() : QLatin1Char('_') + schluessel;
    const bool vonHand = getVarInt(&b, praefix + QStringLiteral("_manuellEingetragen") + i + s) == 1;
    if (manuell)
        *manuell = vonHand;
    return getVarEuro(&b, praefix + (vonHand ? QStringLiteral("_GewinnAbweichend") : QStringLiteral("_GewinnBerechnet")) +
                              i + s);
}

/// Writes name and running number of the partner into its column, and the
/// number into its directory entry (when it has one).
template <class Spalte>
void schreibePartner(Spalte* spalte, Spalte* eintrag, const Gef0004a_& b)
{
    spalte->name = spaltenname(b);
    spalte->laufendeNummer = decltype(spalte->laufendeNummer)(b.gef4a_laufendeNummer);
    if (eintrag)
        eintrag->laufendeNummer = decltype(eintrag->laufendeNummer)(b.gef4a_laufendeNummer);
}

/// Applies `f` to the column and to the directory entry (when there is one).
template <class Spalte, class F>
void beide(Spalte* spalte, Spalte* eintrag, F f)
{
    if (spalte)
        f(*spalte);
    if (eintrag)
        f(*eintrag);
}

/// The union of two line lists ("4, 7"), ascending, each number once.
QString vereinigeZeilen(const QString& a, const QString& b)
{
    QSet<int> zahlen;
    for (const QString& liste : {a, b})
        for (const QString& t : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = t.trimmed().toInt(&ok);
            if (ok)
                zahlen.insert(n);
        }
    QList<int> sortiert = zahlen.values();
    std::sort(sortiert.begin(), sortiert.end());
    QStringList teile;
    for (int n : sortiert)
        teile << QString::number(n);
    return teile.join(QStringLiteral(", "));
}

using FE2Lauf = Seitenlauf<FE2_01>;
using FE3Lauf = Seitenlauf<FE3_01>;
using FEKAPLauf = Seitenlauf<FEKAP_01>;

FE3Lauf fe3Lauf(FormularType& form)
{
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    return FE3Lauf([&form](int seite) { return form.FE31(seite, kGesellschaft); }, 1, &gef2->Seitenzaehler.FE3,
                   Zaehlerregel::Groesster);
}

/// The FE 3 lines 4 to 10 of a column, for the donations 1 to 7.
EuroType FE3Spalte::* const kSpendenzeilen[Gef0006_::ANZAHL] = {
    &FE3Spalte::zeile4, &FE3Spalte::zeile5, &FE3Spalte::zeile6, &FE3Spalte::zeile7,
    &FE3Spalte::zeile8, &FE3Spalte::zeile9, &FE3Spalte::zeile10,
};

} // namespace

// ---------------------------------------------------------------------------
// Pensions and permanent burdens: FE 3, the amount field after line 10

int GefSa04_::Formular(FormularType& form)
{
    Gef0004_* liste = partnerlisteVon(*this);
    if (!GefSa04a_Arr || !GetGlobal()->isModiActive(8) || !form.isFlag(FormularType::kAusfuellen) || !liste)
        return 0;
    FE3Lauf lauf = fe3Lauf(form);
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        const FE3Lauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite)
            platz.seite->setQuellDatenBase(this);
        FE3Spalte* spalte = lauf.spalte(platz);
        FE3Spalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        schreibeKopf(*platz.seite, platz.seitennummer);
        const bool erster = lauf.anzahl() == 1;
        for (int i = 0; i < GefSa04a_Arr->Dim(); ++i) {
            auto* e = dynamic_cast<GefSa04a_*>(GefSa04a_Arr->Get(i));
            if (!e)
                continue;
            if (erster)
                beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                      [e](FE3Spalte& c) { c.rentenDauerndeLasten += e->gefsa4a_Ansetzbar; });
            if (!e->Gef0391_Ptr)
                continue;
            const EuroType anteil = tabellenwert(*b, QStringLiteral("gef391"), 1, e->getLbText());
            beide(spalte, eintrag, [&anteil](FE3Spalte& c) { c.rentenDauerndeLasten += anteil; });
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Donations to distribute: FE 3, lines 4 to 10

int Gef0006_::Formular(FormularType& form)
{
    Gef_* wurzel = wurzelVon(*this);
    if (!form.isFlag(FormularType::kAusfuellen) || !wurzel || wurzel->GesellschaftsTyp != 1)
        return 1;
    auto* liste = dynamic_cast<Gef0004_*>(wurzel->Gef0004_Ptr);
    if (!liste)
        return 0;
    FE3Lauf lauf = fe3Lauf(form);
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        const FE3Lauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite) {
            if (lauf.anzahl() == 1)
                if (FE3_01* s = lauf.startseite())
                    s->anzahlBeteiligte = eintraegeDerListe(*liste);
            platz.seite->setQuellDatenBase(this);
            beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(), [this](FE3Spalte& c) {
                for (int k = 0; k < ANZAHL; ++k)
                    c.*kSpendenzeilen[k] = betrag(k);
            });
        }
        FE3Spalte* spalte = lauf.spalte(platz);
        FE3Spalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        schreibeKopf(*platz.seite, platz.seitennummer);
        for (int n = 1; n <= ANZAHL; ++n) {
            bool manuell = false;
            const EuroType wert = tabellenwert(*b, QStringLiteral("gef690"), n, QString(), &manuell);
            if (manuell)
                lauf.merkeZeile(3 + n);
            beide(spalte, eintrag, [&wert, n](FE3Spalte& c) { c.*kSpendenzeilen[n - 1] = wert; });
        }
    }
    // The lines entered by hand join those an earlier writer of the shared
    // pages noted; without a page of this run nothing is written.
    if (lauf.anzahl() > 0) {
        QString liste = lauf.zeilenliste();
        sortiereZahlenListe(liste);
        auto ergaenze = [&liste](FE3_01* s) {
            if (s)
                s->manuellZeilen = vereinigeZeilen(s->manuellZeilen, liste);
        };
        ergaenze(lauf.startseite());
        const int bis = lauf.ersteSeite() + lauf.anzahl() / 5;
        for (int p = lauf.ersteSeite() + 1; p <= bis; ++p)
            if (form.isSeiteBelegt(2290, p, kGesellschaft))
                ergaenze(form.FE31(p, kGesellschaft));
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Other income: FE 2

int Gef0071_::Formular(FormularType& form)
{
    if (!form.isFlag(FormularType::kAusfuellen))
        return 0;
    Gef0004_* liste = partnerlisteVon(*this);
    if (!liste)
        return 0;
    FE2Lauf lauf = fe2Lauf(form);
    const bool leistungen = !gef71_SonstigeLeistungen.isZero();
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        const FE2Lauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        FE2_01& s = *platz.seite;
        if (platz.neueSeite) {
            if (lauf.anzahl() == 1)
                if (FE2_01* start = lauf.startseite())
                    start->anzahlBeteiligte = eintraegeDerListe(*liste);
            s.setQuellDatenBase(this);
            beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                  [this](FE2Spalte& c) { c.privateVeraeusserungsgewinne = gef71_privateVeraeusserungsgewinne; });
            if (leistungen) {
                s.Beteiligtenspalte[0].weitereEinkuenfteText[0] = QStringLiteral("Sonstige Leistungen");
                s.Beteiligtenspalte[0].weitereEinkuenfteKennzeichen[0] = true;
                beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                      [this](FE2Spalte& c) { c.weitereEinkuenfteBetrag[0] = gef71_SonstigeLeistungen; });
            }
            schreibeKopf(s, platz.seitennummer);
            s.istSonstigeEinkuenfte = true;
        }
        FE2Spalte* spalte = lauf.spalte(platz);
        FE2Spalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        const EuroType privat = einkunftsAnteil(*b, Einkunftscode::Sonstige_PrivateVeraeusserung);
        const EuroType sonstige = einkunftsAnteil(*b, Einkunftscode::Sonstige_Leistungen);
        beide(spalte, eintrag, [&](FE2Spalte& c) {
            c.privateVeraeusserungsgewinne = privat;
            c.weitereEinkuenfteBetrag[0] = sonstige;
        });
    }
    if (Spe0000_Ptr)
        Spe0000_Ptr->FormularAll(form);
    if (Le0001_Ptr)
        Le0001_Ptr->FormularAll(form);
    form.setOwnPageFlag(0, kGesellschaft);
    return 0;
}

// ---------------------------------------------------------------------------
// Creditable taxes: FE-KAP (shared with the capital income) and KAP_02

int Gef0005_::Formular(FormularType& form)
{
    if (form.isFlag(FormularType::kEST1D))
        return 1;
    Gef0004_* liste = partnerlisteVon(*this);
    if (!liste)
        return 0;
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    FEKAPLauf lauf([&form](int seite) { return form.FEKAP1(seite, kGesellschaft); }, 1, &gef2->Seitenzaehler.FEKAP,
                   Zaehlerregel::Groesster);
    static const quint32 kCodes[4] = {Einkunftscode::Steuer_Kapitalertragsteuer,
                                      Einkunftscode::Steuer_Solidaritaetszuschlag, Einkunftscode::Steuer_Kirchensteuer,
                                      Einkunftscode::Steuer_QuellensteuerZIV};
    auto addiere = [](FEKAPSpalte& c, const EuroType (&a)[4]) {
        c.zeile25Kapitalertragsteuer += a[0];
        c.zeile26Solidaritaetszuschlag += a[1];
        c.zeile27Kirchensteuer += a[2];
        c.zivQuellensteuer += a[3];
    };
    for (Gef0004a_* b : sortierteBeteiligte(liste)) {
        const FEKAPLauf::Platz platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite) {
            if (lauf.anzahl() == 1) {
                if (FEKAP_01* start = lauf.startseite())
                    start->anzahlBeteiligte = eintraegeDerListe(*liste);
                const EuroType gesamt[4] = {gef5_anrechenbar[1], gef5_anrechenbar[2], gef5_anrechenbar[3],
                                            gef5_anrechenbar[4]};
                beide(lauf.gesellschaftsspalte(), lauf.gesellschaftseintrag(),
                      [&](FEKAPSpalte& c) { addiere(c, gesamt); });
            }
            platz.seite->setQuellDatenBase(this);
            schreibeKopf(*platz.seite, platz.seitennummer);
        }
        FEKAPSpalte* spalte = lauf.spalte(platz);
        FEKAPSpalte* eintrag = lauf.eintrag(platz);
        schreibePartner(spalte, eintrag, *b);
        const EuroType anteile[4] = {einkunftsAnteil(*b, kCodes[0]), einkunftsAnteil(*b, kCodes[1]),
                                     einkunftsAnteil(*b, kCodes[2]), einkunftsAnteil(*b, kCodes[3])};
        beide(spalte, eintrag, [&](FEKAPSpalte& c) { addiere(c, anteile); });
    }
    KAP_02* kap = form.KAPGEF2(kGesellschaft);
    kap->kapitalertragsteuer += gef5_Kapitalertragsteuer + gef5_Kapi;
    kap->zivQuellensteuer += gef5_auslQSteuerZiv + gef5_ZIVQSt;
    kap->solidaritaetszuschlag += gef5_Solidaritaetszuschlag + gef5_Soli;
    return 1;
}

// ---------------------------------------------------------------------------
// Donations of the EST1D mode: EST1D_02

int Gef0006EU_::Formular(FormularType& form)
{
    if (!form.isFlag(FormularType::kEST1D))
        return 1;
    EuroType EST1D_02::* const felder[ANZAHL] = {
        &EST1D_02::FoerderungSteuerZweck,
        &EST1D_02::FoerderungSteuerZweckDavonEUAusland,
        &EST1D_02::politParteien,
        &EST1D_02::unabhWaehlervereine,
        &EST1D_02::Vermoegensstock,
        &EST1D_02::VermoegensstockDavonEUAusland,
        &EST1D_02::SummegesUE,
        &EST1D_02::FoerderungSteuerZweckUebermittelt,
        &EST1D_02::politParteienUebermittelt,
        &EST1D_02::unabhWaehlervereineUebermittelt,
        &EST1D_02::VermoegensstockUebermittelt,
    };
    for (int i = 0; i < ANZAHL; ++i)
        form.EST1D2(kGesellschaft)->*felder[i] = *betraegeInSeitenfolge(i);
    form.EST1D2(kGesellschaft)->setQuellDatenBase(this);
    return 1;
}

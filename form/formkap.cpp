// Form output of the capital income: the FE-KAP pages.
//
// One run of pages for the whole capital-income list, from page 1, five
// active partners to a page. Column 0 of the first page (and directory
// entry 0) carries the partnership's line totals; each partner's column
// carries, per line, the partner's amounts in the distribution tables of
// that line's category summed over all sources (the amount entered by hand
// where the partner's row is marked so, else the computed one). The ZIV
// amount and the family-foundation amounts have no table: the partner's
// distributed income items give them. The page is divided into five
// sections; a section is output where any of its lines holds an amount for
// the partnership or a partner. The lines with amounts entered by hand are
// listed in the head of the pages.

#include "formkap.h"

#include "einkunftscodes.h"
#include "form.h"
#include "seitenlauf.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefkv03.h"

#include "global.h"
#include "registry.h"
#include "steuer.h"
#include "varread.h"

#include <array>
#include <vector>

namespace {

constexpr BesitzerType kGesellschaft = 3;
constexpr int kSeitenId = 2310;

/// One line of sections 1 to 4 with a distribution table behind it.
struct KapZeile {
    int abschnitt; ///< 0 to 3
    int zeile;     ///< the line number of the form
    const char* praefix;
    int reihe; ///< the table row, 1 for the first category
    EuroType FEKAPSpalte::*feld;
    /// The partnership's value: the list's array and element.
    char quelle; ///< 'm' certificates, 'o' without deduction, 't' tariff, 's' taxes
    unsigned element;
};

const KapZeile kZeilen[] = {
    {0, 4, "gef493", 1, &FEKAPSpalte::zeile4, 'm', 0},
    {0, 5, "gef493", 2, &FEKAPSpalte::zeile5, 'm', 2},
    {0, 6, "gef493", 3, &FEKAPSpalte::zeile6, 'm', 4},
    {0, 7, "gef493", 4, &FEKAPSpalte::zeile7, 'm', 5},
    {0, 8, "gef493", 5, &FEKAPSpalte::zeile8, 'm', 6},
    {1, 9, "gef491", 1, &FEKAPSpalte::zeile9, 'o', 0},
    {1, 10, "gef491", 2, &FEKAPSpalte::zeile10, 'o', 8},
    {1, 11, "gef491", 3, &FEKAPSpalte::zeile11, 'o', 2},
    {1, 12, "gef491", 4, &FEKAPSpalte::zeile12, 'o', 3},
    {1, 13, "gef491", 5, &FEKAPSpalte::zeile13, 'o', 4},
    {1, 14, "gef491", 6, &FEKAPSpalte::zeile14, 'o', 6},
    {1, 15, "gef491", 7, &FEKAPSpalte::zeile15, 'o', 7},
    {2, 16, "gef492", 1, &FEKAPSpalte::zeile16, 't', 2},
    {2, 17, "gef492", 2, &FEKAPSpalte::zeile17, 't', 0},
    {2, 18, "gef492", 3, &FEKAPSpalte::zeile18, 't', 1},
    {3, 19, "gef490", 1, &FEKAPSpalte::zeile19, 's', 0},
    {3, 20, "gef490", 2, &FEKAPSpalte::zeile20, 's', 1},
    {3, 21, "gef490", 3, &FEKAPSpalte::zeile21, 's', 2},
    {3, 22, "gef490", 4, &FEKAPSpalte::zeile22, 's', 3},
    {3, 23, "gef490", 5, &FEKAPSpalte::zeile23, 's', 4},
    {3, 24, "gef490", 6, &FEKAPSpalte::zeile24, 's', 5},
    {3, 25, "gef490", 7, &FEKAPSpalte::zeile25Kapitalertragsteuer, 's', 6},
    {3, 26, "gef490", 8, &FEKAPSpalte::zeile26Solidaritaetszuschlag, 's', 7},
    {3, 27, "gef490", 9, &FEKAPSpalte::zeile27Kirchensteuer, 's', 8},
};
constexpr int kAnzahlZeilen = int(sizeof(kZeilen) / sizeof(kZeilen[0]));

/// Lines 4 to 8: the corrected amounts and the marks of the partnership.
EuroType FEKAPSpalte::*const kKorrigiert[5] = {&FEKAPSpalte::zeile4Korrigiert, &FEKAPSpalte::zeile5Korrigiert,
                                               &FEKAPSpalte::zeile6Korrigiert, &FEKAPSpalte::zeile7Korrigiert,
                                               &FEKAPSpalte::zeile8Korrigiert};
int FEKAPSpalte::*const kKennzeichen[5] = {&FEKAPSpalte::kennzeichenZeile4, &FEKAPSpalte::kennzeichenZeile5,
                                           &FEKAPSpalte::kennzeichenZeile6, &FEKAPSpalte::kennzeichenZeile7,
                                           &FEKAPSpalte::kennzeichenZeile8};
const unsigned kFamilienCodes[3] = {Einkunftscode::Kapital_FamilienstiftungEinkuenfteOhneEKS,
                                    Einkunftscode::Kapital_FamilienstiftungAuslSteuern,
                                    Einkunftscode::Kapital_FamilienstiftungEinkuenfteMitEKS};

EuroType gesellschaftWert(const GefKv03_& l, const KapZeile& z)
{
    switch (z.quelle) {
    case 'm': return l.gefkv03_KEmitSteuer[z.element];
    case 'o': return l.gefkv03_KEohneSteuer[z.element];
    case 't': return l.gefkv03_KEtarifSteuer[z.element];
    default: return l.gefkv03_KESteuerAnteil[z.element];
    }
}

/// The names of a partner's variables of one source and line.
struct Namen {
    QString manuell, abweichend, berechnet;
};

/// What one partner gets on the pages.
struct KapPartner {
    Gef0004a_* b = nullptr;
    std::array<EuroType, kAnzahlZeilen> summe{};
    std::array<bool, kAnzahlZeilen> manuell{};
    EuroType ziv;
    EuroType familie[3];
};

void kopf(FEKAP_01& s, GefKv03_& liste, QList<quint32>& zeilenreferenzen)
{
    s.initZeilenreferenz(Einkunftscode::Kapital_Zeilenreferenz, 0, 0);
    s.zeilenreferenz = s.getZeilenreferenz(zeilenreferenzen);
    s.setQuellDatenBase(&liste);
}

void kopfTexte(FEKAP_01& s, int seite)
{
    GlobalInst* g = GetGlobal();
    s.finanzamt = g->getFormInfoS(QStringLiteral("GEF_Finanzamt"));
    s.steuernummer = g->getFormInfoS(QStringLiteral("GEF_Steuernummer"));
    s.name1 = g->getFormInfoS(QStringLiteral("GEF_Name1"));
    s.seitennummer = QString::number(seite, 10);
}

using KapLauf = Seitenlauf<FEKAP_01>;

KapLauf neuerLauf(FormularType& form)
{
    GEF_02* gef2 = form.GEF2(kGesellschaft);
    return KapLauf([&form](int seite) { return form.FEKAP1(seite, kGesellschaft); }, 1,
                   gef2 ? &gef2->Seitenzaehler.FEKAP : nullptr, Zaehlerregel::Groesster);
}

/// The active partners of the root's partner list, in its order.
std::vector<Gef0004a_*> aktiveBeteiligte(DatenBase* obj)
{
    Steuer* st = obj->GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    if (!wurzel || !wurzel->Gef0004_Ptr)
        return {};
    return sortierteBeteiligte(wurzel->Gef0004_Ptr);
}

} // namespace

int GefKv03_::Formular(FormularType& form)
{
    if (form.isFlag(FormularType::kEST1D))
        return 1;
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    if (!wurzel || !wurzel->Gef0004_Ptr)
        return 0;

    // The partner variables of each source and line, named once.
    std::vector<std::array<Namen, kAnzahlZeilen>> quellen;
    const int m = GefKv03a_Arr ? GefKv03a_Arr->Dim() : 0;
    for (int i = 0; i < m; ++i) {
        auto* q = dynamic_cast<GefKv03a_*>(GefKv03a_Arr->Get(i));
        if (!q)
            continue;
        const QString lb = QLatin1Char('_') + q->getLbText();
        std::array<Namen, kAnzahlZeilen> n;
        for (int z = 0; z < kAnzahlZeilen; ++z) {
            const QString p = QLatin1String(kZeilen[z].praefix);
            const QString r = QStringLiteral("[%1]").arg(kZeilen[z].reihe) + lb;
            n[size_t(z)] = {p + QStringLiteral("_manuellEingetragen") + r, p + QStringLiteral("_GewinnAbweichend") + r,
                            p + QStringLiteral("_GewinnBerechnet") + r};
        }
        quellen.push_back(std::move(n));
    }

    // Every partner's line sums over the sources and its looked-up amounts.
    std::vector<KapPartner> partner;
    for (Gef0004a_* b : sortierteBeteiligte(wurzel->Gef0004_Ptr)) {
        KapPartner p;
        p.b = b;
        for (const auto& n : quellen) {
            for (int z = 0; z < kAnzahlZeilen; ++z) {
                const Namen& v = n[size_t(z)];
                if (getVarInt(b, v.manuell) == 1) {
                    p.summe[size_t(z)] += getVarEuro(b, v.abweichend);
                    p.manuell[size_t(z)] = true;
                } else {
                    p.summe[size_t(z)] += getVarEuro(b, v.berechnet);
                }
            }
        }
        p.ziv = einkunftsAnteil(*b, Einkunftscode::Kapital_QuellensteuernZIV);
        for (int f = 0; f < 3; ++f)
            p.familie[f] = einkunftsAnteil(*b, kFamilienCodes[f]);
        partner.push_back(p);
    }

    // A section is output where its total, or any of its lines for the
    // partnership or a partner, is not zero: income and losses that cancel
    // in the total still belong on the form.
    bool abschnitt[5] = {!EinkuenfteKV.isZero(), !EinkuenfteKVohneSteuer.isZero(), !EinkuenfteKVTarif.isZero(),
                         !(Steuerabzug + Steueranrechnung + SteuerZIV).isZero(), !Familienstiftung.isZero()};
    for (int z = 0; z < kAnzahlZeilen; ++z) {
        bool wert = !gesellschaftWert(*this, kZeilen[z]).isZero();
        if (kZeilen[z].quelle == 'm')
            wert = wert || !gefkv03_KEmitSteuerKB[kZeilen[z].element].isZero();
        for (const KapPartner& p : partner)
            wert = wert || !p.summe[size_t(z)].isZero();
        abschnitt[kZeilen[z].abschnitt] = abschnitt[kZeilen[z].abschnitt] || wert;
    }
    abschnitt[3] = abschnitt[3] || !gefkv03_KESteuerAnteil[9].isZero();
    for (unsigned f = 0; f < 3; ++f)
        abschnitt[4] = abschnitt[4] || !gefkv03_Familienstiftung[f].isZero();
    for (const KapPartner& p : partner) {
        abschnitt[3] = abschnitt[3] || !p.ziv.isZero();
        for (const EuroType& f : p.familie)
            abschnitt[4] = abschnitt[4] || !f.isZero();
    }
    if (!(abschnitt[0] || abschnitt[1] || abschnitt[2] || abschnitt[3] || abschnitt[4]))
        return 0;
    if (partner.empty())
        return 0;

    auto gesellschaft = [&](FEKAPSpalte& s) {
        for (int z = 0; z < kAnzahlZeilen; ++z) {
            const KapZeile& l = kZeilen[z];
            if (!abschnitt[l.abschnitt])
                continue;
            const EuroType w = gesellschaftWert(*this, l);
            // The tax lines add to what the fields hold.
            if (l.abschnitt == 3)
                s.*(l.feld) += w;
            else
                s.*(l.feld) = w;
        }
        if (abschnitt[0])
            for (unsigned k = 0; k < 5; ++k) {
                s.*(kKorrigiert[k]) = gefkv03_KEmitSteuerKB[kZeilen[k].element];
                s.*(kKennzeichen[k]) = gefkv03_korrigierterBertrag[kZeilen[k].element];
            }
        if (abschnitt[1])
            for (unsigned t = 0; t < 3; ++t)
                s.zeile14Text[t] = gefkv03_KEohneSteuerTxt[t];
        if (abschnitt[3])
            s.zivQuellensteuer += gefkv03_KESteuerAnteil[9];
        if (abschnitt[4]) {
            s.familienstiftungText[0] = gefkv03_Text;
            s.familienstiftungText[1] = gefkv03_Finanzamt;
            s.familienstiftungText[2] = gefkv03_Steuernummer;
            s.familienstiftungText[3] = gefkv03_Bezeichnung;
            for (unsigned f = 0; f < 3; ++f)
                s.familienstiftungBetrag[f] += gefkv03_Familienstiftung[f];
        }
    };

    KapLauf lauf = neuerLauf(form);
    for (const KapPartner& p : partner) {
        const bool erster = lauf.anzahl() == 0;
        const auto platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite) {
            if (erster)
                form_gefkv3_FormArtNr = unsigned(platz.seitennummer);
            kopf(*platz.seite, *this, wurzel->Zeilenreferenzliste);
            if (erster) {
                if (FEKAPSpalte* s0 = lauf.gesellschaftsspalte())
                    gesellschaft(*s0);
                if (FEKAPSpalte* e0 = lauf.gesellschaftseintrag())
                    gesellschaft(*e0);
            }
            kopfTexte(*platz.seite, platz.seitennummer);
        }
        Gef0004a_& b = *p.b;
        FEKAPSpalte& s = *lauf.spalte(platz);
        FEKAPSpalte* eintrag = lauf.eintrag(platz);
        s.name = b.gef4a_Anrede == QLatin1String("Firma") ? b.gef4a_Titel : b.gef4a_ListBoxName;
        s.laufendeNummer = b.gef4a_laufendeNummer;
        if (eintrag)
            eintrag->laufendeNummer = b.gef4a_laufendeNummer;
        for (int z = 0; z < kAnzahlZeilen; ++z) {
            const KapZeile& l = kZeilen[z];
            if (!abschnitt[l.abschnitt])
                continue;
            s.*(l.feld) = p.summe[size_t(z)];
            if (p.manuell[size_t(z)])
                lauf.merkeZeile(l.zeile);
        }
        if (abschnitt[0])
            for (unsigned k = 0; k < 5; ++k)
                s.*(kKennzeichen[k]) = gefkv03_korrigierterBertrag[kZeilen[k].element];
        // The texts of line 14 stand in the partner columns of section 4 too.
        if (abschnitt[1] || abschnitt[3])
            for (unsigned t = 0; t < 3; ++t)
                s.zeile14Text[t] = gefkv03_KEohneSteuerTxt[t];
        if (abschnitt[3]) {
            s.zivQuellensteuer = p.ziv;
            if (eintrag)
                eintrag->zivQuellensteuer = p.ziv;
        }
        if (abschnitt[4])
            for (unsigned f = 0; f < 3; ++f) {
                s.familienstiftungBetrag[f] = p.familie[f];
                if (eintrag)
                    eintrag->familienstiftungBetrag[f] = p.familie[f];
            }
    }
    if (lauf.anzahl() > 0)
        lauf.schreibeZeilenliste(form, kSeitenId, &FEKAP_01::zeilenreferenz);
    return 0;
}

void fekapAnrechnungAusgeben(FormularType& form, DatenBase* quelle, const KapAnrechnung& gesellschaft,
                             const std::function<KapAnrechnung(Gef0004a_&)>& partner)
{
    if (!quelle || form.isFlag(FormularType::kEST1D))
        return;
    auto addiere = [](FEKAPSpalte& s, const KapAnrechnung& a) {
        s.zeile25Kapitalertragsteuer += a.kapitalertragsteuer;
        s.zeile26Solidaritaetszuschlag += a.solidaritaetszuschlag;
        s.zeile27Kirchensteuer += a.kirchensteuer;
        s.zivQuellensteuer += a.ziv;
    };
    KapLauf lauf = neuerLauf(form);
    for (Gef0004a_* b : aktiveBeteiligte(quelle)) {
        const bool erster = lauf.anzahl() == 0;
        const auto platz = lauf.naechster();
        if (!platz.seite)
            continue;
        if (platz.neueSeite) {
            // A page the capital income did not begin gets its head here.
            if (platz.seite->seitennummer.isEmpty()) {
                platz.seite->setQuellDatenBase(quelle);
                kopfTexte(*platz.seite, platz.seitennummer);
            }
            if (erster) {
                if (FEKAPSpalte* s0 = lauf.gesellschaftsspalte())
                    addiere(*s0, gesellschaft);
                if (FEKAPSpalte* e0 = lauf.gesellschaftseintrag())
                    addiere(*e0, gesellschaft);
            }
        }
        const KapAnrechnung a = partner(*b);
        FEKAPSpalte& s = *lauf.spalte(platz);
        if (s.name.isEmpty()) {
            s.name = b->gef4a_Anrede == QLatin1String("Firma") ? b->gef4a_Titel : b->gef4a_ListBoxName;
            s.laufendeNummer = b->gef4a_laufendeNummer;
        }
        addiere(s, a);
        if (FEKAPSpalte* e = lauf.eintrag(platz)) {
            e->laufendeNummer = b->gef4a_laufendeNummer;
            e->zivQuellensteuer += a.ziv;
        }
    }
}

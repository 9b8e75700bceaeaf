#include "gef0035.h"

#include "anteilsync.h"
#include "archive.h"
#include "gef0001.h"
#include "geftabelle.h"
#include "gefverteilung.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

namespace {

/// The row builder of the source tables.
int quellenBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* q = dynamic_cast<Gef0035a_*>(bauer);
    return q ? q->createEntrys(was, arg) : 0;
}

const bool g_quellenBauer = (GefZeilenBauerListe::melde(QStringLiteral("Gef0035a_"), &quellenBauer), true);

GefVerteilungstabelle* tabelle(DatenBase* d) { return dynamic_cast<GefVerteilungstabelle*>(d); }

} // namespace

// ===== the list ================================================================

namespace {
const char* const kQuellenSpalten[3] = {
    "gef35a_LBText",
    " $IF(get(gef35a_EinkuenfteAndere)>get(gef35a_EinkuenfteDBA);$GET(gef35a_EinkuenfteAndere);"
    "$GET(gef35a_EinkuenfteDBA)) ",
    "gef35a2_anzurechnendeQuellensteuer"};
} // namespace

Gef0035_::Gef0035_(int, int, int, int) : Gef0035_U("Gef0035_", kQuellenSpalten, 'e') { init(); }

int Gef0035_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    deklariereListe("Gef0035a_Arr", "Gef0035a_Array");
    static const char* const namen[8] = {"gef35_Einkuenfte",
                                         "gef35_anzurechnendeQuellensteuer",
                                         "gef35_abzuziehendeSteuernP34cA23",
                                         "gef35_anabzuziehendeSteuernInvestment",
                                         "gef35_fiktiveSteuernDBA",
                                         "gef35_DBA_negEinkuenfte",
                                         "gef35_DBA_posEinkuenfte",
                                         "gef35_DBA_auslSteuern"};
    for (int i = 0; i < 8; ++i)
        declare(QLatin1String(namen[i]), DatenTyp(*summen[i]), quint16(100 + i), 0x80820000);
    return varCount();
}

void Gef0035_::Set_U() { gibVariante<Gef0035a_>(); }

void Gef0035_::Get_U(int)
{
    for (EuroType* s : summen)
        *s = EuroType();
    fuerJeden<Gef0035a_>([this](Gef0035a_& q) {
        gef35_Einkuenfte += q.gef35a2_auslEinkuenfte;
        gef35_anzurechnendeQuellensteuer += q.gef35a2_anzurechnendeQuellensteuer;
        gef35_abzuziehendeSteuernP34cA23 += q.gef35a2_abzuziehendeSteuernP34cA23;
        gef35_anabzuziehendeSteuernInvestment += q.gef35a2_anabzuziehendeSteuernInvestment;
        gef35_fiktiveSteuernDBA += q.gef35a2_fiktiveSteuernDBA;
        gef35_DBA_negEinkuenfte += q.gef35a3_DBA_NAVerluste;
        gef35_DBA_posEinkuenfte += q.gef35a3_DBA_posEinkuenfte;
        gef35_DBA_auslSteuern += q.gef35a3_auslSteuerDBA;
    });
}

const gefmitglieder::Tabelle<Gef0035_>& Gef0035_::mitglieder()
{
    using K = Gef0035_;
    using namespace gefmitglieder;
    // Clear is the host's: it keeps the list of sources and resets the
    // eight declared sums. A copy shares the source's list; two lists are
    // equal when their sums are.
    static const Tabelle<K> t = {
        GEF_MITGLIED(m_eintraege, Kopiert | Bleibt),
        GEF_MITGLIED(gef35_Einkuenfte, Alle),
        GEF_MITGLIED(gef35_anzurechnendeQuellensteuer, Alle),
        GEF_MITGLIED(gef35_abzuziehendeSteuernP34cA23, Alle),
        GEF_MITGLIED(gef35_anabzuziehendeSteuernInvestment, Alle),
        GEF_MITGLIED(gef35_fiktiveSteuernDBA, Alle),
        GEF_MITGLIED(gef35_DBA_negEinkuenfte, Alle),
        GEF_MITGLIED(gef35_DBA_posEinkuenfte, Alle),
        GEF_MITGLIED(gef35_DBA_auslSteuern, Alle),
    };
    return t;
}

bool Gef0035_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0035_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0035_::copy(DatenBase* target, DatenBase* source)
{
    Gef0035_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// ===== one source =================================================================

Gef0035a_::Gef0035a_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0035a_"));
    init();
    Clear(0);
}

int Gef0035a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    for (int k = 0; k < 10; ++k)
        declare(QStringLiteral("Gef0390_Ptr[%1]").arg(k), DatenTyp(Gef0390_Ptr[k], QStringLiteral("Gef0390_")),
                quint16(809 + k), 0, 0, quint16(k + 1));
    for (int i = 0; i < 10; ++i)
        declare(QStringLiteral("gef35a3_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef35a3_weitereFeststellungenText[i]));
    for (int i = 0; i < 10; ++i)
        declare(QStringLiteral("gef35a3_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef35a3_weitereFeststellungenBetrag[i]));
    for (int i = 0; i < 10; ++i)
        declare(QStringLiteral("gef35a3_weitereFeststellungenDrucken[%1]").arg(i),
                DatenTyp(gef35a3_weitereFeststellungenDrucken[i]));
    setzeHerkunftVorgabe(declare(QStringLiteral("gef35a_HerkunftTyp"), DatenTyp(gef35a_HerkunftTyp), 120));
    declare(QStringLiteral("gef35a_Land"), DatenTyp(gef35a_Land), 100);
    declare(QStringLiteral("gef35a_anderesLand"), DatenTyp(gef35a_anderesLand), 101);
    declare(QStringLiteral("gef35a_Fond"), DatenTyp(gef35a_Fond), 102);
    declare(QStringLiteral("gef35a_EKArt"), DatenTyp(gef35a_EKArt), 109);
    declare(QStringLiteral("gef35a_SteuerermaessigungAbsatz"), DatenTyp(gef35a_SteuerermaessigungAbsatz), 107);
    declare(QStringLiteral("gef35a_AntragAufAbzugP34cGestellt"), DatenTyp(gef35a_AntragAufAbzugP34cGestellt), 108);
    declare(QStringLiteral("gef35a2_EinkuenftesQuelle"), DatenTyp(gef35a2_EinkuenftesQuelle), 110);
    declare(QStringLiteral("gef35a2_auslEinkuenfte"), DatenTyp(gef35a2_auslEinkuenfte), 111, 0x80a20000);
    declare(QStringLiteral("gef35a2_auslEinkuenfteEnthalten"), DatenTyp(gef35a2_auslEinkuenfteEnthalten), 112,
            0x80a20000);
    declare(QStringLiteral("gef35a2_anzurechnendeQuellensteuer"), DatenTyp(gef35a2_anzurechnendeQuellensteuer), 113,
            0x80820000);
    declare(QStringLiteral("gef35a2_abzuziehendeSteuernP34cA23"), DatenTyp(gef35a2_abzuziehendeSteuernP34cA23), 114,
            0x80820000);
    declare(QStringLiteral("gef35a2_anabzuziehendeSteuernInvestment"),
            DatenTyp(gef35a2_anabzuziehendeSteuernInvestment), 115, 0x80820000);
    declare(QStringLiteral("gef35a2_fiktiveSteuernDBA"), DatenTyp(gef35a2_fiktiveSteuernDBA), 116, 0x80820000);
    declare(QStringLiteral("gef35a3_hatWeitereAngaben"), DatenTyp(gef35a3_hatWeitereAngaben), 135);
    declare(QStringLiteral("gef35a3_DBA_posEinkuenfte"), DatenTyp(gef35a3_DBA_posEinkuenfte), 117, 0x720000);
    declare(QStringLiteral("gef35a3_EinkuenftParagraphNr"), DatenTyp(gef35a3_EinkuenftParagraphNr), 118);
    declare(QStringLiteral("gef35a3_DBA_NAVerluste"), DatenTyp(gef35a3_DBA_NAVerluste), 119, 0x720000);
    declare(QStringLiteral("gef35a3_EinkuenftParagraphNr2"), DatenTyp(gef35a3_EinkuenftParagraphNr2), 130);
    declare(QStringLiteral("gef35a3_auslSteuerDBA"), DatenTyp(gef35a3_auslSteuerDBA), 131, 0x720000);
    // The first further-finding row once more, bound to the dialog's fields.
    declare(QStringLiteral("gef35a3_weitereFeststellungenText[0]"), DatenTyp(gef35a3_weitereFeststellungenText[0]),
            132);
    declare(QStringLiteral("gef35a3_weitereFeststellungenBetrag[0]"),
            DatenTyp(gef35a3_weitereFeststellungenBetrag[0]), 133, 0x80a20000);
    declare(QStringLiteral("gef35a_LBText"), DatenTyp(gef35a_LBText));
    declare(QStringLiteral("gef35a_EinkuenfteAndere"), DatenTyp(gef35a_EinkuenfteAndere));
    declare(QStringLiteral("gef35a_EinkuenfteDBA"), DatenTyp(gef35a_EinkuenfteDBA));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

int Gef0035a_::Clear(int mode)
{
    DatenBase::Clear(mode);
    gef35a_SteuerermaessigungAbsatz = 1;
    return 0;
}

EuroType& Gef0035a_::tabellenBetrag(int k)
{
    EuroType* const betraege[9] = {&gef35a2_auslEinkuenfte,
                                   &gef35a2_auslEinkuenfteEnthalten,
                                   &gef35a2_anzurechnendeQuellensteuer,
                                   &gef35a2_abzuziehendeSteuernP34cA23,
                                   &gef35a2_anabzuziehendeSteuernInvestment,
                                   &gef35a2_fiktiveSteuernDBA,
                                   &gef35a3_DBA_posEinkuenfte,
                                   &gef35a3_DBA_NAVerluste,
                                   &gef35a3_auslSteuerDBA};
    return k >= 0 && k < 9 ? *betraege[k] : gef35a3_weitereFeststellungenBetrag[0];
}

int Gef0035a_::Rechnung(int)
{
    initForNaviTree();
    herkunft().setzeListenText(gef35a_LBText);
    gef35a_EinkuenfteAndere = gef35a2_auslEinkuenfte;
    if (gef35a_SteuerermaessigungAbsatz != 1)
        gef35a_AntragAufAbzugP34cGestellt = false;
    for (unsigned i = 0; i < 10; ++i) {
        if (gef35a3_weitereFeststellungenText[i].isEmpty()) {
            // The first row's amount is distributed by the tenth table while
            // that exists: it stays as the table gives it, text or not.
            if (i != 0 || !Gef0390_Ptr[9])
                gef35a3_weitereFeststellungenBetrag[i] = EuroType();
            gef35a3_weitereFeststellungenDrucken[i] = 0;
        } else {
            gef35a3_weitereFeststellungenDrucken[i] = 1;
        }
    }
    return 0;
}

void Gef0035a_::Set_U()
{
    for (unsigned k = 0; k < 10; ++k) {
        auto* t = dynamic_cast<GefTabellenRahmen*>(Gef0390_Ptr[k]);
        if (!t)
            continue;
        if (vari >= 1100)
            rs_logAssert("gefbaum/gef0035a", __LINE__, "%s", "vari<1100 Variante nicht korrekt gesetzt: Gef0390");
        t->vari = vari + int(k) + 1;
    }
}

void Gef0035a_::Get_U(int)
{
    for (unsigned k = 0; k < 10; ++k)
        if (GefVerteilungstabelle* t = tabelle(Gef0390_Ptr[k]))
            tabellenBetrag(int(k)) = t->Verteilungsbetrag;
}

void Gef0035a_::ClearAll(int mode)
{
    for (DatenBase* d : Gef0390_Ptr)
        if (auto* t = dynamic_cast<GefTabellenRahmen*>(d))
            t->resetTabelle();
    DatenBase::ClearAll(mode);
}

bool Gef0035a_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0035a_*>(other);
    if (!o)
        return false;
    return gef35a_EKArt == o->gef35a_EKArt && gef35a_HerkunftTyp == o->gef35a_HerkunftTyp &&
           gef35a_Land == o->gef35a_Land && gef35a_anderesLand == o->gef35a_anderesLand &&
           gef35a_Fond == o->gef35a_Fond && gef35a_SteuerermaessigungAbsatz == o->gef35a_SteuerermaessigungAbsatz &&
           gef35a_AntragAufAbzugP34cGestellt == o->gef35a_AntragAufAbzugP34cGestellt &&
           gef35a_EinkuenfteAndere == o->gef35a_EinkuenfteAndere && gef35a_EinkuenfteDBA == o->gef35a_EinkuenfteDBA &&
           gef35a2_EinkuenftesQuelle == o->gef35a2_EinkuenftesQuelle &&
           gef35a2_auslEinkuenfte == o->gef35a2_auslEinkuenfte &&
           gef35a2_auslEinkuenfteEnthalten == o->gef35a2_auslEinkuenfteEnthalten &&
           gef35a2_anzurechnendeQuellensteuer == o->gef35a2_anzurechnendeQuellensteuer &&
           gef35a2_abzuziehendeSteuernP34cA23 == o->gef35a2_abzuziehendeSteuernP34cA23 &&
           gef35a2_anabzuziehendeSteuernInvestment == o->gef35a2_anabzuziehendeSteuernInvestment &&
           gef35a2_fiktiveSteuernDBA == o->gef35a2_fiktiveSteuernDBA &&
           gef35a3_EinkuenftParagraphNr == o->gef35a3_EinkuenftParagraphNr &&
           gef35a3_DBA_posEinkuenfte == o->gef35a3_DBA_posEinkuenfte &&
           gef35a3_EinkuenftParagraphNr2 == o->gef35a3_EinkuenftParagraphNr2 &&
           gef35a3_DBA_NAVerluste == o->gef35a3_DBA_NAVerluste && gef35a3_auslSteuerDBA == o->gef35a3_auslSteuerDBA &&
           gef35a3_weitereFeststellungenText == o->gef35a3_weitereFeststellungenText &&
           gef35a3_weitereFeststellungenBetrag == o->gef35a3_weitereFeststellungenBetrag &&
           gef35a3_weitereFeststellungenDrucken == o->gef35a3_weitereFeststellungenDrucken;
}

void Gef0035a_::copy(DatenBase* target, DatenBase* source)
{
    Gef0035a_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    kopiereVariablen(t, s, true);
}

// ---- the tables ---------------------------------------------------------------------

QStringList Gef0035a_::getSpaltenNamen(int n)
{
    QStringList namen;
    for (const char* s : {"gef390_Nr[%1]", "gef390_Name[%1]", "gef390_Berechneter_Anteil[%1]",
                          "gef390_GewinnBerechnet[%1]", "gef390_manuellEingetragen[%1]", "gef390_GewinnAbweichend[%1]"})
        namen << QString::fromLatin1(s).arg(n);
    return namen;
}

QString Gef0035a_::getLbText() const { return QStringLiteral("LB(%1)").arg(getUniqueLb()); }

int Gef0035a_::createEntrys(int const& was, int const& arg)
{
    if (was < GEF_VERTEILUNG_AUSLEINKUENFTE || was > GEF_VERTEILUNG_WEITEREFESTSTELLUNGEN) {
        rs_logAssert("gefbaum/gef0035a", __LINE__, "%s",
                     "was>=GEF_VERTEILUNG_AUSLEINKUENFTE && was<=GEF_VERTEILUNG_WEITEREFESTSTELLUNGEN");
        return 0;
    }
    const int k = was - GEF_VERTEILUNG_AUSLEINKUENFTE;
    updateAnteilstabelle(this, QStringLiteral("Gef0390[%1]").arg(k), QStringLiteral("Gef_[M]\\Gef0004"),
                         getSpaltenNamen(k + 1),
                         {QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName"),
                          QStringLiteral("Berechneter_Anteil")},
                         GetSteuerPtr(-1), arg, getLbText(), QStringLiteral("gef390[%1]").arg(k + 1));
    return 0;
}

void Gef0035a_::erneuereTabellen()
{
    Set_U();
    for (DatenBase* t : Gef0390_Ptr)
        if (t)
            t->UpdateAfterLoading(0);
}

// ---- older data -------------------------------------------------------------------

void Gef0035a_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    // Before 57593 a source told domestic (122) and foreign funds (123)
    // apart, each with a name of its own.
    if (ar.IstDatenVersionAelter(57593) &&
        (gef35a_HerkunftTyp == HERKUNFT_FONDS || gef35a_HerkunftTyp == HERKUNFT_AUSL_FONDS_ALT)) {
        if (Varlist* alt = GetDUEList(42)) {
            DatenTyp ziel(gef35a_Fond);
            alt->fill(ziel, gef35a_HerkunftTyp == HERKUNFT_FONDS ? QStringLiteral("gef35a_inlFond")
                                                                 : QStringLiteral("gef35a_auslFond"));
            gef35a_HerkunftTyp = HERKUNFT_FONDS;
        }
    }
    // Before 57337 a partnership's source held its amounts without tables.
    if (!ar.IstDatenVersionAelter(57337))
        return;
    auto* g1 = dynamic_cast<Gef0001_*>(GetDB(QStringLiteral("Gef_[M]\\Gef0001_")));
    if (!g1 || g1->gef1_Gesellschaftsform != Gef0001_::GESELLSCHAFT)
        return;
    vari = BEREICH_AU;
    auto baueTabelle = [this](unsigned k) {
        const EuroType betrag = tabellenBetrag(int(k));
        if (!betrag.isZero() && !Gef0390_Ptr[k])
            erzeugeKonvertierteTabelle(this, &Gef0390_Ptr[k], "Gef0390_");
        GefVerteilungstabelle* t = tabelle(Gef0390_Ptr[k]);
        if (!t)
            return;
        t->vari = BEREICH_AU + int(k) + 1;
        t->SetVariante(static_cast<unsigned short>(k + 1));
        markiereKonvertiert(t);
        t->Verteilungsbetrag = betrag;
        t->requestTableEntrys(0);
        t->Rechnung();
    };
    for (unsigned k = 0; k <= 5; ++k)
        baueTabelle(k);
    if (!gef35a3_DBA_posEinkuenfte.isZero() || !gef35a3_DBA_NAVerluste.isZero() || !gef35a3_auslSteuerDBA.isZero() ||
        !gef35a3_weitereFeststellungenBetrag[0].isZero() || gef35a3_weitereFeststellungenDrucken[0] != 0)
        gef35a3_hatWeitereAngaben = true;
    for (unsigned k = 6; k <= 9; ++k)
        baueTabelle(k);
    Set_U();
}

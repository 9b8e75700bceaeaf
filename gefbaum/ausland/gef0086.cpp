#include "gef0086.h"

#include "anteilsync.h"
#include "archive.h"
#include "gef0001.h"
#include "geftabelle.h"
#include "gefsummen.h"
#include "gefverteilung.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

namespace {

/// The row builder of a state's tables.
int staatenBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* s = dynamic_cast<Gef0086a_*>(bauer);
    return s ? s->createEntrys(was, arg) : 0;
}

const bool g_staatenBauer = (GefZeilenBauerListe::melde(QStringLiteral("Gef0086a_"), &staatenBauer), true);

const char* const kStaatenSpalten[3] = {"gef86a_LBText", "gef86a_EKArt", "gef86a_Insgesamt"};

GefTabellenRahmen* rahmen(DatenBase* d) { return dynamic_cast<GefTabellenRahmen*>(d); }
GefVerteilungstabelle* flaeche(DatenBase* d) { return dynamic_cast<GefVerteilungstabelle*>(d); }
GefSummentabelle* zweispaltig(DatenBase* d) { return dynamic_cast<GefSummentabelle*>(d); }

/// Whether the declaration is a partnership's: the conversions of older
/// tables apply to partnerships only.
bool istGesellschaft(DatenBase* obj)
{
    auto* g1 = dynamic_cast<Gef0001_*>(obj->GetDB(QStringLiteral("Gef_[M]\\Gef0001_")));
    return g1 && g1->gef1_Gesellschaftsform == Gef0001_::GESELLSCHAFT;
}

} // namespace

// ===== the list ================================================================

Gef0086_::Gef0086_(int, int, int, int) : Gef0086_U("Gef0086_", kStaatenSpalten, 0) { init(); }

int Gef0086_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Gef0037_Ptr"), DatenTyp(Gef0037_Ptr, QStringLiteral("Gef0037_")), 800);
    deklariereListe("Gef0086a_Arr", "Gef0086a_Array");
    declare(QStringLiteral("gef86_Summe"), DatenTyp(gef86_Summe), 100, 0x80920000);
    declare(QStringLiteral("gef86_VerlusteP2aa3s1"), DatenTyp(gef86_VerlusteP2aa3s1), 101, 0x920000);
    declare(QStringLiteral("gef86_GewinneP2aa3s3"), DatenTyp(gef86_GewinneP2aa3s3), 102, 0x920000);
    declare(QStringLiteral("gef86_EinkuenfteP2aa1"), DatenTyp(gef86_EinkuenfteP2aa1), 103, 0x920000);
    return varCount();
}

void Gef0086_::Set_U() { gibVariante<Gef0086a_>(); }

void Gef0086_::Get_U(int)
{
    gef86_Summe = gef86_VerlusteP2aa3s1 = gef86_GewinneP2aa3s3 = gef86_EinkuenfteP2aa1 = EuroType();
    fuerJeden<Gef0086a_>([this](Gef0086a_& s) {
        gef86_Summe += s.gef86a_Insgesamt;
        gef86_VerlusteP2aa3s1 += s.gef86a_VerlusteP2aa3s1;
        gef86_GewinneP2aa3s3 += s.gef86a_GewinneP2aa3s3;
        gef86_EinkuenfteP2aa1 += s.gef86a_EinkuenfteP2aa1;
    });
}

bool Gef0086_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0086_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef86_Summe", "gef86_VerlusteP2aa3s1", "gef86_GewinneP2aa3s3", "gef86_EinkuenfteP2aa1"});
}

void Gef0086_::copy(DatenBase* target, DatenBase* source)
{
    Gef0086_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    t->m_eintraege = s->m_eintraege;
    kopiereVariablen(t, s, true);
}

bool Gef0086_::maxListboxNumberReached() { return m_eintraege && m_eintraege->count() >= MAX_STAATEN; }

int Gef0086_::naechsteNummer() const
{
    if (!m_eintraege) {
        rs_logAssert("gefbaum/gef0086", __LINE__, "%s", "Nummer erwuenscht - aber keine Listbox vorhanden???");
        return 0;
    }
    const int n = m_eintraege->count();
    if (n >= MAX_STAATEN)
        rs_logAssert("gefbaum/gef0086", __LINE__, "%s",
                     "Gef0086a_Arr->Dim()<5 Maximal 5 Eintraege sind moeglich -> Quillo");
    return n;
}

// ===== one state =================================================================

Gef0086a_::Gef0086a_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0086a_"));
    init();
    Clear(0);
}

int Gef0086a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    auto tabelle = [this](const char* name, DatenBase*& link, const char* klasse, quint16 id, quint16 instanz) {
        declare(QLatin1String(name), DatenTyp(link, QLatin1String(klasse)), id, 0, 0, instanz);
    };
    tabelle("Gef0590_Ptr[0]", Gef0590_Ptr[0], "Gef0590_", 809, 1);
    tabelle("Gef0590_Ptr[1]", Gef0590_Ptr[1], "Gef0590_", 810, 2);
    tabelle("Gef0160_Ptr[0]", Gef0160_Ptr[0], "Gef0160_", 800, 0);
    tabelle("Gef0590_Ptr[2]", Gef0590_Ptr[2], "Gef0590_", 811, 3);
    tabelle("Gef0160_Ptr[1]", Gef0160_Ptr[1], "Gef0160_", 801, 0);
    tabelle("Gef0590_Ptr[3]", Gef0590_Ptr[3], "Gef0590_", 812, 4);
    tabelle("Gef0590_Ptr[4]", Gef0590_Ptr[4], "Gef0590_", 813, 5);
    tabelle("Gef0093b_Ptr", Gef0093b_Ptr, "Gef0093b_", 802, 0);
    for (unsigned i = 0; i < 5; ++i)
        declare(QStringLiteral("Gef0525_Ptr[%1]").arg(i), DatenTyp(Gef0525_Ptr[i], QStringLiteral("Gef0525_")));
    for (unsigned i = 5; i < 10; ++i)
        declare(QStringLiteral("Gef0590_Ptr[%1]").arg(i), DatenTyp(Gef0590_Ptr[i], QStringLiteral("Gef0590_")));
    setzeHerkunftVorgabe(declare(QStringLiteral("gef86a_HerkunftTyp"), DatenTyp(gef86a_HerkunftTyp), 120));
    declare(QStringLiteral("gef86a_Staat"), DatenTyp(gef86a_Staat), 101);
    declare(QStringLiteral("gef86a_AndererStaat"), DatenTyp(gef86a_AndererStaat), 108);
    declare(QStringLiteral("gef86a_EKArt"), DatenTyp(gef86a_EKArt), 103);
    declare(QStringLiteral("gef86a_laufendeEinkuenfte"), DatenTyp(gef86a_laufendeEinkuenfte), 100, 0x80820000);
    declare(QStringLiteral("gef86a_SummeAuslEinkuenfte"), DatenTyp(gef86a_SummeAuslEinkuenfte), 107, 0x80820000);
    declare(QStringLiteral("gef86a_SonderEinAusLaufendeEK"), DatenTyp(gef86a_SonderEinAusLaufendeEK), 110,
            0x80820000);
    declare(QStringLiteral("gef86a_ausserordentlicheEinkuenfte"), DatenTyp(gef86a_ausserordentlicheEinkuenfte), 102,
            0x80820000);
    declare(QStringLiteral("gef86a_SonderEinAusAusserordentlicheEK"),
            DatenTyp(gef86a_SonderEinAusAusserordentlicheEK), 111, 0x80820000);
    declare(QStringLiteral("gef86a_Insgesamt"), DatenTyp(gef86a_Insgesamt), 112, 0x80820000);
    declare(QStringLiteral("gef86a_VerlusteP2aa3s1"), DatenTyp(gef86a_VerlusteP2aa3s1), 104, 0x820000);
    declare(QStringLiteral("gef86a_GewinneP2aa3s3"), DatenTyp(gef86a_GewinneP2aa3s3), 105, 0x820000);
    declare(QStringLiteral("gef86a_EinkuenfteP2aa1"), DatenTyp(gef86a_EinkuenfteP2aa1), 106, 0x820000);
    declare(QStringLiteral("gef86a_LBText"), DatenTyp(gef86a_LBText));
    declare(QStringLiteral("gef86a_lfdNr"), DatenTyp(gef86a_lfdNr));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
    return varCount();
}

int Gef0086a_::Clear(int) { return DatenBase::Clear(0); }

bool Gef0086a_::istTabellenbetrag(const QString& betrag, QString* tabelle)
{
    // The amounts reach the partners only through their tables' rows.
    static const struct {
        const char* betrag;
        const char* tabelle;
    } kBetraege[7] = {
        {"gef86a_laufendeEinkuenfte", "Gef0590_Ptr[0]"},
        {"gef86a_SummeAuslEinkuenfte", "Gef0590_Ptr[1]"},
        {"gef86a_ausserordentlicheEinkuenfte", "Gef0590_Ptr[2]"},
        {"gef86a_VerlusteP2aa3s1", "Gef0590_Ptr[3]"},
        {"gef86a_GewinneP2aa3s3", "Gef0590_Ptr[4]"},
        {"gef86a_SonderEinAusLaufendeEK", "Gef0160_Ptr[0]"},
        {"gef86a_SonderEinAusAusserordentlicheEK", "Gef0160_Ptr[1]"},
    };
    for (const auto& b : kBetraege) {
        if (betrag != QLatin1String(b.betrag))
            continue;
        if (tabelle)
            *tabelle = QLatin1String(b.tabelle);
        return true;
    }
    return false;
}

EuroType& Gef0086a_::flaechenBetrag(int k)
{
    EuroType* const betraege[5] = {&gef86a_laufendeEinkuenfte, &gef86a_SummeAuslEinkuenfte,
                                   &gef86a_ausserordentlicheEinkuenfte, &gef86a_VerlusteP2aa3s1,
                                   &gef86a_GewinneP2aa3s3};
    return *betraege[k >= 0 && k < 5 ? k : 0];
}

int Gef0086a_::Rechnung(int)
{
    initForNaviTree();
    herkunft().setzeListenText(gef86a_LBText);
    // The amounts of section 2a are no part of the total.
    gef86a_Insgesamt = gef86a_laufendeEinkuenfte + gef86a_SummeAuslEinkuenfte + gef86a_SonderEinAusLaufendeEK +
                       gef86a_ausserordentlicheEinkuenfte + gef86a_SonderEinAusAusserordentlicheEK;
    return 0;
}

void Gef0086a_::Set_U()
{
    auto setze = [this](DatenBase* d, int v, const char* text) {
        GefTabellenRahmen* t = rahmen(d);
        if (!t)
            return;
        if (vari >= 1100)
            rs_logAssert("gefbaum/gef0086a", __LINE__, "%s", text);
        t->vari = v;
    };
    for (unsigned i = 0; i < 2; ++i)
        setze(Gef0160_Ptr[i], vari + 1 + int(i), "vari < 1100 Variante nicht korrekt gesetzt: Gef0160");
    for (unsigned k = 0; k < 10; ++k)
        setze(Gef0590_Ptr[k], vari + 1 + int(k < 5 ? k : 5), "vari < 1100 Variante nicht korrekt gesetzt: Gef0590");
    for (unsigned i = 0; i < 5; ++i)
        setze(Gef0525_Ptr[i], vari + 1, "vari < 1100 Variante nicht korrekt gesetzt: Gef0525");
}

void Gef0086a_::Get_U(int)
{
    if (GefSummentabelle* t = zweispaltig(Gef0160_Ptr[0]))
        gef86a_SonderEinAusLaufendeEK = t->Insgesamt;
    if (GefSummentabelle* t = zweispaltig(Gef0160_Ptr[1]))
        gef86a_SonderEinAusAusserordentlicheEK = t->Insgesamt;
    for (unsigned k = 0; k < 5; ++k)
        if (GefVerteilungstabelle* t = flaeche(Gef0590_Ptr[k]))
            flaechenBetrag(int(k)) = t->Verteilungsbetrag;
    if (auto* z = dynamic_cast<Gef0093b_*>(Gef0093b_Ptr))
        gef86a_EinkuenfteP2aa1 = z->gef93b_Insgesamt;
}

void Gef0086a_::ClearAll(int mode)
{
    for (unsigned i = 0; i < 2; ++i)
        if (GefTabellenRahmen* t = rahmen(Gef0160_Ptr[i]))
            t->resetTabelle();
    for (unsigned k = 0; k < 5; ++k)
        if (GefTabellenRahmen* t = rahmen(Gef0590_Ptr[k]))
            t->resetTabelle();
    DatenBase::ClearAll(mode);
}

bool Gef0086a_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0086a_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef86a_laufendeEinkuenfte", "gef86a_SummeAuslEinkuenfte",
                              "gef86a_SonderEinAusLaufendeEK", "gef86a_ausserordentlicheEinkuenfte",
                              "gef86a_SonderEinAusAusserordentlicheEK", "gef86a_Insgesamt", "gef86a_VerlusteP2aa3s1",
                              "gef86a_GewinneP2aa3s3", "gef86a_EinkuenfteP2aa1"});
}

void Gef0086a_::copy(DatenBase* target, DatenBase* source)
{
    Gef0086a_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    kopiereVariablen(t, s, true);
}

// ---- the tables ---------------------------------------------------------------------

QStringList Gef0086a_::getSpaltenNamen(int const& art)
{
    QStringList namen;
    if (art == 1 || art == 2) {
        for (const char* s : {"gef160_Nr[%1]", "gef160_Name[%1]", "gef160_Verguetung1[%1]",
                              "gef160_Verguetung_Anteil1[%1]", "gef160_Verguetung2[%1]", "gef160_Verguetung_Anteil2[%1]"})
            namen << QString::fromLatin1(s).arg(art);
    } else if (art >= 3 && art <= 7) {
        for (const char* s : {"gef590_Nr[%1]", "gef590_Name[%1]", "gef590_Berechneter_Anteil[%1]",
                              "gef590_GewinnBerechnet[%1]", "gef590_manuellEingetragen[%1]",
                              "gef590_GewinnAbweichend[%1]"})
            namen << QString::fromLatin1(s).arg(art - 2);
    }
    return namen;
}

QString Gef0086a_::getLbName() const { return QStringLiteral("LB(%1)").arg(getUniqueLb()); }

int Gef0086a_::createEntrys(int const& was, int const& arg)
{
    const QString pfad = QStringLiteral("Gef_[M]\\Gef0004");
    QStringList schluessel{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName")};
    QString stamm, praefix;
    int art = 0;
    const bool zweiSpalten = was == 61 || was == 62;
    if (zweiSpalten) {
        stamm = QStringLiteral("Gef0160[%1]").arg(was - 61);
        praefix = QStringLiteral("gef160[%1]").arg(was - 60);
        art = was - 60;
    } else if (was >= GEF_VERTEILUNG_AUSLEINKUENFTE_PROGRESS && was <= GEF_VERTEILUNG_GEWINNE_P2aAbs3S3_Abs4) {
        const int k = was - GEF_VERTEILUNG_AUSLEINKUENFTE_PROGRESS;
        stamm = QStringLiteral("Gef0590[%1]").arg(k);
        praefix = QStringLiteral("gef590[%1]").arg(k + 1);
        art = 3 + k;
    } else {
        // Among them the older tables, which ask with 170 and 171.
        rs_logAssert("gefbaum/gef0086a", __LINE__, "%s",
                     "(was>GEF_ANTEILE_AUSL_LB_START && was<GEF_ANTEILE_AUSL_LB_ENDE) || "
                     "(was>=GEF_VERTEILUNG_AUSLEINKUENFTE_PROGRESS && was<=GEF_VERTEILUNG_GEWINNE_P2aAbs3S3_Abs4)");
        return 0;
    }
    const QStringList spalten = getSpaltenNamen(art);
    schluessel << QStringLiteral("Berechneter_Anteil") << spalten;
    if (zweiSpalten)
        updateAnteilstabelle6(this, stamm, pfad, spalten, schluessel, GetSteuerPtr(-1), arg, getLbName(), praefix);
    else
        updateAnteilstabelle(this, stamm, pfad, spalten, schluessel, GetSteuerPtr(-1), arg, getLbName(), praefix);
    return 0;
}

bool Gef0086a_::bietetKindAn(const QString& link) const
{
    return !link.startsWith(QLatin1String("Gef0525_Ptr[")) && Gef0086a_U::bietetKindAn(link);
}

// ---- older data -------------------------------------------------------------------

void Gef0086a_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    // Before 57083 the state's amounts were the sums of its older tables,
    // entered on the state itself.
    if (!ar.IstDatenVersionAelter(57083) || !istGesellschaft(this))
        return;
    vari = BEREICH_AU;
    EuroType* const sonder[2] = {&gef86a_SonderEinAusLaufendeEK, &gef86a_SonderEinAusAusserordentlicheEK};
    for (unsigned i = 0; i < 2; ++i) {
        if (sonder[i]->isZero())
            continue;
        auto* alt = zweispaltig(Gef0525_Ptr[i]);
        if (!alt) {
            if (!Gef0160_Ptr[i])
                *sonder[i] = EuroType();
            continue;
        }
        if (Gef0160_Ptr[i])
            continue;
        auto* neu = zweispaltig(erzeugeKonvertierteTabelle(this, &Gef0160_Ptr[i], "Gef0160_"));
        if (!neu)
            continue;
        neu->vari = vari + 1 + int(i);
        markiereKonvertiert(neu);
        neu->tabellenDaten = alt->tabellenDaten;
        neu->tabellenDaten.setProzent(0.0);
        neu->tabellenDaten.setRundung(2);
        neu->tabellenDaten.Rechnung();
        neu->requestTableEntrys(0);
        neu->Rechnung();
        delete Gef0525_Ptr[i];
        Gef0525_Ptr[i] = nullptr;
    }
    for (unsigned k = 0; k < 5; ++k) {
        const EuroType betrag = flaechenBetrag(int(k));
        if (!betrag.isZero() && !Gef0590_Ptr[k])
            erzeugeKonvertierteTabelle(this, &Gef0590_Ptr[k], "Gef0590_");
        GefVerteilungstabelle* t = flaeche(Gef0590_Ptr[k]);
        if (!t)
            continue;
        t->vari = vari + 1 + int(k);
        t->SetVariante(static_cast<unsigned short>(k + 1));
        markiereKonvertiert(t);
        t->Verteilungsbetrag = betrag;
        t->requestTableEntrys(0);
        t->Rechnung();
    }
    Set_U();
}

int Gef0086a_::UpdateAfterLoading(unsigned long)
{
    // Before 57593 a state could carry rental income, which is no longer
    // offered: the kind of the case's profit module takes its place.
    if (!IstDatenVersionAelter(57593) || gef86a_EKArt != QLatin1String("Vermietung und Verpachtung"))
        return 0;
    static const struct {
        const char* pfad;
        const char* art;
    } kArten[3] = {{"Ge_[M]\\Ge0001_", "Gewerbebetrieb"},
                   {"Fb_[M]\\Fb0001_", "Selbständige Arbeit"},
                   {"Lf_[M]\\Lf0001_", "Land- und Forstwirtschaft"}};
    for (const auto& a : kArten)
        if (GetDB(QLatin1String(a.pfad), false, true, false, false)) {
            gef86a_EKArt = QString::fromUtf8(a.art);
            break;
        }
    return 0;
}

// ===== further findings ================================================================

Gef0037_::Gef0037_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0037_"));
    init();
    Clear(0);
}

int Gef0037_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    for (unsigned i = 0; i < ZEILEN; ++i) {
        declare(QStringLiteral("gef37_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef37_weitereFeststellungenText[i]));
        declare(QStringLiteral("gef37_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef37_weitereFeststellungenBetrag[i]));
        declare(QStringLiteral("gef37_weitereFeststellungenDrucken[%1]").arg(i),
                DatenTyp(gef37_weitereFeststellungenDrucken[i]));
    }
    // The rows the dialog shows, bound to its fields.
    for (unsigned i = 0; i < 3; ++i) {
        declare(QStringLiteral("gef37_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef37_weitereFeststellungenText[i]), quint16(110 + i));
        declare(QStringLiteral("gef37_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef37_weitereFeststellungenBetrag[i]), quint16(130 + i), 0x80920000);
    }
    return varCount();
}

int Gef0037_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0037_>& Gef0037_::mitglieder()
{
    using K = Gef0037_;
    using namespace gefmitglieder;
    // Clear empties the rows itself (the host's Clear does not run).
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef37_weitereFeststellungenText, Alle, sarray<QString, ZEILEN>()),
        GEF_MITGLIED_LEER(gef37_weitereFeststellungenBetrag, Alle, sarray<EuroType, ZEILEN>()),
        GEF_MITGLIED_LEER(gef37_weitereFeststellungenDrucken, Alle, sarray<bool, ZEILEN>()),
    };
    return t;
}

int Gef0037_::Rechnung(int)
{
    for (unsigned i = 0; i < ZEILEN; ++i) {
        const bool mitText = !gef37_weitereFeststellungenText[i].isEmpty();
        if (!mitText)
            gef37_weitereFeststellungenBetrag[i] = EuroType();
        gef37_weitereFeststellungenDrucken[i] = mitText;
    }
    return 0;
}

bool Gef0037_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0037_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0037_::copy(DatenBase* target, DatenBase* source)
{
    Gef0037_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// ===== lines under section 2a (1) ==========================================================

Gef0093b_::Gef0093b_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0093b_"));
    init();
    Clear(0);
}

int Gef0093b_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef93b_Insgesamt"), DatenTyp(gef93b_Insgesamt), 106, 0x80820000);
    declare(QStringLiteral("gef93b_posLaufendeEinkuenfte"), DatenTyp(gef93b_posLaufendeEinkuenfte), 101, 0x80820000);
    declare(QStringLiteral("gef93b_AbsNr1"), DatenTyp(gef93b_AbsNr1), 100);
    declare(QStringLiteral("gef93b_posausserordentlicheEinkuenfte"), DatenTyp(gef93b_posausserordentlicheEinkuenfte),
            103, 0x80820000);
    declare(QStringLiteral("gef93b_AbsNr2"), DatenTyp(gef93b_AbsNr2), 102);
    declare(QStringLiteral("gef93b_negEinkuenfte"), DatenTyp(gef93b_negEinkuenfte), 105, 0x80820000);
    declare(QStringLiteral("gef93b_AbsNr3"), DatenTyp(gef93b_AbsNr3), 104);
    return varCount();
}

int Gef0093b_::Rechnung(int)
{
    // The extraordinary and the negative line do not enter the total.
    gef93b_Insgesamt = gef93b_posLaufendeEinkuenfte;
    return 0;
}

bool Gef0093b_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0093b_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef93b_Insgesamt", "gef93b_posLaufendeEinkuenfte",
                              "gef93b_posausserordentlicheEinkuenfte", "gef93b_negEinkuenfte"});
}

void Gef0093b_::copy(DatenBase* target, DatenBase* source)
{
    Gef0093b_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    kopiereVariablen(t, s, false);
}

#include "gef0019.h"

#include "anteilsync.h"
#include "einkunftscodes.h"
#include "gef0020.h"
#include "gef0047.h"
#include "gefbaum.h"
#include "geftabelle.h"
#include "gefunterform.h"

#include "archive.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"
#include "varread.h"


namespace {

int mietBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* vv = dynamic_cast<Gef0019_*>(bauer);
    return vv ? vv->getAnteilsSpalten(was, arg) : 0;
}

// The rental form lays the rows of the tables beneath it.
const bool g_mietBauer = (GefZeilenBauerListe::melde(QStringLiteral("Gef0019_"), &mietBauer), true);

enum class Abgleich { Sechs, MitAnteil, Liste };

/// A table or record list whose rows the rental form lays.
struct MietTabelle {
    int was;
    const char* name;
    const char* praefix;
    Abgleich abgleich;
    /// The first two columns of a record list without records.
    const char* nr;
    const char* listName;
    DatenBase* Gef0019_U::*link;
};

const MietTabelle kTabellen[] = {
    {2, "Gef0123", "gef123", Abgleich::Sechs, nullptr, nullptr, &Gef0019_U::Gef0123_Ptr},
    {3, "Gef0124", "gef124", Abgleich::Sechs, nullptr, nullptr, &Gef0019_U::Gef0124_Ptr},
    {4, "Gef0125", "gef125", Abgleich::Sechs, nullptr, nullptr, &Gef0019_U::Gef0125_Ptr},
    {51, "Gef0127", "", Abgleich::Liste, "gef127a_Nr", "gef127a_Name", &Gef0019_U::Gef0127_Ptr},
    {53, "Gef0117", "", Abgleich::Liste, "gef117a_Nr", "gef117a_Name", &Gef0019_U::Gef0117_Ptr},
    {101, "Gef0190", "gef190", Abgleich::MitAnteil, nullptr, nullptr, &Gef0019_U::Gef0190_Ptr},
};

/// Whether a request code lies in one of the ranges of the codes.
bool imBereich(int was) { return (was > 0 && was < 10) || (was > 50 && was < 54) || (was > 100 && was < 114); }

/// The further findings' rows that become items: 0 to 3.
constexpr int kFeststellungen = 4;

} // namespace

Gef0019_::Gef0019_(int a, int b, int c, int d) : Gef0019_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0019_"));
    init();
    Clear(0);
}

Gef0019_::~Gef0019_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0019_::initVars()
{
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    const struct {
        const char* name;
        DatenBase** link;
        const char* klasse;
        quint16 controlId;
    } links[] = {
        {"Gef0020_Ptr", &Gef0020_Ptr, "Gef0020_", 800},     {"Gef0190_Ptr", &Gef0190_Ptr, "Gef0190_", 805},
        {"Gef0123_Ptr", &Gef0123_Ptr, "Gef0123_", 804},     {"Gef0124_Ptr", &Gef0124_Ptr, "Gef0124_", 802},
        {"Gef0125_Ptr", &Gef0125_Ptr, "Gef0125_", 803},     {"Gef0047_Ptr", &Gef0047_Ptr, "Gef0047_", 807},
        {"Gef0117_Ptr", &Gef0117_Ptr, "Gef0117_", 808},     {"Gef0127_Ptr", &Gef0127_Ptr, "Gef0127_", 806},
        {"Gef0022_Ptr[0]", &Gef0022_Ptr[0], "Gef0022_", 0}, {"Gef0022_Ptr[1]", &Gef0022_Ptr[1], "Gef0022_", 0},
        {"Gef0022_Ptr[2]", &Gef0022_Ptr[2], "Gef0022_", 0}, {"Gef0022_Ptr[3]", &Gef0022_Ptr[3], "Gef0022_", 0},
        {"Gef0027_Ptr", &Gef0027_Ptr, "Gef0027_", 0},       {"Gef0090_Ptr", &Gef0090_Ptr, "Gef0090_", 0},
    };
    for (const auto& l : links)
        declare(QLatin1String(l.name), DatenTyp(*l.link, QLatin1String(l.klasse)), l.controlId);
    const quint32 betrag = 0x80820000;
    declare(QStringLiteral("gef19_einkuenfte"), DatenTyp(gef19_einkuenfte), 100, betrag);
    declare(QStringLiteral("gef19_ueberschuss"), DatenTyp(gef19_ueberschuss), 102, betrag);
    declare(QStringLiteral("gef19_schluesselwert"), DatenTyp(gef19_schluesselwert), 103, betrag);
    declare(QStringLiteral("gef19_man_verteilen"), DatenTyp(gef19_man_verteilen), 120);
    declare(QStringLiteral("gef19_einkuenfte_abweichend"), DatenTyp(gef19_einkuenfte_abweichend), 104, betrag);
    declare(QStringLiteral("gef19_gewinn_ergaenzungsbilanz"), DatenTyp(gef19_gewinn_ergaenzungsbilanz), 108, betrag);
    declare(QStringLiteral("gef19_sondereinnahmen"), DatenTyp(gef19_sondereinnahmen), 105, betrag);
    declare(QStringLiteral("gef19_sonderwerbungskosten"), DatenTyp(gef19_sonderwerbungskosten), 106, betrag);
    declare(QStringLiteral("gef19_lfd_einkuenfte"), DatenTyp(gef19_lfd_einkuenfte), 107, betrag);
    declare(QStringLiteral("gef19_korrekturbetragP15a"), DatenTyp(gef19_korrekturbetragP15a));
    declare(QStringLiteral("gef19_korrekturbetragP15b"), DatenTyp(gef19_korrekturbetragP15b));
    declare(QStringLiteral("gef19_korrekturbetragP15Abs4"), DatenTyp(gef19_korrekturbetragP15Abs4));
    declare(QStringLiteral("gef19_hat_P15a"), DatenTyp(gef19_hat_P15a));
    declare(QStringLiteral("gef19_hat_korrekturbetragP15a"), DatenTyp(gef19_hat_korrekturbetragP15a));
    declare(QStringLiteral("gef19_hat_korrekturbetragP15b"), DatenTyp(gef19_hat_korrekturbetragP15b));
    declare(QStringLiteral("gef19_hat_korrekturbetragP15Abs4"), DatenTyp(gef19_hat_korrekturbetragP15Abs4));
    declare(QStringLiteral("gef19_Kapitalertragsteuer"), DatenTyp(gef19_Kapitalertragsteuer));
    declare(QStringLiteral("gef19_Kirchen2KapESt"), DatenTyp(gef19_Kirchen2KapESt));
    declare(QStringLiteral("gef19_auslQSteuerZiv"), DatenTyp(gef19_auslQSteuerZiv));
    declare(QStringLiteral("gef19_Solidaritaetszuschlag"), DatenTyp(gef19_Solidaritaetszuschlag));
    declare(QStringLiteral("gef19_Spenden_Steuerbeguenstigt"), DatenTyp(gef19_Spenden_Steuerbeguenstigt));
    declare(QStringLiteral("gef19_Spenden_Politisch"), DatenTyp(gef19_Spenden_Politisch));
    declare(QStringLiteral("gef19_Spenden_Waehlerv"), DatenTyp(gef19_Spenden_Waehlerv));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("gef19_zwisum_einkuenfte"), DatenTyp(gef19_zwisum_einkuenfte));
    declare(QStringLiteral("form_gef19_FormArtNr"), DatenTyp(form_gef19_FormArtNr));
    return varCount();
}

int Gef0019_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0019_>& Gef0019_::mitglieder()
{
    using K = Gef0019_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich
    // compares the income, surplus and distribution amounts and the
    // switches, not the supplementary balance sheet's profit, the correction
    // amounts, the taxes and donations taken over from the parts, the
    // Variante nor the form's kind.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0020_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0190_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0123_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0124_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0125_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0047_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0117_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0127_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0022_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0027_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0090_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef19_einkuenfte, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_ueberschuss, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_schluesselwert, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_einkuenfte_abweichend, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_gewinn_ergaenzungsbilanz, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_sondereinnahmen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_sonderwerbungskosten, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_lfd_einkuenfte, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_korrekturbetragP15a, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_korrekturbetragP15b, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_korrekturbetragP15Abs4, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Kapitalertragsteuer, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Kirchen2KapESt, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_auslQSteuerZiv, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Solidaritaetszuschlag, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Spenden_Steuerbeguenstigt, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Spenden_Politisch, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_Spenden_Waehlerv, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef19_zwisum_einkuenfte, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef19_man_verteilen, Alle, false),
        GEF_MITGLIED_LEER(gef19_hat_P15a, Alle, false),
        GEF_MITGLIED_LEER(gef19_hat_korrekturbetragP15a, Alle, false),
        GEF_MITGLIED_LEER(gef19_hat_korrekturbetragP15b, Alle, false),
        GEF_MITGLIED_LEER(gef19_hat_korrekturbetragP15Abs4, Alle, false),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(form_gef19_FormArtNr, Kopiert, 0),
    };
    return t;
}

void Gef0019_::Get_U(int)
{
    for (EuroType* b : {&gef19_Kapitalertragsteuer, &gef19_Kirchen2KapESt, &gef19_auslQSteuerZiv,
                        &gef19_Solidaritaetszuschlag, &gef19_Spenden_Steuerbeguenstigt, &gef19_Spenden_Politisch,
                        &gef19_Spenden_Waehlerv})
        *b = EuroType();
    if (auto* teile = dynamic_cast<Gef0020_*>(Gef0020_Ptr)) {
        gef19_einkuenfte = teile->gef20_Insgesamt;
        if (DatenBase* kv = teile->Kv0055_Ptr) {
            gef19_Kapitalertragsteuer = getVarEuro(kv, QStringLiteral("kv55_Kapitalertragsteuer"));
            gef19_Kirchen2KapESt = getVarEuro(kv, QStringLiteral("kv55_Kirchensteuer"));
            gef19_auslQSteuerZiv = getVarEuro(kv, QStringLiteral("kv55_ZIVQuellensteuer"));
            gef19_Solidaritaetszuschlag = getVarEuro(kv, QStringLiteral("kv55_Solidaritaetszuschlag"));
        }
    }
    Steuer* st = GetSteuerPtr(-1);
    if (Gef_* w = st ? st->Gef() : nullptr) {
        if (Gef0090_Ptr)
            w->istAbweichendeAufteilung |= 2;
        else
            w->istAbweichendeAufteilung &= ~2;
    }
    if (Gef0123_Ptr)
        gef19_gewinn_ergaenzungsbilanz = getVarEuro(Gef0123_Ptr, QStringLiteral("Insgesamt"));
    if (Gef0124_Ptr)
        gef19_sondereinnahmen = getVarEuro(Gef0124_Ptr, QStringLiteral("Insgesamt"));
    if (Gef0125_Ptr)
        gef19_sonderwerbungskosten = getVarEuro(Gef0125_Ptr, QStringLiteral("Insgesamt"));
}

int Gef0019_::Rechnung(int)
{
    gef19_ueberschuss = gef19_einkuenfte;
    gef19_schluesselwert = gef19_ueberschuss;
    if (gef19_man_verteilen)
        gef19_schluesselwert = gef19_ueberschuss - gef19_einkuenfte_abweichend;
    else
        gef19_einkuenfte_abweichend = EuroType();
    gef19_lfd_einkuenfte =
        gef19_einkuenfte + gef19_gewinn_ergaenzungsbilanz + gef19_sondereinnahmen - gef19_sonderwerbungskosten;
    gef19_zwisum_einkuenfte = gef19_schluesselwert + gef19_einkuenfte_abweichend;
    return 0;
}

void Gef0019_::Set_U()
{
    if (vari == 0)
        vari = VARIANTE;
    gefSetzeVariante(Gef0190_Ptr, 131);
    gefSetzeVariante(Gef0123_Ptr, vari * 10 + 2);
    gefSetzeVariante(Gef0124_Ptr, vari * 100 + 33);
    gefSetzeVariante(Gef0125_Ptr, vari * 100 + 43);
    // The § 15a node of the letting income: its tables follow kind 100.
    gefSetzeVariante(Gef0027_Ptr, vari);
    // The amount tables 1 to 4 keep their partners' values in the slots
    // their Variante names, as those of the profit forms do.
    for (unsigned i = 0; i < 4; ++i)
        gefSetzeVariante(Gef0022_Ptr[i], vari * 10 + int(i) + 1);
    for (DatenBase* liste : {Gef0127_Ptr, Gef0117_Ptr}) {
        if (!liste)
            continue;
        gefSetzeVariante(liste, VARIANTE);
        liste->Set_U();
    }
}

const GefSchaltteil<Gef0019_> Gef0019_::SCHALTTEILE[2] = {
    {&Gef0019_::gef19_man_verteilen, "gef19_man_verteilen", &Gef0019_::Gef0190_Ptr},
    {&Gef0019_::gef19_hat_P15a, "gef19_hat_P15a", &Gef0019_::Gef0027_Ptr},
};

void Gef0019_::kindEntfernt(DatenBase* kind) { gefSchalteTeilAus(*this, kind, SCHALTTEILE); }

int Gef0019_::postEditDB(const QString& name, const int&)
{
    gefEntferneAbgeschalteteTeile(*this, name, SCHALTTEILE);
    return 1;
}

int Gef0019_::initForNaviTree()
{
    if (vari == 0)
        vari = VARIANTE;
    Set_U();
    return 0;
}

bool Gef0019_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0019_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0019_::UpdateDependants(int)
{
    const EuroType summe =
        gef19_Kapitalertragsteuer + gef19_Kirchen2KapESt + gef19_auslQSteuerZiv + gef19_Solidaritaetszuschlag;
    Steuer* st = GetSteuerPtr(-1);
    if (!st)
        return;
    DatenBase* g5 = st->GetDB(QStringLiteral("Gef_[M]\\Gef0005_"), summe > EuroType(), true, false, false);
    if (!g5)
        return;
    g5->Get_U();
    g5->Rechnung();
}

void Gef0019_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0019_*>(target);
    auto* s = dynamic_cast<Gef0019_*>(source);
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0019_::updateEinkuenfte()
{
    leereEinkuenfte();
    bool vermietung = false;
    auto posten = [this, &vermietung](unsigned code, const EuroType& betrag, const QString& text, int flag) {
        if (betrag.isZero())
            return;
        addEinkunft(code, betrag, text, flag);
        vermietung = true;
    };
    posten(Einkunftscode::Vermietung_UeberschussNachSchluessel, gef19_schluesselwert,
           QStringLiteral("Überschuss nach Schlüssel zu verteilen"), 0x200);
    posten(Einkunftscode::Vermietung_UeberschussAbweichend, gef19_einkuenfte_abweichend,
           QStringLiteral("Überschuss abweichend vom Schlüssel zu verteilen"), EinkunftNichtInSumme);
    auto* teile = dynamic_cast<Gef0020_*>(Gef0020_Ptr);
    if (teile)
        posten(Einkunftscode::Vermietung_P34, teile->gef20_einkuenfte_p34,
               QStringLiteral("Einkünfte nach § 34 Abs. 2 EStG (z.B. Entschädigungen)"), EinkunftNichtInSumme);
    if (auto* fest = dynamic_cast<Gef0047_*>(Gef0047_Ptr)) {
        addEinkunft(Einkunftscode::Vermietung_ErgaenzungsbilanzenKopf, EuroType(),
                    QStringLiteral("Gewinne / Verluste aus Ergänzungsbilanzen"), 0);
        for (int i = 0; i < kFeststellungen; ++i)
            posten(Einkunftscode::Vermietung_FeststellungBasis + unsigned(i) * 10000u,
                   fest->gef47_weitereFeststellungenBetrag[unsigned(i)],
                   fest->gef47_weitereFeststellungenText[unsigned(i)], EinkunftNichtInSumme);
    }
    if (vermietung)
        addEinkunft(Einkunftscode::Vermietung_Summe, EuroType(),
                    QStringLiteral("Einkünfte aus vermieteten Grundstücken und Häusern"), EinkunftNichtInSumme);
    const EuroType p10f = teile ? teile->abzugP10f() : EuroType();
    if (!p10f.isZero()) {
        addEinkunft(Einkunftscode::Abzug_AbzugsbetraegeKopf, EuroType(), QStringLiteral("Abzugsbeträge"), 0);
        addEinkunft(Einkunftscode::Abzug_P10f, p10f, QStringLiteral("nach § 10f EStG"), 0x201);
        addEinkunft(Einkunftscode::Abzug_WohneigentumKopf, EuroType(),
                    QStringLiteral("Abzugsbeträge zur Förderung selbstgenutzten Wohneigentums"), EinkunftNichtInSumme);
    }
}

void Gef0019_::tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen)
{
    if (Gef0190_Ptr)
        aufteilungen.append({Einkunftscode::Vermietung_UeberschussAbweichend, Gef0190_Ptr});
}

void Gef0019_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    if (vorjahr == 1 || vorjahr == 2) {
        // The amount tables of an earlier year and its manual split are
        // numbered anew; the fourth table keeps its number.
        for (unsigned i = 0; i < 3; ++i)
            if (Gef0022_Ptr[i])
                Gef0022_Ptr[i]->SetVariante(0);
        if (Gef0090_Ptr)
            Gef0090_Ptr->SetVariante(0);
    }
    if (vari == 0 && GetVariante() == 0)
        nox_logAssert("gefbaum/gef0019", __LINE__, QStringLiteral("vari!=0 || GetVariante()!=0"));
    SetVariante(VARIANTE);
}

int Gef0019_::getAnteilsSpalten(int const& was, int const& arg)
{
    if (was == 1) {
        nox_logAssert("gefbaum/gef0019", __LINE__, QStringLiteral("Es gibt keine Verguetungen bei V&V."));
        return 0;
    }
    if (!imBereich(was)) {
        rs_logAssert("gefbaum/gef0019", __LINE__, "%s",
                     "(was>GEF_ANTEILE_START && was<GEF_ANTEILE_ENDE) || (was>GEF_ANTEILE_LB_START && "
                     "was<GEF_ANTEILE_LB_ENDE) || (was>GEF_VERTEILUNG_START && was<GEF_VERTEILUNG_ENDE)");
        return 0;
    }
    const MietTabelle* art = nullptr;
    for (const MietTabelle& t : kTabellen)
        if (t.was == was)
            art = &t;
    if (!art)
        return 0;

    DatenBase* tabelle = this->*art->link;
    QStringList spalten;
    if (art->abgleich == Abgleich::Liste) {
        auto* liste = dynamic_cast<GefSatzlisteBasis*>(tabelle);
        if (GefSatzBasis* erster = liste ? liste->eintrag(0) : nullptr)
            spalten = erster->getVariablenNamen();
        else
            spalten = QStringList{QLatin1String(art->nr), QLatin1String(art->listName)};
    } else if (auto* t = dynamic_cast<GefTabellenRahmen*>(tabelle)) {
        spalten = t->getSpaltenNamen();
    }
    QStringList partnerSpalten{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName")};
    if (art->abgleich == Abgleich::MitAnteil)
        partnerSpalten << QStringLiteral("Berechneter_Anteil");
    partnerSpalten << spalten;

    const QString name = QLatin1String(art->name);
    const QString pfad = QStringLiteral("Gef_[M]\\Gef0004");
    const QString suffix = QStringLiteral("VV");
    const QString praefix = QLatin1String(art->praefix);
    const QList<QString> sp(spalten.begin(), spalten.end());
    const QList<QString> ps(partnerSpalten.begin(), partnerSpalten.end());
    DatenBase* steuer = GetSteuerPtr(-1);
    switch (art->abgleich) {
    case Abgleich::Sechs: updateAnteilstabelle6(this, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    case Abgleich::MitAnteil: updateAnteilstabelle(this, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    case Abgleich::Liste: updateAnteilstabelleArray(this, name, pfad, sp, ps, steuer, arg, suffix, praefix); break;
    }
    return 0;
}

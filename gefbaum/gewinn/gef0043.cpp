/*
 * Holds three form nodes beneath a profit income kind: the trade-tax base, the sale and cessation
 * gains, and the further findings. Each one hands its Variante or numbering down in Set_U, fetches
 * amounts from its tables and sub-forms in Get_U and works on them in Rechnung. The sale gains
 * travel upwards: Gef0044_ reads the partial-income form, computes the gain to be applied, and
 * Gef0043_ then fetches that result, so a child must be calculated before its parent reads it. The
 * member table of each class drives Clear, IstGleich and copy together. A builder function
 * registered at the end creates the rows of the per-partner tables for all three classes.
 */
#include "gef0043.h"

#include "archive.h"
#include "form.h"
#include "form_seiten.h"
#include "geftabelle.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"
#include "varread.h"

namespace {
// Flags passed to declare for amounts that have a control. The second value is the first with the
// top bit set as well, so the two are not interchangeable.
constexpr quint32 kBetrag = 0x720000;
constexpr quint32 kBetrag8 = 0x80720000;
} // namespace

// =============================================================================
// Gef0043_: trade-tax base and related items
// =============================================================================

const GefHalterArt Gef0043_::ART = {"Gef0290_", "Gef0290", "gef290", "gefbaum/gef0043", "Gef0043_::createEntrys",
                                    106, 5, 114};

// The four arguments are ignored. The class name set here must be the one under which the row
// builder is registered at the end of the file.
Gef0043_::Gef0043_(int, int, int, int) : Gef0043_U(ART)
{
    setClassName(QStringLiteral("Gef0043_"));
    init();
    Clear(0);
}

int Gef0043_::initVars()
{
    // A filled variable list is returned as it is, so a repeated call declares nothing twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    deklariereTabelle(0, 809);
    deklariereTabelle(1, 810);
    deklariereTabelle(2, 811);
    deklariereTabelle(3, 812);
    declare(QStringLiteral("Gef0044_Ptr"), DatenTyp(Gef0044_Ptr, QStringLiteral("Gef0044_")), 801);
    deklariereTabelle(4, 813);
    declare(QStringLiteral("Gef0045_Ptr"), DatenTyp(Gef0045_Ptr, QStringLiteral("Gef0045_")), 800);
    declare(QStringLiteral("Gef0049_Ptr"), DatenTyp(Gef0049_Ptr, QStringLiteral("Gef0049_")), 802);
    // Table slots 5 to 9 are declared too, but without a control id. This form has amounts for
    // five tables only, see tabellenbetrag.
    for (int k = 5; k < 10; ++k)
        deklariereTabelle(k, 0);
    declare(QStringLiteral("gef43_gewerbesteuermessbetrag1"), DatenTyp(gef43_gewerbesteuermessbetrag1), 104, kBetrag);
    declare(QStringLiteral("gef43_tatsaechlicheGewerbesteuer1"), DatenTyp(gef43_tatsaechlicheGewerbesteuer1), 115,
            kBetrag);
    declare(QStringLiteral("gef43_gewerbesteuermessbetrag2"), DatenTyp(gef43_gewerbesteuermessbetrag2), 105, kBetrag);
    declare(QStringLiteral("gef43_tatsaechlicheGewerbesteuer2"), DatenTyp(gef43_tatsaechlicheGewerbesteuer2), 116,
            kBetrag);
    declare(QStringLiteral("gef43_hatOrgangesellschaft"), DatenTyp(gef43_hatOrgangesellschaft), 122);
    declare(QStringLiteral("gef43_zuzurechnendes_EK_Organgesellschaft"),
            DatenTyp(gef43_zuzurechnendes_EK_Organgesellschaft), 102, kBetrag8);
    declare(QStringLiteral("gef43_Organeinkommen_nach_HEV"), DatenTyp(gef43_Organeinkommen_nach_HEV), 109, kBetrag);
    declare(QStringLiteral("gef43_Organeinkommen"), DatenTyp(gef43_Organeinkommen), 111, kBetrag8);
    declare(QStringLiteral("gef43_EndeWJOrgangesellschaft"), DatenTyp(gef43_EndeWJOrgangesellschaft), 112, 0x70000);
    declare(QStringLiteral("gef43_veraeusserungsgewinne"), DatenTyp(gef43_veraeusserungsgewinne), 106, kBetrag8);
    declare(QStringLiteral("gef43_tarifbeguenstigte_einkunft"), DatenTyp(gef43_tarifbeguenstigte_einkunft), 107,
            kBetrag);
    declare(QStringLiteral("gef43_GewinneHandelsschiffe"), DatenTyp(gef43_GewinneHandelsschiffe), 114, kBetrag8);
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

// Maps a table index to the field that takes the table's amount. It returns a reference, so the
// caller can write through it. Index 4 has no case of its own: the default serves it and would
// also serve any higher index, so tabellenbetrag(7) names the same field as tabellenbetrag(4). A
// further table needs its own case before the default.
EuroType& Gef0043_::tabellenbetrag(int k)
{
    switch (k) {
    case 0: return gef43_gewerbesteuermessbetrag1;
    case 1: return gef43_tatsaechlicheGewerbesteuer1;
    case 2: return gef43_gewerbesteuermessbetrag2;
    case 3: return gef43_tatsaechlicheGewerbesteuer2;
    default: return gef43_tarifbeguenstigte_einkunft;
    }
}

// The mode is ignored. What is reset, and to which value, is decided in mitglieder() alone, so a
// new field has to be entered there or it is missed by Clear, IstGleich and copy alike.
int Gef0043_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// The table is a local static: it is built on the first call, which comes from Clear in the
// constructor, and is then shared by all objects of the class.
const gefmitglieder::Tabelle<Gef0043_>& Gef0043_::mitglieder()
{
    using K = Gef0043_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich leaves
    // out the links, the Variante and whether there is a controlled company
    // (its amounts and date are compared).
    static const Tabelle<K> t = {
        GEF_MITGLIED(tabellen, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED(Gef0044_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0045_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0049_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef43_gewerbesteuermessbetrag1, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_tatsaechlicheGewerbesteuer1, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_gewerbesteuermessbetrag2, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_tatsaechlicheGewerbesteuer2, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_hatOrgangesellschaft, Kopiert, false),
        GEF_MITGLIED_LEER(gef43_zuzurechnendes_EK_Organgesellschaft, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_Organeinkommen_nach_HEV, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_Organeinkommen, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_EndeWJOrgangesellschaft, Alle, zDate()),
        GEF_MITGLIED_LEER(gef43_veraeusserungsgewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_tarifbeguenstigte_einkunft, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef43_GewinneHandelsschiffe, Alle, EuroType()),
    };
    return t;
}

// Nothing is added up here. The amounts fetched from tables and sub-forms are already in place
// after Get_U, so only the numbering remains.
int Gef0043_::Rechnung(int)
{
    gefLassNummerieren(this, vari);
    return 0;
}

int Gef0043_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    return 0;
}

void Gef0043_::Set_U()
{
    // The cast is also the null test: without a Gef0044_ beneath this node the block is skipped.
    // Clearing the two corrections here means that Gef0044_::Rechnung, which adds them to its
    // result, adds zero for both. A value put into them earlier does not survive this call.
    if (auto* e44 = dynamic_cast<Gef0044_*>(Gef0044_Ptr)) {
        gefSetzeVariante(e44, vari);
        // The corrections under § 15b and § 15 Abs. 4 are not taken from
        // the sale gains.
        e44->gef44_KorrekturP15b = EuroType();
        e44->gef44_KorrekturP15Abs4 = EuroType();
    }
    gefSetzeVariante(Gef0045_Ptr, vari);
    nummeriereTabellen();
}

void Gef0043_::Get_U(int)
{
    // A missing sub-form gives zero, so the amount of a removed one does not linger. The value is
    // found by its name as text: renaming the variable in Gef0044_::initVars needs the same change
    // here, and the compiler will not point it out.
    gef43_veraeusserungsgewinne =
        Gef0044_Ptr ? getVarEuro(Gef0044_Ptr, QStringLiteral("gef44_anzusetzendeVAGewinne")) : EuroType();
    gef43_GewinneHandelsschiffe =
        Gef0049_Ptr ? getVarEuro(Gef0049_Ptr, QStringLiteral("gef49_GewinnP4aA1")) : EuroType();
    holeTabellenbetraege();
}

void Gef0043_::ClearAll(int mode)
{
    setzeTabellenZurueck();
    DatenBase::ClearAll(mode);
}

// A null pointer or a node of another class fails the cast and counts as different.
bool Gef0043_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0043_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0043_::copy(DatenBase* target, DatenBase* source)
{
    // This runs before the types are checked, so it is also reached when the copy is then refused.
    // The work is done between the two arguments, not on this object.
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0043_*>(target);
    auto* s = dynamic_cast<Gef0043_*>(source);
    if (!t || !s || t == s)
        return;
    // The base part and the class's own members are copied in two separate steps; mitglieder()
    // covers only the latter. Copying a node onto itself has already been turned away above.
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0043_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    // For the answers 1 and 2 the Variante starts again at 0 instead of being carried over. With
    // any other answer it stays as loaded.
    const int vorjahr = ar.GetDatenVorjahr();
    if (vorjahr == 1 || vorjahr == 2)
        SetVariante(0);
    // Agriculture and self-employment kept no sale gains here before.
    const int art = int(vari / 10.0);
    // The kind is the Variante without its last digit: 6004 / 10.0 is 600.4 and becomes 600. Only
    // kinds 600 and 500 lose their sale-gains node here, and only for data older than version
    // 60151; trade (400) keeps it.
    if (IstDatenVersionAelter(60151) && (art == 600 || art == 500) && Gef0044_Ptr) {
        delete Gef0044_Ptr;
        // The link must be cleared together with the deletion, because Set_U, Get_U and Formular
        // all go by this pointer and would otherwise reach a destroyed object.
        Gef0044_Ptr = nullptr;
    }
}

int Gef0043_::Formular(FormularType& form)
{
    // In EST1D mode nothing is written and the result is 1. In every other case the result is 0,
    // even if no page was filled, as for a trade node without a partial-income form.
    if (form.isFlag(FormularType::kEST1D))
        return 1;
    // L 3 is a page of the agriculture supplement: the tariff-favoured
    // income of the other kinds has its place on their own pages. The
    // agriculture pages are the partnership's (owner 1) in every writer.
    if (vari / 10 == 600) {
        L_03* l3 = form.L3(1);
        l3->tarifbeguenstigteEinkuenfte[0] = gef43_tarifbeguenstigte_einkunft;
        l3->setQuellDatenBase(this);
    }
    // The partial-income form hangs two levels down, beneath Gef0044_, and is reached through the
    // name of its link. It is printed for every kind, not only for agriculture.
    if (DatenBase* e46 = getVarLink(Gef0044_Ptr, QStringLiteral("Gef0046_Ptr")))
        e46->FormularAll(form);
    return 0;
}

// =============================================================================
// Gef0044_: sale and cessation gains
// =============================================================================

const GefHalterArt Gef0044_::ART = {"Gef0291_", "Gef0291", "gef291", "gefbaum/gef0044", "Gef0044_::createEntrys",
                                    111, 3, 114};

Gef0044_::Gef0044_(int, int, int, int) : Gef0044_U(ART)
{
    setClassName(QStringLiteral("Gef0044_"));
    init();
    Clear(0);
}

int Gef0044_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    deklariereTabelle(0, 809);
    declare(QStringLiteral("Gef0152_Ptr"), DatenTyp(Gef0152_Ptr, QStringLiteral("Gef0152_")), 800);
    deklariereTabelle(1, 810);
    declare(QStringLiteral("Gef0046_Ptr"), DatenTyp(Gef0046_Ptr, QStringLiteral("Gef0046_")), 801);
    deklariereTabelle(2, 811);
    declare(QStringLiteral("Gef0022_Ptr"), DatenTyp(Gef0022_Ptr, QStringLiteral("Gef0022_")), 0);
    for (int k = 3; k < 10; ++k)
        deklariereTabelle(k, 0);
    // Name, member and control id of each amount, declared in one loop below. An id of 0 marks an
    // amount without a control. It is still declared, and can so be found by name, but gets no
    // format flags: gef44_ZwiSum goes in with 102 and kBetrag8, gef44_PMVermoegenErgaenzBilanz
    // with 0 and 0.
    const struct {
        const char* name;
        EuroType Gef0044_::*wert;
        quint16 id;
    } betraege[] = {
        {"gef44_AnfangVAGewinne", &Gef0044_::gef44_AnfangVAGewinne, 100},
        {"gef44_Veraeusserungsgewinn5a", &Gef0044_::gef44_Veraeusserungsgewinn5a, 111},
        {"gef44_ZwiSum", &Gef0044_::gef44_ZwiSum, 102},
        {"gef44_nachHVoderSteuerfrei", &Gef0044_::gef44_nachHVoderSteuerfrei, 103},
        {"gef44_KorrekturP15a", &Gef0044_::gef44_KorrekturP15a, 105},
        {"gef44_KorrekturP15b", &Gef0044_::gef44_KorrekturP15b, 108},
        {"gef44_KorrekturP15Abs4", &Gef0044_::gef44_KorrekturP15Abs4, 109},
        {"gef44_anzusetzendeVAGewinne", &Gef0044_::gef44_anzusetzendeVAGewinne, 106},
        {"gef44_davonGewSteuerVAGewinne", &Gef0044_::gef44_davonGewSteuerVAGewinne, 107},
        {"gef44_PMVermoegenErgaenzBilanz", &Gef0044_::gef44_PMVermoegenErgaenzBilanz, 0},
        {"gef44_tarifbeguenstigteVAGewinne", &Gef0044_::gef44_tarifbeguenstigteVAGewinne, 0},
        {"gef44_46_VAGewinneHEVSteuerpflSchluessel", &Gef0044_::gef44_46_VAGewinneHEVSteuerpflSchluessel, 0},
        {"gef44_46_VAGewinneHEVSteuerpflAbwSchluessel", &Gef0044_::gef44_46_VAGewinneHEVSteuerpflAbwSchluessel, 0},
        {"gef44_46_VAGewinneP8bSteuerfreiSchluessel", &Gef0044_::gef44_46_VAGewinneP8bSteuerfreiSchluessel, 0},
        {"gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel", &Gef0044_::gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel, 0},
        {"gef44_46_VAGewinneP8bBASchluessel", &Gef0044_::gef44_46_VAGewinneP8bBASchluessel, 0},
        {"gef44_46_VAGewinneP8bBAAbwSchluessel", &Gef0044_::gef44_46_VAGewinneP8bBAAbwSchluessel, 0},
    };
    for (const auto& b : betraege)
        declare(QLatin1String(b.name), DatenTyp(this->*b.wert), b.id, b.id ? kBetrag8 : 0);
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

// The amounts of tables 0 and 1 enter the subtotal in Rechnung. The third, served by the default,
// is only held beside them and is part of no sum there.
EuroType& Gef0044_::tabellenbetrag(int k)
{
    switch (k) {
    case 0: return gef44_AnfangVAGewinne;
    case 1: return gef44_Veraeusserungsgewinn5a;
    default: return gef44_davonGewSteuerVAGewinne;
    }
}

int Gef0044_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// The tax-free total gef44_nachHVoderSteuerfrei comes from the partial-income form as well, yet
// unlike the six gef44_46_ amounts it is marked Alle and so counts in the comparison.
const gefmitglieder::Tabelle<Gef0044_>& Gef0044_::mitglieder()
{
    using K = Gef0044_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich leaves
    // out the links, the Variante and the six amounts taken over from the
    // partial-income form (they follow it in Get_U).
    static const Tabelle<K> t = {
        GEF_MITGLIED(tabellen, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED(Gef0152_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0022_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0046_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef44_AnfangVAGewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_Veraeusserungsgewinn5a, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_ZwiSum, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_nachHVoderSteuerfrei, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_KorrekturP15a, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_KorrekturP15b, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_KorrekturP15Abs4, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_anzusetzendeVAGewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_davonGewSteuerVAGewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_PMVermoegenErgaenzBilanz, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_tarifbeguenstigteVAGewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneHEVSteuerpflSchluessel, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneHEVSteuerpflAbwSchluessel, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneP8bSteuerfreiSchluessel, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneP8bBASchluessel, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef44_46_VAGewinneP8bBAAbwSchluessel, Kopiert, EuroType()),
    };
    return t;
}

void Gef0044_::Set_U()
{
    // These two calls are made even while the Variante is still 0. The call for Gef0022_ waits
    // until it is set, since only then does it name partner slots: for trade 400 × 10 + 5 = 4005.
    gefSetzeVariante(Gef0152_Ptr, vari);
    gefSetzeVariante(Gef0046_Ptr, vari);
    // The sale-gains table 5 of the kind: the form's own Variante (kind ×
    // 10 + 5) names its partners' slots.
    if (vari != 0)
        gefSetzeVariante(Gef0022_Ptr, vari);
    nummeriereTabellen();
}

void Gef0044_::Get_U(int)
{
    // All seven amounts taken from the partial-income form are emptied first. If the form is gone,
    // they stay zero, and Rechnung deducts no tax-free part that no longer exists.
    for (EuroType* e : {&gef44_nachHVoderSteuerfrei, &gef44_46_VAGewinneHEVSteuerpflSchluessel,
                        &gef44_46_VAGewinneHEVSteuerpflAbwSchluessel, &gef44_46_VAGewinneP8bSteuerfreiSchluessel,
                        &gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel, &gef44_46_VAGewinneP8bBASchluessel,
                        &gef44_46_VAGewinneP8bBAAbwSchluessel})
        *e = EuroType();
    if (DatenBase* e46 = Gef0046_Ptr) {
        auto v = [e46](const char* n) { return getVarEuro(e46, QLatin1String(n)); };
        gef44_nachHVoderSteuerfrei = v("gef46_InsgesamtSteuerfrei");
        // The brackets in the following names are part of the variable's name, not an array
        // access. Index 1 goes to the field for the distribution key, index 2 to the one for the
        // deviating key. A swap would leave the total unchanged and so go unnoticed in Rechnung.
        gef44_46_VAGewinneHEVSteuerpflSchluessel = v("gef46_VAGewinneHEV[1]");
        gef44_46_VAGewinneHEVSteuerpflAbwSchluessel = v("gef46_VAGewinneHEV[2]");
        gef44_46_VAGewinneP8bSteuerfreiSchluessel = v("gef46_VAGewinneP8b[1]");
        gef44_46_VAGewinneP8bSteuerfreiAbwSchluessel = v("gef46_VAGewinneP8b[2]");
        gef44_46_VAGewinneP8bBASchluessel = v("gef46_VAGewinneP8bBA[1]");
        gef44_46_VAGewinneP8bBAAbwSchluessel = v("gef46_VAGewinneP8bBA[2]");
    }
    // The profits in special balance sheets less the capital in
    // supplementary balance sheets.
    if (Gef0152_Ptr)
        gef44_PMVermoegenErgaenzBilanz = getVarEuro(Gef0152_Ptr, QStringLiteral("Insgesamt2")) -
                                         getVarEuro(Gef0152_Ptr, QStringLiteral("Insgesamt"));
    holeTabellenbetraege();
}

int Gef0044_::Rechnung(int)
{
    gefLassNummerieren(this, vari);
    // Works on what Get_U fetched. With 10,000 initial gains, 2,000 from the balance sheets and
    // 500 from the § 5a table, the subtotal is 12,500.
    gef44_ZwiSum = gef44_AnfangVAGewinne + gef44_PMVermoegenErgaenzBilanz + gef44_Veraeusserungsgewinn5a;
    const EuroType rest = gef44_ZwiSum - gef44_nachHVoderSteuerfrei;
    // The tax-free part can reduce the gain to zero but not below. From 12,500 less 5,000 remain
    // 7,500; less 15,000 the rest would be -2,500 and becomes 0.
    gef44_tarifbeguenstigteVAGewinne = rest > EuroType() ? rest : EuroType();
    // The corrections are added after the floor at zero, so the result itself may be negative:
    // 7,500 with a § 15a correction of -1,000 gives 6,500, but 0 with the same correction gives
    // -1,000. Gef0043_::Get_U takes this value over as its sale gains.
    gef44_anzusetzendeVAGewinne =
        gef44_tarifbeguenstigteVAGewinne + gef44_KorrekturP15a + gef44_KorrekturP15b + gef44_KorrekturP15Abs4;
    return 0;
}

int Gef0044_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    return 0;
}

void Gef0044_::ClearAll(int mode)
{
    // Gef0152_ is a table frame linked through a pointer of its own and not held in tabellen, so
    // it is reset separately. The cast skips it when it is absent.
    if (auto* t = dynamic_cast<GefTabellenRahmen*>(Gef0152_Ptr))
        t->resetTabelle();
    setzeTabellenZurueck();
    DatenBase::ClearAll(mode);
}

bool Gef0044_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0044_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0044_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0044_*>(target);
    auto* s = dynamic_cast<Gef0044_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0044_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    if (vorjahr == 1 || vorjahr == 2)
        SetVariante(0);
}

// =============================================================================
// Gef0045_: further findings
// =============================================================================

const GefHalterArt Gef0045_::ART = {"Gef0292_", "Gef0292", "gef292", "gefbaum/gef0045", "Gef0045_::createEntrys",
                                    114, 3, 117};

Gef0045_::Gef0045_(int, int, int, int) : GefTabellenHalter(ART)
{
    setClassName(QStringLiteral("Gef0045_"));
    init();
    Clear(0);
}

int Gef0045_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    deklariereTabelle(0, 809);
    deklariereTabelle(1, 810);
    deklariereTabelle(2, 811);
    for (int k = 3; k < 10; ++k)
        deklariereTabelle(k, 0);
    // Each of the ten findings consists of three variables: text, amount and print mark. The index
    // is part of the name.
    for (unsigned i = 0; i < 10; ++i) {
        declare(QStringLiteral("gef45_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef45_weitereFeststellungenText[i]));
        declare(QStringLiteral("gef45_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef45_weitereFeststellungenBetrag[i]));
        declare(QStringLiteral("gef45_weitereFeststellungenDrucken[%1]").arg(i),
                DatenTyp(gef45_weitereFeststellungenDrucken[i]));
    }
    // This form uses flags of its own instead of the kBetrag pair. Here too the second value is
    // the first plus the top bit.
    constexpr quint32 f = 0xa20000;
    constexpr quint32 f8 = 0x80a20000;
    declare(QStringLiteral("gef45_veraeusserungsgewinn"), DatenTyp(gef45_veraeusserungsgewinn), 100, f);
    declare(QStringLiteral("gef45_stille_reserven"), DatenTyp(gef45_stille_reserven), 101, f);
    declare(QStringLiteral("gef45_uebertragener_gewinn"), DatenTyp(gef45_uebertragener_gewinn), 102, f);
    declare(QStringLiteral("gef45_zeile1"), DatenTyp(gef45_zeile1), 103);
    declare(QStringLiteral("gef45_gewinn_tierzucht"), DatenTyp(gef45_gewinn_tierzucht), 104, f8);
    declare(QStringLiteral("gef45_zeile2"), DatenTyp(gef45_zeile2), 105);
    declare(QStringLiteral("gef45_gewinn_termingeschaeft"), DatenTyp(gef45_gewinn_termingeschaeft), 106, f8);
    declare(QStringLiteral("gef45_zeile3"), DatenTyp(gef45_zeile3), 107);
    declare(QStringLiteral("gef45_gewinn_reit"), DatenTyp(gef45_gewinn_reit), 108, f8);
    declare(QStringLiteral("gef45_KapitalkontoEndeWJ"), DatenTyp(gef45_KapitalkontoEndeWJ), 111, f8);
    declare(QStringLiteral("gef45_gewinn_steuerbilanz"), DatenTyp(gef45_gewinn_steuerbilanz), 112, f8);
    // Text and amount of finding 0 were already declared in the loop, without a control. They are
    // declared again under the same names, now with controls 110 and 130; the other nine findings
    // have none here.
    declare(QStringLiteral("gef45_weitereFeststellungenText[0]"), DatenTyp(gef45_weitereFeststellungenText[0]), 110);
    declare(QStringLiteral("gef45_weitereFeststellungenBetrag[0]"), DatenTyp(gef45_weitereFeststellungenBetrag[0]),
            130, f8);
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    return varCount();
}

// These three amounts are only held: Rechnung does not read them. The default serves index 2 and
// anything above it.
EuroType& Gef0045_::tabellenbetrag(int k)
{
    switch (k) {
    case 0: return gef45_veraeusserungsgewinn;
    case 1: return gef45_stille_reserven;
    default: return gef45_uebertragener_gewinn;
    }
}

int Gef0045_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0045_>& Gef0045_::mitglieder()
{
    using K = Gef0045_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich leaves
    // out the links, the Variante and the kind decoded from it.
    static const Tabelle<K> t = {
        GEF_MITGLIED(tabellen, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
        GEF_MITGLIED_LEER(gef45_veraeusserungsgewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_stille_reserven, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_uebertragener_gewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_gewinn_tierzucht, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_gewinn_termingeschaeft, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_gewinn_reit, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_KapitalkontoEndeWJ, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_gewinn_steuerbilanz, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef45_zeile1, Alle, QString()),
        GEF_MITGLIED_LEER(gef45_zeile2, Alle, QString()),
        GEF_MITGLIED_LEER(gef45_zeile3, Alle, QString()),
        GEF_MITGLIED_LEER(gef45_weitereFeststellungenText, Alle, sarray<QString, 10>()),
        GEF_MITGLIED_LEER(gef45_weitereFeststellungenBetrag, Alle, sarray<EuroType, 10>()),
        GEF_MITGLIED_LEER(gef45_weitereFeststellungenDrucken, Alle, sarray<bool, 10>()),
        GEF_MITGLIED_LEER(m_ID, Kopiert, 0u),
    };
    return t;
}

// Derives the kind from a Variante and stores it in m_ID; despite the name, no index is set. An
// argument below 1 stands for the node's own Variante: with v = 0 and vari = 6007, 600.7 is cut to
// 600. If that is below 1 too, the result is 0 and m_ID keeps its former value. An explicit
// argument changes m_ID but not vari.
int Gef0045_::calcIDundIndex(int v)
{
    if (v < 1)
        v = vari;
    if (v < 1)
        return 0;
    m_ID = unsigned(int(v / 10.0));
    return 1;
}

int Gef0045_::Rechnung(int)
{
    // The numbering goes first because calcIDundIndex(0) falls back on vari.
    gefLassNummerieren(this, vari);
    // A node still without a Variante is only logged. The calculation goes on, since the findings
    // below do not depend on the kind.
    if (calcIDundIndex(0) != 1)
        rs_logAssert("gefbaum/gef0045", __LINE__, "%s", "calcIDundIndex()==1 && \"Rechnung\"");
    // A finding without a text has no amount and is not printed.
    for (unsigned i = 0; i < 10; ++i) {
        // Only a truly empty text counts as none; a single blank is already a text. Deleting the
        // text therefore also discards the amount at the next calculation.
        if (gef45_weitereFeststellungenText[i].isEmpty()) {
            gef45_weitereFeststellungenBetrag[i] = EuroType();
            gef45_weitereFeststellungenDrucken[i] = false;
        } else {
            // The print mark follows from the text alone and is set anew on each run, so a mark
            // set elsewhere does not last. A finding with a text and an amount of zero is still
            // marked.
            gef45_weitereFeststellungenDrucken[i] = true;
        }
    }
    return 0;
}

int Gef0045_::initForNaviTree()
{
    gefLassNummerieren(this, vari);
    return 0;
}

// Unlike the other two nodes, this one has no sub-forms besides its tables, so there is no
// Variante to pass to any.
void Gef0045_::Set_U() { nummeriereTabellen(); }

void Gef0045_::Get_U(int) { holeTabellenbetraege(); }

void Gef0045_::ClearAll(int mode)
{
    setzeTabellenZurueck();
    DatenBase::ClearAll(mode);
}

bool Gef0045_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0045_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0045_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0045_*>(target);
    auto* s = dynamic_cast<Gef0045_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// ---- the row builders of the three holders -----------------------------------------

namespace {
// One builder serves all three classes, as it needs only their common base GefTabellenHalter. For
// null or an object of another type it builds nothing and returns 0.
int halterBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* h = dynamic_cast<GefTabellenHalter*>(bauer);
    return h ? h->createEntrys(was, arg) : 0;
}

// The variable exists only for its initialiser: the comma expression makes the three registrations
// and ends in true. This happens during static initialisation, whose order across source files is
// not fixed, so melde must not rely on a global object of another file. The names must match those
// given to setClassName in the constructors.
const bool g_halterBauer = (GefZeilenBauerListe::melde(QStringLiteral("Gef0043_"), &halterBauer),
                            GefZeilenBauerListe::melde(QStringLiteral("Gef0044_"), &halterBauer),
                            GefZeilenBauerListe::melde(QStringLiteral("Gef0045_"), &halterBauer), true);
} // namespace

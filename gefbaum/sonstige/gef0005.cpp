/*
 * Adds up the withheld taxes from a table and four single amounts into four creditable totals, and
 * turns the totals that are not zero into income items. Rechnung must run before updateEinkuenfte,
 * because the items are read from gef5_anrechenbar and not from the table. Two orders meet here:
 * the table's columns run capital-income, church, foreign, solidarity, while the totals run
 * capital-income, solidarity, church, foreign. Rechnung crosses from one order to the other, and
 * kPosten follows the order of the totals.
 */
#include "gef0005.h"

#include "einkunftscodes.h"
#include "logging.h"
#include "varlist.h"

namespace {
// One format for the four single amounts in initVars and the four amount columns in Clear, so both
// are changed here together.
constexpr quint32 kBetrag = 0x620000;

/// The four items in their order: the creditable total's index and text.
struct Steuerposten {
    unsigned code;
    unsigned index;
    const char* text;
};
// The texts hold umlauts and are read with fromUtf8 in updateEinkuenfte, so this source has to
// stay UTF-8.
const Steuerposten kPosten[4] = {
    {Einkunftscode::Steuer_Kapitalertragsteuer, 1, "Kapitalertragsteuer"},
    {Einkunftscode::Steuer_Solidaritaetszuschlag, 2, "Solidaritätszuschlag"},
    {Einkunftscode::Steuer_Kirchensteuer, 3, "Kirchensteuer"},
    {Einkunftscode::Steuer_QuellensteuerZIV, 4, "Ausl. Quellensteuer nach der Zinsinformationsverordnung (ZIV)"},
};
} // namespace

// Clear comes last because it looks the table up by its variable name and logs an assertion when
// that name is not found.
Gef0005_::Gef0005_(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0005_"));
    init();
    Clear(0);
}

Gef0005_::~Gef0005_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0005_::initVars()
{
    // A second call returns here, so no name is declared twice.
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    for (unsigned i = 0; i < 5; ++i)
        declare(QStringLiteral("gef5_anrechenbar[%1]").arg(i), DatenTyp(gef5_anrechenbar[i]));
    declare(QStringLiteral("gef5_tabellenDaten"), DatenTyp(gef5_tabellenDaten), 200, 0, 0x482A088);
    declare(QStringLiteral("gef5_Kapi"), DatenTyp(gef5_Kapi), 101, kBetrag);
    declare(QStringLiteral("gef5_Kir2Kap"), DatenTyp(gef5_Kir2Kap), 102, kBetrag);
    declare(QStringLiteral("gef5_Soli"), DatenTyp(gef5_Soli), 103, kBetrag);
    declare(QStringLiteral("gef5_ZIVQSt"), DatenTyp(gef5_ZIVQSt), 104, kBetrag);
    declare(QStringLiteral("gef5_Kapitalertragsteuer"), DatenTyp(gef5_Kapitalertragsteuer));
    declare(QStringLiteral("gef5_KirchensteuerZurKapitalertragsteuer"),
            DatenTyp(gef5_KirchensteuerZurKapitalertragsteuer));
    declare(QStringLiteral("gef5_auslQSteuerZiv"), DatenTyp(gef5_auslQSteuerZiv));
    declare(QStringLiteral("gef5_Solidaritaetszuschlag"), DatenTyp(gef5_Solidaritaetszuschlag));
    return varCount();
}

int Gef0005_::Clear(int)
{
    DatenBase::Clear(0);
    // One row a tax certificate: as many as the user enters.
    gef5_tabellenDaten.create(QStringLiteral("eeeeS"), 1);
    gef5_tabellenDaten.setUserRows(true);
    // Four letters against the five of create: the text column gets no sum, and Rechnung asks only
    // for sums 0 to 3.
    gef5_tabellenDaten.setSumDefinition(QStringLiteral("eeee"), QStringLiteral("(1:1)(2:2)(3:3)(4:4)"));
    // The amount columns' format belongs to each object's table.
    Variable* v = getVar(QStringLiteral("gef5_tabellenDaten"));
    // The table is already built with its sums at this point; if the lookup fails, only the column
    // formats are left unset.
    TabListeSum* t = v ? v->value().table() : nullptr;
    if (!t) {
        rs_logAssert("gefbaum/gefvars", __LINE__, "%s", "td29");
        return 0;
    }
    for (int c = 0; c < 4; ++c)
        t->setFormatFlags(c, kBetrag);
    return 0;
}

int Gef0005_::Rechnung(int)
{
    // The table has to be computed first, as getSum below reads its result.
    gef5_tabellenDaten.Rechnung();
    gef5_Kapitalertragsteuer = gef5_tabellenDaten.getSum(0);
    gef5_KirchensteuerZurKapitalertragsteuer = gef5_tabellenDaten.getSum(1);
    gef5_auslQSteuerZiv = gef5_tabellenDaten.getSum(2);
    gef5_Solidaritaetszuschlag = gef5_tabellenDaten.getSum(3);
    // The totals are assigned, not added to, so repeated runs give the same result. With a column
    // 3 sum of 5.50 and gef5_Soli at 2.00, total 2 becomes 7.50.
    gef5_anrechenbar[1] = gef5_Kapitalertragsteuer + gef5_Kapi;
    gef5_anrechenbar[2] = gef5_Solidaritaetszuschlag + gef5_Soli;
    gef5_anrechenbar[3] = gef5_KirchensteuerZurKapitalertragsteuer + gef5_Kir2Kap;
    gef5_anrechenbar[4] = gef5_auslQSteuerZiv + gef5_ZIVQSt;
    return 0;
}

bool Gef0005_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0005_*>(other);
    if (!o)
        return false;
    // Starts at 1 because element 0 is never computed.
    for (unsigned i = 1; i <= 4; ++i)
        if (gef5_anrechenbar[i] != o->gef5_anrechenbar[i])
            return false;
    // gef5_auslQSteuerZiv is not compared by itself: after Rechnung it is fixed by total 4 and
    // gef5_ZIVQSt, which are both compared.
    return gef5_tabellenDaten == o->gef5_tabellenDaten && gef5_Kapitalertragsteuer == o->gef5_Kapitalertragsteuer &&
           gef5_KirchensteuerZurKapitalertragsteuer == o->gef5_KirchensteuerZurKapitalertragsteuer &&
           gef5_Solidaritaetszuschlag == o->gef5_Solidaritaetszuschlag && gef5_Kapi == o->gef5_Kapi &&
           gef5_Kir2Kap == o->gef5_Kir2Kap && gef5_Soli == o->gef5_Soli && gef5_ZIVQSt == o->gef5_ZIVQSt;
}

void Gef0005_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0005_*>(target);
    auto* s = dynamic_cast<Gef0005_*>(source);
    // A null or foreign object ends the copy here, as does copying onto itself; beforeCopy has run
    // by then in each case.
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    t->gef5_anrechenbar = s->gef5_anrechenbar;
    t->gef5_tabellenDaten = s->gef5_tabellenDaten;
    t->gef5_Kapi = s->gef5_Kapi;
    t->gef5_Kir2Kap = s->gef5_Kir2Kap;
    t->gef5_Soli = s->gef5_Soli;
    t->gef5_ZIVQSt = s->gef5_ZIVQSt;
    t->gef5_Kapitalertragsteuer = s->gef5_Kapitalertragsteuer;
    t->gef5_KirchensteuerZurKapitalertragsteuer = s->gef5_KirchensteuerZurKapitalertragsteuer;
    t->gef5_auslQSteuerZiv = s->gef5_auslQSteuerZiv;
    t->gef5_Solidaritaetszuschlag = s->gef5_Solidaritaetszuschlag;
}

void Gef0005_::updateEinkuenfte()
{
    // Emptied first, so that a repeated call does not list the items twice.
    leereEinkuenfte();
    bool posten = false;
    for (const Steuerposten& p : kPosten) {
        const EuroType& betrag = gef5_anrechenbar[p.index];
        // Only an exact zero is skipped; a negative total is still listed.
        if (betrag.isZero())
            continue;
        addEinkunft(p.code, betrag, QString::fromUtf8(p.text), FLAG_STEUER);
        posten = true;
    }
    // The closing line carries an empty amount and stays out of the sum. Totals of 100, 0, 0 and
    // 15 give three items: capital-income tax, foreign tax and this line. With four zeros the list
    // stays empty.
    if (posten)
        addEinkunft(Einkunftscode::Steuer_Summe, EuroType(), QStringLiteral("Anzurechnende Steuern"),
                    EinkunftNichtInSumme);
}

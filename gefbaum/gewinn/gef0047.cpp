/*
 * Keeps two plain records of an income form: rows of further findings and the amounts of merchant
 * shipping. Both declare their members by name in initVars, and both run Clear, IstGleich and copy
 * over one list of members, the first over the gefmitglieder table, the second over betraege(). A
 * member added to either class therefore has to go into that list as well as into initVars. Only
 * the findings derive anything: Rechnung ties the amount and the print mark to the text, and a
 * previous-year takeover passes two old amounts on to Gef0001_.
 */
#include "gef0047.h"

#include "archive.h"
#include "gef0001.h"
#include "steuer.h"
#include "varlist.h"

// ---- Gef0047_: further findings rows -----------------------------------------------

Gef0047_::Gef0047_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0047_"));
    init();
    Clear(0);
}

Gef0047_::~Gef0047_()
{
    // As long as a dialog is attached, neither call is made here. The children go first, while the
    // object that holds them is still whole.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0047_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    for (unsigned i = 0; i < 5; ++i) {
        declare(QStringLiteral("gef47_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef47_weitereFeststellungenText[i]));
        declare(QStringLiteral("gef47_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef47_weitereFeststellungenBetrag[i]));
        declare(QStringLiteral("gef47_weitereFeststellungenDrucken[%1]").arg(i),
                DatenTyp(gef47_weitereFeststellungenDrucken[i]));
    }
    // Rows 0 to 2 are declared a second time, now with control numbers: row 1 gets 104 for the
    // text and 106 for the amount. Rows 3 and 4 and the print marks have no control.
    const quint16 ids[3][2] = {{100, 101}, {104, 106}, {108, 110}};
    for (unsigned i = 0; i < 3; ++i) {
        declare(QStringLiteral("gef47_weitereFeststellungenText[%1]").arg(i),
                DatenTyp(gef47_weitereFeststellungenText[i]), ids[i][0]);
        declare(QStringLiteral("gef47_weitereFeststellungenBetrag[%1]").arg(i),
                DatenTyp(gef47_weitereFeststellungenBetrag[i]), ids[i][1], 0x80620000);
    }
    return varCount();
}

int Gef0047_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0047_>& Gef0047_::mitglieder()
{
    using K = Gef0047_;
    using namespace gefmitglieder;
    // Clear empties the five rows itself (the host's Clear does not run).
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef47_weitereFeststellungenText, Alle, sarray<QString, 5>()),
        GEF_MITGLIED_LEER(gef47_weitereFeststellungenBetrag, Alle, sarray<EuroType, 5>()),
        GEF_MITGLIED_LEER(gef47_weitereFeststellungenDrucken, Alle, sarray<bool, 5>()),
    };
    return t;
}

int Gef0047_::Rechnung(int)
{
    for (unsigned i = 0; i < 5; ++i) {
        const bool text = !gef47_weitereFeststellungenText[i].isEmpty();
        // An amount of 500 beside an empty text becomes 0 and its mark goes off; a text with an
        // amount of 0 keeps the 0 and is still marked.
        if (!text)
            gef47_weitereFeststellungenBetrag[i] = EuroType();
        gef47_weitereFeststellungenDrucken[i] = text;
    }
    return 0;
}

bool Gef0047_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0047_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0047_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0047_*>(target);
    auto* s = dynamic_cast<Gef0047_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0047_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    if (vorjahr != 1 && vorjahr != 2)
        return;
    Varlist* alt = GetDUEList(42);
    if (!alt)
        return;
    EuroType saldo, finanzierung;
    // The wrappers refer to the two locals, so fill puts what it finds straight into saldo and
    // finanzierung.
    DatenTyp zielSaldo(saldo), zielFinanzierung(finanzierung);
    const int gefunden = alt->fill(zielSaldo, QStringLiteral("gef47_SchuldzinsenabzugP4")) +
                         alt->fill(zielFinanzierung, QStringLiteral("gef47_SchuldzinsenabzugFinanz"));
    // When neither name is found, or both amounts are 0, the values already held by the general
    // data stay as they are.
    if (gefunden == 0 || (saldo.isZero() && finanzierung.isZero()))
        return;
    Steuer* st = GetSteuerPtr(-1);
    auto* allg = st ? dynamic_cast<Gef0001_*>(st->GetDB(QStringLiteral("Gef_[M]\\Gef0001_"), false, true, false,
                                                        false))
                    : nullptr;
    if (!allg)
        return;
    // Both are written, also when one of them is 0.
    allg->gef13_SaldoNachP4Abs4a = saldo.RundenAb(0, 0);
    allg->gef13_SchuldzinsenFinanzierungWirtschaftsgueter = finanzierung.RundenAb(0, 0);
}

// ---- Gef0049_: merchant shipping ---------------------------------------------------

Gef0049_::Gef0049_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0049_"));
    init();
    Clear(0);
}

Gef0049_::~Gef0049_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// The order is binding: initVars pairs the entries by position with its names and control numbers.
// A new amount goes to the same place in both lists, and the limit for entries with a control has
// to follow.
const std::initializer_list<EuroType Gef0049_::*>& Gef0049_::betraege()
{
    static const std::initializer_list<EuroType Gef0049_::*> alle = {
        &Gef0049_::gef49_GewinnP4aA1,     &Gef0049_::gef49_VerguetungP5aA4aS3,   &Gef0049_::gef49_Bereederungsentgeld,
        &Gef0049_::gef49_SonstHinzurechnung, &Gef0049_::gef49_laufenderGewinn, &Gef0049_::gef49_HinzurechnungenP5aA45,
        &Gef0049_::gef49_Veraeusserungsgewinn};
    return alle;
}

int Gef0049_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    const char* const namen[] = {"gef49_GewinnP4aA1",       "gef49_VerguetungP5aA4aS3", "gef49_Bereederungsentgeld",
                                 "gef49_SonstHinzurechnung", "gef49_laufenderGewinn",    "gef49_HinzurechnungenP5aA45",
                                 "gef49_Veraeusserungsgewinn"};
    int i = 0;
    // i runs along with the member pointers: entry 0 is gef49_GewinnP4aA1 with control 101, entry
    // 5 is gef49_HinzurechnungenP5aA45 with 106.
    for (EuroType Gef0049_::*e : betraege()) {
        // The sale gain has no control.
        const bool mitFeld = i < 6;
        declare(QLatin1String(namen[i]), DatenTyp(this->*e), mitFeld ? quint16(101 + i) : 0, mitFeld ? 0xa20000 : 0);
        ++i;
    }
    return varCount();
}

int Gef0049_::Clear(int)
{
    for (EuroType Gef0049_::*e : betraege())
        this->*e = EuroType();
    return 0;
}

bool Gef0049_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0049_*>(other);
    if (!o)
        return false;
    for (EuroType Gef0049_::*e : betraege())
        if (!(this->*e == o->*e))
            return false;
    return true;
}

void Gef0049_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0049_*>(target);
    auto* s = dynamic_cast<Gef0049_*>(source);
    if (!t || !s || t == s)
        return;
    // The qualified call assigns the base part only; the seven amounts follow one by one from the
    // list.
    t->SteuerDatenBase::operator=(*s);
    for (EuroType Gef0049_::*e : betraege())
        t->*e = s->*e;
}

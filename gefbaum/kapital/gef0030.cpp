/*
 * Fills a capital-income form from a linked GefKv03_ list and publishes that list's items under
 * group headers. Set_U and initForNaviTree pass a number down to the linked Gef0027_ node, Get_U
 * pulls the amounts up, and updateEinkuenfte hands the same list to veroeffentlicheKapitalPosten.
 * Get_U reads the list's element arrays, not its finished totals, so the list's own Get_U has to
 * run first.
 */
#include "gef0030.h"

#include "gefkv03.h"

Gef0030_::Gef0030_(int a, int b, int c, int d) : Gef0030_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0030_"));
    CEinkunftBasis::init();
    Clear(0);
}

Gef0030_::~Gef0030_()
{
    if (!GetDialog()) {
        KillChilds();
        CEinkunftBasis::Kill();
    }
}

int Gef0030_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("GefKv03_Ptr"), DatenTyp(GefKv03_Ptr, QStringLiteral("GefKv03_")), 800);
    declare(QStringLiteral("Gef0027_Ptr"), DatenTyp(Gef0027_Ptr, QStringLiteral("Gef0027_")), 805);
    declare(QStringLiteral("gef30_EinkuenfteKV"), DatenTyp(gef30_EinkuenfteKV), 100, 0x80820000u);
    declare(QStringLiteral("gef30_hat_P15a"), DatenTyp(gef30_hat_P15a), 104);
    declare(QStringLiteral("Steuerabzug"), DatenTyp(Steuerabzug));
    declare(QStringLiteral("Steueranrechnung"), DatenTyp(Steueranrechnung));
    declare(QStringLiteral("SteuerZIV"), DatenTyp(SteuerZIV));
    declare(QStringLiteral("Familienstiftung"), DatenTyp(Familienstiftung));
    return varCount();
}

int Gef0030_::Clear(int)
{
    gef30_EinkuenfteKV = Steuerabzug = Steueranrechnung = SteuerZIV = Familienstiftung = EuroType(0, 8);
    gef30_hat_P15a = false;
    return 0;
}

int Gef0030_::Rechnung(int)
{
    gef30_hat_P15a = false;
    return 0;
}

void Gef0030_::Set_U()
{
    if (!Gef0027_Ptr)
        return;
    // Looked up by name because the link is a plain DatenBase pointer; where the lookup gives
    // null, nothing is set.
    if (Variable* v = Gef0027_Ptr->getVar(QStringLiteral("vari")))
        v->value().setInt(200);
}

int Gef0030_::initForNaviTree()
{
    Set_U();
    return 0;
}

void Gef0030_::Get_U(int)
{
    auto* l = dynamic_cast<GefKv03_*>(GefKv03_Ptr);
    if (!l)
        return;
    const auto& ohne = l->gefkv03_KEohneSteuer;
    const auto& tarif = l->gefkv03_KEtarifSteuer;
    const auto& st = l->gefkv03_KESteuerAnteil;
    // Elements 5 and 6 are losses and reduce the income: 1000 less 200 and 100, plus 50 in
    // ohne[0], gives 750. Unlike the list's EinkuenfteKV, this sum also takes in tarif[0] and
    // tarif[2].
    gef30_EinkuenfteKV = l->v(0) - l->v(5) - l->v(6) + ohne[0] + ohne[8] + ohne[6] + tarif[0] + tarif[2];
    Steuerabzug = st[0] + st[1] + st[2] + st[3] + st[4] + st[5];
    Steueranrechnung = st[6] + st[7] + st[8];
    SteuerZIV = st[9];
    Familienstiftung = l->gefkv03_Familienstiftung[0] + l->gefkv03_Familienstiftung[1] + l->gefkv03_Familienstiftung[2];
}

bool Gef0030_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0030_*>(other);
    return o && o->gef30_EinkuenfteKV == gef30_EinkuenfteKV;
}

void Gef0030_::copy(DatenBase* target, DatenBase* source)
{
    if (!dynamic_cast<Gef0030_*>(target) || !dynamic_cast<Gef0030_*>(source) || target == source)
        return;
    CEinkunftBasis::copy(target, source);
    DatenBase::copy(target, source);
}

void Gef0030_::updateEinkuenfte()
{
    veroeffentlicheKapitalPosten(*this, dynamic_cast<GefKv03_*>(GefKv03_Ptr), true);
}

#include "gef0015.h"

#include "hoststub.h"
#include "varlist.h"

Gef0015_::Gef0015_(int a, int b, int c, int d) : Gef0015_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0015_"));
    init();
    Clear(0);
}

Gef0015_::~Gef0015_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0015_::initVars()
{
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    declare(QStringLiteral("Fw0001_Ptr"), DatenTyp(Fw0001_Ptr, QStringLiteral("Fw0001_")), 800);
    declare(QStringLiteral("gef15_einkuenfte_VVSW"), DatenTyp(gef15_einkuenfte_VVSW), 100, 0x80800000);
    declare(QStringLiteral("gef15_P10f"), DatenTyp(gef15_P10f), 101, 0x800000);
    return varCount();
}

int Gef0015_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0015_>& Gef0015_::mitglieder()
{
    using K = Gef0015_;
    using namespace gefmitglieder;
    // Clear sets the two amounts itself (the host's Clear does not run) and
    // leaves the link to the house. The link is copied as it stands.
    // IstGleich compares the two amounts only.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Fw0001_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef15_einkuenfte_VVSW, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef15_P10f, Alle, EuroType()),
    };
    return t;
}

void Gef0015_::Get_U(int)
{
    auto* haus = dynamic_cast<HausBase*>(Fw0001_Ptr);
    if (!haus)
        return;
    if (SelbstgenutztesHaus* zentrale = haus->HausZentrale()) {
        gef15_einkuenfte_VVSW = zentrale->Get_EK_fuer_VV(0) + zentrale->Get_EK_fuer_VV(1);
        gef15_P10f = zentrale->Get_Abzugsbetrag_Par10f();
    } else {
        gef15_einkuenfte_VVSW = EuroType();
        gef15_P10f = EuroType();
    }
}

bool Gef0015_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0015_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0015_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0015_*>(target);
    auto* s = dynamic_cast<Gef0015_*>(source);
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

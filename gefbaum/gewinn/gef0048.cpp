#include "gef0048.h"

#include "gefbeteiligtenwerte.h"
#include "gefunterform.h"
#include "varlist.h"

Gef0048_::Gef0048_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0048_"));
    init();
    Clear(0);
}

Gef0048_::~Gef0048_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0048_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Gef0029_Ptr"), DatenTyp(Gef0029_Ptr, QStringLiteral("Gef0029_")), 800);
    declare(QStringLiteral("gef48_Gewinn"), DatenTyp(gef48_Gewinn), 101, 0xa20000);
    declare(QStringLiteral("gef48_GewinnVeraeusserung"), DatenTyp(gef48_GewinnVeraeusserung), 102, 0xa20000);
    declare(QStringLiteral("gef48_Leistungsverguetung"), DatenTyp(gef48_Leistungsverguetung), 103, 0xa20000);
    declare(QStringLiteral("gef48_GrundNachversteuerung"), DatenTyp(gef48_GrundNachversteuerung), 105);
    declare(QStringLiteral("gef48_Entnahme"), DatenTyp(gef48_Entnahme));
    declare(QStringLiteral("gef48_BeguenstigungMitunternehmer"), DatenTyp(gef48_BeguenstigungMitunternehmer));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

int Gef0048_::Clear(int)
{
    gef48_Gewinn = gef48_GewinnVeraeusserung = gef48_Leistungsverguetung = gef48_Entnahme = EuroType();
    gef48_GrundNachversteuerung = gef48_BeguenstigungMitunternehmer = 0;
    vari = 0;
    return 0;
}

void Gef0048_::Set_U() { gefSetzeVariante(Gef0029_Ptr, vari * 10 + 1); }

void Gef0048_::Get_U(int)
{
    gef48_BeguenstigungMitunternehmer = 0;
    if (auto* t = dynamic_cast<GefBeteiligtenwerte*>(Gef0029_Ptr))
        if (!t->gefuellt.isZero())
            gef48_BeguenstigungMitunternehmer = 1;
}

bool Gef0048_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0048_*>(other);
    return o && gef48_Gewinn == o->gef48_Gewinn && gef48_GewinnVeraeusserung == o->gef48_GewinnVeraeusserung &&
           gef48_Leistungsverguetung == o->gef48_Leistungsverguetung && gef48_Entnahme == o->gef48_Entnahme &&
           gef48_GrundNachversteuerung == o->gef48_GrundNachversteuerung &&
           gef48_BeguenstigungMitunternehmer == o->gef48_BeguenstigungMitunternehmer;
}

void Gef0048_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0048_*>(target);
    auto* s = dynamic_cast<Gef0048_*>(source);
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    t->Gef0029_Ptr = s->Gef0029_Ptr;
    t->gef48_Gewinn = s->gef48_Gewinn;
    t->gef48_GewinnVeraeusserung = s->gef48_GewinnVeraeusserung;
    t->gef48_Leistungsverguetung = s->gef48_Leistungsverguetung;
    t->gef48_GrundNachversteuerung = s->gef48_GrundNachversteuerung;
    t->gef48_Entnahme = s->gef48_Entnahme;
    t->gef48_BeguenstigungMitunternehmer = s->gef48_BeguenstigungMitunternehmer;
    t->vari = s->vari;
}

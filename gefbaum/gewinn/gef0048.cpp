/*
 * Holds the entered amounts for retained profits and links them to the per-partner table behind
 * Gef0029_Ptr. Control passes down through Set_U, which gives the table its Variante from vari,
 * and back up through Get_U, which reduces the table to a flag of 0 or 1. The amounts themselves
 * are not calculated here. Clear, IstGleich and copy follow the roles in mitglieder(), so a new
 * member needs an entry there and one in initVars.
 */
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
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<Gef0048_>& Gef0048_::mitglieder()
{
    using K = Gef0048_;
    using namespace gefmitglieder;
    // Clear sets every value itself (the host's Clear does not run) and
    // leaves the link to the table. IstGleich leaves out the link and the
    // Variante.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0029_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef48_Gewinn, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef48_GewinnVeraeusserung, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef48_Leistungsverguetung, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef48_GrundNachversteuerung, Alle, 0),
        GEF_MITGLIED_LEER(gef48_Entnahme, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef48_BeguenstigungMitunternehmer, Alle, 0),
        GEF_MITGLIED_LEER(vari, Kopiert, 0),
    };
    return t;
}

// A vari of 3 gives Variante 31. Clear puts vari back to 0, which would give 1, so vari has to be
// set again before this runs.
void Gef0048_::Set_U() { gefSetzeVariante(Gef0029_Ptr, vari * 10 + 1); }

void Gef0048_::Get_U(int)
{
    // The flag is reset first, so that a missing table, or an object of another class, leaves 0
    // and not the result of an earlier call. A negative total counts as filled too.
    gef48_BeguenstigungMitunternehmer = 0;
    if (auto* t = dynamic_cast<GefBeteiligtenwerte*>(Gef0029_Ptr))
        if (!t->gefuellt.isZero())
            gef48_BeguenstigungMitunternehmer = 1;
}

bool Gef0048_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0048_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0048_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0048_*>(target);
    auto* s = dynamic_cast<Gef0048_*>(source);
    // A copy onto itself ends here, but beforeCopy has already run by then.
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

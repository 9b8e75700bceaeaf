/*
 * Collects the partnership's rental income from its child objects and adds it up. `Get_U` pulls
 * the amounts out of the children into this object's own fields, and `Rechnung` forms the total
 * from those fields without looking at the children, so a fresh total needs `Get_U` first and
 * `Rechnung` after it. Emptying, comparing and copying all run over one member table, while
 * `initVars` declares the same members by name. The § 10f amount takes neither path: it is read
 * straight from the owner-occupied home when asked for.
 */
#include "gef0020.h"

#include "gef0015.h"

#include "archive.h"
#include "arraydlist.h"
#include "hoststub.h"
#include "varlist.h"
#include "varread.h"

namespace {
/// The three income amounts of the participations' object.
const char* const kAnteile[3] = {"kv55_Einkuenfte[0]", "kv55_Einkuenfte[1]", "kv55_Einkuenfte[2]"};
} // namespace

Gef0020_::Gef0020_(int a, int b, int c, int d) : Gef0020_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0020_"));
    init();
    // A virtual call inside a constructor resolves to this class, so this `Clear` runs even when a
    // derived object is being built.
    Clear(0);
}

Gef0020_::~Gef0020_()
{
    // While a dialog is attached, neither the children nor the object are torn down here.
    // Otherwise the children go first.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0020_::initVars()
{
    // A repeated call stops here, so that no variable is declared twice.
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    declare(QStringLiteral("Vv0001_Ptr"), DatenTyp(Vv0001_Ptr, QStringLiteral("Vv0001_")), 800);
    declare(QStringLiteral("Gef0015_Ptr"), DatenTyp(Gef0015_Ptr, QStringLiteral("Gef0015_")), 801);
    declare(QStringLiteral("Kv0055_Ptr"), DatenTyp(Kv0055_Ptr, QStringLiteral("Kv0055_")), 802);
    declare(QStringLiteral("Vv0070_Ptr"), DatenTyp(Vv0070_Ptr, QStringLiteral("Vv0070_")), 803);
    const quint32 teil = 0x80800000;
    declare(QStringLiteral("gef20_einkuenfte_bebaut"), DatenTyp(gef20_einkuenfte_bebaut), 100, teil);
    declare(QStringLiteral("gef20_einkuenfte_selbst"), DatenTyp(gef20_einkuenfte_selbst), 101, teil);
    declare(QStringLiteral("gef20_einkuenfte_anteil"), DatenTyp(gef20_einkuenfte_anteil), 102, teil);
    declare(QStringLiteral("gef20_einkuenfte_unbebaut"), DatenTyp(gef20_einkuenfte_unbebaut), 103, teil);
    declare(QStringLiteral("gef20_einkuenfte_untervermietung"), DatenTyp(gef20_einkuenfte_untervermietung), 104,
            teil);
    declare(QStringLiteral("gef20_Insgesamt"), DatenTyp(gef20_Insgesamt), 105, 0x80820000);
    declare(QStringLiteral("gef20_einkuenfte_p34"), DatenTyp(gef20_einkuenfte_p34), 106, teil);
    return varCount();
}

// The mode is ignored: every call empties the same members.
int Gef0020_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// The table is built on the first call and shared by all objects. A new amount has to be entered
// here as well as in `initVars`; otherwise `Clear`, `IstGleich` and `copy` pass over it.
const gefmitglieder::Tabelle<Gef0020_>& Gef0020_::mitglieder()
{
    using K = Gef0020_;
    using namespace gefmitglieder;
    // Clear sets the amounts itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich
    // compares the amounts only.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Vv0001_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Gef0015_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Kv0055_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Vv0070_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef20_einkuenfte_bebaut, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_einkuenfte_selbst, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_einkuenfte_anteil, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_einkuenfte_unbebaut, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_einkuenfte_untervermietung, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_Insgesamt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef20_einkuenfte_p34, Alle, EuroType()),
    };
    return t;
}

// A null link and a child of another class both fail the cast and are skipped alike. The total is
// not touched here, and neither is the § 34 amount, which has no child as its source.
void Gef0020_::Get_U(int)
{
    if (auto* bebaut = dynamic_cast<Vv0001_*>(Vv0001_Ptr))
        gef20_einkuenfte_bebaut = bebaut->einkuenfteBebaut();
    if (auto* selbst = dynamic_cast<Gef0015_*>(Gef0015_Ptr))
        gef20_einkuenfte_selbst = selbst->gef15_einkuenfte_VVSW;
    // This child is read by variable name, not through its type. Summing in a local makes a
    // repeated call replace the amount: 100, -40 and 0 give 60 each time, not 120 on the second
    // call.
    if (Kv0055_Ptr) {
        EuroType summe;
        for (const char* name : kAnteile)
            summe += getVarEuro(Kv0055_Ptr, QLatin1String(name));
        gef20_einkuenfte_anteil = summe;
    }
    if (Vv0070_Ptr) {
        gef20_einkuenfte_unbebaut = getVarEuro(Vv0070_Ptr, QStringLiteral("vv70_EinkuenfteUnbebaut"));
        gef20_einkuenfte_untervermietung = getVarEuro(Vv0070_Ptr, QStringLiteral("vv70_EinkuenfteUntervermietung"));
    }
}

// With parts of 1,000, 0, 60, -200 and 0 the total is 860; a § 34 amount of 500 beside them leaves
// it at 860.
int Gef0020_::Rechnung(int)
{
    gef20_Insgesamt = gef20_einkuenfte_bebaut + gef20_einkuenfte_selbst + gef20_einkuenfte_anteil +
                      gef20_einkuenfte_unbebaut + gef20_einkuenfte_untervermietung;
    return 0;
}

bool Gef0020_::IstGleich(DatenBase* other)
{
    // Null or an object of another class gives null here and so counts as unequal.
    auto* o = dynamic_cast<Gef0020_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0020_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0020_*>(target);
    auto* s = dynamic_cast<Gef0020_*>(source);
    if (!t || !s || t == s)
        return;
    // Assigns the base part alone; this class's own members follow through the table.
    t->CEinkunftBasis::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0020_::ioUpdate(unsigned long, RS_Archive& ar, DatenBase*)
{
    const int vorjahr = ar.GetDatenVorjahr();
    auto* bebaut = dynamic_cast<Vv0001_*>(Vv0001_Ptr);
    if ((vorjahr != 1 && vorjahr != 2) || !bebaut)
        return;
    // With entries A, B and C, where A and B are from the previous year, A goes, B moves to index
    // 0 and goes too, then C is kept and the index advances. Empty slots are stepped over.
    if (ArrayDlist_U* objekte = bebaut->Vv0001a_Arr) {
        // The entry that moves into a removed entry's place is looked at
        // next.
        int i = 0;
        while (i < objekte->Dim()) {
            DatenBase* e = objekte->Get(i);
            if (e && Vv0001_::ausVorjahr(e))
                objekte->Del(e, 4);
            else
                ++i;
        }
        if (objekte->count() > 0)
            return;
    }
    // Reached when no entry is left or there is no list at all. `bebaut` must not be used after
    // this call.
    KillAppendingDialog(&Vv0001_Ptr);
}

EuroType Gef0020_::abzugP10f() const
{
    auto* selbst = dynamic_cast<Gef0015_*>(Gef0015_Ptr);
    return selbst ? selbst->gef15_P10f : EuroType();
}

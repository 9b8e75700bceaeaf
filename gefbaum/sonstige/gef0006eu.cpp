/*
 * Holds eleven amounts, eight of which Get_U reads from four linked donation forms: a total and a
 * transmitted part for each. The two EU parts and the total of revenues and wages are not fetched
 * and keep what was entered. A kind is an index from 0 to 3 that Sa0016_Ptr, gesamt and
 * uebermittelt share, so their orders must agree. Clear, IstGleich and copy all work through the
 * one member table from mitglieder.
 */
#include "gef0006eu.h"

#include "varlist.h"
#include "varread.h"

namespace {
/// What the host's donation form of a kind hands over: two amounts that
/// make the kind's total, and its transmitted part.
const char* const kGesamt1 = "sa16_Betrag";
// The second addend of a kind's total: 300 in the first variable and 50 here make 350.
const char* const kGesamt2 = "sa16_BetragWeitere";
// Taken over as it stands; it is not deducted from the total.
const char* const kUebermittelt = "sa16_Uebermittelt";
} // namespace

Gef0006EU_U::Gef0006EU_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d)
{
    // Runs before the body of Gef0006EU_'s constructor, so init already finds null links.
    for (DatenBase*& p : Sa0016_Ptr)
        p = nullptr;
}

Gef0006EU_::Gef0006EU_(int a, int b, int c, int d) : Gef0006EU_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0006EU_"));
    init();
    Clear(0);
}

Gef0006EU_::~Gef0006EU_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0006EU_::initVars()
{
    // The declarations are made once; later calls only report their count.
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    // Slot 0 is declared with 800 and instance 0, slot 3 with 803 and instance 3. The 0 of the
    // first slot is why bietetKindAn has to name the links itself.
    for (unsigned i = 0; i < 4; ++i)
        declare(QStringLiteral("Sa0016_Ptr[%1]").arg(i), DatenTyp(Sa0016_Ptr[i], QStringLiteral("Sa0016_")),
                quint16(800 + i), 0, 0, quint16(i));
    // Shared by ten of the amounts; gef6EU_SummegesUE below has its own format. The field numbers
    // do not follow the order of the lines, so none can be worked out from its position.
    const quint32 f = 0x720000;
    declare(QStringLiteral("gef6EU_FoerderungSteuerZweck"), DatenTyp(gef6EU_FoerderungSteuerZweck), 100, f);
    declare(QStringLiteral("gef6EU_FoerderungSteuerZweckUebermittelt"),
            DatenTyp(gef6EU_FoerderungSteuerZweckUebermittelt), 110, f);
    declare(QStringLiteral("gef6EU_FoerderungSteuerZweckDavonEUAusland"),
            DatenTyp(gef6EU_FoerderungSteuerZweckDavonEUAusland), 106, f, 0x3300003F62LL);
    declare(QStringLiteral("gef6EU_politParteien"), DatenTyp(gef6EU_politParteien), 103, f);
    declare(QStringLiteral("gef6EU_politParteienUebermittelt"), DatenTyp(gef6EU_politParteienUebermittelt), 111, f);
    declare(QStringLiteral("gef6EU_unabhWaehlervereine"), DatenTyp(gef6EU_unabhWaehlervereine), 104, f);
    declare(QStringLiteral("gef6EU_unabhWaehlervereineUebermittelt"),
            DatenTyp(gef6EU_unabhWaehlervereineUebermittelt), 112, f);
    declare(QStringLiteral("gef6EU_Vermoegensstock"), DatenTyp(gef6EU_Vermoegensstock), 108, f);
    declare(QStringLiteral("gef6EU_VermoegensstockUebermittelt"), DatenTyp(gef6EU_VermoegensstockUebermittelt), 113,
            f);
    declare(QStringLiteral("gef6EU_VermoegensstockDavonEUAusland"), DatenTyp(gef6EU_VermoegensstockDavonEUAusland),
            109, f, 0x3300003F62LL);
    declare(QStringLiteral("gef6EU_SummegesUE"), DatenTyp(gef6EU_SummegesUE), 105, 0x800000);
    return varCount();
}

// Not the order of the members in the class: index 1 is the EU part of the first kind, 6 the
// revenues and wages, and 7 to 10 the four transmitted parts. An index outside 0 to 10 gives null,
// which the caller has to test.
EuroType* Gef0006EU_::betraegeInSeitenfolge(int i)
{
    EuroType* const werte[ANZAHL] = {
        &gef6EU_FoerderungSteuerZweck,       &gef6EU_FoerderungSteuerZweckDavonEUAusland,
        &gef6EU_politParteien,               &gef6EU_unabhWaehlervereine,
        &gef6EU_Vermoegensstock,             &gef6EU_VermoegensstockDavonEUAusland,
        &gef6EU_SummegesUE,                  &gef6EU_FoerderungSteuerZweckUebermittelt,
        &gef6EU_politParteienUebermittelt,   &gef6EU_unabhWaehlervereineUebermittelt,
        &gef6EU_VermoegensstockUebermittelt,
    };
    return i >= 0 && i < ANZAHL ? werte[i] : nullptr;
}

// The index is not checked, so kind must be 0 to 3. The pointer leads to the member itself, and
// writing through it changes the form.
EuroType* Gef0006EU_::gesamt(int kind)
{
    EuroType* const werte[4] = {&gef6EU_FoerderungSteuerZweck, &gef6EU_politParteien, &gef6EU_unabhWaehlervereine,
                                &gef6EU_Vermoegensstock};
    return werte[kind];
}

// Same order of kinds and same range as gesamt; Get_U uses both with one index.
EuroType* Gef0006EU_::uebermittelt(int kind)
{
    EuroType* const werte[4] = {&gef6EU_FoerderungSteuerZweckUebermittelt, &gef6EU_politParteienUebermittelt,
                                &gef6EU_unabhWaehlervereineUebermittelt, &gef6EU_VermoegensstockUebermittelt};
    return werte[kind];
}

// Built once at the first call and shared by all objects. A new member needs an entry here, or
// Clear, IstGleich and copy will all pass it over.
const gefmitglieder::Tabelle<Gef0006EU_>& Gef0006EU_::mitglieder()
{
    using K = Gef0006EU_;
    using namespace gefmitglieder;
    // Clear keeps the links to the donation forms and sets the amounts to 0
    // itself (the host's Clear does not run); the links are not compared.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Sa0016_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef6EU_FoerderungSteuerZweck, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_FoerderungSteuerZweckUebermittelt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_FoerderungSteuerZweckDavonEUAusland, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_politParteien, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_politParteienUebermittelt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_unabhWaehlervereine, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_unabhWaehlervereineUebermittelt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_Vermoegensstock, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_VermoegensstockUebermittelt, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_VermoegensstockDavonEUAusland, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef6EU_SummegesUE, Alle, EuroType()),
    };
    return t;
}

int Gef0006EU_::Clear(int)
{
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

void Gef0006EU_::Get_U(int)
{
    // Both amounts of each kind are written on every run, so a value typed into them does not
    // last. A missing form sets them to 0 instead of leaving the old value.
    for (unsigned i = 0; i < 4; ++i) {
        DatenBase* s = Sa0016_Ptr[i];
        *gesamt(int(i)) = s ? getVarEuro(s, QLatin1String(kGesamt1)) + getVarEuro(s, QLatin1String(kGesamt2))
                            : EuroType();
        *uebermittelt(int(i)) = s ? getVarEuro(s, QLatin1String(kUebermittelt)) : EuroType();
    }
}

bool Gef0006EU_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0006EU_*>(other);
    // The null test comes first, so an object of another class gives false and is never
    // dereferenced.
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0006EU_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0006EU_*>(target);
    auto* s = dynamic_cast<Gef0006EU_*>(source);
    // Beyond wrong types, this also stops a form from being copied onto itself.
    if (!t || !s || t == s)
        return;
    // The base part is assigned first, then the members by the table; the links are copied as
    // pointers.
    t->CEinkunftBasis::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

// Says yes to Sa0016_Ptr[0] up to Sa0016_Ptr[3] by exact text; a name such as Sa0016_Ptr[4] goes
// on to the base class.
bool Gef0006EU_::bietetKindAn(const QString& link) const
{
    // The first kind's link carries instance 0 beside the numbered others,
    // as a spare slot of a numbered link array would; it is none.
    for (unsigned i = 0; i < 4; ++i)
        if (link == QStringLiteral("Sa0016_Ptr[%1]").arg(i))
            return true;
    return Gef0006EU_U::bietetKindAn(link);
}

void Gef0006EU_::updateEinkuenfte()
{
    // Clears out items that may still be listed from before.
    leereEinkuenfte();
}

void Gef0006EU_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    // Newer data keeps its stored totals.
    if (!IstDatenVersionAelter(57594))
        return;
    // Only the totals are zeroed, and Get_U fills them again from the linked forms. The
    // transmitted parts, the EU parts and the revenues and wages keep their loaded values.
    for (int i = 0; i < 4; ++i)
        *gesamt(i) = EuroType();
}

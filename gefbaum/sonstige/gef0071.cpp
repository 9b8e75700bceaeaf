/*
 * Takes one result each from two linked forms, for private sales and for other services, and
 * publishes those that are not zero as income items with a closing line. Get_U has to run before
 * updateEinkuenfte, which reads only the two stored amounts and never the linked forms. Clear,
 * IstGleich and copy share the member table from mitglieder.
 */
#include "gef0071.h"

#include "einkunftscodes.h"
#include "varlist.h"
#include "varread.h"

namespace {
/// The result amounts the host's forms hand over: the first of the private
/// sales form's two, and the other-services form's one.
const char* const kPrivateVeraeusserung = "spe0_Ergebnis[0]";
// Must match the variable name in the linked form letter for letter, as getVarEuro finds the value
// by this text.
const char* const kSonstigeLeistungen = "le1_Ergebnis";
} // namespace

Gef0071_::Gef0071_(int a, int b, int c, int d) : Gef0071_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0071_"));
    init();
    Clear(0);
}

Gef0071_::~Gef0071_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0071_::initVars()
{
    // Guards against declaring the names a second time.
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    declare(QStringLiteral("Spe0000_Ptr"), DatenTyp(Spe0000_Ptr, QStringLiteral("Spe0000_")), 800);
    declare(QStringLiteral("Le0001_Ptr"), DatenTyp(Le0001_Ptr, QStringLiteral("Le0001_")), 801);
    declare(QStringLiteral("gef71_privateVeraeusserungsgewinne"), DatenTyp(gef71_privateVeraeusserungsgewinne), 100,
            0x80720000);
    declare(QStringLiteral("gef71_SonstigeLeistungen"), DatenTyp(gef71_SonstigeLeistungen), 102, 0x80720000);
    return varCount();
}

int Gef0071_::Clear(int)
{
    // Empties by the member table, in which the two links are marked to stay.
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

// Built once and used by all objects; a member without an entry is neither cleared, compared nor
// copied.
const gefmitglieder::Tabelle<Gef0071_>& Gef0071_::mitglieder()
{
    using K = Gef0071_;
    using namespace gefmitglieder;
    // Clear sets the two amounts itself (the host's Clear does not run) and
    // leaves the links. The links are copied as they stand. IstGleich
    // compares the two amounts only.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Spe0000_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(Le0001_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef71_privateVeraeusserungsgewinne, Alle, EuroType()),
        GEF_MITGLIED_LEER(gef71_SonstigeLeistungen, Alle, EuroType()),
    };
    return t;
}

void Gef0071_::Get_U(int)
{
    // Zeroed before the links are tested, so a form that has been removed leaves 0 and not its
    // last result.
    gef71_privateVeraeusserungsgewinne = EuroType();
    gef71_SonstigeLeistungen = EuroType();
    if (Spe0000_Ptr)
        gef71_privateVeraeusserungsgewinne = getVarEuro(Spe0000_Ptr, QLatin1String(kPrivateVeraeusserung));
    if (Le0001_Ptr)
        gef71_SonstigeLeistungen = getVarEuro(Le0001_Ptr, QLatin1String(kSonstigeLeistungen));
}

bool Gef0071_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0071_*>(other);
    // An object of another class, or null, is unequal.
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void Gef0071_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0071_*>(target);
    auto* s = dynamic_cast<Gef0071_*>(source);
    // Nothing is assigned for null, a foreign class or the same object.
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void Gef0071_::updateEinkuenfte()
{
    leereEinkuenfte();
    bool posten = false;
    // Each amount is tested by itself, not their sum: 500 and -500 cancel out but still give two
    // items and the closing line. Losses are therefore listed too.
    if (!gef71_privateVeraeusserungsgewinne.isZero()) {
        addEinkunft(Einkunftscode::Sonstige_PrivateVeraeusserung, gef71_privateVeraeusserungsgewinne,
                    QStringLiteral("Einkünfte aus privaten Veräußerungsgeschäften"), 0);
        posten = true;
    }
    if (!gef71_SonstigeLeistungen.isZero()) {
        addEinkunft(Einkunftscode::Sonstige_Leistungen, gef71_SonstigeLeistungen, QStringLiteral("Sonstige Leistungen"),
                    0);
        posten = true;
    }
    // Comes last and only after at least one item; its amount is empty and its flag keeps it out
    // of the sum.
    if (posten)
        addEinkunft(Einkunftscode::Sonstige_Summe, EuroType(), QStringLiteral("Sonstige Einkünfte"),
                    EinkunftNichtInSumme);
}

/*
 * Holds a distribution key with its fraction and capital totals, and reads the matching values
 * from a partner. Clear selects key 100, whose equal shares come from the number of partners, and
 * Rechnung brings the values into line with the current key. One member table drives clearing,
 * comparing and copying.
 */
#include "gef0008.h"

#include "arraydlist.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefbeteiligte.h"

Gef0008_::Gef0008_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0008_"));
    init();
    Clear(0);
}

Gef0008_::~Gef0008_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

Gef_* Gef0008_::wurzel() const { return gefWurzelVon(this); }

int Gef0008_::anzahlBeteiligte() const
{
    // A missing partner array counts as no partners.
    ArrayDlist_U* arr = gefPartnerArrayVon(this);
    return arr ? arr->Dim() : 0;
}

Gef0008Beteiligtenwerte Gef0008_::werteVon(Gef0004a_& b) const
{
    // The values are matched by position, so both lists must keep the same order.
    if (GetVariante() == 1)
        return {b.gef4a_Zaehler_SN,    b.gef4a_Nenner_SN,     b.gef4a_Anteil_SN,
                b.gef4a_Gezeichnet_SN, b.gef4a_Eingezahlt_SN, b.gef4a_Aufteilungsart_SN};
    return {b.gef4a_Zaehler,    b.gef4a_Nenner,     b.gef4a_Anteil,
            b.gef4a_Gezeichnet, b.gef4a_Eingezahlt, b.gef4a_Aufteilungsart};
}

void Gef0008_::setzeGleicheAnteile()
{
    const int n = anzahlBeteiligte();
    gef8_Zaehler = 1;
    // Four partners give 1/4. With no partners the result is 1/1, so the denominator is never zero
    // here.
    gef8_Nenner = n < 1 ? 1u : unsigned(n);
}

int Gef0008_::Clear(int mode)
{
    const int ergebnis = DatenBase::Clear(mode);
    gefmitglieder::leere(mitglieder(), *this);
    setzeGleicheAnteile();
    return ergebnis;
}

const gefmitglieder::Tabelle<Gef0008_>& Gef0008_::mitglieder()
{
    using K = Gef0008_;
    using namespace gefmitglieder;
    // Only the kind of distribution is compared. The equal shares (numerator
    // and denominator) are set by Clear from the number of partners, after
    // the host's Clear.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef8_Aufteilungsart, Alle, 100),
        GEF_MITGLIED_LEER(gef8_InsgesamtGezeichnet, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef8_InsgesamtEingezahlt, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef8_BetZaehler, Kopiert, 0),
        GEF_MITGLIED_LEER(gef8_BetNenner, Kopiert, 0),
        GEF_MITGLIED_LEER(gef8_BetAnteil, Kopiert, 0.0),
        GEF_MITGLIED_LEER(gef8_BetKapital, Kopiert, EuroType()),
        GEF_MITGLIED_LEER(gef8_lastAufteilungsart, Kopiert, 100),
        GEF_MITGLIED_LEER(gef8_maxBeteiligte, Kopiert, 0),
        GEF_MITGLIED(gef8_Zaehler, Kopiert),
        GEF_MITGLIED(gef8_Nenner, Kopiert),
    };
    return t;
}

int Gef0008_::Rechnung(int)
{
    switch (gef8_Aufteilungsart) {
    case 100:
        // Set again because the number of partners can change after Clear: a third partner turns
        // 1/2 into 1/3.
        setzeGleicheAnteile();
        break;
    case 103:
        // Only the subscribed capital counts under this key.
        gef8_InsgesamtEingezahlt = EuroType();
        break;
    case 104:
        // Only the paid-in capital counts under this key.
        gef8_InsgesamtGezeichnet = EuroType();
        break;
    // Other keys leave the fraction and both capital totals as they are.
    default:
        break;
    }
    return 0;
}

bool Gef0008_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0008_*>(other);
    // A null or differently typed object counts as unequal.
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

Gef0008_& Gef0008_::operator=(const Gef0008_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void Gef0008_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0008_*>(target);
    auto* s = dynamic_cast<Gef0008_*>(source);
    // Nothing is assigned unless both objects are of this type.
    if (t && s)
        *t = *s;
}

void Gef0008_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    // The last key is set to the current one, whatever value it held before.
    gef8_lastAufteilungsart = gef8_Aufteilungsart;
    clearFlag(STATUS_NACH_LADEN);
}

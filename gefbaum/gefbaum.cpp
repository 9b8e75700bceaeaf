#include "gefbaum.h"

#include "global.h"
#include "steuer.h"

Gef_* Steuer::Gef() { return dynamic_cast<Gef_*>(m_gef); }

Gef_::Gef_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef_"));
    init();
    Clear(0);
}

Gef_::~Gef_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
    freeCaches();
}

void Gef_::freeCaches()
{
    delete Einkuenfteliste;
    Einkuenfteliste = nullptr;
    delete Einkunftsformenliste;
    Einkunftsformenliste = nullptr;
}

void Gef_::newCaches()
{
    freeCaches();
    Einkuenfteliste = new QVector<Einkunft*>;
    Einkunftsformenliste = new QList<CEinkunftBasis*>;
}

void Gef_::init()
{
    Gef0001_Ptr = Gef0002_Ptr = Gef0004_Ptr = Gef0005_Ptr = Gef0006_Ptr = Gef0006EU_Ptr = nullptr;
    Gef0008_Ptr = Gef0009b_Ptr = GefKv03_Ptr = nullptr;
    Gef0040_Ptr[0] = Gef0040_Ptr[1] = Gef0040_Ptr[2] = nullptr;
    Gef0060_Ptr = Gef0080_Ptr = Gef0090_Ptr = Gef0019_Ptr = Gef0071_Ptr = nullptr;
    Ad0031_Ptr = Ad0040_Ptr = GefSa04_Ptr = nullptr;
    isEKDialog = 0;
    isEHZDialog = 0;
    UpdateEinkuenfte = 1;
    UpdateEinkuenfteListe = 1;
    VerteilungsArt = false;
    GesellschaftsTyp = GetGlobal()->WelcherFreibetrag() == 3 ? 2 : 1;
    ZeitanteilBerechnungsArt = 1;
    newCaches();
    Zeilenreferenzliste.clear();
    SetIsNotDialog();
}

int Gef_::Clear(int)
{
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    istAbweichendeAufteilung = 0;
    GewinnermittlungsZeitraum = rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), DateHelper::fromDMYtoDate(31, 12, jahr));
    EndeGewinnermittlungszeitraumLF = zDate();
    hatP15a = hatP15b = hatP15Abs4 = false;
    anzBetOld = 0;
    AnteilsNeuberechnung = 0;
    istSonderfall_LundF = 0;
    gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = true;
    return 0;
}

void Gef_::Kill() { freeCaches(); }

int Gef_::UpdateAllBackground()
{
    setFlag(0x40000000, 0);
    return 0;
}

bool Gef_::IstGleich(DatenBase* other)
{
    Gef_* o = dynamic_cast<Gef_*>(other);
    if (!o)
        return false;
    return Gef0001_Ptr == o->Gef0001_Ptr && Ad0031_Ptr == o->Ad0031_Ptr && Ad0040_Ptr == o->Ad0040_Ptr &&
           Gef0002_Ptr == o->Gef0002_Ptr && Gef0004_Ptr == o->Gef0004_Ptr && Gef0005_Ptr == o->Gef0005_Ptr &&
           Gef0006_Ptr == o->Gef0006_Ptr && Gef0006EU_Ptr == o->Gef0006EU_Ptr && Gef0008_Ptr == o->Gef0008_Ptr &&
           Gef0009b_Ptr == o->Gef0009b_Ptr && GefKv03_Ptr == o->GefKv03_Ptr &&
           Gef0040_Ptr[0] == o->Gef0040_Ptr[0] && Gef0040_Ptr[1] == o->Gef0040_Ptr[1] &&
           Gef0040_Ptr[2] == o->Gef0040_Ptr[2] && Gef0060_Ptr == o->Gef0060_Ptr && Gef0080_Ptr == o->Gef0080_Ptr &&
           Gef0090_Ptr == o->Gef0090_Ptr && Gef0019_Ptr == o->Gef0019_Ptr && Gef0071_Ptr == o->Gef0071_Ptr &&
           GefSa04_Ptr == o->GefSa04_Ptr;
}

Gef_& Gef_::operator=(const Gef_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    isEKDialog = o.isEKDialog;
    isEHZDialog = o.isEHZDialog;
    UpdateEinkuenfte = o.UpdateEinkuenfte;
    UpdateEinkuenfteListe = o.UpdateEinkuenfteListe;
    GesellschaftsTyp = o.GesellschaftsTyp;
    istAbweichendeAufteilung = o.istAbweichendeAufteilung;
    GewinnermittlungsZeitraum = o.GewinnermittlungsZeitraum;
    EndeGewinnermittlungszeitraumLF = o.EndeGewinnermittlungszeitraumLF;
    ZeitanteilBerechnungsArt = o.ZeitanteilBerechnungsArt;
    VerteilungsArt = o.VerteilungsArt;
    hatP15a = o.hatP15a;
    hatP15b = o.hatP15b;
    hatP15Abs4 = o.hatP15Abs4;
    anzBetOld = o.anzBetOld;
    AnteilsNeuberechnung = o.AnteilsNeuberechnung;
    istSonderfall_LundF = o.istSonderfall_LundF;
    gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = o.gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet;
    Zeilenreferenzliste = o.Zeilenreferenzliste;
    Gef0001_Ptr = o.Gef0001_Ptr;
    Gef0002_Ptr = o.Gef0002_Ptr;
    Gef0004_Ptr = o.Gef0004_Ptr;
    Gef0005_Ptr = o.Gef0005_Ptr;
    Gef0006_Ptr = o.Gef0006_Ptr;
    Gef0006EU_Ptr = o.Gef0006EU_Ptr;
    Gef0008_Ptr = o.Gef0008_Ptr;
    Gef0009b_Ptr = o.Gef0009b_Ptr;
    GefKv03_Ptr = o.GefKv03_Ptr;
    for (int i = 0; i < 3; ++i)
        Gef0040_Ptr[i] = o.Gef0040_Ptr[i];
    Gef0060_Ptr = o.Gef0060_Ptr;
    Gef0080_Ptr = o.Gef0080_Ptr;
    Gef0090_Ptr = o.Gef0090_Ptr;
    Gef0019_Ptr = o.Gef0019_Ptr;
    Gef0071_Ptr = o.Gef0071_Ptr;
    Ad0031_Ptr = o.Ad0031_Ptr;
    Ad0040_Ptr = o.Ad0040_Ptr;
    GefSa04_Ptr = o.GefSa04_Ptr;
    // Each root keeps caches of its own: the copy starts with empty ones,
    // marked stale.
    newCaches();
    UpdateEinkuenfte = 1;
    UpdateEinkuenfteListe = 1;
    return *this;
}

void Gef_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    Gef_* t = dynamic_cast<Gef_*>(target);
    Gef_* s = dynamic_cast<Gef_*>(source);
    if (t && s)
        *t = *s;
}

void Gef_::UpdateAll(int)
{
    if (!GetGlobal()->isModiActive(8))
        return;
    Set_U();
    DatenBase* order[] = {Gef0001_Ptr, Ad0031_Ptr, Ad0040_Ptr, Gef0002_Ptr, Gef0004_Ptr, Gef0005_Ptr,
                          Gef0006_Ptr, Gef0006EU_Ptr, GefSa04_Ptr, Gef0019_Ptr, Gef0071_Ptr, Gef0008_Ptr,
                          GefKv03_Ptr, Gef0040_Ptr[0], Gef0040_Ptr[1], Gef0040_Ptr[2], Gef0060_Ptr, Gef0080_Ptr};
    for (DatenBase* c : order)
        if (c)
            c->UpdateAll(0);
    if (Gef0090_Ptr)
        Gef0090_Ptr->UpdateAll(0);
    Set_U();
}

/*
 * Implements the root node of a tree of tables, which holds links to its child nodes, settings
 * derived from the general data, and two caches listing the income forms and their income items.
 * UpdateAll drives a full pass: Get_U derives the settings, the children update in a fixed order,
 * the forms rebuild their items, and Get_U runs again at the end. The caches are lazy: a flag of 1
 * means stale, and the getter rebuilds on the next request. The root owns the two containers but
 * not the forms and items they point to.
 */
#include "gefbaum.h"

#include "gef0001.h"
#include "gef0060.h"
#include "gef0090.h"
#include "gef0004.h"
#include "geftabelle.h"

#include "einkbase.h"
#include "global.h"
#include "steuer.h"

// Yields null when m_gef is null or holds another type, so callers have to test the result.
Gef_* Steuer::Gef() { return dynamic_cast<Gef_*>(m_gef); }

// init() clears the links and sets up the caches before Clear() fills in the values that depend on
// the tax year. The four int arguments are not used.
Gef_::Gef_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef_"));
    init();
    // The object paths belong to each root, beside its class's variables.
    if (!GetGlobal()->isQELVersion())
        addObjektPfad(11264, QStringLiteral("Kv_[M]\\Kv10u11_"));
    Clear(0);
}

Gef_::~Gef_()
{
    // With a dialog set, the children are left alive: operator= copies the child links as plain
    // pointers, so a copied root points at the same children as its source.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
    freeCaches();
}

// Deletes only the containers, not the forms and items listed in them. Setting the pointers to
// null makes a second call harmless, as happens when the destructor runs Kill() first, and tells
// the getters to rebuild.
void Gef_::freeCaches()
{
    delete Einkuenfteliste;
    Einkuenfteliste = nullptr;
    delete Einkunftsformenliste;
    Einkunftsformenliste = nullptr;
}

// Frees before it allocates, so both pointers must be null or valid on entry.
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
    // Both caches start empty and stale, so the first getter call fills them.
    UpdateEinkuenfte = 1;
    UpdateEinkuenfteListe = 1;
    VerteilungsArt = false;
    // Type 2 applies only when WelcherFreibetrag() returns 3; any other result gives type 1.
    GesellschaftsTyp = GetGlobal()->WelcherFreibetrag() == 3 ? 2 : 1;
    ZeitanteilBerechnungsArt = 1;
    newCaches();
    Zeilenreferenzliste.clear();
    SetIsNotDialog();
}

// Resets the values of the case but leaves the child links and the caches alone. For tax year 2023
// the period becomes 1 January to 31 December 2023.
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

// The root stays usable afterwards, because the getters also test for a null container and rebuild
// even if the stale flag is 0.
void Gef_::Kill() { freeCaches(); }

int Gef_::UpdateAllBackground()
{
    setFlag(0x40000000, 0);
    return 0;
}

// Compares the identity of the linked children, not their content, and ignores settings and
// caches. A root therefore equals its fresh copy, and two roots without children are equal as
// well.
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
    // The links are copied shallowly: both roots now refer to the same child objects, and none is
    // cloned.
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

// beforeCopy() runs in any case, but the assignment happens only if both objects are Gef_;
// otherwise the target's fields are not assigned here.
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
    // A partner renumbered since the last update takes the values kept
    // under his old number along before any table lays its rows anew.
    if (auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr))
        liste->folgeNummernwechseln();
    // The settings of the general data first: without a partner list no
    // child asks for them.
    Get_U();
    // The links, not the children: a child's update may delete a later one
    // (the partner list its shares per period), which clears its link.
    DatenBase* const* const order[] = {
        &Gef0001_Ptr, &Ad0031_Ptr,  &Ad0040_Ptr,  &Gef0002_Ptr,    &Gef0004_Ptr,    &Gef0005_Ptr,
        &Gef0006_Ptr, &Gef0006EU_Ptr, &GefSa04_Ptr, &Gef0019_Ptr,  &Gef0071_Ptr,    &Gef0008_Ptr,
        &GefKv03_Ptr, &Gef0040_Ptr[0], &Gef0040_Ptr[1], &Gef0040_Ptr[2], &Gef0060_Ptr, &Gef0080_Ptr};
    for (DatenBase* const* link : order)
        if (DatenBase* c = *link)
            c->UpdateAll(0);
    // Has to come before the update of Gef0090_Ptr, so that each form has rebuilt its items by the
    // time that node runs.
    updateAlleEinkuenfte();
    if (Gef0090_Ptr)
        Gef0090_Ptr->UpdateAll(0);
    // The partners' copies of the tables' rows follow the shares and the
    // partners as this update left them.
    GefTabellenRahmen::gleicheAlleAb(this);
    // And again after the children: the general data's own update may have
    // changed them.
    Get_U();
}

// ---- income caches ---------------------------------------------------------

QVector<Einkunft*>* Gef_::getEinkuenfte()
{
    // A rebuild clears and refills the same container, so a pointer obtained earlier sees the new
    // content. It dangles once freeCaches() has run, for example through an assignment to this
    // root.
    if (UpdateEinkuenfte == 1 || !Einkuenfteliste)
        erstelleEinkuenfte();
    return Einkuenfteliste;
}

QList<CEinkunftBasis*>* Gef_::getEinkuenfteListe()
{
    if (UpdateEinkuenfteListe == 1 || !Einkunftsformenliste)
        erstelleEinkuenfteListe();
    return Einkunftsformenliste;
}

// Enough when the items of existing forms change. When a form is created or deleted, use
// setUpdateAlleEinkuenfte(), because the form list holds raw pointers that would otherwise go
// stale.
void Gef_::setUpdateEinkuenfte() { UpdateEinkuenfte = 1; }

void Gef_::setUpdateAlleEinkuenfte()
{
    UpdateEinkuenfte = 1;
    UpdateEinkuenfteListe = 1;
}

void Gef_::updateAlleEinkuenfte()
{
    setUpdateAlleEinkuenfte();
    // A copy: a form that marks the caches stale while it rebuilds its items
    // does not disturb the walk.
    const QList<CEinkunftBasis*> formen = *getEinkuenfteListe();
    for (CEinkunftBasis* f : formen)
        f->updateEinkuenfte();
}

void Gef_::erstelleEinkuenfteListe()
{
    UpdateEinkuenfteListe = 0;
    if (!Einkunftsformenliste)
        Einkunftsformenliste = new QList<CEinkunftBasis*>;
    Einkunftsformenliste->clear();
    // This order fixes the order of both caches and of the published output, and differs from the
    // order in UpdateAll: Gef0080_Ptr is listed before Gef0005_Ptr here but updated after it
    // there.
    DatenBase* const reihenfolge[] = {Gef0019_Ptr,    Gef0071_Ptr,    GefKv03_Ptr, Gef0040_Ptr[0],
                                      Gef0040_Ptr[1], Gef0040_Ptr[2], Gef0080_Ptr, Gef0005_Ptr,
                                      Gef0006_Ptr,    Gef0006EU_Ptr,  GefSa04_Ptr};
    // The cast of a null link gives null, so missing children drop out without a test of their
    // own.
    for (DatenBase* d : reihenfolge)
        if (CEinkunftBasis* f = dynamic_cast<CEinkunftBasis*>(d))
            Einkunftsformenliste->append(f);
}

// Flattens the items of the forms into one list, form by form. A form with items a, null, b
// followed by a form without a list gives a, b.
void Gef_::erstelleEinkuenfte()
{
    UpdateEinkuenfte = 0;
    if (!Einkuenfteliste)
        Einkuenfteliste = new QVector<Einkunft*>;
    Einkuenfteliste->clear();
    const QList<CEinkunftBasis*> formen = *getEinkuenfteListe();
    for (CEinkunftBasis* f : formen) {
        if (!f->einkuenfte)
            continue;
        for (Einkunft* e : *f->einkuenfte)
            if (e)
                Einkuenfteliste->append(e);
    }
}

// Works for output only; when reading, it returns without consuming anything from the archive.
void GefVeroeffentlichteEinkuenfte::io(RS_Archive& ar)
{
    if (!ar.good() || !ar.isOutput())
        return;
    // The forms as the distribution takes them: the cache lists exactly the
    // forms that exist, in the root's order.
    const QList<CEinkunftBasis*> formen = *m_wurzel->getEinkuenfteListe();
    ar << static_cast<unsigned int>(formen.size());
    for (CEinkunftBasis* f : formen) {
        // Null entries are filtered out before the count is written, so the count matches the
        // records that follow: a list of a, null, b writes 2 and then two items.
        QVector<const Einkunft*> posten;
        if (f->einkuenfte)
            for (const Einkunft* e : *f->einkuenfte)
                if (e)
                    posten.append(e);
        ar << f->GetPath(0) << f->className() << int(f->GetVariante()) << static_cast<unsigned int>(posten.size());
        for (const Einkunft* e : qAsConst(posten))
            ar << e->id << e->text << e->betrag << e->flag;
    }
}

void Gef_::Get_U(int)
{
    const int jahr = GetGlobal()->getSteuerjahr_4(0);
    const zDate jahresEnde = DateHelper::fromDMYtoDate(31, 12, jahr);
    // Defaults come first, so that nothing survives from an earlier run when the general data are
    // missing or no longer supply a value.
    ZeitanteilBerechnungsArt = 1;
    GewinnermittlungsZeitraum = rsPeriod(DateHelper::fromDMYtoDate(1, 1, jahr), jahresEnde);
    EndeGewinnermittlungszeitraumLF = zDate();
    VerteilungsArt = hatP15a = hatP15b = hatP15Abs4 = false;
    if (auto* allg = dynamic_cast<Gef0001_*>(Gef0001_Ptr)) {
        // A sole proprietorship keeps the calendar year and method 1 set above, while the flags
        // after this block are taken over for every legal form.
        if (allg->gef1_Gesellschaftsform != Gef0001_::EINZELUNTERNEHMEN) {
            GewinnermittlungsZeitraum = allg->gef1_GewinnermittlungsZeitraum;
            // An end date equal to the year end is stored as an empty date. For 2023, 30 June is
            // kept and 31 December becomes empty, so the special case below only needs isValid().
            EndeGewinnermittlungszeitraumLF =
                allg->gef1_endeGewinnermittlungszeitraumLF != jahresEnde ? allg->gef1_endeGewinnermittlungszeitraumLF : zDate();
            ZeitanteilBerechnungsArt = allg->gef1_ZeitanteilBerechnungsArt == Gef0001_::ZEITANTEIL_TAGE ? 1 : 2;
        }
        hatP15a = allg->gef1_Par15a;
        hatP15b = allg->gef1_Par15b;
        VerteilungsArt = allg->gef1_VerteilungsArt != Gef0001_::VERTEILUNG_SCHLUESSEL;
    }
    // The capital-income module objects of the case follow the capital node.
    if (GefKv03_Ptr) {
        if (Steuer* st = GetSteuerPtr(-1)) {
            if (DatenBase* m = st->kvModulObjekt(0)) {
                m->Get_U();
                m->Rechnung();
            }
            // The link is tested again so that object 1 is left alone if the calls on object 0
            // have cleared it.
            if (GefKv03_Ptr) {
                if (DatenBase* m = st->kvModulObjekt(1)) {
                    m->Get_U();
                    m->Rechnung();
                }
            }
        }
    }
    // Needs all three together: the second Gef0040 node, a partner list and an end date that
    // differs from the year end.
    istSonderfall_LundF = (Gef0040_Ptr[1] && Gef0004_Ptr && EndeGewinnermittlungszeitraumLF.isValid()) ? 1 : 0;
    // The free distribution's bit stays while any distribution by hand that
    // marks it exists, not only the root's own: else the next run would
    // empty the partners' lists and lose the amounts entered by hand.
    if (Gef0090_Ptr || (abweichungsBitsDerEinzelverteilungen(this) & Gef0090_::BIT_FREI))
        istAbweichendeAufteilung |= Gef0090_::BIT_FREI;
    else
        istAbweichendeAufteilung &= ~Gef0090_::BIT_FREI;
    Set_U();
}

// Refreshes module object 1 alone, and only while the capital node exists and the tax case has a
// Kv for this owner; Get_U() also runs object 0.
void Gef_::UpdateDependants(int)
{
    if (!GetGlobal()->isModiActive(8) || !GefKv03_Ptr)
        return;
    Steuer* st = GetSteuerPtr(-1);
    if (!st || !st->Kv(getBesitzer()))
        return;
    if (DatenBase* m = st->kvModulObjekt(1)) {
        m->Get_U();
        m->Rechnung();
    }
}

// Combines the answers by bitwise OR, starting from 1, so the result is never 0 and must not be
// read as a plain yes or no. If the three children return 0, 2 and 2, the result is 3, which does
// not show which child set the bit.
int Gef_::istZeitanteilBerechnungsArtUmschaltungErlaubt(const int& unused)
{
    int code = 1;
    if (auto* allg = dynamic_cast<Gef0001_*>(Gef0001_Ptr))
        code |= allg->istZeitanteilBerechnungsArtUmschaltungErlaubt(unused);
    if (auto* liste = dynamic_cast<Gef0004_*>(Gef0004_Ptr))
        code |= liste->getZeitanteilMethode(unused);
    if (auto* anteile = dynamic_cast<Gef0060_*>(Gef0060_Ptr))
        code |= anteile->getStartDatumTyp();
    return code;
}

/*
 * Computes an entry's deductible amount and keeps the linked distribution table in step with it.
 * An edit of the payments or the share arrives in postEditDB, which recalculates and then
 * refreshes, creates or removes the table; Set_U is the step that pushes the amount into it. The
 * table gets its rows in the other direction, through the registered row builder that leads to
 * createEntrys. The variant ties the parts together: the entry carries the list's area number, its
 * table that number plus one, and it has to be set before Set_U runs.
 */
#include "gefsa04a.h"

#include "anteilsync.h"
#include "gef0001.h"
#include "gefbaum.h"
#include "gefsa04.h"
#include "geftabelle.h"
#include "gefverteilung.h"
#include "kindaufbau.h"
#include "logging.h"
#include "steuer.h"
#include "varlist.h"

#include <QVariant>

namespace {
// The registry calls a plain function, so the builder object is cast back to the entry here; an
// object of another type builds no rows and yields 0.
int zeilenBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* e = dynamic_cast<GefSa04a_*>(bauer);
    return e ? e->createEntrys(was, arg) : 0;
}

// Each entry lays the rows of its distribution table.
const bool g_bauer = (GefZeilenBauerListe::melde(QStringLiteral("GefSa04a_"), &zeilenBauer), true);

// Gives null for an empty link as well as for an object of another class, so one test at the
// caller covers both.
GefVerteilungstabelle* tabelleVon(DatenBase* link) { return dynamic_cast<GefVerteilungstabelle*>(link); }
} // namespace

GefSa04a_::GefSa04a_(int, int, int, int)
{
    setClassName(QStringLiteral("GefSa04a_"));
    init();
    Clear(0);
}

GefSa04a_::~GefSa04a_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefSa04a_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Gef0391_Ptr"), DatenTyp(Gef0391_Ptr, QStringLiteral("Gef0391_")), 809, 0, 0, 1);
    if (Variable* art = declare(QStringLiteral("gefsa4a_Art"), DatenTyp(gefsa4a_Art), 100))
        art->setComboboxStringvariable(QStringLiteral("gefsa4a_ArtString"));
    declare(QStringLiteral("gefsa4a_Zahlungen"), DatenTyp(gefsa4a_Zahlungen), 104, 0x700000, 0x2226073F81LL);
    declare(QStringLiteral("gefsa4a_Ertragsanteil"), DatenTyp(gefsa4a_Ertragsanteil), 105, 0x300000);
    declare(QStringLiteral("gefsa4a_Ansetzbar"), DatenTyp(gefsa4a_Ansetzbar), 106, 0x80800000);
    declare(QStringLiteral("gefsa4a_ArtString"), DatenTyp(gefsa4a_ArtString));
    // The legal ground and the contract's date are fields of the dialog
    // (shown with the kind, above the payments).
    declare(QStringLiteral("gefsa4a_Rechtsgrund"), DatenTyp(gefsa4a_Rechtsgrund), 101);
    declare(QStringLiteral("gefsa4a_Vertragsdatum"), DatenTyp(gefsa4a_Vertragsdatum), 102);
    declare(QStringLiteral("gefsa4a_Renten"), DatenTyp(gefsa4a_Renten));
    declare(QStringLiteral("gefsa4a_DauerndeLasten"), DatenTyp(gefsa4a_DauerndeLasten));
    declare(QStringLiteral("vari"), DatenTyp(vari));
    return varCount();
}

int GefSa04a_::Clear(int)
{
    DatenBase::Clear(0);
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<GefSa04a_>& GefSa04a_::mitglieder()
{
    using K = GefSa04a_;
    using namespace gefmitglieder;
    // The host's Clear resets every value. The link to the distribution
    // table is copied as it stands. IstGleich leaves out the link and the
    // Variante.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0391_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED(gefsa4a_Art, Alle),
        GEF_MITGLIED(gefsa4a_ArtString, Alle),
        GEF_MITGLIED(gefsa4a_Rechtsgrund, Alle),
        GEF_MITGLIED(gefsa4a_Vertragsdatum, Alle),
        GEF_MITGLIED(gefsa4a_Zahlungen, Alle),
        GEF_MITGLIED(gefsa4a_Ertragsanteil, Alle),
        GEF_MITGLIED(gefsa4a_Ansetzbar, Alle),
        GEF_MITGLIED(gefsa4a_Renten, Alle),
        GEF_MITGLIED(gefsa4a_DauerndeLasten, Alle),
        GEF_MITGLIED(vari, Kopiert),
    };
    return t;
}

void GefSa04a_::lassNummerieren()
{
    // Zero means that no variant was given yet. The parent's Set_U then writes the area number
    // into its entries, this one included; without a parent the variant stays 0.
    if (vari != 0)
        return;
    if (DatenBase* liste = GetParentPtr(0)) {
        liste->initForNaviTree();
        liste->Set_U();
    }
}

int GefSa04a_::Rechnung(int)
{
    lassNummerieren();
    switch (gefsa4a_Art) {
    case RENTE:
        // The share is a percentage: payments of 12,000 at 18 give 12,000 * 18 / 100 = 2,160,
        // which is then also the pension part.
        gefsa4a_Ansetzbar = (gefsa4a_Zahlungen * gefsa4a_Ertragsanteil / 100.0).RundenAb(0, 0);
        gefsa4a_Renten = gefsa4a_Ansetzbar;
        gefsa4a_DauerndeLasten = EuroType();
        break;
    case DAUERNDE_LAST:
        // A permanent burden is deductible in full, so payments of 5,000 give 5,000. The share is
        // wiped, and a later change to a pension starts from a share of 0.
        gefsa4a_Ertragsanteil = 0.0;
        gefsa4a_Ansetzbar = gefsa4a_Zahlungen;
        gefsa4a_Renten = EuroType();
        gefsa4a_DauerndeLasten = gefsa4a_Ansetzbar;
        break;
    // Reached for KEINE and for any other number besides 1 and 2.
    default:
        // No kind chosen: the entry holds no values; the kind and its text
        // stay.
        gefsa4a_Rechtsgrund.clear();
        gefsa4a_Vertragsdatum = zDate();
        gefsa4a_Zahlungen = EuroType();
        gefsa4a_Ertragsanteil = 0.0;
        gefsa4a_Ansetzbar = EuroType();
        gefsa4a_Renten = EuroType();
        gefsa4a_DauerndeLasten = EuroType();
        break;
    }
    return 0;
}

void GefSa04a_::Set_U()
{
    GefVerteilungstabelle* t = tabelleVon(Gef0391_Ptr);
    // Without a table the method ends here, before any recalculation.
    if (!t)
        return;
    if (vari != GefSa04_::BEREICH_RE)
        rs_logAssert("gefbaum/gefsa04a", 267, "%s", "vari == 1100 \"Variante nicht korrekt gesetzt: Gef0391\"");
    // The amount must be current before it is handed over. The table then gets the variant 1100 +
    // 1 = 1101, and its own Rechnung runs last because it works on the amount just set.
    Rechnung();
    t->vari = int(vari) + 1;
    t->Verteilungsbetrag = gefsa4a_Ansetzbar;
    t->Rechnung();
}

void GefSa04a_::ClearAll(int mode)
{
    if (auto* t = tabelleVon(Gef0391_Ptr))
        t->resetTabelle();
    DatenBase::ClearAll(mode);
}

bool GefSa04a_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefSa04a_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void GefSa04a_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefSa04a_*>(target);
    auto* s = dynamic_cast<GefSa04a_*>(source);
    if (!t || !s || t == s)
        return;
    t->DatenBase::operator=(*s);
    // The link is copied as a pointer, so afterwards both entries refer to the same table.
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

int GefSa04a_::initForNaviTree()
{
    lassNummerieren();
    return 0;
}

// The address of the link is passed so that the new table can be entered there; an existing one is
// reused.
DatenBase* GefSa04a_::erzeugeTabelle() { return holeOderErzeuge(this, &Gef0391_Ptr, QStringLiteral("Gef0391_")); }

int GefSa04a_::postEditDB(const QString& name, const int& id)
{
    // Other fields do not touch the amount here and go straight to the base class.
    if (name != QLatin1String("gefsa4a_Zahlungen") && name != QLatin1String("gefsa4a_Ertragsanteil"))
        return DatenBase::postEditDB(name, id);
    Rechnung();
    if (auto* t = tabelleVon(Gef0391_Ptr)) {
        // A changed amount makes a split by hand stale.
        if (t->geaendert > 0)
            t->resetTabelle();
        // Set_U puts the new amount into the table before the rows are requested again.
        Set_U();
        t->requestTableEntrys(1);
        // With nothing left to distribute, for instance after the payments drop from 5,000 to 0,
        // the table is removed through the address of its link.
        if (gefsa4a_Ansetzbar.isZero())
            KillAppendingDialog(&Gef0391_Ptr);
    } else {
        // Set directly, because the table about to be created depends on it.
        vari = GefSa04_::BEREICH_RE;
        if (!gefsa4a_Ansetzbar.isZero())
            erzeugeTabelle();
        // The link is read again instead of using a return value: it is still null if the amount
        // is 0 or no table could be made.
        if (auto* neu = tabelleVon(Gef0391_Ptr)) {
            neu->SetVariante(1);
            neu->setProperty("DialogIsManuell", QVariant(int(1)));
            neu->setEditingStatus(5, 0);
            neu->requestTableEntrys(0);
            neu->requestTableEntrys(1);
        }
    }
    lassNummerieren();
    return DatenBase::postEditDB(name, id);
}

void GefSa04a_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    if (!IstDatenVersionAelter(57337))
        return;
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    auto* allg = wurzel ? dynamic_cast<Gef0001_*>(wurzel->Gef0001_Ptr) : nullptr;
    // The chain may break at any step, with no tax object, no root or no general form; the entry
    // is then left as loaded, as it is for any other legal form.
    if (!allg || allg->gef1_Gesellschaftsform != Gef0001_::GESELLSCHAFT)
        return;
    vari = GefSa04_::BEREICH_RE;
    // A table that came with the data is kept and is merely brought up to date below.
    if (!gefsa4a_Ansetzbar.isZero() && !Gef0391_Ptr)
        erzeugeTabelle();
    if (auto* t = tabelleVon(Gef0391_Ptr)) {
        t->vari = int(vari) + 1;
        t->SetVariante(1);
        t->setProperty("DialogIsManuell", QVariant(int(1)));
        t->setEditingStatus(3, 0);
        t->Verteilungsbetrag = gefsa4a_Ansetzbar;
        t->requestTableEntrys(0);
        t->Rechnung();
    }
    // The variant is already set, so the hand-out by the list returns at once; Set_U then
    // recalculates and passes the amount on again.
    initForNaviTree();
    Set_U();
}

// A unique number of 7 gives LB(7). The key keeps the partners' values of one entry apart from
// those of another.
QString GefSa04a_::getLbText() const { return QStringLiteral("LB(%1)").arg(getUniqueLb()); }

QStringList GefSa04a_::getSpaltenNamen(int index)
{
    QStringList namen;
    // The order is fixed, since createEntrys uses the same list for both sides. Index 1 gives
    // gef391_Nr[1], gef391_Name[1] and so on.
    for (const char* s : {"gef391_Nr[%1]", "gef391_Name[%1]", "gef391_Berechneter_Anteil[%1]",
                          "gef391_GewinnBerechnet[%1]", "gef391_manuellEingetragen[%1]", "gef391_GewinnAbweichend[%1]"})
        namen << QString::fromLatin1(s).arg(index);
    return namen;
}

int GefSa04a_::createEntrys(int const&, int const& arg)
{
    // The kind of request is ignored. The partner side has nine names, three of the partner's own
    // followed by the six table columns, while the table side has just the six.
    const QStringList spalten = getSpaltenNamen(1);
    const QStringList partner = QStringList{QStringLiteral("gef4a_laufendeNummer"), QStringLiteral("gef4a_ListBoxName"),
                                            QStringLiteral("Berechneter_Anteil")} +
                                spalten;
    updateAnteilstabelle(this, QStringLiteral("Gef0391"), QStringLiteral("Gef_[M]\\Gef0004"), spalten, partner,
                         GetSteuerPtr(-1), arg, getLbText(), QStringLiteral("gef391"));
    return 0;
}

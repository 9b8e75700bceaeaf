// Start-up registration: when the host loads the declaration module, these
// static registrars make every data class, every dialog and the published
// function known to the host by name, in this order. A registrar does its
// work in its constructor and holds nothing.

#include "einkbase.h"
#include "gef0001.h"
#include "gef0002.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gef0004b.h"
#include "gef0008.h"
#include "gef0040.h"
#include "gef0040Dlg.h"
#include "gef0009.h"
#include "gef0009Dlg.h"
#include "gef0060.h"
#include "geflf01.h"
#include "geflf01Dlg.h"
#include "geflfdgewinn.h"
#include "geflfdgewinnDlg.h"
#include "gefzeitanteil.h"
#include "gefzeitanteilDlg.h"
#include "gef0001Dlg.h"
#include "gef0002Dlg.h"
#include "gef0004Dlg.h"
#include "gef0004aDlg.h"
#include "gef0060Dlg.h"
#include "gef0004bDlg.h"
#include "gef0008Dlg.h"
#include "gefbaum.h"
#include "gefconst.h"
#include "gefexport.h"
#include "gefreg.h"
#include "gefsatzliste.h"
#include "gefsatzlisteDlg.h"
#include "registry.h"

void VEMO2_ExportFunction() {}

namespace {
/// The uniform build function of a data class.
template <class T>
DatenBase* erzeuge(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner, bool connect)
{
    if (!slot)
        return nullptr;
    *slot = new T(4, 7, 1, 1);
    if (connect)
        (*slot)->SetConnectionWithClear(parent, slot, n, owner);
    return *slot;
}

/// The uniform dialog factory: the host passes the form number of the
/// dialog's data class as the resource id.
template <class D>
zWinDialog* erzeugeDialog(QWidget* parent, int resId)
{
    return new D(parent, zResId(resId, QString()));
}

GefEinkunft3Suche g_suche = nullptr;
} // namespace

void setGefEinkunft3Suche(GefEinkunft3Suche fn) { g_suche = fn; }

quintptr rs_gef4a_Get_Einkunft3(quintptr record)
{
    // A calling module may pass a null record or a record without a target
    // amount: nothing is read or written then.
    auto* p = reinterpret_cast<GetEinkunft3Parameter*>(record);
    if (!p || !p->amount)
        return 0;
    if (!p->partner)
        return 0;
    if (!g_suche) {
        *p->amount = EuroType();
        return 0;
    }
    return quintptr(g_suche(p->partner, p->code, *p->amount));
}

// ---- registration, in the host's order -----------------------------------
// Data classes up to the root (the published function right after the
// partner list), then the dialogs, then the data classes of the income
// kinds. A class that is not built yet keeps its place as a comment line
// ("// class X" / "// dialog X"), which the class's registrar replaces.

static const rsAddDatenBaseBuildList reg_CEinkunftBasis(QStringLiteral("CEinkunftBasis"), &erzeuge<CEinkunftBasis>);
static const rsAddDatenBaseBuildList reg_Gef0001_(QStringLiteral("Gef0001_"), &erzeuge<Gef0001_>);
static const rsAddDatenBaseBuildList reg_Gef0002_(QStringLiteral("Gef0002_"), &erzeuge<Gef0002_>);
static const rsAddDatenBaseBuildList reg_Gef0004_(QStringLiteral("Gef0004_"), &erzeuge<Gef0004_>);
static const rsAddAcrossDllBoundaryFuncList reg_Get_Einkunft3("rs_gef4a_Get_Einkunft3", &rs_gef4a_Get_Einkunft3);
static const rsAddDatenBaseBuildList reg_Gef0004a_(QStringLiteral("Gef0004a_"), &erzeuge<Gef0004a_>);
static const rsAddDatenBaseBuildList reg_Gef0004b_(QStringLiteral("Gef0004b_"), &erzeuge<Gef0004b_>);
// class Gef0005_
// class Gef0006_
// class Gef0006EU_
static const rsAddDatenBaseBuildList reg_Gef0008_(QStringLiteral("Gef0008_"), &erzeuge<Gef0008_>);
static const rsAddDatenBaseBuildList reg_Gef0009_(QStringLiteral("Gef0009_"), &erzeuge<Gef0009_>);
static const rsAddDatenBaseBuildList reg_Gef0009b_(QStringLiteral("Gef0009b_"), &erzeuge<Gef0009b_>);
// class Gef0015_
// class Gef0017_
// class Gef0018_
// class Gef0019_
// class Gef0020_
// class Gef0022_
// class Gef0024_
// class Gef0027_
// class Gef0028_
// class Gef0029_
// class Gef0030_
// class Gef0035_
// class Gef0035a_
// class Gef0036_
// class Gef0036a_
// class Gef0037_
static const rsAddDatenBaseBuildList reg_Gef0040_(QStringLiteral("Gef0040_"), &erzeuge<Gef0040_>);
// class Gef0043_
// class Gef0044_
// class Gef0045_
// class Gef0046_
// class Gef0047_
// class Gef0048_
// class Gef0049_
static const rsAddDatenBaseBuildList reg_Gef0060_(QStringLiteral("Gef0060_"), &erzeuge<Gef0060_>);
// class Gef0071_
// class Gef0080_
// class Gef0086_
// class Gef0086a_
// class Gef0089_
// class Gef0090_
// class Gef0093b_
static const rsAddDatenBaseBuildList reg_Gef0117_(QStringLiteral("Gef0117_"), &erzeuge<Gef0117_>);
static const rsAddDatenBaseBuildList reg_Gef0117a_(QStringLiteral("Gef0117a_"), &erzeuge<Gef0117a_>);
static const rsAddDatenBaseBuildList reg_Gef0122_(QStringLiteral("Gef0122_"), &erzeuge<Gef0122_>);
static const rsAddDatenBaseBuildList reg_Gef0123_(QStringLiteral("Gef0123_"), &erzeuge<Gef0123_>);
static const rsAddDatenBaseBuildList reg_Gef0124_(QStringLiteral("Gef0124_"), &erzeuge<Gef0124_>);
static const rsAddDatenBaseBuildList reg_Gef0125_(QStringLiteral("Gef0125_"), &erzeuge<Gef0125_>);
static const rsAddDatenBaseBuildList reg_Gef0127_(QStringLiteral("Gef0127_"), &erzeuge<Gef0127_>);
static const rsAddDatenBaseBuildList reg_Gef0127a_(QStringLiteral("Gef0127a_"), &erzeuge<Gef0127a_>);
// class Gef0134_
// class Gef0135_
static const rsAddDatenBaseBuildList reg_Gef0137_(QStringLiteral("Gef0137_"), &erzeuge<Gef0137_>);
static const rsAddDatenBaseBuildList reg_Gef0137a_(QStringLiteral("Gef0137a_"), &erzeuge<Gef0137a_>);
// class Gef0144_
// class Gef0145_
// class Gef0152_
// class Gef0160_
// class Gef0190_
// class Gef0191_
// class Gef0192_
// class Gef0193_
// class Gef0194_
// class Gef0290_
// class Gef0291_
// class Gef0292_
// class Gef0390_
// class Gef0391_
// class Gef0490_
// class Gef0491_
// class Gef0492_
// class Gef0493_
// class Gef0525_
// class Gef0590_
// class Gef0690_
static const rsAddDatenBaseBuildList reg_Gef_(QStringLiteral("Gef_"), &erzeuge<Gef_>);

static const rsAddBuildList reg_dlg_Gef0001(QStringLiteral("Gef0001"), &erzeugeDialog<Gef0001>);
static const rsAddBuildList reg_dlg_Gef0002(QStringLiteral("Gef0002"), &erzeugeDialog<Gef0002>);
static const rsAddBuildList reg_dlg_Gef0004(QStringLiteral("Gef0004"), &erzeugeDialog<Gef0004>);
static const rsAddBuildList reg_dlg_Gef0004a(QStringLiteral("Gef0004a"), &erzeugeDialog<Gef0004a>);
static const rsAddBuildList reg_dlg_Gef0004b(QStringLiteral("Gef0004b"), &erzeugeDialog<Gef0004b>);
// dialog Gef0005
// dialog Gef0006
// dialog Gef0006EU
static const rsAddBuildList reg_dlg_Gef0008(QStringLiteral("Gef0008"), &erzeugeDialog<Gef0008>);
static const rsAddBuildList reg_dlg_Gef0009(QStringLiteral("Gef0009"), &erzeugeDialog<Gef0009>);
static const rsAddBuildList reg_dlg_Gef0009b(QStringLiteral("Gef0009b"), &erzeugeDialog<Gef0009b>);
// dialog Gef0015
// dialog Gef0017
// dialog Gef0018
// dialog Gef0019
// dialog Gef0020
// dialog Gef0022
static const rsAddBuildList reg_dlg_Gef0122(QStringLiteral("Gef0122"), &erzeugeDialog<Gef0122>);
static const rsAddBuildList reg_dlg_Gef0123(QStringLiteral("Gef0123"), &erzeugeDialog<Gef0123>);
static const rsAddBuildList reg_dlg_Gef0124(QStringLiteral("Gef0124"), &erzeugeDialog<Gef0124>);
static const rsAddBuildList reg_dlg_Gef0125(QStringLiteral("Gef0125"), &erzeugeDialog<Gef0125>);
// dialog Gef0134
// dialog Gef0135
// dialog Gef0144
// dialog Gef0145
// dialog Gef0152
// dialog Gef0160
// dialog Gef0024
// dialog Gef0027
static const rsAddBuildList reg_dlg_Gef0117(QStringLiteral("Gef0117"), &erzeugeDialog<Gef0117>);
static const rsAddBuildList reg_dlg_Gef0117a(QStringLiteral("Gef0117a"), &erzeugeDialog<Gef0117a>);
static const rsAddBuildList reg_dlg_Gef0127(QStringLiteral("Gef0127"), &erzeugeDialog<Gef0127>);
static const rsAddBuildList reg_dlg_Gef0127a(QStringLiteral("Gef0127a"), &erzeugeDialog<Gef0127a>);
static const rsAddBuildList reg_dlg_Gef0137(QStringLiteral("Gef0137"), &erzeugeDialog<Gef0137>);
static const rsAddBuildList reg_dlg_Gef0137a(QStringLiteral("Gef0137a"), &erzeugeDialog<Gef0137a>);
// dialog Gef0028
// dialog Gef0029
// dialog Gef0030
// dialog Gef0035
// dialog Gef0035a
// dialog Gef0036
// dialog Gef0036a
// dialog Gef0037
static const rsAddBuildList reg_dlg_Gef0040(QStringLiteral("Gef0040"), &erzeugeDialog<Gef0040>);
// dialog Gef0043
// dialog Gef0044
// dialog Gef0045
// dialog Gef0046
// dialog Gef0047
// dialog Gef0048
// dialog Gef0049
static const rsAddBuildList reg_dlg_Gef0060(QStringLiteral("Gef0060"), &erzeugeDialog<Gef0060>);
// dialog Gef0071
// dialog Gef0080
// dialog Gef0086
// dialog Gef0086a
// dialog Gef0089
// dialog Gef0090
// dialog Gef0190
// dialog Gef0191
// dialog Gef0192
// dialog Gef0193
// dialog Gef0194
// dialog Gef0290
// dialog Gef0291
// dialog Gef0292
// dialog Gef0390
// dialog Gef0391
// dialog Gef0490
// dialog Gef0491
// dialog Gef0492
// dialog Gef0493
// dialog Gef0525
// dialog Gef0590
// dialog Gef0690
// dialog Gef0093b
static const rsAddBuildList reg_dlg_GefFb01(QStringLiteral("GefFb01"), &erzeugeDialog<GefFb01>);
static const rsAddBuildList reg_dlg_GefGe01(QStringLiteral("GefGe01"), &erzeugeDialog<GefGe01>);
static const rsAddBuildList reg_dlg_GefLf01(QStringLiteral("GefLf01"), &erzeugeDialog<GefLf01>);
// dialog GefKv03
// dialog GefKv03a
// dialog GefKv03a6
// dialog GefKv07
// dialog GefKv11
// dialog GefKv12
// dialog GefKv13
// dialog GefKv14
// dialog GefSa04
// dialog GefSa04a

static const rsAddDatenBaseBuildList reg_GefFb01_(QStringLiteral("GefFb01_"), &erzeuge<GefFb01_>);
static const rsAddDatenBaseBuildList reg_GefGe01_(QStringLiteral("GefGe01_"), &erzeuge<GefGe01_>);
// class GefKv03_
// class GefKv03a_
// class GefKv03a6_
// class GefKv07_
// class GefKv11_
// class GefKv12_
// class GefKv13_
// class GefKv14_
static const rsAddDatenBaseBuildList reg_GefLf01_(QStringLiteral("GefLf01_"), &erzeuge<GefLf01_>);
// class GefSa04_
// class GefSa04a_

// The constant texts are built among the registrations.
static const bool g_texte = (DatumsFehlertexte(), DatumsFehlertexteAnteile(), ZeitraumFehlertexte(), GefTrenner(), true);

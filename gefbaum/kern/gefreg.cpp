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
#include "gef0019Dlg.h"
#include "gef0022.h"
#include "gef0024.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0040.h"
#include "gef0043.h"
#include "gef0046.h"
#include "gef0047.h"
#include "gef0080.h"
#include "gef0086.h"
#include "gefauslandDlg.h"
#include "gefunterformDlg.h"
#include "gef0040Dlg.h"
#include "gefbeteiligtenwerteDlg.h"
#include "gef0009.h"
#include "gef0030.h"
#include "gefkv03.h"
#include "gefkv07.h"
#include "gefkvDlg.h"
#include "gefkvkategorie.h"
#include "gef0009Dlg.h"
#include "gef0060.h"
#include "gef0090.h"
#include "gef0090Dlg.h"
#include "geflf01.h"
#include "geflf01Dlg.h"
#include "geflfdgewinn.h"
#include "geflfdgewinnDlg.h"
#include "gefsa04.h"
#include "gefsa04a.h"
#include "gefsa04Dlg.h"
#include "gefsonstDlg.h"
#include "gefsummen.h"
#include "geftabelleDlg.h"
#include "gefverteilung.h"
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

// The body is empty, so a call has no effect of its own. The registrations below hang on the
// initialisation of the static objects in this source, not on a call to this function.
void VEMO2_ExportFunction() {}

namespace {
/// The uniform build function of a data class.
template <class T>
DatenBase* erzeuge(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner, bool connect)
{
    // Without a slot there is nowhere to leave the object, so nothing is built and the caller gets
    // null. The test has to stand ahead of the new, whose result is written through the slot. T
    // must be a complete type that converts to DatenBase and has a constructor taking these four
    // numbers, so a new data class also needs its header included above.
    if (!slot)
        return nullptr;
    *slot = new T(4, 7, 1, 1);
    // The slot must hold the new object by now, because the connecting call is made on the object
    // through the slot. With connect false the object stays in the slot unconnected, and parent, n
    // and owner go unused. Whatever pointer the slot held before has been replaced, so releasing
    // an earlier object is up to the caller.
    if (connect)
        (*slot)->SetConnectionWithClear(parent, slot, n, owner);
    // The slot is read again after the connecting, so the caller gets what the slot holds now,
    // even if the connecting call should have changed it.
    return *slot;
}

/// The uniform dialog factory: the host passes the form number of the
/// dialog's data class as the resource id.
template <class D>
zWinDialog* erzeugeDialog(QWidget* parent, int resId)
{
    // The number goes unchanged into the zResId, so one factory serves all the dialogs and no form
    // number is written down here. D must convert to zWinDialog and have a constructor taking the
    // parent widget and a zResId. The function keeps no pointer to the new dialog, so it cannot
    // release it later.
    return new D(parent, zResId(resId, QString()));
}

// The search behind the published function, one for the whole module. It starts out null, and
// until the setter below fills it the published function can give only its default answer. The
// unnamed namespace hides it from other sources, which leaves the setter as their way to it.
GefEinkunft3Suche g_suche = nullptr;
} // namespace

// The last call wins, as the search is simply replaced. Null may be passed and puts the published
// function back to its answer without a search. That function reads the variable afresh when it is
// called, so a search set after the registration further down still takes effect.
void setGefEinkunft3Suche(GefEinkunft3Suche fn) { g_suche = fn; }

// The integer is the address of a GetEinkunft3Parameter. The cast cannot check that, so the caller
// must use the same layout of the record. The tests go from the outside in: record, target amount,
// partner, search. Each early exit returns 0, so a 0 alone does not tell the caller which exit was
// taken, or whether the search itself gave that result.
quintptr rs_gef4a_Get_Einkunft3(quintptr record)
{
    // A calling module may pass a null record or a record without a target
    // amount: nothing is read or written then.
    auto* p = reinterpret_cast<GetEinkunft3Parameter*>(record);
    // The record has to be tested first, since the amount is read out of it; the short circuit of
    // the || sees to that. Past this point both pointers are known to be set, and the write in the
    // case without a search relies on it.
    if (!p || !p->amount)
        return 0;
    // Without a partner the amount stays as the caller filled it, unlike the case of a missing
    // search, which overwrites it. An amount of 100 on entry is still 100 after this return, so a
    // caller that wants a defined value here has to set it beforehand.
    if (!p->partner)
        return 0;
    // A missing search still gives a defined amount: a default-built EuroType replaces what the
    // caller had there, so an amount of 100 on entry does not survive this exit. The test also
    // keeps the call below from being made on a null search.
    if (!g_suche) {
        *p->amount = EuroType();
        return 0;
    }
    // Partner and amount have been tested above, while the code is handed on as it stands, so
    // telling known codes from unknown ones is left to the search. Its result is converted to the
    // integer type that the published signature returns; a true, for instance, would arrive as 1.
    return quintptr(g_suche(p->partner, p->code, *p->amount));
}

// ---- registration, in the host's order -----------------------------------
// Data classes up to the root (the published function right after the
// partner list), then the dialogs, then the data classes of the income
// kinds. The order is the one in which the host lists the classes; a new
// class's registrar goes to the place of its kind.

static const rsAddDatenBaseBuildList reg_CEinkunftBasis(QStringLiteral("CEinkunftBasis"), &erzeuge<CEinkunftBasis>);
// Static objects of one source are initialised from top to bottom, so the order of these lines is
// the order of registration, and moving a line changes it. Nothing has to refer to a registrar
// afterwards; it is there for what its constructor does. It is given a name and the address of the
// class's build function, not an object.
static const rsAddDatenBaseBuildList reg_Gef0001_(QStringLiteral("Gef0001_"), &erzeuge<Gef0001_>);
// A line names its class as text and again as template argument, and the compiler does not compare
// the two. The text Gef0002_ beside erzeuge<Gef0001_> would compile, and whoever asks for Gef0002_
// would be given a Gef0001_. When a line is copied, the variable, the text and the argument have
// to change together.
static const rsAddDatenBaseBuildList reg_Gef0002_(QStringLiteral("Gef0002_"), &erzeuge<Gef0002_>);
static const rsAddDatenBaseBuildList reg_Gef0004_(QStringLiteral("Gef0004_"), &erzeuge<Gef0004_>);
// The text is the name given to the host, so renaming the C++ function alone does not change what
// callers ask for, but changing the text does. The search need not be set yet: only the function's
// address is handed over here, and the search is looked at when a call comes in.
static const rsAddAcrossDllBoundaryFuncList reg_Get_Einkunft3("rs_gef4a_Get_Einkunft3", &rs_gef4a_Get_Einkunft3);
static const rsAddDatenBaseBuildList reg_Gef0004a_(QStringLiteral("Gef0004a_"), &erzeuge<Gef0004a_>);
static const rsAddDatenBaseBuildList reg_Gef0004b_(QStringLiteral("Gef0004b_"), &erzeuge<Gef0004b_>);
static const rsAddDatenBaseBuildList reg_Gef0005_(QStringLiteral("Gef0005_"), &erzeuge<Gef0005_>);
static const rsAddDatenBaseBuildList reg_Gef0006_(QStringLiteral("Gef0006_"), &erzeuge<Gef0006_>);
static const rsAddDatenBaseBuildList reg_Gef0006EU_(QStringLiteral("Gef0006EU_"), &erzeuge<Gef0006EU_>);
static const rsAddDatenBaseBuildList reg_Gef0008_(QStringLiteral("Gef0008_"), &erzeuge<Gef0008_>);
static const rsAddDatenBaseBuildList reg_Gef0009_(QStringLiteral("Gef0009_"), &erzeuge<Gef0009_>);
// The numbers ascend through this block up to Gef0690_, and a class with a suffix comes after the
// plain one of the same number, as Gef0009b_ after Gef0009_. That gives a new numbered class its
// place.
static const rsAddDatenBaseBuildList reg_Gef0009b_(QStringLiteral("Gef0009b_"), &erzeuge<Gef0009b_>);
static const rsAddDatenBaseBuildList reg_Gef0015_(QStringLiteral("Gef0015_"), &erzeuge<Gef0015_>);
static const rsAddDatenBaseBuildList reg_Gef0017_(QStringLiteral("Gef0017_"), &erzeuge<Gef0017_>);
static const rsAddDatenBaseBuildList reg_Gef0018_(QStringLiteral("Gef0018_"), &erzeuge<Gef0018_>);
static const rsAddDatenBaseBuildList reg_Gef0019_(QStringLiteral("Gef0019_"), &erzeuge<Gef0019_>);
static const rsAddDatenBaseBuildList reg_Gef0020_(QStringLiteral("Gef0020_"), &erzeuge<Gef0020_>);
static const rsAddDatenBaseBuildList reg_Gef0022_(QStringLiteral("Gef0022_"), &erzeuge<Gef0022_>);
static const rsAddDatenBaseBuildList reg_Gef0024_(QStringLiteral("Gef0024_"), &erzeuge<Gef0024_>);
static const rsAddDatenBaseBuildList reg_Gef0027_(QStringLiteral("Gef0027_"), &erzeuge<Gef0027_>);
static const rsAddDatenBaseBuildList reg_Gef0028_(QStringLiteral("Gef0028_"), &erzeuge<Gef0028_>);
static const rsAddDatenBaseBuildList reg_Gef0029_(QStringLiteral("Gef0029_"), &erzeuge<Gef0029_>);
static const rsAddDatenBaseBuildList reg_Gef0030_(QStringLiteral("Gef0030_"), &erzeuge<Gef0030_>);
static const rsAddDatenBaseBuildList reg_Gef0035_(QStringLiteral("Gef0035_"), &erzeuge<Gef0035_>);
static const rsAddDatenBaseBuildList reg_Gef0035a_(QStringLiteral("Gef0035a_"), &erzeuge<Gef0035a_>);
static const rsAddDatenBaseBuildList reg_Gef0036_(QStringLiteral("Gef0036_"), &erzeuge<Gef0036_>);
static const rsAddDatenBaseBuildList reg_Gef0036a_(QStringLiteral("Gef0036a_"), &erzeuge<Gef0036a_>);
static const rsAddDatenBaseBuildList reg_Gef0037_(QStringLiteral("Gef0037_"), &erzeuge<Gef0037_>);
static const rsAddDatenBaseBuildList reg_Gef0040_(QStringLiteral("Gef0040_"), &erzeuge<Gef0040_>);
static const rsAddDatenBaseBuildList reg_Gef0043_(QStringLiteral("Gef0043_"), &erzeuge<Gef0043_>);
static const rsAddDatenBaseBuildList reg_Gef0044_(QStringLiteral("Gef0044_"), &erzeuge<Gef0044_>);
static const rsAddDatenBaseBuildList reg_Gef0045_(QStringLiteral("Gef0045_"), &erzeuge<Gef0045_>);
static const rsAddDatenBaseBuildList reg_Gef0046_(QStringLiteral("Gef0046_"), &erzeuge<Gef0046_>);
static const rsAddDatenBaseBuildList reg_Gef0047_(QStringLiteral("Gef0047_"), &erzeuge<Gef0047_>);
static const rsAddDatenBaseBuildList reg_Gef0048_(QStringLiteral("Gef0048_"), &erzeuge<Gef0048_>);
static const rsAddDatenBaseBuildList reg_Gef0049_(QStringLiteral("Gef0049_"), &erzeuge<Gef0049_>);
static const rsAddDatenBaseBuildList reg_Gef0060_(QStringLiteral("Gef0060_"), &erzeuge<Gef0060_>);
static const rsAddDatenBaseBuildList reg_Gef0071_(QStringLiteral("Gef0071_"), &erzeuge<Gef0071_>);
static const rsAddDatenBaseBuildList reg_Gef0080_(QStringLiteral("Gef0080_"), &erzeuge<Gef0080_>);
static const rsAddDatenBaseBuildList reg_Gef0086_(QStringLiteral("Gef0086_"), &erzeuge<Gef0086_>);
static const rsAddDatenBaseBuildList reg_Gef0086a_(QStringLiteral("Gef0086a_"), &erzeuge<Gef0086a_>);
static const rsAddDatenBaseBuildList reg_Gef0089_(QStringLiteral("Gef0089_"), &erzeuge<Gef0089_>);
static const rsAddDatenBaseBuildList reg_Gef0090_(QStringLiteral("Gef0090_"), &erzeuge<Gef0090_>);
// This list has no plain Gef0093_, so the suffixed class stands where its number puts it, between
// Gef0090_ and Gef0117_. Its dialog has no matching place: it comes last among the numbered
// dialogs.
static const rsAddDatenBaseBuildList reg_Gef0093b_(QStringLiteral("Gef0093b_"), &erzeuge<Gef0093b_>);
static const rsAddDatenBaseBuildList reg_Gef0117_(QStringLiteral("Gef0117_"), &erzeuge<Gef0117_>);
static const rsAddDatenBaseBuildList reg_Gef0117a_(QStringLiteral("Gef0117a_"), &erzeuge<Gef0117a_>);
static const rsAddDatenBaseBuildList reg_Gef0122_(QStringLiteral("Gef0122_"), &erzeuge<Gef0122_>);
static const rsAddDatenBaseBuildList reg_Gef0123_(QStringLiteral("Gef0123_"), &erzeuge<Gef0123_>);
static const rsAddDatenBaseBuildList reg_Gef0124_(QStringLiteral("Gef0124_"), &erzeuge<Gef0124_>);
static const rsAddDatenBaseBuildList reg_Gef0125_(QStringLiteral("Gef0125_"), &erzeuge<Gef0125_>);
static const rsAddDatenBaseBuildList reg_Gef0127_(QStringLiteral("Gef0127_"), &erzeuge<Gef0127_>);
static const rsAddDatenBaseBuildList reg_Gef0127a_(QStringLiteral("Gef0127a_"), &erzeuge<Gef0127a_>);
static const rsAddDatenBaseBuildList reg_Gef0134_(QStringLiteral("Gef0134_"), &erzeuge<Gef0134_>);
static const rsAddDatenBaseBuildList reg_Gef0135_(QStringLiteral("Gef0135_"), &erzeuge<Gef0135_>);
static const rsAddDatenBaseBuildList reg_Gef0137_(QStringLiteral("Gef0137_"), &erzeuge<Gef0137_>);
static const rsAddDatenBaseBuildList reg_Gef0137a_(QStringLiteral("Gef0137a_"), &erzeuge<Gef0137a_>);
static const rsAddDatenBaseBuildList reg_Gef0144_(QStringLiteral("Gef0144_"), &erzeuge<Gef0144_>);
static const rsAddDatenBaseBuildList reg_Gef0145_(QStringLiteral("Gef0145_"), &erzeuge<Gef0145_>);
static const rsAddDatenBaseBuildList reg_Gef0152_(QStringLiteral("Gef0152_"), &erzeuge<Gef0152_>);
static const rsAddDatenBaseBuildList reg_Gef0160_(QStringLiteral("Gef0160_"), &erzeuge<Gef0160_>);
static const rsAddDatenBaseBuildList reg_Gef0190_(QStringLiteral("Gef0190_"), &erzeuge<Gef0190_>);
static const rsAddDatenBaseBuildList reg_Gef0191_(QStringLiteral("Gef0191_"), &erzeuge<Gef0191_>);
static const rsAddDatenBaseBuildList reg_Gef0192_(QStringLiteral("Gef0192_"), &erzeuge<Gef0192_>);
static const rsAddDatenBaseBuildList reg_Gef0193_(QStringLiteral("Gef0193_"), &erzeuge<Gef0193_>);
static const rsAddDatenBaseBuildList reg_Gef0194_(QStringLiteral("Gef0194_"), &erzeuge<Gef0194_>);
static const rsAddDatenBaseBuildList reg_Gef0290_(QStringLiteral("Gef0290_"), &erzeuge<Gef0290_>);
static const rsAddDatenBaseBuildList reg_Gef0291_(QStringLiteral("Gef0291_"), &erzeuge<Gef0291_>);
static const rsAddDatenBaseBuildList reg_Gef0292_(QStringLiteral("Gef0292_"), &erzeuge<Gef0292_>);
static const rsAddDatenBaseBuildList reg_Gef0390_(QStringLiteral("Gef0390_"), &erzeuge<Gef0390_>);
static const rsAddDatenBaseBuildList reg_Gef0391_(QStringLiteral("Gef0391_"), &erzeuge<Gef0391_>);
static const rsAddDatenBaseBuildList reg_Gef0490_(QStringLiteral("Gef0490_"), &erzeuge<Gef0490_>);
static const rsAddDatenBaseBuildList reg_Gef0491_(QStringLiteral("Gef0491_"), &erzeuge<Gef0491_>);
static const rsAddDatenBaseBuildList reg_Gef0492_(QStringLiteral("Gef0492_"), &erzeuge<Gef0492_>);
static const rsAddDatenBaseBuildList reg_Gef0493_(QStringLiteral("Gef0493_"), &erzeuge<Gef0493_>);
static const rsAddDatenBaseBuildList reg_Gef0525_(QStringLiteral("Gef0525_"), &erzeuge<Gef0525_>);
static const rsAddDatenBaseBuildList reg_Gef0590_(QStringLiteral("Gef0590_"), &erzeuge<Gef0590_>);
static const rsAddDatenBaseBuildList reg_Gef0690_(QStringLiteral("Gef0690_"), &erzeuge<Gef0690_>);
// The root can close the block because no line refers to another class: each passes just its own
// name and build function. Gef_ and CEinkunftBasis are the two data classes registered here
// without a dialog of the same name.
static const rsAddDatenBaseBuildList reg_Gef_(QStringLiteral("Gef_"), &erzeuge<Gef_>);

// A dialog has the name of its data class without the trailing underscore: Gef0001 is the dialog,
// Gef0001_ the data. That one character keeps the two apart, and the compiler does not notice a
// slip in the text.
static const rsAddBuildList reg_dlg_Gef0001(QStringLiteral("Gef0001"), &erzeugeDialog<Gef0001>);
static const rsAddBuildList reg_dlg_Gef0002(QStringLiteral("Gef0002"), &erzeugeDialog<Gef0002>);
static const rsAddBuildList reg_dlg_Gef0004(QStringLiteral("Gef0004"), &erzeugeDialog<Gef0004>);
static const rsAddBuildList reg_dlg_Gef0004a(QStringLiteral("Gef0004a"), &erzeugeDialog<Gef0004a>);
static const rsAddBuildList reg_dlg_Gef0004b(QStringLiteral("Gef0004b"), &erzeugeDialog<Gef0004b>);
static const rsAddBuildList reg_dlg_Gef0005(QStringLiteral("Gef0005"), &erzeugeDialog<Gef0005>);
static const rsAddBuildList reg_dlg_Gef0006(QStringLiteral("Gef0006"), &erzeugeDialog<Gef0006>);
static const rsAddBuildList reg_dlg_Gef0006EU(QStringLiteral("Gef0006EU"), &erzeugeDialog<Gef0006EU>);
static const rsAddBuildList reg_dlg_Gef0008(QStringLiteral("Gef0008"), &erzeugeDialog<Gef0008>);
static const rsAddBuildList reg_dlg_Gef0009(QStringLiteral("Gef0009"), &erzeugeDialog<Gef0009>);
static const rsAddBuildList reg_dlg_Gef0009b(QStringLiteral("Gef0009b"), &erzeugeDialog<Gef0009b>);
static const rsAddBuildList reg_dlg_Gef0015(QStringLiteral("Gef0015"), &erzeugeDialog<Gef0015>);
static const rsAddBuildList reg_dlg_Gef0017(QStringLiteral("Gef0017"), &erzeugeDialog<Gef0017>);
static const rsAddBuildList reg_dlg_Gef0018(QStringLiteral("Gef0018"), &erzeugeDialog<Gef0018>);
static const rsAddBuildList reg_dlg_Gef0019(QStringLiteral("Gef0019"), &erzeugeDialog<Gef0019>);
static const rsAddBuildList reg_dlg_Gef0020(QStringLiteral("Gef0020"), &erzeugeDialog<Gef0020>);
static const rsAddBuildList reg_dlg_Gef0022(QStringLiteral("Gef0022"), &erzeugeDialog<Gef0022>);
// The dialogs do not follow the numbers as the data classes do. After Gef0022 come Gef0122 to
// Gef0160 and only then Gef0024, whereas Gef0022_ is followed directly by Gef0024_. The place of a
// dialog therefore cannot be read off from that of its data class, and sorting this block would
// change the order of registration.
static const rsAddBuildList reg_dlg_Gef0122(QStringLiteral("Gef0122"), &erzeugeDialog<Gef0122>);
static const rsAddBuildList reg_dlg_Gef0123(QStringLiteral("Gef0123"), &erzeugeDialog<Gef0123>);
static const rsAddBuildList reg_dlg_Gef0124(QStringLiteral("Gef0124"), &erzeugeDialog<Gef0124>);
static const rsAddBuildList reg_dlg_Gef0125(QStringLiteral("Gef0125"), &erzeugeDialog<Gef0125>);
static const rsAddBuildList reg_dlg_Gef0134(QStringLiteral("Gef0134"), &erzeugeDialog<Gef0134>);
static const rsAddBuildList reg_dlg_Gef0135(QStringLiteral("Gef0135"), &erzeugeDialog<Gef0135>);
static const rsAddBuildList reg_dlg_Gef0144(QStringLiteral("Gef0144"), &erzeugeDialog<Gef0144>);
static const rsAddBuildList reg_dlg_Gef0145(QStringLiteral("Gef0145"), &erzeugeDialog<Gef0145>);
static const rsAddBuildList reg_dlg_Gef0152(QStringLiteral("Gef0152"), &erzeugeDialog<Gef0152>);
static const rsAddBuildList reg_dlg_Gef0160(QStringLiteral("Gef0160"), &erzeugeDialog<Gef0160>);
static const rsAddBuildList reg_dlg_Gef0024(QStringLiteral("Gef0024"), &erzeugeDialog<Gef0024>);
static const rsAddBuildList reg_dlg_Gef0027(QStringLiteral("Gef0027"), &erzeugeDialog<Gef0027>);
// Another group set in out of numerical order: Gef0117 to Gef0137a stand between Gef0027 and
// Gef0028, each suffixed dialog directly after its plain one.
static const rsAddBuildList reg_dlg_Gef0117(QStringLiteral("Gef0117"), &erzeugeDialog<Gef0117>);
static const rsAddBuildList reg_dlg_Gef0117a(QStringLiteral("Gef0117a"), &erzeugeDialog<Gef0117a>);
static const rsAddBuildList reg_dlg_Gef0127(QStringLiteral("Gef0127"), &erzeugeDialog<Gef0127>);
static const rsAddBuildList reg_dlg_Gef0127a(QStringLiteral("Gef0127a"), &erzeugeDialog<Gef0127a>);
static const rsAddBuildList reg_dlg_Gef0137(QStringLiteral("Gef0137"), &erzeugeDialog<Gef0137>);
static const rsAddBuildList reg_dlg_Gef0137a(QStringLiteral("Gef0137a"), &erzeugeDialog<Gef0137a>);
static const rsAddBuildList reg_dlg_Gef0028(QStringLiteral("Gef0028"), &erzeugeDialog<Gef0028>);
static const rsAddBuildList reg_dlg_Gef0029(QStringLiteral("Gef0029"), &erzeugeDialog<Gef0029>);
static const rsAddBuildList reg_dlg_Gef0030(QStringLiteral("Gef0030"), &erzeugeDialog<Gef0030>);
static const rsAddBuildList reg_dlg_Gef0035(QStringLiteral("Gef0035"), &erzeugeDialog<Gef0035>);
// A suffixed form is a dialog class of its own with its own factory, not a setting of the plain
// form, so it needs this line besides the one for Gef0035.
static const rsAddBuildList reg_dlg_Gef0035a(QStringLiteral("Gef0035a"), &erzeugeDialog<Gef0035a>);
static const rsAddBuildList reg_dlg_Gef0036(QStringLiteral("Gef0036"), &erzeugeDialog<Gef0036>);
static const rsAddBuildList reg_dlg_Gef0036a(QStringLiteral("Gef0036a"), &erzeugeDialog<Gef0036a>);
static const rsAddBuildList reg_dlg_Gef0037(QStringLiteral("Gef0037"), &erzeugeDialog<Gef0037>);
static const rsAddBuildList reg_dlg_Gef0040(QStringLiteral("Gef0040"), &erzeugeDialog<Gef0040>);
static const rsAddBuildList reg_dlg_Gef0043(QStringLiteral("Gef0043"), &erzeugeDialog<Gef0043>);
static const rsAddBuildList reg_dlg_Gef0044(QStringLiteral("Gef0044"), &erzeugeDialog<Gef0044>);
static const rsAddBuildList reg_dlg_Gef0045(QStringLiteral("Gef0045"), &erzeugeDialog<Gef0045>);
static const rsAddBuildList reg_dlg_Gef0046(QStringLiteral("Gef0046"), &erzeugeDialog<Gef0046>);
static const rsAddBuildList reg_dlg_Gef0047(QStringLiteral("Gef0047"), &erzeugeDialog<Gef0047>);
static const rsAddBuildList reg_dlg_Gef0048(QStringLiteral("Gef0048"), &erzeugeDialog<Gef0048>);
static const rsAddBuildList reg_dlg_Gef0049(QStringLiteral("Gef0049"), &erzeugeDialog<Gef0049>);
static const rsAddBuildList reg_dlg_Gef0060(QStringLiteral("Gef0060"), &erzeugeDialog<Gef0060>);
static const rsAddBuildList reg_dlg_Gef0071(QStringLiteral("Gef0071"), &erzeugeDialog<Gef0071>);
static const rsAddBuildList reg_dlg_Gef0080(QStringLiteral("Gef0080"), &erzeugeDialog<Gef0080>);
static const rsAddBuildList reg_dlg_Gef0086(QStringLiteral("Gef0086"), &erzeugeDialog<Gef0086>);
static const rsAddBuildList reg_dlg_Gef0086a(QStringLiteral("Gef0086a"), &erzeugeDialog<Gef0086a>);
static const rsAddBuildList reg_dlg_Gef0089(QStringLiteral("Gef0089"), &erzeugeDialog<Gef0089>);
static const rsAddBuildList reg_dlg_Gef0090(QStringLiteral("Gef0090"), &erzeugeDialog<Gef0090>);
static const rsAddBuildList reg_dlg_Gef0190(QStringLiteral("Gef0190"), &erzeugeDialog<Gef0190>);
static const rsAddBuildList reg_dlg_Gef0191(QStringLiteral("Gef0191"), &erzeugeDialog<Gef0191>);
static const rsAddBuildList reg_dlg_Gef0192(QStringLiteral("Gef0192"), &erzeugeDialog<Gef0192>);
static const rsAddBuildList reg_dlg_Gef0193(QStringLiteral("Gef0193"), &erzeugeDialog<Gef0193>);
static const rsAddBuildList reg_dlg_Gef0194(QStringLiteral("Gef0194"), &erzeugeDialog<Gef0194>);
static const rsAddBuildList reg_dlg_Gef0290(QStringLiteral("Gef0290"), &erzeugeDialog<Gef0290>);
static const rsAddBuildList reg_dlg_Gef0291(QStringLiteral("Gef0291"), &erzeugeDialog<Gef0291>);
static const rsAddBuildList reg_dlg_Gef0292(QStringLiteral("Gef0292"), &erzeugeDialog<Gef0292>);
static const rsAddBuildList reg_dlg_Gef0390(QStringLiteral("Gef0390"), &erzeugeDialog<Gef0390>);
static const rsAddBuildList reg_dlg_Gef0391(QStringLiteral("Gef0391"), &erzeugeDialog<Gef0391>);
static const rsAddBuildList reg_dlg_Gef0490(QStringLiteral("Gef0490"), &erzeugeDialog<Gef0490>);
static const rsAddBuildList reg_dlg_Gef0491(QStringLiteral("Gef0491"), &erzeugeDialog<Gef0491>);
static const rsAddBuildList reg_dlg_Gef0492(QStringLiteral("Gef0492"), &erzeugeDialog<Gef0492>);
static const rsAddBuildList reg_dlg_Gef0493(QStringLiteral("Gef0493"), &erzeugeDialog<Gef0493>);
static const rsAddBuildList reg_dlg_Gef0525(QStringLiteral("Gef0525"), &erzeugeDialog<Gef0525>);
static const rsAddBuildList reg_dlg_Gef0590(QStringLiteral("Gef0590"), &erzeugeDialog<Gef0590>);
static const rsAddBuildList reg_dlg_Gef0690(QStringLiteral("Gef0690"), &erzeugeDialog<Gef0690>);
static const rsAddBuildList reg_dlg_Gef0093b(QStringLiteral("Gef0093b"), &erzeugeDialog<Gef0093b>);
// From here to GefSa04a the names carry letters in place of the four-digit number, and their data
// classes are registered only after the dialogs. That order works because the dialog factory names
// only the dialog class and receives the form number when it is called.
static const rsAddBuildList reg_dlg_GefFb01(QStringLiteral("GefFb01"), &erzeugeDialog<GefFb01>);
static const rsAddBuildList reg_dlg_GefGe01(QStringLiteral("GefGe01"), &erzeugeDialog<GefGe01>);
// GefLf01 stands ahead of the GefKv dialogs, while GefLf01_ comes after the GefKv classes in the
// block below. Both blocks hold the same 13 names apart from the underscore, so an addition to one
// calls for a look at the other.
static const rsAddBuildList reg_dlg_GefLf01(QStringLiteral("GefLf01"), &erzeugeDialog<GefLf01>);
static const rsAddBuildList reg_dlg_GefKv03(QStringLiteral("GefKv03"), &erzeugeDialog<GefKv03>);
static const rsAddBuildList reg_dlg_GefKv03a(QStringLiteral("GefKv03a"), &erzeugeDialog<GefKv03a>);
static const rsAddBuildList reg_dlg_GefKv03a6(QStringLiteral("GefKv03a6"), &erzeugeDialog<GefKv03a6>);
static const rsAddBuildList reg_dlg_GefKv07(QStringLiteral("GefKv07"), &erzeugeDialog<GefKv07>);
static const rsAddBuildList reg_dlg_GefKv11(QStringLiteral("GefKv11"), &erzeugeDialog<GefKv11>);
static const rsAddBuildList reg_dlg_GefKv12(QStringLiteral("GefKv12"), &erzeugeDialog<GefKv12>);
static const rsAddBuildList reg_dlg_GefKv13(QStringLiteral("GefKv13"), &erzeugeDialog<GefKv13>);
static const rsAddBuildList reg_dlg_GefKv14(QStringLiteral("GefKv14"), &erzeugeDialog<GefKv14>);
static const rsAddBuildList reg_dlg_GefSa04(QStringLiteral("GefSa04"), &erzeugeDialog<GefSa04>);
static const rsAddBuildList reg_dlg_GefSa04a(QStringLiteral("GefSa04a"), &erzeugeDialog<GefSa04a>);

// These lines use the same registrar type and build function as the first block and differ only in
// their place. They run after the dialogs, so these data classes are registered later than Gef_,
// and the root must not be taken for the last data class.
static const rsAddDatenBaseBuildList reg_GefFb01_(QStringLiteral("GefFb01_"), &erzeuge<GefFb01_>);
static const rsAddDatenBaseBuildList reg_GefGe01_(QStringLiteral("GefGe01_"), &erzeuge<GefGe01_>);
static const rsAddDatenBaseBuildList reg_GefKv03_(QStringLiteral("GefKv03_"), &erzeuge<GefKv03_>);
static const rsAddDatenBaseBuildList reg_GefKv03a_(QStringLiteral("GefKv03a_"), &erzeuge<GefKv03a_>);
static const rsAddDatenBaseBuildList reg_GefKv03a6_(QStringLiteral("GefKv03a6_"), &erzeuge<GefKv03a6_>);
static const rsAddDatenBaseBuildList reg_GefKv07_(QStringLiteral("GefKv07_"), &erzeuge<GefKv07_>);
static const rsAddDatenBaseBuildList reg_GefKv11_(QStringLiteral("GefKv11_"), &erzeuge<GefKv11_>);
static const rsAddDatenBaseBuildList reg_GefKv12_(QStringLiteral("GefKv12_"), &erzeuge<GefKv12_>);
static const rsAddDatenBaseBuildList reg_GefKv13_(QStringLiteral("GefKv13_"), &erzeuge<GefKv13_>);
static const rsAddDatenBaseBuildList reg_GefKv14_(QStringLiteral("GefKv14_"), &erzeuge<GefKv14_>);
static const rsAddDatenBaseBuildList reg_GefLf01_(QStringLiteral("GefLf01_"), &erzeuge<GefLf01_>);
static const rsAddDatenBaseBuildList reg_GefSa04_(QStringLiteral("GefSa04_"), &erzeuge<GefSa04_>);
// The constant texts in the initialiser below are built after this last registrar, again by the
// order of definition. There the comma operators call the four functions from left to right and
// drop their results, and the closing true is merely the value the variable keeps.
static const rsAddDatenBaseBuildList reg_GefSa04a_(QStringLiteral("GefSa04a_"), &erzeuge<GefSa04a_>);

// The constant texts are built among the registrations.
static const bool g_texte = (DatumsFehlertexte(), DatumsFehlertexteAnteile(), ZeitraumFehlertexte(), GefTrenner(), true);

/*
 * Keeps a list of pension and burden entries, adds their split amounts into two totals and
 * supplies the text that displays those totals. Control runs both ways: Set_U stamps the area
 * number on the entries, which they need before they hand an amount to their own tables, and Get_U
 * collects the results they have computed. The list pointer can be shared between a form and its
 * copy, so the release depends on which of the two is being destroyed.
 */
#include "gefsa04.h"

#include "gefsa04a.h"
#include "varlist.h"

GefSa04a_Array::GefSa04a_Array(DatenBase* holder) : ArrayDlist_U(QStringLiteral("GefSa04a_"), holder) {}

// A list that is already there is kept, so repeated calls neither lose entries nor leak a list.
void GefSa04_U::Creat()
{
    if (!GefSa04a_Arr)
        GefSa04a_Arr = new GefSa04a_Array(this);
}

void GefSa04_U::Kill()
{
    // A copy shares the list of the form it copies and never frees it.
    if (!isGenTemp())
        delete GefSa04a_Arr;
    // Cleared on both paths: after a delete it would dangle, and in a copy it would still point at
    // the other form's list.
    GefSa04a_Arr = nullptr;
    CEinkunftBasis::Kill();
}

GefSa04_::GefSa04_(int a, int b, int c, int d) : GefSa04_U(a, b, c, d)
{
    setClassName(QStringLiteral("GefSa04_"));
    init();
    // A list holder: the host shows the entries by kind, legal ground and
    // deductible amount.
    setFlag(0x400, 0);
    addOrderVarname(1, QStringLiteral("gefsa4a_ArtString"), 0);
    addOrderVarname(2, QStringLiteral("gefsa4a_Rechtsgrund"), 0);
    addOrderVarname(3, QStringLiteral("gefsa4a_Ansetzbar"), 0);
    setDefaultSortModus(QStringLiteral("1|2|3"));
    Clear(0);
}

GefSa04_::~GefSa04_()
{
    // While a dialog is attached, neither the children nor the list are released here.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefSa04_::initVars()
{
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    declare(QStringLiteral("GefSa04a_Arr"), DatenTyp(GefSa04a_Arr, QStringLiteral("GefSa04a_Array")));
    declare(QStringLiteral("gefsa4_Renten"), DatenTyp(gefsa4_Renten));
    declare(QStringLiteral("gefsa4_DauerndeLasten"), DatenTyp(gefsa4_DauerndeLasten));
    declare(QStringLiteral("sum_text"), DatenTyp(sum_text));
    return varCount();
}

int GefSa04_::Clear(int)
{
    DatenBase::Clear(0);
    gefmitglieder::leere(mitglieder(), *this);
    return 0;
}

const gefmitglieder::Tabelle<GefSa04_>& GefSa04_::mitglieder()
{
    using K = GefSa04_;
    using namespace gefmitglieder;
    // The host's Clear resets every value; the entry list stays. IstGleich
    // compares the income item's own figures only: the two totals and the
    // summary text follow the entries, which are compared on their own.
    static const Tabelle<K> t = {
        GEF_MITGLIED(GefSa04a_Arr, Kopiert | Bleibt),
        GEF_MITGLIED(gefsa4_Renten, Kopiert),
        GEF_MITGLIED(gefsa4_DauerndeLasten, Kopiert),
        GEF_MITGLIED(sum_text, Kopiert),
    };
    return t;
}

QString GefSa04_::summenText()
{
    return QStringLiteral(
        "<![CDATA[<table width=\"100%\" class=\"rsButtonInnerTable\">"
        "$IF(get(Gef_[M]\\GefSa04_\\gefsa4_Renten)!=0;<tr><td>Renten:</td><td align=\"right\">"
        "$GET(Gef_[M]\\GefSa04_\\gefsa4_Renten) $CUR</td></tr>)"
        "$IF(get(Gef_[M]\\GefSa04_\\gefsa4_DauerndeLasten)!=0;<tr><td>Dauernde Lasten:</td><td align=\"right\">"
        "$GET(Gef_[M]\\GefSa04_\\gefsa4_DauerndeLasten) $CUR</td></tr>)</table>]]>");
}

int GefSa04_::Rechnung(int)
{
    // The text itself is constant. The amounts appear when the placeholders are evaluated, and a
    // row whose total is 0 drops out through its $IF.
    sum_text = summenText();
    return 1;
}

// Also reached from an entry: GefSa04a_::lassNummerieren calls its parent's Set_U when the entry
// has no variant yet. Items of another type are passed over.
void GefSa04_::Set_U()
{
    if (!GefSa04a_Arr)
        return;
    for (int i = 0; i < GefSa04a_Arr->Dim(); ++i)
        if (auto* e = dynamic_cast<GefSa04a_*>(GefSa04a_Arr->Get(i)))
            e->vari = BEREICH_RE;
}

void GefSa04_::Get_U(int)
{
    // Both totals restart at zero, so a repeated call does not add up twice and an empty or absent
    // list leaves 0. Two entries, a pension of 180 and a burden of 500, give the totals 180 and
    // 500.
    gefsa4_Renten = EuroType();
    gefsa4_DauerndeLasten = EuroType();
    if (!GefSa04a_Arr || GefSa04a_Arr->count() == 0)
        return;
    for (int i = 0; i < GefSa04a_Arr->Dim(); ++i) {
        auto* e = dynamic_cast<GefSa04a_*>(GefSa04a_Arr->Get(i));
        if (!e)
            continue;
        gefsa4_Renten += e->gefsa4a_Renten;
        gefsa4_DauerndeLasten += e->gefsa4a_DauerndeLasten;
    }
}

bool GefSa04_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefSa04_*>(other);
    return o && istGleichEinkuenfte(*o) && gefmitglieder::gleich(mitglieder(), *this, *o);
}

void GefSa04_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefSa04_*>(target);
    auto* s = dynamic_cast<GefSa04_*>(source);
    if (!t || !s || t == s)
        return;
    t->CEinkunftBasis::operator=(*s);
    // The list pointer is copied, not the entries; Kill relies on isGenTemp() to tell the sharer
    // from the owner.
    gefmitglieder::kopiere(mitglieder(), *t, *s);
}

void GefSa04_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    if (!IstDatenVersionAelter(57084) || !GefSa04a_Arr)
        return;
    // The entry that moves into a freed place is examined too.
    for (int i = 0; i < GefSa04a_Arr->Dim();) {
        // The index advances when an entry stays. With the kinds 3, 3, 1, position 0 is deleted
        // twice and kind 1 is then passed there; advancing after a deletion would skip the second
        // 3.
        auto* e = dynamic_cast<GefSa04a_*>(GefSa04a_Arr->Get(i));
        if (e && e->gefsa4a_Art == 3)
            GefSa04a_Arr->Del(e, 4);
        else
            ++i;
    }
}

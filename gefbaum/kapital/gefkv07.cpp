/*
 * Builds, clears, copies and updates the state table beneath a creditable-taxes category. Clear
 * creates the table with its three columns, the constructor then sets the format of the amount
 * column, and ioUpdate leaves the sums that GefKvKategorie::Get_U fetches as the ZIV amount.
 */
#include "gefkv07.h"

#include "logging.h"
#include "lookup.h"

GefKv07_::GefKv07_(int, int, int, int) : gefkv7_TableData(QStringLiteral("SSe"))
{
    setClassName(QStringLiteral("GefKv07_"));
    DatenBase::init();
    Clear(0);
    // The format of the amount column belongs to each object's table.
    Variable* v = getVar(QStringLiteral("gefkv7_TableData"));
    if (TabListeSum* t = v ? v->value().table() : nullptr)
        t->setFormatFlags(2, 0x720000);
    else
        rs_logAssert("gefbaum/gefvars", 2885, "%s", "td58");
}

GefKv07_::~GefKv07_()
{
    // While a dialog is attached to the object, its children are not released here.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefKv07_::initVars()
{
    // A second call returns the existing count, so the table is not declared twice.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gefkv7_TableData"), DatenTyp(gefkv7_TableData), 200, 0, 0x0482A088);
    return varCount();
}

int GefKv07_::Clear(int)
{
    DatenBase::Clear(0);
    // One row a state: as many as the user enters.
    gefkv7_TableData.create(QStringLiteral("SSe"), 1);
    gefkv7_TableData.setUserRows(true);
    return 0;
}

bool GefKv07_::IstGleich(DatenBase* other) { return other && DatenBase::operator==(*other); }

void GefKv07_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefKv07_*>(target);
    auto* s = dynamic_cast<GefKv07_*>(source);
    // Null, an object of another class and a copy onto itself end here, after beforeCopy has
    // already run.
    if (!t || !s || t == s)
        return;
    t->SteuerDatenBase::operator=(*s);
    t->gefkv7_TableData = s->gefkv7_TableData;
}

void GefKv07_::ioUpdate(unsigned long, RS_Archive&, DatenBase*)
{
    for (int r = 0; r < gefkv7_TableData.getNumRows(); ++r) {
        QString text = gefkv7_TableData.data(r, 0).toString();
        // An empty state cell is not looked up and stays empty.
        if (!text.isEmpty())
            text = rsStaatInfoList::GetLandNameNeu(text);
        gefkv7_TableData.data(r, 0).setString(text);
    }
    gefkv7_TableData.Rechnung();
}

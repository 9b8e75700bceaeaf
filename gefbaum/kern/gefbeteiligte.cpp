/*
 * Leads from a form to the partners in null-tolerant steps: root, partner list, partner array,
 * records. Each step passes a missing link on as null, so callers can chain them unchecked.
 */
#include "gefbeteiligte.h"

#include "arraydlist.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "steuer.h"

Gef_* gefWurzelVon(const DatenBase* obj)
{
    if (obj)
        if (auto* g = dynamic_cast<Gef_*>(obj->parentObject()))
            return g;
    // Only the direct parent was tried, so a more deeply nested object gets the current case's
    // root.
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

DatenBase* gefPartnerliste(const Gef_* wurzel) { return wurzel ? wurzel->Gef0004_Ptr : nullptr; }

ArrayDlist_U* gefPartnerArray(DatenBase* partnerliste)
{
    if (!partnerliste)
        return nullptr;
    Variable* v = partnerliste->getVar(QStringLiteral("Gef0004a_Arr"), QString(), false);
    return v ? v->value().list() : nullptr;
}

ArrayDlist_U* gefPartnerArrayVon(const DatenBase* obj)
{
    return gefPartnerArray(gefPartnerliste(gefWurzelVon(obj)));
}

QString beteiligtenName(const Gef0004a_& b)
{
    QString s;
    if (!b.gef4a_Titel.isEmpty())
        s += b.gef4a_Titel + QLatin1Char(' ');
    // Title "Dr.", name "Berg", first name "Eva" and Namensbestandteil "von" give "Dr. Berg, Eva
    // von".
    if (b.gef4a_Anrede != QLatin1String("Firma")) {
        s += b.gef4a_Name;
        if (!b.gef4a_Vorname.isEmpty())
            s += QStringLiteral(", ") + b.gef4a_Vorname;
        if (!b.gef4a_Namensbestandteil.isEmpty())
            s += QLatin1Char(' ') + b.gef4a_Namensbestandteil;
    }
    return s;
}

void gefFuerBeteiligte(const DatenBase* obj, const std::function<void(Gef0004a_&)>& f)
{
    ArrayDlist_U* arr = gefPartnerArrayVon(obj);
    // The null test must precede Dim(), which is read afresh on each pass.
    for (int i = 0; arr && i < arr->Dim(); ++i)
        if (auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i)))
            f(*b);
}

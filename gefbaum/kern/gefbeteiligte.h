#pragma once
// Ways from a form under the root to the partners: the root, the partner
// list and the list's partner array, each possibly missing.

class ArrayDlist_U;
class DatenBase;
class Gef_;
class Gef0004a_;
class QString;

#include <functional>

/// The root: `obj`'s parent when that is the root, else the root of the
/// current tax case; null when there is none.
Gef_* gefWurzelVon(const DatenBase* obj);
/// The root's partner list, or null.
DatenBase* gefPartnerliste(const Gef_* wurzel);
/// The partner array ("Gef0004a_Arr") of a partner list, or null.
ArrayDlist_U* gefPartnerArray(DatenBase* partnerliste);
/// The partner array of the root's partner list, or null.
ArrayDlist_U* gefPartnerArrayVon(const DatenBase* obj);
/// A partner's line in the share overviews: the title, then "Name, Vorname
/// Namensbestandteil"; a company by its title alone.
QString beteiligtenName(const Gef0004a_& b);
/// `f` for every partner record of the root's partner list, in list order
/// (empty entries skipped); nothing without a list.
void gefFuerBeteiligte(const DatenBase* obj, const std::function<void(Gef0004a_&)>& f);

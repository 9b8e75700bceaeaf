#pragma once
// The last phase of the root's recalculation: the per-partner result
// tables, the partners' income to be attributed per profit kind, the share
// of the section 10f deduction and the creditable taxes per partner.

#include <QString>
#include <QVector>

class Gef_;
class Gef0004a_;

namespace gefergebnis {
/// Empties every result table and sets all flags to 0, before the items
/// are distributed.
void leereTabellen(Gef_& w);
/// The partner's row in each result table of the income forms, at row
/// `zeile` of `anzahl` partners; the partner's totals are current.
void schreibeZeilen(Gef_& w, Gef0004a_& b, int zeile, int anzahl);
/// The column sums of the tables of the income forms, after the last row.
void rechneSummen(Gef_& w);
/// The closing steps, run in every recalculation: the section 10f shares,
/// the creditable-taxes form and its table.
void schliesseAb(Gef_& w, int anzahl);
/// The name under which a partner's rows appear: a company by its title, a
/// person as "Name, Vorname".
QString anzeigename(const Gef0004a_& b);
/// The partners in the partner list's sort order, up to the first gap.
QVector<Gef0004a_*> sortierteBeteiligte(Gef_& w);
} // namespace gefergebnis

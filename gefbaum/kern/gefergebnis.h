#pragma once
// The last phase of the root's recalculation: the per-partner result
// tables, the partners' income to be attributed per profit kind, the share
// of the section 10f deduction and the creditable taxes per partner.

#include <QString>
#include <QVector>

#include <memory>

class Gef_;
class Gef0004a_;
class Gef0009_;

namespace gefergebnis {
struct Quellen;

/// The result tables of one recalculation. Made before the items are
/// distributed, it sets every table's flag to 0; a table keeps its rows
/// until the run writes it, and when the run ends (the object goes) every
/// table the run did not write is emptied. So the rows are written in place
/// run after run, and what the income forms offer (their links, tables and
/// the partner variables' names) is looked up once per run, not once per
/// partner.
class Ergebnislauf {
public:
    explicit Ergebnislauf(Gef_& w);
    ~Ergebnislauf();
    Ergebnislauf(const Ergebnislauf&) = delete;
    Ergebnislauf& operator=(const Ergebnislauf&) = delete;

    /// The partner's row in each result table of the income forms, at row
    /// `zeile` of `anzahl` partners; the partner's totals are current.
    void schreibeZeilen(Gef0004a_& b, int zeile, int anzahl);
    /// The column sums of the tables of the income forms, after the last row.
    void rechneSummen();
    /// The closing steps, run in every recalculation: the section 10f
    /// shares, the creditable-taxes form and its table. `sortiert`: the
    /// partners in sort order when the caller has them at hand, else null.
    void schliesseAb(int anzahl, const QVector<Gef0004a_*>* sortiert = nullptr);

    /// Table k with the variant, ready for rows 0 to anzahl - 1 and flagged
    /// as written; null when the builder gives no object.
    Gef0009_* tabelle(int k, int variante, int anzahl);

private:
    Gef_& m_w;
    Gef0009_* m_tabelle[9] = {};
    std::unique_ptr<Quellen> m_quellen;
};

/// The name under which a partner's rows appear: a company by its title, a
/// person as "Name, Vorname".
QString anzeigename(const Gef0004a_& b);
/// The partners in the partner list's sort order, up to the first gap.
QVector<Gef0004a_*> sortierteBeteiligte(Gef_& w);
} // namespace gefergebnis

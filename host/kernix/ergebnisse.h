#pragma once
// The figures of the last overall update for the host program, read from
// the declaration's data objects by class and variable name, as any module
// of the host reads another's data; the host knows none of the
// declaration's classes.

#include "kernix_export.h"

#include <QByteArray>

class DatenBase;

struct KERNIX_EXPORT Ergebnisse {
    /// The partners, the income items and the income forms of the
    /// declaration below `wurzel` as one JSON document, amounts with two
    /// places:
    /// - "beteiligte": every partner in the partner list's sort order with
    ///   "path", "laufendeNummer", "name" (the display name of the form
    ///   pages: a company's title, else the list-box name), "aktiv",
    ///   "anteil" (8 places), "einkuenfte" (its part of every item the
    ///   income forms published, in their order: "code", "text", "betrag",
    ///   as the declaration's published look-up gives it), "summen" (its
    ///   totals by kind "VV", "KV", "GE", "SE", "FW", "SONST" and
    ///   "gesamt"), "zuzurechnen" (its attributable income by kind, as the
    ///   result tables hold it), "ergebnisse" (its row of every result table
    ///   the recalculation wrote: "variante", "titel" and "spalten", each
    ///   column's "titel" and "betrag") and, where the table of the
    ///   creditable taxes holds the partner, "anrechenbareSteuern"
    ///   ("KapESt", "KiSt", "SolZ", "ZIV");
    /// - "einkuenfte": every item with "code", "text", "flag", "form" (the
    ///   path of the form that published it), "betrag", "summeBeteiligte"
    ///   (the sum of the partners' parts) and "differenz" (what reached no
    ///   partner);
    /// - "formen": every income form of letting, capital, other income, the
    ///   three profit kinds and foreign income with "art" ("VV", "KV",
    ///   "SONST", "GE", "SE", "FW", "AUS"), "path", "variante",
    ///   "zuzurechnen" (its attributable total; of the foreign income all
    ///   its amounts), "steuerfrei" (a profit form's tax-free 40 % of its
    ///   partial income, which the partners' figures are without),
    ///   "summeBeteiligte" and "differenz" (what reached no partner).
    static QByteArray alsJson(DatenBase* wurzel);
};

#pragma once
// The figures of the last overall update for the host program, read from
// the declaration's data objects by class and variable name, as any module
// of the host reads another's data; the host knows none of the
// declaration's classes.

#include "kernix_export.h"

#include <QByteArray>

class DatenBase;

struct KERNIX_EXPORT Ergebnisse {
    /// The partners and income items of the declaration below `wurzel` as
    /// one JSON document: "beteiligte", every partner in the partner list's
    /// sort order with "path", "laufendeNummer", "name" (the display name
    /// of the form pages: a company's title, else the list-box name),
    /// "aktiv", "anteil" (8 places), "einkuenfte" (its part of each item:
    /// "code", "text", "betrag"), "summen" (its totals by kind "VV", "KV", "GE", "SE", "FW",
    /// "SONST" and "gesamt") and "zuzurechnen" (its attributable income by
    /// kind), and "anrechenbareSteuern" ("KapESt", "KiSt", "SolZ", "ZIV")
    /// where the result table of the creditable taxes holds the partner; then "einkuenfte", every item with "code", "text", "flag" and
    /// "summeBeteiligte", the sum of the partners' parts. Amounts with two
    /// places. The items are those of the partners' stored income lists.
    /// Last, where the declaration has foreign income,
    /// "auslaendischeEinkuenfte": the items the foreign-income node
    /// published, in its order, each with "code", "text", "betrag", "flag",
    /// "anteile" (each partner's share, in the partners' order, as the
    /// declaration's published look-up gives it) and "summeBeteiligte".
    static QByteArray alsJson(DatenBase* wurzel);
};

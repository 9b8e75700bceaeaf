#pragma once
// Inside the lookups: the sixteen federal states with the layout of their
// tax numbers, and the reading of the data files. Not part of the host's
// interface.

#include <QList>
#include <QString>
#include <QStringList>

namespace lookup_intern {

/// How a state's check digit is computed.
/// The weights of the 11 methods stand for the first twelve digits of the
/// 13-digit form (the check digit is the thirteenth).
enum class Pruefverfahren {
    Elfer,          ///< the modified 11 method: 11 − (weighted sum mod 11), 10 and 11 → 0
    ElferRest,      ///< Nordrhein-Westfalen: the check digit is the weighted sum mod 11
    Zweier,         ///< the 2 method (summands and powers of two, see the implementation)
    RheinlandPfalz, ///< weights 1 and 2, products over 9 by their digit sum, 10 − (sum mod 10)
    Berlin          ///< the 11 method with weights A or B, by office and district
};

struct Bundesland {
    int nummer;
    const char* name;        ///< UTF-8
    const char* amtPrefix;   ///< leading digits of the state's four-digit office numbers
    const char* elsterPrefix;///< digits put before the office part of the layout in the 13-digit form
    /// Printed layout: F office, B district, U distinguishing number, P check
    /// digit, '0' a fixed zero; '/' and ' ' stand as they are.
    const char* layout;
    Pruefverfahren verfahren;
    /// Weights of the first twelve digits of the 13-digit form (11 methods
    /// and Rheinland-Pfalz); null for the 2 method and Berlin.
    const int* gewichte;
};

/// The state with that number (1..16), or null.
const Bundesland* bundesland(int nummer);
/// The state a four-digit office number belongs to, or null.
const Bundesland* bundeslandVonAmt(const QString& amtsnummer4);
/// The state a four-digit office number belongs to, 17 when none.
int bundeslandNummerVonAmt(int amtsnummer);

/// The non-comment, non-empty lines of a data file of the host's resources,
/// each split at ';' with its fields trimmed. A missing file is logged.
QList<QStringList> datenZeilen(const QString& pfad);

} // namespace lookup_intern

#pragma once
// Inside the lookups: the sixteen federal states with the layout of their
// tax numbers, and the reading of the data files. Not part of the host's
// interface.

#include <QList>
#include <QString>
#include <QStringList>

namespace lookup_intern {

/// How a state's check digit is computed.
enum class Pruefverfahren {
    NurFormat,       ///< not verified, only layout and length
    ElferModifiziert,///< weights 2,3,4,5,6,7,2,3,4,5 from the right, 11 − sum mod 11, 10 and 11 → 0
    Zweier           ///< the 2 method (summands and powers of two, see the implementation)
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

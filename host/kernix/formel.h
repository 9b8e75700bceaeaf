#pragma once
// rsFormel: the small evaluator for formula texts of the data model, such as
// the sum text of a form's button and the amount keys that order a list box.
//
//   $IF(cond;text)         text when cond holds, else nothing
//   $IF(cond;then;else)    then or else
//   get(x)                 the value of x as an amount, for a condition
//   $GET(x)                the value of x as text (amounts with 2 decimals)
//   $CUR                   the currency sign "€"
//   <![CDATA[…]]>          the wrapper is dropped, its content evaluated
//
// A condition compares two operands (get(x) or a number) with >, <, >=, <=,
// == or !=; a single operand holds when it is not zero. x is a variable name
// or an object path whose last step is a variable name
// ("Gef_[M]\GefSa04_\gefsa4_Renten"). A variable that cannot be resolved
// reads as 0 and as "". A malformed formula yields the text evaluated up to
// the fault; the fault is logged once per evaluation. Nothing throws.

#include "kernix_export.h"
#include "datentyp.h"
#include "varlist.h"
#include "euro.h"

#include <QString>

#include <functional>

/// Resolves a variable reference of a formula: fills `out` with the value and
/// answers true, or answers false when there is no such variable.
using FormelResolver = std::function<bool(const QString& ref, DatenTyp* out)>;

class KERNIX_EXPORT rsFormel {
public:
    /// The formula's text.
    static QString evaluateText(const QString& formula, const FormelResolver& resolve);
    /// The formula's text read as an amount; an empty text is 0, and so is a
    /// text that is no amount (logged).
    static EuroType evaluateAmount(const QString& formula, const FormelResolver& resolve);
    /// Resolves variable names by the variable table of one object.
    static FormelResolver variablesOf(Varlist* object);
};

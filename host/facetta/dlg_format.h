#pragma once
// Formatters of the edit fields: how a value is shown and how a user's text
// is read back into a value.
//
// Numbers are shown with a decimal comma and without thousands separators, so
// that every shown text reads back to the same value. Input follows the
// German convention: a comma is the decimal mark and dots group thousands
// ("1.234,56", "1234,56"); without a comma a dot is a decimal point
// ("1234.56") unless it can only group thousands ("1.234.567"); a single dot
// before exactly three digits ("1.234") reads both ways and is refused.
// Amounts are read exactly (decimal, never through a binary float).
//
// Format flags of a variable or table column: bits 20-23 the number of
// digits before the decimal separator, bits 16-19 the decimal places, bit 31
// negative values allowed. Flags 0 mean the default of the kind: no digit
// limit, 2 decimals for amounts, negatives allowed except for unsigned
// numbers.

#include "facetta_export.h"

#include "datentyp.h"

#include <QString>

class rsEdit;

class FACETTA_EXPORT rsFormatter {
public:
    explicit rsFormatter(quint32 flags = 0) : m_flags(flags) {}
    virtual ~rsFormatter() = default;

    /// The value as the field shows it.
    virtual QString format(const DatenTyp& value) const = 0;
    /// Reads a user's text into `value` (converted to the value's kind).
    /// On bad text returns false, leaves the value untouched and names the
    /// fault in `error`.
    virtual bool parse(const QString& text, DatenTyp& value, QString* error) const = 0;

    quint32 flags() const { return m_flags; }

private:
    quint32 m_flags;
};

/// The default formatter of a value kind with the variable's format flags.
class FACETTA_EXPORT rsValueFormatter : public rsFormatter {
public:
    rsValueFormatter(char kind, quint32 formatFlags);
    QString format(const DatenTyp& value) const override;
    bool parse(const QString& text, DatenTyp& value, QString* error) const override;

    char kind() const { return m_kind; }
    int digits() const;
    int decimals() const;
    bool negativeAllowed() const;

private:
    char m_kind;
};

/// A text field with a picture: '9' a digit, 'X' any character, text in
/// single quotes shown as it stands ("99' '999' '999' '999" for the
/// identification number). The value holds the entered characters only.
class FACETTA_EXPORT rsStrNrFormatter : public rsFormatter {
public:
    rsStrNrFormatter(quint32 flags, const QString& mask);
    QString format(const DatenTyp& value) const override;
    bool parse(const QString& text, DatenTyp& value, QString* error) const override;

    const QString& mask() const { return m_mask; }

private:
    struct Slot {
        bool literal;
        QChar c; // the literal, or '9' / 'X'
    };
    QString m_mask;
    QList<Slot> m_slots;
};

/// A number with a unit after it ("12,50 %", "30 Tage"): `width` digits
/// before the decimal separator at most (0: no limit), `decimals` places.
class FACETTA_EXPORT zEinheitFormatter : public rsFormatter {
public:
    zEinheitFormatter(rsEdit* editor, const QString& unit, int width, int decimals, int = 0, bool = true,
                      quint32 flags = 0);
    QString format(const DatenTyp& value) const override;
    bool parse(const QString& text, DatenTyp& value, QString* error) const override;

    const QString& unit() const { return m_unit; }
    int width() const { return m_width; }
    int decimals() const { return m_decimals; }
    rsEdit* editor() const { return m_editor; }

private:
    rsEdit* m_editor;
    QString m_unit;
    int m_width;
    int m_decimals;
};

/// Shared number reading of the formatters: `text` read as a decimal number
/// (comma or point) into `value` of its kind, with at most `digits` digits
/// before the separator (0: any) and `decimals` places (-1: any; extra places
/// that are zero are accepted), negative values only when allowed.
FACETTA_EXPORT bool rsParseNumber(const QString& text, DatenTyp& value, int digits, int decimals, bool negative,
                                  QString* error);
/// A number of the value's kind shown with `decimals` places (-1: as needed)
/// and a decimal comma.
FACETTA_EXPORT QString rsFormatNumber(const DatenTyp& value, int decimals);
/// A number as a table or a list shows it: as rsFormatNumber, an amount
/// with decimal places with its thousands grouped by dots ("24.000,50",
/// which reads back as it was; an amount without decimal places is not
/// grouped, as "1.500" would read both ways).
FACETTA_EXPORT QString rsFormatGrouped(const DatenTyp& value, int decimals);

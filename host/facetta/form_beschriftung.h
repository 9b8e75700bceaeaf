#pragma once
// The captions of the form pages for the check print.
//
// A person checks the printed pages of a run against the official forms
// (ESt 1 B, FB, FE 1 to FE 5, FE-KAP, FE-AUS ...). Every field of every page
// kind and of every record a page holds (the partners' column records, the
// partner record of the FB pages, the page counters, the attachments) has a
// caption here in the form's words and, where the page writer knows it, the
// form line it fills. The tables mirror the field lists of form_seiten.h
// record by record: a field that holds a record (or an array of records)
// points to that record's table. A test walks every declared field of every
// page kind against these tables, so no field reaches the print without its
// caption.

#include "facetta_export.h"
#include "form_seiten.h"

#include <QString>

#include <cstddef>

struct FormFeldTafel;

/// How the check print shows a field.
enum class FormFeldArt {
    Wert,    ///< the value as it stands
    Kopf,    ///< a head row of a column table: the partner's name or number
    Kreuz,   ///< a mark: 1 is printed "ja", 0 leaves the field blank
    Schluessel, ///< a key number given as text, whose "0" means none: blank
    Bruch,   ///< a share's numerator, printed with its denominator as a reduced fraction
    /// A denominator or a valid-from date: printed with the field that names
    /// it (FormFeldText::nenner, FormFeldText::ab), a row of its own only
    /// where that field is empty.
    Beigabe,
};

/// The caption of one field.
struct FormFeldText {
    /// The field's declared name; "name[i]" for one element of an array,
    /// which then takes this caption before the one of "name".
    const char* feld;
    /// The caption in the form's words; in an array's caption "%1" stands
    /// for the element's number counted from 1.
    const char* text;
    /// The form line, 0 where the page writer does not know it.
    int zeile;
    FormFeldArt art;
    /// A numerator's denominator field (FormFeldArt::Bruch), else null.
    const char* nenner;
    /// The field of the date the value is valid from, printed after it
    /// ("1/2 ab 01.01.2015"), else null.
    const char* ab;
    /// The captions of the record the field holds (or of the records of the
    /// array it holds), else null.
    const FormFeldTafel* satz;
};

/// The captions of one record: a page kind or a record a page holds.
struct FACETTA_EXPORT FormFeldTafel {
    /// The record's name, for messages ("FE1Spalte", "FE1_01").
    const char* name;
    const FormFeldText* felder;
    std::size_t anzahl;
    /// For a column record: the head of column 0 (and of directory entry 0)
    /// where that column holds the partnership or the item shown rather than
    /// a partner; null where column 0 is a partner's.
    const char* spalteNull;
    /// The table that gives the captions this one does not hold (shared
    /// captions, a kind's wording over the common one), or null.
    const FormFeldTafel* sonst;

    /// The caption of a field: of the element "feld[index]" when this table
    /// or a table it falls back to has one, else of "feld"; null when there
    /// is none.
    const FormFeldText* finde(const QString& feld, int index = -1) const;
};

/// The captions of a page kind's fields.
FACETTA_EXPORT const FormFeldTafel& formFeldTafel(FormSeitenArt art);

/// The title of a page in the form's words, with the page's number where
/// the kind has numbered pages ("Anlage FE 1 Nr. 2 – Gewerbebetrieb").
FACETTA_EXPORT QString formSeitenTitel(FormSeitenArt art, int nummer);

/// The declared fields of a page kind, empty or not, in declared order, as
/// an output tree of names: a record as an object of its fields, an array
/// of records as an object with one element "0" (the record's fields), an
/// array of scalars as an object of its elements "0" to "N-1", any other
/// field as a scalar without value.
FACETTA_EXPORT FormWert formSeitenGeruest(FormSeitenArt art);

/// The caption of a field as printed: the caption with "%1" replaced by
/// index + 1 (an element without "%1" in its caption gets " (n)" added).
FACETTA_EXPORT QString formFeldBeschriftung(const FormFeldText& t, int index = -1);

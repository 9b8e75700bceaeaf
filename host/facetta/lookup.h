#pragma once
// The host's lookups and text helpers: federal states and world states, tax
// offices, tax numbers in the states' layouts and in the 13-digit form of the
// electronic filing, towns of a postcode, and the joining and splitting of
// street and name texts.
//
// Federal-state numbers. The sixteen states are numbered 1..16 in the
// ascending order of the state part of their four-digit federal tax-office
// numbers (the leading digits of the 13-digit tax number):
//    1 Saarland (10xx)               9 Baden-Württemberg (28xx)
//    2 Berlin (11xx)                10 Brandenburg (30xx)
//    3 Schleswig-Holstein (21xx)    11 Sachsen-Anhalt (31xx)
//    4 Hamburg (22xx)               12 Sachsen (32xx)
//    5 Niedersachsen (23xx)         13 Mecklenburg-Vorpommern (40xx)
//    6 Bremen (24xx)                14 Thüringen (41xx)
//    7 Hessen (26xx)                15 Nordrhein-Westfalen (5xxx)
//    8 Rheinland-Pfalz (27xx)       16 Bayern (9xxx)
// 17 stands for no federal state.

#include "datenbase.h"
#include "facetta_export.h"
#include "lookup_stringlist.h"
#include "vartexte.h"

#include <QList>
#include <QPair>
#include <QString>

class rsComboBox;
class rsEdit;

/// Number of "no federal state".
constexpr int BUNDESLAND_KEINES = 17;

/// Federal states and the states of the world.
class FACETTA_EXPORT rsStaatInfoList {
public:
    /// Kind of `GetStaatenListe`: the names of the foreign states.
    static constexpr int ART_STAATEN = 2;

    /// (name, code) of the states of the world for the state choice lists,
    /// sorted by name; the code is the numeric ISO 3166-1 code (Germany 276).
    /// Without `mitDeutschland` the list holds the foreign states only.
    static QList<QPair<QString, int>> GetStaatenkuerzelList(bool mitDeutschland = false);

    /// For the kinds 1 and 2 (`ART_STAATEN`): "Bitte auswählen..." followed by
    /// the names of the foreign states, sorted by name. Any other kind gives
    /// an empty list.
    static rsStringList GetStaatenListe(int kind);

    /// The current name of a state given by a former or other customary name
    /// ("Swasiland" → "Eswatini"); any other text comes back unchanged.
    static QString GetLandNameNeu(const QString& name);

    /// (name, number) of the sixteen federal states, in number order.
    static QList<QPair<QString, int>> GetBundeslandList();
    /// The allowed values of a federal-state choice with their texts: the
    /// sixteen states in number order, then 17, "kein Bundesland".
    static QList<VariablenAuswahl> GetBundeslandAuswahl();
};

/// One tax office.
struct FACETTA_EXPORT Finanzamt {
    int number = 0;   ///< four-digit federal tax-office number
    QString name;     ///< its name; its number as text where no name is listed
    int state = BUNDESLAND_KEINES;
};

/// The tax offices of all federal states. Offices whose name the checked-in
/// list does not carry are listed under their four-digit number.
class FACETTA_EXPORT Finanzamtliste {
public:
    explicit Finanzamtliste(int = 0);

    /// With an empty `name`: `list` receives the names of all offices of
    /// `state` (in number order) and the result is 0. With a name: the number
    /// of the office of that name in `state` (blanks around it and letter case
    /// do not matter), 0 when there is none; `list` is left as it was.
    int GetFinanzamt(rsStringList& list, const QString& name, int state, int = 0) const;
    /// The number of the office named `name` in `state`, 0 when unknown.
    int GetFinanzamt(const QString& name, int state, int = 0) const;

    /// The office with that number: true and `record` filled, else false
    /// and `record` left as it was.
    bool GetAdresse(int number, Finanzamt& record) const;
    /// The offices of `state` in number order; of all states for a state
    /// outside 1..16.
    QList<Finanzamt> aemter(int state) const;

    /// The names of all offices of all federal states as suggestions, in
    /// number order. The arguments do not narrow the list.
    rsWhisperList getFinanzamtListeAsWhisperList(int = 16, int = 0) const;
};

/// Tax numbers: the states' own layouts (as printed on the notices) and the
/// 13-digit form of the electronic filing: four-digit office number, a 0,
/// then the district, the distinguishing number and the check digit.
class FACETTA_EXPORT NOX_Steuernummer {
public:
    /// Results of `checkSteuernummer`.
    enum Pruefergebnis {
        STNR_GUELTIG = 0,       ///< valid
        STNR_LEER = 1,          ///< no text
        STNR_ZEICHEN = 2,       ///< a character other than digits, blanks, '/', '-', '.'
        STNR_LAENGE = 3,        ///< not 13 digits
        STNR_KEINE_NULL = 4,    ///< the fifth digit is not 0
        STNR_KEIN_LAND = 5,     ///< the office number belongs to no federal state
        STNR_PRUEFZIFFER = 6    ///< the check digit does not match
    };

    /// The tax number `stnr`, as entered in the layout of `state`, in the
    /// 13-digit form. `form` 1 and 2 both give that form (digits only). Blanks,
    /// '/', '-' and '.' in the input are ignored. An input of 13 digits is
    /// taken as already converted, whatever the state; an input of only the
    /// eight digits after the office part gets `officeNo` (or, when that is 0,
    /// `officeNoOld`) in front. "" when the input cannot be converted (a state
    /// outside 1..16, other characters, a length that fits neither the
    /// state's layout nor the forms above, a form other than 1 and 2).
    static QString ConvertSTNRToElster(const QString& stnr, int, int officeNo, int officeNoOld,
                                       int state, unsigned long form);

    /// The 13-digit form `elster` in the printed layout of `state`; for a
    /// `state` outside 1..16 the state the office number belongs to. "" when
    /// the number is not a 13-digit number of that state.
    static QString ConvertElsterToSTNR(const QString& elster, int state);

    /// Checks a tax number in the 13-digit form (see `Pruefergebnis`),
    /// its check digit by the state's published method: the modified 11
    /// method with the state's weights (Saarland, Hamburg, Bremen,
    /// Niedersachsen, Brandenburg, Sachsen-Anhalt, Sachsen,
    /// Mecklenburg-Vorpommern, Thüringen, Bayern; Berlin with weights A or B
    /// by office and district; Nordrhein-Westfalen's variant taking the
    /// remainder itself), Rheinland-Pfalz's own method, or the 2 method
    /// (Schleswig-Holstein, Hessen, Baden-Württemberg).
    static int checkSteuernummer(const QString& nr);

    /// Input pattern of a tax number of `state` in its own layout: '9' for a
    /// digit, '/' as it stands, a blank as "' '" (e.g. "999/999/99999");
    /// "X(15)" (any 15 characters) for a state outside 1..16. The office
    /// number and the current text do not change the pattern.
    static QString getFormatter(int state, int officeNo, const QString& stnr);

    /// The printed form of a tax number. Mode 5: a number in the 13-digit
    /// form is printed in the layout of its state; any other text, and any
    /// other mode, gives the text unchanged.
    static QString FormatiereSteuerNummer(const QString& nr, unsigned long mode = 5);
};

// ---- postcodes and towns
// No postcode table ships with the host, so these answer as for an unknown
// postcode.

/// The federal state of the postcode (17: none); may set the town and the
/// tax-office number. The controls are not touched (null allowed).
FACETTA_EXPORT int fillOrtWithPlz(const QString& plz, int& officeNo, QString& town, rsEdit* townCtrl,
                                  const QString& scratch, rsComboBox* stateCombo);
/// The tax-office number for a postcode and town, 0 when unknown.
FACETTA_EXPORT int getFinanzamtsnummerFromPLZUndOrt(int plz, const QString& town);
/// The town of a postcode, "" when unknown.
FACETTA_EXPORT QString GetOrtFromPostleitzahl(const QString& plz);
/// The towns of a postcode.
FACETTA_EXPORT rsWhisperList GetOrtWhisperList(const QString& plz);
/// The federal state of a postcode (17: none); may set town and country.
FACETTA_EXPORT int GetOrtUndLandFromPostleitzahl(const QString& plz, QString& town, QString& country);

// ---- street and name texts

/// House number and suffix as one text: number + suffix ("12", "a" → "12a").
FACETTA_EXPORT QString rs_mergeFullStreetNo(const QString& number, const QString& suffix);
/// Splits a house number: its leading digits, then the trimmed rest
/// ("12a" → "12", "a"; "12 - 14" → "12", "- 14").
FACETTA_EXPORT void rs_splitFullStreetNo(const QString& full, QString& number, QString& suffix);
/// The street line: street, house number with suffix, and remainder, the
/// non-empty ones joined by single blanks ("Hauptstraße", "12", "a", "" →
/// "Hauptstraße 12a").
FACETTA_EXPORT QString rs_mergeFullStreet(const QString& street, const QString& number, const QString& suffix,
                                          const QString& remainder);
/// Splits a street line into words: the last word beginning with a digit is
/// the house number (split as by `rs_splitFullStreetNo`), the words before it
/// the street, the words after it the remainder. Without such a word the
/// whole line is the street.
FACETTA_EXPORT void rs_splitFullStreet(const QString& full, QString& street, QString& number, QString& suffix,
                                       QString& remainder);

/// a + sep + b when both are non-empty; otherwise the non-empty one alone, or
/// "" when both are empty.
FACETTA_EXPORT QString StringKommaString(const QString& a, const QString& b, const QString& sep);

#pragma once
// The texts a person reads for the variables of a data class: the label of
// each control and, for choices (radio groups, choice lists), the allowed
// values with their texts; for a table, the column whose cells are chosen
// from a list. Each class keeps its texts as data beside its
// variable table and registers them once at start-up, as it registers the
// class itself; the window's controls, the command line's variable list and
// the refusal messages all read them here.

#include "kernix_export.h"

#include <QList>
#include <QString>

class DatenTyp;

/// One allowed value of a choice and the text it is shown with.
struct VariablenAuswahl {
    int wert = 0;
    QString text;
};

/// The values a field takes: for a number, an amount or a date its least
/// and greatest value, written as a person writes them ("0", "100",
/// "01.01.1900"); for a text, the whole numbers it may hold (or nothing). An
/// empty bound leaves that end open.
struct Wertebereich {
    QString von;
    QString bis;
    bool offen() const { return von.isEmpty() && bis.isEmpty(); }
};

/// The texts of one variable of a class.
struct VariablenText {
    /// The variable's name as its class declares it (array elements by their
    /// base name, "gef60_art" for "gef60_art[3]", or one element by its own
    /// name, which takes precedence).
    QString variable;
    /// The label of its control ("Eintrittsdatum").
    QString label;
    /// The allowed values with their texts; empty for a free entry.
    QList<VariablenAuswahl> auswahl;
    /// The group of fields the control stands in ("Anschrift"); empty for
    /// a field outside any group. It has an initialiser of its own, so that
    /// a text given as {variable, label, choices} leaves it out.
    QString gruppe = QString();
    /// For a table: the column whose cells are edited with a choice list
    /// that also takes typed texts (its entries are the dialog's); -1 for
    /// none.
    int auswahlSpalte = -1;
    /// For a choice: what a person looking for a value the list does not
    /// offer should know (where that case is marked instead); empty for none.
    QString ablehnungsHinweis = QString();
    /// The values the field takes; open for any value of its kind.
    Wertebereich bereich = Wertebereich();
    /// For a table's choice column (`auswahlSpalte`): the cells take the
    /// list's entries only, no other typed text.
    bool nurAuswahl = false;
};

class DatenBase;

class KERNIX_EXPORT VariablenTexte {
public:
    /// Registers (or extends) the texts of a class; a later label, choice
    /// list, group or choice column for the same variable replaces the
    /// earlier one, an empty one (a column of -1) leaves it. The texts of
    /// the objects of one kind of a class are registered under the class
    /// and the kind, "Gef0125_/VV" (see `klasseVon`): they go before the
    /// class's own, which fill in what they leave out.
    VariablenTexte(const QString& klasse, const QList<VariablenText>& texte);

    /// The key an object's texts are looked up by: its class name, and the
    /// kind its texts take (`DatenBase::textArt`) after a "/" when it has
    /// one. Every look-up below takes such a key where it takes a class.
    static QString klasseVon(const DatenBase* objekt);

    /// The label of a variable of the class; without a registered label a
    /// readable form of the name (`lesbarerName`).
    static QString label(const QString& klasse, const QString& variable);
    /// True when the class registered a label for the variable.
    static bool hatLabel(const QString& klasse, const QString& variable);
    /// The allowed values of a choice with their texts (empty when none are
    /// registered).
    static QList<VariablenAuswahl> auswahl(const QString& klasse, const QString& variable);
    /// The text of one allowed value; empty when the value is not registered.
    static QString auswahlText(const QString& klasse, const QString& variable, int wert);
    /// The group of fields the variable's control stands in; empty when none
    /// is registered.
    static QString gruppe(const QString& klasse, const QString& variable);
    /// The column of a table whose cells are edited with a choice list; -1
    /// when none is registered.
    static int auswahlSpalte(const QString& klasse, const QString& variable);
    /// What a refused choice adds to its message (see `ablehnungsHinweis`).
    static QString ablehnungsHinweis(const QString& klasse, const QString& variable);
    /// The values the variable takes (open when none are registered).
    static Wertebereich bereich(const QString& klasse, const QString& variable);
    /// Why `wert` is outside the values the variable takes, as a person is
    /// told ("„150“ liegt nicht im Bereich von 0 bis 100, den das Feld
    /// „Ertragsanteil in %“ nimmt."); empty when it takes it. An empty
    /// value (no date, an empty text) is always taken.
    static QString bereichsFehler(const QString& klasse, const QString& variable, const DatenTyp& wert);
    /// Whether the cells of the table's choice column take the list's
    /// entries only.
    static bool nurAuswahl(const QString& klasse, const QString& variable);
    /// A variable's name made readable: the class prefix ("gef4b_") and an
    /// array index go, underscores become blanks, "ae/oe/ue" stay as written
    /// ("gef4b_Eintrittsdatum" -> "Eintrittsdatum").
    static QString lesbarerName(const QString& variable);
};

#pragma once
// Pieces the declaration's dialogs share: the choice lists that take the
// place of the host's fields, the identification-number input, the list
// of the tax offices of a federal state and the sign an amount may take.

#include <QString>

class rsComboBox;
class rsEdit;
class zWinDialog;

/// The amount field takes negative amounts when `grund` is empty, else it
/// refuses them with `grund` as the message; its digits and decimals stay.
void setzeVorzeichen(rsEdit* feld, const QString& grund);

/// The choice list takes the place of the dialog's control `name`; when that
/// control is missing or already a choice list, the new list is deleted.
void ersetzeDurchAuswahlliste(zWinDialog* dialog, const QString& name, rsComboBox* liste);
/// A new choice list of the sixteen federal states.
rsComboBox* neueBundeslandliste(zWinDialog* dialog);
/// The identification number is entered in groups of 2, 3, 3 and 3 digits.
void setzeIDNummernFormat(rsEdit* feld);
/// The states of the world (without Germany) become the items of the
/// choice list, which then shows its variable again.
void fuelleStaatenliste(rsComboBox* liste);
/// The tax offices of a federal state become the items of the choice list,
/// which then shows its variable again.
void fuelleFinanzamtsliste(rsComboBox* liste, int land);

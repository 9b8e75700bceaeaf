#pragma once
// The host's tax-office object of a partnership (Ad0031_, in the tax case at
// "Gef_[M]\Ad0031_"): the federal state, the tax office by its four-digit
// number and its name, and the partnership's tax number as entered in the
// state's layout. It checks the tax number through the host's tax-number
// conversion and check, and its form output sets the head values of the
// pages: the tax office and the tax number that the main form and every
// supplement carry in their head.
//
// Its dialog (Ad0031) is built from the variable table: the state and the
// office number are choice lists (the offices of the chosen state, of all
// states while none is chosen), the office name and the tax number are text
// fields. Choosing an office sets the state when none is chosen; a tax number
// entered without an office sets the office it names. OK is refused, with the
// reason, while the entries do not fit together.

#include "facetta_export.h"

#include "datenbase.h"
#include "dlg_dialog.h"

#include <QString>

class rsComboBox;

class FACETTA_EXPORT Ad0031_ : public SteuerDatenBase {
public:
    Ad0031_();
    Ad0031_(int, int, int, int);

    unsigned short ID() const override { return 31; }
    int initVars() override;
    int Clear(int mode) override;
    DatenBase* build() override { return new Ad0031_; }
    /// Reactions to an edit: "ad31_FANr" (and "ad31_Finanzamt.Beide", the
    /// takeover of older tax-office data) takes the office's state when none
    /// is chosen; "ad31_Steuernummer" takes the office the number names
    /// when no office is chosen.
    int postEditDB(const QString& name, const int& id) override;
    /// Sets the head values "GEF_Name1" and "GEF_Vorname1" (empty: the
    /// general data set them), "GEF_Finanzamt", "FinanzamtNr",
    /// "GEF_Steuernummer", "ElsterSteuernummer" and "Steuernummer".
    int Formular(FormularType& form) override;

    /// Why the entries do not fit together, or "" when they do (also when
    /// nothing is entered).
    QString pruefung() const;
    /// The tax number in the 13-digit form of the electronic filing; "" when
    /// it cannot be converted or does not pass the check.
    QString elsterSteuernummer() const;
    /// The tax number in the printed layout of its state; as entered when it
    /// cannot be converted.
    QString gedruckteSteuernummer() const;
    /// The office's name as entered, else the name the tax-office list
    /// gives for its number; "" without an office.
    QString finanzamtsname() const;

    int ad31_Bundesland = 17;
    unsigned int ad31_FANr = 0;
    QString ad31_Finanzamt;
    QString ad31_Steuernummer;

private:
    /// The 13-digit form of the entered number, whether or not it passes
    /// the check; "" when it cannot be converted.
    QString umgewandelt() const;
    void uebernimmLandDesAmts();
};

/// The dialog of the tax-office object.
class FACETTA_EXPORT Ad0031 : public zWinDialog {
    Q_OBJECT
public:
    Ad0031(QWidget* parent, const zResId& res);

    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    int postEditGui(const QString& name) override;
    /// OK (900) only when the entries fit together (Ad0031_::pruefung).
    bool allowedToClick(int id) override;

private:
    void fuelleAemter();

    Ad0031_* m_daten = nullptr;
    rsComboBox* m_aemter = nullptr;
};

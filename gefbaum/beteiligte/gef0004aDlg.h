#pragma once
// The dialog of one partner: running number, name, address at home or
// abroad, federal state, tax office, tax number and identification number,
// and how the share is held. It keeps the running number unique, splits the
// house number, takes place and federal state from a postcode, and keeps
// the tax office and the tax number in line with the federal state the tax
// office belongs to, asking before data are lost. Deleting a partner whose
// entry or exit dates are share changes removes them after a question.

#include "dlg_dialog.h"

#include <QPointer>
#include <QString>

class Gef0004_;
class Gef0004a_;
class rsCheckBox;
class rsComboBox;
class rsEdit;

class Gef0004a : public zWinDialog {
    Q_OBJECT
public:
    Gef0004a(QWidget* parent, const zResId& res);
    ~Gef0004a() override;

    /// The reaction to an edited control; the result is the base's.
    int postEdit(int id) override;
    void initControlPtrs() override;
    void ListBoxUpdate() override;
    void initAfterShow() override;
    void initAboutToShow() override;
    /// 902 of a partner whose entry or exit is a share change: the
    /// question, then the registrations removed; then the base.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

    /// The tax offices of the applicable federal state become the office
    /// choice; tax office and tax number are cleared.
    void aktualisiereFinanzamtsliste();

protected:
    /// The place (into `ort`), the federal-state number and the tax-office
    /// number (into `finanzamt`) of a postcode by the host's postcode
    /// lookup; 17 when the postcode names no state.
    virtual int ortZurPostleitzahl(const QString& plz, int& finanzamt, QString& ort);

private:
    /// The partner list of the case's root (the record's own list without
    /// a root), or null.
    Gef0004_* partnerListe() const;
    /// The controls the variable table cannot describe: choice lists for
    /// the country, the federal states and the tax office.
    void richteAuswahlfelderEin();
    void fuelleFinanzamtsliste();
    /// Answers the question before the tax office data are dropped.
    bool frageBundeslandwechsel(const QString& text);
    /// Takes an office number as the partner's tax office; a new office
    /// clears the tax number.
    void uebernimmFinanzamt(int nummer);

    void aendereLaufendeNummer();
    void aenderePlz();
    void aendereBundesland();
    void aendereAnderesBundeslandSchalter();
    void aendereAnderesBundesland();

    Gef0004a_* DatenPtr = nullptr;
    /// The place of residence before the current postcode edit.
    QString OrtAlt;
    QPointer<rsCheckBox> AnderesBundeslandBox;
    QPointer<rsComboBox> FinanzamtCombo;
    QPointer<rsEdit> IDNummerEdit;
};

#pragma once
// The dialog of the general data of the declaration. Besides the host's
// controls it prepares the choice lists (income kind, federal states,
// states of the world, tax offices of the proprietor's state), reacts to the
// edits that touch other parts of the case (the income kind, the time-share
// and distribution modes, the postcodes and federal states, the tax office,
// the house numbers, the contract documents) and takes a cessation date
// picked in the host's cessation window as the end of a short profit period.

#include "datum.h"
#include "dlg_dialog.h"

#include <QPointer>
#include <QString>

class Gef0001_;
class Gef_;
class rsComboBox;
class rsEdit;

class Gef0001 : public zWinDialog {
    Q_OBJECT
public:
    Gef0001(QWidget* parent, const zResId& res);
    ~Gef0001() override;

    /// The reaction to an edited control; always 1.
    int postEdit(int id) override;
    /// Every control shows its variable again.
    void ListBoxUpdate() override;
    void initAfterShow() override;
    void initAboutToShow() override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

public slots:
    /// The cessation date ends a short profit period from 1 January of the
    /// tax year; an invalid date does nothing.
    void setBetriebsaufgabeDatum(const zDate& datum);

protected:
    /// The town (into `ort`) and the federal state of a postcode by the
    /// host's postcode lookup; 17 when the postcode names no state.
    virtual int ortZurPostleitzahl(const QString& plz, QString& ort, rsEdit* ortFeld);
    /// The federal tax-office number of a postcode and town, 0 when unknown.
    virtual int finanzamtZurPostleitzahl(int plz, const QString& ort);

private:
    /// The error text of a refused switch to months: one line for each
    /// reason bit (2, 4, 8) of the root's switch code.
    static QString umschaltFehlertext(int code);
    /// The controls the variable table cannot describe: choice lists for
    /// the income kind, the federal states, the country and the tax office.
    void richteAuswahlfelderEin();
    /// The root of the edited object's case, or null.
    Gef_* wurzel() const;
    /// The tax offices of a federal state become the items of the tax-office
    /// list, which then shows its variable again.
    void fuelleFinanzamtsliste(int land);

    void aendereEinkunftsart();
    void aendereZeitanteilBerechnungsArt();
    void waehleAbweichendeVerteilung();
    void waehleAllgemeinenSchluessel();
    void aenderePlz();
    void aendereBundesland();
    void aenderePrivatPlz();
    void aenderePrivatBundesland();
    void aenderePrivatFinanzamt();
    void aendereGrundstueckPlz();
    void pruefeVertragsunterlagen(int id);
    /// A profit period changed through its fields: the share periods follow
    /// it when they do not cover it.
    void folgeGewinnermittlungszeitraum();

    Gef0001_* DatenPtr = nullptr;
    /// The town before the current postcode edit.
    QString OrtAlt;
    /// The proprietor's town before the current postcode edit.
    QString PrivatOrtAlt;
    QPointer<rsEdit> IDNummerEdit;
    QPointer<rsComboBox> FinanzamtCombo;
    /// The distribution mode as the dialog last showed it.
    int m_verteilungsArtGezeigt = 0;
};

#pragma once
// The dialog of the general distribution key. The user chooses the key
// (equal shares, fractions, percentages, subscribed or paid-in capital); a
// list shows every partner with the partner's value under the key, and the
// edit fields of the key object take the selected partner's value, which is
// cut to what the other partners leave and written back into the partner
// record. Accepting checks that the whole has been distributed.

#include "dlg_dialog.h"
#include "euro.h"

#include <QPointer>
#include <QString>

class Gef0004a_;
class Gef0008_;
class rsListBox;

/// A non-zero value above the maximum becomes the maximum and the text is
/// shown as an error over `parent`; 1 then, else 0.
int pruefeHoechstwert(QWidget* parent, double* wert, double maximum, const QString& text);
/// The same for an amount.
int pruefeHoechstbetrag(QWidget* parent, EuroType* betrag, const EuroType& maximum, const QString& text);

class Gef0008 : public zWinDialog {
    Q_OBJECT
public:
    /// Control id of the partner list.
    static constexpr int ID_LISTE = 925;

    Gef0008(QWidget* parent, const zResId& res);
    ~Gef0008() override;

    /// The reaction to an edited control; always 1.
    int postEdit(int id) override;
    void initAfterShow() override;
    /// 900 checks that the whole has been distributed; 902 clears the key
    /// and every partner's values after a question.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

    /// The values of the partner in a row go into the edit fields.
    void zeigeBeteiligtenwerte(int row);
    /// The list is built again: one row per partner with its value under the
    /// key; a key chosen since the last refill gives every partner fresh
    /// equal fractions or percentages first.
    void fuelleBeteiligtenliste();
    /// Refill, the remembered row selected again (else row 0), and the
    /// remembered row forgotten so that the selected partner is loaded next.
    void aktualisiereListe();

public slots:
    /// A new current row loads that partner's values.
    void slot_updateDialog(int row) override;

private:
    /// The partner at a position of the partner array, or null.
    Gef0004a_* beteiligterAn(int position) const;
    /// The partner shown in a row of the list, or null.
    Gef0004a_* beteiligterInZeile(int row) const;
    int aktuelleZeile() const;
    /// The list refilled and the row selected again.
    void aktualisiereListeBei(int row);
    void aendereBruch(int id);
    void aendereProzent();
    void aendereKapital();
    void pruefeGesamtkapital(int id);

    Gef0008_* DatenPtr = nullptr;
    QPointer<rsListBox> ListBox;
    /// The list row whose partner the edit fields show; -1 none.
    int m_zeile = 0;
};

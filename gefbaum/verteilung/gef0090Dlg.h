#pragma once
// The dialog of the distribution by hand of one income item: the income
// tree to choose the item from, the list of partners, and the fields of the
// partner selected: the share by the key, whether the partner has an amount
// by hand and that amount, and what is left for the others.

#include "dlg_dialog.h"

#include <QPointer>

class Gef0004a_;
class Gef0090_;
class rsListBox;
class rsTreeComboBox;

class Gef0090 : public zWinDialog {
    Q_OBJECT
public:
    /// Control id of the partner list.
    static constexpr int ID_LISTE = 925;

    Gef0090(QWidget* parent, const zResId& res);
    ~Gef0090() override;

    /// The reaction to an edit; always 1.
    int postEdit(int id) override;
    /// The host's frame buttons without "delete all".
    void createDlgFrameButtons() override;
    void deleteDlgFrameButtons() override;
    void initAfterShow() override;
    /// 900 refuses while every partner has an amount by hand that does not
    /// add up to the item; 902 removes the amounts by hand after a question.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;

    /// The fields of the partner in a row of the list.
    void zeigeBeteiligten(int row);
    /// One row per partner: the name and the running number.
    void fuelleBeteiligtenListe();
    /// Refill, then the row last shown selected again (else row 0).
    void aktualisiereBeteiligtenListe();

public slots:
    /// A new current row shows that partner.
    void slot_updateDialog(int row) override;

private:
    /// The partner in a row of the list, or null.
    Gef0004a_* beteiligterInZeile(int row) const;
    int aktuelleZeile() const;
    /// Takes the chosen tree item's text, amount and whether its share may
    /// be changed by hand.
    void uebernimmEinkunft();

    Gef0090_* DatenPtr = nullptr;
    QPointer<rsTreeComboBox> EinkunftBaum;
    QPointer<rsListBox> ListBox;
    /// The list row last shown; -1 none.
    int m_zeile = 0;
};

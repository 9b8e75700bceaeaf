#pragma once
// The dialog of the shares per share period. It shows the share table (one
// row per partner, one column per period, the result column "Anzusetzen")
// and below it the share periods in use with their starts and keys. The user
// moves starts, adds and deletes periods through the links "new" and
// "del:<index>" (the buttons "Anteilszeitraum hinzufügen" and "Löschen"
// beside each period that begins without a partner change), changes
// keys, enters the partners' values (or, in manual mode, the overall shares
// directly) and accepts: every period is checked, the time shares are
// weighted with key sums taken from the table, and the shares go back into
// the partners. Two print actions hand the share overview to the host's
// main window.

#include "dlg_dialog.h"

#include <QPointer>
#include <QString>

class Gef0060_;
class Gef_;
class QPushButton;
class rsTableView;

/// Unit, digits before the separator and decimal places of a key's column;
/// false (outputs unchanged) for a key other than 100 to 104.
bool holeEinheitZurAufteilungsart(int aufteilungsart, QString& einheit, int& breite, int& nachkommastellen);

class Gef0060 : public PrtBase {
    Q_OBJECT
public:
    Gef0060(QWidget* parent, const zResId& res);
    ~Gef0060() override;

    /// 0 for the starts of periods 1 to 11 (the start of period 0 is the
    /// profit period's); the base's answer for every other control.
    int inEdit(int id) override;
    /// The reaction to a start, a key, the manual switch or a change of the
    /// result column; then the base's result.
    int postEdit(int id) override;
    /// A cell of the share table was edited: key sums and weighting anew.
    int postTableItemEdit(QWidget* table, int row, int column) override;
    void createDlgFrameButtons() override;
    void deleteDlgFrameButtons() override;
    void initAboutToShow() override;
    /// 900: the checks, then the write-back into the partners; false keeps
    /// the dialog open. 901 at once.
    bool allowedToClick(int id) override;
    void initDatenZeiger() override;
    void resetDatenZeiger() override;
    /// Print and preview of the share overview; always false.
    bool ausgabeAktionA() override;
    bool ausgabeAktionB() override;

    /// Checks every period (in manual mode the result column); a notice per
    /// fault. 1 when a check failed, else 0. The argument is not read.
    int pruefeEingaben(int unbenutzt = 0);
    /// Formats, columns, manual mode, editable cells (bits 1, 2, 8, 4; 16 or
    /// 0 for all), then headers, rows and the controls.
    void aktualisiereTabelle(int maske);

public slots:
    void slot_updateTable() override;
    void slot_doLink(const QString& link, const QString& param) override;

private:
    Gef_* wurzel() const;
    /// The root's end of the deviating agriculture and forestry profit period
    /// is a valid date.
    bool hatAbweichendesEndeLF() const;
    /// The control the check notices are tied to.
    QWidget* hinweisControl() const;
    /// The result column as it stands now, in row order.
    QList<double> ergebnisspalte() const;
    /// Takes a new snapshot of the result column and marks the partners'
    /// shares for a new distribution when it changed.
    void vergleicheErgebnisspalte();
    /// Only the starts and keys of the periods in use take entries; the
    /// start of period 0 never does.
    void sperreUnbenutzteZeitraeume();
    /// Checks an edited start, puts its period in place and moves its use.
    void aendereStart(int n);
    void aendereSchluessel(int p);
    /// Saves the entries and posts the print commands for the overview.
    bool gebeAnteilsuebersichtAus(int befehl);
    /// The layout a person works with: the share table first, then the
    /// periods, one row each with its start, its key and the link that
    /// deletes it, and the link that adds a period.
    void richteAnordnungEin();

    Gef0060_* DatenPtr = nullptr;
    QPointer<rsTableView> TabellenView;
    /// Per period: its number, the link that deletes it.
    QList<QPointer<QWidget>> m_zeitraumNummern;
    QList<QPointer<QPushButton>> m_loeschen;
    QPointer<QPushButton> m_neu;
};

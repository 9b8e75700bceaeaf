#pragma once
// The cessation-date window: the user picks the day the business was given
// up, within the profit period; the date is sent to whoever listens.

#include "facetta_export.h"

#include "datum.h"

#include <QDialog>

class QLineEdit;

class FACETTA_EXPORT noxBetriebsaufgabeGef : public QDialog {
    Q_OBJECT
public:
    noxBetriebsaufgabeGef(QWidget* parent, const rsPeriod& period, QWidget* = nullptr);

    const rsPeriod& period() const { return m_period; }
    /// Takes a date as the user entered it: a valid date within the period is
    /// sent and the window closes; otherwise a message explains why and the
    /// result is false.
    bool takeDate(const QString& text);

signals:
    void sendData(const zDate& date);

private:
    rsPeriod m_period;
    QLineEdit* m_edit;
};

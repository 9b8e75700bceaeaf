#include "dlg_betriebsaufgabe.h"

#include "msg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

noxBetriebsaufgabeGef::noxBetriebsaufgabeGef(QWidget* parent, const rsPeriod& period, QWidget*)
    : QDialog(parent), m_period(period), m_edit(new QLineEdit(this))
{
    qRegisterMetaType<zDate>("zDate");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Betriebsaufgabe"));
    m_edit->setObjectName(QStringLiteral("datum"));
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Datum der Betriebsaufgabe:"), m_edit);
    main->addLayout(form);
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Übernehmen"), this);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    main->addLayout(row);
    connect(ok, &QPushButton::clicked, this, [this]() { takeDate(m_edit->text()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool noxBetriebsaufgabeGef::takeDate(const QString& text)
{
    zDate d;
    const bool ok = zDate::fromString(text, &d)
                    && (!m_period.isValid() || (d >= m_period.getVon() && d <= m_period.getBis()));
    if (!ok) {
        const QString range = m_period.isValid() ? QStringLiteral(" im Zeitraum %1").arg(m_period.getString())
                                                 : QString();
        rsError(this, QStringLiteral("Bitte geben Sie ein gültiges Datum%1 ein.").arg(range), false,
                QStringLiteral("Fehler"), BoxStil::Fehler);
        return false;
    }
    emit sendData(d);
    accept();
    return true;
}

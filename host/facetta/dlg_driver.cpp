#include "dlg_driver.h"

#include "dlg_controls.h"
#include "dlg_dialog.h"
#include "dlg_host.h"
#include "dlg_table.h"
#include "msg.h"
#include "vartexte.h"

#include "datenbase.h"
#include "steuer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

DialogDriver::~DialogDriver()
{
    closeAll();
    processEvents();
}

bool DialogDriver::failed(const QString& text)
{
    m_error = text;
    return false;
}

zWinDialog* DialogDriver::open(DatenBase* obj)
{
    m_error.clear();
    QString err;
    zWinDialog* d = DialogHost::open(obj, nullptr, &err);
    if (!d)
        failed(err.isEmpty() ? QStringLiteral("Der Dialog kann nicht geöffnet werden.") : err);
    return d;
}

zWinDialog* DialogDriver::open(const QString& objectPath, DatenBase* base)
{
    if (!base)
        base = Steuer::current();
    DatenBase* obj = base ? base->GetDB(objectPath, false) : nullptr;
    if (!obj) {
        failed(QStringLiteral("Unter „%1“ gibt es kein Objekt.").arg(objectPath));
        return nullptr;
    }
    return open(obj);
}

zWinDialog* DialogDriver::dialog() const
{
    const QList<zWinDialog*> open = DialogHost::openDialogs();
    return open.isEmpty() ? nullptr : open.last();
}

QWidget* DialogDriver::control(int id) const
{
    zWinDialog* d = dialog();
    return d ? d->getWidget(id) : nullptr;
}

QWidget* DialogDriver::control(const QString& name) const
{
    zWinDialog* d = dialog();
    return d ? d->getControl(name) : nullptr;
}

bool DialogDriver::keptOrFailed(int boxesBefore, bool kept, const QString& shownNow, const QString& klasse,
                                const QString& variable)
{
    if (!m_refusalsFail)
        return true;
    const QList<MessageRecord>& boxes = MessageAnswers::transcript();
    bool gefragt = false;
    for (int i = boxesBefore; i < boxes.size(); ++i) {
        if (boxes.at(i).kind == QLatin1String("rsError") && !MessageAnswers::isQuestionStyle(boxes.at(i).style))
            return failed(QStringLiteral("Der Dialog hat die Eingabe mit einer Fehlermeldung abgelehnt: %1")
                              .arg(rsMessageDisplayText(boxes.at(i).text, nullptr)));
        if (MessageAnswers::isQuestionStyle(boxes.at(i).style))
            gefragt = true;
    }
    if (kept)
        return true;
    // Why the value is not the one entered: a question's answer put it
    // back, or the field's value is worked out from other entries.
    QString grund = gefragt ? QStringLiteral("Nach der Antwort auf die Frage des Dialogs gilt der vorige Wert.")
                            : QStringLiteral("Der Wert dieses Feldes wird aus anderen Angaben berechnet.");
    if (!gefragt && !klasse.isEmpty()) {
        const QString hinweis = VariablenTexte::ablehnungsHinweis(klasse, variable);
        if (!hinweis.isEmpty())
            grund += QLatin1Char(' ') + hinweis;
    }
    return failed(shownNow.isNull()
                      ? QStringLiteral("Der Dialog hat die Eingabe nicht übernommen. %1").arg(grund)
                      : QStringLiteral("Der Dialog hat die Eingabe nicht übernommen; der Wert ist jetzt „%1“. %2")
                            .arg(shownNow, grund));
}

bool DialogDriver::driveEdit(QWidget* w, const QString& text)
{
    zWinDialog* d = dialog();
    rsCtrlInterface* ci = rsControlInterface(w);
    if (!d || !ci)
        return failed(QStringLiteral("Dieses Element nimmt keine Eingabe an."));
    const QString feld = ci->variableName().isEmpty() ? w->objectName() : d->labelOf(ci->variableName());
    if (!w->isEnabled())
        return failed(QStringLiteral("Das Feld „%1“ ist gesperrt.").arg(feld));
    if (auto* zeile = qobject_cast<QLineEdit*>(w); zeile && zeile->isReadOnly()) {
        // A field that only shows what the dialog works out.
        const QString hinweis = VariablenTexte::ablehnungsHinweis(VariablenTexte::klasseVon(ci->boundObject()),
                                                                  ci->variableName());
        return failed(QStringLiteral("Das Feld „%1“ zeigt einen berechneten Wert und nimmt keine Eingabe an.%2")
                          .arg(feld, hinweis.isEmpty() ? QString() : QLatin1Char(' ') + hinweis));
    }
    QString err;
    const int boxes = MessageAnswers::transcript().size();
    QPointer<QWidget> control(w);
    bool kept = true;
    if (!ci->setUserText(text, &err) || !d->hostEdit(w, &err, &kept))
        return failed(err);
    // The control shows its variable again after the cycle.
    rsCtrlInterface* now = control ? rsControlInterface(control) : nullptr;
    Variable* v = now ? now->boundVariable() : nullptr;
    return keptOrFailed(boxes, kept, now ? now->userText() : QString(),
                        VariablenTexte::klasseVon(now ? now->boundObject() : nullptr),
                        v ? v->name() : QString());
}

bool DialogDriver::edit(int controlId, const QString& text)
{
    m_error.clear();
    QWidget* w = control(controlId);
    if (!w)
        return failed(QStringLiteral("Der Dialog hat kein Element %1.").arg(controlId));
    if (qobject_cast<QRadioButton*>(w)) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* g = qobject_cast<rsRadioGroup*>(p))
                return driveEdit(g, text.isEmpty() ? QString::number(controlId) : text);
    }
    return driveEdit(w, text);
}

bool DialogDriver::edit(const QString& name, const QString& text)
{
    m_error.clear();
    zWinDialog* d = dialog();
    if (!d)
        return failed(QStringLiteral("Es ist kein Dialog geöffnet."));
    QWidget* w = d->getControl(name);
    if (w && rsControlInterface(w))
        return driveEdit(w, text);
    QString err;
    const int boxes = MessageAnswers::transcript().size();
    bool kept = true;
    if (!d->hostEditVariable(name, text, &err, &kept))
        return failed(err);
    return keptOrFailed(boxes, kept, QString(), VariablenTexte::klasseVon(d->GetEditDatenPtr()), name);
}

bool DialogDriver::editCell(const QString& tableName, int row, int col, const QString& text)
{
    m_error.clear();
    zWinDialog* d = dialog();
    auto* t = qobject_cast<rsTableView*>(control(tableName));
    if (!d || !t)
        return failed(QStringLiteral("Der Dialog hat keine Tabelle „%1“.").arg(tableName));
    if (!t->isEnabled())
        return failed(QStringLiteral("Die Tabelle „%1“ ist gesperrt.").arg(tableName));
    QString err;
    if (!t->setCellText(row, col, text, &err))
        return failed(err);
    const int boxes = MessageAnswers::transcript().size();
    QPointer<rsTableView> view(t);
    bool kept = true;
    d->hostTableEdit(t, row, col, &kept);
    return keptOrFailed(boxes, kept, view && view->table() ? view->tableModel()->cellText(row, col) : QString());
}

bool DialogDriver::selectRow(int listId, int row)
{
    m_error.clear();
    zWinDialog* d = dialog();
    auto* l = qobject_cast<rsListBox*>(control(listId));
    if (!d || !l)
        return failed(QStringLiteral("Der Dialog hat keine Liste %1.").arg(listId));
    if (l->selection(row) < 0)
        return failed(QStringLiteral("Die Liste hat keine Zeile %1.").arg(row));
    d->hostListSelection(l, row);
    return true;
}

bool DialogDriver::selectRow(const QString& listName, int row)
{
    auto* l = qobject_cast<rsListBox*>(control(listName));
    if (!l)
        return failed(QStringLiteral("Der Dialog hat keine Liste „%1“.").arg(listName));
    return selectRow(zWinDialog::controlId(l), row);
}

bool DialogDriver::click(int buttonId)
{
    m_error.clear();
    zWinDialog* d = dialog();
    if (!d)
        return failed(QStringLiteral("Es ist kein Dialog geöffnet."));
    QWidget* w = d->getCmdWidget(buttonId);
    if (!w)
        w = d->getWidget(buttonId);
    if (!w)
        return failed(QStringLiteral("Der Dialog hat keine Schaltfläche %1.").arg(buttonId));
    if (w->isHidden() || !w->isEnabled())
        return failed(QStringLiteral("Die Schaltfläche %1 ist nicht verfügbar.").arg(buttonId));
    const int boxes = MessageAnswers::transcript().size();
    const auto* knopf = qobject_cast<QAbstractButton*>(w);
    const QString name = knopf && !knopf->text().isEmpty()
                             ? QStringLiteral("„%1“ (%2)").arg(knopf->text().remove(QLatin1Char('&'))).arg(buttonId)
                             : QString::number(buttonId);
    if (!d->hostClick(buttonId)) {
        // The dialog's check says why in the box it showed.
        QString grund;
        const QList<MessageRecord>& shown = MessageAnswers::transcript();
        for (int i = boxes; i < shown.size(); ++i)
            if (!MessageAnswers::isQuestionStyle(shown.at(i).style))
                grund = rsMessageDisplayText(shown.at(i).text, nullptr);
        return failed(grund.isEmpty()
                          ? QStringLiteral("Der Dialog hat die Schaltfläche %1 abgelehnt; seine Prüfung der Angaben "
                                           "ist nicht bestanden.")
                                .arg(name)
                          : QStringLiteral("Der Dialog hat die Schaltfläche %1 abgelehnt: %2").arg(name, grund));
    }
    return true;
}

bool DialogDriver::link(const QString& link)
{
    m_error.clear();
    zWinDialog* d = dialog();
    if (!d)
        return failed(QStringLiteral("Es ist kein Dialog geöffnet."));
    d->hostLink(link);
    return true;
}

bool DialogDriver::close()
{
    m_error.clear();
    zWinDialog* d = dialog();
    if (!d)
        return failed(QStringLiteral("Es ist kein Dialog geöffnet."));
    DialogHost::close(d);
    return true;
}

void DialogDriver::closeAll()
{
    QList<zWinDialog*> open = DialogHost::openDialogs();
    while (!open.isEmpty()) {
        DialogHost::close(open.first());
        open = DialogHost::openDialogs();
    }
}

void DialogDriver::processEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

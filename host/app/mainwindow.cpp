#include "mainwindow.h"

#include "datenbase.h"
#include "dlg_dialog.h"
#include "dlg_host.h"
#include "msg.h"
#include "print.h"
#include "steuer.h"
#include "store.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>

HostWindow::HostWindow(Steuer* st, const QString& casePath, QWidget* parent)
    : rsCommonMainWindow(parent), m_st(st), m_path(casePath), m_tree(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Gesonderte Feststellung 2015 – %1").arg(casePath));
    m_tree->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Pfad")});
    m_tree->header()->setStretchLastSection(true);
    setCentralWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemActivated, this, &HostWindow::openItem);

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* speichern = datei->addAction(QStringLiteral("&Speichern"));
    speichern->setShortcut(QKeySequence::Save);
    connect(speichern, &QAction::triggered, this, [this] { save(); });
    QAction* ende = datei->addAction(QStringLiteral("&Beenden"));
    connect(ende, &QAction::triggered, this, &QWidget::close);

    DialogHost::setRecalculation([this] {
        const MessageNoticeGroup einmal;
        CaseStore::recalculate(m_st);
        refresh();
    });
    rsCommonApplication::setMainWidget(this);
    // Attachments printed from a dialog go to a PDF beside the case.
    WmCommands::setPrintHandler([this](int, const declSlist<Identifikator>& ids) {
        for (const Identifikator& id : ids) {
            if (id.getNummer() != 2499)
                continue;
            DatenBase* root = m_st->moduleRoot(QStringLiteral("Gef_"), false);
            if (!root)
                continue;
            zPrintString page;
            root->Print(page);
            const QString pdf = m_path + QStringLiteral(".uebersicht.pdf");
            QString error;
            if (page.toPdf(pdf, &error))
                statusBar()->showMessage(QStringLiteral("Gedruckt: %1").arg(pdf), 4000);
            else
                rsError(this, rsHtmlEscape(error), false, QStringLiteral("Fehler"), BoxStil::Fehler);
        }
    });
    refresh();
    resize(720, 520);
}

void HostWindow::addObject(QTreeWidgetItem* parent, DatenBase* obj)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, DialogHost::titleOf(obj));
    item->setText(1, obj->GetPath(0));
    for (DatenBase* c : obj->childObjects())
        addObject(item, c);
}

void HostWindow::refresh()
{
    m_tree->clear();
    for (const QString& m : Steuer::moduleNames())
        if (DatenBase* root = m_st->moduleRoot(m, false))
            addObject(nullptr, root);
    m_tree->expandAll();
    m_tree->resizeColumnToContents(0);
}

void HostWindow::openItem(QTreeWidgetItem* item)
{
    if (!item || !m_st->GetDB(item->text(1), false))
        return;
    QString error;
    if (!openObject(item->text(1), &error))
        Hinweis(this, rsHtmlEscape(error), QStringLiteral("Hinweis"));
}

zWinDialog* HostWindow::openObject(const QString& path, QString* error)
{
    DatenBase* obj = m_st->GetDB(path, false);
    if (!obj) {
        if (error)
            *error = QStringLiteral("no object at \"%1\"").arg(path);
        return nullptr;
    }
    return DialogHost::open(obj, nullptr, error);
}

bool HostWindow::save()
{
    QString error;
    if (!CaseStore::save(m_st, m_path, &error)) {
        rsError(this, rsHtmlEscape(error), false, QStringLiteral("Fehler"), BoxStil::Fehler);
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Gespeichert: %1").arg(m_path), 4000);
    return true;
}

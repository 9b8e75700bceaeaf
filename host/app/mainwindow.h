#pragma once
// The host's window: the declaration's tree, the registered dialog of the
// selected object, and saving on request. It is the host's frame around the
// declaration's dialogs, nothing more.

#include "mainwin.h"

#include <QMainWindow>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class Steuer;
class DatenBase;
class zWinDialog;

class HostWindow : public rsCommonMainWindow {
    Q_OBJECT
public:
    HostWindow(Steuer* st, const QString& casePath, QWidget* parent = nullptr);

    /// Fills the tree from the case again (after a dialog closed).
    void refresh() override;
    bool save();
    /// Opens the registered dialog of the object at an object path of the
    /// case; null with `error` when there is no such object or no dialog.
    zWinDialog* openObject(const QString& path, QString* error);

private slots:
    void openItem(QTreeWidgetItem* item);

private:
    void addObject(QTreeWidgetItem* parent, DatenBase* obj);

    Steuer* m_st;
    QString m_path;
    QTreeWidget* m_tree;
};

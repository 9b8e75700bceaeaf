#pragma once
// What the declaration sees of the host's main window: the application's
// main widget, the window's refresh after a dialog changed data, and the
// window commands that dialogs post (refresh, print and preview of
// attachments).

#include "facetta_export.h"
#include "print.h"

#include <QList>
#include <QMainWindow>
#include <QVariant>
#include <functional>

Q_DECLARE_METATYPE(declSlist<Identifikator>)

class FACETTA_EXPORT rsCommonMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit rsCommonMainWindow(QWidget* parent = nullptr);
    /// Shows the data again (the navigation tree); nothing by default.
    virtual void refresh();
};

class FACETTA_EXPORT rsCommonApplication {
public:
    /// The application's main window; null without a window (tests, the
    /// command line).
    static QWidget* appMainWidget();
    static QWidget* commonMainWidget();
    static void setMainWidget(QWidget* w);
};

/// Window commands the dialogs post.
enum WmCommand {
    WmPrintPreview = 3015, // action B: preview the listed attachments
    WmPrint = 3016,        // action A: print the listed attachments
    WmRefresh = 3204,
    WmRefreshTree = 3206,
};

/// One posted command, as recorded.
struct FACETTA_EXPORT WmCommandRecord {
    int cmd = 0;
    QList<int> attachments; // attachment numbers of a print command
};

/// Posts a window command. 3204 and 3206 refresh the main window; 3015 and
/// 3016 print or preview the listed attachments through the handler the
/// window installs (without one they are only recorded).
FACETTA_EXPORT void PostQtWmCommand(QWidget* target, int cmd, QVariant param);

struct FACETTA_EXPORT WmCommands {
    /// Print handler: the command and the attachments.
    static void setPrintHandler(std::function<void(int cmd, const declSlist<Identifikator>&)> handler);
    static const QList<WmCommandRecord>& recorded();
    static void clear();
};

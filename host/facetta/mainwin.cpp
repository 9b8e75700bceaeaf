/*
 * Holds one process-wide main widget and one record of posted window commands. A posted command is
 * recorded first and then carried out inside the same call: a refresh goes to the main widget's
 * virtual refresh(), a print or preview to the installed handler.
 */
#include "mainwin.h"

#include <QPointer>

rsCommonMainWindow::rsCommonMainWindow(QWidget* parent) : QMainWindow(parent) {}

void rsCommonMainWindow::refresh() {}

namespace {
QPointer<QWidget>& mainWidget()
{
    // A QPointer turns null when the widget is destroyed, so the getters give null instead of a
    // dangling pointer.
    static QPointer<QWidget> w;
    return w;
}

struct WmState {
    QList<WmCommandRecord> recorded;
    std::function<void(int, const declSlist<Identifikator>&)> print;
};
WmState& wm()
{
    static WmState s;
    return s;
}
} // namespace

QWidget* rsCommonApplication::appMainWidget() { return mainWidget().data(); }
QWidget* rsCommonApplication::commonMainWidget() { return mainWidget().data(); }
void rsCommonApplication::setMainWidget(QWidget* w) { mainWidget() = w; }

void PostQtWmCommand(QWidget*, int cmd, QVariant param)
{
    WmCommandRecord r;
    r.cmd = cmd;
    // A param of another type leaves the list empty; the command is still recorded and carried
    // out.
    declSlist<Identifikator> ids;
    if (param.canConvert<declSlist<Identifikator>>())
        ids = param.value<declSlist<Identifikator>>();
    for (const Identifikator& id : ids)
        r.attachments.append(id.getNummer());
    wm().recorded.append(r);
    switch (cmd) {
    case WmRefresh:
    case WmRefreshTree:
        if (auto* w = qobject_cast<rsCommonMainWindow*>(rsCommonApplication::appMainWidget()))
            w->refresh();
        break;
    case WmPrint:
    case WmPrintPreview:
        if (wm().print)
            wm().print(cmd, ids);
        break;
    default:
        break;
    }
}

void WmCommands::setPrintHandler(std::function<void(int, const declSlist<Identifikator>&)> handler)
{
    wm().print = std::move(handler);
}
const QList<WmCommandRecord>& WmCommands::recorded() { return wm().recorded; }
void WmCommands::clear() { wm().recorded.clear(); }

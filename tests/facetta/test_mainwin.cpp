// Window commands posted by dialogs and the main window's refresh.

#include "mainwin.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class Fenster : public rsCommonMainWindow {
public:
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};

void ensureApp()
{
    static int argc = 1;
    static char name[] = "facetta_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
} // namespace

TEST(Fensterbefehle, RefreshAndPrintReachTheWindow)
{
    ensureApp();
    WmCommands::clear();
    EXPECT_EQ(rsCommonApplication::appMainWidget(), nullptr);
    PostQtWmCommand(nullptr, WmRefresh, QVariant(0)); // no window: recorded only
    Fenster f;
    rsCommonApplication::setMainWidget(&f);
    PostQtWmCommand(nullptr, WmRefreshTree, QVariant(0));
    EXPECT_EQ(f.refreshes, 1);

    QList<int> gedruckt;
    WmCommands::setPrintHandler([&gedruckt](int cmd, const declSlist<Identifikator>& ids) {
        for (const Identifikator& id : ids)
            gedruckt.append(cmd * 10000 + id.getNummer());
    });
    declSlist<Identifikator> ids;
    ids.append(Identifikator(2499, 1, 3, 1, 0, 0));
    PostQtWmCommand(&f, WmPrint, QVariant::fromValue(ids));
    EXPECT_EQ(gedruckt, QList<int>{30162499});
    ASSERT_EQ(WmCommands::recorded().size(), 3);
    EXPECT_EQ(WmCommands::recorded().last().attachments, QList<int>{2499});
    WmCommands::setPrintHandler(nullptr);
    rsCommonApplication::setMainWidget(nullptr);
}

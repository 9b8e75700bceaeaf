#pragma once
// What the dialog tests share: the widget application the dialogs need
// (headless under QT_QPA_PLATFORM=offscreen).

#include <QApplication>

/// Makes the widget application once; false when another kind of
/// application is running.
inline bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "gef_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

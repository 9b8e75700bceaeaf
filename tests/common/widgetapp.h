#pragma once
// A widget application for the tests that build widgets.

#include <QApplication>

/// Made once and kept until the program ends. False when a non-widget
/// application runs.
inline bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "gef_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

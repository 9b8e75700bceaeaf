#pragma once
// The widget application the dialog tests need, made once per test program.

#include <QApplication>

/// Makes the program's QApplication when there is none yet; false when the
/// program already runs a core application without widgets.
inline bool ensureWidgetApp()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

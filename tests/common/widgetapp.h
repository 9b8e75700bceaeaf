#pragma once
// The widget application the dialog tests need (QT_QPA_PLATFORM=offscreen).

#include <QApplication>

/// Creates the application once; it lives until the program ends. True when
/// a widget application runs.
inline bool sichereWidgetAnwendung()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

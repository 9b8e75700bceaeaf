// gefhost: loads the declaration module and runs one command on a case file.
//
//   gefhost [--plugin PATH] [--settings FILE] COMMAND [ARGS...]
//
// The module is looked for beside this program unless --plugin or the
// environment variable GEF_PLUGIN names it.

#include "commands.h"
#include "fehlerkanal.h"
#include "global.h"
#include "logging.h"
#include "steuer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

#include <cstdio>

namespace {
QString defaultPluginPath()
{
    const QDir dir(QCoreApplication::applicationDirPath());
#if defined(Q_OS_WIN)
    return dir.filePath(QStringLiteral("gef.dll"));
#elif defined(Q_OS_MACOS)
    return dir.filePath(QStringLiteral("libgef.so"));
#else
    return dir.filePath(QStringLiteral("libgef.so"));
#endif
}

// Qt's note about a missing runtime folder says nothing to the user of a
// command; everything else Qt reports goes to stderr as usual.
void messages(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (type == QtWarningMsg && (msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
                                 msg.startsWith(QLatin1String("This plugin does not support"))))
        return;
    Q_UNUSED(ctx);
    std::fprintf(stderr, "%s\n", ohneSteuerzeichen(msg, true).toLocal8Bit().constData());
}

/// Whether the window can be shown: a display for the platform Qt is to
/// use. Without one, Qt would abort; `why` then says what is missing.
bool displayAvailable(QString* why)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // QT_QPA_PLATFORM may name several platforms to try, each with options.
    const QStringList platforms = qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (platforms.isEmpty() && (x11 || wayland))
        return true;
    for (const QString& p : platforms) {
        const QString name = p.section(QLatin1Char(':'), 0, 0).trimmed();
        const bool needsX11 = name.startsWith(QLatin1String("xcb"));
        const bool needsWayland = name.startsWith(QLatin1String("wayland"));
        if ((!needsX11 || x11) && (!needsWayland || wayland))
            return true;
    }
    *why = QStringLiteral("no display is set (DISPLAY or WAYLAND_DISPLAY); QT_QPA_PLATFORM=offscreen runs it "
                          "without a screen");
    return false;
#else
    Q_UNUSED(why);
    return true;
#endif
}

// Whether a leak check runs as the process ends: AddressSanitizer and
// LeakSanitizer are seen by the compiler's marks; gcc marks no build with
// LeakSanitizer alone, whose run-time library is then seen by its symbol.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define GEF_LEAKCHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__)
#define GEF_LEAKCHECK 1
#endif
#if !defined(GEF_LEAKCHECK) && defined(__GNUC__)
extern "C" void __lsan_do_leak_check() __attribute__((weak));
#endif

bool leakCheckRuns()
{
#if defined(GEF_LEAKCHECK)
    return true;
#elif defined(__GNUC__)
    return __lsan_do_leak_check != nullptr;
#else
    return false;
#endif
}

void printUsage(QTextStream& s)
{
    s << "usage: gefhost [--plugin PATH] [--settings FILE] COMMAND [ARGS...]\n\ncommands:\n";
    for (const Command& c : commandTable())
        s << "  " << c.usage << "\n";
    s << "\n'gefhost COMMAND --help' describes a command.\n";
}
} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    Fehlerkanal fehlerkanal(stderr);
    QTextStream err(&fehlerkanal);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");

    // The arguments and the help first: neither needs a display.
    QString pluginPath = qEnvironmentVariable("GEF_PLUGIN");
    QString settingsPath = qEnvironmentVariable("GEF_SETTINGS");
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--help")) {
            printUsage(out);
            return ExitOk;
        }
        if ((a == QLatin1String("--plugin") || a == QLatin1String("--settings")) && !args.isEmpty()) {
            (a == QLatin1String("--plugin") ? pluginPath : settingsPath) = args.takeFirst();
            continue;
        }
        err << "gefhost: unknown option " << a << "\n";
        printUsage(err);
        return ExitUsage;
    }
    if (args.isEmpty()) {
        printUsage(err);
        return ExitUsage;
    }
    const Command* cmd = findCommand(args.first());
    if (!cmd) {
        err << "gefhost: unknown command \"" << args.first() << "\"\n";
        printUsage(err);
        return ExitUsage;
    }
    args.removeFirst();
    if (args.contains(QStringLiteral("--help"))) {
        out << "usage: gefhost " << cmd->usage << "\n\n" << QString::fromUtf8(cmd->help) << "\n";
        return ExitOk;
    }

    // Only the window needs a display; every other command runs headless
    // (dialogs and print pages work off screen).
    if (qstrcmp(cmd->name, "gui") == 0) {
        QString why;
        if (!displayAvailable(&why)) {
            err << "gefhost: gui needs a display: " << why << "\n";
            return ExitUsage;
        }
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(messages);
    // The program's own options are not Qt's: Qt sees only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    if (!settingsPath.isEmpty()) {
        QString e;
        if (!rsOptionsGlobal::loadFile(settingsPath, &e)) {
            err << "gefhost: " << e << "\n";
            return ExitBadInput;
        }
    }

    if (pluginPath.isEmpty())
        pluginPath = defaultPluginPath();
    QLibrary plugin(pluginPath);
    if (!QFileInfo::exists(pluginPath)) {
        err << "gefhost: declaration module not found: " << pluginPath << "\n";
        return ExitFailure;
    }
    if (!plugin.load()) {
        err << "gefhost: declaration module cannot be loaded: " << plugin.errorString() << "\n";
        return ExitFailure;
    }
    if (!plugin.resolve("VEMO2_ExportFunction")) {
        err << "gefhost: " << pluginPath << " is not a declaration module\n";
        return ExitFailure;
    }

    // The command's case goes with the process: freeing it object by object
    // takes up to a second at thousands of partners and gives nothing back
    // that the system does not take at once. Every file is closed by the
    // command and the output is flushed below; a leak check frees it.
    if (!leakCheckRuns())
        Steuer::setBeimProzessendeBehalten(true);
    CommandContext ctx{args, &out, &err};
    const int rc = cmd->run(ctx);
    out.flush();
    err.flush();
    return rc;
}

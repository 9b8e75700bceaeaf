#pragma once
// The commands of the host program. Each command is one entry of the table
// in commands.cpp: its name, its usage line, its help text and its function.

#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

/// Exit codes of the host program.
enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2, ExitBadInput = 3 };

struct CommandContext {
    QStringList args;        // the command's own arguments
    QTextStream* out;        // standard output
    QTextStream* err;        // standard error
};

struct Command {
    const char* name;
    const char* usage;
    const char* help;
    std::function<int(CommandContext&)> run;
};

const QList<Command>& commandTable();
const Command* findCommand(const QString& name);

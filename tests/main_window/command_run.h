#pragma once
// One run of the command line as the program would run it, with what it printed; the global
// state is reset afterwards, as a fresh process would start.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include "fktint/interpreter_state.h"
#include "desktop/cli/command_line.h"
#include "ugraph/engine_state.h"

struct CommandRun {
    int exitCode;
    QString out;
    QString err;
};

inline CommandRun runWith(const QStringList& arguments) {
    CommandRun run{};
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = runCommandLine(arguments, out, err);
    resetInterpreterState();
    resetPlotEngineState();
    return run;
}

// A command line the program refuses: its message, after "orbilux: ", begins the standard error.
struct RefusedCommand {
    QStringList arguments;
    const char* message;
};

// Each is refused with exit code 2, its message and the pointer to the help, and leaves the
// folder it would have written into empty.
inline void expectRefused(std::initializer_list<RefusedCommand> commands, const QDir& folder) {
    for (const RefusedCommand& c : commands) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandRun run = runWith(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith("orbilux: " + QString::fromUtf8(c.message)))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("orbilux --help")) << run.err.toStdString();
        EXPECT_TRUE(folder.isEmpty());
    }
}

#pragma once
// One run of the command line as the program would run it, with what it printed; the global
// state is reset afterwards, as a fresh process would start.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "fktint/interpreter_state.h"
#include "main_window/command_line.h"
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

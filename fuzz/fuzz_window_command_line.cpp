// Random command lines through the option parser and into the window's fields, random curve
// names through the forgiving name search, random file names through the animation's naming;
// nothing is written. Input: the arguments separated by newlines, in UTF-8.
#include <QApplication>
#include <QListWidget>
#include <cstddef>
#include <cstdint>

#include "fktint/interpreter_state.h"
#include "desktop/export/animation_export.h"
#include "desktop/cli/command_line.h"
#include "desktop/window/curve_name_search.h"
#include "desktop/window/tform1.h"
#include "ugraph/engine_state.h"

#include "fuzz_window.h"

namespace {

TForm1* form = nullptr;
QStringList names;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TForm1& window = makeFuzzWindow(argc, argv);
    form = &window;
    for (int row = 0; row < window.Listbox1->count(); ++row)
        names << window.Listbox1->item(row)->text();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // the name search compares with 203 names: keep runs short
    const QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(QLatin1Char('\n'));
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.error.isEmpty()) applyExportRequest(*form, parsed.request);
    for (const QString& argument : arguments) {
        findCurveName(names, argument);
        nearestCurveNames(names, argument.left(64));
        if (animationFileProblem(argument).isEmpty() && isPngSeriesName(argument))
            pngSeriesFrameName(argument, 10000);
    }
    resetInterpreterState();
    resetPlotEngineState();
    return 0;
}

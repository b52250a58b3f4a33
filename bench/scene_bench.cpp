// What scenes cost: the whole program exporting a picture from a scene file beside the same
// export from its start values (each a whole process, started and waited for), and an undo
// or redo in the window beside the plain redraw it contains, within the 20 ms tick.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "desktop/window/paint_box.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/tform1.h"

#include "start_window.h"

extern char** environ;

namespace {

QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

std::string inWork(const char* name) { return workFolder().filePath(name).toStdString(); }

// Runs the program with the arguments and waits for it; false when it did not exit with 0.
bool runProgram(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ORBILUX_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, ORBILUX_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The options of a lesson's picture: a library curve, a moved circle, zoom and both grids.
const std::vector<std::string> Options = {"--curve",    "Kardioide", "--p",         "1,5",
                                          "--centre-x", "0,5",       "--radius",    "1,5",
                                          "--zoom",     "0,8",       "--fine-grid", "on"};

void BM_ExportFromOptions(benchmark::State& state) {
    std::vector<std::string> arguments = {"--export", inWork("optionen.png")};
    arguments.insert(arguments.end(), Options.begin(), Options.end());
    for (auto _ : state)
        if (!runProgram(arguments)) state.SkipWithError("orbilux --export failed");
}

void BM_ExportFromScene(benchmark::State& state) {
    std::vector<std::string> save = {"--save-scene", inWork("stunde.orbilux")};
    save.insert(save.end(), Options.begin(), Options.end());
    if (!runProgram(save)) state.SkipWithError("orbilux --save-scene failed");
    const std::vector<std::string> arguments = {"--export", inWork("szene.png"), "--scene",
                                                inWork("stunde.orbilux")};
    for (auto _ : state)
        if (!runProgram(arguments)) state.SkipWithError("orbilux --export --scene failed");
}

// Run with --benchmark_enable_random_interleaving=true, so that the repetitions of the two
// alternate and a change of the machine's load hits both alike.
BENCHMARK(BM_ExportFromOptions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportFromScene)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

struct LessonWindow : StartWindow {
    LessonWindow() {
        form.selectCurveByName(QStringLiteral("Kardioide"));
        form.S3Click();
    }
};

// The baseline: the redraw every undo and redo ends in, shown at once.
void BM_RedrawAfterZoom(benchmark::State& state) {
    LessonWindow window;
    for (auto _ : state) {
        window.form.PB5P();
        window.form.paintbox1->repaint();
    }
}
BENCHMARK(BM_RedrawAfterZoom)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One undo or redo of a library choice: the fields and switches put back, the whole picture
// drawn and shown.
void BM_UndoRedoLibraryChoice(benchmark::State& state) {
    LessonWindow window;
    window.form.selectCurveByName(QStringLiteral("Archimedische Spirale"));
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            window.form.Document->undo();
        else
            window.form.Document->redo();
        window.form.paintbox1->repaint();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoLibraryChoice)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

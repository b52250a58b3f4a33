// Writing files: 100 frames of the default animation as an animated GIF and as PNG files, and
// the start picture as a PDF page to scale, beside their baselines in the same program — the
// 100 ticks alone (the pictures the file must hold) and the start picture as PNG.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/animation_step.h"
#include "app/scene.h"
#include "desktop/export/animation_export.h"
#include "desktop/export/picture_export.h"
#include "desktop/export/print_page.h"
#include "fktint/interpreter_state.h"
#include "ugraph/engine_state.h"
#include "ugraph/tf_graph.h"

namespace {

// The start scene (the parameter animation at 0.01) at the window's design size, and a folder
// for the files.
struct ExportScene {
    ExportScene() {
        resetInterpreterState();
        resetPlotEngineState();
    }
    Scene scene;
    TFGraph graph;
    QSize size{784, 682};
    QTemporaryDir dir;
};

constexpr int Frames = 100;

void BM_HundredTicksAlone(benchmark::State& state) {
    ExportScene start;
    for (auto _ : state) {
        Scene scene = start.scene;
        QImage picture = scenePicture(scene, &start.graph, start.size.width(), start.size.height());
        for (int i = 1; i < Frames; ++i) {
            stepAnimation(scene, start.size.width(), start.size.height());
            picture = scenePicture(scene, &start.graph, start.size.width(), start.size.height());
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_HundredTicksAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HundredFrameGif(benchmark::State& state) {
    ExportScene start;
    const QString file = start.dir.filePath(QStringLiteral("animation.gif"));
    for (auto _ : state)
        if (exportAnimation(start.scene, &start.graph, start.size, {file, Frames, 20}) != ExportOutcome::Written)
            state.SkipWithError("GIF not written");
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_HundredFrameGif)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HundredFramePngSeries(benchmark::State& state) {
    ExportScene start;
    const QString pattern = start.dir.filePath(QStringLiteral("bild-%03d.png"));
    for (auto _ : state)
        if (exportAnimation(start.scene, &start.graph, start.size, {pattern, Frames, 20}) != ExportOutcome::Written)
            state.SkipWithError("PNG series not written");
}
BENCHMARK(BM_HundredFramePngSeries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_StartPicturePng(benchmark::State& state) {
    ExportScene start;
    const QString file = start.dir.filePath(QStringLiteral("bild.png"));
    for (auto _ : state)
        if (!savePicture(start.scene, &start.graph, file, 784, 682)) state.SkipWithError("PNG not written");
}
BENCHMARK(BM_StartPicturePng)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StartPicturePdf(benchmark::State& state) {
    ExportScene start;
    const QString file = start.dir.filePath(QStringLiteral("seite.pdf"));
    const bool blackAndWhite = state.range(0) != 0;
    for (auto _ : state)
        if (!writePdf(start.scene, &start.graph, file, start.size, {1, false, blackAndWhite}))
            state.SkipWithError("PDF not written");
}
BENCHMARK(BM_StartPicturePdf)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

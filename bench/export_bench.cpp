// Writing files: 100 frames of the default animation as an animated GIF and as PNG files, and
// the start picture as a PDF page to scale, beside their baselines in the same program — the
// 100 ticks alone (the pictures the file must hold) and the start picture as PNG.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "desktop/export/animation_export.h"
#include "desktop/export/print_page.h"
#include "desktop/window/tform1.h"

#include "start_window.h"

namespace {

// The start window with its first picture (the parameter animation at 0.01), and a folder for
// the files.
struct ExportWindow : StartWindow {
    ExportWindow() { form.PB5P(); }
    QTemporaryDir dir;
};

constexpr int Frames = 100;

void BM_HundredTicksAlone(benchmark::State& state) {
    ExportWindow window;
    for (auto _ : state) {
        window.form.PB5P();
        for (int i = 1; i < Frames; ++i) window.form.Timer1Timer();
        benchmark::DoNotOptimize(window.form.picture().constBits());
    }
}
BENCHMARK(BM_HundredTicksAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HundredFrameGif(benchmark::State& state) {
    ExportWindow window;
    const QString file = window.dir.filePath(QStringLiteral("animation.gif"));
    for (auto _ : state)
        if (exportAnimation(window.form, {file, Frames, 20}) != ExportOutcome::Written)
            state.SkipWithError("GIF not written");
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_HundredFrameGif)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HundredFramePngSeries(benchmark::State& state) {
    ExportWindow window;
    const QString pattern = window.dir.filePath(QStringLiteral("bild-%03d.png"));
    for (auto _ : state)
        if (exportAnimation(window.form, {pattern, Frames, 20}) != ExportOutcome::Written)
            state.SkipWithError("PNG series not written");
}
BENCHMARK(BM_HundredFramePngSeries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_StartPicturePng(benchmark::State& state) {
    ExportWindow window;
    const QString file = window.dir.filePath(QStringLiteral("bild.png"));
    for (auto _ : state)
        if (!window.form.savePicture(file, 784, 682)) state.SkipWithError("PNG not written");
}
BENCHMARK(BM_StartPicturePng)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StartPicturePdf(benchmark::State& state) {
    ExportWindow window;
    const QString file = window.dir.filePath(QStringLiteral("seite.pdf"));
    const bool blackAndWhite = state.range(0) != 0;
    for (auto _ : state)
        if (!writePdf(window.form, file, QSize(784, 682), {1, false, blackAndWhite}))
            state.SkipWithError("PDF not written");
}
BENCHMARK(BM_StartPicturePdf)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

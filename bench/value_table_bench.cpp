// The table of values in the application layer: its rows for N steps of the start scene's
// range, the forty rows a pane shows of them with their cells (what a front end computes for
// every step of a dragged M), and the same rows as the CSV bytes the command line writes
// (numbers turned into text), beside one drawing of the start scene on a canvas that draws
// nothing as the baseline.
#include <benchmark/benchmark.h>

#include <span>
#include <string_view>

#include "app/draw_scene.h"
#include "app/scene.h"
#include "app/value_table.h"
#include "fktint/interpreter_state.h"
#include "ugraph/canvas.h"
#include "ugraph/engine_state.h"
#include "ugraph/tf_graph.h"

namespace {

// Keeps nothing: the baseline times the engine's work, not a raster's.
class DiscardingCanvas final : public Canvas {
    void drawPolyline(std::span<const PixelPoint>) override {}
    void drawPixel(PixelPoint, Rgb) override {}
    void drawEllipse(int, int, int, int) override {}
    void drawPolygon(std::span<const PixelPoint>) override {}
    void drawText(PixelPoint, std::string_view) override {}
    int measureText(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
    void drawImageBlock(PixelPoint, const CanvasImage&) override {}
};

void BM_StartDrawing(benchmark::State& state) {
    resetInterpreterState();
    resetPlotEngineState();
    const TFGraph graph;
    const Scene scene;
    for (auto _ : state) {
        DiscardingCanvas canvas;
        drawScene(scene, canvas, 784, 682, &graph);
    }
}

void BM_TableRows(benchmark::State& state) {
    resetInterpreterState();
    const Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(valueTable(scene, static_cast<int>(state.range(0))));
}

void BM_RowsInSight(benchmark::State& state) {
    resetInterpreterState();
    const Scene scene;
    const int steps = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (const ValueRow& row : valueTableRows(scene, steps, steps / 2, 40))
            benchmark::DoNotOptimize(valueRowCells(row));
}

void BM_TableCsv(benchmark::State& state) {
    resetInterpreterState();
    const Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            valueTableCsv(valueTable(scene, static_cast<int>(state.range(0)))));
}

// The pane's first size and the largest a class works with, in the same runs.
void bySteps(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("steps")
        ->Arg(100)
        ->Arg(1000)
        ->Arg(LargestTableSteps)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_StartDrawing)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRows)->Apply(bySteps);
BENCHMARK(BM_RowsInSight)->Apply(bySteps);
BENCHMARK(BM_TableCsv)->Apply(bySteps);
BENCHMARK_MAIN();

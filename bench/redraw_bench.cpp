// One redraw of the default picture, as every animation tick does it: the coordinate system
// with its grid, the curve, its inversion, the circle and the legends, through the QPainter
// canvas into a 784 x 682 image. Beside it the two halves: the evaluations alone, and the
// drawing alone with the points computed beforehand. The image fill is the floor.
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"
#include "ugraph/engine_state.h"
#include "ugraph/grid_switches.h"
#include "ugraph/koordinatensystem.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

constexpr int Width = 784;
constexpr int Height = 682;

void writeDefaultJob() {
    resetInterpreterState();
    FormulaVars.P = 1;
    FormulaSlots[6] = "SIN(K+P)";
    FormulaSlots[7] = "2*COS(K)";
    const double start = evaluate("-PI", 1), end = evaluate("PI", 1);
    PlotJob.clear();
    PlotJob.addText("#F");
    PlotJob.addText(" ");
    addCurveCommand("#i", {start, end, 0.01, start, end, 0, 0, 2});
}

QImage whiteImage() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void fullRedraw(benchmark::State& state, bool fineGrid) {
    resetPlotEngineState();
    const TFGraph graph;
    MillimetreGridOn = fineGrid;
    for (auto _ : state) {
        writeDefaultJob();
        QImage image = whiteImage();
        {
            QPainterCanvas canvas(image);
            canvas.setFont("Verdana", 9);
            setViewport(Width, Height, 6, -6);
            canvas.setTransparentText(true);
            graph.koordinatensystem(canvas);
            graph.zeichnen(canvas);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    resetPlotEngineState();
}

void BM_FullRedraw(benchmark::State& state) { fullRedraw(state, false); }
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

void BM_FullRedrawWithFineGrid(benchmark::State& state) { fullRedraw(state, true); }
BENCHMARK(BM_FullRedrawWithFineGrid)->Unit(benchmark::kMicrosecond);

// Every evaluation of a redraw: both formulas at each K, for the curve and for its image,
// with the inversion's arithmetic.
void BM_EvaluationsOnly(benchmark::State& state) {
    writeDefaultJob();
    const double start = evaluate("-PI", 1), end = evaluate("PI", 1);
    const std::string x = "SIN(X+P)", y = "2*COS(X)";
    FormulaVars.P = 1;
    for (auto _ : state) {
        double sum = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (double t = start; t <= end; t += 0.01) {
                const double px = evaluate(x, t), py = evaluate(y, t);
                const WorldPoint p =
                    pass == 0 ? WorldPoint{px, py} : invertAtCircle(px, py, {0, 0, 2});
                sum += p.x + p.y;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EvaluationsOnly)->Unit(benchmark::kMicrosecond);

// The same picture with the curve points computed beforehand: what the canvas and the
// painter cost.
void BM_DrawingOnly(benchmark::State& state) {
    resetPlotEngineState();
    fillLegendSlots();
    setViewport(Width, Height, 6, -6);
    writeDefaultJob();
    std::vector<PixelPoint> curve, image;
    const double start = evaluate("-PI", 1), end = evaluate("PI", 1);
    for (double t = start; t <= end; t += 0.01) {
        const double px = evaluate("SIN(X+P)", t), py = evaluate("2*COS(X)", t);
        curve.push_back({roundToInt(toPixelXReal(px)), roundToInt(toPixelYReal(py))});
        const WorldPoint q = invertAtCircle(px, py, {0, 0, 2});
        image.push_back({roundToInt(toPixelXReal(q.x)), roundToInt(toPixelYReal(q.y))});
    }
    for (auto _ : state) {
        QImage picture = whiteImage();
        {
            QPainterCanvas canvas(picture);
            canvas.setFont("Verdana", 9);
            canvas.setTransparentText(true);
            koordinatensystem(canvas);
            for (const std::vector<PixelPoint>* run : {&curve, &image}) {
                canvas.setPenColor(run == &curve ? colors::Blue : colors::Red);
                canvas.moveTo(run->front().x, run->front().y);
                for (const PixelPoint& p : *run) {
                    if (p.y < -200 || p.y > Height + 200 || p.x < 0 || p.x > Width) {
                        canvas.moveTo(p.x, p.y);
                    } else {
                        canvas.lineTo(p.x, p.y);
                    }
                }
            }
            canvas.setFontColor(colors::Blue);
            writeLegend(canvas, 2, "X = SIN(K+P)");
            writeLegend(canvas, 3, "Y = 2*COS(K)");
            drawInversionCircle(canvas, {0, 0, 2});
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
    resetPlotEngineState();
}
BENCHMARK(BM_DrawingOnly)->Unit(benchmark::kMicrosecond);

// The floor: a white image of the same size, as every redraw starts with one.
void BM_WhiteImageOnly(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = whiteImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WhiteImageOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

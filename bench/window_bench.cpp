// The redraw of the whole window as the animation sees it, beside its 20 ms tick.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <random>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>

#include "desktop/window/paint_box.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"

#include "start_window.h"

namespace {

// The window at its design size, shown on the offscreen platform, with its engine object.
struct DefaultWindow : StartWindow {
    // Draws off-screen, then has the paint box show the picture at once, as a tick does.
    void redraw() {
        form.PB5P();
        form.paintbox1->repaint();
    }
    void tick() {
        form.Timer1Timer();
        form.paintbox1->repaint();
    }
};

void BM_FullRedrawDefaultWindow(benchmark::State& state) {
    DefaultWindow window;
    for (auto _ : state) window.redraw();
}
BENCHMARK(BM_FullRedrawDefaultWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_FullRedrawFineGrid(benchmark::State& state) {
    DefaultWindow window;
    MillimetreGridOn = true;
    for (auto _ : state) window.redraw();
}
BENCHMARK(BM_FullRedrawFineGrid)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One animation step: P moves by the increment, written to its field, and the whole picture
// is drawn again.
void BM_AnimationTick(benchmark::State& state) {
    DefaultWindow window;
    for (auto _ : state) window.tick();
}
BENCHMARK(BM_AnimationTick)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The slowest field contents a person can type: the engine stops a pass after its sample limit,
// so the range costs at most that many samples; a long formula costs its length in each one.
void BM_FullRedrawWorstFields(benchmark::State& state) {
    DefaultWindow window;
    const QString longFormula = QStringLiteral("SIN(K)+").repeated(1428) + QStringLiteral("K");
    const bool hugeRange = state.range(0) & 1;
    const bool longFormulas = state.range(0) & 2;
    if (hugeRange) {
        window.form.EditA->setText(QStringLiteral("-10^10"));
        window.form.EditE->setText(QStringLiteral("10^10"));
    }
    if (longFormulas) {
        window.form.Edit1->setText(longFormula);
        window.form.Edit2->setText(longFormula);
    }
    for (auto _ : state) window.redraw();
    state.SetLabel(std::string(hugeRange ? "range -10^10..10^10" : "range -PI..PI") +
                   (longFormulas ? ", 10000-character formulas" : ", default formulas"));
}
BENCHMARK(BM_FullRedrawWorstFields)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The lines alone of a curve whose samples lie far apart, as a huge range gives them: 6250
// segments criss-crossing the 784x682 picture (most of them across it, some ending outside).
// Through the canvas, which writes them into the image, and, as the baseline, through
// QPainter with the canvas's pen in runs of the same length; both set the same pixels.
std::vector<QPoint> crissCrossPoints() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-200, 984), y(-200, 882);
    std::vector<QPoint> points(6251);
    for (QPoint& p : points) p = QPoint(x(random), y(random));
    return points;
}

void drawThroughCanvas(QImage& image, const std::vector<QPoint>& points) {
    QPainterCanvas canvas(image);
    canvas.setPenColor(colors::Blue);
    canvas.moveTo(points.front().x(), points.front().y());
    for (std::size_t i = 1; i < points.size(); ++i) canvas.lineTo(points[i].x(), points[i].y());
}

void drawThroughQPainter(QImage& image, const std::vector<QPoint>& points) {
    QPainter painter(&image);
    QPen pen(Qt::blue);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    constexpr std::size_t Run = 512;  // the canvas's run of joined points
    for (std::size_t i = 0; i + 1 < points.size(); i += Run - 1) {
        painter.drawPolyline(points.data() + i, static_cast<int>(std::min(Run, points.size() - i)));
    }
}

QImage whitePicture() {
    QImage image(784, 682, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_CrissCrossLinesCanvas(benchmark::State& state) {
    const std::vector<QPoint> points = crissCrossPoints();
    QImage image = whitePicture(), baseline = whitePicture();
    drawThroughCanvas(image, points);
    drawThroughQPainter(baseline, points);
    if (image != baseline) state.SkipWithError("the canvas and QPainter set different pixels");
    for (auto _ : state) drawThroughCanvas(image, points);
}
BENCHMARK(BM_CrissCrossLinesCanvas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CrissCrossLinesQPainter(benchmark::State& state) {
    const std::vector<QPoint> points = crissCrossPoints();
    QImage image = whitePicture();
    for (auto _ : state) drawThroughQPainter(image, points);
}
BENCHMARK(BM_CrissCrossLinesQPainter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

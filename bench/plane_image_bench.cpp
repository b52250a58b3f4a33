// The plane's image and the fine image curve, beside the default picture drawn the same way:
// every picture through drawScene onto a QPainterCanvas on a 32-bit QImage, as the window's
// redraw draws it (without the window's widgets).
//
// - BM_DefaultPicture: the baseline, everything off.
// - BM_PlaneImage/W/H: the default picture with the checkerboard's image behind it; the
//   mapping of the pixels is kept from the redraw before (the curve animating, a field typed).
// - BM_PlaneImageMovingM/W/H: the same while M moves every redraw (dragging M, animating it):
//   the mapping is computed anew each time.
// - BM_PolarGridImageMovingM/W/H: the same with the polar grid's image.
// - BM_FineImageStart: the start picture with the fine image curve.
// - BM_FineImageLibrary: every library curve with and without the fine image, each the median
//   of five redraws in the thread's CPU time; counters: the largest extra cost of the fine image (its curve in the label)
//   and the slowest picture.
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>
#include <vector>

#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/draw_scene.h"
#include "app/scene.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "ugraph/engine_state.h"
#include "ugraph/tf_graph.h"

namespace {

struct Picture {
    explicit Picture(int width = 784, int height = 682)
        : image(width, height, QImage::Format_RGB32) {
        resetPlotEngineState();
    }
    void draw(const Scene& scene) {
        image.fill(Qt::white);
        QPainterCanvas canvas(image);
        drawScene(scene, canvas, image.width(), image.height(), &graph);
    }
    QImage image;
    const TFGraph graph;
};

Scene withPlaneImage(PlanePicture picture = PlanePicture::Checkerboard) {
    Scene scene;
    scene.plane.picture = picture;
    scene.plane.image = true;
    return scene;
}

void BM_DefaultPicture(benchmark::State& state) {
    Picture picture;
    for (auto _ : state) picture.draw(Scene{});
}

void BM_PlaneImage(benchmark::State& state) {
    Picture picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Scene scene = withPlaneImage();
    for (auto _ : state) picture.draw(scene);
}

void drawMovingM(benchmark::State& state, PlanePicture plane) {
    Picture picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Scene scene = withPlaneImage(plane);
    int step = 0;
    for (auto _ : state) {
        scene.centreX = std::to_string(0.01 * (++step % 100));
        picture.draw(scene);
    }
}

void BM_PlaneImageMovingM(benchmark::State& state) {
    drawMovingM(state, PlanePicture::Checkerboard);
}

void BM_PolarGridImageMovingM(benchmark::State& state) {
    drawMovingM(state, PlanePicture::PolarGrid);
}

void BM_FineImageStart(benchmark::State& state) {
    Picture picture;
    Scene scene;
    scene.fineImage = true;
    for (auto _ : state) picture.draw(scene);
}

// The thread's CPU time: the machine is shared, and a redraw's wall time counts the others'.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double medianMs(Picture& picture, const Scene& scene) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const double start = cpuMs();
        picture.draw(scene);
        times.push_back(cpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

void BM_FineImageLibrary(benchmark::State& state) {
    Picture picture;
    const std::vector<std::string> names = libraryCurveNames();
    for (auto _ : state) {
        double largestExtra = 0, slowest = 0;
        std::string costliest;
        for (const std::string& name : names) {
            Scene scene;
            chooseCurve(scene, *libraryCurve(name));
            const double fixed = medianMs(picture, scene);
            scene.fineImage = true;
            const double fine = medianMs(picture, scene);
            if (fine - fixed > largestExtra) {
                largestExtra = fine - fixed;
                costliest = name;
            }
            slowest = std::max(slowest, fine);
        }
        state.counters["largest_extra_ms"] = largestExtra;
        state.counters["slowest_fine_ms"] = slowest;
        state.SetLabel(costliest);
    }
}

}  // namespace

BENCHMARK(BM_DefaultPicture)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneImage)
    ->Args({784, 682})
    ->Args({1920, 1080})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneImageMovingM)
    ->Args({784, 682})
    ->Args({1920, 1080})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolarGridImageMovingM)
    ->Args({784, 682})
    ->Args({1920, 1080})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineImageStart)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineImageLibrary)->Iterations(1)->Unit(benchmark::kMillisecond);


// The teaching views' cost, beside the start picture as the baseline in the same program: the
// default picture redrawn through PB5P with the image of the grid, the point pair and the slow
// motion all on; and 500 ticks of each of their two animations, each tick timed (the value
// moved, the whole picture redrawn) against the 20 ms the timer allows.
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "app/animation_choice.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"
#include "desktop/window/value_table_pane.h"

#include "start_window.h"

namespace {

constexpr double TickMs = 20;

const TeachingViews AllOn{.pointPair = true, .gridImage = true, .slowMotion = true};

// The window at its design size on the offscreen platform, all state as after start-up. The
// panel of the views takes its height from the picture: the baseline is drawn at that size
// too, so that both pictures have the same number of pixels.
struct Window : StartWindow {
    explicit Window(const TeachingViews& views) {
        form.setTeachingViews(AllOn);
        QApplication::processEvents();
        form.setTeachingViews(views);
        form.paintbox1->setFixedSize(form.paintbox1->size());
        QApplication::processEvents();
    }
};

void BM_DefaultPicture(benchmark::State& state) {
    Window window(TeachingViews{});
    for (auto _ : state) window.form.PB5P();
}

void BM_AllThreeViews(benchmark::State& state) {
    Window window(AllOn);
    for (auto _ : state) window.form.PB5P();
}

// Each view alone: 0 the point pair, 1 the image of the grid, 2 the slow motion; 3 the point
// pair with the angles (its tangents and their readout).
void BM_OneView(benchmark::State& state) {
    TeachingViews withAngles{.pointPair = true};
    withAngles.angles = true;
    const TeachingViews views[] = {
        {.pointPair = true}, {.gridImage = true}, {.slowMotion = true}, withAngles};
    Window window(views[state.range(0)]);
    for (auto _ : state) window.form.PB5P();
}

// The ticks of an animation, each timed; the median, the slowest and how many overran the timer.
template <typename Tick>
void timeTicks(benchmark::State& state, Tick tick) {
    std::vector<double> ticks;
    ticks.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tick();
        ticks.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["median_ms"] = ticks[ticks.size() / 2];
    state.counters["max_ms"] = ticks.back();
    state.counters["over_tick"] =
        static_cast<double>(ticks.end() - std::upper_bound(ticks.begin(), ticks.end(), TickMs));
}

void BM_AnimationTicks(benchmark::State& state) {
    Window window(AllOn);
    window.form.ComboBox1->setCurrentIndex(static_cast<int>(state.range(0)));
    timeTicks(state, [&] { window.form.Timer1Timer(); });
}

// The animation of P with the pane "Wertetabelle" open at N steps (0: closed, the baseline):
// every tick changes the curve, so the pane computes and shows its N + 1 rows anew.
void BM_ParameterTicksWithTable(benchmark::State& state) {
    Window window(TeachingViews{});
    window.form.ComboBox1->setCurrentIndex(AnimateParameter);
    if (state.range(0) > 0) {
        window.form.showValueTable();
        window.form.TablePane->StepsEdit->setValue(static_cast<int>(state.range(0)));
    }
    QApplication::processEvents();
    timeTicks(state, [&] { window.form.Timer1Timer(); });
}

}  // namespace

BENCHMARK(BM_DefaultPicture)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllThreeViews)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneView)
    ->ArgName("view")
    ->DenseRange(0, 3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationTicks)
    ->ArgName("choice")
    ->Arg(AnimatePoint)
    ->Arg(AnimateTransition)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterTicksWithTable)
    ->ArgName("steps")
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

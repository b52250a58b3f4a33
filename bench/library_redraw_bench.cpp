// The whole picture redrawn through PB5P, as the window does it: every curve of the library at
// the default view and size, the default picture at other sizes and sample counts, and the
// animation ticks of the four modes on the default curve.
//
// The share spent in evaluate: the program is linked with the linker's --wrap for evaluate
// (see bench/CMakeLists.txt), so every call the redraw makes passes through the wrapper below.
// GNU/Linux only: --wrap is an option of the GNU and LLVM linkers for ELF (macOS's and
// Microsoft's linkers have none), the wrapped name is the Itanium C++ ABI's mangling, and the
// thread time comes from POSIX's CLOCK_THREAD_CPUTIME_ID.
// One redraw per curve is recorded (formula text, x and P of each call, the fields' reads
// included); the recorded calls are then replayed alone, timed as a whole, and that time is set
// against the redraw's, both as thread CPU time. Outside the recording the wrapper costs one
// test of a null pointer.
//
// After Google Benchmark's own output a table lists every curve's median redraw (elapsed and
// thread time), its evaluate time and share (of the thread time), and the curves whose elapsed
// median misses the goal: half the 20 ms animation tick, a tenth for the default picture.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "fktint/interpreter_state.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"

#include "start_window.h"

namespace {

struct EvaluateCall {
    std::string text;
    double x;
    double p;
};

std::vector<EvaluateCall>* recording = nullptr;

}  // namespace

// The linker's names for evaluate(std::string_view, double) and its wrapper.
extern "C" double __real__Z8evaluateSt17basic_string_viewIcSt11char_traitsIcEEd(std::string_view,
                                                                                double);
extern "C" double __wrap__Z8evaluateSt17basic_string_viewIcSt11char_traitsIcEEd(
    std::string_view text, double x) {
    if (recording) recording->push_back({std::string(text), x, FormulaVars.P});
    return __real__Z8evaluateSt17basic_string_viewIcSt11char_traitsIcEEd(text, x);
}

namespace {

constexpr double TickMs = 20;
constexpr double CurveGoalMs = TickMs / 2;
constexpr double DefaultGoalMs = TickMs / 10;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time this thread has run, in ms: unlike the elapsed time, it does not count the time other
// programs on a busy machine take, so the share of evaluate stays comparable.
double threadCpuMs() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

using Window = StartWindow;

struct EvaluateTime {
    double ms;          // median of five replays, thread time
    std::size_t calls;  // evaluate calls of one redraw
};

// The evaluate calls of one redraw, replayed alone.
EvaluateTime evaluateTime(TForm1& form) {
    std::vector<EvaluateCall> calls;
    recording = &calls;
    form.PB5P();
    recording = nullptr;
    const double p = FormulaVars.P;
    std::array<double, 5> replays{};
    for (double& replay : replays) {
        const double start = threadCpuMs();
        for (const EvaluateCall& call : calls) {
            FormulaVars.P = call.p;
            benchmark::DoNotOptimize(
                __real__Z8evaluateSt17basic_string_viewIcSt11char_traitsIcEEd(call.text, call.x));
        }
        replay = threadCpuMs() - start;
    }
    FormulaVars.P = p;
    std::nth_element(replays.begin(), replays.begin() + 2, replays.end());
    return {replays[2], calls.size()};
}

// Redraws as often as the benchmark asks and reports the evaluate time of one redraw beside it,
// both in thread time.
void timeRedraws(benchmark::State& state, TForm1& form) {
    const EvaluateTime evaluate = evaluateTime(form);
    const double start = threadCpuMs();
    for (auto _ : state) form.PB5P();
    const double redraw = (threadCpuMs() - start) / static_cast<double>(state.iterations());
    state.counters["evaluate_ms"] = evaluate.ms;
    state.counters["evaluate_share"] = evaluate.ms / redraw;
    state.counters["evaluate_calls"] = static_cast<double>(evaluate.calls);
}

Window* libraryWindow = nullptr;

// One library curve, chosen as a click on its name chooses it.
void BM_LibraryCurve(benchmark::State& state, int row) {
    TForm1& form = libraryWindow->form;
    form.Listbox1->setCurrentRow(row);
    form.LB5C();
    timeRedraws(state, form);
}

void BM_DefaultPicture(benchmark::State& state) {
    Window window;
    timeRedraws(state, window.form);
}

// The default curve at another picture size: the drawing area as the window would give it.
void BM_DefaultPictureSize(benchmark::State& state) {
    Window window;
    window.form.paintbox1->resize(static_cast<int>(state.range(0)),
                                  static_cast<int>(state.range(1)));
    timeRedraws(state, window.form);
}

// The default curve over a longer range: at the step of 0.01 the samples grow with it, until
// the window's sampling budget spreads fewer samples over the range (evaluate_calls shows how
// many: two per sample and pass, besides the fields' eight).
void BM_DefaultPictureRange(benchmark::State& state) {
    Window window;
    const QString end = QStringLiteral("%1*PI").arg(state.range(0));
    window.form.EditA->setText(QStringLiteral("-") + end);
    window.form.EditE->setText(end);
    timeRedraws(state, window.form);
}

// 500 ticks of one animation mode on the default curve, each timed, elapsed and thread time;
// the medians and the slowest ticks against the 20 ms the timer allows.
void BM_AnimationTicks(benchmark::State& state) {
    Window window;
    window.form.ComboBox1->setCurrentIndex(static_cast<int>(state.range(0)));
    std::vector<double> elapsed;
    std::vector<double> cpu;
    elapsed.reserve(static_cast<std::size_t>(state.max_iterations));
    cpu.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        window.form.Timer1Timer();
        cpu.push_back(threadCpuMs() - cpuStart);
        elapsed.push_back(msSince(start));
    }
    std::sort(elapsed.begin(), elapsed.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_ms"] = elapsed[elapsed.size() / 2];
    state.counters["max_ms"] = elapsed.back();
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_max_ms"] = cpu.back();
    state.counters["over_tick"] = static_cast<double>(
        elapsed.end() - std::upper_bound(elapsed.begin(), elapsed.end(), TickMs));
}

constexpr int Repetitions = 5;
constexpr int RedrawsPerRepetition = 4;

void registerAll(QListWidget& names) {
    benchmark::RegisterBenchmark("default_picture", BM_DefaultPicture)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("default_picture/size", BM_DefaultPictureSize)
        ->Args({392, 341})
        ->Args({784, 682})
        ->Args({1568, 1364})
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("default_picture/range_pi_times", BM_DefaultPictureRange)
        ->Arg(1)
        ->Arg(4)
        ->Arg(16)
        ->Arg(64)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("animation_500_ticks", BM_AnimationTicks)
        ->ArgName("mode")
        ->DenseRange(0, 3)
        ->Iterations(500)
        ->Unit(benchmark::kMillisecond);
    for (int row = 0; row < names.count(); ++row) {
        const std::string name = names.item(row)->text().toStdString();
        benchmark::RegisterBenchmark(("curve/" + name).c_str(), BM_LibraryCurve, row)
            ->Iterations(RedrawsPerRepetition)
            ->Repetitions(Repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
}

// Google Benchmark's console output, and afterwards one line per curve from the medians.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            const auto counter = [&run](const char* key) {
                const auto found = run.counters.find(key);
                return found == run.counters.end() ? 0.0 : found->second.value;
            };
            if (name.starts_with("animation")) {
                ticks_.push_back({name, counter("median_ms"), counter("max_ms"),
                                  counter("cpu_median_ms"), counter("cpu_max_ms"),
                                  counter("over_tick")});
                continue;
            }
            if (run.aggregate_name != "median") continue;
            rows_.push_back({name, run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                             counter("evaluate_ms"), counter("evaluate_share"),
                             counter("evaluate_calls")});
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-52s %9s %9s %9s %6s %7s\n", "median of one run", "real ms", "cpu ms",
                    "eval ms", "share", "calls");
        int curves = 0;
        int misses = 0;
        const Row* slowest = nullptr;
        for (const Row& row : rows_) {
            const bool curve = row.name.starts_with("curve/");
            const double goal = curve ? CurveGoalMs : DefaultGoalMs;
            const bool miss = row.realMs >= goal;
            if (curve) {
                ++curves;
                misses += miss;
                if (!slowest || row.realMs > slowest->realMs) slowest = &row;
            }
            std::printf(
                "%-52s %9.3f %9.3f %9.3f %5.1f%% %7.0f%s\n", row.name.c_str(), row.realMs,
                row.cpuMs, row.evaluateMs, 100 * row.evaluateShare, row.evaluateCalls,
                row.name == "default_picture" || curve ? (miss ? "  MISSES GOAL" : "") : "");
        }
        for (const Ticks& mode : ticks_)
            std::printf(
                "%-40s median %.3f ms (cpu %.3f), slowest %.3f ms (cpu %.3f), "
                "%.0f ticks over %.0f ms\n",
                mode.name.c_str(), mode.medianMs, mode.cpuMedianMs, mode.maxMs, mode.cpuMaxMs,
                mode.overTick, TickMs);
        if (slowest)
            std::printf("\n%d curves, %d at or above %.0f ms; slowest %s at %.3f ms\n", curves,
                        misses, CurveGoalMs, slowest->name.c_str(), slowest->realMs);
    }

private:
    struct Row {
        std::string name;
        double realMs;
        double cpuMs;
        double evaluateMs;
        double evaluateShare;
        double evaluateCalls;
    };
    struct Ticks {
        std::string name;
        double medianMs;
        double maxMs;
        double cpuMedianMs;
        double cpuMaxMs;
        double overTick;
    };
    std::vector<Row> rows_;
    std::vector<Ticks> ticks_;
};

}  // namespace

namespace {

void printHelp() {
    benchmark::PrintDefaultHelp();
    std::printf(
        "\nGNU/Linux only: the program is linked with the linker's --wrap for evaluate (GNU and\n"
        "LLVM linkers for ELF) and measures thread time with CLOCK_THREAD_CPUTIME_ID.\n");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv, printHelp);
    Window window;
    libraryWindow = &window;
    registerAll(*window.form.Listbox1);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

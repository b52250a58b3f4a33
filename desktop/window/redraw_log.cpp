/*
 * A scope timer: constructing a RedrawLog reads the steady clock and the thread's CPU clock, and
 * destroying it prints both differences and the time since the program's start to standard error,
 * only when the environment variable was set.
 */
#include "desktop/window/redraw_log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool logWanted() {
    // The variable is read once, at the first construction; setting or clearing it later has no
    // effect.
    static const bool wanted = std::getenv("ORBILUX_REDRAW_LOG") != nullptr;
    return wanted;
}

double threadCpuMs() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double msSince(std::chrono::steady_clock::time_point from,
               std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Set during static initialisation, so t= counts from about the program's start.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

}  // namespace

RedrawLog::RedrawLog() : enabled_(logWanted()) {
    if (!enabled_) return;
    wallStart_ = std::chrono::steady_clock::now();
    cpuStartMs_ = threadCpuMs();
}

RedrawLog::~RedrawLog() {
    if (!enabled_) return;
    const double cpu = threadCpuMs() - cpuStartMs_;
    const auto now = std::chrono::steady_clock::now();
    std::fprintf(stderr, "redraw t=%.3f wall=%.3f cpu=%.3f\n", msSince(programStart, now),
                 msSince(wallStart_, now), cpu);
}

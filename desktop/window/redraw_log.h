#pragma once
// Timing of every redraw, for soak tests and for users who report a slow picture: with the
// environment variable ORBILUX_REDRAW_LOG set, each redraw writes one line to standard error,
//   redraw t=<ms since start> wall=<ms> cpu=<ms>
// wall is the elapsed time, cpu the time the thread itself spent (unaffected by other
// programs on a busy machine). Without the variable it costs one test of a flag.
// GNU/Linux only, as built and tested: the cpu time comes from POSIX's clock_gettime with
// CLOCK_THREAD_CPUTIME_ID, which Windows lacks.

#include <chrono>

class RedrawLog {
public:
    RedrawLog();
    ~RedrawLog();
    RedrawLog(const RedrawLog&) = delete;
    RedrawLog& operator=(const RedrawLog&) = delete;

private:
    bool enabled_;
    std::chrono::steady_clock::time_point wallStart_{};
    double cpuStartMs_ = 0;
};

#include "app/sampling_budget.h"

#include <algorithm>
#include <cmath>

#include "fktint/evaluate.h"
#include "fktint/random_generator.h"

namespace {

// Enough to see a series that grows over the range, few enough to cost nothing in a normal
// picture (16 evaluations of short formulas take about a microsecond).
constexpr int Probes = 8;

// Formulas so expensive that a few probes cost a quarter of the whole budget need no more
// probes to be told apart: the redraw takes only a handful of samples anyway.
constexpr double ProbeWorkLimit = SampleWorkBudget / 4;

bool isDrawableRange(double start, double end) {
    const double span = end - start;
    return span > 0 && std::isfinite(span);
}

}  // namespace

double sampleWork(std::span<const std::string> formulas, double start, double end) {
    if (!isDrawableRange(start, end)) return 0;
    const PreservedRandomSequence preserved;
    const std::uint64_t before = EvalWork;
    const double span = end - start;
    int probes = 0;
    while (probes < Probes && static_cast<double>(EvalWork - before) < ProbeWorkLimit) {
        const double t = start + (probes + 0.5) * (span / Probes);
        for (const std::string& formula : formulas) evaluate(formula, t);
        ++probes;
    }
    return static_cast<double>(EvalWork - before) / probes;
}

double samplingStep(double start, double end, double workPerSample) {
    // An empty, reversed or non-finite range draws at most one point whatever the step.
    if (!isDrawableRange(start, end)) return StandardStep;
    const double affordable =
        std::max(2.0, std::floor(SampleWorkBudget / (workPerSample + SampleOverheadCharacters)));
    return std::max(StandardStep, (end - start) / affordable);
}

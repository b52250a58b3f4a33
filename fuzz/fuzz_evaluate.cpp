// Any bytes as a formula, evaluated for a few values of X and P: nothing may crash,
// hang, read out of bounds or reach undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "fktint/evaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        resetInterpreterState();
        // Slot formulas let F1 to F5 nest, including a slot that calls itself.
        FormulaSlots[1] = "X*X-1";
        FormulaSlots[2] = "F1(X)+F2(X/2)";
        FormulaSlots[3] = "F3(X)*F3(X)";
        return true;
    }();
    static_cast<void>(prepared);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr double values[] = {0.0,  1.5,    -3.0,
                                 1e10, -1e300, std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        FormulaVars.P = -x;
        FormulaVars.Q = x / 7;
        evaluate(text, x);
    }
    return 0;
}

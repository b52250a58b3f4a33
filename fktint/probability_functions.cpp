// Rows for the normal distribution and the pseudo-random numbers.

#include <cmath>
#include <numbers>

#include "fktint/elementary_functions.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

namespace {

constexpr long double GaussBound = 50;

}  // namespace

double gaussDensityRow(double t) {
    long double v = t;
    if (v > GaussBound) {
        v = GaussBound;
        EvalStatus = StatusLimited;
    } else if (v < -GaussBound) {
        v = -GaussBound;
        EvalStatus = StatusLimited;
    }
    // sqrt(2 pi) with these digits.
    return static_cast<double>(std::exp(-v * v / 2) / 2.506628274631L);
}

// A closed approximation of the normal distribution function, good to a few 1e-5.
double gaussDistributionRow(double t) {
    const long double v = t;
    const long double s = v * v;
    const long double a = 7 * std::exp(-s / 2);
    const long double b = 16 * std::exp(-s * (2 - std::numbers::sqrt2_v<long double>)) + a;
    const long double c = std::exp(-s) * (std::numbers::pi_v<long double> / 4 * s + 7) + b;
    const long double d = 0.5L * std::sqrt(1 - c / 30);
    if (v < 0) {
        return static_cast<double>(0.5L - d);
    }
    return v == 0 ? 0.5 : static_cast<double>(0.5L + d);
}

// MCARLO(0) is uniform in [0, 1); MCARLO(t) a whole number from 0 to n - 1 for the
// truncation n >= 1, and 0 for n = 0. A negative or non-finite n has no such numbers:
// 0 with StatusDomainError. A huge n draws from the 53 random bits scaled to [0, n).
double monteCarloRow(double t) {
    if (t == 0) {
        return drawUniform();
    }
    const long double n = std::trunc(static_cast<long double>(t));
    if (n < 0 || !std::isfinite(n)) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    if (n == 0) {
        return 0;
    }
    return static_cast<double>(std::floor(drawUniform() * n));
}

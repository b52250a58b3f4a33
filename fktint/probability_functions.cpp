// Rows for the normal distribution and the pseudo-random numbers.

#include <cmath>
#include <numbers>

#include "fktint/extended.h"
#include "fktint/elementary_functions.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

namespace {

constexpr Extended GaussBound = 50;

}  // namespace

double gaussDensityRow(double t) {
    Extended v = t;
    if (v > GaussBound) {
        v = GaussBound;
        EvalStatus = StatusLimited;
    } else if (v < -GaussBound) {
        v = -GaussBound;
        EvalStatus = StatusLimited;
    }
    // sqrt(2 pi) with these digits.
    return static_cast<double>(extended::exp(-v * v / 2) / XL(2.506628274631));
}

// A closed approximation of the normal distribution function, good to a few 1e-5.
double gaussDistributionRow(double t) {
    const Extended v = t;
    const Extended s = v * v;
    const Extended a = 7 * extended::exp(-s / 2);
    const Extended b = 16 * extended::exp(-s * (2 - ExtendedSqrt2)) + a;
    const Extended c = extended::exp(-s) * (ExtendedPi / 4 * s + 7) + b;
    const Extended d = XL(0.5) * extended::sqrt(1 - c / 30);
    if (v < 0) {
        return static_cast<double>(XL(0.5) - d);
    }
    return v == 0 ? 0.5 : static_cast<double>(XL(0.5) + d);
}

// MCARLO(0) is uniform in [0, 1); MCARLO(t) a whole number from 0 to n - 1 for the
// truncation n >= 1, and 0 for n = 0. A negative or non-finite n has no such numbers:
// 0 with StatusDomainError. A huge n draws from the 53 random bits scaled to [0, n).
double monteCarloRow(double t) {
    if (t == 0) {
        return drawUniform();
    }
    const Extended n = extended::trunc(static_cast<Extended>(t));
    if (n < 0 || !extended::isfinite(n)) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    if (n == 0) {
        return 0;
    }
    return static_cast<double>(extended::floor(drawUniform() * n));
}

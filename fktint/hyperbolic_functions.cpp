// Rows for the hyperbolic functions and their inverses.

#include <cmath>

#include "fktint/extended.h"
#include "fktint/elementary_functions.h"
#include "fktint/interpreter_state.h"

namespace {

constexpr double HyperbolicBound = 50;

double refused() {
    EvalStatus = StatusDomainError;
    return 0;
}

double overflowGuard() {
    EvalStatus = StatusDomainError;
    return ValueLimit;
}

Extended areaSineOfPositive(Extended v) { return extended::log(v + extended::sqrt(v * v + 1)); }

}  // namespace

double hyperbolicSineRow(double t) {
    if (std::fabs(t) >= HyperbolicBound) {
        return overflowGuard();
    }
    return static_cast<double>(extended::sinh(static_cast<Extended>(t)));
}

double hyperbolicCosineRow(double t) {
    if (std::fabs(t) >= HyperbolicBound) {
        return overflowGuard();
    }
    return static_cast<double>(extended::cosh(static_cast<Extended>(t)));
}

double hyperbolicTangentRow(double t) {
    return static_cast<double>(extended::tanh(static_cast<Extended>(t)));
}

// ln(t + sqrt(t^2 + 1)) cancels to ln 0 far below zero; the function is odd, so the
// negative side takes the formula at -t, where nothing cancels.
double areaSineRow(double t) {
    const Extended v = t;
    return static_cast<double>(v < 0 ? -areaSineOfPositive(-v) : areaSineOfPositive(v));
}

double areaCosineRow(double t) {
    const Extended v = t;
    if (v < 1) {
        return refused();
    }
    return static_cast<double>(extended::log(v + extended::sqrt(v * v - 1)));
}

double areaTangentRow(double t) {
    const Extended v = t;
    if (extended::fabs(v) >= 1) {
        return refused();
    }
    return static_cast<double>(extended::log((1 + v) / (1 - v)) / 2);
}

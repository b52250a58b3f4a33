// Rows for the hyperbolic functions and their inverses.

#include <cmath>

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

long double areaSineOfPositive(long double v) { return std::log(v + std::sqrt(v * v + 1)); }

}  // namespace

double hyperbolicSineRow(double t) {
    if (std::fabs(t) >= HyperbolicBound) {
        return overflowGuard();
    }
    return static_cast<double>(std::sinh(static_cast<long double>(t)));
}

double hyperbolicCosineRow(double t) {
    if (std::fabs(t) >= HyperbolicBound) {
        return overflowGuard();
    }
    return static_cast<double>(std::cosh(static_cast<long double>(t)));
}

double hyperbolicTangentRow(double t) {
    return static_cast<double>(std::tanh(static_cast<long double>(t)));
}

// ln(t + sqrt(t^2 + 1)) cancels to ln 0 far below zero; the function is odd, so the
// negative side takes the formula at -t, where nothing cancels.
double areaSineRow(double t) {
    const long double v = t;
    return static_cast<double>(v < 0 ? -areaSineOfPositive(-v) : areaSineOfPositive(v));
}

double areaCosineRow(double t) {
    const long double v = t;
    if (v < 1) {
        return refused();
    }
    return static_cast<double>(std::log(v + std::sqrt(v * v - 1)));
}

double areaTangentRow(double t) {
    const long double v = t;
    if (std::fabs(v) >= 1) {
        return refused();
    }
    return static_cast<double>(std::log((1 + v) / (1 - v)) / 2);
}

// Rows for powers, roots, exponentials and logarithms.

#include <cmath>

#include "fktint/extended.h"
#include "fktint/elementary_functions.h"
#include "fktint/interpreter_state.h"

namespace {

// Exponents of e beyond this are clamped (EXP) or refused (EXPP, WP).
constexpr Extended ExponentBound = 50;

double refused() {
    EvalStatus = StatusDomainError;
    return 0;
}

}  // namespace

double squareRow(double t) {
    if (std::fabs(t) >= ValueLimit) {
        EvalStatus = StatusDomainError;
        return ValueLimit;
    }
    const Extended v = t;
    return static_cast<double>(v * v);
}

// Stays in Extended: a double root with the check that it rounds alike (exactProduct,
// a division, the margin test) was no faster inside evaluate and slower for independent
// calls than this one square root instruction.
double squareRootRow(double t) {
    if (t < 0) {
        return refused();
    }
    return static_cast<double>(extended::sqrt(static_cast<Extended>(t)));
}

double cubeRootRow(double t) {
    const Extended v = t;
    if (v > 0) {
        return static_cast<double>(extended::exp(extended::log(v) / 3));
    }
    if (v < 0) {
        return static_cast<double>(-extended::exp(extended::log(-v) / 3));
    }
    return 0;
}

double fourthRootRow(double t) {
    if (t < 0) {
        return refused();
    }
    if (t == 0) {
        return 0;
    }
    return static_cast<double>(extended::exp(extended::log(static_cast<Extended>(t)) / 4));
}

double rootOfOrderPRow(double t) {
    const double p = FormulaVars.P;
    if (t <= 0 || p == 0) {
        return refused();
    }
    const Extended y = extended::log(static_cast<Extended>(t)) / p;
    if (extended::fabs(y) >= ExponentBound) {
        return refused();
    }
    return static_cast<double>(extended::exp(y));
}

double exponentialRow(double t) {
    Extended v = t;
    if (v > ExponentBound) {
        v = ExponentBound;
        EvalStatus = StatusLimited;
    } else if (v < -ExponentBound) {
        v = -ExponentBound;
        EvalStatus = StatusLimited;
    }
    return static_cast<double>(extended::exp(v));
}

double powerOfPRow(double t) {
    const double p = FormulaVars.P;
    if (p <= 0) {
        return refused();
    }
    const Extended y = t * extended::log(static_cast<Extended>(p));
    if (y >= ExponentBound) {
        return refused();
    }
    return static_cast<double>(extended::exp(y));
}

double naturalLogarithmRow(double t) {
    if (t <= 0) {
        return refused();
    }
    return static_cast<double>(extended::log(static_cast<Extended>(t)));
}

// LG and LD use these decimal factors, not the exact logarithms of e.
double decimalLogarithmRow(double t) {
    if (t <= 0) {
        return refused();
    }
    return static_cast<double>(extended::log(static_cast<Extended>(t)) * XL(0.4342944819033));
}

double binaryLogarithmRow(double t) {
    if (t <= 0) {
        return refused();
    }
    return static_cast<double>(extended::log(static_cast<Extended>(t)) * XL(1.442695040889));
}

double logarithmToBasePRow(double t) {
    const double p = FormulaVars.P;
    if (t <= 0 || p <= 0 || p == 1) {
        return refused();
    }
    return static_cast<double>(extended::log(static_cast<Extended>(t)) /
                               extended::log(static_cast<Extended>(p)));
}

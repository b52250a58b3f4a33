// Rows for the trigonometric functions and their inverses.

#include <cmath>
#include <numbers>

#include "fktint/elementary_functions.h"
#include "fktint/extended_trigonometry.h"
#include "fktint/interpreter_state.h"
#include "fktint/split_trigonometry.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double HalfPi = Pi / 2;

long double degrees(double t) { return t * Pi / 180; }

// The split result where it settles the rounding, else the long double one rounded.
double roundedSplit(SplitDouble split, long double (*extended)(long double), double t) {
    if (matchesExtendedRounding(split.value, split.error, SplitTrigonometryMarginBits)) {
        return split.value;
    }
    return static_cast<double>(extended(t));
}

double refused() {
    EvalStatus = StatusDomainError;
    return 0;
}

// The guards compare with 0 exactly, as a tangent at a pole is meant.
double tangentOf(long double a) {
    const long double c = extendedCosine(a);
    return c == 0 ? 0 : static_cast<double>(extendedSine(a) / c);
}

double cotangentOf(long double a) {
    const long double s = extendedSine(a);
    return s == 0 ? 0 : static_cast<double>(extendedCosine(a) / s);
}

}  // namespace

double sineRow(double t) { return roundedSplit(splitSine(t), extendedSine, t); }

double cosineRow(double t) { return roundedSplit(splitCosine(t), extendedCosine, t); }

double tangentRow(double t) { return tangentOf(t); }

double cotangentRow(double t) { return cotangentOf(t); }

double secantRow(double t) {
    const long double c = extendedCosine(t);
    return c == 0 ? refused() : static_cast<double>(1 / c);
}

double cosecantRow(double t) {
    const long double s = extendedSine(t);
    return s == 0 ? refused() : static_cast<double>(1 / s);
}

double sineDegreesRow(double t) { return static_cast<double>(extendedSine(degrees(t))); }

double cosineDegreesRow(double t) { return static_cast<double>(extendedCosine(degrees(t))); }

double tangentDegreesRow(double t) { return tangentOf(degrees(t)); }

double cotangentDegreesRow(double t) { return cotangentOf(degrees(t)); }

double arcsineRow(double t) {
    if (t == 1) {
        return static_cast<double>(HalfPi);
    }
    if (t == -1) {
        return static_cast<double>(-HalfPi);
    }
    if (std::fabs(t) > 1) {
        return refused();
    }
    return static_cast<double>(std::asin(static_cast<long double>(t)));
}

double arccosineRow(double t) {
    if (std::fabs(t) > 1) {
        return refused();
    }
    return static_cast<double>(std::acos(static_cast<long double>(t)));
}

double arctangentRow(double t) {
    return static_cast<double>(std::atan(static_cast<long double>(t)));
}

// Negative below -1e-10, about pi/2 around 0: it jumps just below 0, as intended.
double arccotangentRow(double t) {
    const long double v = t;
    if (std::fabs(v) > 1e-10L) {
        return static_cast<double>(std::atan(1 / v));
    }
    return static_cast<double>(HalfPi - std::atan(v));
}

double arcsecantRow(double t) {
    const long double v = t;
    if (std::fabs(v) < 1) {
        return refused();
    }
    const long double a = std::atan(std::sqrt((v - 1) * (v + 1)));
    return static_cast<double>(v > 0 ? a : Pi - a);
}

// The angle in [0, pi) whose tangent is t.
double angleOfTangentRow(double t) {
    const long double a = std::atan(static_cast<long double>(t));
    return static_cast<double>(a >= 0 ? a : a + Pi);
}

double angleOfSineRow(double t) {
    const long double v = t;
    if (std::fabs(v) > 1) {
        return refused();
    }
    if (std::fabs(v) == 1) {
        return static_cast<double>(HalfPi);
    }
    const long double a = std::atan(v / std::sqrt(1 - v * v));
    return static_cast<double>(a >= 0 ? a : HalfPi - a);
}

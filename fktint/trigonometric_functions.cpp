// Rows for the trigonometric functions and their inverses.

#include <cmath>
#include <numbers>

#include "fktint/extended.h"
#include "fktint/elementary_functions.h"
#include "fktint/extended_trigonometry.h"
#include "fktint/interpreter_state.h"
#include "fktint/split_trigonometry.h"

namespace {

constexpr Extended Pi = ExtendedPi;
constexpr Extended HalfPi = Pi / 2;

// Converts in Extended, multiplying before dividing: t = 90 gives 90 * Pi / 180, which is HalfPi.
Extended degrees(double t) { return t * Pi / 180; }

// The split result where it settles the rounding, else the Extended one rounded.
double roundedSplit(SplitDouble split, Extended (*extended)(Extended), double t) {
    // A NaN split value, as splitSine gives for |x| >= 2^20 or near a multiple of pi, is refused
    // here, so those arguments take the Extended path.
    if (matchesExtendedRounding(split.value, split.error, SplitTrigonometryMarginBits)) {
        return split.value;
    }
    return static_cast<double>(extended(t));
}

// Sets the domain error and returns 0 as the row's value, so callers can return it directly.
double refused() {
    EvalStatus = StatusDomainError;
    return 0;
}

// The guards compare with 0 exactly, as a tangent at a pole is meant.
double tangentOf(Extended a) {
    const Extended c = extendedCosine(a);
    // An exact zero cosine gives 0 without touching EvalStatus, unlike secantRow, which refuses
    // it.
    return c == 0 ? 0 : static_cast<double>(extendedSine(a) / c);
}

double cotangentOf(Extended a) {
    const Extended s = extendedSine(a);
    return s == 0 ? 0 : static_cast<double>(extendedCosine(a) / s);
}

}  // namespace

double sineRow(double t) { return roundedSplit(splitSine(t), extendedSine, t); }

double cosineRow(double t) { return roundedSplit(splitCosine(t), extendedCosine, t); }

double tangentRow(double t) { return tangentOf(t); }

double cotangentRow(double t) { return cotangentOf(t); }

double secantRow(double t) {
    const Extended c = extendedCosine(t);
    // Only an exact zero cosine is refused; a cosine that is merely tiny gives a huge reciprocal.
    return c == 0 ? refused() : static_cast<double>(1 / c);
}

double cosecantRow(double t) {
    const Extended s = extendedSine(t);
    return s == 0 ? refused() : static_cast<double>(1 / s);
}

// The degree rows skip the split path and always round the Extended result.
double sineDegreesRow(double t) { return static_cast<double>(extendedSine(degrees(t))); }

double cosineDegreesRow(double t) { return static_cast<double>(extendedCosine(degrees(t))); }

double tangentDegreesRow(double t) { return tangentOf(degrees(t)); }

double cotangentDegreesRow(double t) { return cotangentOf(degrees(t)); }

double arcsineRow(double t) {
    // Exact ±1 return the Extended half pi directly, before the range check refuses anything
    // beyond.
    if (t == 1) {
        return static_cast<double>(HalfPi);
    }
    if (t == -1) {
        return static_cast<double>(-HalfPi);
    }
    if (std::fabs(t) > 1) {
        return refused();
    }
    return static_cast<double>(extended::asin(static_cast<Extended>(t)));
}

double arccosineRow(double t) {
    if (std::fabs(t) > 1) {
        return refused();
    }
    return static_cast<double>(extended::acos(static_cast<Extended>(t)));
}

double arctangentRow(double t) {
    return static_cast<double>(extended::atan(static_cast<Extended>(t)));
}

// Negative below -1e-10, about pi/2 around 0: it jumps just below 0, as intended.
double arccotangentRow(double t) {
    const Extended v = t;
    // Above the threshold atan(1/v) lies in (-pi/2, pi/2): t = -1 gives -pi/4, while t = 0 takes
    // the other branch and gives pi/2.
    if (extended::fabs(v) > XL(1e-10)) {
        return static_cast<double>(extended::atan(1 / v));
    }
    return static_cast<double>(HalfPi - extended::atan(v));
}

double arcsecantRow(double t) {
    const Extended v = t;
    if (extended::fabs(v) < 1) {
        return refused();
    }
    // The factored (v - 1)(v + 1) equals v*v - 1, so a is arccos(1/|v|). For v = -2, a = atan(sqrt
    // 3) = pi/3 and the row gives 2pi/3.
    const Extended a = extended::atan(extended::sqrt((v - 1) * (v + 1)));
    return static_cast<double>(v > 0 ? a : Pi - a);
}

// The angle in [0, pi) whose tangent is t.
double angleOfTangentRow(double t) {
    const Extended a = extended::atan(static_cast<Extended>(t));
    // t = -1 gives atan = -pi/4, moved up by pi to 3pi/4.
    return static_cast<double>(a >= 0 ? a : a + Pi);
}

double angleOfSineRow(double t) {
    const Extended v = t;
    if (extended::fabs(v) > 1) {
        return refused();
    }
    // At |v| = 1 the square root below would be 0, so both ends return half pi without dividing.
    if (extended::fabs(v) == 1) {
        return static_cast<double>(HalfPi);
    }
    const Extended a = extended::atan(v / extended::sqrt(1 - v * v));
    return static_cast<double>(a >= 0 ? a : HalfPi - a);
}

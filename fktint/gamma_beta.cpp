#include <cmath>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"

namespace {

// Gamma(1 + t) on 0 <= t <= 1, Abramowitz and Stegun 6.1.36 (|error| <= 3e-7),
// Horner from b8 down to the constant 1.
long double gammaPolynomial(long double t) {
    constexpr long double b[] = {-0.577191652L, 0.988205891L, -0.897056937L, 0.918206857L,
                                 -0.756704078L, 0.482199394L, -0.193527818L, 0.035868343L};
    long double p = 0.0L;
    for (int k = 7; k >= 0; --k) {
        p = (p + b[k]) * t;
    }
    return 1.0L + p;
}

// Whether the remaining divisions of a zero quotient by x, x + 1, ... (all below 0)
// flip its sign an odd number of times. x is a negative non-integer, so ceil(-x) of
// them remain.
bool oddNumberOfNegativeSteps(long double x) { return std::fmod(std::ceil(-x), 2.0L) != 0.0L; }

}  // namespace

double gammaFunction(double argument) {
    if ((argument <= 0 && argument == std::trunc(argument)) || argument > 43) {
        EvalStatus = StatusLimited;
        return 0;
    }
    long double x = argument;
    long double r = 1.0L;
    while (x > 2) {
        ++EvalWork;
        x -= 1;
        r *= x;
    }
    while (x < 1) {
        ++EvalWork;
        r /= x;
        x += 1;
        // A far negative argument would take one step per unit up to 1. Once the
        // quotient has underflowed to zero only its sign can still change, so the
        // remaining steps are counted instead of taken (the polynomial is positive).
        // The long double quotient underflows within about 1800 steps for any
        // argument, which bounds the loop.
        if (r == 0 && x < 0) {
            return static_cast<double>(oddNumberOfNegativeSteps(x) ? -r : r);
        }
    }
    return static_cast<double>(r * gammaPolynomial(x - 1));
}

double logGamma(double x, bool& failed) {
    constexpr long double c[] = {76.18009173L,  -86.50532033L,  24.01409822L,
                                 -1.231739516L, 0.00120858003L, -0.00000536382L};
    constexpr long double sqrtTwoPi = 2.50662827465L;
    long double y = static_cast<long double>(x) - 1;
    long double t = y + 5.5L;
    if (t <= 0 || t > 25) {
        failed = true;
        return 0;
    }
    t = (y + 0.5L) * std::log(t) - t;
    long double s = 1.0L;
    for (long double cj : c) {
        y += 1;
        if (y == 0) {
            failed = true;
            return 0;
        }
        s += cj / y;
    }
    if (sqrtTwoPi * s <= 0) {
        failed = true;
        return 0;
    }
    return static_cast<double>(std::log(sqrtTwoPi * s) + t);
}

double betaFunction(double x, double p) {
    const double g = gammaFunction(x + p);
    if (g == 0) {
        EvalStatus = StatusLimited;
        return 0;
    }
    const double gx = gammaFunction(x);
    const double gp = gammaFunction(p);
    return static_cast<double>(static_cast<long double>(gp) * gx / g);
}

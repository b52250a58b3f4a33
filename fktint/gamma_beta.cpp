#include <cmath>

#include "fktint/extended.h"
#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"

namespace {

// Gamma(1 + t) on 0 <= t <= 1, Abramowitz and Stegun 6.1.36 (|error| <= 3e-7),
// Horner from b8 down to the constant 1.
Extended gammaPolynomial(Extended t) {
    constexpr Extended b[] = {-XL(0.577191652), XL(0.988205891), -XL(0.897056937), XL(0.918206857),
                                 -XL(0.756704078), XL(0.482199394), -XL(0.193527818), XL(0.035868343)};
    Extended p = XL(0.0);
    for (int k = 7; k >= 0; --k) {
        p = (p + b[k]) * t;
    }
    return XL(1.0) + p;
}

// Whether the remaining divisions of a zero quotient by x, x + 1, ... (all below 0)
// flip its sign an odd number of times. x is a negative non-integer, so ceil(-x) of
// them remain.
bool oddNumberOfNegativeSteps(Extended x) { return extended::fmod(extended::ceil(-x), XL(2.0)) != XL(0.0); }

}  // namespace

double gammaFunction(double argument) {
    if ((argument <= 0 && argument == std::trunc(argument)) || argument > 43) {
        EvalStatus = StatusLimited;
        return 0;
    }
    Extended x = argument;
    Extended r = XL(1.0);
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
        // The Extended quotient underflows within about 1800 steps for any
        // argument, which bounds the loop.
        if (r == 0 && x < 0) {
            return static_cast<double>(oddNumberOfNegativeSteps(x) ? -r : r);
        }
    }
    return static_cast<double>(r * gammaPolynomial(x - 1));
}

double logGamma(double x, bool& failed) {
    constexpr Extended c[] = {XL(76.18009173),  -XL(86.50532033),  XL(24.01409822),
                                 -XL(1.231739516), XL(0.00120858003), -XL(0.00000536382)};
    constexpr Extended sqrtTwoPi = XL(2.50662827465);
    Extended y = static_cast<Extended>(x) - 1;
    Extended t = y + XL(5.5);
    if (t <= 0 || t > 25) {
        failed = true;
        return 0;
    }
    t = (y + XL(0.5)) * extended::log(t) - t;
    Extended s = XL(1.0);
    for (Extended cj : c) {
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
    return static_cast<double>(extended::log(sqrtTwoPi * s) + t);
}

double betaFunction(double x, double p) {
    const double g = gammaFunction(x + p);
    if (g == 0) {
        EvalStatus = StatusLimited;
        return 0;
    }
    const double gx = gammaFunction(x);
    const double gp = gammaFunction(p);
    return static_cast<double>(static_cast<Extended>(gp) * gx / g);
}

#include "fktint/extended.h"
#include "fktint/extended_trigonometry.h"

#include <cmath>
#include <cstdint>

#include "fktint/interpreter_state.h"

namespace {

// Beyond this the three-part reduction below loses bits; the library takes over.
constexpr Extended ReductionRange = XL(0x1p20);

// The library's reduction costs about 0.2 us there, fifty characters' worth of formula.
constexpr std::uint64_t LibraryReductionWork = 50;

// pi/2 = HalfPi1 + HalfPi2 + HalfPi3 to about 144 bits; the first two have 40
// significant bits, so their products with a quotient below 2^20 are exact.
constexpr Extended HalfPi1 = XL(0xC90FDAA221000000p-63);
constexpr Extended HalfPi2 = XL(0xD18469898D000000p-104);
constexpr Extended HalfPi3 = -XL(0xEBA3F91F1976B7EEp-146);
constexpr Extended TwoOverPi = XL(0xA2F9836E4E44152Ap-64);

// sin r = r + r z (-1/3! + z (1/5! + z S(z))) and cos r = 1 + z (-1/2! + z (1/4! + z C(z)))
// with z = r^2 and |r| <= pi/4. The leading terms are Extended (1/n! rounded to 64
// bits); S and C carry less than 4e-4 of the result, so their double precision costs
// less than 2.5 units of its 64th bit (see the bound below). Their Taylor coefficients
// run to 1/19! and 1/18!: the first omitted terms, r^21/21! and r^20/20!, lie below
// 2^-64 relative to the result.
//
// Error bound for |x| < 2^20, on which the double fast path (split_trigonometry.cpp)
// rests: below 5 units in the 64th bit of the result, i.e. 5 2^-11 units in the last
// place of the result rounded to double (the largest seen against quad precision on
// millions of arguments: 2.6 units in the 64th bit).
// - Reduction: k HalfPi1, k HalfPi2 and x - k HalfPi1 are exact; the other two
//   subtractions round by 2^-64 of |r| + |k HalfPi3| < |r| + 2^-62.5 each, k HalfPi3 by
//   2^-126, and the three parts miss pi/2 by 2^-147: r is off by < 2^-63 |r| + 2^-124.
//   That moves sin r by < 2.3 2^-64 of itself (r / sin r < 1.12) and cos r by < 1.12 2^-64.
// - sinePolynomial: r z q (< 0.103 |r|) to about 6 2^-64 of itself, its double tail
//   included; the final sum rounds by 2^-64 relative. In all < 4 2^-64 relative.
// - cosinePolynomial (result in [0.70, 1]): the double tail is off by < 3.1 2^-63, times
//   z^2 < 0.381; the Extended roundings add < 1.3 2^-64: in all < 4.8 2^-64.
// The absolute 2^-124 only matters for results far below 2^-32 |x|, where the fast path
// does not rely on this bound.
constexpr Extended InverseFactorial2 = XL(0x8000000000000000p-64);
constexpr Extended InverseFactorial3 = XL(0xAAAAAAAAAAAAAAABp-66);
constexpr Extended InverseFactorial4 = XL(0xAAAAAAAAAAAAAAABp-68);
constexpr Extended InverseFactorial5 = XL(0x8888888888888889p-70);

// c[0] + c[1] z + ... + c[6] z^6 in Estrin's scheme: the pairs are independent, so the
// chain of dependent operations is half as long as Horner's.
double tailPolynomial(const double (&c)[7], double z) {
    const double z2 = z * z;
    const double z4 = z2 * z2;
    return (c[0] + c[1] * z) + (c[2] + c[3] * z) * z2 + ((c[4] + c[5] * z) + c[6] * z2) * z4;
}

constexpr double SineTail[] = {
    -1.0 / 5040,          1.0 / 362880,          -1.0 / 39916800,          1.0 / 6227020800,
    -1.0 / 1307674368000, 1.0 / 355687428096000, -1.0 / 121645100408832000};
constexpr double CosineTail[] = {
    -1.0 / 720,         1.0 / 40320,          -1.0 / 3628800,         1.0 / 479001600,
    -1.0 / 87178291200, 1.0 / 20922789888000, -1.0 / 6402373705728000};

Extended sinePolynomial(Extended r) {
    const Extended z = r * r;
    const Extended tail = tailPolynomial(SineTail, static_cast<double>(z));
    return r + r * z * (-InverseFactorial3 + z * (InverseFactorial5 + z * tail));
}

Extended cosinePolynomial(Extended r) {
    const Extended z = r * r;
    const Extended tail = tailPolynomial(CosineTail, static_cast<double>(z));
    return 1 + z * (-InverseFactorial2 + z * (InverseFactorial4 + z * tail));
}

struct Reduced {
    Extended r;      // x minus a multiple of pi/2, |r| <= pi/4 (+ a rounding)
    unsigned quadrant;  // that multiple modulo 4
};

Reduced reduce(Extended x) {
    // Adding and removing 1.5 * 2^52 rounds to a whole number in plain double arithmetic,
    // without the library call (and rounding-mode save) of nearbyint.
    constexpr double RoundingShift = 0x1.8p52;
    const double k = (static_cast<double>(x * TwoOverPi) + RoundingShift) - RoundingShift;
    const Extended kl = k;
    const Extended r = ((x - kl * HalfPi1) - kl * HalfPi2) - kl * HalfPi3;
    return {r, static_cast<unsigned>(static_cast<std::int64_t>(k)) & 3u};
}

}  // namespace

Extended extendedSine(Extended x) {
    if (!(extended::fabs(x) < ReductionRange)) {
        EvalWork += LibraryReductionWork;
        return extended::sin(x);
    }
    const Reduced reduced = reduce(x);
    switch (reduced.quadrant) {
        case 0: return sinePolynomial(reduced.r);
        case 1: return cosinePolynomial(reduced.r);
        case 2: return -sinePolynomial(reduced.r);
        default: return -cosinePolynomial(reduced.r);
    }
}

Extended extendedCosine(Extended x) {
    if (!(extended::fabs(x) < ReductionRange)) {
        EvalWork += LibraryReductionWork;
        return extended::cos(x);
    }
    const Reduced reduced = reduce(x);
    switch (reduced.quadrant) {
        case 0: return cosinePolynomial(reduced.r);
        case 1: return -sinePolynomial(reduced.r);
        case 2: return -cosinePolynomial(reduced.r);
        default: return sinePolynomial(reduced.r);
    }
}

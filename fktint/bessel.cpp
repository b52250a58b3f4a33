#include <cmath>
#include <cstddef>

#include "fktint/extended.h"
#include "fktint/special_functions.h"

// Bessel J0 and J1: a rational approximation in x^2 below |x| = 8 and the
// asymptotic form with two short polynomials in (8/|x|)^2 from 8 on. The
// coefficients are the classic Numerical Recipes sets; their digits (also the
// shortened 2/pi, pi/4 and 3pi/4) are kept as published, since results are
// compared digit for digit.

namespace {

struct AsymptoticCoefficients {
    Extended phaseShift;
    Extended u[5];
    Extended v[5];
};

// c[0] + y (c[1] + y (c[2] + ...)), innermost bracket first, as the sets are published.
template <std::size_t N>
Extended horner(const Extended (&c)[N], Extended y) {
    Extended sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = c[i] + y * sum;
    return sum;
}

// N(y) / D(y) below |x| = 8, y = x^2.
struct RationalCoefficients {
    Extended numerator[6];
    Extended denominator[6];
};

Extended rational(const RationalCoefficients& k, Extended y) {
    return horner(k.numerator, y) / horner(k.denominator, y);
}

// sqrt(2/(pi a)) (cos(t) U - z sin(t) V) for a = |x| >= 8; the caller applies the parity.
Extended asymptotic(Extended x, const AsymptoticCoefficients& k) {
    const Extended a = extended::fabs(x);
    const Extended z = 8 / a;
    const Extended y = z * z;
    const Extended t = a - k.phaseShift;
    return extended::sqrt(XL(0.636619772) / a) *
           (extended::cos(t) * horner(k.u, y) - z * extended::sin(t) * horner(k.v, y));
}

}  // namespace

double besselJ0(double argument) {
    const Extended x = argument;
    if (extended::fabs(x) < 8) {
        static constexpr RationalCoefficients j0{
            {XL(57568490574.0), -XL(13362590354.0), XL(651619640.7), -XL(11214424.18), XL(77392.33017),
             -XL(184.9052456)},
            {XL(57568490411.0), XL(1029532985.0), XL(9494680.718), XL(59272.64853), XL(267.8532712), XL(1.0)}};
        return static_cast<double>(rational(j0, x * x));
    }
    static constexpr AsymptoticCoefficients j0{
        XL(0.785398164),
        {XL(1.0), -XL(0.001098628627), XL(2.734510407e-05), -XL(2.073370639e-06), XL(2.093887211e-07)},
        {-XL(0.01562499995), XL(0.0001430488765), -XL(6.911147651e-06), XL(7.621095161e-07), -XL(9.34945152e-08)}};
    return static_cast<double>(asymptotic(x, j0));
}

double besselJ1(double argument) {
    const Extended x = argument;
    if (extended::fabs(x) < 8) {
        static constexpr RationalCoefficients j1{
            {XL(72362614232.0), -XL(7895059235.0), XL(242396853.1), -XL(2972611.439), XL(15704.4826),
             -XL(30.16036606)},
            {XL(144725228442.0), XL(2300535178.0), XL(18583304.74), XL(99447.43394), XL(376.9991397), XL(1.0)}};
        const Extended y = x * x;
        return static_cast<double>(x * horner(j1.numerator, y) / horner(j1.denominator, y));
    }
    static constexpr AsymptoticCoefficients j1{
        XL(2.356194491),
        {XL(1.0), XL(0.00183105), -XL(3.516396496e-05), XL(2.457520174e-06), -XL(2.40337019e-07)},
        {XL(0.04687499995), -XL(0.0002002690873), XL(8.449199096e-06), -XL(8.8228987e-07), XL(1.05787412e-07)}};
    const Extended r = asymptotic(x, j1);
    return static_cast<double>(x >= 0 ? r : -r);
}

#include <cmath>
#include <cstddef>

#include "fktint/special_functions.h"

// Bessel J0 and J1: a rational approximation in x^2 below |x| = 8 and the
// asymptotic form with two short polynomials in (8/|x|)^2 from 8 on. The
// coefficients are the classic Numerical Recipes sets; their digits (also the
// shortened 2/pi, pi/4 and 3pi/4) are kept as published, since results are
// compared digit for digit.

namespace {

struct AsymptoticCoefficients {
    long double phaseShift;
    long double u[5];
    long double v[5];
};

// c[0] + y (c[1] + y (c[2] + ...)), innermost bracket first, as the sets are published.
template <std::size_t N>
long double horner(const long double (&c)[N], long double y) {
    long double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = c[i] + y * sum;
    return sum;
}

// N(y) / D(y) below |x| = 8, y = x^2.
struct RationalCoefficients {
    long double numerator[6];
    long double denominator[6];
};

long double rational(const RationalCoefficients& k, long double y) {
    return horner(k.numerator, y) / horner(k.denominator, y);
}

// sqrt(2/(pi a)) (cos(t) U - z sin(t) V) for a = |x| >= 8; the caller applies the parity.
long double asymptotic(long double x, const AsymptoticCoefficients& k) {
    const long double a = std::fabs(x);
    const long double z = 8 / a;
    const long double y = z * z;
    const long double t = a - k.phaseShift;
    return std::sqrt(0.636619772L / a) *
           (std::cos(t) * horner(k.u, y) - z * std::sin(t) * horner(k.v, y));
}

}  // namespace

double besselJ0(double argument) {
    const long double x = argument;
    if (std::fabs(x) < 8) {
        static constexpr RationalCoefficients j0{
            {57568490574.0L, -13362590354.0L, 651619640.7L, -11214424.18L, 77392.33017L,
             -184.9052456L},
            {57568490411.0L, 1029532985.0L, 9494680.718L, 59272.64853L, 267.8532712L, 1.0L}};
        return static_cast<double>(rational(j0, x * x));
    }
    static constexpr AsymptoticCoefficients j0{
        0.785398164L,
        {1.0L, -0.001098628627L, 2.734510407e-05L, -2.073370639e-06L, 2.093887211e-07L},
        {-0.01562499995L, 0.0001430488765L, -6.911147651e-06L, 7.621095161e-07L, -9.34945152e-08L}};
    return static_cast<double>(asymptotic(x, j0));
}

double besselJ1(double argument) {
    const long double x = argument;
    if (std::fabs(x) < 8) {
        static constexpr RationalCoefficients j1{
            {72362614232.0L, -7895059235.0L, 242396853.1L, -2972611.439L, 15704.4826L,
             -30.16036606L},
            {144725228442.0L, 2300535178.0L, 18583304.74L, 99447.43394L, 376.9991397L, 1.0L}};
        const long double y = x * x;
        return static_cast<double>(x * horner(j1.numerator, y) / horner(j1.denominator, y));
    }
    static constexpr AsymptoticCoefficients j1{
        2.356194491L,
        {1.0L, 0.00183105L, -3.516396496e-05L, 2.457520174e-06L, -2.40337019e-07L},
        {0.04687499995L, -0.0002002690873L, 8.449199096e-06L, -8.8228987e-07L, 1.05787412e-07L}};
    const long double r = asymptotic(x, j1);
    return static_cast<double>(x >= 0 ? r : -r);
}

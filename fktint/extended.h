#pragma once
// Extended: the number type of the interpreter's "computed in long double, rounded to
// double". The results are defined by the x87 80-bit format (64-bit mantissa), as the
// desktop on x86 computes them. Where long double is that format, Extended IS long double
// and the code compiles exactly as it always did; elsewhere (WebAssembly, where long
// double is IEEE quad, or ARM), and on x86 too when ORBILUX_SOFT_EXTENDED is defined,
// it is the software format of soft_extended.h, which gives the same bits.
//
// XL(literal) writes a constant of the type, rounded to it exactly (XL(0.1) is 0.1L), and
// the functions of <cmath> that the interpreter uses on it are called as extended::exp(x)
// and so on.

#include <cfloat>
#include <cmath>

#if !defined(ORBILUX_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && \
    (defined(__x86_64__) || defined(__i386__))

using Extended = long double;
inline constexpr int ExtendedMantissaDigits = LDBL_MANT_DIG;
#define XL(literal) literal##L

namespace extended {
inline long double sqrt(long double x) { return std::sqrt(x); }
inline long double fmod(long double x, long double y) { return std::fmod(x, y); }
inline long double floor(long double x) { return std::floor(x); }
inline long double ceil(long double x) { return std::ceil(x); }
inline long double trunc(long double x) { return std::trunc(x); }
inline long double rint(long double x) { return std::rint(x); }
inline long double nearbyint(long double x) { return std::nearbyint(x); }
inline long double fabs(long double x) { return std::fabs(x); }
inline bool isfinite(long double x) { return std::isfinite(x); }
inline bool isnan(long double x) { return std::isnan(x); }
inline long double exp(long double x) { return std::exp(x); }
inline long double log(long double x) { return std::log(x); }
inline long double sin(long double x) { return std::sin(x); }
inline long double cos(long double x) { return std::cos(x); }
inline long double atan(long double x) { return std::atan(x); }
inline long double asin(long double x) { return std::asin(x); }
inline long double acos(long double x) { return std::acos(x); }
inline long double sinh(long double x) { return std::sinh(x); }
inline long double cosh(long double x) { return std::cosh(x); }
inline long double tanh(long double x) { return std::tanh(x); }
}  // namespace extended

#else

#define ORBILUX_EXTENDED_IS_SOFT 1

#include "fktint/extended_literal.h"
#include "fktint/soft_extended.h"

using Extended = SoftExtended;
inline constexpr int ExtendedMantissaDigits = 64;
#define XL(literal) literal##_x87

namespace extended {
using namespace soft_extended;
}  // namespace extended

#endif

// pi and sqrt 2 rounded to the format, as std::numbers gives them for long double.
inline constexpr Extended ExtendedPi = XL(0xC90FDAA22168C235p-62);
inline constexpr Extended ExtendedSqrt2 = XL(0xB504F333F9DE6484p-63);

#pragma once
// Fast paths for results that are defined as "computed in Extended, rounded to
// double". Rounding first to the 64 bits of Extended and then to the 53 of double
// gives the same double as rounding once, except where the 64-bit value lands exactly
// on a midpoint between two doubles. So a result computed in double, together with an
// estimate of what it left out, tells when it is the Extended one: when the exact
// value lies clearly away from every midpoint. Otherwise the caller takes the
// Extended path. All of this is plain double arithmetic (no fused multiply-add needed).

#include <cmath>
#include <cstdint>

#include "fktint/bit_cast.h"
#include "fktint/extended.h"

// The fast paths here and in split_trigonometry (matchesExtendedRounding and the margins
// their callers pass) are exact only for the x87 extended format: a 64-bit mantissa, which
// Extended has (as long double on x86, in software elsewhere). Were it another format, the
// half unit and the midpoints would lie elsewhere, and a fast path would return a double
// the Extended path does not.
static_assert(ExtendedMantissaDigits == 64,
              "Extended has no 64-bit mantissa: the double fast paths of "
              "fktint/extended_rounding.h and fktint/split_trigonometry.* assume the x87 80-bit "
              "format. Switch them off here (matchesExtendedRounding returning false sends "
              "every caller to its Extended path) or rewrite their error bounds for this "
              "format.");

// A double and what it leaves out of the exact value: exact = value + error.
struct SplitDouble {
    double value;
    double error;
};

// a + b with its rounding error, exactly (Knuth's two-sum; no branch on the magnitudes).
inline SplitDouble exactSum(double a, double b) {
    const double s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

// The same when |a| >= |b| or a = 0, in three operations instead of six (Dekker's fast
// two-sum).
inline SplitDouble exactSumOrdered(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b with its rounding error, exactly as long as neither factor is beyond 2^995
// (the splitting would overflow) and the error is not below the normal range;
// matchesExtendedRounding refuses such results anyway.
inline SplitDouble exactProduct(double a, double b) {
    // Dekker: split each factor into two halves of 26 bits whose products are exact.
    constexpr double Splitter = 134217729.0;  // 2^27 + 1
    const double ta = Splitter * a;
    const double aHigh = ta - (ta - a);
    const double aLow = a - aHigh;
    const double tb = Splitter * b;
    const double bHigh = tb - (tb - b);
    const double bLow = b - bHigh;
    const double p = a * b;
    return {p, ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// True when `rounded` (the exact value rounded once to double) is also what rounding the
// exact value to Extended first and then to double gives, `error` being the exact
// value minus `rounded`, known to within 2^-marginBits of one unit in the last place of
// `rounded` minus half an Extended unit (or exactly, where exactError says so). Refuses
// (false) near a midpoint, but not on one an exact error reaches exactly; for values beyond
// the range where the split products are exact, zero among them (below it an error can
// underflow to a false zero, and doubles below the normal range round at other places than
// Extended does); for powers of two approached from below (the unit below them is half
// as large); and for infinities and NaN.
inline bool matchesExtendedRounding(double rounded, double error, int marginBits,
                                    bool exactError = false) {
    constexpr std::uint64_t MantissaBits = (std::uint64_t{1} << 52) - 1;
    const std::uint64_t magnitude =
        bitCast<std::uint64_t>(rounded) & ~(std::uint64_t{1} << 63);
    const std::uint64_t exponent = magnitude >> 52;
    // 2^-900 < |rounded| < 2^995, by the biased exponent.
    if (exponent < 123 || exponent > 2017) {
        return false;
    }
    if (error == 0) {
        return true;  // the exact value is a double: both roundings keep it
    }
    if ((magnitude & MantissaBits) == 0 && (error < 0) != (rounded < 0)) {
        return false;
    }
    const double unit = bitCast<double>((exponent - 52) << 52);
    const double margin =
        bitCast<double>((exponent - 52 - static_cast<std::uint64_t>(marginBits)) << 52);
    const double distance = std::fabs(0.5 * unit - std::fabs(error));
    // An exact rest of half a unit is a true tie, which Extended holds as it is and then
    // rounds to even like the double operation (sums of operands one binade apart, often).
    return distance > margin || (exactError && distance == 0);
}

// The rest of a sum or product is known exactly, so only values within half an Extended
// unit of a midpoint between doubles need the Extended operation; the margin is twice that.
inline constexpr int ExactRestMarginBits = 11;

// a + b and a * b computed in Extended and rounded to double, mostly without Extended.
inline double extendedSumRounded(double a, double b) {
    const SplitDouble s = exactSum(a, b);
    if (matchesExtendedRounding(s.value, s.error, ExactRestMarginBits, true)) {
        return s.value;
    }
    return static_cast<double>(static_cast<Extended>(a) + b);
}

inline double extendedProductRounded(double a, double b) {
    const SplitDouble p = exactProduct(a, b);
    if (matchesExtendedRounding(p.value, p.error, ExactRestMarginBits, true)) {
        return p.value;
    }
    return static_cast<double>(static_cast<Extended>(a) * b);
}

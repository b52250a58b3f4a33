#include <cmath>
#include <cstdint>

#include "fktint/extended.h"
#include "fktint/extended_rounding.h"
#include "fktint/interpreter_state.h"
#include "fktint/operators.h"

namespace {

// Up to this exponent a whole power is multiplied out factor by factor, as the
// overflow rule describes it; above, squaring gives the same value within rounding
// in 31 steps at most, where a user's exponent could otherwise ask for 2^31.
constexpr double LongestMultiplication = 64;

Extended powerBySquaring(Extended base, std::uint32_t exponent) {
    Extended result = 1;
    while (exponent > 0) {
        if (exponent & 1u) {
            result *= base;
        }
        base *= base;
        exponent >>= 1;
    }
    return result;
}

// Whole exponent 4 < e < 2^31 - 1: the running product is checked against ValueLimit
// after every factor, on its signed value.
double multipliedPower(Extended base, double exponent) {
    if (exponent <= LongestMultiplication) {
        Extended acc = base;
        for (int i = 1; i < static_cast<int>(exponent); ++i) {
            acc *= base;
            if (acc > ValueLimit) {
                EvalStatus = StatusLimited;
                return ValueLimit;
            }
        }
        return static_cast<double>(acc);
    }
    // The partial products are the powers of the base, monotonic in magnitude, and only
    // the even powers of a negative base are positive: the largest positive one decides.
    const auto e = static_cast<std::uint32_t>(exponent);
    const Extended even = powerBySquaring(extended::fabs(base), e & ~1u);
    const Extended value = (e & 1u) ? even * base : even;
    const Extended largestPositive = base > 0 ? value : even;
    if (largestPositive > ValueLimit) {
        EvalStatus = StatusLimited;
        return ValueLimit;
    }
    return static_cast<double>(value);
}

bool isWhole(double v) { return std::trunc(v) == v; }

}  // namespace

double raisePower(double base, double exponent, int limit) {
    const Extended l = base;
    if (exponent == 0) {
        return 1;
    }
    if (exponent == 1) {
        return base;
    }
    if (exponent == 2) {
        return extendedProductRounded(base, base);
    }
    if (exponent == 3 || exponent == 4) {
        // Where the square is a double (exactly, well inside the normal range), the long
        // double one is that same value.
        const SplitDouble square = exactProduct(base, base);
        if (square.error == 0 && square.value > 0x1p-900 && square.value < 0x1p900) {
            return extendedProductRounded(square.value, exponent == 3 ? base : square.value);
        }
        return static_cast<double>(exponent == 3 ? (l * l) * l : (l * l) * (l * l));
    }
    if (isWhole(exponent) && exponent > 4 && exponent < 2147483647.0) {
        return multipliedPower(l, exponent);
    }
    if (base == 0) {
        return 0;
    }
    if (base > 0) {
        const Extended y = exponent * extended::log(l);
        if (extended::fabs(y) > limit) {
            EvalStatus = StatusDomainError;
            return 0;
        }
        return static_cast<double>(extended::exp(y));
    }
    if (!isWhole(exponent) || !(std::fabs(exponent) < 2147483648.0)) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    const Extended y = exponent * extended::log(-l);
    if (extended::fabs(y) > 15) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    const Extended m = extended::exp(y);
    const bool odd = static_cast<std::int64_t>(exponent) % 2 != 0;
    return static_cast<double>(odd ? -m : m);
}

// The exact functions of the software x87 format: square root, remainder and the
// roundings to whole numbers, each as the x87 instruction behind glibc's function gives it.

#include "fktint/soft_extended.h"

#include <cmath>

namespace {

using soft_extended_detail::IntegerBit;
using soft_extended_detail::Wide128;

// Largest r with r^2 <= n for 2^126 <= n < 2^128 (so 2^63 <= r < 2^64): the double root
// to 53 bits, one Newton step to about 100, and the last unit settled exactly.
std::uint64_t integerSquareRoot(Wide128 n, Wide128& remainder) {
    const double estimate = std::sqrt(static_cast<double>(n));
    std::uint64_t root =
        estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    const Wide128 newton = (static_cast<Wide128>(root) + n / root) / 2;
    root = newton > ~std::uint64_t{0} ? ~std::uint64_t{0} : static_cast<std::uint64_t>(newton);
    while (static_cast<Wide128>(root) * root > n) {
        --root;
    }
    // (root + 1)^2 overflows only for root = 2^64 - 1, whose square is the largest below 2^128.
    while (root != ~std::uint64_t{0} &&
           (static_cast<Wide128>(root) + 1) * (static_cast<Wide128>(root) + 1) <= n) {
        ++root;
    }
    remainder = n - static_cast<Wide128>(root) * root;
    return root;
}

enum class Direction { Down, Up, TowardZero, Nearest };

SoftExtended roundToWhole(SoftExtended x, Direction direction) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (!x.isFinite() || x.isZero()) {
        return x;
    }
    const SoftExtended::Unpacked u = x.unpacked();
    if (u.exponent >= 0) {
        return x;  // whole already
    }
    const int fractionBits = -u.exponent;
    std::uint64_t whole = fractionBits >= 64 ? 0 : u.mantissa >> fractionBits;
    // The fraction against one half, in 128 bits so that every shift is defined.
    const Wide128 fraction =
        fractionBits >= 128
            ? 1
            : static_cast<Wide128>(u.mantissa) & ((static_cast<Wide128>(1) << fractionBits) - 1);
    const Wide128 half = fractionBits >= 128 ? 2 : static_cast<Wide128>(1) << (fractionBits - 1);
    bool up = false;
    switch (direction) {
        case Direction::Down: up = u.negative && fraction != 0; break;
        case Direction::Up: up = !u.negative && fraction != 0; break;
        case Direction::TowardZero: up = false; break;
        case Direction::Nearest:
            up = fraction > half || (fraction == half && (whole & 1) != 0);
            break;
    }
    whole += up ? 1 : 0;
    if (whole == 0) {
        return SoftExtended::zero(u.negative);
    }
    return SoftExtended::rounded(u.negative, 0, whole);
}

}  // namespace

namespace soft_extended {

SoftExtended sqrt(SoftExtended x) {
    if (x.isNan()) {
        return SoftExtended::propagatedNan(x, x);
    }
    if (x.isZero()) {
        return x;
    }
    if (x.negative()) {
        return SoftExtended::defaultNan();
    }
    if (x.isInfinite()) {
        return x;
    }
    const SoftExtended::Unpacked u = x.unpacked();
    // mantissa * 2^shift with an even exponent left over and at least 2^126.
    const int shift = (u.exponent % 2 == 0) ? 64 : 63;
    Wide128 remainder = 0;
    const std::uint64_t root =
        integerSquareRoot(static_cast<Wide128>(u.mantissa) << shift, remainder);
    // The exact root lies in [root, root + 1); never on root + 1/2, since that squared is
    // no whole number. It is above root + 1/2 exactly when the remainder exceeds root.
    const std::uint64_t rest = remainder == 0 ? 0 : remainder > root ? IntegerBit | 1 : 1;
    return SoftExtended::rounded(false, (u.exponent - shift) / 2 - 64,
                                 (static_cast<Wide128>(root) << 64) | rest);
}

// Exact, as the x87's partial remainder is: x - n y with n = trunc(x / y), the sign of x.
SoftExtended fmod(SoftExtended x, SoftExtended y) {
    if (x.isNan() || y.isNan()) {
        return SoftExtended::propagatedNan(x, y);
    }
    if (x.isInfinite() || y.isZero()) {
        return SoftExtended::defaultNan();
    }
    if (y.isInfinite() || x.isZero()) {
        return x;
    }
    const SoftExtended::Unpacked a = x.unpacked();
    const SoftExtended::Unpacked b = y.unpacked();
    if (a.exponent < b.exponent) {
        return x;  // |x| < |y|, both mantissas having their top bit set
    }
    // x = a.mantissa 2^(difference) 2^(b.exponent); reduce the mantissa modulo b's one
    // 64 bits of the difference at a time.
    int difference = a.exponent - b.exponent;
    std::uint64_t remainder = a.mantissa % b.mantissa;
    while (difference > 0 && remainder != 0) {
        const int step = difference < 64 ? difference : 64;
        remainder =
            static_cast<std::uint64_t>((static_cast<Wide128>(remainder) << step) % b.mantissa);
        difference -= step;
    }
    if (remainder == 0) {
        return SoftExtended::zero(a.negative);
    }
    return SoftExtended::rounded(a.negative, b.exponent, remainder);
}

SoftExtended floor(SoftExtended x) { return roundToWhole(x, Direction::Down); }
SoftExtended ceil(SoftExtended x) { return roundToWhole(x, Direction::Up); }
SoftExtended trunc(SoftExtended x) { return roundToWhole(x, Direction::TowardZero); }
SoftExtended rint(SoftExtended x) { return roundToWhole(x, Direction::Nearest); }

}  // namespace soft_extended

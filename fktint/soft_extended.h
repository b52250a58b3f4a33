#pragma once
// The x87 80-bit extended format in software: a 64-bit mantissa with its integer bit
// written out, a 15-bit exponent, subnormals, infinities and NaN as the x87 keeps them.
// Every operation rounds to nearest-even at 64 bits exactly as the x87 does with its
// precision set to extended (the Linux default), so a formula computed with it gives the
// same bits as on x86 where long double IS this format. Where the compiler's long double
// is something else (IEEE quad in WebAssembly, double on ARM), this type stands in for it
// (see extended.h); on x86 the tests hold it against the hardware.
//
// The arithmetic is constexpr so that constants can be formed from literals at compile
// time; unsigned __int128 carries the exact intermediate results.

#include <cstdint>

namespace soft_extended_detail {

__extension__ typedef unsigned __int128 Wide128;

constexpr int Bias = 16383;
constexpr std::uint16_t MaxExponent = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
// value = mantissa * 2^(biased exponent - MantissaOffset) for a normal number.
constexpr int MantissaOffset = Bias + 63;

constexpr int leadingZeros(std::uint64_t v) { return v == 0 ? 64 : __builtin_clzll(v); }

constexpr int leadingZeros(Wide128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? leadingZeros(high) : 64 + leadingZeros(static_cast<std::uint64_t>(v));
}

// v / 2^n, with every bit shifted out kept as a one in the lowest bit (sticky).
constexpr Wide128 shiftRightSticky(Wide128 v, int n) {
    if (n <= 0) {
        return v;
    }
    if (n >= 128) {
        return v != 0 ? 1 : 0;
    }
    return (v >> n) | ((v << (128 - n)) != 0 ? 1 : 0);
}

}  // namespace soft_extended_detail

class SoftExtended {
public:
    // Implicit from the arithmetic types, as long double converts, so that mixed expressions
    // read as they did; to them only by an explicit cast.
    constexpr SoftExtended() = default;
    constexpr SoftExtended(double v) : SoftExtended(fromDouble(v)) {}
    constexpr SoftExtended(int v) : SoftExtended(fromInteger(v)) {}
    constexpr SoftExtended(long v) : SoftExtended(fromInteger(v)) {}
    constexpr SoftExtended(long long v) : SoftExtended(fromInteger(v)) {}
    constexpr SoftExtended(unsigned v) : SoftExtended(fromUnsigned(v)) {}
    constexpr SoftExtended(unsigned long v) : SoftExtended(fromUnsigned(v)) {}
    constexpr SoftExtended(unsigned long long v) : SoftExtended(fromUnsigned(v)) {}

    // The encoding itself: sign and biased exponent, mantissa with its integer bit.
    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t mantissa) {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.mantissa_ = mantissa;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t mantissa() const { return mantissa_; }

    // Rounds sig * 2^exponent (sig != 0; bits below the 64th kept at least as a sticky
    // one) to the format, subnormal or infinite where the exponent says so.
    static constexpr SoftExtended rounded(bool negative, int exponent,
                                          soft_extended_detail::Wide128 sig);

    constexpr explicit operator double() const;
    // Truncating, as a cast does; out of range (and NaN) gives the x87's integer
    // indefinite, the lowest value of the type.
    constexpr explicit operator long long() const;
    constexpr explicit operator long() const {
        // long has 32 bits in WebAssembly, where the x87's 32-bit conversion is the model.
        return sizeof(long) == sizeof(long long) ? static_cast<long>(static_cast<long long>(*this))
                                                 : static_cast<long>(static_cast<int>(*this));
    }
    constexpr explicit operator int() const;

    constexpr bool isNan() const {
        return exponent() == soft_extended_detail::MaxExponent &&
               mantissa_ != soft_extended_detail::IntegerBit;
    }
    constexpr bool isInfinite() const {
        return exponent() == soft_extended_detail::MaxExponent &&
               mantissa_ == soft_extended_detail::IntegerBit;
    }
    constexpr bool isFinite() const { return exponent() != soft_extended_detail::MaxExponent; }
    constexpr bool isZero() const { return exponent() == 0 && mantissa_ == 0; }
    constexpr bool negative() const { return (signExponent_ & 0x8000) != 0; }
    constexpr std::uint16_t exponent() const { return signExponent_ & 0x7FFF; }

    constexpr SoftExtended operator-() const { return fromBits(signExponent_ ^ 0x8000, mantissa_); }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return sum(a, b); }
    // A NaN operand comes back with its own sign, so b is negated only when it is a number.
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return b.isNan() ? propagatedNan(a, b) : sum(a, -b);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        return product(a, b);
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        return quotient(a, b);
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

    // The x87's answer to an invalid operation (0/0, sqrt of a negative, ...): the negative
    // quiet NaN it calls "real indefinite".
    static constexpr SoftExtended defaultNan() {
        return fromBits(0xFFFF, soft_extended_detail::IntegerBit | soft_extended_detail::QuietBit);
    }
    // What glibc's logarithm and arc sine and cosine return outside their domain: the
    // same NaN, positive.
    static constexpr SoftExtended positiveNan() {
        return fromBits(0x7FFF, soft_extended_detail::IntegerBit | soft_extended_detail::QuietBit);
    }
    static constexpr SoftExtended infinity(bool negative) {
        return fromBits(negative ? 0xFFFF : 0x7FFF, soft_extended_detail::IntegerBit);
    }
    static constexpr SoftExtended zero(bool negative) { return fromBits(negative ? 0x8000 : 0, 0); }

    // A NaN operand comes back quiet; of two, the one with the larger mantissa, and of two
    // with the same mantissa the positive one.
    static constexpr SoftExtended propagatedNan(SoftExtended a, SoftExtended b) {
        if (a.isNan() && b.isNan()) {
            const std::uint64_t ma = a.mantissa_ | soft_extended_detail::QuietBit;
            const std::uint64_t mb = b.mantissa_ | soft_extended_detail::QuietBit;
            const SoftExtended larger = ma != mb ? (ma > mb ? a : b) : (a.negative() ? b : a);
            return fromBits(larger.signExponent_,
                            larger.mantissa_ | soft_extended_detail::QuietBit);
        }
        const SoftExtended n = a.isNan() ? a : b;
        return fromBits(n.signExponent_, n.mantissa_ | soft_extended_detail::QuietBit);
    }

    // A finite nonzero value as mantissa * 2^exponent with the mantissa's top bit set.
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t mantissa;
    };
    constexpr Unpacked unpacked() const {
        if (exponent() == 0) {
            const int shift = soft_extended_detail::leadingZeros(mantissa_);
            return {negative(), 1 - soft_extended_detail::MantissaOffset - shift,
                    mantissa_ << shift};
        }
        return {negative(), exponent() - soft_extended_detail::MantissaOffset, mantissa_};
    }

private:
    static constexpr SoftExtended fromDouble(double v);
    static constexpr SoftExtended fromUnsignedWithSign(bool negative,
                                                       unsigned long long magnitude) {
        return magnitude == 0 ? zero(false) : rounded(negative, 0, magnitude);
    }
    static constexpr SoftExtended fromUnsigned(unsigned long long v) {
        return fromUnsignedWithSign(false, v);
    }
    static constexpr SoftExtended fromInteger(long long v) {
        return fromUnsignedWithSign(v < 0, v < 0 ? 0 - static_cast<unsigned long long>(v)
                                                 : static_cast<unsigned long long>(v));
    }
    static constexpr SoftExtended sum(SoftExtended a, SoftExtended b);
    static constexpr SoftExtended product(SoftExtended a, SoftExtended b);
    static constexpr SoftExtended quotient(SoftExtended a, SoftExtended b);
    // -1, 0, 1 for less, equal, greater; 2 when either is NaN.
    static constexpr int compare(SoftExtended a, SoftExtended b);

    std::uint64_t mantissa_ = 0;
    std::uint16_t signExponent_ = 0;
};

constexpr SoftExtended SoftExtended::rounded(bool negative, int exponent,
                                             soft_extended_detail::Wide128 sig) {
    using namespace soft_extended_detail;
    const int shift = leadingZeros(sig);
    sig <<= shift;
    exponent -= shift;
    // The top bit of sig now stands for 2^(exponent + 127).
    int biased = exponent + 127 + Bias;
    if (biased <= 0) {
        sig = shiftRightSticky(sig, 1 - biased);
        biased = 0;
    }
    auto mantissa = static_cast<std::uint64_t>(sig >> 64);
    const auto rest = static_cast<std::uint64_t>(sig);
    if (rest > IntegerBit || (rest == IntegerBit && (mantissa & 1) != 0)) {
        ++mantissa;
        if (mantissa == 0) {
            mantissa = IntegerBit;
            ++biased;
        } else if (biased == 0 && (mantissa & IntegerBit) != 0) {
            biased = 1;  // a subnormal rounded up to the smallest normal
        }
    }
    if (biased >= MaxExponent) {
        return infinity(negative);
    }
    return fromBits(static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0)), mantissa);
}

constexpr SoftExtended SoftExtended::fromDouble(double v) {
    using namespace soft_extended_detail;
    const auto bits = __builtin_bit_cast(std::uint64_t, v);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        return fromBits(negative ? 0xFFFF : 0x7FFF, IntegerBit | (fraction << 11));
    }
    if (exponent == 0) {
        return fraction == 0 ? zero(negative) : rounded(negative, -1074, fraction);
    }
    return fromBits(static_cast<std::uint16_t>((exponent - 1023 + Bias) | (negative ? 0x8000 : 0)),
                    IntegerBit | (fraction << 11));
}

constexpr SoftExtended::operator double() const {
    using namespace soft_extended_detail;
    const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
    if (exponent() == MaxExponent) {
        if (isInfinite()) {
            return __builtin_bit_cast(double, sign | (std::uint64_t{0x7FF} << 52));
        }
        // The x87 keeps the top of a NaN's payload and makes it quiet.
        return __builtin_bit_cast(double, sign | (std::uint64_t{0x7FF} << 52) |
                                              (std::uint64_t{1} << 51) | ((mantissa_ << 1) >> 12));
    }
    if (isZero()) {
        return __builtin_bit_cast(double, sign);
    }
    const Unpacked u = unpacked();
    const int top = u.exponent + 63;  // the value lies in [2^top, 2^(top+1))
    if (top > 1023) {
        return __builtin_bit_cast(double, sign | (std::uint64_t{0x7FF} << 52));
    }
    // Bits below the double's last place: 11 for a normal result, more below 2^-1022.
    const int dropped = top >= -1022 ? 11 : 11 + (-1022 - top);
    std::uint64_t kept = 0;
    bool roundUp = false;
    if (dropped >= 65) {
        kept = 0;  // below half the smallest subnormal
    } else if (dropped == 64) {
        roundUp = u.mantissa > IntegerBit;
    } else {
        kept = u.mantissa >> dropped;
        const std::uint64_t rest = u.mantissa & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        roundUp = rest > half || (rest == half && (kept & 1) != 0);
    }
    kept += roundUp ? 1 : 0;
    // For a normal result kept holds the hidden bit, which adds one to the exponent field;
    // a carry out of the mantissa goes on into the exponent (and on to infinity) by itself.
    const std::uint64_t bits =
        top >= -1022 ? (static_cast<std::uint64_t>(top + 1022) << 52) + kept : kept;
    return __builtin_bit_cast(double, sign | bits);
}

constexpr SoftExtended::operator long long() const {
    constexpr long long Indefinite = static_cast<long long>(std::uint64_t{1} << 63);
    if (!isFinite()) {
        return Indefinite;
    }
    if (isZero()) {
        return 0;
    }
    const Unpacked u = unpacked();
    if (u.exponent <= -64) {
        return 0;
    }
    if (u.exponent >= 0) {
        return Indefinite;  // at least 2^63: only -2^63 fits, and it is the indefinite too
    }
    const std::uint64_t magnitude = u.mantissa >> -u.exponent;
    if (magnitude >= (std::uint64_t{1} << 63)) {
        return Indefinite;
    }
    const auto m = static_cast<long long>(magnitude);
    return u.negative ? -m : m;
}

constexpr SoftExtended::operator int() const {
    const long long wide = static_cast<long long>(*this);
    if (wide < -2147483648LL || wide > 2147483647LL) {
        return static_cast<int>(0x80000000u);
    }
    return static_cast<int>(wide);
}

constexpr SoftExtended SoftExtended::sum(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    if (a.isNan() || b.isNan()) {
        return propagatedNan(a, b);
    }
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative()) {
            return defaultNan();
        }
        return a.isInfinite() ? a : b;
    }
    if (a.isZero() || b.isZero()) {
        if (a.isZero() && b.isZero()) {
            return zero(a.negative() && b.negative());
        }
        return a.isZero() ? b : a;
    }
    Unpacked x = a.unpacked();
    Unpacked y = b.unpacked();
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.mantissa < y.mantissa)) {
        const Unpacked t = x;
        x = y;
        y = t;
    }
    // Both mantissas one bit below the top of 128, so that the sum cannot carry out; the
    // smaller one shifted into line keeps what falls off as a sticky bit.
    const Wide128 large = static_cast<Wide128>(x.mantissa) << 63;
    const Wide128 small =
        shiftRightSticky(static_cast<Wide128>(y.mantissa) << 63, x.exponent - y.exponent);
    if (x.negative == y.negative) {
        return rounded(x.negative, x.exponent - 63, large + small);
    }
    const Wide128 difference = large - small;
    if (difference == 0) {
        return zero(false);
    }
    return rounded(x.negative, x.exponent - 63, difference);
}

constexpr SoftExtended SoftExtended::product(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    if (a.isNan() || b.isNan()) {
        return propagatedNan(a, b);
    }
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite() || b.isInfinite()) {
        return a.isZero() || b.isZero() ? defaultNan() : infinity(negative);
    }
    if (a.isZero() || b.isZero()) {
        return zero(negative);
    }
    const Unpacked x = a.unpacked();
    const Unpacked y = b.unpacked();
    return rounded(negative, x.exponent + y.exponent,
                   static_cast<Wide128>(x.mantissa) * y.mantissa);
}

constexpr SoftExtended SoftExtended::quotient(SoftExtended a, SoftExtended b) {
    using namespace soft_extended_detail;
    if (a.isNan() || b.isNan()) {
        return propagatedNan(a, b);
    }
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite()) {
        return b.isInfinite() ? defaultNan() : infinity(negative);
    }
    if (b.isInfinite()) {
        return zero(negative);
    }
    if (b.isZero()) {
        return a.isZero() ? defaultNan() : infinity(negative);
    }
    if (a.isZero()) {
        return zero(negative);
    }
    const Unpacked x = a.unpacked();
    const Unpacked y = b.unpacked();
    // 64 quotient bits, then 64 more from the remainder, then the rest as a sticky bit.
    const int lead = x.mantissa < y.mantissa ? 64 : 63;
    const Wide128 numerator = static_cast<Wide128>(x.mantissa) << lead;
    const Wide128 high = numerator / y.mantissa;
    const Wide128 remainder = numerator % y.mantissa;
    const Wide128 low = (remainder << 64) / y.mantissa;
    const bool inexact = (remainder << 64) % y.mantissa != 0;
    return rounded(negative, x.exponent - y.exponent - lead - 64,
                   (high << 64) | low | (inexact ? 1 : 0));
}

constexpr int SoftExtended::compare(SoftExtended a, SoftExtended b) {
    if (a.isNan() || b.isNan()) {
        return 2;
    }
    if (a.isZero() && b.isZero()) {
        return 0;
    }
    if (a.negative() != b.negative()) {
        return a.negative() ? -1 : 1;
    }
    // Same sign: the encodings order the magnitudes.
    const int magnitude = a.exponent() != b.exponent() ? (a.exponent() < b.exponent() ? -1 : 1)
                          : a.mantissa_ != b.mantissa_ ? (a.mantissa_ < b.mantissa_ ? -1 : 1)
                                                       : 0;
    return a.negative() ? -magnitude : magnitude;
}

// The functions of <cmath> that the interpreter uses on extended values. The exact ones
// (sqrt, fmod, the roundings) give the x87's bits; the others the glibc x86-64 results
// rounded to double (see soft_extended_functions.cpp).
namespace soft_extended {

SoftExtended sqrt(SoftExtended x);
SoftExtended fmod(SoftExtended x, SoftExtended y);
SoftExtended floor(SoftExtended x);
SoftExtended ceil(SoftExtended x);
SoftExtended trunc(SoftExtended x);
SoftExtended rint(SoftExtended x);  // to nearest, ties to even
inline SoftExtended nearbyint(SoftExtended x) { return rint(x); }
inline SoftExtended fabs(SoftExtended x) {
    return SoftExtended::fromBits(x.signExponent() & 0x7FFF, x.mantissa());
}
inline bool isfinite(SoftExtended x) { return x.isFinite(); }
inline bool isnan(SoftExtended x) { return x.isNan(); }
inline bool signbit(SoftExtended x) { return x.negative(); }

SoftExtended exp(SoftExtended x);
SoftExtended log(SoftExtended x);
SoftExtended sin(SoftExtended x);
SoftExtended cos(SoftExtended x);
SoftExtended atan(SoftExtended x);
SoftExtended asin(SoftExtended x);
SoftExtended acos(SoftExtended x);
SoftExtended sinh(SoftExtended x);
SoftExtended cosh(SoftExtended x);
SoftExtended tanh(SoftExtended x);

}  // namespace soft_extended

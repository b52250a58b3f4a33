#pragma once
// Literal constants in the software x87 format, rounded exactly as the compiler rounds a
// long double literal on x86 (correctly, to nearest-even at 64 bits): 0.3550280538878172_x87
// is the bits of 0.3550280538878172L. Decimal and hexadecimal floating literals and whole
// numbers; the text is read at compile time.

#include <cstdint>

#include "fktint/soft_extended.h"

namespace extended_literal_detail {

// A whole number of Limbs 32-bit limbs, least significant first; ample for the literals
// of the code (a few dozen digits, exponents of ten up to some hundreds).
constexpr int Limbs = 48;

struct Natural {
    std::uint32_t limb[Limbs] = {};

    constexpr void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& l : limb) {
            const std::uint64_t v = static_cast<std::uint64_t>(l) * factor + carry;
            l = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) {
            throw "literal too large";  // a compile-time error where it is used as a constant
        }
    }
    constexpr int bitLength() const {
        for (int i = Limbs - 1; i >= 0; --i) {
            if (limb[i] != 0) {
                return 32 * i + 32 - __builtin_clz(limb[i]);
            }
        }
        return 0;
    }
    constexpr Natural shiftedLeft(int n) const {
        if (bitLength() + n > 32 * Limbs) {
            throw "literal too large";
        }
        Natural r;
        const int words = n / 32;
        const int bits = n % 32;
        for (int i = Limbs - 1; i >= words; --i) {
            const std::uint64_t pair = (static_cast<std::uint64_t>(limb[i - words]) << 32) |
                                       (i - words - 1 >= 0 ? limb[i - words - 1] : 0);
            r.limb[i] = static_cast<std::uint32_t>(pair >> (32 - bits));
        }
        return r;
    }
    constexpr bool notBelow(const Natural& other) const {
        for (int i = Limbs - 1; i >= 0; --i) {
            if (limb[i] != other.limb[i]) {
                return limb[i] > other.limb[i];
            }
        }
        return true;
    }
    constexpr void subtract(const Natural& other) {
        std::int64_t borrow = 0;
        for (int i = 0; i < Limbs; ++i) {
            const std::int64_t v = static_cast<std::int64_t>(limb[i]) - other.limb[i] - borrow;
            borrow = v < 0 ? 1 : 0;
            limb[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
    }
    constexpr bool isZero() const { return bitLength() == 0; }
};

constexpr int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace extended_literal_detail

// The value of a literal's text (without sign and suffix), rounded to the format.
constexpr SoftExtended parseExtendedLiteral(const char* text) {
    using namespace extended_literal_detail;
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* p = hex ? text + 2 : text;
    const std::uint32_t base = hex ? 16 : 10;
    Natural numerator;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; *p != '\0'; ++p) {
        if (*p == '\'') {
            continue;
        }
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        const int d = digitValue(*p);
        if (d < 0 || (!hex && d >= 10)) {
            break;
        }
        numerator.multiplyAdd(base, static_cast<std::uint32_t>(d));
        fractionDigits += afterPoint ? 1 : 0;
    }
    int written = 0;  // the exponent after e or p
    if (*p == 'e' || *p == 'E' || *p == 'p' || *p == 'P') {
        ++p;
        const bool minus = *p == '-';
        if (*p == '-' || *p == '+') {
            ++p;
        }
        for (; *p >= '0' && *p <= '9'; ++p) {
            written = written * 10 + (*p - '0');
        }
        written = minus ? -written : written;
    }
    if (numerator.isZero()) {
        return SoftExtended::zero(false);
    }
    // value = numerator / denominator * 2^binary exactly.
    Natural denominator;
    denominator.limb[0] = 1;
    int binary = 0;
    if (hex) {
        binary = written - 4 * fractionDigits;
    } else {
        const int decimal = written - fractionDigits;
        for (int i = 0; i < (decimal >= 0 ? decimal : -decimal); ++i) {
            (decimal >= 0 ? numerator : denominator).multiplyAdd(10, 0);
        }
    }
    // A quotient of 128 bits, scaled so: numerator 2^shift / denominator in [2^127, 2^129).
    const int shift = 128 - (numerator.bitLength() - denominator.bitLength());
    Natural scaledNumerator = shift >= 0 ? numerator.shiftedLeft(shift) : numerator;
    const Natural scaledDenominator = shift >= 0 ? denominator : denominator.shiftedLeft(-shift);
    // The quotient's top bit (127 or 128 by the scaling), then 127 bits below it; what
    // remains only decides the sticky bit.
    const int bits = 127;
    int top = 0;

    for (int i = 129; i >= 0; --i) {
        if (scaledNumerator.notBelow(scaledDenominator.shiftedLeft(i))) {
            top = i;
            break;
        }
    }
    const int low = top - bits;
    soft_extended_detail::Wide128 q = 0;
    for (int i = top; i >= low; --i) {
        const Natural step = scaledDenominator.shiftedLeft(i);
        q <<= 1;
        if (scaledNumerator.notBelow(step)) {
            scaledNumerator.subtract(step);
            q |= 1;
        }
    }
    const bool inexact = !scaledNumerator.isZero();
    return SoftExtended::rounded(false, binary - shift + low, q | (inexact ? 1 : 0));
}

consteval SoftExtended operator""_x87(const char* text) { return parseExtendedLiteral(text); }

// The software x87 format against the hardware: where long double is the x87 format, every
// exact operation must give the same 80 bits, every transcendental function the same double
// after rounding (their 80-bit agreement is reported).

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fktint/extended_literal.h"
#include "fktint/soft_extended.h"

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))

namespace {

// Reads the 10 bytes of the x87 value, which on x86 are stored little-endian: the low 8 bytes are
// the 64-bit mantissa, with its explicit integer bit, and the next 2 bytes are the sign bit and
// the 15-bit exponent. Any padding bytes after them are ignored.
SoftExtended soft(long double x) {
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&mantissa, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return SoftExtended::fromBits(signExponent, mantissa);
}

// The inverse of soft. The result starts at 0 so that any padding bytes past the 10 copied ones
// hold a defined value.
long double hard(SoftExtended x) {
    long double result = 0;
    const std::uint64_t mantissa = x.mantissa();
    const std::uint16_t signExponent = x.signExponent();
    std::memcpy(&result, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signExponent, 2);
    return result;
}

// Prints the raw sign and exponent and the mantissa in hex, then 21 significant decimal digits,
// which is enough to tell any two 64-bit mantissas apart. snprintf truncates rather than overflows
// if the text exceeds 96 bytes.
std::string describe(long double x) {
    const SoftExtended s = soft(x);
    char text[96];
    std::snprintf(text, sizeof text, "%04x:%016llx (%.21Lg)", s.signExponent(),
                  static_cast<unsigned long long>(s.mantissa()), x);
    return text;
}

// Compares bit patterns, not values. So +0 and -0 differ, and two NaNs agree only when their sign
// and payload match, which is what a bit-for-bit check against the hardware needs; == would call
// the zeros equal and every NaN unequal.
bool sameBits(SoftExtended a, long double b) {
    const SoftExtended h = soft(b);
    return a.signExponent() == h.signExponent() && a.mantissa() == h.mantissa();
}

// The same bitwise test for doubles, so NaN results must match in payload too.
bool sameDouble(double a, double b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, 8);
    std::memcpy(&y, &b, 8);
    return x == y;
}

// Values where formats and roundings have their edges.
std::vector<long double> edgeValues() {
    // Holds halfway cases for rounding to integers (0.5, 1.5, 2.5) and the 2^63 and 2^64 edges of
    // integer conversion. 2^63 - 0.5 is exact because the spacing just below 2^63 is 0.5, and it
    // truncates to 2^63 - 1. It also has the largest subnormal, LDBL_MIN - LDBL_TRUE_MIN, and
    // values around the limits of double.
    std::vector<long double> v = {0.0L,
                                  1.0L,
                                  0.5L,
                                  1.5L,
                                  2.5L,
                                  3.0L,
                                  0.1L,
                                  1e10L,
                                  0x1p63L,
                                  0x1p64L,
                                  0x1p63L - 0.5L,
                                  LDBL_MAX,
                                  LDBL_MIN,
                                  LDBL_TRUE_MIN,
                                  LDBL_MIN - LDBL_TRUE_MIN,
                                  LDBL_EPSILON,
                                  1 + LDBL_EPSILON,
                                  DBL_MAX,
                                  DBL_MIN,
                                  DBL_TRUE_MIN,
                                  static_cast<long double>(DBL_MAX) * (1 + LDBL_EPSILON),
                                  DBL_MAX + static_cast<long double>(DBL_MAX) * DBL_EPSILON / 2,
                                  DBL_MIN / 2 * 3,
                                  3.1415926535897932385L,
                                  HUGE_VALL,
                                  NAN};
    // The count is taken before the loop, so only the original values are negated once, giving
    // -0.0 and a negative NaN among them. The operand of push_back is computed before the call.
    const std::size_t count = v.size();
    for (std::size_t i = 0; i < count; ++i) {
        v.push_back(-v[i]);
    }
    return v;
}

// Random operands: doubles of every size, 80-bit patterns of every exponent (subnormals
// included), and values near small whole numbers.
class Operands {
public:
    // A fixed seed makes each run draw the same operands, so a reported failure can be repeated.
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    long double next() {
        switch (random_() % 6) {
            case 0: {
                // Any 64-bit pattern as a double, so NaNs, infinities and subnormal doubles all
                // occur; widening them to long double is exact.
                const std::uint64_t bits = random_();
                double d = 0;
                std::memcpy(&d, &bits, 8);
                return d;
            }
            case 1: {
                // The exponent stays below 0x7FFF, so no infinity or NaN is drawn here. With
                // exponent 0 the mantissa is shifted right by 0 to 63 bits to give subnormals of
                // every size. Otherwise bit 63 is set so the pattern is a normal number, and bit
                // 15 of the exponent field takes a random sign.
                const auto exponent = static_cast<std::uint16_t>(random_() % 0x7FFF);
                std::uint64_t mantissa = random_();
                mantissa = exponent == 0 ? mantissa >> (random_() % 64)
                                         : mantissa | (std::uint64_t{1} << 63);
                return hard(SoftExtended::fromBits(
                    static_cast<std::uint16_t>(exponent | ((random_() & 1) << 15)), mantissa));
            }
            case 2: {
                // exponents near 1, where sums and quotients land on close neighbours
                const auto exponent = static_cast<std::uint16_t>(16383 - 70 + random_() % 140);
                return hard(SoftExtended::fromBits(
                    static_cast<std::uint16_t>(exponent | ((random_() & 1) << 15)),
                    random_() | (std::uint64_t{1} << 63)));
            }
            case 3:
                // Quarters from -250 to 250; for example a draw of 1002 gives 2/4 = 0.5. This
                // yields many exact integers and ties for rint.
                return static_cast<long double>(static_cast<std::int64_t>(random_() % 2001) -
                                                1000) /
                       4;
            case 4:
                // A 53-bit integer scaled down by 2^0 to 2^-59: values exact in double with short
                // binary fractions.
                return std::ldexp(static_cast<long double>(random_() >> 11),
                                  -static_cast<int>(random_() % 60));
            default: {
                // Plain doubles in [-100, 100), where most everyday results lie.
                std::uniform_real_distribution<double> draw(-100, 100);
                return draw(random_);
            }
        }
    }

private:
    std::mt19937_64 random_;
};

constexpr int RandomCases = 200000;

// Exact operations: the same 80 bits on every edge pair and random operand.
TEST(SoftExtended, ArithmeticMatchesHardwareBitForBit) {
    // The lambdas capture nothing, so each converts to the plain function pointers these fields
    // hold.
    struct Operation {
        const char* name;
        SoftExtended (*soft)(SoftExtended, SoftExtended);
        long double (*hard)(long double, long double);
    };
    const Operation operations[] = {
        {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
         [](long double a, long double b) { return a + b; }},
        {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
         [](long double a, long double b) { return a - b; }},
        {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
         [](long double a, long double b) { return a * b; }},
        {"/", [](SoftExtended a, SoftExtended b) { return a / b; },
         [](long double a, long double b) { return a / b; }},
        {"fmod", [](SoftExtended a, SoftExtended b) { return soft_extended::fmod(a, b); },
         [](long double a, long double b) { return std::fmod(a, b); }},
    };
    const std::vector<long double> edges = edgeValues();
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        int failures = 0;
        // Every mismatch is counted but only the first five are reported. The soft result is
        // recomputed only to build the message, and the final EXPECT_EQ still shows the total.
        auto check = [&](long double a, long double b) {
            const long double want = op.hard(a, b);
            if (!sameBits(op.soft(soft(a), soft(b)), want) && ++failures <= 5) {
                ADD_FAILURE() << describe(a) << " " << op.name << " " << describe(b) << " gives "
                              << describe(hard(op.soft(soft(a), soft(b)))) << ", hardware "
                              << describe(want);
            }
        };
        for (long double a : edges) {
            for (long double b : edges) {
                check(a, b);
            }
        }
        // A new generator with the same seed for each operation, so every operation is tested on
        // the same operand pairs.
        Operands operands(7);
        for (int i = 0; i < RandomCases; ++i) {
            const long double a = operands.next();
            // Every third pair shares an exponent, where sums cancel and products tie.
            // ilogb of a zero is INT_MIN: the difference is taken in long and bounded.
            const auto exponentShift = [&a](long double c) {
                // ilogb of zero is FP_ILOGB0, INT_MIN here, so the difference is taken in long to
                // avoid overflowing int. Clamping to ±40000 keeps the int cast sound; scaling that
                // far already exceeds the x87 exponent range. For example, with a = 8 (ilogb 3)
                // and c = 0.5 (ilogb -1), b is scaled by 2^4.
                const long shift = static_cast<long>(std::ilogb(a)) - std::ilogb(c);
                return static_cast<int>(std::clamp(shift, -40000L, 40000L));
            };
            long double b = operands.next();
            if (i % 3 == 0) {
                b = std::ldexp(b, exponentShift(operands.next()));
            }
            check(a, b);
        }
        EXPECT_EQ(failures, 0);
    }
}

// Each function is checked over the same argument list: the edge values and then 200,000 random
// ones.
TEST(SoftExtended, OneArgumentExactFunctionsMatchHardware) {
    struct Function {
        const char* name;
        SoftExtended (*soft)(SoftExtended);
        long double (*hard)(long double);
    };
    const Function functions[] = {
        {"sqrt", soft_extended::sqrt, [](long double x) { return std::sqrt(x); }},
        {"rint", soft_extended::rint, [](long double x) { return std::rint(x); }},
        {"floor", soft_extended::floor, [](long double x) { return std::floor(x); }},
        {"ceil", soft_extended::ceil, [](long double x) { return std::ceil(x); }},
        {"trunc", soft_extended::trunc, [](long double x) { return std::trunc(x); }},
        {"fabs", soft_extended::fabs, [](long double x) { return std::fabs(x); }},
        {"negation", [](SoftExtended x) { return -x; }, [](long double x) { return -x; }},
        {"via double", [](SoftExtended x) { return SoftExtended(static_cast<double>(x)); },
         [](long double x) { return static_cast<long double>(static_cast<double>(x)); }},
        {"via int64", [](SoftExtended x) { return SoftExtended(static_cast<long long>(x)); },
         [](long double x) {
             // x86 converts NaN or any value whose magnitude is at least 2^63 to the bit pattern 1
             // << 63, the integer-indefinite value. The reference spells this out because a C++
             // cast of such a value is undefined.
             return static_cast<long double>(std::isnan(x) || std::fabs(x) >= 0x1p63L
                                                 ? static_cast<long long>(std::uint64_t{1} << 63)
                                                 : static_cast<long long>(x));
         }},
        {"via int", [](SoftExtended x) { return SoftExtended(static_cast<int>(x)); },
         [](long double x) {
             // Only values that truncate into int are cast. For example, -2147483648.9 truncates
             // to INT_MIN, which is still in range, while -2147483649 is not. NaN fails both
             // comparisons and takes the indefinite value 0x80000000.
             return static_cast<long double>(x > -2147483649.0L && x < 2147483648.0L
                                                 ? static_cast<int>(x)
                                                 : static_cast<int>(0x80000000u));
         }},
    };
    std::vector<long double> arguments = edgeValues();
    Operands operands(8);
    for (int i = 0; i < RandomCases; ++i) {
        arguments.push_back(operands.next());
    }
    for (const Function& f : functions) {
        SCOPED_TRACE(f.name);
        int failures = 0;
        for (long double x : arguments) {
            const long double want = f.hard(x);
            if (!sameBits(f.soft(soft(x)), want) && ++failures <= 5) {
                ADD_FAILURE() << f.name << "(" << describe(x) << ") gives "
                              << describe(hard(f.soft(soft(x)))) << ", hardware " << describe(want);
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

TEST(SoftExtended, ConversionsAndComparisonsMatchHardware) {
    std::vector<long double> values = edgeValues();
    Operands operands(9);
    for (int i = 0; i < RandomCases; ++i) {
        values.push_back(operands.next());
    }
    std::mt19937_64 random(10);
    int failures = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const long double x = values[i];
        // y is drawn from the whole list, edge values included, so comparisons meet NaNs, both
        // zeros and infinities from either side.
        const long double y = values[random() % values.size()];
        const double d = static_cast<double>(x);
        // An arithmetic shift right by 0 to 63 bits gives integers of every magnitude; a shift of
        // 63 leaves only 0 or -1.
        std::int64_t integer = static_cast<std::int64_t>(random()) >> (random() % 64);
        // Covers conversion to double, construction from the double and from a 64-bit integer, and
        // all six comparisons. With a NaN involved every comparison but != must be false.
        const bool ok = sameDouble(static_cast<double>(soft(x)), d) &&
                        sameBits(SoftExtended(d), static_cast<long double>(d)) &&
                        sameBits(SoftExtended(static_cast<long long>(integer)),
                                 static_cast<long double>(integer)) &&
                        (soft(x) < soft(y)) == (x < y) && (soft(x) <= soft(y)) == (x <= y) &&
                        (soft(x) == soft(y)) == (x == y) && (soft(x) != soft(y)) == (x != y) &&
                        (soft(x) > soft(y)) == (x > y) && (soft(x) >= soft(y)) == (x >= y);
        if (!ok && ++failures <= 5) {
            ADD_FAILURE() << describe(x) << " against " << describe(y);
        }
    }
    EXPECT_EQ(failures, 0);
}

// A constant written as a literal has the bits the compiler gives the long double literal,
// for the kinds of literal the interpreter's tables hold.
TEST(SoftExtended, LiteralsRoundLikeTheCompiler) {
    // Checked at compile time: the literal operator is constexpr, and 0.1 rounds its repeating
    // mantissa up to the final D.
    static_assert(0.1_x87 == SoftExtended::fromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD));
    EXPECT_TRUE(sameBits(3.46538101525629032477E-1_x87, 3.46538101525629032477E-1L));
    EXPECT_TRUE(sameBits(57568490574.0_x87, 57568490574.0L));
    EXPECT_TRUE(sameBits(0xEBA3F91F1976B7EEp-146_x87, 0xEBA3F91F1976B7EEp-146L));
    EXPECT_TRUE(sameBits(5e-8_x87, 5e-8L));
    std::mt19937_64 random(12);
    int failures = 0;
    for (int i = 0; i < 20000; ++i) {
        // Random decimals with an integer part up to 999999, 0 to 23 fraction digits and an
        // exponent from -40 to 39. strtold's rounding of the same text is the reference.
        std::string text = std::to_string(random() % 1000000);
        text += ".";
        const int digits = static_cast<int>(random() % 24);
        for (int k = 0; k < digits; ++k) {
            text += static_cast<char>('0' + random() % 10);
        }
        text += "e" + std::to_string(static_cast<int>(random() % 80) - 40);
        if (!sameBits(parseExtendedLiteral(text.c_str()), std::strtold(text.c_str(), nullptr)) &&
            ++failures <= 5) {
            ADD_FAILURE() << text;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The transcendental functions: the double after rounding must be the hardware's. Where
// glibc is not correctly rounded (its sine and cosine polynomials, the x87's fpatan and
// f2xm1) the 80 bits differ in one unit now and then, and a double only where that unit
// straddles a midpoint between doubles: allowed for 1 argument in 20,000. The share of
// identical 80-bit results is printed.
TEST(SoftExtended, TranscendentalFunctionsRoundToTheHardwareDouble) {
    struct Function {
        const char* name;
        SoftExtended (*soft)(SoftExtended);
        long double (*hard)(long double);
        double low, high;  // where the interpreter calls it
    };
    const Function functions[] = {
        {"exp", soft_extended::exp, [](long double x) { return std::exp(x); }, -60, 60},
        {"log", soft_extended::log, [](long double x) { return std::log(x); }, 0, 1e6},
        {"sin", soft_extended::sin, [](long double x) { return std::sin(x); }, -1e7, 1e7},
        {"cos", soft_extended::cos, [](long double x) { return std::cos(x); }, -1e7, 1e7},
        {"atan", soft_extended::atan, [](long double x) { return std::atan(x); }, -1e3, 1e3},
        {"asin", soft_extended::asin, [](long double x) { return std::asin(x); }, -1, 1},
        {"acos", soft_extended::acos, [](long double x) { return std::acos(x); }, -1, 1},
        {"sinh", soft_extended::sinh, [](long double x) { return std::sinh(x); }, -50, 50},
        {"cosh", soft_extended::cosh, [](long double x) { return std::cosh(x); }, -50, 50},
        {"tanh", soft_extended::tanh, [](long double x) { return std::tanh(x); }, -30, 30},
    };
    // One generator for the operand kinds and another for the in-range draws. Both carry on across
    // functions, so each function gets its own arguments.
    Operands operands(13);
    std::mt19937_64 random(14);
    for (const Function& f : functions) {
        SCOPED_TRACE(f.name);
        std::vector<long double> arguments = edgeValues();
        std::uniform_real_distribution<double> inRange(f.low, f.high);
        // Four arguments per round: a value in the function's range, the same kind of value scaled
        // down by up to 2^-39, a random operand of any kind, and an in-range value pushed up by as
        // many as 999 long double epsilons.
        for (int i = 0; i < RandomCases / 4; ++i) {
            arguments.push_back(inRange(random));
            arguments.push_back(std::ldexp(inRange(random), -static_cast<int>(random() % 40)));
            arguments.push_back(operands.next());
            arguments.push_back(static_cast<long double>(inRange(random)) *
                                (1 + LDBL_EPSILON * (random() % 1000)));
        }
        int failures = 0;
        std::size_t sameExtended = 0;
        for (long double x : arguments) {
            const long double want = f.hard(x);
            const SoftExtended got = f.soft(soft(x));
            sameExtended += sameBits(got, want) ? 1 : 0;
            // Differences are printed, not reported as failures, because a few are allowed;
            // sameDouble is bitwise, so NaN payloads must agree as well.
            if (!sameDouble(static_cast<double>(got), static_cast<double>(want)) &&
                ++failures <= 3) {
                std::printf("  %s(%s) gives %s, hardware %s\n", f.name, describe(x).c_str(),
                            describe(hard(got)).c_str(), describe(want).c_str());
            }
        }
        std::printf(
            "%-5s %zu arguments: 80 bits agree for %.4f%%, doubles differ for %d\n", f.name,
            arguments.size(),
            100.0 * static_cast<double>(sameExtended) / static_cast<double>(arguments.size()),
            failures);
        // With 52 edge values and 200,000 random arguments there are 200,052 arguments, which
        // allows 10 differing doubles (integer division).
        EXPECT_LE(static_cast<std::size_t>(failures), arguments.size() / 20000);
    }
}

// The series of Si, Ci and Ei magnify the last bit of ln n for n below 300: those must be
// the x87's exactly.
TEST(SoftExtended, LogarithmsOfWholeNumbersAreTheHardwareBits) {
    for (int n = 1; n < 300; ++n) {
        // volatile stops the compiler from folding log(n) at compile time, so the reference is the
        // long double log computed at run time.
        const volatile long double whole = n;
        const long double want = std::log(whole);
        EXPECT_TRUE(sameBits(soft_extended::log(SoftExtended(n)), want))
            << "ln " << n << ": " << describe(hard(soft_extended::log(SoftExtended(n))))
            << ", hardware " << describe(want);
    }
}

}  // namespace

#endif

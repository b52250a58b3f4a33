#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "fktint/elementary_functions.h"
#include "fktint/extended.h"
#include "fktint/extended_trigonometry.h"
#include "fktint/split_trigonometry.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// How many arguments of each kind: 2.7 million in all, each with both functions. The
// sanitizer build runs half of them; FKTINT_TRIGONOMETRY_SAMPLES=n, n times as many.
int sampleScale() {
    if (const char* scale = std::getenv("FKTINT_TRIGONOMETRY_SAMPLES")) {
        return std::max(1, std::atoi(scale)) * 2;
    }
#if defined(__SANITIZE_ADDRESS__)
    return 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 1;
#endif
#endif
    return 2;
}

struct ArgumentSet {
    std::string name;
    std::vector<double> arguments;
};

std::vector<double> uniform(std::mt19937_64& random, double low, double high, int count) {
    std::uniform_real_distribution<double> draw(low, high);
    std::vector<double> arguments(count);
    for (double& x : arguments) {
        x = draw(random);
    }
    return arguments;
}

std::vector<ArgumentSet> argumentSets(int scale) {
    std::mt19937_64 random(20261216);
    std::vector<ArgumentSet> sets;

    // The 629 values of K a curve runs through, shifted by many values of P (as in X+P).
    ArgumentSet curve{"K values plus P", {}};
    for (int p = 0; p < 250 * scale; ++p) {
        const double offset = -10 + 20.0 * p / (250 * scale);
        for (int k = 0; k <= 628; ++k) {
            curve.arguments.push_back((k * 2 * Pi / 628 - Pi) + offset);
        }
    }
    sets.push_back(curve);

    sets.push_back({"uniform in [-2 pi, 2 pi]", uniform(random, -2 * Pi, 2 * Pi, 250000 * scale)});
    sets.push_back({"uniform in [-1e5, 1e5]", uniform(random, -1e5, 1e5, 125000 * scale)});

    // The fast range ends at 2^20: a few thousand doubles either side of it, and beyond.
    ArgumentSet boundary{"next to 2^20 and beyond",
                         uniform(random, 0x1p20 - 1e-6, 0x1p20 + 1e-6, 25000 * scale)};
    std::uniform_real_distribution<double> exponent(20, 60);
    for (int i = 0; i < 25000 * scale; ++i) {
        boundary.arguments.push_back(std::exp2(exponent(random)));
    }
    sets.push_back(boundary);

    // Tiny and subnormal arguments, where sin x rounds to x and cos x to 1.
    ArgumentSet tiny{"tiny and subnormal", {}};
    std::uniform_int_distribution<int> tinyExponent(-1074, -10);
    std::uniform_real_distribution<double> mantissa(1, 2);
    for (int i = 0; i < 50000 * scale; ++i) {
        tiny.arguments.push_back(std::ldexp(mantissa(random), tinyExponent(random)));
    }
    sets.push_back(tiny);

    // The doubles nearest to multiples of pi/2, where one of the two results is tiny.
    ArgumentSet multiples{"next to multiples of pi/2", {}};
    std::uniform_int_distribution<long> multiple(1, 667544);
    for (int i = 0; i < 10000 * scale; ++i) {
        double x = static_cast<double>(multiple(random) * (std::numbers::pi_v<long double> / 2));
        x = std::nextafter(std::nextafter(x, 0), 0);
        for (int step = 0; step < 5; ++step) {
            multiples.arguments.push_back(x);
            x = std::nextafter(x, Infinity);
        }
    }
    sets.push_back(multiples);

    sets.push_back(
        {"special values",
         {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
          std::numeric_limits<double>::max(), Infinity, std::numeric_limits<double>::quiet_NaN(),
          Pi, Pi / 2, 0x1p20, std::nextafter(0x1p20, 0), 0x1p-26, 0x1p-27}});

    // Every kind with both signs.
    for (ArgumentSet& set : sets) {
        const std::size_t count = set.arguments.size();
        for (std::size_t i = 0; i < count; ++i) {
            set.arguments.push_back(-set.arguments[i]);
        }
    }
    return sets;
}

bool sameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

struct Function {
    const char* name;
    double (*row)(double);
    Extended (*extended)(Extended);
    SplitDouble (*split)(double);
    double (*plain)(double);
};

const Function Functions[] = {
    {"SIN", sineRow, extendedSine, splitSine, [](double x) { return std::sin(x); }},
    {"COS", cosineRow, extendedCosine, splitCosine, [](double x) { return std::cos(x); }},
};

// The rows must give the long double result rounded to double, bit for bit. Along the
// way: the split estimate lies within the margin the rows rely on of the long double
// value wherever it is offered, and the sample holds arguments where the plain double
// functions round otherwise (so that it tells them apart).
TEST(SplitTrigonometry, RowsEqualLongDoubleRounded) {
    const int scale = sampleScale();
    long results = 0;
    long fallbacks = 0;
    long plainDiffers = 0;
    for (const ArgumentSet& set : argumentSets(scale)) {
        SCOPED_TRACE(set.name);
        for (const Function& function : Functions) {
            SCOPED_TRACE(function.name);
            int mismatches = 0;
            double worstEstimate = 0;
            for (const double x : set.arguments) {
                const Extended extended = function.extended(x);
                const double expected = static_cast<double>(extended);
                const double row = function.row(x);
                if (!sameDouble(row, expected) && ++mismatches <= 5) {
                    ADD_FAILURE() << std::hexfloat << "x = " << x << ": row " << row
                                  << ", long double " << expected;
                }
                const SplitDouble split = function.split(x);
                fallbacks +=
                    !matchesExtendedRounding(split.value, split.error, SplitTrigonometryMarginBits);
                if (!std::isnan(split.value)) {
                    const Extended offBy = (split.value - extended) + split.error;
                    const double unit = std::ldexp(1.0, std::ilogb(split.value) - 52);
                    worstEstimate =
                        std::max(worstEstimate, static_cast<double>(extended::fabs(offBy)) / unit);
                }
                plainDiffers += !sameDouble(function.plain(x), expected);
                ++results;
            }
            EXPECT_EQ(mismatches, 0);
            EXPECT_LT(worstEstimate, std::ldexp(1.0, -SplitTrigonometryMarginBits));
        }
    }
    EXPECT_GT(plainDiffers, 0);
    std::printf(
        "%ld results, %ld through the long double path, plain double rounds otherwise in %ld\n",
        results, fallbacks, plainDiffers);
}

// Where the split path declines: outside its range, at 0, and where the result is tiny
// against the argument.
TEST(SplitTrigonometry, RefusesWhereItsBoundFails) {
    const double nearPi = 3.141592653589793;
    const double nearHalfPi = 1.5707963267948966;
    const double refusedSine[] = {
        0.0,    -0.0,     0x1p20,       -0x1p20,
        1e300,  Infinity, -Infinity,    std::numeric_limits<double>::quiet_NaN(),
        nearPi, -nearPi,  1000 * nearPi};
    for (const double x : refusedSine) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(std::isnan(splitSine(x).value));
    }
    const double refusedCosine[] = {
        0x1p20,     Infinity,    std::numeric_limits<double>::quiet_NaN(),
        nearHalfPi, -nearHalfPi, 3 * nearHalfPi};
    for (const double x : refusedCosine) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(std::isnan(splitCosine(x).value));
    }
    EXPECT_FALSE(std::isnan(splitSine(std::nextafter(0x1p20, 0)).value));
    EXPECT_FALSE(std::isnan(splitSine(1e-300).value));
    EXPECT_FALSE(std::isnan(splitCosine(0).value));
}

}  // namespace

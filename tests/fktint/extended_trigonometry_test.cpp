#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fktint/extended.h"
#include "fktint/extended_trigonometry.h"

namespace {

// Against the library's Extended sine and cosine (the C library's long double ones on x86) on a
// million arguments over five ranges: both are accurate to about one unit in the 64th bit.
TEST(ExtendedTrigonometry, AgreesWithLibraryLongDouble) {
    struct Range {
        double low, high;
    };
    const Range ranges[] = {{-1, 1}, {-10, 10}, {-1e4, 1e4}, {-1e6, 1e6}, {-1e9, 1e9}};
    std::mt19937_64 random(11);
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.high);
        std::uniform_real_distribution<double> draw(range.low, range.high);
        Extended worst = 0;
        for (int i = 0; i < 200000; ++i) {
            const double x = draw(random);
            const Extended s = extended::sin(static_cast<Extended>(x));
            const Extended c = extended::cos(static_cast<Extended>(x));
            worst = std::max(worst, extended::fabs(extendedSine(x) - s) / extended::fabs(s));
            worst = std::max(worst, extended::fabs(extendedCosine(x) - c) / extended::fabs(c));
        }
        EXPECT_LT(worst, 4 * XL(0x1p-63));
    }
}

TEST(ExtendedTrigonometry, ExactPointsAndNonFinite) {
    EXPECT_EQ(extendedSine(0), 0);
    EXPECT_EQ(extendedCosine(0), 1);
    EXPECT_EQ(static_cast<double>(extendedSine(1.5707963267948966)), 1);
    EXPECT_EQ(static_cast<double>(extendedCosine(3.141592653589793)), -1);
    // Near a zero the result keeps its relative accuracy.
    EXPECT_NEAR(static_cast<double>(extendedSine(3.141592653589793)), 1.2246467991473532e-16,
                1e-31);
    EXPECT_TRUE(extended::isnan(extendedSine(INFINITY)));
    EXPECT_TRUE(extended::isnan(extendedCosine(NAN)));
}

}  // namespace

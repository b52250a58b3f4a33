/*
 * Checks the global Viewport, which maps world coordinates to pixel columns and rows and back.
 * setViewport takes the pixel size and the x range, derives a y range with the same scale, and
 * rounds the origin to a pixel. Each test starts from a 784 × 682 view over x from -6 to 6.
 */
#include "ugraph/viewport.h"

#include <cmath>
#include <limits>

#include "engine_test_support.h"

namespace {

class ViewportTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Spreading 784 pixels over 12 units gives 65.333 pixels per unit, and the y range then
        // follows from the height.
        setViewport(784, 682, 6, -6);
    }
};

TEST_F(ViewportTest, DefaultViewHasItsOriginInTheMiddleAndEqualScales) {
    EXPECT_EQ(Viewport.originX, 392);
    EXPECT_EQ(Viewport.originY, 341);
    // Equal scales make the y range 682 / 65.333, about ±5.219, rather than ±6.
    EXPECT_DOUBLE_EQ(Viewport.ymax, 6.0 * 682 / 784);
    EXPECT_DOUBLE_EQ(Viewport.ymin, -6.0 * 682 / 784);
    EXPECT_DOUBLE_EQ(Viewport.scaleX, Viewport.scaleY);
    EXPECT_NEAR(Viewport.scaleX, 65.333, 0.001);
    EXPECT_TRUE(viewportIsDrawable());
}

TEST_F(ViewportTest, MappingsOfTheDefaultView) {
    EXPECT_EQ(toPixelX(0), 392);
    EXPECT_EQ(toPixelY(0), 341);
    EXPECT_EQ(toPixelX(-6), 0);
    // Rows grow downwards, so the largest y lands on row 0.
    EXPECT_EQ(toPixelY(Viewport.ymax), 0);
    // In extended precision 6 times the double scale is a little below 392: the right and
    // bottom edges land one pixel inside, which is why x = 6 still gets a grid line.
    EXPECT_EQ(toPixelX(6), 783);
    EXPECT_EQ(toPixelY(Viewport.ymin), 681);
}

TEST_F(ViewportTest, IntegerMappingTruncatesTowardZero) {
    // This x falls exactly on column -0.5, and truncation gives 0 where rounding down would give
    // -1.
    const double x = (-0.5 - 392) / Viewport.scaleX;
    EXPECT_EQ(toPixelX(x), 0);
    EXPECT_NEAR(toPixelXReal(x), -0.5, 1e-9);
    EXPECT_EQ(toPixelX((-1.5 - 392) / Viewport.scaleX), -1);
}

TEST_F(ViewportTest, InverseMappings) {
    for (double x : {-5.9, -1.234, 0.0, 0.01, 3.3, 5.99}) {
        SCOPED_TRACE(x);
        // Every visible x lies right of column 0, so truncation rounds down: the way back lands at
        // or below x, less than one pixel's width away.
        const double back = toWorldX(toPixelX(x));
        EXPECT_LE(back, x);
        EXPECT_LT(x - back, 1.0 / Viewport.scaleX);
    }
    // Row 100 lies above the origin row 341 and row 400 below it, because y grows upwards.
    EXPECT_GT(toWorldY(100), 0.0);
    EXPECT_LT(toWorldY(400), 0.0);
}

TEST_F(ViewportTest, OriginRoundsHalvesToEven) {
    // 11 pixels over -1..1: the exact origin column is 5.5, rounded to 6; 13 gives 6.5 -> 6.
    setViewport(11, 10, 1, -1);
    EXPECT_EQ(Viewport.originX, 6);
    setViewport(13, 10, 1, -1);
    EXPECT_EQ(Viewport.originX, 6);
}

// The origin's row of a symmetric view on an odd height lies half-way between two rows and
// rounds to the even one, as the column does.
TEST_F(ViewportTest, OriginRowOfOddHeightsRoundsHalvesToEven) {
    struct Case {
        std::int32_t height;
        std::int32_t originY;
    };
    // A height of 681 puts the row at 340.5, which rounds to 340; a height of 683 puts it at
    // 341.5, which rounds to 342.
    const Case cases[] = {{10, 5}, {11, 6}, {13, 6}, {681, 340}, {683, 342}, {1, 0}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        setViewport(11, c.height, 1, -1);
        EXPECT_EQ(Viewport.originY, c.originY);
    }
}

TEST_F(ViewportTest, PixelsBeyondTheIntegerRangeAreClamped) {
    EXPECT_EQ(toPixelX(1e300), std::numeric_limits<std::int32_t>::max());
    // A huge y lies far above the top, so its row clamps to the smallest int32; a NaN maps to
    // column 0.
    EXPECT_EQ(toPixelY(1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toPixelX(std::numeric_limits<double>::quiet_NaN()), 0);
}

struct BadViewport {
    const char* name;
    std::int32_t width, height;
    double right, left;
};

TEST_F(ViewportTest, EmptyOrDegenerateViewportsAreNotDrawable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A range starting at 1e20 and 1e6 wide puts the origin column near -7.84e16, far outside the
    // 32-bit pixel range.
    const BadViewport cases[] = {
        {"zero width", 0, 682, 6, -6},       {"zero height", 784, 0, 6, -6},
        {"negative", -5, 682, 6, -6},        {"empty range", 784, 682, 1, 1},
        {"reversed range", 784, 682, -6, 6}, {"not a number", 784, 682, nan, -6},
        {"too large", 40000, 682, 6, -6},    {"origin far away", 784, 682, 1e20 + 1e6, 1e20},
    };
    for (const BadViewport& c : cases) {
        SCOPED_TRACE(c.name);
        setViewport(c.width, c.height, c.right, c.left);
        EXPECT_FALSE(viewportIsDrawable());
    }
}

TEST_F(ViewportTest, StartsAtZero) {
    // After a reset the scale is 0, so every x maps to column 0.
    resetViewport();
    EXPECT_EQ(Viewport.pixelWidth, 0);
    EXPECT_EQ(Viewport.scaleX, 0.0);
    EXPECT_EQ(toPixelX(5), 0);
    EXPECT_FALSE(viewportIsDrawable());
}

}  // namespace

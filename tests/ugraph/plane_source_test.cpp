// A picture made ready for the plane: its chain of halved copies, each pixel the mean of the
// two by two it covers, each level framed in white; rasters without their pixels refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ugraph/plane_image.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFFFFu;

PlaneRaster filled(int width, int height, std::uint32_t colour) {
    return {width, height, std::vector<std::uint32_t>(std::size_t(width) * height, colour)};
}

std::vector<std::pair<int, int>> sizesOf(const PlaneSource& source) {
    std::vector<std::pair<int, int>> sizes;
    for (std::size_t i = 0; i < source.levelCount(); ++i)
        sizes.emplace_back(source.level(i).width, source.level(i).height);
    return sizes;
}

TEST(PlaneSource, LevelsHalveDownToOnePixel) {
    const struct {
        const char* what;
        PlaneRaster base;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        // Each level has its white frame of one pixel.
        {"picture of odd sides", filled(5, 3, White), {{7, 5}, {5, 4}, {4, 3}, {3, 3}}},
        {"one pixel", filled(1, 1, White), {{3, 3}}},
        {"no pixels", PlaneRaster{}, {}},
        {"fewer pixels than its size", PlaneRaster{2, 2, {White}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaneSource source(c.base);
        EXPECT_EQ(sizesOf(source), c.sizes);
        EXPECT_EQ(source.empty(), c.sizes.empty());
    }
}

// The pixels inside a level's white frame.
std::vector<std::uint32_t> innerPixels(const PlaneRaster& level) {
    std::vector<std::uint32_t> inner;
    for (int y = 1; y + 1 < level.height; ++y)
        for (int x = 1; x + 1 < level.width; ++x)
            inner.push_back(level.pixels[std::size_t(y) * level.width + x]);
    return inner;
}

// A picture of two colours in columns: the last level is their mean; the level before keeps
// them apart, since no pixel of it straddles the two.
TEST(PlaneSource, EachLevelIsTheMeanOfTheOneBefore) {
    PlaneRaster base = filled(4, 4, 0xFF000000u);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) base.pixels[std::size_t(y) * 4 + x] = 0xFFC86432u;
    const PlaneSource columns(base);
    ASSERT_EQ(columns.levelCount(), 3u);
    EXPECT_EQ(innerPixels(columns.level(1)),
              (std::vector<std::uint32_t>{0xFF000000u, 0xFFC86432u, 0xFF000000u, 0xFFC86432u}));
    EXPECT_EQ(innerPixels(columns.level(2)), (std::vector<std::uint32_t>{0xFF643219u}));

    // An odd column is averaged with the white beyond the edge.
    const PlaneSource picture(filled(3, 2, 0xFF000000u));
    const PlaneRaster half = picture.level(1);
    ASSERT_EQ(half.width, 4);  // two pixels and the frame
    EXPECT_EQ(half.pixels[std::size_t(1) * 4 + 1], 0xFF000000u);
    EXPECT_EQ(half.pixels[std::size_t(1) * 4 + 2], 0xFF808080u);
    EXPECT_EQ(half.pixels[0], White);
}

TEST(PlaneSource, EverySourceHasItsOwnSerial) {
    const PlaneSource a(filled(2, 2, White)), b(filled(2, 2, White));
    EXPECT_NE(a.serial(), b.serial());
}

}  // namespace

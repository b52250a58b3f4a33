// A picture made ready for the plane: its chain of halved copies, each pixel the mean of the
// two by two it covers; an untiled picture framed in white; sizes a tile cannot have refused.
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
        bool tiled;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {"tile", filled(8, 2, White), true, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
        // Each level of an untiled picture has its white frame of one pixel.
        {"picture of odd sides", filled(5, 3, White), false, {{7, 5}, {5, 4}, {4, 3}, {3, 3}}},
        {"one pixel", filled(1, 1, White), false, {{3, 3}}},
        {"tile of a side not a power of two", filled(6, 4, White), true, {}},
        {"no pixels", PlaneRaster{}, false, {}},
        {"fewer pixels than its size", PlaneRaster{2, 2, {White}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaneSource source(c.base, c.tiled);
        EXPECT_EQ(sizesOf(source), c.sizes);
        EXPECT_EQ(source.empty(), c.sizes.empty());
    }
}

// A tile of two colours in columns: the last level is their mean; the level before keeps them
// apart, since no pixel of it straddles the two.
TEST(PlaneSource, EachLevelIsTheMeanOfTheOneBefore) {
    PlaneRaster base = filled(4, 4, 0xFF000000u);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) base.pixels[std::size_t(y) * 4 + x] = 0xFFC86432u;
    const PlaneSource tile(base, true);
    ASSERT_EQ(tile.levelCount(), 3u);
    EXPECT_EQ(tile.level(1).pixels, (std::vector<std::uint32_t>{0xFF000000u, 0xFFC86432u,
                                                                    0xFF000000u, 0xFFC86432u}));
    EXPECT_EQ(tile.level(2).pixels, (std::vector<std::uint32_t>{0xFF643219u}));

    // Untiled, an odd column is averaged with the white beyond the edge.
    const PlaneSource picture(filled(3, 2, 0xFF000000u), false);
    const PlaneRaster half = picture.level(1);
    ASSERT_EQ(half.width, 4);  // two pixels and the frame
    EXPECT_EQ(half.pixels[std::size_t(1) * 4 + 1], 0xFF000000u);
    EXPECT_EQ(half.pixels[std::size_t(1) * 4 + 2], 0xFF808080u);
    EXPECT_EQ(half.pixels[0], White);
}

TEST(PlaneSource, EverySourceHasItsOwnSerial) {
    const PlaneSource a(filled(2, 2, White), true), b(filled(2, 2, White), true);
    EXPECT_NE(a.serial(), b.serial());
}

}  // namespace

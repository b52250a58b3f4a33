// The plane's pixels blend the four nearest pixels of the level the footprint chooses, and a
// tile's blend reaches across its seams into the next copy: every pixel of the drawing is
// compared with a bilinear sample worked out here in doubles, on a tile of random colours,
// so that a wrong neighbour, level or fraction shows as a wrong colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "recording_canvas.h"
#include "ugraph/plane_image.h"
#include "ugraph/viewport.h"

namespace {

constexpr int Width = 96, Height = 80;
// The drawing blends with weights of eight bits, rounded down: each fraction and the product
// of the two lose under 1/256 of the colours' range, the sum under one step.
constexpr double Tolerance = 4;

PlaneRaster randomTile(int side) {
    std::mt19937 random(11);
    PlaneRaster tile{side, side, {}};
    for (int i = 0; i < side * side; ++i)
        tile.pixels.push_back(0xFF000000u | (random() & 0xFFFFFFu));
    return tile;
}

// The column (or row) of the tile a coordinate's pixel falls in, in any copy of the tile.
int wrap(double v, int size) {
    const long long n = static_cast<long long>(std::floor(v)) % size;
    return static_cast<int>(n < 0 ? n + size : n);
}

// The colour of a level at a point in its own pixels (centres at half-integers), blended
// bilinearly across the tile's seams.
double channelAt(const PlaneRaster& level, double x, double y, int shift) {
    const double ax = x - 0.5, ay = y - 0.5;
    const double fx = ax - std::floor(ax), fy = ay - std::floor(ay);
    const int x0 = wrap(ax, level.width), x1 = (x0 + 1) % level.width;
    const int y0 = wrap(ay, level.height), y1 = (y0 + 1) % level.height;
    const auto c = [&](int px, int py) {
        return static_cast<double>(
            level.pixels[static_cast<std::size_t>(py) * level.width + px] >> shift & 0xFF);
    };
    return (1 - fy) * ((1 - fx) * c(x0, y0) + fx * c(x1, y0)) +
           fy * ((1 - fx) * c(x0, y1) + fx * c(x1, y1));
}

struct SamplingCase {
    const char* what;
    double placementWidth;  // world units of one tile
    int level;              // the level its footprint chooses
};

TEST(PlaneImageSampling, EveryPixelBlendsItsFourNeighboursAcrossTheTilesSeams) {
    const PlaneSource source(randomTile(8), true);
    ASSERT_EQ(source.levelCount(), 4u);
    // 24 pixels per world unit; a tile of 8 pixels: footprint = 8 / width / 24.
    const SamplingCase cases[] = {
        {"a tile pixel over several of the drawing's (level 0)", 1.0, 0},
        {"two tile pixels to one of the drawing's (level 1)", 1.0 / 6, 1},
        {"four to one (level 2)", 1.0 / 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setViewport(Width, Height, 2, -2);
        ASSERT_DOUBLE_EQ(Viewport.scaleX, 24);
        const PlanePlacement placement{0.13, 0.37, c.placementWidth};
        RecordingCanvas canvas;
        drawPlaneImage(canvas, source, placement, PlaneMapping::Plane, {});
        ASSERT_EQ(canvas.images().size(), 1u);
        const RecordedImage& image = canvas.images().front();
        ASSERT_EQ(image.width, Width);
        ASSERT_EQ(image.height, Height);
        const PlaneRaster level = source.level(static_cast<std::size_t>(c.level));
        const double perUnit = source.width() / c.placementWidth / (1 << c.level);
        int seams = 0;
        for (int row = 0; row < Height; ++row) {
            for (int column = 0; column < Width; ++column) {
                const double x = (toWorldX(column) - placement.left) * perUnit;
                const double y = (placement.top - toWorldY(row)) * perUnit;
                // Blends that reach from the tile's last column into the next copy.
                seams += wrap(x - 0.5, level.width) == level.width - 1;
                const std::uint32_t drawn =
                    image.pixels[static_cast<std::size_t>(row) * Width + column];
                for (int shift = 0; shift <= 16; shift += 8) {
                    ASSERT_NEAR(drawn >> shift & 0xFF, channelAt(level, x, y, shift), Tolerance)
                        << "pixel (" << column << ", " << row << "), channel at " << shift;
                }
            }
        }
        EXPECT_GT(seams, Height);
    }
}

}  // namespace

// The plane's pixels blend the four nearest pixels of the level the footprint chooses, held
// inside the picture at its edges, and are white beyond them: every pixel of the drawing is
// compared with a bilinear sample worked out here in doubles, on a picture of random colours,
// so that a wrong neighbour, level or fraction shows as a wrong colour.
#include <gtest/gtest.h>

#include <algorithm>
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

PlaneRaster randomPicture(int width, int height) {
    std::mt19937 random(11);
    PlaneRaster picture{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back(0xFF000000u | (random() & 0xFFFFFFu));
    return picture;
}

// A coordinate of a level in its own pixels (centres at half-integers), less the half pixel
// and held between the centres of its first and last pixels inside the frame.
double heldInside(double v, int framedSize) { return std::clamp(v - 0.5, 0.0, framedSize - 3.0); }

// The colour of a framed level at a point inside the picture, blended bilinearly.
double channelAt(const PlaneRaster& level, double x, double y, int shift) {
    const double ax = heldInside(x, level.width), ay = heldInside(y, level.height);
    const double fx = ax - std::floor(ax), fy = ay - std::floor(ay);
    // One more for the frame; the last pixel's neighbour is the frame's, weighted 0.
    const int x0 = static_cast<int>(ax) + 1, y0 = static_cast<int>(ay) + 1;
    const auto c = [&](int px, int py) {
        return static_cast<double>(
            level.pixels[static_cast<std::size_t>(py) * level.width + px] >> shift & 0xFF);
    };
    return (1 - fy) * ((1 - fx) * c(x0, y0) + fx * c(x0 + 1, y0)) +
           fy * ((1 - fx) * c(x0, y0 + 1) + fx * c(x0 + 1, y0 + 1));
}

struct SamplingCase {
    const char* what;
    double placementWidth;  // world units of the picture's width
    int level;              // the level its footprint chooses
};

TEST(PlaneImageSampling, EveryPixelBlendsItsFourNeighboursAndIsWhiteBeyondThePicture) {
    constexpr int PictureWidth = 64, PictureHeight = 48;
    const PlaneSource source(randomPicture(PictureWidth, PictureHeight));
    ASSERT_EQ(source.levelCount(), 7u);
    // 24 pixels per world unit: footprint = 64 / width / 24. The picture's edges lie between
    // the points of the drawing's pixels, none on them.
    const SamplingCase cases[] = {
        {"a picture pixel over more than one of the drawing's (level 0)", 3.0, 0},
        {"two picture pixels to one of the drawing's (level 1)", 4.0 / 3, 1},
        {"four to one (level 2)", 2.0 / 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setViewport(Width, Height, 2, -2);
        ASSERT_DOUBLE_EQ(Viewport.scaleX, 24);
        const PlanePlacement placement{-1.13, 1.37, c.placementWidth};
        RecordingCanvas canvas;
        drawPlaneImage(canvas, source, placement, PlaneMapping::Plane, {});
        ASSERT_EQ(canvas.images().size(), 1u);
        const RecordedImage& image = canvas.images().front();
        ASSERT_EQ(image.width, Width);
        ASSERT_EQ(image.height, Height);
        const PlaneRaster level = source.level(static_cast<std::size_t>(c.level));
        const double perUnit = PictureWidth / c.placementWidth;
        const double shrink = 1.0 / (1 << c.level);
        int held = 0, beyond = 0;
        for (int row = 0; row < Height; ++row) {
            for (int column = 0; column < Width; ++column) {
                const double x = (toWorldX(column) - placement.left) * perUnit;
                const double y = (placement.top - toWorldY(row)) * perUnit;
                const std::uint32_t drawn =
                    image.pixels[static_cast<std::size_t>(row) * Width + column];
                if (x < 0 || y < 0 || x >= PictureWidth || y >= PictureHeight) {
                    ++beyond;
                    ASSERT_EQ(drawn, 0xFFFFFFFFu) << "pixel (" << column << ", " << row << ")";
                    continue;
                }
                const double lx = x * shrink, ly = y * shrink;
                // Samples near the edge that would blend with the white beyond it.
                held += heldInside(lx, level.width) != lx - 0.5 ||
                        heldInside(ly, level.height) != ly - 0.5;
                for (int shift = 0; shift <= 16; shift += 8) {
                    ASSERT_NEAR(drawn >> shift & 0xFF, channelAt(level, lx, ly, shift), Tolerance)
                        << "pixel (" << column << ", " << row << "), channel at " << shift;
                }
            }
        }
        EXPECT_GT(held, 4);
        EXPECT_GT(beyond, Width);
    }
}

}  // namespace

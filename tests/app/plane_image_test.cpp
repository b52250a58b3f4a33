// The plane behind the curves and its image: each pixel carries the colour the picture has at
// the point the inversion maps it to, with the geometry worked out here, apart from the
// renderer; loaded pictures in soft colours on their rectangle, white beyond it; pictures that
// cannot be taken are refused with a message and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "../ugraph/recording_canvas.h"
#include "app/draw_scene.h"
#include "app/plane_pictures.h"
#include "app/scene.h"
#include "app/texts.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

class PlaneImageTest : public EngineTest {
protected:
    // The one image block a scene's picture drew (the plane goes under everything else).
    RecordedImage planeOf(const Scene& scene, int width = 784, int height = 682) {
        RecordingCanvas canvas;
        drawScene(scene, canvas, width, height, &graph_);
        EXPECT_EQ(canvas.images().size(), 1u);
        EXPECT_FALSE(canvas.order().empty());
        if (canvas.images().empty()) return {};
        EXPECT_EQ(canvas.order().front(), RecordKind::Image);
        return canvas.images().front();
    }

private:
    const TFGraph graph_;
};

std::uint32_t at(const RecordedImage& image, int column, int row) {
    return image.pixels[static_cast<std::size_t>(row) * image.width + column];
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                             static_cast<int>(b >> shift & 0xFF)));
    }
    return largest;
}

double distanceToWhole(double v) { return std::abs(v - std::round(v)); }

struct CheckerboardCase {
    const char* what;
    double centreX, centreY, radius;
    double zoom;
    bool image;
};

// Every fifth pixel whose point (or image point) lies well inside a square: well inside means
// further from the square's edges than three pixels of the drawing make there, so that
// bilinear blending and rounding cannot reach the edge. Pixels so near M that the mapping
// shrinks a whole square below a pixel are averaged, not single colours: they are left out.
void expectSquareColours(const RecordedImage& image, const CheckerboardCase& c) {
    const double cx = c.centreX, cy = c.centreY, r = c.radius;
    int checked = 0;
    for (int row = 2; row < image.height; row += 5) {
        for (int column = 2; column < image.width; column += 5) {
            double x = toWorldX(column), y = toWorldY(row);
            double unitsPerPixel = 1 / Viewport.scaleX;
            if (c.image) {
                const double dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
                if (d2 == 0) continue;
                x = cx + r * r * dx / d2;
                y = cy + r * r * dy / d2;
                unitsPerPixel *= r * r / d2;
            }
            if (unitsPerPixel > 0.05) continue;
            const double margin = 3 * unitsPerPixel + 0.02;
            if (distanceToWhole(x) < margin || distanceToWhole(y) < margin) continue;
            const bool even = static_cast<long long>(std::floor(x) + std::floor(y)) % 2 == 0;
            const std::uint32_t expected = even ? CheckerboardEven : CheckerboardOdd;
            ASSERT_LE(channelDistance(at(image, column, row), expected), 2)
                << "pixel (" << column << ", " << row << "), point (" << x << ", " << y << ")";
            ++checked;
        }
    }
    // Most of the picture is checked, not a corner of it.
    EXPECT_GT(checked, image.width * image.height / 25 / 3);
}

TEST_F(PlaneImageTest, EveryPixelHasTheColourOfTheSquareItsPointFallsIn) {
    const CheckerboardCase cases[] = {
        {"the plane itself", 0, 0, 2, 1, false},
        {"the plane zoomed in", 0, 0, 2, 0.25, false},
        {"the image, start circle", 0, 0, 2, 1, true},
        {"the image, M moved off the origin", 1.3, -0.7, 2, 1, true},
        {"the image, small circle", -2, 1, 0.5, 1, true},
        {"the image, large circle, zoomed out", 0.25, 0.5, 5, 3, true},
        // Back to the start circle after others: the kept mapping must follow the circle.
        {"the image again at the start circle", 0, 0, 2, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.plane.picture = PlanePicture::Checkerboard;
        scene.plane.image = c.image;
        scene.centreX = std::to_string(c.centreX);
        scene.centreY = std::to_string(c.centreY);
        scene.radius = std::to_string(c.radius);
        scene.zoom = c.zoom;
        const RecordedImage image = planeOf(scene);
        ASSERT_EQ(image.width, 784);
        ASSERT_EQ(image.height, 682);
        expectSquareColours(image, c);
    }
}

// Near M a whole region of squares lands in one pixel: the pixel shows their mean, not the
// colour of whichever square a single sample happened to hit.
TEST_F(PlaneImageTest, NearTheCentreTheImageAveragesInsteadOfAliasing) {
    Scene scene;
    scene.plane.picture = PlanePicture::Checkerboard;
    scene.plane.image = true;
    const RecordedImage image = planeOf(scene);
    const int mx = toPixelX(0), my = toPixelY(0);
    std::uint32_t mean = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        mean |= (((CheckerboardEven >> shift & 0xFF) + (CheckerboardOdd >> shift & 0xFF)) / 2)
                << shift;
    }
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            SCOPED_TRACE(testing::Message() << "offset " << dx << ", " << dy);
            EXPECT_LE(channelDistance(at(image, mx + dx, my + dy), mean), 12);
        }
    }
}

// The point a pixel shows (its image point when the plane's image is drawn) and how many world
// units one pixel covers there.
struct PlanePoint {
    double x, y, footprint;
};

PlanePoint planePoint(int column, int row, const InversionCircle& circle, bool image) {
    PlanePoint p{toWorldX(column), toWorldY(row), 1 / Viewport.scaleX};
    if (image) {
        const double dx = p.x - circle.centreX, dy = p.y - circle.centreY;
        const double k = circle.radius * circle.radius / (dx * dx + dy * dy);
        p = {circle.centreX + k * dx, circle.centreY + k * dy, p.footprint * k};
    }
    return p;
}

// A pattern drawn as it lies or as its image, through a circle and a zoom.
struct PatternCase {
    const char* what;
    InversionCircle circle;
    double zoom;
    bool image;
};

Scene planeScene(PlanePicture picture, const PatternCase& c) {
    Scene scene;
    scene.plane.picture = picture;
    scene.plane.image = c.image;
    scene.centreX = std::to_string(c.circle.centreX);
    scene.centreY = std::to_string(c.circle.centreY);
    scene.radius = std::to_string(c.circle.radius);
    scene.zoom = c.zoom;
    return scene;
}

// The squares' edges are drawn from the point itself: every pixel further than one pixel from
// an edge has its square's colour, however far the picture is zoomed in or the image magnifies
// it, and a pixel on a straight stretch of an edge shows its coverage, between the colours.
TEST_F(PlaneImageTest, CheckerboardEdgesStaySharpAtEveryZoom) {
    const PatternCase cases[] = {
        {"the plane zoomed in 20 times", {0, 0, 2}, 0.05, false},
        {"the plane zoomed in 4 times off the origin", {0, 0, 2}, 0.25, false},
        {"the image zoomed in 10 times, M off the origin", {0.5, 0.5, 2}, 0.1, true},
        {"the image at the start", {0, 0, 2}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordedImage image =
            planeOf(planeScene(PlanePicture::Checkerboard, c));
        int inside = 0, onEdges = 0;
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                const PlanePoint p = planePoint(column, row, c.circle, c.image);
                // Where a square shrinks to a few pixels its colours blend by design.
                if (p.footprint > 0.05) continue;
                const double toX = distanceToWhole(p.x) / p.footprint;
                const double toY = distanceToWhole(p.y) / p.footprint;
                const std::uint32_t drawn = at(image, column, row);
                if (std::min(toX, toY) > 1) {
                    const bool even =
                        static_cast<long long>(std::floor(p.x) + std::floor(p.y)) % 2 == 0;
                    ASSERT_LE(channelDistance(drawn, even ? CheckerboardEven : CheckerboardOdd),
                              2)
                        << "pixel (" << column << ", " << row << "), " << toX << " and " << toY
                        << " pixels from the edges";
                    ++inside;
                } else if (std::min(toX, toY) < 0.2 && std::max(toX, toY) > 2) {
                    EXPECT_GT(channelDistance(drawn, CheckerboardEven), 8);
                    EXPECT_GT(channelDistance(drawn, CheckerboardOdd), 8);
                    ++onEdges;
                }
            }
        }
        EXPECT_GT(inside, image.width * image.height / 2);
        EXPECT_GT(onEdges, 100);
    }
}

// The polar grid's rays are drawn from the point itself: near the origin, where they meet, and
// near the image of the origin, where their images meet, a pixel on a ray has the rays' ink
// and a pixel two pixels beside every ray the paper, wherever the rays lie apart by several
// pixels (within the circle of radius 1, where no circle is drawn).
TEST_F(PlaneImageTest, PolarGridRaysStayApartWhereTheyMeet) {
    const PatternCase cases[] = {
        {"the plane zoomed in 50 times at the origin", {0, 0, 2}, 0.02, false},
        {"the image, M beside the origin", {1, 0, 2}, 1, true},
        {"the image, a small circle near the origin", {0.3, 0.2, 1}, 1, true},
        {"the image zoomed in near the image of the origin", {1, 0, 2}, 0.1, true},
    };
    constexpr double rayAngle = std::numbers::pi / 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene = planeScene(PlanePicture::PolarGrid, c);
        if (c.image && c.zoom != 1) {
            // Centred on the image of the origin.
            const double k = c.circle.radius * c.circle.radius /
                             (c.circle.centreX * c.circle.centreX +
                              c.circle.centreY * c.circle.centreY);
            scene.view.centreX = c.circle.centreX * (1 - k);
            scene.view.centreY = c.circle.centreY * (1 - k);
        }
        const RecordedImage image = planeOf(scene);
        int onRays = 0, between = 0;
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                const PlanePoint p = planePoint(column, row, c.circle, c.image);
                const double radius = std::hypot(p.x, p.y);
                // Within the first ring, the rays at least six pixels apart.
                if (radius > 0.45 || radius * rayAngle / p.footprint < 6) continue;
                const double angle = std::atan2(p.y, p.x);
                const double toRay =
                    radius *
                    std::abs(std::sin(angle - std::round(angle / rayAngle) * rayAngle)) /
                    p.footprint;
                const std::uint32_t drawn = at(image, column, row);
                if (toRay < 0.2) {
                    ASSERT_LE(channelDistance(drawn, PolarGridRay), 3)
                        << "pixel (" << column << ", " << row << ") on a ray";
                    ++onRays;
                } else if (toRay > 2) {
                    ASSERT_LE(channelDistance(drawn, PolarGridPaper), 3)
                        << "pixel (" << column << ", " << row << "), " << toRay
                        << " pixels from the nearest ray";
                    ++between;
                }
            }
        }
        EXPECT_GT(onRays, 100);
        EXPECT_GT(between, 1000);
    }
}

// The kept plane belongs to its picture: switching between the patterns and back, through the
// same view, shows each its own.
TEST_F(PlaneImageTest, SwitchingPicturesRedrawsTheKeptPlane) {
    Scene scene;
    scene.plane.setImage(true);
    const RecordedImage checkerboard = planeOf(scene);
    scene.plane.picture = PlanePicture::PolarGrid;
    const RecordedImage polarGrid = planeOf(scene);
    scene.plane.picture = PlanePicture::Checkerboard;
    EXPECT_NE(checkerboard.pixels, polarGrid.pixels);
    EXPECT_EQ(planeOf(scene).pixels, checkerboard.pixels);
}

// The fields of a panned view and a wide picture: the plane follows the viewport.
TEST_F(PlaneImageTest, PannedAndWidePicturesFollowTheViewport) {
    Scene scene;
    scene.plane.picture = PlanePicture::Checkerboard;
    scene.view.centreX = 2.5;
    scene.view.centreY = -1.25;
    const RecordedImage wide = planeOf(scene, 1920, 1080);
    ASSERT_EQ(wide.width, 1920);
    expectSquareColours(wide, {"panned", 0, 0, 2, 1, false});
}

// A picture of two by two pixels, red, green, blue and transparent, eight units wide: each
// quadrant of its rectangle shows its pixel a third of the way towards white; transparency
// and everything beyond the rectangle show the white plane.
TEST_F(PlaneImageTest, LoadedPictureLiesOnItsRectangleInSoftColours) {
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255,
                                            0,   0, 255, 255, 0, 0, 0, 0};
    const LoadedPicture picture = pictureFromPixels(2, 2, rgba);
    ASSERT_EQ(picture.problem, "");
    ASSERT_NE(picture.source, nullptr);
    Scene scene;
    usePlanePicture(scene.plane, picture);
    EXPECT_EQ(scene.plane.picture, PlanePicture::File);
    EXPECT_EQ(scene.plane.placement, (PlanePlacement{-4, 4, 8}));
    const RecordedImage image = planeOf(scene);
    const struct {
        double x, y;
        std::uint32_t colour;
    } points[] = {
        {-2, 2, 0xFFFF5555u},  {2, 2, 0xFF55FF55u},   {-2, -2, 0xFF5555FFu},
        {2, -2, 0xFFFFFFFFu},  {-5, 0, 0xFFFFFFFFu},  {0, 4.6, 0xFFFFFFFFu},
        {5.5, -3, 0xFFFFFFFFu},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y);
        EXPECT_LE(channelDistance(at(image, toPixelX(p.x), toPixelY(p.y)), p.colour), 3);
    }
}

TEST_F(PlaneImageTest, PicturesThatCannotBeTakenAreRefusedWithAMessage) {
    useTextLanguage(Language::German);
    const std::vector<std::uint8_t> fourPixels(16, 200);
    const struct {
        const char* what;
        int width, height;
        std::size_t bytes;
        const char* message;
    } cases[] = {
        {"no pixels", 0, 0, 0, "Das Bild hat keine Pixel."},
        {"a side too long", 9000, 1, 4, "Das Bild ist zu groß (9000 × 1 Pixel)"},
        {"too many pixels", 8000, 8000, 4, "Das Bild ist zu groß (8000 × 8000 Pixel)"},
        {"truncated", 2, 2, 12, "Die Bilddaten sind unvollständig."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedPicture picture =
            pictureFromPixels(c.width, c.height, std::span(fourPixels).first(c.bytes));
        EXPECT_EQ(picture.source, nullptr);
        EXPECT_TRUE(picture.problem.starts_with(c.message)) << picture.problem;
        Scene scene;
        scene.plane.picture = PlanePicture::PolarGrid;
        const Scene before = scene;
        usePlanePicture(scene.plane, picture);
        EXPECT_EQ(scene, before);
    }
}

// A picture wider than the plane samples is halved, each pixel kept the mean of those it
// stands for (an odd last row alone); it still lies eight units wide in its own proportions.
TEST_F(PlaneImageTest, PicturesLargerThanThePlaneSamplesAreHalved) {
    const int width = 8000, height = 3;
    std::vector<std::uint8_t> rgba(std::size_t(4) * width * height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 2)  // black columns between white ones
            for (int k = 0; k < 3; ++k) rgba[(std::size_t(y) * width + x) * 4 + k] = 0;
    const LoadedPicture picture = pictureFromPixels(width, height, rgba);
    ASSERT_NE(picture.source, nullptr);
    EXPECT_EQ(picture.source->width(), 4000);
    EXPECT_EQ(picture.source->height(), 2);
    EXPECT_DOUBLE_EQ(picture.placement.width, 8);
    EXPECT_DOUBLE_EQ(picture.placement.top, 4.0 * height / width);
    // Level 0 inside its white frame: every kept pixel the grey 128, a third towards white.
    const PlaneRaster kept = picture.source->level(0);
    for (int y = 1; y <= 2; ++y) {
        for (int x : {1, 2, 2000, 4000}) {
            EXPECT_EQ(kept.pixels[std::size_t(y) * kept.width + x], 0xFFAAAAAAu)
                << "pixel " << x << ", " << y;
        }
    }
}

// Without a picture nothing is drawn under the coordinate system: the start picture is the one
// the program always drew.
TEST_F(PlaneImageTest, NoPictureDrawsNoImage) {
    const TFGraph graph;
    RecordingCanvas canvas;
    drawScene(Scene{}, canvas, 784, 682, &graph);
    EXPECT_TRUE(canvas.images().empty());
}

// "Bild der Ebene" on a plane without a picture would show nothing: it lays the checkerboard;
// a chosen picture stays, and switching the image off keeps the picture.
TEST(PlaneViewTest, TheImageOfNoPictureIsTheCheckerboards) {
    const struct {
        PlanePicture before;
        bool on;
        PlanePicture after;
    } cases[] = {
        {PlanePicture::None, true, PlanePicture::Checkerboard},
        {PlanePicture::None, false, PlanePicture::None},
        {PlanePicture::PolarGrid, true, PlanePicture::PolarGrid},
        {PlanePicture::File, true, PlanePicture::File},
        {PlanePicture::Checkerboard, false, PlanePicture::Checkerboard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << (c.on ? " on" : " off"));
        PlaneView plane;
        plane.picture = c.before;
        plane.image = !c.on;
        plane.setImage(c.on);
        EXPECT_EQ(plane.image, c.on);
        EXPECT_EQ(plane.picture, c.after);
    }
}

// The polar grid: the origin's ring is paper, a point on the unit circle is the circles' ink,
// and beyond the grid's reach the plane is white.
TEST_F(PlaneImageTest, PolarGridHasItsCirclesAroundTheOrigin) {
    Scene scene;
    scene.plane.picture = PlanePicture::PolarGrid;
    scene.zoom = 2;
    const RecordedImage image = planeOf(scene);
    const std::uint32_t onCircle = at(image, toPixelX(0), toPixelY(3));
    const std::uint32_t between = at(image, toPixelX(0.3), toPixelY(3.55));
    const std::uint32_t beyond = at(image, toPixelX(11), toPixelY(0.5));
    EXPECT_EQ(beyond, 0xFFFFFFFFu);
    EXPECT_GT(channelDistance(onCircle, between), 40);
}

}  // namespace

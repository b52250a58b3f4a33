// Polylines written into the image set exactly the pixels QPainter sets for the same points.
#include "desktop/canvas/image_polyline.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <climits>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The polyline colour. samePixels compares a differing pixel of Qt's image with it to say whether
// Qt set or left that pixel, which works because the background is white, never Ink.
const QRgb Ink = qRgb(0, 0, 255);

// RGB32 keeps each pixel in one 32-bit word, which written() relies on when it hands the image's
// own buffer to writeSolidPolyline.
QImage blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What the canvas drew before it wrote lines itself: QPainter with its 1-pixel pen.
QImage drawnByQt(QSize size, const std::vector<PixelPoint>& points) {
    QImage image = blank(size);
    QPainter painter(&image);
    // Without antialiasing every pixel is either white or Ink, so the two images can be compared
    // exactly, pixel for pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(Ink)};
    pen.setWidth(1);
    // A cosmetic pen stays one device pixel wide whatever the painter's transform.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    std::vector<QPoint> qpoints;
    // PixelPoint and QPoint both hold ints, so Qt gets exactly the same points as
    // writeSolidPolyline.
    for (PixelPoint p : points) qpoints.emplace_back(p.x, p.y);
    painter.drawPolyline(qpoints.data(), static_cast<int>(qpoints.size()));
    return image;
}

QImage written(QSize size, const std::vector<PixelPoint>& points) {
    QImage image = blank(size);
    // The row stride is given in pixels, so bytesPerLine is divided by the 4 bytes of an RGB32
    // pixel.
    const ImagePixels pixels{reinterpret_cast<std::uint32_t*>(image.bits()),
                             image.bytesPerLine() / 4, image.width(), image.height()};
    writeSolidPolyline(pixels, points, Ink);
    return image;
}

// Text for SCOPED_TRACE, e.g. {{3, 4}, {30, 11}} becomes "(3, 4) (30, 11) ".
std::string describe(const std::vector<PixelPoint>& points) {
    std::string text;
    for (PixelPoint p : points) {
        text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    }
    return text;
}

// The number of pixels that differ, and the first of them in the failure message.
::testing::AssertionResult samePixels(const QImage& expected, const QImage& actual) {
    // Every differing pixel is counted, but only the first in row-major order is kept: the
    // post-increment test differing++ == 0 is true only on the first mismatch.
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y) && differing++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): Qt " << (expected.pixel(first) == Ink ? "sets" : "leaves") << " it.\n"
           << "writeSolidPolyline reproduces the raster rules of Qt " << PolylineRulesQtVersion
           << "; this test ran with Qt " << qVersion() << " (built against " << QT_VERSION_STR
           << ").\nIf the versions differ, Qt's raster engine now sets other pixels for solid "
              "one-pixel lines: carry Qt's change (its cosmetic "
              "stroker) over into main_window/image_polyline.cpp, then update "
              "PolylineRulesQtVersion (the program meanwhile leaves "
              "polylines to QPainter on a Qt of another minor version). Otherwise "
              "image_polyline.cpp itself broke.";
}

// The default picture is wider than tall, so the diagonal from (0, 0) to (29, 29) ends on the
// bottom edge, well short of the right one.
constexpr int W = 40, H = 30;

// A case with no size of its own uses W×H. The cases found by random comparison keep the size they
// failed in.
struct PolylineCase {
    const char* name;
    std::vector<PixelPoint> points;
    QSize size{W, H};
};

// The cases cover axis-parallel and sloped segments in both directions, repeated points, the
// border and one or two pixels beyond it, far and million-away points, and ones built from INT_MIN
// and INT_MAX, whose coordinate differences such as INT_MAX − INT_MIN exceed the range of int.
const PolylineCase Cases[] = {
    {"inside, shallow", {{3, 4}, {30, 11}}},
    {"inside, steep", {{5, 2}, {12, 27}}},
    {"diagonal", {{0, 0}, {29, 29}}},
    {"anti-diagonal back", {{29, 0}, {0, 29}}},
    {"horizontal", {{2, 7}, {37, 7}}},
    {"horizontal backwards", {{37, 8}, {2, 8}}},
    {"vertical", {{6, 1}, {6, 28}}},
    {"vertical upwards", {{7, 28}, {7, 1}}},
    {"one step", {{10, 10}, {11, 10}}},
    {"one diagonal step", {{10, 10}, {11, 11}}},
    {"repeated points", {{10, 10}, {10, 10}, {15, 12}, {15, 12}, {15, 12}, {3, 20}}},
    {"single point twice", {{10, 10}, {10, 10}}},
    {"corners", {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}}},
    {"corner to corner", {{0, 0}, {W - 1, H - 1}, {W - 1, 0}, {0, H - 1}}},
    {"on the border", {{0, 5}, {0, 25}, {W - 1, 25}, {W - 1, 5}}},
    {"just outside the border", {{-1, -1}, {W, -1}, {W, H}, {-1, H}, {-1, -1}}},
    {"two outside the border", {{-2, 3}, {W + 1, 3}, {W + 1, 20}, {-2, 25}}},
    {"crossing the picture", {{-20, -15}, {60, 45}}},
    {"crossing steeply", {{18, -40}, {25, 70}}},
    {"entering and leaving", {{-10, 5}, {20, 15}, {50, 5}, {20, -5}, {20, 35}}},
    {"far outside, not crossing", {{-500, -500}, {-100, 800}, {900, 900}}},
    {"far outside, crossing", {{-5000, 17}, {5000, 12}, {13, -7000}, {20, 9000}}},
    {"back and forth vertically", {{10, 5}, {10, 20}, {10, 8}, {10, 25}}},
    {"back and forth horizontally", {{5, 10}, {30, 10}, {8, 10}, {35, 10}}},
    {"zigzag", {{2, 2}, {8, 20}, {14, 3}, {20, 21}, {26, 4}, {32, 22}}},
    {"staircase", {{5, 5}, {6, 5}, {6, 6}, {7, 6}, {7, 7}, {8, 8}, {9, 8}, {12, 9}, {12, 12}}},
    {"turning around a pixel",
     {{10, 10}, {12, 11}, {13, 13}, {12, 15}, {10, 16}, {8, 15}, {7, 13}}},
    {"nearly axis-parallel, diagonal joint", {{2, 5}, {30, 6}, {31, 28}, {3, 29}}},
    {"exact diagonal, then steeply up: rows two apart", {{5, 15}, {10, 10}, {12, 5}}},
    {"largest ints",
     {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}},
    {"largest ints through the picture",
     {{INT_MIN, 12}, {INT_MAX, 12}, {20, INT_MIN}, {20, INT_MAX}}},
    {"a million away", {{-1000000, -999990}, {20, 30}, {1000000, 30}}},
    // Joints outside the picture, found by comparing random polylines.
    {"on in the same direction past a joint outside", {{16, 0}, {22, 10}, {13, 24}}, {17, 53}},
    {"twice past a joint outside", {{0, 0}, {16, 0}, {19, 20}, {10, 30}}, {17, 53}},
    {"closed, turning back outside", {{8, 19}, {11, -1}, {8, 19}}},
    {"closed, turning back in a corner", {{4, 2}, {1, 0}, {4, 2}}, {5, 5}},
    {"turning back from outside", {{2, 30}, {-4, 16}, {0, 24}}},
    {"turning back above the picture", {{7, 1}, {0, -2}, {2, 0}, {0, 1}}, {5, 5}},
};

TEST(ImagePolyline, TableOfSegmentsMatchesQPainter) {
    for (const PolylineCase& c : Cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + describe(c.points));
        // EXPECT_TRUE lets every case run and report, each with its name and points in the trace.
        EXPECT_TRUE(samePixels(drawnByQt(c.size, c.points), written(c.size, c.points)));
    }
}

// Random polylines of a few points: near the picture, far away, a step or two from the
// previous point (curves repeat pixels), or back at the start (closed). The joints between
// segments of every direction and length are where a copy of Qt's rules would slip.
TEST(ImagePolyline, RandomPolylinesMatchQPainter) {
    // A fixed seed makes every run draw the same polylines, so a failure printed by the trace can
    // be reproduced.
    std::mt19937 random(20260101);
    // The 1×1 and 64×2 pictures leave almost no pixels inside, so most segments are clipped.
    const QSize sizes[] = {{W, H}, {17, 53}, {5, 5}, {1, 1}, {64, 2}};
    for (const QSize size : sizes) {
        // Near points reach up to 8 pixels beyond each side of the picture.
        std::uniform_int_distribution<int> nearX(-8, size.width() + 8);
        std::uniform_int_distribution<int> nearY(-8, size.height() + 8);
        std::uniform_int_distribution<int> far(-3000, 3000), step(-2, 2), length(2, 12);
        // For a point after the first, k from 0 to 2 takes a small step (30 %), 3 closes back to
        // the start once there are two points (10 %), 4 jumps far (10 %), and the rest land near.
        // The first point is far when k is 4 and near otherwise.
        std::uniform_int_distribution<int> kind(0, 9);
        for (int round = 0; round < 2000; ++round) {
            std::vector<PixelPoint> points;
            const int count = length(random);
            for (int i = 0; i < count; ++i) {
                const int k = kind(random);
                if (i > 0 && k < 3) {
                    const PixelPoint previous = points.back();
                    // Both steps may be 0, which repeats the previous point.
                    points.push_back({previous.x + step(random), previous.y + step(random)});
                } else if (i > 1 && k == 3) {
                    points.push_back(points.front());
                } else if (k == 4) {
                    points.push_back({far(random), far(random)});
                } else {
                    points.push_back({nearX(random), nearY(random)});
                }
            }
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ": " +
                         describe(points));
            // ASSERT_TRUE ends the test at the first mismatch, so a broken writer reports one
            // polyline instead of thousands.
            ASSERT_TRUE(samePixels(drawnByQt(size, points), written(size, points)));
        }
    }
}

// Short segments of every small slope, joined at every angle: the fixed-point rounding of
// the steps and the joints' extra and skipped pixels.
TEST(ImagePolyline, EverySmallSlopeMatchesQPainter) {
    // dx and dy each run from -6 to 6, 169 pairs, including 0, 0 where all four points coincide.
    for (int dx = -6; dx <= 6; ++dx) {
        for (int dy = -6; dy <= 6; ++dy) {
            // The second point goes by (dx, dy), the third mirrors dy, the fourth is (dx, dy)
            // turned a quarter: for dx = 2, dy = 1 the points are (10, 10), (12, 11), (14, 9), (9,
            // 12). With dx = -6 the third point lands at x = -2, outside the 24×24 picture.
            std::vector<PixelPoint> points{
                {10, 10}, {10 + dx, 10 + dy}, {10 + 2 * dx, 10 - dy}, {10 - dy, 10 + dx}};
            SCOPED_TRACE(describe(points));
            EXPECT_TRUE(samePixels(drawnByQt({24, 24}, points), written({24, 24}, points)));
        }
    }
}

}  // namespace

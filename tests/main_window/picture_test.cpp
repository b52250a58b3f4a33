// Whole pictures of the engine through the QPainter canvas, checked by pixels.
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "tests/ugraph/engine_test_support.h"
#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

constexpr int Width = 784;
constexpr int Height = 682;

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb CoarseGrey = qRgb(208, 208, 208);

class PictureTest : public EngineTest {
protected:
    // The job the drawing request writes with its default fields, drawn the way it draws.
    QImage render(bool polar) {
        const TFGraph graph;
        FormulaVars.P = 1;
        if (!polar) {
            FormulaSlots[6] = "SIN(K+P)";
            FormulaSlots[7] = "2*COS(K)";
        }
        PlotJob.clear();
        PlotJob.addText("#F");
        PlotJob.addText(" ");
        const double start = evaluate("-PI", 1), end = evaluate("PI", 1);
        addCurveCommand(polar ? "#p" : "#i",
                        {start, end, 0.01, start, end, 0, 0, polar ? 1.0 : 2.0});
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainterCanvas canvas(image);
            canvas.setFont("Verdana", 9);
            setViewport(Width, Height, 6, -6);
            canvas.setTransparentText(true);
            graph.koordinatensystem(canvas);
            graph.zeichnen(canvas);
        }
        return image;
    }

    static void save(const QImage& image, const char* name) {
        image.save(QCoreApplication::applicationDirPath() + "/" + name);
    }

    static bool near(const QImage& image, int x, int y, QRgb color, int reach = 1) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == color) {
                    return true;
                }
            }
        }
        return false;
    }

    static int count(const QImage& image, QRect box, QRgb color) {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) n += image.pixel(x, y) == color;
        }
        return n;
    }
};

TEST_F(PictureTest, DefaultParametricPicture) {
    const QImage image = render(false);
    save(image, "default_picture.png");
    const double pi = std::acos(-1.0);

    // The blue curve and its red image: nearly every sample lies on its colour (crossings
    // with the other curve or the circle may hide a few).
    int blue = 0, red = 0, redInside = 0, samples = 0;
    for (double t = -pi; t <= pi; t += 0.05, ++samples) {
        const double x = std::sin(t + 1), y = 2 * std::cos(t);
        blue += near(image, roundToInt(toPixelXReal(x)), roundToInt(toPixelYReal(y)), Blue);
        const WorldPoint image2 = invertAtCircle(x, y, {0, 0, 2});
        const int ix = roundToInt(toPixelXReal(image2.x)), iy = roundToInt(toPixelYReal(image2.y));
        if (ix > 1 && ix < Width - 1 && iy > 1 && iy < Height - 1) {
            ++redInside;
            red += near(image, ix, iy, Red);
        }
    }
    EXPECT_GE(blue, samples * 9 / 10);
    EXPECT_GT(redInside, samples / 2);
    EXPECT_GE(red, redInside * 9 / 10);

    // The green circle of radius 2 units around the origin. Its box is cut from the
    // truncated pixels of the circle's extremes, so it may lie up to two pixels inside.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        SCOPED_TRACE(degrees);
        const double a = degrees * pi / 180;
        EXPECT_TRUE(near(image, roundToInt(toPixelXReal(2 * std::cos(a))),
                         roundToInt(toPixelYReal(2 * std::sin(a))), Green, 2));
    }
    EXPECT_EQ(count(image, QRect(0, 0, Width, Height), Green) > 0, true);
    EXPECT_EQ(count(image, QRect(0, 0, 250, Height), Green), 0);  // nothing beyond radius 2

    // The yellow centre mark with its black outline.
    EXPECT_EQ(image.pixel(392, 341), Yellow);
    EXPECT_EQ(image.pixel(389, 341), Black);
    EXPECT_EQ(image.pixel(395, 341), Black);

    // Black axes with filled arrow heads.
    EXPECT_EQ(image.pixel(50, 341), Black);
    EXPECT_EQ(image.pixel(392, 600), Black);
    EXPECT_EQ(image.pixel(770, 341), Black);
    EXPECT_EQ(image.pixel(765, 339), Black);
    EXPECT_EQ(image.pixel(765, 343), Black);
    EXPECT_EQ(image.pixel(390, 19), Black);
    EXPECT_EQ(image.pixel(394, 19), Black);
    EXPECT_EQ(image.pixel(760, 330), qRgb(255, 255, 255));  // outside the head

    // Dotted grey grid at each unit: partly grey, partly white along a grid line.
    for (int k : {-5, -2, 1, 4}) {
        SCOPED_TRACE(k);
        const int column = toPixelX(k), row = toPixelY(k);
        const int columnGrey = count(image, QRect(column, 0, 1, Height), CoarseGrey);
        EXPECT_GT(columnGrey, Height / 5);
        EXPECT_LT(columnGrey, Height * 7 / 10);
        const int rowGrey = count(image, QRect(0, row, Width, 1), CoarseGrey);
        EXPECT_GT(rowGrey, Width / 5);
        EXPECT_LT(rowGrey, Width * 7 / 10);
    }
    EXPECT_EQ(count(image, QRect(toPixelX(0.5), 0, 1, 200), CoarseGrey), 0);

    // The two legend lines in blue, their boxes' top-left corners at (10, 10) and (10, 30).
    const QRect firstLine(10, 10, 150, 20), secondLine(10, 30, 150, 20);
    EXPECT_GT(count(image, firstLine, Blue), 40);
    EXPECT_GT(count(image, secondLine, Blue), 40);
    EXPECT_EQ(count(image, QRect(0, 0, 200, 10), Blue), 0);
    EXPECT_EQ(count(image, QRect(0, 0, 10, 60), Blue), 0);
}

TEST_F(PictureTest, PolarCardioidInvertedAtTheUnitCircleIsAParabola) {
    FormulaSlots[8] = "1+COS(W)";
    const QImage image = render(true);
    save(image, "polar_cardioid_picture.png");
    // Every red pixel, taken back to the world, lies on y^2 = 1 - 2x within the pixel's
    // size and the line's rasterisation.
    int redPixels = 0;
    const double tolerancePixels = 1.5;
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < Width; ++column) {
            if (image.pixel(column, row) != Red) continue;
            ++redPixels;
            const double x = toWorldX(column), y = toWorldY(row);
            EXPECT_NEAR(y * y + 2 * x - 1, 0.0,
                        (2 * std::fabs(y) + 2) * tolerancePixels / Viewport.scaleX)
                << "at column " << column << ", row " << row;
        }
    }
    EXPECT_GT(redPixels, 500);
    EXPECT_GT(count(image, QRect(10, 10, 200, 20), Blue), 40);  // "F(P,W) = 1+COS(W)"
}

}  // namespace

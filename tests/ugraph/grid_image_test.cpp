// The image of the coarse grid on the recording canvas: every line's image is the circle
// through M from its computed centre and radius, or the line itself through M; what lies
// beyond the picture or the 32-bit pixel range is left out or drawn as its tangent.
#include "ugraph/grid_image.h"

#include <cmath>
#include <vector>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"
#include "ugraph/zeichnen.h"

namespace {

class GridImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setViewport(784, 682, 6, -6);
    }

    void draw(const InversionCircle& circle) {
        PlotJob.clear();
        addGridImageCommand(circle);
        zeichnen(canvas);
    }

    // The box the circle with this world centre and radius is inscribed in, computed here from
    // the plain formula: centre M + r^2 / (2 * offset) across the line's axis.
    static RecordedEllipse expectedBox(double centreX, double centreY, double radius) {
        const double px = toPixelXReal(centreX), py = toPixelYReal(centreY);
        const double pr = radius * Viewport.scaleX;
        return {static_cast<int>(std::lround(px - pr)),
                static_cast<int>(std::lround(py - pr)),
                static_cast<int>(std::lround(px + pr)) + 1,
                static_cast<int>(std::lround(py + pr)) + 1,
                {},
                {}};
    }

    RecordingCanvas canvas;
};

TEST_F(GridImageTest, EveryLineBecomesTheExactCircleThroughM) {
    const InversionCircle circle{0.3, -0.2, 2};
    draw(circle);
    // The grid of the default view: x from -5 to 6 (the column of 6 is 783.99..., inside) and
    // y from -5 to 5 in steps of 1, without the axes, which follow as the last two images.
    struct Expected {
        double centreX, centreY, radius;
        Rgb color;
    };
    std::vector<Expected> expected;
    const double r2 = circle.radius * circle.radius;
    for (int x : {-1, -2, -3, -4, -5, 1, 2, 3, 4, 5, 6}) {
        const double offset = x - circle.centreX;
        expected.push_back({circle.centreX + r2 / (2 * offset), circle.centreY,
                            std::abs(r2 / (2 * offset)), GridImageColor});
    }
    for (int y : {1, 2, 3, 4, 5, -1, -2, -3, -4, -5}) {
        const double offset = y - circle.centreY;
        expected.push_back({circle.centreX, circle.centreY + r2 / (2 * offset),
                            std::abs(r2 / (2 * offset)), GridImageColor});
    }
    expected.push_back({circle.centreX - r2 / (2 * circle.centreX), circle.centreY,
                        r2 / (2 * circle.centreX), AxisImageColor});
    expected.push_back({circle.centreX, circle.centreY - r2 / (2 * circle.centreY),
                        std::abs(r2 / (2 * circle.centreY)), AxisImageColor});

    const auto& ellipses = canvas.ellipses();
    ASSERT_EQ(ellipses.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedEllipse box =
            expectedBox(expected[i].centreX, expected[i].centreY, expected[i].radius);
        // Both computations round the same exact values; they may differ by the last bit.
        EXPECT_NEAR(ellipses[i].left, box.left, 1);
        EXPECT_NEAR(ellipses[i].top, box.top, 1);
        EXPECT_NEAR(ellipses[i].right, box.right, 1);
        EXPECT_NEAR(ellipses[i].bottom, box.bottom, 1);
        EXPECT_EQ(ellipses[i].pen.color, expected[i].color);
        EXPECT_EQ(ellipses[i].brush.style, BrushStyle::Clear);
        // Through M: M's pixel lies on the box's outline along the line's axis.
        const double mx = toPixelXReal(circle.centreX), my = toPixelYReal(circle.centreY);
        const bool vertical = i < 11 || i == 21;
        if (vertical) {
            EXPECT_TRUE(std::abs(ellipses[i].left - mx) <= 1 ||
                        std::abs(ellipses[i].right - 1 - mx) <= 1);
        } else {
            EXPECT_TRUE(std::abs(ellipses[i].top - my) <= 1 ||
                        std::abs(ellipses[i].bottom - 1 - my) <= 1);
        }
    }
    EXPECT_TRUE(canvas.lines().empty());
}

TEST_F(GridImageTest, ALineThroughMIsItsOwnImageAndAnAxisThroughMStaysAsDrawn) {
    // M on the grid line x = 1 and on the x axis.
    draw({1, 0, 2});
    const auto lines = canvas.linesInColor(GridImageColor);
    ASSERT_EQ(lines.size(), 1u);
    const int column = toPixelX(1);
    EXPECT_EQ(lines[0].from, (PixelPoint{column, 0}));
    EXPECT_EQ(lines[0].to, (PixelPoint{column, 682}));
    // 10 other vertical lines, 10 horizontal ones and the y axis give circles; the x axis
    // through M gives nothing.
    EXPECT_EQ(canvas.ellipses().size(), 21u);
    int axisImages = 0;
    for (const RecordedEllipse& e : canvas.ellipses()) axisImages += e.pen.color == AxisImageColor;
    EXPECT_EQ(axisImages, 1);
}

TEST_F(GridImageTest, AnAxisOnThePicturesEdgeStillHasItsImage) {
    // A picture that starts or ends at 0 in x starts or ends at 0 in y too: both axes lie on
    // its edges, and both images lie inside.
    const struct {
        const char* what;
        double right, left;
        InversionCircle circle;
    } cases[] = {
        {"axes on the left and bottom edges", 12, 0, {3, 2, 2}},
        {"axes on the right and top edges", 0, -12, {-3, -2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setViewport(784, 682, c.right, c.left);
        RecordingCanvas fresh;
        PlotJob.clear();
        addGridImageCommand(c.circle);
        zeichnen(fresh);
        const double r2 = c.circle.radius * c.circle.radius;
        const RecordedEllipse images[] = {
            expectedBox(c.circle.centreX - r2 / (2 * c.circle.centreX), c.circle.centreY,
                        r2 / (2 * std::abs(c.circle.centreX))),  // of the y axis
            expectedBox(c.circle.centreX, c.circle.centreY - r2 / (2 * c.circle.centreY),
                        r2 / (2 * std::abs(c.circle.centreY))),  // of the x axis
        };
        std::vector<RecordedEllipse> drawn;
        for (const RecordedEllipse& e : fresh.ellipses())
            if (e.pen.color == AxisImageColor) drawn.push_back(e);
        ASSERT_EQ(drawn.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "y axis" : "x axis");
            EXPECT_NEAR(drawn[i].left, images[i].left, 1);
            EXPECT_NEAR(drawn[i].top, images[i].top, 1);
            EXPECT_NEAR(drawn[i].right, images[i].right, 1);
            EXPECT_NEAR(drawn[i].bottom, images[i].bottom, 1);
        }
    }
}

TEST_F(GridImageTest, TheImageOfALineCloseToMIsItsTangentBeyondTheDrawableRange) {
    // The y axis lies 1e-7 from M: its image has a radius of 2e7 units, 1.3e9 pixels.
    draw({1e-7, 0.5, 2});
    const auto lines = canvas.linesInColor(AxisImageColor);
    ASSERT_EQ(lines.size(), 1u);
    // Across the picture that circle is the vertical line through M to well under a pixel.
    EXPECT_EQ(lines[0].from.y, 0);
    EXPECT_EQ(lines[0].to.y, 682);
    EXPECT_NEAR(lines[0].from.x, toPixelXReal(1e-7), 1);
    EXPECT_NEAR(lines[0].to.x, toPixelXReal(1e-7), 1);
}

TEST_F(GridImageTest, TinyHugeAndFarAwayCirclesNeverBreakTheDrawing) {
    const struct {
        const char* what;
        InversionCircle circle;
        bool drawsNothing;
    } cases[] = {
        {"radius 1e-300: every image shrinks into M", {0.3, 0.2, 1e-300}, true},
        {"centre far outside: every image is tiny there", {1e6, -1e6, 2}, true},
        {"radius 0", {0.3, 0.2, 0}, true},
        {"radius not a number", {0.3, 0.2, NAN}, true},
        {"radius 1e300", {0.3, 0.2, 1e300}, false},
        {"centre 1e300 away", {1e300, 0.5, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas fresh;
        PlotJob.clear();
        addGridImageCommand(c.circle);
        zeichnen(fresh);
        if (c.drawsNothing) {
            EXPECT_TRUE(fresh.ellipses().empty());
            EXPECT_TRUE(fresh.lines().empty());
        }
        for (const RecordedLine& line : fresh.lines()) {
            EXPECT_TRUE(line.from.x >= -1 && line.from.x <= 785 && line.from.y >= -1 &&
                        line.from.y <= 683);
            EXPECT_TRUE(line.to.x >= -1 && line.to.x <= 785 && line.to.y >= -1 && line.to.y <= 683);
        }
    }
}

TEST_F(GridImageTest, TheImageOfAHugeCircleRunsThroughM) {
    // With r = 1e300 every image is a circle through M far larger than the picture: each is
    // drawn as a straight line through M's pixel.
    draw({0.3, 0.2, 1e300});
    const double mx = toPixelXReal(0.3), my = toPixelYReal(0.2);
    ASSERT_FALSE(canvas.lines().empty());
    for (const RecordedLine& line : canvas.lines()) {
        const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
        const double distance =
            std::abs(dx * (my - line.from.y) - dy * (mx - line.from.x)) / std::hypot(dx, dy);
        EXPECT_LT(distance, 1.0);
    }
}

TEST_F(GridImageTest, TakesNoCurveNumber) {
    PlotJob.clear();
    addGridImageCommand({0, 0, 2});
    PlotJob.addText("#F");
    PlotJob.addText("X");
    zeichnen(canvas);
    ASSERT_NE(canvas.findText("Y = X"), nullptr);
    EXPECT_EQ(canvas.findText("Y = X")->color, colors::Black);
}

}  // namespace

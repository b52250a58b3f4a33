/*
 * Checks the drawing of polar curves r = F(W), and of their images under inversion at a circle, on
 * a recording canvas. The fixture starts from the start picture and builds each CurveContext on
 * its own canvas with the curve's pen already set. For the inverse drawer, it queues the circle's
 * centre and radius in the plot job beforehand. Expected end points come from pixelOf, which
 * rounds real pixel coordinates, so they match the drawer exactly. A separate table test covers
 * replaceText.
 */
#include "ugraph/polar_curve.h"

#include <cmath>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

namespace {

class PolarCurveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
    }

    // The curve number picks the pen, so setCurvePen has to run before drawing; the colour checks
    // on the lines depend on it.
    CurveContext context(double start, double end, double step, int curveNumber) {
        CurveContext c{canvas, curveNumber, start, end, step};
        setCurvePen(c);
        return c;
    }

    // The inverse drawer reads centre x, centre y and radius as three reals. Rewinding puts the
    // read position back at the first of them, and the inverse test expects the job at its end
    // afterwards.
    static void jobCircle(double cx, double cy, double r) {
        PlotJob.addReal(cx);
        PlotJob.addReal(cy);
        PlotJob.addReal(r);
        PlotJob.rewind();
    }

    // Rounds to the nearest pixel, unlike toPixelX, which the first test's expectation treats as
    // truncating.
    static PixelPoint pixelOf(double x, double y) {
        return {roundToInt(toPixelXReal(x)), roundToInt(toPixelYReal(y))};
    }

    RecordingCanvas canvas;
};

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
};

TEST(ReplaceText, Table) {
    // In order, the rows show that every occurrence is replaced, including those inside words like
    // WURZEL. An empty text stays empty. A replacement that creates a new match is searched again
    // from the start ("AAB" becomes "AB", then "B"). A replacement containing the search text is
    // applied in one pass. An empty search text changes nothing.
    const ReplaceCase cases[] = {
        {"2*W", "W", "(X)", "2*(X)"},
        {"WURZEL(W)+SINW(W)", "W", "(X)", "(X)URZEL((X))+SIN(X)((X))"},
        {"", "W", "(X)", ""},
        {"AAB", "AB", "B", "B"},   // searching again from the start finds the new "AB"
        {"W", "W", "(W)", "(W)"},  // would never end: one pass instead
        {"ABC", "", "X", "ABC"},
    };
    for (const ReplaceCase& c : cases) {
        // Labels any failure with the input text, so the failing row can be told apart.
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        replaceText(text, c.from, c.to);
        EXPECT_EQ(text, c.result);
    }
}

TEST_F(PolarCurveTest, ConstantRadiusIsACircleAndItsLegend) {
    const std::string formula = "2";
    // Range 0 to 1 in steps of 0.5 gives three samples, and three segments are recorded. Curve
    // number 2 draws its legend at (10, 10) in blue.
    CurveContext c = context(0, 1, 0.5, 2);
    drawPolarCurve(c, formula);
    const auto& lines = canvas.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].from, (PixelPoint{toPixelX(2), toPixelY(0)}));  // truncating first point
    EXPECT_EQ(lines[1].to, pixelOf(2 * std::cos(0.5), 2 * std::sin(0.5)));
    EXPECT_EQ(lines[2].to, pixelOf(2 * std::cos(1.0), 2 * std::sin(1.0)));
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "F(P,W) = 2");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, 10}));
    EXPECT_EQ(canvas.texts()[0].color, colors::Blue);
}

TEST_F(PolarCurveTest, RejectedFirstAngleStillStartsTheCurve) {
    // LN(W) at W = 0 is rejected with the substitute 0: the first point is the origin
    // anyway, and the next accepted point is joined to it (no skipping as in the
    // parametric pass).
    CurveContext c = context(0, 1, 0.5, 2);
    // The first sample is W = 0, where LN is rejected.
    drawPolarCurve(c, "2+LN(W)");
    const auto& lines = canvas.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].from, pixelOf(2, 0));
    EXPECT_EQ(lines[0].to,
              pixelOf((2 + std::log(0.5)) * std::cos(0.5), (2 + std::log(0.5)) * std::sin(0.5)));
}

// The first sample places the pen whatever its status; a first point beyond the pixel range
// parks it off the drawing at (-20, -20), and the next accepted point is joined from there.
TEST_F(PolarCurveTest, FirstSamplePlacesThePen) {
    struct Case {
        const char* name;
        const char* formula;
        PixelPoint from;
    };
    // The second formula's radius at W = 0 is 1/0 + 2, beyond any pixel coordinate.
    const Case cases[] = {
        {"a finite first point", "2", {toPixelX(2), toPixelY(0)}},
        {"a first radius beyond the pixel range", "1/W+2", {-20, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas per case keeps the first case's lines out of the second case's
        // lines()[0].
        RecordingCanvas drawn;
        CurveContext curve{drawn, 2, 0, 1, 0.5};
        setCurvePen(curve);
        drawPolarCurve(curve, c.formula);
        ASSERT_FALSE(drawn.lines().empty());
        EXPECT_EQ(drawn.lines()[0].from, c.from);
    }
}

TEST_F(PolarCurveTest, InverseOfTheCentreIsJoinedFromFarAway) {
    // Slot 8 holds the polar formula the inverse drawer reads. Here r = W, so the first sample at
    // W = 0 is the centre M itself.
    FormulaSlots[8] = "W";
    jobCircle(0, 0, 1);
    // 0 to 0.25 in steps of 0.25 gives two samples and so exactly one red segment.
    CurveContext c = context(0, 0.25, 0.25, 3);
    drawInversePolarCurve(c);
    EXPECT_TRUE(PlotJob.atEnd());
    // The drawer leaves the formula slot as it found it.
    EXPECT_EQ(FormulaSlots[8], "W");
    const auto red = canvas.linesInColor(colors::Red);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].from, pixelOf(1000, 1000));
    const double w = 0.25;
    const WorldPoint image = invertAtCircle(w * std::cos(w), w * std::sin(w), {0, 0, 1});
    EXPECT_EQ(red[0].to, pixelOf(image.x, image.y));
    EXPECT_TRUE(canvas.texts().empty());
    // The image is drawn without a legend, followed by two ellipses, and an ellipse is the last
    // call made.
    ASSERT_EQ(canvas.ellipses().size(), 2u);
    EXPECT_EQ(canvas.order().back(), RecordKind::Ellipse);
}

TEST_F(PolarCurveTest, CircleOfInversionIsDrawnOnTopOfItsOwnImage) {
    // r = 2 at a circle of radius 2 is the circle of inversion itself, which maps onto itself.
    FormulaSlots[8] = "2";
    jobCircle(0, 0, 2);
    CurveContext c = context(-3.14159265358979, 3.14159265358979, 0.01, 3);
    drawInversePolarCurve(c);
    const auto red = canvas.linesInColor(colors::Red);
    // The range from -π to π in steps of 0.01 gives 629 samples and 629 red segments.
    ASSERT_EQ(red.size(), 629u);
    for (const RecordedLine& l : red) {
        // Takes a pixel back to world coordinates; the y axis is turned because pixel y grows
        // downwards.
        const double x = (l.to.x - Viewport.originX) / Viewport.scaleX;
        const double y = (Viewport.originY - l.to.y) / Viewport.scaleY;
        EXPECT_NEAR(std::hypot(x, y), 2.0, 1.0 / Viewport.scaleX);
    }
    // The second-to-last call is an ellipse, drawn after every red segment.
    EXPECT_EQ(canvas.order()[canvas.order().size() - 2], RecordKind::Ellipse);
}

TEST_F(PolarCurveTest, CardioidInvertedAtTheUnitCircleIsAParabola) {
    // r = 1 + cos w becomes r' = 1 / (1 + cos w): the parabola y^2 = 1 - 2x.
    for (double w = -3.0; w <= 3.0; w += 0.1) {
        SCOPED_TRACE(w);
        // First checks invertAtCircle alone. The tolerance grows with y², since both terms of y² +
        // 2x − 1 grow with the point's distance.
        const double r = 1 + std::cos(w);
        const WorldPoint image = invertAtCircle(r * std::cos(w), r * std::sin(w), {0, 0, 1});
        EXPECT_NEAR(image.y * image.y + 2 * image.x - 1, 0.0, 1e-9 * (1 + image.y * image.y));
    }
    FormulaSlots[8] = "1+COS(W)";
    jobCircle(0, 0, 1);
    CurveContext c = context(-3.14159265358979, 3.14159265358979, 0.01, 3);
    drawInversePolarCurve(c);
    const auto red = canvas.linesInColor(colors::Red);
    ASSERT_GT(red.size(), 100u);
    // Each drawn end point, taken back to the world, lies on the parabola within half a
    // pixel in each coordinate.
    const double halfPixel = 0.5 / Viewport.scaleX;
    // With half-pixel errors δ in x and y, y² + 2x − 1 changes by about 2|y|δ + 2δ, which gives
    // the bound below.
    for (const RecordedLine& l : red) {
        const double x = (l.to.x - Viewport.originX) / Viewport.scaleX;
        const double y = (Viewport.originY - l.to.y) / Viewport.scaleY;
        EXPECT_NEAR(y * y + 2 * x - 1, 0.0, (2 * std::fabs(y) + 2) * halfPixel + 1e-9);
    }
}

TEST_F(PolarCurveTest, LegendShowsTheFormulaAsTyped) {
    CurveContext c = context(0, 1, 0.01, 2);
    drawPolarCurve(c, "2*W");
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "F(P,W) = 2*W");
    double last = 0;
    // Repeats the sums of 0.01 to find the last W that does not exceed 1, so the expected end
    // point uses the same rounded value as the samples.
    for (double w = 0; w <= 1; w += 0.01) last = w;
    EXPECT_EQ(canvas.lines().back().to,
              pixelOf(2 * last * std::cos(last), 2 * last * std::sin(last)));
}

TEST_F(PolarCurveTest, StartAfterEndGivesOneZeroLengthLine) {
    // Start 1 and end -1: only the first sample at W = 1 is drawn.
    CurveContext c = context(1, -1, 0.01, 2);
    drawPolarCurve(c, "1");
    ASSERT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.lines()[0].to, pixelOf(std::cos(1.0), std::sin(1.0)));
}

}  // namespace

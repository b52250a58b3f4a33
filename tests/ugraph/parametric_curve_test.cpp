#include "ugraph/parametric_curve.h"

#include <cmath>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

class ParametricCurveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaVars.P = 1;
    }

    CurveContext context(double start, double end, double step, int curveNumber = 2) {
        CurveContext c{canvas, curveNumber, start, end, step};
        setCurvePen(c);
        return c;
    }

    void setFormulas(const char* x, const char* y) {
        FormulaSlots[6] = x;
        FormulaSlots[7] = y;
    }

    static PixelPoint pixelOf(double x, double y) {
        return {roundToInt(toPixelXReal(x)), roundToInt(toPixelYReal(y))};
    }

    RecordingCanvas canvas;
};

TEST_F(ParametricCurveTest, DefaultCurveIsJoinedFromARepeatedFirstPoint) {
    setFormulas("SIN(K+P)", "2*COS(K)");
    const double a = -3.14159265358979, b = 3.14159265358979, h = 0.01;
    CurveContext c = context(a, b, h);
    drawParametricCurve(c);
    const auto& lines = canvas.lines();
    ASSERT_EQ(lines.size(), 629u);  // t = a, a + h, ..., the last sum not above b
    EXPECT_EQ(lines[0].from, pixelOf(std::sin(a + 1), 2 * std::cos(a)));
    EXPECT_EQ(lines[0].from, lines[0].to);
    EXPECT_EQ(lines[1].to, pixelOf(std::sin(a + h + 1), 2 * std::cos(a + h)));
    for (const RecordedLine& line : lines) EXPECT_EQ(line.pen.color, colors::Blue);
    double t = a;
    for (int i = 0; i < 628; ++i) t += h;
    EXPECT_EQ(lines.back().to, pixelOf(std::sin(t + 1), 2 * std::cos(t)));
}

TEST_F(ParametricCurveTest, LegendAfterTheSlotsAreRestored) {
    setFormulas("SIN(K+P)", "2*COS(K)");
    CurveContext c = context(-1, 1, 0.01);
    drawParametricCurve(c);
    EXPECT_EQ(FormulaSlots[6], "SIN(K+P)");
    EXPECT_EQ(FormulaSlots[7], "2*COS(K)");
    ASSERT_EQ(canvas.texts().size(), 2u);
    EXPECT_EQ(canvas.texts()[0].text, "X = SIN(K+P)");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, 10}));
    EXPECT_EQ(canvas.texts()[0].color, colors::Blue);
    EXPECT_EQ(canvas.texts()[1].text, "Y = 2*COS(K)");
    EXPECT_EQ(canvas.texts()[1].topLeft, (PixelPoint{10, 30}));
    EXPECT_EQ(canvas.order().back(), RecordKind::Text);
}

TEST_F(ParametricCurveTest, EveryLetterKIsRewrittenOnlyWhileDrawing) {
    setFormulas("EXP(K)", "K1+X");
    replaceLetter(6, 'K', 'X');
    replaceLetter(7, 'K', 'X');
    EXPECT_EQ(FormulaSlots[6], "EXP(X)");
    EXPECT_EQ(FormulaSlots[7], "X1+X");
    setFormulas("EXP(K)", "K+X");
    CurveContext c = context(0.5, 0.5, 0.01);
    drawParametricCurve(c);
    EXPECT_EQ(canvas.lines()[0].to, pixelOf(std::exp(0.5), 1.0));
    EXPECT_EQ(FormulaSlots[6], "EXP(K)");
    EXPECT_EQ(FormulaSlots[7], "K+X");
    EXPECT_EQ(canvas.texts()[0].text, "X = EXP(K)");
}

TEST_F(ParametricCurveTest, RejectedLeadingPointsAreSkipped) {
    setFormulas("K", "SQRT(K)");
    CurveContext c = context(-1, 1, 0.25);
    drawParametricCurve(c);
    const auto& lines = canvas.lines();
    ASSERT_EQ(lines.size(), 5u);  // t = 0, 0.25, ..., 1
    EXPECT_EQ(lines[0].from, pixelOf(0, 0));
    EXPECT_EQ(lines[0].to, pixelOf(0, 0));
    EXPECT_EQ(lines.back().to, pixelOf(1, 1));
}

TEST_F(ParametricCurveTest, OnlyTheStatusOfYCounts) {
    setFormulas("SQRT(K)", "K");
    CurveContext c = context(-1, -0.5, 0.25);
    drawParametricCurve(c);
    EXPECT_EQ(canvas.lines().size(), 3u);
}

TEST_F(ParametricCurveTest, CurveRejectedEverywhereEndsPastTheRange) {
    setFormulas("K", "SQRT(K)");
    CurveContext c = context(-1, -0.5, 0.25);
    drawParametricCurve(c);
    // The skip stops at t = -0.25 > b; that point still starts the curve and is plotted once
    // (status 2: a pen move, no line).
    EXPECT_TRUE(canvas.lines().empty());
    EXPECT_EQ(canvas.penPosition(), pixelOf(-0.25, 0));
}

TEST_F(ParametricCurveTest, StartAfterEndGivesOneZeroLengthLine) {
    setFormulas("K", "K");
    CurveContext c = context(1, -1, 0.01);
    drawParametricCurve(c);
    ASSERT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.lines()[0].from, pixelOf(1, 1));
    EXPECT_EQ(canvas.lines()[0].to, pixelOf(1, 1));
}

TEST_F(ParametricCurveTest, StepFunctionValuesAreBluePixels) {
    setFormulas("K", "INT(K)");
    CurveContext c = context(0, 1, 0.25, 3);
    drawParametricCurve(c);
    EXPECT_EQ(canvas.pixels().size(), 5u);
    for (const RecordedPixel& p : canvas.pixels()) EXPECT_EQ(p.color, colors::Blue);
}

TEST_F(ParametricCurveTest, InverseReadsTheCircleAndSkipsTheCentre) {
    setFormulas("K", "K");
    PlotJob.addReal(0);
    PlotJob.addReal(0);
    PlotJob.addReal(1);
    PlotJob.rewind();
    CurveContext c = context(0, 0.5, 0.25, 3);
    drawInverseParametricCurve(c);
    EXPECT_TRUE(PlotJob.atEnd());
    // (0, 0) is the centre: skipped. (0.25, 0.25) maps to (2, 2), (0.5, 0.5) to (1, 1).
    const auto red = canvas.linesInColor(colors::Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].from, pixelOf(2, 2));
    EXPECT_EQ(red[0].to, pixelOf(2, 2));
    EXPECT_EQ(red[1].to, pixelOf(1, 1));
    ASSERT_EQ(canvas.ellipses().size(), 2u);
    EXPECT_EQ(canvas.ellipses()[0].pen.color, colors::Green);
    EXPECT_TRUE(canvas.texts().empty());
    EXPECT_EQ(FormulaSlots[6], "K");
}

TEST_F(ParametricCurveTest, CentreImageIsJoinedLikeAnyPoint) {
    // The centre is not the first sample here: its image (1000, -1000) with status 1 lies
    // far outside, so the pen moves there and the next point is joined to it.
    setFormulas("K", "0");
    PlotJob.addReal(0.5);
    PlotJob.addReal(0);
    PlotJob.addReal(1);
    PlotJob.rewind();
    CurveContext c = context(0, 1, 0.5, 3);
    drawInverseParametricCurve(c);
    const auto red = canvas.linesInColor(colors::Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[1].from, pixelOf(1000, -1000));
    EXPECT_EQ(red[1].to, pixelOf(2.5, 0));
}

}  // namespace

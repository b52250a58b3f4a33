/*
 * Checks how parametric curves are drawn: each test puts X and Y formulas in FormulaSlots 6 and 7,
 * draws them on a RecordingCanvas through drawParametricCurve, drawInverseParametricCurve or a
 * PlotJob run by zeichnen, and compares the recorded lines, pixels, ellipses and texts with points
 * computed here from the same formulas. The expected points come from pixelOf, so they compare
 * exactly with the drawn ones. The inverse drawing reads its circle from PlotJob, so those tests
 * add three reals and rewind PlotJob before drawing.
 */
#include "ugraph/parametric_curve.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "fktint/evaluate.h"
#include "ugraph/curve_points.h"
#include "ugraph/parameter_walk.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/transition_curve.h"
#include "ugraph/viewport.h"
#include "ugraph/zeichnen.h"

namespace {

class ParametricCurveTest : public EngineTest {
protected:
    // P is set to 1 so that SIN(K+P) gives sin(t + 1), which the expected points below rely on.
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaVars.P = 1;
    }

    // Curve number 2 is the default; with it every line comes out blue, as the first test checks.
    CurveContext context(double start, double end, double step, int curveNumber = 2) {
        CurveContext c{canvas, curveNumber, start, end, step};
        setCurvePen(c);
        return c;
    }

    // Slot 6 holds the X formula and slot 7 the Y formula; the legend text "X = ..." is read from
    // slot 6.
    void setFormulas(const char* x, const char* y) {
        FormulaSlots[6] = x;
        FormulaSlots[7] = y;
    }

    // Rounds each real pixel coordinate to the nearest integer, so an expected point can be
    // compared with a recorded one for equality.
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
    // 2*pi / 0.01 is about 628.3, so 629 samples fit in the range, and each one gives a line
    // because the first is joined to itself.
    ASSERT_EQ(lines.size(), 629u);  // t = a, a + h, ..., the last sum not above b
    EXPECT_EQ(lines[0].from, pixelOf(std::sin(a + 1), 2 * std::cos(a)));
    EXPECT_EQ(lines[0].from, lines[0].to);
    EXPECT_EQ(lines[1].to, pixelOf(std::sin(a + h + 1), 2 * std::cos(a + h)));
    for (const RecordedLine& line : lines) EXPECT_EQ(line.pen.color, colors::Blue);
    // t is summed 628 times rather than computed as a + 628 * h, so it carries the same rounding
    // as a sample reached by stepping.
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
    // Every K is replaced, including the one in "K1", which becomes "X1".
    replaceLetter(6, 'K', 'X');
    replaceLetter(7, 'K', 'X');
    EXPECT_EQ(FormulaSlots[6], "EXP(X)");
    EXPECT_EQ(FormulaSlots[7], "X1+X");
    setFormulas("EXP(K)", "K+X");
    CurveContext c = context(0.5, 0.5, 0.01);
    drawParametricCurve(c);
    // "K+X" is evaluated as X+X, so at t = 0.5 the point's y is 1.0.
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
    // SQRT(K) is rejected at t = -1, -0.75, -0.5 and -0.25, which leaves the five samples from 0
    // to 1.
    ASSERT_EQ(lines.size(), 5u);  // t = 0, 0.25, ..., 1
    EXPECT_EQ(lines[0].from, pixelOf(0, 0));
    EXPECT_EQ(lines[0].to, pixelOf(0, 0));
    EXPECT_EQ(lines.back().to, pixelOf(1, 1));
}

// Where X has no proper value (a domain error or a value limited to 1e10) the interpreter
// hands back a stand-in, which must not be drawn as a point: not on the curve, not on its image
// (fixed or fine), not on the transition between them. X's step values change nothing.
TEST_F(ParametricCurveTest, AnXWithoutAProperValueIsAGapInEveryDrawingOfTheCurve) {
    const InversionCircle circle{0, 0, 2};
    const double start = -2, end = 2, step = 0.01;
    const char* const forms[] = {"ARCSIN(K)", "SQRT(K)", "LN(K)", "K^K^K^K", "EXP(20*K)"};
    // Index 0 adds the "#i" command, index 1 the "#I" command and index 2 a transition over the
    // same range and circle; the loop below picks one by the first letter of its label.
    const auto jobs = [&](int drawing) {
        PlotJob.clear();
        const CurveCommandItems items{start, end, step, start, end, 0, 0, circle.radius};
        if (drawing == 0) addCurveCommand("#i", items);
        if (drawing == 1) addCurveCommand("#I", items);
        if (drawing == 2) addTransitionCommand({false, 0.5, start, end, step, circle});
    };
    for (const char* form : forms) {
        setFormulas(form, "K");
        // Every sample's pixels on the curve, its image and halfway between, sorted by whether
        // X gave a proper value there.
        std::set<std::pair<int, int>> proper, phantom;
        int phantoms = 0;
        ParameterWalk walk(start, end, step);
        // Walks the parameter as the drawing does and sorts the pixels of the point, its image and
        // their midpoint by whether X had a proper value at that sample.
        do {
            const double t = walk.value();
            std::string x = form;
            std::replace(x.begin(), x.end(), 'K', 'X');
            const double xValue = evaluate(x, t);
            // Only these two statuses count as a gap; any other status counts as a proper value.
            const bool gap = EvalStatus == StatusDomainError || EvalStatus == StatusLimited;
            phantoms += gap;
            const WorldPoint image = invertAtCircle(xValue, t, circle);
            for (const WorldPoint p : {WorldPoint{xValue, t}, image,
                                       WorldPoint{(xValue + image.x) / 2, (t + image.y) / 2}}) {
                const PixelPoint at = pixelOf(p.x, p.y);
                (gap ? phantom : proper).insert({at.x, at.y});
            }
            walk.advance();
        } while (walk.more());
        EXPECT_GT(phantoms, 10) << form << ": the stand-ins this test is about";
        for (const char* drawing : {"curve and image", "fine image", "transition"}) {
            SCOPED_TRACE(std::string(form) + ", " + drawing);
            RecordingCanvas drawn;
            jobs(drawing[0] == 'c' ? 0 : drawing[0] == 'f' ? 1 : 2);
            zeichnen(drawn);
            int ends = 0;
            for (const RecordedLine& line : drawn.lines()) {
                if (line.pen.color == colors::Green) continue;  // the circle
                for (const PixelPoint p : {line.from, line.to}) {
                    ++ends;
                    EXPECT_FALSE(phantom.contains({p.x, p.y}) && !proper.contains({p.x, p.y}))
                        << "a line ends at the stand-in point " << p;
                }
            }
            EXPECT_GT(ends, 100) << "the defined part is still drawn";
            // Any pixel that is drawn must belong to a proper sample.
            for (const RecordedPixel& p : drawn.pixels())
                EXPECT_TRUE(proper.contains({p.at.x, p.at.y})) << p.at;
        }
    }
}

TEST_F(ParametricCurveTest, StepValuesOfXChangeNothing) {
    setFormulas("INT(K)/4", "K");
    CurveContext c = context(-1, 1, 0.25);
    drawParametricCurve(c);
    EXPECT_TRUE(canvas.pixels().empty());
    // INT(K)/4 at the nine samples from -1 to 1 steps between values, yet every sample is joined
    // by a line and none becomes a pixel; at t = 1 the point is (INT(1)/4, 1) = (0.25, 1).
    ASSERT_EQ(canvas.lines().size(), 9u) << "every sample joined, the first to itself";
    EXPECT_EQ(canvas.lines().back().to, pixelOf(0.25, 1));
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

// With start above end, only t = 1 is evaluated, and the first point joined to itself gives a
// single line of zero length.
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
    // With curve number 3 and Y a step function, each of the five samples from 0 to 1 is drawn as
    // a blue pixel.
    CurveContext c = context(0, 1, 0.25, 3);
    drawParametricCurve(c);
    EXPECT_EQ(canvas.pixels().size(), 5u);
    for (const RecordedPixel& p : canvas.pixels()) EXPECT_EQ(p.color, colors::Blue);
}

TEST_F(ParametricCurveTest, InverseReadsTheCircleAndSkipsTheCentre) {
    setFormulas("K", "K");
    // The three reals are the circle's centre x, centre y and radius, and they are read in that
    // order.
    PlotJob.addReal(0);
    PlotJob.addReal(0);
    PlotJob.addReal(1);
    PlotJob.rewind();
    CurveContext c = context(0, 0.5, 0.25, 3);
    drawInverseParametricCurve(c);
    // All three reals have been read.
    EXPECT_TRUE(PlotJob.atEnd());
    // (0, 0) is the centre: skipped. (0.25, 0.25) maps to (2, 2), (0.5, 0.5) to (1, 1).
    const auto red = canvas.linesInColor(colors::Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].from, pixelOf(2, 2));
    EXPECT_EQ(red[0].to, pixelOf(2, 2));
    EXPECT_EQ(red[1].to, pixelOf(1, 1));
    // The first ellipse is the circle, drawn in green.
    ASSERT_EQ(canvas.ellipses().size(), 2u);
    EXPECT_EQ(canvas.ellipses()[0].pen.color, colors::Green);
    EXPECT_TRUE(canvas.texts().empty());
    EXPECT_EQ(FormulaSlots[6], "K");
}

TEST_F(ParametricCurveTest, CentreImageIsJoinedLikeAnyPoint) {
    // The centre is not the first sample here: its image (1000, -1000) with status 1 lies
    // far outside, so the pen moves there and the next point is joined to it.
    setFormulas("K", "0");
    // Centre (0.5, 0), radius 1: the point (1, 0) lies 0.5 from the centre and is scaled by 1 /
    // 0.25 = 4, so its image is (0.5 + 0.5 * 4, 0) = (2.5, 0).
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

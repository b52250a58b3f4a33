// The transition curve on the recording canvas: at s = 0 exactly the curve's points, at s = 1
// exactly the image's, in between each point the fraction s of the way along its ray.
#include "ugraph/transition_curve.h"

#include <cmath>
#include <vector>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"
#include "ugraph/zeichnen.h"

namespace {

struct Segment {
    // Keeps only the end points, so the curve and its image, drawn with different pens, compare by
    // geometry alone.
    PixelPoint from, to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

std::vector<Segment> segments(const std::vector<RecordedLine>& lines) {
    std::vector<Segment> result;
    for (const RecordedLine& line : lines) result.push_back({line.from, line.to});
    return result;
}

struct Form {
    const char* name;
    bool polar;
    // Holds the y formula for a parametric form; empty when the form is polar.
    const char* x;  // or the polar formula
    const char* y;
    double start, end, step;
    InversionCircle circle;
};

// In the second form, a line through M sampled at K = 0 lands on M. The fourth has gaps where SQRT
// needs W ≥ 0 and LN needs W > −2.
const Form Forms[] = {
    {"default curve",
     false,
     "SIN(K+P)",
     "2*COS(K)",
     -3.14159265358979,
     3.14159265358979,
     0.01,
     {0.3, 0.2, 2}},
    {"a line through M, sampled on M", false, "K", "0", -2, 2, 0.25, {0, 0, 1}},
    {"cardioid at the unit circle",
     true,
     "1+COS(W)",
     "",
     -3.14159265358979,
     3.14159265358979,
     0.01,
     {0, 0, 1}},
    {"a formula with gaps", true, "SQRT(W)+LN(W+2)", "", -3, 3, 0.01, {0.5, 0.5, 1.5}},
};

class TransitionCurveTest : public EngineTest, public testing::WithParamInterface<Form> {
protected:
    // Fills the polar slot or the two parametric slots, whichever the form uses.
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaVars.P = 1;
        const Form& form = GetParam();
        if (form.polar) {
            FormulaSlots[PolarFormulaSlot] = form.x;
        } else {
            FormulaSlots[XFormulaSlot] = form.x;
            FormulaSlots[YFormulaSlot] = form.y;
        }
    }

    // The curve and its image as the curve command draws them: curve 1 black, image 2 blue.
    void drawCurveAndImage(RecordingCanvas& canvas) {
        // Eight values: the range and step, the range again, then the circle's centre and radius.
        const Form& form = GetParam();
        PlotJob.clear();
        addCurveCommand(form.polar ? "#p" : "#i",
                        {form.start, form.end, form.step, form.start, form.end, form.circle.centreX,
                         form.circle.centreY, form.circle.radius});
        zeichnen(canvas);
    }

    // The transition alone: curve 1, black.
    void drawTransition(RecordingCanvas& canvas, double s) {
        // The job is cleared first, so the canvas holds only the transition.
        const Form& form = GetParam();
        PlotJob.clear();
        addTransitionCommand({form.polar, s, form.start, form.end, form.step, form.circle});
        zeichnen(canvas);
    }
};

// At s = 0 the transition's segments must equal the black curve exactly, and at s = 1 the blue
// image.
TEST_P(TransitionCurveTest, AtZeroItIsTheCurveAndAtOneTheImage) {
    RecordingCanvas both, atZero, atOne;
    drawCurveAndImage(both);
    drawTransition(atZero, 0);
    drawTransition(atOne, 1);
    const auto curve = segments(both.linesInColor(colors::Black));
    const auto image = segments(both.linesInColor(colors::Blue));
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(segments(atZero.lines()), curve);
    EXPECT_EQ(segments(atOne.lines()), image);
}

TEST_P(TransitionCurveTest, OutsideZeroToOneItIsTakenToTheNearerEnd) {
    // Values of s above 1 are drawn as 1, values below 0 and NaN as 0. The legend prints the
    // clamped value with a comma.
    RecordingCanvas atOne, beyond, atZero, below, notANumber;
    drawTransition(atOne, 1);
    drawTransition(beyond, 1.7);
    drawTransition(atZero, 0);
    drawTransition(below, -3);
    drawTransition(notANumber, NAN);
    EXPECT_EQ(segments(beyond.lines()), segments(atOne.lines()));
    EXPECT_EQ(segments(below.lines()), segments(atZero.lines()));
    // The job carries not a number as 0.
    EXPECT_EQ(segments(notANumber.lines()), segments(atZero.lines()));
    ASSERT_NE(beyond.findText("\xDC"
                              "bergang s = 1,00"),
              nullptr);
    ASSERT_NE(below.findText("\xDC"
                             "bergang s = 0,00"),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, TransitionCurveTest, testing::ValuesIn(Forms),
                         [](const testing::TestParamInfo<Form>& info) {
                             // Names use the form's index, since the form names contain spaces and
                             // commas.
                             return "form" + std::to_string(info.index);
                         });

class TransitionPointTest : public EngineTest {};

TEST_F(TransitionPointTest, EachPointMovesAlongItsRayByTheFractionS) {
    const InversionCircle circle{1, -1, 2};
    // Circle at (1, −1) with radius 2, so the image lies at distance 4/d. For b = (2, −1): d = 1,
    // image 4, and s = 0.5 gives 1 + 0.5·3 = 2.5.
    const struct {
        WorldPoint b;
        double s;
    } cases[] = {{{2, -1}, 0.5}, {{1, 3}, 0.25}, {{-2, 3}, 0.75}, {{1.5, -0.5}, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        const WorldPoint p = transitionPoint(c.b, c.s, circle, ParametricCentreImage);
        const double dx = c.b.x - circle.centreX, dy = c.b.y - circle.centreY;
        const double d = std::hypot(dx, dy), image = 4 / d;
        const double expected = d + c.s * (image - d);
        EXPECT_NEAR(std::hypot(p.x - circle.centreX, p.y - circle.centreY), expected, 1e-12);
        // On the ray: the same direction from M.
        EXPECT_NEAR((p.x - circle.centreX) * dy - (p.y - circle.centreY) * dx, 0, 1e-12);
    }
    // At s = 0 no inversion is made: the status stays as the formulas left it.
    EvalStatus = StatusFine;
    const WorldPoint onM = transitionPoint({1, -1}, 0, circle, ParametricCentreImage);
    EXPECT_EQ(EvalStatus, StatusFine);
    EXPECT_EQ(onM.x, 1);
    EXPECT_EQ(onM.y, -1);
    // Otherwise M has no image and the point is rejected as the image renderer rejects it.
    const WorldPoint moved = transitionPoint({1, -1}, 1, circle, ParametricCentreImage);
    EXPECT_EQ(EvalStatus, StatusSyntaxError);
    EXPECT_EQ(moved.x, ParametricCentreImage.x);
    EXPECT_EQ(moved.y, ParametricCentreImage.y);
}

TEST_F(TransitionPointTest, TheTransitionIsACurveOfItsOwnWithItsLegend) {
    useStartPicture();
    FormulaVars.P = 1;
    FormulaSlots[XFormulaSlot] = "SIN(K+P)";
    FormulaSlots[YFormulaSlot] = "2*COS(K)";
    PlotJob.clear();
    // The job starts with a "#F" entry ahead of the curve and transition commands.
    PlotJob.addText("#F");
    PlotJob.addText(" ");
    addCurveCommand("#i", {-3.14159265358979, 3.14159265358979, 0.01, -3.14159265358979,
                           3.14159265358979, 0, 0, 2});
    addTransitionCommand({false, 0.5, -3.14159265358979, 3.14159265358979, 0.01, {0, 0, 2}});
    RecordingCanvas canvas;
    zeichnen(canvas);
    const RecordedText* legend = canvas.findText(
        "\xDC"
        "bergang s = 0,50");
    ASSERT_NE(legend, nullptr);
    // The legend sits at (10, 50) in fuchsia with 629 fuchsia segments, one per sample, and the x
    // formula slot is unchanged after drawing.
    EXPECT_EQ(legend->topLeft, (PixelPoint{10, 50})) << "slot 4, below the curve's two lines";
    EXPECT_EQ(legend->color, colors::Fuchsia);
    EXPECT_EQ(canvas.linesInColor(colors::Fuchsia).size(), 629u);
    EXPECT_EQ(FormulaSlots[XFormulaSlot], "SIN(K+P)");
}

}  // namespace

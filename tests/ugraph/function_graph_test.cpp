#include "ugraph/function_graph.h"

#include <cmath>
#include <cstdlib>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/viewport.h"

namespace {

class FunctionGraphTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
    }

    void draw(const std::string& formula, int curveNumber = 1) {
        CurveContext c{canvas, curveNumber};
        setCurvePen(c);
        drawFunctionGraph(c, formula);
    }

    RecordingCanvas canvas;
};

TEST_F(FunctionGraphTest, BlankFormulaDrawsOnePixelRightOfTheDrawing) {
    draw(" ");
    ASSERT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.lines()[0].from, (PixelPoint{784 + 11, 341}));
    EXPECT_EQ(canvas.lines()[0].to, (PixelPoint{784 + 12, 341}));
    EXPECT_EQ(canvas.lines()[0].pen.color, colors::Black);
    EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(FunctionGraphTest, SineSpansEveryColumnWithItsLegend) {
    draw("SIN(X)", 1);
    const auto& lines = canvas.lines();
    ASSERT_EQ(lines.size(), 784u + 6);  // columns 0 to W + 5 joined from column -1
    EXPECT_EQ(lines[0].from.x, -1);
    EXPECT_EQ(lines.back().to.x, 789);
    for (const RecordedLine& l : lines) {
        EXPECT_EQ(l.to.y, roundToInt(toPixelYReal(std::sin(toWorldX(l.to.x)))));
    }
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "Y = SIN(X)");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, -10}));
}

TEST_F(FunctionGraphTest, BranchesOfAPoleAreNotJoined) {
    draw("1/X");
    bool left = false, right = false;
    for (const RecordedLine& l : canvas.lines()) {
        EXPECT_LE(std::abs(l.to.y - l.from.y), 682 / 2 - 10);
        EXPECT_NE(l.to.x, 392);  // x = 0 itself is rejected
        left |= l.to.x < 392;
        right |= l.to.x > 392;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

// Where a column's row lies against the pole threshold (a jump of more than half the height
// less 10 rows is never joined) and where the pen is parked for a value beyond the pixel
// range: row 1000 for a value far above the drawing, row -1 far below; the next finite row
// is joined to the parked pen when the jump stays under the threshold. On 800 pixels from
// x = -4 to 4 both scales are 100 pixels a unit and column 400 is x = 0.
TEST_F(FunctionGraphTest, RowsAtThePoleThresholdAndBeyondThePixelRange) {
    struct Case {
        const char* name;
        int height;
        const char* formula;
        bool joined;
        PixelPoint from, to;  // the first line when joined
    };
    const Case cases[] = {
        {"jumps of 331 rows on 682: at the threshold, joined (from a row past the margin)",
         682,
         "X*331",
         true,
         {398, 1003},
         {399, 672}},
        {"jumps of 332 rows on 682: past it, a pole", 682, "X*332", false, {}, {}},
        {"far above, then a row 200 below the parked pen",
         1400,
         "(-5000000000*X-5)>-5",
         true,
         {399, 1000},
         {400, 1200}},
        {"far below, then a row 201 below the parked pen",
         1400,
         "(5000000000*X+5)<5",
         true,
         {399, -1},
         {400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setViewport(800, c.height, 4, -4);
        RecordingCanvas drawn;
        CurveContext context{drawn, 1};
        setCurvePen(context);
        drawFunctionGraph(context, c.formula);
        if (!c.joined) {
            EXPECT_TRUE(drawn.lines().empty());
            continue;
        }
        ASSERT_FALSE(drawn.lines().empty());
        EXPECT_EQ(drawn.lines()[0].from, c.from);
        EXPECT_EQ(drawn.lines()[0].to, c.to);
    }
}

TEST_F(FunctionGraphTest, GraphStartsWhereTheFormulaIsDefined) {
    draw("SQRT(X)");
    ASSERT_FALSE(canvas.lines().empty());
    EXPECT_EQ(canvas.lines()[0].from, (PixelPoint{392, 341}));
}

TEST_F(FunctionGraphTest, StepFunctionValuesArePixelsInThePenColour) {
    draw("INT(X)", 4);
    EXPECT_TRUE(canvas.lines().empty());
    ASSERT_EQ(canvas.pixels().size(), 784u + 6);
    for (const RecordedPixel& p : canvas.pixels()) EXPECT_EQ(p.color, colors::Fuchsia);
}

TEST_F(FunctionGraphTest, DrawingWhollyLeftOfTheLimitHasOnlyItsLegend) {
    setViewport(784, 682, -20000, -30000);
    draw("X");
    EXPECT_TRUE(canvas.lines().empty());
    EXPECT_EQ(canvas.texts().size(), 1u);
}

TEST_F(FunctionGraphTest, OnlyColumnsUpToTheRightLimit) {
    setViewport(784, 682, 10020, 9980);
    draw("8700");  // the y range is about 8681 to 8716
    ASSERT_FALSE(canvas.lines().empty());
    EXPECT_LE(toWorldX(canvas.lines().back().to.x), 10000.0 + 1.0 / Viewport.scaleX);
    EXPECT_LT(canvas.lines().back().to.x, 784);
}

}  // namespace

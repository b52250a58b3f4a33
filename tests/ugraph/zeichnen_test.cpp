/*
 * Runs TFGraph::zeichnen over the shared PlotJob and checks, on a RecordingCanvas, how it numbers
 * the curves, colours their pens and fonts, and places each legend line. A job is a list of text
 * items: a command such as "#F", "#i" or "#p", followed by what it needs. The "#i" and "#p" curves
 * take their formulas from FormulaSlots 6 and 7, or 8, which SetUp fills. The legend line of curve
 * n starts at x 10 and y -10 + 20·(n - 1).
 */
#include "ugraph/zeichnen.h"

#include <string>
#include <vector>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/curve_style.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

class ZeichnenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaVars.P = 1;
        FormulaSlots[6] = "SIN(K+P)";
        FormulaSlots[7] = "2*COS(K)";
    }

    static void addDefaultJob(const char* command) {
        const double pi = 3.141592653589793;
        PlotJob.clear();
        // A "#F" with a blank formula still counts as curve 1, a single black line, so the
        // command's curves are numbered 2 and 3.
        PlotJob.addText("#F");
        PlotJob.addText(" ");
        addCurveCommand(command, {-pi, pi, 0.01, -pi, pi, 0, 0, 2});
    }

    // Returns the colours of the runs of lines in drawing order: consecutive lines with the same
    // pen colour count once.
    std::vector<Rgb> lineColors() {
        std::vector<Rgb> result;
        for (const RecordedLine& l : canvas.lines()) {
            if (result.empty() || !(result.back() == l.pen.color)) result.push_back(l.pen.color);
        }
        return result;
    }

    // zeichnen is const: the job, the formulas and the view it draws all come from the shared
    // state that SetUp prepares.
    const TFGraph graph;
    RecordingCanvas canvas;
};

TEST_F(ZeichnenTest, DefaultJobNumbersTheCurvesTwoAndThree) {
    addDefaultJob("#i");
    graph.zeichnen(canvas);
    // Drawing reads the job through to its end.
    EXPECT_TRUE(PlotJob.atEnd());
    // Curve 1, the blank function graph, is one black line right of the drawing.
    const auto black = canvas.linesInColor(colors::Black);
    ASSERT_EQ(black.size(), 1u);
    EXPECT_GT(black[0].from.x, 784);
    EXPECT_EQ(lineColors(), (std::vector<Rgb>{colors::Black, colors::Blue, colors::Red}));
    EXPECT_EQ(canvas.linesInColor(colors::Blue).size(), 629u);
    ASSERT_EQ(canvas.texts().size(), 2u);
    EXPECT_EQ(canvas.texts()[0].text, "X = SIN(K+P)");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, 10}));
    EXPECT_EQ(canvas.texts()[0].color, colors::Blue);
    EXPECT_EQ(canvas.texts()[1].text, "Y = 2*COS(K)");
    // This is curve 3's legend row: -10 + 2·20 = 30.
    EXPECT_EQ(canvas.texts()[1].topLeft, (PixelPoint{10, 30}));
    ASSERT_EQ(canvas.ellipses().size(), 2u);
    EXPECT_EQ(canvas.ellipses()[0].pen.color, colors::Green);
    EXPECT_EQ(canvas.ellipses()[1].brush.color, colors::Yellow);
    // Drawing leaves the formula slots as they were.
    EXPECT_EQ(FormulaSlots[6], "SIN(K+P)");
}

TEST_F(ZeichnenTest, DefaultPolarJobHasOneLegendLine) {
    FormulaSlots[8] = "1+COS(W)";
    addDefaultJob("#p");
    graph.zeichnen(canvas);
    EXPECT_EQ(lineColors(), (std::vector<Rgb>{colors::Black, colors::Blue, colors::Red}));
    ASSERT_EQ(canvas.texts().size(), 1u);
    // The polar curve names its single formula from slot 8 and puts that line on curve 2's row.
    EXPECT_EQ(canvas.texts()[0].text, "F(P,W) = 1+COS(W)");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, 10}));
}

TEST_F(ZeichnenTest, FunctionGraphAloneIsCurveOne) {
    PlotJob.addText("#F");
    PlotJob.addText("SIN(X)");
    graph.zeichnen(canvas);
    EXPECT_EQ(lineColors(), (std::vector<Rgb>{colors::Black}));
    ASSERT_EQ(canvas.texts().size(), 1u);
    // Curve 1's legend row is -10, which lies above the top of the canvas.
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, -10}));
}

TEST_F(ZeichnenTest, ThreeCurveCommandsColourFourCurvesAndLeaveTheFifthAsItIs) {
    // Without a "#F", the three commands take curves 1 to 6, two legend lines each, and only
    // curves 1 to 4 get a colour of their own.
    for (int i = 0; i < 3; ++i) addCurveCommand("#i", {-1, 1, 0.01, -1, 1, 3, 3, 1});
    graph.zeichnen(canvas);
    // Curve 5 keeps the black pen of the centre mark before it; curve 6 has no colour
    // either. The font keeps the colour curve 4 gave it: nothing since has changed it.
    EXPECT_EQ(lineColors(), (std::vector<Rgb>{colors::Black, colors::Blue, colors::Red,
                                              colors::Fuchsia, colors::Black}));
    ASSERT_EQ(canvas.texts().size(), 6u);
    EXPECT_EQ(canvas.texts()[0].color, colors::Black);
    EXPECT_EQ(canvas.texts()[2].color, colors::Red);
    EXPECT_EQ(canvas.texts()[4].text, "X = SIN(K+P)");
    EXPECT_EQ(canvas.texts()[4].topLeft, (PixelPoint{10, 70}));  // slot 5
    EXPECT_EQ(canvas.texts()[4].color, colors::Fuchsia);
}

TEST_F(ZeichnenTest, UnknownCommandIsSkippedWithItsItem) {
    PlotJob.addText("#q");
    PlotJob.addText("#F");  // consumed as the unknown command's second item
    PlotJob.addText("#F");
    PlotJob.addText("X");
    graph.zeichnen(canvas);
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "Y = X");
    EXPECT_EQ(canvas.texts()[0].topLeft, (PixelPoint{10, -10}));  // still curve number 1
}

TEST_F(ZeichnenTest, ShortCommandTextsDrawNothing) {
    // Command texts of fewer than two characters draw nothing, yet each still consumes the item
    // after it.
    for (const char* command : {"", "#", "F"}) {
        SCOPED_TRACE(command);
        PlotJob.clear();
        PlotJob.addText(command);
        PlotJob.addText("X");
        // A fresh canvas for each case means order() holds only that case's drawing.
        RecordingCanvas fresh;
        graph.zeichnen(fresh);
        EXPECT_TRUE(fresh.order().empty());
        EXPECT_TRUE(PlotJob.atEnd());
    }
}

TEST_F(ZeichnenTest, EmptyJobLeavesTheCanvasUntouched) {
    graph.zeichnen(canvas);
    EXPECT_TRUE(canvas.order().empty());
    // With nothing drawn, the pen and the font keep the canvas's black.
    EXPECT_EQ(canvas.pen().color, colors::Black);
    EXPECT_EQ(canvas.font().color, colors::Black);
}

TEST_F(ZeichnenTest, SameJobTwiceGivesTheSamePicture) {
    addDefaultJob("#i");
    graph.zeichnen(canvas);
    RecordingCanvas again;
    // The first drawing left the job at its end, yet the second draws the same picture, so each
    // drawing reads the job from its start.
    graph.zeichnen(again);
    ASSERT_EQ(again.lines().size(), canvas.lines().size());
    EXPECT_EQ(again.lines().back().to, canvas.lines().back().to);
    // The first curve's blue comes back, not the font colour the first drawing ended with.
    EXPECT_EQ(again.texts()[0].color, colors::Blue);
}

}  // namespace

// Jobs that users can provoke by what they type: each ends in bounded time and draws what
// can be drawn.
#include <cmath>
#include <limits>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/curve_style.h"
#include "ugraph/parameter_walk.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

class BadInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaSlots[6] = "K";
        FormulaSlots[7] = "K";
        FormulaSlots[8] = "W";
    }

    static void addJob(const char* command, double start, double end, double step, double cx,
                       double cy, double radius) {
        addCurveCommand(command, {start, end, step, start, end, cx, cy, radius});
    }

    // Lines, pixels and pen moves are all bounded by the samples taken; count what was drawn.
    std::size_t drawn() { return canvas.lines().size() + canvas.pixels().size(); }

    const TFGraph graph;
    RecordingCanvas canvas;
};

struct StepCase {
    const char* name;
    double step;
};

TEST_F(BadInputTest, StepThatIsNotPositiveDrawsNoCurveButTheLegendAndCircle) {
    const StepCase cases[] = {
        {"zero", 0.0},
        {"negative", -0.01},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"infinite", std::numeric_limits<double>::infinity()},
    };
    for (const char* command : {"#i", "#p"}) {
        for (const StepCase& c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.name);
            PlotJob.clear();
            addJob(command, -1, 1, c.step, 0, 0, 2);
            RecordingCanvas fresh;
            graph.zeichnen(fresh);
            EXPECT_TRUE(fresh.lines().empty());
            EXPECT_FALSE(fresh.texts().empty());
            EXPECT_EQ(fresh.ellipses().size(), 2u);
            EXPECT_TRUE(PlotJob.atEnd());
        }
    }
}

TEST_F(BadInputTest, BillionsOfSamplesStopAtTheBudget) {
    for (const char* command : {"#i", "#p"}) {
        SCOPED_TRACE(command);
        PlotJob.clear();
        addJob(command, 0, 1e9, 0.01, 0, 0, 2);
        RecordingCanvas fresh;
        graph.zeichnen(fresh);
        const std::size_t marks = fresh.lines().size() + fresh.pixels().size();
        EXPECT_LE(marks, 2u * (MaxStepsPerPass + 1));
        EXPECT_GT(fresh.lines().size(), 100u);
    }
}

TEST_F(BadInputTest, StepLostInTheParameterEndsThePass) {
    // 1e20 + 1 == 1e20: one sample, not an endless walk.
    for (const char* command : {"#i", "#p"}) {
        SCOPED_TRACE(command);
        PlotJob.clear();
        addJob(command, 1e20, 2e20, 1, 0, 0, 2);
        RecordingCanvas fresh;
        graph.zeichnen(fresh);
        EXPECT_LE(fresh.lines().size() + fresh.pixels().size(), 4u);
    }
}

TEST_F(BadInputTest, NonFiniteRangeDrawsNoCurve) {
    // No writer of this program puts such an item in a job; read, it is infinite.
    for (const char* item :
         {"#i", " ", "1e999", "1", "0.01", "0", "1", "-1e999", "1", "0", "0", "1"}) {
        PlotJob.addText(item);
    }
    graph.zeichnen(canvas);
    EXPECT_TRUE(canvas.lines().empty());
    EXPECT_EQ(canvas.ellipses().size(), 2u);
}

struct HugeCircleCase {
    const char* name;
    double cx, cy, radius;
};

TEST_F(BadInputTest, CirclesSendingPixelsBeyondThirtyTwoBitsStayBounded) {
    const HugeCircleCase cases[] = {
        {"huge radius", 0, 0, 1e300},
        {"huge centre", 1e300, -1e300, 1},
        {"tiny radius", 0, 0, 1e-300},
        {"radius past the range", 0, 0, 4e7},
    };
    for (const HugeCircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlotJob.clear();
        addJob("#i", -1, 1, 0.01, c.cx, c.cy, c.radius);
        RecordingCanvas fresh;
        graph.zeichnen(fresh);
        for (const RecordedLine& l : fresh.lines()) {
            // Lines end inside the drawing's bounds; a start far away is allowed.
            EXPECT_GE(l.to.x, 0);
            EXPECT_LE(l.to.x, 784 + 12);
        }
        for (const RecordedEllipse& e : fresh.ellipses()) {
            EXPECT_LT(e.left, e.right);
            EXPECT_LT(e.top, e.bottom);
        }
    }
}

TEST_F(BadInputTest, EmptyViewportDrawsNothing) {
    setViewport(0, 682, 6, -6);
    addJob("#i", -1, 1, 0.01, 0, 0, 2);
    graph.zeichnen(canvas);
    graph.koordinatensystem(canvas);
    EXPECT_TRUE(canvas.order().empty());
}

TEST_F(BadInputTest, JobCutShortIsDrawnWithZeros) {
    for (std::size_t keep = 1; keep <= 11; ++keep) {
        SCOPED_TRACE(keep);
        PlotJob.clear();
        addJob("#i", -1, 1, 0.01, 0, 0, 2);
        std::vector<std::string> items(PlotJob.items().begin(),
                                       PlotJob.items().begin() + static_cast<long>(keep));
        PlotJob.clear();
        for (const std::string& item : items) PlotJob.addText(item);
        RecordingCanvas fresh;
        graph.zeichnen(fresh);
        EXPECT_TRUE(PlotJob.atEnd());
        // With the step missing (cut before item 5) nothing of the curve is drawn.
        if (keep < 5) {
            EXPECT_TRUE(fresh.lines().empty());
        }
    }
}

}  // namespace

#include "ugraph/curve_style.h"

#include <limits>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/tf_graph.h"

namespace {

using CurveStyleTest = EngineTest;

struct PenCase {
    std::int32_t curveNumber;
    Rgb color;
};

TEST_F(CurveStyleTest, CurvesOneToFourHaveTheirColoursInPenAndFont) {
    const Rgb previous{12, 34, 56};
    const PenCase cases[] = {{1, colors::Black},   {2, colors::Blue}, {3, colors::Red},
                             {4, colors::Fuchsia}, {5, previous},     {0, previous},
                             {30, previous}};
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.curveNumber);
        RecordingCanvas canvas;
        canvas.setPenColor(previous);
        canvas.setFontColor(previous);
        canvas.setPenWidth(3);
        CurveContext context{canvas, c.curveNumber};
        setCurvePen(context);
        EXPECT_EQ(canvas.pen().color, c.color);
        EXPECT_EQ(canvas.font().color, c.color);
        EXPECT_EQ(canvas.pen().width, 3);
    }
}

struct FiniteCase {
    double value;
    bool usable;
};

TEST_F(CurveStyleTest, IsFiniteValue) {
    const FiniteCase cases[] = {
        {0.0, true},
        {2147483646.5, true},
        {-2147483646.5, true},
        {2147483647.0, false},
        {-2147483647.0, false},
        {1e300, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const FiniteCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(isFiniteValue(c.value), c.usable);
    }
}

TEST_F(CurveStyleTest, CreatingTheEngineObjectFillsTheLegendSlots) {
    EXPECT_EQ(LegendSlots[2], (PixelPoint{0, 0}));
    const TFGraph graph;
    EXPECT_EQ(LegendSlots[0], (PixelPoint{10, -30}));
    EXPECT_EQ(LegendSlots[1], (PixelPoint{10, -10}));
    EXPECT_EQ(LegendSlots[2], (PixelPoint{10, 10}));
    EXPECT_EQ(LegendSlots[3], (PixelPoint{10, 30}));
    EXPECT_EQ(LegendSlots[29], (PixelPoint{10, 550}));
    EXPECT_STREQ(TFGraph::Caption, "Grafische Darstellung");
}

TEST_F(CurveStyleTest, LegendBeyondTheTableIsLeftOut) {
    fillLegendSlots();
    RecordingCanvas canvas;
    writeLegend(canvas, 29, "last");
    writeLegend(canvas, 30, "beyond");
    writeLegend(canvas, -1, "before");
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "last");
}

}  // namespace

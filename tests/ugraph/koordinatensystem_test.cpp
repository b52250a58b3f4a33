#include "ugraph/koordinatensystem.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/drawing_style.h"
#include "ugraph/grid_switches.h"
#include "ugraph/text_line.h"
#include "ugraph/viewport.h"

namespace {

constexpr Rgb CoarseGrey{208, 208, 208};
constexpr Rgb FineGrey{240, 240, 240};

class KoordinatensystemTest : public EngineTest {
protected:
    std::vector<std::string> labelTexts() {
        std::vector<std::string> result;
        for (const RecordedText& t : canvas.texts()) result.push_back(t.text);
        std::sort(result.begin(), result.end());
        return result;
    }

    static std::vector<std::string> sorted(std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    RecordingCanvas canvas;
};

TEST_F(KoordinatensystemTest, DefaultViewLabelsAndLetters) {
    setViewport(784, 682, 6, -6);
    koordinatensystem(canvas);
    EXPECT_EQ(labelTexts(), sorted({"x", "y", "0",  "-5", "-4", "-3", "-2", "-1", "1", "2", "3",
                                    "4", "5", "-5", "-4", "-3", "-2", "-1", "1",  "2", "3", "4"}));
    const RecordedText* origin = canvas.findText("0");
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->topLeft, (PixelPoint{382, 347}));
    EXPECT_EQ(canvas.findText("y")->topLeft, (PixelPoint{392 - 10 - 7, 10}));
    EXPECT_EQ(canvas.findText("x")->topLeft, (PixelPoint{784 - 10 - 7, 341 - 25}));
    for (const RecordedText& t : canvas.texts()) EXPECT_EQ(t.color, colors::Black);
}

TEST_F(KoordinatensystemTest, DefaultViewTicksAndLabelPlaces) {
    setViewport(784, 682, 6, -6);
    koordinatensystem(canvas);
    // x label 1 sits below the axis, 10 pixels left of its tick; y label 1 ends 6 pixels
    // left of the axis.
    const int column = toPixelX(1);
    const int row = toPixelY(1);
    bool xTickSeen = false, yTickSeen = false, xLabelSeen = false, yLabelSeen = false;
    for (const RecordedLine& l : canvas.linesInColor(colors::Black)) {
        xTickSeen |= l.from == PixelPoint{column, 347} && l.to == PixelPoint{column, 335};
        yTickSeen |= l.from == PixelPoint{386, row} && l.to == PixelPoint{398, row};
    }
    for (const RecordedText& t : canvas.texts()) {
        xLabelSeen |= t.text == "1" && t.topLeft == PixelPoint{column - 10, 347};
        yLabelSeen |= t.text == "1" && t.topLeft == PixelPoint{386 - 7, row};
    }
    EXPECT_TRUE(xTickSeen);
    EXPECT_TRUE(yTickSeen);
    EXPECT_TRUE(xLabelSeen);
    EXPECT_TRUE(yLabelSeen);
    ASSERT_EQ(canvas.polygons().size(), 2u);
    EXPECT_EQ(canvas.polygons()[0].points[1], (PixelPoint{392, 10}));
    EXPECT_EQ(canvas.polygons()[1].points[1], (PixelPoint{774, 341}));
}

// The presentation's texts are twice as wide: zoomed in, neighbouring x labels would run into
// each other, so only every n-th tick keeps one; each is centred under its tick, and the
// labels stay symmetric about 0. Where they fit, every tick keeps its label.
TEST_F(KoordinatensystemTest, PresentationLabelsKeepApartAndCentred) {
    const struct {
        double zoom;
        std::size_t labels;  // 0: thinned, so fewer than the ticks
    } cases[] = {{1, 11}, {2, 11}, {0.5, 0}, {0.3, 0}, {0.1, 0}, {0.013, 0}};
    CurrentDrawingStyle = PresentationStyle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        RecordingCanvas wide;
        wide.charWidth = 2 * RecordingCanvas::CharWidth;
        setViewport(784, 682, 6 * c.zoom, -6 * c.zoom);
        koordinatensystem(wide);
        std::vector<RecordedText> labels;
        for (const RecordedText& t : wide.texts())
            if (t.topLeft.y == Viewport.originY + 6) labels.push_back(t);
        std::sort(labels.begin(), labels.end(), [](const RecordedText& a, const RecordedText& b) {
            return a.topLeft.x < b.topLeft.x;
        });
        std::set<int> ticks;
        for (const RecordedLine& l : wide.linesInColor(colors::Black)) {
            if (l.from.x == l.to.x && l.from.y == Viewport.originY + 6) ticks.insert(l.from.x);
        }
        const std::size_t everyTick = ticks.size() + 1;  // and "0"
        if (c.labels != 0) {
            EXPECT_EQ(labels.size(), c.labels);
            EXPECT_EQ(labels.size(), everyTick);
        } else {
            EXPECT_LT(labels.size(), everyTick);
        }
        EXPECT_GE(labels.size(), 3u) << "0 and a label either side";
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const RecordedText& t = labels[i];
            const int width = wide.charWidth * static_cast<int>(t.text.size());
            if (i + 1 < labels.size()) {
                EXPECT_GT(labels[i + 1].topLeft.x, t.topLeft.x + width) << t.text;
            }
            if (t.text == "0") continue;
            EXPECT_TRUE(ticks.count(t.topLeft.x + width / 2)) << t.text << " centred on its tick";
            const std::string mirrored = t.text[0] == '-' ? t.text.substr(1) : "-" + t.text;
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [&](const RecordedText& o) { return o.text == mirrored; }))
                << t.text << " and its mirror about 0";
        }
    }
}

// At every zoom the program allows, from the deepest (x over 1.2e-9) to the farthest out
// (x over 1.2e11), in the classic and the back row's picture: each label says its tick's value,
// no two labels on an axis read alike, neighbouring labels do not overlap, and each axis keeps
// labels either side of 0.
TEST_F(KoordinatensystemTest, EveryZoomLabelsSayTheirTicksApartAndOnce) {
    const double zooms[] = {1, 1.0 / 60, 1.0 / 160, 1.0 / 1000, 1.0 / 3e5, 1e-10,
                            30,  1000,      1e6,       1e10};
    for (const bool presentation : {false, true}) {
        for (const double zoom : zooms) {
            SCOPED_TRACE(testing::Message() << (presentation ? "presentation, " : "classic, ")
                                            << "zoom " << zoom);
            CurrentDrawingStyle = presentation ? PresentationStyle : DrawingStyle{};
            RecordingCanvas drawn;
            drawn.charWidth = CurrentDrawingStyle.textScale * RecordingCanvas::CharWidth;
            drawn.setFont("Verdana", 9 * CurrentDrawingStyle.textScale);
            setViewport(784, 682, 6 * zoom, -6 * zoom);
            koordinatensystem(drawn);
            const auto value = [](const std::string& label) {
                std::string text = label;
                std::replace(text.begin(), text.end(), ',', '.');
                return std::stod(text);
            };
            const auto width = [&](const RecordedText& t) {
                return drawn.charWidth * static_cast<int>(t.text.size());
            };
            std::set<int> columns, rows;  // of the tick marks
            for (const RecordedLine& l : drawn.linesInColor(colors::Black)) {
                if (l.from.x == l.to.x && l.from.y == Viewport.originY + 6) columns.insert(l.from.x);
                if (l.from.y == l.to.y && l.from.x == Viewport.originX - 6) rows.insert(l.from.y);
            }
            std::vector<RecordedText> xLabels, yLabels;
            for (const RecordedText& t : drawn.texts()) {
                if (t.topLeft.y == Viewport.originY + 6 && t.topLeft.x != toPixelX(0.0) - 10)
                    xLabels.push_back(t);
                if (t.topLeft.x + width(t) == Viewport.originX - 6) yLabels.push_back(t);
            }
            std::sort(xLabels.begin(), xLabels.end(),
                      [](const auto& a, const auto& b) { return a.topLeft.x < b.topLeft.x; });
            std::sort(yLabels.begin(), yLabels.end(),
                      [](const auto& a, const auto& b) { return a.topLeft.y < b.topLeft.y; });
            for (const auto* labels : {&xLabels, &yLabels}) {
                const bool x = labels == &xLabels;
                std::set<std::string> seen;
                int negative = 0, positive = 0;
                for (std::size_t i = 0; i < labels->size(); ++i) {
                    const RecordedText& t = (*labels)[i];
                    EXPECT_TRUE(seen.insert(t.text).second) << t.text << " twice";
                    const double v = value(t.text);
                    (v < 0 ? negative : positive) += 1;
                    // The label's value lies on its tick (within the pixel the mapping truncates
                    // to).
                    if (x) {
                        const int column = presentation ? t.topLeft.x + width(t) / 2
                                                         : t.topLeft.x + 10;
                        EXPECT_TRUE(columns.contains(column)) << t.text;
                        EXPECT_LT(std::abs(toPixelXReal(v) - column), 1.01) << t.text;
                    } else {
                        EXPECT_TRUE(rows.contains(t.topLeft.y)) << t.text;
                        EXPECT_LT(std::abs(toPixelYReal(v) - t.topLeft.y), 1.01) << t.text;
                    }
                    if (i + 1 == labels->size()) continue;
                    const RecordedText& next = (*labels)[i + 1];
                    if (x) {
                        EXPECT_GT(next.topLeft.x, t.topLeft.x + width(t))
                            << t.text << " runs into " << next.text;
                    } else {
                        // Two lines apart (to the pixel), so that they do not crowd the curves.
                        EXPECT_GE(next.topLeft.y, t.topLeft.y + 2 * lineHeight(drawn) - 1)
                            << t.text << " crowds " << next.text;
                    }
                }
                EXPECT_GE(negative, 1) << (x ? "x" : "y");
                EXPECT_GE(positive, 1) << (x ? "x" : "y");
            }
        }
    }
    resetDrawingStyle();
}

TEST_F(KoordinatensystemTest, CoarseGridAtEveryNonZeroStepAlsoNearTheArrows) {
    setViewport(784, 682, 6, -6);
    koordinatensystem(canvas);
    std::set<int> columns, rows;
    for (const RecordedLine& l : canvas.linesInColor(CoarseGrey)) {
        EXPECT_EQ(l.pen.style, PenStyle::Dotted);
        if (l.from.x == l.to.x) {
            EXPECT_EQ(l.from.y, 0);
            EXPECT_EQ(l.to.y, 682);
            columns.insert(l.from.x);
        } else {
            EXPECT_EQ(l.from.x, 0);
            EXPECT_EQ(l.to.x, 784);
            rows.insert(l.from.y);
        }
    }
    std::set<int> wantColumns, wantRows;
    for (int k : {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}) {
        wantColumns.insert(toPixelX(k));
        wantRows.insert(toPixelY(k));
    }
    wantColumns.insert(783);  // x = 6 lands just inside the right edge: a line, no label
    EXPECT_EQ(columns, wantColumns);
    EXPECT_EQ(rows, wantRows);  // includes the row of y = 5, which has no label
    EXPECT_EQ(canvas.pen().color, colors::Black);
    EXPECT_EQ(canvas.pen().style, PenStyle::Solid);
    EXPECT_EQ(canvas.pen().width, 1);
}

TEST_F(KoordinatensystemTest, GridSwitchedOffDrawsNoGrid) {
    GridOn = false;
    setViewport(784, 682, 6, -6);
    koordinatensystem(canvas);
    EXPECT_TRUE(canvas.linesInColor(CoarseGrey).empty());
    EXPECT_TRUE(canvas.linesInColor(FineGrey).empty());
}

TEST_F(KoordinatensystemTest, ZoomedInTwiceHalvesTheYStepOnly) {
    setViewport(784, 682, 6 / 1.21, -6 / 1.21);
    koordinatensystem(canvas);
    for (const char* label : {"0,5", "1", "1,5", "-0,5", "-1,5"}) {
        SCOPED_TRACE(label);
        EXPECT_NE(canvas.findText(label), nullptr);
    }
    // On the x axis the step is still 1: no x label at a half.
    int halves = 0;
    for (const RecordedText& t : canvas.texts()) halves += t.text == "0,5";
    EXPECT_EQ(halves, 1);
}

TEST_F(KoordinatensystemTest, WideSpanStepsByThree) {
    setViewport(784, 682, 22.5, -22.5);
    koordinatensystem(canvas);
    for (const char* label : {"3", "6", "9", "-3", "-18"}) {
        SCOPED_TRACE(label);
        EXPECT_NE(canvas.findText(label), nullptr);
    }
    EXPECT_EQ(canvas.findText("1"), nullptr);
}

TEST_F(KoordinatensystemTest, FineGridEveryFifthOfTheStep) {
    MillimetreGridOn = true;
    GridOn = false;
    setViewport(784, 682, 6, -6);
    koordinatensystem(canvas);
    std::set<int> columns, rows;
    for (const RecordedLine& l : canvas.linesInColor(FineGrey)) {
        EXPECT_EQ(l.pen.style, PenStyle::Solid);
        if (l.from.x == l.to.x) {
            columns.insert(l.from.x);
        } else {
            rows.insert(l.from.y);
        }
    }
    EXPECT_EQ(columns.size(), 59u);  // x = -5.8 ... 5.8 by 0.2
    EXPECT_EQ(rows.size(), 53u);     // y = -5.2 ... 5.2 by 0.2
    for (int k = -29; k <= 29; ++k) {
        SCOPED_TRACE(k);
        const double exact = toPixelXReal(k / 5.0);
        const bool near = std::any_of(columns.begin(), columns.end(),
                                      [&](int c) { return std::fabs(c - exact) <= 1.0; });
        EXPECT_TRUE(near);
    }
}

TEST_F(KoordinatensystemTest, RangeWithoutZeroHasNoAxesButGridLines) {
    setViewport(784, 682, 10, 2);
    koordinatensystem(canvas);
    EXPECT_EQ(canvas.findText("y"), nullptr);
    EXPECT_EQ(canvas.findText("x"), nullptr);
    EXPECT_TRUE(canvas.polygons().empty());
    std::set<int> columns;
    for (const RecordedLine& l : canvas.linesInColor(CoarseGrey)) {
        if (l.from.x == l.to.x) columns.insert(l.from.x);
    }
    EXPECT_EQ(columns.size(), 16u);  // x = 2.5 ... 10 by 0.5; 10 lands on column 783
}

TEST_F(KoordinatensystemTest, ViewFarFromTheOriginEndsAndLeavesThePenBlack) {
    setViewport(784, 682, 1e15 + 1000, 1e15);
    koordinatensystem(canvas);
    EXPECT_TRUE(canvas.polygons().empty());
    EXPECT_EQ(canvas.pen().color, colors::Black);
}

TEST_F(KoordinatensystemTest, EmptyViewportDrawsNothing) {
    setViewport(0, 0, 6, -6);
    koordinatensystem(canvas);
    EXPECT_TRUE(canvas.order().empty());
    EXPECT_EQ(canvas.font().color, colors::Black);
}

}  // namespace

// Each label stops at its margin: an x label while its tick lies more than 26 columns left of
// the right edge, a y label while its tick lies below row 26, the y labels while the origin
// lies more than 16 columns right of the left edge, the x labels while the origin lies less
// than 6 rows above the top. Each row sweeps a view across its margin and checks that the
// margin itself and its two neighbours were met, so that moving a margin by one fails.
TEST_F(KoordinatensystemTest, TickLabelsStopAtTheirMargins) {
    const auto labelAt = [](RecordingCanvas& drawn, const std::string& text, bool xAxis, int at) {
        for (const RecordedText& t : drawn.texts()) {
            if (t.text != text) continue;
            if (xAxis ? t.topLeft.x == at - 10 : t.topLeft.y == at) return true;
        }
        return false;
    };
    const struct {
        const char* what;
        double from, to;  // the sweep of the view's right bound
        int margin;
        bool labelBeyondMargin;  // whether the label shows on the side above the margin
        int (*quantity)();
        const char* label;
        bool xAxis;
        int (*labelPlace)();
    } cases[] = {
        {"x label near the right edge", 1.2, 1.6, 784 - 26, false, [] { return toPixelX(1); }, "1",
         true, [] { return toPixelX(1); }},
        {"y label near the top", 1.5, 1.7, 26, true, [] { return toPixelY(1); }, "1", false,
         [] { return toPixelY(1); }},
        {"y labels with the origin near the left edge", 11.6, 11.9, 16, true,
         [] { return static_cast<int>(Viewport.originX); }, "1", false, [] { return toPixelY(1); }},
        {"x labels with the origin above the top", -0.2, 0.05, -6, true,
         [] { return static_cast<int>(Viewport.originY); }, "-1", true,
         [] { return toPixelX(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen;
        for (int i = 0; i <= 2000; ++i) {
            const double right = c.from + (c.to - c.from) * i / 2000;
            setViewport(784, 682, right, right - 12);
            RecordingCanvas drawn;
            koordinatensystem(drawn);
            const int q = c.quantity();
            seen.insert(q);
            const bool expected = c.labelBeyondMargin ? q > c.margin : q < c.margin;
            ASSERT_EQ(labelAt(drawn, c.label, c.xAxis, c.labelPlace()), expected) << "at " << q;
        }
        for (int q : {c.margin - 1, c.margin, c.margin + 1}) EXPECT_TRUE(seen.count(q)) << q;
    }
}

#include "ugraph/axis.h"

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/viewport.h"

namespace {

struct TickCase {
    const char* name;
    double zoom;  // x from -6 zoom to 6 zoom on 784 by 682 pixels
    double xStep;
    double yStep;
};

using TickStepTest = EngineTest;

TEST_F(TickStepTest, StepsAtTheDefaultZoomedAndWideViews) {
    const TickCase cases[] = {
        {"default view", 1.0, 1.0, 1.0},
        {"zoomed in twice by 1.1", 1.0 / 1.1 / 1.1, 1.0, 0.5},
        {"x span 45", 45.0 / 12.0, 3.0, 2.0},  // y span 39.2: n = 2
        {"zoomed in far", 0.01, 1.0 / 100, 1.0 / 100},
        {"zoomed out far", 1000.0, 601.0, 522.0},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        setViewport(784, 682, 6 * c.zoom, -6 * c.zoom);
        EXPECT_DOUBLE_EQ(tickStep(Viewport.spanX, 80, toPixelX), c.xStep);
        EXPECT_DOUBLE_EQ(tickStep(Viewport.spanY, 75, toPixelY), c.yStep);
    }
}

TEST_F(TickStepTest, EightHundredIsNotReplaced) {
    // The series runs 1, 2, 4, 10, 20, 40, 100, 200, 400, 800: a unit of 70000 pixels needs
    // b = 800 (87.5 pixels is still too wide at 400: 175).
    setViewport(784, 682, 0.0056, -0.0056);
    EXPECT_DOUBLE_EQ(tickStep(Viewport.spanX, 80, toPixelX), 1.0 / 1600);
    setViewport(784, 682, 0.0112, -0.0112);
    EXPECT_DOUBLE_EQ(tickStep(Viewport.spanX, 80, toPixelX), 1.0 / 800);
}

struct LabelCase {
    double value;
    int decimals;
    const char* label;
};

TEST(FormatTickLabel, Table) {
    const LabelCase cases[] = {
        {0.5, 3, "0,5"},        {2.0, 3, "2"},          {-0.25, 3, "-0,25"},
        {0.125, 3, "0,125"},    {-0.0004, 3, "0"},      {-0.0, 3, "0"},
        {0.0, 3, "0"},          {10.0, 3, "10"},        {100.0, 3, "100"},
        {-2.0, 3, "-2"},        {0.1 + 0.2, 3, "0,3"},  {1234.5678, 3, "1234,568"},
        {0.0005, 3, "0,001"},   {-1e-10, 3, "0"},       {100.0, 0, "100"},
        {6000000001.0, 0, "6000000001"},                {0.0025, 4, "0,0025"},
        {-0.0075, 4, "-0,0075"}, {0.01, 4, "0,01"},     {0.1 + 0.2, 1, "0,3"},
        {3.0 / 1600, 6, "0,001875"},                    {-0.4, 0, "0"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(formatTickLabel(c.value, c.decimals), c.label);
    }
}

TEST(TickDecimals, WhatEachStepOfTheSeriesNeeds) {
    const struct {
        double step;
        int decimals;
    } cases[] = {
        {1, 0},          {601, 0},         {6000000001.0, 0}, {0.5, 1},   {0.25, 2},
        {0.1, 1},        {3.0 / 4, 2},     {0.0025, 4},       {1.0 / 800, 5},
        {1.0 / 1600, 6}, {1.0 / 3200, 7},  {3.0 / 40, 3},
        // 1/(100 * 2^27), deep in the zoom: written to ten significant digits.
        {1.0 / (100 * 134217728.0), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(tickDecimals(c.step), c.decimals);
    }
}

struct ArrowCase {
    const char* name;
    PixelPoint from, to;
    PixelPoint barb1, barb2;
};

TEST(DrawAxisArrow, BarbsOfTheAxes) {
    const ArrowCase cases[] = {
        {"x axis to the right", {10, 341}, {774, 341}, {760, 337}, {760, 345}},
        {"y axis upwards", {392, 672}, {392, 10}, {388, 24}, {396, 24}},
        {"to the left", {774, 341}, {10, 341}, {24, 345}, {24, 337}},
        {"downwards", {392, 10}, {392, 672}, {396, 658}, {388, 658}},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.setPenColor(colors::Red);
        drawAxisArrow(canvas, c.from.x, c.from.y, c.to.x, c.to.y);
        ASSERT_EQ(canvas.lines().size(), 1u);
        EXPECT_EQ(canvas.lines()[0].from, c.from);
        EXPECT_EQ(canvas.lines()[0].to, c.to);
        ASSERT_EQ(canvas.polygons().size(), 1u);
        const RecordedPolygon& head = canvas.polygons()[0];
        ASSERT_EQ(head.points.size(), 3u);
        EXPECT_EQ(head.points[0], c.barb1);
        EXPECT_EQ(head.points[1], c.to);
        EXPECT_EQ(head.points[2], c.barb2);
        EXPECT_EQ(head.brush.color, colors::Red);
        EXPECT_EQ(head.brush.style, BrushStyle::Solid);
        EXPECT_EQ(canvas.brush().style, BrushStyle::Clear);
    }
}

TEST(DrawAxisArrow, EqualPointsDrawNoHead) {
    RecordingCanvas canvas;
    drawAxisArrow(canvas, 5, 5, 5, 5);
    ASSERT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.lines()[0].from, canvas.lines()[0].to);
    EXPECT_TRUE(canvas.polygons().empty());
}

}  // namespace

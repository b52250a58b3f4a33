// Random plot jobs (the teaching views' commands among them), formulas, viewports and grid
// switches through the coordinate system and the dispatcher onto a canvas that only checks: nothing may crash, hang, read out of bounds
// or reach undefined behaviour, and every drawn run starts where the pen stood.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "ugraph/canvas.h"
#include "ugraph/engine_state.h"
#include "ugraph/grid_image.h"
#include "ugraph/grid_switches.h"
#include "ugraph/plot_job.h"
#include "ugraph/point_pair.h"
#include "ugraph/tf_graph.h"
#include "ugraph/transition_curve.h"
#include "ugraph/viewport.h"

namespace {

class CheckingCanvas final : public Canvas {
protected:
    void drawPolyline(std::span<const PixelPoint> points) override {
        if (points.size() < 2) std::abort();
        for (PixelPoint p : points) checksum_ += static_cast<unsigned>(p.x ^ p.y);
    }
    void drawPixel(PixelPoint at, Rgb color) override { checksum_ += at.x + color.blue; }
    void drawEllipse(int left, int top, int right, int bottom) override {
        if (left >= right || top >= bottom) std::abort();
        checksum_ += static_cast<unsigned>(left ^ bottom);
    }
    void drawPolygon(std::span<const PixelPoint> points) override {
        if (points.empty()) std::abort();
        checksum_ += points.size();
    }
    void drawText(PixelPoint topLeft, std::string_view text) override {
        checksum_ += static_cast<unsigned>(topLeft.y) + text.size();
    }
    void drawImageBlock(PixelPoint topLeft, const CanvasImage& image) override {
        checksum_ += topLeft.x + image.width + image.pixels[0];
    }
    int measureText(std::string_view text) override { return 7 * static_cast<int>(text.size()); }

private:
    unsigned checksum_ = 0;
};

// Formulas from the pieces users type, so that the fuzzer reaches valid formulas quickly.
std::string formula(FuzzedDataProvider& data) {
    static const char* const pieces[] = {
        "K", "W", "X", "P", "SIN(", "COS(", "SQRT(", "LN(", "INT(", "1/",    "EXP(", ")", "+",
        "-", "*", "^", "2", "0.5",  "PI",   "[",     "]",   "|",    "1E300", "F1(",  " "};
    std::string text;
    const int count = data.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < count; ++i) {
        if (data.ConsumeBool()) {
            text += pieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(pieces) - 1)];
        } else {
            text += data.ConsumeRandomLengthString(6);
        }
    }
    return text;
}

double real(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: return data.ConsumeFloatingPointInRange(-10.0, 10.0);
        case 1: return data.ConsumeIntegralInRange(-4, 4) * 0.5;
        case 2: return data.ConsumeFloatingPoint<double>();
        default: return data.ConsumeFloatingPointInRange(-1e6, 1e6);
    }
}

// The items a point pair's command and the tangents' command share (as addPointPairItems
// writes them), the kind also one beyond either end.
void addPairItems(FuzzedDataProvider& data, const InversionCircle& circle) {
    PlotJob.addInt(data.ConsumeIntegralInRange(-1, 3));
    for (int i = 0; i < 3; ++i) PlotJob.addReal(real(data));
    PlotJob.addReal(circle.centreX);
    PlotJob.addReal(circle.centreY);
    PlotJob.addReal(circle.radius);
}

// Keeps the walks short enough for quick runs, as the window's sampling budget keeps them
// short enough for the animation tick: at most 3000 samples, fewer where the formulas cost
// much (slots calling each other, long series). The unit tests cover the budget itself;
// here the point is what each sample does.
double MaxSamples = 3000;

void boundSamplesByFormulaWork() {
    const std::uint64_t before = EvalWork;
    for (int slot : {6, 7, 8}) evaluate(FormulaSlots[static_cast<std::size_t>(slot)], 1);
    const auto work = static_cast<double>(EvalWork - before);
    MaxSamples = std::clamp(std::floor(300000 / (work + 40)), 2.0, 3000.0);
}

// Where the end of an image's range stands in the job being written. Cut short right before
// it, the job keeps the image's start and the curve's step, and the dispatcher reads the
// missing end as 0: a walk from a start of a million towards 0 would take all the steps the
// engine allows a pass (100000), whatever boundedEnd chose.
std::vector<std::size_t> ImageRangeEnds;

double boundedEnd(double start, double end, double step) {
    const double maxSamples = MaxSamples;
    if (std::isfinite(start) && std::isfinite(step) && step > 0 && std::isfinite(end) &&
        (end - start) / step > maxSamples) {
        return start + maxSamples * step;
    }
    return end;
}

void addCurveCommand(FuzzedDataProvider& data, const char* command) {
    PlotJob.addText(command);
    PlotJob.addText(" ");
    const double start = real(data), step = real(data);
    PlotJob.addReal(start);
    PlotJob.addReal(boundedEnd(start, real(data), step));
    PlotJob.addReal(step);
    PlotJob.addInt(data.ConsumeIntegral<std::int32_t>());
    PlotJob.addInt(data.ConsumeIntegral<std::int32_t>());
    const double inverseStart = real(data);
    PlotJob.addReal(inverseStart);
    ImageRangeEnds.push_back(PlotJob.items().size());
    PlotJob.addReal(boundedEnd(inverseStart, real(data), step));
    for (int i = 0; i < 3; ++i) PlotJob.addReal(real(data));
}

// The teaching views' commands: the image of the grid, the point pair in either layer and of
// any kind (also kinds and layers no window writes), the tangents of the angles (any kind), the
// transition curve at any s.
void addTeachingCommand(FuzzedDataProvider& data) {
    InversionCircle circle{real(data), real(data), real(data)};
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: addGridImageCommand(circle); break;
        case 1:
            PlotJob.addText("#A");
            PlotJob.addText(" ");
            PlotJob.addInt(data.ConsumeIntegralInRange(-1, 2));  // the layer
            addPairItems(data, circle);
            break;
        case 2:
            PlotJob.addText("#W");
            PlotJob.addText(" ");
            addPairItems(data, circle);
            break;
        default: {
            TransitionItems items;
            items.polar = data.ConsumeBool();
            items.s = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1.0) : real(data);
            items.start = real(data);
            items.step = real(data);
            items.end = boundedEnd(items.start, real(data), items.step);
            items.circle = circle;
            addTransitionCommand(items);
            break;
        }
    }
}

void writeJob(FuzzedDataProvider& data) {
    PlotJob.clear();
    ImageRangeEnds.clear();
    const int commands = data.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < commands; ++i) {
        switch (data.ConsumeIntegralInRange(0, 5)) {
            case 0:
                PlotJob.addText("#F");
                PlotJob.addText(formula(data));
                break;
            case 1: addCurveCommand(data, "#i"); break;
            case 2: addCurveCommand(data, "#p"); break;
            case 3: PlotJob.addText(data.ConsumeRandomLengthString(4)); break;
            case 4: addTeachingCommand(data); break;
            default: PlotJob.addReal(real(data)); break;
        }
    }
    // Cut short anywhere.
    if (data.ConsumeBool() && !PlotJob.items().empty()) {
        const std::vector<std::string> items = PlotJob.items();
        std::size_t keep = data.ConsumeIntegralInRange<std::size_t>(0, items.size());
        // An image's start is never left without its bounded end.
        if (std::find(ImageRangeEnds.begin(), ImageRangeEnds.end(), keep) != ImageRangeEnds.end())
            ++keep;
        PlotJob.clear();
        for (std::size_t i = 0; i < keep; ++i) PlotJob.addText(items[i]);
    }
}

void setRandomViewport(FuzzedDataProvider& data) {
    int width = data.ConsumeIntegralInRange(-2, 2000);
    int height = data.ConsumeIntegralInRange(-2, 2000);
    if (data.ConsumeIntegralInRange(0, 20) == 0) width = data.ConsumeIntegral<std::int32_t>();
    const double zoom = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(1e-3, 1e3)
                                           : data.ConsumeFloatingPoint<double>();
    const double right = data.ConsumeBool() ? 6 * zoom : real(data);
    const double left = data.ConsumeBool() ? -6 * zoom : real(data);
    setViewport(width, height, right, left);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    resetInterpreterState();
    resetPlotEngineState();
    const TFGraph graph;
    GridOn = data.ConsumeBool();
    MillimetreGridOn = data.ConsumeBool();
    FormulaVars.P = real(data);
    FormulaSlots[1] = formula(data);
    FormulaSlots[6] = formula(data);
    FormulaSlots[7] = formula(data);
    FormulaSlots[8] = formula(data);
    const std::string slots[] = {FormulaSlots[6], FormulaSlots[7], FormulaSlots[8]};
    boundSamplesByFormulaWork();
    setRandomViewport(data);
    writeJob(data);

    CheckingCanvas canvas;
    canvas.setTransparentText(true);
    graph.koordinatensystem(canvas);
    graph.zeichnen(canvas);
    // The renderers give the formula slots back exactly as they found them.
    if (FormulaSlots[6] != slots[0] || FormulaSlots[7] != slots[1] || FormulaSlots[8] != slots[2]) {
        std::abort();
    }
    return 0;
}

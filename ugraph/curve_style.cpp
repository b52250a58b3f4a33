#include "ugraph/curve_style.h"

#include <cmath>

#include "ugraph/drawing_style.h"

std::array<PixelPoint, LegendSlotCount> LegendSlots{};

void setCurvePen(CurveContext& context) {
    static constexpr std::array<Rgb, 4> curveColors = {colors::Black, colors::Blue, colors::Red,
                                                       colors::Fuchsia};
    if (context.curveNumber < 1 || context.curveNumber > 4) return;
    const Rgb color = curveColors[static_cast<std::size_t>(context.curveNumber - 1)];
    context.canvas.setPenColor(color);
    context.canvas.setFontColor(color);
    // The classic picture keeps whatever width and style the canvas has.
    if (isClassicStyle()) return;
    context.canvas.setPenWidth(CurrentDrawingStyle.curveWidth);
    const bool dashed = CurrentDrawingStyle.dashedImage && context.curveNumber == 3;
    context.canvas.setPenStyle(dashed ? PenStyle::Dashed : PenStyle::Solid);
}

bool isFiniteValue(double value) { return std::fabs(value) < 2147483647.0; }

void fillLegendSlots() {
    for (int k = 0; k < LegendSlotCount; ++k) {
        LegendSlots[static_cast<std::size_t>(k)] = {10, 20 * k - 30};
    }
}

void resetLegendSlots() { LegendSlots = {}; }

void writeLegend(Canvas& canvas, std::int32_t slot, const std::string& text) {
    if (slot < 0 || slot >= LegendSlotCount) return;
    const PixelPoint at = LegendSlots[static_cast<std::size_t>(slot)];
    // Larger lines move apart by the same factor, so that they do not overlap.
    const int scale = CurrentDrawingStyle.textScale;
    canvas.textOut(at.x * scale, at.y * scale, text);
}

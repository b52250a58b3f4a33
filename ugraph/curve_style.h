#pragma once
// What every curve renderer shares: the context the dispatcher hands over, the pen colour by
// curve number, the value test that guards every conversion of a computed pixel position,
// and the table of legend positions.

#include <array>
#include <cstdint>
#include <string>

#include "ugraph/canvas.h"

struct CurveContext {
    Canvas& canvas;
    std::int32_t curveNumber = 0;  // 0 at the start of each dispatch, raised before each curve
    double start = 0;
    double end = 0;  // inclusive
    double step = 0;
};

// Pen and font colour of curves 1 to 4: black, blue, red, fuchsia; other numbers keep the
// canvas's colours. The pen width is left alone, unless a style other than the classic one
// (drawing_style.h) asks for wider curves or a dashed image.
void setCurvePen(CurveContext& context);

// Usable for drawing: magnitude below 2147483647 and not NaN.
bool isFiniteValue(double value);

// Top-left corners of the legend lines; slot k at (10, 20k - 30).
inline constexpr int LegendSlotCount = 30;
extern std::array<PixelPoint, LegendSlotCount> LegendSlots;

// Fills the table; the plot engine object does this when it is created.
void fillLegendSlots();
// Back to the start-up table, all zeros, as before the engine object exists.
void resetLegendSlots();

// Writes a legend line at the given slot; slots beyond the table write nothing.
void writeLegend(Canvas& canvas, std::int32_t slot, const std::string& text);

#pragma once
// The pieces of the axes: tick spacing, tick labels and the arrow with its filled head.

#include <cstdint>
#include <string>

#include "ugraph/canvas.h"

using AxisMapping = std::int32_t (*)(double);

// The step between labelled ticks: n = integer part of span / 20, plus 1, divided by the
// first b of 1, 2, 4, 10, 20, 40, 100, 200, 400, 800, ... for which n / b lies at most
// limit pixels from 0 under the axis's mapping.
double tickStep(double span, int limit, AxisMapping toPixel);

// The decimals that write every multiple of the step: 1/4 needs two, 1/800 five. A step that
// no number of decimals writes exactly (1/100 of a power of two deep in a zoom) gets those
// that give it ten significant digits, so that neighbouring labels still differ.
int tickDecimals(double step);

// The value with the given decimals, trailing zeros and a bare point removed, never "-0",
// the language's decimal separator.
std::string formatTickLabel(double value, int decimals);

// A line from (x1, y1) to (x2, y2) with a filled head 14 pixels long at (x2, y2), in the
// pen's colour; afterwards the brush is clear.
void drawAxisArrow(Canvas& canvas, int x1, int y1, int x2, int y2);

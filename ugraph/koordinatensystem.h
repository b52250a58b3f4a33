#pragma once
// The background of every picture: optional fine grid, the axes with arrow heads and their
// letters, the origin label and the labelled ticks with the optional coarse grid.
// Reads Viewport, GridOn and MillimetreGridOn; draws nothing through a viewport that is not
// drawable. On return the pen is black, solid, width 1, and the font colour black.

#include <optional>

#include "ugraph/canvas.h"

void koordinatensystem(Canvas& canvas);

// Pixel columns from left up to right (not included).
struct ColumnSpan {
    int left = 0;
    int right = 0;
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

// The columns the y axis's labels and tick marks took in the last drawing of the axes; none
// when no y label was drawn. Written by koordinatensystem, read by a front end that lays a
// line of its own over the picture and keeps it clear of them; reset to none.
extern std::optional<ColumnSpan> DrawnYLabelColumns;
void resetDrawnYLabelColumns();

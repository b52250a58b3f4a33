#pragma once
// How tall a line of text stands, for spacing texts apart where the canvas measures only widths.

#include "ugraph/canvas.h"

// About the height of a line in the canvas's font: a point is 4/3 pixels and a line a fifth
// more than the font's size, 14 pixels for 9 points.
inline int lineHeight(const Canvas& canvas) { return (canvas.font().pointSize * 8 + 2) / 5; }

#pragma once
// The photocopy style of printed pictures: everything black, the curves told apart by their
// line style instead of their colour (a copier turns blue, red and green into the same grey).
// The curve stays solid, its image is dashed, the circle dotted, the grid light grey.

#include <QColor>
#include <QPen>

#include "ugraph/canvas.h"

// The pen a line drawn with the engine's pen gets in black and white.
QPen blackAndWhitePen(const CanvasPen& pen);
// The colour of a fill, a single pixel or a text in black and white.
QColor blackAndWhiteColor(Rgb color);

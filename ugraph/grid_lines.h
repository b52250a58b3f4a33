#pragma once
// Where the coarse grid's lines stand: through every labelled tick inside the drawing, walked
// outwards from one step either side of 0 by repeated addition (the rounding of the additions
// decides the pixel a line lands on). The ticks and the image of the grid both walk here, so
// the image is always that of the lines on the screen.

#include "ugraph/axis.h"
#include "ugraph/axis_walk.h"
#include "ugraph/viewport.h"

// The world distance between neighbouring vertical grid lines.
inline double gridColumnStep() { return tickStep(Viewport.spanX, 80, toPixelX); }

// The world distance between neighbouring horizontal grid lines.
inline double gridRowStep() { return tickStep(Viewport.spanY, 75, toPixelY); }

// Calls visit(x) for the world x of every vertical grid line, left of 0 first.
template <typename Visit>
void forEachGridColumn(Visit visit) {
    const int width = Viewport.pixelWidth;
    const double sx = gridColumnStep();
    double x = -sx;
    skipAlongAxis(x, -sx, [&](double v) { return toPixelX(v) > width; });
    walkAxis(
        x, -sx, [](double v) { return toPixelX(v) > 0; }, visit);
    x = sx;
    skipAlongAxis(x, sx, [](double v) { return toPixelX(v) < 0; });
    walkAxis(
        x, sx, [&](double v) { return toPixelX(v) < width; }, visit);
}

// Calls visit(y) for the world y of every horizontal grid line, above 0 first.
template <typename Visit>
void forEachGridRow(Visit visit) {
    const int height = Viewport.pixelHeight;
    const double sy = gridRowStep();
    double y = sy;
    skipAlongAxis(y, sy, [&](double v) { return toPixelY(v) > height; });
    walkAxis(
        y, sy, [](double v) { return toPixelY(v) > 0; }, visit);
    y = -sy;
    skipAlongAxis(y, -sy, [](double v) { return toPixelY(v) < 0; });
    walkAxis(
        y, -sy, [&](double v) { return toPixelY(v) < height; }, visit);
}

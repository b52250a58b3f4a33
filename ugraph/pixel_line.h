#pragma once
// Straight lines in pixel coordinates, kept in long double until they are cut to the drawing,
// so that a line given by a point and a direction far outside the 32-bit range still lands on
// the right pixels where it crosses the picture.

#include "ugraph/canvas.h"

struct PixelVector {
    long double x = 0, y = 0;
};

// Narrows lower..upper to the part of the line at + u * direction that lies in the drawing
// (0 to pixelWidth, 0 to pixelHeight); false when no part does.
bool clipToDrawing(PixelVector at, PixelVector direction, long double& lower, long double& upper);

// Draws that part with the current pen, from the lower end to the upper one.
void drawClippedLine(Canvas& canvas, PixelVector at, PixelVector direction, long double lower,
                     long double upper);

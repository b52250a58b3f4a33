#include "ugraph/pixel_line.h"

#include "ugraph/viewport.h"

bool clipToDrawing(PixelVector at, PixelVector direction, long double& lower, long double& upper) {
    const long double width = Viewport.pixelWidth, height = Viewport.pixelHeight;
    // Each edge asks p * u <= q.
    const auto clip = [&](long double p, long double q) {
        if (p == 0) return q >= 0;
        const long double u = q / p;
        if (p < 0) {
            if (u > lower) lower = u;
        } else if (u < upper) {
            upper = u;
        }
        return true;
    };
    return clip(-direction.x, at.x) && clip(direction.x, width - at.x) &&
           clip(-direction.y, at.y) && clip(direction.y, height - at.y) && lower <= upper;
}

void drawClippedLine(Canvas& canvas, PixelVector at, PixelVector direction, long double lower,
                     long double upper) {
    if (!clipToDrawing(at, direction, lower, upper)) return;
    canvas.moveTo(roundToInt(at.x + lower * direction.x), roundToInt(at.y + lower * direction.y));
    canvas.lineTo(roundToInt(at.x + upper * direction.x), roundToInt(at.y + upper * direction.y));
}

#include "ugraph/fine_grid.h"

#include "ugraph/axis.h"
#include "ugraph/axis_walk.h"
#include "ugraph/viewport.h"

namespace {

constexpr Rgb FineGridColor{240, 240, 240};

}  // namespace

void drawFineGrid(Canvas& canvas) {
    const int width = Viewport.pixelWidth;
    const int height = Viewport.pixelHeight;
    canvas.setPenColor(FineGridColor);

    const auto horizontal = [&](double y) {
        const int row = toPixelY(y);
        canvas.moveTo(0, row);
        canvas.lineTo(width, row);
    };
    const double sy = tickStep(Viewport.spanY, 75, toPixelY);
    double y = -sy;
    skipAlongAxis(y, sy, [&](double v) { return toPixelY(v) > height; });
    walkAxis(
        y, sy / 5, [&](double v) { return toPixelY(v) > 0; }, horizontal);
    y = -sy;
    skipAlongAxis(y, -sy, [&](double v) { return toPixelY(v) < 0; });
    walkAxis(
        y, -sy / 5, [&](double v) { return toPixelY(v) < height; }, horizontal);

    const auto vertical = [&](double x) {
        const int column = toPixelX(x);
        canvas.moveTo(column, 0);
        canvas.lineTo(column, height);
    };
    const double sx = tickStep(Viewport.spanX, 80, toPixelX);
    double x = sx;
    skipAlongAxis(x, -sx / 5, [&](double v) { return toPixelX(v) > width; });
    walkAxis(
        x, -sx / 5, [&](double v) { return toPixelX(v) > 0; }, vertical);
    x = sx;
    skipAlongAxis(x, sx / 5, [&](double v) { return toPixelX(v) < 0; });
    walkAxis(
        x, sx / 5, [&](double v) { return toPixelX(v) < width; }, vertical);

    canvas.setPenColor(colors::Black);
}

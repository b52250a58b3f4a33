#include "ugraph/koordinatensystem.h"

#include <cstdint>
#include <limits>
#include <string>

#include "ugraph/axis.h"
#include "ugraph/fine_grid.h"
#include "ugraph/grid_lines.h"
#include "ugraph/grid_switches.h"
#include "ugraph/viewport.h"

namespace {

constexpr Rgb CoarseGridColor{208, 208, 208};

// Pixel arithmetic near the origin is done in 64 bits; an origin far outside the drawing
// must not overflow the tests that keep labels inside it.
int toCoordinate(long long value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void gridLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.setPenColor(CoarseGridColor);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
    canvas.setPenColor(colors::Black);
    canvas.setPenStyle(PenStyle::Solid);
}

void drawXTick(Canvas& canvas, double x) {
    const long long width = Viewport.pixelWidth;
    const long long height = Viewport.pixelHeight;
    const long long originY = Viewport.originY;
    const int column = toPixelX(x);
    if (GridOn) gridLine(canvas, column, 0, column, static_cast<int>(height));
    if (originY > -6 && originY + 6 < height && column < width - 26) {
        canvas.moveTo(column, toCoordinate(originY + 6));
        canvas.lineTo(column, toCoordinate(originY - 6));
        canvas.textOut(toCoordinate(column - 10LL), toCoordinate(originY + 6), formatTickLabel(x));
    }
}

void drawYTick(Canvas& canvas, double y) {
    const long long width = Viewport.pixelWidth;
    const long long originX = Viewport.originX;
    const int row = toPixelY(y);
    if (GridOn) gridLine(canvas, 0, row, static_cast<int>(width), row);
    if (originX > 16 && originX - 16 < width && row > 26) {
        canvas.moveTo(toCoordinate(originX - 6), row);
        canvas.lineTo(toCoordinate(originX + 6), row);
        const std::string label = formatTickLabel(y);
        canvas.textOut(toCoordinate(originX - 6 - canvas.textWidth(label)), row, label);
    }
}

void drawAxes(Canvas& canvas) {
    const long long width = Viewport.pixelWidth;
    const long long height = Viewport.pixelHeight;
    const int originX = Viewport.originX;
    const int originY = Viewport.originY;
    if (Viewport.xmin * Viewport.xmax <= 0) {
        drawAxisArrow(canvas, originX, toCoordinate(height - 10), originX, 10);
        canvas.setPenWidth(1);
        canvas.setBrushStyle(BrushStyle::Clear);
        canvas.textOut(toCoordinate(originX - 10LL - canvas.textWidth("y")), 10, "y");
    }
    if (Viewport.ymin * Viewport.ymax <= 0) {
        canvas.setPenWidth(1);
        drawAxisArrow(canvas, 10, originY, toCoordinate(width - 10), originY);
        canvas.setPenWidth(1);
        canvas.setBrushStyle(BrushStyle::Clear);
        canvas.textOut(toCoordinate(width - 10 - canvas.textWidth("x")),
                       toCoordinate(originY - 25LL), "x");
    }
}

void drawOriginLabel(Canvas& canvas) {
    const long long originY = Viewport.originY;
    const long long column = toPixelX(0.0);
    if (originY > -6 && originY + 6 < Viewport.pixelHeight && column > 10 &&
        column - 10 < Viewport.pixelWidth) {
        canvas.textOut(toCoordinate(column - 10), toCoordinate(originY + 6), "0");
    }
}

}  // namespace

void koordinatensystem(Canvas& canvas) {
    canvas.setFontColor(colors::Black);
    if (viewportIsDrawable()) {
        if (MillimetreGridOn) drawFineGrid(canvas);
        canvas.setPenWidth(1);
        canvas.setPenColor(colors::Black);
        drawAxes(canvas);
        canvas.setPenWidth(1);
        drawOriginLabel(canvas);
        // Ticks walk outwards from one step either side of 0, so 0 itself never gets one.
        forEachGridColumn([&](double x) { drawXTick(canvas, x); });
        forEachGridRow([&](double y) { drawYTick(canvas, y); });
    }
    canvas.setPenColor(colors::Black);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setFontColor(colors::Black);
    canvas.flush();
}

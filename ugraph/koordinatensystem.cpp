#include "ugraph/koordinatensystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ugraph/axis.h"
#include "ugraph/drawing_style.h"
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

// Which x ticks carry a label: every one in the classic picture. The larger texts of the
// presentation style would run into each other where the ticks stand close (a zoomed view
// with labels like "-1,75"): there only every n-th tick from 0 outwards keeps its label, the
// smallest n that leaves a gap between the widest labels, and each label is centred under its
// tick.
struct XLabels {
    double step = 0;  // between neighbouring ticks, world units
    int every = 1;
    bool centred = false;
    bool labels(double x) const {
        return every == 1 || std::fmod(std::round(x / step), every) == 0;
    }
};

XLabels xLabels(Canvas& canvas) {
    XLabels result;
    const int scale = CurrentDrawingStyle.textScale;
    if (scale == 1) return result;
    result.centred = true;
    result.step = gridColumnStep();
    int widest = 0;
    forEachGridColumn(
        [&](double x) { widest = std::max(widest, canvas.textWidth(formatTickLabel(x))); });
    const double spacing = std::abs(toPixelXReal(result.step) - toPixelXReal(0));
    const double room = widest + 6.0 * scale;
    // Ticks closer than a pixel are a degenerate view: one label in a thousand is plenty.
    if (spacing < room)
        result.every = spacing >= 1 ? static_cast<int>(std::ceil(room / spacing)) : 1000;
    return result;
}

void drawXTick(Canvas& canvas, double x, const XLabels& labels) {
    const long long width = Viewport.pixelWidth;
    const long long height = Viewport.pixelHeight;
    const long long originY = Viewport.originY;
    const int column = toPixelX(x);
    if (GridOn) gridLine(canvas, column, 0, column, static_cast<int>(height));
    if (originY > -6 && originY + 6 < height && column < width - 26) {
        canvas.moveTo(column, toCoordinate(originY + 6));
        canvas.lineTo(column, toCoordinate(originY - 6));
        if (!labels.labels(x)) return;
        const std::string label = formatTickLabel(x);
        const long long left =
            labels.centred ? column - canvas.textWidth(label) / 2 : column - 10LL;
        canvas.textOut(toCoordinate(left), toCoordinate(originY + 6), label);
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
        const XLabels labels = xLabels(canvas);
        forEachGridColumn([&](double x) { drawXTick(canvas, x, labels); });
        forEachGridRow([&](double y) { drawYTick(canvas, y); });
    }
    canvas.setPenColor(colors::Black);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setFontColor(colors::Black);
    canvas.flush();
}

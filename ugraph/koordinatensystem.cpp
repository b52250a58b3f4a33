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
#include "ugraph/text_line.h"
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

enum class Axis { X, Y };

// Which ticks of an axis carry a label, and with how many decimals. Where the ticks stand
// closer than their labels need (deep in a zoom the labels grow long, far out the numbers do,
// and the presentation's texts are twice as large), only every n-th tick from 0 outwards keeps
// its label, the smallest n that leaves room between neighbouring labels. Each label is written
// with the decimals that n steps need, so no two on an axis read alike.
struct AxisLabels {
    double step = 0;  // between neighbouring ticks, world units
    double every = 1;
    int decimals = 0;
    bool centred = false;  // under the x tick; else where the classic picture puts it
    bool labels(double value) const {
        return every == 1 || std::fmod(std::round(value / step), every) == 0;
    }
    std::string text(double value) const { return formatTickLabel(value, decimals); }
};

AxisLabels axisLabels(Canvas& canvas, Axis axis) {
    AxisLabels result;
    const int scale = CurrentDrawingStyle.textScale;
    result.centred = axis == Axis::X && scale != 1;
    result.step = axis == Axis::X ? gridColumnStep() : gridRowStep();
    const double spacing = axis == Axis::X
                               ? std::abs(toPixelXReal(result.step) - toPixelXReal(0))
                               : std::abs(toPixelYReal(result.step) - toPixelYReal(0));
    // The pixels from one label to the next that the labels need with the current n.
    const auto room = [&] {
        result.decimals = tickDecimals(result.step * result.every);
        if (axis == Axis::Y) {
            // One above the other beside the curves: a label's height and as much space
            // again, so that they do not crowd the curves.
            return 2.0 * lineHeight(canvas);
        }
        // Side by side: the widest label and a gap.
        int widest = 0;
        forEachGridColumn([&](double x) {
            if (result.labels(x)) widest = std::max(widest, canvas.textWidth(result.text(x)));
        });
        return widest + 6.0 * scale;
    };
    // Room for the labels of every tick is room for those of every n-th: a multiple of the step
    // needs no more decimals than the step. So the n sought is at most this one.
    const double enough = std::ceil(room() / spacing);
    if (!(enough > 1)) return result;
    // Ticks closer than a pixel are a degenerate view, not worth a search.
    constexpr double LongestSearch = 100;
    if (enough < LongestSearch) {
        for (result.every = 2; result.every < enough; ++result.every) {
            if (spacing * result.every >= room()) return result;
        }
    }
    result.every = enough;
    result.decimals = tickDecimals(result.step * result.every);
    return result;
}

void drawXTick(Canvas& canvas, double x, const AxisLabels& labels) {
    const long long width = Viewport.pixelWidth;
    const long long height = Viewport.pixelHeight;
    const long long originY = Viewport.originY;
    const int column = toPixelX(x);
    if (GridOn) gridLine(canvas, column, 0, column, static_cast<int>(height));
    if (originY > -6 && originY + 6 < height && column < width - 26) {
        canvas.moveTo(column, toCoordinate(originY + 6));
        canvas.lineTo(column, toCoordinate(originY - 6));
        if (!labels.labels(x)) return;
        const std::string label = labels.text(x);
        const long long left =
            labels.centred ? column - canvas.textWidth(label) / 2 : column - 10LL;
        canvas.textOut(toCoordinate(left), toCoordinate(originY + 6), label);
    }
}

void drawYTick(Canvas& canvas, double y, const AxisLabels& labels) {
    const long long width = Viewport.pixelWidth;
    const long long originX = Viewport.originX;
    const int row = toPixelY(y);
    if (GridOn) gridLine(canvas, 0, row, static_cast<int>(width), row);
    if (originX > 16 && originX - 16 < width && row > 26) {
        canvas.moveTo(toCoordinate(originX - 6), row);
        canvas.lineTo(toCoordinate(originX + 6), row);
        if (!labels.labels(y)) return;
        const std::string label = labels.text(y);
        const int left = toCoordinate(originX - 6 - canvas.textWidth(label));
        canvas.textOut(left, row, label);
        const int right = toCoordinate(originX + 7);
        DrawnYLabelColumns = ColumnSpan{
            DrawnYLabelColumns ? std::min(DrawnYLabelColumns->left, left) : left, right};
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

std::optional<ColumnSpan> DrawnYLabelColumns;

void resetDrawnYLabelColumns() { DrawnYLabelColumns.reset(); }

void koordinatensystem(Canvas& canvas) {
    DrawnYLabelColumns.reset();
    canvas.setFontColor(colors::Black);
    if (viewportIsDrawable()) {
        if (MillimetreGridOn) drawFineGrid(canvas);
        canvas.setPenWidth(1);
        canvas.setPenColor(colors::Black);
        drawAxes(canvas);
        canvas.setPenWidth(1);
        drawOriginLabel(canvas);
        // Ticks walk outwards from one step either side of 0, so 0 itself never gets one.
        const AxisLabels xLabels = axisLabels(canvas, Axis::X);
        forEachGridColumn([&](double x) { drawXTick(canvas, x, xLabels); });
        const AxisLabels yLabels = axisLabels(canvas, Axis::Y);
        forEachGridRow([&](double y) { drawYTick(canvas, y, yLabels); });
    }
    canvas.setPenColor(colors::Black);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setFontColor(colors::Black);
    canvas.flush();
}

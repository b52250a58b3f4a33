#include "ugraph/grid_image.h"

#include <cmath>

#include "ugraph/grid_lines.h"
#include "ugraph/pixel_line.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

namespace {

// Beyond this many pixels across, Qt's ellipses and the row-by-row fallback would do work for
// nothing: such a circle is straight to well under a pixel over any picture the engine draws.
constexpr long double LargestDrawnRadius = 1e9L;

// The circle through M (pixel m) whose centre lies at m + radius * normal, normal of length 1.
void drawCircleThroughCentre(Canvas& canvas, PixelVector m, PixelVector normal,
                             long double radius) {
    if (!std::isfinite(radius) || radius < 0.5L) return;
    const long double width = Viewport.pixelWidth, height = Viewport.pixelHeight;
    // q: the picture's middle seen from M. Its distance from the circle, |q - radius normal|
    // minus radius, is written so that it does not cancel for huge radii.
    const PixelVector q{width / 2 - m.x, height / 2 - m.y};
    const long double qq = q.x * q.x + q.y * q.y, qn = q.x * normal.x + q.y * normal.y;
    const PixelVector fromCentre{q.x - radius * normal.x, q.y - radius * normal.y};
    const long double distance = std::hypot(fromCentre.x, fromCentre.y);
    const long double gap = (qq - 2 * radius * qn) / (distance + radius);
    const long double halfDiagonal = std::hypot(width, height) / 2;
    if (!(std::fabs(gap) <= halfDiagonal + 2)) return;

    const PixelVector centre{m.x + radius * normal.x, m.y + radius * normal.y};
    const long double left = centre.x - radius, right = centre.x + radius;
    const long double top = centre.y - radius, bottom = centre.y + radius;
    constexpr long double limit = 2147483000.0L;
    if (radius <= LargestDrawnRadius && std::fabs(left) < limit && std::fabs(right) < limit &&
        std::fabs(top) < limit && std::fabs(bottom) < limit) {
        canvas.ellipse(roundToInt(left), roundToInt(top), roundToInt(right) + 1,
                       roundToInt(bottom) + 1);
        return;
    }
    // The tangent at the circle's point nearest the middle of the picture.
    const long double scale = radius / distance;
    const PixelVector nearest{m.x + scale * (q.x + gap * normal.x),
                              m.y + scale * (q.y + gap * normal.y)};
    const PixelVector along{-fromCentre.y / distance, fromCentre.x / distance};
    const long double reach = 2 * halfDiagonal + 4;
    drawClippedLine(canvas, nearest, along, -reach, reach);
}

// The image of the grid line at world position `line` on one axis, M at `centre` on it; the
// line is vertical (across x) or horizontal (across y).
void drawLineImage(Canvas& canvas, long double line, bool vertical, const InversionCircle& circle) {
    const long double scale = vertical ? Viewport.scaleX : Viewport.scaleY;
    const PixelVector m{toPixelXReal(circle.centreX), toPixelYReal(circle.centreY)};
    const long double offset = line - (vertical ? circle.centreX : circle.centreY);
    if (offset == 0) {
        // Through M: the line is its own image.
        const PixelVector along = vertical ? PixelVector{0, 1} : PixelVector{1, 0};
        const PixelVector at = vertical ? PixelVector{m.x, 0} : PixelVector{0, m.y};
        const long double reach = Viewport.pixelWidth + Viewport.pixelHeight + 4.0L;
        drawClippedLine(canvas, at, along, -reach, reach);
        return;
    }
    const long double centreOffset = gridImageCentreOffset(offset, circle.radius) * scale;
    // Pixel rows grow downwards, world y upwards.
    const long double sign = centreOffset < 0 ? -1 : 1;
    const PixelVector normal = vertical ? PixelVector{sign, 0} : PixelVector{0, -sign};
    drawCircleThroughCentre(canvas, m, normal, std::fabs(centreOffset));
}

}  // namespace

long double gridImageCentreOffset(long double offset, long double radius) {
    return radius * radius / (2 * offset);
}

void addGridImageCommand(const InversionCircle& circle) {
    PlotJob.addText("#G");
    PlotJob.addText(" ");
    PlotJob.addReal(circle.centreX);
    PlotJob.addReal(circle.centreY);
    PlotJob.addReal(circle.radius);
}

void drawGridImage(CurveContext& context) {
    InversionCircle circle;
    circle.centreX = PlotJob.readReal();
    circle.centreY = PlotJob.readReal();
    circle.radius = PlotJob.readReal();
    if (!viewportIsDrawable() || !std::isfinite(circle.centreX) || !std::isfinite(circle.centreY) ||
        !std::isfinite(circle.radius)) {
        return;
    }
    Canvas& canvas = context.canvas;
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColor(GridImageColor);
    forEachGridColumn([&](double x) { drawLineImage(canvas, x, true, circle); });
    forEachGridRow([&](double y) { drawLineImage(canvas, y, false, circle); });
    canvas.setPenColor(AxisImageColor);
    // An axis through M is its own image, already drawn in black by the coordinate system.
    if (Viewport.xmin * Viewport.xmax <= 0 && circle.centreX != 0)
        drawLineImage(canvas, 0, true, circle);
    if (Viewport.ymin * Viewport.ymax <= 0 && circle.centreY != 0)
        drawLineImage(canvas, 0, false, circle);
    canvas.flush();
}

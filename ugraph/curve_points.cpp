#include "ugraph/curve_points.h"

#include <cmath>

#include "fktint/extended.h"
#include "fktint/interpreter_state.h"
#include "ugraph/curve_style.h"
#include "ugraph/drawing_style.h"
#include "ugraph/viewport.h"

// In the interpreter's Extended (the x87 format everywhere), so that the browser's image points
// are the desktop's to the last bit.
WorldPoint invertAtCircle(double x, double y, const InversionCircle& circle,
                          WorldPoint centreImage) {
    const Extended dx = Extended(x) - circle.centreX;
    const Extended dy = Extended(y) - circle.centreY;
    const Extended distance = extended::sqrt(dx * dx + dy * dy);
    if (distance == 0) {
        EvalStatus = StatusSyntaxError;
        return centreImage;
    }
    const Extended r = circle.radius;
    const Extended k = r * r / (distance * distance);
    return {static_cast<double>(circle.centreX + k * dx),
            static_cast<double>(circle.centreY + k * dy)};
}

void startCurve(Canvas& canvas, double px, double py) {
    if (isFiniteValue(px) && isFiniteValue(py)) {
        canvas.moveTo(roundToInt(px), roundToInt(py));
    } else {
        canvas.moveTo(-20, -20);
    }
}

void plotCurvePoint(Canvas& canvas, double px, double py) {
    if (!isFiniteValue(px) || !isFiniteValue(py)) return;
    const int ix = roundToInt(px);
    const int iy = roundToInt(py);
    const long long height = Viewport.pixelHeight;
    if (iy >= -200 && iy <= height + 200 && ix >= 0 && ix <= Viewport.pixelWidth &&
        EvalStatus <= StatusSyntaxError) {
        canvas.lineTo(ix, iy);
    } else if (EvalStatus == StatusStepValue) {
        canvas.setPixel(ix, iy, colors::Blue);
    } else {
        canvas.moveTo(ix, iy);
    }
}

namespace {

// The box's corners as the mappings give them, each once more tested as a real value, so
// that the "+ 1" and "+ 4" never leave the 32-bit range.
bool boxFits(double left, double top, double right, double bottom) {
    constexpr double margin = 8;
    return isFiniteValue(left - margin) && isFiniteValue(left + margin) &&
           isFiniteValue(top - margin) && isFiniteValue(top + margin) &&
           isFiniteValue(right - margin) && isFiniteValue(right + margin) &&
           isFiniteValue(bottom - margin) && isFiniteValue(bottom + margin);
}

}  // namespace

void drawInversionCircle(Canvas& canvas, const InversionCircle& circle) {
    const double cx = circle.centreX, cy = circle.centreY, r = circle.radius;
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setPenColor(colors::Green);
    const bool classic = isClassicStyle();
    if (!classic) {
        canvas.setPenWidth(CurrentDrawingStyle.curveWidth);
        canvas.setPenStyle(PenStyle::Solid);
    }
    if (boxFits(toPixelXReal(cx - r), toPixelYReal(cy - r), toPixelXReal(cx + r),
                toPixelYReal(cy + r))) {
        canvas.ellipse(toPixelX(cx - r), toPixelY(cy - r), toPixelX(cx + r) + 1,
                       toPixelY(cy + r) + 1);
    }
    canvas.setBrushColor(colors::Yellow);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setPenColor(colors::Black);
    if (!classic) canvas.setPenWidth(1);
    const double centreColumn = toPixelXReal(cx), centreRow = toPixelYReal(cy);
    if (boxFits(centreColumn, centreRow, centreColumn, centreRow)) {
        const int column = toPixelX(cx), row = toPixelY(cy);
        canvas.ellipse(column - 3, row - 3, column + 4, row + 4);
    }
}

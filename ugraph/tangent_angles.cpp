#include "ugraph/tangent_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ugraph/decimal_comma.h"
#include "ugraph/drawing_style.h"
#include "ugraph/engine_texts.h"
#include "ugraph/pixel_line.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

namespace {

// The neighbours lie a millionth of k (at least of 1) either side: far enough that the chords
// stand well above the formulas' rounding (about 1e-16 of the values), near enough that a
// central difference's error, of the order of the step squared, stays far below the readout's
// tenth of a degree even where the image is strongly curved near M.
double neighbourStep(double k) { return 1e-6 * std::max(1.0, std::fabs(k)); }

// Chords to the two neighbours that turn by more than this are no smooth curve's: a cusp turns
// them round, a corner by its angle, while on a smooth curve they differ by the curvature times
// the tiny step.
constexpr long double LargestTurnDegrees = 2;

struct Vector {
    long double x = 0, y = 0;
};

Vector from(WorldPoint p, WorldPoint q) {
    return {static_cast<long double>(q.x) - p.x, static_cast<long double>(q.y) - p.y};
}

long double length(Vector v) { return std::hypot(v.x, v.y); }

bool usable(Vector v) {
    const long double l = length(v);
    return std::isfinite(l) && l > 0;
}

long double degrees(long double radians) { return radians * 180 / std::numbers::pi_v<long double>; }

// The angle, 0° to 180°, between two directions.
long double angleBetween(Vector u, Vector v) {
    return degrees(std::atan2(std::fabs(u.x * v.y - u.y * v.x), u.x * v.x + u.y * v.y));
}

bool sameAs(WorldPoint p, WorldPoint q) { return p.x == q.x && p.y == q.y; }

std::string angleText(const Tangent& tangent) {
    if (!tangent.exists) return engineText("Orbilux", "keine");
    return formatDecimalComma(tangent.angleToRay, 1) + "\xB0";
}

void drawTangent(Canvas& canvas, WorldPoint at, const Tangent& tangent, Rgb color) {
    if (!tangent.exists) return;
    const PixelVector pixel{toPixelXReal(at.x), toPixelYReal(at.y)};
    PixelVector direction{tangent.direction.x * Viewport.scaleX,
                          -tangent.direction.y * Viewport.scaleY};
    const long double size = std::hypot(direction.x, direction.y);
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y) || !(size > 0) || !std::isfinite(size))
        return;
    direction = {direction.x / size, direction.y / size};
    const long double half = 35 * CurrentDrawingStyle.textScale;
    canvas.setPenColor(color);
    canvas.setPenStyle(PenStyle::Solid);
    // A pixel wider than the classic curve, so that the straight line shows where it touches.
    canvas.setPenWidth(isClassicStyle() ? 2 : CurrentDrawingStyle.curveWidth);
    drawClippedLine(canvas, pixel, direction, -half, half);
}

}  // namespace

Tangent tangentThrough(WorldPoint before, WorldPoint at, WorldPoint after, WorldPoint centre) {
    const Vector in = from(before, at), out = from(at, after), ray = from(centre, at);
    if (!usable(in) || !usable(out) || !usable(ray) || angleBetween(in, out) > LargestTurnDegrees)
        return {};
    const Vector chord = from(before, after);
    const long double size = length(chord);
    if (!usable(chord)) return {};
    Tangent tangent;
    tangent.exists = true;
    tangent.direction = {static_cast<double>(chord.x / size), static_cast<double>(chord.y / size)};
    // A line has no direction: its angle with the ray is the smaller of the two it makes.
    const long double angle = angleBetween(chord, ray);
    tangent.angleToRay = static_cast<double>(std::min(angle, 180 - angle));
    return tangent;
}

TangentReading readTangents(const PointPairRequest& request, const InversionCircle& circle) {
    TangentReading reading;
    const LocatedPoint a = locatePointA(request);
    reading.place = classifyPointA(a, circle);
    reading.a = a.at;
    if (reading.place == PointPairPlace::Undefined || reading.place == PointPairPlace::OnCentre)
        return reading;
    reading.image = invertAtCircle(a.at.x, a.at.y, circle);
    if (request.kind == PointPairKind::Free) return reading;

    const double step = neighbourStep(request.parameter);
    PointPairRequest side = request;
    side.parameter = request.parameter - step;
    const LocatedPoint before = locatePointA(side);
    side.parameter = request.parameter + step;
    const LocatedPoint after = locatePointA(side);
    if (!before.defined || !after.defined) return reading;
    const WorldPoint centre{circle.centreX, circle.centreY};
    reading.curve = tangentThrough(before.at, a.at, after.at, centre);
    // A neighbour on M has no image point to measure the image's chord by.
    if (sameAs(before.at, centre) || sameAs(after.at, centre)) return reading;
    reading.imageCurve =
        tangentThrough(invertAtCircle(before.at.x, before.at.y, circle), reading.image,
                       invertAtCircle(after.at.x, after.at.y, circle), centre);
    return reading;
}

std::string tangentReadout(const PointPairRequest& request, const TangentReading& reading) {
    if (request.kind == PointPairKind::Free)
        return engineText("Orbilux", "Keine Tangente: der freie Punkt A liegt auf keiner Kurve");
    switch (reading.place) {
        case PointPairPlace::Undefined:
            return fillIn(
                engineText("Orbilux", "Keine Tangente: die Kurve ist bei %1 = %2 nicht definiert"),
                {request.kind == PointPairKind::OnPolarCurve ? "W" : "K",
                 formatDecimalComma(request.parameter, 2)});
        case PointPairPlace::OnCentre:
            return engineText("Orbilux", "A liegt auf M: kein Strahl MA, kein Winkel");
        case PointPairPlace::OnCircle:
        case PointPairPlace::Elsewhere: break;
    }
    // One short line where neither exists: the readout must fit the back row's picture too.
    if (!reading.curve.exists && !reading.imageCurve.exists)
        return engineText("Orbilux", "Keine Tangente in A und in A´");
    return fillIn(engineText("Orbilux", "Tangente zu MA: %1"), {angleText(reading.curve)}) + "   " +
           fillIn(engineText("Orbilux", "Bildtangente zu MA´: %1"),
                  {angleText(reading.imageCurve)});
}

void addTangentCommand(const PointPairRequest& request, const InversionCircle& circle) {
    PlotJob.addText("#W");
    PlotJob.addText(" ");
    addPointPairItems(request, circle);
}

void drawTangents(CurveContext& context) {
    const std::optional<PointPairItems> items = readPointPairItems();
    if (!items) return;
    const PointPairRequest& request = items->request;
    const InversionCircle& circle = items->circle;
    const TangentReading reading = readTangents(request, circle);
    Canvas& canvas = context.canvas;
    drawTangent(canvas, reading.a, reading.curve, TangentColor);
    drawTangent(canvas, reading.image, reading.imageCurve, ImageTangentColor);
    canvas.setFontColor(ReadoutColor);
    const PixelPoint at = tangentReadoutPosition();
    writeLabel(canvas, at.x, at.y, tangentReadout(request, reading));
    canvas.flush();
}

PixelPoint tangentReadoutPosition() {
    const PixelPoint below = readoutPosition();
    return {below.x, below.y - 18 * CurrentDrawingStyle.textScale};
}

/*
 * Locates point A, classifies it against the circle of inversion, and draws the two layers of the
 * "#A" command. drawPointPair reads the layer, then the request and circle, and locates A. Where A
 * lies on a curve, a CurveFormulas look-up evaluates the curve's formulas at k. The result is
 * either the ray from M through A or the marks, labels and readout. classifyPointA decides which
 * of these can be drawn and which readout text is used, and the same look-up, kept for a whole
 * parameter walk, finds the sample nearest a dragged pixel.
 */
#include "ugraph/point_pair.h"

#include <cmath>
#include <limits>
#include <utility>

#include "fktint/interpreter_state.h"
#include "ugraph/curve_pass.h"
#include "ugraph/decimal_comma.h"
#include "ugraph/drawing_style.h"
#include "ugraph/engine_texts.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/pixel_line.h"
#include "ugraph/plot_job.h"
#include "ugraph/polar_curve.h"
#include "ugraph/scoped_slot_rewrite.h"
#include "ugraph/text_line.h"
#include "ugraph/viewport.h"

namespace {

// The curve's formulas as the renderers evaluate them, for the time of one look-up.
class CurveFormulas {
public:
    // Only the slots the kind uses are rewritten: the polar slot for a polar curve, the X and Y
    // slots otherwise. The rewrite is held as a member for as long as the look-up object lives.
    explicit CurveFormulas(bool polar)
        : polar_(polar),
          rewrite_(polar ? ScopedSlotRewrite({PolarFormulaSlot}, withAngleAsX)
                         : ScopedSlotRewrite({XFormulaSlot, YFormulaSlot}, withParameterAsX)) {}

    // The curve's point at k; rejected when either evaluation rejects it.
    LocatedPoint at(double k) const {
        if (polar_) {
            const WorldPoint p = polarCurvePoint(FormulaSlots[PolarFormulaSlot], k);
            return {p, !pointRejected()};
        }
        // X's rejection is taken before Y is evaluated; the point is defined only when neither
        // evaluation was rejected.
        const double x = evaluate(FormulaSlots[XFormulaSlot], k);
        const bool xRejected = pointRejected();
        const double y = evaluate(FormulaSlots[YFormulaSlot], k);
        return {{x, y}, !xRejected && !pointRejected()};
    }

private:
    bool polar_;
    ScopedSlotRewrite rewrite_;
};

long double distanceToCentre(WorldPoint a, const InversionCircle& circle) {
    return std::hypot(static_cast<long double>(a.x) - circle.centreX,
                      static_cast<long double>(a.y) - circle.centreY);
}

std::string primed(const char* text) { return std::string(text) + Prime; }

// Marks are boxes of a few pixels around the point; a point whose box would leave the 32-bit
// range is not marked.
bool markFits(double px, double py) {
    constexpr double margin = 32;
    return isFiniteValue(std::fabs(px) + margin) && isFiniteValue(std::fabs(py) + margin);
}

// A mark's label stands above and right of it.
PixelPoint labelBeside(int x, int y) {
    // Example: at text scale 2 the label starts 10 pixels right of and 34 above the mark's pixel.
    const int scale = CurrentDrawingStyle.textScale;
    return {x + 5 * scale, y - 17 * scale};
}

void markAndLabel(Canvas& canvas, int x, int y, Rgb fill, const std::string& label,
                  PixelPoint labelAt) {
    const int scale = CurrentDrawingStyle.textScale;
    canvas.setPenColor(colors::Black);
    canvas.setBrushColor(fill);
    canvas.setBrushStyle(BrushStyle::Solid);
    // The mark is a disc of 3 × scale pixels about (x, y); keepLabelsApart counts this same radius
    // when it moves a label clear of its mark.
    canvas.ellipse(x - 3 * scale, y - 3 * scale, x + 3 * scale + 1, y + 3 * scale + 1);
    canvas.setBrushStyle(BrushStyle::Clear);
    writeLabel(canvas, labelAt.x, labelAt.y, label);
}

struct LabelledMark {
    int x = 0, y = 0;  // the mark's pixel
    std::string label;
    PixelPoint labelAt;
    int width = 0;  // of the label
};

LabelledMark labelledMark(Canvas& canvas, double px, double py, std::string label) {
    const int x = roundToInt(px), y = roundToInt(py);
    const int width = canvas.textWidth(label);
    return {x, y, std::move(label), labelBeside(x, y), width};
}

// Label boxes of width × height at labelAt meet when they overlap or come within 2 × scale pixels
// on both axes. Example at scale 1: a at x 100, width 20, and b at x 121 meet horizontally, since
// 121 < 100 + 20 + 2.
bool labelsMeet(const LabelledMark& a, const LabelledMark& b, int height) {
    const int gap = 2 * CurrentDrawingStyle.textScale;
    return a.labelAt.x < b.labelAt.x + b.width + gap && b.labelAt.x < a.labelAt.x + a.width + gap &&
           a.labelAt.y < b.labelAt.y + height + gap && b.labelAt.y < a.labelAt.y + height + gap;
}

// Whether the label's middle lies nearer the other mark than its own, where a reader would
// take it for the other point's.
bool labelNearerOther(const LabelledMark& mark, const LabelledMark& other, int height) {
    const double x = mark.labelAt.x + mark.width / 2.0, y = mark.labelAt.y + height / 2.0;
    return std::hypot(x - other.x, y - other.y) < std::hypot(x - mark.x, y - mark.y);
}

// Near the circle A and A' lie a few pixels apart, and their labels, both above and right of
// their marks, would cover each other or stand by the wrong mark. Then each label moves beyond
// its own mark, away from the other point along the line through both: the two boxes lie on
// either side of the stretch between the marks, each by its own. Marks on one pixel part
// along the ray from M.
void keepLabelsApart(LabelledMark& a, LabelledMark& image, int height, PixelPoint centre) {
    if (!labelsMeet(a, image, height) && !labelNearerOther(a, image, height) &&
        !labelNearerOther(image, a, height))
        return;
    // The direction runs from A' to A. A's label moves along it and A''s against it, so each lands
    // on the far side of its own mark.
    long double dx = static_cast<long double>(a.x) - image.x;
    long double dy = static_cast<long double>(a.y) - image.y;
    // Marks on one pixel take the direction from M to A instead: A's label moves outward and A''s
    // toward M.
    if (dx == 0 && dy == 0) {
        dx = static_cast<long double>(a.x) - centre.x;
        dy = static_cast<long double>(a.y) - centre.y;
    }
    const long double length = std::hypot(dx, dy);
    // With no usable direction (both marks on M's pixel, or a length that is not a number) the
    // labels stay where they were.
    if (!(length > 0)) return;
    const int scale = CurrentDrawingStyle.textScale;
    const auto moveAway = [&](LabelledMark& mark, long double ux, long double uy) {
        // How far the box reaches along the direction from its centre, beyond the mark.
        const long double reach = (mark.width * std::fabs(ux) + height * std::fabs(uy)) / 2 +
                                  3 * scale + 2 * scale;
        // The box's centre goes to mark + u · reach, and labelAt is its top-left corner. Example:
        // a label 40 wide moved straight right at scale 1 reaches 20 + 3 + 2 = 25, so its left
        // edge lies 5 right of the mark, 2 clear of the disc.
        mark.labelAt = {roundToInt(static_cast<double>(mark.x + ux * reach - mark.width / 2.0L)),
                        roundToInt(static_cast<double>(mark.y + uy * reach - height / 2.0L))};
    };
    moveAway(a, dx / length, dy / length);
    moveAway(image, -dx / length, -dy / length);
}

void drawRay(Canvas& canvas, WorldPoint a, const InversionCircle& circle) {
    const PixelVector m{toPixelXReal(circle.centreX), toPixelYReal(circle.centreY)};
    // The direction is A − M in pixels, with y negated because the pixel y axis runs opposite to
    // the world's.
    const PixelVector direction{
        (static_cast<long double>(a.x) - circle.centreX) * Viewport.scaleX,
        -(static_cast<long double>(a.y) - circle.centreY) * Viewport.scaleY};
    if (direction.x == 0 && direction.y == 0) return;
    const bool classic = isClassicStyle();
    canvas.setPenColor(classic ? RayColor : PresentationRayColor);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(classic ? 1 : CurrentDrawingStyle.curveWidth - 1);
    // Parameters from 0 to infinity along the direction make a ray that starts at M and passes
    // through A and beyond.
    drawClippedLine(canvas, m, direction, 0, std::numeric_limits<long double>::infinity());
}

void drawMarks(Canvas& canvas, const PointPairRequest& request, const LocatedPoint& a,
               const InversionCircle& circle) {
    canvas.setFontColor(colors::Black);
    const PointPairPlace place = classifyPointA(a, circle);
    const double ax = toPixelXReal(a.at.x), ay = toPixelYReal(a.at.y);
    const double mx = toPixelXReal(circle.centreX), my = toPixelYReal(circle.centreY);
    // An undefined A, or one whose box would leave the pixel range, gets no mark. On the circle A
    // is its own image, so one mark labelled "A = A'" stands for both.
    const bool showA = place != PointPairPlace::Undefined && markFits(ax, ay);
    LabelledMark markA;
    if (showA)
        markA = labelledMark(canvas, ax, ay,
                             place == PointPairPlace::OnCircle ? primed("A = A") : "A");
    // Only a point off M and off the circle gets an image mark. The labels are moved apart only
    // when A's mark is drawn as well.
    if (place == PointPairPlace::Elsewhere) {
        const WorldPoint image = invertAtCircle(a.at.x, a.at.y, circle);
        const double ix = toPixelXReal(image.x), iy = toPixelYReal(image.y);
        if (markFits(ix, iy)) {
            LabelledMark markImage = labelledMark(canvas, ix, iy, primed("A"));
            if (showA)
                keepLabelsApart(markA, markImage, lineHeight(canvas),
                                {roundToInt(mx), roundToInt(my)});
            markAndLabel(canvas, markImage.x, markImage.y, colors::Red, markImage.label,
                         markImage.labelAt);
        }
    }
    // A' is drawn first, so where the two discs overlap A's blue mark lies on top.
    if (showA) markAndLabel(canvas, markA.x, markA.y, colors::Blue, markA.label, markA.labelAt);
    const int scale = CurrentDrawingStyle.textScale;
    if (markFits(mx, my))
        writeLabel(canvas, roundToInt(mx) + 6 * scale, roundToInt(my) + 2 * scale, "M");
    // The readout is written in every case, an undefined A included, where its text says why there
    // is no pair.
    canvas.setFontColor(ReadoutColor);
    const PixelPoint at = readoutPosition();
    writeLabel(canvas, at.x, at.y, pointPairReadout(request, a, circle));
}

}  // namespace

LocatedPoint locatePointA(const PointPairRequest& request) {
    switch (request.kind) {
        case PointPairKind::Free:
            return {request.free, std::isfinite(request.free.x) && std::isfinite(request.free.y)};
        case PointPairKind::OnParametricCurve:
        case PointPairKind::OnPolarCurve:
            if (!std::isfinite(request.parameter)) return {};
            return CurveFormulas(request.kind == PointPairKind::OnPolarCurve).at(request.parameter);
    }
    return {};
}

PointPairPlace classifyPointA(const LocatedPoint& a, const InversionCircle& circle) {
    if (!a.defined) return PointPairPlace::Undefined;
    const long double distance = distanceToCentre(a.at, circle);
    // Only an exact zero distance counts as on M; a point a hair away is Elsewhere and gets an
    // image far out.
    if (distance == 0) return PointPairPlace::OnCentre;
    const long double radius = std::fabs(static_cast<long double>(circle.radius));
    // The tolerance is the larger of 1e-9 of the radius and half a pixel in world units along x.
    // Example: 100 pixels per unit and r = 2 give max(2e-9, 0.005), so A at distance 2.004 counts
    // as on the circle. A scale that is zero, negative or not finite leaves only the relative
    // part.
    long double tolerance = 1e-9L * radius;
    if (Viewport.scaleX > 0 && std::isfinite(Viewport.scaleX))
        tolerance = std::max(tolerance, 0.5L / Viewport.scaleX);
    if (std::fabs(distance - radius) <= tolerance) return PointPairPlace::OnCircle;
    return PointPairPlace::Elsewhere;
}

std::string pointPairReadout(const PointPairRequest& request, const LocatedPoint& a,
                             const InversionCircle& circle) {
    const long double radius = circle.radius;
    switch (classifyPointA(a, circle)) {
        case PointPairPlace::Undefined:
            if (request.kind == PointPairKind::Free)
                return engineText("Orbilux", "A ist kein Punkt der Ebene");
            // The parameter is named W for a polar curve and K for a parametric one, and shown
            // with two decimals.
            return fillIn(engineText("Orbilux", "Die Kurve ist bei %1 = %2 nicht definiert"),
                          {request.kind == PointPairKind::OnPolarCurve ? "W" : "K",
                           formatDecimalComma(request.parameter, 2)});
        case PointPairPlace::OnCentre:
            return engineText("Orbilux", "A liegt auf M: kein Bildpunkt A´");
        case PointPairPlace::OnCircle:
            return fillIn(engineText("Orbilux", "A liegt auf dem Kreis: A´ = A, |MA| = r = %1"),
                          {formatDecimalComma(std::fabs(radius), 2)});
        case PointPairPlace::Elsewhere: break;
    }
    const long double distance = distanceToCentre(a.at, circle);
    // The radius enters squared, so its sign does not matter. Example: r = 2 and |MA| = 1,25 give
    // |MA'| = 3,20 and the product 4,00, equal to r² up to rounding.
    const long double imageDistance = radius * radius / distance;
    return "|MA| = " + formatDecimalComma(distance, 2) + "   " + primed("|MA") +
           "| = " + formatDecimalComma(imageDistance, 2) + "   |MA| \xB7 " + primed("|MA") +
           "| = " + formatDecimalComma(distance * imageDistance, 2) + " = r\xB2";
}

void addPointPairCommand(PointPairLayer layer, const PointPairRequest& request,
                         const InversionCircle& circle) {
    PlotJob.addText("#A");
    PlotJob.addText(" ");
    PlotJob.addInt(static_cast<std::int32_t>(layer));
    addPointPairItems(request, circle);
}

void addPointPairItems(const PointPairRequest& request, const InversionCircle& circle) {
    // k and the free point are both written whatever the kind, so a request always takes seven
    // items and the reader's count never depends on the kind.
    PlotJob.addInt(static_cast<std::int32_t>(request.kind));
    PlotJob.addReal(request.parameter);
    PlotJob.addReal(request.free.x);
    PlotJob.addReal(request.free.y);
    PlotJob.addReal(circle.centreX);
    PlotJob.addReal(circle.centreY);
    PlotJob.addReal(circle.radius);
}

std::optional<PointPairItems> readPointPairItems() {
    const std::int32_t kind = PlotJob.readInt();
    PointPairItems items;
    items.request.parameter = PlotJob.readReal();
    items.request.free.x = PlotJob.readReal();
    items.request.free.y = PlotJob.readReal();
    items.circle.centreX = PlotJob.readReal();
    items.circle.centreY = PlotJob.readReal();
    items.circle.radius = PlotJob.readReal();
    // A job this engine did not write may carry anything.
    if (kind < 0 || kind > 2 || !viewportIsDrawable() || !std::isfinite(items.circle.centreX) ||
        !std::isfinite(items.circle.centreY) || !std::isfinite(items.circle.radius)) {
        return std::nullopt;
    }
    items.request.kind = static_cast<PointPairKind>(kind);
    return items;
}

void drawPointPair(CurveContext& context) {
    // The layer is the command's own item and precedes the request's, in the order
    // addPointPairCommand writes them.
    const std::int32_t layer = PlotJob.readInt();
    const std::optional<PointPairItems> items = readPointPairItems();
    // Rejected items end the command before the flush; the cursor is already past them.
    if (!items) return;
    const PointPairRequest& request = items->request;
    const InversionCircle& circle = items->circle;
    const LocatedPoint a = locatePointA(request);
    Canvas& canvas = context.canvas;
    // The ray needs a direction from M, so an undefined A or one on M draws none. A layer other
    // than Ray or Marks draws nothing but still flushes.
    if (layer == static_cast<std::int32_t>(PointPairLayer::Ray)) {
        const PointPairPlace place = classifyPointA(a, circle);
        if (place != PointPairPlace::Undefined && place != PointPairPlace::OnCentre)
            drawRay(canvas, a.at, circle);
    } else if (layer == static_cast<std::int32_t>(PointPairLayer::Marks)) {
        drawMarks(canvas, request, a, circle);
    }
    canvas.flush();
}

void writeLabel(Canvas& canvas, int x, int y, const std::string& text) {
    // The canvas's transparency is saved and put back, so the opaque text of the non-classic style
    // does not carry over to later text.
    const bool transparent = canvas.transparentText();
    if (!isClassicStyle()) canvas.setTransparentText(false);
    canvas.textOut(x, y, text);
    canvas.setTransparentText(transparent);
}

PixelPoint readoutPosition() {
    // Example: a picture 600 pixels high at text scale 2 puts the readout at (10, 556).
    return {10, Viewport.pixelHeight - 22 * CurrentDrawingStyle.textScale};
}

NearestSample nearestCurveSample(bool polar, double start, double end, double step, double px,
                                 double py) {
    NearestSample nearest;
    ParameterWalk walk(start, end, step);
    if (!walk.valid()) return nearest;
    // Squared pixel distances are compared, which keeps their order without a root. Ties keep the
    // earlier sample, and an undefined sample or a NaN distance never wins.
    double best = std::numeric_limits<double>::infinity();
    const CurveFormulas formulas(polar);
    // The first sample is evaluated before more() is asked, so a valid walk always tries start.
    do {
        const LocatedPoint p = formulas.at(walk.value());
        const double dx = toPixelXReal(p.at.x) - px, dy = toPixelYReal(p.at.y) - py;
        const double distance = dx * dx + dy * dy;
        if (p.defined && distance < best) {
            best = distance;
            nearest = {walk.value(), true};
        }
        walk.advance();
    } while (walk.more());
    return nearest;
}

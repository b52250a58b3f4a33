#pragma once
// One pass of a renderer over the curve parameter, shared by every drawing of a curve: the
// curve itself, its image and the transition between them. A sampler turns the parameter into
// the world point to draw; the pass joins, marks or skips it by the point rules.

#include <cmath>
#include <string>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"
#include "ugraph/parameter_walk.h"
#include "ugraph/viewport.h"

// The parametric curve at t from slots 6 and 7 (their K already written X). The status left
// is the Y formula's, except that an X without a proper value (a domain error or a limited
// value) counts as such a Y would: the point is a gap, not a point drawn at a substitute x.
// A Y that rejected the point keeps its own status; X's other statuses change nothing.
inline WorldPoint parametricCurvePoint(double t) {
    const double x = evaluate(FormulaSlots[XFormulaSlot], t);
    const unsigned char xStatus = EvalStatus;
    const double y = evaluate(FormulaSlots[YFormulaSlot], t);
    if ((xStatus == StatusDomainError || xStatus == StatusLimited) && !pointRejected())
        EvalStatus = xStatus;
    return {x, y};
}

// The polar curve at the angle w from a formula whose W is already written (X).
inline WorldPoint polarCurvePoint(const std::string& formula, double w) {
    const double radius = evaluate(formula, w);
    return {std::cos(w) * radius, std::sin(w) * radius};
}

// Parametric pass: rejected leading points are skipped, the first accepted one starts the
// curve and is drawn again as its first (zero-length) line.
template <typename Sampler>
void parametricPass(Canvas& canvas, const CurveContext& context, Sampler toWorld) {
    ParameterWalk walk(context.start, context.end, context.step);
    if (!walk.valid()) return;
    const auto pixelAt = [&](double t) {
        const WorldPoint p = toWorld(t);
        return WorldPoint{toPixelXReal(p.x), toPixelYReal(p.y)};
    };
    walk.stepBack();
    do {
        walk.advance();
        pixelAt(walk.value());
    } while (pointRejected() && walk.more());
    const WorldPoint first = pixelAt(walk.value());
    startCurve(canvas, first.x, first.y);
    do {
        const WorldPoint p = pixelAt(walk.value());
        plotCurvePoint(canvas, p.x, p.y);
        walk.advance();
    } while (walk.more());
}

// Polar pass: the first sample starts the curve whatever its status; its world point decides,
// and it is placed with the truncating mapping.
template <typename Sampler>
void polarPass(Canvas& canvas, const CurveContext& context, Sampler toWorld) {
    ParameterWalk walk(context.start, context.end, context.step);
    if (!walk.valid()) return;
    const WorldPoint first = toWorld(walk.value());
    if (isFiniteValue(first.x) && isFiniteValue(first.y)) {
        canvas.moveTo(toPixelX(first.x), toPixelY(first.y));
    } else {
        canvas.moveTo(-20, -20);
    }
    do {
        const WorldPoint p = toWorld(walk.value());
        plotCurvePoint(canvas, toPixelXReal(p.x), toPixelYReal(p.y));
        walk.advance();
    } while (walk.more());
}

#include "ugraph/transition_curve.h"

#include <cmath>

#include "ugraph/curve_pass.h"
#include "ugraph/decimal_comma.h"
#include "ugraph/engine_texts.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/plot_job.h"
#include "ugraph/polar_curve.h"
#include "ugraph/scoped_slot_rewrite.h"

void addTransitionCommand(const TransitionItems& items) {
    PlotJob.addText("#S");
    PlotJob.addText(" ");
    PlotJob.addInt(items.polar ? 1 : 0);
    PlotJob.addReal(items.s);
    PlotJob.addReal(items.start);
    PlotJob.addReal(items.end);
    PlotJob.addReal(items.step);
    PlotJob.addReal(items.circle.centreX);
    PlotJob.addReal(items.circle.centreY);
    PlotJob.addReal(items.circle.radius);
}

WorldPoint transitionPoint(WorldPoint b, double s, const InversionCircle& circle,
                           WorldPoint centreImage) {
    if (s == 0) return b;
    const WorldPoint image = invertAtCircle(b.x, b.y, circle, centreImage);
    // std::lerp is exact at both ends.
    return {std::lerp(b.x, image.x, s), std::lerp(b.y, image.y, s)};
}

void drawTransitionCurve(CurveContext& context) {
    const bool polar = PlotJob.readInt() == 1;
    double s = PlotJob.readReal();
    context.start = PlotJob.readReal();
    context.end = PlotJob.readReal();
    context.step = PlotJob.readReal();
    InversionCircle circle;
    circle.centreX = PlotJob.readReal();
    circle.centreY = PlotJob.readReal();
    circle.radius = PlotJob.readReal();
    s = std::isnan(s) ? 0 : std::fmin(std::fmax(s, 0.0), 1.0);
    Canvas& canvas = context.canvas;
    if (polar) {
        const ScopedSlotRewrite rewrite({PolarFormulaSlot}, withAngleAsX);
        polarPass(canvas, context, [&](double w) {
            const WorldPoint b = polarCurvePoint(FormulaSlots[PolarFormulaSlot], w);
            return transitionPoint(b, s, circle, PolarCentreImage);
        });
    } else {
        const ScopedSlotRewrite rewrite({XFormulaSlot, YFormulaSlot}, withParameterAsX);
        parametricPass(canvas, context, [&](double t) {
            return transitionPoint(parametricCurvePoint(t), s, circle, ParametricCentreImage);
        });
    }
    writeLegend(canvas, context.curveNumber,
                fillIn(engineText("Orbilux", "Übergang s = %1"), {formatDecimalComma(s, 2)}));
}

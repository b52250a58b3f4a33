#include "ugraph/parametric_curve.h"

#include <algorithm>
#include <string>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "ugraph/curve_points.h"
#include "ugraph/parameter_walk.h"
#include "ugraph/plot_job.h"
#include "ugraph/scoped_slot_rewrite.h"
#include "ugraph/viewport.h"

namespace {

WorldPoint curvePoint(double t) {
    const double x = evaluate(FormulaSlots[XFormulaSlot], t);
    const double y = evaluate(FormulaSlots[YFormulaSlot], t);
    return {x, y};
}

// One pass: rejected leading points are skipped, the first accepted one starts the curve and
// is drawn again as its first (zero-length) line. toWorld gives the point to draw for t.
template <typename Sampler>
void curvePass(Canvas& canvas, const CurveContext& context, Sampler toWorld) {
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

}  // namespace

void replaceLetter(int slot, char from, char to) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= FormulaSlots.size()) return;
    std::string& text = FormulaSlots[static_cast<std::size_t>(slot)];
    std::replace(text.begin(), text.end(), from, to);
}

std::string withParameterAsX(std::string text) {
    std::replace(text.begin(), text.end(), CurveLetter, 'X');
    return text;
}

void drawParametricCurve(CurveContext& context) {
    Canvas& canvas = context.canvas;
    {
        const ScopedSlotRewrite rewrite({XFormulaSlot, YFormulaSlot}, withParameterAsX);
        curvePass(canvas, context, curvePoint);
    }
    writeLegend(canvas, context.curveNumber, "X = " + FormulaSlots[XFormulaSlot]);
    writeLegend(canvas, context.curveNumber + 1, "Y = " + FormulaSlots[YFormulaSlot]);
}

void drawInverseParametricCurve(CurveContext& context) {
    InversionCircle circle;
    circle.centreX = PlotJob.readReal();
    circle.centreY = PlotJob.readReal();
    circle.radius = PlotJob.readReal();
    Canvas& canvas = context.canvas;
    {
        const ScopedSlotRewrite rewrite({XFormulaSlot, YFormulaSlot}, withParameterAsX);
        curvePass(canvas, context, [&](double t) {
            const WorldPoint p = curvePoint(t);
            return invertAtCircle(p.x, p.y, circle);
        });
    }
    drawInversionCircle(canvas, circle);
}

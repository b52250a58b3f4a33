#include "ugraph/parametric_curve.h"

#include <algorithm>
#include <string>

#include "fktint/interpreter_state.h"
#include "ugraph/curve_pass.h"
#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/scoped_slot_rewrite.h"
#include "ugraph/viewport.h"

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
        parametricPass(canvas, context, parametricCurvePoint);
    }
    writeLegend(canvas, context.curveNumber, "X = " + FormulaSlots[XFormulaSlot]);
    writeLegend(canvas, context.curveNumber + 1, "Y = " + FormulaSlots[YFormulaSlot]);
}

void drawInverseParametricCurve(CurveContext& context, ImageSampling sampling) {
    InversionCircle circle;
    circle.centreX = PlotJob.readReal();
    circle.centreY = PlotJob.readReal();
    circle.radius = PlotJob.readReal();
    Canvas& canvas = context.canvas;
    {
        const ScopedSlotRewrite rewrite({XFormulaSlot, YFormulaSlot}, withParameterAsX);
        if (sampling == ImageSampling::Fine) {
            fineImagePass(canvas, context, circle, ParametricCentreImage, true,
                          parametricCurvePoint);
        } else {
            parametricPass(canvas, context, [&](double t) {
                const WorldPoint p = parametricCurvePoint(t);
                return invertAtCircle(p.x, p.y, circle);
            });
        }
    }
    drawInversionCircle(canvas, circle);
}

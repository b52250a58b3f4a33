#include "ugraph/polar_curve.h"

#include <cmath>

#include "fktint/interpreter_state.h"
#include "ugraph/curve_pass.h"
#include "ugraph/curve_points.h"
#include "ugraph/plot_job.h"
#include "ugraph/scoped_slot_rewrite.h"
#include "ugraph/viewport.h"

std::string withAngleAsX(std::string text) {
    replaceText(text, "W", "(X)");
    return text;
}

void replaceText(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    if (to.find(from) != std::string_view::npos) {
        std::string result;
        std::size_t at = 0;
        for (std::size_t found; (found = text.find(from, at)) != std::string::npos;
             at = found + from.size()) {
            result.append(text, at, found - at).append(to);
        }
        text = result.append(text, at);
        return;
    }
    for (std::size_t found; (found = text.find(from)) != std::string::npos;) {
        text.replace(found, from.size(), to);
    }
}

void drawPolarCurve(CurveContext& context, const std::string& formula) {
    const std::string rewritten = withAngleAsX(formula);
    polarPass(context.canvas, context, [&](double w) { return polarCurvePoint(rewritten, w); });
    writeLegend(context.canvas, context.curveNumber, "F(P,W) = " + formula);
}

void drawInversePolarCurve(CurveContext& context, ImageSampling sampling) {
    InversionCircle circle;
    circle.centreX = PlotJob.readReal();
    circle.centreY = PlotJob.readReal();
    circle.radius = PlotJob.readReal();
    const ScopedSlotRewrite rewrite({PolarFormulaSlot}, withAngleAsX);
    if (sampling == ImageSampling::Fine) {
        fineImagePass(context.canvas, context, circle, PolarCentreImage, false, [](double w) {
            return polarCurvePoint(FormulaSlots[PolarFormulaSlot], w);
        });
    } else {
        polarPass(context.canvas, context, [&](double w) {
            const WorldPoint p = polarCurvePoint(FormulaSlots[PolarFormulaSlot], w);
            return invertAtCircle(p.x, p.y, circle, PolarCentreImage);
        });
    }
    drawInversionCircle(context.canvas, circle);
}

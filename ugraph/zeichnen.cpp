/*
 * Walks the plot job from its start, one command at a time. The second character of each command's
 * text picks the handler, and the handler reads the command's remaining items itself. One
 * CurveContext carries the curve count and pen from command to command, and beginCurve runs only
 * for the commands that draw curves. The canvas is flushed once, after the last command.
 */
#include "ugraph/zeichnen.h"

#include <string>

#include "fktint/interpreter_state.h"
#include "ugraph/curve_style.h"
#include "ugraph/function_graph.h"
#include "ugraph/grid_image.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/plot_job.h"
#include "ugraph/point_pair.h"
#include "ugraph/polar_curve.h"
#include "ugraph/tangent_angles.h"
#include "ugraph/transition_curve.h"
#include "ugraph/viewport.h"

namespace {

// Counts first and then sets the pen, so the pen is chosen for the new number.
void beginCurve(CurveContext& context) {
    ++context.curveNumber;
    setCurvePen(context);
}

// "#i" and "#p": the curve with its own range and step, then its inversion with the second
// range and the same step. "#I" and "#P" the same with the image sampled finely.
void drawCurveAndImage(CurveContext& context, bool polar, ImageSampling sampling) {
    beginCurve(context);
    context.start = PlotJob.readReal();
    context.end = PlotJob.readReal();
    context.step = PlotJob.readReal();
    // Two integers of the command are read and dropped so that the read position reaches the
    // image's range.
    PlotJob.readInt();
    PlotJob.readInt();
    if (polar) {
        drawPolarCurve(context, FormulaSlots[PolarFormulaSlot]);
    } else {
        drawParametricCurve(context);
    }
    // The image gets a number and pen of its own and a new range; the step read for the curve
    // stays in the context.
    beginCurve(context);
    context.start = PlotJob.readReal();
    context.end = PlotJob.readReal();
    if (polar) {
        drawInversePolarCurve(context, sampling);
    } else {
        drawInverseParametricCurve(context, sampling);
    }
}

}  // namespace

void zeichnen(Canvas& canvas) {
    CurveContext context{canvas};
    // An empty job or an undrawable viewport returns before rewind, so nothing is read and the
    // canvas is not flushed.
    if (PlotJob.items().empty() || !viewportIsDrawable()) return;
    PlotJob.rewind();
    // Because of the test at the top, this loop is only entered with a non-empty job, so its first
    // read always has an item.
    do {
        const std::string command = PlotJob.readText();
        const std::string second = PlotJob.readText();
        // A command shorter than two characters gives '\0', which matches no branch, just like an
        // unknown letter.
        const char letter = command.size() >= 2 ? command[1] : '\0';
        if (letter == 'F') {
            beginCurve(context);
            drawFunctionGraph(context, second);
        } else if (letter == 'i' || letter == 'p') {
            drawCurveAndImage(context, letter == 'p', ImageSampling::Fixed);
        } else if (letter == 'I' || letter == 'P') {
            drawCurveAndImage(context, letter == 'P', ImageSampling::Fine);
        } else if (letter == 'S') {
            beginCurve(context);
            drawTransitionCurve(context);
        } else if (letter == 'G') {
            drawGridImage(context);
        } else if (letter == 'A') {
            drawPointPair(context);
        } else if (letter == 'W') {
            drawTangents(context);
        }
    } while (!PlotJob.atEnd());
    canvas.flush();
}

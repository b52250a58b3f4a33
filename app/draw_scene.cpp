/*
 * Turns a scene's text fields into the engine's global state and draws from it. loadSceneFormulas
 * sets P and the formula slots. drawScene then reads the range and circle and builds the plot job
 * with the teaching views around the curve command. It also sets grid switches, drawing style,
 * viewport and font, and draws the plane, axes and curves only when a graph is given. curveStep
 * and visibleHalfWidth derive values that other code reuses.
 */
#include "app/draw_scene.h"

#include <string>
#include <vector>

#include "app/number_field.h"
#include "app/plane_pictures.h"
#include "app/sampling_budget.h"
#include "app/scene.h"
#include "app/teaching_job.h"
#include "fktint/cp1252.h"
#include "fktint/interpreter_state.h"
#include "ugraph/canvas.h"
#include "ugraph/drawing_style.h"
#include "ugraph/grid_switches.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/plot_job.h"
#include "ugraph/polar_curve.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

std::string formulaBytes(const std::string& text) {
    return cp1252FromUtf8(text, UndefinedCp1252::RoundTrip);
}

}  // namespace

std::vector<std::string> curveFormulasInX(const Scene& scene) {
    // Polar gives one formula and parametric gives two; callers index this list in step with their
    // own list of formula fields.
    if (scene.polar) return {withAngleAsX(formulaBytes(scene.xFormula))};
    return {withParameterAsX(formulaBytes(scene.xFormula)),
            withParameterAsX(formulaBytes(scene.yFormula))};
}

double curveStep(const Scene& scene, double start, double end) {
    // The slow motion samples the curve a third time: each sample costs half as much again.
    const double passes = scene.views.slowMotion ? 1.5 : 1.0;
    // The work estimate is scaled by the passes before it becomes a step.
    return samplingStep(start, end, passes * sampleWork(curveFormulasInX(scene), start, end));
}

// Full screen on a wide projector would leave the back row less y than the window showed (y
// only to about 3.4 at 1920 x 1080, the petals of a rose cut off): there x widens instead.
double visibleHalfWidth(const Scene& scene, int width, int height) {
    const double half = 6 * scene.zoom;
    if (!scene.view.presentation || width <= 0 || height <= 0) return half;
    constexpr double StartProportions = 682.0 / 784.0;  // height / width
    const double proportions = static_cast<double>(height) / width;
    // At 1920 x 1080 with zoom 1 the proportions are 0.5625, below 0.8699, so the half width
    // becomes 6 * 0.8699 / 0.5625 ≈ 9.28. The visible half height is then 9.28 * 0.5625 ≈ 5.22,
    // the same as the start picture's.
    return proportions < StartProportions ? half * StartProportions / proportions : half;
}

void loadSceneFormulas(const Scene& scene) {
    // P is read first, so any later field read whose formula uses P sees the scene's value.
    FormulaVars.P = readNumberText(scene.p);
    if (!scene.polar) {
        FormulaSlots[XFormulaSlot] = formulaBytes(scene.xFormula);
        FormulaSlots[YFormulaSlot] = formulaBytes(scene.yFormula);
    } else {
        FormulaSlots[PolarFormulaSlot] = formulaBytes(scene.xFormula);
    }
}

// A NaN fails the comparison as well and also gives 1.
double usableRadius(double typed) { return typed > 0 ? typed : 1.0; }

void drawScene(const Scene& scene, Canvas& canvas, int width, int height, const TFGraph* graph) {
    loadSceneFormulas(scene);
    CurveCommandItems items{};
    items.start = readNumberText(scene.from);
    items.end = readNumberText(scene.to);
    // The step is taken from the first read of the range, before the inverse range is read.
    items.step = curveStep(scene, items.start, items.end);
    items.inverseStart = readNumberText(scene.from);
    items.inverseEnd = readNumberText(scene.to);
    items.centreX = readNumberText(scene.centreX);
    items.centreY = readNumberText(scene.centreY);
    items.radius = usableRadius(readNumberText(scene.radius));
    const TeachingJob teaching = teachingJob(scene, items);

    // Clearing first leaves only this scene's items in the job. The teaching items are added
    // before the curve command and again after it.
    PlotJob.clear();
    teaching.addUnderCurves();
    PlotJob.addText("#F");
    PlotJob.addText(" ");
    if (scene.fineImage) {
        addCurveCommand(scene.polar ? "#P" : "#I", items);
    } else {
        addCurveCommand(scene.polar ? "#p" : "#i", items);
    }
    teaching.addOverCurves();

    GridOn = scene.grid;
    MillimetreGridOn = scene.fineGrid;
    CurrentDrawingStyle = scene.view.presentation ? PresentationStyle : DrawingStyle{};
    canvas.setFont("Verdana", 9 * CurrentDrawingStyle.textScale);
    const double halfWidth = visibleHalfWidth(scene, width, height);
    setViewport(width, height, halfWidth, -halfWidth);
    shiftViewport(scene.view.centreX, scene.view.centreY);
    canvas.setTransparentText(true);
    // Without a graph the state and viewport are still set, but nothing is painted.
    if (graph == nullptr) return;
    drawPlane(canvas, scene.plane, {items.centreX, items.centreY, items.radius});
    graph->koordinatensystem(canvas);
    graph->zeichnen(canvas);
    canvas.flush();
}

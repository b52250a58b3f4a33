// The drawing request: the fields become a plot job, the engine draws it off-screen, and the
// paint box shows the result in one step.
#include <QImage>
#include <QLineEdit>
#include <string>
#include <vector>

#include "fktint/interpreter_state.h"
#include "desktop/canvas/cp1252.h"
#include "app/number_field.h"
#include "desktop/window/paint_box.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/window/redraw_log.h"
#include "desktop/window/scene_document.h"
#include "app/sampling_budget.h"
#include "app/teaching_job.h"
#include "desktop/window/tform1.h"
#include "ugraph/drawing_style.h"
#include "ugraph/parametric_curve.h"
#include "ugraph/polar_curve.h"
#include "ugraph/plot_job.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

QImage whiteBitmap(int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

// The curve's formulas as the renderers evaluate them.
std::vector<std::string> curveFormulasInX(bool polar) {
    if (polar) return {withAngleAsX(FormulaSlots[PolarFormulaSlot])};
    return {withParameterAsX(FormulaSlots[XFormulaSlot]),
            withParameterAsX(FormulaSlots[YFormulaSlot])};
}

}  // namespace

void TForm1::PB5P() {
    const RedrawLog timing;
    const int width = paintbox1->width();
    const int height = paintbox1->height();
    // An empty area has no mapping; nothing is drawn and the last mapping stays.
    if (width <= 0 || height <= 0) return;
    QImage bitmap = whiteBitmap(width, height);
    {
        QPainterCanvas canvas(bitmap, smoothLines(View));
        PaintBox5Paintx(canvas, width, height);
    }
    paintbox1->present(std::move(bitmap));
    Document->settle();
    showTeachingViews();
    showFormulaFeedback();
}

void TForm1::PaintBox5Paintx(Canvas& canvas, int width, int height) {
    FormulaVars.P = readNumberField(*EditP);
    if (!PolarMode) {
        FormulaSlots[XFormulaSlot] = toCp1252(Edit1->text());
        FormulaSlots[YFormulaSlot] = toCp1252(Edit2->text());
    } else {
        FormulaSlots[PolarFormulaSlot] = toCp1252(Edit1->text());
    }
    // The fields are read in the order the items stand, the range twice: each read evaluates
    // a formula (MCARLO draws anew) and the last one leaves EvalStatus behind.
    CurveCommandItems items{};
    items.start = readNumberField(*EditA);
    items.end = readNumberField(*EditE);
    items.step = curveStep(items.start, items.end);
    items.inverseStart = readNumberField(*EditA);
    items.inverseEnd = readNumberField(*EditE);
    items.centreX = readNumberField(*E24);
    items.centreY = readNumberField(*E23);
    const double radius = readNumberField(*E22);
    items.radius = radius > 0 ? radius : 1.0;
    const TeachingJob teaching = teachingJob(items);

    PlotJob.clear();
    teaching.addUnderCurves();
    PlotJob.addText("#F");
    PlotJob.addText(" ");
    addCurveCommand(PolarMode ? "#p" : "#i", items);
    teaching.addOverCurves();

    CurrentDrawingStyle = View.presentation ? PresentationStyle : DrawingStyle{};
    canvas.setFont("Verdana", 9 * CurrentDrawingStyle.textScale);
    setViewport(width, height, 6 * ZoomFactor, -6 * ZoomFactor);
    shiftViewport(View.centreX, View.centreY);
    canvas.setTransparentText(true);
    if (graph_ == nullptr) return;
    graph_->koordinatensystem(canvas);
    graph_->zeichnen(canvas);
    canvas.flush();
}

double TForm1::curveStep(double start, double end) const {
    // The slow motion samples the curve a third time: each sample costs half as much again.
    const double passes = Views.slowMotion ? 1.5 : 1.0;
    return samplingStep(start, end, passes * sampleWork(curveFormulasInX(PolarMode), start, end));
}

QImage TForm1::picture() const { return paintbox1->picture(); }

QImage TForm1::renderPicture(int width, int height) {
    QImage bitmap = whiteBitmap(width, height);
    // The mouse and the animation map through the picture on the screen: keep its mapping.
    const ScopedViewport screenMapping;
    {
        QPainterCanvas canvas(bitmap, smoothLines(View));
        PaintBox5Paintx(canvas, width, height);
    }
    return bitmap;
}

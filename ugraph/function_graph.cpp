#include "ugraph/function_graph.h"

#include <cmath>
#include <cstdlib>

#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "ugraph/curve_points.h"
#include "ugraph/viewport.h"

namespace {

// Rows where the pen is parked for values that lie far outside the drawing.
constexpr int FarAboveRow = 1000;
constexpr int FarBelowRow = -1;

constexpr double LargestPixel = 2147483647.0;

class ColumnWalk {
public:
    ColumnWalk(Canvas& canvas, const std::string& formula) : canvas_(canvas), formula_(formula) {}

    // Searches the first column the formula accepts, puts the pen there and draws the rest.
    void draw() {
        const int width = Viewport.pixelWidth;
        int column = -2;
        double v = 0;
        do {
            ++column;
            v = rowOf(column);
        } while ((pointRejected() && column <= width + 10) ||
                 toWorldX(column) <= FunctionGraphLeftLimit);
        start(column, v);
        ++column;
        do {
            drawColumn(column, rowOf(column));
            ++column;
        } while (column <= width + 5 && toWorldX(column) <= FunctionGraphRightLimit);
    }

private:
    double rowOf(int column) { return toPixelYReal(evaluate(formula_, toWorldX(column))); }

    void start(int column, double v) {
        const int height = Viewport.pixelHeight;
        if (isFiniteValue(v)) {
            previousRow_ = roundToInt(v);
        } else if (v <= LargestPixel) {
            previousRow_ = height + 200;  // far above: start below the drawing
        } else {
            previousRow_ = -200;
        }
        canvas_.moveTo(column, previousRow_);
    }

    void drawColumn(int column, double v) {
        const long long height = Viewport.pixelHeight;
        int row = 0;
        if (isFiniteValue(v)) {
            row = roundToInt(v);
            // A jump of about half the drawing's height is a pole, never a line.
            if (std::llabs(static_cast<long long>(previousRow_) - row) > height / 2.0 - 10) {
                EvalStatus = StatusDomainError;
            }
            if (row >= -200 && row <= height + 200 && EvalStatus <= StatusSyntaxError) {
                canvas_.lineTo(column, row);
            } else if (EvalStatus < StatusStepValue) {
                canvas_.moveTo(column, row);
            } else {
                canvas_.setPixel(column, row, canvas_.pen().color);
            }
        } else {
            row = v <= LargestPixel ? FarAboveRow : FarBelowRow;
            canvas_.moveTo(column, row);
        }
        previousRow_ = row;
    }

    Canvas& canvas_;
    const std::string& formula_;
    int previousRow_ = 0;
};

}  // namespace

void drawFunctionGraph(CurveContext& context, const std::string& formula) {
    // The search for the first column runs until world x passes the left limit; a drawing
    // lying wholly left of it would make that search endless, so it gets no graph.
    if (viewportIsDrawable() && toWorldX(Viewport.pixelWidth + 11) > FunctionGraphLeftLimit) {
        ColumnWalk(context.canvas, formula).draw();
    }
    if (formula != " ") writeLegend(context.canvas, context.curveNumber, "Y = " + formula);
}

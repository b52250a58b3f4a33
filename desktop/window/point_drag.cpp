// Grabbing A in the picture and moving it: along the curve (to the nearest sampled point) or,
// with "A frei", anywhere; and the two animations of the teaching views.
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "desktop/window/increment_spin_edit.h"
#include "app/number_field.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/teaching_panel.h"
#include "app/teaching_job.h"
#include "desktop/window/tform1.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

bool TForm1::onPointA(int x, int y) const {
    if (!Views.pointPair) return false;
    CurveCommandItems items{};
    items.start = readNumberField(*EditA);
    items.end = readNumberField(*EditE);
    const LocatedPoint a = locatePointA(teachingJob(items).point);
    if (!a.defined) return false;
    // The hot zone of A is that of the centre: 9 by 9 pixels around its nearest pixel.
    const double ax = std::nearbyint(toPixelXReal(a.at.x));
    const double ay = std::nearbyint(toPixelYReal(a.at.y));
    return std::abs(x - ax) < 5 && std::abs(y - ay) < 5;
}

void TForm1::dragPointA(int x, int y) {
    TeachingViews views = Views;
    if (views.freePoint) {
        views.freeX = toWorldX(x);
        views.freeY = toWorldY(y);
    } else {
        const double start = readNumberField(*EditA), end = readNumberField(*EditE);
        const NearestSample nearest =
            nearestCurveSample(PolarMode, start, end, curveStep(start, end), x, y);
        if (!nearest.found) return;
        views.parameter = formatNumber(nearest.parameter, 1, 5);
    }
    setTeachingViews(views);
}

void TForm1::animatePointA(double d) {
    const auto reverse = [this] { Rx12->setValue(-Rx12->value()); };
    Views.pointPair = true;
    if (!Views.freePoint) {
        // Like P: the new value is written, also beyond the end that turns the direction; the
        // drawing takes it to the end. Only the end the point moves towards turns it, so a
        // value typed far outside the range comes back into it.
        const double start = readNumberField(*EditA), end = readNumberField(*EditE);
        const double k = readNumberText(Views.parameter) + d;
        if ((d > 0 && k > std::max(start, end)) || (d < 0 && k < std::min(start, end))) reverse();
        Views.parameter = formatNumber(k, 1, 2);
        return;
    }
    // A free point moves along its ray from M: nearer to M and away, turning back at a tenth
    // of a unit from M (as the radius does) and where it leaves the picture.
    const double cx = readNumberField(*E24), cy = readNumberField(*E23);
    double ux = Views.freeX - cx, uy = Views.freeY - cy;
    const double length = std::hypot(ux, uy);
    if (length > 0 && std::isfinite(length)) {
        ux /= length;
        uy /= length;
    } else {
        ux = 1;
        uy = 0;
    }
    double distance = (std::isfinite(length) ? length : 0) + d;
    const double x = cx + distance * ux, y = cy + distance * uy;
    const double column = toPixelXReal(x), row = toPixelYReal(y);
    const bool outside =
        !(column >= 0 && column <= paintbox1->width() && row >= 0 && row <= paintbox1->height());
    if (outside && d > 0) reverse();
    if (distance <= 0.1) {
        if (d < 0) reverse();
        distance = 0.1;
    }
    Views.freeX = cx + distance * ux;
    Views.freeY = cy + distance * uy;
}

void TForm1::animateTransition(double d) {
    Views.slowMotion = true;
    double s = std::round((Views.transition + d) * TransitionSteps) /
               TransitionSteps;
    if ((s >= 1 && d > 0) || (s <= 0 && d < 0)) Rx12->setValue(-Rx12->value());
    Views.transition = std::clamp(s, 0.0, 1.0);
}

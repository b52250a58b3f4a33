#include "app/animation_step.h"

#include <algorithm>
#include <cmath>

#include "app/number_field.h"
#include "app/scene.h"
#include "fktint/interpreter_state.h"
#include "ugraph/viewport.h"

namespace {

// The integer mapping truncates toward zero; done on the double so that a far-away value
// compares as far away instead of overflowing the integer.
bool outside(double pixel, int extent) {
    const double column = std::trunc(pixel);
    return column > extent || column < 0;
}

void reverse(Scene& scene) { scene.increment = -scene.increment; }

void stepPointA(Scene& scene, int width, int height) {
    const double d = scene.increment;
    TeachingViews& views = scene.views;
    views.pointPair = true;
    if (!views.freePoint) {
        // Like P: the new value is written, also beyond the end that turns the direction; the
        // drawing takes it to the end. Only the end the point moves towards turns it, so a
        // value typed far outside the range comes back into it.
        const double start = readNumberText(scene.from), end = readNumberText(scene.to);
        const double k = readNumberText(views.parameter) + d;
        if ((d > 0 && k > std::max(start, end)) || (d < 0 && k < std::min(start, end)))
            reverse(scene);
        views.parameter = formatNumber(k, 1, 2);
        return;
    }
    // A free point moves along its ray from M: nearer to M and away, turning back at a tenth
    // of a unit from M (as the radius does) and where it leaves the picture.
    const double cx = readNumberText(scene.centreX), cy = readNumberText(scene.centreY);
    double ux = views.freeX - cx, uy = views.freeY - cy;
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
    const bool leaves = !(column >= 0 && column <= width && row >= 0 && row <= height);
    if (leaves && d > 0) reverse(scene);
    if (distance <= 0.1) {
        if (d < 0) reverse(scene);
        distance = 0.1;
    }
    views.freeX = cx + distance * ux;
    views.freeY = cy + distance * uy;
}

void stepTransition(Scene& scene) {
    const double d = scene.increment;
    TeachingViews& views = scene.views;
    views.slowMotion = true;
    const double s = std::round((views.transition + d) * TransitionSteps) / TransitionSteps;
    if ((s >= 1 && d > 0) || (s <= 0 && d < 0)) reverse(scene);
    views.transition = std::clamp(s, 0.0, 1.0);
}

}  // namespace

void stepAnimation(Scene& scene, int width, int height) {
    const double d = scene.increment;
    switch (scene.animation) {
        case AnimateRadius: {
            double r = readNumberText(scene.radius) + d;
            if (toPixelXReal(readNumberText(scene.centreX) + r) > width) reverse(scene);
            if (r <= 0.1) {
                reverse(scene);
                r = 0.1;
            }
            scene.radius = formatNumber(r, 1, 2);
            break;
        }
        case AnimateCentreX: {
            const double x = readNumberText(scene.centreX) + d;
            if (outside(toPixelXReal(x), width)) reverse(scene);
            scene.centreX = formatNumber(x, 1, 2);
            break;
        }
        case AnimateCentreY: {
            const double y = readNumberText(scene.centreY) + d;
            if (outside(toPixelYReal(y), height)) reverse(scene);
            scene.centreY = formatNumber(y, 1, 2);
            break;
        }
        case AnimatePoint: stepPointA(scene, width, height); break;
        case AnimateTransition: stepTransition(scene); break;
        default: {  // AnimateParameter
            // P as the last drawing read it, which is what the picture shows.
            const double p = FormulaVars.P + d;
            if (std::abs(p) > 10) reverse(scene);
            scene.p = formatNumber(p, 1, 2);
            break;
        }
    }
}

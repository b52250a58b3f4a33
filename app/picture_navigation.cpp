#include "app/picture_navigation.h"

#include <algorithm>
#include <cmath>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/scene.h"
#include "app/teaching_job.h"
#include "ugraph/plot_job.h"
#include "ugraph/point_pair.h"
#include "ugraph/viewport.h"

namespace {

// Zooming has no limit of its own, but a factor that underflows to 0 or overflows leaves no
// mapping at all; the factor stays inside the range where the picture still has one.
constexpr double ZoomLimit = 1e10;

// World coordinates of a pixel, not rounded, through the picture's mapping.
double worldX(double column) { return (column - Viewport.originX) / Viewport.scaleX; }
double worldY(double row) { return (Viewport.originY - row) / Viewport.scaleY; }

// Ties to even, as the platform's default rounding does; kept in doubles so that a point far
// outside cannot overflow.
bool inHotZone(double worldPointX, double worldPointY, int x, int y) {
    const double px = std::nearbyint(toPixelXReal(worldPointX));
    const double py = std::nearbyint(toPixelYReal(worldPointY));
    return std::abs(x - px) < 5 && std::abs(y - py) < 5;
}

double zoomed(double factor, int notches) {
    for (; notches > 0; --notches) factor = std::max(factor / 1.1, 1 / ZoomLimit);
    for (; notches < 0; ++notches) factor = std::min(factor * 1.1, ZoomLimit);
    return factor;
}

bool onCentre(const Scene& scene, int x, int y) {
    // Read in this order: a field read may draw from MCARLO.
    const double cx = readNumberText(scene.centreX);
    const double cy = readNumberText(scene.centreY);
    return inHotZone(cx, cy, x, y);
}

bool onPointA(const Scene& scene, int x, int y) {
    if (!scene.views.pointPair) return false;
    CurveCommandItems items{};
    items.start = readNumberText(scene.from);
    items.end = readNumberText(scene.to);
    const LocatedPoint a = locatePointA(teachingJob(scene, items).point);
    return a.defined && inHotZone(a.at.x, a.at.y, x, y);
}

}  // namespace

Grip gripAt(const Scene& scene, int x, int y) {
    // M first: reading its fields may draw from MCARLO, as it always has on a press.
    const bool centre = onCentre(scene, x, y);
    if (onPointA(scene, x, y)) return Grip::PointA;
    return centre ? Grip::Centre : Grip::Nothing;
}

void dragCentreTo(Scene& scene, int x, int y) {
    scene.centreX = formatNumber(toWorldX(x), 1, 5);
    scene.centreY = formatNumber(toWorldY(y), 1, 5);
}

bool dragPointATo(Scene& scene, int x, int y) {
    TeachingViews& views = scene.views;
    if (views.freePoint) {
        views.freeX = toWorldX(x);
        views.freeY = toWorldY(y);
        return true;
    }
    const double start = readNumberText(scene.from), end = readNumberText(scene.to);
    const NearestSample nearest =
        nearestCurveSample(scene.polar, start, end, curveStep(scene, start, end), x, y);
    if (!nearest.found) return false;
    views.parameter = formatNumber(nearest.parameter, 1, 5);
    return true;
}

void zoomBy(Scene& scene, int notches) { scene.zoom = zoomed(scene.zoom, notches); }

void zoomAt(Scene& scene, int notches, int x, int y) {
    if (!viewportIsDrawable()) {
        zoomBy(scene, notches);
        return;
    }
    // The world point under the pointer stays under the pointer.
    const double mx = worldX(x), my = worldY(y);
    const double before = scene.zoom;
    const double after = zoomed(before, notches);
    const double ratio = after / before;
    const double centreX = mx - (mx - scene.view.centreX) * ratio;
    const double centreY = my - (my - scene.view.centreY) * ratio;
    if (std::isfinite(centreX) && std::isfinite(centreY)) {
        scene.view.centreX = centreX;
        scene.view.centreY = centreY;
    }
    scene.zoom = after;
}

bool panBy(Scene& scene, int dx, int dy) {
    if (!viewportIsDrawable() || (dx == 0 && dy == 0)) return false;
    scene.view.centreX -= dx / Viewport.scaleX;
    scene.view.centreY += dy / Viewport.scaleY;
    return true;
}

void resetView(Scene& scene) {
    scene.zoom = 1;
    scene.view.centreX = 0;
    scene.view.centreY = 0;
}

bool moveCentreByPixels(Scene& scene, int dx, int dy) {
    // M moves by whole pixels of the picture, written as a drag writes it.
    const double column = std::nearbyint(toPixelXReal(readNumberText(scene.centreX))) + dx;
    const double row = std::nearbyint(toPixelYReal(readNumberText(scene.centreY))) + dy;
    if (!viewportIsDrawable() || !std::isfinite(column) || !std::isfinite(row)) return false;
    scene.centreX = formatNumber(worldX(column), 1, 5);
    scene.centreY = formatNumber(worldY(row), 1, 5);
    return true;
}

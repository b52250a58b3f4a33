/*
 * Converts between the teaching sliders' integer steps and the scene's values: K across "von" …
 * "bis" in PointSteps, and s across 0 … 1 in TransitionSteps.
 */
#include "app/teaching_sliders.h"

#include <algorithm>
#include <cmath>

#include "app/number_field.h"
#include "app/scene.h"

void placePointAtStep(Scene& scene, int step) {
    const double start = readNumberText(scene.from), end = readNumberText(scene.to);
    TeachingViews& views = scene.views;
    // Example: with "von" 0 and "bis" 2, step 250 gives 0 + 2·250/1000, which is written as 0.5.
    views.parameter = formatNumber(start + (end - start) * step / PointSteps, 1, 5);
    views.pointPair = true;
    views.freePoint = false;
}

int pointStep(double k, double start, double end) {
    // An empty range has no fraction to take, so it maps to step 0.
    if (!(end != start)) return 0;
    // A K outside the range goes to the nearer end's step.
    const double fraction = std::clamp((k - start) / (end - start), 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * PointSteps));
}

double transitionAtStep(int step) { return static_cast<double>(step) / TransitionSteps; }

int transitionStep(double s) { return static_cast<int>(std::lround(s * TransitionSteps)); }

#pragma once
// The inversion in slow motion: every point B of the curve moved along its ray towards its
// image B', to B + s (B' - B). At s = 0 the drawing is the curve, at s = 1 its image. Drawn
// as a curve of its own (the dispatcher numbers it and gives it its colour) with the legend
// line "Übergang s = 0,50". Plot-job command "#S".

#include <cstdint>

#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"

struct TransitionItems {
    bool polar = false;  // the curve of "#p" rather than "#i"
    double s = 0;
    double start = 0, end = 0, step = 0;
    InversionCircle circle;
};

// Appends "#S", a blank, the form (0 parametric, 1 polar), s, start, end, step and the circle.
void addTransitionCommand(const TransitionItems& items);

// B moved by the fraction s towards its image; exactly B at s = 0 (no inversion is made, so
// EvalStatus stays as the formulas left it) and exactly the image renderer's point at s = 1.
// A point on M moves towards that renderer's stand-in for the missing image.
WorldPoint transitionPoint(WorldPoint b, double s, const InversionCircle& circle,
                           WorldPoint centreImage);

// Reads the items and draws the curve at s with the renderers' own pass for the form: the
// same samples, the same rules for joining them. An s outside 0 to 1 is taken to the nearer
// end (not a number to 0).
void drawTransitionCurve(CurveContext& context);

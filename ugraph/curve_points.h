#pragma once
// The point rules shared by the parametric and polar renderers: the inversion at the circle,
// where a curve starts, how each sampled point is joined, marked or skipped, and the circle
// with its centre mark.

#include "fktint/interpreter_state.h"
#include "ugraph/canvas.h"

struct WorldPoint {
    double x = 0;
    double y = 0;
};

struct InversionCircle {
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
};

// Image of a centre point of the parametric renderers; the polar ones use (1000, 1000).
inline constexpr WorldPoint ParametricCentreImage{1000, -1000};
inline constexpr WorldPoint PolarCentreImage{1000, 1000};

// The point on the ray from the centre through (x, y) at distance r^2 / d. The centre itself
// has no image: it gives centreImage and sets EvalStatus to 1.
WorldPoint invertAtCircle(double x, double y, const InversionCircle& circle,
                          WorldPoint centreImage = ParametricCentreImage);

// Whether the last evaluation rejected its point: a syntax or domain error. Such points are
// skipped where a curve looks for its first point; step values and limited values are drawn.
inline bool pointRejected() {
    return EvalStatus == StatusSyntaxError || EvalStatus == StatusDomainError;
}

// Puts the pen at the nearest pixel of (px, py), or at (-20, -20) when either value fails
// isFiniteValue.
void startCurve(Canvas& canvas, double px, double py);

// One sampled point by EvalStatus: within the drawing (200 rows of margin above and below)
// and status 0 or 1 it is joined to the pen; status 3 sets a blue pixel; otherwise the pen
// moves there. A value failing isFiniteValue leaves everything as it is.
void plotCurvePoint(Canvas& canvas, double px, double py);

// The green circle without fill and the yellow centre mark outlined in black. A circle or a
// mark whose box lies beyond the 32-bit pixel range is left out.
void drawInversionCircle(Canvas& canvas, const InversionCircle& circle);

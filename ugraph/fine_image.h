#pragma once
// The fine image curve: the image of the curve drawn so that it stays smooth where it runs out
// towards infinity near M. The fixed step of the parameter leaves long chords there, since a
// small step of K moves the image point a long way. Here, wherever two neighbouring image
// points lie more than two pixels apart and their segment touches the picture, K is halved
// between them, down to a depth limit. Where K can be halved no further and the gap is still
// open, the curve itself jumps there: what is drawn is the image of the straight chord the
// curve's renderer draws, an arc, refined the same way. The pen is lifted only where that
// chord runs through M itself, where the image really leaves for infinity.
//
// Points are joined, marked or skipped by the point rules of curve_points.h, except that a
// point never joins a point that was not drawn (the pen waits at no rejected point).

#include <functional>

#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"

// How the image curve is sampled: at the curve's fixed step, or finely as above.
enum class ImageSampling : unsigned char { Fixed, Fine };

// The curve's point at the parameter; EvalStatus left as the evaluation left it.
using CurveSampler = std::function<WorldPoint(double)>;

// Halvings of one step of K at most, and of a chord at most.
inline constexpr int FineImageDepth = 12;
inline constexpr int FineChordDepth = 40;
// Extra evaluations of the curve one pass may spend, so that no curve costs more than about
// that many samples more than its fixed-step picture.
inline constexpr int FineImageBudget = 40000;

// One pass over the context's range. A parametric pass skips rejected leading points as the
// fixed-step renderer does; a polar one starts at the range's first point whatever its status.
// `centreImage` is what invertAtCircle gives for M itself. Returns the extra evaluations spent.
int fineImagePass(Canvas& canvas, const CurveContext& context, const InversionCircle& circle,
                  WorldPoint centreImage, bool skipLeadingRejected, const CurveSampler& curveAt);

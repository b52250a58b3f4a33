#pragma once
// The parametric curve X = f(K), Y = g(K) from slots 6 and 7, and its image under inversion
// at the circle that follows in the plot job.

#include <string>

#include "ugraph/curve_style.h"
#include "ugraph/fine_image.h"

// The interpreter knows the running variable only as X: every K of the formulas becomes X
// while the curve is drawn (also inside longer names).
inline constexpr char CurveLetter = 'K';

// Replaces every occurrence of one character in the text of a formula slot.
void replaceLetter(int slot, char from, char to);

// The formula as the renderers evaluate it: every CurveLetter written X.
std::string withParameterAsX(std::string text);

// Draws the curve over the context's range and writes its two legend lines.
void drawParametricCurve(CurveContext& context);

// Reads centre x, centre y and radius from the plot job, draws the inverted curve over the
// context's range, then the circle and its centre mark. Writes no legend.
// Fine sampling: fine_image.h.
void drawInverseParametricCurve(CurveContext& context, ImageSampling sampling = ImageSampling::Fixed);

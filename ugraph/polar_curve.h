#pragma once
// The polar curve radius = F(W) and its image under inversion at the circle that follows in
// the plot job.

#include <string>
#include <string_view>

#include "ugraph/curve_style.h"
#include "ugraph/fine_image.h"

// Replaces every occurrence of from by to, searching again from the start after each
// replacement. When to itself contains from, that search would never end: the text is then
// replaced in one pass from left to right.
void replaceText(std::string& text, std::string_view from, std::string_view to);

// The formula as the renderers evaluate it: the angle W written (X) for the interpreter; the
// bracket keeps 2W or W^2 meaning what the user wrote.
std::string withAngleAsX(std::string text);

// Draws the curve of the formula (the dispatcher passes slot 8) and its legend line.
void drawPolarCurve(CurveContext& context, const std::string& formula);

// Reads centre x, centre y and radius from the plot job, draws the inverted curve of slot 8,
// then the circle and its centre mark. Writes no legend.
// Fine sampling: fine_image.h.
void drawInversePolarCurve(CurveContext& context, ImageSampling sampling = ImageSampling::Fixed);

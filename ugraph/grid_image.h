#pragma once
// The image of the coarse grid under the inversion: a grid line through the centre M is its own
// image, every other line becomes a circle through M. Each image is drawn from its computed
// centre and radius (or as the line itself), not from sampled points, in light colours; the
// images of the axes a little stronger. Plot-job command "#G".

#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"

inline constexpr Rgb GridImageColor{200, 180, 235};
inline constexpr Rgb AxisImageColor{150, 110, 210};

// Appends "#G", a blank, centre x, centre y and radius.
void addGridImageCommand(const InversionCircle& circle);

// Reads the circle from the plot job and draws the images of the grid lines the coordinate
// system draws (whether the grid is shown or not) and of the axes that are in the picture.
// An axis through M is its own image and stays as the coordinate system drew it. A circle
// that misses the picture, or whose radius is below half a pixel, is left out; one whose box
// lies beyond the 32-bit pixel range (or is wider than 10^9 pixels) is drawn as its tangent
// where it comes closest to the picture's middle: across the picture the two differ by less
// than a pixel.
void drawGridImage(CurveContext& context);

// A line at the signed distance `offset` from M (across the axis it crosses) has as its image
// the circle through M whose centre lies r^2 / (2 * offset) from M on the same side; the
// circle's radius is the magnitude of that distance.
long double gridImageCentreOffset(long double offset, long double radius);

#pragma once
// Angles kept by the inversion: the curve's tangent at A and the image curve's tangent at A',
// each found from its own curve's neighbouring points, and the angle each makes with the ray
// from M. The image's tangent is measured on the inverted neighbours, never derived from the
// curve's, so that the picture shows the two angles agree rather than assuming it. Drawn as
// short lines through A and A' with a readout line above the point pair's. Plot-job command
// "#W", written after the curves and before the point pair's marks.

#include <string>

#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"
#include "ugraph/point_pair.h"

inline constexpr Rgb TangentColor{0, 0, 140};
inline constexpr Rgb ImageTangentColor{170, 0, 0};

// A tangent through a point of one curve: its unit direction in the plane and the angle, 0° to
// 90°, between its line and the ray from M through the point. `exists` is false at a cusp or
// corner (the chords to the two neighbours point different ways), where the curve stands still,
// where a neighbour is not defined, and on M (no ray).
struct Tangent {
    bool exists = false;
    WorldPoint direction;
    double angleToRay = 0;  // degrees
};

// A, its image and the tangents of both curves there.
struct TangentReading {
    PointPairPlace place = PointPairPlace::Undefined;
    WorldPoint a, image;
    Tangent curve, imageCurve;
};

// The tangent through `at` from the neighbouring points `before` and `after`, and its angle
// with the ray from `centre` through `at`.
Tangent tangentThrough(WorldPoint before, WorldPoint at, WorldPoint after, WorldPoint centre);

// The tangents at A for A on the curve (a free point has no curve: both are missing). The
// curve is evaluated at k and a small step either side; the image curve's neighbours are the
// images of those points.
TangentReading readTangents(const PointPairRequest& request, const InversionCircle& circle);

// "Tangente zu MA: 63,4°   Bildtangente zu MA´: 63,4°" (code page 1252), "keine" for a
// missing tangent, one line of its own where both are missing or A is no point with a ray.
std::string tangentReadout(const PointPairRequest& request, const TangentReading& reading);

// Appends "#W", a blank, the kind, k, A's x and y for a free point, and the circle.
void addTangentCommand(const PointPairRequest& request, const InversionCircle& circle);

// Reads the items after the command pair and draws both tangents and the readout.
void drawTangents(CurveContext& context);

// Where the readout stands: one line above the point pair's.
PixelPoint tangentReadoutPosition();

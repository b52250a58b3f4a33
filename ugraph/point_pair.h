#pragma once
// The point pair: a point A, on the curve at a parameter value or free in the plane, and its
// image A' under the inversion, with the ray from M through both, their marks and labels and
// a readout of |MA|, |MA'| and their product r^2. Plot-job command "#A", written twice: once
// before the curves for the ray (under them), once after them for marks, labels and readout.

#include <cstdint>
#include <optional>
#include <string>

#include "ugraph/curve_points.h"
#include "ugraph/curve_style.h"

enum class PointPairLayer : std::int32_t { Ray = 0, Marks = 1 };

enum class PointPairKind : std::int32_t {
    Free = 0,               // A at the given world point
    OnParametricCurve = 1,  // A = (X(k), Y(k)) from slots 6 and 7
    OnPolarCurve = 2,       // A at the angle k and radius F(k) from slot 8
};

struct PointPairRequest {
    PointPairKind kind = PointPairKind::Free;
    double parameter = 0;  // k, for A on the curve
    WorldPoint free;       // A, for a free point
};

// The primed letter of the labels: code page 1252 has no prime, its acute accent stands in.
inline constexpr char Prime = '\xB4';

inline constexpr Rgb RayColor{170, 170, 170};
// A projector washes the light grey out: the back row's picture draws the ray darker and wider.
inline constexpr Rgb PresentationRayColor{90, 90, 90};
inline constexpr Rgb ReadoutColor{0, 0, 0};

// Where A is; `defined` is false where the curve's formulas reject k (a syntax or domain error
// of either formula) and for parameters or free points that are not finite numbers.
struct LocatedPoint {
    WorldPoint at;
    bool defined = false;
};
LocatedPoint locatePointA(const PointPairRequest& request);

// Where A stands with respect to the circle: each place has its own readout.
enum class PointPairPlace { Undefined, OnCentre, OnCircle, Elsewhere };
// On M exactly; on the circle within half a pixel of it (or a relative 1e-9, for pictures
// whose pixel is smaller), so that the readout agrees with what the user sees.
PointPairPlace classifyPointA(const LocatedPoint& a, const InversionCircle& circle);

// The readout line, e.g. "|MA| = 1,25   |MA'| = 3,20   |MA| · |MA'| = 4,00 = r²" (with the
// primes and signs of code page 1252), or the text of a special place.
std::string pointPairReadout(const PointPairRequest& request, const LocatedPoint& a,
                             const InversionCircle& circle);

// Appends "#A", a blank, the layer, the kind, k, A's x and y for a free point, and the circle.
// The items a request and its circle take in a plot job, after the command's own (the point
// pair's layer): written by addPointPairItems, read back by readPointPairItems, which gives
// none where they are not what this engine writes (an unknown kind, a circle that is no
// circle) or the picture cannot be drawn. Reading always takes every item.
struct PointPairItems {
    PointPairRequest request;
    InversionCircle circle;
};
void addPointPairItems(const PointPairRequest& request, const InversionCircle& circle);
std::optional<PointPairItems> readPointPairItems();

void addPointPairCommand(PointPairLayer layer, const PointPairRequest& request,
                         const InversionCircle& circle);

// Reads the items after the command pair and draws the layer they ask for.
void drawPointPair(CurveContext& context);

// Writes a label or readout line: in the classic picture on the picture as it is; for the back
// row (grown with the texts) on white, so that grid lines and the axes' labels beneath it
// cannot make it unreadable.
void writeLabel(Canvas& canvas, int x, int y, const std::string& text);

// The readout's place: at the bottom left of the picture, raised with the text's scale so that
// a larger line keeps its descenders inside.
PixelPoint readoutPosition();

// For dragging A along the curve: the parameter of the sampled point (start, start + step, ...
// up to end, as a curve pass samples) whose pixel lies nearest the given pixel; `found` is
// false when no sample is drawable.
struct NearestSample {
    double parameter = 0;
    bool found = false;
};
NearestSample nearestCurveSample(bool polar, double start, double end, double step, double px,
                                 double py);

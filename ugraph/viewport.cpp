/*
 * Keeps the one global mapping between world coordinates and pixels. setViewport derives the y
 * range, spans, scales and origin pixel from the pixel size and the x bounds, and shiftViewport
 * moves the window while keeping spans and scales. The toPixel and toWorld functions map through
 * whatever the global holds at the moment of the call. Scales and origins are worked out in long
 * double and the forward mapping in Extended, and every conversion to a 32-bit integer goes
 * through clampToInt.
 */
#include "ugraph/viewport.h"

#include <cmath>
#include <limits>

#include "fktint/extended.h"

ViewportState Viewport;

void resetViewport() { Viewport = ViewportState{}; }

namespace {

// Expects an already integral value. NaN is tested first because every comparison with it is false
// and the cast would be undefined. Values at or beyond either limit are pinned to it, so 3e9 gives
// 2147483647.
std::int32_t clampToInt(long double value) {
    if (std::isnan(value)) return 0;
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// A strict test against the largest int32 magnitude; infinity fails it, and so does NaN, because
// fabs(NaN) < x is false.
bool withinIntRange(long double value) {
    return std::fabs(value) < static_cast<long double>(std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::int32_t roundToInt(long double value) { return clampToInt(std::nearbyint(value)); }

std::int32_t roundToInt(double value) {
    // Adding and subtracting 1.5 * 2^52 leaves the nearest integer, halves to even, in the
    // default rounding mode, for every magnitude below 2^51; the rest needs no rounding or
    // is clamped anyway.
    constexpr double shifter = 6755399441055744.0;
    // Example: 2.5 + shifter is 6755399441055746.5, which rounds to the even 6755399441055746, and
    // subtracting leaves 2. Magnitudes of 2^51 or more, infinity and NaN (whose comparison fails)
    // go straight to clampToInt.
    if (std::fabs(value) < 2251799813685248.0) value = (value + shifter) - shifter;
    return clampToInt(value);
}

std::int32_t truncateToInt(long double value) { return clampToInt(std::trunc(value)); }

// Example: 800 by 600 pixels with x from -4 to 4 gives aspect 0.75, y from -3 to 3, spans 8 and 6,
// and both scales 100. Then originX = round(4·800/8) = 400 and originY = round(600·(-3)/6 + 600) =
// 300, so world (0, 0) sits at the centre.
void setViewport(std::int32_t pixelWidth, std::int32_t pixelHeight, double right, double left) {
    const long double width = pixelWidth;
    const long double height = pixelHeight;
    Viewport.pixelWidth = pixelWidth;
    Viewport.pixelHeight = pixelHeight;
    Viewport.xmax = right;
    Viewport.xmin = left;
    // The y bounds are the x bounds times the aspect, so a window from x = 0 to 8 on 800 by 600
    // runs from y = 0 to 6.
    const long double aspect = height / width;
    Viewport.ymax = static_cast<double>(aspect * Viewport.xmax);
    Viewport.ymin = static_cast<double>(aspect * Viewport.xmin);
    const long double spanX = static_cast<long double>(Viewport.xmax) - Viewport.xmin;
    const long double spanY = static_cast<long double>(Viewport.ymax) - Viewport.ymin;
    Viewport.spanX = static_cast<double>(spanX);
    Viewport.spanY = static_cast<double>(spanY);
    Viewport.scaleX = static_cast<double>(width / spanX);
    Viewport.scaleY = static_cast<double>(height / spanY);
    // height·ymin/spanY + height equals height·ymax/spanY: the row of world y = 0, counted from
    // the top row.
    Viewport.originX = roundToInt(-Viewport.xmin * width / spanX);
    Viewport.originY = roundToInt(height * Viewport.ymin / spanY + height);
}

void shiftViewport(double dx, double dy) {
    // Returning before any arithmetic means the origins are not recomputed from the stored double
    // spans.
    if (dx == 0 && dy == 0) return;
    const long double width = Viewport.pixelWidth;
    const long double height = Viewport.pixelHeight;
    Viewport.xmin += dx;
    Viewport.xmax += dx;
    Viewport.ymin += dy;
    Viewport.ymax += dy;
    // The spans and scales stay; the origin moves, rounded as setViewport rounds it.
    Viewport.originX = roundToInt(-Viewport.xmin * width / Viewport.spanX);
    Viewport.originY = roundToInt(height * Viewport.ymin / Viewport.spanY + height);
}

// Tests the origins as exact long double products rather than the stored int32 origins, which are
// already clamped and could not show an overflow.
bool viewportIsDrawable() {
    const ViewportState& v = Viewport;
    const auto sideOk = [](std::int32_t side) { return side >= 1 && side <= MaxViewportSide; };
    const auto scaleOk = [](double scale) { return std::isfinite(scale) && scale > 0.0; };
    const long double exactOriginX = -static_cast<long double>(v.xmin) * v.scaleX;
    const long double exactOriginY = static_cast<long double>(v.ymax) * v.scaleY;
    return sideOk(v.pixelWidth) && sideOk(v.pixelHeight) && scaleOk(v.scaleX) &&
           scaleOk(v.scaleY) && withinIntRange(exactOriginX) && withinIntRange(exactOriginY);
}

// The mapping in Extended (the x87 format everywhere), so that the browser puts every point on
// the desktop's pixel.
double toPixelXReal(double x) {
    // The integer origin is added after scaling, so the fraction stays. With scale 100 and origin
    // 400, x = 1.234 gives 523.4.
    return static_cast<double>(Extended(x) * Viewport.scaleX + Viewport.originX);
}

double toPixelYReal(double y) {
    return static_cast<double>(Viewport.originY - Extended(y) * Viewport.scaleY);
}

// extended::trunc cuts toward zero before narrowing, so -0.5 pixel gives column 0, not -1.
std::int32_t toPixelX(double x) {
    return truncateToInt(
        static_cast<double>(extended::trunc(Extended(x) * Viewport.scaleX + Viewport.originX)));
}

std::int32_t toPixelY(double y) {
    return truncateToInt(
        static_cast<double>(extended::trunc(Viewport.originY - Extended(y) * Viewport.scaleY)));
}

// The inverse for a whole pixel: with origin 400 and scale 100, column 450 gives 0.5.
double toWorldX(std::int32_t column) {
    return static_cast<double>((static_cast<long double>(column) - Viewport.originX) /
                               Viewport.scaleX);
}

// Rows grow downward, hence originY minus row: with originY 300 and scale 100, row 250 gives y =
// 0.5.
double toWorldY(std::int32_t row) {
    return static_cast<double>((static_cast<long double>(Viewport.originY) - row) /
                               Viewport.scaleY);
}

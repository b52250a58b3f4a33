#pragma once
// Solid polylines one pixel wide, written straight into the memory of a 32-bit image with
// exactly the pixels Qt's raster engine sets for an aliased cosmetic pen with flat caps. Both
// pixel canvases use it: the desktop's QPainter canvas and the browser's raster canvas, so
// that their curves are the same to the pixel.
//
// Why on the desktop: Qt spends several nanoseconds on every pixel of such a line even on its
// fastest path. A curve over a huge range joins thousands of samples that lie far apart, and
// the lines criss-crossing the picture then cost more than the rest of the redraw; written
// here they cost a fraction, and the picture stays the same to the pixel.
//
// Qt's rules, for a polyline with whole-pixel points:
// - Each segment is first cut, in doubles, to the picture widened by one pixel on each side;
//   the cut end points are then taken in 1/64 pixel, truncated.
// - A segment steps along its longer axis (the horizontal one when both are equally long)
//   from the pixel row (or column) of its start to the one before its end, and follows the
//   other axis in 16.16 fixed point.
// - Joints: a segment whose first pixel repeats the last pixel of the previous one skips it;
//   one that changes direction and would leave a gap, or a diagonal step between two nearly
//   axis-parallel segments, gets one pixel more at its start; one that turns straight back
//   starts (or ends) half a pixel further; one that goes on in the same direction rows apart
//   from the previous one (its joint lay outside) moves half a step along the other axis.
//   A segment whose end was cut away, or that was cut away entirely, leaves no pixel to
//   join. A closed polyline starts as if its last segment had just been drawn.
// - Only pixels inside the picture are written.
//
// These rules were read from, and are compared pixel for pixel against, the raster engine of
// Qt 6.4.2 (Debian bookworm; desktop/canvas/image_polyline.h names it).
// tests/main_window/image_polyline_test.cpp draws a table of polylines and thousands of random
// ones both ways; on another Qt it fails with a message naming both versions when Qt's raster
// engine sets other pixels.

#include <cstddef>
#include <cstdint>
#include <span>

#include "ugraph/canvas.h"

struct ImagePixels {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t pixelsPerLine = 0;
    int width = 0;
    int height = 0;
};

// The fixed-point steps have room for pictures up to this many pixels on each side.
inline constexpr int LargestPolylineImage = 16384;

// Any whole-pixel points, also far outside the picture; value is the 32-bit pixel written.
void writeSolidPolyline(const ImagePixels& image, std::span<const PixelPoint> points,
                        std::uint32_t value);

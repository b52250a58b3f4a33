#pragma once
// The viewport ties world coordinates (y upwards) to pixels (rows downwards). The y range
// follows from the x range and the drawing's aspect ratio, so both axes share one scale.

#include <cstdint>

struct ViewportState {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::int32_t pixelWidth = 0, pixelHeight = 0;
    double spanX = 0, spanY = 0;
    double scaleX = 0, scaleY = 0;          // pixels per world unit
    std::int32_t originX = 0, originY = 0;  // pixel of the world origin
};

extern ViewportState Viewport;

// Back to the start-up viewport: every field 0.
void resetViewport();

// While one lives, drawing may set the viewport as it likes (an export at another size); the
// mapping that was in force comes back when it ends, so the mouse and the animation keep
// mapping through the picture on the screen.
class ScopedViewport {
public:
    ScopedViewport() : saved_(Viewport) {}
    ~ScopedViewport() { Viewport = saved_; }
    ScopedViewport(const ScopedViewport&) = delete;
    ScopedViewport& operator=(const ScopedViewport&) = delete;

private:
    ViewportState saved_;
};

// Arguments in this order: width, height, right x bound, left x bound.
void setViewport(std::int32_t pixelWidth, std::int32_t pixelHeight, double right, double left);

// Moves the world window by dx, dy world units (a panned view); scales stay, the origin
// follows. Shifting by 0, 0 changes nothing at all.
void shiftViewport(double dx, double dy);

// The largest drawing side the engine accepts; beyond it the column walks would take too long.
inline constexpr std::int32_t MaxViewportSide = 32767;

// Whether the viewport describes a drawing the engine can work on: both sides between 1 and
// MaxViewportSide pixels, finite positive scales and an origin within the 32-bit range.
// Nothing is drawn through any other viewport.
bool viewportIsDrawable();

// World to pixel, truncated toward zero. A result beyond the 32-bit range is clamped to it
// and not a number gives 0; drawing code tests values before it relies on them.
std::int32_t toPixelX(double x);
std::int32_t toPixelY(double y);
// World to pixel, not rounded.
double toPixelXReal(double x);
double toPixelYReal(double y);
// Pixel to world.
double toWorldX(std::int32_t column);
double toWorldY(std::int32_t row);

// Nearest integer, halves to the even neighbour, clamped to the 32-bit range; NaN gives 0.
std::int32_t roundToInt(long double value);
// The same for a double; the renderers call it twice per sample, so it avoids the library's
// rounding call, which saves and restores the floating-point environment every time.
std::int32_t roundToInt(double value);
// Truncated toward zero, clamped to the 32-bit range; NaN gives 0.
std::int32_t truncateToInt(long double value);

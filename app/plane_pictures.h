#pragma once
// The pictures that can lie on the plane: the checkerboard and the polar grid, as patterns the
// plane image asks for the colour at each pixel's point, and a picture the teacher loaded, as
// pixels the plane image samples, whose decoding is the front end's (the desktop through Qt, the
// browser through the page): it hands over RGBA bytes.
//
// Every picture is in soft colours, so that the curves over it stay easy to see: a loaded
// photo is drawn a third of the way towards white.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/plane_view.h"

struct InversionCircle;
class Canvas;

// The built-in pictures, drawn from the point each pixel shows, sharp at every zoom. The
// checkerboard: the square [i, i+1) × [j, j+1) has the first colour (0xffRRGGBB) when i + j is
// even, the second when it is odd.
const PlanePattern& checkerboardPattern();
inline constexpr std::uint32_t CheckerboardEven = 0xFFC6DBEFu;
inline constexpr std::uint32_t CheckerboardOdd = 0xFFFDEEC4u;

// The polar grid, over x and y from -10 to 10 (white beyond): paper with every second ring
// between whole radii tinted, the circles of whole radii from 1 on and the rays every 15°
// around the origin drawn 1.5 pixels wide in their inks.
const PlanePattern& polarGridPattern();
inline constexpr std::uint32_t PolarGridPaper = 0xFFFCFAF4u;
inline constexpr std::uint32_t PolarGridRing = 0xFFF1ECFAu;
inline constexpr std::uint32_t PolarGridCircle = 0xFFEB966Eu;
inline constexpr std::uint32_t PolarGridRay = 0xFF6EA0E1u;

// The largest picture accepted: a side, and all pixels (what a phone's camera takes, with room).
inline constexpr int MaxPictureSide = 8192;
inline constexpr long long MaxPicturePixels = 40'000'000;

// The plane samples a loaded picture from at most this many pixels a side: a larger one is
// reduced by halving (a photo of 12 million pixels, 4000 × 3000, keeps every pixel). The plane
// shows a picture eight units wide, on screens of a few thousand pixels, and the browser on a
// tablet has no room for the levels of a photo of 40 million.
inline constexpr int MaxSampledSide = 4096;

// Why a picture of that size is not taken ("" when it is): too large, or no pixels at all.
std::string pictureSizeProblem(long long width, long long height);

// The largest picture file taken (a photo of 40 million pixels is far smaller): a scene file
// carries the file's bytes, and has to stay a file a computer opens at once.
inline constexpr std::size_t MaxPictureFileBytes = 40 * 1024 * 1024;

// Why a picture file of that many bytes is not taken ("" when it is).
std::string pictureFileSizeProblem(std::size_t bytes);

struct LoadedPicture {
    std::shared_ptr<const PlaneSource> source;  // null when refused
    PlanePlacement placement;                   // eight units wide, centred on the origin
    std::string problem;                        // German (or the current language), "" when taken
    // The file's own bytes, set by the front end that read them (see PlaneView::encoded).
    std::shared_ptr<const std::string> encoded;
};

// A decoded picture, RGBA bytes row by row (non-premultiplied; transparency shows white),
// reduced to MaxSampledSide; it is placed by its own proportions.
LoadedPicture pictureFromPixels(int width, int height, std::span<const std::uint8_t> rgba);

// What a front end says when a file gives no picture: `fileName` is shown as given.
std::string unreadablePictureMessage(const std::string& fileName);
// What a front end says when reading a picture file or taking its pixels failed in the
// browser or the system below it (a file gone meanwhile, no memory left).
std::string pictureNotLoadedMessage(const std::string& fileName);

// Puts a loaded picture on the scene's plane: the picture shown, placed in the middle.
void usePlanePicture(PlaneView& plane, const LoadedPicture& picture);

// Whether the plane shows a picture read from a scene file whose bytes (plane.encoded) the
// front end has still to decode; until then no picture is drawn.
bool awaitsPicture(const PlaneView& plane);
// The decoded picture of a scene file, where the file placed it.
void restorePlanePicture(PlaneView& plane, const LoadedPicture& picture);
// Why a scene file whose picture's bytes give no picture is refused (German, or the current
// language), for the message that names the file.
std::string unreadableScenePicture();

// Where a loaded picture lies, as the teacher writes it: its centre and its width in units,
// "x y Breite" ("0 0 8" at first), each read as the number fields read it.
std::string placementText(const PlaneView& plane);
// Moves and scales the loaded picture to the text's place; false, and nothing changed, unless
// the text holds three values and the width is above 0.
bool placePlanePicture(PlaneView& plane, std::string_view text);

// The plane of the view drawn behind everything, filling the drawing of the current Viewport
// (nothing when no picture is chosen, or a loaded one is missing).
void drawPlane(Canvas& canvas, const PlaneView& plane, const InversionCircle& circle);

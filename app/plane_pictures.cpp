#include "app/plane_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/number_field.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "ugraph/curve_points.h"

namespace {

// Pixels of the checkerboard's tile per unit: squares stay crisp when the picture is zoomed in
// four times, and the tile (64 KB) stays in the processor's fastest cache.
constexpr int CheckerboardPixelsPerUnit = 64;

// The polar grid covers x and y from -PolarGridReach to PolarGridReach.
constexpr double PolarGridReach = 10;
constexpr int PolarGridSide = 1024;

std::uint32_t rgb(int red, int green, int blue) {
    return 0xFF000000u | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

// a towards b by the fraction `amount` (0 to 1), each channel.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double amount) {
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = a >> shift & 0xFFu, to = b >> shift & 0xFFu;
        result |= static_cast<std::uint32_t>(std::lround(from + (to - from) * amount)) << shift;
    }
    return result;
}

PlaneRaster checkerboardTile() {
    constexpr int side = 2 * CheckerboardPixelsPerUnit;
    PlaneRaster tile{side, side, std::vector<std::uint32_t>(side * side)};
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // The tile's top-left corner lies at (0, 0): its top half is y from 0 down to -1.
            const bool right = column >= CheckerboardPixelsPerUnit;
            const bool lower = row >= CheckerboardPixelsPerUnit;
            const int squareX = right ? 1 : 0, squareY = lower ? -2 : -1;
            tile.pixels[static_cast<std::size_t>(row) * side + column] =
                (squareX + squareY) % 2 == 0 ? CheckerboardEven : CheckerboardOdd;
        }
    }
    return tile;
}

PlaneRaster polarGrid() {
    PlaneRaster grid{PolarGridSide, PolarGridSide,
                     std::vector<std::uint32_t>(PolarGridSide * PolarGridSide)};
    const double unitsPerPixel = 2 * PolarGridReach / PolarGridSide;
    const std::uint32_t paper = rgb(252, 250, 244), ring = rgb(241, 236, 250);
    const std::uint32_t circleInk = rgb(235, 150, 110), rayInk = rgb(110, 160, 225);
    constexpr double rayAngle = std::numbers::pi / 12;  // 15°
    for (int row = 0; row < PolarGridSide; ++row) {
        const double y = PolarGridReach - (row + 0.5) * unitsPerPixel;
        for (int column = 0; column < PolarGridSide; ++column) {
            const double x = -PolarGridReach + (column + 0.5) * unitsPerPixel;
            const double radius = std::hypot(x, y);
            const double angle = std::atan2(y, x);
            // Every second ring tinted, so that the image shows which ring lands where.
            std::uint32_t colour = static_cast<int>(radius) % 2 == 1 ? ring : paper;
            // Distances to the nearest circle and ray, in pixels; lines 1.5 pixels wide with
            // soft edges.
            const double toCircle = std::abs(radius - std::round(radius)) / unitsPerPixel;
            const double toRay = radius * std::abs(std::sin(angle - std::round(angle / rayAngle) *
                                                                       rayAngle)) /
                                 unitsPerPixel;
            const double rayCover = std::clamp(1.25 - toRay, 0.0, 1.0);
            const double circleCover = radius < 0.5 ? 0 : std::clamp(1.25 - toCircle, 0.0, 1.0);
            colour = mix(colour, rayInk, rayCover);
            colour = mix(colour, circleInk, circleCover);
            grid.pixels[static_cast<std::size_t>(row) * PolarGridSide + column] = colour;
        }
    }
    return grid;
}

}  // namespace

const std::vector<std::string>& planePictureWords() {
    static const std::vector<std::string> words{"none", "checkerboard", "polar"};
    return words;
}

const std::vector<std::string>& scenePictureWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> all = planePictureWords();
        all.emplace_back("file");
        return all;
    }();
    return words;
}

std::string unreadableScenePicture() {
    return translate("Orbilux", "das Bild der Ebene in ihr ist kein lesbares Bild");
}

const PlaneSource& checkerboardSource() {
    static const PlaneSource source(checkerboardTile(), true);
    return source;
}

PlanePlacement checkerboardPlacement() { return {0, 0, 2}; }

const PlaneSource& polarGridSource() {
    static const PlaneSource source(polarGrid(), false);
    return source;
}

PlanePlacement polarGridPlacement() {
    return {-PolarGridReach, PolarGridReach, 2 * PolarGridReach};
}

std::string pictureSizeProblem(long long width, long long height) {
    if (width <= 0 || height <= 0) return translate("PlanePicture", "Das Bild hat keine Pixel.");
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels) {
        return fillIn(translate("PlanePicture",
                                "Das Bild ist zu groß (%1 × %2 Pixel); höchstens %3 Pixel je "
                                "Seite und 40 Millionen Pixel sind möglich."),
                      {std::to_string(width), std::to_string(height),
                       std::to_string(MaxPictureSide)});
    }
    return {};
}

std::string pictureFileSizeProblem(std::size_t bytes) {
    if (bytes <= MaxPictureFileBytes) return {};
    return fillIn(translate("PlanePicture",
                            "Die Datei ist zu groß (%1 MB); höchstens %2 MB sind möglich."),
                  {std::to_string((bytes + (1 << 20) - 1) >> 20),
                   std::to_string(MaxPictureFileBytes >> 20)});
}

LoadedPicture pictureFromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    LoadedPicture result;
    result.problem = pictureSizeProblem(width, height);
    if (!result.problem.empty()) return result;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (rgba.size() != 4 * count) {
        result.problem = translate("PlanePicture", "Die Bilddaten sind unvollständig.");
        return result;
    }
    // Larger pictures are reduced by halving until both sides fit: each pixel kept is the
    // mean of the block of the picture it stands for (fewer at the right and lower edges).
    int step = 1;
    while ((width + step - 1) / step > MaxSampledSide || (height + step - 1) / step > MaxSampledSide)
        step *= 2;
    const int keptWidth = (width + step - 1) / step, keptHeight = (height + step - 1) / step;
    PlaneRaster raster{keptWidth, keptHeight,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(keptWidth) * keptHeight)};
    constexpr std::uint32_t white = 0xFFFFFFFFu;
    // Transparent parts show the white plane.
    const auto onWhite = [&](std::size_t i) {
        const std::uint8_t* p = rgba.data() + 4 * i;
        return mix(white, rgb(p[0], p[1], p[2]), p[3] / 255.0);
    };
    for (int row = 0; row < keptHeight; ++row) {
        for (int column = 0; column < keptWidth; ++column) {
            std::uint32_t colour = 0;
            if (step == 1) {
                colour = onWhite(static_cast<std::size_t>(row) * width + column);
            } else {
                std::uint64_t sums[3] = {0, 0, 0}, n = 0;
                for (int y = row * step; y < std::min(height, (row + 1) * step); ++y) {
                    for (int x = column * step; x < std::min(width, (column + 1) * step); ++x) {
                        const std::uint32_t c = onWhite(static_cast<std::size_t>(y) * width + x);
                        for (int k = 0; k < 3; ++k) sums[k] += c >> (8 * k) & 0xFFu;
                        ++n;
                    }
                }
                colour = 0xFF000000u;
                for (int k = 0; k < 3; ++k)
                    colour |= static_cast<std::uint32_t>((sums[k] + n / 2) / n) << (8 * k);
            }
            // The whole picture a third of the way towards white.
            raster.pixels[static_cast<std::size_t>(row) * keptWidth + column] =
                mix(colour, white, 1.0 / 3);
        }
    }
    result.source = std::make_shared<const PlaneSource>(raster, false);
    const double picturesWidth = 8;
    result.placement = {-picturesWidth / 2, picturesWidth / 2 * height / width, picturesWidth};
    return result;
}

std::string unreadablePictureMessage(const std::string& fileName) {
    return fillIn(translate("PlanePicture",
                            "Die Datei „%1“ enthält kein lesbares Bild (PNG oder JPEG). Die "
                            "Ebene bleibt, wie sie war."),
                  {fileName});
}

std::string pictureNotLoadedMessage(const std::string& fileName) {
    return fillIn(translate("PlanePicture",
                            "Die Datei „%1“ ließ sich nicht laden (zu wenig Speicher?). Die "
                            "Ebene bleibt, wie sie war."),
                  {fileName});
}

void usePlanePicture(PlaneView& plane, const LoadedPicture& picture) {
    if (!picture.source) return;
    plane.picture = PlanePicture::File;
    plane.file = picture.source;
    plane.placement = picture.placement;
    plane.encoded = picture.encoded;
}

bool awaitsPicture(const PlaneView& plane) {
    return plane.picture == PlanePicture::File && !plane.file && plane.encoded;
}

void restorePlanePicture(PlaneView& plane, const LoadedPicture& picture) {
    if (!picture.source) return;
    plane.file = picture.source;
}

namespace {

// Height over width of the loaded picture (1 without one).
double proportions(const PlaneView& plane) {
    if (!plane.file || plane.file->width() == 0) return 1;
    return static_cast<double>(plane.file->height()) / plane.file->width();
}

}  // namespace

std::string placementText(const PlaneView& plane) {
    const PlanePlacement& p = plane.placement;
    const auto number = [](double v) { return formatNumber(v, 0, 6); };
    return number(p.left + p.width / 2) + " " +
           number(p.top - p.width * proportions(plane) / 2) + " " + number(p.width);
}

bool placePlanePicture(PlaneView& plane, std::string_view text) {
    const std::vector<std::string_view> values = words(text);
    if (values.size() != 3) return false;
    const auto x = validNumberText(values[0]), y = validNumberText(values[1]);
    const auto width = validNumberText(values[2]);
    if (!x || !y || !width || !(*width > 0) || !std::isfinite(*x + *y + *width)) return false;
    plane.placement = {*x - *width / 2, *y + *width * proportions(plane) / 2, *width};
    return true;
}

void drawPlane(Canvas& canvas, const PlaneView& plane, const InversionCircle& circle) {
    const PlaneMapping mapping = plane.image ? PlaneMapping::Image : PlaneMapping::Plane;
    switch (plane.picture) {
        case PlanePicture::None:
            return;
        case PlanePicture::Checkerboard:
            drawPlaneImage(canvas, checkerboardSource(), checkerboardPlacement(), mapping, circle);
            return;
        case PlanePicture::PolarGrid:
            drawPlaneImage(canvas, polarGridSource(), polarGridPlacement(), mapping, circle);
            return;
        case PlanePicture::File:
            if (plane.file) drawPlaneImage(canvas, *plane.file, plane.placement, mapping, circle);
            return;
    }
}

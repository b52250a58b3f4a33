#include "app/plane_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/number_field.h"
#include "app/texts.h"
#include "app/utf8_text.h"
#include "ugraph/curve_points.h"

namespace {

// The polar grid covers x and y from -PolarGridReach to PolarGridReach.
constexpr double PolarGridReach = 10;
constexpr double PolarGridRayAngle = std::numbers::pi / 12;  // 15°

std::uint32_t rgb(int red, int green, int blue) {
    return 0xFF000000u | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

// Colours in doubles per channel, as the patterns blend them for every pixel of the drawing.
struct Shade {
    double red, green, blue;
};

constexpr Shade shadeOf(std::uint32_t colour) {
    return {static_cast<double>(colour >> 16 & 0xFFu), static_cast<double>(colour >> 8 & 0xFFu),
            static_cast<double>(colour & 0xFFu)};
}

Shade mixed(const Shade& a, const Shade& b, double amount) {
    return {a.red + (b.red - a.red) * amount, a.green + (b.green - a.green) * amount,
            a.blue + (b.blue - a.blue) * amount};
}

std::uint32_t packed(const Shade& c) {
    return 0xFF000000u | static_cast<std::uint32_t>(c.red + 0.5) << 16 |
           static_cast<std::uint32_t>(c.green + 0.5) << 8 | static_cast<std::uint32_t>(c.blue + 0.5);
}

// a towards b by the fraction `amount` (0 to 1), each channel.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double amount) {
    return packed(mixed(shadeOf(a), shadeOf(b), amount));
}

// The plane's coordinates are taken within ±Far, where they fit 32-bit integers: a point
// further out lies near M in the image, where a pixel covers so much of the plane that the
// patterns show their mean there anyway. Not a number (M itself) counts as far.
constexpr double Far = 1 << 29;

double bounded(double v) {
    v = !(v <= Far) ? Far : v;
    return !(v >= -Far) ? -Far : v;
}

// A footprint above 0, so that it divides; M's, infinite, stays.
double footprintOf(double w) { return w > 1e-9 ? w : 1e-9; }

// v rounded down, without the library's floor, a call on processors before SSE4.1.
double roundedDown(double v) {
    const auto truncated = static_cast<double>(static_cast<std::int32_t>(v));
    return truncated - (truncated > v ? 1 : 0);
}

// The mean over a pixel's footprint w around x of the square wave that is 1 on [2k, 2k + 1) and
// -1 on [2k + 1, 2k + 2): exactly ±1 where the footprint holds no edge, a ramp across one pixel
// at an edge, towards 0, the mean, where the footprint covers many.
double squareWave(double x, double w) {
    if (w <= 1) {
        // At most one edge, the nearest, lies within the footprint: the wave's value less the
        // part beyond the edge, twice.
        const double cell = roundedDown(x), within = x - cell;
        const double sign = 1 - 2 * (static_cast<std::int32_t>(cell) & 1);
        const double toEdge = 2 * std::min(within, 1 - within);
        return toEdge >= w ? sign : sign * toEdge / w;
    }
    // The change of the wave's integral, a triangle wave, across the footprint, over w.
    const auto integral = [](double v) {
        v = bounded(v);
        return 1 - std::abs(v - 2 * roundedDown(v / 2) - 1);
    };
    return (integral(x + w / 2) - integral(x - w / 2)) / w;
}

// The part of a footprint w around x that lies within [-reach, reach].
double insideReach(double x, double w, double reach) {
    if (std::abs(x) + w / 2 <= reach) return 1;
    return std::max(0.0, std::min(x + w / 2, reach) - std::max(x - w / 2, -reach)) / w;
}

// How much of a pixel a line 1.5 pixels wide covers at `distance` pixels from its middle; where
// such lines lie only `period` pixels apart, towards their mean cover, which a pixel shows when
// it spans several.
double lineCover(double distance, double period) {
    const double exact = std::clamp(1.25 - distance, 0.0, 1.0);
    if (period >= 4) return exact;
    const double mean = std::min(1.0, 1.5 / period);
    return mean + (exact - mean) * std::clamp(period / 2 - 1, 0.0, 1.0);
}

class CheckerboardPattern : public PlanePattern {
public:
    void colours(const double* xs, const double* ys, const double* footprints,
                 std::uint32_t* colours, int count) const override {
        constexpr Shade even = shadeOf(CheckerboardEven), odd = shadeOf(CheckerboardOdd);
        for (int i = 0; i < count; ++i) {
            const double w = footprintOf(footprints[i]);
            const double evenPart =
                (1 + squareWave(bounded(xs[i]), w) * squareWave(bounded(ys[i]), w)) / 2;
            // Most pixels lie inside one square.
            colours[i] = evenPart == 1   ? CheckerboardEven
                         : evenPart == 0 ? CheckerboardOdd
                                         : packed(mixed(odd, even, evenPart));
        }
    }
};

class PolarGridPattern : public PlanePattern {
public:
    void colours(const double* xs, const double* ys, const double* footprints,
                 std::uint32_t* colours, int count) const override {
        constexpr Shade paper = shadeOf(PolarGridPaper), ring = shadeOf(PolarGridRing);
        constexpr Shade circleInk = shadeOf(PolarGridCircle), rayInk = shadeOf(PolarGridRay);
        constexpr Shade white = shadeOf(0xFFFFFFFFu);
        for (int i = 0; i < count; ++i) {
            const double w = footprintOf(footprints[i]);
            const double x = bounded(xs[i]), y = bounded(ys[i]);
            const double inside =
                insideReach(x, w, PolarGridReach) * insideReach(y, w, PolarGridReach);
            if (inside == 0) {
                colours[i] = 0xFFFFFFFFu;
                continue;
            }
            const double perPixel = 1 / w;
            const double radius = std::sqrt(x * x + y * y);
            // Every second ring tinted, so that the image shows which ring lands where.
            const double ringPart = (1 - squareWave(radius, w)) / 2;
            // The rays lie alike in each eighth of the plane: the point is folded into the
            // first (0° to 45°), and its distance to the rays at 0°, 15°, 30° and 45° taken.
            const double along = std::max(std::abs(x), std::abs(y));
            const double across = std::min(std::abs(x), std::abs(y));
            double toRay = across;
            for (int k = 1; k <= 3; ++k) {
                toRay = std::min(toRay, std::abs(along * RaySines[k] - across * RayCosines[k]));
            }
            const double rayCover =
                lineCover(toRay * perPixel, radius * PolarGridRayAngle * perPixel);
            // The circles of whole radii from 1 on (around the origin the rays meet).
            const double toCircle = std::abs(radius - std::max(1.0, roundedDown(radius + 0.5)));
            const double circleCover = lineCover(toCircle * perPixel, perPixel);
            // Most pixels lie on paper or a tinted ring, away from every line.
            if (rayCover == 0 && circleCover == 0 && inside == 1 &&
                (ringPart == 0 || ringPart == 1)) {
                colours[i] = ringPart == 0 ? PolarGridPaper : PolarGridRing;
                continue;
            }
            Shade colour = mixed(paper, ring, ringPart);
            colour = mixed(colour, rayInk, rayCover);
            colour = mixed(colour, circleInk, circleCover);
            colours[i] = packed(mixed(white, colour, inside));
        }
    }

private:
    static constexpr double RaySines[4] = {0, 0.25881904510252074, 0.5, 0.70710678118654752};
    static constexpr double RayCosines[4] = {1, 0.96592582628906829, 0.86602540378443865,
                                             0.70710678118654752};
};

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

const PlanePattern& checkerboardPattern() {
    static const CheckerboardPattern pattern;
    return pattern;
}

const PlanePattern& polarGridPattern() {
    static const PolarGridPattern pattern;
    return pattern;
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
    result.source = std::make_shared<const PlaneSource>(raster);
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
            drawPlaneImage(canvas, checkerboardPattern(), mapping, circle);
            return;
        case PlanePicture::PolarGrid:
            drawPlaneImage(canvas, polarGridPattern(), mapping, circle);
            return;
        case PlanePicture::File:
            if (plane.file) drawPlaneImage(canvas, *plane.file, plane.placement, mapping, circle);
            return;
    }
}

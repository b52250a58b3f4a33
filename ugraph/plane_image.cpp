#include "ugraph/plane_image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <span>

#include "fktint/bit_cast.h"
#include "ugraph/canvas.h"
#include "ugraph/viewport.h"

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t White = 0xFFFFFFFFu;

// Coordinates into a level carry eight bits of fraction: the blending weights have eight bits.
constexpr int FractionBits = 8;
constexpr double FractionScale = 1 << FractionBits;

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFFu; }

// The mean of up to four pixels, rounded.
std::uint32_t average(std::span<const std::uint32_t> pixels) {
    std::uint32_t red = 0, green = 0, blue = 0;
    for (std::uint32_t p : pixels) {
        red += channel(p, 16);
        green += channel(p, 8);
        blue += channel(p, 0);
    }
    const auto n = static_cast<std::uint32_t>(pixels.size());
    return Opaque | (red + n / 2) / n << 16 | (green + n / 2) / n << 8 | (blue + n / 2) / n;
}

// Half the raster, each pixel the mean of the two by two it covers. An odd last row or
// column of an untiled picture is averaged with the white beyond its edge.
PlaneRaster halved(const PlaneRaster& from) {
    PlaneRaster to;
    to.width = std::max(1, (from.width + 1) / 2);
    to.height = std::max(1, (from.height + 1) / 2);
    to.pixels.resize(static_cast<std::size_t>(to.width) * to.height);
    const auto at = [&](int x, int y) {
        if (x >= from.width || y >= from.height) return White;
        return from.pixels[static_cast<std::size_t>(y) * from.width + x];
    };
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            const int x0 = 2 * x, y0 = 2 * y;
            // A side of one pixel has no second row or column to take in.
            const int x1 = from.width == 1 ? x0 : x0 + 1, y1 = from.height == 1 ? y0 : y0 + 1;
            std::uint32_t block[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
            to.pixels[static_cast<std::size_t>(y) * to.width + x] = average(block);
        }
    }
    return to;
}

// The raster with a white frame of one pixel: the point (0, 0) of a framed level reads white,
// for everything beyond the picture, and a bilinear sample at the picture's last row or column
// has a pixel to blend with (by the weight 0).
constexpr int Frame = 1;

PlaneRaster framed(const PlaneRaster& inner) {
    PlaneRaster outer;
    outer.width = inner.width + 2 * Frame;
    outer.height = inner.height + 2 * Frame;
    outer.pixels.assign(static_cast<std::size_t>(outer.width) * outer.height, White);
    for (int y = 0; y < inner.height; ++y) {
        std::copy_n(inner.pixels.begin() + static_cast<std::ptrdiff_t>(y) * inner.width,
                    inner.width,
                    outer.pixels.begin() +
                        static_cast<std::ptrdiff_t>(y + Frame) * outer.width + Frame);
    }
    return outer;
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

PlaneSource::PlaneSource(const PlaneRaster& base, bool tiled)
    : tiled_(tiled), serial_(nextSerial()) {
    if (base.width <= 0 || base.height <= 0 ||
        base.pixels.size() != static_cast<std::size_t>(base.width) * base.height) {
        return;
    }
    if (tiled && !(isPowerOfTwo(base.width) && isPowerOfTwo(base.height))) return;
    width_ = base.width;
    height_ = base.height;
    PlaneRaster level = base;
    for (std::uint32_t& p : level.pixels) p |= Opaque;
    for (;;) {
        const bool last = level.width == 1 && level.height == 1;
        PlaneRaster next = last ? PlaneRaster{} : halved(level);
        levels_.push_back(tiled ? std::move(level) : framed(level));
        if (last) break;
        level = std::move(next);
    }
}

namespace {

// Where one pixel of the drawing reads: a level and a fixed-point position in it, in the
// level's own pixels (of the framed raster for an untiled picture).
struct MapEntry {
    std::int32_t x;
    std::int32_t y;
};

struct MapKey {
    std::int32_t width = 0, height = 0;
    double scaleX = 0, scaleY = 0;
    std::int32_t originX = 0, originY = 0;
    double centreX = 0, centreY = 0, radius = 0;
    PlaneMapping mapping = PlaneMapping::Plane;
    PlanePlacement placement;
    std::uint64_t source = 0;
    friend bool operator==(const MapKey&, const MapKey&) = default;
};

// The mapping of the last drawing and its pixels: kept so that the next redraw through the
// same viewport, circle and picture only samples.
struct PlaneMap {
    MapKey key;
    std::vector<MapEntry> entries;
    std::vector<std::uint8_t> levels;
    std::vector<std::uint32_t> pixels;
};

PlaneMap& keptMap() {
    static PlaneMap map;
    return map;
}

// One coordinate of a tile's level in fixed point, wrapped into the tile: the sides are powers
// of two, so the wrap is a mask (of the two's complement, for points left of the tile too).
// Points so far out that the fixed point would overflow lie near M, where the last level,
// of one pixel, is read anyway.
std::int32_t wrappedCoordinate(double at, int size) {
    constexpr double Far = 1e15;
    const double fixed = std::clamp(at, -Far, Far) * FractionScale;
    // Rounded down without the library's floor, a call on processors before SSE4.1.
    auto whole = static_cast<std::int64_t>(fixed);
    if (static_cast<double>(whole) > fixed) --whole;
    return static_cast<std::int32_t>(whole &
                                     (static_cast<std::int64_t>(size) * (1 << FractionBits) - 1));
}

// One coordinate of a framed level in fixed point, kept between the centres of the picture's
// first and last pixels, so that nothing inside the picture blends with the white beyond it.
std::int32_t framedCoordinate(double at, int framedSize) {
    const double last = framedSize - 2 * Frame - 1;
    return static_cast<std::int32_t>((std::clamp(at, 0.0, last) + Frame) * FractionScale);
}

// round(log2(footprint)) for a footprint above 1, read from the exponent of footprint * √2:
// the library's ilogb costs a call for every pixel.
int nearestLevel(double footprint) {
    const auto bits = bitCast<std::uint64_t>(footprint * std::numbers::sqrt2);
    return static_cast<int>(bits >> 52 & 0x7FF) - 1023;
}

void buildMap(PlaneMap& map, const PlaneSource& source, const PlanePlacement& placement,
              PlaneMapping mapping, const InversionCircle& circle) {
    const MapKey& key = map.key;
    const std::size_t count = static_cast<std::size_t>(key.width) * key.height;
    map.entries.resize(count);
    map.levels.resize(count);
    const auto& levels = source.levels();
    const int lastLevel = static_cast<int>(levels.size()) - 1;
    std::vector<double> shrink;
    for (int level = 0; level <= lastLevel; ++level) shrink.push_back(std::ldexp(1.0, -level));
    const bool tiled = source.tiled();
    const double sourcePerUnit = source.width() / placement.width;
    const double sourcePerPixel = sourcePerUnit / key.scaleX;
    const double squaredRadius = circle.radius * circle.radius;
    const double unitsPerColumn = 1 / key.scaleX;
    std::size_t i = 0;
    for (int row = 0; row < key.height; ++row) {
        const double worldY = (key.originY - static_cast<double>(row)) / key.scaleY;
        for (int column = 0; column < key.width; ++column, ++i) {
            double x = (column - key.originX) * unitsPerColumn, y = worldY;
            double footprint = sourcePerPixel;
            if (mapping == PlaneMapping::Image) {
                const double dx = x - circle.centreX, dy = y - circle.centreY;
                const double k = squaredRadius / (dx * dx + dy * dy);
                x = circle.centreX + k * dx;
                y = circle.centreY + k * dy;
                footprint *= k;
            }
            const double sx = (x - placement.left) * sourcePerUnit;
            const double sy = (placement.top - y) * sourcePerUnit;
            if (!(std::isfinite(sx) && std::isfinite(sy) && std::isfinite(footprint))) {
                // M itself: the image of every far point, the picture seen from infinitely far
                // (a tile's mean colour, the white plane around any other picture).
                map.levels[i] = static_cast<std::uint8_t>(tiled ? lastLevel : 0);
                map.entries[i] = {0, 0};
                continue;
            }
            if (!tiled && !(sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height())) {
                map.levels[i] = 0;
                map.entries[i] = {0, 0};  // the frame: white
                continue;
            }
            // The level whose pixels are nearest in size to the pixel's footprint.
            const int level = footprint > 1 ? std::min(lastLevel, nearestLevel(footprint)) : 0;
            const PlaneRaster& raster = levels[static_cast<std::size_t>(level)];
            map.levels[i] = static_cast<std::uint8_t>(level);
            // Bilinear samples sit at pixel centres.
            const double ax = sx * shrink[level] - 0.5, ay = sy * shrink[level] - 0.5;
            map.entries[i] = tiled ? MapEntry{wrappedCoordinate(ax, raster.width),
                                              wrappedCoordinate(ay, raster.height)}
                                   : MapEntry{framedCoordinate(ax, raster.width),
                                              framedCoordinate(ay, raster.height)};
        }
    }
}

// The four pixels weighted (the weights add up to 256), two channels at a time: red and blue
// in one word, green in another, neither overflowing 32 bits.
inline std::uint32_t weighted(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
    const std::uint32_t w11 = fx * fy >> 8, w01 = fy - w11, w10 = fx - w11;
    const std::uint32_t w00 = 256 - w10 - w01 - w11;
    const std::uint32_t redBlue = (p00 & 0xFF00FFu) * w00 + (p10 & 0xFF00FFu) * w10 +
                                  (p01 & 0xFF00FFu) * w01 + (p11 & 0xFF00FFu) * w11;
    const std::uint32_t green = (p00 & 0xFF00u) * w00 + (p10 & 0xFF00u) * w10 +
                                (p01 & 0xFF00u) * w01 + (p11 & 0xFF00u) * w11;
    return (redBlue >> 8 & 0xFF00FFu) | (green >> 8 & 0xFF00u);
}

template <bool Tiled>
void samplePixels(PlaneMap& map, const PlaneSource& source) {
    struct LevelView {
        const std::uint32_t* pixels;
        std::int32_t width;
        std::int32_t maskX, maskY;
    };
    std::vector<LevelView> views;
    for (const PlaneRaster& level : source.levels()) {
        views.push_back({level.pixels.data(), level.width, level.width - 1, level.height - 1});
    }
    const std::size_t count = map.entries.size();
    map.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const LevelView& view = views[map.levels[i]];
        const MapEntry e = map.entries[i];
        const std::int32_t x0 = e.x >> FractionBits, y0 = e.y >> FractionBits;
        const auto fx = static_cast<std::uint32_t>(e.x & 0xFF);
        const auto fy = static_cast<std::uint32_t>(e.y & 0xFF);
        std::int32_t x1 = x0 + 1, y1 = y0 + 1;
        if constexpr (Tiled) {
            x1 &= view.maskX;
            y1 &= view.maskY;
        }
        const std::uint32_t* top = view.pixels + static_cast<std::ptrdiff_t>(y0) * view.width;
        const std::uint32_t* bottom = view.pixels + static_cast<std::ptrdiff_t>(y1) * view.width;
        const std::uint32_t p00 = top[x0], p10 = top[x1], p01 = bottom[x0], p11 = bottom[x1];
        // Inside a square of one colour, as most of the built-in pictures are, nothing blends.
        map.pixels[i] = (p00 == p10 && p01 == p11 && p00 == p01)
                            ? p00
                            : Opaque | weighted(p00, p10, p01, p11, fx, fy);
    }
}

}  // namespace

void drawPlaneImage(Canvas& canvas, const PlaneSource& source, const PlanePlacement& placement,
                    PlaneMapping mapping, const InversionCircle& circle) {
    if (source.empty() || !viewportIsDrawable() || !(placement.width > 0) ||
        !std::isfinite(placement.width) || !std::isfinite(placement.left) ||
        !std::isfinite(placement.top)) {
        return;
    }
    if (mapping == PlaneMapping::Image && !(circle.radius > 0 && std::isfinite(circle.radius))) {
        return;
    }
    MapKey key{Viewport.pixelWidth, Viewport.pixelHeight, Viewport.scaleX,   Viewport.scaleY,
               Viewport.originX,    Viewport.originY,    0,                  0,
               0,                   mapping,             placement,          source.serial()};
    if (mapping == PlaneMapping::Image) {
        key.centreX = circle.centreX;
        key.centreY = circle.centreY;
        key.radius = circle.radius;
    }
    PlaneMap& map = keptMap();
    if (!(map.key == key) || map.entries.empty()) {
        map.key = key;
        buildMap(map, source, placement, mapping, circle);
    }
    if (source.tiled()) {
        samplePixels<true>(map, source);
    } else {
        samplePixels<false>(map, source);
    }
    canvas.drawImage(0, 0, {key.width, key.height, map.pixels});
}

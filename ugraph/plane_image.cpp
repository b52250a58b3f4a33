#include "ugraph/plane_image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <optional>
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
// column is averaged with the white beyond the picture's edge.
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
        std::copy_n(
            inner.pixels.begin() + static_cast<std::ptrdiff_t>(y) * inner.width, inner.width,
            outer.pixels.begin() + static_cast<std::ptrdiff_t>(y + Frame) * outer.width + Frame);
    }
    return outer;
}

}  // namespace

PlaneSource::PlaneSource(const PlaneRaster& base) : serial_(nextSerial()) {
    if (base.width <= 0 || base.height <= 0 ||
        base.pixels.size() != static_cast<std::size_t>(base.width) * base.height) {
        return;
    }
    width_ = base.width;
    height_ = base.height;
    std::vector<PlaneRaster> levels;
    PlaneRaster level = base;
    for (std::uint32_t& p : level.pixels) p |= Opaque;
    for (;;) {
        const bool last = level.width == 1 && level.height == 1;
        PlaneRaster next = last ? PlaneRaster{} : halved(level);
        levels.push_back(framed(level));
        if (last) break;
        level = std::move(next);
    }

    const std::int64_t besideFirst = levels[0].width;
    const std::int64_t width = besideFirst + (levels.size() > 1 ? levels[1].width : 0);
    std::int64_t column = 0;
    for (std::size_t at = 1; at < levels.size(); ++at) column += levels[at].height;
    const std::int64_t height = std::max<std::int64_t>(levels[0].height, column);
    atlas_.stride = width;
    atlas_.pixels.assign(static_cast<std::size_t>(width * height), White);
    std::int64_t top = 0;
    for (std::size_t at = 0; at < levels.size(); ++at) {
        PlaneRaster& raster = levels[at];
        const std::int64_t place = at == 0 ? 0 : top * width + besideFirst;
        if (at > 0) top += raster.height;
        levels_.push_back({place, raster.width, raster.height});
        for (int y = 0; y < raster.height; ++y) {
            std::copy_n(raster.pixels.data() + static_cast<std::size_t>(y) * raster.width,
                        raster.width, atlas_.pixels.data() + place + y * width);
        }
        // Each level is held once, in the atlas.
        raster = PlaneRaster{};
    }
}

PlaneRaster PlaneSource::level(std::size_t index) const {
    const LevelPlace& place = levels_.at(index);
    PlaneRaster raster{place.width, place.height, {}};
    raster.pixels.reserve(static_cast<std::size_t>(place.width) * place.height);
    for (int y = 0; y < place.height; ++y) {
        const std::uint32_t* row = atlas_.pixels.data() + place.base + y * atlas_.stride;
        raster.pixels.insert(raster.pixels.end(), row, row + place.width);
    }
    return raster;
}

namespace {

// Where one pixel of the drawing reads: the place of the top-left one of the four pixels the
// sample blends, in the atlas of the picture's levels (PlaneSource::Atlas), and the fixed-point
// fractions towards the next ones.
struct MapEntry {
    std::uint32_t offset;
    std::uint32_t fractions;  // x in the low byte, y in the next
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
    std::vector<std::uint32_t> pixels;
};

PlaneMap& keptMap() {
    static PlaneMap map;
    return map;
}

// One coordinate of a framed level in fixed point, kept between the centres of the picture's
// first and last pixels, so that nothing inside the picture blends with the white beyond it.
inline std::int32_t framedCoordinate(double at, double last) {
    return static_cast<std::int32_t>((std::min(std::max(at, 0.0), last) + Frame) * FractionScale);
}

// round(log2(footprint)) for a footprint above 1, read from the exponent of footprint * √2
// (the library's ilogb costs a call for every pixel); 0 for a footprint up to 1, whose
// product's exponent is at most 0.
inline int nearestLevel(double footprint) {
    const auto bits = bitCast<std::uint64_t>(footprint * std::numbers::sqrt2);
    const int exponent = static_cast<int>(bits >> 52 & 0x7FF) - 1023;
    return footprint > 1 ? exponent : 0;
}

bool allFinite(double a, double b, double c) {
    // The difference of a value with itself is 0 for finite ones and NaN for the others.
    return (a - a) + (b - b) + (c - c) == 0;
}

// The columns of a row are worked in blocks: first where each pixel's point lands in the
// picture and how large its footprint is there, in plain arithmetic over arrays that the
// compiler turns into vector instructions (the division among them), then the level and
// fixed point of each, which need integers.
constexpr int Block = 64;

struct LevelShape {
    double shrink;        // 2^-level
    double lastX, lastY;  // the level's last pixel inside the picture (inside its frame)
    std::int64_t base;    // the level's first pixel in the atlas
};

// The entry of a fixed-point position (non-negative) in a level.
inline MapEntry entryAt(std::int32_t x, std::int32_t y, const LevelShape& shape,
                        std::int64_t stride) {
    const std::int64_t offset = shape.base + (y >> FractionBits) * stride + (x >> FractionBits);
    return {static_cast<std::uint32_t>(offset),
            static_cast<std::uint32_t>((x & 0xFF) | (y & 0xFF) << 8)};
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

// The colours of a run of mapped pixels.
void sampleRun(const PlaneSource::Atlas& atlas, const MapEntry* entries, std::uint32_t* pixels,
               std::size_t count) {
    const std::uint32_t* at = atlas.pixels.data();
    const std::ptrdiff_t stride = atlas.stride;
    for (std::size_t i = 0; i < count; ++i) {
        const MapEntry e = entries[i];
        const std::uint32_t* top = at + e.offset;
        const std::uint32_t p00 = top[0], p10 = top[1], p01 = top[stride], p11 = top[stride + 1];
        // Inside an area of one colour nothing blends.
        pixels[i] =
            ((p00 ^ p10) | (p00 ^ p01) | (p00 ^ p11)) == 0
                ? p00
                : Opaque | weighted(p00, p10, p01, p11, e.fractions & 0xFF, e.fractions >> 8);
    }
}

// Where the points of the drawing are read: a picture's coordinates x' = (x − left) · perUnitX,
// y' = (y − top) · perUnitY of a world point (x, y), and the footprint there, per unit of the
// mapping's local scale.
struct ReadFrame {
    double left, top, perUnitX, perUnitY, footprintPerScale;
};

// Works the drawing block by block: `work(xs, ys, footprints, first, count)` gets the points
// that the `count` pixels from index `first` on show, in the frame's coordinates, and each
// pixel's footprint there. The arithmetic is plain, over arrays of a fixed length, so that the
// compiler turns it into vector instructions (the division among them); past a row's end the
// block is worked too, unread.
template <typename Work>
void forEachBlock(const MapKey& key, const InversionCircle& circle, const ReadFrame& frame,
                  Work&& work) {
    const double squaredRadius = circle.radius * circle.radius;
    const double unitsPerColumn = 1 / key.scaleX;
    alignas(16) double xs[Block], ys[Block], footprints[Block];
    std::size_t i = 0;
    for (int row = 0; row < key.height; ++row) {
        const double worldY = (key.originY - static_cast<double>(row)) / key.scaleY;
        const double dy = worldY - circle.centreY, dy2 = dy * dy;
        for (int first = 0; first < key.width; first += Block) {
            const double firstColumn = static_cast<double>(first) - key.originX;
            if (key.mapping == PlaneMapping::Image) {
                for (int j = 0; j < Block; ++j) {
                    const double x = (firstColumn + j) * unitsPerColumn;
                    const double dx = x - circle.centreX;
                    const double k = squaredRadius / (dx * dx + dy2);
                    xs[j] = (circle.centreX + k * dx - frame.left) * frame.perUnitX;
                    ys[j] = (circle.centreY + k * dy - frame.top) * frame.perUnitY;
                    footprints[j] = frame.footprintPerScale * k;
                }
            } else {
                const double y = (worldY - frame.top) * frame.perUnitY;
                for (int j = 0; j < Block; ++j) {
                    const double x = (firstColumn + j) * unitsPerColumn;
                    xs[j] = (x - frame.left) * frame.perUnitX;
                    ys[j] = y;
                    footprints[j] = frame.footprintPerScale;
                }
            }
            const int count = std::min(Block, key.width - first);
            work(xs, ys, footprints, i, count);
            i += static_cast<std::size_t>(count);
        }
    }
}

// Computes the mapping anew and samples each block while its entries are at hand.
void buildMap(PlaneMap& map, const PlaneSource& source, const PlanePlacement& placement,
              const InversionCircle& circle) {
    const MapKey& key = map.key;
    const std::size_t count = static_cast<std::size_t>(key.width) * key.height;
    map.entries.resize(count);
    map.pixels.resize(count);
    const PlaneSource::Atlas& atlas = source.atlas();
    const auto& levels = source.levelPlaces();
    const int lastLevel = static_cast<int>(levels.size()) - 1;
    std::vector<LevelShape> shapes;
    for (int level = 0; level <= lastLevel; ++level) {
        const PlaneSource::LevelPlace& place = levels[static_cast<std::size_t>(level)];
        shapes.push_back({std::ldexp(1.0, -level), static_cast<double>(place.width - 2 * Frame - 1),
                          static_cast<double>(place.height - 2 * Frame - 1), place.base});
    }
    const double sourcePerUnit = source.width() / placement.width;
    const ReadFrame frame{placement.left, placement.top, sourcePerUnit, -sourcePerUnit,
                          sourcePerUnit / key.scaleX};
    const double sourceWidth = source.width(), sourceHeight = source.height();
    forEachBlock(key, circle, frame, [&](const double* sxs, const double* sys,
                                         const double* footprints, std::size_t first, int end) {
        MapEntry* entries = &map.entries[first];
        for (int j = 0; j < end; ++j) {
            const double sx = sxs[j], sy = sys[j], footprint = footprints[j];
            if (!allFinite(sx, sy, footprint)) {
                // M itself: the image of every far point, where the plane around the picture
                // is white (the frame).
                entries[j] = {0, 0};
                continue;
            }
            // The level whose pixels are nearest in size to the pixel's footprint.
            const int level = std::min(lastLevel, nearestLevel(footprint));
            const LevelShape& shape = shapes[static_cast<std::size_t>(level)];
            // Bilinear samples sit at pixel centres.
            const double ax = sx * shape.shrink - 0.5, ay = sy * shape.shrink - 0.5;
            if ((sx >= 0) & (sy >= 0) & (sx < sourceWidth) & (sy < sourceHeight)) {
                entries[j] = entryAt(framedCoordinate(ax, shape.lastX),
                                     framedCoordinate(ay, shape.lastY), shape, atlas.stride);
            } else {
                entries[j] = {0, 0};  // the frame: white
            }
        }
        sampleRun(atlas, entries, &map.pixels[first], static_cast<std::size_t>(end));
    });
}

// The key of a drawing through the current viewport, or nothing when nothing can be drawn.
std::optional<MapKey> drawingKey(PlaneMapping mapping, const InversionCircle& circle,
                                 const PlanePlacement& placement, std::uint64_t picture) {
    if (!viewportIsDrawable()) return std::nullopt;
    if (mapping == PlaneMapping::Image && !(circle.radius > 0 && std::isfinite(circle.radius))) {
        return std::nullopt;
    }
    MapKey key{Viewport.pixelWidth, Viewport.pixelHeight, Viewport.scaleX, Viewport.scaleY,
               Viewport.originX,    Viewport.originY,     0,               0,
               0,                   mapping,              placement,       picture};
    if (mapping == PlaneMapping::Image) {
        key.centreX = circle.centreX;
        key.centreY = circle.centreY;
        key.radius = circle.radius;
    }
    return key;
}

}  // namespace

PlanePattern::PlanePattern() : serial_(nextSerial()) {}

void drawPlaneImage(Canvas& canvas, const PlaneSource& source, const PlanePlacement& placement,
                    PlaneMapping mapping, const InversionCircle& circle) {
    if (source.empty() || !(placement.width > 0) || !std::isfinite(placement.width) ||
        !std::isfinite(placement.left) || !std::isfinite(placement.top)) {
        return;
    }
    const std::optional<MapKey> key = drawingKey(mapping, circle, placement, source.serial());
    if (!key) return;
    PlaneMap& map = keptMap();
    if (!(map.key == *key) || map.entries.empty()) {
        map.key = *key;
        buildMap(map, source, placement, circle);
    } else {
        sampleRun(source.atlas(), map.entries.data(), map.pixels.data(), map.entries.size());
    }
    canvas.drawImage(0, 0, {key->width, key->height, map.pixels});
}

void drawPlaneImage(Canvas& canvas, const PlanePattern& pattern, PlaneMapping mapping,
                    const InversionCircle& circle) {
    const std::optional<MapKey> key = drawingKey(mapping, circle, {}, pattern.serial());
    if (!key) return;
    PlaneMap& map = keptMap();
    if (!(map.key == *key) || map.pixels.empty()) {
        map.key = *key;
        // A pattern needs no mapping: its colours are kept whole.
        map.entries.clear();
        map.pixels.resize(static_cast<std::size_t>(key->width) * key->height);
        forEachBlock(*key, circle, {0, 0, 1, 1, 1 / key->scaleX},
                     [&](const double* xs, const double* ys, const double* footprints,
                         std::size_t first, int count) {
                         pattern.colours(xs, ys, footprints, &map.pixels[first], count);
                     });
    }
    canvas.drawImage(0, 0, {key->width, key->height, map.pixels});
}

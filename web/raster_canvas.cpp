#include "web/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fktint/cp1252.h"
#include "ugraph/solid_polyline.h"
#include "web/text_painter.h"

namespace {

// One pixel on, two off (a cosmetic dotted pen).
constexpr long long DotPeriod = 3;

// Runs with a point farther away than this are stepped in doubles (thinSegment), as the
// desktop's canvas leaves them to QPainter after cutting them.
constexpr double SafeCoordinate = 1 << 20;
// Ellipses larger than this are drawn row by row from their equation: the midpoint walk would
// take a step for every pixel of their outline, also far outside the picture.
constexpr double ThinEllipseLimit = 32768;
// A dash of four pen widths, a gap of two.
constexpr double DashOn = 4, DashPeriod = 6;

int pixelSizeOf(int pointSize) {
    const int pixels = static_cast<int>(std::lround(pointSize * 96.0 / 72.0));
    return pixels > 0 ? pixels : 1;
}

// Where an aliased wide line through pixel (x, y) is centred, as Qt centres it: an odd width on
// the pixel's middle, so that it covers as many pixels on each side; an even one on the pixel's
// top-left corner, so that it covers the pixel and those before it.
double wideLineCentre(int width) { return width % 2 == 0 ? 0 : 0.5; }

// Half the ellipse's width at the vertical offset d from its centre.
double halfWidth(double a, double b, double d) {
    if (b <= 0) return 0.0;
    const double q = d / b;
    return q >= 1.0 || q <= -1.0 ? 0.0 : a * std::sqrt(1.0 - q * q);
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, bool smooth, TextPainter* text)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      smooth_(smooth),
      text_(text),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              packed(colors::White)) {}

std::uint32_t RasterCanvas::packed(Rgb color) {
    return 0xFF000000u | static_cast<std::uint32_t>(color.blue) << 16 |
           static_cast<std::uint32_t>(color.green) << 8 | color.red;
}

Rgb RasterCanvas::pixelAt(int x, int y) const {
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16)};
}

void RasterCanvas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), packed(colors::White));
    textBoxes_.clear();
}

void RasterCanvas::put(long long x, long long y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = value;
}

void RasterCanvas::blend(long long x, long long y, Rgb color, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
    if (coverage >= 1) {
        pixel = packed(color);
        return;
    }
    const auto mix = [coverage](unsigned under, unsigned over) {
        return static_cast<std::uint8_t>(std::lround(under + (double(over) - under) * coverage));
    };
    pixel = packed({mix(pixel & 0xFF, color.red), mix(pixel >> 8 & 0xFF, color.green),
                    mix(pixel >> 16 & 0xFF, color.blue)});
}

void RasterCanvas::fillRow(long long y, long long from, long long to, std::uint32_t value) {
    if (y < 0 || y >= height_) return;
    from = std::max(from, 0LL);
    to = std::min(to, static_cast<long long>(width_) - 1);
    if (from > to) return;
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    std::fill(row + from, row + to + 1, value);
}

bool RasterCanvas::patternOn(long long position) const {
    switch (pen().style) {
        case PenStyle::Solid: return true;
        case PenStyle::Dotted: return position % DotPeriod == 0;
        case PenStyle::Dashed: {
            const long long w = std::max(pen().width, 1);
            return position % static_cast<long long>(DashPeriod * w) <
                   static_cast<long long>(DashOn * w);
        }
    }
    return true;
}

void RasterCanvas::thinSegment(PixelPoint from, PixelPoint to, long long& phase) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const long long length = std::max(std::llabs(dx), std::llabs(dy));
    if (length == 0) return;
    const bool steep = std::llabs(dy) > std::llabs(dx);
    // A solid line is stepped as Qt's cosmetic stroker steps it: along the major axis in
    // increasing order from its lower end, leaving out the pixel of its upper end, the other
    // axis followed in 16.16 fixed point from half a step on where it grows. A patterned
    // line runs from its start, so that its dots are counted from there.
    const bool fromLowerEnd = pen().style == PenStyle::Solid && (steep ? dy : dx) < 0;
    const PixelPoint start = fromLowerEnd ? to : from;
    const long long major0 = steep ? start.y : start.x;
    const long long step = fromLowerEnd ? 1 : ((steep ? dy : dx) > 0 ? 1 : -1);
    const long long minorDelta = (steep ? dx : dy) * (fromLowerEnd ? -1 : 1) * step;
    const long long majorSize = steep ? height_ : width_;
    const long long minor0 = steep ? start.x : start.y;
    const long long minorSize = steep ? width_ : height_;
    const long long increment = minorDelta * 65536 / length;
    const long long halfStep = pen().style == PenStyle::Solid && increment > 0 ? 32 : 0;
    // Qt first cuts a segment to the picture and steps only the part inside; the fixed-point
    // step of a segment reaching far beyond it would lose the slope, so such a one is followed
    // in doubles.
    const auto inside = [&](PixelPoint p) {
        return p.x >= -1 && p.y >= -1 && p.x <= width_ + 1 && p.y <= height_ + 1;
    };
    const bool exactSteps = inside(from) && inside(to);
    const double slope = double(minorDelta) / double(length);
    const auto minorAt = [&](long long i) {
        if (!exactSteps)
            return minor0 + static_cast<long long>(std::floor((double(i) + double(halfStep) / 64.0) * slope));
        const double exact = double(i * 64 + halfStep) * double(increment) / 64.0;
        return minor0 + static_cast<long long>(std::floor(exact / 65536.0));
    };
    // The steps whose pixel lies inside the picture along the major axis, then along the other.
    long long first = 0, last = length;  // [first, last): one end's pixel is left out
    if (step > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0 + 1);
    }
    if (minorDelta != 0) {
        const double a = (-1.0 - double(minor0)) / slope, b = (double(minorSize) - double(minor0)) / slope;
        // Past the run's length either bound changes nothing: clamped before the conversion.
        const double most = double(length) + 2;
        first = std::max(first, static_cast<long long>(std::floor(std::clamp(std::min(a, b), -most, most))) - 1);
        last = std::min(last, static_cast<long long>(std::ceil(std::clamp(std::max(a, b), -most, most))) + 1);
    } else if (minor0 < 0 || minor0 >= minorSize) {
        first = last;
    }
    const std::uint32_t value = packed(pen().color);
    for (long long i = first; i < last; ++i) {
        if (!patternOn(phase + i)) continue;
        const long long major = major0 + i * step;
        const long long minor = minorAt(i);
        if (steep)
            put(minor, major, value);
        else
            put(major, minor, value);
    }
    phase += length;
}

bool RasterCanvas::clipToPicture(Point& from, Point& to, double margin) const {
    const double dx = to.x - from.x, dy = to.y - from.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x + margin, width_ - 1 + margin - from.x, from.y + margin,
                         height_ - 1 + margin - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    to = {from.x + t1 * dx, from.y + t1 * dy};
    from = {from.x + t0 * dx, from.y + t0 * dy};
    return true;
}

void RasterCanvas::fillPolygon(std::span<const Point> points, std::uint32_t value) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const long long firstRow = std::max(0LL, static_cast<long long>(std::floor(top)) - 1);
    const long long lastRow =
        std::min(static_cast<long long>(height_) - 1, static_cast<long long>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (long long y = firstRow; y <= lastRow; ++y) {
        // Pixels whose centre lies inside, by the even-odd rule.
        const double centre = double(y) + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= centre) == (b.y <= centre)) continue;
            crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double left = std::max(crossings[i], -1.0);
            const double right = std::min(crossings[i + 1], double(width_) + 1);
            fillRow(y, static_cast<long long>(std::ceil(left - 0.5)),
                    static_cast<long long>(std::ceil(right - 0.5)) - 1, value);
        }
    }
}

void RasterCanvas::fillDisc(Point centre, double diameter, std::uint32_t value) {
    const double r = diameter / 2;
    for (long long y = static_cast<long long>(std::floor(centre.y - r));
         y <= static_cast<long long>(std::ceil(centre.y + r)); ++y) {
        const double d = double(y) + 0.5 - centre.y;
        if (std::fabs(d) > r) continue;
        const double half = std::sqrt(r * r - d * d);
        fillRow(y, static_cast<long long>(std::ceil(centre.x - half - 0.5)),
                static_cast<long long>(std::ceil(centre.x + half - 0.5)) - 1, value);
    }
}

void RasterCanvas::wideSegment(Point from, Point to, double penWidth, std::uint32_t value) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    // The band around the line through the pixels' centres (or corners, for an even width).
    const double c = wideLineCentre(static_cast<int>(penWidth));
    const double nx = -dy / length * penWidth / 2, ny = dx / length * penWidth / 2;
    const Point band[4] = {{from.x + c + nx, from.y + c + ny},
                           {to.x + c + nx, to.y + c + ny},
                           {to.x + c - nx, to.y + c - ny},
                           {from.x + c - nx, from.y + c - ny}};
    fillPolygon(band, value);
}

double RasterCanvas::patternCoverage(double along) const {
    if (pen().style == PenStyle::Solid) return 1.0;
    const double w = std::max(pen().width, 1);
    const double period = pen().style == PenStyle::Dotted ? double(DotPeriod) : DashPeriod * w;
    const double on = pen().style == PenStyle::Dotted ? 1.0 : DashOn * w;
    // The pixel's stretch of the run, [along - 0.5, along + 0.5], against the pattern's on
    // stretches [k period, k period + on): a part of a pixel where a dash ends inside it.
    const double u = std::fmod(along, period);  // along >= 0
    const auto overlap = [u](double from, double to) {
        return std::max(0.0, std::min(u + 0.5, to) - std::max(u - 0.5, from));
    };
    return std::min(1.0, overlap(0, on) + overlap(period, period + on));
}

void RasterCanvas::smoothSegment(const SmoothSegment& segment) {
    const Point from = segment.from, to = segment.to;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const bool steep = std::fabs(dy) > std::fabs(dx);
    const double majorFrom = steep ? from.y : from.x, majorTo = steep ? to.y : to.x;
    const double minorFrom = steep ? from.x : from.y;
    const double slope = (steep ? dx : dy) / (steep ? dy : dx);
    const double half = segment.penWidth / 2;
    // No pixel farther than this from the segment is touched; along the other axis that is at
    // most `reach` from the line, also around the round ends.
    const double ends = half + 0.5;
    const double reach = ends * (1 + std::fabs(slope));
    const long long majorSize = steep ? height_ : width_, minorSize = steep ? width_ : height_;
    const long long firstMajor =
        std::max(0LL, static_cast<long long>(std::floor(std::min(majorFrom, majorTo) - ends)));
    const long long lastMajor = std::min(
        majorSize - 1, static_cast<long long>(std::ceil(std::max(majorFrom, majorTo) + ends)));
    for (long long major = firstMajor; major <= lastMajor; ++major) {
        const double centre = minorFrom + (double(major) - majorFrom) * slope;
        const long long firstMinor = std::max(0LL, static_cast<long long>(std::floor(centre - reach)));
        const long long lastMinor =
            std::min(minorSize - 1, static_cast<long long>(std::ceil(centre + reach)));
        for (long long minor = firstMinor; minor <= lastMinor; ++minor) {
            const double px = double(steep ? minor : major), py = double(steep ? major : minor);
            const double along = ((px - from.x) * dx + (py - from.y) * dy) / length;
            const double acrossDistance = std::fabs((px - from.x) * dy - (py - from.y) * dx) / length;
            // Past a joint the end is round (the next segment goes on from there); past the
            // run's own ends it is cut square, as the desktop's flat cap.
            double distance = acrossDistance, ending = 1.0;
            if (segment.runStart)
                ending = std::min(ending, std::clamp(along + 0.5, 0.0, 1.0));
            else if (along < 0)
                distance = std::hypot(acrossDistance, along);
            if (segment.runEnd)
                ending = std::min(ending, std::clamp(length - along + 0.5, 0.0, 1.0));
            else if (along > length)
                distance = std::hypot(acrossDistance, along - length);
            const double coverage = std::clamp(half + 0.5 - distance, 0.0, 1.0) * ending *
                                    patternCoverage(segment.travelled + std::clamp(along, 0.0, length));
            // Where segments overlap (at every joint) a pixel takes the most any of them covers:
            // the run is one stroke, its joints no darker than its middle.
            const auto shade = static_cast<std::uint8_t>(std::lround(coverage * 255));
            if (shade == 0) continue;
            const std::size_t index = static_cast<std::size_t>(py) * width_ + static_cast<std::size_t>(px);
            if (runCoverage_[index] == 0) runPixels_.push_back(index);
            runCoverage_[index] = std::max(runCoverage_[index], shade);
        }
    }
}

void RasterCanvas::smoothRun(std::span<const PixelPoint> points, int penWidth) {
    runCoverage_.resize(pixels_.size());
    const double margin = penWidth + 2;
    double travelled = 0;  // along the run, for the pen's pattern
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a{double(points[i].x), double(points[i].y)};
        const Point b{double(points[i + 1].x), double(points[i + 1].y)};
        Point from = a, to = b;
        const double start = travelled;
        travelled += std::hypot(b.x - a.x, b.y - a.y);
        if (!clipToPicture(from, to, margin)) continue;
        // The pattern counts along the whole run, not from each segment's start: a curve's
        // segments are a few pixels long, shorter than one dash.
        smoothSegment({from, to, double(penWidth), start + std::hypot(from.x - a.x, from.y - a.y),
                       i == 0, i + 2 == points.size()});
    }
    for (const std::size_t index : runPixels_) {
        blend(static_cast<long long>(index % width_), static_cast<long long>(index / width_), pen().color,
              runCoverage_[index] / 255.0);
        runCoverage_[index] = 0;
    }
    runPixels_.clear();
}

bool RasterCanvas::writesSolidPolyline(std::span<const PixelPoint> points) const {
    // As the desktop's canvas: a run of more than one segment, or a slanted one, with a solid
    // thin pen and no point so far away that the fixed-point steps could not hold it.
    const bool axisLine =
        points.size() == 2 && (points[0].x == points[1].x || points[0].y == points[1].y);
    if (axisLine || smooth_ || pen().style != PenStyle::Solid || pen().width > 1 ||
        width_ > LargestPolylineImage || height_ > LargestPolylineImage)
        return false;
    return std::all_of(points.begin(), points.end(), [](PixelPoint p) {
        return std::abs(double(p.x)) < SafeCoordinate && std::abs(double(p.y)) < SafeCoordinate;
    });
}

void RasterCanvas::drawPolyline(std::span<const PixelPoint> points) {
    if (writesSolidPolyline(points)) {
        writeSolidPolyline({pixels_.data(), width_, width_, height_}, points, packed(pen().color));
        return;
    }
    const int penWidth = std::max(pen().width, 1);
    // A thin line along a row or a column covers whole pixels: smooth, as on the desktop, it is
    // the crisp line, its dots whole.
    const bool crispAxisLine = points.size() == 2 && pen().style != PenStyle::Dashed &&
                               (points[0].x == points[1].x || points[0].y == points[1].y);
    if (smooth_ && !(penWidth == 1 && crispAxisLine)) {
        smoothRun(points, penWidth);
        return;
    }
    if (penWidth == 1) {
        long long phase = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            thinSegment(points[i], points[i + 1], phase);
            // Where a solid run turns, Qt closes the gap the two segments would leave at
            // their joint with a pixel of its own: the joint's.
            if (pen().style == PenStyle::Solid && i + 2 < points.size())
                put(points[i + 1].x, points[i + 1].y, packed(pen().color));
        }
        return;
    }
    const std::uint32_t value = packed(pen().color);
    const double margin = penWidth + 2;
    double travelled = 0;  // along the run, for the dashes
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a{double(points[i].x), double(points[i].y)};
        const Point b{double(points[i + 1].x), double(points[i + 1].y)};
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        Point from = a, to = b;
        const double start = travelled;
        travelled += length;
        if (!clipToPicture(from, to, margin)) continue;
        if (pen().style == PenStyle::Solid) {
            wideSegment(from, to, penWidth, value);
            // Rounded joints: no notch where the run turns.
            if (i + 2 < points.size() && to.x == b.x && to.y == b.y)
                fillDisc({b.x + wideLineCentre(penWidth), b.y + wideLineCentre(penWidth)}, penWidth, value);
            continue;
        }
        // Dashes along the visible part, in the phase of the whole run.
        const double offset = start + std::hypot(from.x - a.x, from.y - a.y);
        const double visible = std::hypot(to.x - from.x, to.y - from.y);
        const double period = DashPeriod * penWidth, on = DashOn * penWidth;
        for (double s = -std::fmod(offset, period); s < visible; s += period) {
            const double s0 = std::max(s, 0.0), s1 = std::min(s + on, visible);
            if (s1 <= s0) continue;
            const auto at = [&](double t) {
                return Point{from.x + (to.x - from.x) * t / visible,
                             from.y + (to.y - from.y) * t / visible};
            };
            wideSegment(at(s0), at(s1), penWidth, value);
        }
    }
}

void RasterCanvas::drawPixel(PixelPoint at, Rgb color) { put(at.x, at.y, packed(color)); }

void RasterCanvas::drawImageBlock(PixelPoint topLeft, const CanvasImage& image) {
    const long long left = std::max<long long>(topLeft.x, 0);
    const long long right = std::min<long long>(static_cast<long long>(topLeft.x) + image.width, width_);
    const long long top = std::max<long long>(topLeft.y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(topLeft.y) + image.height, height_);
    for (long long y = top; y < bottom; ++y) {
        const std::uint32_t* from =
            image.pixels.data() + (y - topLeft.y) * image.width - topLeft.x;
        std::uint32_t* to = pixels_.data() + y * width_;
        for (long long x = left; x < right; ++x) {
            // 0xffRRGGBB to the buffer's RGBA bytes: red and blue change places.
            const std::uint32_t v = from[x];
            to[x] = 0xFF000000u | (v & 0x0000FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
        }
    }
}

void RasterCanvas::thinEllipse(int left, int top, int width, int height) {
    // The midpoint walk over one quarter from the top towards the right; each step hands over
    // a run of `length` columns starting `x` right of the middle, `y` rows above it, and the
    // other three quarters are its mirror images. Whole-pixel arithmetic as Qt's raster engine
    // has for a 1-pixel pen, so that the pixels are the same.
    const double a = width / 2.0, b = height / 2.0;
    const double aa = a * a, bb = b * b;
    const long long middleX = left + (width + 1) / 2, middleY = top + (height + 1) / 2;
    const std::uint32_t outline = packed(pen().color), fill = packed(brush().color);
    const bool filled = brush().style == BrushStyle::Solid;
    const auto runs = [&](long long x, long long y, long long length) {
        if (length <= 0) return;
        const long long column = middleX + x, row = middleY - y;
        const long long mirrorColumn = middleX - x - (length - 1) - (width & 1);
        const long long mirrorLength = std::min(length, column - mirrorColumn);
        const long long mirrorRow = middleY + y - (height & 1);
        if (filled && mirrorColumn + mirrorLength < column) {
            fillRow(row, mirrorColumn + mirrorLength - 1, column - 1, fill);
            if (mirrorRow > row) fillRow(mirrorRow, mirrorColumn + mirrorLength - 1, column - 1, fill);
        }
        fillRow(row, mirrorColumn, mirrorColumn + mirrorLength - 1, outline);
        fillRow(row, column, column + length - 1, outline);
        if (mirrorRow > row) {
            fillRow(mirrorRow, mirrorColumn, mirrorColumn + mirrorLength - 1, outline);
            fillRow(mirrorRow, column, column + length - 1, outline);
        }
    };
    long long x = 0, y = (height + 1) / 2, start = 0;
    double d = bb - aa * b + 0.25 * aa;
    while (aa * (2.0 * y - 1) > 2 * bb * (x + 1.0)) {
        if (d < 0) {
            d += bb * (2.0 * x + 3);
            ++x;
        } else {
            d += bb * (2.0 * x + 3) + aa * (2 - 2.0 * y);
            runs(start, y, x - start + 1);
            start = ++x;
            --y;
        }
    }
    runs(start, y, x - start + 1);
    d = bb * (x + 0.5) * (x + 0.5) + aa * ((y - 1.0) * (y - 1.0) - bb);
    while (y > (height & 1)) {
        if (d < 0) {
            d += bb * (2.0 * x + 2) + aa * (3 - 2.0 * y);
            ++x;
        } else {
            d += aa * (3 - 2.0 * y);
        }
        --y;
        runs(x, y, 1);
    }
}

void RasterCanvas::smoothEllipse(int left, int top, int right, int bottom) {
    // Pixel centres on whole coordinates, as the smooth desktop canvas has them.
    const double cx = (double(left) + right - 1) / 2, cy = (double(top) + bottom - 1) / 2;
    const double a = (double(right) - left - 1) / 2, b = (double(bottom) - top - 1) / 2;
    const double half = std::max(pen().width, 1) / 2.0;
    const bool filled = brush().style == BrushStyle::Solid;
    // Rows and columns within reach of the outline; inside the inner one every pixel is filled
    // whole, and no outline reaches it.
    const double ao = a + half + 1, bo = b + half + 1;
    const double ai = a - half - 1, bi = b - half - 1;
    const long long firstRow = std::max(static_cast<long long>(std::floor(cy - bo)), 0LL);
    const long long lastRow =
        std::min(static_cast<long long>(std::ceil(cy + bo)), static_cast<long long>(height_) - 1);
    const std::uint32_t fill = packed(brush().color);
    for (long long y = firstRow; y <= lastRow; ++y) {
        const double dy = double(y) - cy;
        const double outer = halfWidth(ao, bo, dy);
        const double inner = ai > 0 && bi > 0 ? halfWidth(ai, bi, dy) : 0.0;
        const long long innerFrom = static_cast<long long>(std::ceil(cx - inner));
        const long long innerTo = static_cast<long long>(std::floor(cx + inner));
        if (filled && inner > 0) fillRow(y, innerFrom, innerTo, fill);
        const long long from = std::max(static_cast<long long>(std::floor(cx - outer)), 0LL);
        const long long to =
            std::min(static_cast<long long>(std::ceil(cx + outer)), static_cast<long long>(width_) - 1);
        for (long long x = from; x <= to; ++x) {
            if (inner > 0 && x >= innerFrom && x <= innerTo) {
                x = innerTo;
                continue;
            }
            // The distance from the outline, to first order: the ellipse's equation over the
            // length of its gradient (exact enough within a few pixels of it).
            const double u = (double(x) - cx) / a, v = dy / b;
            const double gradient = 2 * std::hypot(u / a, v / b);
            const double distance = gradient > 0 ? (u * u + v * v - 1) / gradient : -std::min(a, b);
            if (filled) blend(x, y, brush().color, std::clamp(0.5 - distance, 0.0, 1.0));
            blend(x, y, pen().color, std::clamp(half + 0.5 - std::fabs(distance), 0.0, 1.0));
        }
    }
}

void RasterCanvas::drawEllipse(int left, int top, int right, int bottom) {
    // A box of one or two pixels across has no curve to smooth; one too large for the
    // doubles' precision near its outline is drawn as below, row by row.
    if (smooth_ && right - left > 2 && bottom - top > 2 && double(right) - left < SafeCoordinate &&
        double(bottom) - top < SafeCoordinate) {
        smoothEllipse(left, top, right, bottom);
        return;
    }
    if (pen().width <= 1 && double(right) - left < ThinEllipseLimit &&
        double(bottom) - top < ThinEllipseLimit) {
        thinEllipse(left, top, right - left - 1, bottom - top - 1);
        return;
    }
    // Pixel centres: the outline runs through the centres of the box's outer pixels (for an
    // even pen width through their top-left corners, as a wide line's).
    const double shift = wideLineCentre(pen().width) - 0.5;
    const double cx = (double(left) + right - 1) / 2 + shift, cy = (double(top) + bottom - 1) / 2 + shift;
    const double a = (double(right) - left - 1) / 2, b = (double(bottom) - top - 1) / 2;
    const double band = (std::max(pen().width, 1) - 1) / 2.0;
    const double ao = a + band, bo = b + band;
    const double ai = std::max(a - band, 0.0), bi = std::max(b - band, 0.0);
    const std::uint32_t outline = packed(pen().color), fill = packed(brush().color);
    const bool filled = brush().style == BrushStyle::Solid;
    const long long firstRow = std::max(static_cast<long long>(std::floor(cy - bo)), 0LL);
    const long long lastRow =
        std::min(static_cast<long long>(std::ceil(cy + bo)), static_cast<long long>(height_) - 1);
    for (long long y = firstRow; y <= lastRow; ++y) {
        // The outline covers, in each row, the columns the curve passes between the row's
        // upper and lower edge.
        const double e0 = y - 0.5 - cy, e1 = y + 0.5 - cy;
        if (e1 < -bo || e0 > bo) continue;
        const double d0 = std::clamp(e0, -bo, bo), d1 = std::clamp(e1, -bo, bo);
        const double outer =
            d0 <= 0 && d1 >= 0 ? ao : std::max(halfWidth(ao, bo, d0), halfWidth(ao, bo, d1));
        const double inner = std::min(halfWidth(ai, bi, std::clamp(e0, -bi, bi)),
                                      halfWidth(ai, bi, std::clamp(e1, -bi, bi)));
        const long long rightFrom = std::llround(cx + inner), rightTo = std::llround(cx + outer);
        const long long leftFrom = std::llround(cx - outer), leftTo = std::llround(cx - inner);
        if (filled && leftTo + 1 <= rightFrom - 1) fillRow(y, leftTo + 1, rightFrom - 1, fill);
        fillRow(y, leftFrom, leftTo, outline);
        fillRow(y, rightFrom, rightTo, outline);
    }
}

void RasterCanvas::drawPolygon(std::span<const PixelPoint> points) {
    if (brush().style == BrushStyle::Solid) {
        std::vector<Point> corners;
        corners.reserve(points.size());
        for (PixelPoint p : points) corners.push_back({double(p.x), double(p.y)});
        fillPolygon(corners, packed(brush().color));
    }
    std::vector<PixelPoint> closed(points.begin(), points.end());
    closed.push_back(points.front());
    drawPolyline(closed);
}

void RasterCanvas::drawText(PixelPoint topLeft, std::string_view text) {
    if (text_ == nullptr || text.empty()) return;
    const int size = pixelSizeOf(font().pointSize);
    const std::string utf8 = utf8FromCp1252(text);
    if (!transparentText()) {
        const int advance = text_->advance(font(), size, utf8);
        const int height = text_->lineHeight(font(), size);
        for (int y = 0; y < height; ++y)
            fillRow(static_cast<long long>(topLeft.y) + y, topLeft.x,
                    static_cast<long long>(topLeft.x) + advance - 1, packed(colors::White));
    }
    // Nothing of a text lies right of the picture's edge: a legend of thousands of characters
    // is not laid out at all there.
    if (topLeft.x >= width_ || topLeft.y >= height_) return;
    const TextBitmap& bitmap = text_->render(font(), size, utf8);
    const int left = std::min(0, bitmap.left);
    const int right = std::max(text_->advance(font(), size, utf8), bitmap.left + bitmap.width);
    textBoxes_.push_back({topLeft.x + left, topLeft.y, right - left,
                          std::max(text_->lineHeight(font(), size), bitmap.height)});
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
            if (p[3] == 0) continue;
            // Blended by its coverage also without smooth lines: a cut at half coverage would
            // drop the thin strokes of engines that smooth their texts lightly (a "+" became
            // a "−"), so that texts would read differently from one browser to the next.
            blend(static_cast<long long>(topLeft.x) + bitmap.left + x,
                  static_cast<long long>(topLeft.y) + y, {p[0], p[1], p[2]}, p[3] / 255.0);
        }
    }
}

int RasterCanvas::measureText(std::string_view text) {
    if (text_ == nullptr) return 0;
    return text_->advance(font(), pixelSizeOf(font().pointSize), utf8FromCp1252(text));
}

#include "ugraph/solid_polyline.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Directions of a segment along its major axis.
enum Direction : int {
    NoDirection = 0,
    Down = 1,
    Up = 2,
    Rightwards = 4,
    Leftwards = 8,
};

// The column of a joint without a pixel to join.
constexpr int NoPixel = INT_MIN;

// What a segment leaves to the next one of the same polyline.
struct Joint {
    PixelPoint lastPixel{NoPixel, NoPixel};
    int direction = NoDirection;
    bool axisAligned = false;
};

// The cut end points are taken in 1/64 pixel, truncated.
constexpr int Half = 32;

int toSubPixels(double v) { return static_cast<int>(v * 64.); }

// Division in 16.16 fixed point; |numerator| < |denominator| here.
int fixedDivide(int numerator, int denominator) {
    return static_cast<int>((static_cast<long long>(numerator) * 65536) / denominator);
}

// A segment ready to be stepped: a runs along its major axis, b along the other one, both
// in increasing a; `reversed` says that the segment itself runs the other way.
struct Stepping {
    bool steep = false;
    bool reversed = false;
    int direction = NoDirection;
    int reverse = NoDirection;  // the direction straight back
    int a1 = 0, a2 = 0;         // 26.6
    int b = 0;                  // 16.16, at a1
    int increment = 0;          // 16.16 per whole step of a

    PixelPoint at(int a, int minor) const {
        return steep ? PixelPoint{minor, a} : PixelPoint{a, minor};
    }
    // The pixel `steps` whole steps on from a, where the other coordinate is `bAtA`.
    PixelPoint stepped(int a, int bAtA, int steps) const {
        return at(a + steps,
                  static_cast<int>((bAtA + static_cast<long long>(steps) * increment) >> 16));
    }
};

class PolylineWriter {
public:
    PolylineWriter(const ImagePixels& image, std::uint32_t value)
        : image_(image),
          value_(value),
          xmin_(-1.0),
          xmax_(image.width + 1.0),
          ymin_(-1.0),
          ymax_(image.height + 1.0) {}

    // A closed polyline starts as if its last segment had just been drawn.
    void joinToLast(PixelPoint from, PixelPoint to);
    void segment(PixelPoint from, PixelPoint to);

private:
    bool cut(double& x1, double& y1, double& x2, double& y2);
    bool prepare(PixelPoint from, PixelPoint to, Stepping& s);
    void plot(PixelPoint p) const {
        if (static_cast<unsigned>(p.x) < static_cast<unsigned>(image_.width) &&
            static_cast<unsigned>(p.y) < static_cast<unsigned>(image_.height)) {
            image_.bits[p.y * image_.pixelsPerLine + p.x] = value_;
        }
    }

    const ImagePixels& image_;
    std::uint32_t value_;
    double xmin_, xmax_, ymin_, ymax_;
    Joint joint_;
};

// Cuts the segment to the widened picture; false when nothing of it is left. The order of
// the four cuts and each expression decide the last bits of the cut points, and with them
// which pixels are set: they follow Qt's.
bool PolylineWriter::cut(double& x1, double& y1, double& x2, double& y2) {
    const auto dropped = [this] {
        joint_.lastPixel.x = NoPixel;
        return false;
    };
    if (x1 < xmin_) {
        if (x2 <= xmin_) return dropped();
        y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
        x1 = xmin_;
    } else if (x1 > xmax_) {
        if (x2 >= xmax_) return dropped();
        y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
        x1 = xmax_;
    }
    if (x2 < xmin_) {
        joint_.lastPixel.x = NoPixel;
        y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
        x2 = xmin_;
    } else if (x2 > xmax_) {
        joint_.lastPixel.x = NoPixel;
        y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
        x2 = xmax_;
    }
    if (y1 < ymin_) {
        if (y2 <= ymin_) return dropped();
        x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
        y1 = ymin_;
    } else if (y1 > ymax_) {
        if (y2 >= ymax_) return dropped();
        x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
        y1 = ymax_;
    }
    if (y2 < ymin_) {
        joint_.lastPixel.x = NoPixel;
        x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
        y2 = ymin_;
    } else if (y2 > ymax_) {
        joint_.lastPixel.x = NoPixel;
        x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
        y2 = ymax_;
    }
    return true;
}

// False when nothing of the segment is left to step.
bool PolylineWriter::prepare(PixelPoint from, PixelPoint to, Stepping& s) {
    double rx1 = from.x, ry1 = from.y, rx2 = to.x, ry2 = to.y;
    if (!cut(rx1, ry1, rx2, ry2)) return false;
    const int x1 = toSubPixels(rx1), y1 = toSubPixels(ry1);
    const int x2 = toSubPixels(rx2), y2 = toSubPixels(ry2);
    s.steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (!s.steep && x1 == x2) return false;
    s.a1 = s.steep ? y1 : x1;
    s.a2 = s.steep ? y2 : x2;
    int b1 = s.steep ? x1 : y1, b2 = s.steep ? x2 : y2;
    s.reversed = s.a1 > s.a2;
    if (s.reversed) {
        std::swap(s.a1, s.a2);
        std::swap(b1, b2);
    }
    const int forwards = s.steep ? Down : Rightwards, backwards = s.steep ? Up : Leftwards;
    s.direction = s.reversed ? backwards : forwards;
    s.reverse = s.reversed ? forwards : backwards;
    s.increment = fixedDivide(b2 - b1, s.a2 - s.a1);
    s.b = b1 * 1024;  // 26.6 to 16.16
    return true;
}

void PolylineWriter::joinToLast(PixelPoint from, PixelPoint to) {
    Stepping s;
    if (!prepare(from, to, s)) return;
    const int a = (s.a1 + Half) >> 6, end = (s.a2 + Half) >> 6;
    if (a == end) return;
    const int b = s.b + ((((a << 6) + (s.increment > 0 ? Half : 0) - s.a1) * s.increment) >> 6);
    joint_.lastPixel = s.reversed ? s.stepped(a, b, 0) : s.stepped(a, b, end - a - 1);
    joint_.direction = s.direction;
    joint_.axisAligned = std::abs(s.increment) < (1 << 14);
}

void PolylineWriter::segment(PixelPoint from, PixelPoint to) {
    Stepping s;
    if (!prepare(from, to, s)) return;  // the joint stays as it is
    const PixelPoint previous = joint_.lastPixel;

    // Turning straight back: the segment reaches half a pixel further at the joint, but
    // does not start a row (or column) before the previous segment's last one.
    const bool turnsBack = joint_.direction == s.reverse;
    if (turnsBack) {
        if (s.reversed) {
            s.a2 += Half;
        } else {
            s.a1 -= Half;
            s.b -= s.increment >> 1;
        }
    }
    int a = (s.a1 + Half) >> 6;
    int end = (s.a2 + Half) >> 6;  // one past the last row or column
    if (turnsBack && !s.reversed && (s.steep ? previous.y : previous.x) == a + 1) ++a;
    if (a == end) return;
    int b = s.b + ((((a << 6) + (s.increment > 0 ? Half : 0) - s.a1) * s.increment) >> 6);

    const auto lastOne = [&] { return s.stepped(a, b, s.reversed ? 0 : end - a - 1); };
    const PixelPoint first = s.stepped(a, b, s.reversed ? end - a - 1 : 0);
    PixelPoint last = lastOne();
    const bool axisAligned = std::abs(s.increment) < (1 << 14);
    if (previous.x != NoPixel) {
        const int dx = std::abs(previous.x - first.x), dy = std::abs(previous.y - first.y);
        if (first == previous) {
            // The joint's pixel is already set.
            if (s.reversed) {
                --end;
            } else {
                ++a;
                b += s.increment;
            }
        } else if (joint_.direction != s.direction &&
                   ((axisAligned && joint_.axisAligned && dx != 0 && dy != 0) || dy > 1)) {
            // A gap at the joint: one more pixel closes it. Qt also asks for two columns
            // apart, which changes no pixel here: at a joint inside the widened picture both
            // pixels lie on the columns of the joint or the one left of it (the other axis is
            // floored, and a half step is added only where it grows), so they are never two
            // columns apart; at a joint cut away, the pixel added lies before the segment's
            // start on the widened border, outside the picture. Rows can be two apart where
            // a segment meets an exact diagonal.
            if (s.reversed) {
                ++end;
            } else {
                --a;
                b -= s.increment;
            }
        } else if (joint_.direction == s.direction && dx <= 1 && dy > 1) {
            // On in the same direction from a joint cut away: half a step along.
            b += s.increment >> 1;
            last = lastOne();
        }
    }
    joint_.direction = s.direction;
    joint_.axisAligned = axisAligned;

    // At least one pixel, also when the joint took the only one: as Qt does.
    do {
        plot(s.at(a, b >> 16));
        b += s.increment;
    } while (++a < end);
    joint_.lastPixel = last;
}

}  // namespace

void writeSolidPolyline(const ImagePixels& image, std::span<const PixelPoint> points,
                        std::uint32_t value) {
    if (points.size() < 2) return;
    PolylineWriter writer(image, value);
    if (points.front() == points.back()) {
        writer.joinToLast(points[points.size() - 2], points.back());
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) writer.segment(points[i], points[i + 1]);
}

#include "ugraph/axis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "fktint/decimal_text.h"
#include "ugraph/decimal_comma.h"
#include "ugraph/viewport.h"

double tickStep(double span, int limit, AxisMapping toPixel) {
    const double n = std::trunc(span / 20.0) + 1.0;
    const long long zero = toPixel(0.0);
    double b = 1.0;
    // b grows without bound, so n / b reaches 0 and the loop ends; the isfinite test only
    // matters for spans that are themselves not finite.
    while (std::llabs(toPixel(n / b) - zero) > limit && std::isfinite(b)) {
        b *= 2.0;
        if (b == 8.0) b = 10.0;
        if (b == 80.0) b = 100.0;
    }
    return n / b;
}

namespace {

// More than any step of the deepest zoom needs; a bound for the loop and the buffer.
constexpr int MostTickDecimals = 40;

}  // namespace

int tickDecimals(double step) {
    if (!(std::isfinite(step) && step > 0)) return 0;
    int decimals = 0;
    for (double scaled = step; decimals < MostTickDecimals; scaled *= 10, ++decimals) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-10 * scaled) break;
    }
    return decimals;
}

std::string formatTickLabel(double value, int decimals) {
    // Room for the largest double with the most decimals.
    std::array<char, 400> buffer;
    const auto result = decimal_text::writeFixed(buffer.data(), buffer.data() + buffer.size(),
                                                 value, std::clamp(decimals, 0, MostTickDecimals));
    std::string text(buffer.data(), result.ptr);
    // Without decimals there is no point, and the zeros are the number's own.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return withDecimalSeparator(std::move(text));
}

namespace {

// Half of the head's opening angle, about 15.1 degrees.
constexpr double BarbAngle = 0.264346095279206;
constexpr double HeadLength = 14.0;

}  // namespace

void drawAxisArrow(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
    if (x1 == x2 && y1 == y2) return;
    const double pi = std::acos(-1.0);
    double angle = 0.0;
    if (x1 != x2) {
        angle = pi - std::atan((double(y2) - y1) / (double(x2) - x1));
    } else {
        angle = y2 < y1 ? -pi / 2 : pi / 2;
    }
    std::array<PixelPoint, 3> head;
    head[1] = {x2, y2};
    const double barbs[2] = {angle - BarbAngle, angle + BarbAngle};
    for (int i = 0; i < 2; ++i) {
        int dx = roundToInt(HeadLength * std::cos(barbs[i]));
        int dy = roundToInt(HeadLength * std::sin(barbs[i]));
        if (x1 > x2) {
            dx = -dx;
            dy = -dy;
        }
        head[i == 0 ? 0 : 2] = {x2 + dx, y2 - dy};
    }
    canvas.setBrushColor(canvas.pen().color);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.polygon(head);
    canvas.setBrushStyle(BrushStyle::Clear);
}

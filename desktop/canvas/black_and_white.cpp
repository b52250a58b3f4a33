#include "desktop/canvas/black_and_white.h"

namespace {

// Greys (the grids) keep their lightness, so they stay behind the curves; a grey darker
// than this would compete with the dashes and dots.
constexpr int LightestGridGrey = 200;

bool isGrey(Rgb color) { return color.red == color.green && color.green == color.blue; }

}  // namespace

QPen blackAndWhitePen(const CanvasPen& pen) {
    QPen result(blackAndWhiteColor(pen.color));
    result.setWidth(pen.width > 1 ? pen.width : 1);
    result.setCosmetic(true);
    result.setCapStyle(Qt::FlatCap);
    if (pen.color == colors::Red) {
        result.setDashPattern({6, 3});  // the image: dashes of 6 pen widths
    } else if (pen.color == colors::Green || pen.style == PenStyle::Dotted) {
        result.setStyle(Qt::DotLine);  // the circle, and the grid as it always is
    } else if (pen.color == colors::Fuchsia) {
        result.setStyle(Qt::DashDotLine);  // a fourth curve, should a job draw one
    } else {
        result.setStyle(Qt::SolidLine);
    }
    return result;
}

QColor blackAndWhiteColor(Rgb color) {
    if (color == colors::White || color == colors::Yellow) return Qt::white;
    if (isGrey(color) && color.red >= LightestGridGrey)
        return QColor(color.red, color.red, color.red);
    if (isGrey(color) && color != colors::Black)
        return QColor(LightestGridGrey, LightestGridGrey, LightestGridGrey);
    return Qt::black;
}

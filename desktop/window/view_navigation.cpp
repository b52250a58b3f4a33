// Moving about the picture: panning with the right button, zooming with the wheel about the
// mouse, the start view back, and the keys of the picture. The view is the world point in the
// picture's middle (View.centreX, View.centreY) and ZoomFactor; at the origin it is the classic
// view, pixel for pixel.
#include <QLineEdit>
#include <cmath>

#include "app/number_field.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/tform1.h"
#include "ugraph/viewport.h"

namespace {

// The same limit the zoom buttons keep: beyond it the picture has no mapping.
constexpr double ZoomLimit = 1e10;

// World coordinates of a pixel, not rounded, through the picture on the screen.
double worldX(double column) { return (column - Viewport.originX) / Viewport.scaleX; }
double worldY(double row) { return (Viewport.originY - row) / Viewport.scaleY; }

}  // namespace

void TForm1::resetView() {
    ZoomFactor = 1;
    View.centreX = 0;
    View.centreY = 0;
    PB5P();
}

void TForm1::startPan(int x, int y) {
    // A right-button press on M drags M, as every button does.
    if (Dragging) return;
    panning_ = true;
    panFrom_ = QPoint(x, y);
}

void TForm1::panBy(int dx, int dy) {
    if (!viewportIsDrawable() || (dx == 0 && dy == 0)) return;
    View.centreX -= dx / Viewport.scaleX;
    View.centreY += dy / Viewport.scaleY;
    PB5P();
}

void TForm1::zoomAt(int notches, QPoint at) {
    if (!viewportIsDrawable()) {
        wheelZoom(notches);
        return;
    }
    // The world point under the mouse stays under the mouse.
    const double mx = worldX(at.x()), my = worldY(at.y());
    const double before = ZoomFactor;
    double after = before;
    for (int n = notches; n > 0; --n) after = std::max(after / 1.1, 1 / ZoomLimit);
    for (int n = notches; n < 0; ++n) after = std::min(after * 1.1, ZoomLimit);
    const double ratio = after / before;
    const double centreX = mx - (mx - View.centreX) * ratio;
    const double centreY = my - (my - View.centreY) * ratio;
    if (std::isfinite(centreX) && std::isfinite(centreY)) {
        View.centreX = centreX;
        View.centreY = centreY;
    }
    ZoomFactor = after;
    PB5P();
}

void TForm1::pictureKey(int key, Qt::KeyboardModifiers modifiers) {
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    int dx = 0, dy = 0;
    switch (key) {
        case Qt::Key_Space: D10C(); return;
        case Qt::Key_Plus: S3Click(); return;
        case Qt::Key_Minus: S5Click(); return;
        case Qt::Key_0: resetView(); return;
        case Qt::Key_Left: dx = -step; break;
        case Qt::Key_Right: dx = step; break;
        case Qt::Key_Up: dy = -step; break;
        case Qt::Key_Down: dy = step; break;
        default: return;
    }
    // M moves by whole pixels of the picture, written as a drag writes it.
    const double column = std::nearbyint(toPixelXReal(readNumberField(*E24))) + dx;
    const double row = std::nearbyint(toPixelYReal(readNumberField(*E23))) + dy;
    if (!viewportIsDrawable() || !std::isfinite(column) || !std::isfinite(row)) return;
    E24->setText(formatNumber(worldX(column), 1, 5));
    E23->setText(formatNumber(worldY(row), 1, 5));
    PB5P();
}

// Moving about the picture: panning with the right button, zooming with the wheel about the
// mouse, the start view back, and the keys of the picture; the rules are in
// app/picture_navigation.h.
#include "app/picture_navigation.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"

void TForm1::resetView() {
    Scene scene = gatherScene(*this);
    ::resetView(scene);
    applyScene(*this, scene);
    PB5P();
}

void TForm1::startPan(int x, int y) {
    // A right-button press on M drags M, as every button does.
    if (Dragging) return;
    panning_ = true;
    panFrom_ = QPoint(x, y);
}

void TForm1::panBy(int dx, int dy) {
    Scene scene = gatherScene(*this);
    if (!::panBy(scene, dx, dy)) return;
    applyScene(*this, scene);
    PB5P();
}

void TForm1::zoomAt(int notches, QPoint at) {
    Scene scene = gatherScene(*this);
    ::zoomAt(scene, notches, at.x(), at.y());
    applyScene(*this, scene);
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
    Scene scene = gatherScene(*this);
    if (!moveCentreByPixels(scene, dx, dy)) return;
    applyScene(*this, scene);
    PB5P();
}

// Moving about the picture: panning with the right button, zooming with the wheel about the
// mouse, the start view back, and the keys of the picture; the rules are in
// app/picture_navigation.h and app/picture_keys.h.
#include <QScopedValueRollback>

#include "app/picture_keys.h"
#include "app/picture_navigation.h"
#include "desktop/window/scene_document.h"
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

void TForm1::zoomAt(int notches, QPoint at, double milliseconds) {
    Scene scene = gatherScene(*this);
    ::zoomAt(scene, notches, at.x(), at.y());
    applyScene(*this, scene);
    {
        const QScopedValueRollback wheeling(wheeling_, true);
        PB5P();
    }
    Document->settleWheel(milliseconds);
}

namespace {

PictureKey pictureKeyOf(int key) {
    switch (key) {
        case Qt::Key_Space: return PictureKey::Space;
        case Qt::Key_Plus: return PictureKey::Plus;
        case Qt::Key_Minus: return PictureKey::Minus;
        case Qt::Key_0: return PictureKey::Zero;
        case Qt::Key_Left: return PictureKey::Left;
        case Qt::Key_Right: return PictureKey::Right;
        case Qt::Key_Up: return PictureKey::Up;
        case Qt::Key_Down: return PictureKey::Down;
        default: return PictureKey::Other;
    }
}

}  // namespace

void TForm1::pictureKey(int key, Qt::KeyboardModifiers modifiers) {
    const PictureKeyAction action =
        pictureKeyAction(pictureKeyOf(key), modifiers.testFlag(Qt::ShiftModifier));
    switch (action.kind) {
        case PictureKeyAction::None: return;
        case PictureKeyAction::ToggleAnimation: D10C(); return;
        case PictureKeyAction::ZoomIn: S3Click(); return;
        case PictureKeyAction::ZoomOut: S5Click(); return;
        case PictureKeyAction::ResetView: resetView(); return;
        case PictureKeyAction::MoveCentre: break;
    }
    Scene scene = gatherScene(*this);
    if (!moveCentreByPixels(scene, action.dx, action.dy)) return;
    applyScene(*this, scene);
    PB5P();
}

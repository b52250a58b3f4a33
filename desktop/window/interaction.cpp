// What changes the picture without typing: dragging the centre or A, the animation, zoom and
// grids. The rules are the application layer's; each handler hands it the window's scene and
// shows what comes back.
#include <QPushButton>
#include <QTimer>

#include "app/animation_control.h"
#include "app/animation_step.h"
#include "app/picture_navigation.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"

void TForm1::PB5D(int x, int y) {
    const Grip grip = gripAt(gatherScene(*this), x, y);
    Dragging = grip == Grip::Centre;
    DraggingA = grip == Grip::PointA;
}

void TForm1::PB5M(int x, int y) {
    Scene scene = gatherScene(*this);
    if (gripAt(scene, x, y) != Grip::Nothing)
        paintbox1->setCursor(Qt::PointingHandCursor);
    else
        paintbox1->unsetCursor();
    if (DraggingA && dragPointATo(scene, x, y)) setTeachingViews(scene.views);
    if (!Dragging) return;
    dragCentreTo(scene, x, y);
    applyScene(*this, scene);
    PB5P();
}

void TForm1::PB5U() {
    if (!Dragging && !DraggingA) return;
    Dragging = false;
    DraggingA = false;
    PB5P();
}

void TForm1::D10C() {
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    const AnimationButton button = animationButton(Timer1->isActive());
    B2->setText(QString::fromStdString(button.caption));
    B2->setAccessibleName(QString::fromStdString(button.accessibleName));
    Document->settle();
}

void TForm1::Timer1Timer() {
    Scene scene = gatherScene(*this);
    stepAnimation(scene, paintbox1->width(), paintbox1->height());
    applyScene(*this, scene);
    PB5P();
}

void TForm1::S1Click() {
    MillimetreGridOn = !MillimetreGridOn;
    PB5P();
}

void TForm1::S36C() {
    GridOn = !GridOn;
    PB5P();
}

void TForm1::S3Click() { wheelZoom(1); }

void TForm1::S4Click() { resetView(); }

void TForm1::S5Click() { wheelZoom(-1); }

void TForm1::wheelZoom(int notches) {
    // However many notches arrive at once, the picture is drawn once.
    Scene scene = gatherScene(*this);
    zoomBy(scene, notches);
    applyScene(*this, scene);
    PB5P();
}

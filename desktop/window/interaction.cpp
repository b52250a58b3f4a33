// What changes the picture without typing: dragging the centre, the animation, zoom and grids.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "fktint/interpreter_state.h"
#include "app/animation_choice.h"
#include "desktop/window/increment_spin_edit.h"
#include "app/number_field.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_document.h"
#include "desktop/window/tform1.h"
#include "ugraph/grid_switches.h"
#include "ugraph/viewport.h"

namespace {

// Zooming has no limit of its own, but a factor that underflows to 0 or overflows leaves no
// mapping at all; the factor stays inside the range where the picture still has one.
constexpr double ZoomLimit = 1e10;

// The integer mapping truncates toward zero; done on the double so that a far-away value
// compares as far away instead of overflowing the integer.
bool outside(double pixel, int extent) {
    const double column = std::trunc(pixel);
    return column > extent || column < 0;
}

}  // namespace

bool TForm1::onCentre(int x, int y) const {
    // Ties to even, as the platform's default rounding does; kept in doubles so that a centre
    // far outside cannot overflow.
    const double cx = std::nearbyint(toPixelXReal(readNumberField(*E24)));
    const double cy = std::nearbyint(toPixelYReal(readNumberField(*E23)));
    return std::abs(x - cx) < 5 && std::abs(y - cy) < 5;
}

void TForm1::PB5D(int x, int y) {
    if (onCentre(x, y))
        Dragging = true;
    else if (onPointA(x, y))
        DraggingA = true;
}

void TForm1::PB5M(int x, int y) {
    if (onCentre(x, y) || onPointA(x, y))
        paintbox1->setCursor(Qt::PointingHandCursor);
    else
        paintbox1->unsetCursor();
    if (DraggingA) dragPointA(x, y);
    if (!Dragging) return;
    E24->setText(formatNumber(toWorldX(x), 1, 5));
    E23->setText(formatNumber(toWorldY(y), 1, 5));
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
    B2->setText(Timer1->isActive() ? tr("Abbruch") : tr("Animation"));
    Document->settle();
}

void TForm1::Timer1Timer() {
    const double d = Rx12->value();
    const auto reverse = [this] { Rx12->setValue(-Rx12->value()); };
    switch (ComboBox1->currentIndex()) {
        case AnimateRadius: {
            double r = readNumberField(*E22) + d;
            if (toPixelXReal(readNumberField(*E24) + r) > paintbox1->width()) reverse();
            if (r <= 0.1) {
                reverse();
                r = 0.1;
            }
            E22->setText(formatNumber(r, 1, 2));
            break;
        }
        case AnimateCentreX: {
            const double x = readNumberField(*E24) + d;
            if (outside(toPixelXReal(x), paintbox1->width())) reverse();
            E24->setText(formatNumber(x, 1, 2));
            break;
        }
        case AnimateCentreY: {
            const double y = readNumberField(*E23) + d;
            if (outside(toPixelYReal(y), paintbox1->height())) reverse();
            E23->setText(formatNumber(y, 1, 2));
            break;
        }
        case AnimatePoint: animatePointA(d); break;
        case AnimateTransition: animateTransition(d); break;
        default: {  // AnimateParameter
            const double p = FormulaVars.P + d;
            if (std::abs(p) > 10) reverse();
            EditP->setText(formatNumber(p, 1, 2));
            break;
        }
    }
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
    // A notch away from the user enlarges the picture, as the zoom-in button does; however many
    // notches arrive at once, the picture is drawn once.
    for (; notches > 0; --notches) ZoomFactor = std::max(ZoomFactor / 1.1, 1 / ZoomLimit);
    for (; notches < 0; ++notches) ZoomFactor = std::min(ZoomFactor * 1.1, ZoomLimit);
    PB5P();
}

#include "desktop/window/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // the hand cursor over the centre needs moves without a button
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keys of the picture (animation, moving M, zoom) need the focus: a click or Tab gives it.
    setFocusPolicy(Qt::StrongFocus);
}

void PaintBox::present(QImage picture) {
    picture_ = std::move(picture);
    fresh_ = true;
    if (!painting_) update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    painting_ = true;
    if (!fresh_) emit paintRequested();
    painting_ = false;
    fresh_ = false;
    QPainter painter(this);
    // The top row and the left column are left to the white panel behind: the copy starts at (1, 1).
    const QRect copied(1, 1, picture_.width() - 1, picture_.height() - 1);
    painter.fillRect(rect(), Qt::white);
    if (copied.isValid()) painter.drawImage(copied, picture_, copied);
    // The keys act on the picture only while it has the focus: a frame says so. It is drawn on
    // the screen only, never into the picture that is saved, copied or printed.
    if (hasFocus()) {
        const QColor frame = palette().color(QPalette::Highlight);
        const int w = width(), h = height(), f = FocusFrameWidth;
        for (const QRect& side : {QRect(0, 0, w, f), QRect(0, h - f, w, f), QRect(0, 0, f, h),
                                  QRect(w - f, 0, f, h)})
            painter.fillRect(side, frame);
    }
}

void PaintBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseDown(at.x(), at.y());
    if (event->button() == Qt::RightButton) emit rightButtonDown(at.x(), at.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent*) { emit mouseUp(); }

void PaintBox::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels deliver fractions of a notch; they count once they add up to one.
    constexpr int NotchDelta = 120;
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / NotchDelta;
    wheelRest_ -= notches * NotchDelta;
    const QPoint at = event->position().toPoint();
    if (notches != 0)
        emit wheelTurned(notches, at.x(), at.y(), static_cast<double>(event->timestamp()));
    event->accept();
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers());
    event->accept();
}

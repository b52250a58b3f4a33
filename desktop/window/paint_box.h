#pragma once
// The drawing area: shows the picture the window drew off-screen and passes the mouse on.
// It never draws a curve itself; a paint the system asks for is handed to the window's redraw.

#include <QImage>
#include <QWidget>

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Takes a freshly drawn picture and shows it with the next paint.
    void present(QImage picture);
    const QImage& picture() const { return picture_; }

    // The width of the frame drawn along the edge while the picture has the keyboard focus.
    static constexpr int FocusFrameWidth = 2;

signals:
    // The system wants the area painted and no fresh picture is waiting.
    void paintRequested();
    void mouseDown(int x, int y);
    // The right button went down (after mouseDown): where a drag of the background pans.
    void rightButtonDown(int x, int y);
    void mouseMoved(int x, int y);
    void mouseUp();
    // Wheel turned by this many notches (positive away from the user) with the mouse at x, y,
    // at the event's time in milliseconds.
    void wheelTurned(int notches, int x, int y, double milliseconds);
    // A key pressed while the picture has the keyboard focus.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus frame comes and goes with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    bool fresh_ = false;
    bool painting_ = false;
    int wheelRest_ = 0;
};

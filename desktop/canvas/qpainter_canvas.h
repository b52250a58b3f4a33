#pragma once
// The engine's canvas on any Qt paint device: a QImage for the screen and PNG export,
// a QSvgGenerator for vector export. It renders exactly what the engine asks: no
// antialiasing, 1-pixel pens, a dotted pen (one pixel on, two off) where the engine wants
// one; point sizes are taken at 96 dots per inch on every device, so 9 points are 12 pixels
// everywhere. Like the classic desktop line drawing, a line stops one pixel short of its end.
// A dashed pen dashes in proportion to its width. Asked to be smooth, it antialiases instead.
//
// On a 32-bit QImage, single horizontal and vertical lines (the grids, axes and ticks) and
// solid polylines (the curves) are written straight into the image, with the pixels Qt would
// set: Qt's line drawing costs several microseconds for each line across the picture; the
// grids alone, or a curve over a huge range whose samples criss-cross the picture, would
// take most of a redraw.

#include <QFont>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include "desktop/canvas/image_polyline.h"
#include "ugraph/canvas.h"

class QPaintDevice;

class QPainterCanvas final : public Canvas {
public:
    // Begins painting on the device; the destructor hands over what is pending and ends.
    // Smooth: lines, ellipses and texts antialiased, everything through QPainter, drawn half
    // a pixel down and right so that a 1-pixel line covers its own pixels, not two halves.
    explicit QPainterCanvas(QPaintDevice& device, bool smooth = false);
    ~QPainterCanvas() override;

    QPainter& painter() { return painter_; }

    // From now on every pen, fill and text is drawn in the photocopy style (black_and_white.h).
    void useBlackAndWhite();

    // The height of a line of text in the current font, in pixels.
    int lineHeight();

protected:
    void drawPolyline(std::span<const PixelPoint> points) override;
    void drawPixel(PixelPoint at, Rgb color) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void drawPolygon(std::span<const PixelPoint> points) override;
    void drawText(PixelPoint topLeft, std::string_view text) override;
    void drawImageBlock(PixelPoint topLeft, const CanvasImage& image) override;
    int measureText(std::string_view text) override;

private:
    // Whether pixels may be written into the image's memory: a 32-bit image, painted
    // without transformation, clipped to nothing less than the whole image.
    bool canWriteImage() const;
    // The image can be written directly while the painter maps through this transform.
    bool writesImageUnder(const QTransform& transform) const;
    // Whether a solid run, of any shape, can be written into the image directly.
    bool writesPolylineDirectly() const;
    // Whether a run is one axis-parallel line that can be written into the image directly.
    bool writesDirectly(std::span<const PixelPoint> points) const;
    void writeAxisLine(PixelPoint from, PixelPoint to);
    void drawLargeEllipse(int left, int top, int right, int bottom);
    // Qt lays out a whole text before it draws any of it, about a microsecond for every ten
    // characters, so a legend holding a formula of thousands of characters would cost a
    // millisecond. In an image nothing right of its edge shows: the text is cut after the
    // character where the advances of the characters, added up, pass twice the room left of
    // that edge, when the text laid out up to there reaches well past it. Other devices,
    // and images painted with a transformation, keep the whole text.
    QString visiblePart(const QString& text, int left) const;
    void applyPen();
    void applyBrush();
    void applyFont();
    QColor ink(Rgb color) const;

    bool blackAndWhite_ = false;
    QImage* image_ = nullptr;  // set when the device is a 32-bit image
    bool smooth_ = false;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    ImagePixels polylinePixels_;  // no bits when no image, too large, or another Qt's rules
    QPainter painter_;
    CanvasPen appliedPen_;
    CanvasBrush appliedBrush_;
    CanvasFont appliedFont_;
    QFont qfont_;
    QFontMetrics metrics_;
};

#include "desktop/canvas/qpainter_canvas.h"

#include <cstring>

#include <QPaintDevice>
#include <QPoint>
#include <QRect>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "desktop/canvas/black_and_white.h"
#include "desktop/canvas/cp1252.h"
#include "desktop/canvas/image_polyline.h"

namespace {

// Qt's rasteriser works in fixed point; coordinates far beyond any device are cut to this
// box first, in doubles, so a curve point millions of pixels away still draws the right stub.
constexpr double SafeCoordinate = 1 << 20;

QColor toQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

bool isSafe(PixelPoint p) {
    return std::abs(static_cast<double>(p.x)) < SafeCoordinate &&
           std::abs(static_cast<double>(p.y)) < SafeCoordinate;
}

// Liang-Barsky: the part of the segment inside the square |x|, |y| <= SafeCoordinate.
std::optional<QLineF> clipToSafeBox(PixelPoint a, PixelPoint b) {
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + SafeCoordinate, SafeCoordinate - x0, y0 + SafeCoordinate,
                         SafeCoordinate - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return std::nullopt;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) t1 = t;
        }
    }
    return QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
}

int pixelSizeOf(int pointSize) {
    const int pixels = static_cast<int>(std::lround(pointSize * 96.0 / 72.0));
    return pixels > 0 ? pixels : 1;
}

bool isThirtyTwoBitImage(const QPaintDevice& device) {
    if (device.devType() != QInternal::Image) return false;
    const QImage::Format format = static_cast<const QImage&>(device).format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// How far past an image's right edge a text is laid out before it is cut (see visiblePart);
// no glyph reaches this far back to the left.
constexpr long long TextCutMargin = 64;

// One pixel on, two off, counted from the line's first pixel.
constexpr int DotPeriod = 3;

// Qt's ellipses lose their way beyond about 100000 pixels across (they vanish or shift);
// larger ones are drawn here row by row, only over the device's rows.
constexpr int LargestQtEllipse = 32768;

struct RowSpan {
    long long from, to;  // inclusive columns
};

// Half the ellipse's width at the vertical offset d from its centre.
double halfWidth(double a, double b, double d) {
    const double q = d / b;
    return q >= 1.0 ? 0.0 : a * std::sqrt(1.0 - q * q);
}

}  // namespace

namespace {
// A smooth canvas puts pixel centres on whole coordinates.
const QTransform SmoothShift = QTransform::fromTranslate(0.5, 0.5);
}  // namespace

QPainterCanvas::QPainterCanvas(QPaintDevice& device, bool smooth)
    : smooth_(smooth), metrics_(qfont_) {
    if (isThirtyTwoBitImage(device)) {
        image_ = static_cast<QImage*>(&device);
        // Detaches now, before the painter holds the image; the painter then draws into the
        // same memory, so both kinds of drawing interleave in order.
        bits_ = image_->bits();
        bytesPerLine_ = image_->bytesPerLine();
        if (image_->width() <= LargestPolylineImage && image_->height() <= LargestPolylineImage &&
            runningQtHasThesePolylineRules()) {
            polylinePixels_ = {reinterpret_cast<std::uint32_t*>(bits_), bytesPerLine_ / 4,
                               image_->width(), image_->height()};
        }
    }
    painter_.begin(&device);
    if (image_ != nullptr) {
        // Qt's raster engine writes line pixels straight into a 32-bit image only while a
        // clip rectangle is set; without one every pixel goes through its general span
        // blending, several times slower. Clipping to the whole image changes no pixel.
        painter_.setClipRect(image_->rect());
    }
    painter_.setRenderHint(QPainter::Antialiasing, smooth_);
    painter_.setRenderHint(QPainter::TextAntialiasing, smooth_);
    if (smooth_) painter_.setTransform(SmoothShift);
    painter_.setBackgroundMode(Qt::TransparentMode);
    appliedPen_.width = -1;  // forces the first applyPen
    appliedBrush_.style = BrushStyle::Clear;
    painter_.setBrush(Qt::NoBrush);
    appliedFont_.pointSize = -1;
}

QPainterCanvas::~QPainterCanvas() {
    flush();
    painter_.end();
}

void QPainterCanvas::useBlackAndWhite() {
    flush();
    blackAndWhite_ = true;
    appliedPen_.width = -1;
    appliedBrush_.style = BrushStyle::Clear;
    painter_.setBrush(Qt::NoBrush);
}

QColor QPainterCanvas::ink(Rgb color) const {
    return blackAndWhite_ ? blackAndWhiteColor(color) : toQColor(color);
}

void QPainterCanvas::applyPen() {
    if (pen() == appliedPen_) return;
    appliedPen_ = pen();
    if (blackAndWhite_) {
        painter_.setPen(blackAndWhitePen(appliedPen_));
        return;
    }
    QPen qpen(toQColor(appliedPen_.color));
    qpen.setWidth(appliedPen_.width > 1 ? appliedPen_.width : 1);
    qpen.setCosmetic(true);
    switch (appliedPen_.style) {
        case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
        case PenStyle::Dotted: qpen.setStyle(Qt::DotLine); break;
        case PenStyle::Dashed: qpen.setStyle(Qt::DashLine); break;
    }
    qpen.setCapStyle(Qt::FlatCap);
    painter_.setPen(qpen);
}

void QPainterCanvas::applyBrush() {
    if (brush() == appliedBrush_) return;
    appliedBrush_ = brush();
    if (appliedBrush_.style == BrushStyle::Clear) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        painter_.setBrush(ink(appliedBrush_.color));
    }
}

void QPainterCanvas::applyFont() {
    const CanvasFont& wanted = font();
    if (wanted.name == appliedFont_.name && wanted.pointSize == appliedFont_.pointSize) return;
    appliedFont_ = wanted;
    qfont_ = QFont(fromCp1252(wanted.name));
    qfont_.setPixelSize(pixelSizeOf(wanted.pointSize));
    qfont_.setStyleStrategy(smooth_ ? QFont::PreferAntialias : QFont::NoAntialias);
    painter_.setFont(qfont_);
    metrics_ = QFontMetrics(qfont_);
}

bool QPainterCanvas::canWriteImage() const { return writesImageUnder(QTransform()); }

bool QPainterCanvas::writesImageUnder(const QTransform& transform) const {
    // The photocopy style needs dashes the direct writers do not draw.
    return image_ != nullptr && !blackAndWhite_ && painter_.transform() == transform &&
           painter_.clipBoundingRect() == transform.inverted().mapRect(QRectF(image_->rect()));
}

bool QPainterCanvas::writesPolylineDirectly() const {
    return polylinePixels_.bits != nullptr && pen().style == PenStyle::Solid && pen().width <= 1 &&
           canWriteImage();
}

bool QPainterCanvas::writesDirectly(std::span<const PixelPoint> points) const {
    return points.size() == 2 && pen().width <= 1 && pen().style != PenStyle::Dashed &&
           (points[0].x == points[1].x || points[0].y == points[1].y) &&
           // A line one pixel wide along a row or a column covers whole pixels: smoothing has
           // nothing to smooth there. Drawn smooth, the half-pixel shift would spread each dot
           // of the grid over two pixels, grey and blurred, at a tenth of the presentation
           // picture's cost; written directly it is the classic crisp line.
           writesImageUnder(smooth_ ? SmoothShift : QTransform());
}

void QPainterCanvas::writeAxisLine(PixelPoint from, PixelPoint to) {
    const long long dx = (to.x > from.x) - (to.x < from.x);
    const long long dy = (to.y > from.y) - (to.y < from.y);
    const long long length = std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                                      std::llabs(static_cast<long long>(to.y) - from.y));
    // The steps i in [first, last) whose pixel lies inside the image.
    long long first = 0, last = length;
    const auto clip = [&](long long start, long long step, long long size) {
        if (step == 0) {
            if (start < 0 || start >= size) last = first;
            return;
        }
        const long long a = step > 0 ? -start : start - (size - 1);
        const long long b = step > 0 ? size - start : start + 1;
        first = std::max(first, a);
        last = std::min(last, b);
    };
    clip(from.x, dx, image_->width());
    clip(from.y, dy, image_->height());
    const bool dotted = pen().style == PenStyle::Dotted;
    if (dotted && first % DotPeriod != 0) first += DotPeriod - first % DotPeriod;
    const long long stride = dotted ? DotPeriod : 1;
    const Rgb c = pen().color;
    const QRgb value = qRgb(c.red, c.green, c.blue);
    for (long long i = first; i < last; i += stride) {
        const int x = static_cast<int>(from.x + i * dx), y = static_cast<int>(from.y + i * dy);
        reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * bytesPerLine_)[x] = value;
    }
}

void QPainterCanvas::drawPolyline(std::span<const PixelPoint> points) {
    if (writesDirectly(points)) {
        writeAxisLine(points[0], points[1]);
        return;
    }
    bool safe = true;
    for (PixelPoint p : points) safe = safe && isSafe(p);
    if (safe && writesPolylineDirectly()) {
        const Rgb c = pen().color;
        writeSolidPolyline(polylinePixels_, points, qRgb(c.red, c.green, c.blue));
        return;
    }
    applyPen();
    if (safe) {
        // The engine's runs hold at most a few hundred points: no allocation here.
        QVarLengthArray<QPoint, 512> buffer;
        for (PixelPoint p : points) buffer.append(QPoint(p.x, p.y));
        painter_.drawPolyline(buffer.constData(), static_cast<int>(buffer.size()));
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (auto line = clipToSafeBox(points[i], points[i + 1])) painter_.drawLine(*line);
    }
}

void QPainterCanvas::drawPixel(PixelPoint at, Rgb color) {
    if (!canWriteImage()) {
        if (smooth_) {
            // A smooth canvas is shifted by half a pixel: the square is put back on the pixel.
            painter_.fillRect(QRectF(at.x - 0.5, at.y - 0.5, 1, 1), ink(color));
        } else {
            painter_.fillRect(QRect(at.x, at.y, 1, 1), ink(color));
        }
        return;
    }
    if (at.x >= 0 && at.x < image_->width() && at.y >= 0 && at.y < image_->height()) {
        reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(at.y) * bytesPerLine_)[at.x] =
            qRgb(color.red, color.green, color.blue);
    }
}

void QPainterCanvas::drawLargeEllipse(int left, int top, int right, int bottom) {
    // Pixel centres: the outline runs through the centres of the box's outer pixels.
    const double cx = (double(left) + right - 1) / 2, cy = (double(top) + bottom - 1) / 2;
    const double a = (double(right) - left - 1) / 2, b = (double(bottom) - top - 1) / 2;
    const long long width = painter_.device()->width();
    const long long height = painter_.device()->height();
    const QColor outline = ink(pen().color), fill = ink(brush().color);
    const bool filled = brush().style == BrushStyle::Solid;
    const auto paint = [&](long long y, RowSpan span, const QColor& color) {
        span.from = std::max(span.from, 0LL);
        span.to = std::min(span.to, width - 1);
        if (span.from <= span.to) {
            painter_.fillRect(QRect(int(span.from), int(y), int(span.to - span.from + 1), 1),
                              color);
        }
    };
    const long long firstRow = std::max<long long>(top, 0);
    const long long lastRow = std::min<long long>(bottom - 1LL, height - 1);
    for (long long y = firstRow; y <= lastRow; ++y) {
        // The outline covers, in each row, the columns the curve passes between the row's
        // upper and lower edge.
        const double d0 = std::clamp(y - 0.5 - cy, -b, b), d1 = std::clamp(y + 0.5 - cy, -b, b);
        const double inner = std::min(halfWidth(a, b, d0), halfWidth(a, b, d1));
        const double outer =
            d0 <= 0 && d1 >= 0 ? a : std::max(halfWidth(a, b, d0), halfWidth(a, b, d1));
        const RowSpan right{std::llround(cx + inner), std::llround(cx + outer)};
        const RowSpan left{std::llround(cx - outer), std::llround(cx - inner)};
        if (filled && left.to + 1 <= right.from - 1) paint(y, {left.to + 1, right.from - 1}, fill);
        paint(y, left, outline);
        paint(y, right, outline);
    }
}

void QPainterCanvas::drawEllipse(int left, int top, int right, int bottom) {
    if (double(right) - left > LargestQtEllipse || double(bottom) - top > LargestQtEllipse) {
        drawLargeEllipse(left, top, right, bottom);
        return;
    }
    applyPen();
    applyBrush();
    // The canvas's box excludes its right and bottom edges; Qt's outline of a QRect of
    // width w covers w + 1 columns.
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QPainterCanvas::drawPolygon(std::span<const PixelPoint> points) {
    applyPen();
    applyBrush();
    QVarLengthArray<QPoint, 8> buffer;
    for (PixelPoint p : points) buffer.append(QPoint(p.x, p.y));
    painter_.drawPolygon(buffer.constData(), static_cast<int>(buffer.size()));
}

QString QPainterCanvas::visiblePart(const QString& text, int left) const {
    if (!canWriteImage()) return text;
    const long long room = std::max(0LL, static_cast<long long>(image_->width()) - left);
    const long long enough = 2 * room + TextCutMargin;
    long long advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        advance += metrics_.horizontalAdvance(text[i]);
        if (advance > enough) {
            // Characters that lay out narrower than alone (a soft hyphen takes no room in a
            // line) could make the sum overshoot: the cut stands only where the text laid out
            // up to its last character reaches well past the edge.
            if (metrics_.horizontalAdvance(text.left(i)) > room + TextCutMargin) {
                return text.left(i + 1);
            }
            return text;
        }
    }
    return text;
}

void QPainterCanvas::drawImageBlock(PixelPoint topLeft, const CanvasImage& image) {
    // A 32-bit image of the same format wraps the pixels without copying them.
    QImage block(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                 image.width * 4, QImage::Format_RGB32);
    // The photocopy style prints the plane behind the curves in greys of its brightness, as a
    // copier would, so that its squares and rings still show.
    if (blackAndWhite_) block = block.convertToFormat(QImage::Format_Grayscale8);
    if (!canWriteImage() || image_->format() != QImage::Format_RGB32 || blackAndWhite_) {
        // Undo the smooth canvas's half-pixel shift: the block lies on whole pixels.
        const double shift = smooth_ ? 0.5 : 0.0;
        painter_.drawImage(QPointF(topLeft.x - shift, topLeft.y - shift), block);
        return;
    }
    const QRect target =
        QRect(QPoint(topLeft.x, topLeft.y), block.size()).intersected(image_->rect());
    if (target.isEmpty()) return;
    const qsizetype rowBytes = static_cast<qsizetype>(target.width()) * 4;
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const uchar* from = block.constScanLine(row - topLeft.y) + (target.left() - topLeft.x) * 4;
        std::memcpy(bits_ + row * bytesPerLine_ + target.left() * 4, from,
                    static_cast<std::size_t>(rowBytes));
    }
}

void QPainterCanvas::drawText(PixelPoint topLeft, std::string_view text) {
    applyFont();
    const QString qtext = visiblePart(fromCp1252(text), topLeft.x);
    if (!transparentText()) {
        painter_.fillRect(
            QRect(topLeft.x, topLeft.y, metrics_.horizontalAdvance(qtext), metrics_.height()),
            Qt::white);
    }
    // Text is drawn in the font's colour: the pen must be set again before the next line.
    painter_.setPen(ink(font().color));
    appliedPen_.width = -1;
    painter_.drawText(QPoint(topLeft.x, topLeft.y + metrics_.ascent()), qtext);
}

int QPainterCanvas::lineHeight() {
    applyFont();
    return metrics_.height();
}

int QPainterCanvas::measureText(std::string_view text) {
    applyFont();
    return metrics_.horizontalAdvance(fromCp1252(text));
}

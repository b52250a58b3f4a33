#include "ugraph/canvas.h"

#include <utility>

CanvasPen& Canvas::changePen() {
    flush();
    return pen_;
}

void Canvas::setBrushColor(Rgb color) {
    flush();
    brush_.color = color;
}

void Canvas::setBrushStyle(BrushStyle style) {
    flush();
    brush_.style = style;
}

void Canvas::setFont(std::string_view name, int pointSize) {
    flush();
    font_.name = name;
    font_.pointSize = pointSize;
}

void Canvas::setFontColor(Rgb color) {
    flush();
    font_.color = color;
}

void Canvas::setTransparentText(bool on) {
    flush();
    transparentText_ = on;
}

void Canvas::moveTo(int x, int y) {
    flush();
    position_ = {x, y};
}

void Canvas::lineTo(int x, int y) {
    if (runLength_ == 0) {
        run_[0] = position_;
        runLength_ = 1;
    }
    run_[runLength_++] = {x, y};
    position_ = {x, y};
    if (runLength_ == RunCapacity) {
        // Keep the joint: the next run starts where this one ends.
        flush();
    }
}

void Canvas::flush() {
    if (runLength_ >= 2) {
        drawPolyline(std::span<const PixelPoint>(run_.data(), runLength_));
    }
    runLength_ = 0;
}

void Canvas::setPixel(int x, int y, Rgb color) {
    flush();
    drawPixel({x, y}, color);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    flush();
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    drawEllipse(left, top, right, bottom);
}

void Canvas::polygon(std::span<const PixelPoint> points) {
    flush();
    if (!points.empty()) {
        drawPolygon(points);
    }
}

void Canvas::textOut(int x, int y, std::string_view text) {
    flush();
    drawText({x, y}, text);
}

void Canvas::drawImage(int left, int top, const CanvasImage& image) {
    flush();
    if (image.width <= 0 || image.height <= 0) return;
    if (image.pixels.size() / static_cast<std::size_t>(image.width) <
        static_cast<std::size_t>(image.height)) {
        return;
    }
    drawImageBlock({left, top}, image);
}

int Canvas::textWidth(std::string_view text) { return measureText(text); }

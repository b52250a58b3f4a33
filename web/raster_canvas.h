#pragma once
// The engine's canvas on a plain RGBA pixel buffer, for the browser edition: the picture is
// rasterised here, in C++, and the page only copies the buffer onto its <canvas>.
//
// It draws as the desktop's QPainter canvas does without antialiasing: 1-pixel lines that stop
// one pixel short of their end, a dotted pen of one pixel on and two off counted along the
// run, dashes in proportion to the pen's width, wide pens as filled bands with their joints
// rounded, ellipses inscribed in their box, polygons filled at pixel centres. Asked to be
// smooth, lines are antialiased instead. Point sizes are taken at 96 dots per inch, so 9
// points are 12 pixels, as on the desktop. Texts come from a TextPainter (the browser's font)
// and are always blended by their coverage, smooth lines or not.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ugraph/canvas.h"

class TextPainter;

class RasterCanvas final : public Canvas {
public:
    // A white picture of that size; without a text painter texts take no room and draw nothing.
    RasterCanvas(int width, int height, bool smooth, TextPainter* text);

    int width() const { return width_; }
    int height() const { return height_; }
    bool smooth() const { return smooth_; }
    // Pixels row by row, RGBA bytes in memory (as a browser's ImageData holds them).
    const std::uint32_t* pixels() const { return pixels_.data(); }
    Rgb pixelAt(int x, int y) const;
    // Back to white, with the same size.
    void clear();

    // The box of each text drawn since the canvas was made or cleared, in pixels: where the
    // browser's font puts its glyphs, which may differ from the desktop's font.
    struct TextBox {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    const std::vector<TextBox>& textBoxes() const { return textBoxes_; }

    // The 32-bit value of an opaque colour in the buffer.
    static std::uint32_t packed(Rgb color);

protected:
    void drawPolyline(std::span<const PixelPoint> points) override;
    void drawPixel(PixelPoint at, Rgb color) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void drawPolygon(std::span<const PixelPoint> points) override;
    void drawText(PixelPoint topLeft, std::string_view text) override;
    void drawImageBlock(PixelPoint topLeft, const CanvasImage& image) override;
    int measureText(std::string_view text) override;

private:
    struct Point {
        double x, y;
    };
    void put(long long x, long long y, std::uint32_t value);
    void blend(long long x, long long y, Rgb color, double coverage);
    void fillRow(long long y, long long from, long long to, std::uint32_t value);
    // One aliased 1-pixel segment; `phase` counts the pen's pattern along the run.
    void thinSegment(PixelPoint from, PixelPoint to, long long& phase);
    // A run antialiased: each pixel blended once, by the most any segment covers of it.
    void smoothRun(std::span<const PixelPoint> points, int penWidth);
    struct SmoothSegment {
        Point from, to;
        double penWidth;
        double travelled;       // how far along its run the segment starts, for the pattern
        bool runStart, runEnd;  // whether its ends are the run's (cut square) or joints (round)
    };
    // Adds the segment's coverage to the run's (runCoverage_, runPixels_).
    void smoothSegment(const SmoothSegment& segment);
    // How much of the pixel at that distance along a run the pen's pattern covers.
    double patternCoverage(double along) const;
    void wideSegment(Point from, Point to, double penWidth, std::uint32_t value);
    void fillPolygon(std::span<const Point> points, std::uint32_t value);
    void fillDisc(Point centre, double diameter, std::uint32_t value);
    // The ellipse antialiased: outline and inside blended by how much of each pixel they cover.
    void smoothEllipse(int left, int top, int right, int bottom);
    // A 1-pixel outline of the ellipse in the box of that width and height from (left, top).
    void thinEllipse(int left, int top, int width, int height);
    // Whether the run is written by writeSolidPolyline (ugraph/solid_polyline.h), with the
    // pixels of the desktop's canvas at every joint.
    bool writesSolidPolyline(std::span<const PixelPoint> points) const;
    // Whether the pattern of the current pen is on at that pixel of the run.
    bool patternOn(long long position) const;
    // The run cut, in doubles, to the picture widened by the pen; false when nothing is left.
    bool clipToPicture(Point& from, Point& to, double margin) const;

    int width_;
    int height_;
    bool smooth_;
    TextPainter* text_;
    std::vector<std::uint32_t> pixels_;
    std::vector<TextBox> textBoxes_;
    // The coverage of the run being drawn smooth, 0 to 255 by pixel (all 0 between runs), and
    // the pixels it has.
    std::vector<std::uint8_t> runCoverage_;
    std::vector<std::size_t> runPixels_;
};

#pragma once
// The 2-D drawing surface the plot engine draws on, written from what the drawing code needs.
// Coordinates are pixels, columns to the right and rows downwards. A text position is the
// top-left corner of the text's box. An ellipse is inscribed in the box whose right and bottom
// edges lie just outside it (the box (0, 0, 10, 10) covers pixels 0 to 9). Texts are CP1252 bytes.
//
// The state (pen, brush, font, pen position) lives here; the implementations only rasterise.
// Consecutive lineTo calls are gathered into one run and handed over as a single polyline, so a
// curve of hundreds of samples costs one call of the implementation, not hundreds. Every other
// operation first hands over the pending run, so the order of what is drawn never changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

namespace colors {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Fuchsia{255, 0, 255};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Yellow{255, 255, 0};
}  // namespace colors

enum class PenStyle : std::uint8_t { Solid, Dotted, Dashed };
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

struct CanvasPen {
    Rgb color = colors::Black;
    PenStyle style = PenStyle::Solid;
    int width = 1;
    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

struct CanvasBrush {
    Rgb color = colors::White;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

// A block of opaque pixels, row by row, each 0xffRRGGBB (the byte order of a 32-bit word, as
// a 32-bit RGB image holds it), for pictures that are computed pixel by pixel.
struct CanvasImage {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;  // width * height values
};

struct CanvasFont {
    std::string name = "Verdana";
    int pointSize = 9;
    Rgb color = colors::Black;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    void setPenColor(Rgb color) { changePen().color = color; }
    void setPenStyle(PenStyle style) { changePen().style = style; }
    void setPenWidth(int width) { changePen().width = width; }
    const CanvasPen& pen() const { return pen_; }

    void setBrushColor(Rgb color);
    void setBrushStyle(BrushStyle style);
    const CanvasBrush& brush() const { return brush_; }

    void setFont(std::string_view name, int pointSize);
    void setFontColor(Rgb color);
    const CanvasFont& font() const { return font_; }

    // Text without a background box when on; a fresh canvas fills the box in white.
    void setTransparentText(bool on);
    bool transparentText() const { return transparentText_; }

    void moveTo(int x, int y);
    // A line from the pen position to (x, y) with the current pen; the pen ends at (x, y).
    void lineTo(int x, int y);
    PixelPoint penPosition() const { return position_; }

    void setPixel(int x, int y, Rgb color);
    // Outline with the pen, inside filled with the brush (none when the brush is clear).
    // Corners given in either order are sorted first; the larger column and row lie just
    // outside the ellipse.
    void ellipse(int left, int top, int right, int bottom);
    // Closed polygon through the points, outlined with the pen and filled with the brush.
    void polygon(std::span<const PixelPoint> points);
    void textOut(int x, int y, std::string_view text);
    // The block copied with its top-left pixel at (left, top), as it is: no pen, no blending;
    // what lies outside the drawing is cut off.
    void drawImage(int left, int top, const CanvasImage& image);
    int textWidth(std::string_view text);

    // Hands the pending run of lines to the implementation; drawing code calls it when done.
    void flush();

protected:
    // A joined run of at least two points with the current pen.
    virtual void drawPolyline(std::span<const PixelPoint> points) = 0;
    virtual void drawPixel(PixelPoint at, Rgb color) = 0;
    // left < right and top < bottom hold here.
    virtual void drawEllipse(int left, int top, int right, int bottom) = 0;
    virtual void drawPolygon(std::span<const PixelPoint> points) = 0;
    virtual void drawText(PixelPoint topLeft, std::string_view text) = 0;
    // The block has at least one pixel and holds width * height values.
    virtual void drawImageBlock(PixelPoint topLeft, const CanvasImage& image) = 0;
    virtual int measureText(std::string_view text) = 0;

private:
    CanvasPen& changePen();

    static constexpr std::size_t RunCapacity = 512;

    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
    bool transparentText_ = false;
    PixelPoint position_;
    std::array<PixelPoint, RunCapacity> run_{};
    std::size_t runLength_ = 0;
};

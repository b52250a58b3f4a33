#pragma once
// Where the raster canvas gets its texts from: the page's font, measured and drawn by the
// browser (browser_text_painter.cpp), or whatever a test puts in its place. The canvas itself
// knows no font; it only blends the pixels it is given, in order with everything else.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ugraph/canvas.h"

// A text drawn in its colour on a transparent ground: RGBA bytes, not premultiplied, row by
// row. Its pixel (0, 0) lies at (left, 0) from the top-left corner of the text's box, so that
// glyphs reaching left of the box (italic, overhangs) are kept.
struct TextBitmap {
    int left = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class TextPainter {
public:
    virtual ~TextPainter() = default;
    // Texts are UTF-8 here; sizes are in pixels.
    virtual int advance(const CanvasFont& font, int pixelSize, std::string_view text) = 0;
    // The height of the text's box: ascent and descent of the font.
    virtual int lineHeight(const CanvasFont& font, int pixelSize) = 0;
    // The text drawn; the reference stays valid until the next call.
    virtual const TextBitmap& render(const CanvasFont& font, int pixelSize,
                                     std::string_view text) = 0;
};

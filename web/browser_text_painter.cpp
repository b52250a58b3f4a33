/*
 * Does all text work in the browser through small JavaScript functions that share one hidden
 * canvas context kept on Module. advance and lineHeight measure with it; render draws a text on it
 * and copies the RGBA pixels into the module's memory. All three results are cached in maps keyed
 * by the CSS font string, plus colour and text where they matter, so a repeated text costs one
 * lookup. render relies on lineHeight having filled its entry, and renderText relies on
 * useTextContext having created the context.
 */
#include "web/browser_text_painter.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

namespace {

// The CSS font of the canvas's font; the desktop's Verdana where the system has it.
std::string cssFont(const CanvasFont& font, int pixelSize) {
    // The canvas font's own name comes first, and the rest are fallbacks. Size 12 gives 12px
    // "Name", Verdana, "DejaVu Sans", sans-serif.
    return std::to_string(pixelSize) + "px \"" + font.name + "\", Verdana, \"DejaVu Sans\", sans-serif";
}

std::string cssColor(Rgb color) {
    // Room for '#', six hex digits and the terminator; snprintf writes no more than sizeof text.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

}  // namespace

// The drawing context every text goes through, made on first use.
EM_JS(void, useTextContext, (const char* font), {
    if (!Module.textContext) {
        // willReadFrequently suits a canvas read back by getImageData, which renderText calls for
        // every new text.
        Module.textContext = document.createElement("canvas").getContext("2d", {willReadFrequently: true});
    }
    Module.textContext.font = UTF8ToString(font);
});

EM_JS(int, measureAdvance, (const char* font, const char* text), {
    useTextContext(font);
    return Math.round(Module.textContext.measureText(UTF8ToString(text)).width);
});

// Ascent in the low 16 bits, ascent + descent above them.
EM_JS(int, measureLine, (const char* font), {
    useTextContext(font);
    const m = Module.textContext.measureText("Hg");
    const ascent = Math.ceil(m.fontBoundingBoxAscent);
    return ascent | (ascent + Math.ceil(m.fontBoundingBoxDescent)) << 16;
});

// Draws the text onto the context's canvas; its pixels wait for copyRenderedText.
EM_JS(void, renderText, (const char* font, const char* color, const char* text, int left, int ascent, int width, int height), {
    const canvas = Module.textContext.canvas;
    if (canvas.width < width || canvas.height < height) {
        // The canvas only grows; resizing a canvas resets its context's state, which is why the
        // font and styles are set again below.
        canvas.width = Math.max(canvas.width, width);
        canvas.height = Math.max(canvas.height, height);
    }
    const context = Module.textContext;
    context.clearRect(0, 0, width, height);
    context.font = UTF8ToString(font);
    context.fillStyle = UTF8ToString(color);
    context.textBaseline = "alphabetic";
    context.fillText(UTF8ToString(text), -left, ascent);
    Module.renderedText = context.getImageData(0, 0, width, height).data;
});

// Copies exactly the width·height·4 bytes renderText captured, so the target must hold that many.
// The reference is dropped afterwards.
EM_JS(void, copyRenderedText, (unsigned char* into), {
    HEAPU8.set(Module.renderedText, into);
    Module.renderedText = null;
});

// The key is the CSS font, a newline and the text. At CacheLimit entries the whole map is cleared,
// not trimmed.
int BrowserTextPainter::advance(const CanvasFont& font, int pixelSize, std::string_view text) {
    const std::string css = cssFont(font, pixelSize);
    std::string key = css + '\n' + std::string(text);
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    if (advances_.size() >= CacheLimit) advances_.clear();
    const int width = measureAdvance(css.c_str(), std::string(text).c_str());
    advances_.emplace(std::move(key), width);
    return width;
}

int BrowserTextPainter::lineHeight(const CanvasFont& font, int pixelSize) {
    const std::string css = cssFont(font, pixelSize);
    auto found = lineHeights_.find(css);
    // The packed value is cached whole: render reads the ascent from its low 16 bits, and this
    // returns only ascent + descent.
    if (found == lineHeights_.end()) found = lineHeights_.emplace(css, measureLine(css.c_str())).first;
    return found->second >> 16;
}

const TextBitmap& BrowserTextPainter::render(const CanvasFont& font, int pixelSize,
                                             std::string_view text) {
    const std::string css = cssFont(font, pixelSize);
    const std::string color = cssColor(font.color);
    std::string key = css + '\n' + color + '\n' + std::string(text);
    if (const auto found = bitmaps_.find(key); found != bitmaps_.end()) return found->second;
    // Called for its effect: it makes sure the css entry exists, so operator[] below finds it
    // instead of inserting 0.
    lineHeight(font, pixelSize);
    const int line = lineHeights_[css];
    // Room for glyphs that reach beyond the advance on either side.
    constexpr int Overhang = 3;
    TextBitmap bitmap;
    bitmap.left = -Overhang;
    // A canvas holds no more; nothing of a text lies that far right in any picture.
    constexpr int Widest = 8192;
    // The text is drawn three pixels in from the left edge, since left = -3 is passed to fillText
    // as x = 3. An advance of 40 gives a width of 46.
    bitmap.width = std::min(advance(font, pixelSize, text) + 2 * Overhang, Widest);
    bitmap.height = line >> 16;
    // With a zero height no JavaScript runs and rgba stays empty; the empty bitmap is still
    // cached.
    if (bitmap.width > 0 && bitmap.height > 0) {
        renderText(css.c_str(), color.c_str(), std::string(text).c_str(), bitmap.left,
                   line & 0xFFFF, bitmap.width, bitmap.height);
        bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
        copyRenderedText(bitmap.rgba.data());
    }
    // Clearing destroys every bitmap held, so a reference from an earlier call stays valid only
    // until a later render clears the cache. The new bitmap's bytes start the fresh count.
    if (bitmaps_.size() >= CacheLimit || bitmapBytes_ + bitmap.rgba.size() > CacheBytes) {
        bitmaps_.clear();
        bitmapBytes_ = 0;
    }
    bitmapBytes_ += bitmap.rgba.size();
    return bitmaps_.emplace(std::move(key), std::move(bitmap)).first->second;
}

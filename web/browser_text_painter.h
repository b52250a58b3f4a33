#pragma once
// Texts measured and drawn by the browser with the page's fonts: each text is rendered once
// onto a small off-screen canvas and its pixels are kept here, keyed by font, size, colour and
// text, so that the frames of an animation draw their legends without asking the browser again.

#include <string>
#include <unordered_map>

#include "web/text_painter.h"

class BrowserTextPainter final : public TextPainter {
public:
    int advance(const CanvasFont& font, int pixelSize, std::string_view text) override;
    int lineHeight(const CanvasFont& font, int pixelSize) override;
    const TextBitmap& render(const CanvasFont& font, int pixelSize, std::string_view text) override;

private:
    // Beyond this many texts, or this many bytes of their pixels, the cache starts afresh:
    // the readout of a moving A is new on every frame, and nothing else grows. The bytes keep
    // the module's memory, which never shrinks, from growing with the texts of a long lesson;
    // one picture's texts take a small part of them.
    static constexpr std::size_t CacheLimit = 4096;
    static constexpr std::size_t CacheBytes = 2 << 20;

    std::unordered_map<std::string, int> advances_;
    std::unordered_map<std::string, int> lineHeights_;
    std::unordered_map<std::string, TextBitmap> bitmaps_;
    std::size_t bitmapBytes_ = 0;
};

/*
 * Implements Canvas by appending each primitive call, together with the pen, brush or font state
 * current at that moment, to a vector per kind. A shared order list records the kind of each call
 * as it arrives. Every accessor calls the base class's flush() before returning its vector, so
 * reads include what flush delivers. For that reason the accessors are not const. linesInColor and
 * findText are filters over those vectors.
 */
#pragma once
// A canvas that keeps every drawing call with the state it was drawn with, so tests can
// assert geometry and colours exactly. Runs of lines are kept as their single segments.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ugraph/canvas.h"

struct RecordedLine {
    PixelPoint from;
    PixelPoint to;
    CanvasPen pen;
};

struct RecordedPixel {
    PixelPoint at;
    Rgb color;
};

struct RecordedEllipse {
    int left, top, right, bottom;
    CanvasPen pen;
    CanvasBrush brush;
};

struct RecordedPolygon {
    std::vector<PixelPoint> points;
    CanvasPen pen;
    CanvasBrush brush;
};

struct RecordedImage {
    PixelPoint topLeft;
    int width, height;
    std::vector<std::uint32_t> pixels;
};

struct RecordedText {
    PixelPoint topLeft;
    std::string text;
    Rgb color;
    bool transparent;
};

enum class RecordKind { Line, Pixel, Ellipse, Polygon, Text, Image };

// Final, so the recording overrides below cannot be replaced again.
class RecordingCanvas final : public Canvas {
public:
    // Every character is this wide, so text placement can be checked exactly.
    static constexpr int CharWidth = 7;
    // A test of larger texts may widen the characters.
    int charWidth = CharWidth;

    // The returned reference is only good until the next drawing call grows the vector.
    const std::vector<RecordedLine>& lines() {
        flush();
        return lines_;
    }
    const std::vector<RecordedPixel>& pixels() {
        flush();
        return pixels_;
    }
    const std::vector<RecordedEllipse>& ellipses() {
        flush();
        return ellipses_;
    }
    const std::vector<RecordedPolygon>& polygons() {
        flush();
        return polygons_;
    }
    const std::vector<RecordedText>& texts() {
        flush();
        return texts_;
    }
    const std::vector<RecordedImage>& images() {
        flush();
        return images_;
    }
    // The kinds of the calls in the order they were made (a run counts once per segment).
    const std::vector<RecordKind>& order() {
        // Line entries appear once per segment, in step with lines().
        flush();
        return order_;
    }

    // Returns a copy holding the lines whose pen colour matches exactly, in drawing order.
    std::vector<RecordedLine> linesInColor(Rgb color) {
        std::vector<RecordedLine> result;
        for (const RecordedLine& line : lines()) {
            if (line.pen.color == color) result.push_back(line);
        }
        return result;
    }

    // Returns the first text that matches exactly, or null if none does. The pointer points into
    // texts_ and is only good until more text is drawn.
    const RecordedText* findText(const std::string& text) {
        for (const RecordedText& t : texts()) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

protected:
    void drawPolyline(std::span<const PixelPoint> points) override {
        // A run of n points becomes n − 1 segments, each stamped with the current pen. A run of
        // zero or one point records nothing.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            lines_.push_back({points[i], points[i + 1], pen()});
            order_.push_back(RecordKind::Line);
        }
    }
    void drawPixel(PixelPoint at, Rgb color) override {
        pixels_.push_back({at, color});
        order_.push_back(RecordKind::Pixel);
    }
    void drawEllipse(int left, int top, int right, int bottom) override {
        // Keeps the box coordinates as given, with the pen for the outline and the brush for the
        // fill.
        ellipses_.push_back({left, top, right, bottom, pen(), brush()});
        order_.push_back(RecordKind::Ellipse);
    }
    void drawPolygon(std::span<const PixelPoint> points) override {
        polygons_.push_back({{points.begin(), points.end()}, pen(), brush()});
        order_.push_back(RecordKind::Polygon);
    }
    void drawText(PixelPoint topLeft, std::string_view text) override {
        // The text colour comes from the font, and transparentText() records whether the
        // background was left undrawn.
        texts_.push_back({topLeft, std::string(text), font().color, transparentText()});
        order_.push_back(RecordKind::Text);
    }
    void drawImageBlock(PixelPoint topLeft, const CanvasImage& image) override {
        // Copies the pixels, so the record outlives the caller's image.
        images_.push_back({topLeft, image.width, image.height,
                           {image.pixels.begin(), image.pixels.end()}});
        order_.push_back(RecordKind::Image);
    }
    int measureText(std::string_view text) override {
        // The width counts bytes, so "F(P,W) = 2" (10 characters) measures 70 at the default
        // width.
        return charWidth * static_cast<int>(text.size());
    }

private:
    std::vector<RecordedLine> lines_;
    std::vector<RecordedPixel> pixels_;
    std::vector<RecordedEllipse> ellipses_;
    std::vector<RecordedPolygon> polygons_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedImage> images_;
    std::vector<RecordKind> order_;
};

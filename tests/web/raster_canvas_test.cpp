// The browser's raster canvas against the desktop's QPainter canvas: the same scenes drawn on
// both must put every blue, red and green pixel (curve, image, circle) within one pixel of a
// pixel of the same colour in the other picture. Texts are left out of the comparison: the
// browser draws them with its own fonts.
#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../ugraph/engine_test_support.h"
#include "app/curve_choice.h"
#include "app/curve_library.h"
#include "app/draw_scene.h"
#include "app/scene.h"
#include "app/view_settings.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "ugraph/tf_graph.h"
#include "web/raster_canvas.h"
#include "web/text_painter.h"

namespace {

constexpr int Width = 784, Height = 682;
// The colour the stand-in texts are drawn in: no drawing of the engine uses it.
constexpr Rgb TextMark{1, 2, 3};

// Texts as solid boxes of Qt's own size, so that the places texts cover are known in both
// pictures.
class BoxTextPainter final : public TextPainter {
public:
    int advance(const CanvasFont& font, int pixelSize, std::string_view text) override {
        return QFontMetrics(qtFont(font, pixelSize)).horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    int lineHeight(const CanvasFont& font, int pixelSize) override {
        return QFontMetrics(qtFont(font, pixelSize)).height();
    }
    const TextBitmap& render(const CanvasFont& font, int pixelSize, std::string_view text) override {
        bitmap_.left = 0;
        bitmap_.width = advance(font, pixelSize, text);
        bitmap_.height = lineHeight(font, pixelSize);
        bitmap_.rgba.assign(std::size_t(bitmap_.width) * bitmap_.height * 4, 255);
        for (std::size_t i = 0; i < bitmap_.rgba.size(); i += 4) {
            bitmap_.rgba[i] = TextMark.red;
            bitmap_.rgba[i + 1] = TextMark.green;
            bitmap_.rgba[i + 2] = TextMark.blue;
        }
        return bitmap_;
    }

private:
    static QFont qtFont(const CanvasFont& font, int pixelSize) {
        QFont f(QString::fromStdString(font.name));
        f.setPixelSize(pixelSize);
        return f;
    }
    TextBitmap bitmap_;
};

using Picture = std::vector<Rgb>;

// What a drawing makes of a white picture on the desktop's canvas.
template <typename Drawing>
Picture qtPicture(const Drawing& draw, bool smooth = false) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainterCanvas canvas(image, smooth);
        draw(canvas);
    }
    Picture pixels(std::size_t(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb p = image.pixel(x, y);
            pixels[std::size_t(y) * Width + x] = {std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
        }
    return pixels;
}

// Both canvases smooth, as the front ends make them, where the scene asks for it.
Picture qtPicture(const Scene& scene, const TFGraph& graph) {
    return qtPicture([&](Canvas& canvas) { drawScene(scene, canvas, Width, Height, &graph); },
                     smoothLines(scene.view));
}

Picture picturePixels(const RasterCanvas& canvas) {
    Picture pixels(std::size_t(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) pixels[std::size_t(y) * Width + x] = canvas.pixelAt(x, y);
    return pixels;
}

Picture rasterPicture(const Scene& scene, const TFGraph& graph, TextPainter& text) {
    RasterCanvas canvas(Width, Height, smoothLines(scene.view), &text);
    drawScene(scene, canvas, Width, Height, &graph);
    canvas.flush();
    return picturePixels(canvas);
}

bool near(const Picture& picture, int x, int y, Rgb color, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < Width && py < Height &&
                picture[std::size_t(py) * Width + px] == color)
                return true;
        }
    return false;
}

// The pixels of `from` in the three colours that have no pixel of their colour within one
// pixel in `in`, away from the texts; at most a few are described.
int strayPixels(const Picture& from, const Picture& in, const Picture& texts, std::string& where) {
    int stray = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Rgb c = from[std::size_t(y) * Width + x];
            if (c != colors::Blue && c != colors::Red && c != colors::Green) continue;
            if (near(texts, x, y, TextMark, 2) || near(in, x, y, c, 1)) continue;
            if (++stray <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ") rgb(" +
                         std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
        }
    return stray;
}

// Smooth pictures of the same drawing on both canvases differ by less than this (inkDifference).
constexpr double MostSmoothInkDifference = 15;

// How far two pictures differ where either has ink: the mean over those pixels of the largest
// difference of a channel, 0 to 255. Smooth pictures differ at every edge by a shade; a line
// drawn solid where the other is dashed, or stepped where the other is smooth, by far more.
// Pixels near the texts of `texts` are left out.
double inkDifference(const Picture& a, const Picture& b, const Picture& texts) {
    double sum = 0;
    long long inked = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == colors::White && b[i] == colors::White) continue;
        if (near(texts, int(i % Width), int(i / Width), TextMark, 2)) continue;
        ++inked;
        sum += std::max({std::abs(a[i].red - b[i].red), std::abs(a[i].green - b[i].green),
                         std::abs(a[i].blue - b[i].blue)});
    }
    return inked == 0 ? 0.0 : sum / double(inked);
}

struct SceneCase {
    const char* what;
    Scene scene;
};

Scene withCurve(std::size_t index) {
    Scene scene;
    const std::vector<std::string> names = libraryCurveNames();
    if (index < names.size()) chooseCurve(scene, *libraryCurve(names[index]));
    return scene;
}

Scene withViews() {
    Scene scene;
    scene.views.pointPair = true;
    scene.views.gridImage = true;
    scene.views.slowMotion = true;
    scene.fineGrid = true;
    return scene;
}

class RasterCanvasTest : public EngineTest {};

TEST_F(RasterCanvasTest, CurvesLieWhereTheQtCanvasPutsThem) {
    const std::array cases{
        SceneCase{"start picture", Scene{}},
        SceneCase{"first library curve", withCurve(0)},
        SceneCase{"library curve 40", withCurve(40)},
        SceneCase{"library curve 101", withCurve(101)},
        SceneCase{"library curve 160", withCurve(160)},
        SceneCase{"last library curve", withCurve(202)},
        SceneCase{"teaching views and fine grid", withViews()},
    };
    const TFGraph graph;
    BoxTextPainter text;
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetInterpreterState();
        const Picture qt = qtPicture(c.scene, graph);
        resetInterpreterState();
        const Picture raster = rasterPicture(c.scene, graph, text);
        int coloured = 0;
        for (Rgb p : raster) coloured += p == colors::Blue || p == colors::Red || p == colors::Green;
        EXPECT_GT(coloured, 100) << "the raster canvas drew next to nothing";
        std::string where;
        EXPECT_EQ(strayPixels(raster, qt, raster, where), 0) << "raster pixels far from Qt's:" << where;
        where.clear();
        EXPECT_EQ(strayPixels(qt, raster, raster, where), 0) << "Qt pixels far from the raster's:" << where;
    }
}

// Every library curve, as the browser test draws them all: a stray pixel is found here, where
// it can be looked into, rather than only in the browser.
TEST_F(RasterCanvasTest, EveryLibraryCurveLiesWhereTheQtCanvasPutsIt) {
    const std::vector<std::string> names = libraryCurveNames();
    ASSERT_FALSE(names.empty());
    const TFGraph graph;
    BoxTextPainter text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const Scene scene = withCurve(i);
        resetInterpreterState();
        const Picture qt = qtPicture(scene, graph);
        resetInterpreterState();
        const Picture raster = rasterPicture(scene, graph, text);
        std::string where;
        EXPECT_EQ(strayPixels(raster, qt, raster, where), 0) << "raster pixels far from Qt's:" << where;
        where.clear();
        EXPECT_EQ(strayPixels(qt, raster, raster, where), 0) << "Qt pixels far from the raster's:" << where;
    }
}

// Single drawings of each kind the engine asks for, on both canvases.
struct DrawingCase {
    const char* what;
    void (*draw)(Canvas&);
};

void drawOn(Canvas& canvas, const DrawingCase& c) {
    canvas.setPenColor(colors::Blue);
    canvas.setBrushColor(colors::Green);
    c.draw(canvas);
    canvas.flush();
}

TEST_F(RasterCanvasTest, EachKindOfDrawingLiesWhereTheQtCanvasPutsIt) {
    const std::array cases{
        DrawingCase{"zigzag", [](Canvas& c) {
            c.moveTo(10, 10); c.lineTo(300, 40); c.lineTo(20, 400); c.lineTo(700, 650); c.lineTo(700, 20);
        }},
        DrawingCase{"far beyond the picture", [](Canvas& c) {
            c.moveTo(-2000000000, 5); c.lineTo(2000000000, 300); c.lineTo(400, -1500000000);
        }},
        DrawingCase{"dotted axis lines", [](Canvas& c) {
            c.setPenStyle(PenStyle::Dotted);
            c.moveTo(5, 100); c.lineTo(700, 100);
            c.moveTo(600, 650); c.lineTo(600, 3);
        }},
        DrawingCase{"wide run", [](Canvas& c) {
            c.setPenWidth(3);
            c.moveTo(50, 50); c.lineTo(400, 120); c.lineTo(200, 500); c.lineTo(650, 600);
        }},
        DrawingCase{"filled ellipses", [](Canvas& c) {
            c.ellipse(100, 100, 400, 300); c.ellipse(500, 500, 507, 507); c.ellipse(600, 50, 640, 51 + 80);
        }},
        DrawingCase{"outlined circle larger than the picture", [](Canvas& c) {
            c.setBrushStyle(BrushStyle::Clear);
            c.ellipse(-300, -200, 900, 1000);
        }},
        DrawingCase{"filled polygon", [](Canvas& c) {
            const std::array<PixelPoint, 3> head{{{700, 300}, {720, 310}, {700, 320}}};
            c.polygon(head);
        }},
    };
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture qt = qtPicture([&](Canvas& canvas) { drawOn(canvas, c); });
        RasterCanvas raster(Width, Height, false, nullptr);
        drawOn(raster, c);
        const Picture ours = picturePixels(raster);
        const Picture noTexts(std::size_t(Width) * Height, colors::White);
        std::string where;
        EXPECT_EQ(strayPixels(ours, qt, noTexts, where), 0) << "raster pixels far from Qt's:" << where;
        where.clear();
        EXPECT_EQ(strayPixels(qt, ours, noTexts, where), 0) << "Qt pixels far from the raster's:" << where;
    }
}

// The presentation's image: a dashed pen three pixels wide along a curve of short segments,
// as the engine draws it, aliased and smooth. The dashes run on along the whole run, across its
// segments, as Qt's do: a canvas that began them anew with each segment would draw it solid.
TEST_F(RasterCanvasTest, DashedWideRunsAreDashedAsQtDashesThem) {
    const auto curve = [](Canvas& c) {
        c.setPenColor(colors::Red);
        c.setPenWidth(3);
        c.setPenStyle(PenStyle::Dashed);
        // A circle of radius 200 in steps of about 3 pixels, then one long straight segment.
        for (int i = 0; i <= 400; ++i) {
            const double t = i * 2 * 3.14159265358979 / 400;
            const int x = int(std::lround(390 + 200 * std::cos(t))), y = int(std::lround(340 + 200 * std::sin(t)));
            if (i == 0) c.moveTo(x, y); else c.lineTo(x, y);
        }
        c.lineTo(700, 600);
        c.flush();
    };
    const Picture noTexts(std::size_t(Width) * Height, colors::White);
    {
        SCOPED_TRACE("aliased");
        const Picture qt = qtPicture(curve);
        RasterCanvas raster(Width, Height, false, nullptr);
        curve(raster);
        const Picture ours = picturePixels(raster);
        int red = 0;
        for (Rgb p : qt) red += p == colors::Red;
        EXPECT_GT(red, 1000) << "Qt drew next to nothing";
        std::string where;
        EXPECT_EQ(strayPixels(ours, qt, noTexts, where), 0) << "raster pixels far from Qt's:" << where;
        where.clear();
        EXPECT_EQ(strayPixels(qt, ours, noTexts, where), 0) << "Qt pixels far from the raster's:" << where;
    }
    {
        // Smooth, the shades at the edges differ a little (Qt bevels the joints the raster
        // canvas rounds); drawn solid, or in steps at each segment's end, it differs ten times
        // as much.
        SCOPED_TRACE("smooth");
        const Picture qt = qtPicture(curve, true);
        RasterCanvas raster(Width, Height, true, nullptr);
        curve(raster);
        EXPECT_LT(inkDifference(qt, picturePixels(raster), noTexts), MostSmoothInkDifference);
    }
}

// The presentation draws smooth: the whole picture, its dashed image three pixels wide, its
// circle and its curve, as the desktop's presentation draws it (texts left out).
TEST_F(RasterCanvasTest, ThePresentationPictureIsTheQtCanvasPicture) {
    Scene scene;
    scene.view.presentation = true;
    const TFGraph graph;
    BoxTextPainter text;
    resetInterpreterState();
    const Picture qt = qtPicture(scene, graph);
    resetInterpreterState();
    const Picture raster = rasterPicture(scene, graph, text);
    int red = 0;
    for (Rgb p : qt) red += p == colors::Red;
    EXPECT_GT(red, 1000) << "Qt drew next to nothing";
    EXPECT_LT(inkDifference(qt, raster, raster), MostSmoothInkDifference);
}

// Pens of an even width (the angles' tangents, and the marks of A and A′ drawn after them) lie
// on the very pixels Qt covers: a pixel's shift, harmless on its own, shows where such a line
// crosses a curve of another colour.
TEST_F(RasterCanvasTest, EvenPenWidthsCoverThePixelsQtCovers) {
    const std::array cases{
        DrawingCase{"level and upright lines", [](Canvas& c) {
            c.setPenWidth(2);
            c.moveTo(40, 60); c.lineTo(300, 60);
            c.moveTo(200, 20); c.lineTo(200, 400);
            c.setPenWidth(4);
            c.moveTo(400, 100); c.lineTo(700, 100);
            c.moveTo(500, 150); c.lineTo(500, 600);
        }},
        DrawingCase{"slanting lines", [](Canvas& c) {
            c.setPenWidth(2);
            c.moveTo(440, 232); c.lineTo(470, 200);
            c.moveTo(100, 300); c.lineTo(160, 330);
            c.moveTo(300, 500); c.lineTo(340, 420);
        }},
        // The marks' box (point_pair.cpp), outlined with the tangents' pen: the classic style is
        // the one that draws the tangents two pixels wide.
        DrawingCase{"marks outlined two pixels wide", [](Canvas& c) {
            c.setPenWidth(2);
            c.setPenColor(colors::Red);
            c.ellipse(100, 100, 107, 107);
            c.setBrushStyle(BrushStyle::Clear);
            c.ellipse(500, 500, 507, 507);
        }},
    };
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture qtPixels = qtPicture([&](Canvas& canvas) { drawOn(canvas, c); });
        RasterCanvas raster(Width, Height, false, nullptr);
        drawOn(raster, c);
        int differing = 0, coloured = 0;
        std::string where;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Rgb qt = qtPixels[std::size_t(y) * Width + x];
                coloured += qt != colors::White;
                if (qt == raster.pixelAt(x, y)) continue;
                if (++differing <= 5) where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        EXPECT_GT(coloured, 60) << "Qt drew next to nothing";
        EXPECT_EQ(differing, 0) << "pixels unlike Qt's:" << where;
    }
}

// An image block lands pixel for pixel where the Qt canvas puts it, cut at every edge.
TEST_F(RasterCanvasTest, ImageBlocksAreCopiedAsTheQtCanvasCopiesThem) {
    constexpr int BlockWidth = 90, BlockHeight = 60;
    std::vector<std::uint32_t> block(BlockWidth * BlockHeight);
    for (int y = 0; y < BlockHeight; ++y)
        for (int x = 0; x < BlockWidth; ++x)
            block[std::size_t(y) * BlockWidth + x] =
                0xFF000000u | std::uint32_t(3 * x) << 16 | std::uint32_t(4 * y) << 8 | 0x5A;
    const CanvasImage image{BlockWidth, BlockHeight, block};
    const struct {
        const char* what;
        int left, top;
    } cases[] = {{"inside", 100, 200},      {"over the left and top edges", -30, -20},
                 {"over the right edge", Width - 40, 300}, {"over the bottom edge", 10, Height - 7},
                 {"wholly outside", Width + 5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage qt(Width, Height, QImage::Format_RGB32);
        qt.fill(Qt::white);
        {
            QPainterCanvas canvas(qt, false);
            canvas.drawImage(c.left, c.top, image);
        }
        RasterCanvas raster(Width, Height, false, nullptr);
        raster.drawImage(c.left, c.top, image);
        int differing = 0, fromBlock = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const QRgb p = qt.pixel(x, y);
                const Rgb ours = raster.pixelAt(x, y);
                differing += ours != Rgb{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
                fromBlock += (p & 0xFF) == 0x5A;
            }
        EXPECT_EQ(differing, 0);
        const int shownWidth = std::max(0, std::min(c.left + BlockWidth, Width) - std::max(c.left, 0));
        const int shownHeight = std::max(0, std::min(c.top + BlockHeight, Height) - std::max(c.top, 0));
        EXPECT_EQ(fromBlock, shownWidth * shownHeight);
    }
}

// A text of one row whose pixels have the given coverages, in one colour.
class CoverageTextPainter final : public TextPainter {
public:
    CoverageTextPainter(Rgb color, std::vector<std::uint8_t> coverages)
        : color_(color), coverages_(std::move(coverages)) {}
    int advance(const CanvasFont&, int, std::string_view) override { return int(coverages_.size()); }
    int lineHeight(const CanvasFont&, int) override { return 1; }
    const TextBitmap& render(const CanvasFont&, int, std::string_view) override {
        bitmap_ = {0, int(coverages_.size()), 1, {}};
        for (std::uint8_t alpha : coverages_)
            bitmap_.rgba.insert(bitmap_.rgba.end(), {color_.red, color_.green, color_.blue, alpha});
        return bitmap_;
    }

private:
    Rgb color_;
    std::vector<std::uint8_t> coverages_;
    TextBitmap bitmap_;
};

// Engines smooth their texts more or less heavily; a thin stroke of light coverage must show in
// every one of them, smooth lines or not, blended by its coverage into what lies under it.
TEST(RasterCanvasTexts, EveryCoverageIsBlendedWithOrWithoutSmoothLines) {
    const std::vector<std::uint8_t> coverages{0, 40, 64, 96, 120, 127, 128, 200, 255};
    CoverageTextPainter text(colors::Black, coverages);
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth lines" : "without smooth lines");
        RasterCanvas canvas(40, 4, smooth, &text);
        canvas.setTransparentText(true);
        canvas.textOut(2, 1, "+");
        canvas.flush();
        for (std::size_t i = 0; i < coverages.size(); ++i) {
            SCOPED_TRACE("coverage " + std::to_string(coverages[i]));
            const int expected = 255 - coverages[i];  // black over white
            const Rgb p = canvas.pixelAt(2 + int(i), 1);
            EXPECT_NEAR(p.red, expected, 1);
            EXPECT_NEAR(p.green, expected, 1);
            EXPECT_NEAR(p.blue, expected, 1);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

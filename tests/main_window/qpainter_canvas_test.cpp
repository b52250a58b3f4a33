// The QPainter canvas renders exactly the geometry the engine asks for.
#include "desktop/canvas/qpainter_canvas.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <gtest/gtest.h>

namespace {

// Format_RGB32 pixels read back with full alpha, as qRgb builds them, so an untouched pixel
// compares exactly equal to White.
const QRgb White = qRgb(255, 255, 255);

// Every test paints on a fresh opaque image, white unless a test fills it otherwise, so any
// non-white pixel is ink from the canvas.
QImage blank(int width = 40, int height = 40) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage& image) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so the first
    // inked pixel starts the box; an all-white image returns a null rect.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != White) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// ellipse takes left, top, right and bottom with the last two excluded: right 15 and bottom 20
// leave column 14 and row 19 as the last inked ones.
TEST(QPainterCanvas, EllipseFillsItsBoxWithoutTheRightAndBottomEdges) {
    QImage image = blank();
    {
        // The canvas lives in its own block here and in every test below, so it is destroyed
        // before the image is read.
        QPainterCanvas canvas(image);
        canvas.ellipse(5, 7, 15, 20);
    }
    EXPECT_EQ(inked(image), QRect(QPoint(5, 7), QPoint(14, 19)));
}

// Like the classic line drawing of desktop systems, a run stops one pixel short of its end.
struct LargeEllipseCase {
    // Shown through SCOPED_TRACE when a case fails.
    const char* name;
    // In pixels; the circle is placed so that its rightmost column is 40 whatever the radius.
    int radius;
};

// Circles whose box is far larger than the image: only the arc through the picture shows,
// where it belongs.
TEST(QPainterCanvas, LargeCirclesPassWhereTheyShould) {
    const LargeEllipseCase cases[] = {
        {"handled by Qt", 20000},
        {"just past Qt's range", 70000},
        {"a million", 1000000},
        {"near the 32-bit limit", 1000000000},
    };
    for (const LargeEllipseCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blank(60, 80);
        {
            QPainterCanvas canvas(image);
            // A clear brush leaves the inside of the circle white, so the last inked column of a
            // row can only be the outline.
            canvas.setBrushStyle(BrushStyle::Clear);
            canvas.setPenColor(colors::Green);
            const int centre = 40 - c.radius;  // the rightmost column of the circle is 40
            // The +1 on right and bottom is the excluded edge. For radius 20000 the centre is
            // -19960 and the box runs from -39960 to 41, so column 40 is the last. Even at
            // 1000000000 the left edge 40 - 2000000000 stays inside int.
            canvas.ellipse(centre - c.radius, 40 - c.radius, centre + c.radius + 1,
                           40 + c.radius + 1);
        }
        // Rows 0 to 79 lie within 40 rows of the circle's middle row 40, where the arc is almost
        // vertical, so each row must show ink near column 40. column starts at -1, so an empty row
        // fails both checks.
        for (int row = 0; row < 80; ++row) {
            SCOPED_TRACE(row);
            int inkedInRow = 0, column = -1;
            for (int x = 0; x < 60; ++x) {
                if (image.pixel(x, row) != White) {
                    ++inkedInRow;
                    column = x;
                }
            }
            EXPECT_GE(inkedInRow, 1);
            EXPECT_NEAR(column, 40, 1);
        }
    }
}

// The box reaches a million pixels past each edge of a 30 by 30 image, so the outline lies far
// outside and the brush alone must cover every pixel, corners included.
TEST(QPainterCanvas, LargeFilledEllipseCoversTheImage) {
    QImage image = blank(30, 30);
    {
        QPainterCanvas canvas(image);
        canvas.setBrushColor(colors::Yellow);
        canvas.ellipse(-1000000, -1000000, 1000000, 1000000);
    }
    EXPECT_EQ(inked(image), QRect(0, 0, 30, 30));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(29, 29), qRgb(255, 255, 0));
}

// The second run starts where the first stopped short, so column 20 of row 4 is still inked; the
// vertical run stops at row 29, one short of 30.
TEST(QPainterCanvas, LinesAreOnePixelAndStopShortOfTheirEnd) {
    QImage image = blank();
    {
        QPainterCanvas canvas(image);
        canvas.setPenColor(colors::Blue);
        canvas.moveTo(3, 4);
        canvas.lineTo(20, 4);
        canvas.lineTo(20, 30);
    }
    EXPECT_EQ(inked(image), QRect(QPoint(3, 4), QPoint(20, 29)));
    EXPECT_EQ(image.pixel(10, 4), qRgb(0, 0, 255));
    // (10, 5) just below the row-4 run and (21, 10) just right of the column-20 run stay white,
    // because the pen is one pixel wide.
    EXPECT_EQ(image.pixel(10, 5), White);
    EXPECT_EQ(image.pixel(21, 10), White);
}

// Each run starts or ends billions of pixels away; only its part inside the 40 by 40 image may
// show, on the same pixels an unclipped line would use.
TEST(QPainterCanvas, FarCoordinatesAreCutToTheirVisiblePart) {
    QImage image = blank();
    {
        QPainterCanvas canvas(image);
        // No pen colour is set yet, and the checks below expect black.
        canvas.moveTo(-2000000000, 6);
        canvas.lineTo(30, 6);
        canvas.moveTo(10, 2147483647);
        canvas.lineTo(10, 20);
        canvas.setPenColor(colors::Red);
        canvas.moveTo(-2000000000, -1999999990);  // the diagonal y = x + 10
        canvas.lineTo(20, 30);
        canvas.lineTo(2000000000, 30);
    }
    // (0, 10), (5, 15) and (19, 29) all lie on y = x + 10, so clipping kept the slope exact.
    for (int x : {0, 5, 19}) EXPECT_EQ(image.pixel(x, x + 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(35, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 6), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(29, 6), qRgb(0, 0, 0));
    // (31, 6) lies past the run's end at x = 30.
    EXPECT_EQ(image.pixel(31, 6), White);
    EXPECT_EQ(image.pixel(10, 39), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 21), qRgb(0, 0, 0));
    // Row 19 lies past the vertical run's end at row 20.
    EXPECT_EQ(image.pixel(10, 19), White);
    // x = 11 is left of x = 20, where the red horizontal run starts.
    EXPECT_EQ(image.pixel(11, 30), White);
}

// Bounds of 20 and 80 out of 100 pixels accept any dot pattern, but not a solid line or an empty
// one.
TEST(QPainterCanvas, DottedPenLeavesGaps) {
    QImage image = blank(100, 3);
    {
        QPainterCanvas canvas(image);
        canvas.setPenStyle(PenStyle::Dotted);
        canvas.moveTo(0, 1);
        canvas.lineTo(99, 1);
    }
    int inkedPixels = 0;
    for (int x = 0; x < 100; ++x) inkedPixels += image.pixel(x, 1) != White;
    EXPECT_GT(inkedPixels, 20);
    EXPECT_LT(inkedPixels, 80);
}

TEST(QPainterCanvas, DotsCountFromTheLineStartAlsoOutsideTheImage) {
    QImage image = blank(10, 20);
    {
        QPainterCanvas canvas(image);
        canvas.setPenStyle(PenStyle::Dotted);
        canvas.moveTo(5, -10);  // dots at rows -10, -7, -4, -1, 2, 5, ...
        canvas.lineTo(5, 30);
    }
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE(row);
        // Dots fall on every third pixel counted from row -10: row 2 gives 12 % 3 == 0 and is
        // inked, row 0 gives 10 % 3 == 1 and stays white. Counting from row 0 instead would shift
        // every dot.
        EXPECT_EQ(image.pixel(5, row) != White, (row + 10) % 3 == 0);
    }
}

TEST(QPainterCanvas, FilledPolygonAndPixel) {
    QImage image = blank();
    {
        QPainterCanvas canvas(image);
        canvas.setBrushColor(colors::Red);
        canvas.setPenColor(colors::Red);
        // (10, 10) is inside the triangle; (25, 25) has x + y = 50, beyond its hypotenuse x + y =
        // 35.
        const PixelPoint triangle[] = {{5, 5}, {30, 5}, {5, 30}};
        canvas.polygon(triangle);
        canvas.setPixel(35, 35, colors::Green);
        canvas.setPixel(2147483647, -2147483647 - 1, colors::Green);  // outside: nothing
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(25, 25), White);
    EXPECT_EQ(image.pixel(35, 35), qRgb(0, 128, 0));
}

TEST(QPainterCanvas, TextStandsBelowAndRightOfItsPosition) {
    QImage image = blank(120, 60);
    int width = 0;
    {
        QPainterCanvas canvas(image);
        canvas.setFont("Verdana", 9);
        canvas.setTransparentText(true);
        canvas.setFontColor(colors::Blue);
        // The checks below let ink start up to 4 rows below 20 and end at most 15 rows below it,
        // and reach no further right than the width textWidth reports for the same string.
        canvas.textOut(10, 20, "X = 1\x80");
        width = canvas.textWidth("X = 1\x80");
    }
    const QRect box = inked(image);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.top(), 24);
    EXPECT_GE(box.left(), 10);
    EXPECT_LE(box.right(), 10 + width);
    EXPECT_LE(box.bottom(), 20 + 15);
    EXPECT_GT(width, 20);
    // Only exact blue pixels are counted: smoothed glyph edges may take other shades, but more
    // than 20 pure blue pixels show the font colour was used.
    int blue = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    }
    EXPECT_GT(blue, 20);
}

TEST(QPainterCanvas, OpaqueTextHasAWhiteBox) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainterCanvas canvas(image);
        canvas.textOut(5, 5, "x");
    }
    // On a black image, white at (5, 5), the text position itself, can only come from the opaque
    // box behind the text.
    EXPECT_EQ(image.pixel(5, 5), White);
}

TEST(QPainterCanvas, DrawsOnAnSvgGenerator) {
    // The generator writes the SVG into this buffer; the checks read it only after the canvas
    // block ends.
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(100, 100));
    {
        QPainterCanvas canvas(generator);
        canvas.setPenColor(colors::Blue);
        canvas.moveTo(0, 0);
        canvas.lineTo(50, 50);
        canvas.lineTo(80, 20);
        canvas.ellipse(10, 10, 20, 20);
        canvas.textOut(5, 5, "Y = 2");
    }
    const QByteArray svg = buffer.data();
    EXPECT_TRUE(svg.contains("<svg"));
    // The blue pen appears in the SVG as this colour.
    EXPECT_TRUE(svg.contains("#0000ff"));
    EXPECT_TRUE(svg.contains("Y = 2"));
}

}  // namespace

// An image block (the plane behind the curves) keeps its colours, and the photocopy style
// prints it in greys that keep its light and dark apart: a copier would turn soft blue and
// soft yellow into one grey, and colour printed as colour was what it drew before.
TEST(QPainterCanvas, ImageBlocksKeepTheirColoursOrTurnGreyInThePhotocopyStyle) {
    const std::uint32_t pixels[] = {0xFFC6DBEFu, 0xFFFDEEC4u, 0xFF000000u, 0xFFFFFFFFu};
    for (const bool blackAndWhite : {false, true}) {
        SCOPED_TRACE(blackAndWhite ? "black and white" : "colour");
        QImage image = blank(10, 10);
        {
            QPainterCanvas canvas(image);
            if (blackAndWhite) canvas.useBlackAndWhite();
            // A block 4 pixels wide and 1 high placed at column 3, row 4, so pixel i lands at (3 +
            // i, 4).
            canvas.drawImage(3, 4, {4, 1, pixels});
        }
        for (int i = 0; i < 4; ++i) {
            const QRgb drawn = image.pixel(3 + i, 4);
            if (!blackAndWhite) {
                EXPECT_EQ(drawn, pixels[i]) << i;
                continue;
            }
            // In the photocopy style all three channels are equal, so each pixel is a grey.
            EXPECT_TRUE(qRed(drawn) == qGreen(drawn) && qGreen(drawn) == qBlue(drawn)) << i;
            // Qt weighs the channels a little differently from qGray.
            EXPECT_NEAR(qGray(drawn), qGray(pixels[i]), 4) << i;
        }
        if (blackAndWhite) {
            // The first pixel must print at least 10 grey levels darker than the second, so the
            // two light colours stay apart.
            EXPECT_LT(qGray(image.pixel(3, 4)) + 10, qGray(image.pixel(4, 4)));
        }
    }
}

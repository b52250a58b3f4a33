// Texts far longer than the picture is wide: the canvas lays out only the part that can show,
// and the pixels are those of the whole text drawn by QPainter.
#include "desktop/canvas/qpainter_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <gtest/gtest.h>

#include "desktop/canvas/cp1252.h"

namespace {

constexpr int Width = 200, Height = 40;

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct LongTextCase {
    const char* name;
    int left;
    std::string text;  // CP1252
    bool opaque = false;
};

// The canvas's font and text settings, applied by hand, with the whole text.
QImage drawnByQt(const LongTextCase& c) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);  // 9 points at 96 dots per inch
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = fromCp1252(c.text);
    if (c.opaque) {
        painter.fillRect(QRect(c.left, 5, metrics.horizontalAdvance(text), metrics.height()),
                         Qt::white);
    }
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QPoint(c.left, 5 + metrics.ascent()), text);
    return image;
}

QImage drawnByCanvas(const LongTextCase& c) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainterCanvas canvas(image);
    canvas.setFont("Verdana", 9);
    canvas.setFontColor(colors::Blue);
    canvas.setTransparentText(!c.opaque);
    canvas.textOut(c.left, 5, c.text);
    return image;
}

TEST(CanvasLongText, SamePixelsAsTheWholeText) {
    const std::string formula = "X = " + repeated("SIN(K)+", 1428) + "K";
    const LongTextCase cases[] = {
        {"a legend with a formula of 10000 characters", 10, formula},
        {"the same, opaque", 10, formula, true},
        {"kerning pairs", 3, repeated("AVAWAYTAVOLTWA", 700)},
        {"narrow characters", 0, repeated("I.,:;|!", 1500)},
        {"soft hyphens before the letters", 20, repeated("\xAD", 3000) + "ABC" + formula},
        {"starting far left of the picture", -3000, formula},
        {"starting right of the picture", Width + 5, formula},
        {"ending inside the picture", 40, "Y = 2*COS(K)"},
    };
    for (const LongTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(drawnByCanvas(c) == drawnByQt(c));
    }
}

}  // namespace

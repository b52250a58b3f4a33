#include "desktop/export/print_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/scene.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

// The picture is laid out in pixels of a usual screen, so that texts, ticks and arrow heads
// keep the sizes they have in the window; the page maps these pixels to their true size.
constexpr double PixelsPerInch = 96;
constexpr double CmPerInch = 2.54;
constexpr int TitleGap = 12;  // pixels between the title and the picture

QFont titleFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);  // 10 points
    return font;
}

}  // namespace

namespace {

// The title's parts, each a statement that must stay on one line.
QStringList titleParts(const Scene& scene, const PrintSettings& settings) {
    const auto text = [](const std::string& field) { return QString::fromStdString(field); };
    QStringList parts;
    if (scene.polar) {
        parts << QStringLiteral("F(W) = %1").arg(text(scene.xFormula))
              << QCoreApplication::translate("Orbilux", "W von %1 bis %2")
                     .arg(text(scene.from), text(scene.to));
    } else {
        parts << QStringLiteral("X = %1").arg(text(scene.xFormula))
              << QStringLiteral("Y = %1").arg(text(scene.yFormula))
              << QCoreApplication::translate("Orbilux", "K von %1 bis %2")
                     .arg(text(scene.from), text(scene.to));
    }
    parts << QStringLiteral("P = %1").arg(text(scene.p))
          << QCoreApplication::translate("Orbilux", "Kreis: M(%1 | %2), r = %3")
                 .arg(text(scene.centreX), text(scene.centreY), text(scene.radius))
          << QCoreApplication::translate("Orbilux", "1 Einheit = %1 cm")
                 .arg(QString::fromStdString(formatNumber(settings.unitCm, 1, 3)));
    return parts;
}

const QString PartGap = QStringLiteral("     ");

// Where a part wider than the whole line has to break: as Qt wraps words.
QStringList wrappedPart(const QString& part, double width) {
    QTextLayout layout(part, titleFont());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << part.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The largest scale in whole millimetres at which the view's region, 12 · zoom units across
// and as tall as the view's proportions make it, fits into the room.
double fittedUnitCm(double zoom, QSize view, QSizeF room) {
    const double across = 12 * zoom;
    const double down = across * view.height() / std::max(view.width(), 1);
    const double pixelsPerUnit = std::min(room.width() / across, room.height() / down);
    const double unitCm = std::floor(pixelsPerUnit / PixelsPerInch * CmPerInch * 10) / 10;
    return std::clamp(unitCm, SmallestUnitCm, LargestUnitCm);
}

// The picture, and the coordinate system alone: the engine writes each label of the y axis
// below its tick, so the lowest one may hang below the picture's bottom edge. The page shows
// that overhang from the second picture, where no curve reaches into it.
struct DrawnPicture {
    QPicture picture;
    QPicture axes;
    int labelOverhang = 0;  // pixels a label may reach below the picture
};

// Drawn at the zoom that puts pixelsPerUnit pixels on one unit across this width (the
// presentation style may widen the region for the picture's proportions, so the zoom is found
// through the same rule).
void drawPicture(DrawnPicture& drawn, Scene scene, double pixelsPerUnit, const TFGraph* graph,
                 int width, int height, bool blackAndWhite) {
    scene.zoom = 1;
    scene.zoom = width / (2 * pixelsPerUnit) / visibleHalfWidth(scene, width, height);
    drawn = DrawnPicture();
    CanvasFont font;
    {
        QPainterCanvas canvas(drawn.picture);
        if (blackAndWhite) canvas.useBlackAndWhite();
        drawScene(scene, canvas, width, height, graph);
        font = canvas.font();
        // A label's box is a line of the picture's font, its top on the tick's row: this much
        // may hang below the last row.
        drawn.labelOverhang = canvas.lineHeight();
    }
    if (graph == nullptr) return;
    // The axes again, on the mapping and in the font the picture was just drawn with; the
    // fields are not read a second time.
    QPainterCanvas canvas(drawn.axes);
    if (blackAndWhite) canvas.useBlackAndWhite();
    canvas.setFont(font.name, font.pointSize);
    canvas.setTransparentText(true);
    graph->koordinatensystem(canvas);
}

}  // namespace

QString printTitle(const Scene& scene, const PrintSettings& settings) {
    return titleParts(scene, settings).join(PartGap);
}

QStringList printTitleLines(const Scene& scene, const PrintSettings& settings, double width) {
    const QFontMetricsF metrics(titleFont());
    QStringList lines;
    QString line;
    for (const QString& part : titleParts(scene, settings)) {
        const QString longer = line.isEmpty() ? part : line + PartGap + part;
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line = part;
        if (metrics.horizontalAdvance(part) > width) {
            const QStringList pieces = wrappedPart(part, width);
            lines << pieces.mid(0, pieces.size() - 1);
            line = pieces.isEmpty() ? QString() : pieces.last();
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

PrintedPage printPage(const Scene& scene, const TFGraph* graph, QPainter& painter, QSize view,
                      const PrintSettings& settings) {
    PrintedPage page;
    // From here on the painter's unit is one screen pixel of the page.
    const double pixel = painter.device()->logicalDpiX() / PixelsPerInch;
    painter.save();
    painter.scale(pixel, pixel);
    const QRectF area(0, 0, painter.device()->width() / pixel, painter.device()->height() / pixel);

    const QFontMetricsF metrics(titleFont());
    const auto titleHeight = [&](const QStringList& lines) {
        return lines.size() * metrics.lineSpacing() + TitleGap;
    };
    PrintSettings scale = settings;
    QStringList title = printTitleLines(scene, scale, area.width());
    if (settings.fitToPage) {
        // The title names the scale, and the scale depends on the room the title leaves: a
        // longer number may take one line more, and then the scale is fitted again.
        for (int pass = 0; pass < 2; ++pass) {
            const QSizeF room(area.width(), area.height() - titleHeight(title));
            scale.unitCm = fittedUnitCm(scene.zoom, view, room);
            title = printTitleLines(scene, scale, area.width());
        }
    }
    page.unitCm = scale.unitCm;
    painter.setFont(titleFont());
    painter.setPen(Qt::black);
    for (int i = 0; i < title.size(); ++i)
        painter.drawText(QPointF(0, i * metrics.lineSpacing() + metrics.ascent()), title[i]);

    const double top = titleHeight(title);
    const double pixelsPerUnit = scale.unitCm / CmPerInch * PixelsPerInch;
    const int room = static_cast<int>(std::floor(area.bottom() - top));
    // Fitted, the picture takes the whole printable area and shows more of the plane where
    // the page's proportions differ from the view's; to scale, it keeps the view's.
    const double fullWidth = settings.fitToPage ? area.width() : 12 * scene.zoom * pixelsPerUnit;
    const double fullHeight =
        settings.fitToPage ? room : fullWidth * view.height() / std::max(view.width(), 1);
    const int width = static_cast<int>(std::min(std::round(fullWidth), std::floor(area.width())));
    int height = static_cast<int>(std::min(std::round(fullHeight), static_cast<double>(room)));

    DrawnPicture drawn;
    {
        // The screen's mapping comes back afterwards, as after any export.
        const ScopedViewport screenMapping;
        if (width >= 1 && height >= 1)
            drawPicture(drawn, scene, pixelsPerUnit, graph, width, height, settings.blackAndWhite);
        // Make room below the picture for the labels that hang under it; a shorter picture
        // moves its ticks, so its own overhang decides again.
        for (int pass = 0; pass < 3 && height >= 1 && height + drawn.labelOverhang > room;
             ++pass) {
            height = room - drawn.labelOverhang;
            if (height >= 1)
                drawPicture(drawn, scene, pixelsPerUnit, graph, width, height,
                            settings.blackAndWhite);
        }
    }
    page.clipped = !settings.fitToPage && (fullWidth > width + 0.5 || fullHeight > height + 0.5);
    if (width < 1 || height < 1) {
        painter.restore();
        return page;
    }

    const QPointF origin(std::round((area.width() - width) / 2), std::round(top));
    painter.save();
    painter.setClipRect(QRectF(origin, QSizeF(width, height)));
    painter.drawPicture(origin, drawn.picture);
    painter.restore();
    const int band = std::min(drawn.labelOverhang, room - height);
    if (band > 0) {
        painter.setClipRect(QRectF(origin + QPointF(0, height), QSizeF(width, band)));
        painter.drawPicture(origin, drawn.axes);
    }
    painter.restore();
    return page;
}

bool writePdf(const Scene& scene, const TFGraph* graph, const QString& fileName, QSize view,
              const PrintSettings& settings, PrintedPage* page) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(static_cast<int>(PixelsPerInch));
        writer.setCreator(QStringLiteral("Orbilux"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return false;
        }
        const PrintedPage printed = printPage(scene, graph, painter, view, settings);
        PrintSettings printedScale = settings;
        printedScale.unitCm = printed.unitCm;
        writer.setTitle(printTitle(scene, printedScale));
        if (page != nullptr) *page = printed;
        painter.end();
    }
    return file.commit();
}

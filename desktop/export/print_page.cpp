#include "desktop/export/print_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "app/draw_scene.h"
#include "app/number_field.h"
#include "app/scene.h"
#include "desktop/canvas/qpainter_canvas.h"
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

QString printTitle(const Scene& scene, const PrintSettings& settings) {
    const auto text = [](const std::string& field) { return QString::fromStdString(field); };
    const QString gap = QStringLiteral("     ");
    QString title;
    if (scene.polar) {
        title = QCoreApplication::translate("Orbilux", "F(W) = %1%2W von %3 bis %4")
                    .arg(text(scene.xFormula), gap, text(scene.from), text(scene.to));
    } else {
        title = QCoreApplication::translate("Orbilux", "X = %1%2Y = %3%2K von %4 bis %5")
                    .arg(text(scene.xFormula), gap, text(scene.yFormula), text(scene.from),
                         text(scene.to));
    }
    title += gap + QStringLiteral("P = %1").arg(text(scene.p));
    title += gap + QCoreApplication::translate("Orbilux", "Kreis: M(%1 | %2), r = %3")
                       .arg(text(scene.centreX), text(scene.centreY), text(scene.radius));
    title += gap + QCoreApplication::translate("Orbilux", "1 Einheit = %1 cm")
                       .arg(QString::fromStdString(formatNumber(settings.unitCm, 1, 3)));
    return title;
}

PrintedPage printPage(const Scene& scene, const TFGraph* graph, QPainter& painter, QSize view,
                      const PrintSettings& settings) {
    PrintedPage page;
    // From here on the painter's unit is one screen pixel of the page.
    const double pixel = painter.device()->logicalDpiX() / PixelsPerInch;
    painter.save();
    painter.scale(pixel, pixel);
    const QRectF area(0, 0, painter.device()->width() / pixel, painter.device()->height() / pixel);

    painter.setFont(titleFont());
    painter.setPen(Qt::black);
    QRectF titleBox;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     printTitle(scene, settings), &titleBox);

    const double top = titleBox.bottom() + TitleGap;
    const double pixelsPerUnit = settings.unitCm / CmPerInch * PixelsPerInch;
    const double fullWidth = 12 * scene.zoom * pixelsPerUnit;
    const double fullHeight = fullWidth * view.height() / std::max(view.width(), 1);
    const int width = static_cast<int>(std::min(std::round(fullWidth), std::floor(area.width())));
    const int height =
        static_cast<int>(std::min(std::round(fullHeight), std::floor(area.bottom() - top)));
    page.clipped = fullWidth > width + 0.5 || fullHeight > height + 0.5;
    if (width < 1 || height < 1) {
        painter.restore();
        return page;
    }

    QPicture picture;
    {
        // The zoom that puts pixelsPerUnit pixels on one unit across this width; the screen's
        // mapping comes back afterwards, as after any export.
        const ScopedViewport screenMapping;
        Scene page = scene;
        page.zoom = width / (12 * pixelsPerUnit);
        QPainterCanvas canvas(picture);
        if (settings.blackAndWhite) canvas.useBlackAndWhite();
        drawScene(page, canvas, width, height, graph);
    }
    const QPointF origin(std::round((area.width() - width) / 2), std::round(top));
    painter.setClipRect(QRectF(origin, QSizeF(width, height)));
    painter.drawPicture(origin, picture);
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
        writer.setTitle(printTitle(scene, settings));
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
        if (page != nullptr) *page = printed;
        painter.end();
    }
    return file.commit();
}

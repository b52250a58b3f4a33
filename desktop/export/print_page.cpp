#include "desktop/export/print_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "desktop/window/number_field.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/window/tform1.h"
#include "ugraph/viewport.h"

namespace {

// The picture is laid out in pixels of a usual screen, so that texts, ticks and arrow heads
// keep the sizes they have in the window; the page maps these pixels to their true size.
constexpr double PixelsPerInch = 96;
constexpr double CmPerInch = 2.54;
constexpr int TitleGap = 12;  // pixels between the title and the picture

// Restores the window's zoom when a page was drawn at a zoom of its own.
class ScopedZoom {
public:
    ScopedZoom(TForm1& form, double zoom) : form_(form), saved_(form.ZoomFactor) {
        form.ZoomFactor = zoom;
    }
    ~ScopedZoom() { form_.ZoomFactor = saved_; }
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;

private:
    TForm1& form_;
    double saved_;
};

QFont titleFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);  // 10 points
    return font;
}

}  // namespace

bool unitCmIsValid(double unitCm) {
    return std::isfinite(unitCm) && unitCm >= SmallestUnitCm && unitCm <= LargestUnitCm;
}

QString printTitle(const TForm1& form, const PrintSettings& settings) {
    const QString gap = QStringLiteral("     ");
    QString title;
    if (form.PolarMode) {
        title = QCoreApplication::translate("Orbilux", "F(W) = %1%2W von %3 bis %4")
                    .arg(form.Edit1->text(), gap, form.EditA->text(), form.EditE->text());
    } else {
        title = QCoreApplication::translate("Orbilux", "X = %1%2Y = %3%2K von %4 bis %5")
                    .arg(form.Edit1->text(), gap, form.Edit2->text(), form.EditA->text(),
                         form.EditE->text());
    }
    title += gap + QStringLiteral("P = %1").arg(form.EditP->text());
    title += gap + QCoreApplication::translate("Orbilux", "Kreis: M(%1 | %2), r = %3")
                       .arg(form.E24->text(), form.E23->text(), form.E22->text());
    title += gap + QCoreApplication::translate("Orbilux", "1 Einheit = %1 cm")
                       .arg(QString::fromStdString(formatNumber(settings.unitCm, 1, 3)));
    return title;
}

PrintedPage printPage(TForm1& form, QPainter& painter, QSize view, const PrintSettings& settings) {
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
                     printTitle(form, settings), &titleBox);

    const double top = titleBox.bottom() + TitleGap;
    const double pixelsPerUnit = settings.unitCm / CmPerInch * PixelsPerInch;
    const double fullWidth = 12 * form.ZoomFactor * pixelsPerUnit;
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
        // The zoom that puts pixelsPerUnit pixels on one unit across this width; the window's
        // own mapping comes back afterwards, as after any export.
        const ScopedViewport screenMapping;
        const ScopedZoom zoom(form, width / (12 * pixelsPerUnit));
        QPainterCanvas canvas(picture);
        if (settings.blackAndWhite) canvas.useBlackAndWhite();
        form.PaintBox5Paintx(canvas, width, height);
    }
    const QPointF origin(std::round((area.width() - width) / 2), std::round(top));
    painter.setClipRect(QRectF(origin, QSizeF(width, height)));
    painter.drawPicture(origin, picture);
    painter.restore();
    return page;
}

bool writePdf(TForm1& form, const QString& fileName, QSize view, const PrintSettings& settings,
              PrintedPage* page) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(static_cast<int>(PixelsPerInch));
        writer.setCreator(QStringLiteral("Orbilux"));
        writer.setTitle(printTitle(form, settings));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return false;
        }
        const PrintedPage printed = printPage(form, painter, view, settings);
        if (page != nullptr) *page = printed;
        painter.end();
    }
    return file.commit();
}

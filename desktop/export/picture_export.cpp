// Saving the picture as PNG or SVG, and copying it to the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "desktop/window/paint_box.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "desktop/window/tform1.h"
#include "desktop/window/window_dialogs.h"
#include "ugraph/viewport.h"

namespace {

QString pngFilter() { return QCoreApplication::translate("Orbilux", "PNG-Bild (*.png)"); }
QString svgFilter() { return QCoreApplication::translate("Orbilux", "SVG-Grafik (*.svg)"); }

bool isSvgName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

bool TForm1::savePicture(const QString& fileName, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!isSvgName(fileName)) {
        QSaveFile file(fileName);
        return file.open(QIODevice::WriteOnly) && renderPicture(width, height).save(&file, "PNG") &&
               file.commit();
    }
    // The vector picture goes through the very same drawing request, on Qt's SVG generator.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(96);  // one pixel of the picture is one pixel of a usual screen
    generator.setTitle(QStringLiteral("Orbilux"));
    generator.setDescription(tr("Kurve und ihr Bild bei der Inversion am Kreis"));
    {
        const ScopedViewport screenMapping;
        QPainterCanvas canvas(generator, smoothLines(View));
        canvas.painter().fillRect(QRect(0, 0, width, height), Qt::white);
        PaintBox5Paintx(canvas, width, height);
    }
    return file.commit();
}

void TForm1::saveWithDialog() {
    const ChosenFile chosen = chooseFile(*this, tr("Bild speichern"), {pngFilter(), svgFilter()},
                                         QStringLiteral("orbilux.png"), true);
    if (chosen.path.isEmpty()) return;
    QString fileName = chosen.path;
    if (!fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && !isSvgName(fileName))
        fileName += chosen.filter == svgFilter() ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!savePicture(fileName, paintbox1->width(), paintbox1->height()))
        QMessageBox::warning(
            this, tr("Bild speichern"),
            tr("Das Bild konnte nicht nach „%1“ geschrieben werden.").arg(fileName));
}

void TForm1::copyToClipboard() {
    if (!picture().isNull()) QApplication::clipboard()->setImage(picture());
}

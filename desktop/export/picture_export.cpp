#include "desktop/export/picture_export.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/draw_scene.h"
#include "app/scene.h"
#include "desktop/canvas/qpainter_canvas.h"
#include "ugraph/viewport.h"

namespace {

bool isSvgName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

QImage scenePicture(const Scene& scene, const TFGraph* graph, int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainterCanvas canvas(bitmap, smoothLines(scene.view));
        drawScene(scene, canvas, width, height, graph);
    }
    return bitmap;
}

QImage renderPicture(const Scene& scene, const TFGraph* graph, int width, int height) {
    const ScopedViewport screenMapping;
    return scenePicture(scene, graph, width, height);
}

bool savePicture(const Scene& scene, const TFGraph* graph, const QString& fileName, int width,
                 int height) {
    if (width <= 0 || height <= 0) return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!isSvgName(fileName))
        return renderPicture(scene, graph, width, height).save(&file, "PNG") && file.commit();
    // The vector picture goes through the very same drawing, on Qt's SVG generator.
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(96);  // one pixel of the picture is one pixel of a usual screen
    generator.setTitle(QStringLiteral("Orbilux"));
    // The window's text, in its context, so that the existing translation keeps applying.
    generator.setDescription(
        QCoreApplication::translate("TForm1", "Kurve und ihr Bild bei der Inversion am Kreis"));
    {
        const ScopedViewport screenMapping;
        QPainterCanvas canvas(generator, smoothLines(scene.view));
        canvas.painter().fillRect(QRect(0, 0, width, height), Qt::white);
        drawScene(scene, canvas, width, height, graph);
    }
    return file.commit();
}

// "Bild speichern" and "Kopieren": the picture the window shows, to a file or the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "desktop/export/picture_export.h"
#include "desktop/window/paint_box.h"
#include "desktop/window/scene_state.h"
#include "desktop/window/tform1.h"
#include "desktop/window/window_dialogs.h"

namespace {

QString pngFilter() { return QCoreApplication::translate("Orbilux", "PNG-Bild (*.png)"); }
QString svgFilter() { return QCoreApplication::translate("Orbilux", "SVG-Grafik (*.svg)"); }

// Case does not matter, so "Bild.SVG" counts as SVG as well.
bool isSvgName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

}  // namespace

bool TForm1::savePicture(const QString& fileName, int width, int height) {
    // The leading :: calls the free function of the same name, not this member, so the call does
    // not recurse.
    return ::savePicture(gatherScene(*this), graph_, fileName, width, height);
}

void TForm1::saveWithDialog() {
    const ChosenFile chosen = chooseFile(*this, tr("Bild speichern"), {pngFilter(), svgFilter()},
                                         QStringLiteral("orbilux.png"), true);
    if (chosen.path.isEmpty()) return;
    QString fileName = chosen.path;
    // A name without .png or .svg gets the extension of the chosen filter: "bild" with the SVG
    // filter becomes "bild.svg", and "bild.jpg" with the PNG filter becomes "bild.jpg.png".
    if (!fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && !isSvgName(fileName))
        fileName += chosen.filter == svgFilter() ? QStringLiteral(".svg") : QStringLiteral(".png");
    // The picture is saved at the current size of the drawing area.
    if (!savePicture(fileName, paintbox1->width(), paintbox1->height()))
        QMessageBox::warning(
            this, tr("Bild speichern"),
            tr("Das Bild konnte nicht nach „%1“ geschrieben werden.").arg(fileName));
}

void TForm1::copyToClipboard() {
    // Before anything has been drawn, the picture is null and the clipboard stays as it was.
    if (!picture().isNull()) QApplication::clipboard()->setImage(picture());
}

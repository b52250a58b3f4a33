/*
 * Reads a picture file through Qt: the size is checked first, then the pixels are decoded,
 * converted to RGBA rows and handed to pictureFromPixels, its fault prefixed with the file name.
 */
#include "desktop/canvas/plane_picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <span>

LoadedPicture readPlanePicture(const QString& path) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    LoadedPicture refused;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        refused.problem = unreadablePictureMessage(name);
        return refused;
    }
    if (std::string problem = pictureSizeProblem(size.width(), size.height()); !problem.empty()) {
        refused.problem = name + ": " + problem;
        return refused;
    }
    // Qt's own limit on a decoded picture (256 MB) is below ours at 40 million pixels.
    reader.setAllocationLimit(0);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        refused.problem = unreadablePictureMessage(name);
        return refused;
    }
    // Gives every pixel four bytes in R, G, B, A order.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(image.width()) * image.height() * 4);
    // Copies width*4 bytes of each scan line, rows back to back: 3×2 pixels give 24 bytes.
    for (int row = 0; row < image.height(); ++row) {
        const uchar* line = image.constScanLine(row);
        rgba.insert(rgba.end(), line, line + static_cast<std::size_t>(image.width()) * 4);
    }
    LoadedPicture picture = pictureFromPixels(image.width(), image.height(), rgba);
    if (!picture.problem.empty()) picture.problem = name + ": " + picture.problem;
    return picture;
}

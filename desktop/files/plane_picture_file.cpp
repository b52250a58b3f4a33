/*
 * Decodes a picture file for the plane with Qt's image readers and hands its RGBA pixels to the
 * application layer. readPlanePicture opens the file, checks its size and passes the bytes on.
 * decodePlanePicture checks the byte count, then the dimensions read from the header, and only
 * then decodes; it keeps the original bytes with the picture. restoreScenePicture runs the same
 * decoding on the bytes a scene file carries. During decoding, DecoderReportsHeldBack points
 * standard error at /dev/null on Unix systems.
 */
#include "desktop/files/plane_picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <span>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The decoders Qt uses (libpng's own error handler among them) also report a damaged file on
// standard error, "libpng error: Read Error" before the program's message on the command line.
// The teacher gets the program's own message; standard error is pointed at nothing while a
// picture is decoded.
class DecoderReportsHeldBack {
public:
    // Buffered output is flushed to the real standard error before the switch. saved_ keeps a
    // duplicate of the real descriptor; if dup or open fails, nothing is redirected.
    DecoderReportsHeldBack() {
#if defined(__unix__)
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nothing >= 0) ::dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) ::close(nothing);
#endif
    }
    // Restores only when a duplicate was saved; the flush sends any pending decoder text to
    // /dev/null, not to the restored stream.
    ~DecoderReportsHeldBack() {
#if defined(__unix__)
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
#endif
    }
    // A copy would restore and close the same saved descriptor a second time.
    DecoderReportsHeldBack(const DecoderReportsHeldBack&) = delete;
    DecoderReportsHeldBack& operator=(const DecoderReportsHeldBack&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

LoadedPicture decodePlanePicture(const std::string& name,
                                 std::shared_ptr<const std::string> bytes) {
    LoadedPicture refused;
    // A null pointer counts as zero bytes, so pictureFileSizeProblem judges that case too.
    if (std::string problem = pictureFileSizeProblem(bytes ? bytes->size() : 0); !problem.empty()) {
        refused.problem = name + ": " + problem;
        return refused;
    }
    // Lives to the end of the function, so every return below restores standard error.
    const DecoderReportsHeldBack quiet;
    // fromRawData does not copy; `bytes` keeps the data alive while the reader uses it.
    QByteArray data = bytes ? QByteArray::fromRawData(bytes->data(),
                                                      static_cast<qsizetype>(bytes->size()))
                            : QByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // size() reads only the header, so the dimensions are checked before any pixel memory is
    // taken.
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
    // After conversion every pixel is four bytes in R, G, B, A order, whatever the file's format.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(image.width()) * image.height() * 4);
    // Only width*4 bytes of each scan line are taken, so rgba holds exactly width*height*4 bytes,
    // e.g. 640*480*4 = 1228800.
    for (int row = 0; row < image.height(); ++row) {
        const uchar* line = image.constScanLine(row);
        rgba.insert(rgba.end(), line, line + static_cast<std::size_t>(image.width()) * 4);
    }
    LoadedPicture picture = pictureFromPixels(image.width(), image.height(), rgba);
    if (!picture.problem.empty()) picture.problem = name + ": " + picture.problem;
    // The undecoded bytes go with the picture so a scene file can store them as they came.
    picture.encoded = std::move(bytes);
    return picture;
}

LoadedPicture readPlanePicture(const QString& path) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    // A file that cannot be opened gets the same message as one that cannot be decoded.
    if (!file.open(QIODevice::ReadOnly)) {
        LoadedPicture refused;
        refused.problem = unreadablePictureMessage(name);
        return refused;
    }
    // Checked before reading, so that a huge file costs no memory.
    if (std::string problem = pictureFileSizeProblem(static_cast<std::size_t>(file.size()));
        !problem.empty()) {
        LoadedPicture refused;
        refused.problem = name + ": " + problem;
        return refused;
    }
    // The size has been checked, so readAll stays within the limit.
    const QByteArray bytes = file.readAll();
    return decodePlanePicture(
        name, std::make_shared<const std::string>(bytes.constData(),
                                                  static_cast<std::size_t>(bytes.size())));
}

std::string restoreScenePicture(PlaneView& plane) {
    // A plane without a carried picture needs nothing.
    if (!awaitsPicture(plane)) return {};
    // With an empty name the fault is left for the caller to frame with the scene file's name.
    const LoadedPicture picture = decodePlanePicture({}, plane.encoded);
    // On failure the plane is not touched.
    if (!picture.source) return unreadableScenePicture();
    restorePlanePicture(plane, picture);
    return {};
}

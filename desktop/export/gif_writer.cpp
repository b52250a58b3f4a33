/*
 * Encodes same-sized frames as a looping animated GIF through giflib, whose output goes into a
 * QIODevice. The first add opens the stream and writes the screen description and the loop
 * extension, sized from that frame. Each add then writes only the rectangle that changed since the
 * previous frame, with a colour table of its own: the exact colours when there are at most 256,
 * otherwise a fixed 6×6×6 cube. A failure at any step sets failed_, after which add and finish
 * return false; finish closes the stream, and the destructor closes it only if finish never did.
 */
#include "desktop/export/gif_writer.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <vector>

namespace {

// giflib's output callback: UserData holds the device handed to EGifOpen, and giflib gets back the
// number of bytes written, or -1 when the device fails.
int writeToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

// The smallest rectangle that holds every pixel in which the frames differ; empty when none.
QRect changedRegion(const QImage& before, const QImage& after) {
    // Both images are 32-bit and of the same size. top and left start past the image and bottom
    // and right at -1, so the first differing row sets all four. A row is compared with one
    // memcmp; a differing row has at least one unequal pixel, so both while loops stop inside it.
    // For a row changed only at x = 3..5 the rectangle spans columns 3 to 5.
    int top = after.height(), bottom = -1, left = after.width(), right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(a, b, sizeof(QRgb) * after.width()) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int first = 0;
        while (a[first] == b[first]) ++first;
        int last = after.width() - 1;
        while (a[last] == b[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of a region as indices into a colour table of its own.
struct IndexedRegion {
    std::vector<GifColorType> colours;
    std::vector<GifPixelType> pixels;
};

// Level of the 6×6×6 cube nearest to a colour component.
int cubeLevel(int component) { return (component * 5 + 127) / 255; }

// Alpha is masked off. A pixel equal to the one before skips the linear table search, which saves
// time on long flat runs. A 257th distinct colour returns an empty result, which writeRegion takes
// as the cue to use the cube.
IndexedRegion indexExactly(const QImage& frame, QRect region) {
    IndexedRegion result;
    result.pixels.reserve(static_cast<std::size_t>(region.width()) * region.height());
    std::vector<QRgb> table;
    QRgb last = 0;
    GifPixelType lastIndex = 0;
    bool haveLast = false;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pixel = row[x] & RGB_MASK;
            if (!haveLast || pixel != last) {
                auto found = std::find(table.begin(), table.end(), pixel);
                if (found == table.end()) {
                    if (table.size() == 256) return {};
                    table.push_back(pixel);
                    found = table.end() - 1;
                }
                lastIndex = static_cast<GifPixelType>(found - table.begin());
                last = pixel;
                haveLast = true;
            }
            result.pixels.push_back(lastIndex);
        }
    }
    for (QRgb c : table)
        result.colours.push_back({static_cast<GifByteType>(qRed(c)),
                                  static_cast<GifByteType>(qGreen(c)),
                                  static_cast<GifByteType>(qBlue(c))});
    return result;
}

// Level L stands for L × 51, so the index is r × 36 + g × 6 + b; for example (255, 128, 0) gives
// levels 5, 3, 0 and index 198.
IndexedRegion indexInCube(const QImage& frame, QRect region) {
    IndexedRegion result;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                result.colours.push_back({static_cast<GifByteType>(r * 51),
                                          static_cast<GifByteType>(g * 51),
                                          static_cast<GifByteType>(b * 51)});
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x)
            result.pixels.push_back(static_cast<GifPixelType>(cubeLevel(qRed(row[x])) * 36 +
                                                              cubeLevel(qGreen(row[x])) * 6 +
                                                              cubeLevel(qBlue(row[x]))));
    }
    return result;
}

}  // namespace

GifWriter::GifWriter(QIODevice& device, int delayMs)
    : device_(device), delayHundredths_(std::clamp((delayMs + 5) / 10, 1, 65535)) {}

GifWriter::~GifWriter() {
    // Closes a stream that finish did not close; the error is ignored.
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

bool GifWriter::begin(QSize size) {
    int error = 0;
    gif_ = EGifOpen(&device_, writeToDevice, &error);
    if (gif_ == nullptr) return false;
    // True selects GIF89a, which the application and graphics-control extensions need.
    EGifSetGifVersion(gif_, true);
    // Colour resolution 8, background 0 and no global colour table: every frame carries its own.
    if (EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR)
        return false;
    // The application extension that makes viewers loop the animation for ever.
    static const char netscape[] = "NETSCAPE2.0";
    // Sub-block 1, then a little-endian loop count of 0, which means repeat for ever.
    const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif_, 11, netscape) != GIF_ERROR &&
           EGifPutExtensionBlock(gif_, 3, loopForever) != GIF_ERROR &&
           EGifPutExtensionTrailer(gif_) != GIF_ERROR;
}

bool GifWriter::add(const QImage& picture) {
    if (failed_) return false;
    // RGB32 lets the comparison and the indexing read 32-bit pixels; a null picture on the first
    // call fails the writer.
    const QImage frame = picture.convertToFormat(QImage::Format_RGB32);
    if (gif_ == nullptr) {
        if (frame.isNull() || !begin(frame.size())) failed_ = true;
    } else if (frame.size() != previous_.size()) {
        failed_ = true;
    }
    if (failed_) return false;
    // The first frame is written whole.
    QRect region = previous_.isNull() ? frame.rect() : changedRegion(previous_, frame);
    // An unchanged frame still needs an image to carry its delay: one pixel, as it was.
    if (region.isEmpty()) region = QRect(0, 0, 1, 1);
    failed_ = !writeRegion(frame, region);
    previous_ = frame;
    return !failed_;
}

bool GifWriter::writeRegion(const QImage& frame, QRect region) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // the next frame paints over this one
    control.DelayTime = delayHundredths_;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
        GIF_ERROR)
        return false;

    IndexedRegion indexed = indexExactly(frame, region);
    if (indexed.colours.empty()) indexed = indexInCube(frame, region);
    // The table's size is a power of two, at least 2.
    int tableSize = 2;
    while (tableSize < static_cast<int>(indexed.colours.size())) tableSize *= 2;
    // For example 5 colours give 8 entries and 216 give 256. The padding entries are black, and no
    // pixel points at them.
    indexed.colours.resize(tableSize, GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(tableSize, indexed.colours.data());
    if (map == nullptr) return false;
    const bool described = EGifPutImageDesc(gif_, region.left(), region.top(), region.width(),
                                            region.height(), false, map) != GIF_ERROR;
    // The map is freed whether or not the description was written.
    GifFreeMapObject(map);
    if (!described) return false;
    // The pixels are stored row after row, region.width() to a row, so row y begins at y × width.
    for (int y = 0; y < region.height(); ++y) {
        GifPixelType* row = indexed.pixels.data() + static_cast<std::size_t>(y) * region.width();
        if (EGifPutLine(gif_, row, region.width()) == GIF_ERROR) return false;
    }
    return true;
}

bool GifWriter::finish() {
    // After a failed add nothing is closed here; the destructor closes the stream.
    if (gif_ == nullptr || failed_) return false;
    int error = 0;
    const bool closed = EGifCloseFile(gif_, &error) != GIF_ERROR;
    // Cleared so that the destructor does not close the stream a second time.
    gif_ = nullptr;
    return closed;
}

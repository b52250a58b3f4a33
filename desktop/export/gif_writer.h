#pragma once
// An animated GIF written frame by frame with giflib, so that no more than two frames are ever
// held in memory. Each frame after the first stores only the rectangle that changed since the
// one before (most of a picture — grid, axes, legend — stays), with a colour table of its own:
// the engine's pictures have a handful of colours, so the table is exact; a frame region with
// more than 256 colours is reduced to a 6×6×6 colour cube.

#include <QImage>
#include <memory>

class QIODevice;
struct GifFileType;

class GifWriter {
public:
    // Writes to the device, which must stay open until finish(); `delayMs` is shown per frame,
    // rounded to the hundredths of a second the format stores.
    GifWriter(QIODevice& device, int delayMs);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // False once anything could not be written; every frame has the first frame's size.
    bool add(const QImage& frame);
    // Writes the end of the file; false when the file is not complete.
    bool finish();

private:
    bool begin(QSize size);
    bool writeRegion(const QImage& frame, QRect region);

    QIODevice& device_;
    int delayHundredths_;
    GifFileType* gif_ = nullptr;
    QImage previous_;
    bool failed_ = false;
};

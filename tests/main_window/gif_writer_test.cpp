// The GIF writer on its own: frames come back as written, a region of many colours comes back
// close, and a frame of another size or a device that refuses to write stops it.
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "desktop/export/gif_writer.h"

namespace {

std::vector<QImage> readBack(QByteArray& data) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    return frames;
}

QImage filled(QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(GifWriter, FramesComeBackAsWrittenIncludingUnchangedOnes) {
    QImage first = filled(Qt::white);
    QImage second = first;
    QPainter(&second).fillRect(QRect(5, 6, 7, 8), Qt::red);
    QImage third = second;
    third.setPixel(39, 29, qRgb(0, 0, 255));
    const std::vector<QImage> written{first, second, second, third};

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer, 40);
    for (const QImage& frame : written) ASSERT_TRUE(writer.add(frame));
    ASSERT_TRUE(writer.finish());
    const std::vector<QImage> frames = readBack(data);
    ASSERT_EQ(frames.size(), written.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], written[i]) << i;
}

TEST(GifWriter, ManyColoursComeBackWithinHalfACubeStep) {
    QImage gradient(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) gradient.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer, 20);
    ASSERT_TRUE(writer.add(gradient));
    ASSERT_TRUE(writer.finish());
    const std::vector<QImage> frames = readBack(data);
    ASSERT_EQ(frames.size(), 1u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = gradient.pixel(x, y), b = frames[0].pixel(x, y);
            ASSERT_LE(std::abs(qRed(a) - qRed(b)), 26) << x << "," << y;
            ASSERT_LE(std::abs(qGreen(a) - qGreen(b)), 26) << x << "," << y;
            ASSERT_LE(std::abs(qBlue(a) - qBlue(b)), 26) << x << "," << y;
        }
}

TEST(GifWriter, AnotherSizeOrARefusingDeviceStopsIt) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer, 20);
    ASSERT_TRUE(writer.add(filled(Qt::white)));
    EXPECT_FALSE(writer.add(QImage(41, 30, QImage::Format_RGB32)));
    EXPECT_FALSE(writer.add(filled(Qt::white)));
    EXPECT_FALSE(writer.finish());

    QBuffer closed;  // never opened: every write fails
    GifWriter refused(closed, 20);
    EXPECT_FALSE(refused.add(filled(Qt::white)));
    EXPECT_FALSE(refused.finish());
}

}  // namespace

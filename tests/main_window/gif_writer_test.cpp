// The GIF writer on its own: frames come back as written, a region of many colours comes back
// close, every frame carries the delay rounded to hundredths, and a frame of another size or a
// device that refuses to write stops it.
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

// The delay each frame's graphic control block stores, in milliseconds, read from the bytes:
// Qt's reader reports delays below 20 ms as 100 ms, as browsers play them.
std::vector<int> storedDelaysMs(const QByteArray& gif) {
    const auto byte = [&gif](qsizetype i) { return i < gif.size() ? quint8(gif[i]) : 0; };
    const auto colourTable = [&byte](qsizetype flags) {
        return (byte(flags) & 0x80) ? 3 * (2 << (byte(flags) & 7)) : 0;
    };
    const auto skipSubBlocks = [&byte](qsizetype i) {
        while (byte(i) != 0) i += byte(i) + 1;
        return i + 1;
    };
    std::vector<int> delays;
    qsizetype i = 13 + colourTable(10);  // signature, version, screen descriptor
    while (i < gif.size() && byte(i) != 0x3B) {
        if (byte(i) == 0x21) {
            if (byte(i + 1) == 0xF9) delays.push_back(10 * (byte(i + 4) | byte(i + 5) << 8));
            i = skipSubBlocks(i + 2);
        } else if (byte(i) == 0x2C) {
            i = skipSubBlocks(i + 10 + colourTable(i + 9) + 1);  // descriptor, table, code size
        } else {
            ADD_FAILURE() << "no GIF block at " << i;
            break;
        }
    }
    return delays;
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

// The format stores hundredths of a second: a delay is rounded to the nearest one, never cut
// down (45 ms must not play as 40 ms), and never to 0, which viewers play as fast as they can.
TEST(GifWriter, EveryFrameCarriesTheDelayRoundedToHundredths) {
    const struct {
        int delayMs;
        int storedMs;
    } cases[] = {{250, 250}, {45, 50}, {44, 40}, {15, 20}, {10, 10}, {4, 10}, {655350, 655350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayMs);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        GifWriter writer(buffer, c.delayMs);
        QImage second = filled(Qt::white);
        second.setPixel(3, 4, qRgb(255, 0, 0));
        // The unchanged third frame is written as a single pixel; it keeps the delay as well.
        for (const QImage& frame : {filled(Qt::white), second, second})
            ASSERT_TRUE(writer.add(frame));
        ASSERT_TRUE(writer.finish());

        const std::vector<int> delays = storedDelaysMs(data);
        EXPECT_EQ(delays, std::vector<int>(3, c.storedMs));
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

/*
 * Reads a PDF page just far enough to check what was drawn on it. readPdfPage takes the MediaBox
 * size, then finds the first stream that inflates and holds both a cm and an m operator, and walks
 * its tokens as a stack machine with a saved graphics-state stack for q and Q. Path operators
 * collect points mapped through the current transform into one PdfStroke. A stroking paint
 * operator stores it with the current colour and dash, a clip operator adds rectangles to
 * clipRects, and fills or n drop the path.
 */
#include "pdf_page_reader.h"

#include <QRegularExpression>
#include <QTransform>
#include <zlib.h>

namespace {

// Inflates a Flate stream in 64 KiB rounds. The result is empty unless zlib reaches Z_STREAM_END,
// so a truncated or uncompressed stream yields nothing.
QByteArray inflateStream(const QByteArray& data) {
    QByteArray out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // Only the bytes produced in this round are appended: the buffer size minus what is still
        // free.
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// The content stream that draws: the inflated stream holding path operators.
QByteArray pageContent(const QByteArray& pdf) {
    static const QRegularExpression streamStart(QStringLiteral("stream\\r?\\n"));
    qsizetype from = 0;
    while (true) {
        // Latin-1 maps each byte to one character, so the match offsets are also byte offsets into
        // pdf.
        const auto match = streamStart.match(QString::fromLatin1(pdf), from);
        if (!match.hasMatch()) return {};
        const qsizetype begin = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) return {};
        const QByteArray content = inflateStream(pdf.mid(begin, end - begin));
        // Streams without both operators, or that fail to inflate, are skipped and the search
        // continues after their endstream.
        if (content.contains(" cm\n") && content.contains(" m\n")) return content;
        from = end;
    }
}

// The state q saves and Q restores: transform, stroke colour and dash array.
struct GraphicsState {
    QTransform ctm;
    double red = 0, green = 0, blue = 0;
    std::vector<double> dash;
};

}  // namespace

QRectF PdfStroke::bounds() const {
    if (points.empty()) return {};
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // The box includes curve control points, so it can be larger than the drawn curve.
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

PdfPage readPdfPage(const QByteArray& pdf) {
    PdfPage page;
    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto box = mediaBox.match(QString::fromLatin1(pdf));
    if (box.hasMatch())
        page.mediaBox = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());

    const QByteArray content = pageContent(pdf);
    std::vector<GraphicsState> saved;
    GraphicsState state;
    std::vector<double> operands;
    std::vector<double> array;
    bool inArray = false;
    PdfStroke path;
    std::vector<QRectF> pathRects;
    const auto point = [&](double x, double y) { return QPointF(x, y) * state.ctm; };
    // The last n operands. With fewer than n on the stack it gives n zeros, e.g. "10 20 l" gives
    // {10, 20}.
    const auto take = [&](std::size_t n) {
        return operands.size() >= n ? std::vector<double>(operands.end() - n, operands.end())
                                    : std::vector<double>(n, 0.0);
    };
    // simplified collapses all whitespace, so single spaces split the tokens. In "[3 2] 0 d" the
    // bracketed numbers fill array, 0 stays an operand, and d takes the array.
    for (const QByteArray& raw : content.simplified().split(' ')) {
        QByteArray token = raw;
        if (token.startsWith('[')) {
            inArray = true;
            array.clear();
            token = token.mid(1);
        }
        const bool closesArray = token.contains(']');
        if (closesArray) token = token.left(token.indexOf(']'));
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (inArray) {
            if (isNumber) array.push_back(value);
            if (closesArray) inArray = false;
            continue;
        }
        if (isNumber) {
            operands.push_back(value);
            continue;
        }
        if (token == "q") {
            saved.push_back(state);
        } else if (token == "Q") {
            if (!saved.empty()) {
                state = saved.back();
                saved.pop_back();
            }
        } else if (token == "cm") {
            const auto m = take(6);
            // cm is concatenated in front of the current matrix, e.g. "1 0 0 -1 0 842 cm" on the
            // identity maps (0, 0) to (0, 842).
            state.ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * state.ctm;
        } else if (token == "SCN" || token == "SC" || token == "RG") {
            // The last three operands are taken as red, green and blue, whatever the colour space.
            const auto c = take(3);
            state.red = c[0];
            state.green = c[1];
            state.blue = c[2];
        } else if (token == "d") {
            state.dash = array;
        } else if (token == "m" || token == "l") {
            const auto p = take(2);
            path.points.push_back(point(p[0], p[1]));
        } else if (token == "c") {
            const auto p = take(6);
            // Both control points and the end point are stored.
            for (int i = 0; i < 6; i += 2) path.points.push_back(point(p[i], p[i + 1]));
            path.curved = true;
        } else if (token == "re") {
            const auto r = take(4);
            // normalized keeps the size positive when the width, the height or the transform flips
            // the rectangle.
            pathRects.push_back(
                QRectF(point(r[0], r[1]), point(r[0] + r[2], r[1] + r[3])).normalized());
        } else if (token == "W" || token == "W*") {
            page.clipRects.insert(page.clipRects.end(), pathRects.begin(), pathRects.end());
            // Without rectangles the clip is the bounding box of the collected points.
            if (pathRects.empty() && !path.points.empty()) page.clipRects.push_back(path.bounds());
        } else if (token == "S" || token == "s" || token == "B" || token == "B*" || token == "n" ||
                   token == "f" || token == "f*") {
            // Only stroking operators record the path. Fills and n just end it.
            if ((token == "S" || token == "s" || token == "B" || token == "B*") &&
                !path.points.empty()) {
                path.red = state.red;
                path.green = state.green;
                path.blue = state.blue;
                path.dash = state.dash;
                page.strokes.push_back(path);
            }
            path = PdfStroke();
            pathRects.clear();
        }
        // Every operator consumes the operands before it, so none carry over to the next.
        operands.clear();
    }
    return page;
}

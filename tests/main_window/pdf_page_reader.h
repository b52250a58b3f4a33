#pragma once
// Reads back what a one-page PDF written by Qt strokes and where, in PDF points (1/72 inch,
// y upwards): enough of the content stream (q, Q, cm, colours, dash patterns, m, l, c, re, W,
// S) to measure lengths on paper. Streams are inflated with zlib.

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

struct PdfStroke {
    std::vector<QPointF> points;  // every point of the path, control points included
    bool curved = false;          // the path has Bézier segments
    double red = 0, green = 0, blue = 0;
    std::vector<double> dash;  // empty: solid
    QRectF bounds() const;
};

struct PdfPage {
    QSizeF mediaBox;                 // the paper, in points
    std::vector<PdfStroke> strokes;  // in the order drawn
    std::vector<QRectF> clipRects;   // rectangles the page is clipped to
};

// An empty page (no strokes, no media box) when the data holds none.
PdfPage readPdfPage(const QByteArray& pdf);

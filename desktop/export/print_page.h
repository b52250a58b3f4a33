#pragma once
// Printing and PDF to scale: the picture on an A4 page where one unit of the coordinate system
// measures a length the teacher sets, under a title line that names the formulas, P, the range
// and the circle. The picture shows the scene's view around the origin; where that is larger
// than the page, the page shows its middle part and says so (it is never shrunk to fit). Asked
// to fit the page instead, the scale is the largest in whole millimetres that shows the view.

#include <QSize>
#include <QString>
#include <QStringList>

#include "app/print_scale.h"

class QPainter;
class TFGraph;
struct Scene;

struct PrintSettings {
    double unitCm = 1;  // "1 Einheit = … cm"
    bool landscape = false;
    bool blackAndWhite = false;
    // Instead of unitCm: the largest scale in whole millimetres at which the picture shows the
    // view's region, the picture then filling the printable area below the title.
    bool fitToPage = false;
};

struct PrintedPage {
    bool clipped = false;  // the picture at this scale was larger than the page
    double unitCm = 0;     // the scale printed: the one asked for, or the one that fits
};

// The title line of the page: formulas, P, range, circle and the scale, as the fields hold them.
QString printTitle(const Scene& scene, const PrintSettings& settings);

// The title as the page shows it, `width` pixels wide: lines break only between its parts, so
// that "1 Einheit = 2 cm" or "K von -PI bis PI" stays together; only a part wider than a whole
// line wraps inside itself.
QStringList printTitleLines(const Scene& scene, const PrintSettings& settings, double width);

// Draws the title and the picture onto the page the painter is active on. `view` is the size of
// the drawing area (the window's, or the command line's picture), whose proportions the picture
// keeps. The scene is drawn at the zoom that gives the scale; the Viewport is put back.
PrintedPage printPage(const Scene& scene, const TFGraph* graph, QPainter& painter, QSize view,
                      const PrintSettings& settings);

// Writes a one-page PDF (vector) through Qt's PDF writer; false when the file cannot be
// written, and then no file is left behind.
bool writePdf(const Scene& scene, const TFGraph* graph, const QString& fileName, QSize view,
              const PrintSettings& settings, PrintedPage* page = nullptr);

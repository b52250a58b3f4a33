#pragma once
// Printing and PDF to scale: the picture on an A4 page where one unit of the coordinate system
// measures a length the teacher sets, under a title line that names the formulas, P, the range
// and the circle. The picture shows the window's view around the origin; where that is larger
// than the page, the page shows its middle part and says so (it is never shrunk to fit).

#include <QSize>
#include <QString>

class QPainter;
class TForm1;

struct PrintSettings {
    double unitCm = 1;  // "1 Einheit = … cm"
    bool landscape = false;
    bool blackAndWhite = false;
};

// Below a millimetre a unit shows nothing a pupil can read; beyond ten metres even one unit
// leaves the page.
inline constexpr double SmallestUnitCm = 0.1;
inline constexpr double LargestUnitCm = 1000;
bool unitCmIsValid(double unitCm);

struct PrintedPage {
    bool clipped = false;  // the picture at this scale was larger than the page
};

// The title line of the page: formulas, P, range, circle and the scale, as the fields hold them.
QString printTitle(const TForm1& form, const PrintSettings& settings);

// Draws the title and the picture onto the page the painter is active on. `view` is the size of
// the window's drawing area, whose proportions the picture keeps.
PrintedPage printPage(TForm1& form, QPainter& painter, QSize view, const PrintSettings& settings);

// Writes a one-page PDF (vector) through Qt's PDF writer; false when the file cannot be
// written, and then no file is left behind.
bool writePdf(TForm1& form, const QString& fileName, QSize view, const PrintSettings& settings,
              PrintedPage* page = nullptr);

// Printing and PDF to scale: a unit measured on the written PDF, the paper, the photocopy
// style, the title line, and a picture larger than the page.
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "app/scene.h"
#include "desktop/export/print_page.h"
#include "fktint/interpreter_state.h"
#include "pdf_page_reader.h"
#include "ugraph/engine_state.h"
#include "ugraph/tf_graph.h"
#include "ugraph/viewport.h"

namespace {

constexpr double PointsPerCm = 72 / 2.54;
// The engine draws on whole pixels of 1/96 inch; a length on paper is exact to one of them.
constexpr double OnePixelInPoints = 72.0 / 96.0;

// The circle of inversion: the one stroked path of Bézier segments that is not the small
// centre mark.
const PdfStroke* circleOf(const PdfPage& page) {
    const PdfStroke* largest = nullptr;
    for (const PdfStroke& stroke : page.strokes)
        if (stroke.curved && (!largest || stroke.bounds().width() > largest->bounds().width()))
            largest = &stroke;
    return largest;
}

// The curve's runs of samples, solid and blue (black in the photocopy style).
QRectF curveBounds(const PdfPage& page, bool blackAndWhite) {
    QRectF bounds;
    for (const PdfStroke& stroke : page.strokes) {
        const bool isCurve = blackAndWhite ? stroke.dash.empty() && stroke.blue == 0
                                           : stroke.blue == 1 && stroke.red == 0;
        if (!stroke.curved && stroke.points.size() >= 20 && isCurve)
            bounds = bounds.isNull() ? stroke.bounds() : bounds.united(stroke.bounds());
    }
    return bounds;
}

bool isBlackOrGrey(const PdfStroke& s) { return s.red == s.green && s.green == s.blue; }

// The start scene, printed from a window of the design size.
class PrintPageTest : public testing::Test {
protected:
    void SetUp() override {
        resetInterpreterState();
        resetPlotEngineState();
    }
    void TearDown() override {
        resetInterpreterState();
        resetPlotEngineState();
    }
    PdfPage written(const PrintSettings& settings, PrintedPage* printed = nullptr,
                    QSize view = QSize(784, 682)) {
        const QString file = dir.filePath(QStringLiteral("seite.pdf"));
        EXPECT_TRUE(writePdf(scene, &graph, file, view, settings, printed));
        QFile pdf(file);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return readPdfPage(pdf.readAll());
    }
    Scene scene;
    TFGraph graph;
    QTemporaryDir dir;
};

TEST_F(PrintPageTest, OneUnitMeasuresTheSetLengthOnPaper) {
    const struct {
        double unitCm;
        bool landscape;
        bool blackAndWhite;
        QSizeF paper;
    } cases[] = {
        {1, false, false, {595, 842}},   {2.5, true, false, {842, 595}},
        {0.5, false, true, {595, 842}},  {1.5, true, true, {842, 595}},
        {0.1, false, false, {595, 842}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitCm << " cm, landscape " << c.landscape
                                        << ", black and white " << c.blackAndWhite);
        const PdfPage page = written({c.unitCm, c.landscape, c.blackAndWhite});
        EXPECT_NEAR(page.mediaBox.width(), c.paper.width(), 1);
        EXPECT_NEAR(page.mediaBox.height(), c.paper.height(), 1);
        const PdfStroke* circle = circleOf(page);
        ASSERT_NE(circle, nullptr);
        // Across: the default circle has radius 2, four units from its left to its right.
        const double fourUnits = 4 * c.unitCm * PointsPerCm;
        EXPECT_NEAR(circle->bounds().width(), fourUnits, OnePixelInPoints + 1e-6);
        // Up and down: Y = 2*COS(K) runs from -2 to 2 over -PI to PI, each end rounded to
        // the nearest pixel.
        EXPECT_NEAR(curveBounds(page, c.blackAndWhite).height(), fourUnits,
                    OnePixelInPoints + 1e-6);
    }
}

TEST_F(PrintPageTest, BlackAndWhiteTellsTheCurvesApartByLineStyle) {
    const PdfPage colour = written({1, false, false});
    const PdfStroke* colourCircle = circleOf(colour);
    ASSERT_NE(colourCircle, nullptr);
    EXPECT_GT(colourCircle->green, 0.4);  // green, solid
    EXPECT_TRUE(colourCircle->dash.empty());

    const PdfPage page = written({1, false, true});
    const PdfStroke* circle = circleOf(page);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->dash, (std::vector<double>{1, 2}));  // dotted
    int solidCurveRuns = 0, dashedImageRuns = 0;
    for (const PdfStroke& stroke : page.strokes) {
        EXPECT_TRUE(isBlackOrGrey(stroke))
            << stroke.red << " " << stroke.green << " " << stroke.blue;
        if (stroke.curved || stroke.points.size() < 20) continue;  // curves have many samples
        if (stroke.dash.empty()) ++solidCurveRuns;
        if (stroke.dash == std::vector<double>{6, 3}) ++dashedImageRuns;
    }
    EXPECT_GT(solidCurveRuns, 0);
    EXPECT_GT(dashedImageRuns, 0);
}

TEST_F(PrintPageTest, APictureLargerThanThePageIsClippedNotShrunk) {
    PrintedPage printed;
    // 12 units of 5 cm: 60 cm across, on 18 cm of paper; a circle of radius 1 stays on it.
    scene.radius = "1";
    const ViewportState screen = Viewport;
    const PdfPage page = written({5, false, false}, &printed);
    EXPECT_TRUE(printed.clipped);
    // The page's own zoom is drawn from a copy: the mapping of the screen stays.
    EXPECT_EQ(Viewport.pixelWidth, screen.pixelWidth);
    EXPECT_EQ(Viewport.scaleX, screen.scaleX);
    const PdfStroke* circle = circleOf(page);
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->bounds().width(), 10 * PointsPerCm, OnePixelInPoints + 1e-6);
    // Clipped to a rectangle inside the page's margins of 15 mm.
    ASSERT_FALSE(page.clipRects.empty());
    const QRectF paper(QPointF(0, 0), page.mediaBox);
    const double margin = 1.5 * PointsPerCm - 1;
    const QRectF printable = paper.adjusted(margin, margin, -margin, -margin);
    for (const QRectF& clip : page.clipRects) EXPECT_TRUE(printable.contains(clip)) << clip.x();

    PrintedPage fits;
    written({1, false, false}, &fits);
    EXPECT_FALSE(fits.clipped);
}

TEST_F(PrintPageTest, APictureOverflowingInEitherDirectionIsReportedAsClipped) {
    // A4 portrait leaves 18 cm across and about 26 cm below the title; the picture is 12 units
    // wide and as tall as the window's shape makes it.
    const struct {
        const char* what;
        double unitCm;
        QSize view;
        bool clipped;
    } cases[] = {
        {"fits", 1, {784, 682}, false},
        {"too wide only", 2, {800, 100}, true},    // 24 cm by 3 cm
        {"too tall only", 1, {100, 400}, true},    // 12 cm by 48 cm
        {"too wide and too tall", 5, {784, 682}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintedPage printed;
        written({c.unitCm, false, false}, &printed, c.view);
        EXPECT_EQ(printed.clipped, c.clipped);
    }
}

TEST_F(PrintPageTest, TitleNamesFormulasParameterRangeCircleAndScale) {
    EXPECT_EQ(printTitle(scene, {2.5, false, false}),
              QStringLiteral("X = SIN(K+P)     Y = 2*COS(K)     K von -PI bis PI     P = 1     "
                             "Kreis: M(0 | 0), r = 2     1 Einheit = 2,5 cm"));
    scene.polar = true;
    scene.xFormula = "1+COS(W)";
    scene.yFormula.clear();
    EXPECT_EQ(printTitle(scene, {1, false, false}),
              QStringLiteral("F(W) = 1+COS(W)     W von -PI bis PI     P = 1     "
                             "Kreis: M(0 | 0), r = 2     1 Einheit = 1 cm"));
}

TEST_F(PrintPageTest, AFileThatCannotBeWrittenLeavesNothing) {
    const QString file = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    EXPECT_FALSE(writePdf(scene, &graph, file, QSize(784, 682), {}));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(PrintUnit, OnlySensibleLengthsOfAUnit) {
    for (double ok : {0.1, 1.0, 2.5, 1000.0}) EXPECT_TRUE(unitCmIsValid(ok)) << ok;
    for (double bad : {0.0, -1.0, 0.09, 1000.5, 1e300, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(unitCmIsValid(bad)) << bad;
}

}  // namespace

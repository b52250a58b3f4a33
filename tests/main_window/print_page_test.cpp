// Printing and PDF to scale: a unit measured on the written PDF, the paper, the photocopy
// style, the title line, and a picture larger than the page.
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

#include "app/scene.h"
#include "command_run.h"
#include "desktop/files/language.h"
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

// The printable area of A4 inside the page's margins of 15 mm, in points (y upwards); Qt
// rounds the margins to whole pixels.
QRectF printableArea(const PdfPage& page) {
    const double margin = 1.5 * PointsPerCm - OnePixelInPoints;
    return QRectF(QPointF(0, 0), page.mediaBox).adjusted(margin, margin, -margin, -margin);
}

// The largest rectangle the page is clipped to: the picture's own region.
QRectF pictureClip(const PdfPage& page) {
    QRectF largest;
    for (const QRectF& clip : page.clipRects)
        if (clip.width() * clip.height() > largest.width() * largest.height()) largest = clip;
    return largest;
}

// The lowest tick of the y axis: a short horizontal stroke of 12 pixels, two points.
const PdfStroke* lowestYTick(const PdfPage& page) {
    const PdfStroke* lowest = nullptr;
    for (const PdfStroke& stroke : page.strokes) {
        const QRectF box = stroke.bounds();
        if (stroke.curved || stroke.points.size() != 2 || box.height() > 1e-6 ||
            std::abs(box.width() - 12 * OnePixelInPoints) > 1e-6 || !stroke.dash.empty())
            continue;
        if (!lowest || box.top() < lowest->bounds().top()) lowest = &stroke;
    }
    return lowest;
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
        bool presentation = false;
    } cases[] = {
        {1, false, false, {595, 842}},   {2.5, true, false, {842, 595}},
        {0.5, false, true, {595, 842}},  {1.5, true, true, {842, 595}},
        {0.1, false, false, {595, 842}},
        // The presentation style widens a wide picture's region; the page keeps its scale.
        {2, true, false, {842, 595}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitCm << " cm, landscape " << c.landscape
                                        << ", black and white " << c.blackAndWhite
                                        << ", presentation " << c.presentation);
        scene.view.presentation = c.presentation;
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

// The title wraps between its parts only: no formula, range, circle or scale is torn across
// two lines, at the width of either paper, in either language, however long the formulas; a
// part wider than a whole line is the one that may wrap inside itself.
TEST_F(PrintPageTest, TitleBreaksOnlyBetweenItsParts) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const QString gap = QStringLiteral("     ");
    const struct {
        Language language;
        bool landscape;
        double width;  // the printable width in screen pixels: 180 or 267 mm
    } cases[] = {
        {Language::German, false, 180 / 25.4 * 96},
        {Language::German, true, 267 / 25.4 * 96},
        {Language::English, false, 180 / 25.4 * 96},
        {Language::English, true, 267 / 25.4 * 96},
    };
    for (const auto& c : cases) {
        useLanguage(c.language);
        for (int extra = 0; extra < 60; ++extra) {
            SCOPED_TRACE(testing::Message() << (c.language == Language::German ? "de" : "en")
                                            << ", landscape " << c.landscape << ", +" << extra);
            scene.xFormula = "SIN(K+P)";
            for (int i = 0; i < extra; ++i) scene.xFormula += "+1";
            const PrintSettings settings{2.5, c.landscape, false};
            const QStringList parts = printTitle(scene, settings).split(gap);
            const QStringList lines = printTitleLines(scene, settings, c.width);
            EXPECT_EQ(lines.join(gap).remove(' '), parts.join(gap).remove(' '));
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line), c.width + 1);
                for (const QString& piece : line.split(gap))
                    if (metrics.horizontalAdvance(piece) <= c.width) {
                        EXPECT_TRUE(parts.contains(piece) ||
                                    metrics.horizontalAdvance(parts.first()) > c.width)
                            << "torn part: " << piece.toStdString();
                    }
            }
        }
    }
    useLanguage(Language::German);
}

// The command line's page, in every layout: without --scale-cm the picture fills the printable
// area below the title at a scale of whole millimetres; with it the scale holds. Either way
// the lowest label of the y axis, which hangs below its tick, lies inside what the page shows.
TEST_F(PrintPageTest, EveryPageLayoutFillsItsAreaAndShowsTheBottomLabel) {
    const QString file = dir.filePath(QStringLiteral("seite.pdf"));
    QFont labelFont(QStringLiteral("Verdana"));
    labelFont.setPixelSize(12);  // the picture's 9 points
    const double labelHeight = QFontMetricsF(labelFont).height() * OnePixelInPoints;
    const struct {
        bool landscape;
        bool blackAndWhite;
        bool fit;
    } cases[] = {
        {false, false, true}, {false, true, true}, {true, false, true}, {true, true, true},
        {false, false, false}, {false, true, false}, {true, false, false}, {true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "landscape " << c.landscape << ", black and white "
                                        << c.blackAndWhite << ", fit " << c.fit);
        QStringList arguments{QStringLiteral("--export"), file};
        if (!c.fit) arguments << QStringLiteral("--scale-cm") << QStringLiteral("1");
        if (c.landscape) arguments << QStringLiteral("--paper") << QStringLiteral("a4-landscape");
        if (c.blackAndWhite) arguments << QStringLiteral("--bw");
        ASSERT_EQ(runWith(arguments).exitCode, 0);
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const PdfPage page = readPdfPage(pdf.readAll());
        const QRectF printable = printableArea(page);
        const QRectF picture = pictureClip(page);
        const PdfStroke* circle = circleOf(page);
        ASSERT_NE(circle, nullptr);
        const double unitCm = circle->bounds().width() / 4 / PointsPerCm;
        if (c.fit) {
            // Across the whole printable width, down to its bottom less the labels' room.
            EXPECT_NEAR(picture.width(), printable.width(), 3 * OnePixelInPoints);
            EXPECT_LE(picture.top() - printable.top(), labelHeight + 3 * OnePixelInPoints);
            // Whole millimetres, measured to a pixel over the circle's four units.
            EXPECT_NEAR(circle->bounds().width(), 4 * std::round(unitCm * 10) / 10 * PointsPerCm,
                        OnePixelInPoints + 1e-6);
            EXPECT_GT(unitCm, 1.2);
        } else {
            EXPECT_NEAR(unitCm, 1, 0.05);
        }
        const PdfStroke* tick = lowestYTick(page);
        ASSERT_NE(tick, nullptr);
        // The label's top is the tick's row; its bottom lies a line of text lower.
        const QPointF labelBottom(tick->bounds().left(), tick->bounds().top() - labelHeight + 0.5);
        bool shown = false;
        for (const QRectF& clip : page.clipRects) shown = shown || clip.contains(labelBottom);
        EXPECT_TRUE(shown) << "tick at " << tick->bounds().top() << ", picture from "
                           << picture.top();
        for (const QRectF& clip : page.clipRects) EXPECT_TRUE(printable.contains(clip)) << clip.y();
    }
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

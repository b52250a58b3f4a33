// The point pair on the recording canvas: A and A' where the mapping puts them, the ray from
// M, the readout and its product, the special places, and dragging's nearest sample.
#include "ugraph/point_pair.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/decimal_comma.h"
#include "ugraph/drawing_style.h"
#include "ugraph/plot_job.h"
#include "ugraph/text_line.h"
#include "ugraph/viewport.h"
#include "ugraph/zeichnen.h"

namespace {

// The image's label is A followed by this one character.
const std::string PrimeText(1, Prime);

// The texts of the tests are UTF-8; the engine's are code page 1252, which agrees with
// Latin-1 for every character they use.
std::string cp1252(const char* utf8) {
    // Each lead byte of 0xC0 or more starts a two-byte sequence whose payload fits in one byte.
    // For example, '²' is C2 B2, which gives (0x02 << 6) | 0x32 = 0xB2. Every other byte is copied
    // as it is.
    std::string text;
    for (std::size_t i = 0; utf8[i] != '\0'; ++i) {
        const auto ch = static_cast<unsigned char>(utf8[i]);
        if (ch >= 0xC0) {
            text += static_cast<char>(((ch & 0x1F) << 6) |
                                      (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            text += utf8[i];
        }
    }
    return text;
}

// With P = 1 the parametric curve puts A at K on (SIN(K+1), 2·COS(K)), and the tests compute this
// again in doubles to find where the marks must be.
class PointPairTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        FormulaVars.P = 1;
        FormulaSlots[XFormulaSlot] = "SIN(K+P)";
        FormulaSlots[YFormulaSlot] = "2*COS(K)";
    }

    // Both layers of the pair, as the drawing request writes them around the curves.
    void draw(const PointPairRequest& request, const InversionCircle& circle) {
        // The job is cleared first so that only this pair is drawn. The ray layer goes in before
        // the marks so that the marks lie over it.
        PlotJob.clear();
        addPointPairCommand(PointPairLayer::Ray, request, circle);
        addPointPairCommand(PointPairLayer::Marks, request, circle);
        zeichnen(*canvas);
    }

    // The filled mark around a world point.
    const RecordedEllipse* markAt(double x, double y, Rgb fill) {
        // A mark spans from three pixels before the point to four after it, seven pixels in the
        // classic style. Both the box and a solid brush of the given colour must match.
        const int px = roundToInt(toPixelXReal(x)), py = roundToInt(toPixelYReal(y));
        for (const RecordedEllipse& e : canvas->ellipses())
            if (e.left == px - 3 && e.top == py - 3 && e.right == px + 4 && e.bottom == py + 4 &&
                e.brush.color == fill && e.brush.style == BrushStyle::Solid)
                return &e;
        return nullptr;
    }

    std::string readout() {
        // The readout is the text drawn at readoutPosition(). The sentinel makes a missing readout
        // fail comparisons with a readable message.
        for (const RecordedText& text : canvas->texts())
            if (text.topLeft == readoutPosition()) return text.text;
        return "(no readout)";
    }

    static PointPairRequest free(double x, double y) {
        PointPairRequest request;
        request.kind = PointPairKind::Free;
        request.free = {x, y};
        return request;
    }

    static PointPairRequest onCurve(double k, bool polar = false) {
        PointPairRequest request;
        request.kind = polar ? PointPairKind::OnPolarCurve : PointPairKind::OnParametricCurve;
        request.parameter = k;
        return request;
    }

    // The recording canvas keeps everything drawn on it, so cases in a loop start on a new one and
    // count only their own marks and lines.
    void freshCanvas() { canvas = std::make_unique<RecordingCanvas>(); }

    std::unique_ptr<RecordingCanvas> canvas = std::make_unique<RecordingCanvas>();
};

// Inversion at the circle with centre (0, 0) and radius 2 scales A by r²/|MA|² = 4/(ax² + ay²). At
// K = 1, A ≈ (0.909, 1.081), |MA|² ≈ 1.994 and A' ≈ 2.006·A.
TEST_F(PointPairTest, AOnTheParametricCurveAndItsImageAreMarkedWhereTheMappingPutsThem) {
    const double k = 1;
    const InversionCircle circle{0, 0, 2};
    draw(onCurve(k), circle);
    const double ax = std::sin(k + 1), ay = 2 * std::cos(k);
    const double q = 4 / (ax * ax + ay * ay);
    const RecordedEllipse* a = markAt(ax, ay, colors::Blue);
    const RecordedEllipse* image = markAt(q * ax, q * ay, colors::Red);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(a->pen.color, colors::Black);
    const RecordedText* labelA = canvas->findText("A");
    const RecordedText* labelImage = canvas->findText("A" + PrimeText);
    ASSERT_NE(labelA, nullptr);
    ASSERT_NE(labelImage, nullptr);
    EXPECT_EQ(labelA->topLeft, (PixelPoint{a->left + 8, a->top - 14}));
    EXPECT_EQ(labelImage->topLeft, (PixelPoint{image->left + 8, image->top - 14}));
    ASSERT_NE(canvas->findText("M"), nullptr);
    EXPECT_EQ(canvas->findText("M")->topLeft, (PixelPoint{392 + 6, 341 + 2}));
}

TEST_F(PointPairTest, TheBackRowsPictureDrawsThePairLargerDarkerAndOnWhite) {
    const InversionCircle circle{0, 0, 2};
    const struct {
        const char* style;
        DrawingStyle drawing;
        int markSize;
        Rgb ray;
        int rayWidth;
        bool labelsOnWhite;
    } cases[] = {
        {"classic", DrawingStyle{}, 7, RayColor, 1, false},
        {"presentation", PresentationStyle, 13, PresentationRayColor, 2, true},
    };
    // Classic marks are 7 pixels with a ray 1 pixel wide. Presentation marks are 13 pixels with a
    // ray 2 pixels wide, and their labels sit on white.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        freshCanvas();
        CurrentDrawingStyle = c.drawing;
        // Text is set transparent beforehand, so labels come out opaque only when the style itself
        // turns on the white behind them.
        canvas->setTransparentText(true);
        draw(free(1, 0.5), circle);
        ASSERT_FALSE(canvas->ellipses().empty());
        for (const RecordedEllipse& mark : canvas->ellipses()) {
            EXPECT_EQ(mark.right - mark.left, c.markSize);
            EXPECT_EQ(mark.bottom - mark.top, c.markSize);
        }
        const auto rays = canvas->linesInColor(c.ray);
        ASSERT_EQ(rays.size(), 1u);
        EXPECT_EQ(rays[0].pen.width, c.rayWidth);
        for (const char* label : {"A", "A\xB4", "M"}) {
            SCOPED_TRACE(label);
            ASSERT_NE(canvas->findText(label), nullptr);
            EXPECT_EQ(canvas->findText(label)->transparent, !c.labelsOnWhite);
        }
        // The readout's line, as high as its text is scaled (14 pixels for the classic
        // 9-point line), ends inside the picture.
        EXPECT_LE(readoutPosition().y + 14 * c.drawing.textScale, Viewport.pixelHeight - 8);
        EXPECT_NE(readout(), "(no readout)");
    }
    // CurrentDrawingStyle is global, so the classic style is restored for the tests that follow.
    resetDrawingStyle();
}

// Near the circle A and A' lie a few pixels apart: their labels must not cover each other,
// whichever way the ray runs, inside or outside the circle, in both pictures; each label still
// stands nearer its own mark than the other's.
TEST_F(PointPairTest, LabelsOfANearTheCircleKeepApart) {
    const InversionCircle circle{0.5, -0.25, 2};
    const double pi = std::acos(-1.0);
    for (const DrawingStyle style : {DrawingStyle{}, PresentationStyle}) {
        CurrentDrawingStyle = style;
        // Factors of 1.02 and 0.98 put A just outside and just inside the circle, where A' lies
        // closest to it. The added 0.1 radian keeps each of the eight directions off the axes and
        // the diagonals.
        for (const double factor : {1.02, 0.98, 1.05, 1.3}) {
            for (int eighth = 0; eighth < 8; ++eighth) {
                const double angle = eighth * pi / 4 + 0.1;
                SCOPED_TRACE(testing::Message() << "scale " << style.textScale << ", |MA| = "
                                                << factor << " r, angle " << angle);
                freshCanvas();
                // The canvas's character width and font follow the style's scale, so the label
                // boxes measured below have the size the style draws.
                canvas->charWidth = style.textScale * RecordingCanvas::CharWidth;
                canvas->setFont("Verdana", 9 * style.textScale);
                const double ax = circle.centreX + factor * circle.radius * std::cos(angle);
                const double ay = circle.centreY + factor * circle.radius * std::sin(angle);
                const WorldPoint image = invertAtCircle(ax, ay, circle);
                draw(free(ax, ay), circle);
                const RecordedText* labelA = canvas->findText("A");
                const RecordedText* labelImage = canvas->findText("A" + PrimeText);
                ASSERT_NE(labelA, nullptr);
                ASSERT_NE(labelImage, nullptr);
                const int height = lineHeight(*canvas);
                const auto right = [&](const RecordedText* t) {
                    return t->topLeft.x + canvas->charWidth * static_cast<int>(t->text.size());
                };
                // Two boxes are apart when one ends left of the other's start or above the other's
                // top, in either order.
                const bool apart = right(labelA) <= labelImage->topLeft.x ||
                                   right(labelImage) <= labelA->topLeft.x ||
                                   labelA->topLeft.y + height <= labelImage->topLeft.y ||
                                   labelImage->topLeft.y + height <= labelA->topLeft.y;
                EXPECT_TRUE(apart) << "A at " << labelA->topLeft << ", A' at "
                                   << labelImage->topLeft;
                // Distance in pixels from the centre of a label's box to a point's pixel.
                const auto distance = [&](const RecordedText* t, double x, double y) {
                    const double cx = (t->topLeft.x + right(t)) / 2.0;
                    const double cy = t->topLeft.y + height / 2.0;
                    return std::hypot(cx - toPixelXReal(x), cy - toPixelYReal(y));
                };
                EXPECT_LT(distance(labelA, ax, ay), distance(labelA, image.x, image.y));
                EXPECT_LT(distance(labelImage, image.x, image.y), distance(labelImage, ax, ay));
            }
        }
    }
    resetDrawingStyle();
}

TEST_F(PointPairTest, AOnThePolarCurveFollowsTheAngle) {
    FormulaSlots[PolarFormulaSlot] = "1+COS(W)";
    const double w = 2;
    // Polar A lies at angle W and radius 1 + COS(W). At W = 2, ρ ≈ 0.584 and A ≈ (-0.243, 0.531).
    draw(onCurve(w, true), {0, 0, 1});
    const double rho = 1 + std::cos(w);
    EXPECT_NE(markAt(std::cos(w) * rho, std::sin(w) * rho, colors::Blue), nullptr);
    EXPECT_EQ(FormulaSlots[PolarFormulaSlot], "1+COS(W)") << "the slot is given back";
}

TEST_F(PointPairTest, TheRayRunsFromMThroughAAndA2ToTheEdgeUnderTheMarks) {
    const InversionCircle circle{0.5, -0.25, 2};
    draw(free(1.5, 0.75), circle);  // 45 degrees up and to the right of M
    const auto rays = canvas->linesInColor(RayColor);
    ASSERT_EQ(rays.size(), 1u);
    const int mx = roundToInt(toPixelXReal(0.5)), my = roundToInt(toPixelYReal(-0.25));
    EXPECT_NEAR(rays[0].from.x, mx, 1);
    EXPECT_NEAR(rays[0].from.y, my, 1);
    // It leaves through the top edge, on the diagonal from M.
    EXPECT_EQ(rays[0].to.y, 0);
    // Rising my pixels to the top edge along the 45-degree diagonal moves the ray just as far to
    // the right, so its end lies my pixels right of M.
    EXPECT_NEAR(rays[0].to.x - mx, my, 1);
    // Drawn first: everything else of the pair lies over it.
    EXPECT_EQ(canvas->order().front(), RecordKind::Line);
}

TEST_F(PointPairTest, ReadoutProductIsRSquaredToItsPrintedDigits) {
    const struct {
        const char* where;
        WorldPoint a;
        InversionCircle circle;
        const char* text;
    } cases[] = {
        {"inside", {1.25, 0}, {0, 0, 2}, "|MA| = 1,25   |MA´| = 3,20   |MA| · |MA´| = 4,00 = r²"},
        {"outside", {0, -3.2}, {0, 0, 2}, "|MA| = 3,20   |MA´| = 1,25   |MA| · |MA´| = 4,00 = r²"},
        {"off-centre", {1.3, 2.7}, {0.3, -0.2, 1.7}, nullptr},
        {"far", {5.5, -4.9}, {-1, 1, 0.05}, nullptr},
        {"near M", {0.001, 0}, {0, 0, 2}, nullptr},
    };
    // At centre 0 with radius 2, |MA| = 1.25 gives |MA'| = 4/1.25 = 3.2, and the outside case
    // swaps the two. For every case the printed product must equal r² formatted with two decimals
    // from a long double, so radius 1.7 gives 2,89 and radius 0.05 gives 0,00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        freshCanvas();
        draw(free(c.a.x, c.a.y), c.circle);
        const std::string text = readout();
        if (c.text) {
            EXPECT_EQ(text, cp1252(c.text));
        }
        const std::string rSquared =
            formatDecimalComma(static_cast<long double>(c.circle.radius) * c.circle.radius, 2);
        // The text after the middle dot and the image's distance must be the formatted r² followed
        // by '= r²' in code page 1252.
        const std::string product = "\xB7 |MA" + PrimeText + "| = ";
        const auto at = text.find(product);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.substr(at + product.size()), rSquared + " = r\xB2");
    }
}

TEST_F(PointPairTest, SpecialPlacesHaveTheirOwnTextsInsteadOfNumbers) {
    // SQRT(K) is undefined at K = -1 and LN(W) is undefined at W = -0.5. These are the two cases
    // where neither a mark nor the ray is drawn.
    FormulaSlots[XFormulaSlot] = "SQRT(K)";
    FormulaSlots[YFormulaSlot] = "K";
    FormulaSlots[PolarFormulaSlot] = "LN(W)";
    const struct {
        const char* where;
        PointPairRequest request;
        InversionCircle circle;
        const char* text;
        bool marksA, marksImage, ray;
    } cases[] = {
        {"on M",
         free(0.5, -1),
         {0.5, -1, 2},
         "A liegt auf M: kein Bildpunkt A´",
         true,
         false,
         false},
        {"on the circle",
         free(0, 2),
         {0, 0, 2},
         "A liegt auf dem Kreis: A´ = A, |MA| = r = 2,00",
         true,
         false,
         true},
        {"half a pixel off the circle",
         free(2 + 0.4 / Viewport.scaleX, 0),
         {0, 0, 2},
         "A liegt auf dem Kreis: A´ = A, |MA| = r = 2,00",
         true,
         false,
         true},
        {"undefined at K",
         onCurve(-1),
         {0, 0, 2},
         "Die Kurve ist bei K = -1,00 nicht definiert",
         false,
         false,
         false},
        {"undefined at W",
         onCurve(-0.5, true),
         {0, 0, 2},
         "Die Kurve ist bei W = -0,50 nicht definiert",
         false,
         false,
         false},
    };
    // On M there is no image and no ray. On the circle, or 0.4 of a pixel off it, A' coincides
    // with A, so only A's mark is drawn while the ray remains.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        freshCanvas();
        draw(c.request, c.circle);
        EXPECT_EQ(readout(), cp1252(c.text));
        int blue = 0, red = 0;
        for (const RecordedEllipse& e : canvas->ellipses()) {
            blue += e.brush.color == colors::Blue;
            red += e.brush.color == colors::Red;
        }
        EXPECT_EQ(blue, c.marksA ? 1 : 0);
        EXPECT_EQ(red, c.marksImage ? 1 : 0);
        EXPECT_EQ(canvas->linesInColor(RayColor).size(), c.ray ? 1u : 0u);
    }
}

TEST_F(PointPairTest, ValuesThatAreNoNumbersLocateNoPoint) {
    // The plot job carries them as 0; a caller of the engine may still hand them over.
    const InversionCircle circle{0, 0, 2};
    // A parameter that is no number still yields a readout, with '?' in place of K's value.
    const PointPairRequest notANumber = onCurve(std::nan(""));
    EXPECT_FALSE(locatePointA(notANumber).defined);
    EXPECT_EQ(pointPairReadout(notANumber, locatePointA(notANumber), circle),
              "Die Kurve ist bei K = ? nicht definiert");
    // A free point needs both coordinates: a finite x with a y that is no number is no point
    // either, and the readout must not print "nan".
    const struct {
        double x, y;
    } notAPoint[] = {{INFINITY, 0},   {-INFINITY, 1}, {std::nan(""), 1}, {1, std::nan("")},
                     {-0.5, INFINITY}, {2, -INFINITY}, {INFINITY, std::nan("")}};
    for (const auto& c : notAPoint) {
        SCOPED_TRACE(testing::Message() << "A = (" << c.x << ", " << c.y << ")");
        const PointPairRequest request = free(c.x, c.y);
        EXPECT_FALSE(locatePointA(request).defined);
        EXPECT_EQ(pointPairReadout(request, locatePointA(request), circle),
                  "A ist kein Punkt der Ebene");
    }
}

TEST_F(PointPairTest, CirclesFarOffTinyOrHugeAndForeignItemsNeverBreakTheDrawing) {
    const struct {
        const char* what;
        PointPairRequest request;
        InversionCircle circle;
    } cases[] = {
        {"radius 1e-300", free(1, 1), {0, 0, 1e-300}},
        {"radius 1e300", free(1, 1), {0, 0, 1e300}},
        {"centre far outside", free(1, 1), {1e12, -1e12, 2}},
        {"A far outside", free(1e200, 1e200), {0, 0, 2}},
        {"A next to M", free(1e-300, 0), {0, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshCanvas();
        draw(c.request, c.circle);
        EXPECT_NE(readout(), "(no readout)");
        // Mark boxes must stay clear of the ends of the int range, however far the points lie.
        for (const RecordedEllipse& e : canvas->ellipses()) {
            EXPECT_LT(std::abs(static_cast<long long>(e.left)), 2147483000LL);
            EXPECT_LT(std::abs(static_cast<long long>(e.bottom)), 2147483000LL);
        }
    }
    // Unknown kinds and layers draw nothing.
    freshCanvas();
    PlotJob.clear();
    for (const auto& [layer, kind] : {std::pair{0, 7}, std::pair{5, 0}, std::pair{-1, 1}}) {
        // Each hand-written command is '#A', a separator, the layer, the kind and six reals.
        PlotJob.addText("#A");
        PlotJob.addText(" ");
        PlotJob.addInt(layer);
        PlotJob.addInt(kind);
        for (double value : {1.0, 1.0, 1.0, 0.0, 0.0, 2.0}) PlotJob.addReal(value);
    }
    // zeichnen draws every command in the job, and none of these three yields a text or a line.
    zeichnen(*canvas);
    EXPECT_TRUE(canvas->texts().empty());
    EXPECT_TRUE(canvas->lines().empty());
}

TEST_F(PointPairTest, ThePairTakesNoCurveNumber) {
    PlotJob.clear();
    addPointPairCommand(PointPairLayer::Ray, onCurve(1), {0, 0, 2});
    // A graph command follows the pair. Its label 'Y = X' in black shows that the pair command
    // before it took no curve's colour.
    PlotJob.addText("#F");
    PlotJob.addText("X");
    zeichnen(*canvas);
    ASSERT_NE(canvas->findText("Y = X"), nullptr);
    EXPECT_EQ(canvas->findText("Y = X")->color, colors::Black) << "the graph is still curve 1";
}

TEST_F(PointPairTest, NearestSampleIsTheSampledPointClosestToThePixel) {
    const double start = -3.14159265358979, step = 0.01;
    // The target is the pixel of the parametric curve at K = 2, sampled from -π to π in steps of
    // 0.01.
    const NearestSample found =
        nearestCurveSample(false, start, 3.14159265358979, step, toPixelXReal(std::sin(2.0 + 1)),
                           toPixelYReal(2 * std::cos(2.0)));
    ASSERT_TRUE(found.found);
    EXPECT_NEAR(found.parameter, 2.0, step / 2 + 1e-12);
    // This adds the step to the start again and again, as the sampling pass does. The value it
    // reaches need not equal start + n·step exactly.
    double t = start;
    while (t < found.parameter - step / 2) t += step;
    EXPECT_EQ(found.parameter, t) << "a parameter the pass samples, reached by the same sums";
    EXPECT_FALSE(nearestCurveSample(false, 1, 0, 0, 0, 0).found) << "no step, no samples";
    // LN(-1) leaves x undefined for every K, so no sample qualifies.
    FormulaSlots[XFormulaSlot] = "LN(-1)";
    EXPECT_FALSE(nearestCurveSample(false, -1, 1, 0.01, 0, 0).found) << "nothing defined";
}

// Values print with a comma before the decimals, and a value that rounds to zero loses its minus
// sign. From 1e17 upward in these cases the form turns to a mantissa with E. Infinity prints as
// 'unendlich' and NaN as '?'.
TEST(DecimalComma, KeepsItsDecimalsAndNeverWritesMinusZero) {
    const struct {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.25L, 2, "1,25"},         {4, 2, "4,00"},
        {-0.001L, 2, "0,00"},       {-2.5L, 2, "-2,50"},
        {3.2L, 2, "3,20"},          {123456789, 2, "123456789,00"},
        {1e17L, 2, "1,00E+17"},     {-4e300L, 2, "-4,00E+300"},
        {1e600L, 2, "1,00E+600"},   {0.5L, 0, "0"},
        {INFINITY, 2, "unendlich"}, {NAN, 2, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatDecimalComma(c.value, c.decimals), c.text);
    }
}

}  // namespace

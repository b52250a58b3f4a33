// Angles kept: the tangents at A and A′ measured from each curve's own points, against the
// derivatives worked out here by hand; the places where no tangent exists; the drawn lines and
// the readout.
#include "ugraph/tangent_angles.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <limits>
#include <numbers>
#include <string>

#include "engine_test_support.h"
#include "recording_canvas.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"
#include "ugraph/zeichnen.h"

namespace {

struct Vec {
    double x, y;
};

// The angle, 0° to 90°, between the line along d and the ray along u.
double lineAngle(Vec d, Vec u) {
    // atan2 of |cross| and dot gives the angle between the two directions, from 0° to 180°.
    // Folding it with 180 − angle ignores the line's sense. For d = (1, 0) and u = (−1, 1): cross
    // 1, dot −1, 135°, folded to 45°.
    const double angle = std::atan2(std::fabs(d.x * u.y - d.y * u.x), d.x * u.x + d.y * u.y) * 180 /
                         std::numbers::pi;
    return std::min(angle, 180 - angle);
}

// The image curve's derivative at A from the curve's: d/dk of M + r² (P − M) / |P − M|².
Vec imageDerivative(Vec p, Vec dp, double r) {
    // d2 = |P|² and dot = P·P′. The quotient rule applied to r²P/|P|² gives r²(P′/d2 −
    // 2P(P·P′)/d2²), and the code writes this out per coordinate.
    const double d2 = p.x * p.x + p.y * p.y, dot = p.x * dp.x + p.y * dp.y;
    return {r * r * (dp.x / d2 - 2 * p.x * dot / (d2 * d2)),
            r * r * (dp.y / d2 - 2 * p.y * dot / (d2 * d2))};
}

std::string printed(double degrees) {
    char text[32];
    // One decimal followed by the degree-sign byte; the point is then turned into a comma as in
    // the readout, so 45.0 prints as "45,0" with the sign.
    std::snprintf(text, sizeof text, "%.1f\xB0", degrees);
    std::string result = text;
    result[result.find('.')] = ',';
    return result;
}

class TangentAnglesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useStartPicture();
        // The start curve SIN(K+P) depends on P; with P = 1 it matches the hand-made start
        // lambdas.
        FormulaVars.P = 1;
    }

    static void useCurve(const char* x, const char* y) {
        FormulaSlots[XFormulaSlot] = x;
        FormulaSlots[YFormulaSlot] = y;
    }

    static PointPairRequest onCurve(double k, bool polar = false) {
        PointPairRequest request;
        // Only the kind and the parameter are set; the rest stays at its default.
        request.kind = polar ? PointPairKind::OnPolarCurve : PointPairKind::OnParametricCurve;
        request.parameter = k;
        return request;
    }

    // Held by pointer so a test can swap in a fresh canvas for each case.
    std::unique_ptr<RecordingCanvas> canvas = std::make_unique<RecordingCanvas>();
};

TEST_F(TangentAnglesTest, BothAnglesAgreeWithTheDerivativesInsideOnAndOutsideTheCircle) {
    // Each curve with its derivative by hand; M at the origin, so P − M is P.
    struct Case {
        const char* where;
        const char* x;
        const char* y;
        bool polar;
        double k, radius;
        Vec (*point)(double);
        Vec (*derivative)(double);
        PointPairPlace place;
    };
    // SIN(K+P), 2*COS(K) with P = 1, and its derivative.
    const auto start = [](double k) { return Vec{std::sin(k + 1), 2 * std::cos(k)}; };
    const auto startDerivative = [](double k) { return Vec{std::cos(k + 1), -2 * std::sin(k)}; };
    const auto line = [](double k) { return Vec{k, 1}; };
    const auto lineDerivative = [](double) { return Vec{1, 0}; };
    // r = 1 + cos w at the angle w.
    const auto cardioid = [](double w) {
        return Vec{std::cos(w) * (1 + std::cos(w)), std::sin(w) * (1 + std::cos(w))};
    };
    // The derivative of (r cos w, r sin w), with r = 1 + cos w and r′ = −sin w.
    const auto cardioidDerivative = [](double w) {
        return Vec{-std::sin(w) * (1 + std::cos(w)) - std::cos(w) * std::sin(w),
                   std::cos(w) * (1 + std::cos(w)) - std::sin(w) * std::sin(w)};
    };
    // On the line case, k = √3 gives A = (√3, 1) with |A| = 2, equal to the radius, so A lies on
    // the circle. All other cases are off it.
    const Case cases[] = {
        {"start curve, A inside", "SIN(K+P)", "2*COS(K)", false, 1, 2, start, startDerivative,
         PointPairPlace::Elsewhere},
        {"start curve, A outside", "SIN(K+P)", "2*COS(K)", false, 0.3, 0.5, start, startDerivative,
         PointPairPlace::Elsewhere},
        {"start curve, A far inside, image far out", "SIN(K+P)", "2*COS(K)", false, 1.5, 3, start,
         startDerivative, PointPairPlace::Elsewhere},
        {"line, A on the circle", "K", "1", false, std::sqrt(3.0), 2, line, lineDerivative,
         PointPairPlace::OnCircle},
        {"line, A outside", "K", "1", false, -2.5, 1, line, lineDerivative,
         PointPairPlace::Elsewhere},
        {"cardioid, A inside", "1+COS(W)", "", true, 1, 3, cardioid, cardioidDerivative,
         PointPairPlace::Elsewhere},
        {"cardioid, A outside", "1+COS(W)", "", true, 2.2, 0.4, cardioid, cardioidDerivative,
         PointPairPlace::Elsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.polar) {
            // A polar case only fills the polar slot; its y formula is unused.
            FormulaSlots[PolarFormulaSlot] = c.x;
        } else {
            useCurve(c.x, c.y);
        }
        const InversionCircle circle{0, 0, c.radius};
        const Vec p = c.point(c.k), dp = c.derivative(c.k);
        // M is at the origin, so the ray MA runs along p.
        const double expected = lineAngle(dp, p);
        const double expectedImage = lineAngle(imageDerivative(p, dp, c.radius), p);
        // The mapping keeps the angle: the hand-made derivatives say so too.
        EXPECT_NEAR(expected, expectedImage, 1e-9);

        const PointPairRequest request = onCurve(c.k, c.polar);
        const TangentReading reading = readTangents(request, circle);
        EXPECT_EQ(reading.place, c.place);
        ASSERT_TRUE(reading.curve.exists);
        ASSERT_TRUE(reading.imageCurve.exists);
        EXPECT_NEAR(reading.curve.angleToRay, expected, 1e-6);
        EXPECT_NEAR(reading.imageCurve.angleToRay, expectedImage, 1e-6);
        // The directions are the curves' own, up to their sense.
        const Vec image = imageDerivative(p, dp, c.radius);
        // A folded angle of 0 means the reported direction is parallel to the hand-made one, in
        // either sense.
        EXPECT_NEAR(lineAngle({reading.curve.direction.x, reading.curve.direction.y}, dp), 0, 1e-6);
        EXPECT_NEAR(
            lineAngle({reading.imageCurve.direction.x, reading.imageCurve.direction.y}, image), 0,
            1e-6);
        // The readout prints the same angle twice, because the check above shows inversion keeps
        // it.
        EXPECT_EQ(tangentReadout(request, reading),
                  "Tangente zu MA: " + printed(expected) +
                      "   Bildtangente zu MA\xB4: " + printed(expected));
    }
}

TEST_F(TangentAnglesTest, WhereNoTangentExistsTheReadoutSaysSo) {
    const std::string missing = "Keine Tangente in A und in A\xB4";
    // Cusp, corner, standing still and domain end all have a one-sided or zero derivative at A.
    // The pole case is undefined at K = 0, and the "A on M" case has no ray at all.
    const struct {
        const char* where;
        const char* x;
        const char* y;
        double k;
        InversionCircle circle;
        std::string readout;
    } cases[] = {
        {"cusp", "K^2", "K^3", 0, {1, 1, 2}, missing},
        {"corner", "K", "ABS(K)", 0, {1, 1, 2}, missing},
        {"the curve stands still", "1", "1", 0.5, {0, 0, 2}, missing},
        {"A at the end of the curve's domain", "K", "SQRT(K)", 0, {1, 1, 2}, missing},
        {"pole",
         "K",
         "LN(K)",
         0,
         {0, 0, 2},
         "Keine Tangente: die Kurve ist bei K = 0,00 nicht definiert"},
        {"A on M", "K", "K", 0, {0, 0, 2}, "A liegt auf M: kein Strahl MA, kein Winkel"},
        // The neighbour before A lies on M: the image curve has no point there to measure by.
        {"a neighbour on M", "K+0.000001", "K+0.000001", 0, {0, 0, 2},
         "Tangente zu MA: 0,0\xB0   Bildtangente zu MA\xB4: keine"},
        // The curve has its tangent; the ray along it makes an angle of 0° with both.
        {"tangent along the ray",
         "K",
         "K",
         1,
         {0, 0, 2},
         "Tangente zu MA: 0,0\xB0   Bildtangente zu MA\xB4: 0,0\xB0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        useCurve(c.x, c.y);
        const PointPairRequest request = onCurve(c.k);
        EXPECT_EQ(tangentReadout(request, readTangents(request, c.circle)), c.readout);
    }
    // A request with only a free point set, not tied to any curve.
    PointPairRequest free;
    free.free = {1, 1};
    EXPECT_EQ(tangentReadout(free, readTangents(free, {0, 0, 2})),
              "Keine Tangente: der freie Punkt A liegt auf keiner Kurve");
}

TEST_F(TangentAnglesTest, ShortLinesAlongBothTangentsAndTheReadoutAboveThePairs) {
    useCurve("SIN(K+P)", "2*COS(K)");
    const double k = 1;
    const InversionCircle circle{0, 0, 2};
    PlotJob.clear();
    // Queues the tangent command in the job; zeichnen then draws it onto the canvas.
    addTangentCommand(onCurve(k), circle);
    zeichnen(*canvas);

    const Vec p{std::sin(k + 1), 2 * std::cos(k)}, dp{std::cos(k + 1), -2 * std::sin(k)};
    // The image of P under a circle of radius 2 at the origin is (r²/|P|²)·P = (4/|P|²)·P.
    const double q = 4 / (p.x * p.x + p.y * p.y);
    const struct {
        const char* which;
        Rgb color;
        Vec at, along;
    } tangents[] = {{"curve", TangentColor, p, dp},
                    {"image", ImageTangentColor, {q * p.x, q * p.y}, imageDerivative(p, dp, 2)}};
    for (const auto& t : tangents) {
        SCOPED_TRACE(t.which);
        const RecordedLine* drawn = nullptr;
        // Takes the last line drawn in the tangent's colour.
        for (const RecordedLine& line : canvas->lines())
            if (line.pen.color == t.color) drawn = &line;
        ASSERT_NE(drawn, nullptr);
        // Centred on the point's pixel, 70 pixels long, along the tangent (y turned down).
        const double midX = (drawn->from.x + drawn->to.x) / 2.0,
                     midY = (drawn->from.y + drawn->to.y) / 2.0;
        EXPECT_NEAR(midX, toPixelXReal(t.at.x), 1.5);
        EXPECT_NEAR(midY, toPixelYReal(t.at.y), 1.5);
        const Vec pixelDirection{static_cast<double>(drawn->to.x - drawn->from.x),
                                 static_cast<double>(drawn->to.y - drawn->from.y)};
        EXPECT_NEAR(std::hypot(pixelDirection.x, pixelDirection.y), 70, 1.5);
        // The tangent's y is negated because pixel y grows downwards.
        EXPECT_NEAR(lineAngle(pixelDirection, {t.along.x, -t.along.y}), 0, 2);
    }
    const RecordedText* readout = nullptr;
    for (const RecordedText& text : canvas->texts())
        if (text.topLeft == tangentReadoutPosition()) readout = &text;
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->text.starts_with("Tangente zu MA: ")) << readout->text;
    // The tangent readout sits above the general readout position.
    EXPECT_LT(tangentReadoutPosition().y, readoutPosition().y);
}

TEST_F(TangentAnglesTest, CirclesFarOffTinyOrHugeAndForeignItemsNeverBreakTheDrawing) {
    useCurve("SIN(K+P)", "2*COS(K)");
    // Extreme radii, a far centre, and a centre 1e-300 away from A = (sin 2, 2 cos 1).
    const struct {
        const char* what;
        InversionCircle circle;
    } cases[] = {
        {"radius 1e-300", {0, 0, 1e-300}},
        {"radius 1e300", {0, 0, 1e300}},
        {"centre far outside", {1e12, -1e12, 2}},
        {"A next to M", {std::sin(2.0), 2 * std::cos(1.0) + 1e-300, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh canvas and job, so the text count and the bounds only see that
        // case.
        canvas = std::make_unique<RecordingCanvas>();
        PlotJob.clear();
        addTangentCommand(onCurve(1), c.circle);
        zeichnen(*canvas);
        EXPECT_EQ(canvas->texts().size(), 1u);
        for (const RecordedLine& line : canvas->lines())
            for (const PixelPoint end : {line.from, line.to}) {
                EXPECT_GE(end.x, -1);
                EXPECT_LE(end.x, 785);
                EXPECT_GE(end.y, -1);
                EXPECT_LE(end.y, 683);
            }
    }
    // Kinds this engine does not write draw nothing.
    canvas = std::make_unique<RecordingCanvas>();
    PlotJob.clear();
    for (const int kind : {7, -1}) {
        // Each entry is written as the "#W" header, a blank, the kind and six reals, shaped like a
        // tangent entry but with a kind this engine does not handle.
        PlotJob.addText("#W");
        PlotJob.addText(" ");
        PlotJob.addInt(kind);
        for (const double value : {1.0, 0.0, 0.0, 0.0, 0.0, 2.0}) PlotJob.addReal(value);
    }
    zeichnen(*canvas);
    EXPECT_TRUE(canvas->lines().empty());
    EXPECT_TRUE(canvas->texts().empty());
}

}  // namespace

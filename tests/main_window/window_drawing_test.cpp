// The drawing request: the job it writes from the fields, and the picture it draws.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <numbers>

#include "ugraph/viewport.h"
#include "window_fixture.h"

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Yellow = qRgb(255, 255, 0);

// Pixels of that colour in the square of the given half side around (x, y).
int countColour(const QImage& image, QRgb colour, int x, int y, int half) {
    int count = 0;
    for (int row = y - half; row <= y + half; ++row)
        for (int column = x - half; column <= x + half; ++column)
            if (image.valid(column, row) && image.pixel(column, row) == colour) ++count;
    return count;
}

int countColour(const QImage& image, QRgb colour, QRect area) {
    int count = 0;
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            if (image.pixel(column, row) == colour) ++count;
    return count;
}

TEST_F(WindowTest, DefaultJobHasFourteenItemsInOrder) {
    QTest::mouseClick(form->B1, Qt::LeftButton);
    const std::vector<std::string> expected{"#F",
                                            " ",
                                            "#i",
                                            " ",
                                            formatJobReal(-std::numbers::pi),
                                            formatJobReal(std::numbers::pi),
                                            formatJobReal(0.01),
                                            "0",
                                            "1",
                                            formatJobReal(-std::numbers::pi),
                                            formatJobReal(std::numbers::pi),
                                            formatJobReal(0),
                                            formatJobReal(0),
                                            formatJobReal(2)};
    EXPECT_EQ(PlotJob.items(), expected);
    EXPECT_EQ(FormulaSlots[6], "SIN(K+P)");
    EXPECT_EQ(FormulaSlots[7], "2*COS(K)");
    EXPECT_DOUBLE_EQ(FormulaVars.P, 1);
}

TEST_F(WindowTest, DefaultViewportSpansSixUnitsEachWay) {
    EXPECT_DOUBLE_EQ(Viewport.xmin, -6);
    EXPECT_DOUBLE_EQ(Viewport.xmax, 6);
    EXPECT_NEAR(Viewport.ymax, 5.2193877551, 1e-9);
    EXPECT_NEAR(Viewport.ymin, -5.2193877551, 1e-9);
    EXPECT_EQ(Viewport.originX, 392);
    EXPECT_EQ(Viewport.originY, 341);
}

TEST_F(WindowTest, DefaultPictureShowsCurveImageCircleCentreAndLegend) {
    const QImage picture = form->picture();
    ASSERT_EQ(picture.size(), QSize(784, 682));
    // K = 0: the curve point (sin 1, 2) and its image at the circle of radius 2.
    EXPECT_GT(countColour(picture, Blue, 446, 210, 2), 0);
    EXPECT_GT(countColour(picture, Red, 438, 230, 2), 0);
    // The circle at 45 degrees, away from both curves; the yellow mark on the centre.
    EXPECT_GT(countColour(picture, Green, 484, 249, 2), 0);
    EXPECT_GT(countColour(picture, Yellow, 392, 341, 3), 0);
    // The two legend lines in the curve's blue at (10, 10) and (10, 30).
    EXPECT_GT(countColour(picture, Blue, QRect(10, 10, 150, 14)), 20);
    EXPECT_GT(countColour(picture, Blue, QRect(10, 30, 150, 14)), 20);
    EXPECT_EQ(countColour(picture, Blue, QRect(10, 50, 150, 14)), 0);
}

TEST_F(WindowTest, PolarFormWritesPolarCommandAndSlot) {
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    type(form->Edit1, "1+cos(w)");
    QTest::mouseClick(form->B1, Qt::LeftButton);
    ASSERT_GE(PlotJob.items().size(), 3u);
    EXPECT_EQ(PlotJob.items()[2], "#p");
    EXPECT_EQ(FormulaSlots[8], "1+COS(W)");
    EXPECT_GT(countColour(form->picture(), Blue, QRect(0, 40, 784, 600)), 100);
}

TEST_F(WindowTest, RadiusThatIsNotPositiveDrawsTheUnitCircle) {
    const struct {
        const char* text;
        double radius;
    } cases[] = {{"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}, {"1/0", 1}, {"2", 2}, {"0,5", 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        type(form->E22, c.text);
        QTest::mouseClick(form->B1, Qt::LeftButton);
        ASSERT_EQ(PlotJob.items().size(), 14u);
        EXPECT_EQ(PlotJob.items()[13], formatJobReal(c.radius));
    }
    type(form->E22, "-3");
    form->PB5P();
    // The unit circle at 45 degrees: 46 pixels right of and above the centre.
    EXPECT_GT(countColour(form->picture(), Green, 438, 295, 2), 0);
}

TEST_F(WindowTest, RangeFieldsAreReadAsFormulas) {
    const struct {
        const char* from;
        const char* to;
        double start;
        double end;
    } cases[] = {{"PI/2", "PI", std::numbers::pi / 2, std::numbers::pi},
                 {"1,5", "2*PI", 1.5, 2 * std::numbers::pi},
                 {"nonsense", "", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        type(form->EditA, c.from);
        type(form->EditE, c.to);
        form->PB5P();
        EXPECT_EQ(PlotJob.items()[4], formatJobReal(c.start));
        EXPECT_EQ(PlotJob.items()[5], formatJobReal(c.end));
        EXPECT_EQ(PlotJob.items()[9], formatJobReal(c.start));
        EXPECT_EQ(PlotJob.items()[10], formatJobReal(c.end));
    }
}

TEST_F(WindowTest, EmptyFormulaFieldsDrawNoCurve) {
    type(form->Edit1, "");
    type(form->Edit2, "");
    form->PB5P();
    EXPECT_EQ(FormulaSlots[6], "");
    // A curve rejected everywhere still passes its last sample once: at most a dot remains.
    EXPECT_LE(countColour(form->picture(), Blue, QRect(0, 40, 784, 600)), 2);
    EXPECT_GT(countColour(form->picture(), Green, 484, 249, 2), 0) << "the circle is still drawn";
}

// Whatever a person types, each redraw ends and the window lives on; the time each takes is
// measured in bench/window_bench.cpp. Fields hold numbers up to 10^10 (larger ones are capped and
// read as 0); a decimal with 299 zeros after the comma is 1e-300.
TEST_F(WindowTest, AnyFieldContentsGiveAFinishedPicture) {
    const QString longFormula = QStringLiteral("SIN(K)+").repeated(1428) + QStringLiteral("K");
    const QString tiny =
        QStringLiteral("0,") + QString(299, QLatin1Char('0')) + QStringLiteral("1");
    const struct {
        const char* what;
        QString x, y, p, from, to, centreX, centreY, radius;
    } cases[] = {
        {"huge range", "SIN(K)", "COS(K)", "1", "-10^10", "10^10", "0", "0", "2"},
        {"huge range, long formulas", longFormula, longFormula, "1", "-10^10", "10^10", "0", "0",
         "2"},
        {"range in exponent notation", "K", "K", "1", "-1E300", "1E300", "0", "0", "2"},
        {"tiny radius", "SIN(K)", "COS(K)", "1", "-PI", "PI", "0", "0", tiny},
        {"huge radius", "SIN(K)", "COS(K)", "1", "-PI", "PI", "0", "0", "10^10"},
        {"far centre", "SIN(K)", "COS(K)", "1", "-PI", "PI", "10^10", "-10^10", "2"},
        {"huge P", "SIN(K*P)", "COS(K)/P", "10^10", "-PI", "PI", "0", "0", "2"},
        {"long formulas", longFormula, longFormula, "1", "-PI", "PI", "0", "0", "2"},
        {"reversed range", "SIN(K)", "COS(K)", "1", "PI", "-PI", "0", "0", "2"},
        {"garbage everywhere", "((((", "|]", "#", "(", ")", "x", "y", "z"},
        {"step functions", "INT(K*3)", "SGN(K)", "1", "-PI", "PI", "0", "0", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->Edit1->setText(c.x);
        form->Edit2->setText(c.y);
        form->EditP->setText(c.p);
        form->EditA->setText(c.from);
        form->EditE->setText(c.to);
        form->E24->setText(c.centreX);
        form->E23->setText(c.centreY);
        form->E22->setText(c.radius);
        form->PB5P();
        EXPECT_EQ(form->picture().size(), QSize(784, 682));
        EXPECT_EQ(PlotJob.items().size(), 14u);
    }
}

// The step stays 0.01 for every range a curve needs; only a range or formulas that would take
// more than a fraction of the animation tick get fewer samples over the whole range.
TEST_F(WindowTest, StepGrowsOnlyBeyondTheSamplingBudget) {
    const QString longFormula =
        QStringLiteral("SIN(K)+").repeated(1428) + QStringLiteral("K");  // 9997 characters
    const struct {
        const char* what;
        QString x, y, from, to;
        double step;
    } cases[] = {
        {"default", "SIN(K+P)", "2*COS(K)", "-PI", "PI", 0.01},
        {"range 0 to 8*PI", "3*P*K/(1+K^3)", "3*P*K^2/(1+K^3)", "0", "8*PI", 0.01},
        // 28 characters and 40 for the sample: 350000 / 68 affords the 5027 samples.
        {"range -8*PI to 8*PI", "3*P*K/(1+K^3)", "3*P*K^2/(1+K^3)", "-8*PI", "8*PI", 0.01},
        // 16 characters, 50 for each reduction of a huge argument by the library, and 40:
        // 350000 / 156 affords 2243 samples.
        {"huge range", "SIN(K+P)", "2*COS(K)", "-10^10", "10^10", 2e10 / 2243},
        // Arguments the interpreter reduces itself cost only their characters: 6250 samples.
        {"wide range", "SIN(K+P)", "2*COS(K)", "-10^5", "10^5", 2e5 / 6250},
        // 19994 characters and 40: 17 samples.
        {"long formulas", longFormula, longFormula, "-PI", "PI", 2 * std::numbers::pi / 17},
        {"reversed range", longFormula, longFormula, "PI", "-PI", 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->Edit1->setText(c.x);
        form->Edit2->setText(c.y);
        form->EditA->setText(c.from);
        form->EditE->setText(c.to);
        form->PB5P();
        EXPECT_EQ(PlotJob.items()[6], formatJobReal(c.step));
    }
}

}  // namespace

namespace {

TEST_F(WindowTest, ReturnInAFieldDraws) {
    type(form->EditP, "2,5");
    QTest::keyClick(form->EditP, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(FormulaVars.P, 2.5);
}

}  // namespace

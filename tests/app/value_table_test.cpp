// The table of values: every row against the mapping worked out here, the rows that have no
// image or no point marked rather than dropped, the numbers' notation, the clipboard's text and
// the CSV file's bytes, and the interpreter left as it was.
#include "app/value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "app/scene.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

namespace {

// Each test starts from a reset interpreter. TearDown resets it again and sets the text language
// back to German, so a test that switches to English, or fails midway, cannot leave later tests
// reading English cells.
class ValueTableTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

// The start scene with the curve X = x, Y = y for K from `from` to `to`.
Scene curveScene(const char* x, const char* y, const char* from, const char* to) {
    // Every other field keeps its Scene default, so the circle stays the start scene's one of
    // radius 2 at the origin, which the expected rows below rely on.
    Scene scene;
    scene.xFormula = x;
    scene.yFormula = y;
    scene.from = from;
    scene.to = to;
    return scene;
}

// Each case gives a scene, a step count, the expected numeric range, the circle and the curve in
// closed form. The moved scene puts P into the range, centre and radius fields, so with P = 2 they
// must evaluate to bis 6, M (0.5, -2) and r 3.
TEST_F(ValueTableTest, RowsFollowTheMappingFromVonToBis) {
    struct Case {
        const char* what;
        Scene scene;
        int steps;
        double from, to, mx, my, r;
        // The curve's point at k, worked out here.
        double (*x)(double);
        double (*y)(double);
    };
    Scene start;  // X = SIN(K+P), Y = 2*COS(K), P = 1, K from -PI to PI, circle (0, 0), 2
    Scene moved;
    moved.xFormula = "K";
    moved.yFormula = "K*K/P";
    moved.p = "2";
    moved.from = "-1";
    moved.to = "3*P";
    moved.centreX = "1/2";
    moved.centreY = "-P";
    moved.radius = "P+1";
    Scene polar;
    // In polar form the X field holds r = f(W) and Y stays empty; the expected points are r·cos W
    // and r·sin W.
    polar.polar = true;
    polar.xFormula = "1+COS(W)";
    polar.yFormula = "";
    polar.from = "0";
    polar.to = "3*PI/4";
    const Case cases[] = {
        {"start scene", start, 10, -std::numbers::pi, std::numbers::pi, 0, 0, 2,
         [](double k) { return std::sin(k + 1); }, [](double k) { return 2 * std::cos(k); }},
        {"moved circle, P in the fields", moved, 7, -1, 6, 0.5, -2, 3, [](double k) { return k; },
         [](double k) { return k * k / 2; }},
        {"polar", polar, 4, 0, 3 * std::numbers::pi / 4, 0, 0, 2,
         [](double w) { return std::cos(w) * (1 + std::cos(w)); },
         [](double w) { return std::sin(w) * (1 + std::cos(w)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueTable table = valueTable(c.scene, c.steps);
        EXPECT_EQ(table.polar, c.scene.polar);
        // A table of N steps has N + 1 rows because both ends are included. The ASSERT stops the
        // case on a wrong count because the loop below indexes the rows by step.
        ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(c.steps) + 1);
        // The ends are compared exactly, so the last row must be bis itself and not the start plus
        // N rounded step widths.
        EXPECT_EQ(table.rows.front().parameter, c.from);
        EXPECT_EQ(table.rows.back().parameter, c.to);
        for (int i = 0; i <= c.steps; ++i) {
            SCOPED_TRACE(i);
            const ValueRow& row = table.rows[static_cast<std::size_t>(i)];
            // The expected K follows the same linear mapping: in the start scene at i = 5 of 10 it
            // is -π + 2π·5/10 = 0. The tolerance scales with the width of the range.
            const double k = c.from + (c.to - c.from) * i / c.steps;
            EXPECT_NEAR(row.parameter, k, 1e-15 * std::fabs(c.to - c.from));
            // Only a Point row has a point and an image worth comparing, so any other kind ends
            // the case here.
            ASSERT_EQ(row.kind, ValueRowKind::Point);
            // The closed forms are evaluated at the row's own parameter rather than at k, so a
            // tiny parameter error is not counted twice.
            const double ax = c.x(row.parameter), ay = c.y(row.parameter);
            EXPECT_NEAR(row.a.x, ax, 1e-12);
            EXPECT_NEAR(row.a.y, ay, 1e-12);
            // A′ on the ray from M through A, at r² / |MA|.
            const double d = std::hypot(ax - c.mx, ay - c.my);
            // q = r²/|MA|² is the factor along MA, so |MA′| = q·|MA| = r²/|MA|. The image
            // tolerance grows with q because points near M are sent far out.
            const double q = c.r * c.r / (d * d);
            EXPECT_NEAR(row.image.x, c.mx + q * (ax - c.mx), 1e-9 * (1 + q));
            EXPECT_NEAR(row.image.y, c.my + q * (ay - c.my), 1e-9 * (1 + q));
            EXPECT_NEAR(row.distance, d, 1e-12);
            EXPECT_NEAR(row.imageDistance, c.r * c.r / d, 1e-9 * (1 + q));
            // |MA|·|MA′| = r² for every point is the defining property of the inversion, so the
            // product column must be constant.
            EXPECT_NEAR(row.product, c.r * c.r, 1e-12 * c.r * c.r);
            EXPECT_EQ(valueRowCells(row)[7], tableNumber(c.r * c.r)) << "r² to ten digits";
        }
    }
}

TEST_F(ValueTableTest, RowsWithoutImageOrPointAreMarkedNotDropped) {
    // Y = SQRT(K) is rejected for K < 0; A = M at K = 0.
    const Scene scene = curveScene("K", "SQRT(K)", "-1", "1");
    // Two steps over -1 to 1 give K = -1, 0 and 1, one row of each kind.
    const ValueTable table = valueTable(scene, 2);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].kind, ValueRowKind::Undefined);
    EXPECT_EQ(table.rows[1].kind, ValueRowKind::OnCentre);
    EXPECT_EQ(table.rows[2].kind, ValueRowKind::Point);
    using Cells = std::vector<std::string>;
    // An undefined row keeps only its K and reads undefiniert in every other cell. An on-centre
    // row keeps A and |MA| = 0 but has no image, image distance or product.
    EXPECT_EQ(valueRowCells(table.rows[0]),
              (Cells{"-1", "undefiniert", "undefiniert", "undefiniert", "undefiniert",
                     "undefiniert", "undefiniert", "undefiniert"}));
    EXPECT_EQ(valueRowCells(table.rows[1]),
              (Cells{"0", "0", "0", "kein Bildpunkt", "kein Bildpunkt", "0", "kein Bildpunkt",
                     "kein Bildpunkt"}));
    // A = (1, 1), |MA| = √2, A′ = (2, 2), |MA′| = 2√2.
    EXPECT_EQ(valueRowCells(table.rows[2]),
              (Cells{"1", "1", "1", "2", "2", "1,414213562", "2,828427125", "4"}));

    // The same table now gives English marker text, so cells are worded when valueRowCells runs,
    // not when the table is built. The EXPECT_NE makes sure the translation really differs from
    // the German key.
    useTextLanguage(Language::English);
    EXPECT_EQ(valueRowCells(table.rows[1])[3], translate("Orbilux", "kein Bildpunkt"));
    EXPECT_NE(valueRowCells(table.rows[1])[3], "kein Bildpunkt");
}

// tableNumber keeps ten significant digits, drops trailing zeros and writes -0 as 0. It uses plain
// notation from 0,00001 up to ten integer digits and exponent form beyond, with at least two
// exponent digits: 9999999999,6 rounds to eleven digits and so becomes 1E+10.
TEST_F(ValueTableTest, NumbersHaveTenDigitsAndTheDecimalComma) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2,5"},
        {std::numbers::pi, "3,141592654"},
        {-1234.5678901234, "-1234,56789"},
        {0.0001234567891234, "0,0001234567891"},
        {0.00001, "0,00001"},
        {0.000001, "1E-06"},
        {9999999999.4, "9999999999"},
        {9999999999.6, "1E+10"},
        {-6.02214076e23, "-6,02214076E+23"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::infinity(), "unendlich"},
        {std::nan(""), "undefiniert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tableNumber(c.value), c.text);
    }
}

// With K from 0 to 4 in two steps and the start circle of radius 2, K = 0 lies on M, K = 2 maps to
// itself and K = 4 maps to x′ = 4/4 = 1. The copy uses tabs and \n, while the German CSV adds a
// byte order mark and uses semicolons and \r\n.
TEST_F(ValueTableTest, ClipboardTextAndCsvBytes) {
    Scene scene = curveScene("K", "0", "0", "4");
    const ValueTable table = valueTable(scene, 2);
    EXPECT_EQ(valueTableText(table),
              "K\tx\ty\tx′\ty′\t|MA|\t|MA′|\t|MA| · |MA′|\n"
              "0\t0\t0\tkein Bildpunkt\tkein Bildpunkt\t0\tkein Bildpunkt\tkein Bildpunkt\n"
              "2\t2\t0\t2\t0\t2\t2\t4\n"
              "4\t4\t0\t1\t0\t4\t1\t4\n");
    EXPECT_EQ(
        valueTableCsv(table),
        "\xEF\xBB\xBF"
        "K;x;y;x\xE2\x80\xB2;y\xE2\x80\xB2;|MA|;|MA\xE2\x80\xB2|;|MA| \xC2\xB7 |MA\xE2\x80\xB2|\r\n"
        "0;0;0;kein Bildpunkt;kein Bildpunkt;0;kein Bildpunkt;kein Bildpunkt\r\n"
        "2;2;0;2;0;2;2;4\r\n"
        "4;4;0;1;0;4;1;4\r\n");
    // In polar form the first heading becomes W, and the x and y headings after it stay the same.
    scene.polar = true;
    EXPECT_TRUE(valueTableText(valueTable(scene, 1)).starts_with("W\tx\ty\t"));
}

// The screen shows fewer digits than copy and CSV keep, and never cuts a power of ten off: a
// value near 0 must not read as its mantissa.
TEST_F(ValueTableTest, ShownNumbersAreRoundedForReadingWithTheirPowerOfTen) {
    // The shown form keeps six significant digits and uses the language's decimal mark. A value
    // below 0,001, or one that rounds to a million or more, gets a power of ten written as ·10
    // with superscript digits, and infinity is worded in the language.
    const struct {
        double value;
        const char* german;
        const char* english;
    } cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-4.898587196589413e-16, "-4,89859·10⁻¹⁶", "-4.89859·10⁻¹⁶"},
        {0.003400270103, "0,00340027", "0.00340027"},
        {0.001, "0,001", "0.001"},
        {0.000999, "9,99·10⁻⁴", "9.99·10⁻⁴"},
        {std::numbers::pi, "3,14159", "3.14159"},
        {-1234.5678901234, "-1234,57", "-1234.57"},
        {123456.7, "123457", "123457"},
        {999999.7, "1·10⁶", "1·10⁶"},
        {6.02214076e23, "6,02214·10²³", "6.02214·10²³"},
        {1e-300, "1·10⁻³⁰⁰", "1·10⁻³⁰⁰"},
        {-std::numeric_limits<double>::infinity(), "-unendlich", "-infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shownTableNumber(c.value), c.german);
        // Each case is read in both languages, and German is restored before the next case, so a
        // German expectation never runs under English.
        useTextLanguage(Language::English);
        EXPECT_EQ(shownTableNumber(c.value), c.english);
        useTextLanguage(Language::German);
    }
    // A row's shown cells are its cells in this notation; the copied ones keep every digit.
    const Scene scene = curveScene("SIN(K)", "K/1000", "0", "PI");
    const ValueTable table = valueTable(scene, 1);
    const ValueRow& last = table.rows.back();
    EXPECT_EQ(shownRowCells(last)[0], "3,14159");
    EXPECT_EQ(shownRowCells(last)[1], shownTableNumber(last.a.x));
    EXPECT_EQ(shownRowCells(last)[2], "0,00314159");
    EXPECT_EQ(valueRowCells(last)[0], "3,141592654");
    // The first row has K = 0, so A = (0, 0) lies on M, and the shown cells keep the marker text
    // too.
    EXPECT_EQ(shownRowCells(table.rows.front())[3], "kein Bildpunkt");
}

// In English the decimal point and the comma separator replace the German comma and semicolon in
// both the copy and the CSV. For example, A = (1, 0.25) gives |MA|² = 1.0625, so x′ = 4/1.0625 =
// 3.764705882.
TEST_F(ValueTableTest, EnglishCopiesWithThePointAndSavesCommaSeparatedValues) {
    const Scene scene = curveScene("K", "K/4", "1", "2");
    useTextLanguage(Language::English);
    const ValueTable table = valueTable(scene, 1);
    EXPECT_EQ(tableNumber(-6.02214076e23), "-6.02214076E+23");
    EXPECT_EQ(valueTableText(table),
              "K\tx\ty\tx′\ty′\t|MA|\t|MA′|\t|MA| · |MA′|\n"
              "1\t1\t0.25\t3.764705882\t0.9411764706\t1.030776406\t3.880570001\t4\n"
              "2\t2\t0.5\t1.882352941\t0.4705882353\t2.061552813\t1.940285\t4\n");
    EXPECT_EQ(valueTableCsv(table),
              "\xEF\xBB\xBF"
              "K,x,y,x′,y′,|MA|,|MA′|,|MA| · |MA′|\r\n"
              "1,1,0.25,3.764705882,0.9411764706,1.030776406,3.880570001,4\r\n"
              "2,2,0.5,1.882352941,0.4705882353,2.061552813,1.940285,4\r\n");
    // The same table saved after switching back to German uses comma decimals and semicolons, so
    // the CSV is worded at save time.
    useTextLanguage(Language::German);
    EXPECT_TRUE(valueTableCsv(table).ends_with("2;2;0,5;1,882352941;0,4705882353;2,061552813;1,940285;4\r\n"));
}

// Only a plain decimal whole number from 1 to 100000 is taken, with surrounding blanks and a
// leading plus allowed. Decimals, exponents, inner spaces, words, empty text and larger values
// come back empty with a message.
TEST_F(ValueTableTest, TypedStepsAreWholeNumbersInRangeOrRefusedWithAMessage) {
    const struct {
        const char* typed;
        std::optional<int> steps;
    } cases[] = {
        {"100", 100},    {" 25 ", 25},      {"1", 1},        {"100000", 100000},
        {"+7", 7},       {"2,5", {}},       {"2.5", {}},     {"1e3", {}},
        {"0", {}},       {"-3", {}},        {"100001", {}},  {"", {}},
        {"9999999999999", {}}, {"zehn", {}}, {"1 000", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedTableSteps read = readTableSteps(c.typed);
        EXPECT_EQ(read.steps, c.steps);
        if (c.steps) {
            EXPECT_EQ(read.message, "");
        } else {
            // The message quotes the text unchanged as it was typed, between German quotation
            // marks, so even an empty entry gets a message.
            EXPECT_EQ(read.message, std::string("Schritte N: erwartet eine ganze Zahl von 1 bis "
                                                "100000, nicht „") + c.typed + "“");
        }
    }
    useTextLanguage(Language::English);
    EXPECT_EQ(readTableSteps("2,5").message,
              "Steps N: expected a whole number from 1 to 100000, not “2,5”");
}

// A front end that follows every drawing asks sameValueTable before it computes anew: it must
// say "same" exactly where the rows are the same.
TEST_F(ValueTableTest, OnlyTheCurveItsRangeAndTheCircleMakeNewRows) {
    struct Case {
        const char* what;
        void (*change)(Scene&);
        bool same;
    };
    // The first five changes touch only views, grids, zoom and the plane, which the rows do not
    // depend on. Every change to a curve formula, P, the range, the circle or the polar form must
    // give new rows.
    const Case cases[] = {
        {"point pair and its A", [](Scene& s) { s.views.pointPair = true; s.views.parameter = "2"; }, true},
        {"angles, grid image", [](Scene& s) { s.views.setAngles(true); s.views.gridImage = true; }, true},
        {"grids", [](Scene& s) { s.grid = false; s.fineGrid = true; }, true},
        {"zoom and panning", [](Scene& s) { s.zoom = 2; s.view.centreX = 3; }, true},
        {"plane and fine image", [](Scene& s) { s.plane.setImage(true); s.fineImage = true; }, true},
        {"X", [](Scene& s) { s.xFormula = "COS(K)"; }, false},
        {"Y", [](Scene& s) { s.yFormula = "K"; }, false},
        {"P", [](Scene& s) { s.p = "2"; }, false},
        {"von", [](Scene& s) { s.from = "0"; }, false},
        {"bis", [](Scene& s) { s.to = "1"; }, false},
        {"M x", [](Scene& s) { s.centreX = "1"; }, false},
        {"M y", [](Scene& s) { s.centreY = "1"; }, false},
        {"radius", [](Scene& s) { s.radius = "3"; }, false},
        {"polar form", [](Scene& s) { s.polar = true; }, false},
    };
    const Scene start;
    const std::string startRows = valueTableText(valueTable(start, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene changed = start;
        c.change(changed);
        EXPECT_EQ(sameValueTable(start, changed), c.same);
        // The second check builds both tables with 20 steps and compares their text, so
        // sameValueTable is held to what the rows actually show, not to which fields differ.
        EXPECT_EQ(valueTableText(valueTable(changed, 20)) == startRows, c.same);
    }
}

// Building a table must leave the interpreter's shared state as it was. P, the status, two formula
// slots and the random sequence are set here and checked again after both tables.
TEST_F(ValueTableTest, StepsAreKeptInRangeAndTheInterpreterIsLeftAsItWas) {
    Scene scene;
    scene.xFormula = "MCARLO(1)";
    scene.p = "5";
    FormulaVars.P = 3;
    EvalStatus = StatusFine;
    FormulaSlots[XFormulaSlot] = "COS(K)";
    FormulaSlots[PolarFormulaSlot] = "W";
    // The draw inside the lambda runs under a PreservedRandomSequence, so it reads the next number
    // without using it up. The final drawUniform matches it only if the MCARLO calls made by
    // valueTable leave the sequence where it was.
    const double nextRandom = [] {
        const PreservedRandomSequence keep;
        return drawUniform();
    }();
    // Zero steps is raised to one, giving two rows, and a count above LargestTableSteps is cut
    // down to it.
    EXPECT_EQ(valueTable(scene, 0).rows.size(), 2u);
    EXPECT_EQ(valueTable(scene, LargestTableSteps + 5).rows.size(),
              static_cast<std::size_t>(LargestTableSteps) + 1);
    EXPECT_EQ(FormulaVars.P, 3);
    EXPECT_EQ(EvalStatus, StatusFine);
    EXPECT_EQ(FormulaSlots[XFormulaSlot], "COS(K)");
    EXPECT_EQ(FormulaSlots[PolarFormulaSlot], "W");
    EXPECT_EQ(drawUniform(), nextRandom);
}

}  // namespace

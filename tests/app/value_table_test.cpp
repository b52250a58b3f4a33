// The table of values: every row against the mapping worked out here, the rows that have no
// image or no point marked rather than dropped, the numbers' notation, the clipboard's text and
// the CSV file's bytes, and the interpreter left as it was.
#include "app/value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "app/scene.h"
#include "app/texts.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

namespace {

class ValueTableTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
    void TearDown() override {
        useTextLanguage(Language::German);
        resetInterpreterState();
    }
};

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
        ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(c.steps) + 1);
        EXPECT_EQ(table.rows.front().parameter, c.from);
        EXPECT_EQ(table.rows.back().parameter, c.to);
        for (int i = 0; i <= c.steps; ++i) {
            SCOPED_TRACE(i);
            const ValueRow& row = table.rows[static_cast<std::size_t>(i)];
            const double k = c.from + (c.to - c.from) * i / c.steps;
            EXPECT_NEAR(row.parameter, k, 1e-15 * std::fabs(c.to - c.from));
            ASSERT_EQ(row.kind, ValueRowKind::Point);
            const double ax = c.x(row.parameter), ay = c.y(row.parameter);
            EXPECT_NEAR(row.a.x, ax, 1e-12);
            EXPECT_NEAR(row.a.y, ay, 1e-12);
            // A′ on the ray from M through A, at r² / |MA|.
            const double d = std::hypot(ax - c.mx, ay - c.my);
            const double q = c.r * c.r / (d * d);
            EXPECT_NEAR(row.image.x, c.mx + q * (ax - c.mx), 1e-9 * (1 + q));
            EXPECT_NEAR(row.image.y, c.my + q * (ay - c.my), 1e-9 * (1 + q));
            EXPECT_NEAR(row.distance, d, 1e-12);
            EXPECT_NEAR(row.imageDistance, c.r * c.r / d, 1e-9 * (1 + q));
            EXPECT_NEAR(row.product, c.r * c.r, 1e-12 * c.r * c.r);
            EXPECT_EQ(valueRowCells(row)[7], tableNumber(c.r * c.r)) << "r² to ten digits";
        }
    }
}

TEST_F(ValueTableTest, RowsWithoutImageOrPointAreMarkedNotDropped) {
    Scene scene;
    scene.xFormula = "K";
    scene.yFormula = "SQRT(K)";  // rejected for K < 0; A = M at K = 0
    scene.from = "-1";
    scene.to = "1";
    const ValueTable table = valueTable(scene, 2);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].kind, ValueRowKind::Undefined);
    EXPECT_EQ(table.rows[1].kind, ValueRowKind::OnCentre);
    EXPECT_EQ(table.rows[2].kind, ValueRowKind::Point);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(valueRowCells(table.rows[0]),
              (Cells{"-1", "undefiniert", "undefiniert", "undefiniert", "undefiniert",
                     "undefiniert", "undefiniert", "undefiniert"}));
    EXPECT_EQ(valueRowCells(table.rows[1]),
              (Cells{"0", "0", "0", "kein Bildpunkt", "kein Bildpunkt", "0", "kein Bildpunkt",
                     "kein Bildpunkt"}));
    // A = (1, 1), |MA| = √2, A′ = (2, 2), |MA′| = 2√2.
    EXPECT_EQ(valueRowCells(table.rows[2]),
              (Cells{"1", "1", "1", "2", "2", "1,414213562", "2,828427125", "4"}));

    useTextLanguage(Language::English);
    EXPECT_EQ(valueRowCells(table.rows[1])[3], translate("Orbilux", "kein Bildpunkt"));
    EXPECT_NE(valueRowCells(table.rows[1])[3], "kein Bildpunkt");
}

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

TEST_F(ValueTableTest, ClipboardTextAndCsvBytes) {
    Scene scene;
    scene.xFormula = "K";
    scene.yFormula = "0";
    scene.from = "0";
    scene.to = "4";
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
    scene.polar = true;
    EXPECT_TRUE(valueTableText(valueTable(scene, 1)).starts_with("W\tx\ty\t"));
}

// A front end that follows every drawing asks sameValueTable before it computes anew: it must
// say "same" exactly where the rows are the same.
TEST_F(ValueTableTest, OnlyTheCurveItsRangeAndTheCircleMakeNewRows) {
    struct Case {
        const char* what;
        void (*change)(Scene&);
        bool same;
    };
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
        EXPECT_EQ(valueTableText(valueTable(changed, 20)) == startRows, c.same);
    }
}

TEST_F(ValueTableTest, StepsAreKeptInRangeAndTheInterpreterIsLeftAsItWas) {
    Scene scene;
    scene.xFormula = "MCARLO(1)";
    scene.p = "5";
    FormulaVars.P = 3;
    EvalStatus = StatusFine;
    FormulaSlots[XFormulaSlot] = "COS(K)";
    FormulaSlots[PolarFormulaSlot] = "W";
    const double nextRandom = [] {
        const PreservedRandomSequence keep;
        return drawUniform();
    }();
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

/*
 * Checks the plot job, a list of text items read through a cursor. Each add appends one item and
 * moves the cursor past it, rewind sends the cursor back to the first item, and clear empties the
 * list. Reals are stored as 23-character decimal text with fifteen significant digits, so a real
 * read back is that rounding and not the number given. parseJobReal accepts only its own grammar
 * and gives zero for any text it refuses. Reads past the end give zero or empty text and leave the
 * cursor where it was.
 */
#include "ugraph/plot_job.h"

#include <cmath>
#include <limits>

#include "engine_test_support.h"

namespace {

using PlotJobTest = EngineTest;

TEST_F(PlotJobTest, ClearedJobIsAtEndAndReadsZeros) {
    PlotJob.addText("#F");
    PlotJob.clear();
    EXPECT_TRUE(PlotJob.atEnd());
    EXPECT_EQ(PlotJob.readReal(), 0.0);
    EXPECT_EQ(PlotJob.readInt(), 0);
    EXPECT_EQ(PlotJob.readText(), "");
    EXPECT_EQ(PlotJob.cursor(), 0);
}

TEST_F(PlotJobTest, AppendsAdvanceTheCursorAndRewindReadsFromTheStart) {
    PlotJob.addText("#F");
    PlotJob.addText(" ");
    PlotJob.addText("#i");
    PlotJob.addText(" ");
    for (double v : {-1.0, 1.0, 0.01}) PlotJob.addReal(v);
    PlotJob.addInt(0);
    PlotJob.addInt(1);
    for (double v : {-1.0, 1.0, 0.0, 0.0, 2.0}) PlotJob.addReal(v);
    // Fourteen items: four texts, three reals, two integers and five reals. The cursor stands
    // after the last of them, which is the end.
    EXPECT_EQ(PlotJob.cursor(), 14);
    EXPECT_TRUE(PlotJob.atEnd());
    PlotJob.rewind();
    EXPECT_FALSE(PlotJob.atEnd());
    EXPECT_EQ(PlotJob.readText(), "#F");
    EXPECT_EQ(PlotJob.readText(), " ");
}

TEST_F(PlotJobTest, ReadingPastTheEndLeavesTheCursor) {
    PlotJob.addText("#q");
    PlotJob.rewind();
    EXPECT_EQ(PlotJob.readText(), "#q");
    EXPECT_EQ(PlotJob.readReal(), 0.0);
    EXPECT_EQ(PlotJob.readText(), "");
    // One item was read, so the cursor stays at 1 through both failed reads.
    EXPECT_EQ(PlotJob.cursor(), 1);
}

struct RealForm {
    double value;
    const char* text;
};

TEST_F(PlotJobTest, RealsHaveTheTwentyThreeCharacterForm) {
    const RealForm cases[] = {
        {0.01, " 1.00000000000000E-0002"},
        {2.0, " 2.00000000000000E+0000"},
        {-std::acos(-1.0), "-3.14159265358979E+0000"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, "-0.00000000000000E+0000"},
        {1e10, " 1.00000000000000E+0010"},
        {1e-300, " 1.00000000000000E-0300"},
        {5e-324, " 4.94065645841247E-0324"},
        {std::numeric_limits<double>::max(), " 1.79769313486232E+0308"},
        // Exactly halfway at the 16th digit: away from zero, not to even.
        {1234567890123465.0, " 1.23456789012347E+0015"},
        {-1234567890123465.0, "-1.23456789012347E+0015"},
        // Rounding carries into a new leading digit.
        {9.999999999999999, " 1.00000000000000E+0001"},
    };
    // Each form is a sign or space, one digit, a point, fourteen digits, E and a signed four-digit
    // exponent, which makes 23 characters whatever the value.
    for (const RealForm& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = formatJobReal(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), 23u);
    }
}

TEST_F(PlotJobTest, RealsComeBackRoundedToFifteenDigits) {
    const double pi = std::acos(-1.0);
    PlotJob.addReal(0.01);
    PlotJob.addReal(-pi);
    PlotJob.addInt(0);
    PlotJob.addInt(-17);
    PlotJob.rewind();
    EXPECT_EQ(PlotJob.items()[0], " 1.00000000000000E-0002");
    EXPECT_EQ(PlotJob.readReal(), 0.01);
    // -pi written with fifteen digits comes back as -3.14159265358979, and the next line shows
    // that this differs from -pi.
    EXPECT_EQ(PlotJob.readReal(), -3.14159265358979);
    EXPECT_NE(-3.14159265358979, -pi);
    EXPECT_EQ(PlotJob.items()[2], "0");
    EXPECT_EQ(PlotJob.readInt(), 0);
    EXPECT_EQ(PlotJob.items()[3], "-17");
    EXPECT_EQ(PlotJob.readInt(), -17);
}

struct RealReading {
    const char* text;
    double value;
};

// The text may have leading spaces and a sign, needs digits before any point, and may end in an
// exponent with at least one digit, with nothing after it. So '.5', '1e', '1.5 ' and '1,5' all
// give zero. Values too large become infinity of their sign and values too small become zero. A
// zero mantissa stays zero even under a vast exponent.
TEST_F(PlotJobTest, RealReadingFollowsTheJobGrammar) {
    const double inf = std::numeric_limits<double>::infinity();
    const RealReading cases[] = {
        {"  +1.5", 1.5},
        {"-2", -2.0},
        {"3.", 3.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"-1.5e+2", -150.0},
        {"1,5", 0.0},
        {"", 0.0},
        {".5", 0.0},
        {"1.5x", 0.0},
        {"1e", 0.0},
        {"1.5 ", 0.0},
        {"NAN", 0.0},
        {" INF", 0.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"0.0000e999999999999", 0.0},
        {"1e99999999999999999999", inf},
    };
    for (const RealReading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseJobReal(c.text), c.value);
    }
}

TEST_F(PlotJobTest, NonFiniteRealsAreWrittenAsTextThatReadsAsZero) {
    for (double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        const std::string text = formatJobReal(v);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.size(), 23u);
        EXPECT_EQ(parseJobReal(text), 0.0);
    }
}

struct IntReading {
    const char* text;
    std::int32_t value;
};

// Integers must fit 32 bits: 2147483648 is refused and reads as zero, while -2147483648 is
// accepted. A point makes the text no integer.
TEST_F(PlotJobTest, IntegerReading) {
    const IntReading cases[] = {
        {"0", 0},   {"  12", 12}, {"-7", -7},        {"+3", 3},
        {"1.5", 0}, {"", 0},      {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
    };
    for (const IntReading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseJobInt(c.text), c.value);
    }
}

}  // namespace

// Reading a number field as a formula and writing a number for a field.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "fktint/interpreter_state.h"
#include "app/number_field.h"
#include "app/texts.h"

namespace {

TEST(FormatNumber, WritesFixedDecimalsWithCommaAndNoTrailingZeros) {
    const struct {
        double value;
        int width;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.5, 1, 5, "2,5"},
        {3, 1, 5, "3"},
        {100, 1, 5, "100"},
        {-0.000001, 1, 5, "0"},
        {-0.0, 1, 2, "0"},
        {-0.004, 1, 2, "0"},
        {0.99494, 1, 5, "0,99494"},
        {0.994949, 1, 5, "0,99495"},
        {65.0 / (784.0 / 12), 1, 5, "0,9949"},
        {10.01, 1, 2, "10,01"},
        {-10, 1, 2, "-10"},
        {0.1, 1, 2, "0,1"},
        {1.005, 1, 0, "1"},
        {7, 4, 0, "   7"},
        {-2.345, 1, 1, "-2,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatNumber(c.value, c.width, c.decimals), c.expected);
    }
    // The largest values are written out in full: 301 digits for 1e300.
    EXPECT_EQ(formatNumber(1e300, 1, 2).size(), 301);
}

// What the program writes into a field (an animated radius, a dragged centre) has the
// language's separator, and every field reads it back as the same number.
TEST(FormatNumber, WritesTheLanguagesSeparatorThatTheFieldsReadBack) {
    resetInterpreterState();
    const struct {
        Language language;
        const char* text;
    } cases[] = {{Language::German, "-2,34567"}, {Language::English, "-2.34567"}};
    for (const auto& c : cases) {
        useTextLanguage(c.language);
        EXPECT_EQ(formatNumber(-2.345671, 1, 5), c.text);
        EXPECT_DOUBLE_EQ(readNumberText(formatNumber(-2.345671, 1, 5)), -2.34567);
    }
    useTextLanguage(Language::German);
}

TEST(ReadNumberText, ReadsTheTextAsAFormula) {
    resetInterpreterState();
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"PI/2", std::numbers::pi / 2},
        {"1,5", 1.5},
        {"-pi", -std::numbers::pi},
        {"2*sqrt(2)", 2 * std::sqrt(2.0)},
        {"", 0},
        {"abc", 0},
        {"1/0", 0},
        {"1e300*1e300", 0},
        {"0,9949", 0.9949},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(readNumberText(c.text), c.expected, 1e-14);
    }
}

}  // namespace

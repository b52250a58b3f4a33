// The decimal separator of every number the engine writes: a comma until the run chooses the
// point (English), and the same separator in readouts, tick labels and legends.
#include <gtest/gtest.h>

#include "ugraph/axis.h"
#include "ugraph/decimal_comma.h"

namespace {

class DecimalSeparatorTest : public testing::Test {
protected:
    void TearDown() override { useDecimalSeparator(','); }
};

TEST_F(DecimalSeparatorTest, ReadoutsAndTickLabelsWriteTheRunsSeparator) {
    const struct {
        const char* what;
        std::string (*write)();
        const char* comma;
        const char* point;
    } cases[] = {
        {"readout", [] { return formatDecimalComma(26.25L, 1); }, "26,2", "26.2"},
        {"negative readout", [] { return formatDecimalComma(-3.14159L, 2); }, "-3,14", "-3.14"},
        {"huge readout", [] { return formatDecimalComma(4e17L, 2); }, "4,00E+17", "4.00E+17"},
        {"whole readout", [] { return formatDecimalComma(7, 0); }, "7", "7"},
        {"tick label", [] { return formatTickLabel(-0.25, 2); }, "-0,25", "-0.25"},
        {"whole tick label", [] { return formatTickLabel(2, 0); }, "2", "2"},
        {"a written number", [] { return withDecimalSeparator("1.5E+3"); }, "1,5E+3", "1.5E+3"},
    };
    EXPECT_EQ(decimalSeparator(), ',') << "German at start";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useDecimalSeparator('.');
        EXPECT_EQ(c.write(), c.point);
        useDecimalSeparator(',');
        EXPECT_EQ(c.write(), c.comma);
    }
}

}  // namespace

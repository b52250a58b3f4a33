/*
 * Checks the Bessel functions J0 and J1 in two ways: through callSpecialFunction's numbered
 * selector, and as besselJ0 and besselJ1 called directly. The tests cover tabulated values, exact
 * parity, agreement where the two forms meet at 8, non-finite arguments and whole formulas. Every
 * test starts from a reset interpreter, and the calls through the selector are checked to leave
 * EvalStatus at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"
#include "tests/fktint/formula_cases.h"

namespace {

namespace fn = special_function_number;

class BesselTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
};

// Each tolerance follows the digits of its expected value, e.g. 5e-9 for eight decimals. J0(0) is
// expected slightly above 1, as the check after the loop pins down.
TEST_F(BesselTest, ValuesWithinTheirPrecisionThroughTheirRows) {
    struct Case {
        int number;
        double x;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {fn::BESSJ0, 0, 1.0000000028, 5e-11}, {fn::BESSJ1, 0, 0, 0},
        {fn::BESSJ0, 1, 0.76519768, 5e-9},    {fn::BESSJ1, 1, 0.44005059, 5e-9},
        {fn::BESSJ0, 10, -0.24593576, 5e-9},  {fn::BESSJ0, -10, -0.24593576, 5e-9},
        {fn::BESSJ1, -10, -0.04347275, 5e-9}, {fn::BESSJ0, 8, 0.17165081, 5e-9},
        {fn::BESSJ1, 8, 0.23463635, 5e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.number << " x=" << c.x);
        // The selector discards an earlier status, and these never fail.
        EvalStatus = 2;
        EXPECT_NEAR(callSpecialFunction(c.number, c.x), c.expected, c.tolerance);
        EXPECT_EQ(EvalStatus, 0);
    }
    // The expected quotient is formed in long double and rounded once to double, and the result
    // must equal it exactly.
    EXPECT_EQ(besselJ0(0), static_cast<double>(57568490574.0L / 57568490411.0L));
}

// The points lie on both sides of 8, so the sign handling must be exact for both forms: J0 is even
// and J1 is odd. EXPECT_EQ is used rather than a tolerance.
TEST_F(BesselTest, ParityHoldsExactlyOnBothBranches) {
    const double xs[] = {1e-300, 0.3, 2.5, 7.999999, 8, 8.5, 31.4, 1e3, 1e15};
    for (double x : xs) {
        SCOPED_TRACE(x);
        EXPECT_EQ(besselJ0(-x), besselJ0(x));
        EXPECT_EQ(besselJ1(-x), -besselJ1(x));
    }
}

TEST_F(BesselTest, FormsMeetAtTheBranchPoint) {
    // The largest double below 8 and 8 itself fall on opposite sides of the branch point, so the
    // two forms must agree there to 1e-8.
    const double below = std::nextafter(8.0, 0.0);
    EXPECT_NEAR(besselJ0(below), besselJ0(8), 1e-8);
    EXPECT_NEAR(besselJ1(below), besselJ1(8), 1e-8);
}

// Reference values from mpmath 1.3 (30 digits); the published coefficient
// sets are accurate to about 1e-8 absolute.
TEST_F(BesselTest, AgreesWithIndependentValues) {
    struct Case {
        double x;
        double j0;
        double j1;
    };
    const Case cases[] = {
        {0.3, 0.97762624653829608922, 0.14831881627310400238},
        {2.5, -0.048383776468197996327, 0.49709410246427403801},
        {5, -0.17759677131433830435, -0.32757913759146522204},
        {7.9, 0.19436184484127823969, 0.21917939992175120327},
        {8, 0.17165080713755390609, 0.23463634685391462438},
        {12, 0.047689310796833536624, -0.22344710449062761237},
        {25, 0.096266783275958116174, -0.12535024958028990465},
        {60, -0.091471804089061869531, 0.046598383758166317869},
        {-3.3, -0.34429626039888459819, -0.22066345298524115574},
        {-15.5, -0.10923065090005016848, -0.16721318035174714327},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(besselJ0(c.x), c.j0, 1e-8);
        EXPECT_NEAR(besselJ1(c.x), c.j1, 1e-8);
    }
}

// Infinity and NaN give NaN and leave the status at 0, yet the largest finite double must still
// give a finite value.
TEST_F(BesselTest, NonFiniteArgumentsGiveNaNWithoutFailing) {
    const double xs[] = {std::numeric_limits<double>::infinity(), std::nan("")};
    for (double x : xs) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(std::isnan(callSpecialFunction(fn::BESSJ0, x)));
        EXPECT_TRUE(std::isnan(callSpecialFunction(fn::BESSJ1, x)));
        EXPECT_EQ(EvalStatus, 0);
    }
    EXPECT_TRUE(std::isfinite(besselJ0(std::numeric_limits<double>::max())));
}

// BESSJ0(SQRT(-1)) is expected to give the value of J0 at 0, and a SQRT(-1) earlier in a formula
// must not spoil the Bessel term that follows.
TEST_F(BesselTest, WholeFormulas) {
    const FormulaCase cases[] = {
        {"BESSJ0(SQRT(-1))", 0, 1.0000000028, 0, 5e-11, 0},
        {"SQRT(-1)+BESSJ1(X)", 1, 0.44005059, 0, 5e-9, 0},
        {"BESSJ1(-10)", 0, -0.04347275, 0, 5e-9, 0},
        {"BESSJ0(X)", 8, 0.17165081, 0, 5e-9, 0},
    };
    expectFormulaCases(cases);
}

}  // namespace

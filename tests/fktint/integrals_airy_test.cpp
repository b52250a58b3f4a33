/*
 * Checks the sine, cosine and exponential integrals and the Airy functions. They are run first as
 * numbered routines through callSpecialFunction, then against reference values by direct call,
 * then at extreme arguments, and last inside whole formulas. The fixture resets interpreter state
 * before each test. checkRows presets EvalStatus to 3 before every row, so a row expecting 3
 * afterwards shows the routine did not write the status, while a rejected argument expects 0 with
 * status 2. Only the whole formulas apply the cap on results above 1e10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"
#include "tests/fktint/formula_cases.h"

namespace {

namespace fn = special_function_number;

constexpr double inf = std::numeric_limits<double>::infinity();

class IntegralsAiryTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
};

// A row's value and status; rows that succeed leave the status as it was (3).
struct RowCase {
    int number;
    double x;
    double expected;
    double tolerance;
    unsigned char statusAfter;
};

// Failures here expect 2, so a 3 left behind marks a status that no routine wrote.
constexpr unsigned char untouched = 3;

// The status is preset for each row, not once, because a failing row leaves 2 behind for the next.
void checkRows(std::initializer_list<RowCase> cases) {
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.number << " x=" << c.x);
        EvalStatus = untouched;
        EXPECT_NEAR(callSpecialFunction(c.number, c.x), c.expected, c.tolerance);
        EXPECT_EQ(EvalStatus, c.statusAfter);
    }
}

// All three integrals reject zero and negative arguments. SI and CI fail at 50 and EI fails at 40.
// EI(27) returns about 2.05e10 uncapped and with the status untouched.
TEST_F(IntegralsAiryTest, IntegralValuesAndRejectedArguments) {
    checkRows({
        {fn::SI, 1, 0.94608277, 5e-9, untouched},
        {fn::CI, 1, 0.33740829, 5e-9, untouched},
        {fn::EI, 1, 1.89512028, 5e-9, untouched},
        {fn::SI, 0.001, 0.00099999994, 5e-12, untouched},
        {fn::CI, 0.001, -6.33054, 5e-6, untouched},
        {fn::EI, 0.001, -6.32953, 5e-6, untouched},
        {fn::EI, 26, 7.84e9, 0.005e9, untouched},
        {fn::EI, 27, 2.05e10, 0.005e10, untouched},
        {fn::SI, 50, 0, 0, 2},
        {fn::CI, 50, 0, 0, 2},
        {fn::EI, 40, 0, 0, 2},
        {fn::SI, 0, 0, 0, 2},
        {fn::CI, 0, 0, 0, 2},
        {fn::EI, 0, 0, 0, 2},
        {fn::SI, -1, 0, 0, 2},
        {fn::CI, -1, 0, 0, 2},
        {fn::EI, -1, 0, 0, 2},
    });
}

// No Airy row writes the status. AI(26) gives exactly 0 and BI(26) exactly 1e10, while BI(11),
// about 1.14e10, comes back uncapped.
TEST_F(IntegralsAiryTest, AiryValuesAndTheirLimits) {
    checkRows({
        {fn::AI, 0, 0.35502805, 5e-9, untouched},
        {fn::BI, 0, 0.61492663, 5e-9, untouched},
        {fn::AI, 1, 0.13529242, 5e-9, untouched},
        {fn::BI, 1, 1.20742359, 5e-9, untouched},
        {fn::AI, -10, 0.04024124, 5e-9, untouched},
        {fn::BI, -10, -0.31467983, 5e-9, untouched},
        {fn::AI, -2.09, 0.17005055, 5e-9, untouched},
        {fn::BI, -2.09, -0.43393986, 5e-9, untouched},
        {fn::AI, 10, 1.1047533e-10, 5e-18, untouched},
        {fn::BI, 10, 455641153.5, 0.05, untouched},
        {fn::BI, 3, 14.03732895, 5e-9, untouched},
        {fn::AI, 26, 0, 0, untouched},
        {fn::BI, 26, 1e10, 0, untouched},
        {fn::BI, 11, 1.14e10, 0.005e10, untouched},
    });
}

// Reference values from mpmath 1.3 (30 digits). The series stop at the first
// change below 1e-4, and the remaining tail is of that order; the Airy power
// series stops at a relative step of 5e-8, the rational forms are far better.
TEST_F(IntegralsAiryTest, AgreesWithIndependentValues) {
    struct IntegralCase {
        double x;
        double si;
        double ci;
        double ei;
    };
    const IntegralCase integrals[] = {
        {0.01, 0.0099999444446111110358, -4.0279795209823920514, -4.0179294654266693657},
        {0.5, 0.49310741804306668916, -0.17778407880661290134, 0.45421990486317357992},
        {2, 1.6054129768026948486, 0.4229808287748649957, 4.9542343560018901634},
        {5, 1.5499312449446741373, -0.19002974965664387862, 40.185275355803177455},
        {10, 1.6583475942188740493, -0.045456433004455372635, 2492.2289762418777591},
        {15, 1.6181944437083687391, 0.046278677674360439604, 234955.85249076830358},
        {20, 1.5482417010434398402, 0.04441982084535331654, 25615652.66405658882},
    };
    for (const IntegralCase& c : integrals) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(sineIntegral(c.x), c.si, 1e-4);
        EXPECT_NEAR(cosineIntegral(c.x), c.ci, 1e-4);
        EXPECT_NEAR(exponentialIntegral(c.x), c.ei, 1e-4);
    }
    struct AiryCase {
        double x;
        double ai;
        double bi;
    };
    const AiryCase airy[] = {
        {-20, -0.17640612707798468959, -0.20013930932265134928},
        {-5, 0.35076100902411431979, -0.13836913490160057685},
        {-2.5, -0.11232506769296608919, -0.43242247184070529303},
        {-1, 0.5355608832923521188, 0.10399738949694461189},
        {0.5, 0.23169360648083348977, 0.8542770431031554933},
        {1.5, 0.071749497008105409674, 1.8789415037478950009},
        {2.5, 0.015725923380470489995, 6.4816607384605786081},
        {5, 0.00010834442813607441735, 657.79204417117118244},
        {9, 2.4711684308724898433e-9, 21472868.891435349093},
        {15, 2.164962520737992299e-18, 18982099567493589.685},
        {25, 8.1160268246913866838e-38, 3.9220307780413817738e+35},
    };
    for (const AiryCase& c : airy) {
        SCOPED_TRACE(c.x);
        double ai = 0;
        double bi = 0;
        airyFunctions(c.x, ai, bi);
        // The tolerance is relative, so tiny AI values are held as well. At x = 25 the allowed
        // error is about 8e-46.
        EXPECT_NEAR(ai, c.ai, 1e-8 * std::fabs(c.ai));
        EXPECT_NEAR(bi, c.bi, 1e-8 * std::fabs(c.bi));
    }
}

// Every argument that can reach a series ends it: NaN and infinities are
// rejected, and the largest admitted arguments still converge.
TEST_F(IntegralsAiryTest, SeriesAreBoundedForEveryArgument) {
    // Each of these must be rejected by all three integrals with status 2, including both finite
    // maxima.
    const double rejected[] = {std::nan(""), inf, -inf, std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max()};
    for (double x : rejected) {
        SCOPED_TRACE(x);
        checkRows({{fn::SI, x, 0, 0, 2}, {fn::CI, x, 0, 0, 2}, {fn::EI, x, 0, 0, 2}});
    }
    // The nextafter values are the largest doubles below 40 and 50. Together with the rows
    // rejecting 40 and 50, they fix each bound to a single double.
    const double admitted[] = {std::numeric_limits<double>::denorm_min(), 1e-300,
                               std::nextafter(40.0, 0.0), std::nextafter(50.0, 0.0)};
    for (double x : admitted) {
        SCOPED_TRACE(x);
        EvalStatus = untouched;
        EXPECT_TRUE(std::isfinite(sineIntegral(x)));
        EXPECT_TRUE(std::isfinite(cosineIntegral(x)));
        EXPECT_EQ(EvalStatus, untouched);
    }
    // EI is checked only below 40, its own limit.
    EXPECT_TRUE(std::isfinite(exponentialIntegral(std::nextafter(40.0, 0.0))));
}

TEST_F(IntegralsAiryTest, AiryAtExtremeArguments) {
    struct Case {
        double x;
        bool finite;
    };
    // NaN and -inf must give a non-finite pair, while +inf, 1e300 and the most negative finite
    // double must give finite ones.
    const Case cases[] = {
        {std::nan(""), false}, {-inf, false},
        {-1e300, true},        {-std::numeric_limits<double>::max(), true},
        {inf, true},           {1e300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double ai = 0;
        double bi = 0;
        airyFunctions(c.x, ai, bi);
        EXPECT_EQ(std::isfinite(ai) && std::isfinite(bi), c.finite);
    }
}

// BI(26) is exactly the limit, so not capped; values above it are.
TEST_F(IntegralsAiryTest, WholeFormulas) {
    // BI(11) and EI(30) exceed 1e10 and become 1e10 with status 4. The last row keeps status 2
    // from SQRT(-1), since AI leaves the status alone.
    const FormulaCase cases[] = {
        {"BI(26)", 0, 1e10, 0, 0, 0},
        {"BI(11)", 0, 1e10, 4, 0, 0},
        {"EI(30)", 0, 1e10, 4, 0, 0},
        {"EI(26)", 0, 7.84e9, 0, 0.005e9, 0},
        {"SI(0)", 0, 0, 2, 0, 0},
        {"CI(X)", -2, 0, 2, 0, 0},
        {"SI(X)", 1, 0.94608277, 0, 5e-9, 0},
        {"AI(X)", 0, 0.35502805, 0, 5e-9, 0},
        {"SQRT(-1)+AI(0)", 0, 0.35502805, 2, 5e-9, 0},
    };
    expectFormulaCases(cases);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"
#include "tests/fktint/formula_cases.h"

namespace {

namespace fn = special_function_number;

class GammaTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
};

// A routine's value and the status it leaves; tolerance 0 means exact.
struct RowCase {
    int number;
    double x;
    double p;
    unsigned char statusBefore;
    double expected;
    double tolerance;
    unsigned char statusAfter;
};

void checkRow(const RowCase& c) {
    SCOPED_TRACE(testing::Message() << "function " << c.number << " x=" << c.x << " P=" << c.p);
    FormulaVars.P = c.p;
    EvalStatus = c.statusBefore;
    const double value = callSpecialFunction(c.number, c.x);
    EXPECT_NEAR(value, c.expected, c.tolerance);
    EXPECT_EQ(EvalStatus, c.statusAfter);
}

TEST_F(GammaTest, ValuesAndStatusesOfTheGammaRows) {
    const RowCase cases[] = {
        // GAMMA writes the status only when it fails.
        {fn::GAMMA, 1, 0, 0, 1, 0, 0},
        {fn::GAMMA, 2, 0, 0, 1, 0, 0},
        {fn::GAMMA, 5, 0, 0, 24, 0, 0},
        {fn::GAMMA, 10, 0, 0, 362880, 0, 0},
        {fn::GAMMA, 0.5, 0, 0, 1.77245399, 5e-9, 0},
        {fn::GAMMA, -0.5, 0, 0, -3.54490798, 5e-9, 0},
        {fn::GAMMA, -1.5, 0, 0, 2.36327199, 5e-9, 0},
        {fn::GAMMA, 0, 0, 0, 0, 0, 4},
        {fn::GAMMA, -1, 0, 0, 0, 0, 4},
        {fn::GAMMA, -2, 0, 0, 0, 0, 4},
        {fn::GAMMA, 43, 0, 2, 1.405e51, 0.0005e51, 2},
        {fn::GAMMA, 43.5, 0, 0, 0, 0, 4},
        {fn::GAMMA, 15, 0, 0, 8.7e10, 0.05e10, 0},
        // GAMMALN clears the status when it succeeds and sets 4 when it fails.
        {fn::GAMMALN, 1, 0, 2, -3.4e-11, 0.05e-11, 0},
        {fn::GAMMALN, 10, 0, 2, 12.80182748, 5e-9, 0},
        {fn::GAMMALN, 20.5, 0, 2, 40.83150097, 5e-9, 0},
        {fn::GAMMALN, 20.6, 0, 0, 0, 0, 4},
        {fn::GAMMALN, -0.5, 0, 0, 0, 0, 4},
        {fn::GAMMALN, -3.5, 0, 2, -1.30904886, 5e-9, 0},
        {fn::GAMMALN, -4.5, 0, 0, 0, 0, 4},
        {fn::GAMMALN, 0, 0, 0, 0, 0, 4},
        {fn::GAMMALN, -1, 0, 0, 0, 0, 4},
        {fn::GAMMALN, -4, 0, 0, 0, 0, 4},
        // BETA takes its second operand from P.
        {fn::BETA, 2, 3, 0, 1.0 / 12, 0, 0},
        {fn::BETA, 0.5, 0.5, 0, 3.14159315, 5e-9, 0},
        {fn::BETA, -1, 2, 0, 0, 0, 4},
        {fn::BETA, -3, 1, 0, 0, 0, 4},
        {fn::BETA, 20, 30, 0, 0, 0, 4},
        {fn::BETA, 1, -2, 0, 0, 0, 4},
    };
    for (const RowCase& c : cases) {
        checkRow(c);
    }
}

TEST_F(GammaTest, TheTwoMethodsDifferAsPublished) {
    bool failed = false;
    const double viaLog = std::exp(logGamma(0.5, failed));
    EXPECT_FALSE(failed);
    EXPECT_NEAR(viaLog, 1.77245385, 5e-9);
    EXPECT_NEAR(gammaFunction(0.5), 1.77245399, 5e-9);
}

TEST_F(GammaTest, SelectorClearsAnEarlierStatus) {
    const SpecialKind kinds[] = {SpecialKind::LogGamma, SpecialKind::BesselJ0,
                                 SpecialKind::BesselJ1};
    for (SpecialKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        EvalStatus = 2;
        bool error = true;
        specialFunction(kind, 3, error);
        EXPECT_FALSE(error);
        EXPECT_EQ(EvalStatus, 0);
    }
    bool error = false;
    EXPECT_EQ(specialFunction(SpecialKind::LogGamma, 30, error), 0);
    EXPECT_TRUE(error);
    EXPECT_EQ(EvalStatus, 0) << "the selector reports through the flag, not the status";
}

// Reference values from mpmath 1.3 (30 digits). The polynomial of
// Abramowitz and Stegun 6.1.36 is good to 3e-7 absolute on [1, 2], where gamma
// is at least 0.8856, so 3.4e-7 relative; the recurrence keeps relative errors.
// The six-term Lanczos series is good to about 2e-10 in ln gamma for positive
// arguments (negative ones get the same series without reflection).
TEST_F(GammaTest, AgreesWithIndependentValues) {
    struct Case {
        double x;
        double gamma;
    };
    const Case gammas[] = {{0.1, 9.5135076986687312858},    {0.5, 1.7724538509055160273},
                           {1.5, 0.88622692545275801365},   {3.7, 4.1706517837966040301},
                           {7.25, 1155.3810139199896872},   {12.5, 136843365.46556585726},
                           {20.3, 297246107523557224.32},   {42.9, 9.6580500519127354676e+50},
                           {-0.3, -4.3268511088251927205},  {-2.7, -0.93108278483896396546},
                           {-5.5, 0.010912654781909862987}, {-9.99, 0.000028217586992223970214}};
    for (const Case& c : gammas) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(gammaFunction(c.x), c.gamma, 3.4e-7 * std::fabs(c.gamma));
    }
    const Case logGammas[] = {{0.1, 2.252712651734205902},    {0.5, 0.57236494292470008707},
                              {1.5, -0.12078223763524522235}, {3.7, 1.4280723266653881292},
                              {7.25, 7.0521854507385394449},  {12.5, 18.734347511936445702},
                              {20.3, 40.233336835437240368}};
    for (const Case& c : logGammas) {
        SCOPED_TRACE(c.x);
        bool failed = false;
        EXPECT_NEAR(logGamma(c.x, failed), c.gamma, 3e-10);
        EXPECT_FALSE(failed);
    }
}

// The reduction taken literally: one step per unit up to the interval [1, 2].
double gammaByFullReduction(double argument) {
    long double x = argument;
    long double r = 1;
    while (x < 1) {
        r /= x;
        x += 1;
    }
    const long double b[] = {-0.577191652L, 0.988205891L, -0.897056937L, 0.918206857L,
                             -0.756704078L, 0.482199394L, -0.193527818L, 0.035868343L};
    const long double t = x - 1;
    long double p = 0;
    for (int k = 7; k >= 0; --k) {
        p = (p + b[k]) * t;
    }
    return static_cast<double>(r * (1 + p));
}

TEST_F(GammaTest, FarNegativeArgumentsGiveTheFullReductionsResultAtOnce) {
    // Arguments whose quotient underflows on the way up; the literal loop is
    // still affordable for these, and the sign of the zero must survive.
    const double arguments[] = {-1e6 + 0.5, -1e6 + 1.5, -5000.25, -5001.75,
                                -3000.5,    -1700.5,    -40.5};
    for (double x : arguments) {
        SCOPED_TRACE(x);
        const double expected = gammaByFullReduction(x);
        const double value = gammaFunction(x);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
    // Gamma changes sign between consecutive negative integers; 1e12 steps are
    // never taken.
    EXPECT_FALSE(std::signbit(gammaFunction(-1e12 + 0.5)));
    EXPECT_TRUE(std::signbit(gammaFunction(-1e12 + 1.5)));
    EXPECT_EQ(gammaFunction(-1e12 + 0.5), 0);
    EXPECT_EQ(gammaFunction(-4503599627370495.5), 0);
}

TEST_F(GammaTest, NonFiniteArguments) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EvalStatus = 0;
    EXPECT_EQ(gammaFunction(inf), 0);
    EXPECT_EQ(EvalStatus, 4);
    EvalStatus = 0;
    EXPECT_EQ(gammaFunction(-inf), 0);
    EXPECT_EQ(EvalStatus, 4);
    EvalStatus = 0;
    EXPECT_TRUE(std::isnan(gammaFunction(std::nan(""))));
    EXPECT_EQ(EvalStatus, 0);
    bool failed = false;
    EXPECT_EQ(logGamma(inf, failed), 0);
    EXPECT_TRUE(failed);
}

// As a whole formula, a value above the limit is capped by evaluate.
TEST_F(GammaTest, WholeFormulas) {
    const FormulaCase cases[] = {
        {"GAMMA(43)", 0, 1e10, 4, 0, 0},
        {"GAMMA(15)", 0, 1e10, 4, 0, 0},
        {"GAMMA(43.5)", 0, 0, 4, 0, 0},
        {"GAMMA(X)", 5, 24, 0, 0, 0},
        {"GA(0.5)", 0, 1.77245399, 0, 5e-9, 0},
        {"GAMMA(0.5-999999999999)", 0, 0, 0, 0, 0},
        {"GAMMALN(1)", 0, -3.4e-11, 0, 0.05e-11, 0},
        {"SQRT(-1)+GAMMALN(10)", 0, 12.80182748, 0, 5e-9, 0},
        {"GAMMALN(10)+SQRT(-1)", 0, 12.80182748, 2, 5e-9, 0},
        {"GAMMALN(20.6)", 0, 0, 4, 0, 0},
        {"GAMMALN(SQRT(-1))", 0, 0, 4, 0, 0},
        {"BETA(2)", 0, 1.0 / 12, 0, 0, 3},
        {"BETA(X)", 0.5, 3.14159315, 0, 5e-9, 0.5},
        {"BETA(-1)", 0, 0, 4, 0, 2},
    };
    expectFormulaCases(cases);
}

}  // namespace

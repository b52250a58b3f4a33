#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"
#include "tests/fktint/formula_cases.h"

namespace {

namespace fn = special_function_number;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr unsigned char untouched = 3;

class EllipticTest : public testing::Test {
protected:
    void SetUp() override { resetInterpreterState(); }
};

struct Jacobi {
    double sn;
    double cn;
    double dn;
};

Jacobi jacobi(double u, double emc) {
    Jacobi j{};
    jacobiElliptic(u, emc, j.sn, j.cn, j.dn);
    return j;
}

TEST_F(EllipticTest, JacobiValuesAndTheirStartAtZero) {
    const Jacobi j = jacobi(1, 0.75);
    EXPECT_NEAR(j.sn, 0.82263558, 5e-9);
    EXPECT_NEAR(j.cn, 0.56856900, 5e-9);
    EXPECT_NEAR(j.dn, 0.91149201, 5e-9);
    const double parameters[] = {1e-12, 1e-3, 0.3, 0.75, 1};
    for (double emc : parameters) {
        SCOPED_TRACE(emc);
        const Jacobi zero = jacobi(0, emc);
        EXPECT_EQ(zero.sn, 0);
        EXPECT_EQ(zero.cn, 1);
        EXPECT_EQ(zero.dn, 1);
    }
}

// With Q = 0 the rows are sin, cos and 1; Q enters only squared.
TEST_F(EllipticTest, RowsTakeTheModulusFromQ) {
    const double qs[] = {0, 0.5, -0.5};
    const double xs[] = {-7.5, -1, 0.5, 2, 3.14159, 100};
    for (double q : qs) {
        for (double x : xs) {
            SCOPED_TRACE(testing::Message() << "Q=" << q << " x=" << x);
            FormulaVars.Q = q;
            EvalStatus = untouched;
            const Jacobi expected =
                jacobi(x, static_cast<double>(1 - static_cast<long double>(q) * q));
            EXPECT_EQ(callSpecialFunction(fn::SN, x), expected.sn);
            EXPECT_EQ(callSpecialFunction(fn::CN, x), expected.cn);
            EXPECT_EQ(callSpecialFunction(fn::DN, x), expected.dn);
            EXPECT_EQ(EvalStatus, untouched);
            if (q == 0) {
                EXPECT_NEAR(expected.sn, std::sin(x), 1e-15);
                EXPECT_NEAR(expected.cn, std::cos(x), 1e-15);
                EXPECT_EQ(expected.dn, 1);
            }
        }
    }
    FormulaVars.Q = 0;
    EXPECT_NEAR(callSpecialFunction(fn::SN, 0.5), 0.47942554, 5e-9);
}

// Reference values from mpmath 1.3 (30 digits, parameter m = 1 - emc). The
// arithmetic-geometric mean stops at a relative difference of 3e-4 and then
// converges quadratically: about 1e-8 is what it guarantees.
TEST_F(EllipticTest, AgreesWithIndependentValues) {
    struct Case {
        double u;
        double emc;
        Jacobi expected;
    };
    const Case cases[] = {
        {0.3, 0.75, {0.29446555154955623422, 0.95566209454525067506, 0.98910187025283392193}},
        {2.5, 0.75, {0.74990304990178414367, -0.66154774260668612792, 0.92704441853505625866}},
        {-4, 0.75, {0.58020011981367416014, -0.81447395352349859492, 0.95699631934613496575}},
        {1, 0.5, {0.80300182489564388764, 0.59597656767214067402, 0.82316100163159626945}},
        {2.5, 0.5, {0.89061518822609435595, -0.45475772286020445471, 0.7767897355465629868}},
        {1, 0.1, {0.77008572490788074261, 0.63794041751021217547, 0.68284052213074864464}},
        {-4, 0.1, {-0.83067646152154680018, -0.55675543668117168939, 0.61561266608691373249}},
        {1, 0.01, {0.76244772274465905364, 0.64704982040139963029, 0.65152646560264049431}},
        {-4, 0.01, {-0.9995225238289988, -0.030898614184272504852, 0.10461920050795384301}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "u=" << c.u << " emc=" << c.emc);
        const Jacobi j = jacobi(c.u, c.emc);
        EXPECT_NEAR(j.sn, c.expected.sn, 1e-8);
        EXPECT_NEAR(j.cn, c.expected.cn, 1e-8);
        EXPECT_NEAR(j.dn, c.expected.dn, 1e-8);
    }
}

TEST_F(EllipticTest, EulerPhiValuesAndRange) {
    struct Case {
        double x;
        double expected;
        unsigned char statusAfter;
    };
    const Case cases[] = {
        {1, 1, untouched},
        {2, 1, untouched},
        {6, 2, untouched},
        {10, 4, untouched},
        {10000, 4000, untouched},
        {0.5, 0, 1},
        {2.5, 1, untouched},
        {3.5, 2, untouched},
        {10000.4, 4000, untouched},
        {10000.5, 4000, untouched},
        {10000.6, 0, 1},
        {0, 0, 1},
        {-3, 0, 1},
        {1.5, 1, untouched},
        {1e300, 0, 1},
        {-1e300, 0, 1},
        {inf, 0, 1},
        {-inf, 0, 1},
        {std::nan(""), 0, 1},
        {9223372036854775808.0, 0, 1},
        // Independent values (counted directly in Python).
        {3, 2, untouched},
        {97, 96, untouched},
        {100, 40, untouched},
        {360, 96, untouched},
        {9973, 9972, untouched},
        {9999, 6000, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EvalStatus = untouched;
        EXPECT_EQ(callSpecialFunction(fn::EULERPHI, c.x), c.expected);
        EXPECT_EQ(EvalStatus, c.statusAfter);
    }
}

TEST_F(EllipticTest, GreatestCommonDivisor) {
    struct Case {
        long long a;
        long long b;
        long long expected;
    };
    const Case cases[] = {{12, 18, 6},  {18, 12, 6}, {1, 1, 1}, {17, 5, 1},
                          {9999, 3, 3}, {7, 0, 7},   {0, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        EXPECT_EQ(gcd(c.a, c.b), c.expected);
    }
}

TEST_F(EllipticTest, ExtremeArgumentsStayDefined) {
    const Jacobi far = jacobi(1e300, 0.5);
    EXPECT_TRUE(std::isfinite(far.sn) && std::isfinite(far.cn) && std::isfinite(far.dn));
    const Jacobi undefined = jacobi(std::nan(""), 0.5);
    EXPECT_TRUE(std::isnan(undefined.sn));
    // Modulus 1 (Q = 1): sn approaches tanh, cn and dn sech.
    const Jacobi limit = jacobi(1, 0);
    EXPECT_NEAR(limit.sn, std::tanh(1.0), 1e-6);
    EXPECT_NEAR(limit.dn, 1 / std::cosh(1.0), 1e-6);
}

TEST_F(EllipticTest, WholeFormulas) {
    const FormulaCase cases[] = {
        {"SN(0.5)", 0, 0.47942554, 0, 5e-9, 0},
        {"CN(X)", 0.5, 0.87758256, 0, 5e-9, 0},
        {"DN(X)", 2, 1, 0, 0, 0},
        {"SQRT(-1)+SN(1)", 0, 0.84147098, 2, 5e-9, 0},
        {"EULERPHI(10)", 0, 4, 0, 0, 0},
        {"EULERPHI(0.5)", 0, 0, 1, 0, 0},
        {"EULERPHI(99999999999999999999)", 0, 0, 1, 0, 0},
        {"EULERPHI(0-99999999999999999999)", 0, 0, 1, 0, 0},
    };
    expectFormulaCases(cases);
}

}  // namespace

/*
 * Checks the formula interpreter's built-in functions and the name table behind them. Tables of
 * FormulaCase rows go to expectFormulaCases, while the other tests call evaluate directly after
 * resetInterpreterState and read the global EvalStatus it leaves. The MCARLO tests show that a
 * reset restarts the random sequence, so draws repeat only from a fresh reset. The last tests pin
 * the lookup: functionNumberOf must give one plus the offset of a name's first occurrence in
 * FunctionNames, and selectsFunction must be true exactly at the first character of each
 * space-separated word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "fktint/function_names.h"
#include "formula_cases.h"

namespace {

const double Pi = 3.141592653589793;
const double E = 2.718281828459045;
// A little above twice the spacing of doubles near 1 (2^-52, about 2.2e-16), for results that pass
// through a library routine.
const double Rounding = 4.5e-16;

TEST(FunctionTable, ValuesAndStatusesAtTheEdgesOfEachFunction) {
    // As the rows use them, the fields are formula, X, expected value, expected status, then
    // optionally a tolerance and P. LOG, EXPP and WP read P, so LOG(8) is 3 with P = 2 but fails
    // with status 2 when P = 1. Names that are no function, including the prefixes T, G, H and CS,
    // expect status 1, as does SIN X without "(". Domain errors expect 2. EXP(60) comes back as
    // 1e10 with status 4, and INT expects status 3 even when it succeeds.
    const FormulaCase cases[] = {
        {"SIN(PI/2)", 0, 1, 0},
        {"SINW(90)", 0, 1, 0},
        {"COSW(180)", 0, -1, 0},
        {"TANW(45)", 0, 1, 0, Rounding},
        {"S(3)", 0, 9, 0},
        {"E(1)", 0, E, 0, Rounding},
        {"A(-2)", 0, 2, 0},
        {"W(9)", 0, 3, 0},
        {"T(1)", 0, 0, 1},
        {"G(1)", 0, 0, 1},
        {"H(1)", 0, 0, 1},
        {"CS(1)", 0, 0, 1},
        {"FOO(1)", 0, 0, 1},
        {"SIN X", 2, 0, 1},
        {"SQRT(-1)", 0, 0, 2},
        {"LN(0)", 0, 0, 2},
        {"LG(1000)", 0, 3.00000000000033, 0, 1e-14},
        {"LD(8)", 0, 3.000000000000076, 0, 1e-14},
        {"LOG(8)", 0, 3, 0, Rounding, 2},
        {"EXPP(3)", 0, 8, 0, 0, 2},
        {"WP(9)", 0, 3, 0, Rounding, 2},
        {"LOG(8)", 0, 0, 2, 0, 1},
        {"EXPP(3)", 0, 0, 2, 0, 0},
        {"WP(9)", 0, 0, 2, 0, 0},
        {"EXP(60)", 0, 1e10, 4},
        {"EXP(60)/EXP(50)", 0, 1, 4},
        {"SINH(60)", 0, 1e10, 2},
        {"TANH(60)", 0, 1, 0},
        {"INT(2.7)", 0, 2, 3},
        {"INT(-2)", 0, -2, 3},
        {"INT(-2.5)", 0, -3, 3},
        {"FRAC(-2.5)", 0, -0.5, 0},
        {"SGN(LN(0))", 0, 0, 0},
        {"VORZEICHEN(-3)", 0, -1, 0},
        {"HEAVISIDE(0)", 0, 0.5, 3},
        {"GAUSS(0)", 0, 0.3989422804014328, 0, 1e-16},
        {"GSUMME(0)", 0, 0.5, 0},
        {"GSUMME(1)", 0, 0.8413638, 0, 5e-8},
        {"MCARLO(0.5)", 0, 0, 0},
        {"ARCSIN(1)", 0, Pi / 2, 0, Rounding},
        {"ARCSIN(2)", 0, 0, 2},
        {"ARCSINW(-0.5)", 0, 2 * Pi / 3, 0, Rounding},
        {"ARCSINW(-1)", 0, Pi / 2, 0, Rounding},
        {"ARCTANW(-1)", 0, 3 * Pi / 4, 0, Rounding},
        {"ARCCOT(0)", 0, Pi / 2, 0, Rounding},
        {"ARCCOT(-1)", 0, -Pi / 4, 0, Rounding},
        {"ARCSEC(-2)", 0, 2 * Pi / 3, 0, Rounding},
        {"ARCSEC(0.5)", 0, 0, 2},
        {"ARCOSH(0.5)", 0, 0, 2},
        {"ARTANH(1)", 0, 0, 2},
        {"F1(2)", 0, 0, 1},
        {"SIN(X,2)", 1, std::sin(1.0), 1, Rounding},
    };
    expectFormulaCases(cases);
}

// The remaining rows and guards, each once.
TEST(FunctionTable, OtherRowsAndGuards) {
    // EHOCH(0-60) expects e^-50 rather than e^-60, with status 4. WP(100000) with P = 0.1 fails
    // because ln 100000 / 0.1 is about 115, and EXPP(100) with P = 2 fails because 100 ln 2 is
    // about 69.
    const FormulaCase cases[] = {
        {"SQR(-3)", 0, 9, 0},
        {"SQR(10000000000)", 0, 1e10, 2},
        {"WURZEL(2)", 0, std::sqrt(2.0), 0},
        {"W3(-27)", 0, -3, 0, Rounding * 3},
        {"WURZEL3(0)", 0, 0, 0},
        {"W4(16)", 0, 2, 0, Rounding},
        {"W4(-16)", 0, 0, 2},
        {"W4(0)", 0, 0, 0},
        {"WP(100000)", 0, 0, 2, 0, 0.1},  // |ln t / P| >= 50
        {"WP(0)", 0, 0, 2, 0, 2},
        {"EHOCH(0-60)", 0, std::exp(-50.0), 4, 1e-35},
        {"EXPP(100)", 0, 0, 2, 0, 2},  // t ln P >= 50
        {"EXPP(-2)", 0, 0.25, 0, 0, 2},
        {"LOG(8)", 0, 0, 2, 0, -2},
        {"LG(0)", 0, 0, 2},
        {"LD(0-1)", 0, 0, 2},
        {"TAN(PI/4)", 0, 1, 0, Rounding},
        {"COT(0)", 0, 0, 0},  // a pole gives 0 without status
        {"COT(PI/4)", 0, 1, 0, Rounding},
        {"SEC(0)", 0, 1, 0},
        {"CSC(0)", 0, 0, 2},
        {"CSC(PI/2)", 0, 1, 0},
        {"COTW(45)", 0, 1, 0, Rounding},
        {"COTW(0)", 0, 0, 0},
        {"TANW(0)", 0, 0, 0},
        {"ARCCOS(-1)", 0, Pi, 0, Rounding},
        {"ARCCOS(1.5)", 0, 0, 2},
        {"ARCTAN(1)", 0, Pi / 4, 0, Rounding},
        {"ARCCOT(0.00000000001)", 0, Pi / 2 - 1e-11, 0, Rounding},
        {"ARCCOT(-0.00000000001)", 0, Pi / 2 + 1e-11, 0, Rounding},
        {"ARCCOT(-0.0000000002)", 0, -Pi / 2, 0, 1e-9},  // the jump just below 0
        {"ARCSEC(2)", 0, Pi / 3, 0, Rounding},
        {"ARCSINW(0.5)", 0, Pi / 6, 0, Rounding},
        {"ARCSINW(1.5)", 0, 0, 2},
        {"ARCTANW(1)", 0, Pi / 4, 0, Rounding},
        {"COSH(0)", 0, 1, 0},
        {"COSH(-50)", 0, 1e10, 2},
        {"SINH(1)", 0, std::sinh(1.0), 0, Rounding},
        {"ARSINH(1)", 0, std::asinh(1.0), 0, Rounding},
        {"ARCOSH(1)", 0, 0, 0},
        {"ARTANH(0.5)", 0, std::atanh(0.5), 0, Rounding},
        {"ABS(-0.5)", 0, 0.5, 0},
        {"INT(X)", 1e300, 1e10, 4},
        {"FRAC(2.75)", 0, 0.75, 0},
        {"FRAC(10000000000)", 0, 0, 2},
        {"SGN(0)", 0, 0, 0},
        {"SGN(0.001)", 0, 1, 0},
        {"HEAVISIDE(-1)", 0, 0, 3},
        {"HEAVISIDE(2)", 0, 1, 3},
        {"GAUSS(60)", 0, std::exp(-1250.0) / 2.506628274631, 4},
        {"GSUMME(3)", 0, 0.99865, 0, 1e-4},
        {"MCARLO(-3)", 0, 0, 2},  // no whole numbers from 0 to n - 1
        {"F5(2)", 0, 0, 1},
        {"SIN", 0, 0, 1},      // no "(": the argument is missing
        {"S+X*(2)", 0, 0, 1},  // the name runs to the first "("
        {"QR(4)", 0, 0, 1},    // found only inside a word
    };
    expectFormulaCases(cases);
}

TEST(FunctionTable, NormalDistributionIsSymmetric) {
    resetInterpreterState();
    const double above = evaluate("GSUMME(1)", 0);
    const double below = evaluate("GSUMME(-1)", 0);
    // The bound allows about four units in the last place of 0.1587, where doubles are spaced
    // 2^-55, about 2.8e-17.
    EXPECT_NEAR(below, 1 - above, 1e-16);
}

// ARSINH stays accurate far below zero, where the literal logarithm cancels to ln 0.
TEST(FunctionTable, AreaSineIsAccurateForLargeNegativeArguments) {
    // The tolerance is four parts in 1e16 of the exact result, for example about 2.8e-13 at t =
    // 1e300, where asinh is about 691.5. The status must stay 0 for each.
    for (const double t : {-1e8, -4e9, -1e15, -1e300, -3.0, 1e300}) {
        SCOPED_TRACE(t);
        resetInterpreterState();
        EXPECT_NEAR(evaluate("ARSINH(X)", t), std::asinh(t), std::fabs(std::asinh(t)) * 4e-16);
        EXPECT_EQ(EvalStatus, 0);
    }
}

TEST(FunctionTable, MonteCarloDrawsFromOneFixedSequence) {
    resetInterpreterState();
    std::set<double> seen;
    // Each round draws MCARLO(6), which must be a whole number from 0 to 5, and MCARLO(0), which
    // must lie in [0, 1). All six whole values must show up.
    for (int i = 0; i < 600; ++i) {
        const double v = evaluate("MCARLO(6)", 0);
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
        seen.insert(v);
        const double u = evaluate("MCARLO(0)", 0);
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
    }
    EXPECT_EQ(seen.size(), 6u);

    // The first two draws differ, yet both repeat exactly after a second reset.
    resetInterpreterState();
    const double first = evaluate("MCARLO(0)", 0);
    const double second = evaluate("MCARLO(0)", 0);
    EXPECT_NE(first, second);
    resetInterpreterState();
    EXPECT_EQ(evaluate("MCARLO(0)", 0), first);
    EXPECT_EQ(evaluate("MCARLO(0)", 0), second);
}

TEST(FunctionTable, MonteCarloBeyondThirtyTwoBits) {
    resetInterpreterState();
    // There is no reset between values, so these are successive draws. 3 * 2^32 = 12884901888 lies
    // above the 32-bit range, and each result must be whole and in [0, n).
    for (const double n : {4294967296.0 * 3, 1e22, 1e300}) {
        SCOPED_TRACE(n);
        const double v = evaluate("MCARLO(X)", n);
        EXPECT_EQ(v, std::floor(v));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, n);
    }
}

TEST(FunctionNames, AbbreviationsAndTheirNumbers) {
    struct Case {
        const char* name;
        int number;
    };
    // S and SQ both give 1 and QR gives 2, because the number is one plus the offset of the first
    // occurrence. FOO and lower-case sin give 0.
    const Case cases[] = {
        {"S", 1},   {"SQ", 1},   {"E", 10},    {"EX", 10},      {"L", 14},  {"A", 17},
        {"C", 28},  {"CO", 28},  {"ARC", 36},  {"GA", 127},     {"W", 171}, {"F", 76},
        {"V", 220}, {"QR", 2},   {"T", 8},     {"IN", 25},      {"G", 44},  {"H", 56},
        {"CS", 97}, {"HE", 227}, {"SINH", 53}, {"ARCSEC", 333}, {"FOO", 0}, {"sin", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(functionNumberOf(c.name), c.number);
    }
}

// find returns npos for an absent name, and npos + 1 wraps to 0 in size_t. So absent names give 0,
// and a name at offset k gives k + 1. No call here passes an empty name.
int substringSearch(std::string_view name) {
    return static_cast<int>(FunctionNames.find(name) + 1);
}

// The table lookup must answer exactly as the substring search does.
TEST(FunctionNames, LookupEqualsSubstringSearch) {
    // Every substring of up to 14 characters is checked, including pieces that span the separating
    // spaces.
    for (std::size_t start = 0; start < FunctionNames.size(); ++start) {
        for (std::size_t length = 1; start + length <= FunctionNames.size() && length <= 14;
             ++length) {
            const std::string_view name = FunctionNames.substr(start, length);
            ASSERT_EQ(functionNumberOf(name), substringSearch(name)) << name;
            // One character changed, appended or prepended: mostly names that are not there.
            for (const char c : {'A', 'Z', '1', '0', '(', '\xC9'}) {
                std::string changed(name);
                // '\xC9' lies outside 7-bit ASCII and is negative where char is signed.
                changed.back() = c;
                ASSERT_EQ(functionNumberOf(changed), substringSearch(changed)) << changed;
                ASSERT_EQ(functionNumberOf(std::string(name) + c),
                          substringSearch(std::string(name) + c));
                ASSERT_EQ(functionNumberOf(c + std::string(name)),
                          substringSearch(c + std::string(name)));
            }
        }
    }
    // The fixed seed 7 makes the 200000 names the same on every run. Each name has 1 to 6
    // characters.
    std::mt19937 random(7);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int i = 0; i < 200000; ++i) {
        std::string name(1 + random() % 6, ' ');
        for (char& c : name) {
            c = alphabet[random() % alphabet.size()];
        }
        ASSERT_EQ(functionNumberOf(name), substringSearch(name)) << name;
    }
}

TEST(FunctionNames, WordStartsSelectFunctions) {
    int selecting = 0;
    for (int n = 0; n <= static_cast<int>(FunctionNames.size()) + 1; ++n) {
        // n counts from 1, so FunctionNames[n - 1] is the character at n. n = 0 and n = size + 1
        // lie outside the table and must not select.
        const bool wordStart = n >= 1 && n <= static_cast<int>(FunctionNames.size()) &&
                               FunctionNames[n - 1] != ' ' &&
                               (n == 1 || FunctionNames[n - 2] == ' ');
        EXPECT_EQ(selectsFunction(n), wordStart) << n;
        selecting += wordStart ? 1 : 0;
    }
    // Editing FunctionNames means updating these two counts.
    EXPECT_EQ(FunctionNames.size(), 338u);
    EXPECT_EQ(selecting, 66);
}

}  // namespace

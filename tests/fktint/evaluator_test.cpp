#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fktint/parser.h"
#include "formula_cases.h"

namespace {

const double Pi = 3.141592653589793;

TEST(Evaluator, EmptyTextSignsPrecedenceBracketsAndLetters) {
    const FormulaCase cases[] = {
        {"", 0, 0, 1},
        {"   ", 0, 0, 1},
        {"1,5*2", 0, 3, 0},
        {"2 * X", 4, 8, 0},
        {"-X^2", 3, -9, 0},
        {"(-X^2)", 3, -9, 0},
        {"(-2^2)", 0, 4, 0},
        {"2*-X^2", 3, 18, 0},
        {"+5", 0, 5, 0},
        {"1+2*3^2*4", 0, 73, 0},
        {"2^3^2", 0, 64, 0},
        {"8/2/2", 0, 2, 0},
        {"1-2-3", 0, -4, 0},
        {"(X+1]", 2, 3, 0},
        {"[X+1)", 2.5, 3, 0},
        {"(X+1", 2, 3, 0},
        {"X)+1", 2, 2, 0},
        {"X+", 2, 2, 0},
        {"2X", 7, 2, 0},
        {"2X+1", 7, 2, 1},
        {"(2Y+3)", 0, 5, 1},
        {"x", 5, 0, 1},
        {"PI", 0, Pi, 0},
        {"PHI", 0, 1.618033988749895, 0},
        {"P", 0, 0.75, 0, 0, 0.75},
        {"PHX", 0, 0.75, 1, 0, 0.75},
        {"K3", 0, 0, 0},
        {"K9", 0, 0, 0},
        {"\xC9", 0, 2.718281828459045, 0},
        {"2\xB7"
         "3",
         0, 6, 0},
        {"[-2.5]", 0, -3, 0},
        {"[-2]", 0, -2, 0},
        {"[2.5]", 0, 2, 0},
        {"|-3|", 0, 3, 0},
        {"||X|-5|", 2, 3, 0},
        {"99999999999", 0, 1e10, 4},
        {"-99999999999", 0, -99999999999, 0},
    };
    expectFormulaCases(cases);
}

// Details of the grammar: tabs, points in numbers, malformed runs, literals that round,
// texts that end where an operand is expected, chains of minus signs.
TEST(Evaluator, GrammarDetails) {
    const FormulaCase cases[] = {
        {"1\t+2", 0, 1, 1},  // a tab is an unknown character, not a blank
        {"1.", 0, 1, 0},     // a point may end a number
        {".5", 0, 0.5, 0},   // or start it
        {".", 0, 0, 0},      // malformed runs read as 0, without status
        {"1.2.3", 0, 0, 0},
        {"2\xE9"
         "5",
         0, 0, 0},
        {"0.1", 0, 0.1, 0},  // literals are the correctly rounded doubles
        {"123456789012345678901234567890", 0, 1e10, 4},
        {"0.30000000000000000000000000001", 0, 0.3, 0},
        {"(X", 2, 2, 0},
        {"(", 0, 0, 1},      // the end of the text where an operand is expected
        {"X*", 2, 2, 0},     // the last character is never an operator
        {"X*)", 2, 0, 1},    // a closer where an operand is expected
        {"-", 0, 0, 0},      // "0-": the minus is the last character
        {"--X", 2, 2, 0},    // "0--X": minus a negated operand
        {"---X", 2, -2, 1},  // the third minus starts no operand
        {"2*-3", 0, -6, 0},
        {"2^-1", 0, 0.5, 0},
        {"(X]*|X-5|", 2, 6, 0},
        {"((2)", 0, 2, 0},
        {"K", 0, 0, 0},  // K takes two characters, also at the end
        {"K1+1", 0, 1, 0},
        {"P", 0, -2, 0, 0, -2},
        {"PI2", 0, Pi, 0},      // the 2 is the last character and is ignored
        {"2 (-X^2)", 3, 2, 1},  // "2(0-X^2)": "(" is no operator
        {"1+(-X^3)*(-X^2)", 2, 33, 0},
        {"X\xB7X", 5, 25, 0},
    };
    expectFormulaCases(cases);
}

TEST(Evaluator, NormalisationWorksOnItsOwnCopy) {
    resetInterpreterState();
    const std::string formula = "- X * 1 , 5";
    EXPECT_EQ(evaluate(formula, 3), -4.5);
    EXPECT_EQ(formula, "- X * 1 , 5");
}

TEST(Evaluator, LongFormulasNormaliseLikeShortOnes) {
    std::string formula;
    for (int i = 0; i < 60; ++i) {
        formula += i == 0 ? "(-X^2)" : " + (-X^2)";
    }
    ASSERT_GT(formula.size(), 256u);
    resetInterpreterState();
    EXPECT_EQ(evaluate(formula, 3), -540);
    EXPECT_EQ(EvalStatus, 0);
}

std::string nested(const std::string& open, int depth, const std::string& inner,
                   const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// Deep nesting must not exhaust the stack: it stops with status 1 at a fixed depth.
TEST(Evaluator, NestingIsBounded) {
    struct Case {
        std::string open, close;
    };
    const Case kinds[] = {{"(", ")"},    {"[", "]"},  {"|", "|"},
                          {"SIN(", ")"}, {"-(", ")"}, {"1+(", ")"}};
    for (const Case& kind : kinds) {
        SCOPED_TRACE(kind.open);
        resetInterpreterState();
        evaluate(nested(kind.open, MaxNestingDepth, "1", kind.close), 0);
        EXPECT_EQ(EvalStatus, 0);
        evaluate(nested(kind.open, MaxNestingDepth + 1, "1", kind.close), 0);
        EXPECT_EQ(EvalStatus, 1);
        evaluate(nested(kind.open, 100000, "1", kind.close), 0);
        EXPECT_EQ(EvalStatus, 1);
    }
}

TEST(Evaluator, SelfCallingFormulaSlotsStop) {
    struct Case {
        std::string slot1, slot2;
    };
    // The doubling one would take 2^200 calls under the bracket depth limit alone.
    const Case cases[] = {{"F2(X)+1", "F1(X)"},
                          {"F1(X)+F1(X)", ""},
                          {"F2(X)*F2(X)*F2(X)", "F1(X)+F1(X)"},
                          // 8^5 evaluations within the depth limit, cut short by the work bound
                          {"F1(X)+F1(X)+F1(X)+F1(X)+F1(X)+F1(X)+F1(X)+F1(X)", ""},
                          // the calls nested in each other's arguments: 3^5 evaluations
                          {"F1(F1(F1(X)))", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot1);
        resetInterpreterState();
        FormulaSlots[1] = c.slot1;
        FormulaSlots[2] = c.slot2;
        const std::uint64_t before = EvalWork;
        evaluate("F1(1)", 0);
        EXPECT_EQ(EvalStatus, 1);
        EXPECT_LT(EvalWork - before, 200000u);
    }
}

TEST(Evaluator, ChainThroughAllFiveSlots) {
    resetInterpreterState();
    FormulaSlots[1] = "F2(X+1)";
    FormulaSlots[2] = "F3(X+1)";
    FormulaSlots[3] = "F4(X+1)";
    FormulaSlots[4] = "F5(X+1)";
    FormulaSlots[5] = "X*10";
    EXPECT_EQ(evaluate("F1(1)", 0), 50);
    EXPECT_EQ(EvalStatus, 0);
}

TEST(Evaluator, UserFunctionEvaluatesItsSlot) {
    resetInterpreterState();
    FormulaSlots[3] = "X*X+1";
    EXPECT_EQ(evaluate("F3(2)+F3(3)", 0), 15);
    EXPECT_EQ(EvalStatus, 0);
}

TEST(Evaluator, LongFlatFormulaIsLinear) {
    std::string formula = "1";
    for (int i = 0; i < 200000; ++i) {
        formula += "+1";
    }
    resetInterpreterState();
    EXPECT_EQ(evaluate(formula, 0), 200001);
    EXPECT_EQ(EvalStatus, 0);
}

// EvalWork tells what an evaluation cost: its characters, and the passes of the loops whose
// length the arguments decide.
TEST(Evaluator, WorkCountsCharactersAndLoopPasses) {
    struct Case {
        const char* formula;
        std::uint64_t least, most;
    } const cases[] = {
        {"X", 1, 1},
        {"SIN(X+P)", 8, 8},
        {"SI(1)", 5 + 8, 5 + 8 * 10},
        {"SI(49)", 6 + 8 * 50, 6 + 8 * 100},
        {"EI(39)", 6 + 8 * 100, 6 + 8 * 300},
        {"0.5~2000.5", 10 + 3 * 2000, 10 + 3 * 2002},
        {"EULERPHI(1000)", 14 + 5 * 1000, 14 + 5 * 1000},
        {"GAMMA(40.5)", 11 + 39, 11 + 40},
        {"GAMMA(-1000.5)", 14 + 1000, 14 + 2000},
        {"SIN(10^10)", 10 + 50, 10 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        resetInterpreterState();
        const std::uint64_t before = EvalWork;
        evaluate(c.formula, 0.5);
        EXPECT_GE(EvalWork - before, c.least);
        EXPECT_LE(EvalWork - before, c.most);
    }
}

TEST(Evaluator, ZeroBytesAreUnknownCharacters) {
    resetInterpreterState();
    EXPECT_EQ(evaluate(std::string_view("2\0"
                                        "3",
                                        3),
                       0),
              2);
    EXPECT_EQ(EvalStatus, 1);
}

}  // namespace

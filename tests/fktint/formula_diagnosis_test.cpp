#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "fktint/evaluate.h"
#include "fktint/formula_diagnosis.h"
#include "fktint/normalisation_map.h"
#include "fktint/normalised_formula.h"

namespace {

using P = FormulaProblem;

struct DiagnosisCase {
    const char* text;
    FormulaProblem problem;
    std::size_t begin;  // span in the text as typed
    std::size_t end;
};

// Each formula with the problem it must report and where; value and status must be evaluate's.
const DiagnosisCase Cases[] = {
    {"SIN(X+P)", P::None, 0, 0},
    {"2*COS(X)", P::None, 0, 0},
    {"SQRT(COS(2*X)+SQRT(COS(2*X)^2+15))", P::None, 0, 0},
    {"(X)", P::None, 0, 0},
    {"[X+1)", P::None, 0, 0},
    {"|X|", P::None, 0, 0},
    {"||X|-5|", P::None, 0, 0},
    {"-X^2", P::None, 0, 0},
    {" 1 , 5 * 2 ", P::None, 0, 0},
    {"LN(0)", P::None, 0, 0},  // a domain error is a value, not a problem of the text
    {"", P::EmptyFormula, 0, 0},
    {"   ", P::EmptyFormula, 0, 3},
    {"FOO(X)", P::UnknownName, 0, 3},
    {"2*FOO(X)", P::UnknownName, 2, 5},
    {"T(1)", P::UnknownName, 0, 1},    // found only inside a word
    {"SIN X", P::UnknownName, 0, 5},   // the blank goes, the name is SINX
    {"1+ FOO", P::UnknownName, 3, 6},  // no "(": the name runs to the end
    {"2X+1", P::UnexpectedCharacter, 1, 2},
    {"(2Y+3)", P::UnexpectedCharacter, 2, 3},
    {"PHX", P::UnexpectedCharacter, 1, 2},
    {"SIN(X,2)", P::UnexpectedCharacter, 5, 6},
    {"x", P::MissingOperand, 0, 1},
    {"2+*3", P::MissingOperand, 2, 3},
    {"SIN()", P::MissingOperand, 4, 5},
    {"2*(", P::UnexpectedEnd, 3, 3},
    {"SIN(", P::UnexpectedEnd, 4, 4},
    {"SIN", P::UnexpectedEnd, 3, 3},
    {"F1(2)", P::UserFunctionFailed, 0, 2},
    {"X)+1", P::UnmatchedCloser, 1, 4},
    {"(X))+1", P::UnmatchedCloser, 3, 6},
    {"SIN(X)+", P::UnreadEnd, 6, 7},
    {"X+", P::UnreadEnd, 1, 2},
    {"2X", P::UnreadEnd, 1, 2},
    {"X)", P::UnreadEnd, 1, 2},
    {"(X))", P::UnreadEnd, 3, 4},
    {"SIN(X)+ ", P::UnreadEnd, 6, 7},
    {"(X+1", P::UnclosedBracket, 0, 1},
    {"((X)", P::UnclosedBracket, 0, 1},
    {"2*SIN(X", P::UnclosedBracket, 2, 6},
    {"TAN(X)/(1+2*COS(2*X)", P::UnclosedBracket, 7, 8},
    {"-(X+1", P::UnclosedBracket, 1, 2},  // the inserted "0" does not shift the place
};

bool sameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(FormulaDiagnosis, TableOfFormulas) {
    for (const DiagnosisCase& c : Cases) {
        SCOPED_TRACE(c.text);
        const double x = 0.75;
        const double value = evaluate(c.text, x);
        const unsigned char status = EvalStatus;
        EvalStatus = 99;
        const FormulaDiagnosis d = diagnoseFormula(c.text, x);
        EXPECT_TRUE(sameDouble(d.value, value)) << d.value << " vs " << value;
        EXPECT_EQ(d.status, status);
        EXPECT_EQ(EvalStatus, status);
        EXPECT_EQ(static_cast<int>(d.problem), static_cast<int>(c.problem));
        EXPECT_EQ(d.begin, c.begin);
        EXPECT_EQ(d.end, c.end);
    }
}

TEST(FormulaDiagnosis, RejectionsAreThoseThatChangeWhatIsRead) {
    EXPECT_FALSE(isRejection(P::None));
    EXPECT_FALSE(isRejection(P::UnclosedBracket));
    EXPECT_TRUE(isRejection(P::UnreadEnd));
    EXPECT_TRUE(isRejection(P::UnknownName));
}

TEST(FormulaDiagnosis, DeepNestingIsReportedWhereItStops) {
    const std::string deep = std::string(300, '(') + "X";
    const FormulaDiagnosis d = diagnoseFormula(deep, 1);
    EXPECT_EQ(d.problem, P::TooDeep);
    EXPECT_EQ(d.begin, 200u);
    EXPECT_EQ(d.status, 1);
}

TEST(FormulaDiagnosis, NormalisationMapGivesEvaluatesText) {
    for (const char* text : {"-X^2", "+5", "(-X^2)+(-X^3)", " 1 , 5 ", " ", "a b,c", "-(-X^2"}) {
        SCOPED_TRACE(text);
        const NormalisedFormula formula(text);
        const NormalisationMap map = normalisationMap(text);
        EXPECT_EQ(map.text, std::string(formula.data(), formula.size()));
        ASSERT_EQ(map.origin.size(), map.text.size());
        for (std::size_t i = 0; i < map.text.size(); ++i) {
            const char original = text[map.origin[i]];
            if (map.text[i] != '0' || original == '0') {
                EXPECT_EQ(map.text[i], original == ',' ? '.' : original);
            }
        }
    }
}

}  // namespace

/*
 * Checks how a sampling step is chosen for a pair of curve formulas. sampleWork probes the
 * formulas over the range to estimate the work of a pass, and samplingStep turns that estimate and
 * the range into a step. Cheap cases keep StandardStep, while wide ranges, very long formulas and
 * series functions get a coarser step; a reversed or non-finite range falls back to StandardStep.
 * A pass at the chosen step must cost between half and one and a half times SampleWorkBudget, and
 * the probes must not move the MCARLO random sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fktint/evaluate.h"
#include "app/sampling_budget.h"

namespace {

constexpr double Pi = 3.141592653589793;

class SamplingBudget : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the same interpreter state; the MCARLO test relies on a reset
        // giving the same first random value again.
        resetInterpreterState();
        FormulaVars.P = 1;
    }
    void TearDown() override { resetInterpreterState(); }

    static double stepFor(const std::vector<std::string>& formulas, double start, double end) {
        return samplingStep(start, end, sampleWork(formulas, start, end));
    }
};

TEST_F(SamplingBudget, ProbedStep) {
    // 9999 ones with the first turned into a plus, behind X: X+ followed by 9998 ones, exactly
    // 10,000 characters.
    const std::string longFormula = "X" + std::string(9999, '1').replace(0, 1, "+");
    struct Case {
        const char* what;
        std::vector<std::string> formulas;
        double start, end;
        double step;  // 0: coarser than the standard step
    };
    const Case cases[] = {
        {"default picture", {"SIN(X+P)", "2*COS(X)"}, -Pi, Pi, StandardStep},
        {"widest range a library curve suggests",
         {"4.5*X/(1+X^3)", "4.5*X^2/(1+X^3)"},
         -8 * Pi,
         8 * Pi,
         StandardStep},
        {"huge range", {"SIN(X+P)", "2*COS(X)"}, -1e10, 1e10, 0},
        {"formula of 10,000 characters", {longFormula, "X"}, -Pi, Pi, 0},
        {"series at every sample", {"SI(X)", "CI(X)"}, 0.1, 49.9, 0},
        {"the same range without series", {"SIN(X)", "COS(X)"}, 0.1, 49.9, StandardStep},
        {"reversed range", {"SI(X)", "CI(X)"}, 5, 1, StandardStep},
        {"non-finite range", {"X", "X"}, -INFINITY, 1, StandardStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double step = stepFor(c.formulas, c.start, c.end);
        if (c.step > 0) {
            EXPECT_EQ(step, c.step);
        } else {
            EXPECT_GT(step, StandardStep);
        }
    }
}

// The probes estimate the work of the whole pass: sampling the series formulas at the step
// chosen costs about the budget, not many times it.
TEST_F(SamplingBudget, SeriesPassStaysNearTheBudget) {
    const std::vector<std::string> formulas{"SI(X)", "CI(X)+EI(X/2)"};
    const double start = 0.05;
    const double end = 49.95;
    const double step = stepFor(formulas, start, end);
    const std::uint64_t before = EvalWork;
    int samples = 0;
    for (double t = start; t <= end; t += step, ++samples) {
        for (const std::string& formula : formulas) evaluate(formula, t);
    }
    // Work is what the evaluate calls added to EvalWork, plus a fixed SampleOverheadCharacters for
    // each sample taken.
    const double work = static_cast<double>(EvalWork - before) + samples * SampleOverheadCharacters;
    EXPECT_LT(work, 1.5 * SampleWorkBudget);
    EXPECT_GT(work, 0.5 * SampleWorkBudget);
}

TEST_F(SamplingBudget, ProbesLeaveTheRandomSequenceAlone) {
    const double first = evaluate("MCARLO(1000000)", 0);
    resetInterpreterState();
    sampleWork(std::vector<std::string>{"MCARLO(1000000)+MCARLO(X)"}, 0, 100);
    // This equals the value drawn right after a reset, so probing left the random sequence where
    // it was.
    EXPECT_EQ(evaluate("MCARLO(1000000)", 0), first);
}

}  // namespace

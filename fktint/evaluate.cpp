/*
 * Evaluates one formula text at a given X: records the work baseline, normalises the text, resets
 * EvalStatus, parses one expression and caps values above ValueLimit with StatusLimited.
 */
#include "fktint/evaluate.h"

#include "fktint/evaluate_in.h"
#include "fktint/normalised_formula.h"
#include "fktint/parser.h"

template <ParseMode Mode>
double evaluateIn(std::string_view text, double x, std::size_t* stop) {
    if (text.empty()) {
        EvalStatus = StatusSyntaxError;
        return 0;
    }
    // Only an outermost call sets the baseline, so nested user functions share one work budget.
    if (NestedUserFunctions == 0) {
        OutermostEvaluationWork = EvalWork;
    }
    EvalWork += text.size();
    const NormalisedFormula formula(text);
    // Each evaluation, nested ones included, starts with its own fresh status.
    EvalStatus = StatusFine;
    ParserState state;
    state.text = formula.data();
    state.length = formula.size();
    state.x = x;
    // The text behind the point where the expression stops is not examined.
    const double v = parseExpressionIn<Mode>(state);
    if constexpr (Mode == ParseMode::Report) *stop = state.position;
    // Only the upper side is capped.
    if (v > ValueLimit) {
        EvalStatus = StatusLimited;
        return ValueLimit;
    }
    return v;
}

template double evaluateIn<ParseMode::Report>(std::string_view, double, std::size_t*);

double evaluate(std::string_view text, double x) {
    return evaluateIn<ParseMode::Evaluate>(text, x, nullptr);
}

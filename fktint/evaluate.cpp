#include "fktint/evaluate.h"

#include "fktint/normalised_formula.h"
#include "fktint/parser.h"

double evaluate(std::string_view text, double x) {
    if (text.empty()) {
        EvalStatus = StatusSyntaxError;
        return 0;
    }
    if (NestedUserFunctions == 0) {
        OutermostEvaluationWork = EvalWork;
    }
    EvalWork += text.size();
    const NormalisedFormula formula(text);
    EvalStatus = StatusFine;
    ParserState state;
    state.text = formula.data();
    state.length = formula.size();
    state.x = x;
    // The text behind the point where the expression stops is not examined.
    const double v = parseExpression(state);
    // Only the upper side is capped.
    if (v > ValueLimit) {
        EvalStatus = StatusLimited;
        return ValueLimit;
    }
    return v;
}

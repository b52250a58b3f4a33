#include "fktint/call_function.h"

#include <algorithm>
#include <cmath>

#include "fktint/elementary_functions.h"
#include "fktint/evaluate.h"
#include "fktint/function_names.h"
#include "fktint/interpreter_state.h"
#include "fktint/parse_report.h"
#include "fktint/parser.h"
#include "fktint/special_functions.h"

namespace {

// A chain through all five slots nests five evaluations; anything deeper is a slot
// that calls itself, which would recurse without end.
constexpr int MostNestedUserFunctions = 5;

// Within that depth, slots that call each other several times multiply: a body with k
// calls costs k^5 evaluations (eight calls in a body of 47 characters cost 1.5 million
// characters read, seconds for one value). An outermost evaluation lets its user
// functions read this much (about a tenth of a millisecond), then refuses them like a
// chain too deep; real chains stay far below (five levels of bodies of 20 characters,
// each calling the next three times, read about 5000).
constexpr std::uint64_t MostUserFunctionWork = 20000;

// F1 to F5: the slot's formula with X = t, in a nested evaluation with its own status.
double userFunction(int slot, double t) {
    if (NestedUserFunctions >= MostNestedUserFunctions ||
        EvalWork - OutermostEvaluationWork > MostUserFunctionWork) {
        EvalStatus = StatusSyntaxError;
        return 0;
    }
    ++NestedUserFunctions;
    const double value = evaluate(FormulaSlots[static_cast<std::size_t>(slot)], t);
    --NestedUserFunctions;
    return value;
}

bool isUserFunction(int number) {
    namespace f = function_number;
    return number == f::F1 || number == f::F2 || number == f::F3 || number == f::F4 ||
           number == f::F5;
}

double functionValue(int number, double t) {
    namespace f = function_number;
    namespace s = special_function_number;
    switch (number) {
        case f::SQR: return squareRow(t);
        case f::SQRT:
        case f::WURZEL: return squareRootRow(t);
        case f::WURZEL3:
        case f::W3: return cubeRootRow(t);
        case f::WURZEL4:
        case f::W4: return fourthRootRow(t);
        case f::WP: return rootOfOrderPRow(t);
        case f::EXP:
        case f::EHOCH: return exponentialRow(t);
        case f::EXPP: return powerOfPRow(t);
        case f::LN: return naturalLogarithmRow(t);
        case f::LG: return decimalLogarithmRow(t);
        case f::LD: return binaryLogarithmRow(t);
        case f::LOG: return logarithmToBasePRow(t);
        case f::SIN: return sineRow(t);
        case f::COS: return cosineRow(t);
        case f::TAN: return tangentRow(t);
        case f::COT: return cotangentRow(t);
        case f::SEC: return secantRow(t);
        case f::CSC: return cosecantRow(t);
        case f::SINW: return sineDegreesRow(t);
        case f::COSW: return cosineDegreesRow(t);
        case f::TANW: return tangentDegreesRow(t);
        case f::COTW: return cotangentDegreesRow(t);
        case f::ARCSIN: return arcsineRow(t);
        case f::ARCCOS: return arccosineRow(t);
        case f::ARCTAN: return arctangentRow(t);
        case f::ARCCOT: return arccotangentRow(t);
        case f::ARCSEC: return arcsecantRow(t);
        case f::ARCTANW: return angleOfTangentRow(t);
        case f::ARCSINW: return angleOfSineRow(t);
        case f::SINH: return hyperbolicSineRow(t);
        case f::COSH: return hyperbolicCosineRow(t);
        case f::TANH: return hyperbolicTangentRow(t);
        case f::ARSINH: return areaSineRow(t);
        case f::ARCOSH: return areaCosineRow(t);
        case f::ARTANH: return areaTangentRow(t);
        case f::ABS: return std::fabs(t);
        case f::INT: return integerPartRow(t);
        case f::FRAC: return fractionalPartRow(t);
        case f::SGN:
        case f::VORZEICHEN: return signRow(t);
        case f::HEAVISIDE: return heavisideRow(t);
        case f::GAUSS: return gaussDensityRow(t);
        case f::GSUMME: return gaussDistributionRow(t);
        case f::MCARLO: return monteCarloRow(t);
        case f::F1: return userFunction(1, t);
        case f::F2: return userFunction(2, t);
        case f::F3: return userFunction(3, t);
        case f::F4: return userFunction(4, t);
        case f::F5: return userFunction(5, t);
        case s::SI:
        case s::GAMMA:
        case s::CI:
        case s::EI:
        case s::BETA:
        case s::BESSJ0:
        case s::BESSJ1:
        case s::GAMMALN:
        case s::SN:
        case s::CN:
        case s::DN:
        case s::EULERPHI:
        case s::AI:
        case s::BI: return callSpecialFunction(number, t);
        default: return 0;  // unreachable: only word starts get here
    }
}

}  // namespace

template <ParseMode Mode>
double callFunctionIn(ParserState& state) {
    [[maybe_unused]] const std::size_t start = state.position;
    const int number = findFunction(state);
    if (!selectsFunction(number)) {
        // The argument stays unparsed; the caller reads what follows the "(" as an operator.
        EvalStatus = StatusSyntaxError;
        if constexpr (Mode == ParseMode::Report)
            CurrentParseReport.note(FormulaProblem::UnknownName, start,
                                    std::min(state.position - 1, state.length));
        return 0;
    }
    if constexpr (Mode == ParseMode::Evaluate) {
        const double t = parseExpression(state);
        return functionValue(number, t);
    } else {
        // A name without "(" swallows the rest of the text: then there is no bracket to close.
        const std::size_t argument = state.position;
        const double t = parseExpressionIn<Mode>(state);
        if (argument <= state.length) CurrentParseReport.bracketEnded(start, argument);
        const double value = functionValue(number, t);
        if (isUserFunction(number) && EvalStatus == StatusSyntaxError)
            CurrentParseReport.note(FormulaProblem::UserFunctionFailed, start, argument - 1);
        return value;
    }
}

template double callFunctionIn<ParseMode::Evaluate>(ParserState&);
template double callFunctionIn<ParseMode::Report>(ParserState&);

double callFunction(ParserState& state) { return callFunctionIn<ParseMode::Evaluate>(state); }

#include "fktint/parser.h"

#include <cmath>

#include "fktint/call_function.h"
#include "fktint/interpreter_state.h"
#include "fktint/operator_priority.h"
#include "fktint/operators.h"

namespace {

// Depth of brackets and function calls open right now, across nested evaluate
// calls of F1 to F5 as well (the interpreter is single-threaded).
int NestingDepth = 0;

struct NestingLevel {
    NestingLevel() { ++NestingDepth; }
    ~NestingLevel() { --NestingDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

constexpr double Pi = 3.141592653589793;
constexpr double GoldenRatio = 1.618033988749895;
constexpr double Euler = 2.718281828459045;

// A character that belongs to a number run.
bool continuesNumber(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '\xE9';
}

bool isFunctionLetter(char c) {
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' ||
           c == 'V' || c == 'W';
}

double formulaVariableK(char digit) {
    switch (digit) {
        case '1': return FormulaVars.K1;
        case '2': return FormulaVars.K2;
        case '3': return FormulaVars.K3;
        case '4': return FormulaVars.K4;
        case '5': return FormulaVars.K5;
        default: return 0;
    }
}

// Operands that open a nesting level: brackets and function calls.
double parseNestedOperand(ParserState& state, char first) {
    const NestingLevel level;
    if (first == '(') {
        ++state.position;
        return parseExpression(state);
    }
    if (first == '[') {
        ++state.position;
        return std::floor(parseExpression(state));
    }
    if (first == '|') {
        ++state.position;
        return std::fabs(parseExpression(state));
    }
    return callFunction(state);
}

// The operator behind an operand: its character and priority go to lastOperator and
// lastPriority.
[[gnu::always_inline]] inline void readOperator(ParserState& state) {
    // The last character of a text is never read as an operator (X+ is X, 2X is 2).
    if (state.position + 1 >= state.length) {
        state.lastPriority = 0;
        return;
    }
    const char c = state.text[state.position++];
    state.lastOperator = c;
    const int priority = OperatorPriority[static_cast<unsigned char>(c)];
    if (priority < 0) {
        EvalStatus = 1;
        state.lastPriority = 0;
    } else {
        state.lastPriority = priority;
    }
}

// An operand with an optional unary minus, and the operator behind it.
[[gnu::always_inline]] inline double parseSignedOperand(ParserState& state) {
    const bool negative = state.at(state.position) == '-';
    state.position += negative ? 1 : 0;
    // The commonest operands, X and a lone digit ("2*X", "X^3"), are read on the spot.
    const char c = state.at(state.position);
    double v;
    if (c == 'X') {
        ++state.position;
        v = state.x;
    } else if (c >= '0' && c <= '9' && !continuesNumber(state.at(state.position + 1))) {
        ++state.position;
        v = c - '0';
    } else {
        v = parseOperand(state);
    }
    readOperator(state);
    return negative ? -v : v;
}

// Applies the pending operators that bind at least as strongly as the one just read,
// v being the right operand of the last of them; returns the value that becomes the new
// operator's left operand (or the expression's value).
[[gnu::always_inline]] inline double continueLevel(const ParserState& state, PendingLevel* pending,
                                                   int& count, double v) {
    while (count > 0 && pending[count - 1].levelPriority >= state.lastPriority) {
        --count;
        v = applyOperator(pending[count].levelOperator, pending[count].left, v);
    }
    return v;
}

}  // namespace

double parseExpression(ParserState& state) {
    PendingLevel pending[MostPendingLevels];
    int count = 0;
    for (;;) {
        const double v = continueLevel(state, pending, count, parseSignedOperand(state));
        if (state.lastPriority == 0) {
            return v;
        }
        pending[count++] = PendingLevel{v, state.lastOperator, state.lastPriority};
    }
}

double parseOperand(ParserState& state) {
    const char c = state.at(state.position);
    if ((c >= '0' && c <= '9') || c == '.') {
        return scanNumber(state);
    }
    if (c == 'X') {
        ++state.position;
        return state.x;
    }
    const bool opensLevel = c == '(' || c == '[' || c == '|' || isFunctionLetter(c);
    if (opensLevel) {
        if (NestingDepth >= MaxNestingDepth) {
            // Left unconsumed: readOperator takes it as an unknown character and every
            // open level ends there.
            EvalStatus = 1;
            return 0;
        }
        return parseNestedOperand(state, c);
    }
    switch (c) {
        case 'P':
            if (state.at(state.position + 1) == 'I') {
                state.position += 2;
                return Pi;
            }
            if (state.at(state.position + 1) == 'H' && state.at(state.position + 2) == 'I') {
                state.position += 3;
                return GoldenRatio;
            }
            ++state.position;
            return FormulaVars.P;
        case 'Q':
            ++state.position;
            return FormulaVars.Q;
        case 'R':
            ++state.position;
            return FormulaVars.R;
        case 'K': {
            const double value = formulaVariableK(state.at(state.position + 1));
            state.position += 2;
            return value;
        }
        case '\xC9':
            ++state.position;
            return Euler;
        default:
            EvalStatus = 1;
            return 0;
    }
}

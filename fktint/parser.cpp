#include "fktint/parser.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "fktint/call_function.h"
#include "fktint/interpreter_state.h"
#include "fktint/operator_priority.h"
#include "fktint/operators.h"
#include "fktint/parse_report.h"

namespace {

// One bracket or function call open in NestingDepth while it lives.
struct NestingLevel {
    NestingLevel() { ++NestingDepth; }
    ~NestingLevel() { --NestingDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

constexpr double Pi = 3.141592653589793;
constexpr double GoldenRatio = 1.618033988749895;
constexpr double Euler = 2.718281828459045;

// The characters that belong to a number run.
constexpr std::array<bool, 256> NumberCharacters = [] {
    std::array<bool, 256> table{};
    for (char c = '0'; c <= '9'; ++c) {
        table[static_cast<unsigned char>(c)] = true;
    }
    table['.'] = true;
    table[0xE9] = true;
    return table;
}();

bool continuesNumber(char c) { return NumberCharacters[static_cast<unsigned char>(c)]; }

bool isFunctionLetter(char c) {
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' || c == 'V' ||
           c == 'W';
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

// A bracket's expression; the reporting parse counts a bracket that the end of the text closed.
template <ParseMode Mode>
double parseBracketed(ParserState& state) {
    [[maybe_unused]] const std::size_t opener = state.position++;
    const double v = parseExpressionIn<Mode>(state);
    if constexpr (Mode == ParseMode::Report) CurrentParseReport.bracketEnded(opener, opener + 1);
    return v;
}

// Operands that open a nesting level: brackets and function calls.
template <ParseMode Mode>
double parseNestedOperand(ParserState& state, char first) {
    const NestingLevel level;
    if (first == '(') {
        return parseBracketed<Mode>(state);
    }
    if (first == '[') {
        return std::floor(parseBracketed<Mode>(state));
    }
    if (first == '|') {
        return std::fabs(parseBracketed<Mode>(state));
    }
    return callFunctionIn<Mode>(state);
}

// Where one expression reads, and the operator it read last. Held apart from the state
// while the expression reads operators and simple operands, so that it can stay in
// registers; the state takes the position back around every call that reads on.
struct Cursor {
    const char* text;
    std::size_t length;
    std::size_t position;
    char lastOperator = 0;
    int lastPriority = 0;

    char at(std::size_t i) const { return i < length ? text[i] : '\0'; }
};

// The operator behind an operand: its character and priority go to lastOperator and
// lastPriority.
template <ParseMode Mode>
[[gnu::always_inline]] inline void readOperator(Cursor& cursor) {
    // The last character of a text is never read as an operator (X+ is X, 2X is 2).
    if (cursor.position + 1 >= cursor.length) {
        cursor.lastPriority = 0;
        if constexpr (Mode == ParseMode::Report) CurrentParseReport.stoppedAtEnd = true;
        return;
    }
    if constexpr (Mode == ParseMode::Report) CurrentParseReport.stoppedAtEnd = false;
    const char c = cursor.text[cursor.position++];
    cursor.lastOperator = c;
    const int priority = OperatorPriority[static_cast<unsigned char>(c)];
    if (priority < 0) {
        EvalStatus = StatusSyntaxError;
        cursor.lastPriority = 0;
        if constexpr (Mode == ParseMode::Report)
            CurrentParseReport.note(FormulaProblem::UnexpectedCharacter, cursor.position - 1,
                                    cursor.position);
    } else {
        cursor.lastPriority = priority;
    }
}

// An operand with an optional unary minus, and the operator behind it.
template <ParseMode Mode>
[[gnu::always_inline]] inline double parseSignedOperand(ParserState& state, Cursor& cursor) {
    const bool negative = cursor.at(cursor.position) == '-';
    cursor.position += negative ? 1 : 0;
    // The commonest operands, X and a lone digit ("2*X", "X^3"), are read on the spot.
    const char c = cursor.at(cursor.position);
    double v;
    if (c == 'X') {
        ++cursor.position;
        v = state.x;
    } else if (c >= '0' && c <= '9' && !continuesNumber(cursor.at(cursor.position + 1))) {
        ++cursor.position;
        v = c - '0';
    } else {
        state.position = cursor.position;
        v = parseOperandIn<Mode>(state);
        cursor.position = state.position;
    }
    readOperator<Mode>(cursor);
    return negative ? -v : v;
}

// Applies the pending operators that bind at least as strongly as the one just read,
// v being the right operand of the last of them; returns the value that becomes the new
// operator's left operand (or the expression's value).
[[gnu::always_inline]] inline double continueLevel(const Cursor& cursor, PendingLevel* pending,
                                                   int& count, double v) {
    while (count > 0 && pending[count - 1].levelPriority >= cursor.lastPriority) {
        --count;
        v = applyOperator(pending[count].levelOperator, pending[count].left, v);
    }
    return v;
}

}  // namespace

template <ParseMode Mode>
double parseExpressionIn(ParserState& state) {
    Cursor cursor{state.text, state.length, state.position};
    PendingLevel pending[MostPendingLevels];
    int count = 0;
    for (;;) {
        const double v =
            continueLevel(cursor, pending, count, parseSignedOperand<Mode>(state, cursor));
        if (cursor.lastPriority == 0) {
            state.position = cursor.position;
            return v;
        }
        pending[count++] = PendingLevel{v, cursor.lastOperator, cursor.lastPriority};
    }
}

template <ParseMode Mode>
double parseOperandIn(ParserState& state) {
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
            EvalStatus = StatusSyntaxError;
            if constexpr (Mode == ParseMode::Report)
                CurrentParseReport.note(FormulaProblem::TooDeep, state.position,
                                        state.position + 1);
            return 0;
        }
        return parseNestedOperand<Mode>(state, c);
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
        case 'Q': ++state.position; return FormulaVars.Q;
        case 'R': ++state.position; return FormulaVars.R;
        case 'K': {
            const double value = formulaVariableK(state.at(state.position + 1));
            state.position += 2;
            return value;
        }
        case '\xC9': ++state.position; return Euler;
        default:
            EvalStatus = StatusSyntaxError;
            if constexpr (Mode == ParseMode::Report) {
                const bool atEnd = state.position >= state.length;
                CurrentParseReport.note(
                    atEnd ? FormulaProblem::UnexpectedEnd : FormulaProblem::MissingOperand,
                    atEnd ? state.length : state.position,
                    atEnd ? state.length : state.position + 1);
            }
            return 0;
    }
}

template double parseExpressionIn<ParseMode::Evaluate>(ParserState&);
template double parseExpressionIn<ParseMode::Report>(ParserState&);

double parseExpression(ParserState& state) { return parseExpressionIn<ParseMode::Evaluate>(state); }

double parseOperand(ParserState& state) { return parseOperandIn<ParseMode::Evaluate>(state); }

#pragma once
// Working state of one evaluate call. Every call has its own, so a nested call
// (F1 to F5) leaves the outer call's state untouched.

#include <cstddef>

// The parser comes in two instantiations of the same code: the one evaluate runs, and one
// that also notes in CurrentParseReport (parse_report.h) where and why the text is not read as
// written, for diagnoseFormula. The evaluating one has no trace of the notes.
enum class ParseMode { Evaluate, Report };

// An operator read but not yet applied, with its left operand. An expression keeps
// these on a stack whose priorities rise from the bottom; an operator is applied as
// soon as one of the same or a lower priority follows it, so all are left-associative.
struct PendingLevel {
    double left;
    char levelOperator;
    int levelPriority;
};

// At most one pending operator per priority (1 to 3).
inline constexpr int MostPendingLevels = 3;

struct ParserState {
    const char* text = nullptr;  // the call's normalised copy of the formula
    std::size_t position = 0;    // index of the next character to read
    std::size_t length = 0;
    double x = 0;
    // Each expression keeps the operator it read last, and its PendingLevel stack, in its
    // own frame of parseExpression (one per bracket level), so a call of evaluate never
    // allocates for them.

    // The character at index i, or 0 behind the end (0 starts no operand).
    char at(std::size_t i) const { return i < length ? text[i] : '\0'; }
};

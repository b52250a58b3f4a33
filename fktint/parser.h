#pragma once
// The one-pass grammar: each routine reads from the state's position and
// returns the value of what it read.

#include "fktint/parser_state.h"

// An expression up to a priority-0 event (closer, unknown character, end);
// the closer is consumed.
double parseExpression(ParserState& state);
// A bracket, number, variable, constant or function call.
double parseOperand(ParserState& state);

// The same in either mode (parseExpression is the Evaluate one).
template <ParseMode Mode>
double parseExpressionIn(ParserState& state);
template <ParseMode Mode>
double parseOperandIn(ParserState& state);
// The number literal at the position.
double scanNumber(ParserState& state);

// Brackets and function calls nested deeper than this end the formula with StatusSyntaxError,
// so that no text can exhaust the stack.
inline constexpr int MaxNestingDepth = 200;

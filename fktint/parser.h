#pragma once
// The one-pass grammar: each routine reads from the state's position and
// returns the value of what it read.

#include "fktint/parser_state.h"

// An expression up to a priority-0 event (closer, unknown character, end);
// the closer is consumed.
double parseExpression(ParserState& state);
// An operand with an optional unary minus, and the operator behind it.
double parseSignedOperand(ParserState& state);
// Applies the pending operators that bind at least as strongly as the one just read,
// v being their last right operand; returns the value that becomes the new operator's
// left operand (or the expression's value).
double continueLevel(const ParserState& state, PendingLevel* pending, int& count, double v);
// Reads one operator character and sets lastOperator and lastPriority.
void readOperator(ParserState& state);
// A bracket, number, variable, constant or function call.
double parseOperand(ParserState& state);
// The number literal at the position.
double scanNumber(ParserState& state);

// Brackets and function calls nested deeper than this end the formula with status 1,
// so that no text can exhaust the stack.
inline constexpr int MaxNestingDepth = 200;

#pragma once
// Evaluation of a named function call in a formula.

#include "fktint/parser_state.h"

// Called with the position on the function's first letter; finds the name, parses the
// argument and returns the function's value with the position behind the argument.
// An unknown name gives 0 with StatusSyntaxError and leaves its argument unparsed.
double callFunction(ParserState& state);
// The same in either mode (callFunction is the Evaluate one).
template <ParseMode Mode>
double callFunctionIn(ParserState& state);

#pragma once
// Evaluation of a named function call in a formula.

#include <cstdint>

#include "fktint/parser_state.h"

// F1 to F5 open right now, across nested evaluations (the interpreter is single-threaded).
inline int NestedUserFunctions = 0;
// EvalWork when the outermost evaluation running now began: evaluate sets it whenever no
// user function is open.
inline std::uint64_t OutermostEvaluationWork = 0;

// Called with the position on the function's first letter; finds the name, parses the
// argument and returns the function's value with the position behind the argument.
// An unknown name gives 0 with status 1 and leaves its argument unparsed.
double callFunction(ParserState& state);

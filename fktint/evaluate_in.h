#pragma once
// evaluate in either parse mode; the reporting one also tells where in the normalised text
// the outermost expression stopped.

#include <cstddef>
#include <string_view>

#include "fktint/parser_state.h"

template <ParseMode Mode>
double evaluateIn(std::string_view text, double x, std::size_t* stop);

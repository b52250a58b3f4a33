#pragma once
// The two number routines of the fields: a field's text read as a formula, and a number
// written for a field (fixed decimals, trailing zeros removed, decimal comma).

#include <optional>
#include <string>
#include <string_view>

// The text (UTF-8) as a number field reads it: a to z upper-cased, "," read as ".", evaluated
// at X = 1; 0 when the evaluation leaves any status other than 0.
double readNumberText(std::string_view text);

// The text's value as readNumberText reads it, or nothing when it is no valid formula (where
// the field would count 0).
std::optional<double> validNumberText(std::string_view text);

// value in fixed notation with `decimals` decimals, padded to `width`; trailing zeros and a
// bare point removed, never "-0", decimal comma.
std::string formatNumber(double value, int width, int decimals);

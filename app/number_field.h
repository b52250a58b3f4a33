#pragma once
// The two number routines of the fields: a field's text read as a formula, and a number
// written for a field (fixed decimals, trailing zeros removed, the run's decimal separator:
// a comma in German, a point in English; the fields read either).

#include <optional>
#include <string>
#include <string_view>

// The text (UTF-8) as a number field reads it: a to z upper-cased, "," read as ".", evaluated
// at X = 1; 0 when the evaluation leaves any status other than 0.
double readNumberText(std::string_view text);

// The text's value as readNumberText reads it, or nothing when it is no valid formula (where
// the field would count 0).
std::optional<double> validNumberText(std::string_view text);

// A whole number written in digits, with an optional sign, from lowest to highest; nothing for
// any other text ("2,5", "1e3", blanks).
std::optional<int> wholeNumberIn(std::string_view digits, int lowest, int highest);

// value in fixed notation with `decimals` decimals, padded to `width`; trailing zeros and a
// bare point removed, never "-0", the run's decimal separator (decimalSeparator).
std::string formatNumber(double value, int width, int decimals);

/*
 * Turns field texts into numbers by evaluating them as formulas, and numbers back into field
 * texts. validNumberText relies on readNumberText leaving EvalStatus set. formatNumber trims on a
 * point and applies the run's separator last.
 */
#include "app/number_field.h"

#include <array>
#include <charconv>
#include <utility>

#include "fktint/cp1252.h"
#include "fktint/decimal_text.h"
#include "fktint/evaluate.h"
#include "ugraph/decimal_comma.h"

double readNumberText(std::string_view text) {
    // The evaluator works on code-page bytes, so the UTF-8 text is converted first; only ASCII a
    // to z is upper-cased after that.
    std::string formula = cp1252FromUtf8(text, UndefinedCp1252::RoundTrip);
    for (char& c : formula) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    // Reset before evaluating, so that a status left by an earlier evaluation cannot turn this
    // value into 0.
    EvalStatus = StatusFine;
    const double value = evaluate(formula, 1.0);
    return EvalStatus == StatusFine ? value : 0.0;
}

std::optional<double> validNumberText(std::string_view text) {
    const double value = readNumberText(text);
    if (EvalStatus != StatusFine) return std::nullopt;
    return value;
}

std::optional<int> wholeNumberIn(std::string_view digits, int lowest, int highest) {
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int number = 0;
    // from_chars takes a minus but not a plus, hence the plus stripped above. Text left over, as
    // in "5 ", stops end short and is refused, and so is a value beyond int.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (number < lowest || number > highest) return std::nullopt;
    return number;
}

std::string formatNumber(double value, int width, int decimals) {
    // Room for the 309 integer digits of the largest double, sign, point and the decimals.
    std::array<char, 400> buffer{};
    const auto [end, error] = decimal_text::writeFixed(buffer.data(), buffer.data() + buffer.size(),
                                                     value, decimals);
    std::string text = error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    if (decimals != 0) {
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    // For example -0.001 with 2 decimals is written "-0.00", trimmed to "-0" and then shown as
    // "0".
    if (text == "-0") text = "0";
    return withDecimalSeparator(std::move(text));
}

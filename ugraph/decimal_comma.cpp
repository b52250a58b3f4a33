#include "ugraph/decimal_comma.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ugraph/engine_texts.h"

namespace {

char DecimalSeparator = ',';

}  // namespace

void useDecimalSeparator(char separator) { DecimalSeparator = separator; }

char decimalSeparator() { return DecimalSeparator; }

std::string withDecimalSeparator(std::string text) {
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = DecimalSeparator;
    return text;
}

std::string formatDecimalComma(long double value, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    if (std::isnan(value)) return "?";
    if (std::isinf(value))
        return (value > 0 ? "" : "-") + engineText("Orbilux", "unendlich");
    char buffer[64];
    const bool huge = std::fabs(value) >= 1e9L;
    std::snprintf(buffer, sizeof buffer, huge ? "%.*LE" : "%.*Lf", decimals, value);
    std::string text = buffer;
    // A negative value that rounds to zero is written without its sign.
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return withDecimalSeparator(std::move(text));
}

#include <charconv>
#include <cstdint>
#include <limits>

#include "fktint/decimal_text.h"
#include "fktint/parser.h"

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Correctly rounded value of a well-formed run too long for the fast path.
double convertLongDecimal(const char* first, const char* last) {
    double value = 0;
    const auto [end, error] = decimal_text::readDouble(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Only a run with a non-zero digit before the point can be too large.
        for (const char* p = first; p != last && *p != '.'; ++p) {
            if (*p != '0') {
                return std::numeric_limits<double>::infinity();
            }
        }
        return 0;
    }
    return value;
}

}  // namespace

double scanNumber(ParserState& state) {
    // Digits, an optional point and digits, gathered on the way. A mantissa of at most
    // 15 digits is below 2^53 and 10^15 is exact too, so one division of the two
    // rounds correctly.
    const char* const text = state.text;
    const std::size_t length = state.length;
    const std::size_t start = state.position;
    std::size_t end = start;
    std::uint64_t mantissa = 0;
    while (end < length && static_cast<unsigned>(text[end] - '0') < 10) {
        mantissa = mantissa * 10 + static_cast<unsigned>(text[end] - '0');
        ++end;
    }
    std::size_t fractionStart = end;
    const bool point = end < length && text[end] == '.';
    if (point) {
        fractionStart = ++end;
        while (end < length && static_cast<unsigned>(text[end] - '0') < 10) {
            mantissa = mantissa * 10 + static_cast<unsigned>(text[end] - '0');
            ++end;
        }
    }
    const std::size_t wellFormedEnd = end;
    // The run goes on over any further points, digits and accents.
    while (end < length && (static_cast<unsigned>(text[end] - '0') < 10 || text[end] == '.' ||
                            text[end] == '\xE9')) {
        ++end;
    }
    state.position = end;
    const std::size_t digits = wellFormedEnd - start - (point ? 1 : 0);
    // A malformed run ("." alone, two points, any accent) is not reported; it reads as 0.
    if (end != wellFormedEnd || digits == 0) {
        return 0;
    }
    const std::size_t fractionDigits = wellFormedEnd - fractionStart;
    if (digits <= 15) {
        const auto value = static_cast<double>(mantissa);
        return fractionDigits == 0 ? value : value / PowersOfTen[fractionDigits];
    }
    return convertLongDecimal(text + start, text + end);
}

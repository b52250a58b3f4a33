// The portable number text: std::from_chars and std::to_chars for double rebuilt on
// strtod and snprintf, which are correctly rounded in glibc and musl alike. Both read
// and write in the "C" locale whatever the program's locale, as <charconv> does.

#include "fktint/decimal_text.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// snprintf in the "C" locale into [first, last), as to_chars reports it.
template <typename... Args>
std::to_chars_result printed(char* first, char* last, const char* format, Args... args) {
    const locale_t previous = uselocale(cLocale());
    const std::size_t room = static_cast<std::size_t>(last - first);
    // snprintf needs one more byte for its terminating zero than to_chars does.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, args...)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    uselocale(previous);
    if (text.size() > room) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

std::to_chars_result notFinite(char* first, char* last, double value) {
    const char* text =
        std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (value < 0 ? "-inf" : "inf");
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text, length);
    return {first + length, std::errc{}};
}

double readBack(const std::string& text) { return strtod_l(text.c_str(), nullptr, cLocale()); }

// "d.ddd" digits and a decimal exponent moved one unit in their last digit.
std::string neighbour(std::string digits, int& exponent, bool up) {
    int i = static_cast<int>(digits.size()) - 1;
    if (up) {
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            digits.insert(0, "1");
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    } else {
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '0') {
            digits[static_cast<std::size_t>(i--)] = '9';
        }
        if (i < 0) {
            return "";
        }
        --digits[static_cast<std::size_t>(i)];
        if (digits[0] == '0') {
            if (digits.size() == 1) {
                return "";
            }
            digits.erase(0, 1);
            digits.push_back('9');
            --exponent;
        }
    }
    return digits;
}

std::string scientificText(bool negative, const std::string& digits, int exponent) {
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return text + tail;
}

}  // namespace

namespace portable_text {

std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    // The general format: [-] digits [. digits] [e [+-] digits], at least one digit in the
    // mantissa; an exponent without digits is not part of the number.
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    const char* mantissaStart = p;
    bool anyDigit = false;
    while (p != last && isDigit(*p)) {
        ++p;
        anyDigit = true;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDigit(*p)) {
            ++p;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return {first, std::errc::invalid_argument};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    const std::string text(first, p);
    const double result = readBack(text);
    bool nonzeroDigit = false;
    for (const char* d = mantissaStart; d != p && *d != 'e' && *d != 'E'; ++d) {
        nonzeroDigit = nonzeroDigit || (isDigit(*d) && *d != '0');
    }
    if (std::isinf(result) || (result == 0 && nonzeroDigit)) {
        return {p, std::errc::result_out_of_range};
    }
    value = result;
    return {p, std::errc{}};
}

std::to_chars_result writeFixed(char* first, char* last, double value, int precision) {
    if (!std::isfinite(value)) {
        return notFinite(first, last, value);
    }
    return printed(first, last, "%.*f", precision, value);
}

std::to_chars_result writeScientific(char* first, char* last, double value, int precision) {
    if (!std::isfinite(value)) {
        return notFinite(first, last, value);
    }
    return printed(first, last, "%.*e", precision, value);
}

// The fewest significant digits that read back as the value; of several such texts the one
// nearest the value. The nearest text of each length is snprintf's; its neighbours are tried
// too, since next to a power of two the interval that reads back is lopsided.
std::to_chars_result writeShortestScientific(char* first, char* last, double value) {
    if (!std::isfinite(value)) {
        return notFinite(first, last, value);
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string best;
    for (int precision = 0; precision < 17 && best.empty(); ++precision) {
        char buffer[64];
        const locale_t previous = uselocale(cLocale());
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, magnitude);
        uselocale(previous);
        std::string digits;
        const char* e = std::strchr(buffer, 'e');
        for (const char* c = buffer; c != e; ++c) {
            if (*c != '.') {
                digits += *c;
            }
        }
        const int exponent = std::atoi(e + 1);
        const std::string nearest = scientificText(false, digits, exponent);
        if (readBack(nearest) == magnitude) {
            best = nearest;
            break;
        }
        for (const bool up : {false, true}) {
            int shifted = exponent;
            const std::string other = neighbour(digits, shifted, up);
            if (!other.empty() && other.size() == digits.size()) {
                const std::string text = scientificText(false, other, shifted);
                if (readBack(text) == magnitude) {
                    best = text;
                }
            }
        }
    }
    if (best.empty()) {
        return printed(first, last, "%.16e", value);
    }
    if (negative) {
        best.insert(0, "-");
    }
    if (best.size() > static_cast<std::size_t>(last - first)) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, best.data(), best.size());
    return {first + best.size(), std::errc{}};
}

}  // namespace portable_text

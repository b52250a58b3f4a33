/*
 * Writes an nlohmann::json value as indented text. qtJsonText starts writeValue at level 0 and
 * ends the text with a newline. writeValue recurses through objects and arrays, indenting four
 * spaces per level and walking each object's keys in the sorted order nlohmann::json keeps them.
 * Strings go to writeString, and doubles go to qtJsonNumber, which chooses between plain decimal
 * and exponent form from the shortest round-trip digits.
 */
#include "app/json_writing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fktint/decimal_text.h"

namespace {

using nlohmann::json;

void writeString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeValue(const json& value, int level, std::string& out) {
    // indent places this value's closing bracket, and inner places its entries one level deeper.
    const std::string indent(static_cast<std::size_t>(level) * 4, ' ');
    const std::string inner = indent + "    ";
    switch (value.type()) {
        case json::value_t::object: {
            out += "{\n";
            for (auto entry = value.begin(); entry != value.end(); ++entry) {
                // A comma goes before every entry except the first, so no entry ends with a
                // trailing comma.
                if (entry != value.begin()) out += ",\n";
                out += inner;
                writeString(entry.key(), out);
                out += ": ";
                writeValue(entry.value(), level + 1, out);
            }
            // An empty container gets no extra newline, so it writes "{" followed by a line
            // holding the closing bracket at this level's indent.
            out += value.empty() ? "" : "\n";
            out += indent + "}";
            break;
        }
        case json::value_t::array: {
            out += "[\n";
            for (auto entry = value.begin(); entry != value.end(); ++entry) {
                if (entry != value.begin()) out += ",\n";
                out += inner;
                writeValue(*entry, level + 1, out);
            }
            out += value.empty() ? "" : "\n";
            out += indent + "]";
            break;
        }
        case json::value_t::string: writeString(value.get_ref<const std::string&>(), out); break;
        case json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
        case json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            break;
        case json::value_t::number_float: out += qtJsonNumber(value.get<double>()); break;
        // Null and any other type, such as binary, are written as null.
        default: out += "null"; break;
    }
}

// The number of decimal digits of a positive exponent, at least two ("e+05").
int exponentWidth(int exponent) {
    int width = 2;
    // The width is taken from the absolute value, so -7 gives 2, 100 gives 3 and 1000 gives 4.
    for (int limit = 100; std::abs(exponent) >= limit; limit *= 10) ++width;
    return width;
}

}  // namespace

std::string qtJsonText(const json& value) {
    std::string out;
    writeValue(value, 0, out);
    out += '\n';
    return out;
}

std::string qtJsonNumber(double value) {
    // NaN and both infinities are written as null.
    if (!std::isfinite(value)) return "null";
    // Qt keeps an integral double that a 64-bit integer holds without losing precision as
    // that integer, and writes it so.
    constexpr double ExactIntegers = 9007199254740992.0;  // 2^53
    // For example, 3.0 becomes "3", while 0.5 fails the floor test. An integral double above 2^53,
    // such as 1e16, goes on to the digit form.
    if (value == std::floor(value) && std::fabs(value) <= ExactIntegers)
        return std::to_string(static_cast<std::int64_t>(value));

    // The shortest digits that read back as the value, and where the decimal point goes.
    char scientific[32];
    const auto written = decimal_text::writeShortestScientific(scientific, scientific + sizeof scientific, value);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    // The sign, the point and the exponent are stripped off: "-1.25e-07" leaves the digits "125".
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int count = static_cast<int>(digits.size());
    // With 1.25e-07 the exponent is -7, so point is -6, which means six zeros after "0.".
    const int point = exponent + 1;  // digits before the point; 0 or less: zeros after it

    // Both lengths leave out the sign, which both forms share. For 1.25e-07, count is 3 and point
    // is -6: the decimal form "0.000000125" is 11 characters and the exponent form "1.25e-07" is
    // 8, so the exponent form wins. For 1e16 the lengths are 17 against 5, giving "1e+16".
    const int decimalLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + exponentWidth(exponent);
    std::string out = negative ? "-" : "";
    // On a tie the decimal form wins: for 0.001 both lengths are 5, so it writes "0.001" rather
    // than "1e-03".
    if (decimalLength <= exponentLength) {
        if (point <= 0)
            out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
        else if (point < count)
            out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
                   digits.substr(static_cast<std::size_t>(point));
        else
            out += digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        out += digits.substr(0, 1);
        if (count > 1) out += "." + digits.substr(1);
        char tail[16];
        // %02d pads the exponent to at least two digits, and a three-digit exponent is written in
        // full, which matches exponentWidth.
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += tail;
    }
    return out;
}

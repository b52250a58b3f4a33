#pragma once
// Numbers as decimal text, the conversions the program uses: reading a double (the
// general or fixed format of std::from_chars), and writing one in fixed or scientific
// notation with a given precision or as the shortest text that reads back as it.
// Where the standard library has the floating-point <charconv> these ARE std::from_chars
// and std::to_chars. Where it has not (Debian's emscripten libc++), or when
// ORBILUX_PORTABLE_NUMBER_TEXT is defined, the portable versions below stand in, built on
// the C library's strtod and snprintf in the "C" locale, byte for byte the same: the same
// digits and layout, the same end and out-of-range verdict (a value that rounds to 0 from
// nonzero digits, or to infinity).

#include <charconv>
#include <version>

namespace portable_text {

std::from_chars_result readDouble(const char* first, const char* last, double& value);
std::to_chars_result writeFixed(char* first, char* last, double value, int precision);
std::to_chars_result writeScientific(char* first, char* last, double value, int precision);
std::to_chars_result writeShortestScientific(char* first, char* last, double value);

}  // namespace portable_text

#if defined(__cpp_lib_to_chars) && !defined(ORBILUX_PORTABLE_NUMBER_TEXT)

namespace decimal_text {

inline std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
inline std::to_chars_result writeFixed(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
inline std::to_chars_result writeScientific(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
inline std::to_chars_result writeShortestScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

}  // namespace decimal_text

#else

#define ORBILUX_NUMBER_TEXT_IS_PORTABLE 1

namespace decimal_text {
using namespace portable_text;
}  // namespace decimal_text

#endif

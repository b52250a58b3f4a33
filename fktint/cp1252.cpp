#include "fktint/cp1252.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Code points of the bytes 0x80 to 0x9F, where CP1252 differs from Latin-1; the five bytes it
// leaves undefined keep their own number.
constexpr std::array<char32_t, 32> HighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isUndefinedByte(std::size_t row) { return HighControlRow[row] == 0x80 + row; }

char cp1252Of(char32_t c, UndefinedCp1252 undefined) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < HighControlRow.size(); ++i) {
        if (HighControlRow[i] != c) continue;
        if (isUndefinedByte(i) && undefined == UndefinedCp1252::Question) return '?';
        return static_cast<char>(0x80 + i);
    }
    return '?';
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The character that starts at utf8[i] and the number of bytes it takes; 0 bytes where no
// valid UTF-8 sequence starts there (the byte then stands for one character of its own).
std::size_t decodeAt(std::string_view utf8, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) return 0;
    c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        valid = valid && (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
    constexpr std::array<char32_t, 5> shortest = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && c >= shortest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return valid ? length : 0;
}

}  // namespace

std::string cp1252FromUtf8(std::string_view utf8, UndefinedCp1252 undefined) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, i, c);
        out.push_back(length == 0 ? '?' : cp1252Of(c, undefined));
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < utf8.size()) {
        starts.push_back(i);
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, i, c);
        i += length == 0 ? 1 : length;
    }
    starts.push_back(utf8.size());
    return starts;
}

std::string utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? HighControlRow[b - 0x80] : char32_t{b});
    }
    return out;
}

#include "app/unicode_text.h"

#include <algorithm>

namespace {

// The code point starting at `at` in valid UTF-8, and the position after it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t point = lead & (0x3F >> continuation);
    for (int i = 0; i < continuation && at < utf8.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    return point;
}

template <typename Test>
bool anyCodePoint(std::string_view utf8, Test test) {
    for (std::size_t at = 0; at < utf8.size();)
        if (test(nextCodePoint(utf8, at))) return true;
    return false;
}

// The categories Zs, Zl and Zp of Unicode, with the ASCII blanks and U+0085 that
// QChar::isSpace() adds.
bool isSpace(char32_t c) {
    constexpr char32_t Spaces[] = {0x20,   0x85,   0xA0,   0x1680, 0x2028,
                                   0x2029, 0x202F, 0x205F, 0x3000};
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::find(std::begin(Spaces), std::end(Spaces), c) != std::end(Spaces);
}

}  // namespace

bool isUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The range of the first continuation byte excludes overlong forms, the surrogates
        // (after 0xED) and code points beyond U+10FFFF (after 0xF4).
        unsigned char low = 0x80, high = 0xBF;
        int length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (bytes.size() - at < static_cast<std::size_t>(length)) return false;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
            if (next < low || next > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        if ((b & 0xC0) != 0x80) ++length;  // a character starts here
        if (b >= 0xF0) ++length;           // a surrogate pair in UTF-16
    }
    return length;
}

bool hasLineBreakOrControl(std::string_view utf8) {
    return anyCodePoint(utf8, [](char32_t c) {
        return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
    });
}

bool isBlankText(std::string_view utf8) {
    return !anyCodePoint(utf8, [](char32_t c) { return !isSpace(c); });
}

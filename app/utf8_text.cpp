/*
 * Checks, repairs, measures, splits and case-maps UTF-8 text held in std::string_view.
 * characterLength is the one strict validator, and it sits behind isUtf8 and wellFormedUtf8. The
 * other functions assume well-formed input and group bytes only by their lead and continuation
 * bits: nextCodePoint feeds the control-character test, and utf8Characters feeds the blank tests,
 * trimming, word splitting and case mapping. The case tables are built once on first use, and
 * upperCased and caseFolded share them read-only through mapped.
 */
#include "app/utf8_text.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The code point starting at `at` in valid UTF-8, and the position after it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& at) {
    // The lead byte alone gives the continuation count, and the mask keeps its payload bits (0x1F,
    // 0x0F or 0x07). For "é", C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. The loop also
    // stops at the end of the text, so a cut-off sequence yields a partial value instead of
    // reading past the end.
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t point = lead & (0x3F >> continuation);
    for (int i = 0; i < continuation && at < utf8.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    return point;
}

// Walks the text one code point at a time and stops at the first one the test accepts; an empty
// text gives false.
template <typename Test>
bool anyCodePoint(std::string_view utf8, Test test) {
    for (std::size_t at = 0; at < utf8.size();)
        if (test(nextCodePoint(utf8, at))) return true;
    return false;
}

// Continuation bytes have the bit pattern 10xxxxxx.
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The space, U+0085 (next line), the no-break and typographic spaces, the line and paragraph
// separators and the ideographic space.
constexpr std::array<std::string_view, 20> UnicodeBlanks = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", " "};

// upper maps a lower-case character's bytes to its capital, and folded maps capitals back.
// std::less<> makes both maps transparent, so mapped can look up a std::string_view without
// building a std::string.
struct CaseTables {
    std::map<std::string, std::string, std::less<>> upper;
    std::map<std::string, std::string, std::less<>> folded;
};

// Encodes a code point 0x80–0xFF as two-byte UTF-8: 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
std::string latin1(unsigned char c) {
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// The letters of code page 1252 beyond ASCII with their other case, and the few that map to a
// letter outside the pair, as Unicode's case mapping has them.
const CaseTables& caseTables() {
    // A function-local static is built once, on the first call, and every later call shares the
    // same tables.
    static const CaseTables tables = [] {
        CaseTables t;
        // Each pair fills both directions, so it serves upperCased and caseFolded alike.
        const auto pair = [&t](std::string lower, std::string upper) {
            t.upper.emplace(lower, upper);
            t.folded.emplace(std::move(upper), std::move(lower));
        };
        // The bound stops at 0xFE, because with 0xFF the unsigned char would wrap and the loop
        // would never end. Each letter pairs with the one 0x20 below it, for example é 0xE9 with É
        // 0xC9; 0xF7 is skipped because it is no letter.
        for (unsigned char c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) pair(latin1(c), latin1(static_cast<unsigned char>(c - 0x20)));
        pair("\u00FF", "\u0178");  // ÿ Ÿ
        pair("\u0161", "\u0160");  // š Š
        pair("\u0153", "\u0152");  // œ Œ
        pair("\u017E", "\u017D");  // ž Ž
        pair("\u0192", "\u0191");  // ƒ Ƒ
        // These entries go one way only: "SS" is not folded back to "ß", and nothing upper-cases
        // to "ẞ".
        t.upper.emplace("\u00DF", "SS");
        t.upper.emplace("\u00B5", "\u039C");   // the micro sign's capital is the Greek Mu
        t.folded.emplace("\u1E9E", "\u00DF");  // capital sharp s
        t.folded.emplace("\u00B5", "\u03BC");
        return t;
    }();
    return tables;
}

// Maps each character on its own. ASCII letters in asciiFrom…asciiFrom + 25 shift by arithmetic,
// others go through the table, and the rest are copied. The output can outgrow the reservation, as
// when "ß" becomes "SS".
std::string mapped(std::string_view text,
                   const std::map<std::string, std::string, std::less<>>& table, char asciiFrom,
                   char asciiTo) {
    std::string out;
    out.reserve(text.size());
    for (const std::string_view c : utf8Characters(text)) {
        // A lone byte above 0x7F lies outside the letter range whether char is signed or not.
        if (c.size() == 1 && c[0] >= asciiFrom && c[0] <= asciiFrom + 25) {
            out.push_back(static_cast<char>(c[0] - asciiFrom + asciiTo));
        } else if (const auto found = table.find(c); found != table.end()) {
            out += found->second;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

namespace {

// The length of the well-formed character starting at `at`, or 0 when none starts there.
std::size_t characterLength(std::string_view bytes, std::size_t at) {
    // Precondition: at < bytes.size(). Leads 0x80–0xC1 (continuations and overlong two-byte leads)
    // and 0xF5–0xFF fall to the final else and give 0.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    // The range of the first continuation byte excludes overlong forms, the surrogates
    // (after 0xED) and code points beyond U+10FFFF (after 0xF4).
    unsigned char low = 0x80, high = 0xBF;
    std::size_t length = 0;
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
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before any continuation byte is read.
    if (bytes.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (next < low || next > high) return 0;
        // Only the first continuation byte has the narrowed range; the others take any 0x80–0xBF.
        // For example, ED A0 80 fails at A0 > 0x9F.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

// An empty text counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = characterLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string wellFormedUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        // A bad byte is replaced and skipped alone, so reading resumes at the very next byte. ED
        // A0 80 gives three U+FFFD, because A0 and 80 then fail as leads.
        if (const std::size_t length = characterLength(bytes, at); length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text.append("\uFFFD");
            ++at;
        }
    }
    return text;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        // Counts by bits alone and assumes well-formed input: "a" followed by U+1F600 (F0 9F 98
        // 80) gives 1 + 2 = 3.
        if ((b & 0xC0) != 0x80) ++length;  // a character starts here
        if (b >= 0xF0) ++length;           // a surrogate pair in UTF-16
    }
    return length;
}

bool hasLineBreakOrControl(std::string_view utf8) {
    return anyCodePoint(utf8, [](char32_t c) {
        // Tab and line feed count too, since both lie below 0x20.
        return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
    });
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start + 1;
        // Only a lead of 0xC0 or more gathers continuation bytes, at most three; ASCII and stray
        // continuation bytes stand alone. The views point into text, so they are valid only as
        // long as text is.
        if (static_cast<unsigned char>(text[start]) >= 0xC0)
            while (end < text.size() && end - start < 4 && continues(text[end])) ++end;
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

bool isBlank(std::string_view character) {
    // Covers the single bytes 0x09–0x0D: tab, line feed, vertical tab, form feed and carriage
    // return.
    if (character.size() == 1 && character[0] >= '\t' && character[0] <= '\r') return true;
    return std::find(UnicodeBlanks.begin(), UnicodeBlanks.end(), character) != UnicodeBlanks.end();
}

std::string_view trimmed(std::string_view text) {
    const std::vector<std::string_view> characters = utf8Characters(text);
    const auto first = std::find_if_not(characters.begin(), characters.end(), isBlank);
    if (first == characters.end()) return {};
    // rbegin refers to the last character, so last-> is the final non-blank one; one exists,
    // because first was found.
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isBlank);
    // Byte offsets come from pointer differences, which works because every character is a view
    // into text.
    const std::size_t from = static_cast<std::size_t>(first->data() - text.data());
    const std::size_t to = static_cast<std::size_t>(last->data() - text.data()) + last->size();
    return text.substr(from, to - from);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    // npos marks "not inside a word", so a run of blanks yields no empty words.
    std::size_t start = std::string_view::npos;
    std::size_t at = 0;
    for (const std::string_view c : utf8Characters(text)) {
        if (isBlank(c)) {
            if (start != std::string_view::npos) result.push_back(text.substr(start, at - start));
            start = std::string_view::npos;
        } else if (start == std::string_view::npos) {
            start = at;
        }
        at += c.size();
    }
    // The last word has no blank after it to close it.
    if (start != std::string_view::npos) result.push_back(text.substr(start));
    return result;
}

std::string upperCased(std::string_view text) { return mapped(text, caseTables().upper, 'a', 'A'); }

std::string caseFolded(std::string_view text) {
    return mapped(text, caseTables().folded, 'A', 'a');
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    // Takes the last ending.size() bytes of the text, folds both sides and compares them byte for
    // byte.
    return caseFolded(text.substr(text.size() - ending.size())) == caseFolded(ending);
}

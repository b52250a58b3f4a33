#include "fktint/normalised_formula.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view MinusPower = "(-X^";

constexpr std::uint64_t EveryByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// Non-zero when a byte of word is c: at least one of the marked bytes is.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (EveryByte * static_cast<unsigned char>(c));
    return (x - EveryByte) & ~x & HighBits;
}

// A character that normalisation removes or rewrites wherever it stands.
bool alwaysChanges(char c) { return c == ' ' || c == ','; }

bool startsMinusPower(std::string_view text, std::size_t minus) {
    return minus > 0 && text.substr(minus - 1, MinusPower.size()) == MinusPower;
}

std::uint64_t wordAt(std::string_view text, std::size_t i) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    return word;
}

bool mayChange(std::uint64_t word) {
    return (bytesEqualTo(word, ' ') | bytesEqualTo(word, ',') | bytesEqualTo(word, '-')) != 0;
}

// Most formulas have no blank, comma or minus at all; they are checked eight characters
// at a time (the last word overlapping the one before), and only a text with one of them
// is looked at character by character.
bool isNormal(std::string_view text) {
    if (text[0] == '-' || text[0] == '+') {
        return false;
    }
    if (text.size() >= 8) {
        bool suspect = false;
        std::size_t i = 0;
        for (; i + 8 <= text.size() && !suspect; i += 8) {
            suspect = mayChange(wordAt(text, i));
        }
        if (i < text.size() && !suspect) {
            suspect = mayChange(wordAt(text, text.size() - 8));
        }
        if (!suspect) {
            return true;
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (alwaysChanges(text[i]) || (text[i] == '-' && startsMinusPower(text, i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

NormalisedFormula::NormalisedFormula(std::string_view text) {
    if (isNormal(text)) {
        data_ = text.data();
        size_ = text.size();
        return;
    }
    // Room for a leading "0" and one "0" per "(-X^" (at most one per four characters).
    const std::size_t capacity = text.size() + text.size() / 4 + 2;
    char* buffer = inline_.data();
    if (capacity > InlineCapacity) {
        long_.resize(capacity);
        buffer = long_.data();
    }

    // Index 0 is kept for a leading "0".
    buffer[0] = '0';
    std::size_t size = 1;
    std::size_t insertions = 0;
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        buffer[size++] = c == ',' ? '.' : c;
        if (c == '^' && size >= 5 &&
            std::memcmp(buffer + size - 4, MinusPower.data(), MinusPower.size()) == 0) {
            ++insertions;
        }
    }
    if (size == 1) {
        // Blank deletion stops at one character: a text of blanks becomes one blank.
        buffer[size++] = ' ';
    }

    if (insertions > 0) {
        const std::size_t widened = size + insertions;
        // Widen from the back, putting a "0" behind the "(" of every "(-X^".
        std::size_t source = size;
        std::size_t target = size + insertions;
        while (insertions > 0) {
            --source;
            --target;
            buffer[target] = buffer[source];
            // What follows the "-" has already moved to target + 1 and target + 2.
            if (buffer[source] == '-' && buffer[source - 1] == '(' && target + 2 < widened &&
                buffer[target + 1] == 'X' && buffer[target + 2] == '^') {
                buffer[--target] = '0';
                --insertions;
            }
        }
        size = widened;
    }

    std::size_t start = 1;
    if (buffer[1] == '-' || buffer[1] == '+') {
        start = 0;
    }
    data_ = buffer + start;
    size_ = size - start;
}

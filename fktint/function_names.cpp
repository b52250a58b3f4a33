#include "fktint/function_names.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "fktint/interpreter_state.h"

namespace {

// Every blank-free substring of FunctionNames lies inside one word, and no word is
// longer than this; the table holds each such substring with its first position, so
// one hash probe replaces the substring search on every call.
constexpr std::size_t LongestWord = 10;

struct PackedName {
    std::uint64_t head = 0;  // first eight characters
    std::uint32_t tail = 0;  // characters nine and ten, and the length
    bool operator==(const PackedName&) const = default;
};

// Character i of a name (i < LongestWord) into its packed form.
constexpr void packCharacter(PackedName& packed, std::size_t i, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (i < 8) {
        packed.head |= std::uint64_t{byte} << (8 * i);
    } else {
        packed.tail |= std::uint32_t{byte} << (8 * (i - 8));
    }
}

constexpr void packLength(PackedName& packed, std::size_t length) {
    packed.tail |= static_cast<std::uint32_t>(length) << 16;
}

constexpr PackedName pack(std::string_view name) {
    PackedName packed;
    for (std::size_t i = 0; i < name.size(); ++i) {
        packCharacter(packed, i, name[i]);
    }
    packLength(packed, name.size());
    return packed;
}

constexpr int TableBits = 12;
constexpr std::size_t TableSize = std::size_t{1} << TableBits;

constexpr std::size_t slotOf(const PackedName& name) {
    const std::uint64_t mixed =
        (name.head ^ (std::uint64_t{name.tail} << 40)) * 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(mixed >> (64 - TableBits));
}

struct Entry {
    PackedName name;
    int number = 0;  // 0 marks an empty slot
};

constexpr std::array<Entry, TableSize> buildTable() {
    std::array<Entry, TableSize> table{};
    // Ascending start positions: the first entry for a name is its first occurrence.
    for (std::size_t start = 0; start < FunctionNames.size(); ++start) {
        for (std::size_t length = 1;
             length <= LongestWord && start + length <= FunctionNames.size(); ++length) {
            const std::string_view name = FunctionNames.substr(start, length);
            if (name.back() == ' ') {
                break;
            }
            const PackedName packed = pack(name);
            std::size_t slot = slotOf(packed);
            while (table[slot].number != 0 && !(table[slot].name == packed)) {
                slot = (slot + 1) % TableSize;
            }
            if (table[slot].number == 0) {
                table[slot] = Entry{packed, static_cast<int>(start + 1)};
            }
        }
    }
    return table;
}

constexpr std::array<Entry, TableSize> NameTable = buildTable();

constexpr std::array<bool, FunctionNames.size() + 1> WordStarts = [] {
    std::array<bool, FunctionNames.size() + 1> starts{};
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        starts[i + 1] = FunctionNames[i] != ' ' && (i == 0 || FunctionNames[i - 1] == ' ');
    }
    return starts;
}();

int lookUp(const PackedName& packed) {
    for (std::size_t slot = slotOf(packed);; slot = (slot + 1) % TableSize) {
        const Entry& entry = NameTable[slot];
        if (entry.number == 0) {
            return 0;
        }
        if (entry.name == packed) {
            return entry.number;
        }
    }
}

// Where eight characters can be read and a "(" stands among them after the first, the
// length of the name before it; otherwise 0. (The lowest byte the test marks is always a
// "(": a false mark can only follow a true one.)
std::size_t shortNameLength(const char* first, std::size_t rest) {
    if (rest < 8) {
        return 0;
    }
    std::uint64_t word;
    std::memcpy(&word, first, sizeof word);
    const std::uint64_t x = word ^ 0x2828282828282828u;  // "(" in every byte
    const std::uint64_t brackets = (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
    return brackets == 0 ? 0 : static_cast<std::size_t>(std::countr_zero(brackets)) / 8;
}

}  // namespace

int functionNumberOf(std::string_view name) {
    if (name.empty() || name.size() > LongestWord ||
        std::memchr(name.data(), ' ', name.size()) != nullptr) {
        // Names in formulas never hold a blank (normalisation removes them); the plain
        // search keeps the answer exact for any other text.
        return static_cast<int>(FunctionNames.find(name) + 1);
    }
    return lookUp(pack(name));
}

bool selectsFunction(int number) {
    return number > 0 && static_cast<std::size_t>(number) < WordStarts.size() &&
           WordStarts[static_cast<std::size_t>(number)];
}

int findFunction(ParserState& state) {
    const std::size_t start = state.position < state.length ? state.position : state.length;
    const char* first = state.text + start;
    const std::size_t rest = state.length - start;
    // The name is packed while its end is sought. The parser calls this on a letter of
    // a normalised text, so the name is neither empty nor holds a blank.
    PackedName packed;
    std::size_t nameLength = 0;
    if (const std::size_t shortName = shortNameLength(first, rest); shortName != 0) {
        // Names of up to seven letters, nearly all of them, fill the head at once.
        std::memcpy(&packed.head, first, sizeof packed.head);
        packed.head &= (std::uint64_t{1} << (8 * shortName)) - 1;
        nameLength = shortName;
    } else {
        while (nameLength < rest && nameLength < LongestWord && first[nameLength] != '(') {
            packCharacter(packed, nameLength, first[nameLength]);
            ++nameLength;
        }
    }
    int number = 0;
    if (nameLength == rest || first[nameLength] == '(') {
        packLength(packed, nameLength);
        number = lookUp(packed);
    } else {
        // Longer than any name; only where it ends matters.
        const auto* bracket =
            static_cast<const char*>(std::memchr(first + nameLength, '(', rest - nameLength));
        nameLength = bracket != nullptr ? static_cast<std::size_t>(bracket - first) : rest;
    }
    state.position = start + nameLength + 1;
    if (number == 0) {
        EvalStatus = StatusSyntaxError;
    }
    return number;
}

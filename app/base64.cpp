/*
 * Encodes bytes as padded base64 and decodes only the texts the encoder itself writes. Encoding
 * packs three bytes at a time into a 24-bit group and reads it out as four six-bit digits, with
 * '=' standing for the missing digits of a short last group. Decoding uses a 256-entry lookup
 * table built once, at compile time, and reverses the groups. It refuses unknown characters, a
 * length that is not a multiple of four, and padding bits that are set.
 */
#include "app/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t NotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> decodingTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    // Four characters for every started group of three bytes: 5 bytes reserve (5+2)/3*4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(
                                                static_cast<unsigned char>(bytes[at])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6) text += Alphabet[group >> shift & 63];
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // A short last group has one or two bytes, which the top 8 or 16 bits of the 24-bit group
        // hold; the digits for the bits that are missing become '='.
        const std::uint32_t group = byte(i) << 16 | (left == 2 ? byte(i + 1) << 8 : 0);
        text += Alphabet[group >> 18 & 63];
        text += Alphabet[group >> 12 & 63];
        text += left == 2 ? Alphabet[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    static constexpr std::array<std::uint8_t, 256> table = decodingTable();
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Padding is counted only at the end. An '=' earlier in the text is not in the table and fails
    // the lookup, and an empty text decodes to no bytes.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t value = 0;
            if (k < digits) {
                value = table[static_cast<unsigned char>(text[i + k])];
                if (value == NotInAlphabet) return std::nullopt;
            }
            // Digits under padding enter as zero, so every group stays 24 bits wide.
            group = group << 6 | value;
        }
        // Only the bits of whole bytes may be set: otherwise two texts would give one file.
        if (last && padding == 1 && (group & 0xFF) != 0) return std::nullopt;
        if (last && padding == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        bytes += static_cast<char>(group >> 16);
        // Two digits carry one byte, three carry two and four carry three.
        if (digits > 2) bytes += static_cast<char>(group >> 8 & 0xFF);
        if (digits > 3) bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

#pragma once
// Base64 (RFC 4648, with padding, no line breaks): how a scene file carries the bytes of a
// picture inside its JSON text.

#include <optional>
#include <string>
#include <string_view>

std::string base64Encode(std::string_view bytes);
// The bytes, or nothing for a text that is not exactly what base64Encode writes for some bytes
// (a character outside the alphabet, a length not a multiple of four, padding inside the text
// or bits left over after the last byte).
std::optional<std::string> base64Decode(std::string_view text);

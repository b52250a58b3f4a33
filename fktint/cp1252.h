#pragma once
// Text between UTF-8, as people and files have it, and the interpreter's code page 1252.
// The code page leaves five bytes of 0x80-0x9F undefined; the window maps them to the control
// characters of the same number, as the system's own conversion does, so that every byte
// survives a round trip through a field. The calculator counts those controls as characters
// the code page cannot hold.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class UndefinedCp1252 { Question, RoundTrip };

// Each character CP1252 cannot hold, and each byte that is not valid UTF-8, becomes "?".
std::string cp1252FromUtf8(std::string_view utf8,
                           UndefinedCp1252 undefined = UndefinedCp1252::Question);

// Where each character of cp1252FromUtf8's result comes from: the offset in utf8 of the
// character that became byte i, then utf8.size(). A place in the converted text thus leads back
// to whole characters of the text as typed.
std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8);

// The bytes as UTF-8; the five undefined bytes become the control characters of their number.
std::string utf8FromCp1252(std::string_view bytes);

#pragma once
// JSON text to a value, with the fault in words when it is no JSON: the step below the
// checks of our file formats. Reads what Qt's QJsonDocument has always read from our files
// and writes nothing.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Arrays and objects inside each other at most this deep, the limit Qt's reader has always
// had.
inline constexpr int MaxJsonNesting = 1024;

struct JsonParse {
    nlohmann::json value;
    std::string fault;  // German, in the run's language; empty when the bytes are JSON
};

// The bytes (UTF-8, checked by the caller) as a JSON value. Deeper nesting than
// MaxJsonNesting is refused before any parsing. Where the bytes end inside the value the
// fault says the file breaks off; other faults name the byte (counted from 1) and what is
// wrong there.
//
// A key given twice in one object keeps its last value, as Qt's reader does. A number beyond
// the range of a double is a fault, as it is for Qt's reader (one too small to tell from 0
// reads as 0, where Qt's reader refuses it). Unlike Qt's
// reader, unescaped control characters in strings, unknown escapes such as \x and lone
// surrogates are faults: our writers never produce them, and the text after them could not
// be kept as UTF-8 anyway.
JsonParse parseJson(std::string_view bytes);

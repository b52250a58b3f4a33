#pragma once
// JSON text exactly as Qt's QJsonDocument::toJson(Indented) writes it, byte for byte, so that
// a file written by the application layer is the file the desktop has always written:
//
//  - four spaces per level, `"key": value`, every key of an object sorted, one entry a line,
//    a newline after the last brace; an empty object or array still opens and closes on two
//    lines ("{", then "}" at the level's indent);
//  - strings as UTF-8, escaping only the quote, the backslash and the control characters
//    below U+0020 (\b \t \n \f \r by name, the others as \u00xx); "/" and DEL stay as they are;
//  - a double with an integral value up to 2^53 as an integer (1, not 1.0), any other in
//    the shortest form that reads back as the same double, decimal or with an exponent
//    ("1e-07", "1e+16"), whichever is shorter.
//
// Keys are sorted by their bytes, which is Qt's order for the ASCII keys our files have.

#include <string>

#include <nlohmann/json.hpp>

std::string qtJsonText(const nlohmann::json& value);

// One number as qtJsonText writes it; "null" for infinities and NaN, as Qt writes them.
std::string qtJsonNumber(double value);

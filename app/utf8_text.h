#pragma once
// What the fields and the command line do to UTF-8 text beyond the interpreter's ASCII: blanks
// at the ends, upper case as the formula fields force it, and letters folded for comparing
// names. Case is known for the letters of code page 1252, the only letters a formula or a
// library name can hold; any other character is kept as it is.

#include <string>
#include <string_view>
#include <vector>

// The characters of the text, each as its bytes; a byte that continues no character stands
// alone, so nothing is lost.
std::vector<std::string_view> utf8Characters(std::string_view text);

// Whether the character is white space: the ASCII controls tab to carriage return and the
// Unicode spaces and line separators, as Qt's QChar::isSpace counts them.
bool isBlank(std::string_view character);

// The text without blanks at either end.
std::string_view trimmed(std::string_view text);

// The blank-separated words of the text.
std::vector<std::string_view> words(std::string_view text);

// Upper case as the formula fields make what is typed: "ß" becomes "SS".
std::string upperCased(std::string_view text);

// Lower case for comparing without regard to case: "ẞ" folds to "ß", which stays.
std::string caseFolded(std::string_view text);

// Whether the text ends in `ending`, ASCII letters compared without regard to case.
bool endsWithIgnoringCase(std::string_view text, std::string_view ending);

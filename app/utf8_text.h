#pragma once
// UTF-8 text as the window's fields have always treated it, counted and classed as Qt's QString
// does, so that a text accepted here is one the window accepts too: whether bytes are UTF-8 at
// all, lengths in UTF-16 code units, control characters, blanks at the ends, upper case as the
// formula fields force it, and letters folded for comparing names. Case is known for the
// letters of code page 1252, the only letters a formula or a library name can hold; any other
// character is kept as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no sequence
// cut off. Noncharacters such as U+FFFF are allowed, as Qt's decoder allows them.
bool isUtf8(std::string_view bytes);

// The text with every byte that starts no well-formed character replaced by U+FFFD: what a
// front end hands over (a browser's string may hold a lone surrogate) becomes text that every
// file and every reader of the scene takes.
std::string wellFormedUtf8(std::string_view bytes);

// The length of a UTF-8 text in UTF-16 code units (a character beyond U+FFFF counts twice),
// the unit a field's limit is given in.
std::size_t utf16Length(std::string_view utf8);

// Whether the text holds a control character (U+0000–U+001F, U+007F–U+009F) or a line or
// paragraph separator (U+2028, U+2029): one line of a field can hold none of them.
bool hasLineBreakOrControl(std::string_view utf8);

// The characters of the text, each as its bytes; a byte that continues no character stands
// alone, so nothing is lost.
std::vector<std::string_view> utf8Characters(std::string_view text);

// Whether the character is white space: the ASCII controls tab to carriage return and the
// Unicode spaces and line separators, as Qt's QChar::isSpace counts them.
bool isBlank(std::string_view character);

// The text without blanks at either end; empty for a text of nothing but blanks.
std::string_view trimmed(std::string_view text);

// The blank-separated words of the text.
std::vector<std::string_view> words(std::string_view text);

// Upper case as the formula fields make what is typed: "ß" becomes "SS".
std::string upperCased(std::string_view text);

// Lower case for comparing without regard to case: "ẞ" folds to "ß", which stays.
std::string caseFolded(std::string_view text);

// Whether the text ends in `ending`, ASCII letters compared without regard to case.
bool endsWithIgnoringCase(std::string_view text, std::string_view ending);

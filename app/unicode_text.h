#pragma once
// What the files need to know about UTF-8 text beyond its bytes: whether bytes are UTF-8 at
// all, and the rules the window's fields have always applied to a text, counted and classed
// as Qt's QString does (UTF-16 code units, Unicode categories), so that a text accepted
// here is one the window accepts too.

#include <cstddef>
#include <string_view>

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no sequence
// cut off. Noncharacters such as U+FFFF are allowed, as Qt's decoder allows them.
bool isUtf8(std::string_view bytes);

// The length of a UTF-8 text in UTF-16 code units (a character beyond U+FFFF counts twice),
// the unit a field's limit is given in.
std::size_t utf16Length(std::string_view utf8);

// Whether the text holds a control character (U+0000–U+001F, U+007F–U+009F) or a line or
// paragraph separator (U+2028, U+2029): one line of a field can hold none of them.
bool hasLineBreakOrControl(std::string_view utf8);

// Whether the text is nothing but white space as Qt's QString::trimmed() sees it (the ASCII
// blanks, U+0085 and the Unicode space, line and paragraph separators), or empty.
bool isBlankText(std::string_view utf8);

#pragma once
// Conversion between Qt's text and the 8-bit code page 1252 used below the window.
// Latin-1 does not cover 0x80-0x9F, where the code page puts the euro sign, typographic
// quotes and dashes; those bytes have their own table.

#include <QString>
#include <string>
#include <string_view>

QString fromCp1252(std::string_view bytes);
// A character the code page cannot hold becomes '?'.
std::string toCp1252(const QString& text);

#pragma once
// Finding a curve of the library by a name as a person types it on the command line: case and
// blanks at the ends do not matter, and when no name matches, the nearest names are offered.
// Names and the wanted text are UTF-8.

#include <string>
#include <string_view>
#include <vector>

// The list's spelling of the name, or an empty string when none matches.
std::string findCurveName(const std::vector<std::string>& names, std::string_view wanted);

// Up to `count` names closest to `wanted` (fewest single-character edits, ignoring case; names
// that contain the wanted text come first), in that order.
std::vector<std::string> nearestCurveNames(const std::vector<std::string>& names,
                                           std::string_view wanted, std::size_t count = 3);

#pragma once
// The animation written to a file: how long it may be, and the names it can be written to, an
// animated GIF or a numbered series of PNG files ("bild-%03d.png"). Writing the frames is the
// front end's.

#include <string>
#include <string_view>

// Two hundred seconds at the window's 20 ms tick; more would be a film, not a worksheet.
inline constexpr int MaxAnimationFrames = 10000;
// GIF stores the delay in hundredths of a second, up to 655.35 s.
inline constexpr int SmallestFrameDelayMs = 10;
inline constexpr int LargestFrameDelayMs = 655350;

// Empty when the name is one the export can write; otherwise why not (German, UTF-8).
std::string animationFileProblem(std::string_view fileName);
bool isPngSeriesName(std::string_view fileName);
// The name of frame `number` (counted from 1) of a PNG series: its one printf-style number
// (%d, %3d or %03d) replaced.
std::string pngSeriesFrameName(std::string_view pattern, int number);

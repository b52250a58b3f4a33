#pragma once
// The running animation written to a file: an animated GIF, or a numbered series of PNG files
// ("bild-%03d.png"). Frame 1 is the picture the window shows now; every further frame is the
// picture after one more tick of the animation, made by the window's own tick handler, so the
// file shows exactly what the window would show. The window's fields and its increment are
// put back afterwards. A cancelled or failed export leaves no file behind.

#include <QString>
#include <functional>

class TForm1;

// Two hundred seconds at the window's 20 ms tick; more would be a film, not a worksheet.
inline constexpr int MaxAnimationFrames = 10000;
// GIF stores the delay in hundredths of a second, up to 655.35 s.
inline constexpr int SmallestFrameDelayMs = 10;
inline constexpr int LargestFrameDelayMs = 655350;

struct AnimationFile {
    QString file;  // .gif, or .png with one %d (optionally %03d and the like) for the number
    int frames = 100;
    int delayMs = 20;  // between two frames of a GIF, the window's tick
};

enum class ExportOutcome { Written, Cancelled, Failed };

// Empty when the name is one the export can write; otherwise why not (German).
QString animationFileProblem(const QString& fileName);
bool isPngSeriesName(const QString& fileName);
// The name of frame `number` (counted from 1) of a PNG series.
QString pngSeriesFrameName(const QString& pattern, int number);

// `progress(done)` is called after each frame; returning false cancels the export.
ExportOutcome exportAnimation(TForm1& form, const AnimationFile& animation,
                              const std::function<bool(int)>& progress = {});

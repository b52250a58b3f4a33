#pragma once
// A scene's animation written to a file: an animated GIF, or a numbered series of PNG files
// ("bild-%03d.png"). Frame 1 is the scene as it is; every further frame is the scene after one
// more tick of its animation (app/animation_step.h), drawn at the size of the file's frames,
// so the file shows what a window of that size would show. The scene handed in is not changed
// and the Viewport is put back. A cancelled or failed export leaves no file behind. How long an
// animation may be and which names it can be written to are app/animation_file.h's.

#include <QSize>
#include <QString>
#include <functional>

#include "app/animation_file.h"

class TFGraph;
struct Scene;

struct AnimationFile {
    QString file;  // .gif, or .png with one %d (optionally %03d and the like) for the number
    int frames = 100;
    int delayMs = 20;  // between two frames of a GIF, the window's tick
};

enum class ExportOutcome { Written, Cancelled, Failed };

// `size` is that of every frame; `progress(done)` is called after each frame, returning false
// cancels the export.
ExportOutcome exportAnimation(const Scene& scene, const TFGraph* graph, QSize size,
                              const AnimationFile& animation,
                              const std::function<bool(int)>& progress = {});

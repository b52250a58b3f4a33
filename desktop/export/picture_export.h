#pragma once
// A scene's picture as pixels, as a PNG file or as an SVG file, drawn at any size without a
// window: the command line, the window's "Bild speichern" and the animation export all draw
// through here, so a file shows what the screen shows.

#include <QImage>
#include <QString>

class TFGraph;
struct Scene;

// The picture on white, width × height pixels. The Viewport is left as this drawing set it, as
// after the screen's own drawing: the animation's next step reads it.
QImage scenePicture(const Scene& scene, const TFGraph* graph, int width, int height);

// The same picture, with the Viewport put back afterwards: the mouse and the animation on the
// screen map through the picture shown there, not through an export of another size.
QImage renderPicture(const Scene& scene, const TFGraph* graph, int width, int height);

// PNG, or SVG when the name ends in .svg; false (and no file) when it cannot be written or the
// size is empty. The Viewport is put back.
bool savePicture(const Scene& scene, const TFGraph* graph, const QString& fileName, int width,
                 int height);

#pragma once
// What the pointer and the keys do to a scene on its picture: the hot zones of M and A,
// dragging either, zoom (about the middle or about a point), panning and the picture's arrow
// keys. Pixel positions map through the Viewport of the scene's last drawing. Each function
// changes only the scene; the front end redraws it.

struct Scene;

// What a press at (x, y) takes hold of: M or A where the press falls into its hot zone, 9 by 9
// pixels around its nearest pixel (A only while the point pair is shown and A exists). A's mark is drawn over M's, so where the two zones
// meet A is taken: a free A put onto M can be dragged off it again, while M still moves by its
// fields and the arrow keys.
enum class Grip { Nothing, Centre, PointA };
Grip gripAt(const Scene& scene, int x, int y);

// M to the pixel, written as five decimals.
void dragCentreTo(Scene& scene, int x, int y);
// A to the pixel: a free A exactly there, A on the curve to the nearest sampled point. False
// when nothing changed (no sampled point near).
bool dragPointATo(Scene& scene, int x, int y);

// Zoom by wheel notches about the picture's middle: a notch away from the user enlarges.
void zoomBy(Scene& scene, int notches);
// The same about the picture point (x, y), which stays where it is.
void zoomAt(Scene& scene, int notches, int x, int y);
// The picture follows the pointer by dx, dy pixels; false when there is nothing to move.
bool panBy(Scene& scene, int dx, int dy);
// Zoom 1 and no panning: the view the program starts with.
void resetView(Scene& scene);
// M moved by whole pixels of the picture (the arrow keys; 10 with Shift); false when the
// picture has no mapping or M lies beyond it.
bool moveCentreByPixels(Scene& scene, int dx, int dy);

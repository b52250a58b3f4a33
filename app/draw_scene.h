#pragma once
// Drawing a scene: its fields become a plot job, and the engine draws the job with the
// coordinate system on any canvas of the given size. Every front end and every export draws
// through here, so a picture is the same wherever it is shown.
//
// The fields are read in the order the plot job's items stand, the range twice, as the
// program always has: each read evaluates a formula (MCARLO draws anew) and the last one
// leaves EvalStatus behind.

#include <string>
#include <vector>

class Canvas;
class TFGraph;
struct Scene;

// Fills the interpreter's P and formula slots, the plot job, the grid switches, the drawing
// style and the Viewport (zoom and panned centre), then draws when there is a graph. The
// canvas gets the picture's font and transparent text; its pixels are not cleared.
void drawScene(const Scene& scene, Canvas& canvas, int width, int height, const TFGraph* graph);

// Puts the scene's P and formulas where the interpreter and the renderers read them: P from its
// field, the formula fields into slots 6 and 7 (polar: 8).
void loadSceneFormulas(const Scene& scene);

// The circle's radius as the drawing takes the field's value: one where it is not above 0.
double usableRadius(double typed);

// Half the width of the plane the picture shows: 6 * zoom, and in presentation on a picture
// wider than the window's start picture more, so that it shows at least the start picture's
// region. A page drawn to scale sets its zoom through this.
double visibleHalfWidth(const Scene& scene, int width, int height);

// The scene's curve formulas (code page 1252) as the renderers evaluate them, their variable
// written X: X and Y, or F alone in the polar form.
std::vector<std::string> curveFormulasInX(const Scene& scene);

// The step of the curve's parameter over start … end: the sampling budget for the scene's
// formulas.
double curveStep(const Scene& scene, double start, double end);

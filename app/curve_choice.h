#pragma once
// Choosing a curve of the list, the library's or one's own: the scene takes its form and
// formulas and an animation that shows something, and keeps everything else (range, P,
// circle, zoom).

#include "app/curve_library.h"
#include "app/scene.h"

// The form, the formula fields (polar: F(W) in xFormula, yFormula empty, as switching the form
// clears both fields) and the animation: the parameter when the loaded formulas contain the
// letter P, the radius otherwise.
void chooseCurve(Scene& scene, const CurveFormulas& curve);

// Whether the scene shows that curve: the same form and formulas as choosing it gives, whatever
// P, the range, the circle or the animation. The list's highlight follows this, so that after
// an undo or an opened scene it stands on the curve shown, or on none.
bool showsCurve(const Scene& scene, const CurveFormulas& curve);

// The name (UTF-8) of the library's first curve, in its own order, that the scene shows; empty
// when it shows none.
std::string libraryCurveShown(const Scene& scene);

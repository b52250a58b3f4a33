#pragma once
// What the picture makes of fields that read as written but do not draw what they say: a
// radius not above 0 (the circle is drawn with r = 1), a range of one point, a curve formula
// that has no value anywhere in its range (an empty picture), and a curve sampled more coarsely
// than usual so that the redraw stays quick. Each is a field's message beside the formula
// feedback, so that the same feedback line explains it in every front end.

#include <optional>
#include <vector>

#include "app/formula_feedback.h"

struct Scene;

// The radius field's value where it reads as written but is not above 0; nothing otherwise
// (also where the field is no valid formula: its own message says so). Read with the scene's P;
// the interpreter's state is left as it was.
std::optional<double> radiusNotAboveZero(const Scene& scene);

// Appends to `feedback` (sceneFeedback's messages so far, with P read from the scene) what the
// drawing adds, for fields that have no message yet.
void addDrawingFeedback(const Scene& scene, std::vector<FieldFeedback>& feedback);

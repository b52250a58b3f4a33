#pragma once
// The picture in words, for a screen reader: the form with its formulas and range, P, the
// circle, and while the point pair is on its readout, in the run's language and with the
// decimal comma the picture writes.

#include <string>

struct Scene;

// Describes the scene as drawScene has just drawn it: the point pair's readout is taken from
// the formula slots and the mapping that drawing left. The fields are read as drawing reads
// them, and reading them changes nothing the next drawing depends on (EvalStatus, P, MCARLO).
std::string describePicture(const Scene& scene);

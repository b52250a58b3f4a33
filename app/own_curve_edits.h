#pragma once
// What the menu "Kurven" does to the list of own curves, as new lists for the front end to
// write and show: keeping the curve shown, renaming, deleting and taking in the curves of a
// passed-on file. Names are checked by curveNameFault (app/own_curves.h) before a curve is kept
// or renamed; the order is the one kept in the file, new curves last.

#include <string>
#include <string_view>
#include <vector>

#include "app/own_curves.h"
#include "app/scene.h"

// The curve the scene shows under that name: its form and formulas (polar: no Y formula).
OwnCurve ownCurveOfScene(const Scene& scene, std::string name);

// The curves with one more at the end.
std::vector<OwnCurve> withOwnCurve(std::vector<OwnCurve> curves, OwnCurve curve);

// Every curve but the one of that name: the others a new name for it must differ from, and the
// list after deleting it.
std::vector<OwnCurve> withoutOwnCurve(const std::vector<OwnCurve>& curves, std::string_view name);

// The curve of that name renamed, in its place.
std::vector<OwnCurve> withOwnCurveRenamed(std::vector<OwnCurve> curves, std::string_view name,
                                          const std::string& newName);

// The curves with those of a passed-on file after them: a curve identical to one there already
// is left out, another of a name taken gets a number ("Herz (2)", "Herz (3)", …); one whose name
// is then too long, or was no usable name, is left out too.
std::vector<OwnCurve> withImportedCurves(std::vector<OwnCurve> curves,
                                         const std::vector<OwnCurve>& imported);

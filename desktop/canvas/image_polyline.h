#pragma once
// Which Qt the pixels of writeSolidPolyline (ugraph/solid_polyline.h) were read from, and
// whether the running Qt is of that version.

#include "ugraph/solid_polyline.h"

// The Qt version whose pixels writeSolidPolyline reproduces.
inline constexpr const char* PolylineRulesQtVersion = "6.4.2";

// Whether the Qt this program runs with is of the same minor version as the one above. On
// another one the canvas leaves polylines to QPainter: slower, but surely Qt's own pixels.
bool runningQtHasThesePolylineRules();

#include "ugraph/drawing_style.h"

DrawingStyle CurrentDrawingStyle;

bool isClassicStyle() { return CurrentDrawingStyle == DrawingStyle{}; }

void resetDrawingStyle() { CurrentDrawingStyle = DrawingStyle{}; }

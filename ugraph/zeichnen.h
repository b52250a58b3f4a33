#pragma once
// The plot dispatcher: reads the plot job command by command, numbers the curves, gives each
// its pen colour and calls its renderer. Besides the curves: the image of the grid ("#G") and
// the point pair ("#A"), which are no curves and take no number, and the transition curve
// ("#S"), which does. Draws nothing through a viewport that is not drawable.

#include "ugraph/canvas.h"

void zeichnen(Canvas& canvas);

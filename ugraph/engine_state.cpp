#include "ugraph/engine_state.h"

#include "ugraph/curve_style.h"
#include "ugraph/drawing_style.h"
#include "ugraph/grid_switches.h"
#include "ugraph/koordinatensystem.h"
#include "ugraph/plot_job.h"
#include "ugraph/viewport.h"

void resetPlotEngineState() {
    resetPlotJob();
    resetViewport();
    resetGridSwitches();
    resetLegendSlots();
    resetDrawingStyle();
    resetDrawnYLabelColumns();
}

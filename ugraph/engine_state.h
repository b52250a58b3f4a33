#pragma once
// All process-wide state of the plot engine back to its start-up values, for tests:
// empty PlotJob, zero Viewport, coarse grid on, fine grid off, empty LegendSlots, the classic drawing style,
// no y label columns drawn.

void resetPlotEngineState();

#pragma once
// The step of the curve parameter in the plot job. It is 0.01, unless the range and the cost
// of the formulas together would keep one redraw busy for longer than a fraction of the 20 ms
// animation tick; then the redraw takes as many samples as the budget affords, spread over the
// whole range, so that a huge range, a formula of thousands of characters or one of the
// functions summed from long series still draws the whole curve, only more coarsely, and the
// window stays responsive.

#include <span>
#include <string>

inline constexpr double StandardStep = 0.01;

// Work of one redraw in units of one formula character evaluated once per sample (the
// interpreter's EvalWork). A sample costs about as much as 40 characters besides its formulas
// (the point and its image drawn, the evaluation started). A default picture costs about 35000
// units and 0.6 ms here. The widest range a library curve suggests, -8*PI to 8*PI for formulas
// of 28 characters, costs about 342000 and keeps its 0.01: a teacher who types a suggested
// range sees the curve exactly as sampled everywhere else. What costs more is typed on purpose
// (huge ranges, formulas of thousands of characters, long series at every sample), and there
// the tick matters more than the step.
inline constexpr double SampleWorkBudget = 350000;
inline constexpr double SampleOverheadCharacters = 40;

// The interpreter's work for one sample of the formulas (with X as their variable) over the
// parameter range from start to end: the mean over a few values spread evenly over the range.
// For formulas without loops and without huge sine arguments this is the number of their
// characters. The evaluations leave
// MCARLO's sequence where it was; they do change EvalStatus.
double sampleWork(std::span<const std::string> formulas, double start, double end);

double samplingStep(double start, double end, double workPerSample);

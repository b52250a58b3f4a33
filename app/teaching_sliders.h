#pragma once
// The teaching panel's two sliders as the views see them: A's slider runs over the range
// "von" … "bis" (start at the left, also when it is the larger value) in PointSteps, the slow
// motion's over 0 … 1 in TransitionSteps. Both front ends show the views with these.

#include <string>

struct Scene;

// A on the curve at the slider's step: the views with K written as a drag writes it, the point
// pair on and A on the curve. Reads "von" and "bis".
void placePointAtStep(Scene& scene, int step);
// The step of A's slider for K over the range from start to end.
int pointStep(double k, double start, double end);

// s at the slider's step, and the step of s.
double transitionAtStep(int step);
int transitionStep(double s);

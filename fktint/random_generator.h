#pragma once
// The one pseudo-random generator of the process, behind MCARLO. Seeded with a fixed
// value, never from the clock, so every run draws the same sequence.

#include <random>

// Next uniform number in [0, 1) with 53 random bits.
double drawUniform();
// Back to the fixed seed.
void reseedRandomGenerator();

// While one lives, evaluations may draw as they like: afterwards MCARLO goes on with the
// numbers it would have drawn had they not happened (for evaluations that only measure).
class PreservedRandomSequence {
public:
    PreservedRandomSequence();
    ~PreservedRandomSequence();
    PreservedRandomSequence(const PreservedRandomSequence&) = delete;
    PreservedRandomSequence& operator=(const PreservedRandomSequence&) = delete;

private:
    std::mt19937_64 saved_;
};

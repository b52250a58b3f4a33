#pragma once
// The scale of a printed picture: one unit of the coordinate system measures this many
// centimetres on the paper.

#include <cmath>

// Below a millimetre a unit shows nothing a pupil can read; beyond ten metres even one unit
// leaves the page.
inline constexpr double SmallestUnitCm = 0.1;
inline constexpr double LargestUnitCm = 1000;

inline bool unitCmIsValid(double unitCm) {
    return std::isfinite(unitCm) && unitCm >= SmallestUnitCm && unitCm <= LargestUnitCm;
}

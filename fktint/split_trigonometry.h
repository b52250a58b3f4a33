#pragma once
// Sine and cosine in double arithmetic together with what the double leaves out, accurate
// enough to tell how the Extended sine and cosine round to double for nearly every
// argument (see matchesExtendedRounding): the rows built on them take 13 ns a call where the
// Extended path took 22 (65 and 25 ns when each call waits for the one before), and that
// path remains the definition and the fallback. Like every fast path, these bounds assume the
// x87 Extended (asserted in extended_rounding.h).

#include "fktint/extended.h"
#include "fktint/extended_rounding.h"

// sin x as value + error, within 2^-11.5 units in the last place of value of the true sine.
// The value is NaN, which matchesExtendedRounding refuses, where that bound would not hold:
// for |x| >= 2^20, NaN and infinities, 0, and results tiny against x (x next to a nonzero
// multiple of pi).
SplitDouble splitSine(double x);

// The same for cos x (NaN next to odd multiples of pi/2).
SplitDouble splitCosine(double x);

// The split values are within 2^-11.5 units in the last place of the true ones,
// extendedSine and extendedCosine within 5 2^-11 (see extended_trigonometry.cpp): together
// less than 2^-8, so an estimate that far from a midpoint between doubles decides how the
// Extended result rounds.
inline constexpr int SplitTrigonometryMarginBits = 8;

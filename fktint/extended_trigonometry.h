#pragma once

#include "fktint/extended.h"
// Sine and cosine in Extended, several times faster than the C library's sinl and
// cosl (whose argument reduction takes the slow general path for every |x| > pi/4),
// with the same 64-bit precision. The curve renderers call SIN and COS hundreds of
// thousands of times a second.

Extended extendedSine(Extended x);
Extended extendedCosine(Extended x);

#pragma once
// Numbers as the picture shows them to the user: a fixed number of decimals, kept even when
// they are zeros (a readout that changes its width while A moves would jump), a decimal comma,
// never "-0,00". Magnitudes from 10^9 on, which fixed notation would spread over hundreds of
// digits, are written as mantissa and power of ten: 4,00E+17.

#include <string>

std::string formatDecimalComma(long double value, int decimals);

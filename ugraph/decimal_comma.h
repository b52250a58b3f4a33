#pragma once
// Numbers as the picture shows them to the user: a fixed number of decimals, kept even when
// they are zeros (a readout that changes its width while A moves would jump), the run's decimal
// separator, never "-0,00". Magnitudes from 10^9 on, which fixed notation would spread over
// hundreds of digits, are written as mantissa and power of ten: 4,00E+17.
//
// The decimal separator is the one every number a person reads is written with, in the picture,
// the window and the page alike: a comma in German (the start), a point in English. The
// application layer sets it with the language (useTextLanguage); formulas and files keep the
// point whatever it is.

#include <string>

std::string formatDecimalComma(long double value, int decimals);

// ',' or '.'; ',' until set.
void useDecimalSeparator(char separator);
char decimalSeparator();

// The text with its decimal point (the first '.') written as the run's separator.
std::string withDecimalSeparator(std::string text);

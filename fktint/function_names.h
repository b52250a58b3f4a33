#pragma once
// The names of the formula functions and how a name in a formula is found.

#include <string_view>

#include "fktint/parser_state.h"

// All names in one text; a name's function number is the position (from 1) of its
// first occurrence, so an abbreviation reaches the first word that contains it.
inline constexpr std::string_view FunctionNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 "
    "COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL "
    "WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW "
    "TANW COTW ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC";

// Function numbers of the elementary rows (the special ones are in special_functions.h).
namespace function_number {
inline constexpr int SQR = 1, SQRT = 5, EXP = 10, LN = 14, ABS = 17, SIN = 24, COS = 28, TAN = 32,
                     ARCCOS = 36, LG = 43, ARCTAN = 46, SINH = 53, COSH = 58, TANH = 63, INT = 68,
                     SGN = 72, F1 = 76, F2 = 79, F3 = 82, F4 = 85, COT = 88, LD = 92, ARCSIN = 95,
                     ARSINH = 102, ARCOSH = 109, ARTANH = 116, SEC = 123, GAUSS = 133, MCARLO = 139,
                     WURZEL = 171, WURZEL3 = 178, EHOCH = 186, WURZEL4 = 192, W3 = 200, W4 = 203,
                     LOG = 206, CSC = 210, WP = 214, F5 = 217, VORZEICHEN = 220, FRAC = 231,
                     EXPP = 236, HEAVISIDE = 249, SINW = 259, COSW = 264, TANW = 269, COTW = 274,
                     ARCTANW = 279, ARCSINW = 287, GSUMME = 295, ARCCOT = 326, ARCSEC = 333;
}

// Position (from 1) of the first occurrence of name in FunctionNames, 0 if none;
// the same as FunctionNames.find(name) + 1, through a precomputed table.
int functionNumberOf(std::string_view name);

// True for the numbers that start a word and so select a function.
bool selectsFunction(int number);

// Reads the name at the position (up to the first "(" or the end), moves behind the "("
// and returns the name's function number; 0, with status 1, for an unknown name.
int findFunction(ParserState& state);

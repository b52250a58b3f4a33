#pragma once
// The names of the formula functions and how a name in a formula is found.

#include <cstddef>
#include <string_view>

#include "fktint/parser_state.h"

// All names in one text; a name's function number is the position (from 1) of its
// first occurrence, so an abbreviation reaches the first word that contains it.
inline constexpr std::string_view FunctionNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 "
    "COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL "
    "WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW "
    "TANW COTW ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC";

// The function number of a name that stands as a word of FunctionNames. A name whose first
// occurrence is not that word (it is part of an earlier word) could never be called, so it
// stops the build rather than giving a number the lookup never returns.
consteval int functionNumber(std::string_view name) {
    const std::size_t at = FunctionNames.find(name);
    const std::size_t behind = at + name.size();
    if (name.empty() || at == std::string_view::npos || (at > 0 && FunctionNames[at - 1] != ' ') ||
        (behind < FunctionNames.size() && FunctionNames[behind] != ' ')) {
        throw "not a word of FunctionNames at its first occurrence";
    }
    return static_cast<int>(at + 1);
}

// Function numbers of the elementary rows (the special ones are in special_functions.h).
namespace function_number {
inline constexpr int SQR = functionNumber("SQR");
inline constexpr int SQRT = functionNumber("SQRT");
inline constexpr int EXP = functionNumber("EXP");
inline constexpr int LN = functionNumber("LN");
inline constexpr int ABS = functionNumber("ABS");
inline constexpr int SIN = functionNumber("SIN");
inline constexpr int COS = functionNumber("COS");
inline constexpr int TAN = functionNumber("TAN");
inline constexpr int ARCCOS = functionNumber("ARCCOS");
inline constexpr int LG = functionNumber("LG");
inline constexpr int ARCTAN = functionNumber("ARCTAN");
inline constexpr int SINH = functionNumber("SINH");
inline constexpr int COSH = functionNumber("COSH");
inline constexpr int TANH = functionNumber("TANH");
inline constexpr int INT = functionNumber("INT");
inline constexpr int SGN = functionNumber("SGN");
inline constexpr int F1 = functionNumber("F1");
inline constexpr int F2 = functionNumber("F2");
inline constexpr int F3 = functionNumber("F3");
inline constexpr int F4 = functionNumber("F4");
inline constexpr int COT = functionNumber("COT");
inline constexpr int LD = functionNumber("LD");
inline constexpr int ARCSIN = functionNumber("ARCSIN");
inline constexpr int ARSINH = functionNumber("ARSINH");
inline constexpr int ARCOSH = functionNumber("ARCOSH");
inline constexpr int ARTANH = functionNumber("ARTANH");
inline constexpr int SEC = functionNumber("SEC");
inline constexpr int GAUSS = functionNumber("GAUSS");
inline constexpr int MCARLO = functionNumber("MCARLO");
inline constexpr int WURZEL = functionNumber("WURZEL");
inline constexpr int WURZEL3 = functionNumber("WURZEL3");
inline constexpr int EHOCH = functionNumber("EHOCH");
inline constexpr int WURZEL4 = functionNumber("WURZEL4");
inline constexpr int W3 = functionNumber("W3");
inline constexpr int W4 = functionNumber("W4");
inline constexpr int LOG = functionNumber("LOG");
inline constexpr int CSC = functionNumber("CSC");
inline constexpr int WP = functionNumber("WP");
inline constexpr int F5 = functionNumber("F5");
inline constexpr int VORZEICHEN = functionNumber("VORZEICHEN");
inline constexpr int FRAC = functionNumber("FRAC");
inline constexpr int EXPP = functionNumber("EXPP");
inline constexpr int HEAVISIDE = functionNumber("HEAVISIDE");
inline constexpr int SINW = functionNumber("SINW");
inline constexpr int COSW = functionNumber("COSW");
inline constexpr int TANW = functionNumber("TANW");
inline constexpr int COTW = functionNumber("COTW");
inline constexpr int ARCTANW = functionNumber("ARCTANW");
inline constexpr int ARCSINW = functionNumber("ARCSINW");
inline constexpr int GSUMME = functionNumber("GSUMME");
inline constexpr int ARCCOT = functionNumber("ARCCOT");
inline constexpr int ARCSEC = functionNumber("ARCSEC");
}  // namespace function_number

// Position (from 1) of the first occurrence of name in FunctionNames, 0 if none;
// the same as FunctionNames.find(name) + 1, through a precomputed table.
int functionNumberOf(std::string_view name);

// True for the numbers that start a word and so select a function.
bool selectsFunction(int number);

// Reads the name at the position (up to the first "(" or the end), moves behind the "("
// and returns the name's function number; 0, with StatusSyntaxError, for an unknown name.
int findFunction(ParserState& state);

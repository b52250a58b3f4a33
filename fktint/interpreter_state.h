#pragma once
// The interpreter's process-wide state: status byte, formula variables, formula slots.
// The program is single-threaded; tests call resetInterpreterState() to start clean.

#include <array>
#include <cstdint>
#include <string>

// Cap of every final result and substitute for overflow and division by zero.
inline constexpr double ValueLimit = 1e10;

// Status left by the last evaluation: 0 fine, 1 syntax, 2 domain/overflow guard,
// 3 step-function value (do not join), 4 value limited.
extern unsigned char EvalStatus;

// Work done by the interpreter since start, in units of about one formula character read:
// each evaluation adds its text's length, and each pass of a loop whose length the
// arguments decide (series terms, the binomial product, Euler's phi, Gamma's steps, the
// library's reduction of huge sine and cosine arguments) adds its cost in those units. Callers compare readings to tell what a
// formula costs; it is never reset, as nothing depends on its absolute value.
extern std::uint64_t EvalWork;

// The formula variables; only P is ever assigned by the program.
struct FormulaVariables {
    double P = 0, Q = 0, R = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
};
extern FormulaVariables FormulaVars;

// Formula texts numbered 1 to 10 (index 0 unused): 1-5 bodies of F1-F5,
// 6 and 7 the parametric X and Y formulas, 8 the polar formula. CP1252 bytes.
extern std::array<std::string, 11> FormulaSlots;

// Back to the start-up values: status 0, all variables 0, all slots empty,
// and the MCARLO generator re-seeded to its fixed seed.
void resetInterpreterState();

#pragma once
// The interpreter's process-wide state, all of it in this one list: every variable that
// outlives an evaluate call, with who writes it and how it goes back to its start value.
// The program is single-threaded; tests call resetInterpreterState() to start clean.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Cap of every final result and substitute for overflow and division by zero.
inline constexpr double ValueLimit = 1e10;

// The codes EvalStatus takes. The status stays a plain byte that every evaluation writes and
// the caller reads right after the call; these are the codes' names.
enum EvalStatusCode : unsigned char {
    StatusFine = 0,         // no problem
    StatusSyntaxError = 1,  // the text is no formula (or a user function could not be called)
    StatusDomainError = 2,  // domain error or overflow guard: the value is a substitute
    StatusStepValue = 3,    // value of a step function: not to be joined to its neighbours
    StatusLimited = 4,      // the value was limited to ValueLimit
};

// Status left by the last evaluation, one of EvalStatusCode; the last writer wins.
// Written by evaluate and the rows and operators it calls; reset to StatusFine.
extern unsigned char EvalStatus;

// Work done by the interpreter, in units of about one formula character read: each
// evaluation adds its text's length, and each pass of a loop whose length the arguments
// decide (series terms, the binomial product, Euler's phi, Gamma's steps, the library's
// reduction of huge sine and cosine arguments) adds its cost in those units. Callers compare
// readings to tell what a formula costs; only the reset sets it back to 0 (nothing depends on
// its absolute value).
extern std::uint64_t EvalWork;

// The formula variables; only P is ever assigned by the program.
struct FormulaVariables {
    double P = 0, Q = 0, R = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
};
// Written by the window and the tools, read by evaluate; reset to all 0.
extern FormulaVariables FormulaVars;

// Formula texts numbered 1 to 10 (index 0 unused), CP1252 bytes. Written by the window and
// the renderers (for the time of one drawing), read by F1 to F5; reset to all empty.
extern std::array<std::string, 11> FormulaSlots;

// The slots the program uses; 9 and 10 are never written.
inline constexpr std::size_t FirstUserFunctionSlot = 1;  // F1 to F5 are slots 1 to 5
inline constexpr std::size_t LastUserFunctionSlot = 5;
inline constexpr std::size_t XFormulaSlot = 6;      // parametric X = f(K)
inline constexpr std::size_t YFormulaSlot = 7;      // parametric Y = g(K)
inline constexpr std::size_t PolarFormulaSlot = 8;  // polar r = F(W)

// F1 to F5 open right now, across nested evaluations. Counted up and down around each user
// function call (call_function.cpp), so 0 between evaluations; reset to 0.
extern int NestedUserFunctions;

// EvalWork when the outermost evaluation running now began: evaluate sets it whenever no
// user function is open, and user functions stop when they have read too much since. Reset
// to 0 with EvalWork.
extern std::uint64_t OutermostEvaluationWork;

// Brackets and function calls open right now, across nested evaluations of F1 to F5 too.
// Counted up and down around each level by the parser (parser.cpp), so 0 between
// evaluations; reset to 0.
extern int NestingDepth;

// Also shared, and kept behind its own functions: the generator of MCARLO
// (random_generator.h), drawn by MCARLO and saved and restored by PreservedRandomSequence;
// reset to its fixed seed.

// Back to the start-up values: every variable above as its comment says.
void resetInterpreterState();

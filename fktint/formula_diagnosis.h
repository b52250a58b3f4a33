#pragma once
// Where a formula stopped being read, and why: the interpreter's answer beside value and status.
// It comes from a separate call that reads the formula with the very grammar of evaluate and
// notes what it meets; evaluate itself never records anything.

#include <cstddef>
#include <string_view>

// One code per reason a formula is not read as written. The first four make the status 1.
enum class FormulaProblem : unsigned char {
    None,
    EmptyFormula,         // nothing but blanks, or no text at all
    UnknownName,          // a name that selects no function (span: the name)
    UnexpectedCharacter,  // where an operator belongs stands a character that is none (span: it)
    MissingOperand,       // where a number, variable, bracket or function belongs stands none
    UnexpectedEnd,        // the text ends where an operand belongs
    TooDeep,              // brackets and calls nested beyond the interpreter's limit
    UserFunctionFailed,   // F1 to F5 gave status 1: empty slot, or its own formula failed
    UnmatchedCloser,      // a closer with no bracket open ends the formula (span: it to the end)
    UnreadEnd,            // the last character is not read (span: it); status unchanged
    UnclosedBracket,      // the end of the text closes a bracket (span: the outermost opener)
};

// True for the problems that make the interpreter read something else than what stands there;
// an unclosed bracket only notes what the end of the text closes.
bool isRejection(FormulaProblem problem);

struct FormulaDiagnosis {
    double value = 0;
    unsigned char status = 0;  // as evaluate leaves EvalStatus
    FormulaProblem problem = FormulaProblem::None;
    // Span of the problem in the text as given (bytes, end exclusive); empty for None.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Evaluates text at X = x exactly as evaluate does (same value, same EvalStatus, same draws of
// MCARLO) and reports the first problem met. Costs about two evaluations.
FormulaDiagnosis diagnoseFormula(std::string_view text, double x);

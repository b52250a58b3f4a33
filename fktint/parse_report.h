#pragma once
// What the reporting parse notes while it reads: the first problem, how the expression that
// returned last ended, and the brackets that only the end of the text closed. Only the
// reporting instantiation of the parser writes here; the evaluating one never looks at it.

#include <cstddef>

#include "fktint/formula_diagnosis.h"

struct ParseReport {
    FormulaProblem problem = FormulaProblem::None;
    std::size_t begin = 0;  // indices into the normalised text, end exclusive
    std::size_t end = 0;
    // The innermost expression ended because the text ended (or only its last character was
    // left), not at a closer or an unknown character.
    bool stoppedAtEnd = false;
    int unclosedBrackets = 0;
    // The opener of the outermost of them ("(" or a function's name and "("), end exclusive.
    std::size_t unclosedBegin = 0;
    std::size_t unclosedEnd = 0;

    // A bracket opened at [from, to) was closed by the end of the text if its expression
    // stopped there; the outermost such bracket returns last.
    void bracketEnded(std::size_t from, std::size_t to) {
        if (!stoppedAtEnd) return;
        ++unclosedBrackets;
        unclosedBegin = from;
        unclosedEnd = to;
    }

    // Keeps the first problem: later ones follow from it.
    void note(FormulaProblem what, std::size_t from, std::size_t to) {
        if (problem != FormulaProblem::None) return;
        problem = what;
        begin = from;
        end = to;
    }
};

// The report of the reporting parse running now (the interpreter is single-threaded).
inline ParseReport CurrentParseReport;

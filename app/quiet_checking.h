#pragma once
// Evaluating between two drawings without touching what the next drawing depends on: while a
// QuietChecking lives, evaluations may do as they like; afterwards EvalStatus, the MCARLO
// sequence and P are as they were.

#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

class QuietChecking {
public:
    QuietChecking() = default;
    ~QuietChecking() {
        EvalStatus = status_;
        FormulaVars.P = parameter_;
    }
    QuietChecking(const QuietChecking&) = delete;
    QuietChecking& operator=(const QuietChecking&) = delete;

private:
    unsigned char status_ = EvalStatus;
    double parameter_ = FormulaVars.P;
    PreservedRandomSequence sequence_;
};

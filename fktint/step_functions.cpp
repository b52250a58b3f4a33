// Rows for rounding, sign and steps.

#include <cmath>

#include "fktint/elementary_functions.h"
#include "fktint/interpreter_state.h"

double integerPartRow(double t) {
    const double v = std::floor(t);
    EvalStatus = StatusStepValue;
    return v;
}

// Keeps the sign of t: FRAC(-2.5) is -0.5.
double fractionalPartRow(double t) {
    if (std::fabs(t) >= ValueLimit) {
        EvalStatus = StatusDomainError;
        return 0;
    }
    return t - std::trunc(t);
}

// Clears the status: an error inside the argument does not survive its sign.
double signRow(double t) {
    EvalStatus = StatusFine;
    return t == 0 ? 0 : t / std::fabs(t);
}

double heavisideRow(double t) {
    EvalStatus = StatusStepValue;
    if (t < 0) {
        return 0;
    }
    return t == 0 ? 0.5 : 1;
}

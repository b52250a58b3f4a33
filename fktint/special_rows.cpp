/*
 * Maps a function-table row number to its special-function routine and applies that row's status
 * rule. GAMMALN, BESSJ0 and BESSJ1 go through specialFunction, which resets EvalStatus and reports
 * failure in a flag that selectorRow turns into StatusLimited; the other rows set EvalStatus
 * themselves or not at all. BETA takes its second argument from FormulaVars.P, the Jacobi rows
 * take their modulus from FormulaVars.Q, and the Airy rows compute both values and keep one.
 */
#include "fktint/extended.h"
#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"

double specialFunction(SpecialKind kind, double x, bool& error) {
    // Clearing the status here discards whatever the formula set before,
    // the argument's own evaluation included.
    error = false;
    EvalStatus = StatusFine;
    switch (kind) {
        // Only logGamma can set error; for the Bessel kinds it stays false.
        case SpecialKind::LogGamma: return logGamma(x, error);
        case SpecialKind::BesselJ0: return besselJ0(x);
        case SpecialKind::BesselJ1: break;
    }
    // BesselJ1, and any kind value not listed in the switch, ends here.
    return besselJ1(x);
}

namespace {

// GAMMALN, BESSJ0 and BESSJ1 go through the selector; its error becomes StatusLimited.
double selectorRow(SpecialKind kind, double t) {
    bool failed = false;
    const double value = specialFunction(kind, t, failed);
    if (failed) {
        // Set after the call, because the selector cleared EvalStatus on entry.
        EvalStatus = StatusLimited;
    }
    return value;
}

enum class Airy { Ai, Bi };

double airyRow(Airy which, double t) {
    double ai = 0;
    double bi = 0;
    airyFunctions(t, ai, bi);
    return which == Airy::Ai ? ai : bi;
}

enum class Jacobi { Sn, Cn, Dn };

// The modulus is Q; only its square enters, as the parameter 1 - Q^2 rounded to double.
double jacobiRow(Jacobi which, double t) {
    const Extended q = FormulaVars.Q;
    double sn = 0;
    double cn = 0;
    double dn = 0;
    // The square is taken in Extended before the cast, e.g. Q = 0.6 gives emc = 1 - 0.36 = 0.64.
    jacobiElliptic(t, static_cast<double>(1 - q * q), sn, cn, dn);
    switch (which) {
        case Jacobi::Sn: return sn;
        case Jacobi::Cn: return cn;
        case Jacobi::Dn: break;
    }
    return dn;
}

}  // namespace

double callSpecialFunction(int number, double t) {
    namespace n = special_function_number;
    switch (number) {
        case n::GAMMA: return gammaFunction(t);
        case n::GAMMALN: return selectorRow(SpecialKind::LogGamma, t);
        case n::BETA: return betaFunction(t, FormulaVars.P);
        case n::BESSJ0: return selectorRow(SpecialKind::BesselJ0, t);
        case n::BESSJ1: return selectorRow(SpecialKind::BesselJ1, t);
        case n::SI: return sineIntegral(t);
        case n::CI: return cosineIntegral(t);
        case n::EI: return exponentialIntegral(t);
        case n::AI: return airyRow(Airy::Ai, t);
        case n::BI: return airyRow(Airy::Bi, t);
        case n::SN: return jacobiRow(Jacobi::Sn, t);
        case n::CN: return jacobiRow(Jacobi::Cn, t);
        case n::DN: return jacobiRow(Jacobi::Dn, t);
        case n::EULERPHI: return eulerPhi(t);
        default: EvalStatus = StatusSyntaxError; return 0;
    }
}

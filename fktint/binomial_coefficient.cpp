#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fktint/extended.h"
#include "fktint/interpreter_state.h"
#include "fktint/operators.h"

namespace {

// The product loop runs once per unit of R. A user's R can ask for 10^8 passes (or,
// beyond 2^64, for endless ones, as R - 1 == R there); passes beyond this bound give
// ValueLimit with StatusDomainError like any other value the operator cannot deliver.
constexpr int MostPasses = 10000;

// What one pass costs, in EvalWork units (an Extended product and quotient).
constexpr std::uint64_t PassWork = 3;

bool isWhole(Extended v) { return extended::trunc(v) == v; }

}  // namespace

double binomialCoefficient(double left, double right) {
    Extended l = left;
    Extended r = right;
    // For whole L >= R >= 1 the partial products rise monotonically to C(L, R) = C(L, L - R)
    // in either form, so the shorter loop gives the same value and the same overflow
    // verdict; for L = R every factor is exactly 1.
    if (EvalStatus == StatusFine && isWhole(l) && isWhole(r) && r >= 1 && l >= r) {
        if (l == r) {
            return 1;
        }
        r = std::min(r, l - r);
    }
    Extended acc = 1;
    int passes = 0;
    // EvalStatus is the loop's error flag: a status set earlier in the formula ends it
    // after the first pass and makes the value ValueLimit.
    do {
        EvalWork += PassWork;
        if (r != 0) {
            acc = acc * l / r;
        } else {
            EvalStatus = StatusDomainError;
        }
        if (acc > ValueLimit) {
            EvalStatus = StatusDomainError;
        }
        l -= 1;
        r -= 1;
        if (acc == 0) {
            break;  // every further factor keeps it 0
        }
        if (++passes == MostPasses && r > 0 && EvalStatus == StatusFine) {
            EvalStatus = StatusDomainError;
        }
    } while (r > 0 && EvalStatus == StatusFine);
    return EvalStatus == StatusFine ? static_cast<double>(acc) : ValueLimit;
}

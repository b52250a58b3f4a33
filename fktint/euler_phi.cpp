#include <cmath>
#include <cstdint>
#include <utility>

#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"

long long gcd(long long a, long long b) {
    if (a < b) {
        std::swap(a, b);
    }
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

double eulerPhi(double x) {
    // nearbyint rounds halves to even in the default rounding mode. The range is
    // checked on the rounded double, before any conversion to an integer, so huge
    // values, infinities and NaN are rejected without an out-of-range cast.
    const double rounded = std::nearbyint(x);
    if (!(rounded >= 1 && rounded <= 10000)) {
        EvalStatus = StatusSyntaxError;
        return 0;
    }
    const auto n = static_cast<long long>(rounded);
    // The body runs at least once, so n = 1 counts i = 1 as well.
    long long count = 0;
    long long i = 1;
    // Each pass costs a greatest common divisor, about five EvalWork units.
    EvalWork += 5 * static_cast<std::uint64_t>(n);
    do {
        if (gcd(i, n) == 1) {
            ++count;
        }
        ++i;
    } while (i < n);
    return static_cast<double>(count);
}

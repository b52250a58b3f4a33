#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fktint/extended.h"
#include "fktint/interpreter_state.h"
#include "fktint/special_functions.h"

// Si, Ci and Ei summed from their power series. Each term comes from a running
// logarithm of its magnitude, so no factorial or power is formed on its own.
// A sum ends at the first update that changes it by less than 1e-4.
//
// Termination: the argument test is written so that NaN fails it too; every
// argument that passes is finite and below 50, where the terms pass their peak
// and fall below 1e-4 within about 150 powers of x.

namespace {

constexpr Extended stopChange = XL(0.0001);

// What one term costs, in EvalWork units (an exponential and a few sums).
constexpr std::uint64_t TermWork = 8;

// ln n for the small whole numbers the series step through, from the library at run
// time, as the terms always were: the compiler would fold the calls into correctly
// rounded constants at build time (even through a volatile argument, where it evaluates
// a static initialiser), and those differ from the library's in a few last bits, which
// the cancelling series magnify near the bounds. A series below the argument bounds (50
// and 40) stays below n = 300.
constexpr int TabulatedLogarithms = 300;
std::array<Extended, TabulatedLogarithms> LogarithmTable;
bool LogarithmTableFilled = false;

Extended logOfWhole(int n) {
    if (n >= TabulatedLogarithms) {
        return extended::log(static_cast<Extended>(n));
    }
    if (!LogarithmTableFilled) {
        for (int k = 1; k < TabulatedLogarithms; ++k) {
            const volatile int whole = k;
            LogarithmTable[static_cast<std::size_t>(k)] = extended::log(static_cast<Extended>(whole));
        }
        LogarithmTableFilled = true;
    }
    return LogarithmTable[static_cast<std::size_t>(n)];
}

bool outsideRange(double x, double upperBound) {
    if (x > 0 && x < upperBound) {
        return false;
    }
    EvalStatus = StatusDomainError;
    return true;
}

// Adds the terms x^(i+2) / ((i+2) (i+2)!) for i = first, first + 2, ... to s,
// each with the sign signOf(i), until one changes s by less than stopChange.
// L enters as ln of the term before the first.
template <typename SignOf>
Extended sumOddOrEvenPowers(Extended x, Extended s, Extended L, int first,
                               SignOf signOf) {
    const Extended lnX = extended::log(x);
    for (int i = first;; i += 2) {
        L = L + 2 * lnX + logOfWhole(i) - logOfWhole(i + 1) - 2 * logOfWhole(i + 2);
        EvalWork += TermWork;
        const Extended term = extended::exp(L);
        const Extended old = s;
        s += signOf(i) ? term : -term;
        if (extended::fabs(s - old) < stopChange) {
            return s;
        }
    }
}

}  // namespace

double sineIntegral(double x) {
    if (outsideRange(x, 50)) {
        return 0;
    }
    const Extended lx = x;
    // The x^3 term is subtracted, then the signs alternate.
    return static_cast<double>(
        sumOddOrEvenPowers(lx, lx, extended::log(lx), 1, [](int i) { return (i - 1) / 2 % 2 == 1; }));
}

double cosineIntegral(double x) {
    if (outsideRange(x, 50)) {
        return 0;
    }
    const Extended lx = x;
    // Euler's constant with five decimals here, unlike the exponential integral.
    const Extended s = extended::log(lx) + XL(0.57722) - lx * lx / 4;
    return static_cast<double>(
        sumOddOrEvenPowers(lx, s, 2 * extended::log(lx / 2), 2, [](int i) { return i / 2 % 2 == 1; }));
}

double exponentialIntegral(double x) {
    if (outsideRange(x, 40)) {
        return 0;
    }
    const Extended lx = x;
    const Extended lnX = extended::log(lx);
    Extended s = lnX + lx + XL(0.57722156649) + lx * lx / 4;
    Extended L = 2 * extended::log(lx / 2);
    for (int i = 2;; ++i) {
        L = L + lnX + logOfWhole(i) - 2 * logOfWhole(i + 1);
        EvalWork += TermWork;
        const Extended old = s;
        s += extended::exp(L);
        if (extended::fabs(s - old) < stopChange) {
            return static_cast<double>(s);
        }
    }
}

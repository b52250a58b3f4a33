#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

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

constexpr long double stopChange = 0.0001L;

// What one term costs, in EvalWork units (an exponential and a few sums).
constexpr std::uint64_t TermWork = 8;

// ln n for the small whole numbers the series step through, from the library at run
// time, as the terms always were: the compiler would fold the calls into correctly
// rounded constants at build time (even through a volatile argument, where it evaluates
// a static initialiser), and those differ from the library's in a few last bits, which
// the cancelling series magnify near the bounds. A series below the argument bounds (50
// and 40) stays below n = 300.
constexpr int TabulatedLogarithms = 300;
std::array<long double, TabulatedLogarithms> LogarithmTable;
bool LogarithmTableFilled = false;

long double logOfWhole(int n) {
    if (n >= TabulatedLogarithms) {
        return std::log(static_cast<long double>(n));
    }
    if (!LogarithmTableFilled) {
        for (int k = 1; k < TabulatedLogarithms; ++k) {
            const volatile long double whole = k;
            LogarithmTable[static_cast<std::size_t>(k)] = std::log(whole);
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
long double sumOddOrEvenPowers(long double x, long double s, long double L, int first,
                               SignOf signOf) {
    const long double lnX = std::log(x);
    for (int i = first;; i += 2) {
        L = L + 2 * lnX + logOfWhole(i) - logOfWhole(i + 1) - 2 * logOfWhole(i + 2);
        EvalWork += TermWork;
        const long double term = std::exp(L);
        const long double old = s;
        s += signOf(i) ? term : -term;
        if (std::fabs(s - old) < stopChange) {
            return s;
        }
    }
}

}  // namespace

double sineIntegral(double x) {
    if (outsideRange(x, 50)) {
        return 0;
    }
    const long double lx = x;
    // The x^3 term is subtracted, then the signs alternate.
    return static_cast<double>(
        sumOddOrEvenPowers(lx, lx, std::log(lx), 1, [](int i) { return (i - 1) / 2 % 2 == 1; }));
}

double cosineIntegral(double x) {
    if (outsideRange(x, 50)) {
        return 0;
    }
    const long double lx = x;
    // Euler's constant with five decimals here, unlike the exponential integral.
    const long double s = std::log(lx) + 0.57722L - lx * lx / 4;
    return static_cast<double>(
        sumOddOrEvenPowers(lx, s, 2 * std::log(lx / 2), 2, [](int i) { return i / 2 % 2 == 1; }));
}

double exponentialIntegral(double x) {
    if (outsideRange(x, 40)) {
        return 0;
    }
    const long double lx = x;
    const long double lnX = std::log(lx);
    long double s = lnX + lx + 0.57722156649L + lx * lx / 4;
    long double L = 2 * std::log(lx / 2);
    for (int i = 2;; ++i) {
        L = L + lnX + logOfWhole(i) - 2 * logOfWhole(i + 1);
        EvalWork += TermWork;
        const long double old = s;
        s += std::exp(L);
        if (std::fabs(s - old) < stopChange) {
            return static_cast<double>(s);
        }
    }
}

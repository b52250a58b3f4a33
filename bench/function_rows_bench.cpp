// Speed of the SIN, COS and SQRT rows over the 629 values of K from -PI to PI: the row as
// the interpreter calls it (double fast path, long double where that cannot decide),
// beside the long double computation it must equal and the C library's double function.
// Each iteration is one call: independent calls, which the processor overlaps, and calls
// each waiting for the one before, as in a formula, where the next step needs the value.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "fktint/elementary_functions.h"
#include "fktint/extended_trigonometry.h"

namespace {

constexpr double P = 0.5;

const std::array<double, 629> KValues = [] {
    std::array<double, 629> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = static_cast<double>(k) * 2 * std::numbers::pi / 628 - std::numbers::pi;
    }
    return values;
}();

struct Row {
    const char* name;
    double (*function)(double t);
};

// Arguments as in SIN(X+P), 2*COS(X) and a root of a positive value.
const Row Rows[] = {
    {"sine/row", [](double k) { return sineRow(k + P); }},
    {"sine/long_double", [](double k) { return static_cast<double>(extendedSine(k + P)); }},
    {"sine/std", [](double k) { return std::sin(k + P); }},
    {"cosine/row", [](double k) { return cosineRow(k); }},
    {"cosine/long_double", [](double k) { return static_cast<double>(extendedCosine(k)); }},
    {"cosine/std", [](double k) { return std::cos(k); }},
    {"sqrt/row", [](double k) { return squareRootRow(k + 4); }},
    {"sqrt/long_double",
     [](double k) { return static_cast<double>(std::sqrt(static_cast<long double>(k + 4))); }},
    {"sqrt/std", [](double k) { return std::sqrt(k + 4); }},
};

void callRow(benchmark::State& state, const Row* row) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(row->function(KValues[i]));
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
}

void callRowChained(benchmark::State& state, const Row* row) {
    std::size_t i = 0;
    double previous = 0;
    for (auto _ : state) {
        // Adding 0 * previous keeps the value of K but makes the call wait for the last one.
        previous = row->function(KValues[i] + 0 * previous);
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(previous);
}

const bool Registered = [] {
    for (const Row& row : Rows) {
        benchmark::RegisterBenchmark(row.name, callRow, &row);
        benchmark::RegisterBenchmark((std::string(row.name) + "/chained").c_str(), callRowChained,
                                     &row);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

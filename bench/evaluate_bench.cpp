// Speed of evaluate on the default and typical formulas over the 629 values of K from
// -PI to PI, beside the same computation written in C++ (the floor) and beside
// muparser, parsing on every call and evaluating a pre-parsed expression.
// Each iteration is one call; "allocs" counts heap allocations per call.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include <muParser.h>

#include "fktint/evaluate.h"

namespace {

// Incremented by the replaced operator new; relaxed order suffices because only the total is read.
std::atomic<long> Allocations{0};

}  // namespace

// Replaces the global operator new for the whole program, so every heap allocation increments the
// counter, whether it comes from evaluate, muparser or the benchmark library. A size of 0 asks
// malloc for one byte to get a non-null pointer, and failure throws std::bad_alloc.
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// Memory comes from malloc, so both delete forms must release it with free.
void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The same P is used by evaluate, the native floor and muparser.
constexpr double P = 0.5;

// Holds 629 values from −π in steps of 0.01; the last, −π + 6.28, lies just under π.
const std::array<double, 629> KValues = [] {
    std::array<double, 629> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = -3.141592653589793 + 0.01 * static_cast<double>(i);
    }
    return values;
}();

// Holds one formula in three spellings: Orbilux syntax, muparser syntax, and a captureless lambda
// converted to a function pointer.
struct Formula {
    const char* name;
    const char* orbilux;
    const char* muparser;
    double (*native)(double x, double p);
};

// Opaque to the optimiser, so that the floor computes COS(2*X) twice as the formula does.
[[gnu::noinline]] double cosine(double v) { return std::cos(v); }

const Formula Formulas[] = {
    {"sin", "SIN(X+P)", "sin(X+P)", [](double x, double p) { return std::sin(x + p); }},
    {"cos", "2*COS(X)", "2*cos(X)", [](double x, double) { return 2 * std::cos(x); }},
    {"arith", "1+2*3^2*4", "1+2*3^2*4",
     [](double x, double) {
         // Deriving 3 from x keeps the compiler from computing the whole result at compile time.
         const double three = x * 0 + 3;
         return 1 + 2 * (three * three) * 4;
     }},
    {"long", "SQRT(COS(2*X)+SQRT(COS(2*X)^2+15))", "sqrt(cos(2*X)+sqrt(cos(2*X)^2+15))",
     [](double x, double) {
         // c is computed once, but cosine is called again, so the floor pays for two cosines as
         // the formula does.
         const double c = cosine(2 * x);
         return std::sqrt(cosine(2 * x) + std::sqrt(c * c + 15));
     }},
    {"ratio", "P^3/(X^2+P^2)", "P^3/(X^2+P^2)",
     [](double x, double p) { return p * p * p / (x * x + p * p); }},
    {"folium", "3*X/(1+X^3)", "3*X/(1+X^3)",
     [](double x, double) { return 3 * x / (1 + x * x * x); }},
};

// Sets up the interpreter state and P before timing. Allocations are read before and after the
// loop, and kAvgIterations divides the difference by the iteration count.
void evaluateFormula(benchmark::State& state, const Formula* formula) {
    resetInterpreterState();
    FormulaVars.P = P;
    std::size_t i = 0;
    const long before = Allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(formula->orbilux, KValues[i]));
        // Wraps the index instead of taking a modulo, cycling through all 629 values.
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void nativeFormula(benchmark::State& state, const Formula* formula) {
    std::size_t i = 0;
    double p = P;
    for (auto _ : state) {
        // Makes p opaque on each iteration, so the compiler cannot hoist P-only terms such as p *
        // p * p out of the loop.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(formula->native(KValues[i], p));
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
}

void muparserParseAndEvaluate(benchmark::State& state, const Formula* formula) {
    double x = 0;
    double p = P;
    mu::Parser parser;
    // DefineVar binds the variables' addresses, so writing x changes what Eval reads.
    parser.DefineVar("X", &x);
    parser.DefineVar("P", &p);
    const std::string expression = formula->muparser;
    std::size_t i = 0;
    for (auto _ : state) {
        x = KValues[i];
        // Setting the expression on each iteration makes every call parse again.
        parser.SetExpr(expression);
        benchmark::DoNotOptimize(parser.Eval());
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
}

void muparserPreparsed(benchmark::State& state, const Formula* formula) {
    double x = 0;
    double p = P;
    mu::Parser parser;
    parser.DefineVar("X", &x);
    parser.DefineVar("P", &p);
    // Parses once, before the loop, so the loop times evaluation alone.
    parser.SetExpr(formula->muparser);
    std::size_t i = 0;
    for (auto _ : state) {
        x = KValues[i];
        benchmark::DoNotOptimize(parser.Eval());
        i = i + 1 == KValues.size() ? 0 : i + 1;
    }
}

// Registers four benchmarks per formula during static initialisation, before main runs. &formula
// points into the static Formulas array, so it stays valid for the whole run.
const bool Registered = [] {
    for (const Formula& formula : Formulas) {
        const std::string name = formula.name;
        benchmark::RegisterBenchmark(("evaluate/" + name).c_str(), evaluateFormula, &formula);
        benchmark::RegisterBenchmark(("native/" + name).c_str(), nativeFormula, &formula);
        benchmark::RegisterBenchmark(("muparser_parse/" + name).c_str(), muparserParseAndEvaluate,
                                     &formula);
        benchmark::RegisterBenchmark(("muparser_preparsed/" + name).c_str(), muparserPreparsed,
                                     &formula);
    }
    return true;
}();

}  // namespace

// Defines main, which runs every registered benchmark.
BENCHMARK_MAIN();

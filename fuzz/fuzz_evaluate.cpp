// Any bytes as a formula, evaluated for a few values of X and P: nothing may crash,
// hang, read out of bounds or reach undefined behaviour. The diagnosis of the same text must
// give evaluate's value and status exactly, and a place inside the text; its map of the
// normalised text must be the text evaluate reads.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "fktint/evaluate.h"
#include "fktint/formula_diagnosis.h"
#include "fktint/normalisation_map.h"
#include "fktint/normalised_formula.h"
#include "fktint/random_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        resetInterpreterState();
        // Slot formulas let F1 to F5 nest, including a slot that calls itself.
        FormulaSlots[1] = "X*X-1";
        FormulaSlots[2] = "F1(X)+F2(X/2)";
        FormulaSlots[3] = "F3(X)*F3(X)";
        return true;
    }();
    static_cast<void>(prepared);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr double values[] = {0.0,  1.5,    -3.0,
                                 1e10, -1e300, std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        FormulaVars.P = -x;
        FormulaVars.Q = x / 7;
        // Both start from the same place in MCARLO's sequence.
        double value;
        unsigned char status;
        {
            const PreservedRandomSequence sameDraws;
            value = evaluate(text, x);
            status = EvalStatus;
        }
        const FormulaDiagnosis d = diagnoseFormula(text, x);
        if (std::bit_cast<std::uint64_t>(d.value) != std::bit_cast<std::uint64_t>(value) ||
            d.status != status || EvalStatus != status)
            std::abort();
        if (d.begin > d.end || d.end > text.size()) std::abort();
        if ((d.problem == FormulaProblem::None) != (d.begin == 0 && d.end == 0) &&
            d.problem != FormulaProblem::EmptyFormula && d.problem != FormulaProblem::UnexpectedEnd)
            std::abort();
    }
    if (!text.empty()) {
        const NormalisedFormula formula(text);
        if (normalisationMap(text).text != std::string_view(formula.data(), formula.size()))
            std::abort();
    }
    return 0;
}

#include "fktint/interpreter_state.h"

#include "fktint/random_generator.h"

unsigned char EvalStatus = StatusFine;
std::uint64_t EvalWork = 0;
FormulaVariables FormulaVars;
std::array<std::string, 11> FormulaSlots;
int NestedUserFunctions = 0;
std::uint64_t OutermostEvaluationWork = 0;
int NestingDepth = 0;

void resetInterpreterState() {
    EvalStatus = StatusFine;
    EvalWork = 0;
    FormulaVars = FormulaVariables{};
    for (std::string& slot : FormulaSlots) {
        slot.clear();
    }
    NestedUserFunctions = 0;
    OutermostEvaluationWork = 0;
    NestingDepth = 0;
    reseedRandomGenerator();
}

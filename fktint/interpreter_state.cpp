#include "fktint/interpreter_state.h"

#include "fktint/random_generator.h"

unsigned char EvalStatus = 0;
std::uint64_t EvalWork = 0;
FormulaVariables FormulaVars;
std::array<std::string, 11> FormulaSlots;

void resetInterpreterState() {
    EvalStatus = 0;
    FormulaVars = FormulaVariables{};
    for (std::string& slot : FormulaSlots) {
        slot.clear();
    }
    reseedRandomGenerator();
}

#pragma once
// While a curve is drawn its formula slots hold the texts as the interpreter reads them (the
// curve's own letter written X); afterwards, also when drawing ends early, the user's texts
// are back.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fktint/interpreter_state.h"

class ScopedSlotRewrite {
public:
    using Rewrite = std::string (*)(std::string);

    ScopedSlotRewrite(std::initializer_list<std::size_t> slots, Rewrite rewrite) {
        for (const std::size_t slot : slots) {
            saved_.emplace_back(slot, FormulaSlots[slot]);
            FormulaSlots[slot] = rewrite(FormulaSlots[slot]);
        }
    }
    ~ScopedSlotRewrite() {
        for (auto& [slot, text] : saved_) FormulaSlots[slot] = std::move(text);
    }
    ScopedSlotRewrite(const ScopedSlotRewrite&) = delete;
    ScopedSlotRewrite& operator=(const ScopedSlotRewrite&) = delete;

private:
    std::vector<std::pair<std::size_t, std::string>> saved_;
};

// Any bytes as the fields of a scene (split at line breaks; an odd first byte chooses the polar
// form), through the formula feedback: nothing may crash or reach undefined behaviour, every
// message must be UTF-8 even where the fields are not, every span must cover whole characters
// of its field, and the interpreter's status, P and MCARLO sequence must be as before.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/formula_feedback.h"
#include "app/scene.h"
#include "fktint/cp1252.h"
#include "fktint/evaluate.h"
#include "fktint/interpreter_state.h"
#include "fktint/random_generator.h"

namespace {

bool isUtf8(std::string_view text) {
    const std::vector<std::size_t> starts = utf8CharacterStarts(text);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        if (starts[i + 1] - starts[i] == 1 && static_cast<unsigned char>(text[starts[i]]) >= 0x80)
            return false;
    return true;
}

bool startsCharacter(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> starts = utf8CharacterStarts(text);
    return std::binary_search(starts.begin(), starts.end(), offset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        resetInterpreterState();
        FormulaSlots[1] = "X*X-1";
        FormulaSlots[2] = "F1(X)+F2(X/2)";
        return true;
    }();
    static_cast<void>(prepared);
    if (size == 0) return 0;

    Scene scene;
    scene.polar = (data[0] & 1) != 0;
    std::string* const fields[] = {&scene.xFormula, &scene.yFormula, &scene.p,  &scene.centreX,
                                   &scene.centreY,  &scene.from,     &scene.to, &scene.radius};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t field = 0, begin = 0;
    for (std::size_t i = 0; i <= text.size() && field < std::size(fields); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        *fields[field++] = std::string(text.substr(begin, i - begin));
        begin = i + 1;
    }

    EvalStatus = StatusLimited;
    FormulaVars.P = 0.25;
    double next;
    {
        const PreservedRandomSequence sameDraws;
        next = evaluate("MCARLO(0)", 0);
    }
    EvalStatus = StatusLimited;
    for (const FieldFeedback& f : sceneFeedback(scene)) {
        const std::string& typed = sceneFieldText(scene, f.field);
        if (f.message.empty() || !isUtf8(f.message)) std::abort();
        if (f.begin > f.end || f.end > typed.size()) std::abort();
        if (!startsCharacter(typed, f.begin) || !startsCharacter(typed, f.end)) std::abort();
        if (scene.polar && f.field == SceneField::YFormula) std::abort();
    }
    if (EvalStatus != StatusLimited || FormulaVars.P != 0.25) std::abort();
    if (evaluate("MCARLO(0)", 0) != next) std::abort();
    return 0;
}

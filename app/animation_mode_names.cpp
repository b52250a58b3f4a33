/*
 * Finds and lists the animation choices' command-line names by walking AnimationModeNames in its
 * order. A name matches only when it is exactly equal, case included; an unknown name gives no
 * choice.
 */
#include "app/animation_mode_names.h"

std::optional<AnimationChoice> animationChoiceNamed(std::string_view name) {
    for (const AnimationModeName& mode : AnimationModeNames)
        if (name == mode.name) return mode.choice;
    return std::nullopt;
}

std::vector<std::string> animationModeNames() {
    std::vector<std::string> names;
    for (const AnimationModeName& mode : AnimationModeNames) names.emplace_back(mode.name);
    return names;
}

std::string animationModeNameList() {
    std::string list;
    for (const AnimationModeName& mode : AnimationModeNames) {
        if (!list.empty()) list += '|';
        list += mode.name;
    }
    return list;
}

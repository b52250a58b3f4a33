#pragma once
// The names the command line gives the animation choices (`--animate MODE`); scene files keep
// the choice by the same name, which does not change with the language. A new entry of
// AnimationChoice gets its name here, one line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/animation_choice.h"

struct AnimationModeName {
    AnimationChoice choice;
    const char* name;
};

inline constexpr AnimationModeName AnimationModeNames[] = {
    {AnimateParameter, "parameter"},
    {AnimateRadius, "radius"},
    {AnimateCentreX, "centre-x"},
    {AnimateCentreY, "centre-y"},
    {AnimatePoint, "point"},
    {AnimateTransition, "transition"},
};

std::optional<AnimationChoice> animationChoiceNamed(std::string_view name);
// The names in the order of AnimationChoice.
std::vector<std::string> animationModeNames();
// The names joined by "|", for messages and help.
std::string animationModeNameList();

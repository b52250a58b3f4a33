#pragma once
// The names the command line gives the animation choices (`--animate MODE`). A new entry of
// AnimationChoice gets its name here, one line.

#include <QString>
#include <optional>

#include "main_window/animation_choice.h"

struct AnimationModeName {
    AnimationChoice choice;
    const char* name;
};

inline constexpr AnimationModeName AnimationModeNames[] = {
    {AnimateParameter, "parameter"},
    {AnimateRadius, "radius"},
    {AnimateCentreX, "centre-x"},
    {AnimateCentreY, "centre-y"},
};

std::optional<AnimationChoice> animationChoiceNamed(const QString& name);
// The names joined by "|", for messages and help.
QString animationModeNameList();

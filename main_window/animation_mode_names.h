#pragma once
// The names the command line gives the animation choices (`--animate MODE`). A new entry of
// AnimationChoice gets its name here, one line.

#include <QString>
#include <QStringList>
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
    {AnimatePoint, "point"},
    {AnimateTransition, "transition"},
};

std::optional<AnimationChoice> animationChoiceNamed(const QString& name);
// The names in the order of AnimationChoice; scene files keep the choice by this name, which
// does not change with the window's language.
QStringList animationModeNames();
// The names joined by "|", for messages and help.
QString animationModeNameList();

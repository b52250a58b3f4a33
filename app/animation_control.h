#pragma once
// Starting and stopping the animation as a front end shows it: one tick (stepAnimation, then a
// drawing) every AnimationTickMilliseconds while it runs, and the start button's words, which
// say what pressing it does now. While it runs no undo step is made; the whole run becomes one
// step when it stops (app/scene_history.h), and undo, redo, "Neu" and opening a scene stop it
// first.

#include <string>

inline constexpr int AnimationTickMilliseconds = 20;

struct AnimationButton {
    std::string caption;         // "Animation", or "Abbruch" while it runs
    std::string accessibleName;  // what a screen reader says pressing it does
};

AnimationButton animationButton(bool running);

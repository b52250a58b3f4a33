#pragma once
// The animation choices: what each tick of the animation changes, in the order of the
// "Animation" chooser.

#include <string>
#include <vector>

enum AnimationChoice : int {
    AnimateParameter = 0,  // P moves, turning back beyond ±10
    AnimateRadius = 1,     // the radius grows or shrinks, turning back at 0.1 and at the edge
    AnimateCentreX = 2,    // M moves across, turning back at the picture's edges
    AnimateCentreY = 3,    // M moves up and down, turning back at the picture's edges
    AnimatePoint = 4,      // A moves along the curve's range (a free A along its ray), turning back
    AnimateTransition = 5,  // s of the slow motion runs from 0 to 1 and back
};
inline constexpr int AnimationChoiceCount = 6;

// The chooser's captions, index by index, in the language of the run.
std::vector<std::string> animationChoiceCaptions();

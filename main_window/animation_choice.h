#pragma once
// The animation choices: what each tick of the animation changes, in the order of the
// "Animation" combo box.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

enum AnimationChoice : int {
    AnimateParameter = 0,  // P moves, turning back beyond ±10
    AnimateRadius = 1,     // the radius grows or shrinks, turning back at 0.1 and at the edge
    AnimateCentreX = 2,    // M moves across, turning back at the picture's edges
    AnimateCentreY = 3,    // M moves up and down, turning back at the picture's edges
    AnimatePoint = 4,      // A moves along the curve's range (a free A along its ray), turning back
    AnimateTransition = 5,  // s of the slow motion runs from 0 to 1 and back
};

// The combo box's captions, index by index.
inline QStringList animationChoiceCaptions() {
    return {QCoreApplication::translate("AnimationChoice", "Parameter"),
            QCoreApplication::translate("AnimationChoice", "Kreisradius"),
            QCoreApplication::translate("AnimationChoice", "M waagerecht"),
            QCoreApplication::translate("AnimationChoice", "M senkrecht"),
            QCoreApplication::translate("AnimationChoice", "Punkt A"),
            QCoreApplication::translate("AnimationChoice", "Zeitlupe")};
}

#pragma once
// Everything the window shows, as one value: what a scene file holds and what one undo step
// goes back to. Gathered from the window and applied to it here and nowhere else, so that a
// new setting of the window is one member, one line in each direction and one key in the file.

#include <QString>

#include "app/teaching_views.h"

class TForm1;

struct SceneState {
    bool polar = false;
    // The field texts exactly as typed; in the polar form xFormula holds F(W).
    QString xFormula;
    QString yFormula;
    QString p;
    QString from;
    QString to;
    QString centreX;
    QString centreY;
    QString radius;
    int animation = 0;  // an AnimationChoice
    double increment = 0.01;
    double zoom = 1;
    // The world point in the picture's middle: the origin unless the view was panned.
    double viewCentreX = 0;
    double viewCentreY = 0;
    bool grid = true;
    bool fineGrid = false;
    TeachingViews views;  // the file keeps them under the key "views"

    bool operator==(const SceneState&) const = default;
};

SceneState gatherScene(const TForm1& form);

// Puts the scene into the fields and switches; draws nothing.
void applyScene(TForm1& form, const SceneState& scene);
